#include "HyrSimulationStartWidget.h"
#include "ui_HyrSimulationStartWidget.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <KOR_FileLock.h>
#include <KOR_Path.h>

#include <HM_Model.h>

#include <STEPRA_SolverControlFramework.h>

#include <QtVela_RefusedInput.h>

#include "HyrConstants.h"
#include "HyrFlowLayout.h"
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

/*! The period shown when no readable period is stored (s). */
const double DEFAULT_RESTART_PERIOD = 600;
/*! The period stored after invalid input (s). */
const int INVALID_RESTART_PERIOD = 5;

/*! The result directory of a project file: its path without the last extension. */
QString resultDirectory(const QString & projectFile) {
	const QFileInfo info(projectFile);
	return info.absolutePath() + "/" + info.completeBaseName();
}

/*! A path of the file system as the base library takes it. */
KOR::Path korPath(const QString & path) {
	return KOR::Path(QDir::cleanPath(path).toStdString());
}

/*! The restart file of a result directory. */
QString restartFileOf(const QString & resultDir) {
	return resultDir + "/var/restart.bin";
}

/*! The name of a part of the project that a restart file does not fit, in the program's language. */
QString partName(const std::string & part) {
	static const char * const PARTS[][2] = {
		{ "grid widths", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "grid widths") },
		{ "material assignments", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "material assignments") },
		{ "materials", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "materials") },
		{ "material numbers", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "material numbers") },
		{ "balance equations", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "balance equations") },
		{ "model options", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "model options") },
		{ "simulation start", QT_TRANSLATE_NOOP("HyrSimulationStartWidget", "simulation start") },
	};
	for (const auto & p : PARTS)
		if (part == p[0])
			return QCoreApplication::translate("HyrSimulationStartWidget", p[1]);
	return QString::fromStdString(part);
}

/*! Removes what the folder 'path' holds but the files of rows that a continued run could not
	put back, and the folder itself when it holds none of them; a link is removed as a link.
	The solver said that these rows are kept, and every start names them until the user removes
	them. False when something could not be removed.
*/
bool removeAllButHeldRows(const QString & path) {
	const QFileInfo info(path);
	if (!info.exists() && !info.isSymLink())
		return true;
	if (info.isSymLink() || !info.isDir())
		return KOR::Path::remove(korPath(path));
	QDir folder(path);
	bool holdsRows = false;
	for (const QFileInfo & entry : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
		if (entry.isFile() && !entry.isSymLink()
			&& HYGRION_MODEL::Model::isHeldRowsFile(entry.fileName().toStdString()))
		{
			holdsRows = true;
			continue;
		}
		if (!KOR::Path::remove(korPath(entry.filePath())))
			return false;
	}
	return holdsRows || folder.removeRecursively();
}

} // namespace


HyrSimulationStartWidget::HyrSimulationStartWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrSimulationStartWidget)
{
	m_ui->setupUi(this);
	m_ui->masterLayout->setContentsMargins(0, 0, 0, 0);
	wrapButtonRow();
	// a remote submission saves and sends the project as the fields show it: the same check
	m_ui->widgetRSS->setSubmitCheck([this]() { return holdBackForRefusedInput(); });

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
	m_restartPeriodSet = ok;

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


void HyrSimulationStartWidget::wrapButtonRow() {
	// the start button and the test and log buttons, each with its caption, wrap onto a second
	// row where the page is narrow (German captions beside the options at the first window size)
	// instead of making the page wider than its room
	QHBoxLayout * row = m_ui->buttonLayout;
	QVBoxLayout * page = m_ui->localLayout;
	const int at = page->indexOf(row);
	// (the gap between the groups as the row had it)
	HyrFlowLayout * flow = new HyrFlowLayout(nullptr, 20, 6);
	flow->setObjectName("buttonLayout");
	for (QWidget * w : { m_ui->widgetStart, m_ui->widgetTestInit }) {
		row->removeWidget(w);
		flow->addWidget(w);
	}
	page->removeItem(row);
	delete row;
	m_ui->buttonLayout = nullptr;
	page->insertLayout(at, flow);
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
	if (holdBackForRefusedInput())
		return;
	startSolver(SM_RUN);
}


void HyrSimulationStartWidget::on_toolButtonTestInit_clicked() {
	if (holdBackForRefusedInput())
		return;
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
	// without the option the solvers store a check point with every flush of their outputs; the
	// solvers refuse a period that is not greater than 0
	const double period = m_ui->lineEditRestartRealTimeDt->value();
	if (m_restartPeriodSet && period > 0)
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
	m_restartPeriodSet = true;
	updateCommandLine();
}


bool HyrSimulationStartWidget::holdBackForRefusedInput() {
	QWidget * area = m_inputArea.isNull() ? this : m_inputArea.data();
	// the start buttons take no focus and the run action has a key: the field in focus takes
	// (or refuses) what was typed into it as leaving it does, before the fields are looked at
	const QPointer<QWidget> focus = QApplication::focusWidget();
	const bool inArea = focus != nullptr && (focus == area || area->isAncestorOf(focus));
	if (inArea)
		focus->clearFocus();
	if (QtVela::holdBackRefusedInput(area))
		return true;
	if (inArea && focus != nullptr)
		focus->setFocus(Qt::OtherFocusReason);
	return false;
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

	// a folder a run holds is left alone; its lock is kept while the folder is prepared
	KOR::FileLock folderLock;
	{
		long holder = 0;
		std::string reason;
		const KOR::Path lockFile = korPath(resultDir + "/var/" + HYGRION_MODEL::Model::RESULT_FOLDER_LOCK);
		if (folderLock.acquire(lockFile, false, holder, reason) == KOR::FileLock::LR_HELD) {
			const QString text = holder > 0
				? tr("The result folder '%1' is in use by another run (process %2), perhaps in a solver window that is "
					 "still open. Wait until it has ended or close that window, then start again.").arg(resultDir).arg(holder)
				: tr("The result folder '%1' is in use by another run, perhaps in a solver window that is still open. "
					 "Wait until it has ended or close that window, then start again.").arg(resultDir);
			QMessageBox::critical(this, tr("Solver error"), text);
			return;
		}
	}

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
				offerContinuation(projectFile, resultDir);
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
		// the test writes no result and leaves the restart data of an earlier run as it is
		arguments << "--test-init";
	}

	// removed before the start, all together: the new run writes its own restart data
	if (removeRestartFile && !removeRestartData(resultDir)) {
		QMessageBox::critical(this, tr("Solver error"),
			tr("Cannot remove the restart data of the earlier run in '%1', maybe files are still being used?")
			.arg(resultDir + "/var"));
		return;
	}
	folderLock.release();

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
	if (QFileInfo(restartFileOf(resultDir)).isFile() || QFileInfo(restartFileOf(resultDir) + ".bak").isFile())
		return true;
	QDirIterator it(resultDir + "/results", QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
	return it.hasNext();
}


void HyrSimulationStartWidget::offerContinuation(const QString & projectFile, const QString & resultDir) {
	typedef STEPRA::SolverControlFramework Framework;
	// the layout of the project as the solver reads it; a project the model cannot read
	// leaves the check sums alone to decide (the solver then names what it cannot read)
	STEPRA::RestartFingerprint fingerprint;
	try {
		fingerprint = HYGRION_MODEL::Model::restartFingerprint(korPath(projectFile), korPath(HyrSettings::instance().m_installDir));
	}
	catch (std::exception &) {
		fingerprint = STEPRA::RestartFingerprint();
	}
	const KOR::Path restartFile = korPath(restartFileOf(resultDir));
	const Framework::RestartSelection selection = Framework::selectRestartFile(restartFile, &fingerprint);
	if (selection.m_ok) {
		const QString note = selection.m_fromBackup
			? tr("The last check point of the earlier run is damaged or missing: the simulation continues from its "
				 "backup, stored at day %1 of the simulation.").arg(QLocale().toString(selection.m_t / 86400, 'f', 2))
			: QString();
		m_runRequestDialog->setContinueChoice(true, note);
		return;
	}
	if (Framework::noCheckPointStored(restartFile)) {
		m_runRequestDialog->setContinueChoice(false, tr("The earlier run stored no check point to continue from."));
		return;
	}
	QString why;
	if (selection.m_refusal == Framework::RR_ForeignProject) {
		QStringList parts;
		for (const std::string & part : selection.m_differingLayout)
			parts << partName(part);
		why = parts.isEmpty()
			? tr("The stored state of the earlier run belongs to another project.")
			: tr("The stored state of the earlier run belongs to a project whose %1 differ.").arg(parts.join(", "));
	}
	else if (selection.m_refusal == Framework::RR_Unverifiable) {
		why = tr("The stored state of the earlier run cannot be checked: its check sum file is damaged.");
	}
	else {
		why = tr("The stored state of the earlier run is damaged.");
	}
	m_runRequestDialog->setContinueChoice(false, why + " " + tr("The simulation cannot be continued: start it anew, or "
		"save the project under another name to compute into a result folder of its own."));
}


bool HyrSimulationStartWidget::removeRestartData(const QString & resultDir) {
	const QString restartFile = restartFileOf(resultDir);
	bool removed = true;
	for (const QString & file : { restartFile, restartFile + ".sum", restartFile + ".bak", restartFile + ".bak.sum" }) {
		const QFileInfo info(file);
		if ((info.exists() || info.isSymLink()) && !QFile::remove(file))
			removed = false;
	}
	return removed;
}


bool HyrSimulationStartWidget::clearResultDirectory(const QString & resultDir) {
	const QDir dir(resultDir);
	// only a directory that the solver wrote is cleared
	if (!QFileInfo(dir.filePath("results")).isDir() || !QFileInfo(dir.filePath("log")).isDir())
		return true;
	const QString log = dir.filePath("log");
	if ((QFileInfo(log).exists() || QFileInfo(log).isSymLink()) && !KOR::Path::remove(korPath(log)))
		return false;
	// the rows that a continued run could not put back stay: beside their output files, and in
	// "var" when no other folder took them
	if (!removeAllButHeldRows(dir.filePath("var")))
		return false;
	const QString resultsPath = dir.filePath("results");
	if (QFileInfo(resultsPath).isSymLink())
		return KOR::Path::remove(korPath(resultsPath));
	if (!removeAllButHeldRows(resultsPath))
		return false;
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
