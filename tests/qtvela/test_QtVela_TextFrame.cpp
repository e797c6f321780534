/*
 * Lays out rich text through QTextDocument and checks where it is drawn, how large it measures and
 * who owns the document. Drawing is read back from a recording device, and measuring is compared
 * with layouts made separately by Qt. A frame fills its document only when it draws or measures,
 * so the order of calls matters in the checks. The width table of TextFrameInformations is built
 * once per text and then answers lookups, while a direct query lays the text out again.
 */
#include <cmath>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <QtVela_TextFrame.h>
#include <QtVela_TextFrameWidgetBase.h>
#include <QtVela_TextFrameInformations.h>
#include <QtVela_TextProperties.h>

#include "QtTestPrinters.h"
#include "QtVelaRecordingDevice.h"

namespace {

// Long enough to need more lines at 80 pixels than at 300.
const char * const LONG_TEXT = "Vapour diffusion resistance of the inner lining decides whether moisture "
							   "accumulates behind the insulation during the winter months.";

/*! Remembers the rectangle it was asked to paint into. */
class RectWidget : public QtVela::TextFrameWidgetBase {
public:
	QRect painted;
protected:
	// Called from the widget's painting with the area left for the text; the painter is not needed
	// here.
	void paintText(QPainter *, const QRect & rect) override { painted = rect; }
};

} // namespace


TEST(QtVelaTextFrame, DrawsAtTheTopLeftPoint) {
	QtVela::TextFrame frame(nullptr);
	frame.setText("<p>Dew point</p>");
	frame.setFontColor(Qt::blue);
	// a painter without a device draws nothing and leaves the document alone
	QPainter inactive;
	frame.drawFrame(&inactive, QPointF(5, 5), 100);
	// setText() alone does not fill the document, so it is still empty after a draw that was
	// refused.
	EXPECT_TRUE(frame.textDocument()->isEmpty());

	test::RecordingDevice device(400, 300);
	{
		// The block ends the painter before the recording is read.
		QPainter painter(&device);
		frame.drawFrame(&painter, QPointF(30, 40), 200);
		// The blue font colour must not remain in the caller's painter.
		EXPECT_EQ(painter.pen().color(), QColor(Qt::black)) << "painter restored";
	}
	ASSERT_EQ(device.recording.texts.size(), 1u);
	EXPECT_EQ(device.recording.texts.front().text, QString("Dew point"));
	EXPECT_GE(device.recording.texts.front().pos.x(), 30);
	// Qt places a text item by its baseline, which lies below the top edge at 40, while x may
	// equal the left edge.
	EXPECT_GT(device.recording.texts.front().pos.y(), 40);
	EXPECT_EQ(frame.textDocument()->textWidth(), 200);
}


TEST(QtVelaTextFrame, WidgetBasePaintsTenPixelsIn) {
	RectWidget widget;
	widget.resize(120, 40);
	// grab() renders the widget without showing it, which is enough to reach paintText().
	widget.grab();
	// Only the left side is inset: 120 - 10 = 110 wide, with the full height kept.
	EXPECT_EQ(widget.painted, QRect(10, 0, 110, 40));
	EXPECT_EQ(widget.textDocument()->defaultFont(), widget.font());
}


TEST(QtVelaTextFrame, MeasuresOnTheDeviceAtTheGivenWidth) {
	// The document layout keeps a pointer to this image, as the last check shows. Declared before
	// the frame, it is destroyed after it.
	QImage image(300, 200, QImage::Format_RGB32);
	QtVela::TextFrame frame(nullptr);
	QSignalSpy changed(&frame, &QtVela::TextFrame::changed);
	EXPECT_EQ(frame.textRect("", 100), QRectF(0, 0, 0, 0));
	EXPECT_EQ(frame.frameRect(nullptr, 100), QRectF(0, 0, 0, 0));
	EXPECT_EQ(frame.frameRect(&image, 100), QRectF(0, 0, 0, 0)) << "no text yet";

	frame.setText(LONG_TEXT);
	frame.setLeftMargin(3);
	frame.setAlignment(Qt::AlignRight);		// no signal
	// One signal from the text and one from the margin.
	EXPECT_EQ(changed.count(), 2);

	const QRectF atDevice = frame.frameRect(&image, 300);
	const QRectF narrow = frame.frameRect(&image, 80);
	EXPECT_GT(narrow.height(), atDevice.height()) << "more lines at a smaller width";
	EXPECT_LE(narrow.width(), 80);
	EXPECT_LE(atDevice.width(), 300);
	// 0 and negative widths stand for the device's width
	EXPECT_EQ(frame.frameRect(&image, 0), atDevice);
	EXPECT_EQ(frame.frameRect(&image, -5), atDevice);
	// Qt's default document margin would otherwise be part of each measured size.
	EXPECT_EQ(frame.textDocument()->documentMargin(), 0);
	EXPECT_EQ(frame.textDocument()->documentLayout()->paintDevice(), &image);
}


TEST(QtVelaTextFrame, CloneSharesButNeverOwnsTheDocument) {
	// Must outlive the frame and its clone. Both are its children, and destroying it first would
	// delete them under their unique_ptr.
	QObject parent;
	auto frame = std::make_unique<QtVela::TextFrame>(nullptr, &parent);
	frame->setText("<b>x</b>");
	frame->setRightMargin(4);
	frame->setFontColor(Qt::red);
	frame->setBackgroundColor(Qt::yellow);
	// A QPointer turns null when its object is deleted, which makes the ownership visible.
	QPointer<QTextDocument> doc = frame->textDocument();
	{
		// clone() hands over a raw pointer, and the caller has to delete it.
		std::unique_ptr<QtVela::TextFrame> clone(frame->clone());
		EXPECT_EQ(clone->textDocument(), doc.data());
		EXPECT_EQ(clone->parent(), &parent);
		EXPECT_EQ(clone->text(), QString("<b>x</b>"));
		EXPECT_EQ(clone->rightMargin(), 4);
		EXPECT_EQ(clone->fontColor(), QColor(Qt::red));
		EXPECT_EQ(clone->backgroundColor(), QColor(Qt::yellow));
	}
	ASSERT_FALSE(doc.isNull()) << "the clone deleted the document";
	frame.reset();
	EXPECT_TRUE(doc.isNull()) << "the owner deletes its document";

	// a frame on a given document leaves it alone
	QTextDocument shared;
	{
		QtVela::TextFrame onShared(&shared);
	}
	shared.setPlainText("still here");
}


TEST(QtVelaTextFrame, WidthTableTilesTheWidthsWhereTheLineCountGrows) {
	QTextDocument doc;
	QFont font("DejaVu Sans", 10);
	doc.setDefaultFont(font);
	const QString text = "Hygrothermal simulation";
	// The table runs from the widest layout to the narrowest. An entry holds from its own width up
	// to its upper limit, which is the width of the entry before it. If the unwrapped text were
	// 150 wide, entry 0 would cover 150 to 1e10 and entry 1 would end at 150.
	QtVela::TextFrameInformations info(&doc, text, true);
	const auto & table = info.infos();
	ASSERT_GE(table.size(), 2u);
	EXPECT_EQ(table.front().m_lineCount, 1);
	EXPECT_DOUBLE_EQ(table.front().m_upperWidthLimit, 1e10);
	for (std::size_t k = 1; k < table.size(); ++k) {
		SCOPED_TRACE(k);
		EXPECT_GT(table[k].m_lineCount, table[k - 1].m_lineCount);
		EXPECT_DOUBLE_EQ(table[k].m_upperWidthLimit, table[k - 1].m_width);
		EXPECT_GE(table[k].m_width, 10);
	}
	// The document still has the last width tried while the table was built.
	EXPECT_GE(doc.textWidth(), 10) << "no width below 10 examined";

	// independent check: laid out directly at the entry's own width and one pixel less
	QtVela::TextFrameInformations direct(&doc, text, false);
	for (std::size_t k = 1; k < table.size(); ++k) {
		// Entry widths can be fractional. With 150.3, w is 151 and still gives the line count of
		// that entry, while 150 is already too narrow and gives the next one.
		const int w = static_cast<int>(std::ceil(table[k - 1].m_width));
		EXPECT_EQ(direct.sizeForMaximumWidth(w, true).m_lineCount, table[k - 1].m_lineCount) << k;
		EXPECT_EQ(direct.sizeForMaximumWidth(w - 1, true).m_lineCount, table[k].m_lineCount) << k;
	}

	// lookups: inside an entry's range, below every entry, beyond every limit, unwrapped
	EXPECT_EQ(info.sizeForMaximumWidth(table[1].m_width, false).m_lineCount, table[1].m_lineCount);
	// A width smaller than all entries gets the narrowest layout. The upper limit is exclusive, so
	// 1e10 matches no entry and ends there too, whereas -1 asks for the unwrapped size.
	EXPECT_EQ(info.sizeForMaximumWidth(1, false).m_lineCount, table.back().m_lineCount);
	EXPECT_EQ(info.sizeForMaximumWidth(1e10, false).m_lineCount, table.back().m_lineCount);
	EXPECT_EQ(info.sizeForMaximumWidth(-1, false).m_lineCount, 1);

	// the same text again keeps the table, even after a font change
	const std::size_t entries = table.size();
	// Copied before set(), because table is a reference into info and would show any new content.
	const double natural = table.front().m_width;
	font.setPointSize(30);
	doc.setDefaultFont(font);
	info.set(&doc, text, true);
	EXPECT_EQ(info.infos().size(), entries);
	// At 30 points instead of 10 a rebuilt table would have a larger width. A caller that changes
	// only the font therefore gets the old sizes.
	EXPECT_DOUBLE_EQ(info.infos().front().m_width, natural);

	// copies, assignment and the empty text
	QtVela::TextFrameInformations copy(info);
	EXPECT_EQ(copy.infos().size(), entries);
	QtVela::TextFrameInformations empty;
	EXPECT_FALSE(empty.sizeForMaximumWidth(100, false).isValid());
	// Assigning an empty object must drop the old entries, not merge with them.
	copy = empty;
	EXPECT_TRUE(copy.infos().empty());
	EXPECT_TRUE(QtVela::checkValidLayout(&doc));
}


TEST(QtVelaTextFrame, TextPropertiesOrderTheLineHeights) {
	QTextDocument doc;
	QImage image(10, 10, QImage::Format_RGB32);
	for (auto mode : {QtVela::TextProperties::LineHeight, QtVela::TextProperties::BlockHeight}) {
		QtVela::TextProperties props("DejaVu Sans", 10, &doc, &image, mode);
		EXPECT_FALSE(props.m_font.kerning());
		EXPECT_GT(props.m_lineHeight, 0);
		EXPECT_LT(props.m_smallLineHeight, props.m_lineHeight);
		// Only h1 is compared with the others; no order among h2, h3 and h4 is required.
		for (int h : {props.m_h2LineHeight, props.m_h3LineHeight, props.m_h4LineHeight, props.m_lineHeight})
			EXPECT_GT(props.m_h1LineHeight, h);
		EXPECT_GT(props.m_lineAscent, props.m_lineDescent);
		EXPECT_GT(props.m_lineDescent, 0);
	}
	EXPECT_TRUE(doc.isEmpty()) << "measured on a copy";
}


TEST(QtVelaTextFrame, PlainTextsMeasureAsTheirHtml) {
	// plain texts take a shorter way into the document; the sizes must be those of the HTML
	// layout, which is laid out here independently with a document of its own
	QFont font("DejaVu Sans", 10);
	QTextDocument doc;
	doc.setDefaultFont(font);
	QTextDocument html;
	html.setDefaultFont(font);
	// Equal sizes need equal margins, so Qt's default is removed from the reference document.
	html.setDocumentMargin(0);
	// The first four are plain words. The others hold something HTML treats specially, such as
	// blanks it folds, tags, an entity or a lone '<', or letters outside ASCII.
	const char * const texts[] = {
		"Brick 12", "Lime plaster and mineral wool insulation", "0.87", "x",
		"a  b",				// HTML folds the double blank
		" leading blank", "trailing blank ", "tab\tinside", "two\nlines",
		"<b>bold</b> text", "R&amp;D", "1 < 2", "ä ö ü ß µ λ" };
	for (const char * t : texts) {
		const QString text = QString::fromUtf8(t);
		SCOPED_TRACE(t);
		QtVela::TextFrameInformations info(&doc, text, true);
		html.setHtml(text);
		// (below the width of a letter Qt's line breaking is no longer monotonic: not compared)
		for (double width : { -1.0, 400.0, 120.0, 60.0, 25.0 }) {
			// -1 switches wrapping off in Qt.
			html.setTextWidth(width);
			const QSizeF size = html.documentLayout()->documentSize();
			const QtVela::TextFrameInformations::TextFrameInfo direct = info.sizeForMaximumWidth(width, true);
			EXPECT_DOUBLE_EQ(direct.m_height, size.height()) << width;
			// Heights are compared at every width, the document width only for the unwrapped
			// layout.
			if (width < 0) {
				EXPECT_DOUBLE_EQ(direct.m_width, size.width());
			}
			else {
				// the table agrees with the direct layout at its own widths
				EXPECT_EQ(info.sizeForMaximumWidth(width, false).m_lineCount, direct.m_lineCount) << width;
			}
		}
	}
}
