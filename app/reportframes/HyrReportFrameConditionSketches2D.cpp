/*
 * Builds the caption, the overview table and the sketch-and-block pairs shared by condition
 * frames, leaving texts, colours and details to virtual methods of the derived class. The
 * constructor fixes the names and sketch numbers; update() rebuilds the items from them. The
 * virtual methods are called from update() and not from the constructor, where the derived part
 * does not exist yet.
 */
#include "HyrReportFrameConditionSketches2D.h"

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

HyrReportFrameConditionSketches2D::HyrReportFrameConditionSketches2D(QtVela::Report * report, QTextDocument * document,
																	 int assignmentType, int frameKind) :
	HyrReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_message(document, nullptr),
	m_overview(document, true, QSize(-1, -1), nullptr),
	m_assignmentType(assignmentType),
	m_frameKind(frameKind)
{
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	// Taken once: assignments changed later do not show up in this frame.
	m_names = HyrReportBase::assignmentNames(base->m_projectHelper.m_assignments, assignmentType);
	for (int i = 0; i < m_names.size(); ++i)
		m_sketchNumbers.push_back(i + 1);
}


// Valid before the first update, as the constructor fills the list.
int HyrReportFrameConditionSketches2D::numberOfSketches() const {
	return static_cast<int>(m_sketchNumbers.size());
}


void HyrReportFrameConditionSketches2D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	clearHelpers();
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const int d1 = m_report->textProperties().m_h1Descent;
	const Texts t = texts();

	m_caption.setText(QString("<h2>%1</h2>").arg(t.m_caption));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 3 * d1, false));
	// This early end still has to run the base update, like the normal one.
	if (m_names.isEmpty()) {
		m_message.setText(t.m_noAssignments);
		addItem(new QtVela::ReportFrameItemTextFrame(&m_message, device, width, d1, 0, false));
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	// A reference to the report's own map, so whatever the overview call enters is seen by the
	// sketches below.
	std::map<QString, QColor> & colorMap = colors(*report);
	addConditionOverviewTable(m_overview, this, device, width, m_names, colorMap, t.m_numberHeader, t.m_nameHeader);
	for (int j = 0; j < m_names.size(); ++j) {
		const int sketchNumber = m_sketchNumbers[static_cast<std::size_t>(j)];
		V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(settings, m_frameKind, sketchNumber);
		// Runs before the item is made from the sketch.
		setUpSketch(sketch, colorMap, m_names[j], settings.hasSketchSettings(m_frameKind, sketchNumber));
		addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, d1, 0, false));
		// j + 1 equals the sketch number, so name 0 is printed as "1".
		addBlock(m_names[j], QString::number(j + 1), device, width);
	}
	QtVela::ReportFrameBase::update(device, width);
}
