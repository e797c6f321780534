#ifndef Chl_LineSeriesContentModelH
#define Chl_LineSeriesContentModelH

#include <memory>
#include <vector>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include "Chl_AbstractLineSeriesModel.h"

namespace CHL {

/*! The line-chart model that owns the plotted values.

	Each series (data set) is a pair of unit vectors, x and y values of equal length, each in
	its own unit, and a title. The model keeps the unit bookkeeping:
	- the x axis and the two y axes take their units from the first data that reach them;
	- a new data set goes to the left or the right y axis by the base unit of its y values;
	- the drawn values are kept in the units of the axes: a change of an axis unit (or of the
	  date-time setting of the x axis) converts every data set and the fixed axis ranges, and a
	  unit that the data of an axis cannot be converted to is refused;
	- on a date-time x axis the drawn x values are milliseconds since 1970-01-01 00:00 UTC, the
	  given values shifted by the axis's date-time zero.

	Charts draw straight from the arrays that xValues() and yValues() return. Every operation
	that may move or resize them announces itself (seriesChanged, seriesInserted,
	seriesRemoved, modelReset); setYValues() overwrites the y values in place.
*/
class LineSeriesContentModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	explicit LineSeriesContentModel(QObject * parent = nullptr);
	~LineSeriesContentModel() override;

	/*! Appends a data set. The x axis takes the unit of 'x' when it has none, the series goes
		to the first y axis that has no unit or one of the base unit of 'y'. Throws
		KOR::Exception (nothing changed, nothing emitted) for an undefined unit, x and y of
		different length, x values of another base unit than the x axis and y values that fit
		neither y axis. Emits axisChanged(axis, AxisUnitId) for each axis unit set, then
		seriesAboutToBeInserted(n, n) and seriesInserted(n, n).
	*/
	void addDataSet(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title);

	/*! Replaces the numbers of data set 'index': x in the unit of its given x values, y in the
		unit of its y values (the units of 'x' and 'y' are not read). Throws KOR::Exception for x
		and y of different length (nothing changed). Emits seriesAboutToBeChanged/seriesChanged.
	*/
	void setValues(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y);
	/*! Overwrites the y values of data set 'index' in place from 'values', which holds as many
		numbers as the data set has. Emits seriesAboutToBeChanged/seriesChanged.
	*/
	void setYValues(unsigned int index, const double * values);
	/*! Appends one point to data set 'index', converted into the data set's units. Throws
		KOR::Exception (nothing changed) for an index out of range, units of other base units
		and an x value not above the last one.
	*/
	void appendData(unsigned int index, double x, const KOR::Unit & xUnit, double y, const KOR::Unit & yUnit);
	/*! Removes data set 'index'; throws KOR::Exception for an index out of range. */
	void removeDataSet(unsigned int index);
	/*! Removes every data set; axis units, ranges, chart properties and markers stay. */
	void removeAllDataSets();
	/*! Removes every data set and brings the model back to the state of a new one (markers
		aside). Emits modelAboutToBeReset and modelReset.
	*/
	void clear();
	/*! Recomputes the drawn x values of data set 'index' from its given x values; when the
		conversion fails the drawn values are the given numbers.
	*/
	void convertXValues(unsigned int index);

	/*! The number of data sets. */
	int seriesCount() const override;
	/*! Role 0: the number of values of the data set (int); other roles as the line model. */
	QVariant seriesData(int seriesIndex, int role) const override;
	/*! Role 0 is refused; other roles as the line model. */
	bool setSeriesData(const QVariant & value, int seriesIndex, int role) override;
	void setSeriesData(int seriesIndex, const LineInformation & info) override;
	/*! Sets an axis property. With data sets, a change of AxisUnitId, AxisDateTimeEnabled or
		AxisDateTimeZero converts the data of every data set and the fixed ranges of the axes
		into the new units, then emits axisChanged(axis, role); a unit that the data of an axis
		cannot be converted to (the undefined unit included) gives false, with nothing stored,
		converted or emitted.
	*/
	bool setAxisData(const QVariant & value, AxisPosition axis, int role) override;
	using AbstractLineSeriesModel::setAxisData;

	/*! Reads the series records into the existing data sets in order (surplus records are
		dropped, data sets without record keep theirs; each record taken is announced with
		seriesChanged), then the cartesian model's sections; axis units read are applied as by
		setAxisData(), which converts the data or refuses them.
	*/
	void readXML(const TiXmlElement * element) override;

	/*! The first drawn x value of data set 'seriesIndex'. */
	const double * xValues(unsigned int seriesIndex) const override;
	/*! The first y value of data set 'seriesIndex'. */
	const double * yValues(unsigned int seriesIndex) const override;

private:
	/*! Unit and offset of the drawn x values. */
	struct XTarget {
		KOR::Unit	unit;
		double		offset = 0;
	};

	/*! The target of the drawn x values by the x axis as it is now: "ms" and the date-time
		zero on a date-time axis, else the axis unit and 0.
	*/
	XTarget xTarget() const;
	/*! The given x values converted into 'target'; throws the conversion's KOR::Exception. */
	static KOR::UnitVector drawnValues(const KOR::UnitVector & given, const XTarget & target);
	/*! True when the data of every axis can be converted into the axes' current units. */
	bool dataFitAxes() const;
	/*! Converts every data set into the axes' current units; false (nothing changed) when a
		conversion fails.
	*/
	bool convertAllDataSets();
	/*! Converts the fixed range of 'axis' from 'from' into 'to' and stores it; a failing
		conversion leaves the range as it is.
	*/
	void convertRange(AxisPosition axis, const KOR::Unit & from, const KOR::Unit & to);

	/*! The x values of each data set as given (name, unit, numbers); never converted. */
	std::vector<std::unique_ptr<KOR::UnitVector> >	m_xValues;
	/*! The x values as drawn: converted into the x axis unit, or on a date-time x axis into
		milliseconds since 1970 UTC.
	*/
	std::vector<std::unique_ptr<KOR::UnitVector> >	m_xValuesConverted;
	/*! The y values, in the unit of the data set's y axis. */
	std::vector<std::unique_ptr<KOR::UnitVector> >	m_yValues;
};

} // namespace CHL

#endif // Chl_LineSeriesContentModelH
