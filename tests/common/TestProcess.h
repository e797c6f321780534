#ifndef TestProcessH
#define TestProcessH

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "TestHelpers.h"

namespace test {

/*! What a program run gives: its exit code or ending signal, and everything it wrote. */
struct ProcessResult {
	/*! The exit status; -1 when the program did not end normally (signal) or could not start. */
	int			exitCode = -1;
	/*! The signal that ended the program; 0 when it ended normally (or could not start). */
	int			termSignal = 0;
	std::string	out;
	std::string	err;
};


/*! Waits until 'condition' holds, checking every 2 ms; false when it still does not hold after
	'seconds'.
*/
inline bool waitUntil(const std::function<bool()> & condition, double seconds) {
	const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
	while (!condition()) {
		if (std::chrono::steady_clock::now() > end)
			return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	return true;
}


/*! A program started in the background in the working directory 'dir', with standard output
	and standard error captured separately (not a terminal).

	SIGINT and SIGTERM get their default actions in the new process (a test run started in the
	background of a shell would otherwise hand on an ignored SIGINT). 'pendingSignals' are
	blocked in the new process and raised there before the program starts, so that the program
	finds them pending (it sees them when it unblocks them). The program is killed (SIGKILL)
	when the object goes before wait() has collected it.
*/
class BackgroundProcess {
public:
	BackgroundProcess(const std::string & program, const std::vector<std::string> & args, const std::string & dir,
					  const std::vector<int> & pendingSignals = std::vector<int>()) :
		m_capture(new TempDir("hygrion_capture"))
	{
		const std::string outFile = m_capture->file("stdout");
		const std::string errFile = m_capture->file("stderr");
		// everything the child needs is prepared before the fork
		std::vector<char *> argv;
		argv.push_back(const_cast<char *>(program.c_str()));
		for (const std::string & a : args)
			argv.push_back(const_cast<char *>(a.c_str()));
		argv.push_back(nullptr);
		sigset_t pending;
		sigemptyset(&pending);
		for (int s : pendingSignals)
			sigaddset(&pending, s);

		m_pid = ::fork();
		if (m_pid == 0) {
			const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
			const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
			if (out < 0 || err < 0 || ::chdir(dir.c_str()) != 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0)
				::_exit(127);
			::signal(SIGINT, SIG_DFL);
			::signal(SIGTERM, SIG_DFL);
			if (!pendingSignals.empty()) {
				::sigprocmask(SIG_BLOCK, &pending, nullptr);
				for (int s : pendingSignals)
					::kill(::getpid(), s);
			}
			::execv(program.c_str(), argv.data());
			::_exit(127);
		}
	}

	~BackgroundProcess() {
		if (m_pid > 0) {
			::kill(m_pid, SIGKILL);
			int status = 0;
			::waitpid(m_pid, &status, 0);
		}
	}

	BackgroundProcess(const BackgroundProcess &) = delete;
	BackgroundProcess & operator=(const BackgroundProcess &) = delete;

	/*! The process id; -1 when the process could not be created, 0 once it has been collected. */
	pid_t pid() const { return m_pid; }

	/*! Sends the signal to the program; false when it is no longer there. */
	bool signal(int signalNumber) {
		return m_pid > 0 && ::kill(m_pid, signalNumber) == 0;
	}

	/*! What the program wrote to standard output so far. */
	std::string out() const { return readFile(m_capture->file("stdout")); }
	/*! What the program wrote to standard error so far. */
	std::string err() const { return readFile(m_capture->file("stderr")); }

	/*! Waits at most 'seconds' for the program to end and collects it. A program still running
		then is killed (SIGKILL, which becomes its termSignal) and 'timedOut' is set.
	*/
	ProcessResult wait(double seconds = 120) {
		ProcessResult r;
		if (m_pid <= 0)
			return r;
		int status = 0;
		const bool ended = waitUntil([&]() { return ::waitpid(m_pid, &status, WNOHANG) == m_pid; }, seconds);
		if (!ended) {
			m_timedOut = true;
			::kill(m_pid, SIGKILL);
			::waitpid(m_pid, &status, 0);
		}
		m_pid = 0;
		if (WIFEXITED(status))
			r.exitCode = WEXITSTATUS(status);
		else if (WIFSIGNALED(status))
			r.termSignal = WTERMSIG(status);
		r.out = out();
		r.err = err();
		return r;
	}

	/*! Set when wait() had to kill the program. */
	bool m_timedOut = false;

private:
	std::unique_ptr<TempDir>	m_capture;
	pid_t						m_pid = -1;
};


/*! Runs the program with the arguments in the working directory 'dir' and waits for it.
	Standard output and standard error are captured separately (not a terminal).
*/
inline ProcessResult runProcess(const std::string & program, const std::vector<std::string> & args,
								const std::string & dir)
{
	BackgroundProcess process(program, args, dir);
	return process.wait();
}

} // namespace test

#endif // TestProcessH
