#ifndef salt_libH
#define salt_libH

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "salt_base_data.h"
#include "salt_pitzer.h"
#include "salt_solution.h"
#include "salt_species.h"
#include "salt_types.h"

/*! \file salt_lib.h
	The salt database library (namespace SALT_LIB): the salt database in memory, its file,
	the links between species and records, and the calculation front end that selects the
	species of one simulation and gives the phase-transition rates of the solid salts.
*/

namespace JAC_LIB {
class Jac;
}
namespace JADE_LIB {
class Jade;
}

namespace SALT_LIB {

/*! One salt database with its calculation set-up.

	Calling order: readDatabase(), prepareCalculation(), initCalculation(), then calculations.
	Reading, linking and set-up report failure by a false result and a message in the error
	text; the queries and calculations throw std::runtime_error. Species links and the
	calculation species point into the lists of the same library: reading a table drops them
	(and the calculation set-up) until prepareCalculation() and initCalculation() run again.
	A calculation writes into the owned activity model, so one instance serves one thread.
*/
class SaltLibrary {
public:
	SaltLibrary();
	~SaltLibrary();
	SaltLibrary(const SaltLibrary &) = delete;
	SaltLibrary & operator=(const SaltLibrary &) = delete;

	// *** Database ***

	/*! Reads a salt database file into the lists (tables the file does not hold stay). */
	bool readDatabase(const std::string & fileName, std::string & errText);
	/*! Replaces m_species by the species lines of 'tableText'. */
	bool readSpeciesTable(const std::string & tableText, std::string & errText);
	/*! Replaces the Pitzer list named by 'tableId'; false without message for another id.
		'place' tells where the table's lines stand in the database file, for the messages.
	*/
	bool readPitzerTable(const std::string & tableId, const std::string & tableText, std::string & errText,
						 const TextPlace & place = TextPlace());
	/*! Writes all non-empty lists (all or nothing); false when the file is not completely written. */
	bool writeDatabase(const std::string & fileName) const;
	/*! The entry counts of the eight tables. */
	void writeSummary(std::ostream & out) const;
	/*! Links the species to their records. */
	bool updateReferences(std::string & errText);
	/*! Links the species and prepares the records for calculation. */
	bool prepareCalculation(std::string & errText);
	/*! Empties the eight lists and the calculation set-up, and clears both owned models. */
	void clear();

	/*! The first species with this ID; throws std::runtime_error when there is none. */
	const Species & querySpecies(const std::string & id) const;
	/*! Molar mass in g/mol ("H2O" without lookup); throws std::runtime_error. */
	double queryMolarMass(const std::string & id) const;
	/*! The solid IDs of the first salt solution record of that name; false (list unchanged)
		when there is none.
	*/
	bool queryPossibleSolids(const std::string & solutionId, std::vector<std::string> & solidIds) const;
	/*! Empties 'list', then appends all species of this type in list order. */
	void createSpeciesList(species_type_t type, std::vector<const Species *> & list) const;

	// *** Calculation front end ***

	/*! Selects the calculation species named in 'initString' (rewritten into canonical order:
		ions, solution, solids, each followed by a blank), sets the calculation state and
		initialises both owned models. Needs a prepared library. A failure leaves the
		calculation state empty. A calculation species without its record link throws
		std::runtime_error.
	*/
	bool initCalculation(std::string & initString, std::vector<const Species *> & calcSpecies,
						 std::string & errText);
	/*! Builds the activity model's records from the Pitzer tables and runs its init. */
	bool init_JAC(JAC_LIB::Jac & jac, const std::string & initString, std::string & errText,
				  bool withoutSalts) const;
	/*! Builds the density model's records from the Pitzer tables and runs its init. */
	bool init_JADE(JADE_LIB::Jade & jade, const std::string & initString, std::string & errText) const;

	/*! Dissolution, crystallisation and hydration rates (kg/m3s) of the solids in one element.
		'concentrations' and 'rates' hold one value per calculation species, 'saturationRatios'
		and 'lnK' one per solid (as the activity model gives them); the first 'count' rates and
		'waterRate' are set. Allocates nothing; throws std::runtime_error on missing or
		inconsistent data.
	*/
	void calculatePhaseTransitions(unsigned int count, double ignored, const double * concentrations,
								   double waterContent, const double * saturationRatios, const double * lnK,
								   double relHumidity, double liquidShare, double gasShare,
								   double * rates, double & waterRate) const;
	/*! The same with vectors ('count' is the size of 'rates'); vectors shorter than the
		calculation needs throw std::runtime_error.
	*/
	void calculatePhaseTransitions(double ignored, const std::vector<double> & concentrations,
								   double waterContent, const std::vector<double> & saturationRatios,
								   const std::vector<double> & lnK, double relHumidity, double liquidShare,
								   double gasShare, std::vector<double> & rates, double & waterRate) const;
	/*! The vector form of the owned activity model's calculation. */
	void calculateSolutionProperties(double T, std::vector<double> & molalities, double & lnWaterActivity,
									 std::vector<double> & lnActivities, std::vector<double> & saturationRatios,
									 std::vector<double> & lnK);
	/*! Writes the Pitzer data as a JAC database text file (all or nothing). */
	bool export_JAC_DB(const std::string & fileName, std::string & errText) const;

	// *** Database lists ***

	std::vector<Species>				m_species;
	std::vector<SaltBaseData>			m_saltBaseData;
	std::vector<PitzerIon>				m_pitzerIons;
	std::vector<PitzerIonPair>			m_pitzerIonPairs;
	std::vector<PitzerIonPairSameKind>	m_pitzerIonPairsSameKind;
	std::vector<PitzerIonTriple>		m_pitzerIonTriples;
	std::vector<PitzerSalt>				m_pitzerSalts;
	std::vector<SaltSolution>			m_saltSolutions;

	/*! The owned activity model. */
	std::unique_ptr<JAC_LIB::Jac>		m_jac;
	/*! The owned density model. */
	std::unique_ptr<JADE_LIB::Jade>		m_jade;

	// *** Calculation state (set by initCalculation) ***

	bool								m_singleSaltModel = false;
	unsigned int						m_ionCount = 0;
	unsigned int						m_solidCount = 0;
	unsigned int						m_firstSolidIndex = 0;
	unsigned int						m_calcSpeciesCount = 0;
	/*! Per calculation species, in kg/mol. */
	std::vector<double>					m_molarMasses;
	/*! Per ion of the dissolved salt (single-salt model). */
	std::vector<double>					m_stoichiometry;
	std::vector<const Species *>		m_calcSpecies;
	/*! Per database species: its calculation index, NO_CALC_INDEX when it takes no part. */
	std::vector<unsigned int>			m_calcIndexOfSpecies;

	/*! Marks a database species that is no calculation species. */
	static constexpr unsigned int NO_CALC_INDEX = ~0u;

private:
	/*! The steps of initCalculation(). */
	bool initCalculationSteps(std::string & initString, std::vector<const Species *> & calcSpecies,
							  std::string & errText);
	/*! Drops every species link, dissociation reference and the calculation set-up. */
	void dropLinks();
	/*! Empties the calculation state. */
	void clearCalculationState();

	/*! Per solid (solid number k), its salt base data record, resolved by initCalculation. */
	std::vector<const SaltBaseData *>	m_solidData;
	/*! Per solid, its water count (undefined read as 0). */
	std::vector<double>					m_solidWater;
};

/*! Splits a table text into entries: a line containing 'keyword' starts an entry, any other
	line (with its line feed) extends the last one. False when a line comes before the first
	entry; an empty text gives true and no entries.
*/
bool explode(const std::string & text, std::vector<std::string> & entries, const std::string & keyword);

/*! The number of lines of an entry text (each of its lines ends with a line feed). */
std::size_t entryLineCount(const std::string & entry);

/*! Reads an ENTITY table into 'records' (each cleared, then read with the place of its lines
	in 'place', the table's lines in the database file). False with the table message in
	'errText' for a missing keyword (records unchanged) or a bad entry (the entries before it
	stay read): the record's own message, then the table's with the entry text.
*/
template <typename T>
bool read_table(const std::string & tableText, std::vector<T> & records, const std::string & tableId,
				std::string & errText, const TextPlace & place = TextPlace())
{
	std::vector<std::string> entries;
	if (!explode(tableText, entries, ID_ENTITY)) {
		errText = "[SALT_LIB::read_table]  Error in salt data base table: '" + tableId + "', missing keyword '"
				  + ID_ENTITY + "'.\n";
		return false;
	}
	records.clear();
	std::size_t firstLine = 0;
	for (const std::string & entry : entries) {
		T record;
		record.clear();
		std::string recordErr;
		if (!record.read(entry, recordErr, place.from(firstLine))) {
			errText = recordErr + "[SALT_LIB::read_table]  Error reading entry from in data base table: '" + tableId
					  + "'. Entry was:\n" + entry + "\n";
			return false;
		}
		records.push_back(record);
		firstLine += entryLineCount(entry);
	}
	return true;
}

} // namespace SALT_LIB

#endif // salt_libH
