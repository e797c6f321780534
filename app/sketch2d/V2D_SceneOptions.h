#ifndef V2D_SceneOptionsH
#define V2D_SceneOptionsH

#include <QColor>

#include "V2D_ObjectsVisibility.h"

namespace V2D {

/*! What the sketch shows and how its background looks: item visibilities (materials,
	interfaces and contact conditions shown; initial conditions, field conditions and outputs
	hidden), background colour (white), grid colour (grey) and grid flag (off).
*/
struct SceneOptions {
	bool operator==(const SceneOptions & other) const {
		return m_objectVisibilities == other.m_objectVisibilities && m_backgroundColor == other.m_backgroundColor
				&& m_gridColor == other.m_gridColor && m_gridVisible == other.m_gridVisible;
	}
	bool operator!=(const SceneOptions & other) const { return !operator==(other); }

	ObjectVisibilities	m_objectVisibilities = {{ OV_Shown, OV_Shown, OV_Shown, OV_Hidden, OV_Hidden, OV_Hidden }};
	QColor				m_backgroundColor = QColor(Qt::white);
	QColor				m_gridColor = QColor(Qt::gray);
	bool				m_gridVisible = false;
};

} // namespace V2D

#endif // V2D_SceneOptionsH
