/*
 * Drives the interface edit dialog through scripted sessions and checks what it shows, what it
 * refuses and what it stores. A session is one runEdit() call: it takes an Interface, the place of
 * that interface in the project's list and a function that plays the user, and it returns an
 * EditRun with the outcome and the message boxes. The dialog writes into the interface it was
 * given, so the tests compare a text of it before and after to see that a cancelled or refused
 * session changed nothing. Tests with several sessions reuse one dialog object, so leftovers of
 * one session would show in the next. The last test goes from the dialog to a project file, back
 * through the reader and into fresh dialogs.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>

#include <gtest/gtest.h>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include "InterfaceDialogFixture.h"

namespace {

using HYGRION::Interface;
using QtVela::ValidatingLineEdit;
using QtVela::ValueInputComboBox;
using test::child;
using test::choose;
using test::typeInto;

/*! An interface as the list hands a new one to the dialog. */
Interface newInterface(const std::string & name) {
	Interface iface;
	// The type stays as the constructor leaves it, so the dialog itself has to decide which page
	// it opens on.
	iface.m_name = name;
	return iface;
}

/*! The stored members of an interface as text; also for one whose type is not set. */
std::string membersOf(const Interface & iface) {
	// Enumerations are written as numbers, so even a value that stands for no choice has a text
	// and a change of it is seen.
	std::string text = iface.m_name + "|" + std::to_string(iface.m_type) + "|" + std::to_string(iface.m_climateTypeIndoor)
			+ "|" + std::to_string(iface.m_indoorWTAType) + "|" + std::to_string(iface.m_indoorASHRAE160Occupancy)
			+ "|" + std::to_string(iface.m_indoorASHRAE160Ventilation) + "|" + std::to_string(iface.m_climateTypeOutdoor)
			+ "|" + std::to_string(iface.m_climateTypeGround) + "|" + std::to_string(iface.m_fmuInterfaceType)
			+ "|" + std::to_string(iface.m_otherSideType);
	// A parameter with an empty name counts as unset. It is written as a dash, without toString(),
	// and still takes its place in the row, so setting or clearing one always changes the text.
	for (const KOR::Parameter & p : iface.m_para)
		text += "|" + (p.name.empty() ? std::string("-") : p.toString());
	for (const KOR::Flag & f : iface.m_flag)
		text += "|" + f.m_name + (f.m_state ? "=1" : "=0");
	for (const std::string & ref : iface.m_bcReferences)
		text += "|" + ref;
	return text;
}

/*! Everything the dialog shows, visible widget by visible widget, in creation order. */
QStringList snapshot(HyrInterfaceEditDialog & dlg) {
	QStringList shown;
	// findChildren() goes through all levels. Its order is the same for two dialogs built the same
	// way, so their snapshots can be compared as plain lists.
	for (QWidget * w : dlg.findChildren<QWidget *>()) {
		// isVisibleTo() asks whether the widget would be seen if the dialog were shown. This makes
		// the snapshot work for a dialog that was filled but never opened, where isVisible() would
		// be false for every field. Widgets without a name and those with Qt's own inner names are
		// left out.
		if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisibleTo(&dlg))
			continue;
		const QString name = w->objectName() + "=";
		// For an editable combo box currentText() is the typed text, so typed angles are covered
		// as well. Widgets of other classes, such as labels and push buttons, fail every cast and
		// give no entry.
		if (QComboBox * combo = qobject_cast<QComboBox *>(w))
			shown << name + combo->currentText();
		else if (QLineEdit * edit = qobject_cast<QLineEdit *>(w))
			shown << name + edit->text() + (edit->isReadOnly() ? " ro" : "");
		else if (QCheckBox * box = qobject_cast<QCheckBox *>(w))
			shown << name + (box->isChecked() ? "on" : "off");
		else if (QRadioButton * radio = qobject_cast<QRadioButton *>(w))
			shown << name + (radio->isChecked() ? "on" : "off");
		else if (QStackedWidget * stack = qobject_cast<QStackedWidget *>(w))
			shown << name + stack->currentWidget()->objectName();
	}
	return shown;
}

/*! The lines of a text that differ from the other text's (both must have as many lines). */
std::vector<std::string> changedLines(const std::string & before, const std::string & after) {
	// Lines are compared by position only. With "a\n  x=1\nb" before and "a\n  x=2\nb" after, the
	// result is the single entry "x=2": the new text without its indentation. An inserted line
	// would shift the rest, and the lines after it would be reported too.
	const QStringList a = QString::fromStdString(before).split('\n');
	const QStringList b = QString::fromStdString(after).split('\n');
	// A different number of lines fails the calling test but does not stop it, which is why the
	// loop below ends at the shorter text.
	EXPECT_EQ(a.size(), b.size());
	std::vector<std::string> changed;
	for (int i = 0; i < std::min(a.size(), b.size()); ++i)
		if (a[i] != b[i])
			changed.push_back(b[i].trimmed().toStdString());
	return changed;
}

} // namespace


// Adds three interfaces to the project of the base fixture, so that the name check has something
// to collide with. Their places in the list matter, because the tests pass them to runEdit() as
// indices.
class HyrInterfaceEditDialogTest : public test::InterfaceDialogFixture {
protected:
	void SetUp() override {
		// The list belongs to the project of the base class, so it is filled only after the base
		// has been set up.
		test::InterfaceDialogFixture::SetUp();
		for (const char * name : { "Inside", "   ", "Wall" }) {
			Interface iface;
			iface.m_name = name;
			iface.m_type = Interface::IT_EXTERNAL;
			project().m_conditions.m_interfaceList.push_back(iface);
		}
	}

	/*! The available area of the dialog's screen less 40 pixels each way. */
	QSize largestSize(QWidget * dlg) {
		// With 1920 x 1040 pixels available the result is 1880 x 1000. The dialog is asked for its
		// own screen, so the limit fits on a desktop with several screens.
		const QRect available = dlg->screen()->availableGeometry();
		return QSize(available.width() - 40, available.height() - 40);
	}
};


TEST_F(HyrInterfaceEditDialogTest, NewInterfaceOpensOnTheOutdoorPage) {
	HyrInterfaceEditDialog dlg(nullptr);
	const QSize largest = largestSize(&dlg);
	// The wanted minimum of 800 x 700 gives way on a small screen. With 1024 x 700 available the
	// largest size is 984 x 660, and the expected minimum becomes 800 x 660.
	EXPECT_EQ(dlg.minimumSize(), QSize(std::min(800, largest.width()), std::min(700, largest.height())));

	// without angles the usual wall: west, vertical
	Interface unset = newInterface("New interface");
	unset.m_para[Interface::P_ORIENTATION].clear();
	unset.m_para[Interface::P_INCLINATION].clear();
	// the project model's new interface: orientation 0 and inclination 90 are set
	Interface modelDefault = newInterface("New interface");
	struct Case {
		Interface *	m_iface;
		const char *	m_orientation;
	};
	// Both interfaces go through the same dialog, so the second round also shows that the 270 put
	// in for the first one is not carried over.
	for (const Case & c : { Case{ &unset, "270" }, Case{ &modelDefault, "0" } }) {
		// membersOf() is used here instead of the XML text because neither interface has been
		// given a type.
		const std::string before = membersOf(*c.m_iface);
		QStringList seen;
		const EditRun run = runEdit(dlg, *c.m_iface, -1, [&seen](HyrInterfaceEditDialog & d) {
			QComboBox * type = child<QComboBox>(&d, "comboBoxType");
			// The values are only collected while the dialog is open. They are compared afterwards
			// as one list, so a failure shows all of them together.
			seen << type->currentText()
				 << child<QStackedWidget>(&d, "stackedWidgetInterfaceType")->currentWidget()->objectName()
				 << (child<QGroupBox>(&d, "groupBoxSurfaceProperties")->isVisible() ? "visible" : "hidden")
				 << child<ValueInputComboBox>(&d, "comboBoxOrientation")->currentText()
				 << child<ValueInputComboBox>(&d, "comboBoxInclination")->currentText()
				 << QString::number(child<QComboBox>(&d, "comboBoxOtherSideType")->currentIndex())
				 << child<QLabel>(&d, "labelTypeDescription")->text();
		}, PressCancel);
		EXPECT_FALSE(run.m_accepted);
		// The index -1 for the other side means that no entry is selected yet, although the
		// outdoor page is already up. ProjectRoundTrips shows that accepting such an interface
		// stores the outdoor side.
		EXPECT_EQ(seen, (QStringList{ "Standard interface for outdoor climate [EngineeringOutdoor]", "pageOutdoors", "visible",
									  c.m_orientation, "90", "-1", "Simplified surface for outdoor" }));
		EXPECT_EQ(membersOf(*c.m_iface), before);
	}
}


TEST_F(HyrInterfaceEditDialogTest, EachTypeShowsItsPageAndSurfaceControls) {
	struct Case {
		Interface::type_t	m_type;
		const char *		m_page;
		bool				m_convert;
		bool				m_surface;
		bool				m_sideEnabled;
		int					m_side;
		const char *		m_description;
	};
	// Conversion is offered for the three simplified types only. The angles belong to the outdoor
	// and the detailed type. The other side can be chosen for the detailed type alone; for the
	// rest it follows from the type and the combo box is locked.
	const Case cases[] = {
		{ Interface::IT_ENGINEERING_INDOOR, "pageIndoors", true, false, false, Interface::OS_INDOOR, "Simplified surface for indoor" },
		{ Interface::IT_ENGINEERING_OUTDOOR, "pageOutdoors", true, true, false, Interface::OS_OUTDOOR, "Simplified surface for outdoor" },
		{ Interface::IT_DETAILED, "pageDetailed", false, true, true, Interface::OS_OTHER, "Detailed surface" },
		{ Interface::IT_GROUND_CONTACT, "pageGround", true, false, false, Interface::OS_GROUND, "Simplified surface for ground contact" },
		{ Interface::IT_EXTERNAL, "pageExternal", false, false, false, Interface::OS_OTHER, "External data source (FMU)" },
	};
	HyrInterfaceEditDialog dlg(nullptr);
	Interface iface = newInterface("Any");
	runEdit(dlg, iface, -1, [&cases](HyrInterfaceEditDialog & d) {
		QComboBox * type = child<QComboBox>(&d, "comboBoxType");
		// A failed ASSERT leaves only this function, not the test around it. The count comes first
		// because the item texts below are read by fixed index.
		ASSERT_EQ(type->count(), 5);
		EXPECT_EQ(type->itemText(2), "Detailed/scientific interface defined by several boundary conditions [Detailed]");
		QComboBox * side = child<QComboBox>(&d, "comboBoxOtherSideType");
		ASSERT_EQ(side->count(), 5);
		EXPECT_EQ(side->itemText(3), "Interface to liquid water [SideWater]");
		// forwards and backwards, so that every type follows another one
		for (int round = 0; round < 2; ++round) {
			for (int i = 0; i < 5; ++i) {
				// Round 0 takes the rows 0 to 4 and round 1 the rows 4 to 0. The last row
				// therefore comes twice running at the turn, which covers choosing the type that
				// is already current.
				const Case & c = cases[round == 0 ? i : 4 - i];
				SCOPED_TRACE(c.m_page);
				choose(&d, "comboBoxType", c.m_type);
				EXPECT_EQ(child<QStackedWidget>(&d, "stackedWidgetInterfaceType")->currentWidget()->objectName(), c.m_page);
				EXPECT_EQ(child<QPushButton>(&d, "pushButtonConvertToDetailed")->isEnabled(), c.m_convert);
				EXPECT_EQ(child<QGroupBox>(&d, "groupBoxSurfaceProperties")->isVisible(), c.m_surface);
				EXPECT_EQ(side->isEnabled(), c.m_sideEnabled);
				EXPECT_EQ(side->currentData().toInt(), c.m_side);
				EXPECT_EQ(child<QLabel>(&d, "labelTypeDescription")->text(), c.m_description);
			}
		}
	}, PressCancel);
}


TEST_F(HyrInterfaceEditDialogTest, NameMustBeGivenAndUnique) {
	// the project holds "Inside" (0), "   " (1) and "Wall" (2)
	struct Case {
		const char *	m_name;
		// Place of the edited interface in the project's list, -1 for a new one. The name held by
		// the entry at this place does not count as taken.
		int				m_index;
		// Text of the expected message box; null means that the name is accepted.
		const char *	m_message;
	};
	// Names are compared exactly, including case and blanks at the end, so "wall" and "Wall " are
	// free while "Wall" is taken. At index 2 "Wall" is the entry's own name and passes; at index 0
	// it belongs to another entry. Three blanks do not count as an empty name: they reach the
	// duplicate check, and the message shows them as ''.
	const Case cases[] = {
		{ "", -1, "Please enter an ID name!" },
		{ "Wall", -1, "The ID name 'Wall' exists already. Please select a different ID name!" },
		{ "Wall", 0, "The ID name 'Wall' exists already. Please select a different ID name!" },
		{ "Wall", 2, nullptr },
		{ "wall", -1, nullptr },
		{ "Wall ", -1, nullptr },
		{ "   ", -1, "The ID name '' exists already. Please select a different ID name!" },
		{ "   ", 1, nullptr },
	};
	HyrInterfaceEditDialog dlg(nullptr);
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string("'") + c.m_name + "' at " + std::to_string(c.m_index));
		Interface iface = newInterface("Original");
		// An External interface hides the angles, so the outcome depends on the name alone.
		iface.m_type = Interface::IT_EXTERNAL;
		const std::string before = test::xmlOf(iface);
		// No closing action is passed, so the session ends with OK, which is what starts the
		// checks of the input.
		const EditRun run = runEdit(dlg, iface, c.m_index, [&c](HyrInterfaceEditDialog & d) {
			child<QLineEdit>(&d, "lineEditName")->setText(QString::fromUtf8(c.m_name));
		});
		if (c.m_message == nullptr) {
			EXPECT_TRUE(run.m_accepted);
			EXPECT_TRUE(run.m_boxes.empty());
			EXPECT_EQ(iface.m_name, c.m_name);
		}
		else {
			EXPECT_FALSE(run.m_accepted);
			EXPECT_TRUE(run.m_refused);
			ASSERT_EQ(run.m_boxes.size(), 1u);
			EXPECT_EQ(run.m_boxes[0].m_title, "Input error");
			EXPECT_EQ(run.m_boxes[0].m_text, c.m_message);
			// After a refusal the interface is still called "Original": the dialog checks before
			// it writes anything.
			EXPECT_EQ(test::xmlOf(iface), before);
		}
	}
}


TEST_F(HyrInterfaceEditDialogTest, AnglesMustBeNumbersInRange) {
	struct Case {
		const char *	m_orientation;
		const char *	m_inclination;
		const char *	m_message;
		// Object name of the combo box that must hold the keyboard focus after the refusal; null
		// when the angles are accepted.
		const char *	m_focus;
	};
	// The limits themselves are allowed: 0 and 360 for the orientation, 0 and 180 for the
	// inclination. Half a degree beyond the upper limit is refused, and so is -1. Text that is not
	// a number, the empty text included, gets another message than a number outside the range.
	const Case cases[] = {
		{ "0", "0", nullptr, nullptr },
		{ "360", "180", nullptr, nullptr },
		{ "22.5", "45", nullptr, nullptr },
		{ "360.5", "90", "Orientation angle out of range.", "comboBoxOrientation" },
		{ "-1", "90", "Orientation angle out of range.", "comboBoxOrientation" },
		{ "90", "180.5", "Inclination angle out of range.", "comboBoxInclination" },
		{ "abc", "90", "A valid numeric number is needed.", "comboBoxOrientation" },
		{ "90", "", "A valid numeric number is needed.", "comboBoxInclination" },
	};
	HyrInterfaceEditDialog dlg(nullptr);
	// These are the two types that show the angle fields.
	for (Interface::type_t type : { Interface::IT_ENGINEERING_OUTDOOR, Interface::IT_DETAILED }) {
		for (const Case & c : cases) {
			SCOPED_TRACE(std::string(c.m_orientation) + " / " + c.m_inclination + " type " + std::to_string(type));
			Interface iface = newInterface("Outside");
			iface.m_type = type;
			const std::string before = test::xmlOf(iface);
			const EditRun run = runEdit(dlg, iface, -1, [&c](HyrInterfaceEditDialog & d) {
				// setEditText() puts in any text, as typing does, while choosing an entry could
				// give only the values of the list.
				child<ValueInputComboBox>(&d, "comboBoxOrientation")->setEditText(c.m_orientation);
				child<ValueInputComboBox>(&d, "comboBoxInclination")->setEditText(c.m_inclination);
			});
			if (c.m_message == nullptr) {
				EXPECT_TRUE(run.m_accepted);
				EXPECT_TRUE(run.m_boxes.empty());
				// The expected number is read from the same text that was typed, so "22.5" must
				// come back as 22.5 degrees. The unit kept with the parameter has to be degrees as
				// well.
				EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_ORIENTATION].get_value(KOR::Unit("Deg")), std::stod(c.m_orientation));
				EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_INCLINATION].get_value(KOR::Unit("Deg")), std::stod(c.m_inclination));
				EXPECT_EQ(iface.m_para[Interface::P_ORIENTATION].IO_unit.name(), "Deg");
				continue;
			}
			EXPECT_FALSE(run.m_accepted);
			ASSERT_EQ(run.m_boxes.size(), 1u);
			EXPECT_EQ(run.m_boxes[0].m_title, "Input error");
			EXPECT_EQ(run.m_boxes[0].m_text, c.m_message);
			QComboBox * failing = child<QComboBox>(&dlg, c.m_focus);
			// An editable combo box can have the focus itself or pass it to its inner line edit,
			// so both count as the failing field.
			EXPECT_TRUE(run.m_focus == failing || run.m_focus == failing->lineEdit())
				<< (run.m_focus != nullptr ? run.m_focus->objectName().toStdString() : "no focus");
			EXPECT_EQ(test::xmlOf(iface), before);
		}
	}
}


TEST_F(HyrInterfaceEditDialogTest, IndoorAndGroundKeepNoAnglesAndCancelChangesNothing) {
	HyrInterfaceEditDialog dlg(nullptr);
	for (Interface::type_t type : { Interface::IT_ENGINEERING_INDOOR, Interface::IT_GROUND_CONTACT }) {
		Interface iface = newInterface("Was outside");
		iface.m_type = Interface::IT_ENGINEERING_OUTDOOR;
		// The outdoor climate and both angles are set beforehand, so that the change of type has
		// something to remove.
		iface.m_climateTypeOutdoor = Interface::CTO_DIN4108;
		test::setPara(iface, Interface::P_ORIENTATION, 180, "Deg");
		test::setPara(iface, Interface::P_INCLINATION, 45, "Deg");
		const EditRun run = runEdit(dlg, iface, -1, [type](HyrInterfaceEditDialog & d) {
			// an unreadable angle does not matter while the angles are hidden
			child<ValueInputComboBox>(&d, "comboBoxOrientation")->setEditText("abc");
			choose(&d, "comboBoxType", type);
		});
		EXPECT_TRUE(run.m_accepted);
		EXPECT_TRUE(run.m_boxes.empty());
		EXPECT_EQ(iface.m_type, type);
		// Storing another type clears what belonged to the outdoor one: the angles lose their
		// names, which marks them as unset, and the outdoor climate goes back to NUM_CTO.
		EXPECT_TRUE(iface.m_para[Interface::P_ORIENTATION].name.empty());
		EXPECT_TRUE(iface.m_para[Interface::P_INCLINATION].name.empty());
		EXPECT_EQ(iface.m_climateTypeOutdoor, Interface::NUM_CTO);
		// The text is searched as well, because it shows what would reach a project file, not just
		// what the members hold.
		const std::string xml = test::xmlOf(iface);
		EXPECT_EQ(xml.find("Orientation"), std::string::npos) << xml;
		EXPECT_EQ(xml.find("Inclination"), std::string::npos) << xml;
	}

	// Cancel after several type changes and edits on the pages
	Interface iface = newInterface("Cellar");
	// Climate, parameter, flag and other side are all set, so an edit that slipped through on the
	// ground page would change the text.
	iface.m_type = Interface::IT_GROUND_CONTACT;
	iface.m_climateTypeGround = Interface::CTG_DIN4108_3_L1M;
	test::setPara(iface, Interface::P_GROUND_CAPILLARY_PRESSURE, -5000, "Pa");
	test::setFlag(iface, Interface::F_USE_GROUND_LIQUID_TRANSPORT, true);
	iface.m_otherSideType = Interface::OS_GROUND;
	const std::string before = test::xmlOf(iface);
	const EditRun run = runEdit(dlg, iface, -1, [](HyrInterfaceEditDialog & d) {
		// The field is looked up inside the ground page, because the indoor page has a field of
		// the same name.
		typeInto(child<ValidatingLineEdit>(child<QWidget>(&d, "widgetInterfaceGround"), "lineEditRelativeHumidity"), "90");
		child<QLineEdit>(&d, "lineEditName")->setText("Renamed");
		for (Interface::type_t t : { Interface::IT_ENGINEERING_INDOOR, Interface::IT_EXTERNAL, Interface::IT_DETAILED,
									 Interface::IT_ENGINEERING_OUTDOOR })
			choose(&d, "comboBoxType", t);
		// The type is outdoor by now, so this and the next step work on pages that are not in
		// front. Their input must not reach the interface either.
		choose(child<QWidget>(&d, "widgetInterfaceIndoor"), "comboBoxIndoorPresets", Interface::CTI_USER_DATA);
		child<QRadioButton>(&d, "radioButtonFMIHygrothermal")->setChecked(true);
	}, PressCancel);
	EXPECT_FALSE(run.m_accepted);
	EXPECT_EQ(test::xmlOf(iface), before);
}


TEST_F(HyrInterfaceEditDialogTest, OnlyThePageOfTheChosenTypeStores) {
	HyrInterfaceEditDialog dlg(nullptr);
	Interface iface = newInterface("Cellar wall");
	const EditRun run = runEdit(dlg, iface, -1, [](HyrInterfaceEditDialog & d) {
		QWidget * indoor = child<QWidget>(&d, "widgetInterfaceIndoor");
		QWidget * outdoor = child<QWidget>(&d, "widgetInterfaceOutdoor");
		QWidget * ground = child<QWidget>(&d, "widgetInterfaceGround");
		// The session leaves input behind under every type: 24 as indoor temperature, 135 as
		// orientation, an outdoor preset, the hygrothermal FMU choice and water as the other side.
		// Ground contact is chosen last, so only its page may store.
		choose(&d, "comboBoxType", Interface::IT_ENGINEERING_INDOOR);
		choose(indoor, "comboBoxIndoorPresets", Interface::CTI_USER_DATA);
		typeInto(child<ValidatingLineEdit>(indoor, "lineEditTemperature"), "24");
		choose(&d, "comboBoxType", Interface::IT_ENGINEERING_OUTDOOR);
		child<ValueInputComboBox>(&d, "comboBoxOrientation")->setEditText("135");
		choose(outdoor, "comboBoxOutdoorPresets", Interface::CTO_ASHRAE160);
		choose(&d, "comboBoxType", Interface::IT_EXTERNAL);
		child<QRadioButton>(&d, "radioButtonFMIHygrothermal")->setChecked(true);
		choose(&d, "comboBoxType", Interface::IT_DETAILED);
		choose(&d, "comboBoxOtherSideType", Interface::OS_WATER);
		choose(&d, "comboBoxType", Interface::IT_GROUND_CONTACT);
		choose(ground, "comboBoxGroundPresets", Interface::CTG_DIN4108_3_L1M);
		// the sub-pages of the dynamic ground climates have fields of these names as well
		QWidget * constant = child<QWidget>(ground, "widgetGroundConst");
		child<QCheckBox>(constant, "checkBoxGroundLiquidTransport")->setChecked(true);
		typeInto(child<ValidatingLineEdit>(constant, "lineEditGroundCapillaryPressure"), "-20000");
	});
	ASSERT_TRUE(run.m_accepted);
	EXPECT_EQ(iface.m_type, Interface::IT_GROUND_CONTACT);
	// Water was picked while the type was detailed; changing to ground contact replaces it with
	// the ground side.
	EXPECT_EQ(iface.m_otherSideType, Interface::OS_GROUND);
	EXPECT_EQ(iface.m_climateTypeGround, Interface::CTG_DIN4108_3_L1M);
	EXPECT_EQ(iface.m_climateTypeIndoor, Interface::NUM_CTI);
	EXPECT_EQ(iface.m_climateTypeOutdoor, Interface::NUM_CTO);
	// The hygrothermal button was checked under the External type, so the interface keeps the
	// thermal value.
	EXPECT_EQ(iface.m_fmuInterfaceType, Interface::FMU_THERMAL);
	// One parameter and one flag are all that may be set. A leftover angle or indoor temperature
	// would add a further name to this list.
	EXPECT_EQ(test::setNames(iface), (std::vector<std::string>{ "GroundCapillaryPressure", "UseGroundLiquidTransport" }));
	EXPECT_DOUBLE_EQ(iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].get_value(KOR::Unit("Pa")), -20000);
	const std::string xml = test::xmlOf(iface);
	for (const char * absent : { "CustomIndoor", "Orientation", "Inclination", "ClimateTypeIndoor", "ClimateTypeOutdoor",
								 "FMUInterfaceType", "SideWater" })
		EXPECT_EQ(xml.find(absent), std::string::npos) << absent << "\n" << xml;
}


TEST_F(HyrInterfaceEditDialogTest, TypeChangesNeverGrowTheDialogBeyondTheScreen) {
	HyrInterfaceEditDialog dlg(nullptr);
	Interface iface = newInterface("Grows");
	QSize afterSwitching;
	QSize minimum;
	runEdit(dlg, iface, -1, [&afterSwitching, &minimum](HyrInterfaceEditDialog & d) {
		// Even steps choose the indoor type and odd ones the detailed type, so the last step, i =
		// 19, ends on the detailed page. Twenty changes make a small growth per change add up
		// until it breaks the limit.
		for (int i = 0; i < 20; ++i)
			choose(&d, "comboBoxType", i % 2 == 0 ? Interface::IT_ENGINEERING_INDOOR : Interface::IT_DETAILED);
		// Both sizes are taken while the dialog is still open, right after the last change of
		// type.
		afterSwitching = d.size();
		minimum = d.minimumSize();
	}, PressCancel);
	const QSize largest = largestSize(&dlg);
	EXPECT_LE(afterSwitching.width(), largest.width());
	EXPECT_LE(afterSwitching.height(), largest.height());
	EXPECT_GE(afterSwitching.width(), minimum.width());
	EXPECT_GE(afterSwitching.height(), minimum.height());
}


TEST_F(HyrInterfaceEditDialogTest, ProjectRoundTrips) {
	// The interfaces from SetUp() are External and have to go before the project is written. With
	// the list empty, the place of each new interface equals its row in the table below.
	project().m_conditions.m_interfaceList.clear();
	HyrInterfaceEditDialog dlg(nullptr);

	// one interface per preset, each made in the dialog (the project reader refuses External
	// interfaces, so none is part of the file)
	struct Made {
		const char *										m_name;
		std::function<void(HyrInterfaceEditDialog &)>		m_act;
	};
	// The order of the rows matters: later checks address the interfaces by index, for example 0
	// for the indoor values, 3 for the angles, 5 for the ground values and 7 for the detailed
	// type.
	const std::vector<Made> made = {
		{ "Inside user", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_ENGINEERING_INDOOR);
			QWidget * indoor = child<QWidget>(&d, "widgetInterfaceIndoor");
			choose(indoor, "comboBoxIndoorPresets", Interface::CTI_USER_DATA);
			typeInto(child<ValidatingLineEdit>(indoor, "lineEditTemperature"), "22.5");
			typeInto(child<ValidatingLineEdit>(indoor, "lineEditRelativeHumidity"), "55.125");
			typeInto(child<ValidatingLineEdit>(indoor, "lineEditVaporDiffusionCoefficient"), "3e-08");
		} },
		{ "Inside DIN", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_ENGINEERING_INDOOR);
			choose(child<QWidget>(&d, "widgetInterfaceIndoor"), "comboBoxIndoorPresets", Interface::CTI_DIN4108_2001_DOWNWARDS);
		} },
		{ "Inside WTA", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_ENGINEERING_INDOOR);
			choose(child<QWidget>(&d, "widgetInterfaceIndoor"), "comboBoxIndoorPresets", Interface::CTI_WTA);
		} },
		{ "Outside DIN", [](HyrInterfaceEditDialog & d) {
			// No type is chosen here. A new interface opens as an outdoor one, so setting the
			// angles is enough.
			child<ValueInputComboBox>(&d, "comboBoxOrientation")->setEditText("180");
			child<ValueInputComboBox>(&d, "comboBoxInclination")->setEditText("67.5");
		} },
		{ "Outside location", [](HyrInterfaceEditDialog & d) {
			choose(child<QWidget>(&d, "widgetInterfaceOutdoor"), "comboBoxOutdoorPresets", Interface::CTO_USER_DATA);
			child<ValueInputComboBox>(&d, "comboBoxOrientation")->setEditText("90");
		} },
		{ "Ground B2", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_GROUND_CONTACT);
			QWidget * ground = child<QWidget>(child<QWidget>(&d, "widgetInterfaceGround"), "widgetGroundConst");
			child<QCheckBox>(ground, "checkBoxGroundLiquidTransport")->setChecked(true);
			typeInto(child<ValidatingLineEdit>(ground, "lineEditRelativeHumidity"), "95");
		} },
		{ "Ground shallow", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_GROUND_CONTACT);
			choose(child<QWidget>(&d, "widgetInterfaceGround"), "comboBoxGroundPresets", Interface::CTG_DIN4108_3_L1M);
		} },
		{ "Detailed", [](HyrInterfaceEditDialog & d) {
			choose(&d, "comboBoxType", Interface::IT_DETAILED);
			choose(&d, "comboBoxOtherSideType", Interface::OS_WATER);
		} },
	};
	for (const Made & m : made) {
		Interface iface = newInterface(m.m_name);
		const EditRun run = runEdit(dlg, iface, -1, m.m_act);
		ASSERT_TRUE(run.m_accepted) << m.m_name;
		// Each accepted interface joins the project at once, so the next session checks its name
		// against all earlier ones. Names in the table therefore have to differ.
		project().m_conditions.m_interfaceList.push_back(iface);
	}
	// A reference, not a copy: the loops below write to the project's list and read the result
	// through this name.
	const std::vector<Interface> & list = project().m_conditions.m_interfaceList;
	EXPECT_DOUBLE_EQ(list[0].m_para[Interface::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].get_value(KOR::Unit("%")), 55.125);
	// This row never touched the type or the other side, so the outdoor side was filled in by the
	// dialog on accepting.
	EXPECT_EQ(list[3].m_otherSideType, Interface::OS_OUTDOOR);
	EXPECT_EQ(list[7].m_otherSideType, Interface::OS_WATER);

	const QString first = m_dir.path() + "/first.h6p";
	ASSERT_TRUE(m_handler->write(first));
	// Serves as the reference text for the unchanged second file and as the starting point for the
	// single changes.
	const std::string firstText = test::readFile(first.toStdString());

	// read back: a fresh dialog shows what the dialog that made them shows
	HYGRION::Project readBack;
	try {
		readBack.readXML(first.toStdString(), false);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack() << "\n" << firstText;
	}
	// The loop below uses one index for both lists, so it must not start when their lengths
	// differ.
	ASSERT_EQ(readBack.m_conditions.m_interfaceList.size(), list.size());
	for (std::size_t i = 0; i < list.size(); ++i) {
		SCOPED_TRACE(list[i].m_name);
		// Both dialogs are new and only filled, never opened, so nothing left over from the
		// editing sessions can hide a difference.
		HyrInterfaceEditDialog made1(nullptr);
		made1.populateUi(list[i]);
		HyrInterfaceEditDialog fresh(nullptr);
		fresh.populateUi(readBack.m_conditions.m_interfaceList[i]);
		EXPECT_EQ(snapshot(fresh), snapshot(made1));
	}
	{
		// what the comparison sees: the visible fields only
		HyrInterfaceEditDialog shown(nullptr);
		shown.populateUi(readBack.m_conditions.m_interfaceList[0]);
		const QStringList fields = snapshot(shown);
		EXPECT_TRUE(fields.contains("lineEditTemperature=22.5")) << fields.join(", ").toStdString();
		// The humidity was typed as 55.125 and is shown with four decimals. The interface is an
		// indoor one, so its orientation field is hidden and must be missing from the list.
		EXPECT_TRUE(fields.contains("lineEditRelativeHumidity=55.1250")) << fields.join(", ").toStdString();
		EXPECT_FALSE(fields.contains("comboBoxOrientation=0")) << fields.join(", ").toStdString();
	}

	// OK without a change keeps the file as it was
	for (std::size_t i = 0; i < list.size(); ++i) {
		Interface copy = list[i];
		// The index is the entry's own, otherwise its unchanged name would be refused as a
		// duplicate. Null stands for no user action before OK.
		const EditRun run = runEdit(dlg, copy, static_cast<int>(i), nullptr);
		ASSERT_TRUE(run.m_accepted) << list[i].m_name;
		project().m_conditions.m_interfaceList[i] = copy;
	}
	const QString second = m_dir.path() + "/second.h6p";
	ASSERT_TRUE(m_handler->write(second));
	// The texts must agree to the last character: filling the fields and reading them back may
	// neither round a value nor add, drop or reorder an element.
	EXPECT_EQ(test::readFile(second.toStdString()), firstText);

	// one change changes exactly that value
	struct Change {
		std::size_t											m_index;
		std::function<void(HyrInterfaceEditDialog &)>		m_act;
		// Text that must appear in the one line of the file that changes.
		const char *										m_keyword;
	};
	const Change changes[] = {
		{ 0, [](HyrInterfaceEditDialog & d) {
			typeInto(child<ValidatingLineEdit>(child<QWidget>(&d, "widgetInterfaceIndoor"), "lineEditTemperature"), "23.5");
		}, "CustomIndoorTemperature" },
		{ 3, [](HyrInterfaceEditDialog & d) {
			child<ValueInputComboBox>(&d, "comboBoxInclination")->setEditText("70");
		}, "Inclination" },
		{ 5, [](HyrInterfaceEditDialog & d) {
			QWidget * ground = child<QWidget>(child<QWidget>(&d, "widgetInterfaceGround"), "widgetGroundConst");
			typeInto(child<ValidatingLineEdit>(ground, "lineEditGroundCapillaryPressure"), "-30000");
		}, "GroundCapillaryPressure" },
	};
	// The changes pile up in the project, so each text is compared with the one before it. After
	// the second row the file already differs from the first text in two lines, but from the
	// previous text in one.
	std::string previous = firstText;
	for (const Change & c : changes) {
		SCOPED_TRACE(c.m_keyword);
		Interface copy = list[c.m_index];
		ASSERT_TRUE(runEdit(dlg, copy, static_cast<int>(c.m_index), c.m_act).m_accepted);
		project().m_conditions.m_interfaceList[c.m_index] = copy;
		const QString changed = m_dir.path() + "/changed.h6p";
		ASSERT_TRUE(m_handler->write(changed));
		const std::string text = test::readFile(changed.toStdString());
		const std::vector<std::string> lines = changedLines(previous, text);
		// Stops the test unless exactly one line changed, so lines[0] exists below and no other
		// value was touched by the edit.
		ASSERT_EQ(lines.size(), 1u) << text;
		EXPECT_NE(lines[0].find(c.m_keyword), std::string::npos) << lines[0];
		previous = text;
	}
}
