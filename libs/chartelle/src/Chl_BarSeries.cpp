#include "Chl_BarSeries.h"

#include <QBrush>
#include <QList>
#include <QVector>

#include <qwt_plot.h>
#include <qwt_samples.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include "Chl_AbstractBarSeriesModel.h"
#include "Chl_BarLabelScaleDraw.h"
#include "Chl_Chart.h"

namespace CHL {

BarSeries::BarSeries(Chart * chart, const QString & title) :
	ChartSeries(new QwtPlotMultiBarChart(title), chart)
{
	if (chart == nullptr)
		return;
	BarLabelScaleDraw * draw = new BarLabelScaleDraw;
	draw->setTickLength(QwtScaleDiv::MinorTick, 0);
	draw->setTickLength(QwtScaleDiv::MediumTick, 0);
	draw->setTickLength(QwtScaleDiv::MajorTick, 2);
	draw->enableComponent(QwtAbstractScaleDraw::Backbone, false);
	draw->setLabelRotation(-90);
	draw->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
	chart->setAxisScaleDraw(QwtPlot::xBottom, draw);
}


int BarSeries::type() const {
	return 5;
}


const QwtPlotMultiBarChart * BarSeries::barChart() const {
	return static_cast<const QwtPlotMultiBarChart *>(m_ser);
}


QwtPlotMultiBarChart * BarSeries::bars() {
	return static_cast<QwtPlotMultiBarChart *>(m_ser);
}


void BarSeries::setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy) {
	bars()->setLayoutPolicy(policy);
}


void BarSeries::setLayoutHint(double hint) {
	bars()->setLayoutHint(hint);
}


void BarSeries::setSpacing(int spacing) {
	bars()->setSpacing(spacing);
}


void BarSeries::setMargin(int margin) {
	bars()->setMargin(margin);
}


void BarSeries::setBaseline(double baseline) {
	bars()->setBaseline(baseline);
}


void BarSeries::setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style) {
	bars()->setStyle(style);
}


void BarSeries::setOrientation(Qt::Orientation orientation) {
	bars()->setOrientation(orientation);
}


QwtColumnSymbol * BarSeries::newSymbol(unsigned int index) const {
	QwtColumnSymbol * symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
	const QwtColumnSymbol * current = barChart()->symbol(static_cast<int>(index));
	if (current != nullptr) {
		symbol->setFrameStyle(current->frameStyle());
		symbol->setLineWidth(current->lineWidth());
		symbol->setPalette(current->palette());
	}
	else {
		symbol->setFrameStyle(QwtColumnSymbol::Plain);
		symbol->setLineWidth(1);
		symbol->setPalette(QPalette());
	}
	return symbol;
}


void BarSeries::setBarFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style) {
	QwtColumnSymbol * symbol = newSymbol(index);
	symbol->setFrameStyle(style);
	bars()->setSymbol(static_cast<int>(index), symbol);
}


void BarSeries::setBarLineWidth(unsigned int index, int width) {
	QwtColumnSymbol * symbol = newSymbol(index);
	symbol->setLineWidth(width);
	bars()->setSymbol(static_cast<int>(index), symbol);
}


void BarSeries::setBarPalette(unsigned int index, const QPalette & palette) {
	QwtColumnSymbol * symbol = newSymbol(index);
	symbol->setPalette(palette);
	bars()->setSymbol(static_cast<int>(index), symbol);
}


void BarSeries::setBarColor(unsigned int index, const QColor & color) {
	QwtColumnSymbol * symbol = newSymbol(index);
	QPalette palette = symbol->palette();
	for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
		palette.setBrush(group, QPalette::Window, QBrush(color));
		palette.setBrush(group, QPalette::Dark, QBrush(Qt::black));
	}
	symbol->setPalette(palette);
	bars()->setSymbol(static_cast<int>(index), symbol);
}


bool BarSeries::setData(const AbstractBarSeriesModel * model) {
	if (model == nullptr)
		return false;
	const int groupCount = model->seriesData(0, AbstractBarSeriesModel::BarSampleCount).toInt();
	if (groupCount <= 0)
		return false;
	const int valueCount = model->yValuesCount();
	const double * x = model->xValues();
	if (x == nullptr || valueCount <= 0)
		return false;

	QVector<QwtSetSample> samples;
	samples.reserve(groupCount);
	for (int i = 0; i < groupCount; ++i) {
		const double * values = model->yValues(static_cast<unsigned int>(i));
		if (values == nullptr)
			return false;
		samples.append(QwtSetSample(x[i], QVector<double>(values, values + valueCount)));
	}
	bars()->setSamples(samples);

	if (m_chart != nullptr) {
		if (BarLabelScaleDraw * draw = dynamic_cast<BarLabelScaleDraw *>(m_chart->axisScaleDraw(QwtPlot::xBottom))) {
			draw->setLabels(model->xLabels());
			// the labels may need another height of the axis
			QwtScaleWidget * widget = m_chart->axisWidget(QwtPlot::xBottom);
			widget->updateGeometry();
			widget->update();
		}
	}
	return true;
}


void BarSeries::setBarTitles(const QStringList & titles) {
	QList<QwtText> texts;
	texts.reserve(titles.size());
	for (const QString & title : titles)
		texts.append(QwtText(title));
	bars()->setBarTitles(texts);
}

} // namespace CHL
