/*
 * Prints one construction interface into a report frame as tables and, for some ground types, a
 * temperature chart. createItems() bundles frame, device, width, spacing and page-break flag into
 * a Target and branches on the interface type; the branches prepare a table, fill its cells and
 * append it through addTable(). The items point at the table members, so a helper describes one
 * interface and must live as long as the items. In many tables a value that is not given is shown
 * as the default held by the simulation's own data classes. Detailed interfaces pass their
 * conditions on to further helpers.
 */
#include "HyrReportFrameInterfaceHelper.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <set>
#include <string>

#include <QColor>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Path.h>
#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCond.h>
#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_Init.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceDataIndoorASHRAE160Intermediate.h>
#include <HYGRION_InterfaceDataIndoorUser.h>
#include <HYGRION_InterfaceDataOutdoorASHRAE160.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceInfo.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrInterfaceData.h"
#include "HyrProjectHandler.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::Interface IF;

/*! Significant digits of the values of the interface tables. */
const int DIGITS = 6;

/*! A value in the tables' number format: locale, six significant digits. */
QString number(double value) {
	return reportNumber(value, 'g', DIGITS);
}

/*! The template with the value in the tables' number format. */
QString valueText(const QString & format, double value) {
	return format.arg(number(value));
}

/*! The temperature of a standard climate record (K) in C. */
double celsius(double kelvin) {
	// For temperatures only, not for differences: 293.15 gives 20, whereas a difference of 5 K
	// must not pass through here.
	return kelvin - 273.15;
}

/*! The location climate file of the report's project with its placeholders resolved; the path
	as stored when a placeholder has no directory (or no project is held), so that it is shown
	as the user wrote it and found missing. Empty without location climate.
*/
KOR::Path locationClimatePath(const QtVela::Report * report) {
	const KOR::Path & stored = reportProject(report).m_init.m_climateDataFilePath;
	// An invalid path is the callers' sign for "no location climate", so it is handed back before
	// any placeholder is looked at.
	if (!stored.isValid())
		return stored;
	try {
		return HyrProjectHandler::instance().replacePathPlaceholders(stored);
	}
	catch (KOR::Exception &) {
		return stored;
	}
}

} // namespace


HyrReportFrameInterfaceHelper::HyrReportFrameInterfaceHelper(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_mainTable(document, true, QSize(-1, -1), nullptr),
	m_secondTable(document, true, QSize(-1, -1), nullptr),
	m_liquidTransportTable(document, true, QSize(-1, -1), nullptr),
	m_noticeTable(document, true, QSize(-1, -1), nullptr),
	m_boundaryConditionCaption(document, nullptr),
	m_climateConditionCaption(document, nullptr)
{
}


HyrReportFrameInterfaceHelper::~HyrReportFrameInterfaceHelper() {
	clearConditionHelpers();
}


// The items of the printed conditions refer to these helpers, so none of them may be drawn after
// this call.
void HyrReportFrameInterfaceHelper::clearConditionHelpers() {
	m_boundaryConditionHelpers.clear();
	m_climateConditionHelpers.clear();
}


// The engineering and ground branches test their climate type against the count of its enum; a
// type at or beyond it adds nothing, just like an unknown interface type. The detailed and
// external branches do not depend on a climate type.
void HyrReportFrameInterfaceHelper::createItems(const HYGRION::Interface & iface, QtVela::ReportFrameBase * frame,
												QPaintDevice * device, bool itemFlag, double width)
{
	reportSettings(m_report);
	// The braces fill Target by position, so the values must keep the order of its members. The
	// last one, the descent of the report's main heading, serves as spacing for tables, captions
	// and charts alike.
	const Target target = { frame, device, itemFlag, width, m_report->textProperties().m_h1Descent };
	switch (iface.m_type) {
		case IF::IT_ENGINEERING_INDOOR :
			if (iface.m_climateTypeIndoor < IF::NUM_CTI)
				addIndoorItems(iface, target);
			break;
		case IF::IT_ENGINEERING_OUTDOOR :
			if (iface.m_climateTypeOutdoor < IF::NUM_CTO)
				addOutdoorItems(iface, target);
			break;
		case IF::IT_DETAILED :
			addDetailedItems(iface, target);
			break;
		case IF::IT_GROUND_CONTACT :
			if (iface.m_climateTypeGround < IF::NUM_CTG)
				addGroundItems(iface, target);
			break;
		case IF::IT_EXTERNAL :
			addExternalItems(iface, target);
			break;
		default :
			break;
	}
}


// An empty name marks a parameter that is not given. The default is then returned unconverted, so
// the caller must pass it in 'unit'. A given parameter is converted, and if the conversion throws,
// its number is returned as stored, which lets the table be printed all the same.
double HyrReportFrameInterfaceHelper::valueInUnitOrDefault(const KOR::Parameter & parameter, const char * unit,
														   double defaultValue)
{
	if (parameter.name.empty())
		return defaultValue;
	try {
		return parameter.get_value(KOR::Unit(unit));
	}
	catch (KOR::Exception &) {
		return parameter.value;
	}
}


void HyrReportFrameInterfaceHelper::prepareTable(QtVela::Table & table, unsigned int columns, unsigned int rows,
												 const Target & target, const std::vector<double> & columnSizes)
{
	// Works on a copy of the report-wide table settings, so the columns, rows and width set here
	// do not reach other tables.
	QtVela::TablePrepare prepare = reportSettings(m_report).m_tablePrepare;
	prepare.columns = columns;
	prepare.rows = rows;
	prepare.width = target.m_width;
	prepare.headerRows = 1;
	table.set(prepare);
	// An empty list leaves the widths to the table. Otherwise they are applied after set(), which
	// gives the table the columns they belong to.
	if (!columnSizes.empty())
		table.setFixedColumnSizes(columnSizes);
}


// Cells are addressed by column first, then row, and mergeCells() takes its spans in the same
// order: (0, 0, columnCount, 1) is the whole first row. Without merging the title occupies column
// 0 only.
void HyrReportFrameInterfaceHelper::setTitle(QtVela::Table & table, const QString & title, bool merged) {
	if (merged)
		table.mergeCells(0, 0, table.columnCount(), 1);
	table.setCellText(0, 0, title, Qt::AlignCenter);
}


// The item gets the address of the table, not a copy. A table that has been appended must
// therefore not be prepared again for a second item of the same frame.
void HyrReportFrameInterfaceHelper::addTable(QtVela::Table & table, const Target & target, bool flag) {
	target.m_frame->addItem(new QtVela::ReportFrameItemTable(&table, target.m_device, target.m_width,
															 target.m_spacing, 0, flag));
}


// The file text is escaped because cell texts are read as HTML; a name with '<' in it would
// otherwise be taken for markup. A path whose placeholder could not be resolved is still printed,
// as stored.
QString HyrReportFrameInterfaceHelper::locationClimateText() const {
	const KOR::Path path = locationClimatePath(m_report);
	if (!path.isValid())
		return tr("No location climate set");
	return tr("Climate: %1").arg(reportFileText(path).toHtmlEscaped());
}


// Writes two rows, 'row' and 'row' + 1, so the table must already be prepared with at least 'row'
// + 2 rows and two columns. The surface table passes 1; the detailed table passes 2, because a
// subheading takes its row 1.
void HyrReportFrameInterfaceHelper::setOrientationRows(QtVela::Table & table, const HYGRION::Interface & iface,
													   unsigned int row)
{
	const KOR::Unit degree("Deg");
	table.setCellText(0, row, tr("Orientation"), Qt::AlignLeft);
	table.setCellText(1, row, valueText(tr("%L1 Deg"), iface.m_para[IF::P_ORIENTATION].get_value(degree)), Qt::AlignLeft);
	table.setCellText(0, row + 1, tr("Inclination"), Qt::AlignLeft);
	table.setCellText(1, row + 1, valueText(tr("%L1 Deg"), iface.m_para[IF::P_INCLINATION].get_value(degree)), Qt::AlignLeft);
}


// Only fills m_secondTable; appending it is left to the callers. The four rows are the title,
// orientation, inclination and the location climate, which spans both columns.
void HyrReportFrameInterfaceHelper::addSurfacePropertiesTable(const HYGRION::Interface & iface, const Target & target) {
	prepareTable(m_secondTable, 2, 4, target, { 65, 35 });
	setTitle(m_secondTable, tr("<b>Surface properties</b>"), true);
	setOrientationRows(m_secondTable, iface, 1);
	m_secondTable.mergeCells(0, 3, 2, 1);
	m_secondTable.setCellText(0, 3, locationClimateText(), Qt::AlignLeft);
}


// *** Detailed and external interfaces ***

void HyrReportFrameInterfaceHelper::addDetailedItems(const HYGRION::Interface & iface, const Target & target) {
	// The vectors below only grow, so the helpers of an earlier fill have to go first.
	clearConditionHelpers();
	// Stays empty when the other side is neither indoor nor outdoor; the title then names no side.
	QString side;
	if (iface.m_otherSideType == IF::OS_INDOOR)
		side = tr("inside");
	else if (iface.m_otherSideType == IF::OS_OUTDOOR)
		side = tr("outside");
	// Five rows: title, subheading, orientation, inclination and location climate.
	prepareTable(m_secondTable, 2, 5, target, { 65, 35 });
	setTitle(m_secondTable, tr("<b>Detailed mode %1</b> - all used boundary conditions will be listed below").arg(side), true);
	m_secondTable.mergeCells(0, 1, 2, 1);
	m_secondTable.setCellText(0, 1, tr("<b>Surface properties</b>"), Qt::AlignCenter);
	setOrientationRows(m_secondTable, iface, 2);
	m_secondTable.mergeCells(0, 4, 2, 1);
	m_secondTable.setCellText(0, 4, locationClimateText(), Qt::AlignLeft);
	addTable(m_secondTable, target, false);

	m_boundaryConditionCaption.setText(QString("<h3>%1</h3>").arg(tr("Used boundary conditions")));
	target.m_frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_boundaryConditionCaption, target.m_device,
																 target.m_width, target.m_spacing, 0, false));

	// the conditions as the editors hold them
	const HYGRION::Project & project = HyrProjectHandler::instance().project();
	// A set prints each name once and in alphabetical order: two boundary conditions that both use
	// "Room" lead to one mention of it. It is filled while the boundary conditions are printed and
	// read afterwards.
	std::set<std::string> climateNames;
	// Blocks follow the order of the references, and the first boundary condition with the name is
	// taken. A reference that matches none is passed over without a message.
	for (const std::string & reference : iface.m_bcReferences) {
		const HYGRION::BoundaryCond * condition = nullptr;
		for (const HYGRION::BoundaryCond & bc : project.m_conditions.m_bcList) {
			if (bc.m_name == reference) {
				condition = &bc;
				break;
			}
		}
		if (condition == nullptr)
			continue;
		// Held by pointer so that a helper keeps its address when the vector grows; the items
		// appended by its createItems() refer to its members.
		m_boundaryConditionHelpers.push_back(std::make_unique<HyrReportFrameBoundaryConditionHelper>(m_report, m_document));
		m_boundaryConditionHelpers.back()->createItems(*condition, target.m_frame, target.m_device, true, target.m_width);
		// The reference list has one entry per climate quantity, so the index doubles as the
		// condition type. The quantity's own location climate is left out of the collected names;
		// it is represented by the climate file in the table above.
		for (unsigned int q = 0; q < HYGRION::ClimateCond::NUM_CC; ++q) {
			const std::string & name = condition->m_ccReferences[q];
			if (!name.empty() && name != HYGRION::ClimateCond::locationClimateName(static_cast<HYGRION::ClimateCond::condition_t>(q)))
				climateNames.insert(name);
		}
	}
	// Without collected names the caption is not printed either, so it cannot stand alone.
	if (climateNames.empty())
		return;

	m_climateConditionCaption.setText(QString("<h3>%1</h3>").arg(tr("Used climate conditions")));
	target.m_frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_climateConditionCaption, target.m_device,
																 target.m_width, target.m_spacing, 0, false));
	for (const std::string & name : climateNames) {
		// The loop goes on after a match: conditions of different quantities that share a name are
		// all printed. A name without a definition prints nothing.
		for (const HYGRION::ClimateCond & cc : project.m_conditions.m_ccList) {
			if (cc.m_name != name)
				continue;
			m_climateConditionHelpers.push_back(std::make_unique<HyrReportFrameClimateConditionHelper>(m_report, m_document));
			m_climateConditionHelpers.back()->createItems(cc, target.m_frame, target.m_device, true, target.m_width);
		}
	}
}


// An interface type other than the hygrothermal one is shown as thermal, and the same distinction
// decides how many default inputs are listed. The target's page-break flag goes to the second
// table, the last one added.
void HyrReportFrameInterfaceHelper::addExternalItems(const HYGRION::Interface & iface, const Target & target) {
	const bool hygrothermal = iface.m_fmuInterfaceType == IF::FMU_HYGROTHERMAL;
	prepareTable(m_mainTable, 2, 3, target, { 65, 35 });
	setTitle(m_mainTable, tr("<b>External FMU Interface</b>"), true);
	m_mainTable.setCellText(0, 1, tr("FMU interface type"), Qt::AlignLeft);
	m_mainTable.setCellText(1, 1, hygrothermal ? tr("Hygrothermal") : tr("Thermal"), Qt::AlignLeft);
	m_mainTable.setCellText(0, 2, tr("Interface area"), Qt::AlignLeft);
	const KOR::Parameter & area = iface.m_para[IF::P_AREA];
	// An area that was not given is reported as such instead of being replaced by a default.
	m_mainTable.setCellText(1, 2, area.name.empty() ? tr("Not set") : valueText("%L1 m<sup>2</sup>", area.get_value(KOR::Unit("m2"))),
							Qt::AlignLeft);
	addTable(m_mainTable, target, false);

	// the interface keeps no input values of its own: the external model starts from these
	const struct {
		QString	m_label;
		double	m_value;
	} inputs[] = { { tr("Temperature"), 20 }, { tr("Relative humidity"), 50 },
				   { tr("Water flux"), 0 }, { tr("Water flux temperature"), 20 } };
	// A thermal interface lists the first two entries, a hygrothermal one all four, so the order
	// of 'inputs' counts. With the title row the table has 3 or 5 rows.
	const unsigned int count = hygrothermal ? 4 : 2;
	prepareTable(m_secondTable, 2, count + 1, target, { 65, 35 });
	setTitle(m_secondTable, tr("<b>FMU default input values</b>"), true);
	for (unsigned int i = 0; i < count; ++i) {
		m_secondTable.setCellText(0, i + 1, inputs[i].m_label, Qt::AlignLeft);
		m_secondTable.setCellText(1, i + 1, valueText("%L1", inputs[i].m_value), Qt::AlignLeft);
	}
	addTable(m_secondTable, target, target.m_itemFlag);
}


// *** Engineering indoor and outdoor interfaces ***

void HyrReportFrameInterfaceHelper::addStandardValueTable(const QString & title, double temperature,
														  double relativeHumidity, double heatTransferCoefficient,
														  double vaporTransferCoefficient, const Target & target)
{
	// Expects the values in display units, that is °C, percent, W/m2K and s/m; kelvin and
	// fractions must be converted by the caller.
	prepareTable(m_mainTable, 2, 5, target, { 65, 35 });
	setTitle(m_mainTable, title, true);
	m_mainTable.setCellText(0, 1, tr("Temperature"), Qt::AlignLeft);
	m_mainTable.setCellText(1, 1, valueText("%L1 °C", temperature), Qt::AlignLeft);
	m_mainTable.setCellText(0, 2, tr("Relative humidity"), Qt::AlignLeft);
	m_mainTable.setCellText(1, 2, valueText("%L1 %", relativeHumidity), Qt::AlignLeft);
	m_mainTable.setCellText(0, 3, tr("Exchange coefficient heat"), Qt::AlignLeft);
	m_mainTable.setCellText(1, 3, valueText("%L1 W/m<sup>2</sup>K", heatTransferCoefficient), Qt::AlignLeft);
	m_mainTable.setCellText(0, 4, tr("Exchange coefficient vapor"), Qt::AlignLeft);
	// These coefficients can be very small, so they are printed in exponent form with one decimal:
	// 0.000000025 keeps its mantissa of 2.5.
	m_mainTable.setCellText(1, 4, QString("%L1 s/m").arg(reportNumber(vaporTransferCoefficient, 'e', 1)), Qt::AlignLeft);
	addTable(m_mainTable, target, target.m_itemFlag);
}


// The fixed standard and user-defined types share one five-row table, while the adaptive models
// each lay out their own. A climate type without a case adds nothing.
void HyrReportFrameInterfaceHelper::addIndoorItems(const HYGRION::Interface & iface, const Target & target) {
	// "disabled" only for a cooling switch given as off, as the adaptive climates read it
	const KOR::Flag & cooling = iface.m_flag[IF::F_USE_INDOOR_COOLING];
	const QString summerCooling = !cooling.m_name.empty() && !cooling.m_state ? tr("disabled") : tr("enabled");
	const QString wtaName = HyrInterfaceData::wtaModelName(iface.m_climateTypeIndoor, iface.m_indoorWTAType);
	// An empty model name means that there is none for this pair of climate type and load type.
	const QString loadClass = wtaName.isEmpty() ? tr("Unknown moisture load") : wtaName;

	switch (iface.m_climateTypeIndoor) {
		case IF::CTI_DIN4108_2001_DOWNWARDS :
		case IF::CTI_DIN4108_2001_HORIZONTAL :
		case IF::CTI_DIN4108_2014 : {
			// The climate type itself is the index into this array, so the three types of this
			// case must have the enum values 0 to 2 in the order of the titles.
			const QString titles[] = {
				tr("<b>Engineering Indoor</b> - DIN 4108-3 2001 Downwards, wall, condensation period"),
				tr("<b>Engineering Indoor</b> - DIN 4108-3 2001 horizontal and upwards, wall, condensation period"),
				tr("<b>Engineering Indoor</b> - DIN 4108-3 2014 and 2018, wall, condensation period") };
			// The standard record holds kelvin and a fraction: 293.15 and 0.5 are printed as 20 °C
			// and 50 %. Its heat transfer is split into a convective and a radiant part, of which
			// the table shows the sum.
			const HYGRION::InterfaceInfo info = HYGRION::indoorConditions(iface.m_climateTypeIndoor);
			addStandardValueTable(titles[iface.m_climateTypeIndoor], celsius(info.temperature), 100 * info.relativeHumidity,
								  info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient,
								  info.vaporTransferCoefficient, target);
			break;
		}
		case IF::CTI_USER_DATA : {
			// what the simulation takes for values that are not given
			const HYGRION::InterfaceDataIndoorUser defaults(IF::CTI_USER_DATA);
			// The defaults are brought to display units before the call, because
			// valueInUnitOrDefault() returns them as passed.
			addStandardValueTable(tr("<b>Engineering Indoor</b> - User defined data"),
								  valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_TEMPERATURE], "C", celsius(defaults.m_temperature)),
								  valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_RELATIVE_HUMIDITY], "%", 100 * defaults.m_relativeHumidity),
								  valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT], "W/m2K",
													   defaults.m_heatTransferCoefficient),
								  valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT], "s/m",
													   defaults.m_vaporTransferCoefficient),
								  target);
			break;
		}
		case IF::CTI_WTA :
			// With a single column the title needs no merging.
			prepareTable(m_mainTable, 1, 2, target, {});
			setTitle(m_mainTable, tr("<b>Engineering Indoor</b> - Adaptive indoor climate model (ISO 15026, WTA 6.2 etc.)"), false);
			m_mainTable.setCellText(0, 1, loadClass, Qt::AlignLeft);
			addTable(m_mainTable, target, target.m_itemFlag);
			break;
		case IF::CTI_WTA2025 :
			prepareTable(m_mainTable, 2, 3, target, {});
			setTitle(m_mainTable, tr("<b>Engineering Indoor</b> - Adaptive indoor climate model (WTA 6.2-2025)"), false);
			m_mainTable.setCellText(0, 1, loadClass, Qt::AlignLeft);
			m_mainTable.setCellText(0, 2, tr("Summer cooling"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 2, summerCooling, Qt::AlignLeft);
			addTable(m_mainTable, target, target.m_itemFlag);
			break;
		case IF::CTI_ASHRAE160_SIMPLIFIED :
			prepareTable(m_mainTable, 2, 3, target, { 65, 35 });
			setTitle(m_mainTable, tr("<b>Engineering Indoor</b> - Adaptive indoor climate model (ASHRAE 160 simplified method)"), true);
			m_mainTable.setCellText(0, 1, tr("Summer cooling"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 1, summerCooling, Qt::AlignLeft);
			m_mainTable.setCellText(0, 2, tr("Description"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 2, tr("Indoor temperature follows Table 4-1 and indoor relative humidity follows Table 4-2."),
									Qt::AlignLeft);
			addTable(m_mainTable, target, target.m_itemFlag);
			break;
		case IF::CTI_ASHRAE160_INTERMEDIATE :
			addASHRAE160IntermediateTable(iface, target);
			break;
		default :
			break;
	}
}


// The table has up to two parts: five settings side by side, one per column, and below them six
// building values that are printed only when cooling is off.
void HyrReportFrameInterfaceHelper::addASHRAE160IntermediateTable(const HYGRION::Interface & iface, const Target & target) {
	// what the simulation takes for values and selections that are not given
	const HYGRION::InterfaceDataIndoorASHRAE160Intermediate defaults;
	const bool cooling = iface.m_flag[IF::F_USE_INDOOR_COOLING].isEnabled();
	const bool dehumidify = iface.m_flag[IF::F_ASHRAE160_DEHUMIDIFY].isEnabled();
	// A selection at or beyond the count of its enum is replaced by the default, so the
	// comparisons and descriptions below work on the value actually assumed. The ventilation type
	// is treated the same way.
	const int occupancy = iface.m_indoorASHRAE160Occupancy < IF::NUM_ASO ? iface.m_indoorASHRAE160Occupancy
																		 : defaults.m_occupancyType;
	const int ventilation = iface.m_indoorASHRAE160Ventilation < IF::NUM_ASV ? iface.m_indoorASHRAE160Ventilation
																			 : defaults.m_ventilationType;
	QtVela::Table & t = m_mainTable;
	// Title, captions and values make 3 rows. Without cooling a subtitle and six building rows
	// follow: 3 + 1 + 6 = 10.
	prepareTable(t, 5, cooling ? 3 : 10, target, { 65, 35 });
	setTitle(t, tr("<b>Engineering Indoor</b> - Adaptive indoor climate model (ASHRAE 160 intermediate method)"), true);

	const QString yes = tr("Yes");
	const QString no = tr("No");
	// Each pair becomes one column, with the caption in row 1 and the value in row 2. The humidity
	// setpoint has a meaning only with dehumidification and is a dash otherwise.
	const QString settings[5][2] = {
		{ tr("HVAC Cooling"), cooling ? yes : no },
		{ tr("Dehumidification"), dehumidify ? yes : no },
		{ tr("Humidity setpoint"),
		  dehumidify ? valueText("%L1 %", valueInUnitOrDefault(iface.m_para[IF::P_ASHRAE160_HUMIDITY_SETPOINT], "%",
															   100 * defaults.m_humiditySetpoint))
					 : QString("-") },
		{ tr("Heat transfer coefficient"),
		  valueText("%L1 W/m<sup>2</sup>K", valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT],
																 "W/m<sup>2</sup>K", defaults.m_heatTransferCoefficient)) },
		{ tr("Vapor transfer coefficient"),
		  valueText("%L1 s/m", valueInUnitOrDefault(iface.m_para[IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT], "s/m",
													defaults.m_vaporTransferCoefficient)) } };
	for (unsigned int col = 0; col < 5; ++col) {
		t.setCellText(col, 1, settings[col][0], Qt::AlignLeft);
		t.setCellText(col, 2, settings[col][1], Qt::AlignLeft);
	}
	if (!cooling) {
		t.mergeCells(0, 3, 5, 1);
		t.setCellText(0, 3, tr("<b>Engineering Indoor</b> - Settings in case without HVAC system"), Qt::AlignCenter);
		const double volume = valueInUnitOrDefault(iface.m_para[IF::P_ASHRAE160_BUILDING_VOLUME], "m<sup>3</sup>",
												   defaults.m_buildingVolume);
		QString load;
		if (occupancy == IF::ASO_RESIDENTIAL) {
			// counted as the simulation counts them: cut towards zero, within the range of int
			const double bedrooms = valueInUnitOrDefault(iface.m_para[IF::P_ASHRAE160_BEDROOMS], "---", defaults.m_bedrooms);
			const double limit = std::numeric_limits<int>::max();
			// Casting NaN or a number beyond the range of int is undefined in C++, hence the test
			// and the clamp. NaN is tested separately because clamp() lets it through. 3.7 gives
			// 3, -2.5 gives -2, and 1e12 gives the largest int.
			load = QString::number(std::isnan(bedrooms) ? defaults.m_bedrooms
														: static_cast<int>(std::trunc(std::clamp(bedrooms, -limit, limit))));
		}
		else {
			// kg/s in g/h
			const double rate = valueInUnitOrDefault(iface.m_para[IF::P_ASHRAE160_MOISTURE_GENERATION_RATE], "g/h",
													 defaults.m_moistureGenerationRate * 1000 * 3600);
			load = number(rate) + " g/h";
		}
		// The air change rate applies to user-defined ventilation only; the other modes show a
		// dash, even if a rate is stored.
		const QString airChange = ventilation == IF::ASV_USER_DEFINED
				? number(valueInUnitOrDefault(iface.m_para[IF::P_ASHRAE160_AIR_CHANGE_RATE], "1/h", defaults.m_airChangeRate)) + " 1/h"
				: QString("-");
		const QString rows[6][2] = {
			{ tr("Building volume"), number(volume) + " m<sup>3</sup>" },
			{ tr("Occupancy mode"), HyrInterfaceData::ashrae160OccupancyDescription(occupancy) },
			{ occupancy == IF::ASO_RESIDENTIAL ? tr("Number of bedrooms") : tr("Moisture load"), load },
			{ tr("Ventilation mode"), HyrInterfaceData::ashrae160VentilationDescription(ventilation) },
			{ tr("Ventilation user value"), airChange },
			{ tr("Jetted tub"), iface.m_flag[IF::F_ASHRAE160_JETTED_TUB].isEnabled() ? tr("yes") : tr("no") } };
		// These rows start at 4, below the title, the two rows of settings and the subtitle.
		// Columns 0 and 1 are merged for the caption, which is why the value goes into column 2.
		for (unsigned int i = 0; i < 6; ++i) {
			t.mergeCells(0, 4 + i, 2, 1);
			t.setCellText(0, 4 + i, rows[i][0], Qt::AlignLeft);
			t.setCellText(2, 4 + i, rows[i][1], Qt::AlignLeft);
		}
	}
	addTable(t, target, target.m_itemFlag);
}


// The DIN type consists of fixed standard values and needs one table. The other types take two,
// both filled before either is appended: the surface properties come first, and the coefficients
// follow with the target's page-break flag.
void HyrReportFrameInterfaceHelper::addOutdoorItems(const HYGRION::Interface & iface, const Target & target) {
	if (iface.m_climateTypeOutdoor == IF::CTO_DIN4108) {
		const HYGRION::InterfaceInfo info = HYGRION::outdoorConditions(IF::CTO_DIN4108);
		addStandardValueTable(tr("<b>Engineering Outdoor</b> - DIN 4108-3 2001, wall, condensation period"),
							  celsius(info.temperature), 100 * info.relativeHumidity,
							  info.convectiveHeatTransferCoefficient + info.radiantHeatTransferCoefficient,
							  info.vaporTransferCoefficient, target);
		return;
	}
	addSurfacePropertiesTable(iface, target);
	addOutdoorCoefficientTable(iface, target);
	addTable(m_secondTable, target, false);
	addTable(m_mainTable, target, target.m_itemFlag);
}


// Fills m_mainTable and leaves appending it to the caller. ASHRAE 160 and user-defined values
// share the layout; they differ in the title and the rain row, which shows a pair of factors such
// as "1 / 0.5" for the former and one coefficient for the latter.
void HyrReportFrameInterfaceHelper::addOutdoorCoefficientTable(const HYGRION::Interface & iface, const Target & target) {
	// what the simulation takes for coefficients that are not given
	const HYGRION::InterfaceDataOutdoorASHRAE160 defaults;
	const bool ashrae = iface.m_climateTypeOutdoor == IF::CTO_ASHRAE160;
	QtVela::Table & t = m_mainTable;
	prepareTable(t, 3, 7, target, { 40, 40, 20 });
	setTitle(t, ashrae ? tr("<b>Engineering Outdoor</b> - ASHRAE 160") : tr("<b>Engineering Outdoor</b> - User defined values"), true);

	// The default must be in the unit asked for, since it is not converted.
	auto coefficient = [&iface](IF::para_t p, const char * unit, double defaultValue) {
		return valueInUnitOrDefault(iface.m_para[p], unit, defaultValue);
	};
	QString rainValue;
	if (ashrae) {
		const double exposure = coefficient(IF::P_ASHRAE160_RAIN_EXPOSURE_FACTOR, "-", defaults.m_rainExposureFactor);
		const double deposition = coefficient(IF::P_ASHRAE160_RAIN_DEPOSITION_FACTOR, "-", defaults.m_rainDepositionFactor);
		rainValue = tr("%1 / %2").arg(reportNumber(exposure, 'g', 6), reportNumber(deposition, 'g', 6));
	}
	else {
		rainValue = valueText("%L1 -", coefficient(IF::P_OUTDOOR_RAIN_SHELTERING_COEFFICIENT, "-", defaults.m_rainExposureCoefficient));
	}
	// Ties each table row to the flag that switches its process on. Row 3 continues row 2: it has
	// the same flag and no process name of its own.
	const struct {
		unsigned int	m_row;
		QString			m_process;
		IF::flag_t		m_flag;
		QString			m_coefficient;
		QString			m_value;
	} rows[] = {
		{ 1, tr("Heat conduction"), IF::F_USE_HEAT_COND, tr("Exchange coefficient"),
		  valueText("%L1 W/m<sup>2</sup>K", coefficient(IF::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K",
														defaults.m_heatTransferCoefficient)) },
		{ 2, tr("Vapor diffusion"), IF::F_USE_VAP_DIFF, tr("Exchange coefficient"),
		  valueText("%L1 s/m", coefficient(IF::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m", defaults.m_vaporTransferCoefficient)) },
		{ 3, QString(), IF::F_USE_VAP_DIFF, tr("sd-value surface coating"),
		  valueText("%L1 m", coefficient(IF::P_OUTDOOR_SD_VALUE, "m", defaults.m_sdValue)) },
		{ 4, tr("Short-wave solar radiation"), IF::F_USE_SHORT_WAVE_RADIATION, tr("Absorption coefficient"),
		  valueText("%L1 -", coefficient(IF::P_OUTDOOR_ADSORPTION_COEFFICIENT, "-", defaults.m_absorptionCoefficient)) },
		{ 5, tr("Long-wave radiation"), IF::F_USE_LONG_WAVE_RADIATION, tr("Emission coefficient"),
		  valueText("%L1 -", coefficient(IF::P_OUTDOOR_EMISSION_COEFFICIENT, "-", defaults.m_emissionCoefficient)) },
		{ 6, tr("Wind driven rain"), IF::F_USE_STANDARD_RAIN, ashrae ? tr("Factors F_E / F_D") : tr("Reduction coefficient"),
		  rainValue } };
	for (const auto & row : rows) {
		t.setCellText(0, row.m_row, row.m_process, Qt::AlignLeft);
		// A process that is switched off reads "not used" and shows no coefficient. Row 3 is
		// exempt, so that vapor diffusion switched off is reported once, in row 2, while row 3
		// stays blank.
		if (iface.m_flag[row.m_flag].isEnabled()) {
			t.setCellText(1, row.m_row, row.m_coefficient, Qt::AlignLeft);
			t.setCellText(2, row.m_row, row.m_value, Qt::AlignLeft);
		}
		else if (row.m_row != 3) {
			t.setCellText(1, row.m_row, tr("not used"), Qt::AlignLeft);
		}
	}
}


// *** Ground interfaces ***

void HyrReportFrameInterfaceHelper::addGroundItems(const HYGRION::Interface & iface, const Target & target) {
	// Common to the three models below: a given capillary pressure determines the relative
	// humidity, and without one the model's standard humidity is used.
	const KOR::Parameter & capillaryPressure = iface.m_para[IF::P_GROUND_CAPILLARY_PRESSURE];
	const KOR::Unit pascal("Pa");
	switch (iface.m_climateTypeGround) {
		case IF::CTG_DIN4108_B2_G1M :
		case IF::CTG_DIN4108_3_L1M : {
			const bool deep = iface.m_climateTypeGround == IF::CTG_DIN4108_B2_G1M;
			const HYGRION::InterfaceInfo info = HYGRION::groundConditions(iface.m_climateTypeGround);
			// Either source is a fraction, turned into percent when printed: 0.9997 appears as
			// 99.97 %.
			const double relativeHumidity = capillaryPressure.name.empty()
					? info.relativeHumidity
					: HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure.get_value(pascal));
			prepareTable(m_mainTable, 2, 5, target, { 65, 35 });
			setTitle(m_mainTable, deep ? tr("<b>Engineering Ground</b> - DIN 4108 B2 (depth > 1 m)")
									   : tr("<b>Engineering Ground</b> - DIN 4108-3 D.2.4 (depth &lt; 1 m)"), true);
			m_mainTable.setCellText(0, 1, tr("Temperature"), Qt::AlignLeft);
			// The deep type has a fixed ground temperature. The shallow one follows the outdoor
			// temperature, so a text stands in place of a number.
			m_mainTable.setCellText(1, 1, deep ? valueText("%L1 °C", celsius(info.temperature))
											   : tr("Location climate (outdoor temperature)"), Qt::AlignLeft);
			m_mainTable.setCellText(0, 2, tr("Relative humidity"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 2, valueText("%L1 %", 100 * relativeHumidity), Qt::AlignLeft);
			m_mainTable.setCellText(0, 3, tr("Exchange coefficient heat"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 3, valueText("%L1 W/m<sup>2</sup>K", info.convectiveHeatTransferCoefficient
																		 + info.radiantHeatTransferCoefficient), Qt::AlignLeft);
			m_mainTable.setCellText(0, 4, tr("Exchange coefficient vapor"), Qt::AlignLeft);
			m_mainTable.setCellText(1, 4, deep ? QString("%L1 s/m").arg(reportNumber(info.vaporTransferCoefficient, 'e', 1))
											   : valueText("%L1 s/m", info.vaporTransferCoefficient), Qt::AlignLeft);
			addTable(m_mainTable, target, target.m_itemFlag);
			// Adds nothing when liquid transport is switched off.
			addGroundLiquidTransportTable(iface, target);
			break;
		}
		case IF::CTG_DIN4108_3_CRITICAL : {
			const HYGRION::InterfaceInfo info = HYGRION::groundConditions(IF::CTG_DIN4108_3_CRITICAL);
			const double relativeHumidity = capillaryPressure.name.empty()
					? info.relativeHumidity
					: HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure.get_value(pascal));
			const KOR::Parameter & heat = iface.m_para[IF::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT];
			const KOR::Parameter & vapor = iface.m_para[IF::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT];
			// A given heat coefficient replaces the convective part only, and the radiant part is
			// added when the row is written: with 8 given and a radiant part of 5, the table shows
			// 13.
			const double convective = heat.name.empty() ? info.convectiveHeatTransferCoefficient : heat.get_value(KOR::Unit("W/m2K"));
			const double vaporCoefficient = vapor.name.empty() ? info.vaporTransferCoefficient : vapor.get_value(KOR::Unit("s/m"));
			prepareTable(m_mainTable, 2, 9, target, { 65, 35 });
			setTitle(m_mainTable, tr("<b>Engineering Ground</b> - DIN 4108-3 D.2.4 (critical)"), true);
			// The temperature entries are fixed texts. addCriticalGroundChart() describes the same
			// curve in numbers, a mean of 9 °C with an amplitude of 8 K and the minimum on day 32,
			// so the two have to be changed together.
			const QString rows[8][2] = {
				{ tr("Temperature model"), tr("Sinus") },
				{ tr("Minimum temperature"), tr("1 °C") },
				{ tr("Maximum temperature"), tr("17 °C") },
				{ tr("Day of minimum"), tr("32") },
				{ tr("Oscillation period"), tr("365 d") },
				{ tr("Relative humidity"), valueText("%L1 %", 100 * relativeHumidity) },
				{ tr("Exchange coefficient heat"), valueText("%L1 W/m<sup>2</sup>K", convective + info.radiantHeatTransferCoefficient) },
				{ tr("Exchange coefficient vapor"), valueText("%L1 s/m", vaporCoefficient) } };
			for (unsigned int i = 0; i < 8; ++i) {
				m_mainTable.setCellText(0, i + 1, rows[i][0], Qt::AlignLeft);
				m_mainTable.setCellText(1, i + 1, rows[i][1], Qt::AlignLeft);
			}
			addTable(m_mainTable, target, false);
			addGroundLiquidTransportTable(iface, target);
			addCriticalGroundChart(target);
			break;
		}
		case IF::CTG_WTA_6_2_2025 : {
			addSurfacePropertiesTable(iface, target);
			addTable(m_secondTable, target, false);
			double depth = 0;
			double diffusivity = 0;
			double phaseShift = 0;
			double relativeHumidity = 0;
			// Supplies the model's standard values through its reference parameters. It has to run
			// before take(), because in the reverse order it would overwrite the values given by
			// the user.
			HYGRION::groundWTAModel2025Parameter(depth, diffusivity, phaseShift, relativeHumidity);
			// Leaves 'value' untouched when the parameter is not given. The unit passed must be
			// the one printed in the table row, as no further conversion follows.
			auto take = [&iface](IF::para_t p, const char * unit, double & value) {
				if (!iface.m_para[p].name.empty())
					value = iface.m_para[p].get_value(KOR::Unit(unit));
			};
			take(IF::P_GROUND_DEPTH, "m", depth);
			take(IF::P_GROUND_MATERIAL_DIFFUSIVITY, "m2/h", diffusivity);
			take(IF::P_GROUND_PHASE_SHIFT_SURFACE, "h", phaseShift);
			// The variable holds percent in this branch, unlike in the other ground models, so the
			// factor 100 is applied here and not in the row below.
			if (!capillaryPressure.name.empty())
				relativeHumidity = 100 * HYGRION::groundRelativeHumidityFromCapillaryPressure(capillaryPressure.get_value(pascal));
			prepareTable(m_mainTable, 2, 5, target, { 65, 35 });
			setTitle(m_mainTable, tr("<b>Engineering Ground</b> - WTA 6.2-2025"), true);
			const QString rows[4][2] = {
				{ tr("Ground depth"), valueText("%L1 m", depth) },
				{ tr("Thermal diffusivity"), valueText("%L1 m<sup>2</sup>/h", diffusivity) },
				{ tr("Phase t_max"), valueText("%L1 h", phaseShift) },
				{ tr("Ground relative humidity"), valueText("%L1 %", relativeHumidity) } };
			for (unsigned int i = 0; i < 4; ++i) {
				m_mainTable.setCellText(0, i + 1, rows[i][0], Qt::AlignLeft);
				m_mainTable.setCellText(1, i + 1, rows[i][1], Qt::AlignLeft);
			}
			addTable(m_mainTable, target, target.m_itemFlag);
			addGroundLiquidTransportTable(iface, target);
			addWTAGroundChart(iface, target);
			break;
		}
		default :
			break;
	}
}


// Uses a table member of its own, because the main table has already been appended by the time
// this is called and its item still refers to it.
void HyrReportFrameInterfaceHelper::addGroundLiquidTransportTable(const HYGRION::Interface & iface, const Target & target) {
	if (!iface.m_flag[IF::F_USE_GROUND_LIQUID_TRANSPORT].isEnabled())
		return;
	const KOR::Parameter & p = iface.m_para[IF::P_GROUND_CAPILLARY_PRESSURE];
	// Without a given pressure the one belonging to 99.97 % relative humidity is shown. In the
	// other case the name is known to be set, so the third argument of valueInUnitOrDefault()
	// never comes into play.
	const double capillaryPressure = p.name.empty() ? HYGRION::groundCapillaryPressureFromRelativeHumidity(0.9997)
													: valueInUnitOrDefault(p, "Pa", p.value);
	prepareTable(m_liquidTransportTable, 2, 2, target, { 65, 35 });
	setTitle(m_liquidTransportTable, tr("<b>Liquid transport to surrounding ground</b>"), false);
	m_liquidTransportTable.setCellText(0, 1, tr("Capillary pressure"), Qt::AlignLeft);
	m_liquidTransportTable.setCellText(1, 1, QString("%L1 Pa").arg(reportNumber(capillaryPressure, 'e', 3)), Qt::AlignLeft);
	addTable(m_liquidTransportTable, target, target.m_itemFlag);
}


// Evaluates a temporary sinus climate condition once per day and draws the result as a line. A
// standard exception on the way leads to a notice in place of the chart.
void HyrReportFrameInterfaceHelper::addCriticalGroundChart(const Target & target) {
	try {
		HYGRION::ClimateCond cc(HYGRION::ClimateCond::CC_TEMPERATURE);
		cc.m_name = "GroundDIN4108_3_CriticalPreview";
		cc.m_kind = HYGRION::ClimateCond::CK_SINUS;
		// minimum 1 C on day 32, maximum 17 C half a year later
		const struct {
			HYGRION::ClimateCond::para_t	m_parameter;
			double							m_value;
			const char *					m_unit;
		} parameters[] = {
			{ HYGRION::ClimateCond::P_MEAN_VALUE, 9, "C" },
			{ HYGRION::ClimateCond::P_AMPLITUDE1, 8, "K" },
			{ HYGRION::ClimateCond::P_OSC_PERIOD1, KOR::SECONDS_PER_YEAR, "s" },
			{ HYGRION::ClimateCond::P_PHASE_SHIFT1, -(KOR::SECONDS_PER_YEAR / 4.0 + 32.0 * KOR::SECONDS_PER_DAY), "s" } };
		// The phase shift is minus a quarter year and 32 days. Added to the time, it puts day 32 a
		// quarter period before the zero of the sine, where the sine is -1: 9 - 8 = 1 °C. Half a
		// period later it is 9 + 8 = 17 °C. The amplitude is a difference and is therefore given
		// in K, free of the Celsius offset.
		for (const auto & p : parameters) {
			std::string error;
			// set() reports a refused value through its result, which is turned into an exception
			// so that no curve is drawn from incomplete parameters.
			if (!cc.m_para[p.m_parameter].set(HYGRION::KeywordList::Keyword("ClimateCond::para_t", p.m_parameter), p.m_value,
											  KOR::Unit(p.m_unit), &error))
				throw KOR::Exception(error, "[HyrReportFrameInterfaceHelper::addCriticalGroundChart]");
		}
		// The name is set along with the state because a flag without a name can count as not
		// given, as addIndoorItems() treats the cooling switch.
		cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].m_name = HYGRION::KeywordList::Keyword("ClimateCond::flag_t",
																						  HYGRION::ClimateCond::F_CYCLIC);
		cc.m_flag[HYGRION::ClimateCond::F_CYCLIC].m_state = true;
		// Comes after the parameters and the flag are complete and before the first value is
		// calculated.
		cc.prepareCalculation();

		KOR::UnitVector days;
		// Days 0 to 365 make 366 points, so the line covers the whole period of 365 days including
		// its end point.
		days.set(366, 0, "d");
		KOR::UnitVector temperatures;
		temperatures.set(366, 0, "K");
		for (unsigned int i = 0; i < 366; ++i) {
			cc.calcCurrentValue(0, static_cast<double>(i) * KOR::SECONDS_PER_DAY);
			days.m_data[i] = i;
			temperatures.m_data[i] = cc.m_currentValue;
		}
		// The daily values were stored in kelvin and are converted in one go: 274.15 becomes 1 °C.
		temperatures.convert(KOR::Unit("C"));
		// The pointer owns the chart until its line has been added, so an exception in between
		// deletes it and the frame never receives a half-filled item. release() comes last.
		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> chart(new CHL::ReportFrameItemTimeLineDataChart(
			target.m_device, target.m_width, true, static_cast<unsigned int>(target.m_spacing), 0, QString(),
			tr("Temperature in °C"), target.m_itemFlag, 10, 0.0));
		chart->addLineData(days, temperatures, tr("Ground (DIN 4108-3 critical)"), QColor("#a00000"), 3);
		target.m_frame->addItem(chart.release());
	}
	catch (std::exception &) {
		addNotice(tr("Ground temperature chart not available: error while generating preview."), target);
	}
}


// Draws the outdoor temperature of the location together with the ground temperature generated
// from it. The steps build on each other: read the climate file, convert the interface to a
// detailed one, complete its climate conditions, pick the ground curve and bring both curves to
// days and °C. Where a step fails, a notice with the reason takes the place of the chart.
void HyrReportFrameInterfaceHelper::addWTAGroundChart(const HYGRION::Interface & iface, const Target & target) {
	const KOR::Path path = locationClimatePath(m_report);
	// Covers a location climate that is not set, a file that does not exist and a path with an
	// unresolved placeholder.
	if (!path.isValid() || !path.isFile()) {
		addNotice(tr("Ground temperature chart not available: no valid location climate file."), target);
		return;
	}
	QString notice;
	try {
		MTEO::ClimateDataLoader loader;
		loader.readClimateData(path, false);
		const std::vector<double> & outdoorTemperature = loader.m_data[MTEO::ClimateDataLoader::Temperature];
		if (outdoorTemperature.empty()) {
			addNotice(tr("Ground temperature chart not available: location climate has no temperature data."), target);
			return;
		}
		// the ground climate as the simulation generates it
		HYGRION::Interface detailed;
		std::vector<HYGRION::BoundaryCond> boundaryConditions;
		std::vector<HYGRION::ClimateCond> climateConditions;
		// The results go into local objects, so neither the interface nor the project's condition
		// lists are changed by the preview.
		iface.convertToDetailed(detailed, boundaryConditions, climateConditions);
		const HYGRION::InterfaceModelBase * model = detailed.interfaceModel();
		// The generated curves are written into 'climateConditions', so the ground temperature can
		// be looked up only after this has succeeded. An interface without a model counts as a
		// failure too.
		if (model == nullptr || !model->completeClimateCond(climateConditions, &loader, false,
															HYGRION::ClimateCondCompletionOptions())) {
			addNotice(tr("Ground temperature chart not available: climate generation failed."), target);
			return;
		}
		// The name is derived in the library from the quantity, the interface type and the
		// interface name, so the lookup does not depend on the order of the conditions.
		const std::string name = HYGRION::climateName(HYGRION::ClimateCond::CC_TEMPERATURE, iface.interfaceType(), iface.m_name);
		const HYGRION::ClimateCond * ground = nullptr;
		for (const HYGRION::ClimateCond & cc : climateConditions) {
			if (cc.m_name == name) {
				ground = &cc;
				break;
			}
		}
		// Fallback when no name matched: the first temperature condition is taken. The test at the
		// top ends the loop at once if the name was found, and otherwise after the first hit.
		for (const HYGRION::ClimateCond & cc : climateConditions) {
			if (ground != nullptr)
				break;
			if (cc.m_type == HYGRION::ClimateCond::CC_TEMPERATURE)
				ground = &cc;
		}
		// A condition without values is treated like a missing one, since it would give no line to
		// draw.
		if (ground == nullptr || ground->m_data.m_y.empty()) {
			addNotice(tr("Ground temperature chart not available: no generated ground temperature curve found."), target);
			return;
		}

		KOR::UnitVector ambientTime;
		// Without time points the values count as hourly from 0: 8760 of them end at hour 8759,
		// which is about 364.96 d. Time points that are present are taken as seconds.
		if (loader.m_timePoints.empty()) {
			ambientTime.set(static_cast<unsigned int>(outdoorTemperature.size()), 0, "h");
			for (unsigned int i = 0; i < ambientTime.size(); ++i)
				ambientTime.m_data[i] = i;
		}
		else {
			ambientTime.m_unit = KOR::Unit("s");
			ambientTime.m_data = loader.m_timePoints;
		}
		ambientTime.convert(KOR::Unit("d"));
		// The loader's temperatures are labelled °C and need no conversion, while the generated
		// curve comes in seconds and kelvin. After its conversion both lines share the same axes.
		KOR::UnitVector ambient;
		ambient.m_unit = KOR::Unit("C");
		ambient.m_data = outdoorTemperature;
		KOR::UnitVector groundTime;
		groundTime.m_unit = KOR::Unit("s");
		groundTime.m_data = ground->m_data.m_x;
		groundTime.convert(KOR::Unit("d"));
		KOR::UnitVector groundTemperature;
		groundTemperature.m_unit = KOR::Unit("K");
		groundTemperature.m_data = ground->m_data.m_y;
		groundTemperature.convert(KOR::Unit("C"));

		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> chart(new CHL::ReportFrameItemTimeLineDataChart(
			target.m_device, target.m_width, true, static_cast<unsigned int>(target.m_spacing), 0, QString(),
			tr("Temperature in °C"), target.m_itemFlag, 10, 0.0));
		chart->addLineData(ambientTime, ambient, tr("Ambient air"), QColor("#3f4c95"), 3);
		chart->addLineData(groundTime, groundTemperature, tr("Ground (WTA 6.2-2025)"), QColor("#a00000"), 3);
		target.m_frame->addItem(chart.release());
		// Leaves before the notice below, which is thus reached only from the exception handler.
		return;
	}
	catch (std::exception &) {
		notice = tr("Ground temperature chart not available: error while generating preview.");
	}
	addNotice(notice, target);
}


// An empty text is replaced by a general sentence, so the row is never blank. One table member is
// enough because a helper draws at most one chart.
void HyrReportFrameInterfaceHelper::addNotice(const QString & notice, const Target & target) {
	prepareTable(m_noticeTable, 1, 1, target, {});
	m_noticeTable.setCellText(0, 0, notice.isEmpty() ? tr("Ground temperature chart not available.") : notice, Qt::AlignLeft);
	addTable(m_noticeTable, target, target.m_itemFlag);
}
