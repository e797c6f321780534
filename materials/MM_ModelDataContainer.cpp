/*
 * Holds one parameter block in memory as a type, key/text pairs and named tables, and converts it
 * from and to text. Both public read() forms hand their lines to readLines(), which differs
 * between them by two switches, and wrap what it throws in one more message. Lines are stored in
 * the members as they are met, so a caller who wants a fresh block calls clear() first. write()
 * asks empty() before it prints, so the two must keep the same view of what counts as content.
 */
#include "MM_ModelDataContainer.h"

#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_Utils.h"

namespace MM {

namespace {

const char * const READ_FUNC_ID = "[ModelDataContainer::read]";

/*! Field width of the keyword column of a block. */
const unsigned int KEYWORD_WIDTH = 24;

/*! The line up to its first ";", which starts a comment. */
std::string withoutComment(const std::string & line) {
	// Without a ";" find() gives npos and substr() returns the whole line; "A = 1 ; x" becomes "A
	// = 1 ".
	return line.substr(0, line.find(';'));
}

/*! True for a text of blanks, tabs and carriage returns only. */
bool isBlank(const std::string & text) {
	return text.find_first_not_of(" \t\r") == std::string::npos;
}

} // namespace


void ModelDataContainer::clear() {
	m_type.clear();
	m_strings.clear();
	m_splines.clear();
}


bool ModelDataContainer::empty() const {
	// Parameters without a type count as nothing, so write() drops them.
	if (m_type.empty())
		return true;
	// a block counts by what write() puts out: a parameter without key and a function without
	// name or values are left out there, and a block of only its TYPE line reads back as empty
	for (const std::pair<const std::string, std::string> & p : m_strings)
		if (!p.first.empty())
			return false;
	for (const std::pair<const std::string, KOR::LinearSpline> & p : m_splines)
		if (!p.first.empty() && !p.second.m_x.empty() && !p.second.m_y.empty())
			return false;
	return true;
}


std::string ModelDataContainer::strings(const std::string & key) const {
	// find() instead of operator[], which would insert the missing key and cannot be used in a
	// const method.
	std::map<std::string, std::string>::const_iterator it = m_strings.find(key);
	return it != m_strings.end() ? it->second : std::string();
}


void ModelDataContainer::read(const std::vector<std::string> & lines) {
	try {
		// The lines of a section still hold the "[MODEL]" heads, so they are skipped here.
		readLines(lines, true, true);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading model data!", READ_FUNC_ID);
	}
}


void ModelDataContainer::read(const std::string & data) {
	try {
		readLines(text_lines(data), false, false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading model data!", READ_FUNC_ID);
	}
}


void ModelDataContainer::readLines(const std::vector<std::string> & lines, bool skipModelHeads,
								   bool strictFunctionLines)
{
	for (std::size_t i = 0; i < lines.size(); ++i) {
		const std::string & line = lines[i];
		if (line.find("[MODEL]") != std::string::npos) {
			if (skipModelHeads)
				continue;
			// a parameter here, but the head of the next block in the line-list form
			if (line.find('=') != std::string::npos)
				throw KOR::Exception(KOR::FormatString("Unexpected '[MODEL]' in line '%1'!").arg(line), READ_FUNC_ID);
		}
		const std::string content = withoutComment(line);
		// The content is shorter than the line just when a ";" was cut off. A blank line without a
		// comment is therefore not skipped here and goes on to extract_keyword().
		if (content.size() < line.size() && isBlank(content))
			continue;
		std::string keyword, value;
		if (!KOR::extract_keyword(content, keyword, value))
			throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), READ_FUNC_ID);
		KOR::trim(value, " \t\r");
		// Tested after comment and blanks are gone, so "KEY = ; note" is a missing value as well.
		if (value.empty())
			throw KOR::Exception(KOR::FormatString("Missing value for keyword '%1'!").arg(keyword), READ_FUNC_ID);

		if (keyword == "TYPE") {
			// A second TYPE line replaces the first without a message, unlike a repeated parameter
			// or function.
			m_type = value;
		}
		else if (keyword == "FUNCTION") {
			// With FUNCTION at index 3 the section needs at least 6 lines, as indices 4 and 5 are
			// read.
			const bool haveLines = i + 2 < lines.size();
			if (strictFunctionLines && !haveLines)
				throw KOR::Exception(KOR::FormatString("Error reading data for function '%1'.").arg(value), READ_FUNC_ID);
			// The two lines are taken by position. A line of comment alone is not skipped here but
			// becomes an empty value text.
			const std::string xData = i + 1 < lines.size() ? withoutComment(lines[i + 1]) : std::string();
			const std::string yData = i + 2 < lines.size() ? withoutComment(lines[i + 2]) : std::string();
			// Together with the loop's ++i this moves past both value lines; i may pass the end,
			// which the loop condition handles.
			i += 2;
			// Must come before m_splines[value] below, which creates the entry and would make
			// every name look like a duplicate.
			if (m_splines.find(value) != m_splines.end())
				KOR::KOR_Message(KOR::FormatString("Duplicate definition of function '%1' within model data block. "
												   "Overwriting previous definition.\n").arg(value),
								 KOR::MSG_PROGRESS, READ_FUNC_ID, 2);
			try {
				m_splines[value].read(xData, yData);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error reading data for function '%1'.").arg(value),
									 READ_FUNC_ID);
			}
		}
		else {
			if (m_strings.find(keyword) != m_strings.end())
				KOR::KOR_Message(KOR::FormatString("Duplicate definition of parameter '%1' within model data block. "
												   "Overwriting previous definition.\n").arg(keyword),
								 KOR::MSG_PROGRESS, READ_FUNC_ID, 2);
			m_strings[keyword] = value;
		}
	}
}


void ModelDataContainer::write(std::ostream & out, unsigned int indent) const {
	if (empty())
		return;
	out << std::string(indent, ' ') << "[MODEL]\n";
	const std::string ind(indent + 2, ' ');
	write_keyword(out, ind, KEYWORD_WIDTH, "TYPE") << m_type << '\n';
	for (const std::pair<const std::string, std::string> & p : m_strings) {
		if (p.first.empty())
			continue;
		write_keyword(out, ind, KEYWORD_WIDTH, p.first) << p.second << '\n';
	}
	for (const std::pair<const std::string, KOR::LinearSpline> & p : m_splines) {
		if (p.first.empty())
			continue;
		write_spline(out, ind, KEYWORD_WIDTH, p.second, p.first);
	}
}


void ModelDataContainer::readBinary(std::istream & /*in*/) {
}


void ModelDataContainer::writeBinary(std::ostream & /*out*/) const {
}


bool operator==(const ModelDataContainer & a, const ModelDataContainer & b) {
	if (a.m_type != b.m_type || a.m_strings != b.m_strings)
		return false;
	// Equal sizes let the loop test the end of a alone while it advances both iterators.
	if (a.m_splines.size() != b.m_splines.size())
		return false;
	std::map<std::string, KOR::LinearSpline>::const_iterator ia = a.m_splines.begin();
	std::map<std::string, KOR::LinearSpline>::const_iterator ib = b.m_splines.begin();
	for (; ia != a.m_splines.end(); ++ia, ++ib) {
		// Both maps are sorted by name, so equal maps have equal names at equal positions.
		if (ia->first != ib->first)
			return false;
		// vector comparison is exact, and a NaN compares unequal to everything
		if (ia->second.m_x != ib->second.m_x || ia->second.m_y != ib->second.m_y)
			return false;
		if (ia->second.m_extrapolationMethod != ib->second.m_extrapolationMethod)
			return false;
	}
	return true;
}

} // namespace MM
