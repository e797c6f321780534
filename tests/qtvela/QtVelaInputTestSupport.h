#ifndef QtVelaInputTestSupportH
#define QtVelaInputTestSupportH

#include <string>

#include <QColor>
#include <QLocale>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <KOR_Exception.h>

namespace test {

/*! While it lives, the application's default locale is the number locale that the language
	handler sets for the language (no group separators written or accepted); the locale before
	is restored at the end.
*/
class ScopedNumberLocale {
public:
	explicit ScopedNumberLocale(QLocale::Language language) {
		QLocale locale(language);
		locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
		QLocale::setDefault(locale);
	}
	~ScopedNumberLocale() { QLocale::setDefault(m_before); }
	ScopedNumberLocale(const ScopedNumberLocale &) = delete;
	ScopedNumberLocale & operator=(const ScopedNumberLocale &) = delete;

private:
	QLocale m_before;
};


/*! The Base colour of the widget's palette (active group) as "#rrggbb". */
inline QString baseColour(const QWidget & widget) {
	return widget.palette().color(QPalette::Active, QPalette::Base).name();
}

/*! The Base brush is the same in all colour groups. */
inline bool baseColourInAllGroups(const QWidget & widget) {
	const QPalette & p = widget.palette();
	return p.brush(QPalette::Active, QPalette::Base) == p.brush(QPalette::Inactive, QPalette::Base)
		&& p.brush(QPalette::Active, QPalette::Base) == p.brush(QPalette::Disabled, QPalette::Base);
}

/*! The widget's Base brushes are those of a default-constructed palette. */
inline bool hasDefaultBase(const QWidget & widget) {
	const QPalette def;
	const QPalette & p = widget.palette();
	for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
		if (p.brush(g, QPalette::Base) != def.brush(g, QPalette::Base))
			return false;
	}
	return true;
}

/*! Runs the call and returns the exception's newest message and function id, joined by a blank
	("message [Function]"); "no exception" when none is thrown.
*/
template <typename Call>
std::string thrownMessage(Call call) {
	try {
		call();
	}
	catch (KOR::Exception & ex) {
		return std::string(ex.what()) + " " + ex.location();
	}
	return "no exception";
}

} // namespace test

#endif // QtVelaInputTestSupportH
