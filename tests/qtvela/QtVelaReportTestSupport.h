#ifndef QtVelaReportTestSupportH
#define QtVelaReportTestSupportH

// A sample report for the report engine tests: items of fixed content height for exact layouts,
// frames made of such items, and a report that builds its frames from a list of frame specs.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemBase.h>
#include <QtVela_ReportFrameItemConstructionView.h>
#include <QtVela_ReportFrameItemImage.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_ReportSettingsBase.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

namespace test {

/*! Content of a fixed height and the full width, painted as a filled rectangle. */
class FixedItem : public QtVela::ReportFrameItemBase {
public:
	FixedItem(double height, bool pageBreakAfter, double width = 100, double spaceBefore = 0,
			  double spaceAfter = 0, QColor color = QColor(Qt::darkGreen)) :
		QtVela::ReportFrameItemBase(nullptr, width, spaceAfter, spaceBefore, pageBreakAfter),
		m_height(height), m_color(color) {}

	void setCurrentRect() override { m_currentRect = QRectF(0, 0, m_width, m_height); }
	void drawItem(QPainter * painter, QPointF & position) override {
		m_drawnAt.push_back(position);
		if (m_currentRect.height() > 0 && m_currentRect.width() > 0)
			painter->fillRect(QRectF(position, m_currentRect.size()), m_color);
	}

	double				m_height;
	QColor				m_color;
	/*! Every position drawItem() was called with. */
	std::vector<QPointF>	m_drawnAt;
};

/*! Items of (height, page-break flag), built when the frame is made. */
class FixedFrame : public QtVela::ReportFrameBase {
public:
	FixedFrame(QtVela::Report * report, QTextDocument * document,
			   const std::vector<std::pair<double, bool>> & items, bool onNewPage = false) :
		QtVela::ReportFrameBase(report, document)
	{
		m_onNewPage = onNewPage;
		for (const std::pair<double, bool> & item : items)
			addItem(new FixedItem(item.first, item.second));
	}
};

/*! The items of a typical report frame, made in update(): a caption text, a table, a picture and
	a construction cross-section (each optional), as a program's frames make them.
*/
class RichFrame : public QtVela::ReportFrameBase {
public:
	RichFrame(QtVela::Report * report, QTextDocument * document, const QString & caption,
			  bool withTable = false, bool withImage = false, bool withConstruction = false) :
		QtVela::ReportFrameBase(report, document),
		m_caption(document), m_table(document, false),
		m_withTable(withTable), m_withImage(withImage), m_withConstruction(withConstruction)
	{
		m_caption.setText(caption);
		m_table.setColumnsRows(2, 2, 0);
		m_table.setCellText(0, 0, "Layer");
		m_table.setCellText(1, 0, "Thickness");
		m_table.setCellText(0, 1, "Brick");
		m_table.setCellText(1, 1, "0.24 m");
		m_pixmap = QPixmap(400, 100);
		m_pixmap.fill(Qt::blue);
	}
	void update(QPaintDevice * device, double width) override {
		m_items.clear();
		addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, 5, 3, true));
		if (m_withTable)
			addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, 5, 0, true));
		if (m_withImage)
			addItem(new QtVela::ReportFrameItemImage(&m_pixmap, device, width / 2, 5, 0, true, 0));
		if (m_withConstruction) {
			QtVela::ConstructionViewSetup1D setup;
			QtVela::ConstructionLayer layer;
			layer.m_width = 0.24;
			layer.m_name = "Brick";
			layer.m_color = QColor(200, 80, 40);
			setup.m_layers << layer;
			layer.m_width = 0.1;
			layer.m_name = "Insulation";
			layer.m_color = QColor(250, 230, 90);
			setup.m_layers << layer;
			setup.m_firstCaption = "outside";
			setup.m_secondCaption = "inside";
			addItem(new QtVela::ReportFrameItemConstructionView(setup, device, width / 2, true, 5, 0, true));
		}
		QtVela::ReportFrameBase::update(device, width);
	}

	QtVela::TextFrame	m_caption;
	QtVela::Table		m_table;
	QPixmap				m_pixmap;
	bool				m_withTable;
	bool				m_withImage;
	bool				m_withConstruction;
};

/*! One frame of the sample report: kind and items. */
struct FrameSpec {
	int									kind = 2;
	std::vector<std::pair<double, bool>>	items;
	bool								onNewPage = false;
};

/*! Builds its frames from the specs (or a builder) in initFrames(). */
class SampleReport : public QtVela::Report {
public:
	SampleReport(QtVela::ReportSettingsBase * settings, std::vector<FrameSpec> specs = {}) :
		QtVela::Report(settings, 10), m_specs(std::move(specs))
	{
		initFrames();
	}
	void setReportData(QtVela::ReportData *) override { initFrames(); }
	void initFrames() override {
		cleanFrameList();
		if (m_builder) {
			m_builder(*this);
			return;
		}
		for (const FrameSpec & spec : m_specs)
			registerFrame(new FixedFrame(this, m_textDocument, spec.items, spec.onNewPage), spec.kind);
	}
	QTextDocument * document() { return m_textDocument; }

	std::vector<FrameSpec>						m_specs;
	std::function<void(SampleReport &)>		m_builder;
};

/*! Report settings that show everything and know a number of frame kinds. */
class SampleSettings : public QtVela::ReportSettingsBase {
public:
	explicit SampleSettings(int frameTypes = 0) : m_frameTypes(frameTypes) {
		for (int id = 0; id < 40; ++id)
			m_frameIds.insert(id);
		m_skipFooterOnFirstPage = false;
	}
	int frameTypeNumber() const override { return m_frameTypes; }
	int m_frameTypes;
};

/*! The sample report of the printing and export tests: three frames of text, a table, a picture
	and a construction cross-section, the second and third on pages of their own.
*/
inline void buildPrintedReport(SampleReport & report) {
	report.m_builder = [](SampleReport & r) {
		r.registerFrame(new test::RichFrame(&r, r.document(), "First frame text", true), 2);
		auto * second = new test::RichFrame(&r, r.document(), "Second frame text", false, true);
		second->setOnNewPage(true);
		r.registerFrame(second, 3);
		auto * third = new test::RichFrame(&r, r.document(), "Third frame text", true, false, true);
		third->setOnNewPage(true);
		r.registerFrame(third, 4);
	};
	report.initFrames();
	report.setHeaderFooterData("Sample header", "Sample footer", "", QPixmap());
}

/*! A white image of 10 pixels per millimetre. */
inline QImage reportImage(int width, int height) {
	QImage image(width, height, QImage::Format_ARGB32);
	image.setDotsPerMeterX(10000);
	image.setDotsPerMeterY(10000);
	image.fill(Qt::white);
	return image;
}

} // namespace test

#endif // QtVelaReportTestSupportH
