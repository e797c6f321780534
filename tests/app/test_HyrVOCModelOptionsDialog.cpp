#include <functional>

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <HYGRION_ModelSettingsVOC.h>

#include <POM_PollutantModule.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "HyrBoldFaceItemDelegate.h"
#include "HyrVOCMaterialMappingDelegate.h"
#include "HyrVOCModelOptionsDialog.h"
#include "SimulationTestSupport.h"
#include "TestMessageCapture.h"

using HYGRION::ModelSettingsVOC;

namespace {

const QString TOLUENE_DB = QString(HYGRION_TEST_DATA_DIR) + "/chemistry/voc_toluene.vdb";
const QString THREE_DB = QString(HYGRION_TEST_DATA_DIR) + "/app/voc_three.vdb";
const QString VOC_TIGHT = "VOC-tight (no VOC transport and storage)";
const QColor ERROR_COLOR(0x80, 0x00, 0x00);

/*! Records the font of every cell text the bold-face delegate draws. */
class RecordingBoldFaceDelegate : public HyrBoldFaceItemDelegate {
public:
	RecordingBoldFaceDelegate() : HyrBoldFaceItemDelegate(nullptr) {}
	mutable QStringList m_drawn;
protected:
	void drawDisplay(QPainter * painter, const QStyleOptionViewItem & option, const QRect & rect,
					 const QString & text) const override
	{
		m_drawn << text + (option.font.weight() == QFont::Bold ? " bold" : "");
		HyrBoldFaceItemDelegate::drawDisplay(painter, option, rect, text);
	}
};

class HyrVOCModelOptionsDialogTest : public test::SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		m_projectDir = QFileInfo(loadExample()).absolutePath();
		m_dialog.reset(new HyrVOCModelOptionsDialog(nullptr));
	}
	void TearDown() override {
		m_dialog.reset();
		SimulationTest::TearDown();
	}

	/*! Runs edit() as the salt dialog's tests do: 'action' works in the shown dialog, which is
		then accepted or rejected; 'more' answers the windows the action opens.
	*/
	int run(ModelSettingsVOC & settings, const std::function<void()> & action, bool accept = true,
			const std::vector<test::ModalScript::Step> & more = {})
	{
		return test::runEditDialog(m_dialog.get(), settings, action, accept, more, m_seen);
	}
	/*! Settings with the database in the given file and the VOC. */
	static ModelSettingsVOC settingsFor(const QString & database, const std::string & voc) {
		ModelSettingsVOC s;
		s.m_vocDatabase = KOR::Path(database.toStdString());
		s.m_vocID = voc;
		return s;
	}

	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QTableWidget * vocs() { return child<QTableWidget>("tableWidgetVOCSpecies"); }
	QTableWidget * mapping() { return child<QTableWidget>("tableWidgetMaterialMapping"); }
	QLabel * info() { return child<QLabel>("labelInfo"); }
	QLabel * hint() { return child<QLabel>("labelMatMappingInfo"); }
	QString boldFace() { return static_cast<HyrBoldFaceItemDelegate *>(vocs()->itemDelegate())->m_boldFaceText; }
	/*! The cells of a table, joined by "|" per row. */
	static QStringList rows(const QTableWidget * table) {
		QStringList l;
		for (int r = 0; r < table->rowCount(); ++r) {
			QStringList cells;
			for (int c = 0; c < table->columnCount(); ++c)
				cells << (table->item(r, c) == nullptr ? QString("<null>") : table->item(r, c)->text());
			l << cells.join("|");
		}
		return l;
	}
	/*! The texts of the mapping column's editor for a row, and its preselected entry. */
	QStringList editorEntries(int row, QString & preselected) {
		QComboBox * combo = openEditor(row);
		EXPECT_NE(combo, nullptr);
		if (combo == nullptr)
			return QStringList();
		QStringList entries;
		for (int i = 0; i < combo->count(); ++i)
			entries << combo->itemText(i);
		preselected = combo->currentText();
		QTest::keyClick(combo, Qt::Key_Escape);
		EXPECT_EQ(editor(row), nullptr);
		closedEditorsGone();
		return entries;
	}
	/*! Chooses the entry in the mapping column's editor of a row and confirms with Return. */
	void choose(int row, const QString & entry) {
		QComboBox * combo = openEditor(row);
		ASSERT_NE(combo, nullptr);
		combo->setCurrentText(entry);
		ASSERT_EQ(combo->currentText(), entry);
		QTest::keyClick(combo, Qt::Key_Return);
		// the delegate commits the choice and closes the editor through the event loop
		EXPECT_TRUE(test::processEventsUntil([this, row]() { return editor(row) == nullptr; }, 5));
		closedEditorsGone();
	}
	/*! The open editor of the mapping column in a row, or nullptr. */
	QComboBox * editor(int row) {
		return qobject_cast<QComboBox *>(mapping()->indexWidget(mapping()->model()->index(row, 1)));
	}
	/*! Opens the editor of the mapping column in a row. */
	QComboBox * openEditor(int row) {
		mapping()->setCurrentCell(row, 1);
		mapping()->editItem(mapping()->item(row, 1));
		return editor(row);
	}
	/*! A closed editor is deleted later; inside the dialog's event loop that needs a nudge. */
	static void closedEditorsGone() {
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}

	QString									m_projectDir;
	std::unique_ptr<HyrVOCModelOptionsDialog>	m_dialog;
	std::vector<test::ModalScript::Seen>	m_seen;
};

} // namespace


TEST_F(HyrVOCModelOptionsDialogTest, StoredVocIsCurrentAndTheMappingListsTheProjectMaterials) {
	ModelSettingsVOC settings = settingsFor(TOLUENE_DB, "Toluene");
	// a mapping of a material reference the project does not have any more
	settings.m_materialMapping = { { "Masonry", "Gypsum" }, { "Removed material", "Concrete" } };
	const int result = run(settings, [&]() {
		EXPECT_EQ(m_dialog->windowTitle(), "Pollutant/VOC model options");
		EXPECT_EQ(info()->text(), "Database contains 1 VOCs and 2 materials.");
		// molar mass 0.09214 kg/mol shown in g/mol; R / M = 8.314472 / 0.09214 = 90.24 J/kgK
		EXPECT_EQ(rows(vocs()), QStringList({ "Toluene|methylbenzene|C7H8|92.1400|867|90.2" }));
		EXPECT_EQ(vocs()->item(0, 0)->data(Qt::UserRole).toUInt(), 0u);
		EXPECT_EQ(vocs()->item(0, 3)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
		EXPECT_EQ(vocs()->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
		EXPECT_EQ(vocs()->currentRow(), 0);
		EXPECT_EQ(boldFace(), "Toluene");
		// one row per material reference, in project order; Dm 1e-9, K 10 from the database
		EXPECT_EQ(rows(mapping()), QStringList({ "Masonry|Gypsum|10|1e-09", "Insulating plaster|" + VOC_TIGHT + "|---|---" }));
		EXPECT_EQ(mapping()->item(0, 0)->flags(), Qt::ItemIsEnabled);
		EXPECT_EQ(mapping()->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
		EXPECT_EQ(hint()->text(), "Select a material parameter set in second column to match the material referenced in the project!");
		EXPECT_NE(hint()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
	});
	EXPECT_EQ(result, QDialog::Accepted);
	EXPECT_EQ(settings.m_vocID, "Toluene");
	EXPECT_EQ(settings.m_vocDatabase.str(), TOLUENE_DB.toStdString());
	// the VOC-tight material stores nothing; the mapping of the removed reference is dropped
	EXPECT_EQ(settings.m_materialMapping, (std::map<std::string, std::string>{ { "Masonry", "Gypsum" } }));
}


TEST_F(HyrVOCModelOptionsDialogTest, MappingChoicesAirAndUnknownMaterials) {
	ModelSettingsVOC settings = settingsFor(TOLUENE_DB, "Toluene");
	settings.m_materialMapping = { { "Insulating plaster", "Air" }, { "Masonry", "Brick" } };
	run(settings, [&]() {
		const QStringList r = rows(mapping());
		ASSERT_EQ(r.size(), 2);
		// no parameter set of Toluene for "Brick"
		EXPECT_EQ(r[0], "Masonry|Brick|???|???");
		// air: Dair(296.15 K) interpolated between 7.6e-6 (273.15 K) and 1.0e-5 m2/s (323.15 K):
		// 7.6e-6 + 23/50 * 2.4e-6 = 8.704e-6
		ASSERT_EQ(mapping()->item(1, 1)->text(), "Air");
		EXPECT_EQ(mapping()->item(1, 2)->text(), "---");
		EXPECT_NEAR(mapping()->item(1, 3)->text().toDouble(), 8.704e-6, 1e-18);

		QString preselected;
		EXPECT_EQ(editorEntries(0, preselected), QStringList({ VOC_TIGHT, "Air", "Gypsum", "Concrete" }));
		EXPECT_EQ(preselected, VOC_TIGHT) << "an unknown material preselects VOC-tight";
		editorEntries(1, preselected);
		EXPECT_EQ(preselected, "Air");

		choose(0, "Concrete");
		EXPECT_EQ(rows(mapping())[0], "Masonry|Concrete|20|5e-10");
		choose(1, VOC_TIGHT);
		EXPECT_EQ(rows(mapping())[1], "Insulating plaster|" + VOC_TIGHT + "|---|---");
		choose(1, "Air");
		EXPECT_EQ(mapping()->item(1, 2)->text(), "---");
	});
	EXPECT_EQ(settings.m_materialMapping,
			  (std::map<std::string, std::string>{ { "Insulating plaster", "Air" }, { "Masonry", "Concrete" } }));

	// Cancel after a choice: the settings stay
	run(settings, [&]() { choose(0, VOC_TIGHT); }, false);
	EXPECT_EQ(settings.m_materialMapping.at("Masonry"), "Concrete");
	// accepted: the VOC-tight material has no entry any more
	run(settings, [&]() { choose(0, VOC_TIGHT); });
	EXPECT_EQ(settings.m_materialMapping, (std::map<std::string, std::string>{ { "Insulating plaster", "Air" } }));
}


TEST_F(HyrVOCModelOptionsDialogTest, SortingKeepsRowsWholeAndAnotherVocRefreshesTheMapping) {
	ModelSettingsVOC settings = settingsFor(THREE_DB, "Acetone");
	settings.m_materialMapping = { { "Masonry", "Gypsum" }, { "Insulating plaster", "Concrete" } };
	run(settings, [&]() {
		// database order until a header is clicked; "Gypsum" and "gypsum" are one material
		EXPECT_EQ(info()->text(), "Database contains 3 VOCs and 2 materials.");
		const QStringList databaseOrder = {
			"Toluene|methylbenzene|C7H8|92.1400|867|90.2",
			"Acetone|propanone|C3H6O|58.0800|784|143.2",		// 8.314472 / 0.05808
			"Hexanal|hexanal|C6H12O|100.1600|814|83.0" };		// 8.314472 / 0.10016
		EXPECT_EQ(rows(vocs()), databaseOrder);
		EXPECT_EQ(vocs()->currentRow(), 1);
		EXPECT_EQ(boldFace(), "Acetone");
		// Acetone in concrete has no diffusion coefficient
		EXPECT_EQ(rows(mapping()), QStringList({ "Masonry|Gypsum|5|2e-09", "Insulating plaster|Concrete|3|???" }));

		// a click on the "Description" header sorts by it: hexanal, methylbenzene, propanone
		QHeaderView * header = vocs()->horizontalHeader();
		QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
						  QPoint(header->sectionViewportPosition(1) + header->sectionSize(1) / 2, header->height() / 2));
		EXPECT_EQ(rows(vocs()), QStringList({ databaseOrder[2], databaseOrder[0], databaseOrder[1] }));
		EXPECT_EQ(vocs()->currentRow(), 2) << "the current VOC moved with its row";
		EXPECT_EQ(boldFace(), "Acetone");

		// another VOC: the coefficients of that VOC, its parameter sets in the editor, the
		// mapping itself unchanged; Hexanal's set is for "gypsum", which "Gypsum" does not name
		vocs()->setCurrentItem(vocs()->item(0, 3));
		EXPECT_EQ(boldFace(), "Hexanal");
		EXPECT_EQ(rows(mapping()), QStringList({ "Masonry|Gypsum|???|???", "Insulating plaster|Concrete|???|???" }));
		QString preselected;
		EXPECT_EQ(editorEntries(0, preselected), QStringList({ VOC_TIGHT, "Air", "gypsum" }));
		EXPECT_EQ(preselected, VOC_TIGHT);
		vocs()->setCurrentItem(vocs()->item(1, 0));
		EXPECT_EQ(boldFace(), "Toluene");
		EXPECT_EQ(rows(mapping()), QStringList({ "Masonry|Gypsum|10|1e-09", "Insulating plaster|Concrete|???|???" }));
	});
	EXPECT_EQ(settings.m_vocID, "Toluene");
	EXPECT_EQ(settings.m_materialMapping,
			  (std::map<std::string, std::string>{ { "Masonry", "Gypsum" }, { "Insulating plaster", "Concrete" } }));

	// reopened while sorted by description: the rows are filled whole, the stored VOC current
	run(settings, [&]() {
		EXPECT_EQ(rows(vocs())[1], "Toluene|methylbenzene|C7H8|92.1400|867|90.2");
		EXPECT_EQ(vocs()->currentRow(), 1);
		EXPECT_EQ(rows(mapping())[0], "Masonry|Gypsum|10|1e-09");
	}, false);
}


TEST_F(HyrVOCModelOptionsDialogTest, WithoutACurrentVocTheStoredSelectionStays) {
	const std::map<std::string, std::string> stored = { { "Masonry", "Gypsum" }, { "Removed material", "Concrete" } };
	// a VOC that the database does not have
	ModelSettingsVOC settings = settingsFor(TOLUENE_DB, "Benzene");
	settings.m_materialMapping = stored;
	run(settings, [&]() {
		EXPECT_EQ(vocs()->rowCount(), 1);
		EXPECT_EQ(vocs()->currentItem(), nullptr);
		EXPECT_TRUE(boldFace().isEmpty());
		EXPECT_EQ(mapping()->rowCount(), 0);
		EXPECT_EQ(hint()->text(), "Please select a VOC in the species table to update the mapping table!");
		EXPECT_EQ(hint()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
	});
	EXPECT_EQ(settings.m_vocID, "Benzene");
	EXPECT_EQ(settings.m_materialMapping, stored);

	// a database that cannot be read: the reason is shown and logged
	const QString broken = m_dir + "/broken.vdb";
	ASSERT_TRUE(test::writeText(broken, "TABLE: VOC_DATA\n\nENTITY  Toluene\n        methylbenzene\n        C7H8\n        heavy\n"));
	settings = settingsFor(broken, "Toluene");
	settings.m_materialMapping = stored;
	test::MessageCapture messages;
	run(settings, [&]() {
		EXPECT_TRUE(info()->text().startsWith("Error reading data base. Original error message:\n")) << info()->text().toStdString();
		EXPECT_GT(info()->text().size(), QString("Error reading data base. Original error message:\n").size());
		EXPECT_EQ(info()->palette().color(QPalette::Active, QPalette::WindowText), ERROR_COLOR);
		EXPECT_EQ(vocs()->rowCount(), 0);
		EXPECT_EQ(mapping()->rowCount(), 0);
	});
	EXPECT_GE(messages.count(KOR::MSG_ERROR), 1u);
	EXPECT_EQ(settings.m_vocID, "Toluene");
	EXPECT_EQ(settings.m_materialMapping, stored);

	// a choice made before the database became unreadable is kept, the VOC too
	settings = settingsFor(TOLUENE_DB, "Toluene");
	settings.m_materialMapping = stored;
	run(settings, [&]() {
		choose(1, "Air");
		QtVela::BrowseFilenameWidget * file = child<QtVela::BrowseFilenameWidget>("databaseFilePath");
		file->m_lineEdit->setText(broken);
		emit file->m_lineEdit->editingFinished();
		child<QPushButton>("pushButtonUpdateSpeciesTables")->click();
		EXPECT_EQ(mapping()->rowCount(), 0);
	});
	EXPECT_EQ(settings.m_vocID, "Toluene");
	EXPECT_EQ(settings.m_vocDatabase.str(), broken.toStdString());
	EXPECT_EQ(settings.m_materialMapping,
			  (std::map<std::string, std::string>{ { "Masonry", "Gypsum" }, { "Insulating plaster", "Air" } }));

	// a missing file
	settings = settingsFor(m_dir + "/missing.vdb", "Toluene");
	run(settings, [&]() {
		EXPECT_EQ(info()->text(), "Invalid file path or data base file not accessible.");
		EXPECT_EQ(vocs()->rowCount(), 0);
	}, false);
}


TEST_F(HyrVOCModelOptionsDialogTest, CoefficientTexts) {
	POM::PollutantModule database;
	database.readDatabase(KOR::Path(THREE_DB.toStdString()));
	POM::VocData withoutAirData;
	withoutAirData.m_name = "Toluene";
	const struct {
		const POM::VocData *	m_voc;
		QString					m_mapped;
		QString					m_partition;
		QString					m_diffusion;
	} cases[] = {
		{ &database.m_vocData[0], VOC_TIGHT, "---", "---" },
		{ &database.m_vocData[0], "Gypsum", "10", "1e-09" },
		{ &database.m_vocData[0], "gypsum", "???", "???" },		// names compared exactly
		{ &database.m_vocData[1], "Concrete", "3", "???" },		// undefined Dm
		{ &database.m_vocData[0], "Air", "---", QString() },	// Dair, checked below
		// a VOC without diffusion data in air: reported, not thrown
		{ &withoutAirData, "Air", "---", "???" },
		{ &withoutAirData, "Gypsum", "10", "1e-09" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE((QString::fromStdString(c.m_voc->m_name) + " " + c.m_mapped).toStdString());
		QString partition;
		QString diffusion;
		HyrVOCModelOptionsDialog::coefficientTexts(database, *c.m_voc, c.m_mapped, partition, diffusion);
		EXPECT_EQ(partition, c.m_partition);
		if (c.m_diffusion.isEmpty())
			EXPECT_NEAR(diffusion.toDouble(), 8.704e-6, 1e-18);
		else
			EXPECT_EQ(diffusion, c.m_diffusion);
	}
}


TEST_F(HyrVOCModelOptionsDialogTest, BoldFaceDelegatePaintsTheWholeRow) {
	QStandardItemModel model(3, 2);
	const char * cells[3][2] = { { "Toluene", "C7H8" }, { "Acetone", "C3H6O" }, { "Toluene x", "C7H8" } };
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 2; ++c)
			model.setItem(r, c, new QStandardItem(cells[r][c]));
	RecordingBoldFaceDelegate delegate;
	delegate.m_boldFaceText = "Acetone";
	QImage image(200, 40, QImage::Format_ARGB32);
	QPainter painter(&image);
	QStyleOptionViewItem option;
	option.rect = QRect(0, 0, 200, 20);
	for (int r = 0; r < 3; ++r)
		for (int c = 0; c < 2; ++c)
			delegate.paint(&painter, option, model.index(r, c));
	EXPECT_EQ(delegate.m_drawn, QStringList({ "Toluene", "C7H8", "Acetone bold", "C3H6O bold", "Toluene x", "C7H8" }));
}


TEST_F(HyrVOCModelOptionsDialogTest, DatabaseFileSectionOfTheVocDialog) {
	const QString source = m_dir + "/voc_toluene.vdb";
	ASSERT_TRUE(QFile::copy(TOLUENE_DB, source));
	QStringList filters;
	ModelSettingsVOC settings;
	run(settings, [&]() {
		EXPECT_EQ(child<QLabel>("label_9")->text(), "Pollutant data base:");
		child<QPushButton>("pushButtonImportDataFile")->click();
		EXPECT_EQ(child<QLabel>("labelFileNameReference")->text(), "${Project Directory}/DB_Pollutants/voc_toluene.vdb");
		// the tables follow the update
		child<QPushButton>("pushButtonUpdateSpeciesTables")->click();
		EXPECT_EQ(vocs()->rowCount(), 1);
	}, true, { [&filters, source](QWidget * w) {
		if (QFileDialog * d = qobject_cast<QFileDialog *>(w))
			filters = d->nameFilters();
		test::chooseFile(source)(w);
	} });
	EXPECT_EQ(filters, QStringList({ "VOC/Pollutant data bases (*.vdb)", "All files (*.*)" }));
	EXPECT_EQ(settings.m_vocDatabase.str(), "${Project Directory}/DB_Pollutants/voc_toluene.vdb");
	EXPECT_EQ(test::fileBytes(m_projectDir + "/DB_Pollutants/voc_toluene.vdb"), test::fileBytes(TOLUENE_DB));
	EXPECT_TRUE(settings.m_vocID.empty()) << "no VOC was chosen";
}
