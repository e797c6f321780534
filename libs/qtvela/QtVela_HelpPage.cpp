#include "QtVela_HelpPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "QtVela_InformationBox.h"

namespace QtVela {

namespace {

const char * const CONTEXT = "QtVela::HelpPage";
const char * const WEBSITE_CONTEXT = "QtVela::Website";

/*! The program set with setLocalPageOpener(); empty for the default. */
QString & openerSetting() {
	static QString program;
	return program;
}

/*! The openers still running. A process object kills its program when it is destroyed, so an
	opener that still runs when the program ends (a browser it started in the foreground) is
	left to run: its object stays here, reachable, and is never destroyed.
*/
QSet<QProcess *> & runningOpeners() {
	static QSet<QProcess *> running;
	return running;
}

/*! What is shown when a page could not be shown: the box of a help page or of a web site. */
using NotShownBox = QMessageBox * (*)(const QWidget * widget, const QUrl & page);

/*! Starts the opener on the page and shows the box when it cannot be started or ends with an
	error.
*/
void startOpener(const QString & program, const QWidget * widget, const QUrl & page, NotShownBox notShown) {
	QProcess * process = new QProcess;
	runningOpeners().insert(process);
	// a browser started in the foreground writes to its channels for as long as it runs
	process->setStandardOutputFile(QProcess::nullDevice());
	process->setStandardErrorFile(QProcess::nullDevice());
	// the window may be gone by the time the opener ends: the box then stands alone
	const QPointer<QWidget> window(widget != nullptr ? widget->window() : nullptr);
	const auto done = [process, window, page, notShown](bool failed) {
		if (!runningOpeners().remove(process))
			return;
		process->deleteLater();
		if (failed)
			notShown(window.data(), page);
	};
	QObject::connect(process, &QProcess::errorOccurred, process, [done](QProcess::ProcessError error) {
		// a crash is reported by finished() as well
		if (error == QProcess::FailedToStart)
			done(true);
	});
	QObject::connect(process, &QProcess::finished, process, [done](int exitCode, QProcess::ExitStatus status) {
		done(status != QProcess::NormalExit || exitCode != 0);
	});
	process->start(program, QStringList{ QString::fromLatin1(page.toEncoded()) });
}

/*! Hands the page, not empty, to the opener, which is watched, or without one to the desktop
	services; shows the box at once when these cannot open it. Returns false when the box was
	shown at once.
*/
bool openPage(const QWidget * widget, const QUrl & page, NotShownBox notShown) {
	const QString opener = localPageOpener();
	if (!opener.isEmpty()) {
		startOpener(opener, widget, page, notShown);
		return true;
	}
	if (QDesktopServices::openUrl(page))
		return true;
	// without a browser the button or key would do nothing at all: say so instead
	notShown(widget, page);
	return false;
}

} // namespace


bool openHelpPage(const QWidget * widget, const QUrl & page) {
	if (page.isEmpty())
		return false;
	return openPage(widget, page, &showHelpPageNotShownBox);
}


bool openWebsite(const QWidget * widget, const QUrl & address) {
	if (address.isEmpty()) {
		showWebsiteNotShownBox(widget, address);
		return false;
	}
	return openPage(widget, address, &showWebsiteNotShownBox);
}


QString helpPageNotShownMessage(const QUrl & page) {
	const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile())
											 : page.toString(QUrl::PrettyDecoded);
	return QCoreApplication::translate(CONTEXT, "No program could be started to show the help page '%1'.").arg(where);
}


QMessageBox * showHelpPageNotShownBox(const QWidget * widget, const QUrl & page) {
	return showInformationBox(widget, QCoreApplication::translate(CONTEXT, "Help"), helpPageNotShownMessage(page));
}


QMessageBox * showWebsiteNotShownBox(const QWidget * widget, const QUrl & address) {
	return showInformationBox(widget, QCoreApplication::translate(WEBSITE_CONTEXT, "Website error!"),
							  QCoreApplication::translate(WEBSITE_CONTEXT, "Cannot open website '%1'")
								  .arg(address.toString(QUrl::PrettyDecoded)));
}


QString localPageOpener() {
	if (!openerSetting().isEmpty())
		return openerSetting();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
	// the desktop's opener, which the desktop services would start without looking at its end
	// (for web sites as well)
	const QString platform = QGuiApplication::platformName();
	if (platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland")))
		return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
#endif
	return QString();
}


void setLocalPageOpener(const QString & program) {
	openerSetting() = program;
}

} // namespace QtVela
