#ifndef QtVela_MsgBoxH
#define QtVela_MsgBoxH

#include <QDialog>
#include <QDialogButtonBox>
#include <QList>
#include <QMessageBox>
#include <QSize>

#include "QtVela_Export.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace QtVela {

class ExpandableWidget;

/*! The widgets of the message box, built in code. */
class QTVELA_EXPORT Ui_MsgBox {
public:
	QVBoxLayout *		mainLayout = nullptr;
	QHBoxLayout *		topLayout = nullptr;
	QLabel *			labelIcon = nullptr;
	QLabel *			labelText = nullptr;
	ExpandableWidget *	widgetDetails = nullptr;
	QDialogButtonBox *	buttonBox = nullptr;

	void setupUi(QDialog * msgBox);
	void retranslateUi(QDialog * msgBox);
};


/*! A message dialog: icon, word-wrapped text, an optional folding details area with read-only
	monospace text, and a row of standard buttons, custom text buttons or both. One custom button
	can be the default and one can be emphasised as the recommended choice.

	After exec() either result() (the standard button that closed the box) or clickedIndex()
	(the custom button) is set, and neither when the box was closed otherwise (Escape, the
	window's close button). GUI thread only.
*/
class QTVELA_EXPORT MsgBox : public QDialog {
	Q_OBJECT
public:
	/*! A box with the given standard buttons. Empty details hide the details area. */
	MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, QString details,
		   QDialogButtonBox::StandardButtons buttons, QWidget * parent = nullptr);
	/*! A box without standard buttons: add custom ones with addButton(). */
	MsgBox(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details,
		   QWidget * parent = nullptr);
	~MsgBox() override;

	/*! Appends a custom button (action role); its index, 0 for the first. */
	int addButton(const QString & text);
	/*! Makes the custom button with this index the default; any other index leaves none. */
	void setDefaultButton(int index);
	/*! Emphasises the custom button with this index by an accent colour (following a light or
		dark window) and removes the emphasis of the one before; -1 emphasises none.
	*/
	void setRecommendedButton(int index);

	/*! The QDialogButtonBox::StandardButton that closed the box, 0 when none did. */
	int buttonResult() const { return m_result; }
	/*! Index of the custom button that closed the box, -1 when none did. */
	int clickedIndex() const { return m_clickedIndex; }
	/*! Index of the emphasised custom button, -1 when none. */
	int recommendedIndex() const { return m_recommendedIndex; }
	/*! The custom buttons in the order added. */
	const QList<QPushButton *> & customButtons() const { return m_customButtons; }
	/*! The dialog's widgets. */
	const Ui_MsgBox * form() const { return m_ui; }

	/*! The accent of the recommended button for a window colour: #0078d7 on a light window
		(lightness above 127), #3a96dd on a dark one.
	*/
	static QColor recommendedAccent(const QColor & window);

	/*! Modal boxes with the critical, warning or information icon; the standard button that
		closed the box, 0 when none did.
	*/
	static int critical(QWidget * parent, const QString & title, const QString & text, QString details = QString(),
						QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
	static int warning(QWidget * parent, const QString & title, const QString & text, QString details = QString(),
					   QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
	static int information(QWidget * parent, const QString & title, const QString & text, QString details = QString(),
						   QDialogButtonBox::StandardButtons buttons = QDialogButtonBox::Ok);
	/*! Asks a question with a yes and a no button of the given texts; true only when the yes
		button closed the box.
	*/
	static bool askYesNo(QWidget * parent, const QString & title, const QString & text, const QString & details,
						 const QString & yesText, const QString & noText, bool yesIsDefault);
	static bool askYesNo(QWidget * parent, const QString & title, const QString & text,
						 const QString & yesText, const QString & noText, bool yesIsDefault);

private slots:
	void onButtonClicked(QAbstractButton * button);

private:
	void setup(QMessageBox::Icon icon, const QString & title, const QString & text, const QString & details);
	/*! Fits the dialog to its contents and remembers that size for collapsing the details. */
	void fitSize();
	static int run(QMessageBox::Icon icon, QWidget * parent, const QString & title, const QString & text,
				   const QString & details, QDialogButtonBox::StandardButtons buttons);

	Ui_MsgBox *				m_ui = nullptr;
	QTextEdit *				m_detailsEdit = nullptr;
	QSize					m_collapsedSize = QSize(-1, -1);
	int						m_result = 0;
	QList<QPushButton *>	m_customButtons;
	int						m_recommendedIndex = -1;
	int						m_clickedIndex = -1;
};

} // namespace QtVela

#endif // QtVela_MsgBoxH
