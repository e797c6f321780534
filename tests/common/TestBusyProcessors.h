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


/*! While the object lives, the calling thread (and every process it starts) runs only on the
	processors given; the mask before is restored at the end.
*/
class ProcessorMask {
public:
	explicit ProcessorMask(const std::vector<int> & processors) {
		CPU_ZERO(&m_before);
		m_saved = sched_getaffinity(0, sizeof(m_before), &m_before) == 0;
		cpu_set_t set;
		CPU_ZERO(&set);
		for (int c : processors)
			CPU_SET(c, &set);
		m_set = m_saved && !processors.empty() && sched_setaffinity(0, sizeof(set), &set) == 0;
	}
	~ProcessorMask() {
		if (m_set)
			sched_setaffinity(0, sizeof(m_before), &m_before);
	}
	ProcessorMask(const ProcessorMask &) = delete;
	ProcessorMask & operator=(const ProcessorMask &) = delete;
	/*! Whether the mask was narrowed. */
	bool set() const { return m_set; }
private:
	cpu_set_t	m_before;
	bool		m_saved = false;
	bool		m_set = false;
};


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
