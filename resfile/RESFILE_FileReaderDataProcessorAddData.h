#ifndef RESFILE_FileReaderDataProcessorAddDataH
#define RESFILE_FileReaderDataProcessorAddDataH

#include <cstdint>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FileReader.h>

namespace RESFILE {

class ResFile;

/*! Line processor that hands the data lines of a text output file to a ResFile
	(ResFile::addValueLine()).

	With 'holdBackLastLine' every line is passed on only when the next one arrives, so the
	last line of the file never is: the reader of a file whose last line lacks its line end
	(written only in part) ignores it that way.
*/
class FileReaderDataProcessorAddData : public KOR::AbstractFileReaderDataProcessor {
public:
	/*! 'target' receives the lines (not owned), the lines of the file 'fileName' from line
		'firstLine' on (both for messages).
	*/
	explicit FileReaderDataProcessorAddData(ResFile * target, bool holdBackLastLine = false,
											const std::string & fileName = std::string(), std::uint64_t firstLine = 0);

	/*! Passes the line (or, holding back, the line before it) to the ResFile; an error is
		rethrown with "Error extracting data from line '%1'."
		("[FileReaderDataProcessorAddData::processLine]").
	*/
	void processLine(const std::string & line) override;

	/*! Number of time points the ResFile holds. */
	int lineCount() const override;

private:
	/*! Passes line 'lineNumber' on. */
	void addLine(const std::string & line, std::uint64_t lineNumber);

	/*! The receiver (not owned). */
	ResFile		*m_target;
	/*! Whether lines are passed on one late. */
	bool		m_holdBackLastLine;
	/*! Whether m_heldLine holds a line not yet passed on. */
	bool		m_hasHeldLine;
	/*! The line held back. */
	std::string	m_heldLine;
	/*! The file the lines come from, for messages. */
	std::string	m_fileName;
	/*! The number of the next line to come. */
	std::uint64_t	m_nextLine;
};


/*! Rethrows the error 'ex' of a data line with "Error extracting data from line '%1'."
	("[FileReaderDataProcessorAddData::processLine]"), the line with a zero byte shown as "\0".
*/
[[noreturn]] void throwDataLineError(const KOR::Exception & ex, const std::string & line);

} // namespace RESFILE

#endif // RESFILE_FileReaderDataProcessorAddDataH
