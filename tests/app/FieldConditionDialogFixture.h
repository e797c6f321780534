#ifndef FieldConditionDialogFixtureH
#define FieldConditionDialogFixtureH

#include <memory>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>

#include <QtVela_ValidatingLineEdit.h>

#include "ConditionDialogFixture.h"
#include "HyrFieldConditionEditDialog.h"

namespace test {

/*! The condition of the case with that label. */
inline FieldCond heldCase(const char * label) {
	for (const FieldCase & c : fieldCases())
		if (std::string(c.m_label) == label)
			return c.m_held;
	ADD_FAILURE() << "no case " << label;
	return FieldCond();
}

/*! The fixture of the field condition dialog: one dialog reused for every edit, as the dock
	list keeps it.
*/
class FieldConditionDialog : public ConditionDialogTest {
protected:
	void SetUp() override {
		ConditionDialogTest::SetUp();
		m_dialog.reset(new HyrFieldConditionEditDialog(nullptr));
	}
	void TearDown() override {
		m_dialog.reset();
		ConditionDialogTest::TearDown();
	}

	/*! The dialog's child of that type and object name. */
	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}
	QtVela::ValidatingLineEdit * edit(const char * name) { return child<QtVela::ValidatingLineEdit>(name); }
	QComboBox * combo(const char * name) { return child<QComboBox>(name); }
	QComboBox * row(const char * selector, int r) { return rowCombo(child<QWidget>(selector), r); }

	/*! Runs edit(fc, index) with 'action' as the user; see runDialog(). */
	DialogRun run(FieldCond & fc, int index, const std::function<void()> & action,
				  const std::function<void()> & whenRefused = std::function<void()>(), bool pressOk = true,
				  const std::vector<ModalScript::Step> & answers = std::vector<ModalScript::Step>())
	{
		return runDialog(*m_dialog, [&]() { return m_dialog->edit(fc, index); }, action, whenRefused, pressOk, answers);
	}

	/*! Makes the change of the input (typed text, chosen entry, clicked button). */
	void change(const FieldInput & input, const char * text) {
		switch (input.m_kind) {
			case FieldInput::EDIT:
				edit(input.m_object)->setText(text);
				break;
			case FieldInput::ROW:
				row(input.m_object, input.m_row)->setEditText(text);
				break;
			case FieldInput::LIST: {
				QComboBox * list = combo(input.m_object);
				const int index = list->findText(text);
				ASSERT_GE(index, 0) << text;
				list->setCurrentIndex(index);
			} break;
			case FieldInput::RADIO:
				child<QAbstractButton>(input.m_object)->click();
				break;
		}
	}

	std::unique_ptr<HyrFieldConditionEditDialog>	m_dialog;
};

} // namespace test

#endif // FieldConditionDialogFixtureH
