/*
 * Turns a modal question into one number for the caller. request() presets the answer, runs the
 * dialog and passes on what a button slot has set, provided the dialog was accepted. The slots set
 * the answer before accept(), which ends the dialog. The check box is stored as soon as it is
 * toggled, so a later cancel does not take that back.
 */
#include "HyrSimulationRunRequestDialog.h"
#include "ui_HyrSimulationRunRequestDialog.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QLayout>

#include "HyrSettings.h"

HyrSimulationRunRequestDialog::HyrSimulationRunRequestDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrSimulationRunRequestDialog),
	m_answer(CANCELLED)
{
	m_ui->setupUi(this);
	// set before the toggled slot matters: the stored state is only read here, not written
	const QVariant stored = HyrSettings::instance().m_propertyMap.value(HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START);
	{
		const QSignalBlocker blocker(m_ui->checkBoxClearResultDir);
		m_ui->checkBoxClearResultDir->setChecked(stored.isValid() && stored.toBool());
	}
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
	setContinueChoice(true, QString());
}


HyrSimulationRunRequestDialog::~HyrSimulationRunRequestDialog() {
	delete m_ui;
}


int HyrSimulationRunRequestDialog::request() {
	m_answer = CANCELLED;
	if (exec() == QDialog::Accepted)
		return m_answer;
	return CANCELLED;
}


void HyrSimulationRunRequestDialog::setContinueChoice(bool offered, const QString & note) {
	m_ui->pushButtonContinue->setEnabled(offered);
	m_ui->label_3->setEnabled(offered);
	m_ui->labelContinueNote->setText(note);
	m_ui->labelContinueNote->setVisible(!note.isEmpty());
	// tall enough for the wrapped note at the dialog's width
	layout()->activate();
	// Wrapped text needs more height the narrower the dialog is, so the height is asked for at the
	// current width. With 180 needed and a minimum hint of 200, the dialog becomes 200 high.
	const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
	resize(width(), std::max(needed, minimumSizeHint().height()));
}


void HyrSimulationRunRequestDialog::on_pushButtonStart_clicked() {
	m_answer = m_ui->checkBoxClearResultDir->isChecked() ? START_CLEAR : START_KEEP;
	accept();
}


void HyrSimulationRunRequestDialog::on_pushButtonContinue_clicked() {
	m_answer = CONTINUE;
	accept();
}


void HyrSimulationRunRequestDialog::on_checkBoxClearResultDir_toggled(bool checked) {
	HyrSettings::instance().m_propertyMap[HyrSettings::PT_CLEAR_RESULT_DIR_BEFORE_START] = checked;
}
