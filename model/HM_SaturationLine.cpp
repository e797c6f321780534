#include "HM_SaturationLine.h"

#include <KOR_Constants.h>

#include <MM_Material.h>

namespace HYGRION_MODEL {

SaturationLine::SaturationLine(const MM::Material & material) {
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	const double theta = storage.m_thetaEff - WIDTH;
	m_pl = storage.pl_Thetal(theta, KOR::T_DEFAULT, -1);
	if ((material.m_identification.m_flags & MM::MaterialIdentification::WATER_TIGHT) != 0)
		return;
	const MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	m_psi = transport.Psi_Thetal(theta);
	// the mean conductivity between the line's end and saturation: the potential meets the
	// material's own at both ends
	m_kl = (transport.Psi_Thetal(storage.m_thetaEff) - m_psi) / -m_pl;
}


double SaturationLine::liquidPressure(const MM::Material & material, double thetaL, double pl) {
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	if (!(thetaL > storage.m_thetaEff - WIDTH))
		return pl;
	return storage.pl_Thetal(storage.m_thetaEff - WIDTH, KOR::T_DEFAULT, -1) * (storage.m_thetaEff - thetaL) / WIDTH;
}


void SaturationLine::potential(const MM::Material & material, double thetaL, double pl, double pTotal, bool buoyancy,
							   double & psi, double & kl)
{
	// the line lies above THETA_EFF - WIDTH; with buoyancy the total pressure decides
	if (!buoyancy && !(thetaL > material.m_moistureStorage.m_thetaEff - 2 * WIDTH))
		return;
	const SaturationLine line(material);
	const double p = buoyancy ? pTotal : pl;
	if (p > line.m_pl) {
		psi = line.psi(p);
		kl = line.m_kl;
	}
}

} // namespace HYGRION_MODEL
