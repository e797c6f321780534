/*
 * Fills a report frame with rain, wind and solar data computed from a climate file. Each update
 * discards the old items, adds the title and lets a shared helper load the climate and run the
 * lambda that does the rest. The lambda first computes the sums and steps a solar model through
 * the intervals for three surfaces, then adds the table and the charts. The items point to text
 * and table members of the frame, which therefore have to outlive them.
 */
#include "HyrReportFrameClimateAdditional.h"

#include <memory>

#include <QColor>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_SolarRadiationModel.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>
#include <Chl_ReportFrameItemTimeLineDataMultiChartVertical.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

const double PI = 3.14159265358979323846;

} // namespace


HyrReportFrameClimateAdditional::HyrReportFrameClimateAdditional(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_title(document, nullptr),
	m_message(document, nullptr),
	m_rainWindTable(document, false, QSize(-1, -1), nullptr),
	m_rainWindHeading(document, nullptr),
	m_horizontalRadiationHeading(document, nullptr),
	m_wallRadiationCaption(document, nullptr)
{
}


void HyrReportFrameClimateAdditional::update(QPaintDevice * device, double width) {
	// Comes first, because the old items refer to the members that are refilled below.
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	const unsigned int spacing = static_cast<unsigned int>(d1);
	auto addText = [&](QtVela::TextFrame & text, bool flag) {
		addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, d1, 0, flag));
	};

	m_title.setText(QString("<h2>%1</h2>").arg(tr("Location (outdoor) climate additional information")));
	addText(m_title, false);

	buildFromLocationClimate(*this, m_message, device, width, d1, tr("No location set."),
							 tr("Error while reading location data"), [&](const MTEO::ClimateDataLoader & loader) {
		typedef MTEO::ClimateDataLoader L;
		const KOR::UnitVector t = climateTimeAxisInHours(loader);

		MTEO::SolarRadiationModel solar;
		solar.m_climateDataLoader = loader;
		// The sun position works in radians while the loader gives degrees: 48 degrees become
		// about 0.838.
		solar.m_sunPositionModel.m_latitude = loader.m_latitude * PI / 180;
		solar.m_sunPositionModel.m_longitude = loader.m_longitude * PI / 180;
		// Orientation and inclination in radians: horizontal, vertical facing south (180 degrees)
		// and vertical facing west (270 degrees). The order fixes the indices 0, 1 and 2 of the
		// radiation series used by the charts.
		const unsigned int surfaces[3] = { solar.addSurface(0, 0), solar.addSurface(PI, PI / 2),
										   solar.addSurface(3 * PI / 2, PI / 2) };
		KOR::UnitVector radiation[3];
		for (KOR::UnitVector & r : radiation)
			r.m_unit = KOR::Unit("W/m2");

		ClimateRainWindSums sums;
		sums.sum(loader, t.m_data);
		// one value per interval of the rain series, at the middle of the interval's hour
		const std::size_t n = std::min(t.m_data.size(), loader.m_data[L::RainFluxHorizontal].size());
		for (std::size_t i = 1; i < n; ++i) {
			// The time follows from the index and assumes hourly intervals: i = 1 gives 1800 s, i
			// = 2 gives 5400 s.
			solar.setTime(0, 3600.0 * static_cast<double>(i) - 1800);
			for (unsigned int s = 0; s < 3; ++s) {
				double direct = 0;
				double diffuse = 0;
				double incidence = 0;
				solar.radiationLoad(surfaces[s], direct, diffuse, incidence);
				// The global radiation is the sum of both parts; the incidence angle is not
				// needed.
				radiation[s].m_data.push_back(direct + diffuse);
			}
		}
		// each value stands at the start of its interval
		KOR::UnitVector intervalStarts = t;
		// Cuts the axis to the number of values, so that both series of a line have the same
		// length.
		intervalStarts.m_data.resize(radiation[0].m_data.size());

		// Items are added only once the radiation loop has finished, so an error in it leaves no
		// partial section above the message.
		m_rainWindHeading.setText(QString("<h3>%1</h3>").arg(tr("Rain an wind data")));
		addText(m_rainWindHeading, false);
		const ClimateRainWindLabels labels = {
			tr("Total rain in mm/a"), tr("Mean wind speed in m/s"),
			{ tr("Total (horizontal rain)"), tr("North wall"), tr("East wall"), tr("South wall"), tr("West wall") }
		};
		fillClimateRainWindTable(m_rainWindTable, settings, width, { 30, 35, 35 }, sums, labels);
		addItem(new QtVela::ReportFrameItemTable(&m_rainWindTable, device, width, d1, d1, true));

		const QString valueAxisTitle = tr("Global solar radiation in W/m2");
		const KOR::Unit radiationUnit("W/m2");
		m_horizontalRadiationHeading.setText(QString("<h3>%1</h3>").arg(tr("Global solar radiation on a horizontal surface")));
		addText(m_horizontalRadiationHeading, false);
		// The pointer frees the chart if filling it throws; release() hands it over to the frame.
		std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> horizontal(new CHL::ReportFrameItemTimeLineDataChart(
			device, width, true, spacing, 0, QString(), valueAxisTitle, true, 10, 0));
		horizontal->addLineData(intervalStarts, radiation[0], tr("Global radiation"), QColor::fromString("orange"), 3);
		// The fixed range, also used for both walls, makes the three charts directly comparable.
		horizontal->setValueAxis(false, MAX_RADIATION, 0, radiationUnit);
		addItem(horizontal.release());

		std::unique_ptr<CHL::ReportFrameItemTimeLineDataMultiChartVertical> walls(
			new CHL::ReportFrameItemTimeLineDataMultiChartVertical(device, width, width, 2, true, spacing, 0, QString(),
																   valueAxisTitle, true, 10));
		walls->addLineData(0, intervalStarts, radiation[1], tr("Global radiation South"), QColor::fromString("orange"), 3);
		walls->addLineData(1, intervalStarts, radiation[2], tr("Global radiation West"), QColor::fromString("darkorange"), 3);
		for (unsigned int c = 0; c < 2; ++c)
			walls->setValueAxis(c, false, MAX_RADIATION, 0, radiationUnit);
		addItem(walls.release());

		m_wallRadiationCaption.setText(tr("Global radiation to walls facing south (left chart) and west (right chart)."));
		addText(m_wallRadiationCaption, false);
	});
	// Called after the items are in place, and also when only a message was added.
	QtVela::ReportFrameBase::update(device, width);
}
