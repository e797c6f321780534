#ifndef QPLTDefaultChartSeriesH
#define QPLTDefaultChartSeriesH

#include <QColor>

#include "qpltabstractchartseries.h"

/*! The line and marker series of the chart widget: draws its points as a polyline, as
	markers or both, in one colour.

	Every series constructed takes the next number of a process-wide counter as its id, the
	palette colour of that number (20 colours, then the palette starts again) and the name
	"Data series N" (N = number + 1).
*/
class QPLTDefaultChartSeries : public QPLTAbstractChartSeries {
	Q_OBJECT
public:
	/*! Kind of drawing; stored and written as its number. */
	enum SeriesType : int {
		LineSeries = 0,
		Markers = 1,
		LineAndMarkers = 2
	};
	/*! Pen style of the lines. */
	enum LineStyle : int {
		Solid = 0,
		Dash = 1,
		Dot = 2,
		DashDot = 3
	};
	/*! Shape of the markers. */
	enum MarkerStyle : int {
		Circle = 0,
		Box = 1,
		Diamond = 2,
		Triangle = 3
	};

	/*! Number of colours in the default palette. */
	static const int DEFAULT_COLOR_COUNT = 20;

	/*! Line series, solid, circle markers of 5 pixels; id, colour and name from the counter. */
	explicit QPLTDefaultChartSeries(QObject * parent);

	void paintSeries(QPainter * painter, QSizeF plotSize, QRectF axisRange) override;
	/*! Reads style, size, colour and (from its first "QPLTAbstractChartSeries" child) id, axes
		and name from a "QPLTDefaultChartSeries" element; returns true. Emits nothing.
	*/
	bool read(const QDomElement & element) override;
	/*! Appends the element "QPLTDefaultChartSeries" with the base element inside. */
	void write(QDomDocument & doc, QDomElement & parent) const override;

	SeriesType seriesType() const { return m_seriesType; }
	LineStyle lineStyle() const { return m_lineStyle; }
	MarkerStyle markerStyle() const { return m_markerStyle; }
	int markerSize() const { return m_markerSize; }
	const QColor & color() const { return m_color; }

	/*! The setters emit changed() every time. */
	void setSeriesType(SeriesType type);
	void setLineStyle(LineStyle style);
	void setMarkerStyle(MarkerStyle style);
	void setMarkerSize(int size);
	void setColor(const QColor & color);

	/*! Translated names of the enumerators; "<please select type>" for other values. */
	static QString stringForSeriesType(SeriesType type);
	static QString stringForLineStyle(LineStyle style);
	static QString stringForMarkerStyle(MarkerStyle style);

	/*! Colour number i (0 .. 19) of the default palette. */
	static QColor defaultColor(int i);

	/*! Draws one marker centred on the pixel position (x, y) with the painter's pen and brush. */
	void paintMarker(QPainter * painter, double x, double y);

signals:
	void changed();

private:
	SeriesType	m_seriesType = LineSeries;
	LineStyle	m_lineStyle = Solid;
	MarkerStyle	m_markerStyle = Circle;
	int			m_markerSize = 5;
	QColor		m_color;
};

#endif // QPLTDefaultChartSeriesH
