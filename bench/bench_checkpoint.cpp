// The cost of one check point of the restart file: SolverControlFramework::appendRestartInfo()
// in the default mode (the check sums, then the block written beside the file and renamed over
// it), repeated for a model of the state size of a 1D wall (200 unknowns, 64 doubles of data)
// and of a 2D wall (20 000 unknowns), into a folder on the disk the runs write to.
//
// Usage: bench_checkpoint [folder, default TMPDIR or /tmp] [check points per size, default 200]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <STEPRA_ModelInterface.h>
#include <STEPRA_SolverControlFramework.h>

#include "BenchTiming.h"

namespace {

/*! A model that only has a state and data of the given sizes. */
class StateModel : public STEPRA::ModelInterface {
public:
	StateModel(unsigned int n, std::size_t dataDoubles) : m_y(n, 1.5), m_data(dataDoubles, 2.5) {}
	unsigned int n() const override { return static_cast<unsigned int>(m_y.size()); }
	const double * y0() const override { return m_y.data(); }
	double t0() const override { return 0; }
	double dt0() const override { return 1; }
	double tEnd() const override { return 1e9; }
	CalculationResult setTime(double) override { return CalculationSuccess; }
	double t() const override { return 0; }
	CalculationResult setY(const double *) override { return CalculationSuccess; }
	CalculationResult ydot(double *) override { return CalculationSuccess; }
	std::size_t serializationSize() const override { return m_data.size() * sizeof(double); }
	void serialize(void *& dataPtr) const override {
		double * d = static_cast<double *>(dataPtr);
		for (double v : m_data)
			*d++ = v;
		dataPtr = d;
	}

	std::vector<double> m_y;
	std::vector<double> m_data;
};

} // namespace


int main(int argc, char * argv[]) {
	const char * tmp = std::getenv("TMPDIR");
	const std::string folder = (argc > 1 ? std::string(argv[1]) : std::string(tmp != nullptr ? tmp : "/tmp"))
							   + "/bench_checkpoint";
	const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
	// the progress line of every block stays off the console
	KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(0);
	std::filesystem::remove_all(folder);
	std::filesystem::create_directories(folder);
	const struct {
		const char * what;
		unsigned int n;
		std::size_t data;
	} sizes[] = {
		{"check point, 200 unknowns (1D wall)", 200, 64},
		{"check point, 20000 unknowns (2D wall)", 20000, 64},
	};
	for (const auto & s : sizes) {
		StateModel model(s.n, s.data);
		STEPRA::SolverControlFramework framework(&model);
		framework.setRestartFile(folder + "/restart.bin", STEPRA::SolverControlFramework::RFM_Replace);
		double t = 0;
		bench::printBestAndMedian(s.what, count, [&]() {
			t += 3600;
			framework.appendRestartInfo(t, model.m_y.data());
		}, 44);
	}
	std::filesystem::remove_all(folder);
	return 0;
}
