// Step completion and run statistics: the post-step work of the modules, the time aggregation of
// the outputs after every completed step, and the progress table of the run. The aggregation runs
// after every step of a years-long run: it works in place on vectors sized at set-up.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>

#include <omp.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Time.h>

namespace HYGRION_MODEL {

void ModelImpl::setupStatistics(bool /*restart*/) {
	const char * const FUNC_ID = "[ModelImpl::setupStatistics]";

	// emptied also when a run continues: the table starts again with the continued run
	const KOR::Path path = m_dirs.m_logDir / "progress.tsv";
	m_feedbackSetUp = false;
	m_progressFileStream.reset(KOR::create_ofstream(path, std::ios_base::out | std::ios_base::trunc));
	if (!m_progressFileStream->good())
		throw KOR::Exception(KOR::FormatString("Cannot create progress file '%1'.").arg(path), FUNC_ID);
	m_feedback.setup(m_progressFileStream.get(), t0(), tEnd(), m_projectFileName, t0(), 0, this);
	m_feedbackSetUp = true;
}


void ModelImpl::stepCompleted(double t, const double * y) {
	const char * const FUNC_ID = "[ModelImpl::stepCompleted]]";

	// every module is asked
	bool need = m_moduleBE->needStepCompleted(t);
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
		need = m->needStepCompleted(t) || need;
	for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
		need = m->needStepCompleted(t) || need;
	if (!need && !(m_lastStepTime != -1 && m_computeIntegralOutputs))
		return;

	if (omp_get_thread_num() == 0) {
		const KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
		if (handler != nullptr && handler->consoleVerbosityLevel() > 3)
			KOR::KOR_Message(KOR::FormatString("Post-Step Algorithm (output integration/air flow update) evaluated at "
											   "t=%1 [%2]\n").arg(t)
							 .arg(KOR::Time(2000, t).toTOYFormat(KOR::Time::TOY_DAYS_LONG)),
							 KOR::MSG_PROGRESS, FUNC_ID, 4);
	}

	// the model at the accepted state
	setTime(t);
	setY(y);
	ydot(nullptr);

	updateModuleOutputQuantities();

	if (need) {
		m_moduleBE->stepCompleted(t);
		for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules)
			m->stepCompleted(t);
		for (const std::unique_ptr<AbstractModuleSource> & m : m_sourceModules)
			m->stepCompleted(t);
	}

	// time aggregation: rectangle rule with the values at the end of the step
	const double dt = t - m_lastStepTime;
	for (std::size_t i = 0; i < m_outputFileData.size(); ++i) {
		OutputFileData & d = m_outputFileData[i];
		if (d.m_resFile == nullptr || d.m_timeType == HYGRION::OutputFile::TIME_NONE)
			continue;
		const unsigned int index = static_cast<unsigned int>(i);
		switch (d.m_quantityType) {
			case KOR::Quantity::STATE :
				copyFieldOutputQuantities(index, m_elementStateQuantities);
				break;
			case KOR::Quantity::SOURCE :
				copyFieldOutputQuantities(index, m_elementSourceQuantities);
				break;
			case KOR::Quantity::FLUX :
			case KOR::Quantity::BCFLUX :
				copyFluxOutputQuantities(index);
				break;
			default :
				continue;
		}
		const std::vector<double> & current = m_currentOutputValues.m_data;
		const std::size_t columns = std::min(current.size(), d.m_lastValues.size());
		switch (d.m_timeType) {
			case HYGRION::OutputFile::TIME_MEAN :
			case HYGRION::OutputFile::TIME_INTEGRAL :
				for (std::size_t j = 0; j < columns; ++j) {
					d.m_integral[j] += current[j] * dt;
					d.m_lastValues[j] = current[j];
				}
				break;
			case HYGRION::OutputFile::TIME_MIN :
				// a NaN compares false and leaves the extreme as it is
				for (std::size_t j = 0; j < columns; ++j)
					if (current[j] < d.m_lastValues[j])
						d.m_lastValues[j] = current[j];
				d.m_extremeUpdated = true;
				break;
			case HYGRION::OutputFile::TIME_MAX :
				for (std::size_t j = 0; j < columns; ++j)
					if (current[j] > d.m_lastValues[j])
						d.m_lastValues[j] = current[j];
				d.m_extremeUpdated = true;
				break;
			default :
				break;
		}
	}
	m_lastStepTime = t;
}


bool ModelImpl::autoIntegratorReinitHeuristicEnabled() const {
	return m_project.m_init.m_solverSettings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC]
		.isEnabled();
}

} // namespace HYGRION_MODEL
