// The plausibility check of a material as stored, and the sorting of its findings into the
// function groups.

#include "MM_Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_Constants.h>
#include <KOR_FormatString.h>
#include <KOR_LinearSpline.h>

#include "MM_KeywordList.h"
#include "MM_StorageTableFindings.h"

namespace MM {

// Checks a stored material step by step and turns what it sees into a list of findings, which two
// short functions then read to decide whether the material can be used. Each finding carries an
// error flag, a warning flag and the parameter it concerns; the parameter sets sort these items
// into groups such as thermal storage or moisture transport. The check runs thermal data first,
// then material kind, moisture storage, liquid, vapour and air transport, because later steps
// reuse values and flags settled earlier. Findings are gathered, not thrown, so one bad entry does
// not hide the next. A new parameter type needs a place in a set, or its errors count for no
// group.
const std::set<FunctionParameterType> FunctParaSets::ThermalTransport = {
	FPT_LAMBDA_THETA_L, FPT_LAMBDA_THETA_ICE, FPT_LAMBDA_T, FPT_LAMBDA
};

const std::set<FunctionParameterType> FunctParaSets::ThermalStorage = {
	FPT_U_T, FPT_CE, FPT_RHO
};

// Theta_eff and Theta_por are sorted here even when another step reports them. A missing Theta_por
// found in the vapour step therefore counts as a moisture storage error, with vapour transport
// only as the related item.
const std::set<FunctionParameterType> FunctParaSets::MoistureStorage = {
	FPT_MOISTURE_STORAGE_RESERVED, FPT_THETA_L_PC, FPT_PC_THETA_L, FPT_RH_THETA_L, FPT_THETA_L_RH, FPT_MWU_T,
	FPT_THETA_EFF, FPT_THETA_POR, FPT_MODEL_GAUSS, FPT_MODEL_VAN_GENUCHTEN, FPT_MODEL_MOISTURE_STORAGE,
	FPT_MOISTURE_STORAGE_SECTION, FPT_FLAG_AIR
};

const std::set<FunctionParameterType> FunctParaSets::MoistureTransport = {
	FPT_KL_THETA_L, FPT_DL_THETA_L, FPT_LIQUID_TRANSPORT, FPT_KV_THETA_L, FPT_VAPOR_TRANSPORT, FPT_KLEFF,
	FPT_DLEFF, FPT_AW, FPT_MEW, FPT_FLAG_VAPOR_TIGHT, FPT_FLAG_WATER_TIGHT, FPT_FLAG_WATER_AND_VAPOR_TIGHT
};

// Neither of the two usability functions at the end asks for this group, so an error on Kg or
// Kg(Theta_l) stays in the list without making a material unusable there.
const std::set<FunctionParameterType> FunctParaSets::AirTransport = {
	FPT_KG_THETA_L, FPT_KG, FPT_FLAG_AIR_TIGHT
};


// Passes the question on to the test of the matching group. A section outside the five handled
// ones has no parameters of its own, so it yields false for every type.
bool FunctParaSets::isSectionType(SectionTypes section, FunctionParameterType type) {
	switch (section) {
		case SEC_THERMAL_STORAGE :		return isThermalStorage(type);
		case SEC_THERMAL_TRANSPORT :	return isThermalTransport(type);
		case SEC_MOISTURE_STORAGE :		return isMoistureStorage(type);
		case SEC_MOISTURE_TRANSPORT :	return isMoistureTransport(type);
		case SEC_AIR_TRANSPORT :		return isAirTransport(type);
	}
	return false;
}


namespace {

typedef ErrorOrWarning EW;

/*! Tolerance of the comparisons of function ends. */
const double TOLERANCE = 0.001;

/*! Collects the findings; one call per record kind. */
class Findings {
public:
	// Both flags false marks an item that was looked at and accepted. An item can get such an
	// entry and notes as well, so a reader of the list must not stop at the first entry of an
	// item.
	void pass(FunctionParameterType item) {
		m_list.push_back(EW(false, false, EW::NO_ERROR, item));
	}
	// Error flag alone: the one combination that the usability functions treat as blocking.
	// NUM_FPT as 'related' stands for no second parameter.
	void error(EW::ErrorType type, FunctionParameterType item, FunctionParameterType related = NUM_FPT,
			   const std::string & text = std::string())
	{
		m_list.push_back(EW(true, false, type, item, related, text));
	}
	// Sets both flags, so the usability functions let it through, and carries the model option
	// that the finding depends on. Dropping the second flag would turn each of these into a
	// blocking error.
	void warning(EW::ErrorType type, FunctionParameterType item, EW::ModelOption option,
				 FunctionParameterType related = NUM_FPT, const std::string & text = std::string())
	{
		m_list.push_back(EW(true, true, type, item, related, text, option));
	}
	// Warning flag alone: a remark on an inconsistency that blocks nothing and is tied to no model
	// option.
	void note(EW::ErrorType type, FunctionParameterType item, FunctionParameterType related = NUM_FPT,
			  const std::string & text = std::string())
	{
		m_list.push_back(EW(false, true, type, item, related, text));
	}

	// Entries stay in the order of the checks, and an item may occur several times; FPT_AW, for
	// instance, is entered by the Kl and by the Dl step when both tables are valid.
	std::vector<EW>	m_list;
};

// Presence is judged by the name, not by the value, so a parameter stored as 0 counts as given and
// needs its own range test.
bool given(const KOR::Parameter & p) {
	return !p.name.empty();
}

// Tells only that a table was stored. It may still be invalid, so callers test m_valid before they
// read end values or slopes.
bool hasPoints(const KOR::LinearSpline & f) {
	return !f.m_x.empty();
}

// Absolute comparison, suited to water contents and conductivities: 0.3005 against 0.3 is
// accepted, 0.302 is not.
bool differs(double value, double reference) {
	return std::fabs(value - reference) > TOLERANCE;
}

/*! For values far from 1 (air permeabilities of 1e-20 to 1e-9 s): the difference relative to
	the reference.
*/
bool differsRelatively(double value, double reference) {
	// With a reference of 1e-12 the limit is 1e-15, so 2e-12 is reported; an absolute limit of
	// 0.001 would accept both. With a reference of 0 every other number differs.
	return std::fabs(value - reference) > TOLERANCE * std::fabs(reference);
}

/*! Index of the first interval whose slope is negative ('sign' -1), positive (+1) or, with
	'orZero', zero as well; -1 when there is none.
*/
int firstSlope(const KOR::LinearSpline & f, int sign, bool orZero) {
	// Callers pass the direction that is not allowed and test for a result >= 0, since index 0 is
	// a hit too. Multiplying by 'sign' lets one comparison serve both directions: slope -2 with
	// sign -1 gives 2 and is found.
	for (std::size_t i = 0; i < f.m_slope.size(); ++i) {
		const double s = sign * f.m_slope[i];
		if (s > 0 || (orZero && s == 0))
			return static_cast<int>(i);
	}
	return -1;
}

/*! True when the reverse RH(Theta_l) of the sorption isotherm can be built: its Theta_l values,
	with repeats of the last kept one dropped, rise strictly.
*/
bool reverseIsothermPossible(const KOR::LinearSpline & isotherm) {
	// Only neighbouring repeats are dropped, so a plateau is harmless but a fall is not: 0, 0.1,
	// 0.1, 0.2 becomes 0, 0.1, 0.2 and passes, while 0, 0.1, 0.05 fails. The negated comparison
	// further down also rejects NaN, and an empty table gives false.
	std::vector<double> kept;
	for (double theta : isotherm.m_y) {
		if (!kept.empty() && theta == kept.back())
			continue;
		kept.push_back(theta);
	}
	for (std::size_t i = 1; i < kept.size(); ++i)
		if (!(kept[i - 1] < kept[i]))
			return false;
	return !kept.empty();
}

} // namespace


// Runs the numbered steps on a material it does not change and returns everything found. Missing
// numbers are carried as values that cannot occur (-1, or 0 for lambda), so a comparison that
// needs them is skipped and no follow-up finding appears.
std::vector<ErrorOrWarning> checkMaterial(const Material & material, bool thermalOnly) {
	const char * const FUNC_ID = "[checkMaterial]";
	Findings f;
	const KOR::Parameter * storage = material.m_paraStorage;
	const KOR::Parameter * transport = material.m_paraTransport;
	const unsigned int flags = material.m_identification.m_flags;
	const bool air = (flags & MaterialIdentification::AIR) != 0;
	const bool waterTight = (flags & MaterialIdentification::WATER_TIGHT) != 0;
	const bool vaporTight = (flags & MaterialIdentification::VAPOR_TIGHT) != 0;
	const bool airTight = (flags & MaterialIdentification::AIR_TIGHT) != 0;

	// Read before the thermal steps because Lambda(Theta_l) is already compared with it. The lower
	// bound of 1e-20 goes with the later tests: > 0 means usable, -1 means there is nothing to
	// compare with.
	const double thetaEff = checkStorageParameter(&material, Material::THETA_EFF, "thermal transport model", FUNC_ID,
												  1e-20, std::numeric_limits<double>::max())
							? storage[Material::THETA_EFF].value : -1;

	// *** thermal data ***

	// 1
	if (!given(storage[Material::RHO]))
		f.error(EW::MISSING_PARAMETER, FPT_RHO);
	else
		f.pass(FPT_RHO);

	// 2
	double lambda = 0;
	// lambda keeps its 0 when the parameter is missing or too small. That switches off the
	// comparisons with LAMBDA in steps 3 to 5, so the one error is not repeated for every table.
	if (!given(transport[Material::LAMBDA]))
		f.error(EW::MISSING_PARAMETER, FPT_LAMBDA);
	else if (transport[Material::LAMBDA].value < 1e-20)
		f.error(EW::INVALID_PARAMETER, FPT_LAMBDA, NUM_FPT, "LambdaDry is smaller than 1e-20");
	else {
		lambda = transport[Material::LAMBDA].value;
		f.pass(FPT_LAMBDA);
	}

	// Only the MD_U entry is examined, here as well as for moisture and air transport below.
	const ThermalTransport & heat = material.m_thermalTransport[MD_U];
	// 3
	const KOR::LinearSpline & lTheta = heat.m_functions[ThermalTransport::F_LAMBDA_THETAL];
	// The table is optional: without points there is no finding at all. Once it is valid, wrong
	// ends only give notes, e.g. a table ending at 0.25 with a Theta_eff of 0.3.
	if (hasPoints(lTheta)) {
		if (!lTheta.m_valid)
			f.error(EW::INVALID_FUNCTION, FPT_LAMBDA_THETA_L);
		else {
			f.pass(FPT_LAMBDA_THETA_L);
			if (std::fabs(lTheta.m_x.front()) > TOLERANCE)
				f.note(EW::FIRST_X_VALUE, FPT_LAMBDA_THETA_L, NUM_FPT, "The minimum Theta_l value should be zero!");
			if (thetaEff > 0 && differs(lTheta.m_x.back(), thetaEff))
				f.note(EW::LAST_X_VALUE, FPT_LAMBDA_THETA_L, FPT_THETA_EFF,
					   "The maximum Thetal value should be equal to THETA_EFF!");
			if (lambda > 0 && differs(lTheta.m_y.front(), lambda))
				f.note(EW::FIRST_Y_VALUE, FPT_LAMBDA_THETA_L, FPT_LAMBDA, "The lambda-value at zero must match LAMBDA!");
		}
	}
	// 4
	const KOR::LinearSpline & lT = heat.m_functions[ThermalTransport::F_LAMBDA_T];
	if (hasPoints(lT)) {
		if (!lT.m_valid)
			f.error(EW::INVALID_FUNCTION, FPT_LAMBDA_T);
		else {
			// The reference state lies within this table and not at its start, so the spline is
			// evaluated at 23 instead of taking the first value.
			if (lambda > 0 && differs(lT.value(23), lambda))
				f.note(EW::Y_VALUE, FPT_LAMBDA_T, FPT_LAMBDA, "The lambda-value at 23\u00b0C must match LAMBDA!");
			f.pass(FPT_LAMBDA_T);
		}
	}
	// 5
	const KOR::LinearSpline & lIce = heat.m_functions[ThermalTransport::F_LAMBDA_THETA_ICE];
	if (hasPoints(lIce)) {
		if (!lIce.m_valid)
			f.error(EW::INVALID_FUNCTION, FPT_LAMBDA_THETA_ICE, NUM_FPT,
					"Data for Lambda(ThetaIce) exist but function is not valid.!");
		else {
			if (lambda > 0 && differs(lIce.m_y.front(), lambda))
				f.note(EW::FIRST_Y_VALUE, FPT_LAMBDA_THETA_ICE, FPT_LAMBDA, "The lambda-value at zero must match LAMBDA!");
			f.pass(FPT_LAMBDA_THETA_ICE);
		}
	}
	// 6
	const KOR::LinearSpline & uT = material.m_thermalStorage.m_functions[ThermalStorage::F_U_T];
	// Either ce or U(T) is enough for thermal storage. Neither is an error; a valid U(T) without
	// ce is a note; an invalid U(T) is an error even when ce is given. A valid U(T) gets no entry
	// of its own.
	const bool ce = given(storage[Material::CE]);
	if (!hasPoints(uT)) {
		if (ce)
			f.pass(FPT_CE);
		else
			f.error(EW::MISSING_PARAMETER, FPT_CE, NUM_FPT,
					"No data for thermal storage given (no parameter ce and no U(T) function)!");
	}
	else if (!uT.m_valid)
		f.error(EW::INVALID_FUNCTION, FPT_U_T);
	else if (ce)
		f.pass(FPT_CE);
	else
		f.note(EW::MISSING_PARAMETER, FPT_CE, NUM_FPT, "U(T) function given but no parameter ce!");

	// The list then holds thermal findings only, so isHygrothermalUsable() applied to it says
	// nothing about moisture.
	if (thermalOnly)
		return f.m_list;

	// *** material kind ***

	const MoistureStorage & moisture = material.m_moistureStorage;
	const KOR::LinearSpline & mrc = moisture.m_functions[MoistureStorage::F_THETAL_PC_DE];
	const KOR::LinearSpline & rmrc = moisture.m_functions[MoistureStorage::F_PC_THETAL_DE];
	const KOR::LinearSpline & isotherm = moisture.m_functions[MoistureStorage::F_THETAL_RH];
	const bool thetaPorGiven = given(storage[Material::THETA_POR]);
	// The material kind settles both variables: thetaPor serves the vapour steps, and storageSteps
	// tells whether steps 9 to 15 run.
	double thetaPor = -1;
	bool storageSteps = true;
	if (air) {	// 7
		f.pass(FPT_FLAG_AIR);
		if (thetaEff > 0)
			f.note(EW::INVALID_PARAMETER, FPT_FLAG_AIR, FPT_THETA_EFF, "Material is air and Theta_Eff exist.");
		if (thetaPorGiven)
			f.note(EW::INVALID_PARAMETER, FPT_FLAG_AIR, FPT_THETA_POR, "Material is air and Theta_Por exist.");
		// The whole volume of air is open. The value keeps step 21 from reporting a missing
		// Theta_por and is the end expected of Kv(Theta_l) in step 22.
		thetaPor = 1.0;
		storageSteps = false;
	}
	else if (waterTight && vaporTight) {	// 8
		// Both flags are needed to skip moisture storage. A material that is only water tight or
		// only vapour tight still goes through steps 9 to 15.
		const FunctionParameterType TIGHT = FPT_FLAG_WATER_AND_VAPOR_TIGHT;
		f.pass(TIGHT);
		if (thetaEff > 0)
			f.note(EW::INVALID_PARAMETER, TIGHT, FPT_THETA_EFF, "Material is water and vapor tight and Theta_Eff exist.");
		if (thetaPorGiven)
			f.note(EW::INVALID_PARAMETER, TIGHT, FPT_THETA_POR, "Material is water and vapor tight and Theta_Por exist.");
		if (hasPoints(mrc))
			f.note(EW::INCONSISTENT_FUNCTION, TIGHT, FPT_THETA_L_PC,
				   "Material is water and vapor tight and moisture retention exist.");
		if (hasPoints(isotherm))
			f.note(EW::INCONSISTENT_FUNCTION, TIGHT, FPT_THETA_L_RH,
				   "Material is water and vapor tight and sorption isotherm exist.");
		thetaPor = -1;
		storageSteps = false;
	}

	// *** moisture storage ***

	if (storageSteps) {
		// 9
		if (thetaEff < 0)
			f.error(EW::MISSING_PARAMETER, FPT_THETA_EFF, NUM_FPT, "Theta_Eff not given! It is necessary for moisture storage");
		else
			f.pass(FPT_THETA_EFF);
		// 10
		if (!thetaPorGiven) {
			thetaPor = -1;
			// Just a note here, because storage can do without Theta_por. Step 21 makes it an
			// error if the material lets vapour through.
			f.note(EW::MISSING_PARAMETER, FPT_THETA_POR, NUM_FPT, "Theta_Por not given!");
		}
		else {
			thetaPor = storage[Material::THETA_POR].value;
			if (thetaEff > 0 && thetaEff > thetaPor)
				f.note(EW::PARAMETER_RELATION, FPT_THETA_POR, FPT_THETA_EFF, "Theta_Por is smaller than Theta_Eff!");
			else
				f.pass(FPT_THETA_POR);
		}

		// The storage sources have a fixed order: Theta_l(pc) first, the sorption isotherm only
		// without it, and a model only without both. Next to a retention table, the isotherm is
		// not checked in this chain.
		if (hasPoints(mrc)) {	// 11
			if (!mrc.m_valid)
				f.error(EW::INVALID_FUNCTION, FPT_THETA_L_PC);
			else {
				f.pass(FPT_THETA_L_PC);
				// Theta_l must not rise with pc, but flat stretches pass this test. The reverse
				// curve below is tested with zero included, since a flat stretch there would give
				// one pc for several Theta_l.
				if (firstSlope(mrc, +1, false) >= 0)
					f.warning(EW::NOT_MONOTONIC, FPT_THETA_L_PC, EW::STRICT_MONOTONY_CHECK_ON);
				if (thetaEff <= 0)
					f.note(EW::INCONSISTENT_FUNCTION, FPT_THETA_L_PC, FPT_THETA_EFF, "Thetal(pc) exist but not Theta_Eff.");
				else if (differs(mrc.m_y.front(), thetaEff))
					f.note(EW::FIRST_Y_VALUE, FPT_THETA_L_PC, FPT_THETA_EFF, "First value of Thetal(pc) is not Theta_Eff.");
				// Compared exactly, unlike the other ends: a last value of 0.0005 is within
				// TOLERANCE and still gets a note.
				if (mrc.m_y.back() != 0)
					f.note(EW::LAST_Y_VALUE, FPT_THETA_L_PC, NUM_FPT, "Last value of Thetal(pc) is not 0.");
				if (std::fabs(mrc.m_x.front()) > TOLERANCE)
					f.note(EW::FIRST_X_VALUE, FPT_THETA_L_PC, NUM_FPT, "First x value of Thetal(pc) is not 0.");

				// Looked at only beside a valid Theta_l(pc). The axes are swapped and the order is
				// reversed, so Theta_eff is expected as the last x value and 0 as the last pc.
				if (hasPoints(rmrc)) {	// 12
					if (!rmrc.m_valid)
						f.error(EW::INVALID_FUNCTION, FPT_PC_THETA_L);
					else {
						f.pass(FPT_PC_THETA_L);
						if (firstSlope(rmrc, +1, true) >= 0)
							f.warning(EW::NOT_MONOTONIC, FPT_PC_THETA_L, EW::STRICT_MONOTONY_CHECK_ON);
						if (thetaEff <= 0)
							f.note(EW::INCONSISTENT_FUNCTION, FPT_PC_THETA_L, FPT_THETA_EFF,
								   "pc(Thetal) exist but not Theta_Eff.");
						else if (differs(rmrc.m_x.back(), thetaEff))
							f.note(EW::LAST_X_VALUE, FPT_PC_THETA_L, FPT_THETA_EFF,
								   "Last x value of pc(Thetal) is not Theta_Eff.");
						if (std::fabs(rmrc.m_x.front()) > TOLERANCE)
							f.note(EW::FIRST_X_VALUE, FPT_PC_THETA_L, NUM_FPT, "First x value of pc(Thetal) is not 0.");
						if (std::fabs(rmrc.m_y.back()) > TOLERANCE)
							f.note(EW::LAST_Y_VALUE, FPT_PC_THETA_L, NUM_FPT, "Last value of pc(Thetal) is not 0.");
					}
				}
			}
		}
		else if (!hasPoints(isotherm)) {	// 13, the model blocks
			// The map is keyed by the model type, so with exactly one entry the key of begin()
			// names the model. Any type but GAUSS ends in an error on a moisture storage item and
			// so rules out hygrothermal use.
			const std::map<std::string, ModelDataContainer> & models = moisture.m_models;
			if (models.empty())
				f.error(EW::MISSING_STORAGE, FPT_MOISTURE_STORAGE_SECTION, NUM_FPT, "No moisture storage function or model given");
			else if (models.size() > 1)
				f.error(EW::SEVERAL_MODELS, FPT_MODEL_MOISTURE_STORAGE, NUM_FPT,
						"More than one model for moisture storage given");
			else {
				const std::string & type = models.begin()->first;
				const char * const MODEL_TYPES = "MoistureStorage::ModelTypes";
				if (type == KeywordList::Keyword(MODEL_TYPES, MoistureStorage::MT_GAUSS)) {
					f.note(EW::FUNCTION_FROM_MODEL, FPT_MODEL_GAUSS, NUM_FPT,
						   "Moisture storage function is created from GAUSS model");
					f.pass(FPT_MODEL_GAUSS);
				}
				else if (type == KeywordList::Keyword(MODEL_TYPES, MoistureStorage::MT_VAN_GENUCHTEN))
					f.error(EW::UNSUPPORTED_MODEL, FPT_MODEL_VAN_GENUCHTEN, NUM_FPT,
							"Only GAUSS model for moisture storage is currently supported");
				else
					f.error(EW::UNKNOWN_MODEL, FPT_MODEL_MOISTURE_STORAGE, NUM_FPT, "Unknown model for moisture storage given");
			}
		}
		else if (!isotherm.m_valid)	// 13, the sorption isotherm
			f.error(EW::INVALID_FUNCTION, FPT_THETA_L_RH);
		else {
			f.pass(FPT_THETA_L_RH);
			if (firstSlope(isotherm, -1, false) >= 0)
				f.warning(EW::NOT_MONOTONIC, FPT_THETA_L_RH, EW::STRICT_MONOTONY_CHECK_ON);
			// A note only: the isotherm itself stays usable when its reverse cannot be built.
			if (!reverseIsothermPossible(isotherm))
				f.note(EW::INVALID_FUNCTION, FPT_RH_THETA_L, NUM_FPT, "Cannot create reverse function of Thetal(RH) function");
		}

		// 14
		if (!(waterTight && hasPoints(isotherm) && !hasPoints(mrc)) && thetaEff > 0) {
			// Both are filled by the call and serve only the message; a fraction of 0.12 is shown
			// as 12%.
			double ratio = 0, fraction = 0;
			if (moisture.hasNumericallyUnfavorableStorage(thetaEff, ratio, fraction))
				f.note(EW::UNFAVORABLE_STORAGE, hasPoints(mrc) ? FPT_THETA_L_PC : FPT_THETA_L_RH, NUM_FPT,
					   KOR::FormatString("High-moisture transition has a slope ratio of %1 and contains %2%% of Theta_Eff.")
					   .arg(ratio).arg(100 * fraction).str());
		}

		// the retention table near saturation as the solver takes it (the set-up warns alike)
		if (hasPoints(mrc) && mrc.m_valid)
			for (const StorageTableFinding & t : storageTableFindings(moisture, thetaEff)) {
				// Flat intervals, which the slope test of step 11 lets pass, appear here as
				// NOT_MONOTONIC. Any kind not named falls to UNFAVORABLE_STORAGE, so a new kind of
				// table finding needs its own case if that does not fit. All are notes and block
				// nothing.
				const EW::ErrorType type = t.m_kind == StorageTableFinding::THETA_EFF_ABOVE_TABLE ? EW::FIRST_Y_VALUE
										   : t.m_kind == StorageTableFinding::FLAT_INTERVAL ? EW::NOT_MONOTONIC
										   : EW::UNFAVORABLE_STORAGE;
				f.note(type, FPT_THETA_L_PC, FPT_THETA_EFF, t.m_text);
			}

		// 15
		const KOR::LinearSpline & mwu = moisture.m_functions[MoistureStorage::F_MWU_T];
		if (hasPoints(mwu)) {
			if (!mwu.m_valid)
				f.error(EW::INVALID_FUNCTION, FPT_MWU_T);
			else {
				f.pass(FPT_MWU_T);
				if (firstSlope(mwu, -1, false) >= 0)
					f.warning(EW::NOT_MONOTONIC, FPT_MWU_T, EW::STRICT_MONOTONY_CHECK_ON);
				// The T axis of this table is in kelvin, 273.15 being 0°C, whereas Lambda(T) is
				// read at 23 in °C. The related freezing point item belongs to none of the
				// function groups.
				if (differs(mwu.m_x.back(), 273.15))
					f.warning(EW::LAST_X_VALUE, FPT_MWU_T, EW::ICE_FORMING_ON, FPT_FREEZING_POINT,
							  "Last x value of mwu(T) is bigger than 0\u00b0C.");
			}
		}
	}

	// *** liquid transport ***

	const MoistureTransport & mt = material.m_moistureTransport[MD_U];
	// These three tables hold the base-10 logarithm of the coefficient, so their y values must be
	// raised to a power of ten before they are compared with a plain parameter.
	const KOR::LinearSpline & kl = mt.m_functions[MoistureTransport::F_LGKL_THETAL];
	const KOR::LinearSpline & dl = mt.m_functions[MoistureTransport::F_LGDL_THETAL];
	const KOR::LinearSpline & kv = mt.m_functions[MoistureTransport::F_LGKV_THETAL];
	const bool kleff = given(transport[Material::KLEFF]);
	const bool dleff = given(transport[Material::DLEFF]);
	const bool aw = given(transport[Material::AW]);
	const bool mew = given(transport[Material::MEW]);
	if (!air && !waterTight) {
		if (hasPoints(kl)) {	// 16
			if (!kl.m_valid)
				f.error(EW::INVALID_FUNCTION, FPT_KL_THETA_L);
			else {
				f.pass(FPT_KL_THETA_L);
				if (!kleff)
					f.note(EW::MISSING_PARAMETER, FPT_KLEFF, NUM_FPT, "Kl(Thetal) exist but Kleff not given!");
				else
					f.pass(FPT_KLEFF);
				// Scaling needs Kl_eff and Aw together, so a missing Aw gets the longer message
				// only when Kl_eff is there.
				if (!aw && kleff)
					f.note(EW::MISSING_PARAMETER, FPT_AW, FPT_KLEFF,
						   "Kl_eff exist but Aw doesn't exist. Scaling of Kl(Thetal) by using Aw not possible.");
				else if (!aw)
					f.note(EW::MISSING_PARAMETER, FPT_AW);
				else
					f.pass(FPT_AW);
				if (std::fabs(kl.m_x.front()) > TOLERANCE)
					f.note(EW::FIRST_X_VALUE, FPT_KL_THETA_L, NUM_FPT, "First Thetal value in Kl(Thetal) must be 0.");
				if (thetaEff > 0 && differs(kl.m_x.back(), thetaEff))
					f.note(EW::LAST_X_VALUE, FPT_KL_THETA_L, FPT_THETA_EFF, "Last Thetal value in Kl(Thetal) must be ThetaEff.");
				if (kleff) {
					// Compared as plain values and relative to the table end, because the numbers
					// are tiny. A last entry of -9 means 1e-9: a KLEFF of 1.0005e-9 is accepted,
					// 1.01e-9 gets a note.
					const double last = std::pow(10.0, kl.m_y.back());
					if (std::fabs(transport[Material::KLEFF].value - last) / last > TOLERANCE)
						f.note(EW::LAST_Y_VALUE, FPT_KL_THETA_L, FPT_KLEFF, "Last Kl value in Kl(Thetal) must be KlEff.");
				}
				// The slope of the logarithm has the same sign as that of Kl itself, so the stored
				// table can be tested directly.
				if (firstSlope(kl, -1, false) >= 0)
					f.warning(EW::NOT_MONOTONIC, FPT_KL_THETA_L, EW::STRICT_MONOTONY_CHECK_ON, NUM_FPT,
							  "Kl(Thetal) function must be monotonic increasing.");
			}
		}
		if (hasPoints(dl)) {	// 17
			if (!dl.m_valid)
				f.error(EW::INVALID_FUNCTION, FPT_DL_THETA_L);
			else {
				f.pass(FPT_DL_THETA_L);
				if (!dleff)
					f.note(EW::MISSING_PARAMETER, FPT_DLEFF, NUM_FPT, "Dl(Thetal) exist but Dleff not given!");
				else
					f.pass(FPT_DLEFF);
				if (!aw && dleff)
					f.note(EW::MISSING_PARAMETER, FPT_AW, FPT_DLEFF,
						   "Dl_eff exist but Aw doesn't exist. Scaling of Dl(Thetal) by using Aw not possible.");
				else if (!aw)
					f.note(EW::MISSING_PARAMETER, FPT_AW);
				else
					f.pass(FPT_AW);
				// The note needs a valid Kl(Theta_l); an invalid one has its own error and is no
				// rival. The remaining Dl checks run in either case.
				if (hasPoints(kl) && kl.m_valid)
					f.note(EW::CONFLICTING_FUNCTIONS, FPT_DL_THETA_L, FPT_KL_THETA_L,
						   "Dl(Thetal) and Kl(Thetal) exist! Only Kl(Thetal) will be used.");
				if (std::fabs(dl.m_x.front()) > TOLERANCE)
					f.note(EW::FIRST_X_VALUE, FPT_DL_THETA_L, NUM_FPT, "First Thetal value in Dl(Thetal) must be 0.");
				if (thetaEff > 0 && differs(dl.m_x.back(), thetaEff))
					f.note(EW::LAST_X_VALUE, FPT_DL_THETA_L, FPT_THETA_EFF, "Last Thetal value in Dl(Thetal) must be ThetaEff.");
				if (dleff) {
					const double last = std::pow(10.0, dl.m_y.back());
					if (std::fabs(transport[Material::DLEFF].value - last) / last > TOLERANCE)
						f.note(EW::LAST_Y_VALUE, FPT_DL_THETA_L, FPT_DLEFF, "Last Dl value in Dl(Thetal) must be DlEff.");
				}
				if (firstSlope(dl, -1, false) >= 0)
					f.warning(EW::NOT_MONOTONIC, FPT_DL_THETA_L, EW::STRICT_MONOTONY_CHECK_ON, NUM_FPT,
							  "Dl(Thetal) function must be monotonic increasing.");
			}
		}
		// 18, 19
		if (!hasPoints(kl) && !hasPoints(dl))
			f.error(EW::MISSING_LIQUID_TRANSPORT, FPT_LIQUID_TRANSPORT, NUM_FPT,
					"Material is not water tight and no liquid transport function exist.");
		// Goes by stored points, not by validity, so an invalid Kl(Theta_l) suppresses this
		// warning. The warning is tied to the option that switches the Kirchhoff potential off.
		if (hasPoints(dl) && !hasPoints(kl))
			f.warning(EW::CONFLICTING_FUNCTIONS, FPT_DL_THETA_L, EW::KIRCHHOFF_POTENTIAL_OFF, FPT_KL_THETA_L,
					  "Dl(Thetal) exists without Kl(Thetal). The Kirchhoff-potential calculation must be enabled.");
	}
	else {	// 20
		const FunctionParameterType TIGHT = FPT_FLAG_WATER_TIGHT;
		// Air comes into this branch without being flagged water tight, so the flag is recorded
		// only when it is set.
		if (waterTight)
			f.pass(TIGHT);
		if (kleff)
			f.note(EW::INVALID_PARAMETER, TIGHT, FPT_KLEFF, "Material is water tight and Kl_Eff exist.");
		if (dleff)
			f.note(EW::INVALID_PARAMETER, TIGHT, FPT_DLEFF, "Material is water tight and Dl_Eff exist.");
		if (aw)
			f.note(EW::INVALID_PARAMETER, TIGHT, FPT_AW, "Material is water tight and Aw exist.");
		if (hasPoints(kl))
			f.note(EW::INCONSISTENT_FUNCTION, TIGHT, FPT_KL_THETA_L, "Material is water atight and Kl(Thetal) function exist.");
		if (hasPoints(dl))
			f.note(EW::INCONSISTENT_FUNCTION, TIGHT, FPT_DL_THETA_L, "Material is water tight and Dl(Thetal) function exist.");
	}

	// *** vapour transport ***

	if (!vaporTight) {
		// 21
		if (thetaPor < 0)
			f.error(EW::MISSING_PARAMETER, FPT_THETA_POR, FPT_VAPOR_TRANSPORT,
					"Material is not vapor tight and Theta_Por doesn't exist.");
		// 22
		if (!hasPoints(kv)) {
			// Without a Kv table the dry value MEW is the only source for vapour transport, so its
			// absence rules out hygrothermal use.
			if (!mew)
				f.error(EW::MISSING_PARAMETER, FPT_MEW, FPT_KV_THETA_L,
						"Material is not vapor tight and no vapor transport model exist (no myDry and no Kv(Thetal)).");
			else
				f.pass(FPT_MEW);
		}
		else if (!kv.m_valid)
			f.error(EW::INVALID_FUNCTION, FPT_KV_THETA_L);
		else {
			f.pass(FPT_KV_THETA_L);
			if (std::fabs(kv.m_x.front()) > TOLERANCE)
				f.note(EW::FIRST_X_VALUE, FPT_KV_THETA_L, NUM_FPT, "First Thetal value in Kv(Thetal) must be 0.");
			if (thetaPor > 0 && differs(kv.m_x.back(), thetaPor))
				f.note(EW::LAST_X_VALUE, FPT_KV_THETA_L, FPT_THETA_POR, "Last Thetal value in Kv(Thetal) must be ThetaPor.");
			if (!mew)
				f.pass(FPT_MEW);
			else {
				// The logarithm of the dry permeability that MEW stands for; a MEW ten times as
				// large lowers it by 1. The limit is relative to the logarithm: at L = -10 a
				// deviation of 0.01 is allowed, about 2.3% in Kv itself.
				const double L = std::log10(KOR::DV_AIR / (KOR::R_VAPOR * transport[Material::MEW].value * KOR::T_REF_23));
				if (std::fabs(kv.m_y.front() - L) / std::fabs(L) > TOLERANCE)
					f.note(EW::FIRST_Y_VALUE, FPT_KV_THETA_L, FPT_MEW, "Thirst Kv value in Kv(Thetal) must correspond to myDry.");
			}
		}
	}
	else {	// 23
		f.pass(FPT_FLAG_VAPOR_TIGHT);
		if (mew)
			f.note(EW::INVALID_PARAMETER, FPT_FLAG_VAPOR_TIGHT, FPT_MEW, "Material is vapor tight and myDry exist.");
	}

	// *** air transport ***

	const KOR::LinearSpline & kg = material.m_airTransport[MD_U].m_functions[AirTransport::F_KG_THETAL];
	if (!airTight) {
		// 24
		double kgValue = -1;
		if (!given(transport[Material::KG]))
			f.error(EW::MISSING_PARAMETER, FPT_KG, NUM_FPT, "Material is not air tight and Kg doesn't exist.");
		else {
			kgValue = transport[Material::KG].value;
			if (kgValue < 1e-20)
				f.error(EW::INVALID_PARAMETER, FPT_KG, NUM_FPT, "Material is not air tight and Kg is smaller than 1e-20s.");
			else
				f.pass(FPT_KG);
		}
		// 25
		if (!hasPoints(kg)) {
			// KG alone is enough, a table alone is not: step 24 has already entered an error for a
			// missing KG. With neither, this adds a second one.
			if (kgValue < 0)
				f.error(EW::MISSING_AIR_TRANSPORT, FPT_KG, NUM_FPT,
						"Material is not air tight and transport function is given (no Kg(Thetal) and no Para Kg).");
		}
		else if (!kg.m_valid)
			f.error(EW::INVALID_FUNCTION, FPT_KG_THETA_L);
		else {
			f.pass(FPT_KG_THETA_L);
			if (std::fabs(kg.m_x.front()) > TOLERANCE)
				f.error(EW::FIRST_X_VALUE, FPT_KG_THETA_L, NUM_FPT, "First Thetal value in Kg(Thetal) must be 0.");
			// The stored Theta_por is read again because thetaPor was set to -1 for water and
			// vapour tight materials, which can still let air through. Without a positive value
			// there is no end to compare with.
			bool haveEnd = true;
			double end = 0;
			if (air)
				end = 1.0;
			else if (thetaPorGiven && storage[Material::THETA_POR].value > 0)
				end = storage[Material::THETA_POR].value;
			else
				haveEnd = false;
			if (haveEnd && differs(kg.m_x.back(), end))
				f.error(EW::LAST_X_VALUE, FPT_KG_THETA_L, FPT_THETA_POR, "Last Thetal value in Kg(Thetal) must be ThetaPor.");
			// Kg is stored as it is, not as a logarithm, so the first value is compared directly
			// and needs the relative test.
			if (kgValue > 0 && differsRelatively(kg.m_y.front(), kgValue))
				f.error(EW::FIRST_Y_VALUE, FPT_KG_THETA_L, FPT_KG, "First y value in Kg(Thetal) must be Kg_dry.");
			// Taking the smallest value first gives one finding for the table, however many of its
			// points are negative.
			double smallest = kg.m_y.front();
			for (double v : kg.m_y)
				smallest = std::min(smallest, v);
			if (smallest < 0)
				f.error(EW::Y_VALUE, FPT_KG_THETA_L, NUM_FPT, "All y values in Kg(Thetal) must be greater than 0.");
		}
	}
	else {	// 26
		f.pass(FPT_FLAG_AIR_TIGHT);
		// The parameter is the item here and the flag is the related one, the other way round from
		// the notes on tight materials above.
		if (given(transport[Material::KG]))
			f.note(EW::INVALID_PARAMETER, FPT_KG, FPT_FLAG_AIR_TIGHT, "Material is air tight and Kg exist.");
	}
	return f.m_list;
}


// Only entries with the error flag and without the warning flag count, and only by their item; the
// related parameter is ignored. Moisture and air errors do not matter here, and an empty list
// gives true.
bool isThermalUsable(const std::vector<ErrorOrWarning> & findings) {
	for (const ErrorOrWarning & e : findings) {
		if (e.m_isError && !e.m_isWarning &&
			(FunctParaSets::isThermalTransport(e.m_item) || FunctParaSets::isThermalStorage(e.m_item)))
		{
			return false;
		}
	}
	return true;
}


// Like the thermal test, with both moisture groups added, so a material that passes here also
// passes there. It needs the list of a full check, as a moisture step that did not run leaves no
// error to find.
bool isHygrothermalUsable(const std::vector<ErrorOrWarning> & findings) {
	for (const ErrorOrWarning & e : findings) {
		if (e.m_isError && !e.m_isWarning &&
			(FunctParaSets::isThermalTransport(e.m_item) || FunctParaSets::isThermalStorage(e.m_item) ||
			 FunctParaSets::isMoistureTransport(e.m_item) || FunctParaSets::isMoistureStorage(e.m_item)))
		{
			return false;
		}
	}
	return true;
}

} // namespace MM
