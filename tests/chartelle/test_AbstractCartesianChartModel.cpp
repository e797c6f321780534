/*
 * Pins down how a Cartesian chart model stores, refuses, announces and serialises its axes and
 * markers. The axis and marker tests drive a model through its setters and compare two things:
 * what the getters then return, and the exact list of signal texts a SignalLog attached to the
 * model has collected. The XML tests write a model to text, parse or read that text back into
 * another model, and check both the element structure and the resulting roles. Signals are
 * compared as strings holding numeric axis, marker and role values, so renumbering a role breaks
 * these expectations even when behaviour stays the same. Where a log is used it is attached after
 * the setup calls it should not see.
 */
#include <cmath>
#include <limits>

#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <KOR_Unit.h>
#include <KOR_UnitList.h>

#include <TestHelpers.h>

#include "TestChartModels.h"

using CHL::AbstractCartesianChartModel;
using CHL::AbstractChartModel;
using CHL::Marker;
using test::CartesianChartModel;
using test::SignalLog;

namespace {

// NaN compares unequal to itself, so results holding it are checked with std::isnan and not with
// EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();
// These short names stand for positions 0, 1 and 2. The loops below cast a plain counter to
// AxisPosition and rely on that order, and the signal texts show the same numbers, as in
// axisChanged(1,...) for the left axis.
const AbstractChartModel::AxisPosition X = AbstractChartModel::AxisX;
const AbstractChartModel::AxisPosition YL = AbstractChartModel::AxisYLeft;
const AbstractChartModel::AxisPosition YR = AbstractChartModel::AxisYRight;

// Builds the time explicitly in UTC because the model refuses a reference date-time in local time,
// with an offset or in another zone.
QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0) {
	return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::UTC);
}

} // namespace


// *** Axes ***

TEST(CartesianChartModelAxes, defaults) {
	CartesianChartModel m;
	EXPECT_TRUE(m.axisData(X, AbstractCartesianChartModel::AxisEnabled).toBool());
	EXPECT_TRUE(m.axisData(YL, AbstractCartesianChartModel::AxisEnabled).toBool());
	EXPECT_FALSE(m.axisData(YR, AbstractCartesianChartModel::AxisEnabled).toBool());
	// One row per axis, horizontal alignment first and vertical second: the right axis, row 2, is
	// expected to start with 1 and 2.
	const int alignments[3][2] = { { 2, 1 }, { 0, 2 }, { 1, 2 } };
	for (int axis = 0; axis < 3; ++axis) {
		const auto pos = static_cast<AbstractChartModel::AxisPosition>(axis);
		EXPECT_EQ(m.axisData(pos, AbstractCartesianChartModel::AxisLabelHAlignment).toInt(), alignments[axis][0]);
		EXPECT_EQ(m.axisData(pos, AbstractCartesianChartModel::AxisLabelVAlignment).toInt(), alignments[axis][1]);
		// No reference date-time has been set here. The getter supplies this date for an unset
		// one, which is why the XML writer can still tell the two apart and leave the element out.
		EXPECT_EQ(m.axisData(pos, AbstractCartesianChartModel::AxisDateTimeZero).toDateTime().toString(Qt::ISODate),
				  "2001-01-01T00:00:00Z");
		// The format list has a fixed length of eight; refusedValues shows that a list of seven is
		// turned down.
		EXPECT_EQ(m.axisData(pos, AbstractCartesianChartModel::AxisDateTimeFormats).toStringList().size(), 8);
		EXPECT_TRUE(m.axisData(pos, AbstractCartesianChartModel::AxisAutoScale).toBool());
		EXPECT_EQ(m.axisData(pos, AbstractCartesianChartModel::AxisTitleSpacing).toInt(), 35);
	}
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AxisGridPen).value<QPen>(), QPen(QColor(Qt::gray), 1, Qt::DashLine));
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AxisMinorGridPen).value<QPen>(),
			  QPen(QColor(Qt::lightGray), 1, Qt::DotLine));
	// The default pen is 1 pixel wide, and the role reports twice the pen's width, hence 2.0.
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AxisGridPenWidth).toDouble(), 2.0);
	// An axis position or role outside the known range reads as an invalid QVariant; the getter
	// does not throw.
	EXPECT_FALSE(m.axisData(static_cast<AbstractChartModel::AxisPosition>(3), 0).isValid());
	EXPECT_FALSE(m.axisData(X, 30).isValid());
	// outside the three records: the record's own defaults, not an axis's reset values
	EXPECT_EQ(m.axisInformation(7).m_labelHAlignment, 0);
	EXPECT_TRUE(m.axisInformation(-1).m_enabled);
	EXPECT_EQ(m.markerCount(), 0);
}


// Every settable role: the current value is taken silently, a new one is announced once.
TEST(CartesianChartModelAxes, settingRoles) {
	using A = AbstractCartesianChartModel;
	QFont font("DejaVu Serif", 15);
	font.setItalic(true);
	const unsigned int metre = KOR::Unit("m").id();
	// One settable role with a value that differs from its default. The last field is filled where
	// the model converts on storing, so that the getter returns another type than was passed: the
	// text "1" comes back as the integer 1, and "#123456" as a QColor.
	struct Case {
		AbstractChartModel::AxisPosition	axis;
		int									role;
		QVariant							value;
		QVariant							expected;	// invalid: the value itself
	};
	// The axis maximum and minimum are missing here because they are announced only when
	// autoscaling is off; they have their own test below. Grid pen roles are given for several
	// axes on purpose, since any axis may be used to set the shared pens.
	const Case cases[] = {
		{ YR, A::AxisEnabled, true, {} },
		{ X, A::AxisTitleText, QString("Zeit [$unit]"), {} },
		{ YL, A::AxisLogarithmic, true, {} },
		{ X, A::AxisProportional, true, {} },
		{ YL, A::AxisAutoScale, false, {} },
		{ YL, A::AxisTitleFont, font, {} },
		{ YR, A::AxisLabelFont, font, {} },
		{ X, A::AxisLabelHAlignment, QString("1"), 1 },
		{ X, A::AxisLabelVAlignment, 0, {} },
		{ YL, A::AxisLabelRotation, -45.5, {} },
		{ YL, A::AxisMaxMinorScale, 2, {} },
		{ YL, A::AxisMaxMajorScale, 12, {} },
		{ X, A::AxisUnitId, metre, {} },
		{ YL, A::AxisGridVisible, false, {} },
		{ YL, A::AxisGridPen, QPen(Qt::blue, 2, Qt::SolidLine), {} },
		{ X, A::AxisGridPenWidth, 5, 5.0 },
		{ YR, A::AxisGridPenColor, QColor(Qt::green), {} },
		{ X, A::AxisMinorGridVisible, false, {} },
		{ X, A::AxisMinorGridPen, QPen(Qt::red), {} },
		{ YL, A::AxisMinorGridPenWidth, 0, 0.0 },
		{ X, A::AxisMinorGridPenColor, QString("#123456"), QColor(0x12, 0x34, 0x56) },
		{ YL, A::AxisTitleSpacing, 50, {} },
		{ YL, A::AxisLabelSpacing, 1, {} },
		{ X, A::AxisDateTimeEnabled, true, {} },
		{ X, A::AxisDateTimeZero, utc(2024, 3, 1, 6, 30), {} },
		{ X, A::AxisDateTimeFormats, QStringList{ "a", "b", "c", "d", "e", "f", "g", "h" }, {} },
		{ YR, A::AxisSyncXAxis, true, {} },
	};
	// A fresh model for each case keeps the defaults intact and the log limited to this role.
	// SCOPED_TRACE adds the role number to a failure, which the shared assertions could not show
	// otherwise.
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		CartesianChartModel m;
		SignalLog log(&m);
		// an unset reference date-time reads as 2001-01-01, but setting that date sets it
		if (c.role != A::AxisDateTimeZero) {
			// Writing back what was just read must count as success without a signal. This also
			// proves that the getter's type is one the setter accepts.
			EXPECT_TRUE(m.setAxisData(m.axisData(c.axis, c.role), c.axis, c.role));
			EXPECT_TRUE(log.m_signals.empty());
		}
		EXPECT_TRUE(m.setAxisData(c.value, c.axis, c.role));
		EXPECT_EQ(m.axisData(c.axis, c.role), c.expected.isValid() ? c.expected : c.value);
		// Exactly one signal, naming the axis and role the caller passed, even for a pen role
		// whose value is kept with the x axis.
		EXPECT_EQ(log.m_signals, std::vector<std::string>{"axisChanged(" + std::to_string(c.axis) + ","
														   + std::to_string(c.role) + ")"});
		// Setting the same value again still returns true but leaves the log at one entry, so true
		// means "accepted" and not "changed". For the converted cases this shows that the
		// comparison is made after conversion.
		EXPECT_TRUE(m.setAxisData(c.value, c.axis, c.role));
		EXPECT_EQ(log.m_signals.size(), 1u);
	}
}


TEST(CartesianChartModelAxes, refusedValues) {
	using A = AbstractCartesianChartModel;
	// An invalid zone would make the Berlin case meaningless, so the test stops here if the system
	// has no data for it.
	const QTimeZone berlin("Europe/Berlin");
	ASSERT_TRUE(berlin.isValid());
	struct Case {
		AbstractChartModel::AxisPosition	axis;
		int									role;
		QVariant							value;
	};
	// The rows cover an axis out of range, a role that is read-only or unknown, a value of the
	// wrong type, and a value of the right type but not allowed, such as a pen width of -2.
	// Conversion is role-specific: the alignment role takes the text "1", while the pen width role
	// refuses the text "1.5".
	const Case cases[] = {
		{ static_cast<AbstractChartModel::AxisPosition>(3), A::AxisEnabled, true },
		{ static_cast<AbstractChartModel::AxisPosition>(-1), A::AxisEnabled, true },
		{ X, A::AxisTitle, QString("read-only") },
		{ X, 30, 1 },
		{ X, A::AxisMaximum, QString("high") },
		{ X, A::AxisLabelRotation, QVariant() },
		{ X, A::AxisLabelHAlignment, QString("left") },
		{ X, A::AxisTitleFont, 3 },
		{ X, A::AxisUnitId, QString("m") },
		{ X, A::AxisGridPen, QColor(Qt::red) },
		{ X, A::AxisGridPenWidth, QString("1.5") },
		{ X, A::AxisGridPenWidth, -2 },
		{ X, A::AxisMinorGridPenColor, QSize(2, 2) },
		{ X, A::AxisDateTimeZero, QDateTime(QDate(2024, 3, 1), QTime(6, 30), berlin) },
		{ X, A::AxisDateTimeZero, QDateTime(QDate(2024, 3, 1), QTime(6, 30), Qt::LocalTime) },
		{ X, A::AxisDateTimeZero, QDateTime(QDate(2024, 3, 1), QTime(6, 30), Qt::OffsetFromUTC, 3600) },
		{ X, A::AxisDateTimeZero, QString("tomorrow") },
		{ X, A::AxisDateTimeFormats, QStringList{ "1", "2", "3", "4", "5", "6", "7" } },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		CartesianChartModel m;
		SignalLog log(&m);
		// Read before the attempt, so that the comparison also works for the rows whose axis or
		// role does not exist and which read as an invalid variant.
		const QVariant before = m.axisData(c.axis, c.role);
		EXPECT_FALSE(m.setAxisData(c.value, c.axis, c.role));
		EXPECT_TRUE(test::sameValue(m.axisData(c.axis, c.role), before));
		EXPECT_TRUE(log.m_signals.empty());
	}
	// a zone other than UTC on the same instant is refused, UTC itself in any form accepted
	CartesianChartModel m;
	// Here UTC is given through a QTimeZone object and not as Qt::UTC. The comparison below is of
	// instants, so it holds however the model keeps the zone.
	EXPECT_TRUE(m.setAxisData(QDateTime(QDate(2024, 3, 1), QTime(6, 30), QTimeZone::utc()), X, A::AxisDateTimeZero));
	EXPECT_EQ(m.axisData(X, A::AxisDateTimeZero).toDateTime(), utc(2024, 3, 1, 6, 30));
}


TEST(CartesianChartModelAxes, fixedRangeIsStoredSilentlyWhileAutoscaling) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	SignalLog log(&m);
	// Autoscaling is on by default, so the fixed limits have no effect on the axis yet. They are
	// kept for later and can be read back, but no signal goes out.
	EXPECT_TRUE(m.setAxisData(5.0, YL, A::AxisMaximum));
	EXPECT_TRUE(m.setAxisData(-2.5, YL, A::AxisMinimum));
	EXPECT_TRUE(log.m_signals.empty());
	EXPECT_EQ(m.axisData(YL, A::AxisMaximum).toDouble(), 5.0);
	EXPECT_EQ(m.axisData(YL, A::AxisMinimum).toDouble(), -2.5);
	EXPECT_TRUE(m.setAxisData(false, YL, A::AxisAutoScale));
	// With autoscaling off the limits count, and from here each accepted change is announced.
	EXPECT_TRUE(m.setAxisData(6.0, YL, A::AxisMaximum));
	EXPECT_TRUE(m.setAxisData(NaN, YL, A::AxisMinimum));
	EXPECT_TRUE(m.setAxisData(NaN, YL, A::AxisMinimum));	// NaN is never equal
	// The first entry is the autoscale switch itself, role 7, then the maximum, role 3, and the
	// minimum, role 4, twice. The two silent calls at the start are not announced later when
	// autoscaling is switched off.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,7)", "axisChanged(1,3)", "axisChanged(1,4)",
														"axisChanged(1,4)"}));
}


// The chart has one pair of grid pens, those of the x axis; the width roles carry twice the width.
TEST(CartesianChartModelAxes, sharedGridPens) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	SignalLog log(&m);
	// Set through the left axis, but stored in the x axis's record: 3 is halved to a width of 1.5
	// there, the left axis's own record keeps its 1.0, and reading through the right axis gives
	// 3.0 again.
	EXPECT_TRUE(m.setAxisData(3, YL, A::AxisGridPenWidth));
	EXPECT_EQ(m.axisInformation(X).m_gridPen.widthF(), 1.5);
	EXPECT_EQ(m.axisInformation(YL).m_gridPen.widthF(), 1.0);
	EXPECT_EQ(m.axisData(YR, A::AxisGridPenWidth).toDouble(), 3.0);
	// The x axis already holds this width through the call on the left axis, so this is no change
	// and adds no signal.
	EXPECT_TRUE(m.setAxisData(3, X, A::AxisGridPenWidth));	// the same width
	EXPECT_TRUE(m.setAxisData(QColor(Qt::red), YR, A::AxisMinorGridPenColor));
	EXPECT_EQ(m.axisInformation(X).m_minorGridPen.color(), QColor(Qt::red));
	EXPECT_EQ(m.axisData(YL, A::AxisMinorGridPen).value<QPen>().color(), QColor(Qt::red));
	// Listeners are told the axis the caller used, 1 and 2, although the x axis's pens changed.
	// Code that reacts to grid pen roles must therefore not look at axis 0 alone.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,18)", "axisChanged(2,23)"}));
}


TEST(CartesianChartModelAxes, titleWithUnit) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	// The placeholder appears twice to show that every occurrence is replaced. A new axis has unit
	// id 0, whose name is "undefined".
	m.setAxisData(QString("Dicke [$unit], in $unit"), YL, A::AxisTitleText);
	EXPECT_EQ(m.axisData(YL, A::AxisTitle).toString(), "Dicke [undefined], in undefined");
	m.setAxisData(KOR::Unit("mm").id(), YL, A::AxisUnitId);
	EXPECT_EQ(m.axisData(YL, A::AxisTitle).toString(), "Dicke [mm], in mm");
	// The stored text keeps its placeholder; the replacement is made when the title is read, so a
	// later change of unit shows up without setting the text again.
	EXPECT_EQ(m.axisData(YL, A::AxisTitleText).toString(), "Dicke [$unit], in $unit");
	// The placeholder is case-sensitive, so "$Unit" stays as written.
	m.setAxisData(QString("Plain $Unit"), YL, A::AxisTitleText);
	EXPECT_EQ(m.axisData(YL, A::AxisTitle).toString(), "Plain $Unit");
	EXPECT_FALSE(m.setAxisData(QString("x"), YL, A::AxisTitle));
}


TEST(CartesianChartModelAxes, unitBeyondTheTableThrows) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	SignalLog log(&m);
	// The count is the first index past the end. In a table of 100 units it would be 100, and the
	// message would name the range 0..99.
	const unsigned int beyond = KOR::UnitList::instance().count();
	std::string where;
	// A value of the wrong type makes the setter return false, but an unsigned id outside the unit
	// table raises an exception. The checks after it show that the throw comes before anything is
	// stored or announced.
	const std::string what = test::exceptionText([&]() { m.setAxisData(beyond, X, A::AxisUnitId); }, &where);
	EXPECT_EQ(what, "Unit index " + std::to_string(beyond) + " out of range 0.." + std::to_string(beyond - 1) + ".");
	EXPECT_EQ(where, "[Unit::set]");
	EXPECT_EQ(m.axisData(X, A::AxisUnitId).toUInt(), 0u);
	EXPECT_TRUE(log.m_signals.empty());
}


TEST(CartesianChartModelAxes, wholeRecords) {
	CartesianChartModel m;
	SignalLog log(&m);
	// A record made on its own carries the record's defaults, not the reset values of a particular
	// axis. Storing it replaces the whole record, including the members not set here.
	AbstractCartesianChartModel::AxisInformation info;
	info.m_titleText = "T";
	info.m_gridPen = QPen(Qt::red, 4);
	EXPECT_TRUE(m.setAxisData(YL, info));
	EXPECT_TRUE(m.setAxisData(YL, info));	// not compared: announced again
	EXPECT_FALSE(m.setAxisData(static_cast<AbstractChartModel::AxisPosition>(3), info));
	// A whole record is announced with the single role 2, not with one signal per member. The
	// refused position 3 adds nothing.
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"axisChanged(1,2)", "axisChanged(1,2)"}));
	EXPECT_EQ(m.axisInformation(YL).m_gridPen, QPen(Qt::red, 4));
	// the record's own pen is carried, the chart's grid pen is the x axis's
	EXPECT_EQ(m.axisData(YL, AbstractCartesianChartModel::AxisGridPen).value<QPen>().color(), QColor(Qt::gray));

	m.insertMarker(0, Marker());
	m.setAxisData(QString("Kept?"), X, AbstractCartesianChartModel::AxisTitleText);
	m.setData(QString("Chart"), AbstractChartModel::TitleText);
	// Clearing puts the axes and the chart title back to their initial values but leaves the
	// markers alone.
	m.clearCachedData();
	EXPECT_EQ(m.markerCount(), 1);
	EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AxisTitleText).toString(), QString());
	EXPECT_EQ(m.axisData(YL, AbstractCartesianChartModel::AxisLabelHAlignment).toInt(), 0);
	// This tells the two kinds of default apart: a bare record is enabled, whereas the right axis
	// is reset to hidden.
	EXPECT_FALSE(m.axisData(YR, AbstractCartesianChartModel::AxisEnabled).toBool());
	EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Title");
}


// *** Markers ***

TEST(CartesianChartModelMarkers, settingRoles) {
	using A = AbstractCartesianChartModel;
	struct Case {
		int			role;
		QVariant	value;
		QVariant	expected;	// invalid: the value itself
	};
	// The label role is left out because it is announced even when unchanged, which the checks in
	// this loop would not allow. The unsigned 3 in the first row must come back as an int.
	const Case cases[] = {
		{ A::MarkerLineStyle, 3u, 3 },
		{ A::MarkerXPos, 1.5, {} },
		{ A::MarkerYPos, -7.25, {} },
		{ A::MarkerXAxis, 3, {} },
		{ A::MarkerYAxis, 1, {} },
		{ A::MarkerLabelFont, QFont("DejaVu Sans Mono", 9), {} },
		{ A::MarkerLabelAlignment, 0x84, {} },
		{ A::MarkerLabelOrientation, 1, {} },
		{ A::MarkerSpacing, 3, {} },
		{ A::MarkerPen, QPen(Qt::blue, 2, Qt::DotLine), {} },
		{ A::MarkerPenWidth, 4, {} },
		{ A::MarkerPenColor, QColor(Qt::magenta), {} },
		{ A::MarkerZOrder, 200, {} },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.role);
		CartesianChartModel m;
		// Two markers are inserted and the second is changed, so that a wrong index would show in
		// the signal. The signal gives a first and a last marker, here 1 and 1, followed by the
		// role.
		m.insertMarker(0, Marker());
		m.insertMarker(1, Marker());
		SignalLog log(&m);
		EXPECT_TRUE(m.setMarkerData(m.markerData(1, c.role), 1, c.role));
		EXPECT_TRUE(log.m_signals.empty());
		EXPECT_TRUE(m.setMarkerData(c.value, 1, c.role));
		EXPECT_EQ(m.markerData(1, c.role), c.expected.isValid() ? c.expected : c.value);
		EXPECT_EQ(log.m_signals, std::vector<std::string>{"markerDataChanged(1,1," + std::to_string(c.role) + ")"});
		EXPECT_TRUE(m.setMarkerData(c.value, 1, c.role));
		EXPECT_EQ(log.m_signals.size(), 1u);
	}
}


TEST(CartesianChartModelMarkers, aliasesAndRefusals) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	Marker marker;
	marker.m_xPos = 4.5;
	marker.m_labelAlignment = 0x22;
	marker.m_labelText = "Frost";
	m.insertMarker(0, marker);
	SignalLog log(&m);
	// The alias roles give the same value as the roles they double. They are tested for reading
	// with values that differ from a new marker's.
	EXPECT_EQ(m.markerData(0, A::MarkerXPosAlias), m.markerData(0, A::MarkerXPos));
	EXPECT_EQ(m.markerData(0, A::MarkerLabelAlignmentAlias).toInt(), 0x22);
	EXPECT_EQ(m.markerData(0, A::MarkerRecord).value<Marker>().m_labelText, "Frost");
	EXPECT_FALSE(m.markerData(0, 17).isValid());
	for (int role : { 0, 3, 10, 17, -1 })
		EXPECT_FALSE(m.setMarkerData(1.0, 0, role)) << role;
	// The setter takes line styles up to 3, as the table above shows, and refuses 4; the default 2
	// stays. Reading XML does not apply this limit.
	EXPECT_FALSE(m.setMarkerData(4, 0, A::MarkerLineStyle));
	EXPECT_EQ(m.markerData(0, A::MarkerLineStyle).toInt(), 2);
	EXPECT_FALSE(m.setMarkerData(QString("thick"), 0, A::MarkerPenWidth));
	EXPECT_FALSE(m.setMarkerData(5, 0, A::MarkerLabelFont));
	EXPECT_FALSE(m.setMarkerData(QSize(1, 1), 0, A::MarkerPen));
	EXPECT_TRUE(log.m_signals.empty());
	// the label is announced also when it does not change
	EXPECT_TRUE(m.setMarkerData(QString("Frost"), 0, A::MarkerLabel));
	EXPECT_EQ(log.m_signals, std::vector<std::string>{"markerDataChanged(0,0,7)"});
}


TEST(CartesianChartModelMarkers, insertRemoveSwap) {
	CartesianChartModel m;
	SignalLog log(&m);
	for (int i = 0; i < 3; ++i) {
		Marker marker;
		marker.m_xPos = i;
		m.insertMarker(m.markerCount(), marker);
	}
	Marker first;
	first.m_xPos = -1;
	// Inserting at the front moves the others up, so the x positions are now -1, 0, 1, 2. The swap
	// below depends on this order.
	m.insertMarker(0, first);
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"markerInserted(0,0)", "markerInserted(1,1)",
														"markerInserted(2,2)", "markerInserted(0,0)"}));
	// Emptied so that the later comparison lists only the swaps and the replacement.
	log.m_signals.clear();

	QSignalSpy spy(&m, &AbstractChartModel::markerChanged);
	// Swapping a marker with itself is not treated as a special case: both signals still go out,
	// one for each argument.
	m.swapMarkerData(1, 1);
	ASSERT_EQ(spy.count(), 2);
	EXPECT_EQ(spy.at(0), (QList<QVariant>{1, 1}));
	EXPECT_EQ(spy.at(1), (QList<QVariant>{1, 1}));
	// The first and last of -1, 0, 1, 2 change places, so marker 0 now reads 2 and marker 3 reads
	// -1.
	m.swapMarkerData(0, 3);
	EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MarkerXPos).toDouble(), 2.0);
	EXPECT_EQ(m.markerData(3, AbstractCartesianChartModel::MarkerXPos).toDouble(), -1.0);
	Marker replaced;
	replaced.m_yPos = 8;
	// This overload takes a whole marker and replaces the one at index 2, with one markerChanged
	// signal and no role.
	m.setMarkerData(2, replaced);
	EXPECT_EQ(m.markerData(2, AbstractCartesianChartModel::MarkerYPos).toDouble(), 8.0);
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"markerChanged(1,1)", "markerChanged(1,1)",
														"markerChanged(0,0)", "markerChanged(3,3)", "markerChanged(2,2)"}));

	// the announcement comes while the marker still exists, and nothing follows the removal
	CartesianChartModel one;
	one.insertMarker(0, Marker());
	int countSeen = -1;
	// The lambda runs directly inside the signal, so it sees the model as a listener would at that
	// moment. The start value -1 would remain if the signal did not come at all.
	QObject::connect(&one, &AbstractChartModel::markerAboutToBeRemoved, [&]() { countSeen = one.markerCount(); });
	SignalLog oneLog(&one);
	one.removeMarker(0);
	EXPECT_EQ(countSeen, 1);
	EXPECT_EQ(one.markerCount(), 0);
	EXPECT_EQ(oneLog.m_signals, std::vector<std::string>{"markerAboutToBeRemoved(0,0)"});
}


// *** XML ***

namespace {

/*! A model with every written axis, marker and chart property off its default. */
void modify(CartesianChartModel & m) {
	using A = AbstractCartesianChartModel;
	QFont font("DejaVu Serif", 9);
	font.setUnderline(true);
	// Many values depend on the axis number, so that a reader mixing up two axes would be noticed
	// in the round trip.
	for (int axis = 0; axis < 3; ++axis) {
		const auto p = static_cast<AbstractChartModel::AxisPosition>(axis);
		m.setAxisData(axis != 2, p, A::AxisAutoScale);	// the y-right range is announced
		// a shown axis writes no "enabled" (a reading model keeps its own), a hidden one "false"
		m.setAxisData(axis == 1, p, A::AxisEnabled);
		m.setAxisData(axis == 1, p, A::AxisLogarithmic);
		m.setAxisData(axis == 0, p, A::AxisProportional);
		// The dash and the micro sign are outside ASCII, which makes the round trip depend on the
		// text encoding as well.
		m.setAxisData(QString("Achse %1 in $unit – µ").arg(axis), p, A::AxisTitleText);
		m.setAxisData(font, p, A::AxisTitleFont);
		m.setAxisData(font, p, A::AxisLabelFont);
		// Gives 7, 8 and 9, far from the defaults. The model stores alignments without limiting
		// them to a known set.
		m.setAxisData(axis + 7, p, A::AxisLabelHAlignment);
		m.setAxisData(axis + 4, p, A::AxisLabelVAlignment);
		m.setAxisData(22.5, p, A::AxisLabelRotation);
		m.setAxisData(KOR::Unit("kg/m3").id(), p, A::AxisUnitId);
		m.setAxisData(0.1 * (axis + 1), p, A::AxisMaximum);
		// Needs 17 significant digits; a writer using fewer would bring back a different double.
		m.setAxisData(-1.2345678901234567e-7, p, A::AxisMinimum);
		m.setAxisData(3, p, A::AxisMaxMinorScale);
		m.setAxisData(4, p, A::AxisMaxMajorScale);
		m.setAxisData(false, p, A::AxisGridVisible);
		m.setAxisData(false, p, A::AxisMinorGridVisible);
		m.setAxisData(40 + axis, p, A::AxisTitleSpacing);
		m.setAxisData(2, p, A::AxisLabelSpacing);
		m.setAxisData(true, p, A::AxisDateTimeEnabled);
		m.setAxisData(utc(1999, 12, 31, 23, 59 - axis), p, A::AxisDateTimeZero);
		// The empty entry and the one with semicolons inside are there for the written list: it
		// must split into the same eight strings again, without dropping an entry or cutting one
		// in two.
		m.setAxisData(QStringList{ "hh:mm", "dd hh:mm", "", "d. M.;;yy", "a b", "c", "MMM yyyy", "yyyy" }, p,
					  A::AxisDateTimeFormats);
		m.setAxisData(true, p, A::AxisSyncXAxis);
	}
	// The grid pens are set once, after the loop, because all axes share those of the x axis.
	m.setAxisData(3, X, A::AxisGridPenWidth);	// 1.5 pixels
	m.setAxisData(QColor("#abcdef"), X, A::AxisGridPenColor);
	QPen minor(QColor("#010203"), 4, Qt::DashDotDotLine);
	m.setAxisData(minor, X, A::AxisMinorGridPen);

	Marker a;
	a.m_markerType = 3;
	// Thirteen digits, which a float or the usual six-digit output could not hold.
	a.m_xPos = 1704067200123.0;	// a date-time axis position, in milliseconds
	a.m_yPos = 0.1;
	a.m_xAxisId = 3;
	a.m_yAxisId = 1;
	// The angle brackets have to be escaped in the XML, and the degree sign has to survive the
	// encoding.
	a.m_labelText = "Frost <0 °C>";
	a.m_labelFont = font;
	a.m_labelAlignment = 0x84;
	a.m_labelOrientation = 1;
	a.m_spacing = 2;
	a.m_linePen = QPen(QColor("#ff0000"), 3, Qt::DashLine);
	a.m_zOrder = 7;
	m.insertMarker(0, a);
	// A second marker left at its defaults is written as an empty element, so the round trip
	// covers both a full and an empty one.
	m.insertMarker(1, Marker());

	m.setData(QString("Wand"), AbstractChartModel::TitleText);
	m.setData(false, AbstractChartModel::LegendVisible);
	m.setData(0, AbstractChartModel::LegendPosition);
}

} // namespace


TEST(CartesianChartModelXML, newModel) {
	CartesianChartModel m;
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(test::childNames(root), (std::vector<std::string>{"AxisProperties", "ChartProperties"}));
	const TiXmlElement * axis = root->FirstChildElement("AxisProperties")->FirstChildElement();
	// Checked for null before each use. After the third pass the pointer has moved on once more,
	// and the check behind the loop then proves that there are exactly three axes.
	for (int i = 0; i < 3; ++i, axis = axis->NextSiblingElement()) {
		ASSERT_NE(axis, nullptr);
		EXPECT_EQ(axis->ValueStr(), "Axis");
		EXPECT_EQ(test::childNames(axis), std::vector<std::string>{});
		EXPECT_EQ(axis->Attribute("index"), std::to_string(i));
		// The index is written for each axis because the reader needs it to find the record.
		// Beyond that only the right axis has something to say: it is hidden, and "enabled" is
		// written when it is false.
		EXPECT_EQ(test::attributeNames(axis), i == 2 ? (std::vector<std::string>{"index", "enabled"})
											   : (std::vector<std::string>{"index"}));
	}
	EXPECT_EQ(axis, nullptr);
	EXPECT_STREQ(root->FirstChildElement("AxisProperties")->LastChild()->ToElement()->Attribute("enabled"), "false");
	const TiXmlElement * cp = root->FirstChildElement("ChartProperties");
	EXPECT_EQ(test::childNames(cp), std::vector<std::string>{"Legend"});
	EXPECT_EQ(cp->FirstChildElement()->FirstChild(), nullptr);
}


TEST(CartesianChartModelXML, writeDefaultValues) {
	CartesianChartModel m;
	// Switches off the omission of default values, so the element order and names below show the
	// full set a style file can hold.
	m.m_writeDefaultValues = true;
	m.insertMarker(0, Marker());
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	const TiXmlElement * root = doc.RootElement();
	EXPECT_EQ(test::childNames(root), (std::vector<std::string>{"AxisProperties", "MarkerProperties", "ChartProperties"}));
	const TiXmlElement * x = root->FirstChildElement("AxisProperties")->FirstChildElement("Axis");
	EXPECT_EQ(test::attributeNames(x), (std::vector<std::string>{"index", "enabled", "logarithmic", "autoscale", "proportional"}));
	// an unset reference date-time has no text form and is left out
	EXPECT_EQ(test::childNames(x), (std::vector<std::string>{"TitleText", "TitleFont", "LabelFont", "LabelHAlignment",
		"LabelVAlignment", "LabelRotation", "KOR:Unit", "Maximum", "Minimum", "MaxMinorScale", "MaxMajorScale",
		"GridVisible", "GridPenWidth", "GridPenStyle", "GridPenColor", "MinorGridVisible", "MinorGridPenWidth",
		"MinorGridPenStyle", "MinorGridPenColor", "LabelSpacing", "TitleSpacing", "DateTimeEnabled",
		"DateTimeSpec", "DateTimeFormats", "SyncXAxis"}));
	const TiXmlElement * yl = x->NextSiblingElement("Axis");
	// The six missing elements are width, style and colour of the two grid pens, which are written
	// for the x axis only: 25 children there, 19 here.
	EXPECT_EQ(test::childNames(yl).size(), test::childNames(x).size() - 6);	// no grid pens
	EXPECT_STREQ(x->FirstChildElement("KOR:Unit")->Attribute("name"), "AxisUnit");
	EXPECT_STREQ(x->FirstChildElement("KOR:Unit")->GetText(), "undefined");
	// The file holds the real pen width of 1, whereas the width role would give 2.
	EXPECT_STREQ(x->FirstChildElement("GridPenWidth")->GetText(), "1");
	EXPECT_STREQ(x->FirstChildElement("GridPenStyle")->GetText(), "2");
	EXPECT_STREQ(x->FirstChildElement("GridPenColor")->GetText(), "#a0a0a4");
	EXPECT_STREQ(x->FirstChildElement("MinorGridPenColor")->GetText(), "#c0c0c0");
	const TiXmlElement * marker = root->FirstChildElement("MarkerProperties")->FirstChildElement();
	EXPECT_EQ(test::childNames(marker), (std::vector<std::string>{"MarkerType", "XPos", "YPos", "XAxisID", "YAxisID",
		"Label", "LabelFont", "LabelAlignment", "LabelOrientation", "Spacing", "PenWidth", "PenStyle", "PenColor",
		"ZOrder"}));
	// An empty label is still written in this mode, as an element without a text node.
	EXPECT_EQ(marker->FirstChildElement("Label")->FirstChild(), nullptr);

	CartesianChartModel back;
	// Reading the full form must give the same model as the defaults it was written from.
	test::readXML(back, test::writtenXML(m));
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
}


// Through the printed text, as a style file holds it: every written role comes back.
TEST(CartesianChartModelXML, roundTrip) {
	CartesianChartModel m;
	modify(m);
	// Set after modify(), which gives this axis an ordinary maximum. The text form of NaN has to
	// be readable too.
	m.setAxisData(NaN, AbstractChartModel::AxisYRight, AbstractCartesianChartModel::AxisMaximum);
	const std::string text = test::writtenXML(m);
	CartesianChartModel back;
	SignalLog log(&back);
	test::readXML(back, text);
	EXPECT_EQ(test::differentRoles(back, m), std::vector<std::string>{});
	EXPECT_TRUE(std::isnan(back.axisData(YR, AbstractCartesianChartModel::AxisMaximum).toDouble()));
	EXPECT_EQ(back.axisInformation(X).m_gridPen.widthF(), 1.5);
	EXPECT_EQ(back.axisInformation(X).m_minorGridPen, QPen(QColor("#010203"), 4, Qt::DashDotDotLine));
	// Reading announces the whole change with this one pair. The single roles and markers are not
	// announced, so a listener must refresh everything on modelChanged().
	EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	// and written again, the same text
	EXPECT_EQ(test::writtenXML(back), text);
	// reading the same style twice doubles the markers
	test::readXML(back, text);
	// Reading appends markers and does not clear those already present: two from each pass. Axis
	// records, by contrast, are overwritten.
	EXPECT_EQ(back.markerCount(), 4);
}


TEST(CartesianChartModelXML, readingAxes) {
	using A = AbstractCartesianChartModel;
	CartesianChartModel m;
	// Set beforehand to show what an axis element without a "Maximum" child does: the old 100 is
	// not kept.
	m.setAxisData(100.0, X, A::AxisMaximum);
	m.setAxisData(QColor(Qt::red), X, A::AxisGridPenColor);
	// The reference date-time comes in three forms: milliseconds since 1970 (86400000 is exactly
	// one day, giving 2 January), a text that is no date, and a date text. The "0" and "1"
	// attributes check that numbers are read as booleans, and the unknown element "Other" is
	// skipped.
	test::readXML(m, "<S><AxisProperties><Other/><Axis index=\"0\" enabled=\"0\" autoscale=\"1\">"
					 "<DateTimeZero>86400000</DateTimeZero><GridPenWidth>2</GridPenWidth></Axis>"
					 "<Axis index=\"1\"><GridPenColor>no colour</GridPenColor><MinorGridPenWidth>2.5</MinorGridPenWidth>"
					 "<DateTimeZero>not a date</DateTimeZero></Axis>"
					 "<Axis index=\"2\"><DateTimeZero>Fri Jan 2 06:00:00 1970</DateTimeZero></Axis>"
					 "</AxisProperties></S>");
	EXPECT_EQ(m.axisData(X, A::AxisMaximum).toDouble(), 0.0);	// absent reads as 0
	EXPECT_FALSE(m.axisData(X, A::AxisEnabled).toBool());
	EXPECT_EQ(m.axisData(X, A::AxisDateTimeZero).toDateTime().toString(Qt::ISODate), "1970-01-02T00:00:00Z");
	// widths of files written before hold whole pixels
	EXPECT_EQ(m.axisData(X, A::AxisGridPenWidth).toDouble(), 4.0);
	// grid pens read from another axis's element are the chart's, kept with the x axis
	EXPECT_FALSE(m.axisData(YL, A::AxisGridPenColor).value<QColor>().isValid());
	EXPECT_EQ(m.axisInformation(X).m_minorGridPen.widthF(), 2.5);
	// A text that is no date leaves the reference unset, so the substitute date is returned.
	EXPECT_EQ(m.axisData(YL, A::AxisDateTimeZero).toDateTime().toString(Qt::ISODate), "2001-01-01T00:00:00Z");
	// a date-time text (the tests run in UTC)
	EXPECT_EQ(m.axisData(YR, A::AxisDateTimeZero).toDateTime().toString(Qt::ISODate), "1970-01-02T06:00:00Z");
}


TEST(CartesianChartModelXML, failingAxis) {
	struct Case {
		const char * axis;
		const char * cause;
	};
	// Each row makes one conversion or range check fail. An empty DateTimeZero is an error,
	// although a non-empty text that is no date is accepted in the test above.
	const Case cases[] = {
		{ "<Axis enabled=\"true\"/>", "Missing 'index' attribute in 'Axis' element." },
		{ "<Axis index=\"3\"/>", "Axis index 3 out of range 0..2." },
		{ "<Axis index=\"-1\"/>", "Axis index -1 out of range 0..2." },
		{ "<Axis index=\"one\"/>", "Could not convert 'one' into value." },
		{ "<Axis index=\"1\" logarithmic=\"yes\"/>", "Could not convert 'yes' into bool." },
		{ "<Axis index=\"1\"><LabelRotation/></Axis>", "Could not convert '' into value." },
		{ "<Axis index=\"1\"><MaxMajorScale>many</MaxMajorScale></Axis>", "Could not convert 'many' into value." },
		{ "<Axis index=\"1\"><KOR:Unit name=\"AxisUnit\">furlong</KOR:Unit></Axis>", "Unit 'furlong' not found." },
		{ "<Axis index=\"1\"><KOR:Unit name=\"AxisUnit\"/></Axis>", "Unit '' not found." },
		{ "<Axis index=\"1\"><GridPenWidth>-1</GridPenWidth></Axis>", "Could not convert '-1' into value." },
		{ "<Axis index=\"1\"><DateTimeZero/></Axis>", "Could not convert '' into value." },
		{ "<Axis index=\"1\"><SyncXAxis/></Axis>", "Could not convert '' into bool." },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.axis);
		CartesianChartModel m;
		SignalLog log(&m);
		// The failing axis stands between a valid one and the marker and chart sections, so the
		// checks can tell what was read before the failure and what was not reached.
		const std::string xml = std::string("<S><AxisProperties><Axis index=\"0\"><TitleText>Read</TitleText></Axis>")
								+ c.axis + "</AxisProperties><MarkerProperties><Marker/></MarkerProperties>"
								"<ChartProperties><TitleText>Not read</TitleText></ChartProperties></S>";
		const KOR::Exception ex = test::thrown([&]() { test::readXML(m, xml); });
		EXPECT_STREQ(ex.what(), "Error reading axis data.");
		EXPECT_STREQ(ex.location(), "[AbstractCartesianChartModel::readXML]");
		// The outer exception only says which part failed. The message of the original error is
		// the first entry in the list, and it must exist before front() is called.
		ASSERT_FALSE(ex.messages().empty());
		EXPECT_EQ(ex.messages().front().m_what, c.cause);
		// Reading is not rolled back: the first axis keeps its new title, while the sections after
		// the axes are untouched.
		EXPECT_EQ(m.axisData(X, AbstractCartesianChartModel::AxisTitleText).toString(), "Read");
		EXPECT_EQ(m.markerCount(), 0);
		EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Title");
		// The closing signal is sent even when reading throws, so a listener that suspended itself
		// on the first signal is released again.
		EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	}
}


TEST(CartesianChartModelXML, markers) {
	using A = AbstractCartesianChartModel;
	// a default marker is an empty element and reads back as the default
	CartesianChartModel m;
	m.insertMarker(0, Marker());
	TiXmlDocument doc;
	test::parse(doc, test::writtenXML(m));
	// The defaults are listed one by one below because an empty element carries none of them; the
	// reader has to supply them.
	const TiXmlElement * marker = doc.RootElement()->FirstChildElement("MarkerProperties")->FirstChildElement();
	EXPECT_EQ(marker->ValueStr(), "Marker");
	EXPECT_EQ(marker->FirstChild(), nullptr);
	CartesianChartModel back;
	test::readXML(back, test::writtenXML(m));
	ASSERT_EQ(back.markerCount(), 1);
	EXPECT_EQ(back.markerData(0, A::MarkerLineStyle).toInt(), 2);
	EXPECT_EQ(back.markerData(0, A::MarkerXPos).toDouble(), 0.0);
	EXPECT_EQ(back.markerData(0, A::MarkerXAxis).toInt(), 2);
	EXPECT_EQ(back.markerData(0, A::MarkerYAxis).toInt(), 0);
	EXPECT_EQ(back.markerData(0, A::MarkerLabelAlignment).toInt(), 65);
	EXPECT_EQ(back.markerData(0, A::MarkerLabelOrientation).toInt(), 2);
	EXPECT_EQ(back.markerData(0, A::MarkerSpacing).toInt(), 8);
	EXPECT_EQ(back.markerData(0, A::MarkerZOrder).toInt(), 90);

	// the orientation is truncated; the line style is taken as it stands
	CartesianChartModel read;
	// The reader takes line style 7, which setMarkerData() would refuse. An empty colour gives an
	// invalid colour and no error, and the foreign element between the markers is not counted.
	test::readXML(read, "<S><MarkerProperties><Marker><LabelOrientation>1.9</LabelOrientation>"
						"<MarkerType>7</MarkerType><PenColor/></Marker><Other/><Marker/></MarkerProperties></S>");
	ASSERT_EQ(read.markerCount(), 2);
	EXPECT_EQ(read.markerData(0, A::MarkerLabelOrientation).toInt(), 1);
	EXPECT_EQ(read.markerData(0, A::MarkerLineStyle).toInt(), 7);
	EXPECT_FALSE(read.markerData(0, A::MarkerPenColor).value<QColor>().isValid());
}


TEST(CartesianChartModelXML, failingMarker) {
	// The orientation is read as a floating-point number and cut to an integer, so "nan" and
	// 1e300, which no int can hold, must be refused before that conversion.
	const char * const cases[][2] = {
		{ "<XPos>left</XPos>", "Could not convert 'left' into value." },
		{ "<YPos/>", "Could not convert '' into value." },
		{ "<ZOrder>top</ZOrder>", "Could not convert 'top' into value." },
		{ "<LabelOrientation>nan</LabelOrientation>", "Could not convert 'nan' into value." },
		{ "<LabelOrientation>1e300</LabelOrientation>", "Could not convert '1e300' into value." },
	};
	for (const auto & c : cases) {
		SCOPED_TRACE(c[0]);
		CartesianChartModel m;
		SignalLog log(&m);
		// Three markers with the faulty one in the middle: the first is kept, and the third is not
		// reached, which leaves a count of 1.
		const std::string xml = std::string("<S><MarkerProperties><Marker><XPos>3</XPos></Marker><Marker>") + c[0]
								+ "</Marker><Marker/></MarkerProperties>"
								"<ChartProperties><TitleText>Not read</TitleText></ChartProperties></S>";
		const KOR::Exception ex = test::thrown([&]() { test::readXML(m, xml); });
		EXPECT_STREQ(ex.what(), "Error reading marker data.");
		EXPECT_STREQ(ex.location(), "[AbstractCartesianChartModel::readXML]");
		EXPECT_EQ(ex.messages().front().m_what, c[1]);
		// the markers before the failing one stay, the failing one and the base's items are not read
		ASSERT_EQ(m.markerCount(), 1);
		EXPECT_EQ(m.markerData(0, AbstractCartesianChartModel::MarkerXPos).toDouble(), 3.0);
		EXPECT_EQ(m.data(AbstractChartModel::TitleText).toString(), "Title");
		// As with a failing axis, the pair of signals is completed although the exception leaves
		// readXML.
		EXPECT_EQ(log.m_signals, (std::vector<std::string>{"modelAboutToBeChanged()", "modelChanged()"}));
	}
}
