/*
 * Checks the analysis that HyrReportProjectHelper::setProject makes of a project: kind of
 * construction, cells and layers, interfaces at the ends, thermal resistance, colours, 2D areas
 * and location climate. The tests build a project in memory or load one from XML text, call
 * setProject and read the results from the helper's public members. Several tests give the same
 * helper one project after another, so they rely on each call dropping the results of the one
 * before. Material and climate files are read from disk during the analysis, and some tests change
 * them or their paths between two calls.
 */
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

#include <KOR_Color.h>
#include <KOR_Quantity.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include "HyrReportProjectHelper.h"
#include "ReportTestSupport.h"
#include "TestMessageCapture.h"

namespace {

using HYGRION::Assignment;
typedef HyrReportProjectHelper Helper;

/*! A project of the grid steps (m) and assignments. */
HYGRION::Project gridProject(const std::vector<double> & x, const std::vector<double> & y,
							 const std::vector<double> & z, const std::vector<Assignment> & assignments = {})
{
	// The step vectors are taken over as they are, also with no or one cell, so that tests can
	// build grids which are not analysed. A project made here has no material references unless
	// the test adds them.
	HYGRION::Project p;
	p.m_discretization.m_xSteps.m_data = x;
	p.m_discretization.m_ySteps.m_data = y;
	p.m_discretization.m_zSteps.m_data = z;
	p.m_assignments.m_assignmentList = assignments;
	return p;
}

/*! An assignment of the columns x1..x2 and rows y1..y2. */
Assignment assign(Assignment::type_t type, const std::string & name, unsigned int x1, unsigned int x2,
				  unsigned int y1 = 0, unsigned int y2 = 0, Assignment::location_t location = Assignment::SL_ELEMENT)
{
	// The arguments come as columns and then rows, while set() takes the first corner and then the
	// last one, each as x, y, z. The z indices stay 0, and the default rows 0 to 0 suit a wall of
	// a single row.
	Assignment a(type);
	a.m_referenceName = name;
	a.m_location = location;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	return a;
}

/*! A material assignment along the 1D direction (columns for x, rows for y). */
Assignment material1D(bool alongX, const std::string & name, unsigned int from, unsigned int to) {
	// The other direction stays at index 0, the only row or column of a 1D grid.
	return alongX ? assign(Assignment::ST_MATERIAL, name, from, to) : assign(Assignment::ST_MATERIAL, name, 0, 0, from, to);
}

/*! The layers as (name, thickness) pairs. */
std::vector<std::pair<std::string, double>> layersOf(const Helper & h) {
	// Reduces the layers to two values each, so that whole lists can be compared at once.
	std::vector<std::pair<std::string, double>> layers;
	for (const Helper::Layer & l : h.m_layers)
		layers.emplace_back(l.m_materialName, l.m_thickness);
	return layers;
}

/*! A project file text with the given sections (a brick wall's init, no outputs). */
std::string projectText(const std::string & sections) {
	// The sections are put in as they are, right after Init, so they must be well-formed XML.
	return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		   "<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\" fileVersion=\"6.1\">\n"
		   "<Init><SimulationParameter><BalanceEquationModule>BEHeatMoisture</BalanceEquationModule>"
		   "</SimulationParameter></Init>\n" + sections + "</HygrionProject>\n";
}

/*! A wall of two cells in mm whose left cell carries the interface "I" defined by 'interfaceXml'
	and whose right cell the interface "R" (a detailed one without coefficient).
*/
std::string interfaceProject(const std::string & interfaceXml, const std::string & boundaryConditions) {
	// The steps of 100 and 200 mm must arrive as 0.1 and 0.2 m. "R" names neither a side nor a
	// condition, so the right end serves in every case as an end that stays undefined.
	return projectText(
		"<Discretization><XSteps unit=\"mm\">100 200</XSteps></Discretization>\n"
		"<Conditions><Interfaces>" + interfaceXml + "<Interface name=\"R\" type=\"Detailed\"/></Interfaces>"
		"<BoundaryConditions>" + boundaryConditions + "</BoundaryConditions></Conditions>\n"
		"<Assignments>"
		"<Assignment type=\"Material\" location=\"Element\"><Reference>Brick</Reference><Range>0 0 1 0</Range></Assignment>"
		"<Assignment type=\"Interface\" location=\"Left\"><Reference>I</Reference><Range>0 0 0 0</Range></Assignment>"
		"<Assignment type=\"Interface\" location=\"Right\"><Reference>R</Reference><Range>1 0 1 0</Range></Assignment>"
		"</Assignments>\n");
}

/*! A heat conduction boundary condition. */
std::string heatBC(const std::string & name, const std::string & kind, double coefficient) {
	// std::to_string writes six decimals: 25 becomes 25.000000, but a value like 7.5e-08 would
	// become 0.000000. Such small coefficients have to be written into the XML as text.
	return "<BoundaryCondition name=\"" + name + "\" type=\"HeatConduction\" kind=\"" + kind + "\">"
		   "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">" + std::to_string(coefficient)
		   + "</KOR:Parameter></BoundaryCondition>";
}

class HyrReportProjectHelperTest : public test::ReportTest {
protected:
	void SetUp() override {
		// paths are resolved against the handler's project
		m_handler.createProject();
	}

	/*! The example wall and its materials in the test folder. */
	const HYGRION::Project & loadExampleWall() {
		// QFile::copy() creates no folders, so the target folder has to exist first. Working on
		// copies lets a test remove or rewrite a material without touching the examples.
		QDir().mkpath(dir() + "/materials");
		for (const char * name : { "Masonry_101.m6", "InsulatingPlaster_102.m6" })
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + name, dir() + "/materials/" + name);
		return loadProject(test::readFile(std::string(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p"), "wall.h6p");
	}

	/*! An hourly climate file of one year (no time points) in which every quantity holds
		'value'; returns its path.
	*/
	std::string writeAnnualClimate(const std::string & name, double value) {
		// The file holds 365 * 24 = 8760 values per series. The same number goes into each series
		// whatever its unit, so 10 means 10 C in one and 10 % in another, and the results in base
		// units differ.
		MTEO::ClimateDataLoader loader;
		for (std::vector<double> & series : loader.m_data)
			series.assign(8760, value);
		loader.m_city = "Testhausen";
		const std::string path = m_tmp.file(name);
		loader.writeClimateDataKOR(KOR::Path(path));
		return path;
	}

	// New for each test, as the whole fixture is; results can carry over only between calls within
	// one test.
	Helper m_helper;
};

} // namespace


// These are also the values that the later tests expect at an end without a usable interface: side
// type 3 and a resistance of 1e25.
TEST_F(HyrReportProjectHelperTest, FreshHelper) {
	EXPECT_EQ(m_helper.m_project, nullptr);
	EXPECT_EQ(m_helper.m_constructionType, Helper::PT_NONE);
	EXPECT_EQ(m_helper.m_leftSideType, 3);
	EXPECT_EQ(m_helper.m_rightSideType, 3);
	EXPECT_EQ(m_helper.m_leftSurfaceResistance, 1e25);
	EXPECT_EQ(m_helper.m_rightSurfaceResistance, 1e25);
	EXPECT_EQ(m_helper.m_thermalResistance, 0);
	// The resistance alone cannot tell "not calculated" from a result, so it has to be read
	// together with this flag.
	EXPECT_FALSE(m_helper.m_thermalResistanceValid);
	EXPECT_TRUE(m_helper.coordinates1D().m_data.empty());
}


// Only grids of one row or one column of at least two cells, or of both, are analysed.
TEST_F(HyrReportProjectHelperTest, ConstructionTypes) {
	// The numbers are cells in x, y and z. In z both 0 and 1 count as flat, so 3 x 1 x 0 is a 1D
	// wall, while two or more cells there, or none in x or y, give PT_NONE.
	const struct {
		std::size_t			nx, ny, nz;
		Helper::projectType_t	type;
	} cases[] = {
		{ 1, 1, 1, Helper::PT_NONE }, { 2, 0, 1, Helper::PT_NONE }, { 2, 1, 2, Helper::PT_NONE },
		{ 0, 3, 1, Helper::PT_NONE }, { 1, 0, 1, Helper::PT_NONE }, { 3, 3, 3, Helper::PT_NONE },
		{ 2, 1, 1, Helper::PT_1DX }, { 3, 1, 0, Helper::PT_1DX }, { 1, 2, 1, Helper::PT_1DY },
		{ 2, 2, 1, Helper::PT_2D }, { 4, 3, 0, Helper::PT_2D },
	};
	const std::string masonry = std::string(HYGRION_EXAMPLES_DIR) + "/materials/Masonry_101.m6";
	for (const auto & c : cases) {
		// Only the cell at 0, 0 gets a material and an interface, which keeps the expected size of
		// every list at 0 or 1.
		HYGRION::Project p = gridProject(std::vector<double>(c.nx, 0.1), std::vector<double>(c.ny, 0.2),
										 std::vector<double>(c.nz, 1.0),
										 { assign(Assignment::ST_MATERIAL, "M", 0, 0), assign(Assignment::ST_INTERFACE, "I", 0, 0) });
		HYGRION::MaterialReference ref;
		ref.m_displayName = "M";
		// The full path into the examples folder, so this test needs no copied material.
		ref.m_filename = KOR::Path(masonry);
		p.m_materials.m_materialReferences.push_back(ref);
		m_helper.setProject(&p);
		const std::string what = std::to_string(c.nx) + " x " + std::to_string(c.ny) + " x " + std::to_string(c.nz);
		EXPECT_EQ(m_helper.m_project, &p) << what;
		EXPECT_EQ(m_helper.m_constructionType, c.type) << what;
		// The two kinds of result exclude each other: a 1D wall fills ranges and cells, a 2D one
		// fills areas, and PT_NONE fills neither.
		const bool oneD = c.type == Helper::PT_1DX || c.type == Helper::PT_1DY;
		EXPECT_EQ(m_helper.m_materialRanges1D.size(), oneD ? 1u : 0u) << what;
		// One cell also for the grid of 3 x 1: the two cells after the material are empty and are
		// dropped from the end.
		EXPECT_EQ(m_helper.m_elementMaterials.size(), oneD ? 1u : 0u) << what;
		EXPECT_EQ(m_helper.m_materialAreas.size(), c.type == Helper::PT_2D ? 1u : 0u) << what;
		EXPECT_EQ(m_helper.m_interfaceAreas.size(), c.type == Helper::PT_2D ? 1u : 0u) << what;
		// The steps still cover the whole grid, dropped cells included: 3 values for 3 x 1 x 0.
		EXPECT_EQ(m_helper.coordinates1D().m_data.size(), oneD ? (c.type == Helper::PT_1DX ? c.nx : c.ny) : 0u) << what;
		if (c.type == Helper::PT_NONE) {
			EXPECT_TRUE(m_helper.m_layers.empty()) << what;
			EXPECT_TRUE(m_helper.m_materialNames.empty()) << what;
		}
		// materials and colours whatever the construction
		EXPECT_EQ(m_helper.m_materials.count("M"), 1u) << what;
		// Colours and assignments are collected before or apart from the decision on the
		// construction, so they are there for PT_NONE as well.
		EXPECT_EQ(m_helper.m_interfaceColors.count("I"), 1u) << what;
		EXPECT_EQ(m_helper.m_assignments[Assignment::ST_INTERFACE].size(), 1u) << what;
	}
}


// The cells along the construction: runs without material at the ends are dropped with a
// warning, a gap inside is an error and stays as a layer without name.
TEST_F(HyrReportProjectHelperTest, CellsAndLayersAlongTheConstruction) {
	// The messages are compared as whole strings, so this text has to match the helper's message
	// character by character.
	const std::string left2 = "2 empty elements left of the construction found. Elements will not beconsidered in report.";
	// In the first case A covers the cells 2 to 4, so two cells are dropped at the start, three
	// remain and form one layer of 0.3 + 0.4 + 0.5 = 1.2 m.
	struct Case {
		const char *									what;
		bool											alongX;
		// Each entry is a name with its first and last cell, both inclusive. The entries are
		// assigned in this order, and a later one wins: B on cell 2 splits an A on 0 to 4 into two
		// layers.
		std::vector<std::pair<std::string, std::pair<unsigned, unsigned>>> materials;
		// The cells left after the empty ends are gone. An empty name marks a cell in a gap, which
		// is kept.
		std::vector<std::string>						cells;
		// A layer is a run of cells with one name, and its thickness is the sum of their widths.
		// With a gap at cell 2 this gives 0.1 + 0.2, then 0.3 without a name, then 0.4 + 0.5.
		std::vector<std::pair<std::string, double>>		layers;
		// Empty ends give warnings, called left and right along x but bottom and top along y. A
		// wall without any material reports all five cells at the start and nothing at the end.
		std::vector<std::string>						warnings;
		// Only a gap between two materials is an error, and it can come together with a warning
		// for an empty end.
		std::vector<std::string>						errors;
	};
	// widths 0.1, 0.2, 0.3, 0.4, 0.5 m
	const Case cases[] = {
		{ "first two cells empty (x)", true, { {"A", {2, 4}} }, { "A", "A", "A" }, { {"A", 1.2} }, { left2 }, {} },
		{ "first two cells empty (y)", false, { {"A", {2, 4}} }, { "A", "A", "A" }, { {"A", 1.2} },
		  { "2 empty elements bottom of the construction found. Elements will not beconsidered in report." }, {} },
		{ "last cell empty (x)", true, { {"A", {0, 3}} }, { "A", "A", "A", "A" }, { {"A", 1.0} },
		  { "1 empty elements right of the construction found. Elements will not beconsidered in report." }, {} },
		{ "last cell empty (y)", false, { {"A", {0, 3}} }, { "A", "A", "A", "A" }, { {"A", 1.0} },
		  { "1 empty elements top of the construction found. Elements will not beconsidered in report." }, {} },
		{ "both ends empty", true, { {"A", {1, 2}} }, { "A", "A" }, { {"A", 0.5} },
		  { "1 empty elements left of the construction found. Elements will not beconsidered in report.",
			"2 empty elements right of the construction found. Elements will not beconsidered in report." }, {} },
		{ "a gap in the middle", true, { {"A", {0, 1}}, {"B", {3, 4}} }, { "A", "A", "", "B", "B" },
		  { {"A", 0.3}, {"", 0.3}, {"B", 0.9} }, {}, { "Two separated 1D constructions found" } },
		{ "empty at the start and in the middle", true, { {"A", {1, 1}}, {"B", {3, 4}} }, { "A", "", "B", "B" },
		  { {"A", 0.2}, {"", 0.3}, {"B", 0.9} },
		  { "1 empty elements left of the construction found. Elements will not beconsidered in report." },
		  { "Two separated 1D constructions found" } },
		{ "a later assignment covers an earlier one", true, { {"A", {0, 4}}, {"B", {2, 2}} },
		  { "A", "A", "B", "A", "A" }, { {"A", 0.3}, {"B", 0.3}, {"A", 0.9} }, {}, {} },
		{ "adjacent cells of one material form one layer", true, { {"A", {0, 1}}, {"A", {2, 4}} },
		  { "A", "A", "A", "A", "A" }, { {"A", 1.5} }, {}, {} },
		{ "no material at all", true, {}, {}, {},
		  { "5 empty elements left of the construction found. Elements will not beconsidered in report." }, {} },
		{ "a range beyond the grid", true, { {"A", {3, 9}} }, { "A", "A" }, { {"A", 0.9} },
		  { "3 empty elements left of the construction found. Elements will not beconsidered in report." }, {} },
	};
	// the cells removed at the start, by which grid cells are shifted against the cell list
	const std::map<std::string, std::size_t> removedAtStart = {
		{ "first two cells empty (x)", 2 }, { "first two cells empty (y)", 2 }, { "both ends empty", 1 },
		{ "empty at the start and in the middle", 1 }, { "no material at all", 5 }, { "a range beyond the grid", 3 } };
	// The widths all differ, so layers that are shifted by a cell show up as a wrong thickness:
	// cells 2 to 4 make 1.2 m, cells 1 to 3 only 0.9 m.
	const std::vector<double> widths = { 0.1, 0.2, 0.3, 0.4, 0.5 };
	for (const Case & c : cases) {
		// Ranges are passed on unchecked. The one from 3 to 9 goes past the last cell, and only
		// the cells 3 and 4 may come out of it, 0.9 m in all.
		std::vector<Assignment> assignments;
		for (const auto & m : c.materials)
			assignments.push_back(material1D(c.alongX, m.first, m.second.first, m.second.second));
		HYGRION::Project p = c.alongX ? gridProject(widths, { 1 }, { 1 }, assignments)
									  : gridProject({ 1 }, widths, { 1 }, assignments);
		m_helper.setProject(&p);
		// The kind follows from the grid alone, so a wall without any material is still a 1D
		// construction.
		ASSERT_EQ(m_helper.m_constructionType, c.alongX ? Helper::PT_1DX : Helper::PT_1DY) << c.what;
		EXPECT_EQ(m_helper.m_elementMaterials, c.cells) << c.what;
		const auto removed = removedAtStart.find(c.what);
		// A case that is not in the table has lost no cells at the start. Adding this count to an
		// index in the cell list gives the index in the grid.
		EXPECT_EQ(m_helper.m_emptyCellsAtStart, removed == removedAtStart.end() ? 0u : removed->second) << c.what;
		const std::vector<std::pair<std::string, double>> layers = layersOf(m_helper);
		// Stops on a different number of layers, since the loop below uses one index for both
		// lists.
		ASSERT_EQ(layers.size(), c.layers.size()) << c.what;
		for (std::size_t i = 0; i < layers.size(); ++i) {
			EXPECT_EQ(layers[i].first, c.layers[i].first) << c.what;
			// The thicknesses are sums of floating-point widths, so they are compared with a small
			// tolerance.
			EXPECT_NEAR(layers[i].second, c.layers[i].second, 1e-12) << c.what;
		}
		// Built from the expected cells, so with a gap the empty name belongs to the set too.
		std::set<std::string> names(c.cells.begin(), c.cells.end());
		EXPECT_EQ(m_helper.m_materialNames, names) << c.what;
		QStringList warnings, errors;
		for (const std::string & w : c.warnings)
			warnings << QString::fromStdString(w);
		for (const std::string & e : c.errors)
			errors << QString::fromStdString(e);
		EXPECT_EQ(m_helper.m_warnings, warnings) << c.what;
		EXPECT_EQ(m_helper.m_errors, errors) << c.what;
		// the whole grid, removed cells included
		EXPECT_EQ(m_helper.coordinates1D().m_data, widths) << c.what;
		// no material references: no thermal resistance
		EXPECT_EQ(m_helper.m_thermalResistance, 0) << c.what;
		EXPECT_FALSE(m_helper.m_thermalResistanceValid) << c.what;
	}
}


// The solver numbers the layers of its single-layer moisture outputs along the construction
// (runs of one material from the first cell on); range n names layer n, whatever the names.
TEST_F(HyrReportProjectHelperTest, MaterialRangesFollowTheConstruction) {
	const std::vector<double> widths = { 0.1, 0.2, 0.3, 0.4, 0.5 };
	for (bool alongX : { true, false }) {
		// Zinc fills all five cells, then Air takes cell 2 and Brick cell 1. The order along the
		// wall is Zinc, Brick, Air, Zinc, which is neither the order of assignment nor that of the
		// alphabet. Zinc appears twice because a range is a run of cells, not a material.
		const std::vector<Assignment> assignments = { material1D(alongX, "Zinc", 0, 4), material1D(alongX, "Air", 2, 2),
													  material1D(alongX, "Brick", 1, 1) };
		HYGRION::Project p = alongX ? gridProject(widths, { 1 }, { 1 }, assignments)
									: gridProject({ 1 }, widths, { 1 }, assignments);
		m_helper.setProject(&p);
		std::vector<std::string> ranges;
		for (const Helper::ElementRange & r : m_helper.m_materialRanges1D)
			ranges.push_back(r.m_name + " " + std::to_string(r.m_from) + "-" + std::to_string(r.m_to));
		EXPECT_EQ(ranges, (std::vector<std::string>{ "Zinc 0-0", "Brick 1-1", "Air 2-2", "Zinc 3-4" }))
			<< (alongX ? "along x" : "along y");
	}
}


// Interface ranges are indices of the whole grid: the last end is the grid's last cell, also
// when empty cells were dropped at the start.
TEST_F(HyrReportProjectHelperTest, InterfacesAtBothEnds) {
	const std::vector<double> widths = { 0.1, 0.2, 0.3, 0.4, 0.5 };
	HYGRION::Interface outside;
	outside.m_name = "Out";
	// Ground contact is side type 2 and has a surface resistance of 0, so this interface needs no
	// coefficient.
	outside.m_type = HYGRION::Interface::IT_GROUND_CONTACT;
	HYGRION::Interface inside;
	inside.m_name = "In";
	inside.m_type = HYGRION::Interface::IT_ENGINEERING_INDOOR;
	inside.m_para[HYGRION::Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].set(
				"CustomIndoorHeatTransferCoefficient", 4, KOR::Unit("W/m2K"));

	// The cells 0 and 1 are empty and get dropped. "Middle" sits on the first cell with a
	// material, yet the left end must still be "Out" from cell 0 of the grid.
	HYGRION::Project p = gridProject(widths, { 1 }, { 1 }, {
		material1D(true, "A", 2, 4),
		assign(Assignment::ST_INTERFACE, "Out", 0, 0, 0, 0, Assignment::SL_LEFT),
		assign(Assignment::ST_INTERFACE, "Middle", 2, 2, 0, 0, Assignment::SL_LEFT),
		assign(Assignment::ST_INTERFACE, "In", 4, 4, 0, 0, Assignment::SL_RIGHT) });
	p.m_conditions.m_interfaceList = { outside, inside };
	m_helper.setProject(&p);
	EXPECT_EQ(m_helper.m_leftInterface, "Out");
	EXPECT_EQ(m_helper.m_rightInterface, "In");
	EXPECT_EQ(m_helper.m_leftSideType, 2);
	EXPECT_EQ(m_helper.m_leftSurfaceResistance, 0);
	EXPECT_EQ(m_helper.m_rightSideType, 0);
	// The inverse of the coefficient: 1 / 4 W/m2K = 0.25 m2K/W.
	EXPECT_DOUBLE_EQ(m_helper.m_rightSurfaceResistance, 0.25);

	// along y the rows decide
	HYGRION::Project py = gridProject({ 1 }, widths, { 1 }, {
		material1D(false, "A", 0, 4),
		assign(Assignment::ST_INTERFACE, "Out", 0, 0, 4, 4, Assignment::SL_TOP),
		assign(Assignment::ST_INTERFACE, "In", 0, 0, 0, 0, Assignment::SL_BOTTOM) });
	// Along y the bottom row 0 is the left end and the top row 4 the right one. "In" therefore
	// comes out on the left, although it is assigned last.
	py.m_conditions.m_interfaceList = { outside, inside };
	m_helper.setProject(&py);
	EXPECT_EQ(m_helper.m_leftInterface, "In");
	EXPECT_EQ(m_helper.m_rightInterface, "Out");
	EXPECT_EQ(m_helper.m_leftSideType, 0);
	EXPECT_EQ(m_helper.m_rightSideType, 2);

	// one interface at both ends: only the first end takes its values
	HYGRION::Project both = gridProject(widths, { 1 }, { 1 }, {
		material1D(true, "A", 0, 4),
		assign(Assignment::ST_INTERFACE, "In", 0, 0, 0, 0, Assignment::SL_LEFT),
		assign(Assignment::ST_INTERFACE, "In", 4, 4, 0, 0, Assignment::SL_RIGHT) });
	both.m_conditions.m_interfaceList = { inside };
	m_helper.setProject(&both);
	EXPECT_EQ(m_helper.m_leftInterface, "In");
	EXPECT_EQ(m_helper.m_rightInterface, "In");
	EXPECT_DOUBLE_EQ(m_helper.m_leftSurfaceResistance, 0.25);
	EXPECT_EQ(m_helper.m_leftSideType, 0);
	// The name of the right end is set, but resistance and side type keep the values of an
	// undefined end.
	EXPECT_EQ(m_helper.m_rightSurfaceResistance, 1e25);
	EXPECT_EQ(m_helper.m_rightSideType, 3);

	// the indoor test comes first: an outdoor interface towards a room is an indoor end
	HYGRION::Interface towardsRoom = inside;
	// This is a copy of the indoor interface and still holds the indoor coefficient of 4. The
	// expected 1 / 20 = 0.05 shows that the outdoor coefficient is used even though the side type
	// is 0; the indoor one would give 0.25.
	towardsRoom.m_type = HYGRION::Interface::IT_ENGINEERING_OUTDOOR;
	towardsRoom.m_otherSideType = HYGRION::Interface::OS_INDOOR;
	towardsRoom.m_para[HYGRION::Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT].set(
				"OutdoorHeatTransferCoefficient", 20, KOR::Unit("W/m2K"));
	both.m_conditions.m_interfaceList = { towardsRoom };
	m_helper.setProject(&both);
	EXPECT_EQ(m_helper.m_leftSideType, 0);
	EXPECT_DOUBLE_EQ(m_helper.m_leftSurfaceResistance, 0.05);

	// an assigned name without interface definition keeps the end undefined
	both.m_conditions.m_interfaceList.clear();
	m_helper.setProject(&both);
	// The 0.05 and the side type 0 of the previous call must be gone as well.
	EXPECT_EQ(m_helper.m_leftSurfaceResistance, 1e25);
	EXPECT_EQ(m_helper.m_leftSideType, 3);
}


// Surface resistances and side kinds of interfaces as they are read from project files.
TEST_F(HyrReportProjectHelperTest, SurfaceResistancesOfInterfacesReadFromFiles) {
	// Holds one condition of each sort that could be mistaken for the right one. A reference to
	// all four must skip the vapour exchange and the imposed flux and stop at "Heat": 1 / 25 =
	// 0.04. "Flux" would give 0.333 and "Heat2" 0.033.
	const std::string outdoorBCs = "<BoundaryCondition name=\"Vap\" type=\"VaporDiffusion\" kind=\"Exchange\">"
		"<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">7.5e-08</KOR:Parameter></BoundaryCondition>"
		+ heatBC("Flux", "ImposedFlux", 3) + heatBC("Heat", "Exchange", 25) + heatBC("Heat2", "Exchange", 30);
	struct Case {
		const char *	what;
		std::string		interfaceXml;
		std::string		bcs;
		// The inverse of the heat transfer coefficient, with two limits: a coefficient of 0 leaves
		// the undefined value 1e25, and one of 1e25 or more gives exactly 0.
		double			resistance;
		// 0 is indoor, 1 outdoor, 2 ground and 3 undefined, which also covers a side towards
		// water. The side is known even where no resistance is: a detailed outdoor interface
		// without heat exchange has 1e25 and type 1.
		int				sideType;
	};
	const Case cases[] = {
		{ "coefficient 0: no surface resistance defined",
		  "<Interface name=\"I\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
		  "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">0</KOR:Parameter></Interface>",
		  "", 1e25, 0 },
		{ "coefficient 1e25: no resistance",
		  "<Interface name=\"I\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
		  "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">1e25</KOR:Parameter></Interface>",
		  "", 0, 0 },
		{ "coefficient above 1e25: no resistance",
		  "<Interface name=\"I\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
		  "<KOR:Parameter name=\"CustomIndoorHeatTransferCoefficient\" unit=\"W/m2K\">3e30</KOR:Parameter></Interface>",
		  "", 0, 0 },
		// the coefficient the simulation takes: the standard climate's heat exchange (8 W/m2K)
		{ "DIN 2014 indoor without coefficient",
		  "<Interface name=\"I\" type=\"EngineeringIndoor\"><ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>"
		  "</Interface>", "", 0.125, 0 },
		// 25 W/m2K
		{ "DIN outdoor without coefficient",
		  "<Interface name=\"I\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>"
		  "</Interface>", "", 0.04, 1 },
		{ "engineering outdoor with coefficient",
		  "<Interface name=\"I\" type=\"EngineeringOutdoor\"><ClimateTypeOutdoor>OutdoorDIN4108</ClimateTypeOutdoor>"
		  "<KOR:Parameter name=\"OutdoorHeatTransferCoefficient\" unit=\"W/m2K\">20</KOR:Parameter></Interface>",
		  "", 0.05, 1 },
		{ "ground contact",
		  "<Interface name=\"I\" type=\"GroundContact\"><ClimateTypeGround>GroundDIN4108_B2_G1M</ClimateTypeGround>"
		  "</Interface>", "", 0, 2 },
		// the first referenced heat conduction exchange: 25 W/m2K
		{ "detailed outdoor with an Exchange condition of 25",
		  "<Interface name=\"I\" type=\"Detailed\"><BCReference>Vap</BCReference><BCReference>Flux</BCReference>"
		  "<BCReference>Heat</BCReference><BCReference>Heat2</BCReference><OtherSideType>SideOutdoor</OtherSideType>"
		  "</Interface>", outdoorBCs, 0.04, 1 },
		{ "detailed indoor with an ExchangeVelocity condition of 5",
		  "<Interface name=\"I\" type=\"Detailed\"><BCReference>Heat</BCReference>"
		  "<OtherSideType>SideIndoor</OtherSideType></Interface>", heatBC("Heat", "ExchangeVelocity", 5), 0.2, 0 },
		{ "detailed outdoor without heat exchange",
		  "<Interface name=\"I\" type=\"Detailed\"><BCReference>Vap</BCReference>"
		  "<OtherSideType>SideOutdoor</OtherSideType></Interface>", outdoorBCs, 1e25, 1 },
		{ "detailed on the ground side",
		  "<Interface name=\"I\" type=\"Detailed\"><BCReference>Heat</BCReference>"
		  "<OtherSideType>SideGround</OtherSideType></Interface>", outdoorBCs, 0, 2 },
		{ "detailed towards water", "<Interface name=\"I\" type=\"Detailed\"><BCReference>Heat</BCReference>"
		  "<OtherSideType>SideWater</OtherSideType></Interface>", outdoorBCs, 1e25, 3 },
		{ "detailed without side", "<Interface name=\"I\" type=\"Detailed\"><BCReference>Heat</BCReference></Interface>",
		  outdoorBCs, 1e25, 3 },
	};
	for (const Case & c : cases) {
		const HYGRION::Project & p = loadProject(interfaceProject(c.interfaceXml, c.bcs));
		// Created after the project was loaded, so it captures only what the analysis reports.
		test::MessageCapture messages;
		m_helper.setProject(&p);
		EXPECT_EQ(m_helper.m_leftInterface, "I") << c.what;
		EXPECT_EQ(m_helper.m_rightInterface, "R") << c.what;
		// The limits 1e25 and 0 are compared exactly, while the other values come from a division
		// and get a tolerance.
		if (c.resistance >= 1e25 || c.resistance == 0) {
			EXPECT_EQ(m_helper.m_leftSurfaceResistance, c.resistance) << c.what;
		}
		else {
			EXPECT_NEAR(m_helper.m_leftSurfaceResistance, c.resistance, 1e-12) << c.what;
		}
		EXPECT_EQ(m_helper.m_leftSideType, c.sideType) << c.what;
		// a detailed interface without side: neither resistance nor kind
		EXPECT_EQ(m_helper.m_rightSurfaceResistance, 1e25) << c.what;
		EXPECT_EQ(m_helper.m_rightSideType, 3) << c.what;
		// nothing is reported, also when a standard climate is set up for the coefficient
		EXPECT_TRUE(messages.m_entries.empty())
			<< c.what << ": " << (messages.m_entries.empty() ? std::string() : messages.m_entries.front().text);
		// the mm of the file in m
		EXPECT_EQ(m_helper.coordinates1D().m_data, (std::vector<double>{ 0.1, 0.2 })) << c.what;
		// The unit must have changed together with the numbers; 0.1 and 0.2 are right only in m.
		EXPECT_EQ(m_helper.coordinates1D().m_unit.name(), "m") << c.what;
	}
}


// The example wall: 0.2 m masonry (lambda 0.8 W/mK), 0.05 m insulating plaster (0.07 W/mK).
TEST_F(HyrReportProjectHelperTest, ThermalResistanceOfTheExampleWall) {
	const HYGRION::Project & p = loadExampleWall();
	m_helper.setProject(&p);
	ASSERT_EQ(m_helper.m_constructionType, Helper::PT_1DX);
	// The layers are accessed by index below, so the test must not go on with fewer than two.
	ASSERT_EQ(layersOf(m_helper).size(), 2u);
	EXPECT_EQ(m_helper.m_layers[0].m_materialName, "Masonry");
	EXPECT_EQ(m_helper.m_layers[1].m_materialName, "Insulating plaster");
	// R = 0.2 / 0.8 + 0.05 / 0.07 = 0.25 + 0.714286 = 0.964286 m2K/W
	EXPECT_NEAR(m_helper.m_thermalResistance, 0.25 + 0.05 / 0.07, 1e-12);
	EXPECT_NEAR(m_helper.m_thermalResistance, 0.964286, 1e-6);
	EXPECT_TRUE(m_helper.m_thermalResistanceValid);
	EXPECT_EQ(m_helper.m_materials.size(), 2u);
	EXPECT_EQ(m_helper.m_materialNames, (std::set<std::string>{ "Insulating plaster", "Masonry" }));
	EXPECT_TRUE(m_helper.m_woodMaterials.empty());
	EXPECT_EQ(m_helper.m_leftInterface, "Outside");
	EXPECT_EQ(m_helper.m_rightInterface, "Inside");
	EXPECT_TRUE(m_helper.m_warnings.isEmpty());
	EXPECT_TRUE(m_helper.m_errors.isEmpty());

	// a layer without usable conductivity: the resistance of the others, marked as not valid
	const QString plaster = dir() + "/materials/InsulatingPlaster_102.m6";
	// Kept in memory, so that each case starts from the original text and not from what the case
	// before has written.
	const QByteArray original = test::fileBytes(plaster);
	struct Case {
		const char *	what;
		QByteArray		content;	// empty: the file is missing
		// 0.25 is the masonry alone, 0.2 / 0.8, and is expected when the plaster file is missing
		// or its conductivity is 0. A file that is present but yields no conductivity gives 0 for
		// the whole wall.
		double			resistance;
	};
	const Case cases[] = {
		{ "plaster file missing", QByteArray(), 0.25 },
		{ "plaster without LAMBDA", QByteArray(original).replace("LAMBDA", "ZZZZZZ"), 0 },
		{ "plaster with LAMBDA 0", QByteArray(original).replace("0.07 W/mK", "0 W/mK"), 0.25 },
		{ "plaster file unreadable", "H6MA garbage", 0 },
	};
	for (const Case & c : cases) {
		// Leaves no file behind for the case with empty content. The result is not checked,
		// because in the second round there is nothing left to remove.
		QFile::remove(plaster);
		if (!c.content.isEmpty()) {
			ASSERT_TRUE(test::writeText(plaster, c.content));
		}
		// The project has not changed, only the file has. The different results show that the
		// materials are read from disk again on every call.
		m_helper.setProject(&p);
		EXPECT_NEAR(m_helper.m_thermalResistance, c.resistance, 1e-12) << c.what;
		EXPECT_FALSE(m_helper.m_thermalResistanceValid) << c.what;
		// The layers come from the assignments and the grid, so a bad material file costs only the
		// resistance.
		EXPECT_EQ(m_helper.m_layers.size(), 2u) << c.what;
	}
}


TEST_F(HyrReportProjectHelperTest, ColourMaps) {
	std::vector<Assignment> assignments;
	// eleven interfaces: the palette of ten starts again
	for (int i = 0; i < 11; ++i)
		assignments.push_back(assign(Assignment::ST_INTERFACE, "I" + std::to_string(i), 0, 0));
	// the colour index advances per assignment, a name keeps its last one
	assignments.push_back(assign(Assignment::ST_CONTACTCOND, "A", 0, 0));
	// The three assignments A, B, A take the colours 0, 1 and 2. B keeps the second one, and A
	// ends with the third, because its later assignment replaces the first.
	assignments.push_back(assign(Assignment::ST_CONTACTCOND, "B", 0, 0));
	assignments.push_back(assign(Assignment::ST_CONTACTCOND, "A", 1, 1));
	HYGRION::Project p = gridProject({ 0.1, 0.1 }, { 1 }, { 1 }, assignments);
	// The type comes in as an integer, so that the test can also pass the end marker of the
	// enumeration, which is no real condition.
	auto field = [](const std::string & name, int type) {
		HYGRION::FieldCond fc;
		fc.m_name = name;
		fc.m_type = static_cast<HYGRION::FieldCond::condition_t>(type);
		return fc;
	};
	auto initial = [](const std::string & name, int type) {
		HYGRION::InitialCond ic;
		ic.m_name = name;
		ic.m_type = static_cast<HYGRION::InitialCond::condition_t>(type);
		return ic;
	};
	// These colours go by the type and not by the order of the list. The end marker NUM_FC has no
	// colour of its own and must give white.
	p.m_conditions.m_fcList = { field("Air", 3), field("Convection", 4), field("Lost", HYGRION::FieldCond::NUM_FC) };
	// Type 4 is expected to have the same colour here as among the field conditions, and NUM_IC is
	// white again.
	p.m_conditions.m_icList = { initial("Damp", 4), initial("Salt", 9), initial("Lost", HYGRION::InitialCond::NUM_IC) };
	HYGRION::OutputFile known;
	known.m_name = "T";
	known.m_quantity = "Temperature";
	HYGRION::OutputFile unknown;
	unknown.m_name = "X";
	unknown.m_quantity = "NoSuchQuantity";
	p.m_outputs.m_outputDefinitions = { known, unknown };
	// Has to happen before setProject(), which looks up the colour by the name of the quantity.
	// "NoSuchQuantity" is not added, and its output turns gray.
	m_settings.m_settings.m_quantityManager.addQuantity(KOR::Quantity(KOR::Quantity::STATE, "Temperature", "",
																		KOR::Unit("C"), KOR::Color::fromHtml("#123456")));
	m_helper.setProject(&p);

	auto colorName = [](const std::map<QString, QColor> & map, const char * name) {
		const auto it = map.find(name);
		return it == map.end() ? std::string("<none>") : it->second.name(QColor::HexArgb).toStdString();
	};
	EXPECT_EQ(colorName(m_helper.m_interfaceColors, "I0"), "#ffff0000");
	EXPECT_EQ(colorName(m_helper.m_interfaceColors, "I1"), "#ff00ff00");
	EXPECT_EQ(colorName(m_helper.m_interfaceColors, "I9"), "#ffd2691e");
	// "I10" is the eleventh interface, so its index 10 wraps round to 0, the colour of "I0".
	EXPECT_EQ(colorName(m_helper.m_interfaceColors, "I10"), "#ffff0000");
	EXPECT_EQ(m_helper.m_interfaceColors.size(), 11u);
	// the contact conditions count from the first colour again
	EXPECT_EQ(colorName(m_helper.m_contactConditionColors, "A"), "#ff0000ff");
	EXPECT_EQ(colorName(m_helper.m_contactConditionColors, "B"), "#ff00ff00");
	EXPECT_EQ(colorName(m_helper.m_fieldConditionColors, "Air"), "#ff1ac2f3");
	EXPECT_EQ(colorName(m_helper.m_fieldConditionColors, "Convection"), "#ff5e8deb");
	EXPECT_EQ(colorName(m_helper.m_fieldConditionColors, "Lost"), "#ffffffff");
	EXPECT_EQ(colorName(m_helper.m_initialConditionColors, "Damp"), "#ff5e8deb");
	EXPECT_EQ(colorName(m_helper.m_initialConditionColors, "Salt"), "#ffaaaaaa");
	EXPECT_EQ(colorName(m_helper.m_initialConditionColors, "Lost"), "#ffffffff");
	EXPECT_EQ(colorName(m_helper.m_outputColors, "T"), "#ff123456");
	EXPECT_EQ(colorName(m_helper.m_outputColors, "X"), QColor(Qt::gray).name(QColor::HexArgb).toStdString());
}


TEST_F(HyrReportProjectHelperTest, AreasAndVisibleMaterialsOf2DConstructions) {
	// A grid of 4 x 3 cells. Brick covers all of it, and Beam then takes the columns 1 to 2 in row
	// 1. Hidden takes the corner cell 3, 2 and loses it again to the brick that follows.
	HYGRION::Project p = gridProject({ 0.1, 0.1, 0.1, 0.1 }, { 0.2, 0.2, 0.2 }, { 1 }, {
		assign(Assignment::ST_MATERIAL, "Brick", 0, 3, 0, 2),
		assign(Assignment::ST_MATERIAL, "Beam", 1, 2, 1, 1),
		// covered completely by the brick assigned after it
		assign(Assignment::ST_MATERIAL, "Hidden", 3, 3, 2, 2),
		assign(Assignment::ST_MATERIAL, "Brick", 3, 3, 2, 2),
		assign(Assignment::ST_INTERFACE, "Outside", 0, 0, 0, 2, Assignment::SL_LEFT),
		assign(Assignment::ST_CONTACTCOND, "Gap", 1, 1, 0, 0, Assignment::SL_RIGHT),
		assign(Assignment::ST_FIELDCOND, "Heater", 2, 2, 1, 1),
		assign(Assignment::ST_INITIALCOND, "Wet", 0, 3, 0, 2),
		assign(Assignment::ST_OUTPUT, "T", 0, 3, 0, 2) });
	m_helper.setProject(&p);
	ASSERT_EQ(m_helper.m_constructionType, Helper::PT_2D);
	// Only materials that still own a cell are named. Hidden has an assignment in the project but
	// no visible cell, so it is left out.
	EXPECT_EQ(m_helper.m_materialNames, (std::set<std::string>{ "Beam", "Brick" }));
	auto area = [](const std::vector<Helper::AreaRange> & areas) {
		// Any other number of areas becomes a text with that number, so the comparison fails with
		// a clear message and areas[0] is not read from an empty list.
		if (areas.size() != 1)
			return std::string("<") + std::to_string(areas.size()) + " areas>";
		const Helper::AreaRange & a = areas[0];
		return a.m_name + " " + std::to_string(a.m_x1) + "-" + std::to_string(a.m_x2) + " " + std::to_string(a.m_y1)
			+ "-" + std::to_string(a.m_y2);
	};
	EXPECT_EQ(area(m_helper.m_interfaceAreas), "Outside 0-0 0-2");
	EXPECT_EQ(area(m_helper.m_contactConditionAreas), "Gap 1-1 0-0");
	EXPECT_EQ(area(m_helper.m_fieldConditionAreas), "Heater 2-2 1-1");
	EXPECT_EQ(area(m_helper.m_initialConditionAreas), "Wet 0-3 0-2");
	// the material areas are the simplified ones: every cell of the grid exactly once
	unsigned int cells = 0;
	// Both ends of a range belong to it, hence the + 1: the columns 0 to 3 and rows 0 to 2 are 4 *
	// 3 = 12 cells. A cell in two areas would raise the sum, and a missing one would lower it.
	for (const Helper::AreaRange & a : m_helper.m_materialAreas)
		cells += (a.m_x2 - a.m_x1 + 1) * (a.m_y2 - a.m_y1 + 1);
	EXPECT_EQ(cells, 12u);
	EXPECT_EQ(m_helper.m_materialAreas.size(), m_helper.m_assignments[Assignment::ST_MATERIAL].size());
	EXPECT_EQ(m_helper.m_assignments[Assignment::ST_OUTPUT].size(), 1u);
	// Layers and ranges along a line have no meaning for a 2D grid and must stay empty.
	EXPECT_TRUE(m_helper.m_layers.empty());
	EXPECT_TRUE(m_helper.m_materialRanges1D.empty());
}


TEST_F(HyrReportProjectHelperTest, LocationClimateWithoutTimePoints) {
	HYGRION::Project p = gridProject({ 0.1, 0.1 }, { 1 }, { 1 });
	const std::string climate = writeAnnualClimate("location.c6b", 10);
	p.m_init.m_climateDataFilePath = KOR::Path(climate);
	// The climate file is written without setting a year, so the 2015 found in the loader and in
	// the conditions has to come from the project.
	p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].set("StartYear", 2015);
	m_helper.setProject(&p);

	EXPECT_EQ(m_helper.m_climateDataLoader.m_city, "Testhausen");
	EXPECT_EQ(m_helper.m_climateDataLoader.m_startYear, 2015);
	// The conditions are kept in a map by type, so the types come out in rising order and can be
	// compared with a sorted list.
	std::vector<int> types;
	for (const auto & entry : m_helper.m_climateConditions)
		types.push_back(entry.first);
	EXPECT_EQ(types, (std::vector<int>{ 0, 1, 3, 5, 6, 7, 9, 10, 14 }));
	for (const auto & [type, cc] : m_helper.m_climateConditions) {
		EXPECT_EQ(cc.m_type, type);
		EXPECT_EQ(cc.m_kind, HYGRION::ClimateCond::CK_TABULATED_DATA) << type;
		// The data cover one year; the cyclic flag marks them as repeating.
		EXPECT_TRUE(cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].isEnabled()) << type;
		EXPECT_EQ(cc.m_startYear, 2015) << type;
		// 8760 hours from 0 s: the last at 8759 * 3600 s
		ASSERT_EQ(cc.m_data.m_x.size(), 8760u) << type;
		// The file holds no time points, so they must have been generated from the index: hour i
		// lies at i * 3600 s.
		EXPECT_EQ(cc.m_data.m_x.front(), 0) << type;
		EXPECT_EQ(cc.m_data.m_x[1], 3600) << type;
		EXPECT_EQ(cc.m_data.m_x.back(), 31532400) << type;
	}
	// the values in base units: 10 C = 283.15 K, 10 % = 0.1, 10 l/m2h = 10 / 3600 kg/m2s
	EXPECT_NEAR(m_helper.m_climateConditions.at(0).m_data.m_y.front(), 283.15, 1e-12);
	EXPECT_NEAR(m_helper.m_climateConditions.at(1).m_data.m_y.front(), 0.1, 1e-12);
	EXPECT_NEAR(m_helper.m_climateConditions.at(5).m_data.m_y.front(), 10.0 / 3600, 1e-12);

	// without a climate file nothing, and the loader is left as constructed
	const MTEO::ClimateDataLoader fresh;
	// Three paths without a readable file: none at all, a name that does not exist, and the test
	// folder itself.
	for (const std::string & path : { std::string(), m_tmp.file("none.c6b"), m_tmp.path() }) {
		p.m_init.m_climateDataFilePath = KOR::Path(path);
		m_helper.setProject(&p);
		EXPECT_TRUE(m_helper.m_climateConditions.empty()) << path;
		// The helper has read a good file before, so comparing all the data with a new loader
		// shows that nothing of it remains.
		EXPECT_TRUE(m_helper.m_climateDataLoader.m_data == fresh.m_data) << path;
		EXPECT_EQ(m_helper.m_climateDataLoader.m_startYear, fresh.m_startYear) << path;
		EXPECT_TRUE(m_helper.m_climateDataLoader.m_city.empty()) << path;
	}

	// a file that is no climate file, or a truncated one, after a readable one: no location
	// climate, as without file, and the rest of the analysis is there (the frames that read the
	// file say why)
	const std::string truncated = m_tmp.file("truncated.c6b");
	{
		const std::string bytes = test::readFile(climate);
		// The temporary stream is destroyed at the end of the statement, which writes out and
		// closes the file before the analysis opens it.
		std::ofstream(truncated, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
	}
	for (const std::string & path : { m_tmp.writeFile("notes.txt", "no climate"), truncated }) {
		// Each round reads the good file first. Without that, empty conditions after the bad file
		// would not show that the old ones were dropped.
		p.m_init.m_climateDataFilePath = KOR::Path(climate);
		m_helper.setProject(&p);
		ASSERT_FALSE(m_helper.m_climateConditions.empty());
		p.m_init.m_climateDataFilePath = KOR::Path(path);
		// A file that cannot be read must not end the analysis with an exception; the helper goes
		// on without location climate and still holds the project.
		EXPECT_NO_THROW(m_helper.setProject(&p)) << path;
		EXPECT_TRUE(m_helper.m_climateConditions.empty()) << path;
		EXPECT_TRUE(m_helper.m_climateDataLoader.m_data == fresh.m_data) << path;
		EXPECT_TRUE(m_helper.m_climateDataLoader.m_city.empty()) << path;
		EXPECT_EQ(m_helper.m_project, &p) << path;
	}
}


// Every call starts from scratch: the same project gives the same results.
TEST_F(HyrReportProjectHelperTest, SecondAnalysisGivesTheSameResults) {
	const std::string climate = writeAnnualClimate("location.c6b", 5);
	// Cell 0 is empty, which gives one warning, and cell 2 is a gap between A and B, which gives
	// one error. Both lists hold an entry, so a call that only appended would be found out by a
	// second one.
	HYGRION::Project p = gridProject({ 0.1, 0.2, 0.3, 0.4 }, { 1 }, { 1 }, {
		material1D(true, "A", 1, 1), material1D(true, "B", 3, 3),
		assign(Assignment::ST_INTERFACE, "I", 0, 0, 0, 0, Assignment::SL_LEFT) });
	p.m_init.m_climateDataFilePath = KOR::Path(climate);
	m_helper.setProject(&p);
	// A copy by value, since the next call overwrites the helper's own results.
	const Helper first = m_helper;
	ASSERT_EQ(first.m_warnings.size(), 1);
	ASSERT_EQ(first.m_errors.size(), 1);
	m_helper.setProject(&p);
	EXPECT_EQ(m_helper.m_warnings, first.m_warnings);
	EXPECT_EQ(m_helper.m_errors, first.m_errors);
	EXPECT_EQ(m_helper.m_elementMaterials, first.m_elementMaterials);
	EXPECT_EQ(layersOf(m_helper), layersOf(first));
	EXPECT_EQ(m_helper.m_materialNames, first.m_materialNames);
	EXPECT_EQ(m_helper.m_materialRanges1D.size(), first.m_materialRanges1D.size());
	// Goes through every kind of assignment, also those the project does not use, whose lists must
	// stay empty.
	for (int t = 0; t < Assignment::NUM_ST; ++t)
		EXPECT_EQ(m_helper.m_assignments[t].size(), first.m_assignments[t].size()) << t;
	EXPECT_EQ(m_helper.m_interfaceColors, first.m_interfaceColors);
	EXPECT_EQ(m_helper.m_leftInterface, first.m_leftInterface);
	EXPECT_EQ(m_helper.m_climateConditions.size(), first.m_climateConditions.size());
	EXPECT_EQ(m_helper.m_climateConditions.at(0).m_data.m_y, first.m_climateConditions.at(0).m_data.m_y);

	// an analysis of another project keeps nothing of the first
	HYGRION::Project other = gridProject({ 1 }, { 1 }, { 1 });
	m_helper.setProject(&other);
	EXPECT_TRUE(m_helper.m_warnings.isEmpty());
	EXPECT_TRUE(m_helper.m_layers.empty());
	EXPECT_TRUE(m_helper.m_interfaceColors.empty());
	EXPECT_TRUE(m_helper.m_climateConditions.empty());
	EXPECT_TRUE(m_helper.m_leftInterface.empty());
}


// EXPECT_DEATH runs the call in a separate process and looks for the text in its error output. The
// text is the condition that was violated, so the check has to be active in the build under test.
// No fixture is needed, hence the local helper.
TEST(HyrReportProjectHelperDeathTest, NullProjectIsAProgrammingError) {
	Helper helper;
	EXPECT_DEATH(helper.setProject(nullptr), "project != nullptr");
}
