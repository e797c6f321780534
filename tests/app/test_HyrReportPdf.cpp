#include <string>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include "ReportTestSupport.h"

namespace {

/*! Runs the PDF program with the arguments; its exit code (-1 when it did not finish). */
int runReportPdf(const QStringList & arguments, QString * errors = nullptr) {
	QProcess process;
	QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
	env.insert("QT_QPA_PLATFORM", "offscreen");
	// numbers without group separators, whatever the machine's locale
	env.insert("LC_ALL", "C");
	process.setProcessEnvironment(env);
	process.start(REPORT_PDF_PROGRAM, arguments);
	if (!process.waitForFinished(120000))
		return -1;
	if (errors != nullptr)
		*errors = QString::fromLocal8Bit(process.readAllStandardError());
	return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

/*! The text of a PDF file (pdftotext with layout); empty when it cannot be read. */
QString pdfText(const QString & pdf) {
	QProcess process;
	process.start("pdftotext", { "-layout", pdf, "-" });
	if (!process.waitForFinished(60000))
		return QString();
	return QString::fromUtf8(process.readAllStandardOutput());
}

class HyrReportPdfTest : public test::ReportTest {
protected:
	/*! The report wall with its materials in the test folder; its path. */
	QString writeWall() {
		loadReportWall();
		return dir() + "/wall.h6p";
	}
};


TEST_F(HyrReportPdfTest, InputReportOfTheWall) {
	const QString project = writeWall();
	const QString pdf = dir() + "/input1d.pdf";
	QString errors;
	ASSERT_EQ(runReportPdf({ project, "input1d", pdf }, &errors), 0) << errors.toStdString();
	const QString text = pdfText(pdf);
	// one line per printed value that the frames compute or read
	for (const char * expected : { "Project data", "Two-layer wall", "Description", "Solver and project settings",
								   "heat and moisture calulation.", "Ice model switched on", "01.01.2019 0:00:00",
								   "1.00 a", "1D in x direction", "Construction sketch", "outside", "inside",
								   "Interfaces (boundary conditions)", "Location settings", "No location data are set.",
								   "Materials", "Insulating plaster", "0.0700", "1800.0", "Thermal resistance",
								   "0.964 m2K/W", "0.040 m2K/W", "0.125 m2K/W", "0.886 W/m2K" })
	{
		EXPECT_TRUE(text.simplified().contains(QString(expected).simplified())) << expected;
	}
}


TEST_F(HyrReportPdfTest, EveryReportOfTheWallPrints) {
	const QString project = writeWall();
	for (const char * kind : { "input2d", "output1d", "output2d", "climate" }) {
		const QString pdf = dir() + "/" + kind + ".pdf";
		QString errors;
		EXPECT_EQ(runReportPdf({ project, kind, pdf }, &errors), 0) << kind << ": " << errors.toStdString();
		EXPECT_TRUE(pdfText(pdf).contains("Project data")) << kind;
	}
	EXPECT_FALSE(pdfText(dir() + "/climate.pdf").contains("Solver and project settings"));
	EXPECT_TRUE(pdfText(dir() + "/output1d.pdf").contains("Thermal properties of the construction"));
}


TEST_F(HyrReportPdfTest, InterfaceTablesOfBothSides) {
	// a detailed outdoor side with its condition, a WTA 2025 indoor side (the texts avoid the
	// ligatures of the PDF font, such as "ffi")
	loadReportWall({
		{ "<Interface name=\"Outside\" type=\"EngineeringOutdoor\">", "<Interface name=\"Outside\" type=\"Detailed\">"
		  "<BCReference>Outside heat</BCReference>" },
		{ "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>",
		  "<ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor><IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>" },
		{ "</Interfaces>", "</Interfaces><ClimateConditions>"
		  "<ClimateCondition name=\"Outdoor air\" type=\"Temperature\" kind=\"Constant\">"
		  "<KOR:Parameter name=\"ConstantValue\" unit=\"C\">-5</KOR:Parameter></ClimateCondition></ClimateConditions>"
		  "<BoundaryConditions><BoundaryCondition name=\"Outside heat\" type=\"HeatConduction\" kind=\"Exchange\">"
		  "<KOR:Parameter name=\"ExchangeCoefficient\" unit=\"W/m2K\">17</KOR:Parameter>"
		  "<CCReference type=\"Temperature\">Outdoor air</CCReference></BoundaryCondition></BoundaryConditions>" } });
	const QString pdf = dir() + "/interfaces.pdf";
	QString errors;
	ASSERT_EQ(runReportPdf({ dir() + "/wall.h6p", "input1d", pdf, "wta-charts" }, &errors), 0) << errors.toStdString();
	const QString text = pdfText(pdf).simplified();
	for (const char * expected : { "Detailed mode outside - all used boundary conditions will be listed below",
								   "Used boundary conditions", "Heat transfer", "(const.)",
								   "17.0 W/m2K", "Used climate conditions", "Outdoor air", "Constant value", "268.15 K",
								   "Engineering Indoor - Adaptive indoor climate model (WTA 6.2-2025)", "Summer cooling enabled" })
	{
		EXPECT_TRUE(text.contains(QString(expected))) << expected;
	}
	// the adaptive indoor climate with the charts option
	EXPECT_TRUE(text.contains("WTA 6.2-2025 adaptive indoor climate model"));
}


TEST_F(HyrReportPdfTest, BadArguments) {
	const QString project = writeWall();
	EXPECT_EQ(runReportPdf({ project, "input1d" }), 1);
	EXPECT_EQ(runReportPdf({ project, "input3d", dir() + "/x.pdf" }), 1);
	EXPECT_EQ(runReportPdf({ project, "input1d", dir() + "/x.pdf", "wta" }), 1);
	EXPECT_EQ(runReportPdf({ dir() + "/missing.h6p", "input1d", dir() + "/x.pdf" }), 2);
	test::writeFile(m_tmp.file("truncated.h6p"), test::readFile(project.toStdString()).substr(0, 400));
	EXPECT_EQ(runReportPdf({ dir() + "/truncated.h6p", "input1d", dir() + "/x.pdf" }), 2);
	EXPECT_EQ(runReportPdf({ project, "input1d", dir() + "/no/such/folder/x.pdf" }), 3);
	EXPECT_FALSE(QFile::exists(dir() + "/x.pdf"));
}

} // namespace
