#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <KOR_Path.h>
#include <KOR_Unit.h>

#include <MM_Material.h>
#include <MM_Utils.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using MM::Material;
using MM::MaterialListEntry;
using MM::MaterialSorter;

namespace {

const double LARGEST = std::numeric_limits<double>::max();

/*! An entry with the file, the encoded name and RHO. */
MaterialListEntry entry(const std::string & file, const std::string & name, double rho) {
	MaterialListEntry e{KOR::Path(file), Material()};
	e.second.m_identification.m_name.setEncodedString(name);
	test::setStorage(e.second, Material::RHO, rho);
	return e;
}

/*! The files of the entries in the order the sorter gives them. */
std::vector<std::string> sorted(std::vector<MaterialListEntry> list, const MaterialSorter & sorter) {
	std::stable_sort(list.begin(), list.end(), sorter);
	std::vector<std::string> files;
	for (const MaterialListEntry & e : list)
		files.push_back(e.first.str());
	return files;
}

using test::brick;

/*! Tests of prepared materials; messages are captured. */
class MaterialDistance : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

class MaterialReadiness : public ::testing::Test {
protected:
	test::MessageCapture	m_messages;
};

} // namespace


// *** Sorting ***

TEST(MaterialSorter, TiesAndCriteria) {
	const std::vector<MaterialListEntry> list = {
		entry("/db/e.m6", "en: Brick", 3000),
		entry("/db/b.m6", "en: brick", 1000),
		entry("/db/a.m6", "en: Concrete", 2000),
		entry("/db/d.m6", "en: Brick|de: Ziegel", 2000),
		entry("/db/c.m6", "en: aerated concrete|de: Porenbeton", 500),
	};
	// names without case; equal names by RHO
	EXPECT_EQ(sorted(list, MaterialSorter(MaterialSorter::SORT_BY_NAME, "en")),
			  (std::vector<std::string>{ "/db/c.m6", "/db/b.m6", "/db/d.m6", "/db/e.m6", "/db/a.m6" }));
	// by RHO; at equal RHO by name in the language (with the neutral text where it has none)
	EXPECT_EQ(sorted(list, MaterialSorter(MaterialSorter::SORT_BY_RHO, "en")),
			  (std::vector<std::string>{ "/db/c.m6", "/db/b.m6", "/db/d.m6", "/db/a.m6", "/db/e.m6" }));
	// unknown criteria sort by file
	for (int criterion : { 0, 9, -1 })
		EXPECT_EQ(sorted(list, MaterialSorter(criterion, "en")),
				  (std::vector<std::string>{ "/db/a.m6", "/db/b.m6", "/db/c.m6", "/db/d.m6", "/db/e.m6" }));

	// same name and RHO: the English names without case
	MaterialListEntry x = entry("/db/x.m6", "de: Ziegel|en: Clay brick", 1800);
	MaterialListEntry y = entry("/db/y.m6", "de: Ziegel|en: brick", 1800);
	const MaterialSorter byName(MaterialSorter::SORT_BY_NAME, "de");
	EXPECT_TRUE(byName(y, x));
	EXPECT_FALSE(byName(x, y));

	// a NaN density sorts after every number, whichever side it is on
	MaterialListEntry n = entry("/db/n.m6", "en: Brick", std::nan(""));
	const MaterialSorter byRho(MaterialSorter::SORT_BY_RHO, "en");
	EXPECT_TRUE(byRho(list[0], n));
	EXPECT_FALSE(byRho(n, list[0]));
	EXPECT_FALSE(byRho(n, n));
}

TEST(MaterialSorter, TextAndCategoryCriteria) {
	std::vector<MaterialListEntry> list = {
		entry("/db/1.m6", "en: Brick", 1000),
		entry("/db/2.m6", "en: Plaster", 1000),
		entry("/db/3.m6", "en: Adobe", 1000),
		entry("/db/4.m6", "en: Mortar", 1000),
	};
	list[0].second.m_identification.m_laboratory.setEncodedString("en: lab B");
	list[1].second.m_identification.m_laboratory.setEncodedString("en: LAB a");
	list[2].second.m_identification.m_laboratory.setEncodedString("de: Labor");	// none in English: empty
	list[3].second.m_identification.m_laboratory.setEncodedString("en: Lab B");
	EXPECT_EQ(sorted(list, MaterialSorter(MaterialSorter::SORT_BY_LABORATORY, "en")),
			  (std::vector<std::string>{ "/db/3.m6", "/db/2.m6", "/db/1.m6", "/db/4.m6" }));

	// categories in the order of their names, equal ones by name
	list[0].second.m_identification.m_category = MM::MaterialCategory(MM::MaterialCategory::PLASTER);
	list[1].second.m_identification.m_category = MM::MaterialCategory(MM::MaterialCategory::BRICK);
	list[2].second.m_identification.m_category = MM::MaterialCategory(MM::MaterialCategory::PLASTER);
	list[3].second.m_identification.m_category = MM::MaterialCategory(MM::MaterialCategory::INSULATION);
	for (MaterialListEntry & e : list)
		e.second.m_identification.m_category.setDefaultLanguage("en");
	// "Building brick" < "Insulation materials" < "Plaster and mortar"
	EXPECT_EQ(sorted(list, MaterialSorter(MaterialSorter::SORT_BY_CATEGORY, "en")),
			  (std::vector<std::string>{ "/db/2.m6", "/db/4.m6", "/db/3.m6", "/db/1.m6" }));
	// without names in the default language the packed IDs decide: PLASTER 2, BRICK 3, INSULATION 6
	for (MaterialListEntry & e : list)
		e.second.m_identification.m_category.setDefaultLanguage("de");
	EXPECT_EQ(sorted(list, MaterialSorter(MaterialSorter::SORT_BY_CATEGORY, "en")),
			  (std::vector<std::string>{ "/db/3.m6", "/db/1.m6", "/db/2.m6", "/db/4.m6" }));
}

TEST(MaterialSorter, EveryCriterionIsAStrictWeakOrdering) {
	// about 60 materials: names that differ only in case, equal and NaN densities, valid,
	// invalid and free-text categories, laboratories and producers given or not
	const char * const names[] = { "en: Brick", "en: brick", "en: BRICK|de: Ziegel", "en: Concrete", "de: Beton",
								   "", "en: Clay" };
	const double rhos[] = { 1000, 2000, 1000, std::nan(""), 0 };
	const char * const labs[] = { "en: Lab", "en: lab", "", "de: Labor" };
	const unsigned int categories[] = { 0x03, 0x0503, 0x05, 0x0d, 0x00, 0x0300, 0x030d06 };
	const char * const categoryTexts[] = { "", "Eigene Kategorie", "custom" };
	std::vector<MaterialListEntry> list;
	for (int i = 0; i < 60; ++i) {
		MaterialListEntry e = entry("/db/m" + std::to_string(i % 23) + ".m6", names[i % 7], rhos[i % 5]);
		MM::MaterialIdentification & id = e.second.m_identification;
		id.m_laboratory.setEncodedString(labs[i % 4]);
		id.m_producer.setEncodedString(labs[(i / 4) % 4]);
		id.m_category = MM::MaterialCategory();
		id.m_category.fromUInt(categories[i % 7]);
		id.m_category.m_categoryText = categoryTexts[i % 3];
		e.second.m_paraTransport[Material::LAMBDA].set("LAMBDA", 0.1 * (i % 4), KOR::Unit("W/mK"));
		e.second.m_paraTransport[Material::MEW].set("MEW", (i % 6) * 5.0, KOR::Unit("-"));
		list.push_back(e);
	}
	const std::size_t n = list.size();
	for (const char * categoryLanguage : { "de", "en" }) {
		for (MaterialListEntry & e : list)
			e.second.m_identification.m_category.setDefaultLanguage(categoryLanguage);
		for (int criterion = 0; criterion <= 8; ++criterion) {
			for (const char * language : { "en", "de" }) {
				SCOPED_TRACE(std::to_string(criterion) + " " + language + ", categories in " + categoryLanguage);
				const MaterialSorter sorter(criterion, language);
				std::vector<std::vector<char> > less(n, std::vector<char>(n));
				for (std::size_t i = 0; i < n; ++i)
					for (std::size_t j = 0; j < n; ++j)
						less[i][j] = sorter(list[i], list[j]);
				unsigned int faults = 0;
				for (std::size_t i = 0; i < n; ++i) {
					if (less[i][i])
						++faults;
					for (std::size_t j = 0; j < n; ++j)
						for (std::size_t k = 0; k < n; ++k) {
							if (less[i][j] && less[j][k] && !less[i][k])
								++faults;	// not transitive
							const bool eqIJ = !less[i][j] && !less[j][i];
							const bool eqJK = !less[j][k] && !less[k][j];
							const bool eqIK = !less[i][k] && !less[k][i];
							if (eqIJ && eqJK && !eqIK)
								++faults;	// equivalence not transitive
						}
				}
				EXPECT_EQ(faults, 0u);
			}
		}
	}
}

TEST(MaterialFinderByDBType, TypeOneAcceptsEverything) {
	MaterialListEntry e = entry("/db/a.m6", "en: A", 1);
	EXPECT_TRUE(MM::MaterialFinderByDBType(static_cast<MM::MaterialDBType>(1))(e));
	EXPECT_FALSE(MM::MaterialFinderByDBType(static_cast<MM::MaterialDBType>(5))(e));
	e.second.m_identification.m_dbTypes = { static_cast<MM::MaterialDBType>(3), static_cast<MM::MaterialDBType>(5) };
	EXPECT_TRUE(MM::MaterialFinderByDBType(static_cast<MM::MaterialDBType>(5))(e));
	EXPECT_FALSE(MM::MaterialFinderByDBType(static_cast<MM::MaterialDBType>(4))(e));
}


// *** Similarity ***

TEST_F(MaterialDistance, TargetValues) {
	const Material m = brick(false);	// RHO 1800, LAMBDA 0.6, MEW 10, AW 0.2, THETA_80 0.005, THETA_POR 0.3
	const int ALL = 0xff;
	MM::BaseParameter target;
	EXPECT_EQ(MM::materialDistance(m, target, ALL), LARGEST) << "no target given";
	// |1800 - 2000| / 1800 = 0.111111, |0.6 - 0.45| / 0.6 = 0.25
	target.m_rho = 2000;
	target.m_lambda = 0.45;
	EXPECT_NEAR(MM::materialDistance(m, target, ALL), (1.0 / 9 + 0.25) / 2, 1e-15);
	EXPECT_NEAR(MM::materialDistance(m, target, MM::UPD_RHO), 1.0 / 9, 1e-15);
	EXPECT_EQ(MM::materialDistance(m, target, MM::UPD_MEW), LARGEST) << "MEW selected but no target";
	// a material whose LAMBDA is 0 does not take part for LAMBDA
	Material dry = m;
	test::setTransport(dry, Material::LAMBDA, 0);
	EXPECT_NEAR(MM::materialDistance(dry, target, ALL), 1.0 / 9, 1e-15);
	// AW not above 0 counts as 1e-10, which takes part: |1e-10 - 0.1| / 1e-10
	target = MM::BaseParameter();
	target.m_aw = 0.1;
	test::setTransport(dry, Material::AW, 0);
	EXPECT_EQ(MM::materialDistance(dry, target, MM::UPD_AW), LARGEST) << "1e-10 is not above NEAR_ZERO";
}

TEST_F(MaterialDistance, TwoMaterials) {
	const Material a = brick(true);
	Material b = a;
	const MM::UsedParameterForDistance ALL = static_cast<MM::UsedParameterForDistance>(0xff);
	EXPECT_EQ(MM::materialDistance(a, b, ALL), 0);
	EXPECT_EQ(MM::materialDistance(a, b, MM::UPD_MOISTURE_STORAGE), LARGEST) << "no parameter compared";

	// |1800 - 2000| / 1800 and |0.6 - 0.3| / 0.6: the largest
	test::setStorage(b, Material::RHO, 2000);
	test::setTransport(b, Material::LAMBDA, 0.3);
	EXPECT_DOUBLE_EQ(MM::materialDistance(a, b, ALL), 0.5);
	EXPECT_DOUBLE_EQ(MM::materialDistance(a, b, MM::UPD_RHO), 1.0 / 9);

	Material noTheta80 = a;
	noTheta80.m_paraStorage[Material::THETA_80].clear();
	EXPECT_EQ(MM::materialDistance(a, noTheta80, ALL), LARGEST);
	const Material unprepared = brick(false);
	EXPECT_EQ(MM::materialDistance(a, unprepared, MM::UPD_RHO), LARGEST) << "prepared and unprepared";
	EXPECT_EQ(MM::materialDistance(unprepared, unprepared, MM::UPD_RHO), 0);
}

TEST_F(MaterialDistance, StorageFunctions) {
	auto withRetention = [](const std::string & x, const std::string & y) {
		Material m;
		m.read(KOR::Path(test::BRICK_FIXTURE));
		m.m_moistureStorage.clear();
		m.m_moistureStorage.read(test::function("Theta_l(pC)_de", x, y));
		m.prepareCalculation(true);
		return m;
	};
	const MM::UsedParameterForDistance STORAGE =
		static_cast<MM::UsedParameterForDistance>(MM::UPD_MOISTURE_STORAGE | MM::UPD_RHO);
	// half the water content at every pressure: 0.5 from each of the 100 pressures
	const Material a = withRetention("0 2 4 6 8 10 12", "0.28 0.25 0.15 0.03 0.005 0.001 0");
	const Material half = withRetention("0 2 4 6 8 10 12", "0.14 0.125 0.075 0.015 0.0025 0.0005 0");
	ASSERT_TRUE(MM::isHYGRIONReady(a));
	ASSERT_TRUE(MM::isHYGRIONReady(half));
	EXPECT_NEAR(MM::materialDistance(a, half, STORAGE), 0.5, 1e-12);
	EXPECT_EQ(MM::materialDistance(a, half, MM::UPD_RHO), 0);

	// dry at 1e8 Pa: no contribution when both are dry there, the largest double when only a is
	const Material dry = withRetention("0 2 4 6 8 12", "0.28 0.25 0.15 0.03 0 0");
	const Material dryToo = withRetention("0 2 4 6 8 12", "0.28 0.25 0.15 0.03 0 0");
	const double d = MM::materialDistance(dry, dryToo, STORAGE);
	EXPECT_EQ(d, 0);
	EXPECT_EQ(MM::materialDistance(dry, a, STORAGE), LARGEST);
}


// *** Readiness ***

TEST_F(MaterialReadiness, Predicates) {
	const Material prepared = brick(true);
	EXPECT_TRUE(MM::isVESKReady(prepared, false));
	EXPECT_TRUE(MM::isVESKReady(prepared, true)) << "category BRICK";
	EXPECT_TRUE(MM::isRoomModelReady(prepared));
	EXPECT_TRUE(MM::isHYGRIONReady(prepared));
	EXPECT_TRUE(MM::isHYGRIONCompleteReady(prepared));
	EXPECT_TRUE(MM::hasKl_Thetal(prepared, true));
	EXPECT_FALSE(MM::hasDl_Thetal(prepared, false));
	EXPECT_FALSE(MM::hasThetal_RH(prepared));

	Material m = prepared;
	m.m_identification.m_category = MM::MaterialCategory();
	EXPECT_FALSE(MM::isVESKReady(m, true));
	EXPECT_TRUE(MM::isVESKReady(m, false));
	test::setTransport(m, Material::AW, 0);
	EXPECT_TRUE(MM::isVESKReady(m, false)) << "AW of 0";
	test::setStorage(m, Material::THETA_80, 0.28);
	EXPECT_FALSE(MM::isVESKReady(m, false)) << "THETA_80 equal to THETA_EFF";

	m = prepared;
	m.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT;
	EXPECT_FALSE(MM::hasKl_Thetal(m, false));
	EXPECT_FALSE(MM::hasKl_Thetal(m, true));
	EXPECT_TRUE(MM::isHYGRIONReady(m));

	// a falling lgKl table fails the monotony test
	m = prepared;
	m.m_moistureTransport[MM::MD_U].m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_slope[1] = -1;
	EXPECT_TRUE(MM::hasKl_Thetal(m, false));
	EXPECT_FALSE(MM::hasKl_Thetal(m, true));

	const Material unprepared = brick(false);
	EXPECT_FALSE(MM::hasKl_Thetal(unprepared, false));
	EXPECT_FALSE(MM::isHYGRIONReady(unprepared));

	// the sorption isotherm form
	Material isotherm = brick(false);
	isotherm.m_moistureStorage.clear();
	isotherm.m_moistureStorage.read(test::function("Theta_l(RH)", "0 0.5 0.9 0.97 1", "0 0.02 0.05 0.2 0.28"));
	isotherm.prepareCalculation(true);
	EXPECT_TRUE(MM::hasThetal_RH(isotherm));
	isotherm.m_identification.m_flags = MM::MaterialIdentification::WATER_TIGHT | MM::MaterialIdentification::VAPOR_TIGHT;
	EXPECT_FALSE(MM::hasThetal_RH(isotherm));
}


// *** Gas layers ***

TEST(LambdaGasConvective, NusseltCorrelation) {
	// hand values: lambda * A * (Gr Pr)^n with Gr = 9.807 d^3 dT rho^2 / (Tm mu^2), Pr = mu c / lambda
	// air, vertical 0.016 m, 283.15 K and 298.15 K: A 0.035, n 0.38
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_AIR, 283.15, 298.15, 0.016, 0, true, 0), 0.0255543, 1e-7);
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_AIR, 283.15, 298.15, 0.016, 90, false, 0), 0.0255543, 1e-7);
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_ARGON, 283.15, 298.15, 0.016, 0, true, 0), 0.0193281, 1e-7);
	// no convection: the mixed conductivity 0.5 * 0.01772 + 0.5 * 0.02496
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_ARGON, 298.15, 283.15, 0.016, 0, false, 0.5), 0.02134, 1e-15);
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_KRYPTON, 290, 290, 0.016, 0, true, 0), 0.00949, 1e-15);
	// pure air whatever the gas; unknown gas values are air
	for (int gas : { 0, 1, 2, 3, 7 })
		EXPECT_NEAR(MM::lambdaGasConvective(static_cast<MM::GasType>(gas), 283.15, 298.15, 0.016, 0, true, 1), 0.0255543,
					1e-7);
	// 45 degrees: A 0.10, n 0.31
	const double Gr = 9.807 * std::pow(0.016, 3) * 15 * 1.232 * 1.232 / (290.65 * 1.761e-5 * 1.761e-5);
	const double Pr = 1.761e-5 * 1008 / 0.02496;
	EXPECT_NEAR(MM::lambdaGasConvective(MM::GT_AIR, 283.15, 298.15, 0.016, 45, false, 0),
				0.02496 * 0.10 * std::pow(Gr * Pr, 0.31), 1e-12);
}


// *** Old material names ***

TEST(OldMaterialNames, FirstHitWithoutCase) {
	const std::vector<MM::OldMaterialName> table = {
		{ "Kalksandstein (1.8).mat", "Kalksandstein_18.m6" },
		{ "Vollziegel.mat", "Vollziegel_12.m6" },
		{ "Alter Vollziegel.mat", "Alter_Vollziegel_13.m6" },
	};
	EXPECT_EQ(MM::currentNameFromTable(table, "Vollziegel.mat"), "Vollziegel_12.m6");
	EXPECT_EQ(MM::currentNameFromTable(table, "KALKSANDSTEIN (1.8).MAT"), "Kalksandstein_18.m6");
	EXPECT_EQ(MM::currentNameFromTable(table, "C:/DB5.6/materials/kalksandstein (1.8).mat"), "Kalksandstein_18.m6");
	// the second row occurs in the third row's name and comes first
	EXPECT_EQ(MM::currentNameFromTable(table, "Alter Vollziegel.mat"), "Vollziegel_12.m6");
	EXPECT_EQ(MM::currentNameFromTable(table, ""), "");
	EXPECT_EQ(MM::currentNameFromTable(table, "Beton.mat"), "");
	// the tables of the old databases are not supplied
	EXPECT_EQ(MM::currentNameFromH5_6Name("Vollziegel.mat"), "");
	EXPECT_EQ(MM::currentNameFromH5_7Name("Vollziegel.mat"), "");
}
