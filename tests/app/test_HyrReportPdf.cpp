#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include "ReportPdfSupport.h"
#include "ReportTestSupport.h"

namespace {

/*! The pictures of an ODT file with their printed width in pt (from the frames of content.xml). */
struct OdtPicture {
	QString	m_href;
	double	m_printedWidth = 0;
	QImage	m_image;
};

std::vector<OdtPicture> odtPictures(const QString & odt) {
	std::vector<OdtPicture> pictures;
	QProcess unzip;
	unzip.start("unzip", { "-p", odt, "content.xml" });
	if (!unzip.waitForFinished(60000))
		return pictures;
	QXmlStreamReader reader(unzip.readAllStandardOutput());
	double frameWidth = 0;
	while (!reader.atEnd()) {
		reader.readNext();
		if (!reader.isStartElement())
			continue;
		const QString name = reader.qualifiedName().toString();
		if (name == "draw:frame")
			frameWidth = reader.attributes().value("svg:width").toString().remove("pt").toDouble();
		else if (name == "draw:image")
			pictures.push_back(OdtPicture{ reader.attributes().value("xlink:href").toString(), frameWidth, QImage() });
	}
	for (OdtPicture & picture : pictures) {
		QProcess extract;
		extract.start("unzip", { "-p", odt, picture.m_href });
		if (extract.waitForFinished(60000))
			picture.m_image.loadFromData(extract.readAllStandardOutput());
	}
	return pictures;
}

/*! The height in pixels of the lowest band of rows with dark pixels (grey below 128) of the
	picture: the lowest text of a chart (its tick labels, the axis title or the legend below
	them); 0 without one.
*/
int lowestTextHeight(const QImage & image) {
	const auto darkRow = [&image](int y) {
		for (int x = 0; x < image.width(); ++x)
			if (qGray(image.pixel(x, y)) < 128)
				return true;
		return false;
	};
	int y = image.height() - 1;
	while (y >= 0 && !darkRow(y))
		--y;
	const int bottom = y;
	while (y >= 0 && darkRow(y))
		--y;
	return bottom - y;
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
	ASSERT_EQ(test::runReportPdf({ project, "input1d", pdf }, &errors), 0) << errors.toStdString();
	const QString text = test::pdfText(pdf);
	// one line per printed value that the frames compute or read
	for (const char * expected : { "Project data", "Two-layer wall", "Description", "Solver and project settings",
								   "heat and moisture calculation.", "Ice model switched on", "01.01.2019 0:00:00",
								   "1.00 a", "1D in x direction", "Construction sketch", "outside", "inside",
								   "Interfaces (boundary conditions)", "Location settings", "No location data are set.",
								   "Materials", "kg/m2s½", "Insulating plaster", "0.0700", "1800.0", "Thermal resistance",
								   "0.964 m2K/W", "0.040 m2K/W", "0.125 m2K/W", "0.886 W/m2K" })
	{
		EXPECT_TRUE(text.simplified().contains(QString(expected).simplified())) << expected;
	}
}


// A project name and a variant longer than the page is wide wrap within the margins (20 mm, the
// preview's) of every report: they ran past the right margin, where the preview's printer cut them.
TEST_F(HyrReportPdfTest, ProjectTitleWithinTheMarginsOfEveryReport) {
	loadReportWall({ { "<ProjectName>Two-layer wall</ProjectName>",
					   "<ProjectName>Masonry wall with interior insulation, De Bilt, west facade, upper storey</ProjectName>" },
					 { "<ConstructionID>Insulating plaster inside</ConstructionID>",
					   "<ConstructionID>Insulating plaster inside, 50 mm, with a vapour retarder of sd 2 m behind it</ConstructionID>" } });
	const double margin = 20 / 25.4 * 72;
	for (const char * kind : { "input1d", "input2d", "output1d", "output2d", "climate" }) {
		SCOPED_TRACE(kind);
		const QString pdf = dir() + "/" + kind + ".pdf";
		QString errors;
		ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", kind, pdf }, &errors), 0) << errors.toStdString();
		const test::PdfPageWords page = test::pdfWords(pdf, 1);
		ASSERT_GT(page.width, 0);
		QStringList texts;
		for (const test::PdfWord & word : page.words) {
			texts << word.text;
			EXPECT_GE(word.xMin, margin - 1) << word.text.toStdString();
			EXPECT_LE(word.xMax, page.width - margin + 1) << word.text.toStdString();
		}
		// the title is all there, up to its last words (words without the ligatures of the PDF font)
		const QString text = texts.join(' ');
		EXPECT_TRUE(text.contains("west facade, upper storey")) << text.toStdString();
		EXPECT_TRUE(text.contains("sd 2 m behind it")) << text.toStdString();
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


// The German report of the example wall in its language throughout: decimal commas in every
// number (the duration, the output places and the grids had points beside the tables' commas),
// the output types and quantities in German (they were the file's keywords), and the project's
// files by their path in the project's folder (the machine's folders were printed).
TEST_F(HyrReportPdfTest, GermanReportInItsLanguage) {
	const QString pdf = dir() + "/german.pdf";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p", "input1d", pdf, "language=de" },
								 &errors), 0) << errors.toStdString();
	const QString text = test::pdfText(pdf).simplified();
	for (const char * expected : { "Projektdauer: 1,00 a", "0,964 m2K/W", "Beginn [m] 0,2", "Dicke [m] 0,05",
								   "RelativeHumidity Relative Luftfeuchte % Einzelwert Keine hourly",
								   "VapourPressure Dampfdruck Pa Einzelwert Keine hourly", "J/m2 Einzelwert Integral",
								   "Dateiname climate/OutdoorTemperature.ccd", "kg/m2s\u00bd" })
	{
		EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
	}
	for (const char * english : { "1.00 a", "Single", "None", "VaporPressure" })
		EXPECT_FALSE(text.contains(QString(english))) << english;
	EXPECT_FALSE(text.contains(QString(HYGRION_EXAMPLES_DIR)));
	// a point between digits only in the dates
	const QRegularExpression pointNumber("\\S*\\d\\.\\d\\S*");
	const QRegularExpression date("^\\d\\d\\.\\d\\d\\.\\d\\d(\\d\\d)?$");
	for (QRegularExpressionMatchIterator it = pointNumber.globalMatch(text); it.hasNext();) {
		const QString word = it.next().captured(0);
		EXPECT_TRUE(date.match(word).hasMatch()) << word.toStdString();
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


// The input report of the wall exported as ODT, as the preview's export writes it: the material
// swatches in the materials table, the tables' header rows marked as such, the charts (the
// adaptive indoor climate) at most at 300 dpi of their printed size.
TEST_F(HyrReportPdfTest, OdtExportOfTheWall) {
	loadReportWall({ { "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>",
					   "<ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor><IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>" } });
	const QString odt = dir() + "/input1d.odt";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", "input1d", odt, "wta-charts" }, &errors), 0) << errors.toStdString();
	QProcess unzip;
	unzip.start("unzip", { "-p", odt, "content.xml" });
	ASSERT_TRUE(unzip.waitForFinished(60000));
	QXmlStreamReader reader(unzip.readAllStandardOutput());

	// cell style -> background; per table the first column's cell styles and whether the table
	// has header rows; the sizes of the picture frames
	std::map<QString, QString> backgrounds;
	QString style;
	struct Table { QStringList firstColumnStyles; QString text; bool headerRows = false; };
	std::vector<Table> tables;
	int column = 0;
	std::vector<std::pair<QString, double>> pictures;	// picture, printed width in pt
	double frameWidth = 0;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement()) {
			const QXmlStreamAttributes a = reader.attributes();
			const QString name = reader.qualifiedName().toString();
			if (name == "style:style")
				style = a.value("style:name").toString();
			else if (name == "style:table-cell-properties" && a.hasAttribute("fo:background-color"))
				backgrounds[style] = a.value("fo:background-color").toString();
			else if (name == "table:table")
				tables.emplace_back();
			else if (name == "table:table-header-rows" && !tables.empty())
				tables.back().headerRows = true;
			else if (name == "table:table-row")
				column = 0;
			else if ((name == "table:table-cell" || name == "table:covered-table-cell") && !tables.empty()) {
				if (column++ == 0)
					tables.back().firstColumnStyles << a.value("table:style-name").toString();
			}
			else if (name == "draw:frame")
				frameWidth = a.value("svg:width").toString().remove("pt").toDouble();
			else if (name == "draw:image")
				pictures.emplace_back(a.value("xlink:href").toString(), frameWidth);
		}
		else if (reader.isCharacters() && !tables.empty()) {
			tables.back().text += reader.text();
		}
	}
	ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();

	// the materials table: two head rows, then "Insulating plaster" and "Masonry" in their colours
	const auto materials = std::find_if(tables.begin(), tables.end(),
										[](const Table & t) { return t.text.contains("wsat"); });
	ASSERT_NE(materials, tables.end());
	EXPECT_TRUE(materials->headerRows);
	ASSERT_EQ(materials->firstColumnStyles.size(), 4);
	EXPECT_EQ(backgrounds[materials->firstColumnStyles[2]], "#e0d8c0");
	EXPECT_EQ(backgrounds[materials->firstColumnStyles[3]], "#b04a30");

	// the charts, at their printed size with at most 300 pixels per inch
	ASSERT_GE(pictures.size(), 2u);
	for (const auto & [picture, printedWidth] : pictures) {
		QProcess extract;
		extract.start("unzip", { "-p", odt, picture });
		ASSERT_TRUE(extract.waitForFinished(60000));
		QImage image;
		ASSERT_TRUE(image.loadFromData(extract.readAllStandardOutput())) << picture.toStdString();
		ASSERT_GT(printedWidth, 0) << picture.toStdString();
		const double dpi = image.width() / (printedWidth / 72);
		EXPECT_LE(dpi, 300.5) << picture.toStdString() << ": " << image.width() << " pixels";
		// not a thumbnail either
		EXPECT_GE(dpi, 150) << picture.toStdString() << ": " << image.width() << " pixels";
	}
}


// The charts of the ODT are pictures drawn at their printed size: their texts print at the
// chart font's size of 10 pt, not at a quarter of it (a picture of 300 dpi drawn with the fonts
// of a 1200 dpi page). Measured on the lowest text of each chart picture against the height of
// digits of 8 pt at the picture's resolution; in the PDF of the same report every chart word is
// at least 8 pt high.
TEST_F(HyrReportPdfTest, ChartTextsPrintAtLeast8PointsInOdtAndPdf) {
	loadReportWall({ { "<ClimateTypeIndoor>IndoorDIN4108_2014</ClimateTypeIndoor>",
					   "<ClimateTypeIndoor>IndoorWTA2025</ClimateTypeIndoor><IndoorWTAType>IndoorWTANormalLoad</IndoorWTAType>" } });
	const QString odt = dir() + "/charts.odt";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", "input1d", odt, "wta-charts" }, &errors), 0) << errors.toStdString();
	// the construction sketch and two charts of the indoor climate: their lowest texts are the
	// label of the measurement chains and the axis titles
	int pictures = 0;
	for (const OdtPicture & picture : odtPictures(odt)) {
		++pictures;
		SCOPED_TRACE(picture.m_href.toStdString());
		ASSERT_FALSE(picture.m_image.isNull());
		ASSERT_GT(picture.m_printedWidth, 0);
		const double dpi = picture.m_image.width() / (picture.m_printedWidth / 72);
		// digits of 8 pt at that resolution
		QImage device(1, 1, QImage::Format_RGB32);
		device.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
		device.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
		QFont font(QStringLiteral("Roboto"));
		font.setPointSizeF(8);
		const double digits8pt = QFontMetricsF(font, &device).tightBoundingRect("0123456789").height() * 72 / dpi;
		const double lowest = lowestTextHeight(picture.m_image) * 72 / dpi;
		EXPECT_GE(lowest, digits8pt) << picture.m_image.width() << " x " << picture.m_image.height() << " pixels at "
									 << dpi << " dpi";
	}
	EXPECT_EQ(pictures, 3);

	const QString pdf = dir() + "/charts.pdf";
	ASSERT_EQ(test::runReportPdf({ dir() + "/wall.h6p", "input1d", pdf, "wta-charts" }, &errors), 0) << errors.toStdString();
	// the texts of the indoor climate charts: value labels (tick labels of temperatures and
	// humidities) and the title of the ambient temperature axis
	int words = 0;
	for (int page = 1; page <= 20; ++page) {
		const test::PdfPageWords onPage = test::pdfWords(pdf, page);
		for (const test::PdfWord & w : onPage.words) {
			if (w.text != "24.5" && w.text != "22.5" && w.text != "Ambient")
				continue;
			++words;
			EXPECT_GE(w.yMax - w.yMin, 8.0) << "page " << page << ": " << w.text.toStdString();
		}
	}
	EXPECT_GE(words, 3);
}


// A German report names its charts in German: in the ODT of the example wall each chart picture
// that stands on its own is followed by "Diagramm.", and no English "Chart." is left (it stood
// under those charts); the HTML export gives them the same alternative text.
TEST_F(HyrReportPdfTest, GermanReportNamesItsChartsInGerman) {
	const QString example = QString(HYGRION_EXAMPLES_DIR) + "/two_layer_wall.h6p";
	const QString odt = dir() + "/charts_de.odt";
	QString errors;
	ASSERT_EQ(test::runReportPdf({ example, "input1d", odt, "wta-charts", "language=de" }, &errors), 0)
		<< errors.toStdString();
	QProcess unzip;
	unzip.start("unzip", { "-p", odt, "content.xml" });
	ASSERT_TRUE(unzip.waitForFinished(60000));
	QXmlStreamReader reader(unzip.readAllStandardOutput());
	QStringList paragraphs;
	while (!reader.atEnd()) {
		reader.readNext();
		if (reader.isStartElement() && reader.qualifiedName() == QLatin1String("text:p"))
			paragraphs << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
	}
	ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
	// the charts of the climate conditions of both sides: humidity and temperature
	EXPECT_EQ(paragraphs.count("Diagramm."), 4) << paragraphs.join(" | ").toStdString();
	EXPECT_FALSE(paragraphs.join(" ").contains("Chart.")) << paragraphs.join(" | ").toStdString();

	const QString html = dir() + "/charts_de.html";
	ASSERT_EQ(test::runReportPdf({ example, "input1d", html, "wta-charts", "language=de" }, &errors), 0)
		<< errors.toStdString();
	QFile file(html);
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QString page = QString::fromUtf8(file.readAll());
	EXPECT_EQ(page.count("alt=\"Diagramm.\""), 4);
	EXPECT_FALSE(page.contains("Chart."));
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
