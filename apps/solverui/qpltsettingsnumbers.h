#ifndef qpltsettingsnumbersH
#define qpltsettingsnumbersH

#include <QDomElement>
#include <QString>

/*! The numbers of a chart settings text, read whole by the suite's number reader. A text that is
	no number of its kind ("abc", "1,5", "2.5" for a whole number, "inf") is named in a warning of
	the toolkit's message output, such as "Cannot read '1,5' as a number in attribute 'Max' of
	element 'QPLTChartAxis' (chart settings). The value is not used.", and the value it was to set
	keeps what it held.
*/
namespace QPLTSettingsNumbers {

/*! Sets 'value' to the number of the attribute 'name' of 'element' and returns true. False,
	'value' unchanged, when the attribute is absent (no warning) or no number (the warning).
*/
bool number(const QDomElement & element, const QString & name, double & value);

/*! As number(), for a whole number in digits that fits an int. */
bool wholeNumber(const QDomElement & element, const QString & name, int & value);

/*! As wholeNumber(), for a text that 'subject' names ("the green part of a series colour"). */
bool wholeNumber(const QString & text, const QString & subject, int & value);

} // namespace QPLTSettingsNumbers

#endif // qpltsettingsnumbersH
