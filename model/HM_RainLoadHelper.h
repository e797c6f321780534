#ifndef HM_RainLoadHelperH
#define HM_RainLoadHelperH

namespace HYGRION {
	class BoundaryCond;
	class Interface;
	class Side;
}

namespace HYGRION_MODEL {

/*! The rain flux in kg/(m2 s) that falls on the interface of a boundary side, normal to its
	surface, under the driving-rain boundary condition 'bc' at the current time: the current
	values of the condition's climate conditions (RainFluxNormal for an imposed flux;
	RainFluxHorizontal, WindDirection and WindVelocity for the rain models) and the interface's
	orientation and inclination (rad).

	- ImposedFlux: the current normal rain flux.
	- StandardRainModel: 0 without horizontal rain; the horizontal rain itself on a surface
	  inclined at most 45 degrees; otherwise 0 with the wind from behind the surface, else the
	  driving rain of the wind's component normal to the surface, scaled by the condition's
	  ExposureCoefficient.
	- ASHRAE160RainModel: 0 without rain or with the wind from behind; otherwise the product of
	  the condition's RainExposureFactor and RainDepositionFactor, 0.2, the wind velocity, the
	  cosine of the wind's angle to the surface normal and the horizontal rain.

	Allocates nothing and keeps nothing: safe to call from every thread of the model evaluation.
	Throws KOR::Exception ("[rainLoadNormal]") for any other kind ("Unsupported rain model kind
	'<kind>'."), for a climate condition that the kind needs but that is not linked, and for a
	side without interface; a negative horizontal rain flux fails in KOR::f_pow.
*/
double rainLoadNormal(const HYGRION::Side & side, const HYGRION::BoundaryCond & bc);

/*! As above for the interface itself. */
double rainLoadNormal(const HYGRION::Interface & iface, const HYGRION::BoundaryCond & bc);

} // namespace HYGRION_MODEL

#endif // HM_RainLoadHelperH
