// Climate data set-up: weather data of the location, tabulated climate conditions, radiation surfaces.

#include "HM_ModelImpl.h"

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FileUtils.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MultiSpline.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_KeywordList.h>

#include <MTEO_ClimateValueCheck.h>

#include "HM_LocationClimateCheck.h"

namespace HYGRION_MODEL {

namespace {

const char * const FUNC_ID = "[ModelImpl::setupClimateData]";

/*! The quantities of the location climate, in the order in which their conditions are generated. */
const HYGRION::ClimateCond::condition_t LOCATION_QUANTITIES[] = {
	HYGRION::ClimateCond::CC_TEMPERATURE,
	HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY,
	HYGRION::ClimateCond::CC_WIND_DIRECTION,
	HYGRION::ClimateCond::CC_WIND_VELOCITY,
	HYGRION::ClimateCond::CC_SW_RADIATION_DIRECT,
	HYGRION::ClimateCond::CC_SW_RADIATION_DIFFUSE,
	HYGRION::ClimateCond::CC_RAIN_FLUX_HORIZONTAL,
	HYGRION::ClimateCond::CC_LW_RADIATION_SKY_EMISSION,
	HYGRION::ClimateCond::CC_GAS_PRESSURE
};


/*! Refuses values of an output file, taken as data of a climate condition of the quantity
	'checkedAs' held in 'checkedUnit', that are in a unit that does not convert to it or that
	are physically impossible for it (the policy of the climate files: the missing marker
	passes, relative humidities up to 110 % are taken as 100 % with a warning). An output file
	has no line per value in its binary form: the value is named by its time.
*/
void checkOutputFileValues(const KOR::Path & file, const std::vector<double> & timePoints, std::vector<double> & values,
						   const KOR::Unit & unit, const std::string & checkedAs, const std::string & checkedUnit)
{
	// (the unit stands in the file's header, which has no lines in the binary form)
	const std::string mismatch = MTEO::unitMismatch(checkedAs, unit.name(), KOR::Unit(checkedUnit));
	if (!mismatch.empty())
		throw KOR::Exception(KOR::FormatString("Climate data file '%1': %2.").arg(file).arg(mismatch), FUNC_ID);
	MTEO::ClimateValueCheck possible(MTEO::climateBoundKind(checkedAs), unit, MTEO::CLIMATE_FILE_POLICY);
	for (std::size_t i = 0; i < values.size(); ++i) {
		if (possible.check(values[i]) == MTEO::ClimateValueCheck::Refused)
			throw KOR::Exception(KOR::FormatString("Climate data file '%1', value at time point %2 s: %3.").arg(file)
								 .arg(i < timePoints.size() ? timePoints[i] : 0.0).arg(possible.refusal(values[i])),
								 FUNC_ID);
	}
	const std::string warning = possible.roundingWarning(KOR::FormatString("Climate data file '%1'").arg(file).str());
	if (!warning.empty())
		KOR::KOR_Message(warning, KOR::MSG_WARNING, FUNC_ID, 1);
}


/*! Reads the data file of a TabulatedData condition into it, the reader chosen by the file's
	extension, with time points counted from 'startYear'. Every failure ends up as
	"Climate data file '<as written>' (with full path '<resolved>') could not be read
	correctly!\n<cause>" on top of its cause.
*/
void readTabulatedData(HYGRION::ClimateCond & cc, const std::map<std::string, KOR::Path> & placeholders,
					   int startYear)
{
	const KOR::Path & written = cc.m_filename;
	KOR::Path resolved = written;
	try {
		resolved = written.withReplacedPlaceholders(placeholders);
		if (resolved.exists())
			KOR::check_input_file(resolved, KOR::MAX_CLIMATE_FILE_BYTES, "Climate data file", FUNC_ID);
		const std::string extension = KOR::tolower_string(resolved.extension());

		std::vector<double> timePoints;
		std::vector<double> values;
		std::string quantity;
		KOR::Unit unit;
		// the values are taken as the condition's quantity: in a unit of it, and possible for it
		const std::string checkedAs = HYGRION::KeywordList::Keyword("ClimateCond::condition_t", cc.m_type);
		const std::string checkedUnit = HYGRION::KeywordList::Unit("ClimateCond::condition_t", cc.m_type);
		if (extension == "ccd" || extension.compare(0, 3, "csv") == 0 || extension.compare(0, 3, "tsv") == 0) {
			std::string errmsg;
			MTEO::ClimateDataLoader::ReadFunctionReturnValues result;
			if (extension == "ccd") {
				std::string comment;
				result = MTEO::ClimateDataLoader::readCCDFile(resolved, timePoints, values, comment, quantity, unit, errmsg,
															  checkedAs.c_str(), checkedUnit.c_str());
			}
			else {
				result = MTEO::ClimateDataLoader::readCSVFile(resolved, timePoints, values, quantity, unit, errmsg,
															  checkedAs.c_str(), checkedUnit.c_str());
			}
			if (result != MTEO::ClimateDataLoader::RF_OK)
				throw KOR::Exception(MTEO::ClimateDataLoader::composeErrorText(result, resolved, errmsg), FUNC_ID);
		}
		else if (extension == "h6o" || extension == "h6b") {
			// an output file of an earlier simulation
			try {
				RESFILE::ResFile output;
				output.read(resolved, false, nullptr);
				timePoints = output.m_timepoints;
				values = output.dataVector();
				quantity = output.m_quantity;
				if (quantity == "Relative humidity")
					quantity = "RelativeHumidity";
				unit = KOR::Unit(output.m_valueUnit);
			}
			catch (KOR::Exception & ex) {
				throw KOR::Exception(ex, KOR::FormatString("Error reading climate data file '%1'.").arg(written), FUNC_ID);
			}
			checkOutputFileValues(resolved, timePoints, values, unit, checkedAs, checkedUnit);
		}
		else {
			throw KOR::Exception(KOR::FormatString("Unrecognized file format or invalid extension in climate data file "
												   "'%1'.").arg(written), FUNC_ID);
		}
		cc.setData(startYear, timePoints, values, quantity, unit);
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, KOR::FormatString("Climate data file '%1' (with full path '%2') could not be read "
												   "correctly!\n%3").arg(written).arg(resolved).arg(ex.what()), FUNC_ID);
	}
}


/*! Switches ExtendData on for a TabulatedData condition that is not cyclic and whose data end
	at the end of the simulation period, so that it can be evaluated at that very time.
*/
void extendToEndTime(HYGRION::ClimateCond & cc, double endTime) {
	if (cc.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA || cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].isEnabled()
		|| cc.m_data.m_x.empty())
	{
		return;
	}
	const double last = cc.m_data.m_x.back();
	if (last >= endTime - KOR::NEAR_ZERO && last <= endTime + KOR::NEAR_ZERO)
		cc.m_flag[HYGRION::ClimateCond::F_EXTEND_DATA].setOrClear(
			HYGRION::KeywordList::Keyword("ClimateCond::flag_t", HYGRION::ClimateCond::F_EXTEND_DATA), true);
}


/*! True when the standard climate completion has filled the condition: its kind or its data
	differ from those it had before.
*/
bool filledByCompletion(const HYGRION::ClimateCond & before, const HYGRION::ClimateCond & after) {
	return before.m_kind != after.m_kind || before.m_data.m_x != after.m_data.m_x
		   || before.m_data.m_y != after.m_data.m_y || before.m_filename.str() != after.m_filename.str();
}


/*! Refuses a standard climate computed from quantities of the location climate that the
	record does not hold valid data of (averages over the raw series would take in the
	missing-value marker).
*/
void checkStandardClimateData(const HYGRION::ClimateModelDataBase & climate, const std::string & interfaceName,
							  const MTEO::ClimateDataLoader & location, const KOR::Path & file)
{
	if (climate.isComplete())
		return;
	const char * kind = climate.m_interfaceType.type == HYGRION::Interface::IT_GROUND_CONTACT ? "Ground climate"
						: climate.m_interfaceType.type == HYGRION::Interface::IT_ENGINEERING_INDOOR ? "Indoor climate"
						: "Standard climate";
	const std::string subject = KOR::FormatString("%1 in interface '%2'").arg(kind).arg(interfaceName).str();
	for (HYGRION::ClimateCond::condition_t quantity : climate.locationClimates())
		checkLocationClimateData(location, locationClimateQuantity(quantity), subject, file, FUNC_ID);
}

} // namespace


void ModelImpl::setupClimateData() {
	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Reading climate data files and initializing calculation\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	HYGRION::Init & init = m_project.m_init;
	HYGRION::Conditions & conditions = m_project.m_conditions;
	std::vector<HYGRION::ClimateCond> & climateConds = conditions.m_ccList;
	MTEO::ClimateDataLoader & loader = m_solarRadiationModel.m_climateDataLoader;
	const bool withContainer = init.m_climateDataFilePath.isValid();

	// 1. location climate
	if (withContainer) {
		KOR::KOR_Message("Initializing climate calculation module (MTEO)\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
		KOR::MessageIndentor indentContainer;

		const KOR::Path & written = init.m_climateDataFilePath;
		KOR::KOR_Message(KOR::FormatString("Reading climate data container '%1'\n").arg(written), KOR::MSG_PROGRESS,
						 FUNC_ID, 2);
		KOR::Path resolved = written;
		try {
			resolved = written.withReplacedPlaceholders(m_project.m_placeholders);
			loader.readClimateData(resolved, false);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Climate data container file '%1' (with full path '%2') could not "
													   "be read correctly!").arg(written).arg(resolved), FUNC_ID);
		}

		KOR::Parameter & longitude = init.m_para[HYGRION::Init::SP_LONGITUDE];
		KOR::Parameter & latitude = init.m_para[HYGRION::Init::SP_LATITUDE];
		KOR::IntPara & timeZone = init.m_intPara[HYGRION::Init::SIP_TIME_ZONE];
		if (init.m_flag[HYGRION::Init::SF_USE_CUSTOM_LOCATION].isEnabled()) {
			if (longitude.name.empty())
				throw KOR::Exception("Missing Longitude parameter (since custom location is selected).", FUNC_ID);
			if (latitude.name.empty())
				throw KOR::Exception("Missing Latitude parameter (since custom location is selected).", FUNC_ID);
			if (timeZone.name.empty())
				throw KOR::Exception("Missing TimeZone parameter (since custom location is selected).", FUNC_ID);
		}
		else {
			const KOR::Unit degrees("Deg");
			longitude.set(HYGRION::KeywordList::Keyword("Init::para_t", HYGRION::Init::SP_LONGITUDE), loader.m_longitude,
						  degrees);
			latitude.set(HYGRION::KeywordList::Keyword("Init::para_t", HYGRION::Init::SP_LATITUDE), loader.m_latitude,
						 degrees);
			init.m_para[HYGRION::Init::SP_HEIGHT].set(HYGRION::KeywordList::Keyword("Init::para_t", HYGRION::Init::SP_HEIGHT),
													  loader.m_elevation, KOR::Unit("m"));
			timeZone.set(HYGRION::KeywordList::Keyword("Init::intpara_t", HYGRION::Init::SIP_TIME_ZONE), loader.m_timeZone);
			KOR::KOR_Message(KOR::FormatString("Using longitude %1 Deg from weather data file.\n").arg(loader.m_longitude),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message(KOR::FormatString("Using latitude %1 Deg from weather data file.\n").arg(loader.m_latitude),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message(KOR::FormatString("Using height %1 m from weather data file.\n").arg(loader.m_elevation),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
			KOR::KOR_Message(KOR::FormatString("Using timezone %1 UTC from weather data file.\n").arg(loader.m_timeZone),
							 KOR::MSG_PROGRESS, FUNC_ID, 1);
		}

		m_solarRadiationModel.m_sunPositionModel.m_latitude = latitude.value;
		m_solarRadiationModel.m_sunPositionModel.m_longitude = longitude.value;
		loader.m_timeZone = timeZone.value;
		m_solarRadiationModel.m_albedo = init.m_para[HYGRION::Init::SP_ALBEDO].value;
		// one regular year of hourly data repeats in every year of the simulation
		if (loader.m_timePoints.empty())
			loader.m_startYear = init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;

		std::vector<HYGRION::ClimateCond> locationConds;
		for (HYGRION::ClimateCond::condition_t quantity : LOCATION_QUANTITIES) {
			locationConds.push_back(HYGRION::ClimateCond(quantity));
			const std::string & name = locationConds.back().m_name;
			for (const HYGRION::ClimateCond & cc : climateConds)
				if (cc.m_name == name)
					throw KOR::Exception(KOR::FormatString("ID name '%1' of climate condition matches auto-generated ID "
														   "name from climate data loader. Please rename your own "
														   "ClimateCond definition.").arg(name), FUNC_ID);
		}
		climateConds.insert(climateConds.end(), locationConds.begin(), locationConds.end());
	}
	else {
		for (const HYGRION::Interface & iface : conditions.m_interfaceList)
			if (iface.m_type == HYGRION::Interface::IT_DETAILED
				&& iface.m_climateTypeGround == HYGRION::Interface::CTG_DIN4108_3_L1M)
			{
				throw KOR::Exception(KOR::FormatString("Ground interface '%1' of type '%2' requires location temperature "
													   "climate data (a climate data container).").arg(iface.m_name)
									 .arg(HYGRION::KeywordList::Keyword("Interface::climateTypeGround_t",
																		iface.m_climateTypeGround)), FUNC_ID);
			}
		for (const HYGRION::BoundaryCond & bc : conditions.m_bcList)
			if (bc.m_type == HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION
				&& bc.m_kind != HYGRION::BoundaryCond::BK_IMPOSEDFLUX)
			{
				throw KOR::Exception(KOR::FormatString("Boundary conditions of type '%1' require weather data (a climate "
													   "data container).")
									 .arg(HYGRION::KeywordList::Description("BoundaryCond::condition_t",
																			HYGRION::BoundaryCond::BC_SHORT_WAVE_RADIATION)),
									 FUNC_ID);
			}
	}

	// 2. radiation surfaces
	KOR::KOR_Message("Initializing surfaces (radiation calculation) in MTEO\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::MessageIndentor indentSurfaces;
		const unsigned int horizontal = m_solarRadiationModel.addSurface(0, 0);
		KOR::KOR_Message(KOR::FormatString("Surface #%1 registered for horizontal plane\n").arg(horizontal),
						 KOR::MSG_PROGRESS, FUNC_ID, 2);
		for (HYGRION::Interface & iface : conditions.m_interfaceList) {
			if (iface.m_type != HYGRION::Interface::IT_ENGINEERING_OUTDOOR && iface.m_type != HYGRION::Interface::IT_DETAILED)
				continue;
			const KOR::Parameter & orientation = iface.m_para[HYGRION::Interface::P_ORIENTATION];
			const KOR::Parameter & inclination = iface.m_para[HYGRION::Interface::P_INCLINATION];
			if (orientation.name.empty() || inclination.name.empty())
				throw KOR::Exception(KOR::FormatString("Interface definition '%1' requires orientation and inclination "
													   "parameters.").arg(iface.m_name), FUNC_ID);
			iface.m_surfaceId = m_solarRadiationModel.addSurface(orientation.value, inclination.value);
			KOR::KOR_Message(KOR::FormatString("Surface #%1 registered: orientation/inclination = %2/%3 Deg\n")
							 .arg(iface.m_surfaceId).arg(orientation.value / KOR::DEG2RAD, 6, 'f', 2)
							 .arg(inclination.value / KOR::DEG2RAD, 6, 'f', 2), KOR::MSG_PROGRESS, FUNC_ID, 2);
		}
	}

	// 3. tabulated data and preparation of every climate condition
	const double endTime = init.m_interval.m_para[HYGRION::Interval::P_START].value + tEnd();
	KOR::KOR_Message("Reading CCD files\n", KOR::MSG_PROGRESS, FUNC_ID, 2);
	{
		KOR::MessageIndentor indentFiles;
		const int startYear = init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
		for (HYGRION::ClimateCond & cc : climateConds) {
			if (cc.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA) {
				KOR::KOR_Message(KOR::FormatString("%1\n").arg(cc.m_filename), KOR::MSG_PROGRESS, FUNC_ID, 1);
				readTabulatedData(cc, m_project.m_placeholders, startYear);
			}
			cc.prepareCalculation();
			extendToEndTime(cc, endTime);
		}
	}

	// 4. standard climates completed from the location climate
	HYGRION::ClimateCondCompletionOptions options;
	options.m_directory = m_dirs.m_varDir.str();
	options.m_useSavedFiles = false;
	const std::vector<HYGRION::ClimateCond> beforeCompletion = climateConds;
	for (const HYGRION::Interface & iface : conditions.m_interfaceList) {
		const HYGRION::InterfaceModelBase * model = iface.interfaceModel();
		if (model == nullptr)
			throw KOR::Exception("Error getting interface model.", FUNC_ID);
		if (!model->climateModel() || model->m_interfaceType.type == HYGRION::Interface::NUM_IT)
			throw KOR::Exception("Interface model is not valid. Maybe type not existing.", FUNC_ID);
		if (withContainer)
			checkStandardClimateData(*model->climateModel(), iface.m_name, loader, init.m_climateDataFilePath);
		if (!model->completeClimateCond(climateConds, &loader, true, options))
			throw KOR::Exception(KOR::FormatString("Cannot complete the climate data if this interface '%1'. for writing")
								 .arg(iface.m_name), FUNC_ID);
	}

	// The conditions filled or added by the completion hold tabulated data made from the
	// location climate, but no start year: they repeat every year when the location climate
	// does (one regular year, or time points within one year), otherwise they refer to the
	// start year of the location's time points. Then they are prepared like all others.
	std::string notCyclic;
	const bool cyclicLocation = loader.m_timePoints.empty()
								|| MTEO::ClimateDataLoader::checkForValidCyclicData(loader.m_timePoints, notCyclic);
	for (std::size_t i = 0; i < climateConds.size(); ++i) {
		HYGRION::ClimateCond & cc = climateConds[i];
		if (i < beforeCompletion.size() && !filledByCompletion(beforeCompletion[i], cc))
			continue;
		if (cc.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA) {
			cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].setOrClear(
				HYGRION::KeywordList::Keyword("ClimateCond::flag_t", HYGRION::ClimateCond::F_CYCLIC), cyclicLocation);
			if (!loader.m_timePoints.empty())
				cc.m_startYear = loader.m_startYear;
		}
		cc.prepareCalculation();
		extendToEndTime(cc, endTime);
	}
}

} // namespace HYGRION_MODEL
