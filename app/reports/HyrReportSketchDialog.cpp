/*
 * Prepares the data for a sketch dialog, runs the dialog modally, and moves two scale factors
 * between report settings and spin boxes. The result of reportSketchDialogData() is the input
 * runReportSketchDialog() draws, and changed settings come back only on acceptance. The scales
 * take a path of their own: showSketchScales() displays them and storeConstructionSketchScale()
 * writes one back. No state is kept here between calls.
 */
#include "HyrReportSketchDialog.h"

#include <exception>

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QString>

#include <KOR_Exception.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <QtVela_DoubleSpinBox.h>

#include <V2D_Sketch2DDialog.h>

#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

bool runReportSketchDialog(const V2D::ConstructionData2D & data, const V2D::ConstructionViewSettings & settings,
						   V2D::ConstructionViewSettings & result)
{
	V2D::Sketch2DDialog dialog;
	try {
		dialog.setDataCollection(data);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		return false;
	}
	dialog.setConstructionViewSettings(settings);
	dialog.setSidePanelVisible(false);
	if (dialog.exec() != QDialog::Accepted)
		return false;
	// Written only after acceptance, so every false return leaves the caller's 'result' as it was.
	result = dialog.constructionViewSettings();
	return true;
}


V2D::ConstructionData2D reportSketchDialogData(const HYGRION::Project & project,
											   const HyrReportProjectHelper & analysis)
{
	V2D::ConstructionData2D data(&project, true);
	data.setInterfaceColors(analysis.m_interfaceColors);
	data.setContactConditionColors(analysis.m_contactConditionColors);
	data.setInitialConditionColors(analysis.m_initialConditionColors);
	data.setFieldConditionColors(analysis.m_fieldConditionColors);
	data.setOutputColors(analysis.m_outputColors);
	const KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		try {
			// The lookup throws before either map is touched, so an unknown quantity leaves no
			// half entry. The maps are keyed by output name: of two known outputs with the same
			// name the later one wins.
			const KOR::Quantity & quantity = quantities.firstQuantityWithName(output.m_quantity);
			const QString name = QString::fromStdString(output.m_name);
			data.m_outputQuantities[name] = QString::fromStdString(quantity.m_name);
			data.m_outputUnits[name] = QString::fromStdString(quantity.m_unit.name());
		}
		catch (KOR::Exception &) {
			// an unknown quantity: the output has no quantity and unit in the sketch
		}
	}
	return data;
}


HyrReportSettings * reportSketchSettings(QtVela::ReportSettingsBase * settings) {
	return dynamic_cast<HyrReportSettings *>(settings);
}


bool storeConstructionSketchScale(QtVela::ReportSettingsBase * settings, double value, bool label) {
	HyrReportSettings * reportSettings = reportSketchSettings(settings);
	if (reportSettings == nullptr)
		return false;
	// Reading and storing must use the same pair (4, 1), or one sketch's settings would overwrite
	// another's.
	V2D::ConstructionViewSettings sketch = reportSettings->sketchSettings(4, 1);
	if (label)
		sketch.m_reportLabelScaleFactor = value;
	else
		sketch.m_reportScaleFactor = value;
	reportSettings->setSketchSettings(4, 1, sketch);
	return true;
}


QDoubleSpinBox * newSketchScaleSpinBox(QWidget * parent, double maximum, double value) {
	QDoubleSpinBox * box = new QtVela::DoubleSpinBox(parent);
	// The order matters: the range is rounded to the decimals, and setValue() clamps to the range.
	// With these limits 0.2 becomes 0.5, and 1.234 becomes 1.23.
	box->setDecimals(2);
	box->setRange(0.5, maximum);
	box->setSingleStep(0.1);
	box->setValue(value);
	return box;
}


void showSketchScales(QDoubleSpinBox * scale, QDoubleSpinBox * labelScale, const V2D::ConstructionViewSettings & sketch) {
	// the value slots would store what is shown
	const QSignalBlocker blockScale(scale);
	const QSignalBlocker blockLabelScale(labelScale);
	// the pages show their settings again whenever they show: a refused text stays for the user
	const auto show = [](QDoubleSpinBox * box, double value) {
		// Only QtVela::DoubleSpinBox can keep a refused text; a box of another class takes the
		// plain setValue().
		if (QtVela::DoubleSpinBox * own = qobject_cast<QtVela::DoubleSpinBox *>(box))
			own->setValueKeepingRefusedText(value);
		else
			box->setValue(value);
	};
	show(scale, sketch.m_reportScaleFactor);
	show(labelScale, sketch.m_reportLabelScaleFactor);
}
