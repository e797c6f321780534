// The interface models of every interface type and variant: the standard climate model each
// one creates, the boundary and climate conditions each one generates, and the creation of the
// model of an interface.

#include <memory>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_Unit.h>

#include "HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h"
#include "HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h"
#include "HYGRION_ClimateModelDataConstantTemperatureRH.h"
#include "HYGRION_ClimateModelDataDIN4108CriticalGround.h"
#include "HYGRION_ClimateModelDataLocationData.h"
#include "HYGRION_ClimateModelDataNothing.h"
#include "HYGRION_ClimateModelDataWTA2014Indoor.h"
#include "HYGRION_ClimateModelDataWTA2025Ground.h"
#include "HYGRION_ClimateModelDataWTA2025Indoor.h"
#include "HYGRION_InterfaceDataGround.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h"
#include "HYGRION_InterfaceDataIndoorASHRAE160Simplified.h"
#include "HYGRION_InterfaceDataIndoorUser.h"
#include "HYGRION_InterfaceDataIndoorWTA2014.h"
#include "HYGRION_InterfaceDataIndoorWTA2025.h"
#include "HYGRION_InterfaceDataOutdoorASHRAE160.h"
#include "HYGRION_InterfaceDataOutdoorUser.h"
#include "HYGRION_InterfaceHelper.h"
#include "HYGRION_InterfaceModelBaseDefault.h"
#include "HYGRION_InterfaceModelBaseTemplate.h"
#include "HYGRION_KeywordList.h"

namespace HYGRION {

namespace {

// The two ids go with the exception that requiredRecord throws, so a caught error tells which step
// lacked its record: building the climate model or building the conditions. The steps belong in
// that order. createClimateModel fills m_climateModel, and most createConditionsImpl variants then
// read that model to fill m_newClimateConditions and m_newBoundaryConditions.
const char * const FUNC_CLIMATE_MODEL = "[InterfaceModelBase::createClimateModel]";
const char * const FUNC_CONDITIONS = "[InterfaceModelBase::createConditionsImpl]";

using I = Interface;

/*! The record of class R; a missing record or one of another class cannot make a model. */
template <typename R>
const R & requiredRecord(const InterfaceDataBase * data, const std::string & interfaceName, const char * functionId) {
	// The pointer form of dynamic_cast gives null both for null data and for a record of an
	// unrelated class, so a single check covers both cases. A record of a class derived from R
	// passes as well. The returned reference points into the caller's record, which has to outlive
	// its use.
	const R * record = dynamic_cast<const R *>(data);
	if (record == nullptr)
		throw KOR::Exception(KOR::FormatString("Cannot create model for interface '%1'.").arg(interfaceName),
							 functionId);
	return *record;
}

/*! An InterfaceType with only the indoor climate type selected. */
InterfaceType indoorType(I::climateTypeIndoor_t climateType) {
	// The NUM_ values fill the slots of the other sides. They lie past the last table index, so
	// they count as "nothing selected": select() answers such a value with the fallback model.
	return InterfaceType(I::IT_ENGINEERING_INDOOR, climateType, I::NUM_CTO, I::NUM_CTG);
}

/*! An InterfaceType with only the ground climate type selected. */
InterfaceType groundType(I::climateTypeGround_t climateType) {
	// Counterpart of indoorType for the ground: the indoor and outdoor slots get their NUM_
	// values, so the variant stands in the last slot alone.
	return InterfaceType(I::IT_GROUND_CONTACT, I::NUM_CTI, I::NUM_CTO, climateType);
}

/*! Stores a prepared climate model in the interface model. */
void setPreparedModel(InterfaceModelBase & model, std::shared_ptr<ClimateModelDataBase> climateModel) {
	// The model is stored before it is prepared, so an exception from prepareClimateCond leaves an
	// unprepared climate model in place. Callers set their input fields on the climate model
	// before they call this function, because preparation runs right here.
	model.m_climateModel = climateModel;
	climateModel->prepareClimateCond();
}

/*! A prepared constant climate of the temperature (C) and relative humidity (%). */
void setConstantModel(InterfaceModelBase & model, const InterfaceType & type, const std::string & interfaceName,
					  double temperature, double relativeHumidity)
{
	// Temperature and humidity are assigned before setPreparedModel, since that call starts the
	// preparation at once. The units differ from those of the records and tables, which hold
	// kelvin and fractions; callers convert, so 293.15 and 0.5 arrive here as 20 and 50.
	auto climateModel = std::make_shared<ClimateModelDataConstantTemperatureRH>(type, interfaceName);
	climateModel->m_temperature = temperature;
	climateModel->m_relativeHumidity = relativeHumidity;
	setPreparedModel(model, climateModel);
}

/*! A climate model that needs and prepares nothing. */
void setNothingModel(InterfaceModelBase & model, const InterfaceType & type, const std::string & interfaceName) {
	// A model object is stored even though it has no content, so m_climateModel is not null for
	// these variants. No preparation is started.
	model.m_climateModel = std::make_shared<ClimateModelDataNothing>(type, interfaceName);
}

/*! Takes over the Temperature and RelativeHumidity conditions of the climate model (a default
	condition where the climate model has none).
*/
void takeOverClimateConditions(InterfaceModelBase & model) {
	// Both quantities are written on every call, found or not. That is what lets newClimateName
	// use at() afterwards without an out-of-range exception. Entries of other quantities, such as
	// the pressure head, are left as they are.
	for (ClimateCond::condition_t quantity : { ClimateCond::CC_TEMPERATURE, ClimateCond::CC_RELATIVE_HUMIDITY }) {
		ClimateCond cc;
		if (model.m_climateModel) {
			// find is used instead of the index operator so that looking up a missing quantity
			// does not add an empty entry to the climate model's own map.
			auto it = model.m_climateModel->m_climateConditions.find(quantity);
			if (it != model.m_climateModel->m_climateConditions.end())
				cc = it->second;
		}
		// The assignment replaces a condition left from an earlier run, so repeated calls do not
		// pile up old values for these two quantities.
		model.m_newClimateConditions[quantity] = cc;
	}
}

/*! True when the climate model needs no data of the location climate. */
bool climateModelComplete(const InterfaceModelBase & model) {
	// The null test comes first, so a call before createClimateModel gives false and does not
	// dereference an empty pointer.
	return model.m_climateModel && model.m_climateModel->isComplete();
}

/*! Name of a generated climate condition. */
const std::string & newClimateName(const InterfaceModelBase & model, ClimateCond::condition_t quantity) {
	// at() throws when the quantity has no entry, so takeOverClimateConditions has to run first.
	// The result is a reference into the map, not a copy; it stays valid while that entry exists.
	return model.m_newClimateConditions.at(quantity).m_name;
}

/*! Writes the variant and the other-side type of the interface type into the interface. */
void writeSelection(I & iface, I::type_t type, int variant) {
	// The variant arrives as a plain int and is cast back to the enumeration that belongs to the
	// type, so the caller must pass a pair that fits. Only the field of that one side is written;
	// the climate types of the other two sides keep their values. A type without variants leaves
	// the interface unchanged.
	switch (type) {
		case I::IT_ENGINEERING_INDOOR :
			iface.m_climateTypeIndoor = static_cast<I::climateTypeIndoor_t>(variant);
			iface.m_otherSideType = I::OS_INDOOR;
			break;
		case I::IT_ENGINEERING_OUTDOOR :
			iface.m_climateTypeOutdoor = static_cast<I::climateTypeOutdoor_t>(variant);
			iface.m_otherSideType = I::OS_OUTDOOR;
			break;
		case I::IT_GROUND_CONTACT :
			iface.m_climateTypeGround = static_cast<I::climateTypeGround_t>(variant);
			iface.m_otherSideType = I::OS_GROUND;
			break;
		default :
			break;
	}
}

void setFlag(I & iface, I::flag_t flag, bool state) {
	// The keyword is stored next to the state, so the entry carries its own name as well as its
	// position in the array.
	iface.m_flag[flag].m_name = KeywordList::Keyword("Interface::flag_t", flag);
	iface.m_flag[flag].m_state = state;
}

void setParameter(I & iface, I::para_t para, double value, const char * unit) {
	// The value is stored together with the unit it is given in, so the unit text has to match the
	// number that the caller passes. Nothing is converted here.
	iface.m_para[para].set(KeywordList::Keyword("Interface::para_t", para), value, KOR::Unit(unit));
}

/*! The conditions of every indoor variant: the climate model's temperature and humidity, the
	variant written into the interface, and the heat conduction and vapour diffusion exchanges.
	False, with nothing built, when completeness is asked and the climate model is incomplete.
*/
bool createIndoorConditions(InterfaceModelBase & model, I & iface, I::climateTypeIndoor_t variant,
							bool askCompleteness, double heatTransferCoefficient, double vaporTransferCoefficient)
{
	// The take-over comes before the completeness test, so on a false result the two climate
	// conditions have already been replaced, while the interface and the boundary conditions are
	// still untouched. With askCompleteness off, the function goes on even without a climate model
	// and returns true.
	takeOverClimateConditions(model);
	if (askCompleteness && !climateModelComplete(model))
		return false;
	writeSelection(iface, I::IT_ENGINEERING_INDOOR, variant);
	// Both names refer into m_newClimateConditions. The statements below write to the boundary map
	// alone, so the references stay valid until the end.
	const std::string & tName = newClimateName(model, ClimateCond::CC_TEMPERATURE);
	const std::string & rhName = newClimateName(model, ClimateCond::CC_RELATIVE_HUMIDITY);
	model.m_newBoundaryConditions[BoundaryCond::BC_HEAT_CONDUCTION] =
			createBoundaryHeatFluxExchange(heatTransferCoefficient, tName, iface.m_name, I::IT_ENGINEERING_INDOOR);
	// The 0 stands where the outdoor variants pass the sd value of their record: indoor surfaces
	// get no additional sd value. Vapour diffusion needs both climate names, heat conduction just
	// the temperature.
	model.m_newBoundaryConditions[BoundaryCond::BC_VAPOR_DIFFUSION] =
			createBoundaryVaporDiffusionExchange(vaporTransferCoefficient, 0, tName, rhName, iface.m_name,
												 I::IT_ENGINEERING_INDOOR);
	return true;
}

/*! Indoor DIN 4108 variants: constant 20 C and 50 % with the standard coefficients. */
void createDIN4108IndoorClimateModel(InterfaceModelBase & model, I::climateTypeIndoor_t variant,
									 const std::string & interfaceName)
{
	// The table holds kelvin and fractions, the constant climate wants degrees Celsius and
	// percent: 293.15 becomes 20 and 0.5 becomes 50.
	const InterfaceInfo info = indoorConditions(variant);
	setConstantModel(model, indoorType(variant), interfaceName, info.temperature - 273.15,
					 info.relativeHumidity * 100);
}

bool createDIN4108IndoorConditions(InterfaceModelBase & model, I & iface, I::climateTypeIndoor_t variant) {
	const InterfaceInfo info = indoorConditions(variant);
	// The convective and radiant parts are added because a single heat exchange condition carries
	// both; parts of 3 and 5, say, would give a coefficient of 8. Completeness is asked, so the
	// result is false if the climate model has not been created before.
	return createIndoorConditions(model, iface, variant, true,
								  info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient,
								  info.vaporTransferCoefficient);
}

/*! The outdoor boundary conditions that the user or ASHRAE 160 record switches on, all
	referring to the location climate; the driving rain of the ASHRAE 160 variant uses its
	rain model.
*/
void createLocationOutdoorConditions(InterfaceModelBase & model, I & iface, I::climateTypeOutdoor_t variant,
									 const InterfaceDataOutdoorUser & rec)
{
	// This path skips takeOverClimateConditions. The boundary conditions name the location
	// climates directly, so no new climate condition is generated and the climate model is not
	// consulted.
	writeSelection(iface, I::IT_ENGINEERING_OUTDOOR, variant);
	const I::type_t type = I::IT_ENGINEERING_OUTDOOR;
	const std::string & name = iface.m_name;
	// A short name for the lookup that gives the name under which the location climate of a
	// quantity is known. These names take the place of the generated ones that the indoor variants
	// use.
	auto loc = [](ClimateCond::condition_t quantity) { return ClimateCond::locationClimateName(quantity); };
	std::map<BoundaryCond::condition_t, BoundaryCond> & bcs = model.m_newBoundaryConditions;

	// Each block adds its entry just when the record switches that boundary on. A boundary that is
	// off is skipped, not erased, so an entry that is already in the map would stay.
	if (rec.hasBoundary(BoundaryCond::BC_HEAT_CONDUCTION))
		bcs[BoundaryCond::BC_HEAT_CONDUCTION] = createBoundaryHeatFluxExchange(rec.m_heatTransferCoefficient,
																			   loc(ClimateCond::CC_TEMPERATURE), name, type);
	if (rec.hasBoundary(BoundaryCond::BC_VAPOR_DIFFUSION))
		bcs[BoundaryCond::BC_VAPOR_DIFFUSION] = createBoundaryVaporDiffusionExchange(
					rec.m_vaporTransferCoefficient, rec.m_sdValue, loc(ClimateCond::CC_TEMPERATURE),
					loc(ClimateCond::CC_RELATIVE_HUMIDITY), name, type);
	// Short-wave radiation refers to two location climates, the direct and the diffuse part, with
	// one absorption coefficient for both.
	if (rec.hasBoundary(BoundaryCond::BC_SHORT_WAVE_RADIATION))
		bcs[BoundaryCond::BC_SHORT_WAVE_RADIATION] = createShortwaveRadStandardModel(
					rec.m_absorptionCoefficient, loc(ClimateCond::CC_SW_RADIATION_DIRECT),
					loc(ClimateCond::CC_SW_RADIATION_DIFFUSE), name, type);
	if (rec.hasBoundary(BoundaryCond::BC_LONG_WAVE_RADIATION))
		bcs[BoundaryCond::BC_LONG_WAVE_RADIATION] = createLongwaveRadExchange(
					rec.m_emissionCoefficient, loc(ClimateCond::CC_LW_RADIATION_SKY_EMISSION), name, type);
	if (rec.hasBoundary(BoundaryCond::BC_WIND_DRIVEN_RAIN)) {
		// The cast takes the address of the record, so a plain user record gives null here and
		// does not throw as a cast to a reference would.
		const auto * ashrae = dynamic_cast<const InterfaceDataOutdoorASHRAE160 *>(&rec);
		// Both tests matter. The user variant also accepts an ASHRAE 160 record, because that
		// class derives from the user record; the variant test then keeps it on the general rain
		// model with its single exposure coefficient. The ASHRAE 160 model takes an exposure
		// factor and a deposition factor instead.
		if (variant == I::CTO_ASHRAE160 && ashrae != nullptr)
			bcs[BoundaryCond::BC_WIND_DRIVEN_RAIN] = createDrivingRainASHRAE160(
						ashrae->m_rainExposureFactor, ashrae->m_rainDepositionFactor, rec.m_minRainTemperature,
						loc(ClimateCond::CC_RAIN_FLUX_HORIZONTAL), loc(ClimateCond::CC_WIND_DIRECTION),
						loc(ClimateCond::CC_WIND_VELOCITY), loc(ClimateCond::CC_RELATIVE_HUMIDITY),
						loc(ClimateCond::CC_TEMPERATURE), name, type);
		else
			bcs[BoundaryCond::BC_WIND_DRIVEN_RAIN] = createDrivingRain(
						rec.m_rainExposureCoefficient, rec.m_minRainTemperature,
						loc(ClimateCond::CC_RAIN_FLUX_HORIZONTAL), loc(ClimateCond::CC_WIND_DIRECTION),
						loc(ClimateCond::CC_WIND_VELOCITY), loc(ClimateCond::CC_RELATIVE_HUMIDITY),
						loc(ClimateCond::CC_TEMPERATURE), name, type);
	}
}

/*! With a ground record whose liquid transport is on: a constant pressure-head climate of the
	record's capillary pressure and a water contact to it and the temperature.
*/
void appendGroundWaterContactIfEnabled(I & iface, const InterfaceDataGround * rec, const std::string & temperatureName,
									   std::map<ClimateCond::condition_t, ClimateCond> & newClimateConditions,
									   std::map<BoundaryCond::condition_t, BoundaryCond> & newBoundaryConditions)
{
	// Without a ground record there is no capillary pressure to use, so a ground variant that runs
	// on its table values gets no water contact.
	if (rec == nullptr || !rec->m_liquidTransport)
		return;
	// The climate is stored first because the water contact below reads its name back from the
	// map. The name is built with the ground type found in the interface, so writeSelection must
	// have run before; otherwise it would be formed with the previous selection.
	newClimateConditions[ClimateCond::CC_PRESSURE_HEAD] =
			createGroundPressureHeadClimate(rec->m_capillaryPressure, groundType(iface.m_climateTypeGround), iface.m_name);
	newBoundaryConditions[BoundaryCond::BC_WATER_CONTACT] =
			createBoundaryWaterContactSurfaceValue(temperatureName,
												   newClimateConditions[ClimateCond::CC_PRESSURE_HEAD].m_name,
												   iface.m_name, I::IT_GROUND_CONTACT);
}

/*! Heat conduction and vapour diffusion to the ground climate, then the water contact. */
void createGroundBoundaries(InterfaceModelBase & model, I & iface, const InterfaceDataGround * rec,
							double heatTransferCoefficient, double vaporTransferCoefficient,
							const std::string & temperatureName, const std::string & relativeHumidityName)
{
	// temperatureName and relativeHumidityName may refer into m_newClimateConditions. The water
	// contact step below inserts into that same map while temperatureName is in use; this works
	// because std::map keeps references to its elements valid on insertion. A vector-like
	// container would break it.
	model.m_newBoundaryConditions[BoundaryCond::BC_HEAT_CONDUCTION] =
			createBoundaryHeatFluxExchange(heatTransferCoefficient, temperatureName, iface.m_name, I::IT_GROUND_CONTACT);
	model.m_newBoundaryConditions[BoundaryCond::BC_VAPOR_DIFFUSION] =
			createBoundaryVaporDiffusionExchange(vaporTransferCoefficient, 0, temperatureName, relativeHumidityName,
												 iface.m_name, I::IT_GROUND_CONTACT);
	// The two maps are passed on separately since this step can extend both: a pressure-head
	// climate and the water contact that refers to it.
	appendGroundWaterContactIfEnabled(iface, rec, temperatureName, model.m_newClimateConditions,
									  model.m_newBoundaryConditions);
}

/*! The DIN 4108 ground variants with a constant or sine climate model: coefficients of the
	record or of the standard table, then the climate model's conditions (completeness asked).
*/
bool createDIN4108GroundConditions(InterfaceModelBase & model, I & iface, I::climateTypeGround_t variant,
								   const InterfaceDataBase * data)
{
	// The record is optional here, unlike in the variants that use requiredRecord. Null data or a
	// record of another class selects the standard table and raises no error.
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	const InterfaceInfo info = groundConditions(variant);
	// The record holds one total heat transfer coefficient, the table holds its convective and
	// radiant parts, which are therefore added. A record replaces both coefficients, h and beta;
	// the values are not mixed.
	const double h = rec != nullptr ? rec->m_heatTransferCoefficient
									: info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient;
	const double beta = rec != nullptr ? rec->m_vaporTransferCoefficient : info.vaporTransferCoefficient;
	takeOverClimateConditions(model);
	// Returning here leaves the interface and the boundary conditions as they were. The two
	// climate conditions have already been replaced by the line above.
	if (!climateModelComplete(model))
		return false;
	// The selection has to be written before the boundaries are created, because the pressure-head
	// climate is named after the ground type stored in the interface.
	writeSelection(iface, I::IT_GROUND_CONTACT, variant);
	createGroundBoundaries(model, iface, rec, h, beta, newClimateName(model, ClimateCond::CC_TEMPERATURE),
						   newClimateName(model, ClimateCond::CC_RELATIVE_HUMIDITY));
	return true;
}

} // namespace


// *** Indoor climates ***

template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_DOWNWARDS>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	// The three DIN 4108 indoor variants differ just in the variant they pass on, which picks the
	// row of the standard table. They read no record, so data may be null.
	createDIN4108IndoorClimateModel(*this, I::CTI_DIN4108_2001_DOWNWARDS, interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_DOWNWARDS>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * /*data*/)
{
	// This works on the climate model stored by createClimateModel and returns false when there is
	// none or when it is incomplete.
	return createDIN4108IndoorConditions(*this, iface, I::CTI_DIN4108_2001_DOWNWARDS);
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_HORIZONTAL>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	createDIN4108IndoorClimateModel(*this, I::CTI_DIN4108_2001_HORIZONTAL, interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_HORIZONTAL>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * /*data*/)
{
	return createDIN4108IndoorConditions(*this, iface, I::CTI_DIN4108_2001_HORIZONTAL);
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2014>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	createDIN4108IndoorClimateModel(*this, I::CTI_DIN4108_2014, interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2014>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * /*data*/)
{
	return createDIN4108IndoorConditions(*this, iface, I::CTI_DIN4108_2014);
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_WTA>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	// This variant has no standard values to fall back on: without a matching record the call
	// throws before the climate model is touched.
	const auto & rec = requiredRecord<InterfaceDataIndoorWTA2014>(data, interfaceName, FUNC_CLIMATE_MODEL);
	setPreparedModel(*this, std::make_shared<ClimateModelDataWTA2014Indoor>(indoorType(I::CTI_WTA), interfaceName, rec));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_WTA>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorWTA2014>(data, iface.m_name, FUNC_CONDITIONS);
	// The result can be ignored, because with completeness not asked the helper returns true on
	// every path. The conditions are thus generated even when the climate model still lacks data
	// of the location climate.
	createIndoorConditions(*this, iface, I::CTI_WTA, false, rec.m_heatTransferCoefficient,
						   rec.m_vaporTransferCoefficient);
	// The helper writes only the fields that all indoor variants share, so the type chosen in the
	// record is copied into the interface separately.
	iface.m_indoorWTAType = rec.m_wtaType;
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_WTA2025>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	// The 2014 and 2025 variants need different record classes. A record of the one does not serve
	// the other unless it is derived from it; the call then throws.
	const auto & rec = requiredRecord<InterfaceDataIndoorWTA2025>(data, interfaceName, FUNC_CLIMATE_MODEL);
	setPreparedModel(*this, std::make_shared<ClimateModelDataWTA2025Indoor>(indoorType(I::CTI_WTA2025), interfaceName,
																			rec));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_WTA2025>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorWTA2025>(data, iface.m_name, FUNC_CONDITIONS);
	// As for the 2014 variant, completeness is not asked, so the helper's result is true and needs
	// no test.
	createIndoorConditions(*this, iface, I::CTI_WTA2025, false, rec.m_heatTransferCoefficient,
						   rec.m_vaporTransferCoefficient);
	iface.m_indoorWTAType = rec.m_wtaType;
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_SIMPLIFIED>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorASHRAE160Simplified>(data, interfaceName, FUNC_CLIMATE_MODEL);
	// The whole record is handed to the climate model, whereas the constant climates receive two
	// converted numbers.
	setPreparedModel(*this, std::make_shared<ClimateModelDataASHRAE160SimplifiedIndoor>(
						 indoorType(I::CTI_ASHRAE160_SIMPLIFIED), interfaceName, rec));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_SIMPLIFIED>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorASHRAE160Simplified>(data, iface.m_name, FUNC_CONDITIONS);
	createIndoorConditions(*this, iface, I::CTI_ASHRAE160_SIMPLIFIED, false, rec.m_heatTransferCoefficient,
						   rec.m_vaporTransferCoefficient);
	// The cooling choice is not part of the conditions, so it is stored in the interface as a
	// named flag, with its state written for both on and off.
	setFlag(iface, I::F_USE_INDOOR_COOLING, rec.m_useCooling);
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_INTERMEDIATE>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorASHRAE160Intermediate>(data, interfaceName, FUNC_CLIMATE_MODEL);
	// The climate model is built from the record in createClimateModel; createConditionsImpl
	// receives the record again to write its settings into the interface. Both calls should get
	// the same record, or the interface would describe settings that its climate was not computed
	// with.
	setPreparedModel(*this, std::make_shared<ClimateModelDataASHRAE160IntermediateIndoor>(
						 indoorType(I::CTI_ASHRAE160_INTERMEDIATE), interfaceName, rec));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_INTERMEDIATE>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorASHRAE160Intermediate>(data, iface.m_name, FUNC_CONDITIONS);
	// The shared part runs first and the settings follow. The helper cannot stop early here, since
	// completeness is not asked.
	createIndoorConditions(*this, iface, I::CTI_ASHRAE160_INTERMEDIATE, false, rec.m_heatTransferCoefficient,
						   rec.m_vaporTransferCoefficient);
	// every setting becomes explicit in the interface, also those left at their defaults
	iface.m_indoorASHRAE160Occupancy = rec.m_occupancyType;
	iface.m_indoorASHRAE160Ventilation = rec.m_ventilationType;
	setFlag(iface, I::F_USE_INDOOR_COOLING, rec.m_useCooling);
	setFlag(iface, I::F_ASHRAE160_DEHUMIDIFY, rec.m_dehumidify);
	setFlag(iface, I::F_ASHRAE160_JETTED_TUB, rec.m_jettedTub);
	// The two coefficients already went into the boundary conditions above. They are written again
	// as parameters of the interface, so both places come from the same record fields.
	setParameter(iface, I::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, rec.m_heatTransferCoefficient, "W/m2K");
	setParameter(iface, I::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, rec.m_vaporTransferCoefficient, "s/m");
	// Parameters hold floating-point values, so the count is converted: 3 bedrooms are stored as
	// 3.0 with the unit "---".
	setParameter(iface, I::P_ASHRAE160_BEDROOMS, static_cast<double>(rec.m_bedrooms), "---");
	setParameter(iface, I::P_ASHRAE160_MOISTURE_GENERATION_RATE, rec.m_moistureGenerationRate, "kg/s");
	setParameter(iface, I::P_ASHRAE160_BUILDING_VOLUME, rec.m_buildingVolume, "m3");
	setParameter(iface, I::P_ASHRAE160_AIR_CHANGE_RATE, rec.m_airChangeRate, "1/h");
	// The setpoint is stored as the record holds it, with the unit "---" and no factor of 100,
	// unlike the humidities passed to the constant climates, which are converted to percent.
	setParameter(iface, I::P_ASHRAE160_HUMIDITY_SETPOINT, rec.m_humiditySetpoint, "---");
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_USER_DATA>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorUser>(data, interfaceName, FUNC_CLIMATE_MODEL);
	// The user's values take the same path as the DIN 4108 constants: a record with 295.15 K and
	// 0.6 gives a constant climate of 22 C and 60 %.
	setConstantModel(*this, indoorType(I::CTI_USER_DATA), interfaceName, rec.m_temperature - 273.15,
					 rec.m_relativeHumidity * 100);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_INDOOR, I::CTI_USER_DATA>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto & rec = requiredRecord<InterfaceDataIndoorUser>(data, iface.m_name, FUNC_CONDITIONS);
	// Completeness is asked here, so unlike in the WTA and ASHRAE 160 variants the helper's result
	// matters and is passed on to the caller.
	return createIndoorConditions(*this, iface, I::CTI_USER_DATA, true, rec.m_heatTransferCoefficient,
								  rec.m_vaporTransferCoefficient);
}


// *** Outdoor climates ***

template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_DIN4108>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	// The full type is spelled out with the outdoor slot set, as the two small helpers cover the
	// indoor and ground sides.
	const InterfaceInfo info = outdoorConditions(I::CTO_DIN4108);
	setConstantModel(*this, InterfaceType(I::IT_ENGINEERING_OUTDOOR, I::NUM_CTI, I::CTO_DIN4108, I::NUM_CTG),
					 interfaceName, info.temperature - 273.15, info.relativeHumidity * 100);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_DIN4108>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * /*data*/)
{
	// These are the same steps as for the indoor variants: take over, test, write the selection,
	// create the two exchanges. The indoor helper cannot be reused since it writes the indoor
	// selection and creates its boundaries for the indoor type.
	takeOverClimateConditions(*this);
	if (!climateModelComplete(*this))
		return false;
	writeSelection(iface, I::IT_ENGINEERING_OUTDOOR, I::CTO_DIN4108);
	const InterfaceInfo info = outdoorConditions(I::CTO_DIN4108);
	// The names refer to the generated constant climate, so this variant does not depend on the
	// location climate as the two other outdoor variants do.
	const std::string & tName = newClimateName(*this, ClimateCond::CC_TEMPERATURE);
	const std::string & rhName = newClimateName(*this, ClimateCond::CC_RELATIVE_HUMIDITY);
	m_newBoundaryConditions[BoundaryCond::BC_HEAT_CONDUCTION] = createBoundaryHeatFluxExchange(
				info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient, tName, iface.m_name,
				I::IT_ENGINEERING_OUTDOOR);
	// The sd value is a fixed 0, where the user and ASHRAE 160 variants pass the one of their
	// record.
	m_newBoundaryConditions[BoundaryCond::BC_VAPOR_DIFFUSION] = createBoundaryVaporDiffusionExchange(
				info.vaporTransferCoefficient, 0, tName, rhName, iface.m_name, I::IT_ENGINEERING_OUTDOOR);
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_USER_DATA>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	// No record is needed to create the climate model, so null data is accepted here. The
	// conditions step of the same variant does require its record.
	setPreparedModel(*this, std::make_shared<ClimateModelDataLocationData>(m_interfaceType, interfaceName));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_USER_DATA>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	// A missing record throws instead of giving false, since without it nothing tells which
	// boundaries are switched on. A record of the ASHRAE 160 class is accepted too, being derived
	// from the user record.
	const auto & rec = requiredRecord<InterfaceDataOutdoorUser>(data, iface.m_name, FUNC_CONDITIONS);
	createLocationOutdoorConditions(*this, iface, I::CTO_USER_DATA, rec);
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_ASHRAE160>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	// The climate model is of the same class as for the user variant; the interface type passed to
	// it tells the two apart. The real difference lies in the conditions, where driving rain
	// follows another model.
	setPreparedModel(*this, std::make_shared<ClimateModelDataLocationData>(m_interfaceType, interfaceName));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_ENGINEERING_OUTDOOR, I::CTO_ASHRAE160>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	// The more specific class is demanded here, so a plain user record throws. With it, the cast
	// inside createLocationOutdoorConditions succeeds and the ASHRAE 160 rain factors are used.
	const auto & rec = requiredRecord<InterfaceDataOutdoorASHRAE160>(data, iface.m_name, FUNC_CONDITIONS);
	createLocationOutdoorConditions(*this, iface, I::CTO_ASHRAE160, rec);
	return true;
}


// *** Detailed interfaces ***

template <>
void InterfaceModelBaseTemplate<I::IT_DETAILED, -1>::createClimateModel(const std::string & interfaceName,
																		const InterfaceDataBase * /*data*/)
{
	// No variant exists for this type, so each of the three climate slots gets its NUM_ value.
	setNothingModel(*this, InterfaceType(I::IT_DETAILED, I::NUM_CTI, I::NUM_CTO, I::NUM_CTG), interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_DETAILED, -1>::createConditionsImpl(Interface & /*iface*/,
																		  const InterfaceDataBase * /*data*/)
{
	// True with nothing generated is a success: the interface keeps the conditions it already has.
	// False would mean that conditions could not be created.
	return true;
}


// *** External interfaces ***

// The external model that the interface stands for computes its surface; the project data
// model generates nothing for it, and the interface reads and writes as it is.

template <>
void InterfaceModelBaseTemplate<I::IT_EXTERNAL, -1>::createClimateModel(const std::string & interfaceName,
																		const InterfaceDataBase * /*data*/)
{
	setNothingModel(*this, InterfaceType(I::IT_EXTERNAL, I::NUM_CTI, I::NUM_CTO, I::NUM_CTG), interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_EXTERNAL, -1>::createConditionsImpl(Interface & /*iface*/,
																		  const InterfaceDataBase * /*data*/)
{
	// The result is true for the same reason as for detailed interfaces: there is nothing to
	// generate, and that is not a failure.
	return true;
}


// *** Ground climates ***

template <>
void InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_B2_G1M>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	// The record is optional. With null or a record of another class, the temperature and humidity
	// come from the standard table, so this call does not throw for lack of data.
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	const InterfaceInfo info = groundConditions(I::CTG_DIN4108_B2_G1M);
	// The record and the table both use kelvin and fractions, so one conversion below serves
	// either source. A table or record value of 283.15, for example, reaches the climate model as
	// 10 C.
	const double temperature = rec != nullptr ? rec->m_temperature : info.temperature;
	const double relativeHumidity = rec != nullptr ? rec->m_relativeHumidity : info.relativeHumidity;
	setConstantModel(*this, groundType(I::CTG_DIN4108_B2_G1M), interfaceName, temperature - 273.15,
					 relativeHumidity * 100);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_B2_G1M>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	return createDIN4108GroundConditions(*this, iface, I::CTG_DIN4108_B2_G1M, data);
}


template <>
void InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_L1M>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * /*data*/)
{
	// The conditions step builds the ground humidity itself and takes the temperature from the
	// location climate, so the climate model has nothing to supply.
	setNothingModel(*this, m_interfaceType, interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_L1M>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	// The record supplies the humidity and the settings of the water contact. Both transfer
	// coefficients are taken from the standard table, with or without a record.
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	const InterfaceInfo info = groundConditions(I::CTG_DIN4108_3_L1M);

	// constant relative humidity of the ground, the temperature of the location climate
	ClimateCond rh(ClimateCond::CC_RELATIVE_HUMIDITY);
	rh.m_name = climateName(ClimateCond::CC_RELATIVE_HUMIDITY, groundType(I::CTG_DIN4108_3_L1M), iface.m_name);
	rh.m_kind = ClimateCond::CK_CONSTANT;
	// The fraction becomes percent and is then limited to the range 0 to 100: 0.98 gives 98, 1.2
	// gives 120 and is cut to 100, and -0.1 gives -10 and is raised to 0.
	double value = 100 * (rec != nullptr ? rec->m_relativeHumidity : info.relativeHumidity);
	if (value >= 100)
		value = 100;
	else if (value < 0)
		value = 0;
	rh.m_para[ClimateCond::P_CONSTANT_VALUE].set(KeywordList::Keyword("ClimateCond::para_t",
																	  ClimateCond::P_CONSTANT_VALUE),
												 value, KOR::Unit("%"));
	// The humidity is stored directly, without takeOverClimateConditions. Calling that function
	// afterwards would overwrite this entry with whatever the climate model holds.
	m_newClimateConditions[ClimateCond::CC_RELATIVE_HUMIDITY] = rh;

	writeSelection(iface, I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_L1M);
	// The selection was written just before, as the naming of the pressure-head climate needs. The
	// two climates come from different sources: the temperature name belongs to the location
	// climate, the humidity name to the condition built above.
	createGroundBoundaries(*this, iface, rec,
						   info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient,
						   info.vaporTransferCoefficient, ClimateCond::locationClimateName(ClimateCond::CC_TEMPERATURE),
						   rh.m_name);
	// There is no completeness test in this variant, so the result does not depend on the climate
	// model.
	return true;
}


template <>
void InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_CRITICAL>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	// This value applies without a ground record and is already in percent, while the record holds
	// a fraction that has to be multiplied by 100.
	double relativeHumidity = 99.97;
	if (rec != nullptr) {
		relativeHumidity = rec->m_relativeHumidity * 100;
		// A record's humidity is kept within 0 to 100 %: 0.95 gives 95, 1.01 gives 101 and is cut
		// to 100, and a negative fraction ends at 0.
		if (relativeHumidity < 0)
			relativeHumidity = 0;
		else if (relativeHumidity >= 100)
			relativeHumidity = 100;
	}
	auto climateModel = std::make_shared<ClimateModelDataDIN4108CriticalGround>(groundType(I::CTG_DIN4108_3_CRITICAL),
																				interfaceName);
	// The humidity has to be set before setPreparedModel, which prepares the climate model
	// immediately. A later change to the field would miss that preparation.
	climateModel->m_relativeHumidity = relativeHumidity;
	setPreparedModel(*this, climateModel);
}

template <>
bool InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_CRITICAL>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	// The shared ground path asks for completeness, so this returns false as long as the climate
	// model is missing or reports itself incomplete.
	return createDIN4108GroundConditions(*this, iface, I::CTG_DIN4108_3_CRITICAL, data);
}


template <>
void InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_WTA_6_2_2025>::createClimateModel(
		const std::string & interfaceName, const InterfaceDataBase * data)
{
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	// A default record for this variant stands in when no ground record is given, so the climate
	// model is built from one kind of input in both cases and this step does not throw for a
	// missing record.
	const InterfaceDataGround defaults(I::CTG_WTA_6_2_2025);
	setPreparedModel(*this, std::make_shared<ClimateModelDataWTA2025Ground>(groundType(I::CTG_WTA_6_2_2025),
																			interfaceName,
																			rec != nullptr ? *rec : defaults));
}

template <>
bool InterfaceModelBaseTemplate<I::IT_GROUND_CONTACT, I::CTG_WTA_6_2_2025>::createConditionsImpl(
		Interface & iface, const InterfaceDataBase * data)
{
	const auto * rec = dynamic_cast<const InterfaceDataGround *>(data);
	// The selection may be written first because nothing below can return early: completeness is
	// not tested in this variant. It still has to come before createGroundBoundaries, which may
	// name a climate after the stored ground type.
	writeSelection(iface, I::IT_GROUND_CONTACT, I::CTG_WTA_6_2_2025);
	takeOverClimateConditions(*this);
	// Both transfer coefficients are fixed here; neither the record nor the standard table is
	// asked for them. The record is still passed on, because it decides about the water contact.
	// If it is null, the water contact is left out.
	createGroundBoundaries(*this, iface, rec, 1000, 0.01, newClimateName(*this, ClimateCond::CC_TEMPERATURE),
						   newClimateName(*this, ClimateCond::CC_RELATIVE_HUMIDITY));
	return true;
}


// *** No type ***

template <>
void InterfaceModelBaseTemplate<I::NUM_IT, -1>::createClimateModel(const std::string & interfaceName,
																   const InterfaceDataBase * /*data*/)
{
	// A default-constructed type is used, since there is neither a type nor a variant to name.
	setNothingModel(*this, InterfaceType(), interfaceName);
}

template <>
bool InterfaceModelBaseTemplate<I::NUM_IT, -1>::createConditionsImpl(Interface & /*iface*/,
																	 const InterfaceDataBase * /*data*/)
{
	// Unlike detailed and external interfaces, an interface without a type reports failure: no
	// conditions exist for it.
	return false;
}


// *** Creation ***

namespace {

// As a function template this yields one plain function per variant, whose address can stand in
// the tables below. It follows the specialisations above because C++ requires an explicit
// specialisation to be declared before a use that would instantiate the general template. The
// object comes from new, and the caller has to delete it.
template <Interface::type_t TYPE, int VARIANT>
InterfaceModelBase * makeModel() {
	return new InterfaceModelBaseTemplate<TYPE, VARIANT>();
}

using ModelFactory = InterfaceModelBase * (*)();

/*! The models of the engineering interfaces, indexed by the climate-type selection. */
const ModelFactory INDOOR_MODELS[I::NUM_CTI] = {
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_DOWNWARDS>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2001_HORIZONTAL>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_DIN4108_2014>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_WTA>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_WTA2025>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_SIMPLIFIED>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_ASHRAE160_INTERMEDIATE>,
	makeModel<I::IT_ENGINEERING_INDOOR, I::CTI_USER_DATA>
};
// The position in the list is the index, so the entries must follow the order of the enumeration.
// Swapping two lines would silently create the model of the wrong variant. With too few entries
// the rest of the array is null, and select() would call through a null pointer.
const ModelFactory OUTDOOR_MODELS[I::NUM_CTO] = {
	makeModel<I::IT_ENGINEERING_OUTDOOR, I::CTO_DIN4108>,
	makeModel<I::IT_ENGINEERING_OUTDOOR, I::CTO_USER_DATA>,
	makeModel<I::IT_ENGINEERING_OUTDOOR, I::CTO_ASHRAE160>
};
// The same rule holds for the ground: a new ground type needs its entry at the position of its
// enumerator. Surplus entries are rejected by the compiler, while a shortfall is not.
const ModelFactory GROUND_MODELS[I::NUM_CTG] = {
	makeModel<I::IT_GROUND_CONTACT, I::CTG_DIN4108_B2_G1M>,
	makeModel<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_L1M>,
	makeModel<I::IT_GROUND_CONTACT, I::CTG_DIN4108_3_CRITICAL>,
	makeModel<I::IT_GROUND_CONTACT, I::CTG_WTA_6_2_2025>
};

/*! The model of the selection, or the fallback for a selection outside the table. */
template <std::size_t N>
InterfaceModelBase * select(const ModelFactory (&models)[N], int selection) {
	// The sign is tested before the cast because a negative int would turn into a very large
	// unsigned number. The size N is deduced from the table, so a selection of NUM_CTO for the
	// outdoor table equals N and gets the fallback, as does -1.
	if (selection >= 0 && static_cast<std::size_t>(selection) < N)
		return models[selection]();
	return new InterfaceModelBaseDefault();
}

} // namespace


// Only the climate type of the interface's own side is looked at; the two others are ignored. Each
// path returns a new object that the caller owns, and an unknown type or selection gives the
// fallback model, not null. The model starts without any action here: createClimateModel and
// createConditionsImpl are separate calls.
InterfaceModelBase * interfaceModelCreator(const InterfaceType & interfaceType) {
	switch (interfaceType.type) {
		case I::IT_ENGINEERING_INDOOR :		return select(INDOOR_MODELS, interfaceType.climateTypeIndoor);
		case I::IT_ENGINEERING_OUTDOOR :	return select(OUTDOOR_MODELS, interfaceType.climateTypeOutdoor);
		case I::IT_GROUND_CONTACT :			return select(GROUND_MODELS, interfaceType.climateTypeGround);
		// The types without variants use -1 as the template argument, matching their
		// specialisations above, and need no table.
		case I::IT_DETAILED :				return makeModel<I::IT_DETAILED, -1>();
		case I::IT_EXTERNAL :				return makeModel<I::IT_EXTERNAL, -1>();
		default :							return new InterfaceModelBaseDefault();
	}
}

} // namespace HYGRION
