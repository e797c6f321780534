#include "QtVela_Style.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace QtVela {

QString Style::EditFieldBackground = "#f9f6c8";
QString Style::AlternativeEditFieldBackground = "#f9ffd8";
QString Style::ErrorEditFieldBackground = "#ff7777";
QString Style::ReadOnlyEditFieldBackground = "#d6e9ff";
QString Style::AlternativeBackgroundBright = "#fff4b8";
QString Style::AlternativeBackgroundDark = "#ffe49d";
QString Style::AlternativeBackgroundText = "#760000";
QString Style::ToolBoxPageBackground = "#212124";
QString Style::ToolBoxPageEdge = "#3a3b3f";

int Style::TABLE_VIEW_FONT_SIZE = 8;
int Style::WEST_PANEL_WIDTH = 400;
int Style::EAST_PANEL_WIDTH = 350;
int Style::SOUTH_PANEL_HEIGHT = 50;
int Style::PANEL_BUTTON_SIZE = 14;

const QColor ColorHeat(0xe0, 0x00, 0x00);
const QColor ColorVapor(0x5e, 0x8d, 0xeb);
const QColor ColorWater(0x00, 0x00, 0xd5);
const QColor ColorAir(0xae, 0xcc, 0xcc);
const QColor ColorVOC(0x44, 0x22, 0x22);
const QColor ColorSalt(0xaa, 0xaa, 0xaa);


void Style::setup() {
	const QScreen * screen = QGuiApplication::primaryScreen();
	if (screen != nullptr)
		PANEL_BUTTON_SIZE = panelButtonSizeForScreenWidth(screen->geometry().width());
}


int Style::panelButtonSizeForScreenWidth(int screenWidth) {
	return screenWidth <= 1920 ? 18 : 26;
}


namespace {

void setSpacingAndMargins(QWidget * widget, int spacing, int margins) {
	QLayout * layout = widget->layout();
	if (layout == nullptr)
		return;
	layout->setSpacing(spacing);
	layout->setContentsMargins(margins, margins, margins, margins);
}

} // namespace


void Style::adjustContentWidget(QWidget * widget) {
	setSpacingAndMargins(widget, 4, 6);
}


void Style::adjustContentPropertyWidget(QWidget * widget) {
	setSpacingAndMargins(widget, 4, 0);
}

} // namespace QtVela
