/*
 * Runs one pass of editing the shared settings through five pages. edit() first loads the pages
 * from HyrSettings, then blocks in exec(); OK leads through accept() to storeConfig(), which lets
 * the pages write one after another and keeps the dialog open when one refuses. The page pointers
 * are the link between the tabs and these loops, so replace() has to swap a page in both places.
 */
#include "HyrPreferencesDialog.h"
#include "ui_HyrPreferencesDialog.h"

#include <QMessageBox>

#include "HyrPreferencesPageAppearance.h"
#include "HyrPreferencesPageDirectories.h"
#include "HyrPreferencesPageProject.h"
#include "HyrPreferencesPageTools.h"
#include "HyrPreferencesPageURLs.h"
#include "HyrSettings.h"

HyrPreferencesDialog::HyrPreferencesDialog(QWidget * parent) :
	QDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
	m_ui(new Ui::HyrPreferencesDialog)
{
	m_ui->setupUi(this);

	// created in tab order; the tab widget owns them
	m_pageAppearance = new HyrPreferencesPageAppearance(this);
	m_pageProject = new HyrPreferencesPageProject(this);
	m_pageDirectories = new HyrPreferencesPageDirectories(this);
	m_pageTools = new HyrPreferencesPageTools(this);
	m_pageURLs = new HyrPreferencesPageURLs(this);
	m_ui->tabWidget->addTab(m_pageAppearance, tr("Appearance"));
	m_ui->tabWidget->addTab(m_pageProject, tr("Project"));
	m_ui->tabWidget->addTab(m_pageDirectories, tr("Directories"));
	m_ui->tabWidget->addTab(m_pageTools, tr("External tools"));
	m_ui->tabWidget->addTab(m_pageURLs, tr("URLs"));

	setMinimumSize(750, 670);
}


HyrPreferencesDialog::~HyrPreferencesDialog() {
	// The form is a plain object outside Qt's parent-child ownership, so it needs its own delete;
	// the widgets it points to go with the dialog.
	delete m_ui;
}


bool HyrPreferencesDialog::edit(int page) {
	// The dialog is reused, so input left over from a cancelled run has to be overwritten before
	// it is shown again.
	updateUi();
	if (page >= 0 && page < m_ui->tabWidget->count())
		m_ui->tabWidget->setCurrentIndex(page);
	return exec() == QDialog::Accepted;
}


void HyrPreferencesDialog::updateUi() {
	m_pageAppearance->updateUi();
	m_pageProject->updateUi();
	m_pageTools->updateUi();
	m_pageDirectories->updateUi();
	m_pageURLs->updateUi();
}


template <typename Page>
void HyrPreferencesDialog::replace(Page *& current, Page * page) {
	const int index = m_ui->tabWidget->indexOf(current);
	const QString title = m_ui->tabWidget->tabText(index);
	// Remembered because removing the front tab makes the tab widget bring another one forward.
	const int currentIndex = m_ui->tabWidget->currentIndex();
	m_ui->tabWidget->removeTab(index);
	// removeTab() only takes the page out of the tab widget and does not delete it. The title has
	// to be read before the removal.
	delete current;
	// 'current' is a reference to the member, so updateUi() and storeConfig() reach the new page
	// from here on.
	current = page;
	m_ui->tabWidget->insertTab(index, page, title);
	m_ui->tabWidget->setCurrentIndex(currentIndex);
}


void HyrPreferencesDialog::replacePage(HyrPreferencesPageAppearance * page) { replace(m_pageAppearance, page); }
void HyrPreferencesDialog::replacePage(HyrPreferencesPageProject * page) { replace(m_pageProject, page); }
void HyrPreferencesDialog::replacePage(HyrPreferencesPageTools * page) { replace(m_pageTools, page); }
void HyrPreferencesDialog::replacePage(HyrPreferencesPageDirectories * page) { replace(m_pageDirectories, page); }
void HyrPreferencesDialog::replacePage(HyrPreferencesPageURLs * page) { replace(m_pageURLs, page); }


void HyrPreferencesDialog::accept() {
	if (storeConfig())
		QDialog::accept();
}


bool HyrPreferencesDialog::storeConfig() {
	HyrSettings & s = HyrSettings::instance();
	// A copy, since the pages write into the same settings object and the old value would be lost
	// for the comparison at the end.
	const QString styleBefore = s.m_applicationStyle;
	const unsigned int fontSizeBefore = s.m_fontPointSize;

	// a page that refuses its input comes to the front; the pages after it write nothing
	const auto refused = [this](QWidget * page) {
		m_ui->tabWidget->setCurrentWidget(page);
		return false;
	};
	// Pages stored before a refusal keep what they wrote: if the appearance page refuses, the
	// tools and directories input is already in the settings.
	if (!m_pageTools->storeConfig())
		return refused(m_pageTools);
	if (!m_pageDirectories->storeConfig())
		return refused(m_pageDirectories);
	if (!m_pageAppearance->storeConfig())
		return refused(m_pageAppearance);
	if (!m_pageProject->storeConfig())
		return refused(m_pageProject);
	if (!m_pageURLs->storeConfig())
		return refused(m_pageURLs);

	if (s.m_applicationStyle != styleBefore || s.m_fontPointSize != fontSizeBefore) {
		QMessageBox::information(this, tr("Application style"),
			tr("The application style or global font size will be changed after restarting Hygrion."));
	}
	return true;
}
