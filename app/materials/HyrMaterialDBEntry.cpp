/*
 * Turns a material into a database entry: it is copied, the copy is checked, and that same copy is
 * prepared only when thermal use is allowed.
 */
#include "HyrMaterialDBEntry.h"

void HyrMaterialDBEntry::build(const MM::Material & material) {
	m_material = material;
	m_checkResults = MM::checkMaterial(m_material, false);
	m_thermalUsable = MM::isThermalUsable(m_checkResults);
	m_hygrothermalUsable = MM::isHygrothermalUsable(m_checkResults);
	m_thermalOnly = m_thermalUsable && !m_hygrothermalUsable;
	if (m_thermalUsable)
		m_material.prepareCalculation(m_hygrothermalUsable);
}
