/*
 * Runs an auto updater against a local HTTP server and compares what it reports with what the
 * server offered. A test publishes an update-information text, starts a check and then looks at
 * signal arguments, dialogs, captured messages and the server's request log. Silent checks answer
 * through a signal whose arguments the fixture keeps; interactive ones answer through modal
 * dialogs, so the script that closes these has to be set up before the check starts. The helpers
 * run the event loop until the answer is there, and the fixture's updater keeps its state from one
 * check to the next within a test.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QtVela_AutoUpdateDialog.h>
#include <QtVela_AutoUpdater.h>
#include <QtVela_LanguageHandler.h>

#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"
#include "TestMessageCapture.h"

namespace {

// Serves as the download body, as the source of the published checksum and as the expected file
// content. The tests compare bytes, so the final newline counts.
const QByteArray INSTALLER = "HYGRION-TEST-INSTALLER\n";

/*! SHA-256 of the bytes, hexadecimal. */
QString sha256(const QByteArray & bytes) {
	// toHex() writes lower-case digits, 64 for the 32 hash bytes; the later string comparison is
	// case-sensitive.
	return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/*! An update-information text offering the installer, with its checksum and a change log. */
QByteArray updateText(const QString & installer, const QByteArray & changeLog = "\nCHANGES\n[lang:en]\n<p>Faster grids.</p>\n") {
	// The checksum is that of INSTALLER whatever name is passed, so a server offering other bytes
	// under that name would not match it. Nothing is put after the header marker, which is why a
	// change log passed in has to bring its own leading newline.
	return "linux:" + installer.toUtf8() + "\nlinux-sha256:" + sha256(INSTALLER).toLatin1() + "\n---HeaderEnd---" + changeLog;
}

/*! True when a KOR message of the type has exactly this text and function id. */
bool hasMessage(const test::MessageCapture & capture, KOR::msg_type_t type, const std::string & text,
				const std::string & functionId)
{
	// One match is enough and repeats go unnoticed. Tests therefore clear the captured entries
	// between steps, so that a message from an earlier step cannot satisfy a later expectation.
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		if (e.type == type && e.text == text && e.functionId == functionId)
			return true;
	return false;
}

/*! True when a log line of the server names the text. */
bool logMentions(const test::TestHttpServer & server, const QString & text) {
	for (const QString & line : server.m_log)
		if (line.contains(text))
			return true;
	return false;
}

// Each test gets a new fixture, hence an empty request log and an updater without earlier results.
// Members are destroyed in reverse order of declaration, so the updater goes before the widget
// handed to its constructor; keep m_parent declared ahead of m_updater.
class QtVelaAutoUpdater : public ::testing::Test {
protected:
	void SetUp() override {
		// A fatal failure here makes the test body be skipped, so no test waits for a server that
		// never came up.
		ASSERT_TRUE(m_server.isListening());
		QtVela::LanguageHandler::setup("HygrionTest", "AutoUpdater", "Hygrion6");
		// The language is set through a static function and outlives a test. Setting it here
		// undoes the switch to German made by one of the tests, which would otherwise change the
		// change-log section shown in later ones.
		QtVela::LanguageHandler::setLangId("en");
		m_server.setBody("/u.txt", updateText("Setup_6.1.9_x64.tar.gz"));
		m_server.setBody("/Setup_6.1.9_x64.tar.gz", INSTALLER);
	}

	/*! Runs a silent check; true when its signal came. */
	bool silentCheck(const QString & url, const char * currentVersion = "6.1.8") {
		// wait() counts signals that arrive after it has started, so the updater has to report
		// from the event loop, even for an address it refuses at once. A signal emitted inside
		// checkForUpdateInfo() would let the wait run out and the check fail. More than one signal
		// by the end of the wait also fails it.
		QSignalSpy spy(&m_updater, &QtVela::AutoUpdater::updateInfoRetrieved);
		m_updater.checkForUpdateInfo(url, currentVersion, false, QString());
		if (!spy.wait(120000) || spy.size() != 1)
			return false;
		// The first argument is the result code. As the tests use it, 0 means an installer is
		// offered, 1 that the text names no usable one, 2 that the address was refused or the
		// request failed. On a failed check both members keep their former values.
		m_code = spy.at(0).at(0).toInt();
		m_version = spy.at(0).at(1).toString();
		return true;
	}

	/*! Runs an interactive check against the server until its reply has been handled (the
		script closes what it shows); true when the reply came.
	*/
	bool interactiveCheck(const QString & url, const char * currentVersion, const QString & skipped) {
		// The manager is looked up by type among the updater's children, so it must exist before
		// the check starts and be owned by the updater.
		QNetworkAccessManager * manager = m_updater.findChild<QNetworkAccessManager *>();
		// Slots run in the order they were connected. A handler connected to this signal earlier
		// has returned, nested dialog loops included, before the spy records it. Callers depend on
		// that order, as they test script.done() right after this method returns.
		QSignalSpy spy(manager, &QNetworkAccessManager::finished);
		m_updater.checkForUpdateInfo(url, currentVersion, true, skipped);
		// Works only where a request is really sent: an address refused beforehand produces no
		// reply, and the wait would run out.
		return spy.wait(120000);
	}

	test::TestHttpServer	m_server;
	QWidget					m_parent;
	QtVela::AutoUpdater		m_updater{&m_parent};
	// -1 is none of the expected codes, so a value left from construction cannot pass for a
	// result.
	int						m_code = -1;
	QString					m_version;
};

/*! A step that closes the update dialog after recording its version labels. */
void closeUpdateDialog(test::ModalScript & script, QString & current, QString & offered) {
	// The step runs after this function has returned, while the check is waiting. The strings are
	// captured by reference and so have to live until the script is done.
	script.step("update dialog", []() { return test::activeModal<QtVela::AutoUpdateDialog>() != nullptr; },
		[&current, &offered]() {
			QtVela::AutoUpdateDialog * dlg = test::newModal<QtVela::AutoUpdateDialog>();
			// The labels are found by object name, so renaming them in the dialog requires the
			// same change here.
			current = dlg->findChild<QLabel *>("labelCurrentVersionNumber")->text();
			offered = dlg->findChild<QLabel *>("labelNewVersionNumber")->text();
			// Rejecting the dialog neither skips the version nor downloads anything; it just lets
			// the waiting check go on.
			dlg->reject();
		});
}

/*! A step that closes the no-update dialog after recording the text it shows. */
void closeNoUpdateDialog(test::ModalScript & script, QString & shown) {
	script.step("no-update dialog", []() {
			QDialog * dlg = test::activeModal<QDialog>();
			// The title is needed because the type alone is too wide: a message box is a QDialog
			// too. The same English title is expected in the test that switches to German.
			return dlg != nullptr && dlg->windowTitle() == "No update available";
		},
		[&shown]() {
			QDialog * dlg = test::newModal<QDialog>();
			shown = dlg->findChild<QPlainTextEdit *>()->toPlainText();
			dlg->reject();
		});
}

/*! A step that answers a message box with the button, after recording title and text. */
void answerBox(test::ModalScript & script, const QString & name, QMessageBox::StandardButton button,
			   QString & title, QString & text)
{
	script.step(name, []() { return test::activeModal<QMessageBox>() != nullptr; },
		[button, &title, &text]() {
			QMessageBox * box = test::newModal<QMessageBox>();
			title = box->windowTitle();
			text = box->text();
			// The button must be one the box offers, since button() returns null for others.
			// Clicking it closes the box with that answer.
			box->button(button)->click();
		});
}

} // namespace


// The steps share one updater, so the order matters: the later ones check that an answer without
// installer leaves the earlier installer address in place.
TEST_F(QtVelaAutoUpdater, SilentChecks) {
	test::MessageCapture capture;
	// the receiver compares versions itself: an older offered version is still reported
	for (const char * current : {"6.1.8", "6.2.0"}) {
		ASSERT_TRUE(silentCheck(m_server.url("/u.txt"), current)) << current;
		EXPECT_EQ(m_code, 0);
		EXPECT_EQ(m_version, "6.1.9");
	}
	// The version is taken from the installer's name, between the underscores:
	// Setup_6.1.9_x64.tar.gz gives 6.1.9. The address is that name placed next to the update text.
	EXPECT_EQ(m_updater.newVersion(), "6.1.9");
	EXPECT_EQ(m_updater.installerAddress(), m_server.url("/Setup_6.1.9_x64.tar.gz"));
	EXPECT_EQ(m_updater.installerSha256(), sha256(INSTALLER));
	EXPECT_EQ(m_updater.changelogs().value("en"), "<p>Faster grids.</p>\n");
	// Two checks make two requests, and the installer itself is not fetched by a silent check.
	EXPECT_EQ(m_server.m_log, QStringList({"GET /u.txt", "GET /u.txt"}));

	// a body without entry
	m_server.setBody("/none.txt", "win:Setup_6.1.9_x64.exe\n");
	// The body has an entry for another platform but no linux one, which counts as no offer and
	// not as an error.
	ASSERT_TRUE(silentCheck(m_server.url("/none.txt")));
	EXPECT_EQ(m_code, 1);
	EXPECT_EQ(m_version, "");
	// what the earlier reply delivered stays
	EXPECT_EQ(m_updater.installerAddress(), m_server.url("/Setup_6.1.9_x64.tar.gz"));

	// an installer name that is no plain file name counts as none
	m_server.setBody("/evil.txt", "linux:../x_1.2.3_y\n");
	// The name would yield a version, 1.2.3, so code 1 here comes from the path part in the name
	// and not from an unreadable version.
	ASSERT_TRUE(silentCheck(m_server.url("/evil.txt")));
	EXPECT_EQ(m_code, 1);
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_WARNING, "Update information names an invalid installer file '../x_1.2.3_y'.",
						   "[AutoUpdater::downloadFinished]"));

	// a missing file
	capture.m_entries.clear();
	ASSERT_TRUE(silentCheck(m_server.url("/missing.txt")));
	EXPECT_EQ(m_code, 2);
	EXPECT_EQ(m_version, "");
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Network error: the server '127.0.0.1' has no '/missing.txt'", "[AutoUpdater::downloadFinished]"));

	// nothing listens
	capture.m_entries.clear();
	// The port has no listener, so the connection is refused before any HTTP answer; the code is
	// the same as for a missing file, and the message tells the two apart.
	ASSERT_TRUE(silentCheck(QString("http://127.0.0.1:%1/u.txt").arg(test::unusedPort())));
	EXPECT_EQ(m_code, 2);
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Network error: the server '127.0.0.1' refused the connection", "[AutoUpdater::downloadFinished]"));
}


TEST_F(QtVelaAutoUpdater, SilentCheckFollowsLoopbackRedirects) {
	test::HttpResponse moved;
	moved.m_status = 302;
	moved.m_headers << "Location: /u.txt";
	m_server.setResponse("/old.txt", moved);
	// The relative location resolves to the same server. One check then makes two requests but
	// still gives a single signal, which silentCheck() insists on.
	ASSERT_TRUE(silentCheck(m_server.url("/old.txt")));
	EXPECT_EQ(m_code, 0);
	EXPECT_EQ(m_version, "6.1.9");
	EXPECT_EQ(m_server.m_log, QStringList({"GET /old.txt", "GET /u.txt"}));
	// installers are found next to the address that was asked for
	EXPECT_EQ(m_updater.installerAddress(), m_server.url("/Setup_6.1.9_x64.tar.gz"));
}


TEST_F(QtVelaAutoUpdater, InsecureAddressesSendNoRequest) {
	// every request of the process passes the server, so that it sees requests to other hosts
	test::ProxyThrough proxy(m_server);
	test::MessageCapture capture;

	ASSERT_TRUE(silentCheck("http://example.invalid/u.txt"));
	EXPECT_EQ(m_code, 2);
	EXPECT_EQ(m_version, "");
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Update address 'http://example.invalid/u.txt' is not a secure (https) address.",
						   "[AutoUpdater::checkForUpdateInfo]"));
	EXPECT_TRUE(m_server.m_log.isEmpty()) << m_server.m_log.join(", ").toStdString();

	// an answer redirecting to such an address is not followed
	capture.m_entries.clear();
	test::HttpResponse moved;
	moved.m_status = 302;
	moved.m_headers << "Location: http://example.invalid/u.txt";
	m_server.setResponse("/moved.txt", moved);
	ASSERT_TRUE(silentCheck(m_server.url("/moved.txt")));
	EXPECT_EQ(m_code, 2);
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Update address 'http://example.invalid/u.txt' is not a secure (https) address.",
						   "[AutoUpdater::checkForUpdateInfo]"));
	// The single entry is the request for /moved.txt. The log is not cleared in between, so this
	// also covers the first check.
	EXPECT_EQ(m_server.m_log.size(), 1);
	EXPECT_FALSE(logMentions(m_server, "example.invalid")) << m_server.m_log.join(", ").toStdString();

	// an interactive check says so
	test::ModalScript script;
	QString title, text;
	answerBox(script, "connection error box", QMessageBox::Ok, title, text);
	// No request is made for this address, so interactiveCheck() would wait in vain for a reply.
	// Waiting for the script works whether the box opens during the call or later.
	m_updater.checkForUpdateInfo("ftp://127.0.0.1/u.txt", "6.1.8", true, QString());
	EXPECT_TRUE(QTest::qWaitFor([&script]() { return script.done(); }, 120000)) << script.failures().join(", ").toStdString();
	EXPECT_EQ(title, "Connection error");
	EXPECT_EQ(text, "Could not retrieve update information.");
	EXPECT_FALSE(logMentions(m_server, "ftp"));
}


TEST_F(QtVelaAutoUpdater, TlsErrorsAreNotIgnored) {
	// The directory macro is joined to the file names by literal concatenation, so it has to
	// expand to a string literal.
	test::TestTlsServer tls(QTVELA_TEST_TLS_DIR "/server.crt", QTVELA_TEST_TLS_DIR "/server.key");
	ASSERT_TRUE(tls.isListening());
	test::MessageCapture capture;
	test::QtMessageRecorder qtMessages;
	ASSERT_TRUE(silentCheck(tls.url("/u.txt")));
	// The client does not accept the server's certificate, so the check must end as a failed
	// request instead of delivering the text.
	EXPECT_EQ(m_code, 2);
	EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Network error: no secure connection to the server '127.0.0.1' could be established", "[AutoUpdater::downloadFinished]"));
	// each TLS error is written as a critical message
	EXPECT_FALSE(qtMessages.messages().filter("critical: TLS error:").isEmpty()) << qtMessages.messages().join("\n").toStdString();
}


TEST_F(QtVelaAutoUpdater, InteractiveVersionsAndSkippedVersions) {
	const QString url = m_server.url("/u.txt");
	// One spy covers all the blocks below. Closing a dialog, whichever it is, must not count as
	// rejecting the update, so it is expected to stay empty to the end.
	QSignalSpy rejected(&m_updater, &QtVela::AutoUpdater::updateRejected);

	{	// the offered version was skipped: nothing is shown
		test::ModalScript script;
		ASSERT_TRUE(interactiveCheck(url, "6.1.8", "6.1.9"));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	}
	{	// a skipped version older than the running one does not count
		test::ModalScript script;
		QString current, offered;
		closeUpdateDialog(script, current, offered);
		// Traced: 6.1.7 was skipped, 6.1.8 is running and 6.1.9 is offered, so the offer is shown
		// with the latter two in its labels.
		ASSERT_TRUE(interactiveCheck(url, "6.1.8", "6.1.7"));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(current, "6.1.8");
		EXPECT_EQ(offered, "6.1.9");
	}
	{	// an older skipped version and no skipped version offer the update as well
		for (const QString & skipped : {QString("6.1.8"), QString()}) {
			test::ModalScript script;
			QString current, offered;
			closeUpdateDialog(script, current, offered);
			ASSERT_TRUE(interactiveCheck(url, "6.1.8", skipped));
			EXPECT_TRUE(script.done()) << skipped.toStdString() << script.failures().join(", ").toStdString();
		}
	}
	{	// equal versions: the no-update dialog with the change log
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		ASSERT_TRUE(interactiveCheck(url, "6.1.9", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(shown, "<p>Faster grids.</p>\n");
	}
	{	// a newer running version
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		// The second number decides: 10 is greater than the 1 of the offered 6.1.9, so the running
		// version is the newer one.
		ASSERT_TRUE(interactiveCheck(url, "6.10.0", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	}
	{	// no installer: the no-update dialog
		m_server.setBody("/none.txt", "");
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		ASSERT_TRUE(interactiveCheck(m_server.url("/none.txt"), "6.1.8", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	}
	{	// a failed request
		test::ModalScript script;
		QString title, text;
		answerBox(script, "connection error box", QMessageBox::Ok, title, text);
		ASSERT_TRUE(interactiveCheck(m_server.url("/missing.txt"), "6.1.8", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(title, "Connection error");
		EXPECT_EQ(text, "Could not retrieve update information.");
	}
	EXPECT_EQ(rejected.size(), 0);
}


// Distinguishes a language section that exists but is empty, which brings up the raw change log,
// from one that does not exist, which falls back to English.
TEST_F(QtVelaAutoUpdater, EmptySectionShowsTheRawChangeLog) {
	QtVela::LanguageHandler::setLangId("de");
	m_server.setBody("/u.txt", updateText("Setup_6.1.9_x64", "\nHygrion 6\nCHANGES\n[lang:en]\nFaster.\n[lang:de]\n"));
	{
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.9", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		// The raw text starts at the CHANGES line: the line before it is dropped, while the
		// section markers are kept.
		EXPECT_EQ(shown, "CHANGES\n[lang:en]\nFaster.\n[lang:de]\n");
	}
	// sections accumulate: a later text without German section keeps the empty one
	m_server.setBody("/u.txt", updateText("Setup_6.1.9_x64", "\nCHANGES\n[lang:en]\nFaster still.\n"));
	{
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.9", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		// The raw text is replaced by the newer one although the empty German section from the
		// first text is still remembered. That is why the markers show up again.
		EXPECT_EQ(shown, "CHANGES\n[lang:en]\nFaster still.\n");
	}
	// without German section a German user reads the English one
	QtVela::AutoUpdater fresh(&m_parent);
	{
		test::ModalScript script;
		QString shown;
		closeNoUpdateDialog(script, shown);
		// interactiveCheck() is bound to the fixture's updater, so its steps are repeated here for
		// the new one, which has not seen a German section.
		QNetworkAccessManager * manager = fresh.findChild<QNetworkAccessManager *>();
		QSignalSpy spy(manager, &QNetworkAccessManager::finished);
		fresh.checkForUpdateInfo(m_server.url("/u.txt"), "6.1.9", true, QString());
		ASSERT_TRUE(spy.wait(120000));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(shown, "Faster still.\n");
	}
}


// Answers the skip question with No and then with Yes, under one spy, so that the single signal
// expected at the end can be tied to the Yes round by its version and count.
TEST_F(QtVelaAutoUpdater, SkipUpdate) {
	QSignalSpy rejected(&m_updater, &QtVela::AutoUpdater::updateRejected);
	for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
		SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
		test::ModalScript script;
		// A QPointer turns null when the dialog is deleted, so the later step can test whether the
		// same dialog is still there without touching a dead object.
		QPointer<QtVela::AutoUpdateDialog> dialog;
		script.step("update dialog", []() { return test::activeModal<QtVela::AutoUpdateDialog>() != nullptr; },
			[&dialog]() {
				dialog = test::newModal<QtVela::AutoUpdateDialog>();
				// The click is queued because it opens the question in a nested event loop.
				// Clicked directly, it would not return from this step until the question was
				// answered, which is the job of the next step.
				QTimer::singleShot(0, dialog->findChild<QPushButton *>("pushButtonSkipUpdate"), &QPushButton::click);
			});
		QString title, text;
		answerBox(script, "skip question", answer, title, text);
		// After Yes there is no further step, so the dialog has to close by itself for the check
		// to finish.
		if (answer == QMessageBox::No) {
			// the dialog stays
			script.step("dialog again", [&dialog]() { return !dialog.isNull() && test::activeModal<QtVela::AutoUpdateDialog>() == dialog; },
				[&dialog]() { dialog->reject(); });
		}
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.8", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(title, "Skip update");
		EXPECT_EQ(text, "Would you like to skip this update and and not be reminded again for this version?");
	}
	// Fatal, because the next line reads the first entry and must not run on an empty spy.
	ASSERT_EQ(rejected.size(), 1);
	EXPECT_EQ(rejected.at(0).at(0).toString(), "6.1.9");
}


TEST_F(QtVelaAutoUpdater, VersionsThatCannotBeCompared) {
	// The part between the underscores is abc, which is no version number. The box quotes it as it
	// stands.
	m_server.setBody("/u.txt", updateText("Setup_abc_x"));
	{
		test::MessageCapture capture;
		test::ModalScript script;
		QString title, text;
		answerBox(script, "update check box", QMessageBox::Ok, title, text);
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.8", QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(title, "Update check");
		EXPECT_EQ(text, "The offered version 'abc' cannot be compared with this version.");
		EXPECT_TRUE(hasMessage(capture, KOR::MSG_ERROR, "Bad version numbers.", "[Version::lesserVersionNumber]"));
	}
	m_server.setBody("/u.txt", updateText("Setup_6.1.9_x"));
	{	// a running version that is unknown (null) cannot be compared either
		test::ModalScript script;
		QString title, text;
		answerBox(script, "update check box", QMessageBox::Ok, title, text);
		// The null pointer goes through interactiveCheck() unchanged. This time the offered 6.1.9
		// is readable and the running version is what prevents the comparison.
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), nullptr, QString()));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(text, "The offered version '6.1.9' cannot be compared with this version.");
	}
	{	// a skipped version that cannot be read counts as none
		test::ModalScript script;
		QString current, offered;
		closeUpdateDialog(script, current, offered);
		ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.8", "garbled"));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	}
}


// Plays the whole download: offer, folder choice, completion box and the return to the offer. The
// steps have to be added in the order in which the dialogs appear.
TEST_F(QtVelaAutoUpdater, DownloadThroughTheUpdateDialog) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	test::ModalScript script;
	script.step("update dialog", []() { return test::activeModal<QtVela::AutoUpdateDialog>() != nullptr; },
		[]() {
			QtVela::AutoUpdateDialog * dlg = test::newModal<QtVela::AutoUpdateDialog>();
			// Queued for the same reason as the skip button: the folder chooser runs its own loop,
			// which the next step has to close.
			QTimer::singleShot(0, dlg->findChild<QPushButton *>("pushButtonDownload"), &QPushButton::click);
		});
	script.step("folder chooser", []() { return test::activeModal<QFileDialog>() != nullptr; },
		[&dir]() {
			test::chooseFolder(test::newModal<QFileDialog>(), dir.path());
		});
	QString title, text;
	answerBox(script, "download complete box", QMessageBox::Ok, title, text);
	// The update dialog is still open after a download, so it must be closed here or the check
	// would not come back.
	script.step("update dialog again", []() { return test::activeModal<QtVela::AutoUpdateDialog>() != nullptr; },
		[]() { test::activeModal<QtVela::AutoUpdateDialog>()->reject(); });

	ASSERT_TRUE(interactiveCheck(m_server.url("/u.txt"), "6.1.8", QString()));
	EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	const QString target = dir.path() + "/Setup_6.1.9_x64.tar.gz";
	EXPECT_EQ(title, "Download complete");
	EXPECT_EQ(text, "The software updater has downloaded the new software package in " + target + ".");
	EXPECT_EQ(m_updater.installerPath(), target);
	// The digest is the MD5 of the content, as a std::string, and is separate from the SHA-256
	// published in the update text.
	EXPECT_EQ(m_updater.installerDigest(), QCryptographicHash::hash(INSTALLER, QCryptographicHash::Md5).toHex().toStdString());
	EXPECT_EQ(test::readText(target), INSTALLER);
}


TEST_F(QtVelaAutoUpdater, DeletedWhileTheRequestIsUnderWay) {
	test::HttpResponse held;
	held.m_body = updateText("Setup_6.1.9_x64.tar.gz");
	// The server keeps part of the answer back until release(), which leaves the request
	// unfinished for as long as the test needs.
	held.m_holdAfter = 4;
	m_server.setResponse("/slow.txt", held);
	// Created on the heap, unlike the fixture's updater, so that it can be deleted in the middle
	// of the request.
	auto * updater = new QtVela::AutoUpdater(&m_parent);
	QSignalSpy spy(updater, &QtVela::AutoUpdater::updateInfoRetrieved);
	updater->checkForUpdateInfo(m_server.url("/slow.txt"), "6.1.8", false, QString());
	// Deleting before the server holds the answer could hit a request that had not yet been sent,
	// and the case would not be exercised.
	ASSERT_TRUE(QTest::qWaitFor([this]() { return m_server.heldCount() == 1; }, 60000));
	delete updater;
	m_server.release();
	// Keeps the event loop running after the release, so that a late answer meant for the deleted
	// updater would be delivered while the test is still running.
	QTest::qWait(200);
	EXPECT_EQ(m_server.m_log, QStringList({"GET /slow.txt"}));
}
