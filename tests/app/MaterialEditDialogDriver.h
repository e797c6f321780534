#ifndef MaterialEditDialogDriverH
#define MaterialEditDialogDriverH

#include <deque>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <MM_Material.h>

#include "HyrMaterialEditDialog.h"
#include "HyrMaterialEditWidget.h"
#include "MaterialEditorFixture.h"

namespace test {

/*! The material editor dialog run by scripts instead of a modal loop: each run takes the next
	script, which acts as the user would (inputs, buttons); a run without script is cancelled.
	Its questions and message boxes are recorded and answered from a list.
*/
class ScriptedEditDialog : public HyrMaterialEditDialog {
public:
	using Script = std::function<void(ScriptedEditDialog &)>;

	explicit ScriptedEditDialog(QWidget * parent = nullptr) : HyrMaterialEditDialog(parent) {}

	/*! Clicks a button of the button box as the user would (a disabled button does nothing). */
	void click(QDialogButtonBox::StandardButton button) { buttonBox()->button(button)->click(); }
	/*! Whether a button of the button box is enabled. */
	bool enabled(QDialogButtonBox::StandardButton button) { return buttonBox()->button(button)->isEnabled(); }
	/*! Types a text into the investigator input of the editor. */
	void typeInvestigator(const QString & text) {
		editWidget()->findChild<QLineEdit *>("lineEditInvestigator")->setText(text);
	}
	/*! True when the last run ended with the dialog accepted. */
	bool accepted() const { return result() == QDialog::Accepted; }

	std::deque<Script>	m_scripts;
	PromptRecorder		m_recorder;
	/*! Number of runs so far. */
	int					m_runs = 0;
	/*! The window title and the editor's material when the last run began. */
	QString				m_titleAtRun;
	MM::Material		m_materialAtRun;

protected:
	int runModal() override {
		// what the run's event loop would deliver first (the notes of the dialog)
		QCoreApplication::processEvents();
		++m_runs;
		m_titleAtRun = windowTitle();
		m_materialAtRun = material();
		setResult(QDialog::Rejected);
		if (m_scripts.empty()) {
			reject();
			return result();
		}
		const Script script = m_scripts.front();
		m_scripts.pop_front();
		script(*this);
		return result();
	}
	bool askQuestion(const QString & title, const QString & text) override { return m_recorder.question(title, text); }
	void showCritical(const QString & title, const QString & text) override { m_recorder.message("critical", title, text); }
	void showDoNotShowAgainMessage(const QString & id, const QString & title, const QString & text) override {
		m_recorder.message("note", title, text, id);
	}

private:
	QDialogButtonBox * buttonBox() { return findChild<QDialogButtonBox *>("buttonBox"); }
};

} // namespace test

#endif // MaterialEditDialogDriverH
