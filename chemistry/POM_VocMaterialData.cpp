/*
 * Reads and writes the entries that link a VOC to a material, and derives the diffusion resistance
 * factor from them. That factor is not part of the file format: read() sets it to 0 and init()
 * computes it from the matching VOC, so init() has to follow read() before the factor is used.
 */
#include "POM_VocMaterialData.h"

#include <ostream>

#include <KOR_Constants.h>
#include <KOR_StringUtils.h>

namespace POM {

namespace {

bool fail(std::string & errText, const char * message, const std::string & entryText) {
	errText += std::string(message) + "\n  " + entryText + "\n";
	return false;
}

} // namespace


// "Brick" matches "BRICK", but VOC names differing only in case stay different.
bool operator==(const VocMaterialData & data, const std::pair<std::string, std::string> & vocAndMaterial) {
	return data.m_vocName == vocAndMaterial.first
		   && KOR::tolower_string(data.m_materialName) == KOR::tolower_string(vocAndMaterial.second);
}


void VocMaterialData::clear() {
	m_vocName.clear();
	m_materialName.clear();
	m_muFactor = UNDEFINED_DBL;
	m_Dm = UNDEFINED_DBL;
	m_partCoeff = UNDEFINED_DBL;
	// Must be reset here, since init() only ever sets the flag.
	m_isAir = false;
}


bool VocMaterialData::read(const std::string & entryText, std::string & errText, const SALT_LIB::TextPlace & place) {
	const char * const FUNC_ID = "[VocMatData::read]";
	const std::vector<std::string> lines = entryLines(entryText);
	// Names take the whole trimmed line, so a material name may contain blanks.
	m_vocName = lines.size() > 1 ? KOR::trim_copy(lines[1], " \t\r") : std::string();
	m_materialName = lines.size() > 2 ? KOR::trim_copy(lines[2], " \t\r") : std::string();
	const std::string subject = "VOC '" + m_vocName + "' in material '" + m_materialName + "'";
	if (!readNumberLine(lines, 3, m_Dm, FUNC_ID, subject, place, errText))
		return fail(errText, "[VocMatData::read]  Error reading diffusion coefficient DM in VOC-Material-Data entry: ",
					entryText);
	m_muFactor = 0;
	if (!readNumberLine(lines, 4, m_partCoeff, FUNC_ID, subject, place, errText))
		return fail(errText, "[VocMatData::read]  Error reading partition coefficient in VOC-Material-Data entry: ",
					entryText);
	if (lines.size() < 5)
		return fail(errText, "[VocMatData::read]  Missing data in VOC-Material-Data entry: ", entryText);
	return true;
}


void VocMaterialData::write(std::ostream & out) const {
	out << "ENTITY\n"
		<< "   " << m_vocName << '\n'
		<< "   " << m_materialName << '\n'
		<< "   " << m_Dm << '\n'
		<< "   " << m_partCoeff << '\n'
		<< '\n';
}


void VocMaterialData::init(const VocData & voc) {
	// Dm and the partition coefficient must not be 0. With Dair = 8e-6, Dm = 1e-9 and a
	// coefficient of 800, mu is 8e-6 / 8e-7 = 10. For "Air" the factor is left as it was.
	if (m_materialName == "Air")
		m_isAir = true;
	else
		m_muFactor = voc.Dair(KOR::T_REF_23) / (m_Dm * m_partCoeff);
}

} // namespace POM
