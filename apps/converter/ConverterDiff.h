#ifndef ConverterDiffH
#define ConverterDiffH

#include <fstream>

#include <KOR_Path.h>

#include <RESFILE_GeoFile.h>
#include <RESFILE_ResFile.h>

#include "ConverterBase.h"

/*! Command "diff": subtracts, time index by time index, the values of a second output file
	(option "additional-input") from those of the input data file and writes the result with
	the header of the first file to the file of option "output". Rows are read, subtracted and
	written one at a time.
*/
class ConverterDiff : public ConverterBase {
public:
	/*! The common options, then the second file and the required output path.
		Throws KOR::Exception ("[ConverterBase::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! Reads both files, checks that they hold the same quantity in the same unit and that the
		second one holds a row of the same length for every row of the first, and writes the
		difference. Throws KOR::Exception ("[ConverterDiff::run]").
	*/
	void run(const ConverterArgParser & parser) override;

	/*! Throws ("[ConverterDiff::run]"), naming both files and both values, when the two files
		hold different quantities (their keywords, or their descriptions when a file has no
		keyword) or values in different units.
	*/
	void checkSameQuantity() const;

	/*! The second data file. */
	KOR::Path			m_secondFilePath;
	/*! The output file read from it. */
	RESFILE::ResFile	m_secondResFile;
	/*! Its geometry. */
	RESFILE::GeoFile	m_secondGeoFile;

private:
	/*! Stream through which the rows of the second file are fetched. */
	std::ifstream		m_secondRowStream;
};

#endif // ConverterDiffH
