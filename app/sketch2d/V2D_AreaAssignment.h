#ifndef V2D_AreaAssignmentH
#define V2D_AreaAssignmentH

#include <QString>

namespace V2D {

/*! The rectangle of one field-condition, initial-condition or output assignment in the sketch
	grid: the reference name, the assignment type and location of the project's assignment and
	an inclusive range of grid cells. Only valid records are drawn.
	A new record has type 6, location 8, all indices -1 and is not valid.
*/
struct AreaAssignment {
	/*! Name of the assigned definition. */
	QString	m_name;
	/*! Assignment type (HYGRION::Assignment::type_t). */
	int		m_type = 6;
	/*! Assignment location (HYGRION::Assignment::location_t). */
	int		m_location = 8;
	/*! Inclusive range of grid cells. */
	int		m_xStart = -1;
	int		m_yStart = -1;
	int		m_xEnd = -1;
	int		m_yEnd = -1;
	/*! Whether the record names a rectangle of the grid. */
	bool	m_valid = false;
};

} // namespace V2D

#endif // V2D_AreaAssignmentH
