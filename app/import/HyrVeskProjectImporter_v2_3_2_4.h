#ifndef HyrVeskProjectImporter_v2_3_2_4H
#define HyrVeskProjectImporter_v2_3_2_4H

#include "HyrMaterialDatabaseIndex.h"
#include "IHyrVersionedVeskProjectImporter.h"

/*! The importer of projects of the VESK program versions 2.3 to 2.4. The files do not state the
	program version; they are recognised by their schema, the root "VeskProject" with the
	version "2.0" or the older "PelixProject" with the version "1.0".

	The material index is built at the first import and reused by every later one of the
	program run.
*/
class HyrVeskProjectImporter_v2_3_2_4 : public IHyrVersionedVeskProjectImporter {
public:
	QString description() const override;
	/*! True for a VESK file whose root and version are exactly one of the two schemas. */
	bool canRead(const HyrImportDetection & detection) const override;
	/*! The supported program versions with the schema found in the file, or "File is not
		recognized as a VESK project." for another format.
	*/
	QString unsupportedMessage(const HyrImportDetection & detection) const override;
	/*! Appends "Using <description>." and fills the seed (HyrVeskProjectImport::prepareWizardSeed()). */
	bool importProject(const QString & fileName, HyrWizardSeed & seed, HyrImportMessages & messages,
					   QString & errorText) override;

private:
	HyrMaterialDatabaseIndex	m_materialIndex;
};

#endif // HyrVeskProjectImporter_v2_3_2_4H
