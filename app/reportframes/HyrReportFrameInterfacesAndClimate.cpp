/*
 * Prints both sides of a one-dimensional construction and, if the settings ask for it, the climate
 * of its location. update() clears the old items and calls addSide() twice with separate headings
 * and helpers, then addLocationClimate(). The items point to these members, so an update refills
 * them only after the old items are gone. The location climate is all or nothing: its charts reach
 * the frame only once the whole file has been evaluated, otherwise a message table takes their
 * place.
 */
#include "HyrReportFrameInterfacesAndClimate.h"

#include <memory>
#include <vector>

#include <QColor>

#include <KOR_Exception.h>
#include <KOR_Path.h>
#include <KOR_UnitVector.h>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

// Headings and helpers exist once per side because the items of both sides are in the frame at the
// same time.
HyrReportFrameInterfacesAndClimate::HyrReportFrameInterfacesAndClimate(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_title(document, nullptr),
	m_firstSideHeading(document, nullptr),
	m_secondSideHeading(document, nullptr),
	m_firstInterface(report, document),
	m_secondInterface(report, document),
	m_firstWTAClimate(report, document),
	m_secondWTAClimate(report, document),
	m_firstWTA2025Climate(report, document),
	m_secondWTA2025Climate(report, document),
	m_locationHeading(document, nullptr),
	m_locationTable(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameInterfacesAndClimate::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	// Only PT_1DX is labelled left and right; any other construction type gets bottom and top. The
	// interfaces keep their places: m_leftInterface is also the bottom one, m_rightInterface the
	// top one.
	const bool alongX = analysis.m_constructionType == HyrReportProjectHelper::PT_1DX;

	m_title.setText(QString("<h2>%1</h2>").arg(tr("Interfaces and Climate")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_title, device, width, d1, 0, false));

	addSide(m_firstSideHeading, alongX ? tr("left") : tr("bottom"), analysis.m_leftInterface, m_firstInterface,
			m_firstWTAClimate, m_firstWTA2025Climate, false, device, width);
	addSide(m_secondSideHeading, alongX ? tr("right") : tr("top"), analysis.m_rightInterface, m_secondInterface,
			m_secondWTAClimate, m_secondWTA2025Climate, true, device, width);

	if (settings.m_outdoorClimateCharts)
		addLocationClimate(device, width);
	QtVela::ReportFrameBase::update(device, width);
}


void HyrReportFrameInterfacesAndClimate::addSide(QtVela::TextFrame & heading, const QString & side,
		const std::string & interfaceName, HyrReportFrameInterfaceHelper & tables,
		HyrReportFrameAdaptiveWTAIndoorClimateHelper & wta, HyrReportFrameAdaptiveWTA2025IndoorClimateHelper & wta2025,
		bool tablesFlag, QPaintDevice * device, double width)
{
	const int d1 = m_report->textProperties().m_h1Descent;
	heading.setText(QString("<h3>%1</h3>").arg(tr("Interface on %1 side").arg(side)));
	addItem(new QtVela::ReportFrameItemTextFrame(&heading, device, width, 2 * d1, 0, false));

	// the first interface of that name; a side without one gets an interface of no type
	HYGRION::Interface iface;
	// An empty name means that the side has no interface, so it must not match a project interface
	// whose own name is empty.
	if (!interfaceName.empty()) {
		for (const HYGRION::Interface & i : reportProject(m_report).m_conditions.m_interfaceList) {
			if (i.m_name == interfaceName) {
				// The copy lives only until addSide() returns, so the helpers must not keep a
				// reference to it after createItems(). If no name matches, the heading stands
				// without tables.
				iface = i;
				break;
			}
		}
	}
	tables.createItems(iface, this, device, tablesFlag, width);
	if (reportSettings(m_report).m_wtaClimateCharts && iface.m_type == HYGRION::Interface::IT_ENGINEERING_INDOOR) {
		// each helper adds nothing for the other indoor climates
		wta.createItems(iface, this, device, true, width);
		wta2025.createItems(iface, this, device, true, width);
	}
}


void HyrReportFrameInterfacesAndClimate::setLocationMessage(const QString & message, const QString & path, double width) {
	QtVela::TablePrepare layout = reportSettings(m_report).m_tablePrepare;
	layout.columns = 1;
	layout.rows = path.isEmpty() ? 1 : 2;
	layout.headerRows = 1;
	layout.width = width;
	// The table may still hold the rain and wind table or a message of an earlier update, with
	// another number of rows and columns.
	m_locationTable.clear();
	m_locationTable.set(layout);
	m_locationTable.setCellText(0, 0, QString("<h3>%1</h3>").arg(message), Qt::AlignCenter);
	if (!path.isEmpty())
		m_locationTable.setCellText(0, 1, path.toHtmlEscaped(), Qt::AlignLeft);
}


void HyrReportFrameInterfacesAndClimate::addLocationClimate(QPaintDevice * device, double width) {
	const int d1 = m_report->textProperties().m_h1Descent;
	m_locationHeading.setText(QString("<h3>%1</h3>").arg(tr("Location (outdoor) climate")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_locationHeading, device, width, d1, 0, false));

	// Resolved outside the try block: an exception from here leaves update() and does not become
	// the "Cannot read" message.
	const KOR::Path path = reportLocationClimateFile(m_report);
	if (!path.isValid()) {
		setLocationMessage(tr("No location set."), QString(), width);
		addItem(new QtVela::ReportFrameItemTable(&m_locationTable, device, width, d1, 0, true));
		return;
	}
	// The charts wait here until everything has been read and converted. If, say, the radiation
	// fails after the temperature and humidity charts were built, these are deleted with the
	// vector and the report shows the message alone instead of half a climate.
	std::vector<std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart>> charts;
	try {
		typedef MTEO::ClimateDataLoader L;
		L loader;
		loader.readClimateData(path, false);
		const KOR::UnitVector t = climateTimeAxisInHours(loader);
		const unsigned int spacing = static_cast<unsigned int>(d1);
		// Returns a plain pointer for adding curves; the vector stays the owner. The pointer
		// remains valid when further charts are added, since only the owning pointers move.
		auto newChart = [&](const QString & title) {
			charts.emplace_back(new CHL::ReportFrameItemTimeLineDataChart(device, width, true, spacing, 0, QString(), title,
																		  true, 10, 0.0));
			return charts.back().get();
		};
		// missing values are left out of the charts
		KOR::UnitVector x, y;
		// Each curve gets its own x, not the common axis t: an hour without temperature is missing
		// from this curve but stays in the humidity curve.
		validClimatePoints(t, loader.m_data[L::Temperature], "C", x, y);
		newChart(tr("Temperature in °C"))->addLineData(x, y, tr("Air temperature"), QColor(Qt::red), 3);
		validClimatePoints(t, loader.m_data[L::RelativeHumidity], "%", x, y);
		newChart(tr("Relative humidity in %"))->addLineData(x, y, tr("Air relative humidity"),
															 QColor::fromString("deepskyblue"), 3);
		CHL::ReportFrameItemTimeLineDataChart * radiation = newChart(tr("Solar radiation in W/m2"));
		validClimatePoints(t, loader.m_data[L::SWRadiationDirect], "W/m2", x, y);
		radiation->addLineData(x, y, tr("Direct radiation"), QColor::fromString("yellow"), 3);
		validClimatePoints(t, loader.m_data[L::SWRadiationDiffuse], "W/m2", x, y);
		radiation->addLineData(x, y, tr("Diffuse radiation"), QColor::fromString("orange"), 2);

		ClimateRainWindSums sums;
		sums.sum(loader, t.m_data);
		const ClimateRainWindLabels labels = {
			tr("Total rain in mm/a"), tr("Mean wind speed in m/s"),
			{ tr("Total (horizontal rain)"), tr("North wall"), tr("East wall"), tr("South wall"), tr("West wall") }
		};
		// Filled inside the try block, so a KOR::Exception here also discards the charts;
		// setLocationMessage() then clears whatever the table already holds.
		m_locationTable.clear();
		fillClimateRainWindTable(m_locationTable, reportSettings(m_report), width, { 20, 20, 20 }, sums, labels);
	}
	catch (KOR::Exception &) {
		setLocationMessage(tr("Cannot read climate data:"), reportFileText(path), width);
		addItem(new QtVela::ReportFrameItemTable(&m_locationTable, device, width, d1, d1, true));
		return;
	}
	// release() hands each chart over to the frame, so the vector no longer deletes it. The order
	// is that of creation: temperature, humidity, radiation, then the table.
	for (std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> & chart : charts)
		addItem(chart.release());
	addItem(new QtVela::ReportFrameItemTable(&m_locationTable, device, width, d1, d1, true));
}
