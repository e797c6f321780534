#ifndef QtVela_TextFrameH
#define QtVela_TextFrameH

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "QtVela_Export.h"

class QPaintDevice;
class QPainter;
class QTextDocument;

namespace QtVela {

/*! One block of rich text (HTML) of a report, measured and drawn at a given width on a given
	paint device.

	The frame keeps no layout of its own: it uses a text document as a scratch layout engine
	(normally the report's one document, shared by many frames). Every measuring and drawing call
	first loads the frame's HTML into that document with the requested text width and a document
	margin of 0, so whatever the document holds afterwards is the state of the last call on any
	frame sharing it. Margins and alignment are stored for the users of the frame; measuring and
	drawing do not apply them. GUI thread only.
*/
class QTVELA_EXPORT TextFrame : public QObject {
	Q_OBJECT
public:
	/*! A frame on the given document; with a null document the frame creates one of its own
		(without parent) and deletes it with itself.
	*/
	explicit TextFrame(QTextDocument * textDocument, QObject * parent = nullptr);
	~TextFrame() override;

	/*! Stores the HTML and emits changed(). */
	void setText(const QString & text);
	/*! The HTML of the block. */
	QString text() const { return m_text; }

	/*! Stores the left margin and emits changed(). */
	void setLeftMargin(double margin);
	double leftMargin() const { return m_leftMargin; }
	/*! Stores the right margin and emits changed(). */
	void setRightMargin(double margin);
	double rightMargin() const { return m_rightMargin; }
	/*! Stores the alignment (no signal). */
	void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
	Qt::Alignment alignment() const { return m_alignment; }
	/*! Background colour of the painter while drawing (no signal); transparent by default. */
	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	QColor backgroundColor() const { return m_backgroundColor; }
	/*! Pen colour of the painter while drawing (no signal); black by default. */
	void setFontColor(const QColor & color) { m_fontColor = color; }
	QColor fontColor() const { return m_fontColor; }

	/*! Sets the default font of the text document (of every frame sharing it). */
	void setDefaultFont(const QFont & font);
	/*! The font of the character format of the document's first block, as the document holds it
		now (that is, after the last text any frame loaded into it).
	*/
	QFont fontOfCurrentBlock() const;

	/*! The size of 'html' laid out at 'width' on the document's current paint device: the
		rectangle at (0, 0) with the document's ideal width and its layout height. An empty text
		gives the all-zero rectangle without touching the document.
	*/
	QRectF textRect(const QString & html, double width) const;
	/*! The size of the frame's text at 'width' on 'device' (whose width in pixels stands in for a
		width of 0 or less), as textRect(); the document's layout is set to the device. A null
		device gives the all-zero rectangle.
	*/
	QRectF frameRect(QPaintDevice * device, double width);
	/*! Draws the text laid out at 'width' with its top left corner at 'topLeft', on the opaque
		background colour, black text (the document's own colours aside). Nothing happens when the
		painter is not active on a device.
	*/
	void drawFrame(QPainter * painter, const QPointF & topLeft, double width);

	/*! A new frame on the same document (never owned by the clone) with the same parent, margins,
		alignment, text and colours; the caller owns it. The owner of the document must outlive
		every clone.
	*/
	TextFrame * clone() const;

	/*! The document used for measuring and drawing. */
	QTextDocument * textDocument() const { return m_textDocument; }

signals:
	/*! The text or a margin was set. */
	void changed();

private:
	/*! Loads 'html' into the document at 'width' with margin 0. */
	void loadText(const QString & html, double width) const;

	QTextDocument *	m_textDocument;
	bool			m_ownsDocument;
	double			m_leftMargin;
	double			m_rightMargin;
	Qt::Alignment	m_alignment;
	QString			m_text;
	QColor			m_backgroundColor;
	QColor			m_fontColor;
};

} // namespace QtVela

#endif // QtVela_TextFrameH
