// The one rule of the owners of number inputs: while an input of a dialog or page holds a text
// it refuses, the owner's OK is held back, the note beside the input says why and the focus goes
// into it. Which inputs count (shown or on a page the user can turn to, enabled, editable), in
// which order they are told, and that a page behind comes to the front.

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_RefusalNote.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

#include "QtVelaInputTestSupport.h"

namespace {

/*! A dialog with a number box, two validating edits (the second on the first page of two)
	and a plain line edit, in this order of the Tab key; OK holds back as the program's dialogs do.
*/
class Form : public QDialog {
public:
	Form() {
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_box = new QtVela::DoubleSpinBox(this);
		m_box->setRange(0, 10);
		m_box->setValue(1);
		m_first = new QtVela::ValidatingLineEdit(this);
		m_first->setup(0, 10, "Between 0 and 10.", true, true);
		m_first->setValue(2);
		m_pages = new QStackedWidget(this);
		m_second = new QtVela::ValidatingLineEdit(m_pages);
		m_second->setup(0, 10, "", true, true);
		m_second->setValue(3);
		m_pages->addWidget(m_second);
		m_pages->addWidget(new QWidget(m_pages));
		m_plain = new QLineEdit(this);
		m_plain->setText("1.000");
		m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
		connect(m_buttons, &QDialogButtonBox::accepted, this, [this]() {
			if (!QtVela::holdBackRefusedInput(this))
				accept();
		});
		connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
		for (QWidget * w : { static_cast<QWidget *>(m_box), static_cast<QWidget *>(m_first), static_cast<QWidget *>(m_pages),
							 static_cast<QWidget *>(m_plain), static_cast<QWidget *>(m_buttons) })
			layout->addWidget(w);
	}

	QPushButton * ok() const { return m_buttons->button(QDialogButtonBox::Ok); }

	QtVela::DoubleSpinBox *		m_box;
	QtVela::ValidatingLineEdit *	m_first;
	QStackedWidget *			m_pages;
	QtVela::ValidatingLineEdit *	m_second;
	QLineEdit *					m_plain;
	QDialogButtonBox *			m_buttons;
};

/*! Types the text over the input's text, key by key. */
void typeInto(QWidget * input, const QString & text) {
	input->setFocus(Qt::OtherFocusReason);
	if (QAbstractSpinBox * box = qobject_cast<QAbstractSpinBox *>(input))
		box->selectAll();
	else if (QLineEdit * edit = qobject_cast<QLineEdit *>(input))
		edit->selectAll();
	QTest::keyClicks(input, text);
}

} // namespace


TEST(QtVelaRefusedInput, OkIsHeldBackAtTheFirstInputThatRefusesItsText) {
	const test::ScopedNumberLocale english(QLocale::English);
	Form form;
	form.show();
	form.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
	// a plain line edit is no number input: its "1.000" does not count
	EXPECT_EQ(QtVela::firstRefusingInput(&form), nullptr);

	// refused texts in the second edit and the box: the box comes first in the Tab order
	typeInto(form.m_second, "x");
	typeInto(form.m_box, "20");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(form.result(), QDialog::Rejected);
	EXPECT_EQ(QApplication::focusWidget(), form.m_box);
	EXPECT_EQ(form.m_box->text(), "20");
	EXPECT_EQ(form.m_box->findChild<QLineEdit *>()->selectedText(), "20");
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "20 is not between 0.00 and 10.00. The previous value 1.00 stays.");
	// Return in the box is held back as well
	QTest::keyClick(form.m_box, Qt::Key_Return);
	EXPECT_TRUE(form.isVisible());

	// the box mended: the edit is next, with what its text is (it has no message of its own)
	typeInto(form.m_box, "5");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(QApplication::focusWidget(), form.m_second);
	EXPECT_EQ(form.m_second->selectedText(), "x");
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "\"x\" is not a number.");
	EXPECT_EQ(form.m_box->value(), 5);

	// mended as well; a disabled and a read-only input do not hold back
	typeInto(form.m_second, "6");
	typeInto(form.m_first, "-1");
	form.m_first->setEnabled(false);
	EXPECT_EQ(QtVela::firstRefusingInput(&form), nullptr);
	form.m_first->setEnabled(true);
	form.m_first->setReadOnly(true);
	EXPECT_EQ(QtVela::firstRefusingInput(&form), nullptr);
	form.m_first->setReadOnly(false);
	// its own message, and the area asked may be the input itself
	EXPECT_EQ(QtVela::firstRefusingInput(form.m_first), form.m_first);
	EXPECT_EQ(QtVela::refusalOfInput(form.m_first).toStdString(), "Between 0 and 10.");
	EXPECT_EQ(QtVela::firstRefusingInput(form.m_box), nullptr);
	EXPECT_TRUE(QtVela::holdBackRefusedInput(form.m_first));
	EXPECT_EQ(QApplication::focusWidget(), form.m_first);
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "Between 0 and 10.");
	// typing takes the note away
	QTest::keyClicks(form.m_first, "4");
	EXPECT_TRUE(QtVela::RefusalNote::shown().isEmpty());

	// every input takes its text: OK closes the dialog
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_FALSE(form.isVisible());
	EXPECT_EQ(form.result(), QDialog::Accepted);
	EXPECT_EQ(form.m_first->value(), 4);
	EXPECT_EQ(form.m_second->value(), 6);
	EXPECT_EQ(form.m_box->value(), 5);
}


TEST(QtVelaRefusedInput, AGermanGroupedThousandHoldsBackWithItsOwnNote) {
	const test::ScopedNumberLocale german(QLocale::German);
	Form form;
	form.show();
	form.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
	typeInto(form.m_first, "1.000");
	EXPECT_EQ(form.m_first->toolTip().toStdString(), "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\".");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(QApplication::focusWidget(), form.m_first);
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\".");
	typeInto(form.m_first, "0.125");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_FALSE(form.isVisible());
	EXPECT_EQ(form.m_first->value(), 0.125);
}


// --- Inputs on pages behind others ---

namespace {

/*! A dialog whose inputs lie on pages: a tab widget (tab "Front" holding an edit, tab "Box" a
	number box), a tool box (its second item holds a tab widget whose second tab holds an edit)
	and a stacked widget (its second page holds an edit), in this order of the Tab key; the first
	page of each in front. OK holds back as the program's dialogs do.
*/
class PagedForm : public QDialog {
public:
	PagedForm() {
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_tabs = new QTabWidget(this);
		QWidget * front = new QWidget;
		m_front = edit(front, 1);
		(new QVBoxLayout(front))->addWidget(m_front);
		m_tabs->addTab(front, "Front");
		m_box = new QtVela::DoubleSpinBox;
		m_box->setRange(0, 10);
		m_box->setValue(2);
		m_tabs->addTab(m_box, "Box");
		m_toolBox = new QToolBox(this);
		m_toolBox->addItem(new QLabel("first"), "First");
		m_innerTabs = new QTabWidget;
		m_innerTabs->addTab(new QLabel("inner"), "Inner");
		m_nested = edit(nullptr, 3);
		m_innerTabs->addTab(m_nested, "Nested");
		m_toolBox->addItem(m_innerTabs, "Second");
		m_stack = new QStackedWidget(this);
		m_stack->addWidget(new QLabel("page"));
		m_stacked = edit(nullptr, 4);
		m_stack->addWidget(m_stacked);
		m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
		connect(m_buttons, &QDialogButtonBox::accepted, this, [this]() {
			if (!QtVela::holdBackRefusedInput(this))
				accept();
		});
		connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
		for (QWidget * w : { static_cast<QWidget *>(m_tabs), static_cast<QWidget *>(m_toolBox),
							 static_cast<QWidget *>(m_stack), static_cast<QWidget *>(m_buttons) })
			layout->addWidget(w);
	}

	QPushButton * ok() const { return m_buttons->button(QDialogButtonBox::Ok); }

	/*! Brings the input's pages to the front as the user does, types the text over its text,
		and turns every page back to the first.
	*/
	void typeOnPage(QWidget * input, const QString & text) {
		QtVela::bringPagesOfInputToFront(input);
		EXPECT_TRUE(input->isVisible());
		typeInto(input, text);
		for (QTabWidget * tabs : { m_tabs, m_innerTabs })
			tabs->setCurrentIndex(0);
		m_toolBox->setCurrentIndex(0);
		m_stack->setCurrentIndex(0);
	}

	QTabWidget *				m_tabs;
	QtVela::ValidatingLineEdit *	m_front;
	QtVela::DoubleSpinBox *		m_box;
	QToolBox *					m_toolBox;
	QTabWidget *				m_innerTabs;
	QtVela::ValidatingLineEdit *	m_nested;
	QStackedWidget *			m_stack;
	QtVela::ValidatingLineEdit *	m_stacked;
	QDialogButtonBox *			m_buttons;

private:
	static QtVela::ValidatingLineEdit * edit(QWidget * parent, double value) {
		QtVela::ValidatingLineEdit * e = new QtVela::ValidatingLineEdit(parent);
		e->setup(0, 10, "Between 0 and 10.", true, true);
		e->setValue(value);
		return e;
	}
};


/*! Shows the form and waits until it is the active window. */
void showForm(PagedForm & form) {
	form.show();
	form.activateWindow();
	ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}


/*! The input's place on the screen. */
QRect globalRect(const QWidget * input) {
	return QRect(input->mapToGlobal(QPoint(0, 0)), input->size());
}

} // namespace


// A refused text on a page behind another holds OK back as one in front does: every page that
// holds the input comes to the front, the note lies beside the input (laid out on its page, not
// where the page lay before it showed) and the focus is in it with its text.
TEST(QtVelaRefusedInput, AnInputOnAPageBehindHoldsBackAndComesToTheFront) {
	const test::ScopedNumberLocale english(QLocale::English);
	const struct {
		const char *					m_name;
		std::function<QWidget *(PagedForm &)>	m_input;
		const char *					m_typed;
		const char *					m_note;
	} cases[] = {
		{ "tab behind the front tab", [](PagedForm & f) -> QWidget * { return f.m_box; }, "20",
		  "20 is not between 0.00 and 10.00. The previous value 2.00 stays." },
		{ "tab of a tool box item behind another", [](PagedForm & f) -> QWidget * { return f.m_nested; }, "x",
		  "\"x\" is not a number. Between 0 and 10." },
		{ "page of a stacked widget", [](PagedForm & f) -> QWidget * { return f.m_stacked; }, "-1",
		  "Between 0 and 10." },
	};
	for (const auto & c : cases) {
		PagedForm form;
		showForm(form);
		QWidget * input = c.m_input(form);
		form.typeOnPage(input, c.m_typed);
		ASSERT_FALSE(input->isVisible()) << c.m_name;
		// the focus left the input with the page: no note beside a page the user turned away from
		EXPECT_TRUE(QtVela::RefusalNote::shown().isEmpty()) << c.m_name;
		EXPECT_TRUE(QtVela::inputOnPageBehind(input)) << c.m_name;
		EXPECT_EQ(QtVela::firstRefusingInput(&form), input) << c.m_name;

		QTest::mouseClick(form.ok(), Qt::LeftButton);
		EXPECT_TRUE(form.isVisible()) << c.m_name;
		EXPECT_EQ(form.result(), QDialog::Rejected) << c.m_name;
		EXPECT_TRUE(input->isVisible()) << c.m_name;
		EXPECT_FALSE(QtVela::inputOnPageBehind(input)) << c.m_name;
		EXPECT_EQ(QApplication::focusWidget(), input) << c.m_name;
		QLineEdit * field = qobject_cast<QLineEdit *>(input);
		if (field == nullptr)
			field = input->findChild<QLineEdit *>();
		ASSERT_NE(field, nullptr);
		EXPECT_EQ(field->text().toStdString(), c.m_typed) << c.m_name;
		EXPECT_EQ(field->selectedText().toStdString(), c.m_typed) << c.m_name;
		EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), c.m_note) << c.m_name;
		// beside the input, which does not move once the events of its page are through
		const QRect placed = globalRect(input);
		const QRect note = QtVela::RefusalNote::shownGeometry();
		EXPECT_FALSE(note.intersects(placed)) << c.m_name;
		EXPECT_TRUE(note.intersects(placed.adjusted(-8, -8, 8, 8))) << c.m_name;
		QCoreApplication::processEvents();
		EXPECT_EQ(globalRect(input), placed) << c.m_name;
		EXPECT_TRUE(form.geometry().contains(globalRect(input))) << c.m_name;
		form.reject();
	}
}


// Only a page the user can turn to counts: a hidden or disabled tab, a disabled tool box item,
// an input hidden on its page and a stacked widget hidden as a whole (a choice not made) leave
// OK to the dialog.
TEST(QtVelaRefusedInput, AnInputTheUserCannotTurnToDoesNotHoldBack) {
	const test::ScopedNumberLocale english(QLocale::English);
	const auto box = [](PagedForm & f) -> QWidget * { return f.m_box; };
	const struct {
		const char *					m_name;
		std::function<QWidget *(PagedForm &)>	m_input;
		/*! Makes the input's page one the user cannot turn to, after the typing. */
		std::function<void(PagedForm &)>	m_bar;
	} cases[] = {
		{ "hidden tab", box, [](PagedForm & f) { f.m_tabs->setTabVisible(1, false); } },
		{ "disabled tab", box, [](PagedForm & f) { f.m_tabs->setTabEnabled(1, false); } },
		{ "disabled tool box item", [](PagedForm & f) -> QWidget * { return f.m_nested; },
		  [](PagedForm & f) { f.m_toolBox->setItemEnabled(1, false); } },
		{ "input hidden on the front page", [](PagedForm & f) -> QWidget * { return f.m_front; },
		  [](PagedForm & f) { f.m_front->hide(); } },
		{ "stacked widget hidden", [](PagedForm & f) -> QWidget * { return f.m_stacked; },
		  [](PagedForm & f) { f.m_stack->hide(); } },
	};
	for (const auto & c : cases) {
		PagedForm form;
		showForm(form);
		QWidget * input = c.m_input(form);
		form.typeOnPage(input, "20");
		ASSERT_EQ(QtVela::firstRefusingInput(&form), input) << c.m_name;
		c.m_bar(form);
		EXPECT_FALSE(QtVela::inputOnPageBehind(input)) << c.m_name;
		EXPECT_EQ(QtVela::firstRefusingInput(&form), nullptr) << c.m_name;
		QTest::mouseClick(form.ok(), Qt::LeftButton);
		EXPECT_FALSE(form.isVisible()) << c.m_name;
		EXPECT_EQ(form.result(), QDialog::Accepted) << c.m_name;
	}
}


// An area hidden as a whole (a view that another view covers) counts its inputs as they are once
// it shows: one on a page behind holds back, one the user could not turn to then does not.
TEST(QtVelaRefusedInput, AHiddenAreaHoldsTheInputsItShowsOnceShown) {
	const test::ScopedNumberLocale english(QLocale::English);
	PagedForm form;
	showForm(form);
	form.typeOnPage(form.m_nested, "20");
	ASSERT_EQ(QtVela::firstRefusingInput(form.m_toolBox), form.m_nested);
	form.m_toolBox->hide();
	// the start's look passes over it while hidden, the look once shown does not
	EXPECT_EQ(QtVela::firstRefusingInput(form.m_toolBox), nullptr);
	EXPECT_TRUE(QtVela::holdsRefusedInputOnceShown(form.m_toolBox));
	// the form shows: the tool box is hidden otherwise there
	EXPECT_FALSE(QtVela::holdsRefusedInputOnceShown(&form));
	form.m_toolBox->setItemEnabled(1, false);
	EXPECT_FALSE(QtVela::holdsRefusedInputOnceShown(form.m_toolBox));
	form.m_toolBox->setItemEnabled(1, true);
	form.m_toolBox->show();
	EXPECT_TRUE(QtVela::holdsRefusedInputOnceShown(form.m_toolBox));
	EXPECT_EQ(QtVela::firstRefusingInput(form.m_toolBox), form.m_nested);
	// mended: nothing holds back
	form.typeOnPage(form.m_nested, "5");
	form.m_toolBox->hide();
	EXPECT_FALSE(QtVela::holdsRefusedInputOnceShown(form.m_toolBox));
}


// An input the user sees is told before one on a page behind, whatever their order of the Tab
// key: the page turns only when no input in front refuses its text.
TEST(QtVelaRefusedInput, AnInputInFrontIsToldBeforeOneOnAPageBehind) {
	const test::ScopedNumberLocale english(QLocale::English);
	PagedForm form;
	showForm(form);
	// the box on the tab behind comes first in the Tab order, the stacked page's edit shows
	form.typeOnPage(form.m_box, "20");
	form.typeOnPage(form.m_stacked, "x");
	form.m_stack->setCurrentWidget(form.m_stacked);
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(QApplication::focusWidget(), form.m_stacked);
	EXPECT_EQ(form.m_tabs->currentIndex(), 0);
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "\"x\" is not a number. Between 0 and 10.");
	// the note goes with the page it tells about; with both behind, the order of the Tab key
	form.m_stack->setCurrentIndex(0);
	EXPECT_TRUE(QtVela::RefusalNote::shown().isEmpty());
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(form.m_tabs->currentWidget(), form.m_box);
	EXPECT_EQ(form.m_stack->currentIndex(), 0);
	EXPECT_EQ(QApplication::focusWidget(), form.m_box);
	EXPECT_EQ(form.m_box->text(), "20");
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "20 is not between 0.00 and 10.00. The previous value 2.00 stays.");
	// the box mended: the stacked page comes back
	typeInto(form.m_box, "7");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_TRUE(form.isVisible());
	EXPECT_EQ(form.m_stack->currentWidget(), form.m_stacked);
	EXPECT_EQ(QApplication::focusWidget(), form.m_stacked);
	EXPECT_EQ(QtVela::RefusalNote::shown().toStdString(), "\"x\" is not a number. Between 0 and 10.");
	typeInto(form.m_stacked, "5");
	QTest::mouseClick(form.ok(), Qt::LeftButton);
	EXPECT_FALSE(form.isVisible());
	EXPECT_EQ(form.result(), QDialog::Accepted);
	EXPECT_EQ(form.m_box->value(), 7);
	EXPECT_EQ(form.m_stacked->value(), 5);
}
