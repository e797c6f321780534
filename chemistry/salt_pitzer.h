#ifndef salt_pitzerH
#define salt_pitzerH

#include <array>
#include <iosfwd>
#include <string>

#include "salt_types.h"

/*! \file salt_pitzer.h
	The records of the five Pitzer parameter tables of the salt database. Every record offers
	clear() (names empty, numbers UNDEFINED_DBL), read() (true, or false with one message
	appended to the error text; does not clear first) and write() (numbers in the stream's
	format). read() takes every number as one whole word (KOR_NumberText.h; the charge as a
	whole number) and refuses a word that is not one with its text and its line in 'place'
	(the entry's lines in the database file), before the message of the entry. Words after the
	last value are not read. Six-coefficient sets are temperature functions of the model that
	uses them.
*/

namespace SALT_LIB {

/*! Six coefficients of a temperature function. */
using Poly6 = std::array<double, 6>;

/*! One ion: sign, charge, molar mass (g/mol) and standard partial molar volume (cm3/mol). */
class PitzerIon {
public:
	/*! A cleared record. */
	PitzerIon() { clear(); }
	void clear();
	/*! Three lines: "ENTITY name CATION|ANION", "charge molarMass", six volume coefficients. */
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());
	void write(std::ostream & out) const;

	std::string	m_name;
	ion_type_t	m_type = IT_UNDEFINED;
	int			m_charge = 0;
	double		m_molarMass = UNDEFINED_DBL;
	Poly6		m_volumePoly = {};
};

/*! One cation-anion pair: the activity sets (beta0 to beta3, C, three alphas) and the
	volumetric sets (beta0V, beta1V, beta2V, CV, two alphas), 59 numbers.
*/
class PitzerIonPair {
public:
	/*! A cleared record. */
	PitzerIonPair() { clear(); }
	void clear();
	/*! "ENTITY cation anion" and the 59 numbers, on any number of lines. */
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());
	void write(std::ostream & out) const;

	std::string	m_cationName;
	std::string	m_anionName;
	Poly6		m_beta0Poly = {};
	Poly6		m_beta1Poly = {};
	Poly6		m_beta2Poly = {};
	Poly6		m_beta3Poly = {};
	Poly6		m_cPoly = {};
	double		m_alpha1 = UNDEFINED_DBL;
	double		m_alpha2 = UNDEFINED_DBL;
	double		m_alpha3 = UNDEFINED_DBL;
	Poly6		m_beta0VPoly = {};
	Poly6		m_beta1VPoly = {};
	Poly6		m_beta2VPoly = {};
	Poly6		m_cVPoly = {};
	double		m_alpha1V = UNDEFINED_DBL;
	double		m_alpha2V = UNDEFINED_DBL;
};

/*! theta of two cations or two anions. */
class PitzerIonPairSameKind {
public:
	/*! A cleared record. */
	PitzerIonPairSameKind() { clear(); }
	void clear();
	/*! "ENTITY ion1 ion2" and six numbers. */
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());
	void write(std::ostream & out) const;

	std::string	m_ion1Name;
	std::string	m_ion2Name;
	Poly6		m_thetaPoly = {};
};

/*! psi of three ions. */
class PitzerIonTriple {
public:
	/*! A cleared record. */
	PitzerIonTriple() { clear(); }
	void clear();
	/*! "ENTITY ion1 ion2 ion3" and six numbers. */
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());
	void write(std::ostream & out) const;

	std::string	m_ion1Name;
	std::string	m_ion2Name;
	std::string	m_ion3Name;
	Poly6		m_psiPoly = {};
};

/*! ln K of one salt. */
class PitzerSalt {
public:
	/*! A cleared record. */
	PitzerSalt() { clear(); }
	void clear();
	/*! One line: a leading word (ignored), the salt name and six numbers. */
	bool read(const std::string & entryText, std::string & errText, const TextPlace & place = TextPlace());
	void write(std::ostream & out) const;

	std::string	m_name;
	Poly6		m_lnKPoly = {};
};

/*! Reads one word: "CATION" or "ANION" (exact); any other word sets the fail bit and leaves
	'type' unchanged.
*/
std::istream & operator>>(std::istream & in, ion_type_t & type);

/*! "CATION", "ANION", or "UNDEFINED" for any other value; honours the field width. */
std::ostream & operator<<(std::ostream & out, ion_type_t type);

} // namespace SALT_LIB

#endif // salt_pitzerH
