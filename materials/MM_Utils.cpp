/*
 * Lays out and parses the text of material file sections, loads function tables from binary
 * streams and range-checks base parameters. On the text path, text_lines() cuts the section body
 * into lines and read_section_lines() walks them by index, storing tables itself and handing model
 * and other keyword lines to callbacks. The writers build the same grammar from write_keyword()
 * and write_spline(). Tables are filled in a local spline and swapped in last, so a failed read
 * leaves that table as it was. Malformed input throws, whereas unknown names and values out of
 * range only give warnings.
 */
#include "MM_Utils.h"

#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_LinearSpline.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"
#include "MM_PassedOverLines.h"

namespace MM {

std::ostream & write_keyword(std::ostream & out, const std::string & indent, unsigned int width,
							 const std::string & keyword)
{
	// setw() applies to the next insertion only, so the field is set after the indentation and
	// pads the keyword alone.
	out << indent << std::left << std::setw(static_cast<int>(width)) << keyword << " = ";
	return out;
}


void write_spline(std::ostream & out, const std::string & indent, unsigned int width,
				  const KOR::LinearSpline & spline, const std::string & name)
{
	if (spline.m_x.empty() || spline.m_y.empty())
		return;
	// The padded text includes the equals sign: 11 characters plus 13 blanks at width 24, so the
	// name starts 24 characters after the indentation. After write_keyword() a value starts at 27.
	// The reader trims the value, so both layouts read alike.
	out << indent << std::left << std::setw(static_cast<int>(width)) << "FUNCTION = " << name << '\n';
	spline.write(out, static_cast<unsigned int>(indent.size()) + 4);
}



// Blank lines inside the text are kept as entries: "a\n\nb\n" gives "a", "" and "b".
// read_section_lines() finds table lines by their distance from the keyword line, so dropping one
// here would shift them.
std::vector<std::string> text_lines(const std::string & text) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	std::string line;
	while (std::getline(in, line))
		lines.push_back(line);
	return lines;
}



// There is no rollback across lines: when a later line throws, tables already swapped into
// 'functions' and lines already given to the handlers stay. 'functions' needs an element for every
// index the category can yield.
void read_section_lines(const std::vector<std::string> & lines, const SectionReadRules & rules,
						KOR::LinearSpline * functions, const ModelLineHandler & modelLine,
						const KeywordLineHandler & keywordLine)
{
	// line i of the section; in the text form a missing line counts as empty text
	auto lineAt = [&lines](std::size_t i) {
		return i < lines.size() ? lines[i] : std::string();
	};

	for (std::size_t i = 0; i < lines.size(); ++i) {
		const std::string & line = lines[i];
		if (rules.skipEmptyLines && KOR::trim_copy(line, " \t\r").empty())
			continue;
		std::string keyword, value;
		if (!KOR::extract_keyword(line, keyword, value))
			throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), rules.funcId);
		KOR::trim(value, " \t\r");
		if (value.empty())
			throw KOR::Exception(KOR::FormatString("Missing value for keyword '%1'!").arg(keyword), rules.funcId);

		if (keyword == "FUNCTION") {
			// The second line after the keyword must exist: with 5 lines, FUNCTION at index 2
			// passes (4 < 5) and at index 3 fails (5 >= 5).
			if (rules.listForm && i + 2 >= lines.size())
				throw KOR::Exception(KOR::FormatString(rules.missingLinesError).arg(value), rules.funcId);
			const std::string xLine = lineAt(i + 1);
			const std::string yLine = lineAt(i + 2);
			// Advancing before the name is checked keeps the two value lines of an unknown
			// function from being parsed as keyword lines. 'line' still refers to the FUNCTION
			// line, which is the one noted below.
			i += 2;
			if (!KeywordList::KeywordExists(rules.functionCategory, value)) {
				KOR::KOR_Message("Unknown function type '" + value + "'.", KOR::MSG_WARNING, rules.funcId, 3);
				PassedOverLines::note(line);
				continue;
			}
			const int index = KeywordList::Enumeration(rules.functionCategory, value);
			try {
				KOR::LinearSpline table = functions[index];
				table.read(xLine, yLine);
				// a NaN or an infinite value would reach every evaluation of a prepared material
				for (const std::vector<double> * values : { &table.m_x, &table.m_y })
					for (double v : *values)
						if (!std::isfinite(v))
							throw KOR::Exception("Function values must be finite numbers!", rules.funcId);
				functions[index].swap(table);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString(rules.tableError).arg(value).arg(ex.what()), rules.funcId);
			}
		}
		else if (keyword == "MODEL" && modelLine) {
			// Without a model handler a MODEL line falls through to 'keywordLine', and the line
			// after it is then parsed as a keyword line of its own.
			if (rules.listForm && i + 1 >= lines.size())
				throw KOR::Exception(KOR::FormatString("Error reading data for function '%1'.").arg(value), rules.funcId);
			modelLine(value, lineAt(i + 1));
			++i;
		}
		else if (!keywordLine || !keywordLine(keyword, value)) {
			KOR::KOR_Message(KOR::FormatString("Invalid or deprecated keyword '%1' in this section!").arg(keyword),
							 KOR::MSG_WARNING, rules.funcId, 3);
			PassedOverLines::note(line);
		}
	}
}


void write_section_function(std::ostream & out, const std::string & indent, const KOR::LinearSpline & function,
							const std::string & name, bool writeEmpty)
{
	// A table with only one of its two value lists filled counts as empty here, as it does in
	// write_spline().
	if (!function.m_x.empty() && !function.m_y.empty()) {
		write_spline(out, indent, 24, function, name);
	}
	else if (writeEmpty) {
		write_keyword(out, indent, 24, "FUNCTION") << name << '\n';
		out << indent << "0\n" << indent << "0\n";
	}
}


void write_direction_section_head(std::ostream & out, unsigned int indent, const std::string & keyword,
								  MaterialDirection direction)
{
	out << '\n' << std::string(indent, ' ') << '[' << keyword;
	switch (direction) {
		case MD_U: out << "]\n"; break;
		case MD_V: out << "_V]\n"; break;
		case MD_W: out << "_W]\n"; break;
		default:
			throw KOR::Exception("Invalid material transport direction type!", "[write_direction_section_head]");
	}
}


void report_section_write_error(std::ostream & out, const std::exception & ex, const char * funcId, int level) {
	KOR::KOR_Message(ex.what(), KOR::MSG_ERROR, funcId, level);
	// With failbit set, further formatted output has no effect until the state is cleared, so the
	// rest of the section is not appended after a failure.
	out.setstate(std::ios_base::failbit);
}


PrecisionGuard::PrecisionGuard(std::ostream & out, std::streamsize precision) :
	m_out(out), m_previous(out.precision(precision))
{
}


// Runs on an exception as well, so a writer that throws midway still gives the precision back. The
// guard holds only a reference, so the stream must outlive it.
PrecisionGuard::~PrecisionGuard() {
	m_out.precision(m_previous);
}


void read_function_binary(std::istream & in, KOR::LinearSpline & spline) {
	KOR::LinearSpline table;
	table.readBinary(in);
	// Only a table with both lists empty skips makeSpline(); one with a single filled list goes
	// through it and is refused there.
	if (!table.m_x.empty() || !table.m_y.empty()) {
		std::string errmsg;
		if (!table.makeSpline(errmsg))
			throw KOR::Exception(KOR::FormatString("Invalid function table in input stream: %1").arg(errmsg),
								 "[read_function_binary]");
	}
	// The target's own extrapolation setting is carried over before the swap, so loading new
	// points does not change it.
	table.m_extrapolationMethod = spline.m_extrapolationMethod;
	spline.swap(table);
}


void replace_table(KOR::LinearSpline & table, const std::vector<double> & x, const std::vector<double> & y,
				   const char * context, const char * funcId)
{
	KOR::LinearSpline replacement;
	try {
		// 'table' is untouched until the swap, so x and y may even refer to its own point lists.
		replacement.setValues(x, y);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, context, funcId);
	}
	replacement.m_extrapolationMethod = table.m_extrapolationMethod;
	table.swap(replacement);
}


// *** Base-parameter range checks ***

namespace {

/*! The range check of one base parameter with keyword 'keyword'. A NaN value fails the lower
	bound: it would spoil every function that is computed from it.
*/
bool checkParameterRange(const KOR::Parameter & parameter, const std::string & keyword, const std::string & usedFor,
						 const char * functionId, double minValue, double maxValue)
{
	// An empty name marks a parameter that was not given, so its value is not looked at.
	if (parameter.name.empty()) {
		KOR::KOR_Message(KOR::FormatString("Parameter %1 missing for %2.").arg(keyword).arg(usedFor),
						 KOR::MSG_WARNING, functionId, 3);
		return false;
	}
	const double value = parameter.value;
	if (!(value >= minValue)) {
		KOR::KOR_Message(KOR::FormatString("Parameter %1 (=%2) should be >= %3.").arg(keyword).arg(value).arg(minValue),
						 KOR::MSG_WARNING, functionId, 3);
		return false;
	}
	// A NaN has already been turned away above, so a plain comparison is enough. With bounds 0 and
	// 1, a value of 1 passes and 1.2 gives the warning.
	if (value > maxValue) {
		KOR::KOR_Message(KOR::FormatString("Parameter %1 (=%2) should be <= %3.").arg(keyword).arg(value).arg(maxValue),
						 KOR::MSG_WARNING, functionId, 3);
		return false;
	}
	return true;
}

} // namespace


// 'material' is dereferenced and 'para' indexes the parameter array directly, so the caller must
// pass a valid pointer and a real parameter, not a count or end marker.
bool checkStorageParameter(const Material * material, Material::ParaStorage para, const std::string & usedFor,
						   const char * const & functionId, double minValue, double maxValue)
{
	return checkParameterRange(material->m_paraStorage[para], KeywordList::Keyword("Material::ParaStorage", para),
							   usedFor, functionId, minValue, maxValue);
}


bool checkTransportParameter(const Material * material, Material::ParaTransport para, const std::string & usedFor,
							 const char * const & functionId, double minValue, double maxValue)
{
	return checkParameterRange(material->m_paraTransport[para], KeywordList::Keyword("Material::ParaTransport", para),
							   usedFor, functionId, minValue, maxValue);
}

} // namespace MM
