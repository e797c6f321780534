#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <omp.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interval.h>
#include <HYGRION_OutputGrid.h>

#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "StandInModules.h"
#include "TestArgv.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

/*! A model whose definitions, materials, grid and storage steps are stand-ins: the project is
	taken as it is, and the grid has three elements in a row, four sides of which the outer two (0
	and 3) carry an interface. Other steps can be made to fail.
*/
class GridModel : public ModelImpl {
public:
	GridModel() {
		m_project.m_init.m_balanceEquationModule = "BEHeatMoisture";
		// the statistics step writes "progress.tsv"
		m_dirs.create(m_tmp.path(), "out");
	}

	void setupDefinitions() override {}
	void setupMaterials() override {}

	void setupClimateData() override {
		m_steps.push_back("climate");
		if (m_failClimate)
			m_failClimate();
	}
	void setupDiscretization() override {
		m_steps.push_back("grid");
		m_nElements = 3;
		m_elements.resize(3);
		m_sides.resize(4);
		m_nSides = 4;
		m_sides[0].m_interface = &m_interface;
		m_sides[3].m_interface = &m_interface;
	}
	// the stand-in grid has no materials to write a geometry file of
	void setupOutputs(bool) override {}
	void setupDataStorage() override {
		m_steps.push_back("storage");
		m_n = m_nElements * m_nEquations;
		m_y0.assign(m_n, -1);
		m_yNew.assign(m_n, 0);
	}

	test::TempDir				m_tmp;
	HYGRION::Interface			m_interface;
	std::function<void()>		m_failClimate;
	std::vector<std::string>	m_steps;
};


HYGRION::ArgParser & commandLine() {
	static HYGRION::ArgParser args;
	static bool parsed = false;
	if (!parsed) {
		test::parse(args, {"HygrionSolver", "wall.h6p"});
		parsed = true;
	}
	return args;
}

HYGRION::BoundaryCond boundaryCondition(HYGRION::BoundaryCond::condition_t type) {
	HYGRION::BoundaryCond bc;
	bc.m_type = type;
	bc.m_name = "bc";
	return bc;
}

HYGRION::FieldCond fieldCondition(HYGRION::FieldCond::condition_t type) {
	HYGRION::FieldCond fc;
	fc.m_type = type;
	fc.m_name = "fc";
	return fc;
}

} // namespace


// *** Set-up sequence ***

TEST(ModelSetup, InitialStateAndInputChecks) {
	test::StandInFactory factory;
	std::unique_ptr<GridModel> owner(new GridModel);
	GridModel & model = *owner;
	model.m_project.m_conditions.m_bcList.push_back(boundaryCondition(HYGRION::BoundaryCond::BC_HEAT_CONDUCTION));
	model.m_project.m_conditions.m_fcList.push_back(fieldCondition(HYGRION::FieldCond::FC_ENERGY_SOURCE));
	model.m_t = 5;
	test::IndentCapture capture;
	{
		// two threads asked for on 8 processors: the log says that one evaluates the 3 elements
		struct TwoThreads {
			TwoThreads() : m_before(omp_get_max_threads()) { omp_set_num_threads(2); }
			~TwoThreads() { omp_set_num_threads(m_before); }
			int m_before;
		} twoThreads;
		model.m_processors = 8;
		model.setupCalculation(commandLine());
	}

	// every module is checked once when created; initial values per element, then the input
	// checks: balance-equation module and sources per element, boundary flux modules on the
	// sides with interface (0, 3), inner ones on the others (1, 2), in evaluation order
	std::vector<std::string> calls = factory.m_calls;
	EXPECT_EQ(calls, std::vector<std::string>({
		"check BEHeatMoisture",
		"check BCFluxHeatConduction", "check FluxHeatConduction", "check FluxLiquidConvection",
		"check FluxMoistureEnthalpy", "check FluxVaporDiffusion",
		"check SourceEnergy",
		"init BEHeatMoisture 0", "init BEHeatMoisture 1", "init BEHeatMoisture 2",
		"prepare BEHeatMoisture 0", "prepare BEHeatMoisture 1", "prepare BEHeatMoisture 2",
		"prepare SourceEnergy 0", "prepare SourceEnergy 1", "prepare SourceEnergy 2",
		"prepare BCFluxHeatConduction 0", "prepare BCFluxHeatConduction 3",
		"prepare FluxHeatConduction 1", "prepare FluxHeatConduction 2",
		"prepare FluxLiquidConvection 1", "prepare FluxLiquidConvection 2",
		"prepare FluxVaporDiffusion 1", "prepare FluxVaporDiffusion 2",
		"prepare FluxMoistureEnthalpy 1", "prepare FluxMoistureEnthalpy 2"}));

	// element e's block holds what the stand-in wrote: 100 e + equation
	EXPECT_EQ(model.m_y0, std::vector<double>({0, 1, 100, 101, 200, 201}));
	EXPECT_EQ(model.m_y, model.m_y0);
	EXPECT_EQ(model.t(), -1);
	EXPECT_FALSE(model.m_tChanged);
	EXPECT_FALSE(model.m_yChanged);
	EXPECT_EQ(model.m_steps, std::vector<std::string>({"climate", "grid", "storage"}));

	// messages of the sequence itself, with their indentation
	const struct {
		const char * text;
		int indentation;
	} messages[] = {
		{"Initializing model\n", 0},
		{"Composing initial condition vector\n", 1},
		{"Model evaluation on 1 of 2 thread(s): 3 elements, at least 100 per thread, 8 processor(s).\n", 1},
		{"Input value checks\n", 1},
		{"Checking modules for runtime exceptions before starting calculation.\n", 2},
		{"Checking sources for runtime exceptions before starting calculation.\n", 2},
		{"Checking flux modules for runtime exceptions before starting calculation.\n", 2},
	};
	std::vector<std::string> expected;
	for (const auto & m : messages) {
		expected.push_back(m.text);
		EXPECT_EQ(capture.find(m.text).indentation, m.indentation) << m.text;
		EXPECT_EQ(capture.find(m.text).level, 1) << m.text;
	}
	EXPECT_EQ(capture.texts("[ModelImpl::setupCalculation]"), expected);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);

	// the model deletes its modules: the balance-equation module, the flux modules, the source modules
	factory.m_calls.clear();
	owner.reset();
	EXPECT_EQ(factory.m_calls, std::vector<std::string>({
		"delete BEHeatMoisture", "delete BCFluxHeatConduction", "delete FluxHeatConduction",
		"delete FluxLiquidConvection", "delete FluxVaporDiffusion", "delete FluxMoistureEnthalpy",
		"delete SourceEnergy"}));
}


TEST(ModelSetup, WithoutElementsOrModules) {
	// no field conditions, no boundary conditions, no elements: the checks print their headings only
	struct NoGrid : public ModelImpl {
		NoGrid() { m_dirs.create(m_tmp.path(), "out"); }
		test::TempDir m_tmp;
		void setupDefinitions() override {}
		void setupMaterials() override {}
		void setupDiscretization() override {}
		void setupOutputs(bool) override {}
	};
	test::StandInFactory factory;
	NoGrid model;
	model.m_project.m_init.m_balanceEquationModule = "BEHeat";
	test::MessageCapture capture;
	model.setupCalculation(commandLine());
	EXPECT_EQ(factory.m_calls, std::vector<std::string>({"check BEHeat", "check FluxHeatConduction"}));
	EXPECT_TRUE(model.m_y.empty());
	EXPECT_EQ(model.t(), -1);
}


TEST(ModelSetup, Failures) {
	const struct {
		const char * name;
		std::function<void(test::StandInFactory &, GridModel &)> arrange;
		std::vector<std::string> stack;
		std::vector<std::string> steps;	// the stand-in steps that ran
	} cases[] = {
		{"set-up step",
		 [](test::StandInFactory &, GridModel & m) {
			 m.m_failClimate = [] { throw KOR::Exception("No climate data.", "[ModelImpl::setupClimateData]"); };
		 },
		 {"No climate data.", "Error during model setup."}, {"climate"}},
		{"module check",
		 [](test::StandInFactory & f, GridModel &) { f.m_failingChecks.insert("FluxVaporDiffusion"); },
		 {"FluxVaporDiffusion cannot work.", "Error initializing module.", "Error during model setup."}, {"climate"}},
		{"balance-equation module check",
		 [](test::StandInFactory & f, GridModel &) { f.m_failingChecks.insert("BEHeatMoisture"); },
		 {"BEHeatMoisture cannot work.", "Error initializing BE module.", "Error during model setup."}, {}},
		{"input values of an element",
		 [](test::StandInFactory & f, GridModel &) { f.m_failingPreparation["BEHeatMoisture"] = 1; },
		 {"Invalid input in 1.", "Error during model setup."}, {"climate", "grid", "storage"}},
		{"input values of a side",
		 [](test::StandInFactory & f, GridModel &) { f.m_failingPreparation["BCFluxHeatConduction"] = 3; },
		 {"Invalid input in 3.", "Error during model setup."}, {"climate", "grid", "storage"}},
	};
	for (const auto & c : cases) {
		test::StandInFactory factory;
		GridModel model;
		model.m_project.m_conditions.m_bcList.push_back(boundaryCondition(HYGRION::BoundaryCond::BC_HEAT_CONDUCTION));
		model.m_y = {42};
		c.arrange(factory, model);
		test::MessageCapture capture;
		const KOR::Exception ex = test::thrown([&] { model.setupCalculation(commandLine()); });
		EXPECT_EQ(test::stackTexts(ex), c.stack) << c.name;
		EXPECT_STREQ(ex.location(), "[ModelImpl::setupCalculation]") << c.name;
		EXPECT_EQ(model.m_steps, c.steps) << c.name;
		// the states are not set, the indentation is back
		EXPECT_EQ(model.m_y, std::vector<double>({42})) << c.name;
		EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0) << c.name;
	}

	// other exceptions pass unchanged
	test::StandInFactory factory;
	GridModel model;
	model.m_failClimate = [] { throw std::runtime_error("out of memory"); };
	test::MessageCapture capture;
	EXPECT_THROW(model.setupCalculation(commandLine()), std::runtime_error);
	EXPECT_EQ(KOR::MessageHandlerRegistry::instance().activeHandler()->m_indentationLevel.load(), 0);
}


// Initial values that are no finite numbers are refused, naming the element, its material and
// the quantity; the project's initial conditions are checked before: values that are no
// finite numbers and temperatures the model cannot start from.
TEST(ModelSetup, InitialValuesWithoutMeaningAreRefused) {
	{
		// three elements of 0.1 m in a row
		struct Numbered : public GridModel {
			void setupDiscretization() override {
				GridModel::setupDiscretization();
				for (unsigned int i = 0; i < m_nElements; ++i) {
					m_elements[i].m_n = i;
					m_elements[i].m_xc = 0.05 + 0.1 * i;
					m_elements[i].m_yc = 0.5;
					m_elements[i].m_zc = 0.5;
				}
			}
		};
		test::StandInFactory factory;
		factory.m_initialValues[1] = std::numeric_limits<double>::infinity();
		Numbered model;
		test::MessageCapture capture;
		EXPECT_EQ(test::stackTexts([&] { model.setupCalculation(commandLine()); }), std::vector<std::string>({
			"The initial moisture mass density of element #1 at x = 0.15 m, y = 0.5 m, z = 0.5 m, of no material is inf, "
			"not a finite number.", "Error during model setup."}));
	}

	const double nan = std::nan("");
	const struct {
		HYGRION::InitialCond::condition_t type;
		double value;
		const char * unit;
		std::string error;
	} cases[] = {
		{HYGRION::InitialCond::IC_TEMPERATURE, 20, "C", "<no error>"},
		{HYGRION::InitialCond::IC_TEMPERATURE, 150, "K", "<no error>"},
		{HYGRION::InitialCond::IC_TEMPERATURE, 1000, "C", "<no error>"},
		{HYGRION::InitialCond::IC_TEMPERATURE, 1e300, "C",
		 "Initial condition 'ic' has the temperature 1e+300 C, outside the range of -123.15 C to 1000 C that the model "
		 "can start from."},
		{HYGRION::InitialCond::IC_TEMPERATURE, -124, "C",
		 "Initial condition 'ic' has the temperature -124 C, outside the range of -123.15 C to 1000 C that the model "
		 "can start from."},
		{HYGRION::InitialCond::IC_TEMPERATURE, 1274, "K",
		 "Initial condition 'ic' has the temperature 1274 K, outside the range of -123.15 C to 1000 C that the model "
		 "can start from."},
		{HYGRION::InitialCond::IC_TEMPERATURE, nan, "C", "Initial condition 'ic' has the value nan C, not a finite number."},
		{HYGRION::InitialCond::IC_RELATIVE_HUMIDITY, std::numeric_limits<double>::infinity(), "%",
		 "Initial condition 'ic' has the value inf %, not a finite number."},
		{HYGRION::InitialCond::IC_MOISTURE_MASS, nan, "kg/m3",
		 "Initial condition 'ic' has the value nan kg/m3, not a finite number."},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		HYGRION::InitialCond ic;
		ic.m_name = "ic";
		ic.m_type = c.type;
		ic.m_value.set("Value", c.value, KOR::Unit(c.unit));
		model.m_project.m_conditions.m_icList = {ic};
		std::string error = "<no error>";
		try {
			model.checkInitialConditions();
		}
		catch (KOR::Exception & ex) {
			error = ex.what();
			EXPECT_STREQ(ex.location(), "[ModelImpl::checkInitialConditions]");
		}
		EXPECT_EQ(error, c.error) << c.value << " " << c.unit;
	}
}


// The set-up writes no result file: "GeometryInfo.txt" waits for the files of the run.
TEST(ModelSetup, GeometrySummaryIsKeptBack) {
	struct WithSummary : public GridModel {
		void setupDiscretization() override {
			GridModel::setupDiscretization();
			if (m_deferResultFiles)
				m_geometryInfo = "summary\n";
		}
	};
	test::StandInFactory factory;
	WithSummary model;
	test::MessageCapture capture;
	model.setupCalculation(commandLine());
	EXPECT_TRUE(model.m_deferResultFiles);
	EXPECT_EQ(model.m_geometryInfo, "summary\n");
	EXPECT_TRUE(test::entries(model.m_tmp.file("out/results")).empty());
	model.openOutputFiles(false);
	EXPECT_EQ(test::readFile(model.m_tmp.file("out/results/GeometryInfo.txt")), "summary\n");
}


TEST(ModelSetup, StateVectorOfWrongSize) {
	// a grid without matching storage is reported, not written beyond the vector
	struct NoStorage : public GridModel {
		void setupDataStorage() override {}
	};
	test::StandInFactory factory;
	NoStorage model;
	test::MessageCapture capture;
	EXPECT_EQ(test::stackTexts([&] { model.setupCalculation(commandLine()); }), std::vector<std::string>({
		"Initial state vector holds 0 values, but the model has 3 elements with 2 balance equations each.",
		"Error during model setup."}));
}


TEST(ModelSetup, SelfPointer) {
	ModelImpl first;
	EXPECT_EQ(ModelImpl::m_self, &first);
	{
		ModelImpl second;
		EXPECT_EQ(ModelImpl::m_self, &second);
	}
	// the destructor leaves the pointer alone
	EXPECT_NE(ModelImpl::m_self, &first);
	ModelImpl::m_self = &first;

	// listing the quantities of a project works on a temporary model and restores the pointer,
	// also when it fails
	HYGRION::Project project;
	project.m_init.m_balanceEquationModule = "BENone";
	test::MessageCapture capture;
	EXPECT_EQ(test::messageOf([&] { ModelImpl::availableQuantityNames(project); }),
			  "There is no BE module known with identifier 'BENone'.");
	EXPECT_EQ(ModelImpl::m_self, &first);
	test::StandInFactory factory;
	project.m_init.m_balanceEquationModule = "BEHeat";
	ModelImpl::availableQuantityNames(project);
	EXPECT_EQ(ModelImpl::m_self, &first);
}


// *** Interface to the solver framework ***

TEST(ModelInterface, EndTime) {
	const KOR::Unit day("d");
	const struct {
		double start;
		double end;			// < 0: not set
		double duration;	// < 0: not set
		double tEnd;		// in days
	} cases[] = {
		{1, 10, 3, 9},		// End wins over Duration
		{1, -1, 3, 3},		// Duration whatever Start is
		{0, 365, -1, 365},
		{2.5, 3, -1, 0.5},
	};
	for (const auto & c : cases) {
		ModelImpl model;
		HYGRION::Interval & interval = model.m_project.m_init.m_interval;
		interval = HYGRION::Interval();
		interval.m_para[HYGRION::Interval::P_START].set("Start", c.start, day);
		if (c.end >= 0)
			interval.m_para[HYGRION::Interval::P_END].set("End", c.end, day);
		if (c.duration >= 0)
			interval.m_para[HYGRION::Interval::P_DURATION].set("Duration", c.duration, day);
		EXPECT_DOUBLE_EQ(model.tEnd(), c.tEnd * 86400) << c.start << " " << c.end << " " << c.duration;
	}
}


TEST(ModelInterface, NextOutputTime) {
	ModelImpl model;
	const KOR::Unit s("s");
	model.m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].set("Start", 1800, s);

	// without output grids: the largest finite double, minus Start
	EXPECT_EQ(model.nextOutputTime(0), std::numeric_limits<double>::max() - 1800);

	// grids of 2 h and 1 h steps from 0: after calendar time 0 + 1800 s their next times are
	// 7200 s and 3600 s; the model time of the earlier is 3600 - 1800
	for (double step : {7200.0, 3600.0}) {
		HYGRION::OutputGrid grid;
		HYGRION::Interval interval;
		interval.setStartEnd(0, 10, KOR::Unit("d"));
		interval.m_para[HYGRION::Interval::P_STEPSIZE].set("StepSize", step, s);
		grid.m_intervals.push_back(interval);
		model.m_project.m_outputs.m_grids.push_back(grid);
	}
	EXPECT_DOUBLE_EQ(model.nextOutputTime(0), 1800);
	// model time 1800 is calendar time 3600: next are 7200 and 7200
	EXPECT_DOUBLE_EQ(model.nextOutputTime(1800), 5400);
	STEPRA::OutputScheduler * scheduler = model.outputScheduler();
	EXPECT_EQ(scheduler, static_cast<STEPRA::OutputScheduler *>(&model));
	EXPECT_DOUBLE_EQ(scheduler->nextOutputTime(0), 1800);
}


TEST(ModelInterface, RestartData) {
	ModelImpl model;
	// no output files: nothing to store, nothing written
	EXPECT_EQ(model.serializationSize(), 0u);
	char untouched[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
	void * p = untouched;
	model.serialize(p);
	EXPECT_EQ(std::string(untouched, 8), "abcdefgh");
	EXPECT_EQ(p, static_cast<void *>(untouched));

	// three files, one without time integrals: 2 + 0 + 1 values, 24 bytes in file and value order
	model.m_outputFileData.resize(3);
	model.m_outputFileData[0].m_integral = {1.5, -2.25};
	model.m_outputFileData[2].m_integral = {1e300};
	EXPECT_EQ(model.serializationSize(), 24u);
	char buffer[24];
	p = buffer;
	model.serialize(p);
	EXPECT_EQ(p, static_cast<void *>(buffer));
	EXPECT_EQ(std::string(buffer, 24), test::f64(1.5) + test::f64(-2.25) + test::f64(1e300));

	// read back into integrals of the same lengths
	ModelImpl restarted;
	restarted.m_outputFileData.resize(3);
	restarted.m_outputFileData[0].m_integral.assign(2, 0);
	restarted.m_outputFileData[2].m_integral.assign(1, 0);
	p = buffer;
	restarted.deserialize(p);
	EXPECT_EQ(p, static_cast<void *>(buffer));
	EXPECT_EQ(restarted.m_outputFileData[0].m_integral, std::vector<double>({1.5, -2.25}));
	EXPECT_TRUE(restarted.m_outputFileData[1].m_integral.empty());
	EXPECT_EQ(restarted.m_outputFileData[2].m_integral, std::vector<double>({1e300}));
}


TEST(ModelInterface, CallsThroughTheFrameworkInterface) {
	ModelImpl model;
	model.m_nElements = 3;
	model.m_nEquations = 2;
	model.m_n = 6;
	model.m_y0 = {1, 2, 3, 4, 5, 6};
	model.m_yNew.assign(6, 0);
	model.m_project.m_init.m_solverSettings.m_para[HYGRION::SolverSettings::P_INITIAL_TIME_STEP]
		.set("InitialTimeStep", 2, KOR::Unit("min"));
	model.m_project.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2007);
	model.m_project.m_init.m_interval.m_para[HYGRION::Interval::P_START].set("Start", 59, KOR::Unit("d"));

	STEPRA::ModelInterfaceADI * adi = &model;
	EXPECT_EQ(adi->n(), 6u);
	EXPECT_EQ(adi->nElements(), 3u);
	EXPECT_EQ(adi->nEquations(), 2u);
	EXPECT_EQ(adi->y0(), model.m_y0.data());
	EXPECT_EQ(adi->t0(), 0);
	EXPECT_DOUBLE_EQ(adi->dt0(), 120);
	EXPECT_EQ(adi->t(), -1);
	EXPECT_EQ(adi->indicesZ(), nullptr);

	// the active flux direction: all after construction
	EXPECT_EQ(adi->activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_ALL);
	adi->setActiveFluxDirection(STEPRA::ModelInterfaceADI::FD_Y);
	EXPECT_EQ(model.m_activeFluxDirection, STEPRA::ModelInterfaceADI::FD_Y);
	EXPECT_EQ(adi->activeFluxDirection(), STEPRA::ModelInterfaceADI::FD_Y);

	// setY only stores the states; the time stays
	const double y[6] = {6, 5, 4, 3, 2, 1};
	EXPECT_EQ(adi->setY(y), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_EQ(model.m_yNew, std::vector<double>({6, 5, 4, 3, 2, 1}));
	EXPECT_TRUE(model.m_yChanged);
	EXPECT_EQ(adi->t(), -1);

	// model time 1 h is calendar day 59 (counted from 0) of 2007, 1 h: 31 January days and 28
	// February days before it, so 1 March, 1:00
	EXPECT_EQ(adi->simTime2DateTimeString(3600), "01.03.07  1:00:00");
	// one day later
	EXPECT_EQ(adi->simTime2DateTimeString(86400 + 3600), "02.03.07  1:00:00");
}
