#ifndef HM_EvaluationOrderSortFunctionH
#define HM_EvaluationOrderSortFunctionH

#include <cstring>
#include <memory>

namespace HYGRION_MODEL {

/*! The order in which the model evaluates its flux modules on a side and its source modules in
	an element: ascending evaluation priority; equal priorities in ascending byte-wise order of
	the identifiers (a text before every longer text it begins). A strict weak ordering for
	std::sort and friends; used for AbstractModuleFlux and AbstractModuleSource.
*/
template <typename T>
struct EvaluationOrderSortFunction {
	bool operator()(const T * a, const T * b) const {
		const double pa = a->evaluationPriority();
		const double pb = b->evaluationPriority();
		if (pa < pb)
			return true;
		if (pb < pa)
			return false;
		return std::strcmp(a->identifier(), b->identifier()) < 0;
	}
	bool operator()(const std::unique_ptr<T> & a, const std::unique_ptr<T> & b) const {
		return operator()(a.get(), b.get());
	}
};

} // namespace HYGRION_MODEL

#endif // HM_EvaluationOrderSortFunctionH
