// The grid edits of the construction editor page (insert, split, remove, cell size) with their
// undo, and the dimension dialog that asks for the size of a new column or row.

#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include "ConstructionWidgetFixture.h"
#include "HyrDimensionInputDialog.h"
#include "HyrSettings.h"

using test::ConstructionWidgetTest;

namespace {

// Column widths and row heights in metres, then the assignments as name, first to last column and
// first to last row, then the points as x and y in metres. Two points lie just either side of the
// column border at 0.1 + 0.2 = 0.3 m, so an edit that counts a point to the wrong column changes
// this text.
const char * const INITIAL =
	"x=0.1,0.2,0.1,0.3,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-4,0-2 | Insulation 3-3,1-2 | Flux 2-4,0-0"
	" | T(0.75;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.35)";

} // namespace


// Runs a table of edits against one page. The cases share the grid, and their expected texts all
// start from INITIAL, so a case that pushed a command has to be undone before the next one runs.
TEST_F(ConstructionWidgetTest, GridEditsAndTheirUndo) {
	ASSERT_EQ(describe(), INITIAL);
	struct Case {
		const char *	m_name;
		// Both corners are inclusive and count from 0; row 0 is the lowest row.
		unsigned int	m_firstColumn, m_firstRow, m_lastColumn, m_lastRow;
		/*! An action, or "width"/"height" for typing into that cell field. */
		const char *	m_what;
		/*! Size typed (mm) into the dialog or the field. */
		const char *	m_size;
		/*! Operation chosen in the dialog: 0 add, 1 insert, 2 split. */
		int				m_operation;
		/*! Text of the refusal box; empty when none shows. */
		const char *	m_refusal;
		/*! Undo text of the pushed command; empty when nothing is pushed. */
		const char *	m_undoText;
		// Expected describe() text after the edit. A refused or unchanged size expects INITIAL
		// here, so that a partial edit would show up.
		const char *	m_after;
		/*! Selection afterwards. */
		const char *	m_selection;
	};
	// Add uses the typed size as it is. Insert takes the selected size off it: 0.5 - (0.1 + 0.2)
	// gives a 0.2 m column. Split cuts it out of the neighbour: 0.1 becomes 0.06 + 0.04, and no
	// point moves. With add and insert, points in the column or row at the insert index keep their
	// coordinates and those beyond it shift: 50 mm added at index 3 moves x = 0.75 to 0.8 but
	// leaves 0.69, which lies in old column 3 (0.4 to 0.7 m).
	const Case cases[] = {
		{ "add left of column 3", 3, 1, 3, 2, "actionInsertColumnLeft", "50", 0, "", "Column inserted at index 3",
		  "x=0.1,0.2,0.1,0.05,0.3,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-5,0-2 | Insulation 3-4,1-2 | Flux 2-5,0-0"
		  " | T(0.8;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.35)", "3,1  3,2" },
		{ "insert not larger than the selected 0.1 + 0.2 m", 0, 0, 1, 0, "actionInsertColumnLeft", "300", 1,
		  "The entered size must be larger than the size 0.3 m of currently selected colums/rows.", "", INITIAL, "0,0  1,0" },
		{ "insert 0.5 m with 0.1 + 0.2 m selected", 0, 0, 1, 0, "actionInsertColumnLeft", "500", 1, "",
		  "Column inserted at index 0",
		  "x=0.2,0.1,0.2,0.1,0.3,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-5,0-2 | Insulation 4-4,1-2 | Flux 3-5,0-0"
		  " | T(0.95;0.12) | T(0.55;0.02) | T(0.500000001;0.1) | T(0.49999998;0.1) | T(0.89;0.35)", "0,0  0,0" },
		{ "row above compares with all three rows", 0, 1, 0, 3, "actionInsertRowAbove", "450", 1,
		  "The entered size must be larger than the size 0.45 m of currently selected colums/rows.", "", INITIAL, "0,1  0,3" },
		{ "row above with three rows selected", 0, 1, 0, 3, "actionInsertRowAbove", "500", 1, "", "Row inserted at index 3",
		  "x=0.1,0.2,0.1,0.3,0.2,0.1 y=0.05,0.1,0.15,0.2,0.05 | Brick 0-4,0-2 | Insulation 3-3,1-2 | Flux 2-4,0-0"
		  " | T(0.75;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.35)", "0,4  0,4" },
		{ "add row below the lowest row", 2, 0, 3, 0, "actionInsertRowBelow", "20", 0, "", "Row inserted at index 0",
		  "x=0.1,0.2,0.1,0.3,0.2,0.1 y=0.02,0.05,0.1,0.15,0.2 | Brick 0-4,0-3 | Insulation 3-3,2-3 | Flux 2-4,0-1"
		  " | T(0.75;0.14) | T(0.35;0.02) | T(0.300000001;0.12) | T(0.29999998;0.12) | T(0.69;0.37)", "2,0  3,0" },
		{ "split right of a 0.1 m column", 2, 0, 2, 0, "actionInsertColumnRight", "40", 2, "", "Column inserted at index 2",
		  "x=0.1,0.2,0.06,0.04,0.3,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-5,0-2 | Insulation 4-4,1-2 | Flux 2-5,0-0"
		  " | T(0.75;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.35)", "3,0  3,0" },
		{ "split not smaller than the column", 2, 0, 2, 0, "actionInsertColumnRight", "100", 2,
		  "The entered size must be smaller than size 0.1 m of the selected column/row besides the insert position.", "",
		  INITIAL, "2,0  2,0" },
		{ "remove columns 2 to 4", 2, 0, 4, 0, "actionRemoveColumns", "", 0, "", "Columns removed",
		  "x=0.1,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-1,0-2 | T(0.29999998;0.1)", "---" },
		{ "remove rows 1 and 2", 0, 1, 0, 2, "actionRemoveRows", "", 0, "", "Rows removed",
		  "x=0.1,0.2,0.1,0.3,0.2,0.1 y=0.05,0.2 | Brick 0-4,0-0 | Flux 2-4,0-0 | T(0.35;0.02) | T(0.69;0.1)", "---" },
		{ "the current width again", 3, 1, 3, 1, "width", "300", 0, "", "", INITIAL, "3,1  3,1" },
		{ "a new width", 3, 1, 3, 1, "width", "350", 0, "", "Element width changed",
		  "x=0.1,0.2,0.1,0.35,0.2,0.1 y=0.05,0.1,0.15,0.2 | Brick 0-4,0-2 | Insulation 3-3,1-2 | Flux 2-4,0-0"
		  " | T(0.8;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.35)", "---" },
		{ "a new height", 0, 2, 1, 2, "height", "100", 0, "", "Element height changed",
		  "x=0.1,0.2,0.1,0.3,0.2,0.1 y=0.05,0.1,0.1,0.2 | Brick 0-4,0-2 | Insulation 3-3,1-2 | Flux 2-4,0-0"
		  " | T(0.75;0.12) | T(0.35;0.02) | T(0.300000001;0.1) | T(0.29999998;0.1) | T(0.69;0.3)", "---" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		select(c.m_firstColumn, c.m_firstRow, c.m_lastColumn, c.m_lastRow);
		const HYGRION::Disc discBefore = project().m_discretization;
		const HYGRION::Assignments assignmentsBefore = project().m_assignments;
		// Taken as the index, not the count: an undone command stays on the stack for redo, so
		// after the first undo the count no longer tells where the stack stands.
		const int index = stack().index();
		const std::string what = c.m_what;
		// The page keeps one dimension dialog for its insertions, so the same object comes up
		// again in later cases.
		forgetAnsweredDialogs();
		{
			// The script has to exist before the edit starts, because trigger() returns only once
			// the modal dialogs are answered.
			test::ModalScript script;
			if (what == "width" || what == "height") {
				typeAndFinish(what == "width" ? "lineEditCellWidth" : "lineEditCellHeight", c.m_size);
				// A size typed into a cell field is applied or ignored without any dialog.
				EXPECT_EQ(script.count(), 0);
			}
			else {
				// Only the insert actions ask for a size; the remove actions run without a dialog,
				// so their expected count is 0.
				const bool asks = what.find("Insert") != std::string::npos;
				if (asks)
					script.add(test::answerDimension(c.m_size, c.m_operation));
				// Added second because the refusal box follows the answer to the dimension dialog.
				if (*c.m_refusal != '\0')
					script.add(test::click(QMessageBox::Ok));
				action(c.m_what)->trigger();
				// An insertion that is refused shows two dialogs, a successful one shows one. The
				// check stops the test here, since the next lines read the last dialog seen.
				ASSERT_EQ(script.count(), (asks ? 1 : 0) + (*c.m_refusal != '\0' ? 1 : 0)) << script.classes();
				if (*c.m_refusal != '\0') {
					EXPECT_EQ(script.m_seen.back().m_text.toStdString(), c.m_refusal);
				}
			}
		}
		EXPECT_EQ(describe(), c.m_after);
		EXPECT_EQ(text("lineEditSelection"), c.m_selection);
		// Undo runs only if the helper reports true; this puts INITIAL back for the next case.
		if (expectUndoable(index, c.m_undoText, discBefore, assignmentsBefore, [this]() { return describe(); },
						   c.m_after))
			stack().undo();
	}
}


// Splitting 40 mm off the right of the 0.1 m column 2 leaves 0.06 m there and makes a new column 3
// of 0.04 m, which becomes the selection.
TEST_F(ConstructionWidgetTest, SplitSelectsTheCutOffColumnWithItsWidth) {
	select(2, 0, 2, 0);
	test::ModalScript script({ test::answerDimension("40", HyrDimensionInputDialog::OP_SPLIT) });
	action("actionInsertColumnRight")->trigger();
	EXPECT_EQ(text("lineEditSelection"), "3,0  3,0");
	EXPECT_EQ(fieldText("lineEditCellWidth"), "40");
	// the dialog is kept: the next insertion shows the last size
	select(0, 0, 0, 0);
	forgetAnsweredDialogs();
	std::string shown;
	script.add([&shown](QWidget * w) {
		shown = w->findChild<QtVela::ValidatingLineEditUnit *>("lineEditDim")->edit()->text().toStdString();
		// Rejecting after the text is read ends the trigger without inserting a row.
		static_cast<QDialog *>(w)->reject();
	});
	action("actionInsertRowBelow")->trigger();
	EXPECT_EQ(shown, "40");
	// Two insertions, yet a single dialog among the page's children: it is reused, which is why
	// the size survives.
	EXPECT_EQ(m_widget->findChildren<HyrDimensionInputDialog *>().size(), 1);
}


// The pictures are compared inside the modal step, while the dialog is set up for the position;
// the results are checked after it has closed.
TEST_F(ConstructionWidgetTest, DimensionDialogLabelsAndPictures) {
	HyrDimensionInputDialog dialog(m_widget);
	const struct {
		int				m_position;
		const char *	m_label;
		const char *	m_pictures;
	} cases[] = {
		{ 0, "Width of new column:", "add-column-LEFT" },
		{ 1, "Width of new column:", "add-column-RIGHT" },
		{ 2, "Height of new row:", "add-row-TOP" },
		{ 3, "Height of new row:", "add-row-BOTTOM" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_position);
		forgetAnswered(&dialog);
		std::string label;
		std::vector<bool> samePictures;
		test::ModalScript script({ [&](QWidget * w) {
			label = w->findChild<QLabel *>("label")->text().toStdString();
			int n = 1;
			for (const char * name : { "toolButtonAdd", "toolButtonInsert", "toolButtonSplit" }) {
				// The number at the end of the file name runs from 1 to 3 in the order add,
				// insert, split. Both images are brought to one format, as QImage counts images of
				// different formats as unequal.
				const QImage expected = QImage(QString(":/gfx/construction/%1_%2.png").arg(c.m_pictures).arg(n++))
											.convertToFormat(QImage::Format_ARGB32_Premultiplied);
				const QImage shown = w->findChild<QToolButton *>(name)->icon().pixmap(expected.size()).toImage()
										 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
				// Without the null check a missing resource would pass, because two null images
				// compare equal.
				samePictures.push_back(!expected.isNull() && expected == shown);
			}
			static_cast<QDialog *>(w)->reject();
		} });
		KOR::Parameter size;
		int operation = -1;
		EXPECT_FALSE(dialog.requestDimension(c.m_position, size, operation));
		EXPECT_EQ(label, c.m_label);
		// Also fails if the step never ran, as the vector would then be empty.
		EXPECT_EQ(samePictures, std::vector<bool>(3, true));
	}
}


TEST_F(ConstructionWidgetTest, DimensionDialogRefusesInvalidSizesAndKeepsTheCallersValuesOnCancel) {
	HyrDimensionInputDialog dialog(m_widget);
	// Values the dialog would not produce by itself, so any write to the caller's variables is
	// noticed.
	const KOR::Parameter untouched("Sentinel", 7, "m");
	// an invalid size with any of the three buttons: the box, and the dialog stays open
	for (const char * text : { "0", "-5", "abc" }) {
		for (int op = 0; op < 3; ++op) {
			SCOPED_TRACE(std::string(text) + " / " + std::to_string(op));
			forgetAnswered(&dialog);
			bool stillOpen = false;
			QPointer<QDialog> d(&dialog);
			test::ModalScript script({ test::answerDimension(text, op), [&stillOpen, d](QWidget * box) {
				static_cast<QMessageBox *>(box)->button(QMessageBox::Ok)->click();
				// Deferred until the box has closed and the dialog's own event loop runs again;
				// only then does isVisible() tell whether the dialog survived the refusal. The
				// reject is needed as well, or requestDimension() would never return.
				QTimer::singleShot(0, d, [&stillOpen, d]() {
					stillOpen = d->isVisible();
					d->reject();
				});
			} });
			KOR::Parameter size = untouched;
			int operation = 42;
			EXPECT_FALSE(dialog.requestDimension(0, size, operation));
			// Guards the access to the second entry below.
			ASSERT_EQ(script.count(), 2);
			EXPECT_EQ(script.m_seen[1].m_title.toStdString(), "Invalid input");
			EXPECT_EQ(script.m_seen[1].m_text.toStdString(), "Please enter a valid size!");
			EXPECT_TRUE(stillOpen);
			EXPECT_EQ(size.name, "Sentinel");
			EXPECT_EQ(size.value, 7);
			EXPECT_EQ(operation, 42);
		}
	}
	// Cancel, Escape and the window's close button leave the caller's values
	const std::vector<test::ModalScript::Step> ways = {
		[](QWidget * w) { w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click(); },
		[](QWidget * w) {
			QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
			// Sent straight to the dialog, so the result does not depend on which widget has the
			// focus.
			QCoreApplication::sendEvent(w, &escape);
		},
		[](QWidget * w) { w->close(); },
	};
	for (const auto & way : ways) {
		forgetAnswered(&dialog);
		test::ModalScript script({ way });
		KOR::Parameter size = untouched;
		int operation = 42;
		EXPECT_FALSE(dialog.requestDimension(3, size, operation));
		EXPECT_EQ(script.count(), 1);
		EXPECT_EQ(size.name, "Sentinel");
		EXPECT_EQ(operation, 42);
	}
}


// One dialog serves three requests here, so its remembered size is carried from one to the next.
TEST_F(ConstructionWidgetTest, DimensionDialogRemembersTheSizeAndFollowsTheLengthUnit) {
	HyrDimensionInputDialog dialog(m_widget);
	QtVela::ValidatingLineEdit * edit = dialog.findChild<QtVela::ValidatingLineEditUnit *>("lineEditDim")->edit();
	// 10 cm, shown in the basic length unit mm
	EXPECT_EQ(edit->text().toStdString(), "100");

	KOR::Parameter size;
	int operation = -1;
	{
		test::ModalScript script({ test::answerDimension("250", HyrDimensionInputDialog::OP_INSERT) });
		ASSERT_TRUE(dialog.requestDimension(1, size, operation));
	}
	EXPECT_EQ(size.name, "Dim");
	// The value is held in metres whatever the display unit: 250 typed in mm gives 0.25, while
	// IO_unit keeps the mm.
	EXPECT_DOUBLE_EQ(size.value, 0.25);
	EXPECT_EQ(size.IO_unit.name(), "mm");
	EXPECT_EQ(operation, HyrDimensionInputDialog::OP_INSERT);

	// the second request shows the last size, selected for overtyping
	std::string shown, selected;
	forgetAnswered(&dialog);
	{
		test::ModalScript script({ [&](QWidget * w) {
			QLineEdit * e = w->findChild<QtVela::ValidatingLineEditUnit *>("lineEditDim")->edit();
			shown = e->text().toStdString();
			selected = e->selectedText().toStdString();
			// Clicked without typing, so the remembered size must be accepted as it stands.
			w->findChild<QToolButton *>("toolButtonSplit")->click();
		} });
		ASSERT_TRUE(dialog.requestDimension(2, size, operation));
	}
	EXPECT_EQ(shown, "250");
	EXPECT_EQ(selected, "250");
	EXPECT_EQ(operation, HyrDimensionInputDialog::OP_SPLIT);

	// a new basic length unit converts the shown size
	HyrSettings::instance().setLengthUnit(KOR::Unit("cm"));
	// The dialog is closed at this point; its field follows the setting itself and does not wait
	// for the next request.
	EXPECT_EQ(edit->text().toStdString(), "25");
	HyrSettings::instance().setLengthUnit(KOR::Unit("m"));
	EXPECT_EQ(edit->text().toStdString(), "0.25");
	forgetAnswered(&dialog);
	{
		test::ModalScript script({ [](QWidget * w) { w->findChild<QToolButton *>("toolButtonAdd")->click(); } });
		ASSERT_TRUE(dialog.requestDimension(0, size, operation));
	}
	// Only the display unit has changed since the 250 mm were typed, so the length is still the
	// same.
	EXPECT_DOUBLE_EQ(size.value, 0.25);
	EXPECT_EQ(size.IO_unit.name(), "m");
}
