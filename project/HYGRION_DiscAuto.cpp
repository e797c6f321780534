/*! \file HYGRION_DiscAuto.cpp
	Automatic discretisation (fine steps next to material borders and interfaces) and
	manual discretisation of the first column, row or slice of a range.
*/

#include "HYGRION_Disc.h"

#include <string>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "HYGRION_Assignment.h"

namespace HYGRION {

namespace {

/*! The stretch value of the step lists: the growth factor itself for incremental lists,
	the parameter delta of the tanh stretching function otherwise.
*/
double stretchValue(double stretch, bool incremental) {
	return incremental ? stretch : 0.5*stretch + 1.6;
}

/*! What differs between the three directions of the automatic discretisation. */
struct DirectionText {
	Disc::direction_t	dir;
	unsigned int		axis;			///< 0 x, 1 y, 2 z
	unsigned int		lowerBit;		///< boundary ID bit of the lower side
	unsigned int		upperBit;		///< boundary ID bit of the upper side
	const char *		header;
	const char *		line;
};

const DirectionText DIRECTIONS[3] = {
	{ Disc::DIR_X, 0, 1, 2, "Discretization columns\n", "  Discretizing column %1 (dx=%2) with discMode %3 into " },
	{ Disc::DIR_Y, 1, 4, 8, "Discretization rows\n", "  Discretizing row %1 (dx=%2) with discMode %3 into " },
	{ Disc::DIR_Z, 2, 16, 32, "Discretization stack planes\n", "  Discretizing stack plane %1 (dx=%2) with discMode %3 into " }
};

/*! First and last index of the range along 'axis'. */
unsigned int & firstIndex(Range & r, unsigned int axis) {
	return axis == 0 ? r.x1 : (axis == 1 ? r.y1 : r.z1);
}
unsigned int & lastIndex(Range & r, unsigned int axis) {
	return axis == 0 ? r.x2 : (axis == 1 ? r.y2 : r.z2);
}

/*! Refinement mode of the column, row or slice 'idx' along 'axis': lower side when an element
	with material has a material neighbour below it or, without one, an interface on its lower
	side; the upper side alike.
*/
Disc::mode_t refinementMode(const KOR::matrix_3d<Disc::AssignmentInfo> & info, const KOR::matrix_3d<unsigned int> & boundaryIDs,
							const DirectionText & d, unsigned int idx)
{
	const unsigned int n[3] = { info.sizeX(), info.sizeY(), info.sizeZ() };
	const unsigned int a1 = (d.axis + 1) % 3;
	const unsigned int a2 = (d.axis + 2) % 3;
	unsigned int mode = 0;
	unsigned int c[3];
	c[d.axis] = idx;
	for (c[a1] = 0; c[a1] < n[a1]; ++c[a1]) {
		for (c[a2] = 0; c[a2] < n[a2]; ++c[a2]) {
			if (info(c[0], c[1], c[2]).m_materialRef == nullptr)
				continue;
			const unsigned int bid = boundaryIDs(c[0], c[1], c[2]);
			unsigned int nb[3] = { c[0], c[1], c[2] };
			bool neighbour = false;
			if (idx > 0) {
				nb[d.axis] = idx - 1;
				neighbour = info(nb[0], nb[1], nb[2]).m_materialRef != nullptr;
			}
			if (neighbour || (bid & d.lowerBit) != 0)
				mode |= 1;
			neighbour = false;
			if (idx + 1 < n[d.axis]) {
				nb[d.axis] = idx + 1;
				neighbour = info(nb[0], nb[1], nb[2]).m_materialRef != nullptr;
			}
			if (neighbour || (bid & d.upperBit) != 0)
				mode |= 2;
			if (mode == 3)
				return Disc::MODE_BOTH_SIDES;
		}
	}
	return static_cast<Disc::mode_t>(mode);
}

} // namespace


void Disc::autoDisc(const KOR::matrix_3d<AssignmentInfo> & info, std::vector<double> & xSteps,
					std::vector<double> & ySteps, std::vector<double> & zSteps,
					std::vector<Assignment> & assignments, int directions, Range & range,
					double minWidth, double maxWidth, double stretch, bool incremental)
{
	const char * const FUNC_ID = "[Disc::autoDisc]";
	std::vector<double> * const steps[3] = { &xSteps, &ySteps, &zSteps };

	// check everything before the first change
	if (info.sizeX() != xSteps.size() || info.sizeY() != ySteps.size() || info.sizeZ() != zSteps.size())
		throw KOR::Exception(KOR::FormatString("The assignment grid (%1 x %2 x %3 elements) does not match the grid "
											   "(%4 x %5 x %6 elements).")
							 .arg(info.sizeX()).arg(info.sizeY()).arg(info.sizeZ())
							 .arg(static_cast<unsigned long long>(xSteps.size()))
							 .arg(static_cast<unsigned long long>(ySteps.size()))
							 .arg(static_cast<unsigned long long>(zSteps.size())), FUNC_ID);
	for (const DirectionText & d : DIRECTIONS) {
		if ((directions & d.dir) == 0)
			continue;
		if (firstIndex(range, d.axis) > lastIndex(range, d.axis) || lastIndex(range, d.axis) >= steps[d.axis]->size())
			throw KOR::Exception(KOR::FormatString("Invalid range '%1' for the grid.").arg(range.formattedString()), FUNC_ID);
	}

	KOR::KOR_Message("Updating boundary ID grid\n", KOR::MSG_PROGRESS, FUNC_ID, 3);
	KOR::matrix_3d<unsigned int> boundaryIDs;
	updateBoundaryIDGrid(static_cast<unsigned int>(xSteps.size()), static_cast<unsigned int>(ySteps.size()),
						 static_cast<unsigned int>(zSteps.size()), assignments, boundaryIDs);

	// all lists are computed from the grid as it is on entry before anything is inserted
	const double stretchVal = stretchValue(stretch, incremental);
	std::vector< std::vector<double> > lists[3];
	for (const DirectionText & d : DIRECTIONS) {
		if ((directions & d.dir) == 0)
			continue;
		const unsigned int first = firstIndex(range, d.axis);
		const unsigned int last = lastIndex(range, d.axis);
		KOR::KOR_Message(d.header, KOR::MSG_PROGRESS, FUNC_ID, 3);
		for (unsigned int idx = first; idx <= last; ++idx) {
			const mode_t mode = refinementMode(info, boundaryIDs, d, idx);
			const double width = (*steps[d.axis])[idx];
			KOR::KOR_Message(KOR::FormatString(d.line).arg(idx - first).arg(width).arg(static_cast<int>(mode)),
							 KOR::MSG_PROGRESS, FUNC_ID, 3);
			std::vector<double> list;
			calcVariableSteps(width, mode, minWidth, maxWidth, stretchVal, incremental, list);
			KOR::KOR_Message(KOR::FormatString("%1 elements\n").arg(static_cast<unsigned long long>(list.size())),
							 KOR::MSG_CONT, FUNC_ID, 3);
			lists[d.axis].push_back(std::move(list));
		}
	}

	for (const DirectionText & d : DIRECTIONS) {
		if ((directions & d.dir) == 0)
			continue;
		const unsigned int first = firstIndex(range, d.axis);
		unsigned int offset = 0;
		for (const std::vector<double> & list : lists[d.axis]) {
			modifySteps(d.dir, list, first + offset, first + offset, static_cast<unsigned int>(xSteps.size()),
						static_cast<unsigned int>(ySteps.size()), static_cast<unsigned int>(zSteps.size()),
						*steps[d.axis], assignments);
			offset += static_cast<unsigned int>(list.size());
		}
		lastIndex(range, d.axis) = first + offset - 1;
	}
}


void Disc::manualDisc(std::vector<double> & xSteps, std::vector<double> & ySteps, std::vector<double> & zSteps,
					  std::vector<Assignment> & assignments, int directions, Range & range,
					  bool equidistant, mode_t mode, double a, double b, double stretch, bool incremental)
{
	const char * const FUNC_ID = "[Disc::manualDisc]";
	std::vector<double> * const steps[3] = { &xSteps, &ySteps, &zSteps };

	// the last indices are ignored; only the first ones must lie inside the grid
	for (const DirectionText & d : DIRECTIONS) {
		if ((directions & d.dir) != 0 && firstIndex(range, d.axis) >= steps[d.axis]->size())
			throw KOR::Exception(KOR::FormatString("The range '%1' starts outside the grid.").arg(range.formattedString()),
								 FUNC_ID);
	}

	// compute all lists before the first change; the first direction whose element is not
	// wider than 'a' ends the work
	std::vector< std::pair<const DirectionText *, std::vector<double> > > lists;
	for (const DirectionText & d : DIRECTIONS) {
		if ((directions & d.dir) == 0)
			continue;
		const double width = (*steps[d.axis])[firstIndex(range, d.axis)];
		if (a >= width)
			break;
		std::vector<double> list;
		if (equidistant)
			calcEquidistantSteps(width, a, list);
		else
			calcVariableSteps(width, mode, a, b, stretchValue(stretch, incremental), incremental, list);
		lists.emplace_back(&d, std::move(list));
	}

	for (const std::pair<const DirectionText *, std::vector<double> > & entry : lists) {
		const DirectionText & d = *entry.first;
		const unsigned int first = firstIndex(range, d.axis);
		modifySteps(d.dir, entry.second, first, first, static_cast<unsigned int>(xSteps.size()),
					static_cast<unsigned int>(ySteps.size()), static_cast<unsigned int>(zSteps.size()),
					*steps[d.axis], assignments);
		lastIndex(range, d.axis) = first + static_cast<unsigned int>(entry.second.size()) - 1;
	}
}

} // namespace HYGRION
