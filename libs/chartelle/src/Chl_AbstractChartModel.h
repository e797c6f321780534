#ifndef Chl_AbstractChartModelH
#define Chl_AbstractChartModelH

#include <utility>

#include <QColor>
#include <QFont>
#include <QList>
#include <QObject>
#include <QPen>
#include <QSize>
#include <QString>
#include <QVariant>

class TiXmlElement;

namespace RESFILE {
class ConstructionLines2D;
}

namespace CHL {

/*! A range of values (minimum, maximum): the z range of colour-grid models and the magnitude
	range of vector-field models, as their range roles hand it out in a QVariant.
*/
using ValueRange = std::pair<double, double>;

/*! The root of every chart model.

	A chart model describes one chart completely: its chart-level properties (held here), its
	axes, markers and series (held by the subclasses), all addressed by role numbers, and it
	announces every change through its signals. A chart widget observes one model and mirrors it
	into plot items; programs change charts only by changing models.

	Role access: getters return an invalid QVariant for an unknown role, position or index;
	setters return false for a role that cannot be set or a value that does not convert, true
	without a signal for an equal value, and otherwise store the value, emit one signal naming the
	role and return true.

	Change protocol: structural changes of series are bracketed by the begin/end pairs
	(beginInsertSeries() ... endInsertSeries() and so on), which share one stack of open
	operations and nest; bulk edits are bracketed by beginChangeModel()/endChangeModel(), which
	a chart uses to suspend its replotting.

	XML: writeXML() of every class appends its own section elements and then calls its base
	class, so that "ChartProperties" of this class comes last; readXML() reads the class's own
	sections and ends by calling its base class. A whole readXML() call, whatever class it
	starts in, is bracketed by one modelAboutToBeChanged()/modelChanged() pair, also when it
	fails. Failures throw KOR::Exception with a reading message of the failing class on top.
*/
class AbstractChartModel : public QObject {
	Q_OBJECT
public:
	/*! Chart-level properties, the roles of data() and setData(). */
	enum ChartDataRole {
		TitleText,						///< QString, "Title" (translated)
		TitleFont,						///< QFont
		TitleDisplayText,				///< QString, read-only: the title the chart shows
		LegendVisible,					///< bool, true
		LegendPosition,					///< int, 2: 0 left, 1 right, 2 bottom, 3 top, 4 inside the canvas
		LegendAlignment,				///< int, 3: place of an inside legend, 0 left centre ... 7 bottom left
		LegendHasFrame,					///< bool, true: an inside legend has a frame
		LegendIconStyle,				///< int, 0: style of the legend icons of line series
		LegendIconWidth,				///< int, 20: width of legend icons in pixels
		LegendBackgroundColor,			///< QColor, white
		LegendBackgroundTransparency,	///< double, 1.0: alpha of the background as a factor 0..1
		LegendOffset,					///< QSize, (10, 10): distance of an inside legend from the canvas border
		LegendMaxColumns,				///< int, 0: 0 for no limit
		LegendSpacing,					///< int, 8
		LegendFont,						///< QFont
		CurveTrackerVisible,			///< bool, false
		CurveTrackerNumberFormat,		///< 'e', 'f' (default) or 'g'; data() gives the character code as int
		CurveTrackerPrecision,			///< int, 2
		AxisY2TitleInverted,			///< bool, false: the right y axis title is drawn turned the other way
		AxisScalesInside,				///< bool, false: axis scales are drawn inside the canvas
		ConstructionLinesVisible,		///< bool, true
		ConstructionLinesPen,			///< QPen, solid, width 1, black
		ReservedFlag,					///< bool, true: stored and signalled, read by nothing in the library
		ShowCurrentTimePosition,		///< bool, false: a vertical current-time marker on time axes
		CurrentTimePosition,			///< double, 0.0: time of the current-time marker in seconds
		NUM_CDR
	};

	/*! Axis positions of all axis operations of the models. */
	enum AxisPosition {
		AxisX,		///< the x axis, drawn at the bottom
		AxisYLeft,	///< the left y axis
		AxisYRight	///< the right y axis; the value axis of colour-grid and vector-field charts
	};

	/*! The value of chartType(). */
	enum ChartType {
		LineChart = 1,
		ColorGridChart = 4,
		BarChart = 5,
		VectorFieldChart = 6
	};

	/*! The series range of one open series operation. */
	struct Change {
		Change() = default;
		Change(int first, int last) : first(first), last(last) {}
		int first = 0;
		int last = 0;
	};

	/*! The chart-level properties, one field per role (see ChartDataRole for the defaults). */
	struct ChartInformation {
		ChartInformation();

		QString		m_titleText;
		QFont		m_titleFont;
		bool		m_legendVisible = true;
		int			m_legendPosition = 2;
		int			m_legendAlignment = 3;
		int			m_legendIconStyle = 0;
		int			m_legendIconWidth = 20;
		int			m_legendMaxColumns = 0;
		bool		m_legendHasFrame = true;
		double		m_legendBackgroundTransparency = 1.0;
		QColor		m_legendBackgroundColor = Qt::white;
		QSize		m_legendOffset = QSize(10, 10);
		QFont		m_legendFont;
		int			m_legendSpacing = 8;
		bool		m_axisY2TitleInverted = false;
		bool		m_axisScalesInside = false;
		bool		m_constructionLinesVisible = true;
		QPen		m_constructionLinesPen;
		bool		m_reservedFlag = true;
		bool		m_showCurrentTimePosition = false;
		double		m_currentTimePosition = 0.0;
		bool		m_curveTrackerVisible = false;
		char		m_curveTrackerNumberFormat = 'f';
		int			m_curveTrackerPrecision = 2;
	};

	explicit AbstractChartModel(QObject * parent = nullptr);
	~AbstractChartModel() override;

	/*! When true, writeXML() of this class and of every subclass writes every property, also
		those equal to their defaults. Nothing in the library sets it.
	*/
	bool m_writeDefaultValues = false;

	/*! One of ChartType. */
	virtual int chartType() const = 0;

	/*! The chart property of the role (ChartDataRole); invalid for a role outside 0..24. */
	virtual QVariant data(int role) const;
	/*! Sets a chart property; see the class description. Role 2 and roles outside 0..24 give
		false and emit nothing.
	*/
	virtual bool setData(const QVariant & value, int role);

	virtual int seriesCount() const = 0;
	virtual QVariant seriesData(int seriesIndex, int role) const = 0;
	virtual bool setSeriesData(const QVariant & value, int seriesIndex, int role) = 0;

	virtual QVariant axisData(AxisPosition axis, int role) const = 0;
	virtual bool setAxisData(const QVariant & value, AxisPosition axis, int role) = 0;

	virtual int markerCount() const = 0;
	virtual QVariant markerData(int markerIndex, int role) const = 0;
	virtual bool setMarkerData(const QVariant & value, int markerIndex, int role) = 0;

	/*! Reads "ChartProperties" from the children of 'element'; values that are absent keep
		their current values. Throws KOR::Exception ("Error reading chart settings." on top)
		when a value cannot be read; the values read before stay applied.
	*/
	virtual void readXML(const TiXmlElement * element);
	/*! Appends "ChartProperties" to 'element'; values equal to their defaults only with
		m_writeDefaultValues.
	*/
	virtual void writeXML(TiXmlElement * element) const;

	virtual void beginResetModel();
	virtual void endResetModel();

	/*! The construction lines of a 2D construction that the chart draws as vertical lines;
		null for none (every model of the library).
	*/
	virtual const RESFILE::ConstructionLines2D * constructionLines() const;

	/*! Opens an insertion of series 'first'..'last' (0 <= first <= last) and announces it. */
	virtual void beginInsertSeries(int first, int last);
	/*! Closes the newest open operation and emits seriesInserted() with its range. */
	virtual void endInsertSeries();
	virtual void beginRemoveSeries(int first, int last);
	virtual void endRemoveSeries();
	virtual void beginChangeSeries(int first, int last);
	virtual void endChangeSeries();

	virtual void beginChangeModel();
	virtual void endChangeModel();

	/*! Brings the chart-level properties back to their defaults; an open series operation is
		reported as a warning and dropped. Emits nothing. Subclasses clear their own data and
		call their base's version.
	*/
	virtual void clearCachedData();

	/*! The default title, "Title" in the language of the program. */
	static QString defaultTitle();

Q_SIGNALS:
	void chartChanged(int chartDataRole);
	void axisChanged(int axisPosition, int role);
	void modelAboutToBeReset();
	void modelReset();
	void modelAboutToBeChanged();
	void modelChanged();
	void seriesViewChanged(int start, int end, int role);
	void seriesAboutToBeInserted(int start, int end);
	void seriesInserted(int start, int end);
	void seriesAboutToBeRemoved(int start, int end);
	void seriesRemoved(int start, int end);
	void seriesAboutToBeChanged(int start, int end);
	void seriesChanged(int start, int end);
	void markerDataChanged(int start, int end, int role);
	void markerInserted(int start, int end);
	void markerAboutToBeRemoved(int start, int end);
	void markerChanged(int start, int end);

protected:
	/*! Brackets one readXML() call: the outermost bracket of a model emits
		modelAboutToBeChanged() when it opens and modelChanged() when it closes, also when the
		reading throws; brackets of the base classes' readXML() inside it emit nothing.
	*/
	class XMLReadBracket {
	public:
		explicit XMLReadBracket(AbstractChartModel * model);
		~XMLReadBracket();
		XMLReadBracket(const XMLReadBracket &) = delete;
		XMLReadBracket & operator=(const XMLReadBracket &) = delete;
	private:
		AbstractChartModel * m_model;
	};

	/*! The chart-level properties. */
	ChartInformation	m_chartInformation;
	/*! The open series operations, newest last. */
	QList<Change>		m_changes;

private:
	/*! Applies one child element of "ChartProperties". */
	void readChartPropertiesElement(const TiXmlElement * chartProperties, const TiXmlElement * child);

	/*! Depth of nested XMLReadBracket objects. */
	int					m_xmlReadDepth = 0;
};

} // namespace CHL

#endif // Chl_AbstractChartModelH
