/*
 * Drives three editors for texts in several languages, a single line with a button, a form with
 * three rows and a dialog around that form, and checks the value each holds after calls, typing
 * and signals. Child widgets are looked up by object name, so these names must stay as they are.
 * The button of the single line opens the dialog with the editor's languages and value; accepting
 * brings the value back, rejecting drops it. The steps to run inside a dialog are handed to a
 * driver object before the click that opens it.
 */
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

#include <gtest/gtest.h>

#include <KOR_MultiLanguageString.h>

#include <QtVela_LanguageStringEditDialog3.h>
#include <QtVela_LanguageStringEditWidget1.h>
#include <QtVela_LanguageStringEditWidget3.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"

namespace {

// Looks through all levels below w, so a dialog's nested fields are found as well. A missing child
// is reported by name and returned as null without ending the test. The child still belongs to its
// parent.
template <class T>
T * child(QWidget & w, const char * name) {
	T * c = w.findChild<T *>(name);
	EXPECT_NE(c, nullptr) << name;
	return c;
}

// Builds a value from its coded form, in which parts are separated by " |": "DE: Wand |FR: Mur"
// holds "Wand" for "de" and "Mur" for "fr".
KOR::MultiLanguageString text(const char * encoded) {
	return KOR::MultiLanguageString(encoded);
}

} // namespace


TEST(QtVelaLanguageStringEditWidget1, Form) {
	QtVela::LanguageStringEditWidget1 w(nullptr);
	EXPECT_EQ(w.objectName(), "QtVela__LanguageStringEditWidget1");
	EXPECT_EQ(w.windowTitle(), "Form");
	EXPECT_EQ(w.size(), QSize(394, 22));
	QLayout * layout = w.findChild<QLayout *>("horizontalLayout");
	ASSERT_NE(layout, nullptr);
	// Without margins of its own the editor lines up with plain fields in a surrounding layout.
	EXPECT_EQ(layout->contentsMargins(), QMargins(0, 0, 0, 0));
	QToolButton * button = child<QToolButton>(w, "toolButton");
	ASSERT_NE(button, nullptr);
	EXPECT_EQ(button->text(), "...");
	ASSERT_NE(child<QLineEdit>(w, "lineEdit"), nullptr);
	EXPECT_TRUE(w.m_dialogTitle.isEmpty());
	EXPECT_EQ(w.string(), KOR::MultiLanguageString());
}


TEST(QtVelaLanguageStringEditWidget1, EditCurrentLanguage) {
	QtVela::LanguageStringEditWidget1 w(nullptr);
	// The arguments are the language edited in the line, the third language for the dialog, and
	// whether the dialog lets the user choose another third language.
	w.initLanguages("de", "it", false);
	QLineEdit * line = child<QLineEdit>(w, "lineEdit");
	ASSERT_NE(line, nullptr);
	// The counts of this spy add up over the whole test, so a new step that changes the line
	// shifts the numbers expected after it.
	QSignalSpy changed(&w, &QtVela::LanguageStringEditWidget1::textChanged);

	// only an English text: shown, and stored as the German text
	w.setString(text("EN: Wall"));
	EXPECT_EQ(line->text(), "Wall");
	EXPECT_EQ(w.string().string("de", false), "Wall");
	EXPECT_EQ(w.string().string("en", false), "Wall");
	ASSERT_EQ(changed.count(), 1);
	// The signal carries the value after the English text has been taken over as German, not the
	// one passed to setString().
	EXPECT_EQ(changed.at(0).at(0).value<KOR::MultiLanguageString>(), w.string());

	// the current language's own text is shown; the same text again changes nothing
	w.setString(text("DE: Wand |EN: Wall"));
	EXPECT_EQ(line->text(), "Wand");
	EXPECT_EQ(changed.count(), 2);
	w.setString(text("DE: Wand |FR: Mur"));
	// The signal follows the text in the line, not the value: "Wand" stays, so nothing is sent,
	// although English has gone and French has come. Code that must see each change of the value
	// cannot rely on textChanged() alone.
	EXPECT_EQ(changed.count(), 2);
	EXPECT_EQ(w.string(), text("DE: Wand |FR: Mur"));

	// typing stores the current language's text
	line->clear();
	// keyClicks() inserts at the cursor, so without clearing the line first the new text would be
	// added to "Wand".
	QTest::keyClicks(line, "Außenwand");
	EXPECT_EQ(w.string().string("de", false), "Außenwand");
	EXPECT_EQ(w.string().string("fr", false), "Mur");

	// clearing removes the German text
	line->clear();
	EXPECT_FALSE(w.string().hasLanguage("de"));
	EXPECT_TRUE(w.string().hasLanguage("fr"));
	line->setText("   ");
	// A text of blanks alone counts as no text: the line shows three blanks, but no German entry
	// is stored.
	EXPECT_FALSE(w.string().hasLanguage("de"));

	// setText() stores without touching the line or a signal
	const int emitted = static_cast<int>(changed.count());
	w.setText("Innenwand");
	EXPECT_EQ(w.string().string("de", false), "Innenwand");
	// Line and value now differ: the line still has the three blanks, the value holds "Innenwand".
	EXPECT_EQ(line->text(), "   ");
	EXPECT_EQ(changed.count(), emitted);

	// an empty value: empty line
	w.setString(KOR::MultiLanguageString());
	EXPECT_EQ(line->text(), "");

	// read-only: the line only
	w.setReadOnly(true);
	EXPECT_TRUE(line->isReadOnly());
	// The button stays usable so that the other languages can still be looked at; the dialog it
	// opens is then read-only.
	EXPECT_TRUE(child<QToolButton>(w, "toolButton")->isEnabled());

	// editingFinished of the line passes through
	QSignalSpy finished(&w, &QtVela::LanguageStringEditWidget1::editingFinished);
	// Emitted by hand, so the test needs neither a focus change nor the Return key.
	emit line->editingFinished();
	EXPECT_EQ(finished.count(), 1);
}


TEST(QtVelaLanguageStringEditWidget3, Form) {
	// The second argument says whether the third language can be chosen. With false it is "it",
	// and the list stays empty.
	QtVela::LanguageStringEditWidget3 w("de", false, nullptr);
	EXPECT_EQ(w.objectName(), "QtVela__LanguageStringEditWidget3");
	EXPECT_EQ(w.windowTitle(), "Form");
	EXPECT_EQ(w.size(), QSize(414, 120));
	QGridLayout * grid = w.findChild<QGridLayout *>("gridLayout");
	ASSERT_NE(grid, nullptr);
	EXPECT_EQ(grid->contentsMargins(), QMargins(0, 0, 0, 0));
	EXPECT_EQ(grid->columnStretch(1), 1);
	EXPECT_EQ(child<QLabel>(w, "labelLanguageSelection")->text(), "Third language:");
	ASSERT_NE(w.findChild<QFormLayout *>("formLayout"), nullptr);

	// all three rows; the captions show the languages
	EXPECT_EQ(child<QLabel>(w, "labelEnglishLanguageCaption")->text(), "en");
	EXPECT_EQ(child<QLabel>(w, "labelCurrentLanguageCaption")->text(), "de");
	EXPECT_EQ(child<QLabel>(w, "labelThirdLanguageCaption")->text(), "it");
	// The widget is never shown, so isVisible() would be false for each child; isVisibleTo(&w)
	// tells whether the child would appear together with w.
	for (const char * name : {"lineEditEnglish", "lineEditCurrent", "lineEdit3rdLanguage"})
		EXPECT_TRUE(child<QLineEdit>(w, name)->isVisibleTo(&w)) << name;

	// third language not selectable: no selection, but the "it" row is editable
	QComboBox * combo = child<QComboBox>(w, "comboBoxThirdLanguage");
	EXPECT_FALSE(combo->isVisibleTo(&w));
	EXPECT_FALSE(child<QLabel>(w, "labelLanguageSelection")->isVisibleTo(&w));
	EXPECT_EQ(combo->count(), 0);
	EXPECT_EQ(w.thirdLanguage(), "it");
	QLineEdit * third = child<QLineEdit>(w, "lineEdit3rdLanguage");
	EXPECT_FALSE(third->isReadOnly());
	QTest::keyClicks(third, "Parete");
	EXPECT_EQ(w.string().string("it", false), "Parete");
}


TEST(QtVelaLanguageStringEditWidget3, Languages) {
	// current language English: two rows, English edited in the current-language row
	{
		// A separate English row would edit the same text a second time, so it is hidden and
		// lineEditCurrent works on "en".
		QtVela::LanguageStringEditWidget3 w("en", false, nullptr);
		EXPECT_FALSE(child<QLineEdit>(w, "lineEditEnglish")->isVisibleTo(&w));
		EXPECT_FALSE(child<QLabel>(w, "labelEnglishLanguageCaption")->isVisibleTo(&w));
		EXPECT_TRUE(child<QLineEdit>(w, "lineEditCurrent")->isVisibleTo(&w));
		EXPECT_TRUE(child<QLineEdit>(w, "lineEdit3rdLanguage")->isVisibleTo(&w));
		EXPECT_EQ(child<QLabel>(w, "labelCurrentLanguageCaption")->text(), "en");
		w.set(text("EN: Wall |IT: Parete"));
		EXPECT_EQ(child<QLineEdit>(w, "lineEditCurrent")->text(), "Wall");
		EXPECT_EQ(child<QLineEdit>(w, "lineEdit3rdLanguage")->text(), "Parete");
		child<QLineEdit>(w, "lineEditCurrent")->setText("Outer wall");
		// Comparing the whole value also shows that the Italian text was not touched by the edit.
		EXPECT_EQ(w.string(), text("EN: Outer wall |IT: Parete"));
	}

	// selectable: the list, starting with "cz"
	QtVela::LanguageStringEditWidget3 w("de", true, nullptr);
	QComboBox * combo = child<QComboBox>(w, "comboBoxThirdLanguage");
	QLabel * caption = child<QLabel>(w, "labelThirdLanguageCaption");
	QLineEdit * third = child<QLineEdit>(w, "lineEdit3rdLanguage");
	EXPECT_TRUE(combo->isVisibleTo(&w));
	QStringList items;
	for (int i = 0; i < combo->count(); ++i)
		items << combo->itemText(i);
	// The order is fixed and not alphabetical ("fr" comes before "es"), and "de" is listed
	// although it is the current language here.
	EXPECT_EQ(items, QStringList({"cz", "de", "fr", "es", "it", "pl", "ru", "zh"}));
	EXPECT_EQ(combo->currentText(), "cz");
	EXPECT_EQ(caption->text(), "cz");
	EXPECT_EQ(w.thirdLanguage(), "cz");

	// set(): exactly the three texts, no fallback
	QSignalSpy changed(&w, &QtVela::LanguageStringEditWidget3::textChanged);
	w.set(text("DE: Wand |EN: Wall |FR: Mur"));
	EXPECT_EQ(child<QLineEdit>(w, "lineEditEnglish")->text(), "Wall");
	EXPECT_EQ(child<QLineEdit>(w, "lineEditCurrent")->text(), "Wand");
	EXPECT_EQ(third->text(), "");
	// There is no "cz" text, so the third line is empty; the French text has no row at this point
	// but is kept in the value.
	EXPECT_EQ(w.string(), text("DE: Wand |EN: Wall |FR: Mur"));

	// choosing a language in the list shows its text
	combo->setCurrentText("fr");
	EXPECT_EQ(w.thirdLanguage(), "fr");
	EXPECT_EQ(caption->text(), "fr");
	EXPECT_EQ(third->text(), "Mur");
	third->setText("Mur extérieur");
	EXPECT_EQ(w.string().string("fr", false), "Mur extérieur");
	// set() accounts for two signals only, because the third line was empty and stayed so.
	EXPECT_EQ(changed.count(), 1 + 1 + 1 + 1);	// "Wall", "Wand", "Mur" shown, one edit

	// an id outside the list: caption, no selection, and it is edited
	w.set3rdLanguage("xx");
	EXPECT_EQ(caption->text(), "xx");
	// -1 means that no entry is selected, so thirdLanguage() cannot depend on the list's current
	// text; an id from outside still has to be reported and edited.
	EXPECT_EQ(combo->currentIndex(), -1);
	EXPECT_EQ(w.thirdLanguage(), "xx");
	EXPECT_EQ(third->text(), "");
	third->setText("Xwall");
	EXPECT_EQ(w.string().string("xx", false), "Xwall");

	// a listed id selects its entry
	w.set3rdLanguage("pl");
	EXPECT_EQ(combo->currentText(), "pl");
	EXPECT_EQ(caption->text(), "pl");

	// clearing a line removes that language
	child<QLineEdit>(w, "lineEditCurrent")->clear();
	EXPECT_FALSE(w.string().hasLanguage("de"));

	// read-only: the three lines, the selection stays usable
	w.setReadOnly(true);
	for (const char * name : {"lineEditEnglish", "lineEditCurrent", "lineEdit3rdLanguage"})
		EXPECT_TRUE(child<QLineEdit>(w, name)->isReadOnly()) << name;
	// Choosing another third language only changes which text is shown, so it does no harm to a
	// read-only value.
	EXPECT_TRUE(combo->isEnabled());

	// the editing-finished signals of the three lines pass through
	QSignalSpy finished(&w, &QtVela::LanguageStringEditWidget3::editingFinished);
	for (const char * name : {"lineEditEnglish", "lineEditCurrent", "lineEdit3rdLanguage"})
		emit child<QLineEdit>(w, name)->editingFinished();
	EXPECT_EQ(finished.count(), 3);
}


TEST(QtVelaLanguageStringEditDialog3, Dialog) {
	// The calls on the dialog act on the form inside it, which editWidget() returns; the line
	// edits found below the dialog are that form's.
	QtVela::LanguageStringEditDialog3 dlg("de", true, nullptr);
	EXPECT_EQ(dlg.size(), QSize(1000, 300));
	QDialogButtonBox * buttons = dlg.findChild<QDialogButtonBox *>();
	ASSERT_NE(buttons, nullptr);
	EXPECT_EQ(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
	dlg.set3rdLanguage("es");
	dlg.set(text("ES: Muro"));
	EXPECT_EQ(dlg.editWidget()->thirdLanguage(), "es");
	EXPECT_EQ(child<QLineEdit>(dlg, "lineEdit3rdLanguage")->text(), "Muro");
	dlg.setReadOnly(true);
	EXPECT_TRUE(child<QLineEdit>(dlg, "lineEditCurrent")->isReadOnly());
	EXPECT_EQ(dlg.string(), text("ES: Muro"));
}


TEST(QtVelaLanguageStringEditWidget1, ThreeLanguageDialog) {
	QtVela::LanguageStringEditWidget1 w(nullptr);
	w.initLanguages("de", "pl", true);
	w.setString(text("DE: Wand |EN: Wall |PL: Sciana"));
	// A copy of the complete value, so the check after cancelling covers all languages and not
	// just the edited one.
	const KOR::MultiLanguageString before = w.string();
	QSignalSpy finished(&w, &QtVela::LanguageStringEditWidget1::editingFinished);
	QToolButton * button = child<QToolButton>(w, "toolButton");
	ASSERT_NE(button, nullptr);

	// the dialog shows the editor's languages and value; cancelled: nothing changes
	{
		// The driver has to exist before the click, because the click opens the dialog that the
		// lambda works on. The enclosing block ends its life before the next dialog gets a driver
		// of its own.
		test::DialogDriver driver([&](QWidget * widget) {
			QtVela::LanguageStringEditDialog3 * dlg = qobject_cast<QtVela::LanguageStringEditDialog3 *>(widget);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->parentWidget(), nullptr);
			EXPECT_EQ(dlg->windowTitle(), "");
			EXPECT_EQ(dlg->editWidget()->thirdLanguage(), "pl");
			EXPECT_EQ(child<QComboBox>(*dlg, "comboBoxThirdLanguage")->currentText(), "pl");
			EXPECT_EQ(child<QLineEdit>(*dlg, "lineEditEnglish")->text(), "Wall");
			EXPECT_EQ(child<QLineEdit>(*dlg, "lineEditCurrent")->text(), "Wand");
			EXPECT_EQ(child<QLineEdit>(*dlg, "lineEdit3rdLanguage")->text(), "Sciana");
			EXPECT_FALSE(child<QLineEdit>(*dlg, "lineEditCurrent")->isReadOnly());
			// Something is changed before reject(), as otherwise the cancelled dialog would have
			// nothing to throw away.
			child<QLineEdit>(*dlg, "lineEditCurrent")->setText("Mauer");
			dlg->reject();
		});
		button->click();
		// Without this check a click that opens no dialog would pass, since none of the
		// expectations in the lambda would have run.
		EXPECT_TRUE(driver.handled());
	}
	EXPECT_EQ(w.string(), before);
	EXPECT_EQ(finished.count(), 0);

	// accepted: the dialog's value is shown, editingFinished(); a change of the third
	// language stays in the dialog
	w.m_dialogTitle = "Material producer";
	{
		test::DialogDriver driver([&](QWidget * widget) {
			QtVela::LanguageStringEditDialog3 * dlg = qobject_cast<QtVela::LanguageStringEditDialog3 *>(widget);
			ASSERT_NE(dlg, nullptr);
			EXPECT_EQ(dlg->windowTitle(), "Material producer");
			child<QLineEdit>(*dlg, "lineEditCurrent")->setText("Mauer");
			// The language is chosen before the text is set; in the other order "Mur" would
			// overwrite the Polish text.
			child<QComboBox>(*dlg, "comboBoxThirdLanguage")->setCurrentText("fr");
			child<QLineEdit>(*dlg, "lineEdit3rdLanguage")->setText("Mur");
			dlg->accept();
		});
		button->click();
		EXPECT_TRUE(driver.handled());
	}
	// The value now has four languages: German edited, French added, and English and Polish as
	// before, though the Polish text no longer had a row when the dialog was accepted.
	EXPECT_EQ(w.string(), text("DE: Mauer |EN: Wall |FR: Mur |PL: Sciana"));
	EXPECT_EQ(child<QLineEdit>(w, "lineEdit")->text(), "Mauer");
	EXPECT_EQ(finished.count(), 1);

	// read-only: the dialog opens read-only
	w.setReadOnly(true);
	{
		test::DialogDriver driver([&](QWidget * widget) {
			QtVela::LanguageStringEditDialog3 * dlg = qobject_cast<QtVela::LanguageStringEditDialog3 *>(widget);
			ASSERT_NE(dlg, nullptr);
			// Still "pl": choosing "fr" in the accepted dialog has not changed the editor's own
			// third language.
			EXPECT_EQ(dlg->editWidget()->thirdLanguage(), "pl");
			EXPECT_TRUE(child<QLineEdit>(*dlg, "lineEditCurrent")->isReadOnly());
			dlg->reject();
		});
		button->click();
		EXPECT_TRUE(driver.handled());
	}

	// third language not selectable: the dialog edits the editor's third language
	QtVela::LanguageStringEditWidget1 fixed(nullptr);
	// "fr" differs from the "it" that the form uses by itself when no choice is allowed, so the
	// caption below shows that the editor passes its language on.
	fixed.initLanguages("de", "fr", false);
	fixed.setString(text("DE: Wand |FR: Mur"));
	{
		test::DialogDriver driver([&](QWidget * widget) {
			QtVela::LanguageStringEditDialog3 * dlg = qobject_cast<QtVela::LanguageStringEditDialog3 *>(widget);
			ASSERT_NE(dlg, nullptr);
			// Visibility is asked relative to the dialog, so the result does not depend on whether
			// the dialog itself is on screen.
			EXPECT_FALSE(child<QComboBox>(*dlg, "comboBoxThirdLanguage")->isVisibleTo(dlg));
			EXPECT_EQ(child<QLabel>(*dlg, "labelThirdLanguageCaption")->text(), "fr");
			EXPECT_EQ(child<QLineEdit>(*dlg, "lineEdit3rdLanguage")->text(), "Mur");
			dlg->reject();
		});
		child<QToolButton>(fixed, "toolButton")->click();
		EXPECT_TRUE(driver.handled());
	}
}
