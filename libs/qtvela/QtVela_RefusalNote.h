#ifndef QtVela_RefusalNoteH
#define QtVela_RefusalNoteH

#include <QRect>
#include <QString>

#include "QtVela_Export.h"

class QWidget;

namespace QtVela {

/*! The one note that says why an input refused a typed text, beside the input (to its right,
	to its left where the screen ends, in several lines where one does not fit beside it, below
	or above it only where neither side has room), in the colours and font of a tool tip; clicks
	go through it to what lies below. Shared by all inputs and owned by none: an item view may
	close the editor that refused its text while the note has to stay. Unlike a QToolTip it is
	not hidden by the focus change or the mouse release that ended the editing; it goes after
	SHOWN_MS, when hide() is called (an input typed into again), when the window of the input
	at which it was shown is hidden (a dialog closed) or when the input goes behind another page
	of its tab widget, tool box or stacked widget; it is not shown at an input on such a page
	(QtVela::inputOnPageBehind()). GUI thread only.
*/
class QTVELA_EXPORT RefusalNote {
public:
	/*! How long a note stays, ms. */
	static const int SHOWN_MS = 6000;

	/*! Shows the message beside the input, in place of a note shown before. */
	static void show(QWidget * input, const QString & message);
	/*! Hides the note. */
	static void hide();
	/*! The message the note shows at the moment; empty while none shows. */
	static QString shown();
	/*! Where the note shows at the moment, in global coordinates; empty while none shows. */
	static QRect shownGeometry();
};

} // namespace QtVela

#endif // QtVela_RefusalNoteH
