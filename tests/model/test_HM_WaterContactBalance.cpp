// Columns under liquid water contact close their moisture balance on every surface grid: the
// change of the water they hold (space integral of "MoistureMassDensity") equals the time
// integral of the reported surface flux ("FluxLiquidConvection" at the wetted side) within
// 0.5 %, and no element holds more than its effective saturation. The columns: the calcium
// silicate board of HAMSTAD benchmark 5 and the load-bearing masonry of benchmark 4, initially at
// 20 C and 50 % RH, water (pressure head 0 m) at one end, the other end closed; surface elements
// of 0.01, 0.1 and 1 mm growing by 20 % to 5 mm. Independent of the balance: the calcium
// silicate takes up what its water absorption coefficient AW says (AW sqrt(t) within 3 %), and
// every column takes up in proportion to sqrt(t) (after 24 h sqrt(24) times what it took after
// 1 h), as a semi-infinite medium under a fixed surface saturation does.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include <STEPRA_IntegratorSundialsCVODE.h>

#include "HeatWallProject.h"
#include "HygrothermalWallProject.h"
#include "OutputFixture.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

using HYGRION_MODEL::ModelImpl;

namespace {

struct Material {
	const char *	name;
	std::string		file;
	double			thetaEff;	///< m3/m3, as the file says (THETA_POR is the same)
	double			aw;			///< kg/m2s^0.5; 0: the file gives none
};

const Material CALCIUM_SILICATE = {"CalciumSilicate",
	std::string(HYGRION_TEST_DATA_DIR) + "/../../resources/DB_materials/HAMSTAD_BM5_CalciumSilicate_1008.m6", 0.871,
	1.5411};
const Material MASONRY = {"Masonry", std::string(HYGRION_TEST_DATA_DIR) + "/model/HAMSTAD_BM4_LOAD.m6", 0.157, 0};

struct Case {
	const Material *	material;
	double				surfaceWidth;	///< m
	double				hours;
	bool				preventOverfilling;
	/*! Column length (m): the wetting front stays well inside it. */
	double				length;
};

std::string caseName(const ::testing::TestParamInfo<Case> & info) {
	const Case & c = info.param;
	return std::string(c.material->name) + "_" + (c.surfaceWidth < 5e-5 ? "0_01" : c.surfaceWidth < 5e-4 ? "0_1" : "1")
		   + "mm_" + std::to_string(static_cast<int>(c.hours)) + "h" + (c.preventOverfilling ? "" : "_Overfilling");
}

std::string output(const std::string & name, const std::string & quantity, const std::string & unit,
				   const std::string & time, const std::string & space)
{
	return "\t\t\t<OutputFile name=\"" + name + "\">\n"
		   "\t\t\t\t<Quantity unit=\"" + unit + "\">" + quantity + "</Quantity>\n"
		   "\t\t\t\t<TimeType>" + time + "</TimeType>\n"
		   "\t\t\t\t<SpaceType>" + space + "</SpaceType>\n"
		   "\t\t\t\t<OutputGrid>hourly</OutputGrid>\n"
		   "\t\t\t</OutputFile>\n";
}

/*! The project of a column, with hourly outputs of the water held ("storage", kg per m2 of
	face), of the time integral of the surface flux ("inflow", kg/m2) and of the largest moisture
	content of all elements so far ("wettest", kg/m3).
*/
test::HeatProject columnProject(const Case & c, unsigned int & n) {
	std::string steps;
	n = 0;
	double x = 0;
	for (double w = c.surfaceWidth; x < c.length; w = std::min(1.2 * w, 0.005)) {
		steps += (steps.empty() ? "" : " ") + KOR::FormatString("%1").arg(w, 0, 'g', 9).str();
		x += w;
		++n;
	}
	const std::string last = std::to_string(n - 1);
	test::HeatProject p;
	p.m_module = "BEHeatMoisture";
	p.m_end = "<KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(c.hours) + "</KOR:Parameter>";
	p.m_lambdaSelection = "LambdaMoistureDependent";
	p.m_extraSimulationParameters = test::defaultRelativeHumidity(50)
									+ test::simulationFlag("UseStrictMaterialChecks", false)
									+ test::simulationFlag("PreventOverfilling", c.preventOverfilling);
	p.m_materials = test::materialReference("M", "${Project Directory}/M_1.m6");
	p.m_xSteps = steps;
	p.m_interfaces = test::detailedInterface("Water", {"Water"});
	p.m_boundary = test::waterContactCondition("Water", "SurfaceValue",
											   "\t\t\t\t<CCReference type=\"PressureHead\">0 m</CCReference>\n"
											   "\t\t\t\t<CCReference type=\"Temperature\">20 C</CCReference>\n");
	p.m_extraSections = "\t<Outputs>\n"
						"\t\t<OutputGrids>\n"
						"\t\t\t<OutputGrid name=\"hourly\">\n"
						"\t\t\t\t<Interval>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"Duration\" unit=\"d\">0</KOR:Parameter>\n"
						"\t\t\t\t\t<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>\n"
						"\t\t\t\t</Interval>\n"
						"\t\t\t</OutputGrid>\n"
						"\t\t</OutputGrids>\n"
						"\t\t<OutputFiles>\n"
						+ output("storage", "MoistureMassDensity", "kg", "None", "Integral")
						+ output("inflow", "FluxLiquidConvection", "kg/m2", "Integral", "Single")
						+ output("wettest", "MoistureMassDensity", "kg/m3", "Max", "Max")
						+ "\t\t</OutputFiles>\n"
						"\t</Outputs>\n";
	p.m_assignments = test::assignment("Material", "Element", "M", "0 0 " + last + " 0")
					  + test::assignment("Interface", "Left", "Water", "0 0 0 0")
					  + test::assignment("Output", "Element", "storage", "0 0 " + last + " 0")
					  + test::assignment("Output", "Left", "inflow", "0 0 0 0")
					  + test::assignment("Output", "Element", "wettest", "0 0 " + last + " 0");
	return p;
}

class WaterContactColumn : public ::testing::TestWithParam<Case> {};

} // namespace


TEST_P(WaterContactColumn, ClosesItsBalanceAndStaysBelowSaturation) {
	const Case & c = GetParam();
	test::MessageCapture messages;
	test::TempDir dir;
	const std::string material = test::readFile(c.material->file);
	ASSERT_FALSE(material.empty()) << c.material->file;
	dir.writeFile("M_1.m6", material);
	unsigned int n = 0;
	const test::HeatProject p = columnProject(c, n);

	std::vector<double> y;
	{
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		try {
			test::initModel(model, args, dir.writeFile("column.h6p", p.text()));
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		// the integrator of water contact runs with order 1
		const STEPRA::IntegratorSundialsCVODE * cvode =
			dynamic_cast<const STEPRA::IntegratorSundialsCVODE *>(ModelImpl::m_self->integratorInterface());
		ASSERT_NE(cvode, nullptr);
		EXPECT_EQ(cvode->m_maxOrder, 1);
		y = test::runToEnd(model);
	}

	const std::string results = dir.path() + "/column/results/";
	const test::Rows storage = test::readRows(results + "storage.h6o");
	const test::Rows inflow = test::readRows(results + "inflow.h6o");
	const test::Rows wettest = test::readRows(results + "wettest.h6o");
	const std::size_t hours = static_cast<std::size_t>(c.hours);
	ASSERT_EQ(storage.times.size(), hours + 1);
	ASSERT_EQ(inflow.times, storage.times);
	ASSERT_EQ(wettest.times, storage.times);

	// the balance after 1 h and at the end: the cells are 1 m high and deep
	for (std::size_t h : {std::size_t(1), hours}) {
		SCOPED_TRACE(std::to_string(h) + " h");
		const double held = storage.values[h][0] - storage.values[0][0];
		const double entered = inflow.values[h][0] - inflow.values[0][0];
		EXPECT_NEAR(held / entered, 1, 0.005) << "held " << held << " kg/m2, entered " << entered << " kg/m2";
		// the file's AW; the surface element and the limit make up to 3 % of difference
		if (c.material->aw > 0) {
			EXPECT_NEAR(entered / (c.material->aw * std::sqrt(3600.0 * h)), 1, 0.03) << entered << " kg/m2";
		}
	}
	if (hours > 1) {
		const double ratio = (inflow.values[hours][0] - inflow.values[0][0]) / (inflow.values[1][0] - inflow.values[0][0]);
		EXPECT_NEAR(ratio / std::sqrt(c.hours), 1, 0.02) << ratio;
	}

	// no element above saturation, at the output times nor in the solver's unknowns at the end
	const double saturated = 1000 * c.material->thetaEff;
	for (std::size_t h = 0; h <= hours; ++h)
		EXPECT_LE(wettest.values[h][0], saturated * (1 + 1e-9)) << h << " h";
	const unsigned int equations = static_cast<unsigned int>(y.size()) / n;
	for (unsigned int e = 0; e < n; ++e)
		EXPECT_LE(y[equations * e + equations - 1], saturated * (1 + 1e-6)) << "element " << e;

	// the set-up says why the option may overfill
	const std::string warning = "PreventOverfilling is off while water is in contact with a surface";
	bool warned = false;
	for (const test::MessageCapture::Entry & e : messages.m_entries)
		warned = warned || (e.type == KOR::MSG_WARNING && e.text.compare(0, warning.size(), warning) == 0);
	EXPECT_EQ(warned, !c.preventOverfilling);
}


INSTANTIATE_TEST_SUITE_P(WaterContact, WaterContactColumn, ::testing::Values(
	Case{&CALCIUM_SILICATE, 1e-5, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-4, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-3, 1, true, 0.2},
	Case{&CALCIUM_SILICATE, 1e-4, 24, true, 1},
	Case{&CALCIUM_SILICATE, 1e-3, 24, true, 1},
	Case{&MASONRY, 1e-5, 1, true, 0.1},
	Case{&MASONRY, 1e-4, 1, true, 0.1},
	Case{&MASONRY, 1e-3, 1, true, 0.1},
	Case{&MASONRY, 1e-4, 24, true, 0.5},
	Case{&MASONRY, 1e-3, 24, true, 0.5},
	// without the limit: the masonry on every grid, the calcium silicate on the default grid
	// (on finer surface elements it overfills, as the set-up warns)
	Case{&MASONRY, 1e-5, 1, false, 0.1},
	Case{&MASONRY, 1e-4, 1, false, 0.1},
	Case{&MASONRY, 1e-3, 1, false, 0.1},
	Case{&MASONRY, 1e-3, 24, false, 0.5},
	Case{&CALCIUM_SILICATE, 1e-3, 1, false, 0.2}), caseName);
