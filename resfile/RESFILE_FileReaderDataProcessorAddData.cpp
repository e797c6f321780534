/*
 * Feeds lines one at a time into a ResFile, numbering each on arrival, and wraps a KOR::Exception
 * raised there in one quoting the line.
 */
#include "RESFILE_FileReaderDataProcessorAddData.h"

#include <climits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "RESFILE_ResFile.h"

namespace RESFILE {

FileReaderDataProcessorAddData::FileReaderDataProcessorAddData(ResFile * target, bool holdBackLastLine,
															   const std::string & fileName, std::uint64_t firstLine) :
	m_target(target),
	m_holdBackLastLine(holdBackLastLine),
	m_hasHeldLine(false),
	m_fileName(fileName),
	m_nextLine(firstLine)
{
}


void FileReaderDataProcessorAddData::processLine(const std::string & line) {
	const std::uint64_t lineNumber = m_nextLine++;
	if (!m_holdBackLastLine) {
		addLine(line, lineNumber);
		return;
	}
	// The held line came one call earlier: with firstLine 10, the second call takes number 11 and
	// passes it on as 10.
	if (m_hasHeldLine)
		addLine(m_heldLine, lineNumber - 1);
	m_heldLine.assign(line);
	m_hasHeldLine = true;
}


int FileReaderDataProcessorAddData::lineCount() const {
	const std::size_t n = m_target->m_timepoints.size();
	// Clamped before narrowing, since a larger size might convert to a negative int.
	return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}


void FileReaderDataProcessorAddData::addLine(const std::string & line, std::uint64_t lineNumber) {
	try {
		m_target->addValueLine(line, m_fileName, lineNumber);
	}
	catch (KOR::Exception & ex) {
		throwDataLineError(ex, line);
	}
}


void throwDataLineError(const KOR::Exception & ex, const std::string & line) {
	std::string shown;
	shown.reserve(line.size());
	for (char c : line) {
		// A raw zero byte would cut the message short wherever it is handled as a C string.
		if (c == '\0')
			shown += "\\0";
		else
			shown += c;
	}
	throw KOR::Exception(ex, KOR::FormatString("Error extracting data from line '%1'.").arg(shown),
						 "[FileReaderDataProcessorAddData::processLine]");
}

} // namespace RESFILE
