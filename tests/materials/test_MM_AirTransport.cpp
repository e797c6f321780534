/*
 * Builds small brick materials, prepares the air transport section of one direction and checks the
 * air permeability Kg it then gives over the water content Theta_l. A section without a table
 * takes the linear model, which needs KG and a moisture limit from the material's porosity data; a
 * section with a Kg(Theta_l) table is checked against the same material data. Preparation comes
 * before evaluation, and a table in normalised form has to be denormalised before that. Failures
 * are compared as whole error stacks, warnings and progress through a message capture that must
 * exist before the call it observes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_LinearSpline.h>
#include <KOR_Parameter.h>

#include <MM_AirTransport.h>
#include <MM_Material.h>

#include "MaterialTestHelpers.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace {

typedef std::vector<std::string> Texts;
typedef MM::AirTransport AT;

// Outermost text of a failed preparation. Stacks are listed oldest first, so it stands last,
// behind the cause.
const std::string INIT = "Error initializing air transport functionality for calculation.";
const std::string KG_TABLE = "Kg(Theta_l)";

/*! A material named "Brick" with KG 1e-12 s, THETA_POR (when not negative) and the air
	transport section text in direction u.
*/
MM::Material material(double thetaPor, const std::string & section) {
	MM::Material m;
	m.m_identification.m_name.setEncodedString("de: Ziegel |en: Brick");
	test::setTransport(m, MM::Material::KG, 1e-12);
	// A negative value leaves the parameter unset, while 0 is really set; the fallback and
	// denormalisation cases need both states.
	if (thetaPor >= 0)
		test::setStorage(m, MM::Material::THETA_POR, thetaPor);
	// Only MD_U gets the text; the sections of the other directions stay as constructed.
	m.m_airTransport[MM::MD_U].read(section);
	return m;
}

/*! Prepares direction 'd' and returns the texts of the error stack (empty on success); MD_NONE
	(no section of its own: the array holds MD_U to MD_W) is passed to the MD_U section.
*/
Texts prepare(MM::Material & m, MM::MaterialDirection d = MM::MD_U) {
	const unsigned int section = d == MM::MD_NONE ? MM::MD_U : d;
	// The material is passed along because preparation takes KG and the porosities from it, and
	// for AIR material also writes porosities into it.
	return test::stackTexts(test::stackOf([&] { m.m_airTransport[section].prepareCalculation(&m, d); }));
}

} // namespace


TEST(AirTransport, LinearModelFallsToZeroAtThePorosity) {
	// The empty section text holds no table, which is what leads to the linear model.
	MM::Material m = material(0.3, "");
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), Texts());
	EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Initializing air transport functions.\n"));
	const AT & a = m.m_airTransport[MM::MD_U];
	EXPECT_EQ(a.m_kgModel, AT::KM_LINEAR);
	EXPECT_FALSE(a.m_constantKg);
	EXPECT_EQ(a.m_thetaLimit, 0.3);
	EXPECT_EQ(a.m_kgDry, 1e-12);
	// 1e-12 (0.3 - Theta_l) / 0.3; from 0.299 on smoothed: 1e-12 * 0.001 / 0.3 * s(0.3 - Theta_l, 0.001)
	// with s(0.0005, 0.001) = 3 * 0.25 - 2 * 0.125 = 0.5
	EXPECT_EQ(a.Kg_Thetal(0), 1e-12);
	EXPECT_NEAR(a.Kg_Thetal(0.15), 5e-13, 1e-27);
	// The expected literals are cut after nine digits and so are off by about 3e-24; the tolerance
	// of 1e-23 covers that.
	EXPECT_NEAR(a.Kg_Thetal(0.299), 3.33333333e-15, 1e-23);
	EXPECT_NEAR(a.Kg_Thetal(0.2995), 1.66666667e-15, 1e-23);
	EXPECT_EQ(a.Kg_Thetal(0.3), 0);
	EXPECT_EQ(a.Kg_Thetal(0.5), 0);
	// continuous at 0.299, and falling to zero with zero slope at 0.3
	EXPECT_NEAR(a.Kg_Thetal(0.299 + 1e-12), a.Kg_Thetal(0.299), 1e-24);
	// Shows that the smoothing is at work: with t = 1e-6 / 0.001 = 0.001, s is about 3e-6 and Kg
	// about 9.99e-21, just under the bound. The plain linear formula would give 3.3e-18 here.
	EXPECT_LT(a.Kg_Thetal(0.3 - 1e-6), 1e-20);
	EXPECT_GT(a.Kg_Thetal(0.3 - 1e-6), 0);
}

// The limit is taken from THETA_POR, then from THETA_EFF, then as 1 for AIR material; otherwise it
// is 0. Each parameter passed over leaves its warning, in this order.
TEST(AirTransport, MoistureLimitFallbacks) {
	const std::string NO_POR = "Parameter THETA_POR missing for standard airflow model.";
	const std::string NO_EFF = "Parameter THETA_EFF missing for standard airflow model.";
	struct Case {
		const char *	name;
		double			thetaPor, thetaEff;		// negative: not given
		unsigned int	flags;
		double			limit;
		Texts			warnings;
	};
	const Case cases[] = {
		{ "THETA_POR", 0.3, 0.25, 0, 0.3, {} },
		{ "THETA_EFF without THETA_POR", -1, 0.25, 0, 0.25, { NO_POR } },
		{ "AIR material without porosity data", -1, -1, MM::MaterialIdentification::AIR, 1, { NO_POR, NO_EFF } },
		{ "nothing: THETA_EFF's value", -1, -1, 0, 0, { NO_POR, NO_EFF } },
		{ "THETA_EFF zero: its value", -1, 0, 0, 0,
		  { NO_POR, "Parameter THETA_EFF (=0) should be >= 1e-20." } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = material(c.thetaPor, "");
		// Zero must be set rather than skipped, since it gives another warning than a missing
		// THETA_EFF.
		if (c.thetaEff >= 0)
			test::setStorage(m, MM::Material::THETA_EFF, c.thetaEff);
		m.m_identification.m_flags = c.flags;
		test::MessageCapture messages;
		ASSERT_EQ(prepare(m), Texts());
		EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), c.warnings);
		const AT & a = m.m_airTransport[MM::MD_U];
		EXPECT_EQ(a.m_kgModel, AT::KM_LINEAR);
		EXPECT_EQ(a.m_thetaLimit, c.limit);
		if (c.limit > 0) {
			// Half the limit gives half of KG whatever the limit is: 1e-12 * (L / 2) / L. All
			// limits used here are large enough to keep this point out of the smoothed last 0.001.
			EXPECT_NEAR(a.Kg_Thetal(c.limit / 2), 5e-13, 1e-27);
		}
		else {	// no pore space: no permeability at any water content
			// With a limit of 0 the linear formula would divide by zero, so the dry end is tested
			// as well.
			EXPECT_EQ(a.Kg_Thetal(0), 0);
			EXPECT_EQ(a.Kg_Thetal(0.1), 0);
		}
	}

	// the AIR material got porosity data of 1 m3/m3
	MM::Material air = material(-1, "");
	air.m_identification.m_flags = MM::MaterialIdentification::AIR;
	test::MessageCapture messages;
	ASSERT_EQ(prepare(air), Texts());
	// Preparation itself fills in both parameters, complete with name and unit, so the change
	// outlasts the call.
	for (MM::Material::ParaStorage p : { MM::Material::THETA_POR, MM::Material::THETA_EFF }) {
		const KOR::Parameter & theta = air.m_paraStorage[p];
		EXPECT_EQ(theta.name, MM::KeywordList::Keyword("Material::ParaStorage", p));
		EXPECT_EQ(theta.value, 1);
		EXPECT_EQ(theta.IO_unit.name(), "m3/m3");
	}
}

TEST(AirTransport, AirTightMaterialIsNotPrepared) {
	MM::Material m = material(0.3, "");
	m.m_identification.m_flags = MM::MaterialIdentification::AIR_TIGHT;
	m.m_paraTransport[MM::Material::KG].clear();	// not needed
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	// The progress message is the sole entry, so the cleared KG caused no warning either.
	ASSERT_EQ(messages.m_entries.size(), 1u);
	EXPECT_EQ(messages.m_entries[0].text, "Initializing air transport functions.\n");
	const AT & a = m.m_airTransport[MM::MD_U];
	EXPECT_EQ(a.m_kgModel, AT::KM_NONE);
	EXPECT_TRUE(a.m_constantKg);
	EXPECT_EQ(a.Kg_Thetal(0.1), 0) << "never prepared: 0";
	EXPECT_FALSE(m.getCapabilities() & MM::Material::CAP_AIR_TRANSPORT);
}

TEST(AirTransport, MissingPermeabilityOfTheDirectionFails) {
	// KG is set for direction U alone, so preparing V finds no KG_V.
	MM::Material m = material(0.3, "");
	test::MessageCapture messages;
	EXPECT_EQ(prepare(m, MM::MD_V), (Texts{"KG is necessary for air flow model.", INIT}));
	EXPECT_EQ(test::texts(messages, KOR::MSG_WARNING), Texts{"Parameter KG_V missing for standard airflow model."});
	EXPECT_EQ(prepare(m, MM::MD_NONE), (Texts{"Invalid value for material direction.", INIT}));
	EXPECT_EQ(m.m_airTransport[MM::MD_V].m_kgModel, AT::KM_NONE);
}

TEST(AirTransport, TableModelAndItsLimits) {
	const std::string HEAD = "Material 'Brick' has an invalid Kg(Theta_l) spline:\n";
	struct Case {
		const char *	name;
		std::string		x, y;
		std::string		error;		// empty: passes
	};
	// Each failing table breaks one rule against THETA_POR 0.3 and KG 1e-12 s. The table may end
	// above the porosity but not below it.
	const Case cases[] = {
		{ "from 0 to THETA_POR", "0 0.15 0.3", "1e-12 2e-13 0", "" },
		{ "beyond THETA_POR", "0 0.4", "1e-12 0", "" },
		{ "starts at 0.01", "0.01 0.3", "1e-12 0", HEAD + "the minimum Theta_l value (0.01 m3/m3) should be zero!" },
		{ "ends at 0.2", "0 0.2", "1e-12 0",
		  HEAD + "the maximum Thetal value (0.2 m3/m3) should be equal to 'THETA_POR' (0.3 m3/m3)!" },
		{ "first value off KG by more than 0.001 s", "0 0.3", "0.002 0",
		  HEAD + "the Kg-value (0.002 s) at zero must match KG_DRY (1e-12 s)!" },
		{ "negative value", "0 0.2 0.3", "1e-12 -1e-13 0", HEAD + "the Kg spline must be higher than 0!" },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = material(0.3, test::function(KG_TABLE, c.x, c.y));
		test::MessageCapture messages;
		const Texts stack = prepare(m);
		const AT & a = m.m_airTransport[MM::MD_U];
		// Holds for the refused tables too: the model is already chosen when the limits are
		// checked.
		EXPECT_EQ(a.m_kgModel, AT::KM_FUNCTION);
		if (c.error.empty()) {
			EXPECT_EQ(stack, Texts());
			EXPECT_EQ(a.Kg_Thetal(0.075), a.m_functions[AT::F_KG_THETAL].value(0.075));
		}
		else {
			EXPECT_EQ(stack, (Texts{c.error, INIT}));
		}
	}
	// 0.075 lies a quarter into the first interval: 1e-12 - 0.5 * 8e-13
	MM::Material m = material(0.3, test::function(KG_TABLE, "0 0.15 0.3", "1e-12 2e-13 0"));
	test::MessageCapture messages;
	ASSERT_EQ(prepare(m), Texts());
	EXPECT_NEAR(m.m_airTransport[MM::MD_U].Kg_Thetal(0.075), 6e-13, 1e-27);
}

TEST(AirTransport, Denormalisation) {
	const char * const FUNC_ID = "[AirTransport::denormalize]";
	test::MessageCapture messages;
	{	// x 0 to 1, y 1 to 0: x * THETA_POR, y * KG; preparation alone leaves it normalised
		// Expected after scaling: 0.5 * 0.3 = 0.15 for x and 0.2 * 1e-12 = 2e-13 for y.
		MM::Material m = material(0.3, test::function(KG_TABLE, "0 0.5 1", "1 0.2 0"));
		AT & a = m.m_airTransport[MM::MD_U];
		// The first value 1 is further than 0.001 s from KG. The failure leaves the table
		// unchanged, so the same section can be denormalised and prepared again below.
		ASSERT_NE(prepare(m), Texts()) << "the normalised table does not match KG";
		EXPECT_EQ(a.m_functions[AT::F_KG_THETAL].m_x, (std::vector<double>{0, 0.5, 1}));
		a.denormalize(&m);
		EXPECT_EQ(a.m_functions[AT::F_KG_THETAL].m_x, (std::vector<double>{0, 0.15, 0.3}));
		EXPECT_EQ(a.m_functions[AT::F_KG_THETAL].m_y, (std::vector<double>{1e-12, 2e-13, 0}));
		EXPECT_TRUE(a.m_functions[AT::F_KG_THETAL].m_valid);
		EXPECT_TRUE(test::captured(messages, KOR::MSG_PROGRESS, "Denormalizing Kg(Theta_l) spline."));
		EXPECT_EQ(prepare(m), Texts());
	}
	{	// an absolute table that starts at 0 is left alone
		MM::Material m = material(0.3, test::function(KG_TABLE, "0 0.3", "1e-12 0"));
		// The capture is shared by all blocks; without clearing, the progress message of the
		// previous block would still be in it.
		messages.m_entries.clear();
		m.m_airTransport[MM::MD_U].denormalize(&m);
		EXPECT_EQ(m.m_airTransport[MM::MD_U].m_functions[AT::F_KG_THETAL].m_x, (std::vector<double>{0, 0.3}));
		EXPECT_TRUE(messages.m_entries.empty());
	}
	struct Case {
		const char *	name;
		double			thetaPor, kg;		// negative: not given
		std::string		error;
	};
	const Case cases[] = {
		{ "no THETA_POR", -1, 1e-12, "Required parameter MP_THETA_POR for denormalization of Kg(Theta_l) spline." },
		{ "THETA_POR zero", 0, 1e-12, "Required parameter MP_THETA_POR for denormalization of Kg(Theta_l) spline." },
		{ "no KG", 0.3, -1, "Required parameter MP_KG for denormalization of Kg(Theta_l) spline." },
		{ "KG zero", 0.3, 0, "Required parameter MP_KG for denormalization of Kg(Theta_l) spline." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MM::Material m = material(c.thetaPor, test::function(KG_TABLE, "0 0.5 1", "1 0.2 0"));
		// The helper always sets KG, so a case without it has to clear it again.
		if (c.kg >= 0)
			test::setTransport(m, MM::Material::KG, c.kg);
		else
			m.m_paraTransport[MM::Material::KG].clear();
		AT & a = m.m_airTransport[MM::MD_U];
		std::string where;
		EXPECT_EQ(test::exceptionText([&] { a.denormalize(&m); }, &where), c.error);
		EXPECT_EQ(where, FUNC_ID);
		// The table must be untouched after an error. In the KG cases THETA_POR is valid, so
		// scaling x before KG is checked would show up here.
		EXPECT_EQ(a.m_functions[AT::F_KG_THETAL].m_x, (std::vector<double>{0, 0.5, 1}));
		EXPECT_EQ(a.m_functions[AT::F_KG_THETAL].m_y, (std::vector<double>{1, 0.2, 0}));
	}
}
