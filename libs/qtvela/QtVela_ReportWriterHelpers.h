#ifndef QtVela_ReportWriterHelpersH
#define QtVela_ReportWriterHelpersH

// Small functions shared by the report export writers (not exported).

#include <QString>

namespace QtVela {

struct SemanticBlock;
struct SemanticFrame;
struct TableExportModel;

namespace ReportWriterHelpers {

/*! The text of a rich text as a text document shows it (paragraphs become line feeds); an empty
	text stays empty.
*/
QString plainText(const QString & richText);
/*! The plain text of the block's html when that is not empty, else its text unchanged. */
QString blockText(const SemanticBlock & block);
/*! The text up to the first line feed, trimmed. */
QString firstLine(const QString & text);
/*! The first line of the first cell with text (covered cells skipped) of the frame's tables, row
	by row; empty when there is none.
*/
QString tableTitle(const SemanticFrame & frame);
/*! Name of the picture folder beside a target file: its complete base name + "_images". */
QString imagesFolderName(const QString & filePath);
/*! Sum of the column sizes of a table (a column without format takes sizeWidth / cols, negative
	sizes count as 0).
*/
double columnSizeSum(const TableExportModel & table);
/*! A translated message of the writers (context "QObject") with one argument. */
QString message(const char * text, const QString & argument);

} // namespace ReportWriterHelpers
} // namespace QtVela

#endif // QtVela_ReportWriterHelpersH
