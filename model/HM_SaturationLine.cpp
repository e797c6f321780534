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


double SaturationLine::liquidPressure(const MM::Material & material, double thetaL) {
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	return storage.pl_Thetal(storage.m_thetaEff - WIDTH, KOR::T_DEFAULT, -1) * (storage.m_thetaEff - thetaL) / WIDTH;
}

} // namespace HYGRION_MODEL
