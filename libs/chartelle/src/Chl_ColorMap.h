#ifndef Chl_ColorMapH
#define Chl_ColorMapH

#include <QColor>
#include <QList>
#include <QMetaType>

class TiXmlElement;

namespace CHL {

/*! How the values of a colour-grid or vector-field series are coloured: a linear map (colour
	stops on the unit interval between which the plot blends) or an alpha map of one colour.
	A copyable value; travels inside a QVariant (meta type "CHL::ColorMap").

	A map built from a longer source list (a preset or a file) keeps that list as its original
	stops, so that it can be resampled to any number of intervals without losing detail. The
	linear stops are the stops in use. Users rely on ascending positions, and a drawable linear
	map has at least two stops, the first at 0 and the last at 1 (checked when the map is turned
	into a plot colour map, ColorMapCreator).
*/
class ColorMap {
public:
	enum ColorMapType {
		LinearMap,
		AlphaMap
	};

	/*! One colour at a position of the unit interval (0 the low end, 1 the high end). */
	struct ColorStop {
		ColorStop() = default;
		ColorStop(double position, const QColor & color) : position(position), color(color) {}
		double	position = 0;
		QColor	color;
	};

	/*! A linear map from red through yellow, green and cyan to blue in ten intervals. */
	ColorMap();

	/*! A linear map of 'count' intervals from 'first' to 'last', blended in HSV (the hue
		moves linearly, without wrapping round the colour circle); the end stops keep the
		given colours, alpha included, interior stops are opaque. Empties the original stops.
		A count of 0 throws KOR::Exception (the type is then already LinearMap, the stops are
		unchanged).
	*/
	void setLinearMap(const QColor & first, const QColor & last, unsigned int count);
	/*! An alpha map of 'color'; empties both stop lists. */
	void setAlphaMap(const QColor & color);
	/*! Rebuilds the linear stops as 'count' intervals resampled in RGB from the original
		stops (a count of 0 acts as 1). Fewer than two original stops throw KOR::Exception and
		change nothing.
	*/
	void interpolateColorMap(unsigned int count);

	/*! Writes "Type", "ColorStops", "OriginalColorStops" (when there are original stops) and
		"AlphaColor" into 'element', which the caller has created and named.
	*/
	void writeXML(TiXmlElement * element) const;
	/*! Reads the content written by writeXML(); elements are looked up by name. Both stop
		lists are replaced; type and alpha colour only when present. Throws KOR::Exception
		("Error reading ColorMap." on top) for a stop without its attributes or with a position
		that is no number, not in 0..1 or below its predecessor; the map keeps what was read up
		to then.
	*/
	void readXML(const TiXmlElement * element);

	ColorMapType		m_type = LinearMap;
	QColor				m_alphaColor = Qt::black;
	/*! Source stops for interpolateColorMap(); empty for maps made by setLinearMap() or
		setAlphaMap().
	*/
	QList<ColorStop>	m_originalColorStops;
	/*! The stops in use. */
	QList<ColorStop>	m_linearColorStops;
};

} // namespace CHL

Q_DECLARE_METATYPE(CHL::ColorMap)

#endif // Chl_ColorMapH
