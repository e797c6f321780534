/*
 * Stands for a series without data by a single point at the origin.
 */
#include "Chl_SeriesDataEmpty.h"

namespace CHL {

size_t SeriesDataEmpty::size() const {
	return 1;
}


QPointF SeriesDataEmpty::sample(size_t) const {
	return QPointF(0, 0);
}


QRectF SeriesDataEmpty::boundingRect() const {
	return QRectF(0, 0, 0, 0);
}

} // namespace CHL
