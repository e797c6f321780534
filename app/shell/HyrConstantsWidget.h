#ifndef HyrConstantsWidgetH
#define HyrConstantsWidgetH

#include <QDialog>

class QPlainTextEdit;
class QTabWidget;
class HyrQuantityTableView;

/*! Read-only window with the program's physical constants (one per line, value and unit) and the
	table of known quantities. Run modally; changes nothing.
*/
class HyrConstantsWidget : public QDialog {
	Q_OBJECT
public:
	explicit HyrConstantsWidget(QWidget * parent);

	QTabWidget * tabWidget() const { return m_tabWidget; }
	QPlainTextEdit * constantsText() const { return m_constantsText; }
	HyrQuantityTableView * quantitiesTable() const { return m_quantities; }

private:
	QTabWidget *			m_tabWidget;
	QPlainTextEdit *		m_constantsText;
	HyrQuantityTableView *	m_quantities;
};

#endif // HyrConstantsWidgetH
