#ifndef MaterialEditorFixtureH
#define MaterialEditorFixtureH

#include <algorithm>
#include <deque>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <KOR_Path.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include <QtVela_LanguageStringEditWidget1.h>

#include "AppTestSupport.h"
#include "HyrMaterialEditWidget.h"
#include "TestMessageCapture.h"

namespace test {

/*! A material file of the test data. */
inline MM::Material readTestMaterial(const std::string & name) {
	MM::Material m;
	m.read(KOR::Path(std::string(HYGRION_TEST_DATA_DIR) + "/materials/" + name));
	return m;
}

/*! Copies a material file of the test data into the folder as 'target' (default: the same
	name), writable by its owner; returns the copy's path.
*/
inline QString copyTestMaterial(const QString & folder, const char * name, const QString & target = QString()) {
	const QString path = folder + "/" + (target.isEmpty() ? QString(name) : target);
	EXPECT_TRUE(QFile::copy(QString(HYGRION_TEST_DATA_DIR) + "/materials/" + name, path)) << name;
	QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
	return path;
}

/*! The text of a test data file after its head line (the sections as toString() writes them). */
inline std::string testMaterialTextAfterHead(const std::string & name) {
	std::ifstream in(std::string(HYGRION_TEST_DATA_DIR) + "/materials/" + name, std::ios::binary);
	std::stringstream all;
	all << in.rdbuf();
	const std::string text = all.str();
	const std::size_t eol = text.find('\n');
	return eol == std::string::npos ? std::string() : text.substr(eol + 1);
}

/*! A material from a text of sections (no file head). */
inline MM::Material materialFromSections(const std::string & text) {
	MM::Material m;
	m.fromString(text, false);
	return m;
}

/*! The lines of 'after' that 'before' does not hold and the lines of 'before' that 'after' does
	not hold, each marked "+ " or "- ".
*/
inline std::vector<std::string> changedLines(const std::string & before, const std::string & after) {
	const std::vector<std::string> b = MM::text_lines(before);
	const std::vector<std::string> a = MM::text_lines(after);
	std::vector<std::string> changed;
	for (const std::string & line : b) {
		if (std::find(a.begin(), a.end(), line) == a.end())
			changed.push_back("- " + line);
	}
	for (const std::string & line : a) {
		if (std::find(b.begin(), b.end(), line) == b.end())
			changed.push_back("+ " + line);
	}
	return changed;
}

/*! The program's number locale of a language (no group separators, as the language handler sets
	it) while the object lives; the previous default locale afterwards.
*/
class NumberLocale {
public:
	explicit NumberLocale(QLocale::Language language) : m_previous(QLocale()) {
		QLocale locale(language);
		locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
		QLocale::setDefault(locale);
	}
	~NumberLocale() { QLocale::setDefault(m_previous); }
	NumberLocale(const NumberLocale &) = delete;
	NumberLocale & operator=(const NumberLocale &) = delete;

private:
	QLocale	m_previous;
};

/*! One question, message box or note that a dialog of the tests showed. */
struct Prompt {
	/*! "question", "critical", "information" or "note" (a box the user may switch off). */
	std::string	m_kind;
	QString		m_title;
	QString		m_text;
	/*! The dialog id of a note. */
	QString		m_id;

	/*! "<kind>: <title>" for compact comparisons. */
	std::string brief() const { return m_kind + ": " + m_title.toStdString(); }
};

/*! The prompts as their brief() texts. */
inline std::vector<std::string> briefs(const std::vector<Prompt> & prompts) {
	std::vector<std::string> b;
	for (const Prompt & p : prompts)
		b.push_back(p.brief());
	return b;
}

/*! Records the prompts of a dialog and answers its questions from a list (Yes for true); a
	question beyond the list is answered No.
*/
struct PromptRecorder {
	bool question(const QString & title, const QString & text) {
		m_prompts.push_back(Prompt{ "question", title, text, QString() });
		if (m_answers.empty())
			return false;
		const bool yes = m_answers.front();
		m_answers.pop_front();
		return yes;
	}
	void message(const char * kind, const QString & title, const QString & text, const QString & id = QString()) {
		m_prompts.push_back(Prompt{ kind, title, text, id });
	}

	std::vector<Prompt>	m_prompts;
	std::deque<bool>	m_answers;
};

/*! The editor widget whose questions and message boxes a test answers. */
class AnsweringEditWidget : public HyrMaterialEditWidget {
public:
	PromptRecorder m_recorder;

protected:
	bool askQuestion(const QString & title, const QString & text) override { return m_recorder.question(title, text); }
	void showCritical(const QString & title, const QString & text) override { m_recorder.message("critical", title, text); }
	void showInformation(const QString & title, const QString & text) override { m_recorder.message("information", title, text); }
	void showDoNotShowAgainMessage(const QString & id, const QString & title, const QString & text) override {
		m_recorder.message("note", title, text, id);
	}
};

/*! The editor widget with settings and a message recorder; the language is set by each test. */
class MaterialEditorTest : public ::testing::Test {
protected:
	/*! A child widget of the editor by object name; fails the test when it is missing. */
	template <typename T>
	T * child(const char * name) {
		T * c = m_widget.findChild<T *>(name);
		EXPECT_NE(c, nullptr) << name;
		return c;
	}
	QCheckBox * checkBox(const char * name) { return child<QCheckBox>(name); }
	QComboBox * combo(const char * name) { return child<QComboBox>(name); }
	QLineEdit * lineEdit(const char * name) { return child<QLineEdit>(name); }
	QPlainTextEdit * plainText(const char * name) { return child<QPlainTextEdit>(name); }
	QDateEdit * dateEdit(const char * name) { return child<QDateEdit>(name); }
	QSpinBox * spinBox(const char * name) { return child<QSpinBox>(name); }
	QTableWidget * table() { return child<QTableWidget>("tableWidgetBasicProperties"); }
	QtVela::LanguageStringEditWidget1 * languageEdit(const char * name) {
		return child<QtVela::LanguageStringEditWidget1>(name);
	}
	/*! The line edit inside a language string edit, where the user types. */
	QLineEdit * languageLine(const char * name) {
		QtVela::LanguageStringEditWidget1 * w = languageEdit(name);
		return w != nullptr ? w->findChild<QLineEdit *>() : nullptr;
	}

	/*! Loads the material under the language. */
	void load(const MM::Material & material, const std::string & language = "en") {
		m_widget.setLanguage(language, &m_settings.m_settings);
		m_widget.setMaterial(material);
	}
	/*! The working copy's text after updateMaterial(). */
	std::string stored() {
		m_widget.updateMaterial();
		return m_widget.material().toString(0, false);
	}

	/*! The texts of the value column, row by row. */
	std::vector<std::string> valueColumn() {
		std::vector<std::string> values;
		for (int r = 0; r < table()->rowCount(); ++r)
			values.push_back(table()->item(r, 1)->text().toStdString());
		return values;
	}
	/*! The prompts of the editor so far. */
	std::vector<Prompt> & prompts() { return m_widget.m_recorder.m_prompts; }
	/*! The answers to the editor's next questions, Yes for true. */
	void answer(std::initializer_list<bool> answers) {
		m_widget.m_recorder.m_answers.assign(answers.begin(), answers.end());
	}

	/*! The table row of a parameter by the keyword prefix of its label; -1 when it is missing. */
	int rowOf(const QString & prefix) {
		for (int r = 0; r < table()->rowCount(); ++r) {
			if (table()->item(r, 0)->text().startsWith(prefix))
				return r;
		}
		return -1;
	}

	NumberLocale			m_locale{ QLocale::English };
	MessageCapture			m_messages;
	SettingsScope			m_settings{ false };
	AnsweringEditWidget		m_widget;
};

} // namespace test

#endif // MaterialEditorFixtureH
