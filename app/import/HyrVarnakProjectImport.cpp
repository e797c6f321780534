#include "HyrVarnakProjectImport.h"

#include <cmath>
#include <string>

#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QXmlStreamReader>

#include "HyrForeignImportSupport.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrVarnakProjectData.h"
#include "HyrWizardSeed.h"

namespace HyrVarnakProjectImport {

using HyrForeignImportSupport::readChildren;

namespace {

/*! A number of the C locale; 0 for text that is no finite number. */
double number(QStringView text) {
	bool ok = false;
	const double value = text.toDouble(&ok);
	return ok && std::isfinite(value) ? value : 0;
}

/*! An unsigned 32-bit decimal id; 0 for text that is none (also a negative or too large one). */
std::uint32_t id(QStringView text) {
	bool ok = false;
	const uint value = text.toUInt(&ok, 10);
	return ok ? value : 0;
}

/*! A moisture content of the file in kg/m3 as m3/m3; 0 unless greater than 0. */
double moistureContent(QStringView text) {
	const double value = number(text);
	return value > 0 ? value / 1000 : 0;
}

/*! The text of the element the reader stands on; the content of nested elements is dropped. */
QString elementText(QXmlStreamReader & xml) {
	return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace


QString englishText(const QString & value) {
	if (value.isEmpty())
		return QString();
	QString fallback;
	const QStringList parts = value.split('|', Qt::SkipEmptyParts);
	for (const QString & part : parts) {
		const int colon = part.indexOf(':');
		if (colon < 0) {
			if (fallback.isEmpty())
				fallback = part.trimmed();
			continue;
		}
		const QString text = part.mid(colon + 1).trimmed();
		// an English part counts also when its text is empty
		if (part.left(colon).trimmed().toLower() == "en")
			return text;
		if (fallback.isEmpty())
			fallback = text;
	}
	return fallback.isEmpty() ? value.trimmed() : fallback;
}


bool readProjectInformation(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return HyrForeignImportSupport::readTextChildren(xml, {
		{ u"ProjectName", &data.projectName },
		{ u"ConstructionID", &data.constructionID },
		{ u"UserName", &data.userName },
		{ u"Company", &data.company },
		{ u"Location", &data.location },
		{ u"Description", &data.description },
		{ u"DisclaimerText", &data.disclaimerText } });
}


bool readSimulationParameters(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() == u"MoistureBalanceEnabled")
			data.moistureBalanceEnabled = elementText(xml).trimmed().toLower() == "true";
		else
			xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readRoomConstruction(QXmlStreamReader & xml, HyrVarnakRoomConstruction & construction) {
	return readChildren(xml, [&]() {
		const QStringView name = xml.name();
		if (name == u"orientation")
			construction.orientation = number(elementText(xml));
		else if (name == u"inclination")
			construction.inclination = number(elementText(xml));
		else if (name == u"AW")
			construction.opaqueArea = number(elementText(xml));
		else if (name == u"AF")
			construction.windowArea = number(elementText(xml));
		else if (name == u"constructionId")
			construction.constructionId = id(elementText(xml));
		else if (name == u"windowId")
			construction.windowId = id(elementText(xml));
		else if (name == u"type") {
			const QString type = elementText(xml);
			if (type == "Inside")
				construction.type = HyrVarnakRoomConstruction::RT_INSIDE;
			else if (type == "FixedTemperature")
				construction.type = HyrVarnakRoomConstruction::RT_FIXED_TEMPERATURE;
			else
				construction.type = HyrVarnakRoomConstruction::RT_OUTSIDE;
		}
		else
			xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readGeometry(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Constructions") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		return readChildren(xml, [&]() {
			if (xml.name() != u"RoomConstruction") {
				xml.skipCurrentElement();
				return !xml.hasError();
			}
			HyrVarnakRoomConstruction construction;
			if (!readRoomConstruction(xml, construction))
				return false;
			data.roomConstructions.push_back(construction);
			return true;
		});
	});
}


bool readRoom(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		const QStringView name = xml.name();
		if (name == u"ProjectInformation")
			return readProjectInformation(xml, data);
		if (name == u"Geometry")
			return readGeometry(xml, data);
		if (name == u"SimulationParameters")
			return readSimulationParameters(xml, data);
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readMaterial(QXmlStreamReader & xml, HyrVarnakMaterial & material) {
	const QXmlStreamAttributes attributes = xml.attributes();
	const auto text = [&attributes](const char * name) {
		return englishText(attributes.value(QLatin1String(name)).toString());
	};
	material.id = id(attributes.value(QLatin1String("id")));
	material.name = text("name");
	material.comment = text("comment");
	material.source = text("source");
	material.producer = text("producer");
	material.productID = text("productID");
	material.lambda = number(attributes.value(QLatin1String("lambda")));
	material.rho = number(attributes.value(QLatin1String("rho")));
	material.cT = number(attributes.value(QLatin1String("cT")));
	material.mu = number(attributes.value(QLatin1String("mu")));
	material.w80 = moistureContent(attributes.value(QLatin1String("w80")));
	material.wsat = moistureContent(attributes.value(QLatin1String("wsat")));
	// the content of a material is not read
	xml.skipCurrentElement();
	return true;
}


bool readMaterials(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Material") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		HyrVarnakMaterial material;
		readMaterial(xml, material);
		// a later material of the same id replaces the earlier one
		data.materials[material.id] = material;
		return !xml.hasError();
	});
}


bool readConstructionType(QXmlStreamReader & xml, HyrVarnakConstructionType & constructionType) {
	const QXmlStreamAttributes attributes = xml.attributes();
	constructionType.id = id(attributes.value(QLatin1String("id")));
	constructionType.name = englishText(attributes.value(QLatin1String("name")).toString());
	return readChildren(xml, [&]() {
		// a layer counts only inside "Layers"
		if (xml.name() != u"Layers") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"Layer") {
				const QXmlStreamAttributes layer = xml.attributes();
				constructionType.materialIds.push_back(id(layer.value(QLatin1String("materialId"))));
				constructionType.thicknesses.push_back(number(layer.value(QLatin1String("d"))));
			}
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
}


bool readConstructionTypes(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"ConstructionType") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		HyrVarnakConstructionType constructionType;
		if (!readConstructionType(xml, constructionType))
			return false;
		// a later type of the same id replaces the earlier one with its whole layer stack
		data.constructionTypes[constructionType.id] = constructionType;
		return true;
	});
}


bool readEmbeddedDataBase(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	return readChildren(xml, [&]() {
		if (xml.name() == u"Materials")
			return readMaterials(xml, data);
		if (xml.name() == u"ConstructionTypes")
			return readConstructionTypes(xml, data);
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readProjectFile(const QString & fileName, HyrVarnakProjectData & data, HyrImportMessages & messages,
					 QString & errorText)
{
	const bool read = HyrForeignImportSupport::readDocument(fileName, errorText, [&](QXmlStreamReader & xml, QString & refusal) {
		// the file is open: what the record held goes
		data = HyrVarnakProjectData();
		// the version was checked by the format detection
		if (xml.name() != u"RoomModelProject") {
			refusal = QObject::tr("File '%1' is not a supported Varnak project file.").arg(fileName);
			return false;
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"Room")
				return readRoom(xml, data);
			if (xml.name() == u"EmbeddedDataBase")
				return readEmbeddedDataBase(xml, data);
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
	if (!read)
		return false;
	if (data.roomConstructions.empty()) {
		errorText = QObject::tr("Varnak project does not contain any room constructions.");
		return false;
	}
	messages.append({ HyrImportMessage::IM_INFO,
					  QObject::tr("Read Varnak project '%1' with %2 room constructions, %3 construction types and %4 materials.")
					  .arg(QFileInfo(fileName).fileName(), QString::number(data.roomConstructions.size()),
						   QString::number(data.constructionTypes.size()), QString::number(data.materials.size())) });
	return true;
}


bool isNearHorizontal(double inclination) {
	// folded into 0..90 degrees: 150 is as near to horizontal as 30, -30 as 150
	double a = std::fmod(inclination, 180.0);
	if (a < 0)
		a += 180;
	if (a > 90)
		a = 180 - a;
	return a < 45;
}


QString seedDescription(const HyrVarnakProjectData & data, const HyrVarnakRoomConstruction & construction,
						const QString & constructionTypeName)
{
	QStringList lines;
	if (!data.projectName.isEmpty())
		lines << data.projectName;
	lines << QObject::tr("Imported from Varnak construction '%1'.").arg(constructionTypeName);
	lines << QObject::tr("Orientation: %1 deg, inclination: %2 deg, opaque area: %3 m2, window area: %4 m2.")
			 .arg(QString::number(construction.orientation, 'f', 1), QString::number(construction.inclination, 'f', 1),
				  QString::number(construction.opaqueArea, 'f', 2), QString::number(construction.windowArea, 'f', 2));
	if (!data.description.isEmpty())
		lines << QString() << data.description;
	return lines.join('\n');
}


bool prepareWizardSeed(HyrMaterialDatabaseIndex & index, const HyrVarnakProjectData & data, int constructionIndex,
					   HyrWizardSeed & seed, HyrImportMessages & messages, QString & errorText)
{
	if (constructionIndex < 0 || static_cast<std::size_t>(constructionIndex) >= data.roomConstructions.size()) {
		errorText = QObject::tr("No Varnak construction was selected for import.");
		return false;
	}
	const HyrVarnakRoomConstruction & construction = data.roomConstructions[static_cast<std::size_t>(constructionIndex)];
	const auto typeIt = data.constructionTypes.find(construction.constructionId);
	if (typeIt == data.constructionTypes.end()) {
		errorText = QObject::tr("Selected Varnak construction references unknown construction type id %1.")
					.arg(construction.constructionId);
		return false;
	}
	const HyrVarnakConstructionType & type = typeIt->second;
	if (type.thicknesses.empty() || type.thicknesses.size() != type.materialIds.size()) {
		errorText = QObject::tr("Selected Varnak construction type '%1' does not contain a valid layer stack.").arg(type.name);
		return false;
	}

	// the seed changes only from here on
	seed = HyrWizardSeed();
	seed.m_hygrothermal = true;
	seed.m_location.m_noClimateData = true;
	seed.m_leftIsOutside = true;
	// the layers become the rows of a floor or ceiling, or the columns of a wall
	seed.m_geometryType = isNearHorizontal(construction.inclination) ? 1 : 0;
	seed.m_description = HyrForeignImportSupport::descriptionHtml(seedDescription(data, construction, type.name));

	// a repeated id names the material of its first layer
	HyrForeignImportSupport::SeedMaterials materials;
	for (std::size_t i = 0; i < type.thicknesses.size(); ++i) {
		const std::uint32_t materialId = type.materialIds[i];
		const auto materialIt = data.materials.find(materialId);
		if (materialIt == data.materials.end()) {
			errorText = QObject::tr("Construction '%1' references unknown Varnak material id %2.")
						.arg(type.name, QString::number(materialId));
			return false;
		}
		const HyrVarnakMaterial & material = materialIt->second;
		HyrImportSourceMaterial source;
		source.id = material.id;
		source.name = material.name;
		source.productName = material.productID;
		source.producer = material.producer;
		source.rho = material.rho;
		source.lambda = material.lambda;
		source.mu = material.mu;
		source.w_80 = material.w80;
		source.w_sat = material.wsat;
		source.m_Aw = 0;
		HyrMaterialMappingResult mapping;
		if (!index.mapMaterial(source, mapping, messages)) {
			errorText = QObject::tr("Material mapping failed for Varnak material '%1'.").arg(material.name);
			return false;
		}
		const std::string * name = materials.find(materialId);
		if (name == nullptr) {
			name = &materials.add(seed, source, mapping.reference);
			messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Mapped Varnak material '%1' (id %2) to Hygrion material '%3' from %4.")
							  .arg(material.name, QString::number(material.id), QString::fromStdString(*name),
								   mapping.databaseLabel) });
		}
		seed.m_layers.emplace_back(type.thicknesses[i], *name);
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Prepared wizard seed for Varnak construction '%1' with %2 layers.")
					  .arg(type.name, QString::number(seed.m_layers.size())) });
	return true;
}

} // namespace HyrVarnakProjectImport
