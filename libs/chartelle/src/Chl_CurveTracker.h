#ifndef Chl_CurveTrackerH
#define Chl_CurveTrackerH

#include <functional>
#include <utility>

#include <QList>
#include <QString>

#include "Chl_PlotPickerText.h"
#include "Chl_PlotTracker.h"

namespace CHL {

class ChartAxis;
class PlotCurve;

/*! A curve and a number: the curve's value at the mouse's x position while candidates are
	collected, the distance of that value from the mouse position in the row list.
*/
using CurveCandidate = std::pair<double, const PlotCurve *>;

/*! Orders two candidates by their number alone (equal numbers compare neither way). */
bool lessThanByDistance(const CurveCandidate & a, const CurveCandidate & b);

/*! The mouse tracker of a line chart: a vertical line through the mouse position and, while
	visible, a box beside it with the mouse coordinates as title and one row per curve that has
	a value at the mouse's x position (legend icon, value, title), the highest value at the top.
	The curve whose value lies nearest to the mouse is written in bold. At most 20 curves get
	a row, and no more than the canvas has room for (those nearest to the mouse); curves whose
	value lies outside the visible range of their y axis get none.
*/
class CurveTracker : public PlotTracker {
	Q_OBJECT
public:
	/*! The tracker on 'canvas' of a chart whose bottom x axis is 'xAxis' (may be null). The
		line follows the mouse from the start; the box is shown after setVisible(true).
	*/
	CurveTracker(QWidget * canvas, const ChartAxis * xAxis);
	~CurveTracker() override;

	/*! Shows or hides line and box. */
	void setVisible(bool visible);
	bool isVisible() const { return m_visible; }
	/*! The QString::arg() format character of the values ('f', 'e', 'g' ...). */
	void setNumberFormat(char format);
	char numberFormat() const { return m_numberFormat; }
	/*! Digits after the decimal point (or significant digits, by format). */
	void setNumberPrecision(int precision);
	int numberPrecision() const { return m_numberPrecision; }

	/*! The coordinates of the mouse position, right-aligned (or the client's title,
		m_titleText, left-aligned); empty without plot.
	*/
	QwtText title() const override;
	/*! The legend icon (when the curve has one) and "%L1: %2" of the curve's value at pos.x()
		and its title; empty for an item that is no curve, where the curve has no value, and for
		a curve whose samples do not span an x range.
	*/
	QList<QVariant> trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const override;
	/*! Chooses the curves for the canvas position 'pos' and fills 'layout' with their rows. */
	void updateLayoutItems(const QPoint & pos, QwtDynGridLayout * layout) const override;

	/*! Composes the title; the chart sets its unit texts. */
	PlotPickerText	m_pickerText;
	/*! When set, what a curve shows at the mouse's x position instead of its value between
		samples: the value of the chart model's series 'series' at 'x' (NaN: the curve gets no
		row), and in 'text' the row's text (left empty: "%L1: title" of the value). Such a value
		gets its row also when it lies outside the visible range of its axis. A profile through
		the cells of a construction shows the cell under the mouse so.
	*/
	std::function<double(int series, double x, QString & text)>	m_curveValue;
	/*! When set, the title of the box for the mouse's x position (for instance what lies
		there) instead of the coordinates; an empty text keeps the coordinates.
	*/
	std::function<QString(double x)>	m_titleText;

	/*! The most curves that get a row. */
	static constexpr int MAX_ROWS = 20;

protected:
	/*! The box is painted only while visible; the line as the rubber band says. */
	bool isBoxVisible() const override;

private:
	/*! The value of 'curve' at 'x' (NaN for none) and the client's text of its row (empty
		for the tracker's own).
	*/
	double curveValue(const PlotCurve * curve, double x, QString & text) const;

	bool	m_visible = false;
	char	m_numberFormat = 'f';
	int		m_numberPrecision = 2;
};

} // namespace CHL

#endif // Chl_CurveTrackerH
