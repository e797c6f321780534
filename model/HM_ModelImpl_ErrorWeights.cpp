// The error weights of the integrator's error test and Newton iteration. Near saturation the
// moisture storage of many materials is flat: in the BM4 masonry of the HAMSTAD benchmarks the
// water content changes by 0.013 kg/m3 between a suction of 1000 Pa and saturation, less than
// ten times the tolerance RelTol |w| that the error test admits there at the default RelTol. A
// change that the tolerance admits then moves the liquid pressure, and with it the liquid fluxes,
// by orders of magnitude: on thin elements under rain the integrator takes steps of
// milliseconds. The moisture mass density of such an element is therefore resolved as finely as
// its liquid pressure: the relative part of its tolerance is taken of the smaller of the moisture
// mass density itself and STORAGE_RESOLUTION times its change per unit of ln(suction). Where the
// storage is not flat (everywhere below the top of the storage table in the materials of the
// databases) the weights are those the integrator computes itself, 1/(RelTol |y| + AbsTol), bit
// for bit. While an element is resolved so, the integrator renews its Newton matrix at every
// step: a matrix of a state a tolerance away is stale there within one step.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_Constants.h>

#include <MM_Material.h>

#include <STEPRA_IntegratorErrorControlled.h>

namespace HYGRION_MODEL {

namespace {

/*! How much coarser than RelTol the liquid pressure of an element may be resolved (relatively,
	through its moisture mass density) where the storage is flat: 1e-3 at the default RelTol.
	The BM4 masonry under rain on elements of 0.02 mm ran with 1e-3 to 1e-2 and crawled with 3e-2.
*/
const double STORAGE_RESOLUTION = 100;

/*! ln 10. */
const double LN10 = 2.302585092994045684;

/*! The liquid content above which a storage interval of slope dTheta_l/dpC 'slope' is flat:
	STORAGE_RESOLUTION times its change per unit of ln(suction).
*/
inline double flatContent(double slope) {
	return STORAGE_RESOLUTION * slope / LN10;
}

} // namespace


void ModelImpl::setupErrorWeights() {
	m_storageFlatness.clear();
	m_flatStorageTolerances.clear();
	m_storageWeights = false;
	m_nearSaturation = false;
	m_errorWeightTolerances = nullptr;
	unsigned int moisture = m_nEquations;
	for (unsigned int q = 0; q < m_nEquations && q < m_balanceEquationTypes.size(); ++q)
		if (m_balanceEquationTypes[q] == BET_MOISTURE)
			moisture = q;
	if (moisture == m_nEquations)
		return;
	m_moistureEquation = moisture;

	// per element the storage table as (Theta_l, |dTheta_l/dpC|) of its intervals, wettest last
	m_storageFlatness.assign(m_nElements, StorageFlatness());
	for (unsigned int e = 0; e < m_nElements; ++e) {
		const MM::Material * material = m_elements[e].m_material;
		if (material == nullptr || material->m_moistureStorage.m_storageType != MM::MoistureStorage::ST_THETAL_PC)
			continue;
		const KOR::LinearSpline & mrc = material->m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
		// the table runs from pC = 0 (wet) to the dry end, Theta_l falling
		StorageFlatness & f = m_storageFlatness[e];
		f.m_flatFrom = std::numeric_limits<double>::infinity();
		f.m_saturation = material->m_paraStorage[MM::Material::THETA_EFF].value;
		for (std::size_t i = mrc.m_x.size(); i-- > 1; ) {
			const double dTheta = mrc.m_y[i - 1] - mrc.m_y[i];
			const double dpC = mrc.m_x[i] - mrc.m_x[i - 1];
			if (!(dTheta > 0) || !(dpC > 0))
				continue;
			f.m_theta.push_back(mrc.m_y[i]);
			f.m_slope.push_back(dTheta / dpC);
			// flat in this interval from where Theta_l exceeds STORAGE_RESOLUTION times its
			// change per unit of ln(suction); the wettest interval holds on above saturation
			const double flat = std::max(mrc.m_y[i], flatContent(dTheta / dpC));
			if (flat < mrc.m_y[i - 1] || i == 1)
				f.m_flatFrom = std::min(f.m_flatFrom, flat);
		}
		if (f.m_theta.empty())
			f.m_flatFrom = std::numeric_limits<double>::infinity();
		m_storageWeights = m_storageWeights || f.m_flatFrom < std::numeric_limits<double>::infinity();
	}
	if (m_storageWeights && m_project.m_init.m_flag[HYGRION::Init::SF_PREVENT_OVERFILLING].isEnabled())
		m_flatStorageTolerances.assign(m_n, 0);
}


bool ModelImpl::hasErrorWeightsFunction() {
	return m_storageWeights
		   && dynamic_cast<const STEPRA::IntegratorErrorControlled *>(integratorInterface()) != nullptr;
}


STEPRA::ModelInterface::CalculationResult ModelImpl::calculateErrorWeights(const double * y, double * weights) {
	if (m_errorWeightTolerances == nullptr)
		m_errorWeightTolerances = dynamic_cast<const STEPRA::IntegratorErrorControlled *>(integratorInterface());
	const STEPRA::IntegratorErrorControlled * tolerances = m_errorWeightTolerances;
	if (tolerances == nullptr)
		return CalculationAbort;
	const double relTol = tolerances->m_relTol;
	const bool perUnknown = tolerances->m_absTolVec.size() == m_n;
	const double * absTol = perUnknown ? tolerances->m_absTolVec.data() : nullptr;
	for (unsigned int i = 0; i < m_n; ++i)
		weights[i] = 1.0 / (relTol * std::fabs(y[i]) + (perUnknown ? absTol[i] : tolerances->m_absTol));

	bool nearSaturation = false;
	for (unsigned int e = 0; e < m_nElements; ++e) {
		const StorageFlatness & f = m_storageFlatness[e];
		if (f.m_theta.empty())
			continue;
		const unsigned int i = e * m_nEquations + m_moistureEquation;
		if (!m_flatStorageTolerances.empty())
			m_flatStorageTolerances[i] = 0;
		const double w = std::fabs(y[i]);
		// where salt clogs the pores the storage is judged as the table scaled to the element's
		// clogged saturation
		const double share = m_elementSaturations[e] > 0 && f.m_saturation > 0 ? m_elementSaturations[e] / f.m_saturation
																				: 1.0;
		const double theta = w / (KOR::RHO_W * share);
		if (!(theta > f.m_flatFrom))
			continue;
		// the interval of the table that holds Theta_l; above the table its wettest interval
		const std::size_t k = static_cast<std::size_t>(std::upper_bound(f.m_theta.begin(), f.m_theta.end(), theta)
													   - f.m_theta.begin());
		const double slope = f.m_slope[k == 0 ? 0 : k - 1];
		// STORAGE_RESOLUTION times the change of the moisture mass density per unit of ln(suction)
		const double resolved = KOR::RHO_W * share * flatContent(slope);
		if (resolved < w) {
			const double tolerance = relTol * resolved + (perUnknown ? absTol[i] : tolerances->m_absTol);
			weights[i] = 1.0 / tolerance;
			if (!m_flatStorageTolerances.empty())
				m_flatStorageTolerances[i] = tolerance;
			nearSaturation = true;
		}
	}
	m_nearSaturation = nearSaturation;
	return CalculationSuccess;
}


bool ModelImpl::renewNewtonMatrixEveryStep() const {
	return m_nearSaturation;
}


const double * ModelImpl::jacobianIncrementLimits() const {
	// one entry per unknown (setupErrorWeights()), 0 where the storage does not resolve it
	if (!m_nearSaturation || m_flatStorageTolerances.empty())
		return nullptr;
	return m_flatStorageTolerances.data();
}

} // namespace HYGRION_MODEL
