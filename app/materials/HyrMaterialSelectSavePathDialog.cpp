/*
 * Lets the user pick one of four storage places for a material file and composes the matching
 * reference text in a label. The label holds the result: the slots rewrite it, and reference()
 * reads it back after select() has run the dialog. Slot names like on_lineEditFilename_textChanged
 * matter, because setupUi() connects such slots to the form's widgets by name.
 * showAbsoluteLocation() switches between the file-name row for the first three places and the
 * file-path row for the absolute one.
 */
#include "HyrMaterialSelectSavePathDialog.h"
#include "ui_HyrMaterialSelectSavePathDialog.h"

#include <QDir>
#include <QFileInfo>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"

HyrMaterialSelectSavePathDialog::HyrMaterialSelectSavePathDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialSelectSavePathDialog)
{
	m_ui->setupUi(this);
}


HyrMaterialSelectSavePathDialog::~HyrMaterialSelectSavePathDialog() {
	delete m_ui;
}


bool HyrMaterialSelectSavePathDialog::select(int location, const QString & filename) {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	const bool projectLoaded = handler.isValid();
	m_ui->radioButtonLoc0->setEnabled(projectLoaded);
	m_ui->radioButtonLoc1->setEnabled(projectLoaded);
	// the project locations only with a project; an absolute path also without one
	if (location == 3)
		m_ui->radioButtonLoc3->setChecked(true);
	else if (location == 2 || !projectLoaded)
		m_ui->radioButtonLoc2->setChecked(true);
	else if (location == 1)
		m_ui->radioButtonLoc1->setChecked(true);
	else
		m_ui->radioButtonLoc0->setChecked(true);

	m_ui->lineEditFilename->setText(filename);
	// setText() emits textChanged only when the text differs, and a radio button that was already
	// checked emits no toggled, so the label is refreshed by a direct call.
	on_lineEditFilename_textChanged(filename);

	// without a project file name the working directory
	const QString projectDir = QFileInfo(handler.projectFile()).absolutePath();
	// absoluteFilePath() returns an absolute filename unchanged and puts a relative one under the
	// directory: with a project file in /work/a, 'brick.m6' becomes /work/a/brick.m6.
	const QString initialPath = handler.projectFile().isEmpty() ? QDir::current().absoluteFilePath(filename)
																: QDir(projectDir).absoluteFilePath(filename);
	m_ui->lineEditFilepath->setup(initialPath, true, false, tr("Material files (*.m6)"),
								  HyrSettings::instance().m_dontUseNativeDialogs);
	// Needed even if no button changed its state: it sets the visible row and, for the absolute
	// place, replaces the name written above by the file path.
	showAbsoluteLocation(m_ui->radioButtonLoc3->isChecked());
	return exec() == QDialog::Accepted;
}


QString HyrMaterialSelectSavePathDialog::reference() const {
	return m_ui->labelReference->text();
}


void HyrMaterialSelectSavePathDialog::on_lineEditFilename_textChanged(const QString & text) {
	QString name = text;
	if (!name.endsWith(".m6"))
		name += ".m6";
	// The checked button picks the prefix: 'brick' with radioButtonLoc1 gives ${Project
	// Directory}/materials/brick.m6, and 'brick.m6' gives the same.
	if (m_ui->radioButtonLoc0->isChecked())
		m_ui->labelReference->setText("${Project Directory}/" + name);
	else if (m_ui->radioButtonLoc1->isChecked())
		m_ui->labelReference->setText("${Project Directory}/materials/" + name);
	else if (m_ui->radioButtonLoc2->isChecked())
		m_ui->labelReference->setText("${User Material Database}/" + name);
	else if (m_ui->radioButtonLoc3->isChecked())
		m_ui->labelReference->setText(name);
}


void HyrMaterialSelectSavePathDialog::on_lineEditFilepath_editingFinished() {
	m_ui->labelReference->setText(m_ui->lineEditFilepath->filename());
}


void HyrMaterialSelectSavePathDialog::on_lineEditFilepath_returnPressed() {
	on_lineEditFilepath_editingFinished();
}


void HyrMaterialSelectSavePathDialog::on_radioButtonLoc3_toggled(bool checked) {
	showAbsoluteLocation(checked);
}


void HyrMaterialSelectSavePathDialog::on_radioButtonLoc0_toggled(bool checked) {
	// toggled is also emitted when the button loses its check; that case is ignored here.
	if (checked)
		on_lineEditFilename_textChanged(m_ui->lineEditFilename->text());
}


void HyrMaterialSelectSavePathDialog::on_radioButtonLoc1_toggled(bool checked) {
	if (checked)
		on_lineEditFilename_textChanged(m_ui->lineEditFilename->text());
}


void HyrMaterialSelectSavePathDialog::on_radioButtonLoc2_toggled(bool checked) {
	if (checked)
		on_lineEditFilename_textChanged(m_ui->lineEditFilename->text());
}


void HyrMaterialSelectSavePathDialog::showAbsoluteLocation(bool absolute) {
	m_ui->labelFilename->setVisible(!absolute);
	m_ui->lineEditFilename->setVisible(!absolute);
	m_ui->labelFilepath->setVisible(absolute);
	m_ui->lineEditFilepath->setVisible(absolute);
	if (absolute)
		on_lineEditFilepath_editingFinished();
	else
		on_lineEditFilename_textChanged(m_ui->lineEditFilename->text());
}
