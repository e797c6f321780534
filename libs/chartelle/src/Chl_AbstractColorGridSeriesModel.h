#ifndef Chl_AbstractColorGridSeriesModelH
#define Chl_AbstractColorGridSeriesModelH

#include <iosfwd>

#include <QPen>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_ColorMap.h"

namespace CHL {

/*! The model of a colour grid chart: one rectangular grid of values over cartesian axes, drawn
	as a coloured image, as contour lines or both, with a colour bar on the right y axis.

	The class holds the colour-grid properties (one set for the whole model, shared by the
	series indexes 0 and 1) and no data: a derived model answers the data roles 0 to 6, the
	series count and calculateGlobalMinMax(). The pointers of the data roles stay owned by the
	derived model and valid while they are used.

	XML: "ColorGridProperties" with the properties and the colour map, then the cartesian
	model's sections.
*/
class AbstractColorGridSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Properties and data of the grid, the roles of seriesData() and setSeriesData(). */
	enum ColorGridSeriesDataRole {
		ColorGridXValues,				///< void * to the x grid coordinates (doubles), read-only
		ColorGridXCount,				///< unsigned int, number of x grid coordinates, read-only
		ColorGridYValues,				///< void * to the y grid coordinates (doubles), read-only
		ColorGridYCount,				///< unsigned int, number of y grid coordinates, read-only
		ColorGridValueCountX,			///< unsigned int, number of values along x, read-only
		ColorGridValueCountY,			///< unsigned int, number of values along y, read-only
		ColorGridValues,				///< void * to the values (doubles, row by row), read-only
		ColorGridColorMap,				///< CHL::ColorMap
		ColorGridAutoScale,				///< bool: the z range is taken from the data
		ColorGridMinimumZ,				///< double, NaN: taken from the data
		ColorGridMaximumZ,				///< double, NaN: taken from the data
		ColorGridDataMinimumZ,			///< double, the smallest value rounded down (read-only)
		ColorGridDataMaximumZ,			///< double, the largest value rounded up (read-only)
		ColorGridZValueRange,			///< CHL::ValueRange in effect (read-only)
		ColorGridInterpolation,			///< int, 0 off
		ColorGridDisplayMode,			///< int: 1 image, 2 contour lines, 3 both
		ColorGridColorBarVisible,		///< bool
		ColorGridContourIntervalColor,	///< bool: contour lines take the colour of their level
		ColorGridContourInterval,		///< double in effect; NaN set: computed
		ColorGridContourPen,			///< QPen
		ColorGridContourLabelPlacement,	///< unsigned int, flags; 1 switches the labels on
		NUM_CGSDR
	};

	explicit AbstractColorGridSeriesModel(QObject * parent = nullptr);
	~AbstractColorGridSeriesModel() override;

	/*! ColorGridChart. */
	int chartType() const override;
	/*! The value of the role; invalid for an index outside 0..seriesCount() - 1 and unknown
		roles (and here for the data roles 0 to 6).
	*/
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Stores a property (no comparison) and, when the model has a series, emits
		seriesViewChanged(0, 0, role) (role 13 for roles 8 to 10); role 16 first emits
		axisChanged(AxisYRight, AxisEnabled). An index other than 0 or 1 and roles that cannot
		be set are reported as error messages and give false; a value that is no colour map
		(role 7) or pen (role 19) gives false.
	*/
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Reads "ColorGridProperties" (the colour-bar flag from "ColorBarVisible", else
		"ColorBar"), then the cartesian model's sections. Throws KOR::Exception ("Error reading
		chart settings." on top) for a value that does not convert; what was read before stays.
	*/
	void readXML(const TiXmlElement * element) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Resets the cartesian model; the colour-grid properties keep their values. */
	void clearCachedData() override;

	/*! Nothing. */
	virtual void writeSeriesBinary(std::ostream & out) const;
	/*! Nothing. */
	virtual void readSeriesBinary(std::istream & in);

	/*! Takes the z range from the data (the colour map editor calls it before it switches
		automatic scaling off).
	*/
	virtual void calculateGlobalMinMax() = 0;

protected:
	ColorMap		m_colorMap;
	bool			m_autoScale = true;
	double			m_minimumZ;
	double			m_maximumZ;
	int				m_interpolationMode = 1;
	int				m_displayMode = 1;
	bool			m_colorBarVisible = true;
	double			m_contourInterval;
	QPen			m_contourPen;
	unsigned int	m_contourLabelPlacement = 16;
	bool			m_contourIntervalColor = false;

private:
	/*! The smallest (or largest) value of the data, rounded down (up); the integer 0 without
		data or when every value is NaN.
	*/
	QVariant dataLimit(int seriesIndex, bool maximum) const;
	/*! The z range in effect. */
	ValueRange zValueRange(int seriesIndex) const;
	/*! The contour interval in effect. */
	QVariant contourInterval(int seriesIndex) const;
};

} // namespace CHL

#endif // Chl_AbstractColorGridSeriesModelH
