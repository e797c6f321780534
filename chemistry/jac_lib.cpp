/*
 * Evaluates the Pitzer equations for a chosen set of ions and salts. Text or list input fills the
 * five lists, then initialize() narrows them to the selection and gives the records their ion
 * indexes. A calculation checks its input, forms the ionic strength I, lets the records compute
 * their values for T and I, and sums these into the water activity and the activity coefficients.
 * The summing functions read what the records hold, so they must follow a record update with the
 * same I.
 */
#include "jac_lib.h"

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>

#include <KOR_FileUtils.h>
#include <KOR_Path.h>

namespace JAC_LIB {

namespace {

/*! A string stream for message texts: numbers in the default form (six significant digits)
	of the "C" locale.
*/
class MessageStream : public std::ostringstream {
public:
	MessageStream() { imbue(std::locale::classic()); }
};

/*! The three-line size message of the calculations with the function id 'id'. */
std::string sizeMismatchMessage(const char * id, std::size_t ionCount, std::size_t saltCount) {
	MessageStream msg;
	msg << id << "  Input parameter size mismatch!\n"
		<< id << "    ions = " << ionCount << "\n"
		<< id << "    salts = " << saltCount << "\n";
	return msg.str();
}

/*! Reads one line without its line feed and without a carriage return before it. */
bool readLine(std::istream & in, std::string & line) {
	if (!std::getline(in, line))
		return false;
	if (!line.empty() && line.back() == '\r')
		line.pop_back();
	return true;
}

/*! The words of a text separated by blanks, tabs and line breaks. */
std::vector<std::string> words(const std::string & text) {
	std::vector<std::string> result;
	std::size_t pos = 0;
	std::string word;
	while (nextWord(text, pos, word))
		result.push_back(word);
	return result;
}

/*! Position of the first ion named 'name', or 'ions.size()'. */
std::size_t findIon(const std::vector<Ion> & ions, const std::string & name) {
	std::size_t i = 0;
	while (i < ions.size() && ions[i].m_name != name)
		++i;
	return i;
}

/*! Position of the first salt named 'name', or 'salts.size()'. */
std::size_t findSalt(const std::vector<Salt> & salts, const std::string & name) {
	std::size_t i = 0;
	while (i < salts.size() && salts[i].m_name != name)
		++i;
	return i;
}

/*! Splits 'text' at 'keyword', turns every ';' of a piece into a line feed, skips blank
	pieces and reads the others as records appended to 'list'. On a record that does not read
	'errText' becomes 'message', the piece and 'messageEnd', and the result is false.
*/
template <typename Record>
bool readRecords(const std::string & text, const char * keyword, std::vector<Record> & list,
				 std::string & errText, const char * message, const char * messageEnd)
{
	std::vector<std::string> pieces;
	// The piece before the first keyword is dropped below when blank; if it holds words, it is
	// read as a record too. The keyword is matched anywhere, so one inside a name would cut its
	// record in two.
	explode(text, pieces, keyword);
	for (std::string & piece : pieces) {
		for (char & c : piece)
			if (c == ';')
				c = '\n';
		if (isBlankText(piece))
			continue;
		Record record;
		if (!record.read(piece)) {
			errText = message + piece + messageEnd;
			return false;
		}
		list.push_back(record);
	}
	return true;
}

/*! Coefficients of A_L(T) = a0/(T - 222) + a1 + a2/T^2 + a3/T + a4/sqrt(T) + a5 T^2.5 + a6 T^8,
	the relative least-squares fit of 4 R T^2 dAphi/dT (R = 8.314472 J/(mol K)) over 253.15 to
	373.15 K made by fit_A_L.py (largest relative deviation 8.7e-4).
*/
constexpr double A_L_COEFFS[7] = {
	182561.90039103708,
	1851427.188815834,
	-32996455616.913647,
	806225432.6361752,
	-71595343.72645177,
	-0.025399692304070708,
	9.919240130385413e-18
};

} // namespace


bool Jac::init(const std::string & initString, std::string & errText,
			   const std::vector<Ion> & ions, const std::vector<IonPair> & ionPairs,
			   const std::vector<IonPairSameKind> & ionPairsSameKind, const std::vector<IonTriple> & ionTriples,
			   const std::vector<Salt> & salts, bool withoutSalts)
{
	m_ions = ions;
	m_ionPairs = ionPairs;
	m_ionPairsSameKind = ionPairsSameKind;
	m_ionTriples = ionTriples;
	if (withoutSalts)
		m_salts.clear();
	else
		m_salts = salts;
	return initialize(initString, errText);
}


// Sorts the lines of the file by keyword into the five texts of init_from_strings(). The lists
// held stay untouched until that call, so an unreadable file or an unknown keyword leaves the
// previous records in place.
bool Jac::init(const std::string & initString, std::string & errText, const std::string & fileName) {
	const KOR::Path path(fileName);
	std::ifstream in;
	if (!path.isFile() || !KOR::open_ifstream(in, path)) {
		errText = "Cannot open file '" + fileName + "'!";
		return false;
	}
	KOR::skip_utf8_bom(in);
	std::string ionText, ionPairText, sameKindText, tripleText, saltText, ionNames;
	std::string line;
	while (readLine(in, line)) {
		if (line.find_first_not_of(" ;") == std::string::npos)
			continue;
		for (char & c : line)
			if (c == ':' || c == ';')
				c = ' ';
		if (line.find("Cation") != std::string::npos || line.find("Anion") != std::string::npos) {
			ionText += line + ";";
			const std::vector<std::string> lineWords = words(line);
			// The second word of an ion line is its name. The collected names become the selection
			// when the init string is empty, so initialize() also reports an ion that the file
			// lists twice.
			if (lineWords.size() > 1)
				ionNames += lineWords[1] + " ";
		}
		else if (line.find("Salt") != std::string::npos) {
			std::string coeffLine, compositionLine;
			// A salt takes three lines: the keyword line, the ln K coefficients and the
			// composition. If the file ends early, the composition stays empty and the test below
			// rejects it.
			readLine(in, coeffLine);
			readLine(in, compositionLine);
			for (char & c : compositionLine)
				if (c == ';')
					c = ' ';
			const std::vector<std::string> w = words(compositionLine);
			// A valid composition has an odd word count: the water count, k names and k
			// coefficients. Zero words are an even count, so w[0] exists after this test.
			if (w.size() % 2 == 0) {
				errText = "Error in salt definition '" + coeffLine + "'!";
				return false;
			}
			// salt line, water count, pairs of ion name and coefficient, then the ln K line;
			// the blank after the salt line keeps its name apart from the water count
			const std::size_t k = w.size() / 2;
			// For '2 Ca Cl 1 2' k is 2 and the record gets '2 Ca 1 Cl 2', each name followed by
			// its own coefficient.
			std::string record = line + " " + w[0] + " ";
			for (std::size_t i = 1; i <= k; ++i)
				record += w[i] + " " + w[k + i] + " ";
			saltText += record + ";" + coeffLine + ";";
		}
		else if (line.find("CApar") != std::string::npos) {
			ionPairText += line + ";";
			std::string coeffLine;
			for (int i = 0; i < 6 && readLine(in, coeffLine); ++i)
				ionPairText += coeffLine + ";";
		}
		else if (line.find("CCpar") != std::string::npos)
			sameKindText += line + ";";
		else if (line.find("CIApar") != std::string::npos)
			tripleText += line + ";";
		else {
			errText = "Error in data base file, expected keyword in line '" + line + "'!";
			return false;
		}
	}
	// The loop ends both at the end of the file and on a read error; bad() tells the error apart,
	// so a half-read file is not accepted.
	if (in.bad()) {
		errText = "Cannot open file '" + fileName + "'!";
		return false;
	}
	return init_from_strings(initString.empty() ? ionNames : initString, errText,
							 ionText, ionPairText, sameKindText, tripleText, saltText);
}


bool Jac::init_from_strings(const std::string & initString, std::string & errText,
							const std::string & ionText, const std::string & ionPairText,
							const std::string & ionPairSameKindText, const std::string & ionTripleText,
							const std::string & saltText)
{
	// All old records go first, so the lists never mix two data sets; after a failure the earlier
	// records are gone.
	clear();
	std::vector<std::string> pieces;
	explode(ionText, pieces, ";");
	for (const std::string & piece : pieces) {
		if (isBlankText(piece))
			continue;
		Ion ion;
		if (!ion.read(piece)) {
			errText = "Error reading the ion data: '" + piece + "'";
			return false;
		}
		m_ions.push_back(ion);
	}
	if (!readRecords(ionPairText, "CApar", m_ionPairs, errText, "Error reading ion pair data: '", "'")
		|| !readRecords(ionPairSameKindText, "CCpar", m_ionPairsSameKind, errText,
						"Error reading date of ion pairs with same charge type: '", "'")
		|| !readRecords(ionTripleText, "CIApar", m_ionTriples, errText,
						"Error reading the ion triple data from line '", "'.")
		|| !readRecords(saltText, "Salt", m_salts, errText, "Error reading salt data: '", "'"))
	{
		return false;
	}
	return initialize(initString, errText);
}


// Reduces the lists to the selected model. The ions come first, because their new positions are
// the indexes given to records and salts. Each reduced list replaces the full one, so a dropped
// ion can be selected again only after the lists are refilled. A failure in the salt part comes
// after the other lists were reduced.
bool Jac::initialize(const std::string & initString, std::string & errText) {
	std::vector<std::string> requestedSalts;
	// An empty string keeps all ions in list order, without the check for duplicates, and requests
	// no salts by name.
	if (!initString.empty()) {
		std::vector<Ion> selected;
		for (const std::string & name : words(initString)) {
			const std::size_t ion = findIon(m_ions, name);
			// An ion wins over a salt of the same name. With matching lists, 'Na Cl NaCl' selects
			// Na as ion 0 and Cl as ion 1 and requests one salt.
			if (ion < m_ions.size()) {
				if (findIon(selected, name) < selected.size()) {
					errText = "Ion '" + name + "' defined twice!";
					return false;
				}
				selected.push_back(m_ions[ion]);
			}
			else if (findSalt(m_salts, name) < m_salts.size())
				requestedSalts.push_back(name);
			else {
				errText = "No parameterisation data for '" + name + "' available!";
				return false;
			}
		}
		// A string that names only salts ends here too; the ions of a salt are not selected on its
		// behalf.
		if (selected.empty()) {
			errText = "Empty or invalid initialisation string!";
			return false;
		}
		m_ions.swap(selected);
	}

	// bind the parameter records to the selected ions, drop the others
	std::vector<IonPair> ionPairs;
	for (IonPair & p : m_ionPairs) {
		const std::size_t c = findIon(m_ions, p.m_cationName);
		const std::size_t a = findIon(m_ions, p.m_anionName);
		if (c < m_ions.size() && a < m_ions.size()) {
			p.m_cationIndex = static_cast<unsigned int>(c);
			p.m_anionIndex = static_cast<unsigned int>(a);
			ionPairs.push_back(p);
		}
	}
	m_ionPairs.swap(ionPairs);

	std::vector<IonPairSameKind> sameKind;
	for (IonPairSameKind & p : m_ionPairsSameKind) {
		const std::size_t i = findIon(m_ions, p.m_ion1Name);
		const std::size_t j = findIon(m_ions, p.m_ion2Name);
		if (i < m_ions.size() && j < m_ions.size()) {
			p.m_ion1Index = static_cast<unsigned int>(i);
			p.m_ion2Index = static_cast<unsigned int>(j);
			p.m_type = m_ions[i].m_type;
			sameKind.push_back(p);
		}
	}
	m_ionPairsSameKind.swap(sameKind);

	std::vector<IonTriple> triples;
	for (IonTriple & t : m_ionTriples) {
		const std::size_t i = findIon(m_ions, t.m_ion1Name);
		const std::size_t j = findIon(m_ions, t.m_ion2Name);
		const std::size_t k = findIon(m_ions, t.m_ion3Name);
		if (i < m_ions.size() && j < m_ions.size() && k < m_ions.size()) {
			t.m_ion1Index = static_cast<unsigned int>(i);
			t.m_ion2Index = static_cast<unsigned int>(j);
			t.m_ion3Index = static_cast<unsigned int>(k);
			// The second ion tells the two layouts apart: it is a cation in cation, cation, anion
			// and an anion in cation, anion, anion. The order of the names in the record therefore
			// matters.
			t.m_type = m_ions[j].m_type;
			triples.push_back(t);
		}
	}
	m_ionTriples.swap(triples);

	// salts whose ions are all selected remain candidates
	std::vector<Salt> candidates;
	for (Salt & s : m_salts) {
		if (s.m_stoichCoeffs.size() != s.m_ionNames.size()) {
			errText = "Salt '" + s.m_name + "': number of ions and stoichiometric coefficients differ!";
			return false;
		}
		s.m_ionIndexes.assign(s.m_ionNames.size(), 0);
		bool allFound = true;
		for (std::size_t k = 0; k < s.m_ionNames.size(); ++k) {
			const std::size_t ion = findIon(m_ions, s.m_ionNames[k]);
			if (ion < m_ions.size())
				s.m_ionIndexes[k] = static_cast<unsigned int>(ion);
			else
				allFound = false;
		}
		// A salt without ions passes as well. 'Ice' is kept even when one of its ions is not
		// selected, but only if salts are requested by name.
		if (s.m_ionNames.empty() || allFound || (!requestedSalts.empty() && s.m_name == "Ice"))
			candidates.push_back(s);
	}
	// Without requested names all candidates stay in list order; otherwise the salts, and with
	// them the results per salt, follow the order of the init string.
	if (requestedSalts.empty()) {
		m_salts.swap(candidates);
		return true;
	}
	std::vector<Salt> salts;
	for (const std::string & name : requestedSalts) {
		const std::size_t s = findSalt(candidates, name);
		// Reached when a requested salt is in the list but needs an ion that was not selected.
		if (s == candidates.size()) {
			errText = "JAC Init Error (programming bug)!";
			return false;
		}
		if (findSalt(salts, name) < salts.size()) {
			errText = "Salt '" + name + "' defined twice!";
			return false;
		}
		salts.push_back(candidates[s]);
	}
	m_salts.swap(salts);
	return true;
}


void Jac::clear() {
	m_ions.clear();
	m_ionPairs.clear();
	m_ionPairsSameKind.clear();
	m_ionTriples.clear();
	m_salts.clear();
}


// The range checks run before any output is written. The exception for the water activity comes
// later, when lnK and lnWaterActivity are already set but lnActivities and saturationRatios are
// not.
void Jac::calculate(double T, const double * molalities, double & lnWaterActivity,
					double * lnActivities, double * saturationRatios, double * lnK)
{
	// a NaN temperature or molality fails the range tests as well
	if (!(T >= T_MIN && T <= T_MAX)) {
		MessageStream msg;
		msg << "[Jac::calculate]  Input temperature T=" << T << "K out of range!";
		throw std::runtime_error(msg.str());
	}
	const std::size_t ionCount = m_ions.size();
	for (std::size_t i = 0; i < ionCount; ++i) {
		if (molalities[i] < 0) {
			MessageStream msg;
			msg << "[Jac::calculate]  Input molality for ion (index=" << i << ") negative (m="
				<< molalities[i] << " mol/kg)!";
			throw std::runtime_error(msg.str());
		}
		if (!(molalities[i] <= MOLALITY_MAX)) {
			MessageStream msg;
			msg << "[Jac]  Ion molality out of range. Input parameters were: " << "T = " << T << " K";
			for (std::size_t j = 0; j < ionCount; ++j)
				msg << ", molal[" << j << "] = " << molalities[j] << " mol/kg";
			throw std::runtime_error(msg.str());
		}
	}
	const std::size_t saltCount = m_salts.size();
	for (std::size_t s = 0; s < saltCount; ++s)
		lnK[s] = T_polynom(T, m_salts[s].m_lnKPoly.data());

	const double I = paraI(molalities);
	// Zero ionic strength means that no charged ion is present. The E-theta terms divide by I, so
	// this case is answered directly: ln a = ln m, water activity 1 and saturation ratios 0.
	if (I == 0) {
		for (std::size_t i = 0; i < ionCount; ++i)
			lnActivities[i] = molalities[i] > 0 ? std::log(molalities[i]) : -LN_ZERO_MOLALITY;
		for (std::size_t s = 0; s < saltCount; ++s)
			saturationRatios[s] = 0;
		lnWaterActivity = 0;
		return;
	}
	activityCoefficients(T, molalities, ionCount, I, lnWaterActivity, lnActivities, true);
	// The array holds ln gamma up to here; adding ln m gives ln a. An absent ion gets about -1e50,
	// which is finite where log(0) is not, and a salt that contains it with a positive coefficient
	// ends with a ratio of exp(-1e50 or so) = 0.
	for (std::size_t i = 0; i < ionCount; ++i)
		lnActivities[i] += molalities[i] > 0 ? std::log(molalities[i]) : -LN_ZERO_MOLALITY;

	for (std::size_t s = 0; s < saltCount; ++s) {
		const Salt & salt = m_salts[s];
		double x = salt.m_waterCount * lnWaterActivity;
		for (std::size_t k = 0; k < salt.m_ionIndexes.size(); ++k)
			x += salt.m_stoichCoeffs[k] * lnActivities[salt.m_ionIndexes[k]];
		saturationRatios[s] = std::exp(x - lnK[s]);
	}
}


void Jac::calculate(double T, const std::vector<double> & molalities, double & lnWaterActivity,
					std::vector<double> & lnActivities, std::vector<double> & saturationRatios,
					std::vector<double> & lnK)
{
	const std::size_t ionCount = m_ions.size();
	const std::size_t saltCount = m_salts.size();
	if (ionCount == 0)
		throw std::runtime_error("[Jac::calculate]  Ions data vector is empty! Library not initialized?\n");
	if (molalities.size() != ionCount || lnActivities.size() != ionCount
		|| saturationRatios.size() != saltCount || lnK.size() != saltCount)
	{
		throw std::runtime_error(sizeMismatchMessage("[Jac::calculate]", ionCount, saltCount));
	}
	calculate(T, molalities.data(), lnWaterActivity, lnActivities.data(), saturationRatios.data(), lnK.data());
}


void Jac::calculateEquilibrium(double T, const std::vector<double> & molalities, double & lnWaterActivity,
							   std::vector<double> & lnActivityCoeffs, std::vector<double> & lnK)
{
	if (!(T >= T_MIN && T <= T_MAX))
		throw std::runtime_error("[Jac::calculate2]  Input temperature out of range!");
	const std::size_t ionCount = m_ions.size();
	const std::size_t saltCount = m_salts.size();
	// More entries than ions are allowed. The extra ones have no charge or record and enter only
	// the molality sum of the water activity: two ions with {1, 1, 0.5} give a sum of 2.5.
	if (molalities.size() < ionCount)
		throw std::runtime_error(sizeMismatchMessage("[Jac::calculate2]", ionCount, saltCount));
	for (std::size_t i = 0; i < ionCount; ++i)
		if (molalities[i] < 0)
			throw std::runtime_error("[Jac::calculate2]  Input molality negative!");

	lnActivityCoeffs.resize(ionCount);
	lnK.resize(saltCount);
	for (std::size_t s = 0; s < saltCount; ++s)
		lnK[s] = T_polynom(T, m_salts[s].m_lnKPoly.data());
	const double I = paraI(molalities.data());
	if (I == 0) {
		for (double & lnGamma : lnActivityCoeffs)
			lnGamma = 0;
		lnWaterActivity = 0;
		return;
	}
	activityCoefficients(T, molalities.data(), molalities.size(), I, lnWaterActivity, lnActivityCoeffs.data(), false);
}


void Jac::activityCoefficients(double T, const double * molalities, std::size_t molalityCount, double I,
							   double & lnWaterActivity, double * lnActivityCoeffs, bool checkWaterActivity)
{
	const double sqrtI = std::sqrt(I);
	const double Z = paraZ(molalities);
	const double Aphi = APhi(T);
	// The values stay in the records, where osmotCoeff(), paraF() and calcActivityCoeff() read
	// them, so these three loops must run before those calls.
	for (IonPair & p : m_ionPairs)
		p.calculateParameters(T, I, sqrtI);
	for (IonTriple & t : m_ionTriples)
		t.calculateParameters(T);
	for (IonPairSameKind & p : m_ionPairsSameKind)
		p.calculateParameters(T, Aphi, I, sqrtI, m_ions);

	const double S = osmotCoeff(molalities, Aphi, sqrtI, Z);
	double sumM = 0;
	for (std::size_t i = 0; i < molalityCount; ++i)
		sumM += molalities[i];
	// S + sumM is the osmotic coefficient times the molality sum. With S = 0 and a sum of 2 mol/kg
	// the result is -0.03603.
	lnWaterActivity = -MOLAR_MASS_WATER * (S + sumM);
	if (checkWaterActivity && lnWaterActivity > 0) {
		MessageStream msg;
		msg << "[Jac]  Calculated water activity out of range. Invalid input parameters: " << "T = " << T << " K, ";
		for (std::size_t j = 0; j < m_ions.size(); ++j)
			msg << "molal[" << j << "] = " << molalities[j] << " mol/kg, ";
		msg << "cannot continue with calculation!";
		throw std::runtime_error(msg.str());
	}
	const double F = paraF(molalities, Aphi, sqrtI);
	calcActivityCoeff(lnActivityCoeffs, molalities, F, Z);
}


double Jac::paraI(const double * molalities) const {
	double I = 0;
	for (std::size_t i = 0; i < m_ions.size(); ++i) {
		const double z = m_ions[i].m_charge;
		// Squaring drops the sign: 1 mol/kg Ca2+ with 2 mol/kg Cl- gives 0.5 (4 + 2) = 3.
		I += z * z * molalities[i];
	}
	return 0.5 * I;
}


double Jac::paraZ(const double * molalities) const {
	double Z = 0;
	// 1 mol/kg Ca2+ with 2 mol/kg Cl- gives 2 + 2 = 4.
	for (std::size_t i = 0; i < m_ions.size(); ++i)
		Z += std::abs(m_ions[i].m_charge) * molalities[i];
	return Z;
}


double Jac::osmotCoeff(const double * m, double Aphi, double sqrtI, double Z) const {
	const double I = sqrtI * sqrtI;
	// Debye-Hueckel part, -Aphi I^1.5 / (1 + b sqrt(I)); the factor 2 at the return applies to it
	// and to the interaction sums alike.
	double S = -Aphi * I * sqrtI / (1 + DEBYE_HUECKEL_B * sqrtI);
	for (const IonPair & p : m_ionPairs)
		S += m[p.m_cationIndex] * m[p.m_anionIndex] * (p.m_Bphi + Z * p.m_C);
	for (const IonPairSameKind & p : m_ionPairsSameKind) {
		const unsigned int i = p.m_ion1Index;
		const unsigned int j = p.m_ion2Index;
		double P = 0;
		// A triple enters the osmotic sum only through a same-kind record of its two like ions, in
		// either order; a record with theta 0 is enough for that.
		for (const IonTriple & t : m_ionTriples) {
			if (t.m_type != p.m_type)
				continue;
			if (p.m_type == 0) {
				// two cations: the first and second ion of the triple, the anion third
				if ((t.m_ion1Index == i && t.m_ion2Index == j) || (t.m_ion1Index == j && t.m_ion2Index == i))
					P += m[t.m_ion3Index] * t.m_psi;
			}
			else {
				// two anions: the second and third ion of the triple, the cation first
				if ((t.m_ion2Index == i && t.m_ion3Index == j) || (t.m_ion2Index == j && t.m_ion3Index == i))
					P += m[t.m_ion1Index] * t.m_psi;
			}
		}
		S += m[i] * m[j] * (p.m_PhiPhi + P);
	}
	return 2 * S;
}


double Jac::paraF(const double * m, double Aphi, double sqrtI) const {
	const double b = DEBYE_HUECKEL_B;
	// F is common to all ions; calcActivityCoeff() multiplies it by z^2. Pairs of equal charge add
	// nothing to it, as their m_PhiPrime is 0.
	double F = -Aphi * (sqrtI / (1 + b * sqrtI) + (2 / b) * std::log(1 + b * sqrtI));
	for (const IonPair & p : m_ionPairs)
		F += m[p.m_cationIndex] * m[p.m_anionIndex] * p.m_Bprime;
	for (const IonPairSameKind & p : m_ionPairsSameKind)
		F += m[p.m_ion1Index] * m[p.m_ion2Index] * p.m_PhiPrime;
	return F;
}


void Jac::calcActivityCoeff(double * lnGamma, const double * m, double F, double Z) const {
	const std::size_t ionCount = m_ions.size();
	for (std::size_t i = 0; i < ionCount; ++i) {
		const double z = m_ions[i].m_charge;
		// Assigns where the later steps add, so this loop must come first and old contents of the
		// array do not matter.
		lnGamma[i] = z * z * F;
	}
	// The C sum covers all pairs and reaches every charged ion, so it is completed before it is
	// weighted by |z|.
	double SC = 0;
	for (const IonPair & p : m_ionPairs) {
		const double term = 2 * p.m_B + Z * p.m_C;
		lnGamma[p.m_cationIndex] += m[p.m_anionIndex] * term;
		lnGamma[p.m_anionIndex] += m[p.m_cationIndex] * term;
		SC += m[p.m_cationIndex] * m[p.m_anionIndex] * p.m_C;
	}
	for (std::size_t i = 0; i < ionCount; ++i)
		lnGamma[i] += std::abs(m_ions[i].m_charge) * SC;
	for (const IonPairSameKind & p : m_ionPairsSameKind) {
		lnGamma[p.m_ion1Index] += 2 * m[p.m_ion2Index] * p.m_Phi;
		lnGamma[p.m_ion2Index] += 2 * m[p.m_ion1Index] * p.m_Phi;
	}
	for (const IonTriple & t : m_ionTriples) {
		lnGamma[t.m_ion1Index] += m[t.m_ion2Index] * m[t.m_ion3Index] * t.m_psi;
		lnGamma[t.m_ion2Index] += m[t.m_ion1Index] * m[t.m_ion3Index] * t.m_psi;
		lnGamma[t.m_ion3Index] += m[t.m_ion1Index] * m[t.m_ion2Index] * t.m_psi;
	}
}


double APhi(double T) {
	// The 1 / (T - 222) term has a pole at 222 K. T_MIN keeps the calculations of Jac above it;
	// this function has no range test of its own.
	const double T2 = T * T;
	return -0.817653 - 0.8685276 / (T - 222) + 19251 / T2 + 0.005251284 * T - 7.149397e-6 * T2
		   + 9.338559e-12 * T2 * T2;
}


double A_L(double T) {
	const double * a = A_L_COEFFS;
	const double T2 = T * T;
	const double T4 = T2 * T2;
	return a[0] / (T - 222) + a[1] + a[2] / T2 + a[3] / T + a[4] / std::sqrt(T) + a[5] * T2 * std::sqrt(T)
		   + a[6] * T4 * T4;
}


double A_J(double T) {
	const double * a = A_L_COEFFS;
	const double T2 = T * T;
	const double sqrtT = std::sqrt(T);
	// Term-by-term derivative of the form in A_L(): a[1] drops out, a[5] T^2.5 becomes 2.5 a[5]
	// T^1.5 and a[6] T^8 becomes 8 a[6] T^7. A change to that form must be repeated here.
	return -a[0] / ((T - 222) * (T - 222)) - 2 * a[2] / (T2 * T) - a[3] / T2 - 0.5 * a[4] / (T * sqrtT)
		   + 2.5 * a[5] * T * sqrtT + 8 * a[6] * T2 * T2 * T2 * T;
}


void explode(const std::string & text, std::vector<std::string> & pieces, const std::string & separator) {
	// Cleared before 'text' is read, so 'text' must not be an element of 'pieces'.
	pieces.clear();
	// find() matches an empty string at every position without moving on, so the loop below would
	// never end.
	if (separator.empty()) {
		pieces.push_back(text);
		return;
	}
	std::size_t begin = 0;
	for (;;) {
		const std::size_t found = text.find(separator, begin);
		if (found == std::string::npos)
			break;
		pieces.push_back(text.substr(begin, found - begin));
		begin = found + separator.size();
	}
	// 'a;b;' split at ';' gives 'a', 'b' and an empty piece, and an empty text gives one empty
	// piece; hence the blank tests of the callers.
	pieces.push_back(text.substr(begin));
}

} // namespace JAC_LIB
