// Times the model evaluation on a wall of 100 x 100 elements (100 x rows with "--rows rows") with two
// balance equations (heat and moisture), with modules that do per evaluation what the heat and moisture balance will do:
// per element one inversion of a 100-point sorption spline and one saturation vapour pressure,
// per side a weighted harmonic mean of the conductivities of each equation. Times setTime + ydot
// (every element updated) and setY + ydot (every element changed) on 1, 2 and 4 threads (or the
// thread counts given as arguments); prints microseconds per evaluation (best of 7 rounds of 100),
// the speed-ups over the first thread count and whether the derivatives of all thread counts
// agree bit for bit. The team is the requested one whatever the model's size and the processors
// (the model's smallest share per thread and its cap at the processors are lifted); the model's
// own choice for 4 threads is printed at the end.

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <omp.h>
#include <unistd.h>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_PhysicsFunctions.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_AbstractModuleBE.h>
#include <HM_AbstractModuleFlux.h>
#include <HM_ModelImpl.h>
#include <HM_Quantities.h>

namespace {

using HYGRION_MODEL::ModelImpl;
using HYGRION_MODEL::ModelQuantity;
namespace Q = HYGRION_MODEL::QUANTITIES;

const unsigned int NX = 100;
unsigned int NY = 100;

/*! Swallows the set-up messages. */
class Silent : public KOR::MessageHandler {
public:
	void msg(const std::string &, KOR::msg_type_t, const char *, int) override {}
};


ModelImpl & model() {
	return *ModelImpl::m_self;
}


/*! Heat and moisture states: T = y0 / C, relative humidity from the moisture content by the
	inverted sorption isotherm, vapour pressure, and conductivities depending on the moisture.
*/
class BenchBE : public HYGRION_MODEL::AbstractModuleBE {
public:
	BenchBE() {
		// sorption isotherm w(phi) = 150 phi / (1 + 3 (1 - phi)) kg/m3, inverted: phi(w)
		std::vector<double> w, phi;
		for (unsigned int k = 0; k < 100; ++k) {
			const double p = k / 99.0;
			phi.push_back(p);
			w.push_back(150 * p / (1 + 3 * (1 - p)));
		}
		m_isotherm.setValues(w, phi);
	}
	const char * identifier() const override { return "BEHeatMoisture"; }
	unsigned int nEquations() const override { return 2; }
	void equationTypes(HYGRION_MODEL::BalanceEquationTypes * t) const override {
		t[0] = HYGRION_MODEL::BET_HEAT;
		t[1] = HYGRION_MODEL::BET_MOISTURE;
	}
	void computedQuantities(std::set<ModelQuantity> & q) const override {
		for (const char * name : {Q::State::Temperature, Q::State::RelativeHumidity, Q::State::VaporPressure,
								  Q::State::ThermalConductivity, Q::State::VaporPermeability})
			q.insert(ModelQuantity(KOR::Quantity::STATE, name));
	}
	void resolveQuantityIndices() override {
		m_T = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::Temperature));
		m_phi = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::RelativeHumidity));
		m_pv = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::VaporPressure));
		m_lambda = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::ThermalConductivity));
		m_delta = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::VaporPermeability));
	}
	void setInitialConditions(unsigned int, double * y) override {
		y[0] = 1.8e6 * 293.15;
		y[1] = 20;
	}
	int updateStates(unsigned int e, const double * y) override {
		double * s = model().m_elementStateQuantities[e].data();
		const double T = y[0] / 1.8e6;
		const double phi = m_isotherm.value(y[1]);
		s[m_T] = T;
		s[m_phi] = phi;
		s[m_pv] = phi * KOR::saturation_vapor_pressure(T);
		s[m_lambda] = 0.6 + 0.005 * y[1];
		s[m_delta] = 2e-11 * (1 + 0.02 * y[1]);
		return 0;
	}
	void updateDivergences(unsigned int e, double * ydot, STEPRA::ModelInterfaceADI::FluxDirection) override {
		const ModelImpl & m = model();
		const HYGRION::Element & element = m.m_elements[e];
		double net0 = 0, net1 = 0;
		for (unsigned int d = 0; d < 6; ++d) {
			const HYGRION::Side * side = element.m_sides[d];
			if (side == nullptr)
				continue;
			const double * f = m.m_sideFluxQuantities[side->m_index];
			const double a = d % 2 == 0 ? side->m_area : -side->m_area;
			net0 += f[0] * a;
			net1 += f[1] * a;
		}
		ydot[0] = net0 / element.m_V + m.m_elementSources[e][0];
		ydot[1] = net1 / element.m_V + m.m_elementSources[e][1];
	}

	KOR::LinearSpline	m_isotherm;
	unsigned int		m_T = 0, m_phi = 0, m_pv = 0, m_lambda = 0, m_delta = 0;
};


/*! Heat conduction and vapour diffusion between two elements with the weighted harmonic means of
	the two elements' conductivities.
*/
class BenchFlux : public HYGRION_MODEL::AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxHeatConduction"; }
	void computedQuantities(std::set<ModelQuantity> & q) const override {
		q.insert(ModelQuantity(KOR::Quantity::FLUX, Q::Flux::FluxHeatConduction, HYGRION_MODEL::BET_HEAT));
		q.insert(ModelQuantity(KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion, HYGRION_MODEL::BET_MOISTURE));
	}
	void resolveQuantityIndices() override {
		m_heat = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, Q::Flux::FluxHeatConduction));
		m_vapour = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::FLUX, Q::Flux::FluxVaporDiffusion));
		m_T = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::Temperature));
		m_pv = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::VaporPressure));
		m_lambda = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::ThermalConductivity));
		m_delta = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::VaporPermeability));
	}
	void updateFlux(unsigned int s) override {
		const ModelImpl & m = model();
		const HYGRION::Side & side = m.m_sides[s];
		const double * l = m.m_elementStateQuantities[side.m_leftElement->m_n].data();
		const double * r = m.m_elementStateQuantities[side.m_rightElement->m_n].data();
		const double lambda = 1 / (side.m_leftWeight / l[m_lambda] + side.m_rightWeight / r[m_lambda]);
		const double delta = 1 / (side.m_leftWeight / l[m_delta] + side.m_rightWeight / r[m_delta]);
		double * f = m.m_sideFluxQuantities[s];
		f[m_heat] = lambda * (l[m_T] - r[m_T]) / side.m_distance;
		f[m_vapour] = delta * (l[m_pv] - r[m_pv]) / side.m_distance;
	}

	unsigned int m_heat = 0, m_vapour = 0, m_T = 0, m_pv = 0, m_lambda = 0, m_delta = 0;
};


/*! Surface exchange of heat and vapour with a fixed climate. */
class BenchBCFlux : public HYGRION_MODEL::AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxHeatConduction"; }
	void computedQuantities(std::set<ModelQuantity> & q) const override {
		q.insert(ModelQuantity(KOR::Quantity::BCFLUX, Q::Flux::FluxHeatConduction, HYGRION_MODEL::BET_HEAT));
		q.insert(ModelQuantity(KOR::Quantity::BCFLUX, Q::Flux::FluxVaporDiffusion, HYGRION_MODEL::BET_MOISTURE));
	}
	void resolveQuantityIndices() override {
		m_heat = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, Q::Flux::FluxHeatConduction));
		m_vapour = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, Q::Flux::FluxVaporDiffusion));
		m_T = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::Temperature));
		m_pv = model().resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, Q::State::VaporPressure));
	}
	void updateFlux(unsigned int s) override {
		const ModelImpl & m = model();
		const HYGRION::Side & side = m.m_sides[s];
		const HYGRION::Element * e = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
		const double sign = side.m_leftElement != nullptr ? -1 : 1;
		const double * st = m.m_elementStateQuantities[e->m_n].data();
		double * f = m.m_sideFluxQuantities[s];
		f[m_heat] = sign * 8 * (273.15 - st[m_T]);
		f[m_vapour] = sign * 2e-8 * (500 - st[m_pv]);
	}

	unsigned int m_heat = 0, m_vapour = 0, m_T = 0, m_pv = 0;
};


/*! The wall: 100 columns of 2 cm, 100 rows of 5 cm, 1 m deep; interfaces left and right. */
void setupWall(ModelImpl & m, const std::string & resultsDir) {
	m.m_dirs.m_resultsDir = KOR::Path(resultsDir);
	HYGRION::Disc & disc = m.m_project.m_discretization;
	disc.m_xSteps.m_data.assign(NX, 0.02);
	disc.m_ySteps.m_data.assign(NY, 0.05);
	disc.m_zSteps.m_data.assign(1, 1.0);

	HYGRION::MaterialReference reference;
	reference.m_displayName = "Brick";
	reference.m_filename = KOR::Path("/materials/Brick_1.m6");
	m.m_project.m_materials.m_materialReferences.push_back(reference);
	MM::Material brick;
	brick.m_id = 1;
	brick.m_identification.m_name = KOR::MultiLanguageString("en: Brick");
	brick.m_filename = KOR::Path("/materials/Brick_1.m6");
	m.m_materials.push_back(brick);

	for (const char * name : {"Inside", "Outside"}) {
		HYGRION::Interface iface;
		iface.m_name = name;
		iface.m_type = HYGRION::Interface::IT_DETAILED;
		m.m_project.m_conditions.m_interfaceList.push_back(iface);
	}
	std::vector<HYGRION::Assignment> & assignments = m.m_project.m_assignments.m_assignmentList;
	HYGRION::Assignment material(HYGRION::Assignment::ST_MATERIAL);
	material.m_location = HYGRION::Assignment::SL_ELEMENT;
	material.m_referenceName = "Brick";
	material.m_range.set(0, 0, 0, NX - 1, NY - 1, 0);
	assignments.push_back(material);
	HYGRION::Assignment inside(HYGRION::Assignment::ST_INTERFACE);
	inside.m_location = HYGRION::Assignment::SL_LEFT;
	inside.m_referenceName = "Inside";
	inside.m_range.set(0, 0, 0, 0, NY - 1, 0);
	assignments.push_back(inside);
	HYGRION::Assignment outside(HYGRION::Assignment::ST_INTERFACE);
	outside.m_location = HYGRION::Assignment::SL_RIGHT;
	outside.m_referenceName = "Outside";
	outside.m_range.set(NX - 1, 0, 0, NX - 1, NY - 1, 0);
	assignments.push_back(outside);

	m.m_moduleBE.reset(new BenchBE);
	m.m_nEquations = 2;
	m.m_balanceEquationTypes = {HYGRION_MODEL::BET_HEAT, HYGRION_MODEL::BET_MOISTURE};
	m.m_balanceEquationFlags = HYGRION_MODEL::BET_HEAT | HYGRION_MODEL::BET_MOISTURE;
	m.m_balanceEquationIndex = {{HYGRION_MODEL::BET_HEAT, 0}, {HYGRION_MODEL::BET_MOISTURE, 1}};
	m.m_fluxModules.emplace_back(new BenchFlux);
	m.m_fluxModules.emplace_back(new BenchBCFlux);

	m.readQuantityDefinitions(nullptr);
	m.setupQuantities();
	m.setupDiscretization();
	m.setupDataStorage();
}


/*! States varying over the wall; 'shift' changes every element. */
std::vector<double> wallStates(const ModelImpl & m, double shift) {
	std::vector<double> y(m.m_n);
	for (const HYGRION::Element & e : m.m_elements) {
		y[2 * e.m_n] = 1.8e6 * (273.15 + 20 * e.m_i / double(NX) + std::sin(0.1 * e.m_j) + shift);
		y[2 * e.m_n + 1] = 10 + 40 * e.m_j / double(NY) + shift;
	}
	return y;
}


/*! The best over 'rounds' of the mean microseconds of 'count' calls of f: on a shared machine the
	round least disturbed by other processes.
*/
template <typename F>
double microseconds(F f, unsigned int count, unsigned int rounds) {
	std::vector<double> samples;
	for (unsigned int r = 0; r < rounds; ++r) {
		const auto start = std::chrono::steady_clock::now();
		for (unsigned int k = 0; k < count; ++k)
			f(k);
		samples.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count()
						  / count);
	}
	return *std::min_element(samples.begin(), samples.end());
}

} // namespace


int benchHygrothermalWall(const std::vector<int> & threadCounts);	// the second part, at the end of the file


int main(int argc, char * argv[]) {
	// the thread counts: the arguments, by default 1, 2 and 4 (the first one is the base of the speed-ups)
	std::vector<int> threadCounts;
	for (int k = 1; k < argc; ++k) {
		if (std::strcmp(argv[k], "--rows") == 0 && k + 1 < argc) {
			NY = static_cast<unsigned int>(std::max(1, std::atoi(argv[++k])));
			continue;
		}
		if (std::atoi(argv[k]) > 0)
			threadCounts.push_back(std::atoi(argv[k]));
	}
	if (threadCounts.empty())
		threadCounts = {1, 2, 4};

	Silent silent;
	KOR::MessageHandlerRegistry::instance().setMessageHandler(&silent);

	const char * tmp = std::getenv("TMPDIR");
	std::string dir = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_model.XXXXXX";
	if (mkdtemp(&dir[0]) == nullptr) {
		std::perror("mkdtemp");
		return 1;
	}

	try {
		std::unique_ptr<ModelImpl> m(new ModelImpl);
		setupWall(*m, dir);
		m->m_minElementsPerThread = 1;
		m->m_processors = UINT_MAX;
		m->m_teamGovernor.m_adaptive = false;
		const std::vector<double> y1 = wallStates(*m, 0);
		const std::vector<double> y2 = wallStates(*m, 0.5);
		std::vector<double> ydot(m->m_n);

		std::printf("Model evaluation: %u x %u elements, 2 equations, %u sides (%u boundary); %d processors\n",
					NX, NY, m->m_nSides, m->m_nBoundarySides, omp_get_num_procs());
		std::printf("%8s %22s %9s %22s %9s\n", "threads", "setTime+ydot [us]", "speed-up", "setY+ydot [us]", "speed-up");

		const unsigned int COUNT = 100;
		const unsigned int ROUNDS = 7;
		double base[2] = {0, 0};
		std::vector<double> reference;
		bool identical = true;
		double t = 0;
		for (int threads : threadCounts) {
			omp_set_num_threads(threads);
			// warm-up, also of the thread team
			m->setTime(t += 60);
			m->setY(y1.data());
			m->ydot(ydot.data());

			int failures = 0;
			const double timeStep = microseconds([&](unsigned int) {
				m->setTime(t += 60);
				failures += m->ydot(ydot.data());
			}, COUNT, ROUNDS);
			const double stateStep = microseconds([&](unsigned int k) {
				m->setY(k % 2 == 0 ? y2.data() : y1.data());
				failures += m->ydot(ydot.data());
			}, COUNT, ROUNDS);

			// the derivatives at the same states on every thread count
			m->setTime(0);
			m->setY(y2.data());
			failures += m->ydot(ydot.data());
			if (reference.empty())
				reference = ydot;
			else
				identical = identical && std::memcmp(reference.data(), ydot.data(), sizeof(double) * ydot.size()) == 0;
			if (failures != 0) {
				std::fprintf(stderr, "evaluation failed\n");
				return 1;
			}

			if (threads == threadCounts.front()) {
				base[0] = timeStep;
				base[1] = stateStep;
			}
			std::printf("%8d %22.1f %9.2f %22.1f %9.2f\n", threads, timeStep, base[0] / timeStep, stateStep,
						base[1] / stateStep);
		}
		std::printf("derivatives on all thread counts %s\n", identical ? "identical" : "DIFFERENT");
		m->m_minElementsPerThread = ModelImpl::MIN_ELEMENTS_PER_THREAD;
		m->m_processors = static_cast<unsigned int>(omp_get_num_procs());
		omp_set_num_threads(4);
		std::printf("team of the model for 4 threads: %u (at least %u elements per thread)\n",
					m->evaluationTeamSize(), ModelImpl::MIN_ELEMENTS_PER_THREAD);
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "%s\n", ex.msgStack().c_str());
		return 1;
	}
	std::remove((dir + "/GeometryInfo.txt").c_str());
	rmdir(dir.c_str());
	return benchHygrothermalWall(threadCounts);
}


// ---------------------------------------------------------------------------------------------
// Second part: the same 100 x 100 wall with the real heat and moisture balance ("BEHeatMoisture")
// and its inner flux modules (heat conduction, liquid water, vapour diffusion, moisture enthalpy),
// set up from a project file with the example's materials (masonry in columns 0-79, insulating
// plaster in columns 80-99; 2.5 mm x 1 cm cells) and constant surface heat and vapour exchange on
// both sides. Times setTime + ydot and setY + ydot (every element changed) on the same thread
// counts, with the requested team whatever the model's size, and checks that the derivatives of
// all thread counts agree bit for bit.

#include <filesystem>
#include <fstream>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>

namespace {

std::string hygrothermalStepList(unsigned int n, const char * width) {
	std::string s;
	for (unsigned int i = 0; i < n; ++i)
		s += (i == 0 ? "" : " ") + std::string(width);
	return s;
}

std::string hygrothermalExchange(const std::string & name, const std::string & type, const std::string & unit,
								 const char * value, const char * temperature, const char * rh)
{
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"" + type + "\" kind=\"Exchange\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"" + unit + "\">" + value + "</KOR:Parameter>\n"
		   "\t\t\t\t<CCReference type=\"Temperature\">" + temperature + "</CCReference>\n"
		   + (rh == nullptr ? std::string() : "\t\t\t\t<CCReference type=\"RelativeHumidity\">" + std::string(rh)
											  + "</CCReference>\n")
		   + "\t\t\t</BoundaryCondition>\n";
}

std::string hygrothermalAssignment(const std::string & type, const std::string & location,
								   const std::string & reference, const std::string & range)
{
	return "\t\t<Assignment type=\"" + type + "\" location=\"" + location + "\">\n\t\t\t<Reference>" + reference
		   + "</Reference>\n\t\t\t<Range>" + range + "</Range>\n\t\t</Assignment>\n";
}

std::string hygrothermalProjectText() {
	const std::string last = std::to_string(NX - 1) + " " + std::to_string(NY - 1);
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject fileVersion=\"6.1\">\n"
		   "\t<Init>\n\t\t<SimulationParameter>\n"
		   "\t\t\t<BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>\n"
		   "\t\t\t<Interval><KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter></Interval>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultTemperature\" unit=\"C\">20</DefaultInitialCondition>\n"
		   "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">60</DefaultInitialCondition>\n"
		   "\t\t</SimulationParameter>\n"
		   "\t</Init>\n"
		   "\t<Materials>\n"
		   "\t\t<MaterialReference name=\"Masonry\">${Project Directory}/materials/Masonry_101.m6</MaterialReference>\n"
		   "\t\t<MaterialReference name=\"Plaster\">${Project Directory}/materials/InsulatingPlaster_102.m6"
		   "</MaterialReference>\n"
		   "\t</Materials>\n"
		   "\t<Discretization>\n"
		   "\t\t<XSteps unit=\"m\">" + hygrothermalStepList(NX, "0.0025") + "</XSteps>\n"
		   "\t\t<YSteps unit=\"m\">" + hygrothermalStepList(NY, "0.01") + "</YSteps>\n"
		   "\t</Discretization>\n"
		   "\t<Conditions>\n\t\t<Interfaces>\n"
		   "\t\t\t<Interface name=\"Outside\" type=\"Detailed\"><BCReference>Outside heat</BCReference>"
		   "<BCReference>Outside vapour</BCReference></Interface>\n"
		   "\t\t\t<Interface name=\"Inside\" type=\"Detailed\"><BCReference>Inside heat</BCReference>"
		   "<BCReference>Inside vapour</BCReference></Interface>\n"
		   "\t\t</Interfaces>\n\t\t<BoundaryConditions>\n"
		   + hygrothermalExchange("Outside heat", "HeatConduction", "W/m2K", "25", "0 C", nullptr)
		   + hygrothermalExchange("Outside vapour", "VaporDiffusion", "s/m", "7.5e-08", "0 C", "80 %")
		   + hygrothermalExchange("Inside heat", "HeatConduction", "W/m2K", "8", "20 C", nullptr)
		   + hygrothermalExchange("Inside vapour", "VaporDiffusion", "s/m", "3e-08", "20 C", "50 %")
		   + "\t\t</BoundaryConditions>\n\t</Conditions>\n"
		   "\t<Assignments>\n"
		   + hygrothermalAssignment("Material", "Element", "Masonry", "0 0 79 " + std::to_string(NY - 1))
		   + hygrothermalAssignment("Material", "Element", "Plaster", "80 0 " + last)
		   + hygrothermalAssignment("Interface", "Left", "Outside", "0 0 0 " + std::to_string(NY - 1))
		   + hygrothermalAssignment("Interface", "Right", "Inside", std::to_string(NX - 1) + " 0 " + last)
		   + "\t</Assignments>\n</HygrionProject>\n";
}

/*! States around the initial ones, varying over the wall: energy by up to ±0.4 % (about ±1 K),
	moisture by up to ±20 %; 'shift' changes every element.
*/
std::vector<double> hygrothermalStates(const ModelImpl & m, const std::vector<double> & y0, double shift) {
	std::vector<double> y(y0);
	for (const HYGRION::Element & e : m.m_elements) {
		y[2 * e.m_n] *= 1 + 0.003 * (e.m_i / double(NX) - 0.5) + 0.001 * std::sin(0.1 * e.m_j) + 0.0005 * shift;
		y[2 * e.m_n + 1] *= 1 + 0.3 * (e.m_j / double(NY) - 0.5) + 0.05 * shift;
	}
	return y;
}

} // namespace


int benchHygrothermalWall(const std::vector<int> & threadCounts) {
	const char * tmp = std::getenv("TMPDIR");
	std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/bench_model_hm_XXXXXX";
	if (mkdtemp(&pattern[0]) == nullptr) {
		std::perror("mkdtemp");
		return 1;
	}
	const std::filesystem::path dir(pattern);
	int result = 0;
	try {
		std::filesystem::copy(std::filesystem::path(HYGRION_EXAMPLES_DIR) / "materials", dir / "materials");
		const std::string projectFile = (dir / "wall.h6p").string();
		std::ofstream(projectFile) << hygrothermalProjectText();

		HYGRION::ArgParser args;
		std::vector<std::string> argStrings = {"HygrionSolver", projectFile};
		std::vector<char *> argPointers;
		for (std::string & s : argStrings)
			argPointers.push_back(&s[0]);
		args.parse(static_cast<int>(argPointers.size()), argPointers.data());

		HYGRION_MODEL::Model model;
		model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
		model.init(args);
		ModelImpl & m = *ModelImpl::m_self;
		// the requested team whatever the model's and the machine's size, as in the first part
		m.m_minElementsPerThread = 1;
		m.m_processors = UINT_MAX;
		m.m_teamGovernor.m_adaptive = false;
		if (m.m_nEquations != 2 || m.m_nElements != NX * NY)
			throw KOR::Exception("Unexpected model: " + std::to_string(m.m_nEquations) + " equations, "
								 + std::to_string(m.m_nElements) + " elements.", "[benchHygrothermalWall]");

		const std::vector<double> y0(m.m_y.begin(), m.m_y.end());
		const std::vector<double> y1 = hygrothermalStates(m, y0, 0);
		const std::vector<double> y2 = hygrothermalStates(m, y0, 1);
		std::vector<double> ydot(m.m_n);

		std::string modules = m.m_moduleBE->identifier();
		for (const std::unique_ptr<HYGRION_MODEL::AbstractModuleFlux> & f : m.m_fluxModules)
			modules += std::string(" ") + f->identifier();
		std::printf("\nHeat and moisture balance: %u x %u elements, %u unknowns, %u sides (%u boundary)\n", NX, NY, m.m_n,
					m.m_nSides, m.m_nBoundarySides);
		std::printf("modules: %s\n", modules.c_str());
		std::printf("%8s %22s %9s %22s %9s\n", "threads", "setTime+ydot [us]", "speed-up", "setY+ydot [us]", "speed-up");

		const unsigned int COUNT = 50;
		const unsigned int ROUNDS = 7;
		double base[2] = {0, 0};
		std::vector<double> reference;
		bool identical = true;
		double t = 0;
		for (int threads : threadCounts) {
			omp_set_num_threads(threads);
			// warm-up, also of the thread team
			m.setTime(t += 60);
			m.setY(y1.data());
			m.ydot(ydot.data());

			int failures = 0;
			const double timeStep = microseconds([&](unsigned int) {
				m.setTime(t += 60);
				failures += m.ydot(ydot.data());
			}, COUNT, ROUNDS);
			const double stateStep = microseconds([&](unsigned int k) {
				m.setY(k % 2 == 0 ? y2.data() : y1.data());
				failures += m.ydot(ydot.data());
			}, COUNT, ROUNDS);

			// the derivatives at the same time and states on every thread count
			m.setTime(3600);
			m.setY(y2.data());
			failures += m.ydot(ydot.data());
			if (reference.empty())
				reference = ydot;
			else
				identical = identical && std::memcmp(reference.data(), ydot.data(), sizeof(double) * ydot.size()) == 0;
			if (failures != 0)
				throw KOR::Exception("Model evaluation failed on " + std::to_string(threads) + " threads.",
									 "[benchHygrothermalWall]");

			if (threads == threadCounts.front()) {
				base[0] = timeStep;
				base[1] = stateStep;
			}
			std::printf("%8d %22.1f %9.2f %22.1f %9.2f\n", threads, timeStep, base[0] / timeStep, stateStep,
						base[1] / stateStep);
		}
		std::printf("derivatives on all thread counts %s\n", identical ? "identical" : "DIFFERENT");
		if (!identical)
			result = 1;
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
	std::filesystem::remove_all(dir, ec);
	return result;
}
