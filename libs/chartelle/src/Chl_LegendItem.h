#ifndef Chl_LegendItemH
#define Chl_LegendItemH

#include <qwt_plot_legenditem.h>

namespace CHL {

/*! The legend of a chart inside its canvas, with a margin of 4 pixels. */
class LegendItem : public QwtPlotLegendItem {
public:
	LegendItem();
	~LegendItem() override;
};

} // namespace CHL

#endif // Chl_LegendItemH
