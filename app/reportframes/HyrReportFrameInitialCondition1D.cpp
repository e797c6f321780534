/*
 * Builds the printed initial state of a one-dimensional construction: titles, a small table with
 * the project's defaults, then one block for each assignment whose name leads to a named
 * condition. update() empties the frame, refills the member texts and table and appends items that
 * point to them, so these members must stay in place as long as the items are used. The blocks
 * themselves are left to helper objects that are replaced on each run. The base class's update()
 * comes last, when the list of items is complete.
 */
#include "HyrReportFrameInitialCondition1D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_Init.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

HyrReportFrameInitialCondition1D::HyrReportFrameInitialCondition1D(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_subtitle(document, nullptr),
	m_defaults(document, true, QSize(-1, -1), nullptr)
{
}


HyrReportFrameInitialCondition1D::~HyrReportFrameInitialCondition1D() {
	clearHelpers();
}


// Items appended by the helpers refer to their members, so none of those items may be drawn after
// this call.
void HyrReportFrameInitialCondition1D::clearHelpers() {
	m_helpers.clear();
}


void HyrReportFrameInitialCondition1D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Initial conditions")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 0, false));
	m_subtitle.setText(QString("<h3>%1</h3>").arg(tr("Default setting for whole construction")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_subtitle, device, width, d1, 0, false));

	const KOR::Parameter * defaults = project.m_init.m_defaultInitialCondition;
	prepareReportTable(m_defaults, settings, 2, 2, 1, width, { 45, 55 });
	m_defaults.setCellText(0, 0, tr("Temperature"), Qt::AlignLeft);
	m_defaults.setCellText(1, 0, QString::fromUtf8("%L1 °C").arg(
		reportNumber(reportParameterValue(defaults[HYGRION::Init::DIC_TEMPERATURE], "C"), 'f', 1)), Qt::AlignLeft);
	m_defaults.setCellText(0, 1, tr("Relative humidity"), Qt::AlignLeft);
	m_defaults.setCellText(1, 1, QString("%L1 %").arg(
		reportNumber(reportParameterValue(defaults[HYGRION::Init::DIC_RELATIVE_HUMIDITY], "%"), 'f', 1)), Qt::AlignLeft);
	addItem(new QtVela::ReportFrameItemTable(&m_defaults, device, width, d1, d1, true));

	clearHelpers();
	const std::vector<HYGRION::InitialCond> & conditions = project.m_conditions.m_icList;
	// An assignment whose reference name matches no condition is passed over without a message.
	// Two assignments of one condition give two blocks, each with its own range.
	for (const HYGRION::Assignment & a : reportProjectHelper(m_report).m_assignments[HYGRION::Assignment::ST_INITIALCOND]) {
		const HYGRION::InitialCond * condition = definitionByName(conditions, a.m_referenceName);
		if (condition != nullptr && !condition->m_name.empty()) {
			m_helpers.push_back(std::make_unique<HyrReportFrameInitialConditionHelper>(m_report, m_textDocument));
			// The empty number selects the heading without a number.
			m_helpers.back()->createItems(*condition, a, this, device, true, width, QString());
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}
