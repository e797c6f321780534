#ifndef ReportTestSupportH
#define ReportTestSupportH

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_Table.h>

#include <RESFILE_ResFile.h>

#include <V2D_ConstructionViewSettings.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "TestHelpers.h"

namespace test {

/*! Sketch settings that differ from the defaults in every part; 'variant' tells two of them
	apart (scale factors, colours, label sizes and the chain's cells depend on it).
*/
inline V2D::ConstructionViewSettings sampleSketch(int variant) {
	V2D::ConstructionViewSettings s;
	s.m_sceneOptions.m_objectVisibilities = {{ V2D::OV_Hidden, V2D::OV_Greyed, V2D::OV_Shown, V2D::OV_Shown,
											   V2D::OV_Greyed, V2D::OV_Shown }};
	s.m_sceneOptions.m_backgroundColor = QColor(10 * variant, 20, 30);
	s.m_sceneOptions.m_gridColor = QColor(200, 100, variant);
	s.m_sceneOptions.m_gridVisible = true;
	s.m_measurementChainProperties.m_fontSize = 8 + variant;
	s.m_measurementChainProperties.m_unit = "mm";
	s.m_measurementChainProperties.m_lineWidth = 2;
	s.m_measurementChainProperties.m_space = 30 + variant;
	V2D::MeasurementChainInfo chain;
	chain.m_orientation = 2;
	V2D::MeasurementChainElementInfo element;
	element.m_isMaterial = false;
	element.m_xStart = variant;
	element.m_xEnd = variant + 2;
	element.m_yStart = 1;
	element.m_yEnd = 1;
	element.m_edgeDirection = 1;
	element.m_edgeType = 3;
	chain.m_elements.push_back(element);
	s.m_measurementChains.push_back(chain);
	s.m_sourceStyles["Heater"] = V2D::AreaStyle(QColor(255, 0, 0), 90, 1, true);
	s.m_outputStyles["Temperature"] = V2D::AreaStyle(QColor(0, 0, 255), 60, 12, false);
	s.m_initialStyles["Wet start"] = V2D::AreaStyle(QColor(0, 128, 0), 120, 2, true);
	s.m_reportScaleFactor = 1.5 + variant;
	s.m_reportLabelScaleFactor = 3.25;
	return s;
}

/*! The sketch store that a report sketch settings file holds; empty when it cannot be read. */
inline HyrReportSettings::SketchSettingsMap sketchStoreOf(const QString & fileName) {
	HyrReportSettings settings;
	try {
		settings.readSketch2D(fileName);
	}
	catch (KOR::Exception & ex) {
		ADD_FAILURE() << ex.msgStack();
	}
	return settings.m_sketchSettings;
}

/*! Writes a moisture mass output file 'fileName' (its folder is made): one value per time
	(times in h, as the solver writes them), or 'columns' values of single elements per time.
*/
inline void writeMoistureMassOutput(const std::string & fileName, const std::vector<double> & hours,
									const std::vector<double> & values, unsigned int columns = 1)
{
	QDir().mkpath(QFileInfo(QString::fromStdString(fileName)).path());
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(fileName);
	rf.m_isBinary = false;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "wall.h6p";
	rf.m_quantity = "MoistureMassDensity";
	rf.m_quantityKeyword = "MoistureMassDensity";
	rf.m_spaceType = columns == 1 ? RESFILE::ResFile::SPACE_INTEGRAL : RESFILE::ResFile::SPACE_SINGLE;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = "kg";
	rf.m_timeUnit = "h";
	rf.m_startYear = 2020;
	for (unsigned int i = 0; i < std::max(columns, 2u); ++i)
		rf.m_nums.push_back(i);
	rf.writeHeader();
	for (std::size_t i = 0; i < hours.size(); ++i) {
		const std::vector<double> row(columns, values[i]);
		rf.appendData(hours[i] * 3600, row.data());
	}
	rf.close();
}

/*! The edits of the report wall (ReportTest::loadReportWall()) that turn it into a wall along
	y: one column, the masonry in the bottom row, the interfaces at bottom and top.
*/
inline std::vector<std::pair<std::string, std::string>> alongYEdits() {
	return { { "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">1</XSteps><YSteps unit=\"m\">0.2 0.05</YSteps>" },
			 { "<Range>1 0 1 0</Range>", "<Range>0 1 0 1</Range>" },
			 { "<Range>1 0 1 0</Range>", "<Range>0 1 0 1</Range>" },
			 { "location=\"Left\"", "location=\"Bottom\"" },
			 { "location=\"Right\"", "location=\"Top\"" } };
}

/*! What the reports run with: the application settings (read from the test's empty store,
	so the quantity list is empty), the project handler and a temporary folder.
*/
class ReportTest : public ::testing::Test {
protected:
	/*! The folder as QString. */
	QString dir() const { return QString::fromStdString(m_tmp.path()); }

	/*! Writes the project text to 'name' in the folder and reads it into the handler's project,
		which the handler then holds under that file name.
	*/
	const HYGRION::Project & loadProject(const std::string & text, const std::string & name = "project.h6p") {
		const QString file = QString::fromStdString(m_tmp.writeFile(name, text));
		if (m_handler.isValid())
			m_handler.destroyProject();
		m_handler.createProject();
		EXPECT_TRUE(m_handler.read(file)) << m_log.text();
		return m_handler.project();
	}

	/*! The report wall of the test data (a masonry and an insulating plaster layer between an
		engineering outdoor interface of 25 W/m2K on the left and an engineering indoor interface
		of 8 W/m2K on the right) with its two material files, loaded as "wall.h6p". Each pair of
		'edits' replaces the first occurrence of a text of the project file first (which must exist).
	*/
	const HYGRION::Project & loadReportWall(const std::vector<std::pair<std::string, std::string>> & edits = {}) {
		QDir().mkpath(dir() + "/materials");
		for (const char * name : { "Masonry_101.m6", "InsulatingPlaster_102.m6" }) {
			// a file that a test changed is replaced
			QFile::remove(dir() + "/materials/" + name);
			QFile::copy(QString(HYGRION_EXAMPLES_DIR) + "/materials/" + name, dir() + "/materials/" + name);
		}
		std::string text = readFile(std::string(HYGRION_TEST_DATA_DIR) + "/app/report_wall.h6p");
		for (const auto & [from, to] : edits) {
			const std::size_t pos = text.find(from);
			EXPECT_NE(pos, std::string::npos) << from;
			if (pos != std::string::npos)
				text.replace(pos, from.size(), to);
		}
		return loadProject(text, "wall.h6p");
	}

	SettingsScope		m_settings;
	ApplicationLog		m_log;
	HyrProjectHandler	m_handler;
	TempDir				m_tmp{"hygrion_report"};
};

/*! Reports laid out as the preview does it, on an A4 page image at 96 dpi, with every frame
	kind activated.
*/
class ReportFrameTest : public ReportTest {
protected:
	void SetUp() override {
		// numbers are printed in the default locale, without group separators even where the
		// locale has them
		m_locale = QLocale();
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		settings().m_frameIds.clear();
		for (int kind = 0; kind <= 15; ++kind)
			settings().m_frameIds.insert(kind);
	}

	void TearDown() override { QLocale::setDefault(m_locale); }

	HyrReportSettings & settings() { return *HyrSettings::instance().m_reportSettings; }

	/*! Hands the handler's project to the report and lays its frames out on the page. */
	void render(QtVela::Report & report) {
		m_data.m_1 = &m_handler.project();
		report.setReportData(&m_data);
		report.updateVisibility();
		layOut(report);
	}
	/*! Lays the frames out once more, as every painted preview page does. */
	void layOut(QtVela::Report & report) {
		report.setupDeviceGeometry(&m_page);
		report.updateFrames(&m_page);
	}

	/*! The only frame of the kind, as F (a test failure and null otherwise). */
	template <typename F>
	F * frame(QtVela::Report & report, int kind) {
		const std::vector<QtVela::ReportFrameBase *> frames = report.frameByKind(kind);
		EXPECT_EQ(frames.size(), 1u) << "frame kind " << kind;
		F * f = frames.empty() ? nullptr : dynamic_cast<F *>(frames.front());
		EXPECT_NE(f, nullptr) << "frame kind " << kind;
		return f;
	}

	/*! The cell texts of a table, one "text | text | ..." per row. */
	static std::vector<std::string> rowTexts(const QtVela::Table & table) {
		std::vector<std::string> rows;
		for (unsigned int row = 0; row < table.rowCount(); ++row) {
			std::string line;
			for (unsigned int col = 0; col < table.columnCount(); ++col)
				line += (col == 0 ? "" : " | ") + table.cell(col, row).rawText().toStdString();
			rows.push_back(line);
		}
		return rows;
	}

	QLocale										m_locale;
	QImage										m_page{ 794, 1123, QImage::Format_ARGB32 };
	QtVela::ReportData1<const HYGRION::Project>	m_data;
};

} // namespace test

#endif // ReportTestSupportH
