/*
 * Keeps three things in step: the file field with the resolved path, the label with the reference
 * to be stored, and the radio buttons that choose how the reference is written. fill() goes from
 * the stored reference to the widgets, updateReference() goes from file field and radio buttons to
 * the label, and reference() reads the label alone. importFile() copies a file into the project
 * and then takes the same way as an edit by hand. setup() has to run first, because the other
 * steps use the widget pointers without testing them.
 */
#include "HyrDatabaseFileSection.h"

#include <array>
#include <fstream>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

const char * const PROJECT_DIR_PLACEHOLDER = "${Project Directory}";
const char * const INSTALL_DIR_PLACEHOLDER = "${Install Directory}";

} // namespace


HyrDatabaseFileSection::HyrDatabaseFileSection(QWidget * dialog, const QString & filter, const QString & importFolder) :
	m_dialog(dialog),
	m_filter(filter),
	m_importFolder(importFolder)
{
}


void HyrDatabaseFileSection::setup(const Widgets & widgets) {
	m_widgets = widgets;
	m_widgets.m_file->setup(QString(), true, true, m_filter, HyrSettings::instance().m_dontUseNativeDialogs);
}


void HyrDatabaseFileSection::fill(const KOR::Path & reference) {
	const QString stored = QString::fromStdString(reference.str());
	QString resolved = stored;
	try {
		// The result is assigned last, so an exception from any of these calls leaves the stored
		// text in 'resolved'.
		KOR::Path path = HyrProjectHandler::instance().replacePathPlaceholders(reference);
		path.removeRelativeParts();
		resolved = QString::fromStdString(path.str());
	}
	catch (KOR::Exception &) {
		// a placeholder nobody provides (a project never saved has no project directory): the
		// field shows the reference as it is, which the species update reports as missing
	}
	// The label is written after the file field, so the stored text is what stays in it even if
	// the field's change has led to a recomputed reference.
	m_widgets.m_file->setFilename(resolved);
	m_widgets.m_reference->setText(stored);

	// Checking one button unchecks another, and both would emit toggled(). All three are blocked,
	// so that no slot connected to them can recompute the label while a stored reference is shown.
	const QSignalBlocker b1(m_widgets.m_projectDir);
	const QSignalBlocker b2(m_widgets.m_installDir);
	const QSignalBlocker b3(m_widgets.m_absolute);
	if (stored.contains(PROJECT_DIR_PLACEHOLDER))
		m_widgets.m_projectDir->setChecked(true);
	else if (stored.contains(INSTALL_DIR_PLACEHOLDER))
		m_widgets.m_installDir->setChecked(true);
	else
		m_widgets.m_absolute->setChecked(true);
}


KOR::Path HyrDatabaseFileSection::reference() const {
	return KOR::Path(m_widgets.m_reference->text().toStdString());
}


void HyrDatabaseFileSection::updateReference() {
	QString text = m_widgets.m_file->filename();
	if (m_widgets.m_projectDir->isChecked()) {
		// Without a project file there is no base directory; 'text' then keeps the plain file name
		// although the project mode is checked.
		const QString projectFile = HyrProjectHandler::instance().projectFile();
		if (!projectFile.isEmpty())
			text = relativeReference(PROJECT_DIR_PLACEHOLDER, QFileInfo(projectFile).absolutePath());
	}
	else if (m_widgets.m_installDir->isChecked()) {
		text = relativeReference(INSTALL_DIR_PLACEHOLDER, HyrSettings::instance().m_installDir);
	}
	m_widgets.m_reference->setText(text);
}


// With the base /p and the file /p/DB_salt/a.dat the result is the placeholder followed by
// /DB_salt/a.dat. The reason in 'error' is not passed on: the caller just gets the file name back.
QString HyrDatabaseFileSection::relativeReference(const QString & placeholder, const QString & baseDirectory) const {
	const QString fileName = m_widgets.m_file->filename();
	try {
		const KOR::Path file(fileName.toStdString());
		const KOR::Path base(baseDirectory.toStdString());
		std::string error;
		// a relative or empty name, or an unresolved placeholder, has no path relative to the base
		if (!file.isValid() || !file.isAbsolute() || file.hasPlaceholder() || !base.isValid()
			|| !file.canCreateRelativePath(base, error))
		{
			return fileName;
		}
		return placeholder + "/" + QString::fromStdString(file.relativePath(base).str());
	}
	catch (KOR::Exception &) {
		return fileName;
	}
}


void HyrDatabaseFileSection::fileEdited() {
	updateReference();
	clearInfo(m_widgets.m_info);
}


void HyrDatabaseFileSection::importFile() {
	// Both the import folder and the reference made at the end hang on the project's directory, so
	// this is asked before the user has to choose a file.
	const QString projectFile = HyrProjectHandler::instance().projectFile();
	if (projectFile.isEmpty()) {
		QMessageBox::critical(m_dialog, QString(), tr("Please save the project first!"));
		return;
	}
	QFileDialog::Options options;
	if (HyrSettings::instance().m_dontUseNativeDialogs)
		options |= QFileDialog::DontUseNativeDialog;
	const QString chosen = QFileDialog::getOpenFileName(m_dialog, tr("Select filename"), QString(), m_filter,
														nullptr, options);
	if (chosen.isEmpty())
		return;

	// mkdir() reports failure for a directory that exists, hence the isDir() test before it. It
	// makes one level only, so a missing project directory, or a plain file with the folder's
	// name, ends in the message.
	const QString folder = QFileInfo(projectFile).absolutePath() + "/" + m_importFolder;
	if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
		QMessageBox::critical(m_dialog, QString(), tr("Cannot create directory '%1'.").arg(folder));
		return;
	}
	const QString fileName = QFileInfo(chosen).fileName();
	const QString target = folder + "/" + fileName;
	// Canonical paths have links and ".." resolved, so the same file is recognised under another
	// spelling. They are empty for a missing file, and the exists() tests keep two empty ones from
	// counting as equal.
	const QFileInfo chosenInfo(chosen);
	const QFileInfo targetInfo(target);
	// the file that already is the target (chosen from the import folder) is taken as it is:
	// replacing it by a copy of itself could only lose it
	const bool sameFile = targetInfo.exists() && chosenInfo.exists()
		&& chosenInfo.canonicalFilePath() == targetInfo.canonicalFilePath();
	if (!sameFile) {
		// exists() follows links and is false for a dangling one; isSymLink() makes sure that the
		// user is asked in that case too.
		if (targetInfo.exists() || targetInfo.isSymLink()) {
			if (QMessageBox::question(m_dialog, QString(),
					tr("File '%1' exists already in directory '%2', overwrite?").arg(fileName, folder),
					QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
			{
				return;
			}
			// a folder of that name cannot be replaced by the file
			if (targetInfo.isDir()) {
				QMessageBox::critical(m_dialog, QString(), tr("Cannot remove existing file."));
				return;
			}
		}
		// the old file is only replaced by a complete copy
		if (!copyFile(chosen, target)) {
			QMessageBox::critical(m_dialog, QString(),
				tr("Cannot copy file '%1' to target directory '%2'.").arg(chosen, folder));
			return;
		}
	}
	// File field and mode must both be set before fileEdited(), which computes the label from
	// them. For the project /p/a.h6p and the chosen file x.dat in the import folder DB_salt, the
	// label gets the project placeholder followed by /DB_salt/x.dat.
	m_widgets.m_file->setFilename(target);
	m_widgets.m_projectDir->setChecked(true);
	fileEdited();
}


bool HyrDatabaseFileSection::copyFile(const QString & source, const QString & target) {
	// a pipe or a device would block the read or never end
	if (!QFileInfo(source).isFile())
		return false;
	std::ifstream in(QFile::encodeName(source).constData(), std::ios_base::binary);
	if (!in)
		return false;
	return KOR::write_named_file_atomically(QFile::encodeName(target).toStdString(), [&in](std::ostream & out) {
		std::array<char, 65536> buffer;
		for (;;) {
			in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
			const std::streamsize count = in.gcount();
			// The last read usually comes up short and puts the stream into a failed state, but
			// gcount() still tells how many bytes arrived. They are written before the state is
			// tested: a file of 70000 bytes goes out as 65536 and then 4464 bytes.
			if (count > 0 && !out.write(buffer.data(), count))
				return false;
			// Only a clean end of file counts as success; a read error returns false, so that a
			// truncated copy does not replace the target.
			if (!in)
				return in.eof() && !in.bad();
		}
	});
}


void HyrDatabaseFileSection::editFile() {
	// An empty field ends in the message as well, since no file exists under an empty name.
	const QString fileName = m_widgets.m_file->filename();
	if (!QFileInfo::exists(fileName)) {
		QMessageBox::critical(m_dialog, tr("Invalid filename"), tr("Cannot edit file, file does not exist, yet."));
		return;
	}
	HyrSettings::instance().openFileInTextEditor(m_dialog, fileName);
}


void HyrDatabaseFileSection::showError(QLabel * label, const QString & text) {
	QPalette palette;
	palette.setColor(QPalette::WindowText, QColor(0x80, 0x00, 0x00));
	label->setPalette(palette);
	label->setText(text);
}


void HyrDatabaseFileSection::showInfo(QLabel * label, const QString & text) {
	// A default palette sets no colours of its own, which takes back the red of an earlier
	// showError() on the same label.
	label->setPalette(QPalette());
	label->setText(text);
}


void HyrDatabaseFileSection::clearInfo(QLabel * label) {
	label->setText(QString());
}
