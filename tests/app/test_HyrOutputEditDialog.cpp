/*
 * Runs the output dialog through edit() and checks what it shows, what it refuses and what it
 * writes back to the output object. A test passes an output, its index and a callback that plays
 * the user. The checks on the open dialog sit in that callback, because edit() returns only once
 * the dialog has closed. Dialogs that open on top are answered by further steps, listed in the
 * order in which they open. What opened is kept in m_seen until the next edit(), and messages()
 * picks the message boxes out of it.
 */
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QToolButton>

#include <gtest/gtest.h>

#include <KOR_Quantity.h>
#include <KOR_UnitList.h>

#include <HYGRION_OutputGrid.h>

#include "HyrOutputQuantitySelectionDialog.h"
#include "HyrQuantityTableModel.h"
#include "HyrQuantityTableView.h"
#include "HyrScheduleEditDialog.h"
#include "OutputsTestSupport.h"

namespace {

using test::OutputDialogFields;

// The position in this list equals the type number that the combo box keeps as item data. Lists
// without the integral leave out number 2, so there Min sits in row 2 but has the data 3.
const QStringList SPACE_TEXTS = {
	"Individual values of each selected element or side [Single]", "Volume/area weighted average [Mean]",
	"Volume/area weighted integral [Integral]", "Minimum value in range [Min]", "Maximum value in range [Max]" };
// Numbered like the space texts, with None as 0 and Integral as 2.
const QStringList TIME_TEXTS = {
	"Write values as calculated at output times [None]",
	"Average values in time (mean value of all values computed in last output step) [Mean]",
	"Integrate values in time [Integral]", "Minimum value in simulation interval [Min]",
	"Maximum value in simulation interval [Max]" };

// One dialog object serves all edit() calls of a test, so a test can also check that nothing from
// one run leaks into the next.
class OutputDialog : public test::OutputsTest {
protected:
	void SetUp() override {
		// The base class has to be set up first, since its m_window is handed to the dialog as
		// parent.
		test::OutputsTest::SetUp();
		m_dialog = new HyrOutputEditDialog(m_window.get());
	}

	/*! Runs edit() on 'output' with 'index'; 'body' plays the user. The dialogs that opened
		after the output dialog (message boxes, interval and quantity dialogs) are answered by
		'more' and recorded in m_seen.
	*/
	bool edit(HYGRION::OutputFile & output, int index,
			  std::function<void(HyrOutputEditDialog *, OutputDialogFields &)> body,
			  std::vector<test::ModalScript::Step> more = {})
	{
		// The step for the output dialog comes first because that dialog opens first. The steps in
		// 'more' are used up while 'body' is still running, as its clicks open further dialogs.
		std::vector<test::ModalScript::Step> steps = { test::outputDialogStep(body) };
		steps.insert(steps.end(), more.begin(), more.end());
		// The script has to exist before edit() is called, as there is no chance to answer a
		// dialog from here until edit() returns.
		test::ModalScript script(steps);
		const bool result = m_dialog->edit(output, index);
		// Overwritten by each run, so messages() reports the last edit() only.
		m_seen = script.m_seen;
		return result;
	}

	/*! The texts of the message boxes that opened. */
	std::vector<std::string> messages() const {
		// Title and text are joined as "Input error: ...", so one comparison checks both, along
		// with the number and order of the boxes.
		std::vector<std::string> texts;
		for (const test::ModalScript::Seen & s : m_seen)
			if (s.m_className == "QMessageBox")
				texts.push_back(s.m_title.toStdString() + ": " + s.m_text.toStdString());
		return texts;
	}

	HyrOutputEditDialog *					m_dialog = nullptr;
	// Holds the output dialog too: a run in which nothing else opened leaves one entry.
	std::vector<test::ModalScript::Seen>	m_seen;
};

/*! An interval dialog answer: checks the proposed name, renames when given, then OK. */
test::ModalScript::Step gridDialog(const QString & proposed, const QString & rename = QString(), bool ok = true) {
	// The values are captured by copy because the step runs long after gridDialog() has returned.
	return [proposed, rename, ok](QWidget * w) {
		HyrScheduleEditDialog * d = qobject_cast<HyrScheduleEditDialog *>(w);
		// An unexpected window is reported and closed, since a modal window left open would keep
		// edit() from returning.
		if (d == nullptr) {
			ADD_FAILURE() << test::describeModal(w);
			test::closeModal(w);
			return;
		}
		EXPECT_EQ(d->windowTitle(), "Edit output grid");
		QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
		EXPECT_EQ(name->text(), proposed);
		if (!rename.isEmpty())
			name->setText(rename);
		// OK may be refused and leave the dialog open. The visibility check after it then cancels,
		// and the same check does the cancelling when 'ok' is false.
		if (ok)
			d->accept();
		if (d->isVisible())
			d->reject();
	};
}

/*! The output's fields as one text. */
std::string describe(const HYGRION::OutputFile & o) {
	// The types are written as numbers, so Max over space reads "space 4". Comparing one string
	// covers all six fields and shows them together when a test fails.
	std::ostringstream s;
	s << "'" << o.m_name << "' " << o.m_quantity << " space " << o.m_spaceType << " time " << o.m_timeType << " grid '"
	  << o.m_gridName << "' unit '" << o.m_valueUnit << "'";
	return s.str();
}

} // namespace


TEST_F(OutputDialog, NewOutputShowsTemperatureSingleNoneAndItsOwnUnit) {
	// Only the name is set, so everything else the dialog shows comes from defaults.
	HYGRION::OutputFile output;
	output.m_name = "Core";
	// Index -1 stands for an output that is not in the project's list yet.
	const bool accepted = edit(output, -1, [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		EXPECT_EQ(d->windowTitle(), "Output");
		EXPECT_EQ(f.m_name->text(), "Core");
		EXPECT_TRUE(f.m_quantity->isReadOnly());
		EXPECT_EQ(f.m_quantity->text(), "Temperature");
		// a temperature has no integral in space or time
		EXPECT_EQ(test::itemTexts(f.m_space),
				  QStringList({ SPACE_TEXTS[0], SPACE_TEXTS[1], SPACE_TEXTS[3], SPACE_TEXTS[4] }));
		EXPECT_EQ(test::itemTexts(f.m_time), QStringList({ TIME_TEXTS[0], TIME_TEXTS[1], TIME_TEXTS[3], TIME_TEXTS[4] }));
		EXPECT_EQ(f.m_space->currentData().toInt(), 0);
		EXPECT_EQ(f.m_time->currentData().toInt(), 0);
		EXPECT_EQ(test::itemTexts(f.m_unit), QStringList({ "K", "C" }));
		// C is the second entry, which tells the quantity's own unit apart from a mere fall-back
		// to the first row.
		EXPECT_EQ(f.m_unit->currentText(), "C");
		EXPECT_EQ(test::itemTexts(f.m_grid),
				  QStringList({ HyrOutputEditDialog::placeholderText(), "hourly", "daily", "weekly" }));
		EXPECT_EQ(f.m_grid->currentIndex(), 0);
		EXPECT_EQ(f.m_gridButton->text(), "Create new...");
		OutputDialogFields::choose(f.m_grid, "daily");
		EXPECT_EQ(f.m_gridButton->text(), "Edit...");
		OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_MAX);
		d->accept();
	});
	ASSERT_TRUE(accepted);
	EXPECT_TRUE(m_seen.size() == 1) << messages().size();
	// Max is in row 3 of the shortened list but is stored as 4: the item data is written back, not
	// the row.
	EXPECT_EQ(describe(output), "'Core' Temperature space 4 time 0 grid 'daily' unit 'C'");
	EXPECT_EQ(HyrOutputEditDialog::placeholderText(), "<select or create new...>");
}


// Integrating over space multiplies the unit by m2 or m3, integrating over time by s. The integral
// is offered only if the unit table knows the result, and both lists are decided separately.
TEST_F(OutputDialog, TypeListsOfferIntegralsOnlyWhereTheUnitHasThem) {
	struct Case {
		const char *		quantity;
		std::vector<int>	space;
		std::vector<int>	time;
	};
	const Case cases[] = {
		{ "Temperature", { 0, 1, 3, 4 }, { 0, 1, 3, 4 } },			// K: neither
		{ "EnergyDensity", { 0, 1, 2, 3, 4 }, { 0, 1, 3, 4 } },		// J/m3: over space to J
		{ "FluxHeatConduction", { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 } },	// J/m2s: both
		{ "FluxRain", { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3, 4 } },			// kg/m2s: both
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.quantity);
		HYGRION::OutputFile output = outputs()[0];
		output.m_quantity = c.quantity;
		// The copied output has a temperature unit, which would not fit the other quantities.
		output.m_valueUnit.clear();
		// The body leaves the dialog open and the result of edit() is ignored, as only the lists
		// matter here.
		edit(output, 0, [&c](HyrOutputEditDialog *, OutputDialogFields & f) {
			EXPECT_EQ(test::itemData(f.m_space), c.space);
			EXPECT_EQ(test::itemData(f.m_time), c.time);
		});
	}
	// a stored integral that the unit does not have selects the first item
	HYGRION::OutputFile output = outputs()[0];
	output.m_spaceType = HYGRION::OutputFile::SPACE_INTEGRAL;
	output.m_timeType = HYGRION::OutputFile::TIME_MAX;
	edit(output, 0, [](HyrOutputEditDialog *, OutputDialogFields & f) {
		// Integral (2) is not offered for a temperature and falls back to 0, while Max keeps its 4
		// although it sits in row 3.
		EXPECT_EQ(f.m_space->currentData().toInt(), 0);
		EXPECT_EQ(f.m_time->currentData().toInt(), 4);
	});
}


// The unit list depends on both types together. For J/m2s, time gives J/m2, space gives J/s and
// both give J. The chosen unit survives a change of type only while the resulting unit stays the
// same.
TEST_F(OutputDialog, UnitListFollowsTheIntegralKind) {
	HYGRION::OutputFile output = outputs()[1];	// FluxHeatConduction in W/m2, Mean in time
	ASSERT_EQ(output.m_valueUnit, "W/m2");
	const bool accepted = edit(output, 1, [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		const QStringList fluxUnits({ "J/m2s", "W/m2", "kW/m2", "MW/m2", "W/dm2", "W/cm2" });
		EXPECT_EQ(test::itemTexts(f.m_unit), fluxUnits);
		EXPECT_EQ(f.m_unit->currentText(), "W/m2");
		// A unit other than the first or the stored one is chosen, so that a list that was
		// needlessly reset would show.
		OutputDialogFields::choose(f.m_unit, "kW/m2");
		// None, Min and Max share the unit of Mean: the choice stays
		for (int time : { 0, 3, 4, 1 }) {
			// The output starts with Mean (1) and the loop ends with it, so each round really
			// changes the item.
			OutputDialogFields::choose(f.m_time, time);
			EXPECT_EQ(test::itemTexts(f.m_unit), fluxUnits) << time;
			EXPECT_EQ(f.m_unit->currentText(), "kW/m2") << time;
		}
		// integrated in time: J/m2, the first entry chosen
		OutputDialogFields::choose(f.m_time, HYGRION::OutputFile::TIME_INTEGRAL);
		// Only the first three entries are compared; the list goes on, for example with kWh/m2.
		EXPECT_EQ(test::itemTexts(f.m_unit).mid(0, 3), QStringList({ "J/m2", "kJ/m2", "MJ/m2" }));
		EXPECT_EQ(f.m_unit->currentIndex(), 0);
		OutputDialogFields::choose(f.m_unit, "kWh/m2");
		// and in space: J
		OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_INTEGRAL);
		// kWh/m2 does not belong to the new list, so the earlier choice is dropped.
		EXPECT_EQ(f.m_unit->currentText(), "J");
		// in space alone: J/s (W)
		OutputDialogFields::choose(f.m_time, HYGRION::OutputFile::TIME_NONE);
		EXPECT_EQ(f.m_unit->currentText(), "J/s");
		OutputDialogFields::choose(f.m_unit, "kW");
		d->accept();
	});
	ASSERT_TRUE(accepted);
	EXPECT_EQ(describe(output), "'Heat flux' FluxHeatConduction space 2 time 0 grid 'daily' unit 'kW'");
}


// The temperature list is K, C. An empty unit giving C and "degC" giving K therefore shows two
// different paths: a look-up of the quantity's unit, and the first row.
TEST_F(OutputDialog, StoredUnitIsSelectedOrTheFirstOne) {
	struct Case {
		const char *	unit;
		const char *	shown;
	};
	// an empty unit means the quantity's own; an unknown or unrelated one gives the first entry
	const Case cases[] = { { "C", "C" }, { "K", "K" }, { "", "C" }, { "degC", "K" }, { "W/m2", "K" } };
	for (const Case & c : cases) {
		HYGRION::OutputFile output = outputs()[0];
		output.m_valueUnit = c.unit;
		edit(output, 0, [&c](HyrOutputEditDialog *, OutputDialogFields & f) {
			EXPECT_EQ(f.m_unit->currentText(), c.shown) << c.unit;
		});
	}
}


TEST_F(OutputDialog, UnknownQuantityAndImpossiblePairRefuseOk) {
	const std::string combination = "Input error: This combination of space and time integration method is not "
									"valid for this quantity.";
	// an unknown quantity empties all three lists
	HYGRION::OutputFile unknown = outputs()[0];
	// The name is changed in the copy only; the dialog has to cope with a quantity it cannot find.
	unknown.m_quantity = "NoSuchQuantity";
	EXPECT_FALSE(edit(unknown, 0, [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		EXPECT_EQ(f.m_space->count(), 0);
		EXPECT_EQ(f.m_time->count(), 0);
		EXPECT_EQ(f.m_unit->count(), 0);
		d->accept();
		// A refused OK keeps the dialog open and moves the focus to the field that has no valid
		// entry.
		EXPECT_TRUE(d->isVisible());
		EXPECT_EQ(d->focusWidget(), f.m_unit);
	}));
	EXPECT_EQ(messages(), std::vector<std::string>({ combination }));
	EXPECT_EQ(unknown.m_quantity, "NoSuchQuantity");

	// the next output of a known quantity gets its units again
	HYGRION::OutputFile known = outputs()[0];
	// Uses the same dialog object as the run before, so lists that were emptied there have to be
	// filled again.
	EXPECT_TRUE(edit(known, 0, [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		EXPECT_EQ(test::itemTexts(f.m_unit), QStringList({ "K", "C" }));
		d->accept();
	}));
	EXPECT_EQ(known.m_valueUnit, "C");

	// a unit with an integral over space and one over time, but none over both
	KOR::UnitList & units = KOR::UnitList::instance();
	const std::string table = m_tmp.file("units.txt");
	ASSERT_TRUE(units.write(table));
	// The current table is read back with one line added, so the known units stay. The line gives
	// the base unit, the unit integrated over space and the one over time; the last field, for
	// both, is left empty.
	ASSERT_TRUE(units.read(test::readFile(table) + "Q/m2s  ;Q/s  ;Q/m2  ;", true));
	ASSERT_NE(units.retrieve("Q/s"), nullptr);
	HyrSettings::instance().m_quantityManager.addOrReplaceQuantity(
		KOR::Quantity(KOR::Quantity::STATE, "Probe", "Probe", KOR::Unit("Q/m2s"), KOR::Color()));
	HYGRION::OutputFile probe = outputs()[0];
	probe.m_quantity = "Probe";
	probe.m_valueUnit.clear();
	// Either integral alone has a unit here, so both types are offered and the impossible pair can
	// only be noticed by the empty unit list: Q/m2s, then Q/s, then nothing.
	EXPECT_FALSE(edit(probe, 0, [](HyrOutputEditDialog * d, OutputDialogFields & f) {
		EXPECT_EQ(test::itemTexts(f.m_unit), QStringList({ "Q/m2s" }));
		OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_INTEGRAL);
		EXPECT_EQ(test::itemTexts(f.m_unit), QStringList({ "Q/s" }));
		OutputDialogFields::choose(f.m_time, HYGRION::OutputFile::TIME_INTEGRAL);
		EXPECT_EQ(f.m_unit->count(), 0);
		d->accept();
		EXPECT_TRUE(d->isVisible());
		// space alone again: the list comes back
		OutputDialogFields::choose(f.m_time, HYGRION::OutputFile::TIME_NONE);
		EXPECT_EQ(test::itemTexts(f.m_unit), QStringList({ "Q/s" }));
	}));
	EXPECT_EQ(messages(), std::vector<std::string>({ combination }));
	// The unit list is a single instance shared by the tests of this process, so the default table
	// is put back.
	EXPECT_TRUE(units.read_default());
}


TEST_F(OutputDialog, NamesAreCheckedBeforeAnythingElse) {
	struct Case {
		const char *	name;
		// Position of the edited output in the project. That output is left out of the search for
		// duplicates, which is why "Temperature" passes with 0 but not with 1.
		int				index;
		const char *	message;	// null: accepted
	};
	const Case cases[] = {
		{ "a ", 0, "Input error: The output file name is invalid: the name must not end with a space or a period." },
		{ "con.txt", 0, "Input error: The output file name is invalid: reserved Windows device name 'CON'." },
		{ "x/y", 0, "Input error: The output file name is invalid: path separator '/'." },
		{ "", -1, "Input error: The output file name is invalid: the name is empty." },
		{ "Temperature", 1, "Input error: The ID name 'Temperature' exists already. Please select a different ID name!" },
		{ "Rain", -1, "Input error: The ID name 'Rain' exists already. Please select a different ID name!" },
		{ " Rain", -1, nullptr },			// a leading blank is kept as typed
		{ "Temperature", 0, nullptr },		// its own name
		{ "temperature", -1, nullptr },		// another letter case is another name
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.name + "'");
		HYGRION::OutputFile output = outputs()[0];
		const bool accepted = edit(output, c.index, [&c](HyrOutputEditDialog * d, OutputDialogFields & f) {
			// Both name and grid are unusable in the refused cases, yet only the name is reported,
			// which proves the order of the checks.
			f.m_name->setText(c.name);
			// the grid check comes later: without a grid the name is reported first
			f.m_grid->setCurrentIndex(0);
			d->accept();
			if (c.message == nullptr) {
				// The placeholder and three grids: a refused OK adds no entry.
				EXPECT_EQ(test::itemTexts(f.m_grid).size(), 4);
				OutputDialogFields::choose(f.m_grid, "weekly");
				d->accept();
			}
		});
		if (c.message == nullptr) {
			EXPECT_TRUE(accepted);
			// Exactly one message, from the first OK; the second one, with a grid chosen, goes
			// through.
			EXPECT_EQ(messages(), std::vector<std::string>({ "Missing input: Please select an output grid!" }));
			EXPECT_EQ(output.m_name, c.name);
			EXPECT_EQ(output.m_gridName, "weekly");
		}
		else {
			EXPECT_FALSE(accepted);
			EXPECT_EQ(messages(), std::vector<std::string>({ c.message }));
			// A refused name must not reach the output object.
			EXPECT_EQ(output.m_name, "Temperature");
		}
	}
}


TEST_F(OutputDialog, GridButtonCreatesAndEditsGridsThatStayAfterCancel) {
	// Cleared directly, without an undo step, and before the text is taken, so that undoing
	// everything leads back to an empty grid list.
	project().m_outputs.m_grids.clear();
	HYGRION::OutputFile output = outputs()[0];
	const std::string before = text();
	// Six more dialogs open, in this order: two new grids, the message about the missing grid, a
	// new grid that is cancelled, the same one confirmed, and a renaming.
	const bool accepted = edit(output, 0,
		[this](HyrOutputEditDialog * d, OutputDialogFields & f) {
			EXPECT_EQ(test::itemTexts(f.m_grid), QStringList({ HyrOutputEditDialog::placeholderText() }));
			EXPECT_EQ(f.m_gridButton->text(), "Create new...");
			// click() returns after the interval dialog has closed, so the next lines already see
			// the new grid.
			f.m_gridButton->click();
			EXPECT_EQ(f.m_grid->currentText(), "New output grid");
			EXPECT_EQ(f.m_gridButton->text(), "Edit...");
			// The grid is put on the undo stack at once, without waiting for OK in the output
			// dialog.
			EXPECT_EQ(stack().undoText(), "Created output grid 'New output grid'");
			f.m_grid->setCurrentIndex(0);
			EXPECT_EQ(f.m_gridButton->text(), "Create new...");
			f.m_gridButton->click();
			EXPECT_EQ(test::itemTexts(f.m_grid), QStringList({ HyrOutputEditDialog::placeholderText(),
																"New output grid", "New output grid [2]" }));
			EXPECT_EQ(f.m_grid->currentIndex(), 2);

			// a typed name that no grid bears is not taken by Ok, nor added to the list
			f.typeGrid(" Fine ");
			EXPECT_EQ(f.m_gridButton->text(), "Edit...");
			d->accept();
			EXPECT_TRUE(d->isVisible());
			EXPECT_EQ(d->focusWidget(), f.m_grid);
			EXPECT_EQ(f.m_grid->count(), 3);
			// the button makes it a grid, without the blanks; the interval dialog is cancelled
			f.m_gridButton->click();
			// Cancelling the interval dialog creates nothing, but the typed name stays in the box
			// for the next click.
			EXPECT_EQ(project().m_outputs.m_grids.size(), 2u);
			f.m_gridButton->click();
			EXPECT_EQ(f.m_grid->currentText(), "Fine");
			// the placeholder with blanks around it still counts as the placeholder
			f.typeGrid("  " + HyrOutputEditDialog::placeholderText());
			EXPECT_EQ(f.m_gridButton->text(), "Create new...");
			// editing the chosen grid renames it
			OutputDialogFields::choose(f.m_grid, "New output grid");
			f.m_gridButton->click();
			EXPECT_EQ(stack().undoText(), "Modified output grid");
			EXPECT_EQ(f.m_grid->currentText(), "Fine grid");
		},
		{ gridDialog("New output grid"), gridDialog("New output grid [2]"), test::click(QMessageBox::Ok),
		  test::cancel(), gridDialog("Fine"),
		  gridDialog("New output grid", "Fine grid") });
	EXPECT_FALSE(accepted);
	EXPECT_EQ(messages(), std::vector<std::string>({ "Missing input: Please select an output grid!" }));
	// the grids stay although the output dialog was cancelled; each was one step
	std::vector<std::string> names;
	for (const HYGRION::OutputGrid & g : project().m_outputs.m_grids)
		names.push_back(g.m_name);
	// Renaming keeps the grid's place: "Fine grid" is still first although it was changed last.
	EXPECT_EQ(names, std::vector<std::string>({ "Fine grid", "New output grid [2]", "Fine" }));
	ASSERT_EQ(project().m_outputs.m_grids[0].m_intervals.size(), 1u) << "the interval the dialog proposed";
	EXPECT_EQ(output.m_gridName, "hourly");
	// Three grids created and one renamed make four steps; the cancelled dialog made none.
	EXPECT_EQ(stack().count(), 4);
	for (int i = 0; i < 4; ++i)
		stack().undo();
	EXPECT_TRUE(project().m_outputs.m_grids.empty());
	EXPECT_EQ(text(), before);
}


// Two objects are involved: the project's output, which the renaming changes right away, and the
// local copy, which gets the new name from the combo box only with OK.
TEST_F(OutputDialog, EditingTheOutputsGridRenamesItForTheOutputs) {
	HYGRION::OutputFile output = outputs()[0];
	const bool accepted = edit(output, 0,
		[this](HyrOutputEditDialog * d, OutputDialogFields & f) {
			EXPECT_EQ(f.m_grid->currentText(), "hourly");
			f.m_gridButton->click();
			EXPECT_EQ(f.m_grid->currentText(), "every hour");
			EXPECT_EQ(outputs()[0].m_gridName, "every hour") << "the project's output follows at once";
			d->accept();
		},
		{ gridDialog("hourly", "every hour") });
	ASSERT_TRUE(accepted);
	EXPECT_EQ(output.m_gridName, "every hour");
	EXPECT_EQ(project().m_outputs.m_grids[0].m_name, "every hour");
}


TEST_F(OutputDialog, BrowseChoosesTheQuantityInTheSelectionDialog) {
	// Starts from no counts, so the numbers at the end come from this test alone.
	HyrSettings::instance().m_quantityUsageCounts.clear();
	HYGRION::OutputFile output = outputs()[0];
	// Builds a step for the selection dialog. An empty name clears the selection and still presses
	// OK.
	auto pick = [](const QString & name, bool untick) {
		return [name, untick](QWidget * w) {
			HyrOutputQuantitySelectionDialog * d = qobject_cast<HyrOutputQuantitySelectionDialog *>(w);
			ASSERT_NE(d, nullptr) << test::describeModal(w);
			// The tick is set before the row is searched, since the search sees only the rows that
			// the model offers at that moment.
			QCheckBox * check = d->findChild<QCheckBox *>("checkBoxShowFrequentlyUsedQuantities");
			if (untick)
				check->setChecked(false);
			HyrQuantityTableView * table = d->findChild<HyrQuantityTableView *>("tableView");
			if (name.isEmpty()) {
				table->clearSelection();
			}
			else {
				// Column 2 is searched for the exact name. At most one hit is asked for, so any
				// other size than 1 means the name is not in the table.
				const QModelIndexList found = table->model()->match(table->model()->index(0, 2), Qt::DisplayRole, name, 1,
																	Qt::MatchExactly);
				ASSERT_EQ(found.size(), 1) << name.toStdString();
				table->selectRow(found[0].row());
			}
			d->accept();
		};
	};
	const bool accepted = edit(output, 0,
		[](HyrOutputEditDialog * d, OutputDialogFields & f) {
			QToolButton * browse = d->findChild<QToolButton *>("toolButtonBrowseQuantity");
			// Cancel keeps everything
			browse->click();
			EXPECT_EQ(f.m_quantity->text(), "Temperature");
			EXPECT_EQ(test::itemData(f.m_space), std::vector<int>({ 0, 1, 3, 4 }));
			// a pick replaces the quantity and rebuilds the lists, keeping the types
			OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_MEAN);
			browse->click();
			// shown by its description, the name in the tool tip
			EXPECT_EQ(f.m_quantity->text(), "Energy density");
			EXPECT_EQ(f.m_quantity->toolTip(), "EnergyDensity");
			EXPECT_EQ(test::itemData(f.m_space), std::vector<int>({ 0, 1, 2, 3, 4 }));
			// Mean is offered for the new quantity too, so it is kept, whereas the temperature
			// unit has to give way to J/m3.
			EXPECT_EQ(f.m_space->currentData().toInt(), 1);
			EXPECT_EQ(f.m_unit->currentText(), "J/m3");
			// Ok without a selected row keeps the quantity
			browse->click();
			EXPECT_EQ(f.m_quantity->toolTip(), "EnergyDensity");
			d->accept();
		},
		{ test::cancel(), pick("EnergyDensity", true), pick(QString(), false) });
	ASSERT_TRUE(accepted);
	EXPECT_EQ(describe(output), "'Temperature' EnergyDensity space 1 time 0 grid 'hourly' unit 'J/m3'");
	// Of three visits to the selection dialog only the one that picked a row is counted.
	EXPECT_EQ(HyrSettings::instance().m_quantityUsageCounts.value("EnergyDensity"), 1);
	EXPECT_EQ(HyrSettings::instance().m_quantityUsageCounts.size(), 1);
	// one selection dialog serves every browse; its tick state stays
	const QList<HyrOutputQuantitySelectionDialog *> choosers = m_dialog->findChildren<HyrOutputQuantitySelectionDialog *>();
	ASSERT_EQ(choosers.size(), 1);
	// The last pick did not touch the box, so it is still unticked from the pick before.
	EXPECT_FALSE(choosers[0]->findChild<QCheckBox *>("checkBoxShowFrequentlyUsedQuantities")->isChecked());
}
