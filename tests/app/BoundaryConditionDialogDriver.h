#ifndef BoundaryConditionDialogDriverH
#define BoundaryConditionDialogDriverH

#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <HYGRION_BoundaryCond.h>

#include "AppTestSupport.h"
#include "HyrBoundaryConditionAbstractWidget.h"
#include "HyrBoundaryConditionEditDialog.h"

namespace test {

/*! What one showing of the boundary-condition dialog gave. */
struct BCDialogRun {
	/*! The result of edit(). */
	bool							m_accepted = false;
	/*! The message boxes and dialogs that opened over the dialog, in order (titles and texts). */
	std::vector<ModalScript::Seen>	m_boxes;
	/*! After a refused OK: the object name of the dialog's focus widget (of the combo box whose
		edit field has the focus), and the selected text of that field.
	*/
	QString							m_focus;
	QString							m_selected;
	/*! That widget (the combo box for a combo box's edit field); null when there was none. */
	QWidget *						m_focusWidget = nullptr;
	/*! The title and text of the first box; empty when none was shown. */
	QString title() const { return m_boxes.empty() ? QString() : m_boxes.front().m_title; }
	QString message() const { return m_boxes.empty() ? QString() : m_boxes.front().m_text; }
};

/*! The page the dialog shows. */
inline HyrBoundaryConditionAbstractWidget * currentPage(QWidget * dialog) {
	return qobject_cast<HyrBoundaryConditionAbstractWidget *>(dialog->findChild<QStackedWidget *>("stackedWidget")->currentWidget());
}

/*! A child of the shown page (the pages use the same object names). */
template <typename T>
T * pageChild(QWidget * dialog, const char * name) {
	HyrBoundaryConditionAbstractWidget * page = currentPage(dialog);
	return page == nullptr ? nullptr : page->findChild<T *>(name);
}

/*! Runs edit() with 'bc' and 'index'. While the dialog shows, 'user' acts as the user; then
	OK is pressed (Cancel when 'ok' is false). The dialogs that open on the way are answered by
	'steps' in order, message boxes beyond them with OK. A refused OK is cancelled after the
	focus and selection were read.
*/
inline BCDialogRun runBCDialog(HyrBoundaryConditionEditDialog & dialog, HYGRION::BoundaryCond & bc, int index,
							   const std::function<void(HyrBoundaryConditionEditDialog &)> & user, bool ok = true,
							   const std::vector<ModalScript::Step> & steps = {})
{
	BCDialogRun run;
	std::vector<ModalScript::Step> all = { [&](QWidget * w) {
		if (w != &dialog) {
			ADD_FAILURE() << "unexpected window " << describeModal(w);
			closeModal(w);
			return;
		}
		if (user)
			user(dialog);
		if (!dialog.isVisible())
			return;
		QDialogButtonBox * buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
		buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
		if (dialog.isVisible()) {
			QWidget * focus = dialog.focusWidget();
			if (QLineEdit * edit = qobject_cast<QLineEdit *>(focus)) {
				run.m_selected = edit->selectedText();
				if (QComboBox * combo = qobject_cast<QComboBox *>(edit->parentWidget()))
					focus = combo;
			}
			else if (QComboBox * combo = qobject_cast<QComboBox *>(focus)) {
				// the edit field of a combo box hands its focus to the combo box
				if (combo->lineEdit() != nullptr)
					run.m_selected = combo->lineEdit()->selectedText();
			}
			run.m_focusWidget = focus;
			run.m_focus = focus == nullptr ? QString() : focus->objectName();
			dialog.reject();
		}
	} };
	all.insert(all.end(), steps.begin(), steps.end());
	ModalScript script(all);
	for (int i = 0; i < 8; ++i)
		script.add(click(QMessageBox::Ok));
	run.m_accepted = dialog.edit(bc, index);
	EXPECT_GE(script.count(), 1);
	if (!script.m_seen.empty())
		run.m_boxes.assign(script.m_seen.begin() + 1, script.m_seen.end());
	return run;
}

} // namespace test

#endif // BoundaryConditionDialogDriverH
