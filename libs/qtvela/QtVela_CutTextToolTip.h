#ifndef QtVela_CutTextToolTipH
#define QtVela_CutTextToolTipH

#include "QtVela_Export.h"

class QLineEdit;

namespace QtVela {

/*! Lets the line edit show its whole text as its tool tip while the field is too narrow for it
	(a long file path, a source), and no tool tip while the text fits; followed on every text
	change and resize. For line edits without a tool tip of their own. GUI thread only.
*/
QTVELA_EXPORT void showCutTextAsToolTip(QLineEdit * edit);

} // namespace QtVela

#endif // QtVela_CutTextToolTipH
