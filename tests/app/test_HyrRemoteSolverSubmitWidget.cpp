// The remote solving panel against the stand-in server: the solver list with its looks and
// choice, the package name of a submission, the submission bytes, the removal of the package on
// acceptance, and a cancelled upload.

#include <QFont>
#include <QRadioButton>

#include "RemoteSolvingFixture.h"

using namespace RSC::RemoteSolverClientCommands;

namespace {

class HyrRemoteSolverSubmitWidgetTest : public test::RemoteSolvingTest {
protected:
	QComboBox * solvers() { return child<QComboBox>("comboBoxSolver"); }
	/*! The item's look: "bold", "normal" or "italic", then the colour as #rrggbb; "default"
		without font and colour data.
	*/
	QString look(int i) {
		const QVariant font = solvers()->itemData(i, Qt::FontRole);
		const QVariant color = solvers()->itemData(i, Qt::ForegroundRole);
		if (!font.isValid() && !color.isValid())
			return "default";
		const QFont f = font.value<QFont>();
		const QString style = f.italic() ? "italic" : f.weight() == QFont::Bold ? "bold" : f.weight() == QFont::Normal ? "normal" : "?";
		return style + " " + color.value<QColor>().name();
	}
	/*! Submits and waits until the server has the whole submission. */
	bool submit() {
		child<QPushButton>("pushButtonSubmit")->click();
		return rsctest::waitFor([this]() { return !m_server.submissions.isEmpty(); });
	}
	/*! The description of a submission and its package bytes. */
	static QStringList description(const QByteArray & payload, QByteArray & package) {
		const qint64 n = qFromBigEndian<qint64>(payload.constData());
		package = payload.mid(8 + n);
		return QString::fromUtf8(payload.mid(8, n)).split('\n');
	}
};

} // namespace


TEST_F(HyrRemoteSolverSubmitWidgetTest, SolverListLooksAndChoice) {
	m_server.customReplies[MT_GET_SOLVER_LIST] = {
		standin::list(MT_SOLVER_LIST, { "Hygrion_6.0", "Hygrion_6.2", "Hygrion_5.9", "Other_1.0", "Hygrion_abc",
										"Hygrion_6.1_beta", "hygrion_6.1" }) };
	ASSERT_TRUE(login());
	ASSERT_EQ(solvers()->count(), 7);
	struct Case { const char * text; const char * look; bool usable; };
	const Case cases[] = {
		{ "Hygrion 6.0", "normal #803c3c", true },		// own major, older minor
		{ "Hygrion 6.2", "bold #000000", true },		// own major, newer minor
		{ "Hygrion 5.9", "italic #a0a0a4", false },	// another major
		{ "Other 1.0", "italic #a0a0a4", false },
		{ "Hygrion abc", "default", false },			// no version
		{ "Hygrion 6.1 beta", "italic #a0a0a4", false },	// more than one "_"
		{ "hygrion 6.1", "italic #a0a0a4", false },		// the name is case-sensitive
	};
	for (int i = 0; i < 7; ++i) {
		SCOPED_TRACE(cases[i].text);
		EXPECT_EQ(solvers()->itemText(i), cases[i].text);
		EXPECT_EQ(look(i), cases[i].look);
		EXPECT_EQ(solvers()->itemData(i, HyrRemoteSolverSubmitWidget::UsableRole).toBool(), cases[i].usable);
	}
	EXPECT_FALSE(solvers()->itemData(4, HyrRemoteSolverSubmitWidget::UsableRole).isValid());
	EXPECT_EQ(solvers()->currentData(Qt::UserRole).toString(), "Hygrion_6.2");
	EXPECT_TRUE(statusText().contains("7 solver(s) registered"));
	// the job list followed the solver list
	EXPECT_EQ(m_server.received.mid(m_server.received.indexOf(MT_GET_SOLVER_LIST), 2),
			  (QList<qint64>{ MT_GET_SOLVER_LIST, MT_GET_JOB_LIST }));
	EXPECT_TRUE(m_modals.boxes.isEmpty());
}


// The newest readable version is selected even when it cannot be used; submitting then refuses.
TEST_F(HyrRemoteSolverSubmitWidgetTest, NewestVersionOfAnotherMajorIsSelectedButRefused) {
	m_server.customReplies[MT_GET_SOLVER_LIST] = { standin::list(MT_SOLVER_LIST, { "Hygrion_6.1", "Hygrion_7.0" }) };
	loadExample();
	ASSERT_TRUE(login());
	EXPECT_EQ(solvers()->currentText(), "Hygrion 7.0");
	child<QPushButton>("pushButtonSubmit")->click();
	EXPECT_EQ(m_modals.boxes, QStringList{ "Submission error|Server does not provide a suitable HYGRION solver or suitable version." });
	EXPECT_FALSE(m_server.received.contains(MT_SUBMIT_JOB));
	EXPECT_TRUE(QDir(m_dir + "/project").entryList({ "*.h6pp" }).isEmpty());
}


TEST_F(HyrRemoteSolverSubmitWidgetTest, EmptyAndUnreadableSolverLists) {
	// an empty list: nothing to choose, the job list is asked for all the same
	m_server.customReplies[MT_GET_SOLVER_LIST] = { standin::list(MT_SOLVER_LIST, {}) };
	ASSERT_TRUE(login());
	EXPECT_EQ(solvers()->count(), 0);
	EXPECT_TRUE(statusText().contains("0 solver(s) registered"));
	EXPECT_EQ(m_server.received.last(), MT_GET_JOB_LIST);
	child<QPushButton>("pushButtonSubmit")->click();
	EXPECT_EQ(m_modals.boxes, QStringList{ "Submission error|Server does not provide a suitable HYGRION solver or suitable version." });

	// a list that cannot be read: logged, the combo box stays empty, no job list is asked for
	test::ApplicationLog log;
	m_panel->m_tcpSocket->abort();
	m_panel.reset();
	m_server.received.clear();
	m_server.customReplies[MT_GET_SOLVER_LIST] = { standin::message(MT_SOLVER_LIST, standin::count(2) + standin::text("Hygrion_6.1")) };
	ASSERT_TRUE(login(false));
	EXPECT_EQ(solvers()->count(), 0);
	EXPECT_FALSE(m_server.received.contains(MT_GET_JOB_LIST));
	EXPECT_NE(log.text().find("[HyrRemoteSolverSubmitWidget::onMsgReceived]"), std::string::npos);
	EXPECT_NE(log.text().find("Invalid server reply (mismatching versions of server and client?)."), std::string::npos);
}


TEST(HyrRemoteSolverSubmitWidget, PackageNames) {
	QTemporaryDir dir;
	ASSERT_TRUE(dir.isValid());
	const QString d = dir.path();
	ASSERT_TRUE(test::writeText(d + "/wall.1.h6pp", "x"));
	EXPECT_EQ(HyrRemoteSolverSubmitWidget::packageFileName(d + "/wall.h6p"), d + "/wall.2.h6pp");
	// the base name ends at the first dot
	EXPECT_EQ(HyrRemoteSolverSubmitWidget::packageFileName(d + "/wall.old.h6p"), d + "/wall.2.h6pp");
	EXPECT_EQ(HyrRemoteSolverSubmitWidget::packageFileName(d + "/cellar.old.h6p"), d + "/cellar.1.h6pp");
	// a dangling link and a folder take a name as well
	ASSERT_TRUE(QFile::link(d + "/nowhere", d + "/cellar.1.h6pp"));
	ASSERT_TRUE(QDir().mkdir(d + "/cellar.2.h6pp"));
	EXPECT_EQ(HyrRemoteSolverSubmitWidget::packageFileName(d + "/cellar.h6p"), d + "/cellar.3.h6pp");
}


// The server receives the description and the package as they are; on acceptance the package is
// removed and the job list asked for. The slow queue is sent as 1.
TEST_F(HyrRemoteSolverSubmitWidgetTest, SubmissionSendsPackageAndRemovesItWhenAccepted) {
	const QString file = loadExample();
	const QString dir = QFileInfo(file).absolutePath();
	ASSERT_TRUE(test::writeText(dir + "/wall.1.h6pp", "an earlier package"));
	ASSERT_TRUE(login());
	m_server.holdSubmissions = true;
	ASSERT_TRUE(submit());
	QByteArray package;
	EXPECT_EQ(description(m_server.submissions.first(), package),
			  (QStringList{ "wall.2.h6pp", "Hygrion_6.2", "wall.h6p", "--verbosity-level=0", "0" }));
	// byte for byte the file beside the project, a zip package with the project in its top folder
	EXPECT_EQ(m_panel->pendingPackageFile(), dir + "/wall.2.h6pp");
	ASSERT_TRUE(QFile::exists(dir + "/wall.2.h6pp"));
	EXPECT_EQ(package, test::fileBytes(dir + "/wall.2.h6pp"));
	EXPECT_TRUE(package.startsWith("PK\x03\x04"));
	EXPECT_EQ(test::runIn(dir, "7z", { "t", dir + "/wall.2.h6pp", "wall_package/wall.h6p" }), 0);

	m_replies.clear();
	m_server.releaseSubmissions();
	ASSERT_TRUE(rsctest::waitFor([this]() { return m_ready && m_replies.contains(MT_JOB_LIST); }));
	EXPECT_EQ(m_replies.first(), MT_JOB_ACCEPTED);
	EXPECT_EQ(m_server.received.last(), MT_GET_JOB_LIST);
	EXPECT_FALSE(QFile::exists(dir + "/wall.2.h6pp"));
	EXPECT_TRUE(m_panel->pendingPackageFile().isEmpty());
	EXPECT_EQ(test::fileBytes(dir + "/wall.1.h6pp"), "an earlier package");

	// the slow queue; the server answers at once this time
	m_server.holdSubmissions = false;
	m_server.submissions.clear();
	child<QRadioButton>("radioButtonSlow")->setChecked(true);
	m_replies.clear();
	ASSERT_TRUE(submit());
	ASSERT_TRUE(rsctest::waitFor([this]() { return m_ready && m_replies.contains(MT_JOB_LIST); }));
	EXPECT_EQ(description(m_server.submissions.first(), package),
			  (QStringList{ "wall.2.h6pp", "Hygrion_6.2", "wall.h6p", "--verbosity-level=0", "1" }));
	EXPECT_FALSE(QFile::exists(dir + "/wall.2.h6pp"));
	EXPECT_TRUE(m_modals.boxes.isEmpty()) << m_modals.boxes.join('\n').toStdString();
}


// A project file with several dots is packed under the name up to the first dot.
TEST_F(HyrRemoteSolverSubmitWidgetTest, ProjectFileWithSeveralDots) {
	const QString file = loadExample();
	const QString other = QFileInfo(file).absolutePath() + "/wall.old.h6p";
	ASSERT_EQ(handler().saveProject(m_window.get(), other), 0);
	ASSERT_EQ(handler().projectFile(), other);
	ASSERT_TRUE(login());
	m_server.holdSubmissions = true;
	ASSERT_TRUE(submit());
	QByteArray package;
	const QStringList fields = description(m_server.submissions.first(), package);
	ASSERT_EQ(fields.size(), 5);
	EXPECT_EQ(fields[0], "wall.1.h6pp");
	EXPECT_EQ(fields[2], "wall.old.h6p");
	EXPECT_EQ(package, test::fileBytes(QFileInfo(file).absolutePath() + "/wall.1.h6pp"));
}


// Cancel stops the upload after the chunk being sent: the package stays, the connection is
// closed and no reply is awaited (no time-out running).
TEST_F(HyrRemoteSolverSubmitWidgetTest, CancelDuringUploadKeepsThePackage) {
	const QString file = loadExample();
	const QString dir = QFileInfo(file).absolutePath();
	ASSERT_TRUE(login());
	m_modals.cancelUpload = true;
	QList<bool> states;
	QObject::connect(m_panel.get(), &RSC::RemoteSolverClientBase::connectionStateChanged, [&](bool b) { states.append(b); });
	child<QPushButton>("pushButtonSubmit")->click();
	EXPECT_EQ(m_modals.uploadsCancelled, 1);
	ASSERT_TRUE(QFile::exists(dir + "/wall.1.h6pp"));
	EXPECT_GT(QFileInfo(dir + "/wall.1.h6pp").size(), 2 * UPLOAD_CHUNK_SIZE) << "the upload needs several chunks";
	EXPECT_TRUE(m_panel->pendingPackageFile().isEmpty());
	for (const QTimer * t : m_panel->findChildren<QTimer *>())
		EXPECT_FALSE(t->isActive()) << "a time-out runs: a reply is awaited";
	EXPECT_EQ(states, (QList<bool>{ false, false }));
	EXPECT_FALSE(child<QPushButton>("pushButtonSubmit")->isEnabled());
	EXPECT_TRUE(child<QPushButton>("pushButtonLogin")->isEnabled());
	EXPECT_TRUE(statusText().endsWith("Not connected"));
	// the server never sees a complete submission
	rsctest::waitFor([this]() { return m_panel->m_tcpSocket->state() == QAbstractSocket::UnconnectedState; }, 5000);
	EXPECT_TRUE(m_server.submissions.isEmpty());
	EXPECT_TRUE(m_modals.boxes.isEmpty()) << m_modals.boxes.join('\n').toStdString();
}


// A project that stays unsaved is not submitted, and no message of the panel's own is shown.
TEST_F(HyrRemoteSolverSubmitWidgetTest, UnsavedProjectIsNotSubmitted) {
	ASSERT_TRUE(login());
	if (handler().isValid())
		handler().destroyProject();
	handler().createProject();
	m_window->onUpdateActions();
	child<QPushButton>("pushButtonSubmit")->click();
	EXPECT_EQ(m_modals.fileDialogs.size(), 1) << "the save dialog asks for a name, and is cancelled";
	EXPECT_TRUE(m_modals.boxes.isEmpty()) << m_modals.boxes.join('\n').toStdString();
	EXPECT_FALSE(m_server.received.contains(MT_SUBMIT_JOB));
	EXPECT_TRUE(child<QPushButton>("pushButtonSubmit")->isEnabled());
}
