/*
 * Checks how a selection of assessments is read and written as XML, checked against the project
 * and turned into internal output grids and files. The selection is the set m_assessmentTypes,
 * filled either from XML or directly by a helper. generateOutputs() takes it together with the
 * number of layers, appends grids and file definitions to the given Outputs and keeps the files of
 * each assessment in m_assessmentOutputFiles. The tests compare names, order and full error
 * stacks, so a changed message text or a changed order of generation shows up here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_Assessment.h>
#include <HYGRION_Init.h>
#include <HYGRION_Outputs.h>

#include "SectionTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::Assessment;
using HYGRION::Interval;
using HYGRION::OutputFile;
using HYGRION::Outputs;

namespace {

// Reduces the files to their names in the given order, so that one comparison covers count, order
// and names, and a failure prints readable lists.
std::vector<std::string> fileNames(const std::vector<OutputFile> & files) {
	std::vector<std::string> names;
	for (const OutputFile & f : files)
		names.push_back(f.m_name);
	return names;
}

// Sets the selection directly, which keeps the tests of the later steps independent of the XML
// reader.
Assessment selection(const std::set<Assessment::AssessmentType> & types) {
	Assessment a;
	a.m_assessmentTypes = types;
	return a;
}

} // namespace


TEST(Assessment, SectionIsTheSortedKeywordList) {
	Assessment a;
	// An empty selection writes no section at all, not even an empty element.
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { a.writeXML(r, true); }), "<R />");
	// The repeated MoldGrowth collapses in the set, and the written order is that of the
	// enumeration values, not that of the text read.
	ptest::readRoot(a, "<Assessments><AssessmentTypes>MoldGrowth,MoistureAccumulation,MoldGrowth</AssessmentTypes></Assessments>");
	EXPECT_EQ(a.m_assessmentTypes, std::set<Assessment::AssessmentType>({ Assessment::MoistureAccumulation, Assessment::MoldGrowth }));
	// an empty comment (printed as an empty line) precedes the section; 'complete' changes nothing
	const std::string expected = "<R>\n\n\t<Assessments>\n"
								 "\t\t<AssessmentTypes>MoistureAccumulation,MoldGrowth</AssessmentTypes>\n"
								 "\t</Assessments>\n</R>";
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { a.writeXML(r, false); }), expected);
	EXPECT_EQ(ptest::written([&](TiXmlElement * r) { a.writeXML(r, true); }), expected);

	// empty tokens are skipped, several elements merge, an element without text adds nothing
	Assessment b;
	// The doubled and the trailing comma give empty tokens. The three elements contribute 2, 0 and
	// 1 types, which makes 3.
	ptest::readRoot(b, "<Assessments><AssessmentTypes>MoistureAccumulation,,IceCriteriaDIN4108,</AssessmentTypes>"
					  "<AssessmentTypes /><AssessmentTypes>WoodDegradationWTA6_8</AssessmentTypes></Assessments>");
	EXPECT_EQ(b.m_assessmentTypes, std::set<Assessment::AssessmentType>({
		Assessment::MoistureAccumulation, Assessment::IceCriteriaDIN4108, Assessment::WoodDegradationWTA6_8 }));
}


TEST(Assessment, ReadErrors) {
	Assessment a;
	// tokens are not trimmed: the blank after the comma makes the keyword unknown
	EXPECT_EQ(ptest::stackOf([&]() {
		// The stack runs from the cause outwards: first the failed keyword conversion, then the
		// invalid keyword, then the element being read.
		ptest::readRoot(a, "<Assessments><AssessmentTypes>MoistureAccumulation, MoldGrowth</AssessmentTypes></Assessments>"); }),
		std::vector<std::string>({
			"Cannot determine enumeration value for enumeration type 'Assessment::AssessmentType' and keyword ' MoldGrowth'. @ [KeywordList::Enumeration]",
			"Invalid keyword  MoldGrowth in 'AssessmentTypes' element in Assessment. @ [Assessment::readXML]",
			"Error reading element 'AssessmentTypes' in Assessment element. @ [Assessment::readXML]" }));
	// the types read before the error stay
	EXPECT_EQ(a.m_assessmentTypes, std::set<Assessment::AssessmentType>({ Assessment::MoistureAccumulation }));

	// An unknown tag fails before any keyword is converted, so the stack has two entries instead
	// of three. The last one is again the message for the element being read.
	EXPECT_EQ(ptest::stackOf([&]() { ptest::readRoot(a, "<Assessments><Types>MoldGrowth</Types></Assessments>"); }),
		std::vector<std::string>({
			"Unknown XML tag with name 'Types' in Assessment element. @ [Assessment::readXML]",
			"Error reading element 'Types' in Assessment element. @ [Assessment::readXML]" }));
}


TEST(Assessment, EqualityComparesTheSelectionOnly) {
	Assessment a = selection({ Assessment::MoldGrowth });
	Assessment b = a;
	Outputs outputs;
	// Only b gets generated files, so the two objects differ in m_assessmentOutputFiles while
	// their selections are still the same. MoldGrowth yields files even with 0 layers.
	b.generateOutputs(outputs, 0);
	EXPECT_FALSE(b.m_assessmentOutputFiles.empty());
	EXPECT_TRUE(a == b);
	// A change of the selection itself must break the equality.
	b.m_assessmentTypes.insert(Assessment::MoistureAccumulation);
	EXPECT_FALSE(a == b);
}


TEST(Assessment, CheckParameters) {
	HYGRION::Init init;
	Outputs outputs;
	HYGRION::OutputGrid g;
	// This is the name generateOutputs() gives its yearly grid, so a project grid of that name
	// would clash with it.
	g.m_name = "$INTERNAL_1a$";
	outputs.m_grids.push_back(g);
	init.m_balanceEquationModule = "BEHeat";

	// nothing selected: any module, any grid names
	EXPECT_NO_THROW(Assessment().checkParameters(init, outputs));

	const Assessment a = selection({ Assessment::WoodDegradation68800 });
	// Both rules are broken here, the module without moisture and the reserved grid name, but only
	// the module is reported. The module is thus tested first and ends the check.
	EXPECT_EQ(ptest::stackOf([&]() { a.checkParameters(init, outputs); }), std::vector<std::string>({
		"Currently, all assessments require hygrothermal simulation, i.e. heat and moisture balance equations! @ [Assessment::checkParameters]" }));
	// That the grid name is now reported proves that each of these modules has passed the module
	// test.
	for (const char * module : { "BEHeatMoisture", "BEHeatAirMoisture", "BEHeatMoistureAnisotropic", "BEHeatAirMoistureAnisotropic" }) {
		init.m_balanceEquationModule = module;
		EXPECT_EQ(ptest::stackOf([&]() { a.checkParameters(init, outputs); }), std::vector<std::string>({
			"Project contains an output grid with the reserved name '$INTERNAL_1a$', which is not allowed when assessments are configured! "
			"@ [Assessment::checkParameters]" })) << module;
	}
	// only the yearly grid name is tested
	outputs.m_grids[0].m_name = "$INTERNAL_1h$";
	// The module is still the last one of the loop, a permitted one, so only the grid name decides
	// here.
	EXPECT_NO_THROW(a.checkParameters(init, outputs));
}


TEST(Assessment, GeneratedGridsAndFilesInOrder) {
	test::MessageCapture capture;
	Outputs outputs;
	// The project's own grid and file come first, to show that generateOutputs() appends and
	// leaves existing entries in place.
	outputs.m_grids.resize(1);
	outputs.m_grids[0].m_name = "own";
	outputs.m_outputDefinitions.resize(1);
	outputs.m_outputDefinitions[0].m_name = "T";

	Assessment a = selection({ Assessment::MoistureAccumulation, Assessment::MoistureAccumulationSingle,
							   Assessment::MoldGrowth, Assessment::IceCriteriaDIN4108 });
	// Two layers give one hourly file each, numbered from 0: the names end in _0 and _1.
	a.generateOutputs(outputs, 2);

	// One own grid and two generated ones make 3. The four assessments share the yearly and the
	// hourly grid, so no grid is added twice.
	ASSERT_EQ(outputs.m_grids.size(), 3u);
	EXPECT_EQ(outputs.m_grids[1].m_name, "$INTERNAL_1a$");
	EXPECT_EQ(outputs.m_grids[2].m_name, "$INTERNAL_1h$");
	// the ice criteria come before the mould files although MoldGrowth has the smaller value
	EXPECT_EQ(fileNames(outputs.m_outputDefinitions), std::vector<std::string>({
		"T", "Internal_MoistMassIntegral", "Internal_MoistMassIntegral_1h",
		"Internal_MoistMassIntegral_1h_0", "Internal_MoistMassIntegral_1h_1",
		"Internal_IceCheckIntegral", "Internal_MouldCheckTemperature", "Internal_MouldCheckRH" }));

	struct Expected {
		const char *				m_grid;
		const char *				m_quantity;
		const char *				m_unit;
		OutputFile::space_type_t	m_space;
		OutputFile::time_type_t		m_time;
	};
	// The rows follow the order of the generated files. The ice criterion is the only one
	// integrated over time, hence its unit "h" and its place on the yearly grid.
	const Expected expected[] = {
		{ "$INTERNAL_1a$", "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE },
		{ "$INTERNAL_1h$", "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE },
		{ "$INTERNAL_1h$", "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE },
		{ "$INTERNAL_1h$", "MoistureMassDensity", "kg", OutputFile::SPACE_INTEGRAL, OutputFile::TIME_NONE },
		{ "$INTERNAL_1a$", "IceCriteriaDIN4108_3", "h", OutputFile::SPACE_SINGLE, OutputFile::TIME_INTEGRAL },
		{ "$INTERNAL_1h$", "Temperature", "C", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE },
		{ "$INTERNAL_1h$", "RelativeHumidity", "%", OutputFile::SPACE_MEAN, OutputFile::TIME_NONE },
	};
	// The offset of 1 skips the project's own file "T": row 0 belongs to definition 1, row 6 to
	// definition 7.
	for (unsigned int i = 0; i < 7; ++i) {
		const OutputFile & f = outputs.m_outputDefinitions[i + 1];
		EXPECT_EQ(f.m_gridName, expected[i].m_grid) << f.m_name;
		EXPECT_EQ(f.m_quantity, expected[i].m_quantity) << f.m_name;
		EXPECT_EQ(f.m_valueUnit, expected[i].m_unit) << f.m_name;
		EXPECT_EQ(f.m_spaceType, expected[i].m_space) << f.m_name;
		EXPECT_EQ(f.m_timeType, expected[i].m_time) << f.m_name;
	}

	// Each selected assessment has its own list, by which its files can be found again among all
	// output definitions.
	ASSERT_EQ(a.m_assessmentOutputFiles.size(), 4u);
	EXPECT_EQ(fileNames(a.m_assessmentOutputFiles[Assessment::MoistureAccumulation]),
			  std::vector<std::string>({ "Internal_MoistMassIntegral", "Internal_MoistMassIntegral_1h" }));
	// The files per layer belong to the single-layer assessment only, although they use the same
	// quantity and grid as the hourly total.
	EXPECT_EQ(fileNames(a.m_assessmentOutputFiles[Assessment::MoistureAccumulationSingle]),
			  std::vector<std::string>({ "Internal_MoistMassIntegral_1h_0", "Internal_MoistMassIntegral_1h_1" }));
	EXPECT_EQ(fileNames(a.m_assessmentOutputFiles[Assessment::IceCriteriaDIN4108]),
			  std::vector<std::string>({ "Internal_IceCheckIntegral" }));
	EXPECT_EQ(fileNames(a.m_assessmentOutputFiles[Assessment::MoldGrowth]),
			  std::vector<std::string>({ "Internal_MouldCheckTemperature", "Internal_MouldCheckRH" }));

	// Four assessments give only three messages, because the files per layer are created without
	// one.
	ASSERT_EQ(capture.m_entries.size(), 3u);
	EXPECT_EQ(capture.m_entries[0].text, "Creating output file 'Internal_MoistMassIntegral'.\n");
	EXPECT_EQ(capture.m_entries[1].text, "Creating output file 'Internal_IceCheckIntegral'.\n");
	EXPECT_EQ(capture.m_entries[2].text, "Creating output files for mould assessment.\n");
	for (const test::MessageCapture::Entry & e : capture.m_entries) {
		EXPECT_EQ(e.type, KOR::MSG_PROGRESS);
		EXPECT_EQ(e.functionId, "[Assessment::generateOutputs]");
		EXPECT_EQ(e.level, 1);
	}
}


// The internal grids are open-ended: yearly (1 a = 365 d = 31536000 s) and hourly outputs
// from the start of the simulation for as long as it runs.
TEST(Assessment, InternalGridsAreOpenEnded) {
	Outputs outputs;
	// Both grids are created even though this assessment yields no files of its own. The temporary
	// selection may go, since only the outputs are examined.
	selection({ Assessment::WoodDegradation68800 }).generateOutputs(outputs, 5);
	ASSERT_EQ(outputs.m_grids.size(), 2u);
	EXPECT_TRUE(outputs.m_outputDefinitions.empty());
	const Interval & iv = outputs.m_grids[0].m_intervals.at(0);
	EXPECT_EQ(iv.m_para[Interval::P_START].value, 0.0);
	EXPECT_EQ(iv.m_para[Interval::P_DURATION].name, "Duration");
	// A duration of 0 means that the interval has no end. The results below confirm it, as output
	// times still follow after ten years.
	EXPECT_EQ(iv.m_para[Interval::P_DURATION].value, 0.0);
	EXPECT_EQ(iv.m_para[Interval::P_DURATION].IO_unit.name(), "a");
	EXPECT_EQ(iv.m_para[Interval::P_STEPSIZE].name, "StepSize");
	EXPECT_EQ(iv.m_para[Interval::P_STEPSIZE].IO_unit.name(), "a");

	// The grids are checked and set up before output times are asked for. The loop needs a
	// reference, or the setup would be done on copies and lost.
	for (HYGRION::OutputGrid & g : outputs.m_grids) {
		g.checkParameters();
		g.setupIntervals();
	}
	// The next output time lies strictly after the given one: from 0 it is 1 a, and from exactly
	// 10 a it is 11 a, not 10 a again.
	EXPECT_EQ(outputs.m_grids[0].computeNextOutputTime(0), 31536000.0);
	EXPECT_EQ(outputs.m_grids[0].computeNextOutputTime(10 * 31536000.0), 11 * 31536000.0);
	// The hourly grid goes on in the same way, 3600 s after the given time.
	EXPECT_EQ(outputs.m_grids[1].computeNextOutputTime(10 * 31536000.0), 10 * 31536000.0 + 3600);
}


TEST(Assessment, LayerFiles) {
	// Without layers, or with a negative count, the grids are still created but no file is. The
	// assessment then has no entry in m_assessmentOutputFiles either, not an empty list.
	for (int layers : { 0, -1 }) {
		Outputs outputs;
		Assessment a = selection({ Assessment::MoistureAccumulationSingle });
		a.generateOutputs(outputs, layers);
		EXPECT_EQ(outputs.m_grids.size(), 2u);
		EXPECT_TRUE(outputs.m_outputDefinitions.empty());
		EXPECT_TRUE(a.m_assessmentOutputFiles.empty());
	}
	Outputs outputs;
	Assessment a = selection({ Assessment::MoistureAccumulationSingle });
	// Eleven layers reach a number with two digits. The numbers are not padded with zeros, so the
	// names end in _2 and _10, and the position in the list equals the layer number.
	a.generateOutputs(outputs, 11);
	ASSERT_EQ(outputs.m_outputDefinitions.size(), 11u);
	EXPECT_EQ(outputs.m_outputDefinitions[2].m_name, "Internal_MoistMassIntegral_1h_2");
	EXPECT_EQ(outputs.m_outputDefinitions[10].m_name, "Internal_MoistMassIntegral_1h_10");

	// nothing selected: nothing generated
	Outputs none;
	Assessment().generateOutputs(none, 3);
	EXPECT_TRUE(none.m_grids.empty());
}


TEST(Assessment, AssignmentTypesAndGeneratedNames) {
	EXPECT_EQ(Assessment::assignmentType(Assessment::MoistureAccumulation), Assessment::TotalConstruction);
	EXPECT_EQ(Assessment::assignmentType(Assessment::MoistureAccumulationSingle), Assessment::Layer1D);
	EXPECT_EQ(Assessment::assignmentType(Assessment::MoldGrowth), Assessment::InnerSurface);
	EXPECT_EQ(Assessment::assignmentType(Assessment::IceCriteriaDIN4108), Assessment::TotalConstruction);
	// The wood assessments and the cast number 17 share the result 4, which is what a type without
	// an assignment of its own gets; the call does not throw.
	EXPECT_EQ(Assessment::assignmentType(Assessment::WoodDegradation68800), 4);
	EXPECT_EQ(Assessment::assignmentType(Assessment::WoodDegradationWTA6_8), 4);
	EXPECT_EQ(Assessment::assignmentType(static_cast<Assessment::AssessmentType>(17)), 4);

	// The layer number may have several digits, as _12 shows, and the name without a number is
	// valid too.
	for (const char * name : { "Internal_MoistMassIntegral", "Internal_MoistMassIntegral_1h", "Internal_MoistMassIntegral_1h_0",
							   "Internal_MoistMassIntegral_1h_12", "Internal_IceCheckIntegral", "Internal_MouldCheckTemperature",
							   "Internal_MouldCheckRH" })
		EXPECT_TRUE(Assessment::isGeneratedFileName(name)) << name;
	// The whole name has to match, including upper and lower case: a missing or non-numeric layer
	// number or an added character makes it a name of the user's own.
	for (const char * name : { "Internal_MoistMassIntegral_1h_", "Internal_MoistMassIntegral_1h_x", "internal_mouldcheckrh",
							   "Internal_MouldCheckRH2", "T" })
		EXPECT_FALSE(Assessment::isGeneratedFileName(name)) << name;
}
