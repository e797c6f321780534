#ifndef Chl_PlotPickerH
#define Chl_PlotPickerH

#include <qwt_plot_picker.h>

#include "Chl_PlotPickerText.h"

namespace CHL {

class ChartAxis;

/*! A picker on a chart's canvas whose tracker shows the coordinates text of PlotPickerText.
	The tracker is hidden while a selection is in progress.
*/
class PlotPicker : public QwtPlotPicker {
	Q_OBJECT
public:
	/*! The picker for the plot axes 'xAxis' and 'yAxis' on 'canvas'; 'axis' is the chart's
		bottom x axis for date-time labels (may be null).
	*/
	PlotPicker(int xAxis, int yAxis, QWidget * canvas, const ChartAxis * axis);

	/*! Composes the tracker text; the chart fills its unit texts. */
	PlotPickerText	m_pickerText;

protected:
	QwtText trackerText(const QPoint & pos) const override;
	/*! Switches the tracker off, then begins the selection. */
	void begin() override;
	/*! Switches the tracker on, then ends the selection as a plain picker: only the pixel
		selection is signalled.
	*/
	bool end(bool ok = true) override;
};

} // namespace CHL

#endif // Chl_PlotPickerH
