/*
 * Provides the field-condition parts of a frame with one sketch per condition: texts, colours,
 * sketch settings and the numbered block. A block needs both an assignment, for the range to show,
 * and a definition, for the table. If either is missing, nothing is added for that name.
 */
#include "HyrReportFrameFieldCondition2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_FieldCond.h>
#include <HYGRION_Project.h>

#include <V2D_ConstructionViewSetup2D.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"

HyrReportFrameFieldCondition2D::HyrReportFrameFieldCondition2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameConditionSketches2D(report, document, HYGRION::Assignment::ST_FIELDCOND, 8)
{
}


HyrReportFrameFieldCondition2D::~HyrReportFrameFieldCondition2D() {
	clearHelpers();
}


void HyrReportFrameFieldCondition2D::clearHelpers() {
	m_helpers.clear();
}


HyrReportFrameConditionSketches2D::Texts HyrReportFrameFieldCondition2D::texts() const {
	return { tr("Field conditions (sources)"), tr("No field conditions assigned."), tr("<b>Nr.</b>"), tr("<b>Name</b>") };
}


// Returns the report's own map by reference, so changes made through it are shared with its other
// users.
std::map<QString, QColor> & HyrReportFrameFieldCondition2D::colors(HyrReportBase & report) const {
	return report.m_projectHelper.m_fieldConditionColors;
}


void HyrReportFrameFieldCondition2D::setUpSketch(V2D::ConstructionViewSetup2D & sketch,
												   const std::map<QString, QColor> & colors, const QString & name,
												   bool stored) const
{
	// Stored sketch settings are left exactly as they are; only a sketch without them is set up
	// for this condition.
	if (!stored)
		HyrReportBase::setupFieldConditionSketch(sketch, colors, name);
}


void HyrReportFrameFieldCondition2D::addBlock(const QString & name, const QString & number, QPaintDevice * device,
												double width)
{
	// Collects the assignments of this type that carry the name. Only the first one is passed on
	// below, so a condition assigned to several areas has just that range outlined in its block.
	const std::vector<HYGRION::Assignment> assignments = HyrReportBase::assignmentsByName(
		reportProjectHelper(m_report).m_assignments, m_assignmentType, name);
	if (assignments.empty())
		return;
	const HYGRION::FieldCond * condition = definitionByName(reportProject(m_report).m_conditions.m_fcList, name.toStdString());
	if (condition == nullptr)
		return;
	// The helper is stored before it creates items that refer to its members, and its address
	// survives growth of the vector.
	m_helpers.push_back(std::make_unique<HyrReportFrameFieldConditionHelper>(m_report, m_textDocument));
	m_helpers.back()->createItems(*condition, assignments.front(), this, device, true, width, number);
}
