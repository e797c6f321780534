/*
 * Evaluates direction-dependent material functions and turns their values from the material
 * directions U, V, W to the grid axes of an element. Each public function wraps one material call
 * in a lambda; directionValues() calls it for the directions the material has data for and fills
 * the others, and the element's direction matrix then combines the three values. The overloads
 * with an orientation return one component of that product, those with 'axes' hand out all three.
 * Nothing is kept between calls. Thermal expansion takes the same path, but starts from parameters
 * and tests for zero first.
 */
#include "HM_AnisotropicHelper.h"

#include <cmath>

#include <KOR_MultiSpline.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include <KORNUMC_dense_matrix.h>

namespace HYGRION_MODEL {

namespace {

/*! The value along the orientation of the direction values (vU, vV, vW) through the element's
	direction matrix.
*/
inline double alongOrientation(const HYGRION::Element & element, HYGRION::Side::Orientation orientation,
							   const double (&directionValues)[3])
{
	// The whole product is formed although one component is returned. The orientation is used
	// directly as index, so it must be 0, 1 or 2. Example: with a matrix that lays U along y and V
	// along x, direction values (2, 5, 2) give 5 for x and 2 for y.
	double gridValues[3];
	kornum_dense_vec_mult3(element.m_directionMatrix, directionValues, gridValues);
	return gridValues[orientation];
}

/*! The direction values of the function 'f' (called with the material direction 0, 1 or 2)
	by the material's highest direction; all values 0 and nothing evaluated for a direction
	outside 0 to 3.
*/
template <typename Function>
inline void directionValues(const MM::Material & material, const Function & f, double (&v)[3]) {
	// The highest direction decides which indices reach 'f', so transport data of a direction
	// beyond it are never touched.
	switch (material.m_maxDirection) {
		case MM::MD_U :
		case MM::MD_NONE :
			v[0] = f(MM::MD_U);
			v[1] = v[0];
			v[2] = v[0];
			return;
		// W takes the value of U, not of V: with f_U = 2 and f_V = 5 the result is (2, 5, 2).
		case MM::MD_V :
			v[0] = f(MM::MD_U);
			v[1] = f(MM::MD_V);
			v[2] = v[0];
			return;
		case MM::MD_W :
			v[0] = f(MM::MD_U);
			v[1] = f(MM::MD_V);
			v[2] = f(MM::MD_W);
			return;
		default :
			// The callers pass an uninitialised array, so it must be set here too; the value along
			// every grid axis then becomes 0.
			v[0] = v[1] = v[2] = 0;
	}
}

// Joins the two steps for a single orientation. 'f' runs only during the call, which is why the
// lambdas below may capture their arguments by reference.
template <typename Function>
inline double anisotropicValue(const MM::Material & material, const HYGRION::Element & element,
							   HYGRION::Side::Orientation orientation, const Function & f)
{
	double v[3];
	directionValues(material, f, v);
	return alongOrientation(element, orientation, v);
}

/*! The values along the three grid axes x, y, z. */
template <typename Function>
inline void anisotropicValues(const MM::Material & material, const HYGRION::Element & element, const Function & f,
							  double (&axes)[3])
{
	double v[3];
	directionValues(material, f, v);
	kornum_dense_vec_mult3(element.m_directionMatrix, v, axes);
}

/*! The parameter in its own input/output unit; 0 when it is not set. */
inline double ownUnitValue(const KOR::Parameter & p) {
	// An empty name marks a parameter that is not set; get_value() is not called for it.
	return p.name.empty() ? 0.0 : p.get_value(p.IO_unit);
}

} // namespace


double anisotropicPsiThetal(const MM::Material & material, const HYGRION::Element & element,
							HYGRION::Side::Orientation orientation, double thetaL)
{
	return anisotropicValue(material, element, orientation, [&](unsigned int d) {
		return material.m_moistureTransport[d].Psi_Thetal(thetaL);
	});
}


double anisotropicKlThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL)
{
	return anisotropicValue(material, element, orientation, [&](unsigned int d) {
		return material.m_moistureTransport[d].Kl_Thetal(thetaL);
	});
}


double anisotropicKvThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL, double rh)
{
	return anisotropicValue(material, element, orientation, [&](unsigned int d) {
		return material.m_moistureTransport[d].Kv_Thetal(thetaL, rh);
	});
}


double anisotropicKgThetal(const MM::Material & material, const HYGRION::Element & element,
						   HYGRION::Side::Orientation orientation, double thetaL)
{
	return anisotropicValue(material, element, orientation, [&](unsigned int d) {
		return material.m_airTransport[d].Kg_Thetal(thetaL);
	});
}


double anisotropicLambdaThetal(const MM::Material & material, const HYGRION::Element & element,
							   HYGRION::Side::Orientation orientation, double thetaL, double T, double thetaIce)
{
	return anisotropicValue(material, element, orientation, [&](unsigned int d) {
		return material.m_thermalTransport[d].lambda(thetaL, T, thetaIce);
	});
}


void anisotropicPsiThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						  double (&axes)[3])
{
	anisotropicValues(material, element, [&](unsigned int d) {
		return material.m_moistureTransport[d].Psi_Thetal(thetaL);
	}, axes);
}


void anisotropicKlThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						 double (&axes)[3])
{
	anisotropicValues(material, element, [&](unsigned int d) {
		return material.m_moistureTransport[d].Kl_Thetal(thetaL);
	}, axes);
}


void anisotropicKvThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL, double rh,
						 double (&axes)[3])
{
	anisotropicValues(material, element, [&](unsigned int d) {
		return material.m_moistureTransport[d].Kv_Thetal(thetaL, rh);
	}, axes);
}


void anisotropicKgThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
						 double (&axes)[3])
{
	anisotropicValues(material, element, [&](unsigned int d) {
		return material.m_airTransport[d].Kg_Thetal(thetaL);
	}, axes);
}


void anisotropicLambdaThetal(const MM::Material & material, const HYGRION::Element & element, double thetaL,
							 double T, double thetaIce, double (&axes)[3])
{
	anisotropicValues(material, element, [&](unsigned int d) {
		return material.m_thermalTransport[d].lambda(thetaL, T, thetaIce);
	}, axes);
}


double anisotropicThermalExpansion(const MM::Material & material, const HYGRION::Element & element,
								   HYGRION::Side::Orientation orientation)
{
	// All three parameters are read before the highest direction is considered; directionValues()
	// then picks from them. With ALPHA 6, ALPHA_V not set and highest direction V, the values are
	// (6, 0, 6).
	const double alpha[3] = {
		ownUnitValue(material.m_paraMechanical[MM::Material::ALPHA]),
		ownUnitValue(material.m_paraMechanical[MM::Material::ALPHA_V]),
		ownUnitValue(material.m_paraMechanical[MM::Material::ALPHA_W])
	};
	double v[3];
	directionValues(material, [&](unsigned int d) { return alpha[d]; }, v);
	// The mean is taken over the filled-in values, so U counts twice for a material with data for
	// U and V: 6 and 9 give (6 + 9 + 6) / 3 = 7. It serves only the test for zero and never enters
	// the result.
	const double mean = ((v[0] + v[1]) + v[2]) / 3;
	if (mean >= -KOR::NEAR_ZERO && mean <= KOR::NEAR_ZERO)
		return 0;
	return alongOrientation(element, orientation, v);
}

} // namespace HYGRION_MODEL
