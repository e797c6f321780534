/*
 * Chooses which moisture series are judged, prepares their yearly values and shows verdict and
 * charts. update() first derives a mode from the report settings and the flags of the outputs; a
 * case without usable source ends early with two message lines. In total mode the yearly values
 * are taken as stored, while in layer mode they are derived from each selected layer and added up.
 * Both ways lead to the same evaluation, whose result gives the two verdict lines. The optional
 * charts per layer follow last and do not depend on the verdict.
 */
#include "HyrReportFrameAssessmentMoistureAccumulation.h"

#include <algorithm>
#include <vector>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrMaterialNames.h"
#include "HyrMoistureAccumulationCheck.h"
#include "HyrReportOutput1D.h"
#include "HyrReportSettings.h"

namespace {

const char * const CONTEXT = "HyrReportFrameAssessmentMoistureAccumulation";

typedef HyrReportOutputHelper::MoistMassSeries Series;

} // namespace


HyrReportFrameAssessmentMoistureAccumulation::HyrReportFrameAssessmentMoistureAccumulation(QtVela::Report * report,
																						   QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_captionFrame(document, nullptr),
	m_textFrame(document, nullptr),
	m_resultTable(document, false, QSize(-1, -1), nullptr),
	m_layerCaptionFrame(document, nullptr)
{
}


void HyrReportFrameAssessmentMoistureAccumulation::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportOutput1D * report = dynamic_cast<const HyrReportOutput1D *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HyrReportSettings * derivedSettings = dynamic_cast<const HyrReportSettings *>(m_report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	const HYGRION::Project * prj = report->m_project;
	QTVELA_ASSERT(prj != nullptr);

	const HyrReportOutputHelper & outputs = report->m_outputHelper;
	const HyrReportSettings & settings = *derivedSettings;
	const int s = m_report->textProperties().m_h2Descent;

	// On false the head already says all there is to say; the base class update still has to run
	// before leaving.
	if (!HyrMoistureAccumulationCheck::addHead(CONTEXT, *this, m_captionFrame, m_textFrame, m_resultTable, settings,
											   outputs, device, width, s))
	{
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	const QString pleaseActivate = tr("Please activate it (menu: Reports - Assessment settings) and start simulation (again).");
	const QString pleaseCheck = tr("Please check assessment and solver settings and run simulation again.");
	QString line1;
	QString line2;
	// MESSAGE is the starting value, so a branch that only sets the two lines leads to the message
	// table.
	enum { TOTAL_MODE, LAYER_MODE, MESSAGE } mode = MESSAGE;
	if (outputs.m_moistMassSeries.empty()) {
		line1 = tr("No output data available.");
		line2 = pleaseActivate;
	}
	else if (outputs.m_moistAccumulationTotal) {
		// The setting names the wanted source and the flags tell which ones exist. One source
		// never replaces the other: if the total is wanted and only layers are there, a message
		// appears instead of LAYER_MODE.
		if (settings.m_moistAccumulationFromTotal)
			mode = TOTAL_MODE;
		else if (outputs.m_moistAccumulationLayers)
			mode = LAYER_MODE;
		else {
			line1 = tr("Moisture accumulation check from single layers activated but no data available.");
			line2 = pleaseCheck;
		}
	}
	else if (outputs.m_moistAccumulationLayers) {
		if (settings.m_moistAccumulationFromTotal) {
			line1 = tr("Moisture accumulation check from total construction activated but no data available.");
			line2 = pleaseCheck;
		}
		else
			mode = LAYER_MODE;
	}
	else {
		line1 = tr("Assessment for moisture accumulation is not activated.");
		line2 = pleaseActivate;
	}

	// Returning here also leaves out the charts per layer, even if the settings ask for them.
	if (mode == MESSAGE) {
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, line1, line2, device, width, s);
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	// the selected layer series with their time points in s
	std::vector<Series> layers;
	// Collected in both modes, because the charts per layer at the end need the series in total
	// mode too. The entries are copies, since the time unit is changed and the outputs are const
	// here.
	for (const Series & series : outputs.m_moistMassSeries) {
		if (series.m_kind == Series::MK_LAYER && series.m_layerIndex >= 0 && series.m_selected) {
			layers.push_back(series);
			layers.back().m_time.convert(KOR::Unit("s"));
		}
	}

	bool dataValid = true;
	std::vector<double> yearly;
	KOR::UnitVector sumTime;
	KOR::UnitVector sum;
	if (mode == TOTAL_MODE) {
		const Series * total = nullptr;
		// The first yearly series of the whole construction is taken; if there is none, the
		// pointer stays null and the data count as invalid.
		for (const Series & series : outputs.m_moistMassSeries) {
			if (series.m_kind == Series::MK_TOTAL && series.m_layerIndex == -1 && series.m_yearly) {
				total = &series;
				break;
			}
		}
		if (total == nullptr)
			dataValid = false;
		else
			yearly = total->m_values.m_data;
	}
	else if (layers.empty())
		dataValid = false;
	else {
		// The series are added by position, entry k to entry k, on the time points of the first
		// layer. A layer with another number of time points therefore makes the data invalid.
		sumTime = layers.front().m_time;
		sum.m_unit = outputs.m_moistMassSeries.front().m_values.m_unit;
		sum.m_data.assign(sumTime.m_data.size(), 0);
		std::vector<std::vector<double>> layerYearly;
		for (const Series & layer : layers) {
			if (layer.m_time.m_data.size() != sumTime.m_data.size()) {
				dataValid = false;
				break;
			}
			layerYearly.push_back(HyrMoistureAccumulationCheck::yearEndValues(layer.m_time, layer.m_values));
			// The second limit covers a layer with fewer values than time points: it adds nothing
			// to the remaining entries.
			for (std::size_t k = 0; k < sum.m_data.size() && k < layer.m_values.m_data.size(); ++k)
				sum.m_data[k] += layer.m_values.m_data[k];
		}
		// The first layer always matches its own number of time points, so there is at least one
		// entry and front() is valid here and below. Unequal numbers of years cannot be added and
		// make the data invalid.
		for (const std::vector<double> & values : layerYearly)
			if (values.size() != layerYearly.front().size())
				dataValid = false;
		if (dataValid) {
			// Example: two layers with the yearly values 1.0, 1.5 and 2.0, 2.5 give 3.0, 4.0.
			yearly.assign(layerYearly.front().size(), 0);
			for (const std::vector<double> & values : layerYearly)
				for (std::size_t j = 0; j < values.size(); ++j)
					yearly[j] += values[j];
		}
	}

	const int startYear = prj->m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
	if (!dataValid) {
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, tr("No data for moisture accumulation check."),
												 tr("Please start simulation (again)."), device, width, s);
	}
	else {
		const HyrMoistureAccumulationCheck::Result result =
			HyrMoistureAccumulationCheck::evaluate(yearly, settings.m_moistureAccumulationCheckPercentage);
		HyrMoistureAccumulationCheck::addVerdict(*this, m_resultTable, steadyStateText(result.m_steadyYear, result.m_drying),
												 riskText(result.m_steadyYear, outputs), device, width, s);
		// sumTime and sum are filled in layer mode only, so the total chart is given the outputs
		// instead.
		if (mode == TOTAL_MODE)
			HyrMoistureAccumulationCheck::addHourlyTotalChart(CONTEXT, *this, outputs, startYear, false, device, width,
															  s);
		else
			HyrMoistureAccumulationCheck::addChart(CONTEXT, *this, sumTime, sum, startYear, QString(), nullptr, false,
												   device, width, s);
	}

	// Reached with invalid data too; if no layer was selected, the heading stands without charts.
	if (settings.m_singleMoistAccumulationOutput) {
		m_layerCaptionFrame.setText(QString("<h3>%1</h3>").arg(tr("Moisture content over time for all layers.")));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_layerCaptionFrame, device, width, 2.0 * s, 3.0 * s, false));
		// the document shared by all frames holds the heading while it is measured
		m_layerCaptionFrame.frameRect(device, width);
		const QFont titleFont = m_layerCaptionFrame.fontOfCurrentBlock();
		// the solver numbers the layers from the first surface on; the material ranges of the
		// analysis are grouped by material name
		std::vector<HyrReportProjectHelper::ElementRange> ranges = report->m_projectHelper.m_materialRanges1D;
		// After sorting, the position of a range is its layer number: ranges starting at 5, 0 and
		// 3 become 0, 3 and 5, so layer 1 gets the name of the range starting at 3.
		std::stable_sort(ranges.begin(), ranges.end(),
						 [](const HyrReportProjectHelper::ElementRange & a, const HyrReportProjectHelper::ElementRange & b) {
							 return a.m_from < b.m_from;
						 });
		// the names in the program's language, as the input report shows them
		HyrMaterialNames names;
		for (const Series & layer : layers) {
			// Negative indices were left out when the layers were collected, so the cast cannot
			// wrap. An index past the ranges gives an empty name, and layer 4 is then titled with
			// its number and the dash alone.
			const std::size_t index = static_cast<std::size_t>(layer.m_layerIndex);
			const QString name = index < ranges.size() && prj != nullptr
								 ? names.shownName(ranges[index].m_name, prj->m_materials.m_materialReferences)
								 : QString();
			HyrMoistureAccumulationCheck::addChart(CONTEXT, *this, layer.m_time, layer.m_values, startYear,
												   QString("%1 - %2").arg(layer.m_layerIndex).arg(name), &titleFont,
												   false, device, width, s);
		}
	}

	QtVela::ReportFrameBase::update(device, width);
}


// Adds only this frame's context; the wording comes from the check shared with the two-dimensional
// frame.
QString HyrReportFrameAssessmentMoistureAccumulation::steadyStateText(int steadyYear, bool drying) const {
	return HyrMoistureAccumulationCheck::steadyStateText(CONTEXT, steadyYear, drying);
}


QString HyrReportFrameAssessmentMoistureAccumulation::riskText(int steadyYear,
															   const HyrReportOutputHelper & outputs) const
{
	return HyrMoistureAccumulationCheck::riskText(CONTEXT, steadyYear, outputs);
}
