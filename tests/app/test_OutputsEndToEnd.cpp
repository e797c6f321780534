/*
 * Drives the main window through its own actions and dialogs, then checks the result from outside
 * by running the solver as a child process and parsing the text file it writes. Scripted steps
 * answer the modal dialogs while the triggering action is still running. The project reaches the
 * solver only through the saved file, so edits, save, run and parsing must keep this order.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QStringList>

#include <gtest/gtest.h>

#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "HyrScheduleEditDialog.h"
#include "OutputsTestSupport.h"

using test::OutputDialogFields;

/*! A user defines an output in a copy of the example wall (shortened to two days): the
	temperature, averaged over space, on a new output grid made through the output dialog, and
	assigns it to the insulating plaster (column 1) through the list. The saved project is then
	computed by the built solver.
*/
TEST(OutputsEndToEnd, DefinedOutputIsWrittenByTheSolver) {
	test::TempDir tmp;
	const QString dir = QString::fromStdString(tmp.path()) + "/project";
	ASSERT_TRUE(QDir().mkpath(dir));
	const QString examples = QString(HYGRION_EXAMPLES_DIR);
	ASSERT_TRUE(test::copyExampleDatabases(examples.toStdString(), dir.toStdString()));
	QByteArray text = test::fileBytes(examples + "/two_layer_wall.h6p");
	const QByteArray year = "<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>";
	// QByteArray::replace changes nothing when the pattern is absent, so without this check the
	// run could silently keep its full length.
	ASSERT_TRUE(text.contains(year));
	text.replace(year, "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>");
	const QString file = dir + "/wall.h6p";
	ASSERT_TRUE(test::writeText(file, text));

	// Locals are destroyed in reverse order: the window goes first, then the settings scope, and
	// the temporary folder last.
	test::SettingsScope settings;
	HyrMainWindow window;
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	handler.createProject();
	ASSERT_TRUE(handler.read(file));
	window.onUpdateActions();
	handler.setModified(HYR_MODIFICATION_PROJECT_REPLACED, nullptr);
	HyrOutputListWidget * list = window.findChild<HyrOutputListWidget *>();
	HyrConstructionGraphicsView * view = window.findChild<HyrConstructionGraphicsView *>();
	ASSERT_NE(list, nullptr);
	ASSERT_NE(view, nullptr);

	{
		// The script must exist before trigger(), which returns only after the dialogs close. The
		// second step runs inside the click on the grid button, while the first is still waiting
		// there.
		test::ModalScript script({
			test::outputDialogStep([](HyrOutputEditDialog * d, OutputDialogFields & f) {
				f.m_name->setText("InsulationTemperature");
				EXPECT_EQ(f.m_quantity->text(), "Temperature");
				OutputDialogFields::choose(f.m_space, HYGRION::OutputFile::SPACE_MEAN);
				f.m_gridButton->click();
				EXPECT_EQ(f.m_grid->currentText(), "New output grid");
				d->accept();
			}),
			[](QWidget * w) {
				// the interval the dialog proposes: every hour until the end
				ASSERT_NE(qobject_cast<HyrScheduleEditDialog *>(w), nullptr) << test::describeModal(w);
				static_cast<QDialog *>(w)->accept();
			} });
		list->findChild<QAction *>("actionAdd", Qt::FindDirectChildrenOnly)->trigger();
		ASSERT_EQ(script.classes(), "HyrOutputEditDialog, HyrScheduleEditDialog");
	}
	{
		// Both corners are column 1, row 0, so exactly one cell is selected; the assign action is
		// expected to be enabled with it.
		view->selectCells(KOR::rectangle<unsigned int>(1, 0, 1, 0));
		test::ModalScript script({ [](QWidget * w) {
			ASSERT_NE(qobject_cast<HyrCoordinateAssignmentSelectionDialog *>(w), nullptr) << test::describeModal(w);
			w->findChild<QRadioButton *>("radioButtonElement")->setChecked(true);
			static_cast<QDialog *>(w)->accept();
		} });
		QAction * assign = list->findChild<QAction *>("actionAssign", Qt::FindDirectChildrenOnly);
		ASSERT_TRUE(assign->isEnabled());
		assign->trigger();
		ASSERT_EQ(script.classes(), "HyrCoordinateAssignmentSelectionDialog");
	}
	ASSERT_EQ(handler.saveProject(&window, file), 0);

	QProcess solver;
	solver.setWorkingDirectory(dir);
	solver.setProcessChannelMode(QProcess::MergedChannels);
	solver.start(HYGRION_SOLVER_PROGRAM, QStringList({ file }));
	// Waits up to 240000 ms, four minutes; false also covers a solver that could not be started.
	ASSERT_TRUE(solver.waitForFinished(240000));
	const QString log = QString::fromUtf8(solver.readAll());
	// Checked before the exit code, which is meaningful only after a normal exit.
	ASSERT_EQ(solver.exitStatus(), QProcess::NormalExit);
	ASSERT_EQ(solver.exitCode(), 0) << log.toStdString();

	const QString result = dir + "/wall/results/InsulationTemperature.h6o";
	ASSERT_TRUE(QFile::exists(result)) << log.toStdString();
	const QStringList lines = QString::fromUtf8(test::fileBytes(result)).split('\n');
	QStringList header;
	std::vector<double> times;
	bool inData = false;
	for (const QString & line : lines) {
		// The first blank line ends the header and is itself skipped. simplified() collapses runs
		// of whitespace, so the fields below can be compared as whole strings.
		if (!inData) {
			if (line.trimmed().isEmpty())
				inData = true;
			else
				header << line.simplified();
			continue;
		}
		// split() leaves an empty last entry when the file ends with a newline.
		if (line.trimmed().isEmpty())
			continue;
		const QStringList columns = line.split('\t', Qt::SkipEmptyParts);
		ASSERT_EQ(columns.size(), 2) << line.toStdString();	// time and the one mean value
		times.push_back(columns[0].trimmed().toDouble());
		const double temperature = columns[1].trimmed().toDouble();
		EXPECT_GT(temperature, -30.0) << line.toStdString();
		EXPECT_LT(temperature, 50.0) << line.toStdString();
	}
	for (const char * field : { "QUANTITY_KW = Temperature", "SPACE_TYPE = MEAN", "TIME_TYPE = NONE",
								"VALUE_UNIT = C", "TIME_UNIT = h", "INDICES = 1" })
		EXPECT_TRUE(header.contains(field)) << field << "\n" << header.join('\n').toStdString();
	// two days in steps of one hour: the start and 48 steps
	ASSERT_EQ(times.size(), 49u);
	// Exact comparison works because whole hours parse to exact doubles: entry 0 is 0 h, entry 48
	// is 48 h.
	for (std::size_t i = 0; i < times.size(); ++i)
		EXPECT_EQ(times[i], static_cast<double>(i));
}
