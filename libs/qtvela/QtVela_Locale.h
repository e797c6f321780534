#ifndef QtVela_LocaleH
#define QtVela_LocaleH

#include <QLocale>
#include <QString>

#include "QtVela_Export.h"

namespace QtVela {

/*! The number locale of the suite's inputs: the application's default locale (set by
	QtVela::LanguageHandler for English and German) with group separators neither written nor
	accepted. Construct it where a number is shown or read, so that a language change is seen.
*/
class QTVELA_EXPORT Locale : public QLocale {
public:
	/*! The current default locale with OmitGroupSeparator and RejectGroupSeparator. */
	Locale();

	/*! Reads a number in this locale, or else in the locale-independent C form (decimal point).
		So with a German locale "0,5" and "0.5" are one half, "1.000" is one (the group
		separator is rejected, the C form reads the point as decimal point).
		'ok' (required) tells whether either form was read; the result is 0 when neither was.
	*/
	double toDoubleWithFallback(const QString & text, bool * ok) const;

	/*! A computed length or size as the suite shows it (a sum or quotient of grid steps): with
		SHOWN_DIGITS significant digits, so that rounding noise stays hidden (0.000999999999999992
		shows "0.001", 19.6678271984964 shows "19.6678"). Files keep every digit.
	*/
	QString shownNumber(double value) const;

	/*! The significant digits of shownNumber(), as the value inputs show numbers. */
	static const int SHOWN_DIGITS = 6;
};

} // namespace QtVela

#endif // QtVela_LocaleH
