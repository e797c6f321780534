#ifndef NewProjectEndToEndFixtureH
#define NewProjectEndToEndFixtureH

#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_ParameterEdit.h>

#include "HyrInput2DConstructionDialog.h"
#include "HyrProjectHandler.h"
#include "WizardPagesFixture.h"

namespace test {

/*! How the assistant is driven: calculation, geometry and the construction (two layers of the
	example materials, or two rectangles drawn in the 2D construction dialog).
*/
struct WizardRun {
	const char *				m_title;
	bool						m_thermal;
	int							m_geometryType;
	/*! The location file below the climate database chosen in the assistant (the database tree
		lists binary climate files only).
	*/
	const char *				m_climateFile;
	/*! Output files expected in "results" (besides the assessments' "Internal_*" files). */
	std::vector<std::string>	m_outputs;
	bool						m_assessments;
	/*! Interfaces assigned to the construction. */
	unsigned int				m_interfaceAssignments;
	/*! When set, the location file the project refers to afterwards (changed as on the project's
		properties page, then saved again).
	*/
	const char *				m_laterClimateFile = nullptr;
};

/*! Settings with a material database of the example materials and a climate database holding
	the example location with the hourly rain of the example climate as binary climate file
	"Example/Location.c6b" and as EPW file "Example/Synthetic.epw"; the main window and its
	project handler.
*/
class NewProjectEndToEndFixture : public WizardFixture {
protected:
	void SetUp() override {
		WizardFixture::SetUp();
		const QString examples = HYGRION_EXAMPLES_DIR;
		for (const char * m6 : { "Masonry_101.m6", "InsulatingPlaster_102.m6" })
			ASSERT_TRUE(QFile::copy(examples + "/materials/" + m6, m_databaseDir + "/" + m6)) << m6;

		const QString climateDir = m_dir.path() + "/DB_climate/Example";
		ASSERT_TRUE(QDir().mkpath(climateDir));
		MTEO::ClimateDataLoader climate;
		climate.readClimateDataEPW(KOR::Path((examples + "/climate/Location.epw").toStdString()), false);
		std::vector<double> times, rain;
		std::string comment, quantity, error;
		KOR::Unit unit;
		ASSERT_EQ(MTEO::ClimateDataLoader::readCCDFile(KOR::Path((examples + "/climate/OutdoorRainFluxHorizontal.ccd").toStdString()),
													   times, rain, comment, quantity, unit, error),
				  MTEO::ClimateDataLoader::RF_OK) << error;
		ASSERT_EQ(quantity, "RainFluxHorizontal");
		// already in the unit the climate data keep
		ASSERT_EQ(unit.name(), KOR::Unit(MTEO::ClimateDataLoader::DEFAULT_UNITS[MTEO::ClimateDataLoader::RainFluxHorizontal]).name());
		MTEO::ClimateDataLoader::expandToAnnualHourlyData(times, rain);
		ASSERT_EQ(rain.size(), MTEO::ClimateDataLoader::HOURS_PER_YEAR);
		climate.m_data[MTEO::ClimateDataLoader::RainFluxHorizontal] = rain;
		climate.updateCheckBits();
		climate.writeClimateDataKOR(KOR::Path((climateDir + "/Location.c6b").toStdString()));
		// the same data with the rain as EPW file (the example EPW file holds no precipitation)
		climate.writeClimateDataEPW(KOR::Path((climateDir + "/Synthetic.epw").toStdString()));
	}

	static HYGRION::MaterialReference masonry() {
		return test::materialReference("Masonry [101]", "${Material Database}/Masonry_101.m6", 0xffb04a30);
	}
	static HYGRION::MaterialReference plaster() {
		return test::materialReference("Insulating plaster [102]", "${Material Database}/InsulatingPlaster_102.m6",
									   0xffe0d8c0);
	}

	/*! Drives the assistant from the first to the last page as a user does, then Finish. */
	static void drive(HyrNewProjectWizardDialog & w, const WizardRun & run) {
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		// calculation type and 9 days
		ASSERT_EQ(w.currentId(), 2);
		w.currentPage()->findChild<QRadioButton *>(run.m_thermal ? "radioButtonPureThermal"
																 : "radioButtonHygrothermalSimulation")->click();
		w.currentPage()->findChild<QComboBox *>("comboBoxUnitDuration")->setCurrentText("d");
		QtVela::ParameterEdit * duration = w.currentPage()->findChild<QtVela::ParameterEdit *>("lineEditDuration");
		duration->setText("9");
		emit duration->editingFinished();
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		// the remembered location file is selected
		ASSERT_EQ(w.currentId(), 3);
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		// the materials as the database dialog hands them over
		ASSERT_EQ(w.currentId(), 4);
		HyrNewProjectWPMaterials * materials = qobject_cast<HyrNewProjectWPMaterials *>(w.currentPage());
		materials->materialAdded(masonry());
		materials->materialAdded(plaster());
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		ASSERT_EQ(w.currentId(), 5);
		HyrNewProjectWPGeometry * geometry = qobject_cast<HyrNewProjectWPGeometry *>(w.currentPage());
		geometry->findChild<QComboBox *>("comboBoxGeometryType")->setCurrentIndex(run.m_geometryType);
		if (run.m_geometryType == 0 || run.m_geometryType == 1) {
			geometry->findChild<QSpinBox *>(run.m_geometryType == 0 ? "spinBoxColumnCount" : "spinBoxRowCount")->setValue(2);
			test::editLayer(geometry, 0, 0.2, "Masonry [101]");
			test::editLayer(geometry, 1, 0.05, "Insulating plaster [102]");
		}
		else {
			// answered by the script's next step
			geometry->findChild<QPushButton *>("pushButton2DConstruction")->click();
		}
		for (int id = 6; id <= 8; ++id) {
			ASSERT_TRUE(test::click(w, QWizard::NextButton));
			ASSERT_EQ(w.currentId(), id);
		}
		ASSERT_TRUE(test::click(w, QWizard::FinishButton));
	}

	/*! The new project made with the assistant, taken over by the handler and saved as
		"<dir>/<name>.h6p"; its file path.
	*/
	QString createAndSave(const WizardRun & run, const QString & name) {
		settings().m_propertyMap[HyrSettings::PT_NP_WIZARD_LAST_USED_CLIMATE_LOCATION] =
			m_dir.path() + "/DB_climate/Example/" + run.m_climateFile;
		HyrProjectHandler & handler = m_window->projectHandler();
		test::ModalScript script({
			[run](QWidget * w) {
				HyrNewProjectWizardDialog * wizard = qobject_cast<HyrNewProjectWizardDialog *>(w);
				if (wizard == nullptr) {
					ADD_FAILURE() << "not the assistant: " << test::describeModal(w);
					test::closeModal(w);
					return;
				}
				drive(*wizard, run);
				if (wizard->isVisible())
					wizard->reject();
			},
			// the 2D construction: masonry with a strip of insulating plaster on its right half
			[](QWidget * w) {
				HyrInput2DConstructionDialog * d = qobject_cast<HyrInput2DConstructionDialog *>(w);
				if (d == nullptr) {
					ADD_FAILURE() << "not the 2D construction dialog: " << test::describeModal(w);
					test::closeModal(w);
					return;
				}
				d->applyRectangles({ test::materialRect("Masonry [101]", 0, 0, 0.2, 0.4),
									 test::materialRect("Insulating plaster [102]", 0.2, 0.2, 0.05, 0.2) });
				d->onAcceptDialog();
			} });
		if (!handler.newProject(m_window.get()))
			return QString();
		const QString dir = m_dir.path() + "/projects";
		if (!QDir().mkpath(dir))
			return QString();
		const QString file = dir + "/" + name + ".h6p";
		if (handler.saveProject(m_window.get(), file) != 0)
			return QString();
		if (run.m_laterClimateFile != nullptr) {
			handler.project().m_init.m_climateDataFilePath =
				KOR::Path(std::string("${Climate Database}/Example/") + run.m_laterClimateFile);
			if (handler.saveProject(m_window.get(), file) != 0)
				return QString();
		}
		return file;
	}
};

} // namespace test

#endif // NewProjectEndToEndFixtureH
