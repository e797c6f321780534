#ifndef GridTestHelpersH
#define GridTestHelpersH

#include <string>
#include <vector>

#include <KOR_MultiLanguageString.h>
#include <KOR_matrix_3d.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>

#include <HM_ModelImpl.h>

/*! Helpers of the grid tests: a model whose project and materials are put together in code. */
namespace test {

/*! Grid steps in m; an empty z list gives no z step at all. */
inline void setGrid(HYGRION_MODEL::ModelImpl & model, const std::vector<double> & x, const std::vector<double> & y,
					const std::vector<double> & z)
{
	HYGRION::Disc & disc = model.m_project.m_discretization;
	disc.m_xSteps.m_data = x;
	disc.m_ySteps.m_data = y;
	disc.m_zSteps.m_data = z;
}

/*! A material reference of this name and a material (English name, file "<name>_<id>.m6") of
	the model; references and materials keep the same order. Call before taking pointers to
	materials.
*/
inline void addMaterial(HYGRION_MODEL::ModelImpl & model, const std::string & name, unsigned int id = 1) {
	HYGRION::MaterialReference reference;
	reference.m_displayName = name;
	const std::string file = name + "_" + std::to_string(id) + ".m6";
	reference.m_filename = KOR::Path("/materials/" + file);
	model.m_project.m_materials.m_materialReferences.push_back(reference);
	MM::Material material;
	material.m_id = id;
	material.m_identification.m_name = KOR::MultiLanguageString("en: " + name);
	// a colour of its own, not the next of the colours given to new materials: the geometry
	// (and its hash) is then the same in every model of the material
	material.m_identification.m_color = KOR::Color(160, 82, 45);
	material.m_filename = KOR::Path("/materials/" + file);
	model.m_materials.push_back(material);
}

/*! Appends an assignment of the range [x1, y1, z1] - [x2, y2, z2]. */
inline HYGRION::Assignment & assign(HYGRION_MODEL::ModelImpl & model, HYGRION::Assignment::type_t type,
								   HYGRION::Assignment::location_t location, const std::string & name,
								   unsigned int x1, unsigned int y1, unsigned int z1,
								   unsigned int x2, unsigned int y2, unsigned int z2)
{
	HYGRION::Assignment a(type);
	a.m_location = location;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, z1, x2, y2, z2);
	model.m_project.m_assignments.m_assignmentList.push_back(a);
	return model.m_project.m_assignments.m_assignmentList.back();
}

/*! Material assignment of the range at location Element. */
inline HYGRION::Assignment & assignMaterial(HYGRION_MODEL::ModelImpl & model, const std::string & name,
										   unsigned int x1, unsigned int y1, unsigned int z1,
										   unsigned int x2, unsigned int y2, unsigned int z2)
{
	return assign(model, HYGRION::Assignment::ST_MATERIAL, HYGRION::Assignment::SL_ELEMENT, name, x1, y1, z1, x2, y2, z2);
}

/*! An interface of this name and type. */
inline void addInterface(HYGRION_MODEL::ModelImpl & model, const std::string & name,
						 HYGRION::Interface::type_t type = HYGRION::Interface::IT_DETAILED)
{
	HYGRION::Interface iface;
	iface.m_name = name;
	iface.m_type = type;
	model.m_project.m_conditions.m_interfaceList.push_back(iface);
}

/*! A contact condition of this name. */
inline void addContactCondition(HYGRION_MODEL::ModelImpl & model, const std::string & name) {
	HYGRION::ContactCond kc;
	kc.m_name = name;
	model.m_project.m_conditions.m_kcList.push_back(kc);
}

/*! A field condition of this name and type. */
inline void addFieldCondition(HYGRION_MODEL::ModelImpl & model, const std::string & name,
							  HYGRION::FieldCond::condition_t type = HYGRION::FieldCond::FC_ENERGY_SOURCE)
{
	HYGRION::FieldCond fc;
	fc.m_name = name;
	fc.m_type = type;
	model.m_project.m_conditions.m_fcList.push_back(fc);
}

/*! An initial condition of this name and type. */
inline void addInitialCondition(HYGRION_MODEL::ModelImpl & model, const std::string & name,
								HYGRION::InitialCond::condition_t type = HYGRION::InitialCond::IC_TEMPERATURE)
{
	HYGRION::InitialCond ic;
	ic.m_name = name;
	ic.m_type = type;
	model.m_project.m_conditions.m_icList.push_back(ic);
}

/*! The element matrix of the model's grid with its geometry. */
inline KOR::matrix_3d<HYGRION::Element> elementMatrix(const HYGRION_MODEL::ModelImpl & model) {
	const HYGRION::Disc & disc = model.m_project.m_discretization;
	KOR::matrix_3d<HYGRION::Element> m(disc.m_xSteps.size(), disc.m_ySteps.size(), disc.m_zSteps.size());
	model.initElementMatrix3D(&m, disc);
	return m;
}

} // namespace test

#endif // GridTestHelpersH
