#ifndef RESFILE_ResFileH
#define RESFILE_ResFileH

#include <cstdint>
#include <fstream>
#include <functional>
#include <ios>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include <KOR_NumberText.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

namespace KOR {
class NotificationHandler;
}

namespace RESFILE {

class GeoFile;

/*! One simulation output file: the header that says what was written, the time points with
	one row of values each, and the state of writing (an open stream) or of reading on demand.

	Two forms exist, both with format version 7.0: text ("h6o", head "H6OA"), a header of
	keyword lines followed by one tab-separated line per time point, and binary ("h6b", head
	"H6OB"), a header of fixed-width fields and strings followed by one record of 8 + 8·n bytes
	per time point (the time in the file's time unit, then the n values). Files of the older
	generation (read as format version 5, geometry tables embedded) are read, never written.

	Writing, as the simulation model does it:
	\code
	RESFILE::ResFile out;
	out.m_filename = KOR::Path("results/temperature.out");
	out.m_isBinary = false;
	out.m_type = RESFILE::ResFile::FIELD;
	// ... quantity, units, space and time type, geometry name and hash, start year, m_nums
	out.adjustFileName();		// results/temperature.h6o
	out.writeHeader();
	out.appendData(t, values);	// at every output time, t in s; each row is flushed
	\endcode
	A continued run reads the file (a last row written in part, when the run was stopped while
	it wrote, is left out), cuts it at the restart time, rewrites it and reopens it:
	\code
	out.read(out.m_filename, false, nullptr, RESFILE::ResFile::SKIP_INCOMPLETE_ROW);
	if (out.truncateData(tRestart))
		out.write(nullptr);
	out.reopenForWriting(out.m_filename);
	\endcode
	Reading: read() holds the header and the time points; the values of a time point are
	read from the file (binary) or parsed from its kept line (text) when data() first asks
	for them.

	Files of any length are processed in bounded memory by fetching rows one at a time and
	writing rows as they are produced: readRowPositions() keeps only the time points and the
	place of every row in the file, fetchRow() reads one row into the caller's buffer without
	keeping it, and writeRows() writes a file whose rows a function supplies one by one.
	\code
	RESFILE::ResFile in;
	in.readRowPositions(path, nullptr, RESFILE::ResFile::REFUSE_INCOMPLETE_ROW);
	std::ifstream rowStream;
	in.m_filename = KOR::Path("results/temperature.h6b");
	in.m_isBinary = true;
	in.writeRows(in.m_timepoints.size(), [&](std::size_t i, std::vector<double> & values) {
		in.fetchRow(static_cast<unsigned int>(i), values, rowStream);
		return in.m_timepoints[i];
	}, nullptr);
	\endcode

	Time points are always in seconds in memory; the file holds them in m_timeUnit.
	Objects are neither copied nor assigned.
*/
class ResFile {
public:
	/*! Output type; the numbers are stored in binary headers. */
	enum type_t : unsigned int {
		FIELD = 0,		///< values of elements, "FIELD"
		FLUX = 1,		///< values of sides, "FLUX"
		REFERENCE = 2,	///< values of reference quantities, "REFERENCE"
		UNDEFINED_TYPE = 3
	};

	/*! Treatment of the selected elements or sides; the numbers are stored in binary headers. */
	enum spaceType_t : unsigned int {
		SPACE_SINGLE = 0,	///< one value per element or side, "SINGLE"
		SPACE_MEAN = 1,		///< one mean value, "MEAN"
		SPACE_INTEGRAL = 2,	///< one integral value, "INTEGRAL"
		UNDEFINED_SPACE_TYPE = 3
	};

	/*! Treatment of the interval between output times; the numbers are stored in binary headers. */
	enum timeType_t : unsigned int {
		TIME_NONE = 0,		///< value at the output time, "NONE"
		TIME_MEAN = 1,		///< "MEAN"
		TIME_INTEGRAL = 2,	///< "INTEGRAL"
		UNDEFINED_TIME_TYPE = 3
	};

	/*! Dimensions of the stored data. */
	enum dataFormat_t : unsigned int {
		DF_2D = 0,			///< one value per time point
		DF_3D = 1,			///< values along one space direction
		DF_4D = 2,			///< values over two space directions
		DF_5D = 3,			///< values over three space directions
		DF_UNDETERMINED = 4
	};

	/*! What reading makes of a file whose last row was written only in part (a run stopped
		while it wrote, a copy cut short).
	*/
	enum IncompleteRow {
		/*! The file is refused: "Output file '%1' ends inside a row at time %2." */
		REFUSE_INCOMPLETE_ROW,
		/*! The complete rows before it are read and the rest is ignored, as a continued run
			needs it: the run cuts the file back to whole rows before it appends.
		*/
		SKIP_INCOMPLETE_ROW
	};

	/*! Limits of the binary header, checked while reading. */
	static constexpr unsigned int MAX_PATH_LENGTH = 10000;
	static constexpr unsigned int MAX_QUANTITY_LENGTH = 500000;
	static constexpr unsigned int MAX_QUANTITY_LENGTH_V5 = 1000;
	static constexpr unsigned int MAX_UNIT_LENGTH = 100;
	static constexpr unsigned int MAX_NUMS = 1000000;

	/*! Every field at its default (see clear()). */
	ResFile();
	/*! Closes an open output stream. */
	~ResFile();
	ResFile(const ResFile &) = delete;
	ResFile & operator=(const ResFile &) = delete;

	// *** Keywords ***

	/*! "FIELD", "FLUX" or "REFERENCE"; throws "Invalid/undefined type." ("[ResFile::type2string]")
		for any other value.
	*/
	static std::string type2string(type_t t);
	/*! FIELD when the text contains "FIELD", else FLUX for "FLUX", else REFERENCE for
		"REFERENCE", else UNDEFINED_TYPE.
	*/
	static type_t string2type(const std::string & text);
	/*! "SINGLE", "MEAN", "INTEGRAL", else "UNKNOWN". */
	static std::string spaceType2string(spaceType_t t);
	/*! By the first of "SINGLE", "MEAN", "INTEGRAL" the text contains; else undefined. */
	static spaceType_t string2spaceType(const std::string & text);
	/*! "NONE", "MEAN", "INTEGRAL", else "UNKNOWN". */
	static std::string timeType2string(timeType_t t);
	/*! By the first of "NONE", "MEAN", "INTEGRAL" the text contains; else undefined. */
	static timeType_t string2timeType(const std::string & text);
	/*! "2D [time, value]", "3D [time, vector of values]", "4D [time, matrix 2x2 of values]",
		"5D [time, matrix 3x3 of values]", else "undefined".
	*/
	static std::string dataFormat2String(dataFormat_t f);

	// *** Data model ***

	/*! Closes and frees an open output stream (buffered data is written out) and the embedded
		geometry, and resets every field to its default: binary form, undefined types, no
		numbers, no time points, start year INVALID_START_YEAR, data format undetermined.
	*/
	void clear();

	/*! Derives the data format from the grid indices of the selected elements (sides for a
		FLUX output) in the geometry and stores it with the index ranges m_iMin ... m_kMax.
		One value per time point or a REFERENCE output give DF_2D; otherwise the number of grid
		directions in which the selection varies. Never throws: an empty geometry, a missing
		table, a number beyond the table, an empty selection or a selection within one grid
		cell issue an error message ("[ResFile::determineDataFormat]") and give DF_UNDETERMINED.
	*/
	dataFormat_t determineDataFormat(const GeoFile & geo);

	/*! Throws ("[ResFile::checkDataConsistency]") when time points and rows differ in number or
		a row does not hold m_nValues values. Rows not yet loaded count as empty.
	*/
	void checkDataConsistency() const;

	// *** Writing ***

	/*! Gives m_filename the extension of the form: a final "h6o", "h6b" or "out" is replaced,
		any other extension stays in front of the new one (a.txt becomes a.txt.h6o).
		Throws "Missing or invalid filename." ("[ResFile::adjustFileName]") for an empty name.
	*/
	void adjustFileName();

	/*! Creates (or empties) m_filename, writes head and header, sets m_nValues from the
		header (the count of m_nums for a SINGLE or a REFERENCE output, 1 otherwise) and keeps
		the file open for appendData(). Throws ("[ResFile::writeHeader]") for a missing name, a
		name without the extension of the form (no file is created then), a file that cannot
		be opened or written, and an undefined type in the text form.
	*/
	void writeHeader() const;

	/*! Appends one time point: t in seconds, written in m_timeUnit, and m_nValues values;
		flushes the file. Throws ("[ResFile::appendData]") when no file is open for writing,
		for a time unit that cannot take seconds, and when the file cannot be written.
		Allocates nothing.
	*/
	void appendData(double t, const double * values) const;

	/*! Writes head, header and every time point held to m_filename, then closes it.
		The file is written all or nothing: a temporary file beside it replaces it at the end,
		so any failure leaves an existing file untouched. The file may be the one the data were
		read from: rows not loaded yet are read from it while writing (they stay unloaded).
		'notify' (may be null) receives the fraction of rows written about every second and 1
		at the end. Throws ("[ResFile::write]", name checks "[ResFile::writeHeader]") for
		inconsistent data, a bad file name, a row that cannot be read and write failures.
	*/
	void write(KOR::NotificationHandler * notify) const;

	/*! Supplies time point i (counted from 0) of a file written by writeRows(): fills 'values'
		with the values of the time point and returns its time in seconds. The vector is the
		same for every call, so that its memory is reused.
	*/
	typedef std::function<double(std::size_t i, std::vector<double> & values)> RowSupplier;

	/*! Writes head and header of the fields and 'count' time points supplied one by one by
		'rows' to m_filename, all or nothing as write(); the held time points and rows are
		neither used nor changed, and only one row is in memory at a time. Every row must hold
		the number of values the header gives (the count of m_nums for a SINGLE or a REFERENCE
		output, 1 otherwise). 'notify' (may be null) receives the fraction of rows written
		about every second and 1 at the end.
		Throws ("[ResFile::write]", name checks "[ResFile::writeHeader]") for a bad file name,
		a row of another length and write failures; an exception of 'rows' is passed on with
		the entry "Error writing data at time index %1." added. An existing file stays
		untouched on failure.
		'beforeReplace', when given, is called once every row is written, just before the
		complete file replaces m_filename: a file that belongs with this one (its geometry
		file) is written there, so that both are written or neither. An exception it throws
		passes on as it is and leaves m_filename untouched.
	*/
	void writeRows(std::size_t count, const RowSupplier & rows, KOR::NotificationHandler * notify,
				   const std::function<void()> & beforeReplace = std::function<void()>()) const;

	/*! Closes an open output stream. */
	void close() const;

	/*! Reads the header of the existing file 'path' (all header fields come from the file) and
		opens the file for appending. A last record or line that was written only in part is
		cut off first, so appended rows follow the last complete one. The number notation and
		precision of the text form (m_floatFormat, m_precision) are kept.
		Throws ("[ResFile::reopenForWriting]") "Error reading ResFile file '%1'" on a header
		that cannot be read, and when the file cannot be cut or opened.
	*/
	void reopenForWriting(const KOR::Path & path);

	// *** Reading ***

	/*! Opens the file on 'in', recognises form and version and reads the header (a binary
		file is left open on 'in' at its first record, a text file closed). Clears the object
		first; m_filename becomes 'path' on success.
		Throws KOR::Exception ending with "Error reading ResFile file '%1'".
	*/
	void openAndReadHeader(const KOR::Path & path, std::ifstream & in, KOR::NotificationHandler * notify);

	/*! Reads the header and, unless headerOnly, the time points of the file. Values stay in
		the file (binary) or in their text (text form) until data() asks for them. A last
		record, or a last line without line end that holds more than blanks and tabs, was
		written only in part: 'incompleteRow' says whether the file is refused for it (the
		default) or the row ignored. In files of the older generation the material numbers of
		the embedded geometry are turned into positions in its material table. 'notify' (may be
		null) receives the progress and 1 at the end.
		Throws KOR::Exception ending with "Error reading ResFile file '%1'".
	*/
	void read(const KOR::Path & path, bool headerOnly, KOR::NotificationHandler * notify,
			  IncompleteRow incompleteRow = REFUSE_INCOMPLETE_ROW);

	/*! As read() without header-only, but no text is kept: the data lines of a text file are
		recorded by their place in the file (binary files record their rows that way anyway).
		Memory then holds one small entry per time point however large the file is; the values
		are read from the file when fetchRow() or data() asks for them. A last row written only
		in part is ignored unless 'incompleteRow' refuses it: the default serves a continued
		run, which cuts its files back to whole rows; readers of finished results pass
		REFUSE_INCOMPLETE_ROW. Throws as read(): a stack ending with
		"Error reading ResFile file '%1'".
	*/
	void readRowPositions(const KOR::Path & path, KOR::NotificationHandler * notify,
						  IncompleteRow incompleteRow = SKIP_INCOMPLETE_ROW);

	/*! True when the file 'path', whose header was read last (the sizes of that reading
		count), ends inside a row (bytes behind the complete rows, for the text form other than
		blanks and tabs); 'time' then receives the time of that row in the file's time unit
		("2 h"), or "> 1 h" behind the last complete row when its own time was cut, or
		"unknown" without a complete row. Throws KOR::Exception ("[ResFile::read]") when the
		file cannot be read.
	*/
	bool endsInsideRow(const KOR::Path & path, std::string & time) const;

	/*! The byte offset in the file last read by readRowPositions() (or by read() for the binary
		form) at which time point i begins; for i = the number of time points, the end of the
		complete rows (where rows appended to the file begin once a row written in part is
		cut off). Time points must not have been removed since. Throws ("[ResFile::rowOffset]")
		for an index beyond the time points and for a text file read with its lines kept.
	*/
	std::uint64_t rowOffset(std::size_t i) const;

	/*! Copies the m_nValues values of time point i into 'row' without keeping them in the
		object: a held row is copied, any other is read from the file it came from through
		'in'. The call opens 'in' on that file when it is not open; the caller keeps it open
		between calls, so that fetching row after row neither reopens the file nor holds more
		than one row. Throws as data() ("[ResFile::data]"), 'row' is empty then.
	*/
	void fetchRow(unsigned int i, std::vector<double> & row, std::ifstream & in) const;

	/*! The m_nValues values of time point i, loaded on first request; null when there are no
		values per time point. Throws ("[ResFile::data]") for an index out of range and when the
		values cannot be read or parsed; the row stays unloaded then.
	*/
	const double * data(unsigned int i) const;

	/*! The first value of every time point, computed once and kept until the data change.
		Throws "No data in output file." ("[ResFile::dataVector]") without time points.
		Time points that go backwards give a debug message.
	*/
	const std::vector<double> & dataVector() const;

	/*! Value 'col' of every time point (rows are loaded as needed); empty without time points.
		Throws "Index %1 out of range (data set has %2 columns)." ("[ResFile::columnValues]").
	*/
	std::vector<double> columnValues(unsigned int col) const;

	// *** Editing held data ***

	/*! Removes the time points from t (seconds) on; true when something was removed. The time
		points must increase.
	*/
	bool truncateData(double t);

	/*! Removes time points idxFrom to idxTo (both included). Throws ("[ResFile::deleteData]")
		for an index out of range and for idxFrom > idxTo; nothing is removed then.
	*/
	void deleteData(unsigned int idxFrom, unsigned int idxTo);

	/*! Replaces the held data by copies; m_nValues becomes the length of the rows (0 without
		rows). Throws ("[ResFile::setData]") when the vectors differ in length or the rows
		differ in length; the object is unchanged then.
	*/
	void setData(const std::vector<double> & timePoints, const std::vector<std::vector<double> > & values);

	/*! Exchanges the held data (which must be consistent and loaded) with the caller's, with
		the checks of setData(). Throws ("[ResFile::swapData]"); the object is unchanged then.
	*/
	void swapData(std::vector<double> & timePoints, std::vector<std::vector<double> > & values);

	// *** Form-specific parts ***

	/*! Reads the header of the text file 'path' into the fields (m_majorFileVersion must be
		set) and sets m_dataSectionOffset to the end of the last header line.
		Throws ("[ResFile::readASCIIHeader]"), also for a header line that holds a zero byte
		(naming file, line and column, as the data reader does for a row).
	*/
	void readASCIIHeader(const KOR::Path & path, KOR::NotificationHandler * notify);

	/*! Reads the time points of all data lines of the text file 'path' behind
		m_dataSectionOffset, keeping the rest of each line as text. A last line without line
		end is ignored. Throws KOR::Exception ending with "Error reading ASCII data.".
	*/
	void readASCIIData(const KOR::Path & path, KOR::NotificationHandler * notify);

	/*! Takes one data line, line 'lineNumber' of the file 'fileName' (for messages): its time
		point (converted to seconds) and the text of its values. Lines of blanks and tabs are
		ignored. Throws ("[ResFile::addValueLine]") for a line that holds a zero byte (naming
		file, line and column) and for a time that is no number.
	*/
	void addValueLine(const std::string & line, const std::string & fileName = std::string(),
					  std::uint64_t lineNumber = 0);

	/*! Reads the current binary header from 'in', standing right behind the 16-byte head.
		Throws KOR::Exception ending with "Error reading binary header.".
	*/
	void readBinaryHeader(std::istream & in);

	/*! Reads the binary header of the older generation from 'in', standing behind the 40-byte
		text head, with the embedded geometry. Throws KOR::Exception ending with
		"Error reading binary header (pre V6 version).".
	*/
	void readBinaryHeaderPreV6(std::istream & in);

	/*! Reads the time of every complete record of the binary file from 'in' (of m_filename,
		standing anywhere); the values stay in the file. Throws KOR::Exception ending with
		"Error on read binary data.".
	*/
	void readBinaryData(std::istream & in, KOR::NotificationHandler * notify);

	// *** Fields ***

	/*! Path of the output file. */
	KOR::Path					m_filename;
	/*! Binary form ("h6b") or text form ("h6o"). */
	bool						m_isBinary;
	/*! Notation of the values in the text form: std::ios_base::fixed, std::ios_base::scientific
		or neither (general notation; also when both are set). Other flags are ignored.
	*/
	std::ios_base::fmtflags		m_floatFormat;
	/*! Significant digits (digits after the point in fixed or scientific notation) of the
		values in the text form; negative keeps the default of 6.
	*/
	int							m_precision;
	/*! Numbers of the selected elements (FIELD) or sides (FLUX), keyword "INDICES". */
	std::vector<unsigned int>	m_nums;
	/*! Output type. */
	type_t						m_type;
	/*! Project file that produced the output. */
	std::string					m_projectFileName;
	/*! Description of the quantity. */
	std::string					m_quantity;
	/*! Keyword of the quantity. */
	std::string					m_quantityKeyword;
	/*! Space treatment. */
	spaceType_t					m_spaceType;
	/*! Time treatment. */
	timeType_t					m_timeType;
	/*! Unit name of the values. */
	std::string					m_valueUnit;
	/*! Unit name of the time column in the file. */
	std::string					m_timeUnit;
	/*! Geometry file that belongs to the output (relative to the output file's folder). */
	KOR::Path					m_geoFileName;
	/*! Hash of the geometry file's content. */
	unsigned int				m_geoFileHash;
	/*! Start year of the simulation. */
	int							m_startYear;
	/*! Time points in seconds. */
	std::vector<double>			m_timepoints;
	/*! Grid index ranges of the selection, set by determineDataFormat(); -1 while unset. */
	int							m_iMin;
	int							m_jMin;
	int							m_kMin;
	int							m_iMax;
	int							m_jMax;
	int							m_kMax;
	/*! Format version of the file last opened for reading (0 before). */
	unsigned int				m_majorFileVersion;
	unsigned int				m_minorFileVersion;
	/*! Creation time read from a binary header, seconds since 1970 (0 before). */
	std::int64_t				m_createdTime;
	/*! Creation time text read from a text header. */
	std::string					m_created;
	/*! Number of values per time point. */
	mutable unsigned int		m_nValues;
	/*! One row per time point; an empty row is not loaded yet. */
	mutable std::vector<std::vector<double> >	m_values;
	/*! First value of every row, filled by dataVector(). */
	mutable std::vector<double>	m_valueCache;
	/*! Text files read on demand: per time point the rest of its line, until parsed. */
	mutable std::vector<std::string>	m_dataLines;
	/*! Size in bytes of the file last opened for reading. */
	std::uint64_t				m_fileSize;
	/*! Data format. */
	dataFormat_t				m_dataFormat;
	/*! Open while the file is written or appended to. */
	mutable std::unique_ptr<std::ofstream>	m_ofstream;
	/*! The time unit of the file, set when data are read. */
	KOR::Unit					m_timeUnitObj;
	/*! Geometry embedded in files of the older generation. */
	std::unique_ptr<GeoFile>	m_geometry;
	/*! Byte offset of the data section in the file last opened (text: the line end of the
		last header line).
	*/
	std::uint64_t				m_dataSectionOffset;
	/*! The line of the text file last opened in which its data section begins (the last
		header line, counted from 1), for the messages of the data reader.
	*/
	std::uint64_t				m_dataSectionLine = 0;

private:
	/*! Where rows that are not loaded come from. */
	enum RowSource {
		NO_SOURCE,		///< nowhere: all rows are held
		BINARY_RECORDS,	///< records of m_sourceFile
		TEXT_LINES,		///< the texts in m_dataLines
		TEXT_POSITIONS	///< the places in m_sourceFile recorded in m_sourceTexts
	};

	/*! Where the values of one data line of a text file lie: the text behind the time; and
		where the line begins.
	*/
	struct TextPosition {
		std::uint64_t	offset;
		std::uint64_t	length;
		std::uint64_t	lineStart;
	};

	/*! Produces the time (in s) and the values of a time point for writeData(); 'values'
		points to the row's values afterwards.
	*/
	typedef std::function<double(std::size_t i, const double *& values)> RowProducer;

	/*! read() and readRowPositions(): with 'positionsOnly' the text of data lines is not kept. */
	void readFile(const KOR::Path & path, bool headerOnly, bool positionsOnly, KOR::NotificationHandler * notify,
				  IncompleteRow incompleteRow);
	/*! Where the complete rows of the file read last end: behind the last line end at or after
		m_dataSectionOffset (text form; the file size when there is none, and 'lineEndFound',
		when given, becomes false), or behind the last whole record (binary form). Read errors
		throw with 'functionId'.
	*/
	std::uint64_t completeRowsEnd(const KOR::Path & path, bool * lineEndFound, const char * functionId) const;
	/*! Reads the time points of all data lines of the text file 'path' behind
		m_dataSectionOffset and records where the values of each line lie. Lines end as for
		KOR::FileReader; a last line without line end is ignored.
		Throws KOR::Exception ending with "Error reading ASCII data.".
	*/
	void readASCIIRowPositions(const KOR::Path & path, KOR::NotificationHandler * notify);
	/*! The time of a data line in seconds and the position behind its time token; false for a
		line of blanks and tabs. Throws ("[ResFile::addValueLine]") for a line that holds a zero
		byte, naming the file 'fileName' and the line 'lineNumber', and for a time that is no
		number.
	*/
	bool parseDataLineTime(const std::string & line, const std::string & fileName, std::uint64_t lineNumber,
						   double & t, std::size_t & tokenEnd) const;
	/*! Parses the values text of time point i into 'row'; throws ("[ResFile::data]") when it
		does not hold exactly m_nValues numbers, 'row' is empty then.
	*/
	void parseValueText(std::size_t i, const std::string & text, std::vector<double> & row) const;
	/*! Writes 'header' and 'count' rows of 'rowValues' values from 'produce' to m_filename, all
		or nothing; 'notify' as write(), 'beforeReplace' (may be empty) as writeRows().
	*/
	void writeData(const std::string & header, std::size_t count, unsigned int rowValues,
				   const RowProducer & produce, KOR::NotificationHandler * notify,
				   const std::function<void()> & beforeReplace) const;

	/*! Throws as checkDataConsistency(); with 'acceptUnloaded' an empty row passes when it
		can be read from where the data came from.
	*/
	void checkRows(bool acceptUnloaded) const;
	/*! The number of values per time point that the header fields give. */
	unsigned int headerValueCount() const;
	/*! Throws unless m_filename is set and carries the extension of the form. */
	void checkFileNameForWriting() const;
	/*! The head and the header as written into the file; 'dataOffset' receives the size. */
	std::string headerBytes(std::uint64_t & dataOffset) const;
	/*! Appends the text header (behind the head) to 'header'. */
	void appendTextHeader(std::string & header) const;
	/*! Appends the binary header to 'header', which holds the head; the stored data section
		offset is the size of the result.
	*/
	void appendBinaryHeader(std::string & header) const;
	/*! Takes the number notation and precision of the text rows from m_floatFormat and
		m_precision: called when the header has been written, so that later changes of the two
		apply to the next file written.
	*/
	void applyNumberFormat() const;
	/*! Writes one row of n values, the time in the file's unit. */
	void writeRow(std::ostream & out, double t, const double * values, unsigned int n) const;
	/*! Converts t from seconds into the file's time unit; throws as appendData(). */
	double toFileTime(double t) const;
	/*! Resolves the file's time unit for toFileTime(). */
	void prepareTimeConversion() const;
	/*! True when row i can be read from where the data came from. */
	bool rowAvailable(std::size_t i) const;
	/*! Reads the values of time point i from the data source into 'row' (resized; emptied
		on failure). 'in' is an open stream on m_sourceFile for binary and text-position
		sources, or null.
	*/
	void loadRow(std::size_t i, std::vector<double> & row, std::istream * in) const;
	/*! Forgets where unloaded rows come from. */
	void resetRowSource();
	/*! Removes time points [first, last) with their rows and unparsed texts. */
	void eraseTimePoints(std::size_t first, std::size_t last);
	/*! Cuts a last record or line written only in part off the file (header read before).
		True when a text file ends inside its last header line, so that rows appended must
		begin with a line end.
	*/
	bool cutIncompleteRow(const KOR::Path & path) const;

	/*! Where unloaded rows are read from. */
	RowSource					m_rowSource;
	/*! Binary source: the file, its data section offset and its values per record. */
	KOR::Path					m_sourceFile;
	mutable std::uint64_t		m_sourceOffset;
	unsigned int				m_sourceValues;
	/*! Binary source: the record of every time point; empty while record i is time point i. */
	mutable std::vector<std::uint64_t>	m_sourceRecords;
	/*! Text-position source: where the values of every time point lie in m_sourceFile. */
	std::vector<TextPosition>	m_sourceTexts;
	/*! Time unit of appended rows, resolved when writing starts. */
	mutable KOR::Unit			m_writeTimeUnit;
	mutable bool				m_writeTimeUnitValid;
	/*! Notation and precision of written text rows (applyNumberFormat()). */
	mutable KOR::NumberNotation	m_rowNotation;
	mutable int					m_rowPrecision;
	/*! The text of the row being written, kept for its capacity. */
	mutable std::string			m_rowText;
};

} // namespace RESFILE

#endif // RESFILE_ResFileH
