// The session file reader: what Hygrion6 writes, what users may have changed in it, and files
// that are no session at all.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDir>

#include <KOR_Exception.h>

#include "PlotwiseSession.h"

#include "PostprocTestSupport.h"

namespace {

// Session files are written into a temporary folder through m_tmp and read back under m_dir with
// PlotwiseSession::read. The first two tests compare the directories and mappers that come out,
// once for a generated session and once for a hand-edited one. The last test feeds in unusable
// files and compares the exception text and what is left in the object.
class PlotwiseSessionTest : public test::TempDirTest {
};

} // namespace


TEST_F(PlotwiseSessionTest, ReadsTheSessionOfHygrion6WithItsResultDirectoryAndCharts) {
	const std::string mappers = test::mapperBlock("wall", "Temperature", "T_field.h6b", false)
		+ test::mapperBlock("wall", "RelativeHumidity", "RH field.h6o", true);
	m_tmp.writeFile("walls.t4", test::sessionText("wall", mappers));
	// relative paths count from the session's folder, not from the current one
	const test::WorkingDirectory elsewhere("/");

	PlotwiseSession s;
	s.read(test::qs(m_dir + "/walls.t4"));
	EXPECT_EQ(s.m_fileName, test::qs(m_dir + "/walls.t4"));
	ASSERT_EQ(s.m_directories.size(), 1u);
	EXPECT_EQ(s.m_directories[0].m_path, test::qs(m_dir + "/wall"));
	EXPECT_EQ(s.m_directories[0].m_name, "wall");
	EXPECT_EQ(s.m_directories[0].m_color, QColor("#d02000"));
	ASSERT_EQ(s.m_mappers.size(), 2u);
	EXPECT_EQ(s.m_mappers[0].m_name, "Temperature [T_field.h6b]");
	EXPECT_EQ(s.m_mappers[0].m_quantity, "Temperature");
	EXPECT_EQ(s.m_mappers[0].m_outputFile, test::qs(m_dir + "/wall/results/T_field.h6b"));
	EXPECT_EQ(s.m_mappers[1].m_outputFile, test::qs(m_dir + "/wall/results/RH field.h6o"));
	// the chart element is kept whole for the chart model
	const std::string & chart = s.m_mappers[1].m_chartModel;
	// rfind with start position 0 can match at the very beginning or not at all, so this tests a
	// prefix without searching the whole string.
	EXPECT_EQ(chart.rfind("<ChartModel chartType=\"3D\">", 0), 0u) << chart;
	EXPECT_NE(chart.find("<ColorStop index=\"0\" position=\"0\" color=\"#ff0000\" />"), std::string::npos) << chart;
	EXPECT_NE(chart.find("<KOR:Unit name=\"AxisUnit\">m</KOR:Unit>"), std::string::npos) << chart;
}


TEST_F(PlotwiseSessionTest, SessionWithoutChartsAndDirectoriesAsUsersEditThem) {
	// one directory of two result folders (the second switched off), one without SubDir, one
	// given absolutely; a mapper without file is no chart
	const std::string text =
		"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
		"<Plotwise fileVersion=\"1.0\">\n"
		"  <Directories>\n"
		"    <Directory><Path>runs</Path>\n"
		"      <SubDir Checked=\"1\">a</SubDir>\n"
		"      <SubDir Checked=\" 0 \">b</SubDir>\n"
		"      <SubDir>  c  </SubDir>\n"
		"    </Directory>\n"
		"    <Directory><Path>../elsewhere/</Path></Directory>\n"
		"    <Directory><Path>" + m_dir + "/abs</Path><SubDir>x</SubDir></Directory>\n"
		"  </Directories>\n"
		"  <Mappers><Mapper name=\"no file\"><Quantities/></Mapper></Mappers>\n"
		"</Plotwise>\n";
	m_tmp.writeFile("edited.t4", text);
	PlotwiseSession s;
	s.read(test::qs(m_dir + "/edited.t4"));
	std::vector<QString> paths;
	for (const PlotwiseSession::ResultDirectory & d : s.m_directories)
		paths.push_back(d.m_path);
	// The expected path must hold no "..": cleanPath turns "/tmp/x/.." into "/tmp" purely as text,
	// which gives "/tmp/elsewhere" below.
	const QString parent = QDir::cleanPath(test::qs(m_dir + "/.."));
	// Four paths come from three Directory elements. In "runs", b drops out because " 0 " counts
	// as 0 despite its blanks, while c has no Checked attribute, counts as switched on and loses
	// the blanks around its name. The absolute path is not put behind the session's folder.
	EXPECT_EQ(paths, (std::vector<QString>{ test::qs(m_dir + "/runs/a"), test::qs(m_dir + "/runs/c"),
											parent + "/elsewhere", test::qs(m_dir + "/abs/x") }));
	// The edited text gives no colour, and a default-constructed QColor is invalid.
	EXPECT_FALSE(s.m_directories[0].m_color.isValid());
	EXPECT_TRUE(s.m_mappers.empty());

	// the session of a project that Hygrion6 found no planar 2D grid for
	m_tmp.writeFile("plain.t4", test::sessionText("wall"));
	// The same object is read into again: one directory afterwards, not five, shows that a second
	// read replaces the first.
	s.read(test::qs(m_dir + "/plain.t4"));
	EXPECT_EQ(s.m_directories.size(), 1u);
	EXPECT_TRUE(s.m_mappers.empty());
}


TEST_F(PlotwiseSessionTest, RefusesWhatIsNoSessionAndKeepsNothing) {
	std::filesystem::create_directory(m_dir + "/folder.t4");
	m_tmp.writeFile("empty.t4", "");
	m_tmp.writeFile("text.t4", "just some words\n");
	const std::string good = test::sessionText("wall");
	m_tmp.writeFile("cut.t4", good.substr(0, good.size() / 2));
	m_tmp.writeFile("project.t4", "<?xml version=\"1.0\"?>\n<HygrionProject fileVersion=\"6.1\"/>\n");
	std::string nested = "<Plotwise>";
	for (int i = 0; i < 300; ++i)
		nested += "<Directories>";
	for (int i = 0; i < 300; ++i)
		nested += "</Directories>";
	m_tmp.writeFile("nested.t4", nested + "</Plotwise>\n");
	// The byte 0xfc followed by an ASCII letter is not valid UTF-8, which XML assumes when no
	// encoding is declared.
	m_tmp.writeFile("latin1.t4", "<Plotwise><Directories><Directory><Path>M\xfcller</Path></Directory></Directories></Plotwise>");
	{
		// larger than any session: refused before it is read
		std::ofstream huge(m_dir + "/huge.t4", std::ios::binary);
		huge << good;
		// Writing one byte at offset MAX_FILE_SIZE + 1 makes the file MAX_FILE_SIZE + 2 bytes long
		// without producing the content between. The enclosing block closes the stream, so the
		// full size is on disk before the reads.
		huge.seekp(PlotwiseSession::MAX_FILE_SIZE + 1);
		huge << ' ';
	}

	struct Case {
		const char *	file;
		const char *	beginning;
	};
	const Case cases[] = {
		{ "missing.t4", "The session file '" },
		{ "folder.t4", "Cannot read session file '" },
		{ "huge.t4", "Cannot read session file '" },
		{ "empty.t4", "' is no session file: it holds no XML element." },
		{ "text.t4", "' is no session file: it holds no XML element." },
		{ "cut.t4", "Error in " },
		{ "project.t4", "' is no session file (the root element is 'HygrionProject', not 'Plotwise')." },
		{ "nested.t4", "Error in line 1 of session file '" },
		{ "latin1.t4", "Error in line 1 of session file '" },
	};
	for (const Case & c : cases) {
		// A good session is loaded first, since a fresh object would be empty anyway and prove
		// nothing about clearing.
		PlotwiseSession s;
		m_tmp.writeFile("good.t4", good);
		s.read(test::qs(m_dir + "/good.t4"));
		ASSERT_EQ(s.m_directories.size(), 1u);
		const std::string message = test::messageOf([&]() { s.read(test::qs(m_dir + "/" + c.file)); });
		const std::string beginning = c.beginning;
		// A leading quote marks the text that follows the path, so the whole message can be
		// compared: for empty.t4 it is the quoted path plus that ending. Other entries, apart from
		// missing.t4, fix just the start.
		if (beginning.front() == '\'') {
			EXPECT_EQ(message, "'" + m_dir + "/" + c.file + beginning) << c.file;
		}
		else if (std::string(c.file) == "missing.t4") {
			EXPECT_EQ(message, "The session file '" + m_dir + "/missing.t4' does not exist.");
		}
		else {
			EXPECT_EQ(message.rfind(beginning, 0), 0u) << c.file << ": " << message;
		}
		// nothing of the good session stays
		EXPECT_TRUE(s.m_fileName.isEmpty()) << c.file;
		EXPECT_TRUE(s.m_directories.empty()) << c.file;
	}
	// The table entry for nested.t4 has the same beginning as latin1.t4, so the reason is checked
	// separately here.
	EXPECT_NE(test::messageOf([&]() { PlotwiseSession().read(test::qs(m_dir + "/nested.t4")); }).find("Nesting too deep."),
			  std::string::npos);
}
