/*
 * Keeps the vapour contact resistance data of a material and moves them between memory, section
 * text and a binary stream. Both text readers share readLines(), which hands tables to the common
 * section reader and stores parameters through a callback. The binary pair depends on one fixed
 * order, tables first and then the raw parameter array. Defaults set by clear() also decide which
 * parameter lines write() can leave out, so the two must change together.
 */
#include "MM_VaporContactResistanceModel.h"

#include <istream>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_StringUtils.h>

#include "MM_KeywordList.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "VaporContactResistanceModel::Functions";
const char * const PARAM_KEYWORDS = "VaporContactResistanceModel::Param";
const char * const READ_FUNC_ID = "[VaporContactResistanceModel::read]";

} // namespace


VaporContactResistanceModel::VaporContactResistanceModel() {
	// The parameter array has no initial values of its own. During construction this virtual call
	// resolves to the version in this class.
	clear();
}


bool VaporContactResistanceModel::isConstant() const {
	// Only the positive table is examined, so isDirectionDependent() can never be true together
	// with this.
	return m_functions[F_SD_POS_RH].m_x.empty();
}


bool VaporContactResistanceModel::isDirectionDependent() const {
	return !m_functions[F_SD_POS_RH].m_x.empty() && !m_functions[F_SD_NEG_RH].m_x.empty();
}


void VaporContactResistanceModel::read(const std::string & data) {
	readLines(text_lines(data), false, "Error reading vapor transport resistance section!");
}


void VaporContactResistanceModel::read(const std::vector<std::string> & lines) {
	readLines(lines, true, "Error reading material vapor transport resistance section!");
}


void VaporContactResistanceModel::readLines(const std::vector<std::string> & lines, bool listForm,
											const char * context)
{
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	rules.tableError = "Error reading data for function '%1'.";
	rules.missingLinesError = "Error reading data for function '%1'.";
	rules.skipEmptyLines = true;
	try {
		read_section_lines(lines, rules, m_functions, nullptr,
						   [this](const std::string & keyword, const std::string & value) {
							   // The keyword is checked before its index is looked up. Returning
							   // false tells the section reader that it is not a parameter.
							   if (!KeywordList::KeywordExists(PARAM_KEYWORDS, keyword))
								   return false;
							   m_para[KeywordList::Enumeration(PARAM_KEYWORDS, keyword)] = KOR::string2val<double>(value);
							   return true;
						   });
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, context, READ_FUNC_ID);
	}
}


void VaporContactResistanceModel::readBinary(std::istream & in) {
	const char * const FUNC_ID = "[VaporContactResistanceModel::readBinary]";
	const char * const ERROR_TEXT = "Error reading vapor contact resistance data from input stream!";
	// Everything is read into local copies first, so a failure halfway leaves the members as they
	// were.
	KOR::LinearSpline functions[NUM_F];
	double para[NUM_P];
	try {
		for (int i = 0; i < NUM_F; ++i) {
			// The swap below exchanges whole splines, so the current extrapolation method is
			// carried over beforehand to survive it.
			functions[i].m_extrapolationMethod = m_functions[i].m_extrapolationMethod;
			read_function_binary(in, functions[i]);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, ERROR_TEXT, FUNC_ID);
	}
	in.read(reinterpret_cast<char *>(para), sizeof(para));
	if (!in)
		throw KOR::Exception(ERROR_TEXT, FUNC_ID);
	for (int i = 0; i < NUM_F; ++i)
		m_functions[i].swap(functions[i]);
	for (int i = 0; i < NUM_P; ++i)
		m_para[i] = para[i];
}


void VaporContactResistanceModel::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	// The array is written as raw doubles in the order of the Param enumeration; reordering or
	// extending it changes the binary format.
	out.write(reinterpret_cast<const char *>(m_para), sizeof(m_para));
}


void VaporContactResistanceModel::write(std::ostream & out, unsigned int indent, MaterialDirection /*direction*/,
										bool writeEmpty) const
{
	try {
		const std::string ind(indent + 2, ' ');
		auto paraLine = [&](int p) {
			write_keyword(out, ind, 24, KeywordList::Keyword(PARAM_KEYWORDS, p)) << m_para[p] << '\n';
		};
		// the lines of a weighting factor (default 1; a NaN differs) and of three scaling parameters
		auto weightLine = [&](int p) {
			if (!(m_para[p] == 1) || writeEmpty)
				paraLine(p);
		};
		auto scalingLines = [&](int first, bool force) {
			// One nonzero value writes all three lines, so a set is never split. This relies on A,
			// B and C being consecutive in Param.
			if (force || m_para[first] != 0 || m_para[first + 1] != 0 || m_para[first + 2] != 0) {
				for (int p = first; p < first + 3; ++p)
					paraLine(p);
			}
		};

		out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", 16) << "]\n";
		write_spline(out, ind, 24, m_functions[F_SD_POS_RH], KeywordList::Keyword(FUNCTION_KEYWORDS, F_SD_POS_RH));
		weightLine(P_WEIGHT_FACTOR_POS);
		scalingLines(P_SCALING_A_POS, false);
		write_spline(out, ind, 24, m_functions[F_SD_NEG_RH], KeywordList::Keyword(FUNCTION_KEYWORDS, F_SD_NEG_RH));
		weightLine(P_WEIGHT_FACTOR_NEG);
		scalingLines(P_SCALING_A_NEG, writeEmpty);
		out << '\n';
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[VaporContactResistanceModel::write]", -1);
	}
}


void VaporContactResistanceModel::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_para[P_WEIGHT_FACTOR_POS] = 1;
	m_para[P_WEIGHT_FACTOR_NEG] = 1;
	// The loop covers both scaling sets because the enumeration lists them without a gap.
	for (int p = P_SCALING_A_POS; p <= P_SCALING_C_NEG; ++p)
		m_para[p] = 0;
}

} // namespace MM
