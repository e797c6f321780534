#ifndef HyrWizardSeedLocationH
#define HyrWizardSeedLocationH

#include <QString>

/*! The location part of imported construction data (HyrWizardSeed::m_location): whether the
	project starts without location data and which climate data file the assistant's location
	page preselects.
*/
struct HyrWizardSeedLocation {
	/*! True: no location data (the location page opens with "No location data" chosen). */
	bool		m_noClimateData = false;
	/*! Absolute path of the climate data file to preselect; may be empty. */
	QString		m_climateFile;
};

#endif // HyrWizardSeedLocationH
