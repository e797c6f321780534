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


/*! The divergences of N equations (N = 0: n given at run time); N fixed lets the compiler keep
	the sums in registers. The same operations in the same order for every N.
*/
template <unsigned int N>
void divergences(const ModelImpl & model, const HYGRION::Element & e, const double * sources, unsigned int n,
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
	// faces in the order x-lower, x-upper, y-lower, y-upper, z-lower, z-upper
	for (unsigned int f = 0; f < 6; ++f) {
		const HYGRION::Side * side = e.m_sides[f];
		if (side == nullptr || !inDirection(*side, direction))
			continue;
		const double * fluxes = model.m_sideFluxQuantities[side->m_index];
		const double area = side->m_area;
		if (f % 2 == 0)
			for (unsigned int k = 0; k < n; ++k)
				sum[k] += fluxes[k] * area;
		else
			for (unsigned int k = 0; k < n; ++k)
				sum[k] -= fluxes[k] * area;
	}
	const double volume = e.m_V;
	for (unsigned int k = 0; k < n; ++k)
		ydot[k] = sum[k] / volume + sources[k];
}

/*! The divergences of N equations over all faces (N = 0: n given at run time), from the
	model's face list: the same sums in the same order as divergences(), an upper face's
	negated area giving the same difference.
*/
template <unsigned int N>
void divergencesAllFaces(const ModelImpl & model, unsigned int element, const double * sources, unsigned int n,
						 double * ydot)
{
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
		const double * fluxes = face->m_fluxes;
		const double area = face->m_signedArea;
		for (unsigned int k = 0; k < n; ++k)
			sum[k] += fluxes[k] * area;
	}
	const double volume = model.m_elements[element].m_V;
	for (unsigned int k = 0; k < n; ++k)
		ydot[k] = sum[k] / volume + sources[k];
}

} // namespace


void AbstractModuleBE::updateDivergences(unsigned int element, double * ydot,
										 STEPRA::ModelInterfaceADI::FluxDirection direction)
{
	const ModelImpl & model = *ModelImpl::m_self;
	const unsigned int n = model.m_nEquations;
	const HYGRION::Element & e = model.m_elements[element];
	const double * sources = model.m_elementSources[element].data();
	if (direction == STEPRA::ModelInterfaceADI::FD_ALL && model.m_elementFacesBegin.size() == model.m_nElements + 1) {
		switch (n) {
			case 0 :	return;
			case 1 :	divergencesAllFaces<1>(model, element, sources, n, ydot); return;
			case 2 :	divergencesAllFaces<2>(model, element, sources, n, ydot); return;
			case 3 :	divergencesAllFaces<3>(model, element, sources, n, ydot); return;
			default :	divergencesAllFaces<0>(model, element, sources, n, ydot); return;
		}
	}
	switch (n) {
		case 0 :	return;
		case 1 :	divergences<1>(model, e, sources, n, ydot, direction); return;
		case 2 :	divergences<2>(model, e, sources, n, ydot, direction); return;
		case 3 :	divergences<3>(model, e, sources, n, ydot, direction); return;
		default :	divergences<0>(model, e, sources, n, ydot, direction);
	}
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
