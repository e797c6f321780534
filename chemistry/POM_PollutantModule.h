#ifndef POM_PollutantModuleH
#define POM_PollutantModuleH

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include "POM_VocData.h"
#include "POM_VocMaterialData.h"

/*! \file POM_PollutantModule.h
	The pollutant library (namespace POM): the VOC database ("vdb") and the selection of the
	VOCs and materials of a pollutant simulation, whose property queries are index look-ups.
*/

namespace POM {

/*! Version text of the pollutant library. */
inline constexpr const char * VERSION = "1.3.0";

/*! One VOC database and the selection of one pollutant simulation.

	Calling order: readDatabase(), init(), then queries. The selection resolves every name
	once: m_vocs[vocIndex] is the selected VOC, m_vocMaterialMatrix[materialIndex][vocIndex]
	the prepared entry of a VOC in a material. The queries are read-only and may run
	concurrently; they allocate nothing.
*/
class PollutantModule {
public:
	PollutantModule() = default;
	PollutantModule(const PollutantModule &) = delete;
	PollutantModule & operator=(const PollutantModule &) = delete;

	/*! Empties the database, the selection and both value lists. */
	void clear();

	/*! Reads a VOC database file (clearing the module first once it is open); throws
		KOR::Exception on failure. Unknown table ids are reported on standard error and skipped.
	*/
	void readDatabase(const KOR::Path & fileName);

	/*! Writes both lists (all or nothing); throws KOR::Exception when a VOC lacks spline data
		(nothing written) or the file cannot be written (an existing file stays as it was).
	*/
	void writeDatabase(const KOR::Path & fileName) const;

	/*! Selects the VOCs (names exact) and materials (names without regard to case; "Air"
		exactly needs no database entry) and builds the matrix. In calculation mode every
		combination must have an entry ("Air" gets a new one), which is prepared and checked.
		False with "[PollutantModule::init]  " and the reason in 'errText'; a failed parameter
		check or missing diffusion data throws KOR::Exception.
	*/
	bool init(const std::vector<std::string> & vocNames, const std::vector<std::string> & materialNames,
			  bool forCalculation, std::string & errText);

	/*! Keeps the two value lists (one value per material) and runs init() in calculation mode. */
	bool init(const std::vector<std::string> & vocNames, const std::vector<std::string> & materialNames,
			  const std::vector<double> & materialValuesA, const std::vector<double> & materialValuesB,
			  std::string & errText);

	/*! rho / rhosat(T) of the selected VOC. */
	double relRho(unsigned int vocIndex, double rho, double T) const;
	/*! Saturation vapour density in kg/m3 at T in K. */
	double rhoSat(unsigned int vocIndex, double T) const;
	/*! Molar mass in kg/mol. */
	double M(unsigned int vocIndex) const;
	/*! Specific gas constant in J/(kg K). */
	double RVOC(unsigned int vocIndex) const;
	/*! Transport coefficient of the gas phase in the material at T in K, in s:
		Dair(T) / (mu Rv T).
	*/
	double KVOC(unsigned int vocIndex, unsigned int materialIndex, double T) const;
	/*! Partition coefficient of the combination; throws std::runtime_error for a bad index. */
	double partCoeff(unsigned int vocIndex, unsigned int materialIndex) const;
	/*! Diffusion resistance factor of the combination; throws std::runtime_error for a bad index. */
	double mu(unsigned int vocIndex, unsigned int materialIndex) const;
	/*! Partition coefficient at least 1, mu factor above 0; throws KOR::Exception (the reason
		goes to the log as an error).
	*/
	void checkParameters(unsigned int vocIndex, unsigned int materialIndex) const;

	std::vector<VocData>							m_vocData;
	std::vector<VocMaterialData>					m_vocMaterialData;
	/*! Lower-case material names of the VOC/material table. */
	std::set<std::string>							m_dbMaterialNames;
	std::vector<std::string>						m_vocNames;
	std::vector<std::string>						m_materialNames;
	/*! Kept for the caller; not used by the module. */
	std::vector<double>								m_materialValuesA;
	std::vector<double>								m_materialValuesB;
	/*! The selected VOCs, by VOC index. */
	std::vector<const VocData *>					m_vocs;
	/*! [material index][VOC index]: the prepared entry (nullptr for a combination without
		entry, which only a selection outside calculation mode leaves).
	*/
	std::vector<std::vector<const VocMaterialData *> >	m_vocMaterialMatrix;
	unsigned int									m_materialCount = 0;
	unsigned int									m_vocCount = 0;
};

/*! Splits a table text into entries: lines beginning with '#' are skipped, a line containing
	'keyword' starts an entry, any other line extends the last one. False when such a line
	(an empty one too) comes before the first entry; an empty text gives true and no entries.
*/
bool explode(const std::string & text, std::vector<std::string> & entries, const std::string & keyword);

/*! Reads the ENTITY entries of one table into 'records' (each cleared, then read with the
	place of its lines in 'place', the table's lines in the database file; the table text holds
	no comment lines then). False with the table message in 'errText' for a missing keyword
	(records unchanged) or a bad entry (the entries before it stay read).
*/
template <typename T>
bool read_table(const std::string & tableText, std::vector<T> & records, const std::string & tableId,
				std::string & errText, const SALT_LIB::TextPlace & place = SALT_LIB::TextPlace())
{
	std::vector<std::string> entries;
	if (!explode(tableText, entries, "ENTITY")) {
		errText = "[POM::read_table]  Error in data base table: '" + tableId + "', missing keyword 'ENTITY'.\n";
		return false;
	}
	records.clear();
	std::size_t firstLine = 0;
	for (const std::string & entry : entries) {
		T record;
		record.clear();
		const SALT_LIB::TextPlace entryPlace = place.from(firstLine);
		firstLine += static_cast<std::size_t>(std::count(entry.begin(), entry.end(), '\n'));
		if (!record.read(entry, errText, entryPlace)) {
			errText += "\n[POM::read_table]  Error reading entry from in data base table: '" + tableId
					   + "'. Entry was:\n" + entry + "\n";
			return false;
		}
		records.push_back(record);
	}
	return true;
}

} // namespace POM

#endif // POM_PollutantModuleH
