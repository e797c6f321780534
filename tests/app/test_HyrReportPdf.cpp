#include <string>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "ReportPdfSupport.h"
#include "ReportTestSupport.h"

namespace {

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
	ASSERT_EQ(test::runReportPdf({ project, "input1d", pdf }, &errors), 0) << errors.toStdString();
	const QString text = test::pdfText(pdf);
	// one line per printed value that the frames compute or read
	for (const char * expected : { "Project data", "Two-layer wall", "Description", "Solver and project settings",
								   "heat and moisture calculation.", "Ice model switched on", "01.01.2019 0:00:00",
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
		EXPECT_EQ(test::runReportPdf({ project, kind, pdf }, &errors), 0) << kind << ": " << errors.toStdString();
		EXPECT_TRUE(test::pdfText(pdf).contains("Project data")) << kind;
	}
	EXPECT_FALSE(test::pdfText(dir() + "/climate.pdf").contains("Solver and project settings"));
	EXPECT_TRUE(test::pdfText(dir() + "/output1d.pdf").contains("Thermal properties of the construction"));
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
	ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", "input1d", pdf, "wta-charts" }, &errors), 0) << errors.toStdString();
	const QString text = test::pdfText(pdf).simplified();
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


TEST_F(HyrReportPdfTest, OutputsOfTheExampleWall) {
	const QString pdf = dir() + "/outputs1d.pdf";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p", "input1d", pdf }, &errors), 0)
		<< errors.toStdString();
	const QString text = test::pdfText(pdf).simplified();
	// the narrow step-size cell may lose its blank in the text
	EXPECT_TRUE(QString(text).remove(' ').contains("hourly0min-1h")) << text.toStdString();
	for (const char * expected : { "Outputs Output grids", "Outputs for whole construction",
								   "Energy EnergyDensity J Integral None hourly", "VapourPressure VaporPressure Pa Single None hourly",
								   "Outputs for assigned areas", "Assignment No. 1 Start [m] 0.2 Thickness [m] 0.05",
								   "HeatGainInside TotalFluxHeat J/m2 Single Integral hourly", "Assignment No. 2 Start [m] 0",
								   "MoistureFluxOutside TotalFluxMoisture kg/m2s Single None hourly" })
	{
		EXPECT_TRUE(text.contains(QString(expected))) << expected;
	}
}


TEST_F(HyrReportPdfTest, OutputsOfA2DWall) {
	// three columns and two rows; outputs over the whole construction, over the right two
	// columns and at a point
	const std::string P = "<KOR:Parameter name=\"";
	loadReportWall({
		{ "<XSteps unit=\"m\">0.2 0.05</XSteps>", "<XSteps unit=\"m\">0.1 0.2 0.3</XSteps><YSteps unit=\"m\">0.5 0.25</YSteps>" },
		{ "<Range>1 0 1 0</Range>", "<Range>1 0 2 1</Range>" },
		{ "</Conditions>", "</Conditions><Outputs><OutputGrids><OutputGrid name=\"daily\"><Interval>" + P
		  + "Duration\" unit=\"d\">0</KOR:Parameter>" + P + "StepSize\" unit=\"h\">24</KOR:Parameter></Interval></OutputGrid>"
		  "</OutputGrids><OutputFiles>"
		  "<OutputFile name=\"Moisture\"><Quantity unit=\"kg\">MoistureMassDensity</Quantity><TimeType>None</TimeType>"
		  "<SpaceType>Integral</SpaceType><OutputGrid>daily</OutputGrid></OutputFile>"
		  "<OutputFile name=\"Plaster RH\"><Quantity unit=\"%\">RelativeHumidity</Quantity><TimeType>Mean</TimeType>"
		  "<SpaceType>Mean</SpaceType><OutputGrid>daily</OutputGrid></OutputFile>"
		  "<OutputFile name=\"Point temperature\"><Quantity unit=\"C\">Temperature</Quantity><TimeType>None</TimeType>"
		  "<SpaceType>Single</SpaceType><OutputGrid>daily</OutputGrid></OutputFile></OutputFiles></Outputs>" },
		{ "</Assignments>", "<Assignment type=\"Output\" location=\"Element\"><Reference>Moisture</Reference>"
		  "<Range>0 0 2 1</Range></Assignment><Assignment type=\"Output\" location=\"Element\"><Reference>Plaster RH</Reference>"
		  "<Range>1 0 2 1</Range></Assignment><Assignment type=\"Output\" location=\"Coordinate\">"
		  "<Reference>Point temperature</Reference><KOR:Point3D>0.35 0.6 0</KOR:Point3D></Assignment></Assignments>" } });
	const QString pdf = dir() + "/outputs2d.pdf";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", "input2d", pdf }, &errors), 0) << errors.toStdString();
	const QString text = test::pdfText(pdf).simplified();
	EXPECT_TRUE(QString(text).remove(' ').contains("daily0min-24h")) << text.toStdString();
	for (const char * expected : { "Outputs Output grids",
								   "Moisture MoistureMassDensity kg Integral None daily",
								   "Assignment No. 1 x [m] 0.1 y [m] 0 Width [m] 0.5 Height [m] 0.75",
								   "Plaster RH RelativeHumidity % Mean Mean daily",
								   "Assignment No. 2 x [m] 0.35 y [m] 0.6 Width [m] 0 Height [m] 0",
								   "Point temperature Temperature C Single None daily" })
	{
		EXPECT_TRUE(text.contains(QString(expected))) << expected;
	}
}


TEST_F(HyrReportPdfTest, BadArguments) {
	const QString project = writeWall();
	EXPECT_EQ(test::runReportPdf({ project, "input1d" }), 1);
	EXPECT_EQ(test::runReportPdf({ project, "input3d", dir() + "/x.pdf" }), 1);
	EXPECT_EQ(test::runReportPdf({ project, "input1d", dir() + "/x.pdf", "wta" }), 1);
	EXPECT_EQ(test::runReportPdf({ dir() + "/missing.h6p", "input1d", dir() + "/x.pdf" }), 2);
	test::writeFile(m_tmp.file("truncated.h6p"), test::readFile(project.toStdString()).substr(0, 400));
	EXPECT_EQ(test::runReportPdf({ dir() + "/truncated.h6p", "input1d", dir() + "/x.pdf" }), 2);
	EXPECT_EQ(test::runReportPdf({ project, "input1d", dir() + "/no/such/folder/x.pdf" }), 3);
	// report options are keys of the report settings with a value
	EXPECT_EQ(test::runReportPdf({ project, "output1d", dir() + "/x.pdf", "MouldCheckVTT" }), 1);
	EXPECT_EQ(test::runReportPdf({ project, "output1d", dir() + "/x.pdf", "MouldCheckVTX=true" }), 1);
	EXPECT_EQ(test::runReportPdf({ project, "output1d", dir() + "/x.pdf", "=true" }), 1);
	EXPECT_FALSE(QFile::exists(dir() + "/x.pdf"));
}

} // namespace
