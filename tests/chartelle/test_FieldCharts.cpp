/*
 * Small in-memory models are attached to a CHL::Chart with setModel, which builds the series
 * during the call, and the results are then read back from the series, plot items, axes, colour
 * bar and rescaler. Two factories supply a valid grid and a valid vector field; tests spoil or
 * reconfigure them before or after attaching. Role changes on an attached model are expected to
 * reach the chart without a further call, and some flags travel the other way, from chart to
 * model. Error texts are checked through a message capture that has to exist before setModel runs.
 */
#include <memory>
#include <string>
#include <vector>

#include <QPen>

#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_vectorfield_symbol.h>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_Chart.h>
#include <Chl_ColorGrid3DData.h>
#include <Chl_ColorGridSeries.h>
#include <Chl_PlotRescaler.h>
#include <Chl_PlotSpectrogram.h>
#include <Chl_PlotVectorField.h>
#include <Chl_PlotZoomer.h>
#include <Chl_VectorFieldSeries.h>

#include <TestMessageCapture.h>

#include "ChartModelSupport.h"
#include "FieldModelSupport.h"

/*	Colour-grid and vector-field charts: the one series built from the model, the series roles
	reaching the plot items, proportional axes and the construction lines under the field.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::ValueRange;
using test::FieldModel;
using test::GridModel;

using A = AbstractCartesianChartModel;
using G = CHL::AbstractColorGridSeriesModel;
using V = CHL::AbstractVectorFieldSeriesModel;
// Short names for the model's axes. VALUE is the right-hand axis, so what is set through it on the
// model is checked on the chart as QwtAxis::YRight.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition Y = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition VALUE = AbstractChartModel::AxisYRight;

/*! Sets the units of x, y and value axis; an empty name leaves that unit undefined. */
void setUnits(AbstractChartModel & m, const char * x, const char * y, const char * value) {
	const std::pair<AbstractChartModel::AxisPosition, const char *> units[] = {{X, x}, {Y, y}, {VALUE, value}};
	// An empty name is written as unit id 0 without constructing a KOR::Unit from it; other names
	// are resolved to the id of the named unit.
	for (const auto & u : units)
		m.setAxisData(*u.second == '\0' ? 0u : KOR::Unit(u.second).id(), u.first, A::AxisUnitId);
}

/*! A 2 x 2 grid of temperatures over x nodes 0, 1 and y 0 to 2 m. */
std::unique_ptr<GridModel> gridModel() {
	// The value 30 at index 3 is the largest, so it marks both the last cell and the upper end of
	// the data range.
	auto m = std::make_unique<GridModel>(std::vector<double>{0, 10, 20, 30}, 2u);
	setUnits(*m, "m", "m", "C");
	return m;
}

/*! Three vectors along y = 0 with magnitudes 1, 2 and 5. */
std::unique_ptr<FieldModel> fieldModel() {
	// The first list holds the x components and the second the y components: (1,0), (0,2) and
	// (3,4). The last one gives sqrt(9 + 16) = 5.
	auto m = std::make_unique<FieldModel>(std::vector<double>{1, 0, 3}, std::vector<double>{0, 2, 4});
	setUnits(*m, "m", "m", "m/s");
	return m;
}

// Null means either that the chart doesn't hold exactly one series or that the series is of
// another type, so one null check in a test covers both.
const CHL::ColorGridSeries * gridSeries(const CHL::Chart & chart) {
	return chart.seriesCount() == 1 ? dynamic_cast<const CHL::ColorGridSeries *>(chart.seriesAt(0)) : nullptr;
}

// Goes one step further than gridSeries and returns the plot item inside the series, with null for
// a wrong count or a wrong series type.
const CHL::PlotVectorField * vectorField(const CHL::Chart & chart) {
	const auto * s = chart.seriesCount() == 1 ? dynamic_cast<const CHL::VectorFieldSeries *>(chart.seriesAt(0)) : nullptr;
	return s == nullptr ? nullptr : s->vectorField();
}

/*! The texts of the error messages with this function id. */
std::vector<std::string> errorsOf(const test::MessageCapture & log, const std::string & functionId) {
	// Texts keep their log order and duplicates stay in, so comparing the result with a
	// one-element vector also proves that the message came exactly once.
	std::vector<std::string> texts;
	for (const auto & e : log.m_entries)
		if (e.type == KOR::MSG_ERROR && e.functionId == functionId)
			texts.push_back(e.text);
	return texts;
}

/*! The right axis scale as (lower, upper). */
std::pair<double, double> rightScale(const CHL::Chart & chart) {
	// Read from the scale division the plot is using, not from the model, so a match shows that
	// the range really arrived at the axis.
	const QwtScaleDiv & d = chart.axisScaleDiv(QwtAxis::YRight);
	return {d.lowerBound(), d.upperBound()};
}

} // namespace


TEST(FieldCharts, ColorGridSeriesIsBuiltFromTheModel) {
	auto m = gridModel();
	// the value axis starts hidden: building the series switches it on through the model
	m->setAxisData(false, VALUE, A::AxisEnabled);
	CHL::Chart chart;
	chart.setModel(m.get());

	const CHL::ColorGridSeries * series = gridSeries(chart);
	ASSERT_NE(series, nullptr);
	// The spectrogram hands out its data as the general raster type; the cast is needed to reach
	// the grid sizes and the raw values.
	const auto * data = dynamic_cast<const CHL::ColorGrid3DData *>(series->spectrogram()->data());
	ASSERT_NE(data, nullptr);
	// The two directions use different layouts: x has 2 grid positions for 2 values, one node per
	// value, while y has 3 positions for 2 values, the boundaries of the cells.
	EXPECT_EQ(data->xGridSize(), 2u);
	EXPECT_EQ(data->yGridSize(), 3u);
	EXPECT_EQ(data->valueCountX(), 2u);
	EXPECT_EQ(data->valueCountY(), 2u);
	ASSERT_NE(data->values(), nullptr);
	EXPECT_EQ(data->values()[3], 30.0);

	EXPECT_TRUE(m->axisData(VALUE, A::AxisEnabled).toBool());
	EXPECT_TRUE(chart.axisWidget(QwtAxis::YRight)->isColorBarEnabled());
	// The zoomer's picker text holds unit names, so this also checks that the unit ids stored in
	// the model were turned back into names.
	const CHL::PlotPickerText & text = chart.zoomer()->m_pickerText;
	EXPECT_EQ(text.m_xUnit, "m");
	EXPECT_EQ(text.m_yLeftUnit, "m");
	EXPECT_EQ(text.m_valueUnit, "C");
}


TEST(FieldCharts, VectorFieldSeriesIsBuiltFromTheModel) {
	auto m = fieldModel();
	m->setAxisData(false, VALUE, A::AxisEnabled);
	CHL::Chart chart;
	chart.setModel(m.get());

	const CHL::PlotVectorField * field = vectorField(chart);
	ASSERT_NE(field, nullptr);
	// Has to stop the test on failure, because sample(2) below needs three samples.
	ASSERT_EQ(field->dataSize(), 3u);
	// The third vector has different components, 3 and 4, so swapped x and y components would be
	// noticed.
	const QwtVectorFieldSample s = field->sample(2);
	EXPECT_EQ(s.x, 2.0);
	EXPECT_EQ(s.y, 0.0);
	EXPECT_EQ(s.vx, 3.0);
	EXPECT_EQ(s.vy, 4.0);
	EXPECT_TRUE(m->axisData(VALUE, A::AxisEnabled).toBool());
	EXPECT_TRUE(chart.axisWidget(QwtAxis::YRight)->isColorBarEnabled());
	EXPECT_EQ(chart.zoomer()->m_pickerText.m_valueUnit, "m/s");
}


// Each case leaves one unit undefined and expects two errors: one from the insertion function
// naming the bad unit, and one from the view rebuild that called for the series.
TEST(FieldCharts, UndefinedUnitsBuildNoSeries) {
	struct Case {
		bool		grid;
		const char *x, *y, *value;
		const char *message;
	};
	const Case cases[] = {
		{true, "", "m", "C", "Invalid x-unit or y-unit returned from ColorGridSeriesModel."},
		{true, "m", "", "C", "Invalid x-unit or y-unit returned from ColorGridSeriesModel."},
		{true, "m", "m", "", "Invalid value unit returned from ColorGridSeriesModel."},
		{false, "", "m", "m/s", "Invalid x-unit or y-unit returned from AbstractVectorFieldSeriesModel."},
		{false, "m", "m", "", "Invalid value unit returned from AbstractVectorFieldSeriesModel."},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.message + std::string(" / ") + c.x + "," + c.y + "," + c.value);
		// Held by the base type so that either factory's result fits; the rest of the loop body is
		// the same for both chart types.
		std::unique_ptr<AbstractChartModel> m;
		if (c.grid)
			m = gridModel();
		else
			m = fieldModel();
		// Replaces the valid units set by the factory. This must come before setModel, since the
		// series is built there.
		setUnits(*m, c.x, c.y, c.value);
		// Created afresh for each case and ahead of setModel, so it catches the build errors of
		// this case alone.
		test::MessageCapture log;
		CHL::Chart chart;
		chart.setModel(m.get());
		EXPECT_EQ(chart.seriesCount(), 0);
		const std::string funcId = c.grid ? "[Chart::insertColorGridSeriesFromModel]"
										  : "[Chart::insertVectorFieldSeriesFromModel]";
		EXPECT_EQ(errorsOf(log, funcId), std::vector<std::string>{c.message});
		// the view rebuild adds its own error for the chart type
		EXPECT_EQ(errorsOf(log, "[Chart::resetView]").size(), 1u);
	}
}


TEST(FieldCharts, ModelWithTwoSeriesBuildsNone) {
	auto m = gridModel();
	// The grid data and units stay valid, so the series count is the only reason for the refusal.
	m->m_seriesCount = 2;
	test::MessageCapture log;
	CHL::Chart chart;
	chart.setModel(m.get());
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_EQ(errorsOf(log, "[Chart::resetView]"), std::vector<std::string>{
		"Failed to add ColorGridSeries to chart, probably due to missing/inconsistent data in ColorGridSeriesModel."});

	// the insertion itself fails silently
	log.m_entries.clear();
	// Called directly, the insertion reports failure through its return value alone; the message
	// checked above came from resetView.
	EXPECT_FALSE(chart.insertColorGridSeriesFromModel());
	EXPECT_TRUE(log.m_entries.empty());
	EXPECT_EQ(chart.seriesCount(), 0);

	auto f = fieldModel();
	f->m_seriesCount = 2;
	chart.setModel(f.get());
	// Drops whatever the model change logged, so the check below covers only the direct call.
	log.m_entries.clear();
	EXPECT_FALSE(chart.insertVectorFieldSeriesFromModel());
	EXPECT_TRUE(log.m_entries.empty());
}


TEST(FieldCharts, RefusedGridDataKeepTheSeriesAndAreLogged) {
	// an empty grid: the series refuses it, the message is logged and the series stays
	GridModel m;
	// Units must be valid here, otherwise the unit check would end the build before the empty data
	// reached the series.
	setUnits(m, "m", "m", "C");
	test::MessageCapture log;
	CHL::Chart chart;
	chart.setModel(&m);
	EXPECT_NE(gridSeries(chart), nullptr);
	std::vector<std::string> errors;
	// Collects errors from any function, unlike errorsOf, so the comparison also proves that
	// resetView added none: the series counts as inserted although its data were refused.
	for (const auto & e : log.m_entries)
		if (e.type == KOR::MSG_ERROR)
			errors.push_back(e.text);
	EXPECT_EQ(errors, std::vector<std::string>{"Invalid x-grid and x-value sizes."});
}


TEST(FieldCharts, ColorUpdateSetsTheValueAxisToTheRange) {
	auto m = gridModel();
	CHL::Chart chart;
	chart.setModel(m.get());
	// data 0 to 30
	const ValueRange data = m->seriesData(0, G::ColorGridZValueRange).value<ValueRange>();
	// With the model's default scaling the axis takes the data range, which is asked from the
	// model rather than written out here.
	EXPECT_EQ(rightScale(chart), std::make_pair(data.first, data.second));

	// With automatic scaling off, the two limits below define the range. Both lie inside the data
	// range of 0 to 30, so 5 and 25 can't have come from the data.
	m->setSeriesData(false, 0, G::ColorGridAutoScale);
	m->setSeriesData(5.0, 0, G::ColorGridMinimumZ);
	m->setSeriesData(25.0, 0, G::ColorGridMaximumZ);
	EXPECT_EQ(rightScale(chart), std::make_pair(5.0, 25.0));
	// The axis scale, the colour bar and the z interval of the data must agree; otherwise a colour
	// in the plot would stand for a different value than the same colour in the bar.
	const QwtInterval bar = chart.axisWidget(QwtAxis::YRight)->colorBarInterval();
	EXPECT_EQ(bar.minValue(), 5.0);
	EXPECT_EQ(bar.maxValue(), 25.0);
	const QwtInterval z = gridSeries(chart)->spectrogram()->data()->interval(Qt::ZAxis);
	EXPECT_EQ(z.minValue(), 5.0);
	EXPECT_EQ(z.maxValue(), 25.0);

	// the colour bar follows role 16
	m->setSeriesData(false, 0, G::ColorGridColorBarVisible);
	EXPECT_FALSE(chart.isAxisVisible(QwtAxis::YRight));
	m->setSeriesData(true, 0, G::ColorGridColorBarVisible);
	EXPECT_TRUE(chart.isAxisVisible(QwtAxis::YRight));
}


TEST(FieldCharts, OnlyTheAxisMarkedLastStaysProportional) {
	auto m = gridModel();
	// Fixed ranges with different spans, 2 for x and 6 for y, give each axis a known state of its
	// own before the rescaler is involved.
	m->setAxisData(false, X, A::AxisAutoScale);
	m->setAxisData(1.0, X, A::AxisMinimum);
	m->setAxisData(3.0, X, A::AxisMaximum);
	m->setAxisData(false, Y, A::AxisAutoScale);
	m->setAxisData(-2.0, Y, A::AxisMinimum);
	m->setAxisData(4.0, Y, A::AxisMaximum);
	CHL::Chart chart;
	chart.setModel(m.get());
	const CHL::PlotRescaler * rescaler = chart.rescaler();
	// Starting point: without a proportional flag the rescaler is off, so the later checks show a
	// real change.
	ASSERT_FALSE(rescaler->isEnabled());

	// x alone: the x axis follows the left axis
	m->setAxisData(true, X, A::AxisProportional);
	EXPECT_TRUE(rescaler->isEnabled());
	// The reference axis is the one that keeps its scale while the other is fitted to it, so it is
	// the opposite of the axis marked proportional.
	EXPECT_EQ(rescaler->referenceAxis(), QwtAxis::YLeft);

	// then y: the x flag is cleared through the model, the left axis follows x
	m->setAxisData(true, Y, A::AxisProportional);
	// Two proportional axes would each wait for the other as reference. The chart therefore writes
	// the older flag back to the model as false, and the newest request wins.
	EXPECT_FALSE(m->axisData(X, A::AxisProportional).toBool());
	EXPECT_TRUE(m->axisData(Y, A::AxisProportional).toBool());
	EXPECT_TRUE(rescaler->isEnabled());
	EXPECT_EQ(rescaler->referenceAxis(), QwtAxis::XBottom);

	// and x again: y is cleared
	m->setAxisData(true, X, A::AxisProportional);
	EXPECT_FALSE(m->axisData(Y, A::AxisProportional).toBool());
	EXPECT_EQ(rescaler->referenceAxis(), QwtAxis::YLeft);

	// neither: the rescaler stops and the x axis has its own range again
	m->setAxisData(false, X, A::AxisProportional);
	EXPECT_FALSE(rescaler->isEnabled());
	// The limits 1 and 3 are still stored in the model, so switching the flag off brings them back
	// in place of the range set by the rescaler.
	EXPECT_EQ(chart.axisScaleDiv(QwtAxis::XBottom).lowerBound(), 1.0);
	EXPECT_EQ(chart.axisScaleDiv(QwtAxis::XBottom).upperBound(), 3.0);

	// other chart types keep their axes
	auto f = fieldModel();
	// The rescaler pointer from above is used again after the model change. For a vector field
	// both flags may stay set, since the rule of one proportional axis isn't applied to it.
	chart.setModel(f.get());
	f->setAxisData(true, X, A::AxisProportional);
	f->setAxisData(true, Y, A::AxisProportional);
	EXPECT_FALSE(rescaler->isEnabled());
	EXPECT_TRUE(f->axisData(X, A::AxisProportional).toBool());
}


TEST(FieldCharts, ConstructionLinesReachTheFieldItem) {
	auto grid = gridModel();
	auto field = fieldModel();
	// Plain pointers to the common base let one loop body serve both models; ownership stays with
	// grid and field.
	for (AbstractChartModel * m : std::vector<AbstractChartModel *>{grid.get(), field.get()}) {
		SCOPED_TRACE(m->chartType());
		// Millimetres differ from the models' metres, so the unit name later tells the copied
		// lines from the empty set, which uses m.
		auto lines = std::make_unique<RESFILE::ConstructionLines2D>(KOR::Unit("mm"));
		lines->addVerticalLine(500, 0, 2000, false);
		lines->addHorizontalLine(1000, 0, 1000, true);
		// The lines are stored in a member of the concrete model types, so the base pointer can't
		// be used to hand them over.
		if (m == grid.get())
			grid->m_lines = std::move(lines);
		else
			field->m_lines = std::move(lines);
		const QPen red(Qt::red, 2);
		m->setData(red, AbstractChartModel::ConstructionLinesPen);
		CHL::Chart chart;
		chart.setModel(m);
		// Fetches the lines and pen anew at each call, so every check sees the item's present
		// state. A null from gridSeries selects the vector-field branch, which needs the series to
		// be built.
		auto shown = [&]() -> std::pair<const RESFILE::ConstructionLines2D *, QPen> {
			if (const CHL::ColorGridSeries * s = gridSeries(chart))
				return {&s->spectrogram()->constructionLines(), s->spectrogram()->constructionLinePen()};
			const CHL::PlotVectorField * v = vectorField(chart);
			return {&v->constructionLines(), v->constructionLinePen()};
		};
		// a copy of the model's lines, with role 21's pen
		EXPECT_FALSE(shown().first->notEqual(*m->constructionLines()));
		// Different addresses show that the item owns its lines, so they don't depend on the
		// lifetime of the model's object.
		EXPECT_NE(shown().first, m->constructionLines());
		EXPECT_EQ(shown().first->m_xUnit.name(), "mm");
		EXPECT_EQ(shown().second, red);

		// switched off: no lines in m, no pen
		m->setData(false, AbstractChartModel::ConstructionLinesVisible);
		EXPECT_TRUE(shown().first->empty());
		EXPECT_EQ(shown().first->m_xUnit.name(), "m");
		EXPECT_EQ(shown().first->m_yUnit.name(), "m");
		EXPECT_EQ(shown().second.style(), Qt::NoPen);

		// on again, then a model without lines
		m->setData(true, AbstractChartModel::ConstructionLinesVisible);
		// The item's own copy was emptied when switched off, so the line seen here was taken from
		// the model again.
		EXPECT_EQ(shown().first->m_verticalLines.size(), 1u);
		EXPECT_EQ(shown().second, red);
		// Clearing the member directly sends no change from the model, which is why the chart is
		// told to update by hand. Resetting both is harmless: the other model's pointer is already
		// null in either pass.
		grid->m_lines.reset();
		field->m_lines.reset();
		chart.updateConstructionLines();
		EXPECT_TRUE(shown().first->empty());
		EXPECT_EQ(shown().second.style(), Qt::NoPen);
	}
}


TEST(FieldCharts, VectorFieldRolesReachTheItem) {
	auto m = fieldModel();
	CHL::Chart chart;
	chart.setModel(m.get());
	const CHL::PlotVectorField * field = vectorField(chart);
	ASSERT_NE(field, nullptr);

	// the colour bar shows only with both the flag and coloured arrows
	struct Bar {
		bool colorBar, colored, shown;
	};
	// Covers the four flag combinations. The bar needs both flags, while the colour mode of the
	// arrows follows the coloured flag alone, as the second check shows.
	for (const Bar & b : {Bar{true, true, true}, Bar{true, false, false}, Bar{false, true, false}, Bar{false, false, false}}) {
		SCOPED_TRACE(std::to_string(b.colorBar) + std::to_string(b.colored));
		m->setSeriesData(b.colored, 0, V::VectorFieldColoredArrows);
		m->setSeriesData(b.colorBar, 0, V::VectorFieldColorBarVisible);
		EXPECT_EQ(chart.isAxisVisible(QwtAxis::YRight), b.shown);
		EXPECT_EQ(field->testMagnitudeMode(QwtPlotVectorField::MagnitudeAsColor), b.colored);
	}

	m->setSeriesData(true, 0, V::VectorFieldRasterEnabled);
	m->setSeriesData(7, 0, V::VectorFieldRasterSize);
	EXPECT_TRUE(field->rasterEnabled());
	// The single number 7 becomes both width and height of the raster cell.
	EXPECT_EQ(field->rasterSize(), QSizeF(7, 7));

	m->setSeriesData(false, 0, V::VectorFieldThinArrow);
	m->setSeriesData(80.0, 0, V::VectorFieldMaximumArrowLength);
	m->setSeriesData(4.0, 0, V::VectorFieldMinimumArrowLength);
	m->setSeriesData(2.5, 0, V::VectorFieldArrowScaleFactor);
	// The three numbers differ from each other, so a role passed to the wrong setter would show
	// up.
	EXPECT_EQ(field->maxArrowLength(), 80.0);
	EXPECT_EQ(field->minArrowLength(), 4.0);
	EXPECT_EQ(field->magnitudeScaleFactor(), 2.5);
	// Switching the thin arrow off has to replace the symbol object itself, hence the check of its
	// type.
	EXPECT_NE(dynamic_cast<const QwtVectorFieldArrow *>(field->symbol()), nullptr);

	m->setSeriesData(1, 0, V::VectorFieldIndicatorOrigin);
	EXPECT_EQ(field->indicatorOrigin(), QwtPlotVectorField::OriginTail);
	m->setSeriesData(QColor(Qt::blue), 0, V::VectorFieldUniformArrowColor);
	EXPECT_EQ(field->arrowColor(), QColor(Qt::blue));

	// coloured arrows: the value axis shows the magnitude range
	m->setSeriesData(true, 0, V::VectorFieldColoredArrows);
	// The loop above ended with both flags off, so the bar must be switched on again before its
	// range is tested.
	m->setSeriesData(true, 0, V::VectorFieldColorBarVisible);
	m->setSeriesData(false, 0, V::VectorFieldAutoScale);
	m->setSeriesData(0.5, 0, V::VectorFieldMinimumMagnitude);
	m->setSeriesData(4.5, 0, V::VectorFieldMaximumMagnitude);
	// The magnitudes in the data run from 1 to 5, so 0.5 and 4.5 can only come from the explicit
	// limits.
	EXPECT_EQ(rightScale(chart), std::make_pair(0.5, 4.5));
	EXPECT_EQ(chart.axisWidget(QwtAxis::YRight)->colorBarInterval().maxValue(), 4.5);
}
