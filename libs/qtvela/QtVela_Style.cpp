/*
 * Holds the shared colour and size values and applies fixed spacing and margins to the layouts of
 * panels. The adjusting methods nest: a container method visits its layout items and hands each
 * feature widget to a feature method, which hands the content widget to a content method. The two
 * families share this walk through function pointers and differ in the content margins, 6 or 0.
 * Widgets added later need another call.
 */
#include "QtVela_Style.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "QtVela_Assert.h"
#include "QtVela_FeatureWidget.h"

namespace QtVela {

// These strings are constructed when the library is loaded, so static initialisers in other source
// files must not rely on them being ready.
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

// The extern declarations in the header give these constants external linkage; without that
// include, const would make them local to this source file.
const QColor ColorHeat(0xe0, 0x00, 0x00);
const QColor ColorVapor(0x5e, 0x8d, 0xeb);
const QColor ColorWater(0x00, 0x00, 0xd5);
const QColor ColorAir(0xae, 0xcc, 0xcc);
const QColor ColorVOC(0x44, 0x22, 0x22);
const QColor ColorSalt(0xaa, 0xaa, 0xaa);


void Style::setup() {
	const QScreen * screen = QGuiApplication::primaryScreen();
	// Qt reports the geometry in device-independent pixels: a screen 3840 pixels wide at a scale
	// factor of 2 counts as 1920 and gives 18.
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


namespace {

/*! The widget's vertical box layout with the spacing and no margins; any other layout is a
	programming error of the caller.
*/
QVBoxLayout * verticalLayoutWithSpacing(QWidget * widget, int spacing) {
	QVBoxLayout * vlay = qobject_cast<QVBoxLayout *>(widget->layout());
	// The cast gives null for a widget without a layout as well as for another layout class, so
	// both stop here.
	QTVELA_ASSERT(vlay != NULL);
	vlay->setSpacing(spacing);
	vlay->setContentsMargins(0, 0, 0, 0);
	return vlay;
}

/*! The feature widget's layout gets spacing and margins 0, its content (following the header)
	the content adjustment.
*/
void adjustFeatureWidgetWith(FeatureWidget * featureWidget, void (*adjustContent)(QWidget *)) {
	QVBoxLayout * vlay = verticalLayoutWithSpacing(featureWidget, 0);
	// Item 0 is the header and item 1 the content. The second test skips a nested layout or a
	// spacer, for which widget() returns null.
	if (vlay->count() > 1 && vlay->itemAt(1)->widget() != nullptr)
		adjustContent(vlay->itemAt(1)->widget());
}

/*! The container's layout gets spacing 1 and margins 0, every feature widget in it the
	feature widget adjustment.
*/
void adjustContainerWith(QWidget * container, void (*adjustFeature)(FeatureWidget *)) {
	QVBoxLayout * vlay = verticalLayoutWithSpacing(container, 1);
	// Only direct items of the layout are visited. For spacers and nested layouts widget() is
	// null, which qobject_cast passes on as null.
	for (int i = 0; i < vlay->count(); ++i)
		if (FeatureWidget * featureWidget = qobject_cast<FeatureWidget *>(vlay->itemAt(i)->widget()))
			adjustFeature(featureWidget);
}

} // namespace


void Style::adjustFeatureWidget(FeatureWidget * featureWidget) {
	adjustFeatureWidgetWith(featureWidget, &Style::adjustContentWidget);
}


void Style::adjustFeaturePropertyWidget(FeatureWidget * featureWidget) {
	adjustFeatureWidgetWith(featureWidget, &Style::adjustContentPropertyWidget);
}


void Style::adjustScrollAreaWithFeatureWidgets(QWidget * container) {
	// From outside to inside this gives spacing 1 and margins 0, then spacing 0 and margins 0,
	// then spacing 4 and margins 6.
	adjustContainerWith(container, &Style::adjustFeatureWidget);
}


void Style::adjustScrollAreaWithFeaturePropertyWidgets(QWidget * container) {
	adjustContainerWith(container, &Style::adjustFeaturePropertyWidget);
}

} // namespace QtVela
