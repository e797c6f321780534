#ifndef HyrImportRecordsH
#define HyrImportRecordsH

#include <cstdint>
#include <vector>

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
	/*! The numbers of 'version' (HyrVersionNumber::parse()); empty when it has none. */
	std::vector<std::uint32_t>	versionNumbers;
	/*! 'version' trimmed. */
	QString	versionText;
	/*! Translated product word "VESK" or "Varnak". */
	QString	programName;
	/*! What the registered importer of the format says about the versions it supports, or
		"Unknown import format.".
	*/
	QString	message;
	/*! The registered importer of the format accepts the file. */
	bool	supported = false;
};

/*! A material as a foreign project file describes it; the numbers stay as the file writes them,
	without unit conversion.
*/
struct HyrImportSourceMaterial {
	/*! Database id of the material; 0 means that it has none. */
	std::uint32_t	id = 0;
	QString			name;
	QString			productName;
	QString			producer;
	/*! Bulk density. */
	double			rho = 0;
	/*! Thermal conductivity. */
	double			lambda = 0;
	/*! Vapour diffusion resistance factor. */
	double			mu = 0;
	/*! Moisture content at 80 % relative humidity. */
	double			w_80 = 0;
	/*! Saturation moisture content. */
	double			w_sat = 0;
	/*! Water absorption coefficient. */
	double			m_Aw = 0;
};

#endif // HyrImportRecordsH
