/*
 * Feeds single boundary and climate conditions to the two report helpers and compares the table
 * rows, charts and log messages they produce. The small functions at the top build conditions as a
 * project file would give them, and boundaryLabels() assembles the expected first column of a
 * boundary condition table. Each helper fills its own m_table and adds items to the frame shared
 * by the whole test, so the tests count items relative to an earlier state or over all their
 * cases. The last tests write data files and follow them through readClimateData() into the
 * charts.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QLocale>

#include <gtest/gtest.h>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_KeywordList.h>

#include <QtVela_ReportFrameItemTable.h>

#include "HyrReportFrameBoundaryConditionHelper.h"
#include "HyrReportFrameClimateConditionHelper.h"
#include "ReportHelperTestSupport.h"

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;
typedef std::vector<std::string> Texts;

/*! A boundary condition of the type and kind, changed by 'edit'. */
BC boundaryCondition(BC::condition_t type, BC::kind_t kind, const std::function<void(BC &)> & edit = {}) {
	// Starts from a default condition, so whatever 'edit' leaves alone counts as not given. The
	// edit runs last and can therefore override the type and kind too.
	BC bc;
	bc.m_type = type;
	bc.m_kind = kind;
	// An empty std::function tests as false; calling it would throw std::bad_function_call.
	if (edit)
		edit(bc);
	return bc;
}

void setParameter(BC & bc, BC::para_t p, double value, const char * unit) {
	// The parameter gets its keyword as name, which is what an error message about it quotes, such
	// as 'MinRainTemperature' for a unit that cannot be converted.
	bc.m_para[p] = KOR::Parameter(HYGRION::KeywordList::Keyword("BoundaryCond::para_t", p), value, unit);
}

/*! A flag with its keyword as name and the state, as a project file gives it. */
void setFlag(BC & bc, BC::flag_t f, bool state) {
	bc.m_flag[f].m_name = HYGRION::KeywordList::Keyword("BoundaryCond::flag_t", f);
	bc.m_flag[f].m_state = state;
}

void setParameter(CC & cc, CC::para_t p, double value, const char * unit) {
	// The keyword is looked up in the list of climate parameters. The two enumerations are
	// numbered separately, so the category string has to match the type of 'p'.
	cc.m_para[p] = KOR::Parameter(HYGRION::KeywordList::Keyword("ClimateCond::para_t", p), value, unit);
}

// The climate counterpart of the flag setter above; it sets name and state together for the same
// reason, as a flag without name counts as not given.
void setFlag(CC & cc, CC::flag_t f, bool state) {
	cc.m_flag[f].m_name = HYGRION::KeywordList::Keyword("ClimateCond::flag_t", f);
	cc.m_flag[f].m_state = state;
}

/*! Column 0 of a boundary condition table with these parameter and climate labels. */
Texts boundaryLabels(const Texts & parameters, const Texts & climate) {
	Texts labels = { "<B>Type</B>", "<B>Kind</B>", "<B>Parameter</B>" };
	// A table without parameters still has one row in that block, with an empty label and a note
	// in the second column. The climate block therefore never starts directly below the parameter
	// heading.
	if (parameters.empty())
		labels.push_back("");
	labels.insert(labels.end(), parameters.begin(), parameters.end());
	labels.push_back("<B>Climate data</B>");
	labels.push_back("<B>Kind</B>");
	labels.insert(labels.end(), climate.begin(), climate.end());
	return labels;
}

// Runs the helpers on a frame and page that live as long as one test. Items from several calls
// pile up in m_frame, while a helper's m_table holds the rows of its latest call alone.
class ReportConditionHelpersTest : public test::ReportHelperTest {
protected:
	/*! The rows of the table of 'bc', or none when no item was added. */
	Texts boundaryRows(const BC & bc) {
		HyrReportFrameBoundaryConditionHelper helper(m_report.get(), document());
		// The frame may already hold items of earlier calls, so the count before the call tells
		// whether this one added something and at which index the new item stands.
		const std::size_t before = m_frame->itemCount();
		helper.createItems(bc, m_frame.get(), &m_page, true, width());
		if (m_frame->itemCount() == before)
			return {};
		EXPECT_EQ(m_frame->itemCount(), before + 1);
		EXPECT_NE(dynamic_cast<QtVela::ReportFrameItemTable *>(m_frame->item(before)), nullptr);
		// The texts are copied out of the table because the helper ends with this function.
		return rowTexts(helper.m_table);
	}

	/*! A tabulated-data condition of the quantity reading 'fileName'. */
	static CC tabulated(CC::condition_t type, const std::string & fileName) {
		// A condition built from its type alone has the kind CK_MTEO, so the kind must be set
		// here. Linear interpolation is on by default; tests of stepped data switch it off again.
		CC cc(type);
		cc.m_name = "Data";
		cc.m_kind = CC::CK_TABULATED_DATA;
		cc.m_filename = KOR::Path(fileName);
		setFlag(cc, CC::F_USE_INTERPOLATION, true);
		return cc;
	}
};


TEST_F(ReportConditionHelpersTest, BoundaryConditionLayouts) {
	const Texts temperatureHumidity = { "Temperature", "Relative humidity" };
	const Texts rainModel = { "Horizontal rain flux", "Wind speed", "Wind direction", "Temperature", "Relative humidity" };
	const Texts rainParameters = { "Exposure coefficient", "Min. rain temperature" };
	// A table has 3 rows up to the parameter heading, at least one parameter row, 2 climate
	// heading rows and one row per climate condition. The ASHRAE model with 4 parameters and 5
	// conditions gives 3 + 4 + 2 + 5 = 14, a heat flux without parameters 3 + 1 + 2 + 1 = 7. The
	// number is written out in each case, so that it checks the label lists as well.
	const struct {
		const char *	m_name;
		BC				m_condition;
		unsigned int	m_rows;
		std::string		m_type;
		std::string		m_kind;
		Texts			m_parameters;
		Texts			m_climate;
	} cases[] = {
		{ "heat surface value", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_SURFACEVALUE), 7,
		  "<B>Heat transfer</B>", "<B>Surface value</B>", {}, { "Temperature" } },
		{ "heat flux", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_IMPOSEDFLUX), 7,
		  "<B>Heat transfer</B>", "<B>Surface flux</B>", {}, { "Heat flux" } },
		{ "heat exchange", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_EXCHANGE), 7,
		  "<B>Heat transfer</B>", "<B>Exchange coefficient (const.)</B>", { "Exchange coefficient" }, { "Temperature" } },
		{ "heat exchange by air speed", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_EXCHANGEVELOCITY), 10,
		  "<B>Heat transfer</B>", "<B>Exchange coefficient (air flow dependent)</B>",
		  { "Exchange coefficient", "Slope coefficient", "Exponent" }, { "Temperature", "Air speed" } },
		{ "pipe with power", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_PIPECOLLECTOR, [](BC & bc) {
			// The reference to a power condition alone decides the first climate row: with it the
			// pipe reads a heat loss, without it a supply temperature.
			bc.m_ccReferences[CC::CC_POWER] = "Pump power"; }), 9,
		  "<B>Heat transfer</B>", "<B>Model for pipe with flowing fluid</B>", {},
		  { "Heat loss", "Fluid mass flux", "Pipe exchange coefficient" } },
		{ "pipe without power", boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_PIPECOLLECTOR), 9,
		  "<B>Heat transfer</B>", "<B>Model for pipe with flowing fluid</B>", {},
		  { "Supply temperature", "Fluid mass flux", "Pipe exchange coefficient" } },
		{ "vapour exchange, sd-value 0", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGE, [](BC & bc) {
			// An sd-value of 0 means no coating and gets no row even though the parameter is
			// given: 3 + 1 + 2 + 2 = 8 rows, against 9 with 0.5 m.
			setParameter(bc, BC::P_SD_VALUE, 0, "m"); }), 8,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (const.)</B>", { "Exchange coefficient" }, temperatureHumidity },
		{ "vapour exchange, sd-value 0.5 m", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGE, [](BC & bc) {
			setParameter(bc, BC::P_SD_VALUE, 0.5, "m"); }), 9,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (const.)</B>",
		  { "Exchange coefficient", "sd-value for coating" }, temperatureHumidity },
		{ "vapour exchange, vapour pressure given as off", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGE, [](BC & bc) {
			// A flag that is given but off acts like one that is not given, so temperature and
			// humidity stay.
			setFlag(bc, BC::F_USE_VAPOR_PRESSURE, false); }), 8,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (const.)</B>", { "Exchange coefficient" }, temperatureHumidity },
		{ "vapour exchange with vapour pressure", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGE, [](BC & bc) {
			// Vapour pressure takes the place of temperature and humidity. One climate row goes
			// and the sd-value row comes, so the count is 3 + 2 + 2 + 1 = 8, the same as without
			// either.
			setFlag(bc, BC::F_USE_VAPOR_PRESSURE, true); setParameter(bc, BC::P_SD_VALUE, 0.5, "m"); }), 8,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (const.)</B>",
		  { "Exchange coefficient", "sd-value for coating" }, { "Vapor pressure" } },
		// the flow dependent model has no sd-value row, whatever the sd-value
		{ "vapour exchange by air speed", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGEVELOCITY, [](BC & bc) {
			setParameter(bc, BC::P_SD_VALUE, 0.5, "m"); }), 10,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (ffow dependent)</B>",
		  { "Exchange coefficient", "Slope coefficient", "Exponent" }, temperatureHumidity },
		{ "vapour exchange by air speed with vapour pressure",
		  boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGEVELOCITY, [](BC & bc) {
			setFlag(bc, BC::F_USE_VAPOR_PRESSURE, true); }), 9,
		  "<B>Vapor transfer</B>", "<B>Exchange coefficient (ffow dependent)</B>",
		  { "Exchange coefficient", "Slope coefficient", "Exponent" }, { "Vapor pressure" } },
		{ "rain flux", boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_IMPOSEDFLUX), 8,
		  "<B>Driving rain</B>", "<B>Imposed flux</B>", rainParameters, { "Normal rain flux" } },
		{ "standard rain model", boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_STANDARDRAINMODEL), 12,
		  "<B>Driving rain</B>", "<B>Standard model (ISO 15927-3)</B>", rainParameters, rainModel },
		{ "ASHRAE 160 rain model", boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_ASHRAE160RAINMODEL), 14,
		  "<B>Driving rain</B>", "<B>ASHRAE 160 rain model</B>",
		  { "Rain exposure factor F_E", "Rain deposition factor F_D", "Min. rain temperature",
			"Decrease surface liquid transport" }, rainModel },
		{ "short-wave flux", boundaryCondition(BC::BC_SHORT_WAVE_RADIATION, BC::BK_IMPOSEDFLUX), 7,
		  "<B>Shortwave radiation</B>", "<B>Imposed flux</B>", { "Absorption coefficient" }, { "Normal shortwave radiation flux" } },
		{ "sun model", boundaryCondition(BC::BC_SHORT_WAVE_RADIATION, BC::BK_STANDARDRADIATIONMODEL), 8,
		  "<B>Shortwave radiation</B>", "<B>Sun model</B>", { "Absorption coefficient" },
		  { "Direct normal solar radiation", "Diffuse horizontal solar radiation" } },
		// a flag without name is not given, whatever its state
		{ "long-wave flux, ground switched on without name", boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_IMPOSEDFLUX,
			[](BC & bc) { bc.m_flag[BC::F_INCLUDE_GROUND].m_state = true; }), 7,
		  "<B>Longwave radiation</B>", "<B>Imposed flux</B>", { "Emission coefficient" }, { "Normal longwave radiation flux" } },
		{ "long-wave flux with ground", boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_IMPOSEDFLUX, [](BC & bc) {
			// The ground adds a climate row and no parameter, hence 3 + 1 + 2 + 2 = 8.
			setFlag(bc, BC::F_INCLUDE_GROUND, true); }), 8,
		  "<B>Longwave radiation</B>", "<B>Imposed flux</B>", { "Emission coefficient" },
		  { "Normal longwave radiation flux", "Longwave radiation flux from ground" } },
		{ "long-wave balance", boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_LONGWAVECOMPONENTS), 7,
		  "<B>Longwave radiation</B>", "<B>Long wave radiation balance</B>", { "Emission coefficient" },
		  { "Atmospheric counter radiation" } },
		{ "long-wave balance with ground", boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_LONGWAVECOMPONENTS,
			[](BC & bc) { setFlag(bc, BC::F_INCLUDE_GROUND, true); }), 8,
		  "<B>Longwave radiation</B>", "<B>Long wave radiation balance</B>", { "Emission coefficient" },
		  { "Atmospheric counter radiation", "Longwave radiation flux from ground" } },
		{ "water surface value", boundaryCondition(BC::BC_WATER_CONTACT, BC::BK_SURFACEVALUE), 8,
		  "<B>Water contact</B>", "<B>Surface value</B>", {}, { "Temperature", "Pressure head" } },
		{ "water flux", boundaryCondition(BC::BC_WATER_CONTACT, BC::BK_IMPOSEDFLUX), 8,
		  "<B>Water contact</B>", "<B>Imposed flux</B>", {}, { "Temperature", "Imposed flux" } },
		{ "water hydrostatic profile", boundaryCondition(BC::BC_WATER_CONTACT, BC::BK_HYDROSTATICPROFILE), 8,
		  "<B>Water contact</B>", "<B>Hydrostatic profile</B>", {}, { "Temperature", "Hydrostatic pressure profile" } },
		{ "solution surface value", boundaryCondition(BC::BC_SOLUTION_CONTACT, BC::BK_SURFACEVALUE), 9,
		  "<B>Salt solution contact</B>", "<B>Surface value</B>", {},
		  { "Temperature", "Pressure head", "Solution concentration" } },
		{ "solution flux", boundaryCondition(BC::BC_SOLUTION_CONTACT, BC::BK_IMPOSEDFLUX), 9,
		  "<B>Salt solution contact</B>", "<B>Imposed flux</B>", {},
		  { "Temperature", "Imposed flux", "Solution concentration" } },
		{ "solution hydrostatic profile", boundaryCondition(BC::BC_SOLUTION_CONTACT, BC::BK_HYDROSTATICPROFILE), 9,
		  "<B>Salt solution contact</B>", "<B>Hydrostatic profile</B>", {},
		  { "Temperature", "Hydrostatic pressure profile", "Solution concentration" } },
		{ "air flow coefficient", boundaryCondition(BC::BC_AIR_CONVECTION, BC::BK_FLOWCOEFFICIENTMODEL), 9,
		  "<B>Air convection</B>", "<B>Exchange coefficient</B>", { "Exchange coefficient" },
		  { "Air pressure", "Temperature", "Relative humidity" } },
		{ "VOC exchange", boundaryCondition(BC::BC_VOC_DIFFUSION, BC::BK_EXCHANGE), 8,
		  "<B>VOC Diffusion/B>", "<B>Exchange coefficient</B>", { "Exchange coefficient" }, { "VOC density", "Temperature" } },
		{ "VOC of another kind", boundaryCondition(BC::BC_VOC_DIFFUSION, BC::BK_PIPECOLLECTOR), 8,
		  "<B>VOC Diffusion/B>", "<B>Exchange coefficient</B>", { "Exchange coefficient" }, { "VOC density", "Temperature" } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		// The rows are counted on a table made with the fourth argument true, while the labels
		// below come from a second helper called with false. Both calls must lay out the same
		// rows.
		const Texts rows = boundaryRows(c.m_condition);
		ASSERT_EQ(rows.size(), c.m_rows);
		HyrReportFrameBoundaryConditionHelper helper(m_report.get(), document());
		helper.createItems(c.m_condition, m_frame.get(), &m_page, false, width());
		EXPECT_EQ(columnTexts(helper.m_table, 0), boundaryLabels(c.m_parameters, c.m_climate));
		// cell() and mergeIndex() take the column first and then the row.
		EXPECT_EQ(helper.m_table.cell(1, 0).rawText().toStdString(), c.m_type);
		EXPECT_EQ(helper.m_table.cell(1, 1).rawText().toStdString(), c.m_kind);
		EXPECT_EQ(helper.m_table.columnCount(), 2u);
		EXPECT_EQ(helper.m_table.headerRowCount(), 1u);
		// the two heading rows span both columns
		const unsigned int climateHeader = 3 + std::max<unsigned int>(1, static_cast<unsigned int>(c.m_parameters.size()));
		// Row 2 is the parameter heading. The climate heading comes after the parameter rows, at
		// least one of them: at row 3 + 4 = 7 for the ASHRAE model and at row 3 + 1 = 4 when there
		// is no parameter. An index of 0 or more means that the cell is part of a merged range.
		EXPECT_GE(helper.m_table.mergeIndex(1, 2), 0);
		EXPECT_GE(helper.m_table.mergeIndex(1, climateHeader), 0);
	}
}


TEST_F(ReportConditionHelpersTest, BoundaryConditionValuesAndReferences) {
	// heat exchange: one decimal before the unit
	EXPECT_EQ(boundaryRows(boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_EXCHANGE, [](BC & bc) {
		setParameter(bc, BC::P_EXCHANGE_COEFFICIENT, 8, "W/m2K");
		// The cells hold rich text, as the <B> tags show, so a name entered by the user must be
		// escaped: the & has to arrive as &amp; to be drawn as typed.
		bc.m_ccReferences[CC::CC_TEMPERATURE] = "Outdoor & more";
	})), (Texts{ "<B>Type</B> | <B>Heat transfer</B>", "<B>Kind</B> | <B>Exchange coefficient (const.)</B>",
				 "<B>Parameter</B> | ", "Exchange coefficient | 8.0 W/m2K", "<B>Climate data</B> | ",
				 "<B>Kind</B> | <B>Name</B>", "Temperature | Outdoor &amp; more" }));

	// vapour exchange: exponent notation, an sd-value of 0.5 m, the climate header below it
	const BC vapour = boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_EXCHANGE, [](BC & bc) {
		// A vapour exchange coefficient is so small that one fixed decimal would print 0.0; it is
		// shown with two decimals and an exponent instead.
		setParameter(bc, BC::P_EXCHANGE_COEFFICIENT, 2.5e-8, "s/m");
		setParameter(bc, BC::P_SD_VALUE, 0.5, "m");
		bc.m_ccReferences[CC::CC_TEMPERATURE] = "Indoor T";
		bc.m_ccReferences[CC::CC_RELATIVE_HUMIDITY] = "Indoor RH";
	});
	Texts rows = boundaryRows(vapour);
	// Guards the indices below: with two parameter rows the climate heading stands at row 5, its
	// column heads at row 6 and the conditions at rows 7 and 8.
	ASSERT_EQ(rows.size(), 9u);
	EXPECT_EQ(rows[3], "Exchange coefficient | 2.50e-08 s/m");
	EXPECT_EQ(rows[4], "sd-value for coating | 0.5 m");
	EXPECT_EQ(rows[5], "<B>Climate data</B> | ");
	EXPECT_EQ(rows[7], "Temperature | Indoor T");
	EXPECT_EQ(rows[8], "Relative humidity | Indoor RH");
	// The table must follow the locale in fixed and in exponent notation alike, and it is built
	// anew because the numbers are formatted when the items are created.
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	rows = boundaryRows(vapour);
	EXPECT_EQ(rows[3], "Exchange coefficient | 2,50e-08 s/m");
	EXPECT_EQ(rows[4], "sd-value for coating | 0,5 m");
	// The default locale belongs to the whole process and outlives this test, so it is set back
	// before other code formats numbers.
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

	// the pipe model names the climate conditions it reads
	rows = boundaryRows(boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_PIPECOLLECTOR, [](BC & bc) {
		// Power and temperature are both referenced here. The power wins: row 6 must name "Pump
		// power", and "Supply" does not appear there.
		bc.m_ccReferences[CC::CC_POWER] = "Pump power";
		bc.m_ccReferences[CC::CC_TEMPERATURE] = "Supply";
		bc.m_ccReferences[CC::CC_MASS_FLOW_RATE] = "Flow";
		bc.m_ccReferences[CC::CC_HEAT_TRANSFER_COEFFICIENT] = "Pipe h";
	}));
	ASSERT_EQ(rows.size(), 9u);
	EXPECT_EQ(rows[3], " | Not implemented yet");
	EXPECT_EQ(rows[6], "Heat loss | Pump power");
	EXPECT_EQ(rows[7], "Fluid mass flux | Flow");
	EXPECT_EQ(rows[8], "Pipe exchange coefficient | Pipe h");
	rows = boundaryRows(boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_PIPECOLLECTOR, [](BC & bc) {
		bc.m_ccReferences[CC::CC_TEMPERATURE] = "Supply";
	}));
	// With the power reference left out, the same row changes both its label and the condition it
	// names.
	EXPECT_EQ(rows[6], "Supply temperature | Supply");

	// no parameter: one row that says so
	rows = boundaryRows(boundaryCondition(BC::BC_WATER_CONTACT, BC::BK_SURFACEVALUE));
	EXPECT_EQ(rows[3], " | No parameter");

	// the ground row of long-wave radiation shows its reference
	rows = boundaryRows(boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_LONGWAVECOMPONENTS, [](BC & bc) {
		// The ground comes after the atmospheric radiation, so with one parameter row its row is 3
		// + 1 + 2 + 1 = 7.
		setFlag(bc, BC::F_INCLUDE_GROUND, true);
		bc.m_ccReferences[CC::CC_LW_RADIATION_GROUND_EMISSION] = "Ground emission";
	}));
	EXPECT_EQ(rows[7], "Longwave radiation flux from ground | Ground emission");
}


// Covers the conversion of the minimum rain temperature from kelvin for display, with a given
// value, a missing one and a wrong unit. A missing value counts as 0 K, or -273.15 °C. It prints
// as -273.1 because the double nearest to 273.15 lies slightly below it and rounds down to one
// decimal.
TEST_F(ReportConditionHelpersTest, MinimumRainTemperatureInCelsius) {
	// 273.15 K = 0 C in every rain layout; the parameter's row follows the parameters before it
	const struct {
		// The parameter rows start at row 3. Flux and standard model have one parameter before the
		// rain temperature, which puts it at row 4; the ASHRAE model has two, which puts it at row
		// 5.
		BC::kind_t		m_kind;
		unsigned int	m_row;
	} layouts[] = { { BC::BK_IMPOSEDFLUX, 4 }, { BC::BK_STANDARDRAINMODEL, 4 }, { BC::BK_ASHRAE160RAINMODEL, 5 } };
	for (const auto & l : layouts) {
		SCOPED_TRACE(l.m_kind);
		const Texts rows = boundaryRows(boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, l.m_kind, [](BC & bc) {
			setParameter(bc, BC::P_MIN_RAIN_TEMPERATURE, 273.15, "K");
		}));
		ASSERT_GT(rows.size(), l.m_row);
		EXPECT_EQ(rows[l.m_row], "Min. rain temperature | 0.0 °C");
	}
	// not given: the 0 K that the rain models compare with
	EXPECT_EQ(boundaryRows(boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_IMPOSEDFLUX))[4],
			  "Min. rain temperature | -273.1 °C");

	// a length is no temperature: the call fails and the frame gets nothing
	const std::size_t before = m_frame->itemCount();
	HyrReportFrameBoundaryConditionHelper helper(m_report.get(), document());
	// The parameter is built with a valid unit of another quantity, so nothing fails until
	// createItems() converts it for display.
	const BC wrongUnit = boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_STANDARDRAINMODEL, [](BC & bc) {
		setParameter(bc, BC::P_MIN_RAIN_TEMPERATURE, 2, "m");
	});
	// A try block instead of EXPECT_THROW, since the message is checked too: it must name the
	// parameter. Without ADD_FAILURE a call that returns normally would pass unnoticed.
	try {
		helper.createItems(wrongUnit, m_frame.get(), &m_page, true, width());
		ADD_FAILURE() << "no exception";
	}
	catch (KOR::Exception & ex) {
		EXPECT_EQ(std::string(ex.what()), "Error converting unit in parameter 'MinRainTemperature'.");
	}
	// The count is compared after the exception, which shows that the table is not added to the
	// frame before all its values are converted.
	EXPECT_EQ(m_frame->itemCount(), before);
}


// Combinations of type and kind without a layout must add no item and raise no error. One helper
// is used for all of them, after a first call that fills its table; otherwise an empty table would
// not prove that createItems() clears the old rows.
TEST_F(ReportConditionHelpersTest, BoundaryConditionsWithoutTable) {
	HyrReportFrameBoundaryConditionHelper helper(m_report.get(), document());
	helper.createItems(boundaryCondition(BC::BC_HEAT_CONDUCTION, BC::BK_EXCHANGE), m_frame.get(), &m_page, true, width());
	ASSERT_EQ(m_frame->itemCount(), 1u);
	const struct {
		const char *	m_name;
		BC				m_condition;
	} cases[] = {
		{ "short-wave surface value", boundaryCondition(BC::BC_SHORT_WAVE_RADIATION, BC::BK_SURFACEVALUE) },
		{ "long-wave surface value", boundaryCondition(BC::BC_LONG_WAVE_RADIATION, BC::BK_SURFACEVALUE) },
		{ "air exchange", boundaryCondition(BC::BC_AIR_CONVECTION, BC::BK_EXCHANGE) },
		{ "air surface value", boundaryCondition(BC::BC_AIR_CONVECTION, BC::BK_SURFACEVALUE) },
		{ "vapour surface value", boundaryCondition(BC::BC_VAPOR_DIFFUSION, BC::BK_SURFACEVALUE) },
		{ "rain exchange", boundaryCondition(BC::BC_WIND_DRIVEN_RAIN, BC::BK_EXCHANGE) },
		{ "water exchange", boundaryCondition(BC::BC_WATER_CONTACT, BC::BK_EXCHANGE) },
		{ "undefined", BC() },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		// The count stays at 1, the item of the first call, so the unsupported condition neither
		// adds an item nor removes one.
		helper.createItems(c.m_condition, m_frame.get(), &m_page, true, width());
		EXPECT_EQ(m_frame->itemCount(), 1u);
		// the table of the earlier call is gone
		EXPECT_EQ(helper.m_table.rowCount(), 0u);
	}
}


// Checks the tables of the kinds whose values are computed from parameters. Values are given in
// everyday units and printed in base units: 20 C becomes 293.15 K, 1 d 86400 s, -6 h -21600 s, and
// 80 % becomes 0.8 with the unit ---. A year counts 365 days, 365 x 86400 = 31536000 s.
TEST_F(ReportConditionHelpersTest, ClimateConditionTables) {
	CC sine(CC::CC_TEMPERATURE);
	sine.m_name = "Indoor <sine>";
	sine.m_kind = CC::CK_SINUS;
	setParameter(sine, CC::P_MEAN_VALUE, 20, "C");
	setParameter(sine, CC::P_AMPLITUDE1, 2, "K");
	setParameter(sine, CC::P_OSC_PERIOD1, 1, "d");
	setParameter(sine, CC::P_PHASE_SHIFT1, -6, "h");
	// Copied once the first wave is complete, so only the second wave is added. Its phase shift is
	// left out on purpose, to show the row of a parameter that is not given.
	CC twoWaves = sine;
	twoWaves.m_kind = CC::CK_DOUBLESINUS;
	setParameter(twoWaves, CC::P_AMPLITUDE2, 1, "K");
	setParameter(twoWaves, CC::P_OSC_PERIOD2, 1, "a");
	CC constant(CC::CC_RELATIVE_HUMIDITY);
	constant.m_name = "Humid";
	constant.m_kind = CC::CK_CONSTANT;
	setParameter(constant, CC::P_CONSTANT_VALUE, 80, "%");

	const struct {
		const char *	m_name;
		CC				m_condition;
		Texts			m_rows;
	} cases[] = {
		// values in their base units
		{ "sine", sine, { "<B>Temperature</B> | ", "Name | Indoor &lt;sine&gt;", "Type | One sinus wave",
						  "Mean value | 293.15 K", "Amplitude | 2 K", "Oscillation period | 86400 s",
						  "Phase shift | -21600 s" } },
		// a parameter that is not given prints its 0 without unit
		{ "two waves", twoWaves, { "<B>Temperature</B> | ", "Name | Indoor &lt;sine&gt;", "Type | Two sinus waves",
								   "Mean value | 293.15 K", "Amplitude 1 | 2 K", "Oscillation period 1 | 86400 s",
								   "Phase shift 1 | -21600 s", "Amplitude 2 | 1 K", "Oscillation period 2 | 31536000 s",
								   "Phase shift 2 | 0" } },
		{ "constant", constant, { "<B>Relative humidity</B> | ", "Name | Humid", "Type | Constant value", "Value | 0.8 ---" } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
		helper.createItems(c.m_condition, m_frame.get(), &m_page, true, width());
		EXPECT_EQ(rowTexts(helper.m_table), c.m_rows);
		// The first row names the quantity; it is centred and merged over both columns.
		EXPECT_EQ(helper.m_table.cell(0, 0).alignment(), Qt::AlignCenter);
		EXPECT_GE(helper.m_table.mergeIndex(1, 0), 0);
	}
	// one table each, no chart
	EXPECT_EQ(m_frame->itemCount(), 3u);
}


// Checks the rows of data read from a file. The seven common rows come first, and rows for shift
// and clipping follow when they have an effect. The missing file shows that the table does not
// depend on the data being readable.
TEST_F(ReportConditionHelpersTest, TabulatedDataRows) {
	// the file cannot be read: tables without charts
	const std::string file = "${Project Directory}/missing.ccd";
	// tabulated() switches linear interpolation on; it is switched off here to get the step text
	// in the common rows.
	CC plain = tabulated(CC::CC_TEMPERATURE, file);
	setFlag(plain, CC::F_USE_INTERPOLATION, false);
	// the file in the project's folder, named without the folders of the machine
	const Texts common = { "<B>Temperature</B> | ", "Name | Data", "Type | Data file", "Filename | missing.ccd",
						   "Interpolation method | No interpolation (steps)", "After end data | No extrapolation",
						   "Cyclic usage | No cyclic use" };
	CC options = tabulated(CC::CC_TEMPERATURE, file);
	setFlag(options, CC::F_EXTEND_DATA, true);
	setFlag(options, CC::F_CYCLIC, true);

	// Builds a variant that differs from 'plain' by the edit alone, so that the common rows apply
	// to it unchanged and any further row comes from the edit.
	auto with = [&file](const std::function<void(CC &)> & edit) {
		CC cc = tabulated(CC::CC_TEMPERATURE, file);
		setFlag(cc, CC::F_USE_INTERPOLATION, false);
		edit(cc);
		return cc;
	};
	// A shift of 0 or 1e-12 gives no row but -0.5 does, so what counts is its distance from 0 and
	// not its sign. A minimum of 0 C does give a row, as 273.15 K.
	const struct {
		const char *	m_name;
		CC				m_condition;
		Texts			m_optionalRows;
	} cases[] = {
		{ "no optional row", plain, {} },
		{ "shift 0", with([](CC & cc) { setParameter(cc, CC::P_SHIFT_VALUE, 0, "K"); }), {} },
		{ "shift 1e-12", with([](CC & cc) { setParameter(cc, CC::P_SHIFT_VALUE, 1e-12, "K"); }), {} },
		{ "shift -0.5", with([](CC & cc) { setParameter(cc, CC::P_SHIFT_VALUE, -0.5, "K"); }), { "Shifting | -0.5 K" } },
		{ "minimum clipping only", with([](CC & cc) { setParameter(cc, CC::P_MIN_CLIPPING_VALUE, 0, "C"); }),
		  { "Minimum clipping | 273.15 K" } },
		{ "all three", with([](CC & cc) {
			// Set in another order than expected: the rows always come as shift, maximum, minimum,
			// whatever the order of the calls.
			setParameter(cc, CC::P_MIN_CLIPPING_VALUE, 0, "C");
			setParameter(cc, CC::P_MAX_CLIPPING_VALUE, 30, "C");
			setParameter(cc, CC::P_SHIFT_VALUE, 1, "K"); }),
		  { "Shifting | 1 K", "Maximum clipping | 303.15 K", "Minimum clipping | 273.15 K" } },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_name);
		HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
		helper.createItems(c.m_condition, m_frame.get(), &m_page, true, width());
		Texts expected = common;
		expected.insert(expected.end(), c.m_optionalRows.begin(), c.m_optionalRows.end());
		EXPECT_EQ(rowTexts(helper.m_table), expected);
	}
	HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
	helper.createItems(options, m_frame.get(), &m_page, true, width());
	const Texts rows = rowTexts(helper.m_table);
	ASSERT_EQ(rows.size(), 7u);
	EXPECT_EQ(rows[4], "Interpolation method | Linear");
	EXPECT_EQ(rows[5], "After end data | Extrapolate linear");
	EXPECT_EQ(rows[6], "Cyclic usage | Cyclic use");
	// The six cases and the call with 'options' each added one item. The loop below makes sure
	// that none of them is a chart.
	EXPECT_EQ(m_frame->itemCount(), 7u);
	for (std::size_t i = 0; i < m_frame->itemCount(); ++i)
		EXPECT_NE(dynamic_cast<QtVela::ReportFrameItemTable *>(m_frame->item(i)), nullptr) << i;
}


// Conditions whose values come from outside the project's parameters and files, and one left at
// its defaults, give neither a table nor a chart.
TEST_F(ReportConditionHelpersTest, ClimateConditionsWithoutTable) {
	CC external(CC::CC_TEMPERATURE);
	external.m_name = "From FMU";
	external.m_kind = CC::CK_EXTERNAL;
	CC location(CC::CC_TEMPERATURE);
	// The kind is not set above, so this pins the default that the loop relies on; with another
	// default, 'location' would test something else.
	ASSERT_EQ(location.m_kind, CC::CK_MTEO);
	for (const CC & cc : { external, location, CC() }) {
		HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
		helper.createItems(cc, m_frame.get(), &m_page, true, width());
		EXPECT_EQ(helper.m_table.rowCount(), 0u);
	}
	EXPECT_EQ(m_frame->itemCount(), 0u);
}


TEST_F(ReportConditionHelpersTest, ChartOfAColumnOfATable) {
	// column 3 of four, the time in hours: charted over days, in the unit of the quantity
	m_tmp.writeFile("data.csv", "Time [h]\tOutdoor [C]\tHumidity [%]\tIndoor [C]\n"
								"0\t-5\t80\t19\n"
								"24\t-3\t85\t20\n"
								"48\t1\t90\t21.5\n");
	// The number after the question mark selects the column, counted from 0 at the time column: 1
	// is Outdoor, 2 Humidity and 3 Indoor. The suffix stays in the file name that the table shows.
	const std::string file = "${Project Directory}/data.csv?3";
	HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
	CC indoor = tabulated(CC::CC_TEMPERATURE, file);
	helper.createItems(indoor, m_frame.get(), &m_page, true, width());
	EXPECT_EQ(rowTexts(helper.m_table)[3], "Filename | data.csv?3");
	// The table is item 0 and the chart follows as item 1. The count is asserted first because
	// chartItem() below needs an item at that index.
	ASSERT_EQ(m_frame->itemCount(), 2u);
	const CHL::ReportFrameItemTimeLineDataChart * chart = chartItem(1);
	ASSERT_NE(chart, nullptr);
	ASSERT_EQ(chart->model()->seriesCount(), 1);
	const test::ChartSeries s = series(*chart, 0);
	const std::vector<double> days = { 0, 1, 2 };
	const std::vector<double> celsius = { 19, 20, 21.5 };
	ASSERT_EQ(s.m_days.size(), 3u);
	// The hours 0, 24 and 48 become the days 0, 1 and 2. A small tolerance is needed because time
	// and temperature pass through their base units, seconds and kelvin, on the way to the chart.
	for (std::size_t i = 0; i < 3; ++i) {
		EXPECT_NEAR(s.m_days[i], days[i], 1e-9) << i;
		EXPECT_NEAR(s.m_values[i], celsius[i], 1e-9) << i;
	}
	EXPECT_EQ(axisUnit(*chart, CHL::AbstractChartModel::AxisYLeft), "C");
	EXPECT_EQ(axisTitle(*chart, CHL::AbstractChartModel::AxisYLeft), "T in C");
	EXPECT_EQ(axisTitle(*chart, CHL::AbstractChartModel::AxisX), "");
	// the condition of the project is not changed
	EXPECT_TRUE(indoor.m_data.m_x.empty());

	// a relative humidity from column 2 is charted in per cent
	HyrReportFrameClimateConditionHelper humidity(m_report.get(), document());
	// A second helper adds its table and chart to the same frame, so its chart is item 3. The
	// values are fractions in the base unit and must be scaled back: 90 in the file is 0.9 inside
	// and 90 again on the axis.
	humidity.createItems(tabulated(CC::CC_RELATIVE_HUMIDITY, "${Project Directory}/data.csv?2"), m_frame.get(), &m_page,
						 true, width());
	ASSERT_EQ(m_frame->itemCount(), 4u);
	const CHL::ReportFrameItemTimeLineDataChart * rhChart = chartItem(3);
	ASSERT_NE(rhChart, nullptr);
	EXPECT_EQ(axisTitle(*rhChart, CHL::AbstractChartModel::AxisYLeft), "RH in %");
	EXPECT_EQ(axisUnit(*rhChart, CHL::AbstractChartModel::AxisYLeft), "%");
	EXPECT_NEAR(series(*rhChart, 0).m_values[2], 90, 1e-9);
}


// Each file has one defect that stops the reading: a column number past the last column, no data
// lines, an unknown time unit, no file, an extension that is not supported, or a placeholder
// without a value. The report must go on with the table alone and leave the cause in the log.
TEST_F(ReportConditionHelpersTest, UnreadableDataGiveNoChart) {
	// The columns are numbered 0 to 2 here, so asking for column 3 goes just one past the end.
	m_tmp.writeFile("three.tsv", "Time [s]\tA [C]\tB [C]\n0\t1\t2\n3600\t2\t3\n");
	m_tmp.writeFile("empty.csv", "Time [s]\tA [C]\n");
	m_tmp.writeFile("unit.csv", "Time [fortnights]\tA [C]\n0\t1\n3600\t2\n");
	// The content is the same as that of a readable file; it is the extension that is refused.
	m_tmp.writeFile("data.txt", "Time [s]\tA [C]\n0\t1\n3600\t2\n");
	const struct {
		const char *	m_file;
		const char *	m_message;
	} cases[] = {
		{ "${Project Directory}/three.tsv?3", "Not enough columns." },
		{ "${Project Directory}/empty.csv", "Empty file." },
		{ "${Project Directory}/unit.csv", "Undefined/unknown unit." },
		{ "${Project Directory}/missing.csv", "Error reading file" },
		{ "${Project Directory}/data.txt", "data.txt" },
		{ "${Nowhere}/data.csv", "Nowhere" },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c.m_file);
		const std::size_t before = m_frame->itemCount();
		HyrReportFrameClimateConditionHelper helper(m_report.get(), document());
		helper.createItems(tabulated(CC::CC_TEMPERATURE, c.m_file), m_frame.get(), &m_page, true, width());
		// the table alone
		EXPECT_EQ(m_frame->itemCount(), before + 1);
		EXPECT_EQ(helper.m_table.rowCount(), 7u);
		// A new condition is read directly, since createItems() shows the failure only by the
		// absent chart, while readClimateData() also returns it.
		CC cc = tabulated(CC::CC_TEMPERATURE, c.m_file);
		EXPECT_FALSE(readClimateData(cc));
		EXPECT_NE(m_log.text().find(c.m_message), std::string::npos) << m_log.text();
	}
}


// Reads the file formats one by one and checks the stored points, with times in seconds and values
// in base units. With interpolation off the reader adds points that turn the line into steps; with
// it on the points are kept as they are in the file.
TEST_F(ReportConditionHelpersTest, ReadClimateData) {
	// steps: each value holds until 1e-5 s before the next time point
	m_tmp.writeFile("steps.csv", "Time [s]\tValue [C]\n0\t1\n3600\t2\n");
	CC steps = tabulated(CC::CC_TEMPERATURE, "${Project Directory}/steps.csv");
	// Two points become three: (0, 1), (3599.99999, 1) and (3600, 2). The added point repeats the
	// old value just before the change, so that a linear evaluation between points still gives a
	// step while the times keep rising.
	setFlag(steps, CC::F_USE_INTERPOLATION, false);
	ASSERT_TRUE(readClimateData(steps));
	ASSERT_EQ(steps.m_data.m_x.size(), 3u);
	EXPECT_EQ(steps.m_data.m_x[0], 0);
	EXPECT_NEAR(steps.m_data.m_x[1], 3599.99999, 1e-9);
	EXPECT_EQ(steps.m_data.m_x[2], 3600);
	// C in the base unit K
	EXPECT_EQ(steps.m_data.m_y, (std::vector<double>{ 274.15, 274.15, 275.15 }));
	// the project's start year
	EXPECT_EQ(steps.m_startYear, 2019);
	// ready: read once only
	QFile::remove(QString::fromStdString(m_tmp.file("steps.csv")));
	// The file is gone, so success proves that the data in memory are used. The size must still be
	// 3: a second pass over the points would add further ones.
	EXPECT_TRUE(readClimateData(steps));
	EXPECT_EQ(steps.m_data.m_x.size(), 3u);

	// a single-quantity climate file with the extension in capitals
	m_tmp.writeFile("Indoor.CCD", "# two hours\n\nRelativeHumidity %\n0 01:00:00 40\n0 02:00:00 60\n");
	// The times have the form day and clock time, so "0 01:00:00" is 3600 s, and 40 % is stored as
	// 0.4. Interpolation is on, so the two points stay two.
	CC ccd = tabulated(CC::CC_RELATIVE_HUMIDITY, "${Project Directory}/Indoor.CCD");
	ASSERT_TRUE(readClimateData(ccd));
	EXPECT_EQ(ccd.m_data.m_x, (std::vector<double>{ 3600, 7200 }));
	EXPECT_EQ(ccd.m_data.m_y, (std::vector<double>{ 0.4, 0.6 }));

	// an output file: its time points and values
	const std::string output = m_tmp.file("results/moisture.h6o");
	test::writeMoistureMassOutput(output, { 0, 1, 2 }, { 5, 6, 7.5 });
	// The output file is given by its full path instead of a placeholder, with the selection
	// suffix behind it. Its times 0, 1 and 2 are hours and arrive as 0, 3600 and 7200 s; the
	// values stay unchanged.
	CC fromOutput = tabulated(CC::CC_PERCENTAGE, output + "?4");
	ASSERT_TRUE(readClimateData(fromOutput));
	EXPECT_EQ(fromOutput.m_data.m_x, (std::vector<double>{ 0, 3600, 7200 }));
	EXPECT_EQ(fromOutput.m_data.m_y, (std::vector<double>{ 5, 6, 7.5 }));

	// other kinds are only prepared
	CC sine(CC::CC_TEMPERATURE);
	// A sine needs no file. All the parameters of one wave are given, including a phase shift of
	// 0, so the call succeeds and leaves the list of points empty.
	sine.m_kind = CC::CK_SINUS;
	setParameter(sine, CC::P_MEAN_VALUE, 20, "C");
	setParameter(sine, CC::P_AMPLITUDE1, 2, "K");
	setParameter(sine, CC::P_OSC_PERIOD1, 1, "d");
	setParameter(sine, CC::P_PHASE_SHIFT1, 0, "s");
	EXPECT_TRUE(readClimateData(sine));
	EXPECT_TRUE(sine.m_data.m_x.empty());
}

} // namespace
