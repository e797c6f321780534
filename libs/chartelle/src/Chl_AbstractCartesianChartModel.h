#ifndef Chl_AbstractCartesianChartModelH
#define Chl_AbstractCartesianChartModelH

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <KOR_Unit.h>

#include "Chl_AbstractChartModel.h"
#include "Chl_Marker.h"

namespace CHL {

/*! The chart model of every chart with cartesian axes: one formatting record per axis (x, left
	y, right y) and the chart's markers, on top of the chart-level properties of the base.

	The chart has one major and one minor grid pen: those of the x-axis record. The grid-pen
	roles act on them whatever position they are given, and the XML form stores them with the
	x axis only.

	XML: "AxisProperties" with three "Axis" elements, then "MarkerProperties" when there are
	markers, then the base's "ChartProperties".
*/
class AbstractCartesianChartModel : public AbstractChartModel {
	Q_OBJECT
public:
	/*! Axis properties, the roles of axisData() and setAxisData(). */
	enum AxisDataRole {
		AxisEnabled,			///< bool
		AxisTitle,				///< QString, read-only: the title with "$unit" replaced by the unit name
		AxisTitleText,			///< QString: the stored title
		AxisMaximum,			///< double; set silently while autoscaling
		AxisMinimum,			///< double; set silently while autoscaling
		AxisLogarithmic,		///< bool
		AxisProportional,		///< bool: kept in a fixed scale ratio to the other of x and left y
		AxisAutoScale,			///< bool
		AxisTitleFont,			///< QFont
		AxisLabelFont,			///< QFont
		AxisLabelHAlignment,	///< int: 0 left, 1 right, 2 centre
		AxisLabelVAlignment,	///< int: 0 top, 1 bottom, 2 centre
		AxisLabelRotation,		///< double, degrees
		AxisMaxMinorScale,		///< int
		AxisMaxMajorScale,		///< int
		AxisUnitId,				///< unsigned int, an id of the unit table
		AxisGridVisible,		///< bool
		AxisGridPen,			///< QPen of the chart's major grid
		AxisGridPenWidth,		///< double: twice the major grid pen's width; set as a whole number
		AxisGridPenColor,		///< QColor of the major grid pen
		AxisMinorGridVisible,	///< bool
		AxisMinorGridPen,		///< QPen of the chart's minor grid
		AxisMinorGridPenWidth,	///< as AxisGridPenWidth, minor grid
		AxisMinorGridPenColor,	///< QColor of the minor grid pen
		AxisTitleSpacing,		///< int, pixels of the axis band with its title
		AxisLabelSpacing,		///< int, pixels between ticks and tick labels
		AxisDateTimeEnabled,	///< bool
		AxisDateTimeZero,		///< QDateTime in UTC: the moment x = 0 stands for; 2001-01-01 while unset
		AxisDateTimeFormats,	///< QStringList of eight formats; set only with as many entries
		AxisSyncXAxis,			///< bool, kept with the axis
		NUM_ADR
	};

	/*! Marker properties, the roles of markerData() and setMarkerData(). */
	enum MarkerDataRole {
		MarkerRecord,				///< CHL::Marker, read-only
		MarkerLineStyle,			///< int 0..3
		MarkerXPos,					///< double
		MarkerXPosAlias,			///< double, read-only: the same x position
		MarkerYPos,					///< double
		MarkerXAxis,				///< int, plot axis id
		MarkerYAxis,				///< int, plot axis id
		MarkerLabel,				///< QString; setting it always announces it
		MarkerLabelFont,			///< QFont
		MarkerLabelAlignment,		///< int, Qt::Alignment flags
		MarkerLabelAlignmentAlias,	///< int, read-only: the same alignment
		MarkerLabelOrientation,		///< int, Qt::Orientation
		MarkerSpacing,				///< int
		MarkerPen,					///< QPen
		MarkerPenWidth,				///< int, QPen::width()
		MarkerPenColor,				///< QColor
		MarkerZOrder,				///< int
		NUM_MDR
	};

	/*! The formatting of one axis. The defaults are those of the constructor; a model's reset
		then sets the label alignments of each axis and hides the right y axis.
	*/
	struct AxisInformation {
		AxisInformation();

		/*! The eight date-time tick-label formats, finest interval (milliseconds) first. */
		static QStringList defaultDateTimeFormats();

		bool		m_enabled = true;
		double		m_maximum = 0;
		double		m_minimum = 0;
		bool		m_logarithmic = false;
		bool		m_proportional = false;
		bool		m_autoscale = true;
		QFont		m_titleFont;
		QString		m_titleText;
		QFont		m_labelFont;
		int			m_labelHAlignment = 0;
		int			m_labelVAlignment = 2;
		double		m_labelRotation = 0;
		int			m_maxMinorScale = 5;
		int			m_maxMajorScale = 8;
		KOR::Unit	m_axisUnit;
		bool		m_gridVisible = true;
		QPen		m_gridPen;
		bool		m_minorGridVisible = true;
		QPen		m_minorGridPen;
		int			m_titleSpacing = 35;
		int			m_labelSpacing = 5;
		bool		m_dateTimeEnabled = false;
		/*! Invalid (unset) by default; always in UTC. */
		QDateTime	m_dateTimeZero;
		/*! A Qt::TimeSpec value, kept with the axis (no role). */
		int			m_dateTimeSpec = 1;
		QStringList	m_dateTimeFormats;
		bool		m_syncXAxis = false;
	};

	explicit AbstractCartesianChartModel(QObject * parent = nullptr);
	~AbstractCartesianChartModel() override;

	/*! The axis property of the role (AxisDataRole); invalid for a position outside 0..2 or
		a role outside 0..29.
	*/
	QVariant axisData(AxisPosition axis, int role) const override;
	/*! Sets an axis property and emits axisChanged(axis, role) when it changed. False for a
		position outside 0..2, role 1, a role outside 0..29 or a refused value. Role 15 with an
		id outside the unit table throws the unit's KOR::Exception and changes nothing.
	*/
	bool setAxisData(const QVariant & value, AxisPosition axis, int role) override;

	int markerCount() const override;
	/*! The marker property of the role (MarkerDataRole); invalid for a role outside 0..16. */
	QVariant markerData(int markerIndex, int role) const override;
	/*! Sets a marker property and emits markerDataChanged(index, index, role) when it changed
		(role 7 always). False for roles 0, 3, 10, roles outside 0..16, line styles above 3 and
		values that do not convert to a font, pen, colour or whole number.
	*/
	bool setMarkerData(const QVariant & value, int markerIndex, int role) override;

	/*! Reads "AxisProperties" and "MarkerProperties" (markers are appended to those there
		are), then the base's "ChartProperties". Throws KOR::Exception with "Error reading axis
		data." or "Error reading marker data." on top; what was read before stays, and the
		sections after the failing one are not read.
	*/
	void readXML(const TiXmlElement * element) override;
	void writeXML(TiXmlElement * element) const override;

	/*! Resets the chart-level properties and all three axes; the markers stay. */
	void clearCachedData() override;

	/*! A copy of the record of the axis 'index'; a default record for an index outside 0..2. */
	virtual AxisInformation axisInformation(int index) const;
	/*! Replaces the whole record of 'axis' (its own pens included) and emits
		axisChanged(axis, AxisTitleText); false for a position outside 0..2.
	*/
	virtual bool setAxisData(AxisPosition axis, const AxisInformation & info);

	/*! Inserts a copy of 'marker' at 'index' (0..count) and emits markerInserted(index, index). */
	virtual void insertMarker(int index, const Marker & marker);
	/*! Emits markerAboutToBeRemoved(index, index), then removes marker 'index'. */
	virtual void removeMarker(int index);
	/*! Replaces marker 'index' and emits markerChanged(index, index). */
	virtual void setMarkerData(int index, const Marker & marker);
	/*! Exchanges two markers and emits markerChanged() for 'first', then for 'second'. */
	virtual void swapMarkerData(int first, int second);

protected:
	/*! readXML() of this class for models whose data follow their axis units: a unit, a
		date-time switch or a date-time zero read for an axis is applied through the virtual
		setAxisData() (which converts the data, or refuses), also when reading fails part way;
		the fixed ranges stay as read.
	*/
	void readXMLFollowingUnits(const TiXmlElement * element);

	/*! The records of the axes, indexed by AxisPosition. */
	AxisInformation		m_axisInformation[3];
	/*! The markers in index order. */
	QList<Marker>		m_markerProperties;

private:
	void readAxisProperties(const TiXmlElement * axisProperties);
	void readAxis(const TiXmlElement * axis);
	void writeAxis(TiXmlElement * axisProperties, int index) const;
};

} // namespace CHL

#endif // Chl_AbstractCartesianChartModelH
