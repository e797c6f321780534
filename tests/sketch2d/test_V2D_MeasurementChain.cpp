#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_XMLDocument.h>
#include <KOR_XMLPrinter.h>

#include <V2D_DataCollection2D.h>
#include <V2D_MeasurementChain.h>
#include <V2D_SceneXML.h>

#include "QtTestPrinters.h"
#include "SketchFixture.h"
#include "TestHelpers.h"

using V2D::DataCollection2D;
using V2D::Edge;
using V2D::MaterialAssignment;
using V2D::MeasurementChain;
using V2D::MeasurementChainElement;
using V2D::MeasurementChainElementInfo;
using V2D::MeasurementChainInfo;

namespace {

/*! The drawing data of the fixture: materials Brick (0, 0, 1, 1) and Insulation (2, 0, 2, 1),
	edges Left boundary (0, 0, 0, 1) and Top contact (0, 0, 2, 0), and the scene's outer edge
	Right (2, 0, 2, 1) of type OpenInterface.
*/
DataCollection2D drawingData() {
	DataCollection2D d(sketchtest::fixtureConstructionData(), true);
	d.addEdge(Edge(Edge::ED_Right, Edge::ET_OpenInterface, Qt::gray, 2, 0, 2, 1));
	return d;
}

/*! A parsed document. */
struct Doc {
	explicit Doc(const std::string & text) { KOR::parseXMLDocument(m_doc, text, "line %1: %2", "[test]"); }
	const TiXmlElement * root() const { return m_doc.RootElement(); }
	TiXmlDocument m_doc;
};

/*! The element printed by the suite's printer. */
std::string print(const TiXmlNode * node) {
	std::string out;
	KOR::printXML(node, 0, out);
	return out;
}

MeasurementChainElementInfo info(bool isMaterial, int x1, int y1, int x2, int y2, int direction = 2, int type = 4) {
	MeasurementChainElementInfo i;
	i.m_isMaterial = isMaterial;
	i.m_xStart = x1;
	i.m_yStart = y1;
	i.m_xEnd = x2;
	i.m_yEnd = y2;
	i.m_edgeDirection = direction;
	i.m_edgeType = type;
	return i;
}

/*! A horizontal chain over the fixture: Brick, the contact edge, Insulation, the outer right edge. */
MeasurementChain fixtureChain(const DataCollection2D & d) {
	MeasurementChain chain(MeasurementChain::MC_Horizontal);
	chain.addElement(MeasurementChainElement(d.materialAssignments()[0]));
	chain.addElement(MeasurementChainElement(d.edges()[1]));
	chain.addElement(MeasurementChainElement(d.materialAssignments()[1]));
	chain.addElement(MeasurementChainElement(d.edges()[2]));
	return chain;
}

} // namespace


TEST(V2D_MeasurementChain, ElementKindsAndComparisons) {
	const MaterialAssignment brick("Brick", Qt::red, { 0, 0, 1, 1 });
	const Edge left(Edge::ED_Left, Edge::ET_Boundary, Qt::blue, 0, 0, 0, 1);

	const MeasurementChainElement empty;
	EXPECT_TRUE(empty.isEmpty());
	EXPECT_EQ(empty.edge().direction(), Edge::ED_Top);
	EXPECT_EQ(empty.edge().type(), Edge::ET_None);
	EXPECT_TRUE(MeasurementChainElement(brick).isMaterial());
	EXPECT_TRUE(MeasurementChainElement(left).isEdge());
	EXPECT_TRUE(MeasurementChainElement(MaterialAssignment("", Qt::red, { 0, 0, 1, 1 })).isEmpty());

	// a valid material part decides, whatever the edge part holds
	MeasurementChainElement both(brick);
	both.edge() = left;
	EXPECT_TRUE(both.isMaterial());
	EXPECT_FALSE(both.isEdge());
	EXPECT_TRUE(both.toInfo().m_isMaterial);

	// edge colours are not compared, material colours are
	EXPECT_EQ(MeasurementChainElement(left), MeasurementChainElement(Edge(2, 0, Qt::green, 0, 0, 0, 1)));
	EXPECT_NE(MeasurementChainElement(brick), MeasurementChainElement(MaterialAssignment("Brick", Qt::blue, { 0, 0, 1, 1 })));
	EXPECT_NE(MeasurementChainElement(brick), both);

	MeasurementChain a(MeasurementChain::MC_Vertical);
	MeasurementChain b(MeasurementChain::MC_Vertical);
	EXPECT_EQ(a, b);
	a.addElement(MeasurementChainElement(brick));
	EXPECT_NE(a, b);
	b.addElement(MeasurementChainElement(brick));
	EXPECT_EQ(a, b);
	b.setOrientation(MeasurementChain::MC_Horizontal);
	EXPECT_NE(a, b);
	a.clear();
	EXPECT_TRUE(a.elements().empty());
	EXPECT_EQ(a.orientation(), MeasurementChain::MC_Vertical);
	EXPECT_EQ(MeasurementChain().orientation(), MeasurementChain::MC_Horizontal);

	// keywords of the writers
	EXPECT_EQ(MeasurementChain(1).orientationKeyword(), "Horizontal");
	for (int o : { 2, 0, 3, -1 })
		EXPECT_EQ(V2D::orientation_keyword(o), "Vertical") << o;
	const std::pair<int, const char *> directions[] = { { 1, "Top" }, { 2, "Left" }, { 8, "Bottom" }, { 4, "Right" },
														 { 0, "Right" }, { 3, "Right" } };
	for (const auto & [value, keyword] : directions)
		EXPECT_EQ(V2D::edge_direction_keyword(value), keyword) << value;
	const std::pair<int, const char *> types[] = { { 0, "Boundary" }, { 1, "Contact" }, { 2, "AssignmentInterface" },
													{ 3, "OpenInterface" }, { 4, "OpenInterface" }, { -1, "OpenInterface" } };
	for (const auto & [value, keyword] : types)
		EXPECT_EQ(V2D::edge_type_keyword(value), keyword) << value;
}


TEST(V2D_MeasurementChain, SplitToIntVector) {
	const struct {
		const char *		text;
		std::vector<int>	values;
	} cases[] = {
		{ "0 0 4 2", { 0, 0, 4, 2 } },
		// a part that is no number makes the text none: not four numbers of five
		{ "1 2 x 3 4", {} },
		{ "1  2", { 1, 2 } },						// an empty part is dropped
		{ " 7 ", { 7 } },
		{ "", {} },
		{ "-5 +3 007", { -5, 3, 7 } },
		{ "2147483647 -2147483648", { INT_MAX, INT_MIN } },
		{ "2147483647 2147483648", {} },			// beyond an int
		{ "1.5 2 3 4", {} },
		{ "0x10 1 2 3", {} },
		{ "1 2,5 3 4", {} },
		{ "1\t2 3\n", {} },
	};
	for (const auto & c : cases)
		EXPECT_EQ(V2D::split_to_int_vector(QString::fromUtf8(c.text), QStringLiteral(" ")), c.values) << c.text;
	EXPECT_EQ(V2D::split_to_int_vector(QStringLiteral("1;2;;3"), QStringLiteral(";")), (std::vector<int>{ 1, 2, 3 }));
}


TEST(V2D_MeasurementChain, SettingsFormRoundTrip) {
	const DataCollection2D d = drawingData();
	const MeasurementChain chain = fixtureChain(d);

	const MeasurementChainInfo stored = chain.toInfo();
	EXPECT_EQ(stored.m_orientation, 1);
	ASSERT_EQ(stored.m_elements.size(), 4u);
	EXPECT_EQ(stored.m_elements[0], info(true, 0, 0, 1, 1));
	EXPECT_EQ(stored.m_elements[1], info(false, 0, 0, 2, 0, Edge::ED_Top));	// the type is not carried
	EXPECT_EQ(stored.m_elements[2], info(true, 2, 0, 2, 1));
	EXPECT_EQ(stored.m_elements[3], info(false, 2, 0, 2, 1, Edge::ED_Right));

	const MeasurementChain rebuilt = MeasurementChain::fromInfo(stored, d);
	EXPECT_EQ(rebuilt, chain);
	EXPECT_EQ(rebuilt.elements()[1].edge().type(), Edge::ET_Contact);			// from the sketch data
	EXPECT_EQ(rebuilt.elements()[0].materialAssignment().m_color, QColor(0xb2, 0x22, 0x22));

	// entries that match nothing become empty elements at their position
	MeasurementChainInfo unknown;
	unknown.m_orientation = 2;
	unknown.m_elements = { info(true, 0, 0, 0, 0), stored.m_elements[2], info(false, 0, 0, 0, 1, Edge::ED_Right),
						   info(false, 0, 0, 1, 1, Edge::ED_Left, 0) };
	const MeasurementChain partly = MeasurementChain::fromInfo(unknown, d);
	EXPECT_EQ(partly.orientation(), 2);
	ASSERT_EQ(partly.elements().size(), 4u);
	EXPECT_TRUE(partly.elements()[0].isEmpty());
	EXPECT_TRUE(partly.elements()[1].isMaterial());
	EXPECT_TRUE(partly.elements()[2].isEmpty());	// an edge is found only with its direction
	EXPECT_TRUE(partly.elements()[3].isEmpty());

	// an empty element is stored as an edge entry with the values of its (invalid) edge part
	MeasurementChain withEmpty(2);
	withEmpty.addElement(MeasurementChainElement());
	EXPECT_EQ(withEmpty.toInfo().m_elements[0], info(false, 0, 0, 0, 0, Edge::ED_Top));
	EXPECT_EQ(MeasurementChain::fromInfo(withEmpty.toInfo(), d), withEmpty);
}


TEST(V2D_MeasurementChain, DocumentTreeWriter) {
	const DataCollection2D d = drawingData();
	MeasurementChain chain = fixtureChain(d);
	chain.setOrientation(5);
	chain.addElement(MeasurementChainElement());
	TiXmlElement parent("Parent");
	chain.writeXML(&parent);
	EXPECT_EQ(print(&parent),
			  "<Parent>\n"
			  "\n"
			  "\t<MeasurementChain orientation=\"Vertical\">\n"
			  "\n"
			  "\t\t<MeasurementChainElement type=\"Material\">\n"
			  "\t\t\t<Range>0 0 1 1</Range>\n"
			  "\t\t</MeasurementChainElement>\n"
			  "\n"
			  "\t\t<MeasurementChainElement type=\"Edge\" edgeType=\"Contact\" edgeDirection=\"Top\">\n"
			  "\t\t\t<Range>0 0 2 0</Range>\n"
			  "\t\t</MeasurementChainElement>\n"
			  "\n"
			  "\t\t<MeasurementChainElement type=\"Material\">\n"
			  "\t\t\t<Range>2 0 2 1</Range>\n"
			  "\t\t</MeasurementChainElement>\n"
			  "\n"
			  "\t\t<MeasurementChainElement type=\"Edge\" edgeType=\"OpenInterface\" edgeDirection=\"Right\">\n"
			  "\t\t\t<Range>2 0 2 1</Range>\n"
			  "\t\t</MeasurementChainElement>\n"
			  "\n"
			  "\t\t<MeasurementChainElement />\n"
			  "\t</MeasurementChain>\n"
			  "</Parent>");

	// read back: everything but the empty element, on which reading fails
	Doc doc(print(&parent));
	MeasurementChain back(1);
	std::string error;
	EXPECT_FALSE(back.readXML(doc.root()->FirstChildElement(), d, error));
	EXPECT_EQ(error, "Cannot read type attribut of a measurement chain element [[MeasurementChainElement::readXML]]");
	EXPECT_EQ(back.elements(), fixtureChain(d).elements());
	EXPECT_EQ(back.orientation(), 2);

	// the blank lines of the printed form are empty comments
	const TiXmlNode * comment = parent.FirstChild();
	ASSERT_NE(comment->ToComment(), nullptr);
	EXPECT_EQ(comment->ValueStr(), "");
	comment = parent.FirstChildElement()->FirstChild();
	ASSERT_NE(comment->ToComment(), nullptr);
	EXPECT_EQ(comment->ValueStr(), "");
}


TEST(V2D_MeasurementChain, DocumentTreeReader) {
	const DataCollection2D d = drawingData();
	const char * const BRICK = "<MeasurementChainElement type=\"Material\"><Range>0 0 1 1</Range></MeasurementChainElement>";
	struct Case {
		const char *	what;
		std::string		chainXML;
		std::string		error;		// empty: reading succeeds
		int				orientation;
		std::vector<int> kinds;		// per element read: 0 empty, 1 material, 2 edge
	} cases[] = {
		{ "material and edge", std::string("<MeasurementChain orientation=\"Horizontal\">") + BRICK +
		  "<MeasurementChainElement type=\"Edge\" edgeType=\"Boundary\" edgeDirection=\"Left\"><Range>0 0 0 1</Range>"
		  "</MeasurementChainElement></MeasurementChain>", "", 1, { 1, 2 } },
		{ "\"horizontal\" reads as vertical", std::string("<MeasurementChain orientation=\"horizontal\">") + BRICK
		  + "</MeasurementChain>", "", 2, { 1 } },
		{ "comments and text are passed over", std::string("<MeasurementChain orientation=\"Vertical\"><!-- x -->text")
		  + BRICK + "</MeasurementChain>", "", 2, { 1 } },
		{ "missing orientation", std::string("<MeasurementChain>") + BRICK + "</MeasurementChain>",
		  "Cannot read orientation attribut of a measurement chain [[MeasurementChain::readXML]]", 1, {} },
		{ "wrong tag in the chain", std::string("<MeasurementChain orientation=\"Horizontal\">") + BRICK
		  + "<Element/></MeasurementChain>", "Wrong tag in measurement chain [Element]", 1, { 1 } },
		{ "missing type", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement/></MeasurementChain>",
		  "Cannot read type attribut of a measurement chain element [[MeasurementChainElement::readXML]]", 1, {} },
		{ "unknown type", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"material\">"
		  "<Range>0 0 1 1</Range></MeasurementChainElement></MeasurementChain>",
		  "Wrong type (material) attribut of a measurement chain element [[MeasurementChainElement::readXML]]", 1, {} },
		{ "wrong tag in the element", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Material\">"
		  "<Rnge>0 0 1 1</Rnge><Range>0 0 1 1</Range></MeasurementChainElement></MeasurementChain>",
		  "Wrong tag in measurement chain element [Rnge]", 1, {} },
		{ "five numbers", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Material\">"
		  "<Range>0 0 1 1 7</Range></MeasurementChainElement></MeasurementChain>",
		  "One range element of measurement chain element [Range] is not a number", 1, {} },
		{ "three numbers", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Edge\" "
		  "edgeType=\"Boundary\" edgeDirection=\"Left\"><Range>0 0 1</Range></MeasurementChainElement></MeasurementChain>",
		  "One range element of measurement chain element [Range] is not a number", 1, {} },
		{ "a Range without text", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Material\">"
		  "<Range/></MeasurementChainElement></MeasurementChain>",
		  "One range element of measurement chain element [Range] is not a number", 1, {} },
		{ "a part that is no number refuses the range", "<MeasurementChain orientation=\"Horizontal\">"
		  "<MeasurementChainElement type=\"Material\"><Range>0 0 x 1 1</Range></MeasurementChainElement></MeasurementChain>",
		  "One range element of measurement chain element [Range] is not a number", 1, {} },
		{ "unknown material range", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Material\">"
		  "<Range>0 0 0 1</Range></MeasurementChainElement></MeasurementChain>",
		  "Current material of measurement chain element [Range] is not part of the construction", 1, {} },
		{ "edge not found with another direction", "<MeasurementChain orientation=\"Horizontal\">"
		  "<MeasurementChainElement type=\"Edge\" edgeType=\"Boundary\" edgeDirection=\"Right\"><Range>0 0 0 1</Range>"
		  "</MeasurementChainElement></MeasurementChain>",
		  "Current material of measurement chain element [Range] is not part of the construction", 1, {} },
		{ "missing edgeType", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Edge\" "
		  "edgeDirection=\"Left\"><Range>0 0 0 1</Range></MeasurementChainElement></MeasurementChain>",
		  "Cannot read edge type attribut of a measurement chain element [[MeasurementChainElement::readXML]]", 1, {} },
		{ "missing edgeDirection", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Edge\" "
		  "edgeType=\"Boundary\"><Range>0 0 0 1</Range></MeasurementChainElement></MeasurementChain>",
		  "Cannot read edge direction attribut of a measurement chain element [[MeasurementChainElement::readXML]]", 1, {} },
		{ "wrong edgeDirection", "<MeasurementChain orientation=\"Horizontal\"><MeasurementChainElement type=\"Edge\" "
		  "edgeType=\"Boundary\" edgeDirection=\"left\"/></MeasurementChain>",
		  "Wrong edge direction attribut of a measurement chain element [[MeasurementChainElement::readXML]]", 1, {} },
		{ "unknown edgeType gives an empty element", "<MeasurementChain orientation=\"Horizontal\">"
		  "<MeasurementChainElement type=\"Edge\" edgeType=\"Wall\" edgeDirection=\"Left\"><Range>0 0 0 1</Range>"
		  "</MeasurementChainElement></MeasurementChain>", "", 1, { 0 } },
		{ "Material and Edge without child read as empty elements", "<MeasurementChain orientation=\"Horizontal\">"
		  "<MeasurementChainElement type=\"Material\"/><MeasurementChainElement type=\"Edge\" edgeType=\"Contact\" "
		  "edgeDirection=\"Top\"/></MeasurementChain>", "", 1, { 0, 0 } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		Doc doc(c.chainXML);
		MeasurementChain chain(1);
		std::string error;
		EXPECT_EQ(chain.readXML(doc.root(), d, error), c.error.empty());
		EXPECT_EQ(error, c.error);
		EXPECT_EQ(chain.orientation(), c.orientation);
		std::vector<int> kinds;
		for (const MeasurementChainElement & e : chain.elements())
			kinds.push_back(e.isMaterial() ? 1 : e.isEdge() ? 2 : 0);
		EXPECT_EQ(kinds, c.kinds);
	}

	// what an element read from the tree holds
	Doc doc("<MeasurementChainElement type=\"Edge\" edgeType=\"AssignmentInterface\" edgeDirection=\"Top\">"
			"<Range>0 0 2 0</Range></MeasurementChainElement>");
	MeasurementChainElement e(MaterialAssignment("Brick", Qt::red, { 0, 0, 1, 1 }));
	std::string error;
	ASSERT_TRUE(e.readXML(doc.root(), d, error));
	EXPECT_EQ(e.materialAssignment(), MaterialAssignment());		// no material
	EXPECT_EQ(e.edge(), Edge(Edge::ED_Top, Edge::ET_AssignmentInterface, QColor(), 0, 0, 2, 0));	// type of the file
	EXPECT_EQ(e.edge().color(), QColor("#008000"));					// colour of the sketch data

	Doc material("<MeasurementChainElement type=\"Material\"><Range>2 0 2 1</Range></MeasurementChainElement>");
	MeasurementChainElement m(Edge(Edge::ED_Left, Edge::ET_Boundary, Qt::blue, 0, 0, 0, 1));
	ASSERT_TRUE(m.readXML(material.root(), d, error));
	EXPECT_EQ(m.materialAssignment(), d.materialAssignments()[1]);
	EXPECT_EQ(m.edge(), Edge(Edge::ED_Left, Edge::ET_None, QColor(), 0, 0, 0, 0));	// direction stays
	EXPECT_EQ(m.edge().color(), QColor(Qt::blue));
}


TEST(V2D_SceneXML, WriteAndReadBack) {
	const DataCollection2D d = drawingData();
	const std::vector<MeasurementChain> chains{ fixtureChain(d), MeasurementChain(MeasurementChain::MC_Vertical) };
	TiXmlElement parent("Parent");
	V2D::writeSceneXML(&parent, true, QColor(0x12, 0x34, 0x56, 0x78), Qt::darkGray, chains);
	const std::string text = print(&parent);
	EXPECT_EQ(text.substr(0, 211),
			  "<Parent>\n"
			  "\n"
			  "\t<GraphicsScene2D>\n"
			  "\t\t<GridVisible>true</GridVisible>\n"
			  "\t\t<BackgroundColor>#123456</BackgroundColor>\n"
			  "\t\t<GridColor>#808080</GridColor>\n"
			  "\t\t<MeasurementChains>\n"
			  "\n"
			  "\t\t\t<MeasurementChain orientation=\"Horizontal\">\n") << text;

	Doc doc(text);
	bool grid = false;
	QColor background;
	QColor gridColor;
	std::vector<MeasurementChain> back{ MeasurementChain() };
	V2D::readSceneXML(doc.root()->FirstChildElement(), d, grid, background, gridColor, back);
	EXPECT_TRUE(grid);
	EXPECT_EQ(background, QColor(0x12, 0x34, 0x56));
	EXPECT_EQ(gridColor, QColor(Qt::darkGray));
	EXPECT_EQ(back, chains);
}


TEST(V2D_SceneXML, ReadingErrors) {
	const DataCollection2D d = drawingData();
	const std::string head = "<GraphicsScene2D><GridVisible>false</GridVisible><BackgroundColor>#ffffff</BackgroundColor>"
							 "<GridColor>#000000</GridColor>";
	const struct {
		const char *	what;
		std::string		xml;
		std::string		error;
		std::size_t		chainsLeft;
	} cases[] = {
		{ "missing grid flag", "<GraphicsScene2D><BackgroundColor>#ffffff</BackgroundColor><GridColor>#000000</GridColor>"
		  "</GraphicsScene2D>", "Expected 'GridVisible' element in element 'GraphicsScene2D'.", 1 },
		{ "missing background", "<GraphicsScene2D><GridVisible>true</GridVisible><GridColor>#000000</GridColor>"
		  "</GraphicsScene2D>", "Expected 'BackgroundColor' element in element 'GraphicsScene2D'.", 1 },
		{ "missing grid colour", "<GraphicsScene2D><GridVisible>true</GridVisible><BackgroundColor>#000000</BackgroundColor>"
		  "</GraphicsScene2D>", "Expected 'GridColor' element in element 'GraphicsScene2D'.", 1 },
		{ "attributes are not read", "<GraphicsScene2D GridVisible=\"true\" BackgroundColor=\"#ffffff\" GridColor=\"#000000\"/>",
		  "Expected 'GridVisible' element in element 'GraphicsScene2D'.", 1 },
		{ "wrong tag in the chains", head + "<MeasurementChains><MeasurementChain orientation=\"Vertical\"/><Chain/>"
		  "</MeasurementChains></GraphicsScene2D>",
		  "Wrong tag in measurement chains [Chain] in element 'GraphicsScene2D'.\n"
		  "Error reading element 'MeasurementChains in 'GraphicsScene2D' element.", 1 },
		{ "a chain that cannot be read", head + "<MeasurementChains><MeasurementChain/></MeasurementChains></GraphicsScene2D>",
		  "Error reading measurement chain in element 'GraphicsScene2D' 'Cannot read orientation attribut of a measurement "
		  "chain [[MeasurementChain::readXML]]'.\nError reading element 'MeasurementChains in 'GraphicsScene2D' element.", 0 },
		{ "no chains", head + "<Other/></GraphicsScene2D>", "<no exception>", 0 },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		Doc doc(c.xml);
		bool grid = false;
		QColor background;
		QColor gridColor;
		std::vector<MeasurementChain> chains{ MeasurementChain() };
		const test::Caught caught = test::catchKOR([&]() {
			V2D::readSceneXML(doc.root(), d, grid, background, gridColor, chains);
		});
		EXPECT_EQ(caught.what, c.error);
		EXPECT_LE(caught.depth, 1u);
		if (caught.depth == 1) {
			EXPECT_EQ(caught.where, "[GraphicsScene2D::readXML]");
		}
		EXPECT_EQ(chains.size(), c.chainsLeft);
	}
}
