#ifndef HyrVarnakConstructionSelectionDialogH
#define HyrVarnakConstructionSelectionDialogH

#include <QDialog>

#include "HyrVarnakProjectData.h"

class QDialogButtonBox;
class QLabel;
class QTableWidget;

/*! The choice of one room construction of a read Varnak project: a table with one row per room
	construction in file order (construction type, usage, area, orientation, inclination,
	window). Ok is enabled while a row is selected; a double click on a row accepts it. The
	dialog changes nothing in the data.
*/
class HyrVarnakConstructionSelectionDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrVarnakConstructionSelectionDialog(QWidget * parent);

	/*! Copies the data and lists its room constructions; the first row is selected. */
	void setConstructions(const HyrVarnakProjectData & data);
	/*! Index of the selected construction in the data's room constructions; -1 when none is
		selected.
	*/
	int selectedConstructionIndex() const;

private slots:
	/*! Enables Ok exactly when a construction is selected. */
	void onSelectionChanged();
	/*! Selects the row and accepts the dialog. */
	void onCellDoubleClicked(int row, int column);

private:
	/*! "Outside", "Inside", "Fixed temperature"; empty for an unknown type code. */
	QString usageText(const HyrVarnakRoomConstruction & construction) const;
	/*! The construction type's name and id, or why there is none. */
	QString constructionLabel(const HyrVarnakRoomConstruction & construction) const;

	QLabel *				m_label = nullptr;
	QTableWidget *			m_table = nullptr;
	QDialogButtonBox *		m_buttonBox = nullptr;
	/*! The listed project. */
	HyrVarnakProjectData	m_data;
};

#endif // HyrVarnakConstructionSelectionDialogH
