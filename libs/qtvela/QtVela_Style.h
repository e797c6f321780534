#ifndef QtVela_StyleH
#define QtVela_StyleH

#include <QColor>
#include <QString>

#include "QtVela_Export.h"

class QWidget;

namespace QtVela {

class FeatureWidget;

/*! The colours and sizes that give every graphical program of the suite one look: the background
	colours of input fields, the row colours of material lists, the sizes of view panels, and the
	content margins of panels. The colour texts are "#rrggbb"; an input field turns one into a
	QColor and sets it as the base brush of its palette. GUI thread only; the values are written
	only when the library is loaded and by setup().
*/
class QTVELA_EXPORT Style {
public:
	/*! Background of editable input fields with valid content. */
	static QString EditFieldBackground;
	/*! Alternative background of editable input fields. */
	static QString AlternativeEditFieldBackground;
	/*! Background of input fields with invalid content. */
	static QString ErrorEditFieldBackground;
	/*! Background of read-only input fields. */
	static QString ReadOnlyEditFieldBackground;
	/*! Bright row colour of alternating list rows (material lists). */
	static QString AlternativeBackgroundBright;
	/*! Dark row colour of alternating list rows. */
	static QString AlternativeBackgroundDark;
	/*! Text colour on the alternating rows. */
	static QString AlternativeBackgroundText;
	/*! Background of tool-box pages. */
	static QString ToolBoxPageBackground;
	/*! Edge colour of tool-box pages. */
	static QString ToolBoxPageEdge;

	/*! Font point size of table views. */
	static int TABLE_VIEW_FONT_SIZE;
	/*! Width of a view's left panel in pixels. */
	static int WEST_PANEL_WIDTH;
	/*! Width of a view's right panel in pixels. */
	static int EAST_PANEL_WIDTH;
	/*! Height of a view's bottom panel in pixels. */
	static int SOUTH_PANEL_HEIGHT;
	/*! Size of the buttons that open and close panels in pixels; 14 until setup(). */
	static int PANEL_BUTTON_SIZE;

	/*! Sets PANEL_BUTTON_SIZE for the primary screen (panelButtonSizeForScreenWidth()). Needs the
		application object; without a primary screen nothing changes.
	*/
	static void setup();
	/*! The panel button size for a screen of this width in pixels: 18 up to 1920, 26 above. */
	static int panelButtonSizeForScreenWidth(int screenWidth);

	/*! Spacing 4 and contents margins 6 for the widget's layout; a widget without layout stays
		as it is.
	*/
	static void adjustContentWidget(QWidget * widget);
	/*! Spacing 4 and contents margins 0 for the widget's layout; a widget without layout stays
		as it is.
	*/
	static void adjustContentPropertyWidget(QWidget * widget);

	/*! Spacing 0 and contents margins 0 for the feature widget's layout, and the content
		widget (the layout's second item) adjusted with adjustContentWidget(). The layout must be
		a QVBoxLayout: anything else ends the program ("vlay != NULL").
	*/
	static void adjustFeatureWidget(FeatureWidget * featureWidget);
	/*! As adjustFeatureWidget(), the content adjusted with adjustContentPropertyWidget(). */
	static void adjustFeaturePropertyWidget(FeatureWidget * featureWidget);
	/*! Spacing 1 and contents margins 0 for the container's layout, and every feature widget in
		it adjusted with adjustFeatureWidget(); other items (spacers) are skipped. The layout must
		be a QVBoxLayout: anything else ends the program ("vlay != NULL").
	*/
	static void adjustScrollAreaWithFeatureWidgets(QWidget * container);
	/*! As adjustScrollAreaWithFeatureWidgets(), with adjustFeaturePropertyWidget(). */
	static void adjustScrollAreaWithFeaturePropertyWidgets(QWidget * container);
};

/*! Colours of the transported quantities (material capability icons, material editor). */
extern QTVELA_EXPORT const QColor ColorHeat;
extern QTVELA_EXPORT const QColor ColorVapor;
extern QTVELA_EXPORT const QColor ColorWater;
extern QTVELA_EXPORT const QColor ColorAir;
extern QTVELA_EXPORT const QColor ColorVOC;
extern QTVELA_EXPORT const QColor ColorSalt;

} // namespace QtVela

#endif // QtVela_StyleH
