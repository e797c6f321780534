/*
 * Turns an element's balance values y (energy, moisture, dissolved salt, solid salts) into its
 * temperature, moisture and salt states, and into the crystallisation and dissolution rates that
 * become its sources. Set-up has to run first: checkParameters() keeps the salt within the fixed
 * array sizes, and resolveQuantityIndices() finds the storage slots and sorts the materials into
 * groups. setInitialConditions() fills y with the energy formula that updateStates() later inverts
 * for the temperature. The storage, pressure and permeability functions in between share one
 * interpolation over a group's salt-loaded variants, driven by the precipitated salt alone. The
 * liquid pressure left in the element's states starts the next search for it.
 */
#include "HM_ModuleBEHeatMoistureSalt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <omp.h>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_StringUtils.h>
#include <KOR_math.h>

#include <HYGRION_Element.h>

#include <MM_Material.h>

#include <jac_lib.h>
#include <salt_lib.h>

#include "HM_Constants.h"
#include "HM_ModelImpl.h"
#include "HM_ModuleHelpers.h"
#include "HM_Quantities.h"
#include "HM_SaturationLine.h"

namespace HYGRION_MODEL {

using namespace helpers;

namespace {

const char * const CHECK_FUNC_ID = "[ModuleBEHeatMoistureSalt::checkParameters]";
const char * const RESOLVE_FUNC_ID = "[ModuleBEHeatMoistureSalt::resolveQuantityIndices]";
const char * const INIT_FUNC_ID = "[ModuleBEHeatMoistureSalt::setInitialConditions]";
const char * const UPDATE_FUNC_ID = "[ModuleBEHeatMoistureSalt::updateStates]";

/*! Supported range of the salt balance. */
const unsigned int MAX_SOLIDS = 3;
// Both limits size local arrays in updateStates(), so raising the range of supported salts means
// raising them here.
const unsigned int MAX_IONS = 10;
/*! Materials with a larger ID are salt-loaded variants of the material with ID modulo this. */
const unsigned int VARIANT_ID_BASE = 100000;
/*! The inversion of the group's storage (pl_Thetal()): the range of log10 of the suction (Pa)
	it searches, its largest number of steps, and the width of the bracket (in log10 of the
	suction) and the miss of the content (m3/m3) at which it stops.
*/
const double PC_RANGE = 12;
const unsigned int PC_ITERATIONS = 100;
// Halving alone would bring the starting width of 24 decades below this in 48 steps.
const double PC_TOLERANCE = 1e-13;
const double THETA_TOLERANCE = 1e-15;

double rho(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::RHO].value;
}

double ce(const MM::Material & material) {
	return material.m_paraStorage[MM::Material::CE].value;
}

unsigned int resolve(KOR::Quantity::type_t type, const std::string & name) {
	return ModelImpl::m_self->resolveQuantityIndex(KOR::Quantity(type, name));
}

const Salts & salts() {
	return ModelImpl::m_self->m_salts;
}

/*! Number of solid phases that enter the sums (at most three). */
unsigned int solidCount() {
	// Species 0 is the dissolved salt and the solids follow it, so four species give three solids.
	// The test for 0 keeps the unsigned subtraction from wrapping round.
	const unsigned int n = salts().m_nSpecies;
	return n == 0 ? 0 : std::min(n - 1, MAX_SOLIDS);
}

} // namespace


// *** Set-up ***

void ModuleBEHeatMoistureSalt::checkParameters() const {
	const Salts & s = salts();
	if (s.m_species.empty())
		throw KOR::Exception("The model balances salt, but no salt species are selected.", CHECK_FUNC_ID);
	// Reads species 0 without a test of its own, so the check for an empty list has to come before
	// it.
	const SALT_LIB::Species & dissolved = *s.m_species[0];
	const SALT_LIB::SaltSolution * solution = nullptr;
	try {
		solution = &dissolved.solutionData();
	}
	catch (std::exception & ex) {
		throw KOR::Exception(ex.what(), CHECK_FUNC_ID);
	}
	// updateStates() reads this table at the molality of each element that can hold moisture.
	if (solution->m_Ds.m_x.empty())
		throw KOR::Exception(KOR::FormatString("Missing diffusion coefficient for solution species '%1'")
							 .arg(dissolved.m_name), CHECK_FUNC_ID);
	// The library's own salt and ion lists are checked besides the selected counts, because its
	// activity calculation gets the same fixed-size arrays.
	const SALT_LIB::SaltLibrary & lib = *s.saltLib();
	if (s.m_nSpecies > MAX_SOLIDS + 1 || s.m_nIons > MAX_IONS || lib.m_jac->m_salts.size() > MAX_SOLIDS
		|| lib.m_jac->m_ions.size() > MAX_IONS)
		throw KOR::Exception(KOR::FormatString("Salt '%1' has more than three solid phases or more than ten ions, "
											   "which the salt balance does not support.").arg(dissolved.m_name),
							 CHECK_FUNC_ID);
	if (simulationFlag(HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL))
		throw KOR::Exception("Cannot use Kirchhoff potential in combination with salt balance equation.", CHECK_FUNC_ID);
	if (simulationFlag(HYGRION::Init::SF_USE_ICE))
		throw KOR::Exception("Cannot use ice model in combination with salt balance equation.", CHECK_FUNC_ID);
}


void ModuleBEHeatMoistureSalt::computedQuantities(std::set<ModelQuantity> & quantities) const {
	ModuleBEHeatMoisture::computedQuantities(quantities);
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::Molality, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::WaterActivity, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicSolutionDensity, BET_NONE));
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::SolutionMassDensity, BET_NONE));
	const Salts & s = salts();
	for (unsigned int i = 0; i < s.m_nSpecies; ++i) {
		// The tag counts up with the species index, BET_SALT being the dissolved salt, and has to
		// agree with equationTypes().
		const BalanceEquationTypes bet = static_cast<BalanceEquationTypes>(BET_SALT + i);
		quantities.insert(ModelQuantity(KOR::Quantity::STATE, "SaltMassDensity_" + s.m_species[i]->m_name, bet));
		quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, "SourceMassProductionRate_" + s.m_species[i]->m_name, bet));
	}
	quantities.insert(ModelQuantity(KOR::Quantity::STATE, QUANTITIES::State::SaltDiffusionCoefficient, BET_NONE));
	// Phase changes also shift water and its heat, so these two sources carry the tags of the
	// moisture and the heat equation instead of a salt tag.
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::SaltProductionRateBoundWater,
									BET_MOISTURE));
	quantities.insert(ModelQuantity(KOR::Quantity::SOURCE, QUANTITIES::Source::SaltProductionRateEnthalpy, BET_HEAT));
}


void ModuleBEHeatMoistureSalt::resolveQuantityIndices() {
	ModuleBEHeatMoisture::resolveQuantityIndices();
	m_molalityIndex = resolve(KOR::Quantity::STATE, QUANTITIES::State::Molality);
	m_waterActivityIndex = resolve(KOR::Quantity::STATE, QUANTITIES::State::WaterActivity);
	m_intrinsicSolutionDensityIndex = resolve(KOR::Quantity::STATE, QUANTITIES::State::IntrinsicSolutionDensity);
	m_solutionMassDensityIndex = resolve(KOR::Quantity::STATE, QUANTITIES::State::SolutionMassDensity);
	m_saltDiffusionCoefficientIndex = resolve(KOR::Quantity::STATE, QUANTITIES::State::SaltDiffusionCoefficient);
	m_saltProductionRateBoundWaterIndex = resolve(KOR::Quantity::SOURCE,
												  QUANTITIES::Source::SaltProductionRateBoundWater);
	m_saltProductionRateEnthalpyIndex = resolve(KOR::Quantity::SOURCE, QUANTITIES::Source::SaltProductionRateEnthalpy);
	const Salts & s = salts();
	// Both vectors follow the species order: entry 0 is the dissolved salt and entry k + 1 is
	// solid k, which is equation 3 + k.
	m_saltMassDensityIndexes.resize(s.m_nSpecies);
	m_sourceMassProductionRateIndexes.resize(s.m_nSpecies);
	for (unsigned int i = 0; i < s.m_nSpecies; ++i) {
		m_saltMassDensityIndexes[i] = resolve(KOR::Quantity::STATE, "SaltMassDensity_" + s.m_species[i]->m_name);
		m_sourceMassProductionRateIndexes[i] = resolve(KOR::Quantity::SOURCE,
													   "SourceMassProductionRate_" + s.m_species[i]->m_name);
	}

	// the pore-clogging groups
	m_materialGroups.clear();
	// The groups hold addresses of entries of this vector, as keys and as variants. It must not be
	// reallocated, copied over or reordered afterwards without building the groups again.
	const std::vector<MM::Material> & materials = ModelImpl::m_self->m_materials;
	// Several threads may set up their modules, each building its own groups; the progress
	// messages come from thread 0 alone.
	const bool talk = omp_get_thread_num() == 0;
	for (const MM::Material & m : materials) {
		if (m.m_id < VARIANT_ID_BASE) {
			// Creates an empty group, or finds the one made by a variant that stands earlier in
			// the list, so a base may come before or after its variants.
			MaterialGroup & g = m_materialGroups[&m];
			if (talk)
				KOR::KOR_Message(KOR::FormatString("Registering new material group, based on material '%1', with %2 "
												   "additional variations.\n").arg(m.m_filename.str())
								 .arg(g.m_variants.size()), KOR::MSG_PROGRESS, RESOLVE_FUNC_ID, 2);
			continue;
		}
		// ID 200012 belongs to base material 12, and so does 100012.
		const unsigned int baseId = m.m_id % VARIANT_ID_BASE;
		const MM::Material * base = nullptr;
		for (const MM::Material & b : materials) {
			if (b.m_id == baseId) {
				base = &b;
				break;
			}
		}
		if (base == nullptr)
			throw KOR::Exception(KOR::FormatString("Found material from pore-clogging-parameterization group with ID #%1 "
												   "but base material with ID #%2 cannot be found")
								 .arg(m.m_id).arg(baseId), RESOLVE_FUNC_ID);
		MaterialGroup & g = m_materialGroups[base];
		std::string keyword, value;
		KOR::Parameter content;
		bool valid = KOR::extract_keyword(m.m_identification.m_comments.string("en", true), keyword, value);
		// A value that cannot be parsed is treated like a missing one, so that the user gets the
		// message naming the material and the expected format. The unit has to be kg/m3 itself;
		// nothing is converted.
		try {
			valid = valid && content.set("SALT_CONTENT", value) && content.unit() == KOR::Unit("kg/m3");
		}
		catch (KOR::Exception &) {
			valid = false;
		}
		if (!valid)
			throw KOR::Exception(KOR::FormatString("Expected comment with encoded salt content (format "
												   "'SALT_CONTENT=<value> kg/m3') in material with ID#%1.").arg(m.m_id),
								 RESOLVE_FUNC_ID);
		if (talk)
			KOR::KOR_Message(KOR::FormatString("Adding new material variant '%1' to base material '%2' with salt mass "
											   "density %3 kg/m3.\n").arg(m.m_filename.str()).arg(base->m_filename.str())
							 .arg(content.value), KOR::MSG_PROGRESS, RESOLVE_FUNC_ID, 2);
		// The two vectors grow together, so one index names a variant and its salt content.
		// lookUp() walks them in this order and expects rising contents, which the order of the
		// model's materials has to provide.
		g.m_variants.push_back(&m);
		g.m_saltContents.push_back(content.value);
	}
}


// Energy, moisture and dissolved salt make three, plus one per solid: a salt with two species has
// four equations. Without species it is still three.
unsigned int ModuleBEHeatMoistureSalt::nEquations() const {
	const unsigned int n = salts().m_nSpecies;
	return (n == 0 ? 0 : n - 1) + 3;
}


void ModuleBEHeatMoistureSalt::equationTypes(BalanceEquationTypes * types) const {
	types[0] = BET_HEAT;
	types[1] = BET_MOISTURE;
	// At least one salt entry is written, so that the array is filled up to nEquations() even
	// without species.
	const unsigned int n = std::max(salts().m_nSpecies, 1u);
	for (unsigned int i = 0; i < n; ++i)
		types[2 + i] = static_cast<BalanceEquationTypes>(BET_SALT + i);
}


// *** Pore clogging ***

const ModuleBEHeatMoistureSalt::MaterialGroup * ModuleBEHeatMoistureSalt::group(const MM::Material & material) const {
	// Searches by address, so a copy of a base material has no group and gets its plain functions.
	// find() inserts nothing, which keeps the map unchanged while threads read it.
	std::map<const MM::Material *, MaterialGroup>::const_iterator it = m_materialGroups.find(&material);
	return it == m_materialGroups.end() ? nullptr : &it->second;
}


template <typename F>
double ModuleBEHeatMoistureSalt::lookUp(const MM::Material & material, double s, F f) const {
	return lookUp(group(material), material, s, f);
}


// Piecewise linear in the salt content, with the base material as the point at 0. With variants at
// 10 and 30 kg/m3, s = 5 gives the mean of base and first variant, s = 20 the mean of both
// variants, and s = 40 the last variant unchanged.
template <typename F>
double ModuleBEHeatMoistureSalt::lookUp(const MaterialGroup * g, const MM::Material & material, double s, F f) {
	if (g == nullptr || g->m_variants.empty())
		return f(material);
	const std::size_t n = g->m_variants.size();
	std::size_t i = 0;
	// Stops at the first variant above s. The point before it is then at or below s, so the
	// divisor of the weight is positive, and s equal to a tabulated content gives exactly that
	// variant.
	while (i < n && !(g->m_saltContents[i] > s))
		++i;
	if (i == n)
		return f(*g->m_variants[n - 1]);
	const double xPrev = i == 0 ? 0 : g->m_saltContents[i - 1];
	const double fPrev = i == 0 ? f(material) : f(*g->m_variants[i - 1]);
	const double w = (s - xPrev) / (g->m_saltContents[i] - xPrev);
	return (1 - w) * fPrev + w * f(*g->m_variants[i]);
}


double ModuleBEHeatMoistureSalt::ThetaL(const MM::Material & material, double saltMassDensity, double pl,
										double T) const
{
	// Interpolates the contents at a common pressure, which is the relation pl_Thetal() has to
	// invert.
	return lookUp(material, saltMassDensity,
				  [pl, T](const MM::Material & m) { return m.m_moistureStorage.Thetal_pl(pl, T); });
}


double ModuleBEHeatMoistureSalt::ThetaEffective(const MM::Material & material, double saltMassDensity) const {
	return ThetaL(material, saltMassDensity, 0, 273.15);
}


double ModuleBEHeatMoistureSalt::pl_Thetal(const MM::Material & material, double saltMassDensity, double thetaL,
										   double T, double plGuess) const
{
	// Without precipitated salt the look-up would give the base material alone, so its own inverse
	// serves and the search is saved.
	const MaterialGroup * g = saltMassDensity == 0 ? nullptr : group(material);
	if (g == nullptr || g->m_variants.empty())
		return material.m_moistureStorage.pl_Thetal(thetaL, T, plGuess);
	// The pressures of the variants at the same content do not interpolate to the pressure at
	// which the group holds that content: near the clogged saturation the base's pressure at it
	// lies far below 0 (-3.2e5 Pa for the calcium silicate at 5 kg/m3 of halite), and a surface
	// in contact with water drove it in at full pace up to the limit of the inflow, whose ramp
	// alone then held the element.
	auto storage = [g, &material, saltMassDensity, T](double pl) {
		return lookUp(g, material, saltMassDensity,
					  [pl, T](const MM::Material & m) { return m.m_moistureStorage.Thetal_pl(pl, T); });
	};
	const double thetaS = storage(0);
	// The logarithmic search covers suctions only, so saturation and anything above it are settled
	// here. The slope is the gain in content from 0 to 1 Pa: an excess of 0.001 with a slope of
	// 1e-4 per Pa gives 10 Pa. A flat storage gives 0 Pa.
	if (thetaL >= thetaS) {
		// above saturation the storages go on linearly
		const double slope = storage(1) - thetaS;
		return slope > 0 ? (thetaL - thetaS) / slope : 0;
	}
	// the content falls with pC = log10(-pl): the Illinois variant of the false position within
	// the bracket [lo, hi], f(lo) > 0 > f(hi)
	auto f = [&storage, thetaL](double pC) { return storage(-KOR::f_exp10(pC)) - thetaL; };
	double lo = -PC_RANGE, hi = PC_RANGE;
	double fLo = f(lo), fHi = f(hi);
	// The content lies below what the group still holds at the largest suction, for instance a
	// content of 0 in a storage that never quite empties: the pressure stops at -1e12 Pa. The next
	// test does the same at the wet end, with -1e-12 Pa.
	if (!(fHi < 0))
		return -KOR::f_exp10(hi);
	if (!(fLo > 0))
		return -KOR::f_exp10(lo);
	// A guess of -1000 Pa starts at x = 3. A guess of -1 Pa or above, such as a positive pressure
	// from an overfilled state, has no useful logarithm here and starts at x = 0, which is -1 Pa.
	double x = plGuess < -1 ? std::min(std::max(std::log10(-plGuess), lo), hi) : 0;
	double fx = f(x);
	int kept = 0;	// the end kept in the last step: -1 lo, 1 hi
	for (unsigned int i = 0; i < PC_ITERATIONS && fx != 0 && hi - lo > PC_TOLERANCE; ++i) {
		// A positive miss means too much water at x, so the solution lies at a higher suction and
		// x becomes the lower end.
		if (fx > 0) {
			lo = x;
			fLo = fx;
			// The upper end has now stayed in place twice running. Halving its value pulls the
			// next point towards it; plain false position could creep along from one side.
			if (kept == 1)
				fHi *= 0.5;
			kept = 1;
		}
		else {
			hi = x;
			fHi = fx;
			if (kept == -1)
				fLo *= 0.5;
			kept = -1;
		}
		// Where the chord between the two ends crosses zero: misses of 0.03 and -0.01 put x three
		// quarters of the way from lo to hi.
		x = lo + fLo / (fLo - fHi) * (hi - lo);
		// Rounding can put the point on an end of the bracket, which would then stop shrinking;
		// the midpoint keeps it moving. The negated tests catch a NaN as well.
		if (!(x > lo) || !(x < hi))
			x = 0.5 * (lo + hi);
		fx = f(x);
		if (std::fabs(fx) < THETA_TOLERANCE)
			break;
	}
	return -KOR::f_exp10(x);
}


double ModuleBEHeatMoistureSalt::pl_ThetalOnLine(const MM::Material & material, double saltMassDensity, double thetaMax,
												double thetaL, double T, double plGuess) const
{
	const SaturationLine * line = ModelImpl::m_self->overfillLine(material);
	// No line, or one with an infinite saturation content, leaves the storage functions in charge
	// over the whole range.
	if (line == nullptr || !(line->m_thetaEff < std::numeric_limits<double>::infinity()))
		return pl_Thetal(material, saltMassDensity, thetaL, T, plGuess);
	// the base's line; where salt clogs the pores it ends at the clogged saturation, its width
	// scaled to it, and starts at the group's pressure there
	const MaterialGroup * g = saltMassDensity == 0 ? nullptr : group(material);
	const bool clogged = g != nullptr && !g->m_variants.empty();
	const double top = clogged ? thetaMax : line->m_thetaEff;
	// With a line ending at 0.4 and 0.004 wide, and a clogged saturation of 0.3, the width becomes
	// 0.003 and the line starts at 0.297.
	const double width = clogged ? line->m_width * thetaMax / line->m_thetaEff : line->m_width;
	if (!(thetaL > top - width) || !(width > 0))
		return pl_Thetal(material, saltMassDensity, thetaL, T, plGuess);
	// The start is taken at T_DEFAULT whatever the element's temperature, with the base line's own
	// start pressure as the guess for the search.
	const double start = clogged ? pl_Thetal(material, saltMassDensity, top - width, KOR::T_DEFAULT, line->m_pl)
								 : line->m_pl;
	// With a start of -1000 Pa on that line, a content of 0.2985 gives -500 Pa, 0.3 gives 0 and
	// 0.3015 gives +500 Pa. This pressure above 0 is what drives surplus water out.
	return start * (top - thetaL) / width;
}


double ModuleBEHeatMoistureSalt::Kl_Thetal(const MM::Material & material, double saltMassDensity, double thetaL,
										   double Kl) const
{
	// The marker for "no value" has to be passed on unchanged and not replaced by an interpolated
	// number.
	if (Kl == INVALID_PHYSICAL_VALUE)
		return Kl;
	// A material of this liquid function type gets no permeability in the salt balance, with or
	// without precipitated salt, whatever value was handed in.
	if (material.m_moistureTransport[MM::MD_U].m_liquidFunctionType == MM::MoistureTransport::LFT_DL)
		return INVALID_PHYSICAL_VALUE;
	const MaterialGroup * g = group(material);
	// With next to no solid salt the value already computed for the element is kept, which spares
	// a second evaluation.
	if (g == nullptr || g->m_variants.empty() || saltMassDensity < 1e-10)
		return Kl;
	return lookUp(material, saltMassDensity, [thetaL](const MM::Material & m) {
		return m.m_moistureTransport[MM::MD_U].Kl_Thetal(thetaL);
	});
}


// *** Initial conditions ***

void ModuleBEHeatMoistureSalt::setInitialConditions(unsigned int element, double * y) {
	const HYGRION::Element & e = ModelImpl::m_self->m_elements[element];
	const MM::Material & material = *e.m_material;
	const Salts & s = salts();
	const unsigned int n = nEquations();
	// Solids that no initial condition names start at 0.
	std::fill(y, y + n, 0.0);
	const double T0 = findInitialCond(e, HYGRION::InitialCond::IC_TEMPERATURE, true)->m_value.value;
	// Only the energy is set, with the same product of heat capacity and density that
	// updateStates() divides by; moisture and salt stay 0.
	if (isMoistureTight(material)) {
		y[0] = T0 * ce(material) * rho(material);
		return;
	}

	double s0 = 0;
	if (const HYGRION::InitialCond * ic = findInitialCond(e, HYGRION::InitialCond::IC_SALT_MASS, false)) {
		// The search begins at 1, so the condition can name a solid but not the dissolved salt,
		// and 0 is free to mean "not found". Species i belongs in y[2 + i].
		unsigned int match = 0;
		for (unsigned int i = 1; i < s.m_nSpecies && match == 0; ++i)
			if (s.m_species[i]->m_name == ic->m_reference)
				match = i;
		if (match == 0)
			throw KOR::Exception(KOR::FormatString("Species ID '%1' referenced in initial condition '%2' is unknown or "
												   "not used.").arg(ic->m_reference).arg(ic->m_name), INIT_FUNC_ID);
		// Kept for the humidity case below, where the initial water has to come from the storage
		// already clogged by this salt.
		s0 = ic->m_value.value;
		y[2 + match] = s0;
	}

	typedef HYGRION::InitialCond IC;
	const std::set<int> moistureTypes = { IC::IC_MOISTURE_CONTENT, IC::IC_MOISTURE_MASS, IC::IC_MOISTURE_MASS_BY_MASS,
										  IC::IC_RELATIVE_HUMIDITY, IC::IC_SOLUTION_MASS, IC::IC_SOLUTION_CONTENT };
	const IC & ic = *findInitialCond(e, moistureTypes, true);
	const double v = ic.m_value.value;
	double rhoM = 0, rhoS = 0;
	switch (ic.m_type) {
		case IC::IC_MOISTURE_CONTENT :		rhoM = v * KOR::RHO_W; break;
		case IC::IC_MOISTURE_MASS :			rhoM = v; break;
		case IC::IC_MOISTURE_MASS_BY_MASS :	rhoM = v * rho(material); break;
		// In air the water is vapour by the ideal gas law. In a porous material the humidity is
		// turned into a capillary pressure and then into the content held there; the activity of a
		// solution does not enter.
		case IC::IC_RELATIVE_HUMIDITY :
			if (isAir(material))
				rhoM = KOR::saturation_vapor_pressure(T0) * v / (KOR::R_VAPOR * T0);
			else
				rhoM = ThetaL(material, s0, KOR::capillary_pressure_from_rh(v, T0), T0) * KOR::RHO_W;
			break;
		case IC::IC_SOLUTION_MASS :
		case IC::IC_SOLUTION_CONTENT : {
			if (ic.m_solution.m_concentrations.empty())
				throw KOR::Exception(KOR::FormatString("Initial condition '%1' defines no salt solution.").arg(ic.m_name),
									 INIT_FUNC_ID);
			const double m0 = ic.m_solution.m_concentrations[0];
			// A content is first turned into a mass with the solution's density. The mass then
			// splits by the molality: with 2 mol per kg of water and a molar mass of 0.05 kg/mol,
			// 110 kg/m3 of solution are 110 / 1.1 = 100 of water and 10 of salt.
			const double sigma0 = ic.m_type == IC::IC_SOLUTION_MASS ? v : v * s.density(m0, T0);
			rhoM = sigma0 / (m0 * s.saltLib()->m_molarMasses[0] + 1);
			rhoS = sigma0 - rhoM;
			break;
		}
		default : break;
	}
	y[1] = rhoM;
	y[2] = rhoS;
	double solids = 0;
	for (unsigned int i = 3; i < n; ++i)
		solids += y[i];
	// Comes last because it needs the water and the solids. The solids count with the material's
	// heat capacity and the dissolved salt is left out, exactly as in updateStates(), which
	// therefore finds T0 again.
	y[0] = ((rho(material) + solids) * ce(material) + KOR::C_WATER * rhoM) * T0;
}


// *** Evaluation ***

int ModuleBEHeatMoistureSalt::updateStatesWithoutTransport(unsigned int element, const double * y) {
	return updateStates(element, y);
}


// A return of 1 can leave some states already written, such as the energy density, so the
// element's states are consistent only after a return of 0.
int ModuleBEHeatMoistureSalt::updateStates(unsigned int element, const double * y) {
	const ModelImpl & model = *ModelImpl::m_self;
	const MM::Material & material = *model.m_elements[element].m_material;
	std::vector<double> & states = ModelImpl::m_self->m_elementStateQuantities[element];
	std::vector<double> & sources = ModelImpl::m_self->m_elementSourceQuantities[element];

	const double u = y[0];
	const double rhoM = y[1] < 0 ? 0 : y[1];		// a NaN passes
	states[m_energyDensityIndex] = u;
	const double RHO = rho(material);
	const double CE = ce(material);
	// Such an element has no solution to evaluate; it leaves before any salt calculation, and its
	// remaining states and its sources are not touched.
	if (isMoistureTight(material)) {
		const double T = u / (CE * RHO);
		states[m_temperatureIndex] = T;
		states[m_moistureMassDensityIndex] = 0;
		states[m_thermalConductivityIndex] = material.m_thermalTransport[MM::MD_U].lambda(0, T, 0);
		return 0;
	}

	const double rhoS = y[2] < 0 ? 0 : y[2];
	SALT_LIB::SaltLibrary & lib = *model.m_salts.saltLib();
	const unsigned int nSolids = solidCount();
	const unsigned int nIons = model.m_salts.m_nIons;
	double c[MAX_SOLIDS + 1] = {};
	double S = 0;
	// Small negative densities can turn up while the solver iterates; they count as 0, so that
	// neither the clogging nor the chemistry sees a negative mass.
	for (unsigned int k = 0; k < nSolids; ++k) {
		c[k] = y[3 + k] < 0 ? 0 : y[3 + k];
		S += c[k];
	}

	const double T = u / ((RHO + S) * CE + KOR::C_WATER * rhoM);
	const double sigma = rhoS + rhoM;
	const double M0 = lib.m_molarMasses[0];
	// Moles of salt per kg of water: 10 kg/m3 of salt in 100 kg/m3 of water at 0.05 kg/mol give 2.
	// An element without water is treated as holding 0.001 kg/m3, which avoids dividing by zero.
	const double molality = rhoS / ((rhoM == 0 ? 0.001 : rhoM) * M0);
	double ionMolalities[MAX_IONS];
	// Each ion's share per formula unit: one that occurs twice has twice the salt's molality.
	for (unsigned int i = 0; i < nIons; ++i)
		ionMolalities[i] = lib.m_stoichiometry[i] * molality;

	double lnAw = 0;
	double lnActivities[MAX_IONS];
	double saturationRatios[MAX_SOLIDS + 1] = {};
	double lnK[MAX_SOLIDS + 1] = {};
	try {
		lib.m_jac->calculate(T, ionMolalities, lnAw, lnActivities, saturationRatios, lnK);
	}
	catch (std::exception & ex) {
		// Every failure makes the step be retried, but the reason is reported only for elements
		// handled by thread 0.
		if (omp_get_thread_num() == 0 && verbosityAdmits(3))
			KOR::KOR_Message(KOR::FormatString("%1 (element #%2)").arg(ex.what()).arg(element), KOR::MSG_WARNING,
							 UPDATE_FUNC_ID, 3);
		return 1;
	}

	const double rhoSol = model.m_salts.density(molality, T);
	// The volume of the whole solution, not of its water: 110 kg/m3 at a density of 1100 fill 0.1
	// m3/m3.
	double thetaL = sigma / rhoSol;
	const double thetaMax = isAir(material) ? 1.0 : ThetaEffective(material, S);
	if (!isAir(material))
		ModelImpl::m_self->m_elementSaturations[element] = thetaMax;
	// A slight overshoot is cut back, a larger one refused: with a saturation of 0.3, a content of
	// 0.31 is clipped and 0.32, beyond 0.315, returns 1. The liquid pressure below is taken from
	// the unclipped water, so it still shows the surplus.
	if (thetaL > thetaMax) {
		if (thetaL > THETAL_OVERSHOOT_LIMIT_PERCENTAGE * thetaMax)
			return 1;
		thetaL = thetaMax;
	}
	thetaL = std::max(0.0, thetaL);

	// near saturation the saturation line at the element's own water, with the limit and without,
	// as in the heat and moisture balance: water above the (clogged) saturation presses out of the
	// element. The storage table ends 1 Pa below saturation and rises to 0 Pa only at the
	// saturation itself, so that no element stood between -1 Pa and 0 Pa: with gravity the lowest
	// element of a column under water, whose hydrostatic pressure lies there, failed Newton's
	// iteration at saturation
	const double pl = isAir(material) ? pl_Thetal(material, S, rhoM / KOR::RHO_W, T, states[m_liquidPressureIndex])
					  : pl_ThetalOnLine(material, S, thetaMax, rhoM / KOR::RHO_W, T, states[m_liquidPressureIndex]);
	// Vapour relations need a suction, while pl may be 0 or positive; at and above saturation they
	// use -1 Pa.
	const double pc = std::min(pl, -1.0);
	const double aw = std::exp(lnAw);
	// The Kelvin relation for the pores times the water activity of the solution, so a strong
	// solution lowers the humidity even in a saturated element.
	const double phi = KOR::f_exp(pc / (KOR::RHO_W * KOR::R_VAPOR * T)) * aw;
	const double pv = phi * KOR::saturation_vapor_pressure(T);

	states[m_temperatureIndex] = T;
	states[m_moistureMassDensityIndex] = rhoM;
	states[m_liquidContentIndex] = thetaL;
	states[m_relativeHumidityIndex] = phi;
	states[m_capillaryPressureIndex] = pc;
	states[m_liquidPressureIndex] = pl;
	states[m_vaporPressureIndex] = pv;
	// with gravity the element's height, as in the other moisture balances: without it a column
	// under a solution or water at its top came to that water's pressure at every height
	states[m_totalLiquidPressureIndex] = totalLiquidPressure(pl, model.m_elements[element].m_yc,
															 simulationFlag(HYGRION::Init::SF_USE_BOUYANCY_LIQUID));
	states[m_saltMassDensityIndexes[0]] = rhoS;
	states[m_waterActivityIndex] = aw;
	states[m_molalityIndex] = molality;
	states[m_solutionMassDensityIndex] = sigma;
	states[m_intrinsicSolutionDensityIndex] = rhoSol;
	for (unsigned int k = 0; k < nSolids; ++k)
		states[m_saltMassDensityIndexes[k + 1]] = c[k];

	// This call gets only the element's index, so the states above have to be in place before it.
	// The permeability is read back afterwards and replaced by the clogged one.
	ModuleBEMoisture::updateTransportCoefficients(element);
	states[m_liquidPermeabilityIndex] = Kl_Thetal(material, S, thetaL, states[m_liquidPermeabilityIndex]);
	states[m_thermalConductivityIndex] = material.m_thermalTransport[MM::MD_U].lambda(thetaL, T, 0);
	const SALT_LIB::SaltSolution & solution = model.m_salts.m_species[0]->solutionData();
	states[m_saltDiffusionCoefficientIndex] = solution.m_Ds.value(molality)
											  / material.m_paraTransport[MM::Material::MEW].value * 1000;

	// Dissolved salt first, then the solids; the rates come back in the same order.
	double concentrations[MAX_SOLIDS + 1] = { rhoS };
	for (unsigned int k = 0; k < nSolids; ++k)
		concentrations[k + 1] = c[k];
	double rates[MAX_SOLIDS + 1] = {};
	double waterRate = 0;
	try {
		// The free pore space thetaMax - thetaL cannot be negative here, because thetaL was
		// clipped before. A failure is thrown and not returned as 1, since a smaller step would
		// not supply kinetics data.
		lib.calculatePhaseTransitions(nSolids + 1, T, concentrations, rhoM, saturationRatios, lnK, phi, thetaL,
									  thetaMax - thetaL, rates, waterRate);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(KOR::FormatString("%1 (element #%2)").arg(ex.what()).arg(element), UPDATE_FUNC_ID);
	}

	double solidRates = 0;
	sources[m_sourceMassProductionRateIndexes[0]] = rates[0];
	for (unsigned int k = 0; k < nSolids; ++k) {
		sources[m_sourceMassProductionRateIndexes[k + 1]] = rates[k + 1];
		solidRates += rates[k + 1];
	}
	sources[m_saltProductionRateBoundWaterIndex] = waterRate;
	// Weighs the rates like the energy in y[0]: solids with CE, water with C_WATER, dissolved salt
	// not at all. Mass that changes phase thus brings or takes its heat at the element's
	// temperature and does not shift T by itself.
	sources[m_saltProductionRateEnthalpyIndex] = (solidRates * CE + KOR::C_WATER * waterRate) * T;
	return 0;
}

} // namespace HYGRION_MODEL
