// The binary form of output files: header writer, header readers of both generations and the
// scan of the time column.

#include "RESFILE_ResFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <istream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_NotificationHandler.h>
#include <KOR_UnitVector.h>

#include "RESFILE_GeoFile.h"

namespace RESFILE {

namespace {

// Copies the bytes of v as they lie in memory, so byte order is that of the running machine; the
// readers below take fields back the same way. The field width comes from T alone, which is why
// callers cast to fixed-width types first.
template <typename T>
void appendRaw(std::string & s, T v) {
	char bytes[sizeof(T)];
	std::memcpy(bytes, &v, sizeof(T));
	s.append(bytes, sizeof(T));
}

void appendU32(std::string & s, std::uint32_t v) {
	appendRaw(s, v);
}

// A 32-bit length, then the characters without a terminator: "mm" takes 6 bytes, an empty string
// 4.
void appendString(std::string & s, const std::string & text) {
	appendU32(s, static_cast<std::uint32_t>(text.size()));
	s += text;
}

/*! A 32-bit field of the header; throws "Error reading <name> property in header." when the
	file ends inside it.
*/
std::uint32_t readU32(std::istream & in, const char * name, const char * funcId) {
	std::uint32_t v = 0;
	in.read(reinterpret_cast<char *>(&v), sizeof(v));
	// A short read sets the fail state, so a field cut off by the file end is caught here and v is
	// never returned half filled.
	if (!in)
		throw KOR::Exception(KOR::FormatString("Error reading %1 property in header.").arg(name), funcId);
	return v;
}

/*! A string of the current form, errors as "Error reading <name> property in header: <cause>". */
void readString(std::istream & in, std::string & text, unsigned int maxLength, const char * name,
				const char * funcId)
{
	// The cause is rethrown with the property name, since the library call knows nothing of which
	// header field it was reading.
	try {
		KOR::read_string_binary(in, text, maxLength);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(KOR::FormatString("Error reading %1 property in header: %2").arg(name).arg(ex.what()),
							 funcId);
	}
}

/*! A string with terminating zero byte (older generation), errors as readString(). */
void readTerminatedString(std::istream & in, std::string & text, unsigned int maxLength, const char * name,
						  const char * funcId)
{
	try {
		KOR::read_string_binary_with_termination_character(in, text, maxLength);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(KOR::FormatString("Error reading %1 property in header: %2").arg(name).arg(ex.what()),
							 funcId);
	}
}

// Expects a count followed by the raw elements, as appendBinaryHeader() writes them, with MAX_NUMS
// passed as the limit.
void readNumbers(std::istream & in, std::vector<unsigned int> & nums, const char * funcId) {
	try {
		KOR::read_vector_binary(in, nums, ResFile::MAX_NUMS);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(std::string("Error reading element/sides numbers vector: ") + ex.what(), funcId);
	}
}

} // namespace


// The order and width of the fields must match readBinaryHeader() exactly, as nothing in the data
// marks where a field begins. The string must already hold everything that precedes these fields
// in the file, because the stored offset counts from its start.
void ResFile::appendBinaryHeader(std::string & header) const {
	// An index, not a pointer, because later appends may reallocate the string.
	const std::size_t offsetField = header.size();
	appendU32(header, 0);	// data section offset, set below
	// Must equal the count the reader derives from numbers, type and space type, otherwise the
	// header is rejected on reading.
	appendU32(header, headerValueCount());
	appendU32(header, m_type);
	appendString(header, m_projectFileName);
	appendString(header, m_geoFileName.str());
	appendU32(header, m_geoFileHash);
	appendRaw(header, static_cast<std::int64_t>(std::time(nullptr)));
	appendString(header, m_quantity);
	appendString(header, m_quantityKeyword);
	appendU32(header, m_spaceType);
	appendU32(header, m_timeType);
	appendString(header, m_valueUnit);
	appendString(header, m_timeUnit);
	appendRaw(header, static_cast<std::int32_t>(m_startYear));
	appendU32(header, static_cast<std::uint32_t>(m_nums.size()));
	// An empty vector is represented by its zero count alone.
	if (!m_nums.empty())
		header.append(reinterpret_cast<const char *>(m_nums.data()), m_nums.size() * sizeof(unsigned int));
	// Checked before the cast below, which would silently cut a larger size to 32 bits.
	if (header.size() > UINT32_MAX)
		throw KOR::Exception("Header of output file exceeds 4 GB.", "[ResFile::writeHeader]");
	const std::uint32_t offset = static_cast<std::uint32_t>(header.size());
	// Overwrites the placeholder: if the field sits at index 8 and the header ends at 200 bytes,
	// bytes 8 to 11 now hold 200.
	std::memcpy(&header[offsetField], &offset, sizeof(offset));
}


// The stream must stand at the offset field. Members are filled as fields are read, so after an
// exception the object may hold part of the new header.
void ResFile::readBinaryHeader(std::istream & in) {
	const char * const FUNC_ID = "[ResFile::readBinaryHeader]";
	try {
		// This and the next value are only kept for the checks at the end; the members are set
		// from what was actually read.
		const std::uint32_t storedOffset = readU32(in, "DATA_SECTION_OFFSET", FUNC_ID);
		const std::uint32_t storedValues = readU32(in, "NUMBER_OF_VALUES", FUNC_ID);
		m_type = static_cast<type_t>(readU32(in, "TYPE", FUNC_ID));
		readString(in, m_projectFileName, MAX_PATH_LENGTH, "PROJECT_FILE", FUNC_ID);
		std::string geoFile;
		readString(in, geoFile, MAX_PATH_LENGTH, "GEO_FILE", FUNC_ID);
		m_geoFileName = geoFile;
		m_geoFileHash = readU32(in, "GEO_FILE_HASH", FUNC_ID);
		std::int64_t created = 0;
		in.read(reinterpret_cast<char *>(&created), sizeof(created));
		if (!in)
			throw KOR::Exception("Error reading CREATED property in header.", FUNC_ID);
		m_createdTime = created;
		readString(in, m_quantity, MAX_QUANTITY_LENGTH, "QUANTITY", FUNC_ID);
		readString(in, m_quantityKeyword, MAX_QUANTITY_LENGTH, "QUANTITY_KW", FUNC_ID);
		m_spaceType = static_cast<spaceType_t>(readU32(in, "SPACE_TYPE", FUNC_ID));
		m_timeType = static_cast<timeType_t>(readU32(in, "TIME_TYPE", FUNC_ID));
		readString(in, m_valueUnit, MAX_UNIT_LENGTH, "VALUE_UNIT", FUNC_ID);
		readString(in, m_timeUnit, MAX_UNIT_LENGTH, "TIME_UNIT", FUNC_ID);
		// The cast through a signed 32-bit type restores negative years.
		m_startYear = static_cast<std::int32_t>(readU32(in, "START_YEAR", FUNC_ID));
		readNumbers(in, m_nums, FUNC_ID);

		// A single space type has one value per number, so three numbers give three values per
		// time. Other types have one value, except REFERENCE, which again counts the numbers. With
		// several numbers and a type other than REFERENCE, m_dataFormat is left unchanged here.
		if (m_spaceType == SPACE_SINGLE) {
			m_nValues = static_cast<unsigned int>(m_nums.size());
			if (m_nums.size() == 1 || m_type == REFERENCE)
				m_dataFormat = DF_2D;
		}
		else {
			m_nValues = m_type == REFERENCE ? static_cast<unsigned int>(m_nums.size()) : 1u;
			m_dataFormat = DF_2D;
		}
		const std::streamoff pos = in.tellg();
		m_dataSectionOffset = pos > 0 ? static_cast<std::uint64_t>(pos) : 0;

		if (storedValues != m_nValues)
			throw KOR::Exception(KOR::FormatString("Number of values in data section %1  defined at header start does "
												   "not match number of values computed from INDICES and "
												   "SPACE_TYPE = %2.").arg(storedValues).arg(m_nValues), FUNC_ID);
		// Both sides count from the file start. A failed tellg() gives -1 and is rejected as well.
		if (pos < 0 || static_cast<std::uint64_t>(pos) != storedOffset)
			throw KOR::Exception("Data section offset defined at header start does not match file offset after "
								 "reading header section.", FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading binary header.", FUNC_ID);
	}
}


// This generation stores neither offset nor value count up front and embeds the geometry in the
// header. The geometry size and the HDR_END tag serve as consistency checks instead.
void ResFile::readBinaryHeaderPreV6(std::istream & in) {
	const char * const FUNC_ID = "[ResFile::readBinaryHeaderPreV6]";
	try {
		m_type = static_cast<type_t>(readU32(in, "TYPE", FUNC_ID));
		readTerminatedString(in, m_projectFileName, MAX_PATH_LENGTH, "PROJECT_FILE", FUNC_ID);
		// Only 32 bits wide here, against 64 in the current form.
		m_createdTime = static_cast<std::int32_t>(readU32(in, "CREATED", FUNC_ID));
		readTerminatedString(in, m_quantity, MAX_QUANTITY_LENGTH_V5, "QUANTITY", FUNC_ID);
		m_spaceType = static_cast<spaceType_t>(readU32(in, "SPACE_TYPE", FUNC_ID));
		m_timeType = static_cast<timeType_t>(readU32(in, "TIME_TYPE", FUNC_ID));
		readTerminatedString(in, m_valueUnit, MAX_UNIT_LENGTH, "VALUE_UNIT", FUNC_ID);
		readTerminatedString(in, m_timeUnit, MAX_UNIT_LENGTH, "TIME_UNIT", FUNC_ID);

		const std::uint32_t geometrySize = readU32(in, "geometry section size", FUNC_ID);
		// Taken after the size field, so the size covers the geometry block alone: start 300 and
		// size 1000 require the block to end at 1300.
		const std::streamoff geometryStart = in.tellg();
		m_geometry.reset(new GeoFile);
		m_geometry->m_majorFileVersion = 5;
		try {
			m_geometry->readBinaryGeometryData(in);
			// Needs the geometry just read, so it cannot move before that call.
			m_geometry->m_constructionLines.generate(*m_geometry);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, "Error reading geometry data:\n", FUNC_ID);
		}
		if (geometryStart < 0 || in.tellg() != geometryStart + static_cast<std::streamoff>(geometrySize))
			throw KOR::Exception("[ResFile::readBinaryHeader]  Size mismatch in geometry section!", FUNC_ID);

		readNumbers(in, m_nums, FUNC_ID);
		std::string tag;
		try {
			KOR::read_string_binary_with_termination_character(in, tag, 100);
		}
		catch (KOR::Exception &) {
			throw KOR::Exception("Binary header data corrupt! Failed to read HDR_END tag.", FUNC_ID);
		}
		if (tag != "HDR_END")
			throw KOR::Exception("Binary header data corrupt!", FUNC_ID);

		// Same value count rule as in readBinaryHeader(), but the embedded geometry is at hand, so
		// the format for several numbers can be determined at once.
		if (m_spaceType == SPACE_SINGLE) {
			m_nValues = static_cast<unsigned int>(m_nums.size());
			if (m_nums.size() == 1 || m_type == REFERENCE)
				m_dataFormat = DF_2D;
			else
				determineDataFormat(*m_geometry);
		}
		else {
			m_nValues = m_type == REFERENCE ? static_cast<unsigned int>(m_nums.size()) : 1u;
			m_dataFormat = DF_2D;
		}
		// The data section begins directly after the tag.
		const std::streamoff pos = in.tellg();
		m_dataSectionOffset = pos > 0 ? static_cast<std::uint64_t>(pos) : 0;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading binary header (pre V6 version).", FUNC_ID);
	}
}


// Needs a header read beforehand, for offset, value count and time unit. Only the times are
// loaded; the values stay in the file, and the source members set at the end record where their
// rows lie.
void ResFile::readBinaryData(std::istream & in, KOR::NotificationHandler * notify) {
	const char * const FUNC_ID = "[ResFile::readBinaryData]";
	try {
		m_timepoints.clear();
		m_values.clear();
		m_dataLines.clear();
		m_valueCache.clear();
		resetRowSource();
		m_timeUnitObj = KOR::Unit(m_timeUnit);

		// Clears a leftover end-of-file or fail state, with which the seek or tellg() could fail.
		in.clear();
		in.seekg(0, std::ios_base::end);
		const std::streamoff end = in.tellg();
		if (end < 0)
			throw KOR::Exception("Cannot determine the file size.", FUNC_ID);
		const std::uint64_t size = static_cast<std::uint64_t>(end);
		const std::uint64_t offset = m_dataSectionOffset;
		// One double for the time plus one per value, computed in 64 bits and at least 8, so the
		// division is valid. With 3 values a record has 32 bytes; offset 200 and file size 1010
		// give 810 / 32 = 25 records, the last 10 bytes being ignored.
		const std::uint64_t recordSize = 8ull * (m_nValues + 1ull);
		// whole records only: a last record written in part is not taken
		const std::uint64_t count = size > offset ? (size - offset) / recordSize : 0;

		KOR::UnitVector times;
		times.m_unit = m_timeUnitObj;
		times.m_data.resize(static_cast<std::size_t>(count));
		in.seekg(static_cast<std::streamoff>(offset));
		const std::uint64_t BLOCK_BYTES = 1u << 20;
		// The limit corresponds to 511 values. A block thus holds at least 256 records; with
		// 32-byte records it holds 32768.
		if (recordSize <= 4096) {
			// small records (a seek would read as much): read blocks of them and take the times
			const std::uint64_t blockRecords = BLOCK_BYTES / recordSize;
			std::vector<char> buffer(static_cast<std::size_t>(blockRecords * recordSize));
			for (std::uint64_t first = 0; first < count; first += blockRecords) {
				// The last block may be shorter; reading a full one would run past the file end
				// and fail.
				const std::uint64_t n = std::min(blockRecords, count - first);
				in.read(buffer.data(), static_cast<std::streamsize>(n * recordSize));
				if (!in)
					throw KOR::Exception("Error reading data section.", FUNC_ID);
				for (std::uint64_t r = 0; r < n; ++r)
					std::memcpy(&times.m_data[static_cast<std::size_t>(first + r)],
								&buffer[static_cast<std::size_t>(r * recordSize)], sizeof(double));
				// Progress is the share of the whole file, header included.
				if (notify != nullptr)
					notify->notify(static_cast<double>(offset + (first + n) * recordSize) / static_cast<double>(size));
			}
		}
		else {
			// large records: seek from time to time, skipping the values
			for (std::uint64_t r = 0; r < count; ++r) {
				// Each pass reads just 8 bytes; with 999 values the remaining 7992 bytes of the
				// record are skipped.
				in.seekg(static_cast<std::streamoff>(offset + r * recordSize));
				in.read(reinterpret_cast<char *>(&times.m_data[static_cast<std::size_t>(r)]), sizeof(double));
				if (!in)
					throw KOR::Exception("Error reading data section.", FUNC_ID);
				if (notify != nullptr)
					notify->notify(static_cast<double>(offset + r * recordSize) / static_cast<double>(size));
			}
		}
		// Converted once all times are in, so m_timepoints holds seconds whatever unit the file
		// uses.
		times.convert(KOR::Unit("s"));
		m_timepoints.swap(times.m_data);
		// One entry per time point, not filled from the file here.
		m_values.resize(m_timepoints.size());

		// Set only after the scan has succeeded; an earlier exception leaves the row source as
		// resetRowSource() left it.
		m_rowSource = BINARY_RECORDS;
		m_sourceFile = m_filename;
		m_sourceOffset = offset;
		m_sourceValues = m_nValues;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error on read binary data.", FUNC_ID);
	}
}

} // namespace RESFILE
