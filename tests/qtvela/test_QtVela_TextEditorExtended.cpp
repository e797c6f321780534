#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_TextEditorExtended.h>

#include "QtTestPrinters.h"
#include "RecordingPaintDevice.h"

namespace {

/*! 'n' lines "line 0" ... */
QString lines(int n) {
	QStringList l;
	for (int i = 0; i < n; ++i)
		l << QString("%1 %2 %3").arg(i).arg(20.5 + i).arg(65 + i);
	return l.join('\n');
}

/*! What the gutter draws. */
QList<test::PaintOp> gutterOps(QtVela::TextEditorExtended & editor) {
	QWidget * gutter = static_cast<QWidget *>(editor.lineNumberArea());
	test::RecordingPaintDevice device(gutter->width(), gutter->height());
	gutter->render(&device);
	return device.allOps();
}

QStringList texts(const QList<test::PaintOp> & ops) {
	QStringList result;
	for (const test::PaintOp & op : ops)
		if (op.kind == test::PaintOp::Text)
			result << op.text;
	return result;
}

/*! What the editor draws on its viewport after the text: lines and rectangles with a pen wider
	than 1 (the separator and the column markers).
*/
QList<test::PaintOp> overlayOps(QtVela::TextEditorExtended & editor) {
	test::RecordingPaintDevice device(editor.viewport()->width(), editor.viewport()->height());
	editor.viewport()->render(&device);
	QList<test::PaintOp> result;
	for (const test::PaintOp & op : device.allOps())
		if ((op.kind == test::PaintOp::Line || op.kind == test::PaintOp::Rect) && op.width > 1)
			result << op;
	return result;
}

/*! The top of the row in viewport pixels. */
int rowTop(const QtVela::TextEditorExtended & editor, int row) {
	QTextCursor c(editor.document()->findBlockByNumber(row));
	return editor.cursorRect(c).top();
}

/*! A cursor at 'column' of 'row'. */
QTextCursor at(const QtVela::TextEditorExtended & editor, int row, int column) {
	QTextCursor c(editor.document()->findBlockByNumber(row));
	c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column);
	return c;
}

int digitWidth(const QtVela::TextEditorExtended & editor) {
	return editor.fontMetrics().horizontalAdvance(QLatin1Char('9'));
}

} // namespace


// Where the configured fixed font is one that Qt does not report as fixed-pitch (the proportional
// DejaVu Sans stands in for it), the editor's font is a family of the same size that is: every
// character as wide as the next. A fixed-pitch font is kept as it is.
TEST(QtVelaTextEditorExtended, FixedPitchFontWhereTheConfiguredOneIsNot) {
	const QFont proportional("DejaVu Sans", 11);
	ASSERT_FALSE(QFontInfo(proportional).fixedPitch());
	const QFont chosen = QtVela::TextEditorExtended::fixedPitchFont(proportional);
	EXPECT_TRUE(QFontInfo(chosen).fixedPitch()) << QFontInfo(chosen).family().toStdString();
	EXPECT_EQ(chosen.pointSizeF(), 11);
	const QFontMetrics metrics(chosen);
	for (QChar c : QString("iW.m0|"))
		EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(QLatin1Char('A'))) << QString(c).toStdString();

	const QFont fixed("DejaVu Sans Mono", 10);
	ASSERT_TRUE(QFontInfo(fixed).fixedPitch());
	EXPECT_EQ(QtVela::TextEditorExtended::fixedPitchFont(fixed), fixed);
}


TEST(QtVelaTextEditorExtended, EmptyEditor) {
	QtVela::TextEditorExtended editor;
	// measured without leaving a trace
	EXPECT_EQ(editor.toPlainText(), "");
	EXPECT_EQ(editor.blockCount(), 1);
	EXPECT_FALSE(editor.document()->isUndoAvailable());
	EXPECT_FALSE(editor.document()->isRedoAvailable());
	EXPECT_FALSE(editor.document()->isModified());
	EXPECT_EQ(editor.lineWrapMode(), QPlainTextEdit::NoWrap);
	EXPECT_TRUE(QFontInfo(editor.font()).fixedPitch());
	EXPECT_EQ(editor.highlightColor(), QColor(Qt::yellow));
	EXPECT_EQ(editor.separatorRow(), 0);

	// the metrics of the fixed-width font
	editor.setPlainText(lines(3));
	EXPECT_EQ(editor.characterWidth(), editor.fontMetrics().horizontalAdvance(QLatin1Char('A')));
	EXPECT_EQ(editor.lineHeight(), rowTop(editor, 1) - rowTop(editor, 0));
	EXPECT_EQ(editor.lineTopOffset(), rowTop(editor, 0));
	EXPECT_EQ(editor.characterLeftOffset(), editor.cursorRect(at(editor, 0, 0)).left());
	EXPECT_GT(editor.characterWidth(), 0);
	EXPECT_GT(editor.lineHeight(), 0);
	editor.clear();

	editor.resize(300, 200);
	editor.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
	const int w = digitWidth(editor) + 3;
	EXPECT_EQ(editor.lineNumberAreaWidth(), w);
	EXPECT_EQ(static_cast<QWidget *>(editor.lineNumberArea())->width(), w);
	EXPECT_EQ(static_cast<QWidget *>(editor.lineNumberArea())->sizeHint(), QSize(w, 0));
	EXPECT_EQ(editor.viewport()->geometry().left(), editor.contentsRect().left() + w);

	// light grey, then "0" in black, right-aligned
	const QList<test::PaintOp> ops = gutterOps(editor);
	EXPECT_EQ(texts(ops), QStringList{"0"});
	for (const test::PaintOp & op : ops)
		if (op.kind == test::PaintOp::Text) {
			EXPECT_EQ(op.color, QColor(Qt::black));
			EXPECT_NEAR(op.pos.x() + editor.fontMetrics().horizontalAdvance("0"), w, 1);
		}
	const QImage gutter = static_cast<QWidget *>(editor.lineNumberArea())->grab().toImage();
	EXPECT_EQ(gutter.pixelColor(0, gutter.height() - 1), QColor(Qt::lightGray));

	// measuring again keeps text, history and modified flag; an empty first line measures the same
	const int width = editor.characterWidth();
	const int height = editor.lineHeight();
	const int left = editor.characterLeftOffset();
	editor.setPlainText("\nabc\ndef");
	editor.textCursor().insertText("x");
	editor.document()->setModified(false);
	const int undoSteps = editor.document()->availableUndoSteps();
	editor.updateHeightWidth();
	EXPECT_EQ(editor.toPlainText(), "x\nabc\ndef");
	EXPECT_FALSE(editor.document()->isModified());
	EXPECT_EQ(editor.document()->availableUndoSteps(), undoSteps);
	EXPECT_FALSE(editor.document()->isRedoAvailable());
	EXPECT_EQ(editor.characterWidth(), width);
	EXPECT_EQ(editor.lineHeight(), height);
	EXPECT_EQ(editor.characterLeftOffset(), left);
	editor.undo();
	EXPECT_EQ(editor.toPlainText(), "\nabc\ndef");
	editor.document()->setPlainText("");
	editor.updateHeightWidth();
	EXPECT_EQ(editor.toPlainText(), "");
	EXPECT_EQ(editor.blockCount(), 1);
}


TEST(QtVelaTextEditorExtended, GutterGrowsWithTheLineCount) {
	QtVela::TextEditorExtended editor;
	editor.resize(300, 400);
	editor.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
	QWidget * gutter = static_cast<QWidget *>(editor.lineNumberArea());
	const int a = digitWidth(editor);

	// digits of the block count, the gutter widget as wide as its numbers need
	struct Case { int lines; int digits; };
	for (const Case & c : {Case{9, 1}, Case{10, 2}, Case{99, 2}, Case{100, 3}, Case{1, 1}}) {
		editor.setPlainText(lines(c.lines));
		QApplication::processEvents();
		EXPECT_EQ(editor.lineNumberAreaWidth(), c.digits * a + 3) << c.lines;
		EXPECT_EQ(gutter->width(), c.digits * a + 3) << c.lines;
		EXPECT_EQ(editor.viewport()->geometry().left(), editor.contentsRect().left() + c.digits * a + 3) << c.lines;
	}

	// ten lines are numbered 0 to 9, right-aligned, one line height apart
	editor.setPlainText(lines(10));
	QApplication::processEvents();
	const QList<test::PaintOp> ops = gutterOps(editor);
	QStringList expected;
	for (int i = 0; i < 10; ++i)
		expected << QString::number(i);
	EXPECT_EQ(texts(ops), expected);
	double lastY = -1;
	for (const test::PaintOp & op : ops)
		if (op.kind == test::PaintOp::Text) {
			EXPECT_NEAR(op.pos.x() + editor.fontMetrics().horizontalAdvance(op.text), 2 * a + 3, 1) << op.text.toStdString();
			if (lastY >= 0) {
				EXPECT_NEAR(op.pos.y() - lastY, editor.lineHeight(), 1) << op.text.toStdString();
			}
			lastY = op.pos.y();
		}

	// scrolled down, the numbers follow the first visible line
	editor.setPlainText(lines(200));
	editor.verticalScrollBar()->setValue(50);
	QApplication::processEvents();
	EXPECT_EQ(texts(gutterOps(editor)).value(0), "50");
}


TEST(QtVelaTextEditorExtended, ColouredRowsAndSeparator) {
	QtVela::TextEditorExtended editor;
	editor.setPlainText(lines(8));
	editor.resize(400, 300);
	editor.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
	const QColor header(200, 230, 255);

	editor.colorRows(0, 3, header);
	EXPECT_EQ(editor.separatorRow(), 3);
	QList<QTextEdit::ExtraSelection> sel = editor.extraSelections();
	ASSERT_EQ(sel.size(), 1);
	EXPECT_EQ(sel[0].cursor.selectionStart(), 0);
	EXPECT_EQ(sel[0].cursor.selectionEnd(), editor.document()->findBlockByNumber(3).position());
	EXPECT_EQ(sel[0].format.background().color(), header);
	EXPECT_EQ(sel[0].format.background().style(), Qt::SolidPattern);
	EXPECT_TRUE(sel[0].format.property(QTextFormat::FullWidthSelection).toBool());

	// rows 0 to 2 across the full width; the black separator, 3 pixels, at the top of row 3
	const int y3 = rowTop(editor, 3);
	QList<test::PaintOp> ops = overlayOps(editor);
	ASSERT_EQ(ops.size(), 1);
	EXPECT_EQ(ops[0].kind, test::PaintOp::Line);
	EXPECT_EQ(ops[0].width, 3);
	EXPECT_EQ(ops[0].color, QColor(Qt::black));
	EXPECT_EQ(ops[0].line, QLineF(0, y3, editor.viewport()->width(), y3));
	QImage img = editor.viewport()->grab().toImage();
	// right of any text, in front of the document margin
	const int right = img.width() - 10;
	for (int row = 0; row < 3; ++row)
		EXPECT_EQ(img.pixelColor(right, rowTop(editor, row) + editor.lineHeight() / 2), header) << row;
	EXPECT_EQ(img.pixelColor(right, y3), QColor(Qt::black));
	EXPECT_NE(img.pixelColor(right, y3 + editor.lineHeight() / 2), header);

	// the first cursor move: the current-line highlight instead of the colouring; the line stays
	editor.moveCursor(QTextCursor::Down);
	sel = editor.extraSelections();
	ASSERT_EQ(sel.size(), 1);
	EXPECT_FALSE(sel[0].cursor.hasSelection());
	EXPECT_EQ(sel[0].cursor.blockNumber(), 1);
	EXPECT_EQ(sel[0].format.background().color(), QColor(Qt::yellow).lighter(160));
	EXPECT_EQ(overlayOps(editor).size(), 1);

	// refused ranges clear the colouring (and the highlight) but keep the line drawn before
	struct Case { unsigned int first; unsigned int last; };
	for (const Case & c : {Case{2, 2}, Case{0, 8}, Case{5, 1}, Case{0, 0}, Case{0, 100}}) {
		editor.colorRows(0, 2, header);
		ASSERT_EQ(editor.extraSelections().size(), 1);
		editor.colorRows(c.first, c.last, Qt::red);
		EXPECT_TRUE(editor.extraSelections().isEmpty()) << c.first << " " << c.last;
		EXPECT_EQ(editor.separatorRow(), 2) << c.first << " " << c.last;
	}
	// the last row may close the colouring
	editor.colorRows(6, 7, header);
	EXPECT_EQ(editor.separatorRow(), 7);
	EXPECT_EQ(editor.extraSelections().size(), 1);

	editor.clearRowColoring();
	EXPECT_TRUE(editor.extraSelections().isEmpty());
	EXPECT_EQ(editor.separatorRow(), 7);

	// a new highlight colour serves the next highlight
	editor.setHighlightColor(Qt::green);
	EXPECT_TRUE(editor.extraSelections().isEmpty());
	editor.moveCursor(QTextCursor::Down);
	EXPECT_EQ(editor.extraSelections().value(0).format.background().color(), QColor(Qt::green).lighter(160));
}


TEST(QtVelaTextEditorExtended, ReadOnlyHighlightsNothing) {
	QtVela::TextEditorExtended editor;
	editor.setPlainText(lines(5));
	EXPECT_EQ(editor.extraSelections().size(), 1);
	editor.setReadOnly(true);
	editor.moveCursor(QTextCursor::Down);
	EXPECT_TRUE(editor.extraSelections().isEmpty());
	editor.colorRows(0, 2, Qt::cyan);
	EXPECT_EQ(editor.extraSelections().size(), 1);
	editor.moveCursor(QTextCursor::Down);
	EXPECT_TRUE(editor.extraSelections().isEmpty());
	EXPECT_EQ(editor.separatorRow(), 2);
}


TEST(QtVelaTextEditorExtended, ColumnMarkers) {
	QtVela::TextEditorExtended editor;
	editor.setPlainText("Time   T     RH\n0      20.0  65\n3600   20.5  66\n7200   21.0  67");
	editor.resize(400, 300);
	editor.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
	const int vh = editor.viewport()->height();

	// before any colouring: from the top of the viewport to its bottom
	editor.addColumnMarker(1, 7, 4, Qt::red);
	editor.addColumnMarker(1, 13, 2, Qt::blue);
	ASSERT_EQ(editor.columnMarkers().size(), 2);
	const QtVela::TextEditorExtended::ColumnMarker m = editor.columnMarkers()[0];
	EXPECT_EQ(m.m_row, 1);
	EXPECT_EQ(m.m_column, 7);
	EXPECT_EQ(m.m_width, 4);
	// the metrics: the cursor's step over one character in whole pixels, the advance to a
	// fraction of a pixel (the font's own)
	EXPECT_EQ(editor.characterLeftOffset(), editor.cursorRect(at(editor, 1, 0)).left());
	EXPECT_EQ(editor.characterWidth(), editor.cursorRect(at(editor, 1, 1)).left() - editor.characterLeftOffset());
	EXPECT_NEAR(editor.characterAdvance(), QFontMetricsF(editor.font()).horizontalAdvance(QLatin1Char('0')), 0.06);
	// the left edge where the editor places column 7; the right edge at column 11 plus the left
	// offset once more
	EXPECT_NEAR(m.m_left, editor.cursorRect(at(editor, 1, 7)).left(), 1);
	EXPECT_NEAR(m.m_right, editor.cursorRect(at(editor, 1, 11)).left() + editor.characterLeftOffset(), 1);

	QList<test::PaintOp> ops = overlayOps(editor);
	ASSERT_EQ(ops.size(), 2);
	EXPECT_EQ(ops[0].kind, test::PaintOp::Rect);
	EXPECT_EQ(ops[0].color, QColor(Qt::red));
	EXPECT_EQ(ops[0].width, 2);
	// outline from (left, 0) to (right - 1, height - 1)
	EXPECT_EQ(ops[0].rect, QRectF(m.m_left, 0, m.m_right - m.m_left, vh));
	EXPECT_EQ(ops[1].color, QColor(Qt::blue));
	EXPECT_NEAR(ops[1].rect.left(), editor.cursorRect(at(editor, 1, 13)).left(), 1);
	// far out the markers still frame their columns
	editor.addColumnMarker(0, 60, 2, Qt::green);
	EXPECT_NEAR(editor.columnMarkers().last().m_left,
				editor.characterLeftOffset() + QFontMetricsF(editor.font()).horizontalAdvance(QString(60, 'A')), 1.5);
	editor.clearColumnMarker();
	editor.addColumnMarker(1, 7, 4, Qt::red);
	editor.addColumnMarker(1, 13, 2, Qt::blue);

	// below a separator line they start at it
	editor.colorRows(0, 1, Qt::lightGray);
	const int y1 = rowTop(editor, 1);
	ops = overlayOps(editor);
	ASSERT_EQ(ops.size(), 3);
	EXPECT_EQ(ops[0].kind, test::PaintOp::Line);
	EXPECT_EQ(ops[1].rect, QRectF(m.m_left, y1, m.m_right - m.m_left, vh - y1));

	editor.clearColumnMarker();
	EXPECT_TRUE(editor.columnMarkers().isEmpty());
	ops = overlayOps(editor);
	ASSERT_EQ(ops.size(), 1);
	EXPECT_EQ(ops[0].kind, test::PaintOp::Line);
}
