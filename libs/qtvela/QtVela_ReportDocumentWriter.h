#ifndef QtVela_ReportDocumentWriterH
#define QtVela_ReportDocumentWriterH

#include <QString>
#include <QStringList>

#include "QtVela_Export.h"
#include "QtVela_SemanticDocument.h"

namespace QtVela {

/*! An export format of reports. Writers are stateless: one object writes any number of documents.
	write() creates the target's folder when missing, writes the file and its pictures and returns
	false on failure, with one translated message naming the folder or file in 'errorMessage'
	(when not null). Nothing is thrown.
*/
class QTVELA_EXPORT ReportDocumentWriter {
public:
	virtual ~ReportDocumentWriter();
	/*! Short lower-case id of the format. */
	virtual QString formatId() const = 0;
	/*! Translated name shown to the user. */
	virtual QString displayName() const = 0;
	/*! Translated file-dialog filter; unique among the writers. */
	virtual QString fileFilter() const = 0;
	/*! Extensions without dot, the default first; never empty. */
	virtual QStringList fileExtensions() const = 0;
	virtual bool write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const = 0;
};

} // namespace QtVela

#endif // QtVela_ReportDocumentWriterH
