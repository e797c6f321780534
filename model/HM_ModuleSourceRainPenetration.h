#ifndef HM_ModuleSourceRainPenetrationH
#define HM_ModuleSourceRainPenetrationH

#include <utility>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Interface.h>

#include "HM_AbstractModuleSource.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! Rain water that passes a cladding and is released behind it: in the elements of an active
	"RainSource" field condition, the fraction RainFraction of the normal rain load on the
	interface the condition names ("OtherInterfaceReference", its active "WindDrivenRain"
	condition), spread evenly over the thickness of the range along FlowDirection
	("MoistureLoadRainPenetration", kg/m3s), with the enthalpy of water at the air temperature
	("MoistureLoadEnthalpyRainPenetration", W/m3). Throttled to 0 within 1e-6 m3/m3 of the
	element's THETA_EFF; no source at or below MinRainTemperature or for a rain load that is
	not positive.
*/
class ModuleSourceRainPenetration : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceRainPenetration"; }
	const char * description() const override { return "Source of rain water which penetrates through a cladding."; }
	/*! Checks every RainSource condition of the element: the referenced interface must exist
		and its rain conditions must have the climate references and interface parameters of
		their kind. Throws KOR::Exception ("[ModuleSourceRainPenetration::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateSources(unsigned int element) override;

	/*! The active boundary condition of the type on the interface (the last one without
		schedule or with a schedule active now); null when none.
	*/
	static const HYGRION::BoundaryCond * activeBCParametrization(const HYGRION::Interface * iface,
																 HYGRION::BoundaryCond::condition_t type);

	/*! Set-up: the interface that each checked RainSource condition names (looked up by name
		once, in prepareCalculations(); read-only during the evaluation).
	*/
	std::vector<std::pair<const HYGRION::FieldCond *, const HYGRION::Interface *> >	m_interfaces;

	unsigned int	m_temperatureIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_moistureLoadIndex = 0;
	unsigned int	m_moistureLoadEnthalpyIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceRainPenetrationH
