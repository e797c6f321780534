#ifndef HyrMaterialEditWidgetSupportH
#define HyrMaterialEditWidgetSupportH

#include <Qt>

#include <KOR_Parameter.h>

#include <MM_Material.h>

/*! What the parts of the material editor widget and the item delegate of its basic-parameter
	table share: the groups of base parameters and the data roles of a value cell.
*/
namespace material_edit {

/*! The keyword lists of the three groups of base parameters: 0 storage, 1 transport,
	2 mechanical.
*/
const char * const GROUP_KEYWORDS[3] = { "Material::ParaStorage", "Material::ParaTransport", "Material::ParaMechanical" };

/*! Data roles of a value cell: parameter index, group, removable flag. */
const int ROLE_INDEX = Qt::UserRole;
const int ROLE_GROUP = Qt::UserRole + 1;
const int ROLE_REMOVABLE = Qt::UserRole + 2;

/*! The parameter of a group, null for a group or index that does not exist. */
inline const KOR::Parameter * parameterOf(const MM::Material & m, int group, int index) {
	if (index < 0)
		return nullptr;
	switch (group) {
		case 0: return index < MM::Material::NUM_PARA_STORAGE ? &m.m_paraStorage[index] : nullptr;
		case 1: return index < MM::Material::NUM_PARA_TRANSPORT ? &m.m_paraTransport[index] : nullptr;
		case 2: return index < MM::Material::NUM_PARA_MECHANICAL ? &m.m_paraMechanical[index] : nullptr;
		default: return nullptr;
	}
}

inline KOR::Parameter * parameterOf(MM::Material & m, int group, int index) {
	return const_cast<KOR::Parameter *>(parameterOf(static_cast<const MM::Material &>(m), group, index));
}

} // namespace material_edit

#endif // HyrMaterialEditWidgetSupportH
