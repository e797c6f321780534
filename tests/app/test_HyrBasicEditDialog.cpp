#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QtVela_ValidatingLineEdit.h>

#include "AppTestSupport.h"
#include "HyrBasicEditDialog.h"

namespace {

/*! A condition dialog in small: a free line edit and a number field. */
class NumberDialog : public HyrBasicEditDialog {
public:
	NumberDialog() : HyrBasicEditDialog(nullptr) {
		QVBoxLayout * layout = new QVBoxLayout(this);
		m_other = new QLineEdit(this);
		m_field = new QtVela::ValidatingLineEdit(this);
		m_field->setup(0, 100, "Out of range", true, true);
		m_field->setToolTip("Out of range");
		layout->addWidget(m_other);
		layout->addWidget(m_field);
	}
	using HyrBasicEditDialog::checkLineEdit;
	using HyrBasicEditDialog::checkNumberLineEdit;

	QLineEdit *						m_other;
	QtVela::ValidatingLineEdit *	m_field;
};

/*! Shows the dialog (not modal) and waits until it is the active window with 'm_other' focused. */
void showActive(NumberDialog & dlg) {
	dlg.show();
	dlg.activateWindow();
	QElapsedTimer timer;
	timer.start();
	while (QApplication::activeWindow() != &dlg && timer.elapsed() < 5000)
		QApplication::processEvents();
	ASSERT_EQ(QApplication::activeWindow(), &dlg);
	dlg.m_other->setFocus();
	QApplication::processEvents();
	ASSERT_TRUE(dlg.m_other->hasFocus());
}

/*! Records the icon and the parent of the box and clicks its Ok button. */
test::ModalScript::Step okRecordingIcon(QMessageBox::Icon & icon, QWidget *& parent) {
	return [&icon, &parent](QWidget * w) {
		QMessageBox * box = qobject_cast<QMessageBox *>(w);
		ASSERT_NE(box, nullptr);
		icon = box->icon();
		parent = box->parentWidget();
		EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
		box->button(QMessageBox::Ok)->click();
	};
}

} // namespace


TEST(HyrBasicEditDialog, ValidFieldShowsNoBoxAndKeepsTheFocus) {
	NumberDialog dlg;
	ASSERT_NO_FATAL_FAILURE(showActive(dlg));
	dlg.m_field->setText("50");
	test::ModalScript script;
	EXPECT_TRUE(dlg.checkLineEdit(dlg.m_field));
	EXPECT_TRUE(dlg.checkNumberLineEdit(dlg.m_field));
	QApplication::processEvents();
	EXPECT_EQ(script.count(), 0);
	EXPECT_TRUE(dlg.m_other->hasFocus());
}


TEST(HyrBasicEditDialog, RefusedFieldShowsItsRuleThenIsSelectedAndFocused) {
	struct Case {
		const char *	m_text;
		bool			m_numberCheck;
		const char *	m_message;
	};
	const Case cases[] = {
		{ "150", false, "Out of range" },
		{ "abc", false, "Out of range" },
		{ "abc", true, "A number is expected here." },
		{ "", true, "A number is expected here." } };
	for (const Case & c : cases) {
		NumberDialog dlg;
		ASSERT_NO_FATAL_FAILURE(showActive(dlg));
		dlg.m_field->setText(c.m_text);
		QMessageBox::Icon icon = QMessageBox::NoIcon;
		QWidget * parent = nullptr;
		test::ModalScript script({ okRecordingIcon(icon, parent) });
		const bool accepted = c.m_numberCheck ? dlg.checkNumberLineEdit(dlg.m_field)
											  : dlg.checkLineEdit(dlg.m_field);
		EXPECT_FALSE(accepted) << c.m_text;
		ASSERT_EQ(script.count(), 1) << c.m_text;
		EXPECT_EQ(script.m_seen[0].m_className, "QMessageBox");
		EXPECT_EQ(script.m_seen[0].m_title, "") << c.m_text;
		EXPECT_EQ(script.m_seen[0].m_text, c.m_message) << c.m_text;
		EXPECT_EQ(icon, QMessageBox::Critical);
		EXPECT_EQ(parent, &dlg);
		// the field is the dialog's focus widget; the window system (here: the test) activates
		// the dialog again once the box has gone
		EXPECT_EQ(dlg.focusWidget(), dlg.m_field) << c.m_text;
		dlg.activateWindow();
		QElapsedTimer timer;
		timer.start();
		while ((QApplication::activeWindow() != &dlg || !dlg.m_field->hasFocus()) && timer.elapsed() < 5000)
			QApplication::processEvents();
		EXPECT_TRUE(dlg.m_field->hasFocus()) << c.m_text;
		EXPECT_EQ(dlg.m_field->selectedText(), c.m_text);
		EXPECT_EQ(dlg.m_field->text(), c.m_text); // the input stays as typed
		EXPECT_TRUE(dlg.isVisible());
	}
}
