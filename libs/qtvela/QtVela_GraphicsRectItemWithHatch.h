#ifndef QtVela_GraphicsRectItemWithHatchH
#define QtVela_GraphicsRectItemWithHatchH

#include <QGraphicsRectItem>
#include <QPen>

#include "QtVela_Export.h"

namespace QtVela {

/*! Hatch pattern of a layer rectangle; the values are stored in construction layers. Values above
	HT_Insulation draw nothing.
*/
enum HatchingType : int {
	HT_None,				///< plain fill
	HT_Horizontal,			///< horizontal lines
	HT_Vertical,			///< vertical lines
	HT_ObliqueLeftToRight,	///< 45 degree lines falling from upper left to lower right
	HT_ObliqueRightToLeft,	///< 45 degree lines rising from lower left to upper right
	HT_Cross,				///< both oblique families
	HT_Grid,				///< horizontal and vertical lines
	HT_Insulation			///< the insulation symbol
};

/*! A rectangle item that draws a hatch pattern over its fill, in its own hatch pen, and shows its
	selection as a heavy black outline (three times the item pen's width) over the plain fill
	instead of Qt's dashed frame. GUI thread only.
*/
class QTVELA_EXPORT GraphicsRectItemWithHatch : public QGraphicsRectItem {
public:
	/*! Hatch lines 'distance' scene units apart (none for 0 or less, except the insulation symbol,
		which never uses less than 3); black hatch pen of width 1; not rotated; no parent item.
	*/
	GraphicsRectItemWithHatch(HatchingType type, double distance);

	HatchingType hatchingType() const { return m_type; }
	double hatchDistance() const { return m_distance; }

	QPen hatchPen() const { return m_hatchPen; }
	/*! Sets the pen of the hatch lines and repaints. */
	void setHatchPen(const QPen & pen);

	/*! With true the insulation loops run along the left and right edges also in a rectangle
		wider than high.
	*/
	void setRotated(bool rotated) { m_rotated = rotated; }
	bool isRotated() const { return m_rotated; }

	void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;

private:
	HatchingType	m_type;
	double			m_distance;
	QPen			m_hatchPen;
	bool			m_rotated;
};

} // namespace QtVela

#endif // QtVela_GraphicsRectItemWithHatchH
