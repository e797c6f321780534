/*
 * Announces a focus loss before the base class handles it, so directly connected slots run first.
 */
#include "QtVela_SignalingTextEdit.h"

namespace QtVela {

SignalingTextEdit::SignalingTextEdit(QWidget * parent) :
	QTextEdit(parent)
{
}


void SignalingTextEdit::focusOutEvent(QFocusEvent * event) {
	emit editingFinished();
	QTextEdit::focusOutEvent(event);
}

} // namespace QtVela
