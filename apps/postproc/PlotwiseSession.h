#ifndef PlotwiseSessionH
#define PlotwiseSessionH

#include <string>
#include <vector>

#include <QColor>
#include <QString>

/*! A post-processing session file ("t4"), as Hygrion6 writes it beside a project: the result
	directories to show and the colour-map charts prepared for single output files.

	\code
	<Plotwise fileVersion="1.0">
		<Directories>
			<Directory>
				<Path>.</Path>
				<SubDir Color="#d02000" Checked="1">wall</SubDir>
			</Directory>
		</Directories>
		<Mappers>
			<Mapper name="Temperature [T.h6b]">
				<Quantities><Quantity>Temperature</Quantity></Quantities>
				<Extractors><Extractor><ResFileFileName>wall/results/T.h6b</ResFileFileName>...
				<ChartModel chartType="3D">...</ChartModel>
			</Mapper>
		</Mappers>
	</Plotwise>
	\endcode

	Relative paths count from the folder of the session file ("Path"), a "SubDir" from its
	directory's "Path"; a directory without "SubDir" is its "Path" itself. Sub-directories
	with "Checked" = "0" are switched off by the user and are not shown. Elements the viewer
	does not use are ignored. The file is only read, never written.
*/
class PlotwiseSession {
public:
	/*! One result directory: the folder the solver wrote for one project. */
	struct ResultDirectory {
		/*! Absolute path of the folder. */
		QString		m_path;
		/*! The name the session gives it (the "SubDir" text, or the path). */
		QString		m_name;
		/*! Colour of the directory; invalid when the session gives none. */
		QColor		m_color;
	};

	/*! One colour-map chart prepared for an output file. */
	struct Mapper {
		/*! The chart's name ("Temperature [T.h6b]"). */
		QString		m_name;
		/*! The quantity keyword. */
		QString		m_quantity;
		/*! Absolute path of the output file. */
		QString		m_outputFile;
		/*! The chart model element of the chart (XML text, root "ChartModel"); empty without. */
		std::string	m_chartModel;
	};

	/*! Session files larger than this are refused (the template holds a few kilobytes per chart). */
	static const qint64 MAX_FILE_SIZE = 16 * 1024 * 1024;

	/*! Reads the session file 'fileName'; the previous content is replaced. Throws KOR::Exception
		with a message for the user: "Cannot read session file '%1'." (missing, a folder,
		unreadable or larger than MAX_FILE_SIZE), "Error in line %1 of session file '%2':\n%3"
		or "Error in session file '%1':\n%2" (no XML or damaged), "'%1' is no session file: it holds no XML element.", "'%1' is no
		session file (the root element is '%2', not 'Plotwise')."; nothing is kept then.
	*/
	void read(const QString & fileName);

	/*! The session file read last (absolute path); empty before. */
	QString							m_fileName;
	/*! The result directories in file order. */
	std::vector<ResultDirectory>	m_directories;
	/*! The prepared charts in file order. */
	std::vector<Mapper>				m_mappers;
};

#endif // PlotwiseSessionH
