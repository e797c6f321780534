#include "salt_types.h"

#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_StringUtils.h>

namespace SALT_LIB {

std::vector<std::string> splitLines(const std::string & text) {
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


bool isBlankLine(const std::string & line) {
	return line.find_first_not_of(" \t") == std::string::npos;
}


bool readEntryHead(const std::vector<std::string> & lines, std::size_t & next, const char * funcId,
				   std::string & name, std::string & dissociation, std::string & errText)
{
	next = 0;
	const std::string first = lines.empty() ? std::string() : lines[next++];
	const std::size_t keyPos = first.find(ID_ENTITY);
	if (keyPos == std::string::npos) {
		errText += funcId + ("  Expected keyword '" + std::string(ID_ENTITY) + "' in line '" + first + "'.\n");
		return false;
	}
	name = KOR::trim_copy(first.substr(keyPos + std::string(ID_ENTITY).size()), " \t\r");
	if (next >= lines.size()) {
		errText += funcId + ("  Missing dissociation information in entry '" + name + "'.\n");
		return false;
	}
	dissociation = KOR::trim_copy(lines[next++], " \t\r");
	return true;
}


std::vector<std::pair<int, std::string> > dissociationPairs(const std::string & text) {
	std::vector<std::pair<int, std::string> > pairs;
	std::istringstream in = KOR::ClassicLocale::inputStream(text);
	int count;
	std::string id;
	while (in >> count >> id)
		pairs.emplace_back(count, id);
	return pairs;
}

} // namespace SALT_LIB
