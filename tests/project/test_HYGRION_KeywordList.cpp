/*
 * Compares the keyword table with an independent copy of its structure and a selection of its
 * texts. The table is reached in two ways: by category name through KeywordList, which throws for
 * unknown names and values out of range, and by category number through theKeyword() and
 * allKeywords(), which return an error text instead. enum2index() links the two and gives -1 for
 * an unknown name. The position of a row in the category list below is its category number, so the
 * order of the rows is part of what is tested. The tests share constants only and do not depend on
 * each other's order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <KOR_Exception.h>

#include <HYGRION_KeywordList.h>

using HYGRION::KeywordList;

namespace {

// States how many values of a category have a non-empty default unit. Texts such as "-" and "---"
// count as units; only the empty string counts as none.
enum UnitKind { NO_UNITS, SOME_UNITS, ALL_UNITS };

/*! The categories in the order of their numbers, with the number of values,
	which of their values have a default unit and whether they have descriptions.
*/
struct CategoryInfo {
	// Passed on unchanged as the lookup key, so it has to match exactly, including case and scope.
	const char *	m_name;
	// Valid values run from 0 to this number minus 1.
	int				m_count;
	UnitKind		m_units;
	// If false, the description returned for a value is its keyword, and the flag argument of
	// Description() reports the missing text.
	bool			m_descriptions;
};

// A category added in the middle shifts the numbers of all later ones. The literal numbers used
// further down, 23 for FieldCond::condition_t and 46 for Interval::para_t, have to follow, as do
// the expected totals.
const CategoryInfo CATEGORIES[] = {
	{ "Assessment::AssessmentType", 6, NO_UNITS, true },
	{ "Assessment::AssignmentType", 4, NO_UNITS, true },
	{ "Assignment::type_t", 6, NO_UNITS, true },
	{ "Assignment::location_t", 8, NO_UNITS, false },
	{ "Assignment::AnisotropyInitType", 16, NO_UNITS, false },
	{ "BoundaryCond::condition_t", 9, NO_UNITS, true },
	{ "BoundaryCond::kind_t", 11, NO_UNITS, true },
	{ "BoundaryCond::para_t", 19, NO_UNITS, true },
	{ "BoundaryCond::flag_t", 4, NO_UNITS, true },
	{ "BoundaryCond::output_t", 4, ALL_UNITS, true },
	{ "BoundaryCond::intpara_t", 2, NO_UNITS, true },
	{ "ClimateCond::condition_t", 31, ALL_UNITS, true },
	{ "ClimateCond::kind_t", 6, NO_UNITS, true },
	{ "ClimateCond::para_t", 11, NO_UNITS, true },
	{ "ClimateCond::flag_t", 3, NO_UNITS, true },
	{ "Conditions::conditionList_t", 8, NO_UNITS, false },
	{ "Conditions::conditionType_t", 7, NO_UNITS, false },
	{ "ContactCond::condition_t", 5, NO_UNITS, true },
	{ "ContactCond::kind_t", 4, NO_UNITS, true },
	{ "ContactCond::para_t", 21, ALL_UNITS, true },
	{ "ContactCond::flag_t", 2, NO_UNITS, true },
	{ "ContactCond::function_t", 2, NO_UNITS, true },
	{ "Disc::geometry_t", 3, NO_UNITS, true },
	{ "FieldCond::condition_t", 11, NO_UNITS, true },
	{ "FieldCond::para_t", 25, ALL_UNITS, true },
	{ "FieldCond::intpara_t", 2, NO_UNITS, true },
	{ "FieldCond::flag_t", 5, NO_UNITS, true },
	{ "FieldCond::additionalClimate_t", 1, NO_UNITS, true },
	{ "Init::flag_t", 8, NO_UNITS, true },
	{ "Init::para_t", 5, SOME_UNITS, true },
	{ "Init::intpara_t", 2, NO_UNITS, true },
	{ "Init::defaultInitialCondition_t", 2, ALL_UNITS, true },
	{ "Init::lambdaSelection_t", 3, NO_UNITS, false },
	{ "InitialCond::condition_t", 10, ALL_UNITS, true },
	{ "Interface::type_t", 5, NO_UNITS, true },
	{ "Interface::climateTypeIndoor_t", 8, NO_UNITS, true },
	{ "Interface::indoorWTAType_t", 5, NO_UNITS, true },
	{ "Interface::indoorASHRAE160Occupancy_t", 2, NO_UNITS, true },
	{ "Interface::indoorASHRAE160Ventilation_t", 3, NO_UNITS, true },
	{ "Interface::climateTypeOutdoor_t", 3, NO_UNITS, true },
	{ "Interface::climateTypeGround_t", 4, NO_UNITS, true },
	{ "Interface::fmuInterface_t", 2, NO_UNITS, true },
	{ "Interface::otherSideType_t", 5, NO_UNITS, true },
	{ "Interface::fmuInputVariables_t", 4, NO_UNITS, true },
	{ "Interface::para_t", 32, NO_UNITS, true },
	{ "Interface::flag_t", 9, NO_UNITS, true },
	{ "Interval::para_t", 4, ALL_UNITS, true },
	{ "OutputFile::space_type_t", 5, NO_UNITS, true },
	{ "OutputFile::time_type_t", 5, NO_UNITS, true },
	{ "Outputs::para_t", 3, NO_UNITS, true },
	{ "Outputs::intpara_t", 1, NO_UNITS, true },
	{ "SolverSettings::para_t", 17, ALL_UNITS, true },
	{ "SolverSettings::flag_t", 2, NO_UNITS, false },
	{ "SolverSettings::integrator_t", 6, NO_UNITS, true },
	{ "SolverSettings::lesSolver_t", 7, NO_UNITS, true },
	{ "SolverSettings::precond_t", 9, NO_UNITS, true },
};

// Derived from the array, so the loops follow the list; the literal in the first test then notices
// an added or lost row.
const int NUM_CATEGORIES = sizeof(CATEGORIES) / sizeof(CATEGORIES[0]);

// Held as std::string so that EXPECT_EQ compares characters. With a plain pointer on both sides it
// would compare addresses.
const std::string ERROR_TEXT = "KEYWORD_ERROR_STRING: Invalid type index";

/*! Splits a keyword list at blanks. */
std::vector<std::string> tokens(const std::string & keywords) {
	// Extraction with >> skips runs of white space, so an empty or blank list gives an empty
	// vector and no empty keywords.
	std::vector<std::string> result;
	std::istringstream in(keywords);
	std::string t;
	while (in >> t)
		result.push_back(t);
	return result;
}

/*! Runs f, expects a KOR::Exception and compares its newest message and function id. */
template <typename F>
void expectThrow(F f, const std::string & message, const std::string & functionId) {
	// Only KOR::Exception is caught. An exception of another type leaves the function and lets the
	// running test fail.
	try {
		f();
		// Records a failure without leaving the function, so the remaining cases of a calling loop
		// are still checked.
		ADD_FAILURE() << "no exception, expected: " << message;
	}
	catch (KOR::Exception & ex) {
		// Both texts are turned into std::string to compare their contents and not their
		// addresses.
		EXPECT_EQ(std::string(ex.what()), message);
		EXPECT_EQ(std::string(ex.location()), functionId);
	}
}

} // namespace


TEST(KeywordList, CategoryNumbersAndCounts) {
	// Stops the test at once on a mismatch, because 56 is also used below as the first category
	// number that does not exist.
	ASSERT_EQ(NUM_CATEGORIES, 56);
	int total = 0;
	for (int i = 0; i < NUM_CATEGORIES; ++i) {
		const CategoryInfo & c = CATEGORIES[i];
		SCOPED_TRACE(c.m_name);
		// Fails for every row behind a misplaced one, since the position in the list is compared
		// with the number.
		EXPECT_EQ(HYGRION::enum2index(c.m_name), i);
		EXPECT_TRUE(KeywordList::CategoryExists(c.m_name));
		EXPECT_EQ(KeywordList::Count(c.m_name), c.m_count);
		EXPECT_EQ(KeywordList::MaxIndex(c.m_name), c.m_count - 1);
		// No category is empty, so MaxIndex() is at least 0 and value 0 can be asked for in each
		// of them.
		EXPECT_GE(c.m_count, 1);
		// the row behind the last value does not exist
		EXPECT_EQ(HYGRION::theKeyword(i, c.m_count), ERROR_TEXT);
		EXPECT_EQ(HYGRION::allKeywords(i, c.m_count), ERROR_TEXT);
		// Negative values must be refused as well; a check of the upper bound alone would read in
		// front of the row.
		EXPECT_EQ(HYGRION::theKeyword(i, -1), ERROR_TEXT);
		total += c.m_count;
	}
	// A sum over the list in this file; a changed count has to be entered here too.
	EXPECT_EQ(total, 407);
	EXPECT_EQ(KeywordList::Count("Interface::para_t"), 32);
	EXPECT_EQ(KeywordList::MaxIndex("Interface::para_t"), 31);
	EXPECT_EQ(KeywordList::Count("FieldCond::additionalClimate_t"), 1);
	EXPECT_EQ(KeywordList::MaxIndex("Outputs::intpara_t"), 0);

	// Near misses of real names: other case, missing scope or type, an additional namespace, and a
	// blank at either end. Names are neither trimmed nor completed.
	for (const char * name : { "BoundaryCond::Para_t", "", "BoundaryCond", "para_t", "HYGRION::BoundaryCond::para_t",
							   "BoundaryCond::para_t ", " BoundaryCond::para_t" }) {
		EXPECT_FALSE(KeywordList::CategoryExists(name)) << name;
		EXPECT_EQ(HYGRION::enum2index(name), -1) << name;
	}
	// The length argument keeps the zero byte and the x behind it. The real name has 16
	// characters, so a comparison that stops at the zero byte would wrongly find the category.
	EXPECT_EQ(HYGRION::enum2index(std::string("Disc::geometry_t\0x", 18)), -1);
	// -1 is also what enum2index() returns for an unknown name. Passing that result straight on
	// therefore gives the error text and no access outside the table.
	for (int cat : { -1, 56, 1000 }) {
		EXPECT_EQ(HYGRION::theKeyword(cat, 0), ERROR_TEXT);
		EXPECT_EQ(HYGRION::allKeywords(cat, 0), ERROR_TEXT);
	}
}


// Every row of the table: keyword -> value -> keyword, and all per-value data reachable.
TEST(KeywordList, EveryRowRoundTrips) {
	// Counted over the whole table, unlike the other counters, which start again for each
	// category.
	int alternatives = 0;
	for (int i = 0; i < NUM_CATEGORIES; ++i) {
		const CategoryInfo & c = CATEGORIES[i];
		// Cleared per category, because the same keyword may appear in several of them, such as
		// "Mean" in both output types.
		std::set<std::string> seen;
		int withUnit = 0;
		for (int v = 0; v < c.m_count; ++v) {
			SCOPED_TRACE(std::string(c.m_name) + " " + std::to_string(v));
			const char * keyword = KeywordList::Keyword(c.m_name, v);
			// Fatal, since the pointer is used to build a std::string below, which is undefined
			// for null.
			ASSERT_NE(keyword, nullptr);
			EXPECT_STREQ(HYGRION::theKeyword(i, v), keyword);
			EXPECT_NE(std::string(keyword), ERROR_TEXT);

			// Starts with the wrong value, so the check for false proves that the call has written
			// the flag.
			bool deprecated = true;
			EXPECT_EQ(KeywordList::Enumeration(c.m_name, keyword, &deprecated), v);
			EXPECT_FALSE(deprecated);
			// The flag argument can be left out; the result must not depend on it.
			EXPECT_EQ(KeywordList::Enumeration(c.m_name, keyword), v);
			EXPECT_TRUE(KeywordList::KeywordExists(c.m_name, keyword));

			// the keyword list starts with the primary keyword; alternatives map to the same value
			std::vector<std::string> list = tokens(HYGRION::allKeywords(i, v));
			// Guards the access to list[0] that follows.
			ASSERT_FALSE(list.empty());
			EXPECT_EQ(list[0], keyword);
			for (std::size_t t = 0; t < list.size(); ++t) {
				const std::string & k = list[t];
				EXPECT_EQ(k.find_first_of(" \t\r\n"), std::string::npos);
				// insert() reports false in .second if the keyword is already there. Such a
				// repetition would make the way back from keyword to value ambiguous.
				EXPECT_TRUE(seen.insert(k).second) << "keyword twice in category: " << k;
				if (t > 0) {
					++alternatives;
					// Set to the opposite of the expected result, so that a call that leaves the
					// flag untouched is noticed.
					deprecated = false;
					EXPECT_EQ(KeywordList::Enumeration(c.m_name, k, &deprecated), v);
					EXPECT_TRUE(deprecated);
				}
			}

			bool noDescription = !c.m_descriptions;
			const char * description = KeywordList::Description(c.m_name, v, &noDescription);
			ASSERT_NE(description, nullptr);
			EXPECT_EQ(noDescription, !c.m_descriptions);
			EXPECT_STREQ(KeywordList::Description(c.m_name, v), description);
			if (c.m_descriptions)
				EXPECT_GT(std::strlen(description), 0u);
			else
				EXPECT_STREQ(description, keyword);

			const char * unit = KeywordList::Unit(c.m_name, v);
			ASSERT_NE(unit, nullptr);
			// A missing default unit is an empty text and not a null pointer, so the first
			// character can be read directly.
			if (unit[0] != '\0')
				++withUnit;
			// Color and default value are the same for every row of the table. NaN stands for "no
			// default value" and needs isnan(), as it is not equal to itself.
			EXPECT_STREQ(KeywordList::Color(c.m_name, v), "#FFFFFF");
			EXPECT_TRUE(std::isnan(KeywordList::DefaultValue(c.m_name, v)));
		}
		// The mixed case needs both limits to be strict. Init::para_t, for example, has no unit
		// for value 0 but "---" for value 4, so its count lies between 0 and 5 without reaching
		// either.
		switch (c.m_units) {
			case NO_UNITS: EXPECT_EQ(withUnit, 0) << c.m_name; break;
			case ALL_UNITS: EXPECT_EQ(withUnit, c.m_count) << c.m_name; break;
			case SOME_UNITS: EXPECT_GT(withUnit, 0) << c.m_name; EXPECT_LT(withUnit, c.m_count) << c.m_name; break;
		}
	}
	// "MediaFlow" is the only alternative keyword of the whole table
	EXPECT_EQ(alternatives, 1);
}


// A selection of rows compared with the table as written.
TEST(KeywordList, SelectedRows) {
	// One expected table row. An empty m_unit means that no default unit exists.
	struct Row {
		const char * m_category;
		int m_value;
		const char * m_keyword;
		const char * m_unit;
		const char * m_description;
	};
	// Texts are compared letter by letter, including unusual spellings and final full stops, so a
	// change of wording in the table has to be repeated here. Many rows take the first or last
	// value of a category, where a lost or added value would shift the entries.
	const Row rows[] = {
		{ "Assessment::AssessmentType", 0, "MoistureAccumulation", "", "Moisture Accumulation of the total construction" },
		{ "Assessment::AssessmentType", 5, "WoodDegradationWTA6_8", "", "Wood degradation test according WTA 6.8" },
		{ "Assessment::AssignmentType", 3, "1DLayer", "", "Assignment to each separate 1D material layer" },
		{ "Assignment::type_t", 0, "Material", "", "Material" },
		{ "Assignment::type_t", 3, "FieldCondition", "", "Field condition (Source/Sink)" },
		{ "Assignment::location_t", 6, "Front", "", "Front" },
		{ "Assignment::AnisotropyInitType", 15, "UserMatrix", "", "UserMatrix" },
		{ "BoundaryCond::condition_t", 1, "VaporDiffusion", "", "Vapor diffusion" },
		{ "BoundaryCond::kind_t", 2, "Exchange", "", "Exchange coefficient" },
		{ "BoundaryCond::kind_t", 10, "FlowCoefficientModel", "", "Flow coefficient model" },
		{ "BoundaryCond::para_t", 7, "SurfaceAbsorptionCoefficient", "", "Absorption coefficient of the building surface for short wave radiation" },
		{ "BoundaryCond::output_t", 3, "PipeCollectorHP", "W/m2K", "Inner heat exchange coefficient" },
		{ "BoundaryCond::intpara_t", 1, "HP_GlycolKind", "", "Glycol kind according KOR::FluidPhysics (0-Water, 1-EthylenGlycol, 2-PropylenGlycol)" },
		{ "ClimateCond::condition_t", 0, "Temperature", "C", "Temperature" },
		{ "ClimateCond::condition_t", 4, "RainFluxNormal", "l/m2s", "Rain flux density normal to the wall surface" },
		{ "ClimateCond::condition_t", 6, "WindDirection", "Deg", "Wind direction, North=0 Deg, East=90 Deg, ..." },
		{ "ClimateCond::condition_t", 22, "EnergySource", "J/m3s", "Energie production rate" },
		{ "ClimateCond::condition_t", 30, "Velocity", "m/s", "Velocity (fluid/media)" },
		{ "Conditions::conditionList_t", 7, "SolutionDefinitions", "", "SolutionDefinitions" },
		{ "ContactCond::para_t", 0, "HeatConductionResistance", "m2K/W", "Heat conduction resistance" },
		{ "ContactCond::para_t", 20, "SCALING_C_NEG", "---", "Parameter c for square scaling function for adaptive foil model negative direction" },
		{ "FieldCond::condition_t", 5, "GroundWaterFlow", "", "Water flow in one direction through the construction" },
		{ "FieldCond::para_t", 9, "GasConvectionGastype", "-", "Gas type for gap convection" },
		{ "FieldCond::para_t", 12, "ConvectiveSourcekCL", "m3/m2hPa", "Convective source: kCL value of structure" },
		{ "FieldCond::additionalClimate_t", 0, "AmbientTemperature", "", "Ambient temperature for use in WTAConvectionModel." },
		{ "Init::flag_t", 1, "UseBouyancyLiquid", "", "Take gravity into account for liquid flow." },
		{ "Init::para_t", 0, "IsothermalTRef", "", "Reference temperature to use for isothermal calculations." },
		{ "Init::para_t", 4, "Albedo", "---", "Albedo of surrounding ground." },
		{ "Init::defaultInitialCondition_t", 1, "DefaultRelativeHumidity", "%", "Initial Relative Humidity" },
		{ "Init::lambdaSelection_t", 2, "LambdaMoistureDependent", "", "LambdaMoistureDependent" },
		{ "Interface::para_t", 0, "Orientation", "", "Orientation of the building element" },
		{ "Interface::para_t", 31, "GroundCapillaryPressure", "", "Capillary pressure of the surrounding ground" },
		{ "Interval::para_t", 2, "Duration", "d", "Duration (alternative to End)." },
		{ "Interval::para_t", 3, "StepSize", "h", "StepSize." },
		{ "OutputFile::time_type_t", 1, "Mean", "", "Average values in time (mean value of all values computed in last output step)" },
		{ "Outputs::intpara_t", 0, "AsciiPrecision", "", "The number precision to use for ASCII output files." },
		{ "SolverSettings::para_t", 0, "MaxTimeStep", "min", "Maximum permitted time step for integration." },
		{ "SolverSettings::para_t", 4, "AbsTolEnergy", "J", "Absolute tolerance used for energy balance equation" },
		{ "SolverSettings::flag_t", 1, "EnableAutoIntegratorReinitHeuristic", "", "EnableAutoIntegratorReinitHeuristic" },
		{ "SolverSettings::integrator_t", 4, "RK", "", "Runge-Kutta DOPRI 4(7)" },
		{ "SolverSettings::lesSolver_t", 5, "BiCGStab", "", "BICGSTAB iterative solver" },
		{ "SolverSettings::precond_t", 7, "NoneWithJac", "", "No preconditioner but with sparse Jacobian (EID)" },
	};
	// The trace names category and value, as the assertions alone would not show which row has
	// failed.
	for (const Row & r : rows) {
		SCOPED_TRACE(std::string(r.m_category) + " " + std::to_string(r.m_value));
		EXPECT_STREQ(KeywordList::Keyword(r.m_category, r.m_value), r.m_keyword);
		EXPECT_STREQ(KeywordList::Unit(r.m_category, r.m_value), r.m_unit);
		EXPECT_STREQ(KeywordList::Description(r.m_category, r.m_value), r.m_description);
	}

	// the default units of all climate quantities, in order
	const char * climateUnits[] = { "C", "%", "Pa", "Pa", "l/m2s", "l/m2s", "Deg", "m/s", "W/m2", "W/m2", "W/m2",
		"W/m2", "%", "C", "W/m2", "W/m2", "m", "mol/kg", "kg/m2s", "W/m2", "\xC2\xB5g/m3", "kg/m3s", "J/m3s",
		"mg/m3s", "m3/s", "kg/s", "1/h", "%", "W/m2K", "W", "m/s" };
	// Fatal, because the loop reads 31 entries and would run past the end of a shorter list. The
	// position in the list is the value of the quantity.
	ASSERT_EQ(sizeof(climateUnits) / sizeof(climateUnits[0]), 31u);
	for (int v = 0; v < 31; ++v)
		EXPECT_STREQ(KeywordList::Unit("ClimateCond::condition_t", v), climateUnits[v]) << v;

	// the default units of the solver parameters, in order
	const char * solverUnits[] = { "min", "s", "s", "---", "J", "kg", "kg", "kg", "kg",
		"---", "---", "---", "---", "---", "---", "---", "---" };
	// Values 3 and 9 to 16 have "---", which is not empty; that is why the category is listed with
	// ALL_UNITS.
	for (int v = 0; v < 17; ++v)
		EXPECT_STREQ(KeywordList::Unit("SolverSettings::para_t", v), solverUnits[v]) << v;

	// units present for values 1 to 4 of the simulation parameters only
	EXPECT_STREQ(KeywordList::Unit("Init::para_t", 1), "Deg");
	// Values 0 and 4 are covered by the selected rows above, with an empty text and "---".
	EXPECT_STREQ(KeywordList::Unit("Init::para_t", 3), "m");
}


// The two texts outside ASCII, byte by byte (UTF-8).
TEST(KeywordList, NonAsciiTexts) {
	const std::string unit = KeywordList::Unit("ClimateCond::condition_t", 20);
	EXPECT_EQ(unit, std::string("\xC2\xB5g/m3"));
	// size() counts bytes: two for the micro sign and four for "g/m3".
	EXPECT_EQ(unit.size(), 6u);
	EXPECT_STREQ(KeywordList::Keyword("ClimateCond::condition_t", 20), "VOCDensity");

	const std::string description = KeywordList::Description("Init::flag_t", 7);
	// The literal is split after \xB0 on purpose. A hexadecimal escape takes all hex digits that
	// follow, so an adjoining C would become part of it instead of the letter after the degree
	// sign.
	EXPECT_EQ(description, std::string("If enabled a upper temperature limit of 100\xC2\xB0"
									   "C is used for hygrothermal simulations."));
	EXPECT_STREQ(KeywordList::Keyword("Init::flag_t", 7), "UseUpperTemperatureLimit");
}


TEST(KeywordList, AlternativeKeyword) {
	const char * cat = "FieldCond::condition_t";
	// One flag is used for both lookups: the alternative keyword has to raise it, and the primary
	// keyword then has to lower it again.
	bool deprecated = false;
	EXPECT_EQ(KeywordList::Enumeration(cat, "MediaFlow", &deprecated), 5);
	EXPECT_TRUE(deprecated);
	EXPECT_EQ(KeywordList::Enumeration(cat, "GroundWaterFlow", &deprecated), 5);
	EXPECT_FALSE(deprecated);
	EXPECT_TRUE(KeywordList::KeywordExists(cat, "MediaFlow"));
	EXPECT_TRUE(KeywordList::KeywordExists(cat, "GroundWaterFlow"));
	// writing back gives the primary keyword
	EXPECT_STREQ(KeywordList::Keyword(cat, 5), "GroundWaterFlow");
	// 23 is the number of FieldCond::condition_t. Access by number gives the primary keyword
	// alone, or the full list with the primary keyword first.
	EXPECT_STREQ(HYGRION::theKeyword(23, 5), "GroundWaterFlow");
	EXPECT_STREQ(HYGRION::allKeywords(23, 5), "GroundWaterFlow MediaFlow");
	// the alternative is known in its own category only
	EXPECT_FALSE(KeywordList::KeywordExists("BoundaryCond::condition_t", "MediaFlow"));
}


TEST(KeywordList, KeywordsResolvePerCategory) {
	// Here the same keyword happens to have the same value in two categories. "Auto" below shows
	// the general case: it is the last value of three categories and gives 5, 6 and 8.
	EXPECT_EQ(KeywordList::Enumeration("OutputFile::space_type_t", "Mean"), 1);
	EXPECT_EQ(KeywordList::Enumeration("OutputFile::time_type_t", "Mean"), 1);
	EXPECT_EQ(KeywordList::Enumeration("OutputFile::time_type_t", "None"), 0);
	EXPECT_EQ(KeywordList::Enumeration("SolverSettings::precond_t", "None"), 6);
	EXPECT_EQ(KeywordList::Enumeration("SolverSettings::integrator_t", "Auto"), 5);
	EXPECT_EQ(KeywordList::Enumeration("SolverSettings::lesSolver_t", "Auto"), 6);
	EXPECT_EQ(KeywordList::Enumeration("SolverSettings::precond_t", "Auto"), 8);
	// A keyword missing from a known category gives false; an exception is raised only if the
	// category itself is unknown.
	EXPECT_FALSE(KeywordList::KeywordExists("OutputFile::space_type_t", "None"));
}


// Matching is whole and exact; failures leave the flag alone and name category and keyword.
TEST(KeywordList, UnknownKeywords) {
	const char * cat = "OutputFile::time_type_t";
	// Covers other case, white space at either end, a shortened and a lengthened keyword, and
	// empty or blank text. The last two are a joined list from another category and the error
	// text, which must not be taken for a keyword either.
	const char * unknown[] = { "mean", " Mean", "Mean ", "MEAN", "Mea", "Means", "", " ", "Mean\n",
		"GroundWaterFlow MediaFlow", "KEYWORD_ERROR_STRING: Invalid type index" };
	for (const char * k : unknown) {
		SCOPED_TRACE(std::string("'") + k + "'");
		EXPECT_FALSE(KeywordList::KeywordExists(cat, k));
		// Declared inside the loop so that each failing call starts with true and has to leave it
		// so.
		bool deprecated = true;
		expectThrow([&] { KeywordList::Enumeration(cat, k, &deprecated); },
					std::string("Cannot determine enumeration value for enumeration type 'OutputFile::time_type_t' and keyword '") + k + "'.",
					"[KeywordList::Enumeration]");
		EXPECT_TRUE(deprecated);
	}
	// Tried in the category that owns both keywords. A search for the text within the stored list
	// would succeed here, so the list has to be compared word by word. "Ground" below does the
	// same for the start of a word.
	EXPECT_FALSE(KeywordList::KeywordExists("FieldCond::condition_t", "GroundWaterFlow MediaFlow"));
	EXPECT_FALSE(KeywordList::KeywordExists("FieldCond::condition_t", "GroundWaterFlow\tMediaFlow"));
	EXPECT_FALSE(KeywordList::KeywordExists("FieldCond::condition_t", "Ground"));
	// an embedded zero byte does not cut the keyword short
	EXPECT_FALSE(KeywordList::KeywordExists(cat, std::string("Mean\0x", 6)));
}


TEST(KeywordList, ErrorMessages) {
	// Differs from the real name only in the capital P.
	const char * bad = "BoundaryCond::Para_t";
	expectThrow([&] { KeywordList::Count(bad); },
				"Invalid enumeration type 'BoundaryCond::Para_t'.", "[KeywordList::Count]");
	expectThrow([&] { KeywordList::MaxIndex(bad); },
				"Invalid enumeration type 'BoundaryCond::Para_t'.", "[KeywordList::MaxIndex]");
	// The expected function id is that of MaxIndex(), not of the function called: the unknown
	// category is detected there and the exception passes through unchanged. The same holds for
	// Enumeration() below.
	expectThrow([&] { KeywordList::KeywordExists(bad, "ExchangeCoefficient"); },
				"Invalid enumeration type 'BoundaryCond::Para_t'.", "[KeywordList::MaxIndex]");
	bool deprecated = true;
	expectThrow([&] { KeywordList::Enumeration(bad, "ExchangeCoefficient", &deprecated); },
				"Invalid enumeration type 'BoundaryCond::Para_t'.", "[KeywordList::MaxIndex]");
	// The failure happens before the flag is written.
	EXPECT_TRUE(deprecated);

	struct Case {
		const char * m_category;
		int m_value;
	};
	// unknown category; values out of range, negative ones included
	const Case cases[] = { { bad, 0 }, { "BoundaryCond::kind_t", 11 }, { "BoundaryCond::kind_t", -1 },
						   { "Outputs::intpara_t", 1 }, { "Interface::para_t", 32 }, { "", 0 } };
	// Each upper limit is the first value that no longer exists: BoundaryCond::kind_t has 11
	// values, so 10 is the last valid one and 11 must fail.
	for (const Case & c : cases) {
		// The five functions share this ending and differ only in the beginning of the message and
		// in the function id. For the first case it reads " for enumeration type
		// 'BoundaryCond::Para_t' and index '0'.".
		const std::string tail = std::string(" for enumeration type '") + c.m_category + "' and index '"
								 + std::to_string(c.m_value) + "'.";
		SCOPED_TRACE(tail);
		expectThrow([&] { KeywordList::Keyword(c.m_category, c.m_value); },
					"Cannot determine keyword" + tail, "[KeywordList::Keyword]");
		// Description() clears its flag even when it fails, whereas Enumeration() leaves its flag
		// as it was. A caller that catches the exception can't take false as proof of a
		// description.
		bool noDescription = true;
		expectThrow([&] { KeywordList::Description(c.m_category, c.m_value, &noDescription); },
					"Cannot determine description" + tail, "[KeywordList::Description]");
		EXPECT_FALSE(noDescription);
		expectThrow([&] { KeywordList::Unit(c.m_category, c.m_value); },
					"Cannot determine default unit" + tail, "[KeywordList::Unit]");
		expectThrow([&] { KeywordList::Color(c.m_category, c.m_value); },
					"Cannot determine color" + tail, "[KeywordList::Color]");
		expectThrow([&] { KeywordList::DefaultValue(c.m_category, c.m_value); },
					"Cannot determine default value" + tail, "[KeywordList::DefaultValue]");
	}

	// The same limits by number, without an exception: category 6 is BoundaryCond::kind_t with its
	// 11 values, and 56 is one behind the last category.
	EXPECT_EQ(HYGRION::theKeyword(6, 11), ERROR_TEXT);
	EXPECT_EQ(HYGRION::theKeyword(56, 0), ERROR_TEXT);
}


TEST(KeywordList, DescriptionFlag) {
	// Shared by the calls below, whose expected results change between true and false, so a flag
	// left over from the previous call is noticed.
	bool noDescription = false;
	EXPECT_STREQ(KeywordList::Description("Assignment::location_t", 6, &noDescription), "Front");
	EXPECT_TRUE(noDescription);
	// a description that happens to equal the keyword is still a description
	EXPECT_STREQ(KeywordList::Description("Assignment::type_t", 0, &noDescription), "Material");
	EXPECT_FALSE(noDescription);
	EXPECT_STREQ(KeywordList::Description("SolverSettings::integrator_t", 0, &noDescription), "CVODE");
	EXPECT_FALSE(noDescription);
	// This category has no descriptions, so the keyword is returned in place of one.
	EXPECT_STREQ(KeywordList::Description("SolverSettings::flag_t", 0, &noDescription), "UseStabilityLimitDetection");
	EXPECT_TRUE(noDescription);
	// without flag
	EXPECT_STREQ(KeywordList::Description("Init::lambdaSelection_t", 1), "LambdaDesign");
}


// A null category name behaves like an unknown name instead of crashing.
TEST(KeywordList, NullCategoryName) {
	// A question for existence is answered with false, while the other functions throw and print
	// the null name as ''.
	EXPECT_FALSE(KeywordList::CategoryExists(nullptr));
	expectThrow([] { KeywordList::Count(nullptr); }, "Invalid enumeration type ''.", "[KeywordList::Count]");
	// Again reported by MaxIndex(), as for every unknown category passed to Enumeration().
	expectThrow([] { KeywordList::Enumeration(nullptr, "Mean"); }, "Invalid enumeration type ''.", "[KeywordList::MaxIndex]");
	expectThrow([] { KeywordList::Keyword(nullptr, 0); },
				"Cannot determine keyword for enumeration type '' and index '0'.", "[KeywordList::Keyword]");
	expectThrow([] { KeywordList::Unit(nullptr, 0); },
				"Cannot determine default unit for enumeration type '' and index '0'.", "[KeywordList::Unit]");
}


// Returned texts are the table's own constants, the same pointer on every call.
TEST(KeywordList, TextsAreStatic) {
	// EXPECT_EQ on two const char pointers compares addresses, which is what is wanted here;
	// EXPECT_STREQ would also accept a fresh copy of the text.
	EXPECT_EQ(KeywordList::Keyword("Interval::para_t", 2), KeywordList::Keyword("Interval::para_t", 2));
	// Access by name and by number leads to the same stored text; 46 is the number of
	// Interval::para_t.
	EXPECT_EQ(KeywordList::Keyword("Interval::para_t", 2), HYGRION::theKeyword(46, 2));
	// Holds for a missing unit too: the empty text is a constant of its own and never null.
	EXPECT_EQ(KeywordList::Unit("Interface::para_t", 0), KeywordList::Unit("Interface::para_t", 0));
	EXPECT_STREQ(KeywordList::Unit("Interface::para_t", 0), "");
}
