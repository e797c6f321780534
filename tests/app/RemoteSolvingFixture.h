#ifndef RemoteSolvingFixtureH
#define RemoteSolvingFixtureH

// The remote solving panel of the main program against the stand-in server (TLS on 127.0.0.1):
// a main window with a saved copy of the example wall, a panel logged in as the test account,
// a poller that answers the modal windows, and archives made with the real 7-Zip program.

#include <sys/stat.h>

#include <functional>
#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include <RSC_LoginWidget.h>
#include <RSC_RemoteSolverClientCommands.h>
#include <RSC_SubmitProgressDialog.h>

#include "HyrRemoteSolverResultDownloadDialog.h"
#include "HyrRemoteSolverStatusWidget.h"
#include "HyrRemoteSolverSubmitWidget.h"
#include "RemoteSolverStandIn.h"
#include "RemoteSolverTestSupport.h"
#include "SimulationTestSupport.h"

namespace test {

/*! Answers the modal windows of a remote solving test while it lives, polling every 20 ms (also
	inside the windows' own event loops and during an upload):
	- a message box is recorded as "title|text" and closed with OK;
	- the result download dialog is set up by downloadChoice and accepted, or cancelled when no
	  choice is given;
	- a file dialog is recorded by its title and gets fileChoice, or is cancelled when that is
	  empty;
	- the upload progress dialog is left alone, or cancelled as soon as the upload lets the event
	  loop run when cancelUpload is set;
	- anything else is recorded by its class name and closed.
*/
class RemoteSolvingModals {
public:
	RemoteSolvingModals() {
		m_timer.setInterval(20);
		QObject::connect(&m_timer, &QTimer::timeout, [this]() { poll(); });
		m_timer.start();
		// the upload is cancelled at the first chance, when the upload lets the event loop run
		// for the first time (the upload clears the flag before that)
		m_showFilter.onShow = [this](QObject * o) {
			RSC::SubmitProgressDialog * progress = qobject_cast<RSC::SubmitProgressDialog *>(o);
			if (progress == nullptr || !cancelUpload)
				return;
			QTimer::singleShot(0, progress, [this, progress]() {
				if (QPushButton * cancel = progress->findChild<QPushButton *>()) {
					++uploadsCancelled;
					cancel->click();
				}
			});
		};
		qApp->installEventFilter(&m_showFilter);
	}
	~RemoteSolvingModals() {
		qApp->removeEventFilter(&m_showFilter);
	}
	RemoteSolvingModals(const RemoteSolvingModals &) = delete;
	RemoteSolvingModals & operator=(const RemoteSolvingModals &) = delete;

	QStringList	boxes;
	QStringList	fileDialogs;
	QStringList	others;
	std::function<void(HyrRemoteSolverResultDownloadDialog *)>	downloadChoice;
	int			downloadDialogs = 0;
	QString		fileChoice;
	bool		cancelUpload = false;
	int			uploadsCancelled = 0;

private:
	void poll() {
		QWidget * w = visibleModalWidget();
		if (w == nullptr)
			return;
		if (qobject_cast<RSC::SubmitProgressDialog *>(w))
			return;
		if (w->property("testAnswered").toBool())
			return;
		w->setProperty("testAnswered", true);
		if (QMessageBox * box = qobject_cast<QMessageBox *>(w)) {
			boxes.append(box->windowTitle() + "|" + box->text());
			box->accept();
		}
		else if (HyrRemoteSolverResultDownloadDialog * d = qobject_cast<HyrRemoteSolverResultDownloadDialog *>(w)) {
			++downloadDialogs;
			if (downloadChoice) {
				downloadChoice(d);
				d->accept();
			}
			else
				d->reject();
		}
		else if (QFileDialog * f = qobject_cast<QFileDialog *>(w)) {
			fileDialogs.append(f->windowTitle());
			if (fileChoice.isEmpty())
				f->reject();
			else {
				typeFileName(f, fileChoice);
				static_cast<QDialog *>(f)->accept();
			}
		}
		else {
			others.append(w->metaObject()->className());
			closeModal(w);
		}
	}

	/*! Tells about every widget that is shown. */
	class ShowFilter : public QObject {
	public:
		std::function<void(QObject *)> onShow;
		bool eventFilter(QObject * o, QEvent * e) override {
			if (e->type() == QEvent::Show && onShow)
				onShow(o);
			return false;
		}
	};

	QTimer		m_timer;
	ShowFilter	m_showFilter;
};

/*! The choice "extract into the current project". */
inline void extractIntoProject(HyrRemoteSolverResultDownloadDialog * d) {
	d->findChild<QRadioButton *>("radioButtonCurrentDirectory")->setChecked(true);
}

/*! The choice "store in custom directory" with the path field's text and the keep switch. */
inline std::function<void(HyrRemoteSolverResultDownloadDialog *)> storeIn(const QString & path, bool keep) {
	return [path, keep](HyrRemoteSolverResultDownloadDialog * d) {
		d->findChild<QRadioButton *>("radioButtonSelectDir")->setChecked(true);
		d->findChild<QtVela::BrowseFilenameWidget *>("lineEditExtractDir")->setFilename(path);
		d->findChild<QCheckBox *>("checkBoxKeepArchive")->setChecked(keep);
	};
}

/*! Runs the program in dir with the null device as standard input; its exit code, -1 when it
	could not run to its end.
*/
inline int runIn(const QString & dir, const QString & program, const QStringList & args) {
	QProcess p;
	p.setWorkingDirectory(dir);
	p.setStandardInputFile(QProcess::nullDevice());
	p.setProcessChannelMode(QProcess::MergedChannels);
	p.start(program, args);
	if (!p.waitForFinished(300000) || p.exitStatus() != QProcess::NormalExit)
		return -1;
	return p.exitCode();
}

/*! Writes the files (path relative to dir, content) below dir. */
inline void writeTree(const QString & dir, const std::vector<std::pair<QString, QByteArray>> & files) {
	for (const auto & f : files) {
		ASSERT_TRUE(QDir().mkpath(QFileInfo(dir + "/" + f.first).absolutePath()));
		ASSERT_TRUE(writeText(dir + "/" + f.first, f.second)) << f.first.toStdString();
	}
}

/*! Packs the top-level entries of dir into the archive with "7z a" (extra options first). */
inline void make7z(const QString & archive, const QString & dir, const QStringList & entries,
				   const QStringList & options = QStringList())
{
	ASSERT_EQ(runIn(dir, "7z", QStringList{ "a", "-bd" } + options + QStringList{ archive } + entries), 0)
		<< archive.toStdString();
}

/*! The main window with the saved example wall and the stand-in server over TLS, trusted through
	the CA file of the login settings. panel() creates a submission panel on first use.
*/
class RemoteSolvingTest : public SimulationTest {
protected:
	void SetUp() override {
		SimulationTest::SetUp();
		const rsctest::Certificates & c = rsctest::Certificates::instance();
		ASSERT_TRUE(c.ok);
		QSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
		settings.setValue("RemoteSolverServerLoginData/CACertificateFile", c.path("goodca.pem"));
		settings.sync();
		ASSERT_TRUE(m_server.listen(c.path("goodserver.pem"), c.path("goodserver.key")));
		m_server.workDir = m_dir + "/server";
		ASSERT_TRUE(QDir().mkpath(m_server.workDir));
		// the downloads go to a private folder in the system's temporary folder: one of this test
		// alone, so that what one test leaves there (a folder open to others, a file in its place,
		// archives) is not the next one's
		m_temporaryFolder = qgetenv("TMPDIR");
		const QString tmp = m_dir + "/tmp";
		ASSERT_TRUE(QDir().mkpath(tmp));
		ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 0700), 0);
		qputenv("TMPDIR", QFile::encodeName(tmp));
	}
	void TearDown() override {
		if (m_current)
			m_current->m_tcpSocket->abort();
		m_panel.reset();
		m_server.close();
		qputenv("TMPDIR", m_temporaryFolder);
		SimulationTest::TearDown();
	}

	/*! The panel in use: one of the test's own, created on first use (after the settings are in
		place), unless another was adopted.
	*/
	HyrRemoteSolverSubmitWidget & panel() {
		if (!m_current) {
			m_panel.reset(new HyrRemoteSolverSubmitWidget);
			m_panel->resize(700, 700);
			m_panel->show();
			adopt(m_panel.get());
		}
		return *m_current;
	}
	/*! Makes the panel (of a start page) the one in use. */
	void adopt(HyrRemoteSolverSubmitWidget * p) {
		m_current = p;
		QObject::connect(p, &RSC::RemoteSolverClientBase::msgReceived, [this](int t) { m_replies.append(t); });
		QObject::connect(p, &RSC::RemoteSolverClientBase::connectionStateChanged, [this](bool ready) { m_ready = ready; });
	}
	template <typename T>
	T * child(const char * name) {
		T * w = panel().findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	/*! Logs in as the test account; true once the solver list has arrived and, unless it could
		not be read, the job list that follows it.
	*/
	bool login(bool jobListExpected = true) {
		child<QComboBox>("comboBoxServerIP")->setEditText("127.0.0.1");
		child<QLineEdit>("lineEditServerPort")->setText(QString::number(m_server.port()));
		child<QLineEdit>("lineEditUser")->setText("anna");
		child<QLineEdit>("lineEditPassword")->setText("secret");
		m_replies.clear();
		child<QPushButton>("pushButtonLogin")->click();
		using namespace RSC::RemoteSolverClientCommands;
		return rsctest::waitFor([&]() {
			return m_replies.contains(MT_SOLVER_LIST) && (!jobListExpected || m_replies.contains(MT_JOB_LIST)) && m_ready;
		});
	}

	/*! Clicks Refresh and waits for the job list. */
	bool refresh() {
		m_replies.clear();
		child<QPushButton>("pushButtonStatus")->click();
		return rsctest::waitFor([this]() { return m_ready && m_replies.contains(RSC::RemoteSolverClientCommands::MT_JOB_LIST); });
	}

	QTableWidget * jobTable() { return child<QTableWidget>("tableWidgetStatus"); }
	/*! Row of the job with that path, -1 when it is not listed. */
	int rowOf(const QString & path) {
		for (int r = 0; r < jobTable()->rowCount(); ++r)
			if (jobTable()->item(r, 3) && jobTable()->item(r, 3)->text() == path)
				return r;
		return -1;
	}
	/*! Selects the job and clicks Get Results; true once the result file has arrived. */
	bool getResults(const QString & path) {
		const int row = rowOf(path);
		if (row < 0)
			return false;
		jobTable()->selectRow(row);
		m_replies.clear();
		child<QPushButton>("pushButtonDownload")->click();
		return rsctest::waitFor([this]() { return m_ready && m_replies.contains(RSC::RemoteSolverClientCommands::MT_RESULT_FILE); });
	}

	QString statusText() { return child<QPlainTextEdit>("plainTextEditStatus")->toPlainText(); }

	/*! The result directory of the loaded project. */
	QString resultDir() const {
		const QFileInfo f(HyrProjectHandler::instance().projectFile());
		return f.absolutePath() + "/" + f.completeBaseName();
	}

	standin::Server									m_server;
	RemoteSolvingModals								m_modals;
	std::unique_ptr<HyrRemoteSolverSubmitWidget>	m_panel;
	QPointer<HyrRemoteSolverSubmitWidget>			m_current;
	QList<int>										m_replies;
	bool											m_ready = false;
	/*! TMPDIR before the test. */
	QByteArray										m_temporaryFolder;
};

} // namespace test

#endif // RemoteSolvingFixtureH
