/*
 * Checks the solver settings: their defaults, the comparison, what is written in short and
 * complete form, and how reading treats errors. Writing depends on the comparison with the
 * defaults, since settings equal to them produce no element at all. Reading changes only what the
 * file names, so it is the state before the read that fills the gaps. The helpers return the
 * written text and the error stack as strings.
 */
#include <gtest/gtest.h>

#include <string>

#include <KOR_Unit.h>

#include <HYGRION_SolverSettings.h>

#include "ProjectTestUtils.h"
#include "TestMessageCapture.h"

using HYGRION::SolverSettings;

namespace {

// With complete set to false only values that differ from the defaults are written. With true the
// other set values follow too, provided that at least one differs.
std::string written(const SolverSettings & s, bool complete) {
	projtest::WriteDoc doc;
	s.writeXML(doc.m_root, complete);
	return doc.text();
}

// Reads into s as it stands, so entries missing from the text keep the values s had before.
std::string read(const std::string & text, SolverSettings & s) {
	projtest::ReadDoc doc(text);
	EXPECT_TRUE(doc.ok()) << text;
	return projtest::stackOf([&]() { s.readXML(doc.find("SolverParameter")); });
}

} // namespace


TEST(SolverSettingsTest, Defaults) {
	const SolverSettings s;
	EXPECT_EQ(s.m_integrator, SolverSettings::I_AUTO);
	EXPECT_EQ(s.m_lesSolver, SolverSettings::LES_AUTO);
	EXPECT_EQ(s.m_preconditioner, SolverSettings::PC_AUTO);
	// Every flag has a name and is on by default, so a file needs to mention one only to switch it
	// off.
	for (int i = 0; i < SolverSettings::NUM_F; ++i) {
		EXPECT_FALSE(s.m_flag[i].m_name.empty());
		EXPECT_TRUE(s.m_flag[i].m_state);
	}
	EXPECT_EQ(s.m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_name,
			  "EnableAutoIntegratorReinitHeuristic");

	// values in base units (30 min = 1800 s), shown in the given unit
	struct Expected {
		SolverSettings::para_t	m_index;
		const char *			m_name;
		double					m_baseValue;
		const char *			m_unit;
	};
	const Expected EXPECTED[] = {
		{ SolverSettings::P_MAX_TIME_STEP, "MaxTimeStep", 1800, "min" },
		{ SolverSettings::P_MIN_TIME_STEP, "MinTimeStep", 1e-10, "s" },
		{ SolverSettings::P_INITIAL_TIME_STEP, "InitialTimeStep", 0.01, "s" },
		{ SolverSettings::P_REL_TOL, "RelTol", 1e-5, "---" },
		{ SolverSettings::P_ABS_TOL_ENERGY, "AbsTolEnergy", 1, "J" },
		{ SolverSettings::P_ABS_TOL_MOISTURE, "AbsTolMoisture", 1e-6, "kg" },
		{ SolverSettings::P_ABS_TOL_AIR, "AbsTolAir", 1e-6, "kg" },
		{ SolverSettings::P_ABS_TOL_SALT, "AbsTolSalt", 1e-12, "kg" },
		{ SolverSettings::P_ABS_TOL_POLLUTANT, "AbsTolPollutant", 1e-10, "kg" },
		{ SolverSettings::P_ITERATIVE_SOLVER_CONV_COEFF, "IterativeSolverConvCoeff", 0.08, "---" },
		{ SolverSettings::P_MAX_ORDER, "MaxOrder", 5, "---" },
		{ SolverSettings::P_MAX_NONLIN_ITER, "MaxNonlinIter", 3, "---" },
		{ SolverSettings::P_MAX_KRYLOV_DIM, "MaxKrylovDim", 10, "---" },
	};
	// The stored value and the display unit are checked separately: the largest time step holds
	// 1800 although its unit is min, where it reads as 30.
	for (const Expected & e : EXPECTED) {
		SCOPED_TRACE(e.m_name);
		EXPECT_EQ(s.m_para[e.m_index].name, e.m_name);
		EXPECT_DOUBLE_EQ(s.m_para[e.m_index].value, e.m_baseValue);
		EXPECT_EQ(s.m_para[e.m_index].IO_unit.name(), e.m_unit);
	}
	// An empty name marks a parameter as unset. These four have no default, so they appear in a
	// file only after being set explicitly.
	for (SolverSettings::para_t unset : { SolverSettings::P_NONLIN_SOLVER_CONV_COEFF, SolverSettings::P_LES_BAND_WIDTH,
										  SolverSettings::P_PRE_BAND_WIDTH, SolverSettings::P_PRE_ILU_WIDTH })
		EXPECT_TRUE(s.m_para[unset].name.empty());

	// nothing is checked, whatever the values
	SolverSettings odd;
	odd.m_para[SolverSettings::P_REL_TOL].value = -1;
	// Clearing removes a parameter that has a default, and even that passes the check.
	odd.m_para[SolverSettings::P_MAX_TIME_STEP].clear();
	EXPECT_NO_THROW(odd.checkParameters());
}


TEST(SolverSettingsTest, Compare) {
	const SolverSettings ref;
	EXPECT_FALSE(ref != SolverSettings());

	SolverSettings s;
	s.m_lesSolver = SolverSettings::LES_GMRES;
	EXPECT_TRUE(s != ref);
	s = ref;
	s.m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION].m_state = false;
	EXPECT_TRUE(s != ref);
	s = ref;
	// Values are compared with a relative tolerance: a deviation of 5e-9 still counts as equal,
	// while 2e-8 below does not.
	s.m_para[SolverSettings::P_REL_TOL].value *= 1 + 5e-9;
	EXPECT_FALSE(s != ref);
	// Computed afresh from 1e-5, because the value already carries the factor from the step
	// before.
	s.m_para[SolverSettings::P_REL_TOL].value = 1e-5 * (1 + 2e-8);
	EXPECT_TRUE(s != ref);
	s = ref;
	// 1800 s and 30 min have the same base value, so the display unit alone makes these settings
	// differ.
	s.m_para[SolverSettings::P_MAX_TIME_STEP].set("MaxTimeStep", 1800, KOR::Unit("s")); // same time, other unit
	EXPECT_TRUE(s != ref);
}


TEST(SolverSettingsTest, WriteDefaultOmission) {
	// defaults write nothing, complete or not
	EXPECT_EQ(written(SolverSettings(), false), "<HygrionProject />\n");
	EXPECT_EQ(written(SolverSettings(), true), "<HygrionProject />\n");

	SolverSettings s;
	// One changed value is enough to get the element written: the short form then holds this
	// parameter alone, the complete form the unchanged ones as well.
	s.m_para[SolverSettings::P_REL_TOL].set("RelTol", 1e-4, KOR::Unit("---"));
	EXPECT_EQ(written(s, false),
			  "<HygrionProject>\n"
			  "\t<SolverParameter>\n"
			  "\t\t<KOR:Parameter name=\"RelTol\" unit=\"---\">0.0001</KOR:Parameter>\n"
			  "\t</SolverParameter>\n"
			  "</HygrionProject>\n");

	// complete: selections except an automatic linear solver, all thirteen set parameters
	// and both flags; never the unset parameters
	EXPECT_EQ(written(s, true), projtest::fixture("solver_parameter_complete.xml"));

	// An automatic linear solver is not written even in the complete form. The comparison still
	// holds because a new object already starts with that choice.
	SolverSettings back;
	EXPECT_EQ(read(written(s, true), back), "<no exception>");
	EXPECT_FALSE(back != s);
}


TEST(SolverSettingsTest, SelectionsAndFlags) {
	SolverSettings s;
	s.m_integrator = SolverSettings::I_IMPLICIT_EULER;
	s.m_lesSolver = SolverSettings::LES_GMRES;
	s.m_preconditioner = SolverSettings::PC_NONE_WITH_JAC;
	// The flag takes "0" as off but is written as "false", so the text in a file need not match
	// the text it was set from.
	s.m_flag[SolverSettings::F_USE_STABILITY_LIMIT_DETECTION].set("UseStabilityLimitDetection", "0");
	// This parameter is unset by default, so setting it at all makes it differ and puts it in the
	// short form.
	s.m_para[SolverSettings::P_PRE_ILU_WIDTH].set("PreILUWidth", 2, KOR::Unit("---"));
	EXPECT_EQ(written(s, false),
			  "<HygrionProject>\n"
			  "\t<SolverParameter>\n"
			  "\t\t<Integrator>ImplicitEuler</Integrator>\n"
			  "\t\t<LESSolver>GMRES</LESSolver>\n"
			  "\t\t<Preconditioner>NoneWithJac</Preconditioner>\n"
			  "\t\t<KOR:Parameter name=\"PreILUWidth\" unit=\"---\">2</KOR:Parameter>\n"
			  "\t\t<KOR:Flag name=\"UseStabilityLimitDetection\">false</KOR:Flag>\n"
			  "\t</SolverParameter>\n"
			  "</HygrionProject>\n");
	SolverSettings back;
	EXPECT_EQ(read(written(s, false), back), "<no exception>");
	EXPECT_FALSE(back != s);
	EXPECT_EQ(back.m_integrator, SolverSettings::I_IMPLICIT_EULER);

	// a file without "LESSolver" keeps the value the settings had
	SolverSettings keep;
	// KLU is not the default, so it can still be there after the read only if a missing element
	// leaves the selection alone.
	keep.m_lesSolver = SolverSettings::LES_KLU;
	// "No" is another accepted spelling of off for a flag.
	EXPECT_EQ(read("<SolverParameter><Integrator>RK</Integrator>"
				   "<KOR:Flag name=\"EnableAutoIntegratorReinitHeuristic\">No</KOR:Flag></SolverParameter>", keep),
			  "<no exception>");
	EXPECT_EQ(keep.m_lesSolver, SolverSettings::LES_KLU);
	EXPECT_EQ(keep.m_integrator, SolverSettings::I_RK);
	EXPECT_FALSE(keep.m_flag[SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC].m_state);
}


TEST(SolverSettingsTest, ReadErrorsAndWarnings) {
	const char * const WRAP = "Invalid format of xml element '%' in section 'SolverParameter' | [SolverSettings::readXML]\n";
	// Builds the outer message for one element by putting its name in place of the percent sign.
	// Each call works on its own copy of the pattern, and the result is returned by value, so it
	// outlives that local string.
	auto wrap = [&](const std::string & element) {
		std::string w = WRAP;
		return w.replace(w.find('%'), 1, element);
	};
	struct Case {
		const char *	m_xml;
		std::string		m_stack;
	};
	// A wrong keyword gives three levels: the keyword lookup, the setting concerned and the
	// element in its section. Keywords are case-sensitive, which is why "auto" is refused. Wrong
	// parameters and flags have two levels, since their own readers supply the inner message.
	const Case CASES[] = {
		{ "<SolverParameter><Integrator>Euler</Integrator></SolverParameter>",
		  "Cannot determine enumeration value for enumeration type 'SolverSettings::integrator_t' and keyword 'Euler'. | [KeywordList::Enumeration]\n"
		  "Invalid keyword for Integrator attribute | [SolverSettings::readXML]\n" + wrap("Integrator") },
		{ "<SolverParameter><LESSolver>TFQMR</LESSolver></SolverParameter>",
		  "Cannot determine enumeration value for enumeration type 'SolverSettings::lesSolver_t' and keyword 'TFQMR'. | [KeywordList::Enumeration]\n"
		  "Invalid keyword for LESSolver attribute | [SolverSettings::readXML]\n" + wrap("LESSolver") },
		{ "<SolverParameter><Preconditioner>auto</Preconditioner></SolverParameter>",
		  "Cannot determine enumeration value for enumeration type 'SolverSettings::precond_t' and keyword 'auto'. | [KeywordList::Enumeration]\n"
		  "Invalid keyword for Preconditioner attribute | [SolverSettings::readXML]\n" + wrap("Preconditioner") },
		{ "<SolverParameter><KOR:Parameter name=\"RelTol\" unit=\"---\">x</KOR:Parameter></SolverParameter>",
		  "Cannot read 'x' as a number in parameter 'RelTol' (line 1). | [KOR::readXMLNumber]\n"
		  "Invalid format of xml element 'KOR:Parameter' in section 'SolverParameter' | [SolverSettings::readXML]\n" },
		{ "<SolverParameter><KOR:Flag name=\"UseStabilityLimitDetection\">maybe</KOR:Flag></SolverParameter>",
		  "Invalid value 'maybe' for flag 'UseStabilityLimitDetection'! | [Flag::set]\n" + wrap("KOR:Flag") },
		{ "<SolverParameter><KOR:Flag>true</KOR:Flag></SolverParameter>",
		  "Error in XML file, line 1: Missing 'name' attribute in element.\n"
		  "Invalid format of xml element 'KOR:Flag' in section 'SolverParameter' | [SolverSettings::readXML]\n" },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_xml);
		// A new object for each case, so nothing read before an error carries over to the next.
		SolverSettings s;
		EXPECT_EQ(read(c.m_xml, s), c.m_stack);
	}

	// another element only warns; reading goes on
	test::MessageCapture capture;
	SolverSettings s;
	// The unknown element comes first, so the integrator can be set only if reading continues past
	// the warning.
	EXPECT_EQ(read("<SolverParameter><Integrator2>CVODE</Integrator2><Integrator>CVODE</Integrator></SolverParameter>", s),
			  "<no exception>");
	EXPECT_EQ(s.m_integrator, SolverSettings::I_CVODE);
	// Exactly one message is expected, and the checks below access the first entry, so the test
	// stops here if there is none.
	ASSERT_EQ(capture.m_entries.size(), 1u);
	EXPECT_EQ(capture.m_entries[0].text, "Unknown element 'Integrator2' in 'SolverParameter' section.");
	EXPECT_EQ(capture.m_entries[0].type, KOR::MSG_WARNING);
	EXPECT_EQ(capture.m_entries[0].functionId, "");
	EXPECT_EQ(capture.m_entries[0].level, -1);
}
