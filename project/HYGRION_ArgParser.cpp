#include "HYGRION_ArgParser.h"

namespace HYGRION {

ArgParser::ArgParser() {
	m_appName = "HygrionSolver";
	m_manShortDescription = "Command line solver for HYGRION 6";

	// no continuation from a chosen restart time
	const std::string restartFrom = keyword(OPT_RESTART_FROM);
	if (findOption(0, restartFrom) != m_knownOptions.size())
		removeOption(restartFrom);

	// register the solver choices again with the texts of this parser; the base
	// constructor could only use its own
	for (int i = OPT_INTEGRATOR; i <= OPT_PRECOND; ++i)
		removeOption(keyword(i));
	for (int i = OPT_INTEGRATOR; i <= OPT_PRECOND; ++i)
		addOption(keywordChar(i), keyword(i), description(i), descriptionValue(i), defaultValue(i));
}


ArgParser::~ArgParser() {
}


std::string ArgParser::description(int i) const {
	switch (i) {
		case OPT_LES_SOLVER:
			return "Specify an alternative linear equation system solver: ADI, BTridiag, Band, Dense, GMRES, BiCGStab";
		case OPT_PRECOND:
			return "Specify an alternative preconditioner for iterative solver: Band(<half-bandwidth>), "
				   "ILU(0|<#-highest-values>), ADI, ADIBOTH, ADISPARSE.";
		default:
			return KOR::SolverArgsParser::description(i);
	}
}


std::string ArgParser::descriptionValue(int i) const {
	switch (i) {
		case OPT_INTEGRATOR:
			return "auto|CVODE|IMPLICITEULER|ADI|RK|EXPLICITEULER";
		case OPT_LES_SOLVER:
			return "auto|ADI|BTridiag|Band|KLU|GMRES|BiCGStab";
		case OPT_PRECOND:
			return "auto|Band|ILU|ADI|ADIBOTH|ADISPARSE";
		default:
			return KOR::SolverArgsParser::descriptionValue(i);
	}
}

} // namespace HYGRION
