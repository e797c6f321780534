#ifndef Chl_AbstractBarSeriesModelH
#define Chl_AbstractBarSeriesModelH

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>

#include <qwt_column_symbol.h>

#include "Chl_AbstractCartesianChartModel.h"

namespace CHL {

/*! The model of a bar chart: one series of n groups along the x axis, each holding the same
	number m of values, drawn as m bars side by side (or stacked). Value j is the j-th bar of
	every group; the bars of one value share a look (BarSymbolInformation).

	The model holds the bar-chart formatting, addressed by series roles of series 0, and the
	looks of the values; the data are the subclass's (BarSeriesContentModel).

	XML: "BarSeriesProperties" with the formatting and one "SectionProperty" per value look,
	then the cartesian model's sections.
*/
class AbstractBarSeriesModel : public AbstractCartesianChartModel {
	Q_OBJECT
public:
	/*! Properties of the series, the roles of seriesData() and setSeriesData(). */
	enum BarSeriesDataRole {
		BarSampleCount,		///< content model: unsigned int, the number of groups (read-only)
		BarSeriesTitle,		///< QString; setting it always announces it
		BarSeriesTitleText,	///< QString, read-only: the same title
		BarLayoutPolicy,	///< int, a QwtPlotAbstractBarChart::LayoutPolicy
		BarLayoutHint,		///< double
		BarSpacing,			///< int, pixels between the bars of a group
		BarMargin,			///< int, pixels free at the canvas border
		BarBaseline,		///< double: the value the bars grow from
		BarChartStyle,		///< int, a QwtPlotMultiBarChart::ChartStyle (0 grouped, 1 stacked)
		BarOrientation,		///< int, a Qt::Orientation
		BarSymbols,			///< no value: the role announced when the look of a value changed
		NUM_BSDR
	};

	/*! The look of the bars of one value. */
	struct BarSymbolInformation {
		/*! A QwtColumnSymbol::FrameStyle: 0 none, 1 plain, 2 raised. */
		int			m_frameStyle = 1;
		int			m_lineWidth = 1;
		/*! The bars are filled with the Window brush and framed with the Dark brush. */
		QPalette	m_palette;
	};

	/*! The bar-chart formatting. */
	struct BarChartInformation {
		QString		m_title;
		int			m_layoutPolicy = 0;
		double		m_layoutHint = 0.5;
		int			m_spacing = 10;
		int			m_margin = 5;
		double		m_baseLine = 0.0;
		int			m_barChartStyle = 0;
		int			m_orientation = Qt::Vertical;
		/*! One look per value, index j for value j. */
		QList<BarSymbolInformation>	m_barSymbolInformations;
	};

	explicit AbstractBarSeriesModel(QObject * parent = nullptr);
	~AbstractBarSeriesModel() override;

	/*! BarChart. */
	int chartType() const override;
	/*! The property of the role (BarSeriesDataRole); invalid unless 0 <= seriesIndex <
		seriesCount(), for role 0 and roles 10 and above.
	*/
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Sets a property of series 0 and emits seriesViewChanged(0, 0, role) when it changed
		(the title always). False for another series index, roles 0, 2, 10 and above, and
		values that do not convert to a number (roles 4 to 7).
	*/
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;

	/*! Reads "BarSeriesProperties" (the looks of the values replace those there are), then
		the cartesian model's sections. A number that does not convert throws the base
		library's conversion error; what was read before stays.
	*/
	void readXML(const TiXmlElement * element) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Brings the bar-chart formatting back to its defaults (no value looks), then resets the
		cartesian model.
	*/
	void clearCachedData() override;

	/*! The number of values per group. */
	virtual int yValuesCount() const = 0;
	/*! Replaces the whole formatting (value looks included) and emits seriesChanged(0, 0). */
	virtual void setSeriesData(const BarChartInformation & info);
	/*! The x position of each group. */
	virtual const double * xValues() const = 0;
	/*! The values of group 'groupIndex'. */
	virtual const double * yValues(unsigned int groupIndex) const = 0;
	/*! One label per group. */
	virtual QStringList xLabels() const = 0;

	// The looks of the values; 'index' must be below the number of looks (asserted). Each
	// setter emits seriesViewChanged(0, 0, BarSymbols), also when nothing changed.

	/*! Fills the bars of value 'index' with a solid brush of 'color' (the palette's Window
		brush in all colour groups).
	*/
	void setValueColor(unsigned int index, const QColor & color);
	QColor valueColor(unsigned int index) const;
	void setValuePalette(unsigned int index, const QPalette & palette);
	QPalette valuePalette(unsigned int index) const;
	void setValueFrameLineWidth(unsigned int index, int width);
	int frameLineWidth(unsigned int index) const;
	void setValueFrameStyle(unsigned int index, QwtColumnSymbol::FrameStyle style);
	int frameStyle(unsigned int index) const;

protected:
	/*! Reads "BarSeriesProperties" (a child of 'element'), as readXML() does. */
	void readBarSeriesProperties(const TiXmlElement * element);
	/*! True for an index below the number of value looks (asserted). */
	bool validSymbolIndex(unsigned int index) const;

	BarChartInformation	m_barChartInformation;
};

} // namespace CHL

#endif // Chl_AbstractBarSeriesModelH
