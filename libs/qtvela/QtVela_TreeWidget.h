#ifndef QtVela_TreeWidgetH
#define QtVela_TreeWidgetH

#include <QTreeWidget>

#include "QtVela_Export.h"

namespace QtVela {

/*! A tree widget that tells its callers the height of a row. GUI thread only. */
class QTVELA_EXPORT TreeWidget : public QTreeWidget {
	Q_OBJECT
public:
	explicit TreeWidget(QWidget * parent = nullptr);

	/*! The view's row height of 'index'. */
	int rowHeight(const QModelIndex & index) const;
	/*! The row height of the item's index in column 0. */
	int rowHeight(const QTreeWidgetItem * item) const;
};

} // namespace QtVela

#endif // QtVela_TreeWidgetH
