#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ParameterEdit.h>
#include <QtVela_ValidatingLineEdit.h>

#include "ClimateConditionDialogDriver.h"
#include "HyrClimateDataPreviewWidget.h"
#include "HyrSettings.h"
#include "UrlRecorder.h"

namespace {

using HYGRION::ClimateCond;

/*! A number with 17 significant digits: the six digits the dialog shows must not cut it. */
const double LONG_NUMBER = 12.345678901234567;
/*! The largest double: out of range of inputs that take any number (both bounds exclusive). */
const char * const TOO_LARGE = "1.7976931348623157e308";

const char * const NUMBER_REQUIRED = "A valid numeric value is required.";
const char * const POSITIVE_AMPLITUDE = "Amplitude must be a positive numeric value.";
const char * const NUMBER_EXPECTED = "A number is expected here.";

/*! A condition of the type and kind that holds every value its page shows: one period in "h",
	one phase shift in "a", one number with 17 significant digits; a table with non-default
	flags, shift and both clipping bounds.
*/
ClimateCond fullCondition(ClimateCond::condition_t type, ClimateCond::kind_t kind) {
	const bool temperature = type == ClimateCond::CC_TEMPERATURE;
	const char * unit = temperature ? "C" : "%";
	const char * difference = temperature ? "K" : "%";
	ClimateCond cc;
	cc.m_name = "Cond";
	cc.m_type = type;
	cc.m_kind = kind;
	switch (kind) {
		case ClimateCond::CK_CONSTANT:
		case ClimateCond::CK_EXTERNAL:
			test::setPara(cc, ClimateCond::P_CONSTANT_VALUE, LONG_NUMBER, unit);
			break;
		case ClimateCond::CK_DOUBLESINUS:
			test::setPara(cc, ClimateCond::P_AMPLITUDE2, 2, difference);
			test::setPara(cc, ClimateCond::P_OSC_PERIOD2, 1, "a");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT2, 5, "h");
			[[fallthrough]];
		case ClimateCond::CK_SINUS:
			test::setPara(cc, ClimateCond::P_MEAN_VALUE, LONG_NUMBER, unit);
			test::setPara(cc, ClimateCond::P_AMPLITUDE1, 3, difference);
			test::setPara(cc, ClimateCond::P_OSC_PERIOD1, 36, "h");
			test::setPara(cc, ClimateCond::P_PHASE_SHIFT1, 0.25, "a");
			break;
		case ClimateCond::CK_TABULATED_DATA:
			cc.m_filename = KOR::Path("${Project Directory}/climate/t.ccd");
			cc.m_flag[ClimateCond::F_USE_INTERPOLATION].setOrClear("UseInterpolation", false);
			cc.m_flag[ClimateCond::F_USE_INTERPOLATION].m_name = "UseInterpolation";
			cc.m_flag[ClimateCond::F_EXTEND_DATA].setOrClear("ExtendData", true);
			cc.m_flag[ClimateCond::F_CYCLIC].setOrClear("Cyclic", false);
			cc.m_flag[ClimateCond::F_CYCLIC].m_name = "Cyclic";
			test::setPara(cc, ClimateCond::P_SHIFT_VALUE, 1.5, difference);
			test::setPara(cc, ClimateCond::P_MIN_CLIPPING_VALUE, 5, unit);
			test::setPara(cc, ClimateCond::P_MAX_CLIPPING_VALUE, LONG_NUMBER, unit);
			break;
		default:;
	}
	return cc;
}

/*! The inputs of a kind: object name, the text to change it to, the keyword of the element it
	writes, the error text of bad input (empty for inputs without number), and an out-of-range
	text.
*/
struct Input {
	const char *	m_name;
	const char *	m_newText;
	const char *	m_keyword;
	const char *	m_error;
	const char *	m_outOfRange;
};

std::vector<Input> inputsOf(ClimateCond::kind_t kind) {
	const std::vector<Input> sinus = {
		{ "lineEditAmplitude", "7", "Amplitude1", POSITIVE_AMPLITUDE, "0" },
		{ "lineEditPeriod", "7", "OscPeriod1", NUMBER_EXPECTED, "0" },
		{ "lineEditPhaseShift", "7", "PhaseShift1", NUMBER_EXPECTED, TOO_LARGE },
		{ "lineEditMeanValue", "7", "MeanValue", NUMBER_REQUIRED, TOO_LARGE },
	};
	switch (kind) {
		case ClimateCond::CK_CONSTANT:
			return { { "lineEditConstant", "7", "ConstantValue", NUMBER_REQUIRED, TOO_LARGE } };
		case ClimateCond::CK_SINUS:
			return sinus;
		case ClimateCond::CK_DOUBLESINUS: {
			std::vector<Input> inputs = {
				{ "lineEditAmplitude2", "7", "Amplitude2", POSITIVE_AMPLITUDE, "-1" },
				{ "lineEditPeriod2", "7", "OscPeriod2", NUMBER_EXPECTED, "-2" },
				{ "lineEditPhaseShift2", "7", "PhaseShift2", NUMBER_EXPECTED, TOO_LARGE },
			};
			inputs.insert(inputs.end(), sinus.begin(), sinus.end());
			return inputs;
		}
		case ClimateCond::CK_TABULATED_DATA:
			return { { "lineEditShiftValue", "7", "ShiftValue", NUMBER_REQUIRED, TOO_LARGE },
					 { "lineEditClipMinValue", "7", "MinClippingValue", NUMBER_REQUIRED, TOO_LARGE },
					 { "lineEditClipMaxValue", "7", "MaxClippingValue", NUMBER_REQUIRED, TOO_LARGE },
					 { "checkBoxLinearInterpolation", nullptr, "UseInterpolation", nullptr, nullptr },
					 { "checkBoxConstantExtrapolation", nullptr, "ExtendData", nullptr, nullptr },
					 { "checkBoxUseCyclicData", nullptr, "Cyclic", nullptr, nullptr },
					 { "filepathClimateDataFile", "${Project Directory}/climate/u.ccd", "Filename", nullptr, nullptr } };
		case ClimateCond::CK_EXTERNAL:
			return { { "lineEditFMUVarDefault", "7", "ConstantValue", NUMBER_REQUIRED, TOO_LARGE } };
		default:
			return {};
	}
}

/*! The lines of a text. */
std::vector<std::string> linesOf(const std::string & text) {
	std::vector<std::string> lines;
	std::istringstream in(text);
	for (std::string line; std::getline(in, line);)
		lines.push_back(line);
	return lines;
}

/*! The lines that only one of the two texts has. */
std::vector<std::string> differingLines(const std::string & a, const std::string & b) {
	const std::vector<std::string> la = linesOf(a);
	const std::vector<std::string> lb = linesOf(b);
	const std::multiset<std::string> sa(la.begin(), la.end());
	const std::multiset<std::string> sb(lb.begin(), lb.end());
	std::vector<std::string> diff;
	for (const std::string & l : la)
		if (sb.count(l) == 0)
			diff.push_back(l);
	for (const std::string & l : lb)
		if (sa.count(l) == 0)
			diff.push_back(l);
	return diff;
}

struct KindCase {
	ClimateCond::condition_t	m_type;
	ClimateCond::kind_t			m_kind;
};

std::vector<KindCase> allCases() {
	std::vector<KindCase> cases;
	for (ClimateCond::condition_t type : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY })
		for (ClimateCond::kind_t kind : { ClimateCond::CK_CONSTANT, ClimateCond::CK_SINUS, ClimateCond::CK_DOUBLESINUS,
										  ClimateCond::CK_TABULATED_DATA, ClimateCond::CK_EXTERNAL })
			cases.push_back(KindCase{ type, kind });
	return cases;
}

std::string caseName(const KindCase & c) {
	return std::string(HYGRION::KeywordList::Keyword("ClimateCond::condition_t", c.m_type)) + " / "
		   + HYGRION::KeywordList::Keyword("ClimateCond::kind_t", c.m_kind);
}

class ClimateConditionDialog : public test::ClimateConditionDialogFixture {
protected:
	/*! Changes an input as a user would: a new text, a toggled box or another file name. */
	void change(const Input & input) {
		if (QCheckBox * box = m_dialog->findChild<QCheckBox *>(input.m_name)) {
			box->click();
			return;
		}
		if (QtVela::BrowseFilenameWidget * browser = m_dialog->findChild<QtVela::BrowseFilenameWidget *>(input.m_name)) {
			browser->setFilename(input.m_newText);
			emit browser->editingFinished();
			return;
		}
		QLineEdit * edit = child<QLineEdit>(input.m_name);
		ASSERT_NE(edit, nullptr);
		edit->setText(input.m_newText);
	}
};

} // namespace


// OK without a change stores the condition exactly as it was handed in: six-digit display,
// unit combo boxes, default check box states and the reference recomputation alter nothing.
TEST_F(ClimateConditionDialog, OkWithoutChangeKeepsTheFileFormByteForByte) {
	for (const KindCase & c : allCases()) {
		SCOPED_TRACE(caseName(c));
		ClimateCond cc = fullCondition(c.m_type, c.m_kind);
		const std::string before = test::xmlOf(cc);
		EXPECT_TRUE(run(cc, -1, []() {}));
		EXPECT_TRUE(m_boxes.empty());
		EXPECT_EQ(test::xmlOf(cc), before);
	}
}


// One changed input changes exactly its element; every other value is written as held.
TEST_F(ClimateConditionDialog, OneChangedInputChangesExactlyItsElement) {
	for (const KindCase & c : allCases()) {
		for (const Input & input : inputsOf(c.m_kind)) {
			SCOPED_TRACE(caseName(c) + ": " + input.m_name);
			ClimateCond cc = fullCondition(c.m_type, c.m_kind);
			const std::string before = test::xmlOf(cc);
			EXPECT_TRUE(run(cc, -1, [&]() { change(input); }));
			EXPECT_TRUE(m_boxes.empty());
			const std::string after = test::xmlOf(cc);
			const std::vector<std::string> diff = differingLines(before, after);
			EXPECT_FALSE(diff.empty()) << after;
			for (const std::string & line : diff)
				EXPECT_NE(line.find(input.m_keyword), std::string::npos) << line;
		}
	}
	// a changed unit converts the shown number: the same period in another unit
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
	EXPECT_TRUE(run(cc, -1, [&]() { child<QComboBox>("comboBoxPeriod")->setCurrentText("min"); }));
	EXPECT_EQ(cc.m_para[ClimateCond::P_OSC_PERIOD1].IO_unit.name(), "min");
	EXPECT_DOUBLE_EQ(cc.m_para[ClimateCond::P_OSC_PERIOD1].value, 36 * 3600.0);
	EXPECT_EQ(cc.m_para[ClimateCond::P_MEAN_VALUE], fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS).m_para[ClimateCond::P_MEAN_VALUE]);
}


// "abc", "nan" and a number out of range are refused in every number input with the input's
// own message; the input is focused with its text selected, and nothing is stored.
TEST_F(ClimateConditionDialog, BadNumbersAreRefusedFieldByField) {
	for (const KindCase & c : allCases()) {
		for (const Input & input : inputsOf(c.m_kind)) {
			if (input.m_error == nullptr)
				continue;
			for (const char * bad : { "abc", "nan", input.m_outOfRange }) {
				SCOPED_TRACE(caseName(c) + ": " + input.m_name + " = " + bad);
				ClimateCond cc = fullCondition(c.m_type, c.m_kind);
				const std::string before = test::xmlOf(cc);
				QLineEdit * edit = nullptr;
				bool focused = false;
				QString selected;
				const bool accepted = run(cc, -1, [&]() {
					edit = child<QLineEdit>(input.m_name);
					edit->setText(bad);
				}, [&]() {
					focused = m_dialog->focusWidget() == edit;
					selected = edit->selectedText();
				});
				EXPECT_FALSE(accepted);
				ASSERT_EQ(m_boxes.size(), 1u);
				EXPECT_EQ(m_boxes[0].m_title, QString());
				EXPECT_EQ(m_boxes[0].m_text.toStdString(), input.m_error);
				EXPECT_TRUE(focused);
				EXPECT_EQ(selected.toStdString(), bad);
				EXPECT_EQ(test::xmlOf(cc), before);
			}
		}
	}
}


// A new condition opens as a constant temperature; another type changes only the unit labels.
TEST_F(ClimateConditionDialog, NewConditionOpensAsConstantTemperature) {
	ClimateCond cc;
	QString constantUnit, amplitudeUnit, shiftUnit, fmuUnit, kindText, typeText;
	QString humidityLabels, constantText;
	EXPECT_FALSE(run(cc, -1, [&]() {
		typeText = child<QComboBox>("comboBoxType")->currentText();
		kindText = child<QComboBox>("comboBoxKind")->currentText();
		constantUnit = child<QLabel>("labelConstantValueUnit")->text();
		amplitudeUnit = child<QLabel>("labelAmplitudeUnit")->text();
		shiftUnit = child<QLabel>("labelShiftValueUnit")->text();
		fmuUnit = child<QLabel>("labelFMUVariableUnit")->text();
		child<QLineEdit>("lineEditConstant")->setText("21.5");
		child<QComboBox>("comboBoxType")->setCurrentIndex(ClimateCond::CC_RELATIVE_HUMIDITY);
		humidityLabels = child<QLabel>("labelConstantValueUnit")->text() + " " + child<QLabel>("labelAmplitudeUnit")->text()
						 + " " + child<QLabel>("labelShiftValueUnit")->text() + " " + child<QLabel>("labelClipMinValueUnit")->text();
		constantText = child<QLineEdit>("lineEditConstant")->text();
		m_dialog->reject();
	}, std::function<void()>(), false));
	EXPECT_EQ(typeText, "Temperature [Temperature]");
	EXPECT_EQ(kindText, "Constant value [Constant]");
	EXPECT_EQ(constantUnit, "C");
	EXPECT_EQ(amplitudeUnit, "K");
	EXPECT_EQ(shiftUnit, "K");
	EXPECT_EQ(fmuUnit, "C");
	EXPECT_EQ(humidityLabels, "% % % %");
	EXPECT_EQ(constantText, "21.5");
	EXPECT_EQ(cc.m_type, ClimateCond::NUM_CC);	// cancelled: unchanged

	// accepted, a new condition stores what the Part's rules give: the value in the label's
	// unit, the flags of a new condition and nothing of other kinds
	cc = ClimateCond();
	EXPECT_TRUE(run(cc, -1, [&]() {
		child<QLineEdit>("lineEditName")->setText("Inside");
		child<QLineEdit>("lineEditMeanValue")->setText("3");
		child<QLineEdit>("lineEditConstant")->setText("21.5");
	}));
	EXPECT_EQ(cc.m_name, "Inside");
	EXPECT_EQ(cc.m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_EQ(cc.m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "C");
	EXPECT_NEAR(cc.m_para[ClimateCond::P_CONSTANT_VALUE].value, 294.65, 1e-9);
	EXPECT_TRUE(cc.m_para[ClimateCond::P_MEAN_VALUE].name.empty());
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_CYCLIC].isEnabled());
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_USE_INTERPOLATION].isEnabled());
}


// Switching the kind drops the values of the old kind; the new kind's inputs follow the rules
// for a new condition.
TEST_F(ClimateConditionDialog, AnotherKindDropsTheValuesOfTheOldKind) {
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
	cc.m_species = "held";
	EXPECT_TRUE(run(cc, 0, [&]() {
		child<QComboBox>("comboBoxKind")->setCurrentIndex(ClimateCond::CK_CONSTANT);
		child<QLineEdit>("lineEditConstant")->setText("4");
	}));
	EXPECT_EQ(cc.m_kind, ClimateCond::CK_CONSTANT);
	EXPECT_EQ(cc.m_para[ClimateCond::P_CONSTANT_VALUE].name, "ConstantValue");
	for (int i = ClimateCond::P_MEAN_VALUE; i < ClimateCond::NUM_P; ++i)
		EXPECT_TRUE(cc.m_para[i].name.empty()) << i;
	EXPECT_TRUE(cc.m_species.empty());
}


// The variable name of an external model's input.
TEST_F(ClimateConditionDialog, FmuVariableNameFollowsTheName) {
	const std::vector<std::pair<const char *, const char *> > cases = {
		{ "Outdoor temperature", "ClimateCond.Outdoor_temperature" },
		{ "a - b", "ClimateCond.a-b" },
		{ "", "ClimateCond." },
		{ "two  blanks", "ClimateCond.two_blanks" },
	};
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_EXTERNAL);
	std::vector<std::string> shown;
	run(cc, -1, [&]() {
		for (const auto & c : cases) {
			child<QLineEdit>("lineEditName")->setText(c.first);
			shown.push_back(child<QLineEdit>("lineEditFMUVariableName")->text().toStdString());
		}
		m_dialog->reject();
	}, std::function<void()>(), false);
	ASSERT_EQ(shown.size(), cases.size());
	for (std::size_t i = 0; i < cases.size(); ++i)
		EXPECT_EQ(shown[i], cases[i].second) << cases[i].first;
}


// The presets set period and phase shift with their units; they exist for one sine wave only.
TEST_F(ClimateConditionDialog, PresetsForOneSineWave) {
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_SINUS);
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonPresetDailyCycle")->click(); }));
	EXPECT_EQ(cc.m_para[ClimateCond::P_OSC_PERIOD1], KOR::Parameter("OscPeriod1", 1, "d"));
	EXPECT_EQ(cc.m_para[ClimateCond::P_PHASE_SHIFT1], KOR::Parameter("PhaseShift1", 0.7, "d"));
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonPresetAnnualCycle")->click(); }));
	EXPECT_EQ(cc.m_para[ClimateCond::P_OSC_PERIOD1], KOR::Parameter("OscPeriod1", 1, "a"));
	EXPECT_EQ(cc.m_para[ClimateCond::P_PHASE_SHIFT1], KOR::Parameter("PhaseShift1", 0.67, "a"));

	bool dailyHidden = false, annualHidden = false, secondHidden = true;
	cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_DOUBLESINUS);
	run(cc, -1, [&]() {
		dailyHidden = child<QPushButton>("pushButtonPresetDailyCycle")->isHidden();
		annualHidden = child<QPushButton>("pushButtonPresetAnnualCycle")->isHidden();
		secondHidden = child<QLineEdit>("lineEditPeriod2")->isHidden();
		m_dialog->reject();
	}, std::function<void()>(), false);
	EXPECT_TRUE(dailyHidden);
	EXPECT_TRUE(annualHidden);
	EXPECT_FALSE(secondHidden);
}


// Names: empty and duplicate names are refused; the condition's own name at its own position passes.
TEST_F(ClimateConditionDialog, NameChecks) {
	ClimateCond t = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT);
	t.m_name = "T";
	ClimateCond other = t;
	other.m_name = "U";
	project().m_conditions.m_ccList = { other, t };

	ClimateCond cc = t;
	EXPECT_FALSE(run(cc, -1, []() {}));
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_title, "Input error");
	EXPECT_EQ(m_boxes[0].m_text, "The ID name 'T' exists already. Please select a different ID name!");
	EXPECT_EQ(cc.m_name, "T");

	EXPECT_TRUE(run(cc, 1, []() {}));
	EXPECT_TRUE(m_boxes.empty());

	// the other condition's name at this position: refused
	EXPECT_FALSE(run(cc, 1, [&]() { child<QLineEdit>("lineEditName")->setText("U"); }));
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_text, "The ID name 'U' exists already. Please select a different ID name!");

	EXPECT_FALSE(run(cc, 1, [&]() { child<QLineEdit>("lineEditName")->setText(""); }));
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_title, "Input error");
	EXPECT_EQ(m_boxes[0].m_text, "Please enter an ID name!");

	// names are compared exactly: blanks only is a name, "t" is not "T"
	EXPECT_TRUE(run(cc, -1, [&]() { child<QLineEdit>("lineEditName")->setText("  "); }));
	EXPECT_EQ(cc.m_name, "  ");
	EXPECT_TRUE(run(cc, -1, [&]() { child<QLineEdit>("lineEditName")->setText("t"); }));
	EXPECT_EQ(cc.m_name, "t");
}


// Conditions of the location climate are not edited.
TEST_F(ClimateConditionDialog, LocationClimateConditionIsNotEdited) {
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	ASSERT_EQ(cc.m_kind, ClimateCond::CK_MTEO);
	const std::string before = test::xmlOf(cc);
	test::ModalScript script({ test::click(QMessageBox::Ok) });
	EXPECT_FALSE(m_dialog->edit(cc, 0));
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen[0].m_className, "QMessageBox");
	EXPECT_EQ(script.m_seen[0].m_text,
			  "Climate conditions of this kind are generated by the climate library and cannot be edited here.");
	EXPECT_EQ(test::xmlOf(cc), before);
}


// The example project's outdoor temperature: nothing changes without a change, and a value
// shift adds exactly its element while the flags stay as they were.
TEST_F(ClimateConditionDialog, ExampleOutdoorTemperatureRoundTrip) {
	const QString example = QString(HYGRION_TEST_DATA_DIR) + "/../../examples/two_layer_wall.h6p";
	m_handler->destroyProject();
	m_handler->createProject();
	ASSERT_TRUE(m_handler->read(example));
	const std::vector<ClimateCond> & list = project().m_conditions.m_ccList;
	int index = -1;
	for (std::size_t i = 0; i < list.size(); ++i)
		if (list[i].m_name == "Outdoor temperature")
			index = static_cast<int>(i);
	ASSERT_GE(index, 0);
	const ClimateCond held = list[static_cast<std::size_t>(index)];
	ASSERT_EQ(held.m_kind, ClimateCond::CK_TABULATED_DATA);
	ASSERT_EQ(held.m_flag[ClimateCond::F_CYCLIC].m_name, "Cyclic");

	ClimateCond cc = held;
	EXPECT_TRUE(run(cc, index, []() {}));
	EXPECT_EQ(test::xmlOf(cc), test::xmlOf(held));

	cc = held;
	EXPECT_TRUE(run(cc, index, [&]() { child<QLineEdit>("lineEditShiftValue")->setText("1"); }));
	const std::vector<std::string> diff = differingLines(test::xmlOf(held), test::xmlOf(cc));
	ASSERT_EQ(diff.size(), 1u);
	EXPECT_NE(diff[0].find("<KOR:Parameter name=\"ShiftValue\" unit=\"K\">1</KOR:Parameter>"), std::string::npos) << diff[0];
	for (int f = 0; f < ClimateCond::NUM_F; ++f) {
		EXPECT_EQ(cc.m_flag[f].m_name, held.m_flag[f].m_name) << f;
		EXPECT_EQ(cc.m_flag[f].m_state, held.m_flag[f].m_state) << f;
	}
	EXPECT_EQ(cc.m_filename.str(), held.m_filename.str());
}


// The sine preview follows the wave inputs: no chart while one of them is invalid.
TEST_F(ClimateConditionDialog, SinePreviewNeedsAllWaveInputs) {
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_DOUBLESINUS);
	bool drawnFirst = false, drawnWithBadPeriod = true, drawnAgain = false;
	run(cc, -1, [&]() {
		HyrClimateDataPreviewWidget * preview = child<HyrClimateDataPreviewWidget>("widgetClimatePreviewSinus");
		drawnFirst = !preview->isMessageShown();
		QtVela::ParameterEdit * period2 = child<QtVela::ParameterEdit>("lineEditPeriod2");
		period2->setText("0");
		QMetaObject::invokeMethod(m_dialog.get(), "onParameterEditingFinished");
		drawnWithBadPeriod = !preview->isMessageShown();
		period2->setText("2");
		emit period2->editingFinishedSuccessfully();
		drawnAgain = !preview->isMessageShown();
		m_dialog->reject();
	}, std::function<void()>(), false);
	EXPECT_TRUE(drawnFirst);
	EXPECT_FALSE(drawnWithBadPeriod);
	EXPECT_TRUE(drawnAgain);
}


// Another type than the held one: every input is stored by the rules for a new condition, the
// shown defaults included (a flag in its default state is left unset, the shift is stored).
TEST_F(ClimateConditionDialog, AnotherTypeStoresEveryInputAsShown) {
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_TABULATED_DATA);
	cc.m_flag[ClimateCond::F_CYCLIC].setOrClear("Cyclic", true);
	cc.m_para[ClimateCond::P_SHIFT_VALUE] = KOR::Parameter();
	EXPECT_TRUE(run(cc, -1, [&]() {
		child<QComboBox>("comboBoxType")->setCurrentIndex(ClimateCond::CC_SKY_TEMPERATURE);
	}));
	EXPECT_EQ(cc.m_type, ClimateCond::CC_SKY_TEMPERATURE);
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_CYCLIC].m_name.empty());
	EXPECT_EQ(cc.m_flag[ClimateCond::F_USE_INTERPOLATION].m_name, "UseInterpolation");
	EXPECT_FALSE(cc.m_flag[ClimateCond::F_USE_INTERPOLATION].m_state);
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
	EXPECT_EQ(cc.m_para[ClimateCond::P_SHIFT_VALUE], KOR::Parameter("ShiftValue", 0, "K"));
	// the bound as shown (15 significant digits)
	EXPECT_EQ(cc.m_para[ClimateCond::P_MAX_CLIPPING_VALUE].IO_unit.name(), "C");
	EXPECT_NEAR(cc.m_para[ClimateCond::P_MAX_CLIPPING_VALUE].get_value(KOR::Unit("C")), LONG_NUMBER, 1e-13);
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/t.ccd");
}


// Help opens the climate data page and leaves the dialog open.
TEST_F(ClimateConditionDialog, HelpOpensTheClimateDataPage) {
	test::UrlRecorder urls;
	ClimateCond cc = fullCondition(ClimateCond::CC_TEMPERATURE, ClimateCond::CK_CONSTANT);
	bool openAfterHelp = false;
	run(cc, -1, [&]() {
		child<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Help)->click();
		openAfterHelp = m_dialog->isVisible();
		m_dialog->reject();
	}, std::function<void()>(), false);
	EXPECT_TRUE(openAfterHelp);
	ASSERT_EQ(urls.m_urls.size(), 1);
	EXPECT_EQ(urls.m_urls[0], QUrl(HyrSettings::instance().helpUrl(HyrSettings::URL_HELPER_CLIMATE)));
	EXPECT_FALSE(urls.m_urls[0].isEmpty());
}
