// Function objects of a prepared material for charts and conversions, and the conversion of a
// liquid diffusivity table into a liquid conductivity table.

#include "MM_Functions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include <KOR_ClassicLocale.h>
#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_math.h>

#include "MM_Material.h"

namespace MM {

namespace {

/*! Temperature (K) of every evaluation. */
const double T_REF = KOR::T_DEFAULT;

/*! RHO_W * R_VAPOR * T_REF (J/m3): pl = ln(RH) * RRT. */
const double RRT = KOR::RHO_W * KOR::R_VAPOR * T_REF;

/*! Initial estimate (Pa) of the storage's iterative inversion. */
const double PL_GUESS = -100;

unsigned int flags(const Material * m) {
	return m->m_identification.m_flags;
}

bool isAir(const Material * m) {
	return (flags(m) & MaterialIdentification::AIR) != 0;
}

// Both bits must be set: a material tight against only one of vapour and water still holds
// moisture.
bool isMoistureFree(const Material * m) {
	const unsigned int both = MaterialIdentification::VAPOR_TIGHT | MaterialIdentification::WATER_TIGHT;
	return (flags(m) & both) == both;
}

bool isVaporTight(const Material * m) {
	return (flags(m) & MaterialIdentification::VAPOR_TIGHT) != 0;
}

/*! AIR or WATER_TIGHT: no liquid transport. */
bool noLiquid(const Material * m) {
	return (flags(m) & (MaterialIdentification::AIR | MaterialIdentification::WATER_TIGHT)) != 0;
}

// Accepts null because the functor constructors call it before a material is known to exist; the
// flag helpers above dereference without a test.
bool liquidFromDl(const Material * m) {
	return m != nullptr && m->m_moistureTransport[MD_U].m_liquidFunctionType == MoistureTransport::LFT_DL;
}

/*! The relative humidity of an AIR material at the water content: Theta_l / Theta_max, at most 1. */
double airRH(double Theta_l, double thetaMax) {
	// The comparison comes before the division, so Theta_l 0 with Theta_max 0 gives 1 and not 0/0.
	// NaN also ends at 1.
	return Theta_l < thetaMax ? Theta_l / thetaMax : 1;
}

/*! Storage inverse pl(Theta_l) at the reference temperature. */
double plOf(const Material * m, double Theta_l) {
	return m->m_moistureStorage.pl_Thetal(Theta_l, T_REF, PL_GUESS);
}

/*! A double as an output stream writes it by default, in the "C" locale. */
std::string numberText(double v) {
	// The default precision is six significant digits, so 0.123456789 appears in a message as
	// 0.123457.
	std::ostringstream out = KOR::ClassicLocale::outputStream();
	out << v;
	return out.str();
}

} // namespace


bool MaterialFunctorBase::valid() const {
	return m_material != nullptr && m_material->capabilities() > 0;
}


// For AIR the ideal gas law gives the vapour density p_sat / (R_VAPOR T); dividing by RHO_W turns
// it into a volume of liquid water per volume of air, roughly 1.7e-5 at 293.15 K.
double thetaMax(const Material * material) {
	if (material == nullptr)
		return 0;
	if (isAir(material))
		return KOR::saturation_vapor_pressure(T_REF) / (T_REF * KOR::RHO_W * KOR::R_VAPOR);
	return material->m_paraStorage[Material::THETA_EFF].value;
}


RHFromThetal::RHFromThetal(const Material * material) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material))
{
}


double RHFromThetal::operator()(double Theta_l) const {
	if (isMoistureFree(m_material))
		return 0;
	if (isAir(m_material))
		return airRH(Theta_l, m_thetaMax);
	// Inverts pl = ln(RH) * RRT: pl 0 gives RH 1, and pl = -RRT, about -1.35e8 Pa, gives exp(-1) =
	// 0.37.
	return std::exp(plOf(m_material, Theta_l) / RRT);
}


ThetalFromRH::ThetalFromRH(const Material * material) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material))
{
}


double ThetalFromRH::operator()(double RH) const {
	if (isMoistureFree(m_material))
		return 0;
	// Written as a negation so that NaN takes this branch too. Saturation and above thereby skip
	// the Kelvin pressure, which is only needed for RH below 1.
	if (!(RH < 1))
		return m_thetaMax;
	if (isAir(m_material))
		return RH * m_thetaMax;
	return m_material->m_moistureStorage.Thetal_pl(KOR::capillary_pressure_from_rh(RH, T_REF), T_REF);
}


double LamdaFromThetal::operator()(double Theta_l) const {
	return m_material->m_thermalTransport[MD_U].lambda(Theta_l, T_REF, 0);
}


std::pair<double, double> LamdaFromThetal::xRange() const {
	return std::make_pair(0.0, thetaMax(m_material));
}


double LamdaFromT::operator()(double T) const {
	// The argument is in Celsius, unlike the Kelvin constant T_REF used by the other functors: 20
	// becomes 293.15. The zeros stand for no water and no ice.
	return m_material->m_thermalTransport[MD_U].lambda(0, T + 273.15, 0);
}


double KvFromThetal::operator()(double Theta_l) const {
	if (isVaporTight(m_material))
		return 0;
	// The block covers the storage inversion inside m_rh as well as Kv_Thetal, so a failure of
	// either gives -1. That value is a marker and must not enter further calculation as a
	// conductivity.
	try {
		return m_material->m_moistureTransport[MD_U].Kv_Thetal(Theta_l, m_rh(Theta_l));
	}
	catch (...) {
		return -1;
	}
}


std::pair<double, double> KvFromThetal::xRange() const {
	return std::make_pair(0.0, thetaMax(m_material));
}


double MewFromRH::operator()(double RH) const {
	if (isVaporTight(m_material))
		return 0;
	const double kv = m_material->m_moistureTransport[MD_U].Kv_Thetal(m_theta(RH), RH);
	// R_VAPOR * kv * T_REF is the vapour diffusivity that DvFromThetal returns, so the factor says
	// how many times better vapour diffuses in air than in the material. There is no catch here:
	// errors of m_theta or Kv_Thetal reach the caller.
	return KOR::DV_AIR / (KOR::R_VAPOR * kv * T_REF);
}


double DvFromThetal::operator()(double Theta_l) const {
	if (isVaporTight(m_material))
		return 0;
	try {
		// Multiplying by R_VAPOR T changes the driving force from vapour pressure to vapour
		// density, and the unit from s to m2/s.
		return m_material->m_moistureTransport[MD_U].Kv_Thetal(Theta_l, m_rh(Theta_l)) * KOR::R_VAPOR * T_REF;
	}
	catch (...) {
		return -1;
	}
}


std::pair<double, double> DvFromThetal::xRange() const {
	return std::make_pair(0.0, thetaMax(m_material));
}


KlFromThetal::KlFromThetal(const Material * material) :
	MaterialFunctorBase(material), m_liquidFromDl(liquidFromDl(material))
{
}


double KlFromThetal::operator()(double Theta_l) const {
	if (noLiquid(m_material))
		return 0;
	const MoistureTransport & t = m_material->m_moistureTransport[MD_U];
	if (!m_liquidFromDl)
		return t.Kl_Thetal(Theta_l);
	const double pl = plOf(m_material, Theta_l);
	if (t.m_psi.m_x.empty())
		return 0;
	// The derivative form needs pl and the potential at the same Theta_l, hence the inversion
	// above; the table form needs neither.
	return t.Kl_Thetal(Theta_l, pl, t.Psi_Thetal(Theta_l), m_material);
}


PsiFromThetal::PsiFromThetal(const Material * material) :
	MaterialFunctorBase(material), m_liquidFromDl(liquidFromDl(material))
{
}


double PsiFromThetal::operator()(double Theta_l) const {
	if (noLiquid(m_material))
		return 0;
	const MoistureTransport & t = m_material->m_moistureTransport[MD_U];
	if (t.m_psi.m_x.empty())
		return 0;
	return t.Psi_Thetal(Theta_l);
}


ThetalFrompC::ThetalFrompC(const Material * material) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material))
{
}


double ThetalFrompC::operator()(double pC) const {
	if (isMoistureFree(m_material))
		return 0;
	// std::pow does not throw on a huge exponent. For AIR an overflow to infinity then ends as
	// exp(-inf) = 0, a dry material. At pC 8 the factor is exp(-1e8 / 1.35e8), about 0.48.
	const double pc = std::pow(10.0, pC);
	if (isAir(m_material))
		return std::exp(-pc / RRT) * m_thetaMax;
	return m_material->m_moistureStorage.Thetal_pl(-pc, T_REF);
}


double KlFrompC::operator()(double pC) const {
	if (noLiquid(m_material))
		return 0;
	// Goes through the water content because the conductivity is a function of Theta_l. The test
	// above spares the storage evaluation where no liquid moves.
	return m_kl(m_theta(pC));
}


DlFromThetal::DlFromThetal(const Material * material) :
	MaterialFunctorBase(material), m_liquidFromDl(liquidFromDl(material))
{
	// Each early return leaves m_spline empty, which operator() takes as the sign to return 0
	// unless the lgDl table serves instead.
	if (material == nullptr || m_liquidFromDl || noLiquid(material))
		return;
	const KOR::LinearSpline & rmrc = material->m_moistureStorage.m_functions[MoistureStorage::F_PC_THETAL_DE];
	if (rmrc.m_x.empty())
		return;
	// The table holds pC, but the slope is needed in Pa, so each ordinate becomes a signed
	// pressure: pC 4 gives -1e4 and pC 2 gives -100. As pC falls with rising Theta_l, pl rises and
	// the slope is positive.
	std::vector<double> pl;
	for (double pC : rmrc.m_y)
		pl.push_back(-KOR::f_pow10(pC));
	m_spline.setValues(rmrc.m_x, pl);
}


double DlFromThetal::operator()(double Theta_l) const {
	if (noLiquid(m_material))
		return 0;
	const MoistureTransport & t = m_material->m_moistureTransport[MD_U];
	if (m_liquidFromDl)
		return t.Dl_Thetal(Theta_l);
	if (m_spline.m_x.empty())
		return 0;
	// Dl = Kl / RHO_W * dpl/dTheta_l: a Kl of 1e-9 s and a slope of 1e6 Pa give 1e-6 m2/s with
	// RHO_W 1000. convertDlToKl() applies the inverse, so both must keep the same sign and unit of
	// the slope.
	return t.Kl_Thetal(Theta_l) / KOR::RHO_W * m_spline.slope(Theta_l);
}


std::pair<double, double> DlFromThetal::xRange() const {
	return std::make_pair(0.0, m_material->m_paraStorage[Material::THETA_EFF].value);
}


double KgFromThetal::operator()(double Theta_l) const {
	if (flags(m_material) & MaterialIdentification::AIR_TIGHT)
		return 0;
	return m_material->m_airTransport[MD_U].Kg_Thetal(Theta_l);
}


std::pair<double, double> KgFromThetal::xRange() const {
	return std::make_pair(0.0, thetaMax(m_material));
}


pcFromThetal::pcFromThetal(const Material * material, bool positive) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material)), m_positive(positive)
{
}


double pcFromThetal::operator()(double Theta_l) const {
	if (isMoistureFree(m_material))
		return 0;
	// Pressures are negative below saturation, so the positive form multiplies by -1: -1e4 Pa is
	// returned as 1e4.
	const double sign = m_positive ? -1 : 1;
	if (isAir(m_material))
		return sign * KOR::capillary_pressure_from_rh(airRH(Theta_l, m_thetaMax), T_REF);
	return sign * plOf(m_material, Theta_l);
}


DpcFromDThetal::DpcFromDThetal(const Material * material) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material))
{
	if (material == nullptr)
		return;
	const MoistureStorage & storage = material->m_moistureStorage;
	std::vector<double> grid;
	// Only the Theta_l positions are taken from a table. In the pC(Theta_l) table they are the
	// abscissas, in the Theta_l(RH) table the ordinates, hence m_x here and m_y below.
	if (!storage.m_functions[MoistureStorage::F_PC_THETAL_DE].m_x.empty())
		grid = storage.m_functions[MoistureStorage::F_PC_THETAL_DE].m_x;
	else if (!storage.m_functions[MoistureStorage::F_THETAL_RH].m_x.empty())
		grid = storage.m_functions[MoistureStorage::F_THETAL_RH].m_y;
	else if (isAir(material)) {
		for (int k = 0; k < 100; ++k)
			grid.push_back(k / 100.0);
	}
	else
		return;
	// The pressures come from the storage's inverse and not from the table chosen for the grid.
	// 'false' keeps their sign, so that a pressure rising with Theta_l has a positive slope.
	const pcFromThetal pc(material, false);
	std::vector<double> values;
	for (double theta : grid)
		values.push_back(pc(theta));
	m_spline.setValues(grid, values);
}


double DpcFromDThetal::operator()(double Theta_l) const {
	if (isMoistureFree(m_material) || m_spline.m_x.empty())
		return 0;
	return m_spline.slope(Theta_l);
}


pCFromThetal::pCFromThetal(const Material * material) :
	MaterialFunctorBase(material), m_thetaMax(thetaMax(material))
{
}


double pCFromThetal::operator()(double Theta_l) const {
	if (isMoistureFree(m_material))
		return 0;
	if (isAir(m_material))
		return std::log10(-KOR::capillary_pressure_from_rh(airRH(Theta_l, m_thetaMax), T_REF));
	// Needs a pl below 0: -1e4 Pa gives 4, while the logarithm tends to minus infinity as pl
	// approaches 0.
	return std::log10(-plOf(m_material, Theta_l));
}



// *** Conversion of liquid diffusivity into liquid conductivity ***

bool convertDlToKl(const Material * material, std::vector<double> & theta, std::vector<double> & lgKl,
				   std::string & error)
{
	theta.clear();
	lgKl.clear();
	error.clear();
	// The loops below append to the outputs before their tests are done, so a refusal has to empty
	// them again to keep partial tables from the caller.
	auto fail = [&](const std::string & text) {
		theta.clear();
		lgKl.clear();
		error = text;
		return false;
	};

	if (material == nullptr)
		return fail("No material was supplied.");
	const KOR::LinearSpline & dl = material->m_moistureTransport[MD_U].m_functions[MoistureTransport::F_LGDL_THETAL];
	const KOR::LinearSpline & rmrc = material->m_moistureStorage.m_functions[MoistureStorage::F_PC_THETAL_DE];
	if (dl.m_x.empty())
		return fail("The material does not contain a liquid diffusivity function lgDl(Theta_l).");
	if (rmrc.m_x.empty())
		return fail("The material does not contain a capillary-pressure function pC(Theta_l).");
	if (!dl.m_valid || !rmrc.m_valid)
		return fail("The liquid diffusivity or storage function contains invalid spline data.");
	if (dl.m_x.size() < 2 || dl.m_x.size() != dl.m_y.size())
		return fail("The liquid diffusivity function contains too few or inconsistent data points.");

	std::vector<double> pl;
	for (double pC : rmrc.m_y) {
		// Tested before the power so that NaN or infinity is reported through 'error'. The power
		// itself lies outside the try block below, so its exception for a too large exponent
		// leaves the function.
		if (!std::isfinite(pC))
			return fail("The capillary-pressure function contains a non-finite value.");
		pl.push_back(-KOR::f_pow10(pC));
	}
	KOR::LinearSpline plTheta;
	try {
		plTheta.setValues(rmrc.m_x, pl);
	}
	catch (KOR::Exception & ex) {
		return fail(std::string("The capillary-pressure function cannot be used: ") + ex.what());
	}

	double largest = 0;
	// The slope is the divisor of the conversion, so zero, negative and NaN values are refused
	// here for the whole table, also outside the range of lgDl.
	for (double s : plTheta.m_slope) {
		if (!std::isfinite(s) || !(s > 0))
			return fail("The storage function is not strictly increasing in signed capillary pressure.");
		largest = std::max(largest, s);
	}
	// A bound relative to the steepest part, with an absolute floor: a largest slope of 1e9 gives
	// 0.1, one of 10 would give 1e-9 and is raised to 1e-8.
	const double limit = std::max(1e-10 * largest, 1e-8);

	const double first = plTheta.m_x.front(), last = plTheta.m_x.back();
	for (std::size_t i = 0; i < dl.m_x.size(); ++i) {
		const double th = dl.m_x[i];
		theta.push_back(th);
		// The end points themselves are accepted; beyond them there is no measured slope to divide
		// by.
		if (th < first || th > last)
			return fail("The liquid diffusivity range is not covered by the storage function.");
		const double s = plTheta.slope(th);
		if (!std::isfinite(s) || s <= limit)
			return fail("The derivative of pC(Theta_l) is too small at Theta_l=" + numberText(th)
						+ ". The conversion would create a pole or an unstable conductivity value.");
		const double Dl = KOR::f_pow10(dl.m_y[i]);
		// With Dl 1e-6, a slope of 1e6 Pa and RHO_W 1000, Kl is 1e-9 and lgKl -9.
		const double Kl = KOR::RHO_W * Dl / s;
		// Also catches a Dl or Kl that has underflowed to 0, whose logarithm would be minus
		// infinity.
		if (!std::isfinite(Dl) || !std::isfinite(Kl) || Dl <= 0 || Kl <= 0)
			return fail("The conversion produced a non-positive or non-finite conductivity value.");
		lgKl.push_back(std::log10(Kl));
	}

	// A rising lgDl is not enough: where Dl stays constant and the slope grows tenfold, lgKl drops
	// by 1. Equal neighbours pass, and the margin of 1e-10 absorbs rounding.
	for (std::size_t i = 1; i < lgKl.size(); ++i) {
		if (lgKl[i] < lgKl[i - 1] - 1e-10)
			return fail("The converted lgKl(Theta_l) function is not monotone near Theta_l=" + numberText(theta[i]) + ".");
	}
	return true;
}

} // namespace MM
