/*
 * Starts the tick engine in local time, then switches it to UTC.
 */
#include "Chl_DateScaleEngine.h"

namespace CHL {

DateScaleEngine::DateScaleEngine() :
	QwtDateScaleEngine(Qt::LocalTime)
{
	setTimeSpec(Qt::UTC);
}

} // namespace CHL
