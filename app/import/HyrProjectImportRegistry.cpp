/*
 * Finds out which foreign project format a file has and which importer can read it. Detection
 * first reads the root element and its version from the XML, then asks the importer of that format
 * whether it takes this version. The registry owns one importer per format; setImporters() keeps
 * both non-null, so the other methods use them unchecked.
 */
#include "HyrProjectImportRegistry.h"

#include <tuple>

#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include "HyrVarnakProjectReader_v3_4_3_5.h"
#include "HyrVersionNumber.h"
#include "HyrVeskProjectImporter_v2_3_2_4.h"

HyrProjectImportRegistry::HyrProjectImportRegistry() {
	setImporters(nullptr, nullptr);
}


HyrProjectImportRegistry & HyrProjectImportRegistry::instance() {
	// constructed once, also when first used from several threads at once
	static HyrProjectImportRegistry registry;
	return registry;
}


// A null argument selects the built-in importer, so setImporters(nullptr, nullptr) restores the
// defaults. Both importers are replaced on each call, and the old ones are destroyed: pointers got
// earlier from veskImporterFor() or varnakReaderFor() are dangling afterwards.
void HyrProjectImportRegistry::setImporters(std::unique_ptr<IHyrVersionedVeskProjectImporter> veskImporter,
											std::unique_ptr<IHyrVersionedVarnakProjectReader> varnakReader)
{
	m_veskImporter = veskImporter ? std::move(veskImporter) : std::make_unique<HyrVeskProjectImporter_v2_3_2_4>();
	m_varnakReader = varnakReader ? std::move(varnakReader) : std::make_unique<HyrVarnakProjectReader_v3_4_3_5>();
}


// Returns false with 'errorText' set when the file cannot be opened, has no root element or has an
// unknown one. In the last case 'detection' already holds the root name and version; when opening
// fails it is left as it was.
bool HyrProjectImportRegistry::sniffRootElement(const QString & fileName, HyrImportDetection & detection, QString & errorText) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
		errorText = QObject::tr("Cannot open source file '%1' for reading.").arg(fileName);
		return false;
	}
	detection = HyrImportDetection();
	QXmlStreamReader xml(&file);
	// Skips the XML declaration, comments and the like before the root. atEnd() is also true after
	// a parse error, so broken or empty input ends the loop and is told apart below.
	while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::StartElement) {
	}
	if (!xml.isStartElement()) {
		if (xml.hasError())
			errorText = xml.errorString();
		else
			errorText = QObject::tr("File '%1' does not contain a readable XML project root element.").arg(fileName);
		return false;
	}
	// nothing after the first element is read
	detection.rootElement = xml.name().toString();
	detection.version = xml.attributes().value("version").toString();
	// XML attribute names are case-sensitive, so the second spelling needs a lookup of its own.
	if (detection.version.isEmpty())
		detection.version = xml.attributes().value("Version").toString();
	std::tie(detection.versionNumbers, detection.versionText) = HyrVersionNumber::parse(detection.version);
	// Two root names share one format: "PelixProject" also gets IF_VESK and the program name
	// "VESK", and only rootElement still tells them apart.
	if (detection.rootElement == "VeskProject" || detection.rootElement == "PelixProject") {
		detection.format = HyrImportDetection::IF_VESK;
		detection.programName = QObject::tr("VESK");
	}
	else if (detection.rootElement == "RoomModelProject") {
		detection.format = HyrImportDetection::IF_VARNAK;
		detection.programName = QObject::tr("Varnak");
	}
	else {
		errorText = QObject::tr("Unsupported project root element '%1'.").arg(detection.rootElement);
		return false;
	}
	return true;
}


bool HyrProjectImportRegistry::detectFormat(const QString & fileName, HyrImportDetection & detection,
											HyrImportMessages & messages, QString & errorText) const
{
	// Only a failure here makes the result false. A known format in a version that the importer
	// refuses still returns true, with 'supported' false, so callers must check both.
	if (!sniffRootElement(fileName, detection, errorText))
		return false;
	if (detection.format == HyrImportDetection::IF_VESK) {
		detection.supported = veskImporterFor(detection) != nullptr;
		detection.message = m_veskImporter->unsupportedMessage(detection);
	}
	else if (detection.format == HyrImportDetection::IF_VARNAK) {
		detection.supported = varnakReaderFor(detection) != nullptr;
		detection.message = m_varnakReader->unsupportedMessage(detection);
	}
	else {
		detection.supported = false;
		detection.message = QObject::tr("Unknown import format.");
	}
	messages.append({ HyrImportMessage::IM_INFO, QObject::tr("Detected import format '%1', root '%2', version '%3'.")
					  .arg(detection.programName).arg(detection.rootElement).arg(detection.version) });
	if (!detection.message.isEmpty())
		messages.append({ HyrImportMessage::IM_INFO, detection.message });
	return true;
}


// The pointer stays owned by the registry; null means that the importer refuses this detection.
IHyrVersionedVeskProjectImporter * HyrProjectImportRegistry::veskImporterFor(const HyrImportDetection & detection) const {
	return m_veskImporter->canRead(detection) ? m_veskImporter.get() : nullptr;
}


IHyrVersionedVarnakProjectReader * HyrProjectImportRegistry::varnakReaderFor(const HyrImportDetection & detection) const {
	return m_varnakReader->canRead(detection) ? m_varnakReader.get() : nullptr;
}
