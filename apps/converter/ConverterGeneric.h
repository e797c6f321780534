#ifndef ConverterGenericH
#define ConverterGenericH

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "ConverterSlicing.h"

namespace KOR {
class NotificationHandler;
}

/*! Command "generic": exports an output file as plain text for spreadsheets and plotting
	programs. By data format, output type, flags "csv", "tsv", "block" and option "direction":
	- delimited text (comma with "csv", tab with "tsv"): a time series, a profile as triples
	  of time, x and value, a 2D or 3D field as one line per grid cell, or a REFERENCE table
	  with one column per quantity;
	- aligned text (fields of 12 characters): a two-column time series, a table with one
	  column per position or per grid cell of one grid line, and blocks of a 2D field or of
	  one plane of a 3D field, one block per time point.

	Every writer takes the data sets one at a time after the time selection
	(ConverterSlicing::readDataSet()), so the memory needed does not grow with the number of
	time points, and writes its file all or nothing: after any failure an existing file of
	that name is untouched and no new file appears.
*/
class ConverterGeneric : public ConverterSlicing {
public:
	ConverterGeneric();
	~ConverterGeneric() override;

	/*! parseOptions(), ConverterBase::readFiles(), transform(). Throws KOR::Exception. */
	void run(const ConverterArgParser & parser) override;

	/*! The options of ConverterSlicing, then the flags "csv", "tsv" and "block"; "csv" makes
		the separator a comma. Throws "Cannot specify both --csv and --tsv options."
		("[ConverterGeneric::parseOptions]").
	*/
	void parseOptions(const ConverterArgParser & parser);

	/*! Time selection and direction check, option "timeunit", the output path (derived from
		the input file with ".csv", ".tsv" or ".txt" unless "output" names it), the choice of
		the writer and the writing. Throws KOR::Exception ("[ConverterGeneric::transform]"):
		an existing derived output file; every error of the writer choice and of writing with
		"Error in generic format conversion." added.
	*/
	void transform();

	// *** Delimited writers ***

	/*! Time series: the time and value 0 of every data set. */
	void writeGeneric2DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress);
	/*! Profile: per data set one line of time, x coordinate and value for every position (for
		the position m_directionIndex only with a direction).
	*/
	void writeGeneric3DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress);
	/*! 2D field: per data set one line of time, x, y and value for every grid cell. */
	void writeGeneric4DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress);
	/*! 3D field: per data set one line of time, x, y, z and value for every grid cell. */
	void writeGeneric5DCSVFormat(const std::string & separator, KOR::NotificationHandler * progress);
	/*! REFERENCE output: one column per caption of QUANTITY ("|"-separated). */
	void writeGenericTSVTableFormat(const std::string & separator, KOR::NotificationHandler * progress);

	// *** Aligned writers ***

	/*! Two columns: the time and value 'position' of every data set. */
	void writeGeneric2DFormat(unsigned int position, KOR::NotificationHandler * progress);
	/*! One line per data set: the values of every position (profile), or with a direction of
		a 2D field the values of the grid cells of one grid line.
	*/
	void writeGeneric3DFormat(KOR::NotificationHandler * progress);
	/*! One block per data set of a 2D field output: x coordinates, then one row per grid row. */
	void writeGenericFieldBlockFormat(KOR::NotificationHandler * progress);
	/*! One block per data set of the plane of a 3D field output that the direction names. */
	void writeGenericField3DBlockFormat(KOR::NotificationHandler * progress);

	/*! Flag "csv". */
	bool			m_csv;
	/*! Flag "tsv". */
	bool			m_tsv;
	/*! Flag "block". */
	bool			m_block;
	/*! Field separator of the delimited writers: a tab, "," with "csv". */
	std::string		m_separator;

private:
	/*! The writers that transform() chooses from. */
	enum Writer {
		W_TSV_TABLE,
		W_2D_CSV,
		W_3D_CSV,
		W_4D_CSV,
		W_5D_CSV,
		W_2D,
		W_2D_DIRECTION,
		W_3D,
		W_FIELD_BLOCK,
		W_FIELD_3D_BLOCK
	};

	/*! The writer for data format, output type, flags and direction, with the caption of its
		progress. Throws "Missing --csv or --tsv argument." for a REFERENCE output without
		either flag and "No generic export available for data format '%1' with these flags."
		where no writer fits ("[ConverterGeneric::transform]").
	*/
	Writer chooseWriter(const char *& caption) const;

	/*! Text on its way into the output file: collected, and handed on in parts by spill(). */
	struct Text : std::string {
		/*! Writes the text collected to the stream and empties it once it has grown past 64 KiB. */
		void spill();
		/*! The file stream. */
		std::ostream *	m_out = nullptr;
	};

	/*! Appends the lines (or the block) of one data set, its written time and its values, to
		'text'; writers of large data sets call Text::spill() between lines.
	*/
	typedef std::function<void(Text & text, double time, const std::vector<double> & row)> DataSetWriter;

	/*! Writes 'head' and then every data set through 'writeDataSet' to the output path, all
		or nothing; 'progress' (may be null) receives the fraction done after every data set.
		Throws "Error writing values to file." (function id 'functionId') when the file
		cannot be written; errors of reading the data sets pass on.
	*/
	void writeFile(const char * functionId, const std::string & head, const DataSetWriter & writeDataSet,
				   KOR::NotificationHandler * progress);

	/*! Throws "Time point vector or value vector is empty." + 'ending' with the function id
		when there are no data sets or no values per data set.
	*/
	void checkData(const char * functionId, const char * ending) const;
	/*! Throws "Direction index %1 lies outside the %2 values per time point." for a position
		at or beyond the values per data set.
	*/
	void checkPosition(long long position, const char * functionId) const;
	/*! Throws the errors of an empty element or side table of the delimited writers. */
	void checkTables(const char * functionId) const;
	/*! Throws "Element matrix not created for output file." of the aligned writers. */
	void checkElementTable(const char * functionId) const;

	/*! The written time of a data set: 't' (s) in the time unit of the output file. */
	double writtenTime(double t) const;
	/*! Resolves the time unit for writtenTime(); throws for an unknown unit or one that is no
		time unit.
	*/
	void prepareTimeUnit();

	/*! The time label "Time [unit]" and the value label "QUANTITY [VALUE_UNIT]". */
	std::string timeLabel() const;
	std::string valueLabel() const;

	/*! Grid indices of the element (FLUX: the side) of value position p. */
	void gridIndices(std::size_t p, unsigned int & i, unsigned int & j, unsigned int & k) const;

	/*! The cells of a box of the grid, each holding the value position of the output that lies
		there or -1. Index ranges are those of the output unless narrowed.
	*/
	struct CellTable {
		unsigned int		i0 = 0, i1 = 0, j0 = 0, j1 = 0, k0 = 0, k1 = 0;
		std::vector<int>	cells;
		int at(unsigned int i, unsigned int j, unsigned int k) const {
			return cells[((i - i0) * (j1 - j0 + 1) + (j - j0)) * (k1 - k0 + 1) + (k - k0)];
		}
	};
	/*! The cell table over the output's index ranges (with 'withK' false all k count as one
		layer, k = 0). Later positions win on a shared cell. Throws when the box exceeds the
		cells a generic export holds ('functionId').
	*/
	CellTable cellTable(bool withK, const char * functionId) const;

	/*! Centre coordinate of grid index g along direction d (0 x, 1 y, 2 z); the grid line's
		coordinate for the index behind the last cell (sides), NaN beyond.
	*/
	double gridCoordinate(int d, unsigned int g) const;

	/*! Time unit of written times, resolved by prepareTimeUnit(). */
	unsigned int	m_sourceTimeUnit;
	unsigned int	m_targetTimeUnit;
};

#endif // ConverterGenericH
