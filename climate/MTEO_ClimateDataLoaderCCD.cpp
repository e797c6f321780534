// Single-quantity CCD climate files and their expansion to annual hourly data.
//
// A CCD file: comment lines ("#...") and blank lines, one quantity line "<name> <unit>", then
// one data line per time point "<day> <hh>:<mm>:<ss> <value>", each possibly followed by a
// "# comment".

#include "MTEO_ClimateDataLoader.h"
#include "MTEO_ClimateFileUtils.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>

#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_NumberText.h>
#include <KOR_StringUtils.h>
#include <KOR_TextEncoding.h>

namespace MTEO {

namespace {

/*! Blanks, tabs and carriage returns, which the reader ignores at both ends of a line. */
const char * const BLANKS = " \t\r";

/*! The error text of a line: "#<number right-aligned in 3>: <line as read>". */
std::string lineError(unsigned int lineNumber, const std::string & line) {
	return KOR::FormatString("#%1: %2").arg(lineNumber, 3).arg(line).str();
}

/*! What each of the five numbers of a data line is, for messages. */
const char * const DATA_LINE_PARTS[] = { "day", "hour", "minute", "second", "value" };

/*! Reads day, hour, minute, second and value from a data line that holds nothing else (the
	line trimmed, its comment cut off, its ':' turned into blanks), each number read whole:
	four whole numbers with optional sign and one number. False unless the line holds exactly
	these five numbers; 'reason' then says which number could not be read, or is left empty.
*/
bool parseDataLine(const std::string & line, double & timePoint, double & value, std::string & reason) {
	std::string_view tokens[5];
	std::size_t count = 0;
	const char * p = line.data();
	const char * const end = p + line.size();
	while (p != end) {
		while (p != end && (*p == ' ' || *p == '\t'))
			++p;
		if (p == end)
			break;
		const char * tokenEnd = p;
		while (tokenEnd != end && *tokenEnd != ' ' && *tokenEnd != '\t')
			++tokenEnd;
		if (count == 5)
			return false;
		tokens[count++] = std::string_view(p, static_cast<std::size_t>(tokenEnd - p));
		p = tokenEnd;
	}
	if (count != 5)
		return false;
	long long parts[4];
	for (unsigned int i = 0; i < 4; ++i) {
		const KOR::NumberTextStatus status = KOR::readWholeNumber<long long>(tokens[i], parts[i]);
		if (status != KOR::NT_Ok) {
			reason = KOR::numberTextMessage(status, tokens[i], std::string("the ") + DATA_LINE_PARTS[i] + " field", std::string(),
											true, KOR::wholeNumberRange<long long>());
			return false;
		}
	}
	const KOR::NumberTextStatus status = KOR::readNumber(tokens[4], value);
	if (status != KOR::NT_Ok) {
		reason = KOR::numberTextMessage(status, tokens[4], "the value field");
		return false;
	}
	timePoint = 86400.0 * static_cast<double>(parts[0]) + 3600.0 * static_cast<double>(parts[1])
				+ 60.0 * static_cast<double>(parts[2]) + static_cast<double>(parts[3]);
	return true;
}

/*! The column of the value in a data line as written, counted from 1: the value is the last
	word in front of a trailing comment (words separated by blanks and tabs; a time of day
	"01:00:00" is one word).
*/
unsigned int valueColumn(const std::string & line) {
	std::vector<std::string> words;
	KOR::explode(line.substr(0, line.find('#')), words, " \t\r", 0);
	return static_cast<unsigned int>(words.size());
}

/*! True when t is a whole number of seconds in the range of a 32-bit unsigned integer that
	is divisible by 3600.
*/
bool isHourlyTimePoint(double t) {
	return t >= 0 && t <= 4294967295.0 && std::floor(t) == t && std::fmod(t, 3600) == 0;
}

} // namespace


ClimateDataLoader::ReadFunctionReturnValues ClimateDataLoader::readCCDFile(const KOR::Path & path,
	std::vector<double> & timePoints, std::vector<double> & values, std::string & comment, std::string & quantity,
	KOR::Unit & unit, std::string & errmsg, const char * checkedAs, const char * checkedUnit)
{
	const char * const FUNC_ID = "[ClimateDataLoader::readCCDFile]";
	std::ifstream in;
	if (!KOR::open_ifstream(in, path))
		return RF_CANNOT_OPEN_FILE;
	KOR::skip_utf8_bom(in);
	KOR::KOR_Message(KOR::FormatString("%1\n").arg(path), KOR::MSG_PROGRESS, FUNC_ID, 2);

	comment.clear();
	unsigned int lineNumber = 0;
	std::string line;
	std::string unitWritten;
	unsigned int unitLine = 0;
	// the comments and the quantity line in UTF-8, or else in the 8-bit text of older files
	// of the suite; the data lines hold numbers (and comments that are skipped)
	KOR::TextLineDecoder text(path.str(), KOR::EBE_ISO_8859_15_WINDOWS_1252);

	// header: comment and blank lines up to the quantity line
	while (std::getline(in, line)) {
		++lineNumber;
		// in a file whose lines end in a lone CR the first line holds the whole file (given as
		// the return value whose message is 'errmsg' itself)
		if (KOR::has_lone_carriage_return(line)) {
			errmsg = KOR::lone_carriage_return_message(path.str(), lineNumber);
			return RF_NOT_UTF8;
		}
		if (!text.take(line, lineNumber)) {
			errmsg = text.refusal();
			return RF_NOT_UTF8;
		}
		if (line.find_first_not_of(BLANKS) == std::string::npos)
			continue;
		if (line[0] == '#') {
			const std::size_t start = line.find_first_not_of(BLANKS, 1);
			if (start == std::string::npos)
				continue;
			if (comment.empty()) {
				// the first comment line is taken over, not copied: a long one is held once
				line.erase(0, start);
				comment.swap(line);
			}
			else {
				comment.reserve(comment.size() + (line.size() - start) + 1);
				comment.append(line, start, std::string::npos);
			}
			comment += '\n';
			continue;
		}
		std::istringstream words(line);
		std::string name;
		std::string unitName;
		if (!(words >> name >> unitName)) {
			errmsg = lineError(lineNumber, line);
			return RF_BAD_HEADER;
		}
		try {
			unit.set(unitName);
		}
		catch (...) {
			errmsg = lineError(lineNumber, line);
			return RF_BAD_HEADER;
		}
		quantity = name;
		unitWritten = unitName;
		unitLine = lineNumber;
		break;
	}

	// the values must be in a unit of the quantity they are read as, and possible for it
	const std::string readAs = checkedAs != nullptr ? std::string(checkedAs) : quantity;
	if (!unitWritten.empty()) {
		const std::string mismatch = unitMismatch(readAs, unitWritten, quantityUnit(readAs, checkedUnit));
		if (!mismatch.empty()) {
			errmsg = KOR::FormatString("line %1: %2").arg(unitLine).arg(mismatch).str();
			return RF_UNFIT_UNIT;
		}
	}
	ClimateValueCheck possible(climateBoundKind(readAs), unitWritten.empty() ? unit.name() : unitWritten,
							   CLIMATE_FILE_POLICY);

	timePoints.clear();
	values.clear();
	while (std::getline(in, line)) {
		++lineNumber;
		if (line.empty() || line[0] == '#')
			continue;
		std::string data = line.substr(0, line.find('#'));
		KOR::trim(data, BLANKS);
		if (data.empty())
			continue;
		for (char & c : data)
			if (c == ':')
				c = ' ';
		double t = 0;
		double v = 0;
		std::string reason;
		if (!parseDataLine(data, t, v, reason)) {
			errmsg = lineError(lineNumber, line);
			if (!reason.empty())
				errmsg += "\n" + reason;
			return RF_INVALID_FORMAT;
		}
		if (!timePoints.empty() && !(t > timePoints.back())) {
			errmsg = lineError(lineNumber, line);
			return RF_INVALID_TIME_POINT;
		}
		if (possible.check(v) == ClimateValueCheck::Refused) {
			errmsg = KOR::FormatString("line %1, column %2: %3").arg(lineNumber).arg(valueColumn(line))
					 .arg(possible.refusal(v)).str();
			return RF_IMPOSSIBLE_VALUE;
		}
		timePoints.push_back(t);
		values.push_back(v);
	}
	text.warn(climateFileText(path.str()), FUNC_ID);
	const std::string warning = possible.roundingWarning(climateFileText(path.str()));
	if (!warning.empty())
		KOR::KOR_Message(warning, KOR::MSG_WARNING, FUNC_ID, 1);
	return RF_OK;
}


void ClimateDataLoader::expandToAnnualHourlyData(std::vector<double> & timePoints, std::vector<double> & values) {
	const char * const FUNC_ID = "[ClimateDataLoader::expandToAnnualHourlyData]";
	if (timePoints.size() != values.size())
		throw KOR::Exception("Mismatching sizes of time points vector and data vectors.", FUNC_ID);
	checkForValidCyclicData(timePoints);

	const KOR::FormatString invalidTimePoint("Time point '%1' is not a valid hourly value in seconds.");
	const KOR::FormatString wrongCount("Error in expansion algorithm, more than 8760 hourly values in data series.");

	std::vector<double> tp;
	std::vector<double> v;
	tp.reserve(HOURS_PER_YEAR);
	v.reserve(HOURS_PER_YEAR);
	// the first time point must be a whole hour, too: only then can the series cover the
	// hours of one year
	if (!isHourlyTimePoint(timePoints[0]))
		throw KOR::Exception(KOR::FormatString(invalidTimePoint).arg(timePoints[0], 0, 'g', 10), FUNC_ID);
	tp.push_back(timePoints[0]);
	v.push_back(values[0]);

	for (std::size_t i = 1; i < timePoints.size(); ++i) {
		const double t = timePoints[i];
		const double value = values[i];
		if (!isHourlyTimePoint(t))
			throw KOR::Exception(KOR::FormatString(invalidTimePoint).arg(t, 0, 'g', 10), FUNC_ID);
		const double last = tp.back();
		const double previous = v.back();
		// with increasing time points none lies beyond the last one (at most 365 d), so the
		// gaps filled below stay within one year
		if (!(t > last))
			throw KOR::Exception(KOR::FormatString("Time points must increase, but time point '%1' s follows "
				"time point '%2' s.").arg(t, 0, 'g', 10).arg(last, 0, 'g', 10), FUNC_ID);
		if (t > last + 3600) {
			if (previous != value)
				throw KOR::Exception(KOR::FormatString("Missing hourly value and previous value '%1' (at time point "
					"%2 s) and next value '%3' differ.").arg(previous).arg(last).arg(value), FUNC_ID);
			for (double filled = last + 3600; filled < t; filled += 3600) {
				tp.push_back(filled);
				v.push_back(previous);
			}
		}
		tp.push_back(t);
		v.push_back(value);
	}
	if (tp.size() != HOURS_PER_YEAR)
		throw KOR::Exception(wrongCount, FUNC_ID);

	if (tp.front() == 0) {
		// the value at 0 s is the value at the end of the year
		const double atZero = v.front();
		tp.erase(tp.begin());
		v.erase(v.begin());
		tp.push_back(SECONDS_PER_YEAR);
		v.push_back(atZero);
	}
	timePoints.swap(tp);
	values.swap(v);
}

} // namespace MTEO
