#ifndef Chl_LineSeriesDummyModelH
#define Chl_LineSeriesDummyModelH

#include "Chl_AbstractLineSeriesModel.h"

namespace CHL {

/*! A line-chart model without values: the model a line-chart style is read into, from which
	the chosen settings are taken over to a chart's own model. Its series are the records read.
*/
class LineSeriesDummyModel : public AbstractLineSeriesModel {
	Q_OBJECT
public:
	using AbstractLineSeriesModel::AbstractLineSeriesModel;

	/*! Null: the model has no values. */
	const double * xValues(unsigned int seriesIndex) const override;
	/*! Null: the model has no values. */
	const double * yValues(unsigned int seriesIndex) const override;
};

} // namespace CHL

#endif // Chl_LineSeriesDummyModelH
