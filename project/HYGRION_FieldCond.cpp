/*
 * Reads, writes and checks volume source definitions and links them to the climate conditions that
 * drive them. readXML() stores climate references as text only; checkParameters() then judges the
 * values by type, and assignClimateCond() turns the texts into pointers. Those pointers lead
 * either into the caller's list or into this object's own vector of generated conditions, so
 * copying has to redirect the second kind. Generated conditions are not written to XML, only the
 * reference texts, so a condition read back must be linked again before use. The look-up methods
 * at the end read maps filled elsewhere and return a default record for a missing key.
 */
#include "HYGRION_FieldCond.h"

#include <exception>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_UnitList.h>
#include <KOR_XMLComments.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_ConditionUtils.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

// Each additional slot needs an entry here: assignClimateCond() looks the quantity up with at(),
// which throws std::out_of_range for a missing key.
const std::map<FieldCond::additionalClimate_t, ClimateCond::condition_t> FieldCond::m_additionalClimateType = {
	{ FieldCond::FAC_AMBIENT_TEMPERATURE, ClimateCond::CC_TEMPERATURE }
};


// The table is built on the first call and then shared, so it can also be used while other static
// objects are being initialised. A type without an assignment below, such as FC_RAIN_SOURCE, keeps
// an empty set. Valid indexes end before NUM_FC, so a condition whose type is still undefined must
// not be looked up.
const std::vector<std::set<ClimateCond::condition_t> > & FieldCond::ccDependencies() {
	static const std::vector<std::set<ClimateCond::condition_t> > m_ccDependency = [] {
		std::vector<std::set<ClimateCond::condition_t> > deps(NUM_FC);
		deps[FC_ENERGY_SOURCE] = { ClimateCond::CC_ENERGY_SOURCE };
		deps[FC_WATER_SOURCE] = { ClimateCond::CC_WATER_SOURCE };
		deps[FC_AIR_CHANGE] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY,
								ClimateCond::CC_FLUID_FLOW_RATE, ClimateCond::CC_FLUID_CHANGE_RATE };
		deps[FC_CONVECTIVE_SOURCE] = { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY };
		deps[FC_VOC_SOURCE] = { ClimateCond::CC_VOC_SOURCE };
		deps[FC_HEAT_EXCHANGER] = { ClimateCond::CC_TEMPERATURE };
		deps[FC_VOLUME_ABSORPTION] = { ClimateCond::CC_SW_RADIATION_IMPOSED };
		return deps;
	}();
	return m_ccDependency;
}


// Built in the same way as ccDependencies(). The sets hold slots rather than quantities;
// m_additionalClimateType translates a slot into its quantity.
const std::vector<std::set<FieldCond::additionalClimate_t> > & FieldCond::accDependencies() {
	static const std::vector<std::set<additionalClimate_t> > m_accDependency = [] {
		std::vector<std::set<additionalClimate_t> > deps(NUM_FC);
		deps[FC_CONVECTIVE_SOURCE] = { FAC_AMBIENT_TEMPERATURE };
		return deps;
	}();
	return m_accDependency;
}


// NUM_FC marks the type as undefined until readXML() or the caller sets it. The empty parentheses
// after the two link arrays set all their pointers to null, which relinkGenerated() and slots
// without a reference depend on.
FieldCond::FieldCond() :
	m_type(NUM_FC),
	m_climateConds(),
	m_additionalClimateConds(),
	m_schedule(nullptr),
	m_volume(0),
	m_thickness(0),
	m_sensorOutputIndex(-1),
	m_sensorValue(-1),
	m_flowFactor(0)
{
}


// Written by hand because a memberwise copy would leave links pointing into the other object's
// generated conditions. A member added to the class must be added here as well, or copies silently
// get its default value. The schedule pointer is copied as it is, so both objects refer to the
// same schedule.
FieldCond::FieldCond(const FieldCond & other) :
	m_type(other.m_type),
	m_name(other.m_name),
	m_scheduleName(other.m_scheduleName),
	m_sensorOutputReference(other.m_sensorOutputReference),
	m_otherInterfaceReference(other.m_otherInterfaceReference),
	m_generatedClimateConds(other.m_generatedClimateConds),
	m_schedule(other.m_schedule),
	m_elements(other.m_elements),
	m_volume(other.m_volume),
	m_thickness(other.m_thickness),
	m_sensorOutputIndex(other.m_sensorOutputIndex),
	m_sensorValue(other.m_sensorValue),
	m_flowFactor(other.m_flowFactor),
	m_startCoordinates(other.m_startCoordinates),
	m_volumeAbsorptionData(other.m_volumeAbsorptionData),
	m_waterConvectionData(other.m_waterConvectionData)
{
	for (unsigned int i = 0; i < NUM_P; ++i)
		m_para[i] = other.m_para[i];
	for (unsigned int i = 0; i < NUM_IP; ++i)
		m_intPara[i] = other.m_intPara[i];
	for (unsigned int i = 0; i < NUM_F; ++i)
		m_flag[i] = other.m_flag[i];
	for (unsigned int i = 0; i < ClimateCond::NUM_CC; ++i) {
		m_ccReferences[i] = other.m_ccReferences[i];
		m_climateConds[i] = other.m_climateConds[i];
	}
	for (unsigned int i = 0; i < NUM_FAC; ++i) {
		m_accReferences[i] = other.m_accReferences[i];
		m_additionalClimateConds[i] = other.m_additionalClimateConds[i];
	}
	// Has to come after both link arrays and the generated vector are copied, since it rewrites
	// the copied pointers to entries of the new vector.
	relinkGenerated(other);
}


// Copies into a temporary first, whose links already point into its own vector. The move then
// hands over that vector's storage, so the links stay valid without a second relinking. If the
// copy throws, this object is still unchanged.
FieldCond & FieldCond::operator=(const FieldCond & other) {
	if (this != &other) {
		FieldCond tmp(other);
		*this = std::move(tmp);
	}
	return *this;
}


// A link inside the source's vector is replaced by the entry at the same position here: one
// pointing at first + 5 becomes the address of entry 5. Null links and links into the project's
// list fall outside the range and stay as they are. Both vectors must have the same size.
void FieldCond::relinkGenerated(const FieldCond & source) {
	const ClimateCond * first = source.m_generatedClimateConds.data();
	const ClimateCond * last = first + source.m_generatedClimateConds.size();
	auto relink = [&](const ClimateCond *& link) {
		if (link != nullptr && link >= first && link < last)
			link = &m_generatedClimateConds[static_cast<std::size_t>(link - first)];
	};
	for (const ClimateCond *& link : m_climateConds)
		relink(link);
	for (const ClimateCond *& link : m_additionalClimateConds)
		relink(link);
}


// Nothing is reset beforehand, so members whose child element is absent keep their earlier values.
// When the same parameter or reference occurs twice, the later one overwrites the earlier.
void FieldCond::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[FieldCond::readXML]";

	m_name = requiredAttribute(element, "name", "FieldCondition", FUNC_ID);
	m_type = static_cast<condition_t>(KeywordList::Enumeration("FieldCond::condition_t",
		requiredAttribute(element, "type", "FieldCondition", FUNC_ID)));

	try {
		for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
			const std::string cName = c->ValueStr();
			if (cName == "KOR:Parameter") {
				std::string name, unit;
				double value = 0;
				KOR::readKORParameterElement(c, name, unit, value);
				if (name == "ConvectiveSourceQ50Value") {
					// air permeability at 50 Pa, stored as flow per pressure difference
					KOR::UnitList::instance().convert(KOR::Unit(unit), KOR::Unit("m3/m2h"), value);
					// A value of 100 m3/m2h is stored as 100 / 50 = 2 m3/m2hPa. Since it is kept
					// under the keyword of P_CONVECTIVE_SOURCE_KCL, the name given in the input is
					// not retained.
					m_para[P_CONVECTIVE_SOURCE_KCL].set(
						KeywordList::Keyword("FieldCond::para_t", P_CONVECTIVE_SOURCE_KCL), value / 50,
						KOR::Unit("m3/m2hPa"));
				}
				else {
					const int idx = KeywordList::Enumeration("FieldCond::para_t", name);
					m_para[idx].set(name, value, KOR::Unit(unit));
				}
			}
			else if (cName == "KOR:Flag") {
				readFlagElement(c, "FieldCond::flag_t", m_flag, KeywordName::AsWritten);
			}
			else if (cName == "CCReference") {
				std::string type, text;
				KOR::readSingleAttributeElement(c, "type", type, text);
				// Quantity keywords are tried first; any other type is looked up among the
				// additional slots, so a keyword present in both lists would go to the quantity
				// slot.
				if (KeywordList::KeywordExists("ClimateCond::condition_t", type))
					m_ccReferences[KeywordList::Enumeration("ClimateCond::condition_t", type)] = text;
				else
					m_accReferences[KeywordList::Enumeration("FieldCond::additionalClimate_t", type)] = text;
			}
			else if (cName == "Schedule") {
				m_scheduleName = KOR::GetText(c);
			}
			else if (cName == "SensorOutputReference") {
				m_sensorOutputReference = KOR::GetText(c);
			}
			else if (cName == "OtherInterfaceReference") {
				m_otherInterfaceReference = KOR::GetText(c);
			}
			else if (KeywordList::KeywordExists("FieldCond::intpara_t", cName)) {
				readIntParaElement(c, "FieldCond::intpara_t", m_intPara, KeywordName::AsWritten, FUNC_ID);
			}
			else {
				// Thrown inside the try block, so the handler below wraps it and the caller sees
				// the unknown tag as the cause of a read error.
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in FieldCondition element.")
									 .arg(cName), FUNC_ID);
			}
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error reading FieldCondition element.", FUNC_ID);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(ex, "Error reading FieldCondition element.", FUNC_ID);
	}
}


void FieldCond::writeXML(TiXmlElement * parent) const {
	KOR::addComment(parent, "");
	TiXmlElement * e = new TiXmlElement("FieldCondition");
	// From here on the parent owns the element, and it is filled through the pointer that stays
	// valid.
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("FieldCond::condition_t", m_type));

	if (!m_scheduleName.empty())
		KOR::appendSingleAttributeElement(e, "Schedule", nullptr, std::string(), m_scheduleName);
	writeParameterElements(e, m_para, NUM_P);
	writeIntParaElements(e, "FieldCond::intpara_t", m_intPara, NUM_IP);
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F);
	writeClimateCondReferences(e, "ClimateCond::condition_t", m_ccReferences, ClimateCond::NUM_CC);
	writeClimateCondReferences(e, "FieldCond::additionalClimate_t", m_accReferences, NUM_FAC);
	if (!m_sensorOutputReference.empty())
		KOR::appendSingleAttributeElement(e, "SensorOutputReference", nullptr, std::string(), m_sensorOutputReference);
	if (!m_otherInterfaceReference.empty())
		KOR::appendSingleAttributeElement(e, "OtherInterfaceReference", nullptr, std::string(), m_otherInterfaceReference);
}


// Checks only what the type uses; parameters given for another type pass unnoticed. References and
// links are not examined here.
void FieldCond::checkParameters() const {
	const char * const FUNC_ID = "[FieldCond::checkParameters]";

	// an undefined type cannot even be described: the keyword list reports it
	const std::string description = KeywordList::Description("FieldCond::condition_t", m_type);

	// value >= bound (strict: >) in a unit of the bound's unit group
	auto atLeast = [this](para_t p, double boundValue, const char * unit, bool inclusive) {
		checkParameterAbove(m_para[p], "FieldCond::para_t", p, boundValue, unit, inclusive);
	};
	// 0 <= value <= 1
	auto fraction = [this](para_t p, const char * unit) {
		checkParameterAbove(m_para[p], "FieldCond::para_t", p, 0, unit, true);
		checkParameterBelow(m_para[p], "FieldCond::para_t", p, 1, unit, true);
	};

	try {
		switch (m_type) {
			case FC_ENERGY_SOURCE :
				// The two limits are checked only when a sensor output is named. LimitT has no
				// numeric bound, only a unit sharing the base unit of K; LimitDeltaT is optional
				// but must be greater than 0 when given.
				if (!m_sensorOutputReference.empty()) {
					const KOR::Parameter & limitT = m_para[P_LIMIT_T];
					if (!limitT.name.empty() && limitT.IO_unit.base_id() != KOR::Unit("K").base_id())
						throw KOR::Exception(KOR::FormatString("Invalid unit for parameter '%1'.").arg(limitT.name), FUNC_ID);
					if (!m_para[P_LIMIT_DELTA_T].name.empty())
						atLeast(P_LIMIT_DELTA_T, 0, "K", false);
				}
				break;

			case FC_LONG_WAVE_RADIATION :
				// Each flag stands for one axis with its two opposite faces. Coefficients of an
				// axis that is switched off are not checked.
				if (m_flag[F_LONG_WAVE_RADIATION_X].isEnabled()) {
					fraction(P_LEFT_EMISSION_COEFFICIENT, "-");
					fraction(P_RIGHT_EMISSION_COEFFICIENT, "-");
				}
				if (m_flag[F_LONG_WAVE_RADIATION_Y].isEnabled()) {
					fraction(P_TOP_EMISSION_COEFFICIENT, "-");
					fraction(P_BOTTOM_EMISSION_COEFFICIENT, "-");
				}
				if (m_flag[F_LONG_WAVE_RADIATION_Z].isEnabled()) {
					fraction(P_BACK_EMISSION_COEFFICIENT, "-");
					fraction(P_FRONT_EMISSION_COEFFICIENT, "-");
				}
				break;

			case FC_CONVECTIVE_SOURCE :
				atLeast(P_CONVECTIVE_SOURCE_KCL, 0, "m3/m2hPa", true);
				atLeast(P_CONVECTIVE_SOURCE_HEIGHT, 0, "m", true);
				atLeast(P_CONVECTIVE_SOURCE_PRESSURE, 0, "Pa", true);
				break;

			case FC_RAIN_SOURCE :
				fraction(P_RAIN_FRACTION, "---");
				break;

			case FC_HEAT_EXCHANGER :
				atLeast(P_HEAT_TRANSFER_COEFFICIENT, 0, "W/K", true);
				break;

			case FC_WATER_CONVECTION :
				fraction(P_DAMPING, "---");
				atLeast(P_PHYSICAL_HEIGHT, 0, "m", true);
				break;

			case FC_VOLUME_ABSORPTION : {
				fraction(P_REFLECTION, "---");
				atLeast(P_EXTINCTION, 0, "1/m", true);
				const KOR::Parameter & weight = m_para[P_EXTINCTION2_WEIGHT];
				if (!weight.name.empty())
					fraction(P_EXTINCTION2_WEIGHT, "---");
				// A missing weight counts as 0. The second extinction is therefore checked when it
				// is given or when the weight needs it: a weight of 0.3 without Extinction2 still
				// reaches the check, whereas a weight of 0 does not.
				const double weightValue = weight.name.empty() ? 0 : weight.value;
				if (!m_para[P_EXTINCTION2].name.empty() || weightValue > 0)
					atLeast(P_EXTINCTION2, 0, "1/m", true);
			} break;

			default :
				// WaterSource, AirChange, GroundWaterFlow and VOCSource have nothing to check
				break;
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in field condition '%1' with type '%2'.")
							 .arg(m_name).arg(description), FUNC_ID);
	}
}


void FieldCond::assignClimateCond(const std::vector<ClimateCond> & ccList) {
	const char * const FUNC_ID = "[FieldCond::assignClimateCond]";

	// a reference names a climate condition of the list, or a constant value for which a
	// condition is generated in the entry of the same position
	try {
		// Sized once for all slots before any link is made, because growing the vector later would
		// move its entries and leave earlier links dangling. Quantity slots come first, and
		// additional slot a uses entry NUM_CC + a.
		m_generatedClimateConds.resize(ClimateCond::NUM_CC + NUM_FAC);
		for (unsigned int q = 0; q < ClimateCond::NUM_CC; ++q) {
			// An empty reference is skipped without touching the link, which is null after
			// construction.
			if (m_ccReferences[q].empty())
				continue;
			m_climateConds[q] = resolveClimateCondReference(ccList, m_ccReferences[q],
				static_cast<ClimateCond::condition_t>(q),
				"Invalid climate condition assignment with name '%1', should be of type '%2'",
				m_generatedClimateConds[q], "FC", m_name, FUNC_ID);
		}
		for (unsigned int a = 0; a < NUM_FAC; ++a) {
			if (m_accReferences[a].empty())
				continue;
			m_additionalClimateConds[a] = resolveClimateCondReference(ccList, m_accReferences[a],
				m_additionalClimateType.at(static_cast<additionalClimate_t>(a)),
				"Invalid additional climate condition assignment with name '%1', should be of type '%2'",
				m_generatedClimateConds[ClimateCond::NUM_CC + a], "FC", m_name, FUNC_ID);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error linking climate conditions to field condtions!", FUNC_ID);
	}
}


// Uses find() so that a query never adds an entry. The casts match the signed key type of the map.
// A result of 0 may be a stored coordinate or a missing row; the caller cannot tell which.
double FieldCond::startCoordinate(unsigned int index1, unsigned int index2) const {
	const auto it = m_startCoordinates.find(std::make_pair(static_cast<int>(index1), static_cast<int>(index2)));
	return it == m_startCoordinates.end() ? 0 : it->second;
}


// Returns a copy, so changing the result does not alter the stored record. For a missing element
// the thickness and both depths are 0.
FieldCond::VolumeAbsorptionHelper FieldCond::volumeAbsorptionHelper(unsigned int i, unsigned int j, unsigned int k) const {
	const auto it = m_volumeAbsorptionData.find(KOR::point3D<unsigned int>(i, j, k));
	return it == m_volumeAbsorptionData.end() ? VolumeAbsorptionHelper() : it->second;
}


// For a missing element, both points carry the all-ones element number, which callers must test
// before using it as an index.
FieldCond::WaterConvectionHelper FieldCond::waterConvectionHelper(unsigned int i, unsigned int j, unsigned int k) const {
	const auto it = m_waterConvectionData.find(KOR::point3D<unsigned int>(i, j, k));
	return it == m_waterConvectionData.end() ? WaterConvectionHelper() : it->second;
}

} // namespace HYGRION
