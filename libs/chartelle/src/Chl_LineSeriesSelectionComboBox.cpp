/*
 * Lists the series of a line-series model in a combo box by putting a list model and a matching
 * delegate over it. Both are built in setModel() and torn down by dropListModel(), which has to
 * run before another model is listed and before showNoModel() clears the box.
 */
#include "Chl_LineSeriesSelectionComboBox.h"

#include <QItemDelegate>
#include <QPainter>
#include <QStyleOptionComboBox>

#include "Chl_AbstractLineSeriesModel.h"
#include "Chl_ComboBoxFrame.h"
#include "Chl_SeriesListDelegate.h"
#include "Chl_SeriesListModel.h"

namespace CHL {

LineSeriesSelectionComboBox::LineSeriesSelectionComboBox(QWidget * parent) :
	QComboBox(parent)
{
	clear();
	setEditable(false);
	setEnabled(false);
	m_standardDelegate = itemDelegate();
}


// Runs while the combo box part still exists, so the pop-up can take its standard delegate back.
LineSeriesSelectionComboBox::~LineSeriesSelectionComboBox() {
	dropListModel();
}


void LineSeriesSelectionComboBox::setModel(AbstractChartModel * model) {
	// Without this, the later destruction of the former model would empty a box that lists another
	// one.
	if (m_chartModel != nullptr)
		disconnect(m_chartModel, nullptr, this, nullptr);
	// The cast gives null for a null model and for another kind alike.
	m_chartModel = qobject_cast<AbstractLineSeriesModel *>(model);
	dropListModel();
	if (m_chartModel == nullptr) {
		showNoModel();
		return;
	}
	m_listModel = new SeriesListModel(m_chartModel, this);
	QComboBox::setModel(m_listModel);
	m_seriesDelegate = new SeriesListDelegate(m_listModel, this);
	setItemDelegate(m_seriesDelegate);
	setEnabled(true);
	setCurrentIndex(0);
	// a changed pen, marker or title shows at once
	connect(m_chartModel, &AbstractChartModel::seriesViewChanged, this, [this]() { repaint(); });
	// The guarded pointer is already null when this signal arrives, so only the list model and its
	// delegate are left to drop.
	connect(m_chartModel, &QObject::destroyed, this, [this]() {
		dropListModel();
		showNoModel();
	});
}


void LineSeriesSelectionComboBox::dropListModel() {
	if (m_listModel == nullptr)
		return;
	// the pop-up gets its standard delegate back before the series delegate goes
	if (m_standardDelegate == nullptr)
		m_standardDelegate = new QItemDelegate(this);
	setItemDelegate(m_standardDelegate);
	delete m_seriesDelegate;
	m_seriesDelegate = nullptr;
	delete m_listModel;
	m_listModel = nullptr;
}


void LineSeriesSelectionComboBox::showNoModel() {
	clear();
	setEnabled(false);
	setCurrentIndex(-1);
}


void LineSeriesSelectionComboBox::paintEvent(QPaintEvent *) {
	QPainter painter(this);
	QStyleOptionComboBox option;
	initStyleOption(&option);
	const QRect field = paintComboBoxFrame(painter, this, option);
	if (m_chartModel != nullptr)
		SeriesListDelegate::paintLineSymbolText(&painter, field, m_chartModel, currentIndex());
}

} // namespace CHL
