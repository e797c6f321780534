#ifndef QPLTAbstractChartSeriesH
#define QPLTAbstractChartSeriesH

#include <QList>
#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QDomDocument;
class QDomElement;
class QPainter;

/*! Base of the data series of the chart widget QPLTChartWidget: (x, y) points, the axes the
	series is drawn against, an id under which the widget files it, and a name.

	The data live either in two lists owned by the series or in two arrays owned by the caller
	(setData() with a count); the arrays take precedence while set. The series keeps the extent
	of its data for the automatic axis scaling. Data with a NaN are dropped as a whole.
	How the series is drawn is up to the derived class.
*/
class QPLTAbstractChartSeries : public QObject {
	Q_OBJECT
public:
	/*! Empty name, primary axes, no data, extent 0 .. 1 on both axes. */
	explicit QPLTAbstractChartSeries(QObject * parent);

	/*! Draws the series into a plot area of 'plotSize' pixels (painter origin at its top left)
		in which 'axisRange' is the visible range of data values (y growing upwards).
	*/
	virtual void paintSeries(QPainter * painter, QSizeF plotSize, QRectF axisRange) = 0;
	/*! Reads id, axes and name from a "QPLTAbstractChartSeries" element; returns true. */
	virtual bool read(const QDomElement & element);
	/*! Appends the element "QPLTAbstractChartSeries" to 'parent'; no data values. */
	virtual void write(QDomDocument & doc, QDomElement & parent) const;

	int id() const { return m_id; }
	const QString & name() const { return m_name; }
	int xAxis() const { return m_xAxis; }
	int yAxis() const { return m_yAxis; }
	double xMin() const { return m_xMin; }
	double xMax() const { return m_xMax; }
	double yMin() const { return m_yMin; }
	double yMax() const { return m_yMax; }

	/*! Number of points in the external arrays; 0 when the series uses its own lists. */
	int rawCount() const { return m_rawCount; }
	const double * rawX() const { return m_rawX; }
	const double * rawY() const { return m_rawY; }
	const QList<double> & xData() const { return m_xData; }
	const QList<double> & yData() const { return m_yData; }
	/*! Number of points of the active data. */
	int pointCount() const;

	/*! Emit changed() only when the value differs. */
	void setId(int id);
	void setName(const QString & name);
	/*! 0 draws against the primary axis, any other value against the secondary; emit
		axisChanged() only when the value differs.
	*/
	void setXAxis(int axis);
	void setYAxis(int axis);

	/*! Owned copies of both lists (external arrays are forgotten). Lists with a NaN or of
		different lengths are rejected: both lists end empty. Emits nothing.
	*/
	void setData(const QList<double> & x, const QList<double> & y);
	/*! External arrays of 'num' values each (num > 0), not copied: the caller keeps them alive
		and unchanged in length until the next setData() or clear(), and calls setData() again
		after changing their contents. Arrays with a NaN are forgotten. Emits nothing.
	*/
	void setData(int num, double * x, double * y);
	/*! Forgets external arrays and empties the lists; the extent stays. */
	void clear();

	/*! True when the active data hold no NaN (and the lists have equal lengths); otherwise
		writes a debug line naming the first offending index.
	*/
	bool checkData() const;
	/*! Recomputes the extent of the active data (0 .. 1 on both axes without data). */
	void updateMinMaxValues();
	/*! Fills the owned lists with a random demonstration curve of 26 points, x from 0 to 1. */
	void setRandomValues();

signals:
	void changed();
	void axisChanged();

protected:
	int				m_id = 0;
	QString			m_name;
	int				m_xAxis = 0;
	int				m_yAxis = 0;
	int				m_rawCount = 0;
	double *		m_rawX = nullptr;
	double *		m_rawY = nullptr;
	QList<double>	m_xData;
	QList<double>	m_yData;
	double			m_xMin = 0;
	double			m_xMax = 1;
	double			m_yMin = 0;
	double			m_yMax = 1;
};

#endif // QPLTAbstractChartSeriesH
