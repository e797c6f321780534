/*
 * Gives the optional material texts an empty default, so that derived classes override just those
 * they have.
 */
#include "QtVela_MaterialBase.h"

namespace QtVela {

MaterialBase::~MaterialBase() = default;


QString MaterialBase::notes() const {
	return QString();
}


QString MaterialBase::productName() const {
	return QString();
}


QString MaterialBase::producer() const {
	return QString();
}


QString MaterialBase::dataSource() const {
	return QString();
}

} // namespace QtVela
