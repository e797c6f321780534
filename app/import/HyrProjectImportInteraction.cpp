/*
 * Puts the questions of the import to the user through modal Qt dialogs. Each call blocks until
 * its dialog is closed and hands the answer back by return value or reference parameter, so
 * nothing is kept here between calls.
 */
#include "HyrProjectImportInteraction.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

#include "HyrProjectImportClimateSelectionDialog.h"
#include "HyrSettings.h"

HyrProjectImportInteraction::~HyrProjectImportInteraction() = default;


QString HyrProjectImportInteraction::targetFileName(QWidget * parent, const QString & proposedFile) {
	// Empty options leave the choice to Qt, which takes the platform's own dialog where there is
	// one.
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	return QFileDialog::getSaveFileName(parent, QCoreApplication::translate("HyrProjectImportDialog", "Select target project file path"), proposedFile,
										QCoreApplication::translate("HyrProjectImportDialog", "Hygrion Project files (*.h6p)"), nullptr, options);
}


void HyrProjectImportInteraction::critical(QWidget * parent, const QString & title, const QString & text) {
	// Built as an object, not with the static QMessageBox::critical(), because the text format has
	// to be set before the box is shown.
	QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
	box.setTextFormat(Qt::PlainText);
	box.exec();
}


void HyrProjectImportInteraction::selectClimate(QWidget * parent,
												const std::vector<HYGRION::ClimateCond> & climateConditions,
												QString & climateDataFile, std::vector<bool> & substituted)
{
	HyrProjectImportClimateSelectionDialog dlg(parent);
	dlg.selectClimateData(climateConditions);
	// Both results are overwritten on every call, whatever the caller had put in them.
	climateDataFile = dlg.m_climateDataFile;
	substituted = dlg.m_substitutedClimateConditions;
}


int HyrProjectImportInteraction::runModal(QDialog * dialog) {
	// exec() makes only a hidden dialog modal: one shown already would leave the program usable
	dialog->hide();
	return dialog->exec();
}


void HyrProjectImportInteraction::unexpectedError(const std::exception & /*ex*/) {
}
