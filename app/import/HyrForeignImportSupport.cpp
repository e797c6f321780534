#include "HyrForeignImportSupport.h"

#include <QFile>
#include <QObject>

#include "HyrWizardSeed.h"

namespace HyrForeignImportSupport {

bool readDocument(const QString & fileName, QString & errorText,
				  const std::function<bool(QXmlStreamReader & xml, QString & refusal)> & root)
{
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
		errorText = QObject::tr("Cannot open source file '%1' for reading.").arg(fileName);
		return false;
	}
	QXmlStreamReader xml(&file);
	while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
	}
	if (xml.isStartElement()) {
		QString refusal;
		if (!root(xml, refusal)) {
			errorText = refusal.isEmpty() ? xml.errorString() : refusal;
			return false;
		}
	}
	// what follows the root must be well-formed too
	while (!xml.atEnd())
		xml.readNext();
	if (xml.hasError()) {
		errorText = xml.errorString();
		return false;
	}
	return true;
}


bool readTextChildren(QXmlStreamReader & xml, std::initializer_list<std::pair<QStringView, QString *>> targets) {
	return readChildren(xml, [&]() {
		for (const std::pair<QStringView, QString *> & target : targets) {
			if (xml.name() == target.first) {
				*target.second = xml.readElementText(QXmlStreamReader::SkipChildElements);
				return !xml.hasError();
			}
		}
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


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
