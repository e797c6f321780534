#ifndef ClimateConditionFixtureH
#define ClimateConditionFixtureH

#include <memory>
#include <string>

#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

/*! Settings, a project handler holding an empty project, and a folder of the test's own. The
	project is saved as "<folder>/project/p.h6p" by saveProject(); until then it has never been
	saved.
*/
class ClimateConditionFixture : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_settings.reset(new SettingsScope);
		m_handler.reset(new HyrProjectHandler);
		m_handler->createProject();
	}
	void TearDown() override {
		m_handler.reset();
		m_settings.reset();
	}

	/*! Saves the project as "<folder>/project/p.h6p" and returns the project's folder. */
	QString saveProject() {
		const QString dir = m_dir.path() + "/project";
		QDir().mkpath(dir);
		EXPECT_TRUE(m_handler->write(dir + "/p.h6p"));
		return dir;
	}

	HYGRION::Project & project() { return m_handler->project(); }

	QTemporaryDir						m_dir;
	std::unique_ptr<SettingsScope>		m_settings;
	std::unique_ptr<HyrProjectHandler>	m_handler;
};

/*! The condition's file form (the "ClimateCondition" element as written into a project). */
inline std::string xmlOf(const HYGRION::ClimateCond & cc) {
	TiXmlElement root("root");
	cc.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

/*! Sets parameter 'index' of the condition under its keyword to the value in the unit. */
inline void setPara(HYGRION::ClimateCond & cc, HYGRION::ClimateCond::para_t index, double value, const char * unit) {
	cc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("ClimateCond::para_t", index), value, unit);
}

} // namespace test

#endif // ClimateConditionFixtureH
