#ifndef HM_AbstractModuleH
#define HM_AbstractModuleH

#include <set>

#include "HM_ModelQuantity.h"

namespace HYGRION_MODEL {

/*! The base of all modules of the simulation model.

	All physics lives in modules: one balance-equation module (AbstractModuleBE), flux modules
	(AbstractModuleFlux, AbstractModuleBCFlux) and source modules (AbstractModuleSource). The
	model creates them by identifier through the ModuleRegistry, owns them, and drives them only
	through the virtual operations below; it never names a concrete module class. A module is
	default-constructed; what it needs of the project and of the grid it reads from the model
	through ModelImpl::m_self.

	Life of a module: created -> checkParameters() -> (boundary modules: generateModelData())
	-> computedQuantities(), resolveQuantityIndices() -> (balance-equation module:
	setInitialConditions()) -> prepareCalculations() per element or side -> evaluations with
	the step hooks in between -> deleted with the model.

	Threads: the per-element and per-side evaluation operations of the families run
	concurrently, each thread with its own range, and write only the data of the element or
	side they were called for. calculateModelData() runs on OpenMP thread 0 alone between two
	barriers. Everything else is called from one thread outside parallel regions.

	No data members: the class is the table of virtual operations alone.
*/
class AbstractModule {
public:
	/*! Called once, when the model is destroyed. */
	virtual ~AbstractModule();

	/*! The module's identifier: its class name without the leading "Module". Must equal the
		identifier under which the registry created it.
	*/
	virtual const char * identifier() const = 0;
	/*! One-line description for the set-up listing; the default is identifier(). */
	virtual const char * description() const;
	/*! Called once, directly after creation; throws KOR::Exception when the module cannot
		work with the project's data. The default does nothing.
	*/
	virtual void checkParameters() const;
	/*! Called once per element (balance-equation and source modules) or per side of the
		module's kind (flux modules) before the first evaluation; may throw KOR::Exception.
		The default does nothing.
	*/
	virtual void prepareCalculations(unsigned int index);
	/*! Ordering key of flux and source modules: lower values are evaluated first. 1.0 by default. */
	virtual double evaluationPriority() const;
	/*! Adds every quantity the module computes. */
	virtual void computedQuantities(std::set<ModelQuantity> & quantities) const = 0;
	/*! Looks up and keeps the slots of the quantities the module reads and writes. */
	virtual void resolveQuantityIndices() = 0;
	/*! Called at every evaluation that updates element states, after the states and before
		any flux, from OpenMP thread 0 alone. The default does nothing.
	*/
	virtual void calculateModelData();
	/*! Asked after each completed integrator step; false by default. */
	virtual bool needStepCompleted(double t) const;
	/*! Called after a completed step in which any module needed it; does nothing by default. */
	virtual void stepCompleted(double t);
	/*! Whether the integrator is to evaluate its Jacobian anew at every step for now: a module
		whose derivatives switched, between the last accepted states, between regimes with
		slopes orders of magnitude apart says so (see ModelImpl::renewJacobianEveryStep()).
		Asked before every step; false by default.
	*/
	virtual bool needsFreshJacobian() const;
	/*! Computes values needed only for outputs, per element (balance-equation and source
		modules) or per side (flux modules, all sides). The default does nothing.
	*/
	virtual void updateOutputQuantities(unsigned int index);
};

} // namespace HYGRION_MODEL

#endif // HM_AbstractModuleH
