// The data file page of the climate condition dialog: file reference modes, column choice,
// shift, clipping and flags, import into the project and opening the file in a text editor.

#include "HyrClimateConditionEditDialog.h"
#include "ui_HyrClimateConditionEditDialog.h"

#include <cstdio>

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QMessageBox>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>

#include <KOR_CSVReader.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_Path.h>
#include <KOR_StringUtils.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ValidatingLineEdit.h>

#include "HyrInputUtils.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

// Keyword category that storeDataFilePage() hands to flagFromCheckBox() together with the index of
// each flag.
const char * const CATEGORY_FLAG = "ClimateCond::flag_t";

/*! The text without a column suffix ("?" and a number in the extension) and the column (1
	without suffix).
*/
QString splitColumn(const QString & fileName, int & column) {
	// Set before the first return, so an empty name also yields column 1.
	column = 1;
	if (fileName.trimmed().isEmpty())
		return fileName;
	// A name such as "wind.tsv?3" is split into "wind.tsv" and column 3;
	// on_listWidgetColumnSelection_currentItemChanged() builds names of this form.
	KOR::Path base;
	if (!KOR::extract_number_suffix(KOR::Path(fileName.toStdString()), base, column))
		return fileName;
	return QString::fromStdString(base.str());
}

} // namespace


// Each setTabOrder() call puts its second widget right behind its first, so the calls have to
// follow the chain from the kind box to the constant value. The file widget contributes its inner
// line edit and tool button as two separate stops.
void HyrClimateConditionEditDialog::setupDataFilePage() {
	m_ui->filepathClimateDataFile->setup(QString(), true, true,
										 tr("Climate data files (*.ccd *.tsv *.csv);;Simulation result files (*.h6o *.h6b);;All files (*.*)"),
										 HyrSettings::instance().m_dontUseNativeDialogs);
	setTabOrder(m_ui->comboBoxKind, m_ui->filepathClimateDataFile->m_lineEdit);
	setTabOrder(m_ui->filepathClimateDataFile->m_lineEdit, m_ui->filepathClimateDataFile->m_toolBtn);
	setTabOrder(m_ui->filepathClimateDataFile->m_toolBtn, m_ui->pushButtonImportDataFile);
	setTabOrder(m_ui->pushButtonImportDataFile, m_ui->lineEditConstant);
}


// Shows the file name twice: the label holds the reference as stored, with its placeholder, and
// the file widget holds the resolved path. Later code reads the label to store the condition and
// the widget to load the file.
void HyrClimateConditionEditDialog::fillDataFilePage(const HYGRION::ClimateCond & cc) {
	const QString reference = QString::fromStdString(cc.m_filename.str());
	m_ui->labelFileNameReference->setText(reference);

	// The mode is not stored on its own but recognised by the placeholder in the reference; a name
	// without one, also an empty name, counts as absolute.
	QRadioButton * mode = m_ui->radioButtonAbsoluteFilePath;
	if (reference.contains("${Project Directory}"))
		mode = m_ui->radioButtonRelativeFilePath;
	else if (reference.contains("${User Climate Database}"))
		mode = m_ui->radioButtonRelToUserClimateDB;
	QString shown = reference;
	if (mode != m_ui->radioButtonAbsoluteFilePath) {
		try {
			KOR::Path resolved = HyrProjectHandler::instance().replacePathPlaceholders(cc.m_filename);
			resolved.removeRelativeParts();
			shown = QString::fromStdString(resolved.str());
		}
		catch (KOR::Exception &) {
			// a placeholder that cannot be resolved yet (a project never saved): shown as stored
		}
	}
	// The path has to be in the widget before the button is checked: checking can run a toggled
	// slot, and updateFileNameReference() then rebuilds the label from the widget's path.
	m_ui->filepathClimateDataFile->setFilename(shown);
	mode->setChecked(true);

	const KOR::Flag * flags = cc.m_flag;
	m_ui->checkBoxConstantExtrapolation->blockSignals(true);
	m_ui->checkBoxConstantExtrapolation->setChecked(flags[HYGRION::ClimateCond::F_EXTEND_DATA].isEnabled());
	m_ui->checkBoxConstantExtrapolation->blockSignals(false);
	// Signals are blocked because the toggled slots of these boxes would start a refresh while the
	// page is only partly filled.
	for (QCheckBox * box : { m_ui->checkBoxLinearInterpolation, m_ui->checkBoxUseCyclicData }) {
		const KOR::Flag & flag = flags[box == m_ui->checkBoxUseCyclicData ? HYGRION::ClimateCond::F_CYCLIC
																			: HYGRION::ClimateCond::F_USE_INTERPOLATION];
		box->blockSignals(true);
		// A flag without a name was never set and counts as switched on here, the same default
		// that storeDataFilePage() passes for these two boxes.
		box->setChecked(flag.m_name.empty() ? true : flag.m_state);
		box->blockSignals(false);
	}

	// The shift is shown in the difference unit, unlike the clipping bounds below, which use
	// m_unit. storeDataFilePage() and updateDataFilePreview() store it with the same unit.
	const KOR::Unit differenceUnit(differenceUnitName().toStdString());
	const KOR::Parameter & shift = cc.m_para[HYGRION::ClimateCond::P_SHIFT_VALUE];
	if (shift.name.empty())
		m_ui->lineEditShiftValue->setValue(0);
	else
		m_ui->lineEditShiftValue->setFromParameterOrClear(shift, differenceUnit);

	struct Clip {
		QCheckBox *						m_box;
		QtVela::ValidatingLineEdit *	m_edit;
		QLabel *						m_unitLabel;
		int								m_index;
	};
	for (const Clip & clip : { Clip{ m_ui->checkBoxClipMin, m_ui->lineEditClipMinValue, m_ui->labelClipMinValueUnit,
									 HYGRION::ClimateCond::P_MIN_CLIPPING_VALUE },
							   Clip{ m_ui->checkBoxClipMax, m_ui->lineEditClipMaxValue, m_ui->labelClipMaxValueUnit,
									 HYGRION::ClimateCond::P_MAX_CLIPPING_VALUE } })
	{
		const KOR::Parameter & bound = cc.m_para[clip.m_index];
		// A parameter with an empty name is not set: the box is then unchecked and the edit shows
		// 0.
		const bool set = !bound.name.empty();
		clip.m_box->blockSignals(true);
		clip.m_box->setChecked(set);
		clip.m_box->blockSignals(false);
		// Done by hand because the blocked signals keep on_checkBoxClipMin_toggled() and
		// on_checkBoxClipMax_toggled() from doing it.
		clip.m_edit->setEnabled(set);
		clip.m_unitLabel->setEnabled(set);
		if (set)
			clip.m_edit->setFromParameterOrClear(bound, m_unit);
		else
			clip.m_edit->setValue(0);
	}
}


// Stops at the first bad input, so the user gets one message at a time. The clipping edits are
// checked only while their box is set, since a disabled edit is not used as a bound.
bool HyrClimateConditionEditDialog::checkDataFilePage() {
	if (m_ui->labelFileNameReference->text().trimmed().isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Missing file path to climate data file."));
		return false;
	}
	if (!checkLineEdit(m_ui->lineEditShiftValue))
		return false;
	if (m_ui->checkBoxClipMin->isChecked() && !checkLineEdit(m_ui->lineEditClipMinValue))
		return false;
	if (m_ui->checkBoxClipMax->isChecked() && !checkLineEdit(m_ui->lineEditClipMaxValue))
		return false;
	return true;
}


// Writes the page into cc. With keepHeld, inputs the user has not touched are copied from
// m_heldClimateCond instead of being rebuilt from the widgets, so a change to one input leaves the
// stored form of the others as it was.
void HyrClimateConditionEditDialog::storeDataFilePage(HYGRION::ClimateCond & cc, bool keepHeld) const {
	const HYGRION::ClimateCond & held = m_heldClimateCond;
	struct FlagInput {
		QCheckBox *	m_box;
		int			m_index;
		bool		m_default;
	};
	// The third entry is the default handed to flagFromCheckBox(). It has to agree with how
	// fillDataFilePage() shows an unset flag: extrapolation off, interpolation and cyclic use on.
	for (const FlagInput & f : { FlagInput{ m_ui->checkBoxConstantExtrapolation, HYGRION::ClimateCond::F_EXTEND_DATA, false },
								 FlagInput{ m_ui->checkBoxLinearInterpolation, HYGRION::ClimateCond::F_USE_INTERPOLATION, true },
								 FlagInput{ m_ui->checkBoxUseCyclicData, HYGRION::ClimateCond::F_CYCLIC, true } })
	{
		// A held flag without a name has nothing worth copying and is derived from the box like a
		// changed one.
		if (keepHeld && !changed(f.m_box) && !held.m_flag[f.m_index].m_name.empty())
			cc.m_flag[f.m_index] = held.m_flag[f.m_index];
		else
			HyrInputUtils::flagFromCheckBox(f.m_box, CATEGORY_FLAG, f.m_index, cc.m_flag, f.m_default);
	}

	// The label is stored, not the path in the file widget, so that a placeholder reaches the
	// condition and the reference moves along with the project or the database directory.
	if (keepHeld && !changed(m_ui->labelFileNameReference) && held.m_filename.isValid())
		cc.m_filename = held.m_filename;
	else
		cc.m_filename = KOR::Path(m_ui->labelFileNameReference->text().toStdString());

	storeParameter(cc, HYGRION::ClimateCond::P_SHIFT_VALUE, m_ui->lineEditShiftValue, differenceUnitName(), keepHeld);

	struct ClipInput {
		QCheckBox *						m_box;
		QtVela::ValidatingLineEdit *	m_edit;
		int								m_index;
	};
	const QString typeUnit = QString::fromStdString(m_unit.name());
	for (const ClipInput & clip : { ClipInput{ m_ui->checkBoxClipMin, m_ui->lineEditClipMinValue, HYGRION::ClimateCond::P_MIN_CLIPPING_VALUE },
									ClipInput{ m_ui->checkBoxClipMax, m_ui->lineEditClipMaxValue, HYGRION::ClimateCond::P_MAX_CLIPPING_VALUE } })
	{
		// Box and edit form one input: touching either of them makes the bound be stored anew.
		const bool unchanged = !changed(clip.m_box) && !changed(clip.m_edit);
		// An unchecked box writes nothing, so cc keeps whatever it already holds at this index.
		// The last argument of storeParameter() is false because the held value has been dealt
		// with in the first branch.
		if (keepHeld && unchanged && !held.m_para[clip.m_index].name.empty())
			cc.m_para[clip.m_index] = held.m_para[clip.m_index];
		else if (clip.m_box->isChecked())
			storeParameter(cc, clip.m_index, clip.m_edit, typeUnit, false);
	}
}


// Completes cc from the page and hands it to the preview. For text tables with several value
// columns it also fills the column list, where the current row stands for the column suffix of the
// file name.
void HyrClimateConditionEditDialog::updateDataFilePreview(HYGRION::ClimateCond & cc) {
	const QString fileName = m_ui->filepathClimateDataFile->filename();
	// The preview gets the resolved path with its column suffix, where storeDataFilePage() stores
	// the reference from the label.
	cc.m_filename = KOR::Path(fileName.toStdString());
	storeParameter(cc, HYGRION::ClimateCond::P_SHIFT_VALUE, m_ui->lineEditShiftValue, differenceUnitName(), false);
	const QString typeUnit = QString::fromStdString(m_unit.name());
	if (m_ui->checkBoxClipMin->isChecked())
		storeParameter(cc, HYGRION::ClimateCond::P_MIN_CLIPPING_VALUE, m_ui->lineEditClipMinValue, typeUnit, false);
	if (m_ui->checkBoxClipMax->isChecked())
		storeParameter(cc, HYGRION::ClimateCond::P_MAX_CLIPPING_VALUE, m_ui->lineEditClipMaxValue, typeUnit, false);

	// Hidden up front so that none of the early returns below leaves the list of an earlier file
	// on screen.
	m_ui->widgetColumnSelection->hide();
	int column = 1;
	const QString basePath = splitColumn(fileName, column);
	const KOR::Path path(basePath.toStdString());
	// Other file types offer no column choice and go straight to the preview. The extension is
	// taken from the name without suffix and compared in lower case, so "WIND.CSV?2" is recognised
	// too.
	if (!path.isValid() || (KOR::tolower_string(path.extension()) != "tsv" && KOR::tolower_string(path.extension()) != "csv")) {
		m_ui->widgetClimatePreview->setClimateData(cc);
		return;
	}

	KOR::CSVReader reader;
	// Both extensions are read as tab separated, csv included.
	reader.m_separationCharacter = '\t';
	try {
		reader.read(path, true, true);
	}
	catch (KOR::Exception &) {
		m_ui->widgetClimatePreview->showErrorMessage(tr("Error reading data file."));
		return;
	}
	// Column 0 is not offered as a value column, so with two columns there is only column 1 and
	// nothing to choose.
	if (reader.m_nColumns == 2) {
		m_ui->widgetClimatePreview->setClimateData(cc);
		return;
	}

	m_ui->widgetColumnSelection->show();
	QListWidget * list = m_ui->listWidgetColumnSelection;
	// Without the block, clear() and setCurrentRow() would run the slot for a changed current
	// item, which sets the file name and schedules the next refresh, and that would rebuild the
	// list again.
	list->blockSignals(true);
	list->clear();
	// Row r of the list stands for file column r + 1: in a file with four columns the rows 0, 1
	// and 2 are the columns 1, 2 and 3.
	for (unsigned int i = 1; i < reader.m_nColumns; ++i) {
		// The file may name fewer units than columns; a missing or empty unit is replaced by "-"
		// and then treated like any other unit text.
		const std::string unitText = i < reader.m_units.size() && !reader.m_units[i].empty() ? reader.m_units[i] : std::string("-");
		const QString unitName = QString::fromStdString(unitText);
		QListWidgetItem * item = new QListWidgetItem(QString("%1 [%2]").arg(QString::fromStdString(reader.m_captions[i]), unitName));
		// The unit text is kept for the error messages of the selection slot; Qt::UserRole holds
		// the column number, or -1 for an incompatible and -2 for an unknown unit.
		item->setData(Qt::UserRole + 1, unitName);
		try {
			const KOR::Unit unit(unitText);
			// Units count as convertible into each other when their base ids are equal. An unknown
			// unit text throws in the line above and ends in the handler below.
			if (unit.base_id() == m_unit.base_id()) {
				item->setData(Qt::UserRole, static_cast<int>(i));
				item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
			}
			else {
				item->setData(Qt::UserRole, -1);
				// Enabled but not selectable: a click still makes the item current, so the slot
				// can explain why the column cannot be used.
				item->setFlags(Qt::ItemIsEnabled);
				item->setForeground(QBrush(Qt::gray));
			}
		}
		catch (KOR::Exception &) {
			item->setData(Qt::UserRole, -2);
			item->setForeground(QBrush(Qt::gray));
		}
		list->addItem(item);
	}
	list->setCurrentRow(std::min(column, static_cast<int>(reader.m_nColumns)) - 1);
	list->blockSignals(false);
	m_ui->widgetClimatePreview->setClimateData(cc);
}


// Derives the label from the path in the file widget and the checked mode. It reads only current
// widget state, so it can be called repeatedly and in any order after the path has been set.
void HyrClimateConditionEditDialog::updateFileNameReference() {
	const QString fileName = m_ui->filepathClimateDataFile->filename();
	if (fileName.isEmpty()) {
		m_ui->labelFileNameReference->setText(QString());
		return;
	}
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	// Without a project file there is no project directory to refer to, so the plain path is used
	// whatever mode is checked.
	if (projectFile.isEmpty() || m_ui->radioButtonAbsoluteFilePath->isChecked()) {
		m_ui->labelFileNameReference->setText(fileName);
		return;
	}
	QString placeholder;
	QString directory;
	// With the project file in /work, the path /work/climate/wind.ccd becomes "${Project
	// Directory}/climate/wind.ccd".
	if (m_ui->radioButtonRelativeFilePath->isChecked()) {
		placeholder = "${Project Directory}";
		directory = QFileInfo(projectFile).absolutePath();
	}
	else if (m_ui->radioButtonRelToUserClimateDB->isChecked()) {
		placeholder = "${User Climate Database}";
		directory = HyrSettings::instance().m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE];
	}
	else {
		// With no mode checked the label keeps its text.
		return;
	}
	// a path that cannot be made relative is referenced by its absolute name
	const KOR::Path path(fileName.toStdString());
	const KOR::Path base(directory.toStdString());
	std::string error;
	if (!base.isValid() || !path.isAbsolute() || !path.canCreateRelativePath(base, error)) {
		m_ui->labelFileNameReference->setText(fileName);
		return;
	}
	m_ui->labelFileNameReference->setText(placeholder + "/" + QString::fromStdString(path.relativePath(base).str()));
}


QString HyrClimateConditionEditDialog::fileNameWithoutColumn() const {
	int column = 1;
	return splitColumn(m_ui->filepathClimateDataFile->filename(), column);
}


// Switching modes toggles two buttons, so the update may run twice; both runs work from the
// buttons' state and not from the argument.
void HyrClimateConditionEditDialog::on_radioButtonRelativeFilePath_toggled(bool) {
	updateFileNameReference();
}


void HyrClimateConditionEditDialog::on_radioButtonRelToUserClimateDB_toggled(bool) {
	updateFileNameReference();
}


void HyrClimateConditionEditDialog::on_radioButtonAbsoluteFilePath_toggled(bool) {
	updateFileNameReference();
}


// Brings the label up to date before the refresh; the import and the column choice call this slot
// directly after changing the path.
void HyrClimateConditionEditDialog::on_filepathClimateDataFile_editingFinished() {
	updateFileNameReference();
	onParameterEditingFinished();
}


void HyrClimateConditionEditDialog::on_checkBoxUseCyclicData_toggled(bool) {
	on_filepathClimateDataFile_editingFinished();
}


void HyrClimateConditionEditDialog::on_checkBoxLinearInterpolation_toggled(bool) {
	onParameterEditingFinished();
}


void HyrClimateConditionEditDialog::on_checkBoxClipMin_toggled(bool checked) {
	m_ui->lineEditClipMinValue->setEnabled(checked);
	m_ui->labelClipMinValueUnit->setEnabled(checked);
	onParameterEditingFinished();
}


void HyrClimateConditionEditDialog::on_checkBoxClipMax_toggled(bool checked) {
	m_ui->lineEditClipMaxValue->setEnabled(checked);
	m_ui->labelClipMaxValueUnit->setEnabled(checked);
	onParameterEditingFinished();
}


void HyrClimateConditionEditDialog::on_listWidgetColumnSelection_currentItemChanged(QListWidgetItem * current, QListWidgetItem *) {
	if (current == nullptr)
		return;
	// The negative codes set by updateDataFilePreview() only show a message; the file name then
	// keeps the column chosen before.
	const int column = current->data(Qt::UserRole).toInt();
	const QString unit = current->data(Qt::UserRole + 1).toString();
	const QString typeUnit = QString::fromStdString(m_unit.name());
	if (column == -1) {
		m_ui->widgetClimatePreview->showErrorMessage(
			tr("The data of this column has an incompatible unit. Expected a unit that can be converted to '%1', but column has unit '%2'.")
			.arg(typeUnit, unit));
		return;
	}
	if (column == -2) {
		m_ui->widgetClimatePreview->showErrorMessage(
			tr("The data of this column has an unknown/undefined unit '%2'.Expected a unit that can be converted to '%1'.")
			.arg(typeUnit, unit));
		return;
	}
	// The old suffix is removed first, otherwise suffixes would pile up: "wind.tsv?2" becomes
	// "wind.tsv?3", not "wind.tsv?2?3".
	m_ui->filepathClimateDataFile->setFilename(QString("%1?%2").arg(fileNameWithoutColumn()).arg(column));
	// the list is rebuilt by the refresh: not while it is still announcing the change
	QTimer::singleShot(0, this, [this]() { on_filepathClimateDataFile_editingFinished(); });
}


// Copies a chosen file into the climate folder beside the project file and makes the condition
// refer to it relative to the project. Any failure or refusal returns before the page is changed.
void HyrClimateConditionEditDialog::on_pushButtonImportDataFile_clicked() {
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(this, QString(), tr("Please save the project first!"));
		return;
	}
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString chosen = QFileDialog::getOpenFileName(this, tr("Select filename"), QString(),
		tr("Climate data files (*.ccd *.tsv *.csv *.h6o);;All files (*.*)"), nullptr, options);
	if (chosen.isEmpty())
		return;

	const QString folder = QFileInfo(projectFile).absolutePath() + "/climate";
	// mkdir() creates a single level, which is enough because the parent is the project's own
	// directory.
	if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
		QMessageBox::critical(this, QString(), tr("Cannot create directory '%1'.").arg(folder));
		return;
	}
	// only the chosen file's name: the target always lies in the climate folder
	const QString fileName = QFileInfo(chosen).fileName();
	const QString target = folder + "/" + fileName;
	// A file picked from the climate folder itself is not copied onto itself; it is only
	// referenced.
	if (QFileInfo(chosen).absoluteFilePath() != QFileInfo(target).absoluteFilePath()) {
		// Remembered before the rename because it also selects the error message after a failed
		// one.
		const bool exists = QFileInfo::exists(target);
		if (exists && QMessageBox::question(this, QString(),
				tr("File '%1' exists already in directory '%2', overwrite?").arg(fileName, folder),
				QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
			return;
		// copied into a temporary file first; only a complete copy replaces the target
		const QString copyError = tr("Cannot copy climate data file '%1' to target directory '%2'.").arg(chosen, folder);
		QFile source(chosen);
		// Created in the target folder so that the rename stays within one file system. Until
		// automatic removal is switched off below, every return deletes the partial copy.
		QTemporaryFile temporary(folder + "/.import-XXXXXX");
		if (!source.open(QIODevice::ReadOnly) || !temporary.open() || !copyDataFile(source, temporary)
			|| !temporary.flush())
		{
			QMessageBox::critical(this, QString(), copyError);
			return;
		}
		temporary.close();
		// QTemporaryFile creates its file readable and writable for the owner only; the imported
		// file takes over the permissions of the source instead.
		temporary.setPermissions(source.permissions());
		if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
			QMessageBox::critical(this, QString(), exists ? tr("Cannot remove existing climate data file.") : copyError);
			return;
		}
		// The file now lives under the target name and must outlast this object.
		temporary.setAutoRemove(false);
	}
	// The path comes first because checking the button can run a slot that reads it. If the button
	// is checked already it emits nothing, so the slot is called explicitly at the end.
	m_ui->filepathClimateDataFile->setFilename(target);
	m_ui->radioButtonRelativeFilePath->setChecked(true);
	on_filepathClimateDataFile_editingFinished();
}


// Copies in blocks from the current positions of two open files: 150000 bytes take reads of 65536,
// 65536 and 18928 bytes, and a read of 0 bytes ends the loop. Flushing the target is left to the
// caller.
bool HyrClimateConditionEditDialog::copyDataFile(QFile & source, QFile & target) {
	char buffer[65536];
	for (;;) {
		const qint64 n = source.read(buffer, sizeof(buffer));
		if (n < 0)
			return false;
		if (n == 0)
			return true;
		// A short write, for example on a full disk, counts as a failure.
		if (target.write(buffer, n) != n)
			return false;
	}
}


void HyrClimateConditionEditDialog::on_pushButtonEditTexteditor_clicked() {
	// The column suffix is not part of the name on disk, so the existence check needs the bare
	// path.
	const QString path = fileNameWithoutColumn();
	if (!path.isEmpty() && QFileInfo::exists(path)) {
		HyrSettings::instance().openFileInTextEditor(this, path);
		return;
	}
	QMessageBox::critical(this, tr("Invalid filename"), tr("Cannot edit file, file does not exist, yet."));
}
