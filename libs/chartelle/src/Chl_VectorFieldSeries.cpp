/*
 * Feeds samples and a magnitude range to a vector field plot item held by the base series. The
 * constructor hands a new PlotVectorField to ChartSeries, and the accessors cast m_ser back to
 * that type without a check, so m_ser must keep pointing to such an item.
 */
#include "Chl_VectorFieldSeries.h"

#include <QVector>

#include <qwt_samples.h>

#include "Chl_PlotVectorField.h"

namespace CHL {

VectorFieldSeries::VectorFieldSeries() :
	VectorFieldSeries(nullptr, QString())
{
}


VectorFieldSeries::VectorFieldSeries(Chart * chart, const QString & title) :
	ChartSeries(new PlotVectorField(title), chart)
{
}


VectorFieldSeries::~VectorFieldSeries() = default;


int VectorFieldSeries::type() const {
	return 6;
}


const PlotVectorField * VectorFieldSeries::vectorField() const {
	return static_cast<const PlotVectorField *>(m_ser);
}


PlotVectorField * VectorFieldSeries::vectorField() {
	return static_cast<PlotVectorField *>(m_ser);
}


void VectorFieldSeries::setData(unsigned int count, const double * x, const double * y, const double * vx,
								const double * vy)
{
	QVector<QwtVectorFieldSample> samples;
	// Each array must hold at least count values. With a null array the empty list is still set
	// below.
	if (x != nullptr && y != nullptr && vx != nullptr && vy != nullptr) {
		samples.reserve(static_cast<qsizetype>(count));
		for (unsigned int i = 0; i < count; ++i)
			samples.append(QwtVectorFieldSample(x[i], y[i], vx[i], vy[i]));
	}
	vectorField()->setSamples(samples);
}


void VectorFieldSeries::setZValueRange(const QwtInterval & range) {
	vectorField()->setMagnitudeRange(range);
}

} // namespace CHL
