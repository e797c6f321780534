/*
 * Runs the boundary-condition dialog as a user would and compares the resulting condition, and
 * often the whole written project, with what is expected. Each test copies a condition and passes
 * it to test::runBCDialog() with its list index (-1 for a new one) and a callback that works on
 * the open dialog; the returned record tells whether the dialog was accepted, which boxes appeared
 * and where the focus went. The parameterised tests repeat the same four checks for each offered
 * pair of type and kind, taken from one table. The remaining tests cover names, schedules, unusual
 * held data and a complete example project. The dialog changes the copy, and
 * HyrUndoModifyBoundaryCond then carries it into the project.
 */
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_ContactCond.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include "BoundaryConditionDialogDriver.h"
#include "BoundaryConditionPageFixture.h"
#include "HyrBoundaryConditionEditDialog.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "HyrBoundaryConditionWidgetVapDiff.h"
#include "HyrBoundaryConditionWidgetWindDrivenRain.h"
#include "HyrBoundaryConditionWidgetWindDrivenRainASHRAE160.h"
#include "HyrCCSelectorWidget.h"
#include "HyrScheduleEditDialog.h"
#include "HyrUndoModifyBoundaryCond.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

namespace {

// These texts are compared for equality with what the dialog shows, so a change of wording there
// has to be repeated here.
const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";
// Stands in the schedule list for a condition without a schedule; accepting it stores an empty
// schedule name.
const QString NO_SCHEDULE = "<no schedule/always enabled>";
// The tests expect this text also when the unit is right and just the number is unusable, as in
// "nan C".
const QString BAD_CONSTANT = "There is not such climate condition defined, or the parameter string has an invalid format "
							 "(expected '<value> <unit>'). Possibly the entered unit is invalid/unknown.";

/*! The climate condition of the project for a quantity: "CC <keyword>". */
std::string ccName(ClimateCond::condition_t type) {
	// For CC_TEMPERATURE this gives "CC Temperature", the name that several tests below write out
	// as a literal.
	return "CC " + std::string(HYGRION::KeywordList::Keyword("ClimateCond::condition_t", type));
}

/*! The location reference of a quantity. */
std::string location(ClimateCond::condition_t type) {
	// A third form of reference beside the name of a project condition and a typed constant such
	// as "20.0 C"; the pair table mixes all three.
	return ClimateCond::locationClimateName(type);
}

/*! The quantities of the project's climate conditions "CC <keyword>". */
const ClimateCond::condition_t CC_TYPES[] = {
	ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY, ClimateCond::CC_VAPOR_PRESSURE,
	ClimateCond::CC_RAIN_FLUX_NORMAL, ClimateCond::CC_WIND_VELOCITY, ClimateCond::CC_SW_RADIATION_IMPOSED,
	ClimateCond::CC_LW_RADIATION_FLUX, ClimateCond::CC_LW_RADIATION_GROUND_EMISSION, ClimateCond::CC_PRESSURE_HEAD,
	ClimateCond::CC_SOLUTION_CONCENTRATION, ClimateCond::CC_HEAT_FLUX, ClimateCond::CC_VOC_DENSITY
};

/*! A main window with a project holding a climate condition "CC <keyword>" of each quantity of
	CC_TYPES, the schedule "Heating period", the foil "Foil A", the boundary condition
	"Outside heat" (index 0) and the boundary-condition dialog as the main window's child.
*/
class BCDialog : public test::BoundaryConditionPage {
protected:
	// The base set-up has to run first, because project() and the main window are used from here
	// on.
	void SetUp() override {
		test::BoundaryConditionPage::SetUp();
		HYGRION::Project & p = project();
		for (ClimateCond::condition_t type : CC_TYPES) {
			test::addClimateCondition(p, ccName(type), type);
			p.m_conditions.m_ccList.back().m_kind = ClimateCond::CK_CONSTANT;	// so that the project can be written
		}
		HYGRION::Schedule heating;
		heating.m_name = "Heating period";
		p.m_conditions.m_scheduleList.push_back(heating);
		HYGRION::ContactCond foil;
		foil.m_name = "Foil A";
		foil.m_type = HYGRION::ContactCond::KC_FOIL;
		p.m_conditions.m_kcList.push_back(foil);
		// Most single tests start from this condition, which passes the dialog's checks as it
		// stands: its exchange kind needs a temperature reference and a coefficient, and both are
		// given.
		BoundaryCond outside = test::resetCondition("Outside heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
		outside.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "CC Temperature";
		test::setPara(outside, BoundaryCond::P_EXCHANGE_COEFFICIENT, 25, "W/m2K");
		p.m_conditions.m_bcList.push_back(outside);
		// The main window becomes the parent and deletes the dialog, so the fixture has no
		// clean-up of its own. One dialog object serves all runs of a test, and what it remembers
		// between runs is part of what is tested.
		m_dialog = new HyrBoundaryConditionEditDialog(m_window.get());
	}

	/*! The project as the project writer writes it. */
	std::string text() {
		// Each call overwrites the same file and returns its content, so two calls around an
		// action reveal a change anywhere in the project, not just in the condition at hand. The
		// write is checked with EXPECT because ASSERT cannot be used in a function that returns a
		// value.
		const std::string fileName = m_tmp.file("written.h6p");
		EXPECT_TRUE(project().writeXML(fileName, true));
		return test::readFile(fileName);
	}
	QUndoStack & stack() { return *m_window->undoStack(); }

	// Looks a widget up by its object name; the result is null when the dialog has no widget of
	// that name and class, so renaming a widget in the dialog breaks the tests here.
	template <typename T>
	T * child(const char * name) { return m_dialog->findChild<T *>(name); }
	// The entries stand in the order of BoundaryCond::condition_t, so the tests use a type's value
	// directly as list index.
	QComboBox * typeList() { return child<QComboBox>("comboBoxType"); }
	// The offered kinds depend on the type, so an entry is identified by the kind in its item data
	// and not by its position.
	QComboBox * kindList() { return child<QComboBox>("comboBoxKind"); }
	QComboBox * scheduleList() { return child<QComboBox>("comboBoxSchedule"); }
	QPushButton * scheduleButton() { return child<QPushButton>("pushButtonEditSchedule"); }
	QLineEdit * nameEdit() { return child<QLineEdit>("lineEditName"); }
	/*! The kind of the current entry of the kind list; -1 when there is none. */
	int shownKind() { return kindList()->currentIndex() == -1 ? -1 : kindList()->currentData().toInt(); }
	/*! Chooses the entry of the kind as the user does. */
	void chooseKind(int kind) {
		// Fails when the current type does not offer the kind. The assertion leaves just this
		// function, and the calling test goes on.
		const int index = kindList()->findData(kind);
		ASSERT_NE(index, -1) << kind;
		kindList()->setCurrentIndex(index);
	}
	/*! Selector row 'row' of the shown page (in the order the rows were added). */
	QComboBox * row(int i) { return test::selectorCombo(test::currentPage(m_dialog), i); }

	/*! A step that answers the schedule dialog: 'proposed' gets the name it showed, 'rename'
		(when given) replaces it, then OK or Cancel.
	*/
	static test::ModalScript::Step scheduleAnswer(QString & proposed, bool ok, const QString & rename = QString()) {
		// 'proposed' is captured by reference and written while the dialog runs, so the caller's
		// string has to outlive the run; the other two are copied.
		return [&proposed, ok, rename](QWidget * w) {
			HyrScheduleEditDialog * d = qobject_cast<HyrScheduleEditDialog *>(w);
			// Some other modal window came up instead. It is reported and closed, since its event
			// loop would otherwise keep the test waiting.
			if (d == nullptr) {
				ADD_FAILURE() << test::describeModal(w);
				test::closeModal(w);
				return;
			}
			QLineEdit * name = d->findChild<QLineEdit *>("lineEditName");
			// Read before the name is replaced, so that the caller sees what the dialog itself put
			// forward.
			proposed = name->text();
			if (!rename.isEmpty())
				name->setText(rename);
			if (ok)
				d->accept();
			else
				d->reject();
		};
	}

	// Owned by the main window, not by the fixture.
	HyrBoundaryConditionEditDialog *	m_dialog = nullptr;
	test::TempDir						m_tmp;
};


// --- the offered (type, kind) pairs ---------------------------------------------------------

/*! A number field of a page and a value just outside its range. */
struct Field {
	// The object name serves twice: to find the widget, and to compare with the name of the
	// focused widget after a refusal.
	const char *	m_name;
	// Lies as close to the limit as is useful: "0" where zero is excluded, "-1e-300" where zero is
	// still allowed, "1.000001" where 1 is the largest value.
	const char *	m_outside;
};

/*! One offered (type, kind) pair: a condition holding every value its page shows, the page's
	enabled number fields, a required climate row, and one change with its effect.
*/
struct PairCase {
	// Becomes part of the gtest name, so it may hold just letters, digits and underscores and must
	// differ from the other labels.
	const char *								m_label;
	BoundaryCond::condition_t					m_type;
	BoundaryCond::kind_t						m_kind;
	// Gets a condition already reset to the type and kind. It has to set whatever the page stores
	// for the pair, because the untouched page is compared with the result element by element.
	std::function<void(BoundaryCond &)>			m_fill;
	// Holds fields that are enabled for the pair; the test on bad numbers checks this, since a
	// disabled field would not be examined. Empty for pairs without number fields.
	std::vector<Field>							m_fields;
	/*! A selector row that must not be empty (row in the order the rows were added); -1: none. */
	int											m_requiredRow;
	/*! The change the user makes on the page, and what it does to the condition. */
	std::function<void(QWidget * page)>			m_change;
	// Has to describe the same change as m_change, including the unit in which the page stores a
	// typed number.
	std::function<void(BoundaryCond &)>			m_changed;
};

void para(BoundaryCond & bc, BoundaryCond::para_t index, double value, const char * unit) {
	test::setPara(bc, index, value, unit);
}

/*! Sets the selector row's edit text, as typing does. */
void typeRow(QWidget * page, int row, const QString & text) {
	test::selectorCombo(page, row)->lineEdit()->setText(text);
}

/*! Chooses the entry of the selector row. */
void chooseRow(QWidget * page, int row, const std::string & entry) {
	// Works by text, as the position of an entry depends on what else the row lists; an unknown
	// entry fails here instead of clearing the selection with index -1.
	QComboBox * combo = test::selectorCombo(page, row);
	const int index = combo->findText(QString::fromStdString(entry));
	ASSERT_NE(index, -1) << entry;
	combo->setCurrentIndex(index);
}

void typeField(QWidget * page, const char * name, const QString & text) {
	// A page has two sorts of number input, and the table does not say which one a name belongs
	// to. The combo box is tried first; if it is found, the function has to return before the line
	// edit is looked up and asserted.
	if (QtVela::ValueInputComboBox * combo = page->findChild<QtVela::ValueInputComboBox *>(name)) {
		combo->setEditText(text);
		return;
	}
	QtVela::ValidatingLineEdit * edit = page->findChild<QtVela::ValidatingLineEdit *>(name);
	ASSERT_NE(edit, nullptr) << name;
	edit->setText(text);
}

// Shared by the exchange coefficients of several pages, which all refuse zero.
const Field POSITIVE_EXCHANGE = { "lineEditExchange", "0" };
/*! Minus the largest double: the excluded lower bound of a field that takes any number. */
const char * const ANY_NUMBER_LOW = "-1.7976931348623157e308";

Field field(const char * name, const char * outside) { return Field{ name, outside }; }

// Builds the table while gtest registers the tests, before any fixture or dialog exists. The cases
// therefore hold names and functions that receive the page or condition later, and no widgets.
// Many values are held in another unit than the page's own, so that an untouched input that was
// converted and written back would show up as a difference.
std::vector<PairCase> pairCases() {
	using C = ClimateCond;
	using B = BoundaryCond;
	// Both kinds on the driving rain page share these fields. The surface liquid fraction may not
	// fall below 1, and 1 itself is allowed: one of the two cases holds exactly that value.
	const std::vector<Field> rainFields = { field("lineEditExposureCoefficient", "0"),
											field("lineEditMinRainTemp", ANY_NUMBER_LOW),
											field("lineEditSurfaceLiquidFraction", "0.999999") };
	const std::vector<Field> pipeFields = { field("lineEditPipeCollectorLength", "0"), field("lineEditPipeCollectorThickness", "0"),
											field("lineEditPipeCollectorDiameter", "0"),
											field("lineEditPipeCollectorThermalConductivity", "0"),
											field("lineEditPipeCollectorFluidHeatCapacity", "0") };
	return {
		// heat conduction: rows Temperature, HeatFlux, WindVelocity
		{ "HeatConduction_SurfaceValue", B::BC_HEAT_CONDUCTION, B::BK_SURFACEVALUE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  // This case and the next two hold the modes 1, 0 and 2, so each of the three entries
			  // of the heat flow mode is loaded once.
			  test::setIntPara(bc, B::IP_HEATING_COOLING, 1);
		  }, {}, 0,
		  [](QWidget * page) { chooseRow(page, 0, ccName(C::CC_TEMPERATURE)); },
		  [](B & bc) { bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE); } },
		{ "HeatConduction_ImposedFlux", B::BC_HEAT_CONDUCTION, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_HEAT_FLUX] = ccName(C::CC_HEAT_FLUX);
			  // The change picks entry 2 and expects the stored value 2: the position in the list
			  // is the value itself.
			  test::setIntPara(bc, B::IP_HEATING_COOLING, 0);
		  }, {}, 1,
		  [](QWidget * page) { page->findChild<QComboBox *>("comboBoxHeatFlowMode")->setCurrentIndex(2); },
		  [](B & bc) { test::setIntPara(bc, B::IP_HEATING_COOLING, 2); } },
		{ "HeatConduction_Exchange", B::BC_HEAT_CONDUCTION, B::BK_EXCHANGE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = location(C::CC_TEMPERATURE);
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 25, "W/m2K");
			  test::setIntPara(bc, B::IP_HEATING_COOLING, 2);
		  }, { POSITIVE_EXCHANGE }, 0,
		  [](QWidget * page) { typeField(page, "lineEditExchange", "8"); },
		  [](B & bc) { para(bc, B::P_EXCHANGE_COEFFICIENT, 8, "W/m2K"); } },
		{ "HeatConduction_ExchangeVelocity", B::BC_HEAT_CONDUCTION, B::BK_EXCHANGEVELOCITY,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_WIND_VELOCITY] = location(C::CC_WIND_VELOCITY);
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 4.5, "W/m2K");
			  // Held in kJ/m3K on purpose. Left alone, it must come back as 1.6 kJ/m3K and not as
			  // 1600 in the smaller unit.
			  para(bc, B::P_EXCHANGE_SLOPE, 1.6, "kJ/m3K");
			  para(bc, B::P_EXCHANGE_EXPONENT, 0.8, "---");
		  }, { POSITIVE_EXCHANGE, field("lineEditExchangeSlope", "0"), field("lineEditExchangeExp", ANY_NUMBER_LOW) }, 2,
		  [](QWidget * page) { typeField(page, "lineEditExchangeExp", "0.75"); },
		  [](B & bc) { para(bc, B::P_EXCHANGE_EXPONENT, 0.75, "---"); } },
		// pipe model, defined parameter: rows Temperature, MassFlowRate, HeatTransferCoefficient, Power
		{ "HeatConduction_PipeCollectorModel", B::BC_HEAT_CONDUCTION, B::BK_PIPECOLLECTOR,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE);
			  // The project of the fixture has no climate condition for mass flow rate or heat
			  // transfer coefficient, so both rows hold constants.
			  bc.m_ccReferences[C::CC_MASS_FLOW_RATE] = "0.10 kg/s";
			  bc.m_ccReferences[C::CC_HEAT_TRANSFER_COEFFICIENT] = "500.0 W/m2K";
			  // 1234 cm is 12.34 m. The untouched page has to keep the centimetres, whereas the
			  // typed "15" is stored as 15 m.
			  para(bc, B::P_PIPE_COLLECTOR_LENGTH, 1234, "cm");
			  para(bc, B::P_PIPE_COLLECTOR_THICKNESS, 2.3, "mm");
			  para(bc, B::P_PIPE_COLLECTOR_DIAMETER, 16, "mm");
			  para(bc, B::P_PIPE_COLLECTOR_THERMAL_CONDUCTIVITY, 0.35, "W/mK");
			  para(bc, B::P_PIPE_COLLECTOR_MODEL_FRACTION, 30, "%");
			  para(bc, B::P_PIPE_COLLECTOR_FLUID_HEAT_CAPACITY, 4.18, "kJ/kgK");
			  // One output is on and the other is explicitly off, so that a stored "off" is told
			  // apart from an output that is not set.
			  test::setOutput(bc, B::O_PIPE_COLLECTOR_TR, true);
			  test::setOutput(bc, B::O_PIPE_COLLECTOR_QDOT, false);
		  }, pipeFields, 1,
		  [](QWidget * page) { typeField(page, "lineEditPipeCollectorLength", "15"); },
		  [](B & bc) { para(bc, B::P_PIPE_COLLECTOR_LENGTH, 15, "m"); } },
		// vapour diffusion: rows Temperature, RelativeHumidity, VaporPressure, WindVelocity
		{ "VaporDiffusion_Exchange", B::BC_VAPOR_DIFFUSION, B::BK_EXCHANGE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE);
			  bc.m_ccReferences[C::CC_RELATIVE_HUMIDITY] = location(C::CC_RELATIVE_HUMIDITY);
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 7.5e-8, "kg/m2sPa");
			  // The page takes either a contact condition or an sd-value. Entry 0 of the list,
			  // chosen by the change, stands for no contact condition, and the expected result
			  // gains no sd-value from that.
			  bc.m_contactConditionName = "Foil A";
		  }, { POSITIVE_EXCHANGE }, 1,
		  [](QWidget * page) { page->findChild<QComboBox *>("comboBoxContactCondition")->setCurrentIndex(0); },
		  [](B & bc) { bc.m_contactConditionName.clear(); } },
		{ "VaporDiffusion_ExchangeVelocity", B::BC_VAPOR_DIFFUSION, B::BK_EXCHANGEVELOCITY,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_VAPOR_PRESSURE] = ccName(C::CC_VAPOR_PRESSURE);
			  bc.m_ccReferences[C::CC_WIND_VELOCITY] = location(C::CC_WIND_VELOCITY);
			  // With this flag the humidity comes from the vapour pressure, so row 2 is the one
			  // that must not be empty; without it, in the case above, it is row 1.
			  test::setFlag(bc, B::F_USE_VAPOR_PRESSURE, true);
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
			  para(bc, B::P_EXCHANGE_SLOPE, 1e-9, "s2/m2");
			  // 70 % equals an exponent of 0.7 and must keep its percent form when it is not
			  // touched.
			  para(bc, B::P_EXCHANGE_EXPONENT, 70, "%");
			  // An sd-value of zero is allowed, hence the tiny negative number as the value
			  // outside. A typed "0.1" is stored in metres although the held value is in
			  // centimetres.
			  para(bc, B::P_SD_VALUE, 2.5, "cm");
		  }, { POSITIVE_EXCHANGE, field("lineEditExchangeSlope", "0"), field("lineEditExchangeExp", ANY_NUMBER_LOW),
			   field("lineEditSdValue", "-1e-300") }, 2,
		  [](QWidget * page) { typeField(page, "lineEditSdValue", "0.1"); },
		  [](B & bc) { para(bc, B::P_SD_VALUE, 0.1, "m"); } },
		// driving rain: rows Temperature, RelativeHumidity, RainFluxNormal, RainFluxHorizontal,
		// WindDirection, WindVelocity
		{ "WindDrivenRain_ImposedFlux", B::BC_WIND_DRIVEN_RAIN, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_RELATIVE_HUMIDITY] = location(C::CC_RELATIVE_HUMIDITY);
			  // This kind takes the rain on the wall itself, so row 2 is required; the next kind
			  // works from horizontal rain with wind direction and speed and requires row 3.
			  bc.m_ccReferences[C::CC_RAIN_FLUX_NORMAL] = ccName(C::CC_RAIN_FLUX_NORMAL);
			  para(bc, B::P_EXPOSURE_COEFFICIENT, 0.8, "-");
			  // 271.15 K is -2 C; the held kelvin value has to survive an untouched OK.
			  para(bc, B::P_MIN_RAIN_TEMPERATURE, 271.15, "K");
			  para(bc, B::P_SURFACE_LIQUID_FRACTION, 2, "-");
		  }, rainFields, 2,
		  [](QWidget * page) { typeField(page, "lineEditExposureCoefficient", "0.9"); },
		  [](B & bc) { para(bc, B::P_EXPOSURE_COEFFICIENT, 0.9, "-"); } },
		{ "WindDrivenRain_StandardRainModel", B::BC_WIND_DRIVEN_RAIN, B::BK_STANDARDRAINMODEL,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE);
			  bc.m_ccReferences[C::CC_RELATIVE_HUMIDITY] = location(C::CC_RELATIVE_HUMIDITY);
			  bc.m_ccReferences[C::CC_RAIN_FLUX_HORIZONTAL] = location(C::CC_RAIN_FLUX_HORIZONTAL);
			  // A constant, since the fixture has no project condition for the wind direction.
			  bc.m_ccReferences[C::CC_WIND_DIRECTION] = "270.0 Deg";
			  bc.m_ccReferences[C::CC_WIND_VELOCITY] = ccName(C::CC_WIND_VELOCITY);
			  para(bc, B::P_EXPOSURE_COEFFICIENT, 1.2, "-");
			  para(bc, B::P_MIN_RAIN_TEMPERATURE, -1, "C");
			  para(bc, B::P_SURFACE_LIQUID_FRACTION, 1, "-");
		  }, rainFields, 3,
		  [](QWidget * page) { typeField(page, "lineEditMinRainTemp", "-5"); },
		  [](B & bc) { para(bc, B::P_MIN_RAIN_TEMPERATURE, -5, "C"); } },
		// ASHRAE 160: rows Temperature, RelativeHumidity, RainFluxHorizontal, WindDirection, WindVelocity
		{ "WindDrivenRain_ASHRAE160RainModel", B::BC_WIND_DRIVEN_RAIN, B::BK_ASHRAE160RAINMODEL,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_RELATIVE_HUMIDITY] = ccName(C::CC_RELATIVE_HUMIDITY);
			  bc.m_ccReferences[C::CC_RAIN_FLUX_HORIZONTAL] = location(C::CC_RAIN_FLUX_HORIZONTAL);
			  bc.m_ccReferences[C::CC_WIND_DIRECTION] = location(C::CC_WIND_DIRECTION);
			  bc.m_ccReferences[C::CC_WIND_VELOCITY] = location(C::CC_WIND_VELOCITY);
			  // Exposure and deposition factor are value combo boxes here, not line edits, and
			  // both accept zero, which is why the values outside are just below it.
			  para(bc, B::P_RAIN_EXPOSURE_FACTOR, 1.2, "-");
			  para(bc, B::P_RAIN_DEPOSITION_FACTOR, 0.35, "-");
			  para(bc, B::P_MIN_RAIN_TEMPERATURE, 272.15, "K");
			  para(bc, B::P_SURFACE_LIQUID_FRACTION, 1.5, "-");
		  }, { field("comboBoxRainExposureFactor", "-1e-300"), field("comboBoxRainDepositionFactor", "-1e-300"),
			   field("lineEditMinRainTemp", ANY_NUMBER_LOW), field("lineEditSurfaceLiquidFraction", "0.999999") }, 2,
		  [](QWidget * page) {
			  QComboBox * combo = page->findChild<QComboBox *>("comboBoxRainDepositionFactor");
			  // A call to setCurrentIndex() does not emit activated(), which Qt reserves for a
			  // choice by the user. The signal is therefore emitted by hand, and entry 2 is
			  // expected to set the factor to 1.
			  combo->setCurrentIndex(2);
			  emit combo->activated(2);
		  },
		  [](B & bc) { para(bc, B::P_RAIN_DEPOSITION_FACTOR, 1, "-"); } },
		// short-wave radiation: row SWRadiationImposed
		{ "ShortWaveRadiation_ImposedFlux", B::BC_SHORT_WAVE_RADIATION, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_SW_RADIATION_IMPOSED] = ccName(C::CC_SW_RADIATION_IMPOSED);
			  // Sixteen significant digits, so that the value changes if it is taken from rounded
			  // field text instead of from the held condition.
			  para(bc, B::P_SURFACE_ABSORPTION_COEFFICIENT, 0.6123456789012345, "-");
		  }, { field("comboBoxAbsorptionCoeff", "1.000001") }, 0,
		  [](QWidget * page) { typeField(page, "comboBoxAbsorptionCoeff", "0.7"); },
		  [](B & bc) { para(bc, B::P_SURFACE_ABSORPTION_COEFFICIENT, 0.7, "-"); } },
		{ "ShortWaveRadiation_StandardRadiationModel", B::BC_SHORT_WAVE_RADIATION, B::BK_STANDARDRADIATIONMODEL,
		  [](B & bc) { para(bc, B::P_SURFACE_ABSORPTION_COEFFICIENT, 0.4, "-"); },
		  { field("comboBoxAbsorptionCoeff", "1.000001") }, -1,
		  [](QWidget * page) { typeField(page, "comboBoxAbsorptionCoeff", "0.5"); },
		  [](B & bc) { para(bc, B::P_SURFACE_ABSORPTION_COEFFICIENT, 0.5, "-"); } },
		// long-wave radiation: rows LWRadiationFlux, LWRadiationSkyEmission, LWRadiationGroundEmission
		{ "LongWaveRadiation_ImposedFlux", B::BC_LONG_WAVE_RADIATION, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  // A negative flux has to pass: the sign is no reason for a refusal.
			  bc.m_ccReferences[C::CC_LW_RADIATION_FLUX] = "-50.0 W/m2";
			  para(bc, B::P_SURFACE_EMISSION_COEFFICIENT, 0.85, "-");
		  }, { field("comboBoxSurfaceEmission", "1.000001") }, 0,
		  [](QWidget * page) { chooseRow(page, 0, ccName(C::CC_LW_RADIATION_FLUX)); },
		  [](B & bc) { bc.m_ccReferences[C::CC_LW_RADIATION_FLUX] = ccName(C::CC_LW_RADIATION_FLUX); } },
		{ "LongWaveRadiation_LongWaveComponents", B::BC_LONG_WAVE_RADIATION, B::BK_LONGWAVECOMPONENTS,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_LW_RADIATION_SKY_EMISSION] = location(C::CC_LW_RADIATION_SKY_EMISSION);
			  bc.m_ccReferences[C::CC_LW_RADIATION_GROUND_EMISSION] = ccName(C::CC_LW_RADIATION_GROUND_EMISSION);
			  // Ground emission is included by the flag together with its reference; the sky
			  // emission in row 1 is the one the empty-row test clears.
			  test::setFlag(bc, B::F_INCLUDE_GROUND, true);
			  para(bc, B::P_SURFACE_EMISSION_COEFFICIENT, 0.93, "-");
		  }, { field("comboBoxSurfaceEmission", "1.000001") }, 1,
		  [](QWidget * page) { typeField(page, "comboBoxSurfaceEmission", "0.5"); },
		  [](B & bc) { para(bc, B::P_SURFACE_EMISSION_COEFFICIENT, 0.5, "-"); } },
		// water contact: rows Temperature, PressureHead, WaterFlux
		{ "WaterContact_ImposedFlux", B::BC_WATER_CONTACT, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE);
			  // Again a constant for want of a project condition. The change leaves this required
			  // row alone and types into the temperature row instead.
			  bc.m_ccReferences[C::CC_WATER_FLUX] = "0.0010 kg/m2s";
		  }, {}, 2,
		  [](QWidget * page) { typeRow(page, 0, "15 C"); },
		  [](B & bc) { bc.m_ccReferences[C::CC_TEMPERATURE] = "15 C"; } },
		{ "WaterContact_SurfaceValue", B::BC_WATER_CONTACT, B::BK_SURFACEVALUE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = location(C::CC_TEMPERATURE);
			  bc.m_ccReferences[C::CC_PRESSURE_HEAD] = "1.50 m";
		  }, {}, 1,
		  [](QWidget * page) { chooseRow(page, 1, ccName(C::CC_PRESSURE_HEAD)); },
		  [](B & bc) { bc.m_ccReferences[C::CC_PRESSURE_HEAD] = ccName(C::CC_PRESSURE_HEAD); } },
		{ "WaterContact_HydrostaticProfile", B::BC_WATER_CONTACT, B::BK_HYDROSTATICPROFILE,
		  [](B & bc) {
			  // Typed constants are stored in a normalised form: the change types "21.0 C" and
			  // expects "21 C", while an untouched "20.0 C" keeps its text.
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_PRESSURE_HEAD] = ccName(C::CC_PRESSURE_HEAD);
		  }, {}, 1,
		  [](QWidget * page) { typeRow(page, 0, "21.0 C"); },
		  [](B & bc) { bc.m_ccReferences[C::CC_TEMPERATURE] = "21 C"; } },
		// air convection: rows GasPressure, Temperature, RelativeHumidity, VOCDensity
		{ "AirConvection_Exchange", B::BC_AIR_CONVECTION, B::BK_EXCHANGE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_GAS_PRESSURE] = location(C::CC_GAS_PRESSURE);
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_RELATIVE_HUMIDITY] = ccName(C::CC_RELATIVE_HUMIDITY);
			  bc.m_ccReferences[C::CC_VOC_DENSITY] = ccName(C::CC_VOC_DENSITY);
			  // kg/m2sPa and s/m are the same unit in SI terms. The held spelling stays when
			  // untouched, and the typed "4e-8" is stored with the page's s/m.
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 3e-8, "kg/m2sPa");
		  }, { POSITIVE_EXCHANGE }, 0,
		  [](QWidget * page) { typeField(page, "lineEditExchange", "4e-8"); },
		  [](B & bc) { para(bc, B::P_EXCHANGE_COEFFICIENT, 4e-8, "s/m"); } },
		// VOC diffusion: rows VOCDensity, Temperature
		{ "VOCDiffusion_Exchange", B::BC_VOC_DIFFUSION, B::BK_EXCHANGE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_VOC_DENSITY] = ccName(C::CC_VOC_DENSITY);
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  // Equals 0.005 m/s; the typed "0.01" is stored in m/s, so both the number and the
			  // unit differ from what was held.
			  para(bc, B::P_EXCHANGE_COEFFICIENT, 0.5, "cm/s");
		  }, { POSITIVE_EXCHANGE }, 0,
		  [](QWidget * page) { typeField(page, "lineEditExchange", "0.01"); },
		  [](B & bc) { para(bc, B::P_EXCHANGE_COEFFICIENT, 0.01, "m/s"); } },
		// solution contact: rows Temperature, PressureHead, WaterFlux, SolutionConcentration
		{ "SolutionContact_ImposedFlux", B::BC_SOLUTION_CONTACT, B::BK_IMPOSEDFLUX,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = location(C::CC_TEMPERATURE);
			  bc.m_ccReferences[C::CC_WATER_FLUX] = "0.0010 kg/m2s";
			  // Row 3, the concentration, is the one cleared by the empty-row test. The change
			  // types "2.0 mol/kg" there and expects the normalised "2 mol/kg".
			  bc.m_ccReferences[C::CC_SOLUTION_CONCENTRATION] = ccName(C::CC_SOLUTION_CONCENTRATION);
		  }, {}, 3,
		  [](QWidget * page) { typeRow(page, 3, "2.0 mol/kg"); },
		  [](B & bc) { bc.m_ccReferences[C::CC_SOLUTION_CONCENTRATION] = "2 mol/kg"; } },
		{ "SolutionContact_SurfaceValue", B::BC_SOLUTION_CONTACT, B::BK_SURFACEVALUE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = "20.0 C";
			  bc.m_ccReferences[C::CC_PRESSURE_HEAD] = ccName(C::CC_PRESSURE_HEAD);
			  bc.m_ccReferences[C::CC_SOLUTION_CONCENTRATION] = "1.0 mol/kg";
		  }, {}, 1,
		  [](QWidget * page) { typeRow(page, 1, "0.5 m"); },
		  [](B & bc) { bc.m_ccReferences[C::CC_PRESSURE_HEAD] = "0.5 m"; } },
		{ "SolutionContact_HydrostaticProfile", B::BC_SOLUTION_CONTACT, B::BK_HYDROSTATICPROFILE,
		  [](B & bc) {
			  bc.m_ccReferences[C::CC_TEMPERATURE] = ccName(C::CC_TEMPERATURE);
			  // Pressure head as a constant, where the surface value case above takes it from the
			  // project, so the row is covered in both forms.
			  bc.m_ccReferences[C::CC_PRESSURE_HEAD] = "2.0 m";
			  bc.m_ccReferences[C::CC_SOLUTION_CONCENTRATION] = ccName(C::CC_SOLUTION_CONCENTRATION);
		  }, {}, 3,
		  [](QWidget * page) { typeRow(page, 0, "18 C"); },
		  [](B & bc) { bc.m_ccReferences[C::CC_TEMPERATURE] = "18 C"; } },
	};
}

/*! gtest names a case by its label. */
void PrintTo(const PairCase & c, std::ostream * os) {
	*os << c.m_label;
}

/*! The dialog over one offered (type, kind) pair; the case's condition "Case" is in the project
	at index 1 and holds, besides what its page shows, the schedule "Heating period" and values
	that no page edits (FlowCoefficient, a Percentage reference).
*/
class BCDialogPairs : public BCDialog, public ::testing::WithParamInterface<PairCase> {
protected:
	// The order matters: m_shown is completed first, then copied to m_held, and the copy alone
	// gets the two values that no page edits. The difference between the two is what the tests use
	// to tell a kept condition from a rebuilt one.
	void SetUp() override {
		BCDialog::SetUp();
		m_shown = test::resetCondition("Case", GetParam().m_type, GetParam().m_kind);
		// The schedule belongs to the dialog and not to the page, so it is set here for all cases
		// and not by their fill functions.
		m_shown.m_scheduleName = "Heating period";
		GetParam().m_fill(m_shown);
		m_held = m_shown;
		para(m_held, BoundaryCond::P_FLOW_COEFFICIENT, 0.25, "-");
		m_held.m_ccReferences[ClimateCond::CC_PERCENTAGE] = "50 %";
		// Lands at index 1 behind "Outside heat", the index that the tests below hand to the
		// dialog.
		project().m_conditions.m_bcList.push_back(m_held);
	}

	/*! What the page shows: the held condition without the values no page edits. */
	BoundaryCond	m_shown;
	/*! The condition in the project at index 1. */
	BoundaryCond	m_held;
};

} // namespace


// An OK without a change must return the condition exactly as held, including the values that the
// page does not show. A second step then asks the page itself to store into a blank condition,
// which proves that it was filled completely and that the first result was not merely the
// unchanged copy.
TEST_P(BCDialogPairs, UnchangedOkKeepsTheCondition) {
	const PairCase & c = GetParam();
	const std::string before = text();
	BoundaryCond bc = m_held;
	HyrBoundaryConditionAbstractWidget * shownPage = nullptr;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		// The page is remembered for use after the run; it stays alive because the fixture's
		// dialog does.
		shownPage = test::currentPage(&d);
		EXPECT_EQ(typeList()->currentIndex(), c.m_type);
		EXPECT_EQ(shownKind(), c.m_kind);
		EXPECT_EQ(nameEdit()->text(), "Case");
		EXPECT_EQ(scheduleList()->currentText(), "Heating period");
		EXPECT_EQ(scheduleButton()->text(), "Edit...");
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	EXPECT_TRUE(run.m_boxes.empty());
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(m_held));
	// the page that the dialog shows for the pair is the page that stores it
	ASSERT_NE(shownPage, nullptr);
	// Only type, kind and the like carry over here, so each further element found in the result
	// was put there by the page.
	BoundaryCond stored = test::resetLike(m_held);
	shownPage->storeInput(stored);
	// Filled in by hand, because a page does not store the schedule.
	stored.m_scheduleName = m_shown.m_scheduleName;
	EXPECT_EQ(test::xmlOf(stored), test::xmlOf(m_shown)) << "what the page stores untouched";

	HyrUndoModifyBoundaryCond::createUndoAction(1, bc);
	// Writing the same condition back leaves the file text unchanged, although the action still
	// counts as one step on the undo stack.
	EXPECT_EQ(text(), before);
	EXPECT_EQ(stack().count(), 1);
}


// After one change the condition is rebuilt from what the dialog shows. The result has to equal
// m_shown with that change, so FlowCoefficient and the Percentage reference are gone from it.
TEST_P(BCDialogPairs, OneChangeChangesThatElement) {
	const PairCase & c = GetParam();
	// A copy and not a reference, since it has to show the state from before the undo action.
	const BoundaryCond other = project().m_conditions.m_bcList[0];
	BoundaryCond bc = m_held;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		c.m_change(test::currentPage(&d));
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	// the values that no page edits go with the reset; the change is the only other difference
	BoundaryCond expected = m_shown;
	c.m_changed(expected);
	// Guards the table: a change that has no effect would let the comparison below pass without
	// testing anything.
	EXPECT_NE(test::xmlOf(expected), test::xmlOf(m_shown)) << "the change must show";
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));

	HyrUndoModifyBoundaryCond::createUndoAction(1, bc);
	const std::vector<BoundaryCond> & bcList = project().m_conditions.m_bcList;
	// An assertion, because the lines below access the list by index.
	ASSERT_EQ(bcList.size(), 2u);
	EXPECT_EQ(test::xmlOf(bcList[0]), test::xmlOf(other));
	EXPECT_EQ(test::xmlOf(bcList[1]), test::xmlOf(expected));
}


// Tries three bad inputs per field: text, a spelling of not-a-number that number parsers may
// accept, and the value just outside the range. Pairs without number fields pass with empty loops
// and check just that the project stays as it was.
TEST_P(BCDialogPairs, BadNumbersAreRefusedInEveryField) {
	const PairCase & c = GetParam();
	const std::string before = text();
	for (const Field & f : c.m_fields) {
		for (const QString & input : { QString("abc"), QString("nan"), QString(f.m_outside) }) {
			SCOPED_TRACE(std::string(f.m_name) + " " + input.toStdString());
			// A fresh copy for each input, so that an earlier run cannot influence the comparison
			// at the end.
			BoundaryCond bc = m_held;
			bool enabled = false;
			const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
				QWidget * widget = test::pageChild<QWidget>(&d, f.m_name);
				ASSERT_NE(widget, nullptr);
				// Noted inside the callback, as the state counts while the dialog is open for this
				// pair.
				enabled = widget->isEnabled();
				typeField(test::currentPage(&d), f.m_name, input);
			});
			EXPECT_TRUE(enabled);
			EXPECT_FALSE(run.m_accepted);
			ASSERT_EQ(run.m_boxes.size(), 1u);
			EXPECT_EQ(run.title(), "Invalid input");
			EXPECT_EQ(run.message(), test::MALFORMED);
			// The refused field gets the focus with its whole text selected, so the user can type
			// over it at once.
			EXPECT_EQ(run.m_focus, f.m_name);
			EXPECT_EQ(run.m_selected, input);
			EXPECT_EQ(test::xmlOf(bc), test::xmlOf(m_held));
		}
	}
	EXPECT_EQ(text(), before);
	// A refused input must not leave an undo step behind.
	EXPECT_EQ(stack().count(), 0);
}


TEST_P(BCDialogPairs, EmptyRequiredRowIsRefused) {
	const PairCase & c = GetParam();
	BoundaryCond bc = m_held;
	QComboBox * emptied = nullptr;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		HyrBoundaryConditionAbstractWidget * page = test::currentPage(&d);
		// Pairs without a required row check the opposite: all selector rows are hidden, and the
		// dialog accepts.
		if (c.m_requiredRow < 0) {
			// no row is shown for the pair, so none can be missing
			for (QComboBox * combo : page->findChild<QWidget *>("widgetCCSelect")->findChildren<QComboBox *>())
				EXPECT_TRUE(combo->isHidden());
			// Leaves just the callback; the test itself returns further down, after checking that
			// the run was accepted.
			return;
		}
		emptied = test::selectorCombo(page, c.m_requiredRow);
		EXPECT_TRUE(emptied->isEnabled());
		// Entry 0 is no reference but the invitation to select one, so choosing it makes the row
		// count as empty.
		emptied->setCurrentIndex(0);	// the placeholder
	});
	if (c.m_requiredRow < 0) {
		EXPECT_TRUE(run.m_accepted);
		return;
	}
	EXPECT_FALSE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.title(), "Invalid climate condition");
	EXPECT_EQ(run.message(), NO_CONDITION);
	// Compared by pointer, because several rows exist and the focus has to be on the one that was
	// emptied.
	EXPECT_EQ(run.m_focusWidget, emptied);
	EXPECT_EQ(run.m_selected, "<select or create new...>");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(m_held));
}


TEST_P(BCDialogPairs, BadConstantsAreRefusedInEveryRow) {
	const PairCase & c = GetParam();
	// the rows the page shows enabled for the pair, with the unit of each row's quantity
	std::vector<std::pair<int, QString> > rows;
	// A first run does nothing but collect the enabled rows and is then cancelled, so the table
	// needs no list of rows per pair.
	BoundaryCond probe = m_held;
	test::runBCDialog(*m_dialog, probe, 1, [&](HyrBoundaryConditionEditDialog & d) {
		HyrCCSelectorWidget * selector = test::currentPage(&d)->findChild<HyrCCSelectorWidget *>("widgetCCSelect");
		// The selector keeps its types in the order in which the rows were added, so i serves both
		// as row number and as index of the quantity.
		for (int i = 0; i < selector->m_ccTypes.size(); ++i) {
			if (test::selectorCombo(test::currentPage(&d), i)->isEnabled())
				rows.push_back({ i, QString::fromStdString(HYGRION::KeywordList::Unit("ClimateCond::condition_t",
																					  selector->m_ccTypes[i])) });
		}
	}, false);
	// Cross-checks the table: a pair has no enabled row exactly when it names no required one.
	EXPECT_EQ(rows.empty(), c.m_requiredRow < 0);
	for (const auto & row : rows) {
		// Each number is combined with the row's own valid unit, so the number alone can be the
		// reason for the refusal; "1e400" is too large for a double.
		for (const char * number : { "nan", "inf", "1e400" }) {
			const QString constant = QString("%1 %2").arg(number, row.second);
			SCOPED_TRACE("row " + std::to_string(row.first) + " " + constant.toStdString());
			BoundaryCond bc = m_held;
			QComboBox * combo = nullptr;
			const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
				combo = test::selectorCombo(test::currentPage(&d), row.first);
				combo->lineEdit()->setText(constant);
			});
			EXPECT_FALSE(run.m_accepted);
			ASSERT_EQ(run.m_boxes.size(), 1u);
			EXPECT_EQ(run.title(), "Invalid climate condition");
			EXPECT_EQ(run.message(), BAD_CONSTANT);
			EXPECT_EQ(run.m_focusWidget, combo);
			EXPECT_EQ(run.m_selected, constant);
			EXPECT_EQ(test::xmlOf(bc), test::xmlOf(m_held));
		}
	}
}


// The last argument names each test after its label; without it gtest would number the cases.
INSTANTIATE_TEST_SUITE_P(OfferedPairs, BCDialogPairs, ::testing::ValuesIn(pairCases()),
						 [](const ::testing::TestParamInfo<PairCase> & info) { return std::string(info.param.m_label); });


// --- the dialog ----------------------------------------------------------------------------

TEST_F(BCDialog, NewConditionOpensAsHeatConductionExchange) {
	BoundaryCond bc;
	bc.m_name = "New boundary condition";
	// Index -1 says that the condition is not in the project's list yet.
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, -1, [&](HyrBoundaryConditionEditDialog & d) {
		EXPECT_EQ(d.windowTitle(), "Boundary condition");
		EXPECT_EQ(typeList()->count(), 9);
		EXPECT_EQ(typeList()->itemText(0), "Heat conduction [HeatConduction]");
		EXPECT_EQ(typeList()->itemText(6), "Air convection (complete gas phase) [AirConvection]");
		EXPECT_EQ(typeList()->currentIndex(), 0);
		EXPECT_TRUE(kindList()->isEnabled());
		// An assertion, because entry 4 is read next.
		ASSERT_EQ(kindList()->count(), 5);
		EXPECT_EQ(kindList()->itemText(4), "Heat transfer from pipe with flowing fluid in a material [PipeCollectorModel]");
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGE);
		EXPECT_EQ(nameEdit()->text(), "New boundary condition");
		EXPECT_EQ(scheduleList()->currentText(), NO_SCHEDULE);
		// The entry for no schedule plus "Heating period".
		EXPECT_EQ(scheduleList()->count(), 2);
		EXPECT_EQ(scheduleButton()->text(), "Create new...");
		// the name of the condition at index 0 is taken: with index -1 no condition is skipped
		nameEdit()->setText("Outside heat");
		// The inputs on the page are made valid first, so that the name is the one thing left to
		// refuse.
		row(0)->lineEdit()->setText("20 C");
		test::pageChild<QLineEdit>(&d, "lineEditExchange")->setText("8");
		// Accepting inside the callback shows the refusal while the dialog stays open; the name is
		// then corrected, and the run ends with a successful OK.
		d.accept();
		EXPECT_TRUE(d.isVisible());
		nameEdit()->setText("Inside heat");
	});
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 1u);
	EXPECT_EQ(run.title(), "Input error");
	EXPECT_EQ(run.message(), "The ID name 'Outside heat' exists already. Please select a different ID name!");
	BoundaryCond expected = test::resetCondition("Inside heat", BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::BK_EXCHANGE);
	expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "20 C";
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 8, "W/m2K");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));
}


// The index decides whether a name counts as taken: the condition at that index is left out of the
// comparison. "Outside heat" therefore passes with index 0, its own place, and is refused with
// index 1.
TEST_F(BCDialog, NameChecks) {
	struct Case {
		QString		m_name;
		int			m_index;
		QString		m_message;		///< empty: accepted
		std::string	m_stored;
	};
	const std::vector<Case> cases = {
		{ "", 0, "Please enter an ID name!", "" },
		{ "Outside heat", 1, "The ID name 'Outside heat' exists already. Please select a different ID name!", "" },
		{ "Outside heat", 0, "", "Outside heat" },				// its own name at its own index
		{ "outside heat", 1, "", "outside heat" },				// names compare case-sensitively
		{ "  ", 1, "", "  " },									// blanks are a name, stored as typed
		{ " Outside heat ", 1, "", " Outside heat " } };
	for (const Case & c : cases) {
		// Each case edits a copy of the same condition, whatever index it passes; the index
		// matters for the name check alone.
		BoundaryCond bc = project().m_conditions.m_bcList[0];
		const std::string before = test::xmlOf(bc);
		QWidget * focusBefore = nullptr;
		QWidget * focusAfter = nullptr;
		const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, c.m_index, [&](HyrBoundaryConditionEditDialog & d) {
			nameEdit()->setText(c.m_name);
			// Puts the focus on a widget that has nothing to do with the name, so that a move
			// caused by the refusal would be noticed.
			scheduleList()->setFocus();
			focusBefore = d.focusWidget();
			d.accept();
			focusAfter = d.focusWidget();
		});
		EXPECT_EQ(run.m_accepted, c.m_message.isEmpty()) << c.m_name.toStdString();
		EXPECT_EQ(run.message(), c.m_message) << c.m_name.toStdString();
		if (c.m_message.isEmpty()) {
			EXPECT_EQ(bc.m_name, c.m_stored);
		}
		else {
			EXPECT_EQ(run.title(), "Input error");
			EXPECT_EQ(focusAfter, focusBefore) << "the name check leaves the focus";
			EXPECT_EQ(test::xmlOf(bc), before);
		}
	}
}


// Follows the kind list through changes of type: each type starts with a preselected kind,
// remembers the kind chosen last, and brings up the matching page. This memory lives in the
// dialog, so it also reaches into the next run.
TEST_F(BCDialog, TypesPreselectTheirKindsAndPages) {
	BoundaryCond bc;
	bc.m_name = "New";
	test::runBCDialog(*m_dialog, bc, -1, [&](HyrBoundaryConditionEditDialog & d) {
		typeList()->setCurrentIndex(BoundaryCond::BC_WIND_DRIVEN_RAIN);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_STANDARDRAINMODEL);
		EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetWindDrivenRain *>(test::currentPage(&d)), nullptr);
		// The three driving rain kinds use two pages: this one has its own, and the other two
		// share one.
		chooseKind(BoundaryCond::BK_ASHRAE160RAINMODEL);
		EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetWindDrivenRainASHRAE160 *>(test::currentPage(&d)), nullptr);
		chooseKind(BoundaryCond::BK_IMPOSEDFLUX);
		EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetWindDrivenRain *>(test::currentPage(&d)), nullptr);
		typeList()->setCurrentIndex(BoundaryCond::BC_HEAT_CONDUCTION);
		chooseKind(BoundaryCond::BK_PIPECOLLECTOR);
		EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetHeatCondPipeModel *>(test::currentPage(&d)), nullptr);

		// each type keeps its kind while the type is switched back and forth
		typeList()->setCurrentIndex(BoundaryCond::BC_VAPOR_DIFFUSION);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGE);
		chooseKind(BoundaryCond::BK_EXCHANGEVELOCITY);
		typeList()->setCurrentIndex(BoundaryCond::BC_WIND_DRIVEN_RAIN);
		// Imposed flux was the last kind chosen for driving rain, so it replaces the preselected
		// standard model.
		EXPECT_EQ(shownKind(), BoundaryCond::BK_IMPOSEDFLUX);
		typeList()->setCurrentIndex(BoundaryCond::BC_VAPOR_DIFFUSION);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGEVELOCITY);
		EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetVapDiff *>(test::currentPage(&d)), nullptr);
		// the page was told the kind: the slope is enabled
		EXPECT_TRUE(test::pageChild<QLineEdit>(&d, "lineEditExchangeSlope")->isEnabled());
		typeList()->setCurrentIndex(BoundaryCond::BC_HEAT_CONDUCTION);
		// The pipe model, chosen before the types were switched, is still there.
		EXPECT_EQ(shownKind(), BoundaryCond::BK_PIPECOLLECTOR);
		typeList()->setCurrentIndex(BoundaryCond::BC_AIR_CONVECTION);
		EXPECT_EQ(kindList()->count(), 1);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGE);
	}, false);

	// the next edit of a new condition starts with the kinds chosen in this dialog
	BoundaryCond next;
	next.m_name = "Next";
	test::runBCDialog(*m_dialog, next, -1, [&](HyrBoundaryConditionEditDialog &) {
		// The first run was cancelled, and its choices are still in effect for this new condition.
		EXPECT_EQ(shownKind(), BoundaryCond::BK_PIPECOLLECTOR);
		typeList()->setCurrentIndex(BoundaryCond::BC_WIND_DRIVEN_RAIN);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_IMPOSEDFLUX);
	}, false);
	// an edit sets only its own type's kind
	BoundaryCond outside = project().m_conditions.m_bcList[0];
	test::runBCDialog(*m_dialog, outside, 0, [&](HyrBoundaryConditionEditDialog &) {
		// The held condition brings its own kind, which replaces the remembered pipe model for
		// heat conduction. Vapour diffusion still shows the velocity kind from the first run.
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGE);
		typeList()->setCurrentIndex(BoundaryCond::BC_VAPOR_DIFFUSION);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGEVELOCITY);
	}, false);
}


// A condition may hold a kind that its type does not offer in the list. The list then shows no
// entry, and the held kind must outlast an untouched OK, a renaming and a detour through another
// type; it gives way just to a kind that the user picks.
TEST_F(BCDialog, KindThatTheTypeDoesNotOfferStaysAsHeld) {
	BoundaryCond vapour = test::resetCondition("Odd vapour", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_SURFACEVALUE);
	vapour.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "20.0 C";
	vapour.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "CC RelativeHumidity";
	test::setPara(vapour, BoundaryCond::P_EXCHANGE_COEFFICIENT, 2e-8, "s/m");
	BoundaryCond air = test::resetCondition("Odd air", BoundaryCond::BC_AIR_CONVECTION, BoundaryCond::BK_FLOWCOEFFICIENTMODEL);
	air.m_ccReferences[ClimateCond::CC_GAS_PRESSURE] = "101325 Pa";
	air.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "CC Temperature";
	test::setPara(air, BoundaryCond::P_EXCHANGE_COEFFICIENT, 3e-8, "s/m");
	// No page edits this parameter, so it stays on an untouched OK and disappears once another
	// change causes the condition to be rebuilt.
	test::setPara(air, BoundaryCond::P_FLOW_COEFFICIENT, 0.6, "-");
	project().m_conditions.m_bcList.push_back(vapour);
	project().m_conditions.m_bcList.push_back(air);

	for (const BoundaryCond & held : { vapour, air }) {
		SCOPED_TRACE(held.m_name);
		// "Outside heat" has index 0, so the two added conditions sit at 1 and 2.
		const int index = held.m_type == BoundaryCond::BC_VAPOR_DIFFUSION ? 1 : 2;
		// untouched: exactly as held
		BoundaryCond bc = held;
		test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, index, [&](HyrBoundaryConditionEditDialog & d) {
			EXPECT_TRUE(kindList()->isEnabled());
			EXPECT_EQ(kindList()->currentIndex(), -1);
			EXPECT_EQ(typeList()->currentIndex(), held.m_type);
			if (held.m_type == BoundaryCond::BC_VAPOR_DIFFUSION) {
				// the page was told kind 0, which uses none of its parameters
				EXPECT_NE(qobject_cast<HyrBoundaryConditionWidgetVapDiff *>(test::currentPage(&d)), nullptr);
				EXPECT_FALSE(test::pageChild<QLineEdit>(&d, "lineEditExchange")->isEnabled());
			}
		});
		ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
		EXPECT_EQ(test::xmlOf(bc), test::xmlOf(held));

		// renamed: the page stores what it edits, the kind stays
		bc = held;
		run = test::runBCDialog(*m_dialog, bc, index, [&](HyrBoundaryConditionEditDialog &) { nameEdit()->setText("Renamed"); });
		ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
		EXPECT_EQ(bc.m_kind, held.m_kind);
		EXPECT_EQ(bc.m_name, "Renamed");
		EXPECT_TRUE(bc.m_para[BoundaryCond::P_FLOW_COEFFICIENT].name.empty());
		// the air convection page stores its coefficient; the vapour page, told kind 0, stores
		// none of its inputs
		const bool airPage = held.m_type == BoundaryCond::BC_AIR_CONVECTION;
		// Reads as two expectations in one: for air the coefficient must be stored, for vapour it
		// must be missing.
		EXPECT_EQ(bc.m_para[BoundaryCond::P_EXCHANGE_COEFFICIENT].name.empty(), !airPage);
		EXPECT_EQ(bc.m_ccReferences[ClimateCond::CC_TEMPERATURE].empty(), !airPage);
		EXPECT_TRUE(bc.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY].empty() || airPage);
		// a kind the user chose replaces it; switched away and back, no kind is chosen
		bc = held;
		run = test::runBCDialog(*m_dialog, bc, index, [&](HyrBoundaryConditionEditDialog &) {
			typeList()->setCurrentIndex(BoundaryCond::BC_SOLUTION_CONTACT);
			// Back on the held type the list is again without a selection; the detour does not
			// count as choosing a kind.
			typeList()->setCurrentIndex(held.m_type);
			EXPECT_EQ(kindList()->currentIndex(), -1);
			// The renaming makes the dialog rebuild the condition, so the kind that is checked has
			// gone through that path and is not just the untouched copy.
			nameEdit()->setText("Renamed");
		});
		ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
		EXPECT_EQ(bc.m_kind, held.m_kind);
		bc = held;
		run = test::runBCDialog(*m_dialog, bc, index, [&](HyrBoundaryConditionEditDialog & d) {
			chooseKind(BoundaryCond::BK_EXCHANGE);
			if (held.m_type == BoundaryCond::BC_VAPOR_DIFFUSION) {
				EXPECT_TRUE(test::pageChild<QLineEdit>(&d, "lineEditExchange")->isEnabled());
			}
		});
		ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
		EXPECT_EQ(bc.m_kind, BoundaryCond::BK_EXCHANGE);
	}
}


// A condition may name a schedule that the project does not have. OK is refused with a box, the
// button then offers to create a schedule of that name, and the second OK succeeds.
TEST_F(BCDialog, MissingScheduleIsOfferedForCreation) {
	BoundaryCond bc = project().m_conditions.m_bcList[0];
	bc.m_scheduleName = "Night";
	// The project gets the same name, so that the comparison at the end can use its entry as the
	// held state.
	project().m_conditions.m_bcList[0] = bc;
	QString proposed;
	QWidget * focus = nullptr;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog & d) {
		EXPECT_EQ(scheduleList()->currentText(), "Night");
		EXPECT_EQ(scheduleButton()->text(), "Create new...");
		// Triggers the message box, which takes the first of the two steps listed at the end of
		// the call; the schedule dialog opened by the button takes the second. The order of the
		// steps has to follow the order of the windows.
		d.accept();
		ASSERT_TRUE(d.isVisible());
		focus = d.focusWidget();
		scheduleButton()->click();
		EXPECT_EQ(scheduleList()->currentText(), "Night");
		// The button changes from creating to editing as soon as the named schedule exists.
		EXPECT_EQ(scheduleButton()->text(), "Edit...");
	}, true, { [](QWidget * w) { test::closeModal(w); }, scheduleAnswer(proposed, true) });
	ASSERT_TRUE(run.m_accepted);
	ASSERT_EQ(run.m_boxes.size(), 2u);
	EXPECT_EQ(run.m_boxes[0].m_title, "Input error");
	EXPECT_EQ(run.m_boxes[0].m_text, "There is no schedule with the ID name 'Night' defined.");
	EXPECT_EQ(focus, scheduleList());
	EXPECT_EQ(run.m_boxes[1].m_className, "HyrScheduleEditDialog");
	EXPECT_EQ(proposed, "Night");
	const std::vector<HYGRION::Schedule> & schedules = project().m_conditions.m_scheduleList;
	ASSERT_EQ(schedules.size(), 2u);
	EXPECT_EQ(schedules[1].m_name, "Night");
	// Creating the schedule is an undo step of its own; the condition has not been written back at
	// this point.
	EXPECT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Created schedule 'Night'");
	// nothing else changed: the condition is kept as handed in
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(project().m_conditions.m_bcList[0]));
}


// The text is trimmed and then compared case-sensitively: " Heating period " finds the schedule,
// "heating period" does not. Empty text does not mean "no schedule" but is looked up like a name
// and refused, which is why the message shows a pair of empty quotes.
TEST_F(BCDialog, ScheduleTextChecks) {
	struct Case {
		QString			m_text;
		QString			m_message;	///< empty: accepted
		std::string		m_stored;
	};
	const std::vector<Case> cases = {
		{ NO_SCHEDULE, "", "" },
		{ "  " + NO_SCHEDULE + " ", "", "" },
		{ " Heating period ", "", "Heating period" },
		{ "heating period", "There is no schedule with the ID name 'heating period' defined.", "" },
		{ "", "There is no schedule with the ID name '' defined.", "" },
		{ "   ", "There is no schedule with the ID name '' defined.", "" } };
	for (const Case & c : cases) {
		BoundaryCond bc = project().m_conditions.m_bcList[0];
		// A held schedule that differs from most of the texts, so that an accepted text shows its
		// own effect.
		bc.m_scheduleName = "Heating period";
		QString button;
		const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog &) {
			scheduleList()->setEditText(c.m_text);
			button = scheduleButton()->text();
		});
		EXPECT_EQ(run.m_accepted, c.m_message.isEmpty()) << c.m_text.toStdString();
		EXPECT_EQ(run.message(), c.m_message) << c.m_text.toStdString();
		// The button follows the text at once: it offers editing where a schedule is found and
		// creation otherwise, also for the no-schedule entry.
		EXPECT_EQ(button, c.m_stored.empty() ? "Create new..." : "Edit...") << c.m_text.toStdString();
		if (run.m_accepted) {
			EXPECT_EQ(bc.m_scheduleName, c.m_stored) << c.m_text.toStdString();
		}
	}
}


// Without a schedule selected, the button proposes "New schedule" and appends a number in brackets
// while the name is taken: with "New schedule" and "New schedule [2]" present it comes to "New
// schedule [3]".
TEST_F(BCDialog, ScheduleButtonProposesAFreeName) {
	BoundaryCond bc = project().m_conditions.m_bcList[0];
	// an empty list proposes the plain name; cancelled, nothing changes
	project().m_conditions.m_scheduleList.clear();
	QString proposed;
	test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog &) {
		scheduleButton()->click();
		EXPECT_EQ(scheduleList()->currentText(), NO_SCHEDULE);
	}, false, { scheduleAnswer(proposed, false) });
	EXPECT_EQ(proposed, "New schedule");
	EXPECT_TRUE(project().m_conditions.m_scheduleList.empty());
	EXPECT_EQ(stack().count(), 0);

	for (const char * name : { "New schedule", "New schedule [2]" }) {
		HYGRION::Schedule schedule;
		schedule.m_name = name;
		project().m_conditions.m_scheduleList.push_back(schedule);
	}
	test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog &) {
		scheduleButton()->click();
		EXPECT_EQ(scheduleList()->currentText(), "New schedule [3]");
		EXPECT_EQ(scheduleButton()->text(), "Edit...");
		// The no-schedule entry, the two schedules added above and the new one.
		EXPECT_EQ(scheduleList()->count(), 4);
	}, true, { scheduleAnswer(proposed, true) });
	EXPECT_EQ(proposed, "New schedule [3]");
	EXPECT_EQ(bc.m_scheduleName, "New schedule [3]");
}


TEST_F(BCDialog, RenamedScheduleIsSelected) {
	BoundaryCond bc = project().m_conditions.m_bcList[0];
	bc.m_scheduleName = "Heating period";
	// The project entry gets the schedule as well, so the renaming below meets a condition of the
	// project that refers to it.
	project().m_conditions.m_bcList[0] = bc;
	QString proposed;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog &) {
		EXPECT_EQ(scheduleButton()->text(), "Edit...");
		scheduleButton()->click();
		EXPECT_EQ(scheduleList()->currentText(), "Winter");
		// Entry 0 is the one for no schedule, so the sole schedule of the project stands at 1,
		// under its new name.
		EXPECT_EQ(scheduleList()->currentIndex(), 1);
		EXPECT_EQ(scheduleButton()->text(), "Edit...");
	}, true, { scheduleAnswer(proposed, true, "Winter") });
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	EXPECT_EQ(proposed, "Heating period");
	EXPECT_EQ(project().m_conditions.m_scheduleList[0].m_name, "Winter");
	EXPECT_EQ(stack().text(0), "Modified schedule");
	// The accepted condition carries the new name; the old one would now point to a schedule that
	// no longer exists.
	EXPECT_EQ(bc.m_scheduleName, "Winter");
}


// Cancel discards the edits to the condition, but a schedule created on the way was already put
// into the project. It stays there with its own undo step, and undoing that step removes it again.
TEST_F(BCDialog, CancelKeepsTheConditionButNotTheCreatedSchedule) {
	BoundaryCond bc = project().m_conditions.m_bcList[0];
	const std::string held = test::xmlOf(bc);
	QString proposed;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog & d) {
		// Name, type and a page value are all changed, so the comparison covers the dialog's own
		// inputs as well as those of a page.
		nameEdit()->setText("Other");
		typeList()->setCurrentIndex(BoundaryCond::BC_VOC_DIFFUSION);
		test::pageChild<QLineEdit>(&d, "lineEditExchange")->setText("0.1");
		scheduleButton()->click();
	}, false, { scheduleAnswer(proposed, true) });
	EXPECT_FALSE(run.m_accepted);
	EXPECT_EQ(test::xmlOf(bc), held);
	EXPECT_EQ(test::xmlOf(project().m_conditions.m_bcList[0]), held);
	// the schedule stays, as an undo step of its own
	ASSERT_EQ(project().m_conditions.m_scheduleList.size(), 2u);
	EXPECT_EQ(project().m_conditions.m_scheduleList[1].m_name, "New schedule");
	ASSERT_EQ(stack().count(), 1);
	EXPECT_EQ(stack().text(0), "Created schedule 'New schedule'");
	stack().undo();
	EXPECT_EQ(project().m_conditions.m_scheduleList.size(), 1u);
}


TEST_F(BCDialog, OnlyTheShownPageIsStored) {
	BoundaryCond bc = project().m_conditions.m_bcList[0];
	bc.m_scheduleName = "Heating period";
	// Does not belong to the heat conduction page and must be missing from the result, as must the
	// heat page's coefficient of 25 W/m2K.
	test::setPara(bc, BoundaryCond::P_SD_VALUE, 0.5, "m");
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 0, [&](HyrBoundaryConditionEditDialog &) {
		// The switch brings up another page; from here on the inputs of the heat conduction page
		// no longer count.
		typeList()->setCurrentIndex(BoundaryCond::BC_VOC_DIFFUSION);
		row(0)->setCurrentIndex(row(0)->findText("CC VOCDensity"));
		test::pageChild<QLineEdit>(m_dialog, "lineEditExchange")->setText("1e-3");
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	BoundaryCond expected = test::resetCondition("Outside heat", BoundaryCond::BC_VOC_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	expected.m_scheduleName = "Heating period";
	expected.m_ccReferences[ClimateCond::CC_VOC_DENSITY] = "CC VOCDensity";
	// the temperature row of the VOC page showed the heat page's reference: it is kept
	expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "CC Temperature";
	// The coefficient is the typed 1e-3 in the unit of the VOC page, not the number held before in
	// W/m2K.
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 0.001, "m/s");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));
}


// Values that the page fills in by itself count as input: the user sets the two climate rows, and
// the result still holds the coefficient 1e-8 s/m and the sd-value 0 m that were on display.
TEST_F(BCDialog, NewVapourCondition) {
	BoundaryCond bc;
	bc.m_name = "Vapour";
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, -1, [&](HyrBoundaryConditionEditDialog & d) {
		typeList()->setCurrentIndex(BoundaryCond::BC_VAPOR_DIFFUSION);
		EXPECT_EQ(shownKind(), BoundaryCond::BK_EXCHANGE);
		EXPECT_TRUE(row(0)->isEnabled());
		EXPECT_TRUE(row(1)->isEnabled());
		// Vapour pressure and wind velocity are not used by the plain exchange kind with relative
		// humidity.
		EXPECT_FALSE(row(2)->isEnabled());
		EXPECT_FALSE(row(3)->isEnabled());
		EXPECT_EQ(test::pageChild<QLineEdit>(&d, "lineEditExchange")->text(), "1E-08");
		EXPECT_EQ(test::pageChild<QLineEdit>(&d, "lineEditSdValue")->text(), "0");
		row(0)->setCurrentIndex(row(0)->findText("CC Temperature"));
		row(1)->lineEdit()->setText("80 %");
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	BoundaryCond expected = test::resetCondition("Vapour", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	expected.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "CC Temperature";
	expected.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "80 %";
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 1e-8, "s/m");
	test::setPara(expected, BoundaryCond::P_SD_VALUE, 0, "m");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));
}


// The named foil is not in the project, so the page cannot show it and falls back to the sd-value.
// An untouched OK still keeps the name; any other change rebuilds the condition from the page and
// loses it.
TEST_F(BCDialog, UnknownContactConditionIsKeptOnlyUntouched) {
	BoundaryCond held = test::resetCondition("Coated", BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::BK_EXCHANGE);
	held.m_ccReferences[ClimateCond::CC_TEMPERATURE] = "CC Temperature";
	held.m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "80.0 %";
	test::setPara(held, BoundaryCond::P_EXCHANGE_COEFFICIENT, 3e-8, "s/m");
	held.m_contactConditionName = "Removed foil";
	project().m_conditions.m_bcList.push_back(held);

	BoundaryCond bc = held;
	test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		// Shows the fallback: the sd-value is selected although the condition names a contact
		// condition.
		EXPECT_TRUE(test::pageChild<QAbstractButton>(&d, "radioButtonSdValue")->isChecked());
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(held));

	// another input changed: the name the page could not show goes, the sd-value it showed is stored
	run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		test::pageChild<QLineEdit>(&d, "lineEditExchange")->setText("4e-8");
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	BoundaryCond expected = held;
	expected.m_contactConditionName.clear();
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 4e-8, "s/m");
	// The held condition had no sd-value; the 0 comes from the field that the page showed in place
	// of the unknown foil.
	test::setPara(expected, BoundaryCond::P_SD_VALUE, 0, "m");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));
}


TEST_F(BCDialog, ExampleProjectRoundTrip) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// The fixture's project is replaced by an empty one before reading, so its conditions do not
	// mix with those of the example.
	handler.destroyProject();
	handler.createProject();
	ASSERT_TRUE(handler.read(QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p"));
	// Taken after the read, so that it refers to the list of the new project. The undo actions
	// below change the entries behind this reference.
	const std::vector<BoundaryCond> & bcList = project().m_conditions.m_bcList;
	ASSERT_EQ(bcList.size(), 4u);
	const std::string before = text();
	for (unsigned int i = 0; i < bcList.size(); ++i) {
		BoundaryCond bc = bcList[i];
		// The empty callback means OK without any user action.
		const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, static_cast<int>(i), {});
		ASSERT_TRUE(run.m_accepted) << bc.m_name << ": " << run.message().toStdString();
		HyrUndoModifyBoundaryCond::createUndoAction(i, bc);
		// Compared after each condition and not once at the end, so that a failure names the
		// condition that caused it.
		EXPECT_EQ(text(), before) << bcList[i].m_name;
	}

	// "Outside vapour" with 8e-8 s/m: that element changes, and the sd-value the page showed
	// for the unset parameter is stored
	ASSERT_EQ(bcList[1].m_name, "Outside vapour");
	BoundaryCond bc = bcList[1];
	BoundaryCond expected = bc;
	const test::BCDialogRun run = test::runBCDialog(*m_dialog, bc, 1, [&](HyrBoundaryConditionEditDialog & d) {
		test::pageChild<QLineEdit>(&d, "lineEditExchange")->setText("8e-8");
	});
	ASSERT_TRUE(run.m_accepted) << run.message().toStdString();
	test::setPara(expected, BoundaryCond::P_EXCHANGE_COEFFICIENT, 8e-8, "s/m");
	test::setPara(expected, BoundaryCond::P_SD_VALUE, 0, "m");
	EXPECT_EQ(test::xmlOf(bc), test::xmlOf(expected));
	HyrUndoModifyBoundaryCond::createUndoAction(1, bc);
	// the written project differs in these two lines only
	const std::string after = text();
	// The expected file is made from the earlier text by a plain text replacement, so the final
	// comparison also covers line order and indentation, which a comparison of conditions would
	// miss.
	std::string edited = before;
	const std::string oldLine = "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">7.5e-08</KOR:Parameter>";
	const std::size_t at = edited.find(oldLine);
	ASSERT_NE(at, std::string::npos);
	// Start of the line that holds the parameter; what lies between it and the tag is the
	// indentation.
	const std::size_t lineStart = edited.rfind('\n', at) + 1;
	const std::string indent = edited.substr(lineStart, at - lineStart);
	// One line becomes two: the coefficient with its new value and, with the same indentation, the
	// sd-value of 0 m behind it.
	edited.replace(at, oldLine.size(), "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">8e-08</KOR:Parameter>\n"
				   + indent + "<KOR:Parameter name=\"SDValue\" unit=\"m\">0</KOR:Parameter>");
	EXPECT_EQ(after, edited);
}
