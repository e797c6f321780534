// Definitions set-up: cleaning the definitions of the project, the refusal of External interfaces,
// default initial conditions, the assessments, engineering interfaces turned into detailed ones,
// and the check of all definitions.

#include "HM_ModelImpl.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <HYGRION_KeywordList.h>

namespace HYGRION_MODEL {

namespace {

/*! Direction in which the layers of a one-dimensional construction follow each other. */
enum LayerDirection {
	LD_NONE,	///< not one-dimensional
	LD_X,		///< layers along x: columns
	LD_Y		///< layers along y: rows
};

/*! The layer direction of the grid: at most one z step and either several x steps and one y
	step (x) or one x step and several y steps (y).
*/
LayerDirection layerDirection(const HYGRION::Disc & disc) {
	// Only the step counts decide: 8 x 1 x 1 steps give LD_X, 1 x 5 x 1 give LD_Y, and 1 x 1 x 1
	// gives LD_NONE just like 8 x 5 x 1. Any result but LD_NONE therefore guarantees at least two
	// steps in that direction, which layers1D() and numbersOfInnenAndOuterSurfaces() rely on when
	// they use the first and the last index.
	const std::size_t nx = disc.m_xSteps.m_data.size();
	const std::size_t ny = disc.m_ySteps.m_data.size();
	const std::size_t nz = disc.m_zSteps.m_data.size();
	if (nz > 1)
		return LD_NONE;
	if (nx > 1 && ny == 1)
		return LD_X;
	if (nx == 1 && ny > 1)
		return LD_Y;
	return LD_NONE;
}

} // namespace


void ModelImpl::setupDefinitions() {
	// The check has to come second, so that it also covers the default initial conditions and the
	// interfaces that the preparation puts into the project.
	prepareDefinitions();
	checkDefinitions();
}


// Edits m_project in place, each block building on the ones before. Run it once for a project:
// every call adds two more initial conditions and two more assignments. Messages and exceptions
// carry the name of the caller, setupDefinitions().
void ModelImpl::prepareDefinitions() {
	const char * const FUNC_ID = "[ModelImpl::setupDefinitions]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Checking assignments for valid ranges\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indent;
		std::vector<HYGRION::Assignment> & assignments = m_project.m_assignments.m_assignmentList;
		std::vector<HYGRION::Assignment> usable;
		usable.reserve(assignments.size());
		for (const HYGRION::Assignment & a : assignments) {
			const HYGRION::Range & r = a.m_range;
			const unsigned int UNUSED = HYGRION::UNUSED_ELEMENT_NR;
			// An assignment by coordinates passes without a look at its indices; other locations
			// need all six. Only unset indices are sorted out here, a range that is set but
			// reaches beyond the grid passes.
			if (a.m_location == HYGRION::Assignment::SL_COORDINATE
				|| (r.x1 != UNUSED && r.y1 != UNUSED && r.z1 != UNUSED && r.x2 != UNUSED && r.y2 != UNUSED
					&& r.z2 != UNUSED))
			{
				usable.push_back(a);
			}
			else {
				KOR::KOR_Message(KOR::FormatString("Assignment '%1' has illegal range '%2' set or range was specified "
												   "in illegal format. Assignment is skipped.")
								 .arg(a.m_referenceName).arg(a.rangeAsString()), KOR::MSG_WARNING, FUNC_ID, -1);
			}
		}
		// The kept assignments stay in project order, which matters later: where two materials
		// cover the same step, layers1D() takes the later one.
		assignments.swap(usable);
	}

	m_project.clean();

	// computed without its external model the surface would be adiabatic: a wrong result
	for (const HYGRION::Interface & iface : m_project.m_conditions.m_interfaceList)
		if (iface.m_type == HYGRION::Interface::IT_EXTERNAL)
			throw KOR::Exception(KOR::FormatString("Interface '%1' is of type 'External': external interfaces are not "
												   "computed by this solver.").arg(iface.m_name), FUNC_ID);

	KOR::KOR_Message("Creating default initial conditions\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indent;
		std::vector<HYGRION::InitialCond> & initialConds = m_project.m_conditions.m_icList;
		const HYGRION::Init & init = m_project.m_init;

		HYGRION::InitialCond temperature;
		temperature.m_type = HYGRION::InitialCond::IC_TEMPERATURE;
		temperature.m_name = "Default initial temperature";
		temperature.m_value = init.m_defaultInitialCondition[HYGRION::Init::DIC_TEMPERATURE];
		initialConds.push_back(temperature);
		KOR::KOR_Message(KOR::FormatString("Default initial temperature = %1 degC\n")
						 .arg(temperature.m_value.value - 273.15), KOR::MSG_PROGRESS, FUNC_ID, 1);

		HYGRION::InitialCond humidity;
		humidity.m_type = HYGRION::InitialCond::IC_RELATIVE_HUMIDITY;
		humidity.m_name = "Default initial relative humidity";
		humidity.m_value = init.m_defaultInitialCondition[HYGRION::Init::DIC_RELATIVE_HUMIDITY];
		initialConds.push_back(humidity);
		KOR::KOR_Message(KOR::FormatString("Default initial relative humidity = %1 %%\n")
						 .arg(100 * humidity.m_value.value), KOR::MSG_PROGRESS, FUNC_ID, 1);

		// the defaults come first, so that every assignment of the project overrides them
		const HYGRION::Disc & disc = m_project.m_discretization;
		HYGRION::Assignment defaultAssignment(HYGRION::Assignment::ST_INITIALCOND);
		defaultAssignment.m_location = HYGRION::Assignment::SL_ELEMENT;
		// The range includes both ends, hence the minus one: 10 x steps give 0 to 9, so the
		// defaults cover the whole grid.
		defaultAssignment.m_range.set(0, 0, 0,
									  static_cast<unsigned int>(disc.m_xSteps.m_data.size()) - 1,
									  static_cast<unsigned int>(disc.m_ySteps.m_data.size()) - 1,
									  static_cast<unsigned int>(disc.m_zSteps.m_data.size()) - 1);
		std::vector<HYGRION::Assignment> & assignments = m_project.m_assignments.m_assignmentList;
		// The name links an assignment to its condition and must equal the m_name set above. Both
		// insertions go to the front, so the list begins with humidity, then temperature, then the
		// assignments of the project.
		defaultAssignment.m_referenceName = temperature.m_name;
		assignments.insert(assignments.begin(), defaultAssignment);
		defaultAssignment.m_referenceName = humidity.m_name;
		assignments.insert(assignments.begin(), defaultAssignment);
	}

	m_salts.initSolutions(*this, m_project);

	KOR::KOR_Message("Creating definitions for assessments/reports\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indent;
		// while the engineering interfaces still carry their types
		m_innerOuterSurfaces = numbersOfInnenAndOuterSurfaces();
		HYGRION::Assessment & assessment = m_project.m_assessment;
		std::set<HYGRION::Assessment::AssessmentType> & types = assessment.m_assessmentTypes;
		// A -1 marks a surface that was not found; mold growth is assessed only when both the
		// indoor and the outdoor one are known.
		if (m_innerOuterSurfaces.first == -1 || m_innerOuterSurfaces.second == -1)
			types.erase(HYGRION::Assessment::MoldGrowth);
		if (!types.empty()) {
			assessment.checkParameters(m_project.m_init, m_project.m_outputs);
			m_layers1D = layers1D();
			// No layers means that the construction is not one-dimensional. Of the requested
			// assessments only the two types tested below then remain, and generateOutputs()
			// receives a layer count of 0.
			if (m_layers1D.empty()) {
				std::set<HYGRION::Assessment::AssessmentType> kept;
				for (HYGRION::Assessment::AssessmentType t : types)
					if (t == HYGRION::Assessment::MoistureAccumulation || t == HYGRION::Assessment::IceCriteriaDIN4108)
						kept.insert(t);
				types.swap(kept);
			}
			assessment.generateOutputs(m_project.m_outputs, static_cast<int>(m_layers1D.size()));
		}
	}

	KOR::KOR_Message("Creating interface definitions for engineering models\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	{
		KOR::MessageIndentor indent;
		HYGRION::Conditions & conditions = m_project.m_conditions;
		std::vector<HYGRION::Interface> detailedInterfaces;
		detailedInterfaces.reserve(conditions.m_interfaceList.size());
		// Each interface yields exactly one entry at its old position. The new list replaces the
		// old one only after the loop, so iface stays valid during the conversion.
		for (const HYGRION::Interface & iface : conditions.m_interfaceList) {
			switch (iface.m_type) {
				case HYGRION::Interface::IT_ENGINEERING_INDOOR :
				case HYGRION::Interface::IT_ENGINEERING_OUTDOOR :
				case HYGRION::Interface::IT_GROUND_CONTACT : {
					KOR::KOR_Message(KOR::FormatString("Interface '%1' [%2] transformed to detailed model\n")
									 .arg(iface.m_name).arg(HYGRION::KeywordList::Keyword("Interface::type_t", iface.m_type)),
									 KOR::MSG_PROGRESS, FUNC_ID, 1);
					HYGRION::Interface detailed;
					iface.convertToDetailed(detailed, conditions.m_bcList, conditions.m_ccList);
					detailedInterfaces.push_back(std::move(detailed));
				} break;
				default :
					detailedInterfaces.push_back(iface);
			}
		}
		conditions.m_interfaceList.swap(detailedInterfaces);
	}
}


void ModelImpl::checkDefinitions() {
	m_contactCondFlags = 0;
	try {
		m_project.checkParameters();
		// Bit 0 is set by the first contact condition of the velocity-dependent kind, and further
		// ones leave it as it is. The conditions are prepared only once checkParameters() has
		// passed without an exception.
		for (HYGRION::ContactCond & kc : m_project.m_conditions.m_kcList) {
			kc.prepareCalculation();
			if (kc.m_kind == HYGRION::ContactCond::KK_EXCHANGE_VELOCITY_DEPENDENT)
				m_contactCondFlags |= 1;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Definition has invalid parameters or couldn't be initialised.",
							 "[ModelImpl::setupDefinitions]");
	}
}


// Merges neighbouring steps with the same material name into layers. Five steps named A A B B A
// give A from 0 to 1, B from 2 to 3 and A from 4 to 4: a material that returns after another one
// forms a layer of its own. An empty result means that the grid has no layer direction.
std::vector<HYGRION::AssignmentMaterial1DSimple> ModelImpl::layers1D() const {
	std::vector<HYGRION::AssignmentMaterial1DSimple> layers;
	const HYGRION::Disc & disc = m_project.m_discretization;
	const LayerDirection direction = layerDirection(disc);
	if (direction == LD_NONE)
		return layers;

	const std::size_t n = direction == LD_X ? disc.m_xSteps.m_data.size() : disc.m_ySteps.m_data.size();
	std::vector<std::string> names(n);
	// Later assignments overwrite the names set by earlier ones. A step without a material
	// assignment keeps an empty name and still becomes part of a layer.
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_MATERIAL)
			continue;
		const unsigned int first = direction == LD_X ? a.m_range.x1 : a.m_range.y1;
		const unsigned int last = direction == LD_X ? a.m_range.x2 : a.m_range.y2;
		// indices beyond the grid are the project check's to report
		for (std::size_t i = first; i <= last && i < n; ++i)
			names[i] = a.m_referenceName;
	}

	layers.push_back(HYGRION::AssignmentMaterial1DSimple(names[0], 0, 0));
	for (std::size_t i = 1; i < n; ++i) {
		if (names[i] == layers.back().m_materialName)
			continue;
		// The previous layer ends one step before the new one. The end given to the new layer is
		// provisional until the next change of name, or the line after the loop, sets it.
		layers.back().m_lastIndex = i - 1;
		layers.push_back(HYGRION::AssignmentMaterial1DSimple(names[i], i, i));
	}
	layers.back().m_lastIndex = n - 1;
	return layers;
}


// Returns the step indices of the inner and the outer surface, in this order. With 10 x steps, an
// indoor interface at 0 and an outdoor one at 9 give (0, 9), exchanged sides give (9, 0). The
// interface types tell inside from outside, so the call has to precede their conversion.
std::pair<int, int> ModelImpl::numbersOfInnenAndOuterSurfaces() const {
	const std::pair<int, int> unknown(-1, -1);
	const HYGRION::Disc & disc = m_project.m_discretization;
	const LayerDirection direction = layerDirection(disc);
	if (direction == LD_NONE)
		return unknown;
	const unsigned int last = static_cast<unsigned int>(direction == LD_X ? disc.m_xSteps.m_data.size()
																		  : disc.m_ySteps.m_data.size()) - 1;

	std::string firstSideName;
	std::string lastSideName;
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_INTERFACE)
			continue;
		const unsigned int first = direction == LD_X ? a.m_range.x1 : a.m_range.y1;
		const unsigned int end = direction == LD_X ? a.m_range.x2 : a.m_range.y2;
		// Only a range that lies wholly on the first or the last step names a side; one from 0 to
		// 9 names neither. Since last is at least 1 here, the two cases cannot coincide.
		if (first == 0 && end == 0)
			firstSideName = a.m_referenceName;
		else if (first == last && end == last)
			lastSideName = a.m_referenceName;
	}

	const std::vector<HYGRION::Interface> & interfaces = m_project.m_conditions.m_interfaceList;
	if (interfaces.empty())
		return unknown;
	std::pair<int, int> surfaces = unknown;
	for (const HYGRION::Interface & iface : interfaces) {
		int index;
		// An interface used on both sides counts for the first one only, because the first match
		// decides.
		if (iface.m_name == firstSideName)
			index = 0;
		else if (iface.m_name == lastSideName)
			index = static_cast<int>(last);
		else
			continue;
		if (iface.m_type == HYGRION::Interface::IT_ENGINEERING_INDOOR)
			surfaces.first = index;
		else if (iface.m_type == HYGRION::Interface::IT_ENGINEERING_OUTDOOR)
			surfaces.second = index;
	}
	return surfaces;
}

} // namespace HYGRION_MODEL
