#include "HS_Interruption.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <iostream>

#include <signal.h>

#include <KOR_Exception.h>

namespace HS {

const char * const ABORT_MESSAGE = "Simulation aborted on user request.";

namespace {

// the handler touches nothing but this lock-free atomic (and async-signal-safe calls)
static_assert(ATOMIC_INT_LOCK_FREE == 2, "the interruption flag must be lock-free");

/*! The first interrupting signal, 0 for none. */
std::atomic<int> s_interruptSignal{0};

/*! The signals that interrupt a run. */
const int INTERRUPT_SIGNALS[] = { SIGINT, SIGTERM };


/*! Gives the signal its default action again. */
void restoreDefaultAction(int signalNumber) {
	struct sigaction action;
	action.sa_handler = SIG_DFL;
	sigemptyset(&action.sa_mask);
	action.sa_flags = 0;
	sigaction(signalNumber, &action, nullptr);
}


extern "C" void onInterruptSignal(int signalNumber) {
	int none = 0;
	if (s_interruptSignal.compare_exchange_strong(none, signalNumber))
		return;
	// a second signal: its default action, as soon as this handler returns (the signal is
	// blocked while its handler runs)
	restoreDefaultAction(signalNumber);
	raise(signalNumber);
}

} // namespace


void installInterruptHandlers() {
	sigset_t unblocked;
	sigemptyset(&unblocked);
	for (int signalNumber : INTERRUPT_SIGNALS) {
		struct sigaction previous;
		if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
			continue;
		struct sigaction action;
		action.sa_handler = &onInterruptSignal;
		sigemptyset(&action.sa_mask);
		action.sa_flags = SA_RESTART;
		sigaction(signalNumber, &action, nullptr);
		sigaddset(&unblocked, signalNumber);
	}
	pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
}


int interruptSignal() {
	return s_interruptSignal.load();
}


void checkInterruption(const char * functionId) {
	if (s_interruptSignal.load() != 0)
		throw KOR::Exception(ABORT_MESSAGE, functionId);
}


void clearInterruption() {
	s_interruptSignal.store(0);
}


void reraiseInterruptSignal() {
	const int signalNumber = s_interruptSignal.load();
	if (signalNumber == 0)
		return;
	std::cout.flush();
	std::cerr.flush();
	std::fflush(nullptr);
	restoreDefaultAction(signalNumber);
	sigset_t set;
	sigemptyset(&set);
	sigaddset(&set, signalNumber);
	pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
	raise(signalNumber);
}

} // namespace HS
