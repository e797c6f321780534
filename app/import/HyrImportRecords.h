#ifndef HyrImportRecordsH
#define HyrImportRecordsH

#include <QList>
#include <QString>

/*! One message of a foreign-project import. The steps of one import append to one list, in the
	order in which they run.
*/
struct HyrImportMessage {
	/*! Kinds of messages. */
	enum type_t {
		IM_INFO,	///< "Info"
		IM_WARNING,	///< "Warning"
		IM_ERROR	///< "Error"
	};

	/*! A type_t value. */
	int		type = IM_INFO;
	QString	text;
};

/*! The messages of one import. */
using HyrImportMessages = QList<HyrImportMessage>;

/*! What the format detection found in a foreign project file. */
struct HyrImportDetection {
	/*! Detected formats. */
	enum format_t {
		IF_UNKNOWN,	///< no importer knows the file
		IF_VESK,	///< a VESK construction project
		IF_VARNAK	///< a Varnak room-model project
	};

	/*! A format_t value. */
	int		format = IF_UNKNOWN;
	/*! Local name of the file's first XML element. */
	QString	rootElement;
	/*! Raw value of that element's attribute "version" (or "Version" when that is missing or
		empty).
	*/
	QString	version;
	/*! Translated product word "VESK" or "Varnak". */
	QString	programName;
	/*! What the registered importer of the format says about the versions it supports, or
		"Unknown import format.".
	*/
	QString	message;
	/*! The registered importer of the format accepts the file. */
	bool	supported = false;
};

#endif // HyrImportRecordsH
