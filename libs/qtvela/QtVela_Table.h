#ifndef QtVela_TableH
#define QtVela_TableH

#include <vector>

#include <QColor>
#include <QFont>
#include <QJsonObject>
#include <QLineF>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include "QtVela_Export.h"
#include "QtVela_TableCell.h"
#include "QtVela_TableExportModel.h"

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace QtVela {

/*! Size rule and result of one column or row. */
struct QTVELA_EXPORT CellSizeFormater {
	enum FormatType {
		/*! Content width plus an even share of the surplus table width. */
		TableWidth	= 0,
		/*! Content size only. */
		AutoMinimum	= 1,
		/*! fixedSize. */
		Fixed		= 2,
		/*! Sized like TableWidth; cannot be set. */
		Unknown		= 3
	};
	CellSizeFormater(double s = 0, double fs = 0, FormatType f = TableWidth) :
		size(s), fixedSize(fs), format(f) {}
	/*! Width or height after layout. */
	double		size;
	/*! Requested size for Fixed. */
	double		fixedSize;
	FormatType	format;
};

/*! One merged cell area with its layout results. */
struct QTVELA_EXPORT MergedCells {
	/*! Inclusive bounds. */
	unsigned	firstCol = 0;
	unsigned	firstRow = 0;
	unsigned	lastCol = 0;
	unsigned	lastRow = 0;
	QRectF		cellRect;
	QRectF		textRect;
	QRectF		maxTextRect;
	/*! Copied from the area's top-left cell when the area is made. */
	bool		verticalText = false;

	bool contains(unsigned col, unsigned row) const {
		return col >= firstCol && col <= lastCol && row >= firstRow && row <= lastRow;
	}
};

/*! Dimensions and look of a fresh table, as kept in the program's report settings. */
struct QTVELA_EXPORT TablePrepare {
	unsigned	columns = 1;
	unsigned	rows = 2;
	double		outerFrameWidth = 1.0;
	double		innerFrameWidth = 1.0;
	double		margin = 0.0;
	/*! Table width in device pixels. */
	double		width = 100.0;
	QColor		backgroundColor = Qt::white;
	unsigned	headerRows = 1;
};

/*! One grid line segment in table coordinates; width in logical screen pixels, 0 for none. */
struct QTVELA_EXPORT LineProperties {
	QLineF	line;
	double	width = 1.0;
};

/*! The report table: a grid of rich-text cells, addressed (column, row), with margins, borders,
	colours and alignment per cell, merged areas, size rules per column and row, an outer frame and
	inner grid lines. It lays itself out for a paint device, paints itself and cuts itself into
	page parts with repeated header rows.

	All cell texts are measured in one text document (owned only when the table made it). Sizes of
	spacing, margins and lines are logical screen pixels, multiplied by the device scale of the
	last layout; column widths, row heights and rectangles are device pixels.

	Content changes invalidate the layout; adjust() recomputes it only then. GUI thread only, and
	layouts of different tables must not run concurrently (the measuring step is class-wide).
*/
class QTVELA_EXPORT Table : public QObject {
	Q_OBJECT
public:
	Table(QTextDocument * doc, bool adaptive, QSize size = QSize(-1, -1), QObject * parent = nullptr);
	~Table() override;

	/*! Removes everything and resets spacing, margin, frames, background, scale and size. Emits
		nothing.
	*/
	void clear();
	/*! Sets the header row count; for new dimensions fresh cells with the inner frame width as
		borders, fresh lines and row formats, column formats kept or added as TableWidth.
	*/
	void setColumnsRows(unsigned cols, unsigned rows, unsigned headerRows);
	/*! Clears and prepares the table; separates the header rows by a line as wide as the frame. */
	void set(const TablePrepare & prepare);
	/*! As set(TablePrepare) with margin 0 and one header row. Note: rows before columns. */
	void set(unsigned rows, unsigned cols, double width, double outerFrameWidth, double innerFrameWidth,
			 QColor backgroundColor);
	/*! A complete table from texts: 'data' row-major, not empty; a non-empty horizontal header
		adds a bold top row, a non-empty vertical header (one entry per table row) a bold left
		column; odd rows get 'alternateColor'.
	*/
	void init(double outerFrameWidth, double innerFrameWidth, double width, const QStringList & horiHeader,
			  const QStringList & vertiHeader, const std::vector<QStringList> & data, const QColor & alternateColor);

	unsigned columnCount() const { return m_cols; }
	unsigned rowCount() const { return m_rows; }
	unsigned headerRowCount() const { return m_headerRows; }

	/*! The cell for modification (invalidates the layout); out of range: a warning and the spare
		cell.
	*/
	TableCell & cell(unsigned col, unsigned row);
	const TableCell & cell(unsigned col, unsigned row) const;
	/*! False inside the table, else logs a warning naming 'functionName' and returns true. */
	bool warnIfOutOfRange(unsigned col, unsigned row, const char * functionName) const;
	void setCellText(unsigned col, unsigned row, const QString & text, Qt::Alignment alignment = Qt::AlignLeft);

	void setSpacing(double spacing);
	double spacing() const { return m_spacing; }
	void setMargin(double margin);
	double margin() const { return m_margin; }
	void setOuterFrameWidth(double width);
	double outerFrameWidth() const { return m_outerFrameWidth; }
	/*! Also sets all four borders of every cell. */
	void setInnerFrameWidth(double width);
	double innerFrameWidth() const { return m_innerFrameWidth; }
	/*! The line between column 'leftCol' and the next for the given rows; nothing for the last
		column.
	*/
	void setColumnBorderWidth(unsigned leftCol, unsigned rowStart, unsigned rowEnd, double width);
	/*! Frames the cell range by its outer borders. */
	static void frameRect(Table & table, int leftCol, int rightCol, int topRow, int bottomRow, int width);
	/*! Margins of all cells of a column or row; a negative value leaves that side. */
	void setColumnMargins(unsigned col, double left, double right);
	void setRowMargins(unsigned row, double top, double bottom);
	void setBackgroundColor(const QColor & color, bool allCells);
	const QColor & backgroundColor() const { return m_backgroundColor; }
	QFont defaultFont() const;
	void setDefaultFont(const QFont & font);
	QString defaultStyleSheet() const;
	void setDefaultStyleSheet(const QString & styleSheet);
	/*! Emits changed() only. */
	void repaint();
	void setTableSize(QSize size);
	/*! The available width and, after layout, the resulting height. */
	QSize tableSizeValue() const { return m_tableSize; }
	QTextDocument * textDocument() const { return m_textDocument; }
	bool adaptive() const { return m_adaptive; }
	bool isAdjusted() const { return m_adjusted; }
	double scale() const { return m_scale; }

	double columnSize(unsigned col) const { return m_columnFormats[col].size; }
	double rowSize(unsigned row) const { return m_rowFormats[row].size; }
	CellSizeFormater::FormatType columnSizeFormat(unsigned col) const { return m_columnFormats[col].format; }
	CellSizeFormater::FormatType rowSizeFormat(unsigned row) const { return m_rowFormats[row].format; }
	const CellSizeFormater & columnFormater(unsigned col) const { return m_columnFormats[col]; }
	const CellSizeFormater & rowFormater(unsigned row) const { return m_rowFormats[row]; }
	/*! TableWidth and Unknown are refused. */
	void setColumnSizeFormat(unsigned col, CellSizeFormater::FormatType format, double fixedSize = 0);
	void setRowSizeFormat(unsigned row, CellSizeFormater::FormatType format, double fixedSize = 0);
	/*! Column widths as percentages of the table width set before: entries > 0 make Fixed
		columns, the rest AutoMinimum.
	*/
	void setFixedColumnSizes(const std::vector<double> & sizes);

	/*! Merges an area of at least two cells inside the table that touches no merged cell. */
	bool mergeCells(unsigned col, unsigned row, unsigned numCols, unsigned numRows);
	/*! Index of the merged area holding the cell, -1 for none. */
	int mergeIndex(unsigned col, unsigned row) const;
	bool multiColMerge(unsigned col, unsigned row) const;
	bool multiRowMerge(unsigned col, unsigned row) const;
	/*! False outside the table; else the spans of the cell's area (1, 1 for a single cell),
		'hidden' for the cells of an area other than its top-left one.
	*/
	bool cellSpan(unsigned col, unsigned row, unsigned & rowSpan, unsigned & colSpan, bool & hidden,
				  bool & isMergeOrigin) const;
	const std::vector<MergedCells> & mergedCells() const { return m_mergedCells; }

	// layout

	/*! Lays the table out for 'device' unless the layout is valid. */
	void adjust(QPaintDevice * device);
	/*! Rectangle of the cell grid at 'width' (the device width when not positive); null for no
		device or no rows.
	*/
	QRectF tableRect(QPaintDevice * device, double width);
	/*! Size of the cell grid without the margin; (-1, -1) without rows. */
	QSizeF tableSize() const;
	/*! Lays out for the painter's device and draws with the table origin at 'pos'. */
	void drawTable(QPainter * painter, const QPointF & pos);
	void paintCellRects(QPainter * painter, const QPointF & pos);
	void paintCellText(unsigned col, unsigned row, QPainter * painter, const QPointF & pos);

	/*! Last row of every page part for a first and a following page height; the table must be
		laid out.
	*/
	std::vector<unsigned> fittingTableRows(QPaintDevice * device, double firstHeight, double nextHeight) const;
	/*! The page parts as new tables laid out for 'device'; the caller owns them. */
	std::vector<Table *> fittingTables(QPaintDevice * device, double firstHeight, double nextHeight);
	/*! New table of the header rows and rows firstRow..lastRow, not laid out; null for an invalid
		range. Merged areas cut by the range become single cells.
	*/
	Table * createSubTable(unsigned firstRow, unsigned lastRow);

	double cellWidthSpace(const TableCell & cell) const;
	double cellHeightSpace(const TableCell & cell) const;
	/*! Prepares the cell text measurements. */
	void setPaintProperties();
	/*! (0, 0, ideal width, height) of 'html' at 'width' in the table's document; null for empty. */
	QRectF textRect(const QString & html, double width) const;

	const std::vector<std::vector<LineProperties>> & horizontalLines() const { return m_horizontalLines; }
	const std::vector<std::vector<LineProperties>> & verticalLines() const { return m_verticalLines; }

	/*! Column sizes when the available width W is at least the sum of the content widths: Fixed
		columns their fixed size, AutoMinimum their content, the others their content plus
		(W - sum) / number of all columns.
	*/
	static std::vector<double> widthsExpanding(double available, const std::vector<double> & contentWidths,
											   const std::vector<CellSizeFormater> & formats);
	/*! Column sizes when W is below the sum: the widest columns are capped so that the sum does not
		exceed W.
	*/
	static std::vector<double> widthsShrinking(double available, const std::vector<double> & contentWidths);
	/*! Grid lines from laid-out cells (column-major) and merged areas: horizontal lines per column
		(rows + 1 each), vertical lines per column boundary (cols + 1 lists of rows each).
	*/
	static void calcLines(const std::vector<std::vector<TableCell>> & cells, const std::vector<MergedCells> & merged,
						  std::vector<std::vector<LineProperties>> & horizontal,
						  std::vector<std::vector<LineProperties>> & vertical);

	// export model
	TableExportModel exportModel() const;
	/*! Rebuilds the table; false when the model does not fit (sizes: before any change; merges:
		after the cells were set).
	*/
	bool setFromExportModel(const TableExportModel & model);
	static QJsonObject exportModelToJson(const TableExportModel & model);
	static QByteArray exportModelToJsonBytes(const TableExportModel & model, bool compact);
	/*! Fills 'model' only when the whole object is valid. */
	static bool exportModelFromJson(const QJsonObject & json, TableExportModel & model);
	static bool exportModelFromJsonBytes(const QByteArray & data, TableExportModel & model);

signals:
	void changed();

private:
	void invalidate() { m_adjusted = false; }
	void resetLines();
	void calcMaxCellWidthsUnmerged(std::vector<double> & widths);
	void calcCellRectsMergedFromText(std::vector<double> & widths);
	void calcMaxCellHeightsUnmerged(std::vector<double> & heights);
	void calcCellRectsHeightMergedFromRowHeights(std::vector<double> & heights);
	void setCellRects();

	TableCell								m_invalidCell;
	QTextDocument *							m_textDocument;
	bool									m_ownsDocument;
	unsigned								m_cols = 0;
	unsigned								m_rows = 0;
	unsigned								m_headerRows = 0;
	std::vector<std::vector<TableCell>>		m_cells;
	std::vector<CellSizeFormater>			m_columnFormats;
	std::vector<CellSizeFormater>			m_rowFormats;
	double									m_spacing = 2.0;
	double									m_margin = 2.0;
	double									m_outerFrameWidth = 0.0;
	double									m_innerFrameWidth = 1.0;
	QColor									m_backgroundColor = Qt::transparent;
	std::vector<MergedCells>				m_mergedCells;
	QSize									m_tableSize;
	std::vector<std::vector<LineProperties>> m_horizontalLines;
	std::vector<std::vector<LineProperties>> m_verticalLines;
	double									m_scale = 1.0;
	bool									m_adjusted = false;
	bool									m_adaptive;
};

} // namespace QtVela

#endif // QtVela_TableH
