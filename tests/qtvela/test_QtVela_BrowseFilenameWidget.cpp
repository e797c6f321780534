/*
 * Runs QtVela::BrowseFilenameWidget, a line edit with a browse button beside it, through its
 * layout, text handling, read-only state, file dialogs and tool tip. Texts go in through
 * setFilename(), which normalises them, or setup(), which also fixes how the dialog will look, and
 * come back through the line edit and filename(). Where a dialog is expected, a test::DialogDriver
 * is created first and the button clicked afterwards, because the driver's callback has to answer
 * the modal dialog while the click is still running. Signal spies on the widget then tell whether
 * its users were notified, and how often.
 */
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <gtest/gtest.h>

#include <QtVela_BrowseFilenameWidget.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"
#include "QtVelaTestSupport.h"


TEST(QtVelaBrowseFilenameWidget, Construction) {
	QtVela::BrowseFilenameWidget w(nullptr);
	// The two pointers are dereferenced further down, so a null has to end the test here with an
	// assertion instead of crashing it.
	ASSERT_NE(w.m_lineEdit, nullptr);
	ASSERT_NE(w.m_toolBtn, nullptr);
	EXPECT_EQ(w.m_toolBtn->text(), "...");
	// qobject_cast gives null for a layout of another class as well as for a missing one, so the
	// next assertion covers both.
	QHBoxLayout * layout = qobject_cast<QHBoxLayout *>(w.layout());
	ASSERT_NE(layout, nullptr);
	ASSERT_EQ(layout->count(), 2);
	EXPECT_EQ(layout->itemAt(0)->widget(), w.m_lineEdit);
	EXPECT_EQ(layout->itemAt(1)->widget(), w.m_toolBtn);
	EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));

	// signals of the line edit pass straight through
	QSignalSpy finished(&w, &QtVela::BrowseFilenameWidget::editingFinished);
	QSignalSpy returned(&w, &QtVela::BrowseFilenameWidget::returnPressed);
	// Signals are public member functions in Qt, so they can be emitted from outside. That tests
	// the forwarding alone, without key presses or focus changes.
	emit w.m_lineEdit->editingFinished();
	emit w.m_lineEdit->returnPressed();
	EXPECT_EQ(finished.count(), 1);
	EXPECT_EQ(returned.count(), 1);
}


TEST(QtVelaBrowseFilenameWidget, FilenameTexts) {
	QtVela::BrowseFilenameWidget w(nullptr);
	QSignalSpy finished(&w, &QtVela::BrowseFilenameWidget::editingFinished);
	const struct {
		const char * given;
		const char * shown;
	} cases[] = {
		{"/data/a/../b/", "/data/b"},
		{"./x/y", "x/y"},
		{"a\\b\\c", "a/b/c"},
		{" /x/y ", "/x/y"},
		{"\t/x/y/\r", "/x/y"},
		{"a/../b", "a/../b"},			// relative: ".." stays
		{"${Project Directory}/../b", "${Project Directory}/../b"},
		{"c:\\data\\f.txt", "C:/data/f.txt"},
		{"/", "/"},
		{"", ""},
	};
	// One widget serves all rows, and setup() overwrites what setFilename() left. For " /x/y " the
	// field shows "/x/y" after setFilename(), then " /x/y " with its blanks after setup().
	for (const auto & c : cases) {
		w.setFilename(c.given);
		EXPECT_EQ(w.m_lineEdit->text(), c.shown) << c.given;
		// setup() shows the text exactly as given
		w.setup(c.given, true, true, QString(), true);
		EXPECT_EQ(w.m_lineEdit->text(), c.given) << c.given;
		// filename() strips surrounding whitespace and does no path clean-up: after setup() with
		// "a\b\c" the backslashes come back unchanged.
		EXPECT_EQ(w.filename(), QString(c.given).trimmed()) << c.given;
	}
	// The spy was connected before the loop, so this zero covers the ten setFilename() and the ten
	// setup() calls together.
	EXPECT_EQ(finished.count(), 0);

	// read-only: no editing, no browsing; and back
	w.setReadOnly(true);
	EXPECT_TRUE(w.m_lineEdit->isReadOnly());
	EXPECT_FALSE(w.m_toolBtn->isEnabled());
	{
		// The action is empty because no dialog may open. The disabled button ignores the mouse
		// event, so handled() has to stay false.
		test::DialogDriver driver([](QWidget *) {});
		QTest::mouseClick(w.m_toolBtn, Qt::LeftButton);
		EXPECT_FALSE(driver.handled());
	}
	w.setReadOnly(false);
	EXPECT_FALSE(w.m_lineEdit->isReadOnly());
	EXPECT_TRUE(w.m_toolBtn->isEnabled());
}


namespace {

// One combination of the two setup() flags, followed by the dialog properties it has to produce.
// The name only labels failure messages.
struct DialogMode {
	bool					filenameMode;
	bool					fileMustExist;
	QFileDialog::FileMode	fileMode;
	QFileDialog::AcceptMode	acceptMode;
	const char *			caption;
	bool					withFilter;		// the stored filter, else none
	bool					ownParent;		// the widget is the dialog's parent, else none
	const char *			name;
};

// The four rows cover both values of both flags. With the native-dialog option switched on and off
// for each row, DialogModes runs eight rounds.
const DialogMode MODES[] = {
	{true,  true,  QFileDialog::ExistingFile, QFileDialog::AcceptOpen, "Select filename",  true,  false, "open file"},
	{true,  false, QFileDialog::AnyFile,      QFileDialog::AcceptSave, "Select filename",  true,  true,  "save file"},
	{false, true,  QFileDialog::Directory,    QFileDialog::AcceptOpen, "Select filename",  false, true,  "existing directory"},
	{false, false, QFileDialog::AnyFile,      QFileDialog::AcceptSave, "Select directory", false, true,  "new directory"},
};

// The double semicolon separates two entries, which the dialog has to report as two name filters.
const char * const FILTER = "Climate files (*.c6b *.epw);;All files (*)";

} // namespace


// Each round opens the dialog twice on the same widget: first cancelled, to show that nothing
// changes, then accepted with a chosen path. The spies keep counting across both, so the order of
// the two halves matters.
TEST(QtVelaBrowseFilenameWidget, DialogModes) {
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	const QString dir = tmp.path();
	// a name with a backslash (allowed on this system): shown as returned, not as a path
	// would be normalised
	ASSERT_TRUE(test::writeText(dir + "/old\\climate.epw", "x"));
	// The "existing directory" row picks this folder, so it has to be there before the dialog is
	// asked to accept it.
	ASSERT_TRUE(QDir().mkdir(dir + "/results"));
	// Taken from a plain QFileDialog, so that the expectation for rows without a filter does not
	// depend on Qt's own default wording.
	const QStringList defaultFilters = QFileDialog().nameFilters();

	for (const DialogMode & m : MODES) {
		for (bool dontUseNative : {true, false}) {
			// The window is declared before the widget so that it is destroyed after it. The other
			// way round, the parent would delete a child that lives on the stack.
			QWidget window;
			QtVela::BrowseFilenameWidget w(&window);
			w.setup("  " + dir + "/start.epw ", m.filenameMode, m.fileMustExist, FILTER, dontUseNative);
			QSignalSpy finished(&w, &QtVela::BrowseFilenameWidget::editingFinished);
			QSignalSpy returned(&w, &QtVela::BrowseFilenameWidget::returnPressed);

			// what the dialog shows; cancelled: nothing changes
			auto check = [&](QFileDialog * dlg) {
				EXPECT_EQ(dlg->windowTitle(), m.caption) << m.name;
				EXPECT_EQ(dlg->fileMode(), m.fileMode) << m.name;
				EXPECT_EQ(dlg->acceptMode(), m.acceptMode) << m.name;
				const QStringList filters = m.withFilter ? QStringList{"Climate files (*.c6b *.epw)", "All files (*)"}
														 : defaultFilters;
				EXPECT_EQ(dlg->nameFilters(), filters) << m.name;
				EXPECT_EQ(dlg->parentWidget(), m.ownParent ? &w : nullptr) << m.name;
				EXPECT_EQ(dlg->testOption(QFileDialog::DontUseNativeDialog), dontUseNative) << m.name;
				EXPECT_FALSE(dlg->testOption(QFileDialog::ShowDirsOnly)) << m.name;
				// started at the trimmed text
				EXPECT_EQ(QDir(dlg->directory()).canonicalPath(), QDir(dir).canonicalPath()) << m.name;
			};
			{
				test::DialogDriver driver([&](QWidget * widget) {
					QFileDialog * dlg = qobject_cast<QFileDialog *>(widget);
					ASSERT_NE(dlg, nullptr);
					check(dlg);
					dlg->reject();
				});
				// click() comes back once the dialog has been closed, so the checks below see the
				// state after cancelling.
				w.m_toolBtn->click();
				EXPECT_TRUE(driver.handled()) << m.name;
			}
			EXPECT_EQ(w.m_lineEdit->text(), "  " + dir + "/start.epw ") << m.name;
			EXPECT_EQ(finished.count(), 0) << m.name;
			EXPECT_EQ(returned.count(), 0) << m.name;

			// chosen: shown as returned, editingFinished() once, after the dialog closed
			QString chosen;
			// Rows that demand an existing target get one created above, since the dialog would
			// refuse anything else. The other rows get a name that is not there yet.
			if (m.filenameMode)
				chosen = m.fileMustExist ? dir + "/old\\climate.epw" : dir + "/new\\climate.epw";
			else
				chosen = m.fileMustExist ? dir + "/results" : dir + "/new\\results";
			// Starts as true, so that the check below also fails if the signal does not arrive at
			// all.
			bool dialogOpenAtSignal = true;
			QObject::connect(&w, &QtVela::BrowseFilenameWidget::editingFinished, &window, [&]() {
				dialogOpenAtSignal = QApplication::activeModalWidget() != nullptr;
			});
			{
				test::DialogDriver driver([&](QWidget * widget) {
					QFileDialog * dlg = qobject_cast<QFileDialog *>(widget);
					ASSERT_NE(dlg, nullptr);
					test::typeFileName(dlg, chosen);
					// QFileDialog::accept() checks the name as OK does
					static_cast<QDialog *>(dlg)->accept();
					// accept() keeps the dialog open when it refuses a name, so a hidden dialog
					// shows that the chosen path was taken.
					EXPECT_FALSE(dlg->isVisible()) << m.name;
				});
				w.m_toolBtn->click();
				EXPECT_TRUE(driver.handled()) << m.name;
			}
			EXPECT_EQ(w.m_lineEdit->text(), chosen) << m.name;
			// The count was 0 after the cancelled dialog, so this 1 belongs to the accepted one.
			EXPECT_EQ(finished.count(), 1) << m.name;
			EXPECT_FALSE(dialogOpenAtSignal) << m.name;
			EXPECT_EQ(returned.count(), 0) << m.name;
		}
	}
}


TEST(QtVelaBrowseFilenameWidget, BeforeSetupAndFocusChanges) {
	// before setup(): an existing file, no filter, Qt's own dialog
	QTemporaryDir tmp;
	ASSERT_TRUE(tmp.isValid());
	QWidget window;
	QtVela::BrowseFilenameWidget w(&window);
	QVBoxLayout * layout = new QVBoxLayout(&window);
	layout->addWidget(&w);
	window.show();
	// Keyboard focus needs an active window. Without it setFocus() would not take hold, and
	// opening the dialog could not take the focus away from the line edit.
	QApplication::setActiveWindow(&window);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

	// the line edit has the focus and was edited; the dialog takes the focus: the line edit's
	// editingFinished() while the dialog is open does not reach the widget's users
	w.m_lineEdit->setFocus();
	QTest::keyClicks(w.m_lineEdit, tmp.path() + "/a.txt");
	// Both spies are connected after the typing, so they record just what happens while the dialog
	// opens and closes.
	QSignalSpy finished(&w, &QtVela::BrowseFilenameWidget::editingFinished);
	QSignalSpy lineFinished(w.m_lineEdit, &QLineEdit::editingFinished);
	{
		test::DialogDriver driver([&](QWidget * widget) {
			QFileDialog * dlg = qobject_cast<QFileDialog *>(widget);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->fileMode(), QFileDialog::ExistingFile);
			EXPECT_EQ(dlg->windowTitle(), "Select filename");
			EXPECT_TRUE(dlg->testOption(QFileDialog::DontUseNativeDialog));
			EXPECT_EQ(dlg->nameFilters(), QFileDialog().nameFilters());
			dlg->reject();
		});
		w.m_toolBtn->click();
		EXPECT_TRUE(driver.handled());
	}
	// Guards the premise of the next check: if the line edit had not emitted anything, a count of
	// zero on the widget would prove nothing.
	EXPECT_GE(lineFinished.count(), 1);
	EXPECT_EQ(finished.count(), 0);
	EXPECT_EQ(w.filename(), tmp.path() + "/a.txt");
}


// A path longer than the field shows whole as the field's tool tip; one that fits has none.
TEST(QtVelaBrowseFilenameWidget, ACutPathIsItsToolTip) {
	QtVela::BrowseFilenameWidget w(nullptr);
	const QString path = "${Project Directory}/materials/a/long/way/down/to/the/InsulatingPlaster_102.m6";
	// 160 pixels, shared with the browse button, are far too few for the long path but enough for
	// "a.m6".
	w.resize(160, w.sizeHint().height());
	w.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
	w.setFilename(path);
	EXPECT_EQ(w.m_lineEdit->toolTip(), path);
	w.setFilename("a.m6");
	EXPECT_TRUE(w.m_lineEdit->toolTip().isEmpty());
	// The long path is put back first, so that the widening alone has to remove the tool tip.
	w.setFilename(path);
	// wide enough: the whole text shows
	w.resize(w.m_lineEdit->fontMetrics().horizontalAdvance(path) + 200, w.height());
	// Lets pending layout and resize events reach the line edit before its tool tip is read.
	QCoreApplication::processEvents();
	EXPECT_TRUE(w.m_lineEdit->toolTip().isEmpty());
}
