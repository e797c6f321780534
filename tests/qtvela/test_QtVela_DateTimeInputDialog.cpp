/*
 * Tests a dialog that asks for a day within 2021 and a widget that shows one of two children at a
 * time. For the dialog, a prepared action checks what is displayed and clicks a button while the
 * request is still waiting, so the driver holding it has to exist before the request starts. The
 * answer comes back as the request's return value and is compared with the table row. The widget
 * is tested through its change signal and its progress messages, both recorded only after
 * construction.
 */
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <QtVela_DateTimeInputDialog.h>
#include <QtVela_DoubleWidgetBase.h>

#include "QtTestPrinters.h"
#include "QtVelaDialogDriver.h"
#include "TestMessageCapture.h"

namespace {

/*! Checks the date dialog, optionally picks a date, and accepts or rejects. */
test::DialogDriver::Action answerDateDialog(QString title, QString label, QString format, QDate shown, QDate pick,
											bool accept)
{
	// Captured by value, because the action runs after this function has returned and its
	// parameters are gone.
	return [=](QWidget * w) {
		QtVela::DateTimeInputDialog * dlg = qobject_cast<QtVela::DateTimeInputDialog *>(w);
		// A failing ASSERT leaves only this lambda, so no button is clicked by it.
		ASSERT_NE(dlg, nullptr);
		EXPECT_EQ(dlg->objectName(), "QtVela__DateTimeInputDialog");
		EXPECT_EQ(dlg->parentWidget(), nullptr);
		EXPECT_EQ(dlg->windowTitle(), title);
		QLabel * labelWidget = dlg->findChild<QLabel *>("label");
		QDateEdit * edit = dlg->findChild<QDateEdit *>("dateEdit");
		ASSERT_NE(labelWidget, nullptr);
		ASSERT_NE(edit, nullptr);
		EXPECT_EQ(labelWidget->text(), label);
		EXPECT_EQ(edit->displayFormat(), format);
		EXPECT_EQ(edit->minimumDate(), QDate(2021, 1, 1));
		EXPECT_EQ(edit->maximumDate(), QDate(2021, 12, 31));
		// Has to come before the pick, which replaces the shown date.
		EXPECT_EQ(edit->date(), shown);
		if (pick.isValid())
			edit->setDate(pick);
		QDialogButtonBox * buttons = dlg->findChild<QDialogButtonBox *>("buttonBox");
		ASSERT_NE(buttons, nullptr);
		// through the buttons, as the user does
		buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
	};
}

} // namespace


TEST(QtVelaDateTimeInputDialog, Form) {
	QtVela::DateTimeInputDialog dlg(nullptr);
	EXPECT_EQ(dlg.objectName(), "QtVela__DateTimeInputDialog");
	EXPECT_EQ(dlg.windowTitle(), "Choose a date");
	EXPECT_EQ(dlg.size(), QSize(276, 83));
	QDateEdit * edit = dlg.findChild<QDateEdit *>("dateEdit");
	ASSERT_NE(edit, nullptr);
	EXPECT_EQ(edit->displayFormat(), "dd.MM.");
	EXPECT_EQ(dlg.findChild<QLabel *>("label")->text(), "label");
	EXPECT_EQ(dlg.findChild<QDialogButtonBox *>("buttonBox")->standardButtons(),
			  QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}


TEST(QtVelaDateTimeInputDialog, RequestDate) {
	ASSERT_FALSE(QCoreApplication::applicationName().isEmpty());
	const struct {
		const char *	title;
		QDate			initial;
		bool			withInitial;
		// The initial date clamped to 2021 as a whole, not moved into that year: 5 May 2023 shows
		// 31 December 2021, not 5 May 2021.
		QDate			shown;
		QDate			pick;		// invalid: keep the shown date
		bool			accept;
		QDate			result;
		const char *	name;
	} cases[] = {
		{"", QDate(2023, 5, 5), true, QDate(2021, 12, 31), QDate(), true, QDate(2021, 12, 31), "later year"},
		{"Start", QDate(2019, 7, 15), true, QDate(2021, 1, 1), QDate(), true, QDate(2021, 1, 1), "earlier year"},
		{"Start", QDate(2021, 3, 14), true, QDate(2021, 3, 14), QDate(), true, QDate(2021, 3, 14), "in 2021"},
		{"Start", QDate(2024, 2, 29), true, QDate(2021, 12, 31), QDate(), true, QDate(2021, 12, 31), "leap day"},
		{"Start", QDate(), true, QDate(2021, 1, 1), QDate(), true, QDate(2021, 1, 1), "invalid initial"},
		{"Start", QDate(), false, QDate(2021, 1, 1), QDate(2021, 8, 1), true, QDate(2021, 8, 1), "no initial, picked"},
		{"Start", QDate(2021, 3, 14), true, QDate(2021, 3, 14), QDate(2021, 8, 1), false, QDate(), "cancelled"},
		{"Start", QDate(2023, 5, 5), true, QDate(2021, 12, 31), QDate(), false, QDate(), "cancelled later year"},
	};
	for (const auto & c : cases) {
		// Only the first row has an empty title, for which the application name is expected; the
		// check at the top keeps that expectation from being empty too.
		const QString expectedTitle = QString(c.title).isEmpty() ? QCoreApplication::applicationName() : QString(c.title);
		test::DialogDriver driver(answerDateDialog(expectedTitle, "Begin of the period:", "d MMMM", c.shown, c.pick, c.accept));
		// The "invalid initial" row passes a pointer to an invalid date, the "no initial" row a
		// null pointer; both start at 1 January 2021.
		const QDate result = QtVela::DateTimeInputDialog::requestDate(c.title, "Begin of the period:", "d MMMM",
																	  c.withInitial ? &c.initial : nullptr);
		// Without this, an action that never ran would skip its checks unnoticed.
		EXPECT_TRUE(driver.handled()) << c.name;
		EXPECT_EQ(result, c.result) << c.name;
		// Cancelling gives an invalid date even after a pick: the "cancelled" row sets 1 August
		// and still gets none.
		EXPECT_EQ(result.isValid(), c.accept) << c.name;
	}
}


TEST(QtVelaDoubleWidgetBase, Toggling) {
	QWidget * first = new QWidget;
	QWidget * second = new QWidget;
	QtVela::DoubleWidgetBase w(first, second, nullptr);
	// The container becomes the parent of both widgets and so deletes them; the test must not.
	EXPECT_EQ(first->parentWidget(), &w);
	EXPECT_EQ(second->parentWidget(), &w);
	EXPECT_EQ(first->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
	EXPECT_EQ(second->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
	ASSERT_NE(w.layout(), nullptr);
	EXPECT_EQ(w.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
	EXPECT_EQ(w.layout()->spacing(), 0);
	// The container is not shown yet, so isVisible() would be false for both; isVisibleTo() tells
	// which one would appear with it.
	EXPECT_TRUE(first->isVisibleTo(&w));
	EXPECT_FALSE(second->isVisibleTo(&w));

	test::MessageCapture messages;
	QSignalSpy changed(&w, &QtVela::DoubleWidgetBase::widgetsChanged);

	// already so: nothing written, nothing emitted
	w.setFirstVisible(true);
	EXPECT_EQ(changed.count(), 0);
	EXPECT_TRUE(messages.m_entries.empty());

	// two toggles: the second widget, then the first again
	w.toggleWidgets();
	EXPECT_FALSE(first->isVisibleTo(&w));
	EXPECT_TRUE(second->isVisibleTo(&w));
	EXPECT_EQ(changed.count(), 1);
	w.toggleWidgets();
	EXPECT_TRUE(first->isVisibleTo(&w));
	EXPECT_FALSE(second->isVisibleTo(&w));
	EXPECT_EQ(changed.count(), 2);

	// Two messages per toggle and none from the call that changed nothing; the ASSERT also keeps
	// the loop below within the entries.
	ASSERT_EQ(messages.m_entries.size(), 4u);
	const char * const texts[] = {"Setting first widget invisible.\n", "Toggling visibility done.\n",
								  "Setting first widget visible.\n", "Toggling visibility done.\n"};
	for (std::size_t i = 0; i < 4; ++i) {
		EXPECT_EQ(messages.m_entries[i].text, texts[i]) << i;
		EXPECT_EQ(messages.m_entries[i].type, KOR::MSG_PROGRESS) << i;
		EXPECT_EQ(messages.m_entries[i].functionId, "[DoubleWidgetBase::setFirstVisible]") << i;
		EXPECT_EQ(messages.m_entries[i].level, 4) << i;
	}

	// After two toggles the first widget is visible, so this is a real change and the count goes
	// from 2 to 3; the repeated call leaves it at 3.
	w.setFirstVisible(false);
	EXPECT_EQ(changed.count(), 3);
	w.setFirstVisible(false);
	EXPECT_EQ(changed.count(), 3);

	// shown on screen: the visible one follows as well
	w.show();
	EXPECT_TRUE(second->isVisible());
	w.toggleWidgets();
	EXPECT_TRUE(first->isVisible());
	EXPECT_FALSE(second->isVisible());
}
