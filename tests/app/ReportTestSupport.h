#ifndef ReportTestSupportH
#define ReportTestSupportH

#include <string>

#include <QColor>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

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

	SettingsScope		m_settings;
	ApplicationLog		m_log;
	HyrProjectHandler	m_handler;
	TempDir				m_tmp{"hygrion_report"};
};

} // namespace test

#endif // ReportTestSupportH
