// Helpers of material databases: sorting and filtering lists of materials, similarity of
// materials, readiness for kinds of calculation, gas layers, and the names of materials of
// older databases.

#include "MM_Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <KOR_Constants.h>
#include <KOR_MultiSpline.h>
#include <KOR_StringUtils.h>
#include <KOR_math.h>

namespace MM {

namespace {

// Stands for "not comparable" in both distance functions. It is finite, so results can still be
// compared and sorted, and such a material ends up behind those with a smaller distance.
const double LARGEST = std::numeric_limits<double>::max();

/*! -1, 0 or 1 as a sorts before, with or after b, compared without case. */
int compareText(const std::string & a, const std::string & b) {
	// Two texts that each fail to sort before the other count as equal, so names differing just in
	// case fall through to the next criterion.
	if (KOR::string_nocase_less(a, b))
		return -1;
	if (KOR::string_nocase_less(b, a))
		return 1;
	return 0;
}

/*! -1, 0 or 1 as a sorts before, with or after b; NaN after every number. */
int compareNumber(double a, double b) {
	// NaN compares false with every number, which would break the strict weak ordering a sort
	// relies on. Ranking it explicitly avoids that: NaN against 5 gives 1, 5 against NaN gives -1,
	// and two NaN give 0.
	const bool nanA = std::isnan(a), nanB = std::isnan(b);
	if (nanA || nanB)
		return nanA == nanB ? 0 : (nanA ? 1 : -1);
	if (a < b)
		return -1;
	if (b < a)
		return 1;
	return 0;
}

// The reference points into the list entry and is valid only as long as that entry.
const Material & material(const MaterialListEntry & e) {
	return e.second;
}

std::string name(const MaterialListEntry & e, const std::string & language) {
	return material(e).m_identification.m_name.string(language, true);
}

/*! A parameter criterion: the values, then the names without case in the language. */
int compareByValue(const MaterialListEntry & a, const MaterialListEntry & b, double va, double vb,
				   const std::string & language)
{
	const int c = compareNumber(va, vb);
	return c != 0 ? c : compareText(name(a, language), name(b, language));
}

int compareByRho(const MaterialListEntry & a, const MaterialListEntry & b, const std::string & language) {
	return compareByValue(a, b, material(a).m_paraStorage[Material::RHO].value,
						  material(b).m_paraStorage[Material::RHO].value, language);
}

/*! The name criterion: names without case, then by RHO with the English names. */
int compareByName(const MaterialListEntry & a, const MaterialListEntry & b, const std::string & language) {
	// The tie-break runs in English whatever language is displayed. It ends in compareByValue(),
	// which uses compareText() directly, so the chain of criteria cannot recurse.
	const int c = compareText(name(a, language), name(b, language));
	return c != 0 ? c : compareByRho(a, b, "en");
}

/*! A text criterion of the identification (no fallback), then the name criterion in English. */
int compareByIdentText(const MaterialListEntry & a, const MaterialListEntry & b,
					   KOR::MultiLanguageString MaterialIdentification::* field, const std::string & language)
{
	const int c = compareText((material(a).m_identification.*field).string(language, false),
							  (material(b).m_identification.*field).string(language, false));
	return c != 0 ? c : compareByName(a, b, "en");
}

int compareByCategory(const MaterialListEntry & a, const MaterialListEntry & b) {
	const MaterialCategory & ca = material(a).m_identification.m_category;
	const MaterialCategory & cb = material(b).m_identification.m_category;
	// Categories that operator< ranks as equivalent can still have different codes. The comparison
	// of toUInt() then keeps them in separate groups before names are considered.
	if (ca < cb)
		return -1;
	if (cb < ca)
		return 1;
	const unsigned int ua = ca.toUInt(), ub = cb.toUInt();
	if (ua != ub)
		return ua < ub ? -1 : 1;
	return compareByName(a, b, "en");
}

/*! MEW in its own input/output unit. */
double mewInIOUnit(const KOR::Parameter & p) {
	// The conversion may throw, and an exception leaving the comparator would abort the sort in
	// progress.
	try {
		return p.get_value(p.IO_unit);
	}
	catch (...) {
		return p.value;	// an input/output unit outside the unit table: the stored value
	}
}

} // namespace


// Each comparison is reduced to "strictly before", so equal entries yield false in both
// directions, as standard sorting requires. A new criterion must keep this and use a three-way
// helper with tie-breaks.
bool MaterialSorter::operator()(const MaterialListEntry & a, const MaterialListEntry & b) const {
	switch (m_sortBy) {
		case SORT_BY_NAME :
			return compareByName(a, b, m_language) < 0;
		case SORT_BY_CATEGORY :
			return compareByCategory(a, b) < 0;
		case SORT_BY_LABORATORY :
			return compareByIdentText(a, b, &MaterialIdentification::m_laboratory, m_language) < 0;
		case SORT_BY_PRODUCER :
			return compareByIdentText(a, b, &MaterialIdentification::m_producer, m_language) < 0;
		case SORT_BY_RHO :
			return compareByRho(a, b, m_language) < 0;
		case SORT_BY_LAMBDA :
			return compareByValue(a, b, material(a).m_paraTransport[Material::LAMBDA].value,
								  material(b).m_paraTransport[Material::LAMBDA].value, m_language) < 0;
		case SORT_BY_MEW :
			return compareByValue(a, b, mewInIOUnit(material(a).m_paraTransport[Material::MEW]),
								  mewInIOUnit(material(b).m_paraTransport[Material::MEW]), m_language) < 0;
		default :
			// Any other criterion orders by the text of the entry's key, without the case folding
			// of compareText() and without a further tie-break.
			return a.first.str() < b.first.str();
	}
}


bool MaterialFinderByDBType::operator()(const MaterialListEntry & entry) const {
	// Type 1 acts as a wildcard: it accepts every entry, even one whose type list is empty. Other
	// types must occur in the list.
	if (m_dbType == 1)
		return true;
	const std::vector<MaterialDBType> & types = entry.second.m_identification.m_dbTypes;
	return std::find(types.begin(), types.end(), m_dbType) != types.end();
}



// *** Similarity ***

double materialDistance(const Material & m, const BaseParameter & target, int used) {
	// Mean relative deviation of one material from a set of target values, over the parameters
	// selected by the bits of 'used'.
	const KOR::Parameter * s = m.m_paraStorage;
	const KOR::Parameter * t = m.m_paraTransport;
	// A zero, negative or NaN AW is replaced by a tiny positive number, so the division further
	// down stays defined. The target is taken as given.
	const double aw = t[Material::AW].value > 0 ? t[Material::AW].value : 1e-10;
	const struct { int bit; double value, target; } parameters[] = {
		{ UPD_RHO, s[Material::RHO].value, target.m_rho },
		{ UPD_LAMBDA, t[Material::LAMBDA].value, target.m_lambda },
		{ UPD_MEW, t[Material::MEW].value, target.m_mew },
		{ UPD_AW, aw, target.m_aw },
		{ UPD_THETA_80, s[Material::THETA_80].value, target.m_theta80 },
		{ UPD_THETA_POR, s[Material::THETA_POR].value, target.m_thetaPor },
		{ UPD_THETA_EFF, s[Material::THETA_EFF].value, target.m_thetaEff },
	};
	double sum = 0;
	unsigned int n = 0;
	for (const auto & p : parameters) {
		// The negated comparisons also drop NaN. A target of -0.001 or below means the parameter
		// takes no part, while a target of 0 does count: a value of 2000 then contributes a
		// deviation of 1.
		if (!(used & p.bit) || !(std::fabs(p.value) > KOR::NEAR_ZERO) || !(p.target > -0.001))
			continue;
		// The deviation is relative to the material's value, not to the target. RHO 2000 against
		// 1800 gives 0.1 and LAMBDA 0.5 against 0.6 gives 0.2, so the two together yield 0.15.
		sum += std::fabs(p.value - p.target) / p.value;
		++n;
	}
	// Without a usable parameter the mean would be 0/0.
	if (n == 0)
		return LARGEST;
	const double d = sum / n;
	return std::isfinite(d) ? d : LARGEST;
}


double materialDistance(const Material & a, const Material & b, UsedParameterForDistance used) {
	// Unlike the overload for target values, this one returns the largest single deviation, not
	// the mean. It is relative to a, so the order of arguments matters: 100 against 80 gives 0.2,
	// 80 against 100 gives 0.25. An exception from any step counts as "not comparable".
	try {
		if (!isVESKReady(a, false) || !isVESKReady(b, false))
			return LARGEST;
		bool compareStorage = false;
		// The storage curves are wanted only if a is ready for HYGRION. In that case b must be
		// ready too; if a is not, the curves are left out and the plain parameters decide.
		if ((used & UPD_MOISTURE_STORAGE) && isHYGRIONReady(a)) {
			if (!isHYGRIONReady(b))
				return LARGEST;
			compareStorage = true;
		}

		double D = 0;
		unsigned int n = 0;
		auto compare = [&](double va, double vb) {
			// A zero on either side skips the pair without counting it in n, which also keeps the
			// divisor away from zero.
			if (va != 0 && vb != 0) {
				++n;
				D = std::max(D, std::fabs(va - vb) / va);
			}
		};
		auto storage = [](const Material & m, Material::ParaStorage p) { return m.m_paraStorage[p].value; };
		auto transport = [](const Material & m, Material::ParaTransport p) { return m.m_paraTransport[p].value; };
		auto aw = [&](const Material & m) { return transport(m, Material::AW) > 0 ? transport(m, Material::AW) : 1e-10; };
		// An empty name marks a parameter that is not given, as in isVESKReady(); THETA_EFF, which
		// that check guarantees to be positive, then stands in for the porosity.
		auto porosity = [&](const Material & m) {
			return m.m_paraStorage[Material::THETA_POR].name.empty() ? storage(m, Material::THETA_EFF)
																	  : storage(m, Material::THETA_POR);
		};
		if (used & UPD_RHO)
			compare(storage(a, Material::RHO), storage(b, Material::RHO));
		if (used & UPD_LAMBDA)
			compare(transport(a, Material::LAMBDA), transport(b, Material::LAMBDA));
		if (used & UPD_MEW)
			compare(transport(a, Material::MEW), transport(b, Material::MEW));
		if (used & UPD_AW)
			compare(aw(a), aw(b));
		if (used & UPD_THETA_80)
			compare(storage(a, Material::THETA_80), storage(b, Material::THETA_80));
		// Either bit triggers the same single comparison, so setting both does not count the
		// porosity twice.
		if (used & (UPD_THETA_POR | UPD_THETA_EFF))
			compare(porosity(a), porosity(b));

		const bool preparedA = a.m_moistureStorage.m_storageType != MoistureStorage::ST_NONE;
		const bool preparedB = b.m_moistureStorage.m_storageType != MoistureStorage::ST_NONE;
		// This applies whether or not the storage curves were requested in 'used'.
		if (preparedA != preparedB)
			return LARGEST;
		if (compareStorage && preparedA) {
			double sum = 0;
			for (int i = 0; i < 100; ++i) {
				// The 100 sampling points run from -1 (i = 0) to -1e8 (i = 99), evenly spaced in
				// the logarithm, so each decade has about the same weight.
				const double pl = -std::pow(10.0, 8.0 * i / 99);
				const double thetaA = a.m_moistureStorage.Thetal_pl(pl, KOR::T_DEFAULT);
				const double thetaB = b.m_moistureStorage.Thetal_pl(pl, KOR::T_DEFAULT);
				if (thetaA == 0) {
					if (thetaB == 0)
						continue;
					return LARGEST;	// a relative deviation from nothing
				}
				sum += std::fabs(thetaA - thetaB) / thetaA;
			}
			// Points where both contents are zero add nothing but remain in the divisor. The mean
			// then competes with the parameter deviations: with D at 0.05 and a mean of 0.12 the
			// result is 0.12.
			D = std::max(D, sum / 100);
		}
		if (n == 0 || !std::isfinite(D))
			return LARGEST;
		return D;
	}
	catch (...) {
		return LARGEST;
	}
}



// *** Readiness ***

bool isVESKReady(const Material & m, bool requireCategory) {
	const KOR::Parameter * s = m.m_paraStorage;
	const KOR::Parameter * t = m.m_paraTransport;
	for (const KOR::Parameter * p : { &s[Material::RHO], &t[Material::LAMBDA], &t[Material::MEW],
									 &s[Material::THETA_EFF], &s[Material::THETA_80] })
	{
		// Written as a negation so that NaN is rejected along with zero and negative values.
		if (p->name.empty() || !(p->value > 0))
			return false;
	}
	// AW only has to be present; its value may be zero, which materialDistance() replaces by a
	// small number.
	if (t[Material::AW].name.empty())
		return false;
	if (!(s[Material::THETA_80].value < s[Material::THETA_EFF].value))
		return false;
	return !requireCategory || m.m_identification.m_category.m_ids[0] != MaterialCategory::INVALID;
}


bool isRoomModelReady(const Material & m) {
	// Heat transport alone is enough here; moisture data are not looked at.
	return (m.capabilities() & Material::CAP_HEAT_TRANSPORT) != 0;
}


bool isHYGRIONReady(const Material & m) {
	const int caps = m.capabilities();
	const unsigned int flags = m.m_identification.m_flags;
	// A tightness flag replaces the matching transport function: a material flagged both
	// water-tight and vapour-tight needs heat transport only.
	return (caps & Material::CAP_HEAT_TRANSPORT) &&
		   ((caps & Material::CAP_LIQUID_TRANSPORT) || (flags & MaterialIdentification::WATER_TIGHT)) &&
		   ((caps & Material::CAP_VAPOR_DIFFUSION) || (flags & MaterialIdentification::VAPOR_TIGHT));
}


bool isHYGRIONCompleteReady(const Material & m) {
	const int all = Material::CAP_HEAT_TRANSPORT | Material::CAP_LIQUID_TRANSPORT | Material::CAP_VAPOR_DIFFUSION;
	// Comparing with the full mask matters, since a mere nonzero test would accept a single
	// capability. Tightness flags do not help here, so this is stricter than isHYGRIONReady().
	return (m.capabilities() & all) == all;
}


namespace {

/*! Not water-tight, liquid transport prepared of the given type from 'table'; with
	'checkMonotony' no falling interval.
*/
bool hasLiquidFunction(const Material & m, MoistureTransport::LiquidFunctionType type,
					   MoistureTransport::Functions table, bool checkMonotony)
{
	if (m.m_identification.m_flags & MaterialIdentification::WATER_TIGHT)
		return false;
	if (!(m.capabilities() & Material::CAP_LIQUID_TRANSPORT))
		return false;
	const MoistureTransport & t = m.m_moistureTransport[MD_U];
	if (t.m_liquidFunctionType != type)
		return false;
	if (checkMonotony) {
		// Only a negative slope fails; level intervals pass, and so does a table without slopes.
		for (double s : t.m_functions[table].m_slope)
			if (s < 0)
				return false;
	}
	return true;
}

} // namespace


bool hasKl_Thetal(const Material & m, bool checkMonotony) {
	return hasLiquidFunction(m, MoistureTransport::LFT_KL, MoistureTransport::F_LGKL_THETAL, checkMonotony);
}


bool hasDl_Thetal(const Material & m, bool checkMonotony) {
	return hasLiquidFunction(m, MoistureTransport::LFT_DL, MoistureTransport::F_LGDL_THETAL, checkMonotony);
}


bool hasThetal_RH(const Material & m) {
	const unsigned int both = MaterialIdentification::WATER_TIGHT | MaterialIdentification::VAPOR_TIGHT;
	// One flag alone does not exclude the storage function; only a material tight against both is
	// rejected.
	if ((m.m_identification.m_flags & both) == both)
		return false;
	return m.m_moistureStorage.m_storageType == MoistureStorage::ST_THETAL_RH;
}



// *** Gas layers ***

double lambdaGasConvective(GasType gas, double T1, double T2, double thickness, double angle, bool vertical,
						   double airShare)
{
	// thermal conductivity W/(m K), dynamic viscosity Pa s, density kg/m3, heat capacity J/(kg K)
	struct Properties { double lambda, mu, rho, c; };
	const Properties AIR = { 0.02496, 1.761e-5, 1.232, 1008 };
	// Air is the starting value, so a gas outside the switch is calculated as air whatever
	// 'airShare' says.
	Properties p = AIR;
	switch (gas) {
		case GT_ARGON :		p = { 0.01772, 2.28e-5, 1.784, 522 }; break;
		case GT_KRYPTON :	p = { 0.00949, 2.4e-5, 3.56, 245 }; break;
		case GT_XENON :		p = { 0.00555, 2.3e-5, 5.898, 158 }; break;
		default : ;
	}
	// All four properties are mixed linearly by share. Argon with an air share of 0.1 gets a
	// conductivity of 0.9 * 0.01772 + 0.1 * 0.02496 = 0.018444.
	const double gasShare = 1 - airShare;
	const double lambda = p.lambda * gasShare + AIR.lambda * airShare;
	const double mu = p.mu * gasShare + AIR.mu * airShare;
	const double rho = p.rho * gasShare + AIR.rho * airShare;
	const double c = p.c * gasShare + AIR.c * airShare;

	const double dT = std::fabs(T1 - T2);
	// Plain conduction, without convection: for a layer not flagged vertical with T1 above T2, and
	// for practically equal temperatures, where Gr would vanish.
	if ((!vertical && T1 > T2) || dT <= 1e-10)
		return lambda;

	// Nusselt correlation A (Gr Pr)^n, coefficients of EN 673: vertical 0.035/0.38, 45 degrees
	// 0.10/0.31, horizontal 0.16/0.28, linear between
	double A = 0, n = 0;
	// A nonzero angle, in degrees, takes precedence over 'vertical' for the coefficients; at 0 the
	// flag decides. Both branches meet at 45 degrees. An angle of 60 gives a = 1.333, n = 0.333
	// and A = 0.078; 90 reproduces the vertical pair 0.38 and 0.035.
	if (angle != 0) {
		const double a = angle / 45;
		if (angle < 45) {
			n = 0.28 + 0.03 * a;
			A = 0.16 - 0.06 * a;
		}
		else {
			n = 0.31 + 0.07 * (a - 1);
			A = 0.10 - 0.065 * (a - 1);
		}
	}
	else if (vertical) {
		A = 0.035;
		n = 0.38;
	}
	else {
		A = 0.16;
		n = 0.28;
	}
	const double Tm = (T1 + T2) / 2;
	// Dividing by Tm uses the expansion coefficient 1/T of an ideal gas, so T1 and T2 must be
	// absolute temperatures in kelvin and the thickness must be in metres.
	const double Gr = KOR::GRAVITY * thickness * thickness * thickness * dT * rho * rho / (Tm * mu * mu);
	const double Pr = mu * c / lambda;
	return lambda * A * KOR::f_pow(Gr * Pr, n);
}



// *** Names of materials of older databases ***

namespace {

// The translation tables of the version-5.6 and version-5.7 material databases. Their rows (69 and
// 282 pairs of old and current file names) are data of those databases, which do not ship with
// the suite; until they are supplied both tables are empty and every lookup finds nothing. The
// order of the rows is part of a table: the first row whose old name occurs in the argument wins.
const std::vector<OldMaterialName> H5_6_NAMES = {
};

const std::vector<OldMaterialName> H5_7_NAMES = {
};

} // namespace


std::string currentNameFromTable(const std::vector<OldMaterialName> & table, const std::string & oldName) {
	if (oldName.empty())
		return std::string();
	for (const OldMaterialName & row : table) {
		// The old name may occur anywhere in the argument, so a row with a short name hides later
		// rows whose names contain it. With "Brick" ahead of "Brick old", the argument "brick old"
		// gets the translation of "Brick". An empty result means no match.
		if (KOR::string_nocase_find(oldName, row.oldName) != std::string::npos)
			return row.currentName;
	}
	return std::string();
}


std::string currentNameFromH5_6Name(const std::string & oldName) {
	return currentNameFromTable(H5_6_NAMES, oldName);
}


std::string currentNameFromH5_7Name(const std::string & oldName) {
	return currentNameFromTable(H5_7_NAMES, oldName);
}

} // namespace MM
