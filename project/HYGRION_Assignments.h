#ifndef HYGRION_AssignmentsH
#define HYGRION_AssignmentsH

#include <string>
#include <vector>

#include "HYGRION_Assignment.h"
#include "HYGRION_ParameterRefusal.h"

class TiXmlElement;

namespace HYGRION {

class Disc;

/*! The project's ordered list of assignments, the "Assignments" section of the project file. */
class Assignments {
public:
	/*! Appends one assignment for every child element of the "Assignments" element. On an
		error the assignments read before the failing one stay. Throws KOR::Exception
		("[read_range_XML]").
	*/
	void readXML(const TiXmlElement * element);

	/*! Appends the comment, the "Assignments" element with every assignment and a separator
		comment to 'parent'; nothing for an empty list. Throws KOR::Exception for an
		assignment whose type or location has no keyword.
	*/
	void writeXML(TiXmlElement * parent, bool complete) const;

	/*! Checks every assignment against the grid in list order; throws KOR::Exception
		("[Assignments::checkParameters]") at the first invalid one.
	*/
	void checkParameters(const Disc & disc) const;
	/*! Every assignment that checkParameters() refuses, named by its assignment name or else its
		reference, in list order; empty when all pass.
	*/
	std::vector<ParameterRefusal> refusals(const Disc & disc) const;

	/*! Every assignment of 'type' whose reference name equals 'oldName' (exactly) gets 'newName'. */
	void rename(Assignment::type_t type, const std::string & oldName, const std::string & newName);

	/*! Reduces the range of every side assignment to the one layer of elements at its side. */
	void reduceAssignmentRanges();

	/*! Equal lists under the assignments' comparison. */
	bool operator==(const Assignments & other) const { return m_assignmentList == other.m_assignmentList; }
	bool operator!=(const Assignments & other) const { return !operator==(other); }

	/*! The assignments in file order. */
	std::vector<Assignment>		m_assignmentList;
};


// --- Simplification of assignments (HYGRION_AssignmentSimplification.cpp) ---
// Pure functions: they read the list and return a new one. The grid extent is taken from
// the merged assignments; indices at or above UNUSED_ELEMENT_NR and extents of more than
// 10^9 elements are rejected with KOR::Exception, as is a failed allocation.

/*! The material assignments rebuilt as disjoint rectangles (z ignored) that carry only the
	material name: the non-material assignments in input order, then the rectangles sorted by
	name (byte order) and x1, y1, x2, y2. Elements whose last material is "VOID" get none.
*/
std::vector<Assignment> simplifyAssignments(const std::vector<Assignment> & assignments);

/*! The material assignments rebuilt as disjoint rectangles (z ignored) that keep all their
	properties: the non-material assignments in input order, then the rectangles in the
	order of their first row (y), then first column (x).
*/
std::vector<Assignment> simplifyAssignmentsPreservingProperties(const std::vector<Assignment> & assignments);

/*! The assignments of one type, reference name and location; those at location Element
	merged into boxes that keep their properties, emitted slice by slice along z.
*/
std::vector<Assignment> simplifyAssignments3DByTypeAndName(const std::vector<Assignment> & assignments,
														   Assignment::type_t type, const std::string & referenceName,
														   Assignment::location_t location);

/*! The non-material assignments in input order, then the material assignments merged into
	boxes that keep their properties, emitted slice by slice along z.
*/
std::vector<Assignment> simplifyAssignmentsPreservingProperties3D(const std::vector<Assignment> & assignments);

} // namespace HYGRION

#endif // HYGRION_AssignmentsH
