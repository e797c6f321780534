/*
 * Builds the construction section of a two-dimensional report: sketch, materials, interfaces and
 * location, in this order. update() clears the item list, refills the caption and table members
 * and appends items that point to them, and the base class then processes the finished list.
 * Unlike the sketch, which is a member kept over all updates, the interface rows are collected
 * anew from the project on each update. Their colour cells use the interface colour map of the
 * report's project helper.
 */
#include "HyrReportFrameConstruction2D.h"

#include <map>
#include <vector>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

// The sketch gets number 1 within the frame. Together with the frame type this number selects its
// stored settings, so changing it would detach the sketch from them.
HyrReportFrameConstruction2D::HyrReportFrameConstruction2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameBase(report, document),
	m_sketchHeading(document, nullptr),
	m_sketch(report, document, 1),
	m_interfaceHeading(document, nullptr),
	m_interfaceTable(document, true, QSize(-1, -1), nullptr),
	m_locationHeading(document, nullptr),
	m_locationTable(document, true, QSize(-1, -1), nullptr),
	m_materialHeading(document, nullptr),
	m_materialTable(document, true, QSize(-1, -1), nullptr)
{
	// Taken from the sketch itself, so the registered number cannot differ from the one it uses.
	// The single entry has to agree with numberOfSketches().
	m_sketchNumbers.push_back(m_sketch.numberInFrame());
}


void HyrReportFrameConstruction2D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the members
	clearItems();
	reportSettings(m_report);
	// Spacing unit for the items below: space after an item comes first, space before it second.
	const int d1 = m_report->textProperties().m_h1Descent;

	m_sketchHeading.setText(QString("<h2>%1</h2>").arg(tr("Construction sketch")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_sketchHeading, device, width, d1, 3 * d1, false));
	// Appends two items, the drawing and its distance caption, and reloads the sketch settings
	// from the report.
	m_sketch.addConstructionView(this, device, true, width);

	m_materialHeading.setText(QString("<h2>%1</h2>").arg(tr("Materials")));
	const ReportMaterialTableTexts texts = { { QString(), tr("<b>Name</b>"), tr("<b>&lambda;</b>"), tr("<b>&rho;</b>"),
											   tr("<b>&mu;</b>"), tr("<b>Aw</b>"), tr("<b>w80</b>"), tr("<b>wsat</b>") } };
	// The table is filled before its item is created, so the item is given finished contents.
	fillReportMaterialTable(m_materialTable, m_report, width, texts, true);
	addItem(new QtVela::ReportFrameItemTextFrame(&m_materialHeading, device, width, d1, 0, false));
	addItem(new QtVela::ReportFrameItemTable(&m_materialTable, device, width, 3 * d1, 0, false));

	m_interfaceHeading.setText(QString("<h2>%1</h2>").arg(tr("Interfaces (boundary conditions)")));
	fillInterfaceTable(width);
	addItem(new QtVela::ReportFrameItemTextFrame(&m_interfaceHeading, device, width, d1, 0, false));
	addItem(new QtVela::ReportFrameItemTable(&m_interfaceTable, device, width, 2 * d1, 0, true));

	m_locationHeading.setText(QString("<h2>%1</h2>").arg(tr("Location settings")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_locationHeading, device, width, d1, 3 * d1, false));
	fillReportLocationTable(m_locationTable, m_report, width,
							{ tr("No location data are set."), tr("Country:"), tr("Town:"), tr("Remarks:") });
	addItem(new QtVela::ReportFrameItemTable(&m_locationTable, device, width, d1, 0, true));

	QtVela::ReportFrameBase::update(device, width);
}


// Works in two passes: the rows are collected first because the table needs its row count before
// cells can be set. Interfaces are listed in project order, including those without a name.
void HyrReportFrameConstruction2D::fillInterfaceTable(double width) {
	// The interface colours belong to HyrReportBase, not to the general report type that m_report
	// has, hence the cast.
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HyrReportSettings & settings = reportSettings(m_report);
	const HYGRION::Project & project = reportProject(m_report);

	struct Row {
		QString	m_position;
		QString	m_name;
		QString	m_type;
	};
	std::vector<Row> rows;
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		Row row;
		row.m_name = QString::fromStdString(iface.m_name);
		switch (iface.m_type) {
			case HYGRION::Interface::IT_ENGINEERING_INDOOR :
				row.m_position = tr("inside");
				row.m_type = tr("engineering indoor");
				break;
			case HYGRION::Interface::IT_ENGINEERING_OUTDOOR :
				row.m_position = tr("outside");
				row.m_type = tr("engineering outdoor");
				break;
			case HYGRION::Interface::IT_DETAILED :
				// ground, water or no other side: no position
				if (iface.m_otherSideType == HYGRION::Interface::OS_INDOOR)
					row.m_position = tr("inside");
				else if (iface.m_otherSideType == HYGRION::Interface::OS_OUTDOOR)
					row.m_position = tr("outside");
				row.m_type = tr("detailed");
				break;
			case HYGRION::Interface::IT_EXTERNAL :
				row.m_type = tr("external FMU");
				break;
			// Other types, ground contact among them, leave position and type empty, but the row
			// is still added with name and colour.
			default :
				break;
		}
		rows.push_back(row);
	}

	QtVela::Table & t = m_interfaceTable;
	const unsigned int count = static_cast<unsigned int>(rows.size());
	// Three interfaces give four rows, one of them the header. With no interfaces only the header
	// remains. The column shares add up to 100; the narrow first column shows the colour and has
	// no heading.
	prepareReportTable(t, settings, 4, count + 1, 1, width, { 5, 15, 40, 40 });
	for (unsigned int col = 0; col < 4; ++col)
		t.cell(col, 0).setBorderWidth(QtVela::TableCell::BottomBorder, settings.m_tablePrepare.outerFrameWidth);
	t.setCellText(1, 0, tr("<b>Position</b>"), Qt::AlignCenter);
	t.setCellText(2, 0, tr("<b>Name</b>"), Qt::AlignCenter);
	t.setCellText(3, 0, tr("<b>Type</b>"), Qt::AlignCenter);
	// A reference to the report's own map, not a copy: entries added by the lookup below stay in
	// the report after this method.
	std::map<QString, QColor> & colors = report->m_projectHelper.m_interfaceColors;
	for (unsigned int i = 0; i < count; ++i) {
		const Row & row = rows[i];
		// operator[] enters a name without colour with an invalid one
		t.cell(0, i + 1).setBackgroundColor(colors[row.m_name]);
		t.setCellText(1, i + 1, row.m_position, Qt::AlignCenter);
		// Escaped for display only; the colour lookup above needs the name as it is stored.
		t.setCellText(2, i + 1, row.m_name.toHtmlEscaped(), Qt::AlignLeft);
		t.setCellText(3, i + 1, row.m_type, Qt::AlignLeft);
	}
}
