/*
 * Condenses a project into the facts a report needs: kind of construction, material ranges,
 * layers, thermal and surface resistances, colours and location climate. setProject() clears the
 * object, derives the construction type from the grid and then runs the steps in a fixed order,
 * because each reads members filled by earlier ones. One-dimensional projects get layers and end
 * interfaces, two-dimensional ones the set of materials found on a reduced grid. Problems in the
 * input do not stop the analysis: they end in warnings, errors, invalid flags or left-out entries.
 * The project is only pointed to, so it has to outlive the use of this object.
 */
#include "HyrReportProjectHelper.h"

#include <algorithm>
#include <exception>

#include <KOR_Exception.h>
#include <KOR_MultiSpline.h>
#include <KOR_Path.h>
#include <KOR_QuantityManager.h>

#include <HYGRION_Assignments.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>

#include <MM_Identification.h>

#include <QtVela_Assert.h>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! Colours of interfaces and contact conditions, in the order they are handed out. */
const char * const PALETTE[] = {
	"#FF0000", "#00FF00", "#0000FF", "#FF00FF", "#00FFFF", "#FFA500", "#9ACD32", "#CD5C5C", "#800080", "#D2691E"
};
// Derived from the array, so that the colour index in fillColorMaps() keeps wrapping correctly
// when colours are added or removed.
const unsigned int PALETTE_SIZE = sizeof(PALETTE) / sizeof(PALETTE[0]);

/*! Colours by field-condition type (HYGRION::FieldCond::condition_t). */
const char * const FIELD_CONDITION_COLORS[] = {
	"#e00000", "#0000d5", "#8c0098", "#1ac2f3", "#5e8deb", "#df8e2d", "#442222", "#7fff00", "#e00000", "#0000d5",
	"#e00000"
};

/*! Colours by initial-condition type (HYGRION::InitialCond::condition_t). */
const char * const INITIAL_CONDITION_COLORS[] = {
	"#e00000", "#0000d5", "#0000d5", "#0000d5", "#5e8deb", "#0000d5", "#442222", "#aaaaaa", "#aaaaaa", "#aaaaaa"
};

/*! The colour of a table entry, white for a type beyond the table. */
template <std::size_t N>
QColor tableColor(const char * const (&table)[N], int type) {
	// N is deduced from the array passed in. The field table has eleven entries, so type 10 is the
	// last with a colour and type 11 turns white.
	if (type < 0 || static_cast<std::size_t>(type) >= N)
		return QColor(Qt::white);
	return QColor(table[type]);
}

/*! A location-climate quantity turned into a climate condition: the loader's series and the
	unit the series is in.
*/
struct LocationQuantity {
	// The type is the key in m_climateConditions, the series selects the loader's data column, and
	// the unit must be the one that column is in, since it is handed to setData() along with the
	// values.
	HYGRION::ClimateCond::condition_t			m_type;
	MTEO::ClimateDataLoader::ClimateQuantity	m_series;
	const char *								m_unit;
};

/*! In the order the conditions are created. */
const LocationQuantity LOCATION_QUANTITIES[] = {
	{ HYGRION::ClimateCond::CC_TEMPERATURE, MTEO::ClimateDataLoader::Temperature, "C" },
	{ HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY, MTEO::ClimateDataLoader::RelativeHumidity, "%" },
	{ HYGRION::ClimateCond::CC_WIND_DIRECTION, MTEO::ClimateDataLoader::WindDirection, "Deg" },
	{ HYGRION::ClimateCond::CC_WIND_VELOCITY, MTEO::ClimateDataLoader::WindVelocity, "m/s" },
	{ HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT, MTEO::ClimateDataLoader::SWRadiationDirect, "W/m2" },
	{ HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE, MTEO::ClimateDataLoader::SWRadiationDiffuse, "W/m2" },
	{ HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL, MTEO::ClimateDataLoader::RainFluxHorizontal, "l/m2h" },
	{ HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION, MTEO::ClimateDataLoader::LWRadiationSkyEmission, "W/m2" },
	{ HYGRION::ClimateCond::CC_GAS_PRESSURE, MTEO::ClimateDataLoader::GasPressure, "Pa" },
};

/*! The location quantity of a condition type; null for none. */
const LocationQuantity * locationQuantity(int type) {
	// A linear search suffices for nine entries. The returned pointer refers to the static table
	// and stays valid.
	for (const LocationQuantity & q : LOCATION_QUANTITIES)
		if (q.m_type == type)
			return &q;
	return nullptr;
}

/*! The exchange coefficient of the first heat conduction boundary condition of kind Exchange or
	ExchangeVelocity named 'name' in the list; false when there is none.
*/
bool heatExchangeCoefficient(const std::vector<HYGRION::BoundaryCond> & bcList, const std::string * name,
							 double & coefficient)
{
	for (const HYGRION::BoundaryCond & bc : bcList) {
		// A null name accepts conditions of every name, as needed for a freshly generated list.
		if (name != nullptr && bc.m_name != *name)
			continue;
		if (bc.m_type != HYGRION::BoundaryCond::BC_HEAT_CONDUCTION)
			continue;
		if (bc.m_kind != HYGRION::BoundaryCond::BK_EXCHANGE && bc.m_kind != HYGRION::BoundaryCond::BK_EXCHANGEVELOCITY)
			continue;
		// The output is written only on success; on false the caller's value is untouched.
		coefficient = bc.m_para[HYGRION::BoundaryCond::P_EXCHANGE_COEFFICIENT].value;
		return true;
	}
	return false;
}

/*! The surface resistance of an end with the heat transfer coefficient h. */
double surfaceResistance(double h) {
	// The limit is tested first, so that the marker returned for ground contact yields 0, meaning
	// no surface layer. A coefficient of 0 stands for "none found" and yields the undefined marker
	// instead of a division by zero. An ordinary value is inverted: 8 W/m2K gives 0.125 m2K/W and
	// 25 W/m2K gives 0.04 m2K/W.
	if (h >= HyrReportProjectHelper::NO_SURFACE_RESISTANCE_COEFFICIENT)
		return 0;
	if (h >= -KOR::NEAR_ZERO && h <= KOR::NEAR_ZERO)
		return HyrReportProjectHelper::UNDEFINED_SURFACE_RESISTANCE;
	return 1 / h;
}

/*! The kind of the construction's end at the interface: 0 indoor, 1 outdoor, 2 ground, 3 other. */
int sideType(const HYGRION::Interface & iface) {
	// Either the interface type or the type of its other side is enough. The order matters when
	// the two disagree: indoor wins over outdoor, and outdoor over ground.
	if (iface.m_type == HYGRION::Interface::IT_ENGINEERING_INDOOR || iface.m_otherSideType == HYGRION::Interface::OS_INDOOR)
		return 0;
	if (iface.m_type == HYGRION::Interface::IT_ENGINEERING_OUTDOOR || iface.m_otherSideType == HYGRION::Interface::OS_OUTDOOR)
		return 1;
	if (iface.m_type == HYGRION::Interface::IT_GROUND_CONTACT || iface.m_otherSideType == HYGRION::Interface::OS_GROUND)
		return 2;
	return 3;
}

/*! The first and last index of an assignment's range along the 1D direction. */
void rangeAlong(const HYGRION::Assignment & a, HyrReportProjectHelper::projectType_t type, unsigned int & from,
				unsigned int & to)
{
	// Every type other than PT_1DX reads the y range, so callers must have made sure that the
	// construction is one-dimensional.
	if (type == HyrReportProjectHelper::PT_1DX) {
		from = a.m_range.x1;
		to = a.m_range.x2;
	}
	else {
		from = a.m_range.y1;
		to = a.m_range.y2;
	}
}

/*! The first material reference of that name; null for none. */
const HYGRION::MaterialReference * materialReference(const HYGRION::Project & project, const std::string & name) {
	// The result points into the project's own list and is valid only as long as that list is not
	// changed.
	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences)
		if (ref.m_displayName == name)
			return &ref;
	return nullptr;
}

} // namespace


// These defaults are also the result for a project whose ends have no recognised interface: side
// type 3 (other) and undefined surface resistances.
HyrReportProjectHelper::HyrReportProjectHelper() :
	m_project(nullptr),
	m_emptyCellsAtStart(0),
	m_leftSideType(3),
	m_rightSideType(3),
	m_thermalResistance(0),
	m_thermalResistanceValid(false),
	m_leftSurfaceResistance(UNDEFINED_SURFACE_RESISTANCE),
	m_rightSurfaceResistance(UNDEFINED_SURFACE_RESISTANCE),
	m_constructionType(PT_NONE)
{
}


// Assigning a fresh object clears every list, map and flag at once. That is needed because the
// analysis steps append to their members, and a second project would otherwise add to the first.
void HyrReportProjectHelper::reset() {
	*this = HyrReportProjectHelper();
}


void HyrReportProjectHelper::setProject(const HYGRION::Project * project) {
	QTVELA_ASSERT(project != nullptr);
	// reset() also clears m_project, so the pointer can be set only afterwards.
	reset();
	m_project = project;

	const HYGRION::Disc & disc = project->m_discretization;
	const std::size_t nx = disc.m_xSteps.size();
	const std::size_t ny = disc.m_ySteps.size();
	const std::size_t nz = disc.m_zSteps.size();
	// The number of cells per direction decides: 50 x 1 x 1 is PT_1DX, 1 x 50 x 1 is PT_1DY, 20 x
	// 30 x 1 is PT_2D. A single cell, or two or more cells in z, gives PT_NONE, and no geometric
	// analysis follows.
	if (nz >= 2)
		m_constructionType = PT_NONE;
	else if (nx >= 2 && ny == 1)
		m_constructionType = PT_1DX;
	else if (nx >= 2 && ny >= 2)
		m_constructionType = PT_2D;
	else if (nx == 1 && ny >= 2)
		m_constructionType = PT_1DY;
	else
		m_constructionType = PT_NONE;

	// This has to run first: the colour maps read m_assignments, and the 1D and 2D steps read the
	// ranges built from it. It needs the construction type set above.
	analyseAssignments();
	readMaterials();
	fillColorMaps();
	if (m_constructionType == PT_1DX || m_constructionType == PT_1DY)
		analyse1D();
	else if (m_constructionType == PT_2D)
		analyse2D();
	readLocationClimate();
}


// Returns the width of each cell, not its position; an empty vector if the construction is not
// one-dimensional.
KOR::UnitVector HyrReportProjectHelper::coordinates1D() const {
	if (m_project == nullptr || (m_constructionType != PT_1DX && m_constructionType != PT_1DY))
		return KOR::UnitVector();
	// A copy is converted, so the project keeps its own unit.
	KOR::UnitVector widths = m_constructionType == PT_1DX ? m_project->m_discretization.m_xSteps
														   : m_project->m_discretization.m_ySteps;
	widths.convert(KOR::Unit("m"));
	return widths;
}


// Two results are markers for surfaceResistance(): 0 means that no coefficient is known, and
// NO_SURFACE_RESISTANCE_COEFFICIENT means that the surface adds no resistance.
double HyrReportProjectHelper::heatTransferCoefficient(const HYGRION::Interface & iface) const {
	switch (iface.m_type) {
		case HYGRION::Interface::IT_ENGINEERING_INDOOR :
		case HYGRION::Interface::IT_ENGINEERING_OUTDOOR : {
			// Indoor and outdoor interfaces keep the coefficient under different parameters. An
			// empty parameter name is the sign that it was not given.
			const KOR::Parameter & p = iface.m_para[iface.m_type == HYGRION::Interface::IT_ENGINEERING_INDOOR
				? HYGRION::Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT
				: HYGRION::Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT];
			// without the parameter the simulation takes the coefficient of the standard climate
			if (p.name.empty())
				return generatedHeatTransferCoefficient(iface);
			return p.value;
		}
		case HYGRION::Interface::IT_GROUND_CONTACT :
			return NO_SURFACE_RESISTANCE_COEFFICIENT;
		// A detailed interface holds only names of boundary conditions, so the project's list is
		// needed to resolve them. Ground contact needs no lookup and is answered before it.
		case HYGRION::Interface::IT_DETAILED : {
			if (iface.m_otherSideType == HYGRION::Interface::OS_GROUND)
				return NO_SURFACE_RESISTANCE_COEFFICIENT;
			if (iface.m_otherSideType != HYGRION::Interface::OS_INDOOR
				&& iface.m_otherSideType != HYGRION::Interface::OS_OUTDOOR)
				return 0;
			if (m_project == nullptr)
				return 0;
			double h = 0;
			// The references are tried in their order, and the first that leads to a heat
			// conduction condition with an exchange coefficient decides; references to other kinds
			// of conditions are passed over.
			for (const std::string & ref : iface.m_bcReferences)
				if (heatExchangeCoefficient(m_project->m_conditions.m_bcList, &ref, h))
					return h;
			return 0;
		}
		default :
			return 0;
	}
}


double HyrReportProjectHelper::generatedHeatTransferCoefficient(const HYGRION::Interface & iface) {
	// The interface is expanded into local lists that are dropped afterwards, so the project is
	// not changed. The null name takes the first suitable condition whatever name the conversion
	// gave it.
	try {
		HYGRION::Interface detailed;
		std::vector<HYGRION::BoundaryCond> bcList;
		std::vector<HYGRION::ClimateCond> ccList;
		iface.convertToDetailed(detailed, bcList, ccList);
		double h = 0;
		if (heatExchangeCoefficient(bcList, nullptr, h))
			return h;
	}
	catch (KOR::Exception &) {
		// an interface whose standard climate cannot be set up has no coefficient
	}
	catch (std::exception &) {
	}
	return 0;
}


void HyrReportProjectHelper::analyseAssignments() {
	for (const HYGRION::Assignment & a : m_project->m_assignments.m_assignmentList) {
		// The type is used as an array index, so values outside the known range are dropped.
		const int type = static_cast<int>(a.m_type);
		if (type >= 0 && type < HYGRION::Assignment::NUM_ST)
			m_assignments[type].push_back(a);
	}
	// The reference makes the simplified list replace the raw one in m_assignments as well, so
	// everything derived later works on the same ranges.
	std::vector<HYGRION::Assignment> & materials = m_assignments[HYGRION::Assignment::ST_MATERIAL];
	materials = HYGRION::simplifyAssignments(materials);

	// Ranges starting at cells 12, 0 and 5 are reordered to 0, 5 and 12, which makes the position
	// in the list the layer number that the layer series refer to. Equal starts keep their order,
	// because the sort is stable.
	if (m_constructionType == PT_1DX || m_constructionType == PT_1DY) {
		for (const HYGRION::Assignment & a : materials) {
			ElementRange r;
			r.m_name = a.m_referenceName;
			rangeAlong(a, m_constructionType, r.m_from, r.m_to);
			m_materialRanges1D.push_back(r);
		}
		// the simplified assignments come sorted by material name; the solver numbers the layers
		// of its single-layer outputs along the construction, and range n names layer n
		std::stable_sort(m_materialRanges1D.begin(), m_materialRanges1D.end(),
						 [](const ElementRange & a, const ElementRange & b) { return a.m_from < b.m_from; });
	}
	else if (m_constructionType == PT_2D) {
		// Both bounds are inclusive cell indices, as analyse2D() relies on. The list order is
		// kept, because there a later area covers an earlier one.
		auto areas = [](const std::vector<HYGRION::Assignment> & list, std::vector<AreaRange> & target) {
			for (const HYGRION::Assignment & a : list) {
				AreaRange r;
				r.m_name = a.m_referenceName;
				r.m_x1 = a.m_range.x1;
				r.m_x2 = a.m_range.x2;
				r.m_y1 = a.m_range.y1;
				r.m_y2 = a.m_range.y2;
				target.push_back(r);
			}
		};
		areas(materials, m_materialAreas);
		areas(m_assignments[HYGRION::Assignment::ST_INTERFACE], m_interfaceAreas);
		areas(m_assignments[HYGRION::Assignment::ST_CONTACTCOND], m_contactConditionAreas);
		areas(m_assignments[HYGRION::Assignment::ST_FIELDCOND], m_fieldConditionAreas);
		areas(m_assignments[HYGRION::Assignment::ST_INITIALCOND], m_initialConditionAreas);
	}
}


// Fills m_materials by display name; if two references share a name, the last one that can be read
// wins.
void HyrReportProjectHelper::readMaterials() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	for (const HYGRION::MaterialReference & ref : m_project->m_materials.m_materialReferences) {
		const KOR::Path path = handler.replacePathPlaceholders(ref.m_filename);
		// A missing file leaves the material out without a message. computeThermalResistance()
		// checks the files itself and marks its result invalid in that case.
		if (!path.exists())
			continue;
		try {
			MM::Material material;
			material.read(path);
			m_materials[ref.m_displayName] = material;
		}
		catch (KOR::Exception &) {
			// a material that cannot be read is left out of the report
		}
		catch (std::exception &) {
		}
	}
	// The flags are evaluated after all files are read, so a name that occurred twice is listed
	// once. The two tests are independent: a material with both flags appears in both lists.
	for (const auto & [name, material] : m_materials) {
		if (material.m_identification.m_flags & MM::MaterialIdentification::WOOD)
			m_woodMaterials.push_back(name);
		if (material.m_identification.m_flags & MM::MaterialIdentification::WOOD_BASED)
			m_woodBasedMaterials.push_back(name);
	}
}


QColor HyrReportProjectHelper::fieldConditionColor(int type) {
	return tableColor(FIELD_CONDITION_COLORS, type);
}


QColor HyrReportProjectHelper::initialConditionColor(int type) {
	return tableColor(INITIAL_CONDITION_COLORS, type);
}


void HyrReportProjectHelper::fillColorMaps() {
	// the palette index advances per assignment: a name assigned again takes a new colour
	auto paletteColors = [](const std::vector<HYGRION::Assignment> & list, std::map<QString, QColor> & colors) {
		// With ten colours the eleventh assignment starts again at the first one. The index starts
		// at 0 for each list, so an interface and a contact condition can share a colour.
		unsigned int i = 0;
		for (const HYGRION::Assignment & a : list) {
			colors[QString::fromStdString(a.m_referenceName)] = QColor(PALETTE[i]);
			i = (i + 1) % PALETTE_SIZE;
		}
	};
	paletteColors(m_assignments[HYGRION::Assignment::ST_INTERFACE], m_interfaceColors);
	paletteColors(m_assignments[HYGRION::Assignment::ST_CONTACTCOND], m_contactConditionColors);

	// Here the colours come from the definitions and not from the assignments, so conditions that
	// are defined but not assigned have one too.
	for (const HYGRION::FieldCond & fc : m_project->m_conditions.m_fcList)
		m_fieldConditionColors[QString::fromStdString(fc.m_name)] = fieldConditionColor(fc.m_type);
	for (const HYGRION::InitialCond & ic : m_project->m_conditions.m_icList)
		m_initialConditionColors[QString::fromStdString(ic.m_name)] = initialConditionColor(ic.m_type);

	const KOR::QuantityManager & quantities = HyrSettings::instance().m_quantityManager;
	for (const HYGRION::OutputFile & output : m_project->m_outputs.m_outputDefinitions) {
		// Gray is set before the lookup, because a failing lookup leaves the variable as it was.
		QColor color(Qt::gray);
		try {
			color = QColor::fromRgba(quantities.firstQuantityWithName(output.m_quantity).m_color.toQRgb());
		}
		catch (KOR::Exception &) {
			// an unknown quantity keeps gray
		}
		m_outputColors[QString::fromStdString(output.m_name)] = color;
	}
}


// Gives each cell its material, cuts off cells without material at both ends, joins neighbouring
// cells of the same material into layers, and then derives the resistances and the end interfaces.
// Requires m_materialRanges1D to be filled.
void HyrReportProjectHelper::analyse1D() {
	std::vector<double> widths = coordinates1D().m_data;
	const std::size_t n = widths.size();
	std::vector<std::string> cells(n);
	// of several material assignments covering a cell, the last one decides
	for (auto r = m_materialRanges1D.rbegin(); r != m_materialRanges1D.rend(); ++r) {
		// The range end is inclusive, and i < n guards against ranges beyond the grid. With A on
		// cells 0 to 9 and B on 8 to 12, B is visited first and takes 8 to 12, then A fills only 0
		// to 7. An empty string marks a cell without material.
		for (std::size_t i = r->m_from; i <= r->m_to && i < n; ++i)
			if (cells[i].empty())
				cells[i] = r->m_name;
	}

	std::vector<std::size_t> empty;
	for (std::size_t i = 0; i < n; ++i)
		if (cells[i].empty())
			empty.push_back(i);

	const bool alongX = m_constructionType == PT_1DX;
	const QString warning = tr("%1 empty elements %2 of the construction found. Elements will not beconsidered in report.");
	if (!empty.empty()) {
		std::size_t left = 0;
		// The indices in 'empty' ascend, so the run at the start lasts as long as position and
		// index agree. For {0, 1, 7} in a grid of 8 cells, left becomes 2.
		while (left < empty.size() && empty[left] == left)
			++left;
		// This case is treated apart because counting from the other end would find the same cells
		// a second time.
		if (left == n) {
			// no cell has a material: one run from end to end
			m_warnings << warning.arg(n).arg(alongX ? tr("left") : tr("bottom"));
			m_emptyCellsAtStart = n;
			cells.clear();
			widths.clear();
		}
		else {
			// The same count from the far end: for {0, 1, 7} and n = 8 the last entry equals 7,
			// the one before is 1 and not 6, so right becomes 1.
			std::size_t right = 0;
			while (right < empty.size() && empty[empty.size() - 1 - right] == n - 1 - right)
				++right;
			if (left > 0) {
				cells.erase(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(left));
				widths.erase(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(left));
				// Adding this offset to an index into m_elementMaterials gives the cell's index in
				// the project's grid.
				m_emptyCellsAtStart = left;
				m_warnings << warning.arg(left).arg(alongX ? tr("left") : tr("bottom"));
			}
			if (right > 0) {
				cells.resize(cells.size() - right);
				widths.resize(widths.size() - right);
				m_warnings << warning.arg(right).arg(alongX ? tr("right") : tr("top"));
			}
			// Empty cells left over after both end runs lie between materials: {0, 1, 4, 7} with
			// left 2 and right 1 leaves cell 4. Such cells stay in the list with an empty name,
			// form a layer of their own and make the thermal resistance invalid.
			if (left + right != empty.size())
				m_errors << tr("Two separated 1D constructions found");
		}
	}
	m_elementMaterials = cells;

	// Brick cells of 0.01 m and 0.02 m, then wool of 0.03 m and brick of 0.01 m, give three
	// layers: 0.03 m, 0.03 m and 0.01 m. Only direct neighbours are joined, so a material can
	// occur in several layers.
	for (std::size_t i = 0; i < cells.size(); ++i) {
		m_materialNames.insert(cells[i]);
		if (!m_layers.empty() && m_layers.back().m_materialName == cells[i]) {
			m_layers.back().m_thickness += widths[i];
		}
		else {
			Layer layer;
			layer.m_materialName = cells[i];
			layer.m_thickness = widths[i];
			m_layers.push_back(layer);
		}
	}

	computeThermalResistance();
	// Takes the original cell count n and not the size of the trimmed list, because interface
	// ranges refer to the full grid.
	findEndInterfaces(n);
}


// Adds up thickness over conductivity: 0.24 m at 0.6 W/mK and 0.1 m at 0.04 W/mK give 0.4 + 2.5 =
// 2.9 m2K/W. The surface resistances are kept separately and are not part of the sum.
void HyrReportProjectHelper::computeThermalResistance() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	m_thermalResistance = 0;
	m_thermalResistanceValid = !m_layers.empty();
	bool readFailed = false;
	for (const Layer & layer : m_layers) {
		const HYGRION::MaterialReference * ref = layer.m_materialName.empty()
												 ? nullptr : materialReference(*m_project, layer.m_materialName);
		// A layer without reference, file or positive conductivity is skipped while the others are
		// still added. The value is then a partial sum, so m_thermalResistanceValid has to be
		// checked before it is used.
		if (ref == nullptr) {
			m_thermalResistanceValid = false;
			continue;
		}
		const KOR::Path path = handler.replacePathPlaceholders(ref->m_filename);
		if (!path.exists()) {
			m_thermalResistanceValid = false;
			continue;
		}
		try {
			MM::Material material;
			material.read(path);
			const KOR::Parameter & lambdaPara = material.m_paraTransport[MM::Material::LAMBDA];
			// Throwing sends a missing conductivity down the same path as an unreadable file,
			// which discards the whole sum.
			if (lambdaPara.name.empty())
				throw KOR::Exception("Missing thermal conductivity.", "[HyrReportProjectHelper::computeThermalResistance]");
			const double lambda = lambdaPara.get_value(KOR::Unit("W/mK"));
			// a conductivity of 0 or less gives no resistance
			if (!(lambda > 0)) {
				// The negated comparison above also catches NaN, which a test for lambda <= 0
				// would let through.
				m_thermalResistanceValid = false;
				continue;
			}
			m_thermalResistance += layer.m_thickness / lambda;
		}
		catch (KOR::Exception &) {
			readFailed = true;
		}
		catch (std::exception &) {
			readFailed = true;
		}
	}
	// Done after the loop, because layers following the failed one still add to the sum.
	if (readFailed) {
		m_thermalResistance = 0;
		m_thermalResistanceValid = false;
	}
}


// The one-dimensional types have at least two cells, so the subtraction below cannot wrap around,
// and the first and last cell differ.
void HyrReportProjectHelper::findEndInterfaces(std::size_t cellCount) {
	// interface ranges are indices of the whole grid: the last end is the grid's last cell, also
	// when cells without material were left out of the layers
	const std::size_t last = cellCount - 1;
	for (const HYGRION::Assignment & a : m_assignments[HYGRION::Assignment::ST_INTERFACE]) {
		unsigned int from = 0;
		unsigned int to = 0;
		rangeAlong(a, m_constructionType, from, to);
		// Only assignments that cover exactly one end cell count; a range such as 0 to 5 is
		// ignored. If several lie on the same end, the last one is taken.
		if (from == 0 && to == 0)
			m_leftInterface = a.m_referenceName;
		else if (from == last && to == last)
			m_rightInterface = a.m_referenceName;
	}

	for (const HYGRION::Interface & iface : m_project->m_conditions.m_interfaceList) {
		// m_leftInterface and m_rightInterface are empty if an end has no interface, so an unnamed
		// definition would match them by mistake.
		if (iface.m_name.empty())
			continue;
		if (iface.m_name == m_leftInterface) {
			m_leftSurfaceResistance = surfaceResistance(heatTransferCoefficient(iface));
			m_leftSideType = sideType(iface);
		}
		else if (iface.m_name == m_rightInterface) {
			m_rightSurfaceResistance = surfaceResistance(heatTransferCoefficient(iface));
			m_rightSideType = sideType(iface);
		}
	}
}


// Collects the names of the materials on a reduced grid, where later areas cover earlier ones. A
// material that is completely covered by a later area does not get into m_materialNames.
void HyrReportProjectHelper::analyse2D() {
	// the distinct range bounds span a compressed grid: one column (row) per bound value
	std::vector<unsigned int> xs;
	std::vector<unsigned int> ys;
	for (const AreaRange & a : m_materialAreas) {
		xs.push_back(a.m_x1);
		xs.push_back(a.m_x2);
		ys.push_back(a.m_y1);
		ys.push_back(a.m_y2);
	}
	// unique() removes only adjacent duplicates, and the binary search below needs sorted bounds.
	// Areas from 0 to 9 and from 3 to 5 give the bounds 0, 3, 5, 9, so four columns stand for ten
	// cells.
	std::sort(xs.begin(), xs.end());
	xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
	std::sort(ys.begin(), ys.end());
	ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
	auto position = [](const std::vector<unsigned int> & bounds, unsigned int value) {
		// Every value looked up is itself one of the bounds, so the search returns its exact
		// position: 5 in {0, 3, 5, 9} gives 2.
		return static_cast<std::size_t>(std::lower_bound(bounds.begin(), bounds.end(), value) - bounds.begin());
	};

	// Stored row by row, with null for positions no area covers. The pointers refer to names in
	// m_materialAreas, which must not change while the grid is in use.
	std::vector<const std::string *> grid(xs.size() * ys.size(), nullptr);
	for (const AreaRange & a : m_materialAreas) {
		const std::size_t i1 = position(xs, a.m_x1);
		const std::size_t i2 = position(xs, a.m_x2);
		const std::size_t j1 = position(ys, a.m_y1);
		const std::size_t j2 = position(ys, a.m_y2);
		// Both ends are inclusive, and overwriting makes the last area decide, as in the 1D case.
		for (std::size_t j = j1; j <= j2; ++j)
			for (std::size_t i = i1; i <= i2; ++i)
				grid[j * xs.size() + i] = &a.m_name;
	}
	for (const std::string * name : grid)
		if (name != nullptr && !name->empty())
			m_materialNames.insert(*name);
}


void HyrReportProjectHelper::readLocationClimate() {
	// After an early return below the map is empty, which means that there is no location climate.
	m_climateConditions.clear();
	const KOR::Path path = HyrProjectHandler::instance().replacePathPlaceholders(m_project->m_init.m_climateDataFilePath);
	if (!path.isValid() || !path.isFile())
		return;
	// On failure the loader is replaced by a fresh one, so that partly read data is not mistaken
	// for a climate.
	try {
		m_climateDataLoader.readClimateData(path, false);
	}
	catch (KOR::Exception &) {
		// a location climate that cannot be read is no location climate: the frames that read
		// the file themselves say why, the report goes on
		m_climateDataLoader = MTEO::ClimateDataLoader();
		return;
	}

	std::vector<double> timePoints = m_climateDataLoader.m_timePoints;
	// Files with time points of their own keep the loader's start year; without them the project
	// supplies it. The generated points are in seconds, from 0 to 8759 * 3600 = 31532400.
	if (timePoints.empty()) {
		// annual hourly data: 8760 hours from the start of the project's start year
		m_climateDataLoader.m_startYear = m_project->m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
		timePoints.resize(8760);
		for (std::size_t i = 0; i < timePoints.size(); ++i)
			timePoints[i] = 3600.0 * static_cast<double>(i);
	}

	try {
		// The entries for all quantities are created first and filled in a second pass. A key in
		// the map therefore does not tell by itself that its condition holds data.
		for (const LocationQuantity & q : LOCATION_QUANTITIES)
			m_climateConditions[q.m_type] = HYGRION::ClimateCond(q.m_type);
		for (auto & [type, cc] : m_climateConditions) {
			// Cannot be null here: the map was cleared above, and its keys come from the same
			// table.
			const LocationQuantity * q = locationQuantity(type);
			cc.m_kind = HYGRION::ClimateCond::CK_TABULATED_DATA;
			cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].m_name =
					HYGRION::KeywordList::Keyword("ClimateCond::flag_t", HYGRION::ClimateCond::F_CYCLIC);
			// Marks the series as cyclic, so that it repeats beyond its last time point.
			cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].m_state = true;
			cc.setData(m_climateDataLoader.m_startYear, timePoints, m_climateDataLoader.m_data[q->m_series],
					   HYGRION::KeywordList::Keyword("ClimateCond::condition_t", type), KOR::Unit(q->m_unit));
			// Has to follow setData(), as it prepares the condition from the data, flags and kind
			// set before.
			cc.prepareCalculation();
		}
	}
	catch (KOR::Exception &) {
		// the conditions completed so far stay; the report shows no climate for the others
	}
}
