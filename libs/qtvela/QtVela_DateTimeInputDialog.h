#ifndef QtVela_DateTimeInputDialogH
#define QtVela_DateTimeInputDialogH

#include <QDate>
#include <QDialog>

#include "QtVela_Export.h"

namespace QtVela {

namespace Ui {
	class DateTimeInputDialog;
}

/*! Asks for a day and month in a modal dialog; the result is a date of the reference year 2021
	(so never 29 February). GUI thread only.
*/
class QTVELA_EXPORT DateTimeInputDialog : public QDialog {
	Q_OBJECT
public:
	explicit DateTimeInputDialog(QWidget * parent = nullptr);
	~DateTimeInputDialog() override;

	/*! Shows the dialog (title: the application name when empty) with the label text, the date
		shown in the display format, starting at the initial date (may be null) moved into 2021
		(a later year gives 31 December, an earlier one 1 January). The chosen date, or an
		invalid date when cancelled.
	*/
	static QDate requestDate(const QString & title, const QString & label, const QString & displayFormat,
							 const QDate * initialDate);

private:
	Ui::DateTimeInputDialog *	m_ui;
};

} // namespace QtVela

#endif // QtVela_DateTimeInputDialogH
