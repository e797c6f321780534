// Importing a database material from the material database browser into the open project, and
// into the new-project assistant's material list while no project is open.

#include <string>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include "HyrMaterialDBEntry.h"
#include "HyrMaterialDBTableModel.h"
#include "HyrMaterialDBWidget.h"
#include "HyrMaterialReferenceEditDialog.h"
#include "MaterialListFixture.h"

namespace {

using test::ModalScript;
using test::click;

class MaterialDBImport : public test::MaterialListTest {
protected:
	void SetUp() override {
		test::MaterialListTest::SetUp();
		// the reader of the window's start would replace the lists when it finishes
		ASSERT_TRUE(m_window->waitForMaterialDBReading());
		m_builtInDir = m_dir + "/db/builtin";
		QDir().mkpath(m_builtInDir + "/bricks");
		QDir().mkpath(m_dir + "/db/user");
		m_settings.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtInDir;
		m_settings.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_dir + "/db/user";
		const QString file = m_builtInDir + "/bricks/brick_29.m6";
		ASSERT_TRUE(QFile::copy(m_brickFile, file));
		HyrMaterialDBEntry e;
		e.m_material.read(KOR::Path(file.toStdString()));
		e.m_material.m_id = 29;
		// only a language-independent name: the table's language falls back to it
		e.m_material.m_identification.m_name = KOR::MultiLanguageString("Solid brick");
		e.m_thermalUsable = true;
		e.m_hygrothermalUsable = true;
		m_settings.m_settings.m_materialDB.push_back(e);
		m_browser = m_window->materialDBWidget();
	}

	/*! Selects the first row of the browser, then runs 'act'; the modal windows that open are
		answered by 'inner' in order and recorded in m_seen.
	*/
	void runBrowser(const std::function<void()> & act, const std::vector<ModalScript::Step> & inner) {
		QTableView * table = m_browser->findChild<QTableView *>("tableViewMaterialDB");
		ASSERT_EQ(table->model()->rowCount(), 1);
		table->selectionModel()->select(table->model()->index(0, 0),
										QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
		ASSERT_TRUE(m_browser->findChild<QPushButton *>("pushButtonImport")->isEnabled());
		ModalScript script(inner);
		act();
		m_seen = script.m_seen;
	}

	void importButton() { m_browser->findChild<QPushButton *>("pushButtonImport")->click(); }

	bool rowMarked() {
		return m_browser->findChild<QTableView *>("tableViewMaterialDB")->model()->index(0, 0).data(Qt::FontRole)
			   .value<QFont>().bold();
	}

	QString							m_builtInDir;
	HyrMaterialDBWidget *			m_browser = nullptr;
	std::vector<ModalScript::Seen>	m_seen;
};

/*! Accepts the reference dialog as it stands. */
ModalScript::Step acceptReference() {
	return [](QWidget * w) {
		test::pressButtonBox(w, QDialogButtonBox::Ok);
		if (w->isVisible())
			static_cast<QDialog *>(w)->reject();
	};
}

} // namespace


TEST_F(MaterialDBImport, ImportAddsAReferenceOnceThroughTheReferenceDialog) {
	openProject(test::materialXml("Other", (m_builtInDir + "/bricks/brick_29.m6").toStdString()), "");
	QString proposedName;
	QString proposedLabel;
	runBrowser([&]() { importButton(); }, { [&](QWidget * w) {
		proposedName = w->findChild<QLineEdit *>("lineEditName")->text();
		proposedLabel = qobject_cast<HyrMaterialReferenceEditDialog *>(w)->reference();
		acceptReference()(w);
	} });
	EXPECT_EQ(proposedName, "Solid brick [29]");
	EXPECT_EQ(proposedLabel, "${Material Database}/bricks/brick_29.m6");
	// a reference to the same file by its absolute path did not count
	ASSERT_EQ(refs().size(), 2u);
	EXPECT_EQ(refs()[1].m_displayName, "Solid brick [29]");
	EXPECT_EQ(refs()[1].m_filename.str(), "${Material Database}/bricks/brick_29.m6");
	EXPECT_EQ(refs()[1].m_color.toQRgb(), 0xffb04020u);
	EXPECT_EQ(lastUndoText(), "Adding material 'Solid brick [29]'");
	EXPECT_EQ(rows(), std::vector<std::string>({ "Other", "Solid brick [29]" }));

	// a second import is refused, by the button and by a double click (which imports while a
	// project is open)
	runBrowser([&]() {
		importButton();
		QTableView * table = m_browser->findChild<QTableView *>("tableViewMaterialDB");
		emit table->doubleClicked(table->model()->index(0, 2));
	}, { click(QMessageBox::Ok), click(QMessageBox::Ok) });
	ASSERT_EQ(m_seen.size(), 2u);
	for (const ModalScript::Seen & s : m_seen) {
		EXPECT_EQ(s.m_title, "Material Import");
		EXPECT_EQ(s.m_text, "Material has been imported already into the project.");
	}
	EXPECT_EQ(refs().size(), 2u);

	// a cancelled reference dialog adds nothing
	refs().pop_back();
	announce();
	{
		ModalScript script({ test::cancel() });
		QTableView * table = m_browser->findChild<QTableView *>("tableViewMaterialDB");
		emit table->doubleClicked(table->model()->index(0, 2));
		EXPECT_EQ(script.classes(), "HyrMaterialReferenceEditDialog");
	}
	EXPECT_EQ(refs().size(), 1u);
}


TEST_F(MaterialDBImport, WithoutProjectTheReferenceGoesToTheListener) {
	ASSERT_FALSE(handler().isValid());
	std::vector<HYGRION::MaterialReference> added;
	QObject::connect(m_browser, &HyrMaterialDBWidget::materialAddedFromDB,
					 [&added](const HYGRION::MaterialReference & r) { added.push_back(r); });
	bool marked = false;
	runBrowser([&]() {
		QTableView * table = m_browser->findChild<QTableView *>("tableViewMaterialDB");
		emit table->doubleClicked(table->model()->index(0, 2));
		EXPECT_TRUE(added.empty());
		importButton();
		marked = rowMarked();
	}, {});
	EXPECT_TRUE(m_seen.empty());
	ASSERT_EQ(added.size(), 1u);
	EXPECT_EQ(added[0].m_displayName, "Solid brick [29]");
	EXPECT_EQ(added[0].m_filename.str(), "${Material Database}/bricks/brick_29.m6");
	EXPECT_TRUE(marked);
}


// An imported material's row turns bold: its columns widen so that its ID and name stay whole
// (they were fitted to the plain texts), and no column gets narrower.
TEST_F(MaterialDBImport, ImportedRowInBoldStaysWhole) {
	ASSERT_FALSE(handler().isValid());
	QTableView * table = m_browser->findChild<QTableView *>("tableViewMaterialDB");
	ASSERT_NE(table, nullptr);
	std::vector<int> before;
	std::vector<int> after;
	runBrowser([&]() {
		// as a fit to the plain texts leaves them (their cell margins aside)
		for (int c : { 0, 2 }) {
			const QString text = table->model()->index(0, c).data().toString();
			table->setColumnWidth(c, table->fontMetrics().horizontalAdvance(text) + 1);
		}
		for (int c = 0; c < table->model()->columnCount(); ++c)
			before.push_back(table->columnWidth(c));
		importButton();
		for (int c = 0; c < table->model()->columnCount(); ++c)
			after.push_back(table->columnWidth(c));
	}, {});
	ASSERT_EQ(after.size(), before.size());
	QFont bold = table->font();
	bold.setBold(true);
	const QFontMetrics boldMetrics(bold);
	// the text, the cell's margins at both sides and the grid line
	const int room = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1) + 1;
	for (int c : { 0, 2 }) {
		const QString text = table->model()->index(0, c).data().toString();
		EXPECT_GE(after[c], boldMetrics.horizontalAdvance(text) + room) << text.toStdString();
		// as wide as the table itself would fit the column to its rows
		EXPECT_GE(after[c], static_cast<const QAbstractItemView *>(table)->sizeHintForColumn(c)) << text.toStdString();
	}
	// (the ID "29" is narrower than the least width of a column)
	EXPECT_GT(after[2], before[2]);
	for (std::size_t c = 0; c < after.size(); ++c)
		EXPECT_GE(after[c], before[c]) << c;
}
