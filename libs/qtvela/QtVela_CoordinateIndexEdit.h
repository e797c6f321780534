#ifndef QtVela_CoordinateIndexEditH
#define QtVela_CoordinateIndexEditH

#include <QList>
#include <QWidget>

#include "QtVela_Export.h"

namespace QtVela {

class ValidatorBase;

/*! Selects one position of a sorted list of coordinates: a spin box steps through the indices,
	and a typed coordinate snaps to the nearest listed one (a value exactly between two selects
	the larger coordinate). The list may rise or fall strictly.

	setEnabled() hides QWidget's and acts on the spin box and the line edit only. GUI thread
	only.
*/
class QTVELA_EXPORT CoordinateIndexEdit : public QWidget {
	Q_OBJECT
public:
	explicit CoordinateIndexEdit(QWidget * parent = nullptr);
	~CoordinateIndexEdit() override;

	/*! Installs the list; it keeps the selection (clamped by the spin box). An empty list
		disables the whole widget (the owner enables it again). A list that neither rises nor
		falls strictly (from its second entry on) throws "Coordinate vector not sorted"
		("[CoordinateIndexEdit::set]"); it stays stored but unusable until a sorted one is set.
	*/
	void set(const QList<double> & coordinates);
	/*! The list is not empty and sorted. */
	bool validCoordinates() const;
	/*! The list is usable and the line edit holds a valid number (its own range). */
	bool isValid() const;
	/*! The line edit's number; with a usable list also false outside the list's range. */
	bool isValidNumber(double & number) const;
	/*! Installs a validator on the line edit (owned by it). */
	void setValidator(ValidatorBase * validator);

	/*! Enables or disables the spin box and the line edit (with its colours). */
	void setEnabled(bool enabled);
	/*! Read-only state of the spin box and the line edit. */
	void setReadOnly(bool readOnly);

	/*! The selected position. */
	int index() const;
	/*! The coordinate at the selected position; 0 for an empty list. */
	double value() const;
	/*! Selects the position (at most the last one) and shows its coordinate. */
	void setIndex(unsigned int index);
	/*! Selects the coordinate nearest to the value; does nothing for less than two entries. */
	void setValue(double value);

signals:
	/*! A position was selected. */
	void editingFinishedSuccessfully();

protected:
	/*! Translates the window title again on a language change. */
	void changeEvent(QEvent * event) override;

private slots:
	void onEditingFinished();
	void onIndexChanged(int index);

private:
	/*! Shows the coordinate of the position in the line edit. */
	void showCoordinate(int index);

	struct Ui;
	/*! The form: horizontalLayout, spinBox, lineEdit. Owned. */
	Ui *			m_ui;
	/*! The positions. */
	QList<double>	m_coordinates;
	/*! The list rises. */
	bool			m_ascending = true;
	/*! Index of the largest coordinate; -1 while the list is not usable. */
	int				m_maxIndex = -1;
	/*! Index of the smallest coordinate; -1 while the list is not usable. */
	int				m_minIndex = -1;
};

} // namespace QtVela

#endif // QtVela_CoordinateIndexEditH
