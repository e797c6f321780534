/*
 * Reads a text database of salts, ions and solutions into vectors of records, links the records by
 * raw pointer and calculates the rates at which solids dissolve, crystallise and change their
 * hydrate stage. The order of use is readDatabase, then updateReferences or prepareCalculation to
 * set the links, then initCalculation, then the calculate methods. initCalculation gives each
 * species of the calculation a fixed index that the rate vectors share, and hands the Pitzer data
 * to the JAC and JADE objects. The links and the calculation state point into the record vectors,
 * so they are dropped before a linked table is refilled.
 */
#include "salt_lib.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <ostream>
#include <stdexcept>

#include <KOR_ClassicLocale.h>
#include <KOR_FileUtils.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>
#include <KOR_math.h>

#include "jac_lib.h"
#include "jade_lib.h"

namespace SALT_LIB {

namespace {

const char * const TABLE_SPECIES = "SPECIES";
const char * const TABLE_SALT_BASE_DATA = "SALT_BASE_DATA";
const char * const TABLE_PITZER_ION = "PITZER_ION_DATA";
const char * const TABLE_PITZER_IONPAIR = "PITZER_IONPAIR_DATA";
const char * const TABLE_PITZER_IONPAIRSAMEKIND = "PITZER_IONPAIRSAMEKIND_DATA";
const char * const TABLE_PITZER_IONTRIPLE = "PITZER_IONTRIPLE_DATA";
const char * const TABLE_PITZER_SALT = "PITZER_SALT_DATA";
const char * const TABLE_SALT_SOLUTION = "SALT_SOLUTION_DATA";

/*! The table ids in the written order. */
const char * const TABLE_IDS[8] = {
	TABLE_SPECIES, TABLE_SALT_BASE_DATA, TABLE_PITZER_ION, TABLE_PITZER_IONPAIR,
	TABLE_PITZER_IONPAIRSAMEKIND, TABLE_PITZER_IONTRIPLE, TABLE_PITZER_SALT, TABLE_SALT_SOLUTION
};

const char * const FUNC_INIT_CALCULATION = "[SaltLibrary::initCalculation]";

/*! The first record of 'list' whose name member equals 'name', or nullptr. */
template <typename T>
T * findByName(std::vector<T> & list, const std::string & name) {
	for (T & record : list)
		if (record.m_name == name)
			return &record;
	return nullptr;
}

// Const overload for the query and export methods. The overload above lets updateReferences store
// writable pointers, which stay valid only while the vector is neither refilled nor resized.
template <typename T>
const T * findByName(const std::vector<T> & list, const std::string & name) {
	for (const T & record : list)
		if (record.m_name == name)
			return &record;
	return nullptr;
}

/*! Comment line ('#' first) or blank line (only blanks, tabs, carriage returns and '#'). */
bool isSkippedLine(const std::string & line) {
	// A '#' marks a comment only as the very first character: "  ##" is skipped as blank, but "  #
	// text" counts as content. An empty line is skipped because the search finds nothing.
	return (!line.empty() && line[0] == '#') || line.find_first_not_of(" \t\r#") == std::string::npos;
}

/*! Splits an ENTITY table and reads every entry into a fresh, cleared record of 'list'. On
	failure the table's message is appended: 'missingKeyword' + "ENTITY'.\n", or 'badEntry'.
*/
template <typename T>
bool readEntityTable(const std::string & tableText, std::vector<T> & list, std::string & errText,
					 const char * missingKeyword, const char * badEntry, const TextPlace & place)
{
	std::vector<std::string> entries;
	if (!explode(tableText, entries, ID_ENTITY)) {
		errText += std::string(missingKeyword) + ID_ENTITY + "'.\n";
		return false;
	}
	// Cleared only once the split has worked, so a missing keyword leaves the old records in
	// place. A bad entry, in contrast, leaves the list with the records read before it.
	list.clear();
	// Offset of the current entry within the content lines of the table, used to tell the record
	// where it stands. Entries of 5 and 3 lines start at offsets 0 and 5.
	std::size_t firstLine = 0;
	for (const std::string & entry : entries) {
		T record;
		record.clear();
		if (!record.read(entry, errText, place.from(firstLine))) {
			// Appended after whatever the record itself reported, so the message runs from the
			// detail to the table.
			errText += badEntry;
			return false;
		}
		list.push_back(record);
		firstLine += entryLineCount(entry);
	}
	return true;
}

/*! Writes every record of a non-empty list as one table section. */
template <typename T>
void writeSection(std::ostream & out, const char * tableId, const std::vector<T> & list) {
	// Without records not even the table header is written, so reading such a file back leaves
	// that table in memory as it was instead of emptying it.
	if (list.empty())
		return;
	out << "TABLE: " << tableId << "\n\n";
	for (const T & record : list)
		record.write(out);
	out << "\n\n";
}

/*! Logs a progress message of the calculation set-up (thread 0 only). */
void logInit(const std::string & text) {
	KOR::KOR_Message(text, KOR::MSG_PROGRESS, FUNC_INIT_CALCULATION, 1);
}

/*! True when 'id' is one of the blank-separated words of 'words' (each followed by a blank). */
bool containsWord(const std::string & words, const std::string & id) {
	// The added blanks force whole-word matches: with the words "AB C " the id "A" is not found,
	// since " A " does not occur in " AB C ".
	return (" " + words).find(" " + id + " ") != std::string::npos;
}

/*! The limiter of the phase transitions: 1 from 1e-4 on, a smooth step below. */
inline double limiter(double v) {
	// At v = 5e-5, for example, KOR::scale gets 0.5. The factor fades a rate out as its reactant
	// runs short, instead of switching it off abruptly.
	return v >= 1e-4 ? 1.0 : KOR::scale(v / 1e-4);
}

} // namespace


// Relies on explode ending every line of an entry with a newline, so that the newline count equals
// the number of content lines.
std::size_t entryLineCount(const std::string & entry) {
	return static_cast<std::size_t>(std::count(entry.begin(), entry.end(), '\n'));
}


// Starts a new entry at each line that contains the keyword anywhere and keeps that line as part
// of the entry. With keyword K the lines "K a", "x", "K b" give the entries "K a\nx\n" and "K
// b\n". A line before the first keyword makes the split fail.
bool explode(const std::string & text, std::vector<std::string> & entries, const std::string & keyword) {
	entries.clear();
	for (const std::string & line : splitLines(text)) {
		if (line.find(keyword) != std::string::npos)
			entries.push_back(line + "\n");
		else if (entries.empty())
			return false;
		else
			entries.back() += line + "\n";
	}
	return true;
}


SaltLibrary::SaltLibrary() :
	m_jac(new JAC_LIB::Jac),
	m_jade(new JADE_LIB::Jade)
{
}


SaltLibrary::~SaltLibrary() = default;


// *** Database ***

bool SaltLibrary::readDatabase(const std::string & fileName, std::string & errText) {
	const char * const FUNC_ID = "[SaltLibrary::readDatabase]  ";
	const KOR::Path path(fileName);
	std::ifstream in;
	if (!path.isFile() || !KOR::open_ifstream(in, path)) {
		errText = FUNC_ID + ("Couldn't open salt database '" + fileName + "'!");
		return false;
	}
	// A byte order mark would otherwise stand before a leading '#', and the first comment line
	// would be taken for content.
	KOR::skip_utf8_bom(in);
	errText.clear();
	// ids, texts and places run in parallel, one element for each TABLE line. The whole file is
	// collected before a record is touched, so an error in this scan leaves the loaded database
	// unchanged.
	std::vector<std::string> ids;
	std::vector<std::string> texts;
	// where the content lines of each table stand in the file
	std::vector<TextPlace> places;
	std::string line;
	unsigned int lineNumber = 0;
	while (std::getline(in, line)) {
		++lineNumber;
		if (isSkippedLine(line))
			continue;
		// The keyword counts at any position, so no content line may contain the word TABLE; it
		// would begin a new table.
		const std::size_t pos = line.find("TABLE");
		if (pos != std::string::npos) {
			// pos + 5 is the character after the keyword. Requiring it to exist also keeps
			// substr(pos + 6) below within its valid range.
			if (pos + 5 >= line.size()) {
				errText = FUNC_ID + ("Missing table id in line '" + line + "'!\n");
				return false;
			}
			// Skips one separator after the keyword: for "TABLE: SPECIES" the substring is "
			// SPECIES", trimmed to "SPECIES". Trimming the carriage return lets files with Windows
			// line ends match the ids too.
			ids.push_back(KOR::trim_copy(line.substr(pos + 6), " \t\r"));
			texts.emplace_back();
			places.emplace_back();
			places.back().m_fileName = fileName;
			continue;
		}
		if (ids.empty()) {
			errText = FUNC_ID + ("Expected table keyword 'TABLE', got line '" + line + "'!\n");
			return false;
		}
		texts.back() += line + "\n";
		places.back().m_lineNumbers.push_back(lineNumber);
	}
	// The loop ends at a read error just as it does at the end of the file; only bad() tells a
	// broken read from a complete one.
	if (in.bad()) {
		errText = FUNC_ID + ("Couldn't open salt database '" + fileName + "'!");
		return false;
	}
	// Must come before the vectors are refilled, because species, dissociation references and
	// calculation state point into them. A file without tables changes nothing.
	if (!ids.empty())
		dropLinks();
	// Tables are read in file order, and a table absent from the file keeps its records. The first
	// failure stops the loop with the earlier tables already replaced, so a false result can leave
	// a mix of old and new data.
	for (std::size_t i = 0; i < ids.size(); ++i) {
		const std::string & id = ids[i];
		bool ok;
		if (id == TABLE_SPECIES)
			ok = readSpeciesTable(texts[i], errText);
		else if (id == TABLE_SALT_BASE_DATA)
			ok = read_table(texts[i], m_saltBaseData, TABLE_SALT_BASE_DATA, errText, places[i]);
		else if (id == TABLE_SALT_SOLUTION)
			ok = read_table(texts[i], m_saltSolutions, TABLE_SALT_SOLUTION, errText, places[i]);
		else if (id == TABLE_PITZER_ION || id == TABLE_PITZER_IONPAIR || id == TABLE_PITZER_IONPAIRSAMEKIND
				 || id == TABLE_PITZER_IONTRIPLE || id == TABLE_PITZER_SALT)
			ok = readPitzerTable(id, texts[i], errText, places[i]);
		else {
			errText = FUNC_ID + ("Invalid or misspelled table id '" + id + "'!\n");
			return false;
		}
		if (!ok)
			return false;
	}
	return true;
}


bool SaltLibrary::readSpeciesTable(const std::string & tableText, std::string & errText) {
	// Needed here as well as in readDatabase: the dissociation references and m_calcSpecies point
	// to elements of the vector cleared next.
	dropLinks();
	m_species.clear();
	for (const std::string & line : splitLines(tableText)) {
		Species s;
		if (!s.read(line, errText)) {
			errText += "[SaltLibrary::readSpeciesTable]  Error in species table.\n";
			return false;
		}
		// The index is the position in m_species, so the first species gets 0. It must be set
		// before the record is copied into the vector.
		s.m_index = static_cast<unsigned int>(m_species.size());
		m_species.push_back(s);
	}
	return true;
}


bool SaltLibrary::readPitzerTable(const std::string & tableId, const std::string & tableText, std::string & errText,
								  const TextPlace & place)
{
	const char * const FUNC_ID = "[SaltLibrary::readPitzerTable]  ";
	if (tableId == TABLE_PITZER_ION) {
		// Species of type ST_ION point into m_pitzerIons, so these links must go before the list
		// is refilled.
		dropLinks();
		return readEntityTable(tableText, m_pitzerIons, errText,
			"[SaltLibrary::readPitzerTable]  Error in Pitzer ion data table, missing keyword '",
			"[SaltLibrary::readPitzerTable]  Pitzer ion data table table.\n", place);
	}
	// The ion pair, same-kind pair and triple tables need no dropLinks, since updateReferences
	// sets no pointers into them.
	if (tableId == TABLE_PITZER_IONPAIR) {
		return readEntityTable(tableText, m_pitzerIonPairs, errText,
			"[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair data table, missing keyword '",
			"[SaltLibrary::readPitzerTable]  Pitzer ion pair data table table.\n", place);
	}
	if (tableId == TABLE_PITZER_IONPAIRSAMEKIND) {
		return readEntityTable(tableText, m_pitzerIonPairsSameKind, errText,
			"[SaltLibrary::readPitzerTable]  Error in Pitzer ion pair (same kind) data table, missing keyword '",
			"[SaltLibrary::readPitzerTable]  Pitzer ion pair (same kind) data table table.\n", place);
	}
	if (tableId == TABLE_PITZER_IONTRIPLE) {
		return readEntityTable(tableText, m_pitzerIonTriples, errText,
			"[SaltLibrary::readPitzerTable]  Error in Pitzer ion triples data table, missing keyword '",
			"[SaltLibrary::readPitzerTable]  Pitzer ion triples data table table.\n", place);
	}
	if (tableId == TABLE_PITZER_SALT) {
		dropLinks();
		m_pitzerSalts.clear();
		// Unlike the ENTITY tables, each line here is a complete record, so the line index serves
		// directly as its place in the table.
		const std::vector<std::string> lines = splitLines(tableText);
		for (std::size_t i = 0; i < lines.size(); ++i) {
			PitzerSalt salt;
			salt.clear();
			if (!salt.read(lines[i], errText, place.from(i))) {
				errText += FUNC_ID + std::string("Error in Pitzer salt data table.\n");
				return false;
			}
			m_pitzerSalts.push_back(salt);
		}
		return true;
	}
	// Reached only with an id that is none of the Pitzer tables; errText gets no message in that
	// case.
	return false;
}


bool SaltLibrary::writeDatabase(const std::string & fileName) const {
	return KOR::write_file_atomically(KOR::Path(fileName), [this](std::ostream & out) {
		// Numbers are written with 12 significant digits instead of the stream's default of 6, so
		// a value read back can differ from the one in memory beyond the twelfth digit.
		out.precision(12);
		writeSection(out, TABLE_SPECIES, m_species);
		writeSection(out, TABLE_SALT_BASE_DATA, m_saltBaseData);
		writeSection(out, TABLE_PITZER_ION, m_pitzerIons);
		writeSection(out, TABLE_PITZER_IONPAIR, m_pitzerIonPairs);
		writeSection(out, TABLE_PITZER_IONPAIRSAMEKIND, m_pitzerIonPairsSameKind);
		writeSection(out, TABLE_PITZER_IONTRIPLE, m_pitzerIonTriples);
		writeSection(out, TABLE_PITZER_SALT, m_pitzerSalts);
		writeSection(out, TABLE_SALT_SOLUTION, m_saltSolutions);
		// Passes the state of the stream on, so that a write error in any section makes the
		// callback report failure.
		return static_cast<bool>(out);
	});
}


void SaltLibrary::writeSummary(std::ostream & out) const {
	// Must keep the order of TABLE_IDS, because the loop below pairs label and count by index.
	const std::size_t counts[8] = {
		m_species.size(), m_saltBaseData.size(), m_pitzerIons.size(), m_pitzerIonPairs.size(),
		m_pitzerIonPairsSameKind.size(), m_pitzerIonTriples.size(), m_pitzerSalts.size(), m_saltSolutions.size()
	};
	out << "Salt database summary\n"
		<< "---------------------\n"
		<< "Data entries \n";
	for (int i = 0; i < 8; ++i)
		out << "  Table " << std::left << std::setw(30) << TABLE_IDS[i] << " : " << counts[i] << '\n';
	out << "\n\n";
}


// Links each species to the records that carry its name, according to its type. A record that is
// not found is no error here: the pointer keeps its value, and the query or set-up that needs the
// data reports the gap. The links hold until one of the vectors changes, after which this must run
// again.
bool SaltLibrary::updateReferences(std::string & errText) {
	errText.clear();
	for (Species & s : m_species) {
		switch (s.m_type) {
			case ST_ION:
				if (PitzerIon * ion = findByName(m_pitzerIons, s.m_name))
					s.m_pitzerIon = ion;
				break;
			case ST_SALT:
				if (SaltBaseData * data = findByName(m_saltBaseData, s.m_name)) {
					s.m_baseData = data;
					// Resolves the dissociation of the salt to species references;
					// initCalculationSteps refuses a solid with fewer than two of them.
					if (!data->updateReferences(m_species, errText))
						return false;
				}
				if (PitzerSalt * salt = findByName(m_pitzerSalts, s.m_name))
					s.m_pitzerSalt = salt;
				break;
			case ST_SOLUTION:
				if (SaltSolution * solution = findByName(m_saltSolutions, s.m_name)) {
					s.m_solutionData = solution;
					if (!solution->updateReferences(m_species, errText))
						return false;
					// A solution borrows the base data of the first solid in its list, and its
					// molar mass is later taken from there. With the solids "A B" only A is tried;
					// if A has no base data, the pointer stays as it is.
					std::istringstream solids = KOR::ClassicLocale::inputStream(solution->m_solidIds);
					std::string firstSolid;
					if (solids >> firstSolid) {
						if (SaltBaseData * data = findByName(m_saltBaseData, firstSolid))
							s.m_baseData = data;
					}
				}
				break;
			case ST_OTHER:
				break;
			default:
				errText += "Species '" + s.m_name + "' does not have a valid type!\n";
				return false;
		}
	}
	return true;
}


bool SaltLibrary::prepareCalculation(std::string & errText) {
	// The links come first, since the loop below reaches the records only through the pointers set
	// here.
	if (!updateReferences(errText))
		return false;
	for (Species & s : m_species) {
		// A salt without base data is passed over without an error, as is a solution without
		// solution data in the branch below.
		if (s.m_type == ST_SALT && s.m_baseData != nullptr) {
			if (!s.m_baseData->initCalculation(errText)) {
				errText += "\nCould not initialize base data of species '" + s.m_name + "'!";
				return false;
			}
		}
		else if (s.m_type == ST_SOLUTION && s.m_solutionData != nullptr) {
			if (!s.m_solutionData->initCalculation(errText)) {
				errText += "\nCould not initialize solution data of species '" + s.m_name + "'!";
				return false;
			}
		}
	}
	return true;
}


// Species pointers handed out earlier, such as those from initCalculation or createSpeciesList,
// are invalid after this.
void SaltLibrary::clear() {
	m_species.clear();
	m_saltBaseData.clear();
	m_pitzerIons.clear();
	m_pitzerIonPairs.clear();
	m_pitzerIonPairsSameKind.clear();
	m_pitzerIonTriples.clear();
	m_pitzerSalts.clear();
	m_saltSolutions.clear();
	clearCalculationState();
	m_jac->clear();
	m_jade->clear();
}


// Resets the links in both directions: from species to their data, and from dissociations back to
// species. updateReferences must run before the data can be used through them again.
void SaltLibrary::dropLinks() {
	for (Species & s : m_species) {
		s.m_solutionData = nullptr;
		s.m_baseData = nullptr;
		s.m_pitzerSalt = nullptr;
		s.m_pitzerIon = nullptr;
	}
	for (SaltBaseData & data : m_saltBaseData)
		data.m_dissociationRefs.clear();
	for (SaltSolution & solution : m_saltSolutions)
		solution.m_dissociationRefs.clear();
	clearCalculationState();
}


// With the counts at zero, calculatePhaseTransitions skips both of its loops and returns zero
// rates, so it never follows one of the dropped pointers.
void SaltLibrary::clearCalculationState() {
	m_singleSaltModel = false;
	m_ionCount = 0;
	m_solidCount = 0;
	m_firstSolidIndex = 0;
	m_calcSpeciesCount = 0;
	m_molarMasses.clear();
	m_stoichiometry.clear();
	m_calcSpecies.clear();
	m_calcIndexOfSpecies.clear();
	m_solidData.clear();
	m_solidWater.clear();
}


// findSpecies returns the size of the list for an unknown id, which is turned into an exception
// here. The returned reference is valid until m_species changes.
const Species & SaltLibrary::querySpecies(const std::string & id) const {
	const std::size_t i = findSpecies(m_species, id);
	if (i < m_species.size())
		return m_species[i];
	throw std::runtime_error("[SaltLibrary::querySpecies]  Species ID '" + id + "' unknown in database!");
}


double SaltLibrary::queryMolarMass(const std::string & id) const {
	// Water is answered from the constant before the species table is searched, so it needs no
	// database entry.
	if (id == "H2O")
		return MOLAR_MASS_H20_G;
	const std::size_t i = findSpecies(m_species, id);
	if (i == m_species.size())
		throw std::runtime_error("[SaltLibrary::queryMolarMass]  Species ID '" + id + "' unknown in database!");
	const Species * species = &m_species[i];
	// Serves as the marker for both a missing link and a record without a value, so both end in
	// the same exception. Before updateReferences has set the links, an id other than H2O
	// therefore throws.
	double molarMass = UNDEFINED_DBL;
	if (species->m_type == ST_ION) {
		if (species->m_pitzerIon != nullptr)
			molarMass = species->m_pitzerIon->m_molarMass;
	}
	else if (species->m_baseData != nullptr)
		molarMass = species->m_baseData->m_molarMass;
	if (molarMass == UNDEFINED_DBL)
		throw std::runtime_error("[SaltLibrary::queryMolarMass]  Molar mass for species '" + id + "' not in data base!");
	return molarMass;
}


bool SaltLibrary::queryPossibleSolids(const std::string & solutionId, std::vector<std::string> & solidIds) const {
	const SaltSolution * solution = findByName(m_saltSolutions, solutionId);
	if (solution == nullptr)
		return false;
	// Cleared only after the solution was found, so an unknown id leaves the caller's list alone.
	// A known solution without solids returns true with an empty list.
	solidIds.clear();
	std::istringstream in = KOR::ClassicLocale::inputStream(solution->m_solidIds);
	std::string id;
	while (in >> id)
		solidIds.push_back(id);
	return true;
}


void SaltLibrary::createSpeciesList(species_type_t type, std::vector<const Species *> & list) const {
	list.clear();
	for (const Species & s : m_species)
		if (s.m_type == type)
			list.push_back(&s);
}


// *** Calculation front end ***

bool SaltLibrary::initCalculation(std::string & initString, std::vector<const Species *> & calcSpecies,
								  std::string & errText)
{
	logInit("Initializing salt library\n");
	KOR::MessageIndentor indent;
	// a failed set-up leaves no calculation state behind that a calculation could trip over
	try {
		// The steps rewrite initString and may already have filled calcSpecies before a later one
		// fails, so the caller must not use either after a false result.
		if (initCalculationSteps(initString, calcSpecies, errText))
			return true;
	}
	catch (...) {
		// The molar mass step, for one, can throw through the species' accessors, so the state is
		// cleared on this path too before the exception goes on.
		clearCalculationState();
		throw;
	}
	clearCalculationState();
	return false;
}


bool SaltLibrary::initCalculationSteps(std::string & initString, std::vector<const Species *> & calcSpecies,
									   std::string & errText)
{

	// the species of the init string by role
	std::vector<const Species *> solutions, ions, solids;
	std::string solutionText, ionText, solidText;
	{
		std::istringstream words = KOR::ClassicLocale::inputStream(initString);
		std::string word;
		while (words >> word) {
			const Species * s;
			try {
				s = &querySpecies(word);
			}
			catch (std::exception & ex) {
				errText = ex.what() + ("\nSalt species '" + word + "' not defined in data base species table!");
				return false;
			}
			switch (s->m_type) {
				case ST_SOLUTION:	solutions.push_back(s);	solutionText += word + " ";	break;
				case ST_ION:		ions.push_back(s);		ionText += word + " ";		break;
				case ST_SALT:		solids.push_back(s);	solidText += word + " ";	break;
				// Accepted but not collected, so such a word is also missing from the rewritten
				// init string.
				case ST_OTHER:		break;
				default:
					errText = "Error in salt database: Salt species '" + word + "' does not have a valid type!";
					return false;
			}
		}
	}
	// The caller's string is sorted by role: with ions A and B and solid S, the input "S A B"
	// becomes "A B S ". Within a role the order of the input is kept, and the calculation indices
	// follow it.
	initString = ionText + solutionText + solidText;
	logInit("Specified solid species: " + (solidText.empty() ? std::string("None") : solidText) + "\n");
	logInit("Specified solution species: " + (solutionText.empty() ? std::string("None") : solutionText) + "\n");
	logInit("Specified ions: " + (ionText.empty() ? std::string("None") : ionText) + "\n");

	// A solution species selects the single salt model, and without one the ions form a mixture.
	// From here on ionText holds the ions of the solution in both cases: taken from the
	// dissociation of the salt, or given in the init string.
	if (!solutions.empty()) {
		if (!ions.empty()) {
			errText = "You cannot specify a 'salt solution' species and ion species at the same time!";
			return false;
		}
		if (solutions.size() > 1) {
			errText = "Single salt model: Only one dissolved salt allowed in 'single salt' model!";
			return false;
		}
		const Species & solutionSpecies = *solutions.front();
		// Set before the solids are checked, because the wording of their error message depends on
		// it.
		m_singleSaltModel = true;
		logInit("Using Single-Salt-Model\n");
		ionText.clear();
		m_stoichiometry.clear();
		const SaltSolution * solution;
		try {
			solution = &solutionSpecies.solutionData();
		}
		catch (std::exception & ex) {
			errText = ex.what() + ("\nRequired solution data for species '" + solutionSpecies.m_name + "' not available!");
			return false;
		}
		// The first negative count ends the list, and items after it are ignored. The pairs (1,
		// A), (2, B), (-1, X) give the stoichiometry 1, 2 and the ion text "A B ".
		for (const std::pair<int, std::string> & item : dissociationPairs(solution->m_dissociation)) {
			if (item.first < 0)
				break;
			m_stoichiometry.push_back(item.first);
			ionText += item.second + " ";
		}
		if (m_stoichiometry.empty()) {
			errText = "Required dissociation data for species '" + solutionSpecies.m_name + "' not available!";
			return false;
		}
		// Every ion the salt dissociates into must exist as a species. In this model the ions
		// count in m_ionCount but get no calculation index of their own.
		std::istringstream words = KOR::ClassicLocale::inputStream(ionText);
		std::string word;
		while (words >> word) {
			try {
				ions.push_back(&querySpecies(word));
			}
			catch (std::exception & ex) {
				errText = ex.what() + ("\nSalt species '" + word + "' not defined in data base species table!");
				return false;
			}
		}
	}
	else {
		if (ions.size() < 2) {
			errText = "Need at least 2 ion species for mixture model calculations!";
			return false;
		}
		m_singleSaltModel = false;
		logInit("Mixture model, solution contains ions: " + ionText + "\n");
	}

	// every solid must crystallise from the ions of the solution
	for (const Species * s : solids) {
		const SaltBaseData * data;
		try {
			data = &s->saltBaseData();
		}
		catch (std::exception & ex) {
			errText = ex.what() + ("\nMissing salt base data for solid species '" + s->m_name + "' in salt database!");
			return false;
		}
		// The references are filled by updateReferences, so a solid that was never linked is
		// stopped here as well.
		if (data->m_dissociationRefs.size() < 2) {
			errText = "Missing dissociation information for solid species '" + s->m_name + "' in salt database!";
			return false;
		}
		for (const dissociation_ref_t & ref : data->m_dissociationRefs) {
			// Every partner in the dissociation has to be in the solution: with ions A and B, a
			// solid made of A and C is refused.
			if (!containsWord(ionText, ref.m_speciesPtr->m_name)) {
				if (m_singleSaltModel)
					errText = "Solid species '" + s->m_name + "' cannot crystallize from the given solution!";
				else
					errText = "Solid species '" + s->m_name
							  + "' cannot crystallize if only the ions given in the init string are considered in the solution!";
				return false;
			}
		}
	}

	// Fixes the index layout of all rate and concentration vectors: dissolved species first,
	// solids after them. Three ions and two solids give the ions 0 to 2 and the solids 3 and 4; a
	// single salt with two solids has the salt at 0 and the solids at 1 and 2.
	m_ionCount = static_cast<unsigned int>(ions.size());
	m_solidCount = static_cast<unsigned int>(solids.size());
	m_calcSpecies.clear();
	if (m_singleSaltModel) {
		m_firstSolidIndex = 1;
		m_calcSpecies.push_back(solutions.front());
	}
	else {
		m_firstSolidIndex = m_ionCount;
		m_calcSpecies = ions;
	}
	m_calcSpecies.insert(m_calcSpecies.end(), solids.begin(), solids.end());
	m_calcSpeciesCount = static_cast<unsigned int>(m_calcSpecies.size());
	calcSpecies = m_calcSpecies;

	// molar masses in kg/mol; a missing link throws (the species' accessors)
	m_molarMasses.assign(m_calcSpeciesCount, 0);
	for (unsigned int i = 0; i < m_calcSpeciesCount; ++i) {
		const Species & s = *m_calcSpecies[i];
		double molarMass = UNDEFINED_DBL;
		if (s.m_type == ST_ION)
			molarMass = s.pitzerIon().m_molarMass;
		else if (s.m_type == ST_SALT || s.m_type == ST_SOLUTION)
			molarMass = s.saltBaseData().m_molarMass;
		// an undefined or non-positive molar mass would divide the rates by (almost) zero
		if (!(molarMass > 0) || molarMass == UNDEFINED_DBL) {
			// Written as a negated comparison, the test also catches NaN, which a plain "molarMass
			// <= 0" would let pass.
			errText = "Molar mass needed for species '" + s.m_name + "'!";
			return false;
		}
		// The database values are in g/mol, so 58.44 becomes 0.05844 kg/mol.
		m_molarMasses[i] = molarMass * 0.001;
	}

	// Maps a position in m_species to a calculation index. If the calculation consists of the
	// species at positions 7 and 2, entry 7 holds 0, entry 2 holds 1 and the others hold
	// NO_CALC_INDEX. The mixture model uses it to find the ions of a solid.
	m_calcIndexOfSpecies.assign(m_species.size(), NO_CALC_INDEX);
	for (unsigned int i = 0; i < m_calcSpeciesCount; ++i) {
		const std::string & id = m_calcSpecies[i]->m_name;
		const std::size_t j = findSpecies(m_species, id);
		if (j == m_species.size()) {
			errText = "While trying to assign mapping indices, the calculation species '" + id
					  + "' could not be found in the species vector of the database.";
			return false;
		}
		m_calcIndexOfSpecies[j] = i;
	}

	// JADE gets only the ions, while JAC below also gets the solids.
	logInit("Initializing JADE library using init string: " + ionText + "\n");
	if (!init_JADE(*m_jade, ionText, errText)) {
		errText += "\nError initializing JADE library!";
		return false;
	}
	// The solids appear in the same order as in m_solidData, the order in which
	// calculatePhaseTransitions reads saturationRatios and lnK.
	const std::string jacInit = ionText + solidText;
	logInit("Initializing JAC library using init string: " + jacInit + "\n");
	if (!init_JAC(*m_jac, jacInit, errText, false)) {
		errText += "\nError initializing JAC library!";
		return false;
	}

	// hydrate series and the per-solid data of the phase transitions
	m_solidData.assign(m_solidCount, nullptr);
	m_solidWater.assign(m_solidCount, 0);
	for (unsigned int k = 0; k < m_solidCount; ++k) {
		SaltBaseData & data = solids[k]->saltBaseData();
		// The list lives in the database record and survives clearCalculationState, so entries of
		// an earlier set-up must be removed before new indices are added.
		data.m_higherHydrates.clear();
		if (data.m_anhydrate.empty()) {
			errText = "Definition for solid species '" + solids[k]->m_name + "' misses chemical name of anhydrate.";
			return false;
		}
		m_solidData[k] = &data;
		// An undefined water count is treated as water-free, so the rate formulas can use the
		// value without a further check.
		m_solidWater[k] = data.m_hydrateWater == UNDEFINED_DBL ? 0 : data.m_hydrateWater;
	}
	// A second pass, because it needs m_solidData of all solids. Each pair of hydrates is entered
	// once, at the lower one, so no transition is counted twice. With 0, 1 and 6 waters on the
	// same anhydrate and the first solid at index 3, the first gets 4 and 5, the second gets 5 and
	// the third none.
	for (unsigned int k = 0; k < m_solidCount; ++k) {
		SaltBaseData & data = solids[k]->saltBaseData();
		for (unsigned int j = 0; j < m_solidCount; ++j) {
			if (j == k)
				continue;
			const SaltBaseData & other = *m_solidData[j];
			if (other.m_anhydrate == data.m_anhydrate && other.m_hydrateWater > data.m_hydrateWater)
				data.m_higherHydrates.push_back(m_firstSolidIndex + j);
		}
	}
	return true;
}


// Copies the Pitzer tables into the record types of JAC and passes them on with the init string.
// The library object is a parameter and this method is const, so a Jac other than m_jac can be set
// up from the same database.
bool SaltLibrary::init_JAC(JAC_LIB::Jac & jac, const std::string & initString, std::string & errText,
						   bool withoutSalts) const
{
	std::vector<JAC_LIB::Ion> ions;
	for (const PitzerIon & p : m_pitzerIons) {
		JAC_LIB::Ion ion;
		// Passed on as a plain number, so the enum values of both sides have to agree.
		ion.m_type = static_cast<unsigned int>(p.m_type);
		ion.m_name = p.m_name;
		ion.m_charge = p.m_charge;
		ions.push_back(ion);
	}
	std::vector<JAC_LIB::IonPair> ionPairs;
	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		JAC_LIB::IonPair pair;
		pair.m_cationName = p.m_cationName;
		pair.m_anionName = p.m_anionName;
		pair.m_beta0Poly = p.m_beta0Poly;
		pair.m_beta1Poly = p.m_beta1Poly;
		pair.m_beta2Poly = p.m_beta2Poly;
		pair.m_beta3Poly = p.m_beta3Poly;
		pair.m_cPoly = p.m_cPoly;
		pair.m_alpha1 = p.m_alpha1;
		pair.m_alpha2 = p.m_alpha2;
		pair.m_alpha3 = p.m_alpha3;
		ionPairs.push_back(pair);
	}
	std::vector<JAC_LIB::IonPairSameKind> sameKind;
	for (const PitzerIonPairSameKind & p : m_pitzerIonPairsSameKind) {
		JAC_LIB::IonPairSameKind record;
		record.m_ion1Name = p.m_ion1Name;
		record.m_ion2Name = p.m_ion2Name;
		record.m_thetaPoly = p.m_thetaPoly;
		sameKind.push_back(record);
	}
	std::vector<JAC_LIB::IonTriple> triples;
	for (const PitzerIonTriple & p : m_pitzerIonTriples) {
		JAC_LIB::IonTriple record;
		record.m_ion1Name = p.m_ion1Name;
		record.m_ion2Name = p.m_ion2Name;
		record.m_ion3Name = p.m_ion3Name;
		record.m_psiPoly = p.m_psiPoly;
		triples.push_back(record);
	}
	std::vector<JAC_LIB::Salt> salts;
	for (const PitzerSalt & p : m_pitzerSalts) {
		// Only the base data knows the dissociation, so a Pitzer salt without it is left out.
		// export_JAC_DB treats the same gap as an error.
		const SaltBaseData * data = findByName(m_saltBaseData, p.m_name);
		if (data == nullptr)
			continue;
		JAC_LIB::Salt salt;
		salt.m_name = p.m_name;
		salt.m_lnKPoly = p.m_lnKPoly;
		// Water goes into its own count, the rest into two parallel lists: (1, A), (2, B), (6,
		// H2O) give the names A, B, the coefficients 1, 2 and a water count of 6. Testing the sign
		// keeps a negative count from turning into a huge unsigned number.
		for (const std::pair<int, std::string> & item : dissociationPairs(data->m_dissociation)) {
			if (item.second == "H2O")
				salt.m_waterCount = item.first;
			else if (item.first >= 0) {
				salt.m_ionNames.push_back(item.second);
				salt.m_stoichCoeffs.push_back(static_cast<unsigned int>(item.first));
			}
		}
		salts.push_back(salt);
	}
	return jac.init(initString, errText, ions, ionPairs, sameKind, triples, salts, withoutSalts);
}


bool SaltLibrary::init_JADE(JADE_LIB::Jade & jade, const std::string & initString, std::string & errText) const {
	std::vector<JADE_LIB::Ion> ions;
	for (const PitzerIon & p : m_pitzerIons) {
		// Ions without a molar mass or without volume data are left out. The first coefficient
		// stands for the whole polynomial in this test.
		if (p.m_molarMass == UNDEFINED_DBL || p.m_volumePoly[0] == UNDEFINED_DBL)
			continue;
		JADE_LIB::Ion ion;
		ion.m_type = static_cast<int>(p.m_type);
		ion.m_name = p.m_name;
		ion.m_charge = p.m_charge;
		ion.m_molarMass = p.m_molarMass;
		ion.m_volumePoly = p.m_volumePoly;
		ions.push_back(ion);
	}
	std::vector<JADE_LIB::IonPair> ionPairs;
	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		JADE_LIB::IonPair pair;
		pair.m_cationName = p.m_cationName;
		pair.m_anionName = p.m_anionName;
		pair.m_beta0VPoly = p.m_beta0VPoly;
		pair.m_beta1VPoly = p.m_beta1VPoly;
		pair.m_beta2VPoly = p.m_beta2VPoly;
		pair.m_cVPoly = p.m_cVPoly;
		// These are the alpha values that belong to the volume polynomials, not the ones init_JAC
		// passes on.
		pair.m_alpha1 = p.m_alpha1V;
		pair.m_alpha2 = p.m_alpha2V;
		ionPairs.push_back(pair);
	}
	return jade.init(initString, errText, ions, ionPairs);
}


// Adds up the mass rates of all calculation species and of water; a positive rate means gain. Each
// process first gets a molar rate r, which is then spread over its partners with their molar
// masses. The arrays are not checked here: rates needs count elements, and count must cover all
// calculation species. The overload taking vectors checks the sizes.
void SaltLibrary::calculatePhaseTransitions(unsigned int count, double /*ignored*/, const double * concentrations,
											double waterContent, const double * saturationRatios, const double * lnK,
											double relHumidity, double liquidShare, double gasShare,
											double * rates, double & waterRate) const
{
	const double * const M = m_molarMasses.data();
	const double * const c = concentrations;
	const unsigned int f = m_firstSolidIndex;
	// Splits the processes between liquid and gas: shares of 0.3 and 0.1 give 0.75 for dissolution
	// and crystallisation and leave 0.25 for hydration. The two shares must not add up to zero.
	const double weight = liquidShare / (liquidShare + gasShare);
	const double Mw = MOLAR_MASS_H20;

	// Everything below accumulates, since one species can take part in several transitions.
	for (unsigned int i = 0; i < count; ++i)
		rates[i] = 0;
	waterRate = 0;

	// hydration of a solid to a higher hydrate of the same anhydrate, and back
	for (unsigned int k = 0; k < m_solidCount; ++k) {
		// a and b are calculation indices, whereas k and b - f are positions in the per-solid
		// arrays such as lnK and m_solidWater.
		const unsigned int a = f + k;
		const double wa = m_solidWater[k];
		for (unsigned int b : m_solidData[k]->m_higherHydrates) {
			const double wb = m_solidWater[b - f];
			if (wa == wb)
				throw std::runtime_error("Invalid stoechiometry for water in species '" + m_calcSpecies[a]->m_name
										 + "' and '" + m_calcSpecies[b]->m_name + "'.");
			// Ratio of the humidity to the one at which both hydrates are in equilibrium. With a
			// difference of -4.16 in lnK and 6 waters the divisor is exp(-0.693), about 0.5, so a
			// humidity of 0.6 gives C = 1.2 and the solid hydrates.
			const double C = relHumidity / std::exp((lnK[b - f] - lnK[k]) / (wb - wa));
			// Negative r turns a into b and uses up water, so both a and the water limit it;
			// positive r goes back and is limited by b alone. For C = 1.2 and ample supply r is
			// -0.0002: a loses M[a] * 0.0002, b gains M[b] * 0.0002, and water is consumed for the
			// difference in hydration.
			double r;
			if (C > 1)
				r = -0.001 * (C - 1) * std::min(limiter(c[a]), limiter(waterContent));
			else
				r = 0.001 * (1 - C) * limiter(c[b]);
			r *= 1 - weight;
			rates[a] += M[a] * r;
			rates[b] -= M[b] * r;
			waterRate += r * (wb - wa) * Mw;
		}
	}

	// dissolution and crystallisation
	const unsigned int speciesCount = static_cast<unsigned int>(m_species.size());
	for (unsigned int k = 0; k < m_solidCount; ++k) {
		const unsigned int a = f + k;
		const SaltBaseData & data = *m_solidData[k];
		const double w = m_solidWater[k];
		const double S = saturationRatios[k];
		// Here r is positive when the solid grows. It stays 0 at S = 1, and also at S < 1 when no
		// solid is left to dissolve.
		double r = 0;
		if (S < 1 && c[a] > 0) {
			// The kinetics parameters are demanded only when a solid really dissolves or grows, so
			// a gap in the database shows up during the calculation and not in the set-up.
			if (data.m_Ksol == UNDEFINED_DBL || data.m_gsol == UNDEFINED_DBL)
				throw std::runtime_error("Solution kinetics parameters K_sol and g_sol missing for salt species '"
										 + m_calcSpecies[a]->m_name + "'.");
			// Dividing by M[a] makes the rate molar; the last line of the loop multiplies by it
			// again. For S = 0.9 and an exponent of 1 the solid loses 0.1 * m_Ksol before the
			// limiter and the weight.
			r = -data.m_Ksol * std::pow(1 - S, data.m_gsol) / M[a] * limiter(c[a]);
		}
		else if (S > 1) {
			// Means no shortage, since the limiter returns 1 for it. The checks below lower it to
			// the scarcest reactant.
			double limit = 1000;
			bool blocked = false;
			for (const dissociation_ref_t & ref : data.m_dissociationRefs) {
				if (ref.m_speciesIndex >= speciesCount)
					throw std::runtime_error("Invalid species index in dissociation vector for solid '"
											 + m_calcSpecies[a]->m_name + "'.");
				if (ref.m_speciesIndex != 0 && m_singleSaltModel) {
					// Index 0 is the dissolved salt in this model. Below 1e-4 its concentration
					// becomes the limit, and below 1e-6 growth stops. In the mixture model the ion
					// concentrations do not limit growth here.
					if (c[0] < 1e-4)
						limit = c[0];
					if (c[0] < 1e-6)
						blocked = true;
				}
			}
			// Only a hydrate needs water to grow. A water content of 0.0005 sets the limit to at
			// most 5e-5, so the limiter works in its smooth range.
			if (w != 0 && waterContent < 0.001) {
				limit = std::min(limit, 0.1 * waterContent);
				if (waterContent < 1e-6)
					blocked = true;
			}
			if (!blocked) {
				if (data.m_Kp == UNDEFINED_DBL || data.m_gp == UNDEFINED_DBL)
					throw std::runtime_error("Solution kinetics parameters K_p and g_p missing for salt species '"
											 + m_calcSpecies[a]->m_name + "'.");
				// Above S = 10 the exponent itself grows: with m_gp = 1 and S = 12 it is 3. At S =
				// 10 both forms agree, so the rate has no jump.
				const double exponent = S <= 10 ? data.m_gp : data.m_gp + (S - 10);
				// A limit under 1e-5 gives no growth at all. For a hydrate this happens once the
				// water content is below 1e-4, because a tenth of it is compared.
				r = data.m_Kp * std::pow(S - 1, exponent) / M[a] * (limit >= 1e-5 ? limiter(limit) : 0.0);
			}
		}
		r *= weight;
		if (m_singleSaltModel) {
			if (w != 0)
				waterRate -= w * r * Mw;
			// The solution is treated as one species, so the salt at index 0 takes the whole
			// exchange instead of its ions.
			rates[0] -= M[0] * r;
		}
		else {
			// the dissolved ions of the solid take up or give off its mass
			for (const dissociation_ref_t & ref : data.m_dissociationRefs) {
				// An index outside the map and a species outside the calculation both end up as
				// NO_CALC_INDEX, which the range check below rejects before rates is written.
				const unsigned int i = ref.m_speciesIndex < m_calcIndexOfSpecies.size()
									   ? m_calcIndexOfSpecies[ref.m_speciesIndex] : NO_CALC_INDEX;
				if (i >= m_calcSpeciesCount)
					throw std::runtime_error("Invalid species index in dissociation vector for solid '"
											 + m_calcSpecies[a]->m_name + "'.");
				// m_count is the number of moles of the ion in one mole of solid: at a count of 2
				// and r = 0.1 the ion loses 0.2 * M[i].
				rates[i] -= ref.m_count * M[i] * r;
			}
			waterRate -= w * r * Mw;
		}
		rates[a] += M[a] * r;
	}
}


void SaltLibrary::calculatePhaseTransitions(double ignored, const std::vector<double> & concentrations,
											double waterContent, const std::vector<double> & saturationRatios,
											const std::vector<double> & lnK, double relHumidity, double liquidShare,
											double gasShare, std::vector<double> & rates, double & waterRate) const
{
	// The overload above reads through bare pointers, so this is the place where vectors that are
	// too short are caught. Longer ones are accepted, and surplus elements of rates are set to
	// zero.
	if (concentrations.size() < m_calcSpeciesCount || rates.size() < m_calcSpeciesCount
		|| saturationRatios.size() < m_solidCount || lnK.size() < m_solidCount)
	{
		throw std::runtime_error("[SaltLibrary::calculatePhaseTransitions]  Input vector size mismatch!");
	}
	calculatePhaseTransitions(static_cast<unsigned int>(rates.size()), ignored, concentrations.data(), waterContent,
							  saturationRatios.data(), lnK.data(), relHumidity, liquidShare, gasShare,
							  rates.data(), waterRate);
}


void SaltLibrary::calculateSolutionProperties(double T, std::vector<double> & molalities, double & lnWaterActivity,
											  std::vector<double> & lnActivities,
											  std::vector<double> & saturationRatios, std::vector<double> & lnK)
{
	// Needs a successful initCalculation, which sets up m_jac for the chosen ions and solids.
	m_jac->calculate(T, molalities, lnWaterActivity, lnActivities, saturationRatios, lnK);
}


bool SaltLibrary::export_JAC_DB(const std::string & fileName, std::string & errText) const {
	const char * const FUNC_ID = "[SaltLibrary::exportJacDB]  ";
	// The text is built in memory first, so missing ion or salt data ends the export before the
	// target file is touched. The classic locale keeps the decimal point independent of the user's
	// settings.
	std::ostringstream out = KOR::ClassicLocale::outputStream();

	// ions: those of the triples, then those of the pair records still missing
	std::vector<std::string> ionNames;
	// Keeps each name once, in the order of its first appearance. An ion that no pair or triple
	// mentions is therefore not exported.
	const auto addName = [&ionNames](const std::string & name) {
		if (std::find(ionNames.begin(), ionNames.end(), name) == ionNames.end())
			ionNames.push_back(name);
	};
	for (const PitzerIonTriple & t : m_pitzerIonTriples) {
		addName(t.m_ion1Name);
		addName(t.m_ion2Name);
		addName(t.m_ion3Name);
	}
	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		addName(p.m_cationName);
		addName(p.m_anionName);
	}
	for (const PitzerIonPairSameKind & p : m_pitzerIonPairsSameKind) {
		addName(p.m_ion1Name);
		addName(p.m_ion2Name);
	}
	for (const std::string & name : ionNames) {
		const PitzerIon * ion = findByName(m_pitzerIons, name);
		if (ion == nullptr) {
			errText = FUNC_ID + ("Missing PitzerIon data for ion '" + name + "'!");
			return false;
		}
		out << (ion->m_type == IT_CATION ? "Cation " : "Anion ") << ion->m_name << ": " << ion->m_charge << ";\n";
	}
	out << '\n';
	out.precision(12);

	for (const PitzerSalt & salt : m_pitzerSalts) {
		const SaltBaseData * data = findByName(m_saltBaseData, salt.m_name);
		if (data == nullptr) {
			errText = FUNC_ID + ("Missing SaltBaseData for salt '" + salt.m_name + "'!");
			return false;
		}
		out << "Salt " << salt.m_name << ":\n";
		for (double v : salt.m_lnKPoly)
			out << v << "  ";
		out << '\n';
		int waterCount = 0;
		std::string names, counts;
		// Writes the water count, then all names, then all counts: (1, A), (2, B), (6, H2O) become
		// "6 A B 1 2;". Collecting both strings in one pass keeps names and counts in step.
		for (const std::pair<int, std::string> & item : dissociationPairs(data->m_dissociation)) {
			if (item.second == "H2O")
				waterCount = item.first;
			else {
				names += " " + item.second;
				counts += " " + std::to_string(item.first);
			}
		}
		out << waterCount << names << counts << ";\n";
	}
	out << '\n';

	for (const PitzerIonPair & p : m_pitzerIonPairs) {
		out << "CApar " << p.m_cationName << ' ' << p.m_anionName << ":\n";
		// The five polynomials are written one to a line without labels, so their order alone
		// identifies them and must not change.
		for (const Poly6 * poly : { &p.m_beta0Poly, &p.m_beta1Poly, &p.m_beta2Poly, &p.m_beta3Poly, &p.m_cPoly }) {
			for (double v : *poly)
				out << v << ' ';
			out << '\n';
		}
		out << p.m_alpha1 << ' ' << p.m_alpha2 << ' ' << p.m_alpha3 << " ;\n";
	}
	out << '\n';

	for (const PitzerIonPairSameKind & p : m_pitzerIonPairsSameKind) {
		out << "CCpar " << p.m_ion1Name << ' ' << p.m_ion2Name << ": ";
		for (double v : p.m_thetaPoly)
			out << v << ' ';
		out << ";\n";
	}
	out << '\n';

	for (const PitzerIonTriple & t : m_pitzerIonTriples) {
		out << "CIApar " << t.m_ion1Name << ' ' << t.m_ion2Name << ' ' << t.m_ion3Name << ": ";
		for (double v : t.m_psiPoly)
			out << v << ' ';
		out << ";\n";
	}
	out << ";\n";

	std::string reason;
	if (!KOR::write_file_atomically(KOR::Path(fileName), out.str(), &reason)) {
		errText = FUNC_ID + ("Cannot write file '" + fileName + "': " + reason);
		return false;
	}
	return true;
}

} // namespace SALT_LIB
