/*
 * Connects the materials of the model with the records of a VOC database. init reads the database,
 * collects the datasets that project materials are mapped to, lets the module prepare them for one
 * VOC, and then stores for the mapped model materials the position of their dataset. The look-ups
 * work on the addresses of the materials, so the model's material list must be complete before
 * init and must not be moved afterwards. vocRecord answers for a single material, and
 * elementsWithVOCData applies it to a list of elements.
 */
#include "HM_Pollutants.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <HYGRION_Element.h>
#include <HYGRION_Project.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

Pollutants::Pollutants() {
	m_pollutantModule.clear();
}


void Pollutants::init(const ModelImpl & model, const HYGRION::Project & project) {
	const char * const FUNC_ID = "[Pollutants::init]";

	KOR::KOR_Message("Setting up pollutant module\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	// The outer block also catches the exceptions thrown inside it, so that even a missing setting
	// ends with the common closing message.
	try {
		const HYGRION::ModelSettingsVOC & settings = project.m_init.m_modelSettingsVOC;
		if (!settings.m_vocDatabase.isValid())
			throw KOR::Exception("Missing VOC/pollutant database filename.", FUNC_ID);
		if (settings.m_vocID.empty())
			throw KOR::Exception("Missing VOC ID string.", FUNC_ID);

		KOR::MessageIndentor indent;
		KOR::KOR_Message(KOR::FormatString("Reading pollutant database '%1'.\n").arg(settings.m_vocDatabase),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		// The message above shows the path as the user wrote it; only the path used for reading
		// has its placeholders replaced.
		const KOR::Path databasePath = settings.m_vocDatabase.withReplacedPlaceholders(project.m_placeholders);
		try {
			m_pollutantModule.readDatabase(databasePath);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading pollutant/VOC database file '%1'").arg(databasePath),
								 FUNC_ID);
		}
		KOR::KOR_Message(KOR::FormatString("VOC database read with %1 VOCs, %2 materials\n")
						 .arg(static_cast<unsigned long>(m_pollutantModule.m_vocData.size()))
						 .arg(static_cast<unsigned long>(m_pollutantModule.m_dbMaterialNames.size())),
						 KOR::MSG_PROGRESS, nullptr, -1);

		// A second init must not keep entries that point to materials of an earlier set-up.
		m_vocMaterialIndex.clear();
		const std::vector<HYGRION::MaterialReference> & references = project.m_materials.m_materialReferences;
		// the model holds one material per reference, in reference order
		if (model.m_materials.size() < references.size())
			throw KOR::Exception(KOR::FormatString("The model holds %1 materials for %2 material references.")
								 .arg(static_cast<unsigned long>(model.m_materials.size()))
								 .arg(static_cast<unsigned long>(references.size())), FUNC_ID);
		std::set<std::string> usedNames;
		std::map<std::string, const MM::Material *> materialOfName;
		for (std::size_t i = 0; i < references.size(); ++i) {
			const std::string & name = references[i].m_displayName;
			std::map<std::string, std::string>::const_iterator it = settings.m_materialMapping.find(name);
			if (it == settings.m_materialMapping.end()) {
				KOR::KOR_Message(KOR::FormatString("Material '%1' is not mapped to any dataset in VOC database. Hence, "
												   "it is considered VOC-tight.").arg(name), KOR::MSG_WARNING, FUNC_ID, -1);
				// No entry is made, and it is this absence that later makes vocRecord return null
				// for the material.
				continue;
			}
			// The set removes duplicates and fixes the order. If A and B map to "wood" and C to
			// "brick", the names are "brick", "wood", and "wood" belongs to B.
			usedNames.insert(it->second);
			// a later material mapped to the same dataset takes its place
			materialOfName[it->second] = &model.m_materials[i];
		}

		// With a single VOC selected, its record is the first one in a material's row, which is
		// why vocRecord reads element 0.
		const std::vector<std::string> vocIDs(1, settings.m_vocID);
		const std::vector<std::string> materialNames(usedNames.begin(), usedNames.end());
		std::string errText;
		if (!m_pollutantModule.init(vocIDs, materialNames, true, errText))
			throw KOR::Exception(KOR::FormatString("%1\nError preparing VOC/pollutant data base for calculation.")
								 .arg(errText), FUNC_ID);
		// Position k in the list handed to the module is used as the row number in its matrix, so
		// this loop must run over the same unchanged list: "brick" gets 0 and "wood" gets 1.
		for (std::size_t k = 0; k < materialNames.size(); ++k)
			m_vocMaterialIndex[materialOfName[materialNames[k]]] = static_cast<unsigned int>(k);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Pollutant/VOC module initialization failed.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(std::string(ex.what()) + "\nPollutant/VOC module initialization failed.", FUNC_ID);
	}
}


const POM::VocMaterialData * Pollutants::vocRecord(const MM::Material * material, unsigned int & index) const {
	const std::map<const MM::Material *, unsigned int>::const_iterator it = m_vocMaterialIndex.find(material);
	// An unknown material and a position outside the matrix give the same answer. 'index' is left
	// untouched in these cases, so callers must test the pointer before using it.
	if (it == m_vocMaterialIndex.end() || it->second >= m_pollutantModule.m_vocMaterialMatrix.size())
		return nullptr;
	const std::vector<const POM::VocMaterialData *> & row = m_pollutantModule.m_vocMaterialMatrix[it->second];
	if (row.empty())
		return nullptr;
	index = it->second;
	return row[0];
}


std::vector<char> Pollutants::elementsWithVOCData(const std::vector<HYGRION::Element> & elements) const {
	std::vector<char> result(elements.size(), 0);
	for (std::size_t e = 0; e < elements.size(); ++e) {
		unsigned int index = 0;
		// Only the pointer matters here; the index is needed just to satisfy the call.
		result[e] = vocRecord(elements[e].m_material, index) != nullptr ? 1 : 0;
	}
	return result;
}

} // namespace HYGRION_MODEL
