#include "POM_VocData.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

namespace POM {

namespace {

/*! Appends the message in the entry readers' form. */
bool fail(std::string & errText, const char * message, const std::string & entryText) {
	errText += std::string(message) + "\n  " + entryText + "\n";
	return false;
}

/*! Line i of 'lines' trimmed of blanks, tabs and carriage returns; "undefined" reads as empty. */
std::string textLine(const std::vector<std::string> & lines, std::size_t i) {
	std::string text = i < lines.size() ? KOR::trim_copy(lines[i], " \t\r") : std::string();
	if (text == "undefined")
		text.clear();
	return text;
}

/*! Line i, or the empty text. */
std::string lineAt(const std::vector<std::string> & lines, std::size_t i) {
	return i < lines.size() ? lines[i] : std::string();
}

} // namespace


std::vector<std::string> entryLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t pos = 0;
	while (pos < text.size()) {
		std::size_t end = text.find('\n', pos);
		if (end == std::string::npos)
			end = text.size();
		lines.push_back(text.substr(pos, end - pos));
		pos = end + 1;
	}
	return lines;
}


bool readLeadingNumber(const std::string & line, double & value) {
	std::istringstream in = KOR::ClassicLocale::inputStream(line);
	double v = 0;
	if (!(in >> v))
		return false;
	value = v;
	return true;
}


void VocData::clear() {
	m_name.clear();
	m_description.clear();
	m_formula.clear();
	m_molarMass = UNDEFINED_DBL;
	m_liquidDensity = UNDEFINED_DBL;
	m_rhoSat.clear();
	m_Dair.clear();
}


bool VocData::read(const std::string & entryText, std::string & errText) {
	const std::vector<std::string> lines = entryLines(entryText);
	{
		std::istringstream in(lineAt(lines, 0));
		std::string keyword, name;
		if (!(in >> keyword >> name))
			return fail(errText, "[VocData::read]  Undefined or invalid VOC entry: ", entryText);
		m_name = name;
	}
	m_description = textLine(lines, 1);
	m_formula = textLine(lines, 2);
	if (!readLeadingNumber(lineAt(lines, 3), m_molarMass))
		return fail(errText, "[VocData::read]  Error reading molar mass in VOC entry: ", entryText);
	if (!readLeadingNumber(lineAt(lines, 4), m_liquidDensity))
		return fail(errText, "[VocData::read]  Error reading liquid density in VOC entry: ", entryText);
	std::string splineErr;
	if (!m_rhoSat.read(lineAt(lines, 5), lineAt(lines, 6), &splineErr)) {
		errText += splineErr + "\n";
		return fail(errText, "[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: ", entryText);
	}
	if (!m_Dair.read(lineAt(lines, 7), lineAt(lines, 8), &splineErr)) {
		errText += splineErr + "\n";
		return fail(errText, "[VocData::read]  Error reading diffusion coefficient Dair(T) of VOC entry: ", entryText);
	}
	if (lines.size() < 9)
		return fail(errText, "[VocData::read]  Missing data in VOC entry: ", entryText);
	return true;
}


void VocData::write(std::ostream & out) const {
	const std::string indent(8, ' ');
	out << "ENTITY  " << m_name << '\n'
		<< indent << (m_description.empty() ? std::string("undefined") : m_description) << '\n'
		<< indent << (m_formula.empty() ? std::string("undefined") : m_formula) << '\n'
		<< indent << m_molarMass << '\n'
		<< indent << m_liquidDensity << '\n';
	m_rhoSat.write(out, 8);
	m_Dair.write(out, 8);
	out << '\n';
}


double VocData::Rv() const {
	return KOR::R_IDEAL_GAS / m_molarMass;
}


double VocData::rhosat(double T) const {
	if (m_rhoSat.m_x.empty())
		throw KOR::Exception("Missing saturation density spline data!", "[VocData::rhosat]");
	return m_rhoSat.value(T);
}


double VocData::relrho(double rho, double T) const {
	return rho / rhosat(T);
}


double VocData::Dair(double T) const {
	if (m_Dair.m_x.empty())
		throw KOR::Exception("Missing diffusion coefficient spline data!", "[VocData::Dair]");
	return m_Dair.value(T);
}

} // namespace POM
