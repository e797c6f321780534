/*
 * Runs a modal dialog that turns the path of a project file into the path of a variant beside it.
 * createVariant() stores the base name and directory first, because projectFilePath() resolves
 * names in that directory, and both the search for a free name and accept() look for existing
 * files through it. The results are read from the line edits after exec() has returned.
 */
#include "HyrCreateVariantDialog.h"
#include "ui_HyrCreateVariantDialog.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

/*! Highest number tried for a proposed variant name. */
const int MAX_PROPOSAL_NUMBER = 99;

} // namespace


HyrCreateVariantDialog::HyrCreateVariantDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrCreateVariantDialog)
{
	m_ui->setupUi(this);
}


HyrCreateVariantDialog::~HyrCreateVariantDialog() {
	delete m_ui;
}


QString HyrCreateVariantDialog::projectFilePath(const QString & name) const {
	return m_dir.absoluteFilePath(name + ".h6p");
}


bool HyrCreateVariantDialog::createVariant(const QString & projectFile, QString & newProjectFile,
										   std::string & description)
{
	const QFileInfo info(projectFile);
	// Only the last suffix is cut off: "wall.v2.h6p" gives "wall.v2", so the first name tried is
	// "wall.v2-1".
	m_baseName = info.completeBaseName();
	m_dir = info.absoluteDir();

	// the first free name; when all are taken the last one stays, and OK tells the user
	QString proposal;
	for (int n = 1; n <= MAX_PROPOSAL_NUMBER; ++n) {
		proposal = QString("%1-%2").arg(m_baseName).arg(n);
		if (!QFileInfo::exists(projectFilePath(proposal)))
			break;
	}
	m_ui->lineEditFilename->setText(proposal);
	m_ui->lineEditDescription->setText(tr("A new variant based on project file '%1'.").arg(m_baseName));

	if (exec() != QDialog::Accepted)
		return false;
	// Trimmed as in accept(), so the path handed back is the one that was checked there.
	newProjectFile = projectFilePath(m_ui->lineEditFilename->text().trimmed());
	description = m_ui->lineEditDescription->text().toUtf8().toStdString();
	return true;
}


void HyrCreateVariantDialog::accept() {
	const QString name = m_ui->lineEditFilename->text().trimmed();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Valid filename required"), tr("The new variant needs a unique file name."));
		return;
	}
	if (QFileInfo::exists(projectFilePath(name))) {
		QMessageBox::critical(this, tr("Valid filename required"),
							  tr("A file with this variant name exists already, please select another one!"));
		return;
	}
	QDialog::accept();
}
