// The three charts of the viewer on real runs: the points they plot compared with the output
// files read by the output file library, the profile with the rows the converter exports, the
// colour map cell by cell, and a 3D field cut into slices.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSlider>

#include <qwt_plot_canvas.h>
#include <qwt_plot_marker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_map.h>

#include <KOR_Color.h>

#include <RESFILE_ConstructionLines2D.h>

#include <Chl_AbstractColorGridSeriesModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_ColorMap.h>
#include <Chl_CurveTracker.h>
#include <Chl_LineSeriesContentModel.h>
#include <Chl_PlotZoomer.h>

#include "PlotwiseApplication.h"
#include "PlotwiseColorGridModel.h"
#include "PlotwiseColorMapView.h"
#include "PlotwiseOutputFile.h"
#include "PlotwiseProfileModel.h"
#include "PlotwiseProfileView.h"
#include "PlotwiseResultDirectory.h"
#include "PlotwiseSession.h"
#include "PlotwiseTimeSeriesView.h"

#include "PostprocTestSupport.h"

namespace {

typedef CHL::AbstractLineSeriesModel LSM;
typedef CHL::AbstractColorGridSeriesModel CGM;

/*! The drawn values of series 'index' of a line model. */
std::vector<double> xs(const CHL::LineSeriesContentModel & m, int index) {
	const int n = m.seriesData(index, LSM::SeriesValueCount).toInt();
	const double * x = m.xValues(static_cast<unsigned int>(index));
	return std::vector<double>(x, x + n);
}

std::vector<double> ys(const CHL::LineSeriesContentModel & m, int index) {
	const int n = m.seriesData(index, LSM::SeriesValueCount).toInt();
	const double * y = m.yValues(static_cast<unsigned int>(index));
	return std::vector<double>(y, y + n);
}

/*! The result directory of a run, listed. */
std::unique_ptr<PlotwiseResultDirectory> listed(const test::Run & run, const std::string & subDir) {
	std::unique_ptr<PlotwiseResultDirectory> dir(new PlotwiseResultDirectory(test::qs(run.m_folder + "/" + subDir),
																			 test::qs(subDir), QColor()));
	dir->scan();
	return dir;
}

class PlotwiseChartsTest : public test::TempDirTest {
};

/*! The pixel of the chart widget at plot coordinates (x, y) of the bottom and left axes. */
QPoint pixelOf(const CHL::Chart & chart, double x, double y) {
	const QPoint canvas = chart.canvas()->geometry().topLeft();
	return canvas + QPoint(qRound(chart.canvasMap(QwtAxis::XBottom).transform(x)),
						   qRound(chart.canvasMap(QwtAxis::YLeft).transform(y)));
}

/*! The text the chart shows under the mouse at plot coordinates (x, y). */
QString hoverText(const CHL::Chart & chart, double x, double y) {
	const QPoint canvasPos(qRound(chart.canvasMap(QwtAxis::XBottom).transform(x)),
						   qRound(chart.canvasMap(QwtAxis::YLeft).transform(y)));
	return chart.zoomer()->m_pickerText.composeTrackerText(&chart, QwtPicker::RectRubberBand, canvasPos).text();
}

} // namespace


TEST_F(PlotwiseChartsTest, ProfileAtAChosenTimeEqualsTheConvertersCsvRowsOfThatTime) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	std::unique_ptr<PlotwiseResultDirectory> dir = listed(run, "wall");
	PlotwiseOutputFile * rh = dir->file(test::qs(run.result("RelativeHumidity.h6o")));
	ASSERT_NE(rh, nullptr);

	// the converter's profile: lines of time [h], x and value
	const std::string csv = m_dir + "/rh.csv";
	const test::ProcessResult c = test::runProcess(HYGRION_CONVERTER,
		{ "generic", "--csv", "--output=" + csv, run.result("RelativeHumidity.h6o") }, m_dir);
	ASSERT_EQ(c.exitCode, 0) << c.out << c.err;
	const std::vector<std::string> lines = test::textLines(test::readFile(csv));
	ASSERT_GT(lines.size(), 1u);
	EXPECT_EQ(lines[0], "\"Time [h]\",\"X\",\"Relative humidity [%]\"");

	PlotwiseProfileView view;
	view.resize(800, 500);
	for (unsigned int hour : { 0u, 37u, 120u }) {
		SCOPED_TRACE(hour);
		view.setFile(rh, hour);
		ASSERT_EQ(view.file(), rh) << view.note().toStdString();
		EXPECT_EQ(view.timeIndex(), hour);
		std::vector<std::pair<double, double> > converter;
		for (std::size_t n = 1; n < lines.size(); ++n) {
			const std::vector<std::string> f = test::csvFields(lines[n]);
			ASSERT_EQ(f.size(), 3u) << lines[n];
			if (test::csvNumber(f[0]) == hour)
				converter.emplace_back(test::csvNumber(f[1]), test::csvNumber(f[2]));
		}
		ASSERT_EQ(converter.size(), 47u);
		ASSERT_EQ(view.coordinates().size(), 47u);
		// the converter writes ten significant digits
		for (std::size_t n = 0; n < converter.size(); ++n) {
			EXPECT_NEAR(view.coordinates()[n], converter[n].first, 1e-9 * std::abs(converter[n].first)) << n;
			EXPECT_NEAR(view.values()[n], converter[n].second, 1e-9 * std::abs(converter[n].second)) << n;
		}
		// what the chart draws
		ASSERT_EQ(view.model()->seriesCount(), 1);
		EXPECT_EQ(xs(*view.model(), 0), view.coordinates());
		EXPECT_EQ(ys(*view.model(), 0), view.values());
	}
	// the slider moves the profile
	view.timeSlider()->setValue(5);
	EXPECT_EQ(view.timeIndex(), 5u);
	EXPECT_EQ(ys(*view.model(), 0), test::readData(run.result("RelativeHumidity.h6o")).m_rows[5]);
	// beyond the last time: the last
	view.setFile(rh, 100000);
	EXPECT_EQ(view.timeIndex(), 120u);
}


TEST_F(PlotwiseChartsTest, ProfileEnvelopeIsTheSmallestAndLargestValueOverAllTimes) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	std::unique_ptr<PlotwiseResultDirectory> dir = listed(run, "wall");
	PlotwiseOutputFile * vp = dir->file(test::qs(run.result("VapourPressure.h6o")));
	ASSERT_NE(vp, nullptr);
	const test::FileData data = test::readData(run.result("VapourPressure.h6o"));

	PlotwiseProfileView view;
	view.setFile(vp, 10);
	view.setExtremesVisible(true);
	ASSERT_EQ(view.model()->seriesCount(), 3);
	std::vector<double> lo(data.m_rows[0]);
	std::vector<double> hi(data.m_rows[0]);
	for (const std::vector<double> & row : data.m_rows) {
		for (std::size_t p = 0; p < row.size(); ++p) {
			lo[p] = std::min(lo[p], row[p]);
			hi[p] = std::max(hi[p], row[p]);
		}
	}
	// the elements are numbered from the outside in: their order is that of x
	EXPECT_EQ(ys(*view.model(), 1), lo);
	EXPECT_EQ(ys(*view.model(), 2), hi);
	EXPECT_EQ(ys(*view.model(), 0), data.m_rows[10]);
	for (std::size_t p = 0; p < lo.size(); ++p) {
		EXPECT_LE(lo[p], data.m_rows[10][p]);
		EXPECT_GE(hi[p], data.m_rows[10][p]);
	}
	// the surfaces of the wall and the border between masonry (200 mm) and plaster (50 mm), as the
	// widths of the text geometry file (six digits) add up
	std::vector<double> borders;
	for (const QwtPlotMarker * line : view.chart()->verticalConstructionLines())
		borders.push_back(line->xValue());
	std::sort(borders.begin(), borders.end());
	ASSERT_EQ(borders.size(), 3u);
	EXPECT_DOUBLE_EQ(borders[0], 0.0);
	EXPECT_NEAR(borders[1], 0.2, 1e-6);
	EXPECT_NEAR(borders[2], 0.25, 1e-6);
	// the time slider leaves the envelope as it is
	view.setTimeIndex(90);
	EXPECT_EQ(ys(*view.model(), 1), lo);
	EXPECT_EQ(ys(*view.model(), 0), data.m_rows[90]);

	// the CSV text holds the profile and the envelope
	const std::vector<std::string> lines = test::textLines(view.csvText());
	ASSERT_EQ(lines.size(), 48u);
	const std::vector<std::string> head = test::csvFields(lines[0]);
	ASSERT_EQ(head.size(), 4u);
	EXPECT_EQ(head[0], "Coordinate x [m]");
	EXPECT_EQ(head[1].rfind("Vapor pressure [Pa] VapourPressure.h6o 2007-01-04 18:00 (90 h)", 0), 0u) << head[1];
	for (std::size_t n = 1; n < lines.size(); ++n) {
		const std::vector<std::string> f = test::csvFields(lines[n]);
		ASSERT_EQ(f.size(), 4u);
		EXPECT_EQ(test::csvNumber(f[1]), data.m_rows[90][n - 1]);
		EXPECT_EQ(test::csvNumber(f[2]), lo[n - 1]);
		EXPECT_EQ(test::csvNumber(f[3]), hi[n - 1]);
	}

	view.setExtremesVisible(false);
	EXPECT_EQ(view.model()->seriesCount(), 1);
	// a file of another kind is no profile
	PlotwiseOutputFile * moisture = dir->file(test::qs(run.result("Moisture.h6o")));
	view.setFile(moisture, 0);
	EXPECT_EQ(view.file(), nullptr);
	EXPECT_EQ(view.model()->seriesCount(), 0);
	EXPECT_EQ(view.note().toStdString(), "'Moisture.h6o' holds no profile.");
}


TEST_F(PlotwiseChartsTest, TimeSeriesPlotsTheFilesValuesOnOneAxisPerUnit) {
	const test::Run & run = test::exampleRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	std::unique_ptr<PlotwiseResultDirectory> dir = listed(run, "wall");
	PlotwiseOutputFile * moisture = dir->file(test::qs(run.result("Moisture.h6o")));
	PlotwiseOutputFile * rh = dir->file(test::qs(run.result("RelativeHumidity.h6o")));
	PlotwiseOutputFile * vp = dir->file(test::qs(run.result("VapourPressure.h6o")));
	PlotwiseOutputFile * energy = dir->file(test::qs(run.result("Energy.h6o")));
	const test::FileData moistureData = test::readData(run.result("Moisture.h6o"));
	const test::FileData rhData = test::readData(run.result("RelativeHumidity.h6o"));

	PlotwiseTimeSeriesView view;
	view.setTimeAxis(PlotwiseTimeSeriesView::HoursAxis);
	// the relative humidity behind the plaster, the moisture of the wall
	view.setCurves({ { rh, 45 }, { moisture, 0 } });
	ASSERT_EQ(view.model()->seriesCount(), 2);
	EXPECT_TRUE(view.note().isEmpty()) << view.note().toStdString();
	std::vector<double> hours;
	for (double t : rhData.m_times)
		hours.push_back(t / 3600);
	EXPECT_EQ(xs(*view.model(), 0), hours);
	std::vector<double> rh45;
	for (const std::vector<double> & row : rhData.m_rows)
		rh45.push_back(row[45]);
	EXPECT_EQ(ys(*view.model(), 0), rh45);
	std::vector<double> kg;
	for (const std::vector<double> & row : moistureData.m_rows)
		kg.push_back(row[0]);
	EXPECT_EQ(ys(*view.model(), 1), kg);
	EXPECT_TRUE(view.model()->seriesData(0, LSM::SeriesLeftAxis).toBool());
	EXPECT_FALSE(view.model()->seriesData(1, LSM::SeriesLeftAxis).toBool());
	EXPECT_EQ(view.model()->seriesData(0, LSM::SeriesTitle).toString().toStdString(),
			  "Relative humidity [%] - RelativeHumidity.h6o: Element 45 (x = 0.248375 m)");

	// days, then dates from the start year 2007: an axis in days since 1 January of that year
	// (the viewer's own calendar axis, not the chart's date-time axis)
	view.setTimeAxis(PlotwiseTimeSeriesView::DaysAxis);
	EXPECT_DOUBLE_EQ(xs(*view.model(), 0)[48], 2.0);
	view.setTimeAxis(PlotwiseTimeSeriesView::DateAxis);
	EXPECT_DOUBLE_EQ(xs(*view.model(), 0)[48], 2.0);
	EXPECT_FALSE(view.model()->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisDateTimeEnabled)
				 .toBool());
	EXPECT_EQ(view.chart()->axisScaleDraw(QwtAxis::XBottom)->label(2.0).text().toStdString(), "2007-01-03");

	// a third unit finds no axis and is named; a file of a unit drawn joins its axis
	view.setCurves({ { rh, 0 }, { moisture, 0 }, { vp, 3 }, { energy, 0 } });
	EXPECT_EQ(view.model()->seriesCount(), 2);
	EXPECT_EQ(view.note().toStdString(), "Not drawn: VapourPressure.h6o: Element 3 (x = 0.00478906 m) (a third unit: "
										 "the chart has two value axes); Energy.h6o (a third unit: the chart has two value axes)");
	view.setCurves({ { rh, 0 }, { rh, 46 } });
	EXPECT_EQ(view.model()->seriesCount(), 2);
	EXPECT_TRUE(view.model()->seriesData(1, LSM::SeriesLeftAxis).toBool());

	// the CSV text: one time column for curves of the same time points
	view.setTimeAxis(PlotwiseTimeSeriesView::HoursAxis);
	const std::vector<std::string> lines = test::textLines(view.csvText());
	ASSERT_EQ(lines.size(), rhData.m_times.size() + 1);
	EXPECT_EQ(test::csvFields(lines[0]), (std::vector<std::string>{ "Time [h]",
		"Relative humidity [%] RelativeHumidity.h6o Element 0 (x = 0.0005 m)",
		"Relative humidity [%] RelativeHumidity.h6o Element 46 (x = 0.2495 m)" }));
	for (std::size_t i = 1; i < lines.size(); ++i) {
		const std::vector<std::string> f = test::csvFields(lines[i]);
		ASSERT_EQ(f.size(), 3u);
		EXPECT_EQ(test::csvNumber(f[0]), rhData.m_times[i - 1] / 3600);
		EXPECT_EQ(test::csvNumber(f[1]), rhData.m_rows[i - 1][0]);
		EXPECT_EQ(test::csvNumber(f[2]), rhData.m_rows[i - 1][46]);
	}
	view.setTimeAxis(PlotwiseTimeSeriesView::DateAxis);
	EXPECT_EQ(test::csvFields(test::textLines(view.csvText())[2])[0], "2007-01-01 01:00:00");
}


TEST_F(PlotwiseChartsTest, ColorMapCellsHoldTheFilesValuesWithTheSessionsColourMap) {
	const test::Run & run = test::wall2DRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	PlotwiseSession session;
	session.read(test::qs(run.m_session));
	ASSERT_EQ(session.m_mappers.size(), 2u);
	std::unique_ptr<PlotwiseResultDirectory> dir = listed(run, "wall_2d");
	PlotwiseOutputFile * t = dir->file(test::qs(run.result("T_field.h6b")));
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->m_status, PlotwiseOutputFile::Readable) << t->m_note.toStdString();
	EXPECT_EQ(t->m_kind, PlotwiseOutputFile::Field2D);
	ASSERT_EQ(session.m_mappers[0].m_outputFile, t->m_path);

	const test::FileData data = test::readData(run.result("T_field.h6b"));
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(run.m_results + "/" + data.m_geoFile), nullptr);
	ASSERT_EQ(data.m_nums.size(), 11u);

	PlotwiseColorMapView view;
	view.resize(800, 600);
	view.setFile(t, 24, session.m_mappers[0].m_chartModel);
	ASSERT_EQ(view.file(), t) << view.note().toStdString();
	EXPECT_TRUE(view.note().isEmpty()) << view.note().toStdString();
	const PlotwiseColorGridModel & model = *view.model();
	ASSERT_EQ(model.columns(), 4u);
	ASSERT_EQ(model.rows(), 3u);
	EXPECT_EQ(model.xBorders(), geo.m_grid.xCoords);
	EXPECT_EQ(model.yBorders(), geo.m_grid.yCoords);
	// every element's cell holds its value of hour 24
	for (std::size_t p = 0; p < data.m_nums.size(); ++p) {
		const RESFILE::GeoFile::Element & e = geo.m_elements[data.m_nums[p]];
		EXPECT_EQ(model.value(e.i, e.j), data.m_rows[24][p]) << "element " << data.m_nums[p];
		EXPECT_EQ(view.positionAt(e.i, e.j, 0), static_cast<int>(p));
	}
	// the empty cell at the top right has no value
	EXPECT_TRUE(std::isnan(model.value(3, 2)));
	EXPECT_EQ(view.positionAt(3, 2, 0), -1);
	// outdoors cold, indoors warm
	EXPECT_LT(model.value(0, 0), model.value(3, 0));

	// the session's chart: its title and its standard map (blue for low values)
	EXPECT_EQ(model.data(CHL::AbstractChartModel::TitleText).toString().toStdString(), "Temperature [T_field.h6b]");
	const CHL::ColorMap map = model.seriesData(0, CGM::ColorGridColorMap).value<CHL::ColorMap>();
	ASSERT_EQ(map.m_linearColorStops.size(), 11);
	EXPECT_EQ(map.m_linearColorStops.front().color, QColor("#0000ff"));
	EXPECT_EQ(map.m_linearColorStops.back().color, QColor("#ff0000"));
	// the standard texts that Hygrion6 writes are the viewer's own; texts edited in the session stay
	EXPECT_EQ(model.axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitle).toString()
			  .toStdString(), "Coordinate x [m]");
	{
		std::string edited = session.m_mappers[0].m_chartModel;
		const std::pair<std::string, std::string> replacements[] = {
			{ "Coordinate [$unit]", "Width [$unit]" }, { "Temperature [T_field.h6b]", "Wall" } };
		for (const std::pair<std::string, std::string> & r : replacements) {
			const std::size_t at = edited.find(r.first);
			ASSERT_NE(at, std::string::npos) << r.first;
			edited.replace(at, r.first.size(), r.second);
		}
		PlotwiseColorMapView own;
		own.setFile(t, 24, edited);
		EXPECT_EQ(own.model()->axisData(CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitle)
				  .toString().toStdString(), "Width [m]");
		EXPECT_EQ(own.model()->data(CHL::AbstractChartModel::TitleText).toString().toStdString(), "Wall");
	}
	// the outlines of the construction: the plaster column and the empty corner
	const RESFILE::ConstructionLines2D * lines = model.constructionLines();
	ASSERT_NE(lines, nullptr);
	EXPECT_FALSE(lines->m_verticalBoundaryLines.empty());
	bool plasterBorder = false;
	for (const RESFILE::ConstructionLine2D & l : lines->m_verticalLines)
		plasterBorder = plasterBorder || std::abs(l.position - 0.2) < 1e-12;
	EXPECT_TRUE(plasterBorder);

	// the slider shows another hour
	view.timeSlider()->setValue(48);
	const RESFILE::GeoFile::Element & e0 = geo.m_elements[data.m_nums[0]];
	EXPECT_EQ(model.value(e0.i, e0.j), data.m_rows[48][0]);

	// the humidity field with the session's moisture map (red for dry)
	PlotwiseOutputFile * rh = dir->file(test::qs(run.result("RH_field.h6b")));
	view.setFile(rh, 3, session.m_mappers[1].m_chartModel);
	const CHL::ColorMap moistureMap = view.model()->seriesData(0, CGM::ColorGridColorMap).value<CHL::ColorMap>();
	ASSERT_EQ(moistureMap.m_linearColorStops.size(), 11);
	EXPECT_EQ(moistureMap.m_linearColorStops.front().color, QColor("#ff0000"));

	// the CSV text: one line per element, the cell's centre and value
	view.setFile(t, 24, std::string());
	const std::vector<std::string> csv = test::textLines(view.csvText());
	ASSERT_EQ(csv.size(), 12u);
	EXPECT_EQ(test::csvFields(csv[0])[0], "Coordinate x [m]");
	std::map<std::pair<double, double>, double> cells;
	for (std::size_t n = 1; n < csv.size(); ++n) {
		const std::vector<std::string> f = test::csvFields(csv[n]);
		cells[{ test::csvNumber(f[0]), test::csvNumber(f[1]) }] = test::csvNumber(f[2]);
	}
	for (std::size_t p = 0; p < data.m_nums.size(); ++p) {
		const RESFILE::GeoFile::Element & e = geo.m_elements[data.m_nums[p]];
		EXPECT_EQ((cells[{ e.x, e.y }]), data.m_rows[24][p]);
	}
	// without the session's chart: the standard map of the viewer, here too blue for cold
	const CHL::ColorMap own = view.model()->seriesData(0, CGM::ColorGridColorMap).value<CHL::ColorMap>();
	EXPECT_EQ(own.m_linearColorStops.front().color, QColor("#0000ff"));
	// a fixed colour range spans all times
	view.setFixedRange(true);
	EXPECT_FALSE(view.model()->seriesData(0, CGM::ColorGridAutoScale).toBool());
	double lo = data.m_rows[0][0];
	double hi = lo;
	for (const std::vector<double> & row : data.m_rows)
		for (double v : row) {
			lo = std::min(lo, v);
			hi = std::max(hi, v);
		}
	EXPECT_EQ(view.model()->seriesData(0, CGM::ColorGridMinimumZ).toDouble(), lo);
	EXPECT_EQ(view.model()->seriesData(0, CGM::ColorGridMaximumZ).toDouble(), hi);
}


// The corner example's moisture field after a week: glue mortar holds many times the moisture of
// the masonry beside it; what the map shows of a cell is that cell's value alone.
TEST_F(PlotwiseChartsTest, ColorMapDrawsEachCellInItsOwnColourAndTheHoverShowsTheFilesValue) {
	const test::Run & run = test::cornerRun();
	ASSERT_TRUE(run.m_error.empty()) << run.m_error;
	std::unique_ptr<PlotwiseResultDirectory> dir = listed(run, "masonry_corner_2D");
	PlotwiseOutputFile * f = dir->file(test::qs(run.result("Moisture content field.h6o")));
	ASSERT_NE(f, nullptr);
	ASSERT_EQ(f->m_kind, PlotwiseOutputFile::Field2D) << f->m_note.toStdString();
	const test::FileData data = test::readData(run.result("Moisture content field.h6o"));
	ASSERT_EQ(data.m_times, (std::vector<double>{ 0, 168 * 3600.0 }));
	RESFILE::GeoFile geo;
	geo.read(KOR::Path(run.m_results + "/" + data.m_geoFile), nullptr);

	PlotwiseColorMapView view;
	view.resize(1200, 900);
	view.show();
	view.setFile(f, 1, std::string());
	ASSERT_EQ(view.file(), f) << view.note().toStdString();
	QApplication::processEvents();
	view.chart()->replot();
	const CHL::Chart & chart = *view.chart();

	// the element of grid column i and row j, and its position in the file's rows
	auto element = [&](unsigned int i, unsigned int j, std::size_t & position) -> const RESFILE::GeoFile::Element * {
		for (std::size_t p = 0; p < data.m_nums.size(); ++p) {
			const RESFILE::GeoFile::Element & e = geo.m_elements[data.m_nums[p]];
			if (e.i == i && e.j == j) {
				position = p;
				return &e;
			}
		}
		return nullptr;
	};
	struct Cell {
		unsigned int	i;
		unsigned int	j;
		const char *	where;
	};
	const Cell cells[] = {
		{ 14, 20, "glue mortar beside the masonry" },
		{ 13, 20, "masonry beside the glue mortar" },
		{ 16, 20, "calcium silicate beside the glue mortar" },
		{ 3, 3, "masonry at the outer corner" },
		{ 24, 30, "plaster of the inner surface" },
	};
	const QLocale locale;
	for (const Cell & c : cells) {
		std::size_t p = 0;
		const RESFILE::GeoFile::Element * e = element(c.i, c.j, p);
		ASSERT_NE(e, nullptr) << c.where;
		const QStringList lines = hoverText(chart, e->x, e->y).split('\n');
		ASSERT_EQ(lines.size(), 3) << c.where << ": " << lines.join(" | ").toStdString();
		EXPECT_TRUE(lines[0].startsWith(QString("Element %1 ").arg(e->n))) << c.where << ": " << lines[0].toStdString();
		EXPECT_EQ(lines[1].toStdString(), geo.m_materials[e->materialIndex].name) << c.where;
		// "Moisture mass density: 140.355 kg/m³": the number reads back as the file's
		const QString valueLine = lines[2];
		ASSERT_TRUE(valueLine.startsWith("Moisture mass density: ")) << valueLine.toStdString();
		ASSERT_TRUE(valueLine.endsWith(QString::fromUtf8(" kg/m\u00b3"))) << valueLine.toStdString();
		bool ok = false;
		const double shown = locale.toDouble(valueLine.section(' ', -2, -2), &ok);
		ASSERT_TRUE(ok) << valueLine.toStdString();
		EXPECT_EQ(shown, data.m_rows[1][p]) << c.where;
	}
	// the two cells beside the joint of masonry and glue mortar hold very different moisture
	std::size_t mortar = 0;
	std::size_t masonry = 0;
	const RESFILE::GeoFile::Element * mortarCell = element(14, 20, mortar);
	const RESFILE::GeoFile::Element * masonryCell = element(13, 20, masonry);
	EXPECT_GT(data.m_rows[1][mortar], 2 * data.m_rows[1][masonry]);
	// the room inside the corner has no element: only the coordinates
	const double roomX = 0.5 * (geo.m_grid.xCoords[30] + geo.m_grid.xCoords[31]);
	const double roomY = 0.5 * (geo.m_grid.yCoords[30] + geo.m_grid.yCoords[31]);
	EXPECT_FALSE(hoverText(chart, roomX, roomY).contains('\n')) << hoverText(chart, roomX, roomY).toStdString();

	// zoomed to the joint, each of the two cells is one colour up to its edges, and they differ
	typedef CHL::AbstractChartModel ACM;
	typedef CHL::AbstractCartesianChartModel CCM;
	const std::vector<double> & xb = geo.m_grid.xCoords;
	const std::vector<double> & yb = geo.m_grid.yCoords;
	PlotwiseColorGridModel & model = *view.model();
	model.setAxisData(false, ACM::AxisX, CCM::AxisAutoScale);
	model.setAxisData(false, ACM::AxisYLeft, CCM::AxisAutoScale);
	model.setAxisData(xb[12], ACM::AxisX, CCM::AxisMinimum);
	model.setAxisData(xb[16], ACM::AxisX, CCM::AxisMaximum);
	model.setAxisData(yb[19], ACM::AxisYLeft, CCM::AxisMinimum);
	model.setAxisData(yb[22], ACM::AxisYLeft, CCM::AxisMaximum);
	view.chart()->replot();
	const QImage picture = view.chart()->grab().toImage();
	auto colours = [&](unsigned int i, unsigned int j) {
		std::vector<QRgb> found;
		for (double fx : { 0.2, 0.5, 0.8 })
			for (double fy : { 0.2, 0.5, 0.8 }) {
				const QPoint px = pixelOf(chart, xb[i] + fx * (xb[i + 1] - xb[i]), yb[j] + fy * (yb[j + 1] - yb[j]));
				found.push_back(picture.pixel(px));
			}
		return found;
	};
	const std::vector<QRgb> inMortar = colours(mortarCell->i, mortarCell->j);
	const std::vector<QRgb> inMasonry = colours(masonryCell->i, masonryCell->j);
	for (QRgb c : inMortar)
		EXPECT_EQ(c, inMortar[4]) << "glue mortar cell";
	for (QRgb c : inMasonry)
		EXPECT_EQ(c, inMasonry[4]) << "masonry cell";
	EXPECT_NE(inMortar[4], inMasonry[4]);
}


// The solver and the climate files count years of 365 days. Short runs of the interior
// insulation example that start at hour 1485, 3600 and 8760 of 2020 (the solver names the date
// of its start) show that date on every surface of the viewer, in German and in English.
TEST_F(PlotwiseChartsTest, ChartsShowTheSolversDates) {
	struct Case {
		int				hour;
		const char *	german;
		const char *	english;
		const char *	iso;
	};
	const Case cases[] = {
		// after 28 February: the calendar of QDateTime would say 2 March
		{ 1485, "03.03.2020 21:00", "2020-03-03 21:00", "2020-03-03 21:00:00" },
		{ 3600, "31.05.2020 00:00", "2020-05-31 00:00", "2020-05-31 00:00:00" },
		{ 8760, "01.01.2021 00:00", "2021-01-01 00:00", "2021-01-01 00:00:00" },
	};
	const QLocale before;
	for (const Case & c : cases) {
		SCOPED_TRACE(c.hour);
		const std::string folder = m_dir + "/run" + std::to_string(c.hour);
		test::copyFolder(std::string(HYGRION_BUILD_EXAMPLES_DIR) + "/InteriorInsulation_DeBilt", folder);
		const std::string projectFile = folder + "/masonry_interior_insulation.h6p";
		std::string project = test::readFile(projectFile);
		const std::string years = "<KOR:Parameter name=\"End\" unit=\"a\">3</KOR:Parameter>";
		const std::string profiles = "<KOR:Parameter name=\"StepSize\" unit=\"d\">1.5</KOR:Parameter>";
		ASSERT_NE(project.find(years), std::string::npos);
		ASSERT_NE(project.find(profiles), std::string::npos);
		project.replace(project.find(years), years.size(),
						"<KOR:Parameter name=\"Start\" unit=\"h\">" + std::to_string(c.hour) + "</KOR:Parameter>"
						"<KOR:Parameter name=\"End\" unit=\"h\">" + std::to_string(c.hour + 3) + "</KOR:Parameter>");
		// profiles every hour, so that the start hour has one
		project.replace(project.find(profiles), profiles.size(), "<KOR:Parameter name=\"StepSize\" unit=\"h\">1</KOR:Parameter>");
		std::filesystem::remove(projectFile);
		test::writeFile(projectFile, project);
		const test::ProcessResult r = test::runProcess(HYGRION_SOLVER, { "--num-threads=1", "masonry_interior_insulation.h6p" },
													   folder);
		ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
		// "Running solver from time t=0 (03.03.20 21:00:00)"
		const std::string start = "Running solver from time t=0 (";
		const std::size_t at = r.out.find(start);
		ASSERT_NE(at, std::string::npos) << r.out;
		const std::string solverDate = r.out.substr(at + start.size(), r.out.find(')', at) - at - start.size());
		// its short form: two digits of the year, the hour without a leading zero
		int day = 0, month = 0, year = 0, hour = 0, minute = 0, second = -1;
		ASSERT_EQ(std::sscanf(solverDate.c_str(), "%d.%d.%d %d:%d:%d", &day, &month, &year, &hour, &minute, &second), 6)
			<< solverDate;
		EXPECT_EQ(second, 0);
		char fromSolver[32];
		std::snprintf(fromSolver, sizeof(fromSolver), "%02d.%02d.20%02d %02d:%02d", day, month, year, hour, minute);
		EXPECT_STREQ(fromSolver, c.german) << solverDate;

		std::unique_ptr<PlotwiseResultDirectory> dir(new PlotwiseResultDirectory(
			test::qs(folder + "/masonry_interior_insulation"), "insulation", QColor()));
		dir->scan();
		PlotwiseOutputFile * surface = dir->file(test::qs(folder + "/masonry_interior_insulation/results/Surface temperature - inner surface.h6o"));
		PlotwiseOutputFile * profile = dir->file(test::qs(folder + "/masonry_interior_insulation/results/Temperature profile.h6o"));
		ASSERT_NE(surface, nullptr);
		ASSERT_NE(profile, nullptr);
		ASSERT_TRUE(surface->loadData()) << surface->m_note.toStdString();
		ASSERT_TRUE(profile->loadData()) << profile->m_note.toStdString();
		ASSERT_EQ(surface->timePoints().front(), c.hour * 3600.0);
		ASSERT_EQ(profile->timePoints().front(), c.hour * 3600.0);

		for (const char * language : { "de", "en" }) {
			SCOPED_TRACE(language);
			PlotwiseApplication::setDefaultLocale(language);
			const std::string shown = std::string(language) == "de" ? c.german : c.english;
			PlotwiseTimeSeriesView series;
			series.resize(1000, 500);
			series.show();
			series.setTimeAxis(PlotwiseTimeSeriesView::DateAxis);
			series.setCurves({ { surface, 0 } });
			QApplication::processEvents();
			series.chart()->replot();
			const CHL::Chart & chart = *series.chart();
			// the axis ticks lie an hour apart; the first one is the start hour
			const QList<double> ticks = chart.axisScaleDiv(QwtAxis::XBottom).ticks(QwtScaleDiv::MajorTick);
			ASSERT_FALSE(ticks.isEmpty());
			EXPECT_DOUBLE_EQ(ticks.front(), c.hour / 24.0);
			EXPECT_EQ(chart.axisScaleDraw(QwtAxis::XBottom)->label(ticks.front()).text().toStdString(), shown);
			// the tracker over the start hour
			const QPoint over(qRound(chart.canvasMap(QwtAxis::XBottom).transform(c.hour / 24.0)), 20);
			const QString title = chart.curveTracker()->m_pickerText.composeTrackerText(&chart, QwtPicker::CrossRubberBand, over).text();
			EXPECT_TRUE(title.startsWith(QString::fromStdString(shown) + ", ")) << title.toStdString();
			EXPECT_TRUE(title.endsWith(QString::fromUtf8(" \u00b0C"))) << title.toStdString();
			// the CSV column of dates
			const std::vector<std::string> csv = test::textLines(series.csvText());
			ASSERT_GE(csv.size(), 2u);
			EXPECT_EQ(test::csvFields(csv[0])[0], "Date (UTC)");
			EXPECT_EQ(test::csvFields(csv[1])[0], c.iso);
			// the slider of the profile
			PlotwiseProfileView profileView;
			profileView.setFile(profile, 0);
			EXPECT_TRUE(profileView.timeLabel()->text().startsWith(QString::fromStdString(shown) + " (")) << profileView.timeLabel()->text().toStdString();
		}
	}
	QLocale::setDefault(before);
}


namespace {

/*! The title of the curve tracker's box with the mouse in the middle of the canvas, its
	numbers written '#'.
*/
std::string trackerTitle(const CHL::Chart & chart) {
	const QPoint centre = chart.canvas()->contentsRect().center();
	QString title = chart.curveTracker()->m_pickerText.composeTrackerText(&chart, QwtPicker::CrossRubberBand, centre).text();
	// not the exponents of units ("W/m2")
	static const QRegularExpression number("(?<![\\w/])[-+]?[0-9]+([.,][0-9]+)?(e[-+]?[0-9]+)?");
	return title.replace(number, "#").toStdString();
}

} // namespace


// The box of the curve tracker names the units of its values as axes, legend and list do: the
// integral of a wall per m² and of a 2D construction per m, °C, squares and cubes as superscripts.
TEST_F(PlotwiseChartsTest, CurveTrackerNamesTheUnitsAsTheAxesShowThem) {
	const test::Run & wall = test::exampleRun();
	ASSERT_TRUE(wall.m_error.empty()) << wall.m_error;
	const test::Run & corner = test::cornerRun();
	ASSERT_TRUE(corner.m_error.empty()) << corner.m_error;
	std::unique_ptr<PlotwiseResultDirectory> wallDir = listed(wall, "wall");
	std::unique_ptr<PlotwiseResultDirectory> cornerDir = listed(corner, "masonry_corner_2D");
	auto file = [&](const test::Run & run, PlotwiseResultDirectory & dir, const char * name) {
		PlotwiseOutputFile * f = dir.file(test::qs(run.result(name)));
		EXPECT_NE(f, nullptr) << name;
		return f;
	};
	PlotwiseOutputFile * moisture = file(wall, *wallDir, "Moisture.h6o");
	PlotwiseOutputFile * heatFlux = file(wall, *wallDir, "HeatFluxInside.h6o");
	PlotwiseOutputFile * rh = file(wall, *wallDir, "RelativeHumidity.h6o");
	PlotwiseOutputFile * integral = file(corner, *cornerDir, "Moisture content integral.h6o");
	PlotwiseOutputFile * temperature = file(corner, *cornerDir, "Temperature field.h6o");
	PlotwiseOutputFile * content = file(corner, *cornerDir, "Moisture content field.h6o");
	ASSERT_FALSE(HasFailure());
	const std::string squared = "\u00b2";

	struct SeriesCase {
		std::vector<PlotwiseTimeSeriesView::Curve>	curves;
		PlotwiseTimeSeriesView::TimeAxis			axis;
		std::string									title;
	};
	const SeriesCase seriesCases[] = {
		{ { { moisture, 0 } }, PlotwiseTimeSeriesView::HoursAxis, "# h, # kg/m" + squared },
		// two axes: the right one has its own unit
		{ { { moisture, 0 }, { heatFlux, 0 } }, PlotwiseTimeSeriesView::HoursAxis, "# h, # kg/m" + squared + ", # W/m" + squared },
		{ { { integral, 0 } }, PlotwiseTimeSeriesView::HoursAxis, "# h, # kg/m" },
		{ { { temperature, 100 } }, PlotwiseTimeSeriesView::YearsAxis, "# a, # \u00b0C" },
		// a moisture integral per m² and one per m share the axis of kg: the tracker's value is in kg
		{ { { moisture, 0 }, { integral, 0 } }, PlotwiseTimeSeriesView::HoursAxis, "# h, # kg" },
	};
	for (const SeriesCase & c : seriesCases) {
		SCOPED_TRACE(c.title);
		PlotwiseTimeSeriesView view;
		view.resize(1000, 500);
		view.show();
		view.setTimeAxis(PlotwiseTimeSeriesView::HoursAxis);
		view.setCurves(c.curves);
		ASSERT_EQ(view.drawnCurves().size(), c.curves.size()) << view.note().toStdString();
		// chosen after the curves: the tracker follows the axis
		view.setTimeAxis(c.axis);
		QApplication::processEvents();
		view.chart()->replot();
		EXPECT_EQ(trackerTitle(*view.chart()), c.title);
	}

	struct ProfileCase {
		PlotwiseOutputFile *	file;
		std::string				title;
	};
	const ProfileCase profileCases[] = {
		{ rh, "# m, # %" },
		{ temperature, "# m, # \u00b0C" },
		{ content, "# m, # kg/m\u00b3" },
	};
	for (const ProfileCase & c : profileCases) {
		SCOPED_TRACE(c.title);
		PlotwiseProfileView view;
		view.resize(1000, 500);
		view.show();
		view.setFile(c.file, 0);
		ASSERT_EQ(view.file(), c.file);
		QApplication::processEvents();
		view.chart()->replot();
		EXPECT_EQ(trackerTitle(*view.chart()), c.title);
	}
}


TEST_F(PlotwiseChartsTest, ThreeDimensionalFieldIsShownSliceBySlice) {
	// 3 x 2 x 4 cells of 0.1 m; value of element n at hour h: 10 h + n
	const unsigned int nx = 3, ny = 2, nz = 4;
	RESFILE::GeoFile geo;
	RESFILE::GeoFile::Material m;
	m.ID = 1;
	m.color = KOR::Color::fromQRgb(0xff808080u);
	m.name = "Concrete";
	geo.m_materials.push_back(m);
	geo.m_grid.xWidths.assign(nx, 0.1);
	geo.m_grid.yWidths.assign(ny, 0.1);
	geo.m_grid.zWidths.assign(nz, 0.1);
	std::vector<unsigned int> nums;
	for (unsigned int k = 0; k < nz; ++k)
		for (unsigned int j = 0; j < ny; ++j)
			for (unsigned int i = 0; i < nx; ++i) {
				RESFILE::GeoFile::Element e;
				e.n = static_cast<unsigned int>(geo.m_elements.size());
				e.x = 0.05 + 0.1 * i;
				e.y = 0.05 + 0.1 * j;
				e.z = 0.05 + 0.1 * k;
				e.i = i; e.j = j; e.k = k;
				nums.push_back(e.n);
				geo.m_elements.push_back(e);
			}
	RESFILE::GeoFile::Side side;
	geo.m_sides.push_back(side);
	geo.m_filename = KOR::Path(m_dir + "/cube.g6b");
	geo.write(nullptr);

	RESFILE::ResFile out;
	out.m_filename = KOR::Path(m_dir + "/cube.h6b");
	out.m_type = RESFILE::ResFile::FIELD;
	out.m_geoFileName = KOR::Path("cube.g6b");
	out.m_geoFileHash = geo.hashCode();
	out.m_quantity = "Temperature";
	out.m_quantityKeyword = "Temperature";
	out.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	out.m_timeType = RESFILE::ResFile::TIME_NONE;
	out.m_valueUnit = "C";
	out.m_timeUnit = "h";
	out.m_startYear = 2020;
	out.m_nums = nums;
	out.writeHeader();
	for (unsigned int h = 0; h < 3; ++h) {
		std::vector<double> row;
		for (unsigned int n : nums)
			row.push_back(10.0 * h + n);
		out.appendData(3600.0 * h, row.data());
	}
	out.close();

	PlotwiseGeometryCache geometries;
	PlotwiseOutputFile f(test::qs(m_dir + "/cube.h6b"));
	f.readHeader(geometries);
	ASSERT_EQ(f.m_kind, PlotwiseOutputFile::Field3D) << f.m_note.toStdString();
	PlotwiseColorMapView view;
	view.setFile(&f, 2, std::string());
	ASSERT_EQ(view.file(), &f) << view.note().toStdString();

	struct Case {
		int				normal;
		unsigned int	index;
		int				x;
		int				y;
		unsigned int	columns;
		unsigned int	rows;
	};
	const Case cases[] = {
		{ 2, 3, 0, 1, nx, ny },		// across z: the x-y plane of the top layer
		{ 0, 1, 1, 2, ny, nz },		// across x: the y-z plane of the middle column
		{ 1, 0, 0, 2, nx, nz },		// across y: the x-z plane of the front row
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.normal);
		view.setSlice(c.normal, c.index);
		EXPECT_EQ(view.sliceNormal(), c.normal);
		EXPECT_EQ(view.sliceIndex(), c.index);
		EXPECT_EQ(view.xDirection(), c.x);
		EXPECT_EQ(view.yDirection(), c.y);
		ASSERT_EQ(view.model()->columns(), c.columns);
		ASSERT_EQ(view.model()->rows(), c.rows);
		// construction lines belong to the x-y plane only
		EXPECT_EQ(view.model()->constructionLines() != nullptr, c.normal == 2);
		for (unsigned int r = 0; r < c.rows; ++r)
			for (unsigned int col = 0; col < c.columns; ++col) {
				unsigned int index[3];
				index[c.normal] = c.index;
				index[c.x] = col;
				index[c.y] = r;
				const unsigned int n = index[2] * nx * ny + index[1] * nx + index[0];
				EXPECT_EQ(view.model()->value(col, r), 20.0 + n) << col << " " << r;
			}
	}
	// an index beyond the field is taken back to its last layer
	view.setSlice(2, 99);
	EXPECT_EQ(view.sliceIndex(), 3u);
}


TEST_F(PlotwiseChartsTest, AFewValuesOverAHugeGridAreRefusedWithANote) {
	// two elements at opposite corners of a grid of 3000 x 3000 cells: 9 million cells
	RESFILE::GeoFile geo;
	RESFILE::GeoFile::Material m;
	m.ID = 1;
	m.name = "Concrete";
	geo.m_materials.push_back(m);
	geo.m_grid.xWidths.assign(3000, 0.01);
	geo.m_grid.yWidths.assign(3000, 0.01);
	geo.m_grid.zWidths = { 1 };
	RESFILE::GeoFile::Element a;
	a.n = 0;
	RESFILE::GeoFile::Element b;
	b.n = 1;
	b.i = b.j = 2999;
	geo.m_elements = { a, b };
	geo.m_sides.resize(1);
	geo.m_filename = KOR::Path(m_dir + "/sparse.g6b");
	geo.write(nullptr);
	RESFILE::ResFile out;
	out.m_filename = KOR::Path(m_dir + "/sparse.h6b");
	out.m_type = RESFILE::ResFile::FIELD;
	out.m_geoFileName = KOR::Path("sparse.g6b");
	out.m_quantity = "Temperature";
	out.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	out.m_timeType = RESFILE::ResFile::TIME_NONE;
	out.m_valueUnit = "C";
	out.m_timeUnit = "h";
	out.m_nums = { 0, 1 };
	out.writeHeader();
	const double row[2] = { 1, 2 };
	out.appendData(0, row);
	out.close();

	PlotwiseGeometryCache geometries;
	PlotwiseOutputFile f(test::qs(m_dir + "/sparse.h6b"));
	f.readHeader(geometries);
	ASSERT_EQ(f.m_kind, PlotwiseOutputFile::Field2D) << f.m_note.toStdString();
	PlotwiseColorMapView view;
	view.setFile(&f, 0, std::string());
	EXPECT_EQ(view.file(), nullptr);
	EXPECT_EQ(view.model()->seriesCount(), 0);
	EXPECT_EQ(view.note().toStdString(), "The field spans 3000 x 3000 grid cells, more than a colour map shows (4000000).");
	// its values still make time series
	ASSERT_TRUE(f.loadData());
	EXPECT_EQ(f.column(1), std::vector<double>{ 2 });
}


TEST_F(PlotwiseChartsTest, ValuesOfAUnitTheUnitTableDoesNotHoldAreStillDrawn) {
	RESFILE::ResFile out;
	out.m_filename = KOR::Path(m_dir + "/odd.h6o");
	out.m_isBinary = false;
	out.m_type = RESFILE::ResFile::REFERENCE;
	out.m_quantity = "Mould index | Growth rate | Surface temperature [C]";
	out.m_spaceType = RESFILE::ResFile::SPACE_SINGLE;
	out.m_timeType = RESFILE::ResFile::TIME_NONE;
	out.m_valueUnit = "VTT index";
	out.m_timeUnit = "d";
	out.m_startYear = 2021;
	out.m_nums = { 0, 1, 2 };
	out.writeHeader();
	for (int d = 0; d < 4; ++d) {
		const double row[3] = { 0.5 * d, 0.1, 20.0 - d };
		out.appendData(86400.0 * d, row);
	}
	out.close();
	PlotwiseGeometryCache geometries;
	PlotwiseOutputFile f(test::qs(m_dir + "/odd.h6o"));
	f.readHeader(geometries);
	ASSERT_EQ(f.m_status, PlotwiseOutputFile::Readable) << f.m_note.toStdString();
	EXPECT_EQ(f.positionCaption(0).toStdString(), "Mould index");
	EXPECT_EQ(f.positionCaption(1).toStdString(), "Growth rate");
	PlotwiseTimeSeriesView view;
	view.setTimeAxis(PlotwiseTimeSeriesView::DaysAxis);
	view.setCurves({ { &f, 0 } });
	ASSERT_EQ(view.model()->seriesCount(), 1) << view.note().toStdString();
	EXPECT_EQ(ys(*view.model(), 0), (std::vector<double>{ 0, 0.5, 1, 1.5 }));
	EXPECT_EQ(xs(*view.model(), 0), (std::vector<double>{ 0, 1, 2, 3 }));
	EXPECT_EQ(view.model()->axisData(CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText)
			  .toString().toStdString(), "Mould index [VTT index]");
	// a column with a unit of its own gets the axis of that unit
	view.setCurves({ { &f, 0 }, { &f, 2 } });
	ASSERT_EQ(view.model()->seriesCount(), 2) << view.note().toStdString();
	EXPECT_FALSE(view.model()->seriesData(1, LSM::SeriesLeftAxis).toBool());
	EXPECT_EQ(view.model()->axisData(CHL::AbstractChartModel::AxisYRight, CHL::AbstractCartesianChartModel::AxisTitleText)
			  .toString().toStdString(), "Surface temperature [°C]");
	// on screen the captions' units as the axis shows them, the tracker's value of the left
	// axis in the file's unit (drawn as "---"), the CSV with the file's own words
	EXPECT_EQ(f.shownQuantity().toStdString(), "Mould index | Growth rate | Surface temperature [°C]");
	EXPECT_EQ(f.shownPositionCaption(2).toStdString(), "Surface temperature [°C]");
	EXPECT_EQ(f.shownPositionCaption(0).toStdString(), "Mould index");
	EXPECT_EQ(view.model()->seriesData(1, LSM::SeriesTitle).toString().toStdString(),
			  "Surface temperature [°C] - odd.h6o: Surface temperature [°C]");
	view.resize(800, 400);
	view.show();
	QApplication::processEvents();
	view.chart()->replot();
	EXPECT_EQ(trackerTitle(*view.chart()), "# d, # VTT index, # °C");
	EXPECT_EQ(test::csvFields(test::textLines(view.csvText())[0])[2], "Mould index | Growth rate | Surface temperature [C] [VTT index] odd.h6o Surface temperature [C]");
}
