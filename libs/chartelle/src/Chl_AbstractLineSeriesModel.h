#ifndef Chl_AbstractLineSeriesModelH
#define Chl_AbstractLineSeriesModelH

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QString>

#include "Chl_AbstractCartesianChartModel.h"

namespace CHL {

/*! The default colour of series 'index': one of fourteen colours, repeated (index modulo 14). */
QColor colorFromDefault(unsigned int index);

/*! The model of a chart whose series are drawn as lines and markers over cartesian axes.

	It holds one formatting record per series (LineInformation) and no plotted values: a
	content model owns the values, reports the series count and keeps the records in step by
	calling beginInsertSeries() and beginRemoveSeries() around every change of its data sets.

	Moving a series between the y axes (role SeriesLeftAxis) keeps the right y axis enabled
	exactly while a series belongs to it, and hands an axis without unit the unit of the other.

	XML: "SeriesProperties" with one "Series" element per record (reading appends records),
	then the cartesian model's sections.
*/
class AbstractLineSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Series properties, the roles of seriesData() and setSeriesData(). */
	enum LineSeriesDataRole {
		SeriesValueCount,	///< content models: int, the number of values (read-only); nothing here
		SeriesTitle,		///< QString; setting it always announces it
		SeriesTitleText,	///< QString, read-only: the title the chart shows
		SeriesPen,			///< QPen
		SeriesLineWidth,	///< int, the pen's width
		SeriesColor,		///< QColor, the pen's colour
		SeriesLeftAxis,		///< bool: true for the left, false for the right y axis
		SeriesLineStyle,	///< int, a QwtPlotCurve::CurveStyle (-1 no line)
		SeriesMarkerStyle,	///< int, a QwtSymbol::Style (-1 no markers)
		SeriesInverted,		///< bool: steps drawn inverted
		SeriesFitted,		///< bool
		SeriesInLegend,		///< bool
		SeriesMarkerSize,	///< unsigned int, pixels
		SeriesMarkerFilled,	///< bool
		SeriesMarkerColor,	///< QColor
		SeriesBrush,		///< QBrush: fill between curve and baseline
		NUM_LSDR
	};

	/*! The formatting of one series. */
	struct LineInformation {
		LineInformation();

		QString			m_title;
		/*! Black, width 2, solid, square cap, bevel join. */
		QPen			m_pen;
		bool			m_leftAxis = true;
		int				m_lineStyle = 0;
		int				m_markerStyle = -1;
		bool			m_inverted = false;
		bool			m_fitted = false;
		bool			m_inLegend = true;
		unsigned int	m_markerSize = 4;
		bool			m_markerFilled = true;
		QColor			m_markerColor = Qt::blue;
		/*! Blue, Qt::NoBrush. */
		QBrush			m_brush;
	};

	explicit AbstractLineSeriesModel(QObject * parent = nullptr);
	~AbstractLineSeriesModel() override;

	/*! LineChart. */
	int chartType() const override;
	/*! The number of records. */
	int seriesCount() const override;
	/*! The property of the role (LineSeriesDataRole); invalid for role 0 and roles above 15.
		The index must be below seriesCount() and the number of records (asserted).
	*/
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Sets a series property and emits seriesViewChanged(index, index, role) when it changed
		(role SeriesTitle always). False for roles 0, 2, roles above 15 and values that do not
		convert to a pen, colour, brush or (role 4) a whole number of at least 0.
	*/
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Appends one record per "Series" element to the records there are, then reads the
		cartesian model's sections. Throws KOR::Exception ("Error reading chart series." on top)
		for a value that does not convert; the records read before stay.
	*/
	void readXML(const TiXmlElement * element) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Announces the insertion and inserts default records at first..last. */
	void beginInsertSeries(int first, int last) override;
	/*! Announces the removal and removes the records first..last. */
	void beginRemoveSeries(int first, int last) override;

	/*! Removes all records, then resets the cartesian model. */
	void clearCachedData() override;

	/*! Replaces the whole record of a series and emits seriesChanged(index, index). */
	virtual void setSeriesData(int seriesIndex, const LineInformation & info);
	/*! Exchanges two records; emits nothing. */
	virtual void swapSeriesData(int first, int second);
	/*! The first drawn x value of a series (content models). */
	virtual const double * xValues(unsigned int seriesIndex) const = 0;
	/*! The first y value of a series (content models). */
	virtual const double * yValues(unsigned int seriesIndex) const = 0;
	/*! 0: line charts draw no construction lines. */
	virtual unsigned int constructionLinesCount() const;

	/*! colorFromDefault(index). */
	static QColor colorFromIndex(unsigned int index);

protected:
	/*! Reads the records of "SeriesProperties" (a child of 'element') and appends them to
		'records' one by one; absent section: nothing. Throws KOR::Exception with "Error
		reading chart series." on top; the records read before the failing one are appended.
	*/
	static void readSeriesProperties(const TiXmlElement * element, QList<LineInformation> & records);

	/*! One record per series, in series order. */
	QList<LineInformation>	m_lineInformation;

private:
	/*! Keeps the right y axis enabled while a series belongs to it and gives an axis without
		unit the other's unit, after series 'seriesIndex' moved (role SeriesLeftAxis).
	*/
	void applyAxisRule(int seriesIndex);
};

} // namespace CHL

#endif // Chl_AbstractLineSeriesModelH
