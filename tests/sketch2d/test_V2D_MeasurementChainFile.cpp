#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <sys/stat.h>

#include <HYGRION_Constants.h>

#include <V2D_DataCollection2D.h>
#include <V2D_MeasurementChain.h>
#include <V2D_MeasurementChainFile.h>

#include "QtTestPrinters.h"
#include "SketchFixture.h"
#include "TestHelpers.h"

using V2D::Edge;
using V2D::MeasurementChain;
using V2D::MeasurementChainElementInfo;
using V2D::MeasurementChainInfo;

namespace {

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

MeasurementChainInfo chain(int orientation, const std::vector<MeasurementChainElementInfo> & elements) {
	MeasurementChainInfo c;
	c.m_orientation = orientation;
	c.m_elements = elements;
	return c;
}

/*! What reading the file throws: "<kind>: <text>", kind "runtime_error" or "out_of_range";
	"chains: <n>" when it returns.
*/
std::string readResult(const std::string & fileName, std::vector<MeasurementChainInfo> * chains = nullptr) {
	try {
		const std::vector<MeasurementChainInfo> result = V2D::read_measurement_chains_file(QString::fromStdString(fileName));
		if (chains != nullptr)
			*chains = result;
		return "chains: " + std::to_string(result.size());
	}
	catch (std::out_of_range & ex) {
		return std::string("out_of_range: ") + ex.what();
	}
	catch (std::runtime_error & ex) {
		return std::string("runtime_error: ") + ex.what();
	}
}

const char * const HEAD = "<?xml version=\"1.0\"?>\n<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\">\n";

} // namespace


TEST(V2D_MeasurementChainFile, ExampleWrittenAndReadBack) {
	// one horizontal chain: a material rectangle 0 0 4 2, then its right edge
	const std::vector<MeasurementChainInfo> chains{
		chain(1, { info(true, 0, 0, 4, 2), info(false, 4, 0, 4, 2, Edge::ED_Right, Edge::ET_None) }) };
	const QString text = V2D::measurement_chains_to_xml(chains);
	EXPECT_EQ(text.toStdString(),
			  "<?xml version=\"1.0\"?>\n"
			  "<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\">\n"
			  "    <MeasurementChain orientation=\"Horizontal\">\n"
			  "        <Assignment type=\"Material\">\n"
			  "            <Range>0 0 4 2</Range>\n"
			  "        </Assignment>\n"
			  "        <Assignment type=\"Edge\" edgeType=\"OpenInterface\" edgeDirection=\"Right\">\n"
			  "            <Range>4 0 4 2</Range>\n"
			  "        </Assignment>\n"
			  "    </MeasurementChain>\n"
			  "</HygrionProject>\n");
	EXPECT_TRUE(text.contains(QString::fromUtf8(HYGRION::PROJECT_NAMESPACE)));

	test::TempDir dir("v2d_chains");
	const std::string file = dir.writeFile("chains.xml", text.toStdString());
	std::vector<MeasurementChainInfo> back;
	EXPECT_EQ(readResult(file, &back), "chains: 1");
	// the edge type comes back as OpenInterface: the scene's chains carry no type (4), the
	// rebuilt element takes the type of the sketch data
	std::vector<MeasurementChainInfo> expected = chains;
	expected[0].m_elements[1].m_edgeType = Edge::ET_OpenInterface;
	EXPECT_EQ(back, expected);
}


TEST(V2D_MeasurementChainFile, ChainsOfTheFixtureSurviveTheFile) {
	const V2D::DataCollection2D d(sketchtest::fixtureConstructionData(), true);
	MeasurementChain horizontal(MeasurementChain::MC_Horizontal);
	horizontal.addElement(V2D::MeasurementChainElement(d.materialAssignments()[0]));
	horizontal.addElement(V2D::MeasurementChainElement(d.materialAssignments()[1]));
	MeasurementChain vertical(MeasurementChain::MC_Vertical);
	vertical.addElement(V2D::MeasurementChainElement(d.edges()[0]));
	vertical.addElement(V2D::MeasurementChainElement(d.edges()[1]));
	const MeasurementChain empty(MeasurementChain::MC_Vertical);

	const std::vector<MeasurementChainInfo> infos{ horizontal.toInfo(), vertical.toInfo(), empty.toInfo() };
	const QString text = V2D::measurement_chains_to_xml(infos);
	EXPECT_TRUE(text.contains(QStringLiteral("    <MeasurementChain orientation=\"Vertical\"/>\n")));

	test::TempDir dir("v2d_chains");
	std::vector<MeasurementChainInfo> back;
	ASSERT_EQ(readResult(dir.writeFile("chains.xml", text.toStdString()), &back), "chains: 3");
	ASSERT_EQ(back.size(), 3u);
	EXPECT_EQ(MeasurementChain::fromInfo(back[0], d), horizontal);
	EXPECT_EQ(MeasurementChain::fromInfo(back[1], d), vertical);	// boundary and contact types from the sketch data
	EXPECT_EQ(MeasurementChain::fromInfo(back[2], d), empty);
	EXPECT_EQ(V2D::measurement_chains_to_xml({}).toStdString(),
			  "<?xml version=\"1.0\"?>\n<HygrionProject xmlns=\"http://www.hygrion.org/ns/project\"/>\n");
}


TEST(V2D_MeasurementChainFile, ReadingCases) {
	test::TempDir dir("v2d_chains");
	const std::string material = "<Assignment type=\"Material\"><Range>0 0 4 2</Range></Assignment>";
	const std::string chainOne = "<MeasurementChain orientation=\"Vertical\">" + material + "</MeasurementChain>";
	const struct {
		const char *	what;
		std::string		content;
		std::string		result;
	} cases[] = {
		{ "empty file", "", "chains: 0" },
		{ "root only", std::string(HEAD) + "</HygrionProject>", "chains: 0" },
		{ "\"horizontal\"", std::string(HEAD) + "<MeasurementChain orientation=\"horizontal\">" + material
		  + "</MeasurementChain></HygrionProject>", "runtime_error: Measurement Chain without orientation!" },
		{ "no orientation", std::string(HEAD) + "<MeasurementChain/></HygrionProject>",
		  "runtime_error: Measurement Chain without orientation!" },
		{ "edgeType \"Unknow\" stands for no type", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Edge\" edgeType=\"Unknow\" edgeDirection=\"Top\"><Range>0 0 1 0</Range></Assignment>"
		  "</MeasurementChain></HygrionProject>", "chains: 1" },
		{ "edgeType \"Unknown\"", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Edge\" edgeType=\"Unknown\" edgeDirection=\"Top\"><Range>0 0 1 0</Range></Assignment>"
		  "</MeasurementChain></HygrionProject>", "runtime_error: Interface without direction!" },
		{ "edgeDirection \"top\"", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Edge\" edgeType=\"Boundary\" edgeDirection=\"top\"><Range>0 0 1 0</Range></Assignment>"
		  "</MeasurementChain></HygrionProject>", "runtime_error: Interface without direction!" },
		{ "edge without attributes", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Edge\"><Range>0 0 1 0</Range></Assignment></MeasurementChain></HygrionProject>",
		  "runtime_error: Interface without direction!" },
		{ "Assignment without Range", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Material\"/></MeasurementChain></HygrionProject>",
		  "out_of_range: A measurement chain element needs a range of four numbers." },
		{ "Assignment without Range after one with a Range", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  + material + "<Assignment type=\"Material\"></Assignment></MeasurementChain></HygrionProject>",
		  "out_of_range: A measurement chain element needs a range of four numbers." },
		{ "three numbers", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Material\"><Range>0 0 4</Range></Assignment></MeasurementChain></HygrionProject>",
		  "out_of_range: A measurement chain element needs a range of four numbers." },
		{ "a part that is no number", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Material\"><Range>0 0 x 4 2</Range></Assignment></MeasurementChain></HygrionProject>",
		  "out_of_range: A measurement chain element needs a range of four numbers." },
		{ "XML error after one complete chain", std::string(HEAD) + chainOne + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Material\"><Range>0 0 4 2</Range></Assignmnt></MeasurementChain></HygrionProject>",
		  "runtime_error: XML error in line 3, column 226: Opening and ending tag mismatch." },
		{ "file cut short after one chain", std::string(HEAD) + chainOne + "<MeasurementChain orientation=\"Ver",
		  "runtime_error: XML error in line 3, column 157: Premature end of document." },
		{ "text that is no XML", "not a chain file", "runtime_error: XML error in line 1, column 1: Start tag expected." },
		{ "Assignment outside a chain is ignored", std::string(HEAD) + material + chainOne + material + "</HygrionProject>",
		  "chains: 1" },
		{ "other types are passed over", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
		  "<Assignment type=\"Output\"/>" + material + "</MeasurementChain></HygrionProject>", "chains: 1" },
		{ "any root and namespace", "<Chains xmlns=\"urn:other\"><x:MeasurementChain xmlns:x=\"urn:x\" orientation=\"Vertical\">"
		  + material + "</x:MeasurementChain></Chains>", "chains: 1" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.what);
		EXPECT_EQ(readResult(dir.writeFile("case.xml", c.content)), c.result);
	}

	// what the accepted files hold
	std::vector<MeasurementChainInfo> chains;
	readResult(dir.writeFile("a.xml", std::string(HEAD) + "<MeasurementChain orientation=\"Vertical\">"
							 "<Assignment type=\"Edge\" edgeType=\"Unknow\" edgeDirection=\"Bottom\"><Range>1 2 3 4 5</Range>"
							 "</Assignment><Assignment type=\"Output\"/><Assignment type=\"Edge\" edgeType=\"Contact\" "
							 "edgeDirection=\"Left\"><Range>0 0 0 1</Range></Assignment></MeasurementChain></HygrionProject>"),
			   &chains);
	ASSERT_EQ(chains.size(), 1u);
	EXPECT_EQ(chains[0], chain(2, { info(false, 1, 2, 3, 4, Edge::ED_Bottom, Edge::ET_None),
									info(false, 0, 0, 0, 1, Edge::ED_Left, Edge::ET_Contact) }));
}


TEST(V2D_MeasurementChainFile, FilesThatCannotBeRead) {
	test::TempDir dir("v2d_chains");
	const std::string missing = dir.file("missing.xml");
	EXPECT_EQ(readResult(missing), "runtime_error: file not found: " + missing);
	EXPECT_EQ(readResult(dir.path()), "runtime_error: cannot open file:  " + dir.path());

	const std::string locked = dir.writeFile("locked.xml", std::string(HEAD) + "</HygrionProject>");
	ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
	ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);	// the file exists for everybody
	EXPECT_EQ(test::runUnprivileged([&]() { return readResult(locked); }), "runtime_error: cannot open file:  " + locked);

	// deep nesting is no danger to the stream reader
	std::string deep = HEAD;
	for (int i = 0; i < 100000; ++i)
		deep += "<a>";
	EXPECT_EQ(readResult(dir.writeFile("deep.xml", deep)).substr(0, 29), "runtime_error: XML error in l");
}
