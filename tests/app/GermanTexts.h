#ifndef GermanTextsH
#define GermanTextsH

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace test {

/*! The program's German texts (the build tree's translation, HYGRION_TEST_TRANSLATIONS) and
	number locale while the object lives.
*/
class German {
public:
	German() : m_locale(QLocale()) {
		m_loaded = m_translator.load("Hygrion6_de", HYGRION_TEST_TRANSLATIONS);
		QCoreApplication::installTranslator(&m_translator);
		QLocale::setDefault(QLocale(QLocale::German));
	}
	~German() {
		QCoreApplication::removeTranslator(&m_translator);
		QLocale::setDefault(m_locale);
	}
	German(const German &) = delete;
	German & operator=(const German &) = delete;
	bool	m_loaded = false;

private:
	QTranslator	m_translator;
	QLocale		m_locale;
};

} // namespace test

#endif // GermanTextsH
