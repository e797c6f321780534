/*
 * Converts between one line of text and the fields of a Quantity. Reading locates the description
 * first, because its apostrophes decide whether a "{#" starts a colour or is plain text; the
 * colour's start then limits where the unit may end, and keyword and name come from the text
 * before the unit. Writing puts out the parts in the order that reading expects, and both
 * directions translate the type through one keyword table.
 */
#include "KOR_Quantity.h"

#include <iomanip>
#include <ostream>
#include <sstream>
#include <vector>

#include "KOR_Exception.h"
#include "KOR_FormatString.h"

namespace KOR {

namespace {

// Indexed by type_t, so the order must follow the enumerators. An enumerator added before
// NUM_TYPES without a keyword here would leave a null pointer that string2type() compares against.
const char * const TYPE_KEYWORDS[Quantity::NUM_TYPES] = {
	"STATE", "FLUX", "BCFLUX", "SOURCE", "INTERFACE", "LOAD"
};

} // namespace


void Quantity::clear() {
	*this = Quantity();
}


const char * Quantity::type2string(type_t t) {
	const int i = static_cast<int>(t);
	// Tested as int so that negative values are caught too; NUM_TYPES itself is refused, which
	// makes a cleared quantity unwritable.
	if (i < 0 || i >= static_cast<int>(NUM_TYPES))
		throw Exception(FormatString("Invalid quantity type index %1.").arg(i), "[Quantity::type2string]");
	return TYPE_KEYWORDS[i];
}


Quantity::type_t Quantity::string2type(const std::string & s) {
	for (int i = 0; i < static_cast<int>(NUM_TYPES); ++i)
		if (s == TYPE_KEYWORDS[i])
			return static_cast<type_t>(i);
	throw Exception(FormatString("Cannot convert quantity string '%1' to type.").arg(s), "[Quantity::string2type]");
}


void Quantity::read(const std::string & line) {
	const char * const FUNC_ID = "[QuantityData::read]";

	// description between the first and the last apostrophe
	const std::size_t firstQuote = line.find('\'');
	std::size_t lastQuote = std::string::npos;
	if (firstQuote != std::string::npos) {
		lastQuote = line.rfind('\'');
		if (lastQuote == firstQuote)
			throw Exception(FormatString("Mismatching format in line '%1', only found a single '.").arg(line), FUNC_ID);
		// The outermost apostrophes count, so 'it's dry' yields it's dry. With '' the difference
		// is 1 and m_description keeps its value.
		if (lastQuote - firstQuote > 1)
			m_description = line.substr(firstQuote + 1, lastQuote - firstQuote - 1);
	}

	// colour from "{#" to the last "}"; a "{#" inside the description is text
	std::size_t colorStart = line.find("{#");
	if (colorStart != std::string::npos && lastQuote != std::string::npos && colorStart > firstQuote
		&& colorStart < lastQuote)
	{
		// In 'see {#1}'{#ffc04000} the first hit lies inside the description; searching on from
		// the last apostrophe finds the real colour, or npos when there is none.
		colorStart = line.find("{#", lastQuote);
	}
	if (colorStart != std::string::npos) {
		const std::size_t colorEnd = line.rfind('}');
		if (colorEnd == std::string::npos)
			throw Exception(FormatString("Mismatching format in line '%1', only found opening brace {, but not "
										 "closing brace }.").arg(line), FUNC_ID);
		if (colorEnd > colorStart + 1) {
			try {
				// The substring starts at the '#' and stops before the brace: {#ffc04000} passes
				// #ffc04000.
				m_color = Color::fromHtml(line.substr(colorStart + 1, colorEnd - colorStart - 1));
			}
			catch (Exception & ex) {
				throw Exception(ex, FormatString("Mismatching color entry in line '%1', expected format "
												 "'{0xrrggbb}'.").arg(line), FUNC_ID);
			}
		}
	}

	// unit between the first "[" and the next "]" (before the colour): a "]" in the
	// description that follows the unit is text, so that every written line reads again
	const std::size_t unitStart = line.find('[');
	std::size_t unitEnd = unitStart == std::string::npos ? std::string::npos : line.find(']', unitStart);
	// A bracket that closes behind the start of the colour is not accepted as the unit, which
	// enforces the order unit before colour.
	if (colorStart != std::string::npos && unitEnd != std::string::npos && unitEnd > colorStart)
		unitEnd = std::string::npos;
	// For "[]" unitEnd equals unitStart + 1, so an empty unit is refused here and never reaches
	// the Unit constructor.
	if (unitStart == std::string::npos || unitEnd == std::string::npos || unitEnd <= unitStart + 1)
		throw Exception("Missing or invalid default unit.", FUNC_ID);
	try {
		m_unit = Unit(line.substr(unitStart + 1, unitEnd - unitStart - 1));
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Mismatching format in line '%1', expected value unit ID name.").arg(line),
						FUNC_ID);
	}

	// type keyword and name before the unit
	std::istringstream words(line.substr(0, unitStart));
	std::string keyword, name;
	// an apostrophe in the name would be taken for the start of the description when the
	// written line is read again (a "{#" there is refused above already)
	if (!(words >> keyword >> name) || name.find('\'') != std::string::npos)
		throw Exception("Mismatching format, expected type keyword followed by identification name.", FUNC_ID);
	m_name = name;
	try {
		m_type = string2type(keyword);
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Mismatching format in line '%1', expected valid type ID name.").arg(line),
						FUNC_ID);
	}
}


void Quantity::write(std::ostream & out, int indent) const {
	if (indent > 0)
		out << std::string(static_cast<std::size_t>(indent), ' ');
	const char * keyword = type2string(m_type);
	const std::ios_base::fmtflags flags = out.flags();
	// setw applies to the next output only, whereas std::left persists; hence the flags are saved
	// before and restored after the columns. Longer texts are not cut.
	out << std::left << std::setw(20) << keyword
		<< std::setw(40) << m_name
		<< std::setw(10) << ("[" + m_unit.name() + "]");
	out.flags(flags);
	if (!m_description.empty())
		out << '\'' << m_description << '\'';
	if (m_color.m_red != 0 || m_color.m_green != 0 || m_color.m_blue != 0 || m_color.m_alpha != 0)
		out << '{' << m_color.toHtmlString() << '}';
	out << std::endl;
}


// Compares the same two fields that identify a definition, so a std::set<Quantity> treats entries
// differing only in unit, description or colour as duplicates.
bool Quantity::operator<(const Quantity & other) const {
	if (m_name != other.m_name)
		return m_name < other.m_name;
	return m_type < other.m_type;
}

} // namespace KOR
