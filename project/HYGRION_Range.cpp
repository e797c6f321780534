#include "HYGRION_Range.h"

#include <cctype>
#include <istream>
#include <locale>
#include <ostream>
#include <sstream>
#include <utility>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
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

/*! True when five indices are followed by something that is not a sixth: such a text is
	meant as a 3D range, which the stream reader would silently take as the 2D range of the
	first four numbers.
*/
bool hasBrokenSixthIndex(const std::string & text) {
	std::istringstream in(text);
	in.imbue(std::locale::classic());
	unsigned int v = 0;
	for (int i = 0; i < 5; ++i)
		if (readIndex(in, v) != RR_OK)
			return false;
	in >> std::ws;
	if (in.peek() == std::char_traits<char>::eof())
		return false;
	return readIndex(in, v) == RR_FAILED;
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
	std::istringstream strm(text);
	strm.imbue(std::locale::classic());
	if (!(strm >> r))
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
	std::istringstream strm(text);
	strm.imbue(std::locale::classic());
	if (!(strm >> r) || hasBrokenSixthIndex(text))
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
