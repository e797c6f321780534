#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>
#include <KOR_QuantityManager.h>

#include "AppTestSupport.h"
#include "MainWindowTestSupport.h"

#include "HyrMainWindow.h"
#include "HyrPostProcessing.h"

namespace {

/*! A 2D project of 'nx' columns, 'ny' rows and the z widths 'z', without outputs. */
HYGRION::Project gridProject(unsigned int nx, unsigned int ny, const std::vector<double> & z = { 1 }) {
	HYGRION::Project p;
	p.m_discretization.m_xSteps.m_data.assign(nx, 0.1);
	p.m_discretization.m_ySteps.m_data.assign(ny, 0.1);
	p.m_discretization.m_zSteps.m_data = z;
	return p;
}

/*! Adds an output of that quantity, unit and space type, assigned to the columns x1..x2 and rows
	y1..y2.
*/
void addOutput(HYGRION::Project & p, const std::string & name, const std::string & quantity, const std::string & unit,
			   HYGRION::OutputFile::space_type_t space, unsigned int x1, unsigned int y1, unsigned int x2, unsigned int y2)
{
	HYGRION::OutputFile out;
	out.m_name = name;
	out.m_quantity = quantity;
	out.m_valueUnit = unit;
	out.m_spaceType = space;
	out.m_gridName = "hourly";
	p.m_outputs.m_outputDefinitions.push_back(out);
	HYGRION::Assignment a;
	a.m_type = HYGRION::Assignment::ST_OUTPUT;
	a.m_referenceName = name;
	a.m_range.set(x1, y1, 0, x2, y2, 0);
	p.m_assignments.m_assignmentList.push_back(a);
}

/*! The project of the expected session file: 3 x 4 elements, binary outputs, four outputs of
	which two get charts.
*/
HYGRION::Project wallProject() {
	HYGRION::Project p = gridProject(3, 4);
	p.m_outputs.m_binaryFormat.setOrClear("BinaryFormat", true);
	addOutput(p, "T_field", "Temperature", "", HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 2, 3);
	addOutput(p, "RH_field", "RelativeHumidity", "%", HYGRION::OutputFile::SPACE_SINGLE, 1, 1, 2, 2);
	addOutput(p, "W_mean", "MoistureMassDensity", "", HYGRION::OutputFile::SPACE_MEAN, 0, 0, 2, 3);
	addOutput(p, "T_col", "Temperature", "", HYGRION::OutputFile::SPACE_SINGLE, 1, 0, 1, 3);
	return p;
}

/*! Quantity definitions as the program's list has them for the three chart quantities. */
KOR::QuantityManager chartQuantities() {
	KOR::QuantityManager q;
	q.read("STATE\tTemperature\t[C]\t{#C04000}\t'Temperature'\n"
		   "STATE\tMoistureMassDensity\t[kg/m3]\t{#0020C2}\t'Total mass density'\n"
		   "STATE\tRelativeHumidity\t[%]\t{#736AFF}\t'Relative humidity'\n");
	return q;
}

QString fixture(const QString & name) {
	return test::appFixture("postprocessing/" + name);
}

/*! The first colour stop of each chart in the session text, in order. */
QStringList firstStopColors(const QString & text) {
	QStringList colors;
	QXmlStreamReader xml(text);
	bool first = true;
	while (!xml.atEnd()) {
		xml.readNext();
		if (xml.isStartElement() && xml.name() == QLatin1String("ColorStops"))
			first = true;
		if (xml.isStartElement() && xml.name() == QLatin1String("ColorStop") && first) {
			colors << xml.attributes().value("color").toString();
			first = false;
		}
	}
	EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	return colors;
}

} // namespace


TEST(PostProcessingSessionTest, FindSessionFile) {
	test::TempDir tmp;
	const QString walls = QString::fromStdString(tmp.path()) + "/walls";
	struct Case { const char * m_what; QStringList m_files; QStringList m_folders; QString m_expected; };
	const Case cases[] = {
		{ "none: named after the folder", {}, {}, walls + "/walls.t4" },
		{ "one, any letter case", { "x.T4" }, {}, walls + "/x.T4" },
		{ "two: the user chooses", { "a.t4", "b.t4" }, {}, QString() },
		{ "a folder is no session file", {}, { "y.t4" }, walls + "/walls.t4" },
		{ "one file beside a folder", { "z.t4" }, { "y.t4" }, walls + "/z.t4" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		QDir(walls).removeRecursively();
		ASSERT_TRUE(QDir().mkpath(walls));
		for (const QString & f : c.m_files)
			ASSERT_TRUE(test::writeText(walls + "/" + f, "session"));
		for (const QString & d : c.m_folders)
			ASSERT_TRUE(QDir().mkpath(walls + "/" + d));
		const KOR::Path found = HyrPostProcessing::findSessionFile(walls + "/wall.h6p");
		EXPECT_EQ(QString::fromStdString(found.str()), c.m_expected);
		EXPECT_EQ(found.isValid(), !c.m_expected.isEmpty());
	}
}


// Expected texts written from the format's tables: two charts of the four outputs (T_col spans
// one column, W_mean is a mean value), the temperature in the standard map, the humidity in the
// moisture map, binary files read from "wall/results".
TEST(PostProcessingSessionTest, SessionTextOfAPlanarGrid) {
	const QByteArray expected = test::fileBytes(fixture("wall_session.t4"));
	ASSERT_FALSE(expected.isEmpty());
	const QString text = HyrPostProcessing::sessionText(wallProject(), "/data/walls/wall.h6p", chartQuantities());
	EXPECT_EQ((text + "\n").toUtf8(), expected);
	EXPECT_EQ(firstStopColors(text), QStringList({ "#0000ff", "#ff0000" }));
}


TEST(PostProcessingSessionTest, GridsWithoutCharts) {
	const QByteArray expected = test::fileBytes(fixture("no_mappers.t4"));
	ASSERT_FALSE(expected.isEmpty());
	struct Case { const char * m_what; HYGRION::Project m_project; };
	std::vector<Case> cases = {
		{ "one row", gridProject(3, 1) },
		{ "one column", gridProject(1, 4) },
		{ "rotation symmetric", gridProject(3, 4, { 0 }) },
		{ "three-dimensional", gridProject(3, 4, { 0.1, 0.1 }) },
	};
	for (Case & c : cases) {
		SCOPED_TRACE(c.m_what);
		addOutput(c.m_project, "T_field", "Temperature", "C", HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 2, 3);
		const QString text = HyrPostProcessing::sessionText(c.m_project, "/data/walls/wall.h6p", chartQuantities());
		EXPECT_EQ((text + "\n").toUtf8(), expected);
	}
	// a planar grid, but the output covers one row only
	HYGRION::Project row = gridProject(3, 4);
	addOutput(row, "T_row", "Temperature", "C", HYGRION::OutputFile::SPACE_SINGLE, 0, 2, 2, 2);
	EXPECT_EQ((HyrPostProcessing::sessionText(row, "/data/walls/wall.h6p", chartQuantities()) + "\n").toUtf8(), expected);
}


TEST(PostProcessingSessionTest, ColourMapFollowsTheUnit) {
	struct Case { const char * m_quantity; const char * m_unit; bool m_moisture; };
	const Case cases[] = {
		{ "RelativeHumidity", "%", true },
		{ "MoistureMassDensity", "kg/m3", true },
		{ "MoistureMassDensity", "m3/m3", true },
		{ "Temperature", "C", false },
		{ "Temperature", "K", false },
		{ "Temperature", "xyz", false },
		// no unit: that of the quantity's first definition
		{ "Temperature", "", false },
		{ "RelativeHumidity", "", true },
		{ "MoistureMassDensity", "", true },
	};
	const KOR::QuantityManager quantities = chartQuantities();
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_quantity) + " [" + c.m_unit + "]");
		HYGRION::Project p = gridProject(2, 2);
		addOutput(p, "field", c.m_quantity, c.m_unit, HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 1, 1);
		const QString text = HyrPostProcessing::sessionText(p, "/data/walls/wall.h6p", quantities);
		EXPECT_EQ(firstStopColors(text), QStringList(c.m_moisture ? "#ff0000" : "#0000ff"));
	}
	// without definitions the unit stays empty: standard map
	HYGRION::Project p = gridProject(2, 2);
	addOutput(p, "field", "RelativeHumidity", "", HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 1, 1);
	EXPECT_EQ(firstStopColors(HyrPostProcessing::sessionText(p, "/data/walls/wall.h6p", KOR::QuantityManager())),
			  QStringList("#0000ff"));
}


// Names go into the file escaped and are filled in once: a placeholder inside a name stays text.
TEST(PostProcessingSessionTest, NamesAreEscapedAndFilledOnce) {
	HYGRION::Project p = gridProject(2, 2);
	addOutput(p, "T&field", "Temperature", "C", HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 1, 1);
	addOutput(p, "T&${QUANTITY}\"<x>", "Temperature", "C", HYGRION::OutputFile::SPACE_SINGLE, 0, 0, 1, 1);
	const QString text = HyrPostProcessing::sessionText(p, "/data/a&b/w<1>.h6p", chartQuantities());
	EXPECT_TRUE(text.contains("<Mapper name=\"Temperature [T&amp;field.h6o]\">"));

	QStringList names, files, subDirs;
	QXmlStreamReader xml(text);
	while (!xml.atEnd()) {
		xml.readNext();
		if (!xml.isStartElement())
			continue;
		if (xml.name() == QLatin1String("Mapper"))
			names << xml.attributes().value("name").toString();
		else if (xml.name() == QLatin1String("ResFileFileName"))
			files << xml.readElementText();
		else if (xml.name() == QLatin1String("SubDir"))
			subDirs << xml.readElementText();
	}
	ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
	EXPECT_EQ(names, QStringList({ "Temperature [T&field.h6o]", "Temperature [T&${QUANTITY}\"<x>.h6o]" }));
	EXPECT_EQ(files, QStringList({ "w<1>/results/T&field.h6o", "w<1>/results/T&${QUANTITY}\"<x>.h6o" }));
	EXPECT_EQ(subDirs, QStringList("w<1>"));
}


TEST(PostProcessingSessionTest, ProcessLiveness) {
	qint64 pid = 0;
	EXPECT_TRUE(HyrPostProcessing::processFinished(pid));
	// this test program runs
	pid = ::getpid();
	EXPECT_FALSE(HyrPostProcessing::processFinished(pid));
	EXPECT_EQ(pid, ::getpid());
	// a process that has ended (and was reaped): the id is cleared
	qint64 gone = 0;
	{
		QProcess p;
		p.start("/bin/true", QStringList());
		ASSERT_TRUE(p.waitForStarted(10000));
		gone = p.processId();
		ASSERT_TRUE(p.waitForFinished(10000));
	}
	ASSERT_NE(gone, 0);
	EXPECT_TRUE(HyrPostProcessing::processFinished(gone));
	EXPECT_EQ(gone, 0);
	pid = 42;
	HyrPostProcessing::resetProcessId(pid);
	EXPECT_EQ(pid, 0);
}


namespace {

/*! The main window's post-processing command with a stand-in "PlotwiseApp", which records its
	process id, working folder, argument count and arguments in the file named by
	HYGRION_STANDIN_RECORD.
*/
class PostProcessingCommandTest : public ::testing::Test {
protected:
	void SetUp() override {
		m_dir = QString::fromStdString(m_tmp.path());
		m_record = m_dir + "/record.txt";
		qputenv("HYGRION_STANDIN_RECORD", m_record.toLocal8Bit());
		m_settings.m_settings.m_plotwiseExecutable = m_dir + "/bin/PlotwiseApp";
		ASSERT_TRUE(QDir().mkpath(m_dir + "/bin"));
		ASSERT_TRUE(test::writeText(m_settings.m_settings.m_plotwiseExecutable,
			"#!/bin/sh\n{ echo \"$$\"; pwd; echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } >> \"$HYGRION_STANDIN_RECORD\"\n"));
		ASSERT_EQ(::chmod(QFile::encodeName(m_settings.m_settings.m_plotwiseExecutable).constData(), 0755), 0);
	}
	void TearDown() override {
		if (m_window != nullptr && m_window->projectHandler().isValid()) {
			test::ModalScript dialogs({ test::click(QMessageBox::Discard) });
			m_window->projectHandler().closeProject(m_window.get());
		}
		m_window.reset();
		qunsetenv("HYGRION_STANDIN_RECORD");
	}

	/*! Opens a copy of the wall fixture in 'folder' below the test folder. */
	QString openWall(const QString & folder) {
		const QString dir = m_dir + "/" + folder;
		EXPECT_TRUE(QDir().mkpath(dir));
		test::copyBrickMaterial(dir);
		const QString project = test::copyFixture("wall.h6p", dir);
		m_window.reset(new HyrMainWindow);
		m_window->projectHandler().loadProject(m_window.get(), project);
		EXPECT_TRUE(m_window->projectHandler().isValid());
		return project;
	}

	void trigger() { test::action(*m_window, "actionViewExternalPostProcessing")->trigger(); }

	/*! Waits until the stand-in whose id is 'pid' has ended. */
	static bool ended(const QString & pid) {
		return test::waitFor([pid]() { return ::kill(static_cast<pid_t>(pid.toLongLong()), 0) != 0; });
	}

	/*! The recorded lines once 'count' lines are there (empty after 10 s without). */
	QStringList record(int count) {
		test::waitFor([this, count]() { return QString::fromUtf8(test::fileBytes(m_record)).count('\n') >= count; });
		QString text = QString::fromUtf8(test::fileBytes(m_record));
		if (text.endsWith('\n'))
			text.chop(1);
		return text.isEmpty() ? QStringList() : text.split('\n');
	}

	test::TempDir					m_tmp;
	QString							m_dir;
	QString							m_record;
	test::SettingsScope				m_settings;
	test::ApplicationLog			m_log;
	std::unique_ptr<HyrMainWindow>	m_window;
};

} // namespace


// The session path goes to the program as one argument, whatever characters the folder holds.
TEST_F(PostProcessingCommandTest, SessionPathIsOneArgument) {
	const QString folder = "a b $(touch pwned); 'q\"";
	const QString project = openWall(folder);
	const QString session = m_dir + "/" + folder + "/" + folder + ".t4";
	{
		test::ModalScript none;
		trigger();
		EXPECT_EQ(none.count(), 0);
	}
	const QStringList first = record(4);
	ASSERT_EQ(first.size(), 4);
	EXPECT_EQ(first.mid(1), QStringList({ QDir::currentPath(), "1", session }));
	ASSERT_TRUE(ended(first[0]));
	ASSERT_TRUE(QFileInfo(session).isFile());
	EXPECT_TRUE(test::fileBytes(session).contains("<SubDir Color=\"#d02000\" Checked=\"1\">wall</SubDir>"));
	EXPECT_TRUE(test::fileBytes(session).endsWith("</Plotwise>\n\n"));
	// nothing ran the folder name as a command
	for (const QString & root : { m_dir, QDir::currentPath() }) {
		QDirIterator it(root, QStringList("pwned"), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
						QDirIterator::Subdirectories);
		EXPECT_FALSE(it.hasNext()) << it.next().toStdString();
	}

	// an existing session file is used as it stands
	ASSERT_TRUE(test::writeText(session, "edited by the user"));
	const QDateTime modified = QDateTime::currentDateTime().addSecs(-3600);
	{
		QFile f(session);
		ASSERT_TRUE(f.open(QIODevice::ReadWrite));
		ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
	}
	trigger();
	EXPECT_EQ(record(8).mid(5), QStringList({ QDir::currentPath(), "1", session }));
	EXPECT_EQ(test::fileBytes(session), "edited by the user");
	EXPECT_EQ(QFileInfo(session).lastModified().toSecsSinceEpoch(), modified.toSecsSinceEpoch());
}


// A folder under the session file's name: the write fails, is said, and nothing starts.
TEST_F(PostProcessingCommandTest, SessionFileThatCannotBeWritten) {
	openWall("walls");
	const QString walls = m_dir + "/walls";
	ASSERT_TRUE(QDir().mkpath(walls + "/walls.t4"));
	const QStringList before = QDir(walls).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
	{
		test::ModalScript dialogs({ test::click(QMessageBox::Ok) });
		trigger();
		ASSERT_EQ(dialogs.count(), 1);
		EXPECT_EQ(dialogs.m_seen[0].m_title, "Error running Plotwise");
		EXPECT_EQ(dialogs.m_seen[0].m_text, "Cannot write the session file '" + walls + "/walls.t4'.");
	}
	// a started stand-in would have written its record by now
	QThread::msleep(300);
	EXPECT_FALSE(QFile::exists(m_record));
	EXPECT_EQ(QDir(walls).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
	EXPECT_TRUE(QDir(walls + "/walls.t4").isEmpty());
}
