// Sides of the element grid: candidates per direction with their geometry, interfaces and
// contact conditions, removal of the sides across which nothing flows, element-to-side links
// and the weights for extrapolating boundary values.

#include "HM_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>

#include "HM_Constants.h"

namespace HYGRION_MODEL {

namespace {

/*! Start coordinates of the steps: entry i is the sum of the steps before step i; one entry
	more than steps, the last being the sum of all steps.
*/
std::vector<double> startCoordinates(const std::vector<double> & steps) {
	// Steps of 0.1, 0.2 and 0.3 give 0, 0.1, 0.3 and 0.6; without steps the result is the single
	// entry 0.
	std::vector<double> starts(steps.size() + 1, 0.0);
	for (std::size_t i = 0; i < steps.size(); ++i)
		starts[i + 1] = starts[i] + steps[i];
	return starts;
}

/*! Width of an element in the side's direction. */
double widthIn(const HYGRION::Element & e, HYGRION::Side::Orientation orientation) {
	switch (orientation) {
		case HYGRION::Side::X : return e.m_dx;
		case HYGRION::Side::Y : return e.m_dy;
		default : return e.m_dz;
	}
}

/*! Positions in the element's link arrays of the faces of a direction: lower (left, bottom, back)
	and upper (right, top, front).
*/
unsigned int lowerFace(HYGRION::Side::Orientation orientation) {
	// The two faces of a direction sit next to each other: orientation value 1 gives position 2
	// for the lower face and 3 for the upper one.
	return 2 * static_cast<unsigned int>(orientation);
}

unsigned int upperFace(HYGRION::Side::Orientation orientation) {
	return 2 * static_cast<unsigned int>(orientation) + 1;
}

} // namespace


// Handles one orientation per call and appends the sides it keeps to m_sides. The caller's
// sideNumber runs on from call to call, so indices stay unique across directions, and
// candidateCount adds up the faces before any are removed. The sides hold pointers into
// m_elements, which must therefore be filled before and must not be reallocated afterwards.
void ModelImpl::createSides(const KOR::matrix_3d<HYGRION::Element> & elements, HYGRION::Side::Orientation orientation,
							unsigned int & sideNumber, std::size_t & candidateCount)
{
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";

	const HYGRION::Disc & disc = m_project.m_discretization;
	const bool rsym = disc.geometry() == HYGRION::Disc::GEOMETRY_RSYM;
	const std::vector<double> & dx = disc.m_xSteps.m_data;
	const std::vector<double> & dy = disc.m_ySteps.m_data;
	const std::vector<double> & dz = disc.m_zSteps.m_data;
	const std::vector<double> x0 = startCoordinates(dx);
	const std::vector<double> y0 = startCoordinates(dy);
	const std::vector<double> z0 = startCoordinates(dz);
	const unsigned int nx = elements.sizeX();
	const unsigned int ny = elements.sizeY();
	const unsigned int nz = elements.sizeZ();

	// one face more than cells in the side's direction
	const unsigned int sx = nx + (orientation == HYGRION::Side::X ? 1 : 0);
	// In a grid of 3 x 2 x 1 cells the X direction has 4 x 2 x 1 = 8 candidates, the Y direction 3
	// x 3 x 1 = 9.
	const unsigned int sy = ny + (orientation == HYGRION::Side::Y ? 1 : 0);
	const unsigned int sz = nz + (orientation == HYGRION::Side::Z ? 1 : 0);
	KOR::matrix_3d<HYGRION::Side> candidates(sx, sy, sz);
	candidateCount += candidates.size();

	for (unsigned int k = 0; k < sz; ++k)
		for (unsigned int j = 0; j < sy; ++j)
			for (unsigned int i = 0; i < sx; ++i) {
				HYGRION::Side & s = candidates(i, j, k);
				s.m_i = i;
				s.m_j = j;
				s.m_k = k;
				s.m_orientation = orientation;
				// the cells below and above the face in the side's direction
				unsigned int face = 0;
				unsigned int count = 0;
				switch (orientation) {
					case HYGRION::Side::X :
						face = i; count = nx;
						// The centre lies on the face itself in the side's direction and in the
						// middle of the cell in the other two.
						s.m_xCenter = x0[i];
						s.m_yCenter = y0[j] + dy[j] / 2;
						s.m_zCenter = z0[k] + dz[k] / 2;
						break;
					case HYGRION::Side::Y :
						face = j; count = ny;
						s.m_xCenter = x0[i] + dx[i] / 2;
						s.m_yCenter = y0[j];
						s.m_zCenter = z0[k] + dz[k] / 2;
						break;
					case HYGRION::Side::Z :
						face = k; count = nz;
						s.m_xCenter = x0[i] + dx[i] / 2;
						s.m_yCenter = y0[j] + dy[j] / 2;
						s.m_zCenter = z0[k];
						break;
				}
				// Cells without an element give null, so a face next to a hole in the construction
				// is treated like one at the outer edge of the grid.
				auto elementOf = [&](unsigned int ci, unsigned int cj, unsigned int ck) -> HYGRION::Element * {
					const unsigned int n = elements(ci, cj, ck).m_n;
					return n == HYGRION::UNUSED_ELEMENT_NR ? nullptr : &m_elements[n];
				};
				// The indices are unsigned: on face 0 the subtraction would wrap around, and there
				// is no cell below it anyway.
				if (face > 0)
					s.m_leftElement = elementOf(i - (orientation == HYGRION::Side::X ? 1 : 0),
												j - (orientation == HYGRION::Side::Y ? 1 : 0),
												k - (orientation == HYGRION::Side::Z ? 1 : 0));
				// The last face has index count, one past the last cell, and so has nothing above
				// it.
				if (face < count)
					s.m_rightElement = elementOf(i, j, k);

				// The distance runs from centre to centre, and each weight is the element's own
				// share of the joint width: widths of 0.01 and 0.03 give a distance of 0.02 and
				// weights of 0.25 and 0.75.
				if (s.m_leftElement != nullptr && s.m_rightElement != nullptr) {
					const double wLeft = widthIn(*s.m_leftElement, orientation);
					const double wRight = widthIn(*s.m_rightElement, orientation);
					if (wLeft + wRight == 0)
						throw KOR::Exception("Invalid element dimensions would cause division by 0!", FUNC_ID);
					s.m_distance = (wLeft + wRight) / 2;
					s.m_leftWeight = wLeft / (wLeft + wRight);
					s.m_rightWeight = wRight / (wLeft + wRight);
				}
				else if (s.m_leftElement != nullptr) {
					s.m_distance = widthIn(*s.m_leftElement, orientation);
				}
				else if (s.m_rightElement != nullptr) {
					s.m_distance = widthIn(*s.m_rightElement, orientation);
				}

				switch (orientation) {
					case HYGRION::Side::X :
						// With rotational symmetry x is the radius and the face is a cylinder
						// mantle, 2 pi r times the height, so a face at radius 0 has no area. The
						// z step does not enter.
						s.m_area = rsym ? 2 * GEOMETRY_PI * x0[i] * dy[j] : dy[j] * dz[k];
						break;
					case HYGRION::Side::Y :
						if (rsym) {
							// The face is a ring between two radii: with x steps of 0.1 and 0.2,
							// cell 1 reaches from 0.1 to 0.3 and has the area pi * (0.09 - 0.01),
							// about 0.251.
							const double r = x0[i + 1];
							s.m_area = GEOMETRY_PI * (r * r - (r - dx[i]) * (r - dx[i]));
						}
						else {
							s.m_area = dx[i] * dz[k];
						}
						break;
					case HYGRION::Side::Z :
						s.m_area = dx[i] * dy[j];
						break;
				}
			}

	// Interfaces have to be assigned before the removal below, which keeps a face with a single
	// element only if it has an interface.
	const HYGRION::Conditions & conditions = m_project.m_conditions;
	if (conditions.m_interfaceList.empty())
		KOR::KOR_Message("No interfaces assigned, construction is tight/adiabatic at all boundaries.", KOR::MSG_WARNING,
						 FUNC_ID, 1);
	else
		assignInterfacesOrContactConditions(HYGRION::Assignment::ST_INTERFACE, orientation, candidates);
	if (!conditions.m_kcList.empty())
		assignInterfacesOrContactConditions(HYGRION::Assignment::ST_CONTACTCOND, orientation, candidates);

	KOR::KOR_Message("Removing unused sides\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	// This loop order fixes the side numbering: j runs fastest, then i, then k.
	for (unsigned int k = 0; k < sz; ++k)
		for (unsigned int i = 0; i < sx; ++i)
			for (unsigned int j = 0; j < sy; ++j) {
				HYGRION::Side & s = candidates(i, j, k);
				const bool left = s.m_leftElement != nullptr;
				const bool right = s.m_rightElement != nullptr;
				// A face between two elements stays in any case, one with a single element needs
				// an interface, and one without elements goes even if an interface was assigned to
				// it.
				if (!(left && right) && !((left || right) && s.m_interface != nullptr))
					continue;
				// The index is set on the candidate before it is copied, so the candidates handed
				// to assignOutputFiles carry it too.
				s.m_index = sideNumber++;
				m_sides.push_back(s);
			}

	// the places of the outputs are a matter of the outputs, found while the grid is built
	const HYGRION::ParameterRefusal::kind_t step = m_setupStep;
	m_setupStep = HYGRION::ParameterRefusal::RK_OUTPUTS;
	assignOutputFiles(elements, orientation, candidates);
	// Not reached when assignOutputFiles throws: the step then remains RK_OUTPUTS, and
	// wholeSetupRefusal reports the refusal under that kind.
	m_setupStep = step;
}


// Has to follow the last createSides call: it stores addresses of entries in m_sides, which
// further growth could move, and sides added later would have no links.
void ModelImpl::linkElementsToSides() {
	KOR::KOR_Message("Creating Element -> Side links\n", KOR::MSG_PROGRESS, "[ModelImpl::setupDiscretization]", 1);
	for (HYGRION::Side & s : m_sides) {
		// The positions are mirrored: for the element on the left the side is its upper face, for
		// the one on the right its lower face.
		if (s.m_leftElement != nullptr)
			s.m_leftElement->m_sides[upperFace(s.m_orientation)] = &s;
		if (s.m_rightElement != nullptr)
			s.m_rightElement->m_sides[lowerFace(s.m_orientation)] = &s;
	}
}


// Finds for each side with an interface the element at the boundary and the next one inward, with
// the weight between them. It reads the elements' side links, so linkElementsToSides must have
// run, and it throws where the construction is only one element deep in the side's direction.
void ModelImpl::computeExtrapolationWeights() {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";
	KOR::KOR_Message("Computing weight-factors for boundary value extrapolation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	for (HYGRION::Side & s : m_sides) {
		if (s.m_interface == nullptr)
			continue;
		const HYGRION::Element * boundary;
		const HYGRION::Element * inner;
		const HYGRION::Side * innerSide;
		double weight;
		// An element without material counts as absent here, so the right one is tried next.
		if (s.m_leftElement != nullptr && s.m_leftElement->m_material != nullptr) {
			// the construction lies below the side: look further down
			boundary = s.m_leftElement;
			const unsigned int face = lowerFace(s.m_orientation);
			inner = boundary->m_elementLinks[face];
			innerSide = boundary->m_sides[face];
			if (inner == nullptr || innerSide == nullptr)
				throw KOR::Exception("Extrapolation of temperature boundary value failed: refine discretization grid!",
									 FUNC_ID);
			// The boundary element is the right one of the inner side, hence its right weight. A
			// straight line through both centres reaches the face at Tb + weight * (Tb - Ti):
			// widths of 0.01 at the boundary and 0.03 inside give 0.25, and values of 10 and 14
			// give 9 at the face.
			weight = innerSide->m_rightWeight;
		}
		else {
			if (s.m_rightElement == nullptr || s.m_rightElement->m_material == nullptr)
				throw KOR::Exception("Discretization error: isolated side", FUNC_ID);
			boundary = s.m_rightElement;
			const unsigned int face = upperFace(s.m_orientation);
			inner = boundary->m_elementLinks[face];
			innerSide = boundary->m_sides[face];
			if (inner == nullptr || innerSide == nullptr)
				throw KOR::Exception("Calculation of weight factors failed (single element material layer at boundary): "
									 "refine discretization grid!", FUNC_ID);
			// Mirrored case: the boundary element is now the left one of the inner side.
			weight = innerSide->m_leftWeight;
		}
		// The elements are kept by number, not by pointer.
		s.m_boundaryElement = boundary->m_n;
		s.m_innerNeighbour = inner->m_n;
		s.m_innerWeight = weight;
	}
}

} // namespace HYGRION_MODEL
