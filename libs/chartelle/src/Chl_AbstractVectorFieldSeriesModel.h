#ifndef Chl_AbstractVectorFieldSeriesModelH
#define Chl_AbstractVectorFieldSeriesModelH

#include <iosfwd>

#include <QColor>

#include "Chl_AbstractCartesianChartModel.h"
#include "Chl_ColorMap.h"

namespace CHL {

/*! The model of a vector field chart: arrows at points of the plane over cartesian axes,
	coloured by their magnitude through a colour map or drawn in one colour, optionally thinned
	out on a raster, with a colour bar on the right y axis. A new model shows no legend.

	The class holds the vector-field properties (one set for the whole model, shared by the
	series indexes 0 and 1) and no data: a derived model answers the data roles 0 to 4, the
	series count and calculateGlobalMinMax(). The pointers of the data roles stay owned by the
	derived model and valid while they are used.

	XML: "VectorPlotProperties" with the properties and the colour map, then the cartesian
	model's sections.
*/
class AbstractVectorFieldSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Properties and data of the field, the roles of seriesData() and setSeriesData(). */
	enum VectorFieldSeriesDataRole {
		VectorFieldCount,					///< unsigned int, number of samples, read-only
		VectorFieldXValues,					///< void * to the x positions (doubles), read-only
		VectorFieldYValues,					///< void * to the y positions (doubles), read-only
		VectorFieldVxValues,				///< void * to the x components (doubles), read-only
		VectorFieldVyValues,				///< void * to the y components (doubles), read-only
		VectorFieldColorMap,				///< CHL::ColorMap
		VectorFieldAutoScale,				///< bool: the magnitude range is taken from the data
		VectorFieldMinimumMagnitude,		///< double, NaN: taken from the data
		VectorFieldMaximumMagnitude,		///< double, NaN: taken from the data
		VectorFieldDataMinimumMagnitude,	///< double, the smallest magnitude rounded down (read-only)
		VectorFieldDataMaximumMagnitude,	///< double, the largest magnitude rounded up (read-only)
		VectorFieldMagnitudeRange,			///< CHL::ValueRange in effect (read-only)
		VectorFieldColorBarVisible,			///< bool
		VectorFieldRasterEnabled,			///< bool: arrows thinned out on a raster
		VectorFieldRasterSize,				///< int, raster cell size; set as a number, truncated
		VectorFieldColoredArrows,			///< bool: arrows coloured by magnitude
		VectorFieldUniformArrowColor,		///< QColor of arrows not coloured by magnitude
		VectorFieldIndicatorOrigin,			///< int, a QwtPlotVectorField::IndicatorOrigin (0 head, 1 tail, 2 centre)
		VectorFieldThinArrow,				///< bool
		VectorFieldMaximumArrowLength,		///< double
		VectorFieldMinimumArrowLength,		///< double
		VectorFieldArrowScaleFactor,		///< double, from magnitude to arrow length
		NUM_VFSDR
	};

	/*! The vector-field defaults, then hides the legend. */
	explicit AbstractVectorFieldSeriesModel(QObject * parent = nullptr);
	~AbstractVectorFieldSeriesModel() override;

	/*! VectorFieldChart. */
	int chartType() const override;
	/*! The value of the role; invalid for an index outside 0..seriesCount() - 1 and unknown
		roles (and here for the data roles 0 to 4).
	*/
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Stores a property (no comparison) and, when the model has a series, emits
		seriesViewChanged(0, 0, role) (role 11 for roles 6 to 8); roles 12 and 15 first emit
		axisChanged(AxisYRight, AxisEnabled). An index other than 0 or 1 and roles that cannot
		be set are reported as error messages and give false; a value that is no colour map
		(role 5) or colour (role 16) gives false.
	*/
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	/*! Sets an axis property through the cartesian model; a unit change of a model with a
		series is followed by seriesViewChanged(0, 0, VectorFieldRasterSize).
	*/
	bool setAxisData(const QVariant & value, AxisPosition axis, int role) override;
	using AbstractCartesianChartModel::setAxisData;

	/*! Reads "VectorPlotProperties" (the colour-bar flag from "ColorBarVisible", else
		"ColorBar"), then the cartesian model's sections. Throws KOR::Exception ("Error reading
		chart settings." on top) for a value that does not convert; what was read before stays.
	*/
	void readXML(const TiXmlElement * element) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Resets the cartesian model; the vector-field properties keep their values. */
	void clearCachedData() override;

	/*! Nothing. */
	virtual void writeSeriesBinary(std::ostream & out) const;
	/*! Nothing. */
	virtual void readSeriesBinary(std::istream & in);

	/*! Takes the magnitude range from the data (the colour map editor calls it before it
		switches automatic scaling off).
	*/
	virtual void calculateGlobalMinMax() = 0;

protected:
	ColorMap	m_colorMap;
	bool		m_autoScale = true;
	double		m_minimumZ;
	double		m_maximumZ;
	bool		m_colorBarVisible = true;
	bool		m_rasterEnabled = true;
	int			m_rasterSize = 15;
	bool		m_coloredArrows = true;
	QColor		m_uniformArrowColor = Qt::black;
	int			m_indicatorOrigin = 2;
	bool		m_thinArrow = true;
	double		m_maximumArrowLength = 50.0;
	double		m_minimumArrowLength = 0.0;
	double		m_arrowScaleFactor = 1.0;

private:
	/*! The smallest (or largest) magnitude of the samples, rounded down (up); the integer 0
		without samples, NaN when every sample is NaN.
	*/
	QVariant dataLimit(int seriesIndex, bool maximum) const;
	/*! The magnitude range in effect. */
	ValueRange magnitudeRange(int seriesIndex) const;
};

} // namespace CHL

#endif // Chl_AbstractVectorFieldSeriesModelH
