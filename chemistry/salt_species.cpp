/*
 * Reads and writes the lines of the species table, finds species by ID and turns dissociation
 * strings into references into a species list. Species::read() relies on the type extraction
 * operator to report an unknown type word through the stream state. The link accessors share one
 * throwing helper, so using a link that is not set raises an exception instead of dereferencing
 * null. Resolved references point into the species vector itself, which must stay in place while
 * they are used.
 */
#include "salt_species.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <KOR_ClassicLocale.h>
#include <KOR_StringUtils.h>

namespace SALT_LIB {

namespace {

/*! Throws the missing-link message of the accessor 'id'. */
[[noreturn]] void missingLink(const char * id, const std::string & name) {
	throw std::runtime_error(std::string(id) + "  Missing cross reference or data for species '" + name + "'!");
}

} // namespace


std::size_t findSpecies(const std::vector<Species> & species, const std::string & id) {
	std::size_t i = 0;
	while (i < species.size() && species[i].m_name != id)
		++i;
	return i;
}


bool resolveDissociation(const std::string & dissociation, const std::vector<Species> & species,
						 bool ionsOnly, double * hydrateWater, const char * funcId, const std::string & ownerId,
						 std::vector<dissociation_ref_t> & refs, std::string & errText)
{
	const std::string prefix = funcId + std::string("  ");
	refs.clear();
	for (const std::pair<int, std::string> & item : dissociationPairs(dissociation)) {
		// Hydrate water is caught before the lookup, so it needs no species entry here: "1 Ca 2 Cl
		// 6 H2O" sets 6 and leaves two references. Without such a pair the target keeps its old
		// value, so the caller has to preset it.
		if (hydrateWater != nullptr && item.second == "H2O") {
			*hydrateWater = item.first;
			continue;
		}
		const std::size_t i = findSpecies(species, item.second);
		if (i == species.size()) {
			errText += prefix + "Ion species '" + item.second + "' in dissoziation string is unknown in database!\n";
			return false;
		}
		if (ionsOnly && species[i].m_type != ST_ION) {
			errText += prefix + "Species '" + item.second + "' in dissoziation string is not defined as ion!\n";
			return false;
		}
		dissociation_ref_t ref;
		ref.m_speciesPtr = &species[i];
		ref.m_speciesIndex = static_cast<unsigned int>(i);
		ref.m_count = item.first;
		refs.push_back(ref);
	}
	// dissociationPairs() stops silently at a pair it cannot read, so "1 Na x Cl" arrives here
	// with one reference and is refused.
	if (refs.size() < 2) {
		errText += prefix + "Invalid dissoziation information for solution species '" + ownerId + "'!\n";
		return false;
	}
	return true;
}


std::istream & operator>>(std::istream & in, species_type_t & type) {
	std::string word;
	in >> word;
	if (word == "ION")
		type = ST_ION;
	else if (word == "SALT")
		type = ST_SALT;
	else if (word == "SOLUTION")
		type = ST_SOLUTION;
	else if (word == "OTHER")
		type = ST_OTHER;
	else {
		type = ST_UNDEFINED;
		// The fail bit lets Species::read() cover a missing ID, a missing type and a wrong type
		// with one stream test.
		in.setstate(std::ios_base::failbit);
	}
	return in;
}


std::ostream & operator<<(std::ostream & out, species_type_t type) {
	switch (type) {
		case ST_ION:		return out << "ION";
		case ST_SALT:		return out << "SALT";
		case ST_SOLUTION:	return out << "SOLUTION";
		case ST_OTHER:		return out << "OTHER";
		default:			return out << "UNDEFINED";
	}
}


bool Species::read(const std::string & line, std::string & errText) {
	std::istringstream in = KOR::ClassicLocale::inputStream(line);
	std::string id;
	species_type_t type = ST_UNDEFINED;
	in >> id >> type;
	if (!in) {
		errText += "[Species::read]  Undefined or invalid species entry: \n  " + line + "\n";
		return false;
	}
	m_name = id;
	m_type = type;
	std::string rest;
	// With nothing behind the type word this read fails and leaves the text empty, which means no
	// description, not an error.
	std::getline(in, rest);
	KOR::trim(rest, " \t\r");
	m_description = rest;
	return true;
}


void Species::write(std::ostream & out) const {
	// A field width holds for one insertion only; the type operator writes a single word, so that
	// word is padded as a whole. Longer IDs are not cut, and the blanks keep the columns apart.
	out << std::left << std::setw(15) << m_name << ' ' << std::setw(10) << m_type << ' '
		<< m_description << '\n' << std::flush;
}


void Species::clear() {
	m_name.clear();
	m_type = ST_UNDEFINED;
	m_description.clear();
	m_solutionData = nullptr;
	m_baseData = nullptr;
	m_pitzerSalt = nullptr;
	m_pitzerIon = nullptr;
}


SaltSolution & Species::solutionData() const {
	if (m_solutionData == nullptr)
		missingLink("[Species::solutionData]", m_name);
	return *m_solutionData;
}


SaltBaseData & Species::saltBaseData() const {
	if (m_baseData == nullptr)
		missingLink("[Species::saltBaseData]", m_name);
	return *m_baseData;
}


PitzerSalt & Species::pitzerSalt() const {
	if (m_pitzerSalt == nullptr)
		missingLink("[Species::pitzerSalt]", m_name);
	return *m_pitzerSalt;
}


PitzerIon & Species::pitzerIon() const {
	if (m_pitzerIon == nullptr)
		missingLink("[Species::pitzerIon]", m_name);
	return *m_pitzerIon;
}

} // namespace SALT_LIB
