#ifndef HyrInterfaceDataH
#define HyrInterfaceDataH

#include <QString>

/*! The words in which the program speaks about interfaces: names and descriptions of the
	interface types, of the standard indoor, outdoor and ground climates, of the WTA indoor
	moisture loads, of the ASHRAE 160 occupancy and ventilation choices and of the external
	(FMU) coupling types. The interface dialog shows them next to its choices and the reports
	print them, so both use the same words.

	Every function takes the enumeration value of HYGRION::Interface as a plain integer and
	returns its text translated in the context "HyrInterfaceData" at the moment of the call (the
	current language of the user interface); a value outside the enumeration gives the
	function's fallback text. No state, no instances; GUI thread (the translators are the
	application's).
*/
class HyrInterfaceData {
public:
	HyrInterfaceData() = delete;

	/*! Name of an interface type (Interface::type_t). */
	static QString basicTypeName(int type);

	/*! Name of a standard indoor climate (Interface::climateTypeIndoor_t). */
	static QString indoorPresetName(int climateType);
	/*! Description of a standard indoor climate (Interface::climateTypeIndoor_t). */
	static QString indoorPresetDescription(int climateType);
	/*! Name of a standard outdoor climate (Interface::climateTypeOutdoor_t). */
	static QString outdoorPresetName(int climateType);
	/*! Description of a standard outdoor climate (Interface::climateTypeOutdoor_t). */
	static QString outdoorPresetDescription(int climateType);
	/*! Name of a standard ground climate (Interface::climateTypeGround_t). */
	static QString groundPresetName(int climateType);
	/*! Description of a standard ground climate (Interface::climateTypeGround_t). */
	static QString groundPresetDescription(int climateType);

	/*! Name of a WTA moisture-load model (Interface::indoorWTAType_t) of the edition that the
		indoor climate type selects: IndoorWTA the 2014 texts, IndoorWTA2025 the 2025 texts. Any
		other indoor climate type gives an empty text.
	*/
	static QString wtaModelName(int climateTypeIndoor, int wtaType);
	/*! Description of a WTA moisture-load model, editions as wtaModelName(). */
	static QString wtaModelDescription(int climateTypeIndoor, int wtaType);

	/*! Name of an ASHRAE 160 occupancy choice (Interface::indoorASHRAE160Occupancy_t). */
	static QString ashrae160OccupancyName(int occupancy);
	/*! Description of an ASHRAE 160 occupancy choice. */
	static QString ashrae160OccupancyDescription(int occupancy);
	/*! Name of an ASHRAE 160 ventilation choice (Interface::indoorASHRAE160Ventilation_t). */
	static QString ashrae160VentilationName(int ventilation);
	/*! Description of an ASHRAE 160 ventilation choice. */
	static QString ashrae160VentilationDescription(int ventilation);

	/*! Description of an external coupling type (Interface::fmuInterface_t). */
	static QString fmuTypeDescription(int fmuType);
};

#endif // HyrInterfaceDataH
