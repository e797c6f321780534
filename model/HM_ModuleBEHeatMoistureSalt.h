#ifndef HM_ModuleBEHeatMoistureSaltH
#define HM_ModuleBEHeatMoistureSaltH

#include <map>
#include <vector>

#include "HM_ModuleBEHeatMoisture.h"

namespace HYGRION_MODEL {

/*! The balance-equation module of the salt model ("BEHeatMoistureSalt"): per element the
	energy density (J/m3, equation 0), the moisture mass density (kg/m3, equation 1), the
	dissolved salt mass density (kg/m3, equation 2) and the mass density of each solid phase of
	the salt (kg/m3, equations 3 ..).

	The salt chemistry (ion activities, saturation ratios, crystallisation and dissolution
	rates) runs on the calling thread's own salt library (Salts::saltLib()); the phase-change
	rates become the element's sources. Precipitated salt clogs the pores: the storage and
	liquid transport functions of a material are interpolated over its salt-loaded variants
	(materials with ID base ID + k * 100000 whose comment reads "SALT_CONTENT=<value> kg/m3").

	At most three solid phases and ten ions per salt (checkParameters() refuses more); no ice
	model and no Kirchhoff potential.

	Threads: updateStates() runs for different elements at once and writes only the element's
	own states and sources; the material groups are read-only after set-up.
*/
class ModuleBEHeatMoistureSalt : public ModuleBEHeatMoisture {
public:
	/*! The salt-loaded variants of one base material, in the order of the model's materials. */
	struct MaterialGroup {
		/*! Precipitated salt mass density (kg/m3) at which each variant applies. */
		std::vector<double>					m_saltContents;
		/*! The variant materials (entries of ModelImpl::m_materials). */
		std::vector<const MM::Material *>	m_variants;
	};

	const char * identifier() const override { return "BEHeatMoistureSalt"; }
	const char * description() const override { return "Energy, Moisture and Salt Balance Equations (KOR)"; }
	/*! Solution data with a diffusion table for the dissolved salt, at most three solid phases
		and ten ions, neither UseKirchhoffPotential nor UseIce. Throws KOR::Exception
		("[ModuleBEHeatMoistureSalt::checkParameters]").
	*/
	void checkParameters() const override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	/*! Resolves the states and sources and builds the material groups. Throws KOR::Exception
		("[ModuleBEHeatMoistureSalt::resolveQuantityIndices]").
	*/
	void resolveQuantityIndices() override;
	unsigned int nEquations() const override;
	void equationTypes(BalanceEquationTypes * types) const override;
	/*! Throws KOR::Exception ("[ModuleBEHeatMoistureSalt::setInitialConditions]"). */
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Returns 0; 1 (retry with a smaller step) when the solution content exceeds 1.05 times the
		clogged effective content or the ion-interaction model refuses its input. Missing or
		invalid kinetics data throw KOR::Exception ("[ModuleBEHeatMoistureSalt::updateStates]").
	*/
	int updateStates(unsigned int element, const double * y) override;
	/*! updateStates(): the states of this module come with the whole update. */
	int updateStatesWithoutTransport(unsigned int element, const double * y) override;
	/*! false: the states of this module come with the whole update. */
	bool isBasicState(unsigned int /*stateIndex*/) const override { return false; }

	/*! Liquid content (m3/m3) at liquid pressure pl (Pa) and T (K), over the material's group. */
	double ThetaL(const MM::Material & material, double saltMassDensity, double pl, double T) const;
	/*! The largest liquid content the clogged pores hold: ThetaL(material, s, 0, 273.15). */
	double ThetaEffective(const MM::Material & material, double saltMassDensity) const;
	/*! Liquid pressure (Pa) at a liquid content, over the group: the inverse of ThetaL() at the
		same salt (found over log10 of the suction; plGuess starts the search). Above the clogged
		saturation the pressure goes on with the slope the storage has there.
	*/
	double pl_Thetal(const MM::Material & material, double saltMassDensity, double thetaL, double T,
					 double plGuess) const;
	/*! The liquid pressure (Pa) of an element, with "PreventOverfilling" and without, as the heat
		and moisture balance's: pl_Thetal() below the saturation line, on it near and above the saturation thetaMax (ThetaEffective()). The line is the
		material's SaturationLine; where salt clogs the pores it ends at thetaMax, its width
		scaled by thetaMax / THETA_EFF, from the group's pressure at its start linearly to 0 at
		thetaMax, and goes on above it, so that water above the clogged saturation presses out
		of the element as in the heat and moisture balance. (On the storage functions the
		pressure rose above saturation by 1 Pa per 1e-4 m3/m3 only, where they are flat below
		it, and between their last point, 1 Pa below saturation, and 0 Pa lay no content: with
		gravity the lowest element of a column under water, at -0.49 Pa, found no state.)
	*/
	double pl_ThetalOnLine(const MM::Material & material, double saltMassDensity, double thetaMax, double thetaL,
						   double T, double plGuess) const;
	/*! Liquid permeability (s) at a liquid content, over the group, or the given Kl. */
	double Kl_Thetal(const MM::Material & material, double saltMassDensity, double thetaL, double Kl) const;

	unsigned int	m_molalityIndex = 0;
	unsigned int	m_waterActivityIndex = 0;
	unsigned int	m_intrinsicSolutionDensityIndex = 0;
	unsigned int	m_solutionMassDensityIndex = 0;
	unsigned int	m_saltDiffusionCoefficientIndex = 0;
	unsigned int	m_saltProductionRateBoundWaterIndex = 0;
	unsigned int	m_saltProductionRateEnthalpyIndex = 0;
	/*! Per salt species: its "SaltMassDensity_" state. */
	std::vector<unsigned int>	m_saltMassDensityIndexes;
	/*! Per salt species: its "SourceMassProductionRate_" source. */
	std::vector<unsigned int>	m_sourceMassProductionRateIndexes;

	/*! Per base material (ID up to 99999) of the model: its variants, possibly none. */
	std::map<const MM::Material *, MaterialGroup>	m_materialGroups;

private:
	/*! The group of a material, null for a material without one (such as a variant itself). */
	const MaterialGroup * group(const MM::Material & material) const;
	/*! The look-up over the group of 'material' of f(variant) at precipitated salt s. */
	template <typename F>
	double lookUp(const MM::Material & material, double s, F f) const;
	/*! lookUp() in the group g (null: f(material)). */
	template <typename F>
	static double lookUp(const MaterialGroup * g, const MM::Material & material, double s, F f);
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEHeatMoistureSaltH
