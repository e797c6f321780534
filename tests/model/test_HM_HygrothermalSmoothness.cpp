// The right-hand side of a heat and moisture wall as a function of one unknown: continuous, with
// a jump of its slope only where the physics or the material data have one. The Newton iteration
// of the integrator reuses its Jacobian over several steps; every slope jump in the model makes
// a reused Jacobian wrong as soon as a state crosses it, so that a jump introduced by the code
// (a clip that bites, a branch between formulas that do not meet) shows as convergence failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>

#include <HM_ModelImpl.h>

#include "HygrothermalWallProject.h"
#include "ModelTest.h"

using HYGRION_MODEL::ModelImpl;

namespace {

/*! The liquid contents (m3/m3) at which the test brick's material functions have a point: its
	pC(Theta_l) storage table and its lgKl(Theta_l) transport table (HygrothermalWallProject.h).
*/
const double BRICK_THETA_POINTS[] = {0.001, 0.005, 0.03, 0.15, 0.25, 0.1, 0.2};

/*! The temperature (K) at which the saturation vapour pressure changes from the formula over ice
	to the one over water.
*/
const double PSAT_SWITCH = 273.1269;

/*! Three brick cells of 10 mm with vapour and heat exchange on both sides, constant climate
	(outside 5 C and 80 %, inside 20 C and 50 %), the default simulation flags.
*/
class HygrothermalSmoothnessTest : public test::ModelTest {
protected:
	void SetUp() override {
		writeFile("Brick_1.m6", test::hygroMaterialText(test::HygroMaterial()));
		test::HeatProject p;
		p.m_module = "BEHeatMoisture";
		p.m_extraSimulationParameters = test::defaultRelativeHumidity(60);
		p.m_materials = test::materialReference("Brick", "${Project Directory}/Brick_1.m6");
		p.m_xSteps = test::steps(3, 0.01);
		p.m_interfaces = test::detailedInterface("Left", {"Left vapour", "Left heat"})
						 + test::detailedInterface("Right", {"Right vapour", "Right heat"});
		p.m_boundary = test::vaporCondition("Left vapour", 7.5e-8, 5, 80) + test::exchangeCondition("Left heat", 25, 5)
					   + test::vaporCondition("Right vapour", 3e-8, 20, 50) + test::exchangeCondition("Right heat", 8, 20);
		p.m_assignments = test::assignment("Material", "Element", "Brick", "0 0 2 0")
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", "2 0 2 0");
		ASSERT_NO_FATAL_FAILURE(initModelFrom(p.text()));
	}

	/*! A scan of the unknowns of one element: the values x of a scanned quantity at equal
		distances and every element's derivatives (all unknowns) at each of them.
	*/
	struct Scan {
		std::vector<double>					x;
		std::vector<std::vector<double>>	ydot;
		/*! For a boundary element: the temperature and the liquid content of its surface at each
			point, recovered from the stored surface fluxes (the convection h (T_a - T_s) and the
			vapour exchange beta (p_a - p_v,s) of the climate of SetUp()).
		*/
		std::vector<double>					surfaceT;
		std::vector<double>					surfaceTheta;
	};

	/*! The surface temperature and liquid content of the boundary side of element 0 (left,
		outside) or 2 (right, inside) from the model's stored fluxes.
	*/
	static void surfaceState(unsigned int element, double & Ts, double & thetaS) {
		const ModelImpl & m = *ModelImpl::m_self;
		const bool left = element == 0;
		const HYGRION::Side & side = *m.m_elements[element].m_sides[left ? 0 : 1];
		const double * fluxes = m.m_sideFluxQuantities[side.m_index];
		const double sign = left ? 1 : -1;		// inflow: stored negated at the upper boundary
		const double q = sign * fluxes[m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, "FluxHeatConduction"))];
		const double j = sign * fluxes[m.resolveQuantityIndex(KOR::Quantity(KOR::Quantity::BCFLUX, "FluxVaporDiffusion"))];
		const double Ta = left ? 278.15 : 293.15;
		const double pa = (left ? 0.8 : 0.5) * KOR::saturation_vapor_pressure(Ta);
		Ts = Ta - q / (left ? 25 : 8);
		const double pvs = pa - j / (left ? 7.5e-8 : 3e-8);
		const double pl = std::log(pvs / KOR::saturation_vapor_pressure(Ts)) * KOR::RHO_W * KOR::R_VAPOR * Ts;
		thetaS = m.m_materials[0].m_moistureStorage.Thetal_pl(pl, Ts);
	}

	/*! The derivatives of all unknowns for 'count' states of 'element' from 'first' to 'last' of
		the quantity that 'states' turns into the element's two unknowns (energy, moisture); the
		other elements keep their initial states.
	*/
	template <typename StateFunction>
	Scan scan(unsigned int element, double first, double last, unsigned int count, StateFunction states) {
		ModelImpl & m = *ModelImpl::m_self;
		Scan s;
		std::vector<double> y(m.m_y0.begin(), m.m_y0.end());
		std::vector<double> ydot(m.m_n);
		for (unsigned int j = 0; j < count; ++j) {
			const double x = first + (last - first) * j / (count - 1);
			states(x, y[2 * element], y[2 * element + 1]);
			m.setTime(0);
			m.setY(y.data());
			EXPECT_EQ(m.ydot(ydot.data()), STEPRA::ModelInterface::CalculationSuccess);
			s.x.push_back(x);
			s.ydot.push_back(ydot);
			if (element != 1) {
				double Ts, thetaS;
				surfaceState(element, Ts, thetaS);
				s.surfaceT.push_back(Ts);
				s.surfaceTheta.push_back(thetaS);
			}
		}
		return s;
	}

	/*! The values of the scanned quantity at which some derivative changes its slope abruptly.

		A smooth function has second differences that change smoothly from point to point, however
		curved it is; a jump of the slope between two points adds a spike to the second differences
		of these two points alone. A jump is reported where the second difference departs from the
		mean of those two points to either side by more than 1 % of the derivative's largest
		difference between neighbouring points.
	*/
	static std::vector<double> slopeJumps(const Scan & s) {
		std::vector<double> jumps;
		const std::size_t n = s.ydot.front().size();
		const std::size_t count = s.x.size();
		for (std::size_t k = 0; k < n; ++k) {
			double scale = 0;
			for (std::size_t j = 1; j < count; ++j)
				scale = std::max(scale, std::fabs(s.ydot[j][k] - s.ydot[j - 1][k]));
			std::vector<double> second(count, 0);
			for (std::size_t j = 1; j + 1 < count; ++j)
				second[j] = s.ydot[j + 1][k] - 2 * s.ydot[j][k] + s.ydot[j - 1][k];
			for (std::size_t j = 3; j + 3 < count; ++j) {
				const double spike = second[j] - (second[j - 2] + second[j + 2]) / 2;
				if (scale > 0 && std::fabs(spike) > 0.01 * scale)
					jumps.push_back(s.x[j]);
			}
		}
		std::sort(jumps.begin(), jumps.end());
		jumps.erase(std::unique(jumps.begin(), jumps.end()), jumps.end());
		return jumps;
	}

	/*! Whether a point of 'points' lies within two and a half scan steps of x: a jump between two
		points shows in the second differences of both, and through them in the means of the
		points two further on.
	*/
	template <typename Points>
	static bool nearPoint(double x, double step, const Points & points) {
		for (double p : points)
			if (std::fabs(x - p) <= 2.5 * step)
				return true;
		return false;
	}

	/*! Whether 'series' passes a value of 'points' between two neighbouring scan points within
		three and a half steps of x (a jump inside that interval shows in the second differences
		of its two points and, through the means, up to two points further on).
	*/
	template <typename Points>
	static bool crossesNear(const Scan & s, const std::vector<double> & series, double x, const Points & points) {
		if (series.empty())
			return false;
		const double step = s.x[1] - s.x[0];
		for (std::size_t k = 0; k + 1 < series.size(); ++k) {
			if (std::fabs(s.x[k] - x) > 3.5 * step && std::fabs(s.x[k + 1] - x) > 3.5 * step)
				continue;
			for (double p : points)
				if ((series[k] - p) * (series[k + 1] - p) <= 0)
					return true;
		}
		return false;
	}

	/*! E of the element at temperature T (K) with moisture mass density mw (kg/m3), without ice:
		(RHO CE + mw C_WATER) T, as the module's temperature is defined.
	*/
	static double energy(double T, double mw) {
		const test::HygroMaterial brick;
		return (brick.rho * brick.ce + mw * KOR::C_WATER) * T;
	}
};

} // namespace


TEST_F(HygrothermalSmoothnessTest, SlopeJumpsInMoistureOnlyAtMaterialTablePoints) {
	// Liquid content 0.002 ... 0.16 m3/m3 of each element at a constant 20 C: every slope jump of
	// a derivative lies at a point of the brick's storage or transport table; the storage table's
	// point at 0.005 m3/m3 (pC slope 500 below, 80 above per m3/m3) is found.
	const unsigned int count = 1581;
	const double first = 0.002, last = 0.16;
	const double step = (last - first) / (count - 1);
	for (unsigned int e = 0; e < 3; ++e) {
		SCOPED_TRACE(e);
		const Scan s = scan(e, first, last, count, [](double theta, double & E, double & mw) {
			mw = theta * KOR::RHO_W;
			E = energy(293.15, mw);
		});
		const std::vector<double> jumps = slopeJumps(s);
		for (double theta : jumps)
			EXPECT_TRUE(nearPoint(theta, step, BRICK_THETA_POINTS)) << "slope jump at Theta_l = " << theta;
		const double storagePoint[] = {0.005};
		EXPECT_TRUE(std::any_of(jumps.begin(), jumps.end(), [&](double theta) {
			return nearPoint(theta, step, storagePoint);
		}));
	}
}


TEST_F(HygrothermalSmoothnessTest, SlopeJumpsInTemperatureOnlyAtTheSaturationPressureSwitch) {
	// Temperature -8 ... 25 C of each element at 0.01 m3/m3: the slope jumps, of which one is
	// found, come from the change of the saturation vapour pressure from the formula over ice to
	// the one over water (at 273.1269 K the slope over ice, 50.3 Pa/K, is 13 % above the one over
	// water, 44.4 Pa/K), in the element or at its surface, or from the surface's liquid content
	// passing a point of the brick's tables (the surface state follows the element's
	// temperature through the surface heat balance).
	const unsigned int count = 1321;
	const double first = 265.15, last = 298.15;
	const double step = (last - first) / (count - 1);
	for (unsigned int e = 0; e < 3; ++e) {
		SCOPED_TRACE(e);
		const Scan s = scan(e, first, last, count, [](double T, double & E, double & mw) {
			mw = 10;
			E = energy(T, mw);
		});
		const double switchPoint[] = {PSAT_SWITCH};
		const std::vector<double> jumps = slopeJumps(s);
		for (double T : jumps)
			EXPECT_TRUE(nearPoint(T, step, switchPoint) || crossesNear(s, s.surfaceT, T, switchPoint)
						|| crossesNear(s, s.surfaceTheta, T, BRICK_THETA_POINTS))
				<< "slope jump at T = " << T << " K";
		EXPECT_FALSE(jumps.empty());
	}
}
