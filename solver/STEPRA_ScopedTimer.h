#ifndef STEPRA_ScopedTimerH
#define STEPRA_ScopedTimerH

#include <omp.h>

#include "sundials_timer.h"

namespace STEPRA {

/*! Starts a profiling timer (sundials_timer.h) on OpenMP thread 0 and stops it when leaving
	the scope; does nothing on other threads.
*/
class ScopedTimer {
public:
	explicit ScopedTimer(int index) : m_index(index), m_active(omp_get_thread_num() == 0) {
		if (m_active)
			TimerStart(m_index);
	}
	~ScopedTimer() {
		if (m_active)
			TimerStop(m_index);
	}
	ScopedTimer(const ScopedTimer &) = delete;
	ScopedTimer & operator=(const ScopedTimer &) = delete;

private:
	int		m_index;
	bool	m_active;
};

} // namespace STEPRA

#endif // STEPRA_ScopedTimerH
