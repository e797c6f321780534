/*
 * Judges from yearly moisture masses whether a construction settles, and builds the texts, table
 * and charts that report it. Yearly values as yearEndValues() gathers them go into evaluate(),
 * whose result steadyStateText() and riskText() turn into verdict lines. addHead() must come
 * before addVerdict(): it lays out the four-row table whose last two rows addVerdict() fills, and
 * when it returns false no table has been laid out. The class keeps no state; everything arrives
 * as arguments.
 */
#include "HyrMoistureAccumulationCheck.h"

#include <algorithm>
#include <cstdint>

#include <QColor>
#include <QCoreApplication>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <RESFILE_ResFile.h>

#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportOutputHelper.h"
#include "HyrReportSettings.h"

namespace {

QString translated(const char * context, const char * text) {
	return QCoreApplication::translate(context, text);
}

} // namespace


bool HyrMoistureAccumulationCheck::isYearEnd(double seconds) {
	// the conversion of a number outside the 32-bit range is undefined: such times (and NaN)
	// are no year ends
	if (!(seconds >= -2147483648.0 && seconds < 2147483648.0))
		return false;
	// The fraction is cut off, so 31536000.9 s still counts as the end of year 1, while 31535999.9
	// s does not.
	return static_cast<std::int32_t>(seconds) % SECONDS_PER_YEAR == 0;
}


std::vector<double> HyrMoistureAccumulationCheck::yearEndValues(const KOR::UnitVector & time,
																 const KOR::UnitVector & values)
{
	std::vector<double> yearly;
	// Series of different length are read up to the end of the shorter one. No unit is converted,
	// so the times must already be in seconds.
	const std::size_t n = std::min(time.m_data.size(), values.m_data.size());
	for (std::size_t k = 0; k < n; ++k)
		if (isYearEnd(time.m_data[k]))
			yearly.push_back(values.m_data[k]);
	return yearly;
}


// A negative result means drying. From 20 to 21 the rate is 0.05, that is 5 %; from 0 to 2 the
// division yields infinity, which evaluate() takes as neither drying nor steady.
double HyrMoistureAccumulationCheck::changeRate(double previous, double current) {
	if (previous == 0 && current == 0)
		return 0;
	// a gain from nothing is an infinite rate
	return (current - previous) / previous;
}


HyrMoistureAccumulationCheck::Result HyrMoistureAccumulationCheck::evaluate(const std::vector<double> & yearlyValues,
																			 double percentage)
{
	Result result;
	const double limit = percentage / 100;
	// The index is the year number only if entry 0 is the value at time 0. With fewer than two
	// values the defaults of Result remain.
	for (std::size_t i = 1; i < yearlyValues.size(); ++i) {
		const double rate = changeRate(yearlyValues[i - 1], yearlyValues[i]);
		// negative or undefined rates keep the construction drying
		if (rate >= 0)
			result.m_drying = false;
		// A rate equal to the limit is not steady yet. NaN fails both comparisons, so an undefined
		// rate neither ends the search nor clears m_drying.
		if (rate < limit) {
			result.m_steadyYear = static_cast<int>(i);
			break;
		}
	}
	return result;
}


QString HyrMoistureAccumulationCheck::availableTimeText(const char * context, double seconds) {
	// The negated test also catches NaN, which must not reach the integer casts below.
	if (!(seconds > 0))
		return translated(context, "No output data");
	const double hours = seconds / 3600;
	const double days = hours / 24;
	// For 40000000 s, 462.96 days give 1 year, the remaining 97.96 days give 97, and 11111.1 -
	// 8760 - 2328 hours give 23: "1 a 97 d 23 h".
	const int years = static_cast<int>(days / 365);
	const int restDays = static_cast<int>(days - 365.0 * years);
	const int restHours = static_cast<int>(hours - 8760.0 * years - 24.0 * restDays);
	return translated(context, "%1 a %2 d %3 h").arg(years).arg(restDays).arg(restHours);
}


QString HyrMoistureAccumulationCheck::steadyStateText(const char * context, int steadyYear, bool drying) {
	// Tested first because evaluate() leaves m_drying true when there is no rate at all; that must
	// not be reported as drying.
	if (steadyYear == -1)
		return translated(context, "Steady state not reached.");
	if (drying)
		return translated(context, "The construction is constantly drying");
	return translated(context, "Steady state reached after %1 %2.")
		.arg(steadyYear)
		.arg(steadyYear == 1 ? translated(context, "year") : translated(context, "years"));
}


QString HyrMoistureAccumulationCheck::riskText(const char * context, int steadyYear,
											   const HyrReportOutputHelper & outputs)
{
	// A steady year settles the matter even while the run is unfinished. The order of the tests
	// below means that the risk is stated only for a finished run of at least 10 years.
	if (steadyYear != -1)
		return translated(context, "No risk for moisture accumulation.");
	if (!outputs.m_calculationFinished)
		return translated(context, "Please finish calculation.");
	if (outputs.m_simulationDuration / 3600 / 24 / 365 < 10)
		return translated(context, "Extend simulation time up to 10 years.");
	return translated(context, "Moisture increase over 10 years. There is a risk of moisture accumulation.");
}


bool HyrMoistureAccumulationCheck::addHead(const char * context, QtVela::ReportFrameBase & frame,
										   QtVela::TextFrame & caption, QtVela::TextFrame & text,
										   QtVela::Table & table, const HyrReportSettings & settings,
										   const HyrReportOutputHelper & outputs, QPaintDevice * device, double width,
										   int s)
{
	if (outputs.m_heatBalance && !outputs.m_moistureBalance) {
		text.setText(translated(context, "This is a pure thermal simulation. No moisture related assessments are possible."));
		frame.addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, 2.0 * s, 3.0 * s, false));
		return false;
	}

	caption.setText(QString("<h2>%1</h2>").arg(translated(context, "Moisture accumulation check")));
	frame.addItem(new QtVela::ReportFrameItemTextFrame(&caption, device, width, s, 3.0 * s, false));

	const double percentage = settings.m_moistureAccumulationCheckPercentage;
	QString criterion = translated(context, "According to DIN 4108-3 D, a construction is not at risk of further "
									 "moistening if the moisture content of the whole construction becomes stable "
									 "over time within 10 years. ")
						+ translated(context, "Stable means that the moisture accumulated from one year to the next is "
											  "less than 1%.");
	// The criterion above names 1 % as fixed text, so another limit needs this extra sentence.
	if (percentage != 1.0)
		criterion += translated(context, "<br>In this case a different criterion is used: the accumulation check uses a "
										 "maximum change rate of %1 %").arg(reportNumber(percentage, 'f', 1));
	text.setText(criterion);
	frame.addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, 2.0 * s, 3.0 * s, false));

	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = 2;
	layout.rows = 4;
	layout.width = width;
	layout.headerRows = 0;
	table.set(layout);
	table.setFixedColumnSizes({ 25, 75 });
	table.setOuterFrameWidth(0);
	table.setInnerFrameWidth(0);
	// Cells are addressed by column, then row. Rows 2 and 3 are left for addVerdict().
	table.setCellText(0, 0, translated(context, "Available time"), Qt::AlignLeft);
	table.setCellText(1, 0, availableTimeText(context, outputs.m_calculatedTime), Qt::AlignLeft);
	table.setCellText(0, 1, translated(context, "Calculation time"), Qt::AlignLeft);
	table.setCellText(1, 1, outputs.m_calculationFinished ? translated(context, "Calculation finished")
														  : translated(context, "Calculation not finished"),
					  Qt::AlignLeft);
	return true;
}


void HyrMoistureAccumulationCheck::addVerdict(QtVela::ReportFrameBase & frame, QtVela::Table & table,
											  const QString & line1, const QString & line2, QPaintDevice * device,
											  double width, int s)
{
	table.mergeCells(0, 2, 2, 1);
	table.setCellText(0, 2, line1, Qt::AlignLeft);
	table.mergeCells(0, 3, 2, 1);
	table.setCellText(0, 3, line2, Qt::AlignLeft);
	frame.addItem(new QtVela::ReportFrameItemTable(&table, device, width, 3.0 * s, 3.0 * s, false));
}


QString HyrMoistureAccumulationCheck::massAxisTitle(const char * context, bool twoDimensional) {
	// Only the label depends on the dimension; addChart() passes the mass values on unscaled.
	return twoDimensional ? translated(context, "Moisture mass in kg/m") : translated(context, "Moisture mass in kg/m\u00b2");
}


void HyrMoistureAccumulationCheck::addChart(const char * context, QtVela::ReportFrameBase & frame,
											const KOR::UnitVector & time, const KOR::UnitVector & mass, int startYear,
											const QString & title, const QFont * titleFont, bool twoDimensional,
											QPaintDevice * device, double width, int s)
{
	const unsigned int space = static_cast<unsigned int>(3 * s);
	CHL::ReportFrameItemTimeLineDataChart * chart = new CHL::ReportFrameItemTimeLineDataChart(
		device, width, false, space, space, QString(), massAxisTitle(context, twoDimensional), true, 10, 0);
	// the frame owns the chart from here, also when a series is refused
	frame.addItem(chart);
	chart->addLineData(time, mass, translated(context, "Moisture content"), QColor(Qt::blue), 2);
	chart->setTimeAxis(true, true, startYear, 1, 1, 0, 0, KOR::Unit("d"), QString());
	if (!title.isEmpty())
		chart->setChartTitle(title, titleFont);
}


void HyrMoistureAccumulationCheck::addHourlyTotalChart(const char * context, QtVela::ReportFrameBase & frame,
													   const HyrReportOutputHelper & outputs, int startYear,
													   bool twoDimensional, QPaintDevice * device, double width, int s)
{
	const KOR::Path path = outputs.m_resultsDir / "Internal_MoistMassIntegral_1h.h6o";
	if (!path.isFile())
		return;
	RESFILE::ResFile file;
	file.read(path, false, nullptr);
	// A curve needs two points; like a missing file, a shorter series leaves the frame without
	// this chart and without a message.
	if (file.m_timepoints.size() < 2)
		return;
	KOR::UnitVector time;
	time.m_unit = KOR::Unit("s");
	time.m_data = file.m_timepoints;
	KOR::UnitVector mass;
	mass.m_unit = KOR::Unit("kg");
	mass.m_data = file.dataVector();
	addChart(context, frame, time, mass, startYear, QString(), nullptr, twoDimensional, device, width, s);
}
