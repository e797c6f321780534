#ifndef Chl_ChartSeriesH
#define Chl_ChartSeriesH

#include <QObject>
#include <QString>

class QwtPlotItem;

namespace CHL {

class Chart;

/*! The base of the series objects of a chart: owns the plot item that draws the series,
	attaches it to the chart and offers what all series share (title, y axis, legend entry).

	type() tells the kind of series: 0 this class, 1 line, 4 colour grid, 5 bar, 6 vector
	field series (the chart types of the models).
*/
class ChartSeries : public QObject {
	Q_OBJECT
public:
	/*! Takes ownership of 'item'; the series is not attached to a chart. */
	explicit ChartSeries(QwtPlotItem * item);
	/*! Takes ownership of 'item' and attaches it to 'chart' (see addToChart()). */
	ChartSeries(QwtPlotItem * item, Chart * chart);
	/*! Detaches the item from the chart, when attached, and deletes it. */
	~ChartSeries() override;

	/*! Attaches the item to 'chart' and remembers the chart; nothing when either is null. */
	void addToChart(Chart * chart);

	/*! The item's title; the series must have an item and be attached. */
	void setTitle(const QString & title);
	/*! The text of the item's title; empty without item. */
	QString title() const;

	virtual int type() const;

	/*! True when the item is drawn against the left y axis. */
	bool isLeftAxisAttached() const;
	/*! Moves the item to the left y axis and shows that axis; nothing when it is there. */
	void attachToLeftAxis();
	/*! Moves the item from the left to the right y axis and shows that axis; nothing when it
		is not on the left one. Neither operation ever hides an axis.
	*/
	void attachToRightAxis();
	/*! Whether the series has a legend entry. */
	void setShowInLegend(bool show);

	/*! The plot item (owned by the series). */
	const QwtPlotItem * plotItem() const { return m_ser; }
	/*! The chart the item is attached to; null when not attached. */
	const Chart * chart() const { return m_chart; }

public Q_SLOTS:
	/*! Holds the series' data source while it changes; nothing here. */
	virtual void lockSeries();
	/*! Releases what lockSeries() held; nothing here. */
	virtual void unlockSeries();

protected:
	/*! The plot item; owned. */
	QwtPlotItem *	m_ser;
	/*! The chart the item is attached to; null until attached. */
	Chart *			m_chart = nullptr;
};

} // namespace CHL

#endif // Chl_ChartSeriesH
