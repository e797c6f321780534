/*
 * Checks the solver's command line parser from four sides: the printed help, the man page, the
 * table of registered options and the values held after parsing. The tests build their own parser
 * objects, so no parsed state passes from one to another. The expected help page is a fixture
 * file, while the other expectations stand in the code. The option indices come from the base
 * class SolverArgsParser, and a plain base object serves to show which texts the derived parser
 * keeps. The base's 'restart-from' has an index there but must count as unknown in this parser.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <HYGRION_ArgParser.h>

#include "ProjectTestUtils.h"
#include "TestArgv.h"

using HYGRION::ArgParser;
using KOR::SolverArgsParser;

// The comparison covers the whole text including line breaks, as the fixture is read in binary
// mode. A changed option text or order therefore needs a changed fixture too.
TEST(ArgParserTest, HelpPage) {
	const ArgParser args;
	std::ostringstream out;
	args.printHelp(out);
	EXPECT_EQ(out.str(), projtest::fixture("solver_help.txt"));
}


TEST(ArgParserTest, ManPageNameLine) {
	const ArgParser args;
	std::ostringstream out;
	args.printManPage(out);
	EXPECT_NE(out.str().find(".SH NAME\n.B HygrionSolver\\fR \\- Command line solver for HYGRION 6\n"), std::string::npos);
	EXPECT_EQ(out.str().find("restart-from"), std::string::npos);
}


TEST(ArgParserTest, OptionTable) {
	const ArgParser args;
	EXPECT_EQ(args.m_appName, "HygrionSolver");

	// the solver entries in registration order, after the four default flags
	struct Entry {
		char			m_short;
		const char *	m_keyword;
		const char *	m_descValue;
		const char *	m_default;
	};
	// A short form of 0 means that the option has only its long form.
	const Entry ENTRIES[] = {
		{ 'v', "version", "true|false", "false" },
		{ 0, "disable-headers", "true|false", "false" },
		{ 0, "step-stats", "true|false", "false" },
		{ 'x', "close-on-exit", "true|false", "false" },
		{ 0, "verbosity-level", "0-4", "1" },
		{ 0, "restart-info", "true|false", "false" },
		{ 'r', "restart", "true|false", "false" },
		{ 0, "disable-periodic-restart-file-writing", "true|false", "false" },
		{ 't', "test-init", "true|false", "false" },
		{ 'o', "output-dir", "directory", "" },
		{ 'n', "num-threads", "0...<MaxNumThreads>", "0" },
		{ 0, "restart-realtime-dt", "seconds", "" },
		{ 0, "integrator", "auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER", "auto" },
		{ 0, "les-solver", "auto|ADI|BTridiag|Band|KLU|GMRES|BiCGStab", "auto" },
		{ 0, "precond", "auto|Band|ILU|ADI|ADIBOTH|ADISPARSE", "auto" },
	};
	const std::size_t n = sizeof(ENTRIES) / sizeof(ENTRIES[0]);
	// 4 default flags and 15 entries make 19 options. This has to be an ASSERT, since the loop
	// below would index past the end of a shorter table.
	ASSERT_EQ(args.m_knownOptions.size(), 4 + n);
	for (std::size_t i = 0; i < n; ++i) {
		const KOR::ArgParser::OptionType & o = args.m_knownOptions[4 + i];
		SCOPED_TRACE(ENTRIES[i].m_keyword);
		EXPECT_EQ(o.m_shortVersion, ENTRIES[i].m_short);
		EXPECT_EQ(o.m_longVersion, ENTRIES[i].m_keyword);
		EXPECT_EQ(o.m_descValue, ENTRIES[i].m_descValue);
		EXPECT_EQ(o.m_defaultValue, ENTRIES[i].m_default);
	}
	// findOption() reports an unknown option by returning the table size, here 19, which is one
	// past the last valid index.
	EXPECT_EQ(args.findOption(0, "restart-from"), args.m_knownOptions.size());

	// own texts only where the solver's choices differ from the base's
	const SolverArgsParser base;
	// The bounds differ because the integrator keeps the base's description while its list of
	// values is the solver's own.
	for (int i = 0; i < SolverArgsParser::NUM_OPTIONS; ++i) {
		SCOPED_TRACE(i);
		if (i < SolverArgsParser::OPT_LES_SOLVER) {
			EXPECT_EQ(args.description(i), base.description(i));
		}
		if (i < SolverArgsParser::OPT_INTEGRATOR) {
			EXPECT_EQ(args.descriptionValue(i), base.descriptionValue(i));
		}
	}
	EXPECT_EQ(args.description(SolverArgsParser::OPT_INTEGRATOR), "Specify an alternative integrator engine.");
	EXPECT_EQ(args.description(SolverArgsParser::OPT_LES_SOLVER),
			  "Specify an alternative linear equation system solver: ADI, BTridiag, Band, Dense, GMRES, BiCGStab");
	EXPECT_EQ(args.description(SolverArgsParser::OPT_PRECOND),
			  "Specify an alternative preconditioner for iterative solver: Band(<half-bandwidth>), "
			  "ILU(0|<#-highest-values>), ADI, ADIBOTH, ADISPARSE.");
	// An index outside the options throws instead of giving an empty text.
	EXPECT_THROW(args.description(16), KOR::Exception);
	EXPECT_THROW(args.descriptionValue(-1), KOR::Exception);
}


TEST(ArgParserTest, Parse) {
	ArgParser args;
	test::parse(args, { "/opt/hygrion/HygrionSolver", "wall.h6p" });
	EXPECT_EQ(args.m_projectFile.str(), "wall.h6p");
	// An option that was not given still yields its default, so only hasOption() tells "auto" by
	// default from "auto" on the command line.
	for (int i : { SolverArgsParser::OPT_INTEGRATOR, SolverArgsParser::OPT_LES_SOLVER, SolverArgsParser::OPT_PRECOND }) {
		EXPECT_FALSE(args.hasOption(i));
		EXPECT_EQ(args.option(i), "auto");
	}
	EXPECT_FALSE(args.m_restart);

	// names are not checked here; the form with a number in parentheses is
	ArgParser gmres;
	// The name and the number in parentheses are stored apart: "GMRES(30)" becomes "GMRES" and 30.
	test::parse(gmres, { "HygrionSolver", "--les-solver=GMRES(30)", "--precond=ILU(0)", "--integrator=RK", "wall.h6p" });
	EXPECT_EQ(gmres.m_lesSolverName, "GMRES");
	EXPECT_EQ(gmres.m_lesSolverOption, 30);
	EXPECT_EQ(gmres.m_preconditionerName, "ILU");
	EXPECT_EQ(gmres.m_preconditionerOption, 0);
	EXPECT_EQ(gmres.option(SolverArgsParser::OPT_INTEGRATOR), "RK");

	ArgParser dense;
	test::parse(dense, { "HygrionSolver", "--les-solver=Dense", "wall.h6p" });
	EXPECT_EQ(dense.m_lesSolverName, "Dense");
	// -1 stands for "no number given"; 0 could not, because ILU(0) above is a valid choice.
	EXPECT_EQ(dense.m_lesSolverOption, -1);

	ArgParser bad;
	// The number is checked per solver: 0 is accepted for ILU but not for GMRES.
	EXPECT_THROW(test::parse(bad, { "HygrionSolver", "--les-solver=GMRES(0)", "wall.h6p" }), KOR::Exception);

	// "restart-from" is unknown here: left over, no restart, and asking for it is an error
	ArgParser restart;
	// Parsing does not throw on the unknown option. It is kept verbatim in m_optionsLeft, so the
	// caller has to look there to notice it.
	test::parse(restart, { "HygrionSolver", "--restart-from=10 h", "wall.h6p" });
	EXPECT_FALSE(restart.m_restart);
	EXPECT_FALSE(restart.m_restartFrom);
	EXPECT_EQ(restart.m_restartTime, -1);
	EXPECT_EQ(restart.m_optionsLeft, std::vector<std::string>{ "--restart-from=10 h" });
	EXPECT_EQ(projtest::stackOf([&]() { restart.hasOption(SolverArgsParser::OPT_RESTART_FROM); }),
			  "Option 'restart-from' has not been defined with addOption(). | [ArgParser::hasOption]\n");
}
