/*
 * Style files are saved from one chart and applied to another here, and the target model is then
 * compared with what the style held and with what it had before. Applying a style opens a modal
 * dialog inside the call, so a ModalAnswers object has to exist before applyChartStyle() runs; its
 * timer answers the dialog and records message boxes. The source model and chart live in an inner
 * block or a lambda, so the settings that arrive can only have travelled through the file. Small
 * helpers fill line models, read pens and move text to and from the temporary folder.
 */
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QPen>
#include <QTemporaryDir>
#include <QTimer>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <Chl_BarSeriesContentModel.h>
#include <Chl_Chart.h>
#include <Chl_ChartFormatSelectionDialog.h>
#include <Chl_LineSeriesContentModel.h>

#include <TestMessageCapture.h>

#include "ChartModelSupport.h"
#include "FieldModelSupport.h"

/*	Chart style files: written from a chart's model and carried group by group onto another
	chart, the user choosing the groups in the format selection dialog.
*/

namespace {

using CHL::AbstractChartModel;
using CHL::LineSeriesContentModel;
using test::unitVector;

using A = CHL::AbstractCartesianChartModel;
using L = CHL::AbstractLineSeriesModel;
using G = CHL::AbstractColorGridSeriesModel;
using D = CHL::ChartFormatSelectionDialog;
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition Y2 = AbstractChartModel::AxisYRight;

/*! Answers the modal windows of a style application while it lives: the format dialog by
	'm_answer' (true accepts), a message box is recorded and closed. Any other modal window is
	closed and recorded too, so that nothing hangs.
*/
class ModalAnswers {
public:
	// The call under test blocks while its dialog is open, so the answer must come from the event
	// loop that the dialog itself runs; the timer fires there every 10 ms. The connection captures
	// 'this' and ends with m_timer, which is a member, so no poll can reach a destroyed object.
	ModalAnswers() {
		m_timer.setInterval(10);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
	}
	// Runs while the dialog is still open, so a test can inspect or change the check boxes before
	// the result is decided. It may be replaced between two applications.
	std::function<bool(D &)>	m_answer = [](D &) { return true; };
	// Runs on over all applications during the object's life and is not reset: after a second
	// dialog the tests expect 2.
	int							m_dialogs = 0;
	/*! "title|text" of each message box. */
	std::vector<std::string>	m_boxes;

private:
	// Handles at most one window per tick. Windows opened one after the other are answered by
	// later ticks.
	void poll() {
		// The active modal window is null between dialogs. One that is not visible is left for a
		// later tick, so a dialog is answered and counted only while it is shown.
		QWidget * w = QApplication::activeModalWidget();
		if (w == nullptr || !w->isVisible())
			return;
		if (D * d = qobject_cast<D *>(w)) {
			++m_dialogs;
			if (m_answer(*d))
				d->accept();
			else
				d->reject();
		}
		else if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			// A box without a title gives an entry that starts with the separator, such as "|Error
			// applying chart style from file".
			m_boxes.push_back((box->windowTitle() + "|" + box->text()).toStdString());
			box->done(QMessageBox::Ok);
		}
		else {
			// The entry makes the tests that expect no boxes fail, where an unanswered window
			// would block the run.
			m_boxes.push_back("unexpected " + w->objectName().toStdString());
			w->close();
		}
	}
	QTimer	m_timer;
};

// Finds the box by its Qt object name among all descendants of the dialog, and gives null when no
// check box has that name. Renaming a box in the dialog therefore affects these tests.
QCheckBox * box(D & d, const char * name) {
	return d.findChild<QCheckBox *>(name);
}

/*! A line model of 'count' series over x in 'xUnit', values in C. */
void fillSeries(LineSeriesContentModel & m, int count, const char * xUnit) {
	// The first value is the series number, so the series differ: series 0 holds 0, 2, 3 and
	// series 1 holds 1, 2, 3. The titles "s0", "s1" let a test see whether a style has replaced
	// them.
	for (int i = 0; i < count; ++i)
		m.addDataSet(unitVector({0, 1, 2}, xUnit), unitVector({1.0 * i, 2, 3}, "C"), QString("s%1").arg(i));
}

QPen penOf(const AbstractChartModel & m, int series) {
	return m.seriesData(series, L::SeriesPen).value<QPen>();
}

/*! The attribute names of an element in order. */
std::vector<std::string> attributeNames(const TiXmlElement * e) {
	// File order is kept because the caller compares the whole list, so a reordered attribute
	// fails as well as a missing one.
	std::vector<std::string> names;
	for (const TiXmlAttribute * a = e->FirstAttribute(); a != nullptr; a = a->Next())
		names.push_back(a->Name());
	return names;
}

std::string readFile(const QString & path) {
	QFile f(path);
	// A file that cannot be opened reads as empty text, and the checks on the content then fail in
	// the caller.
	if (!f.open(QIODevice::ReadOnly))
		return std::string();
	return f.readAll().toStdString();
}

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, with the
// failure recorded, and the calling test goes on. The file is closed when 'f' goes out of scope,
// so the text is on disk before a chart reads it.
void writeFile(const QString & path, const char * text) {
	QFile f(path);
	ASSERT_TRUE(f.open(QIODevice::WriteOnly));
	f.write(text);
}

} // namespace


TEST(ChartStyle, SavedFileHoldsTheModelUnderItsRoot) {
	QTemporaryDir dir;
	LineSeriesContentModel lines;
	fillSeries(lines, 2, "h");
	CHL::Chart chart;
	chart.setModel(&lines);
	const QString linePath = dir.filePath("line.style");
	ASSERT_TRUE(chart.saveChartStyle(linePath));

	const std::string text = readFile(linePath);
	// A backwards search limited to position 0 can only match at the very start, so the result 0
	// means that the text begins with the declaration.
	EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>", 0), 0u) << text.substr(0, 60);
	TiXmlDocument doc;
	ASSERT_TRUE(doc.Parse(text.c_str()));
	const TiXmlElement * root = doc.RootElement();
	ASSERT_NE(root, nullptr);
	EXPECT_STREQ(root->Value(), "PlotwiseStyle");
	EXPECT_EQ(attributeNames(root),
			  (std::vector<std::string>{"xmlns", "xmlns:xsi", "xmlns:KOR", "xsi:schemaLocation", "fileVersion"}));
	EXPECT_STREQ(root->Attribute("xmlns:xsi"), "http://www.w3.org/2001/XMLSchema-instance");
	// The second namespace is checked relative to the first, so the base address is not repeated
	// here.
	EXPECT_EQ(std::string(root->Attribute("xmlns:KOR")), std::string(root->Attribute("xmlns")) + "/KOR");
	EXPECT_STREQ(root->Attribute("fileVersion"), "1.0");
	const TiXmlElement * model = root->FirstChildElement("ChartModel");
	ASSERT_NE(model, nullptr);
	EXPECT_STREQ(model->Attribute("chartType"), "2D");
	EXPECT_NE(model->FirstChildElement("SeriesProperties"), nullptr);
	EXPECT_NE(model->FirstChildElement("ChartProperties"), nullptr);

	// The test keeps ownership and the chart gets a plain pointer. At the end the chart is back on
	// 'lines', which is declared before it and so outlives it.
	auto grid = std::make_unique<test::GridModel>(std::vector<double>{0, 1, 2, 3}, 2u);
	chart.setModel(grid.get());
	const QString gridPath = dir.filePath("grid.style");
	ASSERT_TRUE(chart.saveChartStyle(gridPath));
	TiXmlDocument gridDoc;
	ASSERT_TRUE(gridDoc.Parse(readFile(gridPath).c_str()));
	model = gridDoc.RootElement()->FirstChildElement("ChartModel");
	ASSERT_NE(model, nullptr);
	EXPECT_STREQ(model->Attribute("chartType"), "3D");
	EXPECT_NE(model->FirstChildElement("ColorGridProperties"), nullptr);

	// other chart kinds and a chart without model write nothing
	CHL::BarSeriesContentModel bars;
	// The return value alone would not show an empty file left behind, so the file's absence is
	// checked too.
	chart.setModel(&bars);
	EXPECT_FALSE(chart.saveChartStyle(dir.filePath("bar.style")));
	EXPECT_FALSE(QFile::exists(dir.filePath("bar.style")));
	CHL::Chart empty;
	EXPECT_FALSE(empty.saveChartStyle(dir.filePath("none.style")));
	EXPECT_FALSE(QFile::exists(dir.filePath("none.style")));

	// a folder that does not exist: false, nothing written
	chart.setModel(&lines);
	EXPECT_FALSE(chart.saveChartStyle(dir.filePath("missing/line.style")));
}


TEST(ChartStyle, LineFormatsReachAsManySeriesAsTheStyleHolds) {
	QTemporaryDir dir;
	const QString path = dir.filePath("two.style");
	{
		// The style holds two series. The targets below have three and one, which covers a style
		// with fewer series than the chart and one with more.
		LineSeriesContentModel style;
		fillSeries(style, 2, "h");
		style.setSeriesData(QPen(Qt::red, 3), 0, L::SeriesPen);
		style.setSeriesData(QPen(Qt::blue, 2, Qt::DashLine), 1, L::SeriesPen);
		style.setSeriesData(7, 1, L::SeriesMarkerSize);
		style.setData(true, AbstractChartModel::AxisScalesInside);
		style.setData(4, AbstractChartModel::LegendPosition);
		style.setData(QString("Style title"), AbstractChartModel::TitleText);
		CHL::Chart source;
		source.setModel(&style);
		ASSERT_TRUE(source.saveChartStyle(path));
	}

	LineSeriesContentModel three;
	fillSeries(three, 3, "h");
	three.setData(QString("Own title"), AbstractChartModel::TitleText);
	// Taken before the style is applied, as the expected value for the series that the style has
	// no counterpart for.
	const QPen third = penOf(three, 2);
	CHL::Chart chart;
	chart.setModel(&three);
	ModalAnswers answers;
	chart.applyChartStyle(path);
	EXPECT_EQ(answers.m_dialogs, 1);
	EXPECT_TRUE(answers.m_boxes.empty());
	EXPECT_EQ(penOf(three, 0), QPen(Qt::red, 3));
	EXPECT_EQ(penOf(three, 1), QPen(Qt::blue, 2, Qt::DashLine));
	EXPECT_EQ(three.seriesData(1, L::SeriesMarkerSize).toInt(), 7);
	EXPECT_EQ(penOf(three, 2), third);
	EXPECT_TRUE(three.data(AbstractChartModel::AxisScalesInside).toBool());
	EXPECT_EQ(three.data(AbstractChartModel::LegendPosition).toInt(), 4);
	// never the title or the series titles
	EXPECT_EQ(three.data(AbstractChartModel::TitleText).toString(), "Own title");
	EXPECT_EQ(three.seriesData(0, L::SeriesTitleText).toString(), "s0");
	// the dialog is kept for the next application
	EXPECT_NE(chart.formatSelectionDialog(), nullptr);

	// With one series in the chart, the first pen of the style is used and the second has nowhere
	// to go.
	LineSeriesContentModel one;
	fillSeries(one, 1, "h");
	chart.setModel(&one);
	chart.applyChartStyle(path);
	EXPECT_EQ(penOf(one, 0), QPen(Qt::red, 3));
}


TEST(ChartStyle, LineStyleOnAColorGridCopiesGeneralLegendAndAxes) {
	QTemporaryDir dir;
	const QString path = dir.filePath("line.style");
	{
		LineSeriesContentModel style;
		fillSeries(style, 1, "m");
		style.setData(1, AbstractChartModel::LegendPosition);
		// Automatic scaling is switched off so that the fixed range 0.25 to 0.75 is part of the
		// style and can be recognised on the grid.
		style.setAxisData(false, X, A::AxisAutoScale);
		style.setAxisData(0.25, X, A::AxisMinimum);
		style.setAxisData(0.75, X, A::AxisMaximum);
		CHL::Chart source;
		source.setModel(&style);
		ASSERT_TRUE(source.saveChartStyle(path));
	}
	auto grid = std::make_unique<test::GridModel>(std::vector<double>{0, 1, 2, 3}, 2u);
	// The x axis gets m, the same unit as in the style. Axis settings depend on related units, so
	// a different quantity here could keep the range from passing.
	for (AbstractChartModel::AxisPosition p : {X, AbstractChartModel::AxisYLeft, Y2})
		grid->setAxisData(KOR::Unit(p == Y2 ? "C" : "m").id(), p, A::AxisUnitId);
	// A marker for the colour map group: the style holds no such group, so the 2 must still be
	// there after the application.
	grid->setSeriesData(2, 0, G::ColorGridDisplayMode);
	CHL::Chart chart;
	chart.setModel(grid.get());
	ModalAnswers answers;
	answers.m_answer = [](D & d) {
		// only the line-format box of the two is offered
		EXPECT_TRUE(box(d, "checkBoxLineFormats")->isEnabled());
		EXPECT_FALSE(box(d, "checkBoxColorMap")->isEnabled());
		return true;
	};
	chart.applyChartStyle(path);
	EXPECT_EQ(answers.m_dialogs, 1);
	EXPECT_EQ(grid->data(AbstractChartModel::LegendPosition).toInt(), 1);
	EXPECT_FALSE(grid->axisData(X, A::AxisAutoScale).toBool());
	EXPECT_EQ(grid->axisData(X, A::AxisMaximum).toDouble(), 0.75);
	EXPECT_EQ(grid->seriesData(0, G::ColorGridDisplayMode).toInt(), 2);
	EXPECT_EQ(chart.seriesCount(), 1);
}


TEST(ChartStyle, UnitsAndDateTimePassOnlyBetweenRelatedUnits) {
	QTemporaryDir dir;
	// Both files differ only in the unit of x, so a different outcome on the target comes from
	// that unit alone.
	auto saveStyle = [&dir](const char * xUnit, const QString & name) {
		LineSeriesContentModel style;
		fillSeries(style, 1, xUnit);
		style.setAxisData(true, X, A::AxisDateTimeEnabled);
		// a right axis in C from 0 to 5
		style.setSeriesData(false, 0, L::SeriesLeftAxis);
		// The range 0 to 5 differs from the target's 10 to 90, so a copied range would show at
		// once.
		style.setAxisData(false, Y2, A::AxisAutoScale);
		style.setAxisData(0.0, Y2, A::AxisMinimum);
		style.setAxisData(5.0, Y2, A::AxisMaximum);
		CHL::Chart source;
		source.setModel(&style);
		EXPECT_TRUE(source.saveChartStyle(dir.filePath(name)));
	};
	saveStyle("h", "hours.style");
	saveStyle("m", "metres.style");

	LineSeriesContentModel target;
	target.addDataSet(unitVector({0, 1}, "d"), unitVector({1, 2}, "C"), "left");
	target.addDataSet(unitVector({0, 1}, "d"), unitVector({40, 60}, "%"), "right");
	target.setSeriesData(false, 1, L::SeriesLeftAxis);
	target.setAxisData(false, Y2, A::AxisAutoScale);
	target.setAxisData(10.0, Y2, A::AxisMinimum);
	target.setAxisData(90.0, Y2, A::AxisMaximum);
	// The id comes from the data put on the right axis. The next check makes sure that it really
	// is %, since the test relies on a unit that C cannot be converted to.
	const unsigned int percent = target.axisData(Y2, A::AxisUnitId).toUInt();
	ASSERT_EQ(KOR::Unit(percent).name(), "%");
	CHL::Chart chart;
	chart.setModel(&target);
	ModalAnswers answers;

	// a length on x: neither the unit nor the date-time switch
	chart.applyChartStyle(dir.filePath("metres.style"));
	// The refused style comes first, while x is still in d with date-time off. After the hours
	// style both would have changed and a refusal could not be told apart.
	EXPECT_EQ(KOR::Unit(target.axisData(X, A::AxisUnitId).toUInt()).name(), "d");
	EXPECT_FALSE(target.axisData(X, A::AxisDateTimeEnabled).toBool());
	// an incompatible right axis keeps unit and range
	EXPECT_EQ(target.axisData(Y2, A::AxisUnitId).toUInt(), percent);
	EXPECT_EQ(target.axisData(Y2, A::AxisMinimum).toDouble(), 10.0);
	EXPECT_EQ(target.axisData(Y2, A::AxisMaximum).toDouble(), 90.0);

	// hours onto days: both
	chart.applyChartStyle(dir.filePath("hours.style"));
	EXPECT_EQ(KOR::Unit(target.axisData(X, A::AxisUnitId).toUInt()).name(), "h");
	EXPECT_TRUE(target.axisData(X, A::AxisDateTimeEnabled).toBool());
	// One dialog for each application and no message box: settings held back because of their unit
	// are not reported.
	EXPECT_EQ(answers.m_dialogs, 2);
	EXPECT_TRUE(answers.m_boxes.empty());
}


TEST(ChartStyle, CancelChangesNothingAndTheChoiceIsKept) {
	QTemporaryDir dir;
	const QString path = dir.filePath("style.style");
	{
		LineSeriesContentModel style;
		fillSeries(style, 1, "h");
		style.setData(4, AbstractChartModel::LegendPosition);
		style.setSeriesData(QPen(Qt::green, 4), 0, L::SeriesPen);
		CHL::Chart source;
		source.setModel(&style);
		ASSERT_TRUE(source.saveChartStyle(path));
	}
	LineSeriesContentModel target;
	fillSeries(target, 1, "h");
	const QPen pen = penOf(target, 0);
	const int position = target.data(AbstractChartModel::LegendPosition).toInt();
	CHL::Chart chart;
	chart.setModel(&target);
	ModalAnswers answers;

	// The box is changed and the dialog then rejected, which separates two things: the model must
	// stay as it was, while the dialog remembers the box.
	answers.m_answer = [](D & d) {
		box(d, "checkBoxLegendOptions")->setChecked(false);
		return false;
	};
	chart.applyChartStyle(path);
	EXPECT_EQ(answers.m_dialogs, 1);
	EXPECT_EQ(penOf(target, 0), pen);
	EXPECT_EQ(target.data(AbstractChartModel::LegendPosition).toInt(), position);

	// the next showing keeps the general boxes as they were left
	answers.m_answer = [](D & d) {
		// The "all" box is off because one box of the set is off, while the line formats remain
		// chosen. This needs the same chart for both calls, since the chart keeps the dialog.
		EXPECT_FALSE(box(d, "checkBoxLegendOptions")->isChecked());
		EXPECT_FALSE(box(d, "checkBoxAll")->isChecked());
		EXPECT_TRUE(box(d, "checkBoxLineFormats")->isChecked());
		return true;
	};
	chart.applyChartStyle(path);
	EXPECT_EQ(answers.m_dialogs, 2);
	// The second run accepts with the legend box still off, so the pen arrives and the legend
	// position does not.
	EXPECT_EQ(penOf(target, 0), QPen(Qt::green, 4));
	EXPECT_EQ(target.data(AbstractChartModel::LegendPosition).toInt(), position);
}


TEST(ChartStyle, RefusedFilesAreReportedAndChangeNothing) {
	QTemporaryDir dir;
	struct Case {
		// Serves both as the file name and as the trace text of a failure.
		const char *	name;
		const char *	content;
		const char *	logged;		///< the message logged, empty for none
	};
	// The first two cases are well-formed XML with unsuitable content and expect an exact message.
	// The next two lack a model element or any element and are passed over silently. In the last,
	// "parse" is a marker and not the message: only the file path is looked for in the logged
	// text.
	const Case cases[] = {
		{"wrongRoot", "<?xml version=\"1.0\"?>\n<ChartModel chartType=\"2D\"/>\n",
		 "Expected PlotwiseStyle as root node in XML file."},
		{"noType", "<PlotwiseStyle><ChartModel><ChartProperties/></ChartModel></PlotwiseStyle>",
		 "Expected 'chartType' attribute in ChartModel tag."},
		{"noModel", "<PlotwiseStyle fileVersion=\"1.0\"><Other/></PlotwiseStyle>", ""},
		{"noElement", "<?xml version=\"1.0\"?>\n", ""},
		{"truncated", "<PlotwiseStyle>\n<ChartModel chartType=\"2D\">\n<ChartProp", "parse"},
	};
	LineSeriesContentModel target;
	fillSeries(target, 1, "h");
	const QPen pen = penOf(target, 0);
	CHL::Chart chart;
	chart.setModel(&target);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const QString path = dir.filePath(c.name);
		writeFile(path, c.content);
		// Log and answers are created anew for each case, so the counts below belong to one file
		// alone.
		test::MessageCapture log;
		ModalAnswers answers;
		chart.applyChartStyle(path);
		EXPECT_EQ(answers.m_dialogs, 0);
		std::vector<std::string> errors;
		for (const auto & e : log.m_entries)
			if (e.type == KOR::MSG_ERROR)
				errors.push_back(e.text);
		if (*c.logged == '\0') {
			EXPECT_TRUE(errors.empty());
			EXPECT_TRUE(answers.m_boxes.empty());
		}
		else {
			// Has to stop the test on failure, since errors[0] is read next.
			ASSERT_EQ(errors.size(), 1u);
			if (std::string(c.logged) == "parse")
				EXPECT_NE(errors[0].find(path.toStdString()), std::string::npos) << errors[0];
			else
				EXPECT_EQ(errors[0], c.logged);
			EXPECT_EQ(answers.m_boxes, std::vector<std::string>{"|Error applying chart style from file"});
		}
		EXPECT_EQ(penOf(target, 0), pen);
	}

	// a chart without model does nothing
	CHL::Chart empty;
	ModalAnswers answers;
	empty.applyChartStyle(dir.filePath("noModel"));
	EXPECT_EQ(answers.m_dialogs, 0);
	// The call has not created a dialog; the pointer is still null.
	EXPECT_EQ(empty.formatSelectionDialog(), nullptr);
}


TEST(ChartStyle, ColorGridStyleCarriesTheColorMapGroup) {
	QTemporaryDir dir;
	const QString path = dir.filePath("grid.style");
	// Gives style and target the same axis units, so unit differences play no part in this test.
	auto unitsOf = [](AbstractChartModel & m) {
		for (AbstractChartModel::AxisPosition p : {X, AbstractChartModel::AxisYLeft, Y2})
			m.setAxisData(KOR::Unit(p == Y2 ? "C" : "m").id(), p, A::AxisUnitId);
	};
	{
		// Two columns here against three in the target, so a copied grid size would be visible in
		// the last check.
		test::GridModel style(std::vector<double>{0, 1, 2, 3}, 2u);
		unitsOf(style);
		style.setSeriesData(2, 0, G::ColorGridDisplayMode);
		style.setSeriesData(2.5, 0, G::ColorGridContourInterval);
		style.setSeriesData(false, 0, G::ColorGridColorBarVisible);
		CHL::Chart source;
		source.setModel(&style);
		ASSERT_TRUE(source.saveChartStyle(path));
	}
	test::GridModel target(std::vector<double>{5, 6, 7, 8, 9, 10}, 3u);
	unitsOf(target);
	CHL::Chart chart;
	chart.setModel(&target);
	ModalAnswers answers;
	answers.m_answer = [](D & d) {
		EXPECT_FALSE(box(d, "checkBoxLineFormats")->isEnabled());
		EXPECT_TRUE(box(d, "checkBoxColorMap")->isChecked());
		return true;
	};
	chart.applyChartStyle(path);
	EXPECT_EQ(answers.m_dialogs, 1);
	EXPECT_EQ(target.seriesData(0, G::ColorGridDisplayMode).toInt(), 2);
	EXPECT_EQ(target.seriesData(0, G::ColorGridContourInterval).toDouble(), 2.5);
	EXPECT_FALSE(target.seriesData(0, G::ColorGridColorBarVisible).toBool());
	// Checked on the chart and not on the model: hiding the colour bar must also take away the
	// right axis.
	EXPECT_FALSE(chart.isAxisVisible(QwtAxis::YRight));
	// the data stay the chart's own
	EXPECT_EQ(target.seriesData(0, G::ColorGridValueCountX).toUInt(), 3u);
}
