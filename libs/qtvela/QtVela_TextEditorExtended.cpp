/*
 * Turns a plain text edit into an editor for column-aligned text, with a gutter, row colouring and
 * framed columns. The constructor wires the base class signals to the gutter and highlight
 * methods, then sets the font and measures the character metrics. Markers turn columns into pixels
 * from those metrics when they are added, so measuring has to come first. The current-line
 * highlight and the row colouring share the extra selections, and whichever is set last replaces
 * the other. The gutter hands its paint events back to the editor.
 */
#include "QtVela_TextEditorExtended.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QStringList>
#include <QTextBlock>

namespace QtVela {

void TextEditorExtended::ColumnMarker::updatePosition() {
	const double advance = m_editor->characterAdvance();
	// With a left offset of 4, an advance of 7.2, column 10 and width 3, left is 4 + 72 = 76 and
	// right is 76 + 22 + 4 = 102.
	m_left = m_editor->characterLeftOffset() + static_cast<int>(std::lround(m_column * advance));
	// the left offset counts once more on the right
	m_right = m_left + static_cast<int>(std::lround(m_width * advance)) + m_editor->characterLeftOffset();
}


TextEditorExtended::TextEditorExtended(QWidget * parent) :
	QPlainTextEdit(parent),
	m_lineNumberArea(new LineNumberAereaWidget(this))
{
	connect(this, &QPlainTextEdit::blockCountChanged, this, &TextEditorExtended::updateLineNumberAreaWidth);
	connect(this, &QPlainTextEdit::updateRequest, this, &TextEditorExtended::updateLineNumberArea);
	connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextEditorExtended::highlightCurrentLine);
	updateLineNumberAreaWidth(0);
	highlightCurrentLine();
	// Font and wrap mode come before the measurement, which reads cursor positions in the current
	// font and needs its 18 letters on one line.
	setFont(fixedPitchFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)));
	setLineWrapMode(QPlainTextEdit::NoWrap);
	updateHeightWidth();
}


QFont TextEditorExtended::fixedPitchFont(const QFont & font) {
	if (QFontInfo(font).fixedPitch())
		return font;
	QStringList named;
	QStringList others;
	for (const QString & family : QFontDatabase::families()) {
		if (!QFontDatabase::isFixedPitch(family))
			continue;
		if (family.contains("Mono", Qt::CaseInsensitive))
			named << family;
		else
			others << family;
	}
	for (const QString & family : named + others) {
		QFont candidate(font);
		candidate.setFamilies(QStringList(family));
		// an alias such as "Monospace" may resolve to the very font that is not fixed-pitch
		if (QFontInfo(candidate).fixedPitch())
			return candidate;
	}
	return font;
}


int TextEditorExtended::lineNumberAreaWidth() const {
	int digits = 1;
	// 250 blocks give 250, 25, 2 and so 3 digits; an empty document still has room for one.
	for (int n = qMax(1, blockCount()); n >= 10; n /= 10)
		++digits;
	return digits * fontMetrics().horizontalAdvance(QLatin1Char('9')) + 3;
}


void TextEditorExtended::updateLineNumberAreaWidth(int) {
	const int w = lineNumberAreaWidth();
	setViewportMargins(w, 0, 0, 0);
	// the gutter grows with the margin, not only at the next resize of the editor: else the
	// numbers of the new digit count are cut off on the right
	const QRect cr = contentsRect();
	m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), w, cr.height()));
}


void TextEditorExtended::updateLineNumberArea(const QRect & rect, int dy) {
	if (dy != 0)
		m_lineNumberArea->scroll(0, dy);
	else
		m_lineNumberArea->update(0, rect.y(), lineNumberAreaWidth(), rect.height());
	if (rect.contains(viewport()->rect()))
		updateLineNumberAreaWidth(0);
}


void TextEditorExtended::lineNumberAreaPaintEvent(QPaintEvent * event) {
	QPainter painter(m_lineNumberArea);
	painter.fillRect(event->rect(), Qt::lightGray);

	QTextBlock block = firstVisibleBlock();
	int number = block.blockNumber();
	int top = static_cast<int>(blockBoundingGeometry(block).translated(contentOffset()).top());
	int bottom = top + static_cast<int>(blockBoundingRect(block).height());
	const int width = lineNumberAreaWidth();
	const int fontHeight = fontMetrics().height();
	painter.setPen(Qt::black);
	while (block.isValid() && top <= event->rect().bottom()) {
		// Blocks above the event's rectangle are skipped but still counted, so the numbers stay
		// equal to the block numbers.
		if (block.isVisible() && bottom >= event->rect().top())
			painter.drawText(0, top, width, fontHeight, Qt::AlignRight, QString::number(number));
		block = block.next();
		top = bottom;
		bottom = top + static_cast<int>(blockBoundingRect(block).height());
		++number;
	}
}


void TextEditorExtended::highlightCurrentLine() {
	QList<QTextEdit::ExtraSelection> selections;
	if (!isReadOnly()) {
		QTextEdit::ExtraSelection selection;
		selection.format.setBackground(m_highlightColor.lighter(160));
		selection.format.setProperty(QTextFormat::FullWidthSelection, true);
		selection.cursor = textCursor();
		selection.cursor.clearSelection();
		selections.append(selection);
	}
	// In a read-only editor the list is empty, and setting it still removes an earlier highlight
	// or row colouring.
	setExtraSelections(selections);
}


void TextEditorExtended::updateHeightWidth() {
	QTextDocument * doc = document();
	// the measurement must not reach the user: text, modified flag and undo history stay as they
	// were (an undo of a measurement step would bring back a stray line break)
	const bool modified = doc->isModified();
	const int undoSteps = doc->availableUndoSteps();
	const bool wasEmpty = doc->isEmpty();
	const QString letters("AAAAAAAAAAAAAAAAAA");

	// two lines of 18 letters after the text (in the first line of an empty editor)
	QTextCursor c(doc);
	c.beginEditBlock();
	c.movePosition(QTextCursor::End);
	if (!wasEmpty)
		c.insertBlock();
	const int measureStart = c.position();
	c.insertText(letters);
	c.insertBlock();
	c.insertText(letters);
	c.endEditBlock();

	QTextCursor m(doc);
	m_lineTopOffset = cursorRect(m).top();
	// height and width from the letters: an empty first line has no character to step over
	m.setPosition(measureStart);
	const int top = cursorRect(m).top();
	m.movePosition(QTextCursor::Down);
	m_lineHeight = cursorRect(m).top() - top;
	m.setPosition(measureStart);
	m_characterLeftOffset = cursorRect(m).left();
	m.movePosition(QTextCursor::Right);
	m_characterWidth = cursorRect(m).left() - m_characterLeftOffset;
	m.setPosition(measureStart + letters.size());
	// 18 letters spanning 130 pixels give 7.22 pixels a letter, where the single step above yields
	// whole pixels only.
	m_characterAdvance = (cursorRect(m).left() - m_characterLeftOffset) / double(letters.size());

	c.beginEditBlock();
	// A text of 5 characters puts measureStart at 6 and the end at 43. Removing from 5 takes the
	// added line break along with the letters; an empty editor got no such break, so the removal
	// starts at 0.
	c.setPosition(wasEmpty ? 0 : measureStart - 1);
	c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
	c.removeSelectedText();
	c.endEditBlock();

	// both steps leave the history again (the redo steps went with the first)
	while (doc->availableUndoSteps() > undoSteps)
		doc->undo();
	doc->clearUndoRedoStacks(QTextDocument::RedoStack);
	// Comes last, because the edits and the undo steps above can change the modified flag.
	doc->setModified(modified);
}


void TextEditorExtended::addColumnMarker(int row, int column, int width, const QColor & color) {
	ColumnMarker marker;
	marker.m_editor = this;
	marker.m_row = row;
	marker.m_column = column;
	marker.m_width = width;
	marker.m_color = color;
	marker.updatePosition();
	m_columnMarkers.append(marker);
	viewport()->update();
}


void TextEditorExtended::clearColumnMarker() {
	m_columnMarkers.clear();
	viewport()->update();
}


void TextEditorExtended::colorRows(unsigned int first, unsigned int last, QColor color) {
	// This path leaves m_separatorRow as it was, so an earlier separator line is still drawn.
	if (first >= last || static_cast<int>(last) >= blockCount()) {
		clearRowColoring();
		return;
	}
	m_separatorRow = static_cast<int>(last);

	QTextEdit::ExtraSelection selection;
	selection.cursor = textCursor();
	selection.cursor.clearSelection();
	selection.cursor.setPosition(0);
	selection.cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, static_cast<int>(first));
	// The selection ends at the start of row last, which stays uncoloured: first 0 and last 3
	// colour rows 0, 1 and 2. Down counts laid-out lines, which match rows because wrapping is
	// off.
	selection.cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, static_cast<int>(last - first));
	selection.format.setBackground(QBrush(color, Qt::SolidPattern));
	selection.format.setProperty(QTextFormat::FullWidthSelection, true);
	setExtraSelections(QList<QTextEdit::ExtraSelection>{selection});
}


void TextEditorExtended::clearRowColoring() {
	setExtraSelections(QList<QTextEdit::ExtraSelection>());
}


void TextEditorExtended::paintEvent(QPaintEvent * event) {
	QPlainTextEdit::paintEvent(event);

	QPainter painter(viewport());
	int y = 0;
	if (m_separatorRow > 0) {
		QTextCursor c = textCursor();
		c.setPosition(0);
		c.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, m_separatorRow);
		y = cursorRect(c).top();
		// A separator row at or above the top edge of the viewport has y <= 0; no line is drawn
		// then and the markers start at the top.
		if (y > 0) {
			painter.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
			painter.drawLine(0, y, viewport()->width(), y);
		}
		else
			y = 0;
	}
	painter.setBrush(Qt::NoBrush);
	for (const ColumnMarker & marker : m_columnMarkers) {
		painter.setPen(QPen(marker.m_color, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
		painter.drawRect(QRect(QPoint(marker.m_left, y), QPoint(marker.m_right - 1, viewport()->height() - 1)));
	}
}


void TextEditorExtended::resizeEvent(QResizeEvent * event) {
	QPlainTextEdit::resizeEvent(event);
	// The base class lays out the viewport but not this extra child widget, so the gutter is
	// placed by hand, over the margin that updateLineNumberAreaWidth() keeps free.
	const QRect cr = contentsRect();
	m_lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}


LineNumberAereaWidget::LineNumberAereaWidget(TextEditorExtended * editor) :
	QWidget(editor),
	m_editor(editor)
{
}


QSize LineNumberAereaWidget::sizeHint() const {
	return QSize(m_editor->lineNumberAreaWidth(), 0);
}


void LineNumberAereaWidget::paintEvent(QPaintEvent * event) {
	// Handed over because the block geometry the numbers need comes from protected members of
	// QPlainTextEdit, which the editor class can call and this widget cannot.
	m_editor->lineNumberAreaPaintEvent(event);
}

} // namespace QtVela
