#ifndef QtVela_SignalingTextEditH
#define QtVela_SignalingTextEditH

#include <QTextEdit>

#include "QtVela_Export.h"

namespace QtVela {

/*! A text edit that emits editingFinished() whenever it loses the keyboard focus. */
class QTVELA_EXPORT SignalingTextEdit : public QTextEdit {
	Q_OBJECT
public:
	explicit SignalingTextEdit(QWidget * parent = nullptr);

signals:
	void editingFinished();

protected:
	/*! Emits editingFinished(), then lets the text edit handle the focus loss as usual. */
	void focusOutEvent(QFocusEvent * event) override;
};

} // namespace QtVela

#endif // QtVela_SignalingTextEditH
