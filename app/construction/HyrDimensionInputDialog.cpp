/*
 * Runs one modal question for a size and an operation. requestDimension() dresses the label and
 * the three buttons for the insert position and blocks in exec(); a button's slot stores its
 * operation and calls accept(), which closes the dialog only with a valid size. Only then are size
 * and operation read back, so a rejected dialog changes nothing for the caller.
 */
#include "HyrDimensionInputDialog.h"
#include "ui_HyrDimensionInputDialog.h"

#include <limits>

#include <QMessageBox>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrSettings.h"

HyrDimensionInputDialog::HyrDimensionInputDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrDimensionInputDialog),
	m_operation(OP_ADD)
{
	m_ui->setupUi(this);
	m_ui->lineEditDim->setup(HyrSettings::instance().m_lengthUnit, 0, std::numeric_limits<double>::max(),
							 tr("Size must be larger than 0."), false, false);
	m_ui->lineEditDim->setFromParameter(KOR::Parameter("Dim", 10, "cm"));
	HyrSettings::instance().registerLengthUnitEdit(m_ui->lineEditDim);
}


HyrDimensionInputDialog::~HyrDimensionInputDialog() {
	delete m_ui;
}


bool HyrDimensionInputDialog::requestDimension(int insertPosition, KOR::Parameter & size, int & operation) {
	QString side;
	switch (insertPosition) {
		case 0 : side = "column-LEFT"; break;
		case 1 : side = "column-RIGHT"; break;
		case 2 : side = "row-TOP"; break;
		default : side = "row-BOTTOM"; break;
	}
	// Positions 0 and 1 are columns, the others rows. Position 2, for instance, asks for a height
	// and shows add-row-TOP_1.png to add-row-TOP_3.png.
	m_ui->label->setText(insertPosition < 2 ? tr("Width of new column:") : tr("Height of new row:"));
	m_ui->toolButtonAdd->setIcon(QIcon(QString(":/gfx/construction/add-%1_1.png").arg(side)));
	m_ui->toolButtonInsert->setIcon(QIcon(QString(":/gfx/construction/add-%1_2.png").arg(side)));
	m_ui->toolButtonSplit->setIcon(QIcon(QString(":/gfx/construction/add-%1_3.png").arg(side)));

	// the layout enlarges the dialog to its minimum size
	resize(100, 100);
	m_ui->lineEditDim->edit()->selectAll();
	m_ui->lineEditDim->edit()->setFocus(Qt::OtherFocusReason);
	if (exec() != QDialog::Accepted)
		return false;
	size = m_ui->lineEditDim->toParameter("Dim");
	operation = m_operation;
	return true;
}


void HyrDimensionInputDialog::accept() {
	if (m_ui->lineEditDim->isValid()) {
		QDialog::accept();
		return;
	}
	QMessageBox::critical(this, tr("Invalid input"), tr("Please enter a valid size!"));
	m_ui->lineEditDim->edit()->selectAll();
	m_ui->lineEditDim->edit()->setFocus(Qt::OtherFocusReason);
}


void HyrDimensionInputDialog::on_toolButtonAdd_clicked() {
	// Stored before accept(), since requestDimension() reads it as soon as exec() returns. When
	// accept() refuses the size, the next button pressed overwrites it.
	m_operation = OP_ADD;
	accept();
}


void HyrDimensionInputDialog::on_toolButtonInsert_clicked() {
	m_operation = OP_INSERT;
	accept();
}


void HyrDimensionInputDialog::on_toolButtonSplit_clicked() {
	m_operation = OP_SPLIT;
	accept();
}
