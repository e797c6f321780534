#ifndef MM_MaterialDirectionH
#define MM_MaterialDirectionH

namespace MM {

/*! The material directions. Per-direction data (function groups, transport parameters at
	index 7 * direction + k) are indexed by MD_U to MD_W. MD_NONE marks direction-free data: it
	is passed to the writers of the direction-free sections and is the highest direction of a
	material without data.
*/
enum MaterialDirection : unsigned int {
	MD_U	= 0,	///< direction u; section heads without suffix
	MD_V	= 1,	///< direction v; section heads with the suffix "_V"
	MD_W	= 2,	///< direction w; section heads with the suffix "_W"
	MD_NONE	= 3		///< no direction
};

} // namespace MM

#endif // MM_MaterialDirectionH
