#include "HyrSimulationStartWidget.h"
#include "ui_HyrSimulationStartWidget.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <KOR_Path.h>

#include "HyrConstants.h"
#include "HyrLogFileDialog.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrSimulationRunRequestDialog.h"

namespace {

/*! The terminal program that shows the console solver. */
const char * const TERMINAL_PROGRAM = "gnome-terminal";

/*! The shell text run by "bash -ic": the solver is "$0", its options and the project file are
	"$@", so no path is ever part of shell text. Afterwards the exit code is shown and the
	terminal stays open until a key is pressed.
*/
const char * const TERMINAL_SCRIPT =
	"\"$0\" \"$@\"; ec=$?; echo; echo \"Exit: $ec\"; read -n1 -rsp \"Press any key to close...\"; echo";

/*! The restart-file period that the solvers use without the option (s). */
const double DEFAULT_SOLVER_RESTART_PERIOD = 300;
/*! The period shown when no readable period is stored (s). */
const double DEFAULT_RESTART_PERIOD = 600;
/*! The period stored after invalid input (s). */
const int INVALID_RESTART_PERIOD = 5;

/*! The result directory of a project file: its path without the last extension. */
QString resultDirectory(const QString & projectFile) {
	const QFileInfo info(projectFile);
	return info.absolutePath() + "/" + info.completeBaseName();
}

} // namespace


HyrSimulationStartWidget::HyrSimulationStartWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationStartWidget)
{
	m_ui->setupUi(this);
	m_ui->masterLayout->setContentsMargins(0, 0, 0, 0);

	m_ui->comboBoxVerboseLevel->addItem(tr("Minimum"), 0);
	m_ui->comboBoxVerboseLevel->addItem(tr("Normal"), 1);
	m_ui->comboBoxVerboseLevel->addItem(tr("Detailed"), 2);
	m_ui->comboBoxVerboseLevel->addItem(tr("Very Detailed"), 3);

	m_ui->lineEditNumThreads->setup(1, 64,
		tr("Number of parallel threads, should be less or equal to the number of physical CPU cores."), true, true);
	m_ui->lineEditNumThreads->m_acceptOnlyInteger = true;
	m_ui->lineEditNumThreads->setEmptyAllowed(true, tr("auto (using OMP_NUM_THREADS if set)", "as in automatic"));
	m_ui->lineEditRestartRealTimeDt->setup(0, 10000,
		tr("Time period in s for writing restart file. 0 s means writing for each output step."), true, true);

	const HyrSettings & settings = HyrSettings::instance();
	bool ok = false;
	const int threads = settings.m_propertyMap.value(HyrSettings::PT_NUM_PARALLEL_THREADS).toInt(&ok);
	if (ok && threads != 0)
		m_ui->lineEditNumThreads->setValue(threads);
	else
		m_ui->lineEditNumThreads->setText(QString());
	const double period = settings.m_propertyMap.value(HyrSettings::PT_RESTART_REALTIME_DT).toDouble(&ok);
	m_ui->lineEditRestartRealTimeDt->setValue(ok ? period : DEFAULT_RESTART_PERIOD);

	m_ui->comboBoxVerboseLevel->setCurrentIndex(1);
	connect(m_ui->comboBoxVerboseLevel, qOverload<int>(&QComboBox::currentIndexChanged),
			this, &HyrSimulationStartWidget::onVerbosityLevelChanged);
	connect(m_ui->checkBoxDisableHeaders, &QCheckBox::clicked, this, &HyrSimulationStartWidget::updateCommandLine);
	connect(m_ui->checkBoxStepStats, &QCheckBox::clicked, this, &HyrSimulationStartWidget::updateCommandLine);
	connect(m_ui->checkBoxDisablePeriodicRestartFileWriting, &QCheckBox::clicked,
			this, &HyrSimulationStartWidget::updateCommandLine);

	const QVariant modern = settings.m_propertyMap.value(HyrSettings::PT_USE_MODERN_SOLVER);
	if (modern.isValid() && !modern.toBool())
		m_ui->radioButtonConsoleSolver->setChecked(true);
	else
		m_ui->radioButtonGraphicalSolver->setChecked(true);

	updateCommandLine();

	HyrProjectHandler & handler = HyrProjectHandler::instance();
	connect(&handler, &HyrProjectHandler::modified, this, &HyrSimulationStartWidget::onProjectModified);
	connect(&handler, &HyrProjectHandler::updateActions, this, &HyrSimulationStartWidget::onUpdateActions);

	// now and then the start button shows one of the two traffic-light figures
	std::srand(static_cast<unsigned int>(std::time(nullptr)));
	const double r = std::rand() / 2147483647.0 * 4;
	if (r < 1) {
		m_ui->pushButtonStart->setIcon(QIcon(r <= 0.5 ? ":/gfx/actions/64x64/sim_start_ampelfrau.png"
													 : ":/gfx/actions/64x64/sim_start_ampelmann.png"));
	}
	m_ui->tabWidgetSolverChoices->setCurrentIndex(0);
}


HyrSimulationStartWidget::~HyrSimulationStartWidget() {
	delete m_ui;
}


void HyrSimulationStartWidget::onProjectModified(int modificationType, void * /*data*/) {
	if (modificationType == HYR_MODIFICATION_PROJECT_REPLACED)
		updateCommandLine();
}


void HyrSimulationStartWidget::onUpdateActions() {
	updateCommandLine();
}


void HyrSimulationStartWidget::on_pushButtonStart_clicked() {
	startSolver(SM_RUN);
}


void HyrSimulationStartWidget::on_toolButtonTestInit_clicked() {
	startSolver(SM_TEST_INIT);
	if (m_ui->radioButtonConsoleSolver->isChecked())
		QTimer::singleShot(1000, this, &HyrSimulationStartWidget::on_pushButtonShowScreenLog_clicked);
}


void HyrSimulationStartWidget::onVerbosityLevelChanged(int /*index*/) {
	updateCommandLine();
}


void HyrSimulationStartWidget::updateCommandLine() {
	m_options.clear();
	if (m_ui->checkBoxDisableHeaders->isChecked())
		m_options << "--disable-headers";
	if (m_ui->checkBoxStepStats->isChecked())
		m_options << "--step-stats";
	if (m_ui->checkBoxDisablePeriodicRestartFileWriting->isChecked())
		m_options << "--disable-periodic-restart-file-writing";
	m_options << QString("--verbosity-level=%1").arg(m_ui->comboBoxVerboseLevel->currentIndex());
	const double period = m_ui->lineEditRestartRealTimeDt->value();
	if (std::fabs(period - DEFAULT_SOLVER_RESTART_PERIOD) > 1e-10)
		m_options << QString("--restart-realtime-dt=%1").arg(period);
	QtVela::ValidatingLineEdit * threads = m_ui->lineEditNumThreads;
	if (threads->isValid() && !threads->text().trimmed().isEmpty())
		m_options << QString("--num-threads=%1").arg(static_cast<int>(threads->value()));

	m_solverExecutable = HyrSettings::instance().m_installDir
		+ (m_ui->radioButtonConsoleSolver->isChecked() ? "/HygrionSolver" : "/HygrionSolverUI");

	// a display only: the start builds the process arguments itself
	m_commandLine = QString("\"%1\" %2 \"%3\"")
		.arg(m_solverExecutable, m_options.join(" "), HyrProjectHandler::instance().projectFile());
	m_ui->lineEditCmdLine->setText(m_commandLine);
}


void HyrSimulationStartWidget::on_radioButtonGraphicalSolver_toggled(bool checked) {
	HyrSettings::instance().m_propertyMap[HyrSettings::PT_USE_MODERN_SOLVER] = checked;
	updateCommandLine();
}


void HyrSimulationStartWidget::on_pushButtonShowScreenLog_clicked() {
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	const QString logFile = resultDirectory(projectFile) + "/log/screenlog.txt";
	HyrLogFileDialog dlg(this);
	dlg.setLogFile(logFile, projectFile, false);
	dlg.exec();
}


void HyrSimulationStartWidget::on_lineEditNumThreads_editingFinished() {
	QtVela::ValidatingLineEdit * edit = m_ui->lineEditNumThreads;
	if (edit->isValid()) {
		const int threads = edit->text().trimmed().isEmpty() ? 0 : static_cast<int>(edit->value());
		HyrSettings::instance().m_propertyMap[HyrSettings::PT_NUM_PARALLEL_THREADS] = threads;
	}
	updateCommandLine();
}


void HyrSimulationStartWidget::on_lineEditRestartRealTimeDt_editingFinished() {
	QtVela::ValidatingLineEdit * edit = m_ui->lineEditRestartRealTimeDt;
	QVariant & stored = HyrSettings::instance().m_propertyMap[HyrSettings::PT_RESTART_REALTIME_DT];
	if (edit->isValid())
		stored = edit->value();
	else
		stored = INVALID_RESTART_PERIOD;
	updateCommandLine();
}


void HyrSimulationStartWidget::startSolver(int mode) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.isModified() || handler.projectFile().isEmpty()) {
		if (!HyrMainWindow::instance()->ensureProjectSaved())
			return;
	}
	// a Save As may just have named the project
	const QString projectFile = handler.projectFile();

	if (!QFileInfo::exists(m_solverExecutable)) {
		QMessageBox::critical(this, tr("Solver error"),
							  tr("Cannot find solver executable '%1'.").arg(m_solverExecutable));
		return;
	}

	updateCommandLine();
	QStringList arguments = m_options;
	const QString resultDir = resultDirectory(projectFile);
	bool removeRestartFile = false;

	if (mode == SM_RUN) {
		const QFileInfo resultInfo(resultDir);
		if (resultInfo.exists() || resultInfo.isSymLink()) {
			if (!resultInfo.isDir()) {
				QMessageBox::critical(this, tr("Solver error"),
					tr("There is already a file with the name of the output directory to be created '%1'. "
					   "Please remove this file or save the project with a new name!").arg(resultDir));
				return;
			}
			// the question tells of output files: a folder with only the log and the empty
			// folders of a set-up test is written into without it
			int answer = HyrSimulationRunRequestDialog::START_KEEP;
			if (holdsResults(resultDir)) {
				if (m_runRequestDialog == nullptr)
					m_runRequestDialog = new HyrSimulationRunRequestDialog(this);
				answer = m_runRequestDialog->request();
			}
			switch (answer) {
				case HyrSimulationRunRequestDialog::CONTINUE:
					arguments << "--restart";
					break;
				case HyrSimulationRunRequestDialog::START_CLEAR:
					if (!clearResultDirectory(resultDir)) {
						QMessageBox::critical(this, tr("Solver error"),
							tr("Cannot remove result directory '%1', maybe files are still being used?").arg(resultDir));
						return;
					}
					break;
				case HyrSimulationRunRequestDialog::START_KEEP:
					removeRestartFile = true;
					break;
				default:
					return;
			}
		}
	}
	else {
		arguments << "--test-init";
		removeRestartFile = true;
	}

	// removed before the start: the new run writes its own restart blocks into this file
	if (removeRestartFile) {
		const QString restartFile = resultDir + "/var/restart.bin";
		if (QFileInfo(restartFile).isFile())
			QFile::remove(restartFile);
	}

	if (!m_ui->radioButtonConsoleSolver->isChecked()) {
		arguments << projectFile;
		if (!QProcess::startDetached(m_solverExecutable, arguments)) {
			QMessageBox::critical(this, tr("Error running solver"),
								  tr("Could not start solver executable '%1'.").arg(m_solverExecutable));
		}
		return;
	}
	if (!runInTerminal(arguments, projectFile)) {
		QMessageBox::critical(this, tr("Error running solver"),
							  tr("Could not start solver executable '%1'.").arg(m_solverExecutable));
	}
}


bool HyrSimulationStartWidget::holdsResults(const QString & resultDir) {
	if (QFileInfo(resultDir + "/var/restart.bin").isFile())
		return true;
	QDirIterator it(resultDir + "/results", QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	return it.hasNext();
}


bool HyrSimulationStartWidget::clearResultDirectory(const QString & resultDir) {
	const QDir dir(resultDir);
	// only a directory that the solver wrote is cleared
	if (!QFileInfo(dir.filePath("results")).isDir() || !QFileInfo(dir.filePath("log")).isDir())
		return true;
	for (const char * folder : { "log", "var", "results" }) {
		const QString path = dir.filePath(folder);
		const QFileInfo info(path);
		if (!info.exists() && !info.isSymLink())
			continue;
		if (!KOR::Path::remove(KOR::Path(QDir::cleanPath(path).toStdString())))
			return false;
	}
	// the directory itself only when nothing of the user's is left in it (a link to a directory
	// elsewhere stays)
	if (!QFileInfo(resultDir).isSymLink() && dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
		return QDir().rmdir(resultDir);
	return true;
}


bool HyrSimulationStartWidget::runInTerminal(const QStringList & arguments, const QString & projectFile) const {
	QStringList terminalArguments;
	terminalArguments << "--working-directory=" + HyrSettings::instance().m_installDir
					  << "--" << "bash" << "-ic" << TERMINAL_SCRIPT << m_solverExecutable;
	terminalArguments << arguments << projectFile;
	return QProcess::execute(TERMINAL_PROGRAM, terminalArguments) == 0;
}
