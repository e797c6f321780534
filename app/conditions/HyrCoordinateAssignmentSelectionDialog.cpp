/*
 * Turns a grid element's indices into its centre point, offers that point for editing and, on
 * acceptance, writes it into the caller's assignment. Control runs from select() through the modal
 * loop to accept(), which vets the fields, so select() reads their values only after they have
 * passed. The radio buttons carry the choice between these steps.
 */
#include "HyrCoordinateAssignmentSelectionDialog.h"
#include "ui_HyrCoordinateAssignmentSelectionDialog.h"

#include <limits>

#include <QMessageBox>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>

#include "HyrProjectHandler.h"

HyrCoordinateAssignmentSelectionDialog::HyrCoordinateAssignmentSelectionDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrCoordinateAssignmentSelectionDialog)
{
	m_ui->setupUi(this);
	const QString rule = tr("Grid coordinate must not be negative.");
	m_ui->lineEditX->setup(0, std::numeric_limits<double>::max(), rule, true, true);
	m_ui->lineEditY->setup(0, std::numeric_limits<double>::max(), rule, true, true);
}


HyrCoordinateAssignmentSelectionDialog::~HyrCoordinateAssignmentSelectionDialog() {
	delete m_ui;
}


bool HyrCoordinateAssignmentSelectionDialog::select(unsigned int iIdx, unsigned int jIdx, HYGRION::Assignment & sel) {
	// The toggled signal fires only on a change, so the fields are matched here to whichever
	// button is already checked.
	on_radioButtonElement_toggled(m_ui->radioButtonElement->isChecked());
	const HYGRION::Disc & disc = HyrProjectHandler::instance().project().m_discretization;
	const std::vector<double> & xSteps = disc.m_xSteps.m_data;
	const std::vector<double> & ySteps = disc.m_ySteps.m_data;
	QTVELA_ASSERT(iIdx < xSteps.size());
	QTVELA_ASSERT(jIdx < ySteps.size());
	QTVELA_ASSERT(sel.m_location == HYGRION::Assignment::SL_ELEMENT);
	// The steps are element widths: with widths 0.1, 0.2, 0.4 and iIdx 2, x is 0.3 plus half of
	// 0.4, giving 0.5.
	double x = 0;
	for (unsigned int i = 0; i < iIdx; ++i)
		x += xSteps[i];
	x += 0.5 * xSteps[iIdx];
	double y = 0;
	for (unsigned int j = 0; j < jIdx; ++j)
		y += ySteps[j];
	y += 0.5 * ySteps[jIdx];
	// Shortest format writes as many digits as the double needs to be recovered exactly; the
	// default precision would round to six.
	m_ui->lineEditX->setText(QString("%L1").arg(x, 0, 'g', QLocale::FloatingPointShortest));
	m_ui->lineEditY->setText(QString("%L1").arg(y, 0, 'g', QLocale::FloatingPointShortest));
	if (exec() != QDialog::Accepted)
		return false;
	if (m_ui->radioButtonCoordinate->isChecked()) {
		sel.m_location = HYGRION::Assignment::SL_COORDINATE;
		sel.m_x = m_ui->lineEditX->value();
		sel.m_y = m_ui->lineEditY->value();
		sel.m_z = 0;
	}
	return true;
}


void HyrCoordinateAssignmentSelectionDialog::accept() {
	// Disabled coordinate fields must not block acceptance of the element.
	if (!m_ui->radioButtonCoordinate->isChecked()) {
		QDialog::accept();
		return;
	}
	for (QtVela::ValidatingLineEdit * edit : { m_ui->lineEditX, m_ui->lineEditY }) {
		if (edit->isValid())
			continue;
		QMessageBox::critical(this, tr("Input error"), tr("Grid coordinate is invalid."), QMessageBox::Ok);
		edit->setFocus(Qt::OtherFocusReason);
		edit->selectAll();
		return;
	}
	QDialog::accept();
}


void HyrCoordinateAssignmentSelectionDialog::on_radioButtonElement_toggled(bool checked) {
	m_ui->lineEditX->setEnabled(!checked);
	m_ui->lineEditY->setEnabled(!checked);
}
