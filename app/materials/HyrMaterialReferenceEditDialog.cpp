/*
 * Runs the dialog for one material reference. edit() fills the widgets, and from then on the file
 * field and the four radio buttons are the input from which updateFileNameReference() derives
 * m_reference, the path text that edit() writes back on acceptance. Every change of that text goes
 * through setReference(), which keeps label and tool tip in step. Import and the material editor
 * both copy through copyMaterialFile(), which moves the file field to the new file before the
 * reference is derived again. Viewing and editing read the file behind m_reference, not the field.
 */
#include "HyrMaterialReferenceEditDialog.h"
#include "ui_HyrMaterialReferenceEditDialog.h"

#include <vector>

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSaveFile>
#include <QTableWidgetItem>
#include <QToolButton>

#include <QtVela_LanguageHandler.h>

#include <KOR_Color.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include <MM_Material.h>

#include "HyrMaterialEditDialog.h"
#include "HyrMaterialNames.h"
#include "HyrMaterialSelectSavePathDialog.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"
#include "HyrTableViewRowHeight.h"

namespace {

// The prefixes end in a slash so that a relative path can be appended directly. edit() searches
// stored paths for the same placeholders without the slash, so a renamed placeholder has to change
// there too.
const char * const PROJECT_DIR_PREFIX = "${Project Directory}/";
const char * const MATERIAL_DB_PREFIX = "${Material Database}/";
const char * const USER_MATERIAL_DB_PREFIX = "${User Material Database}/";

/*! The path of the text as a KOR::Path (UTF-8). */
KOR::Path toPath(const QString & text) {
	// The conversion goes through UTF-8 in both directions, so that names with umlauts survive the
	// way from the field to the reference and back.
	return KOR::Path(text.toUtf8().toStdString());
}

QString toQString(const KOR::Path & path) {
	return QString::fromUtf8(path.str().c_str());
}

/*! Copies 'source' to 'target' without touching 'target' until the copy is complete: the bytes
	go into a new file beside the target, which then replaces it. False when the source cannot
	be read or the new file cannot be written or put in place; the target is unchanged then.
*/
bool copyFileSafely(const QString & source, const QString & target) {
	QFile in(source);
	if (!in.open(QIODevice::ReadOnly))
		return false;
	// Until commit() the bytes are in a temporary file. Each early return destroys 'out'
	// uncommitted, which drops that file.
	QSaveFile out(target);
	if (!out.open(QIODevice::WriteOnly))
		return false;
	char buffer[65536];
	for (;;) {
		const qint64 n = in.read(buffer, sizeof(buffer));
		// an unfinished save file is discarded, the target stays
		if (n < 0)
			return false;
		// Zero is the end of the file, so an empty source gives an empty target and still counts
		// as success.
		if (n == 0)
			break;
		if (out.write(buffer, n) != n)
			return false;
	}
	// Errors that show only when the data is flushed or the file is renamed surface here, so this
	// result decides and not the loop's end.
	return out.commit();
}

} // namespace


HyrMaterialReferenceEditDialog::HyrMaterialReferenceEditDialog(QWidget * parent) :
	QDialog(parent),
	m_ui(new Ui::HyrMaterialReferenceEditDialog)
{
	// Besides building the widgets, this connects the slots named on_<object>_<signal> by their
	// names. Renaming a widget in the form or a slot here cuts the connection without a compile
	// error.
	m_ui->setupUi(this);
	m_ui->matFilePath->setup(QString(), true, true, tr("Material files (*.m6);;All files (*.*)"),
							 HyrSettings::instance().m_dontUseNativeDialogs);
	m_ui->matFilePath->m_toolBtn->setToolTip(tr("Select a material file. No import will be performed."));
	// With the Ignored policy the layout sets the label's width without asking for the text's
	// width. Eliding in showReference() therefore does not feed back into the size it was computed
	// from.
	m_ui->labelFileNameReference->setSizePolicy(QSizePolicy::Ignored, m_ui->labelFileNameReference->sizePolicy().verticalPolicy());
	m_ui->labelFileNameReference->setMinimumWidth(0);
	m_ui->labelFileNameReference->clear();
	// The label has its final width only after layout, so the text is fitted again on each of its
	// resize events.
	m_ui->labelFileNameReference->installEventFilter(this);
}


// Sets the stored text and both of its displays together; assigning m_reference alone would leave
// the label naming another file. An empty reference clears label and tool tip without asking the
// project handler.
void HyrMaterialReferenceEditDialog::setReference(const QString & reference) {
	m_reference = reference;
	const KOR::Path path = toPath(reference);
	m_shownReference = reference.isEmpty() ? QString() : HyrProjectHandler::instance().shownPath(path);
	m_ui->labelFileNameReference->setToolTip(reference.isEmpty() ? QString() : HyrProjectHandler::instance().pathToolTip(path));
	showReference();
}


void HyrMaterialReferenceEditDialog::showReference() {
	// a long path is cut in its middle: the label never widens the dialog, the tool tip has it whole
	QLabel * label = m_ui->labelFileNameReference;
	// Works from m_shownReference and not from the label's own text, which may already be cut;
	// otherwise a label that grows again could not get its full text back.
	label->setText(label->fontMetrics().elidedText(m_shownReference, Qt::ElideMiddle, label->contentsRect().width()));
}


bool HyrMaterialReferenceEditDialog::eventFilter(QObject * watched, QEvent * event) {
	if (watched == m_ui->labelFileNameReference && event->type() == QEvent::Resize)
		showReference();
	// The event is passed on, so the label still handles its own resize.
	return QDialog::eventFilter(watched, event);
}


HyrMaterialReferenceEditDialog::~HyrMaterialReferenceEditDialog() {
	// Frees only the form's struct of pointers. The widgets are children of the dialog and go with
	// it, as does the material editor.
	delete m_ui;
}


// Fills all fields before exec() and writes to 'matRef' only after acceptance. Both names are
// remembered first, because idName() needs them to tell an untouched field from an edited one.
bool HyrMaterialReferenceEditDialog::edit(HYGRION::MaterialReference & matRef, int idx) {
	m_idx = idx;
	m_idName = QString::fromUtf8(matRef.m_displayName.c_str());
	// The temporary object starts with an empty cache, so the material's name is read from the
	// file as it is now.
	m_shownName = HyrMaterialNames().shownName(matRef);
	m_ui->lineEditName->setText(m_shownName);
	m_ui->colorButton->setColor(QColor::fromRgba(matRef.m_color.toQRgb()));

	const QString stored = toQString(matRef.m_filename);
	// If the placeholder cannot be resolved, the field keeps the stored text, and the error goes
	// to the log.
	QString shown = stored;
	try {
		KOR::Path resolved = HyrProjectHandler::instance().replacePathPlaceholders(matRef.m_filename);
		resolved.removeRelativeParts();
		shown = toQString(resolved);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
	}
	m_ui->matFilePath->setFilename(shown);
	// The reference takes the stored text itself instead of one derived from the field, so filling
	// the dialog does not rewrite the path.
	setReference(stored);

	{
		// Checking a button emits toggled(), whose slot would derive the reference anew from the
		// resolved path and replace the stored text. All four are blocked because the button that
		// goes off emits as well.
		const QSignalBlocker b0(m_ui->radioButtonRelativeFilePathProjectDir);
		const QSignalBlocker b1(m_ui->radioButtonRelativeFilePathMaterialDir);
		const QSignalBlocker b2(m_ui->radioButtonRelativeFilePathUserMaterials);
		const QSignalBlocker b3(m_ui->radioButtonAbsoluteFilePath);
		// The opening "${" keeps the searches apart: "${Material Database}" does not occur inside
		// "${User Material Database}". A path without any of the three counts as absolute.
		if (stored.contains("${Project Directory}"))
			m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true);
		else if (stored.contains("${Material Database}"))
			m_ui->radioButtonRelativeFilePathMaterialDir->setChecked(true);
		else if (stored.contains("${User Material Database}"))
			m_ui->radioButtonRelativeFilePathUserMaterials->setChecked(true);
		else
			m_ui->radioButtonAbsoluteFilePath->setChecked(true);
	}

	updateBaseParameterTable(matRef.m_filename);

	if (exec() != QDialog::Accepted)
		return false;
	matRef.m_displayName = idName().toUtf8().toStdString();
	matRef.m_color = KOR::Color::fromQRgb(m_ui->colorButton->color().rgba());
	matRef.m_filename = toPath(m_reference);
	return true;
}


// Keeps the project's key stable when only its translation was on show. If "Glue mortar [1007]" is
// shown as "Klebemörtel [1007]" and left alone, the result is still "Glue mortar [1007]"; changed
// to "Klebemörtel", it is that text. Typing the shown text again also gives the old key.
QString HyrMaterialReferenceEditDialog::idName() const {
	const QString text = m_ui->lineEditName->text();
	return text == m_shownName ? m_idName : text;
}


// Each failed check returns before QDialog::accept(), so the dialog stays open with the input
// intact and edit() keeps waiting in exec().
void HyrMaterialReferenceEditDialog::accept() {
	// The checks use the key that would be stored, not the translated text in the field.
	const QString name = idName();
	if (name.isEmpty()) {
		QMessageBox::critical(this, tr("Input error"), tr("Please enter an ID name!"));
		return;
	}
	const std::string nameUtf8 = name.toUtf8().toStdString();
	const std::vector<HYGRION::MaterialReference> & refs =
			HyrProjectHandler::instance().project().m_materials.m_materialReferences;
	for (std::size_t i = 0; i < refs.size(); ++i) {
		// The edited reference would otherwise collide with its own name. An index of -1 equals no
		// position, so a new reference is compared with all entries.
		if (static_cast<int>(i) == m_idx)
			continue;
		if (refs[i].m_displayName == nameUtf8) {
			QMessageBox::critical(this, tr("Input error"),
								  tr("A material reference with ID name '%1' exists already. Please select a different ID name!")
								  .arg(name.trimmed()));
			return;
		}
	}
	const QString fileName = m_ui->matFilePath->filename();
	const QFileInfo info(fileName);
	// A directory exists too, so it needs its own test to be refused.
	if (fileName.isEmpty() || !info.exists() || info.isDir()) {
		QMessageBox::critical(this, tr("Input error"),
							  tr("Material file '%1' does not exist. Please select a valid material file!").arg(fileName));
		return;
	}
	QDialog::accept();
}


// Derives the path text from file field and radio buttons. With a project in /work/house, the file
// /work/house/materials/brick.m6 and the project directory checked, the base is /work/house and
// the result "${Project Directory}/materials/brick.m6". Call it after the field and the buttons
// have their new state.
void HyrMaterialReferenceEditDialog::updateFileNameReference() {
	const QString fileName = m_ui->matFilePath->filename();
	if (fileName.isEmpty()) {
		setReference(QString());
		return;
	}
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	// Before the first save there is no project file, and the path is then stored as the field has
	// it, whichever button is checked.
	if (handler.projectFile().isEmpty() || m_ui->radioButtonAbsoluteFilePath->isChecked()) {
		setReference(fileName);
		return;
	}
	HyrSettings & settings = HyrSettings::instance();
	QString baseDir;
	QString prefix;
	if (m_ui->radioButtonRelativeFilePathProjectDir->isChecked()) {
		baseDir = QFileInfo(handler.projectFile()).absolutePath();
		prefix = PROJECT_DIR_PREFIX;
	}
	else if (m_ui->radioButtonRelativeFilePathMaterialDir->isChecked()) {
		baseDir = settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE];
		prefix = MATERIAL_DB_PREFIX;
	}
	else if (m_ui->radioButtonRelativeFilePathUserMaterials->isChecked()) {
		baseDir = settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE];
		prefix = USER_MATERIAL_DB_PREFIX;
	}
	else {
		// With no button checked there is no base to choose, and the reference stays as it was.
		return;
	}
	const KOR::Path file = toPath(fileName);
	const KOR::Path base = toPath(baseDir);
	std::string reason;
	// Where no relative path to the base exists, the field's path is stored without a placeholder,
	// although the relative button stays checked.
	if (!file.canCreateRelativePath(base, reason)) {
		setReference(fileName);
		return;
	}
	setReference(prefix + toQString(file.relativePath(base)));
}


void HyrMaterialReferenceEditDialog::updateBaseParameterTable(const KOR::Path & filePath) {
	QTableWidget * table = m_ui->tableWidgetBasePara;
	// clear() deletes the old items and the headers as well, so both are built again on each call.
	table->clear();
	table->setColumnCount(3);
	table->setRowCount(8);
	QFont bold = table->font();
	bold.setWeight(QFont::Bold);
	const QString headers[3] = { tr("Base parameter"), tr("Value"), tr("Unit") };
	for (int c = 0; c < 3; ++c) {
		QTableWidgetItem * header = new QTableWidgetItem(headers[c]);
		header->setFont(bold);
		table->setHorizontalHeaderItem(c, header);
	}
	setTableViewRowHeight(table, false);

	// an unknown placeholder is not caught here: the caller's action ends
	const KOR::Path resolved = HyrProjectHandler::instance().replacePathPlaceholders(filePath);
	// The rows below hold pointers into this object, so it has to live until the table is filled.
	MM::Material material;
	try {
		material.read(resolved);
	}
	catch (...) {
		// the table shows what the material holds
	}

	const QString cubic = QString("kg/m%1").arg(QChar(0x00B3));
	// One table line: the parameter, the factor from its stored value to the shown unit, and the
	// number of decimals.
	struct Row {
		QString					m_name;
		const KOR::Parameter *	m_parameter;
		double					m_factor;
		int						m_decimals;	// -1: 'g' with precision 2
		QString					m_unit;
	};
	// The two water contents are multiplied by the density of water to give a mass per volume: a
	// content of 0.25 at a density of 1000 kg/m³ shows as 250.0. The number of rows must agree
	// with setRowCount() above and the loop below.
	const Row rows[8] = {
		{ QString(QChar(0x03C1)), &material.m_paraStorage[MM::Material::RHO], 1, 1, cubic },
		{ "cp", &material.m_paraStorage[MM::Material::CE], 1, 0, "J/kgK" },
		{ QString(QChar(0x03BB)), &material.m_paraTransport[MM::Material::LAMBDA], 1, 3, "W/mK" },
		{ QString(QChar(0x03BC)), &material.m_paraTransport[MM::Material::MEW], 1, 2, "-" },
		{ "Wsat", &material.m_paraStorage[MM::Material::THETA_EFF], KOR::RHO_W, 1, cubic },
		{ "W80", &material.m_paraStorage[MM::Material::THETA_80], KOR::RHO_W, 1, cubic },
		{ "Aw", &material.m_paraTransport[MM::Material::AW], 1, 2,
		  QString("kg/m%1s%2").arg(QChar(0x00B2)).arg(QChar(0x00BD)) },
		{ "Kleff", &material.m_paraTransport[MM::Material::KLEFF], 1, -1, "s" },
	};
	for (int r = 0; r < 8; ++r) {
		const Row & row = rows[r];
		QString value = "-";
		// An empty name marks a parameter the material does not have. It shows "-", which sets it
		// apart from a real value of 0.
		if (!row.m_parameter->name.empty()) {
			const double v = row.m_parameter->value * row.m_factor;
			// %L1 writes the number in the locale's style. Fixed decimals would turn a tiny Kleff
			// into zeros, so its -1 selects two significant digits: 1.234e-10 becomes 1.2e-10.
			value = row.m_decimals < 0 ? QString("%L1").arg(v, 0, 'g', 2) : QString("%L1").arg(v, 0, 'f', row.m_decimals);
		}
		QTableWidgetItem * nameItem = new QTableWidgetItem(row.m_name);
		nameItem->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
		QTableWidgetItem * valueItem = new QTableWidgetItem(value);
		valueItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
		QTableWidgetItem * unitItem = new QTableWidgetItem(row.m_unit);
		// Setting only this flag takes away editing and selecting.
		for (QTableWidgetItem * item : { nameItem, valueItem, unitItem })
			item->setFlags(Qt::ItemIsEnabled);
		table->setItem(r, 0, nameItem);
		table->setItem(r, 1, valueItem);
		table->setItem(r, 2, unitItem);
	}
	table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
	table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
	table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
}


void HyrMaterialReferenceEditDialog::on_matFilePath_editingFinished() {
	updateFileNameReference();
}


// Settles the target's name and leaves the copying to copyMaterialFile(). The target folder lies
// beside the project file, which is why an unsaved project ends here.
void HyrMaterialReferenceEditDialog::on_pushButtonImportDataFile_clicked() {
	const HyrProjectHandler & handler = HyrProjectHandler::instance();
	if (handler.projectFile().isEmpty()) {
		QMessageBox::critical(this, tr("Missing project file"), tr("Please save the project first!"));
		return;
	}
	const QString source = QFileInfo(m_ui->matFilePath->filename()).absoluteFilePath();
	if (m_ui->matFilePath->filename().isEmpty() || !QFileInfo::exists(source)) {
		QMessageBox::critical(this, QString(), tr("Referenced file '%1' does not exist.").arg(source));
		return;
	}
	const QFileInfo sourceInfo(source);
	const QString suffix = sourceInfo.suffix();
	const QString materialsDir = QDir(QFileInfo(handler.projectFile()).absolutePath()).absoluteFilePath("materials");

	QString proposal = materialsDir + "/" + sourceInfo.fileName();
	const QString base = sourceInfo.completeBaseName();
	// Looks for the first free name: if brick.m6 is taken, brick [2].m6 is tried, then brick
	// [3].m6. The complete base name keeps inner dots, so a.b.m6 leads to a.b [2].m6.
	for (int n = 2; QFileInfo::exists(proposal); ++n)
		proposal = materialsDir + "/" + base + QString(" [%1].").arg(n) + suffix;

	bool ok = false;
	QString name = QInputDialog::getText(this, QString(), tr("Material file name (within project's material directory):"),
										 QLineEdit::Normal, QFileInfo(proposal).fileName(), &ok);
	if (!ok || name.isEmpty())
		return;
	// The copy has the source's bytes, so it keeps the source's suffix as well. For an .m6 source
	// the entry "brick" becomes brick.m6, and "brick.mat" becomes brick.mat.m6.
	if (QFileInfo(name).suffix() != suffix)
		name += "." + suffix;

	const QString target = QFileInfo(materialsDir + "/" + name).absoluteFilePath();
	if (QFileInfo::exists(target)
		&& QMessageBox::question(this, QString(), tr("Material file '%1' exists already, overwrite?").arg(target),
								 QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
	{
		return;
	}
	// Kind 0, since the target lies below the project directory.
	copyMaterialFile(target, 0);
}


void HyrMaterialReferenceEditDialog::on_pushButtonCopyMaterialFile_clicked() {
	on_pushButtonImportDataFile_clicked();
}


// Order matters here: the identity test comes before the question about overwriting, the copy
// before the conversion that reads it, and the file field and radio button are set before the
// reference is derived. Each return before the copy is complete leaves field and reference as they
// were.
void HyrMaterialReferenceEditDialog::copyMaterialFile(const QString & targetFile, int pathKind) {
	const QString source = QFileInfo(m_ui->matFilePath->filename()).absoluteFilePath();
	const QFileInfo targetInfo(targetFile);
	if (targetInfo.exists()) {
		// the same file also when one of the names goes through a link
		const QString canonicalSource = QFileInfo(source).canonicalFilePath();
		// canonicalFilePath() resolves links but is empty for a missing file, so an empty result
		// must not count as a match.
		if (targetFile == source || (!canonicalSource.isEmpty() && canonicalSource == targetInfo.canonicalFilePath())) {
			QMessageBox::critical(this, tr("Write error"), tr("Source and target file are the same."));
			return;
		}
		if (QMessageBox::question(this, tr("Write error"), tr("File '%1' exists already, overwrite?").arg(targetFile),
								  QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
		{
			return;
		}
	}
	const QString targetDir = targetInfo.absolutePath();
	// mkpath() also creates missing parent folders; the save file itself would not create any.
	if (!QDir(targetDir).exists() && !QDir().mkpath(targetDir)) {
		QMessageBox::critical(this, tr("Write error"), tr("Cannot create directory '%1'.").arg(targetDir));
		return;
	}
	// the existing target goes only when its replacement is complete
	if (!copyFileSafely(source, targetFile)) {
		QMessageBox::critical(this, tr("Write error"), tr("Cannot copy file '%1' to '%2'.").arg(source, targetFile));
		return;
	}
	// Set before the conversion, so that the plain copy is what gets referenced if the user
	// declines the conversion or it fails.
	m_ui->matFilePath->setFilename(targetFile);

	const KOR::Path target = toPath(targetFile);
	if (target.extension() != "m6"
		&& QMessageBox::question(this, tr("Convert material"), tr("Convert material file to m6-format?"),
								 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
	{
		// The converted file goes beside the copy under the same base name: brick.mat gives
		// brick.m6, and brick.mat stays.
		KOR::Path m6File = target.withoutExtension();
		m6File.addExtension("m6");
		const QString m6Name = toQString(m6File);
		try {
			MM::Material material;
			// Reading and preparing come before the question and the write, so a material that
			// fails here leaves an existing .m6 file untouched.
			material.read(target);
			material.prepareCalculation(true);
			if (!QFileInfo::exists(m6Name)
				|| QMessageBox::question(this, tr("Convert material"), tr("File '%1' exists already, overwrite?").arg(m6Name),
										 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
			{
				material.write(m6File, false, false);
				m_ui->matFilePath->setFilename(m6Name);
			}
		}
		catch (KOR::Exception & ex) {
			ex.writeMsgStackToError();
			QMessageBox::critical(this, tr("Convert material"),
								  tr("Error reading material in .mat format (see logfile for details)."));
		}
	}

	switch (pathKind) {
		case 0 : m_ui->radioButtonRelativeFilePathProjectDir->setChecked(true); break;
		case 1 : m_ui->radioButtonRelativeFilePathMaterialDir->setChecked(true); break;
		case 2 : m_ui->radioButtonRelativeFilePathUserMaterials->setChecked(true); break;
		default : m_ui->radioButtonAbsoluteFilePath->setChecked(true); break;
	}
	// Needed although the buttons have slots: checking a button that is already checked emits no
	// toggled(), and the reference would still name the old file.
	updateFileNameReference();
}


void HyrMaterialReferenceEditDialog::on_pushButtonEditTexteditor_clicked() {
	const QString fileName = m_ui->matFilePath->filename();
	if (fileName.isEmpty() || !QFileInfo::exists(fileName)) {
		QMessageBox::critical(this, tr("Invalid filename"), tr("Cannot edit file, file does not exist, yet."));
		return;
	}
	// The path is made absolute, so it does not depend on the working directory of the editor's
	// process.
	HyrSettings::instance().openFileInTextEditor(this, QFileInfo(fileName).absoluteFilePath());
}


// Reads what OK would store, so viewing and editing act on the same file as the saved reference.
// Both callers stop on false, as 'material' may then be unread or only partly filled.
bool HyrMaterialReferenceEditDialog::readReferencedMaterial(MM::Material & material, KOR::Path & resolved) {
	// a placeholder that cannot be resolved is not caught here: the caller's action ends
	resolved = HyrProjectHandler::instance().replacePathPlaceholders(toPath(m_reference));
	if (!resolved.isValid() || !resolved.exists()) {
		QMessageBox::critical(this, tr("Error reading material file"),
							  tr("Cannot open material file '%1'.").arg(toQString(resolved)));
		return false;
	}
	try {
		material.read(resolved);
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		QMessageBox::critical(this, tr("Error reading material file"),
							  tr("There were errors reading the material file, see application log file."));
		return false;
	}
	return true;
}


void HyrMaterialReferenceEditDialog::on_pushButtonView_clicked() {
	MM::Material material;
	KOR::Path resolved;
	if (readReferencedMaterial(material, resolved))
		materialEditDialog()->viewMaterial(material);
}


void HyrMaterialReferenceEditDialog::on_pushButtonMaterialEditor_clicked() {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	MM::Material material;
	KOR::Path resolved;
	if (!readReferencedMaterial(material, resolved))
		return;
	QString file = QFileInfo(toQString(resolved)).absoluteFilePath();

	const QString builtInDir = HyrSettings::instance().m_directories[HyrSettings::DT_MATERIAL_DATABASE];
	if (HyrMaterialEditDialog::isInFolder(file, builtInDir)
		&& QMessageBox::question(this, tr("Import material"),
								 tr("The material is located in the built-in material database. Would you like to "
									"create a copy and edit the duplicated material instead?"),
								 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
	{
		HyrMaterialSelectSavePathDialog locationDialog(this);
		const QString fileNamePart = QFileInfo(m_reference).fileName();
		if (locationDialog.select(0, fileNamePart)) {
			const QString reference = locationDialog.reference();
			// The numbers are those of copyMaterialFile(). A place below the project directory
			// gives 0, one in the user database 2, and any other stays 3, stored as absolute path.
			int pathKind = 3;
			if (reference.startsWith(PROJECT_DIR_PREFIX))
				pathKind = 0;
			else if (reference.startsWith(USER_MATERIAL_DB_PREFIX))
				pathKind = 2;
			// The chosen place comes with its placeholder, while copyMaterialFile() compares and
			// writes absolute paths.
			const QString target = QFileInfo(toQString(handler.replacePathPlaceholders(toPath(reference)))).absoluteFilePath();
			copyMaterialFile(target, pathKind);
			if (!QFileInfo::exists(target))
				return;
			file = target;
		}
	}

	if (materialEditDialog()->edit(file, material)) {
		// The table reads the file again, so it shows what was stored on disk. The signal follows
		// only when the editor reports success.
		updateBaseParameterTable(toPath(file));
		emit materialFileEdited();
	}
}


HyrMaterialEditDialog * HyrMaterialReferenceEditDialog::materialEditDialog() {
	if (m_materialEditDialog == nullptr) {
		m_materialEditDialog = new HyrMaterialEditDialog(this);
		// An empty language setting falls back to the program's current language. The choice is
		// made once, when the editor is created.
		const QString langId = HyrSettings::instance().m_langId;
		m_materialEditDialog->setLanguage((langId.isEmpty() ? QtVela::LanguageHandler::langId() : langId).toStdString());
	}
	return m_materialEditDialog;
}


// The argument is not needed: on a switch the button that goes off reports too, and both calls
// derive the same text from the buttons' current state.
void HyrMaterialReferenceEditDialog::on_radioButtonRelativeFilePathProjectDir_toggled(bool) {
	updateFileNameReference();
}


// The base folder comes from the settings, so a file outside it is handled by the checks in
// updateFileNameReference().
void HyrMaterialReferenceEditDialog::on_radioButtonRelativeFilePathMaterialDir_toggled(bool) {
	updateFileNameReference();
}


void HyrMaterialReferenceEditDialog::on_radioButtonRelativeFilePathUserMaterials_toggled(bool) {
	updateFileNameReference();
}


// Stores the field's path without a placeholder, so the reference does not follow when the project
// or a database moves.
void HyrMaterialReferenceEditDialog::on_radioButtonAbsoluteFilePath_toggled(bool) {
	updateFileNameReference();
}
