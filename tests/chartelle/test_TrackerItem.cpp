#include <cmath>
#include <limits>
#include <memory>

#include <QLocale>

#include <qwt_graphic.h>
#include <qwt_plot_curve.h>
#include <qwt_point_data.h>

#include <gtest/gtest.h>

#include <Chl_TrackerItem.h>

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

/*! A tracker item that is no plot item: samples only. */
class SampleItem : public CHL::TrackerItem {
public:
	explicit SampleItem(const QVector<QPointF> & samples) : m_samples(samples) {}
	QwtPointSeriesData m_samples;
protected:
	const QwtSeriesData<QPointF> * trackerSamples() const override { return &m_samples; }
};

/*! A curve that trackers may show. */
class TrackedCurve : public QwtPlotCurve, public CHL::TrackerItem {
public:
	TrackedCurve() : QwtPlotCurve("Curve") {}
protected:
	const QwtSeriesData<QPointF> * trackerSamples() const override { return data(); }
};

/*! Restores the default locale at the end of a test. */
struct DefaultLocale {
	~DefaultLocale() { QLocale::setDefault(m_locale); }
	const QLocale m_locale;
};

} // namespace


// Linear interpolation between the first enclosing pair of samples; NaN where there is none.
TEST(TrackerItem, valueAt) {
	struct Case {
		QVector<QPointF>	samples;
		Qt::Orientation		orientation;
		double				at;
		double				expected;
	};
	const QVector<QPointF> line{ { 0, 0 }, { 2, 4 } };
	const Case cases[] = {
		{ line, Qt::Horizontal, 1, 2 },
		{ line, Qt::Horizontal, 2, 4 },
		{ line, Qt::Horizontal, 0, 0 },
		{ line, Qt::Horizontal, 0.5, 1 },
		{ line, Qt::Horizontal, 3, NaN },
		{ line, Qt::Horizontal, -1, NaN },
		{ line, Qt::Horizontal, NaN, NaN },
		{ line, Qt::Vertical, 3, 1.5 },		// x where y is 3
		{ line, Qt::Vertical, 5, NaN },
		{ { { 1, 7 } }, Qt::Horizontal, 1, NaN },
		{ {}, Qt::Horizontal, 0, NaN },
		// falling x values enclose too
		{ { { 4, 0 }, { 0, 8 } }, Qt::Horizontal, 1, 6 },
		// the first enclosing pair counts: x 1 lies in (0, 2) and again in (2, 0)
		{ { { 0, 0 }, { 2, 2 }, { 0, 10 } }, Qt::Horizontal, 1, 1 },
		// a sample exactly at the position gives its value, also on a vertical step
		{ { { 0, 0 }, { 1, 3 }, { 1, 5 }, { 2, 5 } }, Qt::Horizontal, 1, 3 },
		// a NaN in the enclosing pair, and a gap that encloses nothing
		{ { { 0, 0 }, { 2, NaN } }, Qt::Horizontal, 1, NaN },
		{ { { 0, 0 }, { NaN, 1 }, { 4, 8 } }, Qt::Horizontal, 2, NaN },
		{ { { 0, 0 }, { 1, 1 }, { NaN, 1 }, { 2, 5 }, { 4, 9 } }, Qt::Horizontal, 3, 7 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "at " << c.at << ", " << c.samples.size() << " samples");
		const SampleItem item(c.samples);
		const double v = item.trackerValueAt(c.orientation, c.at);
		if (std::isnan(c.expected))
			EXPECT_TRUE(std::isnan(v)) << v;
		else
			EXPECT_DOUBLE_EQ(v, c.expected);
	}
}


TEST(TrackerItem, texts) {
	DefaultLocale restore;
	// the program's locale writes the numbers
	QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
	const SampleItem item(QVector<QPointF>{ { 0, 0 }, { 3, 1234.56789 * 3 } });
	EXPECT_EQ(item.trackerInfoAt(0, QPointF(1, 99)).text(), "1,234.57");
	EXPECT_TRUE(item.trackerInfoAt(0, QPointF(4, 0)).isEmpty());
	EXPECT_EQ(item.trackerValueText(0, 0.125).text(), "0.125");
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(item.trackerInfoAt(0, QPointF(1, 99)).text(), "1.234,57");
	EXPECT_EQ(item.trackerValueText(0, 2.5).text(), "2,5");
}


TEST(TrackerItem, rowOfAPlotItem) {
	TrackedCurve curve;
	curve.setSamples(QVector<QPointF>{ { 0, 0 }, { 2, 4 } });
	const QList<QVariant> row = curve.trackerData(QPointF(1, -3));
	ASSERT_EQ(row.size(), 2);
	EXPECT_EQ(row[0].metaType(), QMetaType::fromType<QwtGraphic>());
	EXPECT_FALSE(row[0].value<QwtGraphic>().isNull());
	ASSERT_EQ(row[1].metaType(), QMetaType::fromType<QwtText>());
	EXPECT_EQ(row[1].value<QwtText>().text(), "2");
	EXPECT_EQ(row[1].value<QwtText>().renderFlags(), Qt::AlignLeft | Qt::AlignVCenter);
	EXPECT_TRUE(curve.trackerData(QPointF(5, 0)).isEmpty());

	// found among plot items by their interface
	const QwtPlotItem * item = &curve;
	EXPECT_NE(dynamic_cast<const CHL::TrackerItem *>(item), nullptr);

	// an item without a legend icon, and one that is no plot item: the text alone
	curve.setLegendIconSize(QSize(0, 0));
	EXPECT_EQ(curve.trackerData(QPointF(1, 0)).size(), 1);
	const SampleItem samples(QVector<QPointF>{ { 0, 0 }, { 2, 4 } });
	EXPECT_EQ(samples.trackerData(QPointF(1, 0)).size(), 1);
}
