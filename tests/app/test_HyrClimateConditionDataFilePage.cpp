#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>
#include <QtVela_ValidatingLineEdit.h>

#include "ClimateConditionDialogDriver.h"
#include "HyrClimateDataPreviewWidget.h"
#include "HyrSettings.h"

namespace {

using HYGRION::ClimateCond;

const QByteArray TABLE = "Time [h]\tTemp [C]\tTsky [C]\tRH [%]\n0\t10\t5\t50\n1\t12\t6\t60\n2\t14\t7\t70\n";

/*! A new temperature condition of the kind TabulatedData. */
ClimateCond tableCondition(const std::string & fileName = std::string()) {
	ClimateCond cc;
	cc.m_name = "Table";
	cc.m_type = ClimateCond::CC_TEMPERATURE;
	cc.m_kind = ClimateCond::CK_TABULATED_DATA;
	cc.m_filename = KOR::Path(fileName);
	return cc;
}

class DataFilePage : public test::ClimateConditionDialogFixture {
protected:
	/*! Writes the file (folders created) and returns its path. */
	QString file(const QString & path, const QByteArray & content) {
		QDir().mkpath(QFileInfo(path).absolutePath());
		EXPECT_TRUE(test::writeText(path, content));
		return path;
	}

	/*! Chooses a file name in the browser as a user does. */
	void chooseFile(const QString & fileName) {
		QtVela::BrowseFilenameWidget * browser = child<QtVela::BrowseFilenameWidget>("filepathClimateDataFile");
		browser->setFilename(fileName);
		emit browser->editingFinished();
	}

	QString reference() { return child<QLabel>("labelFileNameReference")->text(); }
	QListWidget * columns() { return child<QListWidget>("listWidgetColumnSelection"); }
	HyrClimateDataPreviewWidget * preview() { return child<HyrClimateDataPreviewWidget>("widgetClimatePreview"); }

	/*! Runs the queued work of the dialog (the refresh after a column was chosen). */
	static void settle() {
		for (int i = 0; i < 5; ++i)
			QApplication::processEvents();
	}
};

/*! Copies the first half of the file, then fails, as a full disk would. */
class FailingCopyDialog : public HyrClimateConditionEditDialog {
public:
	FailingCopyDialog() : HyrClimateConditionEditDialog(nullptr) {}
protected:
	bool copyDataFile(QFile & source, QFile & target) override {
		const QByteArray bytes = source.readAll();
		target.write(bytes.left(bytes.size() / 2));
		return false;
	}
};

class DataFilePageFailingCopy : public DataFilePage {
protected:
	HyrClimateConditionEditDialog * createDialog() override { return new FailingCopyDialog; }
};

} // namespace


// A project never saved has no directory to refer to: every mode stores the absolute name, and
// nothing can be imported into it.
TEST_F(DataFilePage, NeverSavedProjectStoresAbsoluteNames) {
	const QString path = file(m_dir.path() + "/data/t.tsv", TABLE);
	for (const char * mode : { "radioButtonRelativeFilePath", "radioButtonRelToUserClimateDB", "radioButtonAbsoluteFilePath" }) {
		SCOPED_TRACE(mode);
		ClimateCond cc = tableCondition();
		EXPECT_TRUE(run(cc, -1, [&]() {
			child<QRadioButton>(mode)->click();
			chooseFile(path);
			child<QPushButton>("pushButtonImportDataFile")->click();
		}));
		ASSERT_EQ(m_boxes.size(), 1u);
		EXPECT_EQ(m_boxes[0].m_title, QString());
		EXPECT_EQ(m_boxes[0].m_text, "Please save the project first!");
		EXPECT_EQ(cc.m_filename.str(), path.toStdString());
	}
}


// References relative to the project file (with "../" steps outside its folder), to the user
// climate database, or absolute; the column suffix stays at the end.
TEST_F(DataFilePage, ReferenceModes) {
	const QString projectDir = saveProject();
	const QString userDb = m_dir.path() + "/userclimate";
	HyrSettings::instance().m_directories[HyrSettings::DT_USER_CLIMATE_DATABASE] = userDb;
	const QString outside = file(m_dir.path() + "/outside/t.tsv", TABLE);
	const QString inDb = file(userDb + "/Germany/t.tsv", TABLE);
	struct Case {
		const char *	m_mode;
		QString			m_file;
		std::string		m_reference;
	};
	const std::vector<Case> cases = {
		{ "radioButtonRelativeFilePath", outside, "${Project Directory}/../outside/t.tsv" },
		{ "radioButtonRelativeFilePath", outside + "?2", "${Project Directory}/../outside/t.tsv?2" },
		{ "radioButtonRelToUserClimateDB", inDb, "${User Climate Database}/Germany/t.tsv" },
		{ "radioButtonAbsoluteFilePath", outside, outside.toStdString() },
		// a name that is not absolute cannot be made relative: kept as typed
		{ "radioButtonRelativeFilePath", "t.tsv", "t.tsv" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(std::string(c.m_mode) + " " + c.m_file.toStdString());
		ClimateCond cc = tableCondition();
		EXPECT_TRUE(run(cc, -1, [&]() {
			child<QRadioButton>(c.m_mode)->click();
			chooseFile(c.m_file);
		}));
		EXPECT_EQ(cc.m_filename.str(), c.m_reference);
	}

	// switching the mode of a stored reference recomputes it from the resolved name
	ClimateCond cc = tableCondition("${Project Directory}/../outside/t.tsv");
	QString shown;
	EXPECT_TRUE(run(cc, 0, [&]() {
		shown = child<QtVela::BrowseFilenameWidget>("filepathClimateDataFile")->filename();
		child<QRadioButton>("radioButtonAbsoluteFilePath")->click();
	}));
	EXPECT_EQ(shown, outside);
	EXPECT_EQ(cc.m_filename.str(), outside.toStdString());
	(void)projectDir;
}


// The column list of a table: usable columns selectable, others grey; the chosen row becomes
// the column suffix of the reference.
TEST_F(DataFilePage, ColumnListOfATable) {
	const QString projectDir = saveProject();
	const QString path = file(projectDir + "/climate/t.tsv", TABLE);
	ClimateCond cc = tableCondition("${Project Directory}/climate/t.tsv");
	std::vector<QString> texts;
	std::vector<int> data;
	std::vector<bool> selectable;
	std::vector<bool> grey;
	bool listShown = false;
	int currentBefore = -2, currentAfter = -2;
	QString referenceAfter, incompatible;
	EXPECT_TRUE(run(cc, 0, [&]() {
		listShown = !child<QWidget>("widgetColumnSelection")->isHidden();
		QListWidget * list = columns();
		for (int i = 0; i < list->count(); ++i) {
			texts.push_back(list->item(i)->text());
			data.push_back(list->item(i)->data(Qt::UserRole).toInt());
			selectable.push_back(list->item(i)->flags().testFlag(Qt::ItemIsSelectable));
			grey.push_back(list->item(i)->foreground().color() == QColor(Qt::gray));
		}
		currentBefore = list->currentRow();
		list->setCurrentRow(1);
		settle();
		referenceAfter = reference();
		currentAfter = columns()->currentRow();
		columns()->setCurrentRow(2);
		incompatible = preview()->messageText();
	}));
	EXPECT_TRUE(listShown);
	EXPECT_EQ(texts, std::vector<QString>({ "Temp [C]", "Tsky [C]", "RH [%]" }));
	EXPECT_EQ(data, std::vector<int>({ 1, 2, -1 }));
	EXPECT_EQ(selectable, std::vector<bool>({ true, true, false }));
	EXPECT_EQ(grey, std::vector<bool>({ false, false, true }));
	EXPECT_EQ(currentBefore, 0);
	EXPECT_EQ(referenceAfter, "${Project Directory}/climate/t.tsv?2");
	EXPECT_EQ(currentAfter, 1);
	EXPECT_EQ(incompatible, "The data of this column has an incompatible unit. Expected a unit that can be "
							"converted to 'C', but column has unit '%'.");
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/t.tsv?2");

	// a stored column beyond the last leaves no row current
	cc = tableCondition("${Project Directory}/climate/t.tsv?5");
	int current = 0;
	run(cc, 0, [&]() { current = columns()->currentRow(); m_dialog->reject(); }, std::function<void()>(), false);
	EXPECT_EQ(current, -1);
	(void)path;
}


// Headers of other shapes: unknown units, a missing unit, one value column, commas.
TEST_F(DataFilePage, OtherTableHeaders) {
	const QString projectDir = saveProject();
	struct Case {
		const char *			m_name;
		QByteArray				m_content;
		bool					m_listShown;
		std::vector<QString>	m_rows;
		std::vector<int>		m_data;
	};
	const std::vector<Case> cases = {
		{ "unknown unit and no unit", "Time [h]\tT [C]\tX [foo]\tY\n0\t1\t2\t3\n1\t1\t2\t3\n", true,
		  { "T [C]", "X [foo]", "Y [-]" }, { 1, -2, -1 } },
		{ "one value column", "Time [h]\tT [C]\n0\t1\n1\t2\n", false, {}, {} },
		{ "commas", "Time [h],T [C],RH [%]\n0,1,2\n1,1,2\n", true, {}, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.m_name);
		const QString path = file(projectDir + "/t.tsv", c.m_content);
		ClimateCond cc = tableCondition(path.toStdString());
		bool shown = false;
		std::vector<QString> rows;
		std::vector<int> data;
		QString unknownMessage;
		run(cc, 0, [&]() {
			shown = !child<QWidget>("widgetColumnSelection")->isHidden();
			for (int i = 0; shown && i < columns()->count(); ++i) {
				rows.push_back(columns()->item(i)->text());
				data.push_back(columns()->item(i)->data(Qt::UserRole).toInt());
			}
			if (data.size() > 1 && data[1] == -2) {
				columns()->setCurrentRow(1);
				unknownMessage = preview()->messageText();
			}
			m_dialog->reject();
		}, std::function<void()>(), false);
		EXPECT_EQ(shown, c.m_listShown);
		EXPECT_EQ(rows, c.m_rows);
		EXPECT_EQ(data, c.m_data);
		if (!c.m_data.empty()) {
			EXPECT_EQ(unknownMessage, "The data of this column has an unknown/undefined unit 'foo'.Expected a unit that "
									  "can be converted to 'C'.");
		}
	}
	// an unreadable header: a message in the preview; the dialog can still be accepted
	ClimateCond cc = tableCondition((projectDir + "/missing.tsv").toStdString());
	QString message;
	EXPECT_TRUE(run(cc, 0, [&]() { message = preview()->messageText(); }));
	EXPECT_EQ(message, "Error reading data file.");
}


// Checks of the page: a file is required, the shift must be a number, and so must a checked
// clipping bound; an unchecked bound is neither checked nor stored.
TEST_F(DataFilePage, AcceptanceChecks) {
	ClimateCond cc = tableCondition();
	EXPECT_FALSE(run(cc, -1, []() {}));
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_text, "Missing file path to climate data file.");

	const QString path = file(m_dir.path() + "/t.tsv", TABLE);
	cc = tableCondition(path.toStdString());
	bool focused = false;
	EXPECT_FALSE(run(cc, -1, [&]() {
		child<QCheckBox>("checkBoxClipMin")->click();
		child<QLineEdit>("lineEditClipMinValue")->setText("abc");
	}, [&]() { focused = m_dialog->focusWidget() == child<QLineEdit>("lineEditClipMinValue"); }));
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_text, "A valid numeric value is required.");
	EXPECT_TRUE(focused);
	EXPECT_TRUE(cc.m_para[ClimateCond::P_MIN_CLIPPING_VALUE].name.empty());

	// a bound left empty and switched off again: accepted, no minimum; the shift is stored as 0
	bool previewDrawn = true;
	EXPECT_TRUE(run(cc, -1, [&]() {
		child<QCheckBox>("checkBoxClipMin")->click();
		child<QLineEdit>("lineEditClipMinValue")->setText("");
		child<QCheckBox>("checkBoxClipMin")->click();
		previewDrawn = !preview()->isMessageShown();
		child<QCheckBox>("checkBoxConstantExtrapolation")->click();
	}));
	EXPECT_FALSE(previewDrawn);
	EXPECT_TRUE(cc.m_para[ClimateCond::P_MIN_CLIPPING_VALUE].name.empty());
	EXPECT_EQ(cc.m_para[ClimateCond::P_SHIFT_VALUE], KOR::Parameter("ShiftValue", 0, "K"));
	EXPECT_TRUE(cc.m_flag[ClimateCond::F_EXTEND_DATA].isEnabled());
}


// Import copies the chosen file into the project's "climate" folder, all or nothing.
TEST_F(DataFilePage, ImportCopiesIntoTheClimateFolder) {
	const QString projectDir = saveProject();
	const QString source = file(m_dir.path() + "/source/t.tsv", TABLE);
	const QString target = projectDir + "/climate/t.tsv";

	// into a new folder
	ClimateCond cc = tableCondition();
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonImportDataFile")->click(); },
					std::function<void()>(), true, { test::chooseFile(source) }));
	EXPECT_EQ(test::fileBytes(target), TABLE);
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/t.tsv");

	// an existing file: No keeps it, Yes replaces it
	const QByteArray old = "Time [h]\tT [C]\n0\t1\n1\t2\n";
	ASSERT_TRUE(test::writeText(target, old));
	cc = tableCondition();
	EXPECT_FALSE(run(cc, -1, [&]() { child<QPushButton>("pushButtonImportDataFile")->click(); },
					 std::function<void()>(), true, { test::chooseFile(source), test::click(QMessageBox::No) }));
	EXPECT_EQ(test::fileBytes(target), old);
	ASSERT_EQ(m_boxes.size(), 3u);	// file dialog, question, then the missing file on OK
	EXPECT_EQ(m_boxes[1].m_text.toStdString(),
			  "File 't.tsv' exists already in directory '" + (projectDir + "/climate").toStdString() + "', overwrite?");
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonImportDataFile")->click(); },
					std::function<void()>(), true, { test::chooseFile(source), test::click(QMessageBox::Yes) }));
	EXPECT_EQ(test::fileBytes(target), TABLE);
	EXPECT_EQ(QDir(projectDir + "/climate").entryList(QDir::Files | QDir::Hidden), QStringList({ "t.tsv" }));

	// a file of the climate folder itself is referenced without copying
	cc = tableCondition();
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonImportDataFile")->click(); },
					std::function<void()>(), true, { test::chooseFile(target) }));
	EXPECT_EQ(m_boxes.size(), 1u);	// the file dialog only
	EXPECT_EQ(cc.m_filename.str(), "${Project Directory}/climate/t.tsv");
	EXPECT_EQ(QDir(projectDir + "/climate").entryList(QDir::Files | QDir::Hidden), QStringList({ "t.tsv" }));
}


TEST_F(DataFilePageFailingCopy, FailedImportLeavesTheTargetAsItWas) {
	const QString projectDir = saveProject();
	const QString source = file(m_dir.path() + "/source/t.tsv", TABLE);
	const QByteArray old = "Time [h]\tT [C]\n0\t1\n1\t2\n";
	const QString target = file(projectDir + "/climate/t.tsv", old);
	ClimateCond cc = tableCondition((m_dir.path() + "/elsewhere.tsv").toStdString());
	EXPECT_TRUE(run(cc, -1, [&]() { child<QPushButton>("pushButtonImportDataFile")->click(); },
					std::function<void()>(), true, { test::chooseFile(source), test::click(QMessageBox::Yes) }));
	ASSERT_GE(m_boxes.size(), 3u);
	EXPECT_EQ(m_boxes[2].m_text.toStdString(), "Cannot copy climate data file '" + source.toStdString()
			  + "' to target directory '" + (projectDir + "/climate").toStdString() + "'.");
	EXPECT_EQ(test::fileBytes(target), old);
	EXPECT_EQ(QDir(projectDir + "/climate").entryList(QDir::Files | QDir::Hidden), QStringList({ "t.tsv" }));
	EXPECT_EQ(cc.m_filename.str(), (m_dir.path() + "/elsewhere.tsv").toStdString());
}


// The text editor gets the file (without column suffix) as its one argument; a missing file
// is reported instead.
TEST_F(DataFilePage, EditInTextEditor) {
	const QString path = file(m_dir.path() + "/with blank/t.tsv", TABLE);
	const QString record = m_dir.path() + "/editor-argument.txt";
	const QString editor = file(m_dir.path() + "/editor.sh", ("#!/bin/sh\nprintf '%s|' \"$@\" > '" + record + "'\n").toUtf8());
	QFile::setPermissions(editor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	HyrSettings::instance().m_textEditorExecutable = editor;

	ClimateCond cc = tableCondition((path + "?2").toStdString());
	run(cc, -1, [&]() { child<QPushButton>("pushButtonEditTexteditor")->click(); m_dialog->reject(); },
		std::function<void()>(), false);
	EXPECT_TRUE(m_boxes.empty());
	QElapsedTimer timer;
	timer.start();
	while (!QFile::exists(record) && timer.elapsed() < 20000)
		QApplication::processEvents();
	QByteArray argument;
	while (argument.isEmpty() && timer.elapsed() < 20000)
		argument = test::fileBytes(record);
	EXPECT_EQ(argument, (path + "|").toUtf8());

	cc = tableCondition((m_dir.path() + "/missing.tsv").toStdString());
	run(cc, -1, [&]() { child<QPushButton>("pushButtonEditTexteditor")->click(); m_dialog->reject(); },
		std::function<void()>(), false);
	ASSERT_EQ(m_boxes.size(), 1u);
	EXPECT_EQ(m_boxes[0].m_title, "Invalid filename");
	EXPECT_EQ(m_boxes[0].m_text, "Cannot edit file, file does not exist, yet.");
}
