/*
 * Edits the tool paths and the unpacking limit of the shared settings. updateUi() loads the fields
 * and looks for a program in the installation directory, and storeConfig() writes the fields back.
 * The select buttons bypass that route: they take the path from the label that shows it and write
 * the setting immediately. The limit is kept in bytes but edited in MiB, so both directions go
 * through limitInMiB().
 */
#include "HyrPreferencesPageTools.h"
#include "ui_HyrPreferencesPageTools.h"

#include <algorithm>

#include <QFileInfo>
#include <QSpinBox>

#include "HyrSettings.h"

namespace {

const quint64 MIB = quint64(1) << 20;

/*! The limit in whole MiB as the spin box shows it: rounded up, within its range. */
int limitInMiB(quint64 bytes, const QSpinBox * box) {
	// 1572864 bytes (1.5 MiB) give 1 plus 1 for the remainder, so 2. Testing the remainder
	// separately avoids the overflow that adding MIB - 1 could cause near the top of the range.
	const quint64 mib = bytes / MIB + (bytes % MIB != 0 ? 1 : 0);
	// Compared as 64-bit values first, so a huge limit is cut to the maximum before the cast to
	// int could mangle it.
	return mib > static_cast<quint64>(box->maximum()) ? box->maximum() : std::max(box->minimum(), static_cast<int>(mib));
}

/*! Shows a detection result: the path in the normal font, or "(not detected)" in italics. */
void showDetected(QLabel * label, QPushButton * button, const QString & path) {
	const bool found = !path.isEmpty();
	// The select slots use the label's text as the path, so the button has to be off while the
	// label shows the placeholder text.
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
	m_ui->spinBoxUnpackSizeLimit->setValue(limitInMiB(s.m_unpackSizeLimit, m_ui->spinBoxUnpackSizeLimit));

	m_ui->labelPlotwise1Path->setVisible(false);
	m_ui->pushButtonSelectPP1->setVisible(false);
	// The empty path leaves this hidden row disabled.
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
	// a limit that is no whole number of MiB stays unless another value is chosen
	const int mib = m_ui->spinBoxUnpackSizeLimit->value();
	// With 1572864 bytes stored the box shows 2: leaving it at 2 keeps the exact value, choosing 3
	// stores 3145728. A limit outside the box's range likewise survives an untouched box.
	if (mib != limitInMiB(s.m_unpackSizeLimit, m_ui->spinBoxUnpackSizeLimit))
		s.m_unpackSizeLimit = static_cast<quint64>(mib) * MIB;
	return true;
}


void HyrPreferencesPageTools::on_pushButtonSelectPP1_clicked() {
	HyrSettings::instance().m_plotwiseExecutable = m_ui->labelPlotwise1Path->text();
	// The field has to follow the setting, because storeConfig() writes the field back on OK and
	// would otherwise restore the former path.
	m_ui->filepathPlotwise->setFilename(HyrSettings::instance().m_plotwiseExecutable);
}


void HyrPreferencesPageTools::on_pushButtonSelectPP2_clicked() {
	HyrSettings::instance().m_plotwiseExecutable = m_ui->labelPlotwise2Path->text();
	m_ui->filepathPlotwise->setFilename(HyrSettings::instance().m_plotwiseExecutable);
}
