#ifndef HYGRION_ModelSettingsSaltH
#define HYGRION_ModelSettingsSaltH

#include <string>

#include <KOR_Path.h>

class TiXmlElement;

namespace HYGRION {

/*! The salt transport settings of a project: the salt database file and the species
	selection handed to the salt library.

	Stored as the element "ModelSettingsSalt" inside the project's "Init" section, with the
	children "SaltDatabase" and "SaltSpeciesIDs"; default settings write nothing. The values
	are checked by the simulation model when it uses them.
*/
class ModelSettingsSalt {
public:
	/*! Empty path and species text; automatic salt outputs on. */
	ModelSettingsSalt() = default;

	/*! Nothing to check here. Never throws. */
	void checkParameters() const {}

	/*! True when the database path texts or the species texts differ. */
	bool operator!=(const ModelSettingsSalt & other) const;
	bool operator==(const ModelSettingsSalt & other) const { return !operator!=(other); }

	/*! Appends "ModelSettingsSalt" to 'parent' unless the settings equal the defaults. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the element "ModelSettingsSalt"; absent children keep their values.
		Throws KOR::Exception ("[ModelSettingsSalt::readXML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Salt database file ("sdb"); may begin with a directory placeholder. */
	KOR::Path		m_saltDatabase;
	/*! Species selection, handed unchanged to the salt library. */
	std::string		m_saltSpeciesIDs;
	/*! Let the model generate the salt outputs by itself. A run-time switch: neither
		compared, read nor written.
	*/
	bool			m_autoGenerateOutputs = true;
};

} // namespace HYGRION

#endif // HYGRION_ModelSettingsSaltH
