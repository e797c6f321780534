// Completion of the standard climate models fed by the location climate: the running and
// daily means, the WTA indoor and ground climates and the ASHRAE 160 indoor climates.
// Expected values are worked out by hand in the comments (p_sat by Lowe's polynomials:
// p_sat(5 C) = 871.8388 Pa, p_sat(21 C) = 2486.5 Pa, p_sat(21.1 C) = 2502.3 Pa).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <KOR_Constants.h>
#include <KOR_PhysicsFunctions.h>
#include <MTEO_ClimateDataLoader.h>

#include <HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h>
#include <HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h>
#include <HYGRION_ClimateModelDataFunctions.h>
#include <HYGRION_ClimateModelDataWTA2014Indoor.h>
#include <HYGRION_ClimateModelDataWTA2025Ground.h>
#include <HYGRION_ClimateModelDataWTA2025Indoor.h>
#include <HYGRION_InterfaceDataGround.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Simplified.h>
#include <HYGRION_InterfaceDataIndoorWTA2014.h>
#include <HYGRION_InterfaceDataIndoorWTA2025.h>

#include "TestHelpers.h"

using HYGRION::ClimateCond;
using HYGRION::ClimateCondCompletionOptions;
using HYGRION::Interface;
using HYGRION::InterfaceType;
using MTEO::ClimateDataLoader;

namespace {

typedef std::vector<double> Vec;

InterfaceType indoor(Interface::climateTypeIndoor_t t) {
	return InterfaceType(Interface::IT_ENGINEERING_INDOOR, t, Interface::NUM_CTO, Interface::NUM_CTG);
}

/*! A location climate: temperature (C) and relative humidity (%) series, optional time points. */
ClimateDataLoader location(const Vec & temperatures, const Vec & relHums, const Vec & timePoints = Vec()) {
	ClimateDataLoader r;
	r.m_data[ClimateDataLoader::Temperature] = temperatures;
	r.m_data[ClimateDataLoader::RelativeHumidity] = relHums;
	r.m_timePoints = timePoints;
	return r;
}

/*! Annual hourly location climate of constant temperature and relative humidity. */
ClimateDataLoader constantLocation(double temperature, double relHum, std::size_t n = 8760) {
	return location(Vec(n, temperature), Vec(n, relHum));
}

/*! The models of the five standard climates fed by the location climate, prepared, with the
	record values these tests start from.
*/
struct Models {
	Models() :
		wta2014(indoor(Interface::CTI_WTA), "Wall", HYGRION::InterfaceDataIndoorWTA2014(Interface::WTA_USER_DATA)),
		wta2025(indoor(Interface::CTI_WTA2025), "Wall", HYGRION::InterfaceDataIndoorWTA2025(Interface::WTA_NORMAL_LOAD)),
		ground(InterfaceType(Interface::IT_GROUND_CONTACT, Interface::NUM_CTI, Interface::NUM_CTO,
							 Interface::CTG_WTA_6_2_2025), "Wall",
			   HYGRION::InterfaceDataGround(Interface::CTG_WTA_6_2_2025)),
		simplified(indoor(Interface::CTI_ASHRAE160_SIMPLIFIED), "Wall",
				   HYGRION::InterfaceDataIndoorASHRAE160Simplified()),
		intermediate(indoor(Interface::CTI_ASHRAE160_INTERMEDIATE), "Wall",
					 HYGRION::InterfaceDataIndoorASHRAE160Intermediate())
	{
		wta2014.m_temperatureLow = 20;
		wta2014.m_temperatureHigh = 25;
		wta2014.m_relativeHumidityLow = 30;
		wta2014.m_relativeHumidityHigh = 60;
		wta2025.m_moistureExcessLow = 4.25;
		wta2025.m_moistureExcessHigh = 0.25;
		for (HYGRION::ClimateModelDataBase * m : all())
			m->prepareClimateCond();
	}

	std::vector<HYGRION::ClimateModelDataBase *> all() {
		return { &wta2014, &wta2025, &ground, &simplified, &intermediate };
	}

	HYGRION::ClimateModelDataWTA2014Indoor					wta2014;
	HYGRION::ClimateModelDataWTA2025Indoor					wta2025;
	HYGRION::ClimateModelDataWTA2025Ground					ground;
	HYGRION::ClimateModelDataASHRAE160SimplifiedIndoor		simplified;
	HYGRION::ClimateModelDataASHRAE160IntermediateIndoor	intermediate;
};

/*! The generated data of one completion. */
struct Result {
	bool	ok = false;
	Vec		timePoints;
	Vec		temperatures;
	Vec		relHums;
	std::vector<ClimateCond>	list;
};

/*! Completes the model's prepared conditions, given as the project's list, from the location
	climate.
*/
Result complete(const HYGRION::ClimateModelDataBase & model, const ClimateDataLoader & loc,
				const ClimateCondCompletionOptions & options = ClimateCondCompletionOptions())
{
	Result r;
	r.list = { model.m_climateConditions.at(ClimateCond::CC_TEMPERATURE),
			   model.m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY) };
	r.ok = model.completeClimateCond(r.list, &loc, options);
	r.timePoints = r.list[0].m_data.m_x;
	r.temperatures = r.list[0].m_data.m_y;
	r.relHums = r.list[1].m_data.m_y;
	if (r.ok) {
		EXPECT_EQ(r.list[1].m_data.m_x, r.timePoints);
	}
	return r;
}

Vec hourly(std::size_t n) {
	Vec t(n);
	for (std::size_t i = 0; i < n; ++i)
		t[i] = 3600.0 * i;
	return t;
}

} // namespace


TEST(ClimateModelCompletion, StandardClimatesOfAConstantLocationClimate) {
	// 5 C and 80 % all year, 8760 hourly values without time points: every running and daily
	// mean is 5 C, the outdoor vapour pressure 0.8 * 871.8388 = 697.471 Pa
	Models m;
	const ClimateDataLoader loc = constantLocation(5, 80);
	struct Case {
		const char *						name;
		HYGRION::ClimateModelDataBase *		model;
		double								temperature;
		double								relHum;
		double								tolerance;
	};
	const Case cases[] = {
		// 5 C <= 10 C: the low level 20 C; rh (5 + 10) / 30 = 0.5 between 30 % and 60 %
		{ "WTA 2014", &m.wta2014, 293.15, 0.45, 1e-12 },
		// 21 C; excess x = (5 + 5) / 25 = 0.4: 0.25 x + 4.25 (1 - x) = 2.65 g/m3;
		// rho_e = 697.471 / (461.89 * 278.15) = 5.42890e-3 kg/m3, p_v = (rho_e + 2.65e-3) * 461.89 * 294.15
		// = 1097.93 Pa, rh = 1097.93 / 2486.5
		{ "WTA 2025 indoor", &m.wta2025, 294.15, 0.441548, 1e-6 },
		// 5 C <= 18.3 C: 21.1 C; daily mean 5 C: (5 + 50) / 100
		{ "ASHRAE 160 simplified", &m.simplified, 294.25, 0.55, 1e-12 },
		// p_i = 136000 * 8e-5 / (5.6e-5 * 250) + 697.471 = 777.143 + 697.471 = 1474.614 Pa, rh = p_i / 2501.2
		{ "ASHRAE 160 intermediate", &m.intermediate, 294.25, 0.589563, 1e-6 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const Result r = complete(*c.model, loc);
		ASSERT_TRUE(r.ok);
		EXPECT_EQ(r.timePoints, hourly(8760));
		for (std::size_t i : { std::size_t(0), std::size_t(1), std::size_t(4000), std::size_t(8759) }) {
			EXPECT_NEAR(r.temperatures[i], c.temperature, 1e-9) << i;
			EXPECT_NEAR(r.relHums[i], c.relHum, c.tolerance) << i;
		}
		EXPECT_EQ(r.list[0].m_kind, ClimateCond::CK_TABULATED_DATA);
		EXPECT_EQ(r.list[1].m_kind, ClimateCond::CK_TABULATED_DATA);
		EXPECT_EQ(r.list[0].m_name, c.model->m_climateConditions.at(ClimateCond::CC_TEMPERATURE).m_name);
	}

	// the indoor vapour pressure of the intermediate method, checked directly
	const Result inter = complete(m.intermediate, loc);
	EXPECT_NEAR(inter.relHums[0] * KOR::saturation_vapor_pressure(294.25), 1474.614, 1e-3);
	// with air conditioning: x = 0.4 * C * 697.471 + 0.004, p_i = x / C = 278.988 + 651.595 = 930.583 Pa
	m.intermediate.m_useCooling = true;
	EXPECT_NEAR(complete(m.intermediate, loc).relHums[0], 0.372056, 1e-6);
}


TEST(ClimateModelCompletion, GroundClimateOfAColdJanuary) {
	// 0 C in January, 10 C in the other months; standard values: depth 1 m, a = 0.0048 m2/h,
	// t0 = 4704 h, rh 0.9997. k = sqrt(pi / 42.048) = 0.273340 1/m, damping exp(-k) = 0.760841,
	// amplitude (10 - 0) / 2 * 0.760841 = 3.804207, annual mean 8016 * 10 / 8760 = 9.150685 C;
	// at t = 0: 3.804207 * cos(2 pi (-4704) / 8760 - 0.273340) + 9.150685 + 273.15 = 278.972717 K
	Models m;
	Vec temperatures(8760, 10.0);
	std::fill(temperatures.begin(), temperatures.begin() + 31 * 24, 0.0);
	const Result r = complete(m.ground, location(temperatures, Vec(8760, 80)));
	ASSERT_TRUE(r.ok);
	EXPECT_EQ(r.timePoints, hourly(8760));
	EXPECT_NEAR(r.temperatures[0], 278.972717, 1e-6);
	// the maximum lies at t/3600 = t0 + k * 8760 / (2 pi) = 4704 + 381.1 h
	const double tMax = (4704 + 0.273340 * 8760 / (2 * KOR::PI)) * 3600;
	const std::size_t iMax = static_cast<std::size_t>(tMax / 3600);
	EXPECT_NEAR(r.temperatures[iMax], 9.150685 + 3.804207 + 273.15, 1e-4);
	EXPECT_NEAR(r.relHums[0], 0.9997, 1e-15);
	EXPECT_NEAR(r.relHums[8759], 0.9997, 1e-15);
}


TEST(ClimateModelCompletion, GroundClimateEdgeCases) {
	Models m;
	// a series of one month: amplitude 0, the ground at the mean of the series, hourly time
	// points for any number of values
	Vec temperatures(31 * 24);
	for (std::size_t i = 0; i < temperatures.size(); ++i)
		temperatures[i] = i % 2 == 0 ? 2.0 : 6.0;
	Result r = complete(m.ground, location(temperatures, Vec()));
	ASSERT_TRUE(r.ok);
	EXPECT_EQ(r.timePoints, hourly(31 * 24));
	EXPECT_NEAR(r.temperatures.front(), 4 + 273.15, 1e-12);
	EXPECT_NEAR(r.temperatures.back(), 4 + 273.15, 1e-12);

	// 8761 values without time points are accepted
	EXPECT_TRUE(complete(m.ground, constantLocation(5, 80, 8761)).ok);

	// time points: the months of the time points count, the output keeps them
	r = complete(m.ground, location({ 0, 10 }, {}, { 0, 40 * 86400.0 }));
	ASSERT_TRUE(r.ok);
	EXPECT_EQ(r.timePoints, (Vec{ 0, 40 * 86400.0 }));
	EXPECT_FALSE(complete(m.ground, location({ 0, 10 }, {}, { 0 })).ok);	// counts differ
	EXPECT_FALSE(complete(m.ground, location({}, {})).ok);					// no temperatures

	// the relative humidity limited to 0..1
	m.ground.m_relativeHumidity = 1.2;
	EXPECT_EQ(complete(m.ground, constantLocation(5, 80)).relHums[0], 1.0);
	m.ground.m_relativeHumidity = -0.1;
	EXPECT_EQ(complete(m.ground, constantLocation(5, 80)).relHums[0], 0.0);

	// no diffusivity: false, the list unchanged
	m.ground.m_materialDiffusivity = 0;
	r = complete(m.ground, constantLocation(5, 80));
	EXPECT_FALSE(r.ok);
	EXPECT_TRUE(r.timePoints.empty());
	EXPECT_EQ(r.list[0].m_kind, ClimateCond::CK_MTEO);
}


TEST(ClimateModelCompletion, RunningMean) {
	// a temperature rising by 1 K per hour: the trapezoid rule integrates it exactly, so the
	// mean over [a, b] is (a + b) / 2 in hours
	Vec tp;
	Vec values(30);
	for (std::size_t i = 0; i < values.size(); ++i)
		values[i] = static_cast<double>(i);
	Vec result;
	// no time points and not 8760 values: false
	EXPECT_FALSE(HYGRION::slidingAverage(tp, values, result));
	tp = hourly(30);
	ASSERT_TRUE(HYGRION::slidingAverage(tp, values, result));
	EXPECT_EQ(result[0], 0);				// the first value itself
	EXPECT_DOUBLE_EQ(result[12], 6);		// the mean over the first 12 h
	EXPECT_DOUBLE_EQ(result[24], 12);		// exactly 24 h: still since the start
	EXPECT_DOUBLE_EQ(result[29], 17);		// the mean over the last 24 h: (5 + 29) / 2

	// irregular time points, values linear in time (v = t / 3600): the window start between two
	// samples is interpolated; the mean over the last 24 h is (t - 12 h) in hours
	tp = { 0, 1000, 5000, 30000, 80000, 86400, 90000, 100000, 150000, 151000 };
	values.clear();
	for (double t : tp)
		values.push_back(t / 3600);
	ASSERT_TRUE(HYGRION::slidingAverage(tp, values, result));
	for (std::size_t k = 1; k < tp.size(); ++k) {
		const double expected = tp[k] <= 86400 ? tp[k] / 2 / 3600 : (tp[k] - 43200) / 3600;
		EXPECT_NEAR(result[k], expected, 1e-12) << k;
	}

	// time points that do not increase strictly, different counts, no values
	tp = { 0, 3600, 3600 };
	EXPECT_FALSE(HYGRION::slidingAverage(tp, Vec{ 1, 2, 3 }, result));
	tp = { 0, 3600 };
	EXPECT_FALSE(HYGRION::slidingAverage(tp, Vec{ 1, 2, 3 }, result));
	tp.clear();
	EXPECT_FALSE(HYGRION::slidingAverage(tp, Vec(), result));
}


TEST(ClimateModelCompletion, DailyMean) {
	// blocks of 24 h counted from the first time point (here 12 h), arithmetic means
	Vec tp;
	Vec values;
	for (int h = 0; h < 60; ++h) {
		tp.push_back((12 + h) * 3600.0);
		values.push_back(h);
	}
	Vec result;
	ASSERT_TRUE(HYGRION::timeAverage(tp, values, result));
	EXPECT_EQ(result[0], 11.5);		// hours 0..23 of the series
	EXPECT_EQ(result[23], 11.5);
	EXPECT_EQ(result[24], 35.5);	// hours 24..47
	EXPECT_EQ(result[59], 53.5);	// the last, short block: hours 48..59

	// the mean is not weighted by time
	tp = { 0, 3600, 80000 };
	ASSERT_TRUE(HYGRION::timeAverage(tp, Vec{ 0, 3, 30 }, result));
	EXPECT_EQ(result, (Vec{ 11, 11, 11 }));

	// 8760 values without time points get hourly ones; other counts fail
	tp.clear();
	ASSERT_TRUE(HYGRION::timeAverage(tp, Vec(8760, 1), result));
	EXPECT_EQ(tp, hourly(8760));
	tp.clear();
	EXPECT_FALSE(HYGRION::timeAverage(tp, Vec(8761, 1), result));
	tp = { 0 };
	EXPECT_FALSE(HYGRION::timeAverage(tp, Vec{ 1, 2 }, result));
}


TEST(ClimateModelCompletion, WTAIndoorLevels) {
	// constant outdoor temperatures make the running mean that temperature
	Models m;
	struct Case {
		double	outdoor;
		double	temperature;	// C
		double	relHum;
	};
	const Case wta2014[] = {
		{ 10, 20, 0.3 + 20.0 / 30 * 0.3 },	// the low temperature; rh 20/30 of the way from 30 % to 60 %
		{ 15, 22.5, 0.3 + 25.0 / 30 * 0.3 },
		{ 20, 25, 0.6 },					// the high temperature and humidity
		{ -10, 20, 0.3 },					// the low humidity
		{ -20, 20, 0.3 },
		{ 30, 25, 0.6 },
	};
	for (const Case & c : wta2014) {
		const Result r = complete(m.wta2014, constantLocation(c.outdoor, 50));
		ASSERT_TRUE(r.ok);
		EXPECT_NEAR(r.temperatures[100], c.temperature + 273.15, 1e-12) << c.outdoor;
		EXPECT_NEAR(r.relHums[100], c.relHum, 1e-12) << c.outdoor;
	}

	// WTA 2025 indoor at 30 C: without cooling 25 + 0.4 * 10 = 29 C, with cooling 25 C;
	// at 15 C: 23 C either way
	const std::pair<double, double> noCooling[] = { { 30, 29 }, { 15, 23 }, { 10, 21 }, { 20, 25 } };
	for (bool cooling : { false, true }) {
		m.wta2025.m_useCooling = cooling;
		for (const auto & c : noCooling) {
			const double expected = cooling && c.first > 20 ? 25 : c.second;
			EXPECT_NEAR(complete(m.wta2025, constantLocation(c.first, 50)).temperatures[0], expected + 273.15, 1e-12)
				<< c.first << " " << cooling;
		}
	}

	// the humidity is not limited to 1: an excess of 20 g/m3 at 21 C indoors (saturation
	// 2486.5 / (461.89 * 294.15) = 18.3 g/m3)
	m.wta2025.m_moistureExcessLow = 20;
	const Result humid = complete(m.wta2025, constantLocation(-5, 50));
	EXPECT_GT(humid.relHums[0], 1);
	m.wta2025.m_moistureExcessLow = 4.25;

	// all hours of a 24-hour block share the daily mean outdoor vapour density: an outdoor
	// humidity of 100 % in the first hour and 0 % after it gives the same indoor humidity in
	// every hour of the first day (the temperature is constant)
	Vec rh(8760, 0.0);
	rh[0] = 100;
	const Result daily = complete(m.wta2025, location(Vec(8760, 5.0), rh));
	ASSERT_TRUE(daily.ok);
	EXPECT_DOUBLE_EQ(daily.relHums[0], daily.relHums[23]);
	EXPECT_GT(daily.relHums[23], daily.relHums[24]);
	// the second day: the excess alone, 2.65 g/m3 at 294.15 K
	EXPECT_NEAR(daily.relHums[24], 2.65e-3 * KOR::R_VAPOR * 294.15 / KOR::saturation_vapor_pressure(294.15), 1e-12);
}


TEST(ClimateModelCompletion, ASHRAE160IndoorClimates) {
	Models m;
	// indoor temperature by the running mean
	struct TCase {
		double	outdoor;
		bool	cooling;
		double	expected;	// K
	};
	const TCase temperatures[] = {
		{ 18.3, false, 294.25 }, { 18.4, false, 294.35 }, { 25, false, 27.8 + 273.15 }, { 25, true, 297.05 },
		{ 21.1, true, 23.9 + 273.15 }, { 20, true, 22.8 + 273.15 },
	};
	for (const TCase & c : temperatures) {
		m.simplified.m_useCooling = c.cooling;
		m.intermediate.m_useCooling = c.cooling;
		EXPECT_NEAR(complete(m.simplified, constantLocation(c.outdoor, 50)).temperatures[0], c.expected, 1e-9)
			<< c.outdoor;
		EXPECT_NEAR(complete(m.intermediate, constantLocation(c.outdoor, 50)).temperatures[0], c.expected, 1e-9)
			<< c.outdoor;
	}

	// simplified method: relative humidity by the daily mean
	const std::pair<double, double> relHums[] = { { -15, 0.4 }, { -10, 0.4 }, { 5, 0.55 }, { 20, 0.7 }, { 30, 0.7 } };
	for (const auto & c : relHums)
		EXPECT_NEAR(complete(m.simplified, constantLocation(c.first, 50)).relHums[0], c.second, 1e-12) << c.first;

	// intermediate method: moisture generation and ventilation. Outdoor 0 % gives an outdoor
	// vapour pressure of 0, so p_i = 136000 G / Q, at 5 C indoors 21.1 C
	m.intermediate.m_useCooling = false;
	const ClimateDataLoader dry = constantLocation(5, 0);
	const double pSatIndoor = KOR::saturation_vapor_pressure(294.25);
	const auto vaporPressure = [&]() {
		const Result r = complete(m.intermediate, dry);
		EXPECT_TRUE(r.ok);
		return r.ok ? r.relHums[0] * pSatIndoor : -1;
	};
	EXPECT_NEAR(vaporPressure(), 136000 * 8e-5 / 0.014, 1e-9);			// 777.143 Pa above the outdoor air
	m.intermediate.m_bedrooms = 5;
	m.intermediate.m_jettedTub = true;
	EXPECT_NEAR(vaporPressure(), 136000 * 1.55e-4 / 0.014, 1e-9);		// G = 1.4e-4 + 1.5e-5
	m.intermediate.m_bedrooms = 3;
	m.intermediate.m_jettedTub = false;
	EXPECT_NEAR(vaporPressure(), 136000 * 1.2e-4 / 0.014, 1e-9);
	m.intermediate.m_occupancyType = Interface::ASO_USER_DEFINED_MOISTURE;	// bedrooms and tub ignored
	m.intermediate.m_jettedTub = true;
	m.intermediate.m_moistureGenerationRate = 5e-5;
	EXPECT_NEAR(vaporPressure(), 136000 * 5e-5 / 0.014, 1e-9);
	m.intermediate.m_ventilationType = Interface::ASV_DEFAULT_AIRTIGHT;		// Q = 2.8e-5 * 250 = 0.007 m3/s
	EXPECT_NEAR(vaporPressure(), 136000 * 5e-5 / 0.007, 1e-9);
	m.intermediate.m_ventilationType = Interface::ASV_USER_DEFINED;			// 0.2 / 3600 * 250 m3/s
	EXPECT_NEAR(vaporPressure(), 136000 * 5e-5 / (0.2 / 3600 * 250), 1e-9);
	m.intermediate.m_airChangeRate = 0;
	EXPECT_FALSE(complete(m.intermediate, dry).ok);
	m.intermediate.m_airChangeRate = 0.2;
	m.intermediate.m_ventilationType = Interface::NUM_ASV;
	EXPECT_FALSE(complete(m.intermediate, dry).ok);
	m.intermediate.m_ventilationType = Interface::ASV_DEFAULT_STANDARD;

	// humid air: cut at 1; with dehumidification at the set point
	m.intermediate.m_moistureGenerationRate = 1e-3;
	EXPECT_EQ(complete(m.intermediate, constantLocation(5, 80)).relHums[0], 1.0);
	m.intermediate.m_dehumidify = true;
	const Result dehumidified = complete(m.intermediate, constantLocation(5, 80));
	EXPECT_EQ(dehumidified.relHums[0], 0.5);

	// a relative humidity series shorter than the temperatures: the intermediate method
	// fails, the simplified one does not read it
	const ClimateDataLoader shortRH = location(Vec(8760, 5.0), Vec(100, 50.0));
	EXPECT_FALSE(complete(m.intermediate, shortRH).ok);
	EXPECT_TRUE(complete(m.simplified, shortRH).ok);
}


TEST(ClimateModelCompletion, NothingGeneratedListUnchanged) {
	Models m;
	const ClimateDataLoader good = constantLocation(5, 80);
	for (HYGRION::ClimateModelDataBase * model : m.all()) {
		SCOPED_TRACE(model->m_climateConditions.at(ClimateCond::CC_TEMPERATURE).m_name);
		const bool isGround = model == &m.ground;
		// 8761 values without time points: hourly data of no year (the ground model takes them)
		EXPECT_EQ(complete(*model, constantLocation(5, 80, 8761)).ok, isGround);
		// time points that do not increase: the indoor models refuse, the ground model's spline throws
		const ClimateDataLoader backwards = location({ 5, 6, 7 }, { 80, 80, 80 }, { 0, 7200, 3600 });
		if (isGround)
			EXPECT_FALSE(test::exceptionText([&]() { complete(*model, backwards); }).empty());
		else
			EXPECT_FALSE(complete(*model, backwards).ok);

		// no location climate
		std::vector<ClimateCond> list = { model->m_climateConditions.at(ClimateCond::CC_TEMPERATURE),
										  model->m_climateConditions.at(ClimateCond::CC_RELATIVE_HUMIDITY) };
		EXPECT_FALSE(model->completeClimateCond(list, nullptr, ClimateCondCompletionOptions()));
		// a prepared condition renamed in the project
		list[1].m_name += "x";
		EXPECT_FALSE(model->completeClimateCond(list, &good, ClimateCondCompletionOptions()));
		EXPECT_EQ(list[0].m_kind, ClimateCond::CK_MTEO);
		EXPECT_EQ(list[0].m_data.size(), 0u);
		// the first matching condition of each quantity is filled; others stay
		list[1].m_name.pop_back();
		list.insert(list.begin(), ClimateCond(ClimateCond::CC_TEMPERATURE));
		list.push_back(list[1]);
		EXPECT_TRUE(model->completeClimateCond(list, &good, ClimateCondCompletionOptions()));
		EXPECT_EQ(list[0].m_data.size(), 0u);
		EXPECT_EQ(list[1].m_data.size(), 8760u);
		EXPECT_EQ(list[2].m_data.size(), 8760u);
		EXPECT_EQ(list[3].m_data.size(), 0u);
	}
}


class ClimateModelCompletionFiles : public test::TempDirTest {
};


TEST_F(ClimateModelCompletionFiles, GeneratedClimatesAreSaved) {
	Models m;
	ClimateCondCompletionOptions options;
	options.m_directory = m_dir;
	options.m_useSavedFiles = true;
	const Result indoorResult = complete(m.wta2014, constantLocation(5, 80), options);
	ASSERT_TRUE(indoorResult.ok);
	const Result groundResult = complete(m.ground, constantLocation(5, 80), options);
	ASSERT_TRUE(groundResult.ok);
	EXPECT_EQ(entries(), (std::vector<std::string>{ "Wall_GroundRelativeHumidityWTA2025.ccd",
													"Wall_GroundTemperatureWTA2025.ccd",
													"Wall_IndoorRelativeHumidityWTA.ccd",
													"Wall_IndoorTemperatureWTA.ccd" }));
	const auto head = [&](const std::string & name, const std::string & expected) {
		EXPECT_EQ(test::readFile(m_dir + "/" + name).substr(0, expected.size()), expected) << name;
	};
	head("Wall_IndoorTemperatureWTA.ccd", "# Indoor climate data generated for interface 'Wall'\n\nTemperature C\n"
										  "0  0:00:00 20\n0  1:00:00 20\n");
	head("Wall_IndoorRelativeHumidityWTA.ccd", "# Indoor climate data generated for interface 'Wall'\n\n"
											   "RelativeHumidity %\n0  0:00:00 45\n");
	head("Wall_GroundTemperatureWTA2025.ccd", "# Ground climate data generated for interface 'Wall'\n");
	// the conditions now name their files
	EXPECT_EQ(indoorResult.list[0].m_filename.str(), m_dir + "/Wall_IndoorTemperatureWTA.ccd");
	EXPECT_EQ(indoorResult.list[1].m_kind, ClimateCond::CK_TABULATED_DATA);
}


TEST_F(ClimateModelCompletionFiles, FileNamesAreKnownBeforeCompletion) {
	// names with characters that file names cannot hold: the sanitised file names are those
	// that completing the conditions writes
	Models m;
	for (HYGRION::ClimateModelDataBase * model : m.all())
		model->m_interfaceName = "Wall a/b:c&d";
	m.ground.m_interfaceName = "Cellar?*";
	for (HYGRION::ClimateModelDataBase * model : m.all())
		model->prepareClimateCond();

	for (HYGRION::ClimateModelDataBase * model : m.all()) {
		SCOPED_TRACE(model->m_climateConditions.at(ClimateCond::CC_TEMPERATURE).m_name);
		const test::TempDir dir;
		const std::vector<std::string> names = HYGRION::locationFedClimateFileNames(*model);
		// asking writes nothing
		EXPECT_TRUE(dir.entries().empty());
		ClimateCondCompletionOptions options;
		options.m_directory = dir.path();
		options.m_useSavedFiles = true;
		const Result result = complete(*model, constantLocation(5, 80), options);
		ASSERT_TRUE(result.ok);
		ASSERT_EQ(names.size(), 2u);
		// temperature first, as the conditions name them
		EXPECT_EQ(result.list[0].m_filename.str(), dir.path() + "/" + names[0]);
		EXPECT_EQ(result.list[1].m_filename.str(), dir.path() + "/" + names[1]);
		std::vector<std::string> sorted = names;
		std::sort(sorted.begin(), sorted.end());
		EXPECT_EQ(dir.entries(), sorted);
	}
	EXPECT_EQ(HYGRION::locationFedClimateFileNames(m.wta2014),
			  (std::vector<std::string>{ "Wall a_b_c_d_IndoorTemperatureWTA.ccd", "Wall a_b_c_d_IndoorRelativeHumidityWTA.ccd" }));
	EXPECT_EQ(HYGRION::locationFedClimateFileNames(m.ground),
			  (std::vector<std::string>{ "Cellar___GroundTemperatureWTA2025.ccd", "Cellar___GroundRelativeHumidityWTA2025.ccd" }));

	// a model that prepared nothing writes nothing
	HYGRION::ClimateModelDataWTA2014Indoor unprepared(indoor(Interface::CTI_WTA), "Wall",
		HYGRION::InterfaceDataIndoorWTA2014(Interface::WTA_NORMAL_LOAD));
	EXPECT_TRUE(HYGRION::locationFedClimateFileNames(unprepared).empty());
}
