#ifndef MTEO_ConstantsH
#define MTEO_ConstantsH

#include <cstdint>

/*! \file MTEO_Constants.h
	Constants of the climate library: the marker of missing values, the magic words and
	version of the binary climate file ("c6b") and the version of the library.
*/

namespace MTEO {

/*! Marks a missing value in every climate data series. A value counts as missing when its
	truncation to an integer equals this number.
*/
inline constexpr int DATA_NOT_VALID = -9999;

/*! First magic word of a binary climate file: the bytes "CLDF" read as a little-endian word. */
inline constexpr std::uint32_t MAGIC_FIRST_NUMBER = 0x46444C43u;
/*! Second magic word of a binary climate file: the bytes "RLZ!" read as a little-endian word. */
inline constexpr std::uint32_t MAGIC_SECOND_NUMBER = 0x215A4C52u;
/*! Major version of the binary climate file; a file of any other major version is refused. */
inline constexpr std::uint32_t MAJOR_VERSION_NUMBER = 1;
/*! Minor version of the binary climate file; not checked on reading. */
inline constexpr std::uint32_t MINOR_VERSION_NUMBER = 0;

/*! Seconds of a climate year of 365 days (climate data have no leap days). */
inline constexpr double SECONDS_PER_YEAR = 31536000;

/*! Short version of the climate library. */
extern const char * const VERSION;
/*! Long version of the climate library, printed in the version listing of the solver. */
extern const char * const LONG_VERSION;

} // namespace MTEO

#endif // MTEO_ConstantsH
