#ifndef Chl_StopPointDelegateH
#define Chl_StopPointDelegateH

#include <QMetaType>
#include <QStyledItemDelegate>

class QLineEdit;
class QToolButton;

namespace CHL {

/*! The item delegate of a table of colour stops.

	Column 0 holds the stop's colour as the item's background (Qt::BackgroundRole) and is
	edited with a colour dialog of its own (a top-level window); column 3 holds the stop's value
	(Qt::EditRole) and is edited in a line edit that admits numbers in standard notation; the
	other columns get the standard editors, which this delegate neither fills nor reads. Doubles
	are shown with two decimals in the view's locale.
*/
class StopPointDelegate : public QStyledItemDelegate {
	Q_OBJECT
public:
	/*! The column of the stop colour and the column of the stop value. */
	enum Column {
		ColorColumn = 0,
		ValueColumn = 3
	};

	explicit StopPointDelegate(QObject * parent = nullptr);

	QWidget * createEditor(QWidget * parent, const QStyleOptionViewItem & option,
						   const QModelIndex & index) const override;
	void setEditorData(QWidget * editor, const QModelIndex & index) const override;
	void setModelData(QWidget * editor, QAbstractItemModel * model, const QModelIndex & index) const override;
	void updateEditorGeometry(QWidget * editor, const QStyleOptionViewItem & option,
							  const QModelIndex & index) const override;
	QString displayText(const QVariant & value, const QLocale & locale) const override;
};

/*! Gives a tool button the icon of 'iconPath' (typically a resource path) at 32 x 32 pixels,
	auto-raise and the tool tip.
*/
void setupToolButton(QToolButton * button, const QString & iconPath, const QString & toolTip);

/*! The month (0 January ... 11 December) of a day of a year of 365 days; 12 for days beyond.
	Day 0 counts as January, so days may be counted from 0 or 1; counted from 0, the first day
	of each later month is still given to the month before.
*/
unsigned int month(unsigned int dayOfYear);

/*! Reads two numbers separated by a blank, as "0.5 20", in C number format (surrounding white
	space ignored). A text without a blank gives the same number twice. On failure of the first
	number 'first' is 0 and 'second' untouched; the result tells whether both were read.
*/
bool readValuePair(const QString & text, double & first, double & second);

/*! Reads the number of 'edit' in the suite's number locale into 'value': true for a finite
	number above 0 (with 'allowZero' also 0). Otherwise shows the critical box "Invalid input"
	over the edit, gives the edit the keyboard focus with all its text selected and returns false.
*/
bool checkPositiveInput(QLineEdit * edit, double & value, bool allowZero);

} // namespace CHL

Q_DECLARE_METATYPE(CHL::StopPointDelegate)

#endif // Chl_StopPointDelegateH
