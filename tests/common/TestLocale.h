#ifndef TestLocaleH
#define TestLocaleH

#include <QLocale>

namespace test {

/*! Sets the default locale for the life time of the object. */
class DefaultLocale {
public:
	explicit DefaultLocale(const QLocale & locale) : m_saved(QLocale()) { QLocale::setDefault(locale); }
	~DefaultLocale() { QLocale::setDefault(m_saved); }
private:
	QLocale	m_saved;
};

} // namespace test

#endif // TestLocaleH
