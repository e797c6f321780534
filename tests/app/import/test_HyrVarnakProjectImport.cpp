/*
 * Checks how a Varnak project XML file becomes a record of room constructions, construction types
 * and materials, and how one selected room construction becomes a seed for the new-project wizard.
 * The reader tests write small XML texts to a temporary file, or take the stored room.xml, and
 * compare the record, the error text and the message list. The seed tests start from the record
 * read from room.xml, add material files to a test database and prepare a seed by the index of a
 * room construction. Messages are compared as "type: text", where 0 is information, 1 a warning
 * and 2 an error. Expected texts are spelled out in full, so a change of wording in the importer
 * has to be made here as well.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <QTextDocument>

#include <gtest/gtest.h>

#include "ForeignImportFixture.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrVarnakProjectData.h"
#include "HyrVarnakProjectImport.h"
#include "HyrVarnakProjectReader_v3_4_3_5.h"
#include "HyrVersionNumber.h"
#include "HyrWizardSeed.h"

namespace {

// Several tests expect this text, so the wording is kept in one place.
const char * const NO_ROOM_CONSTRUCTIONS = "Varnak project does not contain any room constructions.";

/*! A Varnak project with 'body' as the content of the root. */
std::string varnak(const std::string & body, const std::string & root = "RoomModelProject version=\"3.5\"") {
	const std::string name = root.substr(0, root.find(' '));
	return "<?xml version=\"1.0\"?>\n<" + root + ">" + body + "</" + name + ">\n";
}

/*! A room with one room construction made of the child elements 'children'. */
std::string room(const std::string & children) {
	return "<Room><Geometry><Constructions><RoomConstruction>" + children
		+ "</RoomConstruction></Constructions></Geometry></Room>";
}

QString fixture(const char * name) {
	return QString(HYGRION_TEST_DATA_DIR) + "/varnak/" + name;
}

/*! The plain text the wizard's description editor shows for the seed's description. */
QString plainDescription(const HyrWizardSeed & seed) {
	// The seed holds its description as HTML. Passing it through a text document turns entities
	// back into characters and block or line tags into line breaks, so the tests can compare what
	// a user sees without fixing the exact markup.
	QTextDocument document;
	document.setHtml(seed.m_description);
	return document.toPlainText();
}

// Gives each test its own temporary directory and the three outputs of a read: record, messages
// and error text.
class VarnakReaderTest : public ::testing::Test {
protected:
	/*! Reads 'content' as the file "room.xml"; the error text is in m_error. */
	bool read(const std::string & content) {
		// The tests call read() repeatedly, in loops too. Everything is reset first so that
		// message counts and values belong to one read and nothing from the previous case can
		// satisfy a check.
		m_data = HyrVarnakProjectData();
		m_messages.clear();
		m_error.clear();
		// Each call overwrites the same file. The full path is kept in m_file because errors and
		// warnings quote it, while the closing summary names just 'room.xml'.
		m_file = QString::fromStdString(m_tmp.writeFile("room.xml", content));
		return HyrVarnakProjectImport::readProjectFile(m_file, m_data, m_messages, m_error);
	}

	test::TempDir			m_tmp{ "hygrion_varnak_reader" };
	QString					m_file;
	HyrVarnakProjectData	m_data;
	HyrImportMessages		m_messages;
	QString					m_error;
};

} // namespace


TEST_F(VarnakReaderTest, ReadsInformationConstructionsAndTheEmbeddedDatabase) {
	HyrVarnakProjectData data;
	// what the caller's record held before is gone
	data.projectName = "old";
	// Five stale entries against three in the file: a reader that appended, or overwrote just the
	// first ones, would fail the size check below.
	data.roomConstructions.resize(5);
	HyrImportMessages messages;
	QString error;
	ASSERT_TRUE(HyrVarnakProjectImport::readProjectFile(fixture("room.xml"), data, messages, error)) << error.toStdString();
	// the decimal comma and the word "nan" of line 59 are named; their values stay 0
	const std::string room = fixture("room.xml").toStdString();
	// The whole list is compared, so the order counts too: warnings in document order, then the
	// summary. An unreadable number is a warning and the read still succeeds. 'room' is the path
	// here and hides the helper function of that name.
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({
		"1: Cannot read '12,5' as a number in attribute 'w80' of material 40 (line 59 of '" + room + "'). "
		"The value is not used.",
		"1: Cannot read 'nan' as a number in attribute 'wsat' of material 40 (line 59 of '" + room + "'). "
		"The value is not used.",
		"0: Read Varnak project 'room.xml' with 3 room constructions, 2 construction types and 3 materials." }));
	EXPECT_EQ(data.projectName, "Attic flat");
	EXPECT_EQ(data.constructionID, "R-7");
	EXPECT_EQ(data.userName, "A. Planner");
	EXPECT_EQ(data.company, "Planner & Sons");
	EXPECT_EQ(data.location, "Dresden");
	// The XML entities arrive decoded and the line break inside the text is kept. The seed tests
	// rely on this text to check that markup characters survive the way into HTML.
	EXPECT_EQ(data.description, "Bedroom under the roof, a < b & c <retrofit>\nsecond line");
	EXPECT_EQ(data.disclaimerText, "No warranty.");
	EXPECT_TRUE(data.moistureBalanceEnabled);

	ASSERT_EQ(data.roomConstructions.size(), 3u);
	const HyrVarnakRoomConstruction & wall = data.roomConstructions[0];
	EXPECT_EQ(wall.constructionId, 12u);
	EXPECT_EQ(wall.windowId, 3u);
	EXPECT_EQ(wall.type, HyrVarnakRoomConstruction::RT_OUTSIDE);
	EXPECT_EQ(wall.orientation, 270);
	EXPECT_EQ(wall.inclination, 90);
	EXPECT_EQ(wall.opaqueArea, 12);
	EXPECT_EQ(wall.windowArea, 3.5);
	const HyrVarnakRoomConstruction & floor = data.roomConstructions[1];
	EXPECT_EQ(floor.constructionId, 20u);
	EXPECT_EQ(floor.type, HyrVarnakRoomConstruction::RT_INSIDE);
	EXPECT_EQ(floor.inclination, 0);
	EXPECT_EQ(floor.opaqueArea, 16.25);
	// absent elements: no window, no window area
	EXPECT_EQ(floor.windowId, 0u);
	EXPECT_EQ(floor.windowArea, 0);
	const HyrVarnakRoomConstruction & stairs = data.roomConstructions[2];
	EXPECT_EQ(stairs.type, HyrVarnakRoomConstruction::RT_FIXED_TEMPERATURE);
	// No construction type has the id 5, since the file brings just 12 and 20. The reader accepts
	// such a dangling reference; it is refused when a seed is prepared for this construction.
	EXPECT_EQ(stairs.constructionId, 5u);
	EXPECT_EQ(stairs.inclination, 90);

	ASSERT_EQ(data.materials.size(), 3u);
	const HyrVarnakMaterial & brick = data.materials.at(12);
	EXPECT_EQ(brick.id, 12u);
	EXPECT_EQ(brick.name, "Solid brick");
	EXPECT_EQ(brick.comment, "Old");
	EXPECT_EQ(brick.source, "Catalogue");
	EXPECT_EQ(brick.producer, "Brick Co.");
	EXPECT_EQ(brick.productID, "SB 1");
	EXPECT_EQ(brick.lambda, 0.6);
	EXPECT_EQ(brick.rho, 1650);
	EXPECT_EQ(brick.cT, 850);
	EXPECT_EQ(brick.mu, 9.5);
	// kg/m3 in the file: 9 / 1000 and 370 / 1000
	EXPECT_DOUBLE_EQ(brick.w80, 0.009);
	// The division by 1000 may round in the last bits, so these two are compared with a tolerance
	// of a few units in the last place. Values taken over without conversion are compared exactly.
	EXPECT_DOUBLE_EQ(brick.wsat, 0.37);
	// These zeros come without a warning: the message list above names material 40 and not
	// material 30.
	EXPECT_EQ(data.materials.at(30).w80, 0);
	EXPECT_EQ(data.materials.at(30).wsat, 0);
	// a decimal comma and "nan" are no numbers
	EXPECT_EQ(data.materials.at(40).w80, 0);
	EXPECT_EQ(data.materials.at(40).wsat, 0);

	ASSERT_EQ(data.constructionTypes.size(), 2u);
	// The types are keyed by id, not by position. at() throws for a missing id, which fails the
	// test instead of quietly adding an empty entry as operator[] would.
	const HyrVarnakConstructionType & brickWall = data.constructionTypes.at(12);
	EXPECT_EQ(brickWall.id, 12u);
	EXPECT_EQ(brickWall.name, "Brick wall");
	// Thicknesses and material ids are parallel lists, where the same index means the same layer:
	// 0.24 of material 12, 0.1 of material 30, 0.015 of material 12 again. A material may
	// therefore occur in several layers.
	EXPECT_EQ(brickWall.thicknesses, std::vector<double>({ 0.24, 0.1, 0.015 }));
	EXPECT_EQ(brickWall.materialIds, std::vector<std::uint32_t>({ 12, 30, 12 }));
	EXPECT_EQ(data.constructionTypes.at(20).name, "Floor slab");
}


// A refusal has two sources here: the XML parser, whose text is passed on, and the importer's own
// checks of the root element and of the number of room constructions.
TEST_F(VarnakReaderTest, RefusesWhatIsNoReadableRoomModelProject) {
	// This database is complete in itself, so the case that uses it shows that materials and types
	// alone do not make a project importable.
	const std::string database = "<EmbeddedDataBase><Materials><Material id=\"1\" name=\"x\"/></Materials>"
		"<ConstructionTypes><ConstructionType id=\"1\" name=\"t\"><Layers><Layer materialId=\"1\" d=\"0.1\"/>"
		"</Layers></ConstructionType></ConstructionTypes></EmbeddedDataBase>";
	// The type id 1 it refers to is not defined anywhere in this text. It still counts as
	// readable, because references are not resolved while reading.
	const std::string good = varnak(room("<constructionId>1</constructionId>"));
	struct Case {
		const char *	m_name;
		std::string		m_content;
		/*! Expected error; "file" stands for the not-supported text naming the file. */
		std::string		m_error;
	};
	// The truncated case drops 40 characters: 20 for the root's end tag and line break, 7 for
	// '</Room>', 11 for '</Geometry>' and 2 more, so the text stops at '</Construction'. The room
	// construction is complete by then, yet the read fails, as it does for extra content after a
	// complete root. The last case is the counter-check that the shared text can be read at all.
	const Case cases[] = {
		{ "VESK root", varnak(room(""), "VeskProject version=\"2.0\""), "file" },
		{ "own project", varnak(room(""), "HygrionProject"), "file" },
		{ "lower-case root", varnak(room(""), "roommodelproject version=\"3.5\""), "file" },
		{ "database without room constructions", varnak("<Room><Geometry><Constructions/></Geometry></Room>" + database),
		  NO_ROOM_CONSTRUCTIONS },
		// room constructions where the reader does not look
		{ "constructions in skipped elements", varnak("<Other>" + room("") + "</Other><Room><Geometry><RoomConstruction/>"
													  "</Geometry><Constructions><RoomConstruction/></Constructions></Room>"
													  "<EmbeddedDataBase>" + room("") + "</EmbeddedDataBase>"),
		  NO_ROOM_CONSTRUCTIONS },
		{ "empty root", varnak(""), NO_ROOM_CONSTRUCTIONS },
		{ "empty file", "", "Premature end of document." },
		{ "no XML", "hello", "Start tag expected." },
		{ "truncated", good.substr(0, good.size() - 40), "Premature end of document." },
		{ "content after the root", good + "<RoomModelProject/>", "Extra content at end of document." },
		{ "mismatched tag", varnak("<Room><Geometry></Room>"), "Opening and ending tag mismatch." },
		{ "readable", good, "" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const bool ok = read(c.m_content);
		// The path is known after read() has written the file, so the table holds the marker
		// 'file' and the text is built here. An empty expected text stands for success.
		const std::string expected = c.m_error == "file"
			? "File '" + m_file.toStdString() + "' is not a supported Varnak project file." : c.m_error;
		EXPECT_EQ(ok, expected.empty());
		EXPECT_EQ(m_error.toStdString(), expected);
		// no message on failure
		EXPECT_EQ(m_messages.size(), ok ? 1 : 0);
	}

	// a file that cannot be opened leaves the record as it was
	HyrVarnakProjectData data;
	// This differs from a successful read, which replaces the whole record. The path lies in the
	// temporary directory but no file is written there.
	data.projectName = "kept";
	QString error;
	const QString missing = QString::fromStdString(m_tmp.file("missing.xml"));
	EXPECT_FALSE(HyrVarnakProjectImport::readProjectFile(missing, data, m_messages, error));
	EXPECT_EQ(error, "Cannot open source file '" + missing + "' for reading.");
	EXPECT_EQ(data.projectName, "kept");
}


// Pins down the default of each value (inclination 90, type 0, id 0, area 0) and which texts leave
// it in place with or without a warning.
TEST_F(VarnakReaderTest, RoomConstructionValuesFallBackToTheirDefaults) {
	struct Case {
		const char *	m_children;
		double			m_inclination;
		int				m_type;
		std::uint32_t	m_constructionId;
		double			m_opaqueArea;
		/*! The number of values that cannot be read: each one is named in a warning. */
		int				m_warnings;
	};
	// Numbers may have blanks around them, type names may not: ' 45.5 ' is read, ' Inside' is not
	// recognised. An unreadable number keeps what was read before, so 30 followed by 'x' stays 30
	// with one warning. An unknown type name sets type 0 without a warning, so 'Inside' followed
	// by 'Other' ends at 0. 1e400 overflows a double and counts as unreadable, like 'inf'.
	// 4294967295 is the largest 32-bit id; one more is refused with a warning and does not wrap
	// around.
	const Case cases[] = {
		{ "", 90, 0, 0, 0, 0 },
		// a value that cannot be read leaves the default
		{ "<inclination>abc</inclination>", 90, 0, 0, 0, 1 },
		{ "<inclination>45,5</inclination>", 90, 0, 0, 0, 1 },
		{ "<inclination></inclination>", 90, 0, 0, 0, 1 },
		{ "<inclination>nan</inclination><AW>inf</AW>", 90, 0, 0, 0, 2 },
		{ "<inclination>-inf</inclination><AW>1e400</AW>", 90, 0, 0, 0, 2 },
		{ "<inclination> 45.5 </inclination><AW>1e1</AW>", 45.5, 0, 0, 10, 0 },
		{ "<inclination>30</inclination><inclination>x</inclination>", 30, 0, 0, 0, 1 },
		// the last occurrence counts; nested elements are dropped from the text
		{ "<inclination>30</inclination><inclination>1<x>99</x>5</inclination>", 15, 0, 0, 0, 0 },
		{ "<type>Inside</type>", 90, 1, 0, 0, 0 },
		{ "<type>FixedTemperature</type>", 90, 2, 0, 0, 0 },
		{ "<type>inside</type>", 90, 0, 0, 0, 0 },
		{ "<type>Outside</type>", 90, 0, 0, 0, 0 },
		{ "<type> Inside</type>", 90, 0, 0, 0, 0 },
		{ "<type>Inside</type><type>Other</type>", 90, 0, 0, 0, 0 },
		{ "<constructionId>4294967295</constructionId>", 90, 0, 4294967295u, 0, 0 },
		{ "<constructionId>4294967296</constructionId>", 90, 0, 0, 0, 1 },
		{ "<constructionId>-3</constructionId>", 90, 0, 0, 0, 1 },
		{ "<constructionId>12a</constructionId>", 90, 0, 0, 0, 1 },
		{ "<constructionId>7.0</constructionId>", 90, 0, 0, 0, 1 },
		// children of unknown elements and attributes are not read
		{ "<Extra><inclination>10</inclination></Extra>", 90, 0, 0, 0, 0 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_children);
		// Unreadable values must not make the read fail, hence success is required for every row.
		ASSERT_TRUE(read(varnak(room(c.m_children)))) << m_error.toStdString();
		ASSERT_EQ(m_data.roomConstructions.size(), 1u);
		const HyrVarnakRoomConstruction & rc = m_data.roomConstructions[0];
		EXPECT_EQ(rc.inclination, c.m_inclination);
		EXPECT_EQ(rc.type, c.m_type);
		EXPECT_EQ(rc.constructionId, c.m_constructionId);
		EXPECT_EQ(rc.opaqueArea, c.m_opaqueArea);
		EXPECT_TRUE(std::isfinite(rc.inclination) && std::isfinite(rc.opaqueArea));
		// One message more than the warnings, for the closing summary. The size is asserted before
		// the loop because the loop indexes into the list.
		ASSERT_EQ(m_messages.size(), c.m_warnings + 1);
		for (int i = 0; i < c.m_warnings; ++i)
			EXPECT_EQ(m_messages[i].type, HyrImportMessage::IM_WARNING);
	}

	// the warnings name the text, the element, its line and the file
	ASSERT_TRUE(read(varnak("\n<Room>\n<Geometry>\n<Constructions>\n<RoomConstruction>\n"
							"<inclination>45,5</inclination>\n<windowId>-1</windowId>\n"
							"</RoomConstruction></Constructions></Geometry></Room>\n")));
	// Taken after the read, since read() sets m_file. Later reads use the same path, so the text
	// also serves the second block below.
	const std::string file = m_file.toStdString();
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"1: Cannot read '45,5' as a number in element 'inclination' of a room construction (line 7 of '" + file + "'). "
		"The value is not used.",
		"1: Cannot read '-1' as a whole number in element 'windowId' of a room construction (line 8 of '" + file + "'): "
		"it lies outside the range 0 to 4294967295. The value is not used.",
		"0: Read Varnak project 'room.xml' with 1 room constructions, 0 construction types and 0 materials." }));

	// layers and ids of the embedded database: the layer keeps 0 for what cannot be read
	ASSERT_TRUE(read(varnak(room("") + "\n<EmbeddedDataBase><ConstructionTypes>\n"
							"<ConstructionType id=\"4x\"><Layers>\n<Layer materialId=\"7\" d=\"0.1m\"/>\n"
							"<Layer materialId=\"\" d=\"0.2\"/></Layers></ConstructionType>\n"
							"</ConstructionTypes></EmbeddedDataBase>")));
	ASSERT_EQ(m_data.constructionTypes.size(), 1u);
	// The id '4x' cannot be read, so the type is filed under id 0 and the layer warnings call it
	// construction type 0.
	const HyrVarnakConstructionType & type = m_data.constructionTypes.at(0);
	// An unreadable thickness or material id keeps its place as 0. Dropping it would shift the
	// following entries and pair thicknesses with the wrong materials.
	EXPECT_EQ(type.thicknesses, std::vector<double>({ 0, 0.2 }));
	EXPECT_EQ(type.materialIds, std::vector<std::uint32_t>({ 7, 0 }));
	// An empty attribute that is present gives a warning. One that is missing gives 0 silently, as
	// the next test shows for 'd' and 'materialId'.
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"1: Cannot read '4x' as a whole number in attribute 'id' of a construction type (line 4 of '" + file + "'). "
		"The value is not used.",
		"1: Cannot read '0.1m' as a number in attribute 'd' of a layer of construction type 0 (line 5 of '" + file + "'). "
		"The value is not used.",
		"1: Cannot read '' as a whole number in attribute 'materialId' of a layer of construction type 0 (line 6 of '"
		+ file + "'). The value is not used.",
		"0: Read Varnak project 'room.xml' with 1 room constructions, 1 construction types and 0 materials." }));
}


// Repeated elements follow three different rules: room constructions are collected, project
// information is merged text by text, and a material or construction type with a known id replaces
// the earlier record as a whole.
TEST_F(VarnakReaderTest, LaterRecordsReplaceEarlierOnesAndRoomsMakeOneList) {
	ASSERT_TRUE(read(varnak(
		"<Room><ProjectInformation><ProjectName>First</ProjectName><Company>Co</Company></ProjectInformation>"
		"<Geometry><Constructions><RoomConstruction><constructionId>1</constructionId></RoomConstruction></Constructions>"
		"<Constructions><RoomConstruction><constructionId>2</constructionId></RoomConstruction></Constructions></Geometry></Room>"
		"<EmbeddedDataBase><Materials>"
		"<Material id=\"7\" name=\"first\" rho=\"1\"/>"
		"<Material id=\"7\" name=\"second\" w80=\"-5\" wsat=\"150\"><Material id=\"8\"/></Material>"
		"<Material id=\"9\" w80=\"0\" wsat=\"abc\"/>"
		"</Materials></EmbeddedDataBase>"
		"<Room><ProjectInformation><ProjectName>Second</ProjectName><Description>Only here</Description></ProjectInformation>"
		"<SimulationParameters><MoistureBalanceEnabled>yes</MoistureBalanceEnabled></SimulationParameters>"
		"<Geometry><Constructions><RoomConstruction><constructionId>3</constructionId></RoomConstruction></Constructions>"
		"</Geometry></Room>"
		"<EmbeddedDataBase><ConstructionTypes>"
		"<ConstructionType id=\"4\" name=\"old\"><Layers><Layer materialId=\"7\" d=\"0.3\"/></Layers></ConstructionType>"
		"<ConstructionType id=\"4\" name=\"de:Wand|fr:Mur\">"
		"<Layer materialId=\"9\" d=\"0.5\"/>"
		"<Layers><Layer materialId=\"7\" d=\"0.1\"/><Layer materialId=\"9\"/></Layers>"
		"<Layers><Layer d=\"0.2\"/><Other><Layer materialId=\"9\" d=\"0.4\"/></Other></Layers>"
		"</ConstructionType>"
		"</ConstructionTypes></EmbeddedDataBase>"))) << m_error.toStdString();
	// the room constructions of both rooms in document order
	ASSERT_EQ(m_data.roomConstructions.size(), 3u);
	EXPECT_EQ(m_data.roomConstructions[0].constructionId, 1u);
	EXPECT_EQ(m_data.roomConstructions[1].constructionId, 2u);
	EXPECT_EQ(m_data.roomConstructions[2].constructionId, 3u);
	// texts of the later information replace earlier ones; the others stay
	EXPECT_EQ(m_data.projectName, "Second");
	EXPECT_EQ(m_data.company, "Co");
	EXPECT_EQ(m_data.description, "Only here");
	// 'yes' does not switch the flag on, and no warning is given for it: the message list below
	// names just the 'wsat' value.
	EXPECT_FALSE(m_data.moistureBalanceEnabled);

	// id 7 twice: the later values, counted once; the nested material is not read
	ASSERT_EQ(m_data.materials.size(), 2u);
	// The first material 7 had rho 1. The later one has none and ends with 0, so nothing is
	// carried over from the replaced record. The negative w80 of -5 becomes 0 without a warning,
	// and wsat 150 becomes 150 / 1000 = 0.15. Had the nested material 8 been read, the size above
	// would be 3.
	const HyrVarnakMaterial & seven = m_data.materials.at(7);
	EXPECT_EQ(seven.name, "second");
	EXPECT_EQ(seven.rho, 0);
	EXPECT_EQ(seven.w80, 0);
	EXPECT_DOUBLE_EQ(seven.wsat, 0.15);
	EXPECT_EQ(m_data.materials.at(9).w80, 0);
	EXPECT_EQ(m_data.materials.at(9).wsat, 0);
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"1: Cannot read 'abc' as a number in attribute 'wsat' of material 9 (line 2 of '" + m_file.toStdString() + "'). "
		"The value is not used.",
		"0: Read Varnak project 'room.xml' with 3 room constructions, 1 construction types and 2 materials." }));

	// the later type replaces name and layers; a layer outside "Layers" is skipped, one
	// without "d" has thickness 0, one without "materialId" material 0
	ASSERT_EQ(m_data.constructionTypes.size(), 1u);
	const HyrVarnakConstructionType & type = m_data.constructionTypes.at(4);
	// 'de:Wand|fr:Mur' has no English part, so the first text is taken.
	EXPECT_EQ(type.name, "Wand");
	// The layers of both 'Layers' elements form one stack: 0.1 of material 7, then material 9
	// without thickness, then 0.2 without material. The 0.5 layer directly below the type and the
	// 0.4 layer inside 'Other' must not appear.
	EXPECT_EQ(type.thicknesses, std::vector<double>({ 0.1, 0, 0.2 }));
	EXPECT_EQ(type.materialIds, std::vector<std::uint32_t>({ 7, 9, 0 }));
}


// The value is a list of 'language:text' parts separated by '|'. The English part wins wherever it
// stands; otherwise the first part with a text is used.
TEST(HyrVarnakProjectImportTest, EnglishTextOfMultiLanguageValues) {
	struct Case {
		const char *	m_value;
		const char *	m_text;
	};
	// Language codes are compared without regard to case, and blanks around code and text are
	// dropped. 'en:|de:Ziegel' gives an empty result, because an English part that is present ends
	// the search even without text. If no part has a text, as in 'de:|fr:', the value comes back
	// unchanged. A part without a colon counts as plain text.
	const Case cases[] = {
		{ "de:Ziegel|en:Brick", "Brick" },
		{ "de:Ziegel|fr:Brique", "Ziegel" },
		{ "Brick", "Brick" },
		{ "de:|en:Brick", "Brick" },
		{ "de:Ziegel| EN : Brick ", "Brick" },
		// an empty English text counts
		{ "en:|de:Ziegel", "" },
		{ "|||", "|||" },
		{ "", "" },
		{ "  ", "" },
		// the text after the first colon
		{ "en:Brick: solid", "Brick: solid" },
		{ "de:|fr:", "de:|fr:" },
		{ " Ziegel |de:Vollziegel", "Ziegel" },
		{ "de:Ziegel|Brick", "Ziegel" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_value);
		EXPECT_EQ(HyrVarnakProjectImport::englishText(c.m_value), c.m_text);
	}
}


// The detection records are filled by hand, so format and version can be varied without writing a
// file for each pair.
TEST(HyrVarnakProjectReaderTest, AcceptsVersions34To35OfVarnakFiles) {
	const HyrVarnakProjectReader_v3_4_3_5 reader;
	EXPECT_EQ(reader.description(), "Varnak reader v3.4-3.5");
	struct Case {
		int				m_format;
		const char *	m_version;
		bool			m_accepted;
	};
	// Both bounds belong to the range. Missing trailing numbers count as 0, so 3.5.0 equals 3.5
	// and is accepted, while 3.5.1 lies above the upper bound. A format other than 2 is refused
	// even with a fitting version.
	const Case cases[] = {
		{ 2, "3.4", true },
		{ 2, "3.4.9", true },
		{ 2, "3.5", true },
		{ 2, "3.5.0", true },
		{ 2, " v3.5 ", true },
		{ 2, "3.3.9", false },
		{ 2, "3.5.1", false },
		{ 2, "3.6", false },
		{ 2, "beta", false },
		{ 2, "", false },
		{ 1, "3.4", false },
		{ 1, "3.5", false },
		{ 0, "3.4", false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_version) + " format " + std::to_string(c.m_format));
		HyrImportDetection detection;
		detection.format = c.m_format;
		detection.rootElement = "RoomModelProject";
		detection.version = c.m_version;
		// The parsed numbers stand next to the raw text: ' v3.5 ' is accepted through its numbers,
		// while the message quotes the raw text with its blanks.
		detection.versionNumbers = HyrVersionNumber::parse(c.m_version).first;
		EXPECT_EQ(reader.canRead(detection), c.m_accepted);
		// The text depends on the format alone, so it is checked for accepted rows as well: with
		// format 2 it names the version, otherwise it says that the file is not a Varnak project.
		EXPECT_EQ(reader.unsupportedMessage(detection), c.m_format == 2
			? "This Hygrion build supports Varnak project versions 3.4 to 3.5. Detected project version is '"
			  + QString(c.m_version) + "'."
			: QString("File is not recognized as a Varnak project."));
	}

	// reading names the reader first; the message stays also when the file is refused
	test::TempDir tmp("hygrion_varnak_reader");
	HyrVarnakProjectReader_v3_4_3_5 writable;
	HyrVarnakProjectData data;
	HyrImportMessages messages;
	QString error;
	const QString file = QString::fromStdString(tmp.writeFile("room.xml", varnak(room(""))));
	EXPECT_TRUE(writable.readProject(file, data, messages, error));
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({ "0: Using Varnak reader v3.4-3.5.",
		"0: Read Varnak project 'room.xml' with 1 room constructions, 0 construction types and 0 materials." }));
	// Without this, the two messages of the first read would still stand in front of the ones
	// checked next.
	messages.clear();
	EXPECT_FALSE(writable.readProject(QString::fromStdString(tmp.writeFile("empty.xml", varnak(""))), data, messages, error));
	EXPECT_EQ(error, NO_ROOM_CONSTRUCTIONS);
	EXPECT_EQ(test::messageLines(messages), std::vector<std::string>({ "0: Using Varnak reader v3.4-3.5." }));
}


// Decides between the two geometry types a seed can get: 1 for near horizontal constructions and 0
// for the others.
TEST(HyrVarnakProjectImportTest, NearHorizontalInclinations) {
	struct Case {
		double	m_inclination;
		bool	m_horizontal;
	};
	// The angle is folded to its distance from the horizontal, which must be below 45 degrees: 150
	// folds to 30 and counts, 44.9 counts, and 135 folds to exactly 45 and does not. The sign
	// makes no difference, and values that are not finite are never horizontal.
	const Case cases[] = {
		{ 0, true }, { 30, true }, { 150, true }, { 180, true }, { -30, true }, { -180, true }, { 44.9, true },
		{ 360, true }, { 45, false }, { 90, false }, { 135, false }, { 300, false }, { -90, false },
		// 300 folds to 120 and then to 60; 330 to 150 and then 30
		{ 330, true },
		{ std::numeric_limits<double>::quiet_NaN(), false }, { std::numeric_limits<double>::infinity(), false },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_inclination);
		EXPECT_EQ(HyrVarnakProjectImport::isNearHorizontal(c.m_inclination), c.m_horizontal);
	}
}


namespace {

// Holds the record of room.xml and a material database in which the ids 12 and 30 can be found but
// 40 cannot.
class VarnakSeedTest : public ::testing::Test {
protected:
	// The number at the end of the file name is the id a Varnak material is matched by; the
	// display name comes from the file's content. Varnak's 'Solid brick' with id 12 thus maps to
	// 'Brick', although another file here is displayed as 'Solid brick'.
	VarnakSeedTest() {
		// display names "Brick" and "Solid brick"
		m_databases.add("Brick_12.m6", "brick_hygrothermal_7.m6");
		m_databases.add("insulation/Wool_30.m6", "brick_all_sections_17.m6");
		QString error;
		// Assertions of the ASSERT kind return from the function and cannot be used in a
		// constructor, so a failed read is reported here and the test goes on.
		EXPECT_TRUE(HyrVarnakProjectImport::readProjectFile(fixture("room.xml"), m_data, m_messages, error))
			<< error.toStdString();
		// Drops the reader's warnings and summary, so the tests see just the messages of the seed
		// preparation.
		m_messages.clear();
	}

	/*! The seed preparation for the construction 'index' with a fresh material index. */
	bool prepare(int index) {
		// A new index for each call lets a test add a material file between two calls and have it
		// found by the second.
		HyrMaterialDatabaseIndex materialIndex;
		return HyrVarnakProjectImport::prepareWizardSeed(materialIndex, m_data, index, m_seed, m_messages, m_error);
	}

	// Members are built in the order of declaration and destroyed in reverse, so the settings
	// scope is set up before the material databases and outlives them.
	test::SettingsScope			m_settings{ false };
	test::MaterialDatabases		m_databases;
	HyrVarnakProjectData		m_data;
	HyrWizardSeed				m_seed;
	HyrImportMessages			m_messages;
	QString						m_error;
};

} // namespace


TEST_F(VarnakSeedTest, BrickWallGivesThreeLayersOfTwoMappedMaterials) {
	// what the seed held before is replaced
	m_seed.m_hygrothermal = false;
	m_seed.m_location.m_climateFile = "/climate/old.c6b";
	m_seed.m_geometryType = 3;
	m_seed.m_layers = { HyrNewProjectLayer(1, "old") };
	m_seed.m_materials.resize(4);
	m_seed.m_leftIsOutside = false;
	ASSERT_TRUE(prepare(0)) << m_error.toStdString();
	// One mapping message for each distinct material, not for each layer: material 12 fills the
	// first and the last layer but is mapped once.
	EXPECT_EQ(test::messageLines(m_messages), std::vector<std::string>({
		"0: Mapped Varnak material 'Solid brick' (id 12) to Hygrion material 'Brick' from material database.",
		"0: Mapped Varnak material 'Mineral wool' (id 30) to Hygrion material 'Solid brick' from material database.",
		"0: Prepared wizard seed for Varnak construction 'Brick wall' with 3 layers." }));

	ASSERT_EQ(m_seed.m_materials.size(), 2u);
	// The materials stand in the order of their first use in the stack. Names and physical values
	// come from the Varnak record, with w80 as m_theta80 and wsat as m_thetaEff; the mapped
	// database file supplies just the reference.
	const HyrWizardSeedMaterial & brick = m_seed.m_materials[0];
	EXPECT_EQ(brick.m_sourceId, 12u);
	EXPECT_EQ(brick.m_name, "Solid brick");
	EXPECT_EQ(brick.m_productName, "SB 1");
	EXPECT_EQ(brick.m_producer, "Brick Co.");
	EXPECT_EQ(brick.m_rho, 1650);
	EXPECT_EQ(brick.m_lambda, 0.6);
	EXPECT_EQ(brick.m_mu, 9.5);
	EXPECT_DOUBLE_EQ(brick.m_theta80, 0.009);
	EXPECT_DOUBLE_EQ(brick.m_thetaEff, 0.37);
	EXPECT_EQ(brick.m_Aw, 0);
	EXPECT_EQ(brick.m_materialReference.m_filename.str(), "${Material Database}/Brick_12.m6");
	EXPECT_EQ(m_seed.m_materials[1].m_sourceId, 30u);
	EXPECT_EQ(m_seed.m_materials[1].m_materialReference.m_filename.str(), "${Material Database}/insulation/Wool_30.m6");

	ASSERT_EQ(m_seed.m_layers.size(), 3u);
	EXPECT_EQ(m_seed.m_layers[0].m_thickness, 0.24);
	// A layer points to its material by the display name of the mapped Hygrion material, not by
	// the Varnak name or id.
	EXPECT_EQ(m_seed.m_layers[0].m_materialName, "Brick");
	EXPECT_EQ(m_seed.m_layers[1].m_thickness, 0.1);
	EXPECT_EQ(m_seed.m_layers[1].m_materialName, "Solid brick");
	EXPECT_EQ(m_seed.m_layers[2].m_thickness, 0.015);
	EXPECT_EQ(m_seed.m_layers[2].m_materialName, "Brick");

	// a vertical outside wall; the window and the construction's kind do not reach the seed
	EXPECT_EQ(m_seed.m_geometryType, 0);
	EXPECT_TRUE(m_seed.m_hygrothermal);
	EXPECT_TRUE(m_seed.m_location.m_noClimateData);
	EXPECT_EQ(m_seed.m_location.m_climateFile, "");
	EXPECT_TRUE(m_seed.m_leftIsOutside);
	// name first, the project's description last after an empty line; its markup characters
	// come through as text
	EXPECT_EQ(plainDescription(m_seed), "Attic flat\nImported from Varnak construction 'Brick wall'.\n"
		"Orientation: 270.0 deg, inclination: 90.0 deg, opaque area: 12.00 m2, window area: 3.50 m2.\n\n"
		"Bedroom under the roof, a < b & c <retrofit>\nsecond line");

	// the floor: near horizontal, and an inside construction still has the outside on the left
	m_messages.clear();
	// The floor slab's stack is material 40 followed by 30, and 40 has no file so far. The added
	// file has the same content as Wool_30.m6, so both ids lead to the display name 'Solid brick'.
	m_databases.add("Plaster_40.m6", "brick_all_sections_17.m6");
	ASSERT_TRUE(prepare(1)) << m_error.toStdString();
	EXPECT_EQ(m_seed.m_geometryType, 1);
	EXPECT_TRUE(m_seed.m_leftIsOutside);
	ASSERT_EQ(m_seed.m_layers.size(), 2u);
	// both files are named "Solid brick": the second id is named by its id
	EXPECT_EQ(m_seed.m_layers[0].m_materialName, "Solid brick");
	// Layers find their material by name, so two materials must not share one. The name in the
	// layer and the display name in the reference have to change together.
	EXPECT_EQ(m_seed.m_layers[1].m_materialName, "Solid brick [30]");
	EXPECT_EQ(m_seed.m_materials[1].m_materialReference.m_displayName, "Solid brick [30]");

	// a layer without thickness goes to the wizard as it is: its geometry page refuses it
	m_data.constructionTypes[20].thicknesses[0] = 0;
	ASSERT_TRUE(prepare(1)) << m_error.toStdString();
	EXPECT_EQ(m_seed.m_layers[0].m_thickness, 0);
}


// Selection and layer stack are checked before the seed is touched. Failures while the materials
// are mapped come later and leave a partly prepared seed.
TEST_F(VarnakSeedTest, InvalidSelectionsAndLayerStacksFailWithTheirReason) {
	// Three thicknesses against two material ids: the parallel lists must have the same length.
	HyrVarnakConstructionType shortStack;
	shortStack.id = 50;
	shortStack.name = "Short stack";
	shortStack.thicknesses = { 0.1, 0.2, 0.3 };
	shortStack.materialIds = { 12, 30 };
	m_data.constructionTypes[50] = shortStack;
	HyrVarnakConstructionType empty;
	empty.id = 51;
	empty.name = "Empty";
	m_data.constructionTypes[51] = empty;
	HyrVarnakConstructionType unknownMaterial;
	unknownMaterial.id = 52;
	unknownMaterial.name = "Mystery";
	unknownMaterial.thicknesses = { 0.1, 0.2 };
	// Material 12 can be mapped and 77 is not in the project, so the failure comes after one
	// successful mapping.
	unknownMaterial.materialIds = { 12, 77 };
	m_data.constructionTypes[52] = unknownMaterial;
	// material 40 is in the embedded database but in none of ours
	HyrVarnakConstructionType unmapped;
	unmapped.id = 53;
	unmapped.name = "Plastered";
	unmapped.thicknesses = { 0.015 };
	unmapped.materialIds = { 40 };
	m_data.constructionTypes[53] = unmapped;
	// Appended behind the three constructions of the file, so the types 50, 51, 52 and 53 are
	// selected by the indexes 3, 4, 5 and 6.
	for (std::uint32_t id : { 50u, 51u, 52u, 53u }) {
		HyrVarnakRoomConstruction rc;
		rc.constructionId = id;
		m_data.roomConstructions.push_back(rc);
	}

	struct Case {
		int							m_index;
		const char *				m_error;
		/*! Seed left as it was. */
		bool						m_untouched;
		/*! The last message. */
		const char *				m_lastMessage;
	};
	// The index 7 is one past the last entry. Index 2 is the construction from the file that
	// refers to the missing type 5. In the last two rows the seed has changed although the call
	// fails, and the messages written up to the failure stay.
	const Case cases[] = {
		{ -1, "No Varnak construction was selected for import.", true, nullptr },
		{ 7, "No Varnak construction was selected for import.", true, nullptr },
		{ 2, "Selected Varnak construction references unknown construction type id 5.", true, nullptr },
		{ 3, "Selected Varnak construction type 'Short stack' does not contain a valid layer stack.", true, nullptr },
		{ 4, "Selected Varnak construction type 'Empty' does not contain a valid layer stack.", true, nullptr },
		{ 5, "Construction 'Mystery' references unknown Varnak material id 77.", false,
		  "0: Mapped Varnak material 'Solid brick' (id 12) to Hygrion material 'Brick' from material database." },
		{ 6, "Material mapping failed for Varnak material 'Lime plaster'.", false,
		  "2: No Hygrion material with id 40 was found for source material 'Lime plaster'." },
	};
	// The indexes in the table hold just for this size. If room.xml gains or loses a construction,
	// this stops the test before the rows check the wrong entries.
	ASSERT_EQ(m_data.roomConstructions.size(), 7u);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_index);
		// Renewed for each row, because the failures during mapping change the seed. 'before' and
		// 4 are marks that show whether preparation has written to it.
		m_seed = HyrWizardSeed();
		m_seed.m_description = "before";
		m_seed.m_geometryType = 4;
		m_messages = { HyrImportMessage{ HyrImportMessage::IM_INFO, "earlier" } };
		m_error = "old";
		EXPECT_FALSE(prepare(c.m_index));
		EXPECT_EQ(m_error, c.m_error);
		EXPECT_EQ(m_seed.m_description == "before", c.m_untouched);
		EXPECT_EQ(m_seed.m_geometryType == 4, c.m_untouched);
		// messages are only appended
		EXPECT_EQ(m_messages.front().text, "earlier");
		// Without an expected message, the earlier one must still be the last, which shows that
		// nothing was added.
		EXPECT_EQ(test::messageLines(m_messages).back(), c.m_lastMessage ? c.m_lastMessage : "0: earlier");
	}
}


// Calls the text builder directly. It returns plain text with line breaks, so '<' and '&' appear
// unescaped here, while the seed's description is HTML.
TEST(HyrVarnakProjectImportTest, DescriptionWithoutProjectTextsHasTwoLines) {
	HyrVarnakProjectData data;
	HyrVarnakRoomConstruction rc;
	rc.orientation = 270;
	rc.inclination = 90;
	rc.opaqueArea = 12;
	rc.windowArea = 3.5;
	// With no project name the first line is left out, and with no project description the empty
	// line before it is missing too.
	EXPECT_EQ(HyrVarnakProjectImport::seedDescription(data, rc, "Brick wall"),
			  "Imported from Varnak construction 'Brick wall'.\n"
			  "Orientation: 270.0 deg, inclination: 90.0 deg, opaque area: 12.00 m2, window area: 3.50 m2.");
	// rounded to the shown decimals; placeholders in the texts are not filled again
	data.description = "a < b & c";
	// 22.46 is shown as 22.5 and 0.126 as 0.13. The name 'Wall %2' would take up a later value if
	// the placeholders were filled one after another.
	rc.orientation = 22.46;
	rc.opaqueArea = 0.126;
	EXPECT_EQ(HyrVarnakProjectImport::seedDescription(data, rc, "Wall %2"),
			  "Imported from Varnak construction 'Wall %2'.\n"
			  "Orientation: 22.5 deg, inclination: 90.0 deg, opaque area: 0.13 m2, window area: 3.50 m2.\n\na < b & c");
}
