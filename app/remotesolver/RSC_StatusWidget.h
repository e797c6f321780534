#ifndef RSC_StatusWidgetH
#define RSC_StatusWidgetH

#include <QString>
#include <QStringList>
#include <QWidget>

class QTimer;

namespace Ui {
	class StatusWidget;
}

namespace RSC {

class RemoteSolverClientBase;

/*! The job list of the remote solver client: the jobs the server reports, refreshed on request
	or periodically, the progress message of the selected job, and kill, remove and result
	download for the selected job of the logged-in user.

	Owns no connection: it sends its requests on the RemoteSolverClientBase handed to
	setClientBase() and reacts to the replies that connection announces.
*/
class StatusWidget : public QWidget {
	Q_OBJECT
public:
	explicit StatusWidget(QWidget * parent = nullptr);
	~StatusWidget() override;

	/*! The file into which the result archive of the job in row is written; empty cancels the
		download. archiveName is the proposed file name (see archiveName()), jobPath the job's
		path on the server. This implementation asks with a save-file dialog. */
	virtual QString downloadFileName(int row, const QString & archiveName, const QString & jobPath);

	/*! Stores the connection (not owned) and follows its replies; called once, first. */
	void setClientBase(RemoteSolverClientBase * clientBase);
	/*! Reads the auto-refresh interval from the settings of organization/application and, when
		it is not 0, starts the auto-refresh. */
	void readSettings(const QString & organization, const QString & application);
	/*! Writes the auto-refresh interval. */
	void writeSettings();

	/*! The file name proposed for the results of a job: the last directory of the job's path
		on the server, reduced to letters, digits, ".", "_" and "-" (others become "_", leading
		dots are dropped, "job" when nothing remains), and ".7z". Never a path: a server
		cannot choose where the archive goes. */
	static QString archiveName(const QString & jobPath);

	/*! Separator of the lines of a progress message: backslash and vertical bar. */
	static const QString PROGRESS_LINE_SEPARATOR;
	/*! Characters shown of each progress line. */
	static const int PROGRESS_LINE_LENGTH = 80;

signals:
	/*! A result archive has been written completely to filePath. */
	void downloadComplete(QString filePath);

public slots:
	void on_pushButtonStatus_clicked();
	void onAutoRefreshTimeout();
	void onNewMessageReceived(int msgType, qint64 totalSize);
	void onProgress(int bytesSoFar, bool enabled);
	void onMsgReceived(int msgType);
	void onConnectionStateChanged(bool connected);
	void on_tableWidgetStatus_itemSelectionChanged();
	void on_pushButtonDownload_clicked();
	void on_pushButtonKill_clicked();
	void on_pushButtonRemove_clicked();
	void on_spinBoxAutoRefresh_valueChanged(int value);

	/*! Shows the progress message of the job in the current row, line by line. */
	void updateProgressMessageView();

private:
	/*! Fills the table from the job list in the connection's buffer; false when it cannot be
		read. */
	bool fillTable();
	/*! Empties the table to no rows and no columns. */
	void resetTable();
	/*! True when the connection's socket is connected; else shows the "Not connected" box. */
	bool checkConnected();
	/*! Row of the first selected item, -1 without a selection. */
	int selectedRow() const;
	/*! Sends a request with the job path of the selected row and waits for its reply. */
	void sendJobCommand(int type);

	Ui::StatusWidget *		m_ui;
	RemoteSolverClientBase *m_clientBase = nullptr;
	QString					m_organization;
	QString					m_application;
	QString					m_downloadFileName;
	QTimer *				m_autoRefreshTimer;
	int						m_selectedRow = -1;
	QStringList				m_currentProgressMsgs;
};

} // namespace RSC

#endif // RSC_StatusWidgetH
