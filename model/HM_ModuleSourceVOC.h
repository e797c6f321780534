#ifndef HM_ModuleSourceVOCH
#define HM_ModuleSourceVOCH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! A predefined VOC emission of VOCSource field conditions (SOURCE "VOCSource", kg/m3s, summed
	into the gas phase of the pollutant balance): the current value of the climate condition
	"VOCSource" of the element's active condition, 0 without one.
*/
class ModuleSourceVOC : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceVOC"; }
	const char * description() const override { return "Simple predefined VOC source (KOR)"; }
	/*! Checks the climate reference of every VOCSource condition of the element, active now or
		later. Throws KOR::Exception ("[ModuleSourceVOC::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int element) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateSources(unsigned int element) override;

	unsigned int	m_vocSourceIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceVOCH
