#ifndef HM_AirSolverH
#define HM_AirSolverH

#include <vector>

#include <KORNUM_BandMatrix.h>

namespace HYGRION {
class Element;
class Side;
}

namespace HYGRION_MODEL {

/*! The quasi-steady gas pressure field of a construction and the air mass flux across every
	side, for models with an air balance.

	At every new model time the element pressures are determined so that the net air flow into
	every element vanishes: a simplified Newton iteration whose Jacobian (a band matrix) is set
	up and factorised once per update, with at most m_iterationLimit back-substitutions.
	Inner sides carry -(p_right - p_left) * k / d with k the weighted harmonic mean of the two
	air permeabilities (none when a material is AIR_TIGHT), on y sides with buoyancy also the
	weight of the air; boundary sides carry the exchange with the gas pressure of their active
	"AirConvection" conditions of kind "Exchange" at the surface, in series with the flow through
	the outer half of the boundary element (its permeability k over half its width Delta, the
	side's distance): for one condition (p_a - p) / (1/h + Delta / (2 k)), so that the flow does
	not depend on the width of the boundary element. Fluxes are positive from a side's left to
	its right element. The z sides get fluxes but take no part in the element balances.

	A part of the construction through which air moves but which no boundary with an active
	exchange condition opens to the outside holds its air: its pressure level is undetermined
	(the balances of its elements add up to zero whatever the pressures), and its air flow is
	zero. The solver keeps the pressure of its first element and balances the others against it,
	so that the Jacobian stays regular, and says once per solver which condition is missing.

	The solver reads the model's element values, elements and sides (not owned), which must
	live and keep their sizes as long as the solver. Not thread-safe; used outside parallel
	regions only.
*/
class AirSolver {
public:
	/*! Keeps the lists and settings; call init() before the first update. 'elementValues' holds
		per element number the state values, of which the temperature (K) and the air
		permeability (s) are read at the given indices; the band widths are those of the
		element numbering; tolerances in Pa (absolute) and relative.
	*/
	AirSolver(const std::vector<std::vector<double> > & elementValues, const std::vector<HYGRION::Element> & elements,
			  const std::vector<HYGRION::Side> & sides, unsigned int temperatureIndex, unsigned int airPermeabilityIndex,
			  unsigned int lowerBandWidth, unsigned int upperBandWidth, double absTol, double relTol, bool useBuoyancy);

	/*! Sizes the storage; every pressure starts at KOR::GASPRESS_REF. A failure is reported as
		the error "Caught exception while initialising air flow solver." ("[AirSolver::init]")
		and thrown as KOR::Exception that keeps the cause.
	*/
	void init();

	/*! Pressures and side fluxes with the exchange conditions whose schedules are active at
		time t (s; the model's schedule time), starting from the pressures of the last update. Throws KOR::Exception: no convergence within m_iterationLimit iterations
		("[AirSolver::updateAirFlowField]"; the pressures are restored, the side fluxes are
		those of the last iteration), a singular Jacobian ("[AirSolver::setupJacobian]") or an
		exchange condition without gas pressure climate condition ("[AirSolver::buildAirMatrix]").
	*/
	void updateAirFlowField(double t);

	/*! Air mass flux (kg/m2s) across the side at the current pressures and time. Throws
		KOR::Exception for an active exchange condition without gas pressure climate condition.
	*/
	double airConvectionFlux(const HYGRION::Side & side) const;
	/*! Derivatives of the flux with respect to the pressures of the side's left and right elements. */
	void airConvectionFluxDerivative(const HYGRION::Side & side, double & dFdpLeft, double & dFdpRight) const;

	/*! Side fluxes at the current pressures, and per element the negated net air outflow. */
	void setupResiduals();
	/*! Sets up the Jacobian of the net element outflows at the current pressures and factorises it. */
	void setupJacobian();
	/*! Weighted root-mean-square norm of a pressure update (one value per element): weights
		relTol * |p - GASPRESS_REF| + absTol with the current pressures; a zero update counts as 0.
	*/
	double WRMSNorm(const std::vector<double> & v) const;

	/*! Gas pressure of each element in Pa. */
	std::vector<double>							m_pressure;
	/*! Air mass flux across each side in kg/m2s, positive from left to right. */
	std::vector<double>							m_sideFlux;
	/*! Pressures at the start of the current update. */
	std::vector<double>							m_pressureBackup;
	/*! Jacobian of the element balances, LU-factorised in place. */
	KORNUM::BandMatrix							m_jacobianMatrix;
	/*! Right-hand side of the Newton system; after the solve, the pressure update. */
	std::vector<double>							m_residual;
	/*! Time of the current update at which the schedules are read, s; -1 before the first. */
	double										m_time;
	/*! Weight of the air in the fluxes of the y direction. */
	bool										m_useBuoyancy;
	const std::vector<std::vector<double> > *	m_elementValues;
	const std::vector<HYGRION::Element> *		m_elementList;
	const std::vector<HYGRION::Side> *			m_sideList;
	unsigned int								m_temperatureIndex;
	unsigned int								m_airPermeabilityIndex;
	unsigned int								m_lowerBandWidth;
	unsigned int								m_upperBandWidth;
	unsigned int								m_elementCount;
	unsigned int								m_sideCount;
	/*! Absolute tolerance of the convergence norm in Pa. */
	double										m_absTol;
	/*! Relative tolerance of the convergence norm. */
	double										m_relTol;
	/*! Newton iterations per update. */
	int											m_iterationLimit;
	/*! Per element: it keeps its pressure in this update (the first element of a closed part). */
	std::vector<char>							m_pinned;

private:
	/*! Adds 'value' to J(row, column); throws KOR::Exception when the entry lies outside the band. */
	void addToJacobian(unsigned int row, unsigned int column, double value);
	/*! Marks in m_pinned the first element of every part of two or more elements that air
		connects but no active exchange opens to the outside; warns once when there is one.
	*/
	void pinClosedParts();

	/*! Per element: the element that represents its part (union-find forest). */
	std::vector<unsigned int>					m_part;
	/*! Per element: its part exchanges air with the outside. */
	std::vector<char>							m_open;
	/*! The missing condition has been reported. */
	bool										m_closedPartReported = false;
};

} // namespace HYGRION_MODEL

#endif // HM_AirSolverH
