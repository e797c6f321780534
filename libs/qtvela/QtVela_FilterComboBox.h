#ifndef QtVela_FilterComboBoxH
#define QtVela_FilterComboBoxH

#include <QComboBox>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>
#include <QVariant>

#include "QtVela_Export.h"

class QStandardItemModel;

namespace QtVela {

/*! Accepts the rows whose display text contains the filter text, ignoring case; an empty filter
	accepts every row.
*/
class QTVELA_EXPORT FilterComboBoxProxyModel : public QSortFilterProxyModel {
public:
	explicit FilterComboBoxProxyModel(QObject * parent = nullptr);
	~FilterComboBoxProxyModel() override;

	/*! Stores the filter text and filters the rows again. */
	void setFilter(const QString & filter);
	const QString & filter() const { return m_filter; }

protected:
	bool filterAcceptsRow(int sourceRow, const QModelIndex & sourceParent) const override;

private:
	/*! The text a row must contain. */
	QString	m_filter;
};


/*! An editable combo box whose drop-down list shows only the entries that contain the edit
	text (ignoring case). Typing opens the list and keeps the keyboard in the edit field while
	the list is open; the keyboard is given back when the list closes, when the box loses the
	focus, is hidden or is destroyed; Escape and Return in the edit field close the list. The
	typed text stays when the current entry is filtered out. A text set otherwise (an entry
	picked from the list, or a text set by the program) filters the list as well but opens no
	list. Typed texts are not added to the entries.

	Fill it with addItem() and addItems() of this class (they hide QComboBox's): filling
	neither filters nor opens the list. Keep its own line edit. GUI thread only.
*/
class QTVELA_EXPORT FilterComboBox : public QComboBox {
	Q_OBJECT
public:
	explicit FilterComboBox(QWidget * parent = nullptr);
	~FilterComboBox() override;

	/*! Appends an entry with the text and user data (Qt::UserRole). */
	void addItem(const QString & text, const QVariant & userData = QVariant());
	/*! Appends an entry with icon, text and user data. */
	void addItem(const QIcon & icon, const QString & text, const QVariant & userData = QVariant());
	/*! Appends one entry per text. */
	void addItems(const QList<QString> & texts);

	/*! Closes the list and gives the keyboard back. */
	void hidePopup() override;

protected:
	void focusOutEvent(QFocusEvent * event) override;
	void hideEvent(QHideEvent * event) override;
	/*! Notes when the list's window closes (also by a click outside it), and Escape and Return
		in the edit field while the list is open.
	*/
	bool eventFilter(QObject * watched, QEvent * event) override;

private slots:
	/*! Filters the entries for the edit text (every change of it). */
	void onEditTextChanged(const QString & text);
	/*! Filters, opens the list and holds the keyboard (changes typed by the user). */
	void onTextEdited(const QString & text);

private:
	/*! Ends the keyboard grab of the edit field, when it holds one. */
	void releaseKeyboardGrab();

	/*! Filters the entries for the list; child of the combo box. */
	FilterComboBoxProxyModel *	m_proxyModel;
	/*! All entries (one column); child of the combo box. */
	QStandardItemModel *		m_sourceModel;
	/*! Set while the entries are filtered for a typed text. */
	bool						m_filtering = false;
};

} // namespace QtVela

#endif // QtVela_FilterComboBoxH
