#ifndef ConditionDialogFixtureH
#define ConditionDialogFixtureH

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Project.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "ConditionDialogSample.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

/*! The condition's file form (the element as written into a project). */
inline std::string xmlOf(const HYGRION::FieldCond & fc) {
	TiXmlElement root("root");
	fc.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

inline std::string xmlOf(const HYGRION::InitialCond & ic) {
	TiXmlElement root("root");
	ic.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

/*! The lines of 'a' that 'b' lacks and those of 'b' that 'a' lacks (each element of a written
	condition stands on a line of its own).
*/
inline std::vector<std::string> differingLines(const std::string & a, const std::string & b) {
	auto linesOf = [](const std::string & text) {
		std::vector<std::string> lines;
		std::istringstream in(text);
		for (std::string line; std::getline(in, line);)
			lines.push_back(line);
		return lines;
	};
	const std::vector<std::string> la = linesOf(a);
	const std::vector<std::string> lb = linesOf(b);
	const std::multiset<std::string> sa(la.begin(), la.end());
	const std::multiset<std::string> sb(lb.begin(), lb.end());
	std::vector<std::string> diff;
	for (const std::string & l : la)
		if (sb.count(l) == 0)
			diff.push_back(l);
	for (const std::string & l : lb)
		if (sa.count(l) == 0)
			diff.push_back(l);
	return diff;
}

/*! What one showing of a dialog gave. */
struct DialogRun {
	/*! What edit() returned. */
	bool							m_accepted = false;
	/*! The windows that opened while the dialog showed (message boxes, nested dialogs), in order. */
	std::vector<ModalScript::Seen>	m_boxes;
};

/*! Runs 'open' (a call of the dialog's edit()); while the dialog shows, 'action' works on it as
	the user, then OK is pressed (unless 'pressOk' is false: the action closes the dialog itself).
	Windows that open meanwhile are answered by 'answers' in order, further ones with OK. When the
	dialog is still open after OK, 'whenRefused' looks at it and the dialog is cancelled.
*/
inline DialogRun runDialog(QDialog & dialog, const std::function<bool()> & open, const std::function<void()> & action,
						   const std::function<void()> & whenRefused = std::function<void()>(), bool pressOk = true,
						   const std::vector<ModalScript::Step> & answers = std::vector<ModalScript::Step>())
{
	// the script marks the dialogs it handled; this one is reused
	dialog.setProperty("testHandled", QVariant());
	dialog.setProperty("testPolls", QVariant());
	DialogRun run;
	bool dialogSeen = false;
	ModalScript script;
	script.add([&](QWidget * w) {
		if (w != &dialog) {
			ADD_FAILURE() << "the dialog did not open first: " << describeModal(w);
			closeModal(w);
			return;
		}
		dialogSeen = true;
		if (action)
			action();
		if (pressOk && dialog.isVisible())
			dialog.accept();
		if (dialog.isVisible()) {
			if (whenRefused)
				whenRefused();
			dialog.reject();
		}
	});
	for (const ModalScript::Step & answer : answers)
		script.add(answer);
	for (int i = 0; i < 4; ++i)
		script.add(click(QMessageBox::Ok));
	run.m_accepted = open();
	EXPECT_TRUE(dialogSeen);
	for (const ModalScript::Seen & seen : script.m_seen)
		if (seen.m_className != dialog.metaObject()->className())
			run.m_boxes.push_back(seen);
	return run;
}

/*! The texts of the boxes of a run, joined by " | ". */
inline std::string boxTexts(const DialogRun & run) {
	std::string s;
	for (const ModalScript::Seen & seen : run.m_boxes)
		s += (s.empty() ? "" : " | ") + seen.m_text.toStdString();
	return s;
}

/*! The combo box of row 'row' (rows in the order they were added) of a selector. */
inline QComboBox * rowCombo(QWidget * selector, int row) {
	const QList<QComboBox *> combos = selector->findChildren<QComboBox *>();
	return row < combos.size() ? combos.at(row) : nullptr;
}

/*! A main window (project handler, undo stack) whose project holds the sample definitions
	(fillSampleProject()).
*/
class ConditionDialogTest : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler::instance().createProject();
		fillSampleProject(project());
	}
	void TearDown() override { m_window.reset(); }

	HYGRION::Project & project() { return HyrProjectHandler::instance().project(); }

	std::unique_ptr<HyrMainWindow>	m_window;
	SettingsScope					m_settings;
};

} // namespace test

#endif // ConditionDialogFixtureH
