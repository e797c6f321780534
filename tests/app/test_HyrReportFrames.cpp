/*
 * Renders reports for a small wall project and checks the text, item counts and heights of their
 * project information, solver information and construction frames. The usual path is to load the
 * wall, change the project or the settings, build a report on those settings, render it, then
 * fetch a frame by its kind number and compare its tables and texts. The project in m_handler and
 * the settings are shared by the cases within a test, so each case sets what it depends on before
 * rendering. Duration formatting is also tested directly, without a report.
 */
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Unit.h>

#include <HYGRION_Project.h>

#include <QtVela_ReportFrameItemBase.h>

#include "HyrReportFrameConstruction1D.h"
#include "HyrReportFrameProjectInfo.h"
#include "HyrReportFrameSolverInfo.h"
#include "HyrReportInput1D.h"
#include "HyrReportInput2D.h"
#include "ReportTestSupport.h"

namespace {

// One string per table row, with the cell texts joined by " | ". A row with an empty second cell
// therefore ends in " | ", and one with an empty first cell starts with it.
typedef std::vector<std::string> Rows;

/*! The type names of the frame's items in order. */
std::vector<std::string> itemTypes(QtVela::ReportFrameBase & frame) {
	std::vector<std::string> types;
	// Names are compared instead of pointers, so items that are recreated during a layout still
	// match, while an added, missing or reordered item changes the list.
	for (std::size_t i = 0; i < frame.itemCount(); ++i)
		types.push_back(QtVela::ReportFrameItemBase::typeName(*frame.item(i)));
	return types;
}

// Adds nothing to the base fixture but gives these tests a suite name of their own.
class HyrReportFramesTest : public test::ReportFrameTest {
};


TEST_F(HyrReportFramesTest, FramesLaidOutAgainHoldTheirItemsOnce) {
	loadReportWall();
	HyrReportInput1D report(&settings(), 10);
	render(report);
	// Kind 2 is the project information, 3 the solver information and 4 the construction.
	for (int kind : { 2, 3, 4 }) {
		QtVela::ReportFrameBase * f = frame<QtVela::ReportFrameBase>(report, kind);
		ASSERT_NE(f, nullptr);
		const std::vector<std::string> first = itemTypes(*f);
		const double height = f->height();
		// Two empty lists would compare equal below, so a frame without items has to fail here.
		EXPECT_FALSE(first.empty()) << kind;
		// A frame that appended its items again without dropping the old ones would grow here, for
		// example from 3 to 6 items for the project information.
		layOut(report);
		EXPECT_EQ(itemTypes(*f), first) << kind;
		EXPECT_DOUBLE_EQ(f->height(), height) << kind;
	}
	// project information: table, description caption and text; construction: five captions,
	// the sketch and four tables
	EXPECT_EQ(frame<QtVela::ReportFrameBase>(report, 2)->itemCount(), 3u);
	// Solver information: the caption and the table.
	EXPECT_EQ(frame<QtVela::ReportFrameBase>(report, 3)->itemCount(), 2u);
	EXPECT_EQ(frame<QtVela::ReportFrameBase>(report, 4)->itemCount(), 10u);
}


TEST_F(HyrReportFramesTest, ProjectInformation) {
	// Each pair holds a piece of the project's XML and its replacement; an empty replacement
	// removes the element, so the field is empty after loading.
	const std::pair<std::string, std::string> noName = { "<ProjectName>Two-layer wall</ProjectName>", "" };
	const std::pair<std::string, std::string> noVariant = { "<ConstructionID>Insulating plaster inside</ConstructionID>", "" };
	const std::pair<std::string, std::string> noUser = { "<UserName>A. Engineer</UserName>", "" };
	const std::pair<std::string, std::string> noCompany = { "<Company>Hygrion test office</Company>", "" };
	const std::pair<std::string, std::string> noDescription = {
		"<Description>Layers from outside to inside: masonry 200 mm, insulating plaster 50 mm.</Description>", "" };
	const struct {
		const char *										name;
		std::vector<std::pair<std::string, std::string>>	edits;
		// The heading level of the table's caption row, from which the field rows follow: project
		// and variant use the same level, user and company one level lower. With FT_H2 the project
		// is h2 and the company h3.
		QtVela::FormatTags									tag;
		Rows												rows;
		// 1 is the table alone; 3 adds the description caption and the description text.
		std::size_t											items;
	} cases[] = {
		{ "all four fields and a description", {}, QtVela::FT_H1,
		  { "<h1>Project data</h1> | ", "<h1> </h1> | ", "<h1>Project:</h1> | <h1>Two-layer wall</h1>",
			"<h1>Variant:</h1> | <h1>Insulating plaster inside</h1>", "<h2>User:</h2> | <h2>A. Engineer</h2>",
			"<h2>Company:</h2> | <h2>Hygrion test office</h2>" }, 3 },
		{ "no field, no description", { noName, noVariant, noUser, noCompany, noDescription }, QtVela::FT_H1,
		  { "<h1>Project data</h1> | ", "<h1> </h1> | " }, 1 },
		{ "only the user", { noName, noVariant, noCompany }, QtVela::FT_H1,
		  { "<h1>Project data</h1> | ", "<h1> </h1> | ", "<h2>User:</h2> | <h2>A. Engineer</h2>" }, 3 },
		{ "smaller caption format", { noVariant, noUser, noDescription }, QtVela::FT_H2,
		  { "<h2>Project data</h2> | ", "<h2> </h2> | ", "<h2>Project:</h2> | <h2>Two-layer wall</h2>",
			"<h3>Company:</h3> | <h3>Hygrion test office</h3>" }, 1 },
	};
	for (const auto & c : cases) {
		loadReportWall(c.edits);
		// Set in every case because the settings outlive the loop pass, and before the report is
		// rendered because the headings depend on it.
		settings().m_captionFormatTag = c.tag;
		HyrReportInput1D report(&settings(), 10);
		render(report);
		HyrReportFrameProjectInfo * info = frame<HyrReportFrameProjectInfo>(report, 2);
		ASSERT_NE(info, nullptr);
		EXPECT_EQ(rowTexts(info->m_table), c.rows) << c.name;
		// The caption and the blank line below it are ordinary rows 0 and 1, so the fields start
		// at row 2. Without fields the margin loop below does not run.
		EXPECT_EQ(info->m_table.headerRowCount(), 0u) << c.name;
		EXPECT_EQ(info->itemCount(), c.items) << c.name;
		// the value cells stand off the labels by the descent of a text line
		for (unsigned int row = 2; row < info->m_table.rowCount(); ++row)
			EXPECT_EQ(info->m_table.cell(1, row).leftMargin(), report.textProperties().m_lineDescent) << c.name;
		if (c.items == 3) {
			EXPECT_EQ(info->m_descriptionCaption.text(), "<h2>Description</h2>") << c.name;
			EXPECT_EQ(info->m_descriptionText.text(),
					  "Layers from outside to inside: masonry 200 mm, insulating plaster 50 mm.") << c.name;
		}
	}

	// the information fields are text: markup in a name is printed as it stands, while the
	// description is rich text
	loadReportWall();
	// Assigned to the loaded project directly, so the angle brackets and the ampersand need no XML
	// escaping here.
	m_handler.project().m_projectName = "Wall <1> & co";
	m_handler.project().m_description = "<b>bold</b>";
	// The last case above left FT_H2 behind.
	settings().m_captionFormatTag = QtVela::FT_H1;
	HyrReportInput1D report(&settings(), 10);
	render(report);
	HyrReportFrameProjectInfo * info = frame<HyrReportFrameProjectInfo>(report, 2);
	ASSERT_NE(info, nullptr);
	EXPECT_EQ(rowTexts(info->m_table)[2], "<h1>Project:</h1> | <h1>Wall &lt;1&gt; &amp; co</h1>");
	EXPECT_EQ(info->m_descriptionText.text(), "<b>bold</b>");
}


// The description the user types in the new-project assistant (or the project properties view)
// is the project's comment: the report shows it under "Description", below the description of
// the project information when there is one, and only once when both are the same.
TEST_F(HyrReportFramesTest, ProjectCommentIsPartOfTheDescription) {
	const std::string comment = "<p>Interior insulation of a <b>brick</b> wall, 1920s.</p>";
	const std::string description = "Layers from outside to inside: masonry 200 mm, insulating plaster 50 mm.";
	const struct {
		const char *				m_name;
		std::string					m_description;
		std::string					m_comment;
		std::vector<std::string>	m_texts;	// caption and texts of the items after the table
	} cases[] = {
		{ "comment only", "", comment, { "<h2>Description</h2>", comment } },
		{ "both", description, comment, { "<h2>Description</h2>", description, comment } },
		{ "both the same", description, description, { "<h2>Description</h2>", description } },
		{ "description only", description, "", { "<h2>Description</h2>", description } },
		{ "neither", "", "", {} },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		loadReportWall();
		m_handler.project().m_description = c.m_description;
		m_handler.project().m_comment = c.m_comment;
		HyrReportInput1D report(&settings(), 10);
		render(report);
		HyrReportFrameProjectInfo * info = frame<HyrReportFrameProjectInfo>(report, 2);
		ASSERT_NE(info, nullptr);
		// The 1 is the table, which is present even when there is neither a description nor a
		// comment.
		ASSERT_EQ(info->itemCount(), 1 + c.m_texts.size());
		// Empty texts are skipped, so the list holds what is printed, in order. With equal
		// description and comment, a text printed twice would give three entries instead of two.
		std::vector<std::string> texts;
		for (QtVela::TextFrame * t : { &info->m_descriptionCaption, &info->m_descriptionText, &info->m_commentText })
			if (!t->text().isEmpty())
				texts.push_back(t->text().toStdString());
		EXPECT_EQ(texts, c.m_texts);
	}
}


TEST_F(HyrReportFramesTest, SolverInformation) {
	loadReportWall();
	HYGRION::Project & project = m_handler.project();
	HYGRION::Init & init = project.m_init;
	const KOR::Unit s("s");
	// Ice is reported as switched on just for heat and moisture with the flag set; heat alone, and
	// moisture with salt, report it off despite the flag. One equation reads "Pure ...", several
	// are joined by commas and a final "and", and none leaves the bare " calculation.".
	const struct {
		const char *	name;
		const char *	module;
		bool			ice;
		double			start;
		double			end;
		Rows			rows;
	} cases[] = {
		// the fixture: a year from 1 January 2019
		{ "heat and moisture with ice", "BEHeatMoisture", true, 0, 31536000,
		  { "Calculation method | heat and moisture calculation.", "Ice: | Ice model switched on",
			"Start time: | 01.01.2019  0:00:00", "Project duration: | 1.00 a", " | 1D in x direction" } },
		{ "heat alone ignores the ice model", "BEHeat", true, 0, 43200,
		  { "Calculation method | Pure thermal calculation", "Ice: | Ice model switched off",
			"Start time: | 01.01.2019  0:00:00", "Project duration: | 12.00 h", " | 1D in x direction" } },
		{ "all five equations, starting on day 1", "BEHeatMoistureSaltPollutantAir", false, 86400, 86402,
		  { "Calculation method | heat, moisture, salt, VOC and air calculation.", "Ice: | Ice model switched off",
			"Start time: | 02.01.2019  0:00:00", "Project duration: | 2.00 s", " | 1D in x direction" } },
		{ "moisture, salt and case", "bemoisturesalt", true, 0, 1,
		  { "Calculation method | moisture and salt calculation.", "Ice: | Ice model switched off",
			"Start time: | 01.01.2019  0:00:00", "Project duration: | 1000.00 ms", " | 1D in x direction" } },
		{ "no equation", "Nothing", false, 0, 86400 * 2,
		  { "Calculation method |  calculation.", "Ice: | Ice model switched off",
			"Start time: | 01.01.2019  0:00:00", "Project duration: | 2.00 d", " | 1D in x direction" } },
		{ "only moisture", "BEMoisture", false, 0, 3600,
		  { "Calculation method | Pure hygric calculation", "Ice: | Ice model switched off",
			"Start time: | 01.01.2019  0:00:00", "Project duration: | 1.00 h", " | 1D in x direction" } },
	};
	for (const auto & c : cases) {
		// The wall is loaded once and changed in place, so module, ice flag and interval are all
		// set anew for each case.
		init.m_balanceEquationModule = c.module;
		init.m_flag[HYGRION::Init::SF_USE_ICE].setOrClear("UseIce", c.ice);
		// The printed duration is end minus start: 86400 to 86402 gives 2.00 s, and the start
		// falls on 2 January.
		init.m_interval.setStartEnd(c.start, c.end, s);
		HyrReportInput1D report(&settings(), 10);
		render(report);
		HyrReportFrameSolverInfo * info = frame<HyrReportFrameSolverInfo>(report, 3);
		ASSERT_NE(info, nullptr);
		EXPECT_EQ(info->m_caption.text(), "<h2>Solver and project settings</h2>") << c.name;
		EXPECT_EQ(rowTexts(info->m_table), c.rows) << c.name;
	}

	// an interval given by its duration ends at start + duration
	init.m_interval = HYGRION::Interval();
	// Starts at day 1 and ends at day 3. If the 2 were taken as the end, the duration would come
	// out as one day.
	init.m_interval.setStartDuration(1, 2, KOR::Unit("d"));
	HyrReportInput1D report(&settings(), 10);
	render(report);
	EXPECT_EQ(rowTexts(frame<HyrReportFrameSolverInfo>(report, 3)->m_table)[3], "Project duration: | 2.00 d");
}


TEST_F(HyrReportFramesTest, SolverInformationOfOtherDimensions) {
	// The direction follows from which axes are divided into several steps: x alone is the
	// fixture's 1D wall, x and y give 2D, and two steps along z are reported as not valid.
	const struct {
		const char *										name;
		std::vector<std::pair<std::string, std::string>>	edits;
		std::vector<double>									zSteps;
		std::string											direction;
	} cases[] = {
		{ "along y", test::alongYEdits(), { 1 }, "1D in y direction" },
		{ "two-dimensional", { { "<XSteps unit=\"m\">0.2 0.05</XSteps>",
								 "<XSteps unit=\"m\">0.2 0.05</XSteps><YSteps unit=\"m\">1 1</YSteps>" } }, { 1 }, "2D" },
		{ "three-dimensional", {}, { 0.5, 0.5 }, "Dimension not valid" },
	};
	for (const auto & c : cases) {
		loadReportWall(c.edits);
		// Written after loading, since loading sets up the project afresh for each case.
		m_handler.project().m_discretization.m_zSteps.m_data = c.zSteps;
		// the report of two-dimensional constructions prints no 1D construction frame
		HyrReportInput2D report(&settings(), 10);
		render(report);
		HyrReportFrameSolverInfo * info = frame<HyrReportFrameSolverInfo>(report, 3);
		ASSERT_NE(info, nullptr);
		// Row 4 is the last row of the table; its label cell is empty.
		EXPECT_EQ(rowTexts(info->m_table)[4], " | " + c.direction) << c.name;
	}
}


// A larger unit is not taken as soon as it reaches 1: 180 s stays in seconds although it is 3 min,
// and 1 s is printed as 1000 ms. A year counts 365 days, 365 * 86400 = 31536000 s, and 180 days
// stay in days. Zero falls to the smallest unit.
TEST_F(HyrReportFramesTest, DurationTexts) {
	const struct {
		double		seconds;
		const char *	text;
	} cases[] = {
		{ 31536000, "1.00 a" }, { 15552000, "180.00 d" }, { 43200, "12.00 h" }, { 1800, "30.00 min" },
		{ 180, "180.00 s" }, { 2, "2.00 s" }, { 1, "1000.00 ms" }, { 0, "0.00 ms" },
	};
	for (const auto & c : cases)
		EXPECT_EQ(HyrReportFrameSolverInfo::durationText(c.seconds).toStdString(), c.text) << c.seconds;
}

} // namespace
