#ifndef ConverterTestUtilsH
#define ConverterTestUtilsH

#include <regex>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <RESFILE_ResFile.h>

#include "../resfile/ResFileTestUtils.h"
#include "ConverterArgParser.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace test {

/*! Folder of the converter's fixtures: wall.g6a/wall.g6b (3 x 2 cells, elements e at column
	e % 3 and row e / 3, sides 0 to 7 on the x grid lines), temperature.h6o/temperature.h6b
	(the six elements at 0, 1, ..., 9 h, value 20 + e + 0.5 t), reference.h6o (two reference
	values 2 t and 100 - t at 0 to 4 h).
*/
inline std::string converterData(const std::string & name) {
	return std::string(HYGRION_TEST_DATA_DIR "/converter/") + name;
}

/*! The fixture value of element e at t hours. */
inline double wallValue(unsigned int e, double t) {
	return 20 + e + 0.5 * t;
}

/*! A converter test in a temporary working directory of its own, with every message recorded. */
class ConverterTest : public TempDirTest {
protected:
	/*! Copies fixtures into the working directory. */
	void copyFixtures(const std::vector<std::string> & names) {
		for (const std::string & n : names)
			m_tmp.writeFile(n, readFile(converterData(n)));
	}

	/*! Parses the arguments (after the program name) and runs the converter on them. */
	template <typename Converter>
	void run(Converter & c, const std::vector<std::string> & args) {
		ConverterArgParser parser;
		std::vector<const char *> argv = {"VornOutputConverter"};
		for (const std::string & a : args)
			argv.push_back(a.c_str());
		parser.parse(static_cast<int>(argv.size()), argv.data());
		c.run(parser);
	}

	/*! run() on a new converter of the type. */
	template <typename Converter>
	void run(const std::vector<std::string> & args) {
		Converter c;
		run(c, args);
	}

	/*! What the console shows of the progress messages up to the verbosity level, with the
		measured times put as "<t>".
	*/
	std::string log(int level = 1) const {
		std::string text;
		for (const MessageCapture::Entry & e : m_messages.m_entries)
			if (e.type == KOR::MSG_PROGRESS && e.level <= level)
				text += e.text;
		static const std::regex TIME("[0-9]+(\\.[0-9]+)? (ms|s|min|h)  for");
		return std::regex_replace(text, TIME, "<t>  for");
	}

	/*! The data lines of a text output file (everything behind the empty line after the header). */
	static std::vector<std::string> dataLines(const std::string & fileName) {
		const std::string text = readFile(fileName);
		std::vector<std::string> lines;
		std::size_t pos = text.find("\n\n");
		if (pos == std::string::npos)
			return lines;
		for (pos += 2; pos < text.size();) {
			const std::size_t end = text.find('\n', pos);
			lines.push_back(text.substr(pos, end - pos));
			pos = end == std::string::npos ? text.size() : end + 1;
		}
		return lines;
	}

	/*! The header lines of a text output file, CREATED masked. */
	static std::string headerOf(const std::string & fileName) {
		const std::string text = readFile(fileName);
		return maskCreated(text.substr(0, text.find("\n\n") + 2));
	}

	/*! Every row of an output file. */
	static std::vector<std::vector<double> > rowsOf(const std::string & fileName, std::vector<double> * times = nullptr) {
		RESFILE::ResFile rf;
		rf.read(KOR::Path(fileName), false, nullptr);
		std::vector<std::vector<double> > rows;
		for (unsigned int i = 0; i < rf.m_timepoints.size(); ++i)
			rows.emplace_back(rf.data(i), rf.data(i) + rf.m_nValues);
		if (times != nullptr)
			*times = rf.m_timepoints;
		return rows;
	}

	MessageCapture		m_messages;
	WorkingDirectory	m_cwd{m_dir};
};

} // namespace test

#endif // ConverterTestUtilsH
