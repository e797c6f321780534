#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Interface.h>

#include <HM_AbstractModuleBCFlux.h>
#include <HM_ModelImpl.h>

#include "ModelTestHelpers.h"
#include "TestHelpers.h"

using HYGRION::Interface;
using HYGRION_MODEL::ModelImpl;

namespace {

/*! The id under which the auxiliary data step reports. */
const char * const MODEL_DATA_ID = "[ModelImpl::setupQuantities]";

/*! Model data that remember the module that made them. */
class TestData : public Interface::ModelData {
public:
	explicit TestData(const std::string & owner) : m_owner(owner) {}
	double currentModelOutput(unsigned int) const override { return 0; }
	std::string	m_owner;
};

/*! A boundary flux module that attaches data to the interfaces of the given names. */
class DataModule : public HYGRION_MODEL::AbstractModuleBCFlux {
public:
	DataModule(const std::string & name, const std::set<std::string> & interfaces) :
		m_name(name), m_interfaces(interfaces) {}
	const char * identifier() const override { return m_name.c_str(); }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int) override {}
	std::unique_ptr<Interface::ModelData> generateModelData(const Interface & iface) const override {
		if (m_interfaces.count(iface.m_name) == 0)
			return std::unique_ptr<Interface::ModelData>();
		return std::unique_ptr<Interface::ModelData>(new TestData(m_name));
	}
	std::string				m_name;
	std::set<std::string>	m_interfaces;
};

/*! An inner flux module: never asked for data. */
class InnerModule : public HYGRION_MODEL::AbstractModuleFlux {
public:
	const char * identifier() const override { return "FluxInner"; }
	void computedQuantities(std::set<HYGRION_MODEL::ModelQuantity> &) const override {}
	void resolveQuantityIndices() override {}
	void updateFlux(unsigned int) override {}
};

/*! The owner of an interface's test data; empty without data. */
std::string ownerOf(const Interface & iface) {
	const TestData * d = dynamic_cast<const TestData *>(iface.m_modelData.get());
	return d == nullptr ? std::string() : d->m_owner;
}

/*! A model with detailed interfaces of the given names, in this order. */
struct PipeProject {
	explicit PipeProject(const std::vector<std::string> & names) {
		for (const std::string & name : names) {
			Interface iface;
			iface.m_name = name;
			iface.m_type = Interface::IT_DETAILED;
			// data to follow the interface when the list is sorted
			iface.m_modelData.reset(new TestData("data of " + name));
			m_model.m_project.m_conditions.m_interfaceList.push_back(std::move(iface));
		}
	}

	/*! The interface names in list order. */
	std::vector<std::string> order() const {
		std::vector<std::string> names;
		for (const Interface & iface : m_model.m_project.m_conditions.m_interfaceList) {
			names.push_back(iface.m_name);
			EXPECT_EQ(ownerOf(iface), "data of " + iface.m_name);
		}
		return names;
	}

	ModelImpl	m_model;
};

typedef std::vector<ModelImpl::PipeConnection> Pipes;

} // namespace


TEST(ModelData, DataOfTheBoundaryFluxModules) {
	ModelImpl model;
	for (const char * name : { "A", "B", "C" }) {
		Interface iface;
		iface.m_name = name;
		model.m_project.m_conditions.m_interfaceList.push_back(std::move(iface));
	}
	model.m_fluxModules.emplace_back(new InnerModule);
	model.m_fluxModules.emplace_back(new DataModule("BCFluxOne", {"A"}));
	model.m_fluxModules.emplace_back(new DataModule("BCFluxTwo", {"C"}));
	test::IndentCapture capture;
	model.setupModelData();
	const std::vector<Interface> & interfaces = model.m_project.m_conditions.m_interfaceList;
	EXPECT_EQ(ownerOf(interfaces[0]), "BCFluxOne");
	EXPECT_EQ(interfaces[1].m_modelData, nullptr);
	EXPECT_EQ(ownerOf(interfaces[2]), "BCFluxTwo");
	EXPECT_EQ(capture.texts(MODEL_DATA_ID), std::vector<std::string>({"\n", "Creating auxiliary model data\n"}));
	EXPECT_EQ(capture.find("Creating auxiliary model data\n").level, 1);

	// two modules with data for the same interface
	ModelImpl twice;
	Interface b;
	b.m_name = "B";
	twice.m_project.m_conditions.m_interfaceList.push_back(std::move(b));
	twice.m_fluxModules.emplace_back(new DataModule("BCFluxOne", {"A", "B"}));
	twice.m_fluxModules.emplace_back(new DataModule("BCFluxTwo", {"B"}));
	std::string where;
	EXPECT_EQ(test::exceptionText([&]() { twice.setupModelData(); }, &where),
			  "Interface 'B' has multiple BC assigned that require auxiliary model data structures.");
	EXPECT_EQ(where, MODEL_DATA_ID);
	// the data attached first stay
	EXPECT_EQ(ownerOf(twice.m_project.m_conditions.m_interfaceList[0]), "BCFluxOne");
}


TEST(ModelData, FoilLinksOfVapourDiffusion) {
	ModelImpl model;
	HYGRION::Conditions & c = model.m_project.m_conditions;
	struct Contact {
		const char *						name;
		HYGRION::ContactCond::condition_t	type;
	};
	const Contact contacts[] = {
		{ "Foil", HYGRION::ContactCond::KC_FOIL },
		{ "Adaptive", HYGRION::ContactCond::KC_FOIL_ADAPTIVE },
		{ "Resistance", HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE },
		{ "Twice", HYGRION::ContactCond::KC_ADDITIONAL_RESISTANCE },
		{ "Twice", HYGRION::ContactCond::KC_FOIL },
	};
	for (const Contact & k : contacts) {
		HYGRION::ContactCond kc;
		kc.m_name = k.name;
		kc.m_type = k.type;
		c.m_kcList.push_back(kc);
	}
	struct Condition {
		HYGRION::BoundaryCond::condition_t	type;
		const char *						contact;
		int									linked;		// index in the contact list, -1 none
	};
	const Condition conditions[] = {
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "Foil", 0 },
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "Adaptive", 1 },
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "Resistance", -1 },
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "Missing", -1 },
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "Twice", -1 },	// the first of that name counts
		{ HYGRION::BoundaryCond::BC_VAPOR_DIFFUSION, "", -1 },
		{ HYGRION::BoundaryCond::BC_HEAT_CONDUCTION, "Foil", -1 },
	};
	for (const Condition & cond : conditions) {
		HYGRION::BoundaryCond bc;
		bc.m_type = cond.type;
		bc.m_contactConditionName = cond.contact;
		c.m_bcList.push_back(bc);
	}
	test::IndentCapture capture;
	model.setupModelData();
	for (std::size_t i = 0; i < c.m_bcList.size(); ++i) {
		SCOPED_TRACE(i);
		EXPECT_EQ(c.m_bcList[i].m_contactCond,
				  conditions[i].linked < 0 ? nullptr : &c.m_kcList[static_cast<std::size_t>(conditions[i].linked)]);
	}
	// no messages beyond the title
	EXPECT_EQ(capture.m_entries.size(), 2u);
}


TEST(ModelData, PipeChainsAreOrdered) {
	// A is connected to B, B to C: one chain C, B, A; listed A, X, B, C, Y it is out of order
	{
		PipeProject p({"A", "X", "B", "C", "Y"});
		test::IndentCapture capture;
		p.m_model.orderPipeConnections(Pipes{{"A", "B"}, {"B", "C"}, {"C", ""}});
		EXPECT_EQ(capture.texts(MODEL_DATA_ID), std::vector<std::string>({
			"\n", "Interface pipe connection '1' : C - B - A -  .\n",
			"Pipes not sorted correctly. Will be sorted now.\n", "Pipes not sorted correctly. Will be sorted now.\n"}));
		// the chain first, the others behind it in their order, each with its own data
		EXPECT_EQ(p.order(), std::vector<std::string>({"C", "B", "A", "X", "Y"}));
	}
	// the same chain in order, with other interfaces between: nothing to do
	{
		PipeProject p({"C", "X", "B", "A"});
		test::IndentCapture capture;
		p.m_model.orderPipeConnections(Pipes{{"C", ""}, {"B", "C"}, {"A", "B"}});
		EXPECT_EQ(capture.texts(MODEL_DATA_ID), std::vector<std::string>({
			"\n", "Interface pipe connection '1' : C - B - A -  .\n"}));
		EXPECT_EQ(p.order(), std::vector<std::string>({"C", "X", "B", "A"}));
	}
	// two chains, the second out of order: both chains go first, in chain order
	{
		PipeProject p({"B", "A", "C", "D"});
		test::IndentCapture capture;
		p.m_model.orderPipeConnections(Pipes{{"B", ""}, {"A", "B"}, {"C", "D"}, {"D", ""}});
		EXPECT_EQ(capture.texts(MODEL_DATA_ID), std::vector<std::string>({
			"\n", "Interface pipe connection '1' : B - A -  .\n", "Interface pipe connection '2' : D - C -  .\n",
			"Pipes not sorted correctly. Will be sorted now.\n", "Pipes not sorted correctly. Will be sorted now.\n"}));
		EXPECT_EQ(p.order(), std::vector<std::string>({"B", "A", "D", "C"}));
	}
	// a single connection is not looked at, not even for a missing target
	{
		PipeProject p({"A", "X"});
		test::IndentCapture capture;
		p.m_model.orderPipeConnections(Pipes{{"A", "B"}});
		EXPECT_TRUE(capture.m_entries.empty());
		EXPECT_EQ(p.order(), std::vector<std::string>({"A", "X"}));
	}
}


TEST(ModelData, PipeConnectionErrors) {
	struct Case {
		const char *	what;
		Pipes			pipes;
		std::string		message;
	};
	const std::string loop = "Interface pipe connection loop detected.";
	const Case cases[] = {
		{ "connected to itself", {{"A", "A"}}, "Interface 'A' has pipe connection to itself." },
		{ "connected twice", {{"A", "B"}, {"C", "B"}, {"B", ""}}, "Interface pipe connection 'B' is connected twice." },
		{ "closed loop", {{"A", "B"}, {"B", "A"}}, loop },
		{ "head without pipe data", {{"A", "B"}, {"B", ""}, {"C", "D"}},
		  "Interface pipe connection 'D' is not a valid connection." },
		{ "loop beside a chain", {{"A", "B"}, {"B", ""}, {"C", "D"}, {"D", "C"}}, loop },
		// two interfaces named X close a circle behind the head H: H <- X <- A <- X ...
		{ "circle through equal names", {{"H", ""}, {"X", "H"}, {"A", "X"}, {"X", "A"}}, loop },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.what);
		ModelImpl model;
		test::IndentCapture capture;
		std::string where;
		EXPECT_EQ(test::exceptionText([&]() { model.orderPipeConnections(c.pipes); }, &where), c.message);
		EXPECT_EQ(where, MODEL_DATA_ID);
	}
}
