// Field conditions on the element grid: element sets and volumes, checks of the cells each kind
// needs, long-wave exchange partners across cavities, flow thicknesses, and the geometry data of
// volume absorption and water convection.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_point3D.h>

#include <MM_Identification.h>

namespace HYGRION_MODEL {

namespace {

const char * const FUNC_ID = "[ModelImpl::collectFieldConditionElementIndexes]";

typedef KOR::point3D<unsigned int> Cell;

/*! The lowest and highest row of a column (x, z) that a water-convection condition covers. */
struct WaterConvectionColumnRange {
	// The start values are turned round so that the first std::min and std::max set both bounds:
	// row 7 gives min(0xFFFFFFFF, 7) = 7 and max(0, 7) = 7.
	unsigned int	m_yMin = 0xFFFFFFFFu;
	unsigned int	m_yMax = 0;
};

/*! True when the material exists and carries the identification flag. */
bool hasFlag(const MM::Material * material, unsigned int flag) {
	// The null test must come first, as callers pass the material pointer of a cell or neighbour
	// unchecked. With several bits in flag, one common bit is enough.
	return material != nullptr && (material->m_identification.m_flags & flag) != 0;
}


/*! Warns once per cell of the range that has no material or a material without the flag. */
void checkCellMaterials(const KOR::matrix_3d<HYGRION::Element> & elements, const HYGRION::Range & r,
						unsigned int flag, const std::string & noMaterialText, const std::string & wrongMaterialText)
{
	// Both ends of the range belong to it, so x1 == x2 still checks one column. The findings are
	// only reported; the function neither changes a cell nor stops the set-up.
	for (unsigned int z = r.z1; z <= r.z2; ++z)
		for (unsigned int y = r.y1; y <= r.y2; ++y)
			for (unsigned int x = r.x1; x <= r.x2; ++x) {
				const MM::Material * material = elements.at(x, y, z).m_material;
				if (material == nullptr)
					KOR::KOR_Message(noMaterialText, KOR::MSG_WARNING, FUNC_ID, -1);
				else if (!hasFlag(material, flag))
					KOR::KOR_Message(wrongMaterialText, KOR::MSG_WARNING, FUNC_ID, -1);
			}
}


/*! One interpolation point of a water-convection cell at the height p (offset o from the cell's
	centre), searched upwards or downwards within the segment [yFirst, yLast] of column (x, z).
*/
HYGRION::FieldCond::WaterConvectionHelper::Point waterConvectionInterpolationPoint(
	const KOR::matrix_3d<HYGRION::Element> & elements, const std::set<Cell> & cells,
	unsigned int x, unsigned int y, unsigned int z, unsigned int yFirst, unsigned int yLast,
	double p, double o, bool upwards)
{
	HYGRION::FieldCond::WaterConvectionHelper::Point point;
	const unsigned int end = upwards ? yLast : yFirst;
	// The upper point of the topmost cell and the lower point of the lowest cell stay as
	// default-constructed. A segment of a single cell therefore gets two such points.
	if (y == end)
		return point;	// no point beyond the end of the segment

	const HYGRION::Element * candidate = nullptr;
	// The walk starts at the cell itself and has no condition in its head: it ends by the return
	// or by the break at end. That break comes before the step, so yi never counts below row 0.
	for (unsigned int yi = y; ; upwards ? ++yi : --yi) {
		if (cells.find(Cell(x, yi, z)) != cells.end()) {
			const HYGRION::Element & e = elements.at(x, yi, z);
			const double c = e.m_yc;
			const HYGRION::Element * below = nullptr;
			const HYGRION::Element * above = nullptr;
			if (upwards) {
				// candidate keeps the last centre at or below p; the first centre at or above p
				// closes the pair. With centres 0.05, 0.15 and 0.25 and p = 0.20 the walk from row
				// 0 moves candidate to row 1 and stops at row 2, with both distances 0.05.
				if (p >= c)
					candidate = &e;
				if (c >= p) {
					above = &e;
					// The fallback to the cell itself applies when no centre at or below p was
					// met. If p hits a centre exactly, both elements are that cell and both
					// distances are 0.
					below = candidate == nullptr ? &e : candidate;
				}
			}
			else {
				// Mirror image of the upward search: candidate is now the last centre at or above
				// p, and the first one at or below p ends the walk.
				if (c >= p)
					candidate = &e;
				if (p >= c) {
					below = &e;
					above = candidate == nullptr ? &e : candidate;
				}
			}
			// below and above are set together, so testing one of them covers both. Since below <=
			// p <= above, neither distance is negative.
			if (below != nullptr) {
				point.m_element1 = below->m_n;
				point.m_element2 = above->m_n;
				point.m_distance1 = p - below->m_yc;
				point.m_distance2 = above->m_yc - p;
				point.m_offset = o;
				return point;
			}
		}
		if (yi == end)
			break;
	}

	// beyond the last centre of the segment: the end cell alone
	const HYGRION::Element & e = elements.at(x, end, z);
	// Naming the same element twice leaves one distance to the end centre and sets the other to 0.
	// Upwards with the end centre at 0.25 and p = 0.30 this gives distance1 = 0.05 and distance2 =
	// 0.
	point.m_element1 = e.m_n;
	point.m_element2 = e.m_n;
	point.m_distance1 = upwards ? p - e.m_yc : 0;
	point.m_distance2 = upwards ? 0 : e.m_yc - p;
	point.m_offset = o;
	return point;
}


/*! Stores the two interpolation points, h/2 below and above the centre, of every cell of the
	segment [yFirst, yLast] of column (x, z).
*/
void fillWaterConvectionSegment(HYGRION::FieldCond * fc, const KOR::matrix_3d<HYGRION::Element> & elements,
								const std::set<Cell> & cells, unsigned int x, unsigned int z,
								unsigned int yFirst, unsigned int yLast, double h)
{
	for (unsigned int y = yFirst; y <= yLast; ++y) {
		if (cells.find(Cell(x, y, z)) == cells.end())
			continue;
		const double c = elements.at(x, y, z).m_yc;
		HYGRION::FieldCond::WaterConvectionHelper data;
		// The offset carries the sign of the side, -h/2 below and +h/2 above. With h = 0.05 and a
		// centre at 0.40 the two heights are 0.375 and 0.425.
		data.m_lower = waterConvectionInterpolationPoint(elements, cells, x, y, z, yFirst, yLast, c - h / 2, -h / 2, false);
		data.m_upper = waterConvectionInterpolationPoint(elements, cells, x, y, z, yFirst, yLast, c + h / 2, h / 2, true);
		fc->m_waterConvectionData[Cell(x, y, z)] = data;
	}
}


/*! Entry face coordinate, start-coordinate keys and per-cell distances of one volume-absorption range. */
void fillVolumeAbsorption(HYGRION::FieldCond & fc, const KOR::matrix_3d<HYGRION::Element> & elements,
						  const HYGRION::Range & r)
{
	// The value packs axis and sense: half of it is the axis, and an even number means flow
	// towards lower coordinates. Direction 3 gives axis 1 and an odd rest, so the flow runs to
	// higher y and enters at the lower face of row y1.
	const int direction = fc.m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].value;
	// Any other value leaves both maps of the condition as they are. The check also keeps the cast
	// to unsigned below from seeing a negative number.
	if (direction < 0 || direction > 5)
		return;
	const unsigned int axis = static_cast<unsigned int>(direction) / 2;	// 0 x, 1 y, 2 z
	const bool towardsLower = direction % 2 == 0;		// to left, bottom or back: entry at the upper face

	// the cell at the entry face and the face's coordinate
	const HYGRION::Element & ref = elements.at(axis == 0 && towardsLower ? r.x2 : r.x1,
											   axis == 1 && towardsLower ? r.y2 : r.y1,
											   axis == 2 && towardsLower ? r.z2 : r.z1);
	auto centre = [axis](const HYGRION::Element & e) { return axis == 0 ? e.m_xc : axis == 1 ? e.m_yc : e.m_zc; };
	auto width = [axis](const HYGRION::Element & e) { return axis == 0 ? e.m_dx : axis == 1 ? e.m_dy : e.m_dz; };
	// s is the outer face of the range on the entry side, not a cell centre. For three cells of
	// width 0.1 starting at 0 and flow towards lower x, ref has its centre at 0.25 and s becomes
	// 0.30.
	const double s = towardsLower ? centre(ref) + width(ref) / 2 : centre(ref) - width(ref) / 2;

	for (unsigned int z = r.z1; z <= r.z2; ++z)
		for (unsigned int y = r.y1; y <= r.y2; ++y)
			for (unsigned int x = r.x1; x <= r.x2; ++x) {
				// the line of cells across the flow
				std::pair<int, int> key;
				// The key leaves out the index along the flow, so each cell of one line writes the
				// same key with the same s.
				if (axis == 0)
					key = std::make_pair(static_cast<int>(y), static_cast<int>(z));
				else if (axis == 1)
					key = std::make_pair(static_cast<int>(x), static_cast<int>(z));
				else
					key = std::make_pair(static_cast<int>(x), static_cast<int>(y));
				fc.m_startCoordinates[key] = s;

				const HYGRION::Element & e = elements.at(x, y, z);
				const double c = centre(e);
				const double w = width(e);
				HYGRION::FieldCond::VolumeAbsorptionHelper data;
				data.m_thickness = w;
				// Depths are measured from s along the flow, hence the swapped signs of the two
				// branches. With s = 0.30, a cell with centre 0.15 and width 0.1 is entered at
				// depth 0.1 and left at 0.2; the difference is its thickness.
				if (towardsLower) {
					data.m_depthIn = s - (c + w / 2);
					data.m_depthOut = s - (c - w / 2);
				}
				else {
					data.m_depthIn = (c - w / 2) - s;
					data.m_depthOut = (c + w / 2) - s;
				}
				fc.m_volumeAbsorptionData[Cell(x, y, z)] = data;
			}
}

} // namespace


// Works on two views of the grid: the matrix answers questions by position, m_elements holds the
// used elements by number. setupDiscretization calls it once the cells carry their numbers and
// neighbour links, as the element sets, the volumes and the long-wave partners depend on them.
void ModelImpl::collectFieldConditionElementIndexes(const KOR::matrix_3d<HYGRION::Element> & elements) {
	KOR::KOR_Message("Checking field conditions\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	// An element's pointer minus the start of this vector gives the index of the condition. This
	// holds only while the vector keeps its storage from the assignment to the cells up to here.
	std::vector<HYGRION::FieldCond> & fieldConds = m_project.m_conditions.m_fcList;

	// element sets: the elements point into the project's field-condition list
	for (const HYGRION::Element & e : m_elements)
		for (const HYGRION::FieldCond * fc : e.m_fieldConditions)
			fieldConds[static_cast<std::size_t>(fc - fieldConds.data())].m_elements.push_back(e.m_n);

	// Must follow the loop above, which fills m_elements of the conditions. The numbers serve as
	// direct indexes into the model's m_elements.
	for (HYGRION::FieldCond & fc : fieldConds) {
		double volume = 0;
		for (unsigned int n : fc.m_elements)
			volume += m_elements[n].m_V;
		fc.m_volume = volume;
		KOR::KOR_Message(KOR::FormatString("Volume for field condition '%1' computed as %2 m3.\n").arg(fc.m_name)
						 .arg(volume, 0, 'g', -1, ' '), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// the conditions of the assignments, by kind; their volume-absorption and water-convection assignments
	std::vector<std::vector<const HYGRION::Assignment *> > volumeAbsorption(fieldConds.size());
	// Ranges are gathered per condition because touching or overlapping ranges of one condition
	// have to be merged before their columns can be cut into segments.
	std::vector<std::vector<const HYGRION::Assignment *> > waterConvection(fieldConds.size());
	std::vector<std::pair<std::size_t, const HYGRION::Assignment *> > assigned;
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_FIELDCOND)
			continue;
		// Conditions are found by name, and with equal names the first in the list wins.
		std::size_t f = 0;
		while (f < fieldConds.size() && fieldConds[f].m_name != a.m_referenceName)
			++f;
		// names without field condition are rejected by the assignment to the cells
		if (f < fieldConds.size())
			assigned.push_back(std::make_pair(f, &a));
	}

	// Runs once per assignment, so a condition with three ranges passes the switch three times.
	// The cases either work on the single range or must give the same result on repetition.
	for (const std::pair<std::size_t, const HYGRION::Assignment *> & entry : assigned) {
		HYGRION::FieldCond & fc = fieldConds[entry.first];
		const HYGRION::Range & r = entry.second->m_range;
		switch (fc.m_type) {
			case HYGRION::FieldCond::FC_LONG_WAVE_RADIATION :
				linkLongWaveRadiationPartners(fc, elements, r);
				break;

			case HYGRION::FieldCond::FC_AIR_CHANGE :
				checkCellMaterials(elements, r, MM::MaterialIdentification::AIR,
								   KOR::FormatString("No material assigned on elements for field condition air "
													 "change'%1'.").arg(fc.m_name).str(),
								   KOR::FormatString("Material assigned on elements for field condition air change "
													 "'%1' should be an AIR material.").arg(fc.m_name).str());
				break;

			case HYGRION::FieldCond::FC_CONVECTIVE_SOURCE :
			case HYGRION::FieldCond::FC_RAIN_SOURCE : {
				// extent from the outer face of the first to the outer face of the last cell
				const int direction = fc.m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].value;
				// The extent is measured along one line of cells through the range's first corner.
				// Cells of 0.1 and 0.2 starting at x = 0 give (0.2 + 0.1) - (0.05 - 0.05) = 0.3.
				const HYGRION::Element & a = elements.at(r.x1, r.y1, r.z1);
				double t;
				const char * axis;
				if (direction == 0 || direction == 1) {
					const HYGRION::Element & b = elements.at(r.x2, r.y1, r.z1);
					t = (b.m_xc + b.m_dx / 2) - (a.m_xc - a.m_dx / 2);
					axis = "x";
				}
				else if (direction == 2 || direction == 3) {
					const HYGRION::Element & b = elements.at(r.x1, r.y2, r.z1);
					t = (b.m_yc + b.m_dy / 2) - (a.m_yc - a.m_dy / 2);
					axis = "y";
				}
				else {
					const HYGRION::Element & b = elements.at(r.x1, r.y1, r.z2);
					t = (b.m_zc + b.m_dz / 2) - (a.m_zc - a.m_dz / 2);
					axis = "z";
				}
				// A thickness of 0 counts as not yet set. Each further range must give exactly the
				// same number, because the condition holds a single thickness for all its ranges.
				if (fc.m_thickness != 0 && fc.m_thickness != t)
					throw KOR::Exception(KOR::FormatString("Cannot assign the same field condition to multiple ranges with "
														   "different %1-thickness!").arg(axis), FUNC_ID);
				fc.m_thickness = t;
			} break;

			case HYGRION::FieldCond::FC_GROUND_WATER_FLOW : {
				// Takes the smallest THETA_EFF among the condition's elements that have a material
				// without the WATER_TIGHT flag, capped at 1. Values of 0.35 and 0.20 give 0.20; if
				// no element qualifies, the factor stays 1. It reads the whole element set, so
				// further ranges repeat the same result.
				double m = 1.0;
				for (unsigned int n : fc.m_elements) {
					const MM::Material * material = m_elements[n].m_material;
					if (material != nullptr && !hasFlag(material, MM::MaterialIdentification::WATER_TIGHT))
						m = std::min(m, material->m_paraStorage[MM::Material::THETA_EFF].value);
				}
				fc.m_flowFactor = m;
			} break;

			case HYGRION::FieldCond::FC_WATER_CONVECTION :
				checkCellMaterials(elements, r, MM::MaterialIdentification::LIQUID,
								   KOR::FormatString("No material assigned on elements for field condition water "
													 "convection'%1'.").arg(fc.m_name).str(),
								   KOR::FormatString("Material assigned on elements for field condition water "
													 "convection '%1' should be a LIQUID material.").arg(fc.m_name).str());
				// Only noted here: the interpolation points can be found only when all ranges of
				// the condition are known.
				waterConvection[entry.first].push_back(entry.second);
				break;

			case HYGRION::FieldCond::FC_VOLUME_ABSORPTION :
				volumeAbsorption[entry.first].push_back(entry.second);
				break;

			default : ;
		}
	}

	// geometry of volume absorption: a later range overwrites an earlier one where they overlap
	for (std::size_t f = 0; f < fieldConds.size(); ++f)
		for (const HYGRION::Assignment * a : volumeAbsorption[f])
			fillVolumeAbsorption(fieldConds[f], elements, a->m_range);

	// interpolation points of water convection, rebuilt from scratch
	for (std::size_t f = 0; f < fieldConds.size(); ++f) {
		if (waterConvection[f].empty())
			continue;
		HYGRION::FieldCond & fc = fieldConds[f];
		// Cleared before the height is looked at, so a height of 0 leaves the condition without
		// interpolation points instead of with old ones.
		fc.m_waterConvectionData.clear();
		// This height in metres applies when the parameter has no name. A named parameter replaces
		// it, is rejected if negative and skips the condition if 0.
		double h = 0.05;
		const KOR::Parameter & height = fc.m_para[HYGRION::FieldCond::P_PHYSICAL_HEIGHT];
		if (!height.name.empty()) {
			if (height.value < 0)
				throw KOR::Exception(KOR::FormatString("Invalid PhysicalHeight parameter for water convection field "
													   "condition '%1'. Value must be >= 0 m.").arg(fc.m_name), FUNC_ID);
			if (height.value == 0)
				continue;
			h = height.value;
		}

		std::set<Cell> cells;
		std::map<std::pair<unsigned int, unsigned int>, WaterConvectionColumnRange> columns;
		for (const HYGRION::Assignment * a : waterConvection[f]) {
			const HYGRION::Range & r = a->m_range;
			for (unsigned int z = r.z1; z <= r.z2; ++z)
				for (unsigned int y = r.y1; y <= r.y2; ++y)
					for (unsigned int x = r.x1; x <= r.x2; ++x) {
						// Unused cells stay out of the set and so act as gaps that split a column
						// into segments.
						if (elements.at(x, y, z).m_n == HYGRION::UNUSED_ELEMENT_NR)
							continue;
						// The insertion fails for a cell that an earlier, overlapping range
						// brought in; its column range already includes that row.
						if (!cells.insert(Cell(x, y, z)).second)
							continue;
						WaterConvectionColumnRange & column = columns[std::make_pair(x, z)];
						column.m_yMin = std::min(column.m_yMin, y);
						column.m_yMax = std::max(column.m_yMax, y);
					}
		}

		// consecutive rows of a column form one segment
		for (const auto & column : columns) {
			const unsigned int x = column.first.first;
			const unsigned int z = column.first.second;
			unsigned int y = column.second.m_yMin;
			// Cuts the column into runs without gaps. With rows 2, 3 and 5 the first run is 2 to
			// 3, row 4 is skipped and row 5 forms a run of its own, so no interpolation reaches
			// across the gap.
			while (y <= column.second.m_yMax) {
				if (cells.find(Cell(x, y, z)) == cells.end()) {
					++y;
					continue;
				}
				const unsigned int yFirst = y;
				while (y + 1 <= column.second.m_yMax && cells.find(Cell(x, y + 1, z)) != cells.end())
					++y;
				fillWaterConvectionSegment(&fc, elements, cells, x, z, yFirst, y, h);
				// y stands on the last row of the run here; without this step the loop would find
				// the same row again and not end.
				++y;
			}
		}
	}
}


// Joins the first and last cell of each line through the range as radiation partners. It expects a
// surface cell at either end and AIR cells between them. The matrix must already carry neighbour
// links and numbers, as the partners are set in m_elements by number.
void ModelImpl::linkLongWaveRadiationPartners(const HYGRION::FieldCond & fc,
											  const KOR::matrix_3d<HYGRION::Element> & elements,
											  const HYGRION::Range & r)
{
	const char * const BOUNDARY = "Invalid field condition assignment of type LW_RADIATION: Range should not be at a "
								  "boundary.";
	const char * const INTERNAL = "Invalid field condition assignment of type LW_RADIATION, different internal materials "
								  "used.";

	if (fc.m_flag[HYGRION::FieldCond::F_LONG_WAVE_RADIATION_X].isEnabled()) {
		// Written as a sum because x2 - x1 or x2 - 2 could wrap around in unsigned arithmetic.
		// Columns 4 to 5 fail (5 < 6), columns 4 to 6 pass with one cell between the surfaces.
		if (r.x2 < r.x1 + 2)
			throw KOR::Exception("Invalid field condition assignment of type LW_RADIATION: Range must have at least 3 "
								 "elements in X-direction.", FUNC_ID);
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int y = r.y1; y <= r.y2; ++y) {
				const HYGRION::Element & left = elements.at(r.x1, y, z);
				const HYGRION::Element & right = elements.at(r.x2, y, z);
				// Link 1 leads to the next higher x and link 0 to the next lower. A link is null
				// at the grid's edge and also beside an unused cell, and it has to be tested
				// before the material is read through it.
				if (left.m_elementLinks[1] == nullptr || right.m_elementLinks[0] == nullptr)
					throw KOR::Exception(BOUNDARY, FUNC_ID);
				const bool air = hasFlag(left.m_elementLinks[1]->m_material, MM::MaterialIdentification::AIR)
								 && hasFlag(right.m_elementLinks[0]->m_material, MM::MaterialIdentification::AIR);
				if (!air) {
					// A range may include the solid frame round the cavity, so lines on its rim
					// without air are skipped. With y from 2 to 6 and z from 1 to 4, the line y =
					// 2 may be solid, whereas y = 3, z = 2 raises the exception.
					const bool edgeRow = y == r.y1 || y == r.y2 || z == r.z1 || z == r.z2;
					if (edgeRow)
						continue;
					throw KOR::Exception("Invalid field condition assignment of type LW_RADIATION, X-direction: Selection "
										 "must enclose edges of materials with radiation exchange.", FUNC_ID);
				}
				// The cell at x1 + 1 has passed the neighbour test, so the loop starts one
				// further. With only three cells in the line it does not run at all.
				for (unsigned int x = r.x1 + 2; x <= r.x2 - 1; ++x)
					if (!hasFlag(elements.at(x, y, z).m_material, MM::MaterialIdentification::AIR))
						throw KOR::Exception(INTERNAL, FUNC_ID);
				// The link is set in both directions. The pointers go into m_elements, so they
				// last only as long as that vector is not resized.
				m_elements[left.m_n].m_furtherLinks[0] = &m_elements[right.m_n];
				m_elements[right.m_n].m_furtherLinks[0] = &m_elements[left.m_n];
			}
	}

	if (fc.m_flag[HYGRION::FieldCond::F_LONG_WAVE_RADIATION_Y].isEnabled()) {
		if (r.y2 < r.y1 + 2)
			throw KOR::Exception("Invalid field condition assignment of type LW_RADIATION: Range must have at least 3 "
								 "elements in Y-direction.", FUNC_ID);
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int x = r.x1; x <= r.x2; ++x) {
				// Same scheme as in x, with links 3 and 2 for the neighbours above and below and
				// with the rim taken from x and z.
				const HYGRION::Element & bottom = elements.at(x, r.y1, z);
				const HYGRION::Element & top = elements.at(x, r.y2, z);
				if (bottom.m_elementLinks[3] == nullptr || top.m_elementLinks[2] == nullptr)
					throw KOR::Exception(BOUNDARY, FUNC_ID);
				const bool air = hasFlag(bottom.m_elementLinks[3]->m_material, MM::MaterialIdentification::AIR)
								 && hasFlag(top.m_elementLinks[2]->m_material, MM::MaterialIdentification::AIR);
				if (!air) {
					const bool edgeRow = x == r.x1 || x == r.x2 || z == r.z1 || z == r.z2;
					if (edgeRow)
						continue;
					throw KOR::Exception("Invalid field condition assignment of type LW_RADIATION, Y-direction: Selection "
										 "must enclose edges of materials with radiation exchange.", FUNC_ID);
				}
				for (unsigned int y = r.y1 + 2; y <= r.y2 - 1; ++y)
					if (!hasFlag(elements.at(x, y, z).m_material, MM::MaterialIdentification::AIR))
						throw KOR::Exception(INTERNAL, FUNC_ID);
				// The y partners have a slot of their own, so an element can have one partner in x
				// and another in y.
				m_elements[bottom.m_n].m_furtherLinks[1] = &m_elements[top.m_n];
				m_elements[top.m_n].m_furtherLinks[1] = &m_elements[bottom.m_n];
			}
	}

	if (fc.m_flag[HYGRION::FieldCond::F_LONG_WAVE_RADIATION_Z].isEnabled())
		throw KOR::Exception("Condition assignment of type LW_RADIATION for Z-direction currently not supported.", FUNC_ID);
}

} // namespace HYGRION_MODEL
