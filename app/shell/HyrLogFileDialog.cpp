/*
 * Shows a log file in a window, with extra controls for a project that failed to load.
 * setLogFile() fills the view and switches those controls, setHelpAnchor() decides whether the
 * Help button appears, and showFirstError() scrolls to an error and keeps its line so that
 * showEvent() can scroll there again. The dialog does not reload a project itself: it sets a flag
 * in HyrProjectHandler and closes.
 */
#include "HyrLogFileDialog.h"
#include "ui_HyrLogFileDialog.h"

#include <string>

#include <QFileInfo>
#include <QPushButton>

#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <QtVela_WindowGeometry.h>

#include "HyrHelpKey.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

HyrLogFileDialog::HyrLogFileDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui::HyrLogFileDialog)
{
	m_ui->setupUi(this);
	// F1 opens the page of its Help button
	HyrHelpKey::setHelpPage(this, HyrSettings::URL_HELPER_PROJECT_CHECKS);
	// (a smaller screen gets less: the buttons stay on it)
	resize(QtVela::sizeWithinScreen(this, QSize(1400, 600)));

	m_pushButtonOpenFileInTextEditor = m_ui->buttonBox->addButton(tr("Open file in text editor..."), QDialogButtonBox::ActionRole);
	m_pushButtonReloadProject = m_ui->buttonBox->addButton(tr("Reload project"), QDialogButtonBox::ActionRole);
	m_pushButtonHelp = m_ui->buttonBox->addButton(tr("Help for this error..."), QDialogButtonBox::ActionRole);
	// Stays hidden until setHelpAnchor() gets an anchor that is not empty.
	m_pushButtonHelp->setVisible(false);

	connect(m_pushButtonOpenFileInTextEditor, &QPushButton::clicked, this, &HyrLogFileDialog::onOpenFileClicked);
	connect(m_pushButtonReloadProject, &QPushButton::clicked, this, &HyrLogFileDialog::onReloadprojectClicked);
	connect(m_pushButtonHelp, &QPushButton::clicked, this, &HyrLogFileDialog::onHelpClicked);
}


HyrLogFileDialog::~HyrLogFileDialog() {
	delete m_ui;
}


void HyrLogFileDialog::setLogFile(const QString & logFile, const QString & projectFile, bool showLoadError) {
	m_logFile = logFile;
	m_projectFile = projectFile;
	m_ui->logWidget->showLogFile(logFile);
	setWindowTitle(QFileInfo(logFile).fileName());
	m_pushButtonOpenFileInTextEditor->setVisible(showLoadError);
	m_pushButtonReloadProject->setVisible(showLoadError);
	m_ui->labelOpenFileError->setVisible(showLoadError);
	// Without a load error the label keeps its former text, which does not show because the label
	// is hidden.
	if (showLoadError)
		m_ui->labelOpenFileError->setText(tr("Error opening file '%1'.").arg(projectFile));
}


void HyrLogFileDialog::setHelpAnchor(const QString & anchor) {
	m_helpAnchor = anchor;
	m_pushButtonHelp->setVisible(!anchor.isEmpty());
}


// Call it after setLogFile(), since the line is looked up in the log being shown. A negative
// result means there is no line to show: the view stays where it is, and showEvent() does not
// scroll either.
void HyrLogFileDialog::showFirstError(int fromLine) {
	m_lineToShow = m_ui->logWidget->firstErrorLine(fromLine);
	if (m_lineToShow >= 0)
		m_ui->logWidget->showLine(m_lineToShow);
}


void HyrLogFileDialog::showEvent(QShowEvent * event) {
	QDialog::showEvent(event);
	// the view's height decides how far it can scroll
	if (m_lineToShow >= 0)
		m_ui->logWidget->showLine(m_lineToShow);
}


void HyrLogFileDialog::onOpenFileClicked(bool /*checked*/) {
	// Opens the project file, not the log on display.
	HyrSettings::instance().openFileInTextEditor(this, m_projectFile);
}


void HyrLogFileDialog::onReloadprojectClicked(bool /*checked*/) {
	const char * const FUNC_ID = "[HyrLogFileDialog::onReloadprojectClicked]";
	// Set before close(), so the flag is already there when the window goes.
	HyrProjectHandler::instance().m_reloadProject = true;
	// The parentheses matter: braces would make a string of two characters, those with the codes
	// 54 and '-'.
	const std::string hyphens(54, '-');
	KOR::KOR_Message("\n" + hyphens + "\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message((tr("Reload project '%1'").arg(QString::fromStdString(KOR::Path(m_projectFile.toStdString()).str()))
					  + "\n").toStdString(), KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message(hyphens + "\n\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	close();
}


void HyrLogFileDialog::onHelpClicked(bool /*checked*/) {
	HyrHelpKey::openHelpPage(this, HyrSettings::URL_HELPER_PROJECT_CHECKS, m_helpAnchor);
}
