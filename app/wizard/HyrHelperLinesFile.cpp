#include "HyrHelperLinesFile.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QXmlStreamReader>

#include <KOR_NumberText.h>

namespace HyrHelperLinesFile {

const char * const SUFFIX = ".hlml";

namespace {

void appendLines(QDomDocument & doc, QDomElement & parent, const std::vector<double> & positions) {
	for (double pos : positions) {
		QDomElement line = doc.createElement("line");
		line.setAttribute("pos", QString::number(pos, 'g', 16));
		parent.appendChild(line);
	}
}

/*! The "pos" values of the "line" children of 'parent', ascending. A line whose "pos" is missing
	or cannot be read as a number is skipped and named in 'warnings' with its line of the file.
*/
std::vector<double> readLines(const QDomElement & parent, const QString & fileName, QStringList & warnings) {
	std::vector<double> positions;
	if (parent.isNull())
		return positions;
	for (QDomElement line = parent.firstChildElement("line"); !line.isNull(); line = line.nextSiblingElement("line")) {
		const QByteArray text = line.attribute("pos").toUtf8();
		const std::string_view pos(text.constData(), static_cast<std::size_t>(text.size()));
		double value = 0;
		const KOR::NumberTextStatus status = KOR::readNumber(pos, value);
		if (status == KOR::NT_Ok) {
			positions.push_back(value);
			continue;
		}
		const std::string place = QString("line %1 of '%2'").arg(line.lineNumber()).arg(fileName).toStdString();
		warnings << QString::fromStdString(KOR::numberTextMessage(status, pos, "the position of a helper line", place)) + " "
					+ QStringLiteral("The helper line is skipped.");
	}
	std::sort(positions.begin(), positions.end());
	return positions;
}

/*! Deepest element nesting a helper-line file may have; the root element is level 1. */
const int MAX_NESTING_DEPTH = 256;

/*! Scans the elements of 'data' without building anything (the DOM parser takes time quadratic
	in the nesting depth). Returns false when an element lies deeper than MAX_NESTING_DEPTH, with
	'line' and 'column' where the scan stopped, just behind its start tag (line counted from 1,
	column as the characters read on that line, as the DOM parser reports its faults). A text
	that is not well formed ends the scan with true: the DOM parser reports its fault.
*/
bool nestingWithinLimit(const QByteArray & data, int & line, int & column) {
	QXmlStreamReader reader(data);
	int depth = 0;
	while (!reader.atEnd()) {
		const QXmlStreamReader::TokenType token = reader.readNext();
		if (token == QXmlStreamReader::StartElement) {
			if (++depth > MAX_NESTING_DEPTH) {
				line = static_cast<int>(reader.lineNumber());
				column = static_cast<int>(reader.columnNumber());
				return false;
			}
		}
		else if (token == QXmlStreamReader::EndElement)
			--depth;
	}
	return true;
}

} // namespace


QByteArray documentText(const std::vector<double> & horizontal, const std::vector<double> & vertical) {
	QDomDocument doc("helper_lines");
	QDomElement root = doc.createElement("helperLines");
	root.setAttribute("version", "1");
	doc.appendChild(root);
	QDomElement h = doc.createElement("horizontal");
	appendLines(doc, h, horizontal);
	root.appendChild(h);
	QDomElement v = doc.createElement("vertical");
	appendLines(doc, v, vertical);
	root.appendChild(v);
	return doc.toString(2).toUtf8();
}


bool parse(const QByteArray & data, const QString & fileName, std::vector<double> & horizontal,
		   std::vector<double> & vertical, QStringList & warnings, QString & errorText)
{
	QDomDocument doc;
	QString message;
	int line = 0;
	int column = 0;
	if (!nestingWithinLimit(data, line, column)) {
		errorText = QCoreApplication::translate("HyrInput2DConstructionDialog",
												"Invalid file format at line %1, column %2:\n%3")
						.arg(line).arg(column)
						.arg(QCoreApplication::translate("HyrInput2DConstructionDialog",
														 "Elements nested deeper than %1 levels.")
								 .arg(MAX_NESTING_DEPTH));
		return false;
	}
	if (!doc.setContent(data, &message, &line, &column)) {
		errorText = QCoreApplication::translate("HyrInput2DConstructionDialog",
												"Invalid file format at line %1, column %2:\n%3")
						.arg(line).arg(column).arg(message);
		return false;
	}
	const QDomElement root = doc.documentElement();
	if (root.tagName() != "helperLines") {
		errorText = QCoreApplication::translate("HyrInput2DConstructionDialog",
												"Invalid root element. Expected 'helperLines'.");
		return false;
	}
	warnings.clear();
	horizontal = readLines(root.firstChildElement("horizontal"), fileName, warnings);
	vertical = readLines(root.firstChildElement("vertical"), fileName, warnings);
	return true;
}


QString withSuffix(const QString & fileName) {
	if (fileName.endsWith(SUFFIX, Qt::CaseInsensitive))
		return fileName;
	return fileName + SUFFIX;
}

} // namespace HyrHelperLinesFile
