#include "KOR_XMLNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

namespace KOR {

namespace {

/*! The general-notation text with 'precision' significant digits. */
std::string generalText(double value, int precision) {
	char buffer[64];
	const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof(buffer), value,
												 std::chars_format::general, precision);
	return std::string(buffer, r.ptr);
}

/*! The number the text holds; NaN when it is not one number. */
double numberOf(const std::string & text) {
	double v = 0;
	const std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), v);
	if (r.ec != std::errc() || r.ptr != text.data() + text.size())
		return std::nan("");
	return v;
}

} // namespace


std::string roundTripText(double value, int precision, const std::function<bool(double)> & readsBack) {
	if (!std::isfinite(value))
		return std::isnan(value) ? std::string("nan") : std::string(value < 0 ? "-inf" : "inf");
	const int first = std::max(precision, 1);
	if (readsBack) {
		for (int p = first; p <= 17; ++p) {
			const std::string text = generalText(value, p);
			if (readsBack(numberOf(text)))
				return text;
		}
	}
	// 17 significant digits always read back to the same double
	for (int p = first; p < 17; ++p) {
		const std::string text = generalText(value, p);
		if (numberOf(text) == value)
			return text;
	}
	return generalText(value, 17);
}


std::string xmlPlace(const TiXmlNode * node) {
	const int line = node == nullptr ? 0 : node->Row();
	const TiXmlDocument * doc = node == nullptr ? nullptr : node->GetDocument();
	if (doc == nullptr || doc->ValueStr().empty())
		return "line " + std::to_string(line);
	return "line " + std::to_string(line) + " of '" + doc->ValueStr() + "'";
}


void throwXmlNumberError(NumberTextStatus status, std::string_view text, const TiXmlNode * node,
						 const std::string & subject, const std::string & wholeRange)
{
	throw Exception(numberTextMessage(status, text, subject, xmlPlace(node), !wholeRange.empty(), wholeRange),
					"[KOR::readXMLNumber]");
}


double xmlNumber(std::string_view text, const TiXmlNode * node, const std::string & subject,
				 NonFiniteWords nonFinite)
{
	double value = 0;
	const NumberTextStatus status = readNumber(text, value, nonFinite);
	if (status != NT_Ok)
		throwXmlNumberError(status, text, node, subject, std::string());
	return value;
}

} // namespace KOR
