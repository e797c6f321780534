#ifndef HyrNewProjectLayerH
#define HyrNewProjectLayerH

#include <string>

/*! One layer of a layered construction of the new-project assistant: in the geometry page's
	layer table and in the layer stack of imported construction data (HyrWizardSeed::m_layers).
*/
struct HyrNewProjectLayer {
	HyrNewProjectLayer() = default;
	HyrNewProjectLayer(double thickness, const std::string & materialName) :
		m_thickness(thickness), m_materialName(materialName)
	{}

	/*! Layer thickness in m. */
	double			m_thickness = 0;
	/*! Display name (UTF-8) of the layer's material reference; empty = no material. */
	std::string		m_materialName;
};

#endif // HyrNewProjectLayerH
