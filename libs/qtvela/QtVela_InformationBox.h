#ifndef QtVela_InformationBoxH
#define QtVela_InformationBoxH

#include "QtVela_Export.h"

class QMessageBox;
class QString;
class QWidget;

namespace QtVela {

/*! Shows an information box with an OK button over the window of 'widget' (alone for null)
	and returns at once. The box is modeless: the window behind it keeps taking clicks and
	keys while it is open, for a box that only informs. It deletes itself when it closes.
	While a box of the same title and text is open over the same window, that box is raised
	and returned instead of a second one. The box stays above its window: a click on the window
	or its activation, after which a window manager may have stacked the window over the box,
	raises the box again. GUI thread only.
*/
QTVELA_EXPORT QMessageBox * showInformationBox(const QWidget * widget, const QString & title, const QString & text);

/*! True when the widget is a box of showInformationBox() (a help page's box among them). */
QTVELA_EXPORT bool isInformationBox(const QWidget * widget);

} // namespace QtVela

#endif // QtVela_InformationBoxH
