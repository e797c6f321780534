#ifndef QtVela_TableCellH
#define QtVela_TableCellH

#include <QColor>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "QtVela_Export.h"
#include "QtVela_TextFrameInformations.h"

class QTextDocument;

namespace QtVela {

/*! One cell of a report table: rich text with margins, four border widths, background and text
	colour, alignment, and the rectangles the table layout computes for it.

	Border and margin widths are in logical screen pixels, the rectangles in pixels of the device
	the table was laid out for, relative to the table origin.
*/
class QTVELA_EXPORT TableCell {
public:
	/*! Sides of the cell; combinable, 15 addresses all four. */
	enum CellBorder {
		LeftBorder		= 1,
		RightBorder		= 2,
		TopBorder		= 4,
		BottomBorder	= 8
	};

	/*! All four borders 'borderWidth' wide, everything else empty. */
	explicit TableCell(double borderWidth = 1.0);
	TableCell(const TableCell & other);
	/*! Takes the copy and swaps with it. */
	TableCell & operator=(TableCell other);
	/*! Exchanges every field with 'other', the text measurements included. */
	void Swap(TableCell & other);

	/*! Sets every side whose bit is in 'border' (not negative). */
	void setBorderWidth(int border, double width);
	/*! Width of a single side (1, 2, 4 or 8); 0 for any other value. */
	double borderWidth(int border) const;

	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }

	void setText(const QString & text) { m_text = text; }
	/*! The text; with a valid text colour the text HTML-escaped inside a span of that colour, so
		a coloured cell shows its text literally.
	*/
	QString text() const;
	/*! The text as set. */
	const QString & rawText() const { return m_text; }

	void setLeftMargin(double m) { m_leftMargin = m; }
	double leftMargin() const { return m_leftMargin; }
	void setRightMargin(double m) { m_rightMargin = m; }
	double rightMargin() const { return m_rightMargin; }
	void setTopMargin(double m) { m_topMargin = m; }
	double topMargin() const { return m_topMargin; }
	void setBottomMargin(double m) { m_bottomMargin = m; }
	double bottomMargin() const { return m_bottomMargin; }

	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	const QColor & backgroundColor() const { return m_backgroundColor; }
	/*! Shift of the text downwards when painting, in text heights. */
	void setVerticalOffset(double offset) { m_verticalOffset = offset; }
	double verticalOffset() const { return m_verticalOffset; }
	void setMerged(bool merged) { m_merged = merged; }
	bool merged() const { return m_merged; }
	/*! The text is drawn rotated by 90 degrees, reading upwards. */
	void setVerticalText(bool vertical) { m_verticalText = vertical; }
	bool verticalText() const { return m_verticalText; }
	void setTextColor(const QColor & color) { m_textColor = color; }
	const QColor & textColor() const { return m_textColor; }

	void setTextRect(const QRectF & r) { m_textRect = r; }
	const QRectF & textRect() const { return m_textRect; }
	void setMaxTextRect(const QRectF & r) { m_maxTextRect = r; }
	const QRectF & maxTextRect() const { return m_maxTextRect; }
	void setCellRect(const QRectF & r) { m_cellRect = r; }
	const QRectF & cellRect() const { return m_cellRect; }

	/*! Hands the text as set to the measurement. */
	void setPaintProperties(QTextDocument * doc, bool adaptive);
	/*! Size of the text laid out within 'maxWidth' (negative: unwrapped); width and height
		exchanged for vertical text.
	*/
	QSizeF textSize(double maxWidth, bool adaptive);
	/*! Upper width bound of the measurement that holds at 'maxWidth' (0 for a direct one). */
	double textMaxWidth(double maxWidth, bool adaptive);

	double					m_leftBorderWidth;
	double					m_rightBorderWidth;
	double					m_topBorderWidth;
	double					m_bottomBorderWidth;
	double					m_leftMargin = 0;
	double					m_rightMargin = 0;
	double					m_topMargin = 0;
	double					m_bottomMargin = 0;

private:
	Qt::Alignment			m_alignment;
	QString					m_text;
	QRectF					m_textRect;
	QRectF					m_maxTextRect;
	QRectF					m_cellRect;
	QColor					m_backgroundColor = Qt::transparent;
	bool					m_merged = false;
	double					m_verticalOffset = 0;
	TextFrameInformations	m_textInfo;
	bool					m_verticalText = false;
	QColor					m_textColor;
};

} // namespace QtVela

#endif // QtVela_TableCellH
