#ifndef QtVela_TextEditorExtendedH
#define QtVela_TextEditorExtendedH

#include <QColor>
#include <QFont>
#include <QList>
#include <QPlainTextEdit>
#include <QWidget>

#include "QtVela_Export.h"

namespace QtVela {

class LineNumberAereaWidget;

/*! A plain-text editor for column-oriented text such as data files: fixed-width font, no line
	wrapping, a gutter with line numbers counted from 0, a highlighted current line, a coloured
	block of leading rows closed by a 3 pixel separator line (the header of a data file), and
	column markers that frame character columns from the separator line down to the bottom of the
	view. GUI thread only.

	The character metrics that place the markers are measured at construction (updateHeightWidth())
	and not again on font changes; markers keep the pixel positions of the moment they were added
	and do not follow horizontal scrolling.
*/
class QTVELA_EXPORT TextEditorExtended : public QPlainTextEdit {
public:
	/*! A rectangle framing 'width' characters from 'column' on. */
	struct ColumnMarker {
		/*! Left = left offset + column x character width; right = left + width x character width
			+ left offset (with the fractional character advance, rounded to whole pixels).
		*/
		void updatePosition();

		const TextEditorExtended *	m_editor = nullptr;
		/*! Stored only; the drawing does not depend on it. */
		int							m_row = 0;
		int							m_column = 0;
		/*! In characters. */
		int							m_width = 0;
		/*! Viewport pixels. */
		int							m_left = 0;
		int							m_right = 0;
		QColor						m_color;
	};

	/*! The system's fixed-width font (fixedPitchFont()), no line wrapping, the metrics measured. */
	explicit TextEditorExtended(QWidget * parent = nullptr);

	/*! 'font' when Qt reports it as fixed-pitch; otherwise the same font in the first family of
		the font database that Qt reports as fixed-pitch and that resolves to a fixed-pitch font
		(families named "...Mono..." first, in the database's order), so that the columns of a
		table stay aligned also where the configured fixed font is not (some installations
		resolve "monospace" to such a font). 'font' itself when no family qualifies.
	*/
	static QFont fixedPitchFont(const QFont & font);

	/*! d x (advance of '9') + 3, d the number of decimal digits of the block count. */
	int lineNumberAreaWidth() const;
	/*! Makes room for the gutter left of the viewport and gives the gutter that width. */
	void updateLineNumberAreaWidth(int);
	/*! Scrolls the gutter with the text or repaints its strip of 'rect'. */
	void updateLineNumberArea(const QRect & rect, int dy);
	/*! Paints the gutter: light grey, the block numbers right-aligned in black. */
	void lineNumberAreaPaintEvent(QPaintEvent * event);
	/*! The cursor's line in the highlight colour (lighter by 160), full width; nothing in a
		read-only editor. Replaces a row colouring.
	*/
	void highlightCurrentLine();

	QColor highlightColor() const { return m_highlightColor; }
	/*! Takes effect at the next highlightCurrentLine(). */
	void setHighlightColor(const QColor & color) { m_highlightColor = color; }

	/*! Measures line height and top offset, character width and left offset in the current font
		(through two lines of text appended and removed again; text, modified flag and undo
		history stay as they were, the redo steps are dropped).
	*/
	void updateHeightWidth();

	/*! Adds a marker framing 'width' characters from 'column' on, in 'color'. */
	void addColumnMarker(int row, int column, int width, const QColor & color);
	void clearColumnMarker();
	const QList<ColumnMarker> & columnMarkers() const { return m_columnMarkers; }

	/*! Colours the rows first to last - 1 in 'color' across the full width and draws the separator
		line at the top of row 'last'. With first >= last or last >= the block count only the
		colouring is cleared. The next cursor move replaces the colouring by the current-line
		highlight; the separator line stays.
	*/
	void colorRows(unsigned int first, unsigned int last, QColor color);
	/*! Removes the row colouring and the current-line highlight (not the separator line). */
	void clearRowColoring();

	/*! The row at whose top the separator line is drawn; 0: none. */
	int separatorRow() const { return m_separatorRow; }
	int lineHeight() const { return m_lineHeight; }
	int lineTopOffset() const { return m_lineTopOffset; }
	int characterWidth() const { return m_characterWidth; }
	/*! The character width to a fraction of a pixel (averaged over 18 letters): the whole-pixel
		width of one step would let the markers drift off their columns by its fraction per column.
	*/
	double characterAdvance() const { return m_characterAdvance; }
	int characterLeftOffset() const { return m_characterLeftOffset; }
	LineNumberAereaWidget * lineNumberArea() const { return m_lineNumberArea; }

protected:
	/*! The text, then the separator line and the column markers. */
	void paintEvent(QPaintEvent * event) override;
	/*! Places the gutter at the left edge of the contents rectangle. */
	void resizeEvent(QResizeEvent * event) override;

private:
	LineNumberAereaWidget *	m_lineNumberArea;
	int						m_separatorRow = 0;
	QList<ColumnMarker>		m_columnMarkers;
	int						m_lineHeight = 0;
	int						m_lineTopOffset = 0;
	int						m_characterWidth = 0;
	double					m_characterAdvance = 0;
	int						m_characterLeftOffset = 0;
	QColor					m_highlightColor = Qt::yellow;
};


/*! The line-number gutter of a TextEditorExtended; the editor paints it. */
class QTVELA_EXPORT LineNumberAereaWidget : public QWidget {
	Q_OBJECT
public:
	/*! A child of the editor. */
	explicit LineNumberAereaWidget(TextEditorExtended * editor);

	/*! The editor's gutter width, height 0. */
	QSize sizeHint() const override;

protected:
	void paintEvent(QPaintEvent * event) override;

private:
	TextEditorExtended * m_editor;
};

} // namespace QtVela

#endif // QtVela_TextEditorExtendedH
