#ifndef HyrReportPreviewMoistAccumulationSettingsWidgetH
#define HyrReportPreviewMoistAccumulationSettingsWidgetH

#include <QWidget>

namespace Ui {
	class HyrReportPreviewMoistAccumulationSettingsWidget;
}

class QListWidgetItem;

class HyrReportOutputHelper;
class HyrReportProjectHelper;
class HyrReportSettings;

/*! The moisture-accumulation options in the preview of the 1D assessment report: whether the
	assessment uses the moisture of the total construction or of selected layers, the stability
	check percentage, and whether the moisture of every single layer is shown.

	The controls mirror the report settings and the selection flags (m_selected) of the layer
	series of the report's loaded results; the widget writes both directly and emits
	settingsChanged() after each change, so that its page can redraw the preview. A list item
	stands for one material layer along the construction: text "<n> - <material>", user data
	the layer number n.

	Nothing is changed before setup() was called. GUI thread only.
*/
class HyrReportPreviewMoistAccumulationSettingsWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrReportPreviewMoistAccumulationSettingsWidget(QWidget * parent);
	~HyrReportPreviewMoistAccumulationSettingsWidget() override;

	/*! Keeps the three objects (not owned) and brings the controls in line with them. Without
		moisture balance, results or loaded moisture-mass series the whole widget is disabled.
		Without single-layer assessment only "Total construction" can be chosen; the settings
		keep their values. The layer list is refilled: one item per layer series of a layer
		of the construction, checked as its series is selected.
	*/
	void setup(HyrReportSettings * settings, HyrReportOutputHelper * outputHelper,
			   HyrReportProjectHelper * projectHelper);

signals:
	/*! A report setting or the layer selection was changed. */
	void settingsChanged();

private slots:
	void on_radioButtonTotalConstruction_clicked();
	void on_radioButtonLayerSelection_clicked();
	/*! Takes the check states of all items over into their series. */
	void on_listWidgetLayerSelection_itemChanged(QListWidgetItem * item);
	void on_checkBoxShowLayers_clicked(bool checked);
	/*! Only a change by at least one hundredth of a percentage point is taken over. */
	void on_doubleSpinBoxStabilityPercentage_valueChanged(double value);

private:
	/*! Refills the layer list from the layer series. */
	void fillLayerList();

	Ui::HyrReportPreviewMoistAccumulationSettingsWidget *	m_ui;
	/*! The report settings; not owned, null before setup(). */
	HyrReportSettings *										m_settings;
	/*! The loaded results of the report; not owned. */
	HyrReportOutputHelper *									m_outputHelper;
	/*! The project analysis of the report; not owned. */
	HyrReportProjectHelper *								m_projectHelper;
};

#endif // HyrReportPreviewMoistAccumulationSettingsWidgetH
