#ifndef STEPRA_JacobianDenseH
#define STEPRA_JacobianDenseH

#include <vector>

#include <KORNUM_DenseMatrix.h>

#include "STEPRA_JacobianInterface.h"

namespace STEPRA {

/*! Dense difference-quotient Jacobian J = df/dy of the model's time derivatives: one model
	evaluation per column, increments |y_j|*m_relToleranceDQ + m_absToleranceDQ. Values by
	columns (entry (i,j) at j*n + i) in the public matrix base.
*/
class JacobianDense : public JacobianInterface, public KORNUM::DenseMatrix {
public:
	JacobianDense() = default;

	/*! Binds the model; matrix and work vectors get the model's dimension. */
	void init(ModelInterface * model) override;
	/*! All n columns from y and ydot = f(t, y) (n model evaluations); 0, or -1 before init(). */
	int setup(double t, const double * y, const double * ydot, const double * residuals, double gamma) override;
	/*! Jv = J*v. */
	int jacTimesVec(const double * v, double * Jv) const override;
	unsigned int nRHSEvals() const override { return m_nRHSEvals; }
	/*! The matrix's record plus 4 bytes. */
	std::size_t serializationSize() const override;
	void serialize(void *& dataPtr) const override;
	/*! Matrix errors are re-thrown with "Error in Dense Jacobian deserialization.". */
	void deserialize(void *& dataPtr) override;
	/*! Dimension, values and counter; matrix errors are re-thrown with "Error in Dense Jacobian
		recreation.".
	*/
	void recreate(void *& dataPtr);

	/*! Model given to init(); not owned. */
	ModelInterface *	m_model = nullptr;
	double				m_relToleranceDQ = 1e-8;
	double				m_absToleranceDQ = 1e-8;
	std::vector<double>	m_yMod;
	std::vector<double>	m_ydotMod;
	std::vector<double>	m_incr;
	/*! Model evaluations made by setup(). */
	unsigned int		m_nRHSEvals = 0;
};

} // namespace STEPRA

#endif // STEPRA_JacobianDenseH
