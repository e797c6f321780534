#ifndef Chl_BarSeriesH
#define Chl_BarSeriesH

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <qwt_column_symbol.h>
#include <qwt_plot_abstract_barchart.h>
#include <qwt_plot_multi_barchart.h>

#include "Chl_ChartSeries.h"

namespace CHL {

class AbstractBarSeriesModel;

/*! The series of a bar chart: one group of bars per x position, one bar per value inside a
	group, drawn by a QwtPlotMultiBarChart.

	The series labels the chart's bottom axis with the group texts: it installs a
	BarLabelScaleDraw there (the axis keeps it after the series is gone).
*/
class BarSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! Creates the bar-chart item with 'title' and attaches it to 'chart'; the bottom axis gets
		a BarLabelScaleDraw (labels upright, no backbone, only short major ticks).
	*/
	BarSeries(Chart * chart, const QString & title);

	/*! 5. */
	int type() const override;

	void setLayoutPolicy(QwtPlotAbstractBarChart::LayoutPolicy policy);
	void setLayoutHint(double hint);
	void setSpacing(int spacing);
	void setMargin(int margin);
	void setBaseline(double baseline);
	/*! Grouped or stacked bars. */
	void setBarChartStyle(QwtPlotMultiBarChart::ChartStyle style);
	/*! Vertical bars for Qt::Vertical. */
	void setOrientation(Qt::Orientation orientation);

	// The look of the bars of value 'index' (the index-th bar of every group). Each call gives
	// the value a new box symbol: the property named, the others taken from the value's
	// current symbol, or, without one, a plain frame of width 1 and a default palette.

	void setBarFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style);
	void setBarLineWidth(unsigned int index, int width);
	/*! The bars are filled with the palette's Window brush and framed with its Dark brush. */
	void setBarPalette(unsigned int index, const QPalette & palette);
	/*! Fill 'color', frame black (in all colour groups). */
	void setBarColor(unsigned int index, const QColor & color);

	/*! Replaces the samples by the groups of 'model' and the bottom axis labels by the model's
		labels. False, with the samples unchanged, for a null model, no groups, no x positions,
		no values per group or a group without values.
	*/
	bool setData(const AbstractBarSeriesModel * model);

	/*! The legend texts of the values, one per value. */
	void setBarTitles(const QStringList & titles);

	/*! The bar-chart item. */
	const QwtPlotMultiBarChart * barChart() const;

private:
	QwtPlotMultiBarChart * bars();
	/*! A new box symbol for value 'index' with the properties of its current one. */
	QwtColumnSymbol * newSymbol(unsigned int index) const;
};

} // namespace CHL

#endif // Chl_BarSeriesH
