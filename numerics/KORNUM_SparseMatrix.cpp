/*
 * Defines the abstract base's virtual destructor out of line, with default behaviour.
 */
#include "KORNUM_SparseMatrix.h"

namespace KORNUM {

SparseMatrix::~SparseMatrix() = default;

} // namespace KORNUM
