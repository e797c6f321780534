/*
 * Answers with one fixed series and computes no value range.
 */
#include "Chl_ColorGridSeriesDummyModel.h"

namespace CHL {

int ColorGridSeriesDummyModel::seriesCount() const {
	return 1;
}


void ColorGridSeriesDummyModel::calculateGlobalMinMax() {
}

} // namespace CHL
