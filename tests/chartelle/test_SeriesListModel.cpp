/*
 * Checks the list model that presents the series of a chart model as rows, and the delegate that
 * draws a row as line, marker and title. The model tests change the chart model and compare the
 * row count and the announced signals, while QAbstractItemModelTester checks that both agree. The
 * delegate tests share a fixture with two series and a recording device; most call the static
 * drawing function through paintEntry(), and the last one goes through paint() with an index of
 * the list model. Expected positions are worked out from the rectangle passed in.
 */
#include <algorithm>
#include <memory>

#include <QAbstractItemModelTester>
#include <QPalette>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

#include <qwt_symbol.h>

#include <gtest/gtest.h>

#include <Chl_SeriesListDelegate.h>
#include <Chl_SeriesListModel.h>

#include "ChartModelSupport.h"
#include "PaintRecorder.h"

namespace {

using LSM = CHL::AbstractLineSeriesModel;

/*! Appends a data set of two points titled 'title'. */
void addSeries(CHL::LineSeriesContentModel & model, const char * title) {
	model.addDataSet(test::unitVector({0, 1}, "h"), test::unitVector({20, 21}, "C"), title);
}

/*! The rows inserted or removed, as announced: (first, last) per signal. */
std::vector<std::pair<int, int>> ranges(const QSignalSpy & spy) {
	// Argument 0 of both signals is the parent index, so the rows start at argument 1.
	std::vector<std::pair<int, int>> r;
	for (const QList<QVariant> & args : spy)
		r.emplace_back(args.at(1).toInt(), args.at(2).toInt());
	return r;
}

TEST(SeriesListModel, FollowsInsertionsRemovalsAndReset) {
	test::ContentModel chartModel;
	CHL::SeriesListModel list(&chartModel);
	// In Fatal mode the tester aborts the run at the first breach of the item model rules, for
	// instance a row count that does not fit the announced insertion.
	QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
	QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
	QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
	QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
	EXPECT_EQ(list.chartModel(), &chartModel);
	EXPECT_EQ(list.rowCount(), 0);

	addSeries(chartModel, "Temperature");
	addSeries(chartModel, "Humidity");
	addSeries(chartModel, "Moisture");
	EXPECT_EQ(list.rowCount(), 3);
	// Each data set is announced on its own, with the row it gets at the end of the list.
	EXPECT_EQ(ranges(inserted), (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));

	chartModel.removeDataSet(1);
	EXPECT_EQ(list.rowCount(), 2);
	EXPECT_EQ(ranges(removed), (std::vector<std::pair<int, int>>{{1, 1}}));
	// "Moisture" has moved up from row 2 to row 1.
	EXPECT_EQ(list.data(list.index(1, 0), Qt::ToolTipRole).toString(), "Moisture");

	// the content model's clear() is a reset: the rows go with it
	chartModel.clear();
	EXPECT_EQ(list.rowCount(), 0);
	EXPECT_EQ(reset.count(), 1);
	// Still the one signal from removeDataSet(1): clear() must not announce removals in addition
	// to the reset.
	EXPECT_EQ(removed.count(), 1);
}

TEST(SeriesListModel, IndexesAndRoles) {
	test::ContentModel chartModel;
	addSeries(chartModel, "Temperature");
	addSeries(chartModel, "Humidity");
	CHL::SeriesListModel list(&chartModel);

	const QModelIndex row1 = list.index(1, 0);
	ASSERT_TRUE(row1.isValid());
	EXPECT_EQ(list.data(row1, Qt::ToolTipRole).toString(), "Humidity");
	// the delegate draws the title: the display role stays empty
	EXPECT_FALSE(list.data(row1, Qt::DisplayRole).isValid());
	EXPECT_FALSE(list.data(row1, Qt::EditRole).isValid());

	// Two series give rows 0 and 1, so 2 is the first row out of range.
	EXPECT_FALSE(list.index(2, 0).isValid());
	EXPECT_FALSE(list.index(-1, 0).isValid());
	// Only the row is checked against the series; the column may be any here.
	EXPECT_TRUE(list.index(1, 5).isValid());
	// The list is flat: a valid row has no children, and an index below it is invalid.
	EXPECT_FALSE(list.index(0, 0, row1).isValid());
	EXPECT_EQ(list.rowCount(row1), 0);
	EXPECT_FALSE(list.data(QModelIndex(), Qt::ToolTipRole).isValid());
}

TEST(SeriesListModel, ShowsNoRowsOfAnotherChartType) {
	test::ContentModel chartModel;
	// Set before the list is created, so the list meets a foreign chart type from the start.
	chartModel.m_chartType = CHL::AbstractChartModel::BarChart;
	addSeries(chartModel, "Temperature");
	CHL::SeriesListModel list(&chartModel);
	QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
	QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
	QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);

	EXPECT_EQ(list.rowCount(), 0);
	addSeries(chartModel, "Humidity");
	chartModel.removeDataSet(0);
	EXPECT_EQ(list.rowCount(), 0);
	// Changes to the data sets must stay silent as well. Announced rows would contradict the row
	// count of 0, which the tester would report.
	EXPECT_EQ(inserted.count(), 0);
	EXPECT_EQ(removed.count(), 0);
	EXPECT_FALSE(list.index(0, 0).isValid());
}

TEST(SeriesListModel, WithoutChartModelTheListIsEmpty) {
	auto chartModel = std::make_unique<test::ContentModel>();
	addSeries(*chartModel, "Temperature");
	addSeries(*chartModel, "Humidity");
	CHL::SeriesListModel list(chartModel.get());
	QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
	QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
	QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

	list.setModel(nullptr);
	EXPECT_EQ(reset.count(), 1);
	EXPECT_EQ(list.rowCount(), 0);
	EXPECT_EQ(list.chartModel(), nullptr);
	// the former chart model is no longer followed
	addSeries(*chartModel, "Moisture");
	EXPECT_EQ(inserted.count(), 0);

	list.setModel(chartModel.get());
	// The series added while the list was detached is included, as the rows are taken from the
	// chart model's present content.
	EXPECT_EQ(list.rowCount(), 3);
	chartModel.reset();
	// One reset each for setModel(nullptr), for setting the model again and for its deletion.
	EXPECT_EQ(reset.count(), 3);
	EXPECT_EQ(list.chartModel(), nullptr);
	EXPECT_EQ(list.rowCount(), 0);
	EXPECT_FALSE(list.index(0, 0).isValid());

	CHL::SeriesListModel none(nullptr);
	EXPECT_EQ(none.rowCount(), 0);
	EXPECT_FALSE(none.index(0, 0).isValid());
}


// *** Delegate ***

/*! A content model of series titled as given, each with its own pen. */
class SeriesListDelegateTest : public ::testing::Test {
protected:
	// Runs before each test on a fresh fixture, so pens, titles and markers changed by one test do
	// not reach the next. The two pens differ in colour, width and style, which makes a mix-up of
	// the series visible.
	void SetUp() override {
		addSeries(model, "T");
		addSeries(model, "RH");
		model.setSeriesData(QPen(QBrush(Qt::red), 3, Qt::DashLine), 0, LSM::SeriesPen);
		model.setSeriesData(QPen(QBrush(Qt::darkGreen), 1, Qt::SolidLine), 1, LSM::SeriesPen);
	}

	/*! Draws the entry of series 'index' into 'rect' and returns the records. */
	QList<test::PaintRecord> paintEntry(const QRect & rect, int index, const CHL::AbstractChartModel * m) {
		// Drops the records of earlier calls, so that the result holds this entry alone even when
		// a test paints repeatedly.
		device.clear();
		QPainter painter(&device);
		CHL::SeriesListDelegate::paintLineSymbolText(&painter, rect, m, index);
		// Ends painting explicitly, since the painter would otherwise still be active on the
		// device while the records are read.
		painter.end();
		return device.records();
	}
	QList<test::PaintRecord> paintEntry(const QRect & rect, int index) { return paintEntry(rect, index, &model); }

	// Keeps the records in drawing order.
	static QList<test::PaintRecord> ofKind(const QList<test::PaintRecord> & records, test::PaintRecord::Kind kind) {
		QList<test::PaintRecord> r;
		for (const test::PaintRecord & p : records)
			if (p.kind == kind)
				r.append(p);
		return r;
	}

	test::ContentModel	model;
	test::PaintRecorder	device{200, 100};
};

TEST_F(SeriesListDelegateTest, LineAndTitleInARow) {
	// height 16: mid = 0 + 16/2 = 8; width 30: lineEnd = 0 + 30/5 = 6; title from 6 + 4 = 10 to 30 - 2 = 28
	const QList<test::PaintRecord> records = paintEntry(QRect(0, 0, 30, 16), 0);
	const QList<test::PaintRecord> lines = ofKind(records, test::PaintRecord::Line);
	ASSERT_EQ(lines.size(), 1);
	EXPECT_EQ(lines[0].deviceLine(), QLineF(2, 8, 6, 8));
	EXPECT_EQ(lines[0].pen, QPen(QBrush(Qt::red), 3, Qt::DashLine));

	const QList<test::PaintRecord> texts = ofKind(records, test::PaintRecord::Text);
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].text, "T");
	// The title takes the palette's text colour, not the red of the series pen.
	EXPECT_EQ(texts[0].pen.color(), QPalette().color(QPalette::Text));
	// left aligned at x 10, the line of text centred on the rectangle's 16 rows
	const QFontMetricsF metrics(texts[0].font, &device);
	EXPECT_DOUBLE_EQ(texts[0].devicePos().x(), 10);
	// The recorded position is on the baseline, so the ascent leads up to the top of the text
	// line. The tolerance of one pixel below allows for rounding of the baseline.
	const double top = texts[0].devicePos().y() - metrics.ascent();
	EXPECT_NEAR(top + metrics.height() / 2, 8, 1.0);
	EXPECT_TRUE(ofKind(records, test::PaintRecord::Ellipse).isEmpty());
}

TEST_F(SeriesListDelegateTest, LongTitleIsElidedAtTheRight) {
	model.setSeriesData(QString("Relative humidity of the inner surface"), 1, LSM::SeriesTitle);
	const QList<test::PaintRecord> texts = ofKind(paintEntry(QRect(0, 0, 60, 16), 1), test::PaintRecord::Text);
	ASSERT_EQ(texts.size(), 1);
	// width 60: lineEnd 12, the title from 16 to 58, 43 pixels
	EXPECT_TRUE(texts[0].text.endsWith(QChar(0x2026))) << texts[0].text.toStdString();
	EXPECT_TRUE(texts[0].text.startsWith("Rel")) << texts[0].text.toStdString();
	// Measured with the recorded font on the same device, so the width is the one the text was
	// drawn with. The limit counts both end pixels: 58 - 16 + 1 = 43.
	const QFontMetrics metrics(texts[0].font, &device);
	EXPECT_LE(metrics.horizontalAdvance(texts[0].text), 43);
	EXPECT_DOUBLE_EQ(texts[0].devicePos().x(), 16);
}

TEST_F(SeriesListDelegateTest, NarrowRectangleGetsOnlyTheLine) {
	// A marker is switched on so that the single record expected below shows that it is left out
	// along with the title.
	model.setSeriesData(0, 0, LSM::SeriesMarkerStyle);
	// width 4: lineEnd = 0 + max(4/5, 5) = 5, not left of the right edge 3
	const QList<test::PaintRecord> records = paintEntry(QRect(0, 0, 4, 16), 0);
	ASSERT_EQ(records.size(), 1);
	EXPECT_EQ(records[0].kind, test::PaintRecord::Line);
	// The line shrinks to a point at x 2, as there is no room to its right.
	EXPECT_EQ(records[0].deviceLine(), QLineF(2, 8, 2, 8));
}

TEST_F(SeriesListDelegateTest, MarkerOnTheLine) {
	struct Case { int size; bool filled; int drawnSize; };
	// a row 16 high allows 14; the smallest marker is 4
	const Case cases[] = {{20, true, 14}, {2, false, 4}, {8, true, 8}};
	const QColor markerColor(200, 0, 100);
	model.setSeriesData(QwtSymbol::Ellipse, 0, LSM::SeriesMarkerStyle);
	model.setSeriesData(markerColor, 0, LSM::SeriesMarkerColor);
	for (const Case & k : cases) {
		SCOPED_TRACE(k.size);
		model.setSeriesData(k.size, 0, LSM::SeriesMarkerSize);
		model.setSeriesData(k.filled, 0, LSM::SeriesMarkerFilled);
		const QList<test::PaintRecord> ellipses = ofKind(paintEntry(QRect(0, 0, 30, 16), 0), test::PaintRecord::Ellipse);
		ASSERT_EQ(ellipses.size(), 1);
		const test::PaintRecord & e = ellipses[0];
		EXPECT_NEAR(e.deviceRect().width(), k.drawnSize, 1e-9);
		// the square at ((0 + 6 + 2)/2 - size/2 - 2, 8 - size/2 - 2), for size 4 at (0, 4), as wide
		// as the symbol's bounding rectangle (size and pen); the symbol sits in its middle
		QwtSymbol symbol(QwtSymbol::Ellipse, QBrush(), QPen(markerColor, 0), QSize(k.drawnSize, k.drawnSize));
		const double side = symbol.boundingRect().width();
		// The halves are integer divisions. Size 14 gives the corner (4 - 7 - 2, 8 - 7 - 2) = (-5,
		// -1), size 8 gives (-2, 2).
		const QPointF corner(4 - k.drawnSize / 2 - 2, 8 - k.drawnSize / 2 - 2);
		EXPECT_NEAR(e.deviceRect().center().x(), corner.x() + side / 2, 1e-9);
		EXPECT_NEAR(e.deviceRect().center().y(), corner.y() + side / 2, 1e-9);
		EXPECT_EQ(e.pen.color(), markerColor);
		// Width 0 is Qt's cosmetic pen, drawn one pixel wide under any scaling.
		EXPECT_EQ(e.pen.widthF(), 0);
		EXPECT_EQ(e.pen.style(), Qt::SolidLine);
		if (k.filled) {
			EXPECT_EQ(e.brush.style(), Qt::SolidPattern);
			EXPECT_EQ(e.brush.color(), markerColor);
		}
		else
			EXPECT_EQ(e.brush.style(), Qt::NoBrush);
		EXPECT_TRUE(e.hints.testFlag(QPainter::Antialiasing));
	}
}

TEST_F(SeriesListDelegateTest, NoMarkerNoModelNoSeries) {
	// -1 is QwtSymbol::NoSymbol.
	model.setSeriesData(-1, 0, LSM::SeriesMarkerStyle);
	const QList<test::PaintRecord> records = paintEntry(QRect(0, 0, 30, 16), 0);
	EXPECT_EQ(records.size(), 2);		// the line and the title
	EXPECT_TRUE(ofKind(records, test::PaintRecord::Ellipse).isEmpty());

	// The fixture has series 0 and 1, so 2 is just past the end. An index out of range on either
	// side draws nothing at all, not even a line.
	EXPECT_TRUE(paintEntry(QRect(0, 0, 30, 16), 2).isEmpty());
	EXPECT_TRUE(paintEntry(QRect(0, 0, 30, 16), -1).isEmpty());
	EXPECT_TRUE(paintEntry(QRect(0, 0, 30, 16), 0, nullptr).isEmpty());
}

TEST_F(SeriesListDelegateTest, PaintsTheEntryOfTheRow) {
	CHL::SeriesListModel list(&model);
	CHL::SeriesListDelegate delegate(&list);
	QStyleOptionViewItem option;
	// The rectangle starts at y 20 to show that its offset is respected: mid = 20 + 16/2 = 28, and
	// the line ends at 0 + 30/5 = 6.
	option.rect = QRect(0, 20, 30, 16);
	option.palette = QPalette();
	{
		QPainter painter(&device);
		delegate.paint(&painter, option, list.index(1, 0));
	}
	const QList<test::PaintRecord> texts = device.records(test::PaintRecord::Text);
	ASSERT_EQ(texts.size(), 1);
	EXPECT_EQ(texts[0].text, "RH");
	// The style may draw lines for the item's background, so the series line is searched among all
	// lines instead of being expected as the only one.
	bool line = false;
	for (const test::PaintRecord & r : device.records(test::PaintRecord::Line))
		line = line || (r.deviceLine() == QLineF(2, 28, 6, 28) && r.pen.color() == QColor(Qt::darkGreen));
	EXPECT_TRUE(line);

	// without a chart model only the item's background and frame
	list.setModel(nullptr);
	// Removes the title recorded above, which would otherwise still be found.
	device.clear();
	{
		QPainter painter(&device);
		// The list has no rows now, so the index passed is invalid and paint() has to cope with
		// it.
		delegate.paint(&painter, option, list.index(1, 0));
	}
	EXPECT_TRUE(device.texts().isEmpty());
}

} // namespace
