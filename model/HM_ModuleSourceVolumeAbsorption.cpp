/*
 * Turns the short-wave radiation imposed on a translucent layer into a heat source per volume of
 * the element. The set-up check covers only the condition active at that moment. The evaluation
 * then takes the element's face depths from the condition's helper record, attenuates the
 * radiation down to both depths and spreads the difference over the element width. Quantity
 * indices must be resolved before the first evaluation.
 */
#include "HM_ModuleSourceVolumeAbsorption.h"

#include <algorithm>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MultiSpline.h>
#include <KOR_math.h>

#include <HYGRION_Disc.h>

#include "HM_Exceptions.h"
#include "HM_ModelImpl.h"
#include "HM_Quantities.h"

namespace HYGRION_MODEL {

namespace {

typedef HYGRION::FieldCond FC;
typedef HYGRION::ClimateCond CC;

} // namespace


void ModuleSourceVolumeAbsorption::prepareCalculations(unsigned int element) {
	const ModelImpl & model = *ModelImpl::m_self;
	const FC * fc = activeParametrization(model.m_elements[element], FC::FC_VOLUME_ABSORPTION);
	if (fc == nullptr)
		return;
	const char * const FUNC_ID = "[ModuleSourceVolumeAbsorption::prepareCalculations]";
	if (fc->m_climateConds[CC::CC_SW_RADIATION_IMPOSED] == nullptr)
		Exceptions::missingCC(FUNC_ID, CC::CC_SW_RADIATION_IMPOSED, fc);
	const KOR::IntPara & direction = fc->m_intPara[FC::IP_FLOW_DIRECTION];
	// An empty name marks a parameter that was not given; its value alone could not tell this
	// apart from a real direction.
	if (direction.name.empty())
		throw KOR::Exception("Missing parameter 'FlowDirection' from FC VolumeAbsorption.", FUNC_ID);
	if (model.m_project.m_discretization.geometry() == HYGRION::Disc::GEOMETRY_RSYM
		&& direction.value != 2 && direction.value != 3)
	{
		throw KOR::Exception("Cannot use volume absorption model in x and z-direction when using rotation symmetric "
							 "geometry.", FUNC_ID);
	}
}


void ModuleSourceVolumeAbsorption::computedQuantities(std::set<ModelQuantity> & quantities) const {
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::ThermalLoadVolumeAbsorption, BET_HEAT));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::VolumeAbsorptionOutRadiation));
}


void ModuleSourceVolumeAbsorption::resolveQuantityIndices() {
	const ModelImpl & model = *ModelImpl::m_self;
	m_sourceIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
															 QUANTITIES::Source::ThermalLoadVolumeAbsorption));
	m_outRadiationIndex = model.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::SOURCE,
																   QUANTITIES::Source::VolumeAbsorptionOutRadiation));
}


void ModuleSourceVolumeAbsorption::updateSources(unsigned int element) {
	ModelImpl & model = *ModelImpl::m_self;
	double * sources = model.m_elementSourceQuantities[element].data();
	// Both outputs are zeroed first, so that the early returns below leave 0 and not the result of
	// an earlier evaluation.
	sources[m_sourceIndex] = 0;
	sources[m_outRadiationIndex] = 0;
	const HYGRION::Element & e = model.m_elements[element];
	const FC * fc = activeParametrization(e, FC::FC_VOLUME_ABSORPTION);
	if (fc == nullptr)
		return;
	const CC * imposed = fc->m_climateConds[CC::CC_SW_RADIATION_IMPOSED];
	// Tested again here because a condition that a schedule activates later was not seen by
	// prepareCalculations.
	if (imposed == nullptr)
		throw KOR::Exception(KOR::FormatString("Could not find climate condition with type '%1' in volume absorption "
											   "source model '%2'!").arg("SWRadiationImposed").arg(fc->m_name),
							 "[ModuleSourceVolumeAbsorption::updateSources]");
	const double Q0 = imposed->m_currentValue;
	if (-KOR::NEAR_ZERO <= Q0 && Q0 <= KOR::NEAR_ZERO)
		return;

	const FC::VolumeAbsorptionHelper record = fc->volumeAbsorptionHelper(e.m_i, e.m_j, e.m_k);
	// Written as a negation so that a NaN thickness is skipped too; past this point the division
	// by the thickness is defined.
	if (!(record.m_thickness > 0))
		return;
	const double d1 = std::max(record.m_depthIn, 0.0);
	// The exit depth is never less than the entry depth, so the absorbed share cannot turn
	// negative for positive extinction coefficients. Depths of -0.01 and 0.02 m become 0 and 0.02
	// m.
	const double d2 = std::max(record.m_depthOut, d1);
	const double q = (1 - fc->m_para[FC::P_REFLECTION].value) * Q0;
	const double k1 = fc->m_para[FC::P_EXTINCTION].value;
	const KOR::Parameter & weight = fc->m_para[FC::P_EXTINCTION2_WEIGHT];
	const double w = weight.name.empty() ? 0 : weight.value;
	double E1, E2;
	if (w > 0) {
		const double k2 = fc->m_para[FC::P_EXTINCTION2].value;
		E1 = w * KOR::f_exp(-k2 * d1) + (1 - w) * KOR::f_exp(-k1 * d1);
		E2 = w * KOR::f_exp(-k2 * d2) + (1 - w) * KOR::f_exp(-k1 * d2);
	}
	else {
		E1 = KOR::f_exp(-k1 * d1);
		E2 = KOR::f_exp(-k1 * d2);
	}
	// What enters at d1 minus what leaves at d2 stays in the element. With q = 450 W/m2, k1 = 50
	// 1/m, depths 0 and 0.02 m and one band, E1 = 1 and E2 = 0.368, so about 284 W/m2 over 0.02 m
	// give roughly 14200 W/m3.
	sources[m_sourceIndex] = q * (E1 - E2) / record.m_thickness;
}

} // namespace HYGRION_MODEL
