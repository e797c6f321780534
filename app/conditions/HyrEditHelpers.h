#ifndef HyrEditHelpersH
#define HyrEditHelpersH

#include <string>

#include <QDate>
#include <QString>

#include <KOR_Unit.h>

namespace KOR {
class Parameter;
}

/*! The editors' conversions of typed text (or text from data files) into values. None of them
	shows a message: each reports failure to its caller, who decides what the user sees.
*/

/*! The number in 'text', read first with the program's number locale (group separators
	refused), then with the C number format. White space around the number is ignored. Returns
	0 with 'ok' false (when given) for anything else, also for texts that read as NaN or
	infinity ("nan", "inf", "1e400"). Behaves exactly as QtVela::QString2Double.
*/
double QString2Double(const QString & text, bool * ok = nullptr);

/*! The number in general notation with the fewest significant digits (at least 6, at most 17)
	that read back to the same value, with "." as decimal separator in every locale: 20 gives
	"20", 1.23456789 gives "1.23456789". A value that is not finite gives "nan", "inf" or "-inf".
*/
QString shortestNumberText(double value);

/*! The unit with that name, taken as it stands (not trimmed). An unknown name throws the base
	library's KOR::Exception "Unit '<name>' not found." from "[Unit::set]".
*/
KOR::Unit QString2Unit(const QString & unitName);

/*! Every blank becomes "_" (tabs stay, nothing is trimmed). With 'compact', every run of
	underscores shrinks to one, and underscores next to a dash are dropped ("a - b" gives "a-b").
*/
QString convertSpacesToUnderscores(QString text, bool compact);

/*! The date in 'text': "dd.MM.yyyy", or a word (ignored), the day, an English month name (full
	or abbreviated) and the year separated by white space ("Tue 01 Feb 2022"). An invalid date
	for anything else, also for a day that the month does not have.
*/
QDate string2Date(const std::string & text);

/*! Reads "<number> <unit name>", the two parts separated by exactly one blank or one tab, into
	'target' (with the given parameter name; the value converted into the base unit, the unit
	kept as input/output unit). Returns false and leaves 'target' exactly as it was for any other
	number of parts (empty parts count: two blanks in a row are refused), a part that is no
	number and an unknown unit name.
*/
bool QString2Parameter(const QString & text, const std::string & name, KOR::Parameter & target);

/*! A name for a new or copied definition that no definition in [first, last) carries yet (names
	compared exactly, byte by byte). An empty range returns 'proposal' unchanged. Otherwise the
	base of the proposal (everything before its last '[', without the blanks directly before it)
	is tried first, then "<base> [2]", "<base> [3]" and so on. The element type needs a
	std::string member m_name.
*/
template <typename Iterator>
std::string uniqueIdName(const std::string & proposal, Iterator first, Iterator last) {
	if (first == last)
		return proposal;
	std::string base = proposal;
	const std::string::size_type bracket = proposal.rfind('[');
	if (bracket != std::string::npos) {
		std::string::size_type end = bracket;
		while (end > 0 && proposal[end - 1] == ' ')
			--end;
		base = proposal.substr(0, end);
	}
	auto used = [first, last](const std::string & candidate) {
		for (Iterator it = first; it != last; ++it)
			if (it->m_name == candidate)
				return true;
		return false;
	};
	if (!used(base))
		return base;
	for (unsigned long long counter = 2; ; ++counter) {
		const std::string candidate = base + " [" + std::to_string(counter) + "]";
		if (!used(candidate))
			return candidate;
	}
}

#endif // HyrEditHelpersH
