#ifndef V2D_MeasurementChainGraphicsItemH
#define V2D_MeasurementChainGraphicsItemH

#include <vector>

#include <QGraphicsLineItem>
#include <QString>

#include "V2D_MeasurementChain.h"
#include "V2D_SketchGrid.h"

namespace V2D {

/*! The dimension line of one measurement chain: a line parallel to the construction with a tick
	at every distinct boundary coordinate of the chain's materials and edges and, between
	neighbouring ticks, the distance as a label in the chosen unit. Horizontal chains lie below
	the construction, vertical ones left of it; chains of one orientation are stacked outwards by
	their running number.

	Two modes: on screen (the interactive sketch, whose view turns the y axis upwards) and in a
	report scene (y downwards, rows of the grid mirrored).

	Font size, line width and unit of the labels belong to the scene that shows the item: the
	scene hands its values to each of its chain items, so that sketches with different label
	settings (a report with several sketches, the open sketch dialog) do not change each other.
	Lengths are in millimetres; scene units are millimetres times the scale.
*/
class MeasurementChainGraphicsItem : public QGraphicsLineItem {
public:
	enum { Type = QGraphicsItem::UserType + 3 };

	/*! A copy of 'chain' and 'grid'; 'number' is the running number among the chains of the
		chain's orientation (1 for the first); 'labelScale' is raised to 0.1 at least. Distance 15,
		tick half length 5 x scale, font size 10, line width 1, unit "m".
		Selectable and focusable, hover events on, z value 999.
	*/
	MeasurementChainGraphicsItem(const MeasurementChain & chain, const SketchGrid & grid, bool onScreen, int number,
								 double scale, double labelScale);

	int type() const override { return Type; }

	/*! The chain the item shows. */
	const MeasurementChain & chain() const { return m_chain; }

	/*! Sets the running number of the chain's orientation and places the item again. */
	void setIndex(int number);
	/*! The running number of the chain's orientation. */
	int index() const;
	/*! Sets the spacing between construction and chain in millimetres and places the item again. */
	void setDistance(int distance);
	int distance() const { return m_distance; }
	/*! Sets the scale (scene units per millimetre) and places the item again; the tick length stays. */
	void setScale(double scale);

	/*! Label font size; the space reserved for labels follows it, so the item is placed again. */
	void setFontSize(int fontSize);
	int fontSize() const { return m_fontSize; }
	/*! Width of line and ticks in device pixels. */
	void setLineWidth(int lineWidth);
	int lineWidth() const { return m_lineWidth; }
	/*! Length unit of the labels: "mm" and "cm", any other text means metres. */
	void setUnit(const QString & unit);
	const QString & unit() const { return m_unit; }
	/*! Millimetres per label unit: 1 for "mm", 10 for "cm", 1000 otherwise. */
	double unitFactor() const { return m_unitFactor; }
	/*! The label text height of the last paint, in item units. */
	double textHeight() const { return m_textHeight; }

	/*! The label of a length in millimetres, in the item's unit (see the static form). */
	QString formatLength(double millimetres) const { return formatLength(millimetres, m_unit); }
	/*! The label of a length in millimetres in 'unit': millimetres and centimetres with at most
		two decimals, any other unit as metres with at most three, rounded half away from zero,
		with the decimal separator of the program's number locale (QtVela::Locale); trailing
		zeros and a trailing separator dropped; "-0" becomes "0".
	*/
	static QString formatLength(double millimetres, const QString & unit);

	/*! Tick positions along the chain in scene units, ascending and distinct. */
	const std::vector<double> & positions() const { return m_positions; }
	/*! The same positions in millimetres. */
	const std::vector<double> & lengths() const { return m_lengths; }
	/*! Signed distance of the line from its base in millimetres (negative: left of or below the
		construction on screen).
	*/
	int offset() const { return m_offset; }

	/*! Empty without two ticks; otherwise the line's extent and a band of half height e across it. */
	QRectF boundingRect() const override;
	QPainterPath shape() const override;
	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

protected:
	void hoverEnterEvent(QGraphicsSceneHoverEvent * event) override;
	void hoverLeaveEvent(QGraphicsSceneHoverEvent * event) override;
	/*! A press on the selected chain selects its materials and edges in the scene. */
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
	/*! With Ctrl held, the chain follows the pointer across its direction (until it is placed again). */
	void mouseMoveEvent(QGraphicsSceneMouseEvent * event) override;

private:
	/*! Collects the tick positions and places the line and the item. */
	void updateGeometry();
	/*! True when there are two ticks more than 0.001 apart. */
	bool hasExtent() const;
	bool isHorizontal() const { return m_chain.orientation() == MeasurementChain::MC_Horizontal; }

	SketchGrid			m_grid;
	MeasurementChain	m_chain;
	std::vector<double>	m_positions;
	std::vector<double>	m_lengths;
	double				m_scale;
	bool				m_onScreen;
	double				m_labelScale;
	int					m_verticalNumber = 0;
	int					m_horizontalNumber = 0;
	int					m_distance = 15;
	int					m_offset = 0;
	int					m_xPos = 0;
	int					m_yPos = 0;
	double				m_tickHalfLength;

	int					m_fontSize = 10;
	int					m_lineWidth = 1;
	QString				m_unit = QStringLiteral("m");
	double				m_unitFactor = 1000;
	double				m_textHeight = 10;
};

} // namespace V2D

#endif // V2D_MeasurementChainGraphicsItemH
