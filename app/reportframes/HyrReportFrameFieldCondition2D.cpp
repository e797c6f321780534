#include "HyrReportFrameFieldCondition2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_FieldCond.h>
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

/*! The frame kind of the field conditions, which addresses the stored sketch settings. */
const int FRAME_KIND = 8;

} // namespace


HyrReportFrameFieldCondition2D::HyrReportFrameFieldCondition2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_message(document, nullptr),
	m_overview(document, true, QSize(-1, -1), nullptr)
{
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	m_names = HyrReportBase::assignmentNames(base->m_projectHelper.m_assignments, HYGRION::Assignment::ST_FIELDCOND);
	for (int i = 0; i < m_names.size(); ++i)
		m_sketchNumbers.push_back(i + 1);
}


HyrReportFrameFieldCondition2D::~HyrReportFrameFieldCondition2D() {
	clearHelpers();
}


void HyrReportFrameFieldCondition2D::clearHelpers() {
	m_helpers.clear();
}


int HyrReportFrameFieldCondition2D::numberOfSketches() const {
	return static_cast<int>(m_sketchNumbers.size());
}


void HyrReportFrameFieldCondition2D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	clearHelpers();
	HyrReportBase * report = dynamic_cast<HyrReportBase *>(m_report);
	QTVELA_ASSERT(report != nullptr);
	const int d1 = m_report->textProperties().m_h1Descent;

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Field conditions (sources)")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 3 * d1, false));
	if (m_names.isEmpty()) {
		m_message.setText(tr("No field conditions assigned."));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_message, device, width, d1, 0, false));
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	std::map<QString, QColor> & colors = report->m_projectHelper.m_fieldConditionColors;
	addConditionOverviewTable(m_overview, this, device, width, m_names, colors, tr("<b>Nr.</b>"), tr("<b>Name</b>"));

	const std::vector<HYGRION::FieldCond> & conditions = reportProject(m_report).m_conditions.m_fcList;
	for (int j = 0; j < m_names.size(); ++j) {
		const QString & name = m_names[j];
		const int sketchNumber = m_sketchNumbers[static_cast<std::size_t>(j)];
		V2D::ConstructionViewSetup2D sketch = report->sketchDataCollection(settings, FRAME_KIND, sketchNumber);
		if (!settings.hasSketchSettings(FRAME_KIND, sketchNumber))
			HyrReportBase::setupFieldConditionSketch(sketch, colors, name);
		addItem(new V2D::ReportFrameItemConstruction2DView(sketch, device, width, d1, 0, false));

		const std::vector<HYGRION::Assignment> assignments = HyrReportBase::assignmentsByName(
			report->m_projectHelper.m_assignments, HYGRION::Assignment::ST_FIELDCOND, name);
		if (assignments.empty())
			continue;
		const std::string key = name.toStdString();
		for (const HYGRION::FieldCond & condition : conditions) {
			if (condition.m_name != key)
				continue;
			m_helpers.push_back(std::make_unique<HyrReportFrameFieldConditionHelper>(m_report, m_textDocument));
			m_helpers.back()->createItems(condition, assignments.front(), this, device, true, width,
										  QString::number(j + 1));
			break;
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}
