// The project material list: rows and row actions, unique names, refresh codes, the assignment
// table's splitter, statuses, the assignment actions and the clipboard export.

#include <string>
#include <memory>
#include <vector>

#include <QClipboard>
#include <QDockWidget>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>

#include <gtest/gtest.h>

#include "HyrMaterialStatus.h"
#include "MaterialListFixture.h"

namespace {

using test::ModalScript;
using test::click;

// The path as the project stores it, placeholder unresolved. m_brickFile names the same file by
// its real folder, so a tool tip expectation needs both.
const std::string BRICK_PATH = "${Project Directory}/materials/brick_hygrothermal_7.m6";

// Adds two helpers to the shared fixture: one drives an action that opens the reference dialog,
// the other turns a row's icon into a word the tests can compare.
class MaterialList : public test::MaterialListTest {
protected:
	/*! Triggers the action; the reference dialog gets OK (or Cancel), later boxes OK. Returns the
		name the dialog proposed.
	*/
	QString triggerWithDialog(QAction * trigger, bool ok) {
		QString proposed;
		// Set up before trigger(), because the dialog is handled while trigger() is still running.
		// The step may capture locals by reference, since both outlive that call.
		ModalScript script({ [&](QWidget * w) {
			HyrMaterialReferenceEditDialog * d = qobject_cast<HyrMaterialReferenceEditDialog *>(w);
			// A dialog of another class is reported and closed, so the test fails instead of
			// waiting on a modal window that nobody answers.
			if (d == nullptr) {
				ADD_FAILURE() << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			proposed = d->findChild<QLineEdit *>("lineEditName")->text();
			if (ok) {
				// a new reference needs a file
				QtVela::BrowseFilenameWidget * file = d->findChild<QtVela::BrowseFilenameWidget *>("matFilePath");
				// Only an empty field is filled. A duplicate arrives with the file of its
				// original, and that file has to stay for the later comparison of the two paths.
				if (file->filename().isEmpty()) {
					file->setFilename(m_brickFile);
					emit file->editingFinished();
				}
			}
			test::pressButtonBox(d, ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
			// A dialog that is still visible has refused OK. Rejecting it ends its modal loop, so
			// that trigger() can return.
			if (d->isVisible()) {
				ADD_FAILURE() << "the dialog refused OK";
				d->reject();
			}
		} });
		trigger->trigger();
		return proposed;
	}

	/*! Icon kind of the name cell: "critical", "warning", "" (none) or "other". */
	std::string iconOf(int row) {
		const QIcon icon = m_table->item(row, 1)->icon();
		if (icon.isNull())
			return "";
		// QIcon has no comparison operator, so both icons are rendered at 16 x 16 and their pixels
		// compared. The reference icons come from the list's own style, as another style may draw
		// them differently.
		const QImage image = icon.pixmap(16, 16).toImage();
		if (image == m_list->style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16).toImage())
			return "critical";
		if (image == m_list->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16).toImage())
			return "warning";
		// An icon that matches neither gets a word of its own, so it can't pass as "no icon".
		return "other";
	}
};

} // namespace


// The steps build on each other: the list grows from one reference to three by Add and to four by
// Duplicate, then shrinks to three and finally to none. Row numbers further down depend on this
// order.
TEST_F(MaterialList, RowsActionsAndUniqueNames) {
	openProject(test::materialXml("Brick", BRICK_PATH), test::materialAssignmentXml("Brick", "0 0 3 2"));
	QDockWidget * dock = m_window->findChild<QDockWidget *>("MaterialsDockWidget");
	ASSERT_NE(dock, nullptr);
	EXPECT_EQ(dock->widget(), m_list);
	EXPECT_EQ(rows(), std::vector<std::string>({ "Brick" }));
	EXPECT_EQ(m_table->item(0, 0)->background().color(), QColor(0x30, 0x60, 0xc0));
	// Exactly this flag: the colour cell can be neither selected nor edited.
	EXPECT_EQ(m_table->item(0, 0)->flags(), Qt::ItemIsEnabled);
	// the whole name, which a narrow dock elides, and the file: in the folder it lies in, then as
	// the project stores it
	EXPECT_EQ(m_table->item(0, 1)->toolTip().toStdString(), "Brick\n" + m_brickFile.toStdString() + "\n" + BRICK_PATH);
	EXPECT_EQ(m_table->columnWidth(0), 18);
	// No row has been made current yet, so the row actions have nothing to work on.
	EXPECT_FALSE(rowActionsEnabled());

	QToolBar * bar = m_list->findChild<QToolBar *>("toolBar");
	QStringList names;
	// Flattens the tool bar into one string, so that a single comparison covers order, separators
	// and the stretch. A separator becomes "|", an action without an object name "<spacer>".
	for (QAction * a : bar->actions())
		names << (a->isSeparator() ? QString("|") : a->objectName().isEmpty() ? QString("<spacer>") : a->objectName());
	EXPECT_EQ(names.join(" "), "actionImportMaterial | actionAdd actionEdit actionDuplicate actionRemove actionAssign "
							   "actionReplaceMaterial actionExportMaterialListToClipboard actionSimplifyAssignments "
							   "<spacer> actionToggleAssignmentWindow");
	for (QAction * a : bar->actions()) {
		// Separators and the spacer are left out, as only named actions have to carry an icon.
		if (!a->isSeparator() && !a->objectName().isEmpty()) {
			EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
		}
	}

	// two Adds without renaming
	EXPECT_EQ(triggerWithDialog(action("actionAdd"), true), "New material reference");
	EXPECT_EQ(triggerWithDialog(action("actionAdd"), true), "New material reference [2]");
	EXPECT_EQ(refNames(), std::vector<std::string>({ "Brick", "New material reference", "New material reference [2]" }));
	EXPECT_EQ(lastUndoText(), "Adding material 'New material reference [2]'");
	// The added row becomes the current one: three references, so index 2.
	EXPECT_EQ(m_table->currentRow(), 2);
	// a cancelled dialog adds nothing
	triggerWithDialog(action("actionAdd"), false);
	EXPECT_EQ(refs().size(), 3u);

	// duplicating "Brick [2]" next to "Brick" gives "Brick [3]"
	refs()[1].m_displayName = "Brick [2]";
	// The name was written straight into the reference, past the undo stack, so the change has to
	// be announced before the table is used again.
	announce();
	m_table->setCurrentCell(1, 1);
	// The number is replaced, not appended to: "Brick [2]" is reduced to "Brick", "Brick" and
	// "Brick [2]" are taken, so 3 is the next free number.
	EXPECT_EQ(triggerWithDialog(action("actionDuplicate"), true), "Brick [3]");
	EXPECT_EQ(refs().back().m_filename.str(), refs()[1].m_filename.str());
	// With no names taken the proposal comes back unchanged, without a number.
	EXPECT_EQ(HyrMaterialListWidget::uniqueIdName("Brick", {}), "Brick");

	// Edit and a double click edit the current row
	m_table->setCurrentCell(0, 1);
	// Taken before both edits. One step more at the end means that the accepted Edit pushed one
	// and the cancelled double click none.
	const int steps = stack().count();
	triggerWithDialog(action("actionEdit"), true);
	EXPECT_EQ(lastUndoText(), "Modify material reference 'Brick'");
	ModalScript editScript({ [](QWidget * w) { static_cast<QDialog *>(w)->reject(); } });
	emit m_table->cellDoubleClicked(0, 1);
	EXPECT_EQ(editScript.classes(), "HyrMaterialReferenceEditDialog");
	EXPECT_EQ(stack().count(), steps + 1);

	// removing the last row keeps the new last row current and highlighted
	std::vector<std::vector<HYGRION::Assignment>> highlighted;
	QObject::connect(m_window.get(), &HyrMainWindow::assignmentsHighlighted,
					 [&highlighted](const std::vector<HYGRION::Assignment> & a) { highlighted.push_back(a); });
	m_table->setCurrentCell(3, 1);
	refs()[2].m_displayName = "Other";
	announce();
	m_table->setCurrentCell(3, 1);
	// Emptied after the row is made current again, so that only signals sent by the removal are
	// counted.
	highlighted.clear();
	action("actionRemove")->trigger();
	EXPECT_EQ(refNames(), std::vector<std::string>({ "Brick", "Brick [2]", "Other" }));
	// Rows 0 to 3 become 0 to 2, so the current row has to move from 3 to 2.
	EXPECT_EQ(m_table->currentRow(), 2);
	ASSERT_FALSE(highlighted.empty());
	EXPECT_TRUE(rowActionsEnabled());

	// removing every reference disables the row actions
	while (!refs().empty()) {
		// A current row is set on each pass, because Remove acts on it. Index 0 exists as long as
		// the list isn't empty.
		m_table->setCurrentCell(0, 1);
		action("actionRemove")->trigger();
	}
	EXPECT_EQ(m_table->rowCount(), 0);
	EXPECT_FALSE(rowActionsEnabled());
}


// Separates the modification codes that rebuild the list (0 to 3) from those that must not (4 to
// 16), then checks the splitter and the direct call of the material editor.
TEST_F(MaterialList, RefreshCodesSplitterAndEditMaterial) {
	openProject(test::materialXml("Brick", BRICK_PATH), "");
	// codes 4 to 16 leave the list alone
	refs()[0].m_displayName = "Renamed";
	// The reference is already called "Renamed", but a row is rewritten only by a rebuild. As long
	// as the table says "Brick", the code has caused none.
	for (int code = 4; code <= 16; ++code) {
		handler().setModified(code, code == HYR_MODIFICATION_CELL_DIMENSION ? nullptr : hyrModificationData(1));
		EXPECT_EQ(rows(), std::vector<std::string>({ "Brick" })) << code;
	}
	// Each code gets a name of its own, so a row left over from the previous pass can't satisfy
	// the check. The last name, "Name 3", is used again below.
	for (int code : { 0, 1, 2, 3 }) {
		refs()[0].m_displayName = "Name " + std::to_string(code);
		handler().setModified(code, nullptr);
		EXPECT_EQ(rows(), std::vector<std::string>({ "Name " + std::to_string(code) })) << code;
	}

	// a list of its own, 500 px high
	HyrMaterialListWidget list(nullptr, nullptr);
	list.resize(400, 500);
	list.show();
	QSplitter * splitter = list.findChild<QSplitter *>("splitter");
	list.setAssignmentWindowVisible(true);
	// asked for 300 and 200: the splitter's handle takes its share of both
	const QList<int> shown = splitter->sizes();
	ASSERT_EQ(shown.size(), 2);
	EXPECT_NEAR(shown[0], 300, 3);
	EXPECT_NEAR(shown[1], 200, 3);
	// The ratio of 3 to 2 has to survive the loss to the handle. Sizes of 298 and 198 would pass:
	// 298 / 1.5 is 198.7, less than 1 away from 198.
	EXPECT_NEAR(shown[0] / 1.5, shown[1], 1.0);
	EXPECT_TRUE(list.isAssignmentWindowVisible());
	// The action's check mark has to follow a call from code as well, not just a click on the
	// action.
	EXPECT_TRUE(list.findChild<QAction *>("actionToggleAssignmentWindow")->isChecked());
	list.setAssignmentWindowVisible(false);
	EXPECT_EQ(splitter->sizes().value(1), 0);
	EXPECT_FALSE(list.isAssignmentWindowVisible());
	EXPECT_FALSE(list.findChild<QAction *>("actionToggleAssignmentWindow")->isChecked());
	list.hide();

	// an unknown name does nothing; a known one opens the editor on its file
	int requests = 0;
	QObject::connect(m_list, &HyrMaterialListWidget::materialCheckRequested, [&requests]() { ++requests; });
	{
		// A script without steps, in a block of its own so that it is gone before the next script
		// is set up.
		ModalScript none;
		m_list->editMaterial("Unknown");
		EXPECT_EQ(none.count(), 0);
	}
	ModalScript editor({ [](QWidget * w) { static_cast<QDialog *>(w)->reject(); } });
	m_list->editMaterial("Name 3");
	EXPECT_EQ(editor.classes(), "HyrMaterialEditDialog");
	// The editor was rejected, so nothing changed and no new check may be requested.
	EXPECT_EQ(requests, 0);
}


// Rows follow the order of the references: 0 Used, 1 Unused, 2 Faulty, 3 Warned. "Unused" is the
// one without an assignment, which gives it the grey italics.
TEST_F(MaterialList, StatusesShowUnusedDeprecatedAndFaultyMaterials) {
	openProject(test::materialXml("Used", BRICK_PATH) + test::materialXml("Unused", BRICK_PATH)
				+ test::materialXml("Faulty", BRICK_PATH) + test::materialXml("Warned", BRICK_PATH),
				test::materialAssignmentXml("Used", "0 0 1 2") + test::materialAssignmentXml("Faulty", "2 0 2 2")
				+ test::materialAssignmentXml("Warned", "3 0 3 2"));
	auto status = [](bool deprecated, bool removed, bool found, int id, int severity) {
		HyrMaterialStatus s;
		s.deprecated = deprecated;
		s.removedWithoutReplacement = removed;
		s.replacementFound = found;
		s.replacementId = id;
		s.maxCheckSeverity = severity;
		return s;
	};
	const QString tip = "Used\n" + m_brickFile + "\n" + QString::fromStdString(BRICK_PATH);
	struct Case {
		HyrMaterialStatus	m_status;
		std::string			m_icon;
		QString				m_messages;
	};
	// Severity 1 shows nothing, 2 a warning and 3 an error. In the last case both an error and an
	// obsolete material apply: the error decides the icon, and its message comes first.
	const Case cases[] = {
		{ status(false, false, false, 0, 1), "", "" },
		{ status(true, true, false, 0, 0), "warning", "Material is obsolete and has been removed without replacement." },
		{ status(true, false, true, 42, 0), "warning", "Material is obsolete and can be replaced by material ID 42." },
		{ status(true, false, false, 0, 0), "warning", "Material is obsolete." },
		{ status(false, false, false, 0, 2), "warning", "Project check contains a potential problem." },
		{ status(true, false, false, 0, 3), "critical", "Project check contains an error.\nMaterial is obsolete." },
	};
	for (const Case & c : cases) {
		// Both rows get the same status, so any difference in styling comes from being used or
		// unused.
		m_list->setMaterialStatuses({ { "Used", c.m_status }, { "Unused", c.m_status } });
		QTableWidgetItem * used = m_table->item(0, 1);
		EXPECT_EQ(iconOf(0), c.m_icon) << c.m_messages.toStdString();
		EXPECT_EQ(used->toolTip(), c.m_messages.isEmpty() ? tip : tip + "\n\n" + c.m_messages);
		EXPECT_EQ(used->font().strikeOut(), c.m_status.removedWithoutReplacement);
		EXPECT_FALSE(used->font().italic());
		EXPECT_EQ(used->foreground().color(), QColor(Qt::black));
		// the unused one keeps its grey italics under any status
		EXPECT_TRUE(m_table->item(1, 1)->font().italic());
		EXPECT_EQ(m_table->item(1, 1)->foreground().color(), QColor(128, 128, 128));
	}
	// statuses survive a rebuild; an empty map removes icons and messages but not the styling
	m_list->setMaterialStatuses({ { "Faulty", status(false, false, false, 0, 3) } });
	// The rebuild must set the icon again, which works only if the list itself keeps the statuses
	// and not just the table items.
	m_list->onModified(HYR_MODIFICATION_MATERIAL_MODIFIED, nullptr);
	EXPECT_EQ(iconOf(2), "critical");
	// A new map replaces the old one and isn't merged into it, so "Faulty" loses its status.
	m_list->setMaterialStatuses({});
	EXPECT_EQ(iconOf(2), "");
	EXPECT_EQ(m_table->item(2, 1)->toolTip(), "Faulty\n" + m_brickFile + "\n" + QString::fromStdString(BRICK_PATH));
	EXPECT_TRUE(m_table->item(1, 1)->font().italic());

	// the statuses as collected from the check findings: only material objects, the highest
	// severity
	std::vector<HyrProjectCheckObject> findings(2);
	findings[0].m_category = HyrProjectCheckObject::OC_MATERIALS;
	findings[0].m_name = "Faulty";
	findings[0].m_messages.resize(2);
	// The higher severity comes first, so that simply taking the last message would give 1 instead
	// of 3.
	findings[0].m_messages[0].m_severity = 3;
	findings[0].m_messages[1].m_severity = 1;
	findings[1].m_category = HyrProjectCheckObject::OC_INTERFACES;
	// An interface finding that carries the name of a material. It must not be taken for one,
	// which the single collected entry shows.
	findings[1].m_name = "Used";
	findings[1].m_messages.resize(1);
	findings[1].m_messages[0].m_severity = 3;
	const QHash<QString, HyrMaterialStatus> collected = collectMaterialStatuses(project(), handler(), findings);
	ASSERT_EQ(collected.size(), 1);
	EXPECT_EQ(collected.value("Faulty").maxCheckSeverity, 3);
	EXPECT_FALSE(collected.value("Faulty").deprecated);
}


TEST_F(MaterialList, AssignReplaceAndSimplify) {
	openProject(test::materialXml("A", BRICK_PATH) + test::materialXml("B", BRICK_PATH),
				test::materialAssignmentXml("A", "0 0 3 2"));
	m_table->setCurrentCell(0, 1);
	// Assign needs selected cells in the view besides the current row, and nothing is selected
	// yet.
	EXPECT_FALSE(action("actionAssign")->isEnabled());
	KOR::rectangle<unsigned int> cells;
	cells.left = 1;
	cells.right = 3;
	// Top is the larger number, as rows count upwards here. The assignment text lists left,
	// bottom, right and top, so this selection gives "1 1 0 3 2 0".
	cells.top = 2;
	cells.bottom = 1;
	m_view->selectCells(cells);
	EXPECT_TRUE(action("actionAssign")->isEnabled());
	action("actionAssign")->trigger();
	// The second click adds an equal assignment: Assign neither merges nor drops duplicates. It
	// also needs the selection to survive the first click.
	action("actionAssign")->trigger();
	EXPECT_EQ(materialAssignments(), std::vector<std::string>({ "A Element 0 0 0 3 2 0", "A Element 1 1 0 3 2 0",
																"A Element 1 1 0 3 2 0" }));
	EXPECT_EQ(lastUndoText(), "Assigning material 'A'");
	EXPECT_EQ(m_view->m_selectedRect.left, 1u);
	EXPECT_EQ(m_view->m_selectedRect.top, 2u);
	EXPECT_TRUE(action("actionAssign")->isEnabled());

	// Replace lists the other reference, selected
	QStringList listed;
	// Held by pointer so that reset() can end the script before the next one is set up. Selected
	// rows are marked with "*".
	std::unique_ptr<ModalScript> replace(new ModalScript({ [&listed](QWidget * w) {
		QTableWidget * t = w->findChild<QTableWidget *>();
		for (int r = 0; r < t->rowCount(); ++r)
			listed << t->item(r, 1)->text() + (t->item(r, 1)->isSelected() ? "*" : "");
		EXPECT_EQ(w->windowTitle(), "Select material");
		w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
	} }));
	action("actionReplaceMaterial")->trigger();
	replace.reset();
	EXPECT_EQ(listed, QStringList({ "B*" }));
	// All three assignments move to "B", while reference "A" stays in the list without any.
	EXPECT_EQ(materialAssignments(), std::vector<std::string>({ "B Element 0 0 0 3 2 0", "B Element 1 1 0 3 2 0",
																"B Element 1 1 0 3 2 0" }));
	EXPECT_EQ(lastUndoText(), "Assigned material 'B' instead of 'A'");
	EXPECT_EQ(refNames(), std::vector<std::string>({ "A", "B" }));

	// also when nothing changes; accepted without selection: nothing
	const int steps = stack().count();
	std::unique_ptr<ModalScript> again(new ModalScript({ [](QWidget * w) { w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click(); },
						[](QWidget * w) {
							w->findChild<QTableWidget *>()->clearSelection();
							w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
						} }));
	// Row 0, "A", is still current and has no assignments left. Accepting pushes an undo step all
	// the same; accepting without a selection pushes none.
	action("actionReplaceMaterial")->trigger();
	EXPECT_EQ(stack().count(), steps + 1);
	EXPECT_EQ(lastUndoText(), "Assigned material 'B' instead of 'A'");
	action("actionReplaceMaterial")->trigger();
	EXPECT_EQ(stack().count(), steps + 1);
	again.reset();

	// Simplify merges; on a minimal list it pushes nothing
	m_table->setCurrentCell(1, 1);
	action("actionSimplifyAssignments")->trigger();
	EXPECT_EQ(lastUndoText(), "Simplified material assignments");
	// Columns 1 to 3 and rows 1 to 2 lie within 0 to 3 and 0 to 2, so both smaller assignments are
	// covered by the first one.
	EXPECT_EQ(materialAssignments(), std::vector<std::string>({ "B Element 0 0 0 3 2 0" }));
	const int simplified = stack().count();
	action("actionSimplifyAssignments")->trigger();
	EXPECT_EQ(stack().count(), simplified);

	// with one reference Replace says so
	m_table->setCurrentCell(0, 1);
	// Removes "A", which leaves "B" as the only reference and Replace with nothing to offer.
	action("actionRemove")->trigger();
	m_table->setCurrentCell(0, 1);
	ModalScript single({ click(QMessageBox::Ok) });
	action("actionReplaceMaterial")->trigger();
	ASSERT_EQ(single.count(), 1);
	EXPECT_EQ(single.m_seen[0].m_text, "First import another material into the material list!");
}


TEST_F(MaterialList, SimplifyIsDisabledFor3D) {
	// The last argument asks for a 3D project.
	openProject(test::materialXml("A", BRICK_PATH), "", true);
	EXPECT_FALSE(action("actionSimplifyAssignments")->isEnabled());
	EXPECT_EQ(action("actionSimplifyAssignments")->toolTip(),
			  "Disabled for 3D projects. The material editor works on the original 1D/2D assignment grid only.");
}


TEST_F(MaterialList, ClipboardExportOfBaseParameters) {
	const QString bad = m_dir + "/bad_3.m6";
	// The file exists and has the right header, but its density is not a number. That makes it
	// invalid rather than missing.
	ASSERT_TRUE(test::writeText(bad, "H6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME = broken\n[STORAGE_BASE_PARAMETERS]\n  RHO = abc\n"));
	openProject(test::materialXml("Brick", BRICK_PATH) + test::materialXml("Missing", m_dir.toStdString() + "/missing.m6")
				+ test::materialXml("Bad", bad.toStdString()), "");
	ModalScript script({ click(QMessageBox::Ok) });
	action("actionExportMaterialListToClipboard")->trigger();
	// The missing file gets no row at all. The invalid one gets a row that shows its path instead
	// of the reference name and "Not valid" in the third column.
	EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
			  "Name\tDensity\tLambda\tHeatCapacity\tMy\tTheta80\tThetaEff\tThetaPor\tAw\tKleff\n"
			  "\"Brick\"\t1800\t0.6\t850\t10\t0.005\t0.28\t0.3\t0.2\t1e-08\n"
			  "\"" + bad.toStdString() + "\"\t\tNot valid\t\t\t\t\t\t\t\t\n");
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_text, "Material information send to clipboard.");
}
