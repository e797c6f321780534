#ifndef TestBusyProcessorsH
#define TestBusyProcessorsH

// Processes that keep processors busy, for runs on a machine whose processors other programs
// share (the tests of the thread counts and bench_solver_threads).

#include <vector>

#include <csignal>

#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

/*! The processors this process may run on (its affinity mask), in order. */
inline std::vector<int> allowedProcessorList() {
	std::vector<int> list;
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof(set), &set) == 0)
		for (int c = 0; c < CPU_SETSIZE; ++c)
			if (CPU_ISSET(c, &set))
				list.push_back(c);
	return list;
}


/*! One spinning process pinned to each of the processors given, while the object lives; each
	ends with this process too, however that ends.
*/
class BusyProcessors {
public:
	explicit BusyProcessors(const std::vector<int> & processors) {
		for (int c : processors) {
			const pid_t pid = ::fork();
			if (pid < 0)
				return;
			if (pid == 0) {
				::prctl(PR_SET_PDEATHSIG, SIGKILL);
				cpu_set_t set;
				CPU_ZERO(&set);
				CPU_SET(c, &set);
				sched_setaffinity(0, sizeof(set), &set);
				volatile unsigned long spin = 0;
				for (;;)
					spin = spin + 1;
			}
			m_pids.push_back(pid);
		}
	}
	~BusyProcessors() {
		for (pid_t pid : m_pids) {
			::kill(pid, SIGKILL);
			::waitpid(pid, nullptr, 0);
		}
	}
	BusyProcessors(const BusyProcessors &) = delete;
	BusyProcessors & operator=(const BusyProcessors &) = delete;
	/*! Whether every process was started. */
	bool started(std::size_t count) const { return m_pids.size() == count; }
private:
	std::vector<pid_t> m_pids;
};

} // namespace test

#endif // TestBusyProcessorsH
