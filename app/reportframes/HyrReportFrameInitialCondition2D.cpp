/*
 * Supplies the initial-condition parts of the two-dimensional sketch frame: its texts, the colour
 * map, the sketch set-up and the numbered block for a condition. The overrides hold no drawing
 * order of their own; the blocks they add live in helpers kept until clearHelpers().
 */
#include "HyrReportFrameInitialCondition2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_InitialCond.h>
#include <HYGRION_Project.h>

#include <V2D_ConstructionViewSetup2D.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"

HyrReportFrameInitialCondition2D::HyrReportFrameInitialCondition2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameConditionSketches2D(report, document, HYGRION::Assignment::ST_INITIALCOND, 7)
{
}


HyrReportFrameInitialCondition2D::~HyrReportFrameInitialCondition2D() {
	clearHelpers();
}


void HyrReportFrameInitialCondition2D::clearHelpers() {
	m_helpers.clear();
}


HyrReportFrameConditionSketches2D::Texts HyrReportFrameInitialCondition2D::texts() const {
	return { tr("Initial conditions"), tr("No initial conditions assigned."), tr("<b>Nr.</b>"), tr("<b>Name</b>") };
}


// Returns the report's own map by reference, so a colour entered by the caller stays known to the
// report.
std::map<QString, QColor> & HyrReportFrameInitialCondition2D::colors(HyrReportBase & report) const {
	return report.m_projectHelper.m_initialConditionColors;
}


void HyrReportFrameInitialCondition2D::setUpSketch(V2D::ConstructionViewSetup2D & sketch,
												   const std::map<QString, QColor> & colors, const QString & name,
												   bool stored) const
{
	// Stored settings take precedence, so the sketch is then left as it is.
	if (!stored)
		HyrReportBase::setupInitialConditionSketch(sketch, colors, name);
}


void HyrReportFrameInitialCondition2D::addBlock(const QString & name, const QString & number, QPaintDevice * device,
												double width)
{
	// The block describes the condition, not each assignment, so the first assignment stands for
	// them all. A name without assignment or definition adds nothing.
	const std::vector<HYGRION::Assignment> assignments = HyrReportBase::assignmentsByName(
		reportProjectHelper(m_report).m_assignments, m_assignmentType, name);
	if (assignments.empty())
		return;
	const HYGRION::InitialCond * condition = definitionByName(reportProject(m_report).m_conditions.m_icList, name.toStdString());
	if (condition == nullptr)
		return;
	m_helpers.push_back(std::make_unique<HyrReportFrameInitialConditionHelper>(m_report, m_textDocument));
	m_helpers.back()->createItems(*condition, assignments.front(), this, device, true, width, number);
}
