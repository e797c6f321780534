/*
 * Provides the contact-condition parts of a frame with one sketch per condition: its texts, its
 * colours, the look of a sketch and the block printed for a name. The constructor hands the
 * assignment type to the base class, and the overrides reach conditions and colours through the
 * report. Helpers in m_helpers hold what the printed blocks refer to.
 */
#include "HyrReportFrameContactCondition2D.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Project.h>

#include <V2D_ConstructionViewSetup2D.h>

#include "HyrReportBase.h"
#include "HyrReportHelperFunctions.h"

HyrReportFrameContactCondition2D::HyrReportFrameContactCondition2D(QtVela::Report * report, QTextDocument * document) :
	HyrReportFrameConditionSketches2D(report, document, HYGRION::Assignment::ST_CONTACTCOND, 6)
{
}


HyrReportFrameContactCondition2D::~HyrReportFrameContactCondition2D() {
	clearHelpers();
}


void HyrReportFrameContactCondition2D::clearHelpers() {
	m_helpers.clear();
}


HyrReportFrameConditionSketches2D::Texts HyrReportFrameContactCondition2D::texts() const {
	return { tr("Contact conditions"), tr("No contact conditions assigned."), tr("<b>Nr.</b>"), tr("<b>Name</b>") };
}


// Gives out the map inside the report's project helper, not a copy, so a change made through the
// reference shows wherever the report uses these colours.
std::map<QString, QColor> & HyrReportFrameContactCondition2D::colors(HyrReportBase & report) const {
	return report.m_projectHelper.m_contactConditionColors;
}


void HyrReportFrameContactCondition2D::setUpSketch(V2D::ConstructionViewSetup2D & sketch,
												   const std::map<QString, QColor> & colors, const QString & name,
												   bool stored) const
{
	// the highlighting also applies to stored sketch settings, which keep their visibilities
	sketch.m_data.setContactConditionColors(HyrReportBase::highlightedStyles(colors, name));
	if (!stored)
		HyrReportBase::setupContactConditionSketch(sketch, colors, name);
}


void HyrReportFrameContactCondition2D::addBlock(const QString & name, const QString & number, QPaintDevice * device,
												double width)
{
	const HYGRION::ContactCond * condition = definitionByName(reportProject(m_report).m_conditions.m_kcList,
															  name.toStdString());
	// A name without a definition in the project leaves neither helper nor block.
	if (condition == nullptr)
		return;
	// The helper is stored before it makes items, since they point to its heading and table; the
	// unique_ptr keeps its address fixed when the vector grows.
	m_helpers.push_back(std::make_unique<HyrReportFrameContactConditionHelper>(m_report, m_textDocument));
	m_helpers.back()->createItems(*condition, number, this, device, true, width);
}
