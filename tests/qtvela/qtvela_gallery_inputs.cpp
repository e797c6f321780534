/*
 * Fills one form window with input widgets, each brought into a particular state so that its look
 * and its reaction to typing can be tried by hand. An optional language from the command line is
 * installed first, so that texts translated while the widgets are built can use it. The window is
 * a local that owns the rows and lives until the event loop returns.
 */
#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QWidget>

#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <QtVela_CoordinateIndexEdit.h>
#include <QtVela_FilterComboBox.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_ParameterEdit.h>
#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValidatingLineEditUnit.h>
#include <QtVela_ValueInputComboBox.h>

/*! The input widgets in one window (qtvela_gallery inputs [lang]): line edits in their four
	looks, the unit edit, the parameter edit with its unit combo box, the value combo box with
	presets, the coordinate index edit and the filter combo box. Runs until the window is closed.
*/
int showInputWidgets(QApplication & app) {
	const QStringList args = app.arguments();
	// The program name and the mode take places 0 and 1, so a language is present from three
	// arguments on: "qtvela_gallery inputs de" gives "de" at place 2.
	if (args.size() > 2) {
		QtVela::LanguageHandler::setup("HygrionGallery", "Gallery", "Hygrion6");
		QtVela::LanguageHandler::instance().installTranslator(args.value(2));
	}

	QWidget window;
	window.setWindowTitle("QtVela input widgets");
	QFormLayout * form = new QFormLayout(&window);

	// Returns the edit so that a row can be altered after the common range and text are set. It
	// captures by reference and is used just inside this function.
	const auto lineEdit = [&](const QString & label, const QString & text) {
		QtVela::ValidatingLineEdit * edit = new QtVela::ValidatingLineEdit(&window);
		// The two flags go with the message: 0 belongs to the range, 100 does not.
		edit->setup(0, 100, "The value must lie between 0 (inclusive) and 100.", true, false);
		edit->setText(text);
		form->addRow(label, edit);
		return edit;
	};
	lineEdit("Line edit, 0 to 100", "42.5");
	lineEdit("Line edit, out of range", "150");
	lineEdit("Line edit, read-only", "abc")->setReadOnly(true);
	lineEdit("Line edit, disabled", "7")->setEnabled(false);
	lineEdit("Line edit, empty allowed", "")->setEmptyAllowed(true, "automatic");
	QtVela::ValidatingLineEdit * third = lineEdit("Line edit, value 1/3", "");
	// Set as a number and not as text, so the widget itself has to format a value without a finite
	// decimal form.
	third->setValue(1.0 / 3);

	QtVela::ValidatingLineEditUnit * unitEdit = new QtVela::ValidatingLineEditUnit(&window);
	unitEdit->setup(KOR::Unit("m"), 0, 10000, "0 to 10000 (in the display unit)", false, true);
	unitEdit->setValue(1.5);
	// The unit changes after the value is set, so the row shows a conversion: 1.5 m becomes 1500
	// mm, still within 0 to 10000, which the message relates to the display unit.
	unitEdit->changeUnit(KOR::Unit("mm"));
	form->addRow("Unit edit (1.5 m in mm)", unitEdit);

	// A form row has one field, so the edit and its unit box share a container without margins.
	QWidget * parameterRow = new QWidget(&window);
	QHBoxLayout * parameterLayout = new QHBoxLayout(parameterRow);
	parameterLayout->setContentsMargins(0, 0, 0, 0);
	QtVela::ParameterEdit * parameterEdit = new QtVela::ParameterEdit(parameterRow);
	QComboBox * unitCombo = new QComboBox(parameterRow);
	// The combo box is handed over empty; this function adds no units to it.
	parameterEdit->setup(unitCombo, KOR::Unit("m"), 0, 1000, "0 to 1000", true, true);
	parameterEdit->setFromParameter(KOR::Parameter("Thickness", 0.365, KOR::Unit("m")));
	parameterLayout->addWidget(parameterEdit, 1);
	parameterLayout->addWidget(unitCombo);
	form->addRow("Parameter edit", parameterRow);

	QtVela::ValueInputComboBox * valueBox = new QtVela::ValueInputComboBox(&window);
	valueBox->addItem("90 % (wet)", 90);
	valueBox->addItem("80 % (humid)", 80);
	valueBox->addItem("50 % (indoor)", 50);
	valueBox->setup(0, 100, "A relative humidity lies between 0 and 100 %.", true, true);
	// 65 equals none of the presets 90, 80 and 50, so this shows a free value.
	valueBox->setValue(65);
	form->addRow("Value combo box", valueBox);

	QtVela::CoordinateIndexEdit * coordinates = new QtVela::CoordinateIndexEdit(&window);
	coordinates->set({0, 0.01, 0.05, 0.125, 0.25, 0.365});
	// Counted from zero, index 3 is the coordinate 0.125.
	coordinates->setIndex(3);
	form->addRow("Coordinate index edit", coordinates);

	QtVela::FilterComboBox * filter = new QtVela::FilterComboBox(&window);
	filter->setObjectName("filterComboBox");
	// Two entries contain the word "brick", so one filter text can match several.
	filter->addItems({"Brick", "Light brick", "Concrete", "Lime plaster", "Mineral wool", "Calcium silicate"});
	form->addRow("Filter combo box", filter);

	// Height 0 is below what the form needs; the layout raises it to its minimum when the window
	// is shown.
	window.resize(560, 0);
	window.show();
	return app.exec();
}
