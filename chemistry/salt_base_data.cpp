/*
 * Reads, writes and prepares the entry of one solid salt phase. read() walks through the lines
 * with one running index: head, data line, then keyword sections in any order. updateReferences()
 * afterwards resolves the dissociation string into the references that ionCount() needs, and
 * initCalculation() prepares the Hdiss function. read() stores values as it goes, so a failed read
 * can leave a partly filled object, and sections absent from the text keep their former values
 * unless clear() was called before.
 */
#include "salt_base_data.h"

#include <iomanip>
#include <ostream>
#include <stdexcept>

#include "salt_solution.h"
#include "salt_species.h"

namespace SALT_LIB {

namespace {

const char * const FUNC_READ = "[SaltBaseData::read]";

/*! Reads the two numbers of a Kinetics line; a value the line does not hold is UNDEFINED_DBL.
	False, with the number reader's message, at a word that is not one number.
*/
bool readKineticsLine(const std::string & line, std::size_t lineIndex, double & first, double & second,
					  const std::string & subject, const TextPlace & place, std::string & errText)
{
	TextWords words(line, lineIndex);
	for (double * value : { &first, &second }) {
		*value = UNDEFINED_DBL;
		const WordRead res = readNumberWord(words, *value, FUNC_READ, subject, place, errText);
		if (res == WR_Refused)
			return false;
		// Whatever the reader left in the value, a missing word ends as UNDEFINED_DBL and is not
		// an error.
		if (res == WR_Missing)
			*value = UNDEFINED_DBL;
	}
	return true;
}

} // namespace


void SaltBaseData::clear() {
	m_name.clear();
	m_anhydrate.clear();
	m_dissociation.clear();
	m_molarMass = UNDEFINED_DBL;
	m_dataValue2 = UNDEFINED_DBL;
	m_dataValue3 = UNDEFINED_DBL;
	m_Hdiss.clear();
	m_hydrateWater = UNDEFINED_DBL;
	m_Kp = UNDEFINED_DBL;
	m_gp = UNDEFINED_DBL;
	m_Ksol = UNDEFINED_DBL;
	m_gsol = UNDEFINED_DBL;
	m_dissociationRefs.clear();
}


bool SaltBaseData::read(const std::string & entryText, std::string & errText, const TextPlace & place) {
	const std::vector<std::string> lines = splitLines(entryText);
	std::size_t next = 0;
	if (!readEntryHead(lines, next, FUNC_READ, m_name, m_dissociation, errText))
		return false;
	const std::string subject = "salt base data '" + m_name + "'";
	// The running index is already behind the dissociation line here, so next - 1 is the line
	// reported for a bad count.
	if (!checkDissociationCounts(m_dissociation, FUNC_READ, subject, place, next - 1, errText))
		return false;

	const std::size_t dataIndex = next++;
	double * const data[] = { &m_molarMass, &m_dataValue2, &m_dataValue3 };
	if (!readLineNumbers(lines, dataIndex, data, 3, FUNC_READ, subject, place, errText)) {
		// The entry may end before its data line, so the index is tested before the line is
		// quoted.
		const std::string dataLine = dataIndex < lines.size() ? lines[dataIndex] : std::string();
		errText += "[SaltBaseData::read]  Invalid or missing data in entry '" + m_name + "', got '" + dataLine + "'.\n";
		return false;
	}

	while (next < lines.size()) {
		const std::size_t lineIndex = next;
		const std::string & line = lines[next++];
		if (isBlankLine(line))
			continue;
		TextWords words(line);
		std::string keyword, second;
		if (words.next(keyword))
			words.next(second);
		if (keyword == "Anhydrate")
			m_anhydrate = second;
		else if (keyword == "Function") {
			// The x and y lines are taken by position, with empty strings in their place when the
			// entry ends early. xIndex keeps the position of the x line for the messages.
			const std::size_t xIndex = next;
			const std::string xLine = next < lines.size() ? lines[next++] : std::string();
			const std::string yLine = next < lines.size() ? lines[next++] : std::string();
			KOR::LinearSpline spline;
			if (!readSpline(xLine, yLine, spline, errText, functionLines(place, xIndex))) {
				errText += "\n[SaltBaseData::read]  Expected linear spline function data!\n";
				return false;
			}
			// The id is checked after the points have been read. Only then does the new function
			// replace the old one, so the last of several Hdiss sections counts.
			if (second != "Hdiss") {
				errText += "[SaltBaseData::read]  Expected linear spline function id, got '" + second + "'!\n";
				return false;
			}
			m_Hdiss.swap(spline);
		}
		else if (keyword == "Kinetics") {
			// Two more lines must exist. With the keyword at index 5 of 7 lines, next is 6 and 6 +
			// 2 > 7 refuses the entry.
			if (next + 2 > lines.size()) {
				errText += "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n";
				return false;
			}
			if (!readKineticsLine(lines[lineIndex + 1], lineIndex + 1, m_Kp, m_gp, subject, place, errText)
				|| !readKineticsLine(lines[lineIndex + 2], lineIndex + 2, m_Ksol, m_gsol, subject, place, errText))
			{
				errText += "[SaltBaseData::read]  Invalid data in 'Kinetics' section of entry '" + m_name + "'.\n";
				return false;
			}
			next += 2;
		}
		else {
			errText += "[SaltBaseData::read]  Expected keyword 'Function' or 'Kinetics' in line '" + line + "'.\n";
			return false;
		}
	}
	return true;
}


void SaltBaseData::write(std::ostream & out) const {
	// setw() holds for one value only and is therefore repeated, while std::left stays set on the
	// stream.
	out << ID_ENTITY << "  " << m_name << '\n'
		<< "    " << m_dissociation << '\n'
		<< "    " << std::left << std::setw(10) << m_molarMass << ' ' << std::setw(10) << m_dataValue2 << ' '
		<< std::setw(10) << m_dataValue3 << '\n';
	if (!m_anhydrate.empty())
		out << "    Anhydrate " << m_anhydrate << '\n';
	if (!m_Hdiss.m_x.empty()) {
		out << "    Function Hdiss\n";
		m_Hdiss.write(out, 6);
	}
	// read() insists on two lines, so both are written as soon as K_p or K_sol is defined; an
	// undefined value then appears as the number UNDEFINED_DBL.
	if (m_Kp != UNDEFINED_DBL || m_Ksol != UNDEFINED_DBL) {
		out << "    Kinetics\n"
			<< "      " << std::left << std::setw(10) << m_Kp << ' ' << std::setw(10) << m_gp << " \n"
			<< "      " << std::setw(10) << m_Ksol << ' ' << std::setw(10) << m_gsol << " \n";
	}
}


bool SaltBaseData::updateReferences(const std::vector<Species> & species, std::string & errText) {
	return resolveDissociation(m_dissociation, species, false, &m_hydrateWater, "[SaltBaseData::updateReferences]", m_name,
							   m_dissociationRefs, errText);
}


bool SaltBaseData::initCalculation(std::string & errText) {
	// Having no points is a valid state, since the function is optional in an entry.
	if (m_Hdiss.m_x.empty())
		return true;
	return m_Hdiss.makeSpline(errText);
}


unsigned int SaltBaseData::ionCount() const {
	// The list is empty until updateReferences() has filled it, and again after clear(); the call
	// then throws instead of returning 0.
	if (m_dissociationRefs.empty())
		throw std::runtime_error("[SaltBaseData::ionCount]  Dissociation vector empty! Library not properly referenced.\n");
	return static_cast<unsigned int>(m_dissociationRefs.size());
}

} // namespace SALT_LIB
