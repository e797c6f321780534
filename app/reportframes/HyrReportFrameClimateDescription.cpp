/*
 * Describes the climate data set in a table of station details and two computed figures, followed
 * by the file's comment. update() clears the old items, adds the title and passes a callback to
 * buildFromLocationClimate(), which calls it with the loader. Table and texts are members because
 * the items point to them.
 */
#include "HyrReportFrameClimateDescription.h"

#include <KOR_UnitVector.h>

#include <MTEO_ClimateDataLoader.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrClimateFileInfo.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

HyrReportFrameClimateDescription::HyrReportFrameClimateDescription(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_title(document, nullptr),
	m_table(document, true, QSize(-1, -1), nullptr),
	m_message(document, nullptr)
{
}


void HyrReportFrameClimateDescription::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	auto addText = [&](QtVela::TextFrame & text, bool flag) {
		addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, d1, 0, flag));
	};

	m_title.setText(QString("<h2>%1</h2>").arg(tr("Location (outdoor) climate description")));
	addText(m_title, false);

	// m_message has two uses: here it is handed over for the reason why there is no table, and the
	// callback fills it with the file's comment.
	buildFromLocationClimate(*this, m_message, device, width, d1, tr("No location set."),
							 tr("Error while reading location data"), [&](const MTEO::ClimateDataLoader & loader) {
		typedef MTEO::ClimateDataLoader L;
		const KOR::UnitVector t = climateTimeAxisInHours(loader);
		// The mean is the integral divided by the time it covers, not the average of the samples:
		// 10, 20 and 10 C at 0, 1 and 2 h give 30 / 2 = 15 C.
		const ClimateTrapezoidSum temperature = climateTrapezoidSum(t.m_data, loader.m_data[L::Temperature]);
		// Summing a rate per hour over hours gives an amount: 0.5 mm/h held for 4 h adds 2 mm. The
		// row below tests m_intervals and not the sum, so a dry data set reads 0 and one without
		// valid rain "-".
		const ClimateTrapezoidSum rain = climateTrapezoidSum(t.m_data, loader.m_data[L::RainFluxHorizontal]);

		QtVela::TablePrepare layout = settings.m_tablePrepare;
		layout.columns = 2;
		// Has to match the size of the rows array and the bound of the loop below.
		layout.rows = 6;
		layout.headerRows = 0;
		layout.width = width;
		m_table.set(layout);
		m_table.setFixedColumnSizes({ 30, 70 });
		const std::string langId = HyrSettings::instance().m_langId.toStdString();
		// Texts from the file are escaped because the cells take HTML.
		const QString rows[6][2] = {
			// in the program's language, as the climate views show them
			{ tr("City"), HyrClimateFileInfo::localizedText(loader.m_city, langId).toHtmlEscaped() },
			{ tr("Country"), HyrClimateFileInfo::shownCountry(loader.m_country, langId).toHtmlEscaped() },
			{ tr("WMO Code"), QString::fromStdString(loader.m_wmoCode).toHtmlEscaped() },
			{ tr("Source"), QString::fromStdString(loader.m_source).toHtmlEscaped() },
			{ tr("Mean temperature"), temperature.m_duration > 0
				? QString("%1 C").arg(reportNumber(temperature.m_integral / temperature.m_duration, 'f', 1))
				: QString("-") },
			{ tr("Rain load"), rain.m_intervals > 0 ? QString("%1 mm/a").arg(reportNumber(rain.m_integral, 'f', 0))
													: QString("-") }
		};
		for (unsigned int row = 0; row < 6; ++row) {
			m_table.setCellText(0, row, rows[row][0], Qt::AlignLeft);
			m_table.setCellText(1, row, rows[row][1], Qt::AlignLeft);
		}
		addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, 0, true));

		// the comment is rich text
		m_message.setText(QString::fromStdString(loader.m_comment));
		addText(m_message, true);
	});
	QtVela::ReportFrameBase::update(device, width);
}
