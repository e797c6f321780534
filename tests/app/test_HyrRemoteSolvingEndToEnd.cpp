// The whole remote cycle from the simulation start page, over TLS with the stand-in server,
// which computes the submission with the real solver: login, solver list, submission of the
// saved example wall, the job processed, its results downloaded and put into the project. The
// results equal those of a local run of the same project.

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include <QtVela_RefusalNote.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrSimulationStartWidget.h"
#include "RemoteSolvingFixture.h"

using namespace RSC::RemoteSolverClientCommands;

namespace {

/*! The lines of a result file without its time of creation. */
QStringList withoutCreationTime(const QByteArray & bytes) {
	// The whole file is decoded and cut at newlines, so files can later be compared line by line,
	// with the order of the remaining lines kept.
	QStringList lines = QString::fromUtf8(bytes).split('\n');
	// remove_if only moves the kept lines to the front; erase then drops the leftover tail.
	// Without it stale entries would stay at the end of the list.
	lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString & l) { return l.startsWith("CREATED"); }),
				lines.end());
	return lines;
}

class HyrRemoteSolvingEndToEndTest : public test::RemoteSolvingTest {};

} // namespace


TEST_F(HyrRemoteSolvingEndToEndTest, SubmitComputeDownloadAndExtract) {
	const QString file = loadExample();
	const QString projectDir = QFileInfo(file).absolutePath();
	// Set before the submission, because the server starts this program for the job. The local run
	// below uses the same one, which makes an exact comparison of results possible.
	m_server.solverProgram = HYGRION_SOLVER_PROGRAM;

	HyrSimulationStartWidget start(nullptr);
	start.resize(900, 800);
	start.show();
	start.findChild<QTabWidget *>("tabWidgetSolverChoices")->setCurrentIndex(1);
	HyrRemoteSolverSubmitWidget * remote = start.findChild<HyrRemoteSolverSubmitWidget *>("widgetRSS");
	ASSERT_NE(remote, nullptr);
	// The helpers login(), child(), rowOf() and getResults() take no widget argument, so the
	// fixture has to be given this one first.
	adopt(remote);
	ASSERT_TRUE(login());
	// The null test comes first so that the cast is tried on an existing connection only.
	// isEncrypted() turns true after the TLS handshake, so a plain connection fails here.
	ASSERT_TRUE(m_server.socket() != nullptr && qobject_cast<QSslSocket *>(m_server.socket())->isEncrypted());
	EXPECT_EQ(child<QComboBox>("comboBoxSolver")->currentData(Qt::UserRole).toString(), "Hygrion_6.2");

	// submitted: accepted, the package removed, the job listed
	m_replies.clear();
	// The replies to the login were cleared just above, so first() below is the answer to this
	// click.
	child<QPushButton>("pushButtonSubmit")->click();
	ASSERT_TRUE(rsctest::waitFor([this]() { return m_ready && m_replies.contains(MT_JOB_LIST); }));
	EXPECT_EQ(m_replies.first(), MT_JOB_ACCEPTED);
	EXPECT_TRUE(QDir(projectDir).entryList({ "*.h6pp" }).isEmpty());
	const QString job = "/jobs/anna/job30/wall.h6p";
	ASSERT_GE(rowOf(job), 0);

	// computed: processed and ready for download
	ASSERT_TRUE(rsctest::waitFor([this]() { return m_server.jobsFinished == 1; }, 120000));
	// The finished job is known to the server first; the table has to be fetched again before its
	// texts can change. The row is then looked up anew rather than reused.
	ASSERT_TRUE(refresh());
	const int row = rowOf(job);
	ASSERT_GE(row, 0);
	EXPECT_TRUE(jobTable()->item(row, 2)->text().startsWith("Processed"));
	EXPECT_TRUE(jobTable()->item(row, 4)->text().startsWith("Ready for download:")) << jobTable()->item(row, 4)->text().toStdString();

	// downloaded and extracted into the project
	m_modals.downloadChoice = test::extractIntoProject;
	// The download dialog is answered while this call runs, so the choice has to be stored
	// beforehand.
	ASSERT_TRUE(getResults(job));
	EXPECT_EQ(m_modals.downloadDialogs, 1);
	// Comparing the whole list also proves that no other message box appeared during the cycle.
	EXPECT_EQ(m_modals.boxes, QStringList{ "Download successful|Extracted results of project 'wall.h6p' into project result "
										   "directory '" + projectDir + "/wall'." });

	// a local run of the same project
	const QString local = m_dir + "/local";
	// The local run gets its own folder and databases, so it writes to local/wall and cannot
	// overwrite the downloaded results it is compared with.
	ASSERT_TRUE(QDir().mkpath(local));
	ASSERT_TRUE(test::copyExampleDatabases(HYGRION_EXAMPLES_DIR, local.toStdString()));
	ASSERT_TRUE(QFile::copy(file, local + "/wall.h6p"));
	ASSERT_EQ(test::runIn(local, HYGRION_SOLVER_PROGRAM, { "--verbosity-level=0", local + "/wall.h6p" }), 0);

	const QStringList names = QDir(local + "/wall/results").entryList(QDir::Files);
	// The loop below runs over these names; with an empty list it would pass without comparing
	// anything.
	ASSERT_GE(names.size(), 10);
	// entryList() sorts by name by default, so the order in the file system does not matter.
	EXPECT_EQ(QDir(projectDir + "/wall/results").entryList(QDir::Files), names);
	for (const QString & name : names) {
		SCOPED_TRACE(name.toStdString());
		const QByteArray remoteBytes = test::fileBytes(projectDir + "/wall/results/" + name);
		// Two missing or empty files would compare as equal, so the downloaded one must have
		// content.
		ASSERT_FALSE(remoteBytes.isEmpty());
		// The text must match exactly, without a numeric tolerance.
		EXPECT_EQ(withoutCreationTime(remoteBytes), withoutCreationTime(test::fileBytes(local + "/wall/results/" + name)));
	}
	EXPECT_TRUE(QFileInfo(projectDir + "/wall/log/screenlog.txt").isFile());
}


TEST_F(HyrRemoteSolvingEndToEndTest, RefusedFieldOfTheStartPageHoldsTheSubmissionBack) {
	const QString file = loadExample();
	const QString projectDir = QFileInfo(file).absolutePath();
	// Kept to show later that the held-back submission did not rewrite the project file.
	const QByteArray saved = test::fileBytes(file);

	HyrSimulationStartWidget start(nullptr);
	start.resize(900, 800);
	start.show();
	start.activateWindow();
	// QApplication::focusWidget() is null while no window of the application is active, so the
	// focus check below depends on this wait.
	ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
	QTabWidget * choices = start.findChild<QTabWidget *>("tabWidgetSolverChoices");
	QtVela::ValidatingLineEdit * threads = start.findChild<QtVela::ValidatingLineEdit *>("lineEditNumThreads");
	ASSERT_NE(threads, nullptr);
	HyrRemoteSolverSubmitWidget * remote = start.findChild<HyrRemoteSolverSubmitWidget *>("widgetRSS");
	ASSERT_NE(remote, nullptr);
	adopt(remote);
	threads->setFocus(Qt::OtherFocusReason);
	QTest::keyClicks(threads, "0");
	choices->setCurrentIndex(1);
	ASSERT_TRUE(login());

	m_replies.clear();
	QTest::mouseClick(child<QPushButton>("pushButtonSubmit"), Qt::LeftButton);
	// A reply that must not come cannot be waited for, so events are processed for a fixed half
	// second before its absence is checked.
	test::processEventsFor(0.5);
	EXPECT_FALSE(m_replies.contains(MT_JOB_ACCEPTED));
	EXPECT_TRUE(QDir(projectDir).entryList({ "*.h6pp" }).isEmpty());
	EXPECT_EQ(test::fileBytes(file), saved);
	EXPECT_TRUE(m_modals.boxes.isEmpty()) << m_modals.boxes.join("\n").toStdString();
	EXPECT_EQ(threads->text(), "0");
	EXPECT_EQ(QApplication::focusWidget(), threads);
	// A widget on a tab page that is not current counts as invisible, so focus alone would not
	// show that the user can see the field.
	EXPECT_TRUE(threads->isVisible());
	EXPECT_FALSE(QtVela::RefusalNote::shown().isEmpty());
	EXPECT_EQ(QtVela::RefusalNote::shown(), threads->refusal());

	// mended: the same click submits
	threads->selectAll();
	// The preceding selectAll() makes the typed 2 replace the refused 0 instead of being added to
	// it.
	QTest::keyClicks(threads, "2");
	// Puts the page of the submit button in front again, whichever page the refusal left current.
	choices->setCurrentIndex(1);
	m_replies.clear();
	QTest::mouseClick(child<QPushButton>("pushButtonSubmit"), Qt::LeftButton);
	ASSERT_TRUE(rsctest::waitFor([this]() { return m_ready && m_replies.contains(MT_JOB_LIST); }));
	EXPECT_EQ(m_replies.first(), MT_JOB_ACCEPTED);
}
