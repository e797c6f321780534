/*
 * Writes a list of materials to a semicolon-separated text file, one line per material below a
 * translated header line. The slot on_toolButton_clicked() only puts a path into the line edit;
 * exportList() reads it from there, so a typed path works as well. The output goes through a
 * QSaveFile, so an existing file is replaced only when the final commit succeeds. Names and
 * comments are taken in the language from the settings.
 */
#include "HyrMaterialListExportDialog.h"
#include "ui_HyrMaterialListExportDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextStream>

#include <KOR_MultiLanguageString.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>

#include <MM_Material.h>

#include "HyrSettings.h"

namespace {

/*! A text field: in double quotes, a double quote inside written twice. */
QString quoted(QString text) {
	// Inner quotes must be doubled before the outer ones are added: 5" pipe becomes "5"" pipe".
	text.replace('"', "\"\"");
	return '"' + text + '"';
}

/*! The text of the language, without falling back to the language-independent text. */
QString languageText(const KOR::MultiLanguageString & s, const std::string & languageId) {
	return QString::fromStdString(s.string(languageId, false));
}

} // namespace


HyrMaterialListExportDialog::HyrMaterialListExportDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialListExportDialog)
{
	m_ui->setupUi(this);
}


HyrMaterialListExportDialog::~HyrMaterialListExportDialog() {
	delete m_ui;
}


void HyrMaterialListExportDialog::on_toolButton_clicked() {
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	// A cancelled file dialog returns an empty string, which empties the line edit; exportList()
	// then returns false without a message.
	const QString name = QFileDialog::getSaveFileName(nullptr, tr("Save File"), "MaterialDB.csv",
													  tr("Material List (*.csv)"), nullptr, options);
	m_ui->lineEdit->setText(name);
}


bool HyrMaterialListExportDialog::exportList() {
	const QString fileName = m_ui->lineEdit->text();
	if (fileName.isEmpty())
		return false;
	QSaveFile file(fileName);
	if (!file.open(QIODevice::WriteOnly)) {
		QMessageBox::critical(nullptr, tr("Cannot open file"), tr("file '%1' is not valid.").arg(fileName));
		return false;
	}
	const std::string languageId = HyrSettings::instance().m_langId.toStdString();

	// The stream uses the C locale by default, so numbers get a decimal point whatever the user's
	// language, and floating-point values have six significant digits.
	QTextStream out(&file);
	// The order here must match the order of the values written in the loop below.
	const QStringList titles = QStringList()
		<< tr("MaterialID") << tr("AquisitionID") << tr("BaseName") << tr("Name") << tr("Laboratory")
		<< tr("Producer") << tr("Product ID") << tr("Comments") << tr("First category") << tr("Density")
		<< tr("HeatCapacity") << tr("Lambda") << tr("Mew") << tr("Aw") << tr("Kleff") << tr("Theta80")
		<< tr("ThetaPor") << tr("ThetaEff") << tr("sd value");
	out << titles.join(';') << '\n';

	for (const MM::Material * m : m_materials) {
		const MM::MaterialIdentification & ident = m->m_identification;
		QString baseName = QString::fromStdString(m->m_filename.withoutExtension().str());
		const int underscore = baseName.indexOf('_');
		// Without an underscore indexOf() gives -1, and truncate(-1) would empty the name.
		// Brick_512 becomes Brick.
		if (underscore >= 0)
			baseName.truncate(underscore);
		QString comments = languageText(ident.m_comments, languageId);
		comments.replace(';', ':');

		const KOR::Parameter * storage = m->m_paraStorage;
		const KOR::Parameter * transport = m->m_paraTransport;
		// a parameter that may be missing is written as a single blank
		auto optional = [&out](const KOR::Parameter & p) {
			// The empty name marks the parameter as missing; its value is not looked at. The
			// lambda writes straight to the stream, hence the separate calls between the chained
			// outputs below.
			if (p.name.empty())
				out << ' ';
			else
				out << p.value;
		};

		out << m->m_id << ';'
			<< ident.m_aquisitionID << ';'
			<< baseName << ';'
			<< quoted(languageText(ident.m_name, languageId)) << ';'
			<< quoted(languageText(ident.m_laboratory, languageId)) << ';'
			<< quoted(languageText(ident.m_producer, languageId)) << ';'
			<< quoted(languageText(ident.m_productID, languageId)) << ';'
			<< quoted(comments) << ';'
			<< static_cast<int>(ident.m_category.m_ids[0]) - 1 << ';'
			<< storage[MM::Material::RHO].value << ';'
			<< storage[MM::Material::CE].value << ';'
			<< transport[MM::Material::LAMBDA].value << ';'
			<< transport[MM::Material::MEW].value << ';'
			<< transport[MM::Material::AW].value << ';';
		optional(transport[MM::Material::KLEFF]);
		out << ';' << storage[MM::Material::THETA_80].value << ';';
		optional(storage[MM::Material::THETA_POR]);
		out << ';' << storage[MM::Material::THETA_EFF].value << ';';
		optional(transport[MM::Material::SD]);
		out << '\n';
	}
	// The stream buffers its text, so it has to be flushed before the status can show a write
	// error and before commit() finishes the file.
	out.flush();
	if (out.status() != QTextStream::Ok) {
		file.cancelWriting();
		return false;
	}
	return file.commit();
}
