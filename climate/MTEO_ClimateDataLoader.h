#ifndef MTEO_ClimateDataLoaderH
#define MTEO_ClimateDataLoaderH

#include <array>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>

#include "MTEO_Constants.h"

namespace MTEO {

class SolarRadiationModel;

/*! The climate data of one location: metadata, nine hourly quantity series, an optional
	cloud index, optional time points and the start year of the data.

	Two layouts of the series are valid, and every reader leaves the record in one of them:
	- annual hourly data: no time points, every series holds 8760 values, value j belonging to
	  hour j of a year of 365 days; such data repeat every year;
	- time series: n time points in seconds after the start of m_startYear and n values per
	  series; cyclic when the time points pass checkForValidCyclicData(), otherwise valid only
	  within the span of the time points.
	An empty record (no time points, all series empty) is valid to store, but has no values.

	Values are kept in the units of DEFAULT_UNITS (temperature in C, relative humidity in %),
	not in base SI units.

	setTime() runs at every model evaluation of the solver: it allocates nothing and builds
	no texts unless it fails. The record has no locking; one thread uses it at a time.
*/
class ClimateDataLoader {
public:
	/*! The climate quantities; the index is used by the series, the readers and the writers. */
	enum ClimateQuantity {
		Temperature,			///< Keyword: Temperature				[C]
		RelativeHumidity,		///< Keyword: RelativeHumidity			[%]
		SWRadiationDirect,		///< Keyword: SWRadiationDirect			[W/m2]	normal to the sun's rays
		SWRadiationDiffuse,		///< Keyword: SWRadiationDiffuse		[W/m2]	on the horizontal plane
		WindDirection,			///< Keyword: WindDirection				[Deg]
		WindVelocity,			///< Keyword: WindVelocity				[m/s]
		LWRadiationSkyEmission,	///< Keyword: LWRadiationSkyEmission	[W/m2]	on the horizontal plane
		GasPressure,			///< Keyword: GasPressure				[Pa]
		RainFluxHorizontal,		///< Keyword: RainFluxHorizontal		[l/m2h]	on a horizontal surface
		NUM_ClimateQuantity
	};

	/*! Return codes of the single-quantity readers (CSV and CCD files); composeErrorText()
		turns them into messages.
	*/
	enum ReadFunctionReturnValues {
		RF_OK					= 0,	///< the file was read
		RF_CANNOT_OPEN_FILE		= 1,	///< the file does not exist or cannot be opened
		RF_BAD_HEADER			= 2,	///< the header is wrong
		RF_INVALID_TIME_POINT	= 3,	///< a time point is not larger than its predecessor
		RF_INVALID_FORMAT		= 4,	///< a line cannot be parsed
		RF_IMPOSSIBLE_VALUE		= 5,	///< a value lies outside the physically possible range
		RF_UNFIT_UNIT			= 6,	///< the unit of the values cannot be converted to the quantity's
		RF_NOT_UTF8				= 7		///< the text is no 8-bit text (UTF-16, UTF-32: a zero byte in a text line)
	};

	/*! Bits of m_checkBits. */
	enum CheckBits {
		CB_NO_DATA			= 1,	///< empty, all values missing, or all within +-0.001 of zero
		CB_MISSING_VALUES	= 2,	///< at least one value is missing
		CB_OUT_OF_RANGE		= 4		///< at least one value lies outside the plausible range
	};

	/*! What the record knows about a quantity. */
	struct QuantityProperties {
		/*! The quantity name, as in the keyword of the enumeration. */
		const char *	m_name;
		/*! Older names accepted by componentTypeFromQuantity(); a null entry when there is none. */
		const char *	m_alternativeNames[2];
		/*! Value setTime() gives instead of a missing value. */
		double			m_substitute;
		/*! Plausible range; the bounds are plausible. */
		double			m_min;
		double			m_max;
		/*! True when an hourly value stands for the middle of its hour, false for its end. */
		bool			m_midHour;
	};

	/*! Unit names of the stored series, in quantity order. */
	static const char * const DEFAULT_UNITS[NUM_ClimateQuantity];

	/*! Number of values of annual hourly data. */
	static constexpr unsigned int HOURS_PER_YEAR = 8760;

	/*! The properties of quantity q (< NUM_ClimateQuantity). */
	static const QuantityProperties & quantityProperties(unsigned int q);

	/*! Every series and the cloud index become series of DATA_NOT_VALID, one value per time
		point or 8760 without time points; the time points stay.
	*/
	void initDataWithDefault();

	/*! Recomputes m_checkBits and m_checkIndices from m_data. */
	void updateCheckBits();

	/*! True when the cloud index holds exactly 8760 values, none missing, below 0 or above 8. */
	bool hasValidCloudIndexData() const;

	/*! True when the time points never decrease (equal neighbours pass; fewer than two points
		are valid). Otherwise false and, when 'errmsg' is given, "Error at position <i>  at data
		point <tp[i-1]>" for the first index i with tp[i-1] > tp[i]. Never throws.
	*/
	bool hasValidTimePoints(std::string * errmsg = nullptr) const;

	/*! Fills m_currentData with every quantity at the time 'seconds' after the start of 'year'.
		Annual hourly data and cyclic time series repeat every 365 days (the year is not used,
		negative times are moved into the year); other time series refer to m_startYear and
		fail outside their time points. A non-empty spline of m_splineData replaces the series
		of its quantity. Values are interpolated linearly in time, the wind direction along the
		shorter arc (from 350 to 10 degrees through 0, the result within 0 to 360 degrees;
		exactly opposite or missing values linearly). A missing interpolated value is replaced
		by the substitute of its quantity.
		Throws KOR::Exception ("[ClimateDataLoader::setTime]") for a time that is no finite
		number, for series whose lengths do not fit the layout, and for a time outside the
		time points of non-cyclic data; m_currentData is then unchanged.
	*/
	void setTime(int year, double seconds);

	/*! The quantity whose name or alternative name equals 'quantity' exactly (case-sensitive);
		NUM_ClimateQuantity when none does.
	*/
	static ClimateQuantity componentTypeFromQuantity(const std::string & quantity);

	/*! True when the time points can be used cyclically (at least two, none beyond 365 d, not
		both 0 d and 365 d); otherwise false with the reason in 'errmsg'. Never throws.
	*/
	static bool checkForValidCyclicData(const std::vector<double> & timePoints, std::string & errmsg);
	/*! As above; throws KOR::Exception with the reason instead of returning false. */
	static void checkForValidCyclicData(const std::vector<double> & timePoints);

	/*! Value of the spline at 'seconds' with the year repeating: between the last point (moved
		back by 365 d) and the first point the spline is interpolated linearly across the turn
		of the year; a time after the last point is first moved back by 365 d.
		Throws KOR::Exception for a spline without points.
	*/
	static double interpolateCyclicData(const KOR::LinearSpline & spline, double seconds);

	/*! The message of a return code of the single-quantity readers, with the file path or the
		offending line.
	*/
	static std::string composeErrorText(ReadFunctionReturnValues code, const KOR::Path & path,
										const std::string & line);

	// *** Single-quantity CCD files and CCD directories ***

	/*! Reads the time series of one quantity from a CCD file, as stored (no unit conversion, no
		gap filling): the comment lines of the header (each followed by "\n"), the quantity name
		and unit of the quantity line, and one time point (s from the start of the year) and value
		per data line. Never throws for problems of the file: returns RF_CANNOT_OPEN_FILE (outputs
		untouched), RF_BAD_HEADER (quantity line with fewer than two words or an unknown unit),
		RF_INVALID_TIME_POINT (a time point not larger than the previous one) or RF_INVALID_FORMAT
		(a data line that cannot be read; each of its five numbers is read whole); 'errmsg' is
		then "#<line number, width 3>: <line>" for composeErrorText(), for a number that cannot
		be read followed by a line feed and the number reader's message ("Cannot read '12,5' as a
		number in the value field."). A file without quantity line leaves 'quantity' and 'unit' unchanged.
		The values are read as the quantity 'checkedAs' (a quantity name or climate condition
		keyword, see climateBoundKind()), or without it as the quantity named on the quantity
		line. Their unit must convert to 'checkedUnit' (the unit of that quantity), or without it
		to the unit of the quantity's bounds: otherwise RF_UNFIT_UNIT with 'errmsg' "line <n>:
		<why>" (unitMismatch(), the line of the unit). The values must be physically possible
		for the quantity under CLIMATE_FILE_POLICY: otherwise RF_IMPOSSIBLE_VALUE with 'errmsg'
		"line <n>, column <c>: <why>"; relative humidities rounded to 100 % are warned about
		once. The comment and quantity lines are text: one that is not UTF-8 is taken as ISO
		8859-15, 80 to 9F as Windows-1252 (KOR::TextLineDecoder), with one warning; a zero byte,
		or lines ending in a lone CR, give RF_NOT_UTF8 with 'errmsg' the message (file and line),
		or the encoding of a file in UTF-16 or UTF-32 (KOR::zero_byte_message()).
	*/
	static ReadFunctionReturnValues readCCDFile(const KOR::Path & path, std::vector<double> & timePoints,
												std::vector<double> & values, std::string & comment,
												std::string & quantity, KOR::Unit & unit, std::string & errmsg,
												const char * checkedAs = nullptr, const char * checkedUnit = nullptr);

	/*! Replaces a series of whole hours of one year, in which a gap means the value stays
		constant, by the 8760 hourly values at 3600 s ... 365 d (a value at 0 s becomes the last
		one). Throws KOR::Exception when the series is no such series; the arguments are then
		unchanged.
	*/
	static void expandToAnnualHourlyData(std::vector<double> & timePoints, std::vector<double> & values);

	/*! Reads the nine quantity files of a CCD directory ("Temperature.ccd", ...) into annual
		hourly data in the stored units; direct radiation is converted from horizontal to normal
		radiation with 'solarModel' (set up for the location of the data); missing values (-9999)
		of a file stay missing through both conversions. A missing file gives
		a series of 8760 missing values and its path, followed by "\n", is appended to
		'missingFiles'. The cloud index becomes 8760 missing values, the time points are removed,
		location and start year stay. Throws KOR::Exception for any other problem of a file; the
		record is then unchanged.
	*/
	void readClimateDataCCDDirectory(const KOR::Path & directory, SolarRadiationModel & solarModel,
									 std::string & missingFiles);

	/*! Reads the location description XML file of a CCD directory: position, time zone, city and
		country in every language given, source and comment. Missing "altitude" and "TimeZone"
		are warned about and give 0 and 1. Throws KOR::Exception when the file cannot be read or
		a required part is missing or invalid; the record is then unchanged.
	*/
	void readDescriptionCCD(const KOR::Path & path);

	/*! Looks the location (English city and country names of the multi-language texts, latitude
		and longitude within 0.1 degree) up in an MLID station database and stores its WMO code.
		Returns false, with the reason as warning, when no code was found or one is already set.
		Throws KOR::Exception when the database cannot be opened or a record is malformed.
	*/
	bool fillWMOCodeFromMLID(const KOR::Path & path);

	// *** Tables ***

	/*! Writes all nine series as a tab-separated table, all or nothing: annual hourly data with
		the hour of the year and its date, time series with the time in days. Throws
		KOR::Exception ("Cannot write climate data file '%1'.") when the file cannot be written
		or the series fit neither layout; an existing file then keeps its bytes.
	*/
	void writeClimateDataTSV(const KOR::Path & path) const;

	/*! Reads the time series of one quantity from a tab-separated table whose first column is
		the time; the value column is 1, or the number after a '?' behind the extension
		("data.tsv?3"). Time points are converted to s, values stay in the column's unit ("-"
		without one). Never throws: returns RF_CANNOT_OPEN_FILE, RF_BAD_HEADER (too few columns
		or a bad column number with an empty 'errmsg', or an unknown unit with "Undefined/unknown
		value unit.") or RF_INVALID_FORMAT (a table that cannot be read, reported as error
		messages); time points and values are then unchanged. The unit and the values are
		checked as by readCCDFile() (without 'checkedAs': for the quantity of the column's
		caption; the place of the unit is the caption's line and column); the column of
		RF_IMPOSSIBLE_VALUE counts from 1. A caption line that is not UTF-8 is taken as
		Windows-1252, with one warning; one with a zero byte (a table in UTF-16) gives RF_NOT_UTF8.
	*/
	static ReadFunctionReturnValues readCSVFile(const KOR::Path & path, std::vector<double> & timePoints,
												std::vector<double> & values, std::string & quantityName,
												KOR::Unit & valueUnit, std::string & errmsg,
												const char * checkedAs = nullptr, const char * checkedUnit = nullptr);

	// *** Climate rating ***

	/*! The ASHRAE 160 climate severity index of the annual hourly data, using the mean cloud
		index of m_cloudIndex when it is valid and 'defaultCloudIndex' (0 to 8) otherwise.
		Throws KOR::Exception for time series, an invalid default cloud index and incomplete or
		missing data of the quantities used.
	*/
	double ashrae160SeverityIndex(double defaultCloudIndex) const;

	// *** Binary climate file ("c6b") ***

	/*! Reads a binary climate file. Throws KOR::Exception when the file cannot be opened or
		is not a valid climate file; the record is then unchanged.
	*/
	void readClimateDataKOR(const KOR::Path & path, bool headerOnly);
	/*! Reads one binary climate file image from the stream's current position. With
		'headerOnly' only the metadata are read and the series stay as they were. Metadata
		missing from the file keep their values. A missing city name is warned about and set to
		"---". Throws KOR::Exception for an invalid or truncated image; the record is then
		unchanged.
	*/
	void readClimateDataKOR(std::istream & in, bool headerOnly);
	/*! Writes the record (without cloud index) as a binary climate file, all or nothing.
		Throws KOR::Exception ("Cannot write climate data file '%1'.") when the file cannot be
		written or the record could not be read back (series of unequal length or matching no
		layout, a header entry longer than 2000 bytes); an existing file then keeps its bytes.
	*/
	void writeClimateDataKOR(const KOR::Path & path) const;

	// *** Climate files chosen by extension ***

	/*! Reads a climate file by its extension (ignoring case): "epw", "c6b", "wac" or "dat"
		(BBSR test reference year). Throws KOR::Exception whose stack ends with "Error reading
		climate data file." ("[ClimateDataLoader::readClimateData]"), for any other extension
		after "Unknown/unsupported climate data file format.".
		The head lines of the text formats (EPW, WAC, BBSR) are text: a line that is not UTF-8
		is taken as Windows-1252 (KOR::TextLineDecoder), with one warning naming the file and the
		first such line; a head line with a zero byte (a file in UTF-16 or UTF-32) is refused.
	*/
	void readClimateData(const KOR::Path & path, bool headerOnly);

	/*! Reads an EPW file of 8760 hourly data lines (further lines are ignored); with
		'headerOnly' only location and comment. The total sky cover (tenths) is stored as cloud
		index in eighths, the liquid precipitation depth (mm in the hour) as rain in l/m2h (999
		or an empty field: missing). Throws KOR::Exception; the record is then unchanged.
	*/
	void readClimateDataEPW(const KOR::Path & path, bool headerOnly);
	/*! Writes annual hourly data (no time points) as an EPW file, all or nothing. Throws
		KOR::Exception for a record with time points, a negative relative humidity (the dew
		point cannot be computed) or a file that cannot be written; an existing file then keeps
		its bytes.
	*/
	void writeClimateDataEPW(const KOR::Path & path) const;

	/*! Reads a DWD/BBSR test reference year (8760 hourly lines of 17 numbers); with
		'headerOnly' only the location. Throws KOR::Exception; the record is then unchanged.
	*/
	void readClimateDataBBSRDat(const KOR::Path & path, bool headerOnly);

	/*! Reads a tab-separated WAC file; annual hourly data without time points, other data with
		the time points of their time stamps; a missing value (-9999) stays missing when its column is
		scaled (HREL, PSTA). With 'headerOnly' only the location and comment.
		Throws KOR::Exception; the record is then unchanged.
	*/
	void readClimateDataWAC(const KOR::Path & path, bool headerOnly);

	// *** Location ***

	/*! Longitude in degrees, east positive. */
	double				m_longitude = 0;
	/*! Latitude in degrees, north positive. */
	double				m_latitude = 0;
	/*! Elevation above sea level in m. */
	double				m_elevation = 0;
	/*! Time zone in whole hours relative to UTC. */
	int					m_timeZone = 0;
	/*! City or station name. */
	std::string			m_city;
	/*! Country. */
	std::string			m_country;
	/*! WMO station code. */
	std::string			m_wmoCode;
	/*! Source of the data. */
	std::string			m_source;
	/*! Free comment. */
	std::string			m_comment;

	// *** Data ***

	/*! One series per quantity, in quantity order. */
	std::array<std::vector<double>, NUM_ClimateQuantity>		m_data;
	/*! Hourly cloud cover index, valid values 0 to 8; optional (empty). */
	std::vector<double>											m_cloudIndex;
	/*! Time points in s after the start of m_startYear; empty for annual hourly data. */
	std::vector<double>											m_timePoints;
	/*! Calendar year to which the time points refer. */
	int															m_startYear = 2007;
	/*! Per quantity a spline over time in s; a spline with points replaces the series of its
		quantity in setTime(). Not stored in files.
	*/
	std::array<KOR::LinearSpline, NUM_ClimateQuantity>			m_splineData;
	/*! Every quantity at the time of the last setTime(). Not stored in files. */
	std::array<double, NUM_ClimateQuantity>						m_currentData = {{5, 10, 0, 0, 0, 0, 0, 0, 0}};
	/*! Per quantity the CheckBits of the last updateCheckBits(). */
	std::array<int, NUM_ClimateQuantity>						m_checkBits = {{1, 1, 1, 1, 1, 1, 1, 1, 1}};
	/*! Per quantity the index of the first missing and of the first out-of-range value of the
		last updateCheckBits(); -1 where there is none.
	*/
	std::array<std::pair<int, int>, NUM_ClimateQuantity>		m_checkIndices = {};

private:
	/*! True when every series (with 'skipSplines': every series without a spline) holds 8760
		values without time points, or one value per time point.
	*/
	bool seriesMatchTimePoints(bool skipSplines) const;

	/*! Replaces every direct horizontal radiation value i of the series of direct radiation by
		the direct normal radiation at time point i, or without time points at the middle of
		hour i, for the record's location and time zone. Missing values stay missing.
	*/
	void convertDirectHorizontalToNormalRadiation();
};

/*! The number behind the colon of a header line "<keyword> : <value> <unit>", read whole once
	the unit is split off (KOR::readNumberAndUnit(): "3950500 Meter", "-12.5m"); the unit is
	not read. Throws KOR::Exception ("[MTEO::ClimateDataLoader::valueFromParaString]") without
	colon, and with the number reader's message below "Invalid header line ..." without a number.
*/
double valueFromParaString(const std::string & line);

} // namespace MTEO

#endif // MTEO_ClimateDataLoaderH
