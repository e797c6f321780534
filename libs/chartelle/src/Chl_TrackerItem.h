#ifndef Chl_TrackerItemH
#define Chl_TrackerItemH

#include <QList>
#include <QPointF>
#include <QVariant>

#include <qwt_series_data.h>
#include <qwt_text.h>

namespace CHL {

/*! The interface through which a tracker reads the values of a chart item under the mouse.

	Chart items that a tracker may show (a plot item class deriving from QwtPlotItem and from
	this interface) implement trackerSamples(), and override the other operations where their
	rows look different. Trackers find such items among the plot's items with
	dynamic_cast<const CHL::TrackerItem *>.

	The defaults interpolate in the item's samples; a row shows the item's legend icon and the
	value text. Icon and title are those of the QwtPlotItem that implements the interface; an
	implementation that is no plot item gets rows with the text alone.
*/
class TrackerItem {
public:
	virtual ~TrackerItem();

	/*! The item's value at 'value' of the orientation's axis: with Qt::Horizontal the y value
		at x = 'value', interpolated linearly between the first pair of consecutive samples whose
		x values enclose it (a sample exactly at 'value' gives its y); with Qt::Vertical the x
		value at y = 'value', the roles of x and y swapped. NaN outside the samples' range, with
		fewer than two samples, or where the enclosing pair holds a NaN.
	*/
	virtual double trackerValueAt(Qt::Orientation orientation, double value) const;

	/*! The content of one tracker row for the position 'pos' (plot coordinates): the legend
		icon (a QwtGraphic, when the item has one), then the text (a QwtText, left-aligned and
		vertically centred) that trackerValueText() gives for the value at pos.x(). Empty where
		the item has no value there.
	*/
	virtual QList<QVariant> trackerData(const QPointF & pos) const;

	/*! The value at pos.x() as a text, "%L1" in general notation with 6 digits; an empty text
		where the item has no value. 'index' is not used here.
	*/
	virtual QwtText trackerInfoAt(int index, const QPointF & pos) const;

	/*! 'value' as a text, "%L1". 'index' is not used here. */
	virtual QwtText trackerValueText(int index, double value) const;

protected:
	/*! The samples the defaults interpolate in; null for none. */
	virtual const QwtSeriesData<QPointF> * trackerSamples() const = 0;
};

} // namespace CHL

#endif // Chl_TrackerItemH
