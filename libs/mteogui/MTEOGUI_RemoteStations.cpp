/*
 * Builds the JSON station list of a directory tree without blocking the caller. A worker walks the
 * tree in a thread of its own and collects records; its end signal is queued back to the owner,
 * which copies the results and serialises them. The copying starts after the worker's loop has
 * ended, so the lists need no lock; the stop flag is atomic because the owner sets it while the
 * loop runs.
 */
#include "MTEOGUI_RemoteStations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include "MTEOGUI_Countries.h"

namespace MTEOGUI {

Worker::Worker(const QDir & rootDir, QObject * parent) :
	QObject(parent),
	m_dirIterator(rootDir, QDirIterator::Subdirectories),
	m_stop(false)
{
}


// The flag is never set back, so a stop that arrives before run() has begun still ends the scan
// before its first entry.
void Worker::stop() {
	m_stop = true;
}


void Worker::run() {
	const Countries countries;
	const QDir baseDir(m_dirIterator.path());
	while (!m_stop && m_dirIterator.hasNext()) {
		const QString path = m_dirIterator.next();
		if (QFileInfo(path).suffix().toLower() != QLatin1String("json"))
			continue;
		m_files.append(path);
		QFile file(path);
		if (file.open(QIODevice::ReadOnly)) {
			// only the lower-case extension is rewritten: "x.JSON" keeps its name
			QString climatePath = path;
			climatePath.replace(QLatin1String(".json"), QLatin1String(".c6b"));
			const QString text = QString::fromUtf8(file.readAll());
			StationInformation station = StationInformation::fromJSON(text, QStringLiteral("en"));
			station.complete(countries);
			// For the root "/srv" the file "/srv/DE/x.json" gives the file name "DE/x.c6b" and the
			// name "x", which replaces the "name" of the JSON text.
			station.setFilename(baseDir.relativeFilePath(climatePath));
			// Needed for unparsable text, for which fromJSON() returns a station with CS_None.
			station.m_climateSource = CS_Remote;
			m_stations.push_back(station);
			m_stations.back().m_name = QFileInfo(climatePath).fileName().remove(QLatin1String(".c6b"));
		}
		emit fileCountChanged(static_cast<int>(m_files.size()));
	}
	emit finished();
}


RemoteStations::~RemoteStations() {
	stopRunningScan();
}


void RemoteStations::stopRunningScan() {
	if (m_worker == nullptr)
		return;
	// the scan thread is busy with run(): a queued stop would only arrive after the scan
	m_worker->stop();
	disconnect(m_worker, nullptr, this, nullptr);
	if (m_thread != nullptr) {
		// quit() ends the thread's event loop once run() has returned; the worker may be deleted
		// only after wait(), as run() uses its members until then.
		m_thread->quit();
		m_thread->wait();
		delete m_thread.data();
	}
	delete m_worker;
	m_worker = nullptr;
	// counts and the end signal of the stopped scan that are still queued
	QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
}


void RemoteStations::addFromDirectory(QDir rootDir) {
	// The worker's directory iterator takes over these filters, so they must be set before it is
	// built.
	rootDir.setFilter(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot);
	rootDir.setNameFilters(QStringList() << QStringLiteral("*.json"));
	stopRunningScan();

	// No parent is given, since moveToThread() refuses an object that has one.
	m_worker = new Worker(rootDir, nullptr);
	m_thread = new QThread(nullptr);
	m_worker->moveToThread(m_thread);
	connect(m_worker, &Worker::fileCountChanged, this, &RemoteStations::fileCountChanged);
	connect(m_worker, &Worker::error, this, &RemoteStations::errorString);
	connect(m_thread, &QThread::started, m_worker, &Worker::run);
	connect(m_worker, &Worker::finished, this, &RemoteStations::finish);
	connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
	m_thread->start();
}


void RemoteStations::fileCountChange(int count) {
	m_fileCount = count;
	emit fileCountChanged(count);
}


void RemoteStations::errorString() {
}


void RemoteStations::finish() {
	if (m_worker == nullptr)
		return;
	m_files = m_worker->files();
	m_stations = m_worker->stations();
	const Countries countries;
	QJsonArray array;
	for (StationInformation & station : m_stations) {
		station.complete(countries);
		array.append(station.toJSON());
	}
	m_jsonDoc = QJsonDocument(array);
	emit finished();
	if (m_thread != nullptr)
		m_thread->quit();
	m_worker->deleteLater();
	m_worker = nullptr;
	m_thread = nullptr;
}

} // namespace MTEOGUI
