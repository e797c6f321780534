#ifndef ResFileTestUtilsH
#define ResFileTestUtilsH

#include <regex>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include <RESFILE_ResFile.h>

#include "TestHelpers.h"

namespace test {

/*! Fills the header of a FIELD output of the temperature at elements 0 and 1, time in hours:
	project "p.h6p", geometry "a.g6a" with hash 123, quantity and keyword "Temperature", SINGLE,
	NONE, "C", "h", start year 2020.
*/
inline void fieldHeader(RESFILE::ResFile & rf, const KOR::Path & name, bool binary) {
	rf.m_filename = name;
	rf.m_isBinary = binary;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "p.h6p";
	rf.m_geoFileName = KOR::Path("a.g6a");
	rf.m_geoFileHash = 123;
	rf.m_quantity = "Temperature";
	rf.m_quantityKeyword = "Temperature";
	rf.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = "C";
	rf.m_timeUnit = "h";
	rf.m_startYear = 2020;
	rf.m_nums = {0, 1};
}

/*! Writes a file of the header of fieldHeader() and the rows (t in s, two values each). */
inline void writeFieldFile(const KOR::Path & name, bool binary, const std::vector<double> & times,
						   const std::vector<std::vector<double> > & rows)
{
	RESFILE::ResFile rf;
	fieldHeader(rf, name, binary);
	rf.writeHeader();
	for (std::size_t i = 0; i < times.size(); ++i)
		rf.appendData(times[i], rows[i].data());
}

/*! The text with the value of its CREATED line replaced by "<created>"; 'created' receives the
	value (empty when there is no such line).
*/
inline std::string maskCreated(const std::string & text, std::string * created = nullptr) {
	const std::string key = "\nCREATED       = ";
	const std::size_t pos = text.find(key);
	if (pos == std::string::npos)
		return text;
	const std::size_t begin = pos + key.size();
	const std::size_t end = text.find('\n', begin);
	if (created != nullptr)
		*created = text.substr(begin, end - begin);
	return text.substr(0, begin) + "<created>" + text.substr(end);
}

/*! True for a time text as ctime() writes it, "Tue Jan 14 10:22:03 2025". */
inline bool isCtimeText(const std::string & text) {
	return std::regex_match(text, std::regex("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) "
											 "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
											 "[ 123][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9] [0-9]{4}"));
}

/*! The texts of the message stack of what 'f' throws, with 'path' put as "<path>". */
inline std::vector<std::string> stackWithPath(const std::function<void()> & f, const std::string & path) {
	std::vector<std::string> stack = stackTexts(f);
	for (std::string & s : stack) {
		for (std::size_t pos = s.find(path); pos != std::string::npos; pos = s.find(path))
			s.replace(pos, path.size(), "<path>");
	}
	return stack;
}

} // namespace test

#endif // ResFileTestUtilsH
