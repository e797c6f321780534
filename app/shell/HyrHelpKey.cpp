#include "HyrHelpKey.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QKeyEvent>
#include <QUrl>
#include <QVariant>
#include <QWidget>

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
	openHelpUrl(widget, HyrSettings::instance().helpUrl(helpPage(widget)));
}


void HyrHelpKey::openHelpUrl(const QWidget * widget, const QString & url) {
	if (url.isEmpty())
		return;
	const QUrl target(url, QUrl::TolerantMode);
	if (QDesktopServices::openUrl(target))
		return;
	// without a browser the key would do nothing at all: say where the page is instead
	QWidget * window = widget != nullptr ? widget->window() : nullptr;
	QMessageBox * box = new QMessageBox(QMessageBox::Information, tr("Help"),
		tr("No program could be started to show the help page '%1'.")
			.arg(target.isLocalFile() ? QDir::toNativeSeparators(target.toLocalFile()) : url),
		QMessageBox::Ok, window);
	box->setAttribute(Qt::WA_DeleteOnClose);
	box->open();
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
	openHelpPage(target);
	return true;
}
