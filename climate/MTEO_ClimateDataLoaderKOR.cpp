// The binary climate file ("c6b") of the climate data record.
//
// Layout, all integers unsigned 32-bit little-endian:
//   "CLDF" "RLZ!", version word (major in the low byte, minor in the next), reserved word 0,
//   number of header entries n, n texts "KEY=value" (32-bit length and the bytes),
//   nine series in quantity order and then the time points (32-bit count and the doubles).

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_ClimateFileUtils.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MTEO_ClimateFileUtils.h"

namespace MTEO {

namespace {

/*! Longest header entry ("KEY=value") a file may hold. */
const unsigned int MAX_HEADER_ENTRY_LENGTH = 2000;
/*! Largest number of values of a series in a file. */
const unsigned int MAX_SERIES_LENGTH = 10000000;

/*! The metadata of a record, which the header entries replace. */
struct Metadata {
	explicit Metadata(const ClimateDataLoader & r) :
		m_longitude(r.m_longitude), m_latitude(r.m_latitude), m_elevation(r.m_elevation),
		m_timeZone(r.m_timeZone), m_startYear(r.m_startYear), m_city(r.m_city), m_country(r.m_country),
		m_wmoCode(r.m_wmoCode), m_source(r.m_source), m_comment(r.m_comment)
	{}

	void storeIn(ClimateDataLoader & r) {
		r.m_longitude = m_longitude;
		r.m_latitude = m_latitude;
		r.m_elevation = m_elevation;
		r.m_timeZone = m_timeZone;
		r.m_startYear = m_startYear;
		r.m_city.swap(m_city);
		r.m_country.swap(m_country);
		r.m_wmoCode.swap(m_wmoCode);
		r.m_source.swap(m_source);
		r.m_comment.swap(m_comment);
	}

	double		m_longitude;
	double		m_latitude;
	double		m_elevation;
	int			m_timeZone;
	int			m_startYear;
	std::string	m_city;
	std::string	m_country;
	std::string	m_wmoCode;
	std::string	m_source;
	std::string	m_comment;
};

/*! Reads a 32-bit word; false when the stream ends before it. */
bool readWord(std::istream & in, std::uint32_t & word) {
	in.read(reinterpret_cast<char *>(&word), sizeof(word));
	return static_cast<bool>(in);
}

void writeWord(std::ostream & out, std::uint32_t word) {
	out.write(reinterpret_cast<const char *>(&word), sizeof(word));
}

/*! Stores one header entry (its text split at every '=') in the metadata. */
void readHeaderEntry(const std::string & entry, Metadata & meta, const char * FUNC_ID) {
	std::vector<std::string> tokens;
	KOR::explode(entry, tokens, "=", KOR::SplitTrim | KOR::SplitKeepEmpty);
	if (tokens.size() == 1) {
		if (tokens[0] != "COMMENT")
			throw KOR::Exception("Invalid key-value format.", FUNC_ID);
		meta.m_comment.clear();
		return;
	}
	const std::string & key = tokens[0];
	std::string value = tokens[1];
	if (tokens.size() > 2) {
		if (key != "COMMENT")
			throw KOR::Exception("Invalid key-value format.", FUNC_ID);
		// the comment may itself hold '=': join the rest again (empty parts dropped)
		for (std::size_t i = 2; i < tokens.size(); ++i)
			if (!tokens[i].empty())
				value += "=" + tokens[i];
	}

	if (key == "COUNTRY")
		meta.m_country = value;
	else if (key == "CITY")
		meta.m_city = value;
	else if (key == "WMO")
		meta.m_wmoCode = value;
	else if (key == "SOURCE")
		meta.m_source = value;
	else if (key == "COMMENT")
		meta.m_comment = value;
	else if (key == "TIMEZONE") {
		// a number, truncated to whole hours
		meta.m_timeZone = truncatedIntFromString(value, FUNC_ID);
	}
	else if (key == "LATITUDE")
		meta.m_latitude = KOR::string2val<double>(value);
	else if (key == "LONGITUDE")
		meta.m_longitude = KOR::string2val<double>(value);
	else if (key == "STARTYEAR")
		meta.m_startYear = KOR::string2val<int>(value);
	else if (key == "ELEVATION")
		meta.m_elevation = truncatedIntFromString(value, FUNC_ID);	// whole metres: the fraction is dropped
	// other keys are ignored
}

/*! The header entries in the order the writer writes them. */
std::vector<std::string> headerEntries(const ClimateDataLoader & r) {
	return {
		"COUNTRY=" + r.m_country,
		"CITY=" + r.m_city,
		"WMO=" + r.m_wmoCode,
		"SOURCE=" + r.m_source,
		"TIMEZONE=" + KOR::val2string(r.m_timeZone),
		"LATITUDE=" + KOR::val2string(r.m_latitude),
		"LONGITUDE=" + KOR::val2string(r.m_longitude),
		"STARTYEAR=" + KOR::val2string(r.m_startYear),
		"ELEVATION=" + KOR::val2string(r.m_elevation),
		"COMMENT=" + r.m_comment
	};
}

} // namespace


void ClimateDataLoader::readClimateDataKOR(const KOR::Path & path, bool headerOnly) {
	std::ifstream in;
	if (!KOR::open_ifstream(in, path, std::ios_base::binary))
		throw KOR::Exception(KOR::FormatString("Climate data file '%1' does not exist or is not accessible.").arg(path),
							 "[ClimateDataLoader::readClimateDataKOR]");
	readClimateDataKOR(in, headerOnly);
}


void ClimateDataLoader::readClimateDataKOR(std::istream & in, bool headerOnly) {
	const char * const FUNC_ID = "[ClimateDataLoader::readClimateDataKOR]";
	// Everything is read into local copies first, so that a failure leaves the record as it was.
	std::uint32_t word = 0;
	if (!readWord(in, word) || word != MAGIC_FIRST_NUMBER)
		throw KOR::Exception("Wrong first magic number!", FUNC_ID);
	if (!readWord(in, word) || word != MAGIC_SECOND_NUMBER)
		throw KOR::Exception("Wrong second magic number!", FUNC_ID);
	if (!readWord(in, word))
		throw KOR::Exception("Unexpected end of file in the file header.", FUNC_ID);
	if ((word & 0xFF) != MAJOR_VERSION_NUMBER)
		throw KOR::Exception("Unsupported file version.", FUNC_ID);
	std::uint32_t entryCount = 0;
	if (!readWord(in, word) || !readWord(in, entryCount))	// reserved word, ignored
		throw KOR::Exception("Unexpected end of file in the file header.", FUNC_ID);

	Metadata meta(*this);
	std::string entry;
	for (std::uint32_t i = 0; i < entryCount; ++i) {
		KOR::read_string_binary(in, entry, MAX_HEADER_ENTRY_LENGTH);
		readHeaderEntry(entry, meta, FUNC_ID);
	}
	if (meta.m_city.empty()) {
		KOR::KOR_Message("Missing CITY name.", KOR::MSG_WARNING, FUNC_ID, -1);
		meta.m_city = "---";
	}
	if (headerOnly) {
		meta.storeIn(*this);
		return;
	}

	std::array<std::vector<double>, NUM_ClimateQuantity> data;
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q) {
		KOR::read_vector_binary(in, data[q], MAX_SERIES_LENGTH);
		if (data[q].size() != data[0].size())
			throw KOR::Exception(KOR::FormatString("Error reading data file, data vector #%1 has length %2, but should "
				"have length %3 as all previous vectors.").arg(q).arg(static_cast<unsigned long>(data[q].size()))
				.arg(static_cast<unsigned long>(data[0].size())), FUNC_ID);
	}
	std::vector<double> timePoints;
	KOR::read_vector_binary(in, timePoints, MAX_SERIES_LENGTH);
	const std::size_t length = data[0].size();
	if (length != timePoints.size() && !(timePoints.empty() && length == HOURS_PER_YEAR))
		throw KOR::Exception(KOR::FormatString("Error reading data file, data vectors of length %1 match neither 8760 "
			"hourly values nor the %2 time points.").arg(static_cast<unsigned long>(length))
			.arg(static_cast<unsigned long>(timePoints.size())), FUNC_ID);

	// a binary file has no lines: the value is named by its place in its series
	RecordValueChecks possible;
	for (unsigned int q = 0; q < NUM_ClimateQuantity; ++q)
		for (std::size_t i = 0; i < length; ++i)
			possible.check(q, data[q][i], [&]() { return seriesPlace(q, i); }, FUNC_ID);
	possible.warn("Binary climate data", FUNC_ID);

	meta.storeIn(*this);
	m_data.swap(data);
	m_timePoints.swap(timePoints);
	m_cloudIndex.clear();
	updateCheckBits();
}


void ClimateDataLoader::writeClimateDataKOR(const KOR::Path & path) const {
	const char * const FUNC_ID = "[ClimateDataLoader::writeClimateDataKOR]";
	const KOR::FormatString failure = KOR::FormatString("Cannot write climate data file '%1'.").arg(path);

	// write only what the reader takes back
	const std::vector<std::string> entries = headerEntries(*this);
	for (const std::string & e : entries)
		if (e.size() > MAX_HEADER_ENTRY_LENGTH)
			throw KOR::Exception(KOR::Exception(KOR::FormatString("Header entry '%1' is longer than %2 bytes.")
				.arg(e.substr(0, e.find('='))).arg(MAX_HEADER_ENTRY_LENGTH), FUNC_ID), failure, FUNC_ID);
	const std::size_t length = m_data[0].size();
	bool sameLength = true;
	for (const std::vector<double> & series : m_data)
		sameLength = sameLength && series.size() == length;
	if (!sameLength || length > MAX_SERIES_LENGTH || m_timePoints.size() > MAX_SERIES_LENGTH
		|| (length != m_timePoints.size() && !(m_timePoints.empty() && length == HOURS_PER_YEAR)))
	{
		throw KOR::Exception(KOR::Exception("The data vectors differ in length or match neither 8760 hourly values "
			"nor the time points.", FUNC_ID), failure, FUNC_ID);
	}

	// nothing the reader refuses
	try {
		checkRecordValues(*this, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, failure, FUNC_ID);
	}

	std::string reason;
	const bool written = KOR::write_file_atomically(path, [&](std::ostream & out) {
		writeWord(out, MAGIC_FIRST_NUMBER);
		writeWord(out, MAGIC_SECOND_NUMBER);
		writeWord(out, MAJOR_VERSION_NUMBER | (MINOR_VERSION_NUMBER << 8));
		writeWord(out, 0);	// reserved
		writeWord(out, static_cast<std::uint32_t>(entries.size()));
		for (const std::string & e : entries)
			KOR::write_string_binary(out, e);
		for (const std::vector<double> & series : m_data)
			KOR::write_vector_binary(out, series);
		KOR::write_vector_binary(out, m_timePoints);
		return static_cast<bool>(out);
	}, &reason);
	if (!written) {
		if (reason.empty())
			throw KOR::Exception(failure, FUNC_ID);
		throw KOR::Exception(KOR::Exception(reason, FUNC_ID), failure, FUNC_ID);
	}
}

} // namespace MTEO
