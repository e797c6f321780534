#ifndef Chl_ColorMapCreatorH
#define Chl_ColorMapCreatorH

class QwtColorMap;

namespace CHL {

class ColorMap;

/*! Turns a colour map into a colour map of the plotting library. */
class ColorMapCreator {
public:
	/*! A new QwtColorMap, owned by the caller (the plot items that take it own it then): a
		QwtAlphaColorMap of the alpha colour for an alpha map; for a linear map a
		QwtLinearColorMap in RGB with fixed colours ('fixedColors' true) or scaled colours,
		holding the map's stops. A linear map with fewer than two stops, or whose first stop is
		not at 0 or last stop not at 1, gives an error message and the plot library's default
		map. Null for any other type. Throws nothing.
	*/
	static QwtColorMap * createColorMap(const ColorMap & colorMap, bool fixedColors);
};

} // namespace CHL

#endif // Chl_ColorMapCreatorH
