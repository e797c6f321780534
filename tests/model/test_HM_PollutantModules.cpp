// The pollutant (VOC) modules in small wall models: the pollutant balance's states and phase
// exchange, the VOC diffusion fluxes inside and across the surfaces, the predefined VOC source and
// the combined balance modules with a pollutant part, checked against hand calculations from the
// test database (toluene in gypsum board, tests/data/chemistry/voc_toluene.vdb).

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <KOR_Constants.h>

#include <HYGRION_ArgParser.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Element.h>
#include <HYGRION_Side.h>

#include <POM_PollutantModule.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>
#include <HM_ModuleBEAir.h>
#include <HM_ModuleBEHeat.h>
#include <HM_ModuleBEPollutant.h>
#include <HM_Quantities.h>

#include "HygrothermalWallProject.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;
namespace Q = HYGRION_MODEL::QUANTITIES;

namespace {

// Toluene in the test database: M 0.09214 kg/mol; Dair 7.6e-6 m2/s at 273.15 K, 1e-5 m2/s at
// 323.15 K; rhosat 0.0369, 0.1409, 0.4218 kg/m3 at 273.15, 298.15, 323.15 K; in gypsum
// Dm 1e-9 m2/s, K 10. Values between the points: linear.
const double RV = 8.314472 / 0.09214;								// J/kgK
const double K_GYPSUM = 10;
const double DAIR_23 = 7.6e-6 + 2.4e-6 * 23 / 50;					// 8.704e-6 m2/s
const double RHOSAT_23 = 0.0369 + 0.104 * 23 / 25;					// 0.13258 kg/m3
const double RHOSAT_20 = 0.0369 + 0.104 * 20 / 25;					// 0.1201 kg/m3
// permeability of the board: Dair / (mu Rv T) with mu = Dair(23 C) / (Dm K)
const double K_BOARD_23 = 1e-9 * K_GYPSUM / (RV * 296.15);
const double K_AIR_23 = DAIR_23 / (RV * 296.15);

/*! The data of a material flagged as air. */
test::MaterialData airFlagged() {
	test::MaterialData air;
	air.flags = "AIR";
	return air;
}

/*! A pollutant model of a wall of 10 mm cells: board (the test brick mapped to "Gypsum") in
	cells 0..2, an air cavity (mapped to "Air") in 3..4 (20 mm each), and, with 'tightCell', a
	cell 5 of an unmapped (VOC-tight) material; interfaces "Left" and "Right" at both ends.
*/
struct VocWall {
	std::string		module = "BEPollutant";
	bool			tightCell = true;
	std::string		boardText = test::materialText("Board", test::MaterialData());
	std::string		cavityText = test::materialText("Cavity", airFlagged());
	std::string		extraSimulation;	///< further simulation parameters
	std::string		leftConditions;		///< BCReference elements of "Left"
	std::string		rightConditions;	///< BCReference elements of "Right"
	std::string		fieldConditions;	///< FieldCondition elements
	test::HeatProject p;

	unsigned int lastCell() const { return tightCell ? 5 : 4; }

	/*! The project text; the files of the materials written into 'dir'. */
	std::string text(test::TempDir & dir) {
		dir.writeFile("Board_1.m6", boardText);
		dir.writeFile("Cavity_2.m6", cavityText);
		dir.writeFile("Tight_3.m6", test::materialText("Tight", test::MaterialData()));
		p.m_module = module;
		p.m_extraSimulationParameters += extraSimulation;
		p.m_materials = test::materialReference("Board", "${Project Directory}/Board_1.m6")
						+ test::materialReference("Cavity", "${Project Directory}/Cavity_2.m6")
						+ test::materialReference("Tight", "${Project Directory}/Tight_3.m6");
		p.m_xSteps = test::steps(3, 0.01) + " " + test::steps(2, 0.02);
		if (tightCell)
			p.m_xSteps += " " + test::steps(1, 0.01);
		p.m_interfaces = "\t\t\t<Interface name=\"Left\" type=\"Detailed\">\n" + leftConditions + "\t\t\t</Interface>\n"
						 "\t\t\t<Interface name=\"Right\" type=\"Detailed\">\n" + rightConditions + "\t\t\t</Interface>\n";
		const std::string last = std::to_string(lastCell());
		p.m_assignments = test::assignment("Material", "Element", "Board", "0 0 2 0")
						  + test::assignment("Material", "Element", "Cavity", "3 0 4 0")
						  + (tightCell ? test::assignment("Material", "Element", "Tight", "5 0 5 0") : std::string())
						  + test::assignment("Interface", "Left", "Left", "0 0 0 0")
						  + test::assignment("Interface", "Right", "Right", last + " 0 " + last + " 0")
						  + p.m_assignments;
		std::string t = p.text();
		const std::string settings = "\t\t<ModelSettingsVOC>\n"
									 "\t\t\t<VOCDatabase>" HYGRION_TEST_DATA_DIR "/chemistry/voc_toluene.vdb</VOCDatabase>\n"
									 "\t\t\t<VOCID>Toluene</VOCID>\n"
									 "\t\t\t<MaterialMapping>Board==Gypsum</MaterialMapping>\n"
									 "\t\t\t<MaterialMapping>Cavity==Air</MaterialMapping>\n"
									 "\t\t</ModelSettingsVOC>\n";
		t.insert(t.find("\t</Init>\n"), settings);
		if (!fieldConditions.empty())
			t.insert(t.find("\t</Conditions>\n"), "\t\t<FieldConditions>\n" + fieldConditions + "\t\t</FieldConditions>\n");
		return t;
	}
};

/*! A "VOCMass" initial condition (mg/m3). */
std::string vocMass(const std::string & name, double mgPerM3) {
	return "\t\t\t<InitialCondition name=\"" + name + "\" type=\"VOCMass\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"Value\" unit=\"mg/m3\">" + std::to_string(mgPerM3) + "</KOR:Parameter>\n"
		   "\t\t\t</InitialCondition>\n";
}

/*! A "VOCDiffusion" condition with beta (m/s) and the inner XML of its climate references. */
std::string vocCondition(const std::string & name, const std::string & kind, double beta, const std::string & climate) {
	return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"VOCDiffusion\" kind=\"" + kind + "\">\n"
		   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"m/s\">" + KOR::FormatString("%1").arg(beta).str()
		   + "</KOR:Parameter>\n" + climate + "\t\t\t</BoundaryCondition>\n";
}

std::string climateReference(const std::string & type, const std::string & value) {
	return "\t\t\t\t<CCReference type=\"" + type + "\">" + value + "</CCReference>\n";
}

std::string bcReference(const std::string & name) {
	return "\t\t\t\t<BCReference>" + name + "</BCReference>\n";
}

class PollutantModulesTest : public ::testing::Test {
protected:
	/*! Sets the model up and evaluates it at t = 0; the exception of a failed set-up. */
	std::optional<KOR::Exception> init(VocWall & wall) {
		const std::string file = m_dir.writeFile("wall.h6p", wall.text(m_dir));
		std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(m_model, m_args, file); });
		if (error)
			return error;
		ModelImpl & m = *ModelImpl::m_self;
		m.setTime(0);
		m.setY(m.m_y0.data());
		EXPECT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
		return error;
	}

	/*! The element of grid column i. */
	static const HYGRION::Element & cell(unsigned int i) {
		for (const HYGRION::Element & e : ModelImpl::m_self->m_elements)
			if (e.m_i == i)
				return e;
		ADD_FAILURE() << "no element in column " << i;
		return ModelImpl::m_self->m_elements[0];
	}
	static unsigned int n(unsigned int i) { return cell(i).m_n; }
	static double & state(unsigned int i, const char * name) { return test::state(n(i), name); }
	static double source(unsigned int i, const char * name) {
		return ModelImpl::m_self->m_elementSourceQuantities[n(i)][test::slot(KOR::Quantity::SOURCE, name)];
	}
	/*! The conserved quantity k of the cell in the initial vector. */
	static double y0(unsigned int i, unsigned int k) {
		const ModelImpl & m = *ModelImpl::m_self;
		return m.m_y0[n(i) * m.m_nEquations + k];
	}

	test::TempDir			m_dir;
	test::MessageCapture	m_messages;
	HYGRION::ArgParser		m_args;
	HYGRION_MODEL::Model	m_model;
};

} // namespace


TEST_F(PollutantModulesTest, PollutantBalanceStatesAndPhaseExchange) {
	// 1000 mg/m3 on every cell, 500 mg/m3 on the cavity (assigned later)
	VocWall wall;
	wall.p.m_initial = vocMass("Emission", 1000) + vocMass("Cavity air", 500);
	wall.p.m_assignments = test::assignment("InitialCondition", "Element", "Emission", "0 0 5 0")
						   + test::assignment("InitialCondition", "Element", "Cavity air", "3 0 4 0");
	const std::optional<KOR::Exception> error = init(wall);
	ASSERT_FALSE(error) << error->msgStack();
	ModelImpl & m = *ModelImpl::m_self;
	ASSERT_EQ(m.m_nEquations, 2u);
	EXPECT_EQ(m.m_balanceEquationTypes[0], HYGRION_MODEL::BET_POLLUTANT);
	EXPECT_EQ(m.m_balanceEquationTypes[1], HYGRION_MODEL::BET_POLLUTANT + 1);

	// initial vectors: porous board all adsorbed, cavity all gas, tight cell nothing
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_EQ(y0(i, 0), 0) << i;
		EXPECT_NEAR(y0(i, 1), 1e-3, 1e-15) << i;
	}
	for (unsigned int i = 3; i < 5; ++i) {
		EXPECT_NEAR(y0(i, 0), 5e-4, 1e-15) << i;
		EXPECT_EQ(y0(i, 1), 0) << i;
	}
	EXPECT_EQ(y0(5, 0), 0);
	EXPECT_EQ(y0(5, 1), 0);

	// board at 296.15 K: rho_eq = rho_a / K = 1e-4 kg/m3; rho_i = 0: desorption 1e-4 * 0.1 / 0.01 m3
	for (unsigned int i = 0; i < 3; ++i) {
		EXPECT_EQ(state(i, Q::State::VOCMassDensityGas), 0) << i;
		EXPECT_NEAR(state(i, Q::State::VOCMassDensityAdsorbed), 1e-3, 1e-15) << i;
		EXPECT_EQ(state(i, Q::State::IntrinsicVOCDensity), 0) << i;
		EXPECT_EQ(state(i, Q::State::PartialPressureVOC), 0) << i;
		EXPECT_NEAR(state(i, Q::State::VOCPermeability) / K_BOARD_23, 1, 1e-12) << i;
		EXPECT_NEAR(source(i, Q::Source::VOCDesorptionRate), 1e-3, 1e-15) << i;
		EXPECT_NEAR(source(i, Q::Source::VOCAdsorptionRate), -1e-3, 1e-15) << i;
	}
	// cell 0 has no flux on its faces (no pressure difference, no boundary condition): its
	// derivatives are the exchange rates, into the equation of each phase
	EXPECT_NEAR(m.m_ydot[n(0) * 2], 1e-3, 1e-15);
	EXPECT_NEAR(m.m_ydot[n(0) * 2 + 1], -1e-3, 1e-15);
	// the cavity: all in the gas phase, no exchange, permeability of still air
	for (unsigned int i = 3; i < 5; ++i) {
		EXPECT_NEAR(state(i, Q::State::IntrinsicVOCDensity), 5e-4, 1e-15) << i;
		EXPECT_NEAR(state(i, Q::State::PartialPressureVOC), 5e-4 * RV * 296.15, 1e-10) << i;
		EXPECT_NEAR(state(i, Q::State::VOCPermeability) / K_AIR_23, 1, 1e-12) << i;
		EXPECT_EQ(source(i, Q::Source::VOCDesorptionRate), 0) << i;
		EXPECT_EQ(source(i, Q::Source::VOCAdsorptionRate), 0) << i;
	}
	HYGRION_MODEL::ModuleBEPollutant * pollutant = dynamic_cast<HYGRION_MODEL::ModuleBEPollutant *>(m.m_moduleBE.get());
	ASSERT_NE(pollutant, nullptr);
	// an adsorbed mass in an air cell is not kept
	const double airY[2] = {5e-4, 7};
	ASSERT_EQ(pollutant->updateStates(n(3), airY), 0);
	EXPECT_EQ(state(3, Q::State::VOCMassDensityAdsorbed), 0);
	// the tight cell's states stay as they were
	state(5, Q::State::PartialPressureVOC) = 12345;
	const double tightY[2] = {1, 1};
	ASSERT_EQ(pollutant->updateStates(n(5), tightY), 0);
	EXPECT_EQ(state(5, Q::State::PartialPressureVOC), 12345);

	// away from 296.15 K the partition coefficient scales with the saturation densities: at
	// 293.15 K rho_eq = rho_a rhosat(20 C) / (K rhosat(23 C))
	const double y[2] = {3e-5, 1e-3};
	ASSERT_EQ(pollutant->stateUpdateCalculation(n(1), y[0], y[1], 293.15), 0);
	const double rhoEq = 1e-3 * RHOSAT_20 / (K_GYPSUM * RHOSAT_23);
	const double r = (3e-5 / 0.3 - rhoEq) * 0.1 / 0.01;
	EXPECT_NEAR(state(1, Q::State::PartialPressureVOC), RV * 1e-4 * 293.15, 1e-9);
	EXPECT_NEAR(source(1, Q::Source::VOCAdsorptionRate), r, 1e-15);
	EXPECT_NEAR(source(1, Q::Source::VOCDesorptionRate), -r, 1e-15);

	// at 296.15 K no saturation density is needed; at any other temperature it is
	POM::VocData & voc = const_cast<POM::VocData &>(*m.m_pollutants.m_pollutantModule.m_vocs[0]);
	voc.m_rhoSat = KOR::LinearSpline();
	EXPECT_EQ(pollutant->updateStates(n(1), y), 0);
	EXPECT_NEAR(source(1, Q::Source::VOCAdsorptionRate), (1e-4 - 1e-4) * 0.1 / 0.01, 1e-15);
	EXPECT_EQ(test::stackTexts([&] { pollutant->stateUpdateCalculation(n(1), y[0], y[1], 293.15); }),
			  std::vector<std::string>{"Missing saturation density spline data!"});
}


TEST_F(PollutantModulesTest, BoardWithoutOpenPorosityIsRefused) {
	// every module with a pollutant part checks its elements, whichever base the model holds
	for (const char * module : {"BEPollutant", "BEHeatPollutant", "BEHeatAirPollutant", "BEAirPollutant"}) {
		SCOPED_TRACE(module);
		VocWall wall;
		wall.module = module;
		// (a porosity of 0 beside an effective saturation of 0.28 is refused by the material reader)
		const std::string por = "THETA_POR                = 0.3 m3/m3";
		wall.boardText.replace(wall.boardText.find(por), por.size(), "");
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::TempDir dir;
		const std::string file = dir.writeFile("wall.h6p", wall.text(dir));
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
		ASSERT_TRUE(error);
		const std::vector<std::string> stack = test::stackTexts(*error);
		ASSERT_GE(stack.size(), 2u);
		EXPECT_EQ(stack.front(), "Material 'Board' has VOC data but no open porosity (THETA_POR).");
		EXPECT_EQ(error->messages().front().m_where, "[ModuleBEPollutant::prepareCalculations]");
		EXPECT_EQ(stack.back(), "Error during model setup.");
	}
}


TEST_F(PollutantModulesTest, InnerVOCDiffusionFluxes) {
	VocWall wall;
	const std::optional<KOR::Exception> error = init(wall);
	ASSERT_FALSE(error) << error->msgStack();
	ModelImpl & m = *ModelImpl::m_self;
	HYGRION_MODEL::AbstractModuleFlux * diffusion = test::fluxModule("FluxVOCDiffusion");
	ASSERT_NE(diffusion, nullptr);
	const unsigned int flux = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxVOCDiffusion);
	for (unsigned int i = 0; i < 6; ++i)
		state(i, Q::State::PartialPressureVOC) = 10 - i;		// falling to the right: 1 Pa per cell
	state(0, Q::State::VOCPermeability) = 2e-10;
	state(1, Q::State::VOCPermeability) = 6e-10;
	struct Case {
		const char *	name;
		unsigned int	left;		///< column of the side's left element
		double			expected;	///< kg/m2s
	};
	const Case cases[] = {
		// board | board, 10 mm cells: (k_L / 2 + k_R / 2) / d with d 10 mm
		{"board | board", 0, 1 * (2e-10 * 0.5 + 6e-10 * 0.5) / 0.01},
		// board | cavity without contact condition: 2.5e-8 s/m
		{"board | cavity", 2, 1 * 2.5e-8},
		// cavity | cavity: the air's permeability over 20 mm
		{"cavity | cavity", 3, 1 * K_AIR_23 / 0.02},
		// the tight cell has no VOC data
		{"cavity | tight", 4, 0},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		const HYGRION::Side & s = *cell(c.left).m_sides[1];
		ASSERT_EQ(s.m_leftElement, &cell(c.left));
		m.m_sideFluxQuantities[s.m_index][flux] = 99;
		diffusion->updateFlux(s.m_index);
		EXPECT_NEAR(m.m_sideFluxQuantities[s.m_index][flux], c.expected, 1e-12 * std::fabs(c.expected)) << c.name;
	}
}


TEST_F(PollutantModulesTest, VOCMassTransferContactCondition) {
	// a contact condition between board and cavity: beta / (Rv 296.15 K) in place of 2.5e-8 s/m
	const auto wallWith = [](double beta) {
		// (the project's check takes the coefficient in the editor's unit m2/s; the value is m/s)
		VocWall wall;
		wall.p.m_contact = "\t\t\t<ContactCondition name=\"Contact\" type=\"VOCMassTransfer\" kind=\"Exchange\">\n"
						   "\t\t\t\t<KOR:Parameter name=\"VOCMassTransferCoefficient\" unit=\"m2/s\">"
						   + KOR::FormatString("%1").arg(beta).str() + "</KOR:Parameter>\n"
						   "\t\t\t</ContactCondition>\n";
		wall.p.m_assignments = test::assignment("ContactCondition", "Right", "Contact", "2 0 2 0");
		return wall;
	};
	{
		VocWall wall = wallWith(1e-3);
		const std::optional<KOR::Exception> error = init(wall);
		ASSERT_FALSE(error) << error->msgStack();
		const HYGRION::Side & s = *cell(2).m_sides[1];
		ASSERT_NE(s.m_contactCond, nullptr);
		state(2, Q::State::PartialPressureVOC) = 3;
		state(3, Q::State::PartialPressureVOC) = 1;
		test::fluxModule("FluxVOCDiffusion")->updateFlux(s.m_index);
		EXPECT_NEAR(ModelImpl::m_self->m_sideFluxQuantities[s.m_index][test::slot(KOR::Quantity::FLUX,
																				   Q::Flux::FluxVOCDiffusion)],
					2 * 1e-3 / (RV * 296.15), 1e-18);
	}
	// a coefficient of 0 is refused when the model is set up
	VocWall wall = wallWith(0);
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	const std::string file = m_dir.writeFile("zero.h6p", wall.text(m_dir));
	const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
	ASSERT_TRUE(error);
	EXPECT_EQ(error->messages().front().m_what, "Invalid mass transfer coefficient, must be > 0.");
	EXPECT_EQ(error->messages().front().m_where, "[ModuleFluxVOCDiffusion::prepareCalculations]");
	EXPECT_EQ(error->messages().back().m_what, "Error during model setup.");
}


TEST_F(PollutantModulesTest, BoundaryVOCFluxes) {
	// ambient 100 ug/m3 at 10 C, beta 2e-3 m/s on both sides; board at the left, cavity at the
	// right, both with 0 VOC: the exchange u = beta / (Rv 296.15) in series with the half cell,
	// j = rho Rv T_a / (1/u + Delta / (2 k)) into the construction
	VocWall wall;
	wall.tightCell = false;
	wall.p.m_boundary = vocCondition("Room", "Exchange", 2e-3,
									 climateReference("VOCDensity", "100 µg/m3") + climateReference("Temperature", "10 C"));
	wall.leftConditions = bcReference("Room");
	wall.rightConditions = bcReference("Room");
	const std::optional<KOR::Exception> error = init(wall);
	ASSERT_FALSE(error) << error->msgStack();
	const ModelImpl & m = *ModelImpl::m_self;
	const unsigned int bcflux = test::slot(KOR::Quantity::BCFLUX, Q::Flux::FluxVOCDiffusion);
	const HYGRION::Side & lower = *cell(0).m_sides[0];
	const HYGRION::Side & upper = *cell(4).m_sides[1];
	ASSERT_EQ(lower.m_leftElement, nullptr);
	ASSERT_EQ(upper.m_rightElement, nullptr);
	const double pa = 1e-7 * RV * 283.15;
	const double u = 2e-3 / (RV * 296.15);
	// the board's 10 mm cell resists a thousand times more than the exchange, the cavity's
	// 20 mm of air about half as much
	const double jBoard = pa / (1 / u + 0.01 / (2 * K_BOARD_23));
	const double jCavity = pa / (1 / u + 0.02 / (2 * K_AIR_23));
	EXPECT_NEAR(jBoard / (pa * u), 1 / (1 + u * 0.005 / K_BOARD_23), 1e-12);
	EXPECT_NEAR(m.m_sideFluxQuantities[lower.m_index][bcflux], jBoard, 1e-12 * jBoard);
	EXPECT_NEAR(m.m_sideFluxQuantities[upper.m_index][bcflux], -jCavity, 1e-12 * jCavity);
	// both boundary cells gain: (flux in at the lower face, out at the upper face) / width
	EXPECT_NEAR(m.m_ydot[n(0) * 2], jBoard / 0.01 + source(0, Q::Source::VOCDesorptionRate), 1e-18);
	EXPECT_NEAR(m.m_ydot[n(4) * 2], jCavity / 0.02, 1e-12 * jCavity / 0.02);
	// with the ambient partial pressure at the surface: nothing
	HYGRION_MODEL::AbstractModuleFlux * boundary = test::fluxModule("BCFluxVOCDiffusion");
	ASSERT_NE(boundary, nullptr);
	state(4, Q::State::PartialPressureVOC) = 1e-7 * RV * 283.15;
	boundary->updateFlux(upper.m_index);
	EXPECT_NEAR(m.m_sideFluxQuantities[upper.m_index][bcflux], 0, 1e-22);
	// a cell that lets no VOC through exchanges none
	state(4, Q::State::PartialPressureVOC) = 0;
	state(4, Q::State::VOCPermeability) = 0;
	boundary->updateFlux(upper.m_index);
	EXPECT_EQ(m.m_sideFluxQuantities[upper.m_index][bcflux], 0);
}


TEST(PollutantWall, SteadyVOCFluxThroughABoardDoesNotDependOnTheSurfaceCells) {
	// 30 mm of gypsum board between room air with 100 ug/m3 of toluene (beta 1e-6 m/s) and clean
	// air (beta 2e-6 m/s), both at 23 C. Steady, the resistances add up:
	// j = p_a / (1/u_1 + d/k + 1/u_2), u = beta / (Rv 296.15 K), k the board's permeability;
	// 1/u_1 : d/k : 1/u_2 = 2.7 : 8.0 : 1.3 (1e10 m/s). Coupling the air to the centres of 5 mm
	// surface cells would leave out 5 mm of the board's 30 and compute 12.5 % more.
	struct Case {
		const char *	name;
		std::string		steps;
		unsigned int	n;
	};
	const Case cases[] = {
		{"6 cells of 5 mm", test::steps(6, 0.005), 6},
		{"two cells of 15 mm", "0.015 0.015", 2},
		{"0.1 mm surface cells", "0.0001 0.0049 " + test::steps(4, 0.005) + " 0.0049 0.0001", 8},
	};
	const double u1 = 1e-6 / (RV * 296.15);
	const double u2 = 2e-6 / (RV * 296.15);
	const double pa = 1e-7 * RV * 296.15;
	const double j = pa / (1 / u1 + 0.03 / K_BOARD_23 + 1 / u2);
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		test::TempDir dir;
		VocWall wall;
		wall.tightCell = false;
		wall.p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">100</KOR:Parameter>";
		wall.p.m_boundary = vocCondition("Room", "Exchange", 1e-6, climateReference("VOCDensity", "100 µg/m3")
																	 + climateReference("Temperature", "23 C"))
							+ vocCondition("Outside", "Exchange", 2e-6, climateReference("VOCDensity", "0 µg/m3")
																		  + climateReference("Temperature", "23 C"));
		wall.leftConditions = bcReference("Room");
		wall.rightConditions = bcReference("Outside");
		std::string text = wall.text(dir);
		// the board alone, on the case's grid
		const std::string last = std::to_string(c.n - 1);
		const auto replace = [&text](const std::string & from, const std::string & to) {
			const std::size_t at = text.find(from);
			ASSERT_NE(at, std::string::npos) << from;
			text.replace(at, from.size(), to);
		};
		replace(wall.p.m_xSteps, c.steps);
		replace(test::assignment("Material", "Element", "Board", "0 0 2 0")
				+ test::assignment("Material", "Element", "Cavity", "3 0 4 0"),
				test::assignment("Material", "Element", "Board", "0 0 " + last + " 0"));
		replace(test::assignment("Interface", "Right", "Right", "4 0 4 0"),
				test::assignment("Interface", "Right", "Right", last + " 0 " + last + " 0"));
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::MessageCapture messages;
		try {
			test::initModel(model, args, dir.writeFile("board.h6p", text));
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		test::runToEnd(model);
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_nElements, c.n);
		ASSERT_EQ(m.m_nSides, c.n + 1);
		// the gas equation's flux of every side, inner diffusion and surface exchange alike
		for (unsigned int s = 0; s < m.m_nSides; ++s)
			EXPECT_NEAR(m.m_sideFluxQuantities[s][0] / j, 1, 1e-4) << s;
		// the first cell's centre lies 1/u_1 + Delta/(2 k) from the room air
		const HYGRION::Element & first = m.m_elements[0];
		const double pFirst = pa - j * (1 / u1 + first.m_dx / (2 * K_BOARD_23));
		EXPECT_NEAR(test::state(first.m_n, Q::State::PartialPressureVOC) / pFirst, 1, 1e-4);
	}
}


TEST_F(PollutantModulesTest, BoundaryVOCConditionChecks) {
	const std::string density = climateReference("VOCDensity", "100 µg/m3");
	const std::string temperature = climateReference("Temperature", "10 C");
	const char * const FUNC_ID = "[ModuleBCFluxVOCDiffusion::prepareCalculations]";
	struct Case {
		const char *	name;
		std::string		condition;
		std::string		error;		///< first message; empty: set-up succeeds
	};
	const Case cases[] = {
		{"no VOC density", vocCondition("Room", "Exchange", 2e-3, temperature),
		 "Invalid reference in boundary condition 'Room' with type 'VOC diffusion'.\n"
		 "A climate condition of type 'VOC density (concentration) in gas phase' needs to be specified."},
		{"other kind", vocCondition("Room", "ExchangeVelocity", 2e-3, density + temperature),
		 "Invalid kind type of the boundary condition 'Room' with type 'VOC diffusion'."},
		{"no coefficient",
		 "\t\t\t<BoundaryCondition name=\"Room\" type=\"VOCDiffusion\" kind=\"Exchange\">\n" + density + temperature
		 + "\t\t\t</BoundaryCondition>\n",
		 "Missing parameter 'Exchange coefficient for still air' [Exchange coefficient for still air] in boundary "
		 "condition 'Room'."},
		{"no temperature: a warning", vocCondition("Room", "Exchange", 2e-3, density), ""},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		VocWall wall;
		wall.tightCell = false;
		wall.p.m_boundary = c.condition;
		wall.rightConditions = bcReference("Room");
		m_messages.m_entries.clear();
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::TempDir dir;
		const std::string file = dir.writeFile("wall.h6p", wall.text(dir));
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
		if (c.error.empty()) {
			ASSERT_FALSE(error) << error->msgStack();
			bool warned = false;
			for (const test::MessageCapture::Entry & e : m_messages.m_entries)
				if (e.functionId == FUNC_ID)
					warned |= e.text == "Temperature not specified for VOC diffusion boundary condition, assuming "
									   "reference temperature of 23 C." && e.type == KOR::MSG_WARNING;
			EXPECT_TRUE(warned);
			continue;
		}
		ASSERT_TRUE(error);
		EXPECT_EQ(error->messages().front().m_what, c.error);
		EXPECT_EQ(error->messages().front().m_where, FUNC_ID);
	}
}


TEST_F(PollutantModulesTest, PredefinedVOCSource) {
	const auto vocSource = [](const std::string & name, const std::string & climate) {
		return "\t\t\t<FieldCondition name=\"" + name + "\" type=\"VOCSource\">\n" + climate
			   + "\t\t\t</FieldCondition>\n";
	};
	{
		// 2 mg/m3s on cells 1..2, replaced by 5 mg/m3s on cell 2 (assigned later)
		VocWall wall;
		wall.fieldConditions = vocSource("Emission", climateReference("VOCSource", "2 mg/m3s"))
							   + vocSource("Stronger", climateReference("VOCSource", "5 mg/m3s"));
		wall.p.m_assignments = test::assignment("FieldCondition", "Element", "Emission", "1 0 2 0")
							   + test::assignment("FieldCondition", "Element", "Stronger", "2 0 2 0");
		const std::optional<KOR::Exception> error = init(wall);
		ASSERT_FALSE(error) << error->msgStack();
		const double expected[] = {0, 2e-6, 5e-6, 0, 0, 0};
		for (unsigned int i = 0; i < 6; ++i)
			EXPECT_NEAR(source(i, Q::Source::VOCSource), expected[i], 1e-18) << i;
		// summed into the gas equation of cell 1 (no VOC anywhere: no flux, no exchange)
		EXPECT_NEAR(ModelImpl::m_self->m_ydot[n(1) * 2], 2e-6, 1e-18);
	}
	// a condition without its climate reference is refused, also when a later one overrides it
	VocWall wall;
	wall.fieldConditions = vocSource("Broken", "") + vocSource("Emission", climateReference("VOCSource", "2 mg/m3s"));
	wall.p.m_assignments = test::assignment("FieldCondition", "Element", "Broken", "1 0 2 0")
						   + test::assignment("FieldCondition", "Element", "Emission", "1 0 2 0");
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	const std::string file = m_dir.writeFile("broken.h6p", wall.text(m_dir));
	const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
	ASSERT_TRUE(error);
	EXPECT_EQ(error->messages().front().m_what, "Missing reference in field condition 'Broken' with type 'Simple "
				"VOC/pollutant source'.\nA climate condition of type 'Pollutant production rate' needs to be specified.");
	EXPECT_EQ(error->messages().front().m_where, "[ModuleSourceVOC::prepareCalculations]");
}


TEST_F(PollutantModulesTest, CombinedModulesWithPollutantBalance) {
	// 1000 mg/m3 adsorbed on the board, 20 C initial temperature, isothermal reference 10 C
	struct Case {
		const char *	module;
		unsigned int	nEquations;
		bool			heat;		///< handed out as the heat balance (else as the pollutant balance)
		bool			air;
	};
	const Case cases[] = {
		{"BEHeatPollutant", 3, true, false},
		{"BEHeatAirPollutant", 3, true, true},
		{"BEAirPollutant", 2, false, true},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.module);
		VocWall wall;
		wall.module = c.module;
		wall.extraSimulation = test::simulationParameter("IsothermalTRef", "C", 10);
		wall.p.m_initial = vocMass("Emission", 1000);
		wall.p.m_assignments = test::assignment("InitialCondition", "Element", "Emission", "0 0 2 0");
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::TempDir dir;
		const std::string file = dir.writeFile("wall.h6p", wall.text(dir));
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
		ASSERT_FALSE(error) << error->msgStack();
		ModelImpl & m = *ModelImpl::m_self;
		m.setTime(0);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);

		// the pointer the registry handed out, and the parts found by type tests
		HYGRION_MODEL::AbstractModuleBE * be = m.m_moduleBE.get();
		EXPECT_STREQ(be->identifier(), c.module);
		EXPECT_EQ(be->nEquations(), c.nEquations);
		HYGRION_MODEL::ModuleBEPollutant * pollutant = dynamic_cast<HYGRION_MODEL::ModuleBEPollutant *>(be);
		ASSERT_NE(pollutant, nullptr);
		EXPECT_EQ(dynamic_cast<HYGRION_MODEL::ModuleBEHeat *>(be) != nullptr, c.heat);
		if (c.heat)
			EXPECT_EQ(be, static_cast<HYGRION_MODEL::AbstractModuleBE *>(dynamic_cast<HYGRION_MODEL::ModuleBEHeat *>(be)));
		else
			EXPECT_EQ(be, static_cast<HYGRION_MODEL::AbstractModuleBE *>(pollutant));
		EXPECT_EQ(dynamic_cast<HYGRION_MODEL::ModuleBEAir *>(be) != nullptr, c.air);

		// layout: energy first, then gas and adsorbed VOC
		const unsigned int p0 = c.heat ? 1 : 0;
		std::vector<unsigned int> types(m.m_balanceEquationTypes.begin(), m.m_balanceEquationTypes.end());
		std::vector<unsigned int> expectedTypes;
		if (c.heat)
			expectedTypes.push_back(HYGRION_MODEL::BET_HEAT);
		expectedTypes.push_back(HYGRION_MODEL::BET_POLLUTANT);
		expectedTypes.push_back(HYGRION_MODEL::BET_POLLUTANT + 1);
		EXPECT_EQ(types, expectedTypes);
		const double rhoC = 1800 * 850;			// J/m3K of the test brick, no u(T) table
		for (unsigned int i = 0; i < 3; ++i) {
			if (c.heat) {
				EXPECT_NEAR(y0(i, 0), rhoC * 293.15, 1e-6) << i;
			}
			EXPECT_EQ(y0(i, p0), 0) << i;
			EXPECT_NEAR(y0(i, p0 + 1), 1e-3, 1e-15) << i;
		}

		// the VOC states at the element temperature (20 C) with a heat balance, else at 23 C
		const double rhoEq = c.heat ? 1e-3 * RHOSAT_20 / (K_GYPSUM * RHOSAT_23) : 1e-3 / K_GYPSUM;
		const double T = c.heat ? 293.15 : 296.15;
		for (unsigned int i = 0; i < 3; ++i) {
			EXPECT_NEAR(source(i, Q::Source::VOCDesorptionRate), rhoEq * 0.1 / 0.01, 1e-15) << i;
			// Dair(T) Dm K / (Dair(23 C) Rv T)
			const double dair = 7.6e-6 + 2.4e-6 * (T - 273.15) / 50;
			EXPECT_NEAR(state(i, Q::State::VOCPermeability) / (dair * 1e-9 * K_GYPSUM / (DAIR_23 * RV * T)), 1, 1e-12)
				<< i;
		}
		if (c.air) {
			for (unsigned int i = 0; i < 6; ++i) {
				EXPECT_EQ(state(i, Q::State::GasPressure), 101325) << i;
				EXPECT_EQ(state(i, Q::State::AirPermeability), 1e-12) << i;	// dry KG of the materials
			}
		}
		if (!c.heat) {	// the air-flow solver's temperature: the isothermal reference
			EXPECT_NEAR(state(0, Q::State::Temperature), 283.15, 1e-9);
		}

		// reached through its pollutant part, the module runs every step of its balances
		if (c.heat) {
			std::vector<double> y(m.m_y0.begin() + n(0) * 3, m.m_y0.begin() + n(0) * 3 + 3);
			y[0] = rhoC * 303.15;
			ASSERT_EQ(pollutant->updateStates(n(0), y.data()), 0);
			EXPECT_NEAR(state(0, Q::State::Temperature), 303.15, 1e-9);
			// 30 C: rhosat 0.1409 + 0.2809 * 5 / 25 = 0.19708 kg/m3
			EXPECT_NEAR(source(0, Q::Source::VOCDesorptionRate),
						1e-3 * (0.1409 + 0.2809 * 5 / 25) / (K_GYPSUM * RHOSAT_23) * 0.1 / 0.01, 1e-15);
		}
	}
}


TEST_F(PollutantModulesTest, HeatAirPollutantWallCarriesHeatAndVOCWithTheAir) {
	// board (KG 1e-8 s) and cavity (KG 1e-6 s) at 20 C, 1000 mg/m3 adsorbed on the board; air of
	// 0 C with 500 ug/m3 toluene pressed in at the board's back (101425 Pa), out at the cavity's
	// side (101325 Pa, 23 C), both with the exchange coefficient 1e-6 s/m; the cavity's side also
	// exchanges VOC by diffusion
	VocWall wall;
	wall.module = "BEHeatAirPollutant";
	wall.tightCell = false;
	const std::string from = "KG                       = 1e-12 s";
	wall.boardText.replace(wall.boardText.find(from), from.size(), "KG                       = 1e-08 s");
	wall.cavityText.replace(wall.cavityText.find(from), from.size(), "KG                       = 1e-06 s");
	auto air = [](const std::string & name, const std::string & pressure, const std::string & temperature,
				  const std::string & voc) {
		return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"AirConvection\" kind=\"Exchange\">\n"
			   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">1e-6</KOR:Parameter>\n"
			   + climateReference("GasPressure", pressure + " Pa") + climateReference("Temperature", temperature + " C")
			   + climateReference("VOCDensity", voc + " µg/m3") + "\t\t\t</BoundaryCondition>\n";
	};
	wall.p.m_boundary = air("Back air", "101425", "0", "500") + air("Front air", "101325", "23", "0")
						+ vocCondition("Outside", "Exchange", 2e-3, climateReference("VOCDensity", "0 µg/m3")
																	 + climateReference("Temperature", "23 C"));
	wall.leftConditions = bcReference("Back air");
	wall.rightConditions = bcReference("Front air") + bcReference("Outside");
	wall.p.m_initial = vocMass("Emission", 1000);
	wall.p.m_assignments = test::assignment("InitialCondition", "Element", "Emission", "0 0 2 0");
	const std::optional<KOR::Exception> error = init(wall);
	ASSERT_FALSE(error) << error->msgStack();
	ModelImpl & m = *ModelImpl::m_self;

	// the air balance is part of the model, with the air convection of heat and VOC
	EXPECT_EQ(m.m_balanceEquationFlags, HYGRION_MODEL::BET_HEAT | HYGRION_MODEL::BET_POLLUTANT
										| (HYGRION_MODEL::BET_POLLUTANT + 1) | HYGRION_MODEL::BET_AIR);
	for (const char * id : {"FluxAirConvectionEnthalpy", "FluxAirConvectionVOC", "BCFluxAirConvectionEnthalpy",
							"BCFluxAirConvectionVOC"})
		EXPECT_NE(test::fluxModule(id), nullptr) << id;

	// the first new time: the air field. Resistances in series (m/s): 1e6 outside, 0.005/1e-8 in
	// the outer half of the board's first cell, 0.01/1e-8 twice in the board, 0.005/1e-8 +
	// 0.01/1e-6 from board to cavity, 0.02/1e-6 in the cavity, 0.01/1e-6 in the outer half of
	// the cavity's last cell, 1e6 outside: 5.04e6 for 100 Pa
	ASSERT_EQ(m.setTime(3600), STEPRA::ModelInterface::CalculationSuccess);
	m.setY(m.m_y0.data());
	ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	const double F = 100 / 5.04e6;
	const HYGRION::Side & lower = *cell(0).m_sides[0];
	const HYGRION::Side & upper = *cell(4).m_sides[1];
	ASSERT_NE(lower.m_interface, nullptr);
	ASSERT_NE(upper.m_interface, nullptr);
	auto bcFlux = [&](const HYGRION::Side & s, const char * name) {
		return m.m_sideFluxQuantities[s.m_index][test::slot(KOR::Quantity::BCFLUX, name)];
	};
	EXPECT_NEAR(bcFlux(lower, Q::Flux::FluxAirConvection), F, 1e-9 * F);
	EXPECT_NEAR(bcFlux(upper, Q::Flux::FluxAirConvection), F, 1e-9 * F);
	// in: the outside air at 0 C and 101425 Pa (1.293334 kg/m3) with its toluene; out: the
	// cavity's air at 20 C
	EXPECT_NEAR(bcFlux(lower, Q::Flux::FluxEnthalpyAirConvection), F * 1006 * 273.15, 1e-9);
	EXPECT_NEAR(bcFlux(lower, Q::Flux::FluxVOCConvection), F * 5e-7 / 1.293334, 1e-6 * F * 5e-7);
	EXPECT_NEAR(bcFlux(upper, Q::Flux::FluxEnthalpyAirConvection), F * 1006 * 293.15, 1e-9);
	// the board's air carries its toluene into the cavity
	const HYGRION::Side & boardCavity = *cell(2).m_sides[1];
	const double rhoBoard = state(2, Q::State::IntrinsicVOCDensity);
	const double pgBoard = state(2, Q::State::GasPressure);
	EXPECT_NEAR(pgBoard, 101425 - F * (1e6 + 0.005 / 1e-8 + 0.02 / 1e-8), 1e-6);
	EXPECT_NEAR(m.m_sideFluxQuantities[boardCavity.m_index][test::slot(KOR::Quantity::FLUX, Q::Flux::FluxVOCConvection)],
				F * rhoBoard * 287.1 * 293.15 / pgBoard, 1e-9 * F * rhoBoard);

	// energy and VOC (gas and adsorbed) balances: what the elements store is what comes in
	// through the boundary sides (a boundary side's flux points into the construction at the
	// lower boundary, out of it at the upper); round-off measured against the gross exchange,
	// the boundary fluxes and what each element stores (the board's phase exchange)
	ASSERT_EQ(m.m_nEquations, 3u);
	const std::vector<std::vector<unsigned int> > balances = { {0}, {1, 2} };
	for (const std::vector<unsigned int> & equations : balances) {
		double stored = 0, inflow = 0, gross = 0;
		for (unsigned int k : equations) {
			for (const HYGRION::Element & e : m.m_elements) {
				stored += e.m_V * m.m_ydot[3 * e.m_n + k];
				gross += std::fabs(e.m_V * m.m_ydot[3 * e.m_n + k]);
			}
			for (const HYGRION::Side & s : m.m_sides) {
				if (s.m_interface == nullptr)
					continue;
				const double q = m.m_sideFluxQuantities[s.m_index][k] * s.m_area;
				inflow += s.m_rightElement != nullptr ? q : -q;
				gross += std::fabs(q);
			}
		}
		ASSERT_GT(gross, 0) << equations.front();
		EXPECT_NEAR(stored, inflow, 1e-12 * gross) << equations.front();
	}
}


TEST_F(PollutantModulesTest, CombinedModuleSetUpErrors) {
	struct Case {
		const char *	module;
		std::string		lambdaSelection;
		std::string		simulation;
		std::vector<std::string> first;		///< the first two messages and their function ids
	};
	const std::string tRef = test::simulationParameter("IsothermalTRef", "C", 10);
	const Case cases[] = {
		// the heat base fails on the first element: the element number is added
		{"BEHeatPollutant", "LambdaDesign", tRef,
		 {"Error computing initial conditions in element #0.", "[ModuleBEHeatPollutant::setInitialConditions]"}},
		{"BEHeatAirPollutant", "LambdaDesign", tRef,
		 {"Error computing initial conditions in element #0.", "[ModuleBEHeatAirPollutant::setInitialConditions]"}},
		// the air-flow solver reads the isothermal reference temperature (20 C unless given)
		{"BEAirPollutant", "LambdaDry", test::simulationParameter("IsothermalTRef", "C", 150),
		 {"Invalid isothermal reference temperature, 150 K <= T <= 373.15 K.", "[ModuleBEAirPollutant::checkParameters]"}},
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.module);
		VocWall wall;
		wall.module = c.module;
		wall.p.m_lambdaSelection = c.lambdaSelection;
		wall.extraSimulation = c.simulation;
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		test::TempDir dir;
		const std::string file = dir.writeFile("wall.h6p", wall.text(dir));
		const std::optional<KOR::Exception> error = test::exceptionOf([&] { test::initModel(model, args, file); });
		ASSERT_TRUE(error);
		const std::vector<KOR::Exception::MsgInfo> stack(error->messages().begin(), error->messages().end());
		bool found = false;
		for (const KOR::Exception::MsgInfo & info : stack)
			found |= info.m_what == c.first[0] && info.m_where == c.first[1];
		EXPECT_TRUE(found) << error->msgStack();
	}
}


TEST_F(PollutantModulesTest, VOCCarriedByTheAirFlow) {
	// the air and pollutant balance selects the VOC convection module; its upwind flux by hand
	VocWall wall;
	wall.module = "BEAirPollutant";
	wall.extraSimulation = test::simulationParameter("IsothermalTRef", "C", 20);
	const std::optional<KOR::Exception> error = init(wall);
	ASSERT_FALSE(error) << error->msgStack();
	const ModelImpl & m = *ModelImpl::m_self;
	HYGRION_MODEL::AbstractModuleFlux * convection = test::fluxModule("FluxAirConvectionVOC");
	ASSERT_NE(convection, nullptr);
	const HYGRION::Side & s = *cell(2).m_sides[1];		// board | cavity
	// the dry-air mass flux passes F_a / rho_air m3 of air, rho_air = p_g / (287.1 T) of the
	// upwind element: the board at the isothermal 20 C and 101325 Pa (1.203909 kg/m3), the cavity
	// set to 30 C and 100000 Pa (1.148971 kg/m3)
	EXPECT_NEAR(state(2, Q::State::Temperature), 293.15, 1e-12);
	EXPECT_NEAR(state(2, Q::State::GasPressure), 101325, 1e-9);
	state(3, Q::State::Temperature) = 303.15;
	state(3, Q::State::GasPressure) = 100000;
	state(2, Q::State::IntrinsicVOCDensity) = 4e-4;
	state(3, Q::State::IntrinsicVOCDensity) = 1e-4;
	double * f = m.m_sideFluxQuantities[s.m_index];
	const unsigned int fa = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxAirConvection);
	const unsigned int fv = test::slot(KOR::Quantity::FLUX, Q::Flux::FluxVOCConvection);
	const double cases[][2] = { {1e-6, 1e-6 * 4e-4 / 1.203909}, {-2e-6, -2e-6 * 1e-4 / 1.148971}, {0, 0} };
	for (const auto & c : cases) {
		f[fa] = c[0];
		convection->updateFlux(s.m_index);
		EXPECT_NEAR(f[fv], c[1], 1e-6 * std::fabs(c[1])) << c[0];
	}
	// a new time: the air part computes the pressure field of the closed wall (no flow) from the
	// temperature state it is given, the isothermal reference
	ModelImpl & model = *ModelImpl::m_self;
	model.setTime(3600);
	ASSERT_EQ(model.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	EXPECT_NE(dynamic_cast<HYGRION_MODEL::ModuleBEAir *>(model.m_moduleBE.get())->m_airSolver, nullptr);
	for (unsigned int i = 0; i < 6; ++i)
		EXPECT_NEAR(state(i, Q::State::GasPressure), 101325, 1e-6) << i;
	EXPECT_EQ(f[fa], 0);
}


namespace {

/*! The emission case: a gypsum board of 30 mm loaded with 1000 mg/m3 of adsorbed toluene behind
	an air cavity of 40 mm, the cavity open to outside air free of toluene (beta 2e-3 m/s, 23 C).
	Without air flow ('airFlow' false) the board's back is tight. With air flow the model has the
	air balance (isothermal at 23 C) and outside air free of toluene is pressed through board and
	cavity: 100 Pa more at the board's back than at the cavity's side (exchange 1e-6 s/m on both
	sides, KG 1e-8 s in the board, 1e-6 s in the cavity: a dry-air flux of about 100 / 5e6 kg/m2s,
	some 300 pore volumes of the board in two days). The air flushes the board's pores into the
	cavity, so that the whole load leaves; about 1 % of it leaves with the air.
	Two days in steps of at most 10 min, hourly outputs: the change of the VOC mass in the wall
	(gas and adsorbed, space integrals) equals the time integral of the boundary VOC fluxes, within
	1e-3 of the gross exchange.
*/
void runEmissionCase(bool airFlow) {
	test::TempDir dir;
	VocWall wall;
	wall.tightCell = false;
	wall.p.m_end = "<KOR:Parameter name=\"End\" unit=\"d\">2</KOR:Parameter>";
	wall.p.m_solverParameters = "\t\t\t<KOR:Parameter name=\"MaxTimeStep\" unit=\"min\">10</KOR:Parameter>\n";
	wall.p.m_initial = vocMass("Emission", 1000);
	wall.p.m_boundary = vocCondition("Outside", "Exchange", 2e-3, climateReference("VOCDensity", "0 µg/m3")
																 + climateReference("Temperature", "23 C"));
	wall.rightConditions = bcReference("Outside");
	if (airFlow) {
		wall.module = "BEAirPollutant";
		wall.extraSimulation = test::simulationParameter("IsothermalTRef", "C", 23);
		const std::string from = "KG                       = 1e-12 s";
		wall.boardText.replace(wall.boardText.find(from), from.size(), "KG                       = 1e-08 s");
		wall.cavityText.replace(wall.cavityText.find(from), from.size(), "KG                       = 1e-06 s");
		auto air = [](const std::string & name, const std::string & pressure) {
			return "\t\t\t<BoundaryCondition name=\"" + name + "\" type=\"AirConvection\" kind=\"Exchange\">\n"
				   "\t\t\t\t<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"s/m\">1e-6</KOR:Parameter>\n"
				   + climateReference("GasPressure", pressure + " Pa") + climateReference("Temperature", "23 C")
				   + climateReference("VOCDensity", "0 µg/m3") + "\t\t\t</BoundaryCondition>\n";
		};
		wall.p.m_boundary += air("Back air", "101425") + air("Front air", "101325");
		wall.leftConditions = bcReference("Back air");
		wall.rightConditions += bcReference("Front air");
	}
	auto output = [](const std::string & name, const std::string & quantity, const std::string & unit,
					 const std::string & time, const std::string & space) {
		return "\t\t\t<OutputFile name=\"" + name + "\">\n"
			   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
			   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
			   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
			   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
			   "\t\t\t</OutputFile>\n";
	};
	std::string outputs = output("gas", "VOCMassDensityGas", "kg", "None", "Integral")
						  + output("adsorbed", "VOCMassDensityAdsorbed", "kg", "None", "Integral")
						  + output("gain", "FluxVOCDiffusion", "kg/m2", "Integral", "Single")
						  + output("flux", "FluxVOCDiffusion", "kg/m2s", "None", "Single");
	wall.p.m_assignments = test::assignment("InitialCondition", "Element", "Emission", "0 0 2 0")
						   + test::assignment("Output", "Element", "gas", "0 0 4 0")
						   + test::assignment("Output", "Element", "adsorbed", "0 0 4 0")
						   + test::assignment("Output", "Right", "gain", "4 0 4 0")
						   + test::assignment("Output", "Right", "flux", "4 0 4 0");
	if (airFlow) {
		outputs += output("carried out", "FluxVOCConvection", "kg/m2", "Integral", "Single")
				   + output("carried in", "FluxVOCConvection", "kg/m2", "Integral", "Single");
		wall.p.m_assignments += test::assignment("Output", "Right", "carried out", "4 0 4 0")
								+ test::assignment("Output", "Left", "carried in", "0 0 0 0");
	}
	wall.p.m_extraSections = "\t<Outputs>\n\t\t<OutputGrids>\n\t\t\t<OutputGrid name=\"hourly\">\n\t\t\t\t<Interval>\n"
							 "\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
							 "\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
							 "\t\t\t\t</Interval>\n\t\t\t</OutputGrid>\n\t\t</OutputGrids>\n\t\t<OutputFiles>\n"
							 + outputs + "\t\t</OutputFiles>\n\t</Outputs>\n";
	const std::string file = dir.writeFile("wall.h6p", wall.text(dir));
	test::MessageCapture messages;
	HYGRION_MODEL::Model model;
	HYGRION::ArgParser args;
	try {
		test::initModel(model, args, file);
	}
	catch (KOR::Exception & ex) {
		FAIL() << ex.msgStack();
	}
	const std::vector<double> yEnd = test::runToEnd(model);

	const std::string results = dir.path() + "/wall/results/";
	const test::Rows gas = test::readRows(results + "gas.h6o");
	const test::Rows adsorbed = test::readRows(results + "adsorbed.h6o");
	const test::Rows gain = test::readRows(results + "gain.h6o");
	const test::Rows flux = test::readRows(results + "flux.h6o");
	ASSERT_EQ(gas.times.size(), 2u * 24 + 1);
	for (const test::Rows * r : {&adsorbed, &gain, &flux})
		ASSERT_EQ(r->times, gas.times);
	// the cells are 1 m high and deep: a surface of 1 m2, 3e-5 kg at the start
	EXPECT_NEAR(gas.values.front()[0] + adsorbed.values.front()[0], 0.03 * 1e-3, 1e-15);
	const double stored = gas.values.back()[0] + adsorbed.values.back()[0] - gas.values.front()[0]
						  - adsorbed.values.front()[0];
	double inflow = gain.values.back()[0] - gain.values.front()[0];
	// the VOC leaves only: the gross exchange is what left (the hourly samples miss the
	// steep start, so their sum is no measure of it)
	for (std::size_t i = 1; i < gas.times.size(); ++i)
		EXPECT_LE(flux.values[i][0], 0) << i;
	if (airFlow) {
		// clean air comes in at the back and carries nothing; the air that leaves through the
		// cavity carries a share of the VOC out
		const test::Rows in = test::readRows(results + "carried in.h6o");
		const test::Rows out = test::readRows(results + "carried out.h6o");
		ASSERT_EQ(in.times, gas.times);
		ASSERT_EQ(out.times, gas.times);
		EXPECT_EQ(in.values.back()[0], 0);
		const double carried = out.values.back()[0] - out.values.front()[0];
		EXPECT_LT(carried, 0);
		EXPECT_GT(carried / inflow, 0.005) << "carried " << carried << ", diffusion " << inflow;
		::testing::Test::RecordProperty("carriedFraction", std::to_string(carried / (inflow + carried)));
		inflow += carried;
	}
	const double gross = std::fabs(inflow);
	// a sizeable part of the load has left (two thirds)
	EXPECT_LT(stored, -0.5 * 3e-5);
	// the conserved quantities at the end agree with the space integrals
	const ModelImpl & m = *ModelImpl::m_self;
	double total = 0;
	for (unsigned int e = 0; e < m.m_nElements; ++e)
		total += (yEnd[2 * e] + yEnd[2 * e + 1]) * m.m_elements[e].m_V;
	EXPECT_NEAR(total, gas.values.back()[0] + adsorbed.values.back()[0], 1e-6 * 3e-5);
	// (the outputs' time integrals are trapezoid sums over the steps, the stored change the
	// integrator's own quadrature of the same fluxes: they differ by about 3e-4 of the exchange)
	EXPECT_LT(std::fabs(stored - inflow), 1e-3 * gross)
		<< "stored " << stored << ", inflow " << inflow << ", relative " << (stored - inflow) / gross;
	::testing::Test::RecordProperty("relativeImbalance", std::to_string((stored - inflow) / gross));
	::testing::Test::RecordProperty("emittedFraction", std::to_string(-stored / 3e-5));
}

} // namespace


TEST(PollutantWall, EmissionCaseClosesVOCMassBalance) {
	runEmissionCase(false);
}


TEST(PollutantWall, EmissionCaseWithAirFlowClosesVOCMassBalance) {
	runEmissionCase(true);
}


namespace {

/*! A heat and pollutant wall with 500 mg/m3 of gas in the cavity, whose air is exchanged once per
	hour with outside air of 0 C, clean or with 100 mg/m3 of VOC.
*/
class AirChangeVOCTest : public PollutantModulesTest {
protected:
	void check(bool outsideVOC) {
		VocWall wall;
		wall.module = "BEHeatPollutant";
		wall.p.m_initial = vocMass("Cavity air", 500);
		wall.fieldConditions = "\t\t\t<FieldCondition name=\"Ventilation\" type=\"AirChange\">\n"
							   + climateReference("FluidChangeRate", "1 1/h") + climateReference("Temperature", "0 C")
							   + (outsideVOC ? climateReference("VOCDensity", "100 mg/m3") : std::string())
							   + "\t\t\t</FieldCondition>\n";
		wall.p.m_assignments = test::assignment("InitialCondition", "Element", "Cavity air", "3 0 4 0")
							   + test::assignment("FieldCondition", "Element", "Ventilation", "3 0 4 0");
		const std::optional<KOR::Exception> error = init(wall);
		ASSERT_FALSE(error) << error->msgStack();
		// (rho_out - rho_in) n: without VOCDensity the outside air is clean
		const double expected = ((outsideVOC ? 1e-4 : 0) - 5e-4) / 3600;
		for (unsigned int i = 0; i < 6; ++i)
			EXPECT_NEAR(source(i, Q::Source::VOCLoadAirChange), i >= 3 && i <= 4 ? expected : 0, 1e-18) << i;
		// cell 4 exchanges nothing with its neighbours (same density in cell 3, VOC-tight cell 5):
		// its gas equation (after the energy equation) changes by the air change alone
		const ModelImpl & m = *ModelImpl::m_self;
		ASSERT_EQ(m.m_nEquations, 3u);
		EXPECT_NEAR(m.m_ydot[n(4) * 3 + 1], expected, 1e-18);
		EXPECT_EQ(m.m_ydot[n(4) * 3 + 2], 0);
	}
};

} // namespace


TEST_F(AirChangeVOCTest, CleanOutsideAirRemovesTheCavitysVOC) {
	check(false);
}


TEST_F(AirChangeVOCTest, OutsideVOCDensityEntersWithTheAir) {
	check(true);
}
