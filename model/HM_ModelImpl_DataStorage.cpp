// Data storage: state, derivative, flux and source vectors and the index tables of the solvers.

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

void ModelImpl::setupDataStorage() {
	// Does nothing until the data storage is built: the state vectors stay empty.
}


// Until the data storage is built, the line tables are empty and these return null.

const unsigned int * ModelImpl::indicesX() {
	return m_indicesX.empty() ? nullptr : m_indicesX.data();
}


const unsigned int * ModelImpl::indicesY() {
	return m_indicesY.empty() ? nullptr : m_indicesY.data();
}

} // namespace HYGRION_MODEL
