#include "ConverterDiff.h"

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StopWatch.h>

#include <RESFILE_TextNotificationHandler.h>

#include "ConverterArgParser.h"

void ConverterDiff::parseOptions(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterBase::parseOptions]";
	ConverterBase::parseOptions(parser);
	if (!parser.hasOption("additional-input"))
		throw KOR::Exception("Missing second file argument (-a).", FUNC_ID);
	m_secondFilePath = parser.option("additional-input");
	if (!m_outputFilePath.isValid())
		throw KOR::Exception("'diff' operation requires output file (--output option).", FUNC_ID);
}


void ConverterDiff::checkSameQuantity() const {
	const char * const FUNC_ID = "[ConverterDiff::run]";
	const RESFILE::ResFile & a = m_resFile;
	const RESFILE::ResFile & b = m_secondResFile;
	// the keyword names the quantity; the description also names the selected objects
	// (references) and is all that files of the older generation have
	const bool keywords = !a.m_quantityKeyword.empty() && !b.m_quantityKeyword.empty();
	const std::string & qa = keywords ? a.m_quantityKeyword : a.m_quantity;
	const std::string & qb = keywords ? b.m_quantityKeyword : b.m_quantity;
	if (qa != qb)
		throw KOR::Exception(KOR::FormatString("Cannot compute the difference of '%1' (quantity '%2') and '%3' "
											   "(quantity '%4'): the quantities differ.")
							 .arg(m_inputFilePath).arg(qa).arg(m_secondFilePath).arg(qb), FUNC_ID);
	if (a.m_valueUnit != b.m_valueUnit)
		throw KOR::Exception(KOR::FormatString("Cannot compute the difference of '%1' (unit '%2') and '%3' "
											   "(unit '%4'): the value units differ.")
							 .arg(m_inputFilePath).arg(a.m_valueUnit).arg(m_secondFilePath).arg(b.m_valueUnit), FUNC_ID);
}


void ConverterDiff::run(const ConverterArgParser & parser) {
	const char * const FUNC_ID = "[ConverterDiff::run]";
	parseOptions(parser);
	readFiles();
	// the second file is read with the geometry file of the first, wherever it lies
	readAdditionalFile(m_secondFilePath, m_secondResFile, m_secondGeoFile);
	// the difference replaces none of the files it is computed from
	checkNotAnInput(m_outputFilePath, FUNC_ID);
	checkSameQuantity();

	message("\n--- computing difference ---\n", FUNC_ID);
	// Every row of a file holds the number of values of its header (reading checked them all),
	// so a missing or different row of the second file is found here, before anything is
	// written: at the first time index without a row, or at the first row of another length.
	const std::size_t n = m_resFile.m_timepoints.size();
	const std::size_t secondRows = m_secondResFile.m_timepoints.size();
	if (m_resFile.m_nValues > 0 && n > 0) {
		if (secondRows > 0 && m_secondResFile.m_nValues != m_resFile.m_nValues)
			throw KOR::Exception("Mismatching number of values at time index #0", FUNC_ID);
		if (secondRows < n)
			throw KOR::Exception(KOR::FormatString("Second data file holds no data for time index #%1.")
								 .arg(static_cast<unsigned long long>(secondRows)), FUNC_ID);
	}

	m_resFile.m_filename = m_outputFilePath;
	// a relative geometry file name was resolved against the first data file's folder when it
	// was read; the result names the same file relative to its own folder
	if (m_resFile.m_geoFileName.isValid()) {
		KOR::Path geo = m_resFile.m_geoFileName;
		if (!geo.isAbsolute())
			geo = m_inputFilePath.parentPath() / geo;
		m_resFile.m_geoFileName = geo.absolutePath().relativePath(m_outputFilePath.parentPath());
	}
	message(KOR::FormatString("Writing '%1'.\n").arg(m_resFile.m_filename).str(), FUNC_ID);
	if (m_notify != nullptr) {
		m_notify->m_prefix = "Writing file        : ";
		m_notify->notify(0);
	}
	if (m_resFile.m_valueUnit == "C")
		m_resFile.m_valueUnit = "K";

	KOR::StopWatch watch;
	try {
		std::vector<double> second;
		m_resFile.writeRows(n, [&](std::size_t i, std::vector<double> & row) {
			const unsigned int index = static_cast<unsigned int>(i);
			fetchRow(index, row);
			if (row.empty())
				return m_resFile.m_timepoints[i];
			m_secondResFile.fetchRow(index, second, m_secondRowStream);
			if (second.size() != row.size())
				throw KOR::Exception(KOR::FormatString("Mismatching number of values at time index #%1").arg(index),
									 FUNC_ID);
			for (std::size_t j = 0; j < row.size(); ++j)
				row[j] = row[j] - second[j];
			return m_resFile.m_timepoints[i];
		}, m_notify);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error writing data file.", FUNC_ID);
	}
	if (m_notify != nullptr)
		m_notify->notify(1);
	message("\n", FUNC_ID, 2);
	message(KOR::FormatString(" %1  for writing output ResFile file.\n").arg(watch.diff_str()).str(), FUNC_ID);
	message("--------------------------------\n", FUNC_ID);
}
