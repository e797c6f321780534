#ifndef SolverThreadH
#define SolverThreadH

#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

#include <KOR_MessageHandler.h>
#include <KOR_StopWatch.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>

#include <STEPRA_SolverControlFramework.h>

class SolverThread;

/*! Collects the start-up messages of HygrionSolverUI as lines of text, for the information
	dialog: two blanks per indentation level, then the text without a final line feed. Writes
	nothing to console or log file.
*/
class ConsoleMessageHandler : public KOR::MessageHandler {
public:
	/*! Appends the message as one line (an empty text gives none); type, function id and
		level are not looked at.
	*/
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int verbosityLevel) override;

	/*! The collected lines, in arrival order. */
	std::vector<std::string>	m_lines;
};


/*! The message handler of the solver window: every message gets the normal console and log-file
	output, and those that pass the console level are sent to the window as one HTML fragment
	(newMessage()) and as the plain text of their last line (lastLineOfMessage()).

	Messages come from the worker thread and from the GUI thread; the output of one message and
	the emission of its two signals happen under one lock, so the window lists the messages in
	the order of the screen log.
*/
class GUIMessageHandler : public QObject, public KOR::MessageHandler {
	Q_OBJECT
public:
	explicit GUIMessageHandler(QObject * parent = nullptr);

	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int verbosityLevel) override;

	/*! The fragment of the window's console view for a message: the text (without one final
		line feed, then without a final "\r\n") indented by two blanks per level, blanks, '<',
		'>' and line feeds escaped, in a span coloured by the message type. The last line of the
		text (empty when it ends in a line feed) goes to 'lastLine'.
	*/
	static QString htmlFragment(const std::string & text, KOR::msg_type_t type, int indentationLevel,
								QString & lastLine);

signals:
	void newMessage(const QString & html);
	void lastLineOfMessage(const QString & line);

private:
	/*! Serialises output and emission; recursive, since a directly connected slot may write a
		message itself.
	*/
	std::recursive_mutex	m_emitMutex;
};


/*! The solver framework of HygrionSolverUI: keeps a progress cache for the window (refreshed at
	most every 300 ms, without ever making the integration wait for the window) and ends the run
	when the user asks for an abort.

	The cache members, from m_cacheTime to m_cacheTimePoints, are guarded by m_cacheMutex: the
	worker thread only tries it (except for the forced final refresh), readers lock it.

	On an abort request the next call of the progress hook after a completed step (a request
	seen at an output time waits for the end of that step) flushes the model's outputs, writes
	a restart block for the step's time (in every restart-file mode) and throws, so that a
	continued run ("restart") goes on from there.
*/
class MonitoringSolverFramework : public STEPRA::SolverControlFramework, public KOR::MessageHandler {
public:
	/*! The profiles of one construction: coordinates (m), current values and their extremes
		since the start (C, %, kg/m3), and the moisture mass per refresh (kg/m3 times the cell
		volumes).
	*/
	struct SeriesList {
		std::vector<double>	m_x;
		std::vector<double>	m_T;
		std::vector<double>	m_RH;
		std::vector<double>	m_w;
		std::vector<double>	m_TMax;
		std::vector<double>	m_TMin;
		std::vector<double>	m_RHMax;
		std::vector<double>	m_RHMin;
		std::vector<double>	m_wMax;
		std::vector<double>	m_wMin;
		std::vector<double>	m_wIntegral;
	};

	/*! m_lastRefreshTime value that makes the next refresh happen at once, waiting for the lock. */
	static constexpr double FORCED_REFRESH = -10000;

	/*! Without a model (the thread hands it over with setModel()); the refresh clock starts
		here. The visualisation information is that of the thread's model.
	*/
	explicit MonitoringSolverFramework(SolverThread * solverThread);
	~MonitoringSolverFramework() override;

	/*! Sets or clears the abort request (GUI thread). */
	void setAbortSimulation(bool abort);
	/*! The abort request. */
	bool abortSimulation() const;
	/*! The visualisation information of the model that is computed. */
	const HYGRION_MODEL::VisualizationInformation & visualizationInformation() const;

	/*! After completed steps only (a call at an output time does nothing): the abort check,
		then a refresh of the cache when 300 ms have passed since the last one and the cache is
		not being read. Throws KOR::Exception "Simulation aborted on user request." when an
		abort was requested.
	*/
	void writeProgress(double t, bool afterOutput) override;

	/*! During the statistics capture: messages of the capturing thread are appended to
		m_statisticsText, those of any other thread go on to the handler that was active before.
	*/
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int verbosityLevel) override;

	QMutex						m_cacheMutex;
	double						m_cacheTime = 0;
	double						m_cacheStepSize = 0;
	unsigned int				m_cacheSteps = 0;
	unsigned int				m_cacheConvFails = 0;
	unsigned int				m_cacheErrTestFails = 0;
	std::string					m_statisticsText;
	std::vector<SeriesList>		m_seriesLists;
	std::vector<double>			m_cacheTimePoints;

	bool						m_abortSimulation = false;
	mutable QMutex				m_abortMutex;
	SolverThread *				m_solverThread;
	KOR::StopWatch				m_refreshStopWatch;
	/*! m_refreshStopWatch time of the last refresh in ms; FORCED_REFRESH asks for a forced one. */
	double						m_lastRefreshTime = 0;
	/*! What the profiles are read from: the thread's model's information; tests set their own. */
	const HYGRION_MODEL::VisualizationInformation *	m_visualizationInformation = nullptr;

private:
	/*! Refresh steps 5 to 9, with the cache locked. */
	void refreshCache(double t);
	/*! Runs the metrics writer with this object as active handler, its messages into
		m_statisticsText.
	*/
	void captureStatistics();

	/*! Guards m_captureThread and m_forwardHandler. */
	std::mutex					m_captureMutex;
	/*! The thread whose messages are captured; a default id while none is. */
	std::thread::id				m_captureThread;
	/*! The handler that was active when the capture began; messages of other threads go there. */
	KOR::MessageHandler *		m_forwardHandler = nullptr;
};


/*! The worker thread of HygrionSolverUI: banner, versions and thread report, model
	initialisation and the time integration with the monitoring framework, then the run metrics.
	Errors end the thread with their message stack and "Critical error, simulation aborted.".

	The parser must outlive the thread; a running thread must not be destroyed.
*/
class SolverThread : public QThread {
	Q_OBJECT
public:
	explicit SolverThread(QObject * parent = nullptr);
	~SolverThread() override;

	/*! Stores the parser and creates the output directories (errors pass to the caller). */
	void setupDirectories(const HYGRION::ArgParser & args);
	/*! The log and var directories of the run (after setupDirectories()). */
	std::string logDir() const;
	std::string varDir() const;

	/*! Emits cacheUpdated() (called by the framework after each refresh). */
	void signalUpdate();

	HYGRION_MODEL::Model		m_model;
	MonitoringSolverFramework	m_framework;
	const HYGRION::ArgParser *	m_args = nullptr;
	/*! Size of the OpenMP teams that the worker thread starts (known once run() has set the
		thread count; 0 before).
	*/
	int							m_teamSize = 0;

signals:
	void cacheUpdated();

protected:
	void run() override;
};

#endif // SolverThreadH
