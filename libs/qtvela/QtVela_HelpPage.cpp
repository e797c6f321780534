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

/*! Starts the opener on the local page and shows the box when it cannot be started or ends with
	an error.
*/
void startOpener(const QString & program, const QWidget * widget, const QUrl & page) {
	QProcess * process = new QProcess;
	runningOpeners().insert(process);
	// a browser started in the foreground writes to its channels for as long as it runs
	process->setStandardOutputFile(QProcess::nullDevice());
	process->setStandardErrorFile(QProcess::nullDevice());
	// the window may be gone by the time the opener ends: the box then stands alone
	const QPointer<QWidget> window(widget != nullptr ? widget->window() : nullptr);
	const auto done = [process, window, page](bool failed) {
		if (!runningOpeners().remove(process))
			return;
		process->deleteLater();
		if (failed)
			showHelpPageNotShownBox(window.data(), page);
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

} // namespace


bool openHelpPage(const QWidget * widget, const QUrl & page) {
	if (page.isEmpty())
		return false;
	if (page.isLocalFile()) {
		const QString opener = localPageOpener();
		if (!opener.isEmpty()) {
			startOpener(opener, widget, page);
			return true;
		}
	}
	if (QDesktopServices::openUrl(page))
		return true;
	// without a browser the button or key would do nothing at all: say where the page is instead
	showHelpPageNotShownBox(widget, page);
	return false;
}


QString helpPageNotShownMessage(const QUrl & page) {
	const QString where = page.isLocalFile() ? QDir::toNativeSeparators(page.toLocalFile())
											 : page.toString(QUrl::PrettyDecoded);
	return QCoreApplication::translate(CONTEXT, "No program could be started to show the help page '%1'.").arg(where);
}


QMessageBox * showHelpPageNotShownBox(const QWidget * widget, const QUrl & page) {
	return showInformationBox(widget, QCoreApplication::translate(CONTEXT, "Help"), helpPageNotShownMessage(page));
}


QString localPageOpener() {
	if (!openerSetting().isEmpty())
		return openerSetting();
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
	// the desktop's opener, which the desktop services would start without looking at its end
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
