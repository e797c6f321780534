#ifndef QtVela_PushButtonH
#define QtVela_PushButtonH

#include <QPushButton>

#include "QtVela_Export.h"

namespace QtVela {

/*! A flat, checkable view-selection button that is never an auto-default button. A left click
	with the Control key held emits controlClicked() instead of pressing the button.
*/
class QTVELA_EXPORT PushButton : public QPushButton {
	Q_OBJECT
public:
	explicit PushButton(QWidget * parent = nullptr);

signals:
	void controlClicked();

protected:
	void mousePressEvent(QMouseEvent * event) override;
};

} // namespace QtVela

#endif // QtVela_PushButtonH
