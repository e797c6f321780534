#ifndef V2D_ObjectsVisibilityH
#define V2D_ObjectsVisibilityH

#include <array>

namespace V2D {

/*! Visibility of one kind of sketch item. Values read from stored settings outside 0 to 2 are
	kept as they are.
*/
enum ObjectsVisibility : int {
	OV_Shown	= 0,	///< shown (check box checked)
	OV_Greyed	= 1,	///< shown in neutral colours (check box partially checked)
	OV_Hidden	= 2		///< not shown (check box unchecked)
};

/*! Index of each item kind in ObjectVisibilities. */
enum ObjectKind {
	OBJ_Materials,
	OBJ_Interfaces,
	OBJ_ContactConditions,
	OBJ_InitialConditions,
	OBJ_FieldConditions,
	OBJ_Outputs,
	NUM_OBJ
};

/*! The visibilities of the six item kinds, indexed by ObjectKind. */
typedef std::array<ObjectsVisibility, NUM_OBJ> ObjectVisibilities;

} // namespace V2D

#endif // V2D_ObjectsVisibilityH
