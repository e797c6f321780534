// A new user's first project (the test program's home folder is fresh): the assistant over the
// built-in material and climate databases, the project check, a year computed by HygrionSolver
// and the assessment report.

#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTableView>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <QtVela_ParameterEdit.h>

#include "HyrClimateTreeSelector.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrMaterialDBWidget.h"
#include "HyrNewProjectWPLocation.h"
#include "HyrProjectCheck.h"
#include "HyrProjectHandler.h"
#include "ReportPdfSupport.h"
#include "TestProcess.h"
#include "WizardPagesFixture.h"

namespace {

const QString RESOURCES = HYGRION_RESOURCES_DIR;

/*! The layers of the wall from outside to inside: built-in material ID, thickness (m). */
const struct {
	unsigned int	m_id;
	double			m_thickness;
} LAYERS[] = { { 1004, 0.365 }, { 1007, 0.01 }, { 1008, 0.06 }, { 1005, 0.01 } };

/*! Settings over the shipped databases, the user databases in the fresh home folder, and the
	main window, whose reading of the material database has ended.
*/
class NewProjectOutOfTheBox : public ::testing::Test {
protected:
	void SetUp() override {
		HyrSettings & s = m_settings.m_settings;
		s.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = RESOURCES + "/DB_materials";
		s.m_directories[HyrSettings::DT_CLIMATE_DATABASE] = RESOURCES + "/DB_climate";
		m_window.reset(new HyrMainWindow);
		ASSERT_TRUE(test::waitFor([&s]() { return s.m_materialDB.size() == 32; }))
			<< s.m_materialDB.size() << " built-in materials";
	}
	void TearDown() override {
		m_window.reset();
	}

	/*! The display name that the database dialog gives the reference of a built-in material. */
	static QString displayName(unsigned int id) {
		for (const HyrMaterialDBEntry & e : HyrSettings::instance().m_materialDB)
			if (e.m_material.m_id == id)
				return QString("%1 [%2]").arg(QString::fromStdString(e.m_material.m_identification.m_name.string("en", true)))
										 .arg(id);
		return QString();
	}

	/*! In the material database dialog: selects the rows of the layers' materials, imports them
		and closes the dialog, as the user does.
	*/
	static void importLayerMaterials(QWidget * w) {
		std::vector<unsigned int> ids;
		for (const auto & layer : LAYERS)
			ids.push_back(layer.m_id);
		importMaterials(w, ids);
	}

	/*! In the material database dialog: imports the built-in materials of the IDs one by one and
		closes the dialog.
	*/
	static void importMaterials(QWidget * w, const std::vector<unsigned int> & ids) {
		HyrMaterialDBWidget * dialog = qobject_cast<HyrMaterialDBWidget *>(w);
		if (dialog == nullptr) {
			ADD_FAILURE() << "not the material database: " << test::describeModal(w);
			test::closeModal(w);
			return;
		}
		QTableView * table = dialog->findChild<QTableView *>("tableViewMaterialDB");
		QSortFilterProxyModel * proxy = qobject_cast<QSortFilterProxyModel *>(table->model());
		ASSERT_NE(proxy, nullptr);
		QPushButton * import = dialog->findChild<QPushButton *>("pushButtonImport");
		// one material at a time: the import takes a single selected row
		for (unsigned int id : ids) {
			int found = -1;
			for (int row = 0; row < proxy->rowCount(); ++row) {
				const HyrMaterialDBEntry * e = HyrMaterialDBTableModel::entry(proxy->mapToSource(proxy->index(row, 0)).row());
				if (e != nullptr && e->m_material.m_id == id)
					found = row;
			}
			EXPECT_GE(found, 0) << "built-in material " << id << " not listed";
			if (found < 0)
				continue;
			table->selectionModel()->select(proxy->index(found, 0),
											QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
			EXPECT_TRUE(import->isEnabled()) << id;
			import->click();
		}
		dialog->findChild<QPushButton *>("pushButtonClose")->click();
	}

	/*! Drives the assistant from the first to the last page with its defaults where the user
		keeps them: hygrothermal, one year, the default location, the wall of LAYERS, the default
		interfaces (driving rain on), outputs and assessments; then Finish.
	*/
	static void drive(HyrNewProjectWizardDialog & w) {
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		ASSERT_TRUE(test::click(w, QWizard::NextButton));
		ASSERT_EQ(w.currentId(), 2);
		w.currentPage()->findChild<QRadioButton *>("radioButtonHygrothermalSimulation")->click();
		w.currentPage()->findChild<QComboBox *>("comboBoxUnitDuration")->setCurrentText("d");
		QtVela::ParameterEdit * duration = w.currentPage()->findChild<QtVela::ParameterEdit *>("lineEditDuration");
		duration->setText("365");
		emit duration->editingFinished();
		ASSERT_TRUE(test::click(w, QWizard::NextButton));

		// a first start selects the De Bilt station of the built-in database, which holds rain
		ASSERT_EQ(w.currentId(), 3);
		HyrClimateTreeSelector * tree = w.currentPage()->findChild<HyrClimateTreeSelector *>();
		EXPECT_EQ(tree->selectedClimate().m_name, "NLD_De_Bilt_2000");
		const QString description = w.currentPage()->findChild<QTextBrowser *>("textBrowserDescription")->toPlainText();
		// the file's country code by the country's name, as the climate views show it
		EXPECT_TRUE(description.contains("City/Country: De Bilt/Netherlands")) << description.toStdString();
		EXPECT_FALSE(description.contains(HyrNewProjectWPLocation::noRainText()));
		ASSERT_TRUE(test::click(w, QWizard::NextButton));

		ASSERT_EQ(w.currentId(), 4);
		w.currentPage()->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click();
		ASSERT_TRUE(test::click(w, QWizard::NextButton));

		ASSERT_EQ(w.currentId(), 5);
		HyrNewProjectWPGeometry * geometry = qobject_cast<HyrNewProjectWPGeometry *>(w.currentPage());
		geometry->findChild<QComboBox *>("comboBoxGeometryType")->setCurrentIndex(0);
		geometry->findChild<QSpinBox *>("spinBoxColumnCount")->setValue(4);
		for (int i = 0; i < 4; ++i)
			test::editLayer(geometry, i, LAYERS[i].m_thickness, displayName(LAYERS[i].m_id));
		for (int id = 6; id <= 8; ++id) {
			ASSERT_TRUE(test::click(w, QWizard::NextButton));
			ASSERT_EQ(w.currentId(), id);
		}
		// the location holds rain: no note on the interfaces page
		ASSERT_TRUE(test::click(w, QWizard::FinishButton));
	}

	/*! The step of a modal script that drives the assistant with 'inside' and cancels it when
		'inside' left it open; another window fails the test.
	*/
	static test::ModalScript::Step assistant(std::function<void(HyrNewProjectWizardDialog &)> inside) {
		return [inside](QWidget * w) {
			HyrNewProjectWizardDialog * wizard = qobject_cast<HyrNewProjectWizardDialog *>(w);
			if (wizard == nullptr) {
				ADD_FAILURE() << "not the assistant: " << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			inside(*wizard);
			if (wizard->isVisible())
				wizard->reject();
		};
	}

	/*! The errors of the project check, each as "<object>: <message>". */
	static std::vector<std::string> checkErrors(HyrProjectHandler & handler) {
		std::vector<std::string> errors;
		for (const HyrProjectCheckObject & o : HyrProjectCheck::checkProject(handler.project(), handler))
			for (const HyrProjectCheckMessage & m : o.m_messages)
				if (m.m_severity == HyrProjectCheckMessage::SV_ERROR)
					errors.push_back(o.m_name.toStdString() + ": " + m.m_text.toStdString());
		return errors;
	}

	test::SettingsScope				m_settings;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


TEST_F(NewProjectOutOfTheBox, InteriorInsulationOnMasonryFromTheBuiltInDatabases) {
	HyrProjectHandler & handler = m_window->projectHandler();
	{
		test::ModalScript script({ assistant(&NewProjectOutOfTheBox::drive), &NewProjectOutOfTheBox::importLayerMaterials });
		ASSERT_TRUE(handler.newProject(m_window.get()));
		EXPECT_EQ(script.count(), 2);
	}
	const HYGRION::Project & project = handler.project();
	ASSERT_EQ(project.m_materials.m_materialReferences.size(), 4u);
	EXPECT_EQ(project.m_init.m_climateDataFilePath.str(), "${Climate Database}/Europe/Netherlands/NLD_De_Bilt_2000.epw");
	// the outdoor interface with its driving rain
	bool drivingRain = false;
	for (const HYGRION::Interface & i : project.m_conditions.m_interfaceList)
		drivingRain = drivingRain || i.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].isEnabled();
	EXPECT_TRUE(drivingRain);
	EXPECT_FALSE(project.m_assessment.m_assessmentTypes.empty());

	const QString dir = QDir::homePath() + "/projects";
	ASSERT_TRUE(QDir().mkpath(dir));
	const QString file = dir + "/wall.h6p";
	ASSERT_EQ(handler.saveProject(m_window.get(), file), 0);

	// the project check finds no error
	const std::vector<std::string> errors = checkErrors(handler);
	EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

	// a year of the saved project
	const test::ProcessResult solver = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--num-threads=1", file.toStdString() },
														dir.toStdString());
	ASSERT_EQ(solver.exitCode, 0) << solver.out << solver.err;

	// the assessment report of the finished run and its verdicts
	const QString pdf = dir + "/assessment.pdf";
	QString reportErrors;
	ASSERT_EQ(test::runReportPdf({ file, "output1d", pdf }, &reportErrors), 0) << reportErrors.toStdString();
	// the text extraction joins "fi" into one ligature
	const QString text = test::pdfText(pdf).simplified().replace(QChar(0xFB01), "fi");
	// the location and the materials found in the built-in databases; the U-value by hand:
	// R = 0.365/0.5 + 0.01/0.6 + 0.06/0.06 + 0.01/0.2 = 1.797 m2K/W, with 1/12 and 0.125 m2K/W at
	// the surfaces U = 1/2.005 = 0.499 W/m2K
	for (const char * expected : { "Country: Netherlands Town: De Bilt", "Thermal resistance 1.797 m2K/W", "U-value 0.499 W/m2K",
								   "Calculation time Calculation finished",
								   // the three verdicts: moisture accumulation, frost and mould
								   "Steady state not reached. Extend simulation time up to 10 years.",
								   "No area with frost risk found. Construction fulfills the frost criterion.",
								   "No value is higher than 80%. Mould growth is very unlikely." })
		EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}


// The assistant with every default kept, one built-in material imported: its single layer is
// discretised, the check finds no error and the solver initialises the saved project.
TEST_F(NewProjectOutOfTheBox, TheAssistantsDefaultsGiveAProjectThatRuns) {
	HyrProjectHandler & handler = m_window->projectHandler();
	{
		test::ModalScript script({
			assistant([](HyrNewProjectWizardDialog & wizard) {
				// every page as it opens, no more clicks than pages
				for (int i = 0; i < 8 && wizard.currentId() < 4; ++i)
					test::click(wizard, QWizard::NextButton);
				ASSERT_EQ(wizard.currentId(), 4);
				wizard.currentPage()->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click();
				for (int i = 0; i < 8 && wizard.currentId() < 8; ++i)
					test::click(wizard, QWizard::NextButton);
				ASSERT_EQ(wizard.currentId(), 8);
				ASSERT_TRUE(test::click(wizard, QWizard::FinishButton));
			}),
			[](QWidget * w) { importMaterials(w, { LAYERS[0].m_id }); } });
		ASSERT_TRUE(handler.newProject(m_window.get()));
		EXPECT_EQ(script.count(), 2);
	}
	const HYGRION::Project & project = handler.project();
	ASSERT_EQ(project.m_materials.m_materialReferences.size(), 1u);
	// one layer of 0.1 m, refined towards both sides
	const std::vector<double> & x = project.m_discretization.m_xSteps.m_data;
	EXPECT_GT(x.size(), 3u);
	EXPECT_NEAR(std::accumulate(x.begin(), x.end(), 0.0), 0.1, 1e-12);
	EXPECT_EQ(project.m_discretization.m_ySteps.m_data.size(), 1u);

	const std::vector<std::string> errors = checkErrors(handler);
	EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

	const QString dir = QDir::homePath() + "/defaults";
	ASSERT_TRUE(QDir().mkpath(dir));
	const QString file = dir + "/wall.h6p";
	ASSERT_EQ(handler.saveProject(m_window.get(), file), 0);
	const test::ProcessResult solver = test::runProcess(HYGRION_SOLVER_PROGRAM, { "--test-init", file.toStdString() },
														dir.toStdString());
	EXPECT_EQ(solver.exitCode, 0) << solver.out << solver.err;
}
