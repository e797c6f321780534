#ifndef Chl_ColorEditWidgetH
#define Chl_ColorEditWidgetH

#include <QtVela_ColorEditWidget.h>

namespace CHL {

/*! The colour picker row of the chart library's dialogs: a caption, a colour swatch and a "..."
	button that opens the colour dialog. The widget library's row under the chart library's name;
	everything (setColor(), color(), setLabel(), the signal colorSelected()) is inherited.
*/
class ColorEditWidget : public QtVela::ColorEditWidget {
	Q_OBJECT
public:
	/*! Empty caption. */
	explicit ColorEditWidget(QWidget * parent = nullptr) : QtVela::ColorEditWidget(parent) {}
	/*! With the caption text. */
	ColorEditWidget(const QString & label, QWidget * parent = nullptr) : QtVela::ColorEditWidget(label, parent) {}
};

} // namespace CHL

#endif // Chl_ColorEditWidgetH
