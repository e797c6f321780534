#ifndef Chl_ChartFormatSelectionDialogH
#define Chl_ChartFormatSelectionDialogH

#include <QDialog>
#include <QSet>

namespace CHL {

class Ui_ChartFormatSelectionDialog;

/*! The modal dialog in which the user chooses the groups of settings a chart style file
	carries onto the chart shown. "All settings" checks or unchecks every available group;
	unchecking a group unchecks "All settings" (and nothing else). Of the line-format and the
	colour-map group only the one fitting the style is available
	(setLineFormatOptionEnabled()).
*/
class ChartFormatSelectionDialog : public QDialog {
	Q_OBJECT
public:
	/*! The groups a style transfers; the values are those of selectedOptions(). */
	enum SettingsToTransfer {
		GeneralOptions,
		LegendOptions,
		AxisXOptions,
		AxisYLeftOptions,
		AxisYRightOptions,
		LineFormatOptions,
		ColorMapOptions
	};

	/*! The form with every box checked. */
	explicit ChartFormatSelectionDialog(QWidget * parent = nullptr);
	~ChartFormatSelectionDialog() override;

	/*! The groups whose boxes are checked now (a disabled checked box counts); may be empty. */
	QSet<SettingsToTransfer> selectedOptions() const;
	/*! 'enabled': the line-format box is enabled and checked and the colour-map box disabled
		and unchecked; else the other way round. "All settings" is left as it is.
	*/
	void setLineFormatOptionEnabled(bool enabled);

private slots:
	void on_checkBoxAll_toggled(bool checked);
	/*! An unchecked group unchecks "All settings" (the other groups keep their state). */
	void onCheckboxToggled(bool checked);

private:
	Ui_ChartFormatSelectionDialog *	m_ui;
};

} // namespace CHL

#endif // Chl_ChartFormatSelectionDialogH
