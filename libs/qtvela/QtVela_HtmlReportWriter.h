#ifndef QtVela_HtmlReportWriterH
#define QtVela_HtmlReportWriterH

#include "QtVela_Export.h"
#include "QtVela_ReportDocumentWriter.h"

namespace QtVela {

/*! Writes a report's content as one XHTML page with an embedded style sheet: a title block, then
	one section per frame with its heading and its blocks. Pictures that are not files already go
	as PNG files into the folder "<base name>_images" beside the page and are referenced by
	relative, percent-encoded paths. The page is written all-or-nothing.
*/
class QTVELA_EXPORT HtmlReportWriter : public ReportDocumentWriter {
public:
	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const override;
};

} // namespace QtVela

#endif // QtVela_HtmlReportWriterH
