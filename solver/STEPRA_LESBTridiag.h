#ifndef STEPRA_LESBTridiagH
#define STEPRA_LESBTridiagH

#include <memory>
#include <vector>

#include "STEPRA_LESInterfaceDirect.h"
#include "sundials_direct.h"

namespace STEPRA {

struct CVBTridiagMem;

/*! Block-tridiagonal direct solver of the Newton systems (I - gamma*J) x = b for a model of
	nBlocks groups (grid elements) of blockSize unknowns (balance equations per element), with
	the two corner blocks of sundials_btridiag.h.

	With the CVODE integrator init() attaches the block-tridiagonal CVODE solver
	(cvode_btridiag.h); with the implicit Euler integrator the solver builds I - gamma*J itself
	with 3*blockSize model evaluations per setup (block columns three apart are perturbed
	together), factorises it by block LU with pivoting inside the diagonal blocks and solves
	with the factors. A preconditioner or Jacobian handed to init() is not used.
*/
class LESBTridiag : public LESInterfaceDirect {
public:
	/*! Sizes only; nothing is allocated. */
	LESBTridiag(unsigned int nBlocks, unsigned int blockSize);
	~LESBTridiag() override;

	/*! Attaches to the CVODE integrator or sizes matrix and work vectors for the implicit Euler
		integrator. Throws for a missing model, another integrator, a failed attach, and a model
		whose number of unknowns is not nBlocks*blockSize or that has fewer than 4 blocks.
	*/
	void init(ModelInterface * model, IntegratorInterface * integrator, PrecondInterface * precond,
			  JacobianInterface * jacobian) override;
	/*! Own mode: I - gamma*J at state y with derivatives ydot, factorised. A singular diagonal
		block is not reported. Does nothing when attached to CVODE.
	*/
	void setup(const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Own mode: b := M^-1 b; attached to CVODE b is left unchanged. */
	void solve(double * b) override;

	/*! Number of block rows and block size. */
	unsigned int					m_nBlocks;
	unsigned int					m_blockSize;
	/*! Number of unknowns, nBlocks*blockSize. */
	unsigned int					m_n = 0;
	/*! Own mode: the matrix M (kind 3), factorised in place; null otherwise. Owned. */
	DlsMat							m_matrix = nullptr;
	/*! Own mode: pivots of the diagonal blocks. */
	std::vector<long>				m_pivots;
	/*! Own mode: perturbed state, its derivatives and the increments. */
	std::vector<double>				m_yMod;
	std::vector<double>				m_ydotMod;
	std::vector<double>				m_incr;
	/*! Attached mode: CVODE's block-tridiagonal solver module. */
	std::unique_ptr<CVBTridiagMem>	m_cvodeModule;
};

} // namespace STEPRA

#endif // STEPRA_LESBTridiagH
