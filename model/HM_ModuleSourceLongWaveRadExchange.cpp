/*
 * Computes the long-wave radiation that an element exchanges with its partners across a cavity, as
 * a heat source density. The slot indices are resolved at set-up; updateSources() then sums one
 * term for each grid direction that has a partner. It reads the partner's temperature but writes
 * just the element's own slot, so the result does not depend on the order in which elements are
 * handled.
 */
#include "HM_ModuleSourceLongWaveRadExchange.h"

#include <KOR_Constants.h>

#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::FieldCond FC;

/*! Per direction x, y, z: the emission coefficients of the two surfaces normal to it. */
const FC::para_t EMISSION[3][2] = {
	{ FC::P_RIGHT_EMISSION_COEFFICIENT, FC::P_LEFT_EMISSION_COEFFICIENT },
	{ FC::P_TOP_EMISSION_COEFFICIENT, FC::P_BOTTOM_EMISSION_COEFFICIENT },
	{ FC::P_FRONT_EMISSION_COEFFICIENT, FC::P_BACK_EMISSION_COEFFICIENT }
};

inline double pow4(double x) {
	const double x2 = x * x;
	return x2 * x2;
}

} // namespace


void ModuleSourceLongWaveRadExchange::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::LongWaveRadiationLoad, BET_HEAT));
}


void ModuleSourceLongWaveRadExchange::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_sourceIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
															 QUANTITIES::Source::LongWaveRadiationLoad));
	m_temperatureIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
}


void ModuleSourceLongWaveRadExchange::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double & source = model.m_elementSourceQuantities[element][m_sourceIndex];
	source = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const FC * fc = activeParametrization(e, FC::FC_LONG_WAVE_RADIATION);
	if (fc == nullptr)
		return;

	const double T4 = pow4(model.m_elementStateQuantities[element][m_temperatureIndex]);
	// Same x, y, z order as the rows of EMISSION and the entries of m_furtherLinks, since one
	// index d addresses all three.
	const double widths[3] = { e.m_dx, e.m_dy, e.m_dz };
	double S = 0;
	for (unsigned int d = 0; d < 3; ++d) {
		const HYGRION::Element * partner = e.m_furtherLinks[d];
		if (partner == nullptr)
			continue;
		const double Tp4 = pow4(model.m_elementStateQuantities[partner->m_n][m_temperatureIndex]);
		const double epsA = fc->m_para[EMISSION[d][0]].value;
		const double epsB = fc->m_para[EMISSION[d][1]].value;
		// The temperatures must be absolute (K) for the fourth powers to hold. Two coefficients of
		// 0.9 give a denominator of about 1.222, hence about 82 % of the exchange between black
		// surfaces. A coefficient of 0 makes the denominator infinite and the term 0.
		S += KOR::BOLTZMANN * (Tp4 - T4) / (1 / epsA + 1 / epsB - 1) / widths[d];
	}
	source = S;
}

} // namespace HYGRION_MODEL
