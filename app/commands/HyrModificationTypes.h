#ifndef HyrModificationTypesH
#define HyrModificationTypesH

#include <cstdint>

#include "HyrConstants.h"

/*! The modification protocol of the project edit commands.

	Every undo() and redo() of an edit command ends with one call of
	HyrProjectHandler::setModified(type, data), which emits HyrProjectHandler::modified(type,
	data); the views refresh what the type concerns. The data argument is pointer-sized and
	carries a small integer as its value (0, a definition type or a list type), made with
	hyrModificationData() and read with hyrModificationValue(); only
	HYR_MODIFICATION_CELL_DIMENSION carries an address, that of the cell index held by the
	command that emitted it. HYR_MODIFICATION_PROJECT_REPLACED (0xFF0001, HyrConstants.h) is the
	whole project replaced, also emitted by the project handler itself after new, import and load.

	Definition types (data of the definition codes 4, 5, 6) are the numbers of the kinds in
	HYGRION::Assignment::type_t: 1 interface, 2 initial condition, 3 field condition, 4 contact
	condition, 5 output.
*/

/*! The assignment list was replaced. Data 0. */
inline constexpr int HYR_MODIFICATION_ASSIGNMENTS = 0;
/*! The material reference list was replaced by adding a material. Data 0. */
inline constexpr int HYR_MODIFICATION_MATERIAL_ADDED = 1;
/*! One material reference was modified. Data 0. */
inline constexpr int HYR_MODIFICATION_MATERIAL_MODIFIED = 2;
/*! The material reference list was replaced by removing a material. Data 0. */
inline constexpr int HYR_MODIFICATION_MATERIAL_REMOVED = 3;
/*! A definition was added. Data: the definition type. */
inline constexpr int HYR_MODIFICATION_DEFINITION_ADDED = 4;
/*! A definition was modified. Data: the definition type. */
inline constexpr int HYR_MODIFICATION_DEFINITION_MODIFIED = 5;
/*! A definition was removed. Data: the definition type. */
inline constexpr int HYR_MODIFICATION_DEFINITION_REMOVED = 6;
/*! A list item was added. Data: the list type (HYR_LIST_...). */
inline constexpr int HYR_MODIFICATION_LIST_ITEM_ADDED = 7;
/*! A list item was modified. Data: the list type. */
inline constexpr int HYR_MODIFICATION_LIST_ITEM_MODIFIED = 8;
/*! A list item was removed. Data: the list type. */
inline constexpr int HYR_MODIFICATION_LIST_ITEM_REMOVED = 9;
/*! The width of one grid column and the height of one grid row changed, with the assignments.
	Data: the address of the command's cell index (column, row).
*/
inline constexpr int HYR_MODIFICATION_CELL_DIMENSION = 10;
/*! Grid and assignments were replaced. Data 0. */
inline constexpr int HYR_MODIFICATION_GRID = 11;
/*! Solver settings changed. Data 0. */
inline constexpr int HYR_MODIFICATION_SOLVER_SETTINGS = 12;
/*! Project settings changed: simulation settings, assessment selection, project description
	or project information. Data 0.
*/
inline constexpr int HYR_MODIFICATION_PROJECT_SETTINGS = 13;
/*! Output settings changed. Data 0. */
inline constexpr int HYR_MODIFICATION_OUTPUT_SETTINGS = 14;
/*! Location parameters changed. Data 0. */
inline constexpr int HYR_MODIFICATION_LOCATION = 15;
/*! Report sketch settings changed (announced by the report settings' sketch setters, which
	HyrUndoSketchSettings uses as well). Data 0.
*/
inline constexpr int HYR_MODIFICATION_REPORT_SKETCH_SETTINGS = 16;

/*! List types: the data of the list item codes 7, 8, 9. */
inline constexpr int HYR_LIST_CLIMATE_CONDITION = 0;
inline constexpr int HYR_LIST_BOUNDARY_CONDITION = 1;
inline constexpr int HYR_LIST_SCHEDULE = 2;
inline constexpr int HYR_LIST_OUTPUT_GRID = 3;

/*! The data argument that carries the small integer 'value'. */
inline void * hyrModificationData(int value) {
	return reinterpret_cast<void *>(static_cast<std::intptr_t>(value));
}

/*! The small integer carried by a data argument (not for HYR_MODIFICATION_CELL_DIMENSION). */
inline int hyrModificationValue(const void * data) {
	return static_cast<int>(reinterpret_cast<std::intptr_t>(data));
}

#endif // HyrModificationTypesH
