#ifndef HM_AnisotropicHelperH
#define HM_AnisotropicHelperH

#include <HYGRION_Side.h>

namespace HYGRION {
	class Element;
}

namespace MM {
	class Material;
}

/*! \file HM_AnisotropicHelper.h
	Direction-dependent material functions along the grid directions of an element.

	A material holds its transport functions per material direction U, V, W as far as its data
	go (its highest direction: 0 U only, 1 U and V, 2 U, V and W; 3, no data, counts as U only).
	The values in the three material directions are (f_U, f_U, f_U), (f_U, f_V, f_U) or
	(f_U, f_V, f_W) by that highest direction, each evaluated with the same arguments; any other
	value gives (0, 0, 0) without evaluating anything. The element's direction matrix D turns
	them into the value along grid direction g: D(U,g) v_U + D(V,g) v_V + D(W,g) v_W, and the
	helper returns the value along the side orientation asked for (0 x, 1 y, 2 z).

	The helpers run for every element or side in every model evaluation: each evaluates the
	material function once per direction with data and multiplies once with the 3 x 3 matrix;
	nothing is allocated or kept, so every thread of the evaluation may call them. They throw nothing of
	their own; an error of a material function passes.
*/

namespace HYGRION_MODEL {

/*! Kirchhoff potential (kg/(m s)) at the liquid water content thetaL (m3/m3). */
double anisotropicPsiThetal(const MM::Material & material, const HYGRION::Element & element,
							HYGRION::Side::Orientation orientation, double thetaL);

/*! Liquid conductivity (s) at thetaL. */
double anisotropicKlThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL);

/*! Vapour conductivity (s) at thetaL and the relative humidity rh (fraction). */
double anisotropicKvThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL, double rh);

/*! Air permeability (s) at thetaL. */
double anisotropicKgThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL);

/*! Thermal conductivity (W/mK) at thetaL, the temperature T (K) and the ice content thetaIce (m3/m3). */
double anisotropicLambdaThetal(const MM::Material & material, const HYGRION::Element & element,
							   HYGRION::Side::Orientation orientation, double thetaL, double T, double thetaIce);

/*! The functions above along all three grid axes at once (x, y, z in 'axes'): each material
	function evaluated once per material direction, the values those of the single axes.
*/
void anisotropicPsiThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						  double (&axes)[3]);
void anisotropicKlThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						 double (&axes)[3]);
void anisotropicKvThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL, double rh,
						 double (&axes)[3]);
void anisotropicKgThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						 double (&axes)[3]);
void anisotropicLambdaThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
							 double T, double thetaIce, double (&axes)[3]);

/*! Thermal expansion coefficient along the orientation: the parameters ALPHA, ALPHA_V and
	ALPHA_W in their own input/output units (0 for a parameter that is not set), combined as
	above; 0 when the mean of the three direction values lies within KOR::NEAR_ZERO of zero.
*/
double anisotropicThermalExpansion(const MM::Material & material, const HYGRION::Element & element,
								   HYGRION::Side::Orientation orientation);

} // namespace HYGRION_MODEL

#endif // HM_AnisotropicHelperH
