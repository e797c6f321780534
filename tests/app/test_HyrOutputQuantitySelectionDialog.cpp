/*
 * Checks the dialog for picking an output quantity: table order, initial selection, returned name
 * and the usage counts kept in HyrSettings. A test calls setQuantity(), which rebuilds the table
 * from the current quantity list and selects a row, then runs the dialog with a scripted answer
 * and reads selectedQuantity(). An accepted pick raises the count of its quantity, and counted
 * quantities move to the top at the next setQuantity() while the check box is ticked. Quantity
 * list and counts live in the settings singleton, so the fixture resets both before each test.
 */
#include <string>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrQuantityTableModel.h"
#include "HyrQuantityTableView.h"
#include "OutputsTestSupport.h"
#include "QuantitySorter.h"
#include "UrlRecorder.h"

namespace {

/*! "Dup" is defined twice, as FLUX first; sorted by type the STATE one comes first. */
const char * const QUANTITIES =
	"STATE	Zeta	[C]	{#ff0000}	'Zeta'\n"
	"FLUX	Dup	[W/m2]	{#00ff00}	'Dup flux'\n"
	"STATE	Temperature	[C]	{#c04000}	'Temperature'\n"
	"STATE	Dup	[C]	{#0000ff}	'Dup state'\n"
	"SOURCE	Heat	[W/m3]	{#654321}	'Heat source'\n";

// Without counts the rows are sorted by type, and within a type they keep the order of the list:
// Zeta stays before Temperature.
class QuantitySelection : public ::testing::Test {
protected:
	void SetUp() override {
		// The dialog member already exists when this list is set. Tests that look at the table
		// therefore call setQuantity() first, which brings the list into it.
		test::setQuantities(QUANTITIES);
		// The singleton outlives a single test; counts from an earlier one would change the row
		// order here.
		HyrSettings::instance().m_quantityUsageCounts.clear();
		m_table = m_dialog.findChild<HyrQuantityTableView *>("tableView");
		m_check = m_dialog.findChild<QCheckBox *>("checkBoxShowFrequentlyUsedQuantities");
		ASSERT_NE(m_table, nullptr);
		ASSERT_NE(m_check, nullptr);
	}

	/*! Type and name of the selected row ("<type>:<name>"), empty without selection. */
	std::string selected() const {
		// The type is needed besides the name because "Dup" exists twice: "0:Dup" is the STATE
		// definition and "1:Dup" the FLUX one.
		const QModelIndexList rows = m_table->selectionModel()->selectedRows(1);
		if (rows.isEmpty())
			return std::string();
		const QAbstractItemModel * m = m_table->model();
		return std::to_string(rows[0].data(HyrQuantityTableModel::TypeRole).toInt()) + ":"
			   + m->index(rows[0].row(), 2).data().toString().toStdString();
	}
	/*! The names in table order. */
	std::vector<std::string> order() const {
		std::vector<std::string> names;
		for (int r = 0; r < m_table->model()->rowCount(); ++r)
			names.push_back(m_table->model()->index(r, 2).data().toString().toStdString());
		return names;
	}
	/*! Runs the dialog, answered by 'step'; the dialog's result. */
	int run(const test::ModalScript::Step & step) {
		// exec() returns only after the step has closed the dialog, so the script has to be in
		// place beforehand.
		test::ModalScript script({ step });
		const int result = m_dialog.exec();
		EXPECT_EQ(script.count(), 1) << script.classes();
		return result;
	}

	// Members are constructed in this order and destroyed in reverse, so the settings scope
	// surrounds the whole life of the dialog.
	test::SettingsScope					m_settings;
	HyrOutputQuantitySelectionDialog	m_dialog{ nullptr };
	HyrQuantityTableView *				m_table = nullptr;
	QCheckBox *							m_check = nullptr;
};

// The cast is unchecked; use this only for steps whose modal widget is a QDialog.
void accept(QWidget * w) { static_cast<QDialog *>(w)->accept(); }

} // namespace


TEST_F(QuantitySelection, FormAsDesigned) {
	EXPECT_EQ(m_dialog.windowTitle(), "Select output quantity");
	EXPECT_EQ(m_dialog.minimumSize(), QSize(1000, 700));
	EXPECT_EQ(m_check->text(), "Show frequently used quantities first");
	// The ordering tests start from this ticked state without setting it themselves.
	EXPECT_TRUE(m_check->isChecked());
	QDialogButtonBox * buttons = m_dialog.findChild<QDialogButtonBox *>("buttonBox");
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
}


TEST_F(QuantitySelection, SetQuantitySelectsTheFirstQuantityOfThatName) {
	m_dialog.setQuantity("Dup");
	// The list defines the FLUX "Dup" first, but the table shows the STATE one above it. The
	// selection below is thus row 3, not the first "Dup" row on screen.
	EXPECT_EQ(order(), std::vector<std::string>({ "Zeta", "Temperature", "Dup", "Dup", "Heat" }));
	EXPECT_EQ(selected(), "1:Dup") << "the FLUX definition comes first in the list";
	m_dialog.setQuantity("Temperature");
	EXPECT_EQ(selected(), "0:Temperature");
	// Names are compared exactly, with case and leading blanks. Whatever does not match falls back
	// to row 0, so a filled table has a selection after setQuantity().
	for (const char * unknown : { "Nope", "", "temperature", " Temperature" }) {
		m_dialog.setQuantity(unknown);
		EXPECT_EQ(m_table->selectionModel()->selectedRows().value(0).row(), 0) << unknown;
		EXPECT_EQ(selected(), "0:Zeta") << unknown;
	}
	// the name alone is returned, without its type
	m_dialog.setQuantity("Dup");
	EXPECT_EQ(m_dialog.selectedQuantity(), "Dup");
}


TEST_F(QuantitySelection, EachOkCountsOneUseThatTheSettingsStore) {
	for (int pick = 1; pick <= 3; ++pick) {
		m_dialog.setQuantity("Temperature");
		ASSERT_EQ(run(accept), QDialog::Accepted);
		EXPECT_EQ(m_dialog.selectedQuantity(), "Temperature");
		// Grows by exactly one per round, so setQuantity() and selectedQuantity() do not count as
		// a use.
		EXPECT_EQ(HyrSettings::instance().m_quantityUsageCounts.value("Temperature"), pick);
	}
	EXPECT_EQ(HyrSettings::instance().m_frequentlyUsedQuantities, QStringList({ "Temperature" }));
	// counted, it is bold and listed first at the next opening
	m_dialog.setQuantity("Zeta");
	// Temperature rises above Zeta although both are STATE and Zeta comes first in the list.
	EXPECT_EQ(order(), std::vector<std::string>({ "Temperature", "Zeta", "Dup", "Dup", "Heat" }));
	EXPECT_EQ(m_table->model()->index(0, 2).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);
	EXPECT_EQ(selected(), "0:Zeta");

	HyrSettings::instance().write(QByteArray(), QByteArray());
	// Reads through a separate QSettings object, so the check covers what write() stored: name and
	// count joined as "Temperature:3".
	QSettings store(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	EXPECT_EQ(store.value("FrequentlyUsedQuantities").toStringList(), QStringList({ "Temperature:3" }));
}


TEST_F(QuantitySelection, OkWithoutSelectionReturnsNothingAndCountsNothing) {
	m_dialog.setQuantity("Heat");
	// The selection is cleared inside the step because setQuantity() has just selected a row; Ok
	// then meets a table with nothing chosen.
	ASSERT_EQ(run([this](QWidget * w) {
				  m_table->clearSelection();
				  accept(w);
			  }),
			  QDialog::Accepted);
	EXPECT_EQ(m_dialog.selectedQuantity(), QString());
	EXPECT_TRUE(HyrSettings::instance().m_quantityUsageCounts.isEmpty());

	// an empty list: nothing to pick
	test::setQuantities("");
	m_dialog.setQuantity("Temperature");
	EXPECT_EQ(m_table->model()->rowCount(), 0);
	ASSERT_EQ(run(accept), QDialog::Accepted);
	EXPECT_EQ(m_dialog.selectedQuantity(), QString());
	EXPECT_TRUE(HyrSettings::instance().m_quantityUsageCounts.isEmpty());
}


TEST_F(QuantitySelection, DoubleClickAcceptsTheClickedRow) {
	m_dialog.setQuantity("Zeta");
	// The step never calls accept(): only the handler of the double click can end exec() with
	// Accepted. Emitting the signal does not select anything, hence selectRow() first.
	ASSERT_EQ(run([this](QWidget *) {
				  const QModelIndex heat = m_table->model()->index(4, 2);
				  m_table->selectRow(4);
				  emit m_table->doubleClicked(heat);
			  }),
			  QDialog::Accepted);
	EXPECT_EQ(m_dialog.selectedQuantity(), "Heat");
}


TEST_F(QuantitySelection, UntickingResortsAtOnceAndTheStateStays) {
	// A single use is enough to lift Heat above the STATE and FLUX rows.
	HyrSettings::instance().m_quantityUsageCounts["Heat"] = 1;
	m_dialog.setQuantity("Zeta");
	EXPECT_EQ(order(), std::vector<std::string>({ "Heat", "Zeta", "Temperature", "Dup", "Dup" }));
	m_check->setChecked(false);
	EXPECT_EQ(order(), std::vector<std::string>({ "Zeta", "Temperature", "Dup", "Dup", "Heat" }));
	// Zeta moves from row 1 to row 0 here, so the selection follows the quantity and not the row
	// number.
	EXPECT_EQ(selected(), "0:Zeta") << "the chosen quantity stays selected";
	// the next opening keeps the tick state and applies it to the new table
	m_dialog.setQuantity("Heat");
	EXPECT_FALSE(m_check->isChecked());
	// Checks the sorter as well as the box, since the box could stay unticked while the refilled
	// table sorted by usage again.
	EXPECT_FALSE(m_table->sorter()->showFrequentlyUsedFirst());
	EXPECT_EQ(order(), std::vector<std::string>({ "Zeta", "Temperature", "Dup", "Dup", "Heat" }));
	EXPECT_EQ(selected(), "3:Heat");
	m_check->setChecked(true);
	EXPECT_EQ(order(), std::vector<std::string>({ "Heat", "Zeta", "Temperature", "Dup", "Dup" }));
	// Ticking moves Heat from row 4 to row 0, and the selection goes along.
	EXPECT_EQ(selected(), "3:Heat");
}


TEST_F(QuantitySelection, HelpOpensTheOutputsTopic) {
	test::UrlRecorder urls;
	QPushButton * help = m_dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Help);
	ASSERT_NE(help, nullptr);
	help->click();
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_HELPER_OUTPUTS), QUrl::TolerantMode));
	// Two empty addresses would also compare equal, so this line makes the comparison above
	// meaningful.
	EXPECT_FALSE(urls.m_urls[0].isEmpty());
}
