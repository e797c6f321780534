// Converters of the sections that are not converted yet: each only says so in the log.
#include "HyrProjectImportDialog.h"

void HyrProjectImportDialog::importMaterials() {
	logSectionNotConverted(S_MATERIALS);
}


void HyrProjectImportDialog::importDisc(BoundaryConditionSelections & /*boundaryConditionSelections*/) {
	logSectionNotConverted(S_DISCRETISATION);
	logSectionNotConverted(S_ASSIGNMENTS);
}


void HyrProjectImportDialog::importConditions(const BoundaryConditionSelections & /*boundaryConditionSelections*/) {
	logSectionNotConverted(S_CONDITIONS);
}


void HyrProjectImportDialog::importOutputs() {
	logSectionNotConverted(S_OUTPUTS);
}
