#ifndef STEPRA_SolverControlFrameworkH
#define STEPRA_SolverControlFrameworkH

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_StopWatch.h>

#include "STEPRA_RestartFingerprint.h"

namespace STEPRA {

class IntegratorInterface;
class JacobianInterface;
class LESInterface;
class ModelInterface;
class OutputScheduler;
class PrecondInterface;

/*! A duration with a unit for the restart file listing: the number in fixed notation with
	3 decimals right-aligned in 6 characters, then " s" (below 60 s), " min" (below 1 h), " h"
	(below 1 d), " d" (below 365 d) or " a": 90 gives " 1.500 min".
*/
std::string format_time_difference(double seconds);

/*! Runs one simulation: binds a model to its integrator, linear equation system (LES) solver,
	preconditioner, Jacobian and output scheduler (creating defaults for those the model does
	not provide), steps from the start to the end time, hands the model its output states,
	writes solver statistics, flushes outputs periodically, keeps restart data and reports run
	metrics.

	Callers set the configuration members directly, then start with restart() (0: new run,
	-1: continue from the last restart block) or restartFrom(), and call writeMetrics() unless
	the run stopped after the integrator's initialisation. Derived classes may override the
	progress hook writeProgress(), which may throw KOR::Exception to abort the run.

	Restart file: a sequence of equally long blocks, each the time (double), a count (unsigned
	32-bit) and count doubles: the model's n state values followed by its serialised data
	(serializationSize()/8 doubles). Host byte order, no file head. A run writes a block
	together with a periodic flush of the output files (at most every m_outputFlushInterval
	seconds of wall time; with m_restartRealTimeInterval at the first output that many seconds
	after the flush of the last block, which is flushed for it; none in the mode RFM_FinalOnly)
	and the final block at the end time, so that the last block never lies
	ahead of the outputs on disk. A block that replaces the file is on disk (synced) before its
	rename, and the rename before the next step. Beside it, the check
	sum of every block (RestartChecksums), stored before the block is written, copied with the
	file to its backup and cut with it; a reader refuses a block whose check sum is not stored.
	A restart file without check sum file (written before they were kept, or its check sums
	removed) is read without them, with a warning that it cannot be checked that it belongs to
	the project. With the check sums the model's fingerprint
	(ModelInterface::restartFingerprint()): a file of a model of another layout is refused,
	changed conditions are named when the run continues.

	Every 10 minutes the restart file and its check sums are copied to the backup (the path
	with ".bak" appended; the copies replace the old ones whole), so that the restart file is
	never missing. A run continued from the last block (restart(-1)) that finds the restart
	file missing or refused continues from a backup that passes every check
	(selectRestartFile()), which it first puts in the restart file's place.
*/
class SolverControlFramework {
public:
	/*! How restart blocks are written. */
	enum RestartFileMode {
		/*! Only the final block, written when the run reaches its end time. */
		RFM_FinalOnly	= 0,
		/*! Every block replaces the file (default). */
		RFM_Replace		= 1,
		/*! Every block is appended. */
		RFM_Append		= 2
	};

	/*! Why a restart file cannot be continued from, by kind (for callers that explain it in
		their own words).
	*/
	enum RestartRefusal {
		/*! It can be continued from. */
		RR_None,
		/*! It holds no check point: it does not exist or is empty (holdsNoCheckPoint()). */
		RR_NoCheckPoint,
		/*! Its check sum file is damaged: it cannot be verified. */
		RR_Unverifiable,
		/*! It belongs to a project of another layout (fingerprint). */
		RR_ForeignProject,
		/*! It does not fit the model: another number of values, or times outside the period. */
		RR_ModelMismatch,
		/*! It is damaged: not a whole number of good blocks, a value that is no finite number or
			a state the model finds implausible.
		*/
		RR_Damaged
	};

	/*! The restart file a continued run goes on from, as selectRestartFile() chose it. */
	struct RestartSelection {
		/*! True when a file was chosen. */
		bool						m_ok = false;
		/*! The file chosen: the restart file or its backup. */
		KOR::Path					m_file;
		/*! True when the backup was chosen. */
		bool						m_fromBackup = false;
		/*! The time of its last block (the time the run continues from). */
		double						m_t = 0;
		/*! The values of its last block (with the model: its state and data). */
		std::vector<double>			m_y;
		/*! Block size and check sums of the blocks of the chosen file. */
		std::uint64_t				m_blockSize = 0;
		std::vector<std::uint64_t>	m_checksums;
		/*! Why the restart file was refused (why the backup was, when the file holds no check
			point and the backup was refused too).
		*/
		RestartRefusal				m_refusal = RR_None;
		/*! With RR_ForeignProject: the names of the layout parts that differ. */
		std::vector<std::string>	m_differingLayout;
		/*! Without m_ok: the lines that say why no file can be continued from (those of the
			restart file, then those of the backup when there is one). With m_ok: the warnings
			for the continued run (why the restart file was refused, that the backup is used,
			the conditions changed since the check point, a file that names no project).
		*/
		std::vector<std::string>	m_lines;
	};

	/*! Sets the defaults and calls setModel() when a model is given. */
	explicit SolverControlFramework(ModelInterface * model = nullptr);
	/*! Deletes the default integrator, LES solver and output scheduler created by setModel(). */
	virtual ~SolverControlFramework();

	SolverControlFramework(const SolverControlFramework &) = delete;
	SolverControlFramework & operator=(const SolverControlFramework &) = delete;

	/*! Binds a model and selects its solver objects: the model's own ones, and defaults for a
		missing integrator (CVODE), LES solver (dense, for integrators that need one) and output
		scheduler (hourly); the ADI integrator always solves with its own line solver. Deletes the
		defaults of an earlier call first. A null model unbinds
		everything. Throws when an explicit integrator comes with an LES solver.
	*/
	void setModel(ModelInterface * model);
	/*! Replace the object in use (after setModel()); ownership does not change. */
	void setIntegrator(IntegratorInterface * integrator) { m_integrator = integrator; }
	void setLESSolver(LESInterface * lesSolver) { m_lesSolver = lesSolver; }
	void setPreconditioner(PrecondInterface * precond) { m_precond = precond; }
	void setJacobian(JacobianInterface * jacobian) { m_jacobian = jacobian; }
	void setOutputScheduler(OutputScheduler * outputScheduler) { m_outputScheduler = outputScheduler; }
	/*! Sets the restart file and its writing mode. */
	void setRestartFile(const std::string & path, RestartFileMode mode);

	/*! k = 0: initialises the integrator with the model's initial state, empties the restart
		file (removing its check sums and the backup of an earlier run) and runs from the start
		time. k = -1: continues from the last block of the restart file, which is read and
		checked whole first and stays unchanged, or, when it is missing or refused, from the
		backup that passes every check (selectRestartFile(); the backup with its check sums
		replaces the restart file first, and the warnings say so);
		k >= 1: from block k (counted from 1), keeping the restart file's blocks up to the chosen
		one (rewritten through a temporary file and a rename).
		Stops after the integrator's initialisation when m_stopAfterSolverInit is set.
	*/
	void restart(int k);
	/*! Continues from the last block stored at most 1e-10 s before tRestart (the first block
		when all are later); leaves the restart file unchanged.
	*/
	void restartFrom(double tRestart);
	/*! The time loop from time t to the model's end time. The integrator must have been
		initialised. Errors inside the loop are rethrown with "Error during integration."
	*/
	void run(double t);
	/*! One step of the integrator. A failure (a result other than 1, or an exception of the
		step) is thrown with the model's account of it first (ModelInterface::explainFailure() at
		the integrator's last time and state), then the step's own messages and "Error during
		integrator step call." ("[SolverControlFramework::run]"). Public for callers that run
		their own time loop on the selected solver objects (the FMI library).
	*/
	void integratorStep();
	/*! For callers that run their own time loop on the selected solver objects (the FMI library),
		the framework's handling of the switches of the model's inputs
		(ModelInterface::nextInputSwitch()), as run() uses it:
		- startAtInputSwitches(t) before the integrator is initialised at time t: the model takes
		  the inputs after every switch up to t, and the integrator stops at the next switch;
		- stopAtStretchEnd(tStop) before the loop integrates a stretch up to tStop: an
		  error-controlled integrator stops at tStop and at every switch before it;
		- passReachedInputSwitches(t) after each step that ends at t before tStop, and at the
		  start of a stretch: at or after the next switch the model takes the new inputs, its time
		  integrals start anew from the values at t, the integrator restarts at t (order 1, the
		  model's initial step size) and stops at the switch after it; returns whether it did.
		  Outputs at t are to be taken before: they hold the inputs before the switch.
	*/
	void startAtInputSwitches(double t);
	void stopAtStretchEnd(double tStop);
	bool passReachedInputSwitches(double t);
	/*! Progress hook: called with afterOutput true at each output time, with false after each
		completed step and once at the end of the run. Does nothing here; an override may throw
		KOR::Exception to abort the run.
	*/
	virtual void writeProgress(double t, bool afterOutput);

	/*! Writes the run metrics as messages and, with a log directory, as key=value lines of
		"summary.txt" there (replaced as a whole at the end).
	*/
	void writeMetrics();
	/*! Writes the versions of the solver framework, SUNDIALS and SuiteSparse. */
	static void printVersionInfo();

	/*! Writes one restart block (t, the n state values y, the model's data) as the restart
		file mode says. Never throws; a block that cannot be written gives a warning and false
		(true also when there is nothing to write: no restart file, or a model too large for it).
	*/
	bool appendRestartInfo(double t, const double * y) const;
	/*! Reads a block of the restart file into t and y (y must hold n + serializationSize()/8
		doubles): k = -1 the last block, k = -2 the block selected by tRestart as restartFrom()
		does, k >= 1 block k. The file is checked whole first: its first block's count must be
		the model's n + serializationSize()/8; a file that is no whole number of such blocks,
		one of whose blocks gives another count or a time that is no finite number or does not
		follow the time before it, or (with a check sum file) a block whose check sum is not
		stored, is damaged. The blocks up to the selected one must lie within [t0(), tEnd()]. The selected block must hold finite
		values only, and the model must find its state plausible (implausibleState()).
		Blocks up to the selected one are copied to copyStream when it is given. Every failure
		is reported as error messages (a damaged block with "Restart data damaged in block %1:
		…", after "Failed to read first block in restart file." for the first block) and gives
		false; y may have been written then.
	*/
	bool readRestartFile(int k, double tRestart, double & t, double * y, std::ostream * copyStream) const;
	/*! Throws "Error reading restart data." ('functionId'), followed by NO_CHECK_POINT_TEXT
		when neither the restart file nor its backup holds a check point, else by
		RESULTS_KEPT_TEXT.
	*/
	[[noreturn]] void throwRestartError(const char * functionId) const;
	/*! Reads the last block of the restart file 'file' into t and y (resized to the block's
		values), with the checks of readRestartFile() for a model of n unknowns and dataCount
		doubles of serialised data whose simulation period is [t0, tEnd]; the plausibility of
		the state and the model's fingerprint are asked of 'model' when it is given. Reads
		nothing else and changes no file. Throws KOR::Exception
		("[SolverControlFramework::readLastRestartBlock]") with the reason when the run cannot
		continue from it.
	*/
	static void readLastRestartBlock(const KOR::Path & file, std::size_t n, std::size_t dataCount, double t0,
									 double tEnd, double & t, std::vector<double> & y,
									 const ModelInterface * model = nullptr);
	/*! The simulation time of the last complete block of the restart file 'file': the time
		the run has reached, in the default mode (one block, replaced each time) as in append
		mode (a block being appended while the file is read is left out). 0 when the file
		cannot be opened, holds no complete block, its last block gives another count than the
		first, or the time is no finite number. Never throws.
	*/
	static double lastRestartBlockTime(const KOR::Path & file);
	/*! Chooses the restart file a run of 'model' (n unknowns, dataCount doubles of serialised
		data, simulation period [t0, tEnd]) continues from with restart(-1): 'file' when its
		last block passes every check of readLastRestartBlock(), otherwise its backup (".bak"
		appended) when that passes them. Reads nothing else and changes no file. Never throws.
	*/
	static RestartSelection selectRestartFile(const KOR::Path & file, std::size_t n, std::size_t dataCount, double t0,
											  double tEnd, const ModelInterface * model);
	/*! The same choice as far as it can be made without a model that is set up: the check sums
		and the layout fingerprint 'fingerprint' (unless null) of the project; the count of the
		blocks, the period and the plausibility of the state are not checked. m_y stays empty.
	*/
	static RestartSelection selectRestartFile(const KOR::Path & file, const RestartFingerprint * fingerprint);
	/*! True when neither the restart file 'file' nor its backup holds a check point
		(holdsNoCheckPoint()): a run that is to continue has never stored one.
	*/
	static bool noCheckPointStored(const KOR::Path & file);
	/*! Lists the time points stored in a restart file (one line per block). Throws when the
		file cannot be opened, its first block cannot be read, or it is no restart file (no whole
		number of blocks, or blocks of different counts). A file that holds no check point yet,
		without a backup that holds one (noCheckPointStored()), adds NO_CHECK_POINT_TEXT after the
		reason.
	*/
	static void printRestartFileInfo(const KOR::Path & file);
	/*! True when the restart file 'file' holds no check point yet: it does not exist, or it is
		empty (a new run empties it before its first block). A file that holds any byte holds
		data: when it cannot be used it is damaged, and starting anew would discard the run it
		belongs to. False for a file that exists but cannot be read. Never throws.
	*/
	static bool holdsNoCheckPoint(const KOR::Path & file);
	/*! The line that follows the messages of a restart that fails for a file without check
		point (holdsNoCheckPoint()).
	*/
	static const char * const NO_CHECK_POINT_TEXT;
	/*! The line that follows the messages of a restart refused for a restart file that holds
		data: nothing of the results has been changed.
	*/
	static const char * const RESULTS_KEPT_TEXT;

	/*! Log directory of statistics files and "summary.txt"; empty: none are written. */
	KOR::Path						m_logDirPath;
	/*! Restart file; empty: no restart file is written. */
	KOR::Path						m_restartFilePath;
	/*! Restart writing mode. */
	RestartFileMode					m_restartFileMode = RFM_Replace;
	/*! Stop after the integrator has been initialised. */
	bool							m_stopAfterSolverInit = false;
	/*! Write solver statistics after every step instead of only after steps with outputs. */
	bool							m_useStepStatistics = false;
	/*! Minimum wall-clock time between two flushes of the output files, in s. */
	double							m_outputFlushInterval = 5;
	/*! Wall-clock time between two periodic restart blocks, in s: a block comes with the first
		output at least that long after the flush of the last one, and the outputs are flushed
		for it. The flushes in between divide the spacing evenly, at most m_outputFlushInterval
		apart (a spacing of 7 s: every 3.5 s). 0: a block with every flush.
	*/
	double							m_restartRealTimeInterval = 0;
	/*! The model; not owned. */
	ModelInterface *				m_model = nullptr;
	/*! Integrator in use; not owned (unless it is m_defaultIntegrator). */
	IntegratorInterface *			m_integrator = nullptr;
	/*! LES solver in use, may be null. */
	LESInterface *					m_lesSolver = nullptr;
	/*! Preconditioner, may be null. */
	PrecondInterface *				m_precond = nullptr;
	/*! Jacobian, may be null. */
	JacobianInterface *				m_jacobian = nullptr;
	/*! Output scheduler in use. */
	OutputScheduler *				m_outputScheduler = nullptr;
	/*! Wall-clock time of the run. */
	KOR::StopWatch					m_runStopWatch;
	/*! Wall-clock time since the last flush of the output files. */
	KOR::StopWatch					m_flushStopWatch;
	/*! Wall-clock time since the flush that the last periodic restart block came with (or the
		start of the run): started at the same moment as m_flushStopWatch then, so that both
		count from one time.
	*/
	KOR::StopWatch					m_checkPointStopWatch;
	/*! Wall-clock time since the last backup of the restart file. */
	mutable KOR::StopWatch			m_restartBackupStopWatch;
	/*! Defaults created by setModel(); owned. */
	std::unique_ptr<IntegratorInterface>	m_defaultIntegrator;
	std::unique_ptr<LESInterface>			m_defaultLESSolver;
	std::unique_ptr<OutputScheduler>		m_defaultOutputScheduler;

private:
	/*! The integrator used when the model gives none: a CVODE integrator with its default
		settings, owned by m_defaultIntegrator.
	*/
	IntegratorInterface * createDefaultIntegrator();
	/*! The LES solver used by implicit integrators when the model gives none: a dense solver,
		owned by m_defaultLESSolver.
	*/
	LESInterface * createDefaultLESSolver();
	/*! Throws "Missing model, integrator or outputScheduler." (or 'message') with 'functionId'
		when one of them is missing.
	*/
	void checkSolverObjects(const char * functionId, const char * message) const;
	/*! Number of doubles of model data in a restart block; throws when the model's size is no
		multiple of 8.
	*/
	std::size_t modelDataCount(const char * functionId) const;
	/*! Steps 3 to 10 of a continued run: initialise the integrator with (t, y), check and hand
		over the model's data, run.
	*/
	void continueRun(double t, std::vector<double> & y, const char * functionId, bool stopBeforeModelData);

	/*! Gives an error-controlled integrator m_nextInputSwitch as its stop time, when that lies
		before the end time and the end of the stretch; otherwise the end of the stretch, when a
		caller set one (stopAtStretchEnd()), or, once there are no more switches, no stop time
		(the one the framework set is cleared).
	*/
	void stopAtNextInputSwitch();
	/*! The integrator has reached (or passed) the switch m_nextInputSwitch at time t: the model
		takes the new inputs, its time integrals start the next step from the values at t with
		them, and the integrator restarts at t with the model's initial step size.
	*/
	void passInputSwitches(double t);

	/*! Makes m_restartChecksums hold the check sums of the restart file's blocks of
		'blockSize' bytes (none when it holds no such blocks), unless they are known already.
	*/
	void knowRestartChecksums(std::uint64_t blockSize) const;
	/*! Copies the restart file to its backup (".bak" appended) with its check sums and
		fingerprint: the backup's check sum file first lists the check sums of the backup it
		replaces together with those of the copy, so that the backup is good before and after
		the copy replaces it. The restart file and its check sums stay as they are. A copy that
		fails (a full disk) leaves the old backup and gives a warning. Never throws.
	*/
	void backupRestartFile(std::uint64_t blockSize) const;
	/*! Puts the backup 'backup' with its check sums in the place of the restart file (copies
		that replace them whole), so that the continued run appends to and replaces a good
		file. Throws KOR::Exception ('functionId') when a copy fails.
	*/
	void restoreBackup(const KOR::Path & backup, const char * functionId) const;
	/*! The model's fingerprint, when it gives one. */
	const RestartFingerprint * modelFingerprint() const;

	/*! The next time at which the model's inputs switch (ModelInterface::nextInputSwitch()). */
	double							m_nextInputSwitch = std::numeric_limits<double>::infinity();
	/*! The framework has given the integrator the stop time of a switch. */
	bool							m_inputSwitchesSeen = false;
	/*! The end of the stretch a caller's own time loop integrates (stopAtStretchEnd()); infinity
		in run().
	*/
	double							m_stretchEnd = std::numeric_limits<double>::infinity();
	/*! Buffer of the model's restart data, sized at the start of a run. */
	mutable std::vector<double>		m_restartModelData;
	/*! The bytes of the block being written. */
	mutable std::vector<char>		m_restartBlock;
	/*! The check sums of the blocks of the restart file, in order, when known. */
	mutable std::vector<std::uint64_t>	m_restartChecksums;
	/*! The block size m_restartChecksums were computed for. */
	mutable std::uint64_t			m_restartChecksumsBlockSize = 0;
	/*! The restart file m_restartChecksums describe. */
	mutable KOR::Path				m_restartChecksumsPath;
	/*! Whether m_restartChecksums describes the restart file. */
	mutable bool					m_restartChecksumsKnown = false;
};

} // namespace STEPRA

#endif // STEPRA_SolverControlFrameworkH
