#ifndef Chl_PlotCurveH
#define Chl_PlotCurveH

#include <memory>
#include <string>

#include <qwt_plot_curve.h>

#include "Chl_TrackerItem.h"

namespace CHL {

class SeriesDataEmpty;

/*! The curve of a line series: draws x and y arrays that belong to somebody else (the
	line-series model) in place, without copying them.

	Data lock: while the owner replaces its arrays it locks the curve (lockData(), nested);
	a locked curve has no data for anyone: dataSize() 0, x() and y() 0, an invalid bounding
	rectangle, nothing drawn, no tracker value, and data() hands out a placeholder. Locking
	never touches the stored arrays: after the last unlockData() the curve shows the arrays it
	was last given, so the owner hands over the new ones right after unlocking.

	Gaps: with the gap flag a sample whose x or y is NaN breaks the line, and the runs of valid
	samples on either side are drawn separately.

	Every sample the curve and its tracker operations read goes through dataSize(), x() and
	y(); nothing reads the arrays past the last sample.
*/
class PlotCurve : public QwtPlotCurve, public TrackerItem {
public:
	PlotCurve();
	explicit PlotCurve(const QString & title);
	explicit PlotCurve(const QwtText & title);
	~PlotCurve() override;

	/*! One lock more; locks nest. */
	virtual void lockData();
	/*! One lock less; nothing when the curve is not locked. */
	virtual void unlockData();
	/*! True while at least one lock is outstanding. */
	bool isLocked() const { return m_lockCount > 0; }

	/*! Whether NaN values break the line into separately drawn runs. */
	void setGapsAtNaN(bool gaps) { m_gapsAtNaN = gaps; }
	bool gapsAtNaN() const { return m_gapsAtNaN; }

	/*! The placeholder while locked, else the series data.
		Hides the series store's accessor.
	*/
	QwtSeriesData<QPointF> * data();
	const QwtSeriesData<QPointF> * data() const;

	/*! 0 while locked or without series data, else the number of samples. */
	size_t dataSize() const override;
	/*! x value of sample 'i'; 0 while locked, without data or outside the samples. */
	double x(int i) const;
	/*! y value of sample 'i'; 0 while locked, without data or outside the samples. */
	double y(int i) const;

	/*! Shows 'size' samples of the arrays 'xData' and 'yData' (not copied: they must outlive
		their use); a negative 'size' shows no samples. Ignored while locked.
	*/
	void setRawSamples(const double * xData, const double * yData, int size);
	/*! As above; while locked returns false with 'errmsg' "curve is locked". */
	bool setRawSamples(const double * xData, const double * yData, int size, std::string & errmsg);

	/*! The range of the samples' x and y values, NaN left out of its own coordinate's range;
		a coordinate without any valid value (and a locked curve) gives start 1 and extent -2.
	*/
	QRectF boundingRect() const override;

	/*! Empty for a size of 0 or less; else the brush fills the icon (the pen colour when the
		curve has no legend attributes and no brush), the line is drawn across its middle, and
		the symbol into it, as the legend attributes say.
	*/
	QwtGraphic legendIcon(int index, const QSizeF & size) const override;

	/*! The value text of the tracker, left-aligned and vertically centred. */
	QwtText trackerInfoAt(int index, const QPointF & pos) const override;
	/*! "%L1: %2": the value in fixed notation with 2 decimals in a field of 6, then the title. */
	QwtText trackerValueText(int index, double value) const override;

protected:
	/*! Draws the samples 'from' to 'to' (-1: the last one), limited to the samples; with the
		gap flag each run of valid samples on its own.
	*/
	void drawSeries(QPainter * painter, const QwtScaleMap & xMap, const QwtScaleMap & yMap,
					const QRectF & canvasRect, int from, int to) const override;
	void drawSymbols(QPainter * painter, const QwtSymbol & symbol, const QwtScaleMap & xMap,
					 const QwtScaleMap & yMap, const QRectF & canvasRect, int from, int to) const override;

	const QwtSeriesData<QPointF> * trackerSamples() const override;

private:
	/*! The curve's samples as the tracker sees them: through dataSize(), x() and y(). */
	class TrackerView : public QwtSeriesData<QPointF> {
	public:
		explicit TrackerView(const PlotCurve & curve) : m_curve(curve) {}
		size_t size() const override;
		QPointF sample(size_t i) const override;
		QRectF boundingRect() const override;
	private:
		const PlotCurve & m_curve;
	};

	/*! Number of outstanding locks. */
	int									m_lockCount = 0;
	/*! Draw runs of valid samples separately. */
	bool								m_gapsAtNaN = false;
	/*! Handed out by data() while locked. */
	std::unique_ptr<SeriesDataEmpty>	m_emptyData;
	TrackerView							m_trackerView;
};

} // namespace CHL

#endif // Chl_PlotCurveH
