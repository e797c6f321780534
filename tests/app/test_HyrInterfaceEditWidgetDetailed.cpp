/*
 * Drives the detailed interface page through its own widgets: a test fills the page from an
 * interface, acts on table rows or on the dialog it opens, then compares what the page shows and
 * what it stores. The fixture looks the child widgets up once per test, and its helpers turn
 * table, pane and stored references into lists of strings, so that whole states are compared at
 * once. Filling the page comes first in each test, since the rows exist only afterwards. Edits of
 * a condition are followed into the project, the undo stack and the refilled page.
 */
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "HyrBoundaryConditionEditDialog.h"
#include "HyrInterfaceEditWidgetDetailed.h"
#include "InterfaceListFixture.h"

namespace {

using HYGRION::BoundaryCond;
using HYGRION::Interface;
using test::boundaryCondOf;
using test::interfaceOf;

/*! The detailed page of its own over the fixture project (the window gives the undo stack). */
class DetailedPage : public test::InterfaceListTest {
protected:
	// The base class goes first because the page works on its project. A fatal assertion here
	// makes GoogleTest skip the test body, so the tests can use the three pointers without null
	// checks; findChild returns null as soon as an object name in the form differs.
	void SetUp() override {
		test::InterfaceListTest::SetUp();
		m_page.reset(new HyrInterfaceEditWidgetDetailed(nullptr));
		m_bcTable = m_page->findChild<QTableWidget *>("tableWidgetBoundaryConditions");
		m_pane = m_page->findChild<QTextBrowser *>("textBrowser");
		m_editButton = m_page->findChild<QPushButton *>("pushButtonEditBC");
		ASSERT_NE(m_bcTable, nullptr);
		ASSERT_NE(m_pane, nullptr);
		ASSERT_NE(m_editButton, nullptr);
	}
	void TearDown() override {
		// The page goes before the base class takes down the project it works on. The raw widget
		// pointers dangle from here on.
		m_page.reset();
		test::InterfaceListTest::TearDown();
	}

	/*! The rows as "name" with a leading "x" when checked and "~" when shown as unused. */
	std::vector<std::string> bcRows() const {
		std::vector<std::string> texts;
		for (int r = 0; r < m_bcTable->rowCount(); ++r) {
			const QTableWidgetItem * item = m_bcTable->item(r, 0);
			// Both the italic font and the grey colour are needed; a row with only one of them
			// reads as used. A checked row in that look gives "x~Spare heat".
			const bool unused = item->font().italic() && item->foreground().color() == QColor(128, 128, 128);
			texts.push_back(std::string(item->checkState() == Qt::Checked ? "x" : "") + (unused ? "~" : "")
							+ item->text().toStdString());
		}
		return texts;
	}

	/*! The references the page stores into a fresh interface. */
	std::vector<std::string> stored() const {
		Interface iface;
		m_page->storeInput(iface);
		return iface.m_bcReferences;
	}

	/*! The lines of the information pane. */
	QStringList paneLines() const {
		// Blank lines drop out, so an empty pane gives an empty list and a full one has name, type
		// and kind at 0, 1 and 2. A label without a value, such as "Kind: ", is not blank and
		// stays.
		return m_pane->toPlainText().split('\n', Qt::SkipEmptyParts);
	}

	/*! Clicks the edit button; the boundary-condition dialog gets 'act', then OK (or Cancel). */
	int editWithDialog(const std::function<void(HyrBoundaryConditionEditDialog &)> & act, bool ok) {
		// The handler has to be in place before the click further down, because a modal dialog
		// holds that call until it is closed.
		test::ModalScript script({ [&](QWidget * w) {
			HyrBoundaryConditionEditDialog * d = qobject_cast<HyrBoundaryConditionEditDialog *>(w);
			// An unexpected window is reported and closed; left open it would block the test for
			// good.
			if (d == nullptr) {
				ADD_FAILURE() << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			if (act)
				act(*d);
			// Pressing the real button, instead of calling accept(), runs whatever checks the
			// dialog ties to it.
			d->findChild<QDialogButtonBox *>("buttonBox")->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
			// If the dialog is still open, the click on the edit button could not return, so it is
			// rejected once the failure is recorded.
			if (d->isVisible()) {
				ADD_FAILURE() << "the boundary-condition dialog refused OK";
				d->reject();
			}
		} });
		m_editButton->click();
		// Counts every modal window seen, so a caller that expects 1 also notices an additional
		// message box.
		return script.count();
	}

	// Owns the widgets that the pointers below refer to.
	std::unique_ptr<HyrInterfaceEditWidgetDetailed>	m_page;
	QTableWidget *									m_bcTable = nullptr;
	QTextBrowser *									m_pane = nullptr;
	QPushButton *									m_editButton = nullptr;
};

} // namespace


TEST_F(DetailedPage, WithoutBoundaryConditionsTheTableIsEmpty) {
	// Only the conditions go; the interfaces keep their references. "Wall" thus still names "Room
	// heat", yet nothing is stored, because storing goes by the rows of the table.
	project().m_conditions.m_bcList.clear();
	const Interface wall = project().m_conditions.m_interfaceList[0];
	m_page->populateUi(wall);
	EXPECT_EQ(m_bcTable->rowCount(), 0);
	EXPECT_FALSE(m_editButton->isEnabled());
	EXPECT_TRUE(m_pane->toPlainText().isEmpty());
	EXPECT_TRUE(stored().empty());
	EXPECT_TRUE(m_page->checkInput());
}


TEST_F(DetailedPage, TableShowsTheConditionsTheirUsersAndTheReferences) {
	// "Roof" references "Room heat" only; "Spare heat" is used by no interface
	const Interface roof = project().m_conditions.m_interfaceList[1];
	m_page->populateUi(roof);
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "xRoom heat", "Room vapour", "~Spare heat" }));
	EXPECT_EQ(m_bcTable->item(0, 1)->text(), "Heat conduction");
	EXPECT_EQ(m_bcTable->item(1, 1)->text(), "Vapor diffusion");
	// Compared as a whole, so an additional ItemIsEditable, which would let the user retype a name
	// in its cell, fails here too.
	EXPECT_EQ(m_bcTable->item(0, 0)->flags(), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
	// Filling the page selects no row, hence no condition to edit or describe yet.
	EXPECT_FALSE(m_editButton->isEnabled());
	EXPECT_TRUE(m_pane->toPlainText().isEmpty());

	// the users of a condition, in project order
	m_bcTable->setCurrentCell(0, 0);
	EXPECT_TRUE(m_editButton->isEnabled());
	EXPECT_EQ(paneLines(), QStringList({ "Name: Room heat", "Type: Heat conduction [HeatConduction]",
										 "Kind: Exchange coefficient [Exchange]", "Used by:", "Wall", "Roof" }));
	// Column 1 this time: the pane follows the row, whichever of its cells is current.
	m_bcTable->setCurrentCell(2, 1);
	EXPECT_EQ(paneLines(), QStringList({ "Name: Spare heat", "Type: Heat conduction [HeatConduction]",
										 "Kind: Exchange coefficient [Exchange]", "Used by:" }));

	// a check mark selects its row and is read only when storing; the font waits for a refill
	m_bcTable->setCurrentCell(0, 0);
	m_bcTable->item(2, 0)->setCheckState(Qt::Checked);
	EXPECT_EQ(m_bcTable->currentRow(), 2);
	// value() gives an empty string when the line does not exist, so a short pane fails the
	// comparison instead of reading out of range.
	EXPECT_EQ(paneLines().value(0), "Name: Spare heat");
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "xRoom heat", "Room vapour", "x~Spare heat" }));
	EXPECT_EQ(roof.m_bcReferences, std::vector<std::string>({ "Room heat" }));
	// stored in the order of the project's list, not in the order checked
	m_bcTable->item(1, 0)->setCheckState(Qt::Checked);
	EXPECT_EQ(stored(), std::vector<std::string>({ "Room heat", "Room vapour", "Spare heat" }));

	// only the shown interface's references are checked, also when the project's interface of
	// its name has others (a converted interface replaces that one)
	const Interface converted = interfaceOf("Wall", Interface::IT_DETAILED, { "Spare heat" });
	m_page->populateUi(converted);
	// "Spare heat" loses its "~" through the shown interface alone, while "Room vapour" has none
	// although that interface does not reference it: users in the project count as well.
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "Room heat", "Room vapour", "xSpare heat" }));
	EXPECT_EQ(stored(), std::vector<std::string>({ "Spare heat" }));
	// a new interface that references a condition makes it used
	const Interface fresh = interfaceOf("Fresh", Interface::IT_DETAILED, { "Spare heat" });
	m_page->populateUi(fresh);
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "Room heat", "Room vapour", "xSpare heat" }));
}


TEST_F(DetailedPage, StoresTheExactNamesAndShowsNamesAsTyped) {
	std::vector<BoundaryCond> & bcs = project().m_conditions.m_bcList;
	// The blanks belong to the name. Trimmed on the way through the table, the stored reference
	// would no longer match the condition.
	bcs.push_back(boundaryCondOf(" Heat ", BoundaryCond::BC_HEAT_CONDUCTION));
	// Read as markup, this name would lose its tags in the pane, so it comes back complete only if
	// the page escapes it. The interface name "<i>Cellar</i>" tests the same for the list of
	// users.
	bcs.push_back(boundaryCondOf("A<B & <b>C</b>", BoundaryCond::BC_AIR_CONVECTION));
	bcs.back().m_kind = BoundaryCond::NUM_BK;	// no kind: nothing to show
	project().m_conditions.m_interfaceList.push_back(interfaceOf("<i>Cellar</i>", Interface::IT_DETAILED, { "A<B & <b>C</b>" }));
	const Interface edited = interfaceOf("New", Interface::IT_DETAILED);
	m_page->populateUi(edited);
	ASSERT_EQ(m_bcTable->rowCount(), 5);
	m_bcTable->item(4, 0)->setCheckState(Qt::Checked);
	m_bcTable->item(3, 0)->setCheckState(Qt::Checked);
	EXPECT_EQ(stored(), std::vector<std::string>({ " Heat ", "A<B & <b>C</b>" }));

	m_bcTable->setCurrentCell(4, 0);
	EXPECT_EQ(paneLines(), QStringList({ "Name: A<B & <b>C</b>", "Type: Air convection (complete gas phase) [AirConvection]",
										 "Kind: ", "Used by:", "<i>Cellar</i>" }));
}


TEST_F(DetailedPage, RenamingAConditionKeepsEveryCheckMark) {
	// A copy, which keeps the old condition names when the edit below renames them in the project.
	const Interface wall = project().m_conditions.m_interfaceList[0];
	m_page->populateUi(wall);
	// the user's marks: vapour off, spare on
	m_bcTable->item(1, 0)->setCheckState(Qt::Unchecked);
	m_bcTable->item(2, 0)->setCheckState(Qt::Checked);
	m_bcTable->setCurrentCell(0, 0);
	// At this point the marks differ from both the shown interface and the project, so a refill
	// that read either of them would lose the user's changes.
	ASSERT_EQ(editWithDialog([](HyrBoundaryConditionEditDialog & d) {
		d.findChild<QLineEdit *>("lineEditName")->setText("Room heat 2");
	}, true), 1);

	// The renamed condition and the adjusted references form one undo step.
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Modify boundary condition");
	EXPECT_EQ(project().m_conditions.m_bcList[0].m_name, "Room heat 2");
	// the command renamed the project's references
	EXPECT_EQ(project().m_conditions.m_interfaceList[1].m_bcReferences, std::vector<std::string>({ "Room heat 2" }));
	// "Spare heat" stays "~" even after the refill, since its mark exists only on the page and no
	// interface references it yet.
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "xRoom heat 2", "Room vapour", "x~Spare heat" }));
	EXPECT_EQ(m_bcTable->currentRow(), 0);
	EXPECT_TRUE(m_editButton->isEnabled());
	EXPECT_EQ(paneLines().value(0), "Name: Room heat 2");
	EXPECT_EQ(stored(), std::vector<std::string>({ "Room heat 2", "Spare heat" }));

	// an unchecked condition stays unchecked under its new name
	m_bcTable->setCurrentCell(1, 0);
	editWithDialog([](HyrBoundaryConditionEditDialog & d) {
		d.findChild<QLineEdit *>("lineEditName")->setText("Vapour");
	}, true);
	// The copy in wall still references "Room vapour", so going back to the references would have
	// checked this row again.
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "xRoom heat 2", "Vapour", "x~Spare heat" }));
}


TEST_F(DetailedPage, EditKeepingTheNameShowsTheChangeAtOnce) {
	const Interface roof = project().m_conditions.m_interfaceList[1];
	m_page->populateUi(roof);
	// A mark not stored yet, which has to outlast the refill after the edit.
	m_bcTable->item(2, 0)->setCheckState(Qt::Checked);
	m_bcTable->setCurrentCell(0, 0);
	ASSERT_EQ(editWithDialog([](HyrBoundaryConditionEditDialog & d) {
		QComboBox * kind = d.findChild<QComboBox *>("comboBoxKind");
		// Looked up by item data, so the order of the entries does not matter.
		kind->setCurrentIndex(kind->findData(BoundaryCond::BK_SURFACEVALUE));
	}, true), 1);
	EXPECT_EQ(project().m_conditions.m_bcList[0].m_kind, BoundaryCond::BK_SURFACEVALUE);
	EXPECT_EQ(paneLines().value(2), "Kind: Surface value [SurfaceValue]");
	EXPECT_EQ(bcRows(), std::vector<std::string>({ "xRoom heat", "Room vapour", "x~Spare heat" }));
	EXPECT_EQ(m_bcTable->currentRow(), 0);
}


TEST_F(DetailedPage, CancelledConditionEditChangesNothing) {
	const Interface wall = project().m_conditions.m_interfaceList[0];
	m_page->populateUi(wall);
	m_bcTable->item(2, 0)->setCheckState(Qt::Checked);
	m_bcTable->setCurrentCell(1, 0);
	const std::vector<std::string> rowsBefore = bcRows();
	const QString paneBefore = m_pane->toPlainText();
	// The project as text, so that a change anywhere in what is written shows up, not just one in
	// the condition list.
	const std::string before = projectText();
	ASSERT_EQ(editWithDialog([](HyrBoundaryConditionEditDialog & d) {
		d.findChild<QLineEdit *>("lineEditName")->setText("Renamed");
	}, false), 1);
	EXPECT_EQ(projectText(), before);
	EXPECT_EQ(stack().count(), 0);
	EXPECT_EQ(bcRows(), rowsBefore);
	EXPECT_EQ(m_pane->toPlainText(), paneBefore);
	EXPECT_EQ(m_bcTable->currentRow(), 1);

	// a double click opens the dialog for its row
	test::ModalScript script({ [](QWidget * w) {
		EXPECT_EQ(w->findChild<QLineEdit *>("lineEditName")->text(), "Spare heat");
		test::closeModal(w);
	} });
	// The slot is called by name with row 2 while row 1 is current, so the dialog finds "Spare
	// heat" only if the page goes by the row passed in.
	QMetaObject::invokeMethod(m_page.get(), "on_tableWidgetBoundaryConditions_cellDoubleClicked", Q_ARG(int, 2), Q_ARG(int, 1));
	EXPECT_EQ(script.classes(), "HyrBoundaryConditionEditDialog");
	EXPECT_EQ(stack().count(), 0);
}
