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

/*! Reads the six numbers of 'poly' from 'in'; false when one does not read. */
bool readPoly(std::istream & in, Poly6 & poly) {
	for (double & v : poly)
		if (!(in >> v))
			return false;
	return true;
}

/*! The six numbers, each left-aligned in 'width' and followed by two blanks. */
void writePoly(std::ostream & out, const Poly6 & poly, int width) {
	out << std::left;
	for (double v : poly)
		out << std::setw(width) << v << "  ";
}

/*! Reads the keyword and 'count' names; true when all read and the keyword is "ENTITY". */
bool readKeywordAndNames(std::istream & in, std::string * const names[], int count) {
	std::string keyword;
	if (!(in >> keyword) || keyword != ID_ENTITY)
		return false;
	for (int i = 0; i < count; ++i)
		if (!(in >> *names[i]))
			return false;
	return true;
}

/*! The entry's lines 0, 1, 2; a missing line is empty. */
std::string lineOf(const std::vector<std::string> & lines, std::size_t i) {
	return i < lines.size() ? lines[i] : std::string();
}

} // namespace


std::istream & operator>>(std::istream & in, ion_type_t & type) {
	std::string word;
	if (!(in >> word))
		return in;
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
	m_charge = 0;
	m_molarMass = UNDEFINED_DBL;
	clearPoly(m_volumePoly);
}


bool PitzerIon::read(const std::string & entryText, std::string & errText) {
	const std::vector<std::string> lines = splitLines(entryText);
	const std::string line1 = lineOf(lines, 0);
	{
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
	const std::string line2 = lineOf(lines, 1);
	{
		std::istringstream in = KOR::ClassicLocale::inputStream(line2);
		if (!(in >> m_charge >> m_molarMass)) {
			errText += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line2 + "'.\n";
			return false;
		}
	}
	const std::string line3 = lineOf(lines, 2);
	std::istringstream in = KOR::ClassicLocale::inputStream(line3);
	if (!readPoly(in, m_volumePoly)) {
		errText += "[PitzerIon::read]  Invalid or missing data in entry '" + m_name + "', got '" + line3 + "'.\n";
		return false;
	}
	return true;
}


void PitzerIon::write(std::ostream & out) const {
	out << ID_ENTITY << "  " << std::left << std::setw(15) << m_name << ' ' << std::setw(10) << m_type << '\n'
		<< "  " << std::setw(10) << m_charge << ' ' << std::setw(10) << m_molarMass << '\n'
		<< "  ";
	writePoly(out, m_volumePoly, 10);
	out << "\n\n";
}


// *** PitzerIonPair ***

void PitzerIonPair::clear() {
	m_cationName.clear();
	m_anionName.clear();
	for (Poly6 * p : { &m_beta0Poly, &m_beta1Poly, &m_beta2Poly, &m_beta3Poly, &m_cPoly,
					   &m_beta0VPoly, &m_beta1VPoly, &m_beta2VPoly, &m_cVPoly })
		clearPoly(*p);
	m_alpha1 = m_alpha2 = m_alpha3 = UNDEFINED_DBL;
	m_alpha1V = m_alpha2V = UNDEFINED_DBL;
}


bool PitzerIonPair::read(const std::string & entryText, std::string & errText) {
	std::istringstream in = KOR::ClassicLocale::inputStream(entryText);
	std::string * const names[] = { &m_cationName, &m_anionName };
	if (!readKeywordAndNames(in, names, 2)) {
		errText += "[PitzerIonPair::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	if (!readPoly(in, m_beta0Poly) || !readPoly(in, m_beta1Poly) || !readPoly(in, m_beta2Poly)
		|| !readPoly(in, m_beta3Poly) || !readPoly(in, m_cPoly)
		|| !(in >> m_alpha1 >> m_alpha2 >> m_alpha3)
		|| !readPoly(in, m_beta0VPoly) || !readPoly(in, m_beta1VPoly) || !readPoly(in, m_beta2VPoly)
		|| !readPoly(in, m_cVPoly) || !(in >> m_alpha1V >> m_alpha2V))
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


bool PitzerIonPairSameKind::read(const std::string & entryText, std::string & errText) {
	std::istringstream in = KOR::ClassicLocale::inputStream(entryText);
	std::string * const names[] = { &m_ion1Name, &m_ion2Name };
	if (!readKeywordAndNames(in, names, 2)) {
		errText += "[PitzerIonPairSameKind::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	if (!readPoly(in, m_thetaPoly)) {
		errText += "[PitzerIonPairSameKind::read]  Invalid or missing data in entry '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerIonPairSameKind::write(std::ostream & out) const {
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


bool PitzerIonTriple::read(const std::string & entryText, std::string & errText) {
	std::istringstream in = KOR::ClassicLocale::inputStream(entryText);
	std::string * const names[] = { &m_ion1Name, &m_ion2Name, &m_ion3Name };
	if (!readKeywordAndNames(in, names, 3)) {
		errText += "[PitzerIonTriple::read]  Missing keyword '" + std::string(ID_ENTITY)
				   + "' or species id name in entry '" + entryText + "'.\n";
		return false;
	}
	if (!readPoly(in, m_psiPoly)) {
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


bool PitzerSalt::read(const std::string & entryText, std::string & errText) {
	std::istringstream in = KOR::ClassicLocale::inputStream(entryText);
	std::string leading;
	in >> leading >> m_name;
	if (!in || !readPoly(in, m_lnKPoly)) {
		errText += "[PitzerSalt::read]  Invalid or missing data in entry '" + m_name + "', got '" + entryText + "'.\n";
		return false;
	}
	return true;
}


void PitzerSalt::write(std::ostream & out) const {
	out << ID_ENTITY << "  " << std::left << std::setw(15) << m_name << " \t";
	writePoly(out, m_lnKPoly, 15);
	out << '\n';
}

} // namespace SALT_LIB
