// One setReportData() and print() of the assessment report of a one-dimensional construction
// into a PDF file (A4, high resolution), every frame switched on, with the layer charts and both
// dynamic mould models: the moisture-accumulation check over ten years of hourly moisture masses
// (whole construction and two layers) and the mould check over ten years of hourly surface
// climate, that is 87,601 rows per hourly file. Prints the best and the median of the runs, and
// the time of the report data alone. Target: under 2 s for data and print together.
//
// Usage: bench_assessment_report [runs] [project file]   (default 3 runs)
//
// Without a project file the program writes the two-layer wall of the examples (its materials
// linked beside it) with synthetic results of ten years into a temporary folder. A project file
// given must have been computed with the assessments "MoistureAccumulation",
// "MoistureAccumulationSingle" and "MoldGrowth" (results in the folder of its name).

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <KOR_Exception.h>

#include <HYGRION_Project.h>

#include <RESFILE_ResFile.h>

#include <QtVela_Directories.h>
#include <QtVela_Report.h>

#include "BenchTiming.h"
#include "HyrConstants.h"
#include "HyrProjectHandler.h"
#include "HyrReportOutput1D.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"

namespace {

const double PI = 3.14159265358979323846;
/*! Ten years of hourly values, both ends included. */
const std::size_t HOURS = 87601;

/*! Writes an output file of one value per time point (times in h). */
void writeOutput(const QString & fileName, const std::vector<double> & hours, const std::vector<double> & values,
				 const char * quantity, const char * unit, RESFILE::ResFile::spaceType_t space)
{
	RESFILE::ResFile rf;
	rf.m_filename = KOR::Path(fileName.toStdString());
	rf.m_isBinary = false;
	rf.m_type = RESFILE::ResFile::FIELD;
	rf.m_projectFileName = "wall.h6p";
	rf.m_quantity = quantity;
	rf.m_quantityKeyword = quantity;
	rf.m_spaceType = space;
	rf.m_timeType = RESFILE::ResFile::TIME_NONE;
	rf.m_valueUnit = unit;
	rf.m_timeUnit = "h";
	rf.m_startYear = 2019;
	rf.m_nums = { 0, 1 };
	rf.writeHeader();
	for (std::size_t i = 0; i < hours.size(); ++i)
		rf.appendData(hours[i] * 3600, &values[i]);
	rf.close();
}

/*! The example wall with the assessments in 'folder', and ten years of results that settle
	after two years; returns the project file.
*/
QString writeSyntheticRun(const QString & folder) {
	QString text;
	QFile example(QString(HYGRION_TEST_DATA_DIR) + "/app/report_wall.h6p");
	if (!example.open(QIODevice::ReadOnly))
		return QString();
	text = QString::fromUtf8(example.readAll());
	text.replace("<KOR:Parameter name=\"End\" unit=\"d\">365</KOR:Parameter>", "<KOR:Parameter name=\"End\" unit=\"d\">3650</KOR:Parameter>");
	text.replace("</Assignments>", "</Assignments>\n\t<Assessments>\n\t\t<AssessmentTypes>MoistureAccumulation,"
								   "MoistureAccumulationSingle,MoldGrowth</AssessmentTypes>\n\t</Assessments>");
	const QString projectFile = folder + "/wall.h6p";
	QFile project(projectFile);
	if (!project.open(QIODevice::WriteOnly) || project.write(text.toUtf8()) < 0)
		return QString();
	project.close();
	QFile::link(QString(HYGRION_EXAMPLES_DIR) + "/materials", folder + "/materials");

	const QString results = folder + "/wall/results";
	QDir().mkpath(results);
	QDir().mkpath(folder + "/wall/var");
	QFile restart(folder + "/wall/var/restart.bin");
	const double end = 3650 * 86400.0;
	const unsigned int count = 0;
	if (!restart.open(QIODevice::WriteOnly)
		|| restart.write(reinterpret_cast<const char *>(&end), sizeof(end)) != sizeof(end)
		|| restart.write(reinterpret_cast<const char *>(&count), sizeof(count)) != sizeof(count))
	{
		return QString();
	}
	restart.close();

	std::vector<double> hours(HOURS);
	std::vector<double> masonry(HOURS);
	std::vector<double> plaster(HOURS);
	std::vector<double> total(HOURS);
	std::vector<double> T(HOURS);
	std::vector<double> RH(HOURS);
	for (std::size_t i = 0; i < HOURS; ++i) {
		hours[i] = static_cast<double>(i);
		const double year = i / 8760.0;
		const double season = std::sin(2 * PI * year);
		masonry[i] = 2.5 + 0.6 * (1 - std::exp(-3 * year)) + 0.3 * season;
		plaster[i] = 0.6 + 0.1 * (1 - std::exp(-3 * year)) + 0.05 * season;
		total[i] = masonry[i] + plaster[i];
		const double day = std::sin(2 * PI * i / 24.0);
		T[i] = 17 + 2 * season + 0.5 * day;
		RH[i] = 62 + 12 * season + 3 * day;
	}
	std::vector<double> yearHours;
	std::vector<double> yearly;
	for (std::size_t i = 0; i < HOURS; i += 8760) {
		yearHours.push_back(hours[i]);
		yearly.push_back(total[i]);
	}
	const RESFILE::ResFile::spaceType_t integral = RESFILE::ResFile::SPACE_INTEGRAL;
	writeOutput(results + "/Internal_MoistMassIntegral.h6o", yearHours, yearly, "MoistureMassDensity", "kg", integral);
	writeOutput(results + "/Internal_MoistMassIntegral_1h.h6o", hours, total, "MoistureMassDensity", "kg", integral);
	writeOutput(results + "/Internal_MoistMassIntegral_1h_0.h6o", hours, masonry, "MoistureMassDensity", "kg", integral);
	writeOutput(results + "/Internal_MoistMassIntegral_1h_1.h6o", hours, plaster, "MoistureMassDensity", "kg", integral);
	writeOutput(results + "/Internal_MouldCheckTemperature.h6o", hours, T, "Temperature", "C", RESFILE::ResFile::SPACE_MEAN);
	writeOutput(results + "/Internal_MouldCheckRH.h6o", hours, RH, "RelativeHumidity", "%", RESFILE::ResFile::SPACE_MEAN);
	return projectFile;
}

} // namespace


int main(int argc, char ** argv) {
	qputenv("QT_QPA_PLATFORM", "offscreen");
	QTemporaryDir home(QDir::tempPath() + "/hygrion-bench-report-XXXXXX");
	qputenv("HOME", QFile::encodeName(home.path()));
	qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
	qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
	QtVela::Directories::appname = HYR_PROGRAM_NAME;
	QtVela::Directories::devdir = HYR_PROGRAM_NAME;
	QApplication app(argc, argv);
	QApplication::setApplicationName(HYR_APPLICATION_NAME);
	const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

	QString projectFile;
	if (argc > 2)
		projectFile = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
	else {
		QDir().mkpath(home.path() + "/run");
		projectFile = writeSyntheticRun(home.path() + "/run");
		if (projectFile.isEmpty()) {
			std::fprintf(stderr, "Cannot write the synthetic run.\n");
			return 1;
		}
	}

	HyrSettings settings(HYR_ORGANIZATION, HYR_APPLICATION_NAME);
	settings.setDefaults();
	HyrReportSettings * reportSettings = settings.m_reportSettings.get();
	reportSettings->m_frameIds.clear();
	for (int kind = 0; kind <= 15; ++kind)
		reportSettings->m_frameIds.insert(kind);
	reportSettings->m_moistAccumulationFromTotal = false;
	reportSettings->m_singleMoistAccumulationOutput = true;
	reportSettings->m_mouldCheckIsopleths = true;
	reportSettings->m_mouldCheckVTT = true;
	reportSettings->m_mouldCheckConstruction = true;

	HyrProjectHandler handler;
	handler.createProject();
	if (!handler.read(projectFile)) {
		std::fprintf(stderr, "Cannot read project file '%s'.\n", qPrintable(projectFile));
		return 1;
	}
	QtVela::ReportData1<const HYGRION::Project> data(&handler.project());
	std::printf("project %s\n", qPrintable(projectFile));

	try {
		HyrReportOutput1D probe(reportSettings, reportSettings->m_font.pointSize());
		probe.setReportData(&data);
		std::size_t rows = 0;
		for (const HyrReportOutputHelper::MoistMassSeries & s : probe.m_outputHelper.m_moistMassSeries)
			rows += s.m_time.m_data.size();
		std::printf("moisture-mass series %zu with %zu rows\n", probe.m_outputHelper.m_moistMassSeries.size(), rows);

		bench::printBestAndMedian("setReportData", runs, [&]() {
			HyrReportOutput1D report(reportSettings, reportSettings->m_font.pointSize());
			report.setReportData(&data);
		});
		int n = 0;
		bench::printBestAndMedian("setReportData and print (PDF)", runs, [&]() {
			QPrinter printer(QPrinter::HighResolution);
			printer.setOutputFormat(QPrinter::PdfFormat);
			printer.setOutputFileName(home.path() + QString("/report%1.pdf").arg(n++));
			printer.setPageSize(QPageSize(QPageSize::A4));
			HyrReportOutput1D report(reportSettings, reportSettings->m_font.pointSize());
			report.setReportData(&data);
			if (!report.print(&printer, reportSettings->m_font, nullptr))
				std::fprintf(stderr, "Cannot write the PDF file.\n");
		});
		std::printf("PDF of %lld bytes\n", static_cast<long long>(QFileInfo(home.path() + "/report0.pdf").size()));
	}
	catch (KOR::Exception & ex) {
		std::fprintf(stderr, "Error while printing report.\n%s\n", ex.msgStack().c_str());
		return 1;
	}
	return 0;
}
