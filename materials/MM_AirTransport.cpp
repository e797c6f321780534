#include "MM_AirTransport.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "AirTransport::Functions";
const char * const READ_FUNC_ID = "[AirTransport::read]";
const char * const READ_ERROR = "Error reading air transport data!";

/*! The reading rules of the section in text or line-list form. */
SectionReadRules readRules(bool listForm) {
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	rules.tableError = "Error reading data for function '%1'.";
	rules.missingLinesError = "Error reading data for function '%1'.";
	rules.skipEmptyLines = false;
	return rules;
}

} // namespace


AirTransport::AirTransport() {
	clear();
}


void AirTransport::read(const std::string & data) {
	try {
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void AirTransport::read(const std::vector<std::string> & lines) {
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		read_section_lines(ownLines, readRules(true), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void AirTransport::readBinary(std::istream & in) {
	AirTransport data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		read_function_binary(in, data.m_functions[F_KG_THETAL]);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading air transport data from input stream!", "[AirTransport::readBinary]");
	}
	*this = data;
}


void AirTransport::writeBinary(std::ostream & out) const {
	m_functions[F_KG_THETAL].writeBinary(out);
	writeModelsBinary(out);
}


void AirTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
						 bool writeEmpty) const
{
	if (m_models.empty() && m_functions[F_KG_THETAL].m_x.empty() && !writeEmpty)
		return;
	try {
		write_direction_section_head(out, indent, KeywordList::Keyword("Material::Sections", 8), direction);
		write_section_function(out, std::string(indent + 2, ' '), m_functions[F_KG_THETAL],
							   KeywordList::Keyword(FUNCTION_KEYWORDS, F_KG_THETAL), writeEmpty);
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[AirTransport::write]", 1);
	}
}


void AirTransport::clear() {
	MaterialFunctionBase::clear();
	m_functions[F_KG_THETAL].clear();
	m_kgModel = KM_NONE;
	m_constantKg = true;
}

} // namespace MM
