/*
 * Turns a fixed table of chart descriptions into the headings and line charts of the climate
 * frame. update() adds the title and then hands a callback to buildFromLocationClimate(), which
 * supplies the loader with the climate data. The callback computes one time axis, walks through
 * the table and, per row, adds a heading and a chart of the valid points. The text frames are
 * members because the items are given their addresses, so old items are cleared before texts
 * change.
 */
#include "HyrReportFrameClimateCharts.h"

#include <memory>

#include <QColor>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <Chl_ReportFrameItemTimeLineDataChart.h>

#include "HyrReportHelperFunctions.h"

namespace {

/*! What one chart shows. */
struct ChartRow {
	// The texts are untranslated source strings; update() passes them through tr(), so they appear
	// in the language active at that time.
	const char *	m_heading;
	const char *	m_valueAxisTitle;
	const char *	m_seriesName;
	// Index of the series in the loader's m_data.
	MTEO::ClimateDataLoader::ClimateQuantity	m_quantity;
	/*! The unit of the stored series. */
	const char *	m_unit;
	/*! The unit drawn; null: the stored one. */
	const char *	m_shownUnit;
	// A colour name that QColor::fromString() understands.
	const char *	m_colour;
	int				m_penWidth;
};

typedef MTEO::ClimateDataLoader L;

// The order here is the order in the report, and row i uses m_headings[i]. The context given to
// QT_TRANSLATE_NOOP has to stay the class name, or tr() will not find the translations. Rain needs
// no shown unit: one litre on a square metre stands 1 mm high, so L/m2h and mm/h have equal
// numbers.
const ChartRow CHARTS[HyrReportFrameClimateCharts::CHART_COUNT] = {
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air temperature"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Temperature in °C"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air temperature"), L::Temperature, "C", nullptr, "red", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air relative humidity"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Relative humidity in %"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air relative humidity"), L::RelativeHumidity, "%", nullptr,
	  "deepskyblue", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Direct solar radiation normal to sun"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Direct solar radiation in W/m2"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Direct radiation"), L::SWRadiationDirect, "W/m2", nullptr,
	  "yellow", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Diffuse solar radiation on a horizontal surface"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Diffuse solar radiation in W/m2"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Diffuse radiation"), L::SWRadiationDiffuse, "W/m2", nullptr,
	  "orange", 2 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind speed"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind speed in m/s%"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind speed"), L::WindVelocity, "m/s", nullptr, "limegreen", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind direction"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind direction in Deg"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Wind direction"), L::WindDirection, "Deg", nullptr, "green", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Rain flow on a horizontal surface"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Rain flow in mm/h"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Rain on a horizontal surface"), L::RainFluxHorizontal, "L/m2h",
	  nullptr, "blue", 3 },
	{ QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air pressure"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air pressure in hPa"),
	  QT_TRANSLATE_NOOP("HyrReportFrameClimateCharts", "Air pressure"), L::GasPressure, "Pa", "hPa", "skyblue", 3 },
};

} // namespace


// The heading list needs one entry per chart, because the document is passed to them one by one;
// it has to grow together with CHART_COUNT and CHARTS.
HyrReportFrameClimateCharts::HyrReportFrameClimateCharts(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_title(document, nullptr),
	m_message(document, nullptr),
	m_headings{ QtVela::TextFrame(document, nullptr), QtVela::TextFrame(document, nullptr),
				QtVela::TextFrame(document, nullptr), QtVela::TextFrame(document, nullptr),
				QtVela::TextFrame(document, nullptr), QtVela::TextFrame(document, nullptr),
				QtVela::TextFrame(document, nullptr), QtVela::TextFrame(document, nullptr) }
{
}


void HyrReportFrameClimateCharts::update(QPaintDevice * device, double width) {
	clearItems();
	reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	// Pass only members as 'text': the item gets the address, and a local would be gone when the
	// item is used.
	auto addText = [&](QtVela::TextFrame & text, bool flag) {
		addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, d1, 0, flag));
	};

	m_title.setText(QString("<h2>%1</h2>").arg(tr("Location (outdoor) climate data")));
	addText(m_title, false);

	buildFromLocationClimate(*this, m_message, device, width, d1, tr("No location set."),
							 tr("Error while reading location data"), [&](const L & loader) {
		// One axis serves all charts; it is not modified in the loop.
		const KOR::UnitVector x = climateTimeAxisInHours(loader);
		for (unsigned int i = 0; i < CHART_COUNT; ++i) {
			const ChartRow & row = CHARTS[i];
			m_headings[i].setText(QString("<h3>%1</h3>").arg(tr(row.m_heading)));
			addText(m_headings[i], false);
			std::unique_ptr<CHL::ReportFrameItemTimeLineDataChart> chart(new CHL::ReportFrameItemTimeLineDataChart(
				device, width, true, static_cast<unsigned int>(d1), 0, QString(), tr(row.m_valueAxisTitle), true, 10, 0));
			// missing values are left out
			KOR::UnitVector validX;
			// Fresh vectors per chart, since gaps differ between quantities and validX can be
			// shorter than x.
			KOR::UnitVector y;
			validClimatePoints(x, loader.m_data[row.m_quantity], row.m_unit, validX, y);
			// Conversion follows the filtering, which labels y with the stored unit: 101325 Pa
			// becomes 1013.25 hPa.
			if (row.m_shownUnit != nullptr)
				y.convert(KOR::Unit(row.m_shownUnit));
			chart->addLineData(validX, y, tr(row.m_seriesName), QColor::fromString(row.m_colour), row.m_penWidth);
			// Ownership passes to the frame here; until then the chart is deleted if a step above
			// throws.
			addItem(chart.release());
		}
	});
	QtVela::ReportFrameBase::update(device, width);
}
