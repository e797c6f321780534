#include "HyrReportSettings.h"

#include <QFile>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLDocument.h>

namespace {

const char * const SKETCH_ROOT = "HygrionProjectReportSketchSettings";

/*! The document of the default sketch settings: no frame has settings of its own. */
const char * const DEFAULT_SKETCH_TEXT =
	"<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
	"<HygrionProjectReportSketchSettings />\n";

} // namespace


HyrReportSettings::HyrReportSettings() :
	m_sketch2DText(DEFAULT_SKETCH_TEXT)
{
}


HyrReportSettings::~HyrReportSettings() {
}


void HyrReportSettings::readSketch2D(const QString & fileName) {
	const char * const FUNC_ID = "[HyrReportSettings::readSketch2D]";
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		throw KOR::Exception(KOR::FormatString("Cannot open report sketch settings file '%1'.")
							 .arg(fileName.toStdString()), FUNC_ID);
	const QByteArray bytes = file.readAll();
	const std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
	TiXmlDocument doc;
	KOR::parseXMLDocument(doc, text, "Error in line %1 of report sketch settings file:\n%2", FUNC_ID);
	if (KOR::singleRootElement(doc, SKETCH_ROOT) == nullptr)
		throw KOR::Exception("Expected HygrionProjectReportSketchSettings as root node in XML file.", FUNC_ID);
	m_sketch2DText = text;
}


bool HyrReportSettings::writeSketch2D(const QString & fileName) const {
	const char * const FUNC_ID = "[HyrReportSettings::writeSketch2D]";
	std::string reason;
	if (KOR::write_named_file_atomically(fileName.toStdString(), m_sketch2DText, &reason))
		return true;
	KOR::KOR_Message(reason, KOR::MSG_ERROR, FUNC_ID, -1);
	return false;
}


void HyrReportSettings::resetSketch2D() {
	m_sketch2DText = DEFAULT_SKETCH_TEXT;
}
