#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "FieldConditionDialogFixture.h"
#include "HyrScheduleEditDialog.h"
#include "HyrUndoModifyFieldCond.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;
using test::FieldConditionDialog;
using test::heldCase;

namespace {

/*! Accepts the schedule dialog, after renaming the schedule when 'name' is given. */
test::ModalScript::Step acceptSchedule(const char * name = nullptr) {
	return [name](QWidget * w) {
		HyrScheduleEditDialog * d = qobject_cast<HyrScheduleEditDialog *>(w);
		if (d == nullptr) {
			test::closeModal(w);
			return;
		}
		if (name != nullptr)
			d->findChild<QLineEdit *>("lineEditName")->setText(name);
		d->accept();
	};
}

} // namespace


// What the chosen option and the switched-off inputs do not use is dropped.
TEST_F(FieldConditionDialog, OptionsDropWhatTheyDoNotUse) {
	// power switched on: the density reference goes, the power reference comes
	FieldCond fc = heldCase("energy density");
	test::DialogRun r = run(fc, -1, [&]() {
		child<QRadioButton>("radioButtonEnergySourcePower")->click();
		row("widgetCCSelectEnergySource", 1)->setEditText("Heating power");
	});
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_TRUE(fc.m_ccReferences[ClimateCond::CC_ENERGY_SOURCE].empty());
	EXPECT_EQ(fc.m_ccReferences[ClimateCond::CC_POWER], "Heating power");
	EXPECT_TRUE(fc.m_flag[FieldCond::F_USE_SOURCE].isEnabled());
	EXPECT_EQ(fc.m_sensorOutputReference, "T second");

	// long-wave radiation in no direction: three flags named and off, no coefficient
	fc = heldCase("long-wave all directions");
	r = run(fc, -1, [&]() {
		for (const char * box : { "checkBox_XDirection", "checkBox_YDirection", "checkBox_ZDirection" })
			child<QCheckBox>(box)->click();
	});
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	FieldCond expected = test::sourceOfType(FieldCond::FC_LONG_WAVE_RADIATION);
	test::setFlag(expected, FieldCond::F_LONG_WAVE_RADIATION_X, false);
	test::setFlag(expected, FieldCond::F_LONG_WAVE_RADIATION_Y, false);
	test::setFlag(expected, FieldCond::F_LONG_WAVE_RADIATION_Z, false);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(expected));

	// a direction switched on shows no coefficients of the condition shown before
	fc = heldCase("long-wave no direction");
	QString left = "not run";
	r = run(fc, -1, [&]() {
		child<QCheckBox>("checkBox_XDirection")->click();
		left = edit("lineEdit_LeftEmissionCoefficient")->text();
	});
	EXPECT_TRUE(left.isEmpty());
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "Invalid emission coefficient left.");

	// "Default minimum": the disabled field is neither checked nor stored
	fc = heldCase("moisture density");
	r = run(fc, -1, [&]() {
		child<QCheckBox>("checkBoxMoistureSourceDefaultMinimum")->click();
		edit("lineEditMoistureSourceDefaultMinimum")->setText("abc");
	});
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_TRUE(fc.m_para[FieldCond::P_MIN_WATER_CONTENT].name.empty());
	EXPECT_EQ(fc.m_para[FieldCond::P_MAX_WATER_CONTENT].toString(), "MaxWaterContent = 0.3 m3/m3");

	// another type: the values of the leakage source go, the new type's defaults come
	fc = heldCase("leakage");
	r = run(fc, -1, [&]() { combo("comboBoxType")->setCurrentIndex(FieldCond::FC_WATER_CONVECTION); });
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	expected = test::sourceOfType(FieldCond::FC_WATER_CONVECTION);
	test::setPara(expected, FieldCond::P_DAMPING, 0.02, "---");
	test::setPara(expected, FieldCond::P_PHYSICAL_HEIGHT, 0.05, "m");
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(expected));

	// away and back: the page shows the condition again, nothing counts as changed
	const FieldCond leakage = heldCase("leakage");
	fc = leakage;
	r = run(fc, -1, [&]() {
		edit("lineEdit_WTAConvectionBuildingHeight")->setText("9");
		combo("comboBoxType")->setCurrentIndex(FieldCond::FC_VOC_SOURCE);
		combo("comboBoxType")->setCurrentIndex(FieldCond::FC_CONVECTIVE_SOURCE);
	});
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(leakage));
}


// The control tolerance may be 0; the limit is any number.
TEST_F(FieldConditionDialog, ControlToleranceZeroPasses) {
	FieldCond fc = heldCase("energy density");
	const test::DialogRun r = run(fc, -1, [&]() {
		edit("lineEditEnergySourceLimitDeltaT")->setText("0");
		edit("lineEditEnergySourceLimitT")->setText("-40");
	});
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_EQ(fc.m_para[FieldCond::P_LIMIT_DELTA_T].toString(), "LimitDeltaT = 0 K");
	EXPECT_EQ(fc.m_para[FieldCond::P_LIMIT_T].toString(), "LimitT = -40 C");
}


// Names: as typed, compared exactly, the condition's own position skipped.
TEST_F(FieldConditionDialog, NameChecks) {
	struct Case {
		const char *	m_name;
		int				m_index;
		const char *	m_message;	///< empty: accepted
	};
	const std::vector<Case> cases = {
		{ "   ", -1, "" },
		{ "Existing", 0, "" },
		{ "Existing ", -1, "" },
		{ "existing", -1, "" },
		{ "Existing", -1, "The ID name 'Existing' exists already. Please select a different ID name!" },
		{ " Existing", 1, "" },
		{ "", 0, "Please enter an ID name!" } };
	for (const Case & c : cases) {
		FieldCond fc = heldCase("VOC");
		const FieldCond held = fc;
		const test::DialogRun r = run(fc, c.m_index, [&]() { child<QLineEdit>("lineEditName")->setText(c.m_name); });
		EXPECT_EQ(test::boxTexts(r), c.m_message) << "'" << c.m_name << "'";
		EXPECT_EQ(r.m_accepted, std::string(c.m_message).empty()) << "'" << c.m_name << "'";
		if (r.m_accepted) {
			EXPECT_EQ(fc.m_name, c.m_name);
		}
		else {
			EXPECT_EQ(r.m_boxes.front().m_title, "Input error");
			EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held));
		}
	}
}


// A schedule name typed and created through "Create new..." becomes a schedule of the project
// (its own undo step), is selected and then edited through "Edit...".
TEST_F(FieldConditionDialog, ScheduleCreatedFromTheDialog) {
	FieldCond fc = heldCase("VOC");
	QString buttonBefore, buttonAfter, selected;
	const test::DialogRun r = run(fc, -1, [&]() {
		combo("comboBoxSchedule")->setEditText("Summer ");
		buttonBefore = child<QPushButton>("pushButtonEditSchedule")->text();
		child<QPushButton>("pushButtonEditSchedule")->click();
		buttonAfter = child<QPushButton>("pushButtonEditSchedule")->text();
		selected = combo("comboBoxSchedule")->currentText();
	}, {}, true, { acceptSchedule() });
	ASSERT_TRUE(r.m_accepted) << test::boxTexts(r);
	EXPECT_EQ(buttonBefore, "Create new...");
	EXPECT_EQ(buttonAfter, "Edit...");
	EXPECT_EQ(selected, "Summer");
	EXPECT_EQ(fc.m_scheduleName, "Summer");
	const std::vector<HYGRION::Schedule> & schedules = project().m_conditions.m_scheduleList;
	ASSERT_EQ(schedules.size(), 3u);
	EXPECT_EQ(schedules.back().m_name, "Summer");
	EXPECT_EQ(m_window->undoStack()->text(m_window->undoStack()->count() - 1), "Created schedule 'Summer'");

	// the placeholder proposes "New schedule", then a unique variant; a created schedule stays
	// when the field condition is cancelled
	for (const char * expected : { "New schedule", "New schedule [2]" }) {
		fc = heldCase("VOC");
		fc.m_scheduleName.clear();
		run(fc, -1, [&]() {
			child<QPushButton>("pushButtonEditSchedule")->click();
			selected = combo("comboBoxSchedule")->currentText();
			m_dialog->reject();
		}, {}, false, { acceptSchedule() });
		EXPECT_EQ(selected, expected);
		EXPECT_EQ(schedules.back().m_name, expected);
	}
	EXPECT_EQ(schedules.size(), 5u);

	// cancelled schedule dialog: nothing added
	run(fc, -1, [&]() {
		child<QPushButton>("pushButtonEditSchedule")->click();
		m_dialog->reject();
	}, {}, false, { test::cancel() });
	EXPECT_EQ(schedules.size(), 5u);

	// "Edit..." on an existing schedule: the modify command, the new name selected and stored
	fc = heldCase("VOC");
	ASSERT_TRUE(run(fc, -1, [&]() {
		buttonBefore = child<QPushButton>("pushButtonEditSchedule")->text();
		child<QPushButton>("pushButtonEditSchedule")->click();
		selected = combo("comboBoxSchedule")->currentText();
	}, {}, true, { acceptSchedule("Winter long") }).m_accepted);
	EXPECT_EQ(buttonBefore, "Edit...");
	EXPECT_EQ(selected, "Winter long");
	EXPECT_EQ(fc.m_scheduleName, "Winter long");
	EXPECT_EQ(schedules[1].m_name, "Winter long");
	EXPECT_EQ(m_window->undoStack()->text(m_window->undoStack()->count() - 1), "Modified schedule");
}


// A schedule text that names no schedule blocks OK and focuses the list.
TEST_F(FieldConditionDialog, UnknownScheduleIsRefused) {
	const FieldCond held = heldCase("VOC");
	FieldCond fc = held;
	bool focused = false;
	const test::DialogRun r = run(fc, -1, [&]() { combo("comboBoxSchedule")->setEditText("Winters"); },
								  [&]() { focused = m_dialog->focusWidget() == combo("comboBoxSchedule"); });
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::boxTexts(r), "There is no schedule with the ID name 'Winters' defined.");
	EXPECT_TRUE(focused);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held));

	// the placeholder means no schedule
	ASSERT_TRUE(run(fc, -1, [&]() { combo("comboBoxSchedule")->setCurrentIndex(0); }).m_accepted);
	EXPECT_TRUE(fc.m_scheduleName.empty());
}


// Cancel after changing every input leaves the condition as it was.
TEST_F(FieldConditionDialog, CancelChangesNothing) {
	const FieldCond held = heldCase("energy density");
	FieldCond fc = held;
	const test::DialogRun r = run(fc, 0, [&]() {
		child<QLineEdit>("lineEditName")->setText("Other");
		combo("comboBoxSchedule")->setCurrentIndex(1);
		child<QRadioButton>("radioButtonEnergySourcePower")->click();
		row("widgetCCSelectEnergySource", 1)->setEditText("2 W");
		combo("comboBoxEneSourceSensorTemperature")->setCurrentIndex(1);
		edit("lineEditEnergySourceLimitT")->setText("1");
		edit("lineEditEnergySourceLimitDeltaT")->setText("1");
		combo("comboBoxType")->setCurrentIndex(FieldCond::FC_HEAT_EXCHANGER);
		m_dialog->reject();
	}, {}, false);
	EXPECT_FALSE(r.m_accepted);
	EXPECT_EQ(test::xmlOf(fc), test::xmlOf(held));
}


// The dock's edit: the dialog's result goes into the project through the modify command, and
// undo brings back what the project held.
TEST_F(FieldConditionDialog, AcceptedEditThroughTheModifyCommand) {
	project().m_conditions.m_fcList[0] = heldCase("heat exchanger");
	project().m_conditions.m_fcList[0].m_name = "Existing";
	const FieldCond before = project().m_conditions.m_fcList[0];
	FieldCond copy = before;
	ASSERT_TRUE(run(copy, 0, [&]() { edit("lineEditHeatExchangerTransferCoefficient")->setText("250"); }).m_accepted);
	HyrUndoModifyFieldCond::createUndoAction(0, copy);
	EXPECT_EQ(project().m_conditions.m_fcList[0].m_para[FieldCond::P_HEAT_TRANSFER_COEFFICIENT].toString(),
			  "HeatTransferCoefficient = 250 W/K");
	m_window->undoStack()->undo();
	EXPECT_EQ(test::xmlOf(project().m_conditions.m_fcList[0]), test::xmlOf(before));
}
