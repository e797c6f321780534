/*
 * Fills a read-only text view with coloured log lines, either message by message or from a whole
 * file. Both paths end in appendLine(), but live messages take their colour from the message type,
 * while lines from a file are classified by the tags in their text. Error search works on the text
 * already in the view, so showLogFile() has to run before firstErrorLine() and showLine().
 */
#include "HyrLogWidget.h"

#include <algorithm>

#include <QFile>
#include <QFont>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextStream>
#include <QVBoxLayout>

#include <KOR_MessageHandler.h>

HyrLogWidget::HyrLogWidget(QWidget * parent) :
	QWidget(parent)
{
	QVBoxLayout * layout = new QVBoxLayout;
	m_textEdit = new QPlainTextEdit(this);
	QFont font("monospace", 9);
	font.setStyleHint(QFont::TypeWriter);
	m_textEdit->setFont(font);
	m_textEdit->setContextMenuPolicy(Qt::NoContextMenu);
	m_textEdit->setReadOnly(true);
	m_textEdit->document()->setUndoRedoEnabled(false);
	m_textEdit->setWordWrapMode(QTextOption::NoWrap);
	layout->addWidget(m_textEdit);
	layout->setContentsMargins(0, 0, 0, 0);
	setLayout(layout);
	setMinimumWidth(500);
	setMinimumHeight(80);
}


QString HyrLogWidget::colorOfType(int type) {
	switch (type) {
		case KOR::MSG_WARNING	: return "#aa8800";
		case KOR::MSG_ERROR		: return "#bb0000";
		case KOR::MSG_DEBUG		: return "#808000";
		default					: return "#000000";
	}
}


void HyrLogWidget::clear() {
	m_textEdit->clear();
}


void HyrLogWidget::onMsgReceived(int type, QString msgText) {
	if (msgText.endsWith('\n'))
		msgText.chop(1);
	if (msgText.endsWith("\r\n"))
		msgText.chop(2);
	QScrollBar * bar = m_textEdit->verticalScrollBar();
	// Read before appending, because the new line raises the maximum and a view at its end would
	// no longer look so.
	const bool atEnd = bar->value() == bar->maximum();
	appendLine(msgText, colorOfType(type));
	if (atEnd)
		bar->setValue(bar->maximum());
}


void HyrLogWidget::showLogFile(const QString & fileName) {
	m_textEdit->clear();
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly)) {
		m_textEdit->appendPlainText(tr("Cannot open logfile '%1'.").arg(fileName));
		return;
	}
	QTextStream stream(&file);
	// Only the end of the file gives a null string; a blank line is empty but not null, so reading
	// goes on.
	for (QString line = stream.readLine(); !line.isNull(); line = stream.readLine())
		appendLine(line, colorOfLine(line));
}


int HyrLogWidget::lineCount(const QString & fileName) {
	QFile file(fileName);
	if (!file.open(QIODevice::ReadOnly))
		return 0;
	QTextStream stream(&file);
	int count = 0;
	while (!stream.readLine().isNull())
		++count;
	return count;
}


// A negative start counts as 0, and a start past the last line gives -1.
int HyrLogWidget::firstErrorLine(int fromLine) const {
	const QString error = colorOfType(KOR::MSG_ERROR);
	for (QTextBlock block = m_textEdit->document()->findBlockByNumber(std::max(fromLine, 0)); block.isValid();
		 block = block.next())
	{
		if (colorOfLine(block.text()) == error)
			return block.blockNumber();
	}
	return -1;
}


void HyrLogWidget::showLine(int line) {
	const QTextBlock block = m_textEdit->document()->findBlockByNumber(line);
	if (!block.isValid())
		return;
	// Setting the cursor may itself scroll the view, so the scroll bar is set afterwards.
	m_textEdit->setTextCursor(QTextCursor(block));
	// without line wrapping the view scrolls by lines: the value is the first line shown
	m_textEdit->verticalScrollBar()->setValue(line);
}


// The warning tag is tested first: a line with both tags is a warning, and firstErrorLine() passes
// over it.
QString HyrLogWidget::colorOfLine(const QString & line) {
	if (line.contains("[Warning"))
		return colorOfType(KOR::MSG_WARNING);
	if (line.contains("[Error"))
		return colorOfType(KOR::MSG_ERROR);
	return colorOfType(KOR::MSG_PROGRESS);
}


// One arg() call fills both places, so a "%2" within the message stays as it is.
void HyrLogWidget::appendLine(const QString & text, const QString & color) {
	// escaped: the text is shown as written, never read as mark-up
	m_textEdit->appendHtml(QString("<span style=\"white-space:pre; color:%2\">%1</span>")
						   .arg(text.toHtmlEscaped(), color));
}
