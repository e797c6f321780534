/*
 * Reads a Varnak room-model file into a HyrVarnakProjectData record and turns one room
 * construction of that record into a wizard seed. readProjectFile() goes down the XML tree through
 * nested element readers, which share one stream reader and one NumberReader; each must leave the
 * stream at the end of its element so that its parent can go on with the next child. Ids are
 * stored as read and not checked against each other at this stage. prepareWizardSeed() follows
 * them afterwards, from room construction to construction type to the material of each layer, so a
 * broken reference shows up only there.
 */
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

using HyrForeignImportSupport::NumberReader;
using HyrForeignImportSupport::readChildren;

namespace {

/*! A moisture content of the file in kg/m3 as m3/m3; 0 unless greater than 0. */
double moistureContent(double kgPerM3) {
	// A file value of 350 becomes 0.35. Negative values and NaN fail the comparison and give 0.
	return kgPerM3 > 0 ? kgPerM3 / 1000 : 0;
}

/*! The text of the element the reader stands on; the content of nested elements is dropped. */
QString elementText(QXmlStreamReader & xml) {
	// The default behaviour of readElementText() would raise an XML error on a nested element and
	// so end the whole read.
	return xml.readElementText(QXmlStreamReader::SkipChildElements);
}

} // namespace


QString englishText(const QString & value) {
	if (value.isEmpty())
		return QString();
	QString fallback;
	const QStringList parts = value.split('|', Qt::SkipEmptyParts);
	for (const QString & part : parts) {
		// Only the first colon separates the language code, so "en:Type: A" yields "Type: A". The
		// code is trimmed and compared in lower case, so " EN :Brick" counts as English too.
		const int colon = part.indexOf(':');
		if (colon < 0) {
			// A part without a language code is a candidate like any other language:
			// "Brick|de:Ziegel" yields "Brick". The loop goes on, since an English part may still
			// follow.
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
	// Reached when no part is English. If no part had any text either, as in "de:" or "||", the
	// raw value is returned trimmed, so a value that is not blank does not vanish.
	return fallback.isEmpty() ? value.trimmed() : fallback;
}


bool readProjectInformation(QXmlStreamReader & xml, HyrVarnakProjectData & data) {
	// Pairs each child element with the field that receives its text. These texts are not passed
	// through englishText() here, unlike the names of materials and construction types.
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
		// Only the word "true", in any letter case, switches the flag on; "1" or an empty element
		// gives false.
		if (xml.name() == u"MoistureBalanceEnabled")
			data.moistureBalanceEnabled = elementText(xml).trimmed().toLower() == "true";
		else
			xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readRoomConstruction(QXmlStreamReader & xml, HyrVarnakRoomConstruction & construction, NumberReader & numbers) {
	// a number that cannot be read is named and leaves the value as it was
	const auto number = [&](double & value) {
		// The subject copies the element name before elementText() moves the reader on.
		const QString subject = QString("element '%1' of a room construction").arg(xml.name());
		numbers.number(xml, elementText(xml), subject, value);
	};
	const auto id = [&](std::uint32_t & value) {
		const QString subject = QString("element '%1' of a room construction").arg(xml.name());
		numbers.id(xml, elementText(xml), subject, value);
	};
	return readChildren(xml, [&]() {
		// The name is a view into the reader's data, so it is used only for the comparisons of
		// this chain, before the matching branch reads further.
		const QStringView name = xml.name();
		if (name == u"orientation")
			number(construction.orientation);
		else if (name == u"inclination")
			number(construction.inclination);
		else if (name == u"AW")
			number(construction.opaqueArea);
		else if (name == u"AF")
			number(construction.windowArea);
		else if (name == u"constructionId")
			id(construction.constructionId);
		else if (name == u"windowId")
			id(construction.windowId);
		else if (name == u"type") {
			// The comparison is exact, without trimming or change of case: "inside" is read as
			// RT_OUTSIDE, the same value a construction without this element keeps.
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


bool readGeometry(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Constructions") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		// Constructions are appended to one list, so several "Constructions" elements add up in
		// document order.
		return readChildren(xml, [&]() {
			if (xml.name() != u"RoomConstruction") {
				xml.skipCurrentElement();
				return !xml.hasError();
			}
			// A fresh record for each element, so that values missing in this one take the
			// defaults and not those of the construction before.
			HyrVarnakRoomConstruction construction;
			if (!readRoomConstruction(xml, construction, numbers))
				return false;
			// Appended even when its ids lead nowhere, since the position in the list is the index
			// that the selection dialog hands on to prepareWizardSeed().
			data.roomConstructions.push_back(construction);
			return true;
		});
	});
}


// The three branches fill separate parts of 'data', so the order of the child elements in the file
// does not matter.
bool readRoom(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		const QStringView name = xml.name();
		if (name == u"ProjectInformation")
			return readProjectInformation(xml, data);
		if (name == u"Geometry")
			return readGeometry(xml, data, numbers);
		if (name == u"SimulationParameters")
			return readSimulationParameters(xml, data);
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readMaterial(QXmlStreamReader & xml, HyrVarnakMaterial & material, NumberReader & numbers) {
	// All values of a material are attributes of its start tag, so they have to be taken before
	// skipCurrentElement() below moves the reader to the end tag.
	const QXmlStreamAttributes attributes = xml.attributes();
	const auto text = [&attributes](const char * name) {
		return englishText(attributes.value(QLatin1String(name)).toString());
	};
	// Read first because the warnings about the other attributes quote it. If it cannot be read it
	// stays 0, and readMaterials() files the material under id 0.
	numbers.attributeId(xml, "id", QStringLiteral("of a material"), material.id);
	material.name = text("name");
	material.comment = text("comment");
	material.source = text("source");
	material.producer = text("producer");
	material.productID = text("productID");
	// a number that cannot be read is named and leaves its 0
	const QString owner = QString("of material %1").arg(material.id);
	numbers.attributeNumber(xml, "lambda", owner, material.lambda);
	numbers.attributeNumber(xml, "rho", owner, material.rho);
	numbers.attributeNumber(xml, "cT", owner, material.cT);
	numbers.attributeNumber(xml, "mu", owner, material.mu);
	// Both contents take a detour through local variables because the file's unit differs from the
	// record's: 5 in the file is stored as 0.005.
	double w80 = 0;
	double wsat = 0;
	numbers.attributeNumber(xml, "w80", owner, w80);
	numbers.attributeNumber(xml, "wsat", owner, wsat);
	material.w80 = moistureContent(w80);
	material.wsat = moistureContent(wsat);
	// the content of a material is not read
	xml.skipCurrentElement();
	// An XML error inside the material does not show in this result; readMaterials() finds it by
	// asking hasError() afterwards.
	return true;
}


bool readMaterials(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Material") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		HyrVarnakMaterial material;
		readMaterial(xml, material, numbers);
		// a later material of the same id replaces the earlier one
		data.materials[material.id] = material;
		return !xml.hasError();
	});
}


bool readConstructionType(QXmlStreamReader & xml, HyrVarnakConstructionType & constructionType,
						  NumberReader & numbers)
{
	const QXmlStreamAttributes attributes = xml.attributes();
	// The id is needed before the layers are read, since their warnings name the construction type
	// by it.
	numbers.attributeId(xml, "id", QStringLiteral("of a construction type"), constructionType.id);
	constructionType.name = englishText(attributes.value(QLatin1String("name")).toString());
	return readChildren(xml, [&]() {
		// a layer counts only inside "Layers"
		if (xml.name() != u"Layers") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"Layer") {
				// a value that cannot be read is named and the layer keeps 0 for it
				const QString owner = QString("of a layer of construction type %1").arg(constructionType.id);
				std::uint32_t materialId = 0;
				double d = 0;
				numbers.attributeId(xml, "materialId", owner, materialId);
				numbers.attributeNumber(xml, "d", owner, d);
				// Both lists grow by one for each layer, also when a value could not be read.
				// Skipping one of the two would shift the later layers against their materials and
				// make prepareWizardSeed() refuse the stack.
				constructionType.materialIds.push_back(materialId);
				constructionType.thicknesses.push_back(d);
			}
			// Serves both cases: it finishes a "Layer" whose attributes have been taken and passes
			// over any other element.
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
}


bool readConstructionTypes(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"ConstructionType") {
			xml.skipCurrentElement();
			return !xml.hasError();
		}
		HyrVarnakConstructionType constructionType;
		// A type whose reading broke off is not stored, so an earlier one of the same id is not
		// replaced by half a layer stack.
		if (!readConstructionType(xml, constructionType, numbers))
			return false;
		// a later type of the same id replaces the earlier one with its whole layer stack
		data.constructionTypes[constructionType.id] = constructionType;
		return true;
	});
}


// Materials and construction types may come in either order, because the layers keep only material
// ids, which are looked up after the whole file has been read.
bool readEmbeddedDataBase(QXmlStreamReader & xml, HyrVarnakProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		if (xml.name() == u"Materials")
			return readMaterials(xml, data, numbers);
		if (xml.name() == u"ConstructionTypes")
			return readConstructionTypes(xml, data, numbers);
		xml.skipCurrentElement();
		return !xml.hasError();
	});
}


bool readProjectFile(const QString & fileName, HyrVarnakProjectData & data, HyrImportMessages & messages,
					 QString & errorText)
{
	// the warnings about numbers join the messages once the file has been read
	HyrImportMessages numberWarnings;
	NumberReader numbers(fileName, numberWarnings);
	const bool read = HyrForeignImportSupport::readDocument(fileName, errorText, [&](QXmlStreamReader & xml, QString & refusal) {
		// the file is open: what the record held goes
		data = HyrVarnakProjectData();
		// The element readers append to what is there, so both the record and the warnings have to
		// start empty.
		numberWarnings.clear();
		// the version was checked by the format detection
		if (xml.name() != u"RoomModelProject") {
			refusal = QObject::tr("File '%1' is not a supported Varnak project file.").arg(fileName);
			return false;
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"Room")
				return readRoom(xml, data, numbers);
			if (xml.name() == u"EmbeddedDataBase")
				return readEmbeddedDataBase(xml, data, numbers);
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
	// On this and the next failure the collected number warnings are dropped and 'messages' stays
	// as it was.
	if (!read)
		return false;
	// Only the room constructions are required. A project without materials or construction types
	// is read successfully and fails later, in prepareWizardSeed().
	if (data.roomConstructions.empty()) {
		errorText = QObject::tr("Varnak project does not contain any room constructions.");
		return false;
	}
	messages.append(numberWarnings);
	// The counts of types and materials are map sizes, so records that share an id count once.
	messages.append({ HyrImportMessage::IM_INFO,
					  QObject::tr("Read Varnak project '%1' with %2 room constructions, %3 construction types and %4 materials.")
					  .arg(QFileInfo(fileName).fileName(), QString::number(data.roomConstructions.size()),
						   QString::number(data.constructionTypes.size()), QString::number(data.materials.size())) });
	return true;
}


bool isNearHorizontal(double inclination) {
	// folded into 0..90 degrees: 150 is as near to horizontal as 30, -30 as 150
	double a = std::fmod(inclination, 180.0);
	// fmod() keeps the sign of its first argument: -30 stays -30 and becomes 150 here, which the
	// next step turns into 30.
	if (a < 0)
		a += 180;
	// Mirrors the upper half: 100 becomes 80, and 180 has already become 0 through fmod().
	if (a > 90)
		a = 180 - a;
	// Exactly 45, and so also 135, counts as a wall.
	return a < 45;
}


QString seedDescription(const HyrVarnakProjectData & data, const HyrVarnakRoomConstruction & construction,
						const QString & constructionTypeName)
{
	QStringList lines;
	if (!data.projectName.isEmpty())
		lines << data.projectName;
	lines << QObject::tr("Imported from Varnak construction '%1'.").arg(constructionTypeName);
	// For example "Orientation: 180.0 deg, inclination: 90.0 deg, opaque area: 12.50 m2, window
	// area: 0.00 m2."
	lines << QObject::tr("Orientation: %1 deg, inclination: %2 deg, opaque area: %3 m2, window area: %4 m2.")
			 .arg(QString::number(construction.orientation, 'f', 1), QString::number(construction.inclination, 'f', 1),
				  QString::number(construction.opaqueArea, 'f', 2), QString::number(construction.windowArea, 'f', 2));
	// The empty string becomes the blank line that sets the project's own description apart.
	if (!data.description.isEmpty())
		lines << QString() << data.description;
	return lines.join('\n');
}


bool prepareWizardSeed(HyrMaterialDatabaseIndex & index, const HyrVarnakProjectData & data, int constructionIndex,
					   HyrWizardSeed & seed, HyrImportMessages & messages, QString & errorText)
{
	// Also catches the -1 that the selection dialog returns when no row is selected. The sign is
	// tested before the cast, which would turn a negative index into a huge one.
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
	// The loop below runs over the thicknesses and uses the same position in the material ids, so
	// unequal lengths would let it read past the end.
	if (type.thicknesses.empty() || type.thicknesses.size() != type.materialIds.size()) {
		errorText = QObject::tr("Selected Varnak construction type '%1' does not contain a valid layer stack.").arg(type.name);
		return false;
	}

	// the seed changes only from here on
	seed = HyrWizardSeed();
	seed.m_hygrothermal = true;
	seed.m_location.m_noClimateData = true;
	// Set alike for each kind of room construction; the usage in construction.type has no
	// influence on the seed.
	seed.m_leftIsOutside = true;
	// the layers become the rows of a floor or ceiling, or the columns of a wall
	seed.m_geometryType = isNearHorizontal(construction.inclination) ? 1 : 0;
	// seedDescription() returns plain text with line breaks, which is converted before it goes
	// into the seed.
	seed.m_description = HyrForeignImportSupport::descriptionHtml(seedDescription(data, construction, type.name));

	// a repeated id names the material of its first layer
	HyrForeignImportSupport::SeedMaterials materials;
	// Layers with the material ids 5, 9 and 5 add two materials and three layers; the third layer
	// gets the name found for the first.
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
		// HyrVarnakMaterial has no field for this value, so 0 is passed.
		source.m_Aw = 0;
		HyrMaterialMappingResult mapping;
		// Runs for each layer, also when its material has been added before; in that case the
		// reference is not used again. A failure ends the import with the earlier layers left in
		// the seed.
		if (!index.mapMaterial(source, mapping, messages)) {
			errorText = QObject::tr("Material mapping failed for Varnak material '%1'.").arg(material.name);
			return false;
		}
		// Looked up by id and not by name, since two materials of the file may bear the same name.
		// Null means that this id appears for the first time.
		const std::string * name = materials.find(materialId);
		if (name == nullptr) {
			// The returned name can differ from material.name, because a name already taken gets
			// the id added. The layer and the message therefore use this one. The pointer is used
			// only within this pass, before a further add().
			name = &materials.add(seed, source, mapping.reference);
			messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Mapped Varnak material '%1' (id %2) to Hygrion material '%3' from %4.")
							  .arg(material.name, QString::number(material.id), QString::fromStdString(*name),
								   mapping.databaseLabel) });
		}
		// The thickness goes over as read, without conversion or a check of its range, so a layer
		// whose thickness could not be read arrives with 0.
		seed.m_layers.emplace_back(type.thicknesses[i], *name);
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Prepared wizard seed for Varnak construction '%1' with %2 layers.")
					  .arg(type.name, QString::number(seed.m_layers.size())) });
	return true;
}

} // namespace HyrVarnakProjectImport
