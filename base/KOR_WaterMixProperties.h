#ifndef KOR_WaterMixPropertiesH
#define KOR_WaterMixPropertiesH

#include "KOR_LinearSpline.h"
#include "KOR_MultiSpline.h"

namespace KOR {

/*! Thermophysical properties of water and of water/glycol mixtures over the temperature in °C.

	An object is fixed to one glycol kind and one glycol content, given as volume fraction
	(0 = pure water). It carries the built-in tables of both glycol kinds: for each property one
	multi spline over the volume fractions 0, 0.1, ..., 0.6, each curve linear in the temperature
	and constant outside its temperature range. Between two tabulated fractions the two curves
	are evaluated and interpolated linearly in the fraction; below 0 the water curve and above
	0.6 the 0.6 curve is used alone. Water properties below 0 °C are those at 0 °C, above 95 °C
	those at 95 °C; mixture properties above the top of their table (about 20 °C) stay at the
	value there.

	Construction builds about 1100 table points: create the object when setting up, not inside
	a time loop. The queries allocate nothing, check nothing and may run on several threads at
	once on one object.
*/
class WaterMixProperties {
public:
	/*! The glycol of the mixture; the value indexes the tables. */
	enum GlycolKind : int {
		EthylenGlycol,
		PropylenGlycol
	};

	/*! Stores the glycol content (volume fraction) and kind, and builds the tables of both
		glycol kinds. Neither argument is checked; kind must be one of the two enumerators.
	*/
	WaterMixProperties(double concentration, GlycolKind kind);

	/*! Density in kg/m3 at temperature T in °C. */
	double density(double T) const { return m_density[m_kind].value(m_concentration, T); }
	/*! Dynamic viscosity in Pa s at temperature T in °C. */
	double dynViscosity(double T) const { return m_dynViscosity[m_kind].value(m_concentration, T); }
	/*! Kinematic viscosity in m2/s at temperature T in °C. */
	double kinViscosity(double T) const { return m_kinViscosity[m_kind].value(m_concentration, T); }
	/*! Thermal conductivity in W/(m K) at temperature T in °C. */
	double lambda(double T) const { return m_lambda[m_kind].value(m_concentration, T); }
	/*! Specific heat capacity in J/(kg K) at temperature T in °C. */
	double heatCapacity(double T) const { return m_heatCapacity[m_kind].value(m_concentration, T); }
	/*! Prandtl number dynViscosity*heatCapacity/lambda at temperature T in °C. */
	double prandtl(double T) const { return dynViscosity(T) * heatCapacity(T) / lambda(T); }

	/*! Freezing temperature of the mixture in °C: linear between the tabulated fractions,
		0 °C below a fraction of 0, the value of the fraction 0.6 above it.
	*/
	double freezeTemperature() const { return m_freezeTemperature[m_kind].value(m_concentration); }

private:
	/*! Glycol content as volume fraction (0 = pure water). */
	double			m_concentration;
	/*! The glycol whose tables are evaluated. */
	GlycolKind		m_kind;
	/*! Freezing temperature in °C over the volume fraction, per glycol kind. */
	LinearSpline	m_freezeTemperature[2];
	/*! Density in kg/m3 over volume fraction and temperature in °C, per glycol kind. */
	MultiSpline		m_density[2];
	/*! Dynamic viscosity in Pa s, per glycol kind. */
	MultiSpline		m_dynViscosity[2];
	/*! Kinematic viscosity in m2/s, per glycol kind. */
	MultiSpline		m_kinViscosity[2];
	/*! Thermal conductivity in W/(m K), per glycol kind. */
	MultiSpline		m_lambda[2];
	/*! Specific heat capacity in J/(kg K), per glycol kind. */
	MultiSpline		m_heatCapacity[2];
};

} // namespace KOR

#endif // KOR_WaterMixPropertiesH
