#include "MM_MoistureTransport.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "MoistureTransport::Functions";
const char * const READ_FUNC_ID = "[MoistureTransport::read]";
const char * const READ_ERROR = "Error reading moisture transport material data!";

/*! The reading rules of the section in text or line-list form. */
SectionReadRules readRules(bool listForm) {
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	rules.tableError = listForm ? "Error reading data for function '%1'." : "Error reading data for function '%1' while %2.";
	rules.missingLinesError = "Error reading data for function '%1' because too less lines left.";
	rules.skipEmptyLines = false;
	return rules;
}

} // namespace


MoistureTransport::MoistureTransport() {
	clear();
}


void MoistureTransport::read(const std::string & data) {
	try {
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureTransport::read(const std::vector<std::string> & lines) {
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		read_section_lines(ownLines, readRules(true), m_functions,
						   [this](const std::string & modelId, const std::string & line) {
							   readModelsASCII(line, modelId);
						   }, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void MoistureTransport::readBinary(std::istream & in) {
	MoistureTransport data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		for (KOR::LinearSpline & f : data.m_functions)
			read_function_binary(in, f);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading moisture transport data from input stream!",
							 "[MoistureTransport::readBinary]");
	}
	*this = data;
}


void MoistureTransport::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void MoistureTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
							  bool writeEmpty) const
{
	bool empty = m_models.empty();
	for (const KOR::LinearSpline & f : m_functions)
		empty = empty && f.m_x.empty();
	if (empty && !writeEmpty)
		return;
	try {
		write_direction_section_head(out, indent, KeywordList::Keyword("Material::Sections", 6), direction);
		const std::string ind(indent + 2, ' ');
		for (int i = 0; i < NUM_F; ++i)
			write_section_function(out, ind, m_functions[i], KeywordList::Keyword(FUNCTION_KEYWORDS, i), writeEmpty);
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[MoistureTransport::write]", -1);
	}
}


void MoistureTransport::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_psi.clear();
	m_liquidFunctionType = LFT_NONE;
	m_vaporFunctionType = VFT_NONE;
}

} // namespace MM
