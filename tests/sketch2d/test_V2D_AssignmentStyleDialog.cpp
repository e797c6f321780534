/*
 * Drives V2D::AssignmentStyleDialog through its real widgets and compares the style maps it
 * returns. The fixture builds a new dialog for every test and looks up the tabs, trees and editors
 * by class and text. A test then fills a list through one of the set...Styles() calls, picks
 * entries in a tree, and changes an editor or emits a widget's signal. The effect is read back
 * from the style maps and from the fonts and colours of the tree entries. Which entries an edit
 * reaches depends on the selection, on the current entry and on the "Color" check box.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <QtVela_ColorButton.h>

#include <V2D_AssignmentStyleDialog.h>

#include "QtTestPrinters.h"

using namespace V2D;

namespace {

typedef AssignmentStyleDialog::StyleMap StyleMap;

/*! The dialog and its editors, found by their texts and classes. */
class StyleDialog : public ::testing::Test {
protected:
	// The ASSERT checks end the setup at the first widget not found, and googletest then skips the
	// test body, so the tests can use the pointers without checking them.
	void SetUp() override {
		tabs = dialog.findChild<QTabWidget *>();
		ASSERT_NE(tabs, nullptr);
		outputs = qobject_cast<QTreeWidget *>(tabs->widget(0));
		sources = qobject_cast<QTreeWidget *>(tabs->widget(1));
		initials = qobject_cast<QTreeWidget *>(tabs->widget(2));
		ASSERT_TRUE(outputs != nullptr && sources != nullptr && initials != nullptr);
		color = dialog.findChild<QtVela::ColorButton *>();
		alpha = dialog.findChild<QSpinBox *>();
		brush = dialog.findChild<QComboBox *>();
		// The text alone is not enough to identify a check box, so its parent counts too:
		// "Visible" must lie outside a group box, "Color" directly inside one.
		for (QCheckBox * box : dialog.findChildren<QCheckBox *>()) {
			const bool inFrame = qobject_cast<QGroupBox *>(box->parentWidget()) != nullptr;
			if (!inFrame && box->text() == "Visible")
				visible = box;
			else if (inFrame && box->text() == "Color")
				multiColor = box;
		}
		for (QPushButton * button : dialog.findChildren<QPushButton *>()) {
			if (button->text() == "Reset Defaults")
				reset = button;
			else if (button->text() == "Select All")
				selectAll = button;
			else if (button->text() == "Deselect All")
				selectNone = button;
		}
		ASSERT_TRUE(color && alpha && brush && visible && multiColor && reset && selectAll && selectNone);
	}

	// Searches top-level and nested entries by the exact text of column 0 and returns nullptr when
	// the name is missing.
	QTreeWidgetItem * entry(QTreeWidget * tree, const QString & name) const {
		const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly, 0);
		return found.isEmpty() ? nullptr : found.first();
	}

	/*! Field conditions "A" (colour known), "B" (none), "C" (also styled), "X" (styled only). */
	void fillSources() {
		// C gets a style that differs from the default in every field, so that a later reset shows
		// in each of them. The names are passed unsorted to make the key order of the list
		// visible.
		const StyleMap styles = { { "C", AreaStyle(Qt::blue, 50, 1, false) }, { "X", AreaStyle(Qt::green, 30, 0, true) } };
		dialog.setSourceStyles({ "B", "A", "C" }, { { "A", QColor(Qt::red) }, { "C", QColor(Qt::cyan) } }, styles);
	}

	// Owns the widgets that the pointers below refer to; they are valid as long as the dialog
	// lives.
	AssignmentStyleDialog	dialog;
	QTabWidget *			tabs = nullptr;
	QTreeWidget *			outputs = nullptr;
	QTreeWidget *			sources = nullptr;
	QTreeWidget *			initials = nullptr;
	QtVela::ColorButton *	color = nullptr;
	QSpinBox *				alpha = nullptr;
	QComboBox *				brush = nullptr;
	QCheckBox *				visible = nullptr;
	QCheckBox *				multiColor = nullptr;
	QPushButton *			reset = nullptr;
	QPushButton *			selectAll = nullptr;
	QPushButton *			selectNone = nullptr;
};

} // namespace


TEST_F(StyleDialog, FormAndBrushList) {
	EXPECT_EQ(dialog.windowTitle(), "Area Styles");
	EXPECT_EQ(tabs->tabText(0), "Outputs");
	EXPECT_EQ(tabs->tabText(1), "Field Conditions");
	EXPECT_EQ(tabs->tabText(2), "Initial Conditions");
	EXPECT_EQ(tabs->currentIndex(), 0);
	EXPECT_EQ(outputs->columnCount(), 3);
	EXPECT_EQ(sources->columnCount(), 1);
	EXPECT_EQ(outputs->selectionMode(), QAbstractItemView::ExtendedSelection);
	// Texts in list order with their Qt::BrushStyle values. The position is not the value ("BDiag"
	// is entry 2 but value 12), so a brush has to be looked up by its item data.
	const std::pair<const char *, int> brushes[] = { { "None", 0 }, { "Solid", 1 }, { "BDiag", 12 }, { "FDiag", 13 },
		{ "DiagCross", 14 }, { "Dense4", 5 }, { "Dense6", 7 }, { "Hor", 9 }, { "Ver", 10 }, { "Cross", 11 } };
	ASSERT_EQ(brush->count(), 10);
	for (int i = 0; i < 10; ++i) {
		EXPECT_EQ(brush->itemText(i), brushes[i].first);
		EXPECT_EQ(brush->itemData(i).toInt(), brushes[i].second);
	}
	EXPECT_FALSE(multiColor->isChecked());
	// all lists empty: nothing to edit, editor changes go nowhere
	EXPECT_FALSE(alpha->isEnabled());
	// Signals are public member functions in Qt, so the test can raise a user's colour change
	// itself.
	emit color->colorChanged();
	EXPECT_TRUE(dialog.outputStyles().empty());
}


TEST_F(StyleDialog, DefaultsAndResetDefaults) {
	fillSources();
	// The checks after each edit read through s, so sourceStyles() has to return a reference to
	// the dialog's own map; a copy would still show the old values.
	const StyleMap & s = dialog.sourceStyles();
	ASSERT_EQ(s.size(), 4u);
	EXPECT_EQ(s.at("A"), AreaStyle(Qt::red, 120, 12, true));		// default in its known colour
	EXPECT_EQ(s.at("B"), AreaStyle());								// default: yellow
	EXPECT_EQ(s.at("C"), AreaStyle(Qt::blue, 50, 1, false));		// its own style wins
	EXPECT_EQ(s.at("X"), AreaStyle(Qt::green, 30, 0, true));		// listed, without default
	// key order, first entry current
	ASSERT_EQ(sources->topLevelItemCount(), 4);
	EXPECT_EQ(sources->topLevelItem(0)->text(0), "A");
	EXPECT_EQ(sources->topLevelItem(3)->text(0), "X");
	EXPECT_EQ(sources->currentItem(), sources->topLevelItem(0));

	tabs->setCurrentIndex(1);
	// with a selection, only the selected entries are reset
	sources->clearSelection();
	entry(sources, "A")->setSelected(true);
	// The spin box signals a change only when its value differs; A's default alpha is 120, so 10
	// does.
	alpha->setValue(10);
	EXPECT_EQ(s.at("A").m_alpha, 10);
	entry(sources, "A")->setSelected(false);
	entry(sources, "B")->setSelected(true);
	// B alone is selected now, so A has to keep its edited alpha of 10.
	reset->click();
	EXPECT_EQ(s.at("A").m_alpha, 10);

	// nothing selected: every entry of the tab; X has no default and stays
	sources->clearSelection();
	// clearSelection() leaves the current entry in place; it is removed as well, so that neither
	// can narrow the reset.
	sources->setCurrentItem(nullptr);
	reset->click();
	EXPECT_EQ(s.at("A"), AreaStyle(Qt::red, 120, 12, true));
	EXPECT_EQ(s.at("C"), AreaStyle(Qt::cyan, 120, 12, true));
	EXPECT_EQ(s.at("X"), AreaStyle(Qt::green, 30, 0, true));
	// shown again: C was hidden (italic), now normal on its default colour
	QTreeWidgetItem * c = entry(sources, "C");
	EXPECT_FALSE(c->font(0).italic());
	// The entry's background is the style's colour including its alpha, hence cyan with the
	// default 120.
	QColor shown(Qt::cyan);
	shown.setAlpha(120);
	EXPECT_EQ(c->background(0).color(), shown);
}


TEST_F(StyleDialog, MultiSelectionWritesOnlyCheckedFields) {
	fillSources();
	tabs->setCurrentIndex(1);
	sources->clearSelection();
	entry(sources, "A")->setSelected(true);
	entry(sources, "B")->setSelected(true);
	EXPECT_TRUE(color->isEnabled());

	// "Color" unchecked: a colour change reaches no entry, but the other editors' values do
	color->setColor(Qt::magenta);
	emit color->colorChanged();
	EXPECT_EQ(dialog.sourceStyles().at("A").m_color, QColor(Qt::red));
	EXPECT_EQ(dialog.sourceStyles().at("B").m_color, QColor(Qt::yellow));

	alpha->setValue(200);
	for (const char * name : { "A", "B" }) {
		EXPECT_EQ(dialog.sourceStyles().at(name).m_alpha, 200) << name;
		EXPECT_EQ(dialog.sourceStyles().at(name).m_color, name[0] == 'A' ? QColor(Qt::red) : QColor(Qt::yellow));
	}
	EXPECT_EQ(dialog.sourceStyles().at("C").m_alpha, 50);

	multiColor->setChecked(true);
	// The colour is not set again: the button must still hold magenta, so the alpha edit in
	// between must not have reloaded it from an entry.
	emit color->colorChanged();
	EXPECT_EQ(dialog.sourceStyles().at("A").m_color, QColor(Qt::magenta));
	EXPECT_EQ(dialog.sourceStyles().at("B").m_color, QColor(Qt::magenta));

	// one entry: the colour is always written
	multiColor->setChecked(false);
	sources->clearSelection();
	entry(sources, "C")->setSelected(true);
	// C is the only selected entry, so the unchecked "Color" box no longer holds the colour back.
	color->setColor(Qt::darkGreen);
	emit color->colorChanged();
	EXPECT_EQ(dialog.sourceStyles().at("C").m_color, QColor(Qt::darkGreen));

	// nothing selected: the current entry alone
	sources->setCurrentItem(entry(sources, "X"));
	// Setting the current entry selects it too; clearing the selection afterwards leaves X current
	// but unselected.
	sources->clearSelection();
	alpha->setValue(77);
	EXPECT_EQ(dialog.sourceStyles().at("X").m_alpha, 77);
	// The 200 came with the colour change above: an edit writes the values of the other editors
	// too, and the alpha editor still showed 200 from A and B. That it is not 77 shows that the
	// last edit passed C by.
	EXPECT_EQ(dialog.sourceStyles().at("C").m_alpha, 200);
}


TEST_F(StyleDialog, DoubleClickTogglesOneEntry) {
	fillSources();
	tabs->setCurrentIndex(0);
	QTreeWidgetItem * a = entry(sources, "A");
	QTreeWidgetItem * b = entry(sources, "B");
	sources->clearSelection();
	a->setSelected(true);
	b->setSelected(true);

	// from another tab: the tab of the list comes to the front
	emit sources->itemDoubleClicked(b, 0);
	EXPECT_EQ(tabs->currentIndex(), 1);
	// Double-clicking reduces the selection to the clicked entry; otherwise A, selected as well,
	// would be hidden along with B.
	EXPECT_EQ(sources->selectedItems(), QList<QTreeWidgetItem *>{ b });
	EXPECT_FALSE(dialog.sourceStyles().at("B").m_visible);
	EXPECT_TRUE(dialog.sourceStyles().at("A").m_visible);
	EXPECT_TRUE(b->font(0).italic());
	EXPECT_EQ(b->foreground(0).color(), QColor("#282828"));
	EXPECT_FALSE(a->font(0).italic());
	EXPECT_EQ(a->foreground(0).color(), QColor(Qt::black));

	emit sources->itemDoubleClicked(b, 0);
	EXPECT_TRUE(dialog.sourceStyles().at("B").m_visible);
	EXPECT_FALSE(b->font(0).italic());
	EXPECT_EQ(b->foreground(0).color(), QColor(Qt::black));
	// the style otherwise unchanged
	EXPECT_EQ(dialog.sourceStyles().at("B"), AreaStyle());
}


TEST_F(StyleDialog, EditorsShowTheCurrentEntry) {
	// brush 3 is not in the list: the combo box keeps its entry
	dialog.setInitialStyles({ "I1" }, {}, { { "I0", AreaStyle(Qt::gray, 90, 3, true) } });
	// O appears in the styles alone and still becomes an entry. The outputs tab is in front, so
	// the editors must show O and not the initial condition set before.
	dialog.setOutputStyles({}, {}, {}, {}, { { "O", AreaStyle(Qt::blue, 60, 14, true) } });
	// the outputs tab is shown with its first entry
	EXPECT_EQ(alpha->value(), 60);
	EXPECT_EQ(brush->currentData().toInt(), 14);
	EXPECT_EQ(color->color(), QColor(Qt::blue));

	tabs->setCurrentIndex(2);
	EXPECT_EQ(initials->currentItem()->text(0), "I0");
	EXPECT_EQ(alpha->value(), 90);
	// 14 is left over from O, because I0's brush 3 has no entry to switch to; the alpha did
	// change, from 60 to 90.
	EXPECT_EQ(brush->currentData().toInt(), 14);
	initials->setCurrentItem(entry(initials, "I1"));
	EXPECT_EQ(brush->currentData().toInt(), 12);
	EXPECT_EQ(alpha->value(), 120);
	// the stored brush of I0 stays until the user edits I0
	EXPECT_EQ(dialog.initialStyles().at("I0").m_brush, 3);
}


TEST_F(StyleDialog, OutputColumnsColouredAsFarAsTheyHoldText) {
	// The arguments after the names are the quantities, units, colours and styles, each keyed by
	// output name. Missing texts stay empty, and a missing colour gives the yellow default.
	dialog.setOutputStyles({ "NoTexts", "UnitOnly", "Both" }, { { "Both", "Temperature" } },
						   { { "UnitOnly", "kg/m3" }, { "Both", "C" } }, { { "Both", QColor(Qt::red) } }, {});
	QTreeWidgetItem * none = entry(outputs, "NoTexts");
	QTreeWidgetItem * unit = entry(outputs, "UnitOnly");
	QTreeWidgetItem * both = entry(outputs, "Both");
	ASSERT_TRUE(none && unit && both);
	EXPECT_EQ(both->text(1), "Temperature");
	EXPECT_EQ(both->text(2), "C");
	EXPECT_EQ(unit->text(1), "");
	EXPECT_EQ(unit->text(2), "kg/m3");
	QColor yellow(Qt::yellow);
	yellow.setAlpha(120);
	EXPECT_EQ(none->background(0).color(), yellow);
	EXPECT_EQ(none->background(1).style(), Qt::NoBrush);
	EXPECT_EQ(none->background(2).style(), Qt::NoBrush);
	// The colour runs from the name to the last column holding text. UnitOnly has its text in
	// column 2, so the empty column 1 is coloured too, while NoTexts stops after column 0.
	for (int c = 0; c < 3; ++c) {
		EXPECT_EQ(unit->background(c).color(), yellow) << c;
		EXPECT_EQ(unit->background(c).style(), Qt::SolidPattern) << c;
	}
	// rgb() leaves out the alpha, so this compares the colour alone.
	EXPECT_EQ(both->background(2).color().rgb(), QColor(Qt::red).rgb());
}


TEST_F(StyleDialog, CancelIsRejectedAndOkAccepted) {
	fillSources();
	for (QDialogButtonBox::StandardButton which : { QDialogButtonBox::Cancel, QDialogButtonBox::Ok }) {
		// exec() blocks until the dialog closes, so the click is queued beforehand and runs in the
		// event loop that exec() starts. The captured loop variable is still valid then, because
		// exec() returns within the same pass.
		QTimer::singleShot(0, &dialog, [&]() {
			dialog.findChild<QDialogButtonBox *>()->button(which)->click();
		});
		// a dialog the click did not close ends after ten seconds with a code that fails the test
		QTimer::singleShot(10000, &dialog, [&]() { dialog.done(99); });
		const int result = dialog.exec();
		EXPECT_EQ(result, which == QDialogButtonBox::Cancel ? QDialog::Rejected : QDialog::Accepted);
	}
}
