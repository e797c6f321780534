/*
 * Drives the update dialog through its real modal windows against a local HTTP server and checks
 * message boxes, stored files, requests and widget states. A test queues steps in a modal script,
 * each a condition for the moment and an action, and then calls the blocking run of the dialog,
 * during which the steps act as a user would. What they see is recorded in locals and compared
 * after the dialog has closed. The fixture holds the server, a temporary folder and one dialog,
 * and its helpers queue the steps that many tests share, in the order in which the windows appear.
 */
#include <memory>

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <QtVela_AutoUpdateDialog.h>
#include <QtVela_LanguageHandler.h>

#include "QtVelaTestSupport.h"
#include "QtVelaUpdateTestSupport.h"
#include "TestMessageCapture.h"

namespace {

// The body the server delivers and the content expected on disk; the checksums that should match
// are computed from it.
const QByteArray INSTALLER = "HYGRION-TEST-INSTALLER\n";
const QString NAME = "Setup_6.1.9_x64.tar.gz";

// Gives 64 lower-case hexadecimal digits; tests derive unusual checksums from this text, such as
// an upper-case or a shortened one.
QString sha256(const QByteArray & bytes) {
	return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/*! Takes the links that the dialog hands to the desktop. */
class LinkRecorder : public QObject {
	Q_OBJECT
public:
	QStringList m_opened;
public slots:
	// Found by its name when the handler is registered with the string "open", so it must remain a
	// slot taking a QUrl. The class uses Q_OBJECT in a source file, which is why the .moc file is
	// included at the end.
	void open(const QUrl & url) { m_opened << url.toString(); }
};

/*! What a download run of the dialog showed. */
struct Outcome {
	QString		m_boxTitle;
	QString		m_boxText;
	// The start values are the opposite of what a successful download shows, so a step that never
	// ran makes the comparisons fail instead of passing by chance.
	int			m_barMinimum = -1;
	int			m_barMaximum = -1;
	bool		m_barVisibleWhileLoading = false;
	bool		m_buttonEnabledWhileLoading = true;
	bool		m_barVisibleAfter = true;
	bool		m_buttonEnabledAfter = false;
};

// Common ground of the tests. GoogleTest builds a new fixture for each one, so server log, folder
// and dialog start fresh; loops inside a test, however, use the same dialog again.
class QtVelaAutoUpdateDialog : public ::testing::Test {
protected:
	// A failed assertion here keeps the test body from running. The language is set each time
	// because the expected texts are English and one test switches to German.
	void SetUp() override {
		ASSERT_TRUE(m_server.isListening());
		ASSERT_TRUE(m_dir.isValid());
		QtVela::LanguageHandler::setup("HygrionTest", "AutoUpdateDialog", "Hygrion6");
		QtVela::LanguageHandler::setLangId("en");
		// The default answer is sent at once; tests that need a delay or another status replace it
		// for the same path.
		m_server.setBody("/" + NAME, INSTALLER);
		m_folder = m_dir.path() + "/downloads";
		ASSERT_TRUE(QDir().mkpath(m_folder));
	}

	/*! The steps that press "Download update" and choose the folder. */
	void downloadInto(test::ModalScript & script, const QString & folder) {
		// The click is posted with a zero timer and not made directly: the slot behind it opens
		// another modal window and returns late, so a direct click would hold up the step and with
		// it the script.
		script.step("download button", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
			[this]() { QTimer::singleShot(0, button("pushButtonDownload"), &QPushButton::click); });
		// The folder is captured by value because the action runs later, inside the run of the
		// dialog.
		script.step("folder chooser", []() { return test::activeModal<QFileDialog>() != nullptr; },
			[folder]() {
				test::chooseFolder(test::newModal<QFileDialog>(), folder);
			});
	}

	/*! The steps that wait for the (held) request, look at bar and button, call 'whileHeld' and
		let the answer go.
	*/
	void whileLoading(test::ModalScript & script, Outcome & outcome, std::function<bool()> condition,
					  std::function<void()> whileHeld = std::function<void()>()) {
		// While the server holds the answer the download cannot finish, so bar and button can be
		// read without a race. The extra condition lets a test wait for a certain state as well.
		// The outcome is captured by reference and must outlive the run.
		script.step("request held", [this, condition]() { return m_server.heldCount() == 1 && condition(); },
			[this, &outcome, whileHeld]() {
				outcome.m_barMinimum = bar()->minimum();
				outcome.m_barMaximum = bar()->maximum();
				outcome.m_barVisibleWhileLoading = bar()->isVisible();
				outcome.m_buttonEnabledWhileLoading = button("pushButtonDownload")->isEnabled();
				// The default argument is an empty function, and calling one would throw.
				if (whileHeld)
					whileHeld();
				// Comes last, so that the readings and the extra action are finished before the
				// rest of the answer can arrive.
				m_server.release();
			});
	}

	/*! The steps that record and close the box, then close the dialog. */
	void finish(test::ModalScript & script, Outcome & outcome) {
		// Success and failure both end in a message box, so this step serves both; the tests tell
		// them apart by the recorded title and text.
		script.step("box", []() { return test::activeModal<QMessageBox>() != nullptr; },
			[&outcome]() {
				QMessageBox * box = test::newModal<QMessageBox>();
				outcome.m_boxTitle = box->windowTitle();
				outcome.m_boxText = box->text();
				box->button(QMessageBox::Ok)->click();
			});
		// Closing the box makes the dialog the active modal window again, which is the sign that
		// the download slot can be judged finished.
		script.step("dialog again", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
			[this, &outcome]() {
				outcome.m_barVisibleAfter = bar()->isVisible();
				outcome.m_buttonEnabledAfter = button("pushButtonDownload")->isEnabled();
				// Ends the blocking run; without it the test would not get past that call.
				m_dlg.reject();
			});
	}

	/*! Runs the dialog for the installer address and checksum until the script has closed it. */
	void run(test::ModalScript & script, const QString & address, const QString & checksum) {
		m_dlg.run("6.1.8", "6.1.9", "\nCHANGES\n", QMap<QString, QString>(), address, checksum);
		// Shows that each queued step had its turn. The failures of the script are added to the
		// message, since a missing window is otherwise hard to tell from a wrong result.
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
	}

	// Looks the widget up by object name and gives null if there is none, so renaming it in the
	// form affects the tests that use the pointer.
	QPushButton * button(const char * name) { return m_dlg.findChild<QPushButton *>(name); }
	QProgressBar * bar() { return m_dlg.findChild<QProgressBar *>("progressBarDownload"); }
	/*! The entries of the download folder. */
	QStringList folderEntries() const {
		// Hidden and system entries are included so that a leftover partial file would be noticed
		// too.
		return QDir(m_folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
	}

	// Members are destroyed in reverse order: the dialog goes first, while its folder and the
	// server still exist.
	test::TestHttpServer		m_server;
	QTemporaryDir				m_dir;
	QString						m_folder;
	QtVela::AutoUpdateDialog	m_dlg{nullptr};
};

} // namespace


TEST_F(QtVelaAutoUpdateDialog, Form) {
	EXPECT_EQ(m_dlg.objectName(), "QtVela__AutoUpdateDialog");
	EXPECT_EQ(m_dlg.windowTitle(), "Software update");
	// Each hint is tested as a single bit, so further window flags do not matter.
	EXPECT_TRUE(m_dlg.windowFlags() & Qt::WindowMinimizeButtonHint);
	EXPECT_TRUE(m_dlg.windowFlags() & Qt::WindowMaximizeButtonHint);
	EXPECT_TRUE(m_dlg.windowFlags() & Qt::WindowCloseButtonHint);
	EXPECT_EQ(button("pushButtonDownload")->text(), "Download update");
	EXPECT_EQ(button("pushButtonSkipUpdate")->text(), "Skip update...");
	EXPECT_TRUE(m_dlg.findChild<QLabel *>("labelNewVersionNumber")->font().bold());
	// The dialog is not shown in this test, so isVisible would be false for any child; isHidden
	// tells whether the bar itself was hidden.
	EXPECT_TRUE(bar()->isHidden());
	QTextBrowser * browser = m_dlg.findChild<QTextBrowser *>("textBrowserChangeLog");
	// The checks below use the pointer, so the test stops here if the browser is not found.
	ASSERT_NE(browser, nullptr);
	EXPECT_EQ(browser->font().family(), "Monospace");
	EXPECT_EQ(browser->minimumSize(), QSize(800, 500));
	// The state before a run; a run with a rich-text section changes the wrap mode.
	EXPECT_EQ(browser->lineWrapMode(), QTextEdit::NoWrap);
}


TEST_F(QtVelaAutoUpdateDialog, DownloadIntoANewFolder) {
	// the folder exists when it is chosen and is gone when the download ends
	const QString folder = m_folder + "/new/deeper";
	ASSERT_TRUE(QDir().mkpath(folder));
	test::HttpResponse held;
	held.m_body = INSTALLER;
	// Held after 0 bytes of the body, so none of the content arrives before the release.
	held.m_holdAfter = 0;
	m_server.setResponse("/" + NAME, held);
	test::MessageCapture capture;

	test::ModalScript script;
	Outcome outcome;
	downloadInto(script, folder);
	// The folder is removed during the hold, after it was chosen and before the content comes, so
	// the dialog has to create both levels again to store the file.
	whileLoading(script, outcome, []() { return true; }, [this]() { QDir(m_folder + "/new").removeRecursively(); });
	finish(script, outcome);
	run(script, m_server.url("/" + NAME), sha256(INSTALLER));

	const QString target = folder + "/" + NAME;
	EXPECT_EQ(outcome.m_boxTitle, "Download complete");
	EXPECT_EQ(outcome.m_boxText, "The software updater has downloaded the new software package in " + target + ".");
	EXPECT_TRUE(outcome.m_barVisibleWhileLoading);
	EXPECT_FALSE(outcome.m_buttonEnabledWhileLoading);
	EXPECT_FALSE(outcome.m_barVisibleAfter);
	EXPECT_TRUE(outcome.m_buttonEnabledAfter);
	EXPECT_EQ(test::readText(target), INSTALLER);
	EXPECT_EQ(m_dlg.m_installerPath, target);
	// MD5 of "HYGRION-TEST-INSTALLER\n", computed independently
	EXPECT_EQ(m_dlg.m_installerDigest, QCryptographicHash::hash(INSTALLER, QCryptographicHash::Md5).toHex().toStdString());
	// The octal mask 0111 covers the execute bits of owner, group and others: 0755 leaves 0111,
	// 0644 leaves 0.
	EXPECT_EQ(test::permissions(target) & 0111, 0);
	// Exactly one entry means that no temporary file stays beside the installer.
	EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({NAME}));
	EXPECT_EQ(m_server.m_log, QStringList({"GET /" + NAME}));
	// Other messages may be captured as well, so the loop looks for one entry that matches in
	// text, type, function and level.
	bool progressMessage = false;
	for (const test::MessageCapture::Entry & e : capture.m_entries)
		progressMessage |= e.text == "Downloading update installer to '" + folder.toStdString() + "'.\n"
			&& e.type == KOR::MSG_PROGRESS && e.functionId == "[AutoUpdateDialog::on_pushButtonDownload_clicked]" && e.level == 1;
	EXPECT_TRUE(progressMessage);
}


TEST_F(QtVelaAutoUpdateDialog, AnExistingFileIsReplacedAndNotExecutable) {
	const QString target = m_folder + "/" + NAME;
	// The old text is longer than the new content, so a file overwritten without being cut would
	// keep a tail and fail the comparison.
	ASSERT_TRUE(test::writeText(target, "OLD INSTALLER, MADE EXECUTABLE BY ITS USER\n"));
	// The execute bits are set beforehand; the check of the mask after the run shows that they are
	// not carried over to the new file.
	ASSERT_TRUE(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
									  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther));
	test::ModalScript script;
	Outcome outcome;
	// No step waits for a held request, because the default answer is sent in one go.
	downloadInto(script, m_folder);
	finish(script, outcome);
	// the checksum is compared in any case
	run(script, m_server.url("/" + NAME), sha256(INSTALLER).toUpper());

	EXPECT_EQ(outcome.m_boxTitle, "Download complete");
	EXPECT_EQ(test::readText(target), INSTALLER);
	EXPECT_EQ(test::permissions(target) & 0111, 0);
	EXPECT_EQ(folderEntries(), QStringList({NAME}));
	EXPECT_EQ(m_dlg.m_installerPath, target);
}


TEST_F(QtVelaAutoUpdateDialog, AWrongChecksumStoresNothing) {
	const QString target = m_folder + "/" + NAME;
	ASSERT_TRUE(test::writeText(target, "OLD INSTALLER\n"));
	test::MessageCapture capture;
	test::ModalScript script;
	Outcome outcome;
	downloadInto(script, m_folder);
	finish(script, outcome);
	// A well-formed checksum of other bytes: it passes as a checksum and fails when compared with
	// the downloaded content.
	run(script, m_server.url("/" + NAME), sha256("SOMETHING ELSE"));

	EXPECT_EQ(outcome.m_boxTitle, "Download error");
	EXPECT_EQ(outcome.m_boxText, "The downloaded installer does not match its checksum and was discarded.");
	// The old file keeps its content, and the list of entries shows that the rejected download
	// left nothing next to it.
	EXPECT_EQ(test::readText(target), "OLD INSTALLER\n");
	EXPECT_EQ(folderEntries(), QStringList({NAME}));
	// Path and digest stay empty, so a caller cannot mistake the rejected file for a stored
	// installer.
	EXPECT_TRUE(m_dlg.m_installerPath.isEmpty());
	EXPECT_TRUE(m_dlg.m_installerDigest.empty());
	EXPECT_EQ(capture.count(KOR::MSG_ERROR), 1u);
}


TEST_F(QtVelaAutoUpdateDialog, NoChecksumSendsNoRequest) {
	// Three unusable forms: none at all, 63 digits instead of 64, and the right 64 digits after a
	// leading blank, which shows that the text is not trimmed.
	for (const QString & checksum : {QString(), sha256(INSTALLER).left(63), " " + sha256(INSTALLER)}) {
		SCOPED_TRACE(checksum.toStdString());
		test::ModalScript script;
		Outcome outcome;
		// Only the click is queued here. A folder chooser would leave the script waiting for a
		// message box, and the run would not go as planned.
		script.step("download button", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
			[this]() { QTimer::singleShot(0, button("pushButtonDownload"), &QPushButton::click); });
		// the box comes at once: no folder is asked for
		finish(script, outcome);
		run(script, m_server.url("/" + NAME), checksum);
		EXPECT_EQ(outcome.m_boxTitle, "Download error");
		EXPECT_EQ(outcome.m_boxText, "The update information gives no checksum for the installer. "
									 "Please download and install the update manually.");
		EXPECT_TRUE(outcome.m_buttonEnabledAfter);
	}
	// Checked after the loop, so it covers the three rounds together: neither a request nor a file
	// came from any of them.
	EXPECT_TRUE(m_server.m_log.isEmpty());
	EXPECT_TRUE(folderEntries().isEmpty());
}


TEST_F(QtVelaAutoUpdateDialog, UnknownLengthShowsABusyBar) {
	test::HttpResponse response;
	response.m_body = INSTALLER;
	// Without a length the dialog cannot compute a percentage, which is the case under test.
	response.m_withLength = false;
	response.m_holdAfter = 0;
	m_server.setResponse("/" + NAME, response);
	test::ModalScript script;
	Outcome outcome;
	downloadInto(script, m_folder);
	// Qt reports progress at most every 100 ms: the first bytes come a while after the head
	script.step("head sent", [this]() { return m_server.heldCount() == 1; },
		[this]() { QTimer::singleShot(300, [this]() { m_server.sendMore(8); }); });
	// The step before sends 8 of the 23 bytes after a pause, so that progress is reported; this
	// one waits until the dialog has reacted by setting the maximum to 0.
	whileLoading(script, outcome, [this]() { return bar()->maximum() == 0; });
	finish(script, outcome);
	run(script, m_server.url("/" + NAME), sha256(INSTALLER));

	// Minimum and maximum both 0 is how a QProgressBar is switched to its busy display.
	EXPECT_EQ(outcome.m_barMinimum, 0);
	EXPECT_EQ(outcome.m_barMaximum, 0);
	EXPECT_TRUE(outcome.m_barVisibleWhileLoading);
	EXPECT_EQ(outcome.m_boxTitle, "Download complete");
	EXPECT_FALSE(outcome.m_barVisibleAfter);
	EXPECT_EQ(test::readText(m_folder + "/" + NAME), INSTALLER);
}


TEST_F(QtVelaAutoUpdateDialog, CancellingTheFolderChooserStartsNothing) {
	test::ModalScript script;
	script.step("download button", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
		[this]() { QTimer::singleShot(0, button("pushButtonDownload"), &QPushButton::click); });
	// Rejecting the chooser stands for the user pressing Cancel; no message box is expected, so
	// the next step waits for the dialog itself.
	script.step("folder chooser", []() { return test::activeModal<QFileDialog>() != nullptr; },
		[]() { test::newModal<QFileDialog>()->reject(); });
	// Both flags start with the value that would fail, so the step must have run for the test to
	// pass.
	bool barVisible = true;
	bool buttonEnabled = false;
	script.step("dialog again", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
		[&]() {
			barVisible = bar()->isVisible();
			buttonEnabled = button("pushButtonDownload")->isEnabled();
			m_dlg.reject();
		});
	run(script, m_server.url("/" + NAME), sha256(INSTALLER));
	EXPECT_FALSE(barVisible);
	EXPECT_TRUE(buttonEnabled);
	EXPECT_TRUE(m_server.m_log.isEmpty());
	EXPECT_TRUE(m_dlg.m_installerPath.isEmpty());
}


TEST_F(QtVelaAutoUpdateDialog, FailedDownloads) {
	test::HttpResponse toRemote;
	// The first request goes to the local server, which answers with a redirect to a plain http
	// address on another host.
	toRemote.m_status = 302;
	toRemote.m_headers << "Location: http://example.invalid/" + NAME.toLatin1();
	m_server.setResponse("/remote/" + NAME, toRemote);
	// Presents a self-signed certificate, so the connection is expected to fail before the file is
	// requested.
	test::TestTlsServer tls(QTVELA_TEST_TLS_DIR "/server.crt", QTVELA_TEST_TLS_DIR "/server.key");
	ASSERT_TRUE(tls.isListening());

	// One row per cause, with the same title and text expected for each. m_log is a part of the
	// single request line expected in the server log, and if it is empty no request may appear.
	const struct {
		const char *	m_name;
		QString			m_address;
		bool			m_asksForFolder;
		// every request of the process passes the server, so that it sees requests to other hosts
		bool			m_throughProxy;
		const char *	m_log;
	} cases[] = {
		{"missing file", m_server.url("/missing/" + NAME), true, false, "GET /missing/"},
		{"insecure address", "http://example.invalid/" + NAME, false, true, ""},
		{"redirect to an insecure address", m_server.url("/remote/" + NAME), true, true, "/remote/"},
		{"no file name", m_server.url("/"), false, false, ""},
		{"nothing listens", QString("https://127.0.0.1:%1/%2").arg(test::unusedPort()).arg(NAME), true, false, ""},
		{"self-signed certificate", tls.url("/" + NAME), true, false, ""},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		// The rows share one server, so the log of the row before has to be cleared.
		m_server.m_log.clear();
		// Held for one round at most: the pointer is destroyed at the end of the round and stays
		// null for rows that need no proxy.
		std::unique_ptr<test::ProxyThrough> proxy(c.m_throughProxy ? new test::ProxyThrough(m_server) : nullptr);
		test::MessageCapture capture;
		test::ModalScript script;
		Outcome outcome;
		// Some addresses are refused before a folder is asked for: the plain http address of
		// another host and the one without a file name. For these just the click is queued.
		if (c.m_asksForFolder)
			downloadInto(script, m_folder);
		else
			script.step("download button", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
				[this]() { QTimer::singleShot(0, button("pushButtonDownload"), &QPushButton::click); });
		finish(script, outcome);
		run(script, c.m_address, sha256(INSTALLER));
		EXPECT_EQ(outcome.m_boxTitle, "Download error");
		EXPECT_EQ(outcome.m_boxText, "Couldn't download the update.");
		EXPECT_TRUE(outcome.m_buttonEnabledAfter);
		EXPECT_FALSE(outcome.m_barVisibleAfter);
		EXPECT_TRUE(m_dlg.m_installerPath.isEmpty());
		// The number of messages may differ with the cause, so at least one is required and not an
		// exact count.
		EXPECT_GE(capture.count(KOR::MSG_ERROR), 1u);
		// at most the one request to the server itself
		EXPECT_EQ(m_server.m_log.size(), QString(c.m_log).isEmpty() ? 0 : 1);
		// A request to the other host would pass through the proxy and be logged with its name, so
		// the log proves that it was not sent.
		for (const QString & line : m_server.m_log) {
			EXPECT_FALSE(line.contains("example.invalid")) << line.toStdString();
			EXPECT_TRUE(line.contains(c.m_log)) << line.toStdString();
		}
	}
	EXPECT_TRUE(folderEntries().isEmpty());
}


TEST_F(QtVelaAutoUpdateDialog, RedirectsOnTheLoopbackHostAreFollowed) {
	test::HttpResponse moved;
	moved.m_status = 302;
	// The location has no host, so it is resolved against the server that sent it and stays on the
	// loopback address.
	moved.m_headers << "Location: /files/" + NAME.toLatin1();
	m_server.setResponse("/" + NAME, moved);
	m_server.setBody("/files/" + NAME, INSTALLER);
	test::ModalScript script;
	Outcome outcome;
	downloadInto(script, m_folder);
	finish(script, outcome);
	run(script, m_server.url("/" + NAME), sha256(INSTALLER));
	EXPECT_EQ(outcome.m_boxTitle, "Download complete");
	EXPECT_EQ(test::readText(m_folder + "/" + NAME), INSTALLER);
	// The log shows both requests in order; the checksum is applied to the content found at the
	// second address.
	EXPECT_EQ(m_server.m_log, QStringList({"GET /" + NAME, "GET /files/" + NAME}));
}


TEST_F(QtVelaAutoUpdateDialog, ATargetThatCannotBeWritten) {
	// a folder of the installer's name stands where the file would go
	const QString target = m_folder + "/" + NAME;
	// The inner folder makes the obstacle non-empty, so it cannot simply be removed or replaced by
	// a file.
	ASSERT_TRUE(QDir().mkpath(target + "/keep"));
	test::ModalScript script;
	Outcome outcome;
	downloadInto(script, m_folder);
	finish(script, outcome);
	run(script, m_server.url("/" + NAME), sha256(INSTALLER));
	// The title still reports completion because the transfer and the checksum succeeded; the text
	// alone tells that storing failed.
	EXPECT_EQ(outcome.m_boxTitle, "Download complete");
	EXPECT_EQ(outcome.m_boxText, "The update installer could not be stored on the machine, possibly through access "
								 "restrictions. Please download and install the update manually.");
	EXPECT_TRUE(QFileInfo(target + "/keep").isDir());
	// The one entry is the folder put there before, so no partial file remains.
	EXPECT_EQ(folderEntries(), QStringList({NAME}));
	EXPECT_TRUE(m_dlg.m_installerPath.isEmpty());
	EXPECT_TRUE(m_dlg.m_installerDigest.empty());
}


TEST_F(QtVelaAutoUpdateDialog, ChangeLogShown) {
	// Overrides the English set by the fixture; the sections are chosen by this language.
	QtVela::LanguageHandler::setLangId("de");
	QTextBrowser * browser = m_dlg.findChild<QTextBrowser *>("textBrowserChangeLog");
	const QString raw = "\nHygrion 6\nCHANGES\n[lang:en]\n<p>Faster.</p>\n[lang:de]\n";
	const struct {
		const char *				m_name;
		QMap<QString, QString>		m_sections;
		QString						m_shown;
		QTextEdit::LineWrapMode		m_wrap;
	} cases[] = {
		{"own section as rich text", {{"en", "<p>Faster.</p>"}, {"de", "<p>Schneller.</p>"}}, "Schneller.", QTextEdit::WidgetWidth},
		{"English section for a German user", {{"en", "<p>Faster.</p>"}}, "Faster.", QTextEdit::WidgetWidth},
		// the whole raw text, not cut at "CHANGES"
		{"empty own section", {{"en", "<p>Faster.</p>"}, {"de", ""}}, raw, QTextEdit::NoWrap},
		{"no section", {}, raw, QTextEdit::NoWrap},
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		QString shown, current, offered;
		// Starts with a mode that no row expects, so a step that never ran is noticed.
		QTextEdit::LineWrapMode wrap = QTextEdit::FixedPixelWidth;
		test::ModalScript script;
		script.step("dialog", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
			[&]() {
				// Read while the dialog is open, because the run fills in the text and the wrap
				// mode.
				shown = browser->toPlainText();
				wrap = browser->lineWrapMode();
				current = m_dlg.findChild<QLabel *>("labelCurrentVersionNumber")->text();
				offered = m_dlg.findChild<QLabel *>("labelNewVersionNumber")->text();
				m_dlg.reject();
			});
		// Calls the dialog directly, since the helper of the fixture passes a fixed change log and
		// no sections. The same dialog is run four times, so each run must replace what the last
		// one showed: the third row returns from wrapped rich text to unwrapped plain text.
		m_dlg.run("6.1.8", "6.1.9", raw, c.m_sections, m_server.url("/" + NAME), sha256(INSTALLER));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(shown, c.m_shown);
		EXPECT_EQ(wrap, c.m_wrap);
		EXPECT_EQ(current, "6.1.8");
		EXPECT_EQ(offered, "6.1.9");
	}
}


TEST_F(QtVelaAutoUpdateDialog, ChangeLogLinksAndResources) {
	QTextBrowser * browser = m_dlg.findChild<QTextBrowser *>("textBrowserChangeLog");
	LinkRecorder recorder;
	// Handlers are registered for the refused schemes too, so that a link wrongly passed on is
	// recorded here and does not start a program.
	for (const char * scheme : {"http", "https", "file", "mailto", "ftp"})
		QDesktopServices::setUrlHandler(scheme, &recorder, "open");
	// Of these six links the two web addresses are expected to be opened; "news.html" is relative
	// and has no scheme at all.
	for (const char * link : {"https://www.example.org/news.html", "http://www.example.org/", "file:///etc/passwd",
							  "mailto:x@example.org", "ftp://example.org/a", "news.html"})
		emit browser->anchorClicked(QUrl(link));
	// The recorder is a local, so it is unregistered before the function can end.
	for (const char * scheme : {"http", "https", "file", "mailto", "ftp"})
		QDesktopServices::unsetUrlHandler(scheme);
	EXPECT_EQ(recorder.m_opened, QStringList({"https://www.example.org/news.html", "http://www.example.org/"}));
	// a link is not followed inside the view either
	EXPECT_FALSE(browser->openLinks());
	EXPECT_TRUE(browser->source().isEmpty());

	// no picture named in the change log is read, whereas a plain browser would
	const QString picture = m_dir.path() + "/picture.png";
	QImage image(4, 4, QImage::Format_RGB32);
	image.fill(Qt::red);
	// A real, readable picture is needed: with a missing file the refusal checked below would
	// prove nothing.
	ASSERT_TRUE(image.save(picture));
	QTextBrowser plain;
	// The counter-check: an ordinary browser loads the same file, so an invalid result from the
	// dialog's browser is its own doing.
	ASSERT_TRUE(plain.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture)).isValid());
	EXPECT_FALSE(browser->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(picture)).isValid());
	EXPECT_FALSE(browser->loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(picture)).isValid());
}


TEST_F(QtVelaAutoUpdateDialog, SkipUpdate) {
	// "No" comes first, so the flag is seen as false before "Yes" sets it on the same dialog.
	for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
		SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
		test::ModalScript script;
		QString title, text;
		script.step("skip button", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
			[this]() { QTimer::singleShot(0, button("pushButtonSkipUpdate"), &QPushButton::click); });
		script.step("question", []() { return test::activeModal<QMessageBox>() != nullptr; },
			[&, answer]() {
				QMessageBox * box = test::newModal<QMessageBox>();
				title = box->windowTitle();
				text = box->text();
				box->button(answer)->click();
			});
		bool stayed = false;
		// After "No" the dialog remains open and has to be closed by a step. After "Yes" it closes
		// by itself, and a further step would never run and leave the script unfinished.
		if (answer == QMessageBox::No)
			script.step("dialog stays", [this]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &m_dlg; },
				[&]() { stayed = true; m_dlg.reject(); });
		m_dlg.run("6.1.8", "6.1.9", "", QMap<QString, QString>(), m_server.url("/" + NAME), sha256(INSTALLER));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_EQ(title, "Skip update");
		EXPECT_EQ(m_dlg.m_skipUpdate, answer == QMessageBox::Yes);
		EXPECT_EQ(stayed, answer == QMessageBox::No);
	}
}


TEST_F(QtVelaAutoUpdateDialog, ClosingAbandonsTheDownload) {
	test::HttpResponse held;
	held.m_body = INSTALLER;
	// Held after 4 of the 23 bytes, so the download is under way when the dialog is closed.
	held.m_holdAfter = 4;
	m_server.setResponse("/" + NAME, held);
	{
		// A dialog of its own in an inner block, so that it is destroyed while the request is
		// still open; the one in the fixture would live to the end of the test.
		QtVela::AutoUpdateDialog dlg(nullptr);
		test::ModalScript script;
		script.step("download button", [&dlg]() { return test::activeModal<QtVela::AutoUpdateDialog>() == &dlg; },
			[&dlg]() { QTimer::singleShot(0, dlg.findChild<QPushButton *>("pushButtonDownload"), &QPushButton::click); });
		script.step("folder chooser", []() { return test::activeModal<QFileDialog>() != nullptr; },
			[this]() {
				test::chooseFolder(test::newModal<QFileDialog>(), m_folder);
			});
		// Closes the dialog in the middle of the transfer, without waiting for a message box.
		script.step("request held", [this]() { return m_server.heldCount() == 1; }, [&dlg]() { dlg.reject(); });
		dlg.run("6.1.8", "6.1.9", "", QMap<QString, QString>(), m_server.url("/" + NAME), sha256(INSTALLER));
		EXPECT_TRUE(script.done()) << script.failures().join(", ").toStdString();
		EXPECT_TRUE(dlg.m_installerPath.isEmpty());
	}
	// the rest arrives after the dialog is gone: nothing is stored, nothing is shown
	m_server.release();
	test::ModalScript nothing;
	// Lets the event loop work for 300 ms, so that the released bytes can arrive and a late
	// reaction would have time to show before the folder is checked.
	QTest::qWait(300);
	EXPECT_TRUE(nothing.done()) << nothing.failures().join(", ").toStdString();
	EXPECT_TRUE(folderEntries().isEmpty());
}

#include "test_QtVela_AutoUpdateDialog.moc"
