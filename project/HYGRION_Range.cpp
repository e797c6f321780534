#include "HYGRION_Range.h"

#include <cctype>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_StringUtils.h>
#include <KOR_XMLHelpers.h>

namespace HYGRION {

namespace {

enum readResult_t {
	RR_OK,			///< a number was read
	RR_FAILED,		///< no number could be read; the stream is failed
	RR_NEGATIVE		///< a negative number stands here; the stream is failed
};

/*! Extracts one unsigned number. Unlike the plain stream extraction, a minus sign in front
	of a digit is refused instead of wrapping the value around.
*/
readResult_t readIndex(std::istream & in, unsigned int & value) {
	in >> std::ws;
	if (in.peek() == '-') {
		in.get();
		const int next = in.peek();
		in.setstate(std::ios_base::failbit);
		if (next != std::char_traits<char>::eof() && std::isdigit(next))
			return RR_NEGATIVE;
		return RR_FAILED;
	}
	unsigned int v;
	if (!(in >> v))
		return RR_FAILED;
	value = v;
	return RR_OK;
}

/*! Reads the whole text as the index text of a range: four (2D) or six whole unsigned
	numbers, each read whole, and nothing else. False, with 'range' unchanged, for anything else.
*/
bool rangeFromWholeText(const std::string & text, Range & range) {
	std::vector<std::string> tokens;
	KOR::explode(text, tokens, " \t\r\n", 0);
	if (tokens.size() != 4 && tokens.size() != 6)
		return false;
	unsigned int v[6] = { 0, 0, 0, 0, 0, 0 };
	for (std::size_t i = 0; i < tokens.size(); ++i)
		if (KOR::readWholeNumber<unsigned int>(tokens[i], v[i]) != KOR::NT_Ok)
			return false;
	if (tokens.size() == 4)
		range.set(v[0], v[1], 0, v[2], v[3], 0);
	else
		range.set(v[0], v[1], v[2], v[3], v[4], v[5]);
	range.fix();
	return true;
}

} // namespace


void Range::set(unsigned int x1_, unsigned int y1_, unsigned int z1_,
				unsigned int x2_, unsigned int y2_, unsigned int z2_)
{
	x1 = x1_;
	y1 = y1_;
	z1 = z1_;
	x2 = x2_;
	y2 = y2_;
	z2 = z2_;
}


void Range::fix() {
	if (x1 > x2)
		std::swap(x1, x2);
	if (y1 > y2)
		std::swap(y1, y2);
	if (z1 > z2)
		std::swap(z1, z2);
}


bool Range::contains(const Range & other) const {
	return other.x1 >= x1 && other.x2 <= x2 &&
		   other.y1 >= y1 && other.y2 <= y2 &&
		   other.z1 >= z1 && other.z2 <= z2;
}


bool Range::operator==(const Range & other) const {
	return x1 == other.x1 && y1 == other.y1 && z1 == other.z1 &&
		   x2 == other.x2 && y2 == other.y2 && z2 == other.z2;
}


bool Range::operator<(const Range & other) const {
	if (x1 != other.x1) return x1 < other.x1;
	if (y1 != other.y1) return y1 < other.y1;
	if (z1 != other.z1) return z1 < other.z1;
	if (x2 != other.x2) return x2 < other.x2;
	if (y2 != other.y2) return y2 < other.y2;
	return z2 < other.z2;
}


std::string Range::formattedString() const {
	return KOR::FormatString("[%1, %2, %3] - [%4, %5, %6]")
			.arg(x1).arg(y1).arg(z1).arg(x2).arg(y2).arg(z2).str();
}


std::string Range::toString() const {
	std::ostringstream strm;
	strm.imbue(std::locale::classic());
	strm << *this;
	return strm.str();
}


Range Range::fromString(const std::string & text) {
	Range r;
	if (!rangeFromWholeText(text, r))
		throw KOR::Exception(KOR::FormatString("Invalid or unsupported range format '%1'").arg(text),
							 "[Range::fromString]");
	return r;
}


void Range::writeXML(TiXmlElement * parent) const {
	KOR::appendSingleAttributeElement(parent, "Range", nullptr, std::string(), toString());
}


void Range::readXML(const TiXmlElement * element) {
	const std::string text = KOR::GetValueText(element);
	Range r = *this;
	if (!rangeFromWholeText(text, r))
		throw KOR::Exception(KOR::FormatString("Error reading range '%1'.").arg(text), "[Range::readXML]");
	*this = r;
}


std::ostream & operator<<(std::ostream & out, const Range & range) {
	if (range.z1 == 0 && range.z2 == 0)
		out << range.x1 << ' ' << range.y1 << ' ' << range.x2 << ' ' << range.y2;
	else
		out << range.x1 << ' ' << range.y1 << ' ' << range.z1 << ' '
			<< range.x2 << ' ' << range.y2 << ' ' << range.z2;
	return out;
}


std::istream & operator>>(std::istream & in, Range & range) {
	unsigned int v[6] = { 0, 0, 0, 0, 0, 0 };
	for (int i = 0; i < 4; ++i) {
		if (readIndex(in, v[i]) != RR_OK)
			return in;
	}
	readResult_t res = readIndex(in, v[4]);
	if (res == RR_OK)
		res = readIndex(in, v[5]);
	if (res == RR_NEGATIVE)
		return in; // stream stays failed, range unchanged
	if (res == RR_FAILED) {
		// four (or five) numbers: the 2D form
		range.set(v[0], v[1], 0, v[2], v[3], 0);
		in.clear();
	}
	else {
		range.set(v[0], v[1], v[2], v[3], v[4], v[5]);
	}
	range.fix();
	return in;
}

} // namespace HYGRION
