// Solver settings of the project, completed with defaults and overridden by the command line.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupSolverParameter(const HYGRION::ArgParser & /*args*/) {
	// Does nothing until the solver settings and command-line overrides are built.
}

} // namespace HYGRION_MODEL
