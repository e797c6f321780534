/*
 * Prepares the thermal conductivity of a material in one direction from a dry value and up to two
 * tables, lambda(Theta_l) and lambda(T). prepareCalculation() first scales a normalised single
 * table to absolute values, then takes the dry value of the direction, picks the model by which
 * tables hold points, and ends with the limit checks. The model and the flags for moisture and
 * normalised tables are state that the later steps rely on, so their order matters. Reading,
 * clearing and preparing drop the look-ups, which buildLookups() makes again from the final
 * tables.
 */
#include "MM_ThermalTransport.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MessageText.h>
#include <KOR_MultiSpline.h>

#include "MM_KeywordList.h"
#include "MM_Material.h"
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

const char * const PREPARE_FUNC_ID = "[ThermalTransport::prepareCalculation]";
const char * const MODEL_NAME = "thermal transport model";

/*! Tolerance of the normalised form and of the limit checks. */
const double TOLERANCE = 0.001;

/*! Reference temperature of lambda(T), in degrees Celsius. */
const double T_REF_C = 23;

/*! Same points (exactly) and the same extrapolation. */
bool sameTable(const KOR::LinearSpline & a, const KOR::LinearSpline & b) {
	return a.m_x == b.m_x && a.m_y == b.m_y && a.m_extrapolationMethod == b.m_extrapolationMethod;
}

} // namespace


ThermalTransport::ThermalTransport() {
	clear();
}


// The model is reset to LM_NONE before anything can fail. Scaling comes before the checks because
// checkLimits() compares a single table with absolute values. An exception from any step is
// chained to one common text.
void ThermalTransport::prepareCalculation(const Material * material, MaterialDirection direction) {
	KOR::KOR_Message("Initializing thermal transport functions.\n", KOR::MSG_PROGRESS, PREPARE_FUNC_ID, 3);
	KOR::MessageIndentor indent;
	dropLookups();
	m_lambdaModel = LM_NONE;
	try {
		denormalize(material);
		const double MAX = std::numeric_limits<double>::max();
		// A THETA_EFF that does not pass is no reason to stop: the flag makes checkLimits() leave
		// out the comparison that needs it.
		m_ignoreMoisture = !checkStorageParameter(material, Material::THETA_EFF, MODEL_NAME, PREPARE_FUNC_ID, 1e-20, MAX);
		if (direction > MD_W)
			throw KOR::Exception("Invalid value for material direction.", PREPARE_FUNC_ID);
		// The parameters of one direction lie 7 entries after those of the one before, so a
		// direction value of 2 selects LAMBDA + 14. The range check above keeps the index within
		// the three directions.
		const Material::ParaTransport para = static_cast<Material::ParaTransport>(7 * direction + Material::LAMBDA);
		// Without a usable LAMBDA the preparation ends here without an exception of its own; the
		// model stays LM_NONE and the dry value keeps its former content.
		if (!checkTransportParameter(material, para, MODEL_NAME, PREPARE_FUNC_ID, 1e-20, MAX))
			return;
		m_lambdaDry = material->m_paraTransport[para].value;

		const bool haveTheta = !m_functions[F_LAMBDA_THETAL].m_x.empty();
		const bool haveT = !m_functions[F_LAMBDA_T].m_x.empty();
		if (!haveTheta)
			m_lambdaModel = haveT ? LM_TEMPERATURE : LM_CONSTANT;
		else if (!haveT)
			m_lambdaModel = LM_MOISTURE;
		else {
			// The model must be set before the call, since checkLambdaFunctions() returns at once
			// for any other model. Its result is not needed here, only the flag
			// m_normalizedFunctions that it sets.
			m_lambdaModel = LM_MOISTURE_TEMPERATURE;
			checkLambdaFunctions();
		}
		checkLimits(material);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error initializing thermal transport functionality for calculation.", PREPARE_FUNC_ID);
	}
}


// Turns a normalised table into absolute values, but only when it is the single table. With both
// present nothing is scaled, and checkLambdaFunctions() decides whether the pair is normalised.
// The factor is LAMBDA without a direction offset, whatever direction is being prepared.
void ThermalTransport::denormalize(const Material * material) {
	const char * const FUNC_ID = "[ThermalTransport::denormalize]";
	const double MAX = std::numeric_limits<double>::max();
	const double lambdaDry = material->m_paraTransport[Material::LAMBDA].value;

	KOR::LinearSpline & lTheta = m_functions[F_LAMBDA_THETAL];
	KOR::LinearSpline & lT = m_functions[F_LAMBDA_T];
	if (!lTheta.m_x.empty()) {
		if (!lT.m_x.empty() || lTheta.m_y.empty())
			return;
		// A table counts as normalised when its contents run from 0 to 1 and its first
		// conductivity is 1, each within 0.001. Any other table is taken as absolute and stays as
		// it is.
		if (std::fabs(lTheta.m_x.front()) > TOLERANCE || std::fabs(lTheta.m_x.back() - 1) > TOLERANCE ||
			std::fabs(lTheta.m_y.front() - 1) > TOLERANCE)
		{
			return;
		}
		// scaled with a missing or zero parameter the table would collapse for good
		const char * const USED_FOR = "denormalization of lambda(Theta_l) spline";
		if (!checkStorageParameter(material, Material::THETA_POR, USED_FOR, FUNC_ID, 1e-20, MAX) ||
			!checkTransportParameter(material, Material::LAMBDA, USED_FOR, FUNC_ID, 1e-20, MAX))
		{
			return;
		}
		// With THETA_POR 0.4 and LAMBDA 0.5 the points (0, 1) and (1, 3) become (0, 0.5) and (0.4,
		// 1.5). The scaled table no longer meets the test above, so preparing again does not scale
		// it twice.
		const double thetaPor = material->m_paraStorage[Material::THETA_POR].value;
		std::vector<double> x = lTheta.m_x, y = lTheta.m_y;
		for (double & v : x)
			v *= thetaPor;
		for (double & v : y)
			v *= lambdaDry;
		KOR::KOR_Message("Denormalizing lambda(Theta_l) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
		replace_table(lTheta, x, y, "Error creating denormalized lambda(Theta_l) spline.", FUNC_ID);
		return;
	}

	// Here the mark of the normalised form is a value of 1 at 23 degrees Celsius. Only the
	// conductivities are scaled; the temperatures stay: with LAMBDA 0.04 a factor of 1.1 becomes
	// 0.044.
	if (lT.m_x.empty() || lT.m_y.empty() || std::fabs(lT.value(T_REF_C) - 1) > TOLERANCE)
		return;
	if (!checkTransportParameter(material, Material::LAMBDA, "denormalization of lambda(T) spline", FUNC_ID, 1e-20, MAX))
		return;
	std::vector<double> y = lT.m_y;
	for (double & v : y)
		v *= lambdaDry;
	KOR::KOR_Message("Denormalizing lambda(T) spline.\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	replace_table(lT, lT.m_x, y, "Error creating denormalized lambda(T) spline.", FUNC_ID);
}


// Sets m_normalizedFunctions when lambda(Theta_l) at 0 and lambda(T) at 23 degrees Celsius are
// equal and both 1. Values of 0.5 and 0.5 agree but are absolute, so the result is false, as it is
// for 1 and 1.2. True with the flag unset means that the model does not use both tables.
bool ThermalTransport::checkLambdaFunctions() {
	m_normalizedFunctions = false;
	if (m_lambdaModel != LM_MOISTURE_TEMPERATURE)
		return true;
	const double a = m_functions[F_LAMBDA_THETAL].value(0);
	const double b = m_functions[F_LAMBDA_T].value(T_REF_C);
	// Together the two comparisons test for a difference above NEAR_ZERO in either direction; the
	// wider TOLERANCE plays no part here.
	if (a + KOR::NEAR_ZERO < b || b + KOR::NEAR_ZERO < a)
		return false;
	if (std::fabs(a - 1) > KOR::NEAR_ZERO)
		return false;
	m_normalizedFunctions = true;
	return true;
}


// Deviations of the tables are reported as warnings and the preparation goes on. A dry value of
// zero or less throws, in the models that test it. Needs the model, the dry value and both flags
// already set.
void ThermalTransport::checkLimits(const Material * material) const {
	const char * const FUNC_ID = "[ThermalTransport::checkLimits]";
	const std::string name = KOR::message_text(material->m_identification.m_name.string("en", false));
	const double L = m_lambdaDry;
	const double thetaEff = m_ignoreMoisture ? 0 : material->m_paraStorage[Material::THETA_EFF].value;
	const KOR::LinearSpline & lTheta = m_functions[F_LAMBDA_THETAL];
	const KOR::LinearSpline & lT = m_functions[F_LAMBDA_T];

	auto warn = [FUNC_ID](const KOR::FormatString & text) {
		KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 2);
	};
	auto throwDry = [&]() {
		throw KOR::Exception(KOR::FormatString("Material '%1' has an invalid lambda dry-value (negativ or zero).\n")
							 .arg(name), FUNC_ID);
	};
	auto checkTAgainstDry = [&]() {
		const double l23 = lT.value(T_REF_C);
		// The tolerance is absolute, in W/mK: for LAMBDA 0.04 a table value of 0.0405 passes and
		// 0.042 gives the warning.
		if (std::fabs(l23 - L) > TOLERANCE)
			warn(KOR::FormatString("Material '%1' has an invalid lambda(T) spline:\nThe lambda-value (%2 W/mK) at 23 C "
								   "must match LAMBDA (%3 W/mK)!").arg(name).arg(l23).arg(L));
	};
	auto checkZeroAgainstDry = [&]() {
		if (std::fabs(lTheta.m_y.front() - L) > TOLERANCE)
			warn(KOR::FormatString("Material '%1' has an invalid lambda(Theta_l) spline:\nThe lambda-value (%2 W/mK) "
								   "at zero must match LAMBDA (%3 W/mK)!").arg(name).arg(lTheta.m_y.front()).arg(L));
	};

	switch (m_lambdaModel) {
		case LM_TEMPERATURE :
			checkTAgainstDry();
			break;

		case LM_CONSTANT :
			if (L <= 0)
				throwDry();
			break;

		case LM_MOISTURE :
			if (std::fabs(lTheta.m_x.front()) > TOLERANCE)
				warn(KOR::FormatString("Material '%1' has an invalid lambda(Theta_l) spline:\nThe minimum Theta_l value "
									   "(%2 m3/m3) should be zero!").arg(name).arg(lTheta.m_x.front()));
			// Skipped when THETA_EFF is not usable, because thetaEff is then just the placeholder
			// 0.
			if (!m_ignoreMoisture && std::fabs(lTheta.m_x.back() - thetaEff) > TOLERANCE)
				warn(KOR::FormatString("Material '%1' has an invalid lambda(Theta_l) spline:\nThe maximum Thetal value "
									   "(%2 m3/m3) should be equal to 'THETA_EFF' (%3 m3/m3)!")
					 .arg(name).arg(lTheta.m_x.back()).arg(thetaEff));
			checkZeroAgainstDry();
			break;

		case LM_MOISTURE_TEMPERATURE :
			if (L <= 0)
				throwDry();
			// Normalised tables hold scaling values, so they are compared with 1; absolute ones
			// are compared with the dry value instead.
			if (m_normalizedFunctions) {
				const double l23 = lT.value(T_REF_C);
				if (l23 <= 0.999 || l23 >= 1.001)
					warn(KOR::FormatString("Material '%1' has an invalid lambda(T) spline:\nThe lambda(T) scaling value "
										   "(%2) at 23 C must be 1!").arg(name).arg(l23));
				const double l0 = lTheta.value(0);
				if (l0 <= 0.999 || l0 >= 1.001)
					warn(KOR::FormatString("Material '%1' has an invalid lambda(Theta_l) spline:\nThe lambda(Theta_l) "
										   "scaling value (%2) at 0 m3/m3 must be 1!").arg(name).arg(l0));
			}
			else {
				checkZeroAgainstDry();
				checkTAgainstDry();
			}
			break;

		default : ;
	}
}


void ThermalTransport::read(const std::string & data) {
	dropLookups();
	try {
		// The lines left after cutting out the model blocks go into the existing tables, which are
		// not cleared before. The chosen model is not updated, so prepare again after reading.
		const std::string ownText = extractModelData(data);
		read_section_lines(text_lines(ownText), readRules(false), m_functions, nullptr, nullptr);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, READ_ERROR, READ_FUNC_ID);
	}
}


void ThermalTransport::read(const std::vector<std::string> & lines) {
	dropLookups();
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
		// The model blocks follow the tables in the stream, in the order writeBinary() puts them.
		data.readModelsBinary(in);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading thermal transport data from input stream!",
							 "[ThermalTransport::readBinary]");
	}
	*this = data;
	// Done after the assignment, so that no look-up made from the former tables survives beside
	// the new ones.
	dropLookups();
}


void ThermalTransport::writeBinary(std::ostream & out) const {
	for (const KOR::LinearSpline & f : m_functions)
		f.writeBinary(out);
	writeModelsBinary(out);
}


void ThermalTransport::write(std::ostream & out, unsigned int indent, MaterialDirection direction,
							 bool writeEmpty) const
{
	// The section is left out only if there is neither a model block nor a point in any table;
	// writeEmpty overrides this.
	bool empty = modelsWriteNothing();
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


// Returns the group to the unprepared state. m_lambdaDry is not reset; it gets its value from the
// next preparation that finds a usable LAMBDA.
void ThermalTransport::clear() {
	MaterialFunctionBase::clear();
	for (KOR::LinearSpline & f : m_functions)
		f.clear();
	m_lambdaModel = LM_NONE;
	m_ignoreMoisture = true;
	m_normalizedFunctions = false;
	dropLookups();
}

// Call this after prepareCalculation(), which drops the look-ups and may replace a table by its
// scaled form.
void ThermalTransport::buildLookups() {
	for (int i = 0; i < NUM_F; ++i)
		m_lookups[i].build(m_functions[i]);
}


void ThermalTransport::dropLookups() {
	for (KOR::SplineLookup & l : m_lookups)
		l.clear();
}



// Compares the chosen model, the tables and the model blocks. The dry value, the two flags and the
// look-ups do not count, but a prepared group differs from an unprepared one with the same tables
// as soon as its model is no longer LM_NONE.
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
