#ifndef HyrInput2DConstructionMaterialsDialogH
#define HyrInput2DConstructionMaterialsDialogH

#include <vector>

#include <QDialog>
#include <QString>

namespace Ui {
	class HyrInput2DConstructionMaterialsDialog;
}

/*! The "Material Rectangles" dialog of the 2D construction input: the rectangles as a table
	(material, width, height, x, y in m). Width and height can be edited, rows removed; every
	change of the list and of the selected row is announced, so that the caller's drawing follows
	while the dialog is open. Built for one run: setRectangles(), connect, exec(), rectangles().
*/
class HyrInput2DConstructionMaterialsDialog : public QDialog {
	Q_OBJECT
public:
	/*! One table row. */
	struct RectRow {
		QString	m_material;
		double	m_width = 0.5;
		double	m_height = 0.5;
		double	m_x = 0;
		double	m_y = 0;
	};

	explicit HyrInput2DConstructionMaterialsDialog(QWidget * parent);
	~HyrInput2DConstructionMaterialsDialog() override;

	/*! Copies the rows, fills the table and selects 'selectedRow' when it is a row of the table
		(which announces it through selectedRowChanged()).
	*/
	void setRectangles(const std::vector<RectRow> & rows, int selectedRow);
	/*! The current rows. */
	const std::vector<RectRow> & rectangles() const { return m_rectangles; }

signals:
	/*! The user changed a width or a height, or removed a row. */
	void rowsChanged();
	/*! The selected row changed (-1 for none). */
	void selectedRowChanged(int row);

private:
	/*! Writes all rows into the table; cell changes are ignored meanwhile. */
	void fillTable();
	/*! Takes a typed width or height over, or restores the old value for anything not positive. */
	void onCellChanged(int row, int column);
	/*! Removes the current row and selects the same index, or the new last row. */
	void removeSelected();

	Ui::HyrInput2DConstructionMaterialsDialog *	m_ui;
	/*! The rows, in table order. */
	std::vector<RectRow>						m_rectangles;
	/*! Set while the dialog writes cells itself. */
	bool										m_updatingTable = false;
};

#endif // HyrInput2DConstructionMaterialsDialogH
