#ifndef QtVela_AsciiDocReportWriterH
#define QtVela_AsciiDocReportWriterH

#include "QtVela_Export.h"
#include "QtVela_ReportDocumentWriter.h"

namespace QtVela {

/*! Writes a report's content as AsciiDoc: one level-1 section per frame, paragraphs, tables with
	column widths, spans and colour swatches for coloured empty cells, block images and page breaks.
	Pictures go as PNG files into the folder "<base name>_images" beside the file.

	The file is written all-or-nothing; a picture that cannot be written or a failed write makes
	write() return false ("Cannot write file '%1'.") and leaves an existing target untouched.
	Texts of the report are written so that they cannot change the document's structure: lines
	that AsciiDoc would read as markup (block delimiters, lists, directives such as include::,
	attribute entries) get "{empty}" in front, and inline passthroughs are escaped.
*/
class QTVELA_EXPORT AsciiDocReportWriter : public ReportDocumentWriter {
public:
	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const override;
};

} // namespace QtVela

#endif // QtVela_AsciiDocReportWriterH
