#include "QtVela_OdtReportWriter.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QTextTable>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>

#include "QtVela_ReportWriterHelpers.h"

namespace QtVela {

using namespace ReportWriterHelpers;

namespace {

/*! Block format property of the empty paragraphs next to tables. */
const int SPACER_PROPERTY = QTextFormat::UserProperty + 1;

/*! Namespaces of the content document. */
const QString OFFICE_NS = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
const QString STYLE_NS = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
const QString TABLE_NS = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
const QString FO_NS = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
const QString DRAW_NS = "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0";
const QString TEXT_NS = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
const QString XLINK_NS = "http://www.w3.org/1999/xlink";

/*! Resolution (dots per inch) of the pictures in the package at their printed size at most. */
const double MAX_PICTURE_DPI = 300;

/*! Page metrics of one export, in points. */
struct PageMetrics {
	double	pointsPerPixel = 0.75;
	double	textWidth = 0;
	double	textHeight = 0;
};


/*! Copies the start element the reader stands on, leaving out one attribute (when its name is
	not empty). Its namespace declarations go first, so that the element keeps the prefixes it had
	(the writer would make up a prefix of its own for a namespace not yet declared, and then
	declare the namespace twice).
*/
void copyStartElement(QXmlStreamWriter & writer, const QXmlStreamReader & reader,
					  const QString & skippedNamespace = QString(), const QString & skippedName = QString())
{
	for (const QXmlStreamNamespaceDeclaration & declaration : reader.namespaceDeclarations())
		writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
	writer.writeStartElement(reader.namespaceUri().toString(), reader.name().toString());
	for (const QXmlStreamAttribute & attribute : reader.attributes())
		if (skippedName.isEmpty() || attribute.namespaceUri() != skippedNamespace || attribute.name() != skippedName)
			writer.writeAttribute(attribute);
}


/*! The content document with what Qt's writer leaves out or adds: every grid position that a
	spanned cell covers gets its table:covered-table-cell (without them the next cell of the row
	lands in the covered column and the row ends one column short), and the tab that Qt writes
	before each line break of a cell with several paragraphs is dropped. Empty when the content
	cannot be read. A content that has covered cells already is returned as it is.
*/
QByteArray completedContent(const QByteArray & content) {
	if (content.contains("table:covered-table-cell"))
		return content;
	struct TableState {
		int					depth = 0;		// element depth of the table:table element
		int					columns = 0;
		int					column = 0;		// next grid column of the current row
		std::vector<int>	coveredRows;	// per column: rows below still covered from above
		int					cellSpan = 0;	// columns of the open cell (0: none open)
	};
	std::vector<TableState> tables;
	QByteArray result;
	QXmlStreamReader reader(content);
	QXmlStreamWriter writer(&result);
	auto writeCovered = [&](TableState & t, bool fromAbove) {
		writer.writeEmptyElement(TABLE_NS, "covered-table-cell");
		if (fromAbove && t.column < static_cast<int>(t.coveredRows.size()))
			--t.coveredRows[static_cast<std::size_t>(t.column)];
		++t.column;
	};
	// the positions at the current column that a cell above still covers
	auto writeCoveredFromAbove = [&](TableState & t) {
		while (t.column < static_cast<int>(t.coveredRows.size()) && t.coveredRows[static_cast<std::size_t>(t.column)] > 0)
			writeCovered(t, true);
	};
	int depth = 0;
	// a tab that may be the one before a line break: held back with the white space after it
	bool heldTab = false;
	QString heldSpace;
	auto releaseTab = [&]() {
		if (heldTab) {
			writer.writeEmptyElement(TEXT_NS, "tab");
			if (!heldSpace.isEmpty())
				writer.writeCharacters(heldSpace);
		}
		heldTab = false;
		heldSpace.clear();
	};
	while (!reader.atEnd()) {
		reader.readNext();
		if (heldTab) {
			if (reader.isCharacters() && reader.isWhitespace()) {
				heldSpace += reader.text();
				continue;
			}
			if (reader.isEndElement() && reader.namespaceUri() == TEXT_NS && reader.name() == u"tab") {
				--depth;
				continue;
			}
			if (reader.isStartElement() && reader.namespaceUri() == TEXT_NS && reader.name() == u"line-break") {
				heldTab = false;
				heldSpace.clear();
			}
			else {
				releaseTab();
			}
		}
		if (reader.isStartElement()) {
			++depth;
			const bool inTable = !tables.empty();
			if (reader.namespaceUri() == TEXT_NS && reader.name() == u"tab") {
				heldTab = true;
				continue;
			}
			if (reader.namespaceUri() == TABLE_NS) {
				const QXmlStreamAttributes attributes = reader.attributes();
				if (reader.name() == u"table") {
					TableState t;
					t.depth = depth;
					tables.push_back(t);
				}
				else if (inTable && reader.name() == u"table-column" && depth == tables.back().depth + 1) {
					bool ok = false;
					const int repeated = attributes.value(TABLE_NS, "number-columns-repeated").toInt(&ok);
					tables.back().columns += ok && repeated > 0 ? repeated : 1;
					tables.back().coveredRows.resize(static_cast<std::size_t>(tables.back().columns), 0);
				}
				else if (inTable && reader.name() == u"table-row" && depth == tables.back().depth + 1) {
					tables.back().column = 0;
				}
				else if (inTable && reader.name() == u"table-cell" && depth == tables.back().depth + 2) {
					TableState & t = tables.back();
					writeCoveredFromAbove(t);
					bool ok = false;
					int columns = attributes.value(TABLE_NS, "number-columns-spanned").toInt(&ok);
					columns = ok && columns > 0 ? columns : 1;
					int rows = attributes.value(TABLE_NS, "number-rows-spanned").toInt(&ok);
					rows = ok && rows > 0 ? rows : 1;
					for (int c = t.column; c < t.column + columns && c < static_cast<int>(t.coveredRows.size()); ++c)
						t.coveredRows[static_cast<std::size_t>(c)] = rows - 1;
					t.cellSpan = columns;
				}
			}
			copyStartElement(writer, reader);
		}
		else if (reader.isEndElement()) {
			if (!tables.empty() && reader.namespaceUri() == TABLE_NS) {
				TableState & t = tables.back();
				if (reader.name() == u"table-cell" && depth == t.depth + 2) {
					writer.writeCurrentToken(reader);
					++t.column;
					for (int c = 1; c < t.cellSpan; ++c)
						writeCovered(t, false);
					t.cellSpan = 0;
					--depth;
					continue;
				}
				if (reader.name() == u"table-row" && depth == t.depth + 1) {
					// positions covered from above at the end of the row
					for (;;) {
						writeCoveredFromAbove(t);
						if (t.column >= static_cast<int>(t.coveredRows.size())
							|| t.coveredRows[static_cast<std::size_t>(t.column)] <= 0)
							break;
					}
				}
				if (reader.name() == u"table" && depth == t.depth)
					tables.pop_back();
			}
			writer.writeCurrentToken(reader);
			--depth;
		}
		else {
			writer.writeCurrentToken(reader);
		}
	}
	releaseTab();
	if (reader.hasError())
		return QByteArray();
	return result;
}


/*! What the content of Qt's writer leaves out of one table of the text document. */
struct TableRestyle {
	int						columns = 0;
	/*! The first rows that repeat at the top of every page the table runs onto. */
	int						headerRows = 0;
	/*! Per grid position row by row: the cell's colour as "#rrggbb", or empty. */
	std::vector<QString>	cellColours;
	/*! The table's own colour (empty: none); a cell of this colour needs no background of its own. */
	QString					background;
};


/*! Name of the row style that keeps a table row on one page. */
const char * const WHOLE_ROW_STYLE = "RowWhole";


/*! Walks the tables of a content document (with its covered cells) and tells for every cell
	start which table of the document it belongs to and at which grid position it stands.
*/
class TableGridWalker {
public:
	struct Cell {
		int	table = -1;
		int	row = -1;
		int	column = -1;
	};

	/*! Call for every token; 'depth' is the element depth after a start, before an end. */
	void start(const QXmlStreamReader & reader, int depth) {
		if (reader.namespaceUri() != TABLE_NS)
			return;
		if (reader.name() == u"table") {
			m_open.push_back(Open{ m_next++, depth, -1, 0 });
		}
		else if (!m_open.empty() && reader.name() == u"table-row" && depth == m_open.back().depth + 1) {
			++m_open.back().row;
			m_open.back().column = 0;
		}
	}
	void end(const QXmlStreamReader & reader, int depth) {
		if (m_open.empty() || reader.namespaceUri() != TABLE_NS)
			return;
		Open & t = m_open.back();
		if ((reader.name() == u"table-cell" || reader.name() == u"covered-table-cell") && depth == t.depth + 2)
			++t.column;
		else if (reader.name() == u"table" && depth == t.depth)
			m_open.pop_back();
	}
	/*! The position of a cell that starts here; table -1 for any other element. */
	Cell cellAt(const QXmlStreamReader & reader, int depth) const {
		if (m_open.empty() || reader.namespaceUri() != TABLE_NS || reader.name() != u"table-cell"
			|| depth != m_open.back().depth + 2)
			return Cell();
		return Cell{ m_open.back().table, m_open.back().row, m_open.back().column };
	}
	/*! The table whose row starts or ends here (-1: none) and the row's number in it. */
	int rowTable(const QXmlStreamReader & reader, int depth, int * row) const {
		if (m_open.empty() || reader.namespaceUri() != TABLE_NS || reader.name() != u"table-row"
			|| depth != m_open.back().depth + 1)
			return -1;
		*row = m_open.back().row;
		return m_open.back().table;
	}
	/*! The table that starts or ends here, -1 for any other element. */
	int tableAt(const QXmlStreamReader & reader, int depth) const {
		if (m_open.empty() || reader.namespaceUri() != TABLE_NS || reader.name() != u"table"
			|| depth != m_open.back().depth)
			return -1;
		return m_open.back().table;
	}
	int tableCount() const { return m_next; }

private:
	struct Open {
		int	table;
		int	depth;
		int	row;
		int	column;
	};
	std::vector<Open>	m_open;
	int					m_next = 0;
};


/*! The colour of a cell from the tables' lists; empty when there is none. */
QString cellColour(const std::vector<TableRestyle> & tables, const TableGridWalker::Cell & cell) {
	if (cell.table < 0 || cell.table >= static_cast<int>(tables.size()))
		return QString();
	const TableRestyle & t = tables[static_cast<std::size_t>(cell.table)];
	const long index = static_cast<long>(cell.row) * t.columns + cell.column;
	if (cell.column >= t.columns || index < 0 || index >= static_cast<long>(t.cellColours.size()))
		return QString();
	const QString & colour = t.cellColours[static_cast<std::size_t>(index)];
	return colour == t.background ? QString() : colour;
}


/*! The completed content (completedContent()) with what the text document knew and Qt's writer
	drops: the header rows of a table as header rows, repeated on every page the table runs onto;
	every row kept on one page; the colour of a coloured cell (a material's swatch, for one) as the
	cell's background; and the link type of the pictures that the format asks for. 'tables' holds
	one entry per table of the content in document order; when their numbers differ, the tables
	are left as they are. Empty when the content cannot be read.
*/
QByteArray restyledContent(const QByteArray & content, const std::vector<TableRestyle> & tables) {
	// first pass: the cell properties of the automatic cell styles and the coloured cells' styles
	std::map<QString, QXmlStreamAttributes> cellProperties;
	std::map<std::pair<QString, QString>, QString> colouredStyles;	// (style, colour) -> new style
	int tableCount = 0;
	{
		QXmlStreamReader reader(content);
		TableGridWalker walker;
		int depth = 0;
		bool inAutomaticStyles = false;
		QString cellStyle;
		while (!reader.atEnd()) {
			reader.readNext();
			if (reader.isStartElement()) {
				++depth;
				if (reader.namespaceUri() == OFFICE_NS && reader.name() == u"automatic-styles")
					inAutomaticStyles = true;
				else if (inAutomaticStyles && reader.namespaceUri() == STYLE_NS && reader.name() == u"style")
					cellStyle = reader.attributes().value(STYLE_NS, "family") == u"table-cell"
						? reader.attributes().value(STYLE_NS, "name").toString() : QString();
				else if (inAutomaticStyles && !cellStyle.isEmpty() && reader.namespaceUri() == STYLE_NS
						 && reader.name() == u"table-cell-properties")
					cellProperties[cellStyle] = reader.attributes();
				walker.start(reader, depth);
				const QString colour = cellColour(tables, walker.cellAt(reader, depth));
				if (!colour.isEmpty()) {
					const QString style = reader.attributes().value(TABLE_NS, "style-name").toString();
					colouredStyles.insert({ { style, colour }, QString() });
				}
			}
			else if (reader.isEndElement()) {
				if (reader.namespaceUri() == OFFICE_NS && reader.name() == u"automatic-styles")
					inAutomaticStyles = false;
				walker.end(reader, depth);
				--depth;
			}
		}
		if (reader.hasError())
			return QByteArray();
		tableCount = walker.tableCount();
	}
	const bool restyleTables = tableCount == static_cast<int>(tables.size());
	if (!restyleTables)
		colouredStyles.clear();
	int styleNumber = 0;
	for (auto & entry : colouredStyles)
		entry.second = QString("CellColour%1").arg(++styleNumber);

	QByteArray result;
	QXmlStreamReader reader(content);
	QXmlStreamWriter writer(&result);
	TableGridWalker walker;
	int depth = 0;
	bool stylesWritten = false;
	bool headerRowsOpen = false;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			++depth;
			walker.start(reader, depth);
			int row = -1;
			const int rowTable = restyleTables ? walker.rowTable(reader, depth, &row) : -1;
			if (rowTable >= 0 && row == 0 && tables[static_cast<std::size_t>(rowTable)].headerRows > 0) {
				writer.writeStartElement(TABLE_NS, "table-header-rows");
				headerRowsOpen = true;
			}
			const QString colour = restyleTables ? cellColour(tables, walker.cellAt(reader, depth)) : QString();
			if (!colour.isEmpty() && stylesWritten) {
				// the cell with its coloured style in place of its own
				const QXmlStreamAttributes attributes = reader.attributes();
				const QString style = attributes.value(TABLE_NS, "style-name").toString();
				copyStartElement(writer, reader, TABLE_NS, "style-name");
				writer.writeAttribute(TABLE_NS, "style-name", colouredStyles.at({ style, colour }));
				continue;
			}
			copyStartElement(writer, reader);
			if (rowTable >= 0 && stylesWritten && !reader.attributes().hasAttribute(TABLE_NS, "style-name"))
				writer.writeAttribute(TABLE_NS, "style-name", WHOLE_ROW_STYLE);
			if (reader.namespaceUri() == DRAW_NS && reader.name() == u"image") {
				const QXmlStreamAttributes attributes = reader.attributes();
				const std::pair<const char *, const char *> links[] = {
					{ "type", "simple" }, { "show", "embed" }, { "actuate", "onLoad" } };
				for (const auto & link : links)
					if (!attributes.hasAttribute(XLINK_NS, link.first))
						writer.writeAttribute(XLINK_NS, link.first, link.second);
			}
			if (reader.namespaceUri() == OFFICE_NS && reader.name() == u"automatic-styles") {
				writer.writeStartElement(STYLE_NS, "style");
				writer.writeAttribute(STYLE_NS, "name", WHOLE_ROW_STYLE);
				writer.writeAttribute(STYLE_NS, "family", "table-row");
				writer.writeEmptyElement(STYLE_NS, "table-row-properties");
				writer.writeAttribute(FO_NS, "keep-together", "always");
				writer.writeEndElement();
				for (const auto & entry : colouredStyles) {
					writer.writeStartElement(STYLE_NS, "style");
					writer.writeAttribute(STYLE_NS, "name", entry.second);
					writer.writeAttribute(STYLE_NS, "family", "table-cell");
					writer.writeEmptyElement(STYLE_NS, "table-cell-properties");
					const auto found = cellProperties.find(entry.first.first);
					if (found != cellProperties.end())
						for (const QXmlStreamAttribute & attribute : found->second)
							if (!(attribute.namespaceUri() == FO_NS && attribute.name() == u"background-color"))
								writer.writeAttribute(attribute);
					writer.writeAttribute(FO_NS, "background-color", entry.first.second);
					writer.writeEndElement();
				}
				stylesWritten = true;
			}
		}
		else if (reader.isEndElement()) {
			int row = -1;
			const int rowTable = restyleTables ? walker.rowTable(reader, depth, &row) : -1;
			if (headerRowsOpen && walker.tableAt(reader, depth) >= 0) {
				writer.writeEndElement();
				headerRowsOpen = false;
			}
			writer.writeCurrentToken(reader);
			if (headerRowsOpen && rowTable >= 0 && row + 1 == tables[static_cast<std::size_t>(rowTable)].headerRows) {
				writer.writeEndElement();
				headerRowsOpen = false;
			}
			walker.end(reader, depth);
			--depth;
		}
		else {
			writer.writeCurrentToken(reader);
		}
	}
	if (reader.hasError())
		return QByteArray();
	return result;
}


/*! The tables of a text document in the order Qt's writer writes them (every frame before the
	frames inside it), with their columns and header rows, and the cell colours of the lists
	(one per table in the same order) when their numbers match.
*/
std::vector<TableRestyle> tableRestyles(const QTextDocument & document, const std::vector<std::vector<QString>> & colours) {
	std::vector<TableRestyle> tables;
	std::function<void(const QTextFrame *)> walk = [&](const QTextFrame * frame) {
		for (const QTextFrame * child : frame->childFrames()) {
			if (const QTextTable * table = qobject_cast<const QTextTable *>(child)) {
				TableRestyle t;
				t.columns = table->columns();
				t.headerRows = table->format().headerRowCount();
				const QBrush background = table->format().background();
				if (background.style() != Qt::NoBrush && background.color().alpha() > 0)
					t.background = background.color().name();
				tables.push_back(t);
			}
			walk(child);
		}
	};
	walk(document.rootFrame());
	if (tables.size() == colours.size())
		for (std::size_t i = 0; i < tables.size(); ++i)
			tables[i].cellColours = colours[i];
	return tables;
}


/*! Qt's package with its content completed (completedContent()), written anew: the entries in
	their order, "mimetype" stored uncompressed as the first, the others deflated. Empty when the
	package cannot be read or written.
*/
QByteArray completedPackage(const QByteArray & package, const std::vector<TableRestyle> & tables) {
	QByteArray source = package;
	QBuffer in(&source);
	QuaZip reader(&in);
	if (!reader.open(QuaZip::mdUnzip))
		return QByteArray();
	struct Entry {
		QString		name;
		QByteArray	data;
	};
	std::vector<Entry> entries;
	for (bool more = reader.goToFirstFile(); more; more = reader.goToNextFile()) {
		QuaZipFile file(&reader);
		if (!file.open(QIODevice::ReadOnly))
			return QByteArray();
		Entry e{ file.getActualFileName(), file.readAll() };
		file.close();
		if (file.getZipError() != UNZ_OK)
			return QByteArray();
		if (e.name == "content.xml") {
			e.data = restyledContent(completedContent(e.data), tables);
			if (e.data.isEmpty())
				return QByteArray();
		}
		entries.push_back(e);
	}
	reader.close();
	std::stable_partition(entries.begin(), entries.end(), [](const Entry & e) { return e.name == "mimetype"; });

	QByteArray result;
	QBuffer out(&result);
	QuaZip writer(&out);
	if (!writer.open(QuaZip::mdCreate))
		return QByteArray();
	for (const Entry & e : entries) {
		QuaZipFile file(&writer);
		QuaZipNewInfo info(e.name);
		info.dateTime = QDateTime::currentDateTime();
		// readable for everyone who unpacks it (without, the entries come out with no permissions)
		info.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
							| QFileDevice::ReadOther);
		const bool stored = e.name == "mimetype";
		if (!file.open(QIODevice::WriteOnly, info, nullptr, 0, stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION)
			|| file.write(e.data) != e.data.size())
			return QByteArray();
		file.close();
		if (file.getZipError() != ZIP_OK)
			return QByteArray();
	}
	writer.close();
	if (writer.getZipError() != ZIP_OK)
		return QByteArray();
	return result;
}


/*! Space above or below a block: device pixels to points, small spaces enlarged, large ones capped. */
double convertedSpacing(double pixels, const PageMetrics & metrics) {
	const double points = pixels * metrics.pointsPerPixel;
	if (points <= 0)
		return 0;
	if (points < 18)
		return points * 4 / 3;
	return 24;
}


/*! HTML when the text holds markup or entities, plain text otherwise. */
void insertRichText(QTextCursor & cursor, const QString & text) {
	if (text.contains('<') || text.contains('&'))
		cursor.insertHtml(text);
	else
		cursor.insertText(text);
}


void appendParagraph(QTextCursor & cursor, const QTextBlockFormat & format) {
	cursor.movePosition(QTextCursor::End);
	cursor.insertBlock(format, QTextCharFormat());
}


/*! Between two blocks the larger of the upper one's bottom and the lower one's top margin remains,
	as the upper block's bottom margin.
*/
void applyBlockSpacing(double top, double bottom, QTextDocument & document, int firstBlockNumber) {
	QTextBlock first = document.findBlockByNumber(firstBlockNumber);
	if (!first.isValid())
		return;
	for (QTextBlock block = first; block.isValid() && block.next().isValid(); block = block.next()) {
		QTextBlock next = block.next();
		QTextBlockFormat format = block.blockFormat();
		QTextBlockFormat nextFormat = next.blockFormat();
		format.setBottomMargin(std::max(format.bottomMargin(), nextFormat.topMargin()));
		nextFormat.setTopMargin(0);
		QTextCursor(block).setBlockFormat(format);
		QTextCursor(next).setBlockFormat(nextFormat);
	}
	QTextBlockFormat format = first.blockFormat();
	format.setTopMargin(top);
	QTextCursor(first).setBlockFormat(format);
	QTextBlock last = document.lastBlock();
	format = last.blockFormat();
	format.setBottomMargin(bottom);
	QTextCursor(last).setBlockFormat(format);
}


void markSpacerBlock(QTextCursor & cursor, const QTextBlock & block) {
	if (!block.isValid() || !block.text().isEmpty())
		return;
	cursor.setPosition(block.position());
	QTextBlockFormat format = block.blockFormat();
	format.setProperty(SPACER_PROPERTY, true);
	cursor.setBlockFormat(format);
}


/*! Joins the paragraphs of a table cell with line breaks: Qt's OpenDocument writer writes every
	paragraph of a cell as a cell of its own, which would shift the rest of the row.
*/
void keepInOneParagraph(const QTextTableCell & cell) {
	QTextCursor cursor = cell.firstCursorPosition();
	for (;;) {
		cursor.movePosition(QTextCursor::EndOfBlock);
		if (cursor.position() >= cell.lastCursorPosition().position())
			return;
		cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
		cursor.insertText(QString(QChar::LineSeparator));
	}
}


QString cellColorName(const TableExportCell & cell) {
	if (cell.backgroundColor.isValid() && cell.backgroundColor.alpha() > 0)
		return cell.backgroundColor.name();
	return QString();
}


/*! Table width in points: the column sizes when they are known, at most the text width. */
double tableWidth(const TableExportModel & table, const PageMetrics & metrics) {
	const double sum = columnSizeSum(table);
	if (sum > 0)
		return std::min(sum * metrics.pointsPerPixel, metrics.textWidth);
	return metrics.textWidth;
}


void insertTable(QTextCursor & cursor, const TableExportModel & table, const PageMetrics & metrics,
				 std::vector<std::vector<QString>> & colourLists)
{
	if (table.rows == 0 || table.cols == 0)
		return;
	QTextTableFormat format;
	format.setBorder(std::max(0.0, table.outerFrameWidth));
	format.setCellPadding(3);
	format.setCellSpacing(0);
	format.setHeaderRowCount(static_cast<int>(table.headerRows));
	const double sum = columnSizeSum(table);
	const double width = tableWidth(table, metrics);
	format.setWidth(QTextLength(QTextLength::FixedLength, width));
	if (table.background.isValid() && table.background.alpha() > 0)
		format.setBackground(QBrush(table.background));
	QList<QTextLength> constraints;
	for (unsigned c = 0; c < table.cols; ++c) {
		double size = 0;
		if (sum > 0) {
			size = c < table.columnFormats.size() ? table.columnFormats[c].size
												  : static_cast<double>(table.sizeWidth) / table.cols;
		}
		constraints << QTextLength(QTextLength::FixedLength, size > 0 ? size * width / sum : width / table.cols);
	}
	format.setColumnWidthConstraints(constraints);
	QTextTable * textTable = cursor.insertTable(static_cast<int>(table.rows), static_cast<int>(table.cols), format);

	std::vector<QString> colours;
	for (unsigned r = 0; r < table.rows; ++r) {
		for (unsigned c = 0; c < table.cols; ++c) {
			if (r >= table.cells.size() || c >= table.cells[r].size()) {
				colours.emplace_back();
				continue;
			}
			const TableExportCell & cell = table.cells[r][c];
			if (cell.covered) {
				colours.emplace_back();
				continue;
			}
			colours.push_back(cellColorName(cell));
			if (cell.rowSpan > 1 || cell.colSpan > 1)
				textTable->mergeCells(static_cast<int>(r), static_cast<int>(c), static_cast<int>(cell.rowSpan),
									  static_cast<int>(cell.colSpan));
			QTextCursor cellCursor = textTable->cellAt(static_cast<int>(r), static_cast<int>(c)).firstCursorPosition();
			QTextBlockFormat paragraph = cellCursor.blockFormat();
			if (cell.alignment & Qt::AlignHCenter)
				paragraph.setAlignment(Qt::AlignHCenter);
			else if (cell.alignment & Qt::AlignRight)
				paragraph.setAlignment(Qt::AlignRight);
			else if (cell.alignment & Qt::AlignJustify)
				paragraph.setAlignment(Qt::AlignJustify);
			else
				paragraph.setAlignment(Qt::AlignLeft);
			cellCursor.setBlockFormat(paragraph);
			if (!cell.text.isEmpty()) {
				insertRichText(cellCursor, cell.text);
				keepInOneParagraph(textTable->cellAt(static_cast<int>(r), static_cast<int>(c)));
			}
		}
	}
	colourLists.push_back(colours);
	cursor = textTable->lastCursorPosition();
	cursor.movePosition(QTextCursor::End);
}


/*! A table inside the current paragraph: one line per stored row, cells separated by two blanks,
	coloured empty cells as small swatches.
*/
void insertCompactTable(QTextDocument & document, QTextCursor & cursor, const TableExportModel & table,
						int & pictureCounter)
{
	for (size_t r = 0; r < table.cells.size(); ++r) {
		if (r > 0)
			cursor.insertText(QString(QChar(0x2028)));
		bool firstCell = true;
		for (const TableExportCell & cell : table.cells[r]) {
			if (cell.covered)
				continue;
			if (!firstCell)
				cursor.insertText("  ");
			firstCell = false;
			const bool differs = !table.background.isValid() || cell.backgroundColor.rgba() != table.background.rgba();
			if (!plainText(cell.text).trimmed().isEmpty()) {
				insertRichText(cursor, cell.text);
			}
			else if (cell.backgroundColor.isValid() && cell.backgroundColor.alpha() > 0 && differs) {
				QImage swatch(12, 12, QImage::Format_ARGB32_Premultiplied);
				swatch.fill(cell.backgroundColor);
				++pictureCounter;
				const QString name = QString("report-swatch-%1").arg(pictureCounter);
				document.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(swatch));
				QTextImageFormat image;
				image.setName(name);
				image.setWidth(12);
				image.setHeight(12);
				cursor.insertImage(image);
			}
			else if (!cell.text.isEmpty()) {
				insertRichText(cursor, cell.text);
			}
		}
	}
}


bool insertImage(QTextDocument & document, QTextCursor & cursor, const SemanticBlock & block,
				 const PageMetrics & metrics, int pictureNumber, QString * errorMessage, bool withCaption)
{
	QImage image;
	if (!block.pngData.isEmpty()) {
		if (!image.loadFromData(block.pngData, "PNG")) {
			if (errorMessage != nullptr)
				*errorMessage = QCoreApplication::translate("QObject", "Cannot decode embedded PNG image.");
			return false;
		}
	}
	else if (!block.imagePath.isEmpty()) {
		if (!image.load(block.imagePath)) {
			if (errorMessage != nullptr)
				*errorMessage = message("Cannot load image '%1'.", block.imagePath);
			return false;
		}
	}
	else {
		return true;
	}
	// the picture's own size: its pixels at its resolution (96 dpi when it tells none)
	const auto pointsPerPixel = [](int dotsPerMeter) {
		const double dpi = dotsPerMeter > 0 ? std::round(dotsPerMeter * 0.0254) : 0;
		return 72 / (dpi > 0 ? dpi : 96);
	};
	double width = image.width() * pointsPerPixel(image.dotsPerMeterX());
	double height = image.height() * pointsPerPixel(image.dotsPerMeterY());
	if (block.width > 0 && block.height > 0) {
		width = block.width * metrics.pointsPerPixel;
		height = block.height * metrics.pointsPerPixel;
	}
	if (width > metrics.textWidth) {
		height *= metrics.textWidth / width;
		width = metrics.textWidth;
	}
	if (height > metrics.textHeight) {
		width *= metrics.textHeight / height;
		height = metrics.textHeight;
	}
	// no more pixels than print at the export resolution in that size
	const double fit = std::min(MAX_PICTURE_DPI * width / 72 / image.width(), MAX_PICTURE_DPI * height / 72 / image.height());
	if (fit < 1) {
		image = image.scaled(std::max(1, static_cast<int>(std::lround(image.width() * fit))),
							 std::max(1, static_cast<int>(std::lround(image.height() * fit))),
							 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
	}
	const QString name = QString("report-image-%1").arg(pictureNumber);
	document.addResource(QTextDocument::ImageResource, QUrl(name), QVariant(image));
	QTextImageFormat format;
	format.setName(name);
	format.setWidth(width * 4 / 3);
	format.setHeight(height * 4 / 3);
	cursor.insertImage(format);

	const QString caption = block.caption.trimmed();
	if (withCaption && !caption.isEmpty()) {
		QTextBlockFormat centred;
		centred.setAlignment(Qt::AlignHCenter);
		cursor.insertBlock(centred);
		cursor.insertText(caption);
	}
	return true;
}


void addVectorPicture(OdtPackagePatch & patch, const SemanticBlock & block, int pictureNumber) {
	if (block.svgData.isEmpty())
		return;
	const QString path = QString("Pictures/vector%1.svg").arg(pictureNumber);
	patch.parts.push_back(OdtPackagePart{ path, "image/svg+xml", block.svgData });
	patch.vectorPictures[pictureNumber] = path;
}


bool isPicture(const SemanticBlock & block) {
	return block.kind == SemanticBlock::Chart || block.kind == SemanticBlock::Image;
}


/*! A picture and the table or picture after it, side by side in a borderless table of one row. */
bool insertSideBySide(QTextDocument & document, QTextCursor & cursor, const SemanticBlock & left,
					  const SemanticBlock & right, const QTextBlockFormat & format, const PageMetrics & metrics,
					  int & pictureCounter, OdtPackagePatch & patch, QString * errorMessage)
{
	appendParagraph(cursor, format);
	const int before = cursor.blockNumber();
	double leftWidth = left.width * metrics.pointsPerPixel;
	double rightWidth = right.kind == SemanticBlock::Table ? tableWidth(right.table, metrics)
														   : right.width * metrics.pointsPerPixel;
	if (leftWidth <= 0)
		leftWidth = 0.75 * metrics.textWidth;
	if (rightWidth <= 0)
		rightWidth = metrics.textWidth - leftWidth;
	double leftColumn = leftWidth + 6;
	double rightColumn = rightWidth + 6;
	if (leftColumn + rightColumn > metrics.textWidth) {
		const double scale = metrics.textWidth / (leftColumn + rightColumn);
		leftColumn *= scale;
		rightColumn *= scale;
	}
	QTextTableFormat tableFormat;
	tableFormat.setBorder(0);
	tableFormat.setCellPadding(3);
	tableFormat.setCellSpacing(0);
	tableFormat.setWidth(QTextLength(QTextLength::FixedLength, leftColumn + rightColumn));
	tableFormat.setColumnWidthConstraints({ QTextLength(QTextLength::FixedLength, leftColumn),
											QTextLength(QTextLength::FixedLength, rightColumn) });
	QTextTable * table = cursor.insertTable(1, 2, tableFormat);
	patch.tableCellBackgrounds.push_back({ QString(), QString() });

	const SemanticBlock * blocks[2] = { &left, &right };
	for (int c = 0; c < 2; ++c) {
		QTextCursor cellCursor = table->cellAt(0, c).firstCursorPosition();
		if (blocks[c]->kind == SemanticBlock::Table) {
			insertCompactTable(document, cellCursor, blocks[c]->table, pictureCounter);
		}
		else {
			++pictureCounter;
			if (!insertImage(document, cellCursor, *blocks[c], metrics, pictureCounter, errorMessage, false))
				return false;
			addVectorPicture(patch, *blocks[c], pictureCounter);
		}
		keepInOneParagraph(table->cellAt(0, c));
	}
	cursor = table->lastCursorPosition();
	cursor.movePosition(QTextCursor::End);
	markSpacerBlock(cursor, document.findBlockByNumber(before));
	markSpacerBlock(cursor, document.lastBlock());
	return true;
}


/*! Every fragment gets an explicit point size (from its pixel size or size adjustment, else the
	base size) and, without families of its own, the family of the base font.
*/
void normaliseFontSizes(double resolutionDpi, QTextDocument & document, const QFont & baseFont) {
	static const double ADJUSTMENT_FACTORS[] = { 0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4 };
	const double base = baseFont.pointSizeF() > 0 ? baseFont.pointSizeF() : 10;
	struct Range { int position; int length; double size; bool family; };
	std::vector<Range> ranges;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
			const QTextFragment fragment = it.fragment();
			if (!fragment.isValid())
				continue;
			const QTextCharFormat format = fragment.charFormat();
			double size = base;
			if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
				size = format.fontPointSize();
			else if (format.hasProperty(QTextFormat::FontPixelSize))
				size = format.intProperty(QTextFormat::FontPixelSize) * 72.0 / resolutionDpi;
			else if (format.hasProperty(QTextFormat::FontSizeAdjustment))
				size = base * ADJUSTMENT_FACTORS[std::clamp(format.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6)];
			const bool noFamily = !format.hasProperty(QTextFormat::FontFamilies)
				|| format.fontFamilies().toStringList().isEmpty();
			ranges.push_back(Range{ fragment.position(), fragment.length(), size, noFamily });
		}
	}
	QTextCursor cursor(&document);
	for (const Range & range : ranges) {
		cursor.setPosition(range.position);
		cursor.setPosition(range.position + range.length, QTextCursor::KeepAnchor);
		QTextCharFormat format;
		format.setFontPointSize(range.size);
		if (range.family)
			format.setFontFamilies({ baseFont.family() });
		cursor.mergeCharFormat(format);
	}
}


/*! Bold paragraphs in a font clearly larger than the base become headings of level 1 to 4. */
void markHeadings(QTextDocument & document, const QFont & font) {
	const double base = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
	for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
		QTextBlock::iterator it = block.begin();
		if (it.atEnd())
			continue;
		const QTextCharFormat format = it.fragment().charFormat();
		const double size = format.fontPointSize();
		if (format.fontWeight() < 600 || size <= 1.05 * base)
			continue;
		int level = 4;
		if (size >= 1.9 * base)
			level = 1;
		else if (size >= 1.4 * base)
			level = 2;
		else if (size >= 1.15 * base)
			level = 3;
		QTextBlockFormat blockFormat = block.blockFormat();
		blockFormat.setHeadingLevel(level);
		QTextCursor(block).setBlockFormat(blockFormat);
	}
}


QString points(double value, int decimals) {
	return QString::number(value, 'f', decimals) + "pt";
}


QString millimetres(double value) {
	return QString::number(value, 'f', 2) + "mm";
}


void writeHeadingStyle(QXmlStreamWriter & xml, int level, double pointSize) {
	xml.writeStartElement("style:style");
	xml.writeAttribute("style:name", QString("Heading_20_%1").arg(level));
	xml.writeAttribute("style:display-name", QString("Heading %1").arg(level));
	xml.writeAttribute("style:family", "paragraph");
	xml.writeAttribute("style:parent-style-name", "Standard");
	xml.writeAttribute("style:default-outline-level", QString::number(level));
	xml.writeAttribute("style:class", "text");
	xml.writeEmptyElement("style:paragraph-properties");
	xml.writeAttribute("fo:margin-top", "4mm");
	xml.writeAttribute("fo:margin-bottom", "2mm");
	xml.writeAttribute("fo:keep-with-next", "always");
	xml.writeEmptyElement("style:text-properties");
	xml.writeAttribute("fo:font-size", points(pointSize, 1));
	xml.writeAttribute("fo:font-weight", "bold");
	xml.writeEndElement();
}


void writeDecorationParagraph(QXmlStreamWriter & xml, const SemanticPageDecoration & decoration, const QString & styleName) {
	const QString left = plainText(decoration.leftText).trimmed();
	const QString centre = plainText(decoration.centerText).trimmed();
	const QString right = plainText(decoration.rightText).trimmed();
	xml.writeStartElement("text:p");
	xml.writeAttribute("text:style-name", styleName);
	if (!left.isEmpty())
		xml.writeCharacters(left);
	if (!centre.isEmpty()) {
		xml.writeEmptyElement("text:tab");
		xml.writeCharacters(centre);
	}
	if (!decoration.logoPng.isEmpty() && decoration.logoHeightMm > 0) {
		QImage logo;
		logo.loadFromData(decoration.logoPng, "PNG");
		const double aspect = logo.height() > 0 ? static_cast<double>(logo.width()) / logo.height() : 1;
		xml.writeEmptyElement("text:tab");
		if (centre.isEmpty())
			xml.writeEmptyElement("text:tab");
		xml.writeStartElement("draw:frame");
		xml.writeAttribute("draw:name", "headerLogo");
		xml.writeAttribute("text:anchor-type", "as-char");
		xml.writeAttribute("svg:width", millimetres(aspect * decoration.logoHeightMm));
		xml.writeAttribute("svg:height", millimetres(decoration.logoHeightMm));
		xml.writeEmptyElement("draw:image");
		xml.writeAttribute("xlink:href", "Pictures/header-logo.png");
		xml.writeAttribute("xlink:type", "simple");
		xml.writeAttribute("xlink:show", "embed");
		xml.writeAttribute("xlink:actuate", "onLoad");
		xml.writeEndElement();
	}
	if (decoration.showPageNumbers) {
		xml.writeEmptyElement("text:tab");
		xml.writeStartElement("text:page-number");
		xml.writeAttribute("text:select-page", "current");
		xml.writeCharacters("1");
		xml.writeEndElement();
		xml.writeCharacters(" / ");
		xml.writeTextElement("text:page-count", "1");
	}
	else if (!right.isEmpty() && decoration.logoPng.isEmpty()) {
		xml.writeEmptyElement("text:tab");
		xml.writeCharacters(right);
	}
	xml.writeEndElement();
}

} // namespace


QString OdtReportWriter::formatId() const {
	return "odt";
}


QString OdtReportWriter::displayName() const {
	return QCoreApplication::translate("QObject", "OpenDocument Text");
}


QString OdtReportWriter::fileFilter() const {
	return QCoreApplication::translate("QObject", "OpenDocument Text file (*.odt)");
}


QStringList OdtReportWriter::fileExtensions() const {
	return { "odt" };
}


bool OdtReportWriter::buildTextDocument(const SemanticDocument & document, QTextDocument & textDocument,
										OdtPackagePatch & patch, QString * errorMessage) const
{
	const char * const FUNC_ID = "[OdtReportWriter::write]";
	PageMetrics metrics;
	metrics.pointsPerPixel = 72 / document.resolutionDpi;
	metrics.textWidth = (document.pageWidthMm - document.marginLeftMm - document.marginRightMm) * 72 / 25.4;
	metrics.textHeight = (document.pageHeightMm - document.marginTopMm - document.marginBottomMm) * 72 / 25.4;
	textDocument.setDefaultFont(document.font);
	if (!document.defaultStyleSheet.isEmpty())
		textDocument.setDefaultStyleSheet(document.defaultStyleSheet);
	QTextCursor cursor(&textDocument);
	int pictureCounter = 0;
	bool contributed = false;

	for (const SemanticFrame & frame : document.frames) {
		if (frame.blocks.empty())
			continue;
		bool pageBreak = contributed && frame.onNewPage;
		contributed = true;
		for (size_t i = 0; i < frame.blocks.size(); ++i) {
			const SemanticBlock & block = frame.blocks[i];
			QTextBlockFormat format;
			if (pageBreak)
				format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
			pageBreak = false;
			const int firstBlockNumber = textDocument.blockCount();
			const double top = convertedSpacing(block.spaceBefore, metrics);
			double bottom = convertedSpacing(block.spaceAfter, metrics);

			if (block.noYStep && i + 1 < frame.blocks.size() && isPicture(block)
				&& (frame.blocks[i + 1].kind == SemanticBlock::Table || isPicture(frame.blocks[i + 1])))
			{
				const SemanticBlock & next = frame.blocks[i + 1];
				if (!insertSideBySide(textDocument, cursor, block, next, format, metrics, pictureCounter, patch, errorMessage))
					return false;
				bottom = convertedSpacing(next.spaceAfter, metrics);
				++i;
			}
			else {
				switch (block.kind) {
					case SemanticBlock::Text:
						appendParagraph(cursor, format);
						if (!block.html.isEmpty())
							insertRichText(cursor, block.html);
						else if (!block.text.isEmpty())
							insertRichText(cursor, block.text);
						break;
					case SemanticBlock::Table: {
						const QString caption = block.caption.trimmed();
						if (!caption.isEmpty()) {
							appendParagraph(cursor, format);
							cursor.insertText(caption);
							format = QTextBlockFormat();
						}
						appendParagraph(cursor, format);
						const int before = cursor.blockNumber();
						insertTable(cursor, block.table, metrics, patch.tableCellBackgrounds);
						markSpacerBlock(cursor, textDocument.findBlockByNumber(before));
						markSpacerBlock(cursor, textDocument.lastBlock());
					} break;
					case SemanticBlock::Chart:
					case SemanticBlock::Image:
						appendParagraph(cursor, format);
						++pictureCounter;
						if (!insertImage(textDocument, cursor, block, metrics, pictureCounter, errorMessage, true))
							return false;
						addVectorPicture(patch, block, pictureCounter);
						break;
					case SemanticBlock::PageBreak:
						format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
						appendParagraph(cursor, format);
						break;
					default:
						KOR::KOR_Message(KOR::FormatString(QCoreApplication::translate("QtVela::OdtReportWriter", "Report item "
											 "'%1' has no ODT representation and was skipped.").toStdString())
										 .arg(block.sourceType.toStdString()), KOR::MSG_WARNING, FUNC_ID, 2);
						break;
				}
			}
			applyBlockSpacing(top, bottom, textDocument, firstBlockNumber);
		}
	}
	normaliseFontSizes(document.resolutionDpi, textDocument, document.font);
	markHeadings(textDocument, document.font);
	return true;
}


bool OdtReportWriter::write(const SemanticDocument & document, const QString & filePath, QString * errorMessage) const {
	QDir dir = QFileInfo(filePath).absoluteDir();
	if (!dir.exists() && !dir.mkpath(".")) {
		if (errorMessage != nullptr)
			*errorMessage = message("Cannot create directory '%1'.", dir.absolutePath());
		return false;
	}
	QTextDocument textDocument;
	OdtPackagePatch patch;
	if (!buildTextDocument(document, textDocument, patch, errorMessage))
		return false;

	// the package replaces the target only when Qt's writer has written all of it (in memory:
	// the writer closes its device, which a save file does not allow)
	QByteArray package;
	QBuffer buffer(&package);
	QSaveFile file(filePath);
	bool written = QTextDocumentWriter(&buffer, "ODF").write(&textDocument) && !package.isEmpty();
	if (written)
		package = completedPackage(package, tableRestyles(textDocument, patch.tableCellBackgrounds));
	written = written && !package.isEmpty()
		&& file.open(QIODevice::WriteOnly | QIODevice::Truncate)
		&& file.write(package) == package.size() && file.commit();
	if (!written) {
		if (errorMessage != nullptr)
			*errorMessage = message("Cannot write file '%1'.", filePath);
		return false;
	}

	patch.parts.push_back(OdtPackagePart{ "styles.xml", "text/xml", buildStylesXml(document) });
	if (!document.header.logoPng.isEmpty() && document.header.logoHeightMm > 0)
		patch.parts.push_back(OdtPackagePart{ "Pictures/header-logo.png", "image/png", document.header.logoPng });
	for (QTextBlock block = textDocument.begin(); block.isValid(); block = block.next()) {
		const QTextBlockFormat format = block.blockFormat();
		if (format.headingLevel() > 0)
			patch.headingLevels[block.blockFormatIndex()] = format.headingLevel();
		if (format.boolProperty(SPACER_PROPERTY))
			patch.spacerBlockFormats.insert(block.blockFormatIndex());
	}
	return patchPackage(filePath, patch, errorMessage);
}


bool OdtReportWriter::patchPackage(const QString &, const OdtPackagePatch &, QString *) const {
	return true;
}


QByteArray OdtReportWriter::buildStylesXml(const SemanticDocument & document) const {
	const QString family = document.font.family();
	const double base = document.font.pointSizeF() > 0 ? document.font.pointSizeF() : 10;
	const double textWidth = (document.pageWidthMm - document.marginLeftMm - document.marginRightMm) * 72 / 25.4;

	QByteArray bytes;
	QXmlStreamWriter xml(&bytes);
	xml.setAutoFormatting(true);
	xml.writeStartDocument("1.0");
	xml.writeStartElement("office:document-styles");
	xml.writeAttribute("xmlns:office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0");
	xml.writeAttribute("xmlns:style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0");
	xml.writeAttribute("xmlns:text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0");
	xml.writeAttribute("xmlns:fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
	xml.writeAttribute("xmlns:svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0");
	xml.writeAttribute("xmlns:draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0");
	xml.writeAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
	xml.writeAttribute("office:version", "1.2");

	xml.writeStartElement("office:font-face-decls");
	xml.writeEmptyElement("style:font-face");
	xml.writeAttribute("style:name", family);
	xml.writeAttribute("svg:font-family", family);
	xml.writeAttribute("style:font-family-generic", "swiss");
	xml.writeAttribute("style:font-pitch", "variable");
	xml.writeEndElement();

	xml.writeStartElement("office:styles");
	xml.writeStartElement("style:default-style");
	xml.writeAttribute("style:family", "paragraph");
	xml.writeEmptyElement("style:text-properties");
	xml.writeAttribute("style:font-name", family);
	xml.writeAttribute("fo:font-family", family);
	xml.writeAttribute("fo:font-size", points(base, 1));
	xml.writeEndElement();
	xml.writeEmptyElement("style:style");
	xml.writeAttribute("style:name", "Standard");
	xml.writeAttribute("style:family", "paragraph");
	xml.writeAttribute("style:class", "text");
	const double headingFactors[] = { 2, 1.5, 1.2, 1 };
	for (int level = 1; level <= 4; ++level)
		writeHeadingStyle(xml, level, headingFactors[level - 1] * base);
	for (const char * name : { "Header", "Footer" }) {
		xml.writeStartElement("style:style");
		xml.writeAttribute("style:name", name);
		xml.writeAttribute("style:family", "paragraph");
		xml.writeAttribute("style:parent-style-name", "Standard");
		xml.writeAttribute("style:class", "extra");
		xml.writeStartElement("style:paragraph-properties");
		if (QString(name) == "Header") {
			xml.writeAttribute("fo:border-bottom", "0.5pt solid #000000");
			xml.writeAttribute("fo:padding-bottom", "1mm");
		}
		xml.writeStartElement("style:tab-stops");
		xml.writeEmptyElement("style:tab-stop");
		xml.writeAttribute("style:position", points(textWidth / 2, 2));
		xml.writeAttribute("style:type", "center");
		xml.writeEmptyElement("style:tab-stop");
		xml.writeAttribute("style:position", points(textWidth, 2));
		xml.writeAttribute("style:type", "right");
		xml.writeEndElement(); // tab-stops
		xml.writeEndElement(); // paragraph-properties
		xml.writeEmptyElement("style:text-properties");
		xml.writeAttribute("fo:font-size", points(0.85 * base, 1));
		xml.writeEndElement();
	}
	xml.writeEndElement(); // office:styles

	xml.writeStartElement("office:automatic-styles");
	xml.writeStartElement("style:page-layout");
	xml.writeAttribute("style:name", "pm1");
	xml.writeEmptyElement("style:page-layout-properties");
	xml.writeAttribute("fo:page-width", millimetres(document.pageWidthMm));
	xml.writeAttribute("fo:page-height", millimetres(document.pageHeightMm));
	xml.writeAttribute("style:print-orientation", document.landscape ? "landscape" : "portrait");
	xml.writeAttribute("fo:margin-top", millimetres(document.marginTopMm));
	xml.writeAttribute("fo:margin-bottom", millimetres(document.marginBottomMm));
	xml.writeAttribute("fo:margin-left", millimetres(document.marginLeftMm));
	xml.writeAttribute("fo:margin-right", millimetres(document.marginRightMm));
	// header and footer areas: their height and the space towards the body
	auto writeAreaStyle = [&xml](const char * element, const char * minHeight, const char * margin) {
		xml.writeStartElement(element);
		xml.writeEmptyElement("style:header-footer-properties");
		xml.writeAttribute("fo:min-height", minHeight);
		xml.writeAttribute(margin, "4mm");
		xml.writeEndElement();
	};
	if (document.header.visible)
		writeAreaStyle("style:header-style", "8mm", "fo:margin-bottom");
	if (document.footer.visible)
		writeAreaStyle("style:footer-style", "6mm", "fo:margin-top");
	xml.writeEndElement(); // page-layout
	xml.writeEndElement(); // automatic-styles

	xml.writeStartElement("office:master-styles");
	xml.writeStartElement("style:master-page");
	xml.writeAttribute("style:name", "Standard");
	xml.writeAttribute("style:page-layout-name", "pm1");
	if (document.header.visible) {
		xml.writeStartElement("style:header");
		writeDecorationParagraph(xml, document.header, "Header");
		xml.writeEndElement();
	}
	if (document.footer.visible) {
		xml.writeStartElement("style:footer");
		writeDecorationParagraph(xml, document.footer, "Footer");
		xml.writeEndElement();
	}
	xml.writeEndElement(); // master-page
	xml.writeEndElement(); // master-styles
	xml.writeEndElement(); // document-styles
	xml.writeEndDocument();
	return bytes;
}

} // namespace QtVela
