#ifndef HYGRION_ModelSettingsVOCH
#define HYGRION_ModelSettingsVOCH

#include <map>
#include <string>

#include <KOR_Path.h>

class TiXmlElement;

namespace HYGRION {

/*! The pollutant (VOC) transport settings of a project: the VOC database file, the VOC to
	simulate and, per project material, the dataset of the VOC database that describes it.

	Stored as the element "ModelSettingsVOC" inside the project's "Init" section, with the
	children "VOCDatabase", "VOCID" and one "MaterialMapping" per entry ("key == value");
	default settings write nothing. A mapping counts like path and VOC ID, so that a mapping
	entered before the database is chosen survives saving and loading. The values are checked
	by the simulation model when it uses them.
*/
class ModelSettingsVOC {
public:
	/*! Empty path, VOC ID and mapping. */
	ModelSettingsVOC() = default;

	/*! Nothing to check here. Never throws. */
	void checkParameters() const {}

	/*! True when the database path texts, the VOC IDs or the material mappings differ. */
	bool operator!=(const ModelSettingsVOC & other) const;
	bool operator==(const ModelSettingsVOC & other) const { return !operator!=(other); }

	/*! Appends "ModelSettingsVOC" to 'parent' unless the settings equal the defaults. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads the element "ModelSettingsVOC"; absent children keep their values, mapping
		entries are added or replaced. Throws KOR::Exception ("[ModelSettingsVOC::readXML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! VOC database file ("vdb"); may begin with a directory placeholder. */
	KOR::Path							m_vocDatabase;
	/*! Identifier of the VOC to simulate. */
	std::string							m_vocID;
	/*! Project material name -> dataset name in the VOC database. */
	std::map<std::string, std::string>	m_materialMapping;
};

} // namespace HYGRION

#endif // HYGRION_ModelSettingsVOCH
