// Renders one report of a project file through the report engine into a PDF file, as the
// report preview prints it, with every frame of the report switched on. Not a test itself: the
// report tests and whoever looks at a report's pages run it.
//
//   report_pdf <project file> <report> <output PDF> [<option>=<value> ...] [wta-charts] [outdoor-charts]
//              [language=<id>]
//
//   <project file>  a project file ("h6p"); its materials and climate are found as the main
//                   program finds them (placeholders, the project's folder)
//   <report>        input1d, input2d, output1d, output2d or climate: the input-data report of
//                   a 1D or 2D construction, the assessment report of a 1D or 2D construction,
//                   or the location-climate report
//   <output PDF>    the file written (replaced when it exists); a name ending in ".odt",
//                   ".html" or ".adoc" is written by that document writer from the report's
//                   export document instead, as the preview's export does
//   <option>=<value> report options as the settings store keeps them in the group
//                   "HyrReportSettings", for example MouldCheckVTT=true or
//                   MoistureAccumulationCheckPercentage=0.5; the others keep their defaults
//   wta-charts      the adaptive indoor climate charts of the interfaces frame (report option
//                   "WTAClimateCharts"); off without it
//   outdoor-charts  the location climate in the interfaces frame ("OutdoorClimateCharts"); off
//                   without it
//   language=<id>   the report in that language ("de"; English without), with its number format
//
// Exit codes: 0 written, 1 wrong arguments, 2 project file not readable, 3 the report failed
// (its error on standard error) or the PDF could not be written.
//
// The program runs with home, configuration and data folders of its own, so that no user
// settings change the report; set QT_QPA_PLATFORM=offscreen where no display is.

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include <QtVela_Directories.h>
#include <QtVela_AsciiDocReportWriter.h>
#include <QtVela_HtmlReportWriter.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_OdtReportWriter.h>
#include <QtVela_Report.h>

#include "HyrConstants.h"
#include "HyrMainWindow.h"
#include "HyrProjectHandler.h"
#include "HyrReportInput1D.h"
#include "HyrReportInput2D.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportOutput1D.h"
#include "HyrReportOutput2D.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

namespace {

/*! A new report of the named kind; null for an unknown name. */
std::unique_ptr<QtVela::Report> newReport(const QString & kind, HyrReportSettings * settings) {
	const int fontSize = settings->m_font.pointSize();
	if (kind == "input1d")
		return std::make_unique<HyrReportInput1D>(settings, fontSize);
	if (kind == "input2d")
		return std::make_unique<HyrReportInput2D>(settings, fontSize);
	if (kind == "output1d")
		return std::make_unique<HyrReportOutput1D>(settings, fontSize);
	if (kind == "output2d")
		return std::make_unique<HyrReportOutput2D>(settings, fontSize);
	if (kind == "climate")
		return std::make_unique<HyrReportLocationClimate>(settings, fontSize);
	return nullptr;
}

/*! The document writer of a file name's suffix; null for a PDF (or any other) name. */
std::unique_ptr<QtVela::ReportDocumentWriter> documentWriter(const QString & fileName) {
	const QString suffix = QFileInfo(fileName).suffix().toLower();
	if (suffix == "odt")
		return std::make_unique<QtVela::OdtReportWriter>();
	if (suffix == "html")
		return std::make_unique<QtVela::HtmlReportWriter>();
	if (suffix == "adoc")
		return std::make_unique<QtVela::AsciiDocReportWriter>();
	return nullptr;
}

} // namespace


int main(int argc, char ** argv) {
	if (argc < 4) {
		std::fprintf(stderr, "Usage: report_pdf <project file> input1d|input2d|output1d|output2d|climate "
							 "<output PDF> [<option>=<value> ...] [wta-charts] [outdoor-charts] [language=<id>]\n");
		return 1;
	}
	QTemporaryDir home(QDir::tempPath() + "/hygrion-report-pdf-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	// the program's resources (its quantity list among them), as the main program has them
	Q_INIT_RESOURCE(Hygrion6);

	const QString projectFile = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
	const QString kind = QString::fromLocal8Bit(argv[2]);
	const QString pdfFile = QString::fromLocal8Bit(argv[3]);

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrReportSettings * reportSettings = settings.m_reportSettings.get();
	std::unique_ptr<QtVela::Report> report = newReport(kind, reportSettings);
	if (report == nullptr) {
		std::fprintf(stderr, "Unknown report '%s': input1d, input2d, output1d, output2d or climate.\n", argv[2]);
		return 1;
	}
	// the report options given, read as the program reads its settings store
	const QStringList optionKeys = { "WTAClimateCharts", "OutdoorClimateCharts", "SourceClimateCharts",
									 "MoistAccumulationFromTotal", "SingleMoistAccumulationOutput",
									 "MoistureAccumulationCheckPercentage", "MouldCheckConstruction",
									 "MouldCheckIsopleths", "MouldCheckVTT", "MouldCheckVTTMaterial",
									 "MouldCheckVTTSurface", "MouldCheckVTTDecline" };
	// the climate conditions of the sources with their charts, unless an option says otherwise
	reportSettings->m_sourceClimateCharts = true;
	// the climate charts of the interfaces frame only when asked for
	reportSettings->m_wtaClimateCharts = false;
	reportSettings->m_outdoorClimateCharts = false;
	QSettings options(home.path() + "/report_options.ini", QSettings::IniFormat);
	reportSettings->writeSettings(options);
	options.beginGroup("HyrReportSettings");
	for (int i = 4; i < argc; ++i) {
		QString option = QString::fromLocal8Bit(argv[i]);
		if (option.startsWith("language=")) {
			QtVela::LanguageHandler::setup(HYR_ORGANIZATION, HYR_APPLICATION_NAME, HYR_PROGRAM_NAME);
			QtVela::LanguageHandler::instance().installTranslator(option.mid(9));
			if (QtVela::LanguageHandler::langId() != option.mid(9)) {
				std::fprintf(stderr, "No translation for language '%s'.\n", qPrintable(option.mid(9)));
				return 1;
			}
			continue;
		}
		if (option == "wta-charts")
			option = "WTAClimateCharts=true";
		else if (option == "outdoor-charts")
			option = "OutdoorClimateCharts=true";
		const int equals = option.indexOf('=');
		if (equals <= 0 || !optionKeys.contains(option.left(equals))) {
			std::fprintf(stderr, "Unknown report option '%s'; options: %s.\n", argv[i],
						 qPrintable(optionKeys.join(", ")));
			return 1;
		}
		options.setValue(option.left(equals), option.mid(equals + 1));
	}
	options.endGroup();
	reportSettings->readSettings(options);

	// the quantity list of the main program, in which the reports find the quantities' names
	HyrMainWindow::loadQuantities();

	// header, footer and every frame kind
	reportSettings->m_frameIds.clear();
	for (int frameKind = 0; frameKind <= 15; ++frameKind)
		reportSettings->m_frameIds.insert(frameKind);

	HyrProjectHandler handler;
	handler.createProject();
	if (!QFileInfo(projectFile).isFile() || !handler.read(projectFile)) {
		std::fprintf(stderr, "Cannot read project file '%s'.\n", qPrintable(projectFile));
		return 2;
	}

	// a printer that cannot start stops at a message box: refuse a folder that is not there
	if (!QFileInfo(pdfFile).absoluteDir().exists()) {
		std::fprintf(stderr, "Cannot write '%s': the folder does not exist.\n", qPrintable(pdfFile));
		return 3;
	}
	const std::unique_ptr<QtVela::ReportDocumentWriter> writer = documentWriter(pdfFile);
	QPrinter printer(QPrinter::HighResolution);
	if (writer == nullptr) {
		printer.setOutputFormat(QPrinter::PdfFormat);
		printer.setOutputFileName(pdfFile);
	}
	printer.setPageSize(QPageSize(QPageSize::A4));
	// the margins of the preview's printer
	printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
	QtVela::ReportData1<const HYGRION::Project> data(&handler.project());
	try {
		report->setHeaderFooterData(QFileInfo(projectFile).fileName(), QString(),
									QString("Hygrion %1").arg(HYR_LONG_VERSION), QPixmap());
		report->setReportData(&data);
		if (writer != nullptr) {
			QString error;
			if (!writer->write(report->semanticDocument(&printer, reportSettings->m_font), pdfFile, &error)) {
				std::fprintf(stderr, "Cannot write '%s': %s\n", qPrintable(pdfFile), qPrintable(error));
				return 3;
			}
		}
		else if (!report->print(&printer, reportSettings->m_font, nullptr)) {
			std::fprintf(stderr, "Cannot write '%s'.\n", qPrintable(pdfFile));
			return 3;
		}
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "Error while printing report.\n%s\n", ex.msgStack().c_str());
		return 3;
	}
	catch (std::exception & ex) {
		std::fprintf(stderr, "Error while printing report.\n%s\n", ex.what());
		return 3;
	}
	return 0;
}
