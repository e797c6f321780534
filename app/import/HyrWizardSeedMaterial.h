#ifndef HyrWizardSeedMaterialH
#define HyrWizardSeedMaterialH

#include <cstdint>

#include <QString>

#include <HYGRION_MaterialReference.h>

/*! One material of an imported foreign project: what the source program knew of it (ID, names,
	base parameters) and the material reference the importer mapped it to. The assistant's
	materials page shows one row per record and lets the user replace the reference; the
	similar-material search of the material database dialog starts from the base parameters.
*/
struct HyrWizardSeedMaterial {
	/*! The material's ID in the source program's material database; 0 = none. */
	std::uint32_t					m_sourceId = 0;
	/*! The source material's name. */
	QString							m_name;
	/*! Product name of the source material (carried along, not shown). */
	QString							m_productName;
	/*! Producer of the source material (carried along, not shown). */
	QString							m_producer;
	/*! Density in kg/m3; 0 = unknown. */
	double							m_rho = 0;
	/*! Thermal conductivity in W/mK; 0 = unknown. */
	double							m_lambda = 0;
	/*! Vapour diffusion resistance factor (-); 0 = unknown. */
	double							m_mu = 0;
	/*! Moisture content at 80 % relative humidity in m3/m3; 0 = unknown. */
	double							m_theta80 = 0;
	/*! Effective saturation moisture content in m3/m3; 0 = unknown. */
	double							m_thetaEff = 0;
	/*! Water uptake coefficient in kg/m2s0.5; 0 = unknown. */
	double							m_Aw = 0;
	/*! The reference the importer proposes for this material. */
	HYGRION::MaterialReference		m_materialReference;
};

#endif // HyrWizardSeedMaterialH
