#ifndef PlotwiseResultDirectoryH
#define PlotwiseResultDirectoryH

#include <memory>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QString>

#include "PlotwiseOutputFile.h"

/*! The output files of one result directory: the folder the solver writes for a project, with
	the output and geometry files in its folder "results" (a folder that holds output files
	itself is taken as it is).

	scan() lists every "h6o" and "h6b" file (in name order, names compared without regard to
	case) and reads its header; a file that does not read stays in the list with its reason.
	Nothing is written into the folder.
*/
class PlotwiseResultDirectory {
	Q_DECLARE_TR_FUNCTIONS(PlotwiseResultDirectory)
public:
	/*! The directory 'path' (absolute), shown as 'name'. */
	PlotwiseResultDirectory(const QString & path, const QString & name, const QColor & color);

	/*! Lists the output files anew. Files listed before keep their object, and what was read
		of them unless they have changed (size or modification time): the header of a changed
		file is read again and its data are to be read again. New files are added, vanished
		ones removed.
	*/
	void scan();

	/*! The file with the absolute path 'path'; null when it is not listed. */
	PlotwiseOutputFile * file(const QString & path) const;
	/*! The project file whose results the directory holds ("wall.h6p" beside the folder
		"wall", or beside "wall" for its folder "results"); empty when there is none.
	*/
	QString projectFile() const;

	/*! The directory as the session names it. */
	QString			m_path;
	QString			m_name;
	QColor			m_color;
	/*! The folder the files were found in (m_path or its "results"); empty while none exists. */
	QString			m_outputFolder;
	/*! Why nothing is listed (no such folder, no output files); empty when files are listed. */
	QString			m_note;
	/*! The files in name order. */
	std::vector<std::unique_ptr<PlotwiseOutputFile> >	m_files;
};

#endif // PlotwiseResultDirectoryH
