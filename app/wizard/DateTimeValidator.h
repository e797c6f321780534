#ifndef DateTimeValidatorH
#define DateTimeValidatorH

#include <QValidator>

/*! Checks a line edit's text as date and time in the form "dd.mm.yyyy hh:mm:ss"
	(KOR::Time::fromDateTimeFormat()) and shows the result on that line edit: an impossible or
	unreadable date gives the error background (QtVela::Style::ErrorEditFieldBackground) and
	Intermediate, so the edit sends no editingFinished(); a valid one the default palette and
	Acceptable.

	Created with the line edit it checks as its parent (and installed on it); a parent that is no
	widget only gets the state, no colour. There is no fixup(). GUI thread only.
*/
class DateTimeValidator : public QValidator {
	Q_OBJECT
public:
	explicit DateTimeValidator(QObject * parent);

	/*! Acceptable for a valid date and time, otherwise Intermediate; the cursor position is not
		used.
	*/
	State validate(QString & input, int & pos) const override;
};

#endif // DateTimeValidatorH
