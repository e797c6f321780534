/*
 * Sets the margin at construction; all other behaviour is QwtPlotLegendItem's.
 */
#include "Chl_LegendItem.h"

namespace CHL {

LegendItem::LegendItem() {
	setMargin(4);
}


LegendItem::~LegendItem() {
}

} // namespace CHL
