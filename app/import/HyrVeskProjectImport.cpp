#include "HyrVeskProjectImport.h"

#include <cmath>
#include <limits>
#include <string>

#include <QFileInfo>
#include <QObject>
#include <QXmlStreamReader>

#include "HyrForeignImportSupport.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrVeskProjectData.h"
#include "HyrWizardSeed.h"

namespace HyrVeskProjectImport {

using HyrForeignImportSupport::readChildren;

namespace {

/*! A number of the C locale, or NaN when the text is none. */
double number(const QXmlStreamAttributes & attributes, const char * name) {
	bool ok = false;
	const double value = attributes.value(QLatin1String(name)).toDouble(&ok);
	return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

/*! A material number: 0 for text that is no finite number. */
double materialNumber(const QXmlStreamAttributes & attributes, const char * name) {
	const double value = number(attributes, name);
	return std::isfinite(value) ? value : 0;
}

/*! An unsigned 32-bit decimal integer made of digits only. */
bool parseId(QStringView text, std::uint32_t & id) {
	if (text.isEmpty())
		return false;
	std::uint64_t value = 0;
	for (const QChar c : text) {
		if (c < u'0' || c > u'9')
			return false;
		value = value * 10 + static_cast<std::uint64_t>(c.unicode() - u'0');
		if (value > 0xFFFFFFFFull)
			return false;
	}
	id = static_cast<std::uint32_t>(value);
	return true;
}

} // namespace


bool readProjectInformation(QXmlStreamReader & xml, HyrVeskProjectData & data) {
	return HyrForeignImportSupport::readTextChildren(xml, {
		{ u"ProjectName", &data.projectName },
		{ u"ConstructionID", &data.constructionID },
		{ u"UserName", &data.userName },
		{ u"Company", &data.company },
		{ u"Description", &data.description } });
}


bool readInputData(QXmlStreamReader & xml, HyrVeskProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() == u"Construction")
			return readConstruction(xml, data);
		xml.skipCurrentElement();
		return true;
	});
}


bool readConstruction(QXmlStreamReader & xml, HyrVeskProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Layer") {
			xml.skipCurrentElement();
			return true;
		}
		HyrVeskLayer layer;
		if (!readLayer(xml, layer))
			return false;
		data.layers.push_back(layer);
		return true;
	});
}


bool readLayer(QXmlStreamReader & xml, HyrVeskLayer & layer) {
	layer.d = number(xml.attributes(), "d");
	// NaN and infinity are no thickness either
	if (!std::isfinite(layer.d) || !(layer.d > 0)) {
		xml.raiseError(QObject::tr("Invalid or missing layer thickness in VESK project."));
		return false;
	}
	return readChildren(xml, [&]() {
		// of several materials the last one counts
		if (xml.name() == u"Material")
			return readMaterial(xml, layer.material);
		xml.skipCurrentElement();
		return true;
	});
}


bool readMaterial(QXmlStreamReader & xml, HyrImportSourceMaterial & material) {
	const QXmlStreamAttributes attributes = xml.attributes();
	std::uint32_t id = 0;
	if (!parseId(attributes.value(QLatin1String("materialId")), id)) {
		xml.raiseError(QObject::tr("Invalid or missing material id in VESK project."));
		return false;
	}
	material.id = id;
	material.name = attributes.value(QLatin1String("name")).toString();
	material.productName = attributes.value(QLatin1String("productName")).toString();
	material.producer = attributes.value(QLatin1String("producer")).toString();
	material.rho = materialNumber(attributes, "rho");
	material.lambda = materialNumber(attributes, "lambda");
	material.mu = materialNumber(attributes, "mu");
	material.w_80 = materialNumber(attributes, "w_80");
	material.w_sat = materialNumber(attributes, "w_sat");
	material.m_Aw = materialNumber(attributes, "m_Aw");
	// the children of a material are ignored
	xml.skipCurrentElement();
	return !xml.hasError();
}


bool readProject(const QString & fileName, HyrVeskProjectData & data, HyrImportMessages & messages, QString & errorText) {
	const bool read = HyrForeignImportSupport::readDocument(fileName, errorText, [&](QXmlStreamReader & xml, QString & refusal) {
		const QStringView root = xml.name();
		const QStringView version = xml.attributes().value(QLatin1String("version"));
		if (!((root == u"VeskProject" && version == u"2.0") || (root == u"PelixProject" && version == u"1.0"))) {
			refusal = QObject::tr("File '%1' is not a supported VESK 2 project file.").arg(fileName);
			return false;
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"InputData")
				return readInputData(xml, data);
			if (xml.name() == u"ProjectInformation")
				return readProjectInformation(xml, data);
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
	if (!read)
		return false;
	if (data.layers.empty()) {
		errorText = QObject::tr("VESK project does not contain any construction layers.");
		return false;
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Read VESK project '%1' with %2 layers.")
					  .arg(QFileInfo(fileName).fileName(), QString::number(data.layers.size())) });
	return true;
}


bool prepareWizardSeed(HyrMaterialDatabaseIndex & index, const QString & fileName, HyrWizardSeed & seed,
					   HyrImportMessages & messages, QString & errorText)
{
	HyrVeskProjectData data;
	if (!readProject(fileName, data, messages, errorText))
		return false;

	seed = HyrWizardSeed();
	QString description = QObject::tr("Imported from VESK project '%1'.").arg(QFileInfo(fileName).fileName());
	if (!data.description.isEmpty())
		description += QString("\n\n%1").arg(data.description);
	seed.m_description = HyrForeignImportSupport::descriptionHtml(description);
	// a hygrothermal wall without location data, outside on the left
	seed.m_hygrothermal = true;
	seed.m_location.m_noClimateData = true;
	seed.m_geometryType = 0;
	seed.m_leftIsOutside = true;

	// a repeated id names the material of its first layer
	HyrForeignImportSupport::SeedMaterials materials;
	for (const HyrVeskLayer & layer : data.layers) {
		const HyrImportSourceMaterial & source = layer.material;
		HyrMaterialMappingResult mapping;
		if (!index.mapMaterial(source, mapping, messages)) {
			errorText = QObject::tr("Material mapping failed for source material '%1'.").arg(source.name);
			return false;
		}
		const std::string * name = materials.find(source.id);
		if (name == nullptr) {
			name = &materials.add(seed, source, mapping.reference);
			messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Mapped VESK material '%1' (id %2) to Hygrion material '%3' from %4.")
							  .arg(source.name, QString::number(source.id), QString::fromStdString(*name), mapping.databaseLabel) });
		}
		seed.m_layers.emplace_back(layer.d, *name);
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Prepared wizard seed for %1 imported construction layers.")
					  .arg(data.layers.size()) });
	return true;
}

} // namespace HyrVeskProjectImport
