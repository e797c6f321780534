#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <QtVela_FormatTags.h>
#include <QtVela_Logger.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_TextFrame.h>

#include "QtVelaReportTestSupport.h"
#include "QtVelaTestSupport.h"

using test::FrameSpec;
using test::SampleReport;
using test::SampleSettings;

namespace {

/*! Lays the report out on the image with header and footer off. */
void layOut(SampleReport & report, QImage & image) {
	report.setHeaderVisible(false);
	report.setFooterVisible(false);
	report.setupDeviceGeometry(&image);
	report.updateFrames(&image);
}

FrameSpec frame(double height, int kind = 2, bool onNewPage = false) {
	FrameSpec spec;
	spec.kind = kind;
	spec.items = { { height, false } };
	spec.onNewPage = onNewPage;
	return spec;
}

struct Placed { int page; int top; int bottom; };

bool operator==(const Placed & a, const Placed & b) {
	return a.page == b.page && a.top == b.top && a.bottom == b.bottom;
}

std::ostream & operator<<(std::ostream & os, const Placed & p) {
	return os << "page " << p.page << " y " << p.top << "-" << p.bottom;
}

std::vector<Placed> placed(const SampleReport & report) {
	std::vector<Placed> result;
	for (const QtVela::Report::FrameInfo & info : report.frameInfos())
		result.push_back({ info.page, info.rect.top(), info.rect.bottom() });
	return result;
}

} // namespace


TEST(QtVelaReportLayout, FramesAreStackedAndMovedToTheNextPage) {
	struct Case {
		const char *			name;
		std::vector<FrameSpec>	frames;
		QSize					page;
		std::vector<Placed>		expected;
		int						pageCount;
	};
	FrameSpec split;
	split.items = { { 40, true }, { 40, true }, { 40, true } };
	const Case cases[] = {
		{ "400 400 300", { frame(400), frame(400), frame(300) }, QSize(1000, 1000),
		  { { 1, 0, 399 }, { 1, 400, 799 }, { 2, 0, 299 } }, 2 },
		{ "exactly filling", { frame(600), frame(400) }, QSize(1000, 1000),
		  { { 1, 0, 599 }, { 1, 600, 999 } }, 1 },
		{ "one pixel more", { frame(600), frame(401) }, QSize(1000, 1000),
		  { { 1, 0, 599 }, { 2, 0, 400 } }, 2 },
		// 80 left: the first 40 stays, the other two go to page 2
		{ "split frame", { frame(20), split }, QSize(1000, 100),
		  { { 1, 0, 19 }, { 1, 20, 59 }, { 2, 0, 79 } }, 2 },
		// no split points: to a new page, where it runs over the bottom
		{ "too tall after another", { frame(50), frame(150) }, QSize(1000, 100),
		  { { 1, 0, 49 }, { 2, 0, 149 } }, 2 },
		{ "too tall on an empty page", { frame(150), frame(30) }, QSize(1000, 100),
		  { { 1, 0, 149 }, { 2, 0, 29 } }, 2 },
		{ "first frame on a new page", { frame(30, 2, true) }, QSize(1000, 100),
		  { { 2, 0, 29 } }, 2 },
		{ "no frames", {}, QSize(1000, 100), {}, 1 },
	};
	for (const Case & c : cases) {
		SampleSettings settings;
		SampleReport report(&settings, c.frames);
		QImage image = test::reportImage(c.page.width(), c.page.height());
		layOut(report, image);
		EXPECT_EQ(placed(report), c.expected) << c.name;
		EXPECT_EQ(report.pageCount(), c.pageCount) << c.name;
		for (const QtVela::Report::FrameInfo & info : report.frameInfos()) {
			EXPECT_EQ(info.rect.left(), 0) << c.name;
			EXPECT_EQ(info.rect.right(), c.page.width() - 1) << c.name;
		}
	}
}


TEST(QtVelaReportLayout, PagesAndSplitPartsArePainted) {
	SampleSettings settings;
	FrameSpec split;
	split.items = { { 40, true }, { 40, true }, { 40, true } };
	SampleReport report(&settings, { frame(20), split });
	QImage image = test::reportImage(1000, 100);
	layOut(report, image);
	ASSERT_EQ(report.frameInfos().size(), 3u);
	EXPECT_EQ(report.frameInfos()[1].frameKind, 2);
	EXPECT_EQ(report.framePage(2), 2);
	EXPECT_EQ(report.framePage(99), 0);
	EXPECT_EQ(report.frameKindPage(2), 1);
	EXPECT_EQ(report.frameKindPage(77), 0);
	EXPECT_EQ(report.currentFrameIndex(), 2u);

	// page 2 holds the second and third item of the split frame: green from 0 to 79
	QImage page2 = test::reportImage(1000, 100);
	{
		QPainter painter(&page2);
		report.paintPage(&painter, 2);
	}
	EXPECT_EQ(QColor(page2.pixel(50, 0)), QColor(Qt::darkGreen));
	EXPECT_EQ(QColor(page2.pixel(50, 79)), QColor(Qt::darkGreen));
	EXPECT_EQ(QColor(page2.pixel(50, 80)), QColor(Qt::white));
}


TEST(QtVelaReportVisibility, SettingsDecideWhichFramesAreShown) {
	// no frame kinds known: every frame is shown whatever the settings hold
	{
		SampleSettings settings(0);
		settings.m_frameIds = { 0, 1 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 7) });
		EXPECT_TRUE(report.frameByKind(2).front()->isHidden());
		report.updateVisibility();
		EXPECT_FALSE(report.frameByKind(2).front()->isHidden());
		EXPECT_FALSE(report.frameByKind(7).front()->isHidden());
	}
	// 14 kinds: 2 to 15 are consulted, 16 is left as it is
	{
		SampleSettings settings(14);
		settings.m_frameIds = { 0, 1, 2, 15, 16 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 15), frame(10, 16) });
		settings.m_frameIds = { 0, 1, 2 };
		report.updateVisibility();
		EXPECT_FALSE(report.frameByKind(2).front()->isHidden());
		EXPECT_TRUE(report.frameByKind(15).front()->isHidden());
		EXPECT_FALSE(report.frameByKind(16).front()->isHidden());
		EXPECT_TRUE(report.headerVisible());
	}
	// two frames of one kind are both shown although the settings lack the kind
	{
		SampleSettings settings(5);
		settings.m_frameIds = { 2 };
		SampleReport report(&settings, { frame(10, 2), frame(10, 3), frame(10, 3) });
		report.updateVisibility();
		for (QtVela::ReportFrameBase * f : report.frameByKind(3))
			EXPECT_FALSE(f->isHidden());
		EXPECT_FALSE(report.headerVisible());
		EXPECT_FALSE(report.footerVisible());
	}
	// a hidden frame keeps page 0 and takes no room
	{
		SampleSettings settings(5);
		settings.m_frameIds = { 2, 4 };
		SampleReport report(&settings, { frame(10, 2), frame(50, 3), frame(10, 4) });
		report.updateVisibility();
		QImage image = test::reportImage(100, 100);
		report.setupDeviceGeometry(&image);
		report.updateFrames(&image);
		EXPECT_EQ(report.framePage(1), 0);
		EXPECT_EQ(report.frameKindPage(3), 0);
		EXPECT_EQ(report.frameInfos()[2].rect.top(), 10);
	}
}
