// Assignments to the element grid: materials and direction matrices, initial and field conditions
// of the cells, interfaces and contact conditions of the sides.

#include "HM_ModelImpl.h"

#include <map>
#include <set>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>

#include <HYGRION_KeywordList.h>

#include "HM_ModuleRegistry.h"

namespace HYGRION_MODEL {

namespace {

/*! Material direction (0 U, 1 V, 2 W) used for grid x, y and z by the mappings UUU to WVU. */
const unsigned int DIRECTION_MAPPINGS[HYGRION::Assignment::AIT_USER_MATRIX][3] = {
	{0, 0, 0},	// UUU
	{1, 1, 1},	// VVV
	{2, 2, 2},	// WWW
	{0, 1, 1},	// UVV
	{0, 0, 1},	// UUV
	{0, 1, 0},	// UVU
	{1, 0, 0},	// VUU
	{1, 0, 1},	// VUV
	{1, 1, 0},	// VVU
	{0, 1, 2},	// UVW
	{0, 2, 1},	// UWV
	{1, 0, 2},	// VUW
	{1, 2, 0},	// VWU
	{2, 0, 1},	// WUV
	{2, 1, 0}	// WVU
};


/*! The first definition of the list with the assignment's reference name. Throws when there is
	none (the project's cleaning rejects such assignments before).
*/
template <typename T>
const T * findDefinition(const std::vector<T> & definitions, const HYGRION::Assignment & a, const char * functionId) {
	// The scan stops at the first match, so a duplicate name further down the list has no effect.
	// The result points into the caller's vector: it dangles once that vector is destroyed or
	// reallocated.
	for (const T & d : definitions)
		if (d.m_name == a.m_referenceName)
			return &d;
	throw KOR::Exception(KOR::FormatString("Invalid assignment '%1' with type '%2'. Check the ID names of your "
										   "assignments!").arg(a.m_referenceName)
						 .arg(HYGRION::KeywordList::Description("Assignment::type_t", a.m_type)), functionId);
}


/*! Refuses an assignment placed at a coordinate: it has no cell range (its indices are all -1),
	so it cannot give cells a material or a condition.
*/
void requireCellRange(const HYGRION::Assignment & a, const char * functionId) {
	if (a.m_location == HYGRION::Assignment::SL_COORDINATE)
		throw KOR::Exception(KOR::FormatString("Assignment '%1' with type '%2' is placed at a coordinate, but it needs a "
											   "range of grid cells.").arg(a.m_referenceName)
							 .arg(HYGRION::KeywordList::Description("Assignment::type_t", a.m_type)), functionId);
}


/*! Appends the definitions of all assignments of one type to the lists of the cells they cover. */
template <typename T>
void assignConditions(const HYGRION::Project & project, const std::vector<T> & definitions,
					  HYGRION::Assignment::type_t type, const char * keywordCategory,
					  std::vector<const T *> HYGRION::Element::* list,
					  KOR::matrix_3d<HYGRION::Element> & elements, const char * title, const char * functionId)
{
	KOR::KOR_Message(title, KOR::MSG_PROGRESS, functionId, 1);
	KOR::MessageIndentor indent;
	// Assignments are taken in project order, and overlapping ranges add up: a cell covered by two
	// of them gets two entries, in that same order. Nothing is cleared first, so a second run over
	// the same grid appends the definitions again.
	for (const HYGRION::Assignment & a : project.m_assignments.m_assignmentList) {
		if (a.m_type != type)
			continue;
		requireCellRange(a, functionId);
		// The lookup comes before the cell loops, so an unknown name throws before this assignment
		// has changed a cell. Assignments handled earlier in the list stay applied.
		const T * definition = findDefinition(definitions, a, functionId);
		KOR::KOR_Message(KOR::FormatString("'%1' [%2]\n").arg(definition->m_name)
						 .arg(HYGRION::KeywordList::Keyword(keywordCategory, definition->m_type)),
						 KOR::MSG_PROGRESS, functionId, 1);
		KOR::KOR_Message(KOR::FormatString("  assigned to %1\n").arg(a.m_range.formattedString()),
						 KOR::MSG_PROGRESS, functionId, 1);
		const HYGRION::Range & r = a.m_range;
		// Both ends of a range belong to it: x1 = 2 and x2 = 4 cover the three cells 2, 3 and 4.
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int y = r.y1; y <= r.y2; ++y)
				for (unsigned int x = r.x1; x <= r.x2; ++x)
					(elements.at(x, y, z).*list).push_back(definition);
	}
}

} // namespace


// Where ranges overlap, the assignment latest in the list decides the material. The direction
// matrix is decided separately, by the latest one with a mapping below AIT_USER_MATRIX, so
// material and matrix of a cell may come from different assignments. Cells keep pointers into
// m_materials, which must not be reallocated while the grid is in use.
void ModelImpl::assignMaterials(KOR::matrix_3d<HYGRION::Element> & elements) const {
	const char * const FUNC_ID = "[ModelImpl::assignMaterials]";
	KOR::KOR_Message("Assigning materials\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	// ranges by material, keys in byte order
	std::map<std::string, std::vector<std::string> > report;
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != HYGRION::Assignment::ST_MATERIAL)
			continue;
		requireCellRange(a, FUNC_ID);
		// The index found in the project's material list is used directly in m_materials, so both
		// must have the same order. A name that is not found, or an index past the end of
		// m_materials, gives a null material instead of an exception, unlike findDefinition. Null
		// stands for void and also clears a material set by an earlier assignment.
		const int reference = m_project.m_materials.indexOf(a.m_referenceName);
		const MM::Material * material = reference >= 0 && static_cast<std::size_t>(reference) < m_materials.size()
			? &m_materials[static_cast<std::size_t>(reference)] : nullptr;
		const std::string key = material == nullptr ? std::string("VOID")
			: KOR::FormatString("'%1' [%2]").arg(materialMessageName(*material)).arg(material->m_filename.filename()).str();
		// Ranges are collected as they are assigned, so one that a later assignment overwrites is
		// still reported under its first material.
		report[key].push_back(a.m_range.formattedString());

		const HYGRION::Range & r = a.m_range;
		for (unsigned int z = r.z1; z <= r.z2; ++z)
			for (unsigned int y = r.y1; y <= r.y2; ++y)
				for (unsigned int x = r.x1; x <= r.x2; ++x) {
					HYGRION::Element & e = elements.at(x, y, z);
					e.m_material = material;
					if (a.m_mapping == HYGRION::Assignment::AIT_USER_MATRIX) {
						// user matrices are not applied: the cell keeps its direction matrix
						if (a.m_rotationMatrices.empty())
							throw KOR::Exception(KOR::FormatString("No user matrices specified for assignment %1 in "
																   "Range %2 but type 'UserMatrix' was set in project "
																   "file!. ").arg(a.m_referenceName).arg(r.toString()),
												 FUNC_ID);
					}
					else if (a.m_mapping >= 0 && a.m_mapping < HYGRION::Assignment::AIT_USER_MATRIX) {
						// a later mapping replaces an earlier one
						const unsigned int * uvw = DIRECTION_MAPPINGS[a.m_mapping];
						// Without clearing, ones from an earlier mapping would remain beside the
						// new ones and a grid direction could refer to two material directions.
						for (double & entry : e.m_directionMatrix)
							entry = 0;
						// Rows are material directions and columns grid directions, stored row by
						// row. VWU = {1, 2, 0} sets entries 3*1+0 = 3, 3*2+1 = 7 and 3*0+2 = 2;
						// UUU sets 0, 1 and 2, the whole first row. Each column thus gets exactly
						// one 1.
						for (unsigned int g = 0; g < 3; ++g)
							e.m_directionMatrix[3 * uvw[g] + g] = 1.0;
					}
				}
	}

	for (const std::pair<const std::string, std::vector<std::string> > & entry : report) {
		KOR::KOR_Message(KOR::FormatString("%1\n").arg(entry.first), KOR::MSG_PROGRESS, FUNC_ID, 1);
		for (const std::string & range : entry.second)
			KOR::KOR_Message(KOR::FormatString("  %1\n").arg(range), KOR::MSG_PROGRESS, FUNC_ID, 2);
	}

	// an anisotropic model would compute with zero conductivities in every direction
	if (!ModuleRegistry::isAnisotropic(m_project.m_init.m_balanceEquationModule))
		return;
	// This check has to follow the complete assignment loop: a cell left with a zero matrix by one
	// assignment may still get a mapping from a later one.
	for (unsigned int k = 0; k < elements.sizeZ(); ++k)
		for (unsigned int j = 0; j < elements.sizeY(); ++j)
			for (unsigned int i = 0; i < elements.sizeX(); ++i) {
				const HYGRION::Element & e = elements(i, j, k);
				// Void cells may keep a zero matrix, as they have no material whose directions
				// matter.
				if (e.m_material == nullptr)
					continue;
				bool zero = true;
				for (double entry : e.m_directionMatrix)
					if (entry != 0)
						zero = false;
				if (zero)
					throw KOR::Exception(KOR::FormatString("Direction matrix of element %1,%2,%3 is zero: mapping "
														   "'UserMatrix' cannot be applied.").arg(i).arg(j).arg(k),
										 FUNC_ID);
			}
}


// The template type is deduced from both the definition list and the cell's list, so mixing up
// those two kinds does not compile. The assignment type and the keyword category are not checked
// that way and must be kept matching by hand.
void ModelImpl::assignInitialConditions(KOR::matrix_3d<HYGRION::Element> & elements) const {
	assignConditions(m_project, m_project.m_conditions.m_icList,
					 HYGRION::Assignment::ST_INITIALCOND, "InitialCond::condition_t",
					 &HYGRION::Element::m_initialConditions, elements, "Assigning Initial Conditions\n",
					 "[ModelImpl::assignInitialConditions]");
}


void ModelImpl::assignFieldConditions(KOR::matrix_3d<HYGRION::Element> & elements) const {
	assignConditions(m_project, m_project.m_conditions.m_fcList,
					 HYGRION::Assignment::ST_FIELDCOND, "FieldCond::condition_t",
					 &HYGRION::Element::m_fieldConditions, elements, "Assigning field conditions\n",
					 "[ModelImpl::assignFieldConditions]");
}


// One call treats the sides of one orientation and skips assignments located on other faces, so
// covering all faces takes a call for X, Y and Z. The element pointers of the sides must be set
// beforehand, because they decide which sides accept an assignment. The sides store pointers into
// the project's condition lists.
void ModelImpl::assignInterfacesOrContactConditions(HYGRION::Assignment::type_t type,
													HYGRION::Side::Orientation orientation,
													KOR::matrix_3d<HYGRION::Side> & sides) const
{
	const char * const FUNC_ID = "[ModelImpl::assignInterfacesOrContactConditions]";
	const bool interfaces = type == HYGRION::Assignment::ST_INTERFACE;
	KOR::KOR_Message(interfaces ? "Assigning interfaces\n" : "Assigning contact conditions\n", KOR::MSG_PROGRESS,
					 FUNC_ID, 1);
	KOR::MessageIndentor indent;

	const HYGRION::Conditions & conditions = m_project.m_conditions;
	std::set<std::string> rejected;
	for (const HYGRION::Assignment & a : m_project.m_assignments.m_assignmentList) {
		if (a.m_type != type)
			continue;
		// The definition is looked up before the location is tested, so an unknown name throws
		// whichever orientation is being processed. An unsuitable type throws only if the list
		// holds an assignment of that type.
		const HYGRION::Interface * iface = nullptr;
		const HYGRION::ContactCond * contact = nullptr;
		if (interfaces)
			iface = findDefinition(conditions.m_interfaceList, a, FUNC_ID);
		else if (type == HYGRION::Assignment::ST_CONTACTCOND)
			contact = findDefinition(conditions.m_kcList, a, FUNC_ID);
		else
			throw KOR::Exception(KOR::FormatString("Programming error! This function is only useful when type is "
												   "HYGRION::Assignment::ST_INTERFACE or "
												   "HYGRION::Assignment::ST_CONTACTCOND ! But you selected type: %1. ")
								 .arg(static_cast<int>(type)), FUNC_ID);
		const HYGRION::Disc::geometry_t geometry = m_project.m_discretization.geometry();

		// the faces of the range at the assignment's location: a fixed index in the side's
		// direction, the two others run (outer, inner)
		const HYGRION::Range & r = a.m_range;
		unsigned int fixed;
		unsigned int outerFirst, outerLast, innerFirst, innerLast;
		switch (orientation) {
			case HYGRION::Side::X :
				// This continue goes on with the next assignment of the list, not just past the
				// switch. It also drops assignments placed at a coordinate, which have no usable
				// range.
				if (a.m_location != HYGRION::Assignment::SL_LEFT && a.m_location != HYGRION::Assignment::SL_RIGHT)
					continue;
				// Side i lies on the low side of cell i, so cells 2 to 4 have their left face at 2
				// and their right face at 4 + 1 = 5. The side grid therefore needs one more entry
				// than there are cells in its own direction.
				fixed = a.m_location == HYGRION::Assignment::SL_LEFT ? r.x1 : r.x2 + 1;
				outerFirst = r.z1; outerLast = r.z2; innerFirst = r.y1; innerLast = r.y2;
				break;
			case HYGRION::Side::Y :
				if (a.m_location != HYGRION::Assignment::SL_BOTTOM && a.m_location != HYGRION::Assignment::SL_TOP)
					continue;
				fixed = a.m_location == HYGRION::Assignment::SL_BOTTOM ? r.y1 : r.y2 + 1;
				outerFirst = r.z1; outerLast = r.z2; innerFirst = r.x1; innerLast = r.x2;
				break;
			default :
				if (a.m_location != HYGRION::Assignment::SL_BACK && a.m_location != HYGRION::Assignment::SL_FRONT)
					continue;
				fixed = a.m_location == HYGRION::Assignment::SL_BACK ? r.z1 : r.z2 + 1;
				outerFirst = r.y1; outerLast = r.y2; innerFirst = r.x1; innerLast = r.x2;
		}
		const bool rotationAxis = interfaces && orientation == HYGRION::Side::X
			&& a.m_location == HYGRION::Assignment::SL_LEFT && r.x1 == 0 && geometry == HYGRION::Disc::GEOMETRY_RSYM;
		const std::string locationText = HYGRION::KeywordList::Description("Assignment::location_t", a.m_location);

		for (unsigned int outer = outerFirst; outer <= outerLast; ++outer) {
			for (unsigned int inner = innerFirst; inner <= innerLast; ++inner) {
				HYGRION::Side & s = orientation == HYGRION::Side::X ? sides.at(fixed, inner, outer)
								  : orientation == HYGRION::Side::Y ? sides.at(inner, fixed, outer)
								  : sides.at(inner, outer, fixed);
				// A count of 2 means a side between two material elements, 1 a boundary to the
				// outside or to void, and 0 a side without material. Interfaces need exactly 1,
				// contact conditions exactly 2.
				const unsigned int elementCount = (s.m_leftElement != nullptr ? 1 : 0)
												  + (s.m_rightElement != nullptr ? 1 : 0);
				if (interfaces) {
					if (elementCount == 1) {
						// The exception needs an element next to the axis; where the axis borders
						// void, the count is 0 and the name goes to the warning list instead.
						if (rotationAxis)
							throw KOR::Exception("You must not assign interfaces to the rotation axis (left side) of a "
												 "rotation symmetric geometry.", FUNC_ID);
						// A later interface on the same side silently replaces the earlier one,
						// whereas a second contact condition throws.
						s.m_interface = iface;
					}
					else {
						// Only this side is skipped. Other sides of the same assignment keep their
						// interface, so a name in the warning may still be partly in effect.
						rejected.insert(a.m_referenceName);
					}
				}
				else {
					if (elementCount == 2) {
						// The clash can come from two different locations: the right face of cells
						// ending at x2 = 4 and the left face of cells starting at x1 = 5 are both
						// side 5. Repeating the same definition counts as a duplicate too, as does
						// a second call on the same sides.
						if (s.m_contactCond != nullptr)
							throw KOR::Exception(KOR::FormatString("Duplicate assignment of contact condition, assigned "
																   "to %2  %1\n").arg(locationText)
												 .arg(r.formattedString()), FUNC_ID);
						s.m_contactCond = contact;
					}
					else {
						rejected.insert(a.m_referenceName);
					}
				}
			}
		}
		// Printed once the range has been walked, even if every side of it was rejected.
		KOR::KOR_Message(KOR::FormatString("'%3' assigned to %2  %1\n").arg(locationText).arg(r.formattedString())
						 .arg(a.m_referenceName), KOR::MSG_PROGRESS, FUNC_ID, 1);
	}

	if (rejected.empty())
		return;
	KOR::KOR_Message(interfaces
					 ? "The following interfaces are assigned in the interior of the construction (between two material "
					   "elements) or to a void area. This is invalid and the respective interface assignments are "
					   "ignored in the calculation."
					 : "The following contact conditions are assigned at the boundary of the construction to a void "
					   "area. This is invalid and the respective contact condition assignments are ignored in the "
					   "calculation.", KOR::MSG_WARNING, nullptr, -1);
	// The set lists a name once per call, in sorted order, however many sides were rejected.
	for (const std::string & name : rejected)
		KOR::KOR_Message(KOR::FormatString("  '%1'").arg(name), KOR::MSG_WARNING, nullptr, -1);
}

} // namespace HYGRION_MODEL
