/*
 * Exercises a single ContactCond through its life: reading and writing XML, checking parameters,
 * deriving resistances and asking which transports are blocked. Objects are either parsed from
 * short XML texts or filled directly through setPara and adaptiveFoil, which let a test set up
 * states the reader would refuse. prepareCalculation turns the entries of m_para into the plain
 * resistance members, so tests that read those members call it first. Errors are compared as
 * message lists with the innermost cause at the front and the wrapper naming the condition or
 * element at the back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <HYGRION_ContactCond.h>

#include "ConditionsTestUtils.h"

using HYGRION::ContactCond;
using projecttest::messagesOf;
using projecttest::parse;

namespace {

/*! The list element with the written condition, printed by the suite's printer. */
std::string written(const ContactCond & kc) {
	// writeXML adds the condition as a child of the element it is given, so a list element has to
	// be created around it. Read-back tests must step down one level for the same reason.
	return projecttest::writtenList("ContactConditions", [&](TiXmlElement * list) { kc.writeXML(list); });
}

/*! Sets a parameter under its keyword. */
void setPara(ContactCond & kc, ContactCond::para_t p, const char * keyword, double value, const char * unit) {
	// Replaces whatever the slot held, name and unit included. Index and keyword are not compared
	// here, so the caller has to pass a matching pair.
	kc.m_para[p] = KOR::Parameter(keyword, value, unit);
}

/*! A valid adaptive foil with both sd functions. */
ContactCond adaptiveFoil() {
	// This object passes checkParameters as it stands. The failing cases below copy it and spoil
	// one detail, so a new rule for adaptive foils has to be met here first.
	ContactCond kc;
	kc.m_name = "k";
	kc.m_type = ContactCond::KC_FOIL_ADAPTIVE;
	kc.m_kind = ContactCond::KK_DIRECTION_DEPENDENT;
	kc.m_foilName = "PE";
	// The x values must run from 0 to 1 and the y values must be greater than 0. The two functions
	// may have different numbers of points.
	kc.m_functions[ContactCond::FT_SD_POS].setValues({0, 0.5, 1}, {10, 5, 0.5});
	kc.m_functions[ContactCond::FT_SD_NEG].setValues({0, 1}, {8, 0.2});
	return kc;
}

} // namespace


TEST(ContactCond, KindAttributeOptionalOnlyForFoilAndAdditionalResistance) {
	const char * types[] = { "AirMaterialBoundary", "Foil", "FoilAdaptive", "AdditionalResistance", "VOCMassTransfer" };
	for (const char * type : types) {
		const std::string xml = std::string("<ContactCondition name=\"k\" type=\"") + type + "\"/>";
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, xml), "");
		ContactCond kc;
		// messagesOf gives the single entry "<no exception>" when nothing is thrown, so success
		// and failure are compared in the same way.
		const std::vector<std::string> msgs = messagesOf([&] { kc.readXML(doc.RootElement()); });
		if (std::string(type) == "Foil" || std::string(type) == "AdditionalResistance") {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << type;
			// NUM_KK, the end marker of the enumeration, stands for an undefined kind.
			EXPECT_EQ(kc.m_kind, ContactCond::NUM_KK);
		}
		else {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "Expected 'kind' attribute in ContactCondition." })) << type;
		}
	}
}


TEST(ContactCond, WriteAndReadBack) {
	ContactCond kc = adaptiveFoil();
	// Parameters and flags are set here in the opposite order to the expected text. The output
	// follows the order of the enumerations, not the order of assignment.
	setPara(kc, ContactCond::P_SCALING_B_NEG, "SCALING_B_NEG", 0.25, "---");
	setPara(kc, ContactCond::P_WEIGHT_FACTOR_POS, "WEIGHT_FACTOR_POS", 1.5, "---");
	// The flag takes "yes" and "no" as input but is written as "true" and "false", so a file using
	// the former changes its text when saved.
	kc.m_flag[ContactCond::F_AIR_BOUNDARY_LIQUID].set("AirBoundaryLiquid", "no");
	kc.m_flag[ContactCond::F_SD_POSITIVE_DIRECTION].set("SDPositiveDirection", "yes");

	const std::string text = written(kc);
	EXPECT_EQ(text,
		"<ContactConditions>\n"
		"\n"
		"	<ContactCondition name=\"k\" type=\"FoilAdaptive\" kind=\"DirectionDependent\">\n"
		"		<KOR:Parameter name=\"WEIGHT_FACTOR_POS\" unit=\"---\">1.5</KOR:Parameter>\n"
		"		<KOR:Parameter name=\"SCALING_B_NEG\" unit=\"---\">0.25</KOR:Parameter>\n"
		"		<KOR:Flag name=\"SDPositiveDirection\">true</KOR:Flag>\n"
		"		<KOR:Flag name=\"AirBoundaryLiquid\">false</KOR:Flag>\n"
		"		<KOR:LinearSpline name=\"sd+(rh)\" interpolation=\"linear\">\n"
		"			<X unit=\"---\">0 0.5 1 </X>\n"
		"			<Y unit=\"m\">10 5 0.5 </Y>\n"
		"		</KOR:LinearSpline>\n"
		"		<KOR:LinearSpline name=\"sd-(rh)\" interpolation=\"linear\">\n"
		"			<X unit=\"---\">0 1 </X>\n"
		"			<Y unit=\"m\">8 0.2 </Y>\n"
		"		</KOR:LinearSpline>\n"
		"		<FoilName>PE</FoilName>\n"
		"	</ContactCondition>\n"
		"</ContactConditions>");

	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, text), "");
	ContactCond back;
	// The root is the surrounding list, and its first child element is the condition.
	back.readXML(doc.RootElement()->FirstChildElement());
	EXPECT_EQ(written(back), text);
	// Values are checked besides the text, because equal text alone would not show that each
	// function landed in its own slot.
	EXPECT_EQ(back.m_functions[ContactCond::FT_SD_POS].m_y, (std::vector<double>{10, 5, 0.5}));
	EXPECT_TRUE(back.m_flag[ContactCond::F_SD_POSITIVE_DIRECTION].isEnabled());
	EXPECT_FALSE(back.m_flag[ContactCond::F_AIR_BOUNDARY_LIQUID].isEnabled());

	// an undefined kind writes no attribute
	ContactCond foil;
	foil.m_name = "f";
	foil.m_type = ContactCond::KC_FOIL;
	setPara(foil, ContactCond::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 20, "mm");
	// The value stays in the unit it was given in: 20 mm is written as 20 with unit mm, not as
	// 0.02 m.
	EXPECT_EQ(written(foil),
		"<ContactConditions>\n"
		"\n"
		"	<ContactCondition name=\"f\" type=\"Foil\">\n"
		"		<KOR:Parameter name=\"VaporDiffusionSD\" unit=\"mm\">20</KOR:Parameter>\n"
		"	</ContactCondition>\n"
		"</ContactConditions>");
}


TEST(ContactCond, ReadErrors) {
	struct Case {
		const char *				children;
		std::vector<std::string>	messages;
	};
	// The spline cases show that its units are fixed: a y unit of mm is refused, although a
	// parameter such as VaporDiffusionSD may be given in mm. Spline faults carry a middle message
	// of their own before the element's wrapper.
	const Case cases[] = {
		{ "<KOR:Parameter name=\"Thickness\" unit=\"m\">1</KOR:Parameter>",
		  { "Cannot determine enumeration value for enumeration type 'ContactCond::para_t' and keyword 'Thickness'.",
			"Unknown KOR Parameter tag with name 'Thickness' in ContactCondition element.",
			"Error reading ContactCondition element." } },
		{ "<KOR:Flag name=\"Liquid\">true</KOR:Flag>",
		  { "Cannot determine enumeration value for enumeration type 'ContactCond::flag_t' and keyword 'Liquid'.",
			"Unknown Flag tag with name 'Liquid' in ContactCondition element.",
			"Error reading ContactCondition element." } },
		{ "<KOR:LinearSpline name=\"sd+(rh)\"><X unit=\"---\">0 1</X><Y unit=\"mm\">1 2</Y></KOR:LinearSpline>",
		  { "Invalid x or y unit.", "Invalid data in KOR::LinearSpline element.", "Error reading ContactCondition element." } },
		{ "<KOR:LinearSpline name=\"sd+(rh)\"><X unit=\"---\">0 1</X><Y unit=\"m\">1</Y></KOR:LinearSpline>",
		  { "X and Y vector size mismatch.", "Invalid data in KOR::LinearSpline element.",
			"Error reading ContactCondition element." } },
		{ "<Remark>x</Remark>",
		  { "Unknown XML tag with name 'Remark' in ContactCondition element.", "Error reading ContactCondition element." } },
	};
	for (const Case & c : cases) {
		// Foil reads without a kind, so the child element is the only possible cause of an error.
		const std::string xml = std::string("<ContactCondition name=\"k\" type=\"Foil\">") + c.children + "</ContactCondition>";
		TiXmlDocument doc;
		ASSERT_EQ(parse(doc, xml), "");
		ContactCond kc;
		EXPECT_EQ(messagesOf([&] { kc.readXML(doc.RootElement()); }), c.messages) << c.children;
	}

	// an unknown type keyword is the keyword list's error alone
	TiXmlDocument doc;
	ASSERT_EQ(parse(doc, "<ContactCondition name=\"k\" type=\"Glue\"/>"), "");
	ContactCond kc;
	// The type attribute fails outside the part that adds "Error reading ContactCondition
	// element.", hence one message instead of two.
	EXPECT_EQ(messagesOf([&] { kc.readXML(doc.RootElement()); }),
			  (std::vector<std::string>{ "Cannot determine enumeration value for enumeration type "
										 "'ContactCond::condition_t' and keyword 'Glue'." }));
}


TEST(ContactCond, ParameterChecks) {
	using KC = ContactCond;
	struct Case {
		const char *	description;
		ContactCond		kc;
		std::string		message;	// innermost message, empty: the check passes
	};
	// Each case holds its own copy of the condition. The blocks below can therefore go on changing
	// 'kc' after a push_back without affecting cases already stored, and nothing is checked until
	// the loop at the end.
	std::vector<Case> cases;

	// The name has to be 'k', because the loop at the end expects it in the outermost message.
	auto make = [](KC::condition_t type, KC::kind_t kind) {
		ContactCond kc;
		kc.m_name = "k";
		kc.m_type = type;
		kc.m_kind = kind;
		return kc;
	};

	{	// exchange coefficients: inclusive bounds
		ContactCond kc = make(KC::KC_AIR_MATERIAL_BOUNDARY, KC::KK_EXCHANGE);
		// A coefficient of exactly 0 is accepted, and such a boundary blocks its transport, as the
		// barrier test shows.
		setPara(kc, KC::P_HEAT_EXCHANGE_COEFFICIENT, "HeatExchangeCoefficient", 0, "W/m2K");
		setPara(kc, KC::P_VAPOR_EXCHANGE_COEFFICIENT, "VaporExchangeCoefficient", 2e-8, "s/m");
		cases.push_back({ "exchange", kc, "" });
		// Both coefficients remain valid, so the missing slope is the only thing left to report.
		kc.m_kind = KC::KK_EXCHANGE_VELOCITY_DEPENDENT;
		cases.push_back({ "velocity dependent without slopes", kc, "HeatExchangeSlope is required" });
		kc.m_kind = KC::KK_DIRECTION_DEPENDENT;
		cases.push_back({ "air boundary with foil kind", kc, "Invalid or undefined kind for contact condition of this type." });
		kc.m_kind = KC::KK_EXCHANGE;
		// The kind is set back first, otherwise its error could hide the range error.
		setPara(kc, KC::P_VAPOR_EXCHANGE_COEFFICIENT, "VaporExchangeCoefficient", -1, "s/m");
		cases.push_back({ "negative vapour exchange", kc, "Parameter 'VaporExchangeCoefficient' out of range (must be >= 0 s/m)." });
	}
	{	// foil: kind checked last
		// The cases add one missing item at a time: first the name is reported, then the sd value,
		// and with both present the foil passes with an undefined kind.
		ContactCond kc = make(KC::KC_FOIL, KC::NUM_KK);
		cases.push_back({ "foil without name", kc, "Missing FOIL_NAME parameter." });
		kc.m_foilName = "PE";
		cases.push_back({ "foil without sd", kc, "Missing VAPDIFFSD parameter." });
		setPara(kc, KC::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 100, "m");
		cases.push_back({ "foil", kc, "" });
		kc.m_kind = KC::KK_EXCHANGE;
		cases.push_back({ "foil with kind", kc, "Invalid or undefined kind for contact condition of this type." });
		kc.m_kind = KC::NUM_KK;
		// Any length unit would do, but W/mK cannot be converted into m. The value 1 itself is in
		// range, so only the unit can fail.
		setPara(kc, KC::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 1, "W/mK");
		cases.push_back({ "foil sd in wrong unit", kc,
						  "Invalid or unrecognized unit in parameter 'VaporDiffusionSD' (must be convertible into m)" });
	}
	{	// adaptive foil and its functions
		cases.push_back({ "adaptive foil", adaptiveFoil(), "" });
		ContactCond kc = adaptiveFoil();
		// Two faults are set on purpose, the missing function and the undefined kind. The message
		// about 'sd+(rh)' shows that this function is checked before the kind.
		kc.m_functions[KC::FT_SD_POS].clear();
		kc.m_kind = KC::NUM_KK;
		cases.push_back({ "adaptive without sd+", kc, "Missing FUNCTION 'sd+(rh)'." });
		kc = adaptiveFoil();
		kc.m_kind = KC::KK_EXCHANGE;
		cases.push_back({ "adaptive with exchange kind", kc, "Missing or invalid KIND parameter." });
		kc = adaptiveFoil();
		kc.m_functions[KC::FT_SD_NEG].clear();
		cases.push_back({ "direction dependent without sd-", kc, "Missing FUNCTION 'sd-(rh)'." });
		// Only the direction dependent kind needs 'sd-(rh)', so the same object with the function
		// still cleared now passes.
		kc.m_kind = KC::KK_DIRECTION_INDEPENDENT;
		cases.push_back({ "direction independent without sd-", kc, "" });
		kc = adaptiveFoil();
		kc.m_functions[KC::FT_SD_NEG].setValues({0.1, 1}, {1, 1});
		cases.push_back({ "sd- starting at 0.1", kc, "Invalid x-value range in FUNCTION 'sd-(rh)' First value is not 0." });
		// The end point is compared with a small tolerance: an excess of 1e-11 over 1 is accepted,
		// while 0.99 in the next case is refused.
		kc.m_functions[KC::FT_SD_NEG].setValues({0, 1 + 1e-11}, {1, 1});
		cases.push_back({ "sd- ending within tolerance", kc, "" });
		kc.m_functions[KC::FT_SD_NEG].setValues({0, 0.99}, {1, 1});
		cases.push_back({ "sd- ending at 0.99", kc, "Invalid x-value range in FUNCTION 'sd-(rh)'. Last value is not 1" });
		kc = adaptiveFoil();
		// The zero sits in the middle, so checking only the first and last y value would not find
		// it.
		kc.m_functions[KC::FT_SD_POS].setValues({0, 0.5, 1}, {1, 0, 1});
		cases.push_back({ "zero sd value", kc, "Invalid y-value '0' in FUNCTION 'sd+(rh)'." });
	}
	{	// additional resistances: all optional, kind must be undefined
		ContactCond kc = make(KC::KC_ADDITIONAL_RESISTANCE, KC::NUM_KK);
		cases.push_back({ "no resistances", kc, "" });
		kc.m_kind = KC::KK_EXCHANGE;
		cases.push_back({ "resistance with kind", kc, "Invalid or undefined kind for contact condition of this type." });
		kc.m_kind = KC::NUM_KK;
		// Here an sd value of 0 is allowed, in contrast to the heat resistance further down, whose
		// lower bound is exclusive.
		setPara(kc, KC::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 0, "m");
		cases.push_back({ "sd of 0", kc, "" });
		// The sd value is still 0, yet it conflicts with the resistance. What counts is that both
		// parameters are given, not how large they are.
		setPara(kc, KC::P_VAPOR_DIFFUSION_RESISTANCE, "VaporDiffusionResistance", 1e9, "m/s");
		cases.push_back({ "sd and resistance", kc, "Must not have defined VAPDIFFSD and VAPDIFFRES at the same time." });
		// Clearing the sd value removes the conflict, leaving the heat resistance as the only
		// fault.
		kc.m_para[KC::P_VAPOR_DIFFUSION_SD].clear();
		setPara(kc, KC::P_HEAT_CONDUCTION_RESISTANCE, "HeatConductionResistance", 0, "m2K/W");
		cases.push_back({ "heat resistance of 0", kc,
						  "Parameter 'HeatConductionResistance' out of range (must be > 0 m2K/W)." });
	}
	{	// VOC mass transfer checked in m2/s
		ContactCond kc = make(KC::KC_VOC_MASS_TRANSFER, KC::NUM_KK);
		setPara(kc, KC::P_VOC_MASS_TRANSFER_COEFFICIENT, "VOCMassTransferCoefficient", 1e-3, "m2/s");
		cases.push_back({ "VOC in m2/s", kc, "" });
		// The number is the same as in the passing case, so the refusal comes from the unit alone.
		setPara(kc, KC::P_VOC_MASS_TRANSFER_COEFFICIENT, "VOCMassTransferCoefficient", 1e-3, "m/s");
		cases.push_back({ "VOC in m/s", kc,
						  "Invalid or unrecognized unit in parameter 'VOCMassTransferCoefficient' (must be convertible into m2/s)" });
	}
	cases.push_back({ "undefined type", make(KC::NUM_KC, KC::NUM_KK), "Implementation missing for this contact condition type." });

	for (const Case & c : cases) {
		const std::vector<std::string> msgs = messagesOf([&] { c.kc.checkParameters(); });
		if (c.message.empty()) {
			EXPECT_EQ(msgs, (std::vector<std::string>{ "<no exception>" })) << c.description;
		}
		else {
			// At least two messages are needed for the front and the back to be different entries.
			// Layers between them are not compared.
			ASSERT_GE(msgs.size(), 2u) << c.description;
			EXPECT_EQ(msgs.front(), c.message) << c.description;
			EXPECT_EQ(msgs.back(), "Error in contact condition 'k'!") << c.description;
		}
	}
}


TEST(ContactCond, PrepareCalculationDerivesResistances) {
	// foil: sd 1 m -> 1 * 461.89 * 293.15 / 2.662e-5 = 5.0865159090909e9 m/s
	ContactCond foil;
	foil.m_type = ContactCond::KC_FOIL;
	setPara(foil, ContactCond::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 1, "m");
	foil.prepareCalculation();
	// The tolerance is about 2e-13 of the value, so even a slight change to a constant in the
	// formula makes this fail.
	EXPECT_NEAR(foil.m_vaporDiffusionResistance, 5086515909.0909, 1e-3);
	EXPECT_EQ(foil.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE].name, "VaporDiffusionResistance");
	EXPECT_EQ(foil.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE].IO_unit.name(), "m/s");
	// Water, air and salt get 1e50 without any input. This is far above the 1e20 at which an
	// additional resistance counts as a barrier, yet isBarrier stays false for a foil.
	EXPECT_DOUBLE_EQ(foil.m_waterConductionResistance, 1e50);
	EXPECT_DOUBLE_EQ(foil.m_airConvectionResistance, 1e50);
	EXPECT_DOUBLE_EQ(foil.m_saltDiffusionResistance, 1e50);
	EXPECT_EQ(foil.m_para[ContactCond::P_SALT_DIFFUSION_RESISTANCE].IO_unit.name(), "m2s/kg");
	EXPECT_DOUBLE_EQ(foil.m_heatConductionResistance, 0);
	// foils never count as barriers
	for (int t = 0; t < ContactCond::NUM_T; ++t)
		EXPECT_FALSE(foil.isBarrier(static_cast<ContactCond::transport_t>(t)));
	EXPECT_TRUE(foil.isAdditional());

	ContactCond adaptive = adaptiveFoil();
	adaptive.prepareCalculation();
	// The sd values of an adaptive foil lie in its functions, so no constant vapour resistance is
	// derived and the member stays 0.
	EXPECT_DOUBLE_EQ(adaptive.m_vaporDiffusionResistance, 0);
	EXPECT_DOUBLE_EQ(adaptive.m_waterConductionResistance, 1e50);

	// additional resistance: sd 0.5 m -> 2.5432579545455e9 m/s, name stays unset
	ContactCond add;
	add.m_type = ContactCond::KC_ADDITIONAL_RESISTANCE;
	setPara(add, ContactCond::P_VAPOR_DIFFUSION_SD, "VaporDiffusionSD", 0.5, "m");
	setPara(add, ContactCond::P_HEAT_CONDUCTION_RESISTANCE, "HeatConductionResistance", 0.13, "m2K/W");
	add.prepareCalculation();
	// Half the sd value of the foil above gives half its resistance.
	EXPECT_NEAR(add.m_vaporDiffusionResistance, 2543257954.5455, 1e-3);
	EXPECT_EQ(add.m_para[ContactCond::P_VAPOR_DIFFUSION_RESISTANCE].name, "");
	EXPECT_DOUBLE_EQ(add.m_heatConductionResistance, 0.13);
	// Resistances not given are 0 here, whereas a foil sets them to 1e50.
	EXPECT_DOUBLE_EQ(add.m_waterConductionResistance, 0);

	// nothing given: all resistances 0, nothing blocked
	ContactCond empty;
	empty.m_type = ContactCond::KC_ADDITIONAL_RESISTANCE;
	empty.prepareCalculation();
	for (int t = 0; t < ContactCond::NUM_T; ++t)
		EXPECT_FALSE(empty.isBarrier(static_cast<ContactCond::transport_t>(t)));
}


TEST(ContactCond, Barriers) {
	// additional resistances block from 1e20 on
	ContactCond add;
	add.m_type = ContactCond::KC_ADDITIONAL_RESISTANCE;
	// The three values bracket the limit: 1e20 itself blocks, 9.9e19 does not, and 2e20 does. Heat
	// and vapour are not given, count as 0 and stay open.
	setPara(add, ContactCond::P_WATER_CONDUCTION_RESISTANCE, "WaterConductionResistance", 1e20, "m/s");
	setPara(add, ContactCond::P_AIR_CONVECTION_RESISTANCE, "AirConvectionResistance", 9.9e19, "m/s");
	setPara(add, ContactCond::P_SALT_DIFFUSION_RESISTANCE, "SaltDiffusionResistance", 2e20, "m2s/kg");
	add.prepareCalculation();
	EXPECT_FALSE(add.isBarrier(ContactCond::T_HEAT));
	EXPECT_FALSE(add.isBarrier(ContactCond::T_VAPOR));
	EXPECT_TRUE(add.isBarrier(ContactCond::T_LIQUID_WATER));
	EXPECT_FALSE(add.isBarrier(ContactCond::T_AIR));
	EXPECT_TRUE(add.isBarrier(ContactCond::T_SALT));

	// air-material boundary: a zero exchange coefficient blocks its transport and passes the check
	ContactCond amb;
	amb.m_type = ContactCond::KC_AIR_MATERIAL_BOUNDARY;
	amb.m_kind = ContactCond::KK_EXCHANGE;
	setPara(amb, ContactCond::P_HEAT_EXCHANGE_COEFFICIENT, "HeatExchangeCoefficient", 0, "W/m2K");
	setPara(amb, ContactCond::P_VAPOR_EXCHANGE_COEFFICIENT, "VaporExchangeCoefficient", 3e-8, "s/m");
	EXPECT_NO_THROW(amb.checkParameters());
	amb.prepareCalculation();
	EXPECT_TRUE(amb.isBarrier(ContactCond::T_HEAT));
	EXPECT_FALSE(amb.isBarrier(ContactCond::T_VAPOR));
	// This type has no coefficient for liquid water here, and a missing one must not be taken for
	// a coefficient of 0.
	EXPECT_FALSE(amb.isBarrier(ContactCond::T_LIQUID_WATER));
	EXPECT_FALSE(amb.isAdditional());

	// VOC mass transfer and an undefined type never block; undefined counts as additional
	ContactCond voc;
	voc.m_type = ContactCond::KC_VOC_MASS_TRANSFER;
	// prepareCalculation is not called for these two objects, so the answer has to follow from the
	// type without any derived values.
	EXPECT_FALSE(voc.isBarrier(ContactCond::T_HEAT));
	ContactCond undefined;
	EXPECT_FALSE(undefined.isBarrier(ContactCond::T_VAPOR));
	EXPECT_TRUE(undefined.isAdditional());
}
