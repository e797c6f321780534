/*
 * Describes how a side of the construction meets its surroundings, and turns that description into
 * boundary conditions. Reading an element fills the selections and parameters, then picks a model
 * by type and climate selection and hands it a data record built by modelData(). The references by
 * name become pointers in assignBoundaryCond(), which the WTA climate update and the pipe geometry
 * need beforehand. Engineering types can also be converted into a detailed interface with explicit
 * conditions. The NUM_ value of a selection and the empty name of a parameter or flag both mean
 * "not given", and the writer leaves these out.
 */
#include "HYGRION_Interface.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include <tinyxml.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_XMLHelpers.h>

#include "HYGRION_Element.h"
#include "HYGRION_InterfaceDataBase.h"
#include "HYGRION_InterfaceDataGround.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Simplified.h"
#include "HYGRION_InterfaceDataIndoorUser.h"
#include "HYGRION_InterfaceDataIndoorWTA2014.h"
#include "HYGRION_InterfaceDataIndoorWTA2025.h"
#include "HYGRION_InterfaceDataOutdoorASHRAE160.h"
#include "HYGRION_InterfaceDataOutdoorUser.h"
#include "HYGRION_InterfaceHelper.h"
#include "HYGRION_InterfaceModelBase.h"
#include "HYGRION_InterfaceType.h"
#include "HYGRION_KeywordElements.h"
#include "HYGRION_KeywordList.h"
#include "HYGRION_Side.h"

namespace HYGRION {

// Does nothing on purpose of a default: model data without output of its own need not override it.
void Interface::ModelData::appendModelOutput(RESFILE::ResFile * /*file*/, double /*time*/,
											 unsigned int /*quantity*/) const
{
}


// The selections start at their NUM_ values, which writeXML takes as "not given". The FMU type
// starts at thermal instead, and the writer therefore leaves thermal out.
Interface::Interface() :
	m_type(NUM_IT),
	m_climateTypeIndoor(NUM_CTI),
	m_indoorWTAType(NUM_WTA),
	m_indoorASHRAE160Occupancy(NUM_ASO),
	m_indoorASHRAE160Ventilation(NUM_ASV),
	m_climateTypeOutdoor(NUM_CTO),
	m_climateTypeGround(NUM_CTG),
	m_fmuInterfaceType(FMU_THERMAL),
	m_otherSideType(NUM_OS),
	m_surfaceId(0),
	m_area(0)
{
	// The angles 0 and 90 are repeated in writeXML, which leaves them out of the file. Both places
	// must change together, or a saved default would read back as another angle.
	m_para[P_ORIENTATION] = KOR::Parameter(KeywordList::Keyword("Interface::para_t", P_ORIENTATION), 0, "Deg");
	m_para[P_INCLINATION] = KOR::Parameter(KeywordList::Keyword("Interface::para_t", P_INCLINATION), 90, "Deg");
}


// Written out by hand, so a new member must be added here or copies lose it without notice. The
// interface model is shared between the copy and the source, not duplicated.
Interface::Interface(const Interface & other) :
	m_name(other.m_name),
	m_type(other.m_type),
	m_climateTypeIndoor(other.m_climateTypeIndoor),
	m_indoorWTAType(other.m_indoorWTAType),
	m_indoorASHRAE160Occupancy(other.m_indoorASHRAE160Occupancy),
	m_indoorASHRAE160Ventilation(other.m_indoorASHRAE160Ventilation),
	m_climateTypeOutdoor(other.m_climateTypeOutdoor),
	m_climateTypeGround(other.m_climateTypeGround),
	m_fmuInterfaceType(other.m_fmuInterfaceType),
	m_bcReferences(other.m_bcReferences),
	m_otherSideType(other.m_otherSideType),
	m_surfaceId(other.m_surfaceId),
	m_sideIndexes(other.m_sideIndexes),
	m_area(other.m_area),
	m_interfaceModel(other.m_interfaceModel)
{
	for (unsigned int i = 0; i < NUM_P; ++i)
		m_para[i] = other.m_para[i];
	for (unsigned int i = 0; i < NUM_F; ++i)
		m_flag[i] = other.m_flag[i];
	// Only the pointers are copied; the conditions still belong to the list that was given to
	// assignBoundaryCond().
	for (unsigned int i = 0; i < BoundaryCond::NUM_BC; ++i)
		m_boundaryConds[i] = other.m_boundaryConds[i];
}


Interface::Interface(Interface && other) noexcept = default;


Interface & Interface::operator=(const Interface & other) {
	if (this != &other) {
		// Copying into a temporary first leaves this object unchanged if the copy throws, since
		// the move that follows cannot.
		Interface tmp(other);
		*this = std::move(tmp);
	}
	return *this;
}


Interface & Interface::operator=(Interface && other) noexcept = default;


Interface::~Interface() = default;


InterfaceType Interface::interfaceType() const {
	// This combination is the key by which the model is chosen, so the model has to be created
	// again after a change of one of these four members.
	return InterfaceType(m_type, m_climateTypeIndoor, m_climateTypeOutdoor, m_climateTypeGround);
}


namespace {

/*! True when the parameter still holds its constructor default: given in "Deg" under its
	keyword with the value 'degrees' (identical, or within 1e-8 of the larger magnitude).
*/
bool isDefaultAngle(const KOR::Parameter & p, const char * keyword, double degrees) {
	// The name and the unit have to match as well: an angle of 0 given in another unit is not
	// taken as the default, so the user's unit survives saving.
	if (p.name != keyword || p.IO_unit.name() != "Deg")
		return false;
	const double v = p.get_value(p.IO_unit);
	if (v == degrees)
		return true;
	// For 90 degrees the tolerance is about 9e-7. For a default of 0 the tolerance shrinks with
	// the value itself, so only an exact 0 matches, which the test above catches.
	return std::fabs(v - degrees) <= 1e-8 * std::max(std::fabs(v), std::fabs(degrees));
}

} // namespace


// Leaves out what a freshly constructed interface already holds, so a file written here should be
// read into a new object.
void Interface::writeXML(TiXmlElement * parent) const {
	TiXmlElement * e = new TiXmlElement("Interface");
	parent->LinkEndChild(e);

	e->SetAttribute("name", m_name);
	e->SetAttribute("type", KeywordList::Keyword("Interface::type_t", m_type));

	for (unsigned int i = 0; i < NUM_P; ++i) {
		const KOR::Parameter & p = m_para[i];
		if (p.name.empty())
			continue;
		// The left-out angle comes back through the constructor when the file is read.
		if (i == P_ORIENTATION && isDefaultAngle(p, KeywordList::Keyword("Interface::para_t", P_ORIENTATION), 0))
			continue;
		if (i == P_INCLINATION && isDefaultAngle(p, KeywordList::Keyword("Interface::para_t", P_INCLINATION), 90))
			continue;
		appendParameterElement(e, p.name, p.IO_unit.name(), p);
	}
	writeFlagElements(e, "KOR:Flag", m_flag, NUM_F);
	for (const std::string & ref : m_bcReferences) {
		// an empty name could not be read back
		if (!ref.empty())
			KOR::appendSingleAttributeElement(e, "BCReference", nullptr, std::string(), ref);
	}

	if (m_climateTypeIndoor != NUM_CTI)
		KOR::appendSingleAttributeElement(e, "ClimateTypeIndoor", nullptr, std::string(),
										  KeywordList::Keyword("Interface::climateTypeIndoor_t", m_climateTypeIndoor));
	if (m_indoorWTAType != NUM_WTA)
		KOR::appendSingleAttributeElement(e, "IndoorWTAType", nullptr, std::string(),
										  KeywordList::Keyword("Interface::indoorWTAType_t", m_indoorWTAType));
	if (m_indoorASHRAE160Occupancy != NUM_ASO)
		KOR::appendSingleAttributeElement(e, "IndoorASHRAE160OccupancyType", nullptr, std::string(),
										  KeywordList::Keyword("Interface::indoorASHRAE160Occupancy_t",
															   m_indoorASHRAE160Occupancy));
	if (m_indoorASHRAE160Ventilation != NUM_ASV)
		KOR::appendSingleAttributeElement(e, "IndoorASHRAE160VentilationType", nullptr, std::string(),
										  KeywordList::Keyword("Interface::indoorASHRAE160Ventilation_t",
															   m_indoorASHRAE160Ventilation));
	if (m_climateTypeOutdoor != NUM_CTO)
		KOR::appendSingleAttributeElement(e, "ClimateTypeOutdoor", nullptr, std::string(),
										  KeywordList::Keyword("Interface::climateTypeOutdoor_t", m_climateTypeOutdoor));
	if (m_climateTypeGround != NUM_CTG)
		KOR::appendSingleAttributeElement(e, "ClimateTypeGround", nullptr, std::string(),
										  KeywordList::Keyword("Interface::climateTypeGround_t", m_climateTypeGround));
	// Only the value that differs from the constructor's default is written; a file without this
	// element means thermal.
	if (m_fmuInterfaceType == FMU_HYGROTHERMAL)
		KOR::appendSingleAttributeElement(e, "FMUInterfaceType", nullptr, std::string(),
										  KeywordList::Keyword("Interface::fmuInterface_t", m_fmuInterfaceType));
	if (m_otherSideType != NUM_OS)
		KOR::appendSingleAttributeElement(e, "OtherSideType", nullptr, std::string(),
										  KeywordList::Keyword("Interface::otherSideType_t", m_otherSideType));
}


// Fills an interface from its element and creates its model as the last step. The references are
// appended to those already present and the selections are not reset, apart from the type of the
// other side, so a fresh object is expected.
void Interface::readXML(const TiXmlElement * element) {
	const char * const FUNC_ID = "[Interface::readXML]";

	const TiXmlAttribute * attrib = KOR::attributeByName(element, "name");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'name' attribute in element 'Interface'.", FUNC_ID);
	m_name = attrib->ValueStr();

	attrib = KOR::attributeByName(element, "type");
	if (attrib == nullptr)
		throw KOR::Exception("Expected 'type' attribute in element 'Interface'.", FUNC_ID);
	m_type = static_cast<type_t>(KeywordList::Enumeration("Interface::type_t", attrib->ValueStr()));

	m_otherSideType = NUM_OS;
	// Remembers that the file named the other side, so that the value derived from the type below
	// does not overwrite it.
	bool otherSideTypeRead = false;

	for (const TiXmlElement * c = element->FirstChildElement(); c != nullptr; c = c->NextSiblingElement()) {
		const std::string cName = c->ValueStr();
		try {
			if (cName == "BCReference") {
				const std::optional<std::string> text = KOR::GetTextUnsafe(c);
				if (!text)
					throw KOR::xml_error(c, "Missing boundary condition name in element 'BCReference'.");
				// The order of the file is kept. It carries over into the lists of
				// assignBoundaryCond(), where the first condition of a kind matters to the WTA
				// climate and to the pipe collector.
				m_bcReferences.push_back(*text);
			}
			else if (cName == "KOR:Parameter") {
				readParameterElement(c, "Interface::para_t", m_para, KeywordName::AsWritten);
			}
			else if (cName == "KOR:Flag") {
				readFlagElement(c, "Interface::flag_t", m_flag, KeywordName::AsWritten);
			}
			else if (cName == "ClimateTypeIndoor") {
				m_climateTypeIndoor = static_cast<climateTypeIndoor_t>(
					KeywordList::Enumeration("Interface::climateTypeIndoor_t", KOR::GetValueText(c)));
			}
			else if (cName == "IndoorWTAType") {
				m_indoorWTAType = static_cast<indoorWTAType_t>(
					KeywordList::Enumeration("Interface::indoorWTAType_t", KOR::GetValueText(c)));
			}
			else if (cName == "IndoorASHRAE160OccupancyType") {
				m_indoorASHRAE160Occupancy = static_cast<indoorASHRAE160Occupancy_t>(
					KeywordList::Enumeration("Interface::indoorASHRAE160Occupancy_t", KOR::GetValueText(c)));
			}
			else if (cName == "IndoorASHRAE160VentilationType") {
				m_indoorASHRAE160Ventilation = static_cast<indoorASHRAE160Ventilation_t>(
					KeywordList::Enumeration("Interface::indoorASHRAE160Ventilation_t", KOR::GetValueText(c)));
			}
			else if (cName == "ClimateTypeOutdoor") {
				m_climateTypeOutdoor = static_cast<climateTypeOutdoor_t>(
					KeywordList::Enumeration("Interface::climateTypeOutdoor_t", KOR::GetValueText(c)));
			}
			else if (cName == "ClimateTypeGround") {
				m_climateTypeGround = static_cast<climateTypeGround_t>(
					KeywordList::Enumeration("Interface::climateTypeGround_t", KOR::GetValueText(c)));
			}
			else if (cName == "FMUInterfaceType") {
				m_fmuInterfaceType = static_cast<fmuInterface_t>(
					KeywordList::Enumeration("Interface::fmuInterface_t", KOR::GetValueText(c)));
			}
			else if (cName == "OtherSideType") {
				m_otherSideType = static_cast<otherSideType_t>(
					KeywordList::Enumeration("Interface::otherSideType_t", KOR::GetValueText(c)));
				otherSideTypeRead = true;
			}
			else {
				// This exception is caught just below as well, so the message also gets the name
				// of the element.
				throw KOR::Exception(KOR::FormatString("Unknown XML tag with name '%1' in 'Interface' element.")
									 .arg(cName), FUNC_ID);
			}
		}
		catch (KOR::Exception & ex) {
			// Keeps the original exception as the cause. The handler below has only the text of a
			// standard exception to pass on, which is why it is put into the message.
			throw KOR::Exception(ex, KOR::FormatString("Error reading element '%1' in 'Interface' element.").arg(cName),
								 FUNC_ID);
		}
		catch (std::exception & ex) {
			throw KOR::Exception(KOR::FormatString("%1\nError reading element '%2 in 'Interface' element.")
								 .arg(ex.what()).arg(cName), FUNC_ID);
		}
	}

	// Files without the element get the other side from the type: ground contact gives OS_GROUND,
	// and a detailed interface gives OS_OTHER.
	if (!otherSideTypeRead) {
		switch (m_type) {
			case IT_ENGINEERING_INDOOR :	m_otherSideType = OS_INDOOR; break;
			case IT_ENGINEERING_OUTDOOR :	m_otherSideType = OS_OUTDOOR; break;
			case IT_GROUND_CONTACT :		m_otherSideType = OS_GROUND; break;
			default :						m_otherSideType = OS_OTHER; break;
		}
	}

	// The model can be chosen only now, when the type and the climate selections of all child
	// elements are known.
	m_interfaceModel.reset(interfaceModelCreator(interfaceType()));
	bool ok = false;
	if (m_interfaceModel) {
		// The record is temporary and gone after the call. It is null for types that have none,
		// and is passed on as such.
		const std::unique_ptr<InterfaceDataBase> data = modelData();
		ok = m_interfaceModel->createConditions(*this, data.get());
	}
	// A selection without a model and a model that could not create its conditions end in the same
	// error.
	if (!ok)
		throw KOR::Exception(KOR::FormatString("Cannot create model for interface '%1'.").arg(m_name), FUNC_ID);
}


// Gives the unit that checkParameters() uses to recognise values of another kind. For
// P_ORIENTATION this is "Deg".
const char * Interface::parameterUnit(para_t p) {
	// in the order of para_t
	static const char * const UNITS[] = {
		"Deg", "Deg", "m2",											// orientation, inclination, area
		"C", "%", "W/m2K", "s/m",									// custom indoor climate and coefficients
		"W/m2K", "W/m2K", "W/m2K", "s/m", "m",						// outdoor coefficients, sd value
		"---", "---", "---", "---", "---",							// absorption, emission, sheltering, FE, FD
		"C", "C", "%", "%",											// WTA curve
		"---", "kg/s", "m3", "1/h", "", "---",						// ASHRAE 160 intermediate
		"m", "m2/h", "h", "%", "Pa"									// ground
	};
	// Guards the number of entries but not their order: a parameter inserted in the middle of
	// para_t needs its unit at the same position here.
	static_assert(sizeof(UNITS) / sizeof(UNITS[0]) == NUM_P, "one unit per parameter");
	// An index past the table gives an empty text instead of a read beyond its end.
	return p < NUM_P ? UNITS[p] : "";
}


void Interface::checkParameters() const {
	const char * const FUNC_ID = "[Interface::checkParameters]";
	try {
		// a value in a unit of another kind would be taken as if it were in the parameter's unit
		for (int p = 0; p < NUM_P; ++p)
			KOR::checkParameterUnit(m_para[p], parameterUnit(static_cast<para_t>(p)), FUNC_ID);
		// lower <= value <= upper, in a unit of the group of 'unit'
		auto checkRange = [this](para_t p, double lower, double upper, const char * unit) {
			// The calls are seen from the parameter: its value has to be an upper bound of 'lower'
			// and a lower bound of 'upper'. An orientation of 360 Deg still passes, 361 Deg does
			// not.
			const char * keyword = KeywordList::Keyword("Interface::para_t", p);
			m_para[p].checkIfValueIsUpperBound(KOR::Parameter(keyword, lower, unit), true);
			m_para[p].checkIfValueIsLowerBound(KOR::Parameter(keyword, upper, unit), true);
		};
		checkRange(P_ORIENTATION, 0, 360, "Deg");
		checkRange(P_INCLINATION, 0, 180, "Deg");
		// The area is compared with 0 for external interfaces alone; for the other types just its
		// unit is checked.
		if (m_type == IT_EXTERNAL)
			m_para[P_AREA].checkIfValueIsUpperBound(KOR::Parameter(KeywordList::Keyword("Interface::para_t", P_AREA), 0, "m2"),
													false);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Error in Interface definition '%1'.").arg(m_name), FUNC_ID);
	}
}


// Resolves the references by name into pointers, sorted by the type of the condition. The pointers
// lead into 'bcList', which must outlive this interface and must not be resized; otherwise this
// function has to run again.
void Interface::assignBoundaryCond(const std::vector<BoundaryCond> & bcList) {
	const char * const FUNC_ID = "[Interface::assignBoundaryCond]";
	// Without this a second call would add each condition again instead of replacing the earlier
	// assignment.
	for (std::vector<const BoundaryCond *> & list : m_boundaryConds)
		list.clear();
	try {
		for (const std::string & ref : m_bcReferences) {
			const BoundaryCond * found = nullptr;
			for (const BoundaryCond & bc : bcList) {
				// The first condition with the name wins, should the list hold the name twice.
				if (bc.m_name == ref) {
					found = &bc;
					break;
				}
			}
			if (found == nullptr)
				throw KOR::Exception(KOR::FormatString("Boundary condition '%1' referenced from interface '%2' not defined.")
									 .arg(ref).arg(m_name), FUNC_ID);
			// a condition without valid type cannot be sorted into the lists
			if (found->m_type >= BoundaryCond::NUM_BC)
				throw KOR::Exception(KOR::FormatString("Boundary condition '%1' referenced from interface '%2' has no valid type.")
									 .arg(ref).arg(m_name), FUNC_ID);
			// The type is used as an index into the array of lists, so the test above also keeps
			// the access in bounds. If a later reference fails, the conditions sorted in so far
			// remain.
			m_boundaryConds[found->m_type].push_back(found);
		}
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Error assigning boundary conditions to interface.", FUNC_ID);
	}
}


// Sets the indoor climate that follows from the outdoor temperature, given in K. It needs the
// boundary conditions assigned and their climate conditions linked; interfaces of other kinds are
// left alone.
void Interface::updateWTAClimate(double outdoorTemperature) {
	if (m_type != IT_DETAILED || m_climateTypeIndoor != CTI_WTA)
		return;
	double temperatureHigh = 25;
	double temperatureLow = 20;
	double relativeHumidityHigh = 65;
	double relativeHumidityLow = 35;
	if (m_indoorWTAType == WTA_USER_DATA) {
		// absent parameters hold 0 in the base unit
		temperatureHigh = m_para[P_WTA_HIGH_TEMPERATURE].value - 273.15;
		// From here to the interpolation, temperatures are in C and humidities in %, as the limits
		// above. A stored 293.15 K becomes 20, a stored 0.35 becomes 35.
		temperatureLow = m_para[P_WTA_LOW_TEMPERATURE].value - 273.15;
		relativeHumidityHigh = m_para[P_WTA_HIGH_RELATIVE_HUMIDITY].value * 100;
		relativeHumidityLow = m_para[P_WTA_LOW_RELATIVE_HUMIDITY].value * 100;
	}
	else {
		// The standard curve gets the same four variables as the user data, so the interpolation
		// below serves both.
		indoorWTAModel2014Parameter(m_indoorWTAType, temperatureHigh, temperatureLow, relativeHumidityHigh,
									relativeHumidityLow);
	}

	const double te = outdoorTemperature;
	double ti;
	if (te <= 283.15)
		ti = temperatureLow + 273.15;
	else if (te >= 293.15)
		ti = temperatureHigh + 273.15;
	else {
		// Between 10 C and 20 C outdoors the indoor temperature rises linearly. With limits of 20
		// C and 25 C, an outdoor 15 C gives f = 0.5 and 22.5 C, or 295.65 K.
		const double f = (te - 283.15) / 10;
		ti = (temperatureLow + 273.15) * (1 - f) + (temperatureHigh + 273.15) * f;
	}
	double rhi;
	if (te <= 263.15)
		rhi = relativeHumidityLow / 100;
	else if (te >= 293.15)
		rhi = relativeHumidityHigh / 100;
	else {
		// The humidity has a wider ramp, from -10 C to 20 C. With limits of 35 % and 65 %, an
		// outdoor 5 C gives f = 0.5 and a humidity of 0.5.
		const double f = (te - 263.15) / 30;
		rhi = relativeHumidityLow / 100 * (1 - f) + relativeHumidityHigh / 100 * f;
	}

	const std::vector<const BoundaryCond *> & vapor = m_boundaryConds[BoundaryCond::BC_VAPOR_DIFFUSION];
	if (vapor.empty())
		return;
	// Only the first vapour diffusion condition is looked at. A heat condition is updated along
	// with it only if it uses the same climate conditions.
	const ClimateCond * t = vapor.front()->m_climateConds[ClimateCond::CC_TEMPERATURE];
	const ClimateCond * rh = vapor.front()->m_climateConds[ClimateCond::CC_RELATIVE_HUMIDITY];
	// Both values are set or neither, so temperature and humidity stay a matching pair.
	if (t == nullptr || rh == nullptr)
		return;
	// the climate conditions belong to the project's list, which the simulation changes
	const_cast<ClimateCond *>(t)->m_currentValue = ti;
	const_cast<ClimateCond *>(rh)->m_currentValue = rhi;
}


std::vector<const ClimateCond *> Interface::findClimateConditions(const std::vector<ClimateCond> & /*ccList*/) const {
	// Gives an empty list whatever the argument holds.
	return std::vector<const ClimateCond *>();
}


void Interface::setInterfaceModel() {
	// The old model is dropped before the new one is tested, so after the exception the interface
	// has no model. Call this again whenever the type or a climate selection has changed.
	m_interfaceModel.reset(interfaceModelCreator(interfaceType()));
	if (!m_interfaceModel)
		throw KOR::Exception(KOR::FormatString("Cannot create model for interface '%1'.").arg(m_name),
							 "[Interface::setInterfaceModel]");
	const std::unique_ptr<InterfaceDataBase> data = modelData();
	m_interfaceModel->createConditions(*this, data.get());
}


void Interface::convertToDetailed(Interface & detailed, std::vector<BoundaryCond> & bcList,
								  std::vector<ClimateCond> & ccList) const
{
	// The target is cleared before this interface is read, so 'detailed' must be a different
	// object.
	detailed = Interface();
	detailed.m_type = IT_DETAILED;
	detailed.m_name = m_name;
	for (unsigned int i = 0; i < NUM_P; ++i)
		detailed.m_para[i] = m_para[i];
	for (unsigned int i = 0; i < NUM_F; ++i)
		detailed.m_flag[i] = m_flag[i];

	// the detailed interface keeps the model of the engineering type and selection
	std::shared_ptr<InterfaceModelBase> model(interfaceModelCreator(interfaceType()));
	// The model is shared: it stays alive with the detailed interface after this function returns.
	detailed.m_interfaceModel = model;

	const std::unique_ptr<InterfaceDataBase> data = modelData();
	Interface copy(*this);
	// The setup gets a copy because this function is const: what it changes does not reach this
	// interface. It has to come before the conditions are created.
	model->setup(copy, data.get());
	// On failure 'detailed' keeps its type, name, parameters and model but has no references, and
	// both lists are unchanged.
	if (!model->createConditionsImpl(detailed, data.get()))
		return;

	// The names recorded here are those of the conditions appended to 'bcList' below, so
	// assignBoundaryCond() can find them later.
	for (const auto & entry : model->m_newBoundaryConditions)
		detailed.m_bcReferences.push_back(entry.second.m_name);
	for (const auto & entry : model->m_newClimateConditions)
		ccList.push_back(entry.second);
	// Appending may move the list in memory. Pointers that interfaces took from it earlier are
	// then invalid and have to be assigned anew.
	for (const auto & entry : model->m_newBoundaryConditions)
		bcList.push_back(entry.second);
}


// Finds the names by running the real conversion into throwaway objects, so they cannot drift from
// what convertToDetailed() creates.
std::vector<std::string> Interface::generatedBoundaryConditionNames() const {
	std::vector<std::string> names;
	// These types list their conditions explicitly or have none generated, so there is nothing to
	// convert.
	if (m_type == IT_DETAILED || m_type == IT_EXTERNAL)
		return names;
	try {
		// the conversion works with a model of its own: this interface stays as it is
		Interface detailed;
		std::vector<BoundaryCond> generated;
		std::vector<ClimateCond> climate;
		convertToDetailed(detailed, generated, climate);
		for (const BoundaryCond & bc : generated)
			names.push_back(bc.m_name);
	}
	catch (KOR::Exception &) {
		// nothing that can be named: every reference of the interface counts as its own
		names.clear();
	}
	return names;
}


namespace {

/*! Whether a pipe fraction matches a full (1), half (0.5) or quarter (0.25) ring, with a
	tolerance of 0.01 above and below.
*/
bool matchesFraction(double f, double target) {
	// For a target of 0.5 the range is 0.49 to 0.51: 0.505 matches, 0.52 does not.
	return f == target || (f + 0.01 >= target && f <= target + 0.01);
}

/*! One wall of sides around a pipe opening, sorted along the wall. */
struct PipeWall {
	/*! The sides with the element that gives each its width along the wall. */
	std::vector<std::pair<Side *, const Element *> >	m_sides;
	/*! True for a vertical wall (sides normal to x, sorted by y). */
	bool												m_vertical = true;

	double center(const Side & s) const { return m_vertical ? s.m_yCenter : s.m_xCenter; }
	double width(const Element & e) const { return m_vertical ? e.m_dy : e.m_dx; }
	/*! Lower edge of the first side. */
	double start() const {
		// Needs at least one side and the sides in sorted order. Both users of this function leave
		// empty walls out.
		return center(*m_sides.front().first) - width(*m_sides.front().second) / 2;
	}
	/*! Length of the wall from the lower edge of the first to the upper edge of the last side. */
	double extent() const {
		if (m_sides.empty())
			return 0;
		// Measured from outer edge to outer edge, gaps included: two sides with centres 0.05 and
		// 0.15 and a width of 0.1 give 0.2.
		return center(*m_sides.back().first) + width(*m_sides.back().second) / 2 - start();
	}
};

/*! True when the flag is given. */
bool flagGiven(const KOR::Flag & flag) {
	return !flag.m_name.empty();
}

/*! The state of a given flag, else the default. */
bool flagOr(const KOR::Flag & flag, bool defaultState) {
	// A flag that is given but off gives false even when the default is true; the default counts
	// only for a flag without a name.
	return flagGiven(flag) ? flag.m_state : defaultState;
}

/*! Fills the user outdoor record (also the base part of the ASHRAE 160 record). */
void fillOutdoorRecord(const Interface & iface, InterfaceDataOutdoorUser & rec) {
	const KOR::Parameter * para = iface.m_para;
	// A parameter that is not given leaves the preset of the record in place. The values are taken
	// over in base units, without a conversion that could fail.
	auto take = [para](Interface::para_t p, double & field) {
		if (!para[p].name.empty())
			field = para[p].value;
	};
	take(Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, rec.m_heatTransferCoefficient);
	take(Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, rec.m_vaporTransferCoefficient);
	take(Interface::P_OUTDOOR_SD_VALUE, rec.m_sdValue);
	take(Interface::P_OUTDOOR_ADSORPTION_COEFFICIENT, rec.m_absorptionCoefficient);
	take(Interface::P_OUTDOOR_EMISSION_COEFFICIENT, rec.m_emissionCoefficient);
	take(Interface::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, rec.m_rainExposureCoefficient);

	const std::pair<Interface::flag_t, BoundaryCond::condition_t> boundaries[] = {
		{ Interface::F_USE_HEAT_COND, BoundaryCond::BC_HEAT_CONDUCTION },
		{ Interface::F_USE_VAP_DIFF, BoundaryCond::BC_VAPOR_DIFFUSION },
		{ Interface::F_USE_SHORT_WAVE_RADIATION, BoundaryCond::BC_SHORT_WAVE_RADIATION },
		{ Interface::F_USE_LONG_WAVE_RADIATION, BoundaryCond::BC_LONG_WAVE_RADIATION },
		{ Interface::F_USE_STANDARD_RAIN, BoundaryCond::BC_WIND_DRIVEN_RAIN }
	};
	// Any presets of the set are dropped first, so afterwards it holds exactly the boundaries
	// whose flags are enabled.
	rec.m_boundaries.clear();
	for (const auto & b : boundaries) {
		if (iface.m_flag[b.first].isEnabled())
			rec.m_boundaries.insert(b.second);
	}
}

/*! Fills the ground record. A parameter whose unit cannot be converted ends the filling with a
	warning that names it: the record keeps the values set so far and the presets for the rest,
	so that the project can still be opened and corrected.
*/
void fillGroundRecord(const Interface & iface, InterfaceDataGround & rec) {
	rec.m_liquidTransport = flagOr(iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT], false);
	Interface::para_t current = Interface::NUM_P;
	const char * currentUnit = "";
	// the value of a given parameter in the unit, remembering which one is converted
	auto take = [&](Interface::para_t p, const char * unit, double & field) {
		if (iface.m_para[p].name.empty())
			return;
		// Recorded before the conversion, because the handler below needs to know which parameter
		// was being converted when it failed.
		current = p;
		currentUnit = unit;
		field = iface.m_para[p].get_value(KOR::Unit(unit));
	};
	try {
		if (rec.m_groundType == Interface::CTG_DIN4108_3_CRITICAL) {
			take(Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K", rec.m_heatTransferCoefficient);
			take(Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m", rec.m_vaporTransferCoefficient);
		}
		if (rec.m_groundType == Interface::CTG_WTA_6_2_2025) {
			take(Interface::P_GROUND_DEPTH, "m", rec.m_depth);
			take(Interface::P_GROUND_MATERIAL_DIFFUSIVITY, "m2/h", rec.m_materialDiffusivity);
			take(Interface::P_GROUND_PHASE_SHIFT_SURFACE, "h", rec.m_phaseShift);
		}
		// The WTA type keeps its humidity in a field of its own. The reference makes the pressure
		// handling below work on the right one of the two.
		double & relativeHumidity = rec.m_groundType == Interface::CTG_WTA_6_2_2025 ? rec.m_relativeHumidityWTA
																					: rec.m_relativeHumidity;
		// A given capillary pressure wins over the humidity preset; without one, the pressure is
		// derived from the humidity.
		if (!iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE].name.empty())
			take(Interface::P_GROUND_CAPILLARY_PRESSURE, "Pa", rec.m_capillaryPressure);
		else
			rec.m_capillaryPressure = groundCapillaryPressureFromRelativeHumidity(relativeHumidity);
		// Computed back from the pressure in both cases, so that the two quantities of the record
		// agree.
		relativeHumidity = groundRelativeHumidityFromCapillaryPressure(rec.m_capillaryPressure);
	}
	catch (std::exception &) {
		// The failure may have skipped the pressure step above, so this type derives the pair
		// again from its humidity preset.
		if (rec.m_groundType == Interface::CTG_DIN4108_B2_G1M) {
			rec.m_capillaryPressure = groundCapillaryPressureFromRelativeHumidity(rec.m_relativeHumidity);
			rec.m_relativeHumidity = groundRelativeHumidityFromCapillaryPressure(rec.m_capillaryPressure);
		}
		// If nothing had been converted yet, 'current' is still NUM_P, which is no valid index,
		// and the first parameter stands in for it.
		const KOR::Parameter & p = iface.m_para[current < Interface::NUM_P ? current : 0];
		KOR::KOR_Message(KOR::FormatString("Parameter '%1' of interface '%2' cannot be used: '%3' cannot be converted "
										   "into '%4'. Standard values are used for it and the ground parameters "
										   "that follow.")
						 .arg(p.name).arg(iface.m_name).arg(p.toString(true)).arg(currentUnit),
						 KOR::MSG_WARNING, "[Interface::modelData]", -1);
	}
}

/*! The value cut towards zero to an integer; values beyond the range of int are limited to
	it (converting them would be undefined), a value that is no number gives 'fallback'.
*/
int truncatedToInt(double value, int fallback) {
	// Must come first: comparisons with a value that is no number are false, so it would get as
	// far as the cast.
	if (std::isnan(value))
		return fallback;
	if (value >= static_cast<double>(std::numeric_limits<int>::max()))
		return std::numeric_limits<int>::max();
	if (value <= static_cast<double>(std::numeric_limits<int>::min()))
		return std::numeric_limits<int>::min();
	// The cast drops the decimals, so 2.9 gives 2 and -2.9 gives -2.
	return static_cast<int>(value);
}

/*! Fills the custom indoor transfer coefficients as stored. */
void takeIndoorCoefficients(const Interface & iface, double & heatTransferCoefficient, double & vaporTransferCoefficient) {
	// An absent coefficient leaves the caller's preset untouched.
	if (!iface.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].name.empty())
		heatTransferCoefficient = iface.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].value;
	if (!iface.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].name.empty())
		vaporTransferCoefficient = iface.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].value;
}

} // namespace


// Gives each side around a pipe opening its share of the pipe, as the angle under which the pipe
// centre sees it divided by the full circle. Requires assignBoundaryCond() to have run and the
// side indexes and neighbouring elements to be filled in. It also recomputes the area of the
// interface.
void Interface::updatePipeParameters(std::vector<Side> & sides) {
	const char * const FUNC_ID = "[Interface::updatePipeParameters]";
	const BoundaryCond * pipe = nullptr;
	for (const BoundaryCond * bc : m_boundaryConds[BoundaryCond::BC_HEAT_CONDUCTION]) {
		// The first pipe collector decides. An interface without one is left as it is, including
		// its area and side indexes.
		if (bc->m_kind == BoundaryCond::BK_PIPECOLLECTOR) {
			pipe = bc;
			break;
		}
	}
	if (pipe == nullptr)
		return;
	const double f = pipe->m_para[BoundaryCond::P_PIPE_COLLECTOR_MODEL_FRACTION].value;
	// Throws on every call, so the code behind a failed test does not run.
	auto fail = [&](const char * reason) {
		throw KOR::Exception(KOR::FormatString("Boundary condition '%1' referenced from interface '%2'. %3")
							 .arg(pipe->m_name).arg(m_name).arg(reason), FUNC_ID);
	};

	// Sorting is needed because std::unique removes neighbouring duplicates only. A side listed
	// twice would count twice in the area and in the sum of the fractions.
	std::sort(m_sideIndexes.begin(), m_sideIndexes.end());
	m_sideIndexes.erase(std::unique(m_sideIndexes.begin(), m_sideIndexes.end()), m_sideIndexes.end());
	// All indexes are tested before the first access to a side, so an invalid one changes neither
	// the area nor a side.
	for (std::uint32_t index : m_sideIndexes) {
		if (index >= sides.size())
			throw KOR::Exception(KOR::FormatString("Side index %1 of interface '%2' out of range (%3 sides).")
								 .arg(index).arg(m_name).arg(static_cast<unsigned int>(sides.size())), FUNC_ID);
	}
	m_area = 0;
	for (std::uint32_t index : m_sideIndexes)
		m_area += sides[index].m_area;

	// walls around the opening: A left (sides with an element on their left), B right,
	// C top (no element below), D bottom
	PipeWall walls[4];
	walls[2].m_vertical = walls[3].m_vertical = false;
	for (std::uint32_t index : m_sideIndexes) {
		Side & side = sides[index];
		int wall = -1;
		const Element * element = nullptr;
		if (side.m_orientation == Side::X) {
			// An element on the left means that the opening lies to the right of the side, which
			// makes it part of the left wall. The element found also supplies the width along the
			// wall.
			wall = side.m_leftElement != nullptr ? 0 : 1;
			element = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
		}
		else if (side.m_orientation == Side::Y) {
			// For horizontal sides the left element is the one below, so a side that has one
			// belongs to the bottom wall.
			wall = side.m_leftElement != nullptr ? 3 : 2;
			element = side.m_leftElement != nullptr ? side.m_leftElement : side.m_rightElement;
		}
		else {
			continue;
		}
		// a side without any element has no width to measure
		if (element == nullptr)
			throw KOR::Exception(KOR::FormatString("Side %1 of interface '%2' has no neighbouring element.")
								 .arg(static_cast<unsigned int>(index)).arg(m_name), FUNC_ID);
		walls[wall].m_sides.push_back(std::make_pair(&side, element));
	}
	for (PipeWall & w : walls) {
		// start() and extent() read the first and last entry as the ends of the wall, so the sides
		// must be in order along it.
		std::sort(w.m_sides.begin(), w.m_sides.end(),
				  [&w](const std::pair<Side *, const Element *> & l, const std::pair<Side *, const Element *> & r) {
					  return w.center(*l.first) < w.center(*r.first);
				  });
	}

	const bool a = !walls[0].m_sides.empty();
	const bool b = !walls[1].m_sides.empty();
	const bool c = !walls[2].m_sides.empty();
	const bool d = !walls[3].m_sides.empty();
	// Height of the opening, from whichever vertical wall exists, and 0 if there is none. Where
	// both exist they may differ by no more than 1e-6.
	const double e = a ? walls[0].extent() : walls[1].extent();
	if (a && b && std::fabs(walls[0].extent() - walls[1].extent()) > 1e-6)
		fail("Assignment on left and right not equal.");
	// Width of the opening, found in the same way from the horizontal walls.
	const double h = c ? walls[2].extent() : walls[3].extent();
	if (c && d && std::fabs(walls[2].extent() - walls[3].extent()) > 1e-6)
		fail("Assignment on top and bottom not equal.");

	const char * const NO_FIT = "Assignment doesn't fit to heat pipe fraction";
	// The numbers of vertical and horizontal walls tell a full, half or quarter ring apart; the
	// fraction of the boundary condition must agree with the shape found.
	const int vertical = (a ? 1 : 0) + (b ? 1 : 0);
	const int horizontal = (c ? 1 : 0) + (d ? 1 : 0);
	double cx = 0;
	double cy = 0;
	if (vertical + horizontal <= 1)
		fail("Too less assigned sides.");
	else if (vertical == 2 && horizontal == 2) {
		if (!matchesFraction(f, 1))
			fail(NO_FIT);
		// A closed opening has the pipe centre in its middle: a width of 0.4 and a height of 0.2
		// give cx = 0.2 and cy = 0.1.
		cx = h / 2;
		cy = e / 2;
	}
	else if (vertical == 2 && horizontal == 1) {
		// Three walls enclose half of the pipe, with its centre on the open edge. Together they
		// span 180 degrees, which fits a fraction of 0.5.
		if (!matchesFraction(f, 0.5))
			fail(NO_FIT);
		cx = h / 2;
		cy = e;
	}
	else if (horizontal == 2 && vertical == 1) {
		if (!matchesFraction(f, 0.5))
			fail(NO_FIT);
		cx = h;
		cy = e / 2;
	}
	else if (vertical == 1 && horizontal == 1) {
		// Two walls that meet in a corner span 90 degrees seen from the centre at the opposite
		// corner, a quarter of the circle.
		if (!matchesFraction(f, 0.25))
			fail(NO_FIT);
		cx = h;
		cy = e;
	}
	else {
		// two opposite walls only
		fail(NO_FIT);
	}

	// each side sees the pipe centre under the angle between the lines to its two edges
	for (const PipeWall & w : walls) {
		if (w.m_sides.empty())
			continue;
		const double start = w.start();
		for (const std::pair<Side *, const Element *> & s : w.m_sides) {
			// Edges are counted from the start of the wall, so the position of the opening in the
			// construction does not matter.
			const double lower = w.center(*s.first) - w.width(*s.second) / 2 - start;
			const double upper = w.center(*s.first) + w.width(*s.second) / 2 - start;
			const double length = upper - lower;
			double p, q;
			if (w.m_vertical) {
				// Distances from the pipe centre to the two edges of the side. For a vertical wall
				// the offset across is cx, for a horizontal one it is cy.
				p = std::sqrt((cy - lower) * (cy - lower) + cx * cx);
				q = std::sqrt((cy - upper) * (cy - upper) + cx * cx);
			}
			else {
				p = std::sqrt((cx - lower) * (cx - lower) + cy * cy);
				q = std::sqrt((cx - upper) * (cx - upper) + cy * cy);
			}
			// law of cosines; rounding must not push the cosine out of [-1, 1]; a centre on the
			// edge of a side (degenerate widths) gives the side no share
			double fraction = 0;
			if (p > 0 && q > 0) {
				// In a square opening of 0.2 with one side per wall, p * p and q * q are 0.02 and
				// length * length is 0.04. The cosine is 0, the angle 90 degrees and the fraction
				// 0.25, so four walls add up to 1.
				const double cosPhi = std::min(1.0, std::max(-1.0, (p * p + q * q - length * length) / (2 * p * q)));
				fraction = std::acos(cosPhi) / (2 * KOR::PI);
			}
			s.first->m_pipeFraction = fraction;
		}
	}

	double sum = 0;
	for (std::uint32_t index : m_sideIndexes)
		sum += sides[index].m_pipeFraction;
	// A stricter test than matchesFraction(): a fraction of 0.505 passes there for a half ring,
	// but differs from the sum of 0.5 by more than 0.001. The sides already hold their fractions
	// when this throws.
	if (std::fabs(sum - f) > 0.001)
		fail(NO_FIT);
}


// Builds the record that a model takes its numbers from. The caller owns it; null means that the
// type or selection has no record. Given parameters replace the presets of the record, absent ones
// leave them.
std::unique_ptr<InterfaceDataBase> Interface::modelData() const {
	// the value of a given parameter in the unit (a unit that does not fit throws)
	auto take = [this](para_t p, const char * unit, double & field) {
		if (!m_para[p].name.empty())
			field = m_para[p].get_value(KOR::Unit(unit));
	};

	switch (m_type) {
		case IT_ENGINEERING_OUTDOOR : {
			std::unique_ptr<InterfaceDataOutdoorUser> rec;
			if (m_climateTypeOutdoor == CTO_USER_DATA) {
				rec.reset(new InterfaceDataOutdoorUser);
			}
			else if (m_climateTypeOutdoor == CTO_ASHRAE160) {
				std::unique_ptr<InterfaceDataOutdoorASHRAE160> ashrae(new InterfaceDataOutdoorASHRAE160);
				if (!m_para[P_ASHRAE160_RAIN_EXPOSURE_FACTOR].name.empty())
					ashrae->m_rainExposureFactor = m_para[P_ASHRAE160_RAIN_EXPOSURE_FACTOR].value;
				if (!m_para[P_ASHRAE160_RAIN_DEPOSITION_FACTOR].name.empty())
					ashrae->m_rainDepositionFactor = m_para[P_ASHRAE160_RAIN_DEPOSITION_FACTOR].value;
				// The record is filled further through its base type, so the ASHRAE factors set
				// above and the general outdoor values end up in one object.
				rec = std::move(ashrae);
			}
			else {
				return std::unique_ptr<InterfaceDataBase>();
			}
			fillOutdoorRecord(*this, *rec);
			return rec;
		}

		case IT_GROUND_CONTACT : {
			// Covers the unset selection, so the record is not created with a type that does not
			// exist.
			if (m_climateTypeGround >= NUM_CTG)
				return std::unique_ptr<InterfaceDataBase>();
			std::unique_ptr<InterfaceDataGround> rec(new InterfaceDataGround(m_climateTypeGround));
			// Unlike the indoor records, this one reports a unit that does not fit as a warning
			// and goes on with presets.
			fillGroundRecord(*this, *rec);
			return rec;
		}

		case IT_ENGINEERING_INDOOR :
			switch (m_climateTypeIndoor) {
				case CTI_WTA : {
					std::unique_ptr<InterfaceDataIndoorWTA2014> rec(new InterfaceDataIndoorWTA2014(m_indoorWTAType));
					// The curve and coefficients in the parameters count only for user data; the
					// other WTA types keep what the record sets for them.
					if (m_indoorWTAType == WTA_USER_DATA) {
						takeIndoorCoefficients(*this, rec->m_heatTransferCoefficient, rec->m_vaporTransferCoefficient);
						// This record holds the limits in C and %, so they are converted into
						// these units and not taken as stored.
						take(P_WTA_HIGH_TEMPERATURE, "C", rec->m_temperatureHigh);
						take(P_WTA_LOW_TEMPERATURE, "C", rec->m_temperatureLow);
						take(P_WTA_HIGH_RELATIVE_HUMIDITY, "%", rec->m_relativeHumidityHigh);
						take(P_WTA_LOW_RELATIVE_HUMIDITY, "%", rec->m_relativeHumidityLow);
					}
					return rec;
				}
				case CTI_WTA2025 : {
					std::unique_ptr<InterfaceDataIndoorWTA2025> rec(new InterfaceDataIndoorWTA2025(m_indoorWTAType));
					// Cooling is on here unless the flag switches it off, while the intermediate
					// ASHRAE 160 model below has it off unless switched on.
					rec->m_useCooling = flagOr(m_flag[F_USE_INDOOR_COOLING], true);
					return rec;
				}
				case CTI_ASHRAE160_SIMPLIFIED : {
					std::unique_ptr<InterfaceDataIndoorASHRAE160Simplified> rec(new InterfaceDataIndoorASHRAE160Simplified);
					rec->m_useCooling = flagOr(m_flag[F_USE_INDOOR_COOLING], true);
					takeIndoorCoefficients(*this, rec->m_heatTransferCoefficient, rec->m_vaporTransferCoefficient);
					return rec;
				}
				case CTI_ASHRAE160_INTERMEDIATE : {
					std::unique_ptr<InterfaceDataIndoorASHRAE160Intermediate> rec(
								new InterfaceDataIndoorASHRAE160Intermediate);
					rec->m_useCooling = flagOr(m_flag[F_USE_INDOOR_COOLING], false);
					rec->m_dehumidify = flagOr(m_flag[F_ASHRAE160_DEHUMIDIFY], false);
					// Selections that are not given are replaced by residential use and standard
					// ventilation, so the model does not meet a NUM_ value.
					rec->m_occupancyType = m_indoorASHRAE160Occupancy != NUM_ASO ? m_indoorASHRAE160Occupancy
																				 : ASO_RESIDENTIAL;
					rec->m_ventilationType = m_indoorASHRAE160Ventilation != NUM_ASV ? m_indoorASHRAE160Ventilation
																					 : ASV_DEFAULT_STANDARD;
					rec->m_jettedTub = flagOr(m_flag[F_ASHRAE160_JETTED_TUB], false);
					takeIndoorCoefficients(*this, rec->m_heatTransferCoefficient, rec->m_vaporTransferCoefficient);
					// The number is cut to an integer, 3.7 to 3, and the preset of the record
					// remains for a value that is no number.
					if (!m_para[P_ASHRAE160_BEDROOMS].name.empty())
						rec->m_bedrooms = truncatedToInt(m_para[P_ASHRAE160_BEDROOMS].get_value(KOR::Unit("---")),
														 rec->m_bedrooms);
					take(P_ASHRAE160_MOISTURE_GENERATION_RATE, "kg/s", rec->m_moistureGenerationRate);
					take(P_ASHRAE160_BUILDING_VOLUME, "m3", rec->m_buildingVolume);
					take(P_ASHRAE160_AIR_CHANGE_RATE, "1/h", rec->m_airChangeRate);
					take(P_ASHRAE160_HUMIDITY_SETPOINT, "---", rec->m_humiditySetpoint);
					return rec;
				}
				case CTI_USER_DATA : {
					std::unique_ptr<InterfaceDataIndoorUser> rec(new InterfaceDataIndoorUser(m_climateTypeIndoor));
					// Unlike the WTA record, this one holds K and a fraction: 20 C is stored as
					// 293.15 and 50 % as 0.5.
					if (!m_para[P_CUSTOM_INDOOR_TEMPERATURE].name.empty())
						rec->m_temperature = m_para[P_CUSTOM_INDOOR_TEMPERATURE].get_value(KOR::Unit("C")) + 273.15;
					if (!m_para[P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].name.empty())
						rec->m_relativeHumidity = m_para[P_CUSTOM_INDOOR_RELATIVE_HUMIDITY].get_value(KOR::Unit("%")) / 100;
					takeIndoorCoefficients(*this, rec->m_heatTransferCoefficient, rec->m_vaporTransferCoefficient);
					return rec;
				}
				default :
					return std::unique_ptr<InterfaceDataBase>();
			}

		// Detailed and external interfaces arrive here, as does an unset type: they have no
		// record.
		default :
			return std::unique_ptr<InterfaceDataBase>();
	}
}

} // namespace HYGRION
