#ifndef BoundaryConditionPageFixtureH
#define BoundaryConditionPageFixtureH

#include <memory>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <gtest/gtest.h>

#include <KOR_Parameter.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "HyrBoundaryConditionAbstractWidget.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "TestLocale.h"

namespace test {

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;

const QString MALFORMED = "The parameter is malformed or out of the allowed value range.";

/*! The condition's file form (the "BoundaryCondition" element as written into a project). */
inline std::string xmlOf(const BoundaryCond & bc) {
	TiXmlElement root("root");
	bc.writeXML(&root, true);
	TiXmlPrinter printer;
	root.Accept(&printer);
	return printer.CStr();
}

/*! A condition of the name, type and kind, otherwise default: what the dialog hands to storeInput(). */
inline BoundaryCond resetCondition(const std::string & name, BoundaryCond::condition_t type, BoundaryCond::kind_t kind) {
	BoundaryCond bc;
	bc.m_name = name;
	bc.m_type = type;
	bc.m_kind = kind;
	return bc;
}

/*! As resetCondition() with name, type and kind of 'held'. */
inline BoundaryCond resetLike(const BoundaryCond & held) {
	return resetCondition(held.m_name, held.m_type, held.m_kind);
}

/*! Parameter 'index' of 'bc' under its keyword, 'value' given in 'unit'. */
inline void setPara(BoundaryCond & bc, BoundaryCond::para_t index, double value, const char * unit) {
	bc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", index), value, unit);
}

/*! Sets flag 'index' of the condition under its keyword to 'state'. */
inline void setFlag(BoundaryCond & bc, BoundaryCond::flag_t index, bool state) {
	bc.m_flag[index].m_name = HYGRION::KeywordList::Keyword("BoundaryCond::flag_t", index);
	bc.m_flag[index].m_state = state;
}

/*! Sets output switch 'index' of the condition under its keyword to 'state'. */
inline void setOutput(BoundaryCond & bc, BoundaryCond::output_t index, bool state) {
	bc.m_outputs[index].m_name = HYGRION::KeywordList::Keyword("BoundaryCond::output_t", index);
	bc.m_outputs[index].m_state = state;
}

/*! Sets integer parameter 'index' under its keyword. */
inline void setIntPara(BoundaryCond & bc, BoundaryCond::intpara_t index, int value) {
	bc.m_intPara[index].set(HYGRION::KeywordList::Keyword("BoundaryCond::intpara_t", index), value);
}

/*! Adds a climate condition of the type to the project. */
inline void addClimateCondition(HYGRION::Project & p, const std::string & name, ClimateCond::condition_t type) {
	ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	p.m_conditions.m_ccList.push_back(cc);
}

/*! A main window (project handler, undo stack) with an empty project. */
class BoundaryConditionPage : public ::testing::Test {
protected:
	/*! The number locale of the tests while the fixture lives. */
	const test::DefaultLocale m_numberLocale{ QLocale(QLocale::English, QLocale::UnitedStates) };

	void SetUp() override {
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler::instance().createProject();
	}
	void TearDown() override { m_window.reset(); }

	HYGRION::Project & project() { return HyrProjectHandler::instance().project(); }

	/*! Runs the page's checkInput(), answering each message box with OK; 'title' and 'message'
		get the texts of the first box (empty when none was shown).
	*/
	static bool check(HyrBoundaryConditionAbstractWidget & page, QString & title, QString & message) {
		ModalScript script({ click(QMessageBox::Ok) });
		const bool ok = page.checkInput();
		title = script.m_seen.empty() ? QString() : script.m_seen.front().m_title;
		message = script.m_seen.empty() ? QString() : script.m_seen.front().m_text;
		EXPECT_LE(script.count(), 1);
		return ok;
	}

	/*! Fills the page with 'held' and stores it unchanged into a reset condition. */
	static BoundaryCond roundTrip(HyrBoundaryConditionAbstractWidget & page, const BoundaryCond & held) {
		page.setKind(held.m_kind);
		page.populateUi(held);
		BoundaryCond stored = resetLike(held);
		page.storeInput(stored);
		return stored;
	}

	std::unique_ptr<HyrMainWindow>	m_window;
	SettingsScope					m_settings;
};

/*! The edit field of the selector row 'row' (rows in the order they were added). */
inline QComboBox * selectorCombo(QWidget * page, int row) {
	QWidget * selector = page->findChild<QWidget *>("widgetCCSelect");
	return selector->findChildren<QComboBox *>().at(row);
}

} // namespace test

#endif // BoundaryConditionPageFixtureH
