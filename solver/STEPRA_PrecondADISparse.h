#ifndef STEPRA_PrecondADISparseH
#define STEPRA_PrecondADISparseH

#include <vector>

#include <KORNUM_SparseMatrixEID.h>

#include "STEPRA_PrecondInterface.h"

namespace STEPRA {

class ModelInterfaceADI;

/*! Alternating-direction preconditioner of the Krylov solvers that keeps the unknowns in their
	natural order: one element-index matrix of three slots per row and direction holds the
	unknown and its neighbours along that direction's lines; setup() fills them by difference
	quotients of the directional derivatives (unknowns 2b+1 apart, b the bandwidth of the
	pattern, perturbed together), forms I - gamma*J_x and I - gamma*J_y and factorises both by
	ILU(0); solve() applies both (one per side with two-sided preconditioning). The unscaled
	Jacobians are kept, so that a setup whose Jacobian data may be reused (jacOk) costs no
	model evaluation.

	For models with one equation per element and at least 2 elements. Statistics file
	"precond_adi<side>_stats.tsv". No restart data.
*/
class PrecondADISparse : public PrecondInterface {
public:
	/*! The count of unknowns is replaced by the model's in init(). */
	PrecondADISparse(unsigned int n, PreconditionerType type);
	~PrecondADISparse() override;

	PreconditionerType preconditionerType() const override { return m_precondType; }
	/*! Builds patterns, matrices and strides; throws (function id "[PrecondADISparse::init]")
		"Error initializing ADI linear solver: solver is only defined for model types derivated
		from ModelInterfaceADI" and "Error initializing ADI linear solver: sparse ADI
		preconditioner needs one equation per element and at least 2 elements."; errors of the
		matrices pass through.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) override;
	/*! jacOk false: both Jacobians anew at y (2 Jacobian and s_x + s_y model evaluations),
		jacUpdated true; jacOk true: the saved ones, jacUpdated false. Then the factors of
		I - gamma*J_x and I - gamma*J_y. The model's active direction is all directions
		afterwards. Returns 0.
	*/
	int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
			  bool & jacUpdated, double gamma) override;
	/*! Type 1 or 2: both solves, x first; type 3: x on the left (lr 1), y on the right (lr 2);
		otherwise z = r. Returns 0.
	*/
	int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
			  double * z, double gamma, double delta, int lr) override;
	void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart) override;
	void writeStatistics(double t) override;
	/*! Model evaluations of the difference quotients. */
	unsigned int nRHSEvals() const override { return m_statNumRHSEvals; }

	/*! One direction: pattern, matrices, stride and the entries each unknown's perturbation
		writes (rows v and storage positions of entry (v, u), unknown by unknown).
	*/
	struct Direction {
		std::vector<unsigned int>	pattern;
		KORNUM::SparseMatrixEID		working;
		KORNUM::SparseMatrixEID		saved;
		unsigned int				stride = 1;
		std::vector<unsigned int>	entryStart;
		std::vector<unsigned int>	entryRows;
		std::vector<unsigned int>	entryPositions;
	};

	/*! The model; not owned. */
	ModelInterfaceADI *		m_modelADI = nullptr;
	/*! Number of unknowns (= elements). */
	unsigned int			m_n;
	double					m_relToleranceDQ = 1e-7;
	double					m_absToleranceDQ = 1e-8;
	/*! Directional Jacobian evaluations and model evaluations of the difference quotients. */
	unsigned int			m_statNumJacEvals = 0;
	unsigned int			m_statNumRHSEvals = 0;
	/*! The x and the y direction. */
	Direction				m_x;
	Direction				m_y;
	/*! Base derivatives, perturbed state, perturbed derivatives, increments. */
	std::vector<double>		m_ydotBase;
	std::vector<double>		m_yMod;
	std::vector<double>		m_ydotMod;
	std::vector<double>		m_delta;

private:
	/*! Pattern, matrices, stride and entries of one direction from its line table. */
	void buildDirection(Direction & d, const unsigned int * table);
	/*! The Jacobian of the active direction into d.working and d.saved. */
	void computeJacobian(Direction & d, const double * y);
};

} // namespace STEPRA

#endif // STEPRA_PrecondADISparseH
