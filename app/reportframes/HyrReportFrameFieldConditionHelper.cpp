/*
 * Prints one field condition as caption, range sketch, parameter table and, if the settings ask
 * for it, the climate conditions it uses. tableRows first turns the condition into plain label and
 * value pairs; fillTable then sizes the table by their number, so a type can gain or lose rows
 * without any count to maintain. An empty row list means that the type has no table, and it also
 * ends the output before the climate part. Caption, sketch, table and climate helpers are members,
 * and items refer to them, so the helper has to outlive its items.
 */
#include "HyrReportFrameFieldConditionHelper.h"

#include <string>
#include <utility>

#include <KOR_Parameter.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::FieldCond FC;
typedef HYGRION::ClimateCond CC;

/*! Label and value of one table row. */
typedef std::pair<QString, QString> Row;

/*! The format filled with the number, 'precision' decimals. */
QString value(const char * format, double number, int precision) {
	// fromUtf8 keeps the degree sign of formats such as "%L1 °C" intact. The number arrives as
	// finished text, so the L in the placeholder changes nothing more: locale and decimals are
	// settled by reportNumber.
	return QString::fromUtf8(format).arg(reportNumber(number, 'f', precision));
}

/*! A stored text of the project as cell text. */
QString text(const std::string & s) {
	// Cells hold rich text, so a name like "A<B" has to be escaped to appear as written.
	return QString::fromStdString(s).toHtmlEscaped();
}

Row climateTypeRow(const QString & type) {
	return { HyrReportFrameFieldConditionHelper::tr("Climate type"), type };
}

Row climateNameRow(const FC & condition, CC::condition_t quantity) {
	// The quantity is the index into the condition's climate references. An empty reference gives
	// a row with an empty value, not a missing row.
	return { HyrReportFrameFieldConditionHelper::tr("Climate name"), text(condition.m_ccReferences[quantity]) };
}

/*! The direction of a ground water flow or of a volume absorption. */
QString flowDirection(int direction) {
	// An unknown direction yields an empty text; the row itself is still printed.
	switch (direction) {
		case 0 : return HyrReportFrameFieldConditionHelper::tr("Right to left");
		case 1 : return HyrReportFrameFieldConditionHelper::tr("Left to right");
		case 2 : return HyrReportFrameFieldConditionHelper::tr("Top to bottom");
		case 3 : return HyrReportFrameFieldConditionHelper::tr("Bottom to top");
		case 4 : return HyrReportFrameFieldConditionHelper::tr("Front to back");
		case 5 : return HyrReportFrameFieldConditionHelper::tr("Back to front");
		default : return QString();
	}
}

/*! The axis of an air flow through a leaky component: two directions per axis. */
QString airFlowAxis(int direction) {
	// The sign of the direction is dropped: 2 and 3, top to bottom and bottom to top in
	// flowDirection, both read "y-direction" here.
	switch (direction) {
		case 0 : case 1 : return HyrReportFrameFieldConditionHelper::tr("x-direction");
		case 2 : case 3 : return HyrReportFrameFieldConditionHelper::tr("y-direction");
		case 4 : case 5 : return HyrReportFrameFieldConditionHelper::tr("z-direction");
		default : return QString();
	}
}

/*! The axis of a rain flow: one value per axis. */
QString rainFlowAxis(int direction) {
	// This coding differs from the two above although all three read the same integer parameter: 2
	// means z here, y in airFlowAxis and "Top to bottom" in flowDirection. The functions must not
	// be exchanged for one another.
	switch (direction) {
		case 0 : return HyrReportFrameFieldConditionHelper::tr("x-direction");
		case 1 : return HyrReportFrameFieldConditionHelper::tr("y-direction");
		case 2 : return HyrReportFrameFieldConditionHelper::tr("z-direction");
		default : return QString();
	}
}

/*! The rows of each type; empty for a type without table. */
std::vector<Row> tableRows(const FC & c) {
	const KOR::Parameter * p = c.m_para;
	// Read for every type, but used only by air leakage, ground water flow, rain and volume
	// absorption, each with the function that fits its coding.
	const int direction = c.m_intPara[FC::IP_FLOW_DIRECTION].value;
	// Every table starts with the name. A type without table has to remove this row again, because
	// callers recognise it by an empty list.
	std::vector<Row> rows = { { HyrReportFrameFieldConditionHelper::tr("Name"), text(c.m_name) } };
	switch (c.m_type) {
		case FC::FC_ENERGY_SOURCE : {
			// A reference to a sensor output is what makes a heat source controlled. It changes
			// the type text and adds three rows: four rows for a simple source, seven for a
			// controlled one.
			const bool controlled = !c.m_sensorOutputReference.empty();
			// The flag decides both the label and the climate reference that is read, so the two
			// must be switched together; otherwise a power would be labelled as a density.
			const bool power = c.m_flag[FC::F_USE_SOURCE].isEnabled();
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), controlled ? HyrReportFrameFieldConditionHelper::tr("Controlled heat source") : HyrReportFrameFieldConditionHelper::tr("Simple heat source") });
			rows.push_back(climateTypeRow(power ? HyrReportFrameFieldConditionHelper::tr("Power") : HyrReportFrameFieldConditionHelper::tr("Power density")));
			rows.push_back(climateNameRow(c, power ? CC::CC_POWER : CC::CC_ENERGY_SOURCE));
			if (controlled) {
				rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Output name for control"), text(c.m_sensorOutputReference) });
				// The limit is an absolute temperature and is converted to Celsius.
				rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Temperature limit"), value("%L1 °C", reportParameterValue(p[FC::P_LIMIT_T], "C"), 1) });
				// The tolerance is a temperature difference and is printed in kelvin as stored.
				// Converting it like the limit would subtract the offset of the scale and turn 2 K
				// into about -271.
				rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Control tolerance"), value("%L1 K", p[FC::P_LIMIT_DELTA_T].value, 1) });
			}
			break;
		}
		case FC::FC_WATER_SOURCE : {
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Simple liquid water source") });
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Liquid water production rate")));
			rows.push_back(climateNameRow(c, CC::CC_WATER_SOURCE));
			const KOR::Parameter & minimum = p[FC::P_MIN_WATER_CONTENT];
			const KOR::Parameter & maximum = p[FC::P_MAX_WATER_CONTENT];
			// An empty parameter name means that no limit was given, and the default is named
			// instead of a number. A given limit is converted to m3/m3 and scaled to percent: 0.05
			// prints as 5.0 Vol%.
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Minimum moisture content"),
							 minimum.name.empty() ? QString("Default minimum (0 Vol%)")
												  : value("%L1 Vol%", 100 * reportParameterValue(minimum, "m3/m3"), 1) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Maximum moisture content"),
							 maximum.name.empty() ? QString("Default maximum (wsat of material)")
												  : value("%L1 Vol%", 100 * reportParameterValue(maximum, "m3/m3"), 1) });
			break;
		}
		case FC::FC_LONG_WAVE_RADIATION : {
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Longwave radiation exchange in a cavity") });
			// One entry per axis, each with its flag and the labels and parameters of the two
			// opposite sides. The labels are only marked for translation here, under the context
			// of the helper class, and are looked up when a row is made.
			const struct {
				FC::flag_t		m_flag;
				const char *	m_first;
				FC::para_t		m_firstParameter;
				const char *	m_second;
				FC::para_t		m_secondParameter;
			} sides[] = {
				{ FC::F_LONG_WAVE_RADIATION_X, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient left side"),
				  FC::P_LEFT_EMISSION_COEFFICIENT, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient right side"),
				  FC::P_RIGHT_EMISSION_COEFFICIENT },
				{ FC::F_LONG_WAVE_RADIATION_Y, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient top side"),
				  FC::P_TOP_EMISSION_COEFFICIENT, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient bottom side"),
				  FC::P_BOTTOM_EMISSION_COEFFICIENT },
				{ FC::F_LONG_WAVE_RADIATION_Z, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient back side"),
				  FC::P_BACK_EMISSION_COEFFICIENT, QT_TRANSLATE_NOOP("HyrReportFrameFieldConditionHelper", "Emission coefficient front side"),
				  FC::P_FRONT_EMISSION_COEFFICIENT }
			};
			for (const auto & side : sides) {
				// A disabled axis adds no rows. With x and z enabled the table has six: name, type
				// and two for each of the two axes.
				if (!c.m_flag[side.m_flag].isEnabled())
					continue;
				rows.push_back({ HyrReportFrameFieldConditionHelper::tr(side.m_first), value("%L1 -", p[side.m_firstParameter].value, 1) });
				rows.push_back({ HyrReportFrameFieldConditionHelper::tr(side.m_second), value("%L1 -", p[side.m_secondParameter].value, 1) });
			}
			break;
		}
		case FC::FC_AIR_CHANGE : {
			// As with the energy source, one flag selects label and climate reference together.
			// Inflow temperature and humidity follow in either case.
			const bool flowRate = c.m_flag[FC::F_USE_FLOW_RATE].isEnabled();
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Air change in cavity") });
			rows.push_back(climateTypeRow(flowRate ? HyrReportFrameFieldConditionHelper::tr("Volume flow") : HyrReportFrameFieldConditionHelper::tr("Air change rate")));
			rows.push_back(climateNameRow(c, flowRate ? CC::CC_FLUID_FLOW_RATE : CC::CC_FLUID_CHANGE_RATE));
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Inflow temperature")));
			rows.push_back(climateNameRow(c, CC::CC_TEMPERATURE));
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Inflow relative humidity")));
			rows.push_back(climateNameRow(c, CC::CC_RELATIVE_HUMIDITY));
			break;
		}
		case FC::FC_CONVECTIVE_SOURCE :
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Moisture source due to air leakage (WTA 6.2)") });
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Indoor air temperature")));
			rows.push_back(climateNameRow(c, CC::CC_TEMPERATURE));
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Indoor air relative humidity")));
			rows.push_back(climateNameRow(c, CC::CC_RELATIVE_HUMIDITY));
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Otdoor air temperature")));
			// The outdoor temperature comes from the additional references, because the
			// temperature entry of m_ccReferences already holds the indoor one. climateNameRow
			// reads only the latter array, so the row is written out here.
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Climate name"), text(c.m_accReferences[FC::FAC_AMBIENT_TEMPERATURE]) });
			// Four decimals keep small permeances visible: 0.007 prints as 0.0070, while one
			// decimal would show 0.0.
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Air permeance of the component"),
							 value("%L1 m3/m2hPa", reportParameterValue(p[FC::P_CONVECTIVE_SOURCE_KCL], "m3/m2hPa"), 4) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Height of air space"), value("%L1 m", p[FC::P_CONVECTIVE_SOURCE_HEIGHT].value, 1) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Overpressure of mechanical ventilation"),
							 value("%L1 Pa", p[FC::P_CONVECTIVE_SOURCE_PRESSURE].value, 1) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Air flow direction"), airFlowAxis(direction) });
			break;
		case FC::FC_GROUND_WATER_FLOW :
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Energetic effect of a water flow") });
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Inlet temperature")));
			rows.push_back(climateNameRow(c, CC::CC_TEMPERATURE));
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Water velocity")));
			rows.push_back(climateNameRow(c, CC::CC_VELOCITY));
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Flow direction"), flowDirection(direction) });
			break;
		case FC::FC_RAIN_SOURCE :
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Wind driven rain penetration (ISO 15026 E.4)") });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Connected interface"), text(c.m_otherInterfaceReference) });
			// The fraction is stored as a plain ratio and printed in percent: 0.01 becomes 1.0 %.
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Fraction of normal rain flow"), value("%L1 %", 100 * p[FC::P_RAIN_FRACTION].value, 1) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Rain flow direction"), rainFlowAxis(direction) });
			break;
		case FC::FC_HEAT_EXCHANGER :
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Heat exchanger") });
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Supply temperature")));
			rows.push_back(climateNameRow(c, CC::CC_TEMPERATURE));
			// The value is converted to the unit named in the format; the two strings have to be
			// changed together.
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Heat transfer coefficient"),
							 value("%L1 W/K", reportParameterValue(p[FC::P_HEAT_TRANSFER_COEFFICIENT], "W/K"), 1) });
			break;
		case FC::FC_WATER_CONVECTION :
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Water convection") });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Damping factor"), value("%L1 -", reportParameterValue(p[FC::P_DAMPING], "---"), 3) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Physical height"), value("%L1 m", reportParameterValue(p[FC::P_PHYSICAL_HEIGHT], "m"), 3) });
			break;
		case FC::FC_VOLUME_ABSORPTION : {
			// The second extinction band is optional. If its parameters have no name, 1.0 1/m and
			// a weight of 0.0 are printed instead, so both rows appear in every case.
			const KOR::Parameter & extinction2 = p[FC::P_EXTINCTION2];
			const KOR::Parameter & weight = p[FC::P_EXTINCTION2_WEIGHT];
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Type"), HyrReportFrameFieldConditionHelper::tr("Volume absorption") });
			rows.push_back(climateTypeRow(HyrReportFrameFieldConditionHelper::tr("Shortwave radiation")));
			rows.push_back(climateNameRow(c, CC::CC_SW_RADIATION_IMPOSED));
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Surface reflection"), value("%L1 -", reportParameterValue(p[FC::P_REFLECTION], "---"), 3) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Extinction"), value("%L1 1/m", reportParameterValue(p[FC::P_EXTINCTION], "1/m"), 3) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Extinction 2"),
							 value("%L1 1/m", extinction2.name.empty() ? 1.0 : reportParameterValue(extinction2, "1/m"), 3) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Band 2 weight"),
							 value("%L1 -", weight.name.empty() ? 0.0 : reportParameterValue(weight, "---"), 3) });
			rows.push_back({ HyrReportFrameFieldConditionHelper::tr("Flow direction"), flowDirection(direction) });
			break;
		}
		default :
			// VOC sources and unknown types have no table
			rows.clear();
			break;
	}
	return rows;
}

/*! The types whose climate conditions can be printed with them. */
bool showsUsedClimateConditions(FC::condition_t type) {
	// Air change and volume absorption also name climate conditions in their tables, but are not
	// listed here, so no climate blocks follow them.
	return type == FC::FC_ENERGY_SOURCE || type == FC::FC_WATER_SOURCE || type == FC::FC_CONVECTIVE_SOURCE
		   || type == FC::FC_GROUND_WATER_FLOW || type == FC::FC_HEAT_EXCHANGER;
}

} // namespace


HyrReportFrameFieldConditionHelper::HyrReportFrameFieldConditionHelper(QtVela::Report * report,
																	   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_caption(document, nullptr),
	m_sketch(report, document),
	m_table(document, true, QSize(-1, -1), nullptr),
	m_climateCaption(document, nullptr)
{
}


HyrReportFrameFieldConditionHelper::~HyrReportFrameFieldConditionHelper() {
	clearClimateConditionHelpers();
}


// Deletes the climate helpers, which the destructor and each new createItems call rely on.
void HyrReportFrameFieldConditionHelper::clearClimateConditionHelpers() {
	m_climateConditionHelpers.clear();
}


// Appends in print order: caption, sketch, table, climate conditions. Each step adds to the frame
// directly, so moving a call moves its part of the page.
void HyrReportFrameFieldConditionHelper::createItems(const HYGRION::FieldCond & condition,
													 const HYGRION::Assignment & assignment,
													 QtVela::ReportFrameBase * frame, QPaintDevice * device,
													 bool itemFlag, double width, const QString & number)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	const QString name = text(condition.m_name);
	// An empty number gives the heading without number. With a number, both values are filled in
	// by one arg call, so a placeholder-like text in the name is not replaced by accident.
	m_caption.setText(number.isEmpty() ? tr("<h4>Field condition (source): %1</h4>").arg(name)
									   : tr("<h4>%1 - Field condition (source): %2</h4>").arg(number, name));
	frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 0, false));
	// addUsedClimateConditions only appends to the list, so each call has to start with an empty
	// one.
	clearClimateConditionHelpers();

	// The sketch is added before the table is tried, so a type without table still shows its
	// heading and range.
	addOutlinedRangeSketch(m_sketch, reportProjectHelper(m_report), assignment, frame, device, width);

	// No rows means no table item, and the climate conditions are skipped as well.
	if (!fillTable(condition, width))
		return;
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, 0, itemFlag));

	// Both must agree: the type has to be one that shows its climate, and the report settings have
	// to ask for the charts.
	if (showsUsedClimateConditions(condition.m_type) && settings.m_sourceClimateCharts)
		addUsedClimateConditions(condition, frame, device, itemFlag, width);
}


// Returns false without touching the table if the type has no rows; otherwise the table is sized,
// filled and ready to be appended.
bool HyrReportFrameFieldConditionHelper::fillTable(const HYGRION::FieldCond & condition, double width) {
	const std::vector<Row> rows = tableRows(condition);
	if (rows.empty())
		return false;
	// The row count comes straight from the list, so every index written in the loop exists. The
	// column shares 45 and 55 add up to 100.
	prepareReportTable(m_table, reportSettings(m_report), 2, static_cast<unsigned int>(rows.size()), 0, width, { 45, 55 });
	for (std::size_t i = 0; i < rows.size(); ++i) {
		const unsigned int row = static_cast<unsigned int>(i);
		m_table.setCellText(0, row, rows[i].first, Qt::AlignLeft);
		m_table.setCellText(1, row, rows[i].second, Qt::AlignLeft);
	}
	return true;
}


void HyrReportFrameFieldConditionHelper::addUsedClimateConditions(const HYGRION::FieldCond & condition,
																  QtVela::ReportFrameBase * frame,
																  QPaintDevice * device, bool /*itemFlag*/, double width)
{
	const int d1 = m_report->textProperties().m_h1Descent;
	m_climateCaption.setText(tr("<h4>Used climate conditions</h4>"));
	frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_climateCaption, device, width, d1, 0, false));

	// The project is reached through HyrReportBase, so the helper needs a report of that class;
	// any other makes the cast give null.
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	// Copies the whole reference array and puts the outdoor temperature of the air-leakage source
	// last. The blocks therefore follow the order of the climate quantities.
	std::vector<std::string> references(condition.m_ccReferences, condition.m_ccReferences + CC::NUM_CC);
	references.push_back(condition.m_accReferences[FC::FAC_AMBIENT_TEMPERATURE]);
	for (const std::string & reference : references) {
		// Most types use only some of the quantities, and an unused one has an empty reference.
		// Repeated names are not merged: one that serves two quantities is printed twice.
		if (reference.empty())
			continue;
		const HYGRION::ClimateCond climate = referencedClimateCondition(report->m_project, reference, report);
		// Each climate condition has its own helper, stored before it creates items, so it stays
		// in place while further ones are added.
		m_climateConditionHelpers.push_back(std::make_unique<HyrReportFrameClimateConditionHelper>(m_report, m_document));
		// The flag passed on is true for every climate block, independent of the one createItems
		// was given.
		m_climateConditionHelpers.back()->createItems(climate, frame, device, true, width);
	}
}
