#include "HyrPreparedMaterial.h"

#include <KOR_Exception.h>

HyrPreparedMaterial::HyrPreparedMaterial(const MM::Material & material) :
	m_material(material),
	m_storagePrepared(false),
	m_storageUsable(false),
	m_thermalTransportPrepared(false),
	m_airTransportPrepared(false),
	m_moistureTransportPrepared(false)
{
	try {
		m_material.m_moistureStorage.prepareCalculation(&m_material, true);
		m_storagePrepared = true;
		const unsigned int kind = m_material.m_moistureStorage.m_storageType;
		m_storageUsable = kind != 3 && kind != MM::MoistureStorage::ST_NONE;
	}
	catch (KOR::Exception &) {
		// no usable storage: the sections and the calculator do without it
	}
	try {
		m_material.m_thermalTransport[MM::MD_U].prepareCalculation(&m_material, MM::MD_U);
		m_thermalTransportPrepared = true;
	}
	catch (KOR::Exception &) {
		// the conductivity stays that of an unprepared group
	}
	try {
		m_material.m_airTransport[MM::MD_U].prepareCalculation(&m_material, MM::MD_U);
		m_airTransportPrepared = true;
	}
	catch (KOR::Exception &) {
		// the permeability stays that of an unprepared group
	}
	try {
		m_material.m_moistureTransport[MM::MD_U].prepareCalculation(&m_material, MM::MD_U);
		m_moistureTransportPrepared = true;
	}
	catch (KOR::Exception &) {
		// no Kirchhoff potential and no prepared transport functions
	}
}
