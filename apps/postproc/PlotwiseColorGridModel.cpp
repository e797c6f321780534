/*
 * Holds one rectangular grid of cell values and serves it to the chart as a single series.
 * setGrid() fixes the borders, units and lines and fills the cells with NaN; setValues() then
 * exchanges the numbers within that layout, so it has to come second. Both wrap their change in a
 * model reset, and seriesData() hands out addresses of the model's own vectors rather than copies.
 */
#include "PlotwiseColorGridModel.h"

#include <cmath>
#include <limits>

namespace {

// The roles carry a plain void pointer, hence the const_cast. The address holds only until the
// vector is next reassigned, and an empty vector gives null.
void * pointer(const std::vector<double> & v) {
	return v.empty() ? nullptr : const_cast<double *>(v.data());
}

} // namespace


PlotwiseColorGridModel::PlotwiseColorGridModel(QObject * parent) :
	CHL::AbstractColorGridSeriesModel(parent)
{
}


PlotwiseColorGridModel::~PlotwiseColorGridModel() {
}


void PlotwiseColorGridModel::setGrid(const std::vector<double> & x, const std::vector<double> & y,
									 const KOR::Unit & coordinateUnit, const KOR::Unit & valueUnit,
									 std::unique_ptr<RESFILE::ConstructionLines2D> lines)
{
	beginResetModel();
	// One border encloses no cell, so both directions are emptied together and the counts stay in
	// step with the vectors. With 4 x borders and 3 y borders there are 3 x 2 cells.
	if (x.size() < 2 || y.size() < 2) {
		m_x.clear();
		m_y.clear();
		m_columns = m_rows = 0;
	}
	else {
		m_x = x;
		m_y = y;
		m_columns = static_cast<unsigned int>(x.size() - 1);
		m_rows = static_cast<unsigned int>(y.size() - 1);
	}
	m_values.assign(static_cast<std::size_t>(m_columns) * m_rows, std::numeric_limits<double>::quiet_NaN());
	m_lines = std::move(lines);
	m_axisInformation[AxisX].m_axisUnit = coordinateUnit;
	m_axisInformation[AxisYLeft].m_axisUnit = coordinateUnit;
	m_axisInformation[AxisYRight].m_axisUnit = valueUnit;
	endResetModel();
}


void PlotwiseColorGridModel::clearGrid() {
	// The units are references into the model's own axis information, so setGrid() assigns them to
	// themselves and they survive the clearing.
	setGrid(std::vector<double>(), std::vector<double>(), m_axisInformation[AxisX].m_axisUnit,
			m_axisInformation[AxisYRight].m_axisUnit, nullptr);
}


void PlotwiseColorGridModel::setValues(const std::vector<double> & values) {
	// Another length would break the row and column arithmetic of value().
	if (values.size() != m_values.size())
		return;
	beginResetModel();
	m_values = values;
	endResetModel();
}


double PlotwiseColorGridModel::value(unsigned int column, unsigned int row) const {
	if (column >= m_columns || row >= m_rows)
		return std::numeric_limits<double>::quiet_NaN();
	// Row by row: with 3 columns, column 2 of row 1 is entry 5.
	return m_values[static_cast<std::size_t>(row) * m_columns + column];
}


int PlotwiseColorGridModel::seriesCount() const {
	return m_columns > 0 && m_rows > 0 ? 1 : 0;
}


QVariant PlotwiseColorGridModel::seriesData(int seriesIndex, int role) const {
	if (seriesIndex < 0 || seriesIndex >= seriesCount())
		return QVariant();
	switch (role) {
		case ColorGridXValues :		return QVariant::fromValue(pointer(m_x));
		case ColorGridXCount :		return static_cast<unsigned int>(m_x.size());
		case ColorGridYValues :		return QVariant::fromValue(pointer(m_y));
		case ColorGridYCount :		return static_cast<unsigned int>(m_y.size());
		case ColorGridValueCountX :	return m_columns;
		case ColorGridValueCountY :	return m_rows;
		case ColorGridValues :		return QVariant::fromValue(pointer(m_values));
		// Roles such as colour map and scaling are left to the base class.
		default :					return AbstractColorGridSeriesModel::seriesData(seriesIndex, role);
	}
}


void PlotwiseColorGridModel::calculateGlobalMinMax() {
	// The range starts inverted, so lo <= hi holds only once a number was seen; with NaN alone the
	// previous range stays.
	double lo = std::numeric_limits<double>::infinity();
	double hi = -lo;
	for (double v : m_values) {
		if (std::isnan(v))
			continue;
		lo = std::min(lo, v);
		hi = std::max(hi, v);
	}
	if (lo <= hi) {
		m_minimumZ = lo;
		m_maximumZ = hi;
	}
}


const RESFILE::ConstructionLines2D * PlotwiseColorGridModel::constructionLines() const {
	return m_lines.get();
}
