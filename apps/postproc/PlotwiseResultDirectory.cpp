/*
 * Rebuilds the list of output files while keeping the objects of files already known. A scan picks
 * the folder, parks the present objects in a map keyed by path, then walks the folder's entries
 * and takes each object back from the map or makes a new one. Lookup by path searches the list the
 * last scan left.
 */
#include "PlotwiseResultDirectory.h"

#include <map>

#include <QDir>
#include <QFileInfo>

PlotwiseResultDirectory::PlotwiseResultDirectory(const QString & path, const QString & name, const QColor & color) :
	m_path(path),
	m_name(name),
	m_color(color)
{
}


void PlotwiseResultDirectory::scan() {
	m_note.clear();
	m_outputFolder.clear();
	const QFileInfo dir(m_path);
	if (!dir.isDir()) {
		m_files.clear();
		m_note = tr("The result directory '%1' does not exist: the project has not been computed yet, or its "
					"results were removed.").arg(QDir::toNativeSeparators(m_path));
		return;
	}
	const QStringList filters = { "*.h6o", "*.h6b" };
	QDir folder(m_path);
	const QDir results(folder.absoluteFilePath("results"));
	// An existing "results" wins even when the directory itself holds output files. With neither,
	// folder still becomes "results", so the test below fails and the note is set.
	if (results.exists() || folder.entryList(filters, QDir::Files).isEmpty())
		folder = results;
	if (!folder.exists()) {
		m_files.clear();
		m_note = tr("The result directory '%1' holds no folder 'results' and no output files.")
			.arg(QDir::toNativeSeparators(m_path));
		return;
	}
	m_outputFolder = folder.absolutePath();

	// a file listed before keeps its object, so that a chart drawing it stays valid
	std::map<QString, std::unique_ptr<PlotwiseOutputFile> > before;
	// Objects not taken back by the loop below are destroyed with this map when the method
	// returns, so pointers to vanished files end there.
	for (std::unique_ptr<PlotwiseOutputFile> & f : m_files)
		before[f->m_path] = std::move(f);
	m_files.clear();

	PlotwiseGeometryCache geometries(projectFile());
	const QFileInfoList entries = folder.entryInfoList(filters, QDir::Files | QDir::Hidden,
													   QDir::Name | QDir::IgnoreCase);
	for (const QFileInfo & entry : entries) {
		const QString path = entry.absoluteFilePath();
		std::unique_ptr<PlotwiseOutputFile> file;
		std::map<QString, std::unique_ptr<PlotwiseOutputFile> >::iterator it = before.find(path);
		if (it != before.end())
			file = std::move(it->second);
		else
			file.reset(new PlotwiseOutputFile(path));
		// a file that has not changed keeps what was read of it
		if (!file->unchanged())
			file->readHeader(geometries);
		m_files.push_back(std::move(file));
	}
	if (m_files.empty())
		m_note = tr("No output files in '%1'.").arg(QDir::toNativeSeparators(m_outputFolder));
}


PlotwiseOutputFile * PlotwiseResultDirectory::file(const QString & path) const {
	for (const std::unique_ptr<PlotwiseOutputFile> & f : m_files) {
		if (f->m_path == path)
			return f.get();
	}
	return nullptr;
}


QString PlotwiseResultDirectory::projectFile() const {
	// the solver names the folder like the project file, without its extension
	const QFileInfo dir(QDir::cleanPath(m_path));
	// For "/p/wall/results" the candidates are "/p/wall/results.h6p", then "/p/wall.h6p"; the
	// first that is a file is returned. cleanPath() drops a trailing slash, which would leave
	// fileName() empty.
	QStringList candidates = { dir.absoluteFilePath() + ".h6p" };
	if (dir.fileName() == "results")
		candidates << dir.absolutePath() + ".h6p";
	for (const QString & candidate : candidates) {
		if (QFileInfo(candidate).isFile())
			return QDir::cleanPath(candidate);
	}
	return QString();
}
