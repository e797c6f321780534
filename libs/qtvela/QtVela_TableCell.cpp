#include "QtVela_TableCell.h"

#include <utility>

#include "QtVela_Assert.h"

namespace QtVela {

TableCell::TableCell(double borderWidth) :
	m_leftBorderWidth(borderWidth),
	m_rightBorderWidth(borderWidth),
	m_topBorderWidth(borderWidth),
	m_bottomBorderWidth(borderWidth)
{
}


TableCell::TableCell(const TableCell & other) = default;


TableCell & TableCell::operator=(TableCell other) {
	Swap(other);
	return *this;
}


void TableCell::Swap(TableCell & other) {
	std::swap(m_leftBorderWidth, other.m_leftBorderWidth);
	std::swap(m_rightBorderWidth, other.m_rightBorderWidth);
	std::swap(m_topBorderWidth, other.m_topBorderWidth);
	std::swap(m_bottomBorderWidth, other.m_bottomBorderWidth);
	std::swap(m_leftMargin, other.m_leftMargin);
	std::swap(m_rightMargin, other.m_rightMargin);
	std::swap(m_topMargin, other.m_topMargin);
	std::swap(m_bottomMargin, other.m_bottomMargin);
	std::swap(m_alignment, other.m_alignment);
	m_text.swap(other.m_text);
	std::swap(m_textRect, other.m_textRect);
	std::swap(m_maxTextRect, other.m_maxTextRect);
	std::swap(m_cellRect, other.m_cellRect);
	std::swap(m_backgroundColor, other.m_backgroundColor);
	std::swap(m_merged, other.m_merged);
	std::swap(m_verticalOffset, other.m_verticalOffset);
	m_textInfo.Swap(other.m_textInfo);
	std::swap(m_verticalText, other.m_verticalText);
	std::swap(m_textColor, other.m_textColor);
}


void TableCell::setBorderWidth(int border, double width) {
	QTVELA_ASSERT(width >= 0);
	if (border & LeftBorder)
		m_leftBorderWidth = width;
	if (border & RightBorder)
		m_rightBorderWidth = width;
	if (border & TopBorder)
		m_topBorderWidth = width;
	if (border & BottomBorder)
		m_bottomBorderWidth = width;
}


double TableCell::borderWidth(int border) const {
	switch (border) {
		case LeftBorder:	return m_leftBorderWidth;
		case RightBorder:	return m_rightBorderWidth;
		case TopBorder:		return m_topBorderWidth;
		case BottomBorder:	return m_bottomBorderWidth;
		default:			return 0;
	}
}


QString TableCell::text() const {
	if (!m_textColor.isValid())
		return m_text;
	return QString("<span style=\"color:%1;\">%2</span>").arg(m_textColor.name(), m_text.toHtmlEscaped());
}


void TableCell::setPaintProperties(QTextDocument * doc, bool adaptive) {
	m_textInfo.set(doc, m_text, adaptive);
}


QSizeF TableCell::textSize(double maxWidth, bool adaptive) {
	TextFrameInformations::TextFrameInfo info = m_textInfo.sizeForMaximumWidth(maxWidth, adaptive);
	if (m_verticalText)
		return QSizeF(info.m_height, info.m_width);
	return QSizeF(info.m_width, info.m_height);
}


double TableCell::textMaxWidth(double maxWidth, bool adaptive) {
	return m_textInfo.sizeForMaximumWidth(maxWidth, adaptive).m_upperWidthLimit;
}

} // namespace QtVela
