// Visualisation information: the data of the live profile view.

#include "HM_ModelImpl.h"

#include <KOR_Exception.h>

#include "HM_Quantities.h"

namespace HYGRION_MODEL {

void ModelImpl::generateVisualizationInformation(const KOR::matrix_3d<HYGRION::Element> & elements) {
	// a profile exists only in plane grids of one row or one column
	if (m_project.m_discretization.geometry() != HYGRION::Disc::GEOMETRY_2D)
		return;

	VisualizationInformation & info = m_visualizationInformation;
	const unsigned int nx = elements.sizeX();
	const unsigned int ny = elements.sizeY();
	unsigned int cells;
	if (ny == 1) {
		info.m_profileDirection = 0;
		cells = nx;
	}
	else if (nx == 1) {
		info.m_profileDirection = 1;
		cells = ny;
	}
	else {
		info.m_profileDirection = 2;
		return;
	}

	// a cell without material ends the current construction, the next cell with one opens a new one
	info.m_constructions.clear();
	bool previousUsed = false;
	for (unsigned int c = 0; c < cells; ++c) {
		const HYGRION::Element & e = info.m_profileDirection == 0 ? elements(c, 0, 0) : elements(0, c, 0);
		if (e.m_material == nullptr) {
			previousUsed = false;
			continue;
		}
		if (!previousUsed)
			info.m_constructions.push_back(VisualizationInformation::Construction());
		previousUsed = true;
		VisualizationInformation::Construction & construction = info.m_constructions.back();
		construction.m_positions.push_back(info.m_profileDirection == 0 ? e.m_xc : e.m_yc);
		construction.m_volumes.push_back(e.m_V);
		construction.m_elementNumbers.push_back(e.m_n);
	}
}


void ModelImpl::setupVisualization() {
	VisualizationInformation & info = m_visualizationInformation;
	try {
		info.m_idxTemperature = resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::Temperature));
	}
	catch (KOR::Exception &) {
		// not computed: no temperature profile
		info.m_idxTemperature = VisualizationInformation::InvalidIndex;
	}

	// the moisture profiles need all four quantities
	try {
		info.m_idxRelativeHumidity =
			resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::RelativeHumidity));
		info.m_idxMoistureMassDensity =
			resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::MoistureMassDensity));
		info.m_idxVaporPressure =
			resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::VaporPressure));
		info.m_idxOverhygroscopicWaterMassDensity =
			resolveQuantityIndex(KOR::Quantity(KOR::Quantity::STATE, QUANTITIES::State::OverhygroscopicWaterMassDensity));
	}
	catch (KOR::Exception &) {
		// not computed: no moisture profiles
		info.m_idxRelativeHumidity = VisualizationInformation::InvalidIndex;
		info.m_idxMoistureMassDensity = VisualizationInformation::InvalidIndex;
		info.m_idxVaporPressure = VisualizationInformation::InvalidIndex;
		info.m_idxOverhygroscopicWaterMassDensity = VisualizationInformation::InvalidIndex;
	}

	info.m_elementValues = &m_elementStateQuantities;
	info.m_tEnd = tEnd();
}

} // namespace HYGRION_MODEL
