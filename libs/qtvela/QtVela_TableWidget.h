#ifndef QtVela_TableWidgetH
#define QtVela_TableWidgetH

#include <QWidget>

#include "QtVela_Export.h"

namespace QtVela {

class Table;

/*! Shows a report table at the widget's size; repaints whenever the table changes. */
class QTVELA_EXPORT TableWidget : public QWidget {
	Q_OBJECT
public:
	/*! The table (not owned) gets the widget's size. */
	TableWidget(Table * table, QWidget * parent = nullptr);
	Table * table() const { return m_table; }

public slots:
	/*! Repaints the whole widget at once. */
	void repaintTable();

protected:
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

private:
	Table *	m_table;
};

} // namespace QtVela

#endif // QtVela_TableWidgetH
