#include "HyrPreferencesPageTools.h"
#include "ui_HyrPreferencesPageTools.h"

#include <QFileInfo>

#include "HyrSettings.h"

namespace {

/*! Shows a detection result: the path in the normal font, or "(not detected)" in italics. */
void showDetected(QLabel * label, QPushButton * button, const QString & path) {
	const bool found = !path.isEmpty();
	button->setEnabled(found);
	QFont f = label->font();
	f.setItalic(!found);
	label->setFont(f);
	label->setText(found ? path : QString("(not detected)"));
}

} // namespace


HyrPreferencesPageTools::HyrPreferencesPageTools(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrPreferencesPageTools)
{
	m_ui->setupUi(this);
	const bool dontUseNative = HyrSettings::instance().m_dontUseNativeDialogs;
	for (QtVela::BrowseFilenameWidget * chooser : { m_ui->filepathTextEditor, m_ui->filePath7Zip, m_ui->filePathMTEOEditor })
		chooser->setup(QString(), true, true, tr("All files (*.*)"), dontUseNative);
	// the terminal option is not offered
	m_ui->lineEditTerminal->setVisible(false);
	m_ui->checkBoxUseTerminal->setVisible(false);
	m_ui->labelUseTerminal->setVisible(false);
}


HyrPreferencesPageTools::~HyrPreferencesPageTools() {
	delete m_ui;
}


void HyrPreferencesPageTools::updateUi() {
	const HyrSettings & s = HyrSettings::instance();
	m_ui->filepathTextEditor->setFilename(s.m_textEditorExecutable);
	m_ui->filepathPlotwise->setFilename(s.m_plotwiseExecutable);
	m_ui->filePath7Zip->setFilename(s.m_sevenZipExecutable);
	m_ui->filePathMTEOEditor->setFilename(s.m_mteoEditorExecutable);

	m_ui->labelPlotwise1Path->setVisible(false);
	m_ui->pushButtonSelectPP1->setVisible(false);
	showDetected(m_ui->labelPlotwise1Path, m_ui->pushButtonSelectPP1, QString());

	const QString candidate = s.m_installDir + "/PlotwiseApp";
	showDetected(m_ui->labelPlotwise2Path, m_ui->pushButtonSelectPP2,
				 QFileInfo::exists(candidate) ? candidate : QString());
}


bool HyrPreferencesPageTools::storeConfig() {
	HyrSettings & s = HyrSettings::instance();
	s.m_textEditorExecutable = m_ui->filepathTextEditor->filename();
	s.m_plotwiseExecutable = m_ui->filepathPlotwise->filename();
	s.m_sevenZipExecutable = m_ui->filePath7Zip->filename();
	s.m_mteoEditorExecutable = m_ui->filePathMTEOEditor->filename();
	return true;
}


void HyrPreferencesPageTools::on_pushButtonSelectPP1_clicked() {
	HyrSettings::instance().m_plotwiseExecutable = m_ui->labelPlotwise1Path->text();
	m_ui->filepathPlotwise->setFilename(HyrSettings::instance().m_plotwiseExecutable);
}


void HyrPreferencesPageTools::on_pushButtonSelectPP2_clicked() {
	HyrSettings::instance().m_plotwiseExecutable = m_ui->labelPlotwise2Path->text();
	m_ui->filepathPlotwise->setFilename(HyrSettings::instance().m_plotwiseExecutable);
}
