#ifndef HM_ModuleSourceLongWaveRadExchangeH
#define HM_ModuleSourceLongWaveRadExchangeH

#include "HM_AbstractModuleSource.h"

namespace HYGRION_MODEL {

/*! Long-wave radiation exchange across an air cavity ("LongWaveRadiationLoad", W/m3, heat
	balance): an element with an exchange partner in direction d (set up by the model from the
	active "LongWaveRadiation" field condition) gains
	sigma (T_p^4 - T^4) / (1/eps_a + 1/eps_b - 1) / w_d, as between two parallel grey surfaces,
	spread over its width w_d. The terms of all directions with a partner are added, so that
	what one element of every pair gains its partner loses.
*/
class ModuleSourceLongWaveRadExchange : public AbstractModuleSource {
public:
	const char * identifier() const override { return "SourceLongWaveRadExchange"; }
	const char * description() const override { return "Long wave radiation exchange in a cavity (KOR)"; }
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateSources(unsigned int element) override;

	unsigned int	m_sourceIndex = 0;
	unsigned int	m_temperatureIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleSourceLongWaveRadExchangeH
