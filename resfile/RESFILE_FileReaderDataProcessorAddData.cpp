#include "RESFILE_FileReaderDataProcessorAddData.h"

#include <climits>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include "RESFILE_ResFile.h"

namespace RESFILE {

FileReaderDataProcessorAddData::FileReaderDataProcessorAddData(ResFile * target, bool holdBackLastLine) :
	m_target(target),
	m_holdBackLastLine(holdBackLastLine),
	m_hasHeldLine(false)
{
}


void FileReaderDataProcessorAddData::processLine(const std::string & line) {
	if (!m_holdBackLastLine) {
		addLine(line);
		return;
	}
	if (m_hasHeldLine)
		addLine(m_heldLine);
	m_heldLine.assign(line);
	m_hasHeldLine = true;
}


int FileReaderDataProcessorAddData::lineCount() const {
	const std::size_t n = m_target->m_timepoints.size();
	return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}


void FileReaderDataProcessorAddData::addLine(const std::string & line) {
	try {
		m_target->addValueLine(line);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error extracting data from line '%1'.").arg(line),
							 "[FileReaderDataProcessorAddData::processLine]");
	}
}

} // namespace RESFILE
