#include "Chl_BarSeriesContentModel.h"

#include <algorithm>

#include <QDateTime>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_UnitList.h>

namespace CHL {

namespace {

const char * const SET_VALUES_FUNC_ID = "[BarSeriesContentModel::setValues]";

/*! True when values in 'data' can be taken by an axis in 'target': units of one base unit,
	or both undefined.
*/
bool fits(const KOR::Unit & data, const KOR::Unit & target) {
	if (data.id() == 0 || target.id() == 0)
		return data.id() == target.id();
	return data.base_id() == target.base_id();
}

/*! Copies the numbers and the unit of 'source' into 'target', keeping the storage of the
	numbers when their count stays.
*/
void assignKeepingStorage(KOR::UnitVector & target, const KOR::UnitVector & source) {
	if (target.m_data.size() == source.m_data.size())
		std::copy(source.m_data.begin(), source.m_data.end(), target.m_data.begin());
	else
		target.m_data = source.m_data;
	target.m_unit = source.m_unit;
	target.m_name = source.m_name;
}

} // namespace


BarSeriesContentModel::BarSeriesContentModel(QObject * parent) :
	AbstractBarSeriesModel(parent)
{
}


BarSeriesContentModel::~BarSeriesContentModel() = default;


// *** Data ***

void BarSeriesContentModel::setValues(const KOR::UnitVector & xValues, const std::vector<KOR::UnitVector> & yValues,
									  const QString & title)
{
	if (xValues.empty() || yValues.empty() || yValues.front().empty()) {
		clear();
		return;
	}
	XTarget xt = xTarget();
	if (xt.unit.id() == 0)
		xt.unit = xValues.m_unit;
	else if (xt.unit.base_id() != xValues.m_unit.base_id())
		throw KOR::Exception(KOR::FormatString("Incompatible x units: x-value unit = %1, x-axis unit = %2")
							 .arg(xValues.m_unit.name()).arg(xt.unit.name()), SET_VALUES_FUNC_ID);
	KOR::Unit yUnit;
	std::vector<KOR::UnitVector> groups = checkedGroups(xValues.size(), yValues, yUnit);
	const KOR::UnitVector drawn = drawnValues(xValues, xt);
	store(xValues, drawn, &xt.unit, yUnit, groups, title, nullptr);
}


void BarSeriesContentModel::setValues(const QStringList & xLabels, const std::vector<KOR::UnitVector> & yValues,
									  const QString & title)
{
	if (xLabels.isEmpty() || yValues.empty() || yValues.front().empty()) {
		clear();
		return;
	}
	KOR::Unit yUnit;
	std::vector<KOR::UnitVector> groups = checkedGroups(static_cast<std::size_t>(xLabels.size()), yValues, yUnit);
	// the groups stand at their indexes, without unit
	KOR::UnitVector positions;
	for (std::size_t i = 0; i < groups.size(); ++i)
		positions.m_data.push_back(static_cast<double>(i));
	store(positions, positions, nullptr, yUnit, groups, title, &xLabels);
}


std::vector<KOR::UnitVector> BarSeriesContentModel::checkedGroups(std::size_t positionCount,
																  const std::vector<KOR::UnitVector> & yValues,
																  KOR::Unit & yUnit) const
{
	yUnit = m_axisInformation[AxisYLeft].m_axisUnit;
	const KOR::Unit first = yValues.front().m_unit;
	if (yUnit.id() == 0)
		yUnit = first;
	else if (yUnit.base_id() != first.base_id())
		throw KOR::Exception(KOR::FormatString("Incompatible x units: y-value unit = %1, y-axis unit = %2")
							 .arg(first.name()).arg(yUnit.name()), SET_VALUES_FUNC_ID);
	// the bar series reads one position per group and as many values from each group as the first holds
	if (positionCount != yValues.size())
		throw KOR::Exception(KOR::FormatString("x and y values differ in length (%1 and %2).")
							 .arg(static_cast<unsigned int>(positionCount)).arg(static_cast<unsigned int>(yValues.size())),
							 SET_VALUES_FUNC_ID);
	const unsigned int m = yValues.front().size();
	for (std::size_t i = 1; i < yValues.size(); ++i)
		if (yValues[i].size() != m)
			throw KOR::Exception(KOR::FormatString("Group %1 holds %2 values, the first group %3.")
								 .arg(static_cast<unsigned int>(i)).arg(yValues[i].size()).arg(m), SET_VALUES_FUNC_ID);
	// converted before anything changes: a group of another quantity throws the conversion's error
	std::vector<KOR::UnitVector> groups(yValues);
	for (KOR::UnitVector & g : groups)
		g.convert(yUnit);
	return groups;
}


void BarSeriesContentModel::store(const KOR::UnitVector & xValues, const KOR::UnitVector & xDrawn,
								  const KOR::Unit * xUnitToStore, const KOR::Unit & yUnit,
								  std::vector<KOR::UnitVector> & groups, const QString & title, const QStringList * labels)
{
	const bool insert = m_xValues.empty();
	if (insert)
		beginInsertSeries(0, 0);
	else
		beginChangeSeries(0, 0);
	// the cartesian model stores the units and announces each change
	if (xUnitToStore != nullptr)
		AbstractCartesianChartModel::setAxisData(xUnitToStore->id(), AxisX, AxisUnitId);
	AbstractCartesianChartModel::setAxisData(yUnit.id(), AxisYLeft, AxisUnitId);

	resizeLooks(static_cast<int>(groups.front().size()));

	if (labels != nullptr)
		m_xLabels = *labels;
	m_xValues = xValues;
	m_xValuesConverted = xDrawn;
	m_yValues.swap(groups);
	if (insert)
		endInsertSeries();
	else
		endChangeSeries();
	setSeriesData(title, 0, BarSeriesTitle);
}


void BarSeriesContentModel::resizeLooks(int count) {
	QList<BarSymbolInformation> & symbols = m_barChartInformation.m_barSymbolInformations;
	while (symbols.size() > count)
		symbols.removeLast();
	while (symbols.size() < count)
		symbols.append(BarSymbolInformation());
}


void BarSeriesContentModel::clear() {
	beginResetModel();
	clearCachedData();
	m_xValues.clear();
	m_xValuesConverted.clear();
	m_yValues.clear();
	endResetModel();
}


int BarSeriesContentModel::seriesCount() const {
	return m_yValues.empty() ? 0 : 1;
}


int BarSeriesContentModel::yValuesCount() const {
	return m_yValues.empty() ? 0 : static_cast<int>(m_yValues.front().size());
}


const double * BarSeriesContentModel::xValues() const {
	Q_ASSERT(!m_xValuesConverted.empty());
	return m_xValuesConverted.m_data.data();
}


const double * BarSeriesContentModel::yValues(unsigned int groupIndex) const {
	Q_ASSERT(groupIndex < m_yValues.size());
	if (groupIndex >= m_yValues.size())
		return nullptr;
	return m_yValues[groupIndex].m_data.data();
}


QStringList BarSeriesContentModel::xLabels() const {
	return m_xLabels;
}


// *** Series properties ***

QVariant BarSeriesContentModel::seriesData(int seriesIndex, int role) const {
	Q_ASSERT(seriesIndex == 0);
	if (seriesIndex != 0)
		return QVariant();
	if (role == BarSampleCount)
		return m_xValues.size();
	return AbstractBarSeriesModel::seriesData(seriesIndex, role);
}


bool BarSeriesContentModel::setSeriesData(const QVariant & value, int seriesIndex, int role) {
	Q_ASSERT(seriesIndex == 0);
	if (seriesIndex != 0 || role == BarSampleCount)
		return false;
	return AbstractBarSeriesModel::setSeriesData(value, seriesIndex, role);
}


// *** XML ***

void BarSeriesContentModel::readXML(const TiXmlElement * element) {
	XMLReadBracket bracket(this);
	if (m_yValues.empty()) {
		AbstractBarSeriesModel::readXML(element);
		return;
	}
	// one look per value, as setValues() keeps them
	try {
		readBarSeriesProperties(element);
	}
	catch (KOR::Exception &) {
		resizeLooks(yValuesCount());
		throw;
	}
	resizeLooks(yValuesCount());
	readXMLFollowingUnits(element);
}


// *** Axes ***

QVariant BarSeriesContentModel::axisData(AxisPosition axis, int role) const {
	if (role == AxisEnabled) {
		if (axis == AxisX || axis == AxisYLeft)
			return true;
		return QVariant();
	}
	return AbstractBarSeriesModel::axisData(axis, role);
}


BarSeriesContentModel::XTarget BarSeriesContentModel::xTarget() const {
	XTarget target;
	const AxisInformation & x = m_axisInformation[AxisX];
	if (x.m_dateTimeEnabled) {
		target.unit = KOR::Unit("ms");
		const QDateTime zero = AbstractBarSeriesModel::axisData(AxisX, AxisDateTimeZero).toDateTime();
		target.offset = static_cast<double>(QDateTime(zero.date(), zero.time(), Qt::UTC).toMSecsSinceEpoch());
	}
	else
		target.unit = x.m_axisUnit;
	return target;
}


KOR::UnitVector BarSeriesContentModel::drawnValues(const KOR::UnitVector & given, const XTarget & target) {
	KOR::UnitVector drawn(given);
	if (target.unit.id() != 0)
		drawn.convert(target.unit);
	if (target.offset != 0)
		for (double & v : drawn.m_data)
			v += target.offset;
	return drawn;
}


bool BarSeriesContentModel::setAxisData(const QVariant & value, AxisPosition axis, int role) {
	if (axis < AxisX || axis >= AxisYRight)
		return false;	// the right y axis is not used
	const bool unitRole = role == AxisUnitId || role == AxisDateTimeEnabled || role == AxisDateTimeZero;
	if (m_xValues.empty() || !unitRole)
		return AbstractBarSeriesModel::setAxisData(value, axis, role);

	const KOR::Unit previousX = m_xValuesConverted.m_unit;
	const KOR::Unit previousY = m_yValues.front().m_unit;
	const AxisInformation saved = m_axisInformation[axis];
	{
		const QSignalBlocker blocker(this);
		if (!AbstractBarSeriesModel::setAxisData(value, axis, role))
			return false;
	}

	// the data of the axis in its new unit, made before anything else changes
	const XTarget xt = xTarget();
	const KOR::Unit yUnit = m_axisInformation[AxisYLeft].m_axisUnit;
	KOR::UnitVector xDrawn;
	std::vector<KOR::UnitVector> groups;
	bool fitting = true;
	try {
		if (axis == AxisX) {
			fitting = fits(m_xValues.m_unit, xt.unit);
			if (fitting)
				xDrawn = drawnValues(m_xValues, xt);
		}
		else {
			for (const KOR::UnitVector & g : m_yValues)
				fitting = fitting && fits(g.m_unit, yUnit);
			if (fitting) {
				groups = m_yValues;
				for (KOR::UnitVector & g : groups)
					g.convert(yUnit);
			}
		}
	}
	catch (KOR::Exception &) {
		fitting = false;
	}
	if (!fitting) {
		m_axisInformation[axis] = saved;	// a unit the data cannot follow is not kept
		return false;
	}

	// the arrays stay where the chart reads them; fixed ranges follow into the new unit
	if (axis == AxisX) {
		assignKeepingStorage(m_xValuesConverted, xDrawn);
		if (previousX.id() != 0 && !m_axisInformation[AxisX].m_dateTimeEnabled && !m_axisInformation[AxisX].m_autoscale)
			convertRange(AxisX, previousX, xt.unit);
	}
	else {
		for (std::size_t i = 0; i < groups.size(); ++i)
			assignKeepingStorage(m_yValues[i], groups[i]);
		if (previousY.id() != 0 && !m_axisInformation[AxisYLeft].m_autoscale)
			convertRange(AxisYLeft, previousY, yUnit);
	}
	Q_EMIT axisChanged(axis, role);
	return true;
}


void BarSeriesContentModel::convertRange(AxisPosition axis, const KOR::Unit & from, const KOR::Unit & to) {
	if (from == to)
		return;
	double minimum = m_axisInformation[axis].m_minimum;
	double maximum = m_axisInformation[axis].m_maximum;
	try {
		const KOR::UnitList & units = KOR::UnitList::instance();
		units.convert(from, to, minimum);
		units.convert(from, to, maximum);
	}
	catch (KOR::Exception &) {
		return;	// the axis keeps its range
	}
	setAxisData(minimum, axis, AxisMinimum);
	setAxisData(maximum, axis, AxisMaximum);
}

} // namespace CHL
