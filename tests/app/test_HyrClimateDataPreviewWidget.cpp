/*
 * Checks the preview widget for climate conditions from the outside: a condition goes in through
 * setClimateData(), then either the chart model or the message text is read back. The fixture
 * saves a project first, so data files can be written into its folder and addressed by absolute
 * path or by "${Project Directory}". Two tests walk through tables of cases whose conditions are
 * built by functions, with a new widget for each case. The remaining tests look at the steps of a
 * table without interpolation and at the reload button, which must follow changes of the file and
 * of the condition kind.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <QPushButton>

#include <gtest/gtest.h>

#include <Chl_LineSeriesContentModel.h>

#include <RESFILE_ResFile.h>

#include "ClimateConditionFixture.h"
#include "HyrClimateDataPreviewWidget.h"

namespace {

using HYGRION::ClimateCond;

class ClimateDataPreview : public test::ClimateConditionFixture {
public:
	// The base fixture must be set up before saveProject() is called. Each path built afterwards
	// depends on the folder returned here.
	void SetUp() override {
		test::ClimateConditionFixture::SetUp();
		m_projectDir = saveProject();
	}

	/*! Writes a file into the project folder and returns its absolute path. */
	QString projectFile(const QString & name, const QByteArray & content) {
		const QString path = m_projectDir + "/" + name;
		// EXPECT and not ASSERT: a fatal gtest assertion returns without a value and so does not
		// compile in a function returning QString. After a failed write the path is still returned
		// and the test runs on with a recorded failure.
		EXPECT_TRUE(test::writeText(path, content));
		return path;
	}

	/*! Writes a text output file of one temperature in C per time point (times in s) into the
		project folder and returns its path.
	*/
	QString outputFile(const QString & name, const std::vector<double> & times, const std::vector<double> & values) {
		// The fields are filled before writeHeader(), and the header is written before the first
		// appendData(). There is one number in m_nums, so each time point takes exactly one
		// double.
		RESFILE::ResFile rf;
		rf.m_filename = KOR::Path((m_projectDir + "/" + name).toStdString());
		rf.m_isBinary = false;
		rf.m_type = RESFILE::ResFile::FIELD;
		rf.m_projectFileName = "p.h6p";
		rf.m_geoFileName = KOR::Path("p.g6a");
		rf.m_quantity = "Temperature";
		rf.m_quantityKeyword = "Temperature";
		rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
		rf.m_timeType = RESFILE::ResFile::TIME_NONE;
		rf.m_valueUnit = "C";
		rf.m_timeUnit = "h";
		rf.m_startYear = 2020;
		rf.m_nums = { 0 };
		rf.writeHeader();
		// The loop runs over times and indexes values with the same i, so values needs at least as
		// many entries as times.
		for (std::size_t i = 0; i < times.size(); ++i)
			rf.appendData(times[i], &values[i]);
		return QString::fromStdString(rf.m_filename.str());
	}

	// Folder of the saved project without a trailing slash, set in SetUp(). It also replaces "%1"
	// in the expected messages.
	QString m_projectDir;
};

/*! A condition of the type and kind with the name "Wave". */
ClimateCond condition(ClimateCond::condition_t type, ClimateCond::kind_t kind) {
	// Parameters, flags and file name keep the defaults of ClimateCond; the callers add what their
	// case needs. The name matters because the error texts of failing computations quote it.
	ClimateCond cc;
	cc.m_name = "Wave";
	cc.m_type = type;
	cc.m_kind = kind;
	return cc;
}

/*! What the chart model holds. */
struct Drawn {
	// Zero leaves m_x and m_y empty. Only the values of the first series are copied, so tests
	// compare this count or the vector sizes before they index.
	int					m_series = 0;
	std::vector<double>	m_x;
	std::vector<double>	m_y;
	QString				m_xTitle;
	QString				m_yTitle;
};

// Takes a copy of the model's content, so a result stays valid and unchanged when the widget later
// loads another condition or reloads its file.
Drawn drawnOf(const HyrClimateDataPreviewWidget & w) {
	Drawn d;
	const CHL::LineSeriesContentModel * m = w.model();
	d.m_series = m->seriesCount();
	d.m_xTitle = m->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText).toString();
	d.m_yTitle = m->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText).toString();
	if (d.m_series > 0) {
		// The model hands out bare pointers for x and y; this number is the only bound for both
		// copies, which therefore have equal length.
		const int n = m->seriesData(0, 0).toInt();
		d.m_x.assign(m->xValues(0), m->xValues(0) + n);
		d.m_y.assign(m->yValues(0), m->yValues(0) + n);
	}
	return d;
}

} // namespace


// Conditions that draw: the chart model against hand calculations.
TEST_F(ClimateDataPreview, DrawsConditionsAsTheSimulationEvaluatesThem) {
	struct Case {
		const char *							m_name;
		// A function instead of a finished condition, because several cases write different
		// content to the same "data.tsv". The file has to be written right before its case runs,
		// otherwise the last case would overwrite the data of the earlier ones.
		std::function<ClimateCond(ClimateDataPreview &)>	m_condition;
		std::size_t								m_points;
		// In the unit named by m_xTitle, not in seconds.
		double									m_xLast;
		const char *							m_xTitle;
		const char *							m_yTitle;
		/*! (index, expected y) pairs. */
		std::vector<std::pair<std::size_t, double> >	m_values;
	};
	const std::vector<Case> cases = {
		// 10 C + 5 K sin(2 pi t / 1 d): t = 0.25 d (sample 750) gives 15 C, t = 0.75 d gives 5 C
		{ "sinus 1 d", [](ClimateDataPreview &) {
			// 3001 points divide the period into 3000 equal steps, so sample 750 lies at a
			// quarter, 2250 at three quarters, and the last one closes the period at the mean
			// value.
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
			test::setPara(cc, ClimateCond::P_MEAN_VALUE, 10, "C");
			test::setPara(cc, ClimateCond::P_AMPLITUDE1, 5, "K");
			test::setPara(cc, ClimateCond::P_OSC_PERIOD1, 1, "d");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0, "h");
			return cc;
		}, 3001, 1, "Time [d]", "Temperature [C]", { { 0, 10 }, { 750, 15 }, { 2250, 5 }, { 3000, 10 } } },
		// the longer period (1 a) spans the chart, in its own unit; at t = 0.25 a the annual wave
		// is at its top (+2 K) and the daily one at 0.25 a = 91.25 d, a quarter day: sin = 1 (+1 K)
		{ "double sinus 1 d and 1 a", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_DOUBLESINUS);
			test::setPara(cc, ClimateCond::P_MEAN_VALUE, 10, "C");
			test::setPara(cc, ClimateCond::P_AMPLITUDE1, 1, "K");
			test::setPara(cc, ClimateCond::P_OSC_PERIOD1, 1, "d");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0, "h");
			test::setPara(cc, ClimateCond::P_AMPLITUDE2, 2, "K");
			test::setPara(cc, ClimateCond::P_OSC_PERIOD2, 1, "a");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT2, 0, "h");
			return cc;
		}, 3001, 1, "Time [a]", "Temperature [C]", { { 0, 10 }, { 750, 13 } } },
		{ "constant 20 C", [](ClimateDataPreview &) {
			// Two points are enough for a horizontal line; without a period or a time column the
			// axis runs from 0 to 1 d.
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT);
			test::setPara(cc, ClimateCond::P_CONSTANT_VALUE, 20, "C");
			return cc;
		}, 2, 1, "Time [d]", "Temperature [C]", { { 0, 20 }, { 1, 20 } } },
		// relative humidity kept in "---" is shown in "%"
		{ "constant 0.5 --- relative humidity", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CK_CONSTANT);
			test::setPara(cc, ClimateCond::P_CONSTANT_VALUE, 0.5, "---");
			return cc;
		}, 2, 1, "Time [d]", "Relative humidity [%]", { { 0, 50 } } },
		// steps: (0, 10) (1 h - 1e-5 s, 10) (1 h, 20) (2 h - 1e-5 s, 20) (2 h, 30)
		{ "table in steps", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// An empty flag means no interpolation. The next case leaves the flag as the
			// constructor set it and expects interpolated data, so the default is to interpolate.
			// In steps, three rows give 1 + 2 * 2 = 5 points, interpolated they give 3.
			cc.m_flag[ClimateCond::F_USE_INTERPOLATION] = KOR::Flag();
			cc.m_filename = KOR::Path(t.projectFile("data.tsv", "Time [h]\tT [C]\n0\t10\n1\t20\n2\t30\n").toStdString());
			return cc;
		}, 5, 2, "Time [h]", "Temperature [C]", { { 0, 10 }, { 1, 10 }, { 2, 20 }, { 3, 20 }, { 4, 30 } } },
		{ "table interpolated, shifted and clipped", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			t.projectFile("data.tsv", "Time [h]\tT [C]\n0\t10\n1\t20\n2\t30\n");
			cc.m_filename = KOR::Path("${Project Directory}/data.tsv");
			// The shift is applied before the clipping: the last row gives 30 + 2 = 32, cut to 25.
			// In the reverse order it would end at 25 + 2 = 27.
			test::setPara(cc, ClimateCond::P_SHIFT_VALUE, 2, "K");
			test::setPara(cc, ClimateCond::P_MAX_CLIPPING_VALUE, 25, "C");
			return cc;
		}, 3, 2, "Time [h]", "Temperature [C]", { { 0, 12 }, { 1, 22 }, { 2, 25 } } },
		// "?2" of three columns: the second value column; "?0" counts as the first
		{ "column 2", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// The number after "?" counts value columns without the time column, so 2 selects B
			// with 5 and 6.
			t.projectFile("data.tsv", "Time [h]\tA [C]\tB [C]\n0\t1\t5\n1\t2\t6\n");
			cc.m_filename = KOR::Path("${Project Directory}/data.tsv?2");
			return cc;
		}, 2, 1, "Time [h]", "Temperature [C]", { { 0, 5 }, { 1, 6 } } },
		{ "column 0", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			t.projectFile("data.tsv", "Time [h]\tA [C]\tB [C]\n0\t1\t5\n1\t2\t6\n");
			// Column 0 does not mean the time column: that would give 0 and 1 instead of the 1 and
			// 2 of column A.
			cc.m_filename = KOR::Path("${Project Directory}/data.tsv?0");
			return cc;
		}, 2, 1, "Time [h]", "Temperature [C]", { { 0, 1 }, { 1, 2 } } },
		// a value column without unit holds base-unit values: 293.15 K is 20 C
		{ "value column without unit", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// Columns are separated by tabs here too, despite the extension csv.
			cc.m_filename = KOR::Path(t.projectFile("data.csv", "Time [d]\tT\n0\t293.15\n1\t303.15\n").toStdString());
			return cc;
		}, 2, 1, "Time [d]", "Temperature [C]", { { 0, 20 }, { 1, 30 } } },
		// a CCD file reaching beyond 180 d is drawn in years; its cyclic point at 365 d moves to 0
		{ "ccd file", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// The rows lie at 1 h, 200 d and 365 d. Once the last one has moved to 0 it must also
			// come first, which gives the values 9, 5, 7 and leaves 200 d as the end of the chart,
			// 200 / 365 = 0.548 a.
			cc.m_filename = KOR::Path(t.projectFile("t.ccd", "# test\n\nTemperature C\n0 01:00:00 5\n200 00:00:00 7\n"
																"365 00:00:00 9\n").toStdString());
			return cc;
		}, 3, 200.0 / 365, "Time [a]", "Temperature [C]", { { 0, 9 }, { 1, 5 }, { 2, 7 } } },
		// an output file: its time points and the first value of each
		{ "output file", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// The times are passed in seconds and expected in hours: 7200 s is the last x value,
			// 2.
			cc.m_filename = KOR::Path(t.outputFile("t.h6o", { 0, 3600, 7200 }, { 5, 6, 7 }).toStdString());
			return cc;
		}, 3, 2, "Time [h]", "Temperature [C]", { { 0, 5 }, { 1, 6 }, { 2, 7 } } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrClimateDataPreviewWidget w(nullptr);
		w.setClimateData(c.m_condition(*this));
		EXPECT_FALSE(w.isMessageShown()) << w.messageText().toStdString();
		const Drawn d = drawnOf(w);
		// The series count and the size are fatal checks because front(), back() and the indexed
		// access below need the points. A failure here ends the whole test, so later cases do not
		// run.
		ASSERT_EQ(d.m_series, 1);
		ASSERT_EQ(d.m_x.size(), c.m_points);
		EXPECT_EQ(d.m_x.front(), 0);
		EXPECT_NEAR(d.m_x.back(), c.m_xLast, 1e-12);
		EXPECT_EQ(d.m_xTitle.toStdString(), c.m_xTitle);
		EXPECT_EQ(d.m_yTitle.toStdString(), c.m_yTitle);
		for (const auto & v : c.m_values)
			EXPECT_NEAR(d.m_y[v.first], v.second, 1e-9) << "point " << v.first;
		// Builds the condition a second time, which writes the file of a table case again; only
		// the kind is used. isHidden() is asked because the widget is never shown: isVisible()
		// would be false for every kind, while isHidden() tells whether the button itself was
		// hidden.
		EXPECT_EQ(w.reloadButton()->isHidden(), c.m_condition(*this).m_kind != ClimateCond::CK_TABULATED_DATA);
	}
}


// The steps of a table: each value holds until 1e-5 s before the next time point.
TEST_F(ClimateDataPreview, StepsEndJustBeforeTheNextTimePoint) {
	ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
	// Here the flag exists and is false, unlike the empty flag of the table case above; both must
	// lead to steps.
	cc.m_flag[ClimateCond::F_USE_INTERPOLATION].setOrClear("UseInterpolation", false);
	// With the time in seconds the gap of 1e-5 s appears unscaled on the x axis. Two rows give the
	// points (0, 10), (100 - 1e-5, 10) and (100, 20).
	cc.m_filename = KOR::Path(projectFile("data.tsv", "Time [s]\tT [C]\n0\t10\n100\t20\n").toStdString());
	HyrClimateDataPreviewWidget w(nullptr);
	w.setClimateData(cc);
	const Drawn d = drawnOf(w);
	ASSERT_EQ(d.m_x.size(), 3u);
	EXPECT_EQ(d.m_xTitle.toStdString(), "Time [s]");
	// The tolerance must stay well below the gap of 1e-5, otherwise a point at exactly 100 would
	// pass too.
	EXPECT_NEAR(d.m_x[1], 100 - 1e-5, 1e-9);
	EXPECT_NEAR(d.m_y[1], 10, 1e-12);
}


// Nothing to draw, unreadable data and failing computations: the text shown instead of the chart.
TEST_F(ClimateDataPreview, ShowsWhyNothingIsDrawn) {
	const QString noData = "No data available or bad/missing parametrization.";
	// Used when the file cannot be read. Data that were read but cannot be evaluated, and bad
	// parameters, are reported with the other prefix, "Error reading CCD file/computing data".
	const QString readError = "Error reading climate data file, error message was:\n";
	struct Case {
		const char *									m_name;
		std::function<ClimateCond(ClimateDataPreview &)>	m_condition;
		// May contain "%1" for the project folder, which is filled in by the loop below.
		QString											m_message;
	};
	const std::vector<Case> cases = {
		{ "new condition", [](ClimateDataPreview &) { return ClimateCond(); }, noData },
		{ "external", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL);
			// The value alone must not lead to a chart: the kind decides, and an external
			// condition has nothing to draw.
			test::setPara(cc, ClimateCond::P_CONSTANT_VALUE, 20, "C");
			return cc;
		}, noData },
		{ "location climate", [](ClimateDataPreview &) { return ClimateCond(ClimateCond::CC_TEMPERATURE); }, noData },
		{ "table without file", [](ClimateDataPreview &) {
			// An empty file name counts as missing parametrization, not as a read error as for a
			// named file that does not exist.
			return condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
		}, noData },
		{ "period 0", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
			test::setPara(cc, ClimateCond::P_MEAN_VALUE, 10, "C");
			test::setPara(cc, ClimateCond::P_AMPLITUDE1, 5, "K");
			// The other parameters are valid, so the period is the only possible cause of the
			// message.
			test::setPara(cc, ClimateCond::P_OSC_PERIOD1, 0, "d");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0, "h");
			return cc;
		}, "Error reading CCD file/computing data, error message was:\n"
		   "Parameter 'OscPeriod1' in climate condition 'Wave' must not be negative or zero!" },
		{ "sinus without mean value", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
			test::setPara(cc, ClimateCond::P_AMPLITUDE1, 5, "K");
			test::setPara(cc, ClimateCond::P_OSC_PERIOD1, 1, "d");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0, "h");
			return cc;
		}, "Error reading CCD file/computing data, error message was:\nMissing parameter in climate condition 'Wave'!" },
		{ "one data row", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// A single row is read without error but is too little to evaluate, hence the
			// computing prefix. A file without any row already fails in the reader, see "header
			// only".
			cc.m_filename = KOR::Path(t.projectFile("one.tsv", "Time [h]\tT [C]\n0\t10\n").toStdString());
			return cc;
		}, "Error reading CCD file/computing data, error message was:\nMissing data in climate data file." },
		{ "column 3 of three", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			t.projectFile("data.tsv", "Time [h]\tA [C]\tB [C]\n0\t1\t5\n1\t2\t6\n");
			// One past the end: the three columns include the time, which leaves only value
			// columns 1 and 2.
			cc.m_filename = KOR::Path("${Project Directory}/data.tsv?3");
			return cc;
		}, readError + "Not enough columns." },
		{ "header only", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			cc.m_filename = KOR::Path(t.projectFile("empty.tsv", "Time [h]\tT [C]\n").toStdString());
			return cc;
		}, readError + "Empty file." },
		{ "unknown value unit", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			cc.m_filename = KOR::Path(t.projectFile("unit.tsv", "Time [h]\tT [Celsius]\n0\t1\n1\t2\n").toStdString());
			return cc;
		}, readError + "Undefined/unknown unit." },
		{ "time column without unit", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// Unlike a value column, which falls back to base units, the time column must name its
			// unit.
			cc.m_filename = KOR::Path(t.projectFile("time.tsv", "Time\tT [C]\n0\t1\n1\t2\n").toStdString());
			return cc;
		}, readError + "Undefined/unknown unit." },
		{ "other extension", [](ClimateDataPreview & t) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// The content would be valid in a tsv file, so the extension alone makes the reader
			// refuse it, with the same text as for a missing file.
			cc.m_filename = KOR::Path(t.projectFile("data.dat", "Time [h]\tT [C]\n0\t1\n1\t2\n").toStdString());
			return cc;
		}, readError + "Cannot open file '%1/data.dat'." },
		{ "missing ccd file", [](ClimateDataPreview &) {
			ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
			// The message must show the path with the placeholder replaced by the real folder.
			cc.m_filename = KOR::Path("${Project Directory}/missing.ccd");
			return cc;
		}, readError + "Cannot open file '%1/missing.ccd'." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrClimateDataPreviewWidget w(nullptr);
		// a drawn chart first: a later failure must hide it
		ClimateCond constant = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT);
		test::setPara(constant, ClimateCond::P_CONSTANT_VALUE, 20, "C");
		w.setClimateData(constant);
		// Makes sure the chart really was drawn, otherwise a message left from the start could
		// pass for the result of the failing case.
		ASSERT_FALSE(w.isMessageShown());
		w.setClimateData(c.m_condition(*this));
		EXPECT_TRUE(w.isMessageShown());
		QString expected = c.m_message;
		// QString::arg() prints a warning when the text has no place marker, so it is called only
		// where one exists.
		if (expected.contains("%1"))
			expected = expected.arg(m_projectDir);
		EXPECT_EQ(w.messageText().toStdString(), expected.toStdString());
	}
}


// The reload button reads a changed file again; for other kinds it is hidden and does nothing.
TEST_F(ClimateDataPreview, ReloadReadsTheChangedFile) {
	const QString path = projectFile("data.tsv", "Time [h]\tT [C]\n0\t10\n1\t20\n");
	ClimateCond cc = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
	cc.m_filename = KOR::Path(path.toStdString());
	HyrClimateDataPreviewWidget w(nullptr);
	w.setClimateData(cc);
	ASSERT_EQ(drawnOf(w).m_y.size(), 2u);
	EXPECT_FALSE(w.reloadButton()->isHidden());

	// Same path, but other values and one row more, so both the point count and the last value
	// show whether the new content was read.
	ASSERT_TRUE(test::writeText(path, "Time [h]\tT [C]\n0\t11\n1\t21\n2\t31\n"));
	EXPECT_EQ(drawnOf(w).m_y.size(), 2u);	// nothing read by itself
	w.reloadButton()->click();
	const Drawn d = drawnOf(w);
	ASSERT_EQ(d.m_y.size(), 3u);
	EXPECT_NEAR(d.m_y[2], 31, 1e-9);

	// a broken file shows the reader's message; fixed again, reload draws it
	ASSERT_TRUE(test::writeText(path, "Time [h]\tT [C]\n"));
	w.reloadButton()->click();
	// The failed reload replaces the chart drawn before by the message, and the widget keeps the
	// condition, so the next click can try the same file again.
	EXPECT_EQ(w.messageText().toStdString(), "Error reading climate data file, error message was:\nEmpty file.");
	ASSERT_TRUE(test::writeText(path, "Time [h]\tT [C]\n0\t1\n1\t2\n"));
	w.reloadButton()->click();
	EXPECT_FALSE(w.isMessageShown());

	ClimateCond constant = condition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT);
	test::setPara(constant, ClimateCond::P_CONSTANT_VALUE, 20, "C");
	// The same widget changes from a table to a constant, so the button visible so far must be
	// hidden again.
	w.setClimateData(constant);
	EXPECT_TRUE(w.reloadButton()->isHidden());
	// Calls the handler directly, independent of the state of the button. The two points of the
	// constant must remain, with nothing read from the table file used before.
	w.onUpdateClicked(false);
	EXPECT_EQ(drawnOf(w).m_y, std::vector<double>({ 20, 20 }));
}
