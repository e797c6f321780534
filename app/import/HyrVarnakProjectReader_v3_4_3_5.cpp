/*
 * Decides whether a detected project file is a Varnak file of a supported version and hands its
 * reading to HyrVarnakProjectImport. canRead() and unsupportedMessage() work on the detection
 * record alone, without opening the file; readProject() does not repeat the check, so canRead()
 * has to be asked first.
 */
#include "HyrVarnakProjectReader_v3_4_3_5.h"

#include <QObject>

#include "HyrVarnakProjectImport.h"
#include "HyrVersionNumber.h"

QString HyrVarnakProjectReader_v3_4_3_5::description() const {
	return QObject::tr("Varnak reader v3.4-3.5");
}


bool HyrVarnakProjectReader_v3_4_3_5::canRead(const HyrImportDetection & detection) const {
	if (detection.format != HyrImportDetection::IF_VARNAK)
		return false;
	// A detection without version numbers is refused here, since inRange() is false for an empty
	// list.
	return HyrVersionNumber::inRange(detection.versionNumbers, HyrVersionNumber::parse("3.4").first,
									 HyrVersionNumber::parse("3.5").first);
}


QString HyrVarnakProjectReader_v3_4_3_5::unsupportedMessage(const HyrImportDetection & detection) const {
	if (detection.format != HyrImportDetection::IF_VARNAK)
		return QObject::tr("File is not recognized as a Varnak project.");
	return QObject::tr("This Hygrion build supports Varnak project versions 3.4 to 3.5. Detected project version is '%1'.")
		.arg(detection.version);
}


bool HyrVarnakProjectReader_v3_4_3_5::readProject(const QString & fileName, HyrVarnakProjectData & data,
												  HyrImportMessages & messages, QString & errorText)
{
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Using %1.").arg(description()) });
	return HyrVarnakProjectImport::readProjectFile(fileName, data, messages, errorText);
}
