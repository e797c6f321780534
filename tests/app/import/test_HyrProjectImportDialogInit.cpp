#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

namespace {

using test::errorLine;
using test::operator+;
const auto unused = test::unusedLine;

class HyrProjectImportDialogInitTest : public test::ImportTest {
protected:
	/*! Converts a file whose INIT section holds 'lines' and nothing else, and a grid; the modal
		run opens the project.
	*/
	int convertInit(const std::vector<std::string> & lines) {
		std::vector<std::string> file = { "[PROJECT_INFO]", "FILE_VERSION = 5.10.0", "[INIT]" };
		file.insert(file.end(), lines.begin(), lines.end());
		m_script.m_modalResult = 1;
		QFile::remove(m_script.m_target);
		return convertLines(test::operator+(file, test::gridSection()));
	}
};


// The module is built from the words of the four balance equations; a word the import does not
// know, or one that gives no part of the module, is named in red, and a line that gives no module
// the solver offers ends the conversion naming the line (a missing line naming the keyword, a
// second line naming both): no project is written then. The keyword is a whole word.
TEST_F(HyrProjectImportDialogInitTest, BalanceEquationModule) {
	const std::string none = "' names none of the balance equations ENERGY, AIR, MOISTURE and SALT.";
	const auto unknown = [](const std::string & word, const std::string & line) {
		return errorLine("Unknown balance equation '" + word + "' in line '" + line + "', ignored.");
	};
	struct Case {
		std::string					line;		// two lines of the section apart by "\n"
		std::string					module;		// empty: refused
		std::string					logLines;	// the red lines before the module or the refusal
		std::string					reason;		// of a refusal
	};
	const Case cases[] = {
		{ "BALANCE_EQUATIONS = ENERGY MOISTURE", "BEHeatMoisture", "", "" },
		{ "BALANCE_EQUATIONS = MOISTURE ENERGY", "BEHeatMoisture", "", "" },
		{ "BALANCE_EQUATIONS = ENERGY MOISTURX", "BEHeat",
		  unknown("MOISTURX", "BALANCE_EQUATIONS = ENERGY MOISTURX"), "" },
		{ "BALANCE_EQUATIONS = ENERGIE", "", unknown("ENERGIE", "BALANCE_EQUATIONS = ENERGIE"),
		  "Line 'BALANCE_EQUATIONS = ENERGIE" + none },
		// words are compared exactly: lower case is no balance equation
		{ "BALANCE_EQUATIONS = energy", "", unknown("energy", "BALANCE_EQUATIONS = energy"),
		  "Line 'BALANCE_EQUATIONS = energy" + none },
		{ "BALANCE_EQUATIONS =", "", "", "Line 'BALANCE_EQUATIONS =" + none },
		{ "START_YEAR = 2001", "", "",
		  "Missing keyword 'BALANCE_EQUATIONS' in section INIT: the balance equations to compute are not known." },
		// salt brings heat and moisture along
		{ "BALANCE_EQUATIONS = MOISTURE SALT", "BEHeatMoistureSalt", "", "" },
		// order and repetition play no part; each unknown word is named once
		{ "BALANCE_EQUATIONS = AIR\t ENERGY VAPOUR AIR VAPOUR", "BEHeatAir",
		  unknown("VAPOUR", "BALANCE_EQUATIONS = AIR\t ENERGY VAPOUR AIR VAPOUR"), "" },
		{ "BALANCE_EQUATIONS = MOISTURE AIR ENERGY", "BEHeatAirMoisture", "", "" },
		{ "BALANCE_EQUATIONS = ENERGY", "BEHeat", "", "" },
		{ "BALANCE_EQUATIONS = MOISTURE", "BEMoisture", "", "" },
		// combinations the solver has no module for
		{ "BALANCE_EQUATIONS = AIR MOISTURE", "", "",
		  "The balance equations of line 'BALANCE_EQUATIONS = AIR MOISTURE' make the module 'BEAirMoisture', "
		  "which the solver does not offer." },
		{ "BALANCE_EQUATIONS = AIR", "", "",
		  "The balance equations of line 'BALANCE_EQUATIONS = AIR' make the module 'BEAir', which the solver does not offer." },
		// the salt module computes no air flow: the word is named
		{ "BALANCE_EQUATIONS = AIR SALT", "BEHeatMoistureSalt",
		  errorLine("Balance equation 'AIR' in line 'BALANCE_EQUATIONS = AIR SALT' is no part of the module "
					"BEHeatMoistureSalt, ignored."), "" },
		// which of two lines was meant is not known
		{ "BALANCE_EQUATIONS = ENERGY\nBALANCE_EQUATIONS = ENERGY MOISTURE", "", "",
		  "Keyword 'BALANCE_EQUATIONS' stands twice, in line 'BALANCE_EQUATIONS = ENERGY' and in line "
		  "'BALANCE_EQUATIONS = ENERGY MOISTURE'." },
		// a longer keyword is another one
		{ "BALANCE_EQUATIONSS = ENERGY", "", "",
		  "Missing keyword 'BALANCE_EQUATIONS' in section INIT: the balance equations to compute are not known." },
		{ "BALANCE_EQUATIONS_OLD = ENERGY\nBALANCE_EQUATIONS\t= MOISTURE", "BEMoisture", "", "" },
		// a misspelt second line beside the right one is named (below), before it or behind it
		{ "BALANCE_EQUATIONSS = ENERGY\nBALANCE_EQUATIONS = ENERGY MOISTURE", "BEHeatMoisture", "", "" },
		{ "BALANCE_EQUATIONS = MOISTURE\nBALANCE_EQUATIONSS = ENERGY MOISTURE", "BEMoisture", "", "" },
	};
	// the lines a converted file names as not used (INIT begins in line 4); none for the others
	const std::map<std::string, std::string> unusedLines = {
		{ "BALANCE_EQUATIONS_OLD = ENERGY\nBALANCE_EQUATIONS\t= MOISTURE", unused(4, "INIT", "BALANCE_EQUATIONS_OLD = ENERGY") },
		{ "BALANCE_EQUATIONSS = ENERGY\nBALANCE_EQUATIONS = ENERGY MOISTURE", unused(4, "INIT", "BALANCE_EQUATIONSS = ENERGY") },
		{ "BALANCE_EQUATIONS = MOISTURE\nBALANCE_EQUATIONSS = ENERGY MOISTURE",
		  unused(5, "INIT", "BALANCE_EQUATIONSS = ENERGY MOISTURE") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		m_script.m_climateSelections = 0;
		std::vector<std::string> lines(1);
		for (char ch : c.line)
			if (ch == '\n')
				lines.emplace_back();
			else
				lines.back() += ch;
		const int result = convertInit(lines);
		if (!c.module.empty()) {
			ASSERT_EQ(result, 1) << log();
			EXPECT_EQ(written().m_init.m_balanceEquationModule, c.module);
			EXPECT_NE(log().find("Assignments:<br>" + c.logLines + "Balance equation module: " + c.module + "<br>"),
					  std::string::npos) << log();
			const auto named = unusedLines.find(c.line);
			EXPECT_EQ(test::unusedLinesOf(log()), named == unusedLines.end() ? std::string() : named->second);
			continue;
		}
		EXPECT_EQ(result, 0);
		EXPECT_FALSE(targetExists());
		EXPECT_FALSE(m_script.m_openEnabledAtModalRun);
		EXPECT_EQ(m_script.m_climateSelections, 0);
		EXPECT_EQ(log().find("Balance equation module"), std::string::npos) << log();
		EXPECT_NE(log().find("Assignments:<br>" + c.logLines
							 + errorLine("Error during project conversion. Detailed error message:")
							 + "<span style=\"color:#D00000\">" + c.reason), std::string::npos) << log();
	}
}


TEST_F(HyrProjectImportDialogInitTest, SimulationTime) {
	struct Case {
		std::vector<std::string> lines;
		double start;			// s
		int year;
		double duration;		// s
		const char * durationUnit;
		const char * logLine;
		std::string unused;		// the lines named as not used (INIT begins in line 4)
	};
	// a new project runs five days: 5 * 86400 s = 432000 s
	const Case cases[] = {
		// 3600 s, shown in the start's display unit days
		{ { "START_TIME = 3600" }, 3600, 2007, 432000, "d", "start in year 2007, at 3600 s, duration 5.000 d", "" },
		// blanks around the number are no part of it
		{ { "START_TIME =  1 " }, 1, 2007, 432000, "d", "start in year 2007, at 1 s, duration 5.000 d", "" },
		// two years of 365 days: 2 * 365 * 86400 s
		{ { "DURATION = 2 a", "START_YEAR = 1999" }, 0, 1999, 63072000, "a",
		  "start in year 1999, at 0 s, duration 2.000 a", "" },
		{ { "DURATION = 36 h" }, 0, 2007, 129600, "h", "start in year 2007, at 0 s, duration 36.000 h", "" },
		// a duration without number or unit leaves the duration as it was, and is named
		{ { "DURATION = 2" }, 0, 2007, 432000, "d", "start in year 2007, at 0 s, duration 5.000 d",
		  unused(4, "INIT", "DURATION = 2") },
		{ { "DURATION = a" }, 0, 2007, 432000, "d", "start in year 2007, at 0 s, duration 5.000 d",
		  unused(4, "INIT", "DURATION = a") },
		// a misspelt keyword gives no value: the default stays, and the line is named
		{ { "DURATIONS = 20 d" }, 0, 2007, 432000, "d", "start in year 2007, at 0 s, duration 5.000 d",
		  unused(4, "INIT", "DURATIONS = 20 d") },
		{ { "START_YEARS = 1999", "DURATION = 20 d" }, 0, 2007, 1728000, "d",
		  "start in year 2007, at 0 s, duration 20.000 d", unused(4, "INIT", "START_YEARS = 1999") },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.logLine);
		ASSERT_EQ(convertInit(c.lines + std::vector<std::string>{ "BALANCE_EQUATIONS = ENERGY" }), 1) << log();
		const HYGRION::Project p = written();
		const HYGRION::Interval & iv = p.m_init.m_interval;
		EXPECT_DOUBLE_EQ(iv.m_para[HYGRION::Interval::P_START].value, c.start);
		EXPECT_EQ(iv.m_para[HYGRION::Interval::P_START].IO_unit.name(), "d");
		EXPECT_EQ(p.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, c.year);
		const KOR::Parameter & d = iv.m_para[HYGRION::Interval::P_DURATION];
		EXPECT_DOUBLE_EQ(d.value, c.duration);
		EXPECT_EQ(d.IO_unit.name(), c.durationUnit);
		EXPECT_EQ(d.name, "Duration");
		EXPECT_NE(log().find("Simulation time: " + std::string(c.logLine) + "<br>"), std::string::npos) << log();
		EXPECT_EQ(test::unusedLinesOf(log()), c.unused);
	}
}


TEST_F(HyrProjectImportDialogInitTest, UnsetDurationIsLoggedAsNotSet) {
	// a duration without unit cannot be written as a time difference
	HYGRION::Interval & iv = m_dlg.project().m_init.m_interval;
	iv.m_para[HYGRION::Interval::P_DURATION].clear();
	iv.setStartEnd(0, 2, KOR::Unit("d"));
	m_dlg.sections()[HyrProjectImportDialog::S_INIT] = { "BALANCE_EQUATIONS = ENERGY" };
	m_dlg.importInit();
	EXPECT_EQ(m_dlg.conversionLog().toStdString(),
			  "Balance equation module: BEHeat<br>Simulation time: start in year 2007, at 0 s, duration not set<br>");
	EXPECT_EQ(iv.m_para[HYGRION::Interval::P_DURATION].IO_unit, KOR::Unit());
}


TEST_F(HyrProjectImportDialogInitTest, UnreadableTimeEndsConversion) {
	struct Case { const char * line; const char * cause; };
	const Case cases[] = {
		{ "START_TIME = h1", "Could not convert 'h1' into value." },
		{ "START_YEAR = year", "Could not convert 'year' into value." },
		// the start time is a number of seconds, read whole: "1 h" is not cut to one second, and
		// no year is cut out of a year with a note behind it
		{ "START_TIME = 1 h", "Could not convert '1 h' into value." },
		{ "START_TIME = 3,5", "Could not convert '3,5' into value." },
		{ "START_YEAR = 1999 (leap?)", "Could not convert '1999 (leap?)' into value." },
		{ "DURATION = 2 fortnights", "Unit 'fortnights' not found." },
		// a length is no duration
		{ "DURATION = 2 m", "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.line);
		EXPECT_EQ(convertInit({ "BALANCE_EQUATIONS = ENERGY", c.line }), 0);
		EXPECT_FALSE(targetExists());
		EXPECT_FALSE(m_script.m_openEnabledAtModalRun);
		const std::string head = errorLine("Error during project conversion. Detailed error message:");
		const std::size_t pos = log().find(head);
		ASSERT_NE(pos, std::string::npos) << log();
		const std::string details = log().substr(pos + head.size());
		// the cause first, the context last
		EXPECT_EQ(details.rfind("<span style=\"color:#D00000\">" + std::string(c.cause), 0), 0u) << details;
		EXPECT_NE(details.find(" <br>Error converting simulation interval.</span><br>"), std::string::npos) << details;
		// the balance equations were converted before
		EXPECT_EQ(m_dlg.project().m_init.m_balanceEquationModule, "BEHeat");
	}
}


TEST_F(HyrProjectImportDialogInitTest, SaltModel) {
	ASSERT_EQ(convertInit({ "BALANCE_EQUATIONS = MOISTURE SALT", "SALT_DATABASE = $(PROJECT_DIR)/salts/db.txt",
							"SALT_SPECIES_IDS = Na+ Cl-" }), 1);
	HYGRION::Project p = written();
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltDatabase.str(), "$(PROJECT_DIR)/salts/db.txt");
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs, "Na+ Cl-");

	ASSERT_EQ(convertInit({ "BALANCE_EQUATIONS = ENERGY", "START_YEAR = 2010" }), 1);
	p = written();
	EXPECT_FALSE(p.m_init.m_modelSettingsSalt.m_saltDatabase.isValid());
	EXPECT_EQ(p.m_init.m_modelSettingsSalt.m_saltSpeciesIDs, "");
}

} // namespace
