#include "MM_ThermalTransport.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "ThermalTransport::Functions";
const char * const READ_FUNC_ID = "[ThermalTransport::read]";
const char * const READ_ERROR = "Error reading thermal transport data!";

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

/*! Same points (exactly) and the same extrapolation. */
bool sameTable(const KOR::LinearSpline & a, const KOR::LinearSpline & b) {
	return a.m_x == b.m_x && a.m_y == b.m_y && a.m_extrapolationMethod == b.m_extrapolationMethod;
}

} // namespace


ThermalTransport::ThermalTransport() {
	clear();
}


void ThermalTransport::read(const std::string & data) {
	try {
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void ThermalTransport::read(const std::vector<std::string> & lines) {
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		read_section_lines(ownLines, readRules(true), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void ThermalTransport::readBinary(std::istream & in) {
	ThermalTransport data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		for (KOR::LinearSpline & f : data.m_functions)
			read_function_binary(in, f);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading thermal transport data from input stream!",
							 "[ThermalTransport::readBinary]");
	}
	*this = data;
}


void ThermalTransport::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void ThermalTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
							 bool writeEmpty) const
{
	bool empty = m_models.empty();
	for (const KOR::LinearSpline & f : m_functions)
		empty = empty && f.m_x.empty();
	if (empty && !writeEmpty)
		return;
	try {
		write_direction_section_head(out, indent, KeywordList::Keyword("Material::Sections", 7), direction);
		const std::string ind(indent + 2, ' ');
		for (int i = 0; i < NUM_F; ++i)
			write_section_function(out, ind, m_functions[i], KeywordList::Keyword(FUNCTION_KEYWORDS, i), writeEmpty);
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[ThermalTransport::write]", -1);
	}
}


void ThermalTransport::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_lambdaModel = LM_NONE;
	m_ignoreMoisture = true;
	m_normalizedFunctions = false;
}


bool operator==(const ThermalTransport & a, const ThermalTransport & b) {
	if (a.m_lambdaModel != b.m_lambdaModel)
		return false;
	for (int i = 0; i < ThermalTransport::NUM_F; ++i) {
		if (!sameTable(a.m_functions[i], b.m_functions[i]))
			return false;
	}
	// std::map keeps its entries in identifier order: equal maps have equal orders
	return a.m_models == b.m_models;
}

} // namespace MM
