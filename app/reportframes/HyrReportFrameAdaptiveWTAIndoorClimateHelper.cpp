/*
 * Reports the indoor climate of an interface as one table and two curves over the ambient
 * temperature. The load class of the interface selects four limits, a low and a high value for
 * temperature and for relative humidity. The same four numbers fill the table rows and become the
 * corner points of the curves, so table and charts agree. The base class supplies the table, the
 * row helpers and the final step that appends everything to the frame.
 */
#include "HyrReportFrameAdaptiveWTAIndoorClimateHelper.h"

#include <KOR_Exception.h>
#include <KOR_Unit.h>

#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>

#include "HyrInterfaceData.h"
#include "HyrReportHelperFunctions.h"

using HYGRION::Interface;

HyrReportFrameAdaptiveWTAIndoorClimateHelper::HyrReportFrameAdaptiveWTAIndoorClimateHelper(QtVela::Report * report,
																						 QTextDocument * document) :
	HyrReportFrameAdaptiveIndoorClimateHelperBase(report, document)
{
}


void HyrReportFrameAdaptiveWTAIndoorClimateHelper::createItems(const Interface & iface, QtVela::ReportFrameBase * frame,
															   QPaintDevice * device, bool allowPageBreak, double width)
{
	if (iface.m_type != Interface::IT_ENGINEERING_INDOOR || iface.m_climateTypeIndoor != Interface::CTI_WTA)
		return;
	reportSettings(m_report);

	// levels of the load class: relative humidity in %, temperature in C
	QString loadClass;
	// These start values remain for a class that the switch does not handle, and for each limit
	// not yet read when a conversion throws.
	double rhLow = 0;
	double rhHigh = 0;
	double tLow = 20;
	double tHigh = 25;
	// Row 1 takes the load class, rows 2 to 5 the limits, and the coefficients start at row 6.
	prepareTable(8, width, tr("ISO 15026 / WTA adaptive indoor climate model"), QString());
	try {
		switch (iface.m_indoorWTAType) {
			case Interface::WTA_LOW_LOAD :
			case Interface::WTA_NORMAL_LOAD :
			case Interface::WTA_NORMALP5_LOAD :
			case Interface::WTA_HIGH_LOAD : {
				// The enumerator is the index into this array, so the four classes must have the
				// values 0 to 3 in this order. QT_TR_NOOP only marks the texts for translation;
				// tr() looks them up below.
				const char * const names[] = {
					QT_TR_NOOP("Low moisture load"), QT_TR_NOOP("Normal moisture load"),
					QT_TR_NOOP("Normal moisture load +5%RH (assessment)"), QT_TR_NOOP("High moisture load") };
				loadClass = tr(names[iface.m_indoorWTAType]);
				// The high limit comes before the low one in both pairs. All four are doubles, so
				// a swap would compile unnoticed.
				HYGRION::indoorWTAModel2014Parameter(iface.m_indoorWTAType, tHigh, tLow, rhHigh, rhLow);
			} break;
			case Interface::WTA_USER_DATA :
				loadClass = tr("Userd defined moisture load");
				// A failing conversion jumps past all the row calls below, while limits already
				// read still reach the charts.
				tLow = iface.m_para[Interface::P_WTA_LOW_TEMPERATURE].get_value(KOR::Unit("C"));
				tHigh = iface.m_para[Interface::P_WTA_HIGH_TEMPERATURE].get_value(KOR::Unit("C"));
				rhLow = iface.m_para[Interface::P_WTA_LOW_RELATIVE_HUMIDITY].get_value(KOR::Unit("%"));
				rhHigh = iface.m_para[Interface::P_WTA_HIGH_RELATIVE_HUMIDITY].get_value(KOR::Unit("%"));
				break;
			default :
				break;
		}
		m_table.setCellText(0, 1, loadClass, Qt::AlignCenter);
		setRow(2, tr("Upper temperature"), QString("%1 °C").arg(reportNumber(tHigh, 'f', 1)));
		setRow(3, tr("Lower temperature"), QString("%1 °C").arg(reportNumber(tLow, 'f', 1)));
		setRow(4, tr("Upper relative humidity"), QString("%1 %").arg(reportNumber(rhHigh, 'f', 1)));
		setRow(5, tr("Lower relative humidity"), QString("%1 %").arg(reportNumber(rhLow, 'f', 1)));
		setCoefficientRows(iface, 6, tr("Surface heat transfer coefficient"), tr("Surface vapor transfer coefficient"));
	}
	catch (KOR::Exception &) {
		// the rows filled so far stay
	}

	// The corner points give tLow up to 10 °C outside, a rise to tHigh at 20 °C, then a constant
	// value. With 20 and 25 °C, 15 °C outside lies halfway, at 22.5 °C. The humidity curve rises
	// from -10 to 20 °C instead.
	const ModelCurve temperature = { { -10, 10, 20, 25 }, { tLow, tLow, tHigh, tHigh }, "C", tr("T<sub>i</sub> in °C"),
									 QColor(Qt::red) };
	const ModelCurve humidity = { { -15, -10, 20, 25 }, { rhLow, rhLow, rhHigh, rhHigh }, "%",
								  tr("&phi;<sub>i</sub> in %"), QColor(Qt::blue) };
	const ChartTexts texts = { tr("Ambient temperature in °C"), tr("T<sub>i</sub> in °C"), tr("&phi;<sub>i</sub> in %") };
	addTableAndCharts(iface, frame, device, allowPageBreak, width, temperature, humidity, texts);
}
