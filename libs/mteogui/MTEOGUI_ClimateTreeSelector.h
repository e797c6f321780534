#ifndef MTEOGUI_ClimateTreeSelectorH
#define MTEOGUI_ClimateTreeSelectorH

#include <memory>

#include <QItemSelection>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

class QModelIndex;
class QNetworkAccessManager;

namespace KOR {
class Path;
}

namespace MTEOGUI {

class ClimateItemDelegate;
class ClimateTreeModelDatabase;
class Ui_ClimateTreeSelector;

/*! The widget in which the user picks a station of the standard or the user climate database.

	It shows the station tree (ClimateTreeModelDatabase) with the quantity bars of
	ClimateItemDelegate in column 0, three filter boxes ("Solar radiation", "Longwave", "Driving
	rain": a station lacking a checked quantity can be neither selected nor used), buttons that
	expand and collapse the whole tree, a table button, and an add button that is enabled once the
	station list of the climate server has arrived. Every change of the selection is announced
	with climateSelected(); a folder, a disabled station or an empty selection give an empty
	station record that carries only the language id.

	setupUI() requests the station list from the settings' climate server
	(m_climateServerURL + "/complete_climate.json"); a reply that reports an error (HTTP error,
	refused connection, TLS failure) or a list larger than 32 MiB is said in a line below the
	tree and in the log (the user did not ask for the server: no message box) and leaves the
	list empty and the add button disabled.

	The expanded state is kept across rebuilds of the tree by the folder path of each expanded
	folder ("Europe/Germany"). Everything runs on the GUI thread.
*/
class ClimateTreeSelector : public QWidget {
	Q_OBJECT
public:
	/*! The largest station list accepted from the climate server, in bytes. */
	static constexpr qint64 MAX_STATION_LIST_SIZE = 32 * 1024 * 1024;

	explicit ClimateTreeSelector(QWidget * parent = nullptr);
	~ClimateTreeSelector() override;

	/*! Takes the settings, installs a new item delegate, fills the tree, expands it and
		requests the station list (a request still running is abandoned).
	*/
	void setupUI(Settings settings);
	/*! Takes the settings and refills the tree; no new delegate, no request. */
	void setSettings(const Settings & settings);
	/*! With true, setupUI() on a selector that is not shown leaves the station list request
		for the moment the selector is first shown (a program that builds the selector at
		start-up in a page the user may never open then neither waits for the climate server
		nor reports a server it cannot reach). False (the default): setupUI() always requests.
	*/
	void setRequestStationListWhenShown(bool whenShown) { m_requestWhenShown = whenShown; }

	/*! Selects the station of a climate file; true when the tree holds it. A reference that
		begins with the placeholder of the source's database ("${Climate Database}" for
		CS_Database, "${User Climate Database}" for CS_UserDatabase) is resolved against that
		database directory (separators after the placeholder are skipped); any other text is
		looked up as it is. With 'emitSignals' false climateSelected() is not emitted. An unknown
		file leaves the selection unchanged.
	*/
	bool selectClimateFile(const KOR::Path & climateFile, ClimateSource source, bool emitSignals);
	/*! Selects the first item of that name (station or folder; the view is not scrolled) and
		announces the change; false, with the selection unchanged, when there is none.
	*/
	bool selectByName(const QString & name);
	/*! True when the tree holds the station of that absolute file path. */
	bool hasClimateFile(const KOR::Path & climateFile) const;
	/*! The record of the first selected index; an empty record (language only) for a folder or
		an empty selection.
	*/
	StationInformation selectedClimate() const;

	/*! Remembers the folder paths of the expanded folders. */
	void saveExpandedState();
	/*! Expands exactly the folders remembered by saveExpandedState() that still exist. */
	void restoreExpandedState();

	/*! The text of the station list last received; empty until a list has arrived. */
	const QString & stationList() const { return m_jsonConfig; }

signals:
	/*! The selection changed: the selected station, or an empty record. */
	void climateSelected(MTEOGUI::StationInformation station);

public slots:
	/*! Rebuilds the tree from the databases of the settings. */
	void updateData();
	/*! Passes the states of the three filter boxes to the model. */
	void updateFilterFlags();

private slots:
	void on_toolButtonExpandAll_clicked();
	void on_toolButtonCollapsAll_clicked();
	/*! Shows a copy of the selected station's data in the climate table dialog; does nothing
		for a station without data. Edits in the table change only the copy.
	*/
	void on_toolButtonTableView_clicked();
	/*! Runs the add-climate-data dialog on the station list; does nothing without a list. */
	void on_toolButtonAddClimateFile_clicked();
	/*! Files a station added by the add-climate-data dialog in the tree, keeping the expanded
		folders.
	*/
	void onAddStationToUserDatabase(MTEOGUI::StationInformation station);
	void onClimateSelectionChanged(const QItemSelection & selected, const QItemSelection & deselected);
	/*! The station list request finished: takes its body, or clears the list on an error. */
	void requestFinished();
	/*! The station list request failed: clears the list and shows the error. */
	void requestError(QNetworkReply::NetworkError code);
	/*! Aborts the station list request when it grows beyond MAX_STATION_LIST_SIZE. */
	void requestProgress(qint64 bytesReceived, qint64 bytesTotal);

protected:
	/*! Sends a station list request that setupUI() left for the first showing. */
	void showEvent(QShowEvent * event) override;

private:
	/*! Requests the station list (a request still running is abandoned). */
	void requestStationList();
	/*! The record of the first of the indexes, or an empty record. */
	StationInformation stationOf(const QModelIndexList & indexes) const;
	/*! The folder path of an item: the names of the item and its parents from the top level on,
		joined by '/'.
	*/
	QString itemKey(const QModelIndex & index) const;
	/*! Appends the keys of the expanded items below 'parent' (depth-first). */
	void saveExpandedState(const QModelIndex & parent);
	/*! Expands the remembered items below 'parent'. */
	void restoreExpandedState(const QModelIndex & parent);
	/*! Aborts the reply when the list received or announced is larger than
		MAX_STATION_LIST_SIZE.
	*/
	void checkStationListSize(QNetworkReply * reply, qint64 bytesReceived, qint64 bytesTotal);
	/*! A failed station list request: the line below the tree (labelServerStatus) says that the
		server cannot be reached and why ('text'), and a warning in the log; no message box, as
		the user did not ask for the server. The next request hides the line.
	*/
	void showRemoteAccessError(const QString & text);
	/*! Clears the station list and disables the add button. */
	void clearStationList();
	/*! Drops the running station list request without reporting it. */
	void abandonRequest();

	/*! The generated form. */
	std::unique_ptr<Ui_ClimateTreeSelector>		m_ui;
	/*! The selector's copy of the library settings. */
	Settings									m_settings;
	/*! The station list last received from the climate server. */
	QString										m_jsonConfig;
	/*! The tree model (child of the selector). */
	ClimateTreeModelDatabase *					m_model;
	/*! The delegate of tree column 0, from the first setupUI() on. */
	std::unique_ptr<ClimateItemDelegate>		m_delegate;
	/*! Sends the station list request. */
	std::unique_ptr<QNetworkAccessManager>		m_networkManager;
	/*! The station list request still running. */
	QPointer<QNetworkReply>						m_reply;
	/*! setupUI() on a hidden selector waits for its first showing (setRequestStationListWhenShown). */
	bool										m_requestWhenShown = false;
	/*! A request that setupUI() left for the first showing. */
	bool										m_requestPending = false;
	/*! Folder paths of the items that were expanded when the state was last saved. */
	QStringList									m_expandedItems;
};

} // namespace MTEOGUI

#endif // MTEOGUI_ClimateTreeSelectorH
