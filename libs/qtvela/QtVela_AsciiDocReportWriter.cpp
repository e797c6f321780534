/*
 * Collects the whole AsciiDoc text in one string while pictures and swatches go straight to disk,
 * and commits the text file last. write() prepares the folder and the target, then walks the
 * frames: frameTitle() picks the heading and names the block it replaces, and the remaining blocks
 * are appended by kind. An AsciiDocExport carries the image folder, the file counter, the known
 * swatches and the path of a failed file through the helpers. These report failure by an empty
 * reference or false, and write() turns that into the error message.
 */
#include "QtVela_AsciiDocReportWriter.h"

#include <algorithm>
#include <map>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSaveFile>

#include "QtVela_ReportWriterHelpers.h"

namespace QtVela {

using namespace ReportWriterHelpers;

namespace {

/*! The state of one write() call. */
struct AsciiDocExport {
	QDir							imagesDir;
	QString							imagesFolder;
	// Shared by swatches and picture blocks and raised before a file name is built, so no two
	// files of one write() call get the same number.
	int								pictureCounter = 0;
	/*! swatch key (colour and size) -> reference of the file already written */
	std::map<QString, QString>		swatches;
	QString							failedFile;
};


/*! Inline passthroughs would pass raw text (HTML included) to the converted document. */
QString escapePassthroughs(QString text) {
	text.replace("+++", "\\+++");
	text.replace("$$", "\\$$");
	text.replace("pass:[", "\\pass:[");
	return text;
}


/*! A line of a text block that AsciiDoc could read as markup: it begins (after blanks) with a
	character other than a letter or digit (delimiters, lists, attribute entries, block titles,
	comments, cells), or with a word followed by "::" (directives and block macros).
*/
bool lineNeedsNeutralising(const QString & line) {
	static const QRegularExpression macro(QStringLiteral("^[ \\t]*[\\w-]+::"));
	qsizetype i = 0;
	while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
		++i;
	if (i == line.size())
		return false;
	if (!line[i].isLetterOrNumber())
		return true;
	// Catches lines that start with a letter, such as include::x[], which the test of the first
	// character lets through.
	return macro.match(line).hasMatch();
}


QString neutralisedTextBlock(const QString & text) {
	QStringList lines = escapePassthroughs(text).split('\n');
	for (QString & line : lines) {
		// A leading {empty} expands to nothing but moves the markup away from the line start: "*
		// a" becomes "{empty}* a". Blank lines stay as they are, since they separate paragraphs.
		if (lineNeedsNeutralising(line))
			line.prepend("{empty}");
	}
	return lines.join('\n');
}


/*! The heading of a frame's section; 'leftOut' becomes the index of the text block the heading
	replaces (unchanged when none).
*/
QString frameTitle(const SemanticFrame & frame, int frameNumber, size_t & leftOut) {
	static const QRegularExpression heading(QStringLiteral("<h([1-6])[^>]*>(.*?)</h\\1>"),
		QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
	for (size_t i = 0; i < frame.blocks.size(); ++i) {
		const SemanticBlock & block = frame.blocks[i];
		if (block.kind != SemanticBlock::Text)
			continue;
		const QString whole = blockText(block).trimmed();
		if (whole.isEmpty())
			continue;
		if (!block.html.isEmpty()) {
			const QRegularExpressionMatch match = heading.match(block.html);
			if (match.hasMatch()) {
				const QString title = plainText(match.captured(2)).trimmed();
				if (!title.isEmpty()) {
					// The block is dropped when the heading is its whole text. Otherwise it stays,
					// so that the text around the heading is not lost, and the title then appears
					// in the body too.
					if (title == whole)
						leftOut = i;
					return title;
				}
			}
		}
		// Without a usable heading the first line serves as title; a block of a single line is
		// then left out of the body.
		const QString title = firstLine(whole);
		if (title == whole)
			leftOut = i;
		return title;
	}
	const QString cellTitle = tableTitle(frame);
	if (!cellTitle.isEmpty())
		return cellTitle;
	return QCoreApplication::translate("QObject", "Frame %1").arg(frameNumber);
}


/*! Width or height of a cell range: the sizes of the spanned columns (rows), a column (row)
	without format taking an equal share of the table size.
*/
double spannedSize(const std::vector<TableExportSizeFormat> & formats, unsigned first, unsigned span,
				   unsigned count, int tableSize)
{
	double size = 0;
	// The test against 'count' cuts off a span that runs past the table. For a table 600 wide with
	// 4 columns and no formats, a span of 2 gives 150 + 150 = 300.
	for (unsigned i = first; i < first + span && i < count; ++i)
		size += i < formats.size() ? formats[i].size : static_cast<double>(tableSize) / count;
	return size;
}


/*! The reference of a PNG swatch of the cell's colour and size, written once per colour and size;
	empty when the file could not be written.
*/
QString swatchReference(AsciiDocExport & out, const TableExportModel & table, unsigned row, unsigned col,
						const TableExportCell & cell, int & width, int & height)
{
	// Margins can use up the whole cell, and an image needs at least one pixel, hence the lower
	// limit of 1.
	width = std::max(1, qRound(spannedSize(table.columnFormats, col, cell.colSpan, table.cols, table.sizeWidth)
							   - cell.leftMargin - cell.rightMargin));
	height = std::max(1, qRound(spannedSize(table.rowFormats, row, cell.rowSpan, table.rows, table.sizeHeight)
								- cell.topMargin - cell.bottomMargin));
	const QColor & color = cell.backgroundColor;
	// The size is part of the key because the file is drawn in its final size: red cells of 40 x
	// 10 and 80 x 10 need two files.
	const QString key = QString("%1_%2_%3_%4_%5_%6").arg(color.red()).arg(color.green()).arg(color.blue())
		.arg(color.alpha()).arg(width).arg(height);
	const auto known = out.swatches.find(key);
	if (known != out.swatches.end())
		return known->second;

	++out.pictureCounter;
	const QString fileName = QString("swatch_%1_%2.png").arg(key).arg(out.pictureCounter);
	QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
	image.fill(Qt::transparent);
	image.fill(color);
	const QString path = out.imagesDir.filePath(fileName);
	if (!image.save(path, "PNG")) {
		out.failedFile = path;
		return QString();
	}
	const QString reference = out.imagesFolder + "/" + fileName;
	out.swatches[key] = reference;
	return reference;
}


QString cellPrefix(const TableExportCell & cell) {
	// The prefix holds columns, a dot, rows and a plus: 2 columns and 3 rows give 2.3+|, 2 columns
	// alone 2+|, 3 rows alone .3+|.
	if (cell.colSpan > 1 && cell.rowSpan > 1)
		return QString("%1.%2+|").arg(cell.colSpan).arg(cell.rowSpan);
	if (cell.colSpan > 1)
		return QString("%1+|").arg(cell.colSpan);
	if (cell.rowSpan > 1)
		return QString(".%1+|").arg(cell.rowSpan);
	return "|";
}


QString columnSpecification(const TableExportModel & table) {
	// Formats are used when their number equals the column count and their sum is positive. Sizes
	// 100, 200 and 100 give 25%,50%,25%, and a column of size 0 still gets 1%. Otherwise the
	// columns share the width equally, for example 3* for three columns.
	if (table.columnFormats.size() == table.cols) {
		double total = 0;
		for (const TableExportSizeFormat & format : table.columnFormats)
			total += std::max(0.0, format.size);
		if (total > 0) {
			QStringList shares;
			for (const TableExportSizeFormat & format : table.columnFormats)
				shares << QString("%1%").arg(std::max(1, qRound(std::max(0.0, format.size) * 100 / total)));
			return shares.join(',');
		}
	}
	return QString("%1*").arg(table.cols);
}


bool writeTable(AsciiDocExport & out, QString & text, const TableExportModel & table) {
	if (table.rows == 0 || table.cols == 0)
		return true;
	text += "[cols=\"" + columnSpecification(table) + "\"]\n";
	text += "|===\n";
	for (unsigned r = 0; r < table.rows; ++r) {
		if (table.headerRows > 0 && r == table.headerRows)
			text += "\n";
		if (r >= table.cells.size())
			continue;
		const std::vector<TableExportCell> & row = table.cells[r];
		for (unsigned c = 0; c < row.size() && c < table.cols; ++c) {
			const TableExportCell & cell = row[c];
			// The prefix of the spanning cell already claims this place; writing the covered cell
			// too would shift the rest of the table.
			if (cell.covered)
				continue;
			QString line = cellPrefix(cell);
			const QString plain = plainText(cell.text);
			if (plain.trimmed().isEmpty()) {
				const QColor & color = cell.backgroundColor;
				// A swatch is drawn for a visible colour that stands out from the table
				// background; without a valid table background, a visible cell colour counts as
				// different.
				const bool differs = !table.background.isValid() || color.rgba() != table.background.rgba();
				if (color.isValid() && color.alpha() > 0 && differs) {
					int width = 0;
					int height = 0;
					const QString reference = swatchReference(out, table, r, c, cell, width, height);
					if (reference.isEmpty())
						return false;
					line += QString("image:%1[\"\",width=%2,height=%3]").arg(reference).arg(width).arg(height);
				}
				line += " ";
			}
			QString content = plain;
			// Line breaks become blanks to keep the cell on one line, and | is escaped because it
			// would start a new cell.
			content.replace('\n', ' ').replace('\r', ' ').replace("|", "\\|");
			line += escapePassthroughs(content.trimmed());
			text += line + "\n";
		}
	}
	text += "|===\n\n";
	return true;
}


/*! Writes the PNG of a picture block; the reference relative to the document, or empty when the
	file could not be written.
*/
QString writePicture(AsciiDocExport & out, const QByteArray & png, int frameNumber, int blockNumber) {
	++out.pictureCounter;
	const QString fileName = QString("frame_%1_block_%2_%3.png").arg(frameNumber).arg(blockNumber).arg(out.pictureCounter);
	const QString path = out.imagesDir.filePath(fileName);
	QFile file(path);
	// flush() is part of the test because buffered data can still fail to reach the file after
	// write() has reported the full size.
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size() || !file.flush()) {
		out.failedFile = path;
		return QString();
	}
	return out.imagesFolder + "/" + fileName;
}

} // namespace


QString AsciiDocReportWriter::formatId() const {
	return "asciidoc";
}


QString AsciiDocReportWriter::displayName() const {
	return QCoreApplication::translate("QObject", "AsciiDoc");
}


QString AsciiDocReportWriter::fileFilter() const {
	return QCoreApplication::translate("QObject", "AsciiDoc file (*.adoc)");
}


QStringList AsciiDocReportWriter::fileExtensions() const {
	return { "adoc" };
}


bool AsciiDocReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const {
	auto fail = [errorMessage](const QString & text) {
		if (errorMessage != nullptr)
			*errorMessage = text;
		return false;
	};
	QDir dir = QFileInfo(filePath).absoluteDir();
	if (!dir.exists() && !dir.mkpath("."))
		return fail(message("Cannot create directory '%1'.", dir.absolutePath()));
	AsciiDocExport out;
	out.imagesFolder = imagesFolderName(filePath);
	out.imagesDir = QDir(dir.filePath(out.imagesFolder));
	if (!out.imagesDir.exists() && !out.imagesDir.mkpath("."))
		return fail(message("Cannot create image directory '%1'.", out.imagesDir.absolutePath()));
	// the target is replaced only when everything was written
	QSaveFile file(filePath);
	// Opened before the pictures are written, so that a target that cannot be opened ends the
	// export early.
	if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
		return fail(message("Cannot open file '%1' for writing.", filePath));

	QString text = "= Report Export\n:toc:\n\n";
	text += QCoreApplication::translate("QObject", "Exported: %1")
		.arg(QDateTime::currentDateTime().toString(Qt::ISODate)) + "\n\n";

	for (size_t f = 0; f < document.frames.size(); ++f) {
		const SemanticFrame & frame = document.frames[f];
		const int frameNumber = static_cast<int>(f) + 1;
		// An index past the end means that no block is left out.
		size_t leftOut = frame.blocks.size();
		text += "== " + escapePassthroughs(frameTitle(frame, frameNumber, leftOut)) + "\n\n";
		for (size_t b = 0; b < frame.blocks.size(); ++b) {
			if (b == leftOut)
				continue;
			const SemanticBlock & block = frame.blocks[b];
			switch (block.kind) {
				case SemanticBlock::Text: {
					QString content = blockText(block);
					if (content.trimmed().isEmpty())
						break;
					// CR LF goes first; replacing single CRs before it would turn one line end
					// into two, which AsciiDoc reads as a paragraph break.
					content.replace("\r\n", "\n").replace('\r', '\n');
					text += neutralisedTextBlock(content) + "\n\n";
				} break;
				case SemanticBlock::Table:
					if (!writeTable(out, text, block.table))
						return fail(message("Cannot write file '%1'.", out.failedFile));
					break;
				case SemanticBlock::Chart:
				case SemanticBlock::Image: {
					// A block with its own imagePath is referenced as it stands; PNG data are
					// written when that path is empty. A block with neither is skipped.
					QString target = block.imagePath;
					if (target.isEmpty() && !block.pngData.isEmpty()) {
						target = writePicture(out, block.pngData, frameNumber, static_cast<int>(b) + 1);
						if (target.isEmpty())
							return fail(message("Cannot write file '%1'.", out.failedFile));
					}
					if (target.isEmpty())
						break;
					const QString caption = block.caption.trimmed();
					text += "image::" + target + "["
						+ (caption.isEmpty() ? QCoreApplication::translate("QObject", "Figure") : caption) + "]\n\n";
				} break;
				case SemanticBlock::PageBreak:
					text += "<<<\n\n";
					break;
				default:
					break;
			}
		}
	}

	const QByteArray bytes = text.toUtf8();
	if (file.write(bytes) != bytes.size() || !file.commit())
		return fail(message("Cannot write file '%1'.", filePath));
	return true;
}

} // namespace QtVela
