#ifndef HygrothermalWallProjectH
#define HygrothermalWallProjectH

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <KOR_Constants.h>

#include <HM_AbstractModuleFlux.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleHelpers.h>

#include "GradedWidths.h"

#include "HeatWallProject.h"

/*! Helpers of the heat and moisture tests: material files with chosen storage and transport
	functions, vapour diffusion and water contact conditions, module and slot look-ups.
*/
namespace test {

/*! What a hygrothermal test material holds. */
struct HygroMaterial {
	std::string		name = "Brick";
	std::string		flags;				///< FLAGS line; empty: none
	double			rho = 1800;
	double			ce = 850;
	double			lambda = 0.6;
	double			thetaPor = 0.3;
	double			thetaEff = 0.28;
	/*! FUNCTION blocks of [MOISTURE_STORAGE]; empty: the pC tables of the test brick. */
	std::string		storage;
	/*! FUNCTION blocks of [MOISTURE_TRANSPORT]; empty: lgKl of the test brick and MEW 10. */
	std::string		transport;
	/*! Further lines of [TRANSPORT_BASE_PARAMETERS]. */
	std::string		transportParameters;
	/*! Lines of [MECHANICAL_BASE_PARAMETERS]; empty: no section. */
	std::string		mechanical;
	/*! Further sections at the end (such as direction-dependent transport). */
	std::string		extraSections;
};

/*! A material function block: keyword, x values, y values. */
inline std::string materialFunction(const std::string & keyword, const std::string & x, const std::string & y) {
	return "  FUNCTION =              " + keyword + "\n      " + x + "\n      " + y + "\n";
}

/*! The pC storage tables of the test brick (THETA_EFF 0.28). */
inline std::string brickStorage() {
	return materialFunction("Theta_l(pC)_de", "0 2 4 6 8 10 12", "0.28 0.25 0.15 0.03 0.005 0.001 0")
		   + materialFunction("pC(Theta_l)_de", "0 0.001 0.005 0.03 0.15 0.25 0.28", "12 10 8 6 4 2 0");
}

inline std::string hygroMaterialText(const HygroMaterial & m) {
	std::string text = "H6MARLZ! 006.002\n\n[IDENTIFICATION]\n  NAME                     = en: " + m.name + "\n";
	if (!m.flags.empty())
		text += "  FLAGS                    = " + m.flags + "\n";
	text += "\n[STORAGE_BASE_PARAMETERS]\n"
			"  RHO                      = " + std::to_string(m.rho) + " kg/m3\n"
			"  CE                       = " + std::to_string(m.ce) + " J/kgK\n"
			"  THETA_POR                = " + std::to_string(m.thetaPor) + " m3/m3\n"
			"  THETA_EFF                = " + std::to_string(m.thetaEff) + " m3/m3\n"
			"\n[TRANSPORT_BASE_PARAMETERS]\n"
			"  LAMBDA                   = " + std::to_string(m.lambda) + " W/mK\n"
			"  KG                       = 1e-12 s\n"
			+ (m.transport.empty() ? "  MEW                      = 10 -\n" : "") + m.transportParameters;
	if (!m.mechanical.empty())
		text += "\n[MECHANICAL_BASE_PARAMETERS]\n" + m.mechanical;
	text += "\n[MOISTURE_STORAGE]\n" + (m.storage.empty() ? brickStorage() : m.storage);
	text += "\n[MOISTURE_TRANSPORT]\n"
			+ (m.transport.empty() ? materialFunction("lgKl(Theta_l)", "0 0.1 0.2 0.28", "-20 -14 -10 -8") : m.transport);
	return text + m.extraSections;
}

/*! A "VaporDiffusion" exchange condition: beta (s/m), climate temperature (C) and relative humidity (%). */
inline std::string vaporCondition(const std::string & name, double beta, double temperature, double rh,
								  const std::string & extra = std::string())
{
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"VaporDiffusion\" kind=\"Exchange\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">" + KOR::FormatString("%1").arg(beta).str()
		   + "</KOR:Parameter>\n"
		   "\t\t\t\t<CCReference type=\"Temperature\">" + std::to_string(temperature) + " C</CCReference>\n"
		   "\t\t\t\t<CCReference type=\"RelativeHumidity\">" + std::to_string(rh) + " %</CCReference>\n"
		   + extra + "\t\t\t</BoundaryCondition>\n";
}

/*! A "WaterContact" condition of the kind with the given inner XML. */
inline std::string waterContactCondition(const std::string & name, const std::string & kind, const std::string & inner) {
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"WaterContact\" kind=\"" + kind + "\">\n" + inner
		   + "\t\t\t</BoundaryCondition>\n";
}

/*! A simulation parameter element. */
inline std::string simulationParameter(const std::string & name, const std::string & unit, double value) {
	return "\t\t\t<KOR:Parameter name=\"" + name + "\" unit=\"" + unit + "\">" + KOR::FormatString("%1").arg(value).str()
		   + "</KOR:Parameter>\n";
}

/*! A simulation flag element. */
inline std::string simulationFlag(const std::string & name, bool on = true) {
	return "\t\t\t<KOR:Flag name=\"" + name + "\">" + (on ? "true" : "false") + "</KOR:Flag>\n";
}

/*! The default relative humidity (%) of the elements without moisture initial condition. */
inline std::string defaultRelativeHumidity(double rh) {
	return "\t\t\t<DefaultInitialCondition name=\"DefaultRelativeHumidity\" unit=\"%\">" + std::to_string(rh)
		   + "</DefaultInitialCondition>\n";
}

/*! The model's flux module with this identifier; null when it has none. */
inline HYGRION_MODEL::AbstractModuleFlux * fluxModule(const std::string & identifier) {
	for (const std::unique_ptr<HYGRION_MODEL::AbstractModuleFlux> & m : HYGRION_MODEL::ModelImpl::m_self->m_fluxModules)
		if (identifier == m->identifier())
			return m.get();
	return nullptr;
}

/*! The slot of a quantity in the model's lists. */
inline unsigned int slot(KOR::Quantity::type_t type, const char * name) {
	return HYGRION_MODEL::ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(type, name));
}

/*! The state value of an element. */
inline double & state(unsigned int element, const char * name) {
	return HYGRION_MODEL::ModelImpl::m_self->m_elementStateQuantities[element][slot(KOR::Quantity::STATE, name)];
}

/*! Random conserved quantities of every element of a heat and moisture model: per element a
	temperature of 275 to 310 K, then a liquid content of 0.005 to 0.25 m3/m3 (a hundredth of that
	as moisture of an air layer), drawn in this order.
*/
inline std::vector<double> randomHygrothermalStates(const HYGRION_MODEL::ModelImpl & m, std::mt19937 & random) {
	std::uniform_real_distribution<double> temperature(275, 310);
	std::uniform_real_distribution<double> content(0.005, 0.25);
	std::vector<double> y(m.m_n);
	for (unsigned int e = 0; e < m.m_nElements; ++e) {
		const MM::Material & mat = *m.m_elements[e].m_material;
		const double T = temperature(random);
		const double mw = HYGRION_MODEL::helpers::isAir(mat) ? 0.01 * content(random) : 1000 * content(random);
		const double cap = mat.m_paraStorage[MM::Material::RHO].value * mat.m_paraStorage[MM::Material::CE].value;
		y[2 * e] = (cap + KOR::C_WATER * mw) * T;
		y[2 * e + 1] = mw;
	}
	return y;
}

/*! What the groups of a difference-quotient Jacobian do: from the states y at time t, 'rounds'
	evaluations at the same time, each with a random choice of unknowns (each with probability
	0.3) changed by a relative 1e-8 up or down; each evaluation's derivatives must equal bit for
	bit those of a full evaluation of the same states (after a time change). Returns the number
	of sides whose fluxes the evaluations kept (more than 0 when the model's fluxes are
	side-local).
*/
inline unsigned int expectKeptEvaluationsEqualFull(HYGRION_MODEL::ModelImpl & m, std::mt19937 & random,
												   std::vector<double> y, double t, int rounds)
{
	std::bernoulli_distribution chosen(0.3);
	std::bernoulli_distribution upwards(0.5);
	m.setTime(t);
	m.setY(y.data());
	EXPECT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	std::vector<std::vector<double> > states, results;
	unsigned int keptSides = 0;
	for (int round = 0; round < rounds; ++round) {
		// per unknown the relative increment of a difference quotient
		for (double & x : y)
			if (chosen(random))
				x *= upwards(random) ? 1 + 1e-8 : 1 - 1e-8;
		std::vector<double> d(m.m_n);
		m.setY(y.data());
		EXPECT_EQ(m.ydot(d.data()), STEPRA::ModelInterface::CalculationSuccess);
		// a side is computed again when one of its elements was updated
		for (const HYGRION::Side & s : m.m_sides) {
			const bool left = s.m_leftElement != nullptr && m.m_elementUpdated[s.m_leftElement->m_n] != 0;
			const bool right = s.m_rightElement != nullptr && m.m_elementUpdated[s.m_rightElement->m_n] != 0;
			keptSides += !left && !right;
		}
		states.push_back(y);
		results.push_back(d);
	}
	for (std::size_t r = 0; r < states.size(); ++r) {
		m.setTime(t + 1);
		m.setTime(t);
		std::vector<double> full(m.m_n);
		m.setY(states[r].data());
		EXPECT_EQ(m.ydot(full.data()), STEPRA::ModelInterface::CalculationSuccess);
		EXPECT_EQ(std::memcmp(full.data(), results[r].data(), sizeof(double) * full.size()), 0) << "evaluation " << r;
	}
	return keptSides;
}

} // namespace test

#endif // HygrothermalWallProjectH
