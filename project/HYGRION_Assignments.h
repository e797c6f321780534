#ifndef HYGRION_AssignmentsH
#define HYGRION_AssignmentsH

#include <string>
#include <vector>

#include "HYGRION_Assignment.h"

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

} // namespace HYGRION

#endif // HYGRION_AssignmentsH
