#include "KOR_FileReader.h"

#include <algorithm>
#include <cstring>

#include "KOR_Exception.h"
#include "KOR_FileUtils.h"
#include "KOR_FormatString.h"
#include "KOR_MessageHandler.h"
#include "KOR_NotificationHandler.h"

namespace KOR {

namespace {

const char CR = '\r';
const char LF = '\n';

inline bool isEOLChar(char c) {
	return c == CR || c == LF;
}

/*! Decides whether 'start' lies inside a two-byte line end. Returns the first byte of that
	line end (CR or LF) when the line end began directly before 'start' and may continue with
	the byte at 'start'; returns 0 otherwise.

	Line ends are paired from left to right, and two equal bytes never pair; so only the run
	of alternating CR and LF bytes directly before 'start' matters: pairing starts at its first
	byte, and an odd length leaves its last byte open. The stream is left at 'start'.
*/
char openLineEndBefore(std::istream & in, std::int64_t start) {
	const std::int64_t BLOCK = 256;
	char block[BLOCK];
	std::int64_t runLength = 0;
	char runFirst = 0;		// byte after the current candidate, when inside the run
	bool done = false;
	std::int64_t p = start;
	char last = 0;			// the byte directly before 'start'
	while (!done && p > 0) {
		const std::int64_t n = std::min(BLOCK, p);
		in.seekg(p - n);
		in.read(block, n);
		if (in.gcount() != n)
			break;	// nothing readable there (e.g. a start behind the end of the stream)
		for (std::int64_t i = n - 1; i >= 0; --i) {
			const char c = block[i];
			if (!isEOLChar(c) || (runLength > 0 && c == runFirst)) {
				done = true;
				break;
			}
			if (runLength == 0)
				last = c;
			runFirst = c;
			++runLength;
		}
		p -= n;
	}
	in.clear();
	in.seekg(start);
	return (runLength % 2 == 1) ? last : 0;
}

} // namespace


AbstractFileReaderDataProcessor::~AbstractFileReaderDataProcessor() {
}


void FileReaderDataProcessorLinesVector::processLine(const std::string & line) {
	try {
		m_lines->push_back(line);
	}
	catch (std::exception & ex) {
		throw Exception(std::string("Error in FileReaderDataProcessorLinesVector::processLine.\n ") + ex.what(),
						"[FileReaderDataProcessorLinesVector::processLine]");
	}
}


void FileReaderDataProcessorLinesVector::takeLine(std::string & line) {
	// a buffer that grew for an earlier, longer line would waste its room in the vector
	if (line.capacity() > 2 * line.size() + 64) {
		processLine(line);
		return;
	}
	try {
		m_lines->push_back(std::move(line));
		line.clear();
	}
	catch (std::exception & ex) {
		throw Exception(std::string("Error in FileReaderDataProcessorLinesVector::processLine.\n ") + ex.what(),
						"[FileReaderDataProcessorLinesVector::processLine]");
	}
}


int FileReaderDataProcessorLinesVector::lineCount() const {
	return static_cast<int>(m_lines->size());
}


bool isTwoCharEOL(char a, char b) {
	return (a == CR && b == LF) || (a == LF && b == CR);
}


std::int64_t readFunct(std::istream & in, AbstractFileReaderDataProcessor * processor, unsigned int bufferSize,
					   const std::vector<std::string> & lastLineTokens, unsigned int maxLines,
					   NotificationHandler * notify, std::int64_t fileSize)
{
	const char * const FUNC_ID = "[FileReader::readFunct]";
	if (processor == nullptr)
		throw Exception("Data processor not valid", FUNC_ID);

	std::int64_t start = -1;
	if (!in.fail())
		start = static_cast<std::int64_t>(in.tellg());
	if (in.fail() || start < 0)
		throw Exception("Invalid input stream state", FUNC_ID);
	// a line end that an earlier call has counted may continue at the start position
	char pending = (start > 0) ? openLineEndBefore(in, start) : 0;
	if (in.fail())
		throw Exception("Invalid input stream state", FUNC_ID);

	// where the stream ends, so that a long line grows its buffer to no more than the rest of
	// the stream can fill
	std::int64_t streamEnd = fileSize;
	if (streamEnd <= 0) {
		in.seekg(0, std::ios_base::end);
		streamEnd = static_cast<std::int64_t>(in.tellg());
		in.clear();
		in.seekg(start);
		if (in.fail())
			throw Exception("Invalid input stream state", FUNC_ID);
	}

	try {
		const std::size_t chunkSize = std::max(1u, bufferSize);
		std::vector<char> chunk(chunkSize);

		bool limited = false;
		std::int64_t limit = 0;
		if (maxLines > 0 && processor->lineCount() != -1) {
			limited = true;
			limit = static_cast<std::int64_t>(processor->lineCount()) + maxLines;
		}

		std::string line;			// reused for every line, keeps its capacity
		std::int64_t chunkPos = start;	// stream position of chunk[0]

		// Hands one line on; returns true when reading must stop, with 'stopPos' set.
		// 'eolPos' is the position of the line's first line-end byte, 'afterPos' the one
		// behind the complete line end, 'chunkEnd' the position behind the chunk read.
		auto deliver = [&](std::int64_t eolPos, std::int64_t afterPos, std::int64_t chunkEnd,
						   std::int64_t & stopPos) -> bool
		{
			// the marker is looked for before the processor may take the line over
			bool marker = false;
			if (!lastLineTokens.empty()) {
				const std::size_t first = line.find_first_not_of(" \t");
				if (first != std::string::npos) {
					for (const std::string & token : lastLineTokens)
						marker = marker || line.find(token) == first;
				}
			}
			processor->takeLine(line);
			line.clear();
			if (marker) {
				stopPos = eolPos;
				return true;
			}
			if (notify != nullptr) {
				if (fileSize > 0)
					notify->notify(static_cast<double>(chunkEnd) / static_cast<double>(fileSize));
				else
					notify->notify();
			}
			if (limited && processor->lineCount() >= limit) {
				stopPos = afterPos;
				return true;
			}
			return false;
		};

		for (;;) {
			in.read(chunk.data(), static_cast<std::streamsize>(chunkSize));
			const std::size_t n = static_cast<std::size_t>(in.gcount());
			if (in.bad())
				throw Exception("Invalid input stream state", FUNC_ID);
			if (n == 0)
				break;
			const char * const b = chunk.data();
			const std::int64_t chunkEnd = chunkPos + static_cast<std::int64_t>(n);
			std::size_t i = 0;
			// second byte of a line end whose first byte ended the previous chunk
			if (pending != 0) {
				if (isTwoCharEOL(pending, b[0]))
					i = 1;
				pending = 0;
			}
			while (i < n) {
				std::size_t j = i;
				while (j < n && !isEOLChar(b[j]))
					++j;
				const std::size_t needed = line.size() + (j - i);
				if (needed > line.capacity() && streamEnd > 0) {
					// a line of many chunks: the buffer grows by doubling, but once the rest of the
					// stream is near, to just what it can still bring (no second, larger copy)
					const std::int64_t unread = std::max<std::int64_t>(0, streamEnd - (chunkPos + static_cast<std::int64_t>(i)));
					const std::size_t rest = line.size() + static_cast<std::size_t>(unread);
					line.reserve(rest <= 4 * needed ? std::max(rest, needed) : std::max(needed, 2 * line.capacity()));
				}
				line.append(b + i, j - i);
				if (j == n)
					break;	// the line continues in the next chunk
				const std::int64_t eolPos = chunkPos + static_cast<std::int64_t>(j);
				std::int64_t afterPos = eolPos + 1;
				bool openEnd = false;	// line end at the chunk's last byte, its partner may follow
				if (j + 1 < n) {
					if (isTwoCharEOL(b[j], b[j + 1]))
						++afterPos;
				}
				else {
					pending = b[j];
					openEnd = true;
				}
				i = static_cast<std::size_t>(afterPos - chunkPos);
				std::int64_t stopPos = 0;
				if (deliver(eolPos, afterPos, chunkEnd, stopPos)) {
					// stopping behind this line end: look at the next byte, so that the
					// position lies behind a two-byte line end as a whole
					if (openEnd && stopPos == afterPos) {
						const int next = in.peek();
						if (next != std::char_traits<char>::eof() && isTwoCharEOL(b[j], static_cast<char>(next)))
							++stopPos;
					}
					return stopPos;
				}
				line.clear();
			}
			chunkPos = chunkEnd;
			if (n < chunkSize)
				break;	// end of the stream
		}
		// last line without line end
		if (!line.empty()) {
			std::int64_t stopPos = 0;
			if (deliver(chunkPos, chunkPos, chunkPos, stopPos))
				return stopPos;
		}
		return chunkPos;
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error reading file.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw Exception(ex.what(), FUNC_ID);
	}
}


FileReader::FileReader(const Path & filename, unsigned int bufferSize) :
	m_filename(filename),
	m_bufferSize(std::max(1u, bufferSize)),
	m_buffer(m_bufferSize, 0),
	m_pos(0)
{
}


FileReader::~FileReader() {
	if (m_stream.is_open())
		m_stream.close();
}


void FileReader::open() {
	if (m_stream.is_open()) {
		m_stream.clear();
		m_stream.seekg(0);
		return;
	}
	m_stream.rdbuf()->pubsetbuf(m_buffer.data(), static_cast<std::streamsize>(m_bufferSize));
	open_ifstream(m_stream, m_filename, std::ios_base::in | std::ios_base::binary);
}


bool FileReader::valid() {
	if (!m_filename.isFile())
		return false;
	open();
	return m_stream.is_open();
}


std::vector<unsigned char> FileReader::firstBytes(unsigned int n) {
	const char * const FUNC_ID = "[FileReader::firstBytes]";
	if (!valid())
		throw Exception("Invalid file path or error opening file for reading.", FUNC_ID);
	// learn the size first, so that a large request on a short file allocates nothing
	m_stream.seekg(0, std::ios_base::end);
	const std::int64_t size = static_cast<std::int64_t>(m_stream.tellg());
	m_stream.clear();
	m_stream.seekg(0);
	std::vector<unsigned char> bytes;
	bool ok = size >= static_cast<std::int64_t>(n);
	if (ok && n > 0) {
		bytes.resize(n);
		m_stream.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(n));
		ok = static_cast<unsigned int>(m_stream.gcount()) == n;
	}
	m_stream.clear();
	m_stream.seekg(0);
	if (!ok)
		throw Exception("Error reading requested number of bytes from file.", FUNC_ID);
	return bytes;
}


int FileReader::readFirst(unsigned int maxLines, unsigned int firstBytesToSkip, NotificationHandler * notify) {
	const char * const FUNC_ID = "[FileReader::readFirst]";
	if (!valid())
		throw Exception(FormatString("Cannot open input file: %1").arg(m_filename), FUNC_ID);

	unsigned int skip = firstBytesToSkip;
	try {
		BOMType t = getBOM(firstBytes(4));
		if (t != BOM_NONE)
			skip = std::max(skip, sizeForBOM(t));
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error reading file header from file: %1.").arg(m_filename), FUNC_ID);
	}

	if (skip > 0) {
		// skip the header bytes; reaching the end of the file on the way leaves nothing to read
		m_stream.seekg(0, std::ios_base::end);
		const std::int64_t size = static_cast<std::int64_t>(m_stream.tellg());
		m_stream.seekg(static_cast<std::streamoff>(skip));
		if (!m_stream || size < 0) {
			m_pos = -1;
			throw Exception(FormatString("Error reading %1 first bytes of file: %2").arg(skip).arg(m_filename), FUNC_ID);
		}
		if (size < static_cast<std::int64_t>(skip)) {
			KOR_Message(FormatString("No further content after reading %1 first bytes of file: %2")
						.arg(skip).arg(m_filename), MSG_WARNING, FUNC_ID, -1);
			m_pos = -1;
			return 2;
		}
	}

	return readLines(maxLines, notify, FUNC_ID, [this]() {
		m_lines.clear();
		if (m_lines.capacity() < 10000)
			m_lines.reserve(10000);
	});
}


int FileReader::readNext(unsigned int maxLines, NotificationHandler * notify) {
	const char * const FUNC_ID = "[FileReader::readNext]";
	if (!m_stream.is_open())
		throw Exception(FormatString("Cannot open input file: %1").arg(m_filename), FUNC_ID);
	return readLines(maxLines, notify, FUNC_ID, [this]() {
		m_stream.clear();
		if (m_pos < 0)
			m_stream.setstate(std::ios_base::failbit);	// the header read failed: nothing to continue
		else
			m_stream.seekg(static_cast<std::streamoff>(m_pos));
	});
}


int FileReader::readLines(unsigned int maxLines, NotificationHandler * notify, const char * funcId,
						  const std::function<void()> & prepare)
{
	try {
		prepare();
		FileReaderDataProcessorLinesVector processor(m_lines);
		m_pos = readFunct(m_stream, &processor, m_bufferSize, std::vector<std::string>(), maxLines, notify, 0);
		if (m_stream.eof())
			return 2;
		if (m_pos == -1)
			throw Exception("Wrong position in stream after reading lines from file.", funcId);
		return 0;
	}
	catch (Exception & ex) {
		throw Exception(ex, FormatString("Error reading file: %1").arg(m_filename), funcId);
	}
	catch (std::exception & ex) {
		throw Exception(ex, FormatString("Error reading file: %1").arg(m_filename), funcId);
	}
}


void FileReader::clear() {
	m_lines.clear();
	m_pos = 0;
	m_stream.close();	// sets the fail bit when no file was open; the next open() clears it
}


void FileReader::setFilename(const Path & filename) {
	m_filename = filename;
	clear();
}


FileReader::BOMType FileReader::getBOM(const std::vector<unsigned char> & firstBytes) {
	if (firstBytes.size() < 4)
		return BOM_NONE;
	const unsigned char b0 = firstBytes[0], b1 = firstBytes[1], b2 = firstBytes[2], b3 = firstBytes[3];
	if (b0 == 0xEF && b1 == 0xBB && b2 == 0xBF)
		return BOM_UTF8;
	if (b0 == 0xFE && b1 == 0xFF)
		return BOM_UTF16_BE;
	if (b0 == 0xFF && b1 == 0xFE)
		return (b2 == 0x00 && b3 == 0x00) ? BOM_UTF32_LE : BOM_UTF16_LE;
	if (b0 == 0x00 && b1 == 0x00 && b2 == 0xFE && b3 == 0xFF)
		return BOM_UTF32_BE;
	if (b0 == 0x2B && b1 == 0x2F && b2 == 0x76 && (b3 == 0x38 || b3 == 0x39 || b3 == 0x2B || b3 == 0x2F))
		return BOM_UTF7;
	if (b0 == 0xF7 && b1 == 0x64 && b2 == 0x4C)
		return BOM_UTF1;
	if (b0 == 0xDD && b1 == 0x73 && b2 == 0x66 && b3 == 0x73)
		return BOM_UTF_EBCDIC;
	if (b0 == 0x0E && b1 == 0xFE && b2 == 0xFF)
		return BOM_SCSU;
	if (b0 == 0xFB && b1 == 0xEE && b2 == 0x28)
		return (b3 == 0xFF) ? BOM_BOCU1_FF : BOM_BOCU1;
	if (b0 == 0x84 && b1 == 0x31 && b2 == 0x95 && b3 == 0x33)
		return BOM_GB18030;
	return BOM_NONE;
}


unsigned int FileReader::sizeForBOM(BOMType t) {
	switch (t) {
		case BOM_UTF8			: return 3;
		case BOM_UTF16_BE		: return 2;
		case BOM_UTF16_LE		: return 2;
		case BOM_UTF32_BE		: return 4;
		case BOM_UTF32_LE		: return 4;
		case BOM_UTF7			: return 4;
		case BOM_UTF1			: return 3;
		case BOM_UTF_EBCDIC		: return 4;
		case BOM_SCSU			: return 3;
		case BOM_BOCU1			: return 3;
		case BOM_BOCU1_FF		: return 4;
		case BOM_GB18030		: return 4;
		case BOM_NONE			: return 0;
	}
	return 0;
}


std::int64_t FileReader::readAll(const Path & filename, AbstractFileReaderDataProcessor * processor,
								 const std::vector<std::string> & lastLineTokens, unsigned int firstBytesToSkip,
								 NotificationHandler * notify)
{
	const char * const FUNC_ID = "[FileReader::readAll]";
	const unsigned int BUFFER_SIZE = 4096;
	std::vector<char> streamBuffer(BUFFER_SIZE);	// declared before the stream: outlives it
	std::ifstream in;
	in.rdbuf()->pubsetbuf(streamBuffer.data(), BUFFER_SIZE);
	const std::int64_t fileSize = filename.fileSize();
	if (!open_ifstream(in, filename, std::ios_base::in | std::ios_base::binary))
		throw Exception(FormatString("Cannot open input file '%1' for reading").arg(filename), FUNC_ID);

	std::vector<unsigned char> first(4, 0);
	in.read(reinterpret_cast<char *>(first.data()), 4);
	in.clear();
	in.seekg(0);
	unsigned int skip = firstBytesToSkip;
	BOMType t = getBOM(first);
	if (t != BOM_NONE)
		skip = std::max(skip, sizeForBOM(t));
	if (skip > 0)
		in.seekg(static_cast<std::streamoff>(skip));

	return readFunct(in, processor, BUFFER_SIZE, lastLineTokens, 0, notify, fileSize);
}


std::int64_t FileReader::readAll(const Path & filename, std::vector<std::string> & lines,
								 const std::vector<std::string> & lastLineTokens, unsigned int firstBytesToSkip,
								 NotificationHandler * notify)
{
	FileReaderDataProcessorLinesVector processor(lines);
	return readAll(filename, &processor, lastLineTokens, firstBytesToSkip, notify);
}

} // namespace KOR
