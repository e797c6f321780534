/*
 * Binds charts to small models, changes the models through their own setters and compares the
 * chart's curves, markers, titles and unit texts with what the model holds. Changes normally reach
 * the chart through the model's signals; a few tests call the chart's slots by hand to give them a
 * range or a moment of their own choosing. ReplotCountingChart counts replots in m_replots, which
 * a test sets to zero right before the step it measures. The message capture has to exist before
 * the step whose messages are looked up in it.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTest>

#include <qwt_plot_marker.h>
#include <qwt_text.h>

#include <gtest/gtest.h>

#include <KOR_MessageHandler.h>
#include <KOR_Unit.h>

#include <Chl_BarSeriesContentModel.h>
#include <Chl_ColorGridSeriesDummyModel.h>
#include <Chl_CurveTracker.h>
#include <Chl_LineSeriesDummyModel.h>
#include <Chl_Marker.h>
#include <Chl_PlotMarker.h>
#include <Chl_PlotZoomer.h>

#include <TestMessageCapture.h>

#include "ChartModelSupport.h"

/*	A chart bound to a model: building from it, following its structural changes, and letting
	go of it.
*/

namespace {

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::AbstractLineSeriesModel;
using CHL::LineSeriesContentModel;
using test::unitVector;

using A = AbstractCartesianChartModel;
using L = AbstractLineSeriesModel;
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;

/*! Two data sets over hours, temperatures on the left axis. */
void fillTwoSeries(LineSeriesContentModel & m) {
	// The sets have three and four points, so a curve that got the other set's data differs in
	// length as well. Keep the three points of the first set: BurstOfModelChangesReplotsOnce and
	// CurvesFollowTheContentModel pass arrays of three values to setYValues(0, ...).
	m.addDataSet(unitVector({0, 1, 2}, "h"), unitVector({20, 21, 22}, "C"), "inside");
	m.addDataSet(unitVector({0, 2, 4, 6}, "h"), unitVector({5, 3, 1, -1}, "C"), "outside");
}

// Sets the x position and the label; the other members keep what the default construction of
// CHL::Marker gives them.
CHL::Marker markerAt(double x, const char * label) {
	CHL::Marker m;
	m.m_xPos = x;
	m.m_labelText = label;
	return m;
}

/*! The four unit texts of a coordinate text. */
std::vector<QString> unitTexts(const CHL::PlotPickerText & t) {
	// The order is x, left y, right y, value; the expected lists in the tests are written in this
	// order.
	return {t.m_xUnit, t.m_yLeftUnit, t.m_yRightUnit, t.m_valueUnit};
}

/*! The messages with this text. */
std::vector<test::MessageCapture::Entry> withText(const test::MessageCapture & log, const std::string & text) {
	// Compares the whole text, a trailing newline included, and skips other messages. A result of
	// size 1 therefore means that this message came exactly once, whatever else was logged.
	std::vector<test::MessageCapture::Entry> found;
	for (const auto & e : log.m_entries)
		if (e.text == text)
			found.push_back(e);
	return found;
}

bool attached(const CHL::Chart & chart, const QwtPlotItem * item) {
	// The cast is there because the list holds non-const pointers; contains() compares the
	// addresses and changes no item.
	return chart.itemList().contains(const_cast<QwtPlotItem *>(item));
}

} // namespace


TEST(ChartBinding, NullModelClearsEverythingAndBindingAgainRebuilds) {
	test::ReplotCountingChart chart;
	test::ContentModel model;
	fillTwoSeries(model);
	// Both markers are in the model before the binding, so the chart has to take them up in
	// setModel() and not through an insertion signal.
	model.insertMarker(0, markerAt(1, "a"));
	model.insertMarker(1, markerAt(2, "b"));

	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 2);
	ASSERT_EQ(chart.plotMarkers().size(), 2);
	EXPECT_EQ(unitTexts(chart.zoomer()->m_pickerText), (std::vector<QString>{"h", "C", "", ""}));
	const QwtPlotMarker * firstMarker = chart.plotMarkers()[0];
	EXPECT_TRUE(attached(chart, firstMarker));
	EXPECT_EQ(firstMarker->label().text(), "a");

	// Counting starts after the first binding, whose replots are not limited here. Clearing
	// series, markers and unit texts together may then cost one replot, not one for each.
	chart.m_replots = 0;
	chart.setModel(nullptr);
	EXPECT_EQ(chart.model(), nullptr);
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_TRUE(chart.plotMarkers().isEmpty());
	EXPECT_EQ(unitTexts(chart.zoomer()->m_pickerText), (std::vector<QString>{"", "", "", ""}));
	// A series count of 0 alone would not show a curve that was dropped from the chart's own list
	// but is still attached to the plot, so the plot's items are searched for curves too.
	for (const QwtPlotItem * item : chart.itemList())
		EXPECT_EQ(dynamic_cast<const QwtPlotCurve *>(item), nullptr);
	EXPECT_EQ(chart.m_replots, 1);
	// the unbound chart does not follow the model any more
	model.addDataSet(unitVector({0, 1}, "h"), unitVector({1, 2}, "C"), "third");
	EXPECT_EQ(chart.seriesCount(), 0);

	// The third set arrived while the chart was unbound. Three series now show that the binding
	// reads the model afresh instead of bringing back the two curves it had before.
	chart.setModel(&model);
	EXPECT_EQ(chart.seriesCount(), 3);
	EXPECT_EQ(chart.plotMarkers().size(), 2);
	EXPECT_EQ(test::curvesDifferFromModel(chart, model), "");
}


TEST(ChartBinding, DestroyedModelLeavesNoSeriesToDrawFrom) {
	test::MessageCapture log;
	CHL::Chart chart;
	chart.resize(400, 300);
	// Created on the heap so that the test can destroy it at a chosen moment, while the chart is
	// still bound to it.
	auto * model = new test::ContentModel;
	fillTwoSeries(*model);
	model->insertMarker(0, markerAt(1, "kept"));
	chart.setModel(model);
	ASSERT_EQ(chart.seriesCount(), 2);

	// The chart has to let go by itself during the deletion, as nobody calls setModel(nullptr).
	// The pointer and the curves go; the marker stays until the next setModel(), which removes it
	// below.
	delete model;
	const auto notes = withText(log, "Chart model about to be deleted, setting m_model pointer to nullptr.\n");
	ASSERT_EQ(notes.size(), 1u);
	EXPECT_EQ(notes[0].type, KOR::MSG_PROGRESS);
	EXPECT_EQ(notes[0].functionId, "[Chart::onModelAboutToBeDeleted]");
	EXPECT_EQ(notes[0].level, 4);
	EXPECT_EQ(chart.model(), nullptr);
	EXPECT_EQ(chart.seriesCount(), 0);
	// the markers hold copies of the model's values
	ASSERT_EQ(chart.plotMarkers().size(), 1);
	// drawing reads nothing of the destroyed model (the sanitizer build checks the reads)
	EXPECT_FALSE(chart.grab().isNull());

	// a new model replaces all items
	test::ContentModel other;
	other.addDataSet(unitVector({0, 1}, "s"), unitVector({1, 2}, "kg/m3"), "w");
	chart.setModel(&other);
	EXPECT_EQ(chart.seriesCount(), 1);
	EXPECT_TRUE(chart.plotMarkers().isEmpty());
	EXPECT_EQ(test::curvesDifferFromModel(chart, other), "");
}


TEST(ChartBinding, UndefinedXUnitBuildsNothingElse) {
	test::MessageCapture log;
	CHL::Chart chart;
	// This model has a series, a title, an axis title and a marker, but no x unit is set. Building
	// the series fails first, resetView() logs one error, and the rest of the build is left out;
	// no exception leaves setModel().
	CHL::LineSeriesDummyModel model;
	model.beginInsertSeries(0, 0);
	model.endInsertSeries();
	model.setData(QString("Profile"), AbstractChartModel::TitleText);
	model.setAxisData(QString("Depth"), X, A::AxisTitleText);
	model.insertMarker(0, markerAt(1, "m"));

	chart.setModel(&model);
	EXPECT_EQ(chart.seriesCount(), 0);
	const auto errors = withText(log, "Error creating line series from model, probably incomplete model implementation.");
	ASSERT_EQ(errors.size(), 1u);
	EXPECT_EQ(errors[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(errors[0].functionId, "[Chart::resetView]");
	EXPECT_EQ(errors[0].level, -1);
	// neither axes nor chart properties nor markers
	EXPECT_EQ(chart.title().text(), "");
	EXPECT_EQ(chart.axisTitle(QwtAxis::XBottom).text(), "");
	EXPECT_TRUE(chart.plotMarkers().isEmpty());
	// the chart is usable afterwards: the next reset builds what it can
	chart.setModel(nullptr);
	EXPECT_EQ(chart.seriesCount(), 0);
}


TEST(ChartBinding, GapsAtMissingValuesOnlyOverLengths) {
	struct Case {
		const char *	xUnit;
		bool			gaps;
	};
	// Two units for each quantity show that the quantity decides and not the name of one unit:
	// gapsAtNaN() is true over m and mm, false over s and h.
	for (const Case & c : {Case{"m", true}, Case{"mm", true}, Case{"s", false}, Case{"h", false}}) {
		SCOPED_TRACE(c.xUnit);
		CHL::Chart chart;
		LineSeriesContentModel model;
		model.addDataSet(unitVector({0, 1}, c.xUnit), unitVector({20, 21}, "C"), "T");
		chart.setModel(&model);
		// Has to be an ASSERT, since the next line dereferences the curve.
		ASSERT_NE(test::curveOf(chart, 0), nullptr);
		EXPECT_EQ(test::curveOf(chart, 0)->gapsAtNaN(), c.gaps);
	}
}


TEST(ChartBinding, RightAxisSeriesSetsTheRightUnitTexts) {
	CHL::Chart chart;
	LineSeriesContentModel model;
	model.addDataSet(unitVector({0, 1}, "h"), unitVector({20, 21}, "C"), "T");
	chart.setModel(&model);
	// References, not copies: the same two names are read again after the second data set is added
	// and then show the new texts. This holds as long as the chart keeps its zoomer and tracker
	// objects.
	const CHL::PlotPickerText & zoomer = chart.zoomer()->m_pickerText;
	const CHL::PlotPickerText & tracker = chart.curveTracker()->m_pickerText;
	EXPECT_EQ(unitTexts(zoomer), (std::vector<QString>{"h", "C", "", ""}));
	EXPECT_EQ(unitTexts(tracker), (std::vector<QString>{"h", "C", "", ""}));

	// relative humidity goes to the right axis
	model.addDataSet(unitVector({0, 1}, "h"), unitVector({50, 60}, "%"), "RH");
	ASSERT_EQ(chart.seriesCount(), 2);
	EXPECT_FALSE(chart.seriesAt(1)->isLeftAxisAttached());
	EXPECT_EQ(unitTexts(zoomer), (std::vector<QString>{"h", "C", "%", ""}));
	EXPECT_EQ(unitTexts(tracker), (std::vector<QString>{"h", "C", "%", ""}));
}


TEST(ChartBinding, BurstOfModelChangesReplotsOnce) {
	test::ReplotCountingChart chart;
	LineSeriesContentModel model;
	fillTwoSeries(model);
	chart.setModel(&model);
	chart.m_replots = 0;

	chart.prohibitUpdate();
	const double y[] = {1, 2, 3};
	// i % 5 picks the kind of change, so each of the five runs ten times. The last title is set at
	// i = 49 (49 % 5 = 4), hence "Title 49" below.
	for (int i = 0; i < 50; ++i) {
		switch (i % 5) {
			case 0: model.setSeriesData(QColor(i, 0, 0), 0, L::SeriesColor); break;
			case 1: model.setSeriesData(1 + i % 3, 1, L::SeriesLineWidth); break;
			case 2: model.setYValues(0, y); break;
			case 3: model.setAxisData(QString("t %1").arg(i), X, A::AxisTitleText); break;
			default: model.setData(QString("Title %1").arg(i), AbstractChartModel::TitleText); break;
		}
	}
	EXPECT_EQ(chart.m_replots, 0);
	chart.allowUpdateAndReplot();
	EXPECT_EQ(chart.m_replots, 1);
	// Suppression holds back the drawing, not the data: by the time of the single replot the curve
	// and the title carry the last values set.
	EXPECT_EQ(test::curveOf(chart, 0)->y(2), 3);
	EXPECT_EQ(chart.title().text(), "Title 49");
}


// The title's units stay whole where it wraps (QtVela::withWholeUnits): "[W/" no longer stands
// above "m2]"; the title reads as it was set.
TEST(ChartBinding, UnitsInTheTitleStayWholeWhereItWraps) {
	CHL::Chart chart;
	CHL::LineSeriesDummyModel model;
	chart.setModel(&model);
	const QString title = "Kurzwellige Strahlung [W/m2]";
	model.setData(title, AbstractChartModel::TitleText);
	QString shown = chart.title().text();
	EXPECT_TRUE(shown.contains(QString("[W/") + QChar(0x2060) + "m2]")) << shown.toStdString();
	// QChar(0x2060) is the word joiner, an invisible character that forbids a line break at its
	// place. remove() changes 'shown' itself, so the check for the joiner has to come before this
	// line.
	EXPECT_EQ(shown.remove(QChar(0x2060)), title);
}


namespace {

/*! The lines of a rich text laid out at 'width', as the axis widget lays out its title; word
	joiners taken out.
*/
QStringList richTextLines(const QString & text, const QFont & font, qreal width) {
	QTextDocument document;
	document.setDefaultFont(font);
	// The document's default margin would take part of the width, and lines would break earlier
	// than the width measured by the caller suggests.
	document.setDocumentMargin(0);
	document.setHtml(text);
	document.setTextWidth(width);
	// (laid out when asked for its size)
	document.size();
	QStringList lines;
	// Goes through the laid out lines block by block, because the start of a line counts from the
	// start of its block and not of the document.
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		const QTextLayout * layout = block.layout();
		for (int i = 0; i < layout->lineCount(); ++i) {
			const QTextLine line = layout->lineAt(i);
			// The line is cut out before the joiners are removed, since textStart() and
			// textLength() count them. trimmed() drops the space at which a line was wrapped:
			// "Feuchtemassendichte " becomes "Feuchtemassendichte".
			lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
		}
	}
	return lines;
}

} // namespace


// An axis title wraps between its words, never inside its unit: at the width of the title up to
// the unit's slash, the y axis title of a density breaks before "[kg/m³]" (it broke into
// "[kg/" and "m³]"), a rich text's tags stay as they are.
TEST(ChartBinding, UnitsInTheAxisTitlesStayWholeWhereTheyWrap) {
	CHL::Chart chart;
	CHL::LineSeriesDummyModel model;
	chart.setModel(&model);
	const QString title = QString::fromUtf8("Feuchtemassendichte [kg/m³]");
	model.setAxisData(title, AbstractChartModel::AxisYLeft, A::AxisTitleText);
	const QwtText shown = chart.axisTitle(QwtPlot::yLeft);
	EXPECT_EQ(QString(shown.text()).remove(QChar(0x2060)), title);
	const QFont font = shown.font();
	// Measured in the title's own font: room for the text up to and including the slash, with one
	// pixel to spare for rounding, but not for "m³]" behind it. The plain title is laid out first
	// as a control, to prove that this width really forces a break inside the unit.
	const qreal width = QFontMetricsF(font).horizontalAdvance("Feuchtemassendichte [kg/") + 1;
	EXPECT_EQ(richTextLines(title, font, width), QStringList({ "Feuchtemassendichte [kg/", QString::fromUtf8("m³]") }))
		<< "the title no longer breaks after the slash: the test shows nothing";
	EXPECT_EQ(richTextLines(shown.text(), font, width),
			  QStringList({ "Feuchtemassendichte", QString::fromUtf8("[kg/m³]") }));

	model.setAxisData(QString("Dichte [kg/m<sup>3</sup>]"), AbstractChartModel::AxisYLeft, A::AxisTitleText);
	// The joiner stands between the slash and the "m", outside the <sup> tag, so the markup still
	// parses.
	EXPECT_EQ(chart.axisTitle(QwtPlot::yLeft).text(), QString("Dichte [kg/") + QChar(0x2060) + "m<sup>3</sup>]");
}


TEST(ChartBinding, CurvesFollowTheContentModel) {
	CHL::Chart chart;
	// Locals are destroyed in reverse order, so the model goes before the chart that is bound to
	// it, and the chart passes through the same release as in
	// DestroyedModelLeavesNoSeriesToDrawFrom.
	LineSeriesContentModel model;
	chart.setModel(&model);
	const double newY[] = {7, 8, 9};
	struct Step {
		const char *						name;
		std::function<void()>				change;
	};
	// The steps build on one another, so their order matters. The number of sets runs 2, 2, 2, 3,
	// 2, 2, 0, 2. "y in place" needs the first set with its three points; after "remove the
	// first", index 0 is the former second set, whose five points then shrink to the single point
	// (9, 99).
	const std::vector<Step> steps = {
		{"add", [&] { fillTwoSeries(model); }},
		{"y in place", [&] { model.setYValues(0, newY); }},
		{"new values", [&] { model.setValues(1, unitVector({1, 2, 3, 4, 5}, "h"), unitVector({1, 1, 1, 1, 1}, "C")); }},
		{"add a third", [&] { model.addDataSet(unitVector({3, 4}, "h"), unitVector({-5, -6}, "C"), "third"); }},
		{"remove the first", [&] { model.removeDataSet(0); }},
		{"values of the new first", [&] { model.setValues(0, unitVector({9}, "h"), unitVector({99}, "C")); }},
		{"clear", [&] { model.clear(); }},
		{"add after clear", [&] { fillTwoSeries(model); }},
	};
	for (const Step & s : steps) {
		SCOPED_TRACE(s.name);
		s.change();
		EXPECT_EQ(test::curvesDifferFromModel(chart, model), "");
		// A curve is locked when a change of its series is announced and unlocked when the change
		// is done. A lock left over here would mean that the second half never reached this curve.
		for (int i = 0; i < chart.seriesCount(); ++i)
			EXPECT_FALSE(test::curveOf(chart, static_cast<unsigned int>(i))->isLocked());
	}
	// After the clearing and refilling index 0 is "inside" again; a title left from the step
	// before would read "outside".
	EXPECT_EQ(test::curveOf(chart, 0)->title().text(), "inside");
}


TEST(ChartBinding, SeriesChangedBeyondTheSeriesOnlyReplots) {
	test::ReplotCountingChart chart;
	LineSeriesContentModel model;
	fillTwoSeries(model);
	// Filled twice to get four series, indexes 0 to 3, so that a range can begin at an existing
	// series and end past the last one.
	fillTwoSeries(model);
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 4);
	// Called by hand so that the test can pair it with a range that does not match; it locks the
	// curves 2 and 3.
	chart.onSeriesAboutToBeChanged(2, 3);
	EXPECT_TRUE(test::curveOf(chart, 2)->isLocked());
	chart.m_replots = 0;

	// The range 2 to 5 passes the last index, 3. The chart then leaves the whole range alone, the
	// existing curves 2 and 3 included, and only replots. The later call with 2 to 3 completes the
	// change and unlocks them.
	chart.onSeriesChanged(2, 5);
	EXPECT_EQ(chart.m_replots, 1);
	// nothing was unlocked or handed over
	EXPECT_TRUE(test::curveOf(chart, 2)->isLocked());
	EXPECT_TRUE(test::curveOf(chart, 3)->isLocked());

	chart.onSeriesChanged(2, 3);
	EXPECT_FALSE(test::curveOf(chart, 2)->isLocked());
	EXPECT_EQ(test::curvesDifferFromModel(chart, model), "");
}


TEST(ChartBinding, BarModelGetsOneBarSeries) {
	CHL::Chart chart;
	CHL::BarSeriesContentModel model;
	// Two names and two vectors of values still make one series in the chart, and their common
	// unit shows up as the zoomer's left unit text.
	model.setValues(QStringList{"north", "south"},
					{unitVector({1, 2}, "kg/m2"), unitVector({3, 4}, "kg/m2")}, "Water");
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 1);
	EXPECT_EQ(chart.seriesAt(0)->type(), 5);
	EXPECT_FALSE(chart.axis(CHL::ChartAxis::AxisYRight)->isVisible());
	EXPECT_EQ(chart.zoomer()->m_pickerText.m_yLeftUnit, "kg/m2");
}


TEST(ChartBinding, FieldAndUnknownChartTypes) {
	// a colour grid builds its one series with the view (a model without data leaves it
	// empty), and a later insertion does nothing
	test::ReplotCountingChart chart;
	CHL::ColorGridSeriesDummyModel grid;
	// The units are set on all three axes before the binding, so that the build gets as far as the
	// axis titles; "Width" below shows that it did.
	for (AbstractChartModel::AxisPosition p : {X, AbstractChartModel::AxisYLeft, AbstractChartModel::AxisYRight})
		grid.setAxisData(KOR::Unit("m").id(), p, A::AxisUnitId);
	grid.setAxisData(QString("Width"), X, A::AxisTitleText);
	{
		// The inner scope ends the capture right after the binding. What is logged while binding
		// the grid without data is collected here and not checked.
		test::MessageCapture log;
		chart.setModel(&grid);
	}
	EXPECT_EQ(chart.seriesCount(), 1);
	EXPECT_EQ(chart.axisTitle(QwtAxis::XBottom).text(), "Width");
	chart.m_replots = 0;
	chart.onSeriesInserted(0, 0);
	EXPECT_EQ(chart.seriesCount(), 1);
	EXPECT_EQ(chart.m_replots, 0);

	// chart type 2: no series, but axes, chart properties and markers
	test::ContentModel other;
	fillTwoSeries(other);
	other.m_chartType = 2;
	other.setData(QString("Two"), AbstractChartModel::TitleText);
	other.setAxisData(QString("Time"), X, A::AxisTitleText);
	other.insertMarker(0, markerAt(1, "m"));
	// The same chart goes on from the grid: its series has to disappear with the old model, so the
	// count falls from 1 to 0 although the new model holds two data sets.
	chart.setModel(&other);
	EXPECT_EQ(chart.seriesCount(), 0);
	EXPECT_EQ(chart.title().text(), "Two");
	EXPECT_EQ(chart.axisTitle(QwtAxis::XBottom).text(), "Time");
	EXPECT_EQ(chart.plotMarkers().size(), 1);
}


TEST(ChartBinding, MarkersFollowTheModel) {
	CHL::Chart chart;
	LineSeriesContentModel model;
	fillTwoSeries(model);
	chart.setModel(&model);
	// Reads the chart anew at each call and in the chart's order, so it also serves inside the
	// slot below, in the middle of a removal.
	auto labels = [&chart]() {
		std::vector<std::string> l;
		for (const CHL::PlotMarker * m : chart.plotMarkers())
			l.push_back(m->label().text().toStdString());
		return l;
	};

	model.insertMarker(0, markerAt(1, "a"));
	model.insertMarker(1, markerAt(2, "c"));
	// Inserting at an occupied index moves the marker there one place up: a, c becomes a, b, c.
	model.insertMarker(1, markerAt(3, "b"));
	EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b", "c"}));
	for (const CHL::PlotMarker * m : chart.plotMarkers())
		EXPECT_TRUE(attached(chart, m));

	// the plot marker is gone while the model still holds the marker
	int countWhileRemoving = -1;
	std::vector<std::string> labelsWhileRemoving;
	// Connected after setModel() on purpose: Qt calls directly connected slots in the order of
	// their connection, so the chart has already dropped its plot marker when this slot looks.
	// Connected before the binding, it would still see three labels.
	QObject::connect(&model, &AbstractChartModel::markerAboutToBeRemoved, [&]() {
		countWhileRemoving = model.markerCount();
		labelsWhileRemoving = labels();
	});
	model.removeMarker(1);
	EXPECT_EQ(countWhileRemoving, 3);
	EXPECT_EQ(labelsWhileRemoving, (std::vector<std::string>{"a", "c"}));
	EXPECT_EQ(labels(), (std::vector<std::string>{"a", "c"}));

	// This overload replaces the whole marker, not one role, so the position changes along with
	// the label.
	model.setMarkerData(1, markerAt(5, "replaced"));
	EXPECT_EQ(labels(), (std::vector<std::string>{"a", "replaced"}));
	EXPECT_EQ(chart.plotMarkers()[1]->xValue(), 5);

	model.swapMarkerData(0, 1);
	EXPECT_EQ(labels(), (std::vector<std::string>{"replaced", "a"}));
	// The x values are checked next to the labels because a swap that exchanged just the texts
	// would pass the line above.
	EXPECT_EQ(chart.plotMarkers()[0]->xValue(), 5);
	EXPECT_EQ(chart.plotMarkers()[1]->xValue(), 1);
}


TEST(ChartBinding, MarkerRolesReachThePlotMarker) {
	CHL::Chart chart;
	LineSeriesContentModel model;
	fillTwoSeries(model);
	model.insertMarker(0, markerAt(1, "start"));
	chart.setModel(&model);
	ASSERT_EQ(chart.plotMarkers().size(), 1);
	// The cases below read through this one pointer, which works only while a changed role updates
	// the existing plot marker instead of putting a new one in its place.
	const QwtPlotMarker * m = chart.plotMarkers()[0];
	QFont font("Serif", 17);

	struct Case {
		int								role;
		QVariant						value;
		// Called after the change, so it reads the state of the plot marker at that moment and not
		// when the table was built.
		std::function<bool()>			reached;
	};
	// The cases run on one marker without a reset, and some check that earlier values survive. The
	// font must keep the label "new", and the pen goes from green with width 3 to green with width
	// 5 to magenta with width 5. Moving or removing a case can break the ones after it.
	const std::vector<Case> cases = {
		{A::MarkerLineStyle, 1, [&] { return m->lineStyle() == QwtPlotMarker::HLine; }},
		{A::MarkerXPos, 4.5, [&] { return m->xValue() == 4.5; }},
		{A::MarkerYPos, -2.5, [&] { return m->yValue() == -2.5; }},
		{A::MarkerXAxis, 3, [&] { return m->xAxis() == QwtAxis::XTop; }},
		{A::MarkerYAxis, 1, [&] { return m->yAxis() == QwtAxis::YRight; }},
		{A::MarkerLabel, QString("new"), [&] { return m->label().text() == "new"; }},
		{A::MarkerLabelFont, font, [&] { return m->label().font() == font && m->label().text() == "new"; }},
		{A::MarkerLabelAlignment, int(Qt::AlignRight | Qt::AlignTop),
			[&] { return m->labelAlignment() == (Qt::AlignRight | Qt::AlignTop); }},
		{A::MarkerLabelOrientation, int(Qt::Vertical), [&] { return m->labelOrientation() == Qt::Vertical; }},
		{A::MarkerSpacing, 13, [&] { return m->spacing() == 13; }},
		{A::MarkerPen, QPen(QColor(Qt::green), 3), [&] { return m->linePen().color() == Qt::green && m->linePen().width() == 3; }},
		{A::MarkerPenWidth, 5, [&] { return m->linePen().width() == 5 && m->linePen().color() == Qt::green; }},
		{A::MarkerPenColor, QColor(Qt::magenta), [&] { return m->linePen().color() == Qt::magenta && m->linePen().width() == 5; }},
		{A::MarkerZOrder, 42, [&] { return m->z() == 42; }},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		// The return value says that the model took the role, the next line that it reached the
		// chart. ASSERT ends the test here because later cases build on this value.
		ASSERT_TRUE(model.setMarkerData(c.value, 0, c.role));
		EXPECT_TRUE(c.reached());
	}
}


TEST(ChartBinding, OddDataDrawWithoutHarm) {
	const double nan = std::nan("");
	test::ContentModel model;
	model.addDataSet(unitVector({0, 1, 2, 3}, "h"), unitVector({1, nan, nan, 4}, "C"), "holes");
	model.addDataSet(unitVector({2}, "h"), unitVector({3}, "C"), "one point");
	model.addDataSet(unitVector({}, "h"), unitVector({}, "C"), "empty");
	model.addDataSet(unitVector({1, 1, 1}, "h"), unitVector({nan, nan, nan}, "C"), "nothing valid");
	// The tracker is switched on so that the mouse moves below also make it deal with missing
	// values and short curves.
	model.setData(true, AbstractChartModel::CurveTrackerVisible);
	model.setData(4, AbstractChartModel::LegendPosition);
	CHL::Chart chart;
	chart.setModel(&model);
	ASSERT_EQ(chart.seriesCount(), 4);
	chart.resize(500, 350);
	chart.show();
	// The canvas rectangle is read after this wait, when the window is on screen and laid out.
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
	chart.replot();
	// the mouse over the middle and the corners of the canvas
	const QRect canvas = chart.canvas()->contentsRect();
	for (const QPoint & p : {canvas.center(), canvas.topLeft(), canvas.bottomRight()}) {
		// sendEvent() delivers the event before it returns, so an event on the stack is enough and
		// the grab that follows already shows the result of the move.
		QMouseEvent move(QEvent::MouseMove, QPointF(p), chart.canvas()->mapToGlobal(QPointF(p)), Qt::NoButton,
						 Qt::NoButton, Qt::NoModifier);
		QApplication::sendEvent(chart.canvas(), &move);
		EXPECT_FALSE(chart.grab().isNull());
	}
	// an empty data set shows as one point at the origin; the others as given
	EXPECT_EQ(test::curveOf(chart, 2)->dataSize(), 1u);
	// Missing values count as points: the set with two NaN between 1 and 4 keeps all four.
	EXPECT_EQ(test::curveOf(chart, 0)->dataSize(), 4u);
	// The grab has to come between these two calls, so that the odd data are also drawn with the
	// export settings in force.
	chart.prepareForVectorExport(true, true);
	EXPECT_FALSE(chart.grab().isNull());
	chart.resetAfterVectorExport();
}
