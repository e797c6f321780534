#ifndef HM_RestartFingerprintH
#define HM_RestartFingerprintH

#include <cstdint>
#include <vector>

#include <STEPRA_RestartFingerprint.h>

namespace HYGRION {
	class Project;
}

namespace MM {
	class Material;
}

namespace HYGRION_MODEL {

/*! The name of the layout part that the materials give (projectRestartFingerprint(), setMaterials()). */
extern const char * const MATERIALS_PART;

/*! The restart fingerprint of a project as the model holds it right after reading it (values
	in base SI units, as read, not the text of the file):

	- layout parts, in this order: "grid widths" (the step widths, geometry and rotation),
	  "material assignments" (where the material assignments lie), "materials" (the values of
	  the material of each material assignment, as setMaterials() gives them; left at 0 here),
	  "balance equations" (the balance-equation module and the module replacements), "model
	  options" (the model switches, the choice of thermal conductivity, the reference
	  temperature, the salt and VOC settings) and "simulation start" (the start of the period
	  and the start year: the time axis of the output files);
	- one conditions part per climate, boundary, initial, field and contact condition,
	  interface, schedule and salt solution ("boundary condition 'Outside heat'"), and the parts
	  "condition assignments", "default initial conditions" and "location". Climate files count
	  by the name the project gives them, not by their content.

	Neither holds the end of the period, the outputs or the solver settings. 'materialOfAssignment'
	receives, for each material assignment in order, the position of its material reference in
	the project (-1 when it names none): what setMaterials() needs.
*/
STEPRA::RestartFingerprint projectRestartFingerprint(const HYGRION::Project & project, std::vector<int> & materialOfAssignment);

/*! The hash of the values of a material as read from its file (parameters, flags, stored
	functions and model blocks of every direction), not of its names, comments or measured data.
*/
std::uint64_t materialFingerprint(const MM::Material & material);

/*! Sets the hash of the part "materials" of 'fingerprint' from the hashes of the materials of
	the material references ('materialHashes', by position) of each material assignment.
*/
void setMaterials(STEPRA::RestartFingerprint & fingerprint, const std::vector<int> & materialOfAssignment,
				  const std::vector<std::uint64_t> & materialHashes);

} // namespace HYGRION_MODEL

#endif // HM_RestartFingerprintH
