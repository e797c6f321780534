/*
 * Checks the wizard page that lists a new project's materials, from imported rows through database
 * lookups to the list the project stores. Each test gets a fresh page in its own wizard, fills it
 * with setImportedMaterials() and materialAdded(), and reads the result from the table cells,
 * isComplete(), materialNameMapping() and materialReferences(). Imported rows must refer to a
 * hygrothermal material in the databases before the page is complete, while additional rows are
 * only described. Modal dialogs are driven by a script that must be set up before the action that
 * opens them, because that action returns only after the dialog is closed.
 */
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QWizard>

#include <gtest/gtest.h>

#include <HYGRION_Materials.h>

#include "GermanTexts.h"
#include "HyrMaterialDBWidget.h"
#include "HyrNewProjectWPMaterials.h"
#include "WizardTestSupport.h"

namespace {

using test::materialReference;

// Exact background colours of the status cell: green for an imported row that is settled, red for
// one that keeps the page incomplete.
const QColor GREEN(230, 255, 230);
const QColor RED(255, 230, 230);

/*! An imported material with its source ID and proposed reference; base parameters of a brick. */
HyrWizardSeedMaterial imported(std::uint32_t id, const HYGRION::MaterialReference & ref, const QString & name = "Ziegel") {
	// The numbers are given here because the similar-material search must show them again: 1800 as
	// density, and the two moisture contents 0.02 and 0.3 converted to kg/m3.
	HyrWizardSeedMaterial m;
	m.m_sourceId = id;
	m.m_name = name;
	m.m_rho = 1800;
	m.m_lambda = 0.6;
	m.m_mu = 10;
	m.m_Aw = 0.2;
	m.m_theta80 = 0.02;
	m.m_thetaEff = 0.3;
	m.m_materialReference = ref;
	return m;
}

/*! A reference the databases do not hold. */
HYGRION::MaterialReference outside(const std::string & name = "Old brick") {
	// The path has no database placeholder and matches no entry, so a row with this reference is
	// reported as invalid whatever its name is.
	return materialReference(name, "/elsewhere/old_brick.m6");
}

/*! The page in a wizard of its own, over the fixture's material databases. */
class MaterialsPage : public test::WizardFixture {
protected:
	void SetUp() override {
		WizardFixture::SetUp();
		// addPage() makes the wizard the owner of the page, so the page is never deleted here. The
		// base SetUp() has to run first, since the page works on the databases it prepares.
		m_page = new HyrNewProjectWPMaterials;
		m_wizard.addPage(m_page);
		m_table = m_page->findChild<QTableWidget *>("tableWidgetMaterials");
		// A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use
		// m_table without checking it.
		ASSERT_NE(m_table, nullptr);
	}

	// Column 0 holds the colour, column 1 the name and column 2 the status. The row must exist,
	// because item() returns null for a missing cell.
	QString status(int row) const { return m_table->item(row, 2)->text(); }
	QColor statusBackground(int row) const { return m_table->item(row, 2)->background().color(); }
	// An unset brush still reports black as its colour, so only the brush style tells whether a
	// background was set at all.
	bool statusHasBackground(int row) const { return m_table->item(row, 2)->background().style() != Qt::NoBrush; }

	/*! Runs 'action', which opens the database dialog; while it is shown, the dialog's state is
		recorded and each reference of 'takeOver' is taken over in turn; then it is closed.
	*/
	struct DialogRun {
		// Number of dialogs the script handled. The fields below describe the dialog as it opened,
		// before any take-over could change it.
		int			m_count = 0;
		QString		m_nameFilter;
		bool		m_similarity = false;
		bool		m_hygrothermal = false;
		double		m_density = 0;
		double		m_theta80 = 0;
		double		m_thetaEff = 0;
	};
	// The callback runs inside the dialog's own event loop, while action() is still waiting. With
	// two references in 'takeOver' and an imported row selected, the first replaces that row and
	// the second is appended.
	DialogRun runDialog(const std::function<void()> & action, const std::vector<HYGRION::MaterialReference> & takeOver) {
		DialogRun run;
		test::ModalScript script({ [&run, takeOver](QWidget * w) {
			HyrMaterialDBWidget * dialog = qobject_cast<HyrMaterialDBWidget *>(w);
			// An unexpected dialog must be closed as well, otherwise action() would not return and
			// the test would hang instead of failing.
			if (dialog == nullptr) {
				ADD_FAILURE() << "not the database dialog: " << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			run.m_nameFilter = dialog->findChild<QLineEdit *>("lineEditName")->text();
			run.m_similarity = dialog->findChild<QCheckBox *>("checkBoxSearchSimilar")->isChecked();
			run.m_hygrothermal = dialog->findChild<QRadioButton *>("radioButtonHygrothermalSimulation")->isChecked();
			run.m_density = dialog->findChild<QLineEdit *>("lineEditDensity")->text().toDouble();
			run.m_theta80 = dialog->findChild<QLineEdit *>("lineEditTheta80")->text().toDouble();
			run.m_thetaEff = dialog->findChild<QLineEdit *>("lineEditThetaEff")->text().toDouble();
			// The signal is emitted directly, which tests the page's reaction without the dialog's
			// own selection and Import button. ImportButtonOfTheDatabaseDialogAddsTheMaterial
			// covers that path.
			for (const HYGRION::MaterialReference & ref : takeOver)
				emit dialog->materialAddedFromDB(ref);
			dialog->reject();
		} });
		// Must come after the script is in place. When it returns, the callback has filled 'run'.
		action();
		run.m_count = script.count();
		return run;
	}

	// Display names in row order, imported and additional rows alike, so an index here is also a
	// table row.
	std::vector<std::string> names() const {
		std::vector<std::string> n;
		for (const HYGRION::MaterialReference & ref : m_page->materialReferences())
			n.push_back(ref.m_displayName);
		return n;
	}

	// Owns the page and, through it, the table. The two pointers below do not own anything.
	QWizard						m_wizard;
	HyrNewProjectWPMaterials *	m_page = nullptr;
	QTableWidget *				m_table = nullptr;
};

} // namespace


TEST_F(MaterialsPage, StatusOfImportedAndAdditionalRows) {
	struct Case {
		const char *				m_title;
		std::uint32_t				m_id;				// 0: an additional row
		HYGRION::MaterialReference	m_ref;
		const char *				m_status;
		bool						m_green;			// imported rows only
	};
	// The reference decides the colour and the source ID the wording. A hygrothermal reference is
	// always green here: "Matched by id" if the ID is that of a hygrothermal material,
	// "Replacement selected" if it is 999 (unknown) or 8 (thermal-only). With an unusable
	// reference the text says what is wrong with the ID, and a good ID such as 7 leaves only the
	// request to select a material.
	const Case CASES[] = {
		{ "ID and reference of a hygrothermal material", 7, brick(), "Matched by id", true },
		{ "user database material", 10001, clay(), "Matched by id", true },
		{ "no ID, reference outside the databases", 0, outside(), "No source material id", false },
		{ "unknown ID, hygrothermal reference", 999, brick(), "Replacement selected", true },
		{ "unknown ID, reference outside", 999, outside(), "Id not found in material database", false },
		{ "ID of a thermal-only material", 8, foil(), "Id found, but material is not hygrothermal", false },
		{ "ID of a hygrothermal material, thermal-only reference", 7, foil(), "Select hygrothermal material", false },
		{ "ID of a thermal-only material, hygrothermal reference", 8, brick(), "Replacement selected", true },
		// only "${Material Database}/" and the path inside the database directory is found
		{ "database file without placeholder", 7, materialReference("Brick [7]", (m_databaseDir + "/brick_7.m6").toStdString()),
		  "Select hygrothermal material", false },
		{ "placeholder of the other database", 7, materialReference("Brick [7]", "${User Material Database}/brick_7.m6"),
		  "Select hygrothermal material", false },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		// Replaces all rows of the previous case, so the one page can serve every case and the row
		// is always row 0.
		m_page->setImportedMaterials({ imported(c.m_id, c.m_ref) });
		ASSERT_EQ(m_table->rowCount(), 1);
		EXPECT_EQ(status(0), c.m_status);
		EXPECT_EQ(statusBackground(0), c.m_green ? GREEN : RED);
		// With a single imported row, the page is complete exactly when that row is green.
		EXPECT_EQ(m_page->isComplete(), c.m_green);
		EXPECT_EQ(m_table->item(0, 1)->text().toStdString(), c.m_ref.m_displayName);
		// the whole name, which a narrow column elides, and the file: in the folder it lies in,
		// then as the project stores it
		const QString stored = QString::fromStdString(c.m_ref.m_filename.str());
		// For "${Material Database}/brick_7.m6" the tooltip has three lines: the name, the file in
		// m_databaseDir, and the stored form. A path without a placeholder is unchanged by the
		// replacement and is listed once.
		QString folder = stored;
		folder.replace("${Material Database}", m_databaseDir).replace("${User Material Database}", m_userDatabaseDir);
		EXPECT_EQ(m_table->item(0, 1)->toolTip(),
				  QString::fromStdString(c.m_ref.m_displayName) + "\n" + (folder == stored ? stored : folder + "\n" + stored));
		EXPECT_EQ(m_table->item(0, 0)->background().color(), QColor::fromRgba(c.m_ref.m_color.toQRgb()));
		// the colour cell is not selectable, the others are
		EXPECT_FALSE(m_table->item(0, 0)->flags() & Qt::ItemIsSelectable);
		EXPECT_TRUE(m_table->item(0, 2)->flags() & Qt::ItemIsSelectable);
	}

	// additional rows are described but do not block the page
	m_page->setImportedMaterials({ imported(7, brick()) });
	// The imported row before these is valid, so only the additional rows could make the page
	// incomplete.
	m_page->materialAdded(clay());
	m_page->materialAdded(outside());
	ASSERT_EQ(m_table->rowCount(), 3);
	EXPECT_EQ(status(1), "Additional material");
	EXPECT_EQ(status(2), "Invalid selection (not in the material databases)");
	EXPECT_FALSE(statusHasBackground(1));
	EXPECT_FALSE(statusHasBackground(2));
	// Row 2 is invalid, yet the page stays complete, because additional rows do not count in this
	// check.
	EXPECT_TRUE(m_page->isComplete());
}


// An additional row that cannot take part in a hygrothermal calculation says why, in the
// program's language, from the findings of the database's check of the material.
TEST_F(MaterialsPage, InvalidAdditionalRowSaysWhy) {
	using EW = MM::ErrorOrWarning;
	// NUM_FPT fills the place of the related item when there is none. The case with Theta_Por and
	// Theta_Eff passes a real item there and so builds its entry itself.
	const auto error = [](EW::ErrorType kind, MM::FunctionParameterType item, const char * message) {
		return EW(true, false, kind, item, MM::NUM_FPT, message);
	};
	struct Case {
		const char *				m_title;
		bool						m_thermalOnly;
		std::vector<EW>				m_findings;
		const char *				m_english;
		const char *				m_german;
	};
	// For a thermal-only material, missing storage takes precedence: if storage and liquid
	// transport are both missing, only storage is named. For a material with moisture data, the
	// first finding that can be put into words is used and later ones are dropped.
	const std::vector<Case> cases = {
		{ "thermal data only, no moisture storage", true,
		  { EW(false, false, EW::NO_ERROR, MM::FPT_LAMBDA),
			error(EW::MISSING_PARAMETER, MM::FPT_THETA_EFF, "Theta_Eff not given! It is necessary for moisture storage"),
			error(EW::MISSING_STORAGE, MM::FPT_MOISTURE_STORAGE_SECTION, "No moisture storage function or model given"),
			error(EW::MISSING_LIQUID_TRANSPORT, MM::FPT_LIQUID_TRANSPORT, "Material is not water tight and no liquid "
				  "transport function exist.") },
		  "Invalid selection (thermal data only: no moisture storage)",
		  "Ungültige Auswahl (nur thermische Daten: keine Feuchtespeicherung)" },
		{ "thermal data and a moisture storage, no transport", true,
		  { error(EW::MISSING_LIQUID_TRANSPORT, MM::FPT_LIQUID_TRANSPORT, "Material is not water tight and no liquid "
				  "transport function exist."),
			// air transport does not count
			error(EW::MISSING_PARAMETER, MM::FPT_KG, "") },
		  "Invalid selection (thermal data only: no moisture transport)",
		  "Ungültige Auswahl (nur thermische Daten: kein Feuchtetransport)" },
		// air transport and a problem the editor has no words for are passed over
		{ "moisture data with errors: the material editor's words for the first it describes", false,
		  { error(EW::MISSING_PARAMETER, MM::FPT_KG, ""),
			error(EW::INVALID_PARAMETER, MM::FPT_THETA_POR, "Theta_Por < Theta_Eff"),
			error(EW::MISSING_STORAGE, MM::FPT_MOISTURE_STORAGE_SECTION, "No moisture storage function or model given"),
			error(EW::MISSING_LIQUID_TRANSPORT, MM::FPT_LIQUID_TRANSPORT, "") },
		  "Invalid selection (moisture storage section. No moisture storage exist (no function and no model).)",
		  "Ungültige Auswahl (Abschnitt Feuchtespeicherung. Keine Feuchtespeicherung vorhanden (weder Funktion noch "
		  "Modell).)" },
		{ "moisture data, an error with a related item", false,
		  { EW(true, false, EW::PARAMETER_RELATION, MM::FPT_THETA_POR, MM::FPT_THETA_EFF, "") },
		  "Invalid selection (base parameter Theta_Por. Theta_Por is smaller than Theta_Eff.)",
		  "Ungültige Auswahl (Basisparameter Theta_Por. Theta_Por ist kleiner als Theta_Eff.)" },
		{ "no finding at all", false, {},
		  "Invalid selection (the material check finds an error)",
		  "Ungültige Auswahl (die Materialprüfung findet einen Fehler)" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_title);
		// Entry 1 is the one foil() refers to. It is changed in place, and both fields are set in
		// every case so that nothing carries over from the case before.
		HyrMaterialDBEntry & foilEntry = settings().m_materialDB[1];
		foilEntry.m_thermalOnly = c.m_thermalOnly;
		foilEntry.m_checkResults = c.m_findings;
		// The rows are cleared so that the foil is row 0 again. The findings must be set before
		// materialAdded(), which writes the status text into the cell.
		m_page->setImportedMaterials({});
		m_page->materialAdded(foil());
		EXPECT_EQ(status(0).toStdString(), c.m_english);
		EXPECT_EQ(m_table->item(0, 2)->toolTip().toStdString(), c.m_english);
		{
			// The inner block ends the German translation before the next case expects English
			// text in the table.
			test::German german;
			ASSERT_TRUE(german.m_loaded);
			// statusText() composes the text in the language in force now, whereas the cell was
			// filled while English was active.
			EXPECT_EQ(m_page->statusText(0).toStdString(), c.m_german);
		}
	}
	// outside the databases
	m_page->setImportedMaterials({});
	m_page->materialAdded(outside());
	test::German german;
	EXPECT_EQ(m_page->statusText(0).toStdString(), "Ungültige Auswahl (nicht in den Materialdatenbanken)");
}


TEST_F(MaterialsPage, EmptyListThenFirstMaterial) {
	EXPECT_EQ(m_page->title(), "Material setup");
	EXPECT_EQ(m_page->findChild<QLabel *>("labelExplanation")->text(),
			  "One can add all materials necessary for the current project. If a material is not included in the "
			  "database add a similar material and change it later. If a material was added by mistake, it can also be "
			  "removed later.");
	// An empty list does not let the user continue, even though no row is invalid.
	EXPECT_FALSE(m_page->isComplete());
	int completeChanges = 0;
	QObject::connect(m_page, &QWizardPage::completeChanged, [&completeChanges]() { ++completeChanges; });
	// with no row selected the dialog opens with reset filters; every take-over is appended
	const DialogRun run = runDialog([this]() { m_page->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click(); },
									{ brick(), foil() });
	EXPECT_EQ(run.m_count, 1);
	EXPECT_EQ(run.m_nameFilter, "");
	EXPECT_FALSE(run.m_similarity);
	EXPECT_EQ(names(), std::vector<std::string>({ "Brick [7]", "Foil [8]" }));
	// One signal for each take-over, so the wizard can update its buttons while the dialog is
	// still open.
	EXPECT_EQ(completeChanges, 2);
	// The foil is thermal-only but was added as an additional row, so it does not block.
	EXPECT_TRUE(m_page->isComplete());
	// the new row is selected
	EXPECT_EQ(m_table->currentRow(), 1);
	// additional rows only: no name mapping
	EXPECT_TRUE(m_page->materialNameMapping().empty());
}


TEST_F(MaterialsPage, ImportedRowIsReplacedFromTheSimilarMaterialSearch) {
	// Row 1 carries two names: "Altziegel" from the source project and "Old brick" from the
	// proposed reference. The search below uses the first, the name mapping the second.
	m_page->setImportedMaterials({ imported(7, brick()), imported(0, outside(), "Altziegel"), imported(10001, clay()) });
	EXPECT_EQ(status(1), "No source material id");
	EXPECT_EQ(statusBackground(1), RED);
	EXPECT_FALSE(m_page->isComplete());

	// the second row selected: the dialog searches materials similar to it, the first take-over
	// replaces the row, the second is appended
	m_table->selectRow(1);
	// Three imported rows become four: the brick takes the place of row 1, and the foil is added
	// as row 3.
	const DialogRun run = runDialog([this]() { m_page->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click(); },
									{ brick(), foil() });
	EXPECT_EQ(run.m_nameFilter, "Altziegel");
	EXPECT_TRUE(run.m_similarity);
	EXPECT_TRUE(run.m_hygrothermal);
	EXPECT_DOUBLE_EQ(run.m_density, 1800);
	// moisture contents in kg/m3
	EXPECT_DOUBLE_EQ(run.m_theta80, 20);
	// Volume fractions times the density of water, 1000 kg/m3: 0.02 becomes 20 and 0.3 becomes
	// 300.
	EXPECT_DOUBLE_EQ(run.m_thetaEff, 300);
	EXPECT_EQ(names(), std::vector<std::string>({ "Brick [7]", "Brick [7]", "Clay plaster [10001]", "Foil [8]" }));
	EXPECT_EQ(status(1), "Replacement selected");
	EXPECT_EQ(statusBackground(1), GREEN);
	EXPECT_EQ(status(3), "Invalid selection (thermal data only)");
	EXPECT_TRUE(m_page->isComplete());
	// Each key is the reference name at import and each value the name now in the row, so "Old
	// brick" leads to "Brick [7]". The appended foil has no entry, because it was not imported.
	EXPECT_EQ(m_page->materialNameMapping(), (std::map<std::string, std::string>{
		{ "Brick [7]", "Brick [7]" }, { "Old brick", "Brick [7]" }, { "Clay plaster [10001]", "Clay plaster [10001]" } }));

	// replaced by a thermal-only material: the row blocks again
	m_table->selectRow(1);
	runDialog([this]() { m_page->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click(); }, { foil() });
	// The source ID of the row is still 0, so the status goes back to the reason given by the ID
	// and does not mention the foil.
	EXPECT_EQ(status(1), "No source material id");
	EXPECT_FALSE(m_page->isComplete());

	// an additional row selected: reset filters, appended; a double click on the material opens
	// the dialog for that row directly
	m_table->selectRow(3);
	const DialogRun additional = runDialog([this]() { m_page->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click(); },
										   { clay() });
	EXPECT_EQ(additional.m_nameFilter, "");
	// Three imported rows, the foil and now the clay plaster. Had the selected row 3 been
	// replaced, the count would still be 4.
	EXPECT_EQ(m_page->materialReferences().size(), 5u);
	// The row comes from the signal's argument, not from the current selection. Row 1 is an
	// imported row, so it is replaced and the count stays at 5.
	runDialog([this]() { emit m_table->cellDoubleClicked(1, 1); }, { clay() });
	EXPECT_EQ(names()[1], "Clay plaster [10001]");
	EXPECT_EQ(status(1), "Replacement selected");
	EXPECT_EQ(m_page->materialReferences().size(), 5u);
	EXPECT_TRUE(m_page->isComplete());
}


TEST_F(MaterialsPage, ColourCellDoubleClick) {
	m_page->setImportedMaterials({ imported(7, brick()) });
	m_page->materialAdded(foil());
	// A copy taken before any dialog, since the reference itself is changed by the last case.
	const KOR::Color before = m_page->materialReferences()[0].m_color;

	struct Case {
		const char *	m_title;
		int				m_row;
		bool			m_dialog;		// the colour dialog opens
		bool			m_choose;		// red is chosen (else Cancel)
	};
	// The order matters: the "red" case comes last and expects the dialog to start with the colour
	// from before, which also shows that Cancel changed nothing. Row 2 is the first index past the
	// two existing rows.
	const Case CASES[] = {
		{ "Cancel", 0, true, false },
		{ "row outside the list", 2, false, false },
		{ "red", 0, true, true },
	};
	for (const Case & c : CASES) {
		SCOPED_TRACE(c.m_title);
		QString title;
		QColor initial;
		test::ModalScript script({ [&title, &initial, c](QWidget * w) {
			QColorDialog * dialog = qobject_cast<QColorDialog *>(w);
			// Another kind of dialog is closed without taking its title, so the title check below
			// fails instead of the test hanging.
			if (dialog == nullptr) {
				test::closeModal(w);
				return;
			}
			title = dialog->windowTitle();
			initial = dialog->currentColor();
			if (c.m_choose) {
				dialog->setCurrentColor(Qt::red);
				dialog->accept();
			}
			else {
				dialog->reject();
			}
		} });
		// Column 0 opens the colour dialog; the other columns open the material database.
		emit m_table->cellDoubleClicked(c.m_row, 0);
		ASSERT_EQ(script.count(), c.m_dialog ? 1 : 0);
		if (c.m_dialog) {
			EXPECT_EQ(title, "Select material color");
			EXPECT_EQ(initial, QColor::fromRgba(before.toQRgb()));
		}
		EXPECT_EQ(m_table->rowCount(), 2);
	}
	EXPECT_EQ(m_table->item(0, 0)->background().color(), QColor(Qt::red));
	// The colour is kept in the cell and in the reference that gets stored, and both have to
	// change together.
	EXPECT_EQ(m_page->materialReferences()[0].m_color.toQRgb(), QColor(Qt::red).rgba());
	// the other row and the reference's other data stay
	EXPECT_EQ(m_page->materialReferences()[0].m_displayName, "Brick [7]");
	EXPECT_EQ(m_page->materialReferences()[1].m_color.toQRgb(), foil().m_color.toQRgb());
}


TEST_F(MaterialsPage, NameMappingAndStore) {
	// two imported materials proposed under the same name: the second row's name wins
	m_page->setImportedMaterials({ imported(0, outside("Brick (imported)")), imported(0, outside("Brick (imported)")),
								   imported(7, brick()) });
	runDialog([this]() { emit m_table->cellDoubleClicked(0, 1); }, { brick() });
	// Column 2 opens the database dialog just as column 1 does.
	runDialog([this]() { emit m_table->cellDoubleClicked(1, 2); }, { clay() });
	// Three imported rows give two entries, because the first two share a key: row 0 enters "Brick
	// [7]" and row 1 overwrites it with "Clay plaster [10001]".
	EXPECT_EQ(m_page->materialNameMapping(), (std::map<std::string, std::string>{
		{ "Brick (imported)", "Clay plaster [10001]" }, { "Brick [7]", "Brick [7]" } }));

	// the project's list is replaced by a copy
	HYGRION::Materials materials;
	// An entry already in the list shows whether storing replaces or appends: the size must be 3
	// afterwards, not 4.
	materials.m_materialReferences = { foil() };
	m_page->storeMaterials(materials);
	ASSERT_EQ(materials.m_materialReferences.size(), 3u);
	for (std::size_t i = 0; i < 3; ++i) {
		EXPECT_EQ(materials.m_materialReferences[i].m_displayName, m_page->materialReferences()[i].m_displayName);
		EXPECT_EQ(materials.m_materialReferences[i].m_filename, m_page->materialReferences()[i].m_filename);
		EXPECT_EQ(materials.m_materialReferences[i].m_color.toQRgb(), m_page->materialReferences()[i].m_color.toQRgb());
	}
	// The page now has four rows while the stored list keeps three, so later changes on the page
	// do not reach the project.
	m_page->materialAdded(foil());
	EXPECT_EQ(materials.m_materialReferences.size(), 3u);

	// new imported data replace the rows
	m_page->setImportedMaterials({});
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(m_page->isComplete());
}


// The browser's own Import button hands the selected material to the page while no project is
// open: the assistant can be finished with a database material.
TEST_F(MaterialsPage, ImportButtonOfTheDatabaseDialogAddsTheMaterial) {
	// The Import button forms the display name from the database entry, and "Brick" with ID 7
	// gives the "Brick [7]" expected below. It has to be set before the dialog opens.
	settings().m_materialDB[0].m_material.m_identification.m_name.setString("Brick", "en");
	EXPECT_FALSE(m_page->isComplete());
	test::ModalScript script({ [](QWidget * w) {
		HyrMaterialDBWidget * dialog = qobject_cast<HyrMaterialDBWidget *>(w);
		if (dialog == nullptr) {
			ADD_FAILURE() << "not the database dialog: " << test::describeModal(w);
			test::closeModal(w);
			return;
		}
		QTableView * table = dialog->findChild<QTableView *>("tableViewMaterialDB");
		const QAbstractItemModel * model = table->model();
		// The row is found by the ID shown in column 0, so the test does not depend on the sort
		// order. If no row matches, nothing is selected and the size check after the dialog fails.
		for (int r = 0; r < model->rowCount(); ++r) {
			if (model->data(model->index(r, 0)).toString() == "7")
				table->selectionModel()->select(model->index(r, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
		}
		dialog->findChild<QPushButton *>("pushButtonImport")->click();
		// The test closes the dialog itself after the import, so that the click that opened it can
		// return.
		dialog->reject();
	} });
	m_page->findChild<QPushButton *>("pushButtonOpenMaterialDB")->click();
	EXPECT_EQ(script.classes(), "HyrMaterialDBWidget");
	ASSERT_EQ(m_page->materialReferences().size(), 1u);
	EXPECT_EQ(m_page->materialReferences()[0].m_displayName, "Brick [7]");
	// The reference must use the placeholder form: with the absolute path of the same file, the
	// page would not find the material in the database.
	EXPECT_EQ(m_page->materialReferences()[0].m_filename.str(), "${Material Database}/brick_7.m6");
	EXPECT_TRUE(m_page->isComplete());
}
