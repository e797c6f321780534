#ifndef HyrReportInputFramesPageBaseH
#define HyrReportInputFramesPageBaseH

#include "HyrReportFramePageBase.h"

class QCheckBox;
class QFrame;

class HyrReportSettings;

/*! The page "Input data" of the input-data reports' previews (1D and 2D alike): check boxes for
	the frames project information (kind 2), construction view (4), interfaces (5), contact
	conditions (6), initial conditions (7), solver settings (3), sources (8) and outputs (15),
	and below them the chart options of the report settings: outdoor and WTA indoor climate
	charts in a panel shown while "Interfaces" is checked, source climate charts in a panel
	shown while "Sources" is checked.

	The chart options are written into the report settings at once and announced with
	reportSettingsChanged(); loading the settings (settingsChanged()) only shows them. Report
	settings of another class than HyrReportSettings are ignored.
*/
class HyrReportInputFramesPageBase : public HyrReportFramePageBase {
	Q_OBJECT
public:
	/*! 'parent' must be the preview dialog. */
	explicit HyrReportInputFramesPageBase(QWidget * parent);

public slots:
	/*! Shows the chart options of the settings without writing them back. */
	void onSettingsChanged();
	/*! "Interfaces" or "Sources" was switched: shows or hides its panel. */
	void onFrameToggled(bool checked);
	void onOutdoorClimateChartsToggled(bool checked);
	void onWTAIndoorChartsToggled(bool checked);
	void onSourceClimateChartsToggled(bool checked);

private:
	/*! Each options panel is visible exactly while its frame is checked. */
	void updateOptionFrames();
	/*! Stores the chart option and asks for a redraw; nothing without HyrReportSettings. */
	void storeChartOption(bool HyrReportSettings::*field, bool checked);
	/*! The report settings; null without settings or for settings of another class. */
	HyrReportSettings * reportSettings() const;

	QCheckBox *	m_checkBoxProjectInformation;
	QCheckBox *	m_checkBoxConstructionView;
	QCheckBox *	m_checkBoxInterfaces;
	QCheckBox *	m_checkBoxContactConditions;
	QCheckBox *	m_checkBoxInitialConditions;
	QCheckBox *	m_checkBoxSolverSettings;
	QCheckBox *	m_checkBoxSources;
	QCheckBox *	m_checkBoxOutputs;

	/*! The options of the interfaces frame. */
	QFrame *	m_frameInterfaceOptions;
	QCheckBox *	m_checkBoxOutdoorClimateCharts;
	QCheckBox *	m_checkBoxWTAIndoorCharts;
	/*! The options of the field-condition (sources) frame. */
	QFrame *	m_frameSourceOptions;
	QCheckBox *	m_checkBoxSourceClimateCharts;
};

#endif // HyrReportInputFramesPageBaseH
