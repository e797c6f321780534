// Model quantities: the quantity catalogue of the modules and the quantities a project can produce.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupQuantities() {
	// Does nothing until the model quantities are built: the quantity tables stay empty.
}


std::set<std::string> ModelImpl::availableQuantityNames(const HYGRION::Project & project) {
	// the temporary model makes itself m_self; the caller's model is restored on every way out
	struct RestoreSelf {
		ModelImpl * m_saved = ModelImpl::m_self;
		~RestoreSelf() { ModelImpl::m_self = m_saved; }
	} restoreSelf;

	std::unique_ptr<ModelImpl> model(new ModelImpl);
	model->m_project = project;
	model->readQuantityDefinitions(nullptr);
	model->setupEquations();
	model->setupModules();
	model->setupQuantities();

	// The names of the balance equations' summation fluxes are added together with the
	// quantity catalogue.
	std::set<std::string> names;
	for (const ModelQuantity & q : model->m_modelQuantities)
		names.insert(q.m_name);
	return names;
}

} // namespace HYGRION_MODEL
