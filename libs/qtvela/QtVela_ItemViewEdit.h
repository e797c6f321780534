#ifndef QtVela_ItemViewEditH
#define QtVela_ItemViewEditH

#include "QtVela_Export.h"

class QWidget;

namespace QtVela {

/*! Ends the edit that is open in a cell of an item view within 'widget' (or of 'widget' itself),
	if any, without its value: the editor is closed as the view closes it after Escape, and
	nothing reaches the model.

	An open editor commits its text when it loses the keyboard focus. While a window goes, it
	loses the focus when the window is hidden, which comes after the destructors of the window's
	own class: a commit then reaches a half-destroyed window (its delegates, its slots, the data
	its views edit). A widget that takes the edits of the views within it itself (through
	delegates or the signals of their models) and may be a window calls this first thing in its
	destructor. Nothing happens when the editor that holds the focus lies elsewhere, or when no
	editor holds it; a persistent editor stays open and commits as the focus goes to its view,
	while the widget is still whole. GUI thread only.
*/
QTVELA_EXPORT void discardOpenEdit(QWidget * widget);

} // namespace QtVela

#endif // QtVela_ItemViewEditH
