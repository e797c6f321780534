#ifndef BenchModelSetupH
#define BenchModelSetupH

#include <string>
#include <vector>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>

/*! The set-up of a model as the solver program does it, for the benchmarks that drive the model
	themselves.
*/
namespace bench {

/*! Parses the command line "HygrionSolver <projectFile>" into 'args' and sets 'model' up from
	the project file: its directories (the output folder beside the project) and the model with
	its solver objects. Throws what the set-up throws.
*/
inline void initModel(HYGRION_MODEL::Model & model, HYGRION::ArgParser & args, const std::string & projectFile) {
	std::vector<std::string> argStrings = {"HygrionSolver", projectFile};
	std::vector<char *> argPointers;
	for (std::string & s : argStrings)
		argPointers.push_back(&s[0]);
	args.parse(static_cast<int>(argPointers.size()), argPointers.data());
	model.setupDirectories(args, args.m_executablePath, args.m_projectFile);
	model.init(args);
}

} // namespace bench

#endif // BenchModelSetupH
