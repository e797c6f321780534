#ifndef QtVela_StackedWidgetResizableH
#define QtVela_StackedWidgetResizableH

#include <QStackedWidget>

#include "QtVela_Export.h"

namespace QtVela {

/*! A stacked widget whose size hints are those of its current page only, so that a form shrinks
	to a short page instead of keeping the height of the tallest one. Pages are added with
	addWidget(), which makes them ignore their own size policy. With no current page (empty stack)
	the base class's size hints apply. GUI thread only.
*/
class QTVELA_EXPORT StackedWidgetResizable : public QStackedWidget {
	Q_OBJECT
public:
	explicit StackedWidgetResizable(QWidget * parent = nullptr);

	/*! Sets the page's size policy to ignored in both directions and appends it; its index. */
	int addWidget(QWidget * widget);

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;
	bool hasHeightForWidth() const override;

private slots:
	/*! Asks this stack and its parent widget for a new layout (also for -1: no page left). */
	void onCurrentChanged(int index);
};

} // namespace QtVela

#endif // QtVela_StackedWidgetResizableH
