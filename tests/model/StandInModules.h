#ifndef StandInModulesH
#define StandInModulesH

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_AbstractModuleBE.h>
#include <HM_AbstractModuleFlux.h>
#include <HM_AbstractModuleSource.h>
#include <HM_BalanceEquationTypes.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleRegistry.h>

/*! Stand-in modules for the tests of the model: they answer the identifier they were created for,
	the balance equations and evaluation priorities of the real modules of that identifier, and
	record every set-up call in the factory's call log.
*/
namespace test {

/*! Balance equations of the balance-equation modules, by identifier. */
inline std::vector<HYGRION_MODEL::BalanceEquationTypes> equationsOf(const std::string & identifier) {
	using namespace HYGRION_MODEL;
	const BalanceEquationTypes P0 = pollutantEquation(0), P1 = pollutantEquation(1);
	if (identifier == "BEHeat" || identifier == "BEHeatAir" || identifier == "BEHeatAnisotropic")
		return {BET_HEAT};
	if (identifier == "BEMoisture" || identifier == "BEMoistureAnisotropic")
		return {BET_MOISTURE};
	if (identifier == "BEPollutant" || identifier == "BEAirPollutant")
		return {P0, P1};
	if (identifier == "BEHeatPollutant" || identifier == "BEHeatAirPollutant")
		return {BET_HEAT, P0, P1};
	if (identifier == "BEHeatMoistureSalt")
		return {BET_HEAT, BET_MOISTURE, saltEquation(0)};
	return {BET_HEAT, BET_MOISTURE};	// heat and moisture modules, isotropic, anisotropic, with air
}

/*! Evaluation priorities of the flux modules, by identifier; 1.0 for all others. */
inline double priorityOf(const std::string & identifier) {
	static const std::map<std::string, double> priorities = {
		{"BCFluxAirConvectionEnthalpy", 4.0}, {"BCFluxAirConvectionMoistureEnthalpy", 4.0},
		{"FluxAirConvectionEnthalpy", 4.0}, {"FluxAirConvectionMoistureEnthalpy", 4.0},
		{"BCFluxAirConvectionMoisture", 3.0}, {"BCFluxAirConvectionVOC", 3.0}, {"BCFluxSolutionContact", 3.0},
		{"FluxAirConvectionMoisture", 3.0}, {"FluxAirConvectionVOC", 3.0}, {"FluxMoistureEnthalpy", 3.0},
		{"BCFluxMoistureEnthalpy", 2.0}, {"BCFluxRainEnthalpy", 2.0}, {"FluxSaltTransport", 2.0}
	};
	std::map<std::string, double>::const_iterator it = priorities.find(identifier);
	return it == priorities.end() ? 1.0 : it->second;
}


class StandInFactory;

/*! What the stand-ins share: the factory that made them (for its settings and its call log). */
template <typename Base>
class StandIn : public Base {
public:
	StandIn(StandInFactory & factory, const std::string & identifier);
	~StandIn() override;

	const char * identifier() const override { return m_answer.c_str(); }
	const char * description() const override;
	void checkParameters() const override;
	double evaluationPriority() const override;
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void prepareCalculations(unsigned int index) override;

	StandInFactory &	m_factory;
	std::string			m_identifier;
	std::string			m_answer;
};


class StandInBE : public StandIn<HYGRION_MODEL::AbstractModuleBE> {
public:
	StandInBE(StandInFactory & factory, const std::string & identifier);
	unsigned int nEquations() const override { return static_cast<unsigned int>(m_types.size()); }
	void equationTypes(HYGRION_MODEL::BalanceEquationTypes * types) const override {
		for (std::size_t i = 0; i < m_types.size(); ++i)
			types[i] = m_types[i];
	}
	void setInitialConditions(unsigned int element, double * y) override;
	int updateStates(unsigned int, const double *) override { return 0; }
	void updateDivergences(unsigned int, double *, STEPRA::ModelInterfaceADI::FluxDirection) override {}

	std::vector<HYGRION_MODEL::BalanceEquationTypes> m_types;
};

class StandInFlux : public StandIn<HYGRION_MODEL::AbstractModuleFlux> {
public:
	using StandIn<HYGRION_MODEL::AbstractModuleFlux>::StandIn;
	void updateFlux(unsigned int) override {}
};

class StandInBCFlux : public StandIn<HYGRION_MODEL::AbstractModuleBCFlux> {
public:
	using StandIn<HYGRION_MODEL::AbstractModuleBCFlux>::StandIn;
	void updateFlux(unsigned int) override {}
};

class StandInSource : public StandIn<HYGRION_MODEL::AbstractModuleSource> {
public:
	using StandIn<HYGRION_MODEL::AbstractModuleSource>::StandIn;
	void updateSources(unsigned int) override {}
};


/*! Creates stand-ins for every identifier the registry knows while it lives. */
class StandInFactory : public HYGRION_MODEL::ModuleRegistry::StandInFactory {
public:
	StandInFactory() { HYGRION_MODEL::ModuleRegistry::setStandInFactory(this); }
	~StandInFactory() override { HYGRION_MODEL::ModuleRegistry::setStandInFactory(nullptr); }

	HYGRION_MODEL::AbstractModuleBE * createModuleBE(const std::string & identifier) override {
		return new StandInBE(*this, identifier);
	}
	HYGRION_MODEL::AbstractModuleFlux * createModuleFlux(const std::string & identifier) override {
		if (identifier.compare(0, 6, "BCFlux") == 0)
			return new StandInBCFlux(*this, identifier);
		return new StandInFlux(*this, identifier);
	}
	HYGRION_MODEL::AbstractModuleSource * createModuleSource(const std::string & identifier) override {
		return new StandInSource(*this, identifier);
	}

	/*! Identifiers whose checkParameters() throws "<identifier> cannot work." ("[<identifier>::checkParameters]"). */
	std::set<std::string>				m_failingChecks;
	/*! Identifiers whose prepareCalculations() throws for the given index. */
	std::map<std::string, unsigned int>	m_failingPreparation;
	/*! Initial values by element number, written by the balance-equation stand-ins in place of
		the value of the element's last equation.
	*/
	std::map<unsigned int, double>		m_initialValues;
	/*! Identifiers whose modules answer another identifier. */
	std::map<std::string, std::string>	m_wrongIdentifiers;
	/*! Descriptions by identifier; without one the module keeps the default (its identifier). */
	std::map<std::string, std::string>	m_descriptions;
	/*! Evaluation priorities replacing those of the real modules. */
	std::map<std::string, double>		m_priorities;
	/*! Balance equations replacing those of the real balance-equation modules. */
	std::map<std::string, std::vector<HYGRION_MODEL::BalanceEquationTypes> >	m_equations;
	/*! Quantities the modules of an identifier compute. */
	std::map<std::string, std::vector<HYGRION_MODEL::ModelQuantity> >	m_quantities;
	/*! Quantities the modules of an identifier resolve, in this order ... */
	std::map<std::string, std::vector<KOR::Quantity> >					m_resolve;
	/*! ... and the slots they got. */
	std::map<std::string, std::vector<unsigned int> >					m_resolved;
	/*! Every checkParameters(), setInitialConditions() and prepareCalculations() call and every
		deletion in order: "check X", "init X 3", "prepare X 3", "delete X". The factory must
		outlive its stand-ins.
	*/
	std::vector<std::string>			m_calls;
};


template <typename Base>
StandIn<Base>::StandIn(StandInFactory & factory, const std::string & identifier) :
	m_factory(factory), m_identifier(identifier), m_answer(identifier)
{
	std::map<std::string, std::string>::const_iterator it = factory.m_wrongIdentifiers.find(identifier);
	if (it != factory.m_wrongIdentifiers.end())
		m_answer = it->second;
}

template <typename Base>
StandIn<Base>::~StandIn() {
	m_factory.m_calls.push_back("delete " + m_identifier);
}

template <typename Base>
const char * StandIn<Base>::description() const {
	std::map<std::string, std::string>::const_iterator it = m_factory.m_descriptions.find(m_identifier);
	return it == m_factory.m_descriptions.end() ? Base::description() : it->second.c_str();
}

template <typename Base>
void StandIn<Base>::checkParameters() const {
	m_factory.m_calls.push_back("check " + m_identifier);
	if (m_factory.m_failingChecks.count(m_identifier) != 0)
		throw KOR::Exception(m_identifier + " cannot work.", "[" + m_identifier + "::checkParameters]");
}

template <typename Base>
double StandIn<Base>::evaluationPriority() const {
	std::map<std::string, double>::const_iterator it = m_factory.m_priorities.find(m_identifier);
	return it == m_factory.m_priorities.end() ? priorityOf(m_identifier) : it->second;
}

template <typename Base>
void StandIn<Base>::prepareCalculations(unsigned int index) {
	m_factory.m_calls.push_back("prepare " + m_identifier + " " + std::to_string(index));
	std::map<std::string, unsigned int>::const_iterator it = m_factory.m_failingPreparation.find(m_identifier);
	if (it != m_factory.m_failingPreparation.end() && it->second == index)
		throw KOR::Exception("Invalid input in " + std::to_string(index) + ".",
							 "[" + m_identifier + "::prepareCalculations]");
}

template <typename Base>
void StandIn<Base>::computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> & quantities) const {
	std::map<std::string, std::vector<HYGRION_MODEL::ModelQuantity> >::const_iterator it =
		m_factory.m_quantities.find(m_identifier);
	if (it != m_factory.m_quantities.end())
		quantities.insert(it->second.begin(), it->second.end());
}

template <typename Base>
void StandIn<Base>::resolveQuantityIndices() {
	std::map<std::string, std::vector<KOR::Quantity> >::const_iterator it = m_factory.m_resolve.find(m_identifier);
	if (it == m_factory.m_resolve.end())
		return;
	std::vector<unsigned int> & slots = m_factory.m_resolved[m_identifier];
	slots.clear();
	for (const KOR::Quantity & q : it->second)
		slots.push_back(HYGRION_MODEL::ModelImpl::m_self->resolveQuantityIndex(q));
}

inline StandInBE::StandInBE(StandInFactory & factory, const std::string & identifier) :
	StandIn<HYGRION_MODEL::AbstractModuleBE>(factory, identifier), m_types(equationsOf(identifier))
{
	std::map<std::string, std::vector<HYGRION_MODEL::BalanceEquationTypes> >::const_iterator it =
		factory.m_equations.find(identifier);
	if (it != factory.m_equations.end())
		m_types = it->second;
}

inline void StandInBE::setInitialConditions(unsigned int element, double * y) {
	m_factory.m_calls.push_back("init " + m_identifier + " " + std::to_string(element));
	// element e, equation k: 100 e + k
	for (std::size_t k = 0; k < m_types.size(); ++k)
		y[k] = 100.0 * element + static_cast<double>(k);
	const std::map<unsigned int, double>::const_iterator planted = m_factory.m_initialValues.find(element);
	if (planted != m_factory.m_initialValues.end() && !m_types.empty())
		y[m_types.size() - 1] = planted->second;
}

} // namespace test

#endif // StandInModulesH
