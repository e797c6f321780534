#ifndef HM_ModuleSourceSaltCrystallizationH
#define HM_ModuleSourceSaltCrystallizationH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! The crystallisation source of the salt model ("SourceSaltCrystallization"): contributes
	nothing, because the salt balance module computes the dissolution and crystallisation
	rates itself along with the element's states.
*/
class ModuleSourceSaltCrystallization : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceSaltCrystallization"; }
	const char * description() const override { return "Salt crystallization and dissolution (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> &) const override {}
	void resolveQuantityIndices() override {}
	void updateSources(unsigned int) override {}
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceSaltCrystallizationH
