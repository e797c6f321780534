#include "HyrReportFrameAdaptiveIndoorClimateHelperBase.h"

#include <memory>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceType.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"
#include "HyrStandardClimatePreview.h"

namespace {

/*! The last condition of that name in the list; null when there is none. */
const HYGRION::ClimateCond * lastNamed(const std::vector<HYGRION::ClimateCond> & ccList, const std::string & name) {
	const HYGRION::ClimateCond * found = nullptr;
	for (const HYGRION::ClimateCond & cc : ccList)
		if (cc.m_name == name)
			found = &cc;
	return found;
}

} // namespace


HyrReportFrameAdaptiveIndoorClimateHelperBase::HyrReportFrameAdaptiveIndoorClimateHelperBase(QtVela::Report * report,
																							   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameAdaptiveIndoorClimateHelperBase::prepareTable(unsigned int rows, double width, const QString & title,
																 const QString & loadClass)
{
	QtVela::TablePrepare layout = reportSettings(m_report).m_tablePrepare;
	layout.columns = 2;
	layout.rows = rows;
	layout.headerRows = 1;
	layout.width = width;
	m_table.clear();
	m_table.set(layout);
	m_table.setFixedColumnSizes({ 65, 35 });
	m_table.mergeCells(0, 0, 2, 1);
	m_table.setCellText(0, 0, QString("<b>%1</b>").arg(title), Qt::AlignCenter);
	m_table.mergeCells(0, 1, 2, 1);
	m_table.setCellText(0, 1, loadClass, Qt::AlignCenter);
}


void HyrReportFrameAdaptiveIndoorClimateHelperBase::setRow(unsigned int row, const QString & label, const QString & value) {
	m_table.setCellText(0, row, label, Qt::AlignLeft);
	m_table.setCellText(1, row, value, Qt::AlignLeft);
}


void HyrReportFrameAdaptiveIndoorClimateHelperBase::setCoefficientRows(const HYGRION::Interface & iface, unsigned int row,
																	   const QString & heatLabel, const QString & vaporLabel)
{
	using namespace HyrIndoorClimatePreview;
	typedef HYGRION::Interface IF;
	const double heat = parameterOr(iface, IF::P_CUSTOM_INDOOR_HEAT_TRANSFER_COEFFICIENT, "W/m2K",
									DEFAULT_HEAT_TRANSFER_COEFFICIENT);
	setRow(row, heatLabel, QString("%1 W/m2K").arg(reportNumber(heat, 'f', 1)));
	const double vapor = parameterOr(iface, IF::P_CUSTOM_INDOOR_VAPOR_TRANSFER_COEFFICIENT, "s/m",
									 DEFAULT_VAPOR_TRANSFER_COEFFICIENT);
	setRow(row + 1, vaporLabel, QString("%1 s/m").arg(reportNumber(vapor, 'e', 3)));
}


void HyrReportFrameAdaptiveIndoorClimateHelperBase::addTableAndCharts(const HYGRION::Interface & iface,
		QtVela::ReportFrameBase * frame, QPaintDevice * device, bool allowPageBreak, double width,
		const ModelCurve & left, const ModelCurve & right, const ChartTexts & texts)
{
	const int S = m_report->textProperties().m_h1Descent;
	const int G = m_report->textProperties().m_h2LineHeight;
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, 2 * S, 0, allowPageBreak));

	const double chartWidth = width / 2 - G;
	const ModelCurve * curves[2] = { &left, &right };
	CHL::ReportFrameItemTimeLineDataChart * charts[2];
	for (unsigned int i = 0; i < 2; ++i) {
		// the left chart never ends a page: both charts of the row stay together
		charts[i] = new CHL::ReportFrameItemTimeLineDataChart(device, chartWidth, false, static_cast<unsigned int>(S), 0,
															  texts.m_ambientTemperature, curves[i]->m_yTitle,
															  i == 0 ? false : allowPageBreak, 10, chartWidth / 2);
		KOR::UnitVector x;
		x.m_unit = KOR::Unit("C");
		x.m_data = curves[i]->m_x;
		KOR::UnitVector y;
		y.m_unit = KOR::Unit(curves[i]->m_unit);
		y.m_data = curves[i]->m_y;
		charts[i]->addLineData(x, y, QString(), curves[i]->m_colour, 3);
	}
	frame->addItems(charts[0], G, charts[1]);

	addYearCharts(iface, frame, device, allowPageBreak, width, texts);
}


void HyrReportFrameAdaptiveIndoorClimateHelperBase::addYearCharts(const HYGRION::Interface & iface,
		QtVela::ReportFrameBase * frame, QPaintDevice * device, bool allowPageBreak, double width,
		const ChartTexts & texts)
{
	const KOR::Path path = reportLocationClimateFile(m_report);
	if (!path.isValid() || !path.isFile())
		return;
	try {
		MTEO::ClimateDataLoader loader;
		loader.readClimateData(path, false);
		if (loader.m_data[MTEO::ClimateDataLoader::Temperature].size() != MTEO::ClimateDataLoader::HOURS_PER_YEAR
			&& loader.m_timePoints.empty())
		{
			return;
		}
		std::vector<HYGRION::ClimateCond> ccList;
		if (!HyrStandardClimatePreview::generateClimateConditions(iface, reportProjectHelper(m_report).m_climateDataLoader,
																   ccList))
		{
			return;
		}
		const HYGRION::InterfaceType type = iface.interfaceType();
		const HYGRION::ClimateCond * temperature =
				lastNamed(ccList, HYGRION::climateName(HYGRION::ClimateCond::CC_TEMPERATURE, type, iface.m_name));
		const HYGRION::ClimateCond * relativeHumidity =
				lastNamed(ccList, HYGRION::climateName(HYGRION::ClimateCond::CC_RELATIVE_HUMIDITY, type, iface.m_name));
		if (temperature == nullptr || relativeHumidity == nullptr)
			return;

		const unsigned int S = static_cast<unsigned int>(m_report->textProperties().m_h1Descent);
		KOR::UnitVector x, y;
		HyrStandardClimatePreview::conditionSeries(*temperature, "C", x, y);
		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> temperatureChart(new CHL::ReportFrameItemTimeLineDataChart(
			device, width, true, S, S, QString(), texts.m_indoorTemperature, allowPageBreak, 10, width / 2));
		temperatureChart->addLineData(x, y, QString(), QColor(Qt::red), 3);
		HyrStandardClimatePreview::conditionSeries(*relativeHumidity, "%", x, y);
		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> humidityChart(new CHL::ReportFrameItemTimeLineDataChart(
			device, width, true, S, 0, QString(), texts.m_indoorRelativeHumidity, allowPageBreak, 10, width / 2));
		humidityChart->addLineData(x, y, QString(), QColor(Qt::blue), 3);
		frame->addItem(temperatureChart.release());
		frame->addItem(humidityChart.release());
	}
	catch (KOR::Exception &) {
		// no year of indoor climate: the table and the model curves stay
	}
}
