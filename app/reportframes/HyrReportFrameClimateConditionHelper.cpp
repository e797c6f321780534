/*
 * Prints a climate condition as a two-column table and, for tabulated data, as a chart below it.
 * createItems() asks quantityTexts() for the quantity's names and kindRows() for the rows that
 * depend on the kind, and gives up before adding anything if the kind has no table. For the chart
 * it lets readClimateData() load the samples into a copy of the condition, then converts them from
 * base units to display units. The table is added first, so a failure while reading or converting
 * costs only the chart.
 */
#include "HyrReportFrameClimateConditionHelper.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <KOR_MultiSpline.h>
#include <KOR_Exception.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrClimateConditionDataFile.h"
#include "HyrProjectHandler.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::ClimateCond CC;

/*! Symbol and long name of a climate quantity. */
struct QuantityTexts {
	// Used in the title of the chart's value axis.
	QString	m_symbol;
	// Used as the heading of the table.
	QString	m_name;
};

// Looks the texts up at every call, so they follow the current translation. A type without a case
// gives two empty strings instead of an error; the table is then still printed, with an empty
// heading.
QuantityTexts quantityTexts(int type) {
	switch (type) {
		case CC::CC_TEMPERATURE :					return { HyrReportFrameClimateConditionHelper::tr("T"), HyrReportFrameClimateConditionHelper::tr("Temperature") };
		case CC::CC_RELATIVE_HUMIDITY :				return { HyrReportFrameClimateConditionHelper::tr("RH"), HyrReportFrameClimateConditionHelper::tr("Relative humidity") };
		case CC::CC_VAPOR_PRESSURE :				return { HyrReportFrameClimateConditionHelper::tr("pv"), HyrReportFrameClimateConditionHelper::tr("Vapor pressure") };
		case CC::CC_GAS_PRESSURE :					return { HyrReportFrameClimateConditionHelper::tr("pa"), HyrReportFrameClimateConditionHelper::tr("Air pressure") };
		case CC::CC_RAIN_FLUX_NORMAL :				return { HyrReportFrameClimateConditionHelper::tr("gRN"), HyrReportFrameClimateConditionHelper::tr("Rain normal to surface") };
		case CC::CC_RAIN_FLUX_HORIZONTAL :			return { HyrReportFrameClimateConditionHelper::tr("gRH"), HyrReportFrameClimateConditionHelper::tr("Rain on horizontal surface") };
		case CC::CC_WIND_DIRECTION :				return { HyrReportFrameClimateConditionHelper::tr("Dw"), HyrReportFrameClimateConditionHelper::tr("Wind direction") };
		case CC::CC_WIND_VELOCITY :					return { HyrReportFrameClimateConditionHelper::tr("vw"), HyrReportFrameClimateConditionHelper::tr("Wind velocity") };
		case CC::CC_SW_RADIATION_IMPOSED :			return { HyrReportFrameClimateConditionHelper::tr("GGN"), HyrReportFrameClimateConditionHelper::tr("Global shortwave radiation (normal to surface)") };
		case CC::CC_SW_RADIATION_DIRECT :			return { HyrReportFrameClimateConditionHelper::tr("GDrN"), HyrReportFrameClimateConditionHelper::tr("Direct solar radiation (normal to sun)") };
		case CC::CC_SW_RADIATION_DIFFUSE :			return { HyrReportFrameClimateConditionHelper::tr("GDiH"), HyrReportFrameClimateConditionHelper::tr("Diffuse solar radiation on horizontal surface") };
		case CC::CC_LW_RADIATION_FLUX :				return { HyrReportFrameClimateConditionHelper::tr("GlN"), HyrReportFrameClimateConditionHelper::tr("Longwave radiation normal to surface") };
		case CC::CC_CLOUD_COVERAGE :				return { HyrReportFrameClimateConditionHelper::tr("C"), HyrReportFrameClimateConditionHelper::tr("Cloud coverage") };
		case CC::CC_SKY_TEMPERATURE :				return { HyrReportFrameClimateConditionHelper::tr("Tsky"), HyrReportFrameClimateConditionHelper::tr("Sky temperature") };
		case CC::CC_LW_RADIATION_SKY_EMISSION :		return { HyrReportFrameClimateConditionHelper::tr("GlSky"), HyrReportFrameClimateConditionHelper::tr("Atmospheric counter radiation") };
		case CC::CC_LW_RADIATION_GROUND_EMISSION :	return { HyrReportFrameClimateConditionHelper::tr("GlGrnd"), HyrReportFrameClimateConditionHelper::tr("Ground emission (longwave)") };
		case CC::CC_PRESSURE_HEAD :					return { HyrReportFrameClimateConditionHelper::tr("hw"), HyrReportFrameClimateConditionHelper::tr("Pressure head (water column height)") };
		case CC::CC_SOLUTION_CONCENTRATION :		return { HyrReportFrameClimateConditionHelper::tr("csalt"), HyrReportFrameClimateConditionHelper::tr("Salt solution concentration") };
		case CC::CC_WATER_FLUX :					return { HyrReportFrameClimateConditionHelper::tr("gw"), HyrReportFrameClimateConditionHelper::tr("Water mass flux density") };
		case CC::CC_HEAT_FLUX :						return { HyrReportFrameClimateConditionHelper::tr("q"), HyrReportFrameClimateConditionHelper::tr("Heat flux density") };
		case CC::CC_VOC_DENSITY :					return { HyrReportFrameClimateConditionHelper::tr("RhoVOC"), HyrReportFrameClimateConditionHelper::tr("VOC density in gas phase") };
		case CC::CC_WATER_SOURCE :					return { HyrReportFrameClimateConditionHelper::tr("Sw"), HyrReportFrameClimateConditionHelper::tr("Water source density") };
		case CC::CC_ENERGY_SOURCE :					return { HyrReportFrameClimateConditionHelper::tr("Se"), HyrReportFrameClimateConditionHelper::tr("Energy source density") };
		case CC::CC_VOC_SOURCE :					return { HyrReportFrameClimateConditionHelper::tr("SVOC"), HyrReportFrameClimateConditionHelper::tr("VOC source density") };
		case CC::CC_FLUID_FLOW_RATE :				return { HyrReportFrameClimateConditionHelper::tr("Vfluid"), HyrReportFrameClimateConditionHelper::tr("Fluid volume flow") };
		case CC::CC_MASS_FLOW_RATE :				return { HyrReportFrameClimateConditionHelper::tr("mFluid"), HyrReportFrameClimateConditionHelper::tr("Fluid mass flow") };
		case CC::CC_FLUID_CHANGE_RATE :				return { HyrReportFrameClimateConditionHelper::tr("n"), HyrReportFrameClimateConditionHelper::tr("Fluid (air) change rate") };
		case CC::CC_PERCENTAGE :					return { HyrReportFrameClimateConditionHelper::tr("P"), HyrReportFrameClimateConditionHelper::tr("Percentage") };
		case CC::CC_HEAT_TRANSFER_COEFFICIENT :		return { HyrReportFrameClimateConditionHelper::tr("h"), HyrReportFrameClimateConditionHelper::tr("Heat transfer coefficient") };
		case CC::CC_POWER :							return { HyrReportFrameClimateConditionHelper::tr("p"), HyrReportFrameClimateConditionHelper::tr("Power") };
		case CC::CC_VELOCITY :						return { HyrReportFrameClimateConditionHelper::tr("v"), HyrReportFrameClimateConditionHelper::tr("Velocity") };
		default :									return {};
	}
}

/*! A parameter's stored value in its base unit, with the name of that unit (none when the
	parameter carries no unit, as one that is not given).
*/
QString valueText(const KOR::Parameter & p) {
	const QString number = reportNumber(p.value, 'g', -1);
	// Unit id 0 stands for no unit, so the number is returned without a trailing blank or unit
	// name.
	if (p.IO_unit.id() == 0)
		return number;
	// The name has to come from base_id() and not from IO_unit itself, because the value is not
	// converted to IO_unit. With s as the base unit of time, a period entered as 1 d is printed as
	// 86400 s.
	return QString("%L1 %2").arg(number, QString::fromStdString(KOR::Unit(p.IO_unit.base_id()).name()));
}

/*! A row of label and text. */
typedef std::pair<QString, QString> Row;

/*! Kind text and the rows from 3 on of the table of the condition; false for the kinds that
	have no table.
*/
bool kindRows(const CC & cc, QString & kindText, std::vector<Row> & rows) {
	// Both lambdas read from the condition by enum value, so a case below only pairs labels with
	// parameters or flags.
	auto value = [&cc](CC::para_t p) { return valueText(cc.m_para[p]); };
	auto flagText = [&cc](CC::flag_t f, const QString & on, const QString & off) {
		return cc.m_flag[f].isEnabled() ? on : off;
	};
	// The cases assign 'rows' as a whole, which discards earlier content. The order of the entries
	// is the order of the table rows.
	switch (cc.m_kind) {
		case CC::CK_CONSTANT :
			kindText = HyrReportFrameClimateConditionHelper::tr("Constant value");
			rows = { { HyrReportFrameClimateConditionHelper::tr("Value"), value(CC::P_CONSTANT_VALUE) } };
			return true;
		// The single wave uses the same parameters as the first wave of the double one; only the
		// labels differ by their number.
		case CC::CK_SINUS :
			kindText = HyrReportFrameClimateConditionHelper::tr("One sinus wave");
			rows = { { HyrReportFrameClimateConditionHelper::tr("Mean value"), value(CC::P_MEAN_VALUE) },
					 { HyrReportFrameClimateConditionHelper::tr("Amplitude"), value(CC::P_AMPLITUDE1) },
					 { HyrReportFrameClimateConditionHelper::tr("Oscillation period"), value(CC::P_OSC_PERIOD1) },
					 { HyrReportFrameClimateConditionHelper::tr("Phase shift"), value(CC::P_PHASE_SHIFT1) } };
			return true;
		case CC::CK_DOUBLESINUS :
			kindText = HyrReportFrameClimateConditionHelper::tr("Two sinus waves");
			rows = { { HyrReportFrameClimateConditionHelper::tr("Mean value"), value(CC::P_MEAN_VALUE) },
					 { HyrReportFrameClimateConditionHelper::tr("Amplitude 1"), value(CC::P_AMPLITUDE1) },
					 { HyrReportFrameClimateConditionHelper::tr("Oscillation period 1"), value(CC::P_OSC_PERIOD1) },
					 { HyrReportFrameClimateConditionHelper::tr("Phase shift 1"), value(CC::P_PHASE_SHIFT1) },
					 { HyrReportFrameClimateConditionHelper::tr("Amplitude 2"), value(CC::P_AMPLITUDE2) },
					 { HyrReportFrameClimateConditionHelper::tr("Oscillation period 2"), value(CC::P_OSC_PERIOD2) },
					 { HyrReportFrameClimateConditionHelper::tr("Phase shift 2"), value(CC::P_PHASE_SHIFT2) } };
			return true;
		case CC::CK_TABULATED_DATA : {
			// The file name is escaped here because createItems() writes the second text of a row
			// into the cell unchanged, and cells are read as HTML. The four rows up to the cyclic
			// usage are printed in any case; the shift and the clipping limits follow only when
			// they apply.
			kindText = HyrReportFrameClimateConditionHelper::tr("Data file");
			rows = { { HyrReportFrameClimateConditionHelper::tr("Filename"), reportFileText(cc.m_filename).toHtmlEscaped() },
					 { HyrReportFrameClimateConditionHelper::tr("Interpolation method"),
					   flagText(CC::F_USE_INTERPOLATION, HyrReportFrameClimateConditionHelper::tr("Linear"), HyrReportFrameClimateConditionHelper::tr("No interpolation (steps)")) },
					 { HyrReportFrameClimateConditionHelper::tr("After end data"), flagText(CC::F_EXTEND_DATA, HyrReportFrameClimateConditionHelper::tr("Extrapolate linear"), HyrReportFrameClimateConditionHelper::tr("No extrapolation")) },
					 { HyrReportFrameClimateConditionHelper::tr("Cyclic usage"), flagText(CC::F_CYCLIC, HyrReportFrameClimateConditionHelper::tr("Cyclic use"), HyrReportFrameClimateConditionHelper::tr("No cyclic use")) } };
			// A parameter with an empty name counts as not given. A shift within NEAR_ZERO of 0
			// changes nothing and gets no row either, whereas a shift of -2 does. The comparison
			// with a tolerance on both sides keeps rounding remnants out of the table.
			const KOR::Parameter & shift = cc.m_para[CC::P_SHIFT_VALUE];
			if (!shift.name.empty() && (shift.value < -KOR::NEAR_ZERO || shift.value > KOR::NEAR_ZERO))
				rows.push_back({ HyrReportFrameClimateConditionHelper::tr("Shifting"), value(CC::P_SHIFT_VALUE) });
			// The limits are tested by name alone, unlike the shift: a limit of 0 is a real
			// restriction, for example a minimum of 0 that cuts off negative values, and must be
			// shown.
			if (!cc.m_para[CC::P_MAX_CLIPPING_VALUE].name.empty())
				rows.push_back({ HyrReportFrameClimateConditionHelper::tr("Maximum clipping"), value(CC::P_MAX_CLIPPING_VALUE) });
			if (!cc.m_para[CC::P_MIN_CLIPPING_VALUE].name.empty())
				rows.push_back({ HyrReportFrameClimateConditionHelper::tr("Minimum clipping"), value(CC::P_MIN_CLIPPING_VALUE) });
			return true;
		}
		// kindText and rows stay as the caller passed them, so they must not be used after false.
		default :
			return false;
	}
}

} // namespace


HyrReportFrameClimateConditionHelper::HyrReportFrameClimateConditionHelper(QtVela::Report * report,
																		   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


// Works in two stages, table and then chart, and every return after the table item leaves a
// complete table in the frame. Use one helper per condition: a second call refills m_table, and
// the item of the first call, which points to the same table, would show the new content.
void HyrReportFrameClimateConditionHelper::createItems(const HYGRION::ClimateCond & condition,
													   QtVela::ReportFrameBase * frame, QPaintDevice * device,
													   bool itemFlag, double width)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const QuantityTexts texts = quantityTexts(condition.m_type);
	QString kindText;
	std::vector<Row> rows;
	// Decided before m_table or the frame is touched, so a kind without table leaves no trace in
	// the report.
	if (!kindRows(condition, kindText, rows))
		return;

	// A copy, so that the sizes set here do not leak into the report's settings and other tables.
	QtVela::TablePrepare prepare = settings.m_tablePrepare;
	prepare.columns = 2;
	// Three rows are common to all kinds: heading, name and type. A constant value therefore gives
	// 3 + 1 = 4 rows, two sinus waves 3 + 7 = 10, and tabulated data between 7 and 10.
	prepare.rows = 3 + static_cast<unsigned int>(rows.size());
	prepare.width = width;
	prepare.headerRows = 1;
	m_table.set(prepare);
	m_table.setFixedColumnSizes({ 50, 50 });
	// Joins the two cells of the top row so that the heading spans the table. Cell positions are
	// given as column, then row.
	m_table.mergeCells(0, 0, 2, 1);
	m_table.setCellText(0, 0, tr("<B>%1</B>").arg(texts.m_name), Qt::AlignCenter);
	m_table.setCellText(0, 1, tr("Name"), Qt::AlignLeft);
	// The name is free text and the cell takes HTML; unescaped, a name containing "<" would be
	// read as markup.
	m_table.setCellText(1, 1, QString::fromStdString(condition.m_name).toHtmlEscaped(), Qt::AlignLeft);
	m_table.setCellText(0, 2, tr("Type"), Qt::AlignLeft);
	m_table.setCellText(1, 2, kindText, Qt::AlignLeft);
	for (unsigned int i = 0; i < rows.size(); ++i) {
		// rows[i] goes below the three common rows, at row 3 + i; this offset and the 3 in
		// prepare.rows have to change together.
		m_table.setCellText(0, 3 + i, rows[i].first, Qt::AlignLeft);
		m_table.setCellText(1, 3 + i, rows[i].second, Qt::AlignLeft);
	}
	const int d1 = m_report->textProperties().m_h1Descent;
	// The item keeps referring to m_table, so this helper has to outlive it.
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, 0, itemFlag));

	// a quantity outside the table has no display unit to chart in
	if (condition.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA || condition.m_type >= HYGRION::ClimateCond::NUM_CC)
		return;
	// readClimateData() stores the samples in the condition it is given, and 'condition' is const;
	// the copy takes them and is dropped at the end of the call.
	HYGRION::ClimateCond data(condition);
	if (!readClimateData(data))
		return;
	try {
		// The unit lookup and the conversions are inside the try block because they can throw for
		// units that do not fit.
		const KOR::Unit displayUnit(HYGRION::KeywordList::Unit("ClimateCond::condition_t", condition.m_type));
		KOR::UnitVector time;
		// The unit is set before convert(), which needs to know what the numbers are in: the
		// samples' times are seconds, so 86400 becomes 1 d.
		time.m_unit = KOR::Unit("s");
		time.m_data = data.m_data.m_x;
		time.convert(KOR::Unit("d"));
		KOR::UnitVector values;
		// The samples are held in the base unit of the quantity, so they are labelled with it
		// first and then converted. If the display unit is C with base unit K, 293.15 becomes 20.
		// Labelling them with the display unit directly would leave the numbers unconverted.
		values.m_unit = KOR::Unit(displayUnit.base_id());
		values.m_data = data.m_data.m_y;
		values.convert(displayUnit);
		// Held by a unique_ptr until the frame takes it, so an exception in between does not leak
		// it. The axis title joins symbol and unit, such as "T in C".
		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> chart(new CHL::ReportFrameItemTimeLineDataChart(
			device, width, true, static_cast<unsigned int>(d1), 0, QString(),
			QString("%1 in %2").arg(texts.m_symbol, QString::fromStdString(displayUnit.name())), true, 10, 0));
		// The series gets no name, as the chart has just this one line and the table above already
		// names the quantity.
		chart->addLineData(time, values, QString(), Qt::black, 3);
		frame->addItem(chart.release());
	}
	catch (KOR::Exception & ex) {
		// values that cannot be shown in the quantity's unit: the table stands alone
		ex.writeMsgStackToError();
	}
}


// Can be called repeatedly for the same condition: once samples are present it returns at once and
// reads no file. On success the argument is changed, so callers that must keep theirs untouched
// pass a copy, as createItems() does.
bool readClimateData(HYGRION::ClimateCond & condition) {
	const char * const FUNC_ID = "[readClimateData]";
	// Samples present are the only sign of a loaded condition; a changed file name or flag does
	// not trigger a new reading.
	if (!condition.m_data.m_x.empty())
		return true;
	try {
		// Other kinds have no data file, so preparing them is all that is needed.
		if (condition.m_kind != HYGRION::ClimateCond::CK_TABULATED_DATA) {
			condition.prepareCalculation();
			return true;
		}
		std::vector<double> timePoints;
		std::vector<double> values;
		std::string quantityName;
		KOR::Unit valueUnit;
		// Fills the points together with the quantity name and the unit found in the file; both
		// are handed on to setData() below.
		readClimateConditionDataFile(condition.m_filename, timePoints, values, quantityName, valueUnit, FUNC_ID);
		const HYGRION::Project & project = HyrProjectHandler::instance().project();
		const int startYear = project.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
		// The steps are made on the local vectors before setData() receives them, so the condition
		// gets the final points. With interpolation enabled the points go in as read.
		if (!condition.m_flag[HYGRION::ClimateCond::F_USE_INTERPOLATION].isEnabled())
			makeClimateDataSteps(timePoints, values);
		// The data have to be in place before prepareCalculation(), which makes the condition
		// ready for evaluation from them.
		condition.setData(startYear, timePoints, values, quantityName, valueUnit);
		condition.prepareCalculation();
		return true;
	}
	catch (KOR::Exception & ex) {
		// Only KOR exceptions end here and become false; others, such as a failed allocation, pass
		// to the caller.
		ex.writeMsgStackToError();
		return false;
	}
}
