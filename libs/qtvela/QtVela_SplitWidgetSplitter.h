#ifndef QtVela_SplitWidgetSplitterH
#define QtVela_SplitWidgetSplitterH

#include <QSplitter>

#include "QtVela_Export.h"

namespace QtVela {

/*! A splitter whose handles are SplitWidgetHandle: at least 8 pixels thick, with a gradient. */
class QTVELA_EXPORT SplitWidgetSplitter : public QSplitter {
	Q_OBJECT
public:
	explicit SplitWidgetSplitter(QWidget * parent = nullptr);
	explicit SplitWidgetSplitter(Qt::Orientation orientation, QWidget * parent = nullptr);

protected:
	QSplitterHandle * createHandle() override;
};

} // namespace QtVela

#endif // QtVela_SplitWidgetSplitterH
