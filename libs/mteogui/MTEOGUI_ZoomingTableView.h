#ifndef MTEOGUI_ZoomingTableViewH
#define MTEOGUI_ZoomingTableViewH

#include <QTableView>

class QAction;
class QMenu;

namespace MTEOGUI {

class ClimateDataTableModel;

/*! The table view of the climate table: Ctrl and the mouse wheel zoom the font (4 to 100 pt),
	Ctrl and the arrow keys jump to the table's edges (with Shift the selection grows), the
	standard copy and paste keys copy the selected block as tab-separated text and paste such
	text into the climate data.

	A paste is checked completely before anything changes: the first problem is reported in a
	message box (showPasteError()) and the data stay as they were; otherwise the block goes to
	the model's copyFromMatrix(). Copying works with any model, pasting and the time unit menu
	of the time column's title need a ClimateDataTableModel.
*/
class ZoomingTableView : public QTableView {
	Q_OBJECT
public:
	/*! Bits of the copy mode. */
	enum CopyMode {
		CM_ValuesOnly				= 0,	///< the selected values only
		CM_WithHeader				= 1,	///< a first line with the column titles
		CM_WithDateTime				= 2,	///< a leading date/time column, when the model has no time column
		CM_WithHeaderAndDateTime	= 3		///< both
	};

	explicit ZoomingTableView(QWidget * parent = nullptr);

	/*! True when a time column precedes the nine quantities (more than 9 columns). */
	bool hasNonCyclicData() const;

	/*! Copies the selected block to the clipboard: tab-separated display texts, every line
		ended by a line feed. Nothing happens without selection.
	*/
	void copyToClipBoard(CopyMode mode);
	/*! Pastes the clipboard's text at the first selected cell (see the class description).
		Nothing happens without selection.
	*/
	void copyFromClipBoard();

	/*! The units the numeric time column can be shown in: every time unit except seconds. Each
		action holds the unit's id as data; triggering it shows the time column in that unit.
		The menu belongs to the caller.
	*/
	QMenu * createTimeUnitMenu();

public slots:
	/*! Row heights and column widths after a font change (widths from the bold font). */
	void onFontChanged();
	/*! A click on the title of the numeric time column opens the time unit menu. */
	void onSectionClicked(int logicalIndex);

protected:
	void wheelEvent(QWheelEvent * event) override;
	void keyPressEvent(QKeyEvent * event) override;

	/*! Shows a paste error in a critical message box; every paste error goes through here. */
	virtual void showPasteError(const QString & message);

private slots:
	void onTimeUnitChosen(QAction * action);

private:
	ClimateDataTableModel * climateModel() const;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ZoomingTableViewH
