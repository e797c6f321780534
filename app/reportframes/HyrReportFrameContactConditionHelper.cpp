/*
 * Turns one contact condition into report items: heading, parameter table and, for adaptive foils,
 * a chart. createItems picks the table shape by condition type, lets the matching fill method
 * write the cells and only then appends the table. The row count given there and the row indices
 * used in the fill methods form one contract and have to change together. Small local functions
 * keep title rows, merged rows and parameter rows alike in all tables.
 */
#include "HyrReportFrameContactConditionHelper.h"

#include <memory>

#include <KOR_LinearSpline.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ContactCond.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::ContactCond KC;
typedef HyrReportFrameContactConditionHelper H;

/*! Resistances from this value on stop the flux altogether. */
const double NO_FLUX_RESISTANCE = 1e20;

/*! A number in the tables' format: locale, six significant digits, small exponent "e". */
QString number(double value) {
	return reportNumber(value, 'g', 6);
}

/*! The name of the base unit in which the parameter holds its value; empty when it has none. */
QString baseUnitName(const KOR::Parameter & parameter) {
	// The unit name "undefined" marks a parameter without unit; it becomes an empty cell instead
	// of being printed.
	const std::string name = parameter.unit().name();
	return name == "undefined" ? QString() : QString::fromStdString(name);
}

/*! The title row merged over all columns. */
void setTitle(QtVela::Table & table, const QString & title) {
	// The arguments of mergeCells are column, row, number of columns and number of rows.
	table.mergeCells(0, 0, table.columnCount(), 1);
	table.setCellText(0, 0, QString("<B>%1</B>").arg(title), Qt::AlignCenter);
}

/*! Label and value of a row whose value spans columns 1 and 2 of a three-column table. */
void setMergedRow(QtVela::Table & table, unsigned int row, const QString & label, const QString & value) {
	// A two-column table, as used for adaptive foils, has nothing to merge: its column 1 already
	// takes the full value width.
	if (table.columnCount() == 3)
		table.mergeCells(1, row, 2, 1);
	table.setCellText(0, row, label, Qt::AlignCenter);
	table.setCellText(1, row, value, Qt::AlignCenter);
}

/*! Label, stored base-unit value and base unit of a parameter. */
void setParameterRow(QtVela::Table & table, unsigned int row, const QString & label, const KOR::Parameter & parameter) {
	table.setCellText(0, row, label, Qt::AlignLeft);
	// The value is printed as stored, without conversion, and therefore has to stand next to the
	// base unit. Printing another unit here would need a converted value too.
	table.setCellText(1, row, number(parameter.value), Qt::AlignRight);
	table.setCellText(2, row, baseUnitName(parameter), Qt::AlignLeft);
}

/*! The sd function of a foil as chart series: x in %, y in m. */
void sdSeries(const KOR::LinearSpline & function, KOR::UnitVector & x, KOR::UnitVector & y) {
	// The unit has to be set before convert, which starts from it: a stored humidity of 0.5
	// becomes 50 %. Unit and data are both overwritten, so the same vectors can be passed in again
	// for a second function.
	x.m_unit = KOR::Unit("---");
	x.m_data = function.m_x;
	x.convert(KOR::Unit("%"));
	y.m_unit = KOR::Unit("m");
	y.m_data = function.m_y;
}

} // namespace


HyrReportFrameContactConditionHelper::HyrReportFrameContactConditionHelper(QtVela::Report * report,
																		   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_heading(document, nullptr),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameContactConditionHelper::createItems(const HYGRION::ContactCond & condition, const QString & number,
													   QtVela::ReportFrameBase * frame, QPaintDevice * device,
													   bool itemFlag, double width)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	// The name is escaped because the heading is rich text, where "A<B" would otherwise be read as
	// markup. Both values go in through one arg call, so a "%1" inside a name stays as it is and
	// is not replaced.
	m_heading.setText(tr("<h3>%1 - %2</h3>").arg(number, QString::fromStdString(condition.m_name).toHtmlEscaped()));
	frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_heading, device, width, d1, 0, false));

	// The table keeps a distance of d1 to the heading, except for the constant exchange
	// coefficient, which sets it to 0.
	int spacingBefore = d1;
	switch (condition.m_type) {
		case KC::KC_AIR_MATERIAL_BOUNDARY : {
			const bool constant = condition.m_kind == KC::KK_EXCHANGE;
			// Five rows hold title, name, type and two coefficients. The flow-dependent kind needs
			// nine: the same three rows, then coefficient, slope and exponent for heat and for
			// vapour.
			prepareReportTable(m_table, settings, 3, constant ? 5 : 9, 1, width, { 35, 55, 10 });
			fillAirMaterialTable(condition);
			if (constant)
				spacingBefore = 0;
			break;
		}
		case KC::KC_FOIL :
			// Four rows: title, name, material and the sd-value.
			prepareReportTable(m_table, settings, 3, 4, 1, width, { 35, 55, 10 });
			fillFoilTable(condition);
			break;
		case KC::KC_FOIL_ADAPTIVE :
			// No unit column and no value row: the sd-values of this type appear only in the
			// chart.
			prepareReportTable(m_table, settings, 2, 3, 1, width, { 35, 65 });
			fillAdaptiveFoilTable(condition);
			break;
		case KC::KC_ADDITIONAL_RESISTANCE :
			// Six rows: title, name and the four resistances.
			prepareReportTable(m_table, settings, 3, 6, 1, width, { 35, 55, 10 });
			fillResistanceTable(condition);
			break;
		default :
			// VOC mass transfer and unknown types: the heading alone
			return;
	}
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, spacingBefore, itemFlag));
	// The chart is appended after the table, so it is printed below it.
	if (condition.m_type == KC::KC_FOIL_ADAPTIVE)
		addSdChart(condition, frame, device, width);
}


void HyrReportFrameContactConditionHelper::fillAirMaterialTable(const HYGRION::ContactCond & condition) {
	// This must be the same test as in createItems, which sized the table by it: rows 0 to 4 exist
	// for the constant kind, rows 0 to 8 otherwise.
	const bool constant = condition.m_kind == KC::KK_EXCHANGE;
	setTitle(m_table, tr("Air-Material-Interface"));
	setMergedRow(m_table, 1, tr("Name"), QString::fromStdString(condition.m_name).toHtmlEscaped());
	setMergedRow(m_table, 2, tr("Type"),
				 constant ? tr("Constant exchange coefficient") : tr("Flow depending exchange coefficient"));
	const KOR::Parameter * p = condition.m_para;
	setParameterRow(m_table, 3, tr("Heat exchange coefficient"), p[KC::P_HEAT_EXCHANGE_COEFFICIENT]);
	if (constant) {
		setParameterRow(m_table, 4, tr("Vapor exchange coefficient"), p[KC::P_VAPOR_EXCHANGE_COEFFICIENT]);
		return;
	}
	setParameterRow(m_table, 4, tr("Heat exchange slope"), p[KC::P_HEAT_EXCHANGE_SLOPE]);
	setParameterRow(m_table, 5, tr("Heat exchange exponent"), p[KC::P_HEAT_EXCHANGE_EXPONENT]);
	// The vapour coefficient moves from row 4 to row 6 here, since slope and exponent of the heat
	// exchange come first.
	setParameterRow(m_table, 6, tr("Vapor exchange coefficient"), p[KC::P_VAPOR_EXCHANGE_COEFFICIENT]);
	setParameterRow(m_table, 7, tr("Vapor exchange slope"), p[KC::P_VAPOR_EXCHANGE_SLOPE]);
	setParameterRow(m_table, 8, tr("Vapor exchange exponent"), p[KC::P_VAPOR_EXCHANGE_EXPONENT]);
}


void HyrReportFrameContactConditionHelper::fillFoilTable(const HYGRION::ContactCond & condition) {
	setTitle(m_table, tr("Vapor retarder with constant sd-value"));
	setMergedRow(m_table, 1, tr("Name"), QString::fromStdString(condition.m_name).toHtmlEscaped());
	setMergedRow(m_table, 2, tr("Material name"), QString::fromStdString(condition.m_foilName).toHtmlEscaped());
	m_table.setCellText(0, 3, "sd-Value", Qt::AlignCenter);
	// The stored value is printed unconverted beside a fixed "m", so it has to be held in metres.
	m_table.setCellText(1, 3, number(condition.m_para[KC::P_VAPOR_DIFFUSION_SD].value), Qt::AlignRight);
	m_table.setCellText(2, 3, "m", Qt::AlignLeft);
}


void HyrReportFrameContactConditionHelper::fillAdaptiveFoilTable(const HYGRION::ContactCond & condition) {
	setTitle(m_table, condition.m_kind == KC::KK_DIRECTION_DEPENDENT ? tr("Moisture and direction dependet vapor retarder")
																	 : tr("Moisture dependet vapor retarder"));
	setMergedRow(m_table, 1, tr("Name"), QString::fromStdString(condition.m_name).toHtmlEscaped());
	setMergedRow(m_table, 2, tr("Material name"), QString::fromStdString(condition.m_foilName).toHtmlEscaped());
}


void HyrReportFrameContactConditionHelper::fillResistanceTable(const HYGRION::ContactCond & condition) {
	setTitle(m_table, tr("Constant contact resistance"));
	setMergedRow(m_table, 1, tr("Name"), QString::fromStdString(condition.m_name).toHtmlEscaped());
	// The labels are only marked for translation here; tr looks them up in the loop, in the
	// language active at that time. The vapour row reads the sd parameter.
	const struct {
		const char *	m_label;
		KC::para_t		m_parameter;
	} rows[] = {
		{ QT_TR_NOOP("Heat resistance"), KC::P_HEAT_CONDUCTION_RESISTANCE },
		{ QT_TR_NOOP("Vapor resistance"), KC::P_VAPOR_DIFFUSION_SD },
		{ QT_TR_NOOP("Water resistance"), KC::P_WATER_CONDUCTION_RESISTANCE },
		{ QT_TR_NOOP("Air resistance"), KC::P_AIR_CONVECTION_RESISTANCE }
	};
	// Rows 0 and 1 are title and name, so the four resistances fill rows 2 to 5.
	unsigned int row = 2;
	for (const auto & r : rows) {
		const KOR::Parameter & parameter = condition.m_para[r.m_parameter];
		m_table.setCellText(0, row, tr(r.m_label), Qt::AlignLeft);
		// An empty parameter name means that the resistance was not given. This is tested before
		// the value, so an unset parameter is not printed as a number. Neither of the two text
		// cases writes a unit.
		if (parameter.name.empty())
			m_table.setCellText(1, row, tr("Not set"), Qt::AlignRight);
		else if (parameter.value >= NO_FLUX_RESISTANCE)
			m_table.setCellText(1, row, tr("infinite - no flux"), Qt::AlignRight);
		else {
			m_table.setCellText(1, row, number(parameter.value), Qt::AlignRight);
			m_table.setCellText(2, row, baseUnitName(parameter), Qt::AlignLeft);
		}
		++row;
	}
}


void HyrReportFrameContactConditionHelper::addSdChart(const HYGRION::ContactCond & condition,
													  QtVela::ReportFrameBase * frame, QPaintDevice * device,
													  double width)
{
	const int d1 = m_report->textProperties().m_h1Descent;
	// The unique_ptr owns the chart while its lines are added and frees it if one of these calls
	// throws; release hands it over to the frame at the end.
	auto chart = std::make_unique<CHL::ReportFrameItemTimeLineDataChart>(
		device, width, false, static_cast<unsigned int>(d1), 0, tr("relative humidity"), tr("sd-value"), true, 10, 0);
	KOR::UnitVector x;
	KOR::UnitVector y;
	sdSeries(condition.m_functions[KC::FT_SD_POS], x, y);
	// Both kinds use the positive function. Only the direction-dependent kind adds the negative
	// one and names its two lines; a single line needs no name.
	if (condition.m_kind == KC::KK_DIRECTION_DEPENDENT) {
		chart->addLineData(x, y, tr("positive direction"), Qt::red, 3);
		sdSeries(condition.m_functions[KC::FT_SD_NEG], x, y);
		chart->addLineData(x, y, tr("negative direction"), Qt::blue, 3);
	}
	else
		chart->addLineData(x, y, QString(), Qt::red, 3);
	frame->addItem(chart.release());
}
