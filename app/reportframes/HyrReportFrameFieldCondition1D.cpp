/*
 * Prints field conditions assignment by assignment: each entry is resolved by name to its
 * definition, and a helper of its own then adds the block for that definition and range. Nothing
 * is merged by name, so order and repetition follow the assignment list. Old items are cleared
 * before the helpers they refer to, and the base update runs once the new items are in place.
 */
#include "HyrReportFrameFieldCondition1D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"

HyrReportFrameFieldCondition1D::HyrReportFrameFieldCondition1D(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_message(document, nullptr)
{
}


HyrReportFrameFieldCondition1D::~HyrReportFrameFieldCondition1D() {
	clearHelpers();
}


void HyrReportFrameFieldCondition1D::clearHelpers() {
	m_helpers.clear();
}


void HyrReportFrameFieldCondition1D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const int d1 = m_report->textProperties().m_h1Descent;
	m_caption.setText(QString("<h3>%1</h3>").arg(tr("Field conditions (sources)")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 0, false));
	reportSettings(m_report);
	clearHelpers();

	const std::vector<HYGRION::Assignment> & assignments =
		reportProjectHelper(m_report).m_assignments[HYGRION::Assignment::ST_FIELDCOND];
	// No early return is needed: with no assignments the loop below does nothing, and the base
	// update still runs for caption and message.
	if (assignments.empty()) {
		m_message.setText(QString("%1").arg(tr("No field conditions (sources) used.")));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_message, device, width, d1, 0, false));
	}
	const std::vector<HYGRION::FieldCond> & conditions = reportProject(m_report).m_conditions.m_fcList;
	for (const HYGRION::Assignment & a : assignments) {
		const HYGRION::FieldCond * condition = definitionByName(conditions, a.m_referenceName);
		// An assignment whose condition is missing or has an empty name is passed over without a
		// trace in the report.
		if (condition != nullptr && !condition->m_name.empty()) {
			m_helpers.push_back(std::make_unique<HyrReportFrameFieldConditionHelper>(m_report, m_textDocument));
			// The assignment goes along because the sketch shows its range; the empty number
			// selects the heading without number.
			m_helpers.back()->createItems(*condition, a, this, device, true, width, QString());
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}
