/*
 * Holds the measured data of a material in two separate forms: the raw lines of its text section,
 * and structured maps of specimen geometry and experiments keyed by name. The text path only
 * stores the lines and writes them back, without filling the maps. The binary path carries only
 * the maps, so section lines don't pass through it. Geometry text reaches the maps through
 * readGeometry(), which reads() here don't call. The binary writer and reader must agree field by
 * field, because the stream holds no tags.
 */
#include "MM_MeasuredData.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <stdexcept>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const BINARY_FUNC_ID = "[MeasuredData::readBinary]";
const char * const BINARY_ERROR = "Error reading measured data from input stream!";

/*! Index of "MEASURED_DATA" in the keyword category "Material::Sections". */
const int SECTION_INDEX = 15;

/*! Longest name of a specimen or experiment in the binary form. */
const unsigned int MAX_NAME_LENGTH = 10000;

/*! Smallest binary forms, used to refuse counts the data left cannot hold. */
const std::uint64_t MIN_SPECIMEN_SIZE = 4 + 1 + 12 * 8;		// name length, flag, 12 dimensions
// Counts with no entries are valid, so an experiment without data sets takes just these 12 bytes.
const std::uint64_t MIN_EXPERIMENT_SIZE = 4 + 8;			// name length, data set count
const std::uint64_t MIN_SAMPLE_SIZE = 4 + (4 + 8) + 8;		// type, x values, series count
const std::uint64_t MIN_SERIES_SIZE = 4 + 8;				// name length, value count

/*! Reads a value of type T; a stream that ends early throws. */
template <typename T>
T readValue(std::istream & in) {
	// T is filled byte by byte in the machine's own byte order, so it must be a plain type without
	// pointers or owned memory.
	T value = T();
	in.read(reinterpret_cast<char *>(&value), sizeof(T));
	if (!in)
		throw KOR::Exception(BINARY_ERROR, BINARY_FUNC_ID);
	return value;
}

// Callers name T explicitly for counts and types, which fixes the width in the stream whatever the
// size of std::size_t or int is.
template <typename T>
void writeValue(std::ostream & out, const T & value) {
	out.write(reinterpret_cast<const char *>(&value), sizeof(T));
}

/*! Reads a count and refuses one that the rest of the stream cannot hold, with 'minSize'
	bytes per entry (streams that cannot tell their length are read until they end).
*/
std::uint64_t readCount(std::istream & in, std::uint64_t minSize) {
	const std::uint64_t count = readValue<std::uint64_t>(in);
	const long long left = KOR::remaining_stream_bytes(in);
	// Dividing the bytes left, rather than multiplying the count, cannot overflow. With 250 bytes
	// left and 101 bytes per specimen, 250 / 101 = 2, so a count of 3 is refused.
	if (left >= 0 && count > static_cast<std::uint64_t>(left) / minSize)
		throw KOR::Exception(BINARY_ERROR, BINARY_FUNC_ID);
	return count;
}

// The reference to an array of four makes sizeof cover all 32 bytes; a pointer parameter would
// give the size of the pointer.
void writeDoubles(std::ostream & out, const double (&values)[4]) {
	out.write(reinterpret_cast<const char *>(values), sizeof(values));
}

void readDoubles(std::istream & in, double (&values)[4]) {
	in.read(reinterpret_cast<char *>(values), sizeof(values));
	if (!in)
		throw KOR::Exception(BINARY_ERROR, BINARY_FUNC_ID);
}

} // namespace


void MeasuredData::clear() {
	m_experiments.clear();
	m_geometry.clear();
	m_sectionLines.clear();
}


void MeasuredData::read(const std::string & data) {
	m_sectionLines = text_lines(data);
}


void MeasuredData::read(const std::vector<std::string> & lines) {
	m_sectionLines = lines;
}


void MeasuredData::write(std::ostream & out, unsigned int indent, MaterialDirection /*direction*/,
						 bool /*writeEmpty*/) const
{
	if (m_sectionLines.empty())
		return;
	// The indentation applies to the head only; the stored lines go out as they were read,
	// including any blanks of their own.
	out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", SECTION_INDEX) << "]\n";
	for (const std::string & line : m_sectionLines)
		out << line << '\n';
}


void MeasuredData::writeBinary(std::ostream & out) const {
	writeValue<std::uint64_t>(out, m_geometry.size());
	for (const std::pair<const std::string, GeometryData> & g : m_geometry) {
		KOR::write_string_binary(out, g.first);
		writeValue<char>(out, g.second.m_cylindric ? 1 : 0);
		// The order is width, height, length, and readBinary() depends on it. The keyword indices
		// in readGeometry() run width, length, height instead.
		writeDoubles(out, g.second.m_width);
		writeDoubles(out, g.second.m_height);
		writeDoubles(out, g.second.m_length);
	}
	writeValue<std::uint64_t>(out, m_experiments.size());
	for (const std::pair<const std::string, std::vector<DataSample> > & e : m_experiments) {
		KOR::write_string_binary(out, e.first);
		writeValue<std::uint64_t>(out, e.second.size());
		for (const DataSample & sample : e.second) {
			writeValue<std::int32_t>(out, sample.m_type);
			sample.m_xValues.writeBinary(out);
			writeValue<std::uint64_t>(out, sample.m_yValues.size());
			for (const KOR::UnitVector & series : sample.m_yValues)
				series.writeBinary(out);
		}
	}
}


void MeasuredData::readBinary(std::istream & in) {
	// everything is read into lists of our own first, so that a failure changes nothing;
	// entries are appended one by one as they are read, never reserved from a count
	std::vector<std::pair<std::string, GeometryData> > geometry;
	std::vector<std::pair<std::string, std::vector<DataSample> > > experiments;
	try {
		const std::uint64_t specimens = readCount(in, MIN_SPECIMEN_SIZE);
		for (std::uint64_t i = 0; i < specimens; ++i) {
			std::pair<std::string, GeometryData> g;
			// A failure that the name leaves set on the stream is caught by the next readValue(),
			// which checks the stream.
			KOR::read_string_binary(in, g.first, MAX_NAME_LENGTH);
			g.second.m_cylindric = readValue<char>(in) != 0;
			readDoubles(in, g.second.m_width);
			readDoubles(in, g.second.m_height);
			readDoubles(in, g.second.m_length);
			geometry.push_back(g);
		}
		const std::uint64_t experimentCount = readCount(in, MIN_EXPERIMENT_SIZE);
		for (std::uint64_t i = 0; i < experimentCount; ++i) {
			std::pair<std::string, std::vector<DataSample> > e;
			KOR::read_string_binary(in, e.first, MAX_NAME_LENGTH);
			const std::uint64_t samples = readCount(in, MIN_SAMPLE_SIZE);
			for (std::uint64_t s = 0; s < samples; ++s) {
				DataSample sample;
				sample.m_type = readValue<std::int32_t>(in);
				sample.m_xValues.readBinary(in);
				const std::uint64_t seriesCount = readCount(in, MIN_SERIES_SIZE);
				for (std::uint64_t k = 0; k < seriesCount; ++k) {
					KOR::UnitVector series;
					series.readBinary(in);
					sample.m_yValues.push_back(series);
				}
				e.second.push_back(sample);
			}
			experiments.push_back(e);
		}
	}
	catch (KOR::Exception & ex) {
		// Errors raised by the helpers above already carry the final message and location and pass
		// on as they are; errors from the string and vector readers are chained under that
		// message.
		if (std::string(ex.location()) == BINARY_FUNC_ID)
			throw;
		throw KOR::Exception(ex, BINARY_ERROR, BINARY_FUNC_ID);
	}
	catch (std::exception & ex) {
		// Standard exceptions, such as std::bad_alloc from a growing list, are turned into the
		// same error.
		throw KOR::Exception(ex, KOR::FormatString(BINARY_ERROR), BINARY_FUNC_ID);
	}
	// Entries are merged: names already present are replaced, other names stay, and a name that
	// occurs twice in the stream keeps its last entry. Callers wanting only the stream's content
	// need clear() first.
	for (std::pair<std::string, GeometryData> & g : geometry)
		m_geometry[g.first] = g.second;
	for (std::pair<std::string, std::vector<DataSample> > & e : experiments)
		m_experiments[e.first].swap(e.second);
}


void MeasuredData::readGeometry(const std::string & text) {
	const char * const FUNC_ID = "[MeasuredData::readGeometry]  ";
	const char * const CATEGORY = "MeasuredData::GeometryKeys";
	const char * const CONTEXT = "Error reading material geometry section!\n%1";
	GeometryData current;
	std::string currentName;
	bool named = false;
	try {
		for (const std::string & line : text_lines(text)) {
			std::string keyword, value;
			if (!KOR::extract_keyword(line, keyword, value))
				throw KOR::Exception(KOR::FormatString("Expected keyword, got '%1'!").arg(line), FUNC_ID);
			KOR::trim(value, " \t\r");
			// An unknown keyword costs only its own line, whereas a line without any keyword ends
			// the reading with an exception.
			if (!KeywordList::KeywordExists(CATEGORY, keyword)) {
				KOR::KOR_Message(KOR::FormatString("Invalid Keyword found in geometry section : %1").arg(keyword),
								 KOR::MSG_WARNING, FUNC_ID, 2);
				continue;
			}
			const int index = KeywordList::Enumeration(CATEGORY, keyword);
			if (index == 0) {
				if (named)
					m_geometry[currentName] = current;
				currentName = value;
				named = true;
			}
			else if (index == 1) {
				current.m_cylindric = KOR::string2val<bool>(value);
			}
			else if (index >= 2 && index <= 5) {
				// The offset turns the keyword index into an array position from 0 to 3; in the
				// length branch, for example, index 7 sets m_length[1].
				current.m_width[index - 2] = KOR::string2val<double>(value);
			}
			else if (index >= 6 && index <= 9) {
				current.m_length[index - 6] = KOR::string2val<double>(value);
			}
			else if (index >= 10 && index <= 13) {
				current.m_height[index - 10] = KOR::string2val<double>(value);
			}
			else {
				// Reached when the keyword list holds an entry beyond index 13 that has no branch
				// here.
				KOR::KOR_Message(KOR::FormatString("Unknown keyword found in geometry section : %1! Please update "
												   "material library.").arg(keyword), KOR::MSG_WARNING, FUNC_ID, -1);
			}
			// Storing after each keyword means the last specimen needs no closing step. It also
			// means that an exception on a later line leaves the values read so far in m_geometry.
			if (named)
				m_geometry[currentName] = current;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString(CONTEXT).arg(ex.what()), FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatString(CONTEXT).arg(ex.what()), FUNC_ID);
	}
}

} // namespace MM
