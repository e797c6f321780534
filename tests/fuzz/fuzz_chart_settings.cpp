// Fuzz target of the chart settings reader of the chart widget (a chart document as the
// graphical solver keeps it): the bytes are the document as UTF-8. The chart is painted with
// the settings taken; they are written, and the written settings are taken again.

#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QString>

#include <qpltchartwidget.h>

#include "FuzzSupport.h"

namespace {

/*! The application object the widget needs, on the offscreen platform, without messages. */
void ensureApplication() {
	if (QApplication::instance() != nullptr)
		return;
	if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
		qputenv("QT_QPA_PLATFORM", "offscreen");
	qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
	static int argc = 1;
	static char name[] = "fuzz_chart_settings";
	static char * argv[] = { name, nullptr };
	static QApplication * app = new QApplication(argc, argv);
	(void)app;
}

} // namespace


extern "C" int LLVMFuzzerTestOneInput(const uint8_t * data, size_t size) {
	ensureApplication();
	QPLTChartWidget w;
	w.resize(320, 240);
	w.setChartSettings(QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
	QImage image(w.size(), QImage::Format_ARGB32);
	w.render(&image);
	const QString written = w.chartSettings();
	QPLTChartWidget again;
	again.setChartSettings(written);
	fuzz::check(again.chartSettings() == written);
	return 0;
}
