/*
 * Measures six kinds of text by laying out one sample as HTML and reading the first line of each
 * result. The constructor fixes font and mode and then calls update(), which can be repeated for
 * another document or device and overwrites all the numbers. The work is done on a clone, so the
 * caller's document keeps its content.
 */
#include "QtVela_TextProperties.h"

#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextLine>

#include "QtVela_Assert.h"

namespace QtVela {

TextProperties::TextProperties(const QString & fontFamily, int pointSize, QTextDocument * textDocument,
							   QPaintDevice * device, HeightMeasurementMode mode) :
	m_font(fontFamily, pointSize),
	m_heightMeasurementMode(mode)
{
	// Has to precede update(), which passes m_font to the measured document.
	m_font.setKerning(false);
	update(textDocument, device);
}


void TextProperties::update(QTextDocument * textDocument, QPaintDevice * device) {
	QTVELA_ASSERT(textDocument);
	std::unique_ptr<QTextDocument> doc(textDocument->clone(nullptr));
	if (device != nullptr)
		doc->documentLayout()->setPaintDevice(device);
	doc->setDefaultFont(m_font);

	// capitals, small letters, umlauts and punctuation: the tallest ascents and deepest descents
	const QString sample = QString::fromUtf8("QWERTZUIOP\xc3\x9c" "ASDFGHJKL\xc3\x96\xc3\x84" "YXCVBNM;:_"
											 "qwertzuiop\xc3\xbc" "asdfghjkl\xc3\xb6\xc3\xa4" "yxcvbnm,.-");
	const char * const formats[] = {"%1", "<h1>%1</h1>", "<h2>%1</h2>", "<h3>%1</h3>", "<h4>%1</h4>",
									"<small>%1</small>"};
	// Rows match formats[] by position; columns are height, ascent, descent. For i = 1 the heading
	// 1 sample fills m_h1LineHeight, m_h1Ascent and m_h1Descent. A further kind needs a row in
	// both arrays and a higher loop limit.
	int * const triples[][3] = {
		{&m_lineHeight, &m_lineAscent, &m_lineDescent},
		{&m_h1LineHeight, &m_h1Ascent, &m_h1Descent},
		{&m_h2LineHeight, &m_h2Ascent, &m_h2Descent},
		{&m_h3LineHeight, &m_h3Ascent, &m_h3Descent},
		{&m_h4LineHeight, &m_h4Ascent, &m_h4Descent},
		{&m_smallLineHeight, &m_smallAscent, &m_smallDescent}
	};
	for (int i = 0; i < 6; ++i) {
		// Replaces the content of the previous pass, so firstBlock() is the current sample.
		doc->setHtml(QString(formats[i]).arg(sample));
		doc->idealWidth(); // lays the text out
		const QTextBlock block = doc->firstBlock();
		const QTextLayout * layout = block.layout();
		int height = 0;
		int ascent = 0;
		int descent = 0;
		if (layout != nullptr && layout->lineCount() > 0) {
			const QTextLine line = layout->lineAt(0);
			// The casts cut off fractions: an ascent of 12.8 is stored as 12.
			ascent = static_cast<int>(line.ascent());
			descent = static_cast<int>(line.descent());
			if (m_heightMeasurementMode == BlockHeight)
				height = static_cast<int>(doc->documentLayout()->blockBoundingRect(block).height());
			else
				height = static_cast<int>(line.height());
		}
		*triples[i][0] = height;
		*triples[i][1] = ascent;
		*triples[i][2] = descent;
	}
}

} // namespace QtVela
