// Typed numbers in the spin boxes of the program and in the 2D construction dialog's guide input,
// under a German and an English number locale: each is read as every number input of the program
// reads it (the locale's decimal sign or a point; a group separator never guessed), so that a
// German "0.25" is a quarter and not 25.

#include <memory>
#include <string>
#include <vector>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <HYGRION_MaterialReference.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_NumberInputDialog.h>

#include "AppTestSupport.h"
#include "TestLocale.h"
#include "HyrBoundaryConditionWidgetHeatCondPipeModel.h"
#include "HyrInput2DConstructionDialog.h"
#include "HyrNewProjectLayer.h"
#include "HyrPreview3DOptionsDialog.h"
#include "HyrReportPreviewMoistAccumulationSettingsWidget.h"
#include "HyrReportSketchDialog.h"
#include "LayerTableItemDelegate.h"

namespace {

struct TypedCase {
	QLocale::Language	m_language;
	const char *		m_text;
	/*! Whether the text is a number; a refused one leaves the input's value as it was. */
	bool				m_read;
	double				m_value;
};

const TypedCase TYPED_CASES[] = {
	{ QLocale::German, "0,25", true, 0.25 },
	{ QLocale::German, "0.25", true, 0.25 },		// the point is a decimal point, not a group separator
	{ QLocale::German, "1.000,5", false, 0 },		// a group separator is never guessed
	{ QLocale::German, "25", true, 25 },
	{ QLocale::English, "0,25", false, 0 },
	{ QLocale::English, "0.25", true, 0.25 },
	{ QLocale::English, "1.000,5", false, 0 },
	{ QLocale::English, "25", true, 25 },
};

/*! The value a spin box holds before the text is typed. */
const double BEFORE = 7;

std::string caseName(const TypedCase & c) {
	return QLocale::languageToString(c.m_language).toStdString() + " \"" + c.m_text + "\"";
}

/*! The text put into the box's field as a whole (as pasted), then the editing ended as leaving
	the field ends it; the box's value afterwards. The range and decimals are widened so that
	every case of the table lies within them.
*/
double valueAfterTyping(QDoubleSpinBox * box, const QString & text) {
	box->setRange(-1000, 1000);
	box->setDecimals(3);
	box->setValue(BEFORE);
	QLineEdit * field = box->findChild<QLineEdit *>();
	EXPECT_NE(field, nullptr);
	if (field == nullptr)
		return BEFORE;
	field->setText(text);
	box->interpretText();
	return box->value();
}

} // namespace


TEST(HyrTypedNumbers, SpinBoxesReadTheTextAsEveryNumberInputDoes) {
	for (const TypedCase & c : TYPED_CASES) {
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		// the widgets made after the locale is set, as the program makes them after its start
		HyrBoundaryConditionWidgetHeatCondPipeModel pipe;
		HyrPreview3DOptionsDialog preview3D(nullptr);
		HyrReportPreviewMoistAccumulationSettingsWidget accumulation(nullptr);
		QWidget sketchPage;
		const std::vector<HYGRION::MaterialReference> materials(1);
		std::vector<HyrNewProjectLayer> layers{ HyrNewProjectLayer(0.1, "") };
		LayerTableItemDelegate delegate(&materials, &layers, nullptr);
		QStandardItemModel layerTable(1, 2);
		QWidget table;
		const std::unique_ptr<QWidget> layerEditor(delegate.createEditor(&table, QStyleOptionViewItem(), layerTable.index(0, 0)));

		const struct {
			const char *		m_name;
			QDoubleSpinBox *	m_box;
		} boxes[] = {
			{ "pipe model fraction", pipe.findChild<QDoubleSpinBox *>("doubleSpinBoxModelFraction") },
			{ "pipe glycol content", pipe.findChild<QDoubleSpinBox *>("doubleSpinBoxGlycolContent") },
			{ "3D preview wheel zoom", preview3D.findChild<QDoubleSpinBox *>("doubleSpinBoxWheelZoomFactor") },
			{ "accumulation stability", accumulation.findChild<QDoubleSpinBox *>("doubleSpinBoxStabilityPercentage") },
			{ "report sketch scale", newSketchScaleSpinBox(&sketchPage, 5, 1) },
			{ "layer thickness", qobject_cast<QDoubleSpinBox *>(layerEditor.get()) },
		};
		for (const auto & b : boxes) {
			ASSERT_NE(b.m_box, nullptr) << b.m_name;
			EXPECT_EQ(valueAfterTyping(b.m_box, c.m_text), c.m_read ? c.m_value : BEFORE) << b.m_name << ", " << caseName(c);
		}
	}
}


TEST(HyrTypedNumbers, GuideInputReadsTheTextAsEveryNumberInputDoes) {
	for (const TypedCase & c : TYPED_CASES) {
		const test::DefaultLocale locale{ QLocale(c.m_language) };
		test::SettingsScope settings;
		HyrInput2DConstructionDialog dialog(nullptr);
		bool okEnabled = true;
		test::ModalScript script({ [&c, &okEnabled](QWidget * w) {
			QtVela::NumberInputDialog * input = qobject_cast<QtVela::NumberInputDialog *>(w);
			ASSERT_NE(input, nullptr);
			input->spinBox()->findChild<QLineEdit *>()->setText(c.m_text);
			QPushButton * ok = input->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
			okEnabled = ok->isEnabled();
			ok->click();
			// a refused text leaves the dialog open
			if (input->isVisible())
				input->reject();
		} });
		dialog.onAddHorizontalGuide();
		EXPECT_EQ(script.count(), 1) << caseName(c);
		EXPECT_EQ(okEnabled, c.m_read) << caseName(c);
		EXPECT_EQ(dialog.horizontalGuides(), c.m_read ? std::vector<double>{ c.m_value } : std::vector<double>())
			<< caseName(c);
	}
}
