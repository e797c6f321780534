#ifndef Chl_ChartAxisH
#define Chl_ChartAxisH

#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qwt_text.h>

#include "Chl_AbstractChartModel.h"

namespace CHL {

class Chart;

/*! The handle on one axis of a chart.

	It keeps no axis state of its own beyond the date-time flag and the tick counts last set:
	every property is read from and written to the plot's axis (scale widget, scale draw, scale
	engine, scale division). The chart owns one handle per plot axis.

	Ranges: two bounds count as equal when each is at most the other plus KOR::NEAR_ZERO (on a
	logarithmic axis their decimal logarithms are compared). A range that is set becomes the
	axis's scale division at once, so that the bounds read back before the next replot are
	those just set; a range equal to the current one changes nothing and refreshes nothing.

	Date-time mode: the axis shows calendar dates of values in milliseconds since 1970 UTC,
	with a DateScaleDraw and a DateScaleEngine.
*/
class ChartAxis : public QObject {
	Q_OBJECT
public:
	/*! The axes of a chart, the argument of Chart::axis(). */
	enum AxisType {
		AxisYLeft = 1,
		AxisYRight,
		AxisXBottom,
		AxisXTop
	};

	/*! The handle of plot axis 'axisId' (0 left y, 1 right y, 2 bottom x, 3 top x) of 'chart',
		which must not be null.
	*/
	ChartAxis(Chart * chart, int axisId);

	int axisId() const { return m_axisId; }

	bool isVisible() const;
	void setVisible(bool visible);

	/*! The text of the axis title. */
	QString title() const;
	/*! Sets the title as rich text in the current title font; its units in square brackets
		wrap whole (QtVela::withWholeUnits), so that title() holds word joiners after their
		slashes.
	*/
	void setTitle(const QString & text);
	QFont titleFont() const;
	/*! Sets the title font, keeping the text. */
	void setTitleFont(const QFont & font);
	/*! The font of the tick labels. */
	QFont labelFont() const;
	void setLabelFont(const QFont & font);

	/*! True when the axis has a logarithmic scale engine. */
	bool isLogarithmic() const;
	/*! Installs a logarithmic scale engine (base 10), leaving date-time mode; nothing when the
		axis is logarithmic already.
	*/
	void setLogarithmic();
	/*! Installs a linear scale engine (base 10), leaving date-time mode. */
	void setLinear();

	/*! Bounds of the current scale division. */
	double minimum() const;
	double maximum() const;
	/*! The range current minimum to 'maximum'; nothing when equal to the current maximum
		(bounds of a linear axis compare to ten significant digits, those of a logarithmic axis
		by their decimal logarithms to 1e-10).
	*/
	void setMaximum(double maximum);
	/*! The range 'minimum' to current maximum; nothing when equal to the current minimum. */
	void setMinimum(double minimum);
	/*! The range 'minimum' to 'maximum', which ends automatic scaling; nothing when both equal
		the current bounds of an axis that does not scale itself.
		A NaN bound is replaced: both NaN give 0 to 1, one NaN a range 10 % of the other bound
		wide below or above it; equal bounds v give 0 to 1 for 0, else v -+ 10 %.
	*/
	void setMinMax(double minimum, double maximum);

	/*! The spacing between scale and title of the axis widget. */
	int titleSpacing() const;
	/*! Makes the axis widget, title included, 'spacing' pixels thick (or as thin as it can
		be, when its scale and title need more).
	*/
	void setTitleSpacing(int spacing);
	/*! Turns a vertical title the other way. */
	void setTitleInverted(bool inverted);

	/*! Distance between ticks and labels in pixels. */
	int labelSpacing() const;
	void setLabelSpacing(int spacing);

	/*! The maximum numbers of major and minor ticks last set; the plot's own values before. */
	int axisMaxMajor() const;
	void setAxisMaxMajor(int maxMajor);
	int axisMaxMinor() const;
	void setAxisMaxMinor(int maxMinor);

	bool isAutoScaleEnabled() const;
	/*! With 'on' the plot scales the axis to the data; without it the axis keeps its current
		scale division.
	*/
	void setAutoScaleEnabled(bool on);

	/*! Whether any series of the chart's model is shown on this axis (false without model). */
	bool hasSeriesAttached() const;

	/*! Alignment of the tick labels: horizontal 0 left, 1 right, 2 centre; vertical 0 top,
		1 bottom, 2 centre; other values leave that direction without a flag.
	*/
	void setAxisLabelAlignment(int horizontal, int vertical);
	void setAxisLabelRotation(double degrees);

	bool isDateTime() const { return m_dateTime; }
	/*! Switches date-time mode on (date scale draw and engine) or off (plain scale draw and a
		linear engine). Does not refresh the plot.
	*/
	void setDateTime(bool on);
	/*! The time specification of the date labels and ticks; only in date-time mode. */
	void setDateTimeSpec(Qt::TimeSpec spec);
	/*! The eight date formats (see DateScaleDraw); only in date-time mode, and not remembered
		for a later switch to it.
	*/
	void setDateTimeFormats(const QStringList & formats);

	/*! The text of the axis coordinate 'value': a date label (see DateScaleDraw::dateLabel())
		in date-time mode, otherwise the label of the axis's scale draw, or the number "%L1"
		when the axis has none.
	*/
	QwtText label(double value, int level) const;

private:
	/*! Sets the range and makes it the current scale division. */
	void applyRange(double minimum, double maximum);
	/*! Repaints the axis widget. */
	void updateAxisWidget();

	/*! The chart, never null, not owned. */
	Chart *		m_chart;
	/*! Plot axis id, 0 to 3. */
	int			m_axisId;
	/*! True for the y axes. */
	bool		m_verticalAxis;
	/*! Values last passed to setAxisMaxMajor() and setAxisMaxMinor(); -1 before. */
	int			m_maxMajor = -1;
	int			m_maxMinor = -1;
	/*! True while the axis uses the date scale draw and engine. */
	bool		m_dateTime = false;
};

/*! The plot axis id of a model axis position: x 2 (bottom), left y 0, right y 1; -1 for any
	other position.
*/
int axisModelTypeToAxisid(AbstractChartModel::AxisPosition position);

/*! The model axis position of plot axis 'axisId' (0, 1 or 2); throws KOR::Exception
	"Unknown axis type" for every other id, the top x axis included.
*/
AbstractChartModel::AxisPosition axisIdToAxisModelType(int axisId);

} // namespace CHL

#endif // Chl_ChartAxisH
