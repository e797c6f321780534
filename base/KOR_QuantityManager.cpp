#include "KOR_QuantityManager.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"
#include "KOR_StringUtils.h"

namespace KOR {

namespace {

/*! Type keyword of a quantity for messages; the number for an invalid type. */
std::string typeText(Quantity::type_t t) {
	if (static_cast<int>(t) >= 0 && t < Quantity::NUM_TYPES)
		return Quantity::type2string(t);
	return std::to_string(static_cast<int>(t));
}

} // namespace


void QuantityManager::clear() {
	m_quantities.clear();
	m_index.clear();
}


void QuantityManager::read(const std::string & data) {
	const char * const FUNC_ID = "[QuantityManager::read]";
	std::istringstream in(data);
	std::string line;
	while (std::getline(in, line)) {
		trim(line, " \t\r");
		if (line.empty() || line[0] == '#')
			continue;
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
	std::stringstream content;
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
	// write a temporary file beside the target and rename it, so that the target is either
	// the old or the complete new file
	const std::string target = fname.str();
	const std::string temp = target + ".tmp" + std::to_string(static_cast<long>(::getpid()));
	{
		std::ofstream out;
		if (!open_ofstream(out, Path(temp), std::ios_base::out | std::ios_base::trunc))
			throw Exception(FormatString("Cannot open quantity file '%1' for writing.").arg(fname), FUNC_ID);
		try {
			write(out);
			out.close();
			if (out.fail())
				throw Exception("Output stream failed.", FUNC_ID);
		}
		catch (Exception & ex) {
			out.close();
			std::remove(temp.c_str());
			throw Exception(ex, FormatString("Error writing quantity file '%1'.").arg(fname), FUNC_ID);
		}
	}
	if (std::rename(temp.c_str(), target.c_str()) != 0) {
		std::remove(temp.c_str());
		throw Exception(FormatString("Error writing quantity file '%1'.").arg(fname), FUNC_ID);
	}
}


void QuantityManager::addQuantity(const Quantity & q) {
	if (index(q) != NOT_FOUND)
		throw Exception(FormatString("Quantity with ID name '%1' already exists in list.").arg(q.m_name),
						"[QuantityManager::addQuantity]");
	addOrReplaceQuantity(q);
}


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


const Quantity & QuantityManager::firstQuantityWithName(const std::string & name) const {
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			return q;
	throw Exception(FormatString("Unknown or undefined quantity '%1' (check/regenerate quantity list).").arg(name),
					"[Quantity::firstQuantityWithName]");
}


std::set<Quantity> QuantityManager::quantitiesOfType(Quantity::type_t type) const {
	std::set<Quantity> result;
	for (const Quantity & q : m_quantities)
		if (q.m_type == type)
			result.insert(q);
	return result;
}


std::set<Quantity> QuantityManager::quantitiesWithName(const std::string & name) const {
	std::set<Quantity> result;
	for (const Quantity & q : m_quantities)
		if (q.m_name == name)
			result.insert(q);
	return result;
}

} // namespace KOR
