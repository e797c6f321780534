#include "HyrForeignImportSupport.h"

#include "HyrWizardSeed.h"

namespace HyrForeignImportSupport {

QString descriptionHtml(const QString & text) {
	return "<p style=\"white-space:pre-wrap\">" + text.toHtmlEscaped() + "</p>";
}


const std::string * SeedMaterials::find(std::uint32_t id) const {
	const auto it = m_names.find(id);
	return it == m_names.end() ? nullptr : &it->second;
}


const std::string & SeedMaterials::add(HyrWizardSeed & seed, const HyrImportSourceMaterial & source,
									   HYGRION::MaterialReference reference)
{
	const auto inUse = [this](const std::string & name) {
		for (const auto & mapped : m_names) {
			if (mapped.second == name)
				return true;
		}
		return false;
	};
	while (inUse(reference.m_displayName))
		reference.m_displayName += " [" + std::to_string(source.id) + "]";
	HyrWizardSeedMaterial material;
	material.m_sourceId = source.id;
	material.m_name = source.name;
	material.m_productName = source.productName;
	material.m_producer = source.producer;
	material.m_rho = source.rho;
	material.m_lambda = source.lambda;
	material.m_mu = source.mu;
	material.m_theta80 = source.w_80;
	material.m_thetaEff = source.w_sat;
	material.m_Aw = source.m_Aw;
	material.m_materialReference = reference;
	seed.m_materials.push_back(material);
	return m_names.emplace(source.id, reference.m_displayName).first->second;
}

} // namespace HyrForeignImportSupport
