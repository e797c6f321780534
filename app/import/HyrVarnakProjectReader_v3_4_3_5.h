#ifndef HyrVarnakProjectReader_v3_4_3_5H
#define HyrVarnakProjectReader_v3_4_3_5H

#include "IHyrVersionedVarnakProjectReader.h"

/*! The reader of room-model projects of the Varnak program versions 3.4 to 3.5, recognised by
	the version of their root element "RoomModelProject" (3.4.9 and 3.5.0 are in the range,
	3.5.1 is not). It holds no data.
*/
class HyrVarnakProjectReader_v3_4_3_5 : public IHyrVersionedVarnakProjectReader {
public:
	QString description() const override;
	/*! True for a Varnak file whose version numbers lie between 3.4 and 3.5, both inclusive. */
	bool canRead(const HyrImportDetection & detection) const override;
	/*! The supported versions with the version found in the file, or "File is not recognized as
		a Varnak project." for another format.
	*/
	QString unsupportedMessage(const HyrImportDetection & detection) const override;
	/*! Appends "Using <description>." and reads the file (HyrVarnakProjectImport::readProjectFile()). */
	bool readProject(const QString & fileName, HyrVarnakProjectData & data, HyrImportMessages & messages,
					 QString & errorText) override;
};

#endif // HyrVarnakProjectReader_v3_4_3_5H
