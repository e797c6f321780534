// A small chart bound to a content model, to try the canvas tools by hand or under Xvfb:
//   chartelle_viewer tools
// Temperature on the left and relative humidity on the right axis, an inside legend (drag it
// with the left button), the curve tracker following the mouse, zoom with the left button,
// pan with the middle button. Every change the tools write into the chart model is printed.
//   chartelle_viewer boxes [popup]
// The pen-style box and the line-series box of three series (the series box's pop-up opened
// after a second with "popup"); changing the pen style gives the series chosen in the series
// box that style.
//   chartelle_viewer field
// A colour grid of a wall's temperature field, the colour map editor beside it (bound to the
// grid's model; two slots filled from the library's viridis and turbo files) and the format
// selection dialog below.
//   chartelle_viewer export [bitmap]
// The indoor-climate chart and the export dialog on it (on the bitmap tab with "bitmap").

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFormLayout>
#include <QTabWidget>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <qwt_symbol.h>

#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_Chart.h>
#include <Chl_ChartFormatSelectionDialog.h>
#include <Chl_ColorMapEditWidget.h>
#include <Chl_ExportDialog.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_LineSeriesSelectionComboBox.h>
#include <Chl_PenStyleComboBox.h>

#include "FieldModelSupport.h"

namespace {

KOR::UnitVector values(const std::vector<double> & v, const char * unit) {
	KOR::UnitVector u;
	u.m_data = v;
	u.m_unit = KOR::Unit(unit);
	return u;
}

/*! The two selection boxes over the series of 'model'. */
int showBoxes(QApplication & app, CHL::LineSeriesContentModel & model, bool popup) {
	using LSM = CHL::AbstractLineSeriesModel;
	model.setSeriesData(QwtSymbol::Ellipse, 0, LSM::SeriesMarkerStyle);
	model.setSeriesData(8, 0, LSM::SeriesMarkerSize);
	model.setSeriesData(QColor(Qt::darkRed), 0, LSM::SeriesMarkerColor);
	model.setSeriesData(QwtSymbol::Rect, 1, LSM::SeriesMarkerStyle);
	model.setSeriesData(false, 1, LSM::SeriesMarkerFilled);
	model.setSeriesData(QColor(Qt::blue), 1, LSM::SeriesMarkerColor);
	model.setSeriesData(QPen(QBrush(Qt::darkGreen), 2, Qt::DashLine), 2, LSM::SeriesPen);

	QWidget window;
	window.setWindowTitle("Selection boxes");
	QFormLayout * form = new QFormLayout(&window);
	CHL::LineSeriesSelectionComboBox * series = new CHL::LineSeriesSelectionComboBox(&window);
	series->setModel(&model);
	series->setMinimumWidth(260);
	CHL::PenStyleComboBox * style = new CHL::PenStyleComboBox(&window);
	style->setMinimumWidth(160);
	form->addRow("Series", series);
	form->addRow("Pen style", style);
	QObject::connect(style, qOverload<Qt::PenStyle>(&CHL::PenStyleComboBox::currentIndexChanged),
					 [&model, series](Qt::PenStyle s) {
		QPen pen = model.seriesData(series->currentIndex(), LSM::SeriesPen).value<QPen>();
		pen.setStyle(s);
		model.setSeriesData(pen, series->currentIndex(), LSM::SeriesPen);
	});
	QObject::connect(series, qOverload<int>(&QComboBox::currentIndexChanged), [&model, style](int index) {
		if (index >= 0)
			style->setCurrentStyle(model.seriesData(index, LSM::SeriesPen).value<QPen>().style());
	});
	style->setCurrentStyle(Qt::SolidLine);
	window.resize(380, 120);
	window.show();
	if (popup)
		QTimer::singleShot(1000, series, &QComboBox::showPopup);
	return app.exec();
}

} // namespace

/*! A colour grid of a temperature field through a wall section (proportional axes, contour
	lines over the image, one material joint) beside the colour map editor and the chart format
	selection dialog.
*/
int showField(QApplication & app) {
	using G = CHL::AbstractColorGridSeriesModel;
	using A = CHL::AbstractCartesianChartModel;
	// 40 x 30 cells of 1 m: warm inside on the left, cold outside on the right, a flatter
	// gradient along the bottom
	std::vector<double> t;
	for (int j = 0; j < 30; ++j)
		for (int i = 0; i < 40; ++i)
			t.push_back(20 - 30 * i / 39.0 * (1 - 0.5 * std::exp(-j / 6.0)));
	test::GridModel model(t, 40);
	for (auto p : {CHL::AbstractChartModel::AxisX, CHL::AbstractChartModel::AxisYLeft})
		model.setAxisData(KOR::Unit("m").id(), p, A::AxisUnitId);
	model.setAxisData(KOR::Unit("C").id(), CHL::AbstractChartModel::AxisYRight, A::AxisUnitId);
	model.setAxisData(QString("Temperature [$unit]"), CHL::AbstractChartModel::AxisYRight, A::AxisTitleText);
	model.setSeriesData(3, 0, G::ColorGridDisplayMode);
	model.setSeriesData(5.0, 0, G::ColorGridContourInterval);
	auto lines = std::make_unique<RESFILE::ConstructionLines2D>(KOR::Unit("m"));
	lines->addVerticalLine(20, 0, 30, false);
	lines->addVerticalLine(0, 0, 30, true);
	model.m_lines = std::move(lines);
	CHL::Chart chart;
	chart.setWindowTitle("Colour grid");
	chart.setModel(&model);
	model.setAxisData(true, CHL::AbstractChartModel::AxisX, A::AxisProportional);
	chart.resize(640, 440);
	chart.move(0, 0);
	chart.show();
	// a colour-map directory holding two of the library's maps
	QTemporaryDir colorMaps;
	for (const char * name : {"viridis_30.t4colormap", "turbo_50.t4colormap"})
		QFile::copy(QString(":/PlotwiseColormaps/") + name, colorMaps.filePath(name));
	CHL::ColorMapEditWidget editor(nullptr, colorMaps.path());
	editor.setWindowTitle("Colour map editor");
	editor.setModel(&model);
	editor.resize(560, 440);
	editor.move(660, 0);
	editor.show();
	CHL::ChartFormatSelectionDialog dialog;
	dialog.setLineFormatOptionEnabled(false);
	dialog.move(0, 500);
	dialog.show();
	return app.exec();
}


int main(int argc, char ** argv) {
	QApplication app(argc, argv);
	const QString mode = argc > 1 ? QString(argv[1]) : QString("tools");
	if (mode != "tools" && mode != "boxes" && mode != "field" && mode != "export") {
		std::fprintf(stderr, "Unknown mode '%s'; known: tools, boxes, field, export\n", qPrintable(mode));
		return 1;
	}
	if (mode == "field")
		return showField(app);

	// two days of an indoor climate, hourly
	std::vector<double> hours;
	std::vector<double> temperature;
	std::vector<double> humidity;
	for (int i = 0; i <= 48; ++i) {
		hours.push_back(i);
		temperature.push_back(20 + 3 * std::sin(i * 2 * M_PI / 24));
		humidity.push_back(55 - 10 * std::sin(i * 2 * M_PI / 24 + 0.5));
	}
	CHL::LineSeriesContentModel model;
	model.addDataSet(values(hours, "h"), values(temperature, "C"), "Temperature");
	model.addDataSet(values(hours, "h"), values(humidity, "%"), "Relative humidity");
	model.setSeriesData(QColor(Qt::red), 0, CHL::AbstractLineSeriesModel::SeriesColor);
	model.setSeriesData(QColor(Qt::blue), 1, CHL::AbstractLineSeriesModel::SeriesColor);
	if (mode == "boxes") {
		std::vector<double> dewPoint;
		for (std::size_t i = 0; i < hours.size(); ++i)
			dewPoint.push_back(temperature[i] - (100 - humidity[i]) / 5);
		model.addDataSet(values(hours, "h"), values(dewPoint, "C"), "Dew point temperature (approximation)");
		return showBoxes(app, model, argc > 2 && QString(argv[2]) == "popup");
	}
	model.setData(QString("Indoor climate"), CHL::AbstractChartModel::TitleText);
	model.setAxisData(QString("Time [$unit]"), CHL::AbstractChartModel::AxisX,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setAxisData(QString("Temperature [$unit]"), CHL::AbstractChartModel::AxisYLeft,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setAxisData(QString("Relative humidity [$unit]"), CHL::AbstractChartModel::AxisYRight,
					  CHL::AbstractCartesianChartModel::AxisTitleText);
	model.setData(4, CHL::AbstractChartModel::LegendPosition);
	model.setData(true, CHL::AbstractChartModel::CurveTrackerVisible);

	CHL::Chart chart;
	chart.setWindowTitle("Chart tools");
	chart.setModel(&model);

	QObject::connect(&model, &CHL::AbstractChartModel::chartChanged, [&](int role) {
		if (role == CHL::AbstractChartModel::LegendAlignment)
			std::printf("legend alignment %d\n", model.data(role).toInt());
		else if (role == CHL::AbstractChartModel::LegendOffset) {
			const QSize s = model.data(role).toSize();
			std::printf("legend offset %d %d\n", s.width(), s.height());
		}
		std::fflush(stdout);
	});
	QObject::connect(&model, &CHL::AbstractChartModel::axisChanged, [&](int axis, int role) {
		std::printf("axis %d role %d: %s\n", axis, role, qPrintable(model.axisData(
			static_cast<CHL::AbstractChartModel::AxisPosition>(axis), role).toString()));
		std::fflush(stdout);
	});

	chart.resize(640, 440);
	chart.show();
	chart.replot();
	if (mode == "export") {
		CHL::ExportDialog dialog;
		if (argc > 2 && QString(argv[2]) == "bitmap")
			dialog.findChild<QTabWidget *>("tabWidget")->setCurrentIndex(0);
		dialog.move(0, 0);
		return dialog.exportChart(&chart) ? 0 : 2;
	}
	return app.exec();
}
