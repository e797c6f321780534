#ifndef V2D_AreaStyleH
#define V2D_AreaStyleH

#include <QColor>

namespace V2D {

/*! How the sketch draws the areas of one definition (field condition, initial condition,
	output) or a marked area: fill colour, alpha, hatch brush and whether it is shown.
	Default: yellow, alpha 120, brush 12 (Qt::BDiagPattern, backward diagonal hatching), visible.
*/
struct AreaStyle {
	AreaStyle() = default;
	AreaStyle(const QColor & color, int alpha, int brush, bool visible) :
		m_color(color), m_alpha(alpha), m_brush(brush), m_visible(visible)
	{}

	bool operator==(const AreaStyle & other) const {
		return m_color == other.m_color && m_alpha == other.m_alpha && m_brush == other.m_brush
				&& m_visible == other.m_visible;
	}
	bool operator!=(const AreaStyle & other) const { return !operator==(other); }

	/*! Fill colour. */
	QColor	m_color = QColor(Qt::yellow);
	/*! Alpha of the fill, 0 (transparent) to 255. */
	int		m_alpha = 120;
	/*! Brush style, a Qt::BrushStyle number. */
	int		m_brush = 12;
	/*! Whether the areas are drawn. */
	bool	m_visible = true;
};

} // namespace V2D

#endif // V2D_AreaStyleH
