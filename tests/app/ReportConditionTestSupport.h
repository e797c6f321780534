#ifndef ReportConditionTestSupportH
#define ReportConditionTestSupportH

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <QtVela_ReportFrameItemConstructionView.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_SemanticDocument.h>

#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportInput2D.h"
#include "ReportHelperTestSupport.h"

namespace test {

typedef std::vector<std::string> Texts;

/*! The condition frames and their helpers on the report wall with three elements of 0.1, 0.2
	and 0.3 m along x (masonry, then two elements of insulating plaster, the outdoor interface on
	the left of element 0, the indoor one on the right of element 2), or on a 2D construction
	of 3 x 3 cells of 0.1 m.
*/
class ReportConditionTest : public ReportHelperTest {
protected:
	/*! Stored sketch settings of a test do not reach the next one. */
	void TearDown() override {
		settings().m_sketchSettings.clear();
		ReportHelperTest::TearDown();
	}

	/*! The three-element wall with the condition definitions (elements of "Conditions") and
		assignments added, rendered anew in a 1D input report.
	*/
	void loadWall(const std::string & conditions, const std::string & assignments,
				  std::vector<std::pair<std::string, std::string>> edits = {})
	{
		std::vector<std::pair<std::string, std::string>> all = {
			{ "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.1 0.2 0.3</XSteps>" },
			{ "<Range>1 0 1 0</Range>", "<Range>1 0 2 0</Range>" },
			{ "<Range>1 0 1 0</Range>", "<Range>2 0 2 0</Range>" },
			{ "</Interfaces>", "</Interfaces>\n" + conditions },
			{ "</Assignments>", assignments + "\n</Assignments>" } };
		all.insert(all.end(), edits.begin(), edits.end());
		loadReportWall(all);
		renderReport();
	}

	/*! The 2D construction (3 x 3 cells of 0.1 m, the right column insulating plaster) with the
		conditions and assignments, rendered in a 2D input report (m_report2D).
	*/
	void load2D(const std::string & conditions, const std::string & assignments) {
		QDir().mkpath(dir() + "/materials");
		for (const char * name : { "Masonry_101.m6", "InsulatingPlaster_102.m6" }) {
			QFile::remove(dir() + "/materials/" + name);
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + name, dir() + "/materials/" + name);
		}
		std::string text = readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/frost_2d.h6p");
		text.replace(text.find("</Interfaces>"), 13, "</Interfaces>\n" + conditions);
		text.replace(text.find("</Assignments>"), 14, assignments + "\n</Assignments>");
		loadProject(text, "construction_2d.h6p");
		render2D();
	}

	/*! A new 2D input report of the handler's project, laid out. */
	void render2D() {
		m_report2D = std::make_unique<HyrReportInput2D>(&settings(), 10);
		render(*m_report2D);
	}

	/*! The items of a frame: "text: <html>", "table: <first cell>", "chart", "sketch" (1D) or
		"sketch2d".
	*/
	static Texts items(QtVela::ReportFrameBase & frame) {
		Texts texts;
		for (std::size_t i = 0; i < frame.itemCount(); ++i) {
			QtVela::ReportFrameItemBase * item = frame.item(i);
			if (auto * table = dynamic_cast<QtVela::ReportFrameItemTable *>(item)) {
				std::vector<QtVela::SemanticBlock> blocks;
				table->appendSemanticBlocks(blocks);
				texts.push_back("table: " + (blocks.empty() || blocks.front().table.cells.empty()
											 ? std::string() : blocks.front().table.cells.at(0).at(0).text.toStdString()));
			}
			else if (auto * text = dynamic_cast<QtVela::ReportFrameItemTextFrame *>(item)) {
				std::vector<QtVela::SemanticBlock> blocks;
				text->appendSemanticBlocks(blocks);
				texts.push_back("text: " + (blocks.empty() ? std::string() : blocks.front().text.toStdString()));
			}
			else if (dynamic_cast<CHL::ReportFrameItemTimeLineDataChart *>(item) != nullptr)
				texts.push_back("chart");
			else if (dynamic_cast<QtVela::ReportFrameItemConstructionView *>(item) != nullptr)
				texts.push_back("sketch");
			else if (dynamic_cast<V2D::ReportFrameItemConstruction2DView *>(item) != nullptr)
				texts.push_back("sketch2d");
			else
				texts.push_back("other");
		}
		return texts;
	}

	/*! The 1D sketches of a frame in item order. */
	static std::vector<const QtVela::ReportFrameItemConstructionView *> sketches1D(QtVela::ReportFrameBase & frame) {
		std::vector<const QtVela::ReportFrameItemConstructionView *> result;
		for (std::size_t i = 0; i < frame.itemCount(); ++i)
			if (auto * s = dynamic_cast<const QtVela::ReportFrameItemConstructionView *>(frame.item(i)))
				result.push_back(s);
		return result;
	}

	/*! The 2D sketches of a frame in item order. */
	static std::vector<const V2D::ReportFrameItemConstruction2DView *> sketches2D(QtVela::ReportFrameBase & frame) {
		std::vector<const V2D::ReportFrameItemConstruction2DView *> result;
		for (std::size_t i = 0; i < frame.itemCount(); ++i)
			if (auto * s = dynamic_cast<const V2D::ReportFrameItemConstruction2DView *>(frame.item(i)))
				result.push_back(s);
		return result;
	}

	/*! The descent of a level-1 heading line of the 1D report. */
	int d1() const { return m_report->textProperties().m_h1Descent; }

	std::unique_ptr<HyrReportInput2D>	m_report2D;
};

/*! An assignment element of the project file. */
inline std::string assignment(const std::string & type, const std::string & location, const std::string & name,
							  const std::string & range)
{
	return "<Assignment type=\"" + type + "\" location=\"" + location + "\"><Reference>" + name
		   + "</Reference><Range>" + range + "</Range></Assignment>\n";
}

} // namespace test

#endif // ReportConditionTestSupportH
