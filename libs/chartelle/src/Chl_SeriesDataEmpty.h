#ifndef Chl_SeriesDataEmptyH
#define Chl_SeriesDataEmptyH

#include <QPointF>
#include <QRectF>

#include <qwt_series_data.h>

namespace CHL {

/*! The data of a curve that has none yet: one point at the origin and an empty bounding
	rectangle there, so that the curve neither draws nor widens the axes.
*/
class SeriesDataEmpty : public QwtSeriesData<QPointF> {
public:
	/*! 1. */
	size_t size() const override;
	/*! The point (0, 0), whatever the index. */
	QPointF sample(size_t i) const override;
	/*! The rectangle of size 0 x 0 at (0, 0). */
	QRectF boundingRect() const override;
};

} // namespace CHL

#endif // Chl_SeriesDataEmptyH
