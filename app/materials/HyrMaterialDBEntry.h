#ifndef HyrMaterialDBEntryH
#define HyrMaterialDBEntryH

#include <vector>

#include <MM_Material.h>
#include <MM_Utils.h>

/*! One material of the built-in or the user material database as the program keeps it after
	reading: the material prepared for calculation, its check findings and what it may be used
	for. The prepared record serves the table, the charts and the filters; it is never written
	back to a file (whoever edits or copies a database material reads its file again).
*/
struct HyrMaterialDBEntry {
	/*! Takes the material (file path and ID set), checks it and sets the findings and flags;
		when the material is usable for thermal simulation it is prepared for calculation, with
		the moisture transport when it is usable for hygrothermal simulation. Throws the
		KOR::Exception of the preparation (findings and flags are set then).
	*/
	void build(const MM::Material & material);

	/*! The material as read from its file (file path and ID set), prepared for calculation. */
	MM::Material						m_material;
	/*! Findings of the material check. */
	std::vector<MM::ErrorOrWarning>		m_checkResults;
	/*! Usable for thermal but not for hygrothermal simulation. */
	bool								m_thermalOnly = false;
	/*! The check allows hygrothermal simulation. */
	bool								m_hygrothermalUsable = false;
	/*! The check allows thermal simulation (always true for entries of the reader). */
	bool								m_thermalUsable = false;
};

#endif // HyrMaterialDBEntryH
