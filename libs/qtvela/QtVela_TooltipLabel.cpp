#include "QtVela_TooltipLabel.h"

#include <mutex>

#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QTextDocument>
#include <QUrl>

namespace QtVela {

namespace {

/*! Lets rich text load "qrc:" URLs (the icon path of the decoration) from the resources, which the
	text documents of this Qt version do not; other URLs go to a provider installed before.
*/
void installQrcResourceProvider() {
	static std::once_flag once;
	std::call_once(once, [] {
		const QTextDocument::ResourceProvider previous = QTextDocument::defaultResourceProvider();
		QTextDocument::setDefaultResourceProvider([previous](const QUrl & url) -> QVariant {
			if (url.scheme() == QLatin1String("qrc")) {
				QFile file(QLatin1Char(':') + url.path());
				if (file.open(QIODevice::ReadOnly))
					return file.readAll();
				return QVariant();
			}
			return previous ? previous(url) : QVariant();
		});
	});
}

} // namespace


QString TooltipLabel::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


TooltipLabel::TooltipLabel(QWidget * parent) :
	QLabel(parent)
{
	installQrcResourceProvider();
}


TooltipLabel::TooltipLabel(const QString & text, QWidget * parent) :
	QLabel(text, parent)
{
	installQrcResourceProvider();
}


void TooltipLabel::setText(const QString & text) {
	m_text = text;
	if (m_shownOnce)
		updateDecoration();
	else
		QLabel::setText(text);
}


void TooltipLabel::setTooltipText(const QString & text) {
	m_tooltip.setContent(text);
	if (m_shownOnce)
		updateDecoration();
}


QString TooltipLabel::decoratedText(const QString & text) const {
	if (text.isEmpty())
		return QString("<img src=\"%1\" width=\"16\" height=\"16\">").arg(m_iconResource);
	// both arguments at once: a "%" in the text is not taken for a place holder
	return QString("<table cellspacing=\"0\" cellpadding=\"0\"><tr><td style=\"vertical-align: middle;\">%1</td>"
				   "<td style=\"vertical-align: middle; padding-left: 6px;\" width=\"16\">"
				   "<img src=\"%2\" width=\"16\" height=\"16\"></td></tr></table>").arg(text, m_iconResource);
}


void TooltipLabel::updateDecoration() {
	setTextFormat(Qt::RichText);
	if (m_tooltip.content().isEmpty())
		QLabel::setText(m_text);
	else
		QLabel::setText(decoratedText(m_text));
}


void TooltipLabel::setIconResource(const QString & path) {
	m_iconResource = path;
}


bool TooltipLabel::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_tooltip.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_tooltip.hide();
	return QLabel::event(event);
}


void TooltipLabel::showEvent(QShowEvent * event) {
	if (!m_shownOnce) {
		m_shownOnce = true;
		if (m_text.isEmpty())
			m_text = QLabel::text();
		setTextFormat(Qt::RichText);
		updateDecoration();
	}
	QLabel::showEvent(event);
}

} // namespace QtVela
