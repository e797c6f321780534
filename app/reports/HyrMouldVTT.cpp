#include "HyrMouldVTT.h"

#include <algorithm>

#include <KOR_math.h>

namespace {

/*! The coefficients of a material sensitivity class. */
struct MaterialClass {
	double	m_A;
	double	m_B;
	double	m_C;
	/*! Lowest critical relative humidity in %. */
	double	m_RHmin;
};

const MaterialClass MATERIAL_CLASSES[4] = {
	{ 1.0, 7.0, 2.0, 80.0 },	// very sensitive
	{ 0.3, 6.0, 1.0, 80.0 },	// sensitive
	{ 0.0, 5.0, 1.5, 85.0 },	// medium resistant
	{ 0.0, 3.0, 1.0, 85.0 }		// resistant
};

/*! Growth coefficient k1 of a surface class: while M < 1, and from M = 1 on. */
struct SurfaceClass {
	double	m_k1Below1;
	double	m_k1From1;
};

const SurfaceClass SURFACE_CLASSES[4] = {
	{ 1.0, 2.0 },
	{ 0.578, 0.386 },
	{ 0.072, 0.097 },
	{ 0.033, 0.014 }
};

/*! Relative decline coefficient C_mat of the decline classes 1 to 4. */
const double DECLINE_COEFFICIENTS[4] = { 1.0, 0.5, 0.25, 0.1 };

/*! Decline of the index per hour in the first hours without growth conditions ... */
const double EARLY_DECLINE = -0.032 / 24;
/*! ... and from the 24th hour on. */
const double LATE_DECLINE = -0.016 / 24;

const MaterialClass & materialClass(int number) {
	return (number >= 2 && number <= 4) ? MATERIAL_CLASSES[number - 1] : MATERIAL_CLASSES[0];
}

const SurfaceClass & surfaceClass(int number) {
	return (number >= 1 && number <= 4) ? SURFACE_CLASSES[number - 1] : SURFACE_CLASSES[0];
}

double declineCoefficient(int number) {
	return (number >= 1 && number <= 4) ? DECLINE_COEFFICIENTS[number - 1] : DECLINE_COEFFICIENTS[3];
}

} // namespace


double vtt_critical_relative_humidity(int sensitivityClass, double T) {
	if (T <= 0 || T >= 50)
		return 99.999;
	const double RHmin = materialClass(sensitivityClass).m_RHmin;
	if (T >= 20)
		return RHmin;
	return std::max(RHmin, ((-0.00267 * T + 0.16) * T - 3.13) * T + 100);
}


KOR::UnitVector vtt_mould_index(const KOR::UnitVector & time, const KOR::UnitVector & T, const KOR::UnitVector & RH,
								int materialClassNumber, int surfaceClassNumber, int declineClassNumber)
{
	const MaterialClass & material = materialClass(materialClassNumber);
	const SurfaceClass & surface = surfaceClass(surfaceClassNumber);
	const double Cmat = declineCoefficient(declineClassNumber);

	const std::size_t n = time.m_data.size();
	KOR::UnitVector M;
	M.set(static_cast<unsigned int>(n), 0, "-");
	// hours without growth conditions since they last held
	unsigned int hoursWithoutGrowth = 0;
	for (std::size_t i = 1; i < n; ++i) {
		const double Ti = T.m_data[i];
		const double RHi = RH.m_data[i];
		const double Mprev = M.m_data[i - 1];

		const double RHcrit = vtt_critical_relative_humidity(materialClassNumber, Ti);
		const double f = (RHcrit - RHi) / (RHcrit - 100);
		const double Mmax = std::max(0.0, material.m_A + material.m_B * f - material.m_C * f * f);

		const double k1 = Mprev < 1 ? surface.m_k1Below1 : surface.m_k1From1;
		const double k2 = std::max(0.0, 1 - KOR::f_exp(2.3 * (Mprev - Mmax)));

		const bool growth = Ti >= 0 && RHi >= RHcrit;
		double decline = 0;
		if (growth)
			hoursWithoutGrowth = 0;
		else {
			++hoursWithoutGrowth;
			if (hoursWithoutGrowth < 6)
				decline = EARLY_DECLINE;
			else if (hoursWithoutGrowth >= 24)
				decline = LATE_DECLINE;
			decline *= Cmat;
		}

		double dM = 0;
		if (Ti <= 0)
			dM = decline;
		else if (Ti >= 50)
			dM = 0;
		else if (!growth)
			dM = decline;
		else {
			// growth conditions: RH >= RHcrit >= 80 and T > 0, both logarithms are defined
			dM = k1 * k2 / (24 * 7 * KOR::f_exp(-0.68 * KOR::f_log(Ti) - 13.9 * KOR::f_log(RHi) + 66.02));
		}
		M.m_data[i] = std::max(0.0, Mprev + dM);
	}
	return M;
}
