#ifndef HyrClimateTreeSelectorH
#define HyrClimateTreeSelectorH

#include <QList>
#include <QPixmap>
#include <QWidget>

#include "HyrClimateFileInfo.h"

namespace Ui {
class HyrClimateTreeSelector;
}

class QTreeWidgetItem;

/*! Every climate file ("c6b") of the climate database and of the user climate database as one
	tree, grouped by the sub-directories the files lie in and filtered by the climate quantities
	each file holds complete. A pick by the user is announced by climateSelected() with the
	file's description and its complete climate data; a selection made in code is not.

	Each scan reads every file of both databases completely, synchronously on the GUI thread,
	and keeps all data in memory; filter and start-level changes only rebuild the tree. The tree
	holds no project data. GUI thread only.
*/
class HyrClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	/*! Sets up the form, scans both databases and builds the tree; nothing is selected. */
	explicit HyrClimateTreeSelector(QWidget * parent = nullptr);
	~HyrClimateTreeSelector() override;

	/*! Scans both databases and replaces the descriptions; adjusts the start-level range.
		An unreadable file is reported as warning and left out. Does not rebuild the tree
		(unless the start level had to be lowered).
	*/
	void updateClimateList();

	/*! Selects the data set of the file (absolute path) with the selector's signals blocked;
		true when found. Candidates are found by the file's base name; when none of them has the
		path the selection stays cleared.
	*/
	bool selectClimateFile(const QString & path);
	/*! Selects the first data set named 'name' (depth-first) with the selector's signals
		blocked; true when found.
	*/
	bool selectClimateByName(const QString & name);
	/*! True when the tree holds the data set of the file (absolute path); the selection stays. */
	bool containsClimateFile(const QString & path) const;
	/*! The description of the selected data set; an empty description when nothing or a
		category is selected.
	*/
	HyrClimateFileInfo selectedClimate() const;
	/*! A copy of the first description whose file has the absolute path; empty when none has. */
	HyrClimateFileInfo climateInfo(const QString & path) const;

	/*! Shows or hides the button that opens the user climate manager. */
	void setUserClimateManagerButtonVisible(bool visible);
	/*! Shows only data sets of the user climate database while on; rebuilds the tree. */
	void setUserClimatesOnly(bool userClimatesOnly);
	/*! Scrolls the tree to the first selected item; nothing without selection. */
	void scrollToSelectedItem();

signals:
	/*! The user picked a data set, or after a rebuild the previous pick is no longer in the
		tree (an empty description).
	*/
	void climateSelected(HyrClimateFileInfo info);

public slots:
	/*! Rebuilds the tree from the descriptions with the filters and the start level; the pick
		stays selected when it is still shown.
	*/
	void updateTreeView();
	/*! Scans both databases again and rebuilds the tree. */
	void update();

private slots:
	void on_spinBox_valueChanged(int value);
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	void on_toolButtonAddClimateFile_clicked();
	void on_toolButtonUserClimateManager_clicked();
	/*! Announces a data set the user selected. */
	void onClimateSelectionChanged();

private:
	/*! The first child of 'parent' (of the top level without parent) whose column-0 text is
		exactly 'text'; null when there is none.
	*/
	QTreeWidgetItem * findCategoryItem(QTreeWidgetItem * parent, const QString & text) const;
	/*! The data-availability image of a description: 36 pixels wide and two pixels lower than
		a text line of the item's column 1 (or of the application font); one bar 6 pixels wide
		per quantity held complete, in slot s from x = 6·s: temperature, relative humidity (with
		temperature), short-wave radiation, long-wave radiation, driving rain.
	*/
	static QPixmap dataAvailabilityPixmap(const HyrClimateFileInfo & info, const QTreeWidgetItem * item);

	/*! The data-set items whose column-1 text is exactly 'name', depth-first. */
	QList<QTreeWidgetItem *> dataSetItems(const QString & name) const;

	/*! The form; owned. */
	Ui::HyrClimateTreeSelector *	m_ui;
	/*! One description per climate file of the last scan: the climate database first, then
		the user climate database, each in scan order.
	*/
	QList<HyrClimateFileInfo>		m_climateFileInfos;
	/*! While true only data sets of the user climate database are shown. */
	bool							m_userClimatesOnly = false;
};

#endif // HyrClimateTreeSelectorH
