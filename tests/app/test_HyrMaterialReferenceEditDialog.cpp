// The save-location dialog of a new material file, and the material reference dialog: the
// reference label of the four path kinds, the acceptance checks, the base-parameter table,
// copying a file into the project (never over itself, never destroying a file that is there),
// the external text editor and the material editor on a built-in material.

#include <string>
#include <vector>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>

#include <gtest/gtest.h>

#include <MM_Material.h>

#include "HyrMaterialEditDialog.h"
#include "HyrMaterialSelectSavePathDialog.h"
#include "MaterialListFixture.h"

namespace {

using test::ModalScript;
using test::click;

/*! What the save-location dialog showed after 'act'. */
struct SaveLocationView {
	// The defaults are values that a dialog which was never shown would leave behind, so a script
	// step that didn't run makes the expectations fail.
	bool		m_accepted = false;
	// Object name of the checked radio button, empty if none is checked.
	std::string	m_checked;
	bool		m_loc0Enabled = false;
	bool		m_loc1Enabled = false;
	bool		m_nameRowVisible = false;
	bool		m_pathRowVisible = false;
	// Read after the dialog has closed, unlike the other view fields, which are read while it is
	// open.
	std::string	m_reference;
};

// Opens the dialog with select(), lets 'act' change it, records what it shows and presses OK. The
// reading has to happen inside the script step, because isVisible() is true only while the dialog
// is on screen.
SaveLocationView runSaveLocation(int location, const QString & name,
								 const std::function<void(HyrMaterialSelectSavePathDialog &)> & act = nullptr)
{
	SaveLocationView view;
	HyrMaterialSelectSavePathDialog dialog(nullptr);
	ModalScript script({ [&](QWidget * w) {
		if (act)
			act(dialog);
		for (const char * button : { "radioButtonLoc0", "radioButtonLoc1", "radioButtonLoc2", "radioButtonLoc3" })
			if (dialog.findChild<QRadioButton *>(button)->isChecked())
				view.m_checked = button;
		view.m_loc0Enabled = dialog.findChild<QRadioButton *>("radioButtonLoc0")->isEnabled();
		view.m_loc1Enabled = dialog.findChild<QRadioButton *>("radioButtonLoc1")->isEnabled();
		// A row counts as visible only if the field and its label both are, so a label left behind
		// alone shows up as a hidden row.
		view.m_nameRowVisible = dialog.findChild<QLineEdit *>("lineEditFilename")->isVisible()
								&& dialog.findChild<QLabel *>("labelFilename")->isVisible();
		view.m_pathRowVisible = dialog.findChild<QWidget *>("lineEditFilepath")->isVisible()
								&& dialog.findChild<QLabel *>("labelFilepath")->isVisible();
		test::pressButtonBox(w, QDialogButtonBox::Ok);
	} });
	view.m_accepted = dialog.select(location, name);
	// The dialog object lives until the end of this function, so it can still be asked after
	// select() has returned.
	view.m_reference = dialog.reference().toStdString();
	return view;
}


// Gives each test its own built-in and user database below m_dir and one reference dialog. The
// dialog object is reused if a test runs it several times, so a later run also shows whether state
// from an earlier one is left over.
class MaterialReferenceDialog : public test::MaterialListTest {
protected:
	void SetUp() override {
		// Has to come first: the lines below use m_dir, which the base fixture provides.
		test::MaterialListTest::SetUp();
		m_builtInDir = m_dir + "/db/builtin";
		m_userDir = m_dir + "/db/user";
		QDir().mkpath(m_builtInDir + "/bricks");
		QDir().mkpath(m_userDir);
		m_settings.m_settings.m_directories[HyrSettings::DT_MATERIAL_DATABASE] = m_builtInDir;
		m_settings.m_settings.m_directories[HyrSettings::DT_USER_MATERIAL_DATABASE] = m_userDir;
		// Created after the database folders are set, so that the dialog never sees other ones.
		m_dialog.reset(new HyrMaterialReferenceEditDialog(nullptr));
	}
	void TearDown() override {
		// The reverse of SetUp(): the dialog goes before the base fixture takes down what it was
		// built on.
		m_dialog.reset();
		test::MaterialListTest::TearDown();
	}

	// Gives null if no child has both this name and this type, so a renamed widget crashes or
	// fails the test that uses it.
	template <typename T>
	T * child(const char * name) { return m_dialog->findChild<T *>(name); }

	/*! The path text the dialog stores on OK (its label shows it resolved). */
	QString label() { return m_dialog->reference(); }
	QtVela::BrowseFilenameWidget * fileField() { return child<QtVela::BrowseFilenameWidget>("matFilePath"); }

	/*! Types the file name into the file field and finishes the edit. */
	void typeFile(const QString & name) {
		fileField()->setFilename(name);
		emit fileField()->editingFinished();
	}

	/*! A reference of the name to an absolute file. */
	static HYGRION::MaterialReference refTo(const std::string & name, const QString & file) {
		// The path text is stored as it is given, so the tests also pass placeholder paths such as
		// "${User Material Database}/u_10001.m6".
		HYGRION::MaterialReference ref;
		ref.m_displayName = name;
		ref.m_filename = KOR::Path(file.toStdString());
		return ref;
	}

	// 'idx' is the position of the edited reference in the project's list, -1 for a new one. 'act'
	// works on the open dialog, 'ok' chooses how it is closed, and 'answers' are used up in order
	// by the further modal windows that this opens.
	test::ReferenceDialogRun run(HYGRION::MaterialReference & ref, int idx,
								 const std::function<void(HyrMaterialReferenceEditDialog &)> & act, bool ok,
								 const std::vector<ModalScript::Step> & answers = {})
	{
		return test::runReferenceDialog(*m_dialog, ref, idx, act, ok, answers);
	}

	QString							m_builtInDir;
	QString							m_userDir;
	std::unique_ptr<HyrMaterialReferenceEditDialog>	m_dialog;
};

// Reduces the boxes to their texts, so that a whole sequence is compared at once. An input dialog
// appears in it as an empty text.
std::vector<std::string> texts(const std::vector<ModalScript::Seen> & boxes) {
	std::vector<std::string> t;
	for (const ModalScript::Seen & s : boxes)
		t.push_back(s.m_text.toStdString());
	return t;
}

} // namespace


TEST_F(MaterialReferenceDialog, LabelShowsTheStoredPathOfEachKind) {
	openProject(test::materialXml("Brick", "${Project Directory}/materials/brick_hygrothermal_7.m6"), "");
	QFile::copy(m_brickFile, m_builtInDir + "/bricks/a.m6");
	const QString a = m_dir + "/materials/a.m6";
	QFile::copy(m_brickFile, a);
	HYGRION::MaterialReference ref = refTo("A", a);
	std::vector<std::pair<std::string, std::string>> labels;
	run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		// the stored absolute path: the absolute radio button, the label as stored
		EXPECT_TRUE(child<QRadioButton>("radioButtonAbsoluteFilePath")->isChecked());
		// Taken before a button is touched, to show that opening the dialog doesn't rewrite the
		// stored path.
		labels.emplace_back("stored", label().toStdString());
		for (const char * button : { "radioButtonRelativeFilePathProjectDir", "radioButtonRelativeFilePathMaterialDir",
									 "radioButtonRelativeFilePathUserMaterials", "radioButtonAbsoluteFilePath" })
		{
			// Switching the button changes only the notation, not the file. The databases lie in
			// db/builtin and db/user, two levels below m_dir, hence the "/../../materials/a.m6"
			// after their placeholders.
			child<QRadioButton>(button)->setChecked(true);
			labels.emplace_back(button, label().toStdString());
		}
		// an empty file field empties the label
		typeFile("");
		labels.emplace_back("empty", label().toStdString());
	}, false);
	const std::string dir = m_dir.toStdString();
	const std::vector<std::pair<std::string, std::string>> expected = {
		{ "stored", dir + "/materials/a.m6" },
		{ "radioButtonRelativeFilePathProjectDir", "${Project Directory}/materials/a.m6" },
		{ "radioButtonRelativeFilePathMaterialDir", "${Material Database}/../../materials/a.m6" },
		{ "radioButtonRelativeFilePathUserMaterials", "${User Material Database}/../../materials/a.m6" },
		{ "radioButtonAbsoluteFilePath", dir + "/materials/a.m6" },
		{ "empty", "" },
	};
	EXPECT_EQ(labels, expected);
	// cancelled: the reference is as it was
	EXPECT_EQ(ref.m_filename.str(), a.toStdString());

	// a stored user-database path checks its button and keeps the text as stored; the file
	// field and the label show the resolved file (the folder the user knows), the label's tool
	// tip the text as stored below it
	QFile::copy(m_brickFile, m_userDir + "/u_10001.m6");
	// The same variable now starts from a placeholder path, so the dialog has to find the matching
	// button from the text.
	ref = refTo("U", "${User Material Database}/u_10001.m6");
	run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		EXPECT_TRUE(child<QRadioButton>("radioButtonRelativeFilePathUserMaterials")->isChecked());
		EXPECT_EQ(label(), "${User Material Database}/u_10001.m6");
		EXPECT_EQ(fileField()->filename(), m_userDir + "/u_10001.m6");
		const QLabel * shown = child<QLabel>("labelFileNameReference");
		EXPECT_EQ(shown->toolTip(), m_userDir + "/u_10001.m6\n${User Material Database}/u_10001.m6");
		// whole where the label is wide enough, else cut in the middle, never wider than the label
		EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width());
		// Whether the path fits depends on the font and the width of the label, so the cut form is
		// checked only if the text differs from the full path. 0x2026 is the ellipsis character;
		// the file name at the end must stay readable.
		if (shown->text() != m_userDir + "/u_10001.m6") {
			EXPECT_TRUE(shown->text().contains(QChar(0x2026))) << shown->text().toStdString();
			EXPECT_TRUE(shown->text().endsWith("u_10001.m6")) << shown->text().toStdString();
		}
		// Cut or not, the visible text has to be the resolved path and must not show a
		// placeholder.
		EXPECT_FALSE(shown->text().contains("${")) << shown->text().toStdString();
	}, false);
}


TEST_F(MaterialReferenceDialog, WithoutProjectFileTheLabelIsTheFileNameAndCopyingAsksToSave) {
	// The test depends on starting without a project. createProject() then gives one that has no
	// file, which is the state under test.
	ASSERT_FALSE(handler().isValid());
	handler().createProject();
	ASSERT_TRUE(handler().projectFile().isEmpty());
	HYGRION::MaterialReference ref = refTo("Brick", m_brickFile);
	std::vector<std::string> labels;
	const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		for (const char * button : { "radioButtonRelativeFilePathProjectDir", "radioButtonRelativeFilePathMaterialDir",
									 "radioButtonRelativeFilePathUserMaterials", "radioButtonAbsoluteFilePath" })
		{
			// Without a project file there is no folder to be relative to, and the label keeps the
			// absolute path for the database buttons too.
			child<QRadioButton>(button)->setChecked(true);
			labels.push_back(label().toStdString());
		}
		// Both buttons copy into the project folder, so each one asks to save first. That accounts
		// for the two boxes expected below.
		child<QPushButton>("pushButtonImportDataFile")->click();
		child<QPushButton>("pushButtonCopyMaterialFile")->click();
	}, true, { click(QMessageBox::Ok), click(QMessageBox::Ok) });
	EXPECT_EQ(labels, std::vector<std::string>(4, m_brickFile.toStdString()));
	ASSERT_EQ(r.m_boxes.size(), 2u);
	for (const ModalScript::Seen & box : r.m_boxes) {
		EXPECT_EQ(box.m_title, "Missing project file");
		EXPECT_EQ(box.m_text, "Please save the project first!");
	}
	// The missing project file stops only the copying: OK still accepts the reference with its
	// absolute path.
	EXPECT_TRUE(r.m_accepted);
	EXPECT_EQ(ref.m_filename.str(), m_brickFile.toStdString());
}


TEST_F(MaterialReferenceDialog, AcceptanceChecksNameDuplicatesAndFile) {
	openProject(test::materialXml("Brick", "${Project Directory}/materials/brick_hygrothermal_7.m6")
				+ test::materialXml("Plaster", "${Project Directory}/materials/brick_hygrothermal_7.m6"), "");
	struct Case {
		const char *	m_name;
		QString			m_file;
		int				m_idx;
		// A null pointer stands for the "does not exist" message, which is put together from
		// m_file in the loop.
		const char *	m_message;	// empty: accepted
	};
	const QString missing = m_dir + "/materials/missing.m6";
	// "Brick" has index 0 and "Plaster" index 1. Index 1 with the name "Brick" is therefore a
	// clash with another reference, while index 0 keeps its own name. A folder is refused like a
	// missing file.
	const Case cases[] = {
		{ "", m_brickFile, -1, "Please enter an ID name!" },
		{ "Brick", m_brickFile, -1,
		  "A material reference with ID name 'Brick' exists already. Please select a different ID name!" },
		{ "Brick", m_brickFile, 1,
		  "A material reference with ID name 'Brick' exists already. Please select a different ID name!" },
		// keeping the name of the edited reference is no duplicate
		{ "Brick", m_brickFile, 0, "" },
		// compared exactly: a trailing blank is another name, and it is kept
		{ "Brick ", m_brickFile, -1, "" },
		{ "New", missing, -1, nullptr },
		{ "New", m_dir + "/materials", -1, nullptr },
		{ "New", "", -1, "Material file '' does not exist. Please select a valid material file!" },
	};
	for (const Case & c : cases) {
		// Made anew for each case, so that "Start" after a refusal proves that the reference
		// wasn't touched.
		HYGRION::MaterialReference ref = refTo("Start", m_brickFile);
		const test::ReferenceDialogRun r = run(ref, c.m_idx, [&](HyrMaterialReferenceEditDialog &) {
			child<QLineEdit>("lineEditName")->setText(c.m_name);
			typeFile(c.m_file);
		}, true, { click(QMessageBox::Ok) });
		// Tells null from empty: null builds the message with the file of this case, an empty text
		// means that the dialog has to accept.
		const std::string expected = c.m_message != nullptr ? std::string(c.m_message)
			: "Material file '" + c.m_file.toStdString() + "' does not exist. Please select a valid material file!";
		if (expected.empty()) {
			EXPECT_TRUE(r.m_accepted) << c.m_name;
			EXPECT_TRUE(r.m_boxes.empty()) << c.m_name;
			EXPECT_EQ(ref.m_displayName, c.m_name);
		}
		else {
			EXPECT_FALSE(r.m_accepted) << c.m_name;
			ASSERT_EQ(r.m_boxes.size(), 1u) << c.m_name;
			EXPECT_EQ(r.m_boxes[0].m_title, "Input error");
			EXPECT_EQ(r.m_boxes[0].m_text.toStdString(), expected);
			EXPECT_EQ(ref.m_displayName, "Start");
		}
	}
}


TEST_F(MaterialReferenceDialog, AcceptedReferenceGetsColourAndLabelPath) {
	openProject("", "");
	HYGRION::MaterialReference ref = refTo("Brick", m_brickFile);
	// The test never changes this value in the dialog, so it must come through OK unchanged.
	ref.m_hatchCode = 7;
	QColor shown;
	const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		// Read before the new colour is set: the button has to start with the reference's colour,
		// here the default of a new reference.
		shown = child<QtVela::ColorButton>("colorButton")->color();
		child<QtVela::ColorButton>("colorButton")->setColor(QColor(10, 20, 30));
		// The file stays the same, but the accepted path has to follow the button and become
		// relative to the project.
		child<QRadioButton>("radioButtonRelativeFilePathProjectDir")->setChecked(true);
	}, true);
	EXPECT_TRUE(r.m_accepted);
	EXPECT_EQ(shown.rgba(), HYGRION::MaterialReference().m_color.toQRgb());
	EXPECT_EQ(ref.m_color.toQRgb(), QColor(10, 20, 30).rgba());
	EXPECT_EQ(ref.m_filename.str(), "${Project Directory}/materials/brick_hygrothermal_7.m6");
	EXPECT_EQ(ref.m_hatchCode, 7u);
}


TEST_F(MaterialReferenceDialog, BaseParameterTableOfTheMaterial) {
	openProject("", "");
	HYGRION::MaterialReference ref = refTo("Brick", m_brickFile);
	std::vector<std::string> names, values, units, headers;
	run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		QTableWidget * table = child<QTableWidget>("tableWidgetBasePara");
		// An ASSERT inside the lambda leaves only the lambda. The lists then stay empty, and the
		// comparisons after run() fail too.
		ASSERT_EQ(table->rowCount(), 8);
		ASSERT_EQ(table->columnCount(), 3);
		for (int c = 0; c < 3; ++c) {
			headers.push_back(table->horizontalHeaderItem(c)->text().toStdString());
			EXPECT_EQ(table->horizontalHeaderItem(c)->font().weight(), QFont::Bold);
		}
		for (int r = 0; r < 8; ++r) {
			names.push_back(table->item(r, 0)->text().toStdString());
			values.push_back(table->item(r, 1)->text().toStdString());
			units.push_back(table->item(r, 2)->text().toStdString());
			// The values can't be edited or selected; the table is for display.
			EXPECT_EQ(table->item(r, 1)->flags(), Qt::ItemIsEnabled);
		}
	}, false);
	EXPECT_EQ(headers, std::vector<std::string>({ "Base parameter", "Value", "Unit" }));
	EXPECT_EQ(names, std::vector<std::string>({ "\u03c1", "cp", "\u03bb", "\u03bc", "Wsat", "W80", "Aw", "Kleff" }));
	// the values of the file, the moisture contents in kg/m3
	EXPECT_EQ(values, std::vector<std::string>({ "1800.0", "850", "0.600", "10.00", "280.0", "5.0", "0.20", "1e-08" }));
	EXPECT_EQ(units, std::vector<std::string>({ "kg/m\u00b3", "J/kgK", "W/mK", "-", "kg/m\u00b3", "kg/m\u00b3",
												"kg/m\u00b2s\u00bd", "s" }));

	// an unreadable file: every value "-"
	const QString bad = m_dir + "/bad.m6";
	ASSERT_TRUE(test::writeText(bad, "no material\n"));
	ref = refTo("Bad", bad);
	// The list still holds the eight values of the first run and would otherwise grow to sixteen.
	values.clear();
	run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		QTableWidget * table = child<QTableWidget>("tableWidgetBasePara");
		for (int r = 0; r < table->rowCount(); ++r)
			values.push_back(table->item(r, 1)->text().toStdString());
	}, false);
	// All eight rows stay in place, so the values of the previous material can't remain visible.
	EXPECT_EQ(values, std::vector<std::string>(8, "-"));
}


TEST_F(MaterialReferenceDialog, CopyIntoProjectProposesFreeNameAndConvertsToM6) {
	openProject("", "");
	const QString source = m_dir + "/outside/wall.mat";
	QDir().mkpath(m_dir + "/outside");
	// a material file of another name: read as it is, converted on request
	ASSERT_TRUE(QFile::copy(m_brickFile, source));
	// Occupies the name "wall.mat" in the target folder, which is what makes the dialog propose
	// "wall [2].mat".
	ASSERT_TRUE(QFile::copy(source, m_dir + "/materials/wall.mat"));
	const QByteArray oldBytes = test::fileBytes(source);

	HYGRION::MaterialReference ref = refTo("Wall", source);
	QString proposed;
	QString fieldAfter;
	QString labelAfter;
	const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		child<QPushButton>("pushButtonImportDataFile")->click();
		// click() returns only after both questions are answered and the file is copied and
		// converted, so the field already shows the result.
		fieldAfter = fileField()->filename();
		labelAfter = label();
	}, true, {
		[&proposed](QWidget * w) {
			// The proposal has to be read before answerText() replaces it with "wall2".
			if (QInputDialog * d = qobject_cast<QInputDialog *>(w))
				proposed = d->textValue();
			test::answerText("wall2")(w);
		},
		click(QMessageBox::Yes)
	});
	EXPECT_EQ(proposed, "wall [2].mat");
	ASSERT_EQ(r.m_boxes.size(), 2u) << r.m_boxes.back().m_text.toStdString();
	EXPECT_EQ(r.m_boxes[1].m_title, "Convert material");
	EXPECT_EQ(r.m_boxes[1].m_text, "Convert material file to m6-format?");
	// the copy stays beside the converted file
	EXPECT_EQ(test::fileBytes(m_dir + "/materials/wall2.mat"), oldBytes);
	const QString m6 = m_dir + "/materials/wall2.m6";
	ASSERT_TRUE(QFile::exists(m6));
	MM::Material converted;
	// Reads the result back as a material. An exception thrown here would fail the test.
	converted.read(KOR::Path(m6.toStdString()));
	EXPECT_EQ(fieldAfter, m6);
	EXPECT_EQ(labelAfter, "${Project Directory}/materials/wall2.m6");
	EXPECT_TRUE(r.m_accepted);
	EXPECT_EQ(ref.m_filename.str(), "${Project Directory}/materials/wall2.m6");
	// the source is untouched
	EXPECT_EQ(test::fileBytes(source), oldBytes);

	// converting again over the existing .m6 asks first; No keeps it and the .mat copy is used
	const QByteArray m6Bytes = test::fileBytes(m6);
	// Back to the source, as the first run left the reference on the converted file.
	ref = refTo("Wall", source);
	// Goes through the other copy button, which asks the same questions. The five answers are the
	// name, two overwrite questions for the .mat, the conversion and the overwrite question for
	// the .m6.
	const test::ReferenceDialogRun again = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		child<QPushButton>("pushButtonCopyMaterialFile")->click();
	}, true, { test::answerText("wall2"), click(QMessageBox::Yes), click(QMessageBox::Yes), click(QMessageBox::Yes),
			   click(QMessageBox::No) });
	EXPECT_EQ(texts(again.m_boxes), std::vector<std::string>({
		"",
		"Material file '" + (m_dir + "/materials/wall2.mat").toStdString() + "' exists already, overwrite?",
		"File '" + (m_dir + "/materials/wall2.mat").toStdString() + "' exists already, overwrite?",
		"Convert material file to m6-format?",
		"File '" + m6.toStdString() + "' exists already, overwrite?" }));
	EXPECT_EQ(test::fileBytes(m6), m6Bytes);
	// Without a converted file the reference has to fall back to the fresh .mat copy, not to the
	// old .m6.
	EXPECT_EQ(ref.m_filename.str(), "${Project Directory}/materials/wall2.mat");
}


TEST_F(MaterialReferenceDialog, CopyNeverDestroysAnExistingFile) {
	openProject("", "");
	const QString target = m_dir + "/materials/brick_hygrothermal_7.m6";
	const QByteArray targetBytes = test::fileBytes(target);

	// the same file, by its own name and through a link: nothing changes
	const QString link = m_dir + "/link.m6";
	// A symbolic link has another path but leads to the same file, so comparing the two path texts
	// wouldn't notice it.
	ASSERT_TRUE(QFile::link(target, link));
	for (const QString & source : { target, link }) {
		HYGRION::MaterialReference ref = refTo("Brick", source);
		const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
			child<QPushButton>("pushButtonImportDataFile")->click();
		}, false, { test::answerText("brick_hygrothermal_7"), click(QMessageBox::Yes), click(QMessageBox::Ok) });
		// Name, first overwrite question, error. The second overwrite question never appears,
		// because the files are recognised as the same before it.
		ASSERT_EQ(r.m_boxes.size(), 3u) << source.toStdString();
		EXPECT_EQ(r.m_boxes[2].m_title, "Write error");
		EXPECT_EQ(r.m_boxes[2].m_text, "Source and target file are the same.");
		EXPECT_EQ(test::fileBytes(target), targetBytes);
		// The link must still be a link and not have been replaced by a copy of the file.
		EXPECT_TRUE(QFileInfo(link).isSymLink());
	}

	// a copy that fails (the source is a folder) leaves the target as it was
	const QString folder = m_dir + "/folder.m6";
	QDir().mkpath(folder);
	HYGRION::MaterialReference ref = refTo("Brick", m_brickFile);
	const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		// A folder exists but can't be copied as a file, so the copy fails only after both
		// overwrite questions are answered with Yes.
		typeFile(folder);
		child<QPushButton>("pushButtonImportDataFile")->click();
	}, false, { test::answerText("brick_hygrothermal_7.m6"), click(QMessageBox::Yes), click(QMessageBox::Yes),
				click(QMessageBox::Ok) });
	EXPECT_EQ(texts(r.m_boxes), std::vector<std::string>({
		"",
		"Material file '" + target.toStdString() + "' exists already, overwrite?",
		"File '" + target.toStdString() + "' exists already, overwrite?",
		"Cannot copy file '" + folder.toStdString() + "' to '" + target.toStdString() + "'." }));
	EXPECT_EQ(test::fileBytes(target), targetBytes);
	// Hidden files are listed as well, so a temporary or backup file left by the failed copy would
	// show up here.
	EXPECT_EQ(QDir(m_dir + "/materials").entryList(QDir::Files | QDir::Hidden),
			  QStringList({ "brick_hygrothermal_7.m6" }));

	// answering No to either question keeps the target
	const QString other = m_dir + "/other.m6";
	ASSERT_TRUE(test::writeText(other, "other bytes"));
	// 'no' is the question that gets the No: 0 refuses the first one, 1 agrees to the first and
	// refuses the second.
	for (int no = 0; no < 2; ++no) {
		ref = refTo("Brick", other);
		std::vector<ModalScript::Step> answers = { test::answerText("brick_hygrothermal_7.m6") };
		answers.push_back(click(no == 0 ? QMessageBox::No : QMessageBox::Yes));
		if (no == 1)
			answers.push_back(click(QMessageBox::No));
		run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
			child<QPushButton>("pushButtonImportDataFile")->click();
			// After a refusal the field must still name the source, not the target that was never
			// written.
			EXPECT_EQ(fileField()->filename(), other);
		}, false, answers);
		EXPECT_EQ(test::fileBytes(target), targetBytes);
	}
}


TEST_F(MaterialReferenceDialog, TextEditorGetsTheAbsolutePath) {
	openProject("", "");
	const QString record = m_dir + "/editor-arguments.txt";
	const QString editor = m_dir + "/editor.sh";
	// The script writes each argument followed by "|" to the record file. A path that was split or
	// passed with extra arguments would give more than one "|".
	ASSERT_TRUE(test::writeText(editor, ("#!/bin/sh\nprintf '%s|' \"$@\" > '" + record + "'\n").toUtf8()));
	// Without the execute permission the script couldn't be started as a program.
	QFile::setPermissions(editor, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
	HyrSettings::instance().m_textEditorExecutable = editor;

	// typed relative to the working directory: the editor gets the absolute path
	const QString cwd = QDir::currentPath();
	// Makes the relative name typed below point to the brick file. The editor must not depend on
	// this folder, so it has to be given the full path.
	ASSERT_TRUE(QDir::setCurrent(m_dir));
	HYGRION::MaterialReference ref = refTo("Brick", m_brickFile);
	const test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		typeFile("materials/brick_hygrothermal_7.m6");
		child<QPushButton>("pushButtonEditTexteditor")->click();
	}, false);
	// The working directory belongs to the whole process and would otherwise affect the tests that
	// follow.
	QDir::setCurrent(cwd);
	EXPECT_TRUE(r.m_boxes.empty());
	QElapsedTimer timer;
	timer.start();
	QByteArray arguments;
	// The editor is a separate process, so its record may come later than the dialog's end. The
	// shell creates the file before printf fills it, hence the wait for content instead of
	// existence, for 20 seconds at most.
	while (arguments.isEmpty() && timer.elapsed() < 20000) {
		QApplication::processEvents();
		arguments = test::fileBytes(record);
	}
	EXPECT_EQ(arguments, (m_brickFile + "|").toUtf8());

	const test::ReferenceDialogRun missing = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		typeFile(m_dir + "/missing.m6");
		child<QPushButton>("pushButtonEditTexteditor")->click();
	}, false, { click(QMessageBox::Ok) });
	ASSERT_EQ(missing.m_boxes.size(), 1u);
	EXPECT_EQ(missing.m_boxes[0].m_title, "Invalid filename");
	EXPECT_EQ(missing.m_boxes[0].m_text, "Cannot edit file, file does not exist, yet.");
}


TEST_F(MaterialReferenceDialog, EditingABuiltInMaterialCopiesItFirstOrOpensItReadOnly) {
	openProject("", "");
	const QString builtIn = m_builtInDir + "/bricks/brick_7.m6";
	ASSERT_TRUE(QFile::copy(m_brickFile, builtIn));
	const QByteArray builtInBytes = test::fileBytes(builtIn);

	// No: the editor opens the built-in file, where nothing can be stored
	HYGRION::MaterialReference ref = refTo("Brick", "${Material Database}/bricks/brick_7.m6");
	// Both start as true, the opposite of what is expected, so an editor that never opened can't
	// pass for a read-only one.
	bool applyEnabled = true;
	bool okEnabled = true;
	QString editorTitle;
	test::ReferenceDialogRun r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		// The answers are No to copying, OK to the box after it, and then the editor itself, which
		// is inspected and rejected.
		child<QPushButton>("pushButtonMaterialEditor")->click();
	}, true, { click(QMessageBox::No), click(QMessageBox::Ok), [&](QWidget * w) {
		HyrMaterialEditDialog * editor = qobject_cast<HyrMaterialEditDialog *>(w);
		ASSERT_NE(editor, nullptr) << test::describeModal(w);
		QDialogButtonBox * box = editor->findChild<QDialogButtonBox *>("buttonBox");
		applyEnabled = box->button(QDialogButtonBox::Apply)->isEnabled();
		okEnabled = box->button(QDialogButtonBox::Ok)->isEnabled();
		editorTitle = editor->windowTitle();
		editor->reject();
	} });
	ASSERT_GE(r.m_boxes.size(), 2u);
	EXPECT_EQ(r.m_boxes[0].m_title, "Import material");
	EXPECT_FALSE(applyEnabled);
	EXPECT_FALSE(okEnabled);
	// Looking at the built-in file leaves the reference pointing at it, although the dialog was
	// accepted.
	EXPECT_EQ(ref.m_filename.str(), "${Material Database}/bricks/brick_7.m6");

	// Yes and a location: the copy is referenced and opened in the editor
	QString editedFile;
	r = run(ref, -1, [&](HyrMaterialReferenceEditDialog &) {
		child<QPushButton>("pushButtonMaterialEditor")->click();
	}, true, { click(QMessageBox::Yes), [](QWidget * w) {
		HyrMaterialSelectSavePathDialog * d = qobject_cast<HyrMaterialSelectSavePathDialog *>(w);
		ASSERT_NE(d, nullptr) << test::describeModal(w);
		// Location 1 is the materials folder of the project. The name below has no suffix, so the
		// dialog has to add ".m6".
		d->findChild<QRadioButton *>("radioButtonLoc1")->setChecked(true);
		d->findChild<QLineEdit *>("lineEditFilename")->setText("my_brick");
		test::pressButtonBox(d, QDialogButtonBox::Ok);
	}, [&](QWidget * w) {
		HyrMaterialEditDialog * editor = qobject_cast<HyrMaterialEditDialog *>(w);
		ASSERT_NE(editor, nullptr) << test::describeModal(w);
		// Read while the editor is open, to show that the reference dialog had already switched to
		// the copy.
		editedFile = label();
		QDialogButtonBox * box = editor->findChild<QDialogButtonBox *>("buttonBox");
		// The first part left okEnabled false, so a true value can come only from this editor,
		// which works on a file that can be written.
		okEnabled = box->button(QDialogButtonBox::Ok)->isEnabled();
		editor->reject();
	} });
	const QString copy = m_dir + "/materials/my_brick.m6";
	EXPECT_EQ(test::fileBytes(copy), builtInBytes);
	EXPECT_EQ(editedFile, "${Project Directory}/materials/my_brick.m6");
	EXPECT_TRUE(okEnabled);
	EXPECT_TRUE(r.m_accepted);
	EXPECT_EQ(ref.m_filename.str(), "${Project Directory}/materials/my_brick.m6");
	// The built-in file has to be the same after both ways, as only the copy may ever be edited.
	EXPECT_EQ(test::fileBytes(builtIn), builtInBytes);
}


TEST_F(MaterialReferenceDialog, SaveLocationReferenceFollowsLocationAndName) {
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	// The part without a project has to come first, because createProject() below enables the
	// project locations for the rest of the test.
	ASSERT_FALSE(handler.isValid());

	// without a project the project locations are disabled and the user database is taken
	for (int location : { 0, 1 }) {
		// Asks for a project location that isn't available, and location 2 has to be checked in
		// its place.
		const SaveLocationView v = runSaveLocation(location, "brick");
		EXPECT_TRUE(v.m_accepted);
		EXPECT_EQ(v.m_checked, "radioButtonLoc2") << location;
		EXPECT_FALSE(v.m_loc0Enabled);
		EXPECT_FALSE(v.m_loc1Enabled);
		EXPECT_EQ(v.m_reference, "${User Material Database}/brick.m6");
	}

	// The project has no file yet. That is enough here, since the reference holds a placeholder
	// and not a real folder.
	handler.createProject();
	struct Case { int m_location; const char * m_name; const char * m_reference; };
	// The suffix is added unless the name already ends in ".m6". Case matters: "brick.M6" isn't
	// recognised and becomes "brick.M6.m6".
	const Case cases[] = {
		{ 0, "brick", "${Project Directory}/brick.m6" },
		{ 1, "brick", "${Project Directory}/materials/brick.m6" },
		{ 1, "brick.m6", "${Project Directory}/materials/brick.m6" },
		{ 2, "brick", "${User Material Database}/brick.m6" },
		// the dialog checks nothing: an empty name gives the bare suffix
		{ 1, "", "${Project Directory}/materials/.m6" },
		{ 2, "brick.M6", "${User Material Database}/brick.M6.m6" },
	};
	for (const Case & c : cases) {
		const SaveLocationView v = runSaveLocation(c.m_location, c.m_name);
		EXPECT_TRUE(v.m_loc0Enabled);
		EXPECT_TRUE(v.m_nameRowVisible);
		EXPECT_FALSE(v.m_pathRowVisible);
		EXPECT_EQ(v.m_reference, c.m_reference) << c.m_location << " " << c.m_name;
	}

	// the absolute location takes the path as typed, also without ".m6"
	SaveLocationView v = runSaveLocation(3, "brick", [](HyrMaterialSelectSavePathDialog & d) {
		QtVela::BrowseFilenameWidget * path = d.findChild<QtVela::BrowseFilenameWidget *>("lineEditFilepath");
		path->setFilename("/somewhere/else/brick");
		emit path->editingFinished();
	});
	EXPECT_EQ(v.m_checked, "radioButtonLoc3");
	EXPECT_FALSE(v.m_nameRowVisible);
	EXPECT_TRUE(v.m_pathRowVisible);
	EXPECT_EQ(v.m_reference, "/somewhere/else/brick");

	// back from the absolute location: the name row and the reference from the name again
	v = runSaveLocation(3, "brick", [](HyrMaterialSelectSavePathDialog & d) {
		// The name given to select() must have been kept while its row was hidden.
		d.findChild<QRadioButton *>("radioButtonLoc1")->setChecked(true);
	});
	EXPECT_TRUE(v.m_nameRowVisible);
	EXPECT_FALSE(v.m_pathRowVisible);
	EXPECT_EQ(v.m_reference, "${Project Directory}/materials/brick.m6");

	// typing follows at once
	v = runSaveLocation(2, "brick", [](HyrMaterialSelectSavePathDialog & d) {
		// setText() sends textChanged but neither textEdited nor editingFinished, so the reference
		// has to follow without the field being left.
		d.findChild<QLineEdit *>("lineEditFilename")->setText("wall");
	});
	EXPECT_EQ(v.m_reference, "${User Material Database}/wall.m6");
}


