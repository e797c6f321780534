#ifndef HyrProjectImportRegistryH
#define HyrProjectImportRegistryH

#include <memory>

#include <QString>

#include "HyrImportRecords.h"
#include "IHyrVersionedVarnakProjectReader.h"
#include "IHyrVersionedVeskProjectImporter.h"

/*! The process-wide registry of the foreign-project importers: one VESK importer and one Varnak
	reader, with the detection of a file's format from its XML root element.

	The VESK importer reads projects of the VESK program versions 2.3 to 2.4 and keeps its
	material index for the program run. The Varnak reader reads room-model projects of the
	Varnak versions 3.4 to 3.5; the chosen construction becomes a wizard seed in a step of its
	own (HyrVarnakProjectImport::prepareWizardSeed()).
*/
class HyrProjectImportRegistry {
public:
	/*! The registry, created on the first call (also when called from several threads at once)
		and destroyed at program exit.
	*/
	static HyrProjectImportRegistry & instance();

	/*! Classifies the file by its root element and asks the registered importer of the format
		whether it accepts it. False with the error text (messages untouched) when the file cannot
		be classified: "Cannot open source file '%1' for reading.", the XML reader's error, "File
		'%1' does not contain a readable XML project root element." or "Unsupported project root
		element '%1'.". Otherwise true, also when no importer accepts the file (then 'supported'
		is false), with the info "Detected import format '%1', root '%2', version '%3'." and,
		when there is one, the importer's statement of supported versions appended.
	*/
	bool detectFormat(const QString & fileName, HyrImportDetection & detection, HyrImportMessages & messages,
					  QString & errorText) const;
	/*! The first step of detectFormat(): root element, version and format of the file. */
	static bool sniffRootElement(const QString & fileName, HyrImportDetection & detection, QString & errorText);

	/*! The VESK importer when it accepts the detected file, else null. Owned by the registry. */
	IHyrVersionedVeskProjectImporter * veskImporterFor(const HyrImportDetection & detection) const;
	/*! The Varnak reader when it accepts the detected file, else null. Owned by the registry. */
	IHyrVersionedVarnakProjectReader * varnakReaderFor(const HyrImportDetection & detection) const;

	/*! Puts other importers in place of the registered ones (tests); a null pointer restores the
		built-in one of its kind (a fresh VESK importer with an index not built yet). GUI thread
		only.
	*/
	void setImporters(std::unique_ptr<IHyrVersionedVeskProjectImporter> veskImporter,
					  std::unique_ptr<IHyrVersionedVarnakProjectReader> varnakReader);

private:
	HyrProjectImportRegistry();

	std::unique_ptr<IHyrVersionedVeskProjectImporter>	m_veskImporter;
	std::unique_ptr<IHyrVersionedVarnakProjectReader>	m_varnakReader;
};

#endif // HyrProjectImportRegistryH
