#ifndef HYGRION_ArgParserH
#define HYGRION_ArgParserH

#include <string>

#include <KOR_SolverArgsParser.h>

namespace HYGRION {

/*! The command-line parser of the solver programs HygrionSolver and HygrionSolverUI.

	The base solver parser with the program's name and summary, without "restart-from"
	(no continuation from a chosen time point), and with "integrator", "les-solver" and
	"precond" described by the choices the simulation model understands. The value lists
	are shown to users only; the model interprets the names.

	\code
	HYGRION::ArgParser args;
	args.parse(argc, argv);
	if (args.handleDefaultFlags(std::cout))
		return EXIT_SUCCESS;
	\endcode
*/
class ArgParser : public KOR::SolverArgsParser {
public:
	/*! Builds the complete option set. */
	ArgParser();
	~ArgParser() override;

	/*! The description of an option; own texts for "les-solver" and "precond". */
	std::string description(int i) const override;
	/*! The value description of an option; own texts for "integrator", "les-solver" and
		"precond".
	*/
	std::string descriptionValue(int i) const override;
};

} // namespace HYGRION

#endif // HYGRION_ArgParserH
