#ifndef QPLTChartAxisH
#define QPLTChartAxisH

#include <QObject>
#include <QString>

class QDomDocument;
class QDomElement;
class QFontMetricsF;

/*! One axis of the chart widget QPLTChartWidget: label, range, automatic or manual scaling,
	tick mark spacing and the number format of the tick labels.

	Before each repaint the widget hands the axis the extent of the data drawn against it, the
	axis length in pixels and the metrics of the tick label font (updateAxisScaling()); the axis
	then chooses a rounded range and tick spacing so that the labels fit. The axis does not
	paint; the widget draws it from the values kept here.

	Tick marks lie at firstTick() + k * tickMarkDistance() for k = 0 .. tickCount(); a negative
	count means no tick marks.
*/
class QPLTChartAxis : public QObject {
	Q_OBJECT
public:
	/*! Automatic scaling and tick distance, number format 'g' with precision 2, range 0 .. 1. */
	explicit QPLTChartAxis(QObject * parent);

	/*! The axis label. */
	virtual QString label() const;
	/*! Sets the label; emits axisChanged() always. */
	virtual void setLabel(const QString & label);

	/*! Takes the data extent (minVal .. maxVal) under automatic scaling, widens an empty or
		inverted range and computes the nice range and ticks with calculateNiceMinMaxValues().
		'axisLength' is the plot length along the axis in pixels, 'metrics' those of the tick
		label font, 'horizontal' is true for x axes.
	*/
	virtual void updateAxisScaling(double minVal, double maxVal, double axisLength,
								   const QFontMetricsF & metrics, bool horizontal);
	/*! Chooses the tick spacing (and under automatic scaling the rounded range) for the current
		range; expects a range with minVal() < maxVal(), both finite.
	*/
	virtual void calculateNiceMinMaxValues(double axisLength, const QFontMetricsF & metrics, bool horizontal);

	bool automaticScaling() const { return m_automaticScaling; }
	bool automaticTickMarkDistance() const { return m_automaticTickMarkDistance; }
	double minVal() const { return m_minVal; }
	double maxVal() const { return m_maxVal; }
	char numberFormat() const { return m_numberFormat; }
	int precision() const { return m_precision; }
	double firstTick() const { return m_firstTick; }
	double tickMarkDistance() const { return m_tickMarkDistance; }
	int tickCount() const { return m_tickCount; }

	/*! Emits axisChanged() only when the value changes. */
	void setAutomaticScaling(bool automatic);
	/*! The setters of the range emit axisChanged() only while automatic scaling is off. */
	void setMinVal(double minVal);
	void setMaxVal(double maxVal);
	void setMinMaxValues(double minVal, double maxVal);
	/*! Requires step > 0; emits axisChanged() only while automatic scaling is off. */
	void setTickMarkDistance(double step);
	/*! Emits axisChanged() only when the value changes. */
	void setNumberFormat(char format);
	/*! Emits axisChanged() only when switched off (switching to automatic emits nothing). */
	void setAutomaticTickMarkDistance(bool automatic);
	/*! Emits axisChanged() only when the value changes. */
	void setPrecision(int precision);

	/*! Switches to the manual range newMin .. newMax, or back to automatic scaling when newMin
		is not below newMax; emits zoomed(newMin, newMax) in both cases.
	*/
	void zoom(double newMin, double newMax);
	/*! Only emits panned(dist); the widget moves the range. */
	void pan(double dist);
	/*! Copies the range (only while this axis scales automatically) and always the ticks shown
		of 'other'; the tick distance set for this axis stays. Emits nothing.
	*/
	void copyFrom(const QPLTChartAxis & other);

	/*! The text of one tick label. With format 'g', a non-zero value more than four decades
		below 'magnitude' (the axis' largest absolute end) is shown as 0.
	*/
	static QString tickMarkLabel(double value, double magnitude, char format, int precision);
	/*! 'value' as text with field width 0 in the C locale; precisions above 99 are formatted
		with 99 (a longer text shows nothing more and can exhaust memory).
	*/
	static QString numberText(double value, char format, int precision);

	/*! Appends the element "QPLTChartAxis" with the name 'name' to 'parent'. */
	void write(const QString & name, QDomDocument & doc, QDomElement & parent) const;
	/*! Reads the settings of a "QPLTChartAxis" element; emits nothing. */
	void read(const QDomElement & element);

signals:
	void axisChanged();
	void zoomed(double newMin, double newMax);
	void panned(double dist);

private:
	/*! Tick spacing from the raw step r: the stored manual distance while it is usable, else the
		nice step of r (automatic distance) or the power of ten at or below r (unusable manual
		distance, reported on y axes when 'report' is true).
	*/
	double chooseStep(double r, bool report);
	/*! Ticks (and under automatic scaling the range) for the step s. */
	void finishWithStep(double s);

	QString	m_label;
	bool	m_automaticScaling = true;
	bool	m_automaticTickMarkDistance = true;
	double	m_minVal = 0;
	double	m_maxVal = 1;
	char	m_numberFormat = 'g';
	int		m_precision = 2;
	double	m_firstTick = 0;
	/*! The spacing of the ticks shown: chosen by the last scaling run, or taken from the primary
		axis while this one is a hidden secondary axis (copyFrom()).
	*/
	double	m_tickMarkDistance = 1;
	/*! The distance set by the user (setTickMarkDistance(), "TickStep" of the settings), used
		while the automatic tick distance is off: neither a scaling run that has to replace an
		unusable one nor the ticks a hidden axis repeats change it, so that it is written back
		as it was set.
	*/
	double	m_manualTickMarkDistance = 1;
	int		m_tickCount = 1;
};

#endif // QPLTChartAxisH
