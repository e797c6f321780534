/*
 * Streams a SemanticDocument into a page while it walks the frames, so nothing is assembled in
 * memory first. write() makes the target folder and the picture folder, opens the page, then
 * writes the head and one section per frame; frameTitle() picks the heading and tells write()
 * which block that heading uses up. Picture data goes to disk during this walk, before the page
 * itself is committed as the last step. A failure in between returns false and leaves an earlier
 * page as it was, while pictures already written stay in their folder.
 */
#include "QtVela_HtmlReportWriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamWriter>

#include "QtVela_ReportWriterHelpers.h"

namespace QtVela {

using namespace ReportWriterHelpers;

namespace {

// The rules go out through writeTextElement(), which escapes '<', '>', '&' and quotes. A browser
// that reads the page as HTML does not decode such escapes inside a style element, so keep the
// rules without these characters. The pre-wrap rule is what keeps the line breaks of text blocks
// visible.
const char * const STYLE_SHEET =
	"body{font-family:Segoe UI,Arial,sans-serif;margin:2rem;line-height:1.45;}h1,h2{color:#1f2d3d;}"
	".exported{color:#667;}.report-frame{margin-bottom:2rem;}.report-text{white-space:pre-wrap;}"
	".report-table{border-collapse:collapse;width:100%;margin:1rem 0;}"
	".report-table th,.report-table td{border:1px solid #9aa5b1;padding:0.35rem;vertical-align:top;}"
	".report-image{margin:1rem 0;width:100%;}"
	".report-image img{display:block;max-width:100%;height:auto;width:auto;}"
	".page-break{page-break-before:always;border:0;margin:2rem 0;}";


// mkpath(".") creates the directory that 'dir' itself names, with its missing parents.
// 'errorMessage' may be null; the result is then the only sign of failure.
bool ensureDirectory(QDir & dir, QString * errorMessage) {
	if (dir.exists() || dir.mkpath("."))
		return true;
	if (errorMessage != nullptr)
		*errorMessage = message("Cannot create directory '%1'.", dir.absolutePath());
	return false;
}


/*! The heading of a frame's section; 'titleBlockIndex' becomes the index of the block that the
	heading replaces, or the number of blocks.
*/
QString frameTitle(const SemanticFrame & frame, int frameNumber, size_t & titleBlockIndex) {
	// The number of blocks stands for "no block replaced": the loop in write() never reaches that
	// index, so it skips nothing.
	titleBlockIndex = frame.blocks.size();
	for (size_t i = 0; i < frame.blocks.size(); ++i) {
		const QString whole = blockText(frame.blocks[i]).trimmed();
		if (whole.isEmpty())
			continue;
		const QString title = firstLine(whole);
		// Only a block that the heading repeats in full is dropped. A block "Sales" becomes the
		// heading alone; a block "Sales" with a second line "North" gives the heading "Sales" and
		// is still written whole, so that "North" is not lost.
		if (title == whole)
			titleBlockIndex = i;
		return title;
	}
	// Reached when no block has any text. The index still says "none" here, so a table that lends
	// its title is written as well.
	const QString cellTitle = tableTitle(frame);
	if (!cellTitle.isEmpty())
		return cellTitle;
	return QCoreApplication::translate("QObject", "Frame %1").arg(frameNumber);
}


// Gives the CSS form #rrggbbaa with the alpha last, whereas QColor::name(QColor::HexArgb) puts it
// first. Each component is padded to two hex digits: red 255, green 5, blue 128, opaque gives
// "#ff0580ff".
QString cssColor(const QColor & color) {
	QString css = "#";
	for (int component : { color.red(), color.green(), color.blue(), color.alpha() })
		css += QString("%1").arg(component, 2, 16, QChar('0'));
	return css;
}


void writeTable(QXmlStreamWriter & xml, const TableExportModel & table) {
	if (table.rows == 0 || table.cols == 0)
		return;
	xml.writeStartElement("table");
	xml.writeAttribute("class", "report-table");
	for (unsigned r = 0; r < table.rows; ++r) {
		xml.writeStartElement("tr");
		for (unsigned c = 0; c < table.cols && r < table.cells.size(); ++c) {
			// The cell rows may be shorter than 'cols' says, so the index is checked before the
			// cell is read. A covered cell writes nothing because a spanning neighbour fills its
			// place: with a colSpan of 2 in column 0 and column 1 covered, the row gets one
			// element with colspan 2.
			if (c >= table.cells[r].size() || table.cells[r][c].covered)
				continue;
			const TableExportCell & cell = table.cells[r][c];
			xml.writeStartElement(r < table.headerRows ? "th" : "td");
			// Attributes must follow the start tag directly; once text is written the tag is
			// closed. Spans of 1 are the HTML default and are left out.
			if (cell.colSpan > 1)
				xml.writeAttribute("colspan", QString::number(cell.colSpan));
			if (cell.rowSpan > 1)
				xml.writeAttribute("rowspan", QString::number(cell.rowSpan));
			if (cell.backgroundColor.isValid() && cell.backgroundColor.alpha() > 0)
				xml.writeAttribute("style", QString("background-color:%1;").arg(cssColor(cell.backgroundColor)));
			if (!cell.text.isEmpty())
				xml.writeCharacters(plainText(cell.text));
			xml.writeEndElement();
		}
		xml.writeEndElement();
	}
	xml.writeEndElement();
}

} // namespace


QString HtmlReportWriter::formatId() const {
	return "html";
}


QString HtmlReportWriter::displayName() const {
	return QCoreApplication::translate("QObject", "HTML");
}


QString HtmlReportWriter::fileFilter() const {
	return QCoreApplication::translate("QObject", "HTML file (*.html *.htm)");
}


QStringList HtmlReportWriter::fileExtensions() const {
	return { "html", "htm" };
}


bool HtmlReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const {
	auto fail = [errorMessage](const QString & text) {
		if (errorMessage != nullptr)
			*errorMessage = text;
		return false;
	};
	QDir dir = QFileInfo(filePath).absoluteDir();
	if (!ensureDirectory(dir, errorMessage))
		return false;
	const QString imagesFolder = imagesFolderName(filePath);
	QDir imagesDir(dir.filePath(imagesFolder));
	if (!ensureDirectory(imagesDir, errorMessage))
		return false;
	// relative to the page: every path segment percent-encoded, so that blanks and '#' link
	const QString encodedFolder = QString::fromLatin1(QUrl::toPercentEncoding(imagesFolder));

	// the target is replaced only when the whole page was written
	QSaveFile file(filePath);
	// If write() returns before commit(), the QSaveFile discards its temporary file when it is
	// destroyed. Text mode converts line ends; the picture files are opened without it, as it
	// would damage their bytes.
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
		return fail(message("Cannot open file '%1' for writing.", filePath));

	QXmlStreamWriter xml(&file);
	xml.setAutoFormatting(true);
	xml.writeStartDocument("1.0");
	xml.writeDTD("<!DOCTYPE html>");
	xml.writeStartElement("html");
	xml.writeDefaultNamespace("http://www.w3.org/1999/xhtml");
	xml.writeStartElement("head");
	// The attribute that follows still belongs to this empty element, since the writer closes it
	// only at the next write. The same holds for img and hr below.
	xml.writeEmptyElement("meta");
	xml.writeAttribute("charset", "utf-8");
	xml.writeTextElement("title", "Report Export");
	xml.writeTextElement("style", STYLE_SHEET);
	xml.writeEndElement(); // head
	xml.writeStartElement("body");
	xml.writeTextElement("h1", "Report Export");
	xml.writeStartElement("p");
	xml.writeAttribute("class", "exported");
	xml.writeCharacters(QCoreApplication::translate("QObject", "Exported: %1")
		.arg(QDateTime::currentDateTime().toString(Qt::ISODate)));
	xml.writeEndElement();

	// Counts through the whole document, not per frame, and only pictures that are written here.
	// The first one, in block 3 of frame 2, becomes "frame_2_block_3_1.png".
	int pictureNumber = 0;
	for (size_t f = 0; f < document.frames.size(); ++f) {
		const SemanticFrame & frame = document.frames[f];
		const int frameNumber = static_cast<int>(f) + 1;
		size_t titleBlockIndex = 0;
		xml.writeStartElement("section");
		xml.writeAttribute("class", "report-frame");
		xml.writeTextElement("h2", frameTitle(frame, frameNumber, titleBlockIndex));
		for (size_t b = 0; b < frame.blocks.size(); ++b) {
			if (b == titleBlockIndex)
				continue;
			const SemanticBlock & block = frame.blocks[b];
			switch (block.kind) {
				case SemanticBlock::Text:
					xml.writeStartElement("div");
					xml.writeAttribute("class", "report-text");
					xml.writeCharacters(blockText(block));
					xml.writeEndElement();
					break;
				case SemanticBlock::Table:
					if (!block.caption.trimmed().isEmpty())
						xml.writeTextElement("p", block.caption.trimmed());
					writeTable(xml, block.table);
					break;
				case SemanticBlock::Chart:
				case SemanticBlock::Image: {
					// A path that the block brings along wins over its data and is used as the
					// link unchanged. With neither path nor data the block leaves no trace, not
					// even its caption.
					QString source = block.imagePath;
					if (source.isEmpty() && !block.pngData.isEmpty()) {
						++pictureNumber;
						const QString fileName = QString("frame_%1_block_%2_%3.png")
							.arg(frameNumber).arg(b + 1).arg(pictureNumber);
						const QString path = imagesDir.filePath(fileName);
						QFile picture(path);
						if (!picture.open(QIODevice::WriteOnly | QIODevice::Truncate))
							return fail(message("Cannot open file '%1' for writing.", path));
						// write() may only fill a buffer; flush() brings a full disk to light
						// here, where it can still be reported, rather than unnoticed when the
						// file closes.
						if (picture.write(block.pngData) != block.pngData.size() || !picture.flush())
							return fail(message("Cannot write file '%1'.", path));
						// Folder and file name are encoded separately so that the slash between
						// them stays a separator.
						source = encodedFolder + "/" + QString::fromLatin1(QUrl::toPercentEncoding(fileName));
					}
					if (source.isEmpty())
						break;
					const QString caption = block.caption.trimmed();
					xml.writeStartElement("figure");
					xml.writeAttribute("class", "report-image");
					xml.writeEmptyElement("img");
					xml.writeAttribute("src", source);
					xml.writeAttribute("alt", caption.isEmpty() ? QCoreApplication::translate("QObject", "Figure") : caption);
					if (!caption.isEmpty())
						xml.writeTextElement("figcaption", caption);
					xml.writeEndElement();
				} break;
				case SemanticBlock::PageBreak:
					xml.writeEmptyElement("hr");
					xml.writeAttribute("class", "page-break");
					break;
				default:
					break;
			}
		}
		xml.writeEndElement(); // section
	}
	xml.writeEndElement(); // body
	xml.writeEndElement(); // html
	xml.writeEndDocument();
	// The order matters: after a stream error commit() is not called, so an incomplete page does
	// not replace the target.
	if (xml.hasError() || !file.commit())
		return fail(message("Cannot write file '%1'.", filePath));
	return true;
}

} // namespace QtVela
