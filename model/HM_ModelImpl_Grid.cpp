// Element grid and discretisation: the element matrix with its geometry, the element and side
// lists with their links, the assessment output sets, the volume summary "GeometryInfo.txt" and
// the side lists of the interfaces.

#include "HM_ModelImpl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_StringUtils.h>

#include "HM_Constants.h"

namespace HYGRION_MODEL {

namespace {

/*! Largest number of grid cells the model takes on. */
const std::uint64_t MAX_GRID_CELLS = 1000000000u;

/*! Width of the name column of "GeometryInfo.txt". */
const int NAME_COLUMN_WIDTH = 50;

/*! Name left-aligned in the name column, a blank and the value in the default number format. */
std::string tableRow(const std::string & name, double value) {
	std::ostringstream row = KOR::ClassicLocale::outputStream();
	// The width is a minimum: a longer name is not cut but pushes its value to the right.
	row << std::left << std::setw(NAME_COLUMN_WIDTH) << name << ' ' << value << '\n';
	return row.str();
}

} // namespace


// Builds the discrete model from the project in a fixed order. Cells get geometry, materials and
// conditions first, then numbers; the used ones are copied to m_elements and linked; sides, output
// sets, volumes and interfaces follow from these. m_elements must not change its size afterwards,
// because links are plain pointers into it.
void ModelImpl::setupDiscretization() {
	const char * const FUNC_ID = "[ModelImpl::setupDiscretization]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Discretization and Grid Generation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indentA;

	const HYGRION::Disc & disc = m_project.m_discretization;
	const HYGRION::Disc::geometry_t geometry = disc.geometry();
	const std::size_t nxSteps = disc.m_xSteps.m_data.size();
	const std::size_t nySteps = disc.m_ySteps.m_data.size();
	const std::size_t nzSteps = disc.m_zSteps.m_data.size();
	if (geometry == HYGRION::Disc::GEOMETRY_RSYM) {
		if (nxSteps == 0 || nySteps == 0)
			throw KOR::Exception("Invalid or missing discretization (dx and dy vectors)!", FUNC_ID);
	}
	else if (nxSteps == 0 || nySteps == 0 || nzSteps == 0) {
		throw KOR::Exception("Invalid or missing discretization of dx, dy or dz vector!", FUNC_ID);
	}
	// each count is at least 1: no product of two can overflow 64 bits before the check
	if (std::uint64_t(nxSteps) * nySteps > MAX_GRID_CELLS || std::uint64_t(nxSteps) * nySteps * nzSteps > MAX_GRID_CELLS)
		throw KOR::Exception(KOR::FormatString("The grid of %1 x %2 x %3 elements is too large (at most %4 elements).")
							 .arg(static_cast<unsigned long>(nxSteps)).arg(static_cast<unsigned long>(nySteps))
							 .arg(static_cast<unsigned long>(nzSteps)).arg(static_cast<unsigned long>(MAX_GRID_CELLS)),
							 FUNC_ID);
	// After the limit of 1000000000 cells the counts fit into an unsigned int, which holds up to
	// 4294967295.
	const unsigned int nx = static_cast<unsigned int>(nxSteps);
	const unsigned int ny = static_cast<unsigned int>(nySteps);
	const unsigned int nz = static_cast<unsigned int>(nzSteps);

	// the element matrix lives only during this step
	KOR::matrix_3d<HYGRION::Element> matrix(nx, ny, nz);
	initElementMatrix3D(&matrix, disc);

	// Whatever these steps write into the cells reaches m_elements only through the copy below, so
	// they have to come before it.
	assignMaterials(matrix);
	assignInitialConditions(matrix);
	assignFieldConditions(matrix);

	unsigned int nUsed = 0;
	// Each minimum starts above the highest index and each maximum at 0, so the first used cell
	// sets all six.
	unsigned int minI = nx, maxI = 0, minJ = ny, maxJ = 0, minK = nz, maxK = 0;
	KOR::KOR_Message("Grid numbering:\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indentB;
		// The numbers become indexes into m_elements, which gets nUsed entries; they must
		// therefore run from 0 to nUsed - 1 without repetition.
		m_halfBandwidth = gridNumberingCuthillMcKee(matrix, nUsed);
		KOR::KOR_Message(KOR::FormatString("CMK (optimized) - max. half bandwidth: %1\n").arg(m_halfBandwidth),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);

		// Gets its full size before the first link is taken. A link may then point to an element
		// that the loop has not filled yet.
		m_elements.assign(nUsed, HYGRION::Element());
		KOR::KOR_Message(KOR::FormatString("Total elements count : %1\n")
						 .arg(static_cast<unsigned long>(matrix.size())), KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message(KOR::FormatString("Used elements count  : %1\n").arg(nUsed), KOR::MSG_PROGRESS, FUNC_ID, 1);

		// element n is entry n; neighbour links point into m_elements, and the matrix cells of
		// used elements carry the same links
		for (unsigned int k = 0; k < nz; ++k)
			for (unsigned int j = 0; j < ny; ++j)
				for (unsigned int i = 0; i < nx; ++i) {
					HYGRION::Element & cell = matrix(i, j, k);
					const unsigned int n = cell.m_n;
					if (n == HYGRION::UNUSED_ELEMENT_NR)
						continue;
					HYGRION::Element & e = m_elements[n];
					// The whole cell is copied before the links are set; the other way round the
					// copy would wipe them out.
					e = cell;
					minI = std::min(minI, i);
					maxI = std::max(maxI, i);
					minJ = std::min(minJ, j);
					maxJ = std::max(maxJ, j);
					minK = std::min(minK, k);
					maxK = std::max(maxK, k);
					// inside is tested before the matrix is read. At i = 0 the argument i - 1
					// wraps around to a huge number, but it is never used as an index. An unused
					// neighbour gives null, just like the edge of the grid.
					auto link = [&](bool inside, unsigned int ni, unsigned int nj, unsigned int nk) -> HYGRION::Element * {
						if (!inside)
							return nullptr;
						const unsigned int m = matrix(ni, nj, nk).m_n;
						return m == HYGRION::UNUSED_ELEMENT_NR ? nullptr : &m_elements[m];
					};
					// The slots go in pairs, lower neighbour before higher: 0 and 1 in x, 2 and 3
					// in y, 4 and 5 in z. Other methods, such as linkLongWaveRadiationPartners,
					// rely on these positions.
					e.m_elementLinks[0] = link(i > 0, i - 1, j, k);
					e.m_elementLinks[1] = link(i + 1 < nx, i + 1, j, k);
					e.m_elementLinks[2] = link(j > 0, i, j - 1, k);
					e.m_elementLinks[3] = link(j + 1 < ny, i, j + 1, k);
					e.m_elementLinks[4] = link(k > 0, i, j, k - 1);
					e.m_elementLinks[5] = link(k + 1 < nz, i, j, k + 1);
					// Written back because later steps receive the matrix and read the links from
					// its cells.
					cell = e;
				}
	}

	// numbering has failed before when no cell is used
	m_nUsedColumns = maxI - minI + 1;
	// This is the extent from the first to the last used row, with gaps in between included: used
	// rows 2 and 5 give 4.
	m_nUsedRows = maxJ - minJ + 1;
	m_nUsedStacks = maxK - minK + 1;
	m_sides.clear();

	// Both counters run on through the createSides calls. candidates is reported further down as
	// the total, next to the smaller number of sides kept in m_sides.
	unsigned int sideNumber = 0;
	std::size_t candidates = 0;
	createSides(matrix, HYGRION::Side::Y, sideNumber, candidates);
	createSides(matrix, HYGRION::Side::X, sideNumber, candidates);
	// A rotationally symmetric grid has no extent in z, its cells being closed rings, so there are
	// no faces across z to create.
	if (geometry != HYGRION::Disc::GEOMETRY_RSYM)
		createSides(matrix, HYGRION::Side::Z, sideNumber, candidates);

	// element sets of the outputs that the assessments generated
	const HYGRION::Assessment & assessment = m_project.m_assessment;
	for (const std::pair<const HYGRION::Assessment::AssessmentType, std::vector<HYGRION::OutputFile> > & generated :
		 assessment.m_assessmentOutputFiles)
	{
		const HYGRION::Assessment::AssignmentType placement = HYGRION::Assessment::assignmentType(generated.first);
		for (const HYGRION::OutputFile & file : generated.second) {
			std::vector<HYGRION::OutputFile> & outputs = m_project.m_outputs.m_outputDefinitions;
			// The generated definitions and the project's outputs are separate lists matched by
			// name; the indexes go into the project's entry. A generated file without a
			// counterpart there is passed over.
			std::vector<HYGRION::OutputFile>::iterator output =
				std::find_if(outputs.begin(), outputs.end(),
							 [&file](const HYGRION::OutputFile & o) { return o.m_name == file.m_name; });
			if (output == outputs.end())
				continue;
			// Being a set, it keeps an element once even if several generated files add it to the
			// same output.
			std::set<int> & indexes = output->m_objectIndexes;
			switch (placement) {
				case HYGRION::Assessment::TotalConstruction :
					for (const HYGRION::Element & e : m_elements)
						indexes.insert(static_cast<int>(e.m_n));
					break;
				case HYGRION::Assessment::InnerSurface :
					// A negative index means that there is no inner surface element; the output's
					// set then stays as it was.
					if (m_innerOuterSurfaces.first >= 0)
						indexes.insert(m_innerOuterSurfaces.first);
					break;
				case HYGRION::Assessment::Layer1D : {
					// The layer number is the text after the last underscore, so a name ending in
					// "_2" selects m_layers1D[2]. A name without underscore adds nothing.
					const std::string::size_type underscore = output->m_name.rfind('_');
					if (underscore == std::string::npos)
						break;
					const std::string layerText = output->m_name.substr(underscore + 1);
					unsigned int layer;
					// The conversion error is wrapped rather than replaced, so the message names
					// the layer text and keeps the cause.
					try {
						layer = KOR::string2val<unsigned int>(layerText);
					}
					catch (KOR::Exception & ex) {
						throw KOR::Exception(ex, KOR::FormatString("Invalid layer index '%1' in '1DLayer' assignment.")
											 .arg(layerText), FUNC_ID);
					}
					// A number past the last layer is ignored without a message. Both ends of the
					// layer count: first index 5 and last index 8 add 5, 6, 7 and 8.
					if (layer < m_layers1D.size())
						for (std::uint64_t index = m_layers1D[layer].m_firstIndex;
							 index <= m_layers1D[layer].m_lastIndex; ++index)
						{
							indexes.insert(static_cast<int>(index));
						}
				} break;
				default : ;
			}
		}
	}

	KOR::KOR_Message(KOR::FormatString("Total side count   : %1\n").arg(static_cast<unsigned long>(candidates)),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Reduced side count : %1\n").arg(static_cast<unsigned long>(m_sides.size())),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);

	linkElementsToSides();
	computeExtrapolationWeights();

	m_nElements = nUsed;
	m_nSides = static_cast<unsigned int>(m_sides.size());
	// A side is a boundary side exactly when it has an interface. The internal sides are the
	// remainder, so the two counts always add up to m_nSides.
	m_nBoundarySides = 0;
	for (const HYGRION::Side & s : m_sides)
		if (s.m_interface != nullptr)
			++m_nBoundarySides;
	m_nInternalSides = m_nSides - m_nBoundarySides;

	// volume summary: volumes in RSym and 3D grids, areas per first z step in 2D grids
	{
		const bool areas = geometry == HYGRION::Disc::GEOMETRY_2D;
		// Dividing a volume by the z step gives back the area in the x-y plane: 0.2 x 0.1 x 0.5 =
		// 0.01 m3 over 0.5 m is 0.02 m2. The first z step exists, since an empty z vector was
		// rejected above for this geometry.
		const double depth = areas ? disc.m_zSteps.m_data[0] : 1.0;
		const std::string unit = areas ? " Area [m2]" : " Volume [m3]";
		std::ostringstream headerText = KOR::ClassicLocale::outputStream();
		headerText << std::left << std::setw(NAME_COLUMN_WIDTH) << "Material" << unit;
		const std::string header = headerText.str();
		// As long as the header, 50 characters for the name plus the unit text. It fits under the
		// field-condition header too, which is built with the same widths.
		const std::string ruler(header.size(), '-');

		std::vector<double> materialVolumes(m_materials.size(), 0.0);
		// Use is recorded apart from the volume, so a material is listed because an element has
		// it, not because its sum is above 0.
		std::vector<char> materialUsed(m_materials.size(), 0);
		const std::vector<HYGRION::FieldCond> & fieldConds = m_project.m_conditions.m_fcList;
		std::vector<double> fieldVolumes(fieldConds.size(), 0.0);
		std::vector<char> fieldUsed(fieldConds.size(), 0);
		bool anyFieldCondition = false;
		for (const HYGRION::Element & e : m_elements) {
			// The index is the distance of the pointer from the start of m_materials. Each used
			// element must therefore have a material out of that vector.
			const std::size_t m = static_cast<std::size_t>(e.m_material - m_materials.data());
			materialVolumes[m] += e.m_V;
			materialUsed[m] = 1;
			for (const HYGRION::FieldCond * fc : e.m_fieldConditions) {
				const std::size_t f = static_cast<std::size_t>(fc - fieldConds.data());
				// An element counts in full for each of its conditions, so the rows of the
				// conditions can add up to more than the grid's volume.
				fieldVolumes[f] += e.m_V;
				fieldUsed[f] = 1;
				anyFieldCondition = true;
			}
		}

		std::vector<std::string> materialRows;
		const std::vector<HYGRION::MaterialReference> & references = m_project.m_materials.m_materialReferences;
		for (std::size_t m = 0; m < m_materials.size(); ++m) {
			if (!materialUsed[m])
				continue;
			// Reference m belongs to material m. If there is no such reference or its display name
			// is empty, the name used in messages stands in.
			std::string name = m < references.size() ? references[m].m_displayName : std::string();
			if (name.empty())
				name = materialMessageName(m_materials[m]);
			materialRows.push_back(tableRow(name, materialVolumes[m] / depth));
		}
		std::vector<std::string> fieldRows;
		for (std::size_t f = 0; f < fieldConds.size(); ++f)
			if (fieldUsed[f])
				fieldRows.push_back(tableRow(fieldConds[f].m_name, fieldVolumes[f] / depth));

		std::string content = header + "\n" + ruler + "\n";
		for (const std::string & row : materialRows)
			content += row;
		std::string fieldHeader;
		if (anyFieldCondition) {
			std::ostringstream fieldHeaderText = KOR::ClassicLocale::outputStream();
			fieldHeaderText << std::left << std::setw(NAME_COLUMN_WIDTH) << "Field Condition" << unit;
			fieldHeader = fieldHeaderText.str();
			content += "\n" + fieldHeader + "\n" + ruler + "\n";
			for (const std::string & row : fieldRows)
				content += row;
		}
		// a run writes it with its other result files, once the whole set-up has passed
		m_geometryInfo.clear();
		const KOR::Path file = m_dirs.m_resultsDir / "GeometryInfo.txt";
		// When deferred, the text waits in m_geometryInfo for the run to write it. Otherwise the
		// file is written at once, a failure ends the set-up, and m_geometryInfo stays empty.
		if (m_deferResultFiles)
			m_geometryInfo = content;
		else if (!KOR::write_file_atomically(file, content))
			throw KOR::Exception(KOR::FormatString("Couldn't open file '%1'. for writing").arg(file), FUNC_ID);

		KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message("Volumes/areas for used material references:\n\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message(header + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message(ruler + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (const std::string & row : materialRows)
			KOR::KOR_Message(row, KOR::MSG_PROGRESS, FUNC_ID, 1);
		if (anyFieldCondition) {
			KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message("Volumes/areas for assigned field conditions:\n\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message(fieldHeader + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message(ruler + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
			for (const std::string & row : fieldRows)
				KOR::KOR_Message(row, KOR::MSG_PROGRESS, FUNC_ID, 1);
		}
	}

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Grid complete.\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indentC;
		KOR::KOR_Message(KOR::FormatString("Elements                        : %1\n").arg(m_nElements),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message(KOR::FormatString("Sides (total/internal/boundary) : %1/%2/%3\n")
						 .arg(m_nSides).arg(m_nInternalSides).arg(m_nBoundarySides), KOR::MSG_PROGRESS, FUNC_ID, 1);
		KOR::KOR_Message(KOR::FormatString("Half-Bandwidth (element-based)  : %1\n").arg(m_halfBandwidth),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
		// One unknown per element and equation: 100 elements with 2 equations give a system of
		// size 200.
		m_n = m_nElements * m_nEquations;
		KOR::KOR_Message(KOR::FormatString("%1 unknowns (= system size)\n").arg(m_n), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// Needs the finished m_elements as well as the matrix, which is gone once this method returns.
	collectFieldConditionElementIndexes(matrix);

	// the side lists and areas of the interfaces
	std::vector<HYGRION::Interface> & interfaces = m_project.m_conditions.m_interfaceList;
	// Emptied for all interfaces first, so that a repeated set-up does not add to the lists of the
	// one before and an interface without sides ends with area 0.
	for (HYGRION::Interface & iface : interfaces)
		iface.m_sideIndexes.clear();
	for (const HYGRION::Side & s : m_sides)
		if (s.m_interface != nullptr)
			interfaces[static_cast<std::size_t>(s.m_interface - interfaces.data())].m_sideIndexes.push_back(s.m_index);
	for (HYGRION::Interface & iface : interfaces) {
		std::vector<std::uint32_t> & list = iface.m_sideIndexes;
		// std::unique drops only neighbouring duplicates, hence the sort. A list 7, 3, 7 becomes
		// 3, 7; otherwise side 7 would count twice in the area.
		std::sort(list.begin(), list.end());
		list.erase(std::unique(list.begin(), list.end()), list.end());
		iface.m_area = 0;
		for (std::uint32_t s : list)
			iface.m_area += m_sides[s].m_area;
		// Comes last, when the side list and the area of the interface are final.
		iface.updatePipeParameters(m_sides);
	}

	generateVisualizationInformation(matrix);
}


// Classifies the grid by the extent of its used cells, not by the number of steps given. 10 x 1 x
// 1 and 1 x 10 x 1 return 0, 10 x 10 x 1 returns 1 and 10 x 10 x 5 returns 2.
unsigned int ModelImpl::gridType() const {
	const unsigned int nx = m_nUsedColumns;
	const unsigned int ny = m_nUsedRows;
	const unsigned int nz = m_nUsedStacks;
	// More than one stack decides at once, whatever the other extents are: 1 x 1 x 5 gives 2 as
	// well. A count of 0 is let through like 1.
	if (nz != 0 && nz != 1)
		return 2;
	// A single row is enough for 0, but a single column only together with exactly one stack.
	if (ny == 1 || (nz == 1 && nx == 1))
		return 0;
	return 1;
}


// Fills indexes, widths, centres and volume of each cell from the step vectors. The matrix must
// already have as many cells per direction as the vectors have steps. The vectors as a whole are
// checked before the first cell is written.
void ModelImpl::initElementMatrix3D(KOR::matrix_3d<HYGRION::Element> * elements, const HYGRION::Disc & disc) const {
	const char * const FUNC_ID = "[ModelImpl::initElementMatrix3D]";

	const std::vector<double> & xSteps = disc.m_xSteps.m_data;
	const std::vector<double> & ySteps = disc.m_ySteps.m_data;
	const std::vector<double> & zSteps = disc.m_zSteps.m_data;
	// a width beyond this gives volumes and contents without meaning (or infinite ones)
	const double MAX_WIDTH = 1e3;
	const struct {
		const std::vector<double> &	m_widths;
		const char *				m_direction;
	} DIRECTIONS[] = {{xSteps, "x"}, {ySteps, "y"}, {zSteps, "z"}};
	// Rejects infinite widths, values that are not a number and widths above 1000 m, and reports
	// the position counted from 1. Zero and negative widths pass here and are left to the checks
	// below.
	for (const auto & d : DIRECTIONS)
		for (std::size_t i = 0; i < d.m_widths.size(); ++i)
			if (!std::isfinite(d.m_widths[i]) || d.m_widths[i] > MAX_WIDTH)
				throw KOR::Exception(KOR::FormatString("Invalid discretization data in %1-direction: width #%2 is %3 m, "
													   "but must be a finite number of at most %4 m.")
									 .arg(d.m_direction).arg(static_cast<unsigned long>(i + 1)).arg(d.m_widths[i])
									 .arg(MAX_WIDTH), FUNC_ID);
	double xSum = 0, ySum = 0, zSum = 0;
	for (double w : xSteps)
		xSum += w;
	for (double w : ySteps)
		ySum += w;
	for (double w : zSteps)
		zSum += w;
	// written to fail for a width that is not a number, too
	if (xSteps.empty() || !(xSum > 0))
		throw KOR::Exception("Invalid discretization data in x-direction!", FUNC_ID);
	if (ySteps.empty() || !(ySum > 0))
		throw KOR::Exception("Invalid discretization data in y-direction!", FUNC_ID);
	// Unlike x and y, the z sum may be 0, as rotationally symmetric grids take no depth from it.
	if (!(zSum >= 0))
		throw KOR::Exception("Invalid discretization data in z-direction!", FUNC_ID);

	const bool rsym = disc.geometry() == HYGRION::Disc::GEOMETRY_RSYM;
	const unsigned int nx = static_cast<unsigned int>(xSteps.size());
	const unsigned int ny = static_cast<unsigned int>(ySteps.size());
	const unsigned int nz = static_cast<unsigned int>(zSteps.size());
	// z0, y0 and x0 hold the lower face of the current cell. y0 restarts for each stack and x0 for
	// each row, and they advance only after the cell is done.
	double z0 = 0;
	for (unsigned int k = 0; k < nz; ++k) {
		double y0 = 0;
		for (unsigned int j = 0; j < ny; ++j) {
			double x0 = 0;
			for (unsigned int i = 0; i < nx; ++i) {
				HYGRION::Element & e = elements->at(i, j, k);
				e.m_i = i;
				e.m_j = j;
				e.m_k = k;
				e.m_dx = xSteps[i];
				e.m_dy = ySteps[j];
				e.m_dz = zSteps[k];
				// A positive sum does not prove each width: 0.2 and -0.1 add up to 0.1. So each
				// cell is tested again, in a form that fails for values that are not a number as
				// well.
				if (!(e.m_dx > 0) || !(e.m_dy > 0))
					throw KOR::Exception(KOR::FormatString("Invalid dimensions for element %1,%2 !").arg(i).arg(j), FUNC_ID);
				// The centre is the lower face plus half the width: widths 0.1 and 0.2 give
				// centres 0.05 and 0.2.
				e.m_xc = x0 + e.m_dx / 2;
				e.m_yc = y0 + e.m_dy / 2;
				e.m_zc = z0 + e.m_dz / 2;
				if (rsym) {
					// Set to 0 only after m_zc was computed from the step, so the centre still
					// includes half of it.
					e.m_dz = 0;
					// r is the outer radius, and the volume is that of a ring between r - dx and
					// r. With x0 = 0.1, dx = 0.1 and dy = 1 it is pi x (0.04 - 0.01) = 0.094 m3;
					// for x0 = 0 the ring becomes a full cylinder.
					const double r = x0 + e.m_dx;
					e.m_V = GEOMETRY_PI * (r * r - (r - e.m_dx) * (r - e.m_dx)) * e.m_dy;
				}
				else {
					e.m_V = e.m_dx * e.m_dy * e.m_dz;
				}
				x0 += xSteps[i];
			}
			y0 += ySteps[j];
		}
		// Advances by the step and not by the cell's m_dz, which is 0 in rotationally symmetric
		// grids.
		z0 += zSteps[k];
	}

	KOR::KOR_Message(KOR::FormatString("Grid width  (x-dim, radius) = %1 m\n").arg(xSum, 0, 'g', -1, ' '),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(KOR::FormatString("Grid height (y-dim, height) = %1 m\n").arg(ySum, 0, 'g', -1, ' '),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	if (rsym)
		KOR::KOR_Message("Rotation symmetric geometry\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	else
		KOR::KOR_Message(KOR::FormatString("Grid depth  (z-dimension)   = %1 m\n").arg(zSum, 0, 'g', -1, ' '),
						 KOR::MSG_PROGRESS, FUNC_ID, 1);
}

} // namespace HYGRION_MODEL
