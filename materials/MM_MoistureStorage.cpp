#include "MM_MoistureStorage.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "MoistureStorage::Functions";
const char * const READ_FUNC_ID = "[MoistureStorage::read]";
const char * const READ_ERROR = "Error reading moisture storage material data!";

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


MoistureStorage::MoistureStorage() {
	clear();
}


void MoistureStorage::read(const std::string & data) {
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


void MoistureStorage::read(const std::vector<std::string> & lines) {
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


void MoistureStorage::readBinary(std::istream & in) {
	MoistureStorage data(*this);	// read into a copy: a failure leaves the group as it was
	try {
		for (KOR::LinearSpline & f : data.m_functions)
			read_function_binary(in, f);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading moisture storage data from input stream!",
							 "[MoistureStorage::readBinary]");
	}
	*this = data;
}


void MoistureStorage::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void MoistureStorage::write(std::ostream & out, unsigned int indent, MaterialDirection /*direction*/,
							bool writeEmpty) const
{
	const char * const FUNC_ID = "[MoistureStorage::write]";
	bool empty = m_models.empty();
	for (const KOR::LinearSpline & f : m_functions)
		empty = empty && f.m_x.empty();
	if (empty && !writeEmpty)
		return;
	try {
		out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", 5) << "]\n";
		const std::string ind(indent + 2, ' ');
		{
			PrecisionGuard precision(out, 12);
			for (int i = 0; i < NUM_F; ++i)
				write_section_function(out, ind, m_functions[i], KeywordList::Keyword(FUNCTION_KEYWORDS, i), writeEmpty);
		}
		out << '\n';
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, FUNC_ID, 1);
	}
}


void MoistureStorage::clear() {
	MaterialFunctionBase::clear();
	m_storageType = ST_NONE;
	m_overSaturationSlope = 1e-4;
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_frostDamageCheck = -1;
}

} // namespace MM
