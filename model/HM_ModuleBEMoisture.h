#ifndef HM_ModuleBEMoistureH
#define HM_ModuleBEMoistureH

#include "HM_AbstractModuleBE.h"

namespace HYGRION {
	class Element;
}

namespace MM {
	class Material;
}

namespace HYGRION_MODEL {

/*! The balance-equation module of the isothermal moisture model ("BEMoisture"): one conserved
	quantity per element, the moisture mass density (kg/m3), at the project's isothermal
	reference temperature "IsothermalTRef".

	Its conversions are static operations that the heat and moisture modules call with their
	own temperature: the liquid-content limiter (updateThetal()), the derived moisture states
	(updateDerivedMoistureStates()) and the initial moisture mass density of an element
	(computeInitialMoistureMassDensity(), which the heat balance uses for moisture-dependent
	conductivities).

	Threads: updateStates(), updateTransportCoefficients() and updateOutputQuantities() run
	for different elements at once and write only the element's own states; the members are
	read-only after set-up.
*/
class ModuleBEMoisture : public AbstractModuleBE {
public:
	const char * identifier() const override { return "BEMoisture"; }
	const char * description() const override { return "Moisture Balance Equation (KOR)"; }
	/*! "IsothermalTRef" must be given and lie in [150 K, 373.15 K]. */
	void checkParameters() const override;
	/*! The check of checkParameters() with the caller's function id: the project's isothermal
		reference temperature must be given, 150 K to 373.15 K. Throws KOR::Exception.
	*/
	static void checkIsothermalTRef(const char * functionId);
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	/*! Overhygroscopic water, moisture by mass, saturation ratios and hygric expansion. */
	void updateOutputQuantities(unsigned int element) override;
	/*! Groups of the output quantities of updateOutputQuantities(). */
	enum OutputParts {
		OP_OVERHYGROSCOPIC	= 1,	///< the overhygroscopic water (the one that reads the relative humidity)
		OP_MASS_BY_MASS		= 2,	///< the moisture by mass
		OP_SATURATION		= 4,	///< liquid volume ratio, degrees of saturation, ice criterion (and ice volume ratio)
		OP_EXPANSION		= 8,	///< hygric (and thermal and total) expansions
		OP_ALL				= 15
	};
	/*! The output quantities of updateOutputQuantities() in the groups 'parts' (OutputParts). */
	void updateMoistureOutputQuantities(unsigned int element, unsigned int parts);
	unsigned int nEquations() const override { return 1; }
	void equationTypes(BalanceEquationTypes * types) const override;
	void setInitialConditions(unsigned int element, double * y) override;
	/*! Returns 0, or 1 (nothing written) when the liquid content lies above the robust maximum. */
	int updateStates(unsigned int element, const double * y) override;
	/*! Kirchhoff potential, liquid and vapour permeability of the element from its states. */
	virtual void updateTransportCoefficients(unsigned int element);

	/*! Liquid content thetaL and its upper limit thetaMax of the moisture mass density m
		(kg/m3), which may be reduced: above the robust maximum max(thetaRef + 0.05, 1.1
		thetaRef) the result is 1 (retry with a smaller step), with 'clip' and without; below it,
		with 'clip', a content above the limit is clipped to it (with a warning above the
		porosity); a negative content becomes 0. Returns 0 otherwise.
	*/
	static int updateThetal(const MM::Material & material, double & m, double & thetaL, double & thetaMax, bool clip);
	/*! Relative humidity (fraction), liquid pressure pl, vapour pressure pv and capillary
		pressure pc (Pa) of the moisture mass density m at temperature T; pl comes in as the
		previous liquid pressure, the start value of the inverse storage function. With
		'saturationLine' the liquid pressure near saturation and above it is that of the
		material's SaturationLine (at the content of m, which with PreventOverfilling may lie
		above the clipped one).
	*/
	static void updateDerivedMoistureStates(const MM::Material & material, double m, double T, double & rh,
											double & pl, double & pv, double & pc, bool saturationLine = false);
	/*! The element's initial moisture mass density (kg/m3) at temperature T from its last
		assigned moisture initial condition. Throws KOR::Exception.
	*/
	static double computeInitialMoistureMassDensity(const HYGRION::Element & element, double T);

	/*! Whether the storage of an element follows the content of its moisture rather than its
		liquid content (StorageContent): set by the balances whose liquid content leaves out the
		vapour.
	*/
	bool			m_storageOfMoisture = false;

	unsigned int	m_relativeHumidityIndex = 0;
	unsigned int	m_moistureMassDensityIndex = 0;
	unsigned int	m_liquidMassDensityIndex = 0;
	unsigned int	m_liquidContentIndex = 0;
	unsigned int	m_capillaryPressureIndex = 0;
	unsigned int	m_liquidPressureIndex = 0;
	unsigned int	m_vaporPressureIndex = 0;
	unsigned int	m_totalLiquidPressureIndex = 0;
	unsigned int	m_vaporMassDensityIndex = 0;
	unsigned int	m_overhygroscopicWaterIndex = 0;
	unsigned int	m_moistureMassByMassIndex = 0;
	unsigned int	m_liquidVolumeRatioIndex = 0;
	unsigned int	m_degreeOfSaturationIndex = 0;
	unsigned int	m_degreeOfSaturationOver30Index = 0;
	unsigned int	m_intrinsicVaporMassDensityIndex = 0;
	unsigned int	m_iceCriteriaIndex = 0;
	unsigned int	m_hygricExpansionIndex = 0;
	unsigned int	m_hygricExpansionXIndex = 0;
	unsigned int	m_hygricExpansionYIndex = 0;
	unsigned int	m_hygricExpansionZIndex = 0;
	unsigned int	m_kirchhoffPotentialIndex = 0;
	unsigned int	m_liquidPermeabilityIndex = 0;
	unsigned int	m_vaporPermeabilityIndex = 0;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBEMoistureH
