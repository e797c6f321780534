/*
 * Drives the pen style box and the series box and checks both their state and what they paint.
 * Painting goes to a test::PaintRecorder instead of the screen: renderRecords() draws a closed
 * box, sampleLines() picks the sample line out of the records by pen, and editField() supplies the
 * rectangle that the expected coordinates are computed from. The series box tests also switch,
 * change and delete the chart model under a living box, with PaintCounter watching for the
 * repaints this causes.
 */
#include <memory>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

#include <Chl_BarSeriesContentModel.h>
#include <Chl_LineSeriesSelectionComboBox.h>
#include <Chl_PenStyleComboBox.h>
#include <Chl_SeriesListDelegate.h>

#include "ChartModelSupport.h"
#include "PaintRecorder.h"

namespace {

using LSM = CHL::AbstractLineSeriesModel;

/*! The records of drawing 'widget' (its paint event) on a recording device. */
QList<test::PaintRecord> renderRecords(QWidget * widget) {
	// The device is as large as the widget and drawing starts at the origin, so recorded positions
	// can be compared with widget coordinates. The empty flags leave out the window background and
	// child widgets, which keeps the records to what the widget itself paints.
	test::PaintRecorder device(widget->width(), widget->height());
	widget->render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
	return device.records();
}

/*! The edit field of a combo box, where the closed box shows its entry. */
QRect editField(QComboBox & box) {
	// initFrom() fills in rectangle, state and palette but not the combo box fields. Those are set
	// for a framed, not editable box, because the style computes the edit field from them.
	QStyleOptionComboBox option;
	option.initFrom(&box);
	option.editable = false;
	option.frame = true;
	return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
}

/*! The lines drawn horizontally in 'records' with a pen of 'style' and width 'width'. */
QList<QLineF> sampleLines(const QList<test::PaintRecord> & records, Qt::PenStyle style, double width) {
	// The style draws lines of its own for frame and arrow, so callers pick a style and width that
	// tell the sample line apart. The width is compared exactly.
	QList<QLineF> lines;
	for (const test::PaintRecord & r : records)
		if (r.kind == test::PaintRecord::Line && r.pen.style() == style && r.pen.widthF() == width)
			lines.append(r.deviceLine());
	return lines;
}

TEST(PenStyleComboBox, EntriesAndSelection) {
	CHL::PenStyleComboBox box;
	// An assertion, so that the loop does not query rows that do not exist.
	ASSERT_EQ(box.count(), 7);
	for (int i = 0; i < 7; ++i) {
		EXPECT_EQ(box.itemText(i), "");
		EXPECT_TRUE(box.itemIcon(i).isNull());
		// Row number and Qt::PenStyle value are the same, from NoPen in row 0 to CustomDashLine in
		// row 6. The other tests rely on this when they use a style as a row.
		EXPECT_EQ(box.itemData(i), QVariant(i));
	}
	EXPECT_FALSE(box.isEditable());
	EXPECT_NE(qobject_cast<CHL::PenStyleDelegate *>(box.itemDelegate()), nullptr);

	// The signal is overloaded, and qOverload picks the variant that carries the style, not the
	// row.
	QSignalSpy styles(&box, qOverload<Qt::PenStyle>(&CHL::PenStyleComboBox::currentIndexChanged));
	box.setCurrentStyle(Qt::DotLine);
	EXPECT_EQ(box.currentIndex(), 3);
	EXPECT_EQ(box.currentStyle(), Qt::DotLine);
	ASSERT_EQ(styles.count(), 1);
	EXPECT_EQ(styles.at(0).at(0).value<Qt::PenStyle>(), Qt::DotLine);
	// the user's choice in the list is reported the same way
	box.setCurrentIndex(Qt::DashDotLine);
	ASSERT_EQ(styles.count(), 2);
	EXPECT_EQ(styles.at(1).at(0).value<Qt::PenStyle>(), Qt::DashDotLine);
}

TEST(PenStyleComboBox, DelegateDrawsTheSampleLineOfTheRow) {
	CHL::PenStyleComboBox box;
	QAbstractItemDelegate * delegate = box.itemDelegate();
	QStyleOptionViewItem option;
	option.rect = QRect(0, 0, 60, 20);
	for (int style = Qt::NoPen; style <= Qt::CustomDashLine; ++style) {
		SCOPED_TRACE(style);
		// A new device for each style, so that lines of the previous row cannot be counted again.
		test::PaintRecorder device(100, 40);
		{
			// The block ends the painter before the records are read.
			QPainter painter(&device);
			delegate->paint(&painter, option, box.model()->index(style, 0));
		}
		QList<QLineF> drawn;
		QPen pen;
		// Lines recorded without a visible pen do not count as a sample.
		for (const test::PaintRecord & r : device.records(test::PaintRecord::Line))
			if (r.pen.style() != Qt::NoPen) {
				drawn.append(r.deviceLine());
				pen = r.pen;
			}
		if (style == Qt::NoPen) {
			EXPECT_TRUE(drawn.isEmpty());
			continue;
		}
		// mid = 0 + 20/2, from 0 + 2 to 59 - 2
		ASSERT_EQ(drawn.size(), 1);
		EXPECT_EQ(drawn[0], QLineF(2, 10, 57, 10));
		EXPECT_EQ(pen.color(), QColor(Qt::black));
		EXPECT_EQ(pen.widthF(), 2);
		EXPECT_EQ(pen.style(), static_cast<Qt::PenStyle>(style));
		EXPECT_TRUE(device.texts().isEmpty());
	}
}

TEST(PenStyleComboBox, ClosedBoxShowsTheCurrentStyle) {
	CHL::PenStyleComboBox box;
	box.resize(120, 30);
	box.setCurrentStyle(Qt::DashLine);
	const QRect field = editField(box);
	// The same geometry as in a list row, here relative to the edit field: a field with top 5 and
	// height 20 has its line at 5 + 20/2 = 15.
	const int mid = field.top() + field.height() / 2;
	const QList<QLineF> lines = sampleLines(renderRecords(&box), Qt::DashLine, 2);
	ASSERT_EQ(lines.size(), 1);
	EXPECT_EQ(lines[0], QLineF(field.left() + 2, mid, field.right() - 2, mid));

	// With NoPen none of the six visible styles may appear, which also shows that the dashed line
	// drawn before is gone.
	box.setCurrentStyle(Qt::NoPen);
	for (int style = Qt::SolidLine; style <= Qt::CustomDashLine; ++style)
		EXPECT_TRUE(sampleLines(renderRecords(&box), static_cast<Qt::PenStyle>(style), 2).isEmpty()) << style;
}


// *** Series box ***

/*! A content model of three series with distinct pens. */
void fillThreeSeries(CHL::LineSeriesContentModel & model) {
	const char * titles[] = {"Temperature", "Relative humidity", "Moisture content"};
	for (const char * title : titles)
		model.addDataSet(test::unitVector({0, 1}, "h"), test::unitVector({20, 21}, "C"), title);
}

/*! Counts the paint events of a widget. */
class PaintCounter : public QObject {
public:
	// The counter must be created after the widget, as it needs a living one to attach to. Qt
	// drops the filter when the counter is destroyed.
	explicit PaintCounter(QWidget * w) { w->installEventFilter(this); }
	int m_paints = 0;
protected:
	bool eventFilter(QObject *, QEvent * event) override {
		if (event->type() == QEvent::Paint)
			++m_paints;
		// False passes the event on; true would keep the widget from painting.
		return false;
	}
};

TEST(LineSeriesSelectionComboBox, ListsTheSeriesOfALineModelOnly) {
	CHL::LineSeriesSelectionComboBox box;
	EXPECT_FALSE(box.isEnabled());
	EXPECT_EQ(box.count(), 0);
	EXPECT_EQ(box.currentIndex(), -1);
	EXPECT_FALSE(box.isEditable());

	CHL::BarSeriesContentModel bars;
	// A bar model is not taken over: the box stays as it was without a model and chartModel()
	// remains null.
	box.setModel(&bars);
	EXPECT_FALSE(box.isEnabled());
	EXPECT_EQ(box.count(), 0);
	EXPECT_EQ(box.currentIndex(), -1);
	EXPECT_EQ(box.chartModel(), nullptr);

	// Declared after the box and so destroyed before it.
	test::ContentModel lines;
	fillThreeSeries(lines);
	box.setModel(&lines);
	EXPECT_TRUE(box.isEnabled());
	EXPECT_EQ(box.count(), 3);
	EXPECT_EQ(box.currentIndex(), 0);
	EXPECT_EQ(box.chartModel(), &lines);
	EXPECT_NE(qobject_cast<CHL::SeriesListDelegate *>(box.itemDelegate()), nullptr);

	// series come and go in the list
	QSignalSpy current(&box, qOverload<int>(&QComboBox::currentIndexChanged));
	box.setCurrentIndex(2);
	EXPECT_EQ(current.count(), 1);
	// The current series moves from row 2 to row 1 when row 0 goes, so the selection stays with
	// "Moisture content".
	lines.removeDataSet(0);
	EXPECT_EQ(box.count(), 2);
	EXPECT_EQ(box.currentIndex(), 1);

	// back to a bar model: empty and disabled, the pop-up drawn by a standard delegate
	box.setModel(&bars);
	EXPECT_FALSE(box.isEnabled());
	EXPECT_EQ(box.count(), 0);
	EXPECT_EQ(box.currentIndex(), -1);
	EXPECT_EQ(qobject_cast<CHL::SeriesListDelegate *>(box.itemDelegate()), nullptr);
	EXPECT_NE(box.itemDelegate(), nullptr);
}

TEST(LineSeriesSelectionComboBox, ClosedBoxShowsTheCurrentSeries) {
	test::ContentModel lines;
	fillThreeSeries(lines);
	// Only series 2 gets this pen, so a dashed line of width 3 identifies it in the records.
	lines.setSeriesData(QPen(QBrush(Qt::blue), 3, Qt::DashLine), 2, LSM::SeriesPen);
	CHL::LineSeriesSelectionComboBox box;
	box.resize(220, 30);
	box.setModel(&lines);

	test::PaintRecorder device(220, 30);
	box.render(&device, QPoint(), QRegion(), QWidget::RenderFlags());
	EXPECT_EQ(device.texts(), QStringList{"Temperature"});

	box.setCurrentIndex(2);
	const QList<test::PaintRecord> records = renderRecords(&box);
	QStringList texts;
	for (const test::PaintRecord & r : records)
		if (r.kind == test::PaintRecord::Text)
			texts.append(r.text);
	EXPECT_EQ(texts, QStringList{"Moisture content"});
	// the series' line at the start of the edit field
	const QRect field = editField(box);
	const QList<QLineF> dashed = sampleLines(records, Qt::DashLine, 3);
	ASSERT_EQ(dashed.size(), 1);
	EXPECT_EQ(dashed[0].p1(), QPointF(field.left() + 2, field.top() + field.height() / 2));
}

TEST(LineSeriesSelectionComboBox, RepaintsOnChangesOfItsModelOnly) {
	test::ContentModel first;
	test::ContentModel second;
	fillThreeSeries(first);
	fillThreeSeries(second);
	CHL::LineSeriesSelectionComboBox box;
	box.setModel(&first);
	box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
	// Handles the paint events left from showing the window before counting begins.
	QCoreApplication::processEvents();
	PaintCounter counter(&box);

	first.setSeriesData(QPen(Qt::red), 1, LSM::SeriesPen);
	// No events are processed in between, so the repaint has to happen within setSeriesData().
	EXPECT_GE(counter.m_paints, 1);

	box.setModel(&second);
	QCoreApplication::processEvents();
	// Discards the repaints caused by switching the model.
	counter.m_paints = 0;
	first.setSeriesData(QPen(Qt::blue), 1, LSM::SeriesPen);
	// Delivers a repaint that was merely posted; without this the zero below would prove little.
	QCoreApplication::processEvents();
	EXPECT_EQ(counter.m_paints, 0);
	second.setSeriesData(QString("Dew point"), 0, LSM::SeriesTitle);
	EXPECT_GE(counter.m_paints, 1);
}

TEST(LineSeriesSelectionComboBox, ModelWithoutSeriesPaintsOnlyTheFrame) {
	test::ContentModel empty;
	CHL::LineSeriesSelectionComboBox box;
	box.resize(220, 30);
	box.setModel(&empty);
	// A line model enables the box even while it has no series.
	EXPECT_TRUE(box.isEnabled());
	EXPECT_EQ(box.currentIndex(), -1);
	// One pixel is taken off each side, so that frame lines running along the border of the field
	// are not mistaken for content.
	const QRect inner = editField(box).adjusted(1, 1, -1, -1);
	const QList<test::PaintRecord> records = renderRecords(&box);
	for (const test::PaintRecord & r : records) {
		EXPECT_NE(r.kind, test::PaintRecord::Text);
		EXPECT_NE(r.kind, test::PaintRecord::Ellipse);
		if (r.kind == test::PaintRecord::Line) {
			EXPECT_FALSE(inner.contains(r.deviceLine().p1().toPoint()) && inner.contains(r.deviceLine().p2().toPoint()));
		}
	}

	// the first series added is listed
	fillThreeSeries(empty);
	EXPECT_EQ(box.count(), 3);
}

TEST(LineSeriesSelectionComboBox, DeletedModelEmptiesAndDisablesTheBox) {
	auto lines = std::make_unique<test::ContentModel>();
	fillThreeSeries(*lines);
	CHL::LineSeriesSelectionComboBox box;
	box.resize(220, 30);
	box.setModel(lines.get());
	box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));

	// The model is deleted while still set, without a setModel() call before it. The box has to
	// notice this by itself.
	lines.reset();
	EXPECT_FALSE(box.isEnabled());
	EXPECT_EQ(box.count(), 0);
	EXPECT_EQ(box.currentIndex(), -1);
	EXPECT_EQ(box.chartModel(), nullptr);
	EXPECT_EQ(qobject_cast<CHL::SeriesListDelegate *>(box.itemDelegate()), nullptr);
	// it draws without the model and takes a new one
	QCoreApplication::processEvents();
	EXPECT_TRUE(renderRecords(&box).size() > 0);
	test::ContentModel other;
	fillThreeSeries(other);
	box.setModel(&other);
	EXPECT_EQ(box.count(), 3);
	EXPECT_TRUE(box.isEnabled());
}

} // namespace
