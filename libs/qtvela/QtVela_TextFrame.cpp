/*
 * Measures and draws one HTML block by loading it into a text document that several frames may
 * share. frameRect() and drawFrame() first set the paint device and then reload the text, since
 * another frame may have used the document in between. A direct textRect() call works with
 * whichever device was set last.
 */
#include "QtVela_TextFrame.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPalette>
#include <QTextBlock>
#include <QTextDocument>

namespace QtVela {

TextFrame::TextFrame(QTextDocument * textDocument, QObject * parent) :
	QObject(parent),
	m_textDocument(textDocument),
	m_ownsDocument(false),
	m_leftMargin(0),
	m_rightMargin(0),
	m_alignment(),
	m_backgroundColor(Qt::transparent),
	m_fontColor(Qt::black)
{
	if (m_textDocument == nullptr) {
		m_textDocument = new QTextDocument;
		m_ownsDocument = true;
	}
}


TextFrame::~TextFrame() {
	if (m_ownsDocument)
		delete m_textDocument;
}


void TextFrame::setText(const QString & text) {
	m_text = text;
	emit changed();
}


void TextFrame::setLeftMargin(double margin) {
	m_leftMargin = margin;
	emit changed();
}


void TextFrame::setRightMargin(double margin) {
	m_rightMargin = margin;
	emit changed();
}


void TextFrame::setDefaultFont(const QFont & font) {
	m_textDocument->setDefaultFont(font);
}


QFont TextFrame::fontOfCurrentBlock() const {
	return m_textDocument->firstBlock().charFormat().font();
}


void TextFrame::loadText(const QString & html, double width) const {
	m_textDocument->setTextWidth(width);
	m_textDocument->setDocumentMargin(0);
	m_textDocument->setHtml(html);
}


QRectF TextFrame::textRect(const QString & html, double width) const {
	if (html.isEmpty())
		return QRectF(0, 0, 0, 0);
	loadText(html, width);
	const double idealWidth = m_textDocument->idealWidth();
	// The ideal width can be below the given one: a single line of 80 pixels laid out at 300 gives
	// a rectangle 80 wide.
	return QRectF(0, 0, idealWidth, m_textDocument->documentLayout()->documentSize().height());
}


QRectF TextFrame::frameRect(QPaintDevice * device, double width) {
	if (device == nullptr)
		return QRectF(0, 0, 0, 0);
	if (width <= 0)
		width = device->width();
	// Set before the text is laid out, because font sizes in pixels follow the device's
	// resolution.
	m_textDocument->documentLayout()->setPaintDevice(device);
	return textRect(m_text, width);
}


void TextFrame::drawFrame(QPainter * painter, const QPointF & topLeft, double width) {
	if (painter == nullptr || painter->device() == nullptr)
		return;
	m_textDocument->documentLayout()->setPaintDevice(painter->device());
	loadText(m_text, width);
	m_textDocument->idealWidth(); // lays the text out
	painter->save();
	painter->setBackgroundMode(Qt::OpaqueMode);
	painter->setBackground(QBrush(m_backgroundColor, Qt::SolidPattern));
	painter->setPen(m_fontColor);
	// The layout draws from (0, 0), so the painter is moved instead; save() and restore() keep the
	// shift, pen and background from the caller.
	painter->translate(topLeft);
	QAbstractTextDocumentLayout::PaintContext context;
	context.cursorPosition = -1;
	QPalette palette;
	palette.setBrush(QPalette::All, QPalette::Text, QBrush(Qt::black, Qt::SolidPattern));
	context.palette = palette;
	m_textDocument->documentLayout()->draw(painter, context);
	painter->restore();
}


TextFrame * TextFrame::clone() const {
	// The document is not null here, so the constructor takes its borrowing path and the clone
	// does not delete it. The fields are set directly, which emits no changed().
	TextFrame * frame = new TextFrame(m_textDocument, parent());
	frame->m_leftMargin = m_leftMargin;
	frame->m_rightMargin = m_rightMargin;
	frame->m_alignment = m_alignment;
	frame->m_text = m_text;
	frame->m_backgroundColor = m_backgroundColor;
	frame->m_fontColor = m_fontColor;
	return frame;
}

} // namespace QtVela
