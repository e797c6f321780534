#ifndef Chl_DateScaleEngineH
#define Chl_DateScaleEngineH

#include <qwt_date_scale_engine.h>

namespace CHL {

/*! The scale engine of an axis in date-time mode: places ticks at calendar dates and times,
	in UTC unless told otherwise.
*/
class DateScaleEngine : public QwtDateScaleEngine {
public:
	DateScaleEngine();
};

} // namespace CHL

#endif // Chl_DateScaleEngineH
