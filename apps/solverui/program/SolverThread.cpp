#include "SolverThread.h"

#include <exception>
#include <limits>

#include <omp.h>

#include <cvode/cvode.h>

#include <QMutexLocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_VectorState.h>

#include <STEPRA_IntegratorInterface.h>
#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_ModelInterface.h>

#include <HS_Banner.h>

namespace {

const char * const ABORT_MESSAGE = "Simulation aborted on user request.";

/*! Writes a progress message of the worker thread. */
void threadMessage(const std::string & text, int level, KOR::msg_type_t type = KOR::MSG_PROGRESS) {
	KOR::KOR_Message(text, type, "[SolverThread::run]", level);
}

/*! The empty information of a framework that has neither thread nor information of its own. */
const HYGRION_MODEL::VisualizationInformation & emptyInformation() {
	static const HYGRION_MODEL::VisualizationInformation info;
	return info;
}

} // namespace


// *** ConsoleMessageHandler ***

void ConsoleMessageHandler::msg(const std::string & text, KOR::msg_type_t /*type*/, const char * /*functionId*/,
								int /*verbosityLevel*/)
{
	if (text.empty())
		return;
	std::string line;
	const int indentation = m_indentationLevel;
	if (indentation > 0)
		line.assign(2 * static_cast<std::size_t>(indentation), ' ');
	if (text.back() == '\n')
		line.append(text, 0, text.size() - 1);
	else
		line += text;
	m_lines.push_back(line);
}


// *** GUIMessageHandler ***

GUIMessageHandler::GUIMessageHandler(QObject * parent) :
	QObject(parent)
{
}


void GUIMessageHandler::msg(const std::string & text, KOR::msg_type_t type, const char * functionId,
							int verbosityLevel)
{
	std::lock_guard<std::recursive_mutex> lock(m_emitMutex);
	KOR::MessageHandler::msg(text, type, functionId, verbosityLevel);
	const bool alwaysShown = (type == KOR::MSG_ERROR || type == KOR::MSG_DEBUG);
	if (!alwaysShown && verbosityLevel > consoleVerbosityLevel())
		return;
	QString lastLine;
	const QString html = htmlFragment(text, type, m_indentationLevel, lastLine);
	emit newMessage(html);
	emit lastLineOfMessage(lastLine);
}


QString GUIMessageHandler::htmlFragment(const std::string & text, KOR::msg_type_t type, int indentationLevel,
										QString & lastLine)
{
	QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
	if (s.endsWith(QLatin1Char('\n')))
		s.chop(1);
	if (s.endsWith(QLatin1String("\r\n")))
		s.chop(2);
	if (indentationLevel > 0)
		s.prepend(QString(2 * indentationLevel, QLatin1Char(' ')));

	const qsizetype lastBreak = s.lastIndexOf(QLatin1Char('\n'));
	lastLine = lastBreak < 0 ? s : s.mid(lastBreak + 1);

	s.replace(QLatin1Char(' '), QLatin1String("&nbsp;"));
	s.replace(QLatin1Char('<'), QLatin1String("&lt;"));
	s.replace(QLatin1Char('>'), QLatin1String("&gt;"));
	s.replace(QLatin1Char('\n'), QLatin1String("<br>"));

	const char * colour = "#000000";
	switch (type) {
		case KOR::MSG_WARNING :	colour = "#aa8800"; break;
		case KOR::MSG_ERROR :	colour = "#bb0000"; break;
		case KOR::MSG_DEBUG :	colour = "#808000"; break;
		default :				break;
	}
	return QString::fromLatin1("<span style=\"white-space:pre; color:%2\">%1</span>").arg(s, QLatin1String(colour));
}


// *** MonitoringSolverFramework ***

MonitoringSolverFramework::MonitoringSolverFramework(SolverThread * solverThread) :
	STEPRA::SolverControlFramework(nullptr),
	m_solverThread(solverThread)
{
	if (solverThread != nullptr)
		m_visualizationInformation = &solverThread->m_model.visualizationInformation();
	m_refreshStopWatch.start();
}


MonitoringSolverFramework::~MonitoringSolverFramework() {
}


void MonitoringSolverFramework::setAbortSimulation(bool abort) {
	QMutexLocker locker(&m_abortMutex);
	m_abortSimulation = abort;
}


bool MonitoringSolverFramework::abortSimulation() const {
	QMutexLocker locker(&m_abortMutex);
	return m_abortSimulation;
}


const HYGRION_MODEL::VisualizationInformation & MonitoringSolverFramework::visualizationInformation() const {
	return m_visualizationInformation != nullptr ? *m_visualizationInformation : emptyInformation();
}


void MonitoringSolverFramework::writeProgress(double t, bool afterOutput) {
	const char * const FUNC_ID = "[MonitoringSolverFramework::writeProgress]";
	// An abort requested at an output time waits for the end of that step, where the hook is
	// called once more: only there are all of the step's outputs handed to the model, so that
	// the outputs can be flushed and the restart block written for the step's time, never ahead
	// of them.
	if (afterOutput)
		return;
	if (abortSimulation()) {
		if (m_model != nullptr)
			m_model->flushOutputs();
		if (m_model != nullptr && m_integrator != nullptr)
			appendRestartInfo(t, m_integrator->yOut(t));
		throw KOR::Exception(ABORT_MESSAGE, FUNC_ID);
	}

	const bool forced = (m_lastRefreshTime == FORCED_REFRESH);
	if (!forced && m_lastRefreshTime + 300 > m_refreshStopWatch.difference())
		return;
	if (forced)
		m_cacheMutex.lock();
	else if (!m_cacheMutex.tryLock())
		return; // the window reads the cache: a later step tries again

	refreshCache(t);

	m_cacheMutex.unlock();
	if (m_solverThread != nullptr)
		m_solverThread->signalUpdate();
	// the refresh ran library code (Qt's signal delivery among it); the integration goes on in SSE
	// code, which must not find the upper vector halves in use
	KOR::clearUpperVectorState();
	m_lastRefreshTime = m_refreshStopWatch.difference();
}


void MonitoringSolverFramework::refreshCache(double t) {
	m_cacheTime = t;

	STEPRA::IntegratorSundialsCVODE * cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(m_integrator);
	if (cvode != nullptr && cvode->cvodeMem() != nullptr) {
		realtype lastStep = 0;
		if (CVodeGetLastStep(cvode->cvodeMem(), &lastStep) == CV_SUCCESS)
			m_cacheStepSize = lastStep;
		m_cacheSteps = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumSteps);
		m_cacheConvFails = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumNonlinConvFails);
		m_cacheErrTestFails = cvode->stats(STEPRA::IntegratorSundialsCVODE::NumErrTestFails);
	}

	captureStatistics();

	const HYGRION_MODEL::VisualizationInformation & info = visualizationInformation();
	typedef HYGRION_MODEL::VisualizationInformation VI;
	if (m_seriesLists.empty()) {
		m_seriesLists.resize(info.m_constructions.size());
		for (std::size_t k = 0; k < info.m_constructions.size(); ++k) {
			const std::size_t n = info.m_constructions[k].m_positions.size();
			SeriesList & s = m_seriesLists[k];
			s.m_x = info.m_constructions[k].m_positions;
			s.m_T.assign(n, 0);
			s.m_RH.assign(n, 0);
			s.m_w.assign(n, 0);
			s.m_TMin.assign(n, std::numeric_limits<double>::max());
			s.m_RHMin.assign(n, std::numeric_limits<double>::max());
			s.m_wMin.assign(n, std::numeric_limits<double>::max());
			s.m_TMax.assign(n, std::numeric_limits<double>::lowest());
			s.m_RHMax.assign(n, std::numeric_limits<double>::lowest());
			s.m_wMax.assign(n, std::numeric_limits<double>::lowest());
		}
	}

	if (info.m_elementValues != nullptr) {
		const std::vector<std::vector<double> > & values = *info.m_elementValues;
		const bool hasT = info.m_idxTemperature != VI::InvalidIndex;
		const bool hasRH = info.m_idxRelativeHumidity != VI::InvalidIndex;
		const bool hasW = info.m_idxMoistureMassDensity != VI::InvalidIndex;
		auto store = [](std::vector<double> & current, std::vector<double> & minima, std::vector<double> & maxima,
						std::size_t j, double x) {
			current[j] = x;
			if (x < minima[j])
				minima[j] = x;
			if (x > maxima[j])
				maxima[j] = x;
		};
		for (std::size_t k = 0; k < info.m_constructions.size() && k < m_seriesLists.size(); ++k) {
			const VI::Construction & c = info.m_constructions[k];
			SeriesList & s = m_seriesLists[k];
			double integral = 0;
			for (std::size_t j = 0; j < c.m_elementNumbers.size() && j < s.m_x.size(); ++j) {
				const std::vector<double> & v = values[c.m_elementNumbers[j]];
				if (hasT)
					store(s.m_T, s.m_TMin, s.m_TMax, j, v[info.m_idxTemperature] - 273.15);
				if (hasRH)
					store(s.m_RH, s.m_RHMin, s.m_RHMax, j, 100 * v[info.m_idxRelativeHumidity]);
				if (hasW) {
					const double w = v[info.m_idxMoistureMassDensity];
					store(s.m_w, s.m_wMin, s.m_wMax, j, w);
					integral += w * c.m_volumes[j];
				}
			}
			if (hasW)
				s.m_wIntegral.push_back(integral);
		}
	}

	m_cacheTimePoints.push_back(t);
}


void MonitoringSolverFramework::captureStatistics() {
	KOR::MessageHandlerRegistry & registry = KOR::MessageHandlerRegistry::instance();
	{
		std::lock_guard<std::mutex> lock(m_captureMutex);
		m_forwardHandler = registry.activeHandler();
		m_captureThread = std::this_thread::get_id();
	}
	m_statisticsText.clear();
	registry.setMessageHandler(this);
	try {
		writeMetrics();
	}
	catch (...) {
		registry.setMessageHandler(m_forwardHandler);
		std::lock_guard<std::mutex> lock(m_captureMutex);
		m_captureThread = std::thread::id();
		throw;
	}
	registry.setMessageHandler(m_forwardHandler);
	// messages of other threads that found this handler still active go on to the old one
	std::lock_guard<std::mutex> lock(m_captureMutex);
	m_captureThread = std::thread::id();
}


void MonitoringSolverFramework::msg(const std::string & text, KOR::msg_type_t type, const char * functionId,
									int verbosityLevel)
{
	KOR::MessageHandler * target = nullptr;
	{
		std::lock_guard<std::mutex> lock(m_captureMutex);
		if (m_captureThread != std::thread::id() && m_captureThread == std::this_thread::get_id()) {
			m_statisticsText += text;
			return;
		}
		target = m_forwardHandler;
	}
	if (target != nullptr && target != this)
		target->msg(text, type, functionId, verbosityLevel);
	else
		KOR::MessageHandler::msg(text, type, functionId, verbosityLevel);
}


// *** SolverThread ***

SolverThread::SolverThread(QObject * parent) :
	QThread(parent),
	m_framework(this)
{
}


SolverThread::~SolverThread() {
}


void SolverThread::setupDirectories(const HYGRION::ArgParser & args) {
	m_args = &args;
	m_model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
}


std::string SolverThread::logDir() const {
	return m_model.dirs().m_logDir.str();
}


std::string SolverThread::varDir() const {
	return m_model.dirs().m_varDir.str();
}


void SolverThread::signalUpdate() {
	emit cacheUpdated();
}


void SolverThread::run() {
	// This thread was started by the GUI thread and began with its register state. Qt's AVX2
	// pixel fills leave the upper halves of the vector registers in use, and in that state the
	// model's SSE code and every call of exp or fma run several times slower on processors that
	// penalise it, for the whole run. Cleared before the first parallel region, so that the
	// OpenMP threads that this thread starts begin clean as well.
	KOR::clearUpperVectorState();
	try {
		const HYGRION::ArgParser & args = *m_args;
		threadMessage(HS::BANNER, 1);
		HYGRION_MODEL::Model::printVersionStrings();
		STEPRA::SolverControlFramework::printVersionInfo();
		threadMessage("\n", 1);

		threadMessage(KOR::FormatString("OpenMP parallelization enabled: using %1 thread(s)\n\n")
					  .arg(args.m_numParallelThreads).str(), 1);
		if (!args.hasOption(KOR::SolverArgsParser::OPT_NUM_THREADS))
			threadMessage(KOR::FormatString("Number of threads selected from variable OMP_NUM_THREADS = %1\n\n")
						  .arg(args.m_numParallelThreads).str(), 1);
		// the thread count of the parser was applied to the GUI thread only
		if (args.m_numParallelThreads > 0)
			omp_set_num_threads(args.m_numParallelThreads);
		int teamSize = 0;
#pragma omp parallel
		{
#pragma omp single
			teamSize = omp_get_num_threads();
		}
		m_teamSize = teamSize;

		m_model.init(args);
		threadMessage("Model initialization complete.\n\n", -1);
		threadMessage("Creating solver framework\n", -1);

		m_framework.setModel(m_model.modelInterface());
		m_framework.m_useStepStatistics = args.flagEnabled(KOR::SolverArgsParser::OPT_STEP_STATS);
		m_framework.m_logDirPath = m_model.dirs().m_logDir;
		m_framework.m_stopAfterSolverInit = args.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT);
		m_framework.m_restartFilePath = m_model.dirs().m_varDir / "restart.bin";
		// as the command-line solver, so that both write the same restart data
		if (args.flagEnabled(KOR::SolverArgsParser::OPT_DISABLE_PERIODIC_RESTART_FILE_WRITING))
			m_framework.m_restartFileMode = STEPRA::SolverControlFramework::RFM_FinalOnly;
		m_framework.m_restartRealTimeInterval = args.m_restartRealTimeInterval;

		if (args.m_restart) {
			threadMessage("Continuing computation from last recorded check point\n\n", -1);
			m_framework.restart(-1);
		}
		else {
			m_framework.restart(0);
		}

		if (!m_framework.m_stopAfterSolverInit)
			m_framework.writeMetrics();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		threadMessage("Critical error, simulation aborted.", -1, KOR::MSG_ERROR);
	}
	catch (std::exception & ex) {
		threadMessage(ex.what(), -1, KOR::MSG_ERROR);
		threadMessage("Critical error, simulation aborted.", -1, KOR::MSG_ERROR);
	}
}
