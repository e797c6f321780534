// HygrionSolver: the command-line solver. Reads a project, initialises the simulation model
// and integrates it to the end of the simulation period, writing screen log, output files,
// restart data and run metrics.
//
// Exit code: 0 after a completed run, "--test-init", help, man page, version and restart-file
// information; 1 after any error. SIGINT and SIGTERM end a run cleanly (restart block, outputs
// flushed) and then end the program by that signal.

#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FileLock.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Constants.h>

#include <HM_Model.h>

#include "HS_Banner.h"
#include "HS_Interruption.h"
#include "HS_InterruptibleSolverFramework.h"

namespace {

const char * const FUNC_ID = "[main]";

/*! Writes a message of this program (only OpenMP thread 0 passes it on). */
void message(const std::string & text, KOR::msg_type_t type = KOR::MSG_PROGRESS, int level = 1) {
	KOR::KOR_Message(text, type, FUNC_ID, level);
}


/*! Console verbosity, function-id column and the screen log of the registry's handler; a log
	file that cannot be opened leaves two warnings and console output only.
*/
void setupMessageHandler(const HYGRION::ArgParser & args, const KOR::Path & logDir) {
	KOR::MessageHandler * handler = KOR::MessageHandlerRegistry::instance().activeHandler();
	handler->setConsoleVerbosityLevel(KOR::string2val<int>(args.option(KOR::SolverArgsParser::OPT_VERBOSITY_LEVEL)));
	handler->m_functionIdColumnWidth = 48;
	std::string errmsg;
	if (!handler->openLogFile((logDir / "screenlog.txt").str(), args.m_restart, errmsg)) {
		message(errmsg, KOR::MSG_WARNING, -1);
		message("Cannot create log file, outputs will only be printed on screen.", KOR::MSG_WARNING, -1);
	}
}


/*! The start-up and run sequence; returns the exit code. Errors leave it after model, parser
	and framework are gone. 'folderLock' receives the lock of the result folder, so that the
	caller holds it until the screen log is closed too.
*/
int runSolver(int argc, char * argv[], std::shared_ptr<KOR::FileLock> & folderLock) {
	try {
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		// parsing also settles the thread count
		args.parse(argc, argv);
		// a misspelt option would otherwise be ignored: refused before anything is read or written
		args.refuseUnknownOptions(FUNC_ID);
		args.m_manVersionString = HYGRION::LONG_VERSION;
		// read and without effect in this program
		(void)args.flagEnabled(KOR::SolverArgsParser::OPT_CLOSE_ON_EXIT);

		if (args.handleDefaultFlags(std::cout))
			return 0;

		if (args.flagEnabled(KOR::SolverArgsParser::OPT_VERSION)) {
			std::cout << HS::BANNER << std::endl;
			HYGRION_MODEL::Model::printVersionStrings();
			HS::InterruptibleSolverFramework::printVersionInfo();
			return 0;
		}

		if (args.handleErrors(std::cerr))
			return 1;

		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		folderLock = model.resultFolderLock();
		const HYGRION_MODEL::Directories & dirs = model.dirs();
		// an interruption before the screen log and the restart file are touched
		HS::checkInterruption(FUNC_ID);

		if (args.flagEnabled(KOR::SolverArgsParser::OPT_RESTART_INFO)) {
			HS::InterruptibleSolverFramework::printRestartFileInfo(dirs.m_varDir / "restart.bin");
			return 0;
		}

		setupMessageHandler(args, dirs.m_logDir);

		message(HS::BANNER);
		HYGRION_MODEL::Model::printVersionStrings();
		HS::InterruptibleSolverFramework::printVersionInfo();
		message("\n");

		message(KOR::FormatString("OpenMP parallelization enabled: using %1 thread(s)\n\n")
				.arg(args.m_numParallelThreads).str());
		if (!args.hasOption(KOR::SolverArgsParser::OPT_NUM_THREADS))
			message(KOR::FormatString("Number of threads selected from variable OMP_NUM_THREADS = %1\n\n")
					.arg(args.m_numParallelThreads).str());

		model.init(args);
		message("Model initialization complete.\n\n");
		HS::checkInterruption(FUNC_ID);

		message("Creating solver framework\n");
		std::unique_ptr<HS::InterruptibleSolverFramework> framework(
			new HS::InterruptibleSolverFramework(model.modelInterface()));
		framework->m_useStepStatistics = args.flagEnabled(KOR::SolverArgsParser::OPT_STEP_STATS);
		framework->m_logDirPath = dirs.m_logDir;
		framework->m_stopAfterSolverInit = args.flagEnabled(KOR::SolverArgsParser::OPT_TEST_INIT);
		framework->m_restartFilePath = dirs.m_varDir / "restart.bin";
		if (args.flagEnabled(KOR::SolverArgsParser::OPT_DISABLE_PERIODIC_RESTART_FILE_WRITING))
			framework->m_restartFileMode = STEPRA::SolverControlFramework::RFM_FinalOnly;
		framework->m_restartRealTimeInterval = args.m_restartRealTimeInterval;

		// the last chance before a new run empties the restart file
		HS::checkInterruption(FUNC_ID);
		if (args.m_restart) {
			message("Continuing computation from last recorded check point\n\n");
			framework->restart(-1);
		}
		else {
			framework->restart(0);
		}

		if (!framework->m_stopAfterSolverInit)
			framework->writeMetrics();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		message("Critical error, simulation aborted.", KOR::MSG_ERROR, -1);
		return 1;
	}
	catch (std::exception & ex) {
		message(ex.what(), KOR::MSG_ERROR, -1);
		message("Critical error, simulation aborted.", KOR::MSG_ERROR, -1);
		return 1;
	}
	return 0;
}

} // namespace


int main(int argc, char * argv[]) {
	HS::installInterruptHandlers();
	KOR::MessageHandler::setupUtf8Console();

	// the result folder stays locked until its last file, the screen log, is closed
	std::shared_ptr<KOR::FileLock> folderLock;
	const int exitCode = runSolver(argc, argv, folderLock);

	KOR::MessageHandlerRegistry::instance().activeHandler()->closeLogFile();
	folderLock.reset();
	// an interrupted program ends by its signal, so that shells see it and stop their loops
	HS::reraiseInterruptSignal();
	return exitCode;
}
