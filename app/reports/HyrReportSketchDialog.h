#ifndef HyrReportSketchDialogH
#define HyrReportSketchDialogH

#include <functional>

#include <V2D_ConstructionData2D.h>
#include <V2D_ConstructionViewSettings.h>

namespace HYGRION {
	class Project;
}

namespace QtVela {
	class ReportSettingsBase;
}

class QDoubleSpinBox;
class QWidget;

class HyrReportProjectHelper;
class HyrReportSettings;

// What the sketch settings pages of the two-dimensional report previews share: the sketch data
// they hand the sketch dialog, the way they run it and the scales of the construction sketch.

/*! Runs the sketch dialog modally for the sketch data and the settings to start from; true when
	it was accepted, with the settings the user settled in 'result'. The pages hold one of these
	so that tests can replace the dialog.
*/
typedef std::function<bool(const V2D::ConstructionData2D & data, const V2D::ConstructionViewSettings & settings,
						   V2D::ConstructionViewSettings & result)> HyrReportSketchDialogFunction;

/*! The real dialog: a V2D::Sketch2DDialog without parent, its side panel hidden (the tool bar
	stays), run modally. Sketch data the dialog cannot draw count as a rejected dialog.
*/
bool runReportSketchDialog(const V2D::ConstructionData2D & data, const V2D::ConstructionViewSettings & settings,
						   V2D::ConstructionViewSettings & result);

/*! The sketch data of the dialog: the project's extract with simplified material assignments,
	the five colour maps of the project analysis and, for every output whose quantity the
	application knows, its quantity name and the name of the quantity's unit (outputs of an
	unknown quantity are left out of both maps). Throws as V2D::ConstructionData2D does.
*/
V2D::ConstructionData2D reportSketchDialogData(const HYGRION::Project & project,
											   const HyrReportProjectHelper & analysis);

/*! The report settings as HyrReportSettings; null for missing or other settings. */
HyrReportSettings * reportSketchSettings(QtVela::ReportSettingsBase * settings);

/*! Stores 'value' as report scale factor (label: report label scale factor) of the
	construction sketch (4, 1), keeping its other fields; false without HyrReportSettings.
*/
bool storeConstructionSketchScale(QtVela::ReportSettingsBase * settings, double value, bool label);

/*! A spin box of a sketch scale: 2 decimals, from 0.5 to 'maximum' in steps of 0.1. */
QDoubleSpinBox * newSketchScaleSpinBox(QWidget * parent, double maximum, double value);

/*! Shows the report scale factors of 'sketch' in the two spin boxes without their signals; a
	box that shows a text it refuses keeps the text (QtVela::DoubleSpinBox::setValueKeepingRefusedText()).
*/
void showSketchScales(QDoubleSpinBox * scale, QDoubleSpinBox * labelScale, const V2D::ConstructionViewSettings & sketch);

#endif // HyrReportSketchDialogH
