#ifndef Chl_PlotMarkerH
#define Chl_PlotMarkerH

#include <qwt_plot_marker.h>

namespace CHL {

struct Marker;

/*! A marker line or point of a chart, set up in one step from a marker record. */
class PlotMarker : public QwtPlotMarker {
public:
	PlotMarker();
	~PlotMarker() override;

	/*! Takes over line style, position, axes, label (text in automatic format with the
		record's font, alignment, orientation), spacing, line pen and z order of 'marker'.
	*/
	void setProperties(const Marker & marker);
};

} // namespace CHL

#endif // Chl_PlotMarkerH
