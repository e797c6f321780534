// The one rule of the owners of number inputs: while an input of a dialog or page holds a text
// it refuses, the owner's OK is held back, the note beside the input says why and the focus goes
// into it. Which inputs count (shown, enabled, editable) and in which order they are told.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_DoubleSpinBox.h>
#include <QtVela_RefusalNote.h>
#include <QtVela_RefusedInput.h>
#include <QtVela_ValidatingLineEdit.h>

#include "QtVelaInputTestSupport.h"

namespace {

/*! A dialog with a number box, two validating edits (the second on a page that can be hidden)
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

	// an input on a page not shown, a disabled and a read-only one do not hold back
	form.m_pages->setCurrentIndex(1);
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
