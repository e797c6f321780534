#ifndef V2D_ConstructionViewSetup2DH
#define V2D_ConstructionViewSetup2DH

#include <vector>

#include "V2D_ConstructionData2D.h"
#include "V2D_ConstructionViewSettings.h"
#include "V2D_MarkedArea.h"

namespace HYGRION {
class Project;
}

namespace V2D {

/*! One printed sketch of a report: the project extract with its colour maps, the settings of
	the sketch, its highlighted areas, the printed height and the drawing scale. The report
	fills the public members, hands the record to the report item and then drops it.
*/
class ConstructionViewSetup2D {
public:
	/*! Empty extract, default settings, no marked areas, height -1, scale 1. */
	ConstructionViewSetup2D() = default;
	/*! The extract of 'project' (not null) with simplified material assignments; everything
		else as by default. Throws as ConstructionData2D does.
	*/
	explicit ConstructionViewSetup2D(const HYGRION::Project * project);

	/*! Project extract with its colour maps. */
	ConstructionData2D			m_data;
	/*! Settings of this sketch. */
	ConstructionViewSettings	m_settings;
	/*! Highlighted areas of this sketch (such as the areas with frost risk). */
	std::vector<MarkedArea>		m_markedAreas;
	/*! Height of the printed sketch before the report scale factor is applied; 0 or less means
		half the item width.
	*/
	double						m_sketchHeight = -1.0;
	/*! Drawing scale (scene units per millimetre) of the print scene. */
	double						m_scaleFactor = 1.0;
};

} // namespace V2D

#endif // V2D_ConstructionViewSetup2DH
