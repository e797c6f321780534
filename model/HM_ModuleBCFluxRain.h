#ifndef HM_ModuleBCFluxRainH
#define HM_ModuleBCFluxRainH

#include <vector>

#include "HM_AbstractModuleBCFlux.h"
#include "HM_StorageContent.h"

namespace HYGRION_MODEL {

/*! Wind-driven rain at a surface: the rain load normal to the surface ("FluxRainNormal",
	BCFLUX, kg/m2s, output only) and the part of it that the boundary element takes up as liquid
	water ("FluxRain", summed into the moisture balance), from the active "WindDrivenRain"
	condition of the side's interface. The uptake is limited by what liquid transport carries
	from a saturated surface through the outer half of the element, 2 (Psi(THETA_EFF) -
	Psi(theta_l)) / Delta with the Kirchhoff potential Psi (divided by a SurfaceLiquidFraction
	above 1; without the Kirchhoff flag also by the water that fills the element to THETA_EFF
	within 1 s, a bound of the uptake itself without "PreventOverfilling"), and
	with "PreventOverfilling" ramped down to 0 at THETA_EFF. Without it the element's potential
	is that of its saturation line where its pressure lies on it (SaturationLine), so that the
	uptake falls with the pressure to 0 at saturation, and above saturation the limit is
	negative: the water pressed out through the wetted surface runs off with the rain (a
	negative "FluxRain"). What is not taken up runs off. No rain at or below the condition's
	MinRainTemperature; a rain load that is not positive (bad climate data) is no rain. Both
	values are stored negated at an upper boundary.
*/
class ModuleBCFluxRain : public AbstractModuleBCFlux {
public:
	const char * identifier() const override { return "BCFluxRain"; }
	const char * description() const override { return "Boundary Condition: Rain Flux (KOR)"; }
	/*! Checks every rain condition of the side's interface: climate references, interface
		parameters, kind and the liquid conductivity function of the boundary element's
		material. Throws KOR::Exception ("[ModuleBCFluxRain::prepareCalculations]").
	*/
	void prepareCalculations(unsigned int side) override;
	void computedQuantities(std::set<ModelQuantity> & quantities) const override;
	void resolveQuantityIndices() override;
	void updateFlux(unsigned int side) override;
	/*! Without "PreventOverfilling" the uptake of the rain (kg/m2s, positive) where the
		element's pressure lets in at most 'limit' (positive): the smaller of the two smoothly,
		both counting within a factor of 2 of each other, 2^(-1/4) of either where they are equal.
		Newton's iteration cannot settle on a surface whose uptake switches from the rain's to its
		pressure's within a tenth of a pascal.
	*/
	static double smoothUptake(double rain, double limit);
	/*! Rain gn (kg/m2s) runs off a surface that takes up ga of it: it takes up less than 98 %. */
	static bool runsOff(double gn, double ga);
	/*! runsOff() of the side's rain and uptake at the module's last evaluation of it (its flux
		slots).
	*/
	bool sideRunsOff(unsigned int side) const;
	/*! true: the boundary element's states, the climate and the rain load of the interface. */
	bool hasSideLocalFluxes() const override;
	/*! Without "PreventOverfilling", on a wall with rain: after a step at which some surface
		took up less than the rain that fell on it (at the last evaluation of the step or at one
		of the two accepted states before) the module notes whether some surface still does.
		Steps of dry hours and of surfaces that take up all the rain cost no evaluation.
	*/
	bool needStepCompleted(double t) const override;
	/*! Notes, at the accepted state, whether some surface lets rain run off (or presses water
		out): its uptake then follows its element's pressure, with a slope orders of magnitude
		above that of the other elements' derivatives, and otherwise it does not depend on it.
	*/
	void stepCompleted(double t) override;
	/*! While a surface lets rain run off and in the step after: a Jacobian of a surface that let
		it run off misleads the Newton iteration once it takes up all of it or the rain stops.
	*/
	bool needsFreshJacobian() const override;

	unsigned int	m_liquidContentIndex = 0;
	/*! The content that the overfilling limit compares with THETA_EFF (that of the storage). */
	StorageContent	m_storageContent;
	unsigned int	m_liquidPressureIndex = 0;
	unsigned int	m_fluxRainIndex = 0;
	unsigned int	m_fluxRainNormalIndex = 0;
	/*! The boundary sides whose interface has a rain condition (prepareCalculations()). */
	std::vector<unsigned int>	m_rainSides;
	/*! Some surface let rain run off at the last accepted state. */
	bool			m_runningOff = false;
	/*! ... or at the one before. */
	bool			m_freshJacobian = false;
};

} // namespace HYGRION_MODEL

#endif // HM_ModuleBCFluxRainH
