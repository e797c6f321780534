/*
 * Prints the interfaces of a two-dimensional construction as an overview table followed by one
 * block per interface. The constructor fixes the names and their numbers; update() can run
 * repeatedly and rebuilds the items from those names and the project's current definitions. The
 * items point to text frames and tables held by the frame, so they are cleared before anything
 * they point to is replaced or destroyed. Overview and sketches share the colour map of the
 * project helper, which fillOverview() can extend.
 */
#include "HyrReportFrameInterfaces2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

/*! The frame kind of the interfaces frame, which addresses its stored sketch settings. */
const int FRAME_KIND = 5;

} // namespace


HyrReportFrameInterfaces2D::HyrReportFrameInterfaces2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_noInterfaces(document, nullptr),
	m_overview(document, true, QSize(-1, -1), nullptr)
{
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	// The names are read only here, so update() does not notice assignments added or removed
	// later; the interface definitions are looked up anew in each update.
	m_names = HyrReportBase::assignmentNames(base->m_projectHelper.m_assignments, HYGRION::Assignment::ST_INTERFACE);
	// The numbers follow the position: three names get 1, 2 and 3. fillOverview() prints its row
	// number instead of reading this list, so both must agree for the table to match the headings.
	for (int i = 0; i < m_names.size(); ++i)
		m_sketchNumbers.push_back(i + 1);
}


// Members are destroyed before the base class, so items left to the base class would still point
// to tables and headings that are already gone.
HyrReportFrameInterfaces2D::~HyrReportFrameInterfaces2D() {
	// the items refer to the tables and headings
	clearItems();
	m_interfaceTables.clear();
	m_headings.clear();
}


void HyrReportFrameInterfaces2D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the headings and interface tables: they go first
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	m_interfaceTables.clear();
	m_headings.clear();
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const HYGRION::Project & project = reportProject(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Interfaces")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 3 * d1, false));
	if (m_names.isEmpty()) {
		m_noInterfaces.setText(tr("No interfaces assigned."));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_noInterfaces, device, width, d1, 0, false));
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	// Comes before the sketches: it enters names without colour into the shared map, so each name
	// has an entry when highlightedStyles() gets the map.
	fillOverview(width);
	addItem(new QtVela::ReportFrameItemTable(&m_overview, device, width, 2 * d1, 0, true));

	std::map<QString, QColor> & colors = report->m_projectHelper.m_interfaceColors;
	for (int j = 0; j < m_names.size(); ++j) {
		const QString & name = m_names[j];
		const int sketchNumber = m_sketchNumbers[static_cast<std::size_t>(j)];
		// Held by pointer because the item refers to the text frame by address, which must not
		// change when the vector grows.
		m_headings.push_back(std::make_unique<QtVela::TextFrame>(m_textDocument, nullptr));
		m_headings.back()->setText(tr("<h3>Nr. %1 - %2</h3>").arg(sketchNumber).arg(name.toHtmlEscaped()));
		addItem(new QtVela::ReportFrameItemTextFrame(m_headings.back().get(), device, width, d1, 2 * d1, false));

		V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(settings, FRAME_KIND, sketchNumber);
		// the highlighting also applies to stored sketch settings, which keep their visibilities
		sketch.m_data.setInterfaceColors(HyrReportBase::highlightedStyles(colors, name));
		if (!settings.hasSketchSettings(FRAME_KIND, sketchNumber))
			HyrReportBase::setupInterfaceSketch(sketch, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, d1, 0, false));

		const HYGRION::Interface * iface = definitionByName(project.m_conditions.m_interfaceList, name.toStdString());
		// An assigned name without definition keeps its heading and sketch but gets no tables.
		// m_interfaceTables can thus be shorter than m_names: with A, B, C and no definition of B,
		// its element 1 belongs to C.
		if (iface == nullptr)
			continue;
		// One helper per interface, since createItems() fills the helper's own tables and the
		// items of all interfaces exist side by side.
		m_interfaceTables.push_back(std::make_unique<HyrReportFrameInterfaceHelper>(m_report, m_textDocument));
		m_interfaceTables.back()->createItems(*iface, this, device, true, width);
	}
	QtVela::ReportFrameBase::update(device, width);
}


void HyrReportFrameInterfaces2D::fillOverview(double width) {
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const unsigned int n = static_cast<unsigned int>(m_names.size());
	prepareReportTable(m_overview, reportSettings(m_report), 4, n + 1, 1, width, { 8, 6, 56, 30 });
	m_overview.setCellText(0, 0, tr("<b>Nr.</b>"), Qt::AlignCenter);
	m_overview.setCellText(2, 0, tr("<b>Name</b>"), Qt::AlignCenter);
	m_overview.setCellText(3, 0, tr("<b>Type</b>"), Qt::AlignCenter);
	std::map<QString, QColor> & colors = report->m_projectHelper.m_interfaceColors;
	for (unsigned int row = 1; row <= n; ++row) {
		const QString & name = m_names[static_cast<int>(row - 1)];
		m_overview.setCellText(0, row, QString::number(row), Qt::AlignCenter);
		// operator[] enters a name without colour with an invalid one
		m_overview.cell(1, row).setBackgroundColor(colors[name]);
		m_overview.setCellText(2, row, name.toHtmlEscaped(), Qt::AlignLeft);
		const HYGRION::Interface * iface = definitionByName(project.m_conditions.m_interfaceList, name.toStdString());
		// Without definition the type cell stays empty; number, colour and name are already set.
		if (iface == nullptr)
			continue;
		QString type;
		switch (iface->m_type) {
			case HYGRION::Interface::IT_ENGINEERING_INDOOR :	type = tr("Engineering indoor"); break;
			case HYGRION::Interface::IT_ENGINEERING_OUTDOOR :	type = tr("Engineering outdoor"); break;
			case HYGRION::Interface::IT_DETAILED :				type = tr("Detailed"); break;
			case HYGRION::Interface::IT_EXTERNAL :				type = tr("External FMU"); break;
			default :											type = tr("Unknown"); break;
		}
		m_overview.setCellText(3, row, type, Qt::AlignLeft);
	}
}
