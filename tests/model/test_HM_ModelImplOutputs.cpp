#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <KOR_crypt.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interval.h>

#include <HM_ModelImpl.h>

#include "OutputFixture.h"

using HYGRION::Assignment;
using HYGRION::OutputFile;
using HYGRION_MODEL::ModelImpl;

namespace {

/*! A model with outputs in a temporary directory: set up by build(), outputs by setupOutputs()
	and their files written by openOutputFiles().
*/
class OutputTest : public test::TempDirTest {
protected:
	void build(const test::OutputProject & project) { test::setupOutputModel(*m_model, m_p, project, m_dir); }

	/*! The path of an output file of the results directory. */
	std::string results(const std::string & name) const { return m_dir + "/out/results/" + name; }

	/*! States of a uniform temperature (and moisture 1). */
	std::vector<double> uniform(double temperature) const {
		return test::statesOf(*m_model, m_p, [=](unsigned int, unsigned int) { return temperature; },
							  [](unsigned int, unsigned int) { return 1.0; });
	}

	/*! The texts of the messages with this function id. */
	std::vector<std::string> texts(const std::string & functionId) const {
		std::vector<std::string> r;
		for (const test::MessageCapture::Entry & e : m_capture.m_entries)
			if (e.functionId == functionId)
				r.push_back(e.text);
		return r;
	}

	test::MessageCapture			m_capture;
	test::ThreadCount				m_threads{1};
	test::Physics					m_p;
	std::unique_ptr<ModelImpl>		m_model{new ModelImpl};
};


/*! Side numbers of the sides of element e (those that the model kept). */
std::set<int> sidesOf(const ModelImpl & m, unsigned int e) {
	std::set<int> r;
	for (const HYGRION::Side & s : m.m_sides)
		if ((s.m_leftElement != nullptr && s.m_leftElement->m_n == e)
			|| (s.m_rightElement != nullptr && s.m_rightElement->m_n == e))
			r.insert(static_cast<int>(s.m_index));
	return r;
}

/*! Number of the boundary side of the wall at its lower (left) or upper (right) end. */
unsigned int boundarySide(const ModelImpl & m, bool lower) {
	for (const HYGRION::Side & s : m.m_sides)
		if (s.m_interface != nullptr && (lower ? s.m_rightElement != nullptr : s.m_leftElement != nullptr))
			return s.m_index;
	ADD_FAILURE() << "no boundary side";
	return 0;
}

} // namespace


// *** Output sets ***

TEST_F(OutputTest, CoordinateAssignments) {
	// columns of 1 and 2 m, one row of 1 m, 1 m deep
	const struct {
		double x;
		unsigned int column;	// 2: outside
	} cases[] = {
		{0.0, 0}, {0.5, 0}, {1.0, 0},		// a border belongs to the lower cell
		{1.0 + 1e-12, 0},					// still within the margin
		{1.001, 1}, {3.0, 1},				// the end of the grid: the last cell
		{3.01, 2},
	};
	for (const auto & c : cases) {
		m_model.reset(new ModelImpl);
		test::OutputProject project;
		project.outputs.push_back(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
		test::TempDir dir;
		m_model->m_dirs.create(dir.path(), "out");
		Assignment & a = test::assign(*m_model, Assignment::ST_OUTPUT, Assignment::SL_COORDINATE, "T", 0, 0, 0, 0, 0, 0);
		a.m_x = c.x;
		a.m_y = 0.5;
		a.m_z = 0.5;
		m_model->m_project.m_outputs.m_outputDefinitions = project.outputs;
		if (c.column == 2) {
			const std::vector<std::string> stack = test::stackTexts([&] {
				test::setupPhysicsModel(*m_model, m_p, 2, 1, {}, dir.path());
			});
			ASSERT_FALSE(stack.empty());
			EXPECT_EQ(stack.front(), "Output file assignment 'T' to coordinate [3.01,0.5,0.5] is outside of the "
									 "defined geometry.");
			continue;
		}
		test::setupPhysicsModel(*m_model, m_p, 2, 1, {}, dir.path());
		EXPECT_EQ(m_model->m_project.m_outputs.m_outputDefinitions[0].m_objectIndexes,
				  std::set<int>({static_cast<int>(test::elementAt(*m_model, c.column, 0))})) << c.x;
		const HYGRION::Range & r = m_model->m_project.m_assignments.m_assignmentList.front().m_range;
		EXPECT_EQ(r.x1, c.column) << c.x;
		EXPECT_EQ(r.x2, c.column) << c.x;
	}
}


TEST_F(OutputTest, FluxAtElementSelectsTheSidesOfTheElement) {
	// the middle element of a 3 x 3 grid: its left, right, bottom and top sides; a state output
	// of the same range the element itself
	test::OutputProject project;
	project.nx = 3;
	project.ny = 3;
	project.add(test::outputDefinition("q", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE), 1, 1, 1, 1);
	project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE), 1, 1, 1, 1);
	build(project);
	const unsigned int e = test::elementAt(*m_model, 1, 1);
	const std::vector<OutputFile> & o = m_model->m_project.m_outputs.m_outputDefinitions;
	EXPECT_EQ(sidesOf(*m_model, e).size(), 4u);
	EXPECT_EQ(o[0].m_objectIndexes, sidesOf(*m_model, e));
	EXPECT_EQ(o[1].m_objectIndexes, std::set<int>({static_cast<int>(e)}));
}


TEST_F(OutputTest, AssignmentErrors) {
	const struct {
		const char * quantity;
		Assignment::location_t location;
		const char * reference;
		std::string text;
	} cases[] = {
		{"Temperature", Assignment::SL_BOTTOM, "o", "Invalid assignment location 'Bottom' for output of quantity 'Temperature'."},
		{"FluxHeatConduction", Assignment::SL_COORDINATE, "o",
		 "Invalid assignment location 'Coordinate' for output of quantity 'FluxHeatConduction'."},
		{"NoSuchQuantity", Assignment::SL_ELEMENT, "o", "Unkown or undefined quantity in output file 'o'"},
		{"Temperature", Assignment::SL_ELEMENT, "other",
		 "Output assignment refers to output file definition 'other', which does not exist."},
	};
	for (const auto & c : cases) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		m_model->m_project.m_outputs.m_outputDefinitions.push_back(
			test::outputDefinition("o", c.quantity, OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
		test::assign(*m_model, Assignment::ST_OUTPUT, c.location, c.reference, 0, 0, 0, 0, 0, 0);
		const std::vector<std::string> stack = test::stackTexts([&] {
			test::setupPhysicsModel(*m_model, m_p, 2, 1, {}, dir.path());
		});
		// the error itself, or the error above the lookup's own
		EXPECT_NE(std::find(stack.begin(), stack.end(), c.text), stack.end()) << c.text;
	}
}


// What the model's set-up refuses for the place of an output, the static list of refused
// output locations (which the main program's project check and FMU export show) names with the
// same reason, and nothing else: both ask one rule. A state or source in elements or at a
// coordinate, a flux in elements or on a side, a boundary flux on a side.
TEST_F(OutputTest, RefusedOutputLocationsAreWhatTheSetUpRefuses) {
	const struct {
		const char *			quantity;
		Assignment::location_t	location;
		bool					refused;
	} cases[] = {
		{"Temperature", Assignment::SL_LEFT, true},
		{"Temperature", Assignment::SL_RIGHT, true},
		{"Temperature", Assignment::SL_ELEMENT, false},
		{"Temperature", Assignment::SL_COORDINATE, false},
		{"ThermalLoad", Assignment::SL_TOP, true},
		{"ThermalLoad", Assignment::SL_ELEMENT, false},
		{"FluxHeatConduction", Assignment::SL_LEFT, false},
		{"FluxHeatConduction", Assignment::SL_ELEMENT, false},
		{"FluxHeatConduction", Assignment::SL_COORDINATE, true},
		{"FluxShortWaveRadiationDirect", Assignment::SL_ELEMENT, true},
		{"FluxShortWaveRadiationDirect", Assignment::SL_RIGHT, false},
	};
	for (const auto & c : cases) {
		const std::string what = std::string(c.quantity) + " at " + std::to_string(c.location);
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		m_model->m_project.m_outputs.m_outputDefinitions.push_back(
			test::outputDefinition("o", c.quantity, OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
		test::assign(*m_model, Assignment::ST_OUTPUT, c.location, "o", 0, 0, 0, 0, 0, 0);
		Assignment & a = m_model->m_project.m_assignments.m_assignmentList.back();
		a.m_x = 0.5;
		a.m_y = 0.5;
		a.m_z = 0.5;
		const std::vector<std::pair<std::string, std::string> > listed =
			ModelImpl::refusedOutputLocations(m_model->m_project, nullptr);
		const std::vector<std::string> stack = test::stackTexts([&] {
			test::setupPhysicsModel(*m_model, m_p, 2, 1, {}, dir.path());
		});
		std::string thrown;
		for (const std::string & text : stack) {
			if (text.rfind("Invalid assignment location", 0) == 0)
				thrown = text;
		}
		EXPECT_EQ(!thrown.empty(), c.refused) << what << "\n" << (stack.empty() ? "" : stack.front());
		if (c.refused) {
			ASSERT_EQ(listed.size(), 1u) << what;
			EXPECT_EQ(listed[0].first, "o");
			EXPECT_EQ(listed[0].second, thrown) << what;
		}
		else {
			EXPECT_TRUE(listed.empty()) << what << ": " << (listed.empty() ? "" : listed[0].second);
		}
	}
	EXPECT_EQ(Assignment(Assignment::ST_OUTPUT).outputLocationProblem(KOR::Quantity::BCFLUX, "HeatFlux"),
			  "Invalid assignment location 'Element' for output of quantity 'HeatFlux'.");

	// one entry per output definition, the first refused assignment's; outputs of quantities the
	// model does not define and assignments without their definition are left to the set-up
	HYGRION::Project p;
	p.m_outputs.m_outputDefinitions = {
		test::outputDefinition("T", "Temperature", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE),
		test::outputDefinition("X", "NoSuchQuantity", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE) };
	for (Assignment::location_t l : { Assignment::SL_ELEMENT, Assignment::SL_LEFT, Assignment::SL_RIGHT }) {
		Assignment a(Assignment::ST_OUTPUT);
		a.m_location = l;
		for (const char * name : { "T", "X", "Missing" }) {
			a.m_referenceName = name;
			p.m_assignments.m_assignmentList.push_back(a);
		}
	}
	const std::vector<std::pair<std::string, std::string> > refused = ModelImpl::refusedOutputLocations(p, nullptr);
	ASSERT_EQ(refused.size(), 1u);
	EXPECT_EQ(refused[0].first, "T");
	EXPECT_EQ(refused[0].second, "Invalid assignment location 'Left' for output of quantity 'Temperature'.");
}


TEST_F(OutputTest, OutputWithoutSides) {
	// the bottom of row 0 has no interface: its sides are not in the model
	test::OutputProject project;
	project.add(test::outputDefinition("q", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
				0, 0, 1, 0, Assignment::SL_BOTTOM);
	build(project);
	EXPECT_TRUE(m_model->m_project.m_outputs.m_outputDefinitions[0].m_objectIndexes.empty());
	const KOR::Exception ex = test::thrown([&] { m_model->setupOutputs(false); });
	EXPECT_STREQ(ex.what(), "Output file definition 'q' is not assigned to valid and used sides/elements. Possibly the "
							"output was assigned to a side that has no interface assigned (hence this side would be "
							"adiabat/tight). Consequently, the side was removed and flux outputs may not be defined, "
							"there.");
	EXPECT_STREQ(ex.location(), "[ModelImpl::setupOutputs]");
}


// The output set-up writes no file: the geometry file and the output files wait for
// openOutputFiles(), once the whole set-up has passed.
TEST_F(OutputTest, SetUpWritesNoFile) {
	test::OutputProject project;
	project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE), 0, 0, 1, 0);
	build(project);
	// (the stand-in grid's set-up wrote its summary)
	const std::vector<std::string> before = test::entries(m_dir + "/out/results");
	EXPECT_EQ(before, std::vector<std::string>({"GeometryInfo.txt"}));
	m_model->setupOutputs(false);
	EXPECT_EQ(test::entries(m_dir + "/out/results"), before);
	// the values per row are known all the same: one per selected element
	EXPECT_EQ(m_model->m_outputFileData[0].m_resFile->m_nValues, 2u);
	m_model->openOutputFiles(false);
	const std::vector<std::string> files = test::entries(m_dir + "/out/results");
	ASSERT_EQ(files.size(), 3u);
	EXPECT_EQ(files[1], "T.h6o");
	EXPECT_EQ(files[2].substr(0, 5), "wall_");
	EXPECT_EQ(test::readHeader(results("T.h6o"))->m_nums, std::vector<unsigned int>({0, 1}));
}


// Output grids whose steps make no progress within the simulation (5 d) are refused, naming the
// grid, the interval and the value: a step of 1e-300 h kept the run in an endless loop.
TEST_F(OutputTest, OutputGridsWithoutProgressAreRefused) {
	const double inf = std::numeric_limits<double>::infinity();
	auto interval = [](double startHours, double durationHours, double stepHours) {
		HYGRION::Interval i;
		i.setStartDuration(startHours, durationHours, KOR::Unit("h"));
		i.m_para[HYGRION::Interval::P_STEPSIZE] = KOR::Parameter("StepSize", stepHours, "h");
		return i;
	};
	const struct {
		const char * name;
		std::vector<HYGRION::Interval> intervals;
		std::string error;
	} cases[] = {
		{"hourly", {interval(0, 0, 1)}, "<no error>"},
		{"a step of 1e-300 h", {interval(0, 0, 1e-300)},
		 "Interval #1 of output grid 'Hourly': StepSize 1e-300 h does not advance the output time 432000 s."},
		{"a step that is not a number", {interval(0, 0, std::nan(""))},
		 "Interval #1 of output grid 'Hourly': StepSize is nan h, not a finite number."},
		{"an infinite step", {interval(0, 0, inf)}, "Interval #1 of output grid 'Hourly': StepSize is inf h, not a finite number."},
		// 5 d in steps of 1e-10 h: 1.2e12 output times
		{"too many steps", {interval(0, 0, 1e-10)},
		 "Interval #1 of output grid 'Hourly': StepSize 1e-10 h gives 1.2e+12 output times within the simulation, more "
		 "than the limit of 4294967295."},
		// only the part within the simulation counts: a fine step for one hour, and a second
		// interval that begins after the end of the simulation
		{"a fine first hour", {interval(0, 1, 1e-6), interval(0, 0, 1)}, "<no error>"},
		{"after the end", {interval(0, 200, 1), interval(0, 0, 1e-300)}, "<no error>"},
		{"a second interval without progress", {interval(0, 24, 1), interval(0, 0, 1e-300)},
		 "Interval #2 of output grid 'Hourly': StepSize 1e-300 h does not advance the output time 432000 s."},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.name);
		test::OutputProject project;
		project.grids[0].m_intervals = c.intervals;
		project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
		m_model.reset(new ModelImpl);
		build(project);
		const std::vector<std::string> before = test::entries(m_dir + "/out/results");
		std::string error = "<no error>";
		std::string where;
		try {
			m_model->setupOutputs(false);
		}
		catch (KOR::Exception & ex) {
			error = ex.what();
			where = ex.location();
		}
		EXPECT_EQ(error, c.error);
		if (error != "<no error>") {
			EXPECT_EQ(where, "[ModelImpl::checkOutputGridSteps]");
		}
		EXPECT_EQ(test::entries(m_dir + "/out/results"), before);
	}
}


TEST_F(OutputTest, TimeAggregationIsAnnouncedOnce) {
	test::OutputProject project;
	project.add(test::outputDefinition("none", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	project.add(test::outputDefinition("ignored", "FluxAirConvection", OutputFile::SPACE_MEAN, OutputFile::TIME_MEAN));
	project.add(test::outputDefinition("mean", "Temperature", OutputFile::SPACE_MEAN, OutputFile::TIME_MEAN));
	project.add(test::outputDefinition("max", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_MAX), 0, 0, 1, 0);
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	std::vector<std::string> enabling;
	for (const std::string & t : texts("[ModelImpl::setupOutputs]"))
		if (t.find("Enabling") == 0)
			enabling.push_back(t);
	EXPECT_EQ(enabling, std::vector<std::string>({"Enabling computation of integral/min/max outputs because of output "
		"file '" + results("mean.h6o") + "'. Note: this requires some additional computation after each step.\n"}));
	EXPECT_TRUE(m_model->m_computeIntegralOutputs);
	// sized by the columns; extremes start at the opposite end
	const ModelImpl::OutputFileData & max = m_model->m_outputFileData[3];
	EXPECT_EQ(max.m_lastValues, std::vector<double>(2, std::numeric_limits<double>::lowest()));
	EXPECT_EQ(m_model->m_outputFileData[2].m_integral, std::vector<double>(1, 0.0));
	EXPECT_EQ(m_model->m_lastStepTime, -1.0);

	// all time-aggregated outputs ignored: no aggregation
	m_model.reset(new ModelImpl);
	test::TempDir dir;
	test::OutputProject ignored;
	ignored.add(test::outputDefinition("ignored", "FluxAirConvection", OutputFile::SPACE_MEAN, OutputFile::TIME_MEAN));
	test::setupOutputModel(*m_model, m_p, ignored, dir.path());
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	EXPECT_FALSE(m_model->m_computeIntegralOutputs);
}


// *** Output files ***

TEST_F(OutputTest, IgnoredOutputsAndBoundaryFluxWithoutQuantity) {
	// FluxAirConvection is defined, but no module computes it; FluxLiquidConvection is also
	// defined as a boundary flux quantity (as every flux), which no boundary module computes
	test::OutputProject project;
	project.add(test::outputDefinition("air", "FluxAirConvection", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	project.add(test::outputDefinition("liquid", "FluxLiquidConvection", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
				0, 0, 1, 0);
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	EXPECT_EQ(texts("[ModelImpl::createResFileFiles]"), std::vector<std::string>({
		"Quantity with ID name 'FluxAirConvection' is not being generated with current set of selected modules. "
		"Output is ignored.",
		"Boundary flux with ID name 'FluxLiquidConvection' is not being generated with current set of selected "
		"modules. Output flux, if requested, will be always 0.",
		"Output definition 'liquid' is assigned to at least one internal side, therefore field flux sign convention "
		"is used.\n"}));
	EXPECT_EQ(m_model->m_outputFileData[0].m_resFile, nullptr);
	EXPECT_FALSE(KOR::Path(results("air.h6o")).exists());
	EXPECT_EQ(m_model->m_outputFileData[1].m_bcQuantityIndex, -1);

	// w = 1 and 3 in the columns of 1 and 2 m: inner liquid flux 0.75 (1 - 3) / 1.5 = -1; 0 on
	// the boundary sides
	const std::vector<double> y = test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 20.0; },
												 [](unsigned int i, unsigned int) { return i == 0 ? 1.0 : 3.0; });
	m_model->cacheOutputs(0, y.data());
	const std::unique_ptr<RESFILE::ResFile> header = test::readHeader(results("liquid.h6o"));
	const test::Rows rows = test::readRows(results("liquid.h6o"));
	ASSERT_EQ(rows.values.size(), 1u);
	ASSERT_EQ(header->m_nums.size(), 3u);
	for (std::size_t j = 0; j < 3; ++j)
		EXPECT_DOUBLE_EQ(rows.values[0][j], m_model->m_sides[header->m_nums[j]].m_interface == nullptr ? -1.0 : 0.0) << j;
}


TEST_F(OutputTest, UnitsOfTheValues) {
	test::OutputProject project;
	project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	project.add(test::outputDefinition("Q", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	project.add(test::outputDefinition("P", "ThermalLoad", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE));
	project.add(test::outputDefinition("K", "Temperature", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE, "Hourly", "K"));
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	EXPECT_EQ(test::readHeader(results("T.h6o"))->m_valueUnit, "C");
	EXPECT_EQ(test::readHeader(results("Q.h6o"))->m_valueUnit, "J/m3");
	EXPECT_EQ(test::readHeader(results("P.h6o"))->m_valueUnit, "J/s");
	EXPECT_EQ(test::readHeader(results("K.h6o"))->m_valueUnit, "K");

	// the model holds temperatures in the base unit K; the files get the unit they name
	const std::vector<double> y = uniform(293.15);
	m_model->cacheOutputs(0, y.data());
	EXPECT_DOUBLE_EQ(test::readRows(results("K.h6o")).values.at(0).at(0), 293.15);
	EXPECT_NEAR(test::readRows(results("T.h6o")).values.at(0).at(0), 20, 1e-12);

	const struct {
		const char * unit;
		std::vector<std::string> stack;
	} errors[] = {
		{"Grad", {"Unit 'Grad' not found.", "Invalid unit Grad requested for output file T.",
				  "Error opening/creating output file #0, 'T'."}},
		{"kg/m3", {"Unit kg/m3 requested for output file T cannot be converted to base unit C defined for output "
				   "quantity Temperature.", "Error opening/creating output file #0, 'T'."}},
	};
	for (const auto & c : errors) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		test::OutputProject p;
		p.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE, "Hourly", c.unit));
		test::setupOutputModel(*m_model, m_p, p, dir.path());
		EXPECT_EQ(test::stackTexts([&] { m_model->setupOutputs(false); }), c.stack) << c.unit;
	}
}


TEST_F(OutputTest, SignConventionMessagesAndBoundaryFluxOnBoundarySidesOnly) {
	test::OutputProject project;
	project.add(test::outputDefinition("boundary", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
				0, 0, 0, 0, Assignment::SL_LEFT);
	project.add(test::outputDefinition("all", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE), 0, 0, 1, 0);
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	EXPECT_EQ(texts("[ModelImpl::createResFileFiles]"), std::vector<std::string>({
		"Output definition 'boundary' is only assigned to boundary sides, therefore boundary flux sign convention is used.\n",
		"Output definition 'all' is assigned to at least one internal side, therefore field flux sign convention is used.\n"}));
	EXPECT_TRUE(m_model->m_outputFileData[0].m_boundarySignConvention);
	EXPECT_FALSE(m_model->m_outputFileData[1].m_boundarySignConvention);
}


TEST_F(OutputTest, GeometryFile) {
	// the name: "<project base>_<hash of the lines between "<Materials>" and "</Discretization>">"
	const std::string head = "<?xml version=\"1.0\"?>\n<HygrionProject>\n";
	const std::vector<std::string> lines = {"\t<Materials>", "\t\t<MaterialReference name=\"Brick\">b.m6</MaterialReference>",
											"\t</Materials>", "\t<Discretization>", "\t\t<XSteps>1 2</XSteps>",
											"\t</Discretization>", "\t<Outputs>", "\t</Outputs>", "</HygrionProject>"};
	auto projectText = [&](const std::string & material, const std::string & outputs) {
		std::string text = head;
		for (std::string line : lines) {
			if (line.find("MaterialReference") != std::string::npos)
				line = material;
			if (line == "\t</Outputs>")
				line = outputs + line;
			text += line + "\n";
		}
		return text;
	};
	auto geometryName = [&](const std::string & text) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		test::OutputProject project;
		project.add(test::outputDefinition("T", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
		test::setupOutputModel(*m_model, m_p, project, dir.path());
		test::writeFile(dir.path() + "/wall.h6p", text);
		m_model->setupOutputs(false);
		m_model->openOutputFiles(false);
		// the output file names the geometry file and the hash of its tables: the bytes behind
		// the 16-byte head of the file
		const std::unique_ptr<RESFILE::ResFile> header = test::readHeader(dir.path() + "/out/results/T.h6o");
		const std::string geo = test::readFile(dir.path() + "/out/results/" + header->m_geoFileName.str());
		EXPECT_GT(geo.size(), 16u);
		EXPECT_EQ(header->m_geoFileHash, KOR::SuperFastHash(geo.substr(16)));
		return header->m_geoFileName.str();
	};
	const std::string material = "\t\t<MaterialReference name=\"Brick\">b.m6</MaterialReference>";
	const std::string hashed = "\t\t<MaterialReference name=\"Brick\">b.m6</MaterialReference>\t</Materials>"
							   "\t<Discretization>\t\t<XSteps>1 2</XSteps>";
	const std::string first = geometryName(projectText(material, ""));
	EXPECT_EQ(first, "wall_" + std::to_string(KOR::SuperFastHash(hashed)) + ".g6a");
	EXPECT_EQ(geometryName(projectText(material, "")), first);
	EXPECT_EQ(geometryName(projectText(material, "\t\t<OutputFile name=\"x\"/>\n")), first);
	EXPECT_NE(geometryName(projectText("\t\t<MaterialReference name=\"Brick\">c.m6</MaterialReference>", "")), first);
	// without a project file: the hash of the empty text
	EXPECT_EQ(geometryName(std::string()), "wall_" + std::to_string(KOR::SuperFastHash(std::string())) + ".g6a");
}


// *** Output values ***

TEST_F(OutputTest, HourlyValuesOfAConstantSource) {
	// 100 W/m3 in element 0 (1 m3); steps of 30 min; rows every hour
	m_p.m_heatSource = 100;
	test::OutputProject project;
	project.add(test::outputDefinition("none", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE));
	project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	project.add(test::outputDefinition("integral", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	project.add(test::outputDefinition("min", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MIN));
	project.add(test::outputDefinition("max", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MAX));
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	const std::vector<double> y = uniform(20);
	m_model->cacheOutputs(0, y.data());
	for (int step = 1; step <= 6; ++step) {
		m_model->stepCompleted(1800.0 * step, y.data());
		if (step % 2 == 0)
			m_model->cacheOutputs(1800.0 * step, y.data());
	}
	const std::vector<double> hours = {0, 3600, 7200, 10800};
	for (const char * name : {"none", "mean", "min", "max"}) {
		const test::Rows rows = test::readRows(results(std::string(name) + ".h6o"));
		EXPECT_EQ(rows.times, hours) << name;
		for (const std::vector<double> & r : rows.values)
			EXPECT_EQ(r, std::vector<double>({100.0})) << name;
	}
	// 100 W/m3 x 3600 s = 360000 J/m3 per hour
	const test::Rows integral = test::readRows(results("integral.h6o"));
	ASSERT_EQ(integral.values.size(), 4u);
	for (std::size_t k = 0; k < 4; ++k)
		EXPECT_DOUBLE_EQ(integral.values[k][0], 360000.0 * k) << k;
}


TEST_F(OutputTest, PostStepWorkEvaluatesWhatTheAggregatedOutputsRead) {
	// four columns in a row (elements 0 to 3); one time-aggregated output per case; no module
	// asks for the step-completion hook
	using HYGRION::Assignment;
	const struct {
		const char *				name;
		const char *				quantity;
		unsigned int				i1, i2;
		Assignment::location_t		location;
		bool						sideLocal;
		std::vector<int>			stateCalls;		///< per element
		int							fluxCalls, bcFluxCalls;
		std::vector<double>			values;
	} cases[] = {
		// states of the output's element only: 280 + 3 x 1 K
		{"state", "Temperature", 1, 1, Assignment::SL_ELEMENT, true, {0, 1, 0, 0}, 0, 0, {283}},
		// the fluxes of element 2's two sides, from the states of elements 1 to 3: lambda 1.5 W/mK
		// over 1.5 m between the centres (widths 2, 1 and 1, 2 m), 3 K each
		{"inner flux", "FluxHeatConduction", 2, 2, Assignment::SL_ELEMENT, true, {0, 1, 1, 1}, 2, 0, {-3, -3}},
		// the boundary flux of the lower end, from the state of element 0: h 2 W/m2K, 16 - 280 K
		{"boundary flux", "FluxHeatConduction", 0, 0, Assignment::SL_LEFT, true, {1, 0, 0, 0}, 0, 1, {-528}},
		// fluxes that are not side-local, and sources: the whole model
		{"not side-local", "FluxHeatConduction", 2, 2, Assignment::SL_ELEMENT, false, {1, 1, 1, 1}, 3, 2, {-3, -3}},
		{"source", "ThermalLoad", 1, 1, Assignment::SL_ELEMENT, true, {1, 1, 1, 1}, 3, 2, {3}},
	};
	for (const auto & c : cases) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		test::OutputProject project;
		project.nx = 4;
		project.add(test::outputDefinition("o", c.quantity, OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN),
					c.i1, 0, c.i2, 0, c.location);
		m_p.m_sideLocal = c.sideLocal;
		test::setupOutputModel(*m_model, m_p, project, dir.path());
		m_model->setupOutputs(false);
		m_model->openOutputFiles(false);
		ModelImpl & m = *m_model;
		const std::vector<double> y = test::statesOf(m, m_p, [](unsigned int i, unsigned int) { return 280.0 + 3 * i; },
													 [](unsigned int, unsigned int) { return 1.0; });
		m.setTime(0);
		m_p.resetCounts();
		m.stepCompleted(60, y.data());
		EXPECT_EQ(m_p.m_stateCalls, c.stateCalls) << c.name;
		EXPECT_EQ(m_p.m_fluxCalls.load(), c.fluxCalls) << c.name;
		EXPECT_EQ(m_p.m_bcFluxCalls.load(), c.bcFluxCalls) << c.name;

		EXPECT_EQ(m.m_outputFileData[0].m_lastValues, c.values) << c.name;
		// those of a whole evaluation at the same state
		m.m_postStep.m_full = true;
		m.stepCompleted(120, y.data());
		EXPECT_EQ(m.m_outputFileData[0].m_lastValues, c.values) << c.name;
	}
}


TEST_F(OutputTest, PostStepWorkKeepsAFailedSurfaceBalanceAsAWholeEvaluationDoes) {
	// a boundary flux output at the lower end, whose surface balance finds no root: both paths
	// aggregate the same values, keep the failure for the account of a failed integration, and
	// the next evaluation updates every element
	using HYGRION::Assignment;
	m_p.m_sideLocal = true;
	test::OutputProject project;
	project.nx = 4;
	project.add(test::outputDefinition("o", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN),
				0, 0, 0, 0, Assignment::SL_LEFT);
	std::vector<double> values[2];
	std::string accounts[2];
	for (int whole = 0; whole < 2; ++whole) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		test::setupOutputModel(*m_model, m_p, project, dir.path());
		m_model->setupOutputs(false);
		m_model->openOutputFiles(false);
		ModelImpl & m = *m_model;
		const unsigned int lower = boundarySide(m, true);
		m_p.m_unsolvedSurfaces = {lower};
		const std::vector<double> y = uniform(290);
		m.setTime(0);
		m.preparePostStepEvaluation();
		m.m_postStep.m_full = whole == 1;
		m.stepCompleted(60, y.data());
		values[whole] = m.m_outputFileData[0].m_lastValues;
		const std::vector<std::string> account =
			test::stackTexts(test::thrown([&] { m.explainFailure(60, y.data()); }));
		ASSERT_EQ(account.size(), 1u);
		accounts[whole] = account[0];
		EXPECT_NE(account[0].find("the surface balance of side #" + std::to_string(lower)), std::string::npos)
			<< account[0];
		m_p.m_unsolvedSurfaces.clear();
		m_p.resetCounts();
		m.setTime(60);
		m.setY(y.data());
		EXPECT_EQ(m.ydot(nullptr), 0);
		EXPECT_EQ(m_p.stateCallTotal(), static_cast<int>(m.m_nElements)) << whole;
	}
	EXPECT_EQ(values[0], values[1]);
	EXPECT_EQ(accounts[0], accounts[1]);
}


TEST_F(OutputTest, PostStepWorkLeavesTheNextEvaluationComplete) {
	// After the post-step work of one element's output at an unchanged time (other states than
	// those of the last evaluation in that element and in another one), the next evaluation at
	// that state computes every flux anew: its derivatives are those of a new model. (Without
	// source modules and with side-local fluxes an evaluation at an unchanged time keeps the
	// fluxes of the sides whose elements kept their states.)
	m_p.m_sideLocal = true;
	test::OutputProject project;
	project.nx = 4;
	project.add(test::outputDefinition("o", "Temperature", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN), 1, 0, 1, 0);
	auto make = [&](ModelImpl & m, const std::string & folder) {
		test::setupOutputModel(m, m_p, project, folder);
		m.m_sourceModules.clear();
		m.setupOutputs(false);
		m.openOutputFiles(false);
	};
	test::TempDir first, second;
	ModelImpl & m = *m_model;
	make(m, first.path());
	const std::vector<double> y1 = test::statesOf(m, m_p, [](unsigned int i, unsigned int) { return 280.0 + 3 * i; },
												  [](unsigned int, unsigned int) { return 1.0; });
	// other states in the output's element 1 and in element 3
	const std::vector<double> y2 = test::statesOf(m, m_p, [](unsigned int i, unsigned int) {
		return i % 2 == 1 ? 290.0 - 2 * i : 280.0 + 3 * i;
	}, [](unsigned int i, unsigned int) { return i % 2 == 1 ? 2.0 : 1.0; });
	std::vector<double> ydot(m.m_n), expected(m.m_n);
	m.setTime(60);
	m.setY(y1.data());
	m.ydot(ydot.data());
	m.stepCompleted(60, y2.data());
	m.setTime(60);
	m.setY(y2.data());
	m.ydot(ydot.data());

	std::unique_ptr<ModelImpl> fresh(new ModelImpl);
	make(*fresh, second.path());
	fresh->setTime(60);
	fresh->setY(y2.data());
	fresh->ydot(expected.data());
	EXPECT_EQ(ydot, expected);
}


TEST_F(OutputTest, ExtremesIntegralsAndInterpolation) {
	test::OutputProject project;
	project.add(test::outputDefinition("min", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MIN));
	project.add(test::outputDefinition("max", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MAX));
	project.add(test::outputDefinition("integral", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	const std::vector<double> y = uniform(20);
	ModelImpl & m = *m_model;
	m.setTime(0);

	// steps to 60, 180 and 300 s with values 3, 5 and 4 at their ends
	const double values[] = {3, 5, 4};
	const double times[] = {60, 180, 300};
	for (int i = 0; i < 3; ++i) {
		m_p.m_heatSource = values[i];
		m.stepCompleted(times[i], y.data());
	}
	EXPECT_EQ(m.m_outputFileData[0].m_lastValues, std::vector<double>({3.0}));
	EXPECT_EQ(m.m_outputFileData[1].m_lastValues, std::vector<double>({5.0}));
	// the first step without stored start values: the rectangle with its end value, 3 x 60;
	// then trapezoids, (3 + 5) / 2 x 120 + (5 + 4) / 2 x 120 = 1200
	EXPECT_DOUBLE_EQ(m.m_outputFileData[2].m_integral[0], 1200.0);

	// an output at 240 s, inside the last step, with the value 4 there: the trapezoid over 240 to
	// 300 s taken back, 1200 - (4 + 4) / 2 x 60 = 960; the mean over 0 to 240 s is 960 / 240
	m.setTime(240);
	m.interpolateOutputQuantities(2);
	EXPECT_DOUBLE_EQ(m.m_currentOutputValues.m_data.at(0), 960.0);
	ASSERT_TRUE(m.updateOutputDataForWriting(*m.m_outputFileData[3].m_resFile, m.m_outputFileData[3], 3, false));
	EXPECT_DOUBLE_EQ(m.m_currentOutputValues.m_data.at(0), 960.0 / 240);
	// without 'advance' nothing moved on
	EXPECT_EQ(m.m_outputFileData[3].m_lastOutputTime, 0.0);
	ASSERT_TRUE(m.updateOutputDataForWriting(*m.m_outputFileData[1].m_resFile, m.m_outputFileData[1], 1, true));
	EXPECT_EQ(m.m_currentOutputValues.m_data, std::vector<double>({5.0}));
	EXPECT_EQ(m.m_outputFileData[1].m_lastValues, std::vector<double>({std::numeric_limits<double>::lowest()}));

	// an integral of a constant v over steps of 60 and 120 s: 180 v
	m_model.reset(new ModelImpl);
	test::TempDir dir;
	test::OutputProject single;
	single.add(test::outputDefinition("integral", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	test::setupOutputModel(*m_model, m_p, single, dir.path());
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	m_p.m_heatSource = 7;
	m_model->setTime(0);
	m_model->stepCompleted(60, y.data());
	m_model->stepCompleted(180, y.data());
	EXPECT_DOUBLE_EQ(m_model->m_outputFileData[0].m_integral[0], 180.0 * 7);
}


TEST_F(OutputTest, IntegralOfALinearlyVaryingValueIsExact) {
	// v(t) = 2 + 0.05 t W/m3 from the solver's post-step call at the start (no time set yet) over
	// steps ending at 60, 180 and 300 s. Exact: 2 x 300 + 0.025 x 300^2 = 2850 J/m3, which the
	// trapezoid sums give (the rectangle with step-end values: 5 x 60 + 11 x 120 + 17 x 120 = 3660).
	// Rows at 0, and at 120 s and 240 s inside steps: 0, 2 x 120 + 0.025 x 120^2 = 600 and
	// 2 x 240 + 0.025 x 240^2 = 1920; the means: the current 2 at the start, then over 0-120 s
	// and 120-240 s 5 and 11.
	test::OutputProject project;
	project.add(test::outputDefinition("integral", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL));
	project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	project.add(test::outputDefinition("max", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MAX));
	project.grids = {test::outputGrid("Hourly", 120.0 / 3600)};
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	ModelImpl & m = *m_model;
	const std::vector<double> y = uniform(20);
	auto v = [](double t) { return 2 + 0.05 * t; };
	m_p.m_heatSource = v(0);
	m.stepCompleted(0, y.data());
	EXPECT_EQ(m.m_outputFileData[0].m_integral, std::vector<double>({0.0}));
	// the start state counts for no extreme: only completed steps do
	EXPECT_FALSE(m.m_outputFileData[2].m_extremeUpdated);
	m.cacheOutputs(0, y.data());
	const std::vector<double> outputTimes = {120, 240};
	std::size_t next = 0;
	for (double t : {60.0, 180.0, 300.0}) {
		m_p.m_heatSource = v(t);
		m.stepCompleted(t, y.data());
		for (; next < outputTimes.size() && outputTimes[next] <= t; ++next) {
			m_p.m_heatSource = v(outputTimes[next]);
			m.cacheOutputs(outputTimes[next], y.data());
		}
	}
	EXPECT_NEAR(m.m_outputFileData[0].m_integral[0], 2850.0, 1e-9);
	const test::Rows integral = test::readRows(results("integral.h6o"));
	const test::Rows mean = test::readRows(results("mean.h6o"));
	ASSERT_EQ(integral.times.size(), 3u);
	ASSERT_EQ(mean.times.size(), 3u);
	const double integrals[] = {0, 600, 1920};
	const double means[] = {2, 5, 11};
	for (std::size_t k = 0; k < 3; ++k) {
		EXPECT_NEAR(integral.times[k], 120.0 * k, 1e-3);	// times in h, rounded in the text file
		EXPECT_NEAR(mean.times[k], 120.0 * k, 1e-3);
		EXPECT_NEAR(integral.values[k].at(0), integrals[k], 1e-9) << k;
		EXPECT_NEAR(mean.values[k].at(0), means[k], 1e-12) << k;
	}
}


TEST_F(OutputTest, RepeatedOutputTimesWriteCurrentValues) {
	// a Mean written twice at one time, a Max written twice without a step in between: the
	// current values, not the time integral or the reset value
	test::OutputProject project;
	project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	project.add(test::outputDefinition("max", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MAX));
	project.add(test::outputDefinition("min", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MIN));
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	const std::vector<double> y = uniform(20);
	m_p.m_heatSource = 10;
	m_model->cacheOutputs(0, y.data());
	m_model->stepCompleted(3600, y.data());
	m_model->cacheOutputs(3600, y.data());
	m_p.m_heatSource = 30;
	m_model->cacheOutputs(3600, y.data());
	for (const char * name : {"mean", "max", "min"}) {
		const test::Rows rows = test::readRows(results(std::string(name) + ".h6o"));
		EXPECT_EQ(rows.values, std::vector<std::vector<double> >({{10}, {10}, {30}})) << name;
	}
}


TEST_F(OutputTest, RestoredIntegralsAreTheReferenceOfTheNextMean) {
	test::OutputProject project;
	project.add(test::outputDefinition("mean", "ThermalLoad", OutputFile::SPACE_SINGLE, OutputFile::TIME_MEAN));
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	// the integral at the restart time 3600 s: 5000 J/m3
	std::vector<double> data(m_model->serializationSize() / sizeof(double), 5000.0);
	ASSERT_EQ(data.size(), 1u);
	void * ptr = data.data();
	m_model->deserialize(ptr);
	EXPECT_EQ(m_model->m_outputFileData[0].m_integralAtLastOutput, std::vector<double>({5000.0}));

	// one hour at 100 W/m3: the mean is 100, not (5000 + 360000) / 3600
	m_p.m_heatSource = 100;
	const std::vector<double> y = uniform(20);
	m_model->setTime(3600);
	m_model->stepCompleted(7200, y.data());
	m_model->cacheOutputs(7200, y.data());
	EXPECT_EQ(test::readRows(results("mean.h6o")).values, std::vector<std::vector<double> >({{100}}));
}


TEST_F(OutputTest, BoundaryFluxSignConvention) {
	// T = 10 C left, 20 C right (columns of 1 and 2 m); h 2, T_ext 16: into the wall 12 at the
	// lower side, 2 (16 - 20) = -8 at the upper side, stored there as 8 (outwards positive);
	// inner side 1.5 (10 - 20) / 1.5 = -10
	const std::vector<std::vector<double> > expected = {
		{12, -8},			// boundary sides only: both into the construction
		{12, -10, 8},		// with the inner side: as stored, positive in grid direction
	};
	for (int withInner = 0; withInner < 2; ++withInner) {
		m_model.reset(new ModelImpl);
		test::TempDir dir;
		test::OutputProject project;
		if (withInner == 0) {
			project.add(test::outputDefinition("q", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
						0, 0, 0, 0, Assignment::SL_LEFT);
			project.add(test::outputDefinition("q2", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
						1, 0, 1, 0, Assignment::SL_RIGHT);
			// both in one output: assign the second range to "q" too
			project.assignments.back().name = "q";
			project.outputs.pop_back();
		}
		else {
			project.add(test::outputDefinition("q", "FluxHeatConduction", OutputFile::SPACE_SINGLE, OutputFile::TIME_NONE),
						0, 0, 1, 0);
		}
		test::setupOutputModel(*m_model, m_p, project, dir.path());
		m_model->setupOutputs(false);
		m_model->openOutputFiles(false);
		const std::vector<double> y = test::statesOf(*m_model, m_p,
			[](unsigned int i, unsigned int) { return i == 0 ? 10.0 : 20.0; }, [](unsigned int, unsigned int) { return 1.0; });
		m_model->cacheOutputs(0, y.data());
		const std::unique_ptr<RESFILE::ResFile> header = test::readHeader(dir.path() + "/out/results/q.h6o");
		const std::vector<double> row = test::readRows(dir.path() + "/out/results/q.h6o").values.at(0);
		// the columns in side order: lower boundary, (inner,) upper boundary
		std::vector<double> ordered;
		std::vector<unsigned int> sides = {boundarySide(*m_model, true)};
		if (withInner == 1)
			for (const HYGRION::Side & s : m_model->m_sides)
				if (s.m_interface == nullptr)
					sides.push_back(s.m_index);
		sides.push_back(boundarySide(*m_model, false));
		for (unsigned int s : sides) {
			const std::size_t j = static_cast<std::size_t>(
				std::find(header->m_nums.begin(), header->m_nums.end(), s) - header->m_nums.begin());
			ASSERT_LT(j, row.size());
			ordered.push_back(row[j]);
		}
		ASSERT_EQ(ordered.size(), expected[withInner].size());
		for (std::size_t j = 0; j < ordered.size(); ++j)
			EXPECT_DOUBLE_EQ(ordered[j], expected[withInner][j]) << withInner << " " << j;
	}
}


TEST_F(OutputTest, SpaceReductions) {
	// w = -10 kg/m3 in the column of 1 m3, -40 kg/m3 in that of 2 m3 (all negative: the maximum
	// is not 0)
	test::OutputProject project;
	const OutputFile::space_type_t types[] = {OutputFile::SPACE_MEAN, OutputFile::SPACE_INTEGRAL, OutputFile::SPACE_MIN,
											  OutputFile::SPACE_MAX};
	const char * names[] = {"mean", "integral", "min", "max"};
	for (int i = 0; i < 4; ++i)
		project.add(test::outputDefinition(names[i], "MoistureMassDensity", types[i], OutputFile::TIME_NONE), 0, 0, 1, 0);
	build(project);
	m_model->setupOutputs(false);
	m_model->openOutputFiles(false);
	const std::vector<double> y = test::statesOf(*m_model, m_p, [](unsigned int, unsigned int) { return 300.0; },
		[](unsigned int i, unsigned int) { return i == 0 ? -10.0 : -40.0; });
	m_model->cacheOutputs(0, y.data());
	// (-10 - 80) / 3 = -30 kg/m3; -10 - 80 = -90 kg
	const double expected[] = {-30, -90, -40, -10};
	for (int i = 0; i < 4; ++i)
		EXPECT_DOUBLE_EQ(test::readRows(results(std::string(names[i]) + ".h6o")).values.at(0).at(0), expected[i]) << names[i];
}
