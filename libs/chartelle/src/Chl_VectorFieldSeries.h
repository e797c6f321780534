#ifndef Chl_VectorFieldSeriesH
#define Chl_VectorFieldSeriesH

#include <QString>

#include <qwt_interval.h>

#include "Chl_ChartSeries.h"

namespace CHL {

class PlotVectorField;

/*! The series of a vector-field chart: arrows drawn by a PlotVectorField over the
	construction lines. The samples are copied when handed over.
*/
class VectorFieldSeries : public ChartSeries {
	Q_OBJECT
public:
	/*! A series with an empty title and no chart. */
	VectorFieldSeries();
	/*! Creates the vector field with 'title' and attaches it to 'chart'. */
	VectorFieldSeries(Chart * chart, const QString & title);
	~VectorFieldSeries() override;

	/*! 6. */
	int type() const override;

	/*! Copies 'count' samples: position (x[i], y[i]) with the vector (vx[i], vy[i]).
		A count of 0 (or a missing array) leaves an empty field.
	*/
	void setData(unsigned int count, const double * x, const double * y, const double * vx, const double * vy);

	/*! The magnitude range of the arrows (colours and lengths). */
	void setZValueRange(const QwtInterval & range);

	const PlotVectorField * vectorField() const;
	PlotVectorField * vectorField();
};

} // namespace CHL

#endif // Chl_VectorFieldSeriesH
