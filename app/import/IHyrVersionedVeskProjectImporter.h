#ifndef IHyrVersionedVeskProjectImporterH
#define IHyrVersionedVeskProjectImporterH

#include <QString>

#include "HyrImportRecords.h"

class HyrWizardSeed;

/*! An importer of VESK construction projects for one range of VESK program versions: reads the
	project file and fills the wizard seed with its layers and mapped materials.
*/
class IHyrVersionedVeskProjectImporter {
public:
	virtual ~IHyrVersionedVeskProjectImporter() = default;

	/*! Names the importer, its program versions and its schema. */
	virtual QString description() const = 0;
	/*! True when this importer accepts the detected root element and version. */
	virtual bool canRead(const HyrImportDetection & detection) const = 0;
	/*! States which versions are supported. */
	virtual QString unsupportedMessage(const HyrImportDetection & detection) const = 0;
	/*! Reads the file into the seed, appending its messages; false with the reason in
		'errorText' when it cannot.
	*/
	virtual bool importProject(const QString & fileName, HyrWizardSeed & seed, HyrImportMessages & messages,
							   QString & errorText) = 0;
};

#endif // IHyrVersionedVeskProjectImporterH
