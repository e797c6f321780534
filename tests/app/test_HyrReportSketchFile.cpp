/*
 * Checks how HyrReportSettings stores its 2D report sketch settings in an XML file, with
 * writeSketch2D and readSketch2D working on a temporary folder. Written files are parsed by Qt's
 * XML reader as well as read back, so an error shared by writer and reader would still show. Most
 * reading tests start from a store that already holds sketches, which tells a replaced store from
 * an untouched one. Failures take different forms: false with a message for a file that cannot be
 * opened, false alone for a document without elements, and a KOR::Exception for content that does
 * not parse.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "ReportTestSupport.h"
#include "TestMessageCapture.h"

namespace {

/*! One element as an XML parser of its own sees it: name, attributes in file order, and the
	names of its child elements.
*/
struct ParsedElement {
	QString					m_name;
	// A vector rather than a map, so two elements with the same attributes in another order
	// compare as different.
	std::vector<QString>	m_attributes;
	// Stays empty for the root, whose children are listed as elements of their own.
	std::vector<QString>	m_children;

	// Needed by EXPECT_EQ on whole vectors of elements, which compares them one by one.
	bool operator==(const ParsedElement & other) const {
		return m_name == other.m_name && m_attributes == other.m_attributes && m_children == other.m_children;
	}
};

// GoogleTest uses this to print a mismatch, for example "SketchSetting [ FrameType=4
// NumberInFrame=1 ] { Sketch2DOptions }". Without it the failure output would be raw bytes.
std::ostream & operator<<(std::ostream & out, const ParsedElement & e) {
	out << e.m_name.toStdString() << " [";
	for (const QString & a : e.m_attributes)
		out << " " << a.toStdString();
	out << " ] {";
	for (const QString & c : e.m_children)
		out << " " << c.toStdString();
	return out << " }";
}

/*! The root and its child elements, parsed by Qt's XML reader (attributes as name=value). */
std::vector<ParsedElement> parseTopLevels(const QByteArray & bytes, QString & declaration) {
	std::vector<ParsedElement> elements;
	QXmlStreamReader xml(bytes);
	// "xmlns" is read as the attribute it is written as
	xml.setNamespaceProcessing(false);
	// Number of elements open at the moment: 1 inside the root, 2 inside one of its children, 3
	// inside a grandchild.
	int depth = 0;
	while (!xml.atEnd()) {
		xml.readNext();
		// Version, encoding and standalone flag are joined by blanks, so a declaration without
		// "standalone" leaves a trailing blank: "1.0 UTF-8 ".
		if (xml.isStartDocument())
			declaration = xml.documentVersion().toString() + " " + xml.documentEncoding().toString() + " "
						  + (xml.isStandaloneDocument() ? "standalone" : "");
		if (xml.isStartElement()) {
			++depth;
			if (depth <= 2) {
				ParsedElement e;
				e.m_name = xml.name().toString();
				for (const QXmlStreamAttribute & a : xml.attributes())
					e.m_attributes.push_back(a.qualifiedName().toString() + "=" + a.value().toString());
				elements.push_back(e);
			}
			else if (depth == 3) {
				// Nothing is appended at this depth, so the last entry is still the open parent of
				// this element. Deeper levels are counted but not recorded.
				elements.back().m_children.push_back(xml.name().toString());
			}
		}
		else if (xml.isEndElement()) {
			// Without this step the second child of the root would count as nested in the first.
			--depth;
		}
	}
	// The loop also ends on a parse error, since atEnd() is then true. The expectation makes such
	// an error visible, while the elements read so far are still returned.
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return elements;
}

/*! A "SketchSetting" element holding the sketch settings text 'options'. */
std::string sketchElement(const std::string & frameType, const std::string & number, const std::string & options) {
	// The values are pasted in unescaped, so 'options' can carry child elements and a test can
	// pass a bad frame type such as "x". The result is one line of the file as long as 'options'
	// has no line break, and the line numbers in the expected error texts rely on that.
	return "\t<SketchSetting FrameType=\"" + frameType + "\" NumberInFrame=\"" + number + "\">" + options
		   + "</SketchSetting>\n";
}

const std::string HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
// Carries no xmlns attribute, although the writer emits one: reading has to work without it.
const std::string ROOT = "<HygrionProjectReportSketchSettings fileVersion=\"6.1\">\n";
const std::string END = "</HygrionProjectReportSketchSettings>\n";
/*! Sketch settings with a scale factor of 2 and otherwise defaults. */
const std::string SCALED = "<Sketch2DOptions><ReportScaleFactor>2</ReportScaleFactor></Sketch2DOptions>";

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and an
// empty store.
class HyrReportSketchFile : public ::testing::Test {
protected:
	// Only forms the path; no file is created by it.
	QString file(const std::string & name) const { return QString::fromStdString(m_tmp.file(name)); }
	// Creates the file or replaces one of the same name, which the loops over several contents
	// depend on.
	QString write(const std::string & name, const std::string & content) const {
		return QString::fromStdString(m_tmp.writeFile(name, content));
	}
	/*! A store of three sketches, inserted in reverse key order. */
	void fillStore(HyrReportSettings & s) const {
		// The keys sort as (4, 1), (4, 2), (16, 0). Each has a different sample, so a mix-up of
		// keys and settings would be noticed.
		s.m_sketchSettings[HyrReportSettings::SketchKey(16, 0)] = test::sampleSketch(1);
		s.m_sketchSettings[HyrReportSettings::SketchKey(4, 2)] = test::sampleSketch(2);
		s.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(3);
	}
	/*! The default sketch settings with a scale factor of 2. */
	static V2D::ConstructionViewSettings scaled() {
		// Must stay the in-memory counterpart of the XML text SCALED, because the reading tests
		// compare the two.
		V2D::ConstructionViewSettings s;
		s.m_reportScaleFactor = 2;
		return s;
	}

	test::TempDir		m_tmp{"hygrion_rps"};
	HyrReportSettings	m_settings;
};

} // namespace


TEST_F(HyrReportSketchFile, WritesTheEntriesInKeyOrder) {
	fillStore(m_settings);
	ASSERT_TRUE(m_settings.writeSketch2D(file("wall.rps")));
	const QByteArray bytes = test::fileBytes(file("wall.rps"));
	QString declaration;
	const std::vector<ParsedElement> elements = parseTopLevels(bytes, declaration);
	EXPECT_EQ(declaration, "1.0 UTF-8 ");
	// Frame type 16 comes last because keys compare as numbers; as text, "16" would stand before
	// "4".
	const std::vector<ParsedElement> expected = {
		{ "HygrionProjectReportSketchSettings",
		  { "xmlns=http://www.hygrion.org/ns/report-sketch-settings", "fileVersion=6.1" }, {} },
		{ "SketchSetting", { "FrameType=4", "NumberInFrame=1" }, { "Sketch2DOptions" } },
		{ "SketchSetting", { "FrameType=4", "NumberInFrame=2" }, { "Sketch2DOptions" } },
		{ "SketchSetting", { "FrameType=16", "NumberInFrame=0" }, { "Sketch2DOptions" } },
	};
	EXPECT_EQ(elements, expected);
	// the suite's printer: a declaration without "standalone", indentation by tabs
	EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<HygrionProjectReportSketchSettings"));
	// An XML comment comes before the settings inside the element. parseTopLevels skips comments,
	// which is why it lists Sketch2DOptions as the only child.
	EXPECT_TRUE(bytes.contains("\n\t<SketchSetting FrameType=\"4\" NumberInFrame=\"1\">\n\t\t<!--"));
	EXPECT_FALSE(bytes.contains("    "));

	// read back into a store that held other sketches: exactly the written ones
	HyrReportSettings back;
	// Key (7, 7) is not in the file, so it has to be gone afterwards: reading replaces the store
	// and does not merge into it.
	back.m_sketchSettings[HyrReportSettings::SketchKey(7, 7)] = test::sampleSketch(7);
	EXPECT_TRUE(back.readSketch2D(file("wall.rps")));
	EXPECT_TRUE(back.m_sketchSettings == m_settings.m_sketchSettings);
}


TEST_F(HyrReportSketchFile, EmptyStoreWritesNothing) {
	// Having nothing to store counts as success, so the result does not tell whether a file exists
	// afterwards.
	EXPECT_TRUE(m_settings.writeSketch2D(file("new.rps")));
	EXPECT_FALSE(QFile::exists(file("new.rps")));
	const QString existing = write("old.rps", "not even XML");
	EXPECT_TRUE(m_settings.writeSketch2D(existing));
	EXPECT_EQ(test::readFile(existing.toStdString()), "not even XML");
	// No "old.rps.bak" either: the call ends before the backup step.
	EXPECT_EQ(m_tmp.entries(), std::vector<std::string>{ "old.rps" });
}


TEST_F(HyrReportSketchFile, WritingOverAFileKeepsItsBackup) {
	m_settings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(1);
	ASSERT_TRUE(m_settings.writeSketch2D(file("wall.rps")));
	// The first write has no earlier file to keep, so no backup appears.
	EXPECT_EQ(m_tmp.entries(), std::vector<std::string>{ "wall.rps" });
	const QByteArray first = test::fileBytes(file("wall.rps"));

	m_settings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(2);
	ASSERT_TRUE(m_settings.writeSketch2D(file("wall.rps")));
	const QByteArray second = test::fileBytes(file("wall.rps"));
	// If both samples gave the same bytes, the backup comparisons below would prove nothing.
	EXPECT_NE(first, second);
	EXPECT_EQ(test::fileBytes(file("wall.rps.bak")), first);

	// a second write replaces the backup
	m_settings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(3);
	ASSERT_TRUE(m_settings.writeSketch2D(file("wall.rps")));
	// Just one earlier state is kept: after the third write the backup holds the second, and the
	// first is gone.
	EXPECT_EQ(test::fileBytes(file("wall.rps.bak")), second);
	EXPECT_EQ(m_tmp.entries(), (std::vector<std::string>{ "wall.rps", "wall.rps.bak" }));
	EXPECT_TRUE(test::sketchStoreOf(file("wall.rps")) == m_settings.m_sketchSettings);
}


TEST_F(HyrReportSketchFile, UnwritablePlacesLeaveTheOldFile) {
	test::MessageCapture messages;
	m_settings.m_sketchSettings[HyrReportSettings::SketchKey(4, 1)] = test::sampleSketch(1);

	// a missing folder
	const QString missing = file("missing/wall.rps");
	EXPECT_FALSE(m_settings.writeSketch2D(missing));
	// An assertion rather than an expectation, because entry 0 is read next. More than one message
	// is accepted here; only the first is compared.
	ASSERT_GE(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Cannot create/write file '" + missing.toStdString()
			  + "' (path does not exists or missing permissions).");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries[0].functionId, "[HyrReportSettings::writeSketch2D]");

	// a folder that only its owner may change, holding a file anyone may write: the backup
	// cannot be made, or (when an old backup cannot be removed) the file cannot be replaced
	const test::ReachableTempDir folder("hygrionrps");
	const std::string target = folder.path() + "/wall.rps";
	for (bool withOldBackup : { false, true }) {
		// The second round uses the same folder again, so the file gets its old content back
		// before the backup is added.
		test::writeFile(target, "old content\n");
		// With mode 0666 the file itself can be written by everyone, so a failure must come from
		// the rights on the folder.
		ASSERT_EQ(::chmod(target.c_str(), 0666), 0);
		if (withOldBackup)
			test::writeFile(target + ".bak", "old backup\n");
		// Mode 0755 lets other users list and enter the folder but not create, rename or delete in
		// it.
		ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
		// Permission bits do not stop the superuser, so the write runs without privileges. Result
		// and first message come back as a single text, and the messages are captured inside the
		// call itself.
		const std::string result = test::runUnprivileged([&]() {
			test::MessageCapture childMessages;
			const bool ok = m_settings.writeSketch2D(QString::fromStdString(target));
			return std::string(ok ? "true" : "false") + " "
				+ (childMessages.m_entries.empty() ? std::string() : childMessages.m_entries[0].text);
		});
		const std::string expected = withOldBackup
			? "false Cannot create/write file '" + target + "' (path does not exists or missing permissions)."
			: "false Cannot create backup file '" + target + ".bak' (path does not exists or missing permissions).";
		EXPECT_EQ(result, expected);
		// A failed write leaves neither a changed file nor an extra one: content and folder
		// listing are as before.
		EXPECT_EQ(test::readFile(target), "old content\n");
		EXPECT_EQ(test::entries(folder.path()), withOldBackup ? (std::vector<std::string>{ "wall.rps", "wall.rps.bak" })
															  : std::vector<std::string>{ "wall.rps" });
	}
}


TEST_F(HyrReportSketchFile, MissingFileLeavesTheStore) {
	test::MessageCapture messages;
	fillStore(m_settings);
	const HyrReportSettings::SketchSettingsMap before = m_settings.m_sketchSettings;
	// A missing file is reported by false and a message, not by an exception as malformed content
	// is.
	EXPECT_FALSE(m_settings.readSketch2D(file("none.rps")));
	EXPECT_TRUE(m_settings.m_sketchSettings == before);
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "File '" + file("none.rps").toStdString()
			  + "' does not exist or permissions are missing for accessing the file.");
	EXPECT_EQ(messages.m_entries[0].type, KOR::MSG_ERROR);
	EXPECT_EQ(messages.m_entries[0].functionId, "[HyrReportSettings::readSketch2D]");
}


// Files that read: the store becomes exactly their entries.
TEST_F(HyrReportSketchFile, ReadableFiles) {
	using Key = HyrReportSettings::SketchKey;
	struct Case {
		const char *						what;
		std::string							content;
		HyrReportSettings::SketchSettingsMap	expected;
	};
	// In the first case "SketchSettings" is one letter longer than the element that is read, so no
	// key (5, 1) appears. In the fourth, Sketch2DOptions follows <Other/>; only the first child
	// counts, so key (5, 3) is entered with default settings.
	const Case cases[] = {
		{ "unknown elements beside the sketches",
		  HEAD + ROOT + "\t<Legend>kept nowhere</Legend>\n" + sketchElement("4", "1", SCALED)
		  + "\t<SketchSettings FrameType=\"5\" NumberInFrame=\"1\"/>\n" + END,
		  { { Key(4, 1), scaled() } } },
		{ "a root without children", HEAD + ROOT + END, {} },
		{ "a root without fileVersion",
		  HEAD + "<HygrionProjectReportSketchSettings>" + sketchElement("10", "1", SCALED) + END,
		  { { Key(10, 1), scaled() } } },
		{ "a sketch without Sketch2DOptions or with another first child",
		  HEAD + ROOT + "\t<SketchSetting FrameType=\"5\" NumberInFrame=\"2\"/>\n"
		  + sketchElement("5", "3", "<Other/>" + SCALED) + END,
		  { { Key(5, 2), V2D::ConstructionViewSettings() }, { Key(5, 3), V2D::ConstructionViewSettings() } } },
		{ "a key given twice reads into one entry",
		  HEAD + ROOT + sketchElement("4", "1", SCALED)
		  + sketchElement("4", "1", "<Sketch2DOptions><LabelUnit>cm</LabelUnit></Sketch2DOptions>") + END,
		  { { Key(4, 1), [] { V2D::ConstructionViewSettings s = scaled(); s.m_measurementChainProperties.m_unit = "cm";
							  // The second element changes only what it names: the scale factor 2
							  // from the first stays and the unit becomes cm.
							  return s; }() } } },
	};
	for (const Case & c : cases) {
		test::MessageCapture messages;
		HyrReportSettings s;
		// The store starts with (4, 1), (4, 2) and (16, 0). A root without children must therefore
		// empty it, and a (4, 1) from the file must start from defaults and not from the sample
		// stored before.
		fillStore(s);
		EXPECT_TRUE(s.readSketch2D(write("read.rps", c.content))) << c.what;
		EXPECT_TRUE(s.m_sketchSettings == c.expected) << c.what;
		EXPECT_TRUE(messages.m_entries.empty()) << c.what;
	}

	// the unknown elements are not written back
	HyrReportSettings s;
	ASSERT_TRUE(s.readSketch2D(write("read.rps", cases[0].content)));
	ASSERT_TRUE(s.writeSketch2D(file("back.rps")));
	EXPECT_FALSE(test::fileBytes(file("back.rps")).contains("Legend"));
	// Only the unknown SketchSettings element had frame type 5; the sketch that was read has type
	// 4.
	EXPECT_FALSE(test::fileBytes(file("back.rps")).contains("FrameType=\"5\""));
}


// A document without any element reads nothing and says nothing.
TEST_F(HyrReportSketchFile, DocumentWithoutElement) {
	test::MessageCapture messages;
	fillStore(m_settings);
	const HyrReportSettings::SketchSettingsMap before = m_settings.m_sketchSettings;
	// Zero bytes, a declaration alone, and a declaration with a comment. The store is shared by
	// all three rounds, so a change in one would also fail the later ones.
	for (const std::string & content : { std::string(), HEAD, HEAD + "<!-- nothing here -->\n" }) {
		EXPECT_FALSE(m_settings.readSketch2D(write("empty.rps", content)));
		EXPECT_TRUE(m_settings.m_sketchSettings == before);
	}
	EXPECT_TRUE(messages.m_entries.empty());
}


// Files that do not read: the exception says why and the store stays as it was.
TEST_F(HyrReportSketchFile, MalformedFilesThrowAndChangeNothing) {
	// The outermost message whenever a single sketch element is at fault. It stands last in the
	// expected stacks, which run from the inner cause outwards.
	const std::string invalidElement =
			"Invalid format of xml element 'SketchSetting' in section 'HygrionProjectReportSketchSettings'";
	std::string deep = HEAD + ROOT;
	for (int i = 0; i < 300; ++i)
		deep += "<a>";
	struct Case {
		const char *				what;
		std::string					content;
		std::vector<std::string>	stack;
	};
	const Case cases[] = {
		{ "a frame type that is no number",
		  HEAD + ROOT + sketchElement("4", "1", SCALED) + sketchElement("x", "2", SCALED) + sketchElement("5", "1", SCALED)
		  + END, { "Could not convert 'x' into value.", invalidElement } },
		{ "a missing number in frame",
		  HEAD + ROOT + "\t<SketchSetting FrameType=\"4\"/>\n" + END,
		  { "Missing attribute 'NumberInFrame' in line 3.", invalidElement } },
		{ "invalid sketch settings",
		  HEAD + ROOT + sketchElement("4", "1", "<Sketch2DOptions><LabelFontSize>big</LabelFontSize></Sketch2DOptions>")
		  + END,
		  { "Could not convert 'big' into value.",
			"Invalid format of xml element 'LabelFontSize' in section 'Sketch2DOptions'", invalidElement } },
		{ "another root element", HEAD + "<HygrionProject fileVersion=\"6.1\"/>\n",
		  { "Expected HygrionProjectReportSketchSettings as root node in XML file." } },
		{ "a file cut off inside an element", (HEAD + ROOT + sketchElement("4", "1", SCALED)).substr(0, 120),
		  { "Error in line 3 of report sketch file:\nError reading Attributes." } },
		{ "invalid UTF-8", HEAD + ROOT + "\t<Unknown>\xC3</Unknown>\n" + END,
		  { "Error in line 3 of report sketch file:\nInvalid UTF-8 byte sequence in file '" + m_tmp.file("bad.rps") + "'." } },
		{ "nesting deeper than 256 levels", deep,
		  { "Error in line 3 of report sketch file:\nNesting too deep." } },
	};
	for (const Case & c : cases) {
		HyrReportSettings s;
		fillStore(s);
		const HyrReportSettings::SketchSettingsMap before = s.m_sketchSettings;
		const KOR::Exception ex = test::thrown([&] { s.readSketch2D(write("bad.rps", c.content)); });
		// The inner messages come first, so surplus ones are dropped from the front: of five texts
		// against three expected, the first two go.
		std::vector<std::string> stack = test::stackTexts(ex);
		// the sketch settings' own message stack is not part of what is checked here
		if (stack.size() > c.stack.size())
			stack.erase(stack.begin(), stack.end() - static_cast<std::ptrdiff_t>(c.stack.size()));
		EXPECT_EQ(stack, c.stack) << c.what;
		// The location is the reading method in every case, even when the cause lies in a nested
		// settings element.
		EXPECT_EQ(std::string(ex.location()), "[HyrReportSettings::readSketch2D]") << c.what;
		EXPECT_TRUE(s.m_sketchSettings == before) << c.what;
	}
}
