/*
 * Hands each paint event to the subclass's paintText(), with a painter on the widget and a
 * rectangle that leaves out the leftmost 10 pixels.
 */
#include "QtVela_TextFrameWidgetBase.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>

namespace QtVela {

TextFrameWidgetBase::TextFrameWidgetBase(QWidget * parent) :
	QWidget(parent),
	m_textDocument(new QTextDocument)
{
	// Copied once here; a later setFont() on the widget does not reach the document through this
	// class.
	m_textDocument->setDefaultFont(font());
}


TextFrameWidgetBase::~TextFrameWidgetBase() = default;


void TextFrameWidgetBase::paintEvent(QPaintEvent * event) {
	QPainter painter(this);
	paintText(&painter, QRect(10, 0, width() - 10, height()));
	event->accept();
}

} // namespace QtVela
