#ifndef Chl_ColorGridSeriesDummyModelH
#define Chl_ColorGridSeriesDummyModelH

#include "Chl_AbstractColorGridSeriesModel.h"

namespace CHL {

/*! A colour-grid model without data: the model a colour-grid style is read into, from which
	the chosen settings are taken over to a chart's own model. It has one series and answers
	no data role.
*/
class ColorGridSeriesDummyModel : public AbstractColorGridSeriesModel {
	Q_OBJECT
public:
	using AbstractColorGridSeriesModel::AbstractColorGridSeriesModel;

	/*! 1. */
	int seriesCount() const override;
	/*! Nothing: there are no data. */
	void calculateGlobalMinMax() override;
};

} // namespace CHL

#endif // Chl_ColorGridSeriesDummyModelH
