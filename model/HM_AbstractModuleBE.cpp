#include "HM_AbstractModuleBE.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_Element.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Side.h>

#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

bool AbstractModuleBE::needStepCompleted(double /*t*/) const {
	return false;
}


void AbstractModuleBE::stepCompleted(double /*t*/) {
}


int AbstractModuleBE::updateStatesWithoutTransport(unsigned int element, const double * y) {
	return updateStates(element, y);
}


bool AbstractModuleBE::isTransportCoefficient(unsigned int /*stateIndex*/) const {
	return false;
}


int AbstractModuleBE::updateBasicStates(unsigned int element, const double * y) {
	return updateStatesWithoutTransport(element, y);
}


void AbstractModuleBE::updateBasicOutputQuantities(unsigned int element) {
	updateOutputQuantities(element);
}


void AbstractModuleBE::selectBasicOutputQuantities(const std::vector<unsigned int> & /*stateIndices*/) {
}


bool AbstractModuleBE::isBasicState(unsigned int /*stateIndex*/) const {
	return false;
}


namespace {

/*! True when side 'side' takes part in the divergence of 'direction'. */
inline bool inDirection(const HYGRION::Side & side, STEPRA::ModelInterfaceADI::FluxDirection direction) {
	switch (direction) {
		case STEPRA::ModelInterfaceADI::FD_X :		return side.m_orientation == HYGRION::Side::X;
		case STEPRA::ModelInterfaceADI::FD_Y :		return side.m_orientation == HYGRION::Side::Y;
		case STEPRA::ModelInterfaceADI::FD_Z :		return side.m_orientation == HYGRION::Side::Z;
		case STEPRA::ModelInterfaceADI::FD_ALL :	return true;
		default :									return false;
	}
}


/*! The divergences of N equations (N = 0: n given at run time) from the model's face list:
	per face its flux times its signed area (negative for an upper face, whose flux leaves the
	element), faces in the order x-lower, x-upper, y-lower, ... z-upper. N fixed lets the
	compiler keep the sums in registers; the same operations in the same order for every N.
	AllDirections: every face counts, without testing its side's orientation.
*/
template <unsigned int N, bool AllDirections>
void divergences(const ModelImpl & model, unsigned int element, const double * sources, unsigned int n,
				 double * ydot, STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	// fixed N: the sums in a local array (no store to ydot per face)
	double local[N != 0 ? N : 1];
	double * sum = ydot;
	if (N != 0) {
		n = N;
		sum = local;
	}
	for (unsigned int k = 0; k < n; ++k)
		sum[k] = 0;
	const ModelImpl::ElementFace * face = model.m_elementFaces.data() + model.m_elementFacesBegin[element];
	const ModelImpl::ElementFace * last = model.m_elementFaces.data() + model.m_elementFacesBegin[element + 1];
	for (; face != last; ++face) {
		if (!AllDirections && !inDirection(*face->m_side, direction))
			continue;
		const double * fluxes = face->m_fluxes;
		const double area = face->m_signedArea;
		for (unsigned int k = 0; k < n; ++k)
			sum[k] += fluxes[k] * area;
	}
	const double volume = model.m_elements[element].m_V;
	for (unsigned int k = 0; k < n; ++k)
		ydot[k] = sum[k] / volume + sources[k];
}

template <bool AllDirections>
void divergences(const ModelImpl & model, unsigned int element, double * ydot,
				 STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	const unsigned int n = model.m_nEquations;
	const double * sources = model.m_elementSources[element].data();
	switch (n) {
		case 0 :	return;
		case 1 :	divergences<1, AllDirections>(model, element, sources, n, ydot, direction); return;
		case 2 :	divergences<2, AllDirections>(model, element, sources, n, ydot, direction); return;
		case 3 :	divergences<3, AllDirections>(model, element, sources, n, ydot, direction); return;
		default :	divergences<0, AllDirections>(model, element, sources, n, ydot, direction);
	}
}

} // namespace


void AbstractModuleBE::updateDivergences(unsigned int element, double * ydot,
										 STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	const ModelImpl & model = *ModelImpl::m_self;
	// the face list is made at set-up (and by the model's first evaluation)
	if (model.m_elementFacesBegin.size() != model.m_nElements + 1)
		throw KOR::Exception("The model's face list is not set up.", "[AbstractModuleBE::updateDivergences]");
	if (direction == STEPRA::ModelInterfaceADI::FD_ALL)
		divergences<true>(model, element, ydot, direction);
	else
		divergences<false>(model, element, ydot, direction);
}


const HYGRION::InitialCond * AbstractModuleBE::findInitialCond(const HYGRION::Element & element,
																const std::set<int> & types, bool required)
{
	for (std::vector<const HYGRION::InitialCond *>::const_reverse_iterator it = element.m_initialConditions.rbegin();
		 it != element.m_initialConditions.rend(); ++it)
	{
		if (*it != nullptr && types.count(static_cast<int>((*it)->m_type)) != 0)
			return *it;
	}
	if (!required)
		return nullptr;

	std::string keyword;
	if (!types.empty()) {
		try {
			keyword = HYGRION::KeywordList::Keyword("InitialCond::condition_t", *types.begin());
		}
		catch (KOR::Exception &) {
			keyword = KOR::FormatString("%1").arg(*types.begin()).str();
		}
	}
	throw KOR::Exception(KOR::FormatString("Missing initial condition of type '%1' for element %2 (grid cell %3,%4).")
						 .arg(keyword).arg(element.m_n).arg(element.m_i).arg(element.m_j),
						 "[AbstractModuleBE::findInitialCond]");
}


const HYGRION::InitialCond * AbstractModuleBE::findInitialCond(const HYGRION::Element & element,
																HYGRION::InitialCond::condition_t type, bool required)
{
	return findInitialCond(element, std::set<int>{static_cast<int>(type)}, required);
}

} // namespace HYGRION_MODEL
