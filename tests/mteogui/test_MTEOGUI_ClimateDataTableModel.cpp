#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QLocale>
#include <QColor>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTableView>

#include <KOR_Exception.h>
#include <MTEO_ClimateDataLoader.h>
#include <MTEO_Constants.h>

#include <MTEOGUI_ClimateDataTableModel.h>

#include "MteoguiTestUtils.h"
#include "QtTestPrinters.h"

namespace {

using MTEO::ClimateDataLoader;
using MTEOGUI::ClimateDataTableModel;

const double MISSING = MTEO::DATA_NOT_VALID;

/*! A record of n rows of plausible values with the time points 0, 3600, ... (check bits set). */
ClimateDataLoader record(unsigned int n) {
	ClimateDataLoader r = test::potsdamRecord(n);
	r.updateCheckBits();
	return r;
}

/*! Values of one quantity column as text for comparisons. */
std::vector<double> column(const ClimateDataLoader & r, unsigned int q) {
	return r.m_data[q];
}

QString text(const ClimateDataTableModel & m, int row, int col, int role = Qt::DisplayRole) {
	return m.data(m.index(row, col), role).toString();
}

} // namespace


TEST(MteoguiClimateDataTableModel, AnnualDataWithoutTimePoints) {
	ClimateDataLoader r = record(8760);
	r.m_startYear = 0;
	ClimateDataTableModel m;
	EXPECT_EQ(m.rowCount(), 0);
	EXPECT_EQ(m.columnCount(), 10);
	EXPECT_FALSE(m.headerData(1, Qt::Horizontal).isValid());
	m.setClimateDataLoader(&r);

	EXPECT_EQ(m.rowCount(), 8760);
	EXPECT_EQ(m.rowCount(m.index(0, 0)), 0);
	EXPECT_EQ(m.columnCount(m.index(0, 0)), 0);
	EXPECT_EQ(text(m, 0, 0), "01.01.2007  1:00:00");
	EXPECT_EQ(text(m, 0, 0, Qt::EditRole), "01.01.2007  1:00:00");
	EXPECT_EQ(text(m, 23, 0), "02.01.2007  0:00:00");
	// the last row stands for 8760 h = 365 d after the start of the year
	EXPECT_EQ(text(m, 8759, 0), "01.01.2008  0:00:00");
	EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt(), 0x81);
	EXPECT_EQ(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(224, 224, 224));
	EXPECT_EQ(int(m.flags(m.index(0, 0))), 0x21);
	EXPECT_EQ(int(m.flags(m.index(0, 1))), 0x23);
	EXPECT_EQ(int(m.flags(QModelIndex())), 0);
	EXPECT_FALSE(m.setData(m.index(0, 0), QStringLiteral("01.01.2007 02:00:00")));
	EXPECT_TRUE(r.m_timePoints.empty());

	m.setTimeColumnType(false, QStringLiteral("h"));
	EXPECT_EQ(m.data(m.index(0, 0)).toInt(), 1);
	EXPECT_EQ(m.data(m.index(8759, 0)).toInt(), 8760);
	EXPECT_EQ(m.data(m.index(0, 0), Qt::TextAlignmentRole).toInt(), 0x82);
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Time [h]");

	// a start year is used as it is
	r.m_startYear = 2010;
	m.setTimeColumnType(true, QString());
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Date/Time");
	EXPECT_EQ(text(m, 0, 0), "01.01.2010  1:00:00");

	// rows beyond the value vectors (short data) are answered with nothing
	for (std::vector<double> & v : r.m_data)
		v.resize(5);
	m.update();
	EXPECT_FALSE(m.data(m.index(5, 1)).isValid());
	EXPECT_FALSE(m.data(m.index(5, 0)).isValid());
	EXPECT_FALSE(m.setData(m.index(5, 1), QStringLiteral("1")));
	EXPECT_FALSE(m.headerData(10, Qt::Horizontal).isValid());
	EXPECT_FALSE(m.headerData(-1, Qt::Horizontal).isValid());
}


TEST(MteoguiClimateDataTableModel, ValueCellsAndColours) {
	struct Case { int col; double v; const char * display; const char * edit; QColor fg; };
	const QColor none;
	const QColor red(Qt::red), grey(224, 224, 224);
	const Case cases[] = {
		{ 1, MISSING,	"---",		"0",		grey },
		{ 1, 21.456,	"21.46",	"21.456",	none },
		{ 1, -100.5,	"-100.50",	"-100.5",	red },
		{ 2, 100,		"100.00",	"100",		none },
		{ 3, 1500.5,	"1500.50",	"1500.5",	red },
		{ 3, 1500,		"1500.00",	"1500",		none },
		{ 5, 361,		"361.00",	"361",		red },
		{ 8, 101325,	"101325.00","101325",	none },	// no group separator
		{ 9, 150,		"150.00",	"150",		none },	// the table's rain bound is 10000
		{ 9, 10000.5,	"10000.50",	"10000.5",	red },
		{ 9, -0.1,		"-0.10",	"-0.1",		red },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(testing::Message() << "column " << c.col << " value " << c.v);
		ClimateDataLoader r = record(3);
		r.m_data[static_cast<unsigned int>(c.col - 1)][1] = c.v;
		ClimateDataTableModel m;
		m.setClimateDataLoader(&r);
		const QModelIndex idx = m.index(1, c.col);
		EXPECT_EQ(m.data(idx).toString(), c.display);
		EXPECT_EQ(m.data(idx, Qt::EditRole).toString(), c.edit);
		const QVariant fg = m.data(idx, Qt::ForegroundRole);
		EXPECT_EQ(fg.isValid() ? fg.value<QColor>() : QColor(), c.fg);
		EXPECT_EQ(m.data(idx, Qt::TextAlignmentRole).toInt(), 0x86);
		EXPECT_FALSE(m.data(idx, Qt::BackgroundRole).isValid());
		EXPECT_FALSE(m.data(idx, Qt::ToolTipRole).isValid());
	}
}


TEST(MteoguiClimateDataTableModel, TimePointsAndHeaders) {
	ClimateDataLoader r = record(4);
	r.m_startYear = 2007;
	r.m_timePoints = { 0, 3600, 3600, 1800 };
	r.m_data[0][2] = MISSING;			// temperature: missing at row 2 ...
	r.m_data[0][3] = 200;				// ... and out of range at row 3
	r.m_data[1][1] = MISSING;			// humidity: missing only, at row 1
	r.m_data[6].assign(4, MISSING);	// long-wave radiation: no data
	r.updateCheckBits();
	ClimateDataTableModel m;
	m.setClimateDataLoader(&r);

	EXPECT_EQ(m.rowCount(), 4);
	EXPECT_EQ(int(m.flags(m.index(0, 0))), 0x23);
	EXPECT_EQ(text(m, 0, 0), "01.01.2007  0:00:00");
	EXPECT_EQ(text(m, 3, 0), "01.01.2007  0:30:00");
	EXPECT_FALSE(m.data(m.index(0, 0), Qt::BackgroundRole).isValid());
	// only a time point below its predecessor is red
	EXPECT_FALSE(m.data(m.index(0, 0), Qt::ForegroundRole).isValid());
	EXPECT_FALSE(m.data(m.index(2, 0), Qt::ForegroundRole).isValid());
	EXPECT_EQ(m.data(m.index(3, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

	m.setTimeColumnType(false, QStringLiteral("min"));
	EXPECT_EQ(text(m, 1, 0), "60");
	EXPECT_EQ(text(m, 3, 0), "30");

	// rows are numbered from 0
	EXPECT_EQ(m.headerData(0, Qt::Vertical).toString(), "0");
	EXPECT_EQ(m.headerData(3, Qt::Vertical).toString(), "3");
	EXPECT_FALSE(m.headerData(0, Qt::Vertical, Qt::ToolTipRole).isValid());

	EXPECT_EQ(m.headerData(1, Qt::Horizontal).toString(), "Temperature [C]");
	EXPECT_EQ(m.headerData(9, Qt::Horizontal).toString(), "Rain [l/m2h]");
	// out of range wins over missing; the row is the first out-of-range index + 1
	EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "Invalid value found in row #4");
	EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
	EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(), "A value is missing in row #2");
	EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
	EXPECT_FALSE(m.headerData(7, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_EQ(m.headerData(7, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(80, 80, 80));
	// a clean quantity: neither tooltip nor colour
	EXPECT_FALSE(m.headerData(3, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_FALSE(m.headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
	// the time column's title is red while the time points decrease somewhere
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
	EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
	r.m_timePoints[3] = 7200;
	EXPECT_FALSE(m.headerData(0, Qt::Horizontal, Qt::ForegroundRole).isValid());
}


TEST(MteoguiClimateDataTableModel, Editing) {
	ClimateDataLoader r = record(4);
	r.m_startYear = 2007;
	ClimateDataTableModel m;
	m.setClimateDataLoader(&r);
	QSignalSpy changed(&m, &ClimateDataTableModel::dataChanged);

	// 31 Dec 2007 23:00 is 364 d 23 h after the start of 2007
	EXPECT_TRUE(m.setData(m.index(1, 0), QStringLiteral("31.12.2007 23:00:00")));
	EXPECT_EQ(r.m_timePoints[1], 364 * 86400.0 + 23 * 3600.0);
	EXPECT_EQ(r.m_timePoints[1], 31532400.0);
	EXPECT_EQ(text(m, 1, 0), "31.12.2007 23:00:00");
	// a text without six numbers is refused
	for (const char * bad : { "31.12.2007", "", "abc", "31.13.2007 23:00:00" }) {
		SCOPED_TRACE(bad);
		EXPECT_FALSE(m.setData(m.index(2, 0), QString::fromLatin1(bad)));
		EXPECT_EQ(r.m_timePoints[2], 7200.0);
	}
	EXPECT_EQ(changed.count(), 0);	// the time column emits nothing

	m.setTimeColumnType(false, QStringLiteral("h"));
	EXPECT_TRUE(m.setData(m.index(2, 0), QStringLiteral("2")));
	EXPECT_EQ(r.m_timePoints[2], 7200.0);
	EXPECT_TRUE(m.setData(m.index(2, 0), 2.5));
	EXPECT_EQ(r.m_timePoints[2], 9000.0);
	EXPECT_FALSE(m.setData(m.index(2, 0), QStringLiteral("two")));
	EXPECT_FALSE(m.setData(m.index(2, 0), QStringLiteral("nan")));
	EXPECT_EQ(r.m_timePoints[2], 9000.0);

	// values: only the edit role, refused text leaves the loader as it was
	const ClimateDataLoader before = r;
	EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("abc")));
	EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("inf")));
	EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("12"), Qt::DisplayRole));
	{
		// on a German desktop "1.000" may mean 1000 or 1: neither is guessed
		const QLocale previous;
		QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
		EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("1.000")));
		EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("12.500")));
		QLocale::setDefault(previous);
	}
	EXPECT_EQ(r.m_data, before.m_data);
	EXPECT_EQ(changed.count(), 0);

	ASSERT_EQ(r.m_checkBits[0], 0);
	EXPECT_TRUE(m.setData(m.index(1, 1), QStringLiteral("150.5")));
	EXPECT_EQ(r.m_data[0][1], 150.5);
	EXPECT_EQ(r.m_checkBits[0], ClimateDataLoader::CB_OUT_OF_RANGE);
	EXPECT_EQ(m.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "Invalid value found in row #2");
	ASSERT_EQ(changed.count(), 1);
	EXPECT_EQ(changed[0][0].value<QModelIndex>(), m.index(1, 1));
	EXPECT_EQ(changed[0][1].value<QModelIndex>(), m.index(1, 1));
	EXPECT_TRUE(changed[0][2].value<QVector<int> >().isEmpty());

	ClimateDataTableModel empty;
	EXPECT_FALSE(empty.setData(empty.index(0, 1), QStringLiteral("1")));
}


TEST(MteoguiClimateDataTableModel, PasteBlocksAndRemoveRows) {
	// three rows with the time column at the last row of ten extend the set to twelve rows
	{
		ClimateDataLoader r = record(10);
		ClimateDataTableModel m;
		m.setClimateDataLoader(&r);
		QSignalSpy reset(&m, &ClimateDataTableModel::modelReset);
		KOR::matrix<double> block(2, 3);	// 3 rows of time and temperature
		for (unsigned int i = 0; i < 3; ++i) {
			block(i, 0) = 36000.0 + 3600 * i;
			block(i, 1) = 1.0 + i;
		}
		m.copyFromMatrix(9, 0, block);
		EXPECT_EQ(reset.count(), 1);
		EXPECT_EQ(m.rowCount(), 12);
		ASSERT_EQ(r.m_timePoints.size(), 12u);
		EXPECT_EQ(r.m_timePoints[8], 28800.0);
		EXPECT_EQ(r.m_timePoints[9], 36000.0);
		EXPECT_EQ(r.m_timePoints[11], 43200.0);
		EXPECT_EQ(column(r, 0), (std::vector<double>{ 10, 10, 10, 10, 10, 10, 10, 10, 10, 1, 2, 3 }));
		for (unsigned int q = 1; q < 9; ++q) {
			ASSERT_EQ(r.m_data[q].size(), 12u);
			EXPECT_EQ(r.m_data[q][9], test::plausibleValues()[q]);
			EXPECT_EQ(r.m_data[q][10], MISSING);
			EXPECT_EQ(r.m_data[q][11], MISSING);
		}
		EXPECT_EQ(r.m_checkBits[1], ClimateDataLoader::CB_MISSING_VALUES);	// bits recomputed
	}
	// values alone never add rows: five rows at row 8 of ten write rows 8 and 9
	{
		ClimateDataLoader r = record(10);
		ClimateDataTableModel m;
		m.setClimateDataLoader(&r);
		KOR::matrix<double> block(2, 5, 0.0);
		for (unsigned int i = 0; i < 5; ++i)
			block(i, 0) = block(i, 1) = 50.0 + i;
		m.copyFromMatrix(8, 8, block);	// pressure and rain
		EXPECT_EQ(m.rowCount(), 10);
		EXPECT_EQ(r.m_timePoints.size(), 10u);
		EXPECT_EQ(r.m_data[7].size(), 10u);
		EXPECT_EQ(r.m_data[7][7], 101325.0);
		EXPECT_EQ(r.m_data[7][8], 50.0);
		EXPECT_EQ(r.m_data[8][9], 51.0);
		EXPECT_EQ(r.m_data[6], record(10).m_data[6]);
		// cells beyond column 9 are dropped
		m.copyFromMatrix(0, 9, block);
		EXPECT_EQ(r.m_data[8][0], 50.0);
		EXPECT_EQ(r.m_data[7][0], 101325.0);
		// a time column paste within the data keeps the length
		KOR::matrix<double> times(1, 2);
		times(0, 0) = 5;
		times(1, 0) = 6;
		m.copyFromMatrix(2, 0, times);
		EXPECT_EQ(r.m_timePoints.size(), 10u);
		EXPECT_EQ(r.m_timePoints[2], 5.0);
		EXPECT_EQ(r.m_timePoints[3], 6.0);

		// removing rows shortens every vector and the time points
		EXPECT_TRUE(m.removeRows(2, 3));
		EXPECT_EQ(m.rowCount(), 7);
		EXPECT_EQ(r.m_timePoints, (std::vector<double>{ 0, 3600, 18000, 21600, 25200, 28800, 32400 }));
		for (unsigned int q = 0; q < 9; ++q)
			EXPECT_EQ(r.m_data[q].size(), 7u);
		// a range beyond the data removes nothing
		EXPECT_FALSE(m.removeRows(5, 3));
		EXPECT_FALSE(m.removeRows(-1, 1));
		EXPECT_EQ(m.rowCount(), 7);
	}
	// annual data: the time column cannot take a paste, the year stays whole
	{
		ClimateDataLoader r = record(8760);
		ClimateDataTableModel m;
		m.setClimateDataLoader(&r);
		KOR::matrix<double> block(2, 3, 1.0);
		m.copyFromMatrix(0, 0, block);
		EXPECT_TRUE(r.m_timePoints.empty());
		EXPECT_EQ(r.m_data[0].size(), 8760u);
		EXPECT_EQ(r.m_data[0][0], 10.0);
		EXPECT_TRUE(m.removeRows(0, 10));
		EXPECT_EQ(r.m_data[0].size(), 8750u);
		EXPECT_TRUE(r.m_timePoints.empty());
	}
}


TEST(MteoguiClimateDataTableModel, UnknownTimeUnitChangesNothing) {
	ClimateDataLoader r = record(4);
	ClimateDataTableModel m;
	m.setClimateDataLoader(&r);
	QTableView view;
	view.setModel(&m);
	QSignalSpy aboutToReset(&m, &ClimateDataTableModel::modelAboutToBeReset);
	EXPECT_THROW(m.setTimeColumnType(false, QStringLiteral("xyz")), KOR::Exception);
	EXPECT_THROW(m.setTimeColumnType(false, QStringLiteral("m")), KOR::Exception);	// no time unit
	EXPECT_EQ(aboutToReset.count(), 0);
	EXPECT_TRUE(m.timeAsDateTime());
	EXPECT_EQ(m.timeUnit().name(), "h");
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Date/Time");

	// the view follows the next reset: the model's resets are balanced
	r.m_timePoints.push_back(14400);
	for (std::vector<double> & v : r.m_data)
		v.push_back(1);
	m.setTimeColumnType(false, QStringLiteral("d"));
	EXPECT_EQ(view.model()->rowCount(), 5);
	EXPECT_EQ(view.verticalHeader()->count(), 5);
	EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), "Time [d]");
	EXPECT_EQ(text(m, 4, 0), "0.16666666666666666");
}
