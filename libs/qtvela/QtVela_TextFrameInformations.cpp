#include "QtVela_TextFrameInformations.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "QtVela_Assert.h"

namespace QtVela {

int TextFrameInformations::m_pixelStep = 5;

namespace {

/*! The upper width limit of the widest layout. */
const double UNLIMITED_WIDTH = 1e10;
/*! No width below this is examined. */
const int SMALLEST_WIDTH = 10;

/*! The number of laid-out lines of all blocks. QTextDocument::lineCount() cannot serve: the
	rich-text layout never stores the line counts it finds, so it counts one line per block.
*/
int laidOutLineCount(QTextDocument * doc) {
	int lines = 0;
	for (QTextBlock block = doc->firstBlock(); block.isValid(); block = block.next()) {
		const QTextLayout * layout = block.layout();
		if (layout != nullptr)
			lines += layout->lineCount();
	}
	return lines;
}

/*! Line count and size of the text at one width. */
struct Measurement {
	int		lineCount;
	QSizeF	size;
};

/*! Lays the document's text out at integer widths, each width once. */
class WidthMeasurer {
public:
	explicit WidthMeasurer(QTextDocument * doc) : m_doc(doc) {}

	const Measurement & at(int width) {
		auto it = m_cache.find(width);
		if (it == m_cache.end()) {
			m_doc->setTextWidth(width);
			m_doc->idealWidth(); // lays the text out
			it = m_cache.emplace(width, Measurement{laidOutLineCount(m_doc), totalTextSize(m_doc)}).first;
		}
		return it->second;
	}

private:
	QTextDocument *				m_doc;
	std::map<int, Measurement>	m_cache;
};

/*! True when the HTML text reads the same as plain text: no markup, no entity, and no white
	space that HTML would fold (only single blanks between words).
*/
bool isPlainText(const QString & text) {
	QChar previous(u' ');
	for (const QChar c : text) {
		switch (c.unicode()) {
			case u'<' : case u'>' : case u'&' : case u'\t' : case u'\n' : case u'\r' : case u'\f' :
			case 0x2028 : case 0x2029 :
				return false;
			case u' ' :
				if (previous == u' ')
					return false;
				break;
			default : ;
		}
		previous = c;
	}
	return previous != u' ';
}

/*! Puts the text into the document: as plain text when HTML would read it the same, which
	spares the HTML parser (most cells of a report table are plain).
*/
void setDocumentText(QTextDocument * doc, const QString & text) {
	if (isPlainText(text))
		doc->setPlainText(text);
	else
		doc->setHtml(text);
}

} // namespace


TextFrameInformations::TextFrameInformations() :
	m_textDocument(nullptr)
{
}


TextFrameInformations::TextFrameInformations(QTextDocument * textDocument, const QString & text, bool computeAll) :
	m_textDocument(nullptr)
{
	set(textDocument, text, computeAll);
}


TextFrameInformations::TextFrameInformations(const TextFrameInformations & other) :
	m_textDocument(other.m_textDocument),
	m_infoVect(other.m_infoVect),
	m_text(other.m_text)
{
}


TextFrameInformations & TextFrameInformations::operator=(TextFrameInformations other) {
	Swap(other);
	return *this;
}


void TextFrameInformations::Swap(TextFrameInformations & other) {
	std::swap(m_textDocument, other.m_textDocument);
	m_infoVect.swap(other.m_infoVect);
	m_text.swap(other.m_text);
}


void TextFrameInformations::set(QTextDocument * textDocument, const QString & text, bool computeAll) {
	m_textDocument = textDocument;
	QTVELA_ASSERT(m_textDocument != 0);
	if (text == m_text)
		return;
	m_infoVect.clear();
	m_text = text;
	if (m_text.isEmpty())
		return;
	computeTable(computeAll);
}


void TextFrameInformations::setInternal(bool computeAll) {
	set(m_textDocument, m_text, computeAll);
}


void TextFrameInformations::computeTable(bool computeAll) {
	QTextDocument * doc = m_textDocument;
	setDocumentText(doc, m_text);
	doc->setDocumentMargin(0);
	doc->setTextWidth(-1);
	doc->idealWidth();
	const QSizeF natural = totalTextSize(doc);
	int lines = laidOutLineCount(doc);
	m_infoVect.push_back(TextFrameInfo(lines, natural.height(), natural.width(), UNLIMITED_WIDTH));
	if (!computeAll)
		return;

	WidthMeasurer measure(doc);
	// the previous entry holds down to m + 1; the new one from m on
	auto record = [&](int m) {
		const Measurement & at = measure.at(m);
		TextFrameInfo & previous = m_infoVect.back();
		previous.m_width = std::min<double>(m + 1, previous.m_width);
		const double limit = previous.m_width;
		m_infoVect.push_back(TextFrameInfo(at.lineCount, at.size.height(), std::min<double>(m, at.size.width()), limit));
		lines = at.lineCount;
	};
	auto clampToSmallestWidth = [&]() {
		m_infoVect.back().m_width = std::min<double>(SMALLEST_WIDTH, m_infoVect.back().m_width);
	};

	// no text is wider than this many pixels in practice; the limit keeps the widths ints
	const double widest = std::min(std::ceil(natural.width()), 1e9);
	int n = natural.width() < 0 ? SMALLEST_WIDTH + 1 : std::max(SMALLEST_WIDTH + 1, static_cast<int>(widest));
	for (;;) {
		--n;
		if (measure.at(n).lineCount > lines) {
			record(n);
			if (n > SMALLEST_WIDTH)
				continue;
			break;
		}
		// the line count stays: search downwards with growing steps for a width with more lines
		if (n == SMALLEST_WIDTH) {
			clampToSmallestWidth();
			break;
		}
		int step = std::max(1, m_pixelStep);
		int upper = n;
		int lower = n;
		bool found = false;
		for (;;) {
			lower = std::max(upper - step, SMALLEST_WIDTH);
			if (measure.at(lower).lineCount > lines) {
				found = true;
				break;
			}
			step *= 2;
			if (lower == SMALLEST_WIDTH)
				break;
			upper = lower;
		}
		if (!found) {
			clampToSmallestWidth();
			break;
		}
		// bisection for the largest width with more lines: 'lower' has more, 'upper' not
		int m = lower;
		while (upper > lower) {
			const int mid = lower + (upper - lower + 1) / 2;
			if (measure.at(mid).lineCount > lines) {
				if (mid >= upper) {
					m = mid;
					break;
				}
				lower = mid;
				m = lower;
			}
			else {
				upper = mid - 1;
				m = lower;
			}
		}
		record(m);
		n = m;
		if (n <= SMALLEST_WIDTH)
			break;
	}
}


TextFrameInformations::TextFrameInfo TextFrameInformations::sizeForMaximumWidth(double width, bool direct) {
	if (m_text.isEmpty())
		return TextFrameInfo();
	if (direct) {
		if (m_textDocument == nullptr)
			return TextFrameInfo();
		setDocumentText(m_textDocument, m_text);
		m_textDocument->setDocumentMargin(0);
		m_textDocument->setTextWidth(width < 0 ? -1 : width);
		m_textDocument->idealWidth();
		const QSizeF size = totalTextSize(m_textDocument);
		const int lines = laidOutLineCount(m_textDocument);
		return TextFrameInfo(lines, size.height(), width < 0 ? size.width() : std::min(width, size.width()), 0);
	}
	if (m_infoVect.empty())
		setInternal(false);
	if (m_infoVect.empty())
		return TextFrameInfo();
	if (width < 0) {
		QTVELA_ASSERT(m_infoVect.front().isValid());
		return m_infoVect.front();
	}
	const TextFrameInfo * lastValid = nullptr;
	for (const TextFrameInfo & info : m_infoVect) {
		if (!info.isValid())
			continue;
		if (info.m_width <= width && width < info.m_upperWidthLimit)
			return info;
		lastValid = &info;
	}
	return lastValid != nullptr ? *lastValid : TextFrameInfo();
}


QSizeF totalTextSize(QTextDocument * textDocument) {
	return textDocument->documentLayout()->documentSize();
}


bool checkValidLayout(QTextDocument * textDocument) {
	textDocument->idealWidth();
	int sum = 0;
	for (QTextBlock block = textDocument->firstBlock(); block.isValid(); block = block.next()) {
		const int count = block.lineCount();
		if (count == -1)
			return true;
		sum += count;
	}
	return sum == textDocument->lineCount();
}

} // namespace QtVela
