#ifndef V2D_MarkedAreaH
#define V2D_MarkedAreaH

#include <QString>

#include "V2D_AreaStyle.h"

namespace V2D {

/*! An extra rectangle of grid cells with a style of its own that a printed sketch highlights,
	such as the areas with frost risk.
*/
struct MarkedArea {
	bool operator==(const MarkedArea & other) const {
		return m_name == other.m_name && m_xStart == other.m_xStart && m_yStart == other.m_yStart
				&& m_xEnd == other.m_xEnd && m_yEnd == other.m_yEnd && m_style == other.m_style;
	}
	bool operator!=(const MarkedArea & other) const { return !operator==(other); }

	/*! Name shown for the area. */
	QString		m_name;
	/*! Inclusive range of grid cells. */
	int			m_xStart = 0;
	int			m_yStart = 0;
	int			m_xEnd = 0;
	int			m_yEnd = 0;
	/*! How the area is drawn. */
	AreaStyle	m_style;
};

} // namespace V2D

#endif // V2D_MarkedAreaH
