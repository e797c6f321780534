/*
 * Turns entries of the Pitzer tables into records and records back into text. Most records are
 * read word by word through one TextWords object: the names come first, then readPoly() and
 * readNumberWord() go on where the last word ended. PitzerIon differs and takes its values line by
 * line. A failed read() leaves the values read so far in the record, so the caller has to drop it.
 * Each write() puts the values in the order its read() expects, so the two have to be changed
 * together.
 */
#include "salt_pitzer.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include <KOR_ClassicLocale.h>

namespace SALT_LIB {

namespace {

void clearPoly(Poly6 & poly) {
	poly.fill(UNDEFINED_DBL);
}

/*! Reads the six numbers of 'poly' from 'words'; false when one is missing or is not one
	number (then with the number reader's message).
*/
bool readPoly(TextWords & words, Poly6 & poly, const char * funcId, const std::string & subject,
			  const TextPlace & place, std::string & errText)
{
	// The loop stops at the first bad word, so one failure gives one number message. The
	// coefficients before that word are already stored.
	for (double & v : poly)
		if (readNumberWord(words, v, funcId, subject, place, errText) != WR_Read)
			return false;
	return true;
}

/*! The six numbers, each left-aligned in 'width' and followed by two blanks. */
void writePoly(std::ostream & out, const Poly6 & poly, int width) {
	// std::left stays set on the stream after the call, while setw() holds for one value and is
	// repeated. The two blanks keep numbers apart even when one fills its whole width.
	out << std::left;
	for (double v : poly)
		out << std::setw(width) << v << "  ";
}

/*! Reads the keyword and 'count' names; true when all read and the keyword is "ENTITY". */
bool readKeywordAndNames(TextWords & words, std::string * const names[], int count) {
	std::string keyword;
	if (!words.next(keyword) || keyword != ID_ENTITY)
		return false;
	// The names come as pointers so that records with two and with three names share this loop.
	// When a name is missing, the earlier ones are already set.
	for (int i = 0; i < count; ++i)
		if (!words.next(*names[i]))
			return false;
	return true;
}

/*! The entry's lines 0, 1, 2; a missing line is empty. */
std::string lineOf(const std::vector<std::string> & lines, std::size_t i) {
	// A short entry yields empty text here, so PitzerIon::read() reports missing data instead of
	// reaching past the last line.
	return i < lines.size() ? lines[i] : std::string();
}

} // namespace


std::istream & operator>>(std::istream & in, ion_type_t & type) {
	std::string word;
	if (!(in >> word))
		return in;
	// The comparison is exact: "Cation" sets the fail bit. PitzerIon::read() catches that in the
	// same test as a missing name.
	if (word == "CATION")
		type = IT_CATION;
	else if (word == "ANION")
		type = IT_ANION;
	else
		in.setstate(std::ios_base::failbit);
	return in;
}


std::ostream & operator<<(std::ostream & out, ion_type_t type) {
	switch (type) {
		case IT_CATION:	return out << "CATION";
		case IT_ANION:	return out << "ANION";
		default:		return out << "UNDEFINED";
	}
}


// *** PitzerIon ***

void PitzerIon::clear() {
	m_name.clear();
	m_type = IT_UNDEFINED;
	// The charge is an int and goes back to 0, so a cleared charge cannot be told from a charge of
	// 0 that was read.
	m_charge = 0;
	m_molarMass = UNDEFINED_DBL;
	clearPoly(m_volumePoly);
}


bool PitzerIon::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	const char * const FUNC_ID = "[PitzerIon::read]";
	const std::vector<std::string> lines = splitLines(entryText);
	const std::string line1 = lineOf(lines, 0);
	{
		// The head line goes through a stream because the ion type has its own operator>>.
		std::istringstream in = KOR::ClassicLocale::inputStream(line1);
		std::string keyword;
		in >> keyword;
		if (keyword != ID_ENTITY) {
			errText += "[PitzerIon::read]  Expected keyword '" + std::string(ID_ENTITY) + "' in line '" + line1 + "'.\n";
			return false;
		}
		if (!(in >> m_name >> m_type)) {
			errText += "[PitzerIon::read]  Missing or invalid data in line '" + line1 + "'.\n";
			return false;
		}
	}
	const std::string subject = "Pitzer ion '" + m_name + "'";
	const std::string line2 = lineOf(lines, 1);
	{
		// These words end with the line: a second line holding just "1" is refused even when the
		// molar mass opens the third line.
		TextWords words(line2, 1);
		if (readNumberWord(words, m_charge, FUNC_ID, subject, place, errText) != WR_Read
			|| readNumberWord(words, m_molarMass, FUNC_ID, subject, place, errText) != WR_Read)
		{
			errText += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line2 + "'.\n";
			return false;
		}
	}
	const std::string line3 = lineOf(lines, 2);
	TextWords words(line3, 2);
	if (!readPoly(words, m_volumePoly, FUNC_ID, subject, place, errText)) {
		errText += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line3 + "'.\n";
		return false;
	}
	return true;
}


void PitzerIon::write(std::ostream & out) const {
	// Padding does not cut a long name, so the explicit blank after the field is what keeps the
	// type a separate word.
	out << ID_ENTITY << "  " << std::left << std::setw(15) << m_name << ' ' << std::setw(10) << m_type << '\n'
		<< "  " << std::setw(10) << m_charge << ' ' << std::setw(10) << m_molarMass << '\n'
		<< "  ";
	writePoly(out, m_volumePoly, 10);
	// The blank line belongs to this entry when the table is split again. It does no harm, because
	// read() looks at the first three lines only.
	out << "\n\n";
}


// *** PitzerIonPair ***

void PitzerIonPair::clear() {
	m_cationName.clear();
	m_anionName.clear();
	// The list holds addresses, since a braced list of the arrays themselves would hold copies and
	// leave the members as they were.
	for (Poly6 * p : { &m_beta0Poly, &m_beta1Poly, &m_beta2Poly, &m_beta3Poly, &m_cPoly,
					   &m_beta0VPoly, &m_beta1VPoly, &m_beta2VPoly, &m_cVPoly })
		clearPoly(*p);
	m_alpha1 = m_alpha2 = m_alpha3 = UNDEFINED_DBL;
	m_alpha1V = m_alpha2V = UNDEFINED_DBL;
}


bool PitzerIonPair::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	const char * const FUNC_ID = "[PitzerIonPair::read]";
	TextWords words(entryText);
	std::string * const names[] = { &m_cationName, &m_anionName };
	if (!readKeywordAndNames(words, names, 2)) {
		errText += "[PitzerIonPair::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	const std::string subject = "Pitzer ion pair '" + m_cationName + " " + m_anionName + "'";
	// Both helpers capture 'words' by reference, so each call goes on at the word after the last
	// one taken.
	const auto poly = [&](Poly6 & p) { return readPoly(words, p, FUNC_ID, subject, place, errText); };
	const auto number = [&](double & v) {
		return readNumberWord(words, v, FUNC_ID, subject, place, errText) == WR_Read;
	};
	// The order of this chain is the file format: 5 sets of 6, 3 alphas, 4 sets of 6 and 2 alphas
	// give 30 + 3 + 24 + 2 = 59 numbers. A swapped pair of sets would still read without a message
	// but put the numbers into the wrong members. The first failure ends the chain.
	if (!poly(m_beta0Poly) || !poly(m_beta1Poly) || !poly(m_beta2Poly) || !poly(m_beta3Poly) || !poly(m_cPoly)
		|| !number(m_alpha1) || !number(m_alpha2) || !number(m_alpha3)
		|| !poly(m_beta0VPoly) || !poly(m_beta1VPoly) || !poly(m_beta2VPoly) || !poly(m_cVPoly)
		|| !number(m_alpha1V) || !number(m_alpha2V))
	{
		errText += "[PitzerIonPair::read]  Invalid or missing data in entry '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerIonPair::write(std::ostream & out) const {
	out << ID_ENTITY << "  " << m_cationName << "  " << m_anionName << '\n';
	for (const Poly6 * p : { &m_beta0Poly, &m_beta1Poly, &m_beta2Poly, &m_beta3Poly, &m_cPoly }) {
		out << "  ";
		writePoly(out, *p, 15);
		out << '\n';
	}
	// No std::left is needed here: it is still set from writePoly() in the loop above.
	out << "  " << std::setw(15) << m_alpha1 << "  " << std::setw(15) << m_alpha2 << "  "
		<< std::setw(15) << m_alpha3 << "  \n";
	for (const Poly6 * p : { &m_beta0VPoly, &m_beta1VPoly, &m_beta2VPoly, &m_cVPoly }) {
		out << "  ";
		writePoly(out, *p, 15);
		out << '\n';
	}
	out << "  " << std::setw(15) << m_alpha1V << "  " << std::setw(15) << m_alpha2V << "\n\n";
}


// *** PitzerIonPairSameKind ***

void PitzerIonPairSameKind::clear() {
	m_ion1Name.clear();
	m_ion2Name.clear();
	clearPoly(m_thetaPoly);
}


bool PitzerIonPairSameKind::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	TextWords words(entryText);
	std::string * const names[] = { &m_ion1Name, &m_ion2Name };
	if (!readKeywordAndNames(words, names, 2)) {
		errText += "[PitzerIonPairSameKind::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	if (!readPoly(words, m_thetaPoly, "[PitzerIonPairSameKind::read]",
				  "Pitzer ion pair '" + m_ion1Name + " " + m_ion2Name + "'", place, errText))
	{
		errText += "[PitzerIonPairSameKind::read]  Invalid or missing data in entry '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerIonPairSameKind::write(std::ostream & out) const {
	// The whole entry goes on one line, but read() does not depend on that, as it counts words and
	// not lines.
	out << ID_ENTITY << "  " << m_ion1Name << "  " << std::left << std::setw(15) << m_ion2Name << " \t";
	writePoly(out, m_thetaPoly, 15);
	out << '\n';
}


// *** PitzerIonTriple ***

void PitzerIonTriple::clear() {
	m_ion1Name.clear();
	m_ion2Name.clear();
	m_ion3Name.clear();
	clearPoly(m_psiPoly);
}


bool PitzerIonTriple::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	TextWords words(entryText);
	std::string * const names[] = { &m_ion1Name, &m_ion2Name, &m_ion3Name };
	// A left-out name is noticed late: in "ENTITY a b 0.1 0 0 0 0 0" the word 0.1 becomes the
	// third name, five numbers remain, and the entry is refused for the missing sixth.
	if (!readKeywordAndNames(words, names, 3)) {
		errText += "[PitzerIonTriple::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	if (!readPoly(words, m_psiPoly, "[PitzerIonTriple::read]",
				  "Pitzer ion triple '" + m_ion1Name + " " + m_ion2Name + " " + m_ion3Name + "'", place, errText))
	{
		errText += "[PitzerIonTriple::read]  Invalid or missing data in entry '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerIonTriple::write(std::ostream & out) const {
	out << ID_ENTITY << "  " << m_ion1Name << "  " << m_ion2Name << "  " << std::left << std::setw(15)
		<< m_ion3Name << " \t";
	writePoly(out, m_psiPoly, 15);
	out << '\n';
}


// *** PitzerSalt ***

void PitzerSalt::clear() {
	m_name.clear();
	clearPoly(m_lnKPoly);
}


bool PitzerSalt::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	TextWords words(entryText);
	std::string leading;
	// The order matters: || works from left to right, so m_name is already read when the subject
	// text for the number messages is built from it.
	if (!words.next(leading) || !words.next(m_name)
		|| !readPoly(words, m_lnKPoly, "[PitzerSalt::read]", "Pitzer salt '" + m_name + "'", place, errText))
	{
		errText += "[PitzerSalt::read]  Invalid or missing data in entry '" + m_name + "', got '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerSalt::write(std::ostream & out) const {
	// read() ignores this leading word, but read_table() needs it, because a line containing the
	// keyword is what starts a new entry.
	out << ID_ENTITY << "  " << std::left << std::setw(15) << m_name << " \t";
	writePoly(out, m_lnKPoly, 15);
	out << '\n';
}

} // namespace SALT_LIB
