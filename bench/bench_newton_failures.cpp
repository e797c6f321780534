// Where the Newton iterations of the hygrothermal bench wall fail (the wall of bench_hygrothermal).
// The program drives the CVODE integrator step by step and, for every internal step, compares
// the integrator's counters before and after it. A step during which the Newton iteration failed
// is sorted by what happened in it:
//   - whether the failures were overcome by a new Jacobian at the same step size (CVODE retries
//     once with a fresh Jacobian when the one it used was old), or the step size was cut;
//   - the age of the Jacobian (steps since its evaluation) at the start of the step;
//   - whether the attempted step reaches across a full hour (the hourly climate values are
//     interpolated linearly: their slope jumps at every full hour);
//   - whether an element's liquid content passes a point of its retention table pC(Theta_l)
//     or of its conductivity table lgKl(Theta_l) (the slope of the state relation jumps there);
//   - whether an element's temperature passes 273.1269 K (the saturation pressure changes
//     from the polynomial over water to that over ice there: its slope jumps by about 13 %);
//   - which unknown dominates the local error estimate of the step (element and equation).
// The same features are counted for all steps, so that the share among the failing steps can be
// compared with the share among all steps.
//
// The environment variable BENCH_MATERIALS_DIR names another folder of the two material files
// (Masonry_101.m6, InsulatingPlaster_102.m6), for experiments with their tables.
//
// With the environment variable BENCH_REFRESH_JACOBIAN set, the program tries what a Jacobian
// renewed in time would save: before a step whose extrapolated state (the change of the last
// step, scaled to the next step size) puts an element's liquid content into another interval of
// its pC(Theta_l) table than at the last Jacobian evaluation, CVODE is made to set up the linear
// solver with a new Jacobian at the start of that step.
//
// Usage: bench_newton_failures [years [RelTol [MaxTimeStep in min [LESSolver [NonlinSolverConvCoeff
//        [MaxNonlinIter]]]]]]   (defaults 1, 1e-4, 60, automatic, automatic from RelTol, 3)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <omp.h>
#include <stdlib.h>

#include <cvode/cvode.h>
#include <cvode/cvode_ls.h>
#include <nvector/nvector_serial.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_Element.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include <MM_Material.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_SolverControlFramework.h>

#include "BenchHygrothermalWall.h"
#include "BenchModelSetup.h"

namespace {

class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

std::string optionalArgument(int argc, char * argv[], int k) {
	const std::string value = argc > k ? argv[k] : "";
	return value == "auto" ? std::string() : value;
}

/*! Counters of CVODE. */
struct Counters {
	long nst = 0, nnf = 0, ncfn = 0, netf = 0, nje = 0, nni = 0;
	void read(void * mem) {
		CVodeGetNumSteps(mem, &nst);
		CVodeGetNumNonlinSolvConvFails(mem, &nnf);
		CVodeGetNumStepSolveFails(mem, &ncfn);
		CVodeGetNumErrTestFails(mem, &netf);
		CVodeGetNumJacEvals(mem, &nje);
		CVodeGetNumNonlinSolvIters(mem, &nni);
	}
};

/*! Number of table points strictly between a and b (or equal to the larger one). */
unsigned int pointsPassed(const std::vector<double> & x, double a, double b) {
	const double lo = std::min(a, b), hi = std::max(a, b);
	unsigned int n = 0;
	for (double v : x)
		if (v > lo && v <= hi)
			++n;
	return n;
}

/*! Features of one step. */
struct Features {
	bool hour = false;
	bool storagePoint = false;
	bool conductivityPoint = false;
	bool freezing = false;
};

struct Tally {
	long steps = 0, hour = 0, storagePoint = 0, conductivityPoint = 0, freezing = 0, none = 0;
	void add(const Features & f) {
		++steps;
		hour += f.hour;
		storagePoint += f.storagePoint;
		conductivityPoint += f.conductivityPoint;
		freezing += f.freezing;
		none += !(f.hour || f.storagePoint || f.conductivityPoint || f.freezing);
	}
	void print(const char * what) const {
		auto share = [this](long n) { return steps == 0 ? 0.0 : 100.0 * n / steps; };
		std::printf("  %-44s %8ld  hour %5.1f %%  pC point %5.1f %%  lgKl point %5.1f %%  0 C %5.1f %%  none %5.1f %%\n",
					what, steps, share(hour), share(storagePoint), share(conductivityPoint), share(freezing), share(none));
	}
};

} // namespace


int main(int argc, char * argv[]) {
	const int years = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
	const std::string relTol = argc > 2 ? argv[2] : "1e-4";
	const std::string maxStep = argc > 3 ? argv[3] : "60";
	const std::string les = optionalArgument(argc, argv, 4);
	const std::string nonlinCoeff = optionalArgument(argc, argv, 5);
	const std::string maxNonlinIter = optionalArgument(argc, argv, 6);
	Silent silent;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);
	omp_set_num_threads(1);

	const char * tmp = std::getenv("TMPDIR");
	std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_newton_XXXXXX";
	if (mkdtemp(&pattern[0]) == nullptr) {
		std::fprintf(stderr, "Cannot create a temporary directory.\n");
		return 1;
	}
	const std::filesystem::path dir(pattern);
	int result = 0;
	try {
		// BENCH_MATERIALS_DIR: other material files of the same names, for experiments with the tables
		const char * materials = std::getenv("BENCH_MATERIALS_DIR");
		std::filesystem::copy(materials != nullptr && *materials != '\0'
								  ? std::filesystem::path(materials)
								  : std::filesystem::path(HYGRION_EXAMPLES_DIR) / "materials",
							  dir / "materials");
		std::filesystem::copy(std::filesystem::path(HYGRION_EXAMPLES_DIR) / "climate", dir / "climate");
		const std::string projectFile = (dir / "wall.h6p").string();
		std::ofstream(projectFile) << bench::projectText(years, relTol, maxStep, les, nonlinCoeff, maxNonlinIter);

		HYGRION::ArgParser args;
		HYGRION_MODEL::Model model;
		bench::initModel(model, args, projectFile);
		HYGRION_MODEL::ModelImpl & m = *HYGRION_MODEL::ModelImpl::m_self;

		STEPRA::SolverControlFramework framework(model.modelInterface());
		framework.m_stopAfterSolverInit = true;
		framework.restart(0);
		STEPRA::IntegratorSundialsCVODE * cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(framework.m_integrator);
		if (cvode == nullptr)
			throw KOR::Exception("The integrator is not CVODE.", "[bench_newton_failures]");
		void * mem = cvode->cvodeMem();
		const unsigned int nElements = m.m_nElements;
		const unsigned int n = m.m_n;
		N_Vector ele = N_VNew_Serial(n, cvode->sunContext());
		N_Vector ewt = N_VNew_Serial(n, cvode->sunContext());

		// per element: the table points and the dry heat capacity
		std::vector<const std::vector<double> *> storagePoints(nElements), conductivityPoints(nElements);
		std::vector<double> rhoC(nElements);
		for (unsigned int e = 0; e < nElements; ++e) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			storagePoints[e] = &mat.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].m_x;
			conductivityPoints[e] = &mat.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_x;
			rhoC[e] = mat.m_paraStorage[MM::Material::RHO].value * mat.m_paraStorage[MM::Material::CE].value;
		}

		Tally all, failing, recovered, reduced;
		std::map<long, long> ageAll, ageFailing;
		std::map<unsigned int, long> dominantAll, dominantFailing;
		std::map<unsigned int, long> storageElementsFailing;
		long failuresRecovered = 0, failuresReduced = 0;
		std::vector<double> y0(n), y1(n);
		Counters before, after;
		before.read(mem);
		long nstLastJacobian = 0;
		const double tEnd = m.tEnd();
		const bool refresh = std::getenv("BENCH_REFRESH_JACOBIAN") != nullptr;
		long refreshed = 0;
		// the interval of each element's liquid content in its pC(Theta_l) table
		auto interval = [&](unsigned int e, double mw) {
			const std::vector<double> & x = *storagePoints[e];
			return static_cast<long>(std::upper_bound(x.begin(), x.end(), mw / KOR::RHO_W) - x.begin());
		};
		std::vector<long> jacobianIntervals(nElements, -1);
		std::vector<double> yPrevious(n);
		double hPrevious = 0;
		while (cvode->t() < tEnd) {
			const double t0 = cvode->t();
			double h = 0;
			CVodeGetCurrentStep(mem, &h);
			const double * y = cvode->yOut(t0);
			std::copy(y, y + n, y0.begin());
			bool forced = false;
			if (refresh && hPrevious > 0) {
				for (unsigned int e = 0; e < nElements && !forced; ++e) {
					const double predicted = y0[2 * e + 1] + (y0[2 * e + 1] - yPrevious[2 * e + 1]) * h / hPrevious;
					forced = interval(e, predicted) != jacobianIntervals[e];
				}
				if (forced) {
					CVodeSetJacEvalFrequency(mem, 1);
					CVodeSetLSetupFrequency(mem, 1);
					++refreshed;
				}
			}
			if (cvode->step() != 1)
				throw KOR::Exception("Step failed.", "[bench_newton_failures]");
			if (forced) {
				CVodeSetJacEvalFrequency(mem, 51);
				CVodeSetLSetupFrequency(mem, 0);
			}
			after.read(mem);
			y = cvode->yOut(cvode->t());
			std::copy(y, y + n, y1.begin());

			Features f;
			f.hour = std::floor(t0 / 3600) != std::floor((t0 + h) / 3600 - 1e-9);
			std::vector<unsigned int> storageElements;
			for (unsigned int e = 0; e < nElements; ++e) {
				const double th0 = y0[2 * e + 1] / KOR::RHO_W, th1 = y1[2 * e + 1] / KOR::RHO_W;
				if (pointsPassed(*storagePoints[e], th0, th1) != 0) {
					f.storagePoint = true;
					storageElements.push_back(e);
				}
				if (pointsPassed(*conductivityPoints[e], th0, th1) != 0)
					f.conductivityPoint = true;
				const double T0 = y0[2 * e] / (rhoC[e] + KOR::C_WATER * y0[2 * e + 1]);
				const double T1 = y1[2 * e] / (rhoC[e] + KOR::C_WATER * y1[2 * e + 1]);
				if ((T0 - 273.1269) * (T1 - 273.1269) <= 0 && T0 != T1)
					f.freezing = true;
			}
			// the unknown with the largest weighted local error
			CVodeGetEstLocalErrors(mem, ele);
			CVodeGetErrWeights(mem, ewt);
			unsigned int dominant = 0;
			double largest = -1;
			for (unsigned int i = 0; i < n; ++i) {
				const double v = std::fabs(NV_Ith_S(ele, i) * NV_Ith_S(ewt, i));
				if (v > largest) {
					largest = v;
					dominant = i;
				}
			}
			const long age = before.nst - nstLastJacobian;
			const long bucket = age <= 0 ? 0 : (age < 5 ? 1 : (age < 10 ? 5 : (age < 20 ? 10 : (age < 51 ? 20 : 51))));
			all.add(f);
			++ageAll[bucket];
			++dominantAll[dominant];
			if (after.nnf > before.nnf) {
				failing.add(f);
				++ageFailing[bucket];
				++dominantFailing[dominant];
				for (unsigned int e : storageElements)
					++storageElementsFailing[e];
				if (after.ncfn > before.ncfn) {
					reduced.add(f);
					failuresReduced += after.nnf - before.nnf;
				}
				else {
					recovered.add(f);
					failuresRecovered += after.nnf - before.nnf;
				}
			}
			if (after.nje > before.nje) {
				nstLastJacobian = after.nst;
				// (the Jacobian was evaluated at a state of this step: its end state stands for it)
				for (unsigned int e = 0; e < nElements; ++e)
					jacobianIntervals[e] = interval(e, y1[2 * e + 1]);
			}
			yPrevious = y0;
			hPrevious = cvode->t() - t0;
			before = after;
		}

		std::printf("Hygrothermal wall, %u elements, %d years, RelTol %s, MaxTimeStep %s min\n", nElements, years,
					relTol.c_str(), maxStep.c_str());
		std::printf("  steps %ld, Newton iterations %ld, convergence failures %ld (%ld overcome by a new Jacobian at the "
					"same step size, %ld with the step size cut), error test failures %ld, Jacobians %ld\n",
					after.nst, after.nni, after.nnf, failuresRecovered, failuresReduced, after.netf, after.nje);
		if (refresh)
			std::printf("  steps started with a new Jacobian because a liquid content changes its table interval: %ld\n",
						refreshed);
		all.print("all steps");
		failing.print("steps with convergence failures");
		recovered.print("  of them overcome by a new Jacobian");
		reduced.print("  of them with the step size cut");
		std::printf("  Jacobian age at the start of the step (steps): all / failing\n");
		for (const auto & a : ageAll)
			std::printf("    >= %2ld: %8ld / %8ld\n", a.first, a.second, ageFailing[a.first]);
		std::printf("  unknown dominating the local error (element:equation) of failing steps, the 12 most frequent\n");
		std::vector<std::pair<long, unsigned int> > ranked;
		for (const auto & d : dominantFailing)
			ranked.emplace_back(d.second, d.first);
		std::sort(ranked.rbegin(), ranked.rend());
		for (std::size_t i = 0; i < std::min<std::size_t>(12, ranked.size()); ++i)
			std::printf("    %3u:%u  %7ld failing, %7ld of all steps\n", ranked[i].second / 2, ranked[i].second % 2,
						ranked[i].first, dominantAll[ranked[i].second]);
		std::printf("  elements passing a pC(Theta_l) point in failing steps, the 12 most frequent\n");
		ranked.clear();
		for (const auto & d : storageElementsFailing)
			ranked.emplace_back(d.second, d.first);
		std::sort(ranked.rbegin(), ranked.rend());
		for (std::size_t i = 0; i < std::min<std::size_t>(12, ranked.size()); ++i)
			std::printf("    element %3u  %7ld\n", ranked[i].second, ranked[i].first);
		N_VDestroy_Serial(ele);
		N_VDestroy_Serial(ewt);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		result = 1;
	}
	std::error_code ec;
	std::filesystem::remove_all(dir, ec);
	return result;
}
