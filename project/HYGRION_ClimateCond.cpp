#include "HYGRION_ClimateCond.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <locale>
#include <sstream>

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_InputOutput.h>
#include <KOR_MessageHandler.h>
#include <KOR_StringUtils.h>
#include <KOR_Time.h>
#include <KOR_UnitList.h>
#include <KOR_UnitVector.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include <MTEO_ClimateValueCheck.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_ExternalClimateInput.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

/*! Length of the calendar year of the climate data (365 days) in seconds. */
const double YEAR_SECONDS = KOR::SECONDS_PER_YEAR;

/*! One full turn of a wind direction in its base unit, converted from 360 degrees as the data
	are, so that tabulated 360 degrees are exactly one turn.
*/
double windDirectionFullTurn() {
	static const double turn = [] {
		double v = 360;
		KOR::UnitList::instance().convert(KOR::Unit("Deg"), KOR::Unit("Rad"), v);
		return v;
	}();
	return turn;
}

} // namespace


ClimateCond::ClimateCond() :
	m_type(NUM_CC),
	m_kind(NUM_CK),
	m_startYear(-1),
	m_currentValue(0),
	m_omega1(0),
	m_omega2(0)
{
	m_flag[F_USE_INTERPOLATION].set(KeywordList::Keyword("ClimateCond::flag_t", F_USE_INTERPOLATION), "true");
	m_flag[F_CYCLIC].set(KeywordList::Keyword("ClimateCond::flag_t", F_CYCLIC), "true");
}


ClimateCond::ClimateCond(condition_t type) :
	m_type(type),
	m_name(locationClimateName(type)),
	m_kind(NUM_CK),
	m_startYear(-1),
	m_currentValue(0),
	m_omega1(0),
	m_omega2(0)
{
	if (!m_name.empty())
		m_kind = CK_MTEO;
}


std::string ClimateCond::locationClimateName(condition_t type) {
	switch (type) {
		case CC_TEMPERATURE :
		case CC_RELATIVE_HUMIDITY :
		case CC_GAS_PRESSURE :
		case CC_RAIN_FLUX_HORIZONTAL :
		case CC_WIND_DIRECTION :
		case CC_WIND_VELOCITY :
		case CC_SW_RADIATION_DIRECT :
		case CC_SW_RADIATION_DIFFUSE :
		case CC_LW_RADIATION_SKY_EMISSION :
			return std::string("[current location]::") + KeywordList::Keyword("ClimateCond::condition_t", type);
		default :
			return std::string();
	}
}


void ClimateCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[ClimateCond::readXML]";

	m_name = requiredAttribute(element, "name", "ClimateCondition", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("ClimateCond::condition_t",
		requiredAttribute(element, "type", "ClimateCondition", FUNC_ID)));
	m_kind = static_cast<kind_t>(KeywordList::Enumeration("ClimateCond::kind_t",
		requiredAttribute(element, "kind", "ClimateCondition", FUNC_ID)));

	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string cName = c->ValueStr();
		try {
			if (cName == "KOR:Parameter") {
				readParameterElement(c, "ClimateCond::para_t", m_para, KeywordName::AsWritten);
			}
			else if (cName == "KOR:Flag") {
				readFlagElement(c, "ClimateCond::flag_t", m_flag, KeywordName::AsWritten);
			}
			else if (cName == "Filename") {
				m_filename = KOR::GetValueText(c);
			}
			else if (cName == "Species") {
				m_species = KOR::GetValueText(c);
			}
			else {
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in ClimateCondition element.")
									 .arg(cName), FUNC_ID);
			}
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Error reading element '%1' in ClimateCondition element.")
								 .arg(cName), FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nError reading element '%2 in ClimateCondition element.")
								 .arg(ex.what()).arg(cName), FUNC_ID);
		}
	}
}


void ClimateCond::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("ClimateCondition");
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("ClimateCond::condition_t", m_type));
	e->SetAttribute("kind", KeywordList::Keyword("ClimateCond::kind_t", m_kind));

	if (m_filename.isValid())
		KOR::appendSingleAttributeElement(e, "Filename", nullptr, std::string(), m_filename.str());
	if (!m_species.empty())
		KOR::appendSingleAttributeElement(e, "Species", nullptr, std::string(), m_species);

	// only what differs from a default condition is written
	const ClimateCond defaultCond;
	writeParameterElements(e, m_para, NUM_P, defaultCond.m_para);
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F, defaultCond.m_flag);
}


void ClimateCond::setData(int startYear, const std::vector<double> & timePoints, const std::vector<double> & values,
						  const std::string & quantityName, const KOR::Unit & unit)
{
	const char * const FUNC_ID = "[ClimateCond::setData]";
	m_startYear = startYear;

	const std::string keyword = KeywordList::Keyword("ClimateCond::condition_t", m_type);
	if (quantityName != keyword) {
		KOR::KOR_Message(KOR::FormatString("Quantity of climate data file '%1' does not match requested quantity '%2' "
										   "of climate condition definition.").arg(quantityName).arg(keyword),
						 KOR::MSG_WARNING, FUNC_ID, 1);
	}

	if (timePoints.size() < 2)
		throw KOR::Exception("Missing data in climate data file.", FUNC_ID);

	std::vector<double> x(timePoints);
	KOR::UnitVector y;
	y.m_data = values;
	y.m_unit = unit;

	if (m_flag[F_CYCLIC].isEnabled()) {
		const double last = x.back();
		if (last > YEAR_SECONDS)
			throw KOR::Exception(KOR::FormatString("Last time point (=%1 s) in climate data file is larger than 365 days "
												   "(= 1 year), which is the maximum allowed time point for cyclic climate "
												   "data usage.").arg(last), FUNC_ID);
		if (last == YEAR_SECONDS) {
			if (x.front() == 0)
				throw KOR::Exception("Climate data file contains time point 0 and 365 d at the same time which is not "
									 "allowed in cyclic climate data usage.", FUNC_ID);
			// the point at the end of the year becomes the point at its beginning
			std::rotate(x.rbegin(), x.rbegin() + 1, x.rend());
			x.front() = 0;
			if (!y.m_data.empty())
				std::rotate(y.m_data.rbegin(), y.m_data.rbegin() + 1, y.m_data.rend());
		}
	}

	y.convert(KOR::Unit(unit.base_id()));

	try {
		m_data.setValues(x, y.m_data);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error creating linear spline for climate data interpolation.", FUNC_ID);
	}
}


namespace {

/*! Throws KOR::Exception ("[ClimateCond::prepareCalculation]") when a value of the quantity
	that the condition gives (a constant, mean, amplitude, shift or clipping value) is in a unit
	that does not convert to the unit of its quantity (a temperature in kg), when a period or
	phase shift of a sine wave is no duration (a period in kg), or when the
	constant value is impossible for its quantity (the bounds of the climate library; for an
	External condition the range of its input, externalInputStartValueProblem()). A value
	without unit (as the interface models set them) is held in the base unit of the quantity. A
	typed value is no measurement: no missing-value marker, no rounding to saturation, and no
	pressure of 0.
*/
void checkQuantityValues(const ClimateCond & cc) {
	static const MTEO::ClimateValuePolicy TYPED_VALUE_POLICY = { false, 100, false, false };
	const char * const FUNC_ID = "[ClimateCond::prepareCalculation]";
	if (cc.m_type >= ClimateCond::NUM_CC)
		return;
	const std::string quantity = KeywordList::Keyword("ClimateCond::condition_t", cc.m_type);
	const KOR::Unit quantityUnit(KeywordList::Unit("ClimateCond::condition_t", cc.m_type));
	const ClimateCond::para_t valuesOfTheQuantity[] = {
		ClimateCond::P_CONSTANT_VALUE, ClimateCond::P_MEAN_VALUE, ClimateCond::P_AMPLITUDE1, ClimateCond::P_AMPLITUDE2,
		ClimateCond::P_SHIFT_VALUE, ClimateCond::P_MAX_CLIPPING_VALUE, ClimateCond::P_MIN_CLIPPING_VALUE
	};
	for (ClimateCond::para_t para : valuesOfTheQuantity) {
		const KOR::Parameter & p = cc.m_para[para];
		if (p.name.empty() || p.IO_unit.id() == 0)
			continue;
		const std::string mismatch = MTEO::unitMismatch(quantity, p.IO_unit.name(), quantityUnit);
		if (!mismatch.empty())
			throw KOR::Exception(KOR::FormatString("Parameter '%1' of climate condition '%2': %3.")
								 .arg(KeywordList::Keyword("ClimateCond::para_t", para)).arg(cc.m_name).arg(mismatch),
								 FUNC_ID);
	}
	// the periods and phase shifts of the sine waves are durations, held in seconds
	const ClimateCond::para_t durations[] = {
		ClimateCond::P_OSC_PERIOD1, ClimateCond::P_PHASE_SHIFT1, ClimateCond::P_OSC_PERIOD2, ClimateCond::P_PHASE_SHIFT2
	};
	for (ClimateCond::para_t para : durations) {
		if (cc.m_para[para].name.empty() || cc.m_para[para].IO_unit.id() == 0)
			continue;
		KOR::Parameter named = cc.m_para[para];
		named.name = KeywordList::Keyword("ClimateCond::para_t", para);
		KOR::checkParameterUnit(named, "s", FUNC_ID, " of climate condition '" + cc.m_name + "'");
	}

	const KOR::Parameter & p = cc.m_para[ClimateCond::P_CONSTANT_VALUE];
	if (p.name.empty())
		return;
	// an External condition runs with its constant in the solver and starts its input with it in
	// an FMU: the range of the input is the one both refuse beyond
	if (cc.m_kind == ClimateCond::CK_EXTERNAL) {
		const std::string problem = externalInputStartValueProblem(cc);
		if (!problem.empty())
			throw KOR::Exception(problem, FUNC_ID);
		return;
	}
	if (cc.m_kind != ClimateCond::CK_CONSTANT)
		return;
	const MTEO::ClimateBoundKind kind = MTEO::climateBoundKind(quantity);
	if (kind == MTEO::CBK_NONE)
		return;
	const bool withoutUnit = p.IO_unit.id() == 0;
	const KOR::Unit unit = withoutUnit ? KOR::Unit(quantityUnit.base_id()) : p.IO_unit;
	MTEO::ClimateValueCheck possible(kind, unit, TYPED_VALUE_POLICY);
	const double given = withoutUnit ? p.value : p.get_value(unit);
	double value = given;
	if (possible.check(value) == MTEO::ClimateValueCheck::Refused)
		throw KOR::Exception(KOR::FormatString("Parameter 'ConstantValue' of climate condition '%1': %2.").arg(cc.m_name)
							 .arg(possible.refusal(given)), FUNC_ID);
}

} // namespace


void ClimateCond::prepareCalculation() {
	const char * const FUNC_ID = "[ClimateCond::prepareCalculation]";
	// the values the condition gives must be values of its quantity, and a constant the user
	// typed must be possible for it, also the one an External condition starts with (the values
	// an external model sets later are checked where they come in)
	checkQuantityValues(*this);

	switch (m_kind) {
		case CK_CONSTANT :
		case CK_EXTERNAL :
			if (m_para[P_CONSTANT_VALUE].name.empty())
				throw KOR::Exception(KOR::FormatString("Missing parameter in climate condition '%1'!").arg(m_name), FUNC_ID);
			m_currentValue = m_para[P_CONSTANT_VALUE].value;
			break;

		case CK_SINUS :
		case CK_DOUBLESINUS : {
			const bool twoWaves = (m_kind == CK_DOUBLESINUS);
			const para_t required[] = { P_MEAN_VALUE, P_AMPLITUDE1, P_OSC_PERIOD1, P_PHASE_SHIFT1,
										P_AMPLITUDE2, P_OSC_PERIOD2, P_PHASE_SHIFT2 };
			const unsigned int numRequired = twoWaves ? 7 : 4;
			for (unsigned int i = 0; i < numRequired; ++i) {
				if (m_para[required[i]].name.empty())
					throw KOR::Exception(KOR::FormatString("Missing parameter in climate condition '%1'!").arg(m_name), FUNC_ID);
			}
			if (m_para[P_OSC_PERIOD1].value <= 0)
				throw KOR::Exception(KOR::FormatString("Parameter 'OscPeriod1' in climate condition '%1' must not be "
													   "negative or zero!").arg(m_name), FUNC_ID);
			if (twoWaves && m_para[P_OSC_PERIOD2].value <= 0)
				throw KOR::Exception(KOR::FormatString("Parameter 'OscPeriod2' in climate condition '%1' must not be "
													   "negative or zero!").arg(m_name), FUNC_ID);
			if (m_para[P_AMPLITUDE1].value <= 0)
				throw KOR::Exception(KOR::FormatString("Parameter 'Amplitude1' in climate condition '%1' must not be "
													   "negative or zero!").arg(m_name), FUNC_ID);
			if (twoWaves && m_para[P_AMPLITUDE2].value <= 0)
				throw KOR::Exception(KOR::FormatString("Parameter 'Amplitude2' in climate condition '%1' must not be "
													   "negative or zero!").arg(m_name), FUNC_ID);
			m_omega1 = 2 * KOR::PI / m_para[P_OSC_PERIOD1].value;
			if (twoWaves)
				m_omega2 = 2 * KOR::PI / m_para[P_OSC_PERIOD2].value;
		} break;

		case CK_TABULATED_DATA : {
			if (m_data.m_x.empty())
				throw KOR::Exception("Climate data not loaded. Call setData() before prepareCalculation()!", FUNC_ID);
			if (m_startYear < 0 && !m_flag[F_CYCLIC].isEnabled())
				throw KOR::Exception("Missing start year for continuous (non-cyclic) calculation mode. Call setData() "
									 "with valid start year before prepareCalculation()!", FUNC_ID);
			const bool shift = !m_para[P_SHIFT_VALUE].name.empty();
			const bool maxClip = !m_para[P_MAX_CLIPPING_VALUE].name.empty();
			const bool minClip = !m_para[P_MIN_CLIPPING_VALUE].name.empty();
			if (shift || maxClip || minClip) {
				const double shiftValue = shift ? m_para[P_SHIFT_VALUE].value : 0;
				for (double & v : m_data.m_y) {
					v += shiftValue;
					if (maxClip)
						v = std::min(m_para[P_MAX_CLIPPING_VALUE].value, v);
					if (minClip)
						v = std::max(m_para[P_MIN_CLIPPING_VALUE].value, v);
				}
			}
			std::string errmsg;
			if (!m_data.makeSpline(errmsg))
				throw KOR::Exception(KOR::FormatString("Initializing of climate data in climate condition '%1' for "
													   "calculation failed with error message: %2")
									 .arg(m_name).arg(errmsg), FUNC_ID);
		} break;

		case CK_MTEO :
			break;

		default :
			throw KOR::Exception(KOR::FormatString("Missing kind type in climate condition '%1'!").arg(m_name), FUNC_ID);
	}
}


void ClimateCond::calcCurrentValue(int year, double t) {
	// time base
	if (m_flag[F_CYCLIC].isEnabled()) {
		// any time above one year is moved into (0, 1 year]
		if (t > YEAR_SECONDS) {
			t -= std::floor(t / YEAR_SECONDS) * YEAR_SECONDS;
			if (t <= 0)
				t += YEAR_SECONDS;
			while (t > YEAR_SECONDS)
				t -= YEAR_SECONDS;
		}
	}
	else {
		const long long years = static_cast<long long>(year) - static_cast<long long>(m_startYear);
		t += static_cast<double>(years) * YEAR_SECONDS;
	}

	double value = m_currentValue;
	switch (m_kind) {
		case CK_SINUS :
			value = m_para[P_MEAN_VALUE].value
					+ m_para[P_AMPLITUDE1].value * std::sin(m_omega1 * (t + m_para[P_PHASE_SHIFT1].value));
			break;

		case CK_DOUBLESINUS :
			value = m_para[P_MEAN_VALUE].value
					+ m_para[P_AMPLITUDE1].value * std::sin(m_omega1 * (t + m_para[P_PHASE_SHIFT1].value))
					+ m_para[P_AMPLITUDE2].value * std::sin(m_omega2 * (t + m_para[P_PHASE_SHIFT2].value));
			break;

		case CK_TABULATED_DATA :
			if (!m_flag[F_CYCLIC].isEnabled() && !m_flag[F_EXTEND_DATA].isEnabled() && !m_data.m_x.empty()
				&& (t < m_data.m_x.front() || t > m_data.m_x.back()))
			{
				throw KOR::Exception(KOR::FormatString("Time point %1 s out of range %2..%3 s of climatic data for "
													   "climate condition '%4'.")
									 .arg(t, 0, 'f', 6).arg(m_data.m_x.front(), 0, 'f', 6)
									 .arg(m_data.m_x.back(), 0, 'f', 6).arg(m_name),
									 "[ClimateCond::calcCurrentValue]");
			}
			if (m_flag[F_USE_INTERPOLATION].isEnabled())
				// a wind direction turns the shorter way, through north from 350 to 10 degrees
				value = m_type == CC_WIND_DIRECTION ? m_data.directionValue(t, windDirectionFullTurn()) : m_data.value(t);
			else
				value = m_data.nonInterpolatedValue(t);
			break;

		default :
			// constant, external and location climate values are set elsewhere
			break;
	}

	if (!m_para[P_MAX_CLIPPING_VALUE].name.empty())
		value = std::min(m_para[P_MAX_CLIPPING_VALUE].value, value);
	if (!m_para[P_MIN_CLIPPING_VALUE].name.empty())
		value = std::max(m_para[P_MIN_CLIPPING_VALUE].value, value);

	m_currentValue = value;
}


bool ClimateCond::writeCCD(const KOR::Path & path, const std::string & header, bool defaultUnit) const {
	std::ostringstream out;
	out.imbue(std::locale::classic());

	// header lines: blank lines dropped, each line trimmed
	if (header.find_first_not_of('\n') != std::string::npos) {
		std::vector<std::string> lines;
		KOR::explode(header, lines, '\n', true);
		for (const std::string & line : lines)
			out << "# " << line << '\n';
		out << '\n';
	}

	const KOR::Unit unit(KeywordList::Unit("ClimateCond::condition_t", m_type));
	const KOR::Unit baseUnit(unit.base_id());
	out << KeywordList::Keyword("ClimateCond::condition_t", m_type) << ' ' << (defaultUnit ? unit : baseUnit).name() << '\n';

	const std::size_t n = std::min(m_data.m_x.size(), m_data.m_y.size());
	for (std::size_t i = 0; i < n; ++i) {
		const double t = m_data.m_x[i];
		double value = m_data.m_y[i];
		if (defaultUnit)
			KOR::UnitList::instance().convert(baseUnit, unit, value);
		out << static_cast<long long>(t) / KOR::SECONDS_PER_DAY << ' ' << KOR::Time(0, t).toHourFormat() << ' '
			<< value << '\n';
	}

	if (!KOR::write_string_to_file(path.str(), out.str())) {
		KOR::KOR_Message(KOR::FormatString("Cannot write climate data file '%1'.").arg(path.str()), KOR::MSG_WARNING,
						 "[ClimateCond::writeCCD]", 1);
		return false;
	}
	return true;
}

} // namespace HYGRION
