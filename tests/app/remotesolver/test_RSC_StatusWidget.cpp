#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSpinBox>
#include <QtTest/QTest>

#include <RSC_RemoteSolverClientCommands.h>

#include "RemoteSolverPanelFixture.h"

using namespace RSC::RemoteSolverClientCommands;
using rsctest::Panel;
using rsctest::waitFor;

namespace {

/*! A job list of the logged-in user "anna" with one job of each state and a foreign one. */
QByteArray jobList() {
	// The fourth record is the short form with an empty progress text. The progress line of the
	// last one has 81 + 25 = 106 characters, more than the 80 that its table cell shows.
	return standin::list(MT_JOB_LIST, {
		"anna\nHygrion_6.2\n/jobs/anna/job17/wall.h6p\nProcessed\nstep 1\\|Ready for download: job17\nyes",
		"bert\nHygrion_6.2\n/jobs/bert/job3/roof.h6p\nRunning\nstep 4\nno",
		"anna\nHygrion_6.1\n/jobs/anna/job19/attic.h6p\nRunning since 08:00\nmeshing\\|step 2 of 12\\|step 3 of 12\nyes",
		"Hygrion_6.1\n/jobs/anna/job18/cellar.h6p\nQueued\n",
		"anna\nHygrion_6.2\n/jobs/anna/job20/roof.h6p\nProcessed\n" + QByteArray(81, 'x') + "Ready for download: job20\nyes",
	});
}

} // namespace


// Starts each test logged in as "anna" with the five-job list waiting on the server. The table is
// not filled until a test calls refresh() or an action triggers a refresh.
class JobList : public Panel {
protected:
	QTableWidget * table() { return child<QTableWidget>(jobs, "tableWidgetStatus"); }
	QString progressView() { return child<QPlainTextEdit>(jobs, "plainTextEdit")->toPlainText(); }
	/*! Enabled actions of the selected row: "K" kill, "R" remove, "G" get results. */
	QString actions() {
		// The letters are added in the fixed order K, R, G, so one string comparison covers the
		// enabled and the disabled buttons alike.
		QString s;
		if (child<QPushButton>(jobs, "pushButtonKill")->isEnabled()) s += "K";
		if (child<QPushButton>(jobs, "pushButtonRemove")->isEnabled()) s += "R";
		if (child<QPushButton>(jobs, "pushButtonDownload")->isEnabled()) s += "G";
		return s;
	}
	// Finds a job by its path in column 3, since row numbers change with sorting. Returns -1 if no
	// row has the path.
	int rowOf(const QString & path) {
		for (int r = 0; r < table()->rowCount(); ++r)
			if (table()->item(r, 3)->text() == path)
				return r;
		return -1;
	}
	/*! Clicks Refresh and waits for the reply. */
	bool refresh() {
		replies.clear();
		child<QPushButton>(jobs, "pushButtonStatus")->click();
		// Waits for the ready flag as well as the reply, so that a test can issue its next request
		// straight away. A true result says that a reply came, not that its content was accepted.
		return waitFor([this]() { return ready && !replies.isEmpty(); });
	}
	void SetUp() override {
		Panel::SetUp();
		ASSERT_TRUE(listenTls());
		// The server has to listen first, because its port is needed for the login.
		ASSERT_TRUE(loginAs("anna", "secret", server.port()));
		server.customReplies[MT_GET_JOB_LIST] = {jobList()};
	}
};


TEST_F(JobList, TableRowsAndActions) {
	ASSERT_TRUE(refresh());
	ASSERT_EQ(table()->rowCount(), 5);
	ASSERT_EQ(table()->columnCount(), 5);
	// The count takes in every row, including the job of "bert".
	EXPECT_TRUE(statusText().endsWith("5 jobs for this user"));
	QStringList headers;
	for (int c = 0; c < 5; ++c)
		headers.append(table()->horizontalHeaderItem(c)->text());
	EXPECT_EQ(headers, (QStringList{"User ID", "Solver ID", "Status", "Path", "Progress Msg"}));

	// the foreign job: grey in every column and not selectable
	const int foreign = rowOf("/jobs/bert/job3/roof.h6p");
	for (int c = 0; c < 5; ++c) {
		// The flags are compared as a whole, so the cell must be neither selectable nor editable.
		// That is why selectRow() below leaves the selection empty and all buttons disabled.
		EXPECT_EQ(table()->item(foreign, c)->flags(), Qt::ItemIsEnabled);
		EXPECT_EQ(table()->item(foreign, c)->foreground().color(), QColor(Qt::gray));
	}
	table()->selectRow(foreign);
	EXPECT_TRUE(table()->selectedItems().isEmpty());
	EXPECT_EQ(actions(), "");

	struct Case { const char * path; const char * actions; };
	// Kill belongs to a running job and Remove to one that is queued or processed. Get results
	// needs more than the status: job20 is processed too, but does not offer it.
	const Case cases[] = {
		{"/jobs/anna/job17/wall.h6p", "RG"},	// processed, ready for download
		{"/jobs/anna/job19/attic.h6p", "K"},	// running
		{"/jobs/anna/job18/cellar.h6p", "R"},	// queued, short record: own job
		{"/jobs/anna/job20/roof.h6p", "R"},		// last line cut to 80 characters: no longer "Ready..."
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.path);
		table()->selectRow(rowOf(c.path));
		EXPECT_EQ(actions(), c.actions);
	}

	// three progress lines: all three in the view, the end of the last one in the table
	const int attic = rowOf("/jobs/anna/job19/attic.h6p");
	table()->selectRow(attic);
	EXPECT_EQ(progressView(), "meshing\nstep 2 of 12\nstep 3 of 12");
	EXPECT_EQ(table()->item(attic, 4)->text(), "step 3 of 12");
	// The status here is "Running since 08:00", so the colour and the Kill button must not depend
	// on the bare word "Running".
	EXPECT_EQ(table()->item(attic, 2)->foreground().color(), QColor(200, 0, 0));
	EXPECT_EQ(table()->item(rowOf("/jobs/anna/job20/roof.h6p"), 4)->text().size(), 80);
}


TEST_F(JobList, SortThenRefreshKeepsRowsTogether) {
	ASSERT_TRUE(refresh());
	// While sorting is enabled, a QTableWidget moves a row as soon as its sort cell is set. A
	// refill in that state could put the remaining cells into another job's row, which the
	// comparison by path below would reveal.
	table()->sortByColumn(3, Qt::DescendingOrder);
	table()->selectRow(rowOf("/jobs/anna/job18/cellar.h6p"));
	const int selected = table()->currentRow();
	ASSERT_TRUE(refresh());
	ASSERT_EQ(table()->rowCount(), 5);
	// every row holds one job's cells, and selecting it shows that job's own progress
	const QMap<QString, QString> solverOf{{"/jobs/anna/job17/wall.h6p", "Hygrion_6.2"},
		{"/jobs/bert/job3/roof.h6p", "Hygrion_6.2"}, {"/jobs/anna/job19/attic.h6p", "Hygrion_6.1"},
		{"/jobs/anna/job18/cellar.h6p", "Hygrion_6.1"}, {"/jobs/anna/job20/roof.h6p", "Hygrion_6.2"}};
	for (int r = 0; r < table()->rowCount(); ++r) {
		const QString path = table()->item(r, 3)->text();
		SCOPED_TRACE(path.toStdString());
		EXPECT_EQ(table()->item(r, 1)->text(), solverOf.value(path));
		if (path.contains("job19")) {
			// The progress text is not a cell of the row in full, so the view must find the job
			// that belongs to the row after sorting, not the one at the same position in the
			// message.
			table()->selectRow(r);
			EXPECT_EQ(progressView(), "meshing\nstep 2 of 12\nstep 3 of 12");
		}
		if (path.contains("job17")) {
			table()->selectRow(r);
			EXPECT_EQ(progressView(), "step 1\nReady for download: job17");
		}
	}
	// Confirms that a row was current when the second refresh came, so the refill was tried with a
	// selection present.
	EXPECT_GE(selected, 0);
}


TEST_F(JobList, BadListEmptiesTableAndNextIsAFirstFill) {
	ASSERT_TRUE(refresh());
	// a count past the end of the message
	server.customReplies[MT_GET_JOB_LIST] = {standin::message(MT_JOB_LIST, standin::count(3) + standin::text("x"))};
	// The message announces three records and holds one. refresh() still succeeds because a reply
	// did arrive; the refusal shows in the box.
	ASSERT_TRUE(refresh());
	EXPECT_EQ(boxes.boxes, QStringList{"Invalid server reply|Invalid server reply (mismatching versions of server and client?)."});
	// A refused list removes the columns too, whereas a valid empty list has five columns and no
	// rows. The next good reply therefore has to set up columns and headers again.
	EXPECT_EQ(table()->columnCount(), 0);
	EXPECT_EQ(table()->rowCount(), 0);
	server.customReplies[MT_GET_JOB_LIST] = {standin::list(MT_JOB_LIST, {})};
	ASSERT_TRUE(refresh());
	EXPECT_EQ(table()->columnCount(), 5);
	EXPECT_EQ(table()->rowCount(), 0);
	EXPECT_TRUE(statusText().endsWith("0 jobs for this user"));
}


TEST_F(JobList, KillAndRemoveSendThePathAndRefresh) {
	ASSERT_TRUE(refresh());
	// With a different list on the server, the change from 5 rows to 3 proves that the table was
	// refilled after the kill.
	server.customReplies.remove(MT_GET_JOB_LIST);	// the stand-in's own list: 3 jobs
	server.jobPaths.append("/jobs/anna/job19/attic.h6p");
	table()->selectRow(rowOf("/jobs/anna/job19/attic.h6p"));
	replies.clear();
	child<QPushButton>(jobs, "pushButtonKill")->click();
	// Refresh is not clicked here, so a job list can arrive only if the widget asks for it after
	// the kill was confirmed.
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_JOB_LIST); }))
		<< boxes.boxes.join('\n').toStdString() << statusText().toStdString() << server.received.size() << server.requestedPaths.size();
	EXPECT_EQ(boxes.boxes, QStringList{"Job Kill|Job terminated via signal (may take a second to actually stop)."});
	EXPECT_EQ(server.requestedPaths, QList<QByteArray>{"/jobs/anna/job19/attic.h6p"});
	EXPECT_EQ(table()->rowCount(), 3);

	table()->selectRow(rowOf("/jobs/anna/job18/cellar.h6p"));
	const int cellarRow = table()->currentRow();
	replies.clear();
	ASSERT_EQ(actions(), "R");
	child<QPushButton>(jobs, "pushButtonRemove")->click();
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_JOB_LIST); }))
		<< boxes.boxes.join('\n').toStdString() << statusText().toStdString() << server.requestedPaths.size();
	EXPECT_EQ(server.requestedPaths.last(), "/jobs/anna/job18/cellar.h6p");
	EXPECT_EQ(table()->currentRow(), cellarRow);	// the position is selected again
}


TEST_F(JobList, DownloadArrivesInTheChosenFile) {
	QTemporaryDir dir;
	// 200006 bytes need at least 13 TLS records of up to 16 KiB, so the reply has to be collected
	// from several pieces before it is decoded.
	const QByteArray archive = QByteArray("7z\xbc\xaf\x27\x1c", 6) + QByteArray(200000, 'r');
	server.results["/jobs/anna/job17/wall.h6p"] = archive;
	ASSERT_TRUE(refresh());
	QStringList completed;
	QObject::connect(&jobs, &RSC::StatusWidget::downloadComplete, [&](const QString & f) { completed.append(f); });
	const int row = rowOf("/jobs/anna/job17/wall.h6p");
	table()->selectRow(row);
	// Takes the place of the user's choice in a file dialog; an empty target means cancelled.
	jobs.target = dir.filePath("results.7z");
	replies.clear();
	child<QPushButton>(jobs, "pushButtonDownload")->click();
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_RESULT_FILE); }));
	// The widget passes on the row counted from 0 and suggests a name taken from the job's
	// directory. The status text further down counts the same row from 1.
	EXPECT_EQ(jobs.asked, QStringList{QString("%1|job17.7z|/jobs/anna/job17/wall.h6p").arg(row)});
	EXPECT_EQ(completed, QStringList{jobs.target});
	QFile f(jobs.target);
	ASSERT_TRUE(f.open(QIODevice::ReadOnly));
	EXPECT_EQ(f.readAll(), archive);
	// The folder holds the result alone, so no part file stayed behind.
	EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"results.7z"});
	EXPECT_TRUE(statusText().contains(QString("Downloading job #%1").arg(row + 1)));
	EXPECT_TRUE(boxes.boxes.isEmpty());

	// a folder that cannot be written: a failure box, no completion
	completed.clear();
	// The request still goes out and the reply arrives; it is the writing that fails, so the wait
	// below succeeds in this case too.
	jobs.target = dir.filePath("missing/results.7z");
	table()->selectRow(row);
	replies.clear();
	child<QPushButton>(jobs, "pushButtonDownload")->click();
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_RESULT_FILE); }));
	EXPECT_EQ(boxes.boxes, QStringList{"Download failed|Job download failed."});
	EXPECT_TRUE(completed.isEmpty());

	// cancelled: nothing is requested
	const int requests = server.requestedPaths.size();
	jobs.target.clear();
	table()->selectRow(row);
	child<QPushButton>(jobs, "pushButtonDownload")->click();
	// There is no reply to wait for, so the event loop runs for a fixed time in which an unwanted
	// request could reach the server.
	QTest::qWait(200);
	EXPECT_EQ(server.requestedPaths.size(), requests);
}


TEST_F(JobList, AcceptedSubmissionRefreshesTheList) {
	QTemporaryDir dir;
	QFile package(dir.filePath("wall.h6pp"));
	ASSERT_TRUE(package.open(QIODevice::WriteOnly));
	package.write(QByteArray(150000, 'p'));
	package.close();
	replies.clear();
	ASSERT_TRUE(sendFile(*client.m_tcpSocket, package.fileName(), 0, "wall.h6p", "--verbosity-level=0",
						 "Hygrion_6.2", nullptr, nullptr));
	// sendFile() was called on the socket directly, past the client object, so waiting for the
	// reply has to be started separately.
	client.waitForReply(false);
	// accepted, then the list is asked for by itself
	ASSERT_TRUE(waitFor([this]() { return replies.contains(MT_JOB_LIST); }));
	EXPECT_EQ(replies.first(), MT_JOB_ACCEPTED);
	ASSERT_EQ(server.submissions.size(), 1);
	// the package's bytes close the submission
	EXPECT_TRUE(server.submissions.first().endsWith(QByteArray(150000, 'p')));
	// The table was empty until now, so its five rows come from the refresh that followed the
	// acceptance.
	EXPECT_EQ(table()->rowCount(), 5);
}


TEST(RSCStatusWidget, ArchiveNameIsAPlainFileName) {
	struct Case { const char * path; const char * name; };
	// The name is that of the directory holding the last path part. Leading dots are dropped, and
	// a blank, colon, backslash or non-ASCII letter becomes one underscore per character, so
	// "Wärme-1_2" gives "W_rme-1_2". If nothing remains, "job" is used.
	const Case cases[] = {
		{"/jobs/anna/job17/wall.h6p", "job17.7z"},
		{"../../x/y", "x.7z"},
		{"/jobs/anna/..", "anna.7z"},
		{"/jobs/../wall.h6p", "job.7z"},		// ".." alone: nothing remains
		{"wall.h6p", "job.7z"},				// no directory part
		{"/jobs/.hidden/w.h6p", "hidden.7z"},
		{"/jobs/a b:c\\d/w.h6p", "a_b_c_d.7z"},
		{"/jobs/Wärme-1_2/w.h6p", "W_rme-1_2.7z"},
		{"", "job.7z"},
	};
	for (const Case & c : cases)
		EXPECT_EQ(RSC::StatusWidget::archiveName(QString::fromUtf8(c.path)), c.name) << c.path;
}


TEST(RSCStatusWidget, NotConnectedAndAutoRefresh) {
	rsctest::BoxRecorder boxes;
	RSC::RemoteSolverClientBase client;
	rsctest::TestStatusWidget jobs;
	jobs.setClientBase(&client);
	jobs.findChild<QPushButton *>("pushButtonStatus")->click();
	EXPECT_TRUE(waitFor([&]() { return !boxes.boxes.isEmpty(); }));
	EXPECT_EQ(boxes.boxes, QStringList{"Not connected|Login and connection required."});
	// the interval is stored when it changes and read back
	jobs.readSettings("HygrionTests", "RemoteSolverAutoRefresh");
	auto * spin = jobs.findChild<QSpinBox *>("spinBoxAutoRefresh");
	EXPECT_EQ(spin->maximum(), 60);
	spin->setValue(7);
	// A second widget reads the value while the first still exists and was not told to save, so
	// the change itself must have stored it.
	rsctest::TestStatusWidget again;
	again.readSettings("HygrionTests", "RemoteSolverAutoRefresh");
	EXPECT_EQ(again.findChild<QSpinBox *>("spinBoxAutoRefresh")->value(), 7);
	// a tick while the connection is not ready sends nothing and shows no box
	boxes.boxes.clear();
	jobs.onConnectionStateChanged(false);
	// The slot is called directly, which spares the test the wait for a real interval. Unlike the
	// click on Refresh above, a tick that nobody asked for must not raise a box.
	jobs.onAutoRefreshTimeout();
	QTest::qWait(100);
	EXPECT_TRUE(boxes.boxes.isEmpty());
}
