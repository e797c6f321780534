/*
 * Checks the models that turn an interface and its data record into boundary and climate
 * conditions. The creator picks a model class from the interface type, setup() attaches a matching
 * climate model, and createConditions() fills the lists of new conditions and writes references
 * and settings back into the interface. The helper generate() runs this path with the record that
 * the interface makes of itself, while other tests pass a record of their own or none to reach
 * defaults and rejections. Since createConditions() changes the interface, the tests look at both
 * the model and the interface afterwards. The last test leaves the models aside and checks how a
 * detailed interface updates its WTA climate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <tinyxml.h>

#include <HYGRION_ClimateModelDataASHRAE160IntermediateIndoor.h>
#include <HYGRION_ClimateModelDataASHRAE160SimplifiedIndoor.h>
#include <HYGRION_ClimateModelDataConstantTemperatureRH.h>
#include <HYGRION_ClimateModelDataDIN4108CriticalGround.h>
#include <HYGRION_ClimateModelDataLocationData.h>
#include <HYGRION_ClimateModelDataNothing.h>
#include <HYGRION_ClimateModelDataWTA2014Indoor.h>
#include <HYGRION_ClimateModelDataWTA2025Ground.h>
#include <HYGRION_ClimateModelDataWTA2025Indoor.h>
#include <HYGRION_Conditions.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceDataGround.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>
#include <HYGRION_InterfaceDataIndoorWTA2014.h>
#include <HYGRION_InterfaceDataOutdoorUser.h>
#include <HYGRION_InterfaceModelBaseDefault.h>
#include <HYGRION_InterfaceModelBaseTemplate.h>
#include <HYGRION_InterfaceType.h>

#include "ConditionsTestUtils.h"
#include "ProjectTestUtils.h"

using HYGRION::BoundaryCond;
using HYGRION::ClimateCond;
using HYGRION::Interface;
using HYGRION::InterfaceModelBase;
using HYGRION::InterfaceType;
using projecttest::messagesOf;

namespace {

// These have to be constants with a value known at compile time, because they also serve as
// template arguments, as in Model<IN, 3>.
const Interface::type_t IN = Interface::IT_ENGINEERING_INDOOR;
const Interface::type_t OUT = Interface::IT_ENGINEERING_OUTDOOR;
const Interface::type_t GROUND = Interface::IT_GROUND_CONTACT;
// A reference with this prefix points to the climate of the location, so no climate condition is
// generated for it.
const std::string LOC = "[current location]::";
// Times of the year are in seconds: 15 * DAY = 1296000 s lies in January and 196 * DAY = 16934400
// s in July.
const double DAY = 86400;

// V is the numeric value of the selection within its type, for example 3 for CTI_WTA. Types
// without a selection use -1.
template <Interface::type_t T, int V>
using Model = HYGRION::InterfaceModelBaseTemplate<T, V>;

/*! An engineering interface of that type and selection, named 'name'. */
Interface engineering(const std::string & name, Interface::type_t type, int selection) {
	// Sets just the selection that belongs to the type. For a detailed or external interface the
	// number is ignored, and the callers pass -1.
	Interface iface;
	iface.m_name = name;
	iface.m_type = type;
	if (type == IN)
		iface.m_climateTypeIndoor = static_cast<Interface::climateTypeIndoor_t>(selection);
	else if (type == OUT)
		iface.m_climateTypeOutdoor = static_cast<Interface::climateTypeOutdoor_t>(selection);
	else if (type == GROUND)
		iface.m_climateTypeGround = static_cast<Interface::climateTypeGround_t>(selection);
	return iface;
}

void setFlag(Interface & iface, Interface::flag_t f, const char * name, bool state) {
	// The name is stored together with the state; a flag with an empty name counts as not given,
	// as the checks on the ASHRAE 160 settings show.
	iface.m_flag[f].set(name, state ? "true" : "false");
}

/*! A model for the interface, its conditions generated with the record of the interface. */
std::unique_ptr<InterfaceModelBase> generate(Interface & iface, bool * ok = nullptr) {
	// The creator hands over a new object, which the caller has to own. The record made below ends
	// with this function while the model lives on, so whatever the tests read from the model later
	// must not depend on the record.
	std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(iface.interfaceType()));
	const std::unique_ptr<HYGRION::InterfaceDataBase> data = iface.modelData();
	// Changes the interface as well: its boundary references are replaced and settings are written
	// back. Callers that need the original state have to copy it first.
	const bool result = model->createConditions(iface, data.get());
	if (ok != nullptr)
		*ok = result;
	return model;
}

/*! The names of the generated boundary conditions in map order. */
std::vector<std::string> bcNames(const InterfaceModelBase & model) {
	// The map is sorted by the kind of boundary condition, so the result follows the enumeration
	// and not the order of generation.
	std::vector<std::string> names;
	for (const auto & e : model.newBoundaryConditions())
		names.push_back(e.second.m_name);
	return names;
}

/*! The names of the generated climate conditions in map order. */
std::vector<std::string> ccNames(const InterfaceModelBase & model) {
	std::vector<std::string> names;
	for (const auto & e : model.newClimateConditions())
		names.push_back(e.second.m_name);
	return names;
}

/*! Value and unit of a boundary-condition parameter as the file shows them ("8 W/m2K"). */
std::string para(const InterfaceModelBase & model, BoundaryCond::condition_t bc, BoundaryCond::para_t p) {
	// at() throws if the condition was not generated, so a missing condition fails the test
	// instead of comparing with an empty text.
	return model.newBoundaryConditions().at(bc).m_para[p].toString(true);
}

/*! The climate reference of a quantity of a generated boundary condition. */
std::string ref(const InterfaceModelBase & model, BoundaryCond::condition_t bc, ClimateCond::condition_t q) {
	// An empty result means that the condition exists but has no reference for this quantity.
	return model.newBoundaryConditions().at(bc).m_ccReferences[q];
}

/*! The value of a climate condition at a time of the year, in its base unit. */
double valueAt(ClimateCond cc, double t) {
	// Works on a copy, since preparing and evaluating write into the condition. Each call thus
	// starts from the generated state, and the conditions held by the model stay as they are.
	cc.prepareCalculation();
	cc.calcCurrentValue(2001, t);
	return cc.m_currentValue;
}

} // namespace


TEST(InterfaceModels, CreatorTable) {
	struct Case {
		InterfaceType			type;
		// A reference, because type_info objects cannot be copied.
		const std::type_info &	model;
	};
	// The rows mix in selections of other types to show that they have no influence: an indoor
	// interface without indoor selection gets the default model even with CTO_USER_DATA set. An
	// unknown number such as 12 ends there as well, so the creator delivers a model in all these
	// cases.
	const Case cases[] = {
		{ InterfaceType(IN, Interface::CTI_DIN4108_2001_DOWNWARDS, Interface::NUM_CTO, Interface::NUM_CTG),
		  typeid(Model<IN, 0>) },
		{ InterfaceType(IN, Interface::CTI_WTA, Interface::NUM_CTO, Interface::NUM_CTG), typeid(Model<IN, 3>) },
		{ InterfaceType(IN, Interface::CTI_USER_DATA, Interface::CTO_DIN4108, Interface::CTG_WTA_6_2_2025),
		  typeid(Model<IN, 7>) },
		{ InterfaceType(IN, Interface::NUM_CTI, Interface::CTO_USER_DATA, Interface::NUM_CTG),
		  typeid(HYGRION::InterfaceModelBaseDefault) },
		{ InterfaceType(IN, static_cast<Interface::climateTypeIndoor_t>(12), Interface::NUM_CTO, Interface::NUM_CTG),
		  typeid(HYGRION::InterfaceModelBaseDefault) },
		{ InterfaceType(OUT, Interface::CTI_WTA, Interface::CTO_USER_DATA, Interface::NUM_CTG), typeid(Model<OUT, 1>) },
		{ InterfaceType(OUT, Interface::NUM_CTI, Interface::CTO_ASHRAE160, Interface::NUM_CTG), typeid(Model<OUT, 2>) },
		{ InterfaceType(OUT, Interface::NUM_CTI, Interface::NUM_CTO, Interface::CTG_DIN4108_B2_G1M),
		  typeid(HYGRION::InterfaceModelBaseDefault) },
		{ InterfaceType(GROUND, Interface::NUM_CTI, Interface::NUM_CTO, Interface::CTG_DIN4108_3_L1M), typeid(Model<GROUND, 1>) },
		{ InterfaceType(GROUND, Interface::NUM_CTI, Interface::NUM_CTO, Interface::CTG_WTA_6_2_2025), typeid(Model<GROUND, 3>) },
		{ InterfaceType(GROUND, Interface::CTI_WTA, Interface::NUM_CTO, Interface::NUM_CTG),
		  typeid(HYGRION::InterfaceModelBaseDefault) },
		{ InterfaceType(Interface::IT_DETAILED, Interface::CTI_WTA, Interface::NUM_CTO, Interface::NUM_CTG),
		  typeid(Model<Interface::IT_DETAILED, -1>) },
		{ InterfaceType(Interface::IT_EXTERNAL, Interface::CTI_WTA, Interface::NUM_CTO, Interface::NUM_CTG),
		  typeid(Model<Interface::IT_EXTERNAL, -1>) },
	};
	for (const Case & c : cases) {
		std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(c.type));
		ASSERT_NE(model, nullptr);
		// typeid yields the class of the created object only through a reference to the
		// polymorphic base; applied to the smart pointer it would name the pointer type.
		const InterfaceModelBase & created = *model;
		EXPECT_EQ(typeid(created), c.model) << typeid(created).name();
		// Creation just chooses the class. Climate model and interface type are still empty and
		// arrive with setup() or createConditions().
		EXPECT_EQ(model->climateModel(), nullptr);
		EXPECT_EQ(model->m_interfaceType, InterfaceType());
		EXPECT_TRUE(model->newBoundaryConditions().empty());
	}
}


// Calls setup() alone, which is enough to get the climate model and its prepared conditions
// without generating boundary conditions.
TEST(InterfaceModels, ClimateModelOfEveryVariant) {
	struct Case {
		Interface::type_t		type;
		int						selection;
		const std::type_info &	climateModel;
		// May differ from the type of the interface: most climate models here keep their own
		// selection and leave the others unset.
		InterfaceType			climateType;		// type recorded in the climate model
		std::vector<std::string> prepared;		// names of its prepared conditions
	};
	// Short forms of unset selections for the table below.
	const Interface::climateTypeIndoor_t NI = Interface::NUM_CTI;
	const Interface::climateTypeOutdoor_t NO = Interface::NUM_CTO;
	const Interface::climateTypeGround_t NG = Interface::NUM_CTG;
	using namespace HYGRION;
	// Location models and the model for CTG_DIN4108_3_L1M keep the selections of all types, while
	// the same class ClimateModelDataNothing records none for detailed and external interfaces.
	// The user climate puts its values into the names, here the defaults of 20.0 C and 50.0 %, so
	// different values lead to different names.
	const Case cases[] = {
		{ IN, 0, typeid(ClimateModelDataConstantTemperatureRH), InterfaceType(IN, Interface::CTI_DIN4108_2001_DOWNWARDS, NO, NG),
		  { "W:IndoorTemperatureDIN4108_2001", "W:IndoorRelativeHumidityDIN4108_2001" } },
		{ IN, 2, typeid(ClimateModelDataConstantTemperatureRH), InterfaceType(IN, Interface::CTI_DIN4108_2014, NO, NG),
		  { "W:IndoorTemperatureDIN4108_2014", "W:IndoorRelativeHumidityDIN4108_2014" } },
		{ IN, 3, typeid(ClimateModelDataWTA2014Indoor), InterfaceType(IN, Interface::CTI_WTA, NO, NG),
		  { "W:IndoorTemperatureWTA", "W:IndoorRelativeHumidityWTA" } },
		{ IN, 4, typeid(ClimateModelDataWTA2025Indoor), InterfaceType(IN, Interface::CTI_WTA2025, NO, NG),
		  { "W:IndoorTemperatureWTA2025", "W:IndoorRelativeHumidityWTA2025" } },
		{ IN, 5, typeid(ClimateModelDataASHRAE160SimplifiedIndoor),
		  InterfaceType(IN, Interface::CTI_ASHRAE160_SIMPLIFIED, NO, NG),
		  { "W:IndoorTemperatureASHRAE160Simplified", "W:IndoorRelativeHumidityASHRAE160Simplified" } },
		{ IN, 6, typeid(ClimateModelDataASHRAE160IntermediateIndoor),
		  InterfaceType(IN, Interface::CTI_ASHRAE160_INTERMEDIATE, NO, NG),
		  { "W:IndoorTemperatureASHRAE160Intermediate", "W:IndoorRelativeHumidityASHRAE160Intermediate" } },
		{ IN, 7, typeid(ClimateModelDataConstantTemperatureRH), InterfaceType(IN, Interface::CTI_USER_DATA, NO, NG),
		  { "W:IndoorTemperatureUser_20.0", "W:IndoorRelativeHumidityUser_50.0" } },
		{ OUT, 0, typeid(ClimateModelDataConstantTemperatureRH), InterfaceType(OUT, NI, Interface::CTO_DIN4108, NG),
		  { "W:OutdoorTemperatureDIN4108", "W:OutdoorRelativeHumidityDIN4108" } },
		// the location model records the interface's full type
		{ OUT, 1, typeid(ClimateModelDataLocationData),
		  InterfaceType(OUT, Interface::CTI_WTA, Interface::CTO_USER_DATA, Interface::CTG_DIN4108_B2_G1M), {} },
		{ OUT, 2, typeid(ClimateModelDataLocationData),
		  InterfaceType(OUT, Interface::CTI_WTA, Interface::CTO_ASHRAE160, Interface::CTG_DIN4108_B2_G1M), {} },
		{ GROUND, 0, typeid(ClimateModelDataConstantTemperatureRH), InterfaceType(GROUND, NI, NO, Interface::CTG_DIN4108_B2_G1M),
		  { "W_GroundTemperatureDIN4108", "W_GroundRelativeHumidityDIN4108" } },
		{ GROUND, 1, typeid(ClimateModelDataNothing),
		  InterfaceType(GROUND, Interface::CTI_WTA, Interface::CTO_USER_DATA, Interface::CTG_DIN4108_3_L1M), {} },
		{ GROUND, 2, typeid(ClimateModelDataDIN4108CriticalGround),
		  InterfaceType(GROUND, NI, NO, Interface::CTG_DIN4108_3_CRITICAL),
		  { "W_GroundTemperatureDIN4108_3_Critical", "W_GroundRelativeHumidityDIN4108_3_Critical" } },
		{ GROUND, 3, typeid(ClimateModelDataWTA2025Ground), InterfaceType(GROUND, NI, NO, Interface::CTG_WTA_6_2_2025),
		  { "W_GroundTemperatureWTA2025", "W_GroundRelativeHumidityWTA2025" } },
		{ Interface::IT_DETAILED, -1, typeid(ClimateModelDataNothing),
		  InterfaceType(Interface::IT_DETAILED, NI, NO, NG), {} },
		{ Interface::IT_EXTERNAL, -1, typeid(ClimateModelDataNothing),
		  InterfaceType(Interface::IT_EXTERNAL, NI, NO, NG), {} },
	};
	for (const Case & c : cases) {
		Interface iface = engineering("W", c.type, c.selection);
		// selections of other types are carried along
		if (c.type != IN)
			iface.m_climateTypeIndoor = Interface::CTI_WTA;
		// The additional selections separate the two ways of recording: a model that copies the
		// full type shows them, one that keeps its own selection does not.
		if (c.type != OUT)
			iface.m_climateTypeOutdoor = Interface::CTO_USER_DATA;
		if (c.type != GROUND)
			iface.m_climateTypeGround = Interface::CTG_DIN4108_B2_G1M;
		std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(iface.interfaceType()));
		const std::unique_ptr<HYGRION::InterfaceDataBase> data = iface.modelData();
		model->setup(iface, data.get());
		// The model itself keeps the full type of the interface, whatever its climate model
		// records.
		EXPECT_EQ(model->m_interfaceType, iface.interfaceType());
		const std::shared_ptr<HYGRION::ClimateModelDataBase> cm = model->climateModel();
		ASSERT_NE(cm, nullptr);
		const HYGRION::ClimateModelDataBase & climate = *cm;
		EXPECT_EQ(typeid(climate), c.climateModel) << c.type << "/" << c.selection;
		EXPECT_EQ(cm->m_interfaceType, c.climateType) << c.type << "/" << c.selection;
		EXPECT_EQ(cm->m_interfaceName, "W");
		// An empty list is a valid result: these climate models rely on the location or leave the
		// climate to others, and prepare nothing themselves.
		std::vector<std::string> prepared;
		for (const auto & e : cm->m_climateConditions)
			prepared.push_back(e.second.m_name);
		EXPECT_EQ(prepared, c.prepared) << c.type << "/" << c.selection;
	}
}


TEST(InterfaceModels, ConstantClimateValues) {
	// DIN 4108 indoor: 20 C and 50 % at any time of the year, in January as in July
	Interface room = engineering("Wall", IN, Interface::CTI_DIN4108_2001_HORIZONTAL);
	std::unique_ptr<InterfaceModelBase> model = generate(room);
	// Two opposite seasons reveal a yearly variation that a single time could miss.
	for (double t : { 15 * DAY, 196 * DAY }) {
		EXPECT_NEAR(valueAt(model->newClimateConditions().at(ClimateCond::CC_TEMPERATURE), t), 293.15, 1e-9);
		EXPECT_NEAR(valueAt(model->newClimateConditions().at(ClimateCond::CC_RELATIVE_HUMIDITY), t), 0.5, 1e-12);
	}
	// DIN 4108 outdoor: -10 C and 80 %
	Interface facade = engineering("Wall", OUT, Interface::CTO_DIN4108);
	// The previous model and its conditions are destroyed here, so no reference to them may be
	// used from now on.
	model = generate(facade);
	EXPECT_NEAR(valueAt(model->newClimateConditions().at(ClimateCond::CC_TEMPERATURE), 0), 263.15, 1e-9);
	EXPECT_NEAR(valueAt(model->newClimateConditions().at(ClimateCond::CC_RELATIVE_HUMIDITY), 0), 0.8, 1e-12);

	// DIN 4108 B2 ground: 10 C and 99.97 % from the standard table ...
	Interface slab = engineering("Slab", GROUND, Interface::CTG_DIN4108_B2_G1M);
	std::unique_ptr<InterfaceModelBase> g(HYGRION::interfaceModelCreator(slab.interfaceType()));
	// Without a record the ground model falls back to the standard description of its selection.
	g->createConditions(slab, nullptr);
	EXPECT_NEAR(valueAt(g->newClimateConditions().at(ClimateCond::CC_TEMPERATURE), 0), 283.15, 1e-9);
	EXPECT_NEAR(valueAt(g->newClimateConditions().at(ClimateCond::CC_RELATIVE_HUMIDITY), 0), 0.9997, 1e-12);
	// ... or from the record, whose humidity follows a given capillary pressure
	slab.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE] = KOR::Parameter("GroundCapillaryPressure", -94814718.0264, "Pa");
	// The interface turns the pressure into a humidity when it makes its record:
	// exp(-94814718.0264 / 136788723.5) = 0.5. The climate condition then uses this instead of the
	// 99.97 % of the table.
	g = generate(slab);
	EXPECT_NEAR(valueAt(g->newClimateConditions().at(ClimateCond::CC_RELATIVE_HUMIDITY), 0), 0.5, 1e-9);

	// DIN 4108 critical ground: relative humidity of the record limited to 0..100 %, without one 99.97 %
	Interface critical = engineering("Slab", GROUND, Interface::CTG_DIN4108_3_CRITICAL);
	// The record holds a fraction and the climate model percent, so 0.6 becomes 60. Limiting also
	// covers values outside 0 to 1: 1.2 would be 120 % and ends at 100, -0.1 ends at 0.
	const std::pair<double, double> limited[] = { { 1.2, 100 }, { -0.1, 0 }, { 0.6, 60 } };
	for (const auto & l : limited) {
		HYGRION::InterfaceDataGround rec(Interface::CTG_DIN4108_3_CRITICAL);
		rec.m_relativeHumidity = l.first;
		std::unique_ptr<InterfaceModelBase> m(HYGRION::interfaceModelCreator(critical.interfaceType()));
		m->setup(critical, &rec);
		// The humidity is a member of the derived class, so the cast is needed; it gives null if
		// setup() attached another climate model.
		auto cm = std::dynamic_pointer_cast<HYGRION::ClimateModelDataDIN4108CriticalGround>(m->climateModel());
		ASSERT_NE(cm, nullptr);
		EXPECT_NEAR(cm->m_relativeHumidity, l.second, 1e-12) << l.first;
	}
	std::unique_ptr<InterfaceModelBase> m(HYGRION::interfaceModelCreator(critical.interfaceType()));
	// Without a record the climate model starts from 99.97 %, already in percent.
	m->setup(critical, nullptr);
	EXPECT_EQ(std::dynamic_pointer_cast<HYGRION::ClimateModelDataDIN4108CriticalGround>(m->climateModel())->m_relativeHumidity,
			  99.97);
}


TEST(InterfaceModels, IndoorDIN4108Conditions) {
	Interface wall = engineering("Wall", IN, Interface::CTI_DIN4108_2014);
	// One name that nobody generates and one that is generated again: the first must vanish and
	// the second must not appear twice.
	wall.m_bcReferences = { "stale", "Wall:IndoorVaporDiffusion" };
	bool ok = false;
	std::unique_ptr<InterfaceModelBase> model = generate(wall, &ok);
	EXPECT_TRUE(ok);
	EXPECT_EQ(bcNames(*model), (std::vector<std::string>{ "Wall:IndoorHeatConduction", "Wall:IndoorVaporDiffusion" }));
	// Temperature comes before relative humidity because of the map order, not because it was
	// generated first.
	EXPECT_EQ(ccNames(*model), (std::vector<std::string>{ "Wall:IndoorTemperatureDIN4108_2014",
														  "Wall:IndoorRelativeHumidityDIN4108_2014" }));
	// 3 + 5 W/m2K, 5e-6 s/m, no coating
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "8 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "5e-06 s/m");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_SD_VALUE), "0 m");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_HEAT_CONDUCTION, ClimateCond::CC_TEMPERATURE), "Wall:IndoorTemperatureDIN4108_2014");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_VAPOR_DIFFUSION, ClimateCond::CC_TEMPERATURE), "Wall:IndoorTemperatureDIN4108_2014");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_VAPOR_DIFFUSION, ClimateCond::CC_RELATIVE_HUMIDITY),
			  "Wall:IndoorRelativeHumidityDIN4108_2014");
	// Heat conduction depends on temperature alone, so its humidity reference stays empty.
	EXPECT_EQ(ref(*model, BoundaryCond::BC_HEAT_CONDUCTION, ClimateCond::CC_RELATIVE_HUMIDITY), "");
	// the stale references are replaced by exactly the generated ones, heat conduction first
	EXPECT_EQ(wall.m_bcReferences, (std::vector<std::string>{ "Wall:IndoorHeatConduction", "Wall:IndoorVaporDiffusion" }));
	EXPECT_EQ(wall.m_climateTypeIndoor, Interface::CTI_DIN4108_2014);
	// The side facing away from the construction is derived from the interface type and written
	// back as well.
	EXPECT_EQ(wall.m_otherSideType, Interface::OS_INDOOR);

	// generating again through the same object gives the same lists
	model->createConditions(wall, nullptr);
	// The second run is made without a record, which a DIN 4108 climate does not need. Both lists
	// are built anew and not appended to, so there are still two entries each.
	EXPECT_EQ(wall.m_bcReferences.size(), 2u);
	EXPECT_EQ(model->newClimateConditions().size(), 2u);
}


TEST(InterfaceModels, AdaptiveIndoorConditions) {
	// WTA 2014 with the high load class: its class and the record's coefficients, true although
	// the climate model still waits for the location climate
	Interface office = engineering("Office", IN, Interface::CTI_WTA);
	// Chosen to differ from the classes used further down, so that the check after generating
	// tells a class that was kept from a default.
	office.m_indoorWTAType = Interface::WTA_HIGH_LOAD;
	office.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT] =
			KOR::Parameter("CustomIndoorHeatTransferCoefficient", 4, "W/m2K");	// only for user data
	bool ok = false;
	std::unique_ptr<InterfaceModelBase> model = generate(office, &ok);
	EXPECT_TRUE(ok);
	// Generating succeeds before the climate model is complete, so a true result does not mean
	// that the indoor climate can already be calculated.
	EXPECT_FALSE(model->climateModel()->isComplete());
	EXPECT_EQ(office.m_indoorWTAType, Interface::WTA_HIGH_LOAD);
	EXPECT_EQ(office.m_otherSideType, Interface::OS_INDOOR);
	// The 4 W/m2K given above have no effect with CTI_WTA; the 8 W/m2K are its own coefficient.
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "8 W/m2K");
	// Much smaller than the 5e-6 s/m of the constant climates: adaptive models bring their own
	// vapour coefficient.
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "2.5e-08 s/m");
	EXPECT_EQ(model->newClimateConditions().at(ClimateCond::CC_TEMPERATURE).m_kind, ClimateCond::CK_MTEO);
	EXPECT_EQ(ref(*model, BoundaryCond::BC_VAPOR_DIFFUSION, ClimateCond::CC_RELATIVE_HUMIDITY),
			  "Office:IndoorRelativeHumidityWTA");

	// WTA 2025 writes its load class as well
	Interface flat = engineering("Flat", IN, Interface::CTI_WTA2025);
	flat.m_indoorWTAType = Interface::WTA_LOW_LOAD;
	// Replaces the model of the office; the climate model and the conditions it holds go with it.
	model = generate(flat);
	EXPECT_EQ(flat.m_indoorWTAType, Interface::WTA_LOW_LOAD);
	EXPECT_EQ(bcNames(*model), (std::vector<std::string>{ "Flat:IndoorHeatConduction", "Flat:IndoorVaporDiffusion" }));

	// ASHRAE 160 simplified: the cooling flag becomes explicit
	Interface house = engineering("House", IN, Interface::CTI_ASHRAE160_SIMPLIFIED);
	model = generate(house);
	// The flag was not set before. A name that is no longer empty shows that the default was
	// written into the interface.
	EXPECT_EQ(house.m_flag[Interface::F_USE_INDOOR_COOLING].m_name, "UseIndoorCooling");
	// Cooling defaults to on in the simplified variant but to off in the intermediate one below,
	// so the default belongs to the selection and not to the flag.
	EXPECT_TRUE(house.m_flag[Interface::F_USE_INDOOR_COOLING].m_state);

	// ASHRAE 160 intermediate: every setting becomes explicit, defaults included
	Interface bath = engineering("Bath", IN, Interface::CTI_ASHRAE160_INTERMEDIATE);
	model = generate(bath);
	EXPECT_EQ(bath.m_indoorASHRAE160Occupancy, Interface::ASO_RESIDENTIAL);
	EXPECT_EQ(bath.m_indoorASHRAE160Ventilation, Interface::ASV_DEFAULT_STANDARD);
	for (Interface::flag_t f : { Interface::F_USE_INDOOR_COOLING, Interface::F_ASHRAE160_DEHUMIDIFY,
								 Interface::F_ASHRAE160_JETTED_TUB }) {
		// An unset flag could have the state false as well; the name proves that it was written
		// explicitly.
		EXPECT_FALSE(bath.m_flag[f].m_name.empty()) << f;
		EXPECT_FALSE(bath.m_flag[f].m_state) << f;
	}
	// Without an argument the text includes the name, so name, value and unit are checked at once,
	// the value in its input and output unit.
	EXPECT_EQ(bath.m_para[Interface::P_ASHRAE160_BUILDING_VOLUME].toString(), "ASHRAE160BuildingVolume = 250 m3");
	EXPECT_EQ(bath.m_para[Interface::P_ASHRAE160_BEDROOMS].toString(), "ASHRAE160Bedrooms = 1 ---");
	EXPECT_EQ(bath.m_para[Interface::P_ASHRAE160_MOISTURE_GENERATION_RATE].toString(),
			  "ASHRAE160MoistureGenerationRate = 8e-05 kg/s");
	EXPECT_EQ(bath.m_para[Interface::P_ASHRAE160_AIR_CHANGE_RATE].toString(), "ASHRAE160AirChangeRate = 0.2 1/h");
	EXPECT_EQ(bath.m_para[Interface::P_ASHRAE160_HUMIDITY_SETPOINT].toString(), "ASHRAE160HumiditySetpoint = 0.5 ---");
	EXPECT_EQ(bath.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT].toString(),
			  "CustomIndoorHeatTransferCoefficient = 8 W/m2K");
	EXPECT_EQ(bath.m_para[Interface::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT].toString(),
			  "CustomIndoorVaporTransferCoefficient = 2.5e-08 s/m");
	// Not all parameters are filled in: the ventilation rate stays unset while the ventilation is
	// ASV_DEFAULT_STANDARD.
	EXPECT_TRUE(bath.m_para[Interface::P_ASHRAE160_VENTILATION_RATE].name.empty());

	// user indoor climate: its values in the climate names, its coefficients in the boundaries
	Interface user = engineering("Room", IN, Interface::CTI_USER_DATA);
	// Ends up in two places: as the suffix 22.5 in the name and as 22.5 + 273.15 = 295.65 K in the
	// value. The humidity is not given and takes its default of 50 %.
	user.m_para[Interface::P_CUSTOM_INDOOR_TEMPERATURE] = KOR::Parameter("CustomIndoorTemperature", 22.5, "C");
	user.m_para[Interface::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT] =
			KOR::Parameter("CustomIndoorHeatTransferCoefficient", 6, "W/m2K");
	model = generate(user);
	EXPECT_EQ(ccNames(*model), (std::vector<std::string>{ "Room:IndoorTemperatureUser_22.5",
														  "Room:IndoorRelativeHumidityUser_50.0" }));
	EXPECT_NEAR(valueAt(model->newClimateConditions().at(ClimateCond::CC_TEMPERATURE), 0), 295.65, 1e-9);
	// Here the custom coefficient counts, unlike with CTI_WTA above. The vapour coefficient is not
	// given and falls back to 5e-6 s/m.
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "6 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "5e-06 s/m");
}


TEST(InterfaceModels, OutdoorLocationClimateConditions) {
	// no flag: nothing generated, still a success
	Interface facade = engineering("Facade", OUT, Interface::CTO_USER_DATA);
	// Starts as false so that the success has to come from createConditions().
	bool ok = false;
	std::unique_ptr<InterfaceModelBase> model = generate(facade, &ok);
	EXPECT_TRUE(ok);
	EXPECT_TRUE(model->newBoundaryConditions().empty());
	EXPECT_TRUE(model->newClimateConditions().empty());
	EXPECT_TRUE(facade.m_bcReferences.empty());
	// Written back even though no condition was generated.
	EXPECT_EQ(facade.m_otherSideType, Interface::OS_OUTDOOR);

	// driving rain only: its five references go to the location climate
	setFlag(facade, Interface::F_USE_STANDARD_RAIN, "UseStandardRain", true);
	model = generate(facade);
	EXPECT_EQ(bcNames(*model), (std::vector<std::string>{ "Facade:OutdoorWindDrivenRain" }));
	// A reference into the map of the current model. It ends when the model is replaced below, so
	// the checks on it have to come before that.
	const BoundaryCond & rain = model->newBoundaryConditions().at(BoundaryCond::BC_WIND_DRIVEN_RAIN);
	EXPECT_EQ(rain.m_kind, BoundaryCond::BK_STANDARDRAINMODEL);
	// The rain model needs more than the rain flux: wind direction and velocity determine what
	// reaches the surface, and the temperature is compared with the minimum rain temperature.
	for (ClimateCond::condition_t q : { ClimateCond::CC_RAIN_FLUX_HORIZONTAL, ClimateCond::CC_WIND_DIRECTION,
										ClimateCond::CC_WIND_VELOCITY, ClimateCond::CC_RELATIVE_HUMIDITY,
										ClimateCond::CC_TEMPERATURE })
		EXPECT_EQ(rain.m_ccReferences[q], ClimateCond::locationClimateName(q));
	// No coefficient was given, so this and the minimum temperature below are the defaults of the
	// outdoor record.
	EXPECT_EQ(rain.m_para[BoundaryCond::P_EXPOSURE_COEFFICIENT].toString(true), "0.7 -");
	EXPECT_EQ(rain.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].toString(true), "-2 C");

	// every flag on, some coefficients given: all five in boundary-kind order
	setFlag(facade, Interface::F_USE_HEAT_COND, "UseHeatCond", true);
	setFlag(facade, Interface::F_USE_VAP_DIFF, "UseVapDiff", true);
	setFlag(facade, Interface::F_USE_SHORT_WAVE_RADIATION, "UseShortWaveRadiation", true);
	setFlag(facade, Interface::F_USE_LONG_WAVE_RADIATION, "UseLongWaveRadiation", true);
	// Just two coefficients are given. The others show that defaults are filled in one by one:
	// 7.32e-08 s/m for vapour transfer, 0.7 for absorption and 0.9 for emission.
	facade.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT] = KOR::Parameter("OutdoorHeatTransferCoefficient", 17, "W/m2K");
	facade.m_para[Interface::P_OUTDOOR_SD_VALUE] = KOR::Parameter("OutdoorSdValue", 0.1, "m");
	model = generate(facade);
	// Rain was switched on first but comes third, because the references follow the map order of
	// the boundary kinds.
	EXPECT_EQ(facade.m_bcReferences,
			  (std::vector<std::string>{ "Facade:OutdoorHeatConduction", "Facade:OutdoorVaporDiffusion",
										 "Facade:OutdoorWindDrivenRain", "Facade:OutdoorShortWaveRadiation",
										 "Facade:OutdoorLongWaveRadiation" }));
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "17 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "7.32e-08 s/m");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_SD_VALUE), "0.1 m");
	EXPECT_EQ(para(*model, BoundaryCond::BC_SHORT_WAVE_RADIATION, BoundaryCond::P_SURFACE_ABSORPTION_COEFFICIENT), "0.7 -");
	EXPECT_EQ(para(*model, BoundaryCond::BC_LONG_WAVE_RADIATION, BoundaryCond::P_SURFACE_EMISSION_COEFFICIENT), "0.9 -");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_HEAT_CONDUCTION, ClimateCond::CC_TEMPERATURE), LOC + "Temperature");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_SHORT_WAVE_RADIATION, ClimateCond::CC_SW_RADIATION_DIFFUSE),
			  LOC + "SWRadiationDiffuse");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_LONG_WAVE_RADIATION, ClimateCond::CC_LW_RADIATION_SKY_EMISSION),
			  LOC + "LWRadiationSkyEmission");
	// Five boundary conditions and still no climate condition, since their references lead to the
	// climate of the location.
	EXPECT_TRUE(model->newClimateConditions().empty());

	// ASHRAE 160 outdoor climate: its own rain model with the default factors
	Interface ashrae = engineering("Facade", OUT, Interface::CTO_ASHRAE160);
	setFlag(ashrae, Interface::F_USE_STANDARD_RAIN, "UseStandardRain", true);
	model = generate(ashrae);
	// Found under the same boundary kind as the standard rain; only the kind of model differs, so
	// an interface holds one of the two.
	const BoundaryCond & ashraeRain = model->newBoundaryConditions().at(BoundaryCond::BC_WIND_DRIVEN_RAIN);
	EXPECT_EQ(ashraeRain.m_kind, BoundaryCond::BK_ASHRAE160RAINMODEL);
	EXPECT_EQ(ashraeRain.m_para[BoundaryCond::P_RAIN_EXPOSURE_FACTOR].toString(true), "1 -");
	EXPECT_EQ(ashraeRain.m_para[BoundaryCond::P_RAIN_DEPOSITION_FACTOR].toString(true), "0.5 -");
	EXPECT_EQ(ashraeRain.m_para[BoundaryCond::P_MIN_RAIN_TEMPERATURE].toString(true), "-2 C");
	EXPECT_EQ(ashrae.m_climateTypeOutdoor, Interface::CTO_ASHRAE160);

	// DIN 4108 outdoor: 20 + 5 W/m2K and 5e-6 s/m to the constant -10 C / 80 % climate
	Interface din = engineering("Roof", OUT, Interface::CTO_DIN4108);
	// No flag is set here. With the DIN 4108 selection heat conduction and vapour diffusion are
	// generated anyway, in contrast to the user climate above.
	model = generate(din);
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "25 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "5e-06 s/m");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_VAPOR_DIFFUSION, ClimateCond::CC_RELATIVE_HUMIDITY),
			  "Roof:OutdoorRelativeHumidityDIN4108");
}


TEST(InterfaceModels, GroundConditions) {
	// DIN 4108 B2 without a record: the table's 1000 + 0 W/m2K and 0.01 s/m, no water contact
	Interface deep = engineering("Slab", GROUND, Interface::CTG_DIN4108_B2_G1M);
	std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(deep.interfaceType()));
	// A ground model accepts a missing record, because its coefficients can come from the standard
	// table.
	EXPECT_TRUE(model->createConditions(deep, nullptr));
	EXPECT_EQ(bcNames(*model), (std::vector<std::string>{ "Slab:GroundHeatConduction", "Slab:GroundVaporDiffusion" }));
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "1000 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "0.01 s/m");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_HEAT_CONDUCTION, ClimateCond::CC_TEMPERATURE), "Slab_GroundTemperatureDIN4108");
	EXPECT_EQ(deep.m_otherSideType, Interface::OS_GROUND);

	// less than 1 m: the table's 109 W/m2K, the location temperature and a generated humidity
	// limited to 0..100 %
	const std::pair<double, double> humidities[] = { { 1.2, 100 }, { -0.1, 0 }, { 0.75, 75 } };
	// A new interface and model for each humidity, so no result of the round before can remain.
	for (const auto & h : humidities) {
		Interface shallow = engineering("Wall", GROUND, Interface::CTG_DIN4108_3_L1M);
		HYGRION::InterfaceDataGround rec(Interface::CTG_DIN4108_3_L1M);
		rec.m_relativeHumidity = h.first;
		// Set to a value other than the 109 W/m2K of the table so that its use would be noticed.
		rec.m_heatTransferCoefficient = 5;	// not consulted
		model.reset(HYGRION::interfaceModelCreator(shallow.interfaceType()));
		EXPECT_TRUE(model->createConditions(shallow, &rec));
		// One climate condition instead of two: the temperature comes from the location, so only
		// the humidity has to be generated.
		EXPECT_EQ(ccNames(*model), (std::vector<std::string>{ "Wall_GroundRelativeHumidityDIN4108_3_L1M" }));
		const ClimateCond & rh = model->newClimateConditions().at(ClimateCond::CC_RELATIVE_HUMIDITY);
		EXPECT_EQ(rh.m_kind, ClimateCond::CK_CONSTANT);
		EXPECT_EQ(rh.m_para[ClimateCond::P_CONSTANT_VALUE].IO_unit.name(), "%");
		// Read in percent on request; the plain value of the parameter would be in its base unit.
		EXPECT_NEAR(rh.m_para[ClimateCond::P_CONSTANT_VALUE].get_value(KOR::Unit("%")), h.second, 1e-9) << h.first;
		EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "109 W/m2K");
		EXPECT_EQ(ref(*model, BoundaryCond::BC_HEAT_CONDUCTION, ClimateCond::CC_TEMPERATURE), LOC + "Temperature");
		EXPECT_EQ(ref(*model, BoundaryCond::BC_VAPOR_DIFFUSION, ClimateCond::CC_RELATIVE_HUMIDITY),
				  "Wall_GroundRelativeHumidityDIN4108_3_L1M");
	}

	// critical ground with the record's coefficients
	Interface critical = engineering("Floor", GROUND, Interface::CTG_DIN4108_3_CRITICAL);
	// The ground record takes its heat transfer coefficient from the outdoor parameter. For
	// critical ground it replaces the 109 W/m2K of the table, while the vapour coefficient keeps
	// 0.01 s/m.
	critical.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT] = KOR::Parameter("OutdoorHeatTransferCoefficient", 50, "W/m2K");
	model = generate(critical);
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "50 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "0.01 s/m");
	// The temperature varies over the year, which fits the false flag for a constant climate of
	// this selection.
	EXPECT_EQ(model->newClimateConditions().at(ClimateCond::CC_TEMPERATURE).m_kind, ClimateCond::CK_SINUS);

	// WTA 2025 with liquid transport: 1000 W/m2K and 0.01 s/m whatever the record holds, and a
	// water contact to a pressure head of pc / (rho_w g) = -41042.77 / 9807 = -4.18505 m
	Interface slab = engineering("Slab", GROUND, Interface::CTG_WTA_6_2_2025);
	HYGRION::InterfaceDataGround rec(Interface::CTG_WTA_6_2_2025);
	// Adds the third boundary condition and its pressure head. Without it the ground has heat
	// conduction and vapour diffusion alone.
	rec.m_liquidTransport = true;
	// This value and the next differ from the expected 1000 and 0.01, so the checks below prove
	// that WTA 2025 ignores them.
	rec.m_heatTransferCoefficient = 3;
	rec.m_vaporTransferCoefficient = 1;
	model.reset(HYGRION::interfaceModelCreator(slab.interfaceType()));
	EXPECT_TRUE(model->createConditions(slab, &rec));
	EXPECT_EQ(bcNames(*model), (std::vector<std::string>{ "Slab:GroundHeatConduction", "Slab:GroundVaporDiffusion",
														  "Slab:GroundWaterContact" }));
	// The references of the interface and the generated conditions must match in names and order,
	// or a reference would lead nowhere.
	EXPECT_EQ(slab.m_bcReferences, bcNames(*model));
	EXPECT_EQ(ccNames(*model), (std::vector<std::string>{ "Slab_GroundTemperatureWTA2025", "Slab_GroundRelativeHumidityWTA2025",
														  "Slab_GroundPressureHeadWTA2025" }));
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "1000 W/m2K");
	EXPECT_EQ(para(*model, BoundaryCond::BC_VAPOR_DIFFUSION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "0.01 s/m");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_WATER_CONTACT, ClimateCond::CC_TEMPERATURE), "Slab_GroundTemperatureWTA2025");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_WATER_CONTACT, ClimateCond::CC_PRESSURE_HEAD), "Slab_GroundPressureHeadWTA2025");
	// No pressure is set in the record, so this is the default. It corresponds to a humidity of
	// 99.97 %: ln(0.9997) * 136788723.5 = -41042.77 Pa.
	EXPECT_NEAR(model->newClimateConditions().at(ClimateCond::CC_PRESSURE_HEAD).m_para[ClimateCond::P_CONSTANT_VALUE].value,
				-4.1850488196, 1e-9);

	// the water contact of the shallow ground refers to the location temperature
	Interface wet = engineering("Wet", GROUND, Interface::CTG_DIN4108_3_L1M);
	// Here liquid transport comes from the flag of the interface, which generate() passes on
	// through the record, not from a record filled by hand.
	setFlag(wet, Interface::F_USE_GROUND_LIQUID_TRANSPORT, "UseGroundLiquidTransport", true);
	model = generate(wet);
	EXPECT_EQ(ref(*model, BoundaryCond::BC_WATER_CONTACT, ClimateCond::CC_TEMPERATURE), LOC + "Temperature");
	EXPECT_EQ(ref(*model, BoundaryCond::BC_WATER_CONTACT, ClimateCond::CC_PRESSURE_HEAD),
			  "Wet_GroundPressureHeadDIN4108_3_L1M");
}


// Models whose values depend on user settings cannot work without their own record. They report
// this with one message that names the interface, while ground models fall back to the standard
// values.
TEST(InterfaceModels, RecordOfAnotherClassIsRejected) {
	const std::pair<Interface::type_t, int> needRecords[] = {
		{ IN, Interface::CTI_WTA }, { IN, Interface::CTI_WTA2025 }, { IN, Interface::CTI_ASHRAE160_SIMPLIFIED },
		{ IN, Interface::CTI_ASHRAE160_INTERMEDIATE }, { IN, Interface::CTI_USER_DATA },
		{ OUT, Interface::CTO_USER_DATA }, { OUT, Interface::CTO_ASHRAE160 } };
	// A valid record, but of a class that no indoor or outdoor model accepts, so the rejection
	// depends on the class and not on the content.
	const HYGRION::InterfaceDataGround wrong(Interface::CTG_DIN4108_B2_G1M);
	for (const auto & n : needRecords) {
		Interface iface = engineering("Room", n.first, n.second);
		std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(iface.interfaceType()));
		// A missing record and one of the wrong class have to give the same message. The casts are
		// needed to give both list entries the same pointer type.
		for (const HYGRION::InterfaceDataBase * data : { static_cast<const HYGRION::InterfaceDataBase *>(nullptr),
														 static_cast<const HYGRION::InterfaceDataBase *>(&wrong) }) {
			EXPECT_EQ(messagesOf([&] { model->createConditions(iface, data); }),
					  (std::vector<std::string>{ "Cannot create model for interface 'Room'." }))
				<< n.first << "/" << n.second;
		}
	}
	// an ASHRAE 160 outdoor model needs the ASHRAE record, not the plain user record
	Interface facade = engineering("Facade", OUT, Interface::CTO_ASHRAE160);
	std::unique_ptr<InterfaceModelBase> model(HYGRION::interfaceModelCreator(facade.interfaceType()));
	const HYGRION::InterfaceDataOutdoorUser user;
	// The record classes are checked for the exact model: the user record is not enough although
	// both selections use the climate of the location.
	EXPECT_EQ(messagesOf([&] { model->createConditions(facade, &user); }),
			  (std::vector<std::string>{ "Cannot create model for interface 'Facade'." }));

	// ground models take a record of another class as none
	Interface slab = engineering("Slab", GROUND, Interface::CTG_DIN4108_3_CRITICAL);
	model.reset(HYGRION::interfaceModelCreator(slab.interfaceType()));
	const HYGRION::InterfaceDataIndoorWTA2014 indoorRecord(Interface::WTA_LOW_LOAD);
	EXPECT_TRUE(model->createConditions(slab, &indoorRecord));
	// The value of the standard table, as with no record at all; the foreign record has had no
	// influence.
	EXPECT_EQ(para(*model, BoundaryCond::BC_HEAT_CONDUCTION, BoundaryCond::P_EXCHANGE_COEFFICIENT), "109 W/m2K");
}


// Between the knees both values rise linearly with the outdoor temperature Te, outside they stay
// at the levels of the load class. The knees are 10 C and 20 C for the temperature but -10 C and
// 20 C for the humidity, so the humidity starts to rise earlier.
TEST(InterfaceModels, WTAClimateOfADetailedInterface) {
	// Te between the knees: Ti = 293.15 (1 - f) + 298.15 f with f = (Te - 283.15) / 10,
	// RHi = 0.30 (1 - g) + 0.60 g with g = (Te - 263.15) / 30 (normal load: 60 / 30 %)
	std::vector<ClimateCond> ccList = { ClimateCond(ClimateCond::CC_TEMPERATURE),
										ClimateCond(ClimateCond::CC_RELATIVE_HUMIDITY) };
	ccList[0].m_name = "Ti";
	ccList[1].m_name = "RHi";
	std::vector<BoundaryCond> bcList(1);
	bcList[0].m_name = "VD";
	bcList[0].m_type = BoundaryCond::BC_VAPOR_DIFFUSION;
	bcList[0].m_ccReferences[ClimateCond::CC_TEMPERATURE] = "Ti";
	bcList[0].m_ccReferences[ClimateCond::CC_RELATIVE_HUMIDITY] = "RHi";
	// Resolves the names to the entries of ccList. The updates below arrive in these very objects,
	// so the list must neither grow nor go out of scope while the interface is in use.
	bcList[0].assignClimateCond(ccList);

	Interface iface = engineering("Office", Interface::IT_DETAILED, -1);
	iface.m_climateTypeIndoor = Interface::CTI_WTA;
	iface.m_indoorWTAType = Interface::WTA_NORMAL_LOAD;
	// The interface reaches the indoor climate through this reference: vapour diffusion refers to
	// both temperature and humidity.
	iface.m_bcReferences = { "VD" };
	iface.assignBoundaryCond(bcList);

	struct Case {
		double te, ti, rhi;
	};
	// The rows cover both plateaus, the knees and the range between. At 283.15 K the temperature
	// is still at its low level while the humidity has g = 20/30 and reaches 0.30 + 0.20 = 0.50.
	const Case cases[] = {
		{ 288.15, 295.65, 0.55 },	// f = 0.5, g = 25/30
		{ 250, 293.15, 0.30 },
		{ 263.15, 293.15, 0.30 },
		{ 283.15, 293.15, 0.30 + 0.30 * 20 / 30 },
		{ 293.15, 298.15, 0.60 },
		{ 310, 298.15, 0.60 },
	};
	for (const Case & c : cases) {
		// Writes the result straight into the current values of the climate conditions, so it has
		// to be called again for every new outdoor temperature.
		iface.updateWTAClimate(c.te);
		EXPECT_NEAR(ccList[0].m_currentValue, c.ti, 1e-9) << c.te;
		EXPECT_NEAR(ccList[1].m_currentValue, c.rhi, 1e-12) << c.te;
	}

	// user levels: 18..22 C and 40..50 %
	iface.m_indoorWTAType = Interface::WTA_USER_DATA;
	// The user levels are given in C and percent but the results are in K and fractions. At 288.15
	// K this gives 18 + 4 * 0.5 = 20 C and 40 + 10 * 25/30 = 48.33 %.
	iface.m_para[Interface::P_WTA_LOW_TEMPERATURE] = KOR::Parameter("WTALowTemperature", 18, "C");
	iface.m_para[Interface::P_WTA_HIGH_TEMPERATURE] = KOR::Parameter("WTAHighTemperature", 22, "C");
	iface.m_para[Interface::P_WTA_LOW_RELATIVE_HUMIDITY] = KOR::Parameter("WTALowRelativeHumidity", 40, "%");
	iface.m_para[Interface::P_WTA_HIGH_RELATIVE_HUMIDITY] = KOR::Parameter("WTAHighRelativeHumidity", 50, "%");
	iface.updateWTAClimate(288.15);
	EXPECT_NEAR(ccList[0].m_currentValue, 293.15, 1e-9);
	EXPECT_NEAR(ccList[1].m_currentValue, 0.40 + 0.10 * 25 / 30, 1e-12);

	// an engineering interface is not changed, nor is an interface without the selection
	ccList[0].m_currentValue = 1;
	// The current value was set to 1 because no climate gives this; an update would have made it
	// 293.15 K. The copies differ from the working interface in one field each, so that field
	// alone explains why nothing happens.
	Interface room = iface;
	room.m_type = Interface::IT_ENGINEERING_INDOOR;
	room.updateWTAClimate(288.15);
	Interface other = iface;
	other.m_climateTypeIndoor = Interface::CTI_WTA2025;
	other.updateWTAClimate(288.15);
	EXPECT_EQ(ccList[0].m_currentValue, 1);
	// nor one without resolved vapour diffusion
	Interface unresolved = engineering("U", Interface::IT_DETAILED, -1);
	// The selection alone is not enough: without a boundary condition there is no climate
	// condition to write to, and the call has to return without an exception.
	unresolved.m_climateTypeIndoor = Interface::CTI_WTA;
	EXPECT_NO_THROW(unresolved.updateWTAClimate(288.15));
	EXPECT_TRUE(unresolved.findClimateConditions(ccList).empty());
}
