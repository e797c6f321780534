#ifndef PlotwiseOutputFileH
#define PlotwiseOutputFileH

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <KOR_MultiLanguageString.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

/*! The geometry files read for the output files of one listing, by absolute path; a geometry
	that does not read is kept with its reason, so that each file is read once.

	The names of a geometry's materials are those of the language of the process's multi-language
	texts (KOR::MultiLanguageString::m_language): the solver writes a material's name in one
	language, so its name in another comes from a name of several languages in the geometry file,
	or else from the material file that the project of the result names for it: the material of
	the geometry's row among the project's used materials, else any of the project's materials of
	that number and English name (where they agree on the name); a name the project does not
	confirm (another material number, another name, a project changed since) is shown as the
	geometry writes it.
*/
class PlotwiseGeometryCache {
public:
	/*! One geometry file: the tables, or null and the reason why not. */
	struct Entry {
		std::shared_ptr<const RESFILE::GeoFile>	m_geometry;
		QString									m_error;
		/*! The names of the materials of the geometry's table, in its order, as the windows
			show them; null without geometry.
		*/
		std::shared_ptr<const std::vector<QString> >	m_materialNames;
	};

	/*! The geometries of the results of the project file 'projectFile' (absolute; empty or
		missing for none).
	*/
	explicit PlotwiseGeometryCache(const QString & projectFile = QString());

	/*! The geometry file 'path', read on first request. */
	const Entry & geometry(const QString & path);

	/*! The name of the geometry's material 'name' (number 'id', row 'row' of its table) as the
		windows show it: the text of the language of the process; see the class.
	*/
	QString materialName(const std::string & name, unsigned int id, std::size_t row);

private:
	/*! A material of the project: its number and its name in every language it has. */
	struct ProjectMaterial {
		/*! False when its file did not read: it confirms no name. */
		bool						m_read = false;
		unsigned int				m_id = 0;
		KOR::MultiLanguageString	m_name;
	};
	/*! The materials of the project: one per material reference in its order, and those that
		material assignments use in the order of their first assignment, as the solver's
		geometry table lists them.
	*/
	struct ProjectMaterials {
		std::vector<ProjectMaterial>	m_all;
		std::vector<ProjectMaterial>	m_used;
	};
	/*! Reads the materials of the project (once), its paths resolved as the solver resolves
		them; a project that does not read gives none, a material file that does not read one
		that confirms nothing.
	*/
	const ProjectMaterials & projectMaterials();

	std::map<QString, Entry>		m_entries;
	QString							m_projectFile;
	bool							m_projectRead = false;
	ProjectMaterials				m_projectMaterials;
};


/*! One output file of a result directory, as the viewer shows it: its header, its positions in
	the construction and, on request, its data.

	Listing reads only the header (readHeader()): the viewer lists a result set of many long
	files at once. The time points and rows are read when a chart needs them (loadData()), and
	the values then stay in the file: a row is read when asked for, and a time series of one
	position or the extremes of every position are collected in one pass over the file and
	kept until the file is read again. The file is only read, never written.

	A file whose last row was written only in part (the solver is still writing it, or the
	copy was cut short) is shown with the rows before it and a warning; a file that cannot be
	read at all has the reason instead of data.
*/
class PlotwiseOutputFile {
	Q_DECLARE_TR_FUNCTIONS(PlotwiseOutputFile)
public:
	/*! What the viewer can do with the file. */
	enum Status {
		/*! Read without remark. */
		Readable,
		/*! Readable, with a remark (m_note): an incomplete last row, a missing geometry. */
		ReadableWithNote,
		/*! Cannot be shown; m_note tells why. */
		Unreadable
	};

	/*! The chart a file is drawn in by its data format. */
	enum Kind {
		/*! One value (or a table of reference values) per time point. */
		TimeSeries,
		/*! Values along one grid direction: a profile. */
		Profile,
		/*! Values over two grid directions. */
		Field2D,
		/*! Values over three grid directions. */
		Field3D
	};

	/*! Where one value of a row lies in the construction. */
	struct Position {
		/*! Element or side number. */
		unsigned int	m_number = 0;
		/*! Grid column, row and layer. */
		unsigned int	m_index[3] = { 0, 0, 0 };
		/*! Centre coordinates in m. */
		double			m_coordinate[3] = { 0, 0, 0 };
	};

	explicit PlotwiseOutputFile(const QString & path);
	PlotwiseOutputFile(const PlotwiseOutputFile &) = delete;
	PlotwiseOutputFile & operator=(const PlotwiseOutputFile &) = delete;

	/*! Reads the header, finds the geometry through 'geometries' and derives kind and
		positions; a failure makes the file Unreadable with the reason. Forgets data read before.
	*/
	void readHeader(PlotwiseGeometryCache & geometries);
	/*! True when the header was read and the file has the size and modification time it had
		then: nothing needs to be read again.
	*/
	bool unchanged() const;

	/*! Reads the time points (not the values) unless they are read and the file has not
		changed since (size and modification time); true when the file can be drawn. A failure
		makes the file Unreadable. With 'force' the file is read again in any case.
	*/
	bool loadData(bool force = false);
	/*! True when loadData() has read the time points of the file as it is now. */
	bool dataLoaded() const { return m_loaded; }

	/*! The file's time points in s (empty before loadData()). */
	const std::vector<double> & timePoints() const;
	/*! The values of time point 'i' into 'values' (m_valueCount numbers). Throws KOR::Exception
		when the row cannot be read.
	*/
	void row(unsigned int i, std::vector<double> & values);
	/*! The value at 'position' at every time point, read in one pass and kept. Throws
		KOR::Exception when a row cannot be read.
	*/
	const std::vector<double> & column(unsigned int position);
	/*! The smallest and largest value of every position over all time points (NaN values are
		left out; a position without numbers gets NaN), read in one pass and kept. Throws
		KOR::Exception when a row cannot be read.
	*/
	void extremes(const std::vector<double> *& minima, const std::vector<double> *& maxima);

	/*! The caption of value position 'p': "Element 12 (x = 0.105 m)" (numbers in the classic
		notation, as CSV files hold them), the reference caption of a REFERENCE output, or
		"Value 3".
	*/
	QString positionCaption(unsigned int p) const;
	/*! positionCaption() as the windows show it: numbers in the default locale, a reference
		caption's unit in brackets as PlotwiseFormat::captionText() gives it ("Surface
		temperature [°C]").
	*/
	QString shownPositionCaption(unsigned int p) const;
	/*! The grid directions in which the positions vary (0 x, 1 y, 2 z), in this order. */
	std::vector<int> varyingDirections() const;

	/*! What lies at value position 'p', as the hovers name it: "Element 12 at x = 0.105 m,
		y = 0.2 m" (a side for a FLUX output) with the centre's coordinates in the directions
		'directions', numbers in the default locale.
	*/
	QString cellCaption(unsigned int p, const std::vector<int> & directions) const;
	/*! The name of the material of the element at value position 'p' in the language of the
		windows where the result names one (PlotwiseGeometryCache), else as the geometry file
		writes it; empty for a side and without geometry.
	*/
	QString materialName(unsigned int p) const;
	/*! The borders (m) of the grid cells along direction 'd' (0 x, 1 y, 2 z) from grid index
		'first' to 'last': last - first + 2 numbers. A side on the last grid line lies behind
		the last cell and gets a cell of the last width. Needs the geometry.
	*/
	std::vector<double> cellBorders(int d, unsigned int first, unsigned int last) const;

	/*! The kind as text ("Time series", "Profile", "2D field", "3D field"), translated. */
	QString kindText() const;

	/*! The file's quantity in the language of the program's texts ("Relative Feuchte" for
		"Relative humidity" in German); the file's own words where no translation is known.
	*/
	QString quantityName() const;
	/*! The quantity as the windows show it: quantityName(), for the integral over the
		construction "<quantity>, integral"; the captions of a REFERENCE output with their units
		as the windows show them ("Mould index | Surface temperature [°C]").
	*/
	QString shownQuantity() const;
	/*! A chart name of the session as the windows show it: the name Hygrion6 gives the chart
		of this file, quantity keyword and file name ("RelativeHumidity [rh.h6b]"), with the
		quantity as the windows show it ("Relative Luftfeuchte [rh.h6b]"); any other name, which
		the user may have given, as it stands.
	*/
	QString shownChartName(const QString & name) const;
	/*! The unit of the values as the windows show it ("°C", "kg/m³"); the integral over a
		plane 1D construction is one per m² of wall ("kg/m²"), over a plane 2D one per m of its
		length ("kg/m"): the solver integrates over a depth (and height) of 1 m.
	*/
	QString shownUnit() const;

	/*! Absolute path and file name. */
	QString							m_path;
	QString							m_name;
	Status							m_status = Unreadable;
	/*! The remark of a readable file, or why it cannot be read (one line). */
	QString							m_note;
	/*! Every message of the reason, innermost first (for a tool tip). */
	QString							m_details;

	// *** From the header ***
	RESFILE::ResFile::type_t		m_type = RESFILE::ResFile::UNDEFINED_TYPE;
	QString							m_quantity;
	QString							m_quantityKeyword;
	QString							m_valueUnit;
	QString							m_timeUnit;
	RESFILE::ResFile::spaceType_t	m_spaceType = RESFILE::ResFile::UNDEFINED_SPACE_TYPE;
	RESFILE::ResFile::timeType_t	m_timeType = RESFILE::ResFile::UNDEFINED_TIME_TYPE;
	int								m_startYear = 0;
	/*! Values per time point. */
	unsigned int					m_valueCount = 0;
	Kind							m_kind = TimeSeries;
	/*! Smallest grid index of the positions in each direction (the corner of a field). */
	unsigned int					m_indexMin[3] = { 0, 0, 0 };
	unsigned int					m_indexMax[3] = { 0, 0, 0 };
	/*! One per value position; empty without geometry (and for REFERENCE outputs). */
	std::vector<Position>			m_positions;
	/*! Captions of the columns of a REFERENCE output (from QUANTITY, "|"-separated). */
	std::vector<QString>			m_referenceCaptions;
	/*! For the integral over the construction: the area or length the integral is per ("m2",
		"m"), from the geometry's construction type; empty otherwise or without geometry.
	*/
	QString							m_integralPer;
	/*! The geometry of the construction; null when it could not be read. */
	std::shared_ptr<const RESFILE::GeoFile>	m_geometry;
	/*! The names of the geometry's materials as the windows show them; null with m_geometry. */
	std::shared_ptr<const std::vector<QString> >	m_materialNames;

private:
	/*! positionCaption() with the numbers of 'locale'. */
	QString positionCaption(unsigned int p, const QLocale & locale) const;
	/*! "x = 0.105 m, y = 0.2 m": the coordinates of 'pos' in 'directions'. */
	static QString coordinatesText(const Position & pos, const std::vector<int> & directions, const QLocale & locale);
	/*! Unreadable with the reason from an exception. */
	void fail(const std::exception & ex);
	/*! Takes the header fields, kind and positions from m_file. */
	void takeHeader(PlotwiseGeometryCache & geometries);
	/*! Appends 'text' to the note (one line each). */
	void addNote(const QString & text);
	/*! The note of an incomplete last row, or nothing. */
	void checkLastRow();

	std::unique_ptr<RESFILE::ResFile>	m_file;
	/*! Open on the file while rows are read from it. */
	std::ifstream						m_stream;
	/*! True once readHeader() succeeded. */
	bool								m_headerRead = false;
	bool								m_loaded = false;
	/*! The note from the header (the geometry's remarks), kept when the data are read again. */
	QString								m_headerNote;
	/*! Size and modification time when the header was read. */
	qint64								m_headerSize = -1;
	QDateTime							m_headerModified;
	/*! Size and modification time when the time points were read. */
	qint64								m_loadedSize = -1;
	QDateTime							m_loadedModified;
	/*! Columns read so far, by position. */
	std::map<unsigned int, std::vector<double> >	m_columns;
	std::vector<double>					m_minima;
	std::vector<double>					m_maxima;
	bool								m_extremesRead = false;
	std::vector<double>					m_rowBuffer;
};

#endif // PlotwiseOutputFileH
