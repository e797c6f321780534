#ifndef HM_ModuleSourceVolumeAbsorptionH
#define HM_ModuleSourceVolumeAbsorptionH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! Short-wave radiation absorbed inside a translucent layer ("ThermalLoadVolumeAbsorption",
	W/m3, heat balance): of the radiation q = (1 - Reflection) Q0 entering at the surface of
	the active "VolumeAbsorption" field condition, the element absorbs q (E(d1) - E(d2)) / D
	between the depths d1 and d2 of its faces (D its width along the penetration direction),
	with Beer-Lambert attenuation E(d) = e^(-k1 d), or with a second band of weight w,
	E(d) = w e^(-k2 d) + (1 - w) e^(-k1 d). "VolumeAbsorptionOutRadiation" (W/m2) stays 0.
*/
class ModuleSourceVolumeAbsorption : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceVolumeAbsorption"; }
	const char * description() const override { return "Simple predefined energy source (KOR)"; }
	/*! Checks the element's active VolumeAbsorption condition: SWRadiationImposed reference,
		FlowDirection, and a direction along the axis in a rotation-symmetric grid. Throws
		KOR::Exception ("[ModuleSourceVolumeAbsorption::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Throws KOR::Exception ("[ModuleSourceVolumeAbsorption::updateSources]") when the active
		condition has no SWRadiationImposed reference.
	*/
	void updateSources(unsigned int element) override;

	unsigned int	m_sourceIndex = 0;
	unsigned int	m_outRadiationIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceVolumeAbsorptionH
