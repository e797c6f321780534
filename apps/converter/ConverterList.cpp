/*
 * Prints the header listing between two marker lines, after readFiles() has filled the m_resFile
 * and m_geoFile that the listing takes its data from.
 */
#include "ConverterList.h"

#include <KOR_FormatString.h>

#include <RESFILE_ListResFileHeader.h>

void ConverterList::run(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterList::run]";
	ConverterBase::parseOptions(parser);
	readFiles();
	message(KOR::FormatString("\n--- %1 ---\n").arg(m_inputFilePath).str(), FUNC_ID);
	RESFILE::listResFileHeader(m_resFile, m_geoFile);
	message("--------------------------------\n", FUNC_ID);
}
