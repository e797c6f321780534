#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "CCSelectorSample.h"
#include "GermanTexts.h"
#include "HyrCCSelectorWidget.h"
#include "HyrClimateConditionEditDialog.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

using HYGRION::ClimateCond;
using HYGRION::FieldCond;

namespace {

const QString NO_CONDITION = "A climate condition is required. Please select a climate condition or enter a constant value.";
const QString BAD_FORMAT = "There is not such climate condition defined, or the parameter string has an invalid format "
						   "(expected '<value> <unit>'). Possibly the entered unit is invalid/unknown.";
const QString WRONG_TYPE = "The selected climate condition definition does not have the correct condition type.";

/*! A main window (project handler, undo stack) holding a project with the temperature condition
	"Outside T", the humidity condition "Inside RH" and the outdoor interface "Wall" whose
	standard climate generates "Wall:OutdoorTemperatureDIN4108"; and a selector with a
	Temperature row, a VaporPressure row and the additional-climate row.
*/
class CCSelector : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler::instance().createProject();
		test::addSelectorSample(project());
		m_selector.reset(new HyrCCSelectorWidget);
		m_selector->addClimateConditionRow(ClimateCond::CC_TEMPERATURE);
		m_selector->addClimateConditionRow(ClimateCond::CC_VAPOR_PRESSURE, "Vapour");
		m_selector->addAdditionalClimateConditionRow(FieldCond::FAC_AMBIENT_TEMPERATURE);
	}
	void TearDown() override {
		m_selector.reset();
		m_window.reset();
	}

	HYGRION::Project & project() { return HyrProjectHandler::instance().project(); }

	/*! Presses the button of the row; 'answer' handles the climate condition dialog. */
	void press(int row, const test::ModalScript::Step & answer) {
		test::ModalScript script({ answer });
		emit button(row)->pressed();
		EXPECT_EQ(script.count(), 1) << script.classes();
	}

	/*! The combo box and button of grid row 'row' (rows in the order added). */
	QComboBox * combo(int row) { return m_selector->findChildren<QComboBox *>().at(row); }
	QPushButton * button(int row) { return m_selector->findChildren<QPushButton *>().at(row); }

	/*! Types 'text' over the edit field of the row, as the user does (the entry stays current). */
	void type(int row, const QString & text) { combo(row)->lineEdit()->setText(text); }

	/*! Runs the check of the climate-condition row; 'message' gets the text of the box shown. */
	bool check(ClimateCond::condition_t quantity, QString & message) {
		test::ModalScript script({ test::click(QMessageBox::Ok) });
		const bool ok = m_selector->checkClimateConditionInput(quantity);
		message = script.m_seen.empty() ? QString() : script.m_seen.front().m_text;
		if (!script.m_seen.empty()) {
			EXPECT_EQ(script.m_seen.front().m_title, "Invalid climate condition");
		}
		return ok;
	}

	std::unique_ptr<HyrMainWindow>			m_window;
	test::SettingsScope						m_settings;
	std::unique_ptr<HyrCCSelectorWidget>	m_selector;
};


struct RowCase {
	const char *				m_what;
	ClimateCond::condition_t	m_quantity;
	const char *				m_reference;	///< given to the set operation
	const char *				m_typed;		///< typed afterwards; null: nothing typed
	bool						m_passes;
	QString						m_message;		///< the message of a failing check
	const char *				m_stored;
};

} // namespace


TEST_F(CCSelector, RowsCheckAndStoreTheirReferences) {
	const std::string caller = "caller's text";
	const QString unitMessage = "The unit 'Pa' entered for this constant climate condition parameter cannot be "
								"converted to the requested parameter unit 'K'.";
	const ClimateCond::condition_t T = ClimateCond::CC_TEMPERATURE;
	const ClimateCond::condition_t VP = ClimateCond::CC_VAPOR_PRESSURE;
	const std::vector<RowCase> cases = {
		{ "placeholder", T, "", nullptr, false, NO_CONDITION, "" },
		{ "location climate", T, "[current location]::Temperature", nullptr, true, "", "[current location]::Temperature" },
		{ "text typed over the location entry", T, "[current location]::Temperature", "abc", false, BAD_FORMAT, "abc" },
		{ "quantity without location climate", VP, "[current location]::VaporPressure", nullptr, false, BAD_FORMAT,
		  "[current location]::VaporPressure" },
		{ "constant", T, "", "20 C", true, "", "20 C" },
		{ "digits beyond six are kept", T, "", "20.0000001 C", true, "", "20.0000001 C" },
		{ "typed constant in normal form", T, "", "20.0 C", true, "", "20 C" },
		{ "tab between number and unit", T, "", "20\tC", true, "", "20 C" },
		{ "seventeen digits", T, "", "0.30000000000000004 C", true, "", "0.30000000000000004 C" },
		{ "large constant", T, "", "1.0e10 C", true, "", "1e+10 C" },
		{ "exponent kept where digits need it", T, "", "12345678901 C", true, "", "12345678901 C" },
		{ "negative constant", T, "", "-5.50 C", true, "", "-5.5 C" },
		{ "constant set and left alone", T, "20.0 C", nullptr, true, "", "20.0 C" },
		{ "unit of another quantity", T, "", "20 Pa", false, unitMessage, "20 Pa" },
		{ "two blanks", T, "", "20  C", false, BAD_FORMAT, "20  C" },
		{ "not a number", T, "", "nan C", false, BAD_FORMAT, "nan C" },
		{ "infinite", T, "", "inf C", false, BAD_FORMAT, "inf C" },
		{ "overflow", T, "", "1e400 C", false, BAD_FORMAT, "1e400 C" },
		{ "emptied", T, "Outside T", "", false, BAD_FORMAT, "" },
		{ "condition of the quantity", T, "Outside T", nullptr, true, "", "Outside T" },
		{ "condition typed", T, "", " Outside T ", true, "", "Outside T" },
		{ "condition of another quantity", T, "Inside RH", nullptr, false, WRONG_TYPE, "Inside RH" },
		{ "interface climate", T, "Wall:OutdoorTemperatureDIN4108", nullptr, true, "", "Wall:OutdoorTemperatureDIN4108" },
		{ "text typed over the interface entry", T, "Wall:OutdoorTemperatureDIN4108", "21 C", true, "", "21 C" },
	};
	for (const RowCase & c : cases) {
		SCOPED_TRACE(c.m_what);
		const int row = c.m_quantity == T ? 0 : 1;
		m_selector->setClimateConditionReference(c.m_quantity, c.m_reference);
		if (c.m_typed != nullptr)
			type(row, QString::fromUtf8(c.m_typed));
		QString message;
		EXPECT_EQ(check(c.m_quantity, message), c.m_passes);
		EXPECT_EQ(message, c.m_message);
		std::string stored = caller;
		m_selector->storeClimateConditionReference(c.m_quantity, stored);
		EXPECT_EQ(stored, c.m_stored);
	}
}


TEST_F(CCSelector, EntriesAndButtonFollowTheRow) {
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "");
	QStringList entries;
	for (int i = 0; i < combo(0)->count(); ++i)
		entries << combo(0)->itemText(i);
	EXPECT_EQ(entries, QStringList({ "<select or create new...>", "Outside T", "[Current location]::Temperature",
									 "Wall:OutdoorTemperatureDIN4108" }));
	EXPECT_EQ(button(0)->text(), "Create new...");
	EXPECT_TRUE(button(0)->isEnabled());

	// the location entry disables the button until other text is typed over it
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "[current location]::Temperature");
	EXPECT_EQ(combo(0)->currentText(), "[Current location]::Temperature");
	EXPECT_FALSE(button(0)->isEnabled());
	m_selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, true);
	EXPECT_FALSE(button(0)->isEnabled());
	type(0, "Outside");
	EXPECT_TRUE(button(0)->isEnabled());
	EXPECT_EQ(button(0)->text(), "Create new...");
	type(0, "Outside T");
	EXPECT_EQ(button(0)->text(), "Edit...");
	type(0, "Inside RH");
	EXPECT_EQ(button(0)->text(), "Edit...");

	// showing a row enables its button even on the location entry
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "[current location]::Temperature");
	m_selector->setClimateConditionVisible(ClimateCond::CC_TEMPERATURE, true);
	EXPECT_TRUE(button(0)->isEnabled());

	// the vapour pressure row has no location entry, the interface's entry and its own label
	m_selector->setClimateConditionReference(ClimateCond::CC_VAPOR_PRESSURE, "");
	ASSERT_EQ(combo(1)->count(), 2);
	EXPECT_EQ(combo(1)->itemText(1), "Wall:OutdoorVaporPressureDIN4108");
	EXPECT_EQ(m_selector->findChildren<QLabel *>().at(1)->text(), "Vapour");
	EXPECT_EQ(m_selector->findChildren<QLabel *>().at(1)->toolTip(), "Water vapor pressure [VaporPressure]");
	EXPECT_EQ(m_selector->m_ccTypes, QList<int>({ ClimateCond::CC_TEMPERATURE, ClimateCond::CC_VAPOR_PRESSURE }));
	EXPECT_EQ(m_selector->m_accTypes, QList<int>({ FieldCond::FAC_AMBIENT_TEMPERATURE }));
}


TEST_F(CCSelector, DisabledRowPassesAndKeepsTheCallersText) {
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "");
	type(0, "nonsense");
	m_selector->setClimateConditionEnabled(ClimateCond::CC_TEMPERATURE, false);
	QString message;
	EXPECT_TRUE(check(ClimateCond::CC_TEMPERATURE, message));
	EXPECT_TRUE(message.isEmpty());
	std::string stored = "20 C";
	m_selector->storeClimateConditionReference(ClimateCond::CC_TEMPERATURE, stored);
	EXPECT_EQ(stored, "20 C");
	EXPECT_FALSE(button(0)->isEnabled());
}


TEST_F(CCSelector, ConstantIsStoredWithPointUnderAnyLocale) {
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "");
	type(0, "1,5 C");
	QString message;
	EXPECT_TRUE(check(ClimateCond::CC_TEMPERATURE, message)) << message.toStdString();
	std::string stored;
	m_selector->storeClimateConditionReference(ClimateCond::CC_TEMPERATURE, stored);
	EXPECT_EQ(stored, "1.5 C");
}


// A stored constant is shown with the program's decimal sign; left alone, it is stored as it
// was; the file keeps the point.
TEST_F(CCSelector, ConstantIsShownWithTheProgramsDecimalSign) {
	const QComboBox * row = combo(0);
	{
		const test::German german;
		struct Case { const char * m_stored; const char * m_shown; };
		for (const Case & c : { Case{ "20.5 C", "20,5 C" }, Case{ "-0.25 C", "-0,25 C" }, Case{ "1.5e-05 C", "1,5e-05 C" },
								Case{ "20 C", "20 C" } }) {
			m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, c.m_stored);
			EXPECT_EQ(row->currentText().toStdString(), c.m_shown);
			QString message;
			EXPECT_TRUE(check(ClimateCond::CC_TEMPERATURE, message)) << message.toStdString();
			std::string stored;
			m_selector->storeClimateConditionReference(ClimateCond::CC_TEMPERATURE, stored);
			EXPECT_EQ(stored, c.m_stored);
		}
		// typed again as shown: the same value, in the file's form
		type(0, "20,5 C");
		std::string stored;
		m_selector->storeClimateConditionReference(ClimateCond::CC_TEMPERATURE, stored);
		EXPECT_EQ(stored, "20.5 C");
		// a condition is shown by its name
		m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "Outside T");
		EXPECT_EQ(row->currentText().toStdString(), "Outside T");
	}
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "20.5 C");
	EXPECT_EQ(row->currentText().toStdString(), "20.5 C");
}


TEST_F(CCSelector, AdditionalRowWorksWithTemperature) {
	const FieldCond::additionalClimate_t A = FieldCond::FAC_AMBIENT_TEMPERATURE;
	m_selector->setAdditionalClimateConditionReference(A, "[current location]::Temperature");
	EXPECT_EQ(combo(2)->currentText(), "[Current location]::Temperature");
	test::ModalScript script;
	EXPECT_TRUE(m_selector->checkAdditionalClimateConditionInput(A));
	std::string stored;
	m_selector->storeAdditionalClimateConditionReference(A, stored);
	EXPECT_EQ(stored, "[current location]::Temperature");

	// constants keep their typed form; the wrong-quantity check reports too
	type(2, "20.0 C");
	EXPECT_TRUE(m_selector->checkAdditionalClimateConditionInput(A));
	m_selector->storeAdditionalClimateConditionReference(A, stored);
	EXPECT_EQ(stored, "20.0 C");
	type(2, "Inside RH");
	EXPECT_FALSE(m_selector->checkAdditionalClimateConditionInput(A));
	ASSERT_EQ(script.count(), 1);
	EXPECT_EQ(script.m_seen.back().m_text, WRONG_TYPE);
}


// *** The row button ***

namespace {

/*! Answers the climate condition dialog: renames the condition when 'name' is given, then
	presses OK (or Cancel); 'seen' gets the name and type the dialog showed.
*/
test::ModalScript::Step answerDialog(bool accept, const QString & name, QString * seenName = nullptr,
									 QString * seenType = nullptr)
{
	return [=](QWidget * w) {
		HyrClimateConditionEditDialog * d = qobject_cast<HyrClimateConditionEditDialog *>(w);
		if (d == nullptr) {
			ADD_FAILURE() << "not the climate condition dialog: " << w->metaObject()->className();
			test::closeModal(w);
			return;
		}
		QLineEdit * lineName = d->findChild<QLineEdit *>("lineEditName");
		if (seenName != nullptr)
			*seenName = lineName->text();
		if (seenType != nullptr)
			*seenType = d->findChild<QComboBox *>("comboBoxType")->currentText();
		if (!name.isEmpty())
			lineName->setText(name);
		d->findChild<QLineEdit *>("lineEditConstant")->setText("20");
		if (accept)
			d->accept();
		if (d->isVisible())
			d->reject();
	};
}

/*! The arguments of the two signals, as "cc:<type>:<name>" or "acc:<type>:<name>". */
struct EditRecorder {
	explicit EditRecorder(HyrCCSelectorWidget & selector) {
		QObject::connect(&selector, &HyrCCSelectorWidget::climateConditionEdited, &m_context,
						 [this](int type, const QString & name) {
			m_calls.push_back("cc:" + std::to_string(type) + ":" + name.toStdString() + ":"
							  + std::to_string(HyrProjectHandler::instance().project().m_conditions.m_ccList.size()));
		});
		QObject::connect(&selector, &HyrCCSelectorWidget::additionalClimateConditionEdited, &m_context,
						 [this](int type, const QString & name) {
			m_calls.push_back("acc:" + std::to_string(type) + ":" + name.toStdString() + ":"
							  + std::to_string(HyrProjectHandler::instance().project().m_conditions.m_ccList.size()));
		});
	}
	std::vector<std::string>	m_calls;
	QObject						m_context;
};

} // namespace


TEST_F(CCSelector, ButtonCreatesConditionsOfTheRowsQuantity) {
	EditRecorder recorder(*m_selector);
	QUndoStack & stack = *m_window->undoStack();
	m_selector->setClimateConditionReference(ClimateCond::CC_VAPOR_PRESSURE, "");

	QString seenName, seenType;
	press(1, answerDialog(true, QString(), &seenName, &seenType));
	EXPECT_EQ(seenName, "New climate condition");
	ASSERT_EQ(project().m_conditions.m_ccList.size(), 3u);
	EXPECT_EQ(project().m_conditions.m_ccList.back().m_name, "New climate condition");
	EXPECT_EQ(project().m_conditions.m_ccList.back().m_type, ClimateCond::CC_VAPOR_PRESSURE);
	EXPECT_EQ(stack.undoText(), "Created climate condition 'New climate condition'");
	// the signal comes after the push: the project already holds the new condition
	EXPECT_EQ(recorder.m_calls, std::vector<std::string>({ "cc:2:New climate condition:3" }));

	// the name is taken now; the row still shows the placeholder
	press(1, answerDialog(true, QString(), &seenName));
	EXPECT_EQ(seenName, "New climate condition [2]");

	// a typed unused name becomes the name; renamed in the dialog, the dialog's name counts
	type(1, "  Vapour source ");
	press(1, answerDialog(true, "Vapour inside", &seenName));
	EXPECT_EQ(seenName, "Vapour source");
	EXPECT_EQ(stack.undoText(), "Created climate condition 'Vapour inside'");
	EXPECT_EQ(recorder.m_calls.back(), "cc:2:Vapour inside:5");

	// the additional row creates temperatures and reports its own type
	m_selector->setAdditionalClimateConditionReference(FieldCond::FAC_AMBIENT_TEMPERATURE, "");
	press(2, answerDialog(true, QString(), &seenName));
	EXPECT_EQ(project().m_conditions.m_ccList.back().m_type, ClimateCond::CC_TEMPERATURE);
	EXPECT_EQ(recorder.m_calls.back(), "acc:0:New climate condition [3]:6");
}


TEST_F(CCSelector, ButtonEditsTheNamedConditionAndCancelChangesNothing) {
	EditRecorder recorder(*m_selector);
	QUndoStack & stack = *m_window->undoStack();
	m_selector->setClimateConditionReference(ClimateCond::CC_TEMPERATURE, "Inside RH");
	ASSERT_EQ(button(0)->text(), "Edit...");
	const int steps = stack.count();
	press(0, answerDialog(false, QString()));
	EXPECT_EQ(stack.count(), steps);
	EXPECT_TRUE(recorder.m_calls.empty());
	EXPECT_EQ(project().m_conditions.m_ccList.size(), 2u);

	QString seenType;
	press(0, answerDialog(true, "Inside humidity", nullptr, &seenType));
	EXPECT_EQ(stack.undoText(), "Modify climate condition");
	EXPECT_EQ(project().m_conditions.m_ccList[1].m_name, "Inside humidity");
	// the condition's own quantity is signalled, not the row's
	EXPECT_EQ(recorder.m_calls, std::vector<std::string>({ "cc:1:Inside humidity:2" }));
	// the row is untouched until its owner refills it
	EXPECT_EQ(combo(0)->currentText(), "Inside RH");

	// one dialog serves every row of the selector
	m_selector->setClimateConditionReference(ClimateCond::CC_VAPOR_PRESSURE, "");
	press(1, answerDialog(false, QString()));
	EXPECT_EQ(m_selector->findChildren<HyrClimateConditionEditDialog *>().size(), 1);
}
