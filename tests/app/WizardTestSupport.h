#ifndef WizardTestSupportH
#define WizardTestSupportH

#include <functional>
#include <memory>
#include <string>

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QWizard>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrMainWindow.h"
#include "HyrMaterialDBEntry.h"
#include "HyrNewProjectWizardDialog.h"
#include "HyrSettings.h"
#include "HyrWizardSeed.h"
#include "MainWindowTestSupport.h"

namespace test {

/*! The project as its project file holds it (every section written); the text of the
	exception when a section cannot be written.
*/
inline std::string projectText(const HYGRION::Project & project) {
	TiXmlDocument doc;
	TiXmlElement * root = new TiXmlElement("HygrionProject");
	doc.LinkEndChild(root);
	try {
		project.writeXMLRoot(root, true);
	}
	catch (KOR::Exception & ex) {
		return std::string("cannot be written: ") + ex.what();
	}
	return KOR::printXMLDocument(doc);
}

/*! Clicks a button of the wizard as the user does (a disabled button does nothing); false when
	the button is disabled or hidden.
*/
inline bool click(QWizard & wizard, QWizard::WizardButton which) {
	QAbstractButton * button = wizard.button(which);
	const bool usable = button->isEnabled() && button->isVisible();
	button->click();
	return usable;
}

/*! Runs createProject() (with the seed, when given) and, while the assistant is shown, 'inside'
	with it; 'inside' ends it (Finish or Cancel). Dialogs that 'inside' opens are answered by
	'more', in order. Returns createProject()'s result.
*/
inline bool runWizard(HyrNewProjectWizardDialog & wizard, HYGRION::Project & project,
					  const std::function<void(HyrNewProjectWizardDialog &)> & inside,
					  const HyrWizardSeed * seed = nullptr, std::vector<ModalScript::Step> more = {})
{
	std::vector<ModalScript::Step> steps = { [&wizard, inside](QWidget * w) {
		if (w != &wizard) {
			ADD_FAILURE() << "the assistant did not open first: " << describeModal(w);
			closeModal(w);
			return;
		}
		inside(wizard);
	} };
	steps.insert(steps.end(), more.begin(), more.end());
	ModalScript script(steps);
	const bool result = seed == nullptr ? wizard.createProject(project) : wizard.createProject(project, *seed);
	EXPECT_EQ(script.count(), static_cast<int>(steps.size())) << script.classes();
	return result;
}

/*! A material reference of the given name, file path text and colour. */
inline HYGRION::MaterialReference materialReference(const std::string & name, const std::string & path,
												   unsigned int rgba = 0xff808080)
{
	HYGRION::MaterialReference ref;
	ref.m_displayName = name;
	ref.m_filename = KOR::Path(path);
	ref.m_color = KOR::Color::fromQRgb(rgba);
	ref.m_hatchCode = 0;
	return ref;
}

/*! A rectangle of material of the 2D construction input (lower-left corner, width, height; m). */
inline HyrInput2DConstructionDialog::MaterialRect materialRect(const QString & material, double x, double y,
															  double width, double height)
{
	HyrInput2DConstructionDialog::MaterialRect r;
	r.m_material = material;
	r.m_x = x;
	r.m_y = y;
	r.m_width = width;
	r.m_height = height;
	return r;
}

/*! A database material with ID and (absolute) file, usable for hygrothermal calculations or not. */
inline HyrMaterialDBEntry databaseEntry(unsigned int id, const QString & file, bool hygrothermal) {
	HyrMaterialDBEntry e;
	e.m_material.m_id = id;
	e.m_material.m_filename = KOR::Path(file.toStdString());
	e.m_thermalUsable = true;
	e.m_hygrothermalUsable = hygrothermal;
	e.m_thermalOnly = !hygrothermal;
	return e;
}

/*! Settings with both material databases in a temporary folder ("<dir>/DB_materials" with a
	brick (ID 7, hygrothermal) and a foil (ID 8, thermal only), "<dir>/DB_user" with a clay
	plaster (ID 10001, hygrothermal)), both climate databases in empty folders, and the main
	window whose database dialog the materials page opens. The window's background reading of
	the (empty) material folders has ended before the entries are filled in.
*/
class WizardFixture : public ::testing::Test {
protected:
	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_databaseDir = m_dir.path() + "/DB_materials";
		m_userDatabaseDir = m_dir.path() + "/DB_user";
		ASSERT_TRUE(QDir().mkpath(m_databaseDir));
		ASSERT_TRUE(QDir().mkpath(m_userDatabaseDir));
		ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/DB_climate"));
		ASSERT_TRUE(QDir().mkpath(m_dir.path() + "/DB_climate_user"));
		HyrSettings & s = settings();
		s.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_databaseDir;
		s.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_userDatabaseDir;
		s.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = m_dir.path() + "/DB_climate";
		s.m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = m_dir.path() + "/DB_climate_user";
		// the reading of the empty folders replaces this entry with an empty list
		s.m_materialDB.push_back(databaseEntry(1, "/marker.m6", false));
		m_window.reset(new HyrMainWindow);
		ASSERT_TRUE(waitFor([&s]() { return s.m_materialDB.empty(); }));
		s.m_materialDB = { databaseEntry(7, m_databaseDir + "/brick_7.m6", true),
						   databaseEntry(8, m_databaseDir + "/foil_8.m6", false) };
		s.m_userMaterialDB = { databaseEntry(10001, m_userDatabaseDir + "/clay_10001.m6", true) };
	}
	void TearDown() override {
		m_window.reset();
	}

	HyrSettings & settings() { return m_settings.m_settings; }

	/*! References to the three database materials, as the database dialog makes them. */
	static HYGRION::MaterialReference brick() {
		return materialReference("Brick [7]", "${Material Database}/brick_7.m6", 0xffc0603c);
	}
	static HYGRION::MaterialReference foil() {
		return materialReference("Foil [8]", "${Material Database}/foil_8.m6", 0xff202020);
	}
	static HYGRION::MaterialReference clay() {
		return materialReference("Clay plaster [10001]", "${User Material Database}/clay_10001.m6", 0xffe0d0a0);
	}

	QTemporaryDir					m_dir;
	SettingsScope					m_settings;
	QString							m_databaseDir;
	QString							m_userDatabaseDir;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace test

#endif // WizardTestSupportH
