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

#include <KOR_Parameter.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_Project.h>
#include <HYGRION_Schedule.h>

#include <tinyxml.h>

#include "AppTestSupport.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"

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

/*! Parameter 'index' of a field condition under its keyword, 'value' given in 'unit'. */
inline void setPara(HYGRION::FieldCond & fc, HYGRION::FieldCond::para_t index, double value, const char * unit) {
	fc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("FieldCond::para_t", index), value, unit);
}

/*! Flag 'index' of a field condition named by its keyword and set to 'state'. */
inline void setFlag(HYGRION::FieldCond & fc, HYGRION::FieldCond::flag_t index, bool state) {
	fc.m_flag[index].m_name = HYGRION::KeywordList::Keyword("FieldCond::flag_t", index);
	fc.m_flag[index].m_state = state;
}

/*! The flow direction of a field condition. */
inline void setFlowDirection(HYGRION::FieldCond & fc, int value) {
	fc.m_intPara[HYGRION::FieldCond::IP_FLOW_DIRECTION].set("FlowDirection", value);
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

/*! A main window (project handler, undo stack) whose project holds what the condition dialogs
	list:
	- climate conditions "T inside", "T outside" (Temperature), "RH inside", "Energy density",
	  "Heating power", "Moisture density", "Mass flow", "Change rate", "Volume flow",
	  "VOC density", "VOC source", "Velocity", "Sun" (each of the quantity its name says);
	- outputs "T sensor" and "T second" of the quantity Temperature, "RH sensor" of another;
	- interfaces "Facade" (outdoor, standard rain on), "Shed" (outdoor, standard rain named
	  but off), "Inside" (indoor), "Window" (detailed, two driving rain conditions), "Roof"
	  (detailed, heat conduction only): "Facade" and "Window" deliver rain;
	- the schedules "Workdays" and "Winter";
	- the field condition "Existing" and the initial condition "Existing".
*/
class ConditionDialogTest : public ::testing::Test {
protected:
	void SetUp() override {
		QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
		m_window.reset(new HyrMainWindow);
		HyrProjectHandler::instance().createProject();
		fillProject(project());
	}
	void TearDown() override { m_window.reset(); }

	HYGRION::Project & project() { return HyrProjectHandler::instance().project(); }

	static void fillProject(HYGRION::Project & p) {
		using HYGRION::ClimateCond;
		const std::pair<const char *, ClimateCond::condition_t> climates[] = {
			{ "T inside", ClimateCond::CC_TEMPERATURE }, { "T outside", ClimateCond::CC_TEMPERATURE },
			{ "RH inside", ClimateCond::CC_RELATIVE_HUMIDITY }, { "Energy density", ClimateCond::CC_ENERGY_SOURCE },
			{ "Heating power", ClimateCond::CC_POWER }, { "Moisture density", ClimateCond::CC_WATER_SOURCE },
			{ "Mass flow", ClimateCond::CC_MASS_FLOW_RATE }, { "Change rate", ClimateCond::CC_FLUID_CHANGE_RATE },
			{ "Volume flow", ClimateCond::CC_FLUID_FLOW_RATE }, { "VOC density", ClimateCond::CC_VOC_DENSITY },
			{ "VOC source", ClimateCond::CC_VOC_SOURCE }, { "Velocity", ClimateCond::CC_VELOCITY },
			{ "Sun", ClimateCond::CC_SW_RADIATION_IMPOSED } };
		for (const auto & c : climates) {
			ClimateCond cc;
			cc.m_name = c.first;
			cc.m_type = c.second;
			p.m_conditions.m_ccList.push_back(cc);
		}

		const std::pair<const char *, const char *> outputs[] = {
			{ "T sensor", "Temperature" }, { "RH sensor", "RelativeHumidity" }, { "T second", "Temperature" } };
		for (const auto & o : outputs) {
			HYGRION::OutputFile output;
			output.m_name = o.first;
			output.m_quantity = o.second;
			p.m_outputs.m_outputDefinitions.push_back(output);
		}

		const std::pair<const char *, HYGRION::BoundaryCond::condition_t> bcs[] = {
			{ "Rain 1", HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN }, { "Rain 2", HYGRION::BoundaryCond::BC_WIND_DRIVEN_RAIN },
			{ "Heat", HYGRION::BoundaryCond::BC_HEAT_CONDUCTION } };
		for (const auto & b : bcs) {
			HYGRION::BoundaryCond bc;
			bc.m_name = b.first;
			bc.m_type = b.second;
			p.m_conditions.m_bcList.push_back(bc);
		}

		auto addInterface = [&p](const char * name, HYGRION::Interface::type_t type, int rain,
								 std::vector<std::string> bcReferences) {
			HYGRION::Interface iface;
			iface.m_name = name;
			iface.m_type = type;
			if (rain >= 0) {
				iface.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].m_name = "UseStandardRain";
				iface.m_flag[HYGRION::Interface::F_USE_STANDARD_RAIN].m_state = rain == 1;
			}
			iface.m_bcReferences = bcReferences;
			p.m_conditions.m_interfaceList.push_back(iface);
		};
		addInterface("Facade", HYGRION::Interface::IT_ENGINEERING_OUTDOOR, 1, {});
		addInterface("Shed", HYGRION::Interface::IT_ENGINEERING_OUTDOOR, 0, {});
		addInterface("Inside", HYGRION::Interface::IT_ENGINEERING_INDOOR, 1, {});
		addInterface("Window", HYGRION::Interface::IT_DETAILED, -1, { "Heat", "Rain 1", "Rain 2" });
		addInterface("Roof", HYGRION::Interface::IT_DETAILED, -1, { "Heat" });

		for (const char * name : { "Workdays", "Winter" }) {
			HYGRION::Schedule schedule;
			schedule.m_name = name;
			p.m_conditions.m_scheduleList.push_back(schedule);
		}

		HYGRION::FieldCond fc;
		fc.m_name = "Existing";
		fc.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
		p.m_conditions.m_fcList.push_back(fc);
		HYGRION::InitialCond ic;
		ic.m_name = "Existing";
		ic.m_type = HYGRION::InitialCond::IC_TEMPERATURE;
		ic.m_value = KOR::Parameter("Value", 20, "C");
		p.m_conditions.m_icList.push_back(ic);
	}

	std::unique_ptr<HyrMainWindow>	m_window;
	SettingsScope					m_settings;
};

} // namespace test

#endif // ConditionDialogFixtureH
