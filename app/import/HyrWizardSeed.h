#ifndef HyrWizardSeedH
#define HyrWizardSeedH

#include <vector>

#include <QString>

#include "HyrNewProjectLayer.h"
#include "HyrWizardSeedLocation.h"
#include "HyrWizardSeedMaterial.h"

/*! Construction data of an imported foreign project with which the new-project assistant
	presets its pages (HyrNewProjectWizardDialog::setImportedData()). The foreign-project
	importers fill it, the main window hands it through HyrProjectHandler::newProjectFromImport()
	to the assistant, which only reads it. A default-constructed seed is an empty hygrothermal
	wall without description, layers or materials.
*/
class HyrWizardSeed {
public:
	/*! Description text; the description page shows it as HTML. */
	QString									m_description;
	/*! True: hygrothermal calculation; false: pure thermal calculation. */
	bool									m_hygrothermal = true;
	/*! Location preset of the location page. */
	HyrWizardSeedLocation					m_location;
	/*! The imported materials with the references they were mapped to, in source order. */
	std::vector<HyrWizardSeedMaterial>		m_materials;
	/*! Geometry type 0-5 of the geometry page (0 = "1D Vertical (Wall)"). */
	int										m_geometryType = 0;
	/*! Layer stack, outside layer first. */
	std::vector<HyrNewProjectLayer>			m_layers;
	/*! Preset of the interfaces page's check box "Left side is outside". */
	bool									m_leftIsOutside = true;
};

#endif // HyrWizardSeedH
