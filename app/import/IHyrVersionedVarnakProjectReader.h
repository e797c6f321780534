#ifndef IHyrVersionedVarnakProjectReaderH
#define IHyrVersionedVarnakProjectReaderH

#include <QString>

#include "HyrImportRecords.h"

struct HyrVarnakProjectData;

/*! A reader of Varnak room-model projects for one range of Varnak program versions. It only
	reads; the chosen construction becomes a wizard seed in a step of its own.
*/
class IHyrVersionedVarnakProjectReader {
public:
	virtual ~IHyrVersionedVarnakProjectReader() = default;

	/*! Names the reader, its program versions and its schema. */
	virtual QString description() const = 0;
	/*! True when this reader accepts the detected root element and version. */
	virtual bool canRead(const HyrImportDetection & detection) const = 0;
	/*! States which versions are supported. */
	virtual QString unsupportedMessage(const HyrImportDetection & detection) const = 0;
	/*! Reads the file into 'data', appending its messages; false with the reason in
		'errorText' when it cannot.
	*/
	virtual bool readProject(const QString & fileName, HyrVarnakProjectData & data, HyrImportMessages & messages,
							 QString & errorText) = 0;
};

#endif // IHyrVersionedVarnakProjectReaderH
