#ifndef QtVela_SplitterH
#define QtVela_SplitterH

#include <QList>
#include <QWidget>

#include "QtVela_Export.h"

class QSplitter;

namespace QtVela {

class FeatureWidget;

/*! Stacks widgets in one splitter and shares its space by their collapsed state: every expanded
	widget gets an equal share, a collapsed one the least possible. When all are collapsed a
	spacer behind them takes the free space. Pairs with FeatureWidget: connect its collapsed and
	expanded signals to resizeWidgetsCollapsed() and resizeWidgetsExpand().

	Widgets must be added through addWidget() and insertWidget() only, so that the collapsed
	flags stay aligned with the splitter's widgets. GUI thread only.
*/
class QTVELA_EXPORT Splitter : public QWidget {
	Q_OBJECT
public:
	/*! A vertical splitter. */
	explicit Splitter(QWidget * parent = nullptr);
	Splitter(Qt::Orientation orientation, QWidget * parent = nullptr);

	/*! Position of the widget in the splitter, -1 when absent. */
	int widgetIndex(QWidget * widget);
	/*! Appends a widget not yet in the splitter, expanded. */
	void addWidget(QWidget * widget);
	/*! Inserts a widget not yet in the splitter, expanded, before the widget at 'index'
		(0 <= index < count).
	*/
	void insertWidget(int index, QWidget * widget);
	/*! Stores the collapsed state of a widget of the splitter and shares the space anew. */
	void setWidgetCollapsed(QWidget * widget, bool collapsed);

	/*! The inner splitter (for reading its sizes). */
	QSplitter * splitter() const { return m_splitter; }
	/*! The filler shown behind the widgets while all of them are collapsed. */
	QWidget * spacer() const { return m_spacer; }

public slots:
	void resizeWidgetsCollapsed(QtVela::FeatureWidget * widget);
	void resizeWidgetsExpand(QtVela::FeatureWidget * widget);

private:
	void setup(Qt::Orientation orientation);
	/*! Shares the splitter's space: 1 for a collapsed widget, 10000 / (expanded count) for an
		expanded one; with none expanded all get 1 and the spacer fills the rest.
	*/
	void adjustSizes();

	QSplitter *		m_splitter = nullptr;
	QWidget *		m_spacer = nullptr;
	QList<bool>		m_collapsedWidgets;
};

} // namespace QtVela

#endif // QtVela_SplitterH
