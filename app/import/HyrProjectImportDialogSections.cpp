// Converters of the sections that are not converted yet: each only says so in the log.
#include "HyrProjectImportDialog.h"

void HyrProjectImportDialog::importConditions(const BoundaryConditionSelections & /*boundaryConditionSelections*/) {
	logSectionNotConverted(S_CONDITIONS);
}
