#include "CMD_Discretiser.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MessageIndentor.h>
#include <KOR_NumberText.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include "CMD_Messages.h"

namespace CMD {

const char * const Discretiser::BANNER_TITLE = "HYGRION 6 Project Discretiser/Grid Generator, Version 2.1";

namespace {

typedef DiscretisationOptions Opt;

const int AXES[] = { Opt::AXIS_X, Opt::AXIS_Y, Opt::AXIS_Z };
const HYGRION::Disc::direction_t DIRECTIONS[] = { HYGRION::Disc::DIR_X, HYGRION::Disc::DIR_Y, HYGRION::Disc::DIR_Z };
const char * const AXIS_LETTERS[] = { "X", "Y", "Z" };
/*! The flags that refine towards the start side (left, bottom, back) and the end side. */
const Keywords::flags_t START_SIDE_FLAGS[] = { Keywords::F_LEFT, Keywords::F_BOTTOM, Keywords::F_BACK };
const Keywords::flags_t END_SIDE_FLAGS[] = { Keywords::F_RIGHT, Keywords::F_TOP, Keywords::F_FRONT };

unsigned int & firstIndex(HYGRION::Range & r, int axis) {
	return axis == Opt::AXIS_X ? r.x1 : (axis == Opt::AXIS_Y ? r.y1 : r.z1);
}

unsigned int & lastIndex(HYGRION::Range & r, int axis) {
	return axis == Opt::AXIS_X ? r.x2 : (axis == Opt::AXIS_Y ? r.y2 : r.z2);
}

unsigned int firstIndex(const HYGRION::Range & r, int axis) {
	return firstIndex(const_cast<HYGRION::Range &>(r), axis);
}

unsigned int lastIndex(const HYGRION::Range & r, int axis) {
	return lastIndex(const_cast<HYGRION::Range &>(r), axis);
}

/*! Largest number of elements of a grid that the program builds. */
const double MAX_ELEMENTS = 20000000;

/*! Throws when a grid of nx x ny x nz elements has more than MAX_ELEMENTS elements. The
	counts are whole numbers; in double, their product cannot overflow and is exact up to
	far beyond the limit.
*/
void checkElementCount(double nx, double ny, double nz) {
	if (nx * ny * nz <= MAX_ELEMENTS)
		return;
	// whole numbers in full, absurd ones (from tiny widths) in powers of ten
	const auto count = [](double n) { return n < 1e15 ? KOR::FormatString("%1").arg(n, 0, 'f', 0)
															  : KOR::FormatString("%1").arg(n, 0, 'g', 3); };
	throw KOR::Exception(KOR::FormatString("The grid would have %1 x %2 x %3 elements; at most %4 elements are allowed.")
						 .arg(count(nx).str()).arg(count(ny).str()).arg(count(nz).str()).arg(count(MAX_ELEMENTS).str()),
						 MAIN_ID);
}

/*! Number of steps into which the equidistant discretisation splits an element of width w
	with the target width a: the element stays whole when a is not smaller than w, otherwise
	it becomes round(w/a) steps (as Disc::calcEquidistantSteps makes them). Widths that the
	step list itself rejects count as 1.
*/
double equidistantStepCount(double w, double a) {
	if (!(a < w) || !(a > 0) || !std::isfinite(w))
		return 1;
	return std::floor(w / a + 0.5);
}

/*! "Skipping discretization in X-direction: range is invalid\n" and its Y and Z forms. */
KOR::FormatString skipMessage(int axis) {
	return KOR::FormatString("Skipping discretization in %1-direction: range is invalid\n").arg(AXIS_LETTERS[axis]);
}

/*! "Discretising in X-direction\n" and its Y and Z forms. */
KOR::FormatString directionMessage(int axis) {
	return KOR::FormatString("Discretising in %1-direction\n").arg(AXIS_LETTERS[axis]);
}

/*! The "  min: " or "  max: " line with the three widths. */
KOR::FormatString widthsLine(const char * pattern, const double widths[3]) {
	return KOR::FormatString(pattern).arg(widths[0]).arg(widths[1]).arg(widths[2]);
}

} // namespace


int Discretiser::run(int argc, const char * const * argv) {
	try {
		return runSteps(argc, argv);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (std::exception & ex) {
		error(ex.what());
	}
	KOR::KOR_Message("Critical error, discretisation aborted.", KOR::MSG_ERROR, nullptr, -1);
	return EXIT_FAILED;
}


int Discretiser::runSteps(int argc, const char * const * argv) {
	m_args.reset(new ArgParser);
	m_args->parse(argc, argv);
	// a misspelt option would otherwise be ignored: refused before anything is read or written
	m_args->refuseUnknownOptions(MAIN_ID);
	// "close-on-exit" only matters where a console window would close by itself, and
	// "allBoundaries" is accepted without effect: the automatic discretisation refines towards
	// material borders and interfaces only

	if (m_args->handleDefaultFlags(std::cout))
		return EXIT_OK;

	if (m_args->hasOption(Keywords::O_VERBOSITY_LEVEL)) {
		const int level = KOR::wholeNumberFromText<int>(m_args->value(Keywords::O_VERBOSITY_LEVEL),
			"option '" + ArgParser::keyword(Keywords::O_VERBOSITY_LEVEL) + "'", std::string(), MAIN_ID);
		KOR::MessageHandlerRegistry::instance().activeHandler()->setConsoleVerbosityLevel(level);
	}

	info(std::string(BANNER_TITLE) + "\n"
		 "Hygrion developers\n"
		 "www.hygrion.org\n"
		 "All rights reserved.\n");

	// without its value an option would silently fall back to its default (an empty output
	// name: the run would write to the project file)
	if (!m_args->m_optionsWithoutValue.empty()) {
		error(KOR::FormatString("Missing value for option '%1'.").arg(m_args->m_optionsWithoutValue.front()));
		return EXIT_FAILED;
	}
	if (m_args->m_args.size() < 2) {
		error("Missing project file specification.");
		return EXIT_FAILED;
	}
	m_args->refuseFurtherArguments(1, "the program takes one project file.", MAIN_ID);
	m_projectFile = m_args->m_args[1];
	if (m_args->hasOption(Keywords::O_OUTPUT_FILE))
		m_outputFile = m_args->value(Keywords::O_OUTPUT_FILE);

	if (!KOR::Path(m_projectFile).exists()) {
		error(KOR::FormatString("Project file '%1' does not exist or is not accessible.").arg(m_projectFile));
		return EXIT_FAILED;
	}
	bool read = false;
	try {
		m_project.readXML(m_projectFile, false);
		read = true;
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	catch (...) {
	}
	if (!read) {
		error(KOR::FormatString("Failed to read project file '%1' from given file path.").arg(m_projectFile));
		return EXIT_FAILED;
	}

	const HYGRION::Disc & grid = m_project.m_discretization;
	int res = m_options.evaluate(*m_args, grid.m_xSteps.size(), grid.m_ySteps.size(), grid.m_zSteps.size());
	if (res != EXIT_OK)
		return res;

	return discretise();
}


int Discretiser::discretise() {
	// the widths of the range are what the grid operations divide and stretch
	if (!checkWidths(m_project.m_discretization, &m_options.m_range, "discretisation range"))
		return EXIT_FAILED;
	int res = prepare();
	if (res != EXIT_OK)
		return res;

	info("Discretising now...\n");
	switch (m_options.m_mode) {
		case Opt::MODE_AUTO : discretiseAuto(); break;
		case Opt::MODE_EQUI : discretiseEquidistant(); break;
		case Opt::MODE_VARI : discretiseVariable(); break;
	}

	reportStatistics();
	return writeProject();
}


int Discretiser::prepare() {
	m_assignments = m_project.m_assignments.m_assignmentList;
	m_grid = m_project.m_discretization;
	m_range = m_options.m_range;
	m_assignmentGrid.clear();
	try {
		checkRangeInsideGrid();
		info("Updating assignment grid...\n");
		updateAssignmentGrid();
		HYGRION::Disc::removeDisc(m_assignmentGrid, steps(Opt::AXIS_X), steps(Opt::AXIS_Y), steps(Opt::AXIS_Z),
								  m_assignments, m_options.m_directions, m_range);
		info(KOR::FormatString("Discretization range after removal of existing grid: %1\n")
			 .arg(m_range.formattedString()), 2);
		updateAssignmentGrid();
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		error("Error while trying to update grid before actual discretisation takes place.");
		return EXIT_FAILED;
	}
	return EXIT_OK;
}


void Discretiser::discretiseAuto() {
	info("Running in auto-discretization mode\n", 2);
	KOR::MessageIndentor indent;
	try {
		for (int axis : AXES) {
			if ((m_options.m_directions & DIRECTIONS[axis]) == 0)
				continue;
			if (lastIndex(m_range, axis) < firstIndex(m_range, axis)) {
				info(skipMessage(axis), 2);
				continue;
			}
			info(directionMessage(axis), 2);
			{
				KOR::MessageIndentor indentMore;
				HYGRION::Disc::autoDisc(m_assignmentGrid, steps(Opt::AXIS_X), steps(Opt::AXIS_Y), steps(Opt::AXIS_Z),
										m_assignments, DIRECTIONS[axis], m_range, m_options.m_minWidth[axis],
										m_options.m_maxWidth[axis], m_options.m_stretch[axis], true);
			}
			info(KOR::FormatString("Discretization range after discretization step: %1\n")
				 .arg(m_range.formattedString()), 2);
			info("Updating assignment grid...\n");
			updateAssignmentGrid();
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error during auto-discretization.", MAIN_ID);
	}
}


void Discretiser::discretiseEquidistant() {
	try {
		// only the x direction is discretised in this mode
		if ((m_options.m_directions & HYGRION::Disc::DIR_X) == 0)
			return;
		if (m_range.x2 < m_range.x1) {
			info(skipMessage(Opt::AXIS_X), 2);
			return;
		}
		std::vector<double> & xSteps = steps(Opt::AXIS_X);
		double totalCountWidth = 0;
		if (m_options.m_equiKind == Opt::EQUI_TOTAL_COUNT) {
			double sum = 0;
			for (unsigned int i = m_range.x1; i <= m_range.x2; ++i)
				sum += xSteps[i];
			totalCountWidth = sum / m_options.m_xCount;
		}
		// the target step width of an element of width w
		const auto targetWidth = [&](double w) {
			switch (m_options.m_equiKind) {
				case Opt::EQUI_COUNT_EACH : return w / m_options.m_xCount;
				case Opt::EQUI_TOTAL_COUNT : return totalCountWidth;
				case Opt::EQUI_WIDTH : {
					// rounded number of steps, at least 1 (computed in double, so that tiny
					// widths cannot overflow an integer)
					double n = std::floor(w / m_options.m_xWidth + 0.5);
					if (!(n >= 1))
						n = 1;
					return w / n;
				}
				case Opt::EQUI_NONE : break;
			}
			return 0.0;
		};

		// the number of columns the splitting gives, before the first one is split
		double columns = double(xSteps.size()) - (double(m_range.x2) - m_range.x1 + 1);
		for (unsigned int i = m_range.x1; i <= m_range.x2; ++i)
			columns += equidistantStepCount(xSteps[i], targetWidth(xSteps[i]));
		checkElementCount(columns, steps(Opt::AXIS_Y).size(), steps(Opt::AXIS_Z).size());

		info(directionMessage(Opt::AXIS_X), 2);
		KOR::MessageIndentor indent;
		// every original element of the range once; s counts the elements inserted before it
		unsigned int s = 0;
		for (unsigned int i = m_range.x1; i <= m_range.x2; ++i) {
			const unsigned int idx = i + s;
			const double target = targetWidth(xSteps[idx]);
			HYGRION::Range element;
			element.set(idx, 0, 0, idx, 0, 0);
			HYGRION::Disc::manualDisc(steps(Opt::AXIS_X), steps(Opt::AXIS_Y), steps(Opt::AXIS_Z), m_assignments,
									  HYGRION::Disc::DIR_X, element, true, HYGRION::Disc::MODE_NONE, target, 0, 0, false);
			s += element.x2 - element.x1;
		}
		// the range covers the new elements
		m_range.x2 += s;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error during equidistant discretization.", MAIN_ID);
	}
}


void Discretiser::discretiseVariable() {
	try {
		for (int axis : AXES) {
			if ((m_options.m_directions & DIRECTIONS[axis]) == 0)
				continue;
			if (lastIndex(m_range, axis) < firstIndex(m_range, axis))
				continue;
			int sideMode = 0;
			if (m_args->isSet(START_SIDE_FLAGS[axis]))
				sideMode += 1;
			if (m_args->isSet(END_SIDE_FLAGS[axis]))
				sideMode += 2;
			// every original element of the range once per direction; s counts the elements
			// inserted before it
			const unsigned int first = firstIndex(m_range, axis);
			const unsigned int last = lastIndex(m_range, axis);
			unsigned int s = 0;
			for (unsigned int i = first; i <= last; ++i) {
				HYGRION::Range element = m_range;
				firstIndex(element, axis) = i + s;
				lastIndex(element, axis) = i + s;
				HYGRION::Disc::manualDisc(steps(Opt::AXIS_X), steps(Opt::AXIS_Y), steps(Opt::AXIS_Z), m_assignments,
										  DIRECTIONS[axis], element, false, static_cast<HYGRION::Disc::mode_t>(sideMode),
										  m_options.m_minWidth[axis], m_options.m_maxWidth[axis],
										  m_options.m_stretch[axis], false);
				s += lastIndex(element, axis) - firstIndex(element, axis);
				// stop as soon as the grid has grown too large
				checkElementCount(steps(Opt::AXIS_X).size(), steps(Opt::AXIS_Y).size(), steps(Opt::AXIS_Z).size());
			}
			lastIndex(m_range, axis) = last + s;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error during variable discretization.", MAIN_ID);
	}
}


void Discretiser::reportStatistics() {
	double rangeMin[3];
	double rangeMax[3];
	double gridMin[3];
	double gridMax[3];
	for (int axis : AXES) {
		const std::vector<double> & s = steps(axis);
		rangeMin[axis] = std::numeric_limits<double>::max();
		rangeMax[axis] = 0;
		for (unsigned int i = firstIndex(m_range, axis); i <= lastIndex(m_range, axis) && i < s.size(); ++i) {
			rangeMin[axis] = std::min(rangeMin[axis], s[i]);
			rangeMax[axis] = std::max(rangeMax[axis], s[i]);
		}
		// the step vectors are never empty here
		gridMin[axis] = gridMax[axis] = s.front();
		for (double w : s) {
			gridMin[axis] = std::min(gridMin[axis], w);
			gridMax[axis] = std::max(gridMax[axis], w);
		}
	}

	info("Grid successfully discretised, updating assignment grid and counting elements...\n");
	updateAssignmentGrid();
	unsigned int used = 0;
	for (unsigned int k = 0; k < m_assignmentGrid.sizeZ(); ++k)
		for (unsigned int j = 0; j < m_assignmentGrid.sizeY(); ++j)
			for (unsigned int i = 0; i < m_assignmentGrid.sizeX(); ++i)
				if (m_assignmentGrid(i, j, k).m_materialRef != nullptr)
					++used;
	const unsigned int all = static_cast<unsigned int>(m_assignmentGrid.size());
	info(KOR::FormatString("  Elements (all/used): %1/%2\n").arg(all).arg(used));

	info("Min/Max element dimensions in discretisation range:\n");
	info(widthsLine("  min: %1/%2/%3\n", rangeMin));
	info(widthsLine("  max: %1/%2/%3\n", rangeMax));
	info("Min/Max element dimensions in entire grid:\n");
	info(widthsLine("  min: %1/%2/%3\n", gridMin));
	info(widthsLine("  max: %1/%2/%3\n", gridMax));
}


int Discretiser::writeProject() {
	if (!checkWidths(m_grid, nullptr, "discretised grid"))
		return EXIT_FAILED;
	HYGRION::Disc & grid = m_project.m_discretization;
	grid.m_xSteps = m_grid.m_xSteps;
	grid.m_ySteps = m_grid.m_ySteps;
	grid.m_zSteps = m_grid.m_zSteps;
	m_project.m_assignments.m_assignmentList = m_assignments;

	const std::string fileName = m_outputFile.empty() ? m_projectFile : m_outputFile;
	info(KOR::FormatString("Writing project to '%1'\n").arg(fileName));
	// the writer reports its own failure; the file it would replace stays as it was
	if (!m_project.writeXML(fileName, false))
		return EXIT_FAILED;
	return EXIT_OK;
}


void Discretiser::updateAssignmentGrid() {
	const unsigned int nx = m_grid.m_xSteps.size();
	const unsigned int ny = m_grid.m_ySteps.size();
	const unsigned int nz = m_grid.m_zSteps.size();
	checkElementCount(nx, ny, nz);
	// the old grid is not needed for the new one: release it first, so that the two are
	// never held at once (a grid of the same sizes is rebuilt in place)
	if (m_assignmentGrid.sizeX() != nx || m_assignmentGrid.sizeY() != ny || m_assignmentGrid.sizeZ() != nz)
		m_assignmentGrid.clear();
	HYGRION::Disc::updateDiscAssignmentGrid(nx, ny, nz, m_assignments, m_project.m_materials.m_materialReferences,
											m_assignmentGrid);
}


void Discretiser::checkRangeInsideGrid() const {
	const unsigned int sizes[3] = { m_grid.m_xSteps.size(), m_grid.m_ySteps.size(), m_grid.m_zSteps.size() };
	for (int axis : AXES) {
		if (firstIndex(m_range, axis) <= lastIndex(m_range, axis) && lastIndex(m_range, axis) >= sizes[axis])
			throw KOR::Exception(KOR::FormatString("An index in the discretisation range '%1' is out of grid range.")
								 .arg(m_range.formattedString()), MAIN_ID);
	}
}


bool Discretiser::checkWidths(const HYGRION::Disc & grid, const HYGRION::Range * range, const char * what) {
	const std::vector<double> * widths[3] = { &grid.m_xSteps.m_data, &grid.m_ySteps.m_data, &grid.m_zSteps.m_data };
	for (int axis : AXES) {
		const std::vector<double> & w = *widths[axis];
		// a single slice of width 0 is the rotation-symmetric grid
		if (axis == Opt::AXIS_Z && w.size() == 1 && w[0] == 0)
			continue;
		std::size_t first = 0;
		std::size_t last = w.size();
		if (range != nullptr) {
			first = firstIndex(*range, axis);
			// indices beyond the grid are reported by the preparation
			last = std::min<std::size_t>(w.size(), std::size_t(lastIndex(*range, axis)) + 1);
		}
		for (std::size_t i = first; i < last; ++i) {
			if (std::isfinite(w[i]) && w[i] > 0)
				continue;
			error(KOR::FormatString("Invalid element width '%1' in %2-direction at index %3 of the %4; element widths "
									"must be finite and greater than zero.")
				  .arg(w[i]).arg(AXIS_LETTERS[axis]).arg(static_cast<unsigned long long>(i)).arg(what));
			return false;
		}
	}
	return true;
}


std::vector<double> & Discretiser::steps(int axis) {
	return axis == Opt::AXIS_X ? m_grid.m_xSteps.m_data : (axis == Opt::AXIS_Y ? m_grid.m_ySteps.m_data : m_grid.m_zSteps.m_data);
}

} // namespace CMD
