#ifndef Chl_MarkerH
#define Chl_MarkerH

#include <QFont>
#include <QMetaType>
#include <QPen>
#include <QString>

class TiXmlElement;

namespace CHL {

/*! A marker of a cartesian chart: a horizontal or vertical line or a cross at a position, with
	an optional label. Travels inside a QVariant (meta type "CHL::Marker").
*/
struct Marker {
	/*! A QwtPlotMarker::LineStyle value: 0 no line, 1 horizontal, 2 vertical, 3 cross. */
	int		m_markerType = 2;
	/*! Position in plot coordinates of the marker's axes. */
	double	m_xPos = 0;
	double	m_yPos = 0;
	/*! Plot axis ids (QwtAxis: 0 left y, 1 right y, 2 bottom x, 3 top x), not model axis positions. */
	int		m_xAxisId = 2;
	int		m_yAxisId = 0;
	/*! Label text; empty for no label. */
	QString	m_labelText;
	QFont	m_labelFont;
	/*! Qt::Alignment flags of the label relative to the position, Qt::AlignLeft | Qt::AlignBottom. */
	int		m_labelAlignment = 0x41;
	/*! A Qt::Orientation value. */
	int		m_labelOrientation = 2;
	/*! Distance in pixels between line and label. */
	int		m_spacing = 8;
	QPen	m_linePen;
	/*! Drawing order among the plot items. */
	int		m_zOrder = 90;

	/*! Appends a "Marker" element with the fields that differ from a default marker (every
		field when 'writeDefaultValues' is true) and returns it.
	*/
	TiXmlElement * writeXML(TiXmlElement * parent, bool writeDefaultValues) const;
	/*! Reads the fields found in a "Marker" element over the current values. A number that does
		not convert throws the base library's conversion error.
	*/
	void readXML(const TiXmlElement * element);
};

} // namespace CHL

Q_DECLARE_METATYPE(CHL::Marker)

#endif // Chl_MarkerH
