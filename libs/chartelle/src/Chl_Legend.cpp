/*
 * Inserts itself into a plot and keeps one label spacing: setSpacing() updates the labels already
 * in the layout and stores the value that createWidget() gives to later ones.
 */
#include "Chl_Legend.h"

#include <QLayout>
#include <QScrollBar>

#include <qwt_legend_label.h>


namespace CHL {

Legend::Legend(QwtPlot * parent, QwtPlot::LegendPosition position) :
	QwtLegend(parent)
{
	Q_ASSERT(parent != nullptr);
	horizontalScrollBar()->hide();
	verticalScrollBar()->hide();
	if (parent == nullptr)
		return;
	// The plot takes ownership of the legend; a ratio of -1 selects Qwt's default share of the
	// plot.
	parent->insertLegend(this, position, -1);
	connect(parent, &QwtPlot::legendDataChanged, this, &Legend::sortLegend);
}


Legend::~Legend() {
}


void Legend::setSpacing(int spacing) {
	m_spacing = spacing;
	QLayout * layout = contentsWidget()->layout();
	if (layout == nullptr)
		return;
	for (int i = 0; i < layout->count(); ++i) {
		QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(layout->itemAt(i)->widget());
		if (label != nullptr)
			label->setSpacing(spacing);
	}
}


void Legend::setMaxColumns(unsigned int columns) {
	QwtLegend::setMaxColumns(columns);
	// A new column limit changes the size hint, so the surrounding layout has to ask again.
	updateGeometry();
}


void Legend::sortLegend() {
}


QWidget * Legend::createWidget(const QwtLegendData & data) const {
	QWidget * widget = QwtLegend::createWidget(data);
	QwtLegendLabel * label = qobject_cast<QwtLegendLabel *>(widget);
	if (label != nullptr)
		label->setSpacing(m_spacing);
	return widget;
}

} // namespace CHL
