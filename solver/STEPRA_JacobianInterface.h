#ifndef STEPRA_JacobianInterfaceH
#define STEPRA_JacobianInterfaceH

#include <cstddef>

namespace STEPRA {

class ModelInterface;

/*! A Jacobian matrix of the model's time derivatives (difference quotients,
	Jacobian-times-vector products).
*/
class JacobianInterface {
public:
	virtual ~JacobianInterface();

	/*! Binds the model (not owned). */
	virtual void init(ModelInterface * model) = 0;
	/*! Computes the Jacobian at state y; 0 on success. */
	virtual int setup(double t, const double * y, const double * ydot, const double * residuals, double gamma) = 0;
	/*! Jv = J*v; 0 on success. */
	virtual int jacTimesVec(const double * v, double * Jv) const = 0;
	/*! Model evaluations spent on the Jacobian. */
	virtual unsigned int nRHSEvals() const = 0;
	/*! Bytes written by serialize(); 0 by default. */
	virtual std::size_t serializationSize() const;
	/*! Writes the Jacobian state at dataPtr and advances it; the default does nothing. */
	virtual void serialize(void *& dataPtr) const;
	/*! Reads the Jacobian state from dataPtr and advances it; the default does nothing. */
	virtual void deserialize(void *& dataPtr);
};

} // namespace STEPRA

#endif // STEPRA_JacobianInterfaceH
