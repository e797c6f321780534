#ifndef ConverterBaseH
#define ConverterBaseH

#include <fstream>
#include <string>
#include <vector>

#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

namespace RESFILE {
class TextNotificationHandler;
}

class ConverterArgParser;

/*! Root of the converters of VornOutputConverter: one object per command carries it out in
	run(). The base reads the common options and the input data file with its geometry, and
	scales values on request.

	Output files are processed in bounded memory: readFiles() keeps the time points and the
	place of every row in the data file (RESFILE::ResFile::readRowPositions()), parsing each row
	once to check it and dropping it again; converters then fetch the rows one at a time
	(fetchRow()) while they write.
*/
class ConverterBase {
public:
	ConverterBase();
	virtual ~ConverterBase();

	ConverterBase(const ConverterBase &) = delete;
	ConverterBase & operator=(const ConverterBase &) = delete;

	/*! Carries out the command. Throws KOR::Exception. */
	virtual void run(const ConverterArgParser & parser) = 0;

	/*! Reads the common options ("verbosity-level", "output", "geofile", "timeunit", "scale")
		and the data file argument. Throws KOR::Exception ("[ConverterBase::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! Reads the data file 'dataFile' into 'data' (header, time points and the place of every
		row; every row is parsed once and dropped, so that a damaged row is reported with its
		index before anything is converted) and its geometry into 'geo': none for time series
		(REFERENCE, one index or INTEGRAL), the embedded geometry of older files, else the
		geometry file 'geoFile' (in and out; when empty the one the data file names, relative
		to the data file's folder). Checks that the time points increase (checkTimeOrder()),
		that every element and side lies within the grid and that the data format can be
		determined. Values that are no finite numbers (NaN, infinity) are taken; a warning says
		how many there are. 'notify' may be null.
		Throws KOR::Exception ("[ConverterBase::readFiles]").
	*/
	static void readFiles(const KOR::Path & dataFile, KOR::Path & geoFile, RESFILE::ResFile & data,
						  RESFILE::GeoFile & geo, RESFILE::TextNotificationHandler * notify);
	/*! Throws KOR::Exception ("[ConverterBase::readFiles]") when a time point of 'data' (read
		from 'dataFile' by readRowPositions()) does not come after the one before it, naming the
		line (text form) or record (binary form) and both times in the file's time unit.
	*/
	static void checkTimeOrder(const KOR::Path & dataFile, const RESFILE::ResFile & data);

	/*! Whether readFiles() reads a geometry file for the data: not for time series (REFERENCE,
		one index or INTEGRAL) and not for data with embedded geometry.
	*/
	static bool needsGeometryFile(const RESFILE::ResFile & data);

	/*! Whether the data are a time series (REFERENCE, one index or INTEGRAL), which has no
		geometry.
	*/
	static bool isTimeSeries(const RESFILE::ResFile & data);

	/*! readFiles() of the input data file into m_resFile and m_geoFile. */
	void readFiles();

	/*! After readFiles(): readFiles() of the further input 'file' (option "additional-input")
		into 'data' and 'geo', with the geometry file of the input data file, wherever it lies
		(the same construction); the file, and its geometry file where it needs one, join
		m_filesRead. Throws KOR::Exception ("[ConverterBase::readFiles]").
	*/
	void readAdditionalFile(const KOR::Path & file, RESFILE::ResFile & data, RESFILE::GeoFile & geo);

	/*! With a scale factor other than 1: logs "Scaling all values by %1" and switches scaling
		on for scaleRow(). The values themselves are scaled row by row as they are written.
	*/
	void scaleValues();

	/*! Multiplies the values in 'row' by the scale factor when scaleValues() switched scaling on. */
	void scaleRow(std::vector<double> & row) const;

	/*! Reads the values of time point i of m_resFile into 'row', one row at a time from the data
		file (nothing is kept). Throws the errors of RESFILE::ResFile::fetchRow().
	*/
	void fetchRow(unsigned int i, std::vector<double> & row);

	/*! Throws "Output file '%1' is an input file of the conversion." ('functionId') when 'target'
		names a file read by this run (m_filesRead, the same file under any spelling). With
		'dataFileAllowed' the input data file itself may be the target: an output file rewritten
		in place, which is written all or nothing.
	*/
	void checkNotAnInput(const KOR::Path & target, const char * functionId, bool dataFileAllowed = false) const;

	/*! The output file read from the input data file: header, time points and row places. */
	RESFILE::ResFile					m_resFile;
	/*! Its geometry. */
	RESFILE::GeoFile					m_geoFile;
	/*! The input data file. */
	KOR::Path							m_inputFilePath;
	/*! Value of option "output"; empty without it. */
	KOR::Path							m_outputFilePath;
	/*! Value of option "geofile"; after readFiles() the geometry file read, if any. */
	KOR::Path							m_geoFilePath;
	/*! Value of option "timeunit"; empty without it. */
	std::string							m_timeUnit;
	/*! Value of option "scale"; 1 without it. */
	double								m_scaleFactor;
	/*! Progress notifier of the program entry (not owned, may be null). */
	RESFILE::TextNotificationHandler	*m_notify;
	/*! The files read by readFiles(): the data file first, then the geometry file, if one was
		read; further inputs of a converter follow.
	*/
	std::vector<KOR::Path>				m_filesRead;

protected:
	/*! Sends a progress message (type 0) with the function id at the verbosity level. */
	static void message(const std::string & text, const char * functionId, int level = 1);

	/*! Whether scaleRow() multiplies (set by scaleValues()). */
	bool								m_scaling;
	/*! Stream through which the rows of m_resFile are fetched. */
	std::ifstream						m_rowStream;
};

#endif // ConverterBaseH
