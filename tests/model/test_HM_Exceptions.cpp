/*
 * Raises the model's set-up errors for incomplete conditions and interfaces, and compares the
 * exceptions with literal texts. Definitions filled in by hand stand in for a project, so no model
 * is set up. Each call is wrapped in a lambda, which a test helper runs to hand back what was
 * thrown. The texts are compared in full, so a changed keyword description or line break fails
 * here too.
 */
#include <gtest/gtest.h>

#include <functional>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Interface.h>

#include <HM_Exceptions.h>

#include "TestHelpers.h"

using HYGRION_MODEL::Exceptions;

TEST(Exceptions, Messages) {
	HYGRION::BoundaryCond bc;
	bc.m_name = "Outside rain";
	bc.m_type = HYGRION::BoundaryCond::BC_HEAT_CONDUCTION;
	HYGRION::FieldCond fc;
	fc.m_name = "Heating";
	fc.m_type = HYGRION::FieldCond::FC_ENERGY_SOURCE;
	HYGRION::Interface iface;
	iface.m_name = "Roof";

	// descriptions as listed in the project keyword table
	const char * const ID = "[ModuleBCFluxRain::prepareCalculations]";
	// The lambdas capture by reference: the definitions above must outlive this table and keep
	// their names and types until the loop has run. The overloads differ in wording: a boundary
	// condition gives "Invalid reference", a field condition "Missing reference", and a FAC_ kind
	// asks for "An additional climate condition".
	const struct {
		std::function<void()> raise;
		const char * message;
	} cases[] = {
		{[&] { Exceptions::missingCC(ID, HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY, &bc); },
		 "Invalid reference in boundary condition 'Outside rain' with type 'Heat conduction'.\n"
		 "A climate condition of type 'Relative humidity' needs to be specified."},
		{[&] { Exceptions::missingCC(ID, HYGRION::ClimateCond::CC_TEMPERATURE, &fc); },
		 "Missing reference in field condition 'Heating' with type 'Simple energy source'.\n"
		 "A climate condition of type 'Temperature' needs to be specified."},
		{[&] { Exceptions::missingCC(ID, HYGRION::FieldCond::FAC_AMBIENT_TEMPERATURE, &fc); },
		 "Missing reference in field condition 'Heating' with type 'Simple energy source'.\n"
		 "An additional climate condition of type 'Ambient temperature for use in WTAConvectionModel.' needs to be "
		 "specified."},
		{[&] { Exceptions::missingInterface(ID, &bc, &iface); },
		 "Missing reference in boundary condition 'Outside rain' with type 'Heat conduction'.\n"
		 "Interface Roof needs to be specified completly."},
		{[&] { Exceptions::missingInterfaceParameter(ID, &iface, HYGRION::Interface::P_ORIENTATION); },
		 "Missing parameter 'Orientation of the building element' [Orientation of the building element] in interface "
		 "definition 'Roof'."},
	};
	for (const auto & c : cases) {
		const test::Caught caught = test::catchKOR(c.raise);
		EXPECT_EQ(caught.what, c.message);
		// the caller's function id, one message only
		EXPECT_EQ(caught.where, ID);
		EXPECT_EQ(caught.depth, 1u);
	}
}


TEST(Exceptions, OddInput) {
	// a condition kind outside the keyword list is shown as its number; a missing definition has no name
	HYGRION::BoundaryCond bc;
	bc.m_name = "bc";
	// Both expected texts spell out the value of NUM_BC, 9, so they must follow when that value
	// changes.
	bc.m_type = HYGRION::BoundaryCond::NUM_BC;
	EXPECT_EQ(test::messageOf([&] { Exceptions::missingCC("[X]", HYGRION::ClimateCond::CC_TEMPERATURE, &bc); }),
			  "Invalid reference in boundary condition 'bc' with type '9'.\n"
			  "A climate condition of type 'Temperature' needs to be specified.");
	// The null interface leaves its name empty, hence the two spaces after "Interface" in the
	// expected text.
	EXPECT_EQ(test::messageOf([&] { Exceptions::missingInterface("[X]", &bc, nullptr); }),
			  "Missing reference in boundary condition 'bc' with type '9'.\nInterface  needs to be specified completly.");
}
