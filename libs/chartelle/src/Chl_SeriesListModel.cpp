/*
 * Mirrors the series of a chart model as list rows by translating its notifications into the begin
 * and end calls that Qt views rely on. The notice before a change opens the operation and the one
 * after it closes it, so they must come in pairs and the chart type must stay the same between
 * them. Row count, index and data all rest on showsRows(), which covers both a missing chart model
 * and a wrong chart type.
 */
#include "Chl_SeriesListModel.h"

#include "Chl_AbstractLineSeriesModel.h"

namespace CHL {

SeriesListModel::SeriesListModel(AbstractLineSeriesModel * chartModel, QObject * parent) :
	QAbstractListModel(parent)
{
	setModel(chartModel);
}


// The old connections go before the pointer changes and the new ones come after the reset, so no
// chart model's notice can fall into it. Passing the current model again resets the list without
// doubling its connections.
void SeriesListModel::setModel(AbstractLineSeriesModel * chartModel) {
	if (m_chartModel != nullptr)
		connectChartModel(false);
	beginResetModel();
	m_chartModel = chartModel;
	endResetModel();
	if (m_chartModel != nullptr)
		connectChartModel(true);
}


int SeriesListModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid() || !showsRows())
		return 0;
	return m_chartModel->seriesCount();
}


QModelIndex SeriesListModel::index(int row, int column, const QModelIndex & parent) const {
	if (parent.isValid() || row < 0 || row >= rowCount())
		return QModelIndex();
	return createIndex(row, column);
}


QVariant SeriesListModel::data(const QModelIndex & index, int role) const {
	// Without a chart model rowCount() is 0, so the line below is reached only when there is one.
	if (role != Qt::ToolTipRole || !index.isValid() || index.row() >= rowCount())
		return QVariant();
	return m_chartModel->seriesData(index.row(), AbstractLineSeriesModel::SeriesTitleText);
}


void SeriesListModel::onSeriesAboutToBeRemoved(int first, int last) {
	if (showsRows())
		beginRemoveRows(QModelIndex(), first, last);
}


void SeriesListModel::onSeriesRemoved(int, int) {
	if (showsRows())
		endRemoveRows();
}


void SeriesListModel::onSeriesAboutToBeInserted(int first, int last) {
	if (showsRows())
		beginInsertRows(QModelIndex(), first, last);
}


void SeriesListModel::onSeriesInserted(int, int) {
	if (showsRows())
		endInsertRows();
}


bool SeriesListModel::showsRows() const {
	return m_chartModel != nullptr && m_chartModel->chartType() == AbstractChartModel::LineChart;
}


void SeriesListModel::connectChartModel(bool on) {
	AbstractLineSeriesModel * m = m_chartModel;
	if (!on) {
		// The null signal and slot match every connection from the chart model to this list, the
		// lambda below included because it has this list as its context.
		disconnect(m, nullptr, this, nullptr);
		return;
	}
	connect(m, &AbstractChartModel::seriesAboutToBeRemoved, this, &SeriesListModel::onSeriesAboutToBeRemoved);
	connect(m, &AbstractChartModel::seriesRemoved, this, &SeriesListModel::onSeriesRemoved);
	connect(m, &AbstractChartModel::seriesAboutToBeInserted, this, &SeriesListModel::onSeriesAboutToBeInserted);
	connect(m, &AbstractChartModel::seriesInserted, this, &SeriesListModel::onSeriesInserted);
	// a reset of the chart model (as its clear() sends) replaces every row
	connect(m, &AbstractChartModel::modelAboutToBeReset, this, &SeriesListModel::beginResetModel);
	connect(m, &AbstractChartModel::modelReset, this, &SeriesListModel::endResetModel);
	// the guarded pointer is null by now: the list is reset to no rows
	connect(m, &QObject::destroyed, this, [this]() {
		beginResetModel();
		endResetModel();
	});
}

} // namespace CHL
