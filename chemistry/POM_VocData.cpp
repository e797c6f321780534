/*
 * Turns one text entry of the VOC table into a record, writes it back in the same line order, and
 * evaluates its temperature curves. Reading splits the entry into lines once and then addresses
 * them by fixed index, so an empty line still counts as a line. Numbers pass through
 * readNumberLine(), which the VOC/material entries share, and curves through readVocSpline(). A
 * failed read leaves the fields read so far in the record, so its contents count only after true.
 */
#include "POM_VocData.h"

#include <iomanip>
#include <ostream>
#include <sstream>

#include <KOR_NumberText.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

namespace POM {

namespace {

/*! Appends the message in the entry readers' form. */
bool fail(std::string & errText, const char * message, const std::string & entryText) {
	// Appends, so a more exact message from the number or spline reader stays in front. The
	// constant false lets callers return the call directly.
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

/*! Reads 'spline' from the lines 'xIndex' and 'xIndex' + 1. A word among the numbers throws
	the number reader's KOR::Exception, with the place of the two lines added when it is known.
*/
bool readVocSpline(KOR::LinearSpline & spline, const std::vector<std::string> & lines, std::size_t xIndex,
				   const SALT_LIB::TextPlace & place, std::string & splineErr)
{
	try {
		return spline.read(lineAt(lines, xIndex), lineAt(lines, xIndex + 1), &splineErr);
	}
	catch (KOR::Exception & ex) {
		// Without a known place the original exception passes on unchanged, since there are no
		// line positions to add.
		if (!place.known())
			throw;
		throw KOR::Exception(ex, "Cannot read the function of " + place.line(xIndex) + " and "
									 + place.line(xIndex + 1) + ".", "[VocData::read]");
	}
}

} // namespace


std::vector<std::string> entryLines(const std::string & text) {
	std::vector<std::string> lines;
	std::size_t pos = 0;
	// Inner empty lines are kept and a final line feed adds no extra line: "a\n\nb\n" gives "a",
	// "" and "b". Empty text gives no lines.
	while (pos < text.size()) {
		std::size_t end = text.find('\n', pos);
		if (end == std::string::npos)
			end = text.size();
		lines.push_back(text.substr(pos, end - pos));
		pos = end + 1;
	}
	return lines;
}


bool readNumberLine(const std::vector<std::string> & lines, std::size_t lineIndex, double & value,
					const char * funcId, const std::string & subject, const SALT_LIB::TextPlace & place,
					std::string & errText)
{
	// On each failure 'value' keeps its old content, as it is assigned only at the very end.
	if (lineIndex >= lines.size())
		return false;
	const std::string text = KOR::trim_copy(lines[lineIndex], " \t\r\n");
	if (text.empty())
		return false;
	std::size_t end = 0;
	while (end < text.size() && !KOR::isNumberBlank(text[end]))
		++end;
	double v = 0;
	KOR::NumberTextStatus status = KOR::readNumber(std::string_view(text).substr(0, end), v);
	std::string_view refused = std::string_view(text).substr(0, end);
	// For "0.09214 kg/mol" the number ends at index 7 and the next word begins with 'k', so it is
	// accepted. For "36 5" the next word begins with '5', so the whole text is refused, not just
	// its first word.
	if (status == KOR::NT_Ok && end < text.size()) {
		// a unit name may follow the number, a second number may not
		std::size_t unit = end;
		while (unit < text.size() && KOR::isNumberBlank(text[unit]))
			++unit;
		const char c = text[unit];
		if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',') {
			status = KOR::NT_NotANumber;
			refused = text;
		}
	}
	if (status != KOR::NT_Ok) {
		errText += funcId + ("  " + KOR::numberTextMessage(status, refused, subject, place.line(lineIndex)) + "\n");
		return false;
	}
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


bool VocData::read(const std::string & entryText, std::string & errText, const SALT_LIB::TextPlace & place) {
	const char * const FUNC_ID = "[VocData::read]";
	const std::vector<std::string> lines = entryLines(entryText);
	{
		// The first word is consumed but not compared, because read_table() has already split the
		// table at the lines containing the keyword. The name is a single word; further words on
		// the line are ignored.
		const std::string first = lineAt(lines, 0);
		SALT_LIB::TextWords words(first);
		std::string keyword, name;
		if (!words.next(keyword) || !words.next(name))
			return fail(errText, "[VocData::read]  Undefined or invalid VOC entry: ", entryText);
		m_name = name;
	}
	m_description = textLine(lines, 1);
	m_formula = textLine(lines, 2);
	const std::string subject = "VOC '" + m_name + "'";
	// An absent or blank line gives false without a message of its own, so the entry message added
	// here is then the only explanation.
	if (!readNumberLine(lines, 3, m_molarMass, FUNC_ID, subject, place, errText))
		return fail(errText, "[VocData::read]  Error reading molar mass in VOC entry: ", entryText);
	if (!readNumberLine(lines, 4, m_liquidDensity, FUNC_ID, subject, place, errText))
		return fail(errText, "[VocData::read]  Error reading liquid density in VOC entry: ", entryText);
	std::string splineErr;
	if (!readVocSpline(m_rhoSat, lines, 5, place, splineErr)) {
		errText += splineErr + "\n";
		return fail(errText, "[VocData::read]  Error reading saturation density rhosat(T) of VOC entry: ", entryText);
	}
	if (!readVocSpline(m_Dair, lines, 7, place, splineErr)) {
		errText += splineErr + "\n";
		return fail(errText, "[VocData::read]  Error reading diffusion coefficient Dair(T) of VOC entry: ", entryText);
	}
	// lineAt() hands the spline reader empty text for an absent line, so the line count is checked
	// separately: index 8, the y line of Dair(T), must exist.
	if (lines.size() < 9)
		return fail(errText, "[VocData::read]  Missing data in VOC entry: ", entryText);
	return true;
}


void VocData::write(std::ostream & out) const {
	const std::string indent(8, ' ');
	// The line order must match the indices used in read(). Empty texts are written as
	// "undefined", which textLine() turns back into empty ones; the indentation is trimmed there
	// too.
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
	// Needs a molar mass that has been read, in kg/mol: 0.09214 gives about 90.2 J/(kg K).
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
	// VocMaterialData::init() comes through here, so a VOC without this curve stops the
	// preparation with an exception instead of yielding a mu factor.
	if (m_Dair.m_x.empty())
		throw KOR::Exception("Missing diffusion coefficient spline data!", "[VocData::Dair]");
	return m_Dair.value(T);
}

} // namespace POM
