/*
 * Collects the state of a simulation run from the project and its output folder. setProject() must
 * come first, since readOutputs() works on the stored project: it locates the folder, compares the
 * time reached with the planned duration, and rebuilds the list of moisture mass series. Each
 * output file goes through readSeries(), which appends at most one series. Only the layer
 * selection is carried over from the previous list.
 */
#include "HyrReportOutputHelper.h"

#include <algorithm>
#include <set>

#include <QMessageBox>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MultiSpline.h>
#include <KOR_StringUtils.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Init.h>
#include <HYGRION_Project.h>

#include <RESFILE_ResFile.h>

#include <STEPRA_SolverControlFramework.h>

#include <QtVela_Assert.h>

#include "HyrProjectHandler.h"

HyrReportOutputHelper::HyrReportOutputHelper() :
	m_project(nullptr),
	m_heatBalance(false),
	m_moistureBalance(false),
	m_resultsAvailable(false),
	m_calculationFinished(false),
	m_moistAccumulationTotal(false),
	m_moistAccumulationLayers(false),
	m_calculatedTime(0),
	m_simulationDuration(0),
	m_showError([](const QString & title, const QString & text) {
		QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
	}),
	m_errorShown(false)
{
}


void HyrReportOutputHelper::setProject(const HYGRION::Project * project) {
	QTVELA_ASSERT(project != nullptr);
	m_project = project;
	const std::string & module = project->m_init.m_balanceEquationModule;
	// This is a substring search, so a module name containing both words sets both flags.
	m_heatBalance = KOR::string_nocase_find(module, "Heat") != std::string::npos;
	m_moistureBalance = KOR::string_nocase_find(module, "Moisture") != std::string::npos;
}


void HyrReportOutputHelper::readOutputs(std::size_t layerCount) {
	QTVELA_ASSERT(m_project != nullptr);
	KOR::Path projectFile(m_project->m_projectFile);
	// A project without a valid file name of its own falls back to the file name known to the
	// project handler.
	if (!projectFile.isValid())
		projectFile = KOR::Path(HyrProjectHandler::instance().projectFile().toStdString());
	m_resultsDir = projectFile;
	if (!projectFile.isValid()) {
		// the preview renders on every refresh: the user is told once
		if (!m_errorShown) {
			m_errorShown = true;
			if (m_showError)
				m_showError(tr("Output report error"), tr("Cannot access output directory"));
		}
		return;
	}

	// the solver's output folder: the project file path without its extension
	const KOR::Path outputDir = projectFile.withoutExtension();
	const KOR::Path restartFile = outputDir / "var" / "restart.bin";
	m_resultsDir = outputDir / "results";
	// Both are needed: a results folder without the restart file does not count as available
	// results.
	m_resultsAvailable = m_resultsDir.isDirectory() && restartFile.isFile();

	m_calculatedTime = STEPRA::SolverControlFramework::lastRestartBlockTime(restartFile);
	m_simulationDuration = m_project->m_init.simulationDuration();
	// The two comparisons together mean that the times differ by at most NEAR_ZERO. With a
	// duration of 7200 s, a run that has reached 3600 s passes the first and fails the second, so
	// it is unfinished.
	m_calculationFinished = m_calculatedTime <= m_simulationDuration + KOR::NEAR_ZERO
							&& m_simulationDuration <= m_calculatedTime + KOR::NEAR_ZERO;

	const std::set<HYGRION::Assessment::AssessmentType> & types = m_project->m_assessment.m_assessmentTypes;
	m_moistAccumulationTotal = types.count(HYGRION::Assessment::MoistureAccumulation) > 0;
	m_moistAccumulationLayers = types.count(HYGRION::Assessment::MoistureAccumulationSingle) > 0;

	// every reading rebuilds the list; the layers the user deselected stay deselected
	std::set<int> deselectedLayers;
	// Has to run before the list is cleared, as the selection is kept nowhere else. If layer 1 of
	// layers 0 to 2 was deselected, the set is {1}, and only layer 1 is read back with m_selected
	// false.
	for (const MoistMassSeries & s : m_moistMassSeries)
		if (s.m_kind == MoistMassSeries::MK_LAYER && !s.m_selected)
			deselectedLayers.insert(s.m_layerIndex);
	m_moistMassSeries.clear();

	if (m_moistAccumulationTotal) {
		// The yearly series goes in ahead of the hourly one, and both ahead of the layers. The
		// totals are selected anew at each reading; -1 marks them as belonging to no layer.
		readSeries("Internal_MoistMassIntegral.h6o", MoistMassSeries::MK_TOTAL, -1, true, true);
		readSeries("Internal_MoistMassIntegral_1h.h6o", MoistMassSeries::MK_TOTAL, -1, false, true);
	}
	if (m_moistAccumulationLayers) {
		// The file number and the layer index are the same n, counted from 0; a count of 0 reads
		// nothing.
		for (std::size_t n = 0; n < layerCount; ++n) {
			const int layer = static_cast<int>(n);
			readSeries(HYGRION::Assessment::LAYER_FILE_PREFIX + std::to_string(n) + ".h6o", MoistMassSeries::MK_LAYER,
					   layer, false, deselectedLayers.count(layer) == 0);
		}
	}
}


// Appends only at the very end, so a file that is rejected or fails leaves no partial series. An
// exception of the reader passes through, and the series appended earlier stay in the list.
void HyrReportOutputHelper::readSeries(const std::string & fileName, int kind, int layerIndex, bool yearly,
									   bool selected)
{
	const char * const FUNC_ID = "[HyrReportOutputHelper::readOutputs]";
	const KOR::Path path = m_resultsDir / fileName;
	if (!path.isFile())
		return;
	RESFILE::ResFile file;
	file.read(path, false, nullptr);
	const std::size_t timePoints = file.m_timepoints.size();
	if (timePoints == 0)
		return;
	// the assessments evaluate one value per time point: a file of several columns would be
	// read past the end of its series
	if (file.m_nValues != 1) {
		// The message gives the total number of values: 3 per time point at 100 time points are
		// reported as 300.
		KOR::KOR_Message(tr("Output file '%1' holds %2 values for %3 time points; file ignored.")
							 .arg(QString::fromStdString(path.str()),
								  QString::number(static_cast<qulonglong>(file.m_nValues) * timePoints),
								  QString::number(static_cast<qulonglong>(timePoints))).toStdString(),
						 KOR::MSG_WARNING, FUNC_ID, -1);
		return;
	}
	const std::vector<double> & values = file.dataVector();

	MoistMassSeries series;
	series.m_kind = kind;
	series.m_filePath = path;
	series.m_time.m_unit = KOR::Unit("s");
	series.m_time.m_data = file.m_timepoints;
	series.m_values.m_unit = KOR::Unit("kg");
	// The smaller of the two counts limits the copy, so it cannot run past the data: 10 values for
	// 8 time points give 8. The values are copied because the file object ends with this method.
	series.m_values.m_data.assign(values.begin(),
								  values.begin() + static_cast<std::ptrdiff_t>(std::min(timePoints, values.size())));
	series.m_layerIndex = layerIndex;
	series.m_yearly = yearly;
	series.m_selected = selected;
	m_moistMassSeries.push_back(series);
}
