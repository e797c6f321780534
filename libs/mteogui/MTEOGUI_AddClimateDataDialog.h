#ifndef MTEOGUI_AddClimateDataDialogH
#define MTEOGUI_AddClimateDataDialogH

#include <map>
#include <memory>

#include <QDialog>
#include <QItemSelection>
#include <QNetworkAccessManager>

#include <KOR_Path.h>

#include "MTEOGUI_Settings.h"
#include "MTEOGUI_StationInformation.h"

class QNetworkReply;

namespace MTEOGUI {

class Ui_AddClimateDataDialog;
class ClimateTreeModelRemote;
class ClimateItemDelegate;

/*! The modal dialog that adds the climate data of one station to the user climate database,
	either downloaded from the climate server ("Remote" tab: the server's station tree) or from a
	climate file of the user's own ("File" tab). Every added station is announced with
	addStation(); the dialog stays open for further additions.

	A download is filed below the user climate database under continent, country, province and
	city of the station it was requested for, whatever is selected when the reply arrives. Names
	from the server become folders and files only when each is one plain folder or file name; a
	station that breaks this is refused before anything is requested or written.
*/
class AddClimateDataDialog : public QDialog {
	Q_OBJECT
public:
	/*! Largest climate file accepted from the server (64 MiB); a larger reply is aborted. */
	static const qint64 MAX_DOWNLOAD_SIZE = 64LL * 1024 * 1024;

	AddClimateDataDialog(Settings settings, QWidget * parent);
	~AddClimateDataDialog() override;

	/*! Builds the remote tree from the text of the server's station list. */
	void setJsonConfig(const QString & json, QWidget * parent);
	/*! Builds the remote tree from a station list file. */
	void setRemotePath(const KOR::Path & path, QWidget * parent);

signals:
	/*! The station of the first selected remote item; null for nothing or a folder. */
	void stationSelected(const MTEOGUI::StationInformation * station);
	/*! A station that has been added to the user climate database. */
	void addStation(MTEOGUI::StationInformation station);

private slots:
	void onSelectedRemote(const QItemSelection & selected, const QItemSelection &);
	void onSelectedFile(QString file);
	void on_pushButtonAdd_clicked();
	void requestFinished();
	void on_tabWidget_currentChanged(int index);

private:
	/*! The station of the first selected remote item, null when there is none. */
	StationInformation * selectedRemoteStation() const;
	/*! Sends the download of the station's climate file. */
	void download(const StationInformation & station);
	/*! Writes the climate file of the file tab. */
	void addLocalFile();
	/*! Files the downloaded climate data of the station. */
	void fileDownload(const QByteArray & body, StationInformation station);
	/*! The target folder of a station's download: user database, continent, country, province,
		city (empty ones left out); empty when a name is no plain folder name.
	*/
	KOR::Path downloadFolder(const StationInformation & station) const;
	/*! The four category texts of a station's download (empty ones included). */
	static QStringList downloadCategories(const StationInformation & station);
	void critical(const QString & title, const QString & text);
	void information(const QString & title, const QString & text);

	std::unique_ptr<Ui_AddClimateDataDialog>	m_ui;
	ClimateTreeModelRemote *					m_remoteModel = nullptr;
	ClimateItemDelegate *						m_delegate = nullptr;
	Settings									m_settings;
	QNetworkAccessManager *						m_networkManager = nullptr;
	/*! The station each running download was sent for. */
	std::map<QNetworkReply *, StationInformation>	m_pending;
};

} // namespace MTEOGUI

#endif // MTEOGUI_AddClimateDataDialogH
