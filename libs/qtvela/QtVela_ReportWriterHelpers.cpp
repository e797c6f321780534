/*
 * Boils rich text, table cells and file names of a report down to plain strings and sums for the
 * export writers. The functions keep no state; blockText() and tableTitle() both reach the visible
 * text through plainText(), and tableTitle() then cuts it with firstLine().
 */
#include "QtVela_ReportWriterHelpers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextDocument>

#include "QtVela_SemanticDocument.h"

namespace QtVela {
namespace ReportWriterHelpers {

QString plainText(const QString & richText) {
	if (richText.isEmpty())
		return QString();
	QTextDocument document;
	document.setHtml(richText);
	return document.toPlainText();
}


QString blockText(const SemanticBlock & block) {
	return block.html.isEmpty() ? block.text : plainText(block.html);
}


QString firstLine(const QString & text) {
	const qsizetype lineFeed = text.indexOf('\n');
	return (lineFeed < 0 ? text : text.left(lineFeed)).trimmed();
}


QString tableTitle(const SemanticFrame & frame) {
	for (const SemanticBlock & block : frame.blocks) {
		if (block.kind != SemanticBlock::Table)
			continue;
		for (const std::vector<TableExportCell> & row : block.table.cells) {
			for (const TableExportCell & cell : row) {
				if (cell.covered)
					continue;
				// Trimmed before firstLine() cuts, so a cell that begins with an empty paragraph
				// still gives a title.
				const QString text = plainText(cell.text).trimmed();
				if (!text.isEmpty())
					return firstLine(text);
			}
		}
	}
	return QString();
}


QString imagesFolderName(const QString & filePath) {
	// "out/report.v2.html" gives "report.v2_images": just the last suffix goes.
	return QFileInfo(filePath).completeBaseName() + "_images";
}


double columnSizeSum(const TableExportModel & table) {
	double sum = 0;
	for (unsigned c = 0; c < table.cols; ++c) {
		// With sizeWidth 300, four columns and two formats of 50 and -1 the sum is 50 + 0 + 75 +
		// 75 = 200.
		const double size = c < table.columnFormats.size() ? table.columnFormats[c].size
														 : static_cast<double>(table.sizeWidth) / table.cols;
		if (size > 0)
			sum += size;
	}
	return sum;
}


QString message(const char * text, const QString & argument) {
	return QCoreApplication::translate("QObject", text).arg(argument);
}

} // namespace ReportWriterHelpers
} // namespace QtVela
