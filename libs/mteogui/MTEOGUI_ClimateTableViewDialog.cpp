/*
 * Joins a climate table model to the form's table view and runs the dialog modally, setting the
 * loader before the view sizes its columns.
 */
#include "MTEOGUI_ClimateTableViewDialog.h"
#include "ui_MTEOGUI_ClimateTableViewDialog.h"

#include <MTEO_ClimateDataLoader.h>

#include "MTEOGUI_ClimateDataTableModel.h"

namespace MTEOGUI {

ClimateTableViewDialog::ClimateTableViewDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui_ClimateTableViewDialog),
	m_model(new ClimateDataTableModel(this))
{
	m_ui->setupUi(this);
	m_ui->tableViewClimateData->setModel(m_model);
}


ClimateTableViewDialog::~ClimateTableViewDialog() {
	// A deleted child leaves its parent's list, so the dialog's base class does not delete the
	// model again.
	delete m_model;
	delete m_ui;
}


int ClimateTableViewDialog::show(MTEO::ClimateDataLoader * loader) {
	m_model->setClimateDataLoader(loader);
	m_ui->tableViewClimateData->resizeColumnsToContents();
	// Without a loader the city is empty and the title ends after "view".
	const QString city = loader != nullptr ? QString::fromUtf8(loader->m_city.c_str()) : QString();
	setWindowTitle(tr("Climate table view %1").arg(city));
	return exec();
}


void ClimateTableViewDialog::on_toolButtonCopyToClipboard_clicked() {
	m_ui->tableViewClimateData->selectAll();
	m_ui->tableViewClimateData->copyToClipBoard(ZoomingTableView::CM_WithHeader);
}

} // namespace MTEOGUI
