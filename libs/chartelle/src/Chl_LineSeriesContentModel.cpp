/*
 * Owns the numbers behind a line chart and keeps them in the units of the chart's axes. Each data
 * set occupies the same index in three parallel vectors: x as given, x as drawn, and y in the unit
 * of its axis. Drawn x values are derived from the given ones through xTarget() and drawnValues(),
 * whereas y values are converted where they are stored. Since charts hold raw addresses into these
 * vectors, changes are wrapped in begin/end notifications, or keep the storage when only the
 * numbers differ. Conversions that can fail are mostly tried on copies first, so that a refusal
 * leaves the data untouched.
 */
#include "Chl_LineSeriesContentModel.h"

#include <algorithm>

#include <QDateTime>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_UnitList.h>

namespace CHL {

namespace {

/*! True when values in 'data' can be converted into 'target', a defined unit. */
bool fits(const KOR::Unit & data, const KOR::Unit & target) {
	// Equal base ids mean the same physical quantity. An undefined target never fits, which is why
	// an axis unit cannot be cleared while data depend on it.
	return target.id() != 0 && data.base_id() == target.base_id();
}

/*! Copies 'source' into 'target', keeping the storage of the values when their number stays,
	so that a chart drawing from the old address sees the new values.
*/
void assignKeepingStorage(KOR::UnitVector & target, const KOR::UnitVector & source) {
	// Assigning the whole vector could reallocate it and leave a chart with a stale address. That
	// is accepted only when the length changes.
	if (target.m_data.size() == source.m_data.size())
		std::copy(source.m_data.begin(), source.m_data.end(), target.m_data.begin());
	else
		target.m_data = source.m_data;
	target.m_unit = source.m_unit;
	target.m_name = source.m_name;
}

} // namespace


LineSeriesContentModel::LineSeriesContentModel(QObject * parent) :
	AbstractLineSeriesModel(parent)
{
}


LineSeriesContentModel::~LineSeriesContentModel() = default;


int LineSeriesContentModel::seriesCount() const {
	return static_cast<int>(m_yValues.size());
}


// *** Adding, changing and removing data sets ***

void LineSeriesContentModel::addDataSet(const KOR::UnitVector & x, const KOR::UnitVector & y, const QString & title) {
	const char * const FUNC_ID = "[LineSeriesContentModel::addDataSet]";
	if (x.m_unit.id() == 0)
		throw KOR::Exception("Undefined x-unit in xvalues vector.", FUNC_ID);
	if (y.m_unit.id() == 0)
		throw KOR::Exception("Undefined y-unit in yvalues vector.", FUNC_ID);
	// a curve reads as many y values as there are x values
	if (x.size() != y.size())
		throw KOR::Exception(KOR::FormatString("x and y values differ in length (%1 and %2).").arg(x.size()).arg(y.size()),
							 FUNC_ID);

	// On a date-time axis the target is already "ms", so the x values must then be times.
	// Otherwise the first data set to arrive sets the axis unit.
	XTarget xt = xTarget();
	if (xt.unit.id() == 0)
		xt.unit = x.m_unit;
	else if (xt.unit.base_id() != x.m_unit.base_id())
		throw KOR::Exception(KOR::FormatString("Incompatible x units: x-value unit = %1, x-axis unit = %2")
							 .arg(x.m_unit.name()).arg(xt.unit.name()), FUNC_ID);

	KOR::Unit left = m_axisInformation[AxisYLeft].m_axisUnit;
	KOR::Unit right = m_axisInformation[AxisYRight].m_axisUnit;
	// The left axis is tried first, and an axis without a unit adopts that of the values. With the
	// left axis in °C and the right one undefined, y values in m go right and make it a metre
	// axis; a later set in cm joins them there, 250 being stored as 2.5.
	bool onLeft = true;
	if (left.id() == 0)
		left = y.m_unit;
	else if (left.base_id() == y.m_unit.base_id())
		onLeft = true;
	else if (right.id() == 0) {
		onLeft = false;
		right = y.m_unit;
	}
	else if (right.base_id() == y.m_unit.base_id())
		onLeft = false;
	else
		throw KOR::Exception(KOR::FormatString("Incompatible y unit: y-value unit = %1 cannot be converted to either of "
											   "the left y axis (unit = %2) or right y axis (unit = %3)")
							 .arg(y.m_unit.name()).arg(left.name()).arg(right.name()), FUNC_ID);

	// the values as they are kept, made before anything changes: a failing conversion leaves the model as it was
	std::unique_ptr<KOR::UnitVector> given(new KOR::UnitVector(x));
	std::unique_ptr<KOR::UnitVector> drawn(new KOR::UnitVector(drawnValues(x, xt)));
	std::unique_ptr<KOR::UnitVector> yValues(new KOR::UnitVector(y));
	yValues->convert(onLeft ? left : right);

	// the cartesian model stores the units (no data to convert yet) and announces each change
	AbstractCartesianChartModel::setAxisData(xt.unit.id(), AxisX, AxisUnitId);
	AbstractCartesianChartModel::setAxisData(left.id(), AxisYLeft, AxisUnitId);
	AbstractCartesianChartModel::setAxisData(right.id(), AxisYRight, AxisUnitId);

	const int n = seriesCount();
	beginInsertSeries(n, n);
	// Only the pointers may move when these vectors grow. The number arrays of the other data sets
	// stay at the addresses the charts hold.
	m_xValues.push_back(std::move(given));
	m_xValuesConverted.push_back(std::move(drawn));
	m_yValues.push_back(std::move(yValues));
	{
		// the chart reads the new series whole when it is inserted
		const QSignalBlocker blocker(this);
		// The base class version is called since the y values are already in the unit of the
		// chosen axis. The blocker ends before endInsertSeries(), whose signal must get out.
		AbstractLineSeriesModel::setSeriesData(title, n, SeriesTitle);
		AbstractLineSeriesModel::setSeriesData(onLeft, n, SeriesLeftAxis);
		AbstractLineSeriesModel::setSeriesData(colorFromIndex(static_cast<unsigned int>(n)), n, SeriesColor);
		AbstractLineSeriesModel::setSeriesData(0, n, SeriesLineStyle);
	}
	endInsertSeries();
}


void LineSeriesContentModel::setValues(unsigned int index, const KOR::UnitVector & x, const KOR::UnitVector & y) {
	Q_ASSERT(index < m_yValues.size());
	if (index >= m_yValues.size())
		return;
	if (x.size() != y.size())
		throw KOR::Exception(KOR::FormatString("x and y values differ in length (%1 and %2).").arg(x.size()).arg(y.size()),
							 "[LineSeriesContentModel::setValues]");
	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	m_xValues[index]->m_data = x.m_data;
	// Gives the drawn vector its new length first, so that convertXValues() then finds equal sizes
	// and copies in place. It also leaves the plain numbers there should the conversion fail.
	m_xValuesConverted[index]->m_data = x.m_data;
	convertXValues(index);
	m_yValues[index]->m_data = y.m_data;
	endChangeSeries();
}


void LineSeriesContentModel::setYValues(unsigned int index, const double * values) {
	Q_ASSERT(index < m_yValues.size());
	if (index >= m_yValues.size())
		return;
	// The length is not checked, since a bare pointer carries none: 'values' must hold at least as
	// many numbers as the data set does.
	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	std::vector<double> & y = m_yValues[index]->m_data;
	std::copy(values, values + y.size(), y.begin());	// in place: the array stays where the chart reads it
	endChangeSeries();
}


void LineSeriesContentModel::appendData(unsigned int index, double x, const KOR::Unit & xUnit, double y,
										const KOR::Unit & yUnit)
{
	const char * const FUNC_ID = "[LineSeriesContentModel::appendData]";
	Q_ASSERT(seriesCount() == static_cast<int>(m_yValues.size()));
	if (index >= m_yValues.size())
		throw KOR::Exception(KOR::FormatString("Series index %1 out of range [seriesCount=%2]").arg(index).arg(seriesCount()),
							 FUNC_ID);
	KOR::UnitVector & given = *m_xValues[index];
	KOR::UnitVector & yValues = *m_yValues[index];
	if (xUnit.base_id() != given.m_unit.base_id())
		throw KOR::Exception("X value unit not compatible", FUNC_ID);
	if (yUnit.base_id() != yValues.m_unit.base_id())
		throw KOR::Exception("Y value unit not compatible", FUNC_ID);

	const KOR::UnitList & units = KOR::UnitList::instance();
	double xGiven = x;
	// The order check is made in the unit of the given values, whatever unit the point comes in.
	// With a last value of 2 h, a point at 150 min becomes 2.5 and is accepted, while one at 90
	// min becomes 1.5 and is refused, as an equal value would be.
	units.convert(xUnit, given.m_unit, xGiven);
	if (!given.empty() && given.m_data.back() >= xGiven)
		throw KOR::Exception(KOR::FormatString("X value is not monotonically increasing (last x value = %1, new value = %2)")
							 .arg(given.m_data.back(), 0, 'g').arg(xGiven, 0, 'g'), FUNC_ID);
	const XTarget xt = xTarget();
	double xDrawn = xGiven;
	if (xt.unit.id() != 0)
		units.convert(given.m_unit, xt.unit, xDrawn);
	xDrawn += xt.offset;
	double yValue = y;
	units.convert(yUnit, yValues.m_unit, yValue);

	// Everything that can be refused is done by now. The three appends may reallocate the arrays,
	// so they have to lie between the two notifications.
	beginChangeSeries(static_cast<int>(index), static_cast<int>(index));
	given.m_data.push_back(xGiven);
	m_xValuesConverted[index]->m_data.push_back(xDrawn);
	yValues.m_data.push_back(yValue);
	endChangeSeries();
}


void LineSeriesContentModel::removeDataSet(unsigned int index) {
	Q_ASSERT(seriesCount() == static_cast<int>(m_yValues.size()));
	if (index >= m_yValues.size())
		throw KOR::Exception(KOR::FormatString("Series index %1 out of range [seriesCount=%2]").arg(index).arg(seriesCount()),
							 "[LineSeriesContentModel::removeDataSet]");
	beginRemoveSeries(static_cast<int>(index), static_cast<int>(index));
	// The three vectors must lose the same entry to stay parallel. Later data sets move down by
	// one index, but their number arrays stay where they are.
	m_xValues.erase(m_xValues.begin() + index);
	m_xValuesConverted.erase(m_xValuesConverted.begin() + index);
	m_yValues.erase(m_yValues.begin() + index);
	endRemoveSeries();
}


void LineSeriesContentModel::removeAllDataSets() {
	// Without data sets the range below would run from 0 to -1.
	if (m_yValues.empty())
		return;
	beginRemoveSeries(0, seriesCount() - 1);
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	endRemoveSeries();
}


void LineSeriesContentModel::clear() {
	beginResetModel();
	clearCachedData();
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	endResetModel();
}


// *** Units ***

LineSeriesContentModel::XTarget LineSeriesContentModel::xTarget() const {
	XTarget target;
	const AxisInformation & x = m_axisInformation[AxisX];
	if (x.m_dateTimeEnabled) {
		// Date-time axes draw in milliseconds, so the axis unit is ignored here.
		target.unit = KOR::Unit("ms");
		const QDateTime zero = axisData(AxisX, AxisDateTimeZero).toDateTime();
		// The date and time of the zero are relabelled as UTC rather than converted, so the clock
		// reading stays the same in every time zone. A zero of 1970-01-02 00:00 gives an offset of
		// 86400000.
		target.offset = static_cast<double>(QDateTime(zero.date(), zero.time(), Qt::UTC).toMSecsSinceEpoch());
	}
	else
		target.unit = x.m_axisUnit;
	return target;
}


KOR::UnitVector LineSeriesContentModel::drawnValues(const KOR::UnitVector & given, const XTarget & target) {
	KOR::UnitVector drawn(given);
	// The offset is in the target unit, so it may be added only after the conversion. With an
	// offset of 86400000 ms, a given 1 s becomes 1000 and then 86401000. An undefined target
	// leaves the numbers as given.
	if (target.unit.id() != 0)
		drawn.convert(target.unit);
	if (target.offset != 0)
		for (double & v : drawn.m_data)
			v += target.offset;
	return drawn;
}


void LineSeriesContentModel::convertXValues(unsigned int index) {
	Q_ASSERT(index < m_xValues.size());
	if (index >= m_xValues.size())
		return;
	const KOR::UnitVector & given = *m_xValues[index];
	KOR::UnitVector & drawn = *m_xValuesConverted[index];
	try {
		// Starts from the given values each time, not from the drawn ones, so repeated unit
		// changes add no rounding errors and the date-time offset is never added twice.
		assignKeepingStorage(drawn, drawnValues(given, xTarget()));
	}
	catch (KOR::Exception &) {
		assignKeepingStorage(drawn, given);
	}
}


bool LineSeriesContentModel::dataFitAxes() const {
	const KOR::Unit xUnit = xTarget().unit;
	const KOR::Unit left = m_axisInformation[AxisYLeft].m_axisUnit;
	const KOR::Unit right = m_axisInformation[AxisYRight].m_axisUnit;
	// Only axes that carry data are tested, so a y axis without series may have any unit or none.
	for (std::size_t i = 0; i < m_yValues.size(); ++i) {
		if (!fits(m_xValues[i]->m_unit, xUnit))
			return false;
		if (!fits(m_yValues[i]->m_unit, m_lineInformation[static_cast<int>(i)].m_leftAxis ? left : right))
			return false;
	}
	return true;
}


bool LineSeriesContentModel::convertAllDataSets() {
	const XTarget xt = xTarget();
	const KOR::Unit left = m_axisInformation[AxisYLeft].m_axisUnit;
	const KOR::Unit right = m_axisInformation[AxisYRight].m_axisUnit;
	// All results are collected before the first one is stored. If the third data set fails, the
	// first two have not changed either.
	std::vector<KOR::UnitVector> xDrawn;
	std::vector<KOR::UnitVector> yConverted;
	try {
		for (std::size_t i = 0; i < m_yValues.size(); ++i) {
			xDrawn.push_back(drawnValues(*m_xValues[i], xt));
			yConverted.push_back(*m_yValues[i]);
			yConverted.back().convert(m_lineInformation[static_cast<int>(i)].m_leftAxis ? left : right);
		}
	}
	catch (KOR::Exception &) {
		return false;
	}
	// the arrays stay where the chart reads them
	for (std::size_t i = 0; i < m_yValues.size(); ++i) {
		assignKeepingStorage(*m_xValuesConverted[i], xDrawn[i]);
		assignKeepingStorage(*m_yValues[i], yConverted[i]);
	}
	return true;
}


bool LineSeriesContentModel::setAxisData(const QVariant & value, AxisPosition axis, int role) {
	const bool unitRole = role == AxisUnitId || role == AxisDateTimeEnabled || role == AxisDateTimeZero;
	// Without data there is nothing to convert, and other roles do not touch units, so the base
	// class does the whole job.
	if (m_yValues.empty() || !unitRole)
		return AbstractLineSeriesModel::setAxisData(value, axis, role);
	if (axis < AxisX || axis > AxisYRight)
		return false;

	// the units the data have before the change
	const KOR::Unit previousX = m_xValuesConverted.front()->m_unit;
	KOR::Unit previousLeft;
	KOR::Unit previousRight;
	// The conditional picks which of the two variables is assigned. A side without series stays
	// undefined, and its range is then left alone further down.
	for (std::size_t i = 0; i < m_yValues.size(); ++i)
		(m_lineInformation[static_cast<int>(i)].m_leftAxis ? previousLeft : previousRight) = m_yValues[i]->m_unit;

	const AxisInformation saved = m_axisInformation[axis];
	{
		// The base class would announce the new unit while the arrays still hold values in the old
		// one. The signal is held back and sent by hand at the end.
		const QSignalBlocker blocker(this);
		if (!AbstractLineSeriesModel::setAxisData(value, axis, role))
			return false;
	}
	// a unit the data cannot follow is not kept
	if (!dataFitAxes() || !convertAllDataSets()) {
		// The record is put back directly, since nothing was announced that would have to be taken
		// back.
		m_axisInformation[axis] = saved;
		return false;
	}

	// fixed ranges follow their axis into the new unit
	const AxisInformation & x = m_axisInformation[AxisX];
	if (previousX.id() != 0 && !x.m_dateTimeEnabled && !x.m_autoscale)
		convertRange(AxisX, previousX, xTarget().unit);
	if (previousLeft.id() != 0 && !m_axisInformation[AxisYLeft].m_autoscale)
		convertRange(AxisYLeft, previousLeft, m_axisInformation[AxisYLeft].m_axisUnit);
	if (previousRight.id() != 0 && !m_axisInformation[AxisYRight].m_autoscale)
		convertRange(AxisYRight, previousRight, m_axisInformation[AxisYRight].m_axisUnit);

	Q_EMIT axisChanged(axis, role);
	return true;
}


void LineSeriesContentModel::convertRange(AxisPosition axis, const KOR::Unit & from, const KOR::Unit & to) {
	if (from == to)
		return;
	// Both limits are converted before either is stored, so a failure cannot leave a range half in
	// each unit. A range of 0 to 120 min becomes 0 to 2 when the axis changes to h.
	double maximum = m_axisInformation[axis].m_maximum;
	double minimum = m_axisInformation[axis].m_minimum;
	try {
		const KOR::UnitList & units = KOR::UnitList::instance();
		units.convert(from, to, maximum);
		units.convert(from, to, minimum);
	}
	catch (KOR::Exception &) {
		return;	// the axis keeps its range
	}
	// These roles carry no unit, so setAxisData() passes them straight to the base class and does
	// not come back here.
	setAxisData(maximum, axis, AxisMaximum);
	setAxisData(minimum, axis, AxisMinimum);
}


// *** Series properties ***

QVariant LineSeriesContentModel::seriesData(int seriesIndex, int role) const {
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount());
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	if (role == SeriesValueCount)
		return static_cast<int>(m_xValues[static_cast<std::size_t>(seriesIndex)]->size());
	return AbstractLineSeriesModel::seriesData(seriesIndex, role);
}


bool LineSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount());
	if (seriesIndex < 0 || seriesIndex >= seriesCount() || role == SeriesValueCount)
		return false;
	if (role == SeriesLeftAxis) {
		// the y values move into the unit of the axis they go to; an axis of another quantity refuses them
		const bool toLeft = value.toBool();
		KOR::UnitVector & y = *m_yValues[static_cast<std::size_t>(seriesIndex)];
		const KOR::Unit target = m_axisInformation[toLeft ? AxisYLeft : AxisYRight].m_axisUnit;
		// Numbers need converting only when the side really changes and the two units differ.
		// Moving a set in cm to an axis in m turns 250 into 2.5.
		if (toLeft != m_lineInformation[seriesIndex].m_leftAxis && target.id() != 0 && target != y.m_unit) {
			if (target.base_id() != y.m_unit.base_id())
				return false;
			KOR::UnitVector converted(y);
			try {
				converted.convert(target);
			}
			catch (KOR::Exception &) {
				return false;
			}
			// The number of values is the same, so the address a chart holds stays valid.
			assignKeepingStorage(y, converted);
		}
	}
	return AbstractLineSeriesModel::setSeriesData(value, seriesIndex, role);
}


void LineSeriesContentModel::setSeriesData(int seriesIndex, const LineInformation & info) {
	Q_ASSERT(seriesIndex >= 0 && seriesIndex < seriesCount());
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return;
	// the axis side moves the data set (or is refused) as when set alone
	LineInformation record(info);
	if (record.m_leftAxis != m_lineInformation[seriesIndex].m_leftAxis) {
		setSeriesData(record.m_leftAxis, seriesIndex, SeriesLeftAxis);
		// Takes over the side that is really in force. After a refusal the record would otherwise
		// store the wanted side, while the y values are still in the unit of the old one.
		record.m_leftAxis = m_lineInformation[seriesIndex].m_leftAxis;
	}
	AbstractLineSeriesModel::setSeriesData(seriesIndex, record);
}


const double * LineSeriesContentModel::xValues(unsigned int seriesIndex) const {
	Q_ASSERT(seriesIndex < m_xValuesConverted.size());
	if (seriesIndex >= m_xValuesConverted.size())
		return nullptr;
	// The address holds until the data set changes its length or is removed; a pure unit
	// conversion keeps it.
	return m_xValuesConverted[seriesIndex]->m_data.data();
}


const double * LineSeriesContentModel::yValues(unsigned int seriesIndex) const {
	Q_ASSERT(seriesIndex < m_yValues.size());
	if (seriesIndex >= m_yValues.size())
		return nullptr;
	return m_yValues[seriesIndex]->m_data.data();
}


// *** XML ***

void LineSeriesContentModel::readXML(const TiXmlElement * element) {
	XMLReadBracket bracket(this);
	QList<LineInformation> records;
	// records read before a failing one are taken as well
	auto apply = [this, &records]() {
		// The shorter list decides: with three records and two data sets the third record is
		// dropped.
		const int n = std::min(static_cast<int>(records.size()), seriesCount());
		for (int i = 0; i < n; ++i)
			setSeriesData(i, records[i]);
	};
	try {
		readSeriesProperties(element, records);
	}
	catch (KOR::Exception &) {
		apply();
		throw;
	}
	// The records go first, so the axis side of each data set is settled before the axis sections
	// are read and their units applied.
	apply();
	if (m_yValues.empty())
		AbstractCartesianChartModel::readXML(element);
	else
		readXMLFollowingUnits(element);
}

} // namespace CHL
