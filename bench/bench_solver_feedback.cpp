// The progress feedback of the solver at every output time: STEPRA::SolverFeedback::writeFeedback
// called for ten years of hourly outputs (87600 calls) as fast as the loop runs, so that nearly
// every call prints nothing (a line is due every 0.5 s of wall time). Prints the time per call in
// nanoseconds and the number of lines written, best of 5 runs; the messages go nowhere. Then the
// same for writeFeedbackFromF, the call of every model evaluation. One thread.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <STEPRA_SolverFeedback.h>

namespace {

/*! Counts the messages and drops them. */
class Counting : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override { ++m_count; }
	long m_count = 0;
};

} // namespace


int main() {
	Counting messages;
	messages.setConsoleVerbosityLevel(1);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&messages);
	const int CALLS = 87600;
	const double YEARS10 = 3600.0 * CALLS;

	double best = 1e30;
	long lines = 0;
	for (int run = 0; run < 5; ++run) {
		STEPRA::SolverFeedback feedback;
		feedback.setup(nullptr, 0, YEARS10, "wall.h6p", 0, 0, nullptr);
		messages.m_count = 0;
		const auto start = std::chrono::steady_clock::now();
		for (int i = 1; i <= CALLS; ++i)
			feedback.writeFeedback(3600.0 * i, false);
		best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
		lines = messages.m_count;
	}
	std::printf("writeFeedback, %d calls of ten hourly years: %8.1f ns per call, %.3f s in all, %ld lines\n", CALLS,
				1e9 * best / CALLS, best, lines);

	best = 1e30;
	const int EVALUATIONS = 1000000;
	for (int run = 0; run < 5; ++run) {
		STEPRA::SolverFeedback feedback;
		feedback.setup(nullptr, 0, YEARS10, "wall.h6p", 0, 0, nullptr);
		const auto start = std::chrono::steady_clock::now();
		for (int i = 1; i <= EVALUATIONS; ++i)
			feedback.writeFeedbackFromF(300.0 * i);
		best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
	}
	std::printf("writeFeedbackFromF, %d calls: %8.1f ns per call\n", EVALUATIONS, 1e9 * best / EVALUATIONS);
	KOR::MessageHandlerRegistry::instance().setMessageHandler(nullptr);
	return 0;
}
