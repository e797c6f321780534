// Data storage: state, derivative, flux and source vectors and the index tables of the solvers.

#include "HM_ModelImpl.h"

#include <algorithm>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include <KORNUM_IndexGenerator.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

namespace HYGRION_MODEL {

namespace {

/*! The grid indices and numbers of the elements, in element-number order. */
std::vector<KORNUM::IndexGenerator::Element> indexGeneratorElements(const std::vector<HYGRION::Element> & elements) {
	std::vector<KORNUM::IndexGenerator::Element> list;
	list.reserve(elements.size());
	for (const HYGRION::Element & e : elements)
		list.push_back(KORNUM::IndexGenerator::Element(e.m_i, e.m_j, e.m_k, e.m_n));
	return list;
}

} // namespace


void ModelImpl::setupDataStorage() {
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, "[ModelImpl::setupDataStorage]", 1);
	KOR::KOR_Message("Initializing data storage vectors (memory allocation)\n", KOR::MSG_PROGRESS,
					 "[ModelImpl::setupDataStorage]", 1);

	m_y0.assign(m_n, 0);
	m_ydot.assign(m_n, 0);
	m_y.assign(m_n, 0);
	m_yNew.assign(m_n, 0);

	m_elementStateQuantities.assign(m_nElements, std::vector<double>(m_nStateQuantities, 0.0));
	m_elementSaturations.assign(m_nElements, 0.0);
	for (const HYGRION::Element & e : m_elements)
		if (e.m_material != nullptr)
			m_elementSaturations[e.m_n] = e.m_material->m_paraStorage[MM::Material::THETA_EFF].value;
	m_elementSourceQuantities.assign(m_nElements, std::vector<double>(m_nSourceQuantities, 0.0));
	m_elementSources.assign(m_nElements, std::vector<double>(m_nEquations, 0.0));

	m_innerSideFluxQuantities.assign(static_cast<std::size_t>(m_nInternalSides) * m_nFluxQuantities, 0.0);
	m_boundarySideFluxQuantities.assign(static_cast<std::size_t>(m_nBoundarySides) * m_nBCFluxQuantities, 0.0);

	// the slots follow the sides in the order of their owners, so that each thread of the
	// evaluation writes slots of its own (side numbers run across the grid, element numbers may
	// not); the counts come from the same side list, so every side gets its slots
	orderSidesByOwner();
	m_sideFluxQuantities.assign(m_nSides, nullptr);
	std::size_t nextInner = 0;
	std::size_t nextBoundary = 0;
	for (unsigned int s : m_ownedSides) {
		if (m_sides[s].m_interface != nullptr) {
			if (nextBoundary < m_nBoundarySides)
				m_sideFluxQuantities[s] = m_boundarySideFluxQuantities.data() + nextBoundary * m_nBCFluxQuantities;
			++nextBoundary;
		}
		else {
			if (nextInner < m_nInternalSides)
				m_sideFluxQuantities[s] = m_innerSideFluxQuantities.data() + nextInner * m_nFluxQuantities;
			++nextInner;
		}
	}
	m_currentOutputValues.m_data.assign(std::max(m_nSides, m_nElements), 0.0);

	prepareEvaluationLists();
}


void ModelImpl::prepareEvaluationLists() {
	m_innerFluxModules.clear();
	m_boundaryFluxModules.clear();
	for (const std::unique_ptr<AbstractModuleFlux> & m : m_fluxModules) {
		if (m->isBoundaryFluxModule())
			m_boundaryFluxModules.push_back(m.get());
		else
			m_innerFluxModules.push_back(m.get());
	}

	const unsigned int nSides = static_cast<unsigned int>(std::min<std::size_t>(m_nSides, m_sides.size()));
	// the faces of the divergence sums
	m_elementFaces.clear();
	m_elementFacesBegin.assign(m_nElements + 1, 0);
	for (unsigned int e = 0; e < m_nElements; ++e) {
		for (unsigned int f = 0; f < 6 && e < m_elements.size(); ++f) {
			const HYGRION::Side * side = m_elements[e].m_sides[f];
			if (side == nullptr || side->m_index >= m_sideFluxQuantities.size())
				continue;
			ElementFace face;
			face.m_fluxes = m_sideFluxQuantities[side->m_index];
			face.m_signedArea = f % 2 == 0 ? side->m_area : -side->m_area;
			face.m_side = side;
			m_elementFaces.push_back(face);
		}
		m_elementFacesBegin[e + 1] = static_cast<unsigned int>(m_elementFaces.size());
	}

	m_elementUpdated.assign(m_nElements + 1, 1);
	m_elementUpdated[m_nElements] = 0;
	m_surfaceTemperatures.assign(nSides, 0.0);
	m_sidesToCompute.assign(nSides, 0);
	m_sideIsBoundary.assign(nSides, 0);
	m_sideLeftElements.assign(nSides, m_nElements);
	m_sideRightElements.assign(nSides, m_nElements);
	for (unsigned int s = 0; s < nSides; ++s) {
		const HYGRION::Side & side = m_sides[s];
		m_sideIsBoundary[s] = side.m_interface != nullptr;
		if (side.m_leftElement != nullptr && side.m_leftElement->m_n < m_nElements)
			m_sideLeftElements[s] = side.m_leftElement->m_n;
		if (side.m_rightElement != nullptr && side.m_rightElement->m_n < m_nElements)
			m_sideRightElements[s] = side.m_rightElement->m_n;
	}
	m_evaluationComplete = false;
	orderSidesByOwner();
}


void ModelImpl::orderSidesByOwner() {
	// counting sort of the sides by their owner (a side without element, which the grid set-up
	// never leaves, goes to element 0)
	const unsigned int nSides = static_cast<unsigned int>(std::min<std::size_t>(m_nSides, m_sides.size()));
	auto owner = [this](const HYGRION::Side & s) -> unsigned int {
		const unsigned int left = s.m_leftElement != nullptr ? s.m_leftElement->m_n : m_nElements;
		const unsigned int right = s.m_rightElement != nullptr ? s.m_rightElement->m_n : m_nElements;
		const unsigned int e = std::min(left, right);
		return e < m_nElements ? e : 0;
	};
	m_ownedSidesBegin.assign(m_nElements + 1, 0);
	if (m_nElements == 0) {
		m_ownedSides.clear();
		return;
	}
	for (unsigned int s = 0; s < nSides; ++s)
		++m_ownedSidesBegin[owner(m_sides[s]) + 1];
	for (unsigned int e = 0; e < m_nElements; ++e)
		m_ownedSidesBegin[e + 1] += m_ownedSidesBegin[e];
	m_ownedSides.assign(nSides, 0);
	std::vector<unsigned int> next(m_ownedSidesBegin.begin(), m_ownedSidesBegin.end() - 1);
	for (unsigned int s = 0; s < nSides; ++s)
		m_ownedSides[next[owner(m_sides[s])]++] = s;
}


void ModelImpl::setupIndicesILU() {
	KORNUM::IndexGenerator generator;
	generator.setElements(indexGeneratorElements(m_elements),
						  gridType() == 2 ? KORNUM::IndexGenerator::IGT_3D : KORNUM::IndexGenerator::IGT_2D);
	m_eidIndices.clear();
	generator.generateSparseMatrixMappings(m_eidIndices, m_eidElementsPerRow, m_nEquations);
}


void ModelImpl::setupIndicesADI() {
	// the sweeps run along the rows and columns of the (i, j) layout: elements that differ only
	// in k would be missing from them
	if (gridType() == 2)
		throw KOR::Exception("ADI methods are only available for one- and two-dimensional grids.",
							 "[ModelImpl::setupIndicesADI]");
	KORNUM::IndexGenerator generator;
	generator.setElements(indexGeneratorElements(m_elements), KORNUM::IndexGenerator::IGT_2D);
	m_indicesX.clear();
	m_indicesY.clear();
	generator.generateADIMappings(m_indicesX, m_indicesY);
}


const unsigned int * ModelImpl::indicesX() {
	if (m_indicesX.empty())
		setupIndicesADI();
	return m_indicesX.empty() ? nullptr : m_indicesX.data();
}


const unsigned int * ModelImpl::indicesY() {
	if (m_indicesY.empty())
		setupIndicesADI();
	return m_indicesY.empty() ? nullptr : m_indicesY.data();
}

} // namespace HYGRION_MODEL
