#ifndef KOR_FileReaderH
#define KOR_FileReaderH

#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "KOR_Path.h"

/*! \file KOR_FileReader.h
	Buffered reading of large line-oriented text files: the line-processor interface, the
	line engine readFunct() and the class FileReader, which skips a byte-order mark and
	header bytes and reads a file in one go or in portions of lines.

	Line ends are LF, CR, CR LF and LF CR. Two equal bytes in a row (LF LF, CR CR) are two
	line ends, so they enclose an empty line. A last line without line end is delivered, too.
	Lines are handed on as byte strings without their line-end bytes; no encoding is converted.
*/

namespace KOR {

class NotificationHandler;

/*! Receives the lines of a file from the line engine. */
class AbstractFileReaderDataProcessor {
public:
	virtual ~AbstractFileReaderDataProcessor();
	/*! Receives one line, without its line-end bytes. */
	virtual void processLine(const std::string & line) = 0;
	/*! Receives one line that the reader no longer needs: a processor may take its text over
		(then 'line' is left empty), so that a long line is not copied. The default hands it to
		processLine().
	*/
	virtual void takeLine(std::string & line) { processLine(line); }
	/*! Number of lines the processor holds; -1 when it keeps no count (this switches line
		limits off).
	*/
	virtual int lineCount() const = 0;
};


/*! Line processor that appends every line to a vector owned by the caller.
	The vector is never cleared by the processor.
*/
class FileReaderDataProcessorLinesVector : public AbstractFileReaderDataProcessor {
public:
	explicit FileReaderDataProcessorLinesVector(std::vector<std::string> & lines) : m_lines(&lines) {}
	/*! Appends the line; a failure of the vector (memory) is thrown as KOR::Exception. */
	void processLine(const std::string & line) override;
	/*! Appends the line, moving its text into the vector unless its buffer is much larger than
		the text (then the text is copied and the reader keeps the buffer).
	*/
	void takeLine(std::string & line) override;
	/*! Size of the vector. */
	int lineCount() const override;

private:
	/*! The caller's vector (not owned). */
	std::vector<std::string>	*m_lines;
};


/*! True when a is CR and b is LF, or a is LF and b is CR. */
bool isTwoCharEOL(char a, char b);

/*! The line engine: reads 'in' from its current position in chunks of 'bufferSize' bytes
	(0 counts as 1) and hands every line to 'processor'.

	When the start position falls inside a two-byte line end (between CR and LF of a pair
	that began before it), the rest of that line end is skipped.
	After each line, in this order: the line goes to processLine(); when 'lastLineTokens' is
	not empty and one of them occurs first at the line's first character that is neither
	blank nor tab, reading stops and the result is the position of the line's first line-end
	byte; 'notify' (may be null) receives notify(position of the chunk end / fileSize) when
	fileSize > 0, else notify(); when maxLines > 0 and the processor keeps a count, reading
	stops once it holds maxLines more lines than at the start, and the result is the position
	just behind the complete line end.
	At the end of the stream the result is the position after the last byte.

	Throws KOR::Exception ("[FileReader::readFunct]"): "Data processor not valid",
	"Invalid input stream state" (the stream is failed or has no position); errors while
	reading or processing are chained with "Error reading file.".
*/
std::int64_t readFunct(std::istream & in, AbstractFileReaderDataProcessor * processor, unsigned int bufferSize,
					   const std::vector<std::string> & lastLineTokens, unsigned int maxLines,
					   NotificationHandler * notify, std::int64_t fileSize);


/*! Reader for large text files that keeps the file open between calls.
	readFirst() reads the first portion of lines behind the byte-order mark and header bytes
	into m_lines, readNext() appends the following portions. The static readAll() functions
	read a whole file in one call.
	\code
	KOR::FileReader reader(path, 4096);
	reader.readFirst(0, 0, nullptr);	// all lines
	for (const std::string & line : reader.m_lines) ...
	\endcode
*/
class FileReader {
public:
	/*! Byte-order marks recognised in the first four bytes of a file. */
	enum BOMType {
		BOM_UTF8,			///< EF BB BF (3 bytes)
		BOM_UTF16_BE,		///< FE FF (2 bytes)
		BOM_UTF16_LE,		///< FF FE, not followed by 00 00 (2 bytes)
		BOM_UTF32_BE,		///< 00 00 FE FF (4 bytes)
		BOM_UTF32_LE,		///< FF FE 00 00 (4 bytes)
		BOM_UTF7,			///< 2B 2F 76 and 38, 39, 2B or 2F (4 bytes)
		BOM_UTF1,			///< F7 64 4C (3 bytes)
		BOM_UTF_EBCDIC,		///< DD 73 66 73 (4 bytes)
		BOM_SCSU,			///< 0E FE FF (3 bytes)
		BOM_BOCU1,			///< FB EE 28, fourth byte not FF (3 bytes)
		BOM_BOCU1_FF,		///< FB EE 28 FF (4 bytes)
		BOM_GB18030,		///< 84 31 95 33 (4 bytes)
		BOM_NONE			///< nothing recognised (0 bytes)
	};

	/*! Stores path and chunk size (0 counts as 1); the file stays closed. */
	FileReader(const Path & filename, unsigned int bufferSize);
	/*! Closes the file. */
	~FileReader();

	FileReader(const FileReader &) = delete;
	FileReader & operator=(const FileReader &) = delete;

	/*! False when the path is not an existing file; otherwise opens the file (or rewinds it
		when it is open already) and returns whether it is open.
	*/
	bool valid();

	/*! The first n bytes of the file; the stream is rewound afterwards.
		Throws "Invalid file path or error opening file for reading." or, when the file holds
		fewer than n bytes, "Error reading requested number of bytes from file."
		("[FileReader::firstBytes]").
	*/
	std::vector<unsigned char> firstBytes(unsigned int n);

	/*! Replaces m_lines by the first lines of the file, read behind the byte-order mark and
		behind 'firstBytesToSkip' bytes (the larger of the two counts); maxLines 0 reads all.
		Returns 2 when the end of the file was reached, 0 when reading stopped at the limit
		before. A skip count that reaches the end of the file gives a warning, no lines and 2.
		Throws KOR::Exception ("[FileReader::readFirst]"), e.g. for files shorter than 4 bytes.
	*/
	int readFirst(unsigned int maxLines, unsigned int firstBytesToSkip, NotificationHandler * notify);

	/*! Appends the next lines (at most maxLines, 0 for all) to m_lines, continuing where the
		last call stopped. Returns 2 at the end of the file, else 0.
		Throws KOR::Exception ("[FileReader::readNext]").
	*/
	int readNext(unsigned int maxLines, NotificationHandler * notify);

	/*! Empties m_lines, resets the read position and closes the file. */
	void clear();
	/*! Empties m_lines only. */
	void clearBuffer() { m_lines.clear(); }

	/*! The file's path. */
	const Path & filename() const { return m_filename; }
	/*! Replaces the path and calls clear(). */
	void setFilename(const Path & filename);

	/*! The byte-order mark that the given first bytes of a file begin with; fewer than four
		bytes give BOM_NONE.
	*/
	static BOMType getBOM(const std::vector<unsigned char> & firstBytes);
	/*! Number of bytes the mark occupies; 0 for BOM_NONE and any value above it. */
	static unsigned int sizeForBOM(BOMType t);

	/*! Reads the whole file (behind the byte-order mark and 'firstBytesToSkip' bytes, the larger
		of both) and hands every line to 'processor'; stops after the first line that begins
		with one of 'lastLineTokens' (see readFunct()). Progress goes to 'notify' as the
		fraction of the file size. Returns the position from readFunct().
		Throws "Cannot open input file '%1' for reading" ("[FileReader::readAll]") and the
		errors of readFunct().
	*/
	static std::int64_t readAll(const Path & filename, AbstractFileReaderDataProcessor * processor,
								const std::vector<std::string> & lastLineTokens, unsigned int firstBytesToSkip,
								NotificationHandler * notify);
	/*! As above, appending the lines to 'lines' (what it holds already stays). */
	static std::int64_t readAll(const Path & filename, std::vector<std::string> & lines,
								const std::vector<std::string> & lastLineTokens, unsigned int firstBytesToSkip,
								NotificationHandler * notify);

private:
	/*! Opens the file (installing m_buffer as stream buffer), or rewinds it when open. */
	void open();

	/*! The reading part of readFirst() and readNext(): runs 'prepare' (which sets up the
		stream and m_lines), then appends at most 'maxLines' lines to m_lines and stores the
		position after them in m_pos. Returns 2 when the end of the file was reached, else 0.
		Every error is passed on with "Error reading file: <path>" and 'funcId'.
	*/
	int readLines(unsigned int maxLines, NotificationHandler * notify, const char * funcId,
				  const std::function<void()> & prepare);

	/*! The file. */
	Path						m_filename;

public:
	/*! Lines read by readFirst() and readNext(). */
	std::vector<std::string>	m_lines;

private:
	/*! Chunk size in bytes, at least 1. */
	unsigned int				m_bufferSize;
	/*! Stream buffer of m_bufferSize bytes. */
	std::vector<char>			m_buffer;
	/*! The file stream. */
	std::ifstream				m_stream;
	/*! Position where readNext() continues; 0 initially, -1 after a failed or exhausted
		header read.
	*/
	std::int64_t				m_pos;
};

} // namespace KOR

#endif // KOR_FileReaderH
