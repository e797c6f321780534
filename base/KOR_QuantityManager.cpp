/*
 * Keeps quantity definitions in a list in order of first insertion, with a map from each
 * definition's key to its position in that list. Text from a file or string is parsed line by line
 * into Quantity objects, which enter through addOrReplaceQuantity(), where list and map are
 * updated together. Lookups by type and name use the map, lookups by name or type alone scan the
 * list, and writing follows the list order.
 */
#include "KOR_QuantityManager.h"

#include <fstream>
#include <sstream>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Type keyword of a quantity for messages; the number for an invalid type. */
std::string typeText(Quantity::type_t t) {
	// Checked first because type2string() would throw for an invalid type and displace the message
	// being built; NUM_TYPES gives "6".
	if (static_cast<int>(t) >= 0 && t < Quantity::NUM_TYPES)
		return Quantity::type2string(t);
	return std::to_string(static_cast<int>(t));
}

} // namespace


void QuantityManager::clear() {
	m_quantities.clear();
	m_index.clear();
}


// Adds to the present content without clearing it. When a line fails, the definitions from the
// lines before it stay in the list.
void QuantityManager::read(const std::string & data) {
	const char * const FUNC_ID = "[QuantityManager::read]";
	std::istringstream in(data);
	std::string line;
	while (std::getline(in, line)) {
		// Trimming comes before the test for '#', so indented comment lines are skipped as well,
		// and the '\r' of Windows line ends is dropped.
		trim(line, " \t\r");
		if (line.empty() || line[0] == '#')
			continue;
		// A new object for each line: Quantity::read() leaves description and colour alone when
		// the line has none, so a reused one would carry over the previous line's values.
		Quantity q;
		try {
			q.read(line);
		}
		catch (Exception & ex) {
			throw Exception(ex, FormatString("Cannot read quantity definition from line '%1'.").arg(line), FUNC_ID);
		}
		if (index(q) != NOT_FOUND)
			KOR_Message(FormatString("Replacing quantity '%1::%2' with new definition.\n")
						.arg(Quantity::type2string(q.m_type)).arg(q.m_name), MSG_PROGRESS, "QuantityManager::read", 1);
		addOrReplaceQuantity(q);
	}
}


void QuantityManager::readFromFile(const Path & fname) {
	const char * const FUNC_ID = "[QuantityManager::readFromFile]";
	std::ifstream in;
	if (!open_ifstream(in, fname))
		throw Exception(FormatString("Cannot open quantity file '%1'.").arg(fname), FUNC_ID);
	// A byte order mark left in place would become part of the first line and spoil its keyword or
	// its '#'.
	skip_utf8_bom(in);
	std::stringstream content;
	// An empty file sets the fail bit of content, not of in; the text is then empty and no
	// quantity is added.
	content << in.rdbuf();
	if (in.bad())
		throw Exception(FormatString("Error reading quantity file '%1'.").arg(fname), FUNC_ID);
	try {
		read(content.str());
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error reading quantity file '%1'.").arg(fname), FUNC_ID);
	}
}


void QuantityManager::write(std::ostream & out) const {
	for (const Quantity & q : m_quantities)
		q.write(out, 0);
}


void QuantityManager::writeToFile(const Path & fname) const {
	const char * const FUNC_ID = "[QuantityManager::writeToFile]";
	// the writer runs once the temporary file beside the target exists
	bool opened = false;
	bool streamFailed = false;
	bool ok = false;
	try {
		// The two flags record how far the writer got, so that the plain false returned on failure
		// can be turned into a specific message below.
		ok = write_file_atomically(fname, [this, &opened, &streamFailed](std::ostream & out) {
			opened = true;
			write(out);
			// Flushing first lets errors of still buffered output show up in fail().
			out.flush();
			streamFailed = out.fail();
			return !streamFailed;
		});
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error writing quantity file '%1'.").arg(fname), FUNC_ID);
	}
	if (ok)
		return;
	if (!opened)
		throw Exception(FormatString("Cannot open quantity file '%1' for writing.").arg(fname), FUNC_ID);
	// Reached only when the writer ran. If its stream was good, the failure lies outside the
	// writer and the general message below applies.
	if (streamFailed)
		throw Exception(Exception("Output stream failed.", FUNC_ID),
						FormatString("Error writing quantity file '%1'.").arg(fname), FUNC_ID);
	throw Exception(FormatString("Error writing quantity file '%1'.").arg(fname), FUNC_ID);
}


void QuantityManager::addQuantity(const Quantity & q) {
	if (index(q) != NOT_FOUND)
		throw Exception(FormatString("Quantity with ID name '%1' already exists in list.").arg(q.m_name),
						"[QuantityManager::addQuantity]");
	addOrReplaceQuantity(q);
}


// A replaced definition keeps its position: with A at 0 and B at 1, adding A again overwrites
// entry 0 and returns 0, while a new C is appended and returns 2.
unsigned int QuantityManager::addOrReplaceQuantity(const Quantity & q) {
	const Key key = keyOf(q);
	std::map<Key, unsigned int>::const_iterator it = m_index.find(key);
	if (it != m_index.end()) {
		m_quantities[it->second] = q;
		return it->second;
	}
	const unsigned int pos = static_cast<unsigned int>(m_quantities.size());
	m_quantities.push_back(q);
	m_index[key] = pos;
	return pos;
}


// Only the key of q matters; its other fields may be left cleared, as quantity() does with its
// temporary lookup object.
unsigned int QuantityManager::index(const Quantity & q) const {
	std::map<Key, unsigned int>::const_iterator it = m_index.find(keyOf(q));
	return it == m_index.end() ? NOT_FOUND : it->second;
}


const Quantity & QuantityManager::quantity(Quantity::type_t type, const std::string & name) const {
	const unsigned int i = index(Quantity(type, name));
	if (i == NOT_FOUND)
		throw Exception(FormatString("Unknown or undefined quantity '%1::%2'.").arg(typeText(type)).arg(name),
						"[QuantityManager::quantity]");
	return m_quantities[i];
}


const Quantity & QuantityManager::quantity(unsigned int i) const {
	if (i >= m_quantities.size())
		throw Exception(FormatString("Index %1 out of range (must be < %2).").arg(i)
						.arg(static_cast<unsigned int>(m_quantities.size())), "[Quantity::quantity]");
	return m_quantities[i];
}


// The type is ignored: if a FLUX and a STATE share the name, the one added earlier is returned.
const Quantity & QuantityManager::firstQuantityWithName(const std::string & name) const {
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			return q;
	throw Exception(FormatString("Unknown or undefined quantity '%1' (check/regenerate quantity list).").arg(name),
					"[Quantity::firstQuantityWithName]");
}


// Returns copies, sorted by Quantity::operator<, which within one type means by name and not by
// list position.
std::set<Quantity> QuantityManager::quantitiesOfType(Quantity::type_t type) const {
	std::set<Quantity> result;
	for (const Quantity & q : m_quantities)
		if (q.m_type == type)
			result.insert(q);
	return result;
}


// All hits share the name, so the set is ordered by type, from STATE to LOAD.
std::set<Quantity> QuantityManager::quantitiesWithName(const std::string & name) const {
	std::set<Quantity> result;
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			result.insert(q);
	return result;
}

} // namespace KOR
