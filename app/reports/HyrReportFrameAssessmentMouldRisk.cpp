/*
 * Builds the frame in a single pass through update, which works from general to specific: can the
 * project be rated, is there usable surface data, and then up to three tests. The surface climate
 * travels from the two result files into one set of parallel vectors, is cut to the last year, and
 * that window feeds every test and its chart. Times stay in seconds up to the 80 % chart and are
 * converted to hours for the dynamic models, so the order of the blocks matters. Every path that
 * returns ends with the base class update, after the last item was added. Text frames are members
 * because the items are given their addresses.
 */
#include "HyrReportFrameAssessmentMouldRisk.h"

#include <algorithm>
#include <array>
#include <vector>

#include <QColor>
#include <QList>
#include <QPen>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Project.h>

#include <RESFILE_ResFile.h>

#include <QtVela_Assert.h>
#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrMouldIsopleths.h"
#include "HyrMouldVTT.h"
#include "HyrReportOutput1D.h"
#include "HyrReportSettings.h"

namespace {

/*! One year of 365 days in s: the length of the evaluated window. */
const double YEAR_SECONDS = 31536000;

/*! The surface climate of the evaluated window. */
struct SurfaceData {
	// The three vectors run in parallel: entry i of each belongs to the same time point. Code that
	// drops or adds an entry must do so in all three.
	KOR::UnitVector	m_time;
	KOR::UnitVector	m_temperature;
	KOR::UnitVector	m_humidity;
};

/*! A straight line from (t0, value) to (t1, value), time in s. */
void horizontalLine(double t0, double t1, double value, const char * unit, KOR::UnitVector & x, KOR::UnitVector & y) {
	// Unit and data of both vectors are overwritten completely, so a caller can pass the same x
	// and y again for a second line, as the VTT chart does for its two limits.
	x.m_unit = KOR::Unit("s");
	x.m_data = { t0, t1 };
	y.m_unit = KOR::Unit(unit);
	y.m_data = { value, value };
}

} // namespace


// All text frames are created on the one document handed in and stay without text until update
// fills them. The construction view made here is replaced in update before a sketch is drawn,
// because each sketch needs a fresh helper.
HyrReportFrameAssessmentMouldRisk::HyrReportFrameAssessmentMouldRisk(QtVela::Report * report,
																	 QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_titleFrame(document, nullptr),
	m_messageFrame(document, nullptr),
	m_sketchCaptionFrame(document, nullptr),
	m_limit80HeadingFrame(document, nullptr),
	m_limit80ResultFrame(document, nullptr),
	m_isoplethHeadingFrame(document, nullptr),
	m_isoplethResultFrame(document, nullptr),
	m_vttHeadingFrame(document, nullptr),
	m_vttResultFrame(document, nullptr),
	m_vttExplanationFrame(document, nullptr),
	m_constructionView(std::make_unique<HyrReportFrameConstructionView1DHelper>(report, document))
{
}


HyrReportFrameAssessmentMouldRisk::~HyrReportFrameAssessmentMouldRisk() = default;


void HyrReportFrameAssessmentMouldRisk::update(QPaintDevice * device, double width) {
	// The old items go first, since they refer to the same member text frames that are given new
	// text below.
	clearItems();
	// The base class stores a general report pointer. The cast yields null for any other report
	// type, which the assertion below catches before the project and the helpers are used.
	const HyrReportOutput1D * report = dynamic_cast<const HyrReportOutput1D *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HyrReportSettings * derivedSettings = dynamic_cast<const HyrReportSettings *>(m_report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	const HYGRION::Project * prj = report->m_project;
	QTVELA_ASSERT(prj != nullptr);
	const HyrReportSettings & settings = *derivedSettings;
	const HyrReportProjectHelper & analysis = report->m_projectHelper;
	const HyrReportOutputHelper & outputs = report->m_outputHelper;
	// Unit for all vertical distances in this frame, so that the gaps follow the heading font
	// instead of being fixed numbers.
	const int s = m_report->textProperties().m_h2Descent;

	// every text but the title: spacing 2s after, 3s before
	auto addText = [&](QtVela::TextFrame & frame, const QString & text, bool pageBreak) {
		// The text must be set before the item is created, as the item gets the frame together
		// with the device and width it is to be laid out for. Use each text frame for one item per
		// update only: a second call with the same frame would replace the text of the first.
		frame.setText(text);
		addItem(new QtVela::ReportFrameItemTextFrame(&frame, device, width, 2.0 * s, 3.0 * s, pageBreak));
	};

	m_titleFrame.setText(QString("<h2>%1</h2>").arg(tr("Check for mould risk at inner surface")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_titleFrame, device, width, s, 3.0 * s, false));

	// projects that cannot be rated
	QString message;
	// Side type 0 counts as indoor, and 1 or 2 as outdoor or ground. Any other value fits neither
	// group and leads to the interface message below.
	const bool leftIndoor = analysis.m_leftSideType == 0;
	const bool rightIndoor = analysis.m_rightSideType == 0;
	const auto outdoorOrGround = [](int sideType) { return sideType == 1 || sideType == 2; };
	// The first reason that applies wins, so the side types matter only for a construction already
	// known to be one-dimensional. Exactly one side has to be indoor and the other outdoor or
	// ground: types 0 and 1 pass in either order, whereas 0 and 0 fail because neither side is
	// outdoor, and 1 and 2 fail because neither is indoor.
	if (outputs.m_heatBalance && !outputs.m_moistureBalance)
		message = tr("This is a pure thermal simulation. No moisture related assessments are possible.");
	else if (prj->m_assessment.m_assessmentTypes.count(HYGRION::Assessment::MoldGrowth) == 0)
		message = tr("Mould risk check is disabled in assessment settings.");
	else if (analysis.m_constructionType != HyrReportProjectHelper::PT_1DX
			 && analysis.m_constructionType != HyrReportProjectHelper::PT_1DY)
	{
		message = tr("Construction is not one-dimensional. A mould risk assessment is currently not possible.");
	}
	else if (!(leftIndoor && outdoorOrGround(analysis.m_rightSideType))
			 && !(rightIndoor && outdoorOrGround(analysis.m_leftSideType)))
	{
		message = tr("Construction has a non valid interface definition (e.g. both sides outside). A mould risk "
					 "assessment is currently not possible.");
	}
	// A message replaces the introduction in the same text frame, so the frame then consists of
	// the title and this one text.
	if (!message.isEmpty()) {
		addText(m_messageFrame, message, false);
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	addText(m_messageFrame,
			tr("According to DIN 4108-3 D, a mould risk assessment can be carried out in 2 steps:")
			+ tr("<ul> <li>check if relative humidity is always below 80% (very far on the safe side).</li>")
			+ tr("<li>use a dynamic model according WTA 6.3.</li></ul><br>")
			+ tr("The test against the 80% limit is always performed. The other tests can be used if the first test "
				 "shows a certain mould risk."),
			false);

	if (settings.m_mouldCheckConstruction) {
		QtVela::ConstructionGraphicsSceneBase::LineMarker marker;
		// The marker belongs on the indoor side. If that is the right side, its position is the
		// sum of all cell values, that is the far end of the construction: cells of 0.01, 0.02 and
		// 0.1 give 0.13. If it is the left side, the marker keeps its initial position. Both sides
		// cannot be indoor here, as the checks above have excluded that.
		if (rightIndoor) {
			const KOR::UnitVector cells = analysis.coordinates1D();
			for (double w : cells.m_data)
				marker.m_pos += w;
		}
		marker.m_pen = QPen(QBrush(QColor("aqua")), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
		marker.m_text = tr("Mould check");
		// the helper adds its layers with every sketch: one helper per update
		m_constructionView = std::make_unique<HyrReportFrameConstructionView1DHelper>(m_report, m_textDocument);
		// The helper was just created anew and knows nothing of earlier settings, so marker and
		// visible items have to be set again before the view is added.
		m_constructionView->setLineMarkers({ marker });
		m_constructionView->setVisibleItems(7);
		m_constructionView->addConstructionView(this, device, false, width);
		addText(m_sketchCaptionFrame, tr("Construction sketch with marked area (boundary) for mould check."), true);
	}

	// the surface climate
	SurfaceData all;
	QString dataError;
	const KOR::Path temperatureFile = outputs.m_resultsDir / "Internal_MouldCheckTemperature.h6o";
	const KOR::Path humidityFile = outputs.m_resultsDir / "Internal_MouldCheckRH.h6o";
	// Both files are needed, because each test after the 80 % check combines temperature and
	// humidity. One missing file is treated like two.
	if (!temperatureFile.isFile() || !humidityFile.isFile())
		dataError = tr("Output data doesn't exist.");
	else {
		RESFILE::ResFile temperatures;
		RESFILE::ResFile humidities;
		// These reads stand outside the try block on purpose of the contract in the header: a file
		// that exists but cannot be read ends update with the reader's exception, while unusable
		// content becomes a message in the report.
		temperatures.read(temperatureFile, false, nullptr);
		humidities.read(humidityFile, false, nullptr);
		// The checks run from the simplest to the combined one. Ruling out empty series here is
		// also what allows times.back() and times.front() further down.
		if (temperatures.m_timepoints.empty())
			dataError = tr("Temperature data not valid (no time points).");
		else if (humidities.m_timepoints.empty())
			dataError = tr("Relative humidity data not valid (no time points).");
		else if (temperatures.m_timepoints.size() != humidities.m_timepoints.size())
			dataError = tr("Temperature and relative humidity data not valid (not the same size).");
		else {
			// Covers unit names that are not known and units that cannot be converted to C or %.
			// The text of the exception is shown in the report and the frame ends in an orderly
			// way.
			try {
				all.m_time.m_unit = KOR::Unit("s");
				// The time points of the temperature file serve for both quantities. The check
				// above compares only the number of points, not the times themselves.
				all.m_time.m_data = temperatures.m_timepoints;
				all.m_temperature.m_unit = KOR::Unit(temperatures.m_valueUnit);
				all.m_temperature.m_data = temperatures.dataVector();
				all.m_temperature.convert(KOR::Unit("C"));
				all.m_humidity.m_unit = KOR::Unit(humidities.m_valueUnit);
				all.m_humidity.m_data = humidities.dataVector();
				// Brings the humidity to one value per time point, because the window loop below
				// reads it with the index of the time.
				all.m_humidity.m_data.resize(all.m_time.m_data.size());
				all.m_humidity.convert(KOR::Unit("%"));
			}
			catch (KOR::Exception & ex) {
				dataError = tr("Mould check data not valid. ") + QString::fromStdString(ex.what());
			}
		}
	}
	// The error takes the place of the 80 % verdict. The introduction and, if requested, the
	// sketch have already been added and remain.
	if (!dataError.isEmpty()) {
		addText(m_limit80ResultFrame, tr("Data not valid.<br>") + dataError, false);
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	// the last year
	const std::vector<double> & times = all.m_time.m_data;
	// a run shorter than a year is taken whole, from the time 0 on; a series that ends before
	// the time 0 would leave no point there and no verdict that rests on data: its last year
	const double tEnd = times.back();
	// With a run of three years, tEnd is 94608000 and the window starts at 63072000. With half a
	// year, tEnd is 15768000, the difference is negative and the window starts at 0. If the series
	// runs from -1000 to -100, the second branch applies and the window starts at -1000.
	const double tStart = tEnd >= 0 ? std::max(0.0, tEnd - YEAR_SECONDS)
									: std::max(times.front(), tEnd - YEAR_SECONDS);
	// Relies on ascending times. A point exactly at tStart belongs to the window, and since tStart
	// is never later than tEnd, at least the last point is found.
	const std::size_t first = static_cast<std::size_t>(
		std::find_if(times.begin(), times.end(), [tStart](double t) { return t >= tStart; }) - times.begin());
	// The window is a copy in the units already converted, so its time can be changed to hours
	// later without touching the full series or tStart and tEnd.
	SurfaceData window;
	window.m_time.m_unit = all.m_time.m_unit;
	window.m_temperature.m_unit = all.m_temperature.m_unit;
	window.m_humidity.m_unit = all.m_humidity.m_unit;
	for (std::size_t i = first; i < times.size(); ++i) {
		window.m_time.m_data.push_back(times[i]);
		window.m_temperature.m_data.push_back(all.m_temperature.m_data[i]);
		window.m_humidity.m_data.push_back(all.m_humidity.m_data[i]);
	}

	const int startYear = prj->m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
	const unsigned int chartSpace = static_cast<unsigned int>(3 * s);

	// the 80 % test
	addText(m_limit80HeadingFrame,
			QString("<h3>%1</h3>").arg(tr("Check for 80% relative humidity according DIN 4108-2")), false);
	// the document shared by all frames holds the heading while it is measured
	m_limit80HeadingFrame.frameRect(device, width);
	// Has to follow the measuring call directly: the font is read from the document's current
	// content, and laying out another text frame would replace the heading there.
	const QFont titleFont = m_limit80HeadingFrame.fontOfCurrentBlock();
	// The comparison is strict: a series that peaks at exactly 80 passes, a single value of 80.1
	// is enough to fail.
	const bool above80 = std::any_of(window.m_humidity.m_data.begin(), window.m_humidity.m_data.end(),
									 [](double rh) { return rh > 80; });
	{
		// The chart is handed to the frame first and then filled through the same pointer. The
		// other charts below follow this pattern.
		CHL::ReportFrameItemTimeLineDataChart * chart = new CHL::ReportFrameItemTimeLineDataChart(
			device, width, false, chartSpace, chartSpace, QString(), tr("Relative humidity in %"), false, 10, 0.0);
		addItem(chart);
		chart->addLineData(window.m_time, window.m_humidity, tr("Relative humidity"), QColor("skyblue"), 2);
		KOR::UnitVector x;
		KOR::UnitVector y;
		// The limit runs over the whole window from tStart to tEnd, even if the first data point
		// lies somewhat later than tStart.
		horizontalLine(tStart, tEnd, 80, "%", x, y);
		chart->addLineData(x, y, tr("Limit"), QColor(Qt::blue), 4);
		chart->setTimeAxis(true, true, startYear, 1, 1, 0.0, 0.0, KOR::Unit("d"), QString());
		chart->setValueAxis(false, 100, 30, KOR::Unit());
		chart->setChartTitle(tr("Relative humidity at inner surface in the last year"), &titleFont);
	}
	addText(m_limit80ResultFrame,
			(above80 ? tr("At least one value is higher than 80% RH. Mould growth is possible.")
					 : tr("No value is higher than 80%. Mould growth is very unlikely."))
				+ tr("<br>Please note that this test is very much on the safe side. Values above 80% do not mean that "
					 "mould will grow. In this case, further testing using a dynamic prediction method is required."),
			true);

	// the dynamic models count in hours
	window.m_time.convert(KOR::Unit("h"));

	// The results of this test and the VTT test depend on the settings alone, not on the 80 %
	// verdict: a requested model is run even if no value exceeded 80 %.
	if (settings.m_mouldCheckIsopleths) {
		addText(m_isoplethHeadingFrame, QString("<h3>%1</h3>").arg(tr("Check using Isopleth method according WTA 6.3")),
				false);
		const HyrMouldIsopleths isopleths;
		// Gives one sum per isopleth line over the whole window. A sum of 1 means that the
		// germination condition of that line has been met in full, and one such line suffices:
		// sums of 0.4, 0.7 and 1.0 count as growth because of the third.
		const std::array<double, HyrMouldIsopleths::LINE_COUNT> sums =
			isopleths.germinationSums(window.m_time, window.m_temperature, window.m_humidity);
		// the LIM line has no germination time and does not count
		const bool growth = std::any_of(sums.begin(), sums.begin() + HyrMouldIsopleths::LIM_LINE,
										[](double sum) { return sum >= 1; });

		CHL::ReportFrameItemLineDataChart * chart = new CHL::ReportFrameItemLineDataChart(
			device, width, chartSpace, chartSpace, tr("Temperature in C"), tr("Relative humidity in %"), false);
		addItem(chart);
		// Plots humidity over temperature, so the order in time is lost and each time point
		// becomes one cross. Its position relative to the lines shows how critical the climate
		// was.
		chart->addMarkerData(window.m_temperature, window.m_humidity, tr("Surface data"), QColor("skyblue"), 2,
							 CHL::ReportFrameItemLineDataChart::XCross);
		for (unsigned int j = 0; j < HyrMouldIsopleths::LINE_COUNT; ++j) {
			// The lines shown are those for the polluted substrate, with temperature in C as x and
			// relative humidity in % as y, matching the units of the surface data.
			const KOR::LinearSpline line = isopleths.line(HyrMouldIsopleths::POLLUTED_SUBSTRATE, j);
			KOR::UnitVector x;
			x.m_unit = KOR::Unit("C");
			x.m_data = line.m_x;
			KOR::UnitVector y;
			y.m_unit = KOR::Unit("%");
			y.m_data = line.m_y;
			// The limit line is set apart by colour and width. It is drawn for orientation
			// although the verdict above leaves it out.
			const bool lim = j == HyrMouldIsopleths::LIM_LINE;
			chart->addLineData(x, y, isoplethName(static_cast<int>(j)), lim ? QColor(Qt::red) : QColor(Qt::blue), lim ? 2 : 1);
		}
		chart->setChartTitle(tr("Isopleths for the last year"), &titleFont);

		addText(m_isoplethResultFrame,
				tr("The isopleth mould check according WTA 6.3 show the following result:<br>")
					+ (growth ? QString("<font color=\"red\">%1</font").arg(tr("Mould growth is possible."))
							  : QString("<font color=\"green\">%1</font").arg(tr("No risk for mould growth."))),
				true);
	}

	if (settings.m_mouldCheckVTT) {
		addText(m_vttHeadingFrame, QString("<h3>%1</h3>").arg(tr("Check using VTT model according WTA 6.3")), false);
		addText(m_vttExplanationFrame,
				tr("The VTT model is a dynamic mould prediction model. The result is a mould index where each number has "
				   "the following meaning")
					+ tr("<ul> 0 - no growth<br>")
					+ tr("1 - microscopically visible, incipient growth<br>")
					+ tr("2 - microscopically visible growth, formation of hyphae colonies<br>")
					+ tr("3 - macroscopically visible growth with covering &lt; 10%, Start of spore production<br>")
					+ tr("4 - macroscopically visible growth with covering &lt; 50%<br>")
					+ tr("5 - visible mycelial covering &gt; 50%<br>")
					+ tr("6 - around 100% covering<br></ul>")
					+ tr("<br>The lines in the diagram indicate two levels of mould risk:")
					+ QString("<ul><li>%1</li>").arg(tr("below yellow - no mould growth possible (green area)."))
					+ QString("<li>%1</li>").arg(tr("between yellow and red - medium risk for mould growth (yellow area)"))
					+ QString("<li>%1</li></ul>").arg(tr("above red - high risk for mould growth (red area)")),
				false);

		// Yields the index for the time points of the window, which is why it can be plotted
		// against window.m_time.
		const KOR::UnitVector index = vtt_mould_index(window.m_time, window.m_temperature, window.m_humidity,
													  settings.m_mouldCheckVTTMaterial, settings.m_mouldCheckVTTSurface,
													  settings.m_mouldCheckVTTDecline);
		CHL::ReportFrameItemTimeLineDataChart * chart = new CHL::ReportFrameItemTimeLineDataChart(
			device, width, true, chartSpace, chartSpace, QString(), tr("VTT mould index"), false, 10, 0.0);
		addItem(chart);
		chart->addLineData(window.m_time, index, tr("VTT mould index"), QColor("magenta"), 2);
		KOR::UnitVector x;
		KOR::UnitVector y;
		// tStart and tEnd are still in seconds while window.m_time is now in hours. This works
		// because horizontalLine labels its vector with s, so each series carries its own unit.
		// The values 1 and 2 are also the thresholds of the verdict below and must be changed
		// together with them.
		horizontalLine(tStart, tEnd, 1, "-", x, y);
		chart->addLineData(x, y, tr("Limit yellow"), QColor(Qt::yellow), 4);
		horizontalLine(tStart, tEnd, 2, "-", x, y);
		chart->addLineData(x, y, tr("Limit red"), QColor(Qt::red), 4);
		chart->setTimeAxis(true, true, startYear, 1, 1, 0.0, 0.0, KOR::Unit("d"), QString());
		// The ends 6 and 0 are those of the index scale listed in the explanation text.
		chart->setValueAxis(false, 6, 0, KOR::Unit());
		chart->setChartTitle(tr("VTT mould index in the last year"), &titleFont);

		// The peak of the year decides, not the final value: 0.3, 1.4, 0.8 gives level 1 although
		// the index has dropped again. The limits are inclusive, so exactly 1 is medium and
		// exactly 2 is high. The loop can stop at level 2, as nothing higher exists.
		int level = 0;
		for (double m : index.m_data) {
			if (m >= 2) {
				level = 2;
				break;
			}
			if (m >= 1)
				level = 1;
		}
		QString verdict;
		switch (level) {
			case 0 : verdict = QString("<font color=\"green\">%1</font").arg(tr("No risk for mould growth.")); break;
			// a dark amber: plain yellow is nearly invisible on white and vanishes in a greyscale print
			case 1 : verdict = QString("<font color=\"%1\">%2</font").arg(MEDIUM_RISK_COLOR, tr("Medium risk for mould growth.")); break;
			default : verdict = QString("<font color=\"red\">%1</font").arg(tr("High risk for mould growth.")); break;
		}
		addText(m_vttResultFrame, tr("The VTT mould risk assessment show the following result:<br>") + verdict, true);
	}

	QtVela::ReportFrameBase::update(device, width);
}


// The numbering must follow the line order of HyrMouldIsopleths, since the chart loop passes its
// line index straight in. Up to index 4 the days double with each step, so index 3 stands for 8
// days.
QString HyrReportFrameAssessmentMouldRisk::isoplethName(int index) {
	switch (index) {
		case 0 : return tr("Germination after 1 day");
		case 1 : return tr("Germination after 2 days");
		case 2 : return tr("Germination after 4 days");
		case 3 : return tr("Germination after 8 days");
		case 4 : return tr("Germination after 16 days");
		case 5 : return tr("Limit for germination");
		default : return QString();
	}
}
