#ifndef AssignmentTestUtilsH
#define AssignmentTestUtilsH

#include <string>

#include <HYGRION_Assignment.h>
#include <HYGRION_Range.h>

namespace projtest {

/*! The range from (x1, y1, z1) to (x2, y2, z2). */
inline HYGRION::Range box(unsigned int x1, unsigned int y1, unsigned int z1,
						  unsigned int x2, unsigned int y2, unsigned int z2)
{
	HYGRION::Range r;
	r.set(x1, y1, z1, x2, y2, z2);
	return r;
}

/*! An assignment of that type and location over the range, referring to 'name'. */
inline HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
									  const HYGRION::Range & range, const std::string & name)
{
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_range = range;
	a.m_referenceName = name;
	return a;
}

/*! An assignment of that type and location over (x1, y1, z1) to (x2, y2, z2), referring to 'name'. */
inline HYGRION::Assignment assignment(HYGRION::Assignment::type_t type, HYGRION::Assignment::location_t location,
									  const std::string & name, unsigned int x1, unsigned int y1, unsigned int z1,
									  unsigned int x2, unsigned int y2, unsigned int z2)
{
	return assignment(type, location, box(x1, y1, z1, x2, y2, z2), name);
}

} // namespace projtest

#endif // AssignmentTestUtilsH
