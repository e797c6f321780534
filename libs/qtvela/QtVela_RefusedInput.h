#ifndef QtVela_RefusedInputH
#define QtVela_RefusedInputH

#include <QString>

#include "QtVela_Export.h"

class QWidget;

namespace QtVela {

// One rule for every owner of number inputs: a text an input refuses is never replaced by the
// previous value behind the user's back. While an input of a dialog or page holds a refused
// text, the owner holds back what would take the inputs (OK, "Next", "Finish", printing): the
// note beside the input says why and the focus goes into it. An input on a page that another
// page of a tab widget, tool box or stacked widget covers counts as well: the user who typed
// into it and turned to another page would lose the text. That page comes to the front.

/*! Why the input refuses the text it holds: a QtVela::DoubleSpinBox (its refusal with the value
	that stays) or a QtVela::ValidatingLineEdit (the reason its text is not valid). Empty for a
	text it takes, for an input the user cannot type into (disabled, read-only, hidden in its
	window other than by a page in front of its own, see inputOnPageBehind()) and for any other
	widget.
*/
QTVELA_EXPORT QString refusalOfInput(const QWidget * input);

/*! Whether the input lies on a page that another page of its tab widget, tool box or stacked
	widget covers (at any depth), a page the user can turn to: a tab that shows and is enabled,
	an enabled item of a tool box, any page of a stacked widget. False for an input shown in its
	window and for one hidden otherwise (hidden itself or in a hidden part that is no such page,
	on a tab that does not show).
*/
QTVELA_EXPORT bool inputOnPageBehind(const QWidget * input);

/*! Brings every page that holds the input to the front of its tab widget, tool box or stacked
	widget, the outermost first (a page is laid out as it is shown, so that a note placed beside
	the input afterwards lies beside it). Nothing for an input shown already or hidden otherwise.
*/
QTVELA_EXPORT void bringPagesOfInputToFront(QWidget * input);

/*! The first input that refuses its text (refusalOfInput()): 'area' itself or one inside it, in
	the order of the focus chain of its window (the order of the Tab key); one the user sees
	before one on a page behind. Null when there is none. An owner whose pages are choices of
	which only the one in front is taken (the kind of a condition) hands that page as the area.
*/
QTVELA_EXPORT QWidget * firstRefusingInput(QWidget * area);

/*! Whether 'area' itself or an input inside it refuses its text, with 'area' counted as shown:
	what firstRefusingInput() finds once an area that is hidden as a whole shows (a view that
	another view of the main window covers).
*/
QTVELA_EXPORT bool holdsRefusedInputOnceShown(const QWidget * area);

/*! Holds back the owner of 'area' while an input of it refuses its text: the page of that
	input comes to the front, the note beside the input says why, the focus goes into it with
	its text selected, and the result is true. False when every input takes its text. Owners
	call it first in their accept(), validatePage() and the like, and go on only on false.
*/
QTVELA_EXPORT bool holdBackRefusedInput(QWidget * area);

} // namespace QtVela

#endif // QtVela_RefusedInputH
