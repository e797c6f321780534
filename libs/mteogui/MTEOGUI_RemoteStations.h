#ifndef MTEOGUI_RemoteStationsH
#define MTEOGUI_RemoteStationsH

#include <atomic>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThread>

#include "MTEOGUI_StationInformation.h"

namespace MTEOGUI {

/*! Scans a directory tree of a climate server for station metadata files ("*.json", any letter
	case, sub-directories included; hidden entries are skipped) and builds a station record of
	each. A metadata file lies beside its climate file ("x.json" beside "x.c6b"); the record's
	file name is the climate file's path relative to the root ('/' separators) and its name the
	climate file's name without ".c6b". A file that cannot be parsed still gives a record with
	file name and name. run() executes in a thread of its own; stop() may be called directly
	from any thread and ends the scan before its next entry.
*/
class Worker : public QObject {
	Q_OBJECT
public:
	Worker(const QDir & rootDir, QObject * parent);

	/*! Performs the scan; emits fileCountChanged() after each metadata file and finished() once
		at the end.
	*/
	void run();

	/*! The metadata files found, as the directory walk reported them. */
	QStringList files() const { return m_files; }
	/*! The stations built, in the order of the directory walk. */
	const std::vector<StationInformation> & stations() const { return m_stations; }

signals:
	void fileCountChanged(int count);
	void finished();
	/*! Declared for error reports; the scan reports none. */
	void error(QString);

public slots:
	/*! Asks a running scan to end before its next entry (thread-safe). */
	void stop();

private:
	QDirIterator					m_dirIterator;
	QStringList						m_files;
	std::vector<StationInformation>	m_stations;
	std::atomic<bool>				m_stop;
};


/*! Produces the station list document of a climate server: addFromDirectory() scans a directory
	tree in a thread of its own (see Worker), finished() tells that jsonDoc() holds the JSON array
	of the station objects found. One scan runs at a time: a new scan, and the destructor, stop a
	running scan and wait for its thread first.
*/
class RemoteStations : public QObject {
	Q_OBJECT
public:
	RemoteStations() = default;
	~RemoteStations() override;

	/*! Starts a scan of 'rootDir' and returns at once. */
	void addFromDirectory(QDir rootDir);
	/*! The station list document of the last finished scan; a null document before. */
	QJsonDocument jsonDoc() const { return m_jsonDoc; }

signals:
	void fileCountChanged(int count);
	void finished();

public slots:
	void fileCountChange(int count);
	/*! Receives the worker's error signal; does nothing. */
	void errorString();
	/*! Takes over the results of the scan and builds the document. */
	void finish();

private:
	/*! Stops a running scan, waits for its thread and deletes worker and thread. */
	void stopRunningScan();

	std::vector<StationInformation>	m_stations;
	int								m_fileCount = 0;
	Worker *						m_worker = nullptr;
	QPointer<QThread>				m_thread;
	QStringList						m_files;
	QJsonDocument					m_jsonDoc;
};

} // namespace MTEOGUI

#endif // MTEOGUI_RemoteStationsH
