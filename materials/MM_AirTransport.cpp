/*
 * Supplies the air permeability of a material in one direction: it reads and writes the
 * Kg(Theta_l) table, scales it to real units and chooses between table and linear model. The usual
 * order is read(), denormalize() for a table given in normalised form, prepareCalculation(), then
 * buildLookups(). Preparation does not scale the table but compares it with KG, so scaling has to
 * come first. Look-ups come last because reading, clearing and preparing discard them. Kg_Thetal()
 * then works from the model, limit and KG left in the members.
 */
#include "MM_AirTransport.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MessageText.h>
#include <KOR_Unit.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
#include "MM_Utils.h"

namespace MM {

namespace {

const char * const FUNCTION_KEYWORDS = "AirTransport::Functions";
const char * const READ_FUNC_ID = "[AirTransport::read]";
const char * const READ_ERROR = "Error reading air transport data!";

/*! The reading rules of the section in text or line-list form. */
SectionReadRules readRules(bool listForm) {
	// Both read() overloads share these rules, so their error texts agree; only listForm differs
	// between them.
	SectionReadRules rules;
	rules.funcId = READ_FUNC_ID;
	rules.functionCategory = FUNCTION_KEYWORDS;
	rules.listForm = listForm;
	rules.tableError = "Error reading data for function '%1'.";
	rules.missingLinesError = "Error reading data for function '%1'.";
	rules.skipEmptyLines = false;
	return rules;
}

const char * const PREPARE_FUNC_ID = "[AirTransport::prepareCalculation]";
const char * const MODEL_NAME = "standard airflow model";

/*! Tolerance of the normalised form and of the limit checks. */
const double TOLERANCE = 0.001;

} // namespace


// A virtual call in a constructor resolves to this class's own clear(), so table, model and
// look-ups all get their starting state here.
AirTransport::AirTransport() {
	clear();
}


void AirTransport::prepareCalculation(Material * material, MaterialDirection direction) {
	// Resetting comes first, so an air-tight material or a failed parameter check leaves the group
	// constant and the table unused.
	dropLookups();
	m_constantKg = true;
	m_kgModel = KM_NONE;
	KOR::KOR_Message("Initializing air transport functions.\n", KOR::MSG_PROGRESS, PREPARE_FUNC_ID, 3);
	KOR::MessageIndentor indent;

	const unsigned int flags = material->m_identification.m_flags;
	if (flags & MaterialIdentification::AIR_TIGHT)
		return;
	try {
		// Tested before the direction enters the index arithmetic below, which would otherwise
		// address a parameter outside the directions' blocks.
		if (direction > MD_W)
			throw KOR::Exception("Invalid value for material direction.", PREPARE_FUNC_ID);
		const double MAX = std::numeric_limits<double>::max();
		// Transport parameters repeat in blocks of seven per direction: a direction value of 1
		// selects the entry KG + 7.
		const Material::ParaTransport kg = static_cast<Material::ParaTransport>(7 * direction + Material::KG);
		if (!checkTransportParameter(material, kg, MODEL_NAME, PREPARE_FUNC_ID, 1e-20, MAX))
			throw KOR::Exception("KG is necessary for air flow model.", PREPARE_FUNC_ID);
		m_kgDry = material->m_paraTransport[kg].value;

		if (checkStorageParameter(material, Material::THETA_POR, MODEL_NAME, PREPARE_FUNC_ID, 1e-20, MAX))
			m_thetaLimit = material->m_paraStorage[Material::THETA_POR].value;
		else if (checkStorageParameter(material, Material::THETA_EFF, MODEL_NAME, PREPARE_FUNC_ID, 1e-20, MAX))
			m_thetaLimit = material->m_paraStorage[Material::THETA_EFF].value;
		else if (flags & MaterialIdentification::AIR) {
			const KOR::Unit unit("m3/m3");
			// The values are stored in the material itself, not just used here, so a direction
			// prepared later finds THETA_POR set. This is why the material is not const and must
			// not be read by other threads meanwhile.
			material->m_paraStorage[Material::THETA_POR].set(KeywordList::Keyword("Material::ParaStorage",
																				  Material::THETA_POR), 1, unit);
			material->m_paraStorage[Material::THETA_EFF].set(KeywordList::Keyword("Material::ParaStorage",
																				  Material::THETA_EFF), 1, unit);
			m_thetaLimit = 1;
		}
		else
			m_thetaLimit = material->m_paraStorage[Material::THETA_EFF].value;

		// Cleared before checkLimits(), which skips the comparison with the moisture limit while
		// the group counts as constant.
		m_constantKg = false;
		// An empty table is no error: KG and the limit then define a straight line. With a limit
		// of 0.3, Theta_l = 0.15 gives half of KG.
		m_kgModel = m_functions[F_KG_THETAL].m_x.empty() ? KM_LINEAR : KM_FUNCTION;
		checkLimits(material);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing air transport functionality for calculation.", PREPARE_FUNC_ID);
	}
}


void AirTransport::denormalize(const Material * material) {
	const char * const FUNC_ID = "[AirTransport::denormalize]";
	KOR::LinearSpline & table = m_functions[F_KG_THETAL];
	if (table.m_x.empty() || table.m_y.size() != table.m_x.size())
		return;
	// All four end values must look normalised, otherwise the table is taken as already scaled. A
	// table scaled with THETA_POR 0.25 ends at x = 0.25, misses 1 by more than the tolerance and
	// is not scaled a second time.
	if (std::fabs(table.m_x.front()) > TOLERANCE || std::fabs(table.m_x.back() - 1) > TOLERANCE ||
		std::fabs(table.m_y.front() - 1) > TOLERANCE || std::fabs(table.m_y.back()) > TOLERANCE)
	{
		return;
	}
	KOR::KOR_Message("Denormalizing Kg(Theta_l) spline.", KOR::MSG_PROGRESS, FUNC_ID, 2);
	// a zero factor would collapse the table for good: it counts as missing
	const KOR::Parameter & thetaPor = material->m_paraStorage[Material::THETA_POR];
	if (thetaPor.name.empty() || !(thetaPor.value > 0))
		throw KOR::Exception("Required parameter MP_THETA_POR for denormalization of Kg(Theta_l) spline.", FUNC_ID);
	const KOR::Parameter & kg = material->m_paraTransport[Material::KG];
	if (kg.name.empty() || !(kg.value > 0))
		throw KOR::Exception("Required parameter MP_KG for denormalization of Kg(Theta_l) spline.", FUNC_ID);
	// Scaling works on copies, and both columns are handed over together, so x and y never get out
	// of step. With THETA_POR 0.25 and KG 2e-5 the point (0.5, 0.5) becomes (0.125, 1e-5).
	std::vector<double> x = table.m_x, y = table.m_y;
	for (double & v : x)
		v *= thetaPor.value;
	for (double & v : y)
		v *= kg.value;
	replace_table(table, x, y, "Error creating denormalized Kg(Theta_l) spline.", FUNC_ID);
}


void AirTransport::checkLimits(const Material * material) const {
	const char * const FUNC_ID = "[AirTransport::checkLimits]";
	// The linear model has no table to check. For the table model m_kgDry and m_thetaLimit must
	// already be set, which prepareCalculation() does before calling.
	if (m_kgModel != KM_FUNCTION)
		return;
	const KOR::LinearSpline & table = m_functions[F_KG_THETAL];
	if (table.m_x.empty() || table.m_y.empty())
		return;
	const std::string name = KOR::message_text(material->m_identification.m_name.string("en", true));
	const char * const HEAD = "Material '%1' has an invalid Kg(Theta_l) spline:\n";
	if (table.m_x.front() > TOLERANCE)
		throw KOR::Exception(KOR::FormatString(std::string(HEAD) + "the minimum Theta_l value (%2 m3/m3) should be zero!")
							 .arg(name).arg(table.m_x.front()), FUNC_ID);
	// Only a table that ends too early is refused: with a limit of 0.3, a last point at 0.2995
	// passes and one at 0.29 fails. Points beyond the limit are accepted.
	if (!m_constantKg && table.m_x.back() < m_thetaLimit - TOLERANCE)
		throw KOR::Exception(KOR::FormatString(std::string(HEAD) + "the maximum Thetal value (%2 m3/m3) should be equal "
											   "to 'THETA_POR' (%3 m3/m3)!")
							 .arg(name).arg(table.m_x.back()).arg(m_thetaLimit), FUNC_ID);
	if (std::fabs(table.m_y.front() - m_kgDry) > TOLERANCE)
		throw KOR::Exception(KOR::FormatString(std::string(HEAD) + "the Kg-value (%2 s) at zero must match KG_DRY (%3 s)!")
							 .arg(name).arg(table.m_y.front()).arg(m_kgDry), FUNC_ID);
	// The whole column is searched, since a dip may lie between the ends. Zero passes, as a table
	// normally falls to 0 at its wet end.
	if (*std::min_element(table.m_y.begin(), table.m_y.end()) < 0)
		throw KOR::Exception(KOR::FormatString(std::string(HEAD) + "the Kg spline must be higher than 0!").arg(name),
							 FUNC_ID);
}


void AirTransport::read(const std::string & data) {
	// Dropped before parsing, so that look-ups of the old points cannot outlive a read that
	// changes the table and then fails.
	dropLookups();
	try {
		// Model blocks are taken out first; the keyword reader gets only the text that is
		// returned. Nothing is cleared here, so a caller wanting a fresh group calls clear()
		// beforehand.
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void AirTransport::read(const std::vector<std::string> & lines) {
	dropLookups();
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
		// Table first, then models: the order must stay the same as in writeBinary(), or stored
		// data become unreadable.
		read_function_binary(in, data.m_functions[F_KG_THETAL]);
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading air transport data from input stream!", "[AirTransport::readBinary]");
	}
	*this = data;
	// The assignment also copies look-ups built from the previous points, so they are dropped
	// after it. On failure this line is not reached and the group keeps its still matching
	// look-ups.
	dropLookups();
}


void AirTransport::writeBinary(std::ostream & out) const {
	m_functions[F_KG_THETAL].writeBinary(out);
	writeModelsBinary(out);
}


void AirTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
						 bool writeEmpty) const
{
	if (modelsWriteNothing() && m_functions[F_KG_THETAL].m_x.empty() && !writeEmpty)
		return;
	try {
		write_direction_section_head(out, indent, KeywordList::Keyword("Material::Sections", 8), direction);
		// Content is indented two spaces deeper than the section head: an indent of 2 puts the
		// function at column four.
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
	dropLookups();
}

void AirTransport::buildLookups() {
	// Each look-up is built from the table of the same index, which Kg_Thetal() relies on when it
	// passes both together.
	for (int i = 0; i < NUM_F; ++i)
		m_lookups[i].build(m_functions[i]);
}


void AirTransport::dropLookups() {
	for (KOR::SplineLookup & l : m_lookups)
		l.clear();
}


} // namespace MM
