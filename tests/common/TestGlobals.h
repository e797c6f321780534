#ifndef TestGlobalsH
#define TestGlobalsH

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <KOR_MessageHandlerRegistry.h>
#include <KOR_MultiLanguageString.h>

namespace test {

/*! Fails a test that leaves a setting of the whole process changed, which the tests after it in
	the same run would inherit (a test restores what it changes, with a scope guard): the
	language of the libraries' texts, the default locale, the translations installed (seen
	through the texts they give for 'probes'), the current folder, the active message handler,
	the variables of the user's folders (test::UserFolders) and PATH. The failure names the setting
	with its value before and after; the setting is then put back where it can be (the
	translations by 'restoreTranslations'), so that the following tests run as they would
	alone. Appended to the listeners in main(), after the application object is made:

	\code
	::testing::UnitTest::GetInstance()->listeners().Append(new test::GlobalsCheck(probes, restore));
	\endcode

	(The events of a test's end reach the listeners last appended first: the failure is counted
	for the test and printed with it.)
*/
class GlobalsCheck : public ::testing::EmptyTestEventListener {
public:
	/*! A text that a translation changes: its context and source text. */
	typedef std::pair<const char *, const char *> Probe;
	/*! A further setting of the program: its value as a text, and how it is put back to a text
		that it had.
	*/
	struct Setting {
		std::string							m_name;
		std::function<std::string()>		m_value;
		std::function<void(const std::string &)>	m_restore;
	};

	explicit GlobalsCheck(std::vector<Probe> probes = std::vector<Probe>(),
						  std::function<void()> restoreTranslations = std::function<void()>(),
						  std::vector<Setting> settings = std::vector<Setting>()) :
		m_probes(std::move(probes)), m_restoreTranslations(std::move(restoreTranslations)),
		m_settings(std::move(settings))
	{}

	void OnTestStart(const ::testing::TestInfo &) override { m_before = current(); }

	void OnTestEnd(const ::testing::TestInfo &) override {
		const State after = current();
		if (after.m_language != m_before.m_language) {
			ADD_FAILURE() << "The test left the language of the texts changed: '" << m_before.m_language << "' before, '"
						  << after.m_language << "' after.";
			KOR::MultiLanguageString::m_language = m_before.m_language;
		}
		if (after.m_translations != m_before.m_translations) {
			ADD_FAILURE() << "The test left other translations installed: '" << m_before.m_translations.join("|").toStdString()
						  << "' before, '" << after.m_translations.join("|").toStdString() << "' after.";
			if (m_restoreTranslations)
				m_restoreTranslations();
		}
		// (installing a translation may set the locale too: looked at after the translations)
		const QLocale locale;
		if (locale != m_before.m_locale || locale.numberOptions() != m_before.m_locale.numberOptions()) {
			ADD_FAILURE() << "The test left the default locale changed: " << m_before.m_locale.name().toStdString()
						  << " (number options " << int(m_before.m_locale.numberOptions()) << ") before, "
						  << locale.name().toStdString() << " (" << int(locale.numberOptions()) << ") after.";
			QLocale::setDefault(m_before.m_locale);
		}
		if (after.m_currentFolder != m_before.m_currentFolder) {
			ADD_FAILURE() << "The test left the current folder changed: '" << m_before.m_currentFolder.toStdString()
						  << "' before, '" << after.m_currentFolder.toStdString() << "' after.";
			QDir::setCurrent(m_before.m_currentFolder);
		}
		if (after.m_messageHandler != m_before.m_messageHandler) {
			ADD_FAILURE() << "The test left another message handler active.";
			KOR::MessageHandlerRegistry::instance().setMessageHandler(m_before.m_messageHandler);
		}
		for (std::size_t i = 0; i < FOLDER_VARIABLES.size(); ++i) {
			if (after.m_folderVariables[i] == m_before.m_folderVariables[i])
				continue;
			ADD_FAILURE() << "The test left " << FOLDER_VARIABLES[i] << " changed: '"
						  << m_before.m_folderVariables[i].toStdString() << "' before, '"
						  << after.m_folderVariables[i].toStdString() << "' after.";
			qputenv(FOLDER_VARIABLES[i], m_before.m_folderVariables[i]);
		}
		for (std::size_t i = 0; i < m_settings.size(); ++i) {
			if (after.m_settings[i] == m_before.m_settings[i])
				continue;
			ADD_FAILURE() << "The test left " << m_settings[i].m_name << " changed: '" << m_before.m_settings[i]
						  << "' before, '" << after.m_settings[i] << "' after.";
			m_settings[i].m_restore(m_before.m_settings[i]);
		}
	}

private:
	/*! What is looked at. */
	struct State {
		std::string						m_language;
		QLocale							m_locale;
		QStringList						m_translations;
		QString							m_currentFolder;
		KOR::MessageHandler *			m_messageHandler = nullptr;
		std::vector<QByteArray>			m_folderVariables;
		std::vector<std::string>		m_settings;
	};

	State current() const {
		State s;
		s.m_language = KOR::MultiLanguageString::m_language;
		s.m_locale = QLocale();
		for (const Probe & p : m_probes)
			s.m_translations << QCoreApplication::translate(p.first, p.second);
		s.m_currentFolder = QDir::currentPath();
		s.m_messageHandler = KOR::MessageHandlerRegistry::instance().activeHandler();
		for (const char * name : FOLDER_VARIABLES)
			s.m_folderVariables.push_back(qgetenv(name));
		for (const Setting & setting : m_settings)
			s.m_settings.push_back(setting.m_value());
		return s;
	}

	/*! The variables that test::UserFolders sets, and the search path of programs. */
	static inline const std::vector<const char *> FOLDER_VARIABLES = {
		"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR", "PATH"
	};

	std::vector<Probe>			m_probes;
	std::function<void()>		m_restoreTranslations;
	std::vector<Setting>		m_settings;
	State						m_before;
};

} // namespace test

#endif // TestGlobalsH
