#ifndef InterfaceDialogFixtureH
#define InterfaceDialogFixtureH

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_ValidatingLineEdit.h>
#include <QtVela_ValueInputComboBox.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "HyrInterfaceEditDialog.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

using HYGRION::Interface;

/*! The interface's file form (the "Interface" element as written into a project). */
inline std::string xmlOf(const Interface & iface) {
	TiXmlElement root("root");
	iface.writeXML(&root);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

/*! Sets parameter 'index' of the interface under its keyword to the value in the unit. */
inline void setPara(Interface & iface, Interface::para_t index, double value, const char * unit) {
	iface.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("Interface::para_t", index), value, unit);
}

/*! Sets flag 'index' of the interface under its keyword. */
inline void setFlag(Interface & iface, Interface::flag_t index, bool state) {
	iface.m_flag[index].m_name = HYGRION::KeywordList::Keyword("Interface::flag_t", index);
	iface.m_flag[index].m_state = state;
}

/*! An interface of the type as the dialog hands it to a page for storing: everything cleared. */
inline Interface clearedInterface(Interface::type_t type) {
	Interface iface;
	iface.m_type = type;
	for (KOR::Parameter & p : iface.m_para)
		p.clear();
	return iface;
}

/*! The names of the parameters and flags that are set, in index order. */
inline std::vector<std::string> setNames(const Interface & iface) {
	std::vector<std::string> names;
	for (const KOR::Parameter & p : iface.m_para)
		if (!p.name.empty())
			names.push_back(p.name);
	for (const KOR::Flag & f : iface.m_flag)
		if (!f.m_name.empty())
			names.push_back(f.m_name);
	return names;
}

/*! A child widget of the given type and object name; fails the test when there is none. */
template <typename T>
T * child(QObject * parent, const char * name) {
	T * w = parent->findChild<T *>(name);
	EXPECT_NE(w, nullptr) << name;
	return w;
}

/*! Replaces the text of a field as a user does: select all, type, Return. */
inline void typeInto(QWidget * field, const QString & text) {
	QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
	QTest::keyClick(field, Qt::Key_Delete);
	if (!text.isEmpty())
		QTest::keyClicks(field, text);
	QTest::keyClick(field, Qt::Key_Return);
}

/*! Selects the entry of a combo box whose item data is 'value', as the user does (signals on). */
inline void choose(QWidget * parent, const char * comboName, int value) {
	QComboBox * combo = child<QComboBox>(parent, comboName);
	ASSERT_NE(combo, nullptr);
	const int entry = combo->findData(value);
	ASSERT_NE(entry, -1) << comboName << " " << value;
	combo->setCurrentIndex(entry);
}

/*! Settings, a project handler holding an empty project and a folder of the test's own. */
class InterfaceDialogFixture : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		ASSERT_TRUE(m_dir.isValid());
		m_settings.reset(new SettingsScope);
		m_handler.reset(new HyrProjectHandler);
		m_handler->createProject();
	}
	void TearDown() override {
		m_handler.reset();
		m_settings.reset();
	}

	HYGRION::Project & project() { return m_handler->project(); }

	/*! What an edit showed and how it ended. */
	struct EditRun {
		/*! edit() returned true. */
		bool							m_accepted = false;
		/*! The OK button did not close the dialog (it was cancelled afterwards). */
		bool							m_refused = false;
		/*! The widget that had the dialog's focus after a refused OK. */
		QWidget *						m_focus = nullptr;
		/*! The message boxes shown, in order (each answered with OK). */
		std::vector<ModalScript::Seen>	m_boxes;
	};

	enum Finish {
		PressOk,
		PressCancel
	};

	/*! Runs dlg.edit(iface, index). Inside the dialog's event loop 'act' works on the dialog as a
		user would, then OK or Cancel is pressed; OK that does not close the dialog is recorded as
		refused and the dialog is cancelled. Every message box is recorded and answered with OK.
	*/
	EditRun runEdit(HyrInterfaceEditDialog & dlg, Interface & iface, int index,
					const std::function<void(HyrInterfaceEditDialog &)> & act, Finish finish = PressOk)
	{
		EditRun run;
		ModalScript script;
		script.add([&dlg, &run, &act, finish](QWidget * w) {
			EXPECT_EQ(w, &dlg);
			if (act)
				act(dlg);
			QDialogButtonBox * buttons = dlg.findChild<QDialogButtonBox *>("buttonBox");
			if (finish == PressCancel) {
				buttons->button(QDialogButtonBox::Cancel)->click();
				return;
			}
			buttons->button(QDialogButtonBox::Ok)->click();
			if (dlg.isVisible()) {
				run.m_refused = true;
				run.m_focus = dlg.focusWidget();
				dlg.reject();
			}
		});
		for (int i = 0; i < 5; ++i)
			script.add(click(QMessageBox::Ok));
		run.m_accepted = dlg.edit(iface, index);
		// the first dialog seen is the edit dialog itself
		if (!script.m_seen.empty())
			run.m_boxes.assign(script.m_seen.begin() + 1, script.m_seen.end());
		return run;
	}

	QTemporaryDir						m_dir;
	std::unique_ptr<SettingsScope>		m_settings;
	std::unique_ptr<HyrProjectHandler>	m_handler;
};

} // namespace test

#endif // InterfaceDialogFixtureH
