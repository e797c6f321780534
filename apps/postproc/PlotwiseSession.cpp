/*
 * Turns a session XML file into two flat lists, result directories and prepared charts, with their
 * paths resolved. Reading first checks the file, then parses it and tests the root element, and
 * only then collects the entries. Directory paths build on each other (session folder, "Path",
 * "SubDir"), while a chart's output file is resolved straight against the session folder.
 */
#include "PlotwiseSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_XMLDocument.h>
#include <KOR_XMLHelpers.h>

namespace {

QString valueText(const TiXmlElement * e) {
	return QString::fromStdString(KOR::GetValueText(e));
}

/*! 'path' made absolute against 'base' (a folder); empty for an empty path. */
QString resolved(const QString & base, const QString & path) {
	// QDir would turn an empty path into the base folder itself, so it is caught here; callers can
	// then test for a missing path with isEmpty(). With base "/p", "wall/T.h6b" gives
	// "/p/wall/T.h6b", and an absolute path ignores the base.
	if (path.isEmpty())
		return QString();
	return QDir::cleanPath(QDir(base).absoluteFilePath(path));
}

} // namespace


void PlotwiseSession::read(const QString & fileName) {
	const char * const FUNC_ID = "[PlotwiseSession::read]";
	// Cleared before the first check, so that an exception leaves the session empty rather than
	// with the content of the file read before.
	m_fileName.clear();
	m_directories.clear();
	m_mappers.clear();

	const QFileInfo info(fileName);
	const std::string name = fileName.toStdString();
	// a folder, a device or a huge file is no session: none is read into memory
	if (!info.exists())
		throw KOR::Exception(KOR::FormatString("The session file '%1' does not exist.").arg(name), FUNC_ID);
	if (!info.isFile() || !info.isReadable() || info.size() > MAX_FILE_SIZE)
		throw KOR::Exception(KOR::FormatString("Cannot read session file '%1'.").arg(name), FUNC_ID);

	TiXmlDocument document;
	KOR::loadXMLDocument(document, QFile::encodeName(fileName).toStdString(),
						 [&name](unsigned int line, const std::string & description) {
							 if (line == 0)
								 return KOR::FormatString("Error in session file '%1':\n%2").arg(name).arg(description).str();
							 return KOR::FormatString("Error in line %1 of session file '%2':\n%3")
								 .arg(line).arg(name).arg(description).str();
						 }, FUNC_ID);
	const TiXmlElement * root = document.RootElement();
	if (root == nullptr)
		throw KOR::Exception(KOR::FormatString("'%1' is no session file: it holds no XML element.").arg(name), FUNC_ID);
	if (root->ValueStr() != "Plotwise") {
		throw KOR::Exception(KOR::FormatString("'%1' is no session file (the root element is '%2', not 'Plotwise').")
							 .arg(name).arg(root->ValueStr()), FUNC_ID);
	}

	const QString sessionFolder = info.absolutePath();
	std::vector<ResultDirectory> directories;
	if (const TiXmlElement * list = root->FirstChildElement("Directories")) {
		for (const TiXmlElement * d = list->FirstChildElement("Directory"); d != nullptr;
			 d = d->NextSiblingElement("Directory"))
		{
			const TiXmlElement * pathElement = d->FirstChildElement("Path");
			// Without a "Path" element the base is the session folder.
			const QString base = resolved(sessionFolder, pathElement == nullptr ? QString(".") : valueText(pathElement));
			const TiXmlElement * sub = d->FirstChildElement("SubDir");
			if (sub == nullptr) {
				directories.push_back({ base, QDir::toNativeSeparators(base), QColor() });
				continue;
			}
			for (; sub != nullptr; sub = sub->NextSiblingElement("SubDir")) {
				// Only the value "0" switches a sub-directory off; a missing attribute or another
				// text leaves it on. When every "SubDir" is skipped, the directory adds nothing:
				// its base is listed only if it has no "SubDir" at all.
				const TiXmlAttribute * checked = KOR::attributeByName(sub, "Checked");
				if (checked != nullptr && KOR::trimValueText(checked->ValueStr()) == "0")
					continue;
				const QString text = valueText(sub);
				if (text.isEmpty())
					continue;
				ResultDirectory dir;
				dir.m_path = resolved(base, text);
				dir.m_name = text;
				if (const TiXmlAttribute * color = KOR::attributeByName(sub, "Color"))
					dir.m_color = QColor(QString::fromStdString(KOR::trimValueText(color->ValueStr())));
				directories.push_back(dir);
			}
		}
	}

	std::vector<Mapper> mappers;
	if (const TiXmlElement * list = root->FirstChildElement("Mappers")) {
		for (const TiXmlElement * m = list->FirstChildElement("Mapper"); m != nullptr; m = m->NextSiblingElement("Mapper")) {
			Mapper mapper;
			if (const TiXmlAttribute * a = KOR::attributeByName(m, "name"))
				mapper.m_name = QString::fromStdString(a->ValueStr());
			if (const TiXmlElement * q = m->FirstChildElement("Quantities")) {
				if (const TiXmlElement * first = q->FirstChildElement("Quantity"))
					mapper.m_quantity = valueText(first);
			}
			// the chart of one output file: its first extractor
			if (const TiXmlElement * extractors = m->FirstChildElement("Extractors")) {
				if (const TiXmlElement * x = extractors->FirstChildElement("Extractor")) {
					if (const TiXmlElement * f = x->FirstChildElement("ResFileFileName"))
						mapper.m_outputFile = resolved(sessionFolder, valueText(f));
				}
			}
			// A chart without an output file has nothing to draw from and is left out.
			if (mapper.m_outputFile.isEmpty())
				continue;
			if (const TiXmlElement * chart = m->FirstChildElement("ChartModel")) {
				// Kept as text because the XML tree is destroyed with the document when this
				// method returns.
				TiXmlPrinter printer;
				chart->Accept(&printer);
				mapper.m_chartModel = printer.Str();
			}
			if (mapper.m_name.isEmpty())
				mapper.m_name = QFileInfo(mapper.m_outputFile).fileName();
			mappers.push_back(mapper);
		}
	}

	// Reached only when nothing has thrown; the lists were built in locals, so the members change
	// together here.
	m_fileName = info.absoluteFilePath();
	m_directories.swap(directories);
	m_mappers.swap(mappers);
}
