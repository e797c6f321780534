/*
 * Turns one boundary condition into a two-column table in two stages. First the type and the model
 * of the condition select a layout, a plain description of the headings, parameter rows and
 * climate rows, without touching the table. Then createItems() reads the parameter values, sizes
 * the table from the layout and writes it from top to bottom. A combination without a layout ends
 * the work before the table is prepared. Supporting a new model therefore means extending a layout
 * function, while the writing code stays as it is.
 */
#include "HyrReportFrameBoundaryConditionHelper.h"

#include <vector>

#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <HYGRION_BoundaryCond.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::BoundaryCond BC;
typedef HYGRION::ClimateCond CC;

/*! One parameter row: label, value template, parameter, number format and decimals. */
struct ParameterRow {
	QString			m_label;
	// Contains the unit and one place marker, which createItems() replaces with the formatted
	// number.
	QString			m_template;
	// Index into the condition's m_para.
	BC::para_t		m_parameter;
	// 'f' for fixed notation or 'e' for exponent notation, passed to reportNumber() together with
	// the precision.
	char			m_format;
	int				m_precision;
	/*! The value is shown in C instead of its base unit. */
	bool			m_celsius = false;
};

/*! One climate row: label and the quantity whose reference is shown. */
struct ClimateRow {
	QString				m_label;
	// Index into the condition's m_ccReferences, where the name of the climate condition is
	// stored.
	CC::condition_t		m_quantity;
};

/*! What the table of one type and model shows. */
struct Layout {
	// Printed beside the type heading, in column 1 of row 1.
	QString						m_kindHeading;
	// In print order. createItems() keeps its list of values parallel to this one.
	std::vector<ParameterRow>	m_parameters;
	/*! Column 1 of the only parameter row of a layout without parameters. */
	QString						m_noParameterText;
	// In print order; its length enters the row count of the table.
	std::vector<ClimateRow>		m_climate;
};

// Covers the same nine types that layoutOf() accepts, so createItems() does not reach the default.
// A type added there needs a case here too, otherwise its heading cell stays blank.
QString typeHeading(BC::condition_t type) {
	switch (type) {
		case BC::BC_HEAT_CONDUCTION :		return HyrReportFrameBoundaryConditionHelper::tr("<B>Heat transfer</B>");
		case BC::BC_VAPOR_DIFFUSION :		return HyrReportFrameBoundaryConditionHelper::tr("<B>Vapor transfer</B>");
		case BC::BC_WIND_DRIVEN_RAIN :		return HyrReportFrameBoundaryConditionHelper::tr("<B>Driving rain</B>");
		case BC::BC_SHORT_WAVE_RADIATION :	return HyrReportFrameBoundaryConditionHelper::tr("<B>Shortwave radiation</B>");
		case BC::BC_LONG_WAVE_RADIATION :	return HyrReportFrameBoundaryConditionHelper::tr("<B>Longwave radiation</B>");
		case BC::BC_WATER_CONTACT :			return HyrReportFrameBoundaryConditionHelper::tr("<B>Water contact</B>");
		case BC::BC_AIR_CONVECTION :		return HyrReportFrameBoundaryConditionHelper::tr("<B>Air convection</B>");
		case BC::BC_VOC_DIFFUSION :			return HyrReportFrameBoundaryConditionHelper::tr("<B>VOC Diffusion/B>");
		case BC::BC_SOLUTION_CONTACT :		return HyrReportFrameBoundaryConditionHelper::tr("<B>Salt solution contact</B>");
		default :							return QString();
	}
}

// Being a function and not a constant, it calls tr() at every use and so follows the translation
// installed at that moment.
ClimateRow temperatureRow() { return { HyrReportFrameBoundaryConditionHelper::tr("Temperature"), CC::CC_TEMPERATURE }; }
ClimateRow relativeHumidityRow() { return { HyrReportFrameBoundaryConditionHelper::tr("Relative humidity"), CC::CC_RELATIVE_HUMIDITY }; }

// Shared by the imposed flux and the standard rain model; the ASHRAE 160 model has its own factors
// instead.
ParameterRow exposureCoefficientRow() {
	return { HyrReportFrameBoundaryConditionHelper::tr("Exposure coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_EXPOSURE_COEFFICIENT, 'f', 1 };
}

// The final true sets m_celsius, which no other row does. Without it the stored kelvin value would
// appear with the unit °C, for example 273.1 or 273.2 where 0.0 is meant.
ParameterRow minRainTemperatureRow() {
	return { HyrReportFrameBoundaryConditionHelper::tr("Min. rain temperature"), HyrReportFrameBoundaryConditionHelper::tr("%L1 °C"), BC::P_MIN_RAIN_TEMPERATURE, 'f', 1, true };
}

/*! The climate rows of the rain models that compute the rain on the surface. */
std::vector<ClimateRow> rainModelClimateRows() {
	// Five rows. The normal rain flux is absent here, because these models derive it from the
	// horizontal rain and the wind.
	return { { HyrReportFrameBoundaryConditionHelper::tr("Horizontal rain flux"), CC::CC_RAIN_FLUX_HORIZONTAL },
			 { HyrReportFrameBoundaryConditionHelper::tr("Wind speed"), CC::CC_WIND_VELOCITY },
			 { HyrReportFrameBoundaryConditionHelper::tr("Wind direction"), CC::CC_WIND_DIRECTION },
			 temperatureRow(), relativeHumidityRow() };
}

/*! The ground row of the long-wave radiation layouts, when the ground is included. */
void addGroundRow(const BC & bc, Layout & layout) {
	// This appends, so the caller must have assigned m_climate before; a later assignment would
	// drop the row again.
	if (bc.m_flag[BC::F_INCLUDE_GROUND].isEnabled())
		layout.m_climate.push_back({ HyrReportFrameBoundaryConditionHelper::tr("Longwave radiation flux from ground"), CC::CC_LW_RADIATION_GROUND_EMISSION });
}

/*! Kind heading and the second climate row of the water and salt solution contact models;
	false for another model.
*/
bool waterContactLayout(const BC & bc, Layout & layout) {
	// Serves two condition types. No model here sets parameters, so the parameter section shows
	// the text that layoutOf() stored beforehand.
	switch (bc.m_kind) {
		case BC::BK_SURFACEVALUE :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Surface value</B>");
			layout.m_climate = { temperatureRow(), { HyrReportFrameBoundaryConditionHelper::tr("Pressure head"), CC::CC_PRESSURE_HEAD } };
			return true;
		case BC::BK_IMPOSEDFLUX :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Imposed flux</B>");
			layout.m_climate = { temperatureRow(), { HyrReportFrameBoundaryConditionHelper::tr("Imposed flux"), CC::CC_WATER_FLUX } };
			return true;
		case BC::BK_HYDROSTATICPROFILE :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Hydrostatic profile</B>");
			// Reads the same reference as the surface value model; only the label tells the reader
			// that the head belongs to a profile.
			layout.m_climate = { temperatureRow(), { HyrReportFrameBoundaryConditionHelper::tr("Hydrostatic pressure profile"), CC::CC_PRESSURE_HEAD } };
			return true;
		default :
			return false;
	}
}

// Selects the rows by model. An unknown model returns false with the layout unchanged.
bool heatConductionLayout(const BC & bc, Layout & layout) {
	// Built ahead of the switch because the constant and the air flow dependent model both start
	// with it.
	const ParameterRow coefficient = { HyrReportFrameBoundaryConditionHelper::tr("Exchange coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 W/m2K"), BC::P_EXCHANGE_COEFFICIENT, 'f', 1 };
	switch (bc.m_kind) {
		case BC::BK_SURFACEVALUE :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Surface value</B>");
			layout.m_climate = { temperatureRow() };
			return true;
		case BC::BK_IMPOSEDFLUX :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Surface flux</B>");
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Heat flux"), CC::CC_HEAT_FLUX } };
			return true;
		case BC::BK_EXCHANGE :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient (const.)</B>");
			layout.m_parameters = { coefficient };
			layout.m_climate = { temperatureRow() };
			return true;
		case BC::BK_EXCHANGEVELOCITY :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient (air flow dependent)</B>");
			// The constant part comes first, followed by the slope and the exponent of the
			// velocity term, which gives three parameter rows.
			layout.m_parameters = { coefficient,
									{ HyrReportFrameBoundaryConditionHelper::tr("Slope coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 J/m3K"), BC::P_EXCHANGE_SLOPE, 'f', 1 },
									{ HyrReportFrameBoundaryConditionHelper::tr("Exponent"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_EXCHANGE_EXPONENT, 'f', 1 } };
			layout.m_climate = { temperatureRow(), { HyrReportFrameBoundaryConditionHelper::tr("Air speed"), CC::CC_WIND_VELOCITY } };
			return true;
		case BC::BK_PIPECOLLECTOR :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Model for pipe with flowing fluid</B>");
			layout.m_noParameterText = HyrReportFrameBoundaryConditionHelper::tr("Not implemented yet");
			// The pipe is described either by a heat loss or by a supply temperature. A power
			// reference takes precedence: when both are set, the temperature reference is not
			// listed. Either way the table gets three climate rows, since the two rows below are
			// appended to the one chosen here.
			if (!bc.m_ccReferences[CC::CC_POWER].empty())
				layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Heat loss"), CC::CC_POWER } };
			else
				layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Supply temperature"), CC::CC_TEMPERATURE } };
			layout.m_climate.push_back({ HyrReportFrameBoundaryConditionHelper::tr("Fluid mass flux"), CC::CC_MASS_FLOW_RATE });
			layout.m_climate.push_back({ HyrReportFrameBoundaryConditionHelper::tr("Pipe exchange coefficient"), CC::CC_HEAT_TRANSFER_COEFFICIENT });
			return true;
		default :
			return false;
	}
}

// The model decides the heading and the parameters, then a flag decides the climate rows for both
// models alike. Another model returns before the flag is looked at.
bool vaporDiffusionLayout(const BC & bc, Layout & layout) {
	// Exponent notation keeps small coefficients readable: 2.5e-8 would be rounded to 0.0 with one
	// fixed decimal, but appears as 2.50e-08 here.
	const ParameterRow coefficient = { HyrReportFrameBoundaryConditionHelper::tr("Exchange coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 s/m"), BC::P_EXCHANGE_COEFFICIENT, 'e', 2 };
	if (bc.m_kind == BC::BK_EXCHANGE) {
		layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient (const.)</B>");
		layout.m_parameters = { coefficient };
		// An empty name marks a parameter that is not given. The coating row appears only for a
		// given value above zero, so a stored 0 leaves the coefficient as the only parameter.
		const KOR::Parameter & sd = bc.m_para[BC::P_SD_VALUE];
		if (!sd.name.empty() && sd.value > 0)
			layout.m_parameters.push_back({ HyrReportFrameBoundaryConditionHelper::tr("sd-value for coating"), HyrReportFrameBoundaryConditionHelper::tr("%L1 m"), BC::P_SD_VALUE, 'f', 1 });
	}
	else if (bc.m_kind == BC::BK_EXCHANGEVELOCITY) {
		layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient (ffow dependent)</B>");
		layout.m_parameters = { coefficient,
								{ HyrReportFrameBoundaryConditionHelper::tr("Slope coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 s2/m2"), BC::P_EXCHANGE_SLOPE, 'e', 2 },
								{ HyrReportFrameBoundaryConditionHelper::tr("Exponent"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_EXCHANGE_EXPONENT, 'f', 1 } };
	}
	else {
		return false;
	}
	// The vapor pressure describes the humidity state by itself, so it replaces the pair of
	// temperature and relative humidity and the table is one row shorter.
	if (bc.m_flag[BC::F_USE_VAPOR_PRESSURE].isEnabled())
		layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Vapor pressure"), CC::CC_VAPOR_PRESSURE } };
	else
		layout.m_climate = { temperatureRow(), relativeHumidityRow() };
	return true;
}

// An imposed flux refers to rain already normal to the surface and lists that single quantity. The
// two rain models list the inputs from which the rain on the surface is computed.
bool windDrivenRainLayout(const BC & bc, Layout & layout) {
	switch (bc.m_kind) {
		case BC::BK_IMPOSEDFLUX :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Imposed flux</B>");
			layout.m_parameters = { exposureCoefficientRow(), minRainTemperatureRow() };
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Normal rain flux"), CC::CC_RAIN_FLUX_NORMAL } };
			return true;
		case BC::BK_STANDARDRAINMODEL :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Standard model (ISO 15927-3)</B>");
			layout.m_parameters = { exposureCoefficientRow(), minRainTemperatureRow() };
			layout.m_climate = rainModelClimateRows();
			return true;
		case BC::BK_ASHRAE160RAINMODEL :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>ASHRAE 160 rain model</B>");
			// Two decimals are needed for these factors, because one decimal would merge values
			// such as 0.35 and 0.38 into the same 0.4.
			layout.m_parameters = {
				{ HyrReportFrameBoundaryConditionHelper::tr("Rain exposure factor F_E"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_RAIN_EXPOSURE_FACTOR, 'f', 2 },
				{ HyrReportFrameBoundaryConditionHelper::tr("Rain deposition factor F_D"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_RAIN_DEPOSITION_FACTOR, 'f', 2 },
				minRainTemperatureRow(),
				{ HyrReportFrameBoundaryConditionHelper::tr("Decrease surface liquid transport"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_SURFACE_LIQUID_FRACTION, 'f', 2 } };
			layout.m_climate = rainModelClimateRows();
			return true;
		default :
			return false;
	}
}

// Everything that is not shortwave is treated as longwave here, so the caller must pass only these
// two types.
bool radiationLayout(const BC & bc, Layout & layout) {
	if (bc.m_type == BC::BC_SHORT_WAVE_RADIATION) {
		// Set before the model is known. On a false return the layout keeps this row, which does
		// no harm as createItems() then drops the whole layout.
		layout.m_parameters = { { HyrReportFrameBoundaryConditionHelper::tr("Absorption coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_SURFACE_ABSORPTION_COEFFICIENT, 'f', 2 } };
		if (bc.m_kind == BC::BK_IMPOSEDFLUX) {
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Imposed flux</B>");
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Normal shortwave radiation flux"), CC::CC_SW_RADIATION_IMPOSED } };
			return true;
		}
		if (bc.m_kind == BC::BK_STANDARDRADIATIONMODEL) {
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Sun model</B>");
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Direct normal solar radiation"), CC::CC_SW_RADIATION_DIRECT },
								 { HyrReportFrameBoundaryConditionHelper::tr("Diffuse horizontal solar radiation"), CC::CC_SW_RADIATION_DIFFUSE } };
			return true;
		}
		return false;
	}
	layout.m_parameters = { { HyrReportFrameBoundaryConditionHelper::tr("Emission coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 -"), BC::P_SURFACE_EMISSION_COEFFICIENT, 'f', 2 } };
	if (bc.m_kind == BC::BK_IMPOSEDFLUX) {
		layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Imposed flux</B>");
		layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Normal longwave radiation flux"), CC::CC_LW_RADIATION_FLUX } };
	}
	else if (bc.m_kind == BC::BK_LONGWAVECOMPONENTS) {
		layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Long wave radiation balance</B>");
		layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Atmospheric counter radiation"), CC::CC_LW_RADIATION_SKY_EMISSION } };
	}
	else {
		return false;
	}
	// Reached by both longwave models and placed after their assignments to m_climate, so the
	// ground row becomes the second climate row.
	addGroundRow(bc, layout);
	return true;
}

/*! The layout of the condition's type and model; false for a combination the report does not
	describe.
*/
bool layoutOf(const BC & bc, Layout & layout) {
	// Stored before the switch so that a model can replace it with its own text, as the pipe model
	// does.
	layout.m_noParameterText = HyrReportFrameBoundaryConditionHelper::tr("No parameter");
	switch (bc.m_type) {
		case BC::BC_HEAT_CONDUCTION :
			return heatConductionLayout(bc, layout);
		case BC::BC_VAPOR_DIFFUSION :
			return vaporDiffusionLayout(bc, layout);
		case BC::BC_WIND_DRIVEN_RAIN :
			return windDrivenRainLayout(bc, layout);
		case BC::BC_SHORT_WAVE_RADIATION :
		case BC::BC_LONG_WAVE_RADIATION :
			return radiationLayout(bc, layout);
		case BC::BC_WATER_CONTACT :
			return waterContactLayout(bc, layout);
		case BC::BC_SOLUTION_CONTACT :
			// A salt solution contact is a water contact with one more climate row. For a surface
			// value the rows are temperature, pressure head and solution concentration.
			if (!waterContactLayout(bc, layout))
				return false;
			layout.m_climate.push_back({ HyrReportFrameBoundaryConditionHelper::tr("Solution concentration"), CC::CC_SOLUTION_CONCENTRATION });
			return true;
		case BC::BC_AIR_CONVECTION :
			if (bc.m_kind != BC::BK_FLOWCOEFFICIENTMODEL)
				return false;
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient</B>");
			layout.m_parameters = { { HyrReportFrameBoundaryConditionHelper::tr("Exchange coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 s/m"), BC::P_EXCHANGE_COEFFICIENT, 'f', 1 } };
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("Air pressure"), CC::CC_GAS_PRESSURE }, temperatureRow(), relativeHumidityRow() };
			return true;
		// The model is not examined, so every VOC condition gets this layout.
		case BC::BC_VOC_DIFFUSION :
			layout.m_kindHeading = HyrReportFrameBoundaryConditionHelper::tr("<B>Exchange coefficient</B>");
			layout.m_parameters = { { HyrReportFrameBoundaryConditionHelper::tr("Exchange coefficient"), HyrReportFrameBoundaryConditionHelper::tr("%L1 m/s"), BC::P_EXCHANGE_COEFFICIENT, 'f', 1 } };
			layout.m_climate = { { HyrReportFrameBoundaryConditionHelper::tr("VOC density"), CC::CC_VOC_DENSITY }, temperatureRow() };
			return true;
		default :
			return false;
	}
}

/*! The number of a parameter row: the stored base-unit value, or the value in C. */
double parameterValue(const BC & bc, const ParameterRow & row) {
	// Without the flag the stored number is returned unconverted, so the unit in the row's
	// template must be the parameter's base unit.
	const KOR::Parameter & p = bc.m_para[row.m_parameter];
	if (!row.m_celsius)
		return p.value;
	// a parameter that is not given keeps 0 in the base unit K; the rain models compare with it
	// as it is
	if (p.name.empty()) {
		// The conversion works in place, hence the copy; the condition itself is constant. A value
		// of 0 K becomes -273.15 °C.
		double value = p.value;
		KOR::UnitList::instance().convert(KOR::Unit("K"), KOR::Unit("C"), value);
		return value;
	}
	// This may throw, which is why createItems() collects all values before it sets up the table.
	return p.get_value(KOR::Unit("C"));
}

} // namespace


HyrReportFrameBoundaryConditionHelper::HyrReportFrameBoundaryConditionHelper(QtVela::Report * report,
																			 QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameBoundaryConditionHelper::createItems(const HYGRION::BoundaryCond & condition,
														QtVela::ReportFrameBase * frame, QPaintDevice * device,
														bool itemFlag, double width)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	// Emptied before the layout is checked, so that an unsupported condition does not leave the
	// rows of the previous one behind.
	m_table.clear();
	Layout layout;
	if (!layoutOf(condition, layout))
		return;
	// values first: a temperature that cannot be converted ends the call with the table empty
	std::vector<double> values;
	// One value per parameter row in the same order; the loop below relies on the shared index.
	for (const ParameterRow & row : layout.m_parameters)
		values.push_back(parameterValue(condition, row));

	// A layout without parameters still takes one row, for its explaining text.
	const unsigned int parameterRows = layout.m_parameters.empty() ? 1 : static_cast<unsigned int>(layout.m_parameters.size());
	const unsigned int climateRows = static_cast<unsigned int>(layout.m_climate.size());
	// A copy, so the sizes set below do not change the report's common table settings.
	QtVela::TablePrepare prepare = settings.m_tablePrepare;
	prepare.columns = 2;
	// Three rows for type, kind and the parameter heading, then the parameters, two climate
	// heading rows and the climate rows. A constant heat exchange has one of each and needs 3 + 1
	// + 2 + 1 = 7 rows; the ASHRAE 160 model needs 3 + 4 + 2 + 5 = 14. The writing below must fill
	// exactly this number.
	prepare.rows = 3 + parameterRows + 2 + climateRows;
	prepare.width = width;
	prepare.headerRows = 1;
	m_table.set(prepare);
	m_table.setFixedColumnSizes({ 45, 55 });

	// The column comes before the row in these calls: (1, 0) is the second cell of the first row.
	m_table.setCellText(0, 0, tr("<B>Type</B>"), Qt::AlignLeft);
	m_table.setCellText(1, 0, typeHeading(condition.m_type), Qt::AlignLeft);
	m_table.setCellText(0, 1, tr("<B>Kind</B>"), Qt::AlignLeft);
	m_table.setCellText(1, 1, layout.m_kindHeading, Qt::AlignLeft);
	// Starts at column 0 of row 2 and spans two columns and one row, so the section heading takes
	// the full width.
	m_table.mergeCells(0, 2, 2, 1);
	m_table.setCellText(0, 2, tr("<B>Parameter</B>"), Qt::AlignLeft);

	// From here a running row index is used, because the number of parameter rows varies.
	unsigned int row = 3;
	if (layout.m_parameters.empty()) {
		m_table.setCellText(1, row++, layout.m_noParameterText, Qt::AlignLeft);
	}
	// Does not run when the list is empty; the text written above has then already advanced the
	// row by one.
	for (std::size_t i = 0; i < layout.m_parameters.size(); ++i, ++row) {
		const ParameterRow & p = layout.m_parameters[i];
		m_table.setCellText(0, row, p.m_label, Qt::AlignLeft);
		m_table.setCellText(1, row, p.m_template.arg(reportNumber(values[i], p.m_format, p.m_precision)), Qt::AlignLeft);
	}

	// The index is now 3 + parameterRows, the first row after the parameters in both cases.
	m_table.mergeCells(0, row, 2, 1);
	m_table.setCellText(0, row++, tr("<B>Climate data</B>"), Qt::AlignLeft);
	m_table.setCellText(0, row, tr("<B>Kind</B>"), Qt::AlignLeft);
	m_table.setCellText(1, row++, tr("<B>Name</B>"), Qt::AlignLeft);
	for (const ClimateRow & c : layout.m_climate) {
		m_table.setCellText(0, row, c.m_label, Qt::AlignLeft);
		// Cells accept markup, so a climate name containing < or & has to be escaped to appear
		// literally. An empty reference yields an empty cell.
		m_table.setCellText(1, row++, QString::fromStdString(condition.m_ccReferences[c.m_quantity]).toHtmlEscaped(),
							Qt::AlignLeft);
	}

	const int d1 = m_report->textProperties().m_h1Descent;
	// The item receives the address of m_table, so another call on this helper would also change
	// what an item added earlier refers to.
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, 0, itemFlag));
}
