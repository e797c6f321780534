#include "HyrReportFrameContactCondition2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include <V2D_ConstructionViewSetup2D.h>
#include <V2D_ReportFrameItemConstruction2DView.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

/*! The frame kind of the contact conditions, which addresses the stored sketch settings. */
const int FRAME_KIND = 6;

} // namespace


HyrReportFrameContactCondition2D::HyrReportFrameContactCondition2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_message(document, nullptr),
	m_overview(document, true, QSize(-1, -1), nullptr)
{
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	m_names = HyrReportBase::assignmentNames(base->m_projectHelper.m_assignments, HYGRION::Assignment::ST_CONTACTCOND);
	for (int i = 0; i < m_names.size(); ++i)
		m_sketchNumbers.push_back(i + 1);
}


HyrReportFrameContactCondition2D::~HyrReportFrameContactCondition2D() {
	clearHelpers();
}


void HyrReportFrameContactCondition2D::clearHelpers() {
	m_helpers.clear();
}


int HyrReportFrameContactCondition2D::numberOfSketches() const {
	return static_cast<int>(m_sketchNumbers.size());
}


void HyrReportFrameContactCondition2D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	clearHelpers();
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const int d1 = m_report->textProperties().m_h1Descent;

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Contact conditions")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 3 * d1, false));
	if (m_names.isEmpty()) {
		m_message.setText(tr("No contact conditions assigned."));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_message, device, width, d1, 0, false));
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	std::map<QString, QColor> & colors = report->m_projectHelper.m_contactConditionColors;
	addConditionOverviewTable(m_overview, this, device, width, m_names, colors, tr("<b>Nr.</b>"), tr("<b>Name</b>"));

	const std::vector<HYGRION::ContactCond> & conditions = reportProject(m_report).m_conditions.m_kcList;
	for (int j = 0; j < m_names.size(); ++j) {
		const QString & name = m_names[j];
		const int sketchNumber = m_sketchNumbers[static_cast<std::size_t>(j)];
		V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(settings, FRAME_KIND, sketchNumber);
		// the highlighting also applies to stored sketch settings, which keep their visibilities
		sketch.m_data.setContactConditionColors(HyrReportBase::highlightedStyles(colors, name));
		if (!settings.hasSketchSettings(FRAME_KIND, sketchNumber))
			HyrReportBase::setupContactConditionSketch(sketch, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, d1, 0, false));

		const std::string key = name.toStdString();
		for (const HYGRION::ContactCond & condition : conditions) {
			if (condition.m_name != key)
				continue;
			m_helpers.push_back(std::make_unique<HyrReportFrameContactConditionHelper>(m_report, m_textDocument));
			m_helpers.back()->createItems(condition, QString::number(j + 1), this, device, true, width);
			break;
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}
