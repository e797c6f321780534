#ifndef STEPRA_ModelInterfaceADIH
#define STEPRA_ModelInterfaceADIH

#include "STEPRA_ModelInterface.h"

namespace STEPRA {

/*! The model interface of the alternating-direction-implicit (ADI) solver classes: a model on
	a structured grid whose unknowns come in equal blocks, one block per element.

	Layout of the unknowns: unknown c (0 <= c < nEquations()) of element e
	(0 <= e < nElements()) has index e*nEquations() + c; n() == nElements()*nEquations().

	Active flux direction: with FD_X, FD_Y or FD_Z active, ydot() computes for every unknown
	the divergence of the fluxes across the element sides of that direction only, plus all
	terms that belong to no side (sources); with FD_ALL it is the full right-hand side. The
	direction stays in force until changed; a new model has FD_ALL, and every ADI class sets
	FD_ALL again before it hands control back.

	Line tables (nElements() element numbers each, owned by the model, valid and unchanged for
	its lifetime): indicesX() lists the elements row by row (rows by increasing y index, within
	a row by increasing x index), indicesY() column by column (columns by increasing x index,
	within a column by increasing y index); grid cells without element are skipped. The model
	may build them on first request. indicesZ() may return null.
*/
class ModelInterfaceADI : public ModelInterface {
public:
	/*! Flux direction of the following ydot() calls. */
	enum FluxDirection {
		FD_X	= 0,
		FD_Y	= 1,
		FD_Z	= 2,
		FD_ALL	= 3
	};

	/*! Selects the direction used by all following ydot() calls. */
	virtual void setActiveFluxDirection(FluxDirection d) = 0;
	/*! The direction last set. */
	virtual FluxDirection activeFluxDirection() const = 0;
	/*! The elements in x-line order. */
	virtual const unsigned int * indicesX() = 0;
	/*! The elements in y-line order. */
	virtual const unsigned int * indicesY() = 0;
	/*! The elements in z-line order, or null. */
	virtual const unsigned int * indicesZ() = 0;
	/*! Number of elements. */
	virtual unsigned int nElements() const = 0;
	/*! Balance equations per element (the block size). */
	virtual unsigned int nEquations() const = 0;
};

} // namespace STEPRA

#endif // STEPRA_ModelInterfaceADIH
