#ifndef HM_RestartFingerprintH
#define HM_RestartFingerprintH

#include <cstdint>
#include <string>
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
	  "material assignments" (where the material assignments lie), "materials" (for each
	  material assignment the values of the material it gets, as setMaterials() gives them;
	  left at 0 here, and setMaterials() adds the numbers of these materials behind it),
	  "balance equations" (the balance-equation module and the module
	  replacements), "model options" (the model switches, the choice of thermal conductivity,
	  the reference temperature, the salt and VOC settings) and "simulation start" (the start
	  of the period and the start year: the time axis of the output files);
	- one conditions part per climate, boundary, initial, field and contact condition,
	  interface, schedule and salt solution ("boundary condition 'Outside heat'"), and the parts
	  "condition assignments", "default initial conditions" and "location". Climate files count
	  by the name the project gives them, not by their content.

	Neither holds the end of the period, the outputs or the solver settings.
*/
STEPRA::RestartFingerprint projectRestartFingerprint(const HYGRION::Project & project);

/*! The hash of the values of a material as read from its file (parameters, flags, stored
	functions and model blocks of every direction), not of its names, comments or measured data.
*/
std::uint64_t materialFingerprint(const MM::Material & material);

/*! What the fingerprint holds of the material of a material reference. */
struct MaterialKey {
	/*! The hash of its values (materialFingerprint()). */
	std::uint64_t	m_hash = 0;
	/*! Its number, which the name of its file gives (MM::Material::m_id). */
	unsigned int	m_number = 0;
	/*! The name of its file. */
	std::string		m_fileName;
};

/*! The name of the group of the layout parts that hold the material numbers (setMaterials()). */
extern const char * const MATERIAL_NUMBERS_GROUP;

/*! Sets the parts of 'fingerprint' that the materials give, for each material assignment of
	'project', in order, by the material it gets by the model's own lookup
	(HYGRION::Materials::indexOf()), 'materials' holding the key of the material of each of the
	project's material references (by position):
	- the hash of the part "materials", of the hashes of these materials' values: the order of
	  the references, the files' names and the references' names change nothing, and every
	  change of the material an assignment gets changes the part;
	- after it, one part per material assignment, "material number of layer N" (counted from
	  1, in the group MATERIAL_NUMBERS_GROUP), that holds the number of the material it gets:
	  the result files name the materials by their numbers, so that a continued run cannot
	  append to them when a number has changed (a copy of a file renamed without its number).
	  Its difference names the layer, the number now, the file it comes from and the number at
	  the check point.
	Parts of the material numbers that 'fingerprint' holds already are replaced.
*/
void setMaterials(STEPRA::RestartFingerprint & fingerprint, const HYGRION::Project & project,
				  const std::vector<MaterialKey> & materials);

} // namespace HYGRION_MODEL

#endif // HM_RestartFingerprintH
