/*
 * Stateless helpers for drawings: a colour choice by background brightness, text alignment and
 * tolerant comparison of coordinates.
 */
#include "QtVela_GraphicsSceneHelpers.h"

#include <algorithm>
#include <cmath>

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

namespace QtVela {

QColor contrastColor(const QColor & background, const QColor & color) {
	const float r = std::pow(background.redF(), 2.2f);
	const float g = std::pow(background.greenF(), 2.2f);
	const float b = std::pow(background.blueF(), 2.2f);
	const float luminance = 0.2126f * r + 0.7152f * g + 0.0722f * b;
	// Pure green reaches 0.7152 and keeps the colour; pure red reaches just 0.2126 and gives
	// white.
	if (luminance > 0.5f)
		return color;
	return QColor(Qt::white);
}


void setAlignment(QTextDocument * doc, Qt::Alignment alignment) {
	const QTextBlock block = doc->firstBlock();
	if (!block.isValid())
		return;
	QTextLayout * layout = block.layout();
	if (layout == nullptr || layout->lineCount() == 0)
		return;
	// Works on a copy of the present option, so its other settings survive.
	QTextOption option = layout->textOption();
	option.setAlignment(alignment);
	layout->setTextOption(option);
}

bool sameCoordinate(double a, double b) {
	// The tolerance grows with the values: near 1000 it is about 1e-9. Zero needs the absolute
	// test below, because the smaller magnitude would be 0 and allow no difference.
	if (a != 0 && b != 0)
		return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
	return std::fabs(a - b) <= 1e-12;
}


bool sameRect(const QRectF & a, const QRectF & b) {
	return sameCoordinate(a.x(), b.x()) && sameCoordinate(a.y(), b.y()) && sameCoordinate(a.width(), b.width())
		&& sameCoordinate(a.height(), b.height());
}

} // namespace QtVela
