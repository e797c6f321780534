#ifndef Chl_ColorGrid3DDataH
#define Chl_ColorGrid3DDataH

#include <qwt_interval.h>
#include <qwt_raster_data.h>

namespace CHL {

/*! The raster data of a colour grid as the spectrogram receives it: the x and y grid
	coordinates, the values (value count x by value count y, row by row: the value of column c
	in row r at index r * value count x + c) and the z interval of the colours and contour
	levels.

	The arrays are not copied and not owned: they belong to the chart model, whose data must
	outlive their use. The spectrogram looks the values up in the arrays itself; value() of this
	object is always 0.
*/
class ColorGrid3DData : public QwtRasterData {
public:
	/*! Stores the arguments; the z interval starts invalid (0, -1). Both grid sizes must be
		above 0: an empty grid throws KOR::Exception.
	*/
	ColorGrid3DData(unsigned int xGridSize, const double * xValues, unsigned int yGridSize, const double * yValues,
					unsigned int valueCountX, unsigned int valueCountY, const double * values);
	~ColorGrid3DData() override;

	/*! The z interval for Qt::ZAxis; for x and y the invalid interval (0, -1), so that the
		extent of the item is not limited by the data object.
	*/
	QwtInterval interval(Qt::Axis axis) const override;
	/*! Sets the z interval; only Qt::ZAxis is allowed (asserted, other axes are ignored). */
	void setInterval(Qt::Axis axis, const QwtInterval & interval);
	/*! 0. */
	double value(double x, double y) const override;

	unsigned int xGridSize() const { return m_xGridSize; }
	const double * xValues() const { return m_xValues; }
	unsigned int yGridSize() const { return m_yGridSize; }
	const double * yValues() const { return m_yValues; }
	unsigned int valueCountX() const { return m_valueCountX; }
	unsigned int valueCountY() const { return m_valueCountY; }
	const double * values() const { return m_values; }

private:
	unsigned int	m_xGridSize;
	const double *	m_xValues;
	unsigned int	m_yGridSize;
	const double *	m_yValues;
	unsigned int	m_valueCountX;
	unsigned int	m_valueCountY;
	const double *	m_values;
	QwtInterval		m_zInterval;
};

} // namespace CHL

#endif // Chl_ColorGrid3DDataH
