/*
 * Turns a failed number read into an exception that tells where the text stood: xmlNumber() hands
 * the reader's status to throwXmlNumberError(), which takes the line and document name from
 * xmlPlace().
 */
#include "KOR_XMLNumbers.h"

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

namespace KOR {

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
	// The call does not return, so the initial 0 of 'value' never passes for a number that was
	// read.
	if (status != NT_Ok)
		throwXmlNumberError(status, text, node, subject, std::string());
	return value;
}

} // namespace KOR
