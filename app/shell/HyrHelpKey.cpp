#include "HyrHelpKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <QtVela_HelpPage.h>
#include <QtVela_InformationBox.h>

#include "HyrSettings.h"

namespace {

/*! The dynamic property that holds a widget's help page. */
const char * const HELP_PAGE_PROPERTY = "hyrHelpPage";

} // namespace


HyrHelpKey::HyrHelpKey(QObject * parent) :
	QObject(parent)
{
	qApp->installEventFilter(this);
}


HyrHelpKey::~HyrHelpKey() {
	if (qApp != nullptr)
		qApp->removeEventFilter(this);
}


void HyrHelpKey::setHelpPage(QWidget * widget, int urlType) {
	if (widget != nullptr)
		widget->setProperty(HELP_PAGE_PROPERTY, urlType);
}


int HyrHelpKey::helpPage(const QWidget * widget) {
	// within the widget's window only: a dialog without page of its own does not show the
	// page of the view behind it
	for (const QWidget * w = widget; w != nullptr; w = w->parentWidget()) {
		const QVariant page = w->property(HELP_PAGE_PROPERTY);
		if (page.isValid())
			return page.toInt();
		if (w->isWindow())
			break;
	}
	return HyrSettings::URL_TUTORIAL_SITE;
}


void HyrHelpKey::openHelpPage(const QWidget * widget) {
	openHelpPage(widget, helpPage(widget));
}


void HyrHelpKey::openHelpPage(const QWidget * widget, int urlType, const QString & anchor) {
	const QString url = HyrSettings::instance().helpUrl(urlType);
	if (url.isEmpty())
		return;
	QUrl page(url, QUrl::TolerantMode);
	if (!anchor.isEmpty())
		page.setFragment(anchor, QUrl::TolerantMode);
	QtVela::openHelpPage(widget, page);
}


void HyrHelpKey::openHelpUrl(const QWidget * widget, const QString & url) {
	if (!url.isEmpty())
		QtVela::openHelpPage(widget, QUrl(url, QUrl::TolerantMode));
}


bool HyrHelpKey::eventFilter(QObject * watched, QEvent * event) {
	if (event->type() != QEvent::KeyPress)
		return false;
	const QKeyEvent * key = static_cast<const QKeyEvent *>(event);
	if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
		return false;
	// a held key opens the page once
	if (key->isAutoRepeat())
		return true;
	// the key event goes to the focus widget (or to the window): the widget it is sent to
	QWidget * target = qobject_cast<QWidget *>(watched);
	if (target == nullptr)
		return false;
	// in an open information box (the box of a page that was not shown): that box is the answer,
	// no second one (the index's) opens over it
	if (QWidget * box = target->window(); QtVela::isInformationBox(box)) {
		box->raise();
		box->activateWindow();
		return true;
	}
	openHelpPage(target);
	return true;
}
