#ifndef ClimateConditionDialogDriverH
#define ClimateConditionDialogDriverH

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QMessageBox>

#include <gtest/gtest.h>

#include "ClimateConditionFixture.h"
#include "HyrClimateConditionEditDialog.h"

namespace test {

/*! The fixture of the climate condition dialog: one dialog reused for every edit, as its owners
	keep it, and edit() driven through a modal script.
*/
class ClimateConditionDialogFixture : public ClimateConditionFixture {
protected:
	void SetUp() override {
		ClimateConditionFixture::SetUp();
		m_dialog.reset(createDialog());
	}
	void TearDown() override {
		m_dialog.reset();
		ClimateConditionFixture::TearDown();
	}

	/*! The dialog to test; subclasses may return a derived one. */
	virtual HyrClimateConditionEditDialog * createDialog() { return new HyrClimateConditionEditDialog(nullptr); }

	/*! The dialog's child of that type and object name. */
	template <typename T>
	T * child(const char * name) {
		T * w = m_dialog->findChild<T *>(name);
		EXPECT_NE(w, nullptr) << name;
		return w;
	}

	/*! Runs edit(cc, index): 'action' works on the open dialog, then OK is pressed (unless
		'pressOk' is false: the action closes the dialog itself). Message boxes (also those the
		action opens) are answered by 'answers' in order, further ones with Ok; every box is
		recorded in m_boxes. When the dialog is still open after OK, 'whenRefused' looks at it and
		the dialog is cancelled. Returns what edit() returned.
	*/
	bool run(HYGRION::ClimateCond & cc, int index, const std::function<void()> & action,
			 const std::function<void()> & whenRefused = std::function<void()>(), bool pressOk = true,
			 const std::vector<ModalScript::Step> & answers = std::vector<ModalScript::Step>())
	{
		// the script marks the dialogs it handled; this one is reused
		m_dialog->setProperty("testHandled", QVariant());
		m_dialog->setProperty("testPolls", QVariant());
		ModalScript script;
		bool dialogSeen = false;
		script.add([&](QWidget * w) {
			if (w != m_dialog.get()) {
				ADD_FAILURE() << "the dialog did not open first";
				closeModal(w);
				return;
			}
			dialogSeen = true;
			action();
			if (pressOk && m_dialog->isVisible())
				m_dialog->accept();
			if (m_dialog->isVisible()) {
				if (whenRefused)
					whenRefused();
				m_dialog->reject();
			}
		});
		for (const ModalScript::Step & answer : answers)
			script.add(answer);
		for (int i = 0; i < 4; ++i)
			script.add(click(QMessageBox::Ok));
		const bool result = m_dialog->edit(cc, index);
		m_boxes.clear();
		for (const ModalScript::Seen & seen : script.m_seen)
			if (seen.m_className != "HyrClimateConditionEditDialog")
				m_boxes.push_back(seen);
		EXPECT_TRUE(dialogSeen || cc.m_kind == HYGRION::ClimateCond::CK_MTEO);
		return result;
	}

	std::unique_ptr<HyrClimateConditionEditDialog>	m_dialog;
	/*! The boxes of the last run(). */
	std::vector<ModalScript::Seen>					m_boxes;
};

} // namespace test

#endif // ClimateConditionDialogDriverH
