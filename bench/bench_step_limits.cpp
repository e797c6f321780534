// What limits the integrator's steps on a project: the project is computed one CVODE step at a
// time (the project's own solver settings, one thread; after every step the model's work of a
// completed step, as in the solver), and after every step the program reads,
// through CVODE's public interface, the estimated local errors and the error weights of all
// unknowns, the order and the size of the step, and the counters of failed error tests and
// Newton iterations. It prints:
//   - the steps, per simulated hour, the median step, the error test and convergence failures;
//   - the unknowns (element and balance: energy or moisture) that carry the weighted local error:
//     their share of the squared weighted error norm summed over all steps and over the steps
//     that failed an error test first, and how often each was the largest term;
//   - the steps and their median size in hours with and without rain on the wall (a boundary
//     side with a rain flux), with and without short-wave radiation on it, and in the hours
//     in which the indoor climate changed more than usual;
//   - the steps that cross a full hour of the climate (its values are interpolated linearly and
//     their slope jumps there), and those in which the element with the largest error term
//     passes a point of its moisture storage table pC(Theta_l) or of its liquid conductivity
//     table lgKl(Theta_l) (linear interpolation: the slope jumps there);
//   - the orders used (steps per order);
//   - the steps taken while the model asked for a Newton matrix set up at every step (moisture
//     near saturation resolved through its storage).
//
// With --trace=FILE every step is written as a row: end time (h), step (s), order, failed error
// tests, the unknown with the largest error term (element, balance), the relative humidity,
// temperature (C) and moisture mass density of element 0 and whether it rained and the sun shone
// on the wall.
//
// With --newton the Newton iterations are watched (through the convergence test of CVODE's Newton
// solver, which the program wraps; the run itself is the same): for every iteration that fails
// it counts whether the Newton matrix was current (CVODE then cuts the step) or older (CVODE
// retries with a new one), the unknown with the largest weighted Newton correction, whether that
// unknown's element lies beside a surface with driving rain, and the interval of the element's
// retention table pC(Theta_l) that holds its liquid content.
//
// With --consistency the derivatives at every step's end are computed three times, after other
// evaluations in between; the program counts the steps at which they differ.
//
// With --balance the water the construction holds (the volume integral of the moisture unknowns)
// is compared at every step with the time integral of the rate at which it changes (the volume
// integral of the moisture derivatives at the step's ends, by the trapezoid rule, as the
// outputs integrate the surface fluxes): the program prints the sum of the differences, the
// steps that lose or create the most and how their size and the water they hold were, and the
// elements whose moisture changed least for their derivative in those steps.
//
// Usage: bench_step_limits project.h6p [--days=N] [--reltol=X] [--maxstep=MIN] [--trace=FILE]
//        [--consistency] [--newton] [--balance]
//        (the project runs in a temporary folder beside it; --days shortens the simulation,
//        --reltol and --maxstep replace the solver settings RelTol and MaxTimeStep in minutes, so
//        that what the settings change can be measured on the same project)

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <omp.h>
#include <unistd.h>

#include <cvode/cvode.h>
#include <nvector/nvector_serial.h>
#include <sunnonlinsol/sunnonlinsol_newton.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Side.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

#include <MM_Material.h>

#include <STEPRA_IntegratorSundialsCVODE.h>
#include <STEPRA_SolverControlFramework.h>

#include "BenchModelSetup.h"

namespace fs = std::filesystem;

namespace {

class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};

struct Counters {
	long nst = 0, ncf = 0, netf = 0, nje = 0;
	void read(void * mem) {
		CVodeGetNumSteps(mem, &nst);
		CVodeGetNumNonlinSolvConvFails(mem, &ncf);
		CVodeGetNumErrTestFails(mem, &netf);
		CVodeGetNumJacEvals(mem, &nje);
	}
};

/*! Whether a point of x lies between a and b (the larger one included). */
bool passesPoint(const std::vector<double> & x, double a, double b) {
	const double lo = std::min(a, b), hi = std::max(a, b);
	const std::vector<double>::const_iterator it = std::upper_bound(x.begin(), x.end(), lo);
	return it != x.end() && *it <= hi;
}

double median(std::vector<double> v) {
	if (v.empty())
		return 0;
	std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
	return v[v.size() / 2];
}

/*! Steps of one kind of simulated time. */
struct Group {
	std::vector<double> steps;		///< step sizes (s)
	long				errorFails = 0;
	void add(double h, long fails) {
		steps.push_back(h);
		errorFails += fails;
	}
	void print(const char * what) const {
		double seconds = 0;
		for (double h : steps)
			seconds += h;
		std::printf("  %-46s %9zu steps  %8.1f h  %6.2f per h  median %7.1f s  error test failures %7ld\n", what,
					steps.size(), seconds / 3600, seconds > 0 ? steps.size() * 3600.0 / seconds : 0.0, median(steps),
					errorFails);
	}
};

/*! The Newton iterations of the integrator, watched through the convergence test of its Newton
	solver (which the watch wraps): at every iteration that fails (diverging, or not converged
	within the iteration limit) it counts the unknown with the largest weighted Newton correction,
	whether the Newton matrix was current, the iteration, and the interval of the retention table
	pC(Theta_l) that holds the liquid content of that unknown's element at the last iterate.
*/
struct NewtonWatch {
	SUNNonlinSolConvTestFn	m_test = nullptr;
	void *					m_mem = nullptr;
	unsigned int			m_nEq = 1;
	unsigned int			m_moistureEq = 0;
	/*! Per element its retention table's Theta_l points (null for none). */
	std::vector<const std::vector<double> *>	m_storagePoints;
	/*! The elements next to a boundary side with driving rain. */
	std::vector<bool>		m_rainElement;

	long					m_failures = 0;
	long					m_currentMatrix = 0;
	long					m_atRainElement = 0;
	std::vector<long>		m_largest;
	std::map<int, long>		m_byIteration;
	/*! (retention table, index of the interval's wetter point) -> failures */
	std::map<std::pair<const std::vector<double> *, std::size_t>, long>	m_byInterval;

	static NewtonWatch *	m_self;

	static int test(SUNNonlinearSolver nls, N_Vector ycor, N_Vector del, realtype tol, N_Vector ewt, void * data) {
		NewtonWatch & w = *m_self;
		const int result = w.m_test(nls, ycor, del, tol, ewt, data);
		const SUNNonlinearSolverContent_Newton content = static_cast<SUNNonlinearSolverContent_Newton>(nls->content);
		const bool failed = result == SUN_NLS_CONV_RECVR
							|| (result == SUN_NLS_CONTINUE && content->curiter + 1 >= content->maxiters);
		if (!failed || w.m_largest.empty())
			return result;
		const sunindextype n = NV_LENGTH_S(del);
		double big = -1;
		unsigned int at = 0;
		for (sunindextype i = 0; i < n; ++i) {
			const double v = std::fabs(NV_Ith_S(del, i) * NV_Ith_S(ewt, i));
			if (v > big) {
				big = v;
				at = static_cast<unsigned int>(i);
			}
		}
		++w.m_failures;
		++w.m_largest[at];
		++w.m_byIteration[content->curiter];
		if (content->jcur)
			++w.m_currentMatrix;
		const unsigned int e = at / w.m_nEq;
		if (w.m_rainElement[e])
			++w.m_atRainElement;
		realtype tcur, gamma, rl1;
		N_Vector ypred, yn, fn, zn1;
		void * user;
		const std::vector<double> * points = w.m_storagePoints[e];
		if (points != nullptr && !points->empty()
			&& CVodeGetNonlinearSystemData(w.m_mem, &tcur, &ypred, &yn, &fn, &gamma, &rl1, &zn1, &user) == CV_SUCCESS)
		{
			const unsigned int i = e * w.m_nEq + w.m_moistureEq;
			const double theta = (NV_Ith_S(ypred, i) + NV_Ith_S(ycor, i)) / KOR::RHO_W;
			const std::size_t k = static_cast<std::size_t>(std::upper_bound(points->begin(), points->end(), theta)
														   - points->begin());
			++w.m_byInterval[std::make_pair(points, k)];
		}
		return result;
	}
};

NewtonWatch * NewtonWatch::m_self = nullptr;

std::string replaceSetting(std::string text, const std::string & name, const std::string & unit,
						   const std::string & value)
{
	const std::regex existing("<KOR:Parameter name=\"" + name + "\" unit=\"[^\"]*\">[^<]*</KOR:Parameter>");
	const std::string parameter = "<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + value
								  + "</KOR:Parameter>";
	if (std::regex_search(text, existing))
		return std::regex_replace(text, existing, parameter);
	const std::size_t pos = text.find("<SolverParameter>");
	if (pos != std::string::npos)
		return text.insert(pos + 17, "\n\t\t\t" + parameter);
	const std::size_t init = text.find("</Init>");
	if (init == std::string::npos)
		throw std::runtime_error("The project has no Init section.");
	return text.insert(init, "\t\t<SolverParameter>\n\t\t\t" + parameter + "\n\t\t</SolverParameter>\n\t");
}

} // namespace


int main(int argc, char * argv[]) {
	if (argc < 2) {
		std::fprintf(stderr, "Usage: bench_step_limits project.h6p [--days=N] [--reltol=X] [--maxstep=MIN] "
							 "[--trace=FILE] [--consistency] [--newton] [--balance]\n");
		return 1;
	}
	std::string days, relTol, maxStep, trace;
	bool consistency = false, newton = false, balance = false;
	for (int i = 2; i < argc; ++i) {
		const std::string a = argv[i];
		if (a.compare(0, 7, "--days=") == 0)
			days = a.substr(7);
		else if (a.compare(0, 9, "--reltol=") == 0)
			relTol = a.substr(9);
		else if (a.compare(0, 10, "--maxstep=") == 0)
			maxStep = a.substr(10);
		else if (a.compare(0, 8, "--trace=") == 0)
			trace = a.substr(8);
		else if (a == "--consistency")
			consistency = true;
		else if (a == "--newton")
			newton = true;
		else if (a == "--balance")
			balance = true;
		else {
			std::fprintf(stderr, "Unknown argument %s\n", a.c_str());
			return 1;
		}
	}
	Silent silent;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);
	omp_set_num_threads(1);

	const fs::path original = fs::absolute(argv[1]);
	const fs::path projectFile = original.parent_path() / ("bench_step_limits_" + std::to_string(::getpid()) + ".h6p");
	int result = 0;
	try {
		std::ifstream in(original);
		if (!in)
			throw std::runtime_error("Cannot read " + original.string());
		std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		if (!days.empty())
			text = std::regex_replace(text, std::regex("<KOR:Parameter name=\"End\" unit=\"[^\"]*\">[^<]*</KOR:Parameter>"),
									  "<KOR:Parameter name=\"End\" unit=\"d\">" + days + "</KOR:Parameter>");
		if (!relTol.empty())
			text = replaceSetting(text, "RelTol", "---", relTol);
		if (!maxStep.empty())
			text = replaceSetting(text, "MaxTimeStep", "min", maxStep);
		std::ofstream(projectFile) << text;

		HYGRION::ArgParser args;
		HYGRION_MODEL::Model model;
		bench::initModel(model, args, projectFile.string());
		HYGRION_MODEL::ModelImpl & m = *HYGRION_MODEL::ModelImpl::m_self;

		STEPRA::SolverControlFramework framework(model.modelInterface());
		framework.m_stopAfterSolverInit = true;
		framework.restart(0);
		STEPRA::IntegratorSundialsCVODE * cvode = dynamic_cast<STEPRA::IntegratorSundialsCVODE *>(framework.m_integrator);
		if (cvode == nullptr)
			throw std::runtime_error("The integrator is not CVODE.");
		void * mem = cvode->cvodeMem();
		const unsigned int nElements = m.m_nElements;
		const unsigned int nEq = m.m_nEquations;
		const unsigned int n = m.m_n;
		N_Vector ele = N_VNew_Serial(n, cvode->sunContext());
		N_Vector ewt = N_VNew_Serial(n, cvode->sunContext());

		// the boundary sides with rain and short-wave radiation, and the indoor climate
		unsigned int rainIndex = 0, swIndex = 0;
		bool haveRain = true, haveSW = true;
		try {
			rainIndex = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, HYGRION_MODEL::QUANTITIES::BCFlux::FluxRain));
		}
		catch (...) {
			haveRain = false;
		}
		try {
			swIndex = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX,
														   HYGRION_MODEL::QUANTITIES::BCFlux::FluxShortWaveRadiationGlobal));
		}
		catch (...) {
			haveSW = false;
		}
		std::vector<unsigned int> boundarySides;
		for (const HYGRION::Side & s : m.m_sides)
			if (s.m_interface != nullptr)
				boundarySides.push_back(s.m_index);
		std::vector<const std::vector<double> *> storagePoints(nElements), conductivityPoints(nElements);
		for (unsigned int e = 0; e < nElements; ++e) {
			const MM::Material & mat = *m.m_elements[e].m_material;
			storagePoints[e] = &mat.m_moistureStorage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE].m_x;
			conductivityPoints[e] = &mat.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_x;
		}
		// the moisture unknown of an element is its moisture mass density (kg/m3)
		unsigned int moistureEq = nEq;
		for (unsigned int q = 0; q < nEq && q < m.m_balanceEquationTypes.size(); ++q)
			if (m.m_balanceEquationTypes[q] == HYGRION_MODEL::BET_MOISTURE)
				moistureEq = q;

		unsigned int rhIndex = 0, tIndex = 0;
		const bool haveStates = moistureEq < nEq;
		// a moisture balance without heat balance has no temperature state: the trace gives 0 C
		bool haveTemperature = haveStates;
		if (haveStates) {
			rhIndex = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
														   HYGRION_MODEL::QUANTITIES::State::RelativeHumidity));
			try {
				tIndex = m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE,
															  HYGRION_MODEL::QUANTITIES::State::Temperature));
			}
			catch (...) {
				haveTemperature = false;
			}
		}
		// the Newton solver of CVODE, with the watch in its convergence test, in the place of the one
		// CVODE made itself (it has taken no step yet)
		NewtonWatch watch;
		SUNNonlinearSolver nls = nullptr;
		if (newton) {
			nls = SUNNonlinSol_Newton(ele, cvode->sunContext());
			if (nls == nullptr || CVodeSetNonlinearSolver(mem, nls) != CV_SUCCESS
				|| (cvode->m_maxNonLinIters != 0 && CVodeSetMaxNonlinIters(mem, cvode->m_maxNonLinIters) != CV_SUCCESS))
				throw std::runtime_error("Cannot watch the Newton iteration.");
			const SUNNonlinearSolverContent_Newton content = static_cast<SUNNonlinearSolverContent_Newton>(nls->content);
			watch.m_test = content->CTest;
			watch.m_mem = mem;
			watch.m_nEq = nEq;
			watch.m_moistureEq = moistureEq;
			watch.m_largest.assign(n, 0);
			watch.m_storagePoints.assign(nElements, nullptr);
			if (moistureEq < nEq)
				watch.m_storagePoints = storagePoints;
			watch.m_rainElement.assign(nElements, false);
			if (haveRain)
				for (unsigned int s : boundarySides) {
					const HYGRION::Side & side = m.m_sides[s];
					bool rainSide = false;
					if (side.m_interface != nullptr)
						for (const HYGRION::BoundaryCond * bc : side.m_interface->m_boundaryConds[HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN])
							rainSide = rainSide || bc != nullptr;
					if (rainSide)
						watch.m_rainElement[side.m_boundaryElement] = true;
				}
			NewtonWatch::m_self = &watch;
			content->CTest = &NewtonWatch::test;
		}
		std::FILE * traceFile = trace.empty() ? nullptr : std::fopen(trace.c_str(), "w");
		if (!trace.empty() && traceFile == nullptr)
			throw std::runtime_error("Cannot write " + trace);

		// the water held and the rate of its change at the last step's end (--balance)
		struct BalanceStep {
			double			m_gap = 0;		///< held minus integrated (kg per m2 of a 1D wall)
			double			m_t = 0, m_h = 0, m_held = 0;
			unsigned int	m_element = 0;	///< the element whose change differed most from its rate
			double			m_elementGap = 0, m_elementW = 0;
		};
		std::vector<BalanceStep> worstSteps;
		double heldBefore = 0, rateBefore = 0, gapSum = 0, gapAbsSum = 0;
		std::vector<double> ydotBefore(n, 0), ydotAfter(n, 0), yBalance(n);
		auto heldAndRate = [&](double t, const double * y, std::vector<double> & ydot, double & held, double & rate) {
			std::copy(y, y + n, yBalance.begin());
			m.setTime(t);
			m.setY(yBalance.data());
			m.ydot(ydot.data());
			held = rate = 0;
			for (unsigned int e = 0; e < nElements; ++e) {
				const double V = m.m_elements[e].m_V;
				held += V * y[e * nEq + moistureEq];
				rate += V * ydot[e * nEq + moistureEq];
			}
		};
		if (balance && moistureEq < nEq)
			heldAndRate(cvode->t(), cvode->yOut(cvode->t()), ydotBefore, heldBefore, rateBefore);
		long inconsistent = 0, renewing = 0;
		std::vector<double> share(n, 0), shareFailing(n, 0);
		std::vector<long> largest(n, 0), largestFailing(n, 0);
		Group all, rain, dry, sun, dark, hourCross, noHourCross, storagePoint, conductivityPoint, noPoint;
		std::map<int, long> orders;
		std::vector<double> y0(n);
		Counters before, after;
		before.read(mem);
		const double tEnd = m.tEnd();
		while (cvode->t() < tEnd) {
			const double t0 = cvode->t();
			const double * y = cvode->yOut(t0);
			std::copy(y, y + n, y0.begin());
			if (m.renewNewtonMatrixEveryStep())
				++renewing;
			if (cvode->step() != 1)
				throw std::runtime_error("Step failed.");
			after.read(mem);
			const double t1 = cvode->t();
			const double h = t1 - t0;
			const double * y1 = cvode->yOut(t1);
			// as the solver does after every step: the outputs, and the modules that watch the
			// accepted states (the rain at a saturated surface asks for Jacobians from them)
			m.stepCompleted(t1, y1);
			const long fails = after.netf - before.netf;
			int q = 0;
			CVodeGetLastOrder(mem, &q);
			++orders[q];

			CVodeGetEstLocalErrors(mem, ele);
			CVodeGetErrWeights(mem, ewt);
			double sum = 0, big = -1;
			unsigned int dominant = 0;
			for (unsigned int i = 0; i < n; ++i) {
				const double v = NV_Ith_S(ele, i) * NV_Ith_S(ewt, i);
				sum += v * v;
				if (v * v > big) {
					big = v * v;
					dominant = i;
				}
			}
			if (sum > 0)
				for (unsigned int i = 0; i < n; ++i) {
					const double v = NV_Ith_S(ele, i) * NV_Ith_S(ewt, i);
					share[i] += v * v / sum;
					if (fails > 0)
						shareFailing[i] += v * v / sum;
				}
			++largest[dominant];
			if (fails > 0)
				++largestFailing[dominant];

			all.add(h, fails);
			// the model holds the last evaluation, at the end of the step
			bool raining = false, sunny = false;
			for (unsigned int s : boundarySides) {
				const double * f = m.m_sideFluxQuantities[s];
				raining = raining || (haveRain && f[rainIndex] != 0);
				sunny = sunny || (haveSW && f[swIndex] != 0);
			}
			if (traceFile != nullptr) {
				const std::vector<double> & st = m.m_elementStateQuantities[0];
				std::fprintf(traceFile, "%.6f\t%.3f\t%d\t%ld\t%u:%s\t%.6f\t%.4f\t%.6f\t%d\t%d\n", t1 / 3600, h, q, fails,
							 dominant / nEq, dominant % nEq == moistureEq ? "w" : "u", haveStates ? st[rhIndex] : 0.0,
							 haveTemperature ? st[tIndex] - 273.15 : 0.0, haveStates ? y1[moistureEq] : 0.0, raining ? 1 : 0,
							 sunny ? 1 : 0);
			}
			if (consistency) {
				// the derivatives at the step's end: after an evaluation elsewhere, after one with
				// one element changed at the same time, and again
				std::vector<double> a(n), b(n), c(n), tmp(n), yc(y1, y1 + n), yp(yc);
				m.setTime(t1);
				m.setY(yc.data());
				m.ydot(a.data());
				m.setTime(t0);
				m.setY(y0.data());
				m.ydot(tmp.data());
				m.setTime(t1);
				m.setY(yc.data());
				m.ydot(b.data());
				yp[0] *= 1 + 1e-7;
				m.setY(yp.data());
				m.ydot(tmp.data());
				m.setY(yc.data());
				m.ydot(c.data());
				for (unsigned int i = 0; i < n; ++i)
					if (a[i] != b[i] || a[i] != c[i]) {
						++inconsistent;
						if (inconsistent < 10)
							std::printf("  inconsistent at t = %.3f h, unknown %u: %.17g %.17g %.17g\n", t1 / 3600, i,
										a[i], b[i], c[i]);
						break;
					}
			}
			if (balance && moistureEq < nEq) {
				double held = 0, rate = 0;
				heldAndRate(t1, y1, ydotAfter, held, rate);
				BalanceStep b;
				b.m_gap = held - heldBefore - 0.5 * h * (rate + rateBefore);
				b.m_t = t1;
				b.m_h = h;
				b.m_held = held;
				gapSum += b.m_gap;
				gapAbsSum += std::fabs(b.m_gap);
				if (worstSteps.size() < 8 || std::fabs(b.m_gap) > std::fabs(worstSteps.back().m_gap)) {
					for (unsigned int e = 0; e < nElements; ++e) {
						const unsigned int i = e * nEq + moistureEq;
						const double gap = m.m_elements[e].m_V
										   * (y1[i] - y0[i] - 0.5 * h * (ydotAfter[i] + ydotBefore[i]));
						if (std::fabs(gap) > std::fabs(b.m_elementGap)) {
							b.m_elementGap = gap;
							b.m_element = e;
							b.m_elementW = y1[i];
						}
					}
					worstSteps.push_back(b);
					std::sort(worstSteps.begin(), worstSteps.end(), [](const BalanceStep & l, const BalanceStep & r) {
						return std::fabs(l.m_gap) > std::fabs(r.m_gap);
					});
					if (worstSteps.size() > 8)
						worstSteps.pop_back();
				}
				heldBefore = held;
				rateBefore = rate;
				ydotBefore.swap(ydotAfter);
			}
			(raining ? rain : dry).add(h, fails);
			(sunny ? sun : dark).add(h, fails);
			const bool crossesHour = std::floor(t0 / 3600) != std::floor(t1 / 3600 - 1e-9);
			(crossesHour ? hourCross : noHourCross).add(h, fails);
			const unsigned int de = dominant / nEq;
			if (moistureEq < nEq) {
				const double th0 = y0[de * nEq + moistureEq] / KOR::RHO_W, th1 = y1[de * nEq + moistureEq] / KOR::RHO_W;
				const bool sp = passesPoint(*storagePoints[de], th0, th1);
				const bool cp = passesPoint(*conductivityPoints[de], th0, th1);
				if (sp)
					storagePoint.add(h, fails);
				if (cp)
					conductivityPoint.add(h, fails);
				if (!sp && !cp)
					noPoint.add(h, fails);
			}
			before = after;
		}

		std::printf("%s, %u elements, %.1f days\n", original.filename().c_str(), nElements, tEnd / 86400);
		std::printf("  steps %ld (%.2f per h), median step %.1f s, error test failures %ld, convergence failures %ld, "
					"Jacobians %ld\n", after.nst, after.nst * 3600 / tEnd, median(all.steps), after.netf, after.ncf,
					after.nje);
		std::printf("  steps with a Newton matrix renewed at every step (moisture near saturation resolved through "
					"its storage) %ld\n", renewing);
		std::printf("\n  unknowns carrying the weighted local error (share of the squared norm, summed over the steps)\n");
		std::printf("  %-8s %-44s %10s %10s %10s %10s\n", "unknown", "material", "all steps", "largest",
					"fail.steps", "largest");
		std::vector<std::pair<double, unsigned int> > ranked;
		for (unsigned int i = 0; i < n; ++i)
			ranked.emplace_back(share[i], i);
		std::sort(ranked.rbegin(), ranked.rend());
		double failingTotal = 0;
		for (double v : shareFailing)
			failingTotal += v;
		for (std::size_t k = 0; k < std::min<std::size_t>(16, ranked.size()); ++k) {
			const unsigned int i = ranked[k].second;
			const unsigned int e = i / nEq;
			const std::string name = m.m_elements[e].m_material->m_identification.m_name.string("en", true);
			std::printf("  %4u:%-3s %-44.44s %9.1f%% %10ld %9.1f%% %10ld\n", e, i % nEq == moistureEq ? "w" : "u",
						name.c_str(), 100 * ranked[k].first / std::max<double>(1, all.steps.size()), largest[i],
						failingTotal > 0 ? 100 * shareFailing[i] / failingTotal : 0.0, largestFailing[i]);
		}
		std::printf("\n  steps by what the climate and the wall did\n");
		all.print("all");
		if (haveRain) {
			rain.print("rain on the wall");
			dry.print("no rain on the wall");
		}
		if (haveSW) {
			sun.print("short-wave radiation on the wall");
			dark.print("no short-wave radiation on the wall");
		}
		hourCross.print("crossing a full hour");
		noHourCross.print("within an hour");
		storagePoint.print("largest-error element passes a pC(Theta_l) point");
		conductivityPoint.print("largest-error element passes a lgKl(Theta_l) point");
		noPoint.print("largest-error element passes neither");
		if (consistency)
			std::printf("\n  steps whose end derivatives depend on the evaluations before: %ld\n", inconsistent);
		if (balance && moistureEq < nEq) {
			std::printf("\n  water held minus the integral of its rate of change (kg): sum %.6g, sum of magnitudes %.6g, "
						"held at the end %.6g\n  the steps that differ most\n", gapSum, gapAbsSum, heldBefore);
			for (const BalanceStep & b : worstSteps)
				std::printf("    t = %10.4f h  step %10.4g s  difference %11.4g kg  held %10.6g kg  most in element %u "
							"(%.6g kg, w = %.9g kg/m3)\n", b.m_t / 3600, b.m_h, b.m_gap, b.m_held, b.m_element,
							b.m_elementGap, b.m_elementW);
		}
		if (newton) {
			std::printf("\n  failed Newton iterations %ld: with a current Newton matrix %ld (CVODE then cuts the step), "
						"with an older one %ld (retried with a new one); in iteration", watch.m_failures,
						watch.m_currentMatrix, watch.m_failures - watch.m_currentMatrix);
			for (const auto & k : watch.m_byIteration)
				std::printf("  %d: %ld", k.first + 1, k.second);
			std::printf("\n  the largest weighted Newton correction at the failure in an element beside a rain-wetted "
						"surface %ld times\n", watch.m_atRainElement);
			std::printf("  by the interval of the retention table pC(Theta_l) that holds that element's liquid content\n");
			std::vector<std::pair<long, std::pair<const std::vector<double> *, std::size_t> > > intervals;
			for (const auto & k : watch.m_byInterval)
				intervals.emplace_back(k.second, k.first);
			std::sort(intervals.rbegin(), intervals.rend());
			for (std::size_t k = 0; k < std::min<std::size_t>(12, intervals.size()); ++k) {
				const std::vector<double> & x = *intervals[k].second.first;
				const std::size_t i = intervals[k].second.second;
				if (i < x.size())
					std::printf("    Theta_l %-11.6g to %-11.6g m3/m3 %8ld\n", i == 0 ? 0.0 : x[i - 1], x[i],
								intervals[k].first);
				else
					std::printf("    Theta_l above %-11.6g m3/m3          %8ld\n", x.back(), intervals[k].first);
			}
			std::printf("  unknowns with the largest weighted Newton correction at the failure\n");
			std::vector<std::pair<long, unsigned int> > byUnknown;
			for (unsigned int i = 0; i < n; ++i)
				byUnknown.emplace_back(watch.m_largest[i], i);
			std::sort(byUnknown.rbegin(), byUnknown.rend());
			for (std::size_t k = 0; k < std::min<std::size_t>(10, byUnknown.size()) && byUnknown[k].first > 0; ++k) {
				const unsigned int i = byUnknown[k].second;
				std::printf("    %4u:%-3s %8ld\n", i / nEq, i % nEq == moistureEq ? "w" : "u", byUnknown[k].first);
			}
		}
		std::printf("\n  orders:");
		for (const auto & o : orders)
			std::printf("  %d: %ld", o.first, o.second);
		std::printf("\n");
		if (traceFile != nullptr)
			std::fclose(traceFile);
		N_VDestroy_Serial(ele);
		N_VDestroy_Serial(ewt);
		if (nls != nullptr)
			SUNNonlinSolFree(nls);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		result = 1;
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "%s\n", ex.what());
		result = 1;
	}
	std::error_code ec;
	fs::remove(projectFile, ec);
	fs::remove_all(projectFile.parent_path() / projectFile.stem(), ec);
	return result;
}
