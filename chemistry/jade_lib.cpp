/*
 * Computes density, volume and excess volume of a solution from ion and ion-pair records. Each
 * init() fills the two record lists from built-in text, a file or the caller's vectors;
 * initialize() then cuts them down to the ions named in the init string and sets the counts and
 * pair indexes. The calculating methods rely on that state: molality i belongs to m_ions[i], and
 * the two counts together give the number of ions, so set-up must have succeeded first.
 */
#include "jade_lib.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include <KOR_FileUtils.h>
#include <KOR_Path.h>

#include "jac_private.h"

namespace JADE_LIB {

namespace {

/*! True when the line holds only blanks, tabs and semicolons (or nothing). */
bool isEmptyLine(const std::string & line) {
	return line.find_first_not_of(" \t;") == std::string::npos;
}

/*! Parses every non-blank piece of 'text' cut at 'separator' as a Record appended to 'list';
	with 'semicolonsAsBlanks' every ';' of a piece is first turned into a blank. On failure
	'errText' becomes 'message', the record number (list size + 1) and "!".
*/
template <typename Record>
bool readList(const std::string & text, const char * separator, bool semicolonsAsBlanks,
			  std::vector<Record> & list, std::string & errText, const char * message)
{
	std::vector<std::string> pieces;
	explode(text, pieces, separator);
	for (std::string & piece : pieces) {
		// The word reader does not treat ';' as white space, so "2.0;" would not read as a number.
		// Ion records are already cut at ';' and do not need this.
		if (semicolonsAsBlanks)
			for (char & c : piece)
				if (c == ';')
					c = ' ';
		// Text before the first separator or after the last one can give blank pieces; they are
		// skipped and do not count in the record number of the message.
		if (JAC_LIB::isBlankText(piece))
			continue;
		Record record;
		if (!record.read(piece)) {
			errText = message + std::to_string(list.size() + 1) + "!";
			return false;
		}
		list.push_back(record);
	}
	return true;
}

} // namespace


bool Jade::init(const std::string & initString, std::string & errText) {
	// The two readers append, so old records have to go first.
	clear();
	return readIons(ION_DATA, errText) && readIonPairs(ION_PAIR_DATA, errText) && initialize(initString, errText);
}


bool Jade::init(const std::string & initString, std::string & errText, const std::string & fileName) {
	const KOR::Path path(fileName);
	std::ifstream in;
	if (!path.isFile() || !KOR::open_ifstream(in, path)) {
		errText = "[Jade::init]  Can't open file '" + fileName + "'!";
		return false;
	}
	KOR::skip_utf8_bom(in);
	enum { NoSection, IonSection, IonPairSection } section = NoSection;
	std::string ionText, ionPairText, line;
	while (std::getline(in, line)) {
		// isEmptyLine() does not accept a carriage return, so a blank line ending in CR LF would
		// otherwise count as content.
		if (!line.empty() && line.back() == '\r')
			line.pop_back();
		if (isEmptyLine(line))
			continue;
		// A line without a keyword belongs to the current section, so a record may run over
		// several lines.
		if (line.find("Cation") != std::string::npos || line.find("Anion") != std::string::npos)
			section = IonSection;
		else if (line.find("CApar") != std::string::npos)
			section = IonPairSection;
		else if (section == NoSection) {
			errText = "[Jade::init]  Expected keyword in line '" + line + "'!";
			return false;
		}
		(section == IonSection ? ionText : ionPairText) += line + "\n";
	}
	if (in.bad()) {
		errText = "[Jade::init]  Can't open file '" + fileName + "'!";
		return false;
	}
	// The old records are dropped only now, so a file that cannot be opened or does not start with
	// a keyword leaves them in place.
	clear();
	return readIons(ionText, errText) && readIonPairs(ionPairText, errText) && initialize(initString, errText);
}


bool Jade::init(const std::string & initString, std::string & errText,
				const std::vector<Ion> & ions, const std::vector<IonPair> & ionPairs)
{
	m_ions = ions;
	m_ionPairs = ionPairs;
	return initialize(initString, errText);
}


bool Jade::initialize(const std::string & initString, std::string & errText) {
	m_cationCount = 0;
	m_anionCount = 0;
	std::vector<Ion> selected;
	std::size_t pos = 0;
	std::string name;
	while (JAC_LIB::nextWord(initString, pos, name)) {
		std::size_t i = 0;
		while (i < m_ions.size() && m_ions[i].m_name != name)
			++i;
		if (i == m_ions.size()) {
			errText = "Couldn't find ion definition for '" + name + "'!";
			return false;
		}
		selected.push_back(m_ions[i]);
		if (m_ions[i].m_type == 0)
			++m_cationCount;
		else
			++m_anionCount;
	}
	// From here on m_ions holds just the selection, in init string order. A further initialize()
	// without reloading can therefore choose only among these ions.
	m_ions.swap(selected);

	std::vector<IonPair> pairs;
	for (IonPair & p : m_ionPairs) {
		// The search stops at the first ion of that name. An index equal to the list size means
		// not selected, and the pair is dropped without an error.
		std::size_t c = 0;
		while (c < m_ions.size() && m_ions[c].m_name != p.m_cationName)
			++c;
		std::size_t a = 0;
		while (a < m_ions.size() && m_ions[a].m_name != p.m_anionName)
			++a;
		if (c < m_ions.size() && a < m_ions.size()) {
			p.m_cationIndex = static_cast<unsigned int>(c);
			p.m_anionIndex = static_cast<unsigned int>(a);
			pairs.push_back(p);
		}
	}
	m_ionPairs.swap(pairs);
	return true;
}


bool Jade::readIons(const std::string & text, std::string & errText) {
	return readList(text, ";", false, m_ions, errText, "Error reading ion definition #");
}


bool Jade::readIonPairs(const std::string & text, std::string & errText) {
	return readList(text, "CApar", true, m_ionPairs, errText, "Error reading ion pair definition #");
}


void Jade::clear() {
	m_ions.clear();
	m_ionPairs.clear();
	m_cationCount = 0;
	m_anionCount = 0;
}


void Jade::sums(double T, const std::vector<double> & molalities, double & sumM, double & sumV) const {
	const std::size_t n = std::size_t(m_cationCount) + m_anionCount;
	sumM = 0;
	sumV = 0;
	for (std::size_t i = 0; i < n; ++i) {
		sumM += molalities[i] * m_ions[i].m_molarMass;
		sumV += molalities[i] * T_polynom(T, m_ions[i].m_volumePoly.data());
	}
}


double Jade::density(double T, const std::vector<double> & molalities) const {
	if (molalities.size() < std::size_t(m_cationCount) + m_anionCount)
		return -1;
	double sumM, sumV;
	sums(T, molalities, sumM, sumV);
	// rho_w() takes degrees Celsius and gives g/cm3, so 1000 / rho_w is the volume of 1 kg of
	// water in cm3. The factor 0.001 turns g into kg, and 1e6 converts kg/cm3 to kg/m3: without
	// ions at 298.15 K the result is about 997.05.
	return (1 + 0.001 * sumM) / (1000 / rho_w(T - 273.15) + sumV) * 1e6;
}


void Jade::calculate(double T, const std::vector<double> & molalities, double & density, double & volume) const {
	if (molalities.size() < std::size_t(m_cationCount) + m_anionCount) {
		std::cerr << "Molality vector size mismatch!" << std::endl;
		return;
	}
	double sumM, sumV;
	sums(T, molalities, sumM, sumV);
	volume = (1000 / rho_w(T - 273.15) + sumV) * 1e-6;
	density = (1 + 0.001 * sumM) / volume;
}


double Jade::V_excess(double T, const std::vector<double> & molalities) const {
	const std::size_t n = std::size_t(m_cationCount) + m_anionCount;
	double I = 0;
	double Z = 0;
	for (std::size_t i = 0; i < n; ++i) {
		const double z = m_ions[i].m_charge;
		I += molalities[i] * z * z;
		Z += molalities[i] * std::abs(z);
	}
	I *= 0.5;
	const double sqrtI = std::sqrt(I);
	const double D = DebyeHuckelTerm_A_V(T) * I / CONST_B * std::log(1 + CONST_B * sqrtI);
	double S = 0;
	for (const IonPair & p : m_ionPairs)
		S += molalities[p.m_cationIndex] * molalities[p.m_anionIndex]
			 * (2 * BX_mx(T, p, sqrtI) + Z * T_polynom(T, p.m_cVPoly.data()));
	return GASCONST_R * T * S + D;
}

} // namespace JADE_LIB
