#ifndef ImportTestSupportH
#define ImportTestSupportH

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include <gtest/gtest.h>

#include <HYGRION_Project.h>

#include "AppTestSupport.h"
#include "HyrProjectImportDialog.h"
#include "HyrProjectImportInteraction.h"
#include "TestHelpers.h"

namespace test {

/*! Answers the questions of a version-5 import without any window: the target file, the error
	boxes (recorded), the climate selection and the final reading of the log.
*/
class ScriptedImportInteraction : public HyrProjectImportInteraction {
public:
	/*! What the script saw and how it answers; shared with the test, which keeps a pointer. */
	struct Script {
		/*! The target file to answer; empty cancels. */
		QString					m_target;
		/*! The target that the import proposed. */
		QString					m_proposedTarget;
		/*! Title and text of every critical box. */
		std::vector<QString>	m_boxTitles;
		std::vector<QString>	m_boxTexts;
		/*! Number of climate selections; the file and flags to answer. */
		int						m_climateSelections = 0;
		QString					m_climateFile;
		std::vector<bool>		m_substituted;
		/*! Runs at the climate selection before the answer: fills the project as the
			converters would have done.
		*/
		std::function<void(HYGRION::Project &)>	m_fillProject;
		/*! Result of the final modal run (1 "Open converted project", 0 "Close"). */
		int						m_modalResult = 0;
		/*! Number of modal runs; the log view's text at the last one. */
		int						m_modalRuns = 0;
		bool					m_openEnabledAtModalRun = false;
		/*! What the errors that were no KOR::Exception said. */
		std::vector<std::string>	m_unexpectedErrors;
	};

	ScriptedImportInteraction(Script & script, HyrProjectImportDialog & dlg) : m_script(script), m_dlg(dlg) {}

	QString targetFileName(QWidget *, const QString & proposedFile) override {
		m_script.m_proposedTarget = proposedFile;
		return m_script.m_target;
	}
	void critical(QWidget *, const QString & title, const QString & text) override {
		m_script.m_boxTitles.push_back(title);
		m_script.m_boxTexts.push_back(text);
	}
	void selectClimate(QWidget *, const std::vector<HYGRION::ClimateCond> &, QString & file,
					   std::vector<bool> & substituted) override
	{
		++m_script.m_climateSelections;
		if (m_script.m_fillProject)
			m_script.m_fillProject(m_dlg.project());
		file = m_script.m_climateFile;
		substituted = m_script.m_substituted;
	}
	int runModal(QDialog * dialog) override {
		++m_script.m_modalRuns;
		m_script.m_openEnabledAtModalRun = dialog->findChild<QWidget *>("pushButtonOpen")->isEnabled();
		return m_script.m_modalResult;
	}
	void unexpectedError(const std::exception & ex) override {
		m_script.m_unexpectedErrors.push_back(ex.what());
	}

private:
	Script &					m_script;
	HyrProjectImportDialog &	m_dlg;
};

/*! A version-5 project file: the given lines, each ended by CR LF as the old program wrote. */
inline std::string hpjText(const std::vector<std::string> & lines) {
	std::string text;
	for (const std::string & line : lines)
		text += line + "\r\n";
	return text;
}

/*! The smallest grid a version-5 file can hold: a DISCRETISATION section of one element. */
inline std::vector<std::string> gridSection() {
	return { "[DISCRETISATION]", "X_STEPS = 1 m", "Y_STEPS = 1 m", "Z_STEPS = 1 m" };
}

/*! The balance equations the solver computes most often: heat and moisture. */
inline std::vector<std::string> balanceEquationsSection() {
	return { "[INIT]", "BALANCE_EQUATIONS = ENERGY MOISTURE" };
}

/*! The lines completed to the smallest file that converts: followed by
	balanceEquationsSection() (unless the lines have a BALANCE_EQUATIONS line of their own,
	which stands once) and gridSection().
*/
inline std::vector<std::string> convertible(std::vector<std::string> lines) {
	bool ownBalanceEquations = false;
	for (const std::string & line : lines)
		ownBalanceEquations = ownBalanceEquations || line.find("BALANCE_EQUATIONS") != std::string::npos;
	if (!ownBalanceEquations) {
		const std::vector<std::string> section = balanceEquationsSection();
		lines.insert(lines.end(), section.begin(), section.end());
	}
	const std::vector<std::string> grid = gridSection();
	lines.insert(lines.end(), grid.begin(), grid.end());
	return lines;
}

/*! The import dialog of one test, with the settings, a temporary folder and a scripted
	interaction. convert() writes the version-5 file and runs the import.
*/
class ImportTest : public ::testing::Test {
protected:
	ImportTest() : m_dlg(nullptr) {
		m_dlg.setInteraction(std::make_unique<ScriptedImportInteraction>(m_script, m_dlg));
		m_script.m_target = QString::fromStdString(m_tmp.file("converted.h6p"));
	}
	~ImportTest() override { m_dlg.hide(); }

	/*! Writes 'content' as "project.hpj" and imports it; returns the import's result. */
	int convert(const std::string & content, QString * fileName = nullptr) {
		QString name = QString::fromStdString(m_tmp.writeFile("project.hpj", content));
		const int result = m_dlg.importProject(name);
		if (fileName != nullptr)
			*fileName = name;
		return result;
	}
	int convertLines(const std::vector<std::string> & lines) { return convert(hpjText(lines)); }

	/*! The project file written to the target, read with the project reader. */
	HYGRION::Project written() const {
		HYGRION::Project p;
		p.readXML(m_script.m_target.toStdString(), false);
		return p;
	}
	bool targetExists() const { return QFile::exists(m_script.m_target); }

	/*! The log without its opening tags. */
	std::string log() const {
		std::string s = m_dlg.conversionLog().toStdString();
		const std::string head = "<html><body><p>";
		return s.compare(0, head.size(), head) == 0 ? s.substr(head.size()) : s;
	}

	SettingsScope							m_settings;
	TempDir									m_tmp{ "hygrion_import" };
	ScriptedImportInteraction::Script		m_script;
	HyrProjectImportDialog					m_dlg;
};

/*! A climate condition with name, quantity and kind; nothing else set. */
inline HYGRION::ClimateCond climateCondition(const std::string & name, HYGRION::ClimateCond::condition_t type,
											 HYGRION::ClimateCond::kind_t kind)
{
	HYGRION::ClimateCond cc;
	cc.m_name = name;
	cc.m_type = type;
	cc.m_kind = kind;
	return cc;
}

/*! A block of a version-5 section: its header line and the keyword lines, indented as version 5
	wrote them.
*/
inline std::vector<std::string> block(const std::string & header, const std::vector<std::string> & lines) {
	std::vector<std::string> b{ header };
	for (const std::string & l : lines)
		b.push_back("  " + l);
	return b;
}

/*! The lines of 'a' followed by those of 'b'. */
inline std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> & b) {
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

/*! An orange and a red log line as the log writes them. */
inline std::string warningLine(const std::string & text) {
	return "<span style=\"color:#FFA500\">" + text + "</span><br>";
}
inline std::string errorLine(const std::string & text) {
	return "<span style=\"color:#D00000\">" + text + "</span><br>";
}

/*! The orange line that names a line of the file the import did not use ('line' as it reads in
	the log, trimmed and escaped).
*/
inline std::string unusedLine(std::size_t number, const std::string & section, const std::string & line) {
	return warningLine("Line " + std::to_string(number) + " in section " + section + " is not used by the import, ignored: '"
					   + line + "'");
}

/*! The orange line that names a line of the file whose value the import did not understand,
	'known' the words it knows ("yes, no").
*/
inline std::string notUnderstoodLine(std::size_t number, const std::string & section, const std::string & known,
									 const std::string & line)
{
	return warningLine("The value of line " + std::to_string(number) + " in section " + section
					   + " is not understood (known: " + known + "), the default is taken: '" + line + "'");
}

/*! The lines of 'log' that name lines of the file the import did not use (unusedLine()) or
	whose value it did not understand (notUnderstoodLine()), in their order.
*/
inline std::string unusedLinesOf(const std::string & log) {
	const std::string head = "<span style=\"color:#FFA500\">";
	const std::string tail = "</span><br>";
	std::string lines;
	for (std::size_t pos = log.find(head); pos != std::string::npos; pos = log.find(head, pos + 1)) {
		const std::size_t end = log.find(tail, pos);
		if (end == std::string::npos)
			break;
		const std::string line = log.substr(pos, end + tail.size() - pos);
		const std::string text = line.substr(head.size());
		if ((text.compare(0, 5, "Line ") == 0 && line.find(" is not used by the import, ignored: '") != std::string::npos)
			|| (text.compare(0, 18, "The value of line ") == 0 && line.find(" is not understood (known: ") != std::string::npos))
		{
			lines += line;
		}
	}
	return lines;
}

} // namespace test

#endif // ImportTestSupportH
