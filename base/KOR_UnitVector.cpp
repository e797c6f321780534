/*
 * Keeps a series of numbers in step with its unit while converting it, and moves it to and from
 * text and raw bytes. Reading text gathers the numbers first and then rewrites them in the base
 * unit through convert(); writing text goes the opposite way on a copy. convert() lets the current
 * unit name the arithmetic and falls back on convertThroughBase() where one sum or product is not
 * enough. That helper does the square-root and logarithm units itself and hands other units to the
 * UnitList singleton.
 */
#include "KOR_UnitVector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "KOR_ClassicLocale.h"
#include "KOR_Exception.h"
#include "KOR_FormatString.h"
#include "KOR_InputOutput.h"
#include "KOR_MessageHandler.h"
#include "KOR_MessageText.h"
#include "KOR_NumberText.h"
#include "KOR_StringUtils.h"
#include "KOR_UnitList.h"
#include "KOR_math.h"

namespace KOR {

namespace {

// Stands in for a special unit that the table does not list; its branches below are then skipped,
// provided no real unit has this id.
const unsigned int NO_UNIT = std::numeric_limits<unsigned int>::max();

/*! Ids of the six units whose conversion is a square root or a logarithm. They are looked up
	by name whenever a conversion starts, because the unit table may be read anew.
*/
struct SpecialUnits {
	SpecialUnits() :
		logKg(idOf("log(kg/m3)")),
		logG(idOf("log(g/m3)")),
		logMg(idOf("log(mg/m3)")),
		logUg(idOf("log(\xC2\xB5g/m3)")),
		sqrtS(idOf("sqrt(s)")),
		sqrtH(idOf("sqrt(h)"))
	{}

	static unsigned int idOf(const char * name) {
		const UnitData * data = UnitList::instance().retrieve(std::string(name));
		return data == nullptr ? NO_UNIT : data->m_id;
	}

	unsigned int logKg, logG, logMg, logUg, sqrtS, sqrtH;
};

/*! Converts x from 'source' into 'target' through the base unit of source's group. */
void convertThroughBase(const SpecialUnits & special, const Unit & source, const Unit & target, double & x) {
	const unsigned int s = source.m_id;
	// The factors below fit only if this base is kg/m3 for the logarithms and s for the square
	// roots. Example: 3 in log(g/m3) gives b = 1000 / 1000 = 1, which becomes log10(1 * 1000000) =
	// 6 in log(mg/m3).
	const Unit base(source.base_id());
	double b;
	if (s == special.logKg)
		b = x <= -50 ? 1e-50 : f_pow10(x);
	else if (s == special.logG)
		b = x <= -50 ? 1e-50 : f_pow10(x) / 1000;
	else if (s == special.logMg)
		b = x <= -50 ? 1e-50 : f_pow10(x) / 1000000;
	else if (s == special.logUg)
		b = x <= -50 ? 1e-50 : f_pow10(x) / 1000000000;
	else if (s == special.sqrtS)
		b = x * x;
	else if (s == special.sqrtH)
		b = x * x * 3600;
	else {
		// Works on b, so that x keeps its old value if a conversion throws; x is assigned only in
		// the target step.
		b = x;
		UnitList::instance().convert(source, base, b);
	}

	const unsigned int t = target.m_id;
	// The lower bound keeps zero and negative b away from the logarithm, which has no finite value
	// there.
	if (t == special.logKg)
		x = b <= 1e-50 ? -50 : f_log10(b);
	else if (t == special.logG)
		x = b <= 1e-50 ? -50 : f_log10(b * 1000);
	else if (t == special.logMg)
		x = b <= 1e-50 ? -50 : f_log10(b * 1000000);
	else if (t == special.logUg)
		x = b <= 1e-50 ? -50 : f_log10(b * 1000000000);
	else if (t == special.sqrtS || t == special.sqrtH) {
		if (b < 0)
			throw Exception("Conversion error (square-root of negative number)!", "[UnitVector::convert_special]");
		// 14400 s becomes sqrt(14400 / 3600) = 2 in sqrt(h); the source step turns it back with 2
		// * 2 * 3600.
		x = (t == special.sqrtS) ? std::sqrt(b) : std::sqrt(b / 3600);
	}
	else {
		UnitList::instance().convert(base, target, b);
		x = b;
	}
}

} // namespace


void UnitVector::set(unsigned int count, double value, const std::string & unitName) {
	m_data.assign(count, value);
	m_unit.set(unitName);
}


void UnitVector::clear() {
	m_data.clear();
	m_unit = Unit();
}


void UnitVector::convert(const Unit & target) {
	if (target.m_id == m_unit.m_id)
		return;
	double factor = 1;
	unsigned int operation = 0;
	m_unit.relate_to(target, factor, operation);
	// Operation 1 shifts and 3 scales: with factor 0.001, 1500 becomes 1.5. Any code not listed
	// leaves the numbers alone and only the unit changes.
	switch (operation) {
		case 1:
			for (double & v : m_data)
				v += factor;
			break;
		case 3:
			for (double & v : m_data)
				v *= factor;
			break;
		case 5: {
			// Built once for the whole vector, because it costs six lookups by name.
			const SpecialUnits special;
			for (double & v : m_data)
				convertThroughBase(special, m_unit, target, v);
		} break;
		default:
			break;
	}
	// Must come last: the loop above still needs the old m_unit as its source.
	m_unit = target;
}


void UnitVector::convert_special(const Unit & target, double & value) const {
	convertThroughBase(SpecialUnits(), m_unit, target, value);
}


void UnitVector::read(const std::string & text, bool withUnit) {
	read(text, std::string_view(), withUnit);
}


void UnitVector::read(std::string_view text, std::string_view unitText, bool withUnit) {
	const char * const FUNC_ID = "[UnitVector::read]";
	// the values, each token read whole, then at most one more token: the unit; the tokens are
	// counted first, so that a list of millions of values is held once and without spare room
	const std::string_view texts[2] = { text, unitText };
	m_data.clear();
	// The unit token is counted as well, so this is an upper bound and push_back() need not
	// reallocate.
	m_data.reserve(countBlankSeparatedTokens(text) + countBlankSeparatedTokens(unitText));
	std::string_view stop;		// the first token that is no number
	bool stopped = false;
	bool moreTokens = false;	// a token follows it
	for (std::string_view t : texts) {
		// Returning false ends the scan. "1 2 mm" stores 1 and 2 and leaves "mm" in stop; in "1 2
		// mm 3" the 3 sets moreTokens, and nothing after it matters.
		const bool all = forEachBlankSeparatedToken(t, [&](std::string_view token) {
			if (stopped) {
				moreTokens = true;
				return false;
			}
			double v = 0;
			if (readNumber(token, v) == NT_Ok) {
				m_data.push_back(v);
				return true;
			}
			stop = token;
			stopped = true;
			return true;
		});
		if (!all)
			break;
	}
	// Tested before moreTokens, so "mm 1" is reported as having no values. The former values are
	// already gone here.
	if (m_data.empty())
		throw Exception("Error reading vector data. String was empty or did not contain any values "
						"(started with string or similar)!", FUNC_ID);
	// Numbers alone are accepted even when withUnit is set; they are then neither converted nor
	// given a new unit.
	if (!stopped)
		return;
	if (moreTokens) {
		// The scan kept only the token, not why it was refused, so it is parsed again for the
		// result code.
		double v = 0;
		throw Exception(numberTextMessage(readNumber(stop, v), stop, "vector data"), FUNC_ID);
	}
	if (!withUnit) {
		m_unit = Unit();
		return;
	}
	const std::string token(stop);
	Unit unit;
	// Built in a local, so that m_unit keeps its old value when the name is unknown.
	try {
		unit = Unit(token);
	}
	catch (std::exception &) {
		throw Exception(FormatString("Invalid vector unit '%1'!").arg(message_text(token)), FUNC_ID);
	}
	// convert() takes m_unit as the source, so it has to be set first. "1 2 mm" ends as 0.001 and
	// 0.002 in m.
	m_unit = unit;
	convert(Unit(unit.base_id()));
}


void UnitVector::write(std::ostream & out, unsigned int indent, bool withUnit) const {
	const char * const FUNC_ID = "[UnitVector::write]";
	try {
		// the values are taken as base-unit numbers and written in m_unit
		UnitVector copy(*this);
		// Only relabels the copy; the next line does the arithmetic. Both come before the first
		// output, so a failing conversion leaves the stream untouched.
		copy.m_unit = Unit(m_unit.base_id());
		copy.convert(m_unit);
		ClassicLocale classic(out);
		out << std::string(indent, ' ');
		for (double v : copy.m_data)
			out << v << ' ';
		if (withUnit)
			out << m_unit.name();
		if (!out)
			throw Exception("Output stream failed.", FUNC_ID);
	}
	catch (std::exception & ex) {
		// Logs the detailed cause here, as the exception thrown next carries only a general text.
		KOR_Message(ex.what(), MSG_ERROR, FUNC_ID, 1);
		throw Exception("Error writing unit vector!", FUNC_ID);
	}
}


std::string UnitVector::toString(bool withUnit) const {
	std::ostringstream strm = ClassicLocale::outputStream();
	write(strm, 0, withUnit);
	return strm.str();
}


void UnitVector::readBinary(std::istream & in) {
	const char * const FUNC_ID = "[UnitVector::readBinary]";
	// Everything is read into locals and swapped in at the end, which is how a failure leaves the
	// vector as it was.
	std::string name;
	std::vector<double> data;
	try {
		read_string_binary(in, name, 10000);
	}
	catch (Exception & ex) {
		throw Exception(ex, "Error reading unit vector from input stream!", FUNC_ID);
	}
	std::uint64_t count = 0;
	in.read(reinterpret_cast<char *>(&count), sizeof(count));
	if (!in)
		throw Exception("Error reading from input stream!", FUNC_ID);
	const long long left = remaining_stream_bytes(in);
	if (left >= 0) {
		// Dividing the bytes left avoids the overflow that count * sizeof(double) could have with
		// a huge count. With 20 bytes left, 20 / 8 = 2, so a count of 3 is refused.
		if (count > static_cast<std::uint64_t>(left) / sizeof(double))
			throw Exception("Vector length exceeds data left in input stream!", FUNC_ID);
		data.resize(static_cast<std::size_t>(count));
		if (count != 0)
			in.read(reinterpret_cast<char *>(data.data()), static_cast<std::streamsize>(count * sizeof(double)));
		if (!in)
			throw Exception("Error reading from input stream!", FUNC_ID);
	}
	else {
		// the stream cannot tell its length: grow in blocks, so that a corrupt count fails at
		// the end of the data instead of exhausting memory
		const std::uint64_t BLOCK = 65536;
		std::uint64_t todo = count;
		while (todo != 0) {
			// A count of 70000 is read as 65536 values and then 4464.
			const std::size_t n = static_cast<std::size_t>(std::min(todo, BLOCK));
			const std::size_t old = data.size();
			data.resize(old + n);
			in.read(reinterpret_cast<char *>(data.data() + old), static_cast<std::streamsize>(n * sizeof(double)));
			if (!in)
				throw Exception("Error reading from input stream!", FUNC_ID);
			todo -= n;
		}
	}
	m_name.swap(name);
	m_data.swap(data);
}


void UnitVector::writeBinary(std::ostream & out) const {
	write_string_binary(out, m_name);
	// The fixed 64-bit type keeps the layout independent of the width of size_t. The stream state
	// is not tested here, so that is left to the caller.
	const std::uint64_t count = m_data.size();
	out.write(reinterpret_cast<const char *>(&count), sizeof(count));
	if (count != 0)
		out.write(reinterpret_cast<const char *>(m_data.data()), static_cast<std::streamsize>(count * sizeof(double)));
}


bool UnitVector::operator!=(const UnitVector & other) const {
	if (m_unit.m_id != other.m_unit.m_id || m_data.size() != other.m_data.size())
		return true;
	// The size test above makes i valid for both vectors. Values are compared exactly, without a
	// tolerance.
	for (std::size_t i = 0; i < m_data.size(); ++i)
		if (!(m_data[i] == other.m_data[i]))
			return true;
	return false;
}

} // namespace KOR
