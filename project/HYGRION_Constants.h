#ifndef HYGRION_ConstantsH
#define HYGRION_ConstantsH

/*! \file HYGRION_Constants.h
	Constants of the project data model: the project file version and namespace and the marks for
	elements, sides and colours that do not exist or were never set.
*/

namespace HYGRION {

/*! Version of the project file format written by this library ("fileVersion" of the
	root element "HygrionProject").
*/
inline constexpr const char * VERSION = "6.1";

/*! Namespace URI of the project file format ("xmlns" of the root element "HygrionProject"),
	also carried by the other XML files of the suite that share that root element.
*/
inline constexpr const char * PROJECT_NAMESPACE = "http://www.hygrion.org/ns/project";

/*! Version of the model and file format library, as the solver programs print it. */
inline constexpr const char * LONG_VERSION = "6.1.8";

/*! Element number or grid index that stands for "no element" (all 32 bits set). */
inline constexpr unsigned int UNUSED_ELEMENT_NR = 4294967295u;

/*! Side number that stands for "no side" (all 32 bits set). */
inline constexpr unsigned int UNUSED_SIDE_NR = 4294967295u;

/*! Packed colour 0x01010101 (red, green, blue and alpha all 1): a colour that was
	never set. As QRgb value (alpha, red, green, blue) it reads the same.
*/
inline constexpr unsigned int UNDEFINED_COLOR = 16843009u;

static_assert(UNUSED_ELEMENT_NR == ~0u, "UNUSED_ELEMENT_NR requires a 32-bit unsigned int");

} // namespace HYGRION

#endif // HYGRION_ConstantsH
