#ifndef Report2DTestSupportH
#define Report2DTestSupportH

#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QDir>
#include <QFile>

#include <V2D_DataCollection2D.h>
#include <V2D_Edge.h>
#include <V2D_GraphicsScene2D.h>

#include "ReportConditionTestSupport.h"

namespace test {

/*! The reports of the 2D wall base of the test data (report_2d.h6p: 4 x 3 cells, masonry with
	insulating plaster in the right column; the interfaces "Outside" on the left, "Inside" on the
	right and the ground interface "Cellar" below and at the lowest left cell; the contact
	condition "Joint", two initial conditions, one field condition and three outputs) with its
	materials and the example location climate.
*/
class Report2DTest : public ReportConditionTest {
protected:
	/*! Loads the wall base, each pair of 'edits' replacing the first occurrence of a text of
		the project file first (which must exist), and renders it in m_report2D.
	*/
	void loadWallBase(const std::vector<std::pair<std::string, std::string>> & edits = {}) {
		QDir().mkpath(dir() + "/materials");
		QDir().mkpath(dir() + "/climate");
		for (const char * name : { "materials/Masonry_101.m6", "materials/InsulatingPlaster_102.m6", "climate/Location.epw" }) {
			QFile::remove(dir() + "/" + name);
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/" + name, dir() + "/" + name);
		}
		std::string text = readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/report_2d.h6p");
		for (const auto & [from, to] : edits) {
			const std::size_t pos = text.find(from);
			EXPECT_NE(pos, std::string::npos) << from;
			if (pos != std::string::npos)
				text.replace(pos, from.size(), to);
		}
		loadProject(text, "wall_base.h6p");
		render2D();
	}

	/*! Replaces a text of a material file of the folder (which must hold it). */
	void editMaterialFile(const std::string & name, const std::string & from, const std::string & to) {
		const std::string path = m_tmp.file("materials/" + name);
		std::string text = readFile(path);
		const std::size_t pos = text.find(from);
		ASSERT_NE(pos, std::string::npos) << from;
		text.replace(pos, from.size(), to);
		writeFile(path, text);
	}

	/*! The colours of the interface edges of a sketch scene, in assignment order. */
	static std::vector<QColor> interfaceEdgeColors(const V2D::GraphicsScene2D & scene) {
		std::vector<QColor> colors;
		for (const V2D::Edge & e : scene.dataCollection()->edges())
			if (e.type() == V2D::Edge::ET_Boundary)
				colors.push_back(e.color());
		return colors;
	}
};

} // namespace test

#endif // Report2DTestSupportH
