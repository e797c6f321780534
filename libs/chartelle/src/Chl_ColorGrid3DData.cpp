/*
 * Carries a colour grid to the spectrogram as borrowed array pointers plus a z interval, the one
 * part that can change after construction. The constructor refuses an empty grid, so a first and a
 * last coordinate exist in both directions. Until setInterval() supplies a z interval, it is
 * reversed and therefore invalid.
 */
#include "Chl_ColorGrid3DData.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

namespace CHL {

ColorGrid3DData::ColorGrid3DData(unsigned int xGridSize, const double * xValues, unsigned int yGridSize,
								 const double * yValues, unsigned int valueCountX, unsigned int valueCountY,
								 const double * values) :
	m_xGridSize(xGridSize),
	m_xValues(xValues),
	m_yGridSize(yGridSize),
	m_yValues(yValues),
	m_valueCountX(valueCountX),
	m_valueCountY(valueCountY),
	m_values(values),
	m_zInterval(0, -1)
{
	// the spectrogram reads the first and last grid coordinates of both directions
	if (xGridSize == 0 || yGridSize == 0)
		throw KOR::Exception(KOR::FormatString("Empty grid: %1 x and %2 y grid coordinates.").arg(xGridSize).arg(yGridSize),
							 "[ColorGrid3DData::ColorGrid3DData]");
}


ColorGrid3DData::~ColorGrid3DData() = default;


QwtInterval ColorGrid3DData::interval(Qt::Axis axis) const {
	if (axis == Qt::ZAxis)
		return m_zInterval;
	return QwtInterval(0, -1);
}


void ColorGrid3DData::setInterval(Qt::Axis axis, const QwtInterval & interval) {
	Q_ASSERT(axis == Qt::ZAxis);
	// The assertion is gone in release builds; this test then keeps an x or y interval out of
	// m_zInterval.
	if (axis == Qt::ZAxis)
		m_zInterval = interval;
}


double ColorGrid3DData::value(double, double) const {
	return 0;
}

} // namespace CHL
