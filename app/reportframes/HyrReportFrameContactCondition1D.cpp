/*
 * Builds the contact-condition section along one axis from a single pass over the assignments.
 * That pass numbers the condition names and collects the sketch markers, so dashed lines and
 * printed blocks share their numbers. The markers feed one sketch; the names then lead to the
 * definitions in the project, and each usable definition is printed by a helper of its own. Items
 * point to text frames and helpers held by the frame, so update drops old items before old
 * helpers.
 */
#include "HyrReportFrameContactCondition1D.h"

#include <string>

#include <QList>
#include <QStringList>

#include <HYGRION_Assignment.h>
#include <HYGRION_ContactCond.h>
#include <HYGRION_Project.h>

#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"

HyrReportFrameContactCondition1D::HyrReportFrameContactCondition1D(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_message(document, nullptr),
	m_sketch(report, document)
{
}


HyrReportFrameContactCondition1D::~HyrReportFrameContactCondition1D() {
	clearHelpers();
}


void HyrReportFrameContactCondition1D::clearHelpers() {
	m_helpers.clear();
}


void HyrReportFrameContactCondition1D::update(QPaintDevice * device, double width) {
	// the items of an earlier update refer to the helpers: they go first
	clearItems();
	const int d1 = m_report->textProperties().m_h1Descent;
	m_caption.setText(QString("<h3>%1</h3>").arg(tr("Contact conditions")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 0, false));
	reportSettings(m_report);
	clearHelpers();

	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const std::vector<HYGRION::Assignment> & assignments = analysis.m_assignments[HYGRION::Assignment::ST_CONTACTCOND];
	if (assignments.empty()) {
		m_message.setText(QString("%1").arg(tr("No contact conditions used.")));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_message, device, width, d1, 0, false));
		QtVela::ReportFrameBase::update(device, width);
		return;
	}

	const std::vector<double> widths = analysis.coordinates1D().m_data;
	const HyrReportProjectHelper::projectType_t type = analysis.m_constructionType;
	const bool alongX = type == HyrReportProjectHelper::PT_1DX;
	// Without a usable axis or element widths no position can be computed: markers and sketch are
	// left out, while the names are still numbered and their blocks printed.
	const bool oneDimensional = (alongX || type == HyrReportProjectHelper::PT_1DY) && !widths.empty();

	// numbers in the order of the first assignment of each name
	std::vector<std::string> names;
	QList<QtVela::ConstructionGraphicsSceneBase::LineMarker> markers;
	for (const HYGRION::Assignment & a : assignments) {
		// The linear search keeps the first-seen order. A name is registered before the side and
		// range checks below, so a condition whose contact cannot be drawn still has its number
		// and block.
		std::size_t k = 0;
		while (k < names.size() && names[k] != a.m_referenceName)
			++k;
		if (k == names.size())
			names.push_back(a.m_referenceName);
		const HYGRION::Range & r = a.m_range;
		// the element whose side holds the contact, and the element whose far edge that side is
		long long element = 0;
		long long edgeOf = 0;
		const HYGRION::Assignment::location_t side = a.m_location;
		// A left (or bottom) side is the far edge of the preceding element: the left of element 3
		// and the right of element 2 both give edgeOf 2, hence one position. For element 0 edgeOf
		// is -1, the start of the construction.
		if (alongX ? side == HYGRION::Assignment::SL_LEFT : side == HYGRION::Assignment::SL_BOTTOM) {
			element = alongX ? r.x1 : r.y1;
			edgeOf = element - 1;
		}
		else if (alongX ? side == HYGRION::Assignment::SL_RIGHT : side == HYGRION::Assignment::SL_TOP) {
			element = alongX ? r.x2 : r.y2;
			edgeOf = element;
		}
		else
			continue;
		// a contact of an element past the construction has no place in the sketch
		if (!oneDimensional || element >= static_cast<long long>(widths.size()))
			continue;
		QtVela::ConstructionGraphicsSceneBase::LineMarker marker;
		marker.m_pos = farEdgeOfElement(widths, edgeOf);
		marker.m_pen = QPen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
		marker.m_text = QString("%1").arg(k + 1);
		markers.append(marker);
	}

	if (oneDimensional) {
		m_sketch.setLineMarkers(markers);
		m_sketch.setVisibleItems(2);
		m_sketch.addConstructionView(this, device, false, width);
	}

	const std::vector<HYGRION::ContactCond> & conditions = reportProject(m_report).m_conditions.m_kcList;
	for (std::size_t i = 0; i < names.size(); ++i) {
		const HYGRION::ContactCond * condition = definitionByName(conditions, names[i]);
		// A name without a usable definition is skipped but keeps its number: if the second of
		// three names is undefined, the blocks carry 1 and 3.
		if (condition != nullptr && !condition->m_name.empty()) {
			m_helpers.push_back(std::make_unique<HyrReportFrameContactConditionHelper>(m_report, m_textDocument));
			m_helpers.back()->createItems(*condition, QString("%1").arg(i + 1), this, device, true, width);
		}
	}
	QtVela::ReportFrameBase::update(device, width);
}
