#ifndef HyrReportPreviewMouldCheckSettingsWidgetH
#define HyrReportPreviewMouldCheckSettingsWidgetH

#include <QWidget>

namespace Ui {
	class HyrReportPreviewMouldCheckSettingsWidget;
}

class QComboBox;

class HyrReportOutputHelper;
class HyrReportProjectHelper;
class HyrReportSettings;

/*! The mould-check options in the preview of the 1D assessment report: whether the mould-risk
	frame shows the construction, the chosen mould models (isopleths, VTT) and the material,
	surface and decline classes of the VTT model. Each combo box entry carries its class
	number (1 to 4) as user data.

	The controls mirror the report settings; the widget writes them directly and emits
	settingsChanged() after each change (also when the value stays the same), so that its page
	can redraw the preview. Nothing is changed before setup() was called. GUI thread only.
*/
class HyrReportPreviewMouldCheckSettingsWidget : public QWidget {
	Q_OBJECT
public:
	/*! Builds the form and fills the class choices; the selections are the settings' defaults
		(material 1, surface 1, decline 4).
	*/
	explicit HyrReportPreviewMouldCheckSettingsWidget(QWidget * parent);
	~HyrReportPreviewMouldCheckSettingsWidget() override;

	/*! Keeps the three objects (not owned; the project analysis is not used) and shows the
		settings. Without moisture balance or results the whole widget is disabled. A stored
		class that no entry has leaves its combo box as it is (and the setting unchanged).
	*/
	void setup(HyrReportSettings * settings, HyrReportOutputHelper * outputHelper,
			   HyrReportProjectHelper * projectHelper);

	/*! Enables or disables the three VTT class choices and their labels. */
	void setVTTOptionsEnabled(bool enabled);

signals:
	/*! A report setting was written. */
	void settingsChanged();

private slots:
	void on_checkBoxConstruction_clicked();
	void on_checkBoxMouldIsopleth_clicked();
	void on_checkBoxMouldVTT_clicked();
	void on_comboBoxVTTMaterial_currentIndexChanged(int);
	void on_comboBoxVTTSurface_currentIndexChanged(int);
	void on_comboBoxVTTDecline_currentIndexChanged(int);

private:
	/*! Stores the class of the box's current entry in the field and announces it. */
	void storeClass(const QComboBox * box, int HyrReportSettings::*field);

	Ui::HyrReportPreviewMouldCheckSettingsWidget *	m_ui;
	/*! The report settings; not owned, null before setup(). */
	HyrReportSettings *								m_settings;
	/*! The loaded results of the report; not owned. */
	HyrReportOutputHelper *							m_outputHelper;
	/*! The project analysis of the report; not owned. */
	HyrReportProjectHelper *						m_projectHelper;
};

#endif // HyrReportPreviewMouldCheckSettingsWidgetH
