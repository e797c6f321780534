#ifndef FoilCatalogueSampleH
#define FoilCatalogueSampleH

#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_MultiLanguageString.h>
#include <KOR_Parameter.h>

#include <MM_Material.h>

#include "HyrSettings.h"

namespace test {

/*! A foil material of the catalogue: ID, English name and the foil flag. */
inline MM::Material foil(unsigned int id, const char * englishName) {
	MM::Material m;
	m.m_id = id;
	m.m_identification.m_name = KOR::MultiLanguageString(std::string("de:Folie ") + std::to_string(id) + "|en:" + englishName);
	m.m_identification.m_flags = MM::MaterialIdentification::FOILS;
	return m;
}

/*! A foil with a constant sd-value in m. */
inline MM::Material constantFoil(unsigned int id, const char * name, double sd) {
	MM::Material m = foil(id, name);
	m.m_paraTransport[MM::Material::SD] = KOR::Parameter("SD", sd, "m");
	return m;
}

/*! Sets an sd(rh) function of a foil (relative humidity as fraction, sd-value in m). */
inline void setSdFunction(MM::Material & m, int function, const std::vector<double> & rh, const std::vector<double> & sd) {
	m.m_vaporContactResistance.m_functions[function].setValues(rh, sd);
}

/*! The foil catalogue of the tests, put into HyrSettings as the material database reader does:
	- constant sd-value: 101 "PE foil" (100 m), 102 "Bitumen sheet" (300 m);
	- one sd(rh) function: 201 "Smart membrane" (20 m dry to 0.5 m wet, weight factors 1 and
	  scalings 0), 202 "Humid membrane" (4 m to 1 m, weight factor 0.5 and scaling B 0.2);
	- both directions: 301 "Directional membrane" (sd+ 8 m to 2 m, sd- 12 m to 3 m, weight
	  factor of the negative direction 0.8, scaling A of the positive direction 0.1).
*/
inline void installFoilCatalogue() {
	using VCR = MM::VaporContactResistanceModel;
	HyrSettings & s = HyrSettings::instance();
	s.m_foilsConstantSd = { constantFoil(101, "PE foil", 100), constantFoil(102, "Bitumen sheet", 300) };

	MM::Material smart = foil(201, "Smart membrane");
	setSdFunction(smart, VCR::F_SD_POS_RH, { 0, 0.5, 1 }, { 20, 5, 0.5 });
	MM::Material humid = foil(202, "Humid membrane");
	setSdFunction(humid, VCR::F_SD_POS_RH, { 0, 1 }, { 4, 1 });
	humid.m_vaporContactResistance.m_para[VCR::P_WEIGHT_FACTOR_POS] = 0.5;
	humid.m_vaporContactResistance.m_para[VCR::P_SCALING_B_POS] = 0.2;
	s.m_foilsSdFunction = { smart, humid };

	MM::Material directional = foil(301, "Directional membrane");
	setSdFunction(directional, VCR::F_SD_POS_RH, { 0, 1 }, { 8, 2 });
	setSdFunction(directional, VCR::F_SD_NEG_RH, { 0, 1 }, { 12, 3 });
	directional.m_vaporContactResistance.m_para[VCR::P_WEIGHT_FACTOR_NEG] = 0.8;
	directional.m_vaporContactResistance.m_para[VCR::P_SCALING_A_POS] = 0.1;
	s.m_foilsDirectionalSd = { directional };
}

} // namespace test

#endif // FoilCatalogueSampleH
