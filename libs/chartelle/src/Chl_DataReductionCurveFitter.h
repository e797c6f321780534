#ifndef Chl_DataReductionCurveFitterH
#define Chl_DataReductionCurveFitterH

#include <QPolygonF>

#include <qwt_weeding_curve_fitter.h>

namespace CHL {

/*! Thins out long curves before they are drawn into vector graphics: keeps only the points
	that change the drawn line noticeably (Douglas-Peucker weeding in chunks of 100 points).

	The tolerance grows from 1e-4 by factors of 10 until the curve has at most 500 points, up
	to 0.1; the result at 0.1 is taken whatever its size. Each call reports the reduction as a
	progress message (level 2).
*/
class DataReductionCurveFitter : public QwtWeedingCurveFitter {
public:
	/*! Points processed together by the weeding. */
	static const unsigned int CHUNK_SIZE = 100;
	/*! Points a curve should have at most. */
	static const int TARGET_POINTS = 500;

	explicit DataReductionCurveFitter(double tolerance = 1.0);
	~DataReductionCurveFitter() override;

	/*! The thinned-out polygon. Leaves the fitter with the chunk size and the last tolerance. */
	QPolygonF fitCurve(const QPolygonF & points) const override;
};

} // namespace CHL

#endif // Chl_DataReductionCurveFitterH
