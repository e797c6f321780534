#ifndef HM_SaturationLineH
#define HM_SaturationLineH

#include <limits>

#include "HM_Constants.h"

namespace HYGRION {
class Element;
}

namespace MM {
class Material;
class MoistureTransport;
}

namespace HYGRION_MODEL {

/*! The storage of a material from m_width below THETA_EFF on, above saturation too, with
	"PreventOverfilling" on and off: the liquid pressure falls linearly from 0 at THETA_EFF to m_pl, the
	storage function's pressure at THETA_EFF - m_width (at 20 C), and the Kirchhoff potential
	follows it linearly from m_psi there to the material's own at THETA_EFF, with the mean
	conductivity m_kl between (0 for a water-tight material, as m_psi).

	The width is WIDTH, or a multiple of it where the storage function rises there more than
	twice as steeply as the line (tables whose last interval, with its knee, lies within WIDTH of
	saturation): at a kink of more than twice the slope a wetted element whose content lies
	beside the line's start swings from one side of it to the other at every Newton iteration
	(a Newton matrix of the one slope overshoots on the other) and the steps fall to
	milliseconds.

	Above THETA_EFF the line goes on to the pore volume THETA_POR (where that is larger; a
	line of the same slope); m_poreVolumePressure is its pressure there, the most that water in
	contact with a surface presses into an element, so that no element fills beyond its pores.

	Near saturation the storage functions are flat: the water content changes in its eighth
	digit while the suction falls by thousands of pascals to the pascal at which the tables end,
	and there the pressure jumps to 0 and goes on above saturation at 1e-4 m3/m3 per Pa, while
	the Kirchhoff potential stays as it is at saturation. The wetted elements sit there, and
	Newton's iteration does not converge on such functions. On the line they are linear, and
	water above saturation is pressed out of an element as its pressure says.

	With the limit a saturated zone lies within the limit's ramp (fluxLimiterWidth() below
	THETA_EFF), the line within the ramp: at most MAX_WIDTHS times WIDTH, half the ramp's
	FLUX_LIMITER_LIQUID_CONTENT (checked below), and where the ramp narrows for a material of
	small THETA_EFF the line's widths narrow with it in proportion. The limit holds an element's content at
	THETA_EFF; its pressure follows the line at its own moisture, above THETA_EFF too, so that
	an element the integrator takes above saturation presses the water out again instead of
	standing still there: with its states held at THETA_EFF the fluxes of a full element froze
	above it and rose steeply below it, Newton's iteration failed at nearly every step, and a
	column of 0.01 mm elements crawled at 0.1 s steps once full. The anisotropic heat and
	moisture balance keeps its own functions with the limit: its transport follows the liquid
	content, less than the moisture the line would follow, and its potential would jump where
	the line starts. Below the line, where no element is near saturation, nothing changes.

	The anisotropic balances take the line of each material direction (U, V, W, as far as the
	material's data go, as the anisotropic material functions do): the same pressures, with the
	potential and conductivity of the direction's transport functions, turned into the grid axes
	by the element's direction matrix.

	The line lies in the wetter half of the material's contents (at most half THETA_EFF wide), so
	that the states below it, the hygroscopic range, stay the storage function's.

	The line is a constant of the material: the model makes it once per material at its set-up
	(ModelImpl::saturationLine()). Out of line (its own translation unit), so that the
	evaluations of the states with the limit on stay as they are.
*/
struct SaturationLine {
	/*! The narrowest width (m3/m3) of the line below THETA_EFF, and the most multiples of it
		the line takes where its start would be too steep a kink; for a material whose limiter
		ramp is narrower than FLUX_LIMITER_LIQUID_CONTENT both in proportion (baseWidth()).
	*/
	static constexpr double WIDTH = 1e-5;
	static constexpr unsigned int MAX_WIDTHS = 5;
	/*! The shares of THETA_EFF above it between which the water above saturation comes to leave
		an element fully with the limit (m_overfillPressure, m_overfillRamp; the share of a flux
		is the mean of this ramp over the pressures of its two elements), below the 1e-6 by
		which no element is to exceed its saturation. Below the first the limit stays as it is: an
		element a hair above saturation, as the integrator's steps leave it at times, takes no
		part in the exchange of its full neighbours (from 0 on, the exchange of a saturated zone
		switched between nothing and the line's full conductance, and a column of 0.01 mm elements
		under water took ten times the steps).
	*/
	static constexpr double OVERFILL_FROM = 2.5e-7;
	static constexpr double OVERFILL_TO = 7.5e-7;
	/*! The narrowest width of the line of a material of effective saturation thetaEff: WIDTH,
		narrowed as the limiter's ramp (fluxLimiterWidth()).
	*/
	static double baseWidth(double thetaEff) {
		const double ramp = fluxLimiterWidth(thetaEff);
		return ramp < FLUX_LIMITER_LIQUID_CONTENT ? WIDTH * (ramp / FLUX_LIMITER_LIQUID_CONTENT) : WIDTH;
	}

	/*! No line: it applies nowhere. */
	SaturationLine() = default;
	/*! The line of the material (its moisture storage prepared). */
	explicit SaturationLine(const MM::Material & material);

	/*! The liquid pressure (Pa) on the line at the liquid content thetaL where thetaL lies above
		THETA_EFF - m_width, else pl, the storage function's.
	*/
	double liquidPressure(double thetaL, double pl) const;
	/*! The Kirchhoff potential psi and the conductivity kl on the line where the element's
		pressure lies on it: the potential at its liquid pressure pl (liquid content thetaL), or
		with 'buoyancy' at its total liquid pressure pTotal, and the line's conductivity where pl
		lies on it; else psi and kl stay as they are.
	*/
	void potential(double thetaL, double pl, double pTotal, bool buoyancy, double & psi, double & kl) const;

	/*! Whether an element of liquid content thetaL lies near enough to saturation for its states
		to take the line (within two widths below THETA_EFF). Where halite clogs the pores, the
		clogged storage's pressure passes the line's start at contents far below it; the element's
		potential stays its storage's there.
	*/
	bool reaches(double thetaL) const { return thetaL > m_thetaEff - 2 * m_width; }

	/*! The potential at the liquid pressure p (Pa) on the line (p above m_pl). */
	double psi(double p) const { return m_psi + m_kl * (p - m_pl); }
	/*! The potential at the liquid pressure p (Pa) where the water content is thetaL: the
		line's where p lies on it, else the material's own, transport.Psi_Thetal(thetaL).
	*/
	double psiAt(double p, double thetaL, const MM::MoistureTransport & transport) const;

	/*! Along the grid axes x, y, z of the element: the potential at the liquid pressure p on the
		line (p above m_pl), and the line's conductivity.
	*/
	void psi(double p, const HYGRION::Element & element, double (&axes)[3]) const;
	void kl(const HYGRION::Element & element, double (&axes)[3]) const;

	/*! THETA_EFF of the material (infinite: no line). */
	double	m_thetaEff = std::numeric_limits<double>::infinity();
	/*! The line's width below THETA_EFF (m3/m3). */
	double	m_width = WIDTH;
	/*! The storage function's pressure at the line's start (infinite without a line: no
		pressure lies on it).
	*/
	double	m_pl = std::numeric_limits<double>::infinity();
	double	m_psi = 0;
	double	m_kl = 0;
	/*! The pressure (Pa) on the line at THETA_POR: 0 where THETA_POR is not above THETA_EFF
		(or not given), infinite without a line.
	*/
	double	m_poreVolumePressure = std::numeric_limits<double>::infinity();
	/*! With the limit: the pressure (Pa) on the line OVERFILL_FROM of THETA_EFF above it, from
		which the water above saturation comes to leave an element, into neighbours at saturation
		too, fully m_overfillRamp (Pa) higher, at OVERFILL_TO (a smooth ramp); infinite without a
		line.
	*/
	double	m_overfillPressure = std::numeric_limits<double>::infinity();
	double	m_overfillRamp = std::numeric_limits<double>::infinity();
	/*! m_psi and m_kl in the material directions U, V, W as the anisotropic material functions
		take them: the U values for a direction without data of its own, 0 for a direction
		without liquid transport.
	*/
	double	m_psiDirections[3] = { 0, 0, 0 };
	double	m_klDirections[3] = { 0, 0, 0 };
};

// the widest line lies within half the limiter's ramp, also where both narrow with THETA_EFF
static_assert(SaturationLine::MAX_WIDTHS * SaturationLine::WIDTH <= 0.5 * FLUX_LIMITER_LIQUID_CONTENT,
			  "the saturation line must lie within half the limiter's ramp");

} // namespace HYGRION_MODEL

#endif // HM_SaturationLineH
