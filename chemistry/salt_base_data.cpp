#include "salt_base_data.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include <KOR_ClassicLocale.h>

#include "salt_solution.h"
#include "salt_species.h"

namespace SALT_LIB {

namespace {

/*! Reads two numbers of a Kinetics line; a value that does not read is UNDEFINED_DBL. */
void readKineticsLine(const std::string & line, double & first, double & second) {
	std::istringstream in = KOR::ClassicLocale::inputStream(line);
	double v = 0;
	first = (in >> v) ? v : UNDEFINED_DBL;
	second = (in >> v) ? v : UNDEFINED_DBL;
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


bool SaltBaseData::read(const std::string & entryText, std::string & errText) {
	const std::vector<std::string> lines = splitLines(entryText);
	std::size_t next = 0;
	if (!readEntryHead(lines, next, "[SaltBaseData::read]", m_name, m_dissociation, errText))
		return false;

	const std::string dataLine = next < lines.size() ? lines[next++] : std::string();
	std::istringstream data = KOR::ClassicLocale::inputStream(dataLine);
	data >> m_molarMass >> m_dataValue2 >> m_dataValue3;
	if (!data) {
		errText += "[SaltBaseData::read]  Invalid or missing data in entry '" + m_name + "', got '" + dataLine + "'.\n";
		return false;
	}

	while (next < lines.size()) {
		const std::string & line = lines[next++];
		if (isBlankLine(line))
			continue;
		std::istringstream words = KOR::ClassicLocale::inputStream(line);
		std::string keyword, second;
		words >> keyword >> second;
		if (keyword == "Anhydrate")
			m_anhydrate = second;
		else if (keyword == "Function") {
			const std::string xLine = next < lines.size() ? lines[next++] : std::string();
			const std::string yLine = next < lines.size() ? lines[next++] : std::string();
			KOR::LinearSpline spline;
			if (!readSpline(xLine, yLine, spline, errText)) {
				errText += "\n[SaltBaseData::read]  Expected linear spline function data!\n";
				return false;
			}
			if (second != "Hdiss") {
				errText += "[SaltBaseData::read]  Expected linear spline function id, got '" + second + "'!\n";
				return false;
			}
			m_Hdiss.swap(spline);
		}
		else if (keyword == "Kinetics") {
			if (next + 2 > lines.size()) {
				errText += "[SaltBaseData::read]  Missing data in 'Kinetics' section!\n";
				return false;
			}
			readKineticsLine(lines[next++], m_Kp, m_gp);
			readKineticsLine(lines[next++], m_Ksol, m_gsol);
		}
		else {
			errText += "[SaltBaseData::read]  Expected keyword 'Function' or 'Kinetics' in line '" + line + "'.\n";
			return false;
		}
	}
	return true;
}


void SaltBaseData::write(std::ostream & out) const {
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
	if (m_Hdiss.m_x.empty())
		return true;
	return m_Hdiss.makeSpline(errText);
}


unsigned int SaltBaseData::ionCount() const {
	if (m_dissociationRefs.empty())
		throw std::runtime_error("[SaltBaseData::ionCount]  Dissociation vector empty! Library not properly referenced.\n");
	return static_cast<unsigned int>(m_dissociationRefs.size());
}

} // namespace SALT_LIB
