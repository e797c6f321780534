#ifndef Chl_SeriesListModelH
#define Chl_SeriesListModelH

#include <QAbstractListModel>
#include <QPointer>

namespace CHL {

class AbstractLineSeriesModel;

/*! The series of a line-series chart model as a flat list, one row per series.

	The rows follow the chart model's insertions, removals and resets; a chart model whose chart
	type is not a line chart gives no rows, and its notifications change none. The list holds no
	data of its own: the tool tip of a row is the series title, the display role stays empty
	(SeriesListDelegate draws the entry). When the chart model is destroyed the list is reset to
	no rows, as without a chart model.
*/
class SeriesListModel : public QAbstractListModel {
	Q_OBJECT
public:
	/*! A list of the series of 'chartModel' (null for none; not owned). */
	explicit SeriesListModel(AbstractLineSeriesModel * chartModel, QObject * parent = nullptr);

	/*! Observes 'chartModel' (null for none; not owned) in place of the current one, with a reset. */
	void setModel(AbstractLineSeriesModel * chartModel);
	/*! The observed chart model; null for none or after it was destroyed. */
	AbstractLineSeriesModel * chartModel() const { return m_chartModel; }

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	QModelIndex index(int row, int column, const QModelIndex & parent = QModelIndex()) const override;
	QVariant data(const QModelIndex & index, int role) const override;

public Q_SLOTS:
	void onSeriesAboutToBeRemoved(int first, int last);
	void onSeriesRemoved(int first, int last);
	void onSeriesAboutToBeInserted(int first, int last);
	void onSeriesInserted(int first, int last);

private:
	/*! True when the chart model's rows are shown (a line chart). */
	bool showsRows() const;
	/*! Connects or disconnects the notifications of the current chart model. */
	void connectChartModel(bool on);

	/*! The observed chart model, guarded: null once it is destroyed. */
	QPointer<AbstractLineSeriesModel>	m_chartModel;
};

} // namespace CHL

#endif // Chl_SeriesListModelH
