#include "HM_AirSolver.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Schedule.h>
#include <HYGRION_Side.h>

#include <MM_Material.h>

#include "HM_Exceptions.h"

namespace HYGRION_MODEL {

namespace {

/*! Smallest conductance of an inner side in the flux, in s. */
const double MIN_CONDUCTANCE_FLUX = 1e-23;
/*! Smallest conductance of an inner side in the derivatives, in s. */
const double MIN_CONDUCTANCE_DERIVATIVE = 1e-15;

/*! Positions of the element's sides in HYGRION::Element::m_sides that take part in the balance. */
enum SidePosition { SP_LEFT, SP_RIGHT, SP_BOTTOM, SP_TOP, NUM_SP };

/*! No gas transport through the element's material (an element without material neither). */
bool airTight(const HYGRION::Element * e) {
	return e->m_material == nullptr
		|| (e->m_material->m_identification.m_flags & MM::MaterialIdentification::AIR_TIGHT) != 0;
}

/*! The share of the exchange with the outside that reaches the centre of a boundary element
	through the outer half of the element: the climate meets the construction at its surface, where
	the exchange sum(h_i (p_i - p_s)) balances the flow 2 k / Delta (p_s - p) through the half
	element (permeability k, width Delta = the side's distance), so that the flow into the element
	is f sum(h_i (p_i - p)) with f = (2 k / Delta) / (sum(h_i) + 2 k / Delta). 1 (the exchange
	alone) when the coefficients do not add up to an exchange or the side has no width.
*/
double surfaceShare(double exchange, double k, double distance) {
	if (!(exchange > 0) || !(distance > 0))
		return 1;
	const double half = 2 * k / distance;
	return half / (exchange + half);
}

/*! Whether the condition is an exchange condition that is active at time t. */
bool activeExchange(const HYGRION::BoundaryCond & bc, double t) {
	return bc.m_kind == HYGRION::BoundaryCond::BK_EXCHANGE && (bc.m_schedule == nullptr || bc.m_schedule->isActive(t));
}

} // namespace


AirSolver::AirSolver(const std::vector<std::vector<double> > & elementValues,
					 const std::vector<HYGRION::Element> & elements, const std::vector<HYGRION::Side> & sides,
					 unsigned int temperatureIndex, unsigned int airPermeabilityIndex, unsigned int lowerBandWidth,
					 unsigned int upperBandWidth, double absTol, double relTol, bool useBuoyancy) :
	m_time(-1),
	m_useBuoyancy(useBuoyancy),
	m_elementValues(&elementValues),
	m_elementList(&elements),
	m_sideList(&sides),
	m_temperatureIndex(temperatureIndex),
	m_airPermeabilityIndex(airPermeabilityIndex),
	m_lowerBandWidth(lowerBandWidth),
	m_upperBandWidth(upperBandWidth),
	m_elementCount(static_cast<unsigned int>(elements.size())),
	m_sideCount(static_cast<unsigned int>(sides.size())),
	m_absTol(absTol),
	m_relTol(relTol),
	m_iterationLimit(3)
{
}


void AirSolver::init() {
	const char * const FUNC_ID = "[AirSolver::init]";
	const char * const MESSAGE = "Caught exception while initialising air flow solver.";
	try {
		m_pressure.resize(m_elementCount, KOR::GASPRESS_REF);
		m_pressureBackup.resize(m_elementCount, KOR::GASPRESS_REF);
		// room for the fill-in of the row interchanges
		const unsigned long long widths = static_cast<unsigned long long>(m_lowerBandWidth) + m_upperBandWidth;
		const unsigned int storageUpper = m_elementCount == 0
			? 0 : static_cast<unsigned int>(std::min<unsigned long long>(m_elementCount - 1, widths));
		m_jacobianMatrix.resize(m_elementCount, m_upperBandWidth, m_lowerBandWidth, storageUpper);
		m_residual.resize(m_elementCount, 0);
		m_sideFlux.resize(m_sideCount, 0);
		m_pinned.resize(m_elementCount, 0);
		m_part.resize(m_elementCount, 0);
		m_open.resize(m_elementCount, 0);
	}
	catch (KOR::Exception & ex) {
		KOR::KOR_Message(MESSAGE, KOR::MSG_ERROR, FUNC_ID, -1);
		throw KOR::Exception(ex, MESSAGE, FUNC_ID);
	}
	catch (std::exception & ex) {
		KOR::KOR_Message(MESSAGE, KOR::MSG_ERROR, FUNC_ID, -1);
		throw KOR::Exception(ex, KOR::FormatString(MESSAGE), FUNC_ID);
	}
}


double AirSolver::airConvectionFlux(const HYGRION::Side & side) const {
	const HYGRION::Element * left = side.m_leftElement;
	const HYGRION::Element * right = side.m_rightElement;

	if (side.m_interface != nullptr) {
		const HYGRION::Element * e = left != nullptr ? left : right;
		if (airTight(e))
			return 0;
		const double p = m_pressure[e->m_n];
		double inflow = 0;
		double exchange = 0;
		for (const HYGRION::BoundaryCond * bc : side.m_interface->m_boundaryConds[HYGRION::BoundaryCond::BC_AIR_CONVECTION]) {
			if (!activeExchange(*bc, m_time))
				continue;
			const HYGRION::ClimateCond * climate = bc->m_climateConds[HYGRION::ClimateCond::CC_GAS_PRESSURE];
			if (climate == nullptr)
				Exceptions::missingCC("[AirSolver::buildAirMatrix]", HYGRION::ClimateCond::CC_GAS_PRESSURE, bc);
			const double h = bc->m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value;
			inflow += (climate->m_currentValue - p) * h;
			exchange += h;
		}
		// through the outer half of the element, whose permeability has the inner sides' floor
		const double k = std::max(MIN_CONDUCTANCE_FLUX, (*m_elementValues)[e->m_n][m_airPermeabilityIndex]);
		inflow *= surfaceShare(exchange, k, side.m_distance);
		return e == left ? -inflow : inflow;
	}

	if (airTight(left) || airTight(right))
		return 0;
	const std::vector<double> & valuesLeft = (*m_elementValues)[left->m_n];
	const std::vector<double> & valuesRight = (*m_elementValues)[right->m_n];
	const double kLeft = valuesLeft[m_airPermeabilityIndex];
	const double kRight = valuesRight[m_airPermeabilityIndex];
	if (kLeft == 0 && kRight == 0)
		return 0;
	const double k = std::max(MIN_CONDUCTANCE_FLUX,
							  kLeft * kRight / (side.m_leftWeight * kRight + side.m_rightWeight * kLeft));
	double flux = -(m_pressure[right->m_n] - m_pressure[left->m_n]) * k / side.m_distance;
	// the weight of the air pulls it down, from the right (upper) to the left (lower) element
	if (m_useBuoyancy && side.m_orientation == HYGRION::Side::Y) {
		const double rhoLeft = KOR::GASPRESS_REF / (KOR::R_AIR * valuesLeft[m_temperatureIndex]);
		const double rhoRight = KOR::GASPRESS_REF / (KOR::R_AIR * valuesRight[m_temperatureIndex]);
		flux -= (side.m_leftWeight * rhoLeft + side.m_rightWeight * rhoRight) * k * KOR::GRAVITY;
	}
	return flux;
}


void AirSolver::airConvectionFluxDerivative(const HYGRION::Side & side, double & dFdpLeft, double & dFdpRight) const {
	dFdpLeft = 0;
	dFdpRight = 0;
	const HYGRION::Element * left = side.m_leftElement;
	const HYGRION::Element * right = side.m_rightElement;

	if (side.m_interface != nullptr) {
		const HYGRION::Element * e = left != nullptr ? left : right;
		if (airTight(e))
			return;
		double sum = 0;
		for (const HYGRION::BoundaryCond * bc : side.m_interface->m_boundaryConds[HYGRION::BoundaryCond::BC_AIR_CONVECTION])
			if (activeExchange(*bc, m_time))
				sum += bc->m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value;
		const double k = std::max(MIN_CONDUCTANCE_DERIVATIVE, (*m_elementValues)[e->m_n][m_airPermeabilityIndex]);
		sum *= surfaceShare(sum, k, side.m_distance);
		if (e == left)
			dFdpLeft = sum;
		else
			dFdpRight = -sum;
		return;
	}

	if (airTight(left) || airTight(right))
		return;
	const double kLeft = (*m_elementValues)[left->m_n][m_airPermeabilityIndex];
	const double kRight = (*m_elementValues)[right->m_n][m_airPermeabilityIndex];
	if (kLeft == 0 && kRight == 0)
		return;
	const double k = std::max(MIN_CONDUCTANCE_DERIVATIVE,
							  kLeft * kRight / (side.m_leftWeight * kRight + side.m_rightWeight * kLeft));
	dFdpLeft = k / side.m_distance;
	dFdpRight = -k / side.m_distance;
}


void AirSolver::setupResiduals() {
	std::fill(m_residual.begin(), m_residual.end(), 0.0);
	std::fill(m_sideFlux.begin(), m_sideFlux.end(), 0.0);
	const std::vector<HYGRION::Side> & sides = *m_sideList;
	for (unsigned int s = 0; s < m_sideCount; ++s)
		m_sideFlux[s] = airConvectionFlux(sides[s]);

	const std::vector<HYGRION::Element> & elements = *m_elementList;
	for (unsigned int e = 0; e < m_elementCount; ++e) {
		// net outflow: out through the right and top sides, in through the left and bottom sides
		double outflow = 0;
		for (int pos = SP_LEFT; pos < NUM_SP; ++pos) {
			const HYGRION::Side * side = elements[e].m_sides[pos];
			if (side == nullptr)
				continue;
			const double flow = m_sideFlux[side->m_index] * side->m_area;
			outflow += (pos == SP_LEFT || pos == SP_BOTTOM) ? -flow : flow;
		}
		// the first element of a closed part keeps its pressure
		m_residual[e] = e < m_pinned.size() && m_pinned[e] ? 0 : -outflow;
	}
}


void AirSolver::pinClosedParts() {
	// flags of a part, kept at its representative
	const char OPEN = 1;	// an active exchange with the outside
	const char JOINED = 2;	// two or more elements that air connects
	const char PINNED = 4;	// its first element is pinned
	const unsigned int n = std::min<unsigned int>(m_elementCount, static_cast<unsigned int>(m_part.size()));
	for (unsigned int e = 0; e < n; ++e) {
		m_part[e] = e;
		m_open[e] = 0;
		m_pinned[e] = 0;
	}
	auto find = [this](unsigned int e) {
		while (m_part[e] != e) {
			m_part[e] = m_part[m_part[e]];
			e = m_part[e];
		}
		return e;
	};

	const std::vector<HYGRION::Side> & sides = *m_sideList;
	for (unsigned int i = 0; i < m_sideCount; ++i) {
		const HYGRION::Side & side = sides[i];
		// the z sides take no part in the balances
		if (side.m_orientation == HYGRION::Side::Z)
			continue;
		double a, b;
		airConvectionFluxDerivative(side, a, b);
		if (a == 0 && b == 0)
			continue;
		if (side.m_interface != nullptr) {
			const HYGRION::Element * e = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
			if (e->m_n < n)
				m_open[e->m_n] |= OPEN;
			continue;
		}
		const unsigned int l = side.m_leftElement->m_n;
		const unsigned int r = side.m_rightElement->m_n;
		if (l >= n || r >= n)
			continue;
		m_open[l] |= JOINED;
		m_open[r] |= JOINED;
		const unsigned int pl = find(l);
		const unsigned int pr = find(r);
		if (pl != pr)
			m_part[std::max(pl, pr)] = std::min(pl, pr);
	}
	for (unsigned int e = 0; e < n; ++e)
		m_open[find(e)] |= m_open[e];

	bool closed = false;
	for (unsigned int e = 0; e < n; ++e) {
		char & flags = m_open[find(e)];
		if ((flags & (OPEN | JOINED | PINNED)) != JOINED)
			continue;
		flags |= PINNED;
		m_pinned[e] = 1;
		closed = true;
	}
	if (closed && !m_closedPartReported) {
		m_closedPartReported = true;
		KOR::KOR_Message("No active air convection boundary condition (\"AirConvection\" of kind \"Exchange\") "
						 "opens the air-permeable construction, or a part of it, to the outside: its air flow is "
						 "zero.", KOR::MSG_WARNING, "[AirSolver::updateAirFlowField]", 1);
	}
}


void AirSolver::addToJacobian(unsigned int row, unsigned int column, double value) {
	if ((column > row && column - row > m_upperBandWidth) || (row > column && row - column > m_lowerBandWidth))
		throw KOR::Exception(KOR::FormatString("Elements %1 and %2 are neighbours, but lie outside the band of the "
											   "pressure field matrix.").arg(row).arg(column), "[AirSolver::setupJacobian]");
	m_jacobianMatrix.m_cols[column][m_jacobianMatrix.m_smu + row - column] += value;
}


void AirSolver::setupJacobian() {
	const char * const FUNC_ID = "[AirSolver::setupJacobian]";
	std::fill(m_jacobianMatrix.m_data.begin(), m_jacobianMatrix.m_data.end(), 0.0);
	pinClosedParts();

	const std::vector<HYGRION::Element> & elements = *m_elementList;
	for (unsigned int e = 0; e < m_elementCount; ++e) {
		const HYGRION::Element & element = elements[e];
		if (e < m_pinned.size() && m_pinned[e]) {
			addToJacobian(e, e, 1.0);
			continue;
		}
		bool contributed = false;
		for (int pos = SP_LEFT; pos < NUM_SP; ++pos) {
			const HYGRION::Side * side = element.m_sides[pos];
			if (side == nullptr)
				continue;
			double a, b;
			airConvectionFluxDerivative(*side, a, b);
			if (a == 0 && b == 0)
				continue;
			contributed = true;
			const HYGRION::Element * neighbour = element.m_elementLinks[pos];
			const double area = side->m_area;
			if (pos == SP_LEFT || pos == SP_BOTTOM) {
				// e is the side's right element: the side's flux flows in
				addToJacobian(e, e, -area * b);
				if (neighbour != nullptr)
					addToJacobian(e, neighbour->m_n, -area * a);
			}
			else {
				addToJacobian(e, e, area * a);
				if (neighbour != nullptr)
					addToJacobian(e, neighbour->m_n, area * b);
			}
		}
		// air-tight and isolated elements keep their pressure
		if (!contributed)
			addToJacobian(e, e, 1.0);
	}

	const long pivot = m_jacobianMatrix.lu();
	if (pivot == 0)
		return;
	if (pivot == 2 * static_cast<long>(m_elementCount))
		throw KOR::Exception("Error while decomposition of pressure field update matrix! Zero element found in diagonal "
							 "(last element)!", FUNC_ID);
	throw KOR::Exception(KOR::FormatString("Error while decomposition of pressure field update matrix! Zero element "
										   "found in diagonal (column k: %1)!").arg(pivot), FUNC_ID);
}


double AirSolver::WRMSNorm(const std::vector<double> & v) const {
	if (m_elementCount == 0)
		return 0;
	const std::size_t n = std::min(v.size(), m_pressure.size());
	double sum = 0;
	for (std::size_t e = 0; e < n; ++e) {
		// with an absolute tolerance of 0 an element at the reference pressure has weight 0
		if (v[e] == 0)
			continue;
		const double term = v[e] / (m_relTol * std::fabs(m_pressure[e] - KOR::GASPRESS_REF) + m_absTol);
		sum += term * term;
	}
	return std::sqrt(sum / m_elementCount);
}


void AirSolver::updateAirFlowField(double t) {
	m_time = t;
	m_pressureBackup = m_pressure;

	// simplified Newton method: one factorisation for all iterations of this update
	setupJacobian();
	bool converged = false;
	for (int iteration = 0; iteration < m_iterationLimit && !converged; ++iteration) {
		setupResiduals();
		m_jacobianMatrix.backsolve(m_residual.data());
		for (unsigned int e = 0; e < m_elementCount; ++e)
			m_pressure[e] += m_residual[e];
		converged = WRMSNorm(m_residual) < 1;
	}
	if (!converged) {
		m_pressure = m_pressureBackup;
		throw KOR::Exception(KOR::FormatString("Error in air balance: Newton iteration did not converge after %1 "
											   "iterations!").arg(m_iterationLimit), "[AirSolver::updateAirFlowField]");
	}
	const std::vector<HYGRION::Side> & sides = *m_sideList;
	for (unsigned int s = 0; s < m_sideCount; ++s)
		m_sideFlux[s] = airConvectionFlux(sides[s]);
}

} // namespace HYGRION_MODEL
