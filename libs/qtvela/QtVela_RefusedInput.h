#ifndef QtVela_RefusedInputH
#define QtVela_RefusedInputH

#include <QString>

#include "QtVela_Export.h"

class QWidget;

namespace QtVela {

// One rule for every owner of number inputs: a text an input refuses is never replaced by the
// previous value behind the user's back. While an input of a dialog or page holds a refused
// text, the owner holds back what would take the inputs (OK, "Next", "Finish", printing): the
// note beside the input says why and the focus goes into it.

/*! Why the input refuses the text it holds: a QtVela::DoubleSpinBox (its refusal with the value
	that stays) or a QtVela::ValidatingLineEdit (the reason its text is not valid). Empty for a
	text it takes, for an input the user cannot type into now (not shown in its window, disabled,
	read-only) and for any other widget.
*/
QTVELA_EXPORT QString refusalOfInput(const QWidget * input);

/*! The first input that refuses its text (refusalOfInput()): 'area' itself or one inside it, in
	the order of the focus chain of its window (the order of the Tab key). Null when there is none.
*/
QTVELA_EXPORT QWidget * firstRefusingInput(QWidget * area);

/*! Holds back the owner of 'area' while an input of it refuses its text: the note beside that
	input says why, the focus goes into it with its text selected, and the result is true. False
	when every input takes its text. Owners call it first in their accept(), validatePage() and
	the like, and go on only on false.
*/
QTVELA_EXPORT bool holdBackRefusedInput(QWidget * area);

} // namespace QtVela

#endif // QtVela_RefusedInputH
