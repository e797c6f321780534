/*
 * Reads the construction layers and project texts of a VESK XML file and turns them into a wizard
 * seed. prepareWizardSeed() calls readProject(), which checks the root element and descends
 * through readInputData(), readConstruction(), readLayer() and readMaterial(), all sharing one
 * stream reader and one NumberReader. A bad thickness or material id is raised on the reader as an
 * error and ends the import, while an unreadable material number leaves only a warning. The seed
 * is touched only after the file has been read; then each layer's material is mapped and the layer
 * is added under that material's name.
 */
#include "HyrVeskProjectImport.h"

#include <cmath>
#include <limits>
#include <string>

#include <QFileInfo>
#include <QObject>
#include <QXmlStreamReader>

#include <KOR_NumberText.h>

#include "HyrForeignImportSupport.h"
#include "HyrMaterialDatabaseIndex.h"
#include "HyrVeskProjectData.h"
#include "HyrWizardSeed.h"

namespace HyrVeskProjectImport {

using HyrForeignImportSupport::readChildren;

using HyrForeignImportSupport::NumberReader;

namespace {

/*! The number of the attribute, or NaN when it is absent or no number. */
double requiredNumber(const QXmlStreamAttributes & attributes, const char * name) {
	// The bytes are kept in a local variable because the string_view given to readNumber() does
	// not own them.
	const QByteArray text = attributes.value(QLatin1String(name)).toUtf8();
	double value = 0;
	if (!attributes.hasAttribute(QLatin1String(name))
		|| KOR::readNumber(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), value) != KOR::NT_Ok)
	{
		return std::numeric_limits<double>::quiet_NaN();
	}
	return value;
}

/*! An unsigned 32-bit decimal integer made of digits only (no sign, no blanks around it). */
bool parseId(QStringView text, std::uint32_t & id) {
	// Testing both ends refuses "+5" and " 5" before the number parser sees them; the characters
	// in between are left to readWholeNumber().
	const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
	if (text.isEmpty() || !digit(text.front()) || !digit(text.back()))
		return false;
	const QByteArray utf8 = text.toUtf8();
	return KOR::readWholeNumber<std::uint32_t>(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
											   id) == KOR::NT_Ok;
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


bool readInputData(QXmlStreamReader & xml, HyrVeskProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		// The layers of several constructions end up in one common list, since readConstruction()
		// appends to the same data.
		if (xml.name() == u"Construction")
			return readConstruction(xml, data, numbers);
		xml.skipCurrentElement();
		return true;
	});
}


bool readConstruction(QXmlStreamReader & xml, HyrVeskProjectData & data, NumberReader & numbers) {
	return readChildren(xml, [&]() {
		if (xml.name() != u"Layer") {
			xml.skipCurrentElement();
			return true;
		}
		HyrVeskLayer layer;
		if (!readLayer(xml, layer, numbers))
			return false;
		// A layer joins the list only after it has been read completely, so a failing one is not
		// stored.
		data.layers.push_back(layer);
		return true;
	});
}


bool readLayer(QXmlStreamReader & xml, HyrVeskLayer & layer, NumberReader & numbers) {
	// Attributes belong to the start tag, so the thickness is fetched before readChildren() moves
	// the reader on. A missing attribute arrives as NaN and is refused below together with zero
	// and negative values: 0.24 passes, 0 and -0.1 do not.
	layer.d = requiredNumber(xml.attributes(), "d");
	// NaN and infinity are no thickness either
	if (!std::isfinite(layer.d) || !(layer.d > 0)) {
		xml.raiseError(QObject::tr("Invalid or missing layer thickness in VESK project."));
		return false;
	}
	return readChildren(xml, [&]() {
		// of several materials the last one counts
		if (xml.name() == u"Material")
			return readMaterial(xml, layer.material, numbers);
		xml.skipCurrentElement();
		return true;
	});
}


bool readMaterial(QXmlStreamReader & xml, HyrImportSourceMaterial & material, NumberReader & numbers) {
	const QXmlStreamAttributes attributes = xml.attributes();
	std::uint32_t id = 0;
	// A missing attribute gives an empty text, which parseId() refuses. Id 0 therefore stands
	// either for an explicit "0" or for a layer without a material element.
	if (!parseId(attributes.value(QLatin1String("materialId")), id)) {
		xml.raiseError(QObject::tr("Invalid or missing material id in VESK project."));
		return false;
	}
	material.id = id;
	material.name = attributes.value(QLatin1String("name")).toString();
	material.productName = attributes.value(QLatin1String("productName")).toString();
	material.producer = attributes.value(QLatin1String("producer")).toString();
	// a number that cannot be read is named and leaves its 0
	const QString owner = QString("of material %1").arg(id);
	numbers.attributeNumber(xml, "rho", owner, material.rho);
	numbers.attributeNumber(xml, "lambda", owner, material.lambda);
	numbers.attributeNumber(xml, "mu", owner, material.mu);
	numbers.attributeNumber(xml, "w_80", owner, material.w_80);
	numbers.attributeNumber(xml, "w_sat", owner, material.w_sat);
	numbers.attributeNumber(xml, "m_Aw", owner, material.m_Aw);
	// the children of a material are ignored
	xml.skipCurrentElement();
	// Skipping reads on to the end tag and can itself meet broken XML, hence the error test after
	// it.
	return !xml.hasError();
}


bool readProject(const QString & fileName, HyrVeskProjectData & data, HyrImportMessages & messages, QString & errorText) {
	// the warnings about numbers join the messages once the file has been read
	HyrImportMessages numberWarnings;
	NumberReader numbers(fileName, numberWarnings);
	const bool read = HyrForeignImportSupport::readDocument(fileName, errorText, [&](QXmlStreamReader & xml, QString & refusal) {
		const QStringView root = xml.name();
		const QStringView version = xml.attributes().value(QLatin1String("version"));
		// Root and version must match as a pair: "VeskProject" with version "1.0" is refused
		// although both texts occur in the condition.
		if (!((root == u"VeskProject" && version == u"2.0") || (root == u"PelixProject" && version == u"1.0"))) {
			refusal = QObject::tr("File '%1' is not a supported VESK 2 project file.").arg(fileName);
			return false;
		}
		return readChildren(xml, [&]() {
			if (xml.name() == u"InputData")
				return readInputData(xml, data, numbers);
			if (xml.name() == u"ProjectInformation")
				return readProjectInformation(xml, data);
			xml.skipCurrentElement();
			return !xml.hasError();
		});
	});
	if (!read)
		return false;
	// Layers are appended, so this test and the count in the message include whatever 'data' held
	// before the call; prepareWizardSeed() passes a new record.
	if (data.layers.empty()) {
		errorText = QObject::tr("VESK project does not contain any construction layers.");
		return false;
	}
	messages.append(numberWarnings);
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

	// Starting from a new seed drops the layers and materials of an earlier import. From here on a
	// failure leaves the seed partly filled.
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
		// Materials are told apart by their source id. Layers with the ids 7, 12 and 7 give two
		// seed materials and two "Mapped" messages, but three seed layers. Layers without a
		// material element share id 0 and thus one entry.
		const std::string * name = materials.find(source.id);
		if (name == nullptr) {
			name = &materials.add(seed, source, mapping.reference);
			messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Mapped VESK material '%1' (id %2) to Hygrion material '%3' from %4.")
							  .arg(source.name, QString::number(source.id), QString::fromStdString(*name), mapping.databaseLabel) });
		}
		// The layer takes the name found or returned by add(), not source.name, because add() may
		// have altered it to keep names distinct.
		seed.m_layers.emplace_back(layer.d, *name);
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Prepared wizard seed for %1 imported construction layers.")
					  .arg(data.layers.size()) });
	return true;
}

} // namespace HyrVeskProjectImport
