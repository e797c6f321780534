/*
 * Judges the moisture accumulation of a two-dimensional construction from the yearly series of the
 * whole construction alone. After the shared head, update() ends in one of three ways: a hint that
 * output is missing or the assessment is not activated, a hint that the yearly series is missing,
 * or the evaluated verdict with its chart. Evaluation, tables and texts of the verdict come from
 * HyrMoistureAccumulationCheck, which the one-dimensional frame uses as well.
 */
#include "HyrReportFrameAssessmentMoistureAccumulation2D.h"

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>

#include "HyrMoistureAccumulationCheck.h"
#include "HyrReportOutput2D.h"
#include "HyrReportSettings.h"

namespace {

const char * const CONTEXT = "HyrReportFrameAssessmentMoistureAccumulation2D";

typedef HyrReportOutputHelper::MoistMassSeries Series;

} // namespace


HyrReportFrameAssessmentMoistureAccumulation2D::HyrReportFrameAssessmentMoistureAccumulation2D(QtVela::Report * report,
																							   QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_captionFrame(document, nullptr),
	m_textFrame(document, nullptr),
	m_resultTable(document, false, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameAssessmentMoistureAccumulation2D::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportOutput2D * report = dynamic_cast<const HyrReportOutput2D *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HyrReportSettings * derivedSettings = dynamic_cast<const HyrReportSettings *>(m_report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	const HYGRION::Project * prj = report->m_project;
	QTVELA_ASSERT(prj != nullptr);

	const HyrReportOutputHelper & outputs = report->m_outputHelper;
	const int s = m_report->textProperties().m_h2Descent;

	// On false no verdict follows; the items added so far are completed by the base class update.
	if (!HyrMoistureAccumulationCheck::addHead(CONTEXT, *this, m_captionFrame, m_textFrame, m_resultTable,
											   *derivedSettings, outputs, device, width, s))
	{
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	const Series * total = nullptr;
	// Stops at the first match; an empty list simply leaves the pointer null.
	for (const Series & series : outputs.m_moistMassSeries) {
		if (series.m_kind == Series::MK_TOTAL && series.m_layerIndex == -1 && series.m_yearly) {
			total = &series;
			break;
		}
	}

	// Tested before the null pointer, because the series can be missing in these cases too, and
	// the user should then be told to activate the assessment, not just to simulate again.
	if (outputs.m_moistMassSeries.empty() || !outputs.m_moistAccumulationTotal) {
		const QString line1 = outputs.m_moistMassSeries.empty() ? tr("No output data available.")
																 : tr("Assessment for moisture accumulation is not activated.");
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, line1,
												 tr("Please activate it (menu: Reports - Assessment settings) and start simulation (again)."),
												 device, width, s);
	}
	else if (total == nullptr) {
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, tr("No data for moisture accumulation check."),
												 tr("Please start simulation (again)."), device, width, s);
	}
	else {
		const HyrMoistureAccumulationCheck::Result result =
			HyrMoistureAccumulationCheck::evaluate(total->m_values.m_data, derivedSettings->m_moistureAccumulationCheckPercentage);
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, steadyStateText(result.m_steadyYear, result.m_drying),
												 riskText(result.m_steadyYear, outputs), device, width, s);
		// The verdict rests on the yearly values, but the chart function gets the whole outputs
		// and not the series found above.
		HyrMoistureAccumulationCheck::addHourlyTotalChart(CONTEXT, *this, outputs,
														  prj->m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value,
														  true, device, width, s);
	}
	// All three branches meet here, after their items have been added.
	QtVela::ReportFrameBase::update(device, width);
}


// A steady year of -1, meaning none, is passed on unchanged.
QString HyrReportFrameAssessmentMoistureAccumulation2D::steadyStateText(int steadyYear, bool drying) const {
	return HyrMoistureAccumulationCheck::steadyStateText(CONTEXT, steadyYear, drying);
}


QString HyrReportFrameAssessmentMoistureAccumulation2D::riskText(int steadyYear,
																 const HyrReportOutputHelper & outputs) const
{
	return HyrMoistureAccumulationCheck::riskText(CONTEXT, steadyYear, outputs);
}
