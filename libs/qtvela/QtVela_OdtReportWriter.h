#ifndef QtVela_OdtReportWriterH
#define QtVela_OdtReportWriterH

#include <map>
#include <set>
#include <vector>

#include <QByteArray>
#include <QString>

#include "QtVela_Export.h"
#include "QtVela_ReportDocumentWriter.h"

class QTextDocument;

namespace QtVela {

/*! A file to add to or replace in an OpenDocument package. */
struct QTVELA_EXPORT OdtPackagePart {
	QString		path;
	QString		mediaType;
	QByteArray	data;
};

/*! What an ODT export prepares beyond the package that Qt's writer makes: files to add or replace
	(vector pictures, the page-style document "styles.xml", the header logo) and indexes into the
	written content for a post-processor that restyles it.
*/
struct QTVELA_EXPORT OdtPackagePatch {
	/*! In the order the writer met them. */
	std::vector<OdtPackagePart>			parts;
	/*! Block format index of a heading paragraph -> level 1 to 4 ("Heading_20_<level>"). */
	std::map<int, int>					headingLevels;
	/*! Picture number -> path of its SVG part; the content shows it as "report-image-<number>". */
	std::map<int, QString>				vectorPictures;
	/*! One list per table of the content in document order, one entry per grid position row by row:
		the cell's colour as "#rrggbb", or empty (no colour, covered, missing).
	*/
	std::vector<std::vector<QString>>	tableCellBackgrounds;
	/*! Block format indexes of the empty paragraphs just before and after tables. */
	std::set<int>						spacerBlockFormats;
};

/*! Writes a report's content as an OpenDocument Text package: the content is rebuilt as a Qt rich
	text document (paragraphs, tables, embedded pictures, page breaks, headings found from bold font
	sizes) and written by Qt's OpenDocument writer, all-or-nothing. The package is then completed
	where Qt's writer falls short of the format or drops what the text document knows: spanned
	table cells get their covered cells, the tab Qt puts before the line breaks of a cell is
	dropped, header rows are marked as such (repeated on every page a table runs onto), every row
	is kept on one page, coloured cells get their colour as background, pictures are linked as the
	format asks, and the entries are readable by everyone who unpacks them. Pictures go in with at
	most 300 pixels per inch of their printed size. The page style, header and footer
	and the vector pictures are prepared as a package patch and handed to patchPackage(), which
	leaves the package as Qt wrote it here; a derived writer may apply it.
*/
class QTVELA_EXPORT OdtReportWriter : public ReportDocumentWriter {
public:
	QString formatId() const override;
	QString displayName() const override;
	QString fileFilter() const override;
	QStringList fileExtensions() const override;
	bool write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const override;
	/*! Applies the patch to the written package; returns true and changes nothing here. */
	virtual bool patchPackage(const QString & filePath, const OdtPackagePatch & patch, QString * errorMessage) const;

	/*! The page-style document: fonts, paragraph styles of body text, headings, header and footer,
		the page layout and the master page with header and footer content.
	*/
	QByteArray buildStylesXml(const SemanticDocument & document) const;
	/*! Builds the text document that write() hands to Qt's writer (empty 'textDocument' expected)
		and the parts of the patch met on the way; false with a message when a picture cannot be
		decoded or loaded.
	*/
	bool buildTextDocument(const SemanticDocument & document, QTextDocument & textDocument,
						   OdtPackagePatch & patch, QString * errorMessage) const;
};

} // namespace QtVela

#endif // QtVela_OdtReportWriterH
