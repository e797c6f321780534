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
		So with a German locale "0,5" and "0.5" are one half. A text that reads as digits grouped
		in thousands by the locale's group separator (readsAsGroupedThousands(): a German "1.000"
		or "12.500") is not read in the C form either: a German reader means a thousand where the
		C form reads one. 'ok' (required) tells whether either form was read; the result is 0
		when neither was.
	*/
	double toDoubleWithFallback(const QString & text, bool * ok) const;

	/*! Whether the text (blanks around it aside) is a number written with the group separator of
		this locale where that separator is the C form's decimal point: an optional sign, 1 to 3
		digits that are not a lone 0, then one or more groups of exactly three digits each after
		a point ("1.000", "2.125", "12.500", "1.000.000", "-1.000"). With a German locale such a
		text may mean a thousand or one; "0.25", "0.125", "1.5", "2.55" and "1.0000" are none.
		Always false where the group separator is not a point.
	*/
	bool readsAsGroupedThousands(const QString & text) const;

	/*! Why a text that readsAsGroupedThousands() is not taken, with the numbers it may mean and
		the texts to type instead: "\"1.000\" may mean 1000 or 1. Type \"1000\" or \"1\"."
		(several groups: the one number they may mean). Empty for any other text.
	*/
	QString groupedThousandsRefusal(const QString & text) const;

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
