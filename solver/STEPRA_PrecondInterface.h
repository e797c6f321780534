#ifndef STEPRA_PrecondInterfaceH
#define STEPRA_PrecondInterfaceH

#include <cstddef>
#include <fstream>
#include <memory>

namespace KOR {
class Path;
}

namespace STEPRA {

class IntegratorInterface;
class JacobianInterface;
class ModelInterface;

/*! A preconditioner of the iterative linear equation solvers. setup() and solve() take and
	return what CVODE's preconditioner callbacks take and return: 0 success, a positive value
	a recoverable failure, a negative value an unrecoverable failure.

	The members below are shared by all derived preconditioners.
*/
class PrecondInterface {
public:
	/*! Side on which the preconditioner is applied, numbered as CVODE numbers them. */
	enum PreconditionerType {
		PT_None		= 0,
		PT_Left		= 1,
		PT_Right	= 2,
		PT_Both		= 3
	};

	/*! The side is fixed by the derived class. */
	explicit PrecondInterface(PreconditionerType precondType) : m_precondType(precondType) {}
	virtual ~PrecondInterface();

	/*! The side of preconditioning. */
	virtual PreconditionerType preconditionerType() const = 0;
	/*! Binds model, integrator and the Jacobian (may be null); none of them is owned. */
	virtual void init(ModelInterface * model, IntegratorInterface * integrator, const JacobianInterface * jacobian) = 0;
	/*! Prepares the preconditioner for state y; sets jacUpdated when the Jacobian was recomputed. */
	virtual int setup(double t, const double * y, const double * ydot, const double * residuals, bool jacOk,
					  bool & jacUpdated, double gamma) = 0;
	/*! Solves P*z = r (lr: 1 left, 2 right). */
	virtual int solve(double t, const double * y, const double * ydot, const double * residuals, const double * r,
					  double * z, double gamma, double delta, int lr) = 0;
	/*! Opens the statistics file in logDir (nothing when logDir is empty); the default does nothing. */
	virtual void writeStatisticsHeader(const KOR::Path & logDir, bool doRestart);
	/*! Appends one statistics row for time t; the default does nothing. */
	virtual void writeStatistics(double t);
	/*! Model evaluations spent by the preconditioner. */
	virtual unsigned int nRHSEvals() const = 0;
	/*! Bytes written by serialize(); 0 by default. */
	virtual std::size_t serializationSize() const;
	/*! Writes the preconditioner state at dataPtr and advances it; the default does nothing. */
	virtual void serialize(void *& dataPtr) const;
	/*! Reads the preconditioner state from dataPtr and advances it; the default does nothing. */
	virtual void deserialize(void *& dataPtr);

	/*! Statistics file; null until opened (and when there is no log directory). */
	std::unique_ptr<std::ofstream>	m_statsFileStream;
	/*! Integrator given to init(); not owned. */
	IntegratorInterface *			m_integrator = nullptr;
	/*! Model given to init(); not owned. */
	ModelInterface *				m_model = nullptr;
	/*! Side of preconditioning. */
	PreconditionerType				m_precondType;
};

} // namespace STEPRA

#endif // STEPRA_PrecondInterfaceH
