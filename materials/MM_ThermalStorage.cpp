/*
 * Converts between temperature and stored heat through a table u(T) and its inverse, or leaves the
 * storage to RHO and CE when there is no table. Reading fills u(T), prepareCalculation() derives
 * T(u) from it, and buildLookups() then makes the look-ups of both. Every step that changes a
 * table drops the look-ups, so they have to be built last. Text output holds u(T) and the model
 * blocks, binary output both tables but no model blocks.
 */
#include "MM_ThermalStorage.h"

#include <istream>
#include <limits>
#include <ostream>

#include <KOR_Exception.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "ThermalStorage::Functions";
const char * const READ_FUNC_ID = "[ThermalStorage::read]";
const char * const READ_ERROR = "Error reading thermal storage data!";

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


ThermalStorage::ThermalStorage() {
	clear();
}


// The look-ups and the old inverse go first, so a preparation that throws leaves no T(u) from an
// earlier table behind. Without u(T) the method ends after the parameter checks and T(u) stays
// empty.
void ThermalStorage::prepareCalculation(const Material * material) {
	const char * const FUNC_ID = "[ThermalStorage::prepareCalculation]";
	dropLookups();
	m_Tu.clear();
	try {
		const KOR::LinearSpline & uT = m_functions[F_U_T];
		if (uT.m_x.empty()) {
			const char * const MODEL = "standard thermal storage";
			const double MAX = std::numeric_limits<double>::max();
			if (!checkStorageParameter(material, Material::RHO, MODEL, FUNC_ID, 1e-20, MAX))
				throw KOR::Exception("RHO is necessary for thermal storage.", FUNC_ID);
			if (!checkStorageParameter(material, Material::CE, MODEL, FUNC_ID, 1e-20, MAX))
				throw KOR::Exception("CE is necessary for thermal storage.", FUNC_ID);
			return;
		}
		// The inverse is the same point list with the axes exchanged: (280 K, 0) and (300 K, 4e7
		// J/m3) become (0, 280) and (4e7, 300). The stored heat is now the abscissa, hence the
		// need for rising u.
		m_Tu.setValues(uT.m_y, uT.m_x);
		std::string errmsg;
		if (!m_Tu.makeSpline(errmsg))
			throw KOR::Exception("Error generating inverse thermal storage function T(u):\n" + errmsg, FUNC_ID);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing thermal storage functionality for calculation.", FUNC_ID);
	}
}


void ThermalStorage::read(const std::string & data) {
	dropLookups();
	try {
		// The model blocks are cut out first, so the line reader gets the remaining text. T(u) is
		// not rebuilt here; prepare again after reading.
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void ThermalStorage::read(const std::vector<std::string> & lines) {
	dropLookups();
	try {
		const std::vector<std::string> ownLines = extractModelData(lines);
		read_section_lines(ownLines, readRules(true), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


// Both tables are read into copies and swapped in together after the second one succeeded. The
// order must match writeBinary().
void ThermalStorage::readBinary(std::istream & in) {
	KOR::LinearSpline uT = m_functions[F_U_T];
	KOR::LinearSpline Tu = m_Tu;
	try {
		read_function_binary(in, uT);
		read_function_binary(in, Tu);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading thermal storage data from input stream!",
							 "[ThermalStorage::readBinary]");
	}
	m_functions[F_U_T].swap(uT);
	m_Tu.swap(Tu);
	dropLookups();
}


void ThermalStorage::writeBinary(std::ostream & out) const {
	m_functions[F_U_T].writeBinary(out);
	m_Tu.writeBinary(out);
}


void ThermalStorage::write(std::ostream & out, unsigned int indent, MaterialDirection /*direction*/,
						   bool writeEmpty) const
{
	if (modelsWriteNothing() && m_functions[F_U_T].m_x.empty() && m_Tu.m_x.empty() && !writeEmpty)
		return;
	try {
		out << '\n' << std::string(indent, ' ') << '[' << KeywordList::Keyword("Material::Sections", 4) << "]\n";
		{
			// The inner block limits the 12 digits to the table; the model blocks follow outside
			// it.
			PrecisionGuard precision(out, 12);
			write_section_function(out, std::string(indent + 2, ' '), m_functions[F_U_T],
								   KeywordList::Keyword(FUNCTION_KEYWORDS, F_U_T), writeEmpty);
		}
		out << '\n';
		// the model blocks read with the section: a saved material keeps them
		writeModels(out, indent + 2);
	}
	catch (std::exception & ex) {
		report_section_write_error(out, ex, "[ThermalStorage::write]", 1);
	}
}


void ThermalStorage::clear() {
	MaterialFunctionBase::clear();
	m_functions[F_U_T].clear();
	m_Tu.clear();
	dropLookups();
}


// Call this after prepareCalculation(), which drops the look-ups and replaces T(u).
void ThermalStorage::buildLookups() {
	for (int i = 0; i < NUM_F; ++i)
		m_lookups[i].build(m_functions[i]);
	m_TuLookup.build(m_Tu);
}


void ThermalStorage::dropLookups() {
	for (KOR::SplineLookup & l : m_lookups)
		l.clear();
	m_TuLookup.clear();
}

} // namespace MM
