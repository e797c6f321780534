#ifndef QtVela_TextFrameInformationsH
#define QtVela_TextFrameInformationsH

#include <vector>

#include <QSizeF>
#include <QString>

#include "QtVela_Export.h"

class QTextDocument;

namespace QtVela {

/*! The size of one HTML text at every available width, for a report table cell: so that the table
	layout can try column widths without laying the text out again.

	The table of widths holds one entry per line count, widest layout (fewest lines) first. Entry
	k holds for available widths from its width (inclusive) up to its upper limit (exclusive), the
	upper limit being the width of the entry before; the first entry's limit is 1e10. Widths below
	10 pixels are never examined. The table is valid for the stored text only: it is rebuilt when
	set() receives another text, and not when the document, its font or its paint device change.

	Measuring uses the given document as a scratch layout engine (not owned): it is left holding
	the last text and width measured. Copyable value; GUI thread only.
*/
class QTVELA_EXPORT TextFrameInformations {
public:
	/*! The layout of the text within a range of widths. */
	struct QTVELA_EXPORT TextFrameInfo {
		/*! All zero, not valid. */
		TextFrameInfo() = default;
		TextFrameInfo(int lineCount, double height, double width, double upperWidthLimit) :
			m_lineCount(lineCount), m_height(height), m_width(width),
			m_upperWidthLimit(upperWidthLimit), m_valid(lineCount != 0)
		{}
		/*! True when the text has at least one line at these widths. */
		bool isValid() const { return m_valid; }

		/*! Number of lines. */
		int		m_lineCount = 0;
		/*! Height in device pixels. */
		double	m_height = 0;
		/*! The smallest available width for which this layout holds (for the widest layout, the
			text's natural width).
		*/
		double	m_width = 0;
		/*! The available width from which on the layout of the entry before holds (exclusive). */
		double	m_upperWidthLimit = 0;
		/*! Line count not 0. */
		bool	m_valid = false;
	};

	/*! No document, empty table and text. */
	TextFrameInformations();
	/*! As set(). */
	TextFrameInformations(QTextDocument * textDocument, const QString & text, bool computeAll);
	TextFrameInformations(const TextFrameInformations & other);
	/*! Takes the copy and swaps with it. */
	TextFrameInformations & operator=(TextFrameInformations other);
	/*! Exchanges document, table and text with 'other'. */
	void Swap(TextFrameInformations & other);

	/*! Stores the document (which must not be null) and, for a text other than the stored one,
		builds the table: the natural layout only, or with 'computeAll' one entry for every width
		at which the line count grows. The same text again changes nothing.
	*/
	void set(QTextDocument * textDocument, const QString & text, bool computeAll);
	/*! set() with the stored document and text: leaves the table as it is. */
	void setInternal(bool computeAll);

	/*! The layout at 'width'. With 'direct' the text is laid out at that width now (negative:
		unwrapped) and the upper limit is 0. Otherwise the table answers: a negative width gives
		the first (natural) entry, any other width the valid entry whose range holds it, or the
		last valid entry (the most lines) when none does. An empty text, a missing document or an
		empty table give the zero entry.
	*/
	TextFrameInfo sizeForMaximumWidth(double width, bool direct);

	/*! The table of widths, widest layout first. */
	const std::vector<TextFrameInfo> & infos() const { return m_infoVect; }
	/*! The text the table was computed for. */
	const QString & text() const { return m_text; }

	/*! Document used for measuring (not owned). */
	QTextDocument *				m_textDocument;
	/*! The table of widths, widest layout first. */
	std::vector<TextFrameInfo>	m_infoVect;

	/*! First step in pixels of the downward search for the widths where the line count grows;
		it doubles while the count stays. A value below 1 counts as 1. Class-wide; the report
		table sets it before measuring its cells.
	*/
	static int					m_pixelStep;

private:
	/*! Builds the table for the stored text. */
	void computeTable(bool computeAll);

	QString						m_text;
};

/*! The size of the document's layout. */
QTVELA_EXPORT QSizeF totalTextSize(QTextDocument * textDocument);

/*! Lays the document out and checks its blocks: true at the first block whose line count is -1
	(not laid out), otherwise whether the blocks' line counts add up to the document's.
*/
QTVELA_EXPORT bool checkValidLayout(QTextDocument * textDocument);

} // namespace QtVela

#endif // QtVela_TextFrameInformationsH
