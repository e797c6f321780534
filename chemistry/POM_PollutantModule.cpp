/*
 * Holds a database of VOC properties and VOC-material pairs and answers property queries for a
 * selection made from it. readDatabase splits a text file into named tables and fills the two data
 * vectors, and writeDatabase puts them back as text. init then picks VOCs and materials by name
 * and stores pointers into those vectors, so it has to run after readDatabase and again after each
 * new read. The query functions take positions in the name lists given to init, not positions in
 * the database.
 */
#include "POM_PollutantModule.h"

#include <fstream>
#include <iostream>
#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_StringUtils.h>

namespace POM {

namespace {

const char * const TABLE_VOC_DATA = "VOC_DATA";
const char * const TABLE_VOC_MATERIAL_DATA = "VOC_MATERIAL_DATA";

/*! Comment line ('#' first) or blank line (only blanks, tabs, carriage returns and '#'). */
bool isSkippedLine(const std::string & line) {
	// An empty line is skipped too, because find_first_not_of returns npos for it. The carriage
	// return in the set makes blank lines of files with CRLF line ends count as blank.
	return (!line.empty() && line[0] == '#') || line.find_first_not_of(" \t\r#") == std::string::npos;
}

} // namespace


// Starts a new entry at each line containing the keyword, at whatever position, and appends the
// following lines to it. With keyword "K", the lines "K a", "1 2", "K b" give the two entries "K
// a\n1 2\n" and "K b\n". A line other than a '#' comment ahead of the first keyword has no entry
// to belong to and makes the result false.
bool explode(const std::string & text, std::vector<std::string> & entries, const std::string & keyword) {
	entries.clear();
	for (const std::string & line : entryLines(text)) {
		if (!line.empty() && line[0] == '#')
			continue;
		if (line.find(keyword) != std::string::npos)
			entries.push_back(line + "\n");
		else if (entries.empty())
			return false;
		else
			entries.back() += line + "\n";
	}
	return true;
}


// The selection has to go together with the data: m_vocs and m_vocMaterialMatrix point into the
// two vectors emptied here and would dangle otherwise.
void PollutantModule::clear() {
	m_vocData.clear();
	m_vocMaterialData.clear();
	m_dbMaterialNames.clear();
	m_vocNames.clear();
	m_materialNames.clear();
	m_materialValuesA.clear();
	m_materialValuesB.clear();
	m_vocs.clear();
	m_vocMaterialMatrix.clear();
	m_materialCount = 0;
	m_vocCount = 0;
}


void PollutantModule::readDatabase(const KOR::Path & fileName) {
	const char * const FUNC_ID = "[PollutantModule::readDatabase]";
	std::ifstream in;
	if (!fileName.isFile() || !KOR::open_ifstream(in, fileName))
		throw KOR::Exception(KOR::FormatString("Couldn't open database '%1'.").arg(fileName), FUNC_ID);
	// A byte order mark would stand before the first character, and a '#' on the first line would
	// no longer be found at index 0.
	KOR::skip_utf8_bom(in);
	// Done only after the file has opened, so a wrong file name leaves the loaded database as it
	// was.
	clear();

	std::vector<std::string> ids;
	std::vector<std::string> texts;
	// where the content lines of each table stand in the file
	std::vector<SALT_LIB::TextPlace> places;
	std::string line;
	unsigned int lineNumber = 0;
	while (std::getline(in, line)) {
		++lineNumber;
		if (isSkippedLine(line))
			continue;
		const std::size_t pos = line.find("TABLE");
		if (pos != std::string::npos) {
			// At least one character has to follow the keyword, since substr(pos + 6) throws
			// std::out_of_range when the line ends right after it. For "TABLE: VOC_DATA" pos is 0,
			// the colon at index 5 is passed over, and trimming leaves "VOC_DATA".
			if (pos + 5 >= line.size())
				throw KOR::Exception(KOR::FormatString("Missing table id in line '%1'.").arg(line), FUNC_ID);
			ids.push_back(KOR::trim_copy(line.substr(pos + 6), " \t\r"));
			texts.emplace_back();
			places.emplace_back();
			places.back().m_fileName = fileName.str();
			continue;
		}
		// Also guards the back() calls below, which need at least one table to have been started.
		if (ids.empty())
			throw KOR::Exception(KOR::FormatString("Expected table keyword 'TABLE', got line '%1'.").arg(line), FUNC_ID);
		texts.back() += line + "\n";
		places.back().m_lineNumbers.push_back(lineNumber);
	}
	// The loop ends on end of file and on a read error alike; only bad() tells them apart, so a
	// partly read file is not parsed as a complete one.
	if (in.bad())
		throw KOR::Exception(KOR::FormatString("Couldn't open database '%1'.").arg(fileName), FUNC_ID);

	for (std::size_t i = 0; i < ids.size(); ++i) {
		std::string errText;
		if (ids[i] == TABLE_VOC_DATA) {
			if (!read_table(texts[i], m_vocData, TABLE_VOC_DATA, errText, places[i]))
				throw KOR::Exception(KOR::FormatString("Error reading table VOC_DATA: %1").arg(errText), FUNC_ID);
		}
		else if (ids[i] == TABLE_VOC_MATERIAL_DATA) {
			if (!read_table(texts[i], m_vocMaterialData, TABLE_VOC_MATERIAL_DATA, errText, places[i]))
				throw KOR::Exception(KOR::FormatString("Error reading table VOC_MATERIAL_DATA: %1").arg(errText), FUNC_ID);
		}
		else
			std::cerr << "Unknown table id '" << ids[i] << "'! Ignoring table..." << std::endl;
	}
	// Lower case here has to match the lower case lookup in init, which uses this set to report an
	// unknown material before searching pairs.
	for (const VocMaterialData & entry : m_vocMaterialData)
		m_dbMaterialNames.insert(KOR::tolower_string(entry.m_materialName));
}


// The check of all VOCs comes before any output, so a database that is refused leaves the target
// file untouched.
void PollutantModule::writeDatabase(const KOR::Path & fileName) const {
	const char * const FUNC_ID = "[PollutantModule::writeDatabase]";
	// a VOC without spline points would write blank lines that shift the file on reading
	for (const VocData & voc : m_vocData) {
		if (voc.m_rhoSat.m_x.empty() || voc.m_Dair.m_x.empty())
			throw KOR::Exception(KOR::FormatString("VOC '%1' has no saturation density or diffusion coefficient data "
												   "and cannot be written.").arg(voc.m_name), FUNC_ID);
	}
	const bool written = KOR::write_file_atomically(fileName, [this](std::ostream & out) {
		out.setf(std::ios_base::scientific, std::ios_base::floatfield);
		out.precision(12);
		if (!m_vocData.empty()) {
			out << "TABLE: " << TABLE_VOC_DATA << "\n\n";
			for (const VocData & voc : m_vocData)
				voc.write(out);
			out << "\n\n";
		}
		if (!m_vocMaterialData.empty()) {
			out << "TABLE: " << TABLE_VOC_MATERIAL_DATA << "\n\n";
			for (const VocMaterialData & entry : m_vocMaterialData)
				entry.write(out);
			out << "\n\n";
		}
		// Passes the stream state on, so that a failed write ends in the exception below.
		return static_cast<bool>(out);
	});
	if (!written)
		throw KOR::Exception(KOR::FormatString("Cannot write VOC database '%1'.").arg(fileName), FUNC_ID);
}


// Selects VOCs and materials for the queries. Without forCalculation, missing pairs are tolerated
// and stay null in the matrix; with it, each pair must exist, except that "Air" is filled in. Bad
// names return false with errText, whereas parameters out of range leave as an exception from
// checkParameters.
bool PollutantModule::init(const std::vector<std::string> & vocNames, const std::vector<std::string> & materialNames,
						   bool forCalculation, std::string & errText)
{
	const std::string prefix = "[PollutantModule::init]  ";
	if (vocNames.empty()) {
		errText = prefix + "Invalid input (vector is empty)!";
		return false;
	}
	m_vocNames = vocNames;
	m_materialNames = materialNames;
	m_vocs.clear();
	for (const std::string & name : m_vocNames) {
		const VocData * voc = nullptr;
		for (const VocData & v : m_vocData) {
			if (v.m_name == name) {
				voc = &v;
				break;
			}
		}
		if (voc == nullptr) {
			errText = prefix + "VOCData '" + name + "' not in database!";
			return false;
		}
		m_vocs.push_back(voc);
	}

	m_vocMaterialMatrix.clear();
	m_materialCount = 0;
	m_vocCount = 0;
	// A selection of VOCs alone is valid for lookups: relRho, rhoSat, M and RVOC work, while the
	// functions taking a material throw because m_materialCount is 0.
	if (m_materialNames.empty()) {
		if (forCalculation) {
			errText = prefix + "No materials specified!";
			return false;
		}
		return true;
	}
	for (const std::string & name : m_materialNames) {
		// Only the exact spelling "Air" is exempt, as its entry can be created below.
		if (name != "Air" && m_dbMaterialNames.count(KOR::tolower_string(name)) == 0) {
			errText = prefix + "Material '" + name + "' unknown/not referenced in database!";
			return false;
		}
	}

	m_materialCount = static_cast<unsigned int>(m_materialNames.size());
	m_vocCount = static_cast<unsigned int>(m_vocNames.size());
	// Indexed by material first and VOC second, the reverse of the argument order of KVOC,
	// partCoeff and mu.
	m_vocMaterialMatrix.assign(m_materialCount, std::vector<const VocMaterialData *>(m_vocCount, nullptr));
	// one selection appends at most one "Air" entry per VOC: with the room reserved before the
	// first entry is stored, appending never moves the stored entries
	if (forCalculation)
		m_vocMaterialData.reserve(m_vocMaterialData.size() + m_vocCount);

	for (unsigned int i = 0; i < m_vocCount; ++i) {
		for (unsigned int j = 0; j < m_materialCount; ++j) {
			const std::pair<std::string, std::string> key(m_vocNames[i], m_materialNames[j]);
			VocMaterialData * entry = nullptr;
			for (VocMaterialData & e : m_vocMaterialData) {
				if (e == key) {
					entry = &e;
					break;
				}
			}
			if (!forCalculation) {
				m_vocMaterialMatrix[j][i] = entry;
				continue;
			}
			if (entry == nullptr) {
				if (m_materialNames[j] != "Air") {
					errText = prefix + "Data missing in DB for combination of VOC '" + m_vocNames[i] + "' and material '"
							  + m_materialNames[j] + "'!";
					return false;
				}
				VocMaterialData air;
				air.clear();
				air.m_vocName = m_vocNames[i];
				air.m_materialName = "Air";
				// Both factors are neutral: with a muFactor of 1, KVOC reduces to Dair / (Rv * T).
				air.m_muFactor = 1;
				air.m_partCoeff = 1;
				air.m_isAir = true;
				// The entry joins the database vector, so a later search for the same pair, such
				// as in the next init, can find it instead of adding another.
				m_vocMaterialData.push_back(air);
				entry = &m_vocMaterialData.back();
			}
			entry->init(*m_vocs[i]);
			// Has to precede the check, which reads the values back through this matrix.
			m_vocMaterialMatrix[j][i] = entry;
			checkParameters(i, j);
		}
	}
	return true;
}


// The values are matched to the materials by position, so three names need three values in both
// vectors; the selection itself is always made for calculation.
bool PollutantModule::init(const std::vector<std::string> & vocNames, const std::vector<std::string> & materialNames,
						   const std::vector<double> & materialValuesA, const std::vector<double> & materialValuesB,
						   std::string & errText)
{
	m_materialValuesA = materialValuesA;
	m_materialValuesB = materialValuesB;
	if (m_materialValuesA.size() != materialNames.size() || m_materialValuesA.size() != m_materialValuesB.size()) {
		errText = "[PollutantModule::init]  Invalid input, different sizes of material related vectors!";
		return false;
	}
	return init(vocNames, materialNames, true, errText);
}


// The unsigned index needs only the upper check. Before init m_vocs is empty, so every index is
// refused.
double PollutantModule::relRho(unsigned int vocIndex, double rho, double T) const {
	if (vocIndex >= m_vocs.size())
		throw KOR::Exception("Index out of bounds.", "[PollutantModule::relRho]");
	return m_vocs[vocIndex]->relrho(rho, T);
}


double PollutantModule::rhoSat(unsigned int vocIndex, double T) const {
	if (vocIndex >= m_vocs.size())
		throw KOR::Exception("Index out of bounds.", "[PollutantModule::rhoSat]");
	return m_vocs[vocIndex]->rhosat(T);
}


double PollutantModule::M(unsigned int vocIndex) const {
	if (vocIndex >= m_vocs.size())
		throw KOR::Exception("Index out of bounds.", "[PollutantModule::M]");
	return m_vocs[vocIndex]->m_molarMass;
}


double PollutantModule::RVOC(unsigned int vocIndex) const {
	if (vocIndex >= m_vocs.size())
		throw KOR::Exception("Index out of bounds.", "[PollutantModule::RVOC]");
	return m_vocs[vocIndex]->Rv();
}


// Divides the diffusion coefficient in air by muFactor, gas constant and temperature, so neither
// muFactor nor T may be zero. With Dair 1e-5, muFactor 10, Rv 50 and T 300 the result is 1e-5 /
// 150000, about 6.7e-11.
double PollutantModule::KVOC(unsigned int vocIndex, unsigned int materialIndex, double T) const {
	const char * const FUNC_ID = "[PollutantModule::logKVOC]";
	if (vocIndex >= m_vocs.size())
		throw KOR::Exception("VOC index out of bounds.", FUNC_ID);
	if (materialIndex >= m_materialCount)
		throw KOR::Exception("Material index out of bounds.", FUNC_ID);
	const VocMaterialData * entry = m_vocMaterialMatrix[materialIndex][vocIndex];
	// A null is what init without forCalculation stores for a pair that the database lacks.
	if (entry == nullptr)
		throw KOR::Exception("No data for this VOC and material combination.", FUNC_ID);
	const VocData & voc = *m_vocs[vocIndex];
	return voc.Dair(T) / (entry->m_muFactor * voc.Rv() * T);
}


double PollutantModule::partCoeff(unsigned int vocIndex, unsigned int materialIndex) const {
	if (vocIndex >= m_vocs.size())
		throw std::runtime_error("[PollutantModule::partC]  VOC index out of bounds");
	if (materialIndex >= m_materialCount)
		throw std::runtime_error("[PollutantModule::partC]  Material index out of bounds");
	const VocMaterialData * entry = m_vocMaterialMatrix[materialIndex][vocIndex];
	if (entry == nullptr)
		throw std::runtime_error("[PollutantModule::partC]  No data for this VOC and material combination");
	return entry->m_partCoeff;
}


double PollutantModule::mu(unsigned int vocIndex, unsigned int materialIndex) const {
	if (vocIndex >= m_vocs.size())
		throw std::runtime_error("[PollutantModule::muFactor]  VOC index out of bounds");
	if (materialIndex >= m_materialCount)
		throw std::runtime_error("[PollutantModule::muFactor]  Material index out of bounds");
	const VocMaterialData * entry = m_vocMaterialMatrix[materialIndex][vocIndex];
	if (entry == nullptr)
		throw std::runtime_error("[PollutantModule::muFactor]  No data for this VOC and material combination");
	return entry->m_muFactor;
}


// Goes through partCoeff and mu, so the counts and the matrix cell must be set beforehand. Errors
// from these accessors and from the bound checks end in the same exception, which names the VOC
// and the material.
void PollutantModule::checkParameters(unsigned int vocIndex, unsigned int materialIndex) const {
	try {
		const KOR::Parameter partCoeffPara("partCoeff", partCoeff(vocIndex, materialIndex), "---");
		partCoeffPara.checkIfValueIsUpperBound(KOR::Parameter("partCoeff", 1, "---"), true);
		const KOR::Parameter muPara("muFactor", mu(vocIndex, materialIndex), "---");
		muPara.checkIfValueIsUpperBound(KOR::Parameter("muFactor", 0, "---"), false);
	}
	catch (std::exception & ex) {
		// the reason goes to the log; the exception names the entry
		KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, "", -1);
		throw KOR::Exception(KOR::FormatString("Error in TABLE VOC_MATERIAL_DATA of PollutantModule, ENTITY = %1, %2")
								 .arg(m_vocNames[vocIndex]).arg(m_materialNames[materialIndex]),
							 "[PollutantModule::checkParameters]");
	}
}

} // namespace POM
