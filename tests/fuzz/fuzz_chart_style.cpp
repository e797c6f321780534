// Fuzz target of the chart style file reader of the chart widget: the bytes are the file. A
// file that reads yields a line or colour-grid model; fails only with the reader's
// KOR::Exception. The model, written as a style file again, reads back without error, and from
// then on a written style comes back unchanged.

#include <memory>
#include <string>

#include <QApplication>
#include <QString>

#include <tinyxml.h>

#include <KOR_Exception.h>
#include <KOR_XMLPrinter.h>

#include <Chl_AbstractChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>

#include "FuzzSupport.h"

namespace {

const char * const FUNC_ID = "[fuzz_chart_style]";

/*! The application object fonts and palettes need, on the offscreen platform, without messages. */
void ensureApplication() {
	if (QApplication::instance() != nullptr)
		return;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
	static int argc = 1;
	static char name[] = "fuzz_chart_style";
	static char * argv[] = { name, nullptr };
	static QApplication * app = new QApplication(argc, argv);
	(void)app;
}

/*! The style file of 'model' as the chart writes it (without the namespace attributes). */
std::string styleText(const CHL::AbstractChartModel & model) {
	TiXmlDocument doc;
	doc.LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
	TiXmlElement * root = new TiXmlElement("PlotwiseStyle");
	root->SetAttribute("fileVersion", "1.0");
	doc.LinkEndChild(root);
	TiXmlElement * e = new TiXmlElement("ChartModel");
	e->SetAttribute("chartType", dynamic_cast<const CHL::AbstractLineSeriesModel *>(&model) != nullptr ? "2D" : "3D");
	root->LinkEndChild(e);
	model.writeXML(e);
	return KOR::printXMLDocument(doc);
}

/*! The model of a style file that the chart library wrote itself: reading never fails. */
std::unique_ptr<CHL::AbstractChartModel> readBack(fuzz::MemoryFile & file, const std::string & text) {
	fuzz::check(file.write(text));
	std::unique_ptr<CHL::AbstractChartModel> m = CHL::Chart::readChartStyle(QString::fromStdString(file.path()), FUNC_ID);
	fuzz::check(m != nullptr);
	return m;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	ensureApplication();
	fuzz::quietMessages();
	static fuzz::MemoryFile file;
	if (!file.write(fuzz::text(data, size)))
		return 0;
	std::unique_ptr<CHL::AbstractChartModel> style;
	try {
		style = CHL::Chart::readChartStyle(QString::fromStdString(file.path()), FUNC_ID);
	}
	catch (KOR::Exception &) {
		return 0;
	}
	if (style == nullptr)
		return 0;
	const std::string once = styleText(*readBack(file, styleText(*style)));
	fuzz::check(styleText(*readBack(file, once)) == once);
	return 0;
}
