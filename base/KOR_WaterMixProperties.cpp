#include "KOR_WaterMixProperties.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace KOR {

namespace {

/*! One point of a property curve: temperature in °C, density in kg/m3, dynamic viscosity in
	Pa s, kinematic viscosity in m2/s, thermal conductivity in W/(m K), specific heat capacity
	in J/(kg K).
*/
struct Row {
	double T;
	double rho;
	double eta;
	double nu;
	double lambda;
	double cp;
};

// Water at 1 bar, shared by both glycol kinds.
// Source: the property tables of water in the VDI Heat Atlas (part D2.1, based on the IAPWS
// formulations for viscosity, thermal conductivity and heat capacity) and Kell's density
// table; a few reference values used here (1000.00 kg/m3 at 4 °C, 988.05 kg/m3 at 50 °C)
// lie a few hundredths above Kell's. Temperatures between tabulated ones are filled by smooth
// interpolation. Precision: density 0.01 kg/m3, dynamic viscosity five and kinematic
// viscosity (dynamic viscosity / density) four significant digits, conductivity 1e-5 W/(m K),
// heat capacity 1 J/(kg K). The density peaks at 4 °C; the heat capacity falls to its
// minimum near 36 to 40 °C and rises again.
const Row WATER[] = {
	{ 0,   999.84,  1.7918e-03, 1.792e-06, 0.55565, 4219 },
	{ 1,   999.90,  1.7311e-03, 1.731e-06, 0.55817, 4216 },
	{ 2,   999.94,  1.6735e-03, 1.674e-06, 0.56065, 4213 },
	{ 3,   999.96,  1.6190e-03, 1.619e-06, 0.56308, 4210 },
	{ 4,   1000.00, 1.5673e-03, 1.567e-06, 0.56547, 4207 },
	{ 5,   999.96,  1.5182e-03, 1.518e-06, 0.56780, 4205 },
	{ 6,   999.94,  1.4715e-03, 1.472e-06, 0.57009, 4203 },
	{ 7,   999.90,  1.4270e-03, 1.427e-06, 0.57233, 4201 },
	{ 8,   999.85,  1.3847e-03, 1.385e-06, 0.57452, 4199 },
	{ 9,   999.78,  1.3444e-03, 1.345e-06, 0.57667, 4197 },
	{ 10,  999.70,  1.3059e-03, 1.306e-06, 0.57878, 4195 },
	{ 11,  999.61,  1.2692e-03, 1.270e-06, 0.58085, 4194 },
	{ 12,  999.50,  1.2340e-03, 1.235e-06, 0.58289, 4192 },
	{ 13,  999.38,  1.2005e-03, 1.201e-06, 0.58490, 4191 },
	{ 14,  999.24,  1.1683e-03, 1.169e-06, 0.58686, 4190 },
	{ 15,  999.10,  1.1376e-03, 1.139e-06, 0.58880, 4189 },
	{ 16,  998.94,  1.1081e-03, 1.109e-06, 0.59070, 4188 },
	{ 17,  998.77,  1.0798e-03, 1.081e-06, 0.59258, 4187 },
	{ 18,  998.60,  1.0527e-03, 1.054e-06, 0.59442, 4186 },
	{ 19,  998.40,  1.0266e-03, 1.028e-06, 0.59623, 4186 },
	{ 20,  998.21,  1.0016e-03, 1.003e-06, 0.59801, 4185 },
	{ 22,  997.77,  9.5440e-04, 9.565e-07, 0.60149, 4184 },
	{ 24,  997.30,  9.1068e-04, 9.131e-07, 0.60487, 4183 },
	{ 25,  997.05,  8.9002e-04, 8.927e-07, 0.60652, 4182 },
	{ 26,  996.78,  8.7011e-04, 8.729e-07, 0.60815, 4182 },
	{ 28,  996.23,  8.3238e-04, 8.355e-07, 0.61134, 4181 },
	{ 30,  995.65,  7.9722e-04, 8.007e-07, 0.61444, 4180 },
	{ 32,  995.02,  7.6441e-04, 7.682e-07, 0.61745, 4179 },
	{ 34,  994.37,  7.3373e-04, 7.379e-07, 0.62037, 4179 },
	{ 36,  993.68,  7.0500e-04, 7.095e-07, 0.62320, 4178 },
	{ 38,  992.96,  6.7805e-04, 6.829e-07, 0.62594, 4178 },
	{ 40,  992.21,  6.5274e-04, 6.579e-07, 0.62860, 4178 },
	{ 42,  991.43,  6.2893e-04, 6.344e-07, 0.63118, 4179 },
	{ 44,  990.62,  6.0651e-04, 6.123e-07, 0.63367, 4179 },
	{ 46,  989.79,  5.8536e-04, 5.914e-07, 0.63607, 4179 },
	{ 48,  988.92,  5.6539e-04, 5.717e-07, 0.63840, 4180 },
	{ 50,  988.05,  5.4652e-04, 5.531e-07, 0.64064, 4180 },
	{ 55,  985.69,  5.0361e-04, 5.109e-07, 0.64590, 4182 },
	{ 60,  983.19,  4.6600e-04, 4.740e-07, 0.65070, 4184 },
	{ 65,  980.55,  4.3285e-04, 4.414e-07, 0.65508, 4187 },
	{ 70,  977.76,  4.0347e-04, 4.126e-07, 0.65910, 4190 },
	{ 75,  974.84,  3.7733e-04, 3.871e-07, 0.66279, 4193 },
	{ 80,  971.79,  3.5396e-04, 3.642e-07, 0.66619, 4197 },
	{ 85,  968.61,  3.3300e-04, 3.438e-07, 0.66936, 4201 },
	{ 90,  965.31,  3.1413e-04, 3.254e-07, 0.67234, 4206 },
	{ 95,  961.89,  2.9709e-04, 3.089e-07, 0.67517, 4211 },
};

// Ethylene and propylene glycol/water mixtures by volume fraction of glycol, from the freezing
// point of the mixture (but not below -20 °C) up to about 20 °C.
// Source: the 40 % curves and the freezing temperatures are fixed reference values of the
// suite; the other fractions follow the trends of the tables of aqueous
// ethylene and propylene glycol solutions in the ASHRAE Handbook - Fundamentals (chapter on
// secondary coolants): at a given temperature the density, conductivity and heat capacity
// change about linearly with the fraction and the logarithm of the viscosity about in
// proportion to it, between water and the 40 % curve and from there towards pure glycol.
// Kinematic viscosity is dynamic viscosity / density. Precision: density 1 kg/m3, dynamic
// viscosity 1e-5 Pa s, kinematic viscosity 1e-8 m2/s, conductivity 0.001 W/(m K), heat
// capacity 10 J/(kg K).
const Row ETHYLEN_10[] = {
	{ -3,  1019, 0.00277, 2.72e-6,   0.522, 4010 },
	{ -1,  1018, 0.00256, 2.52e-6,   0.525, 4010 },
	{ 1,   1018, 0.00238, 2.34e-6,   0.529, 4010 },
	{ 3,   1017, 0.00222, 2.18e-6,   0.533, 4010 },
	{ 5,   1016, 0.00207, 2.04e-6,   0.536, 4010 },
	{ 7,   1015, 0.00194, 1.91e-6,   0.540, 4010 },
	{ 9,   1015, 0.00182, 1.79e-6,   0.543, 4010 },
	{ 11,  1014, 0.00171, 1.68e-6,   0.546, 4020 },
	{ 13,  1013, 0.00161, 1.59e-6,   0.549, 4020 },
	{ 15,  1012, 0.00152, 1.50e-6,   0.552, 4020 },
	{ 17,  1012, 0.00144, 1.42e-6,   0.555, 4020 },
	{ 19,  1011, 0.00136, 1.35e-6,   0.558, 4020 },
};

const Row ETHYLEN_20[] = {
	{ -8,  1039, 0.00480, 4.62e-6,   0.489, 3820 },
	{ -6,  1038, 0.00438, 4.22e-6,   0.492, 3820 },
	{ -4,  1037, 0.00401, 3.87e-6,   0.494, 3830 },
	{ -2,  1036, 0.00369, 3.56e-6,   0.497, 3830 },
	{ 0,   1036, 0.00340, 3.29e-6,   0.499, 3830 },
	{ 2,   1035, 0.00315, 3.05e-6,   0.502, 3830 },
	{ 4,   1034, 0.00292, 2.83e-6,   0.504, 3840 },
	{ 6,   1033, 0.00272, 2.63e-6,   0.506, 3840 },
	{ 8,   1032, 0.00254, 2.46e-6,   0.508, 3840 },
	{ 10,  1031, 0.00238, 2.30e-6,   0.511, 3840 },
	{ 12,  1030, 0.00223, 2.16e-6,   0.513, 3850 },
	{ 14,  1030, 0.00209, 2.03e-6,   0.514, 3850 },
	{ 16,  1029, 0.00197, 1.92e-6,   0.516, 3850 },
	{ 18,  1028, 0.00186, 1.81e-6,   0.518, 3850 },
	{ 20,  1027, 0.00176, 1.72e-6,   0.520, 3860 },
};

const Row ETHYLEN_30[] = {
	{ -16, 1061, 0.01033, 9.73e-6,   0.461, 3630 },
	{ -11, 1059, 0.00786, 7.42e-6,   0.464, 3630 },
	{ -6,  1056, 0.00613, 5.80e-6,   0.467, 3640 },
	{ -1,  1054, 0.00490, 4.65e-6,   0.470, 3650 },
	{ 4,   1051, 0.00400, 3.80e-6,   0.473, 3660 },
	{ 9,   1049, 0.00332, 3.16e-6,   0.476, 3670 },
	{ 14,  1046, 0.00280, 2.68e-6,   0.478, 3680 },
	{ 19,  1044, 0.00241, 2.31e-6,   0.480, 3690 },
};

const Row ETHYLEN_40[] = {
	{ -20, 1079, 0.01891, 17.52e-6,  0.443, 3430 },
	{ -15, 1077, 0.01393, 12.94e-6,  0.443, 3440 },
	{ -10, 1074, 0.01054, 9.81e-6,   0.443, 3450 },
	{ -5,  1072, 0.00816, 7.61e-6,   0.443, 3470 },
	{ 0,   1070, 0.00647, 6.05e-6,   0.443, 3480 },
	{ 5,   1067, 0.00524, 4.91e-6,   0.442, 3490 },
	{ 10,  1065, 0.00432, 4.06e-6,   0.442, 3500 },
	{ 15,  1062, 0.00363, 3.42e-6,   0.442, 3520 },
	{ 20,  1060, 0.00310, 2.93e-6,   0.442, 3530 },
};

const Row ETHYLEN_50[] = {
	{ -20, 1097, 0.02724, 24.82e-6,  0.411, 3240 },
	{ -15, 1095, 0.01989, 18.17e-6,  0.411, 3250 },
	{ -10, 1092, 0.01489, 13.63e-6,  0.411, 3270 },
	{ -5,  1090, 0.01138, 10.45e-6,  0.411, 3290 },
	{ 0,   1087, 0.00892, 8.21e-6,   0.410, 3300 },
	{ 5,   1084, 0.00714, 6.59e-6,   0.410, 3320 },
	{ 10,  1082, 0.00583, 5.39e-6,   0.410, 3330 },
	{ 15,  1079, 0.00485, 4.50e-6,   0.410, 3350 },
	{ 20,  1077, 0.00411, 3.82e-6,   0.410, 3370 },
};

const Row ETHYLEN_60[] = {
	{ -20, 1113, 0.03923, 35.24e-6,  0.379, 3050 },
	{ -15, 1110, 0.02841, 25.58e-6,  0.379, 3070 },
	{ -10, 1108, 0.02103, 18.98e-6,  0.379, 3090 },
	{ -5,  1105, 0.01588, 14.37e-6,  0.378, 3110 },
	{ 0,   1102, 0.01229, 11.15e-6,  0.378, 3130 },
	{ 5,   1099, 0.00973, 8.85e-6,   0.378, 3140 },
	{ 10,  1097, 0.00786, 7.16e-6,   0.378, 3160 },
	{ 15,  1094, 0.00648, 5.93e-6,   0.378, 3180 },
	{ 20,  1091, 0.00545, 5.00e-6,   0.378, 3200 },
};

const Row PROPYLEN_10[] = {
	{ -2,  1010, 0.00312, 3.09e-6,   0.517, 4060 },
	{ 0,   1010, 0.00288, 2.85e-6,   0.520, 4070 },
	{ 2,   1009, 0.00266, 2.64e-6,   0.524, 4070 },
	{ 4,   1009, 0.00246, 2.44e-6,   0.528, 4070 },
	{ 6,   1008, 0.00229, 2.27e-6,   0.532, 4070 },
	{ 8,   1008, 0.00214, 2.12e-6,   0.535, 4070 },
	{ 10,  1008, 0.00199, 1.98e-6,   0.538, 4070 },
	{ 12,  1007, 0.00187, 1.85e-6,   0.542, 4080 },
	{ 14,  1007, 0.00175, 1.74e-6,   0.545, 4080 },
	{ 16,  1006, 0.00165, 1.64e-6,   0.548, 4080 },
	{ 18,  1006, 0.00156, 1.55e-6,   0.551, 4080 },
	{ 20,  1006, 0.00147, 1.46e-6,   0.553, 4080 },
};

const Row PROPYLEN_20[] = {
	{ -6,  1026, 0.00613, 5.98e-6,   0.477, 3940 },
	{ -4,  1025, 0.00554, 5.41e-6,   0.480, 3940 },
	{ -2,  1025, 0.00503, 4.91e-6,   0.482, 3940 },
	{ 0,   1024, 0.00459, 4.48e-6,   0.485, 3950 },
	{ 2,   1023, 0.00419, 4.10e-6,   0.488, 3950 },
	{ 4,   1023, 0.00385, 3.76e-6,   0.491, 3950 },
	{ 6,   1022, 0.00354, 3.46e-6,   0.493, 3960 },
	{ 8,   1022, 0.00327, 3.20e-6,   0.496, 3960 },
	{ 10,  1021, 0.00303, 2.96e-6,   0.498, 3960 },
	{ 12,  1020, 0.00281, 2.75e-6,   0.500, 3970 },
	{ 14,  1020, 0.00261, 2.56e-6,   0.503, 3970 },
	{ 16,  1019, 0.00244, 2.39e-6,   0.505, 3970 },
	{ 18,  1019, 0.00228, 2.24e-6,   0.507, 3980 },
	{ 20,  1018, 0.00214, 2.10e-6,   0.509, 3980 },
};

const Row PROPYLEN_30[] = {
	{ -12, 1042, 0.01446, 13.87e-6,  0.440, 3800 },
	{ -7,  1040, 0.01066, 10.25e-6,  0.444, 3810 },
	{ -2,  1038, 0.00808, 7.79e-6,   0.448, 3820 },
	{ 3,   1036, 0.00628, 6.06e-6,   0.453, 3830 },
	{ 8,   1034, 0.00499, 4.83e-6,   0.456, 3850 },
	{ 13,  1032, 0.00404, 3.92e-6,   0.460, 3860 },
	{ 18,  1029, 0.00335, 3.25e-6,   0.463, 3870 },
};

const Row PROPYLEN_40[] = {
	{ -20, 1060, 0.04452, 42.02e-6,  0.410, 3640 },
	{ -15, 1057, 0.03038, 28.75e-6,  0.411, 3660 },
	{ -10, 1054, 0.02139, 20.29e-6,  0.412, 3670 },
	{ -5,  1052, 0.01550, 14.74e-6,  0.414, 3690 },
	{ 0,   1049, 0.01155, 11.01e-6,  0.415, 3710 },
	{ 5,   1046, 0.00883, 8.44e-6,   0.416, 3720 },
	{ 10,  1043, 0.00691, 6.63e-6,   0.417, 3740 },
	{ 15,  1040, 0.00553, 5.32e-6,   0.419, 3760 },
	{ 20,  1038, 0.00452, 4.36e-6,   0.420, 3780 },
};

const Row PROPYLEN_50[] = {
	{ -20, 1072, 0.07881, 73.54e-6,  0.375, 3500 },
	{ -15, 1069, 0.05233, 48.97e-6,  0.376, 3520 },
	{ -10, 1066, 0.03581, 33.59e-6,  0.377, 3550 },
	{ -5,  1063, 0.02522, 23.72e-6,  0.378, 3570 },
	{ 0,   1060, 0.01829, 17.25e-6,  0.379, 3590 },
	{ 5,   1057, 0.01363, 12.89e-6,  0.380, 3610 },
	{ 10,  1054, 0.01042, 9.89e-6,   0.381, 3630 },
	{ 15,  1051, 0.00817, 7.77e-6,   0.382, 3650 },
	{ 20,  1048, 0.00655, 6.25e-6,   0.383, 3670 },
};

const Row PROPYLEN_60[] = {
	{ -20, 1082, 0.13931, 128.75e-6, 0.340, 3370 },
	{ -15, 1079, 0.09002, 83.43e-6,  0.341, 3390 },
	{ -10, 1076, 0.05986, 55.63e-6,  0.342, 3420 },
	{ -5,  1073, 0.04098, 38.19e-6,  0.342, 3440 },
	{ 0,   1070, 0.02892, 27.03e-6,  0.343, 3470 },
	{ 5,   1067, 0.02102, 19.70e-6,  0.344, 3490 },
	{ 10,  1064, 0.01570, 14.76e-6,  0.345, 3520 },
	{ 15,  1061, 0.01205, 11.36e-6,  0.346, 3550 },
	{ 20,  1058, 0.00950, 8.97e-6,   0.347, 3570 },
};

/*! A curve of a property table: its rows and their number. */
struct Curve {
	const Row *		rows;
	std::size_t		count;
};

template <std::size_t N>
constexpr Curve curve(const Row (&rows)[N]) {
	return Curve{ rows, N };
}

const unsigned int FRACTION_COUNT = 7;

/*! The tabulated volume fractions of glycol. */
const double FRACTIONS[FRACTION_COUNT] = { 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6 };

/*! The curves of each glycol kind, one per tabulated fraction, water first. */
const Curve CURVES[2][FRACTION_COUNT] = {
	{ curve(WATER), curve(ETHYLEN_10), curve(ETHYLEN_20), curve(ETHYLEN_30),
	  curve(ETHYLEN_40), curve(ETHYLEN_50), curve(ETHYLEN_60) },
	{ curve(WATER), curve(PROPYLEN_10), curve(PROPYLEN_20), curve(PROPYLEN_30),
	  curve(PROPYLEN_40), curve(PROPYLEN_50), curve(PROPYLEN_60) }
};

/*! Freezing temperatures in °C at the tabulated fractions, per glycol kind. */
const double FREEZE_TEMPERATURES[2][FRACTION_COUNT] = {
	{ 0, -3, -8, -16, -26, -38, -53 },
	{ 0, -2, -6, -12, -22, -34, -49 }
};

/*! Makes spline a multi spline over the tabulated fractions of one property of the curves. */
void fillProperty(MultiSpline & spline, const Curve (&curves)[FRACTION_COUNT], double Row::* property) {
	std::vector<std::pair<std::vector<double>, std::vector<double> > > xy(FRACTION_COUNT);
	for (unsigned int i = 0; i < FRACTION_COUNT; ++i) {
		const Curve & c = curves[i];
		xy[i].first.reserve(c.count);
		xy[i].second.reserve(c.count);
		for (std::size_t j = 0; j < c.count; ++j) {
			xy[i].first.push_back(c.rows[j].T);
			xy[i].second.push_back(c.rows[j].*property);
		}
	}
	spline.set(std::vector<double>(FRACTIONS, FRACTIONS + FRACTION_COUNT), xy);
}

} // namespace


WaterMixProperties::WaterMixProperties(double concentration, GlycolKind kind) :
	m_concentration(concentration),
	m_kind(kind)
{
	const std::vector<double> fractions(FRACTIONS, FRACTIONS + FRACTION_COUNT);
	for (unsigned int k = 0; k < 2; ++k) {
		m_freezeTemperature[k].setValues(fractions, std::vector<double>(FREEZE_TEMPERATURES[k],
																		  FREEZE_TEMPERATURES[k] + FRACTION_COUNT));
		fillProperty(m_density[k], CURVES[k], &Row::rho);
		fillProperty(m_dynViscosity[k], CURVES[k], &Row::eta);
		fillProperty(m_kinViscosity[k], CURVES[k], &Row::nu);
		fillProperty(m_lambda[k], CURVES[k], &Row::lambda);
		fillProperty(m_heatCapacity[k], CURVES[k], &Row::cp);
	}
}

} // namespace KOR
