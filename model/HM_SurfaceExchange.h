#ifndef HM_SurfaceExchangeH
#define HM_SurfaceExchangeH

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_Side.h>

namespace HYGRION {
	class Element;
	class Interface;
}

namespace MM {
	class Material;
}

namespace HYGRION_MODEL {

/*! The state of a construction surface between the climate and the boundary element behind it.

	The balance equations carry the states of the element centres, but the climate meets the
	construction at its surface, half the boundary element's width Delta (the side's
	m_distance) away from the centre. Coupling the climate to the centre state computes the
	construction as if it were half a boundary element thinner at every exposed surface, an
	error of first order in the width of that one element. The boundary flux modules therefore
	exchange with a surface state that balances the exchange with the climate against the
	transport through the outer half of the boundary element:

	- Heat: the surface temperature T_s at which the surface fluxes of the side's active
	  "HeatConduction" (a pipe collector excepted), "ShortWaveRadiation" and "LongWaveRadiation"
	  conditions together equal the conduction k (T_s - T_e) into the element, k = 2 lambda /
	  Delta with the element's current conductivity in the side's direction. For an exchange
	  coefficient h alone this is the flux (T_a - T_e) / (1/h + Delta / (2 lambda)).
	- Vapour exchange: the surface liquid pressure p_s at which the exchange beta (p_a - p_v(p_s))
	  equals vapour diffusion k_v (p_v(p_s) - p_v,e), k_v = 2 delta_e / Delta, plus liquid
	  transport 2 / Delta (Psi(p_s) - Psi(p_e)) into the element, at the surface temperature.
	  Psi is the material's Kirchhoff potential, the integral of the liquid conductivity over the
	  liquid pressure, so that the liquid flux through the half element is exact in a steady
	  state whatever the conductivity does between surface and centre. The surface is never
	  wetter than saturation (or than the element, when that is oversaturated): condensate beyond
	  what the half element carries is taken up by the element.
	- Liquid water at the surface (rain, water contact): the same Kirchhoff potential difference
	  between the wetted surface and the element.

	As the surface elements get thinner, every surface state tends to the element state and the
	fluxes to those of the centre coupling; on coarser surface elements the fluxes stay close to
	their grid-independent values.

	All functions are free of allocation, depend only on the side, its boundary element and the
	current climate, and may be called by every thread of the flux phase. They are deterministic
	functions of their arguments (no warm start from earlier evaluations), so that difference
	quotients of the fluxes see a smooth function of the states.

	The surface temperature of a side is solved once per evaluation: the model's flux phase
	computes it for every boundary side it computes, before the boundary flux modules, into
	ModelImpl::m_surfaceTemperatures, which the heat conduction, long-wave and vapour exchange
	modules read (they ask for it with ModelImpl::requestSurfaceTemperatures()). The surface
	vapour pressure, which the vapour exchange alone uses, is solved by that module once per
	side and evaluation at the shared surface temperature.
*/
class SurfaceExchange {
public:
	/*! The state indices of the surface heat balance, resolved once at set-up. */
	struct HeatSlots {
		/*! "Temperature". */
		unsigned int	m_temperature = 0;
		/*! The thermal conductivity in the x, y and z direction ("ThermalConductivity",
			"ThermalConductivity_Y", "ThermalConductivity_Z"; all the first in an isotropic model).
		*/
		unsigned int	m_conductivity[3] = { 0, 0, 0 };
	};

	/*! The state indices of the surface moisture balance, resolved once at set-up. */
	struct MoistureSlots {
		/*! The heat slots; used only when m_heat is set. */
		HeatSlots		m_heatSlots;
		/*! The model balances heat: the surface temperature comes from the surface heat balance;
			otherwise it is the project's isothermal reference temperature.
		*/
		bool			m_heat = false;
		/*! The model is anisotropic: direction-dependent vapour permeability and Kirchhoff
			potential.
		*/
		bool			m_anisotropic = false;
		unsigned int	m_vaporPressure = 0;
		unsigned int	m_liquidPressure = 0;
		/*! The vapour permeability in the x, y and z direction. */
		unsigned int	m_vaporPermeability[3] = { 0, 0, 0 };
	};

	/*! Resolves the heat slots through the model's quantity lookup (throws when a quantity is
		missing).
	*/
	static HeatSlots resolveHeatSlots();
	/*! Resolves the moisture slots (and, in a model with heat balance, the heat slots). */
	static MoistureSlots resolveMoistureSlots();


	// *** Heat ***

	/*! Surface heat flux (W/m2, into the construction) of a "HeatConduction" condition at the
		surface temperature T: "Exchange" h (T_a - T), "ExchangeVelocity" (h + a v^n) (T_a - T),
		"SurfaceValue" 1e5 (T_a - T), each limited by "HeatingCooling" (1 heating only, 2 cooling
		only); "ImposedFlux" the climate's heat flux; 0 for any other kind (the pipe collector,
		whose flux is not a surface exchange). 'conductance' receives -dq/dT (W/m2K).
	*/
	static double heatConductionFlux(const HYGRION::BoundaryCond & bc, double T, double & conductance);

	/*! Long-wave radiation balance (W/m2, gain of the surface) of a "LongWaveRadiation"
		condition at the surface temperature T; 'conductance' receives -dq/dT.
	*/
	static double longWaveFlux(const HYGRION::BoundaryCond & bc, const HYGRION::Interface & iface, double T,
							   double & conductance);

	/*! Absorbed short-wave radiation (W/m2) of a "ShortWaveRadiation" condition, split into
		its direct and diffuse parts.
	*/
	static void shortWaveFlux(const HYGRION::BoundaryCond & bc, const HYGRION::Interface & iface, double & direct,
							  double & diffuse);

	/*! Surface temperature (K) of a boundary side whose boundary element has the temperature Te
		and the half-element conductance k = 2 lambda / Delta (W/m2K). Te when the side has no
		interface, or when k is not a positive number.
	*/
	static double surfaceTemperature(const HYGRION::Side & side, double Te, double conductance);

	/*! Surface temperature of a boundary side from the model's states. */
	static double surfaceTemperature(const HYGRION::Side & side, const HeatSlots & slots);


	// *** Moisture ***

	/*! Vapour pressure (Pa) at the surface of a boundary side that exchanges vapour with the
		vapour pressure pa (Pa) of the climate through the coefficient beta (s/m), at the surface
		temperature Ts (K; the isothermal reference temperature without heat balance), from the
		model's states of the boundary element.
	*/
	static double surfaceVaporPressure(const HYGRION::Side & side, double beta, double pa, double Ts,
									   const MoistureSlots & slots);

	/*! Kirchhoff potential (kg/ms) of the element's material at the water content theta, in the
		side's direction when 'anisotropic' is set.
	*/
	static double kirchhoffPotential(const MM::Material & material, const HYGRION::Element & element,
									 HYGRION::Side::Orientation orientation, bool anisotropic, double theta);

	/*! Whether the material carries liquid water: not water tight, not an air layer, and a
		Kirchhoff potential was prepared.
	*/
	static bool hasLiquidTransport(const MM::Material & material);
};

} // namespace HYGRION_MODEL

#endif // HM_SurfaceExchangeH
