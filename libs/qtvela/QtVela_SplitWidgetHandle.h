#ifndef QtVela_SplitWidgetHandleH
#define QtVela_SplitWidgetHandleH

#include <QSplitterHandle>

#include "QtVela_Export.h"

namespace QtVela {

/*! A splitter handle at least 8 pixels thick, painted with a grey-blue-grey gradient across its
	thickness.
*/
class QTVELA_EXPORT SplitWidgetHandle : public QSplitterHandle {
	Q_OBJECT
public:
	SplitWidgetHandle(Qt::Orientation orientation, QSplitter * parent);

protected:
	void paintEvent(QPaintEvent * event) override;
};

} // namespace QtVela

#endif // QtVela_SplitWidgetHandleH
