/*
 * Answers a null x and y array for whatever series index is passed.
 */
#include "Chl_LineSeriesDummyModel.h"

namespace CHL {

const double * LineSeriesDummyModel::xValues(unsigned int) const {
	return nullptr;
}


const double * LineSeriesDummyModel::yValues(unsigned int) const {
	return nullptr;
}

} // namespace CHL
