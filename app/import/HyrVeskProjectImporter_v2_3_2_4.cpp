/*
 * Accepts VESK projects by their XML schema and turns an accepted file into a wizard seed through
 * HyrVeskProjectImport. canRead() and unsupportedMessage() use only the detection record.
 * importProject() does not call canRead(), but the reading code tests root and version again in
 * the file itself.
 */
#include "HyrVeskProjectImporter_v2_3_2_4.h"

#include <QObject>

#include "HyrVeskProjectImport.h"

QString HyrVeskProjectImporter_v2_3_2_4::description() const {
	return QObject::tr("VESK importer (program range 2.3-2.4, schema 2.0)");
}


bool HyrVeskProjectImporter_v2_3_2_4::canRead(const HyrImportDetection & detection) const {
	if (detection.format != HyrImportDetection::IF_VESK)
		return false;
	// The version is compared as text, not as a number, so "2" or "2.0.0" does not pass for "2.0".
	return (detection.rootElement == "VeskProject" && detection.version == "2.0")
		|| (detection.rootElement == "PelixProject" && detection.version == "1.0");
}


QString HyrVeskProjectImporter_v2_3_2_4::unsupportedMessage(const HyrImportDetection & detection) const {
	if (detection.format != HyrImportDetection::IF_VESK)
		return QObject::tr("File is not recognized as a VESK project.");
	// also for a declined file: it names the schema found there
	return QObject::tr("This Hygrion build supports VESK program versions 2.3 to 2.4. The readable project schema "
					   "currently accepted is '%1' version '%2'. VESK project files do not expose the program "
					   "version directly, so support is validated via the file schema.")
		.arg(detection.rootElement, detection.version);
}


bool HyrVeskProjectImporter_v2_3_2_4::importProject(const QString & fileName, HyrWizardSeed & seed,
													HyrImportMessages & messages, QString & errorText)
{
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Using %1.").arg(description()) });
	// The index is a member handed over by reference, so its state carries over to the next import
	// made with this object.
	return HyrVeskProjectImport::prepareWizardSeed(m_materialIndex, fileName, seed, messages, errorText);
}
