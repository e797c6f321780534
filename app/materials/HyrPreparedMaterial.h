#ifndef HyrPreparedMaterialH
#define HyrPreparedMaterialH

#include <MM_Material.h>

/*! A copy of a material prepared for evaluation, so that the material itself stays exactly as
	the user entered it (preparation denormalises tables, generates a retention table from a
	GAUSS block and adds THETA_80). The moisture storage is prepared first, then the thermal, air
	and moisture transport of direction u, each on its own: a group that cannot be prepared
	leaves the others usable. The material's function objects (MM::ThetalFrompC and the like) are
	bound to m_material, which therefore never moves: the object is neither copied nor moved.

	\code
	const HyrPreparedMaterial prepared(*m_material);
	if (prepared.m_storageUsable)
		theta = MM::ThetalFrompC(&prepared.m_material)(4.0);
	\endcode
*/
class HyrPreparedMaterial {
public:
	/*! Copies and prepares; errors of the preparation are kept in the flags, never thrown. */
	explicit HyrPreparedMaterial(const MM::Material & material);
	HyrPreparedMaterial(const HyrPreparedMaterial &) = delete;
	HyrPreparedMaterial & operator=(const HyrPreparedMaterial &) = delete;

	/*! The prepared copy. */
	MM::Material	m_material;
	/*! The moisture storage was prepared without error (its kind may still be "none"). */
	bool			m_storagePrepared;
	/*! The moisture storage was prepared and offers a storage function (kind neither 3 nor 4). */
	bool			m_storageUsable;
	/*! The thermal transport of direction u was prepared without error. */
	bool			m_thermalTransportPrepared;
	/*! The air transport of direction u was prepared without error. */
	bool			m_airTransportPrepared;
	/*! The moisture transport of direction u was prepared without error. */
	bool			m_moistureTransportPrepared;
};

#endif // HyrPreparedMaterialH
