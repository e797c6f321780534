#include "HM_SaturationLine.h"

#include <KOR_Constants.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include <KORNUMC_dense_matrix.h>

namespace HYGRION_MODEL {

SaturationLine::SaturationLine(const MM::Material & material) {
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	const double thetaEff = storage.m_thetaEff;
	// the narrowest multiple of WIDTH at whose start the storage function rises at most twice
	// as steeply as the line (its slope by a backward difference), else the least steep of them;
	// only widths that leave the line in the wetter half of the contents, so that the states
	// below it (the hygroscopic range) stay the storage function's: a material whose THETA_EFF
	// leaves no room for WIDTH has no line
	const double base = baseWidth(thetaEff);
	double leastRatio = std::numeric_limits<double>::infinity();
	double lineWidth = 0;
	for (unsigned int k = 1; k <= MAX_WIDTHS; ++k) {
		const double width = k * base;
		if (!(width <= 0.5 * thetaEff))
			break;
		const double start = thetaEff - width;
		const double pl = storage.pl_Thetal(start, KOR::T_DEFAULT, -1);
		const double h = 1e-3 * base;
		const double slope = (pl - storage.pl_Thetal(start - h, KOR::T_DEFAULT, -1)) / h;
		const double ratio = slope / (-pl / width);
		if (!(ratio < leastRatio))
			continue;
		leastRatio = ratio;
		lineWidth = width;
		if (ratio <= 2)
			break;
	}
	if (lineWidth == 0)
		return;
	m_thetaEff = thetaEff;
	m_width = lineWidth;
	const double theta = m_thetaEff - m_width;
	m_pl = storage.pl_Thetal(theta, KOR::T_DEFAULT, -1);
	const KOR::Parameter & thetaPor = material.m_paraStorage[MM::Material::THETA_POR];
	m_poreVolumePressure = !thetaPor.name.empty() && thetaPor.value > m_thetaEff
						   ? liquidPressure(thetaPor.value, 0) : 0;
	m_overfillPressure = liquidPressure(m_thetaEff * (1 + OVERFILL_FROM), 0);
	m_overfillRamp = liquidPressure(m_thetaEff * (1 + OVERFILL_TO), 0) - m_overfillPressure;
	if ((material.m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT) != 0)
		return;
	const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	m_psi = transport.Psi_Thetal(theta);
	// the mean conductivity between the line's end and saturation: the potential meets the
	// material's own at both ends
	m_kl = (transport.Psi_Thetal(m_thetaEff) - m_psi) / -m_pl;

	// by direction: U, V, U or U, V, W as far as the material's data go
	MM::MaterialDirection sources[3] = { MM::MD_U, MM::MD_U, MM::MD_U };
	if (material.m_maxDirection == MM::MD_V || material.m_maxDirection == MM::MD_W)
		sources[1] = MM::MD_V;
	if (material.m_maxDirection == MM::MD_W)
		sources[2] = MM::MD_W;
	else if (material.m_maxDirection != MM::MD_U && material.m_maxDirection != MM::MD_V
			 && material.m_maxDirection != MM::MD_NONE)
		return;
	for (unsigned int d = 0; d < 3; ++d) {
		const MM::MoistureTransport & t = material.m_moistureTransport[sources[d]];
		// a direction without liquid transport (the anisotropic balance stops at its missing
		// conductivity before it takes the line)
		if (t.m_liquidFunctionType == MM::MoistureTransport::LFT_NONE || t.m_psi.m_x.size() < 2)
			continue;
		m_psiDirections[d] = t.Psi_Thetal(theta);
		m_klDirections[d] = (t.Psi_Thetal(m_thetaEff) - m_psiDirections[d]) / -m_pl;
	}
}


double SaturationLine::liquidPressure(double thetaL, double pl) const {
	if (!(thetaL > m_thetaEff - m_width))
		return pl;
	return m_pl * (m_thetaEff - thetaL) / m_width;
}


void SaturationLine::potential(double thetaL, double pl, double pTotal, bool buoyancy, double & psi, double & kl) const {
	// the line lies above THETA_EFF - m_width; with buoyancy the total pressure decides the potential
	if (!buoyancy && !reaches(thetaL))
		return;
	const double p = buoyancy ? pTotal : pl;
	if (p > m_pl)
		psi = this->psi(p);
	// the conductivity follows the element's own state, as the storage functions' does
	if (pl > m_pl)
		kl = m_kl;
}


double SaturationLine::psiAt(double p, double thetaL, const MM::MoistureTransport & transport) const {
	return p > m_pl ? psi(p) : transport.Psi_Thetal(thetaL);
}


void SaturationLine::psi(double p, const HYGRION::Element & element, double (&axes)[3]) const {
	double directions[3];
	for (unsigned int d = 0; d < 3; ++d)
		directions[d] = m_psiDirections[d] + m_klDirections[d] * (p - m_pl);
	kornum_dense_vec_mult3(element.m_directionMatrix, directions, axes);
}


void SaturationLine::kl(const HYGRION::Element & element, double (&axes)[3]) const {
	kornum_dense_vec_mult3(element.m_directionMatrix, m_klDirections, axes);
}

} // namespace HYGRION_MODEL
