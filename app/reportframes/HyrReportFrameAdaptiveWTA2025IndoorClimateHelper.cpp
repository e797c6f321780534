#include "HyrReportFrameAdaptiveWTA2025IndoorClimateHelper.h"

#include <KOR_Exception.h>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>

#include "HyrIndoorClimatePreview.h"
#include "HyrInterfaceData.h"
#include "HyrReportHelperFunctions.h"

using HYGRION::Interface;

HyrReportFrameAdaptiveWTA2025IndoorClimateHelper::HyrReportFrameAdaptiveWTA2025IndoorClimateHelper(
		QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameAdaptiveIndoorClimateHelperBase(report, document)
{
}


void HyrReportFrameAdaptiveWTA2025IndoorClimateHelper::createItems(const Interface & iface, QtVela::ReportFrameBase * frame,
																   QPaintDevice * device, bool allowPageBreak, double width)
{
	if (iface.m_type != Interface::IT_ENGINEERING_INDOOR || iface.m_climateTypeIndoor != Interface::CTI_WTA2025)
		return;
	reportSettings(m_report);
	using namespace HyrIndoorClimatePreview;
	// an interface without the flag has the summer cap
	const bool summerCap = flagOr(iface, Interface::F_USE_INDOOR_COOLING, true);
	double moistureHigh = 0;
	double moistureLow = 0;
	HYGRION::indoorWTAModel2025Parameter(iface.m_indoorWTAType, moistureHigh, moistureLow);

	prepareTable(11, width, tr("WTA 6.2-2025 adaptive indoor climate model"),
				 HyrInterfaceData::wtaModelName(Interface::CTI_WTA2025, iface.m_indoorWTAType));
	auto pair = [](double a, double b, int decimals, const char * unit) {
		return QString("%1 / %2 %3").arg(reportNumber(a, 'f', decimals), reportNumber(b, 'f', decimals), QString::fromUtf8(unit));
	};
	try {
		setRow(2, tr("Indoor temperature low/high"), pair(21, 25, 1, "°C"));
		setRow(3, tr("Ambient T limits for T_i"), pair(10, 20, 1, "°C"));
		setRow(4, tr("Ambient T limits for moisture"), pair(-5, 20, 1, "°C"));
		setRow(5, tr("Additional moisture low/high"), pair(moistureLow, moistureHigh, 2, "g/m<sup>3</sup>"));
		setCoefficientRows(iface, 6, tr("Surface heat transfer coefficient"), tr("Surface vapor transfer coefficient"));
		setRow(8, tr("T_i(T_e)"), summerCap ? tr("Piecewise linear with summer cap") : tr("Piecewise linear, no summer cap"));
		setRow(9, tr("m(T_e)"), tr("Piecewise linear"));
		setRow(10, tr("Summer cooling"), summerCap ? tr("enabled") : tr("disabled"));
	}
	catch (KOR::Exception &) {
		// the rows filled so far stay, the charts follow
	}

	// the slope of 0.4 K/K from 20 C continued to 25 C without the cap
	const ModelCurve temperature = { { -10, 10, 20, 25 }, { 21, 21, 25, summerCap ? 25.0 : 27.0 }, "C",
									 tr("T<sub>i</sub> in °C"), QColor(Qt::red) };
	const ModelCurve moisture = { { -10, -5, 20, 25 }, { moistureHigh, moistureHigh, moistureLow, moistureLow }, "g/m3",
								  tr("m in g/m<sup>3</sup>"), QColor(Qt::blue) };
	const ChartTexts texts = { tr("Ambient temperature in °C"), tr("T<sub>i</sub> in °C"), tr("&phi;<sub>i</sub> in %") };
	addTableAndCharts(iface, frame, device, allowPageBreak, width, temperature, moisture, texts);
}
