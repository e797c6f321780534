#ifndef QtVela_DoubleWidgetBaseH
#define QtVela_DoubleWidgetBaseH

#include <QWidget>

#include "QtVela_Export.h"

namespace QtVela {

/*! Holds two alternative widgets in the same place and shows exactly one of them, the first one
	at first. GUI thread only.
*/
class QTVELA_EXPORT DoubleWidgetBase : public QWidget {
	Q_OBJECT
public:
	/*! Both widgets become children of the double widget, side by side in a layout without
		margins and spacing; they may grow but not shrink below their size hints.
	*/
	DoubleWidgetBase(QWidget * first, QWidget * second, QWidget * parent = nullptr);

	/*! Shows the first widget (true) or the second (false); announces a switch with
		widgetsChanged().
	*/
	void setFirstVisible(bool firstVisible);

signals:
	/*! The other widget is shown now. */
	void widgetsChanged();

public slots:
	/*! Shows the widget that is hidden now. */
	void toggleWidgets();

private:
	QWidget *	m_first;
	QWidget *	m_second;
};

} // namespace QtVela

#endif // QtVela_DoubleWidgetBaseH
