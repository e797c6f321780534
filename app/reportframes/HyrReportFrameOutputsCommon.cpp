/*
 * Builds the parts of the outputs section that do not depend on the number of dimensions, and adds
 * them to the frame that owns the object. A layout starts with addLeadingItems(), which regroups
 * the assignments; the frame then walks m_areaGroups and calls addAssignmentCaption() and
 * addGroupOutputTable() for each group. Groups carry output names only, which outputsNamed()
 * resolves to the project's definitions. The text frames and tables behind the items are members
 * or held by pointer here, so they keep their addresses while the items refer to them.
 */
#include "HyrReportFrameOutputsCommon.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include <KOR_Exception.h>

#include <HYGRION_Interval.h>
#include <HYGRION_OutputFile.h>
#include <HYGRION_OutputGrid.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

/*! A duration above this (s) is an open end and printed as "-". */
const double OPEN_DURATION = 1e15;

} // namespace


HyrReportFrameOutputsCommon::HyrReportFrameOutputsCommon(QtVela::ReportFrameBase * frame, QtVela::Report * report,
														 QTextDocument * document, const char * context) :
	m_caption(document, nullptr),
	m_gridsCaption(document, nullptr),
	m_wholeConstructionCaption(document, nullptr),
	m_areasCaption(document, nullptr),
	m_noGridsText(document, nullptr),
	m_noWholeConstructionText(document, nullptr),
	m_noAreasText(document, nullptr),
	m_gridTable(document, true, QSize(-1, -1), nullptr),
	m_frame(frame),
	m_report(report),
	m_document(document),
	m_context(context)
{
	// Grouping already here lets a frame read m_areaGroups in its own constructor, before any
	// layout; the two-dimensional frame numbers its sketches that way.
	refreshGroups();
}


QString HyrReportFrameOutputsCommon::tr(const char * text) const {
	// The context is chosen at run time, so a text used here is looked up separately under the
	// class name of each frame.
	return QCoreApplication::translate(m_context, text);
}


void HyrReportFrameOutputsCommon::refreshGroups() {
	const HyrReportBase * report = dynamic_cast<const HyrReportBase *>(m_report);
	// The groups come from the project helper of HyrReportBase, so a report of another class
	// cannot be used here.
	QTVELA_ASSERT(report != nullptr);
	const HYGRION::Disc & grid = reportProject(m_report).m_discretization;
	// The last argument selects the assignments over the whole construction; the call below takes
	// the others from the same list and grid.
	m_wholeConstructionGroups = HyrReportBase::outputGroups(report->m_projectHelper.m_assignments, grid, true);
	m_areaGroups = HyrReportBase::outputGroups(report->m_projectHelper.m_assignments, grid, false);
}


void HyrReportFrameOutputsCommon::addLeadingItems(QPaintDevice * device, double width) {
	reportSettings(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	QtVela::ReportFrameBase * f = m_frame;

	refreshGroups();
	m_assignmentCaptions.clear();
	m_groupOutputTables.clear();
	// Unlike the tables of the area groups this one survives from layout to layout; createItems()
	// replaces its rows.
	if (m_wholeConstructionOutputTable == nullptr)
		m_wholeConstructionOutputTable = std::make_unique<HyrReportFrameOutputAssignment2DHelper>(m_report, m_document);

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Outputs")));
	f->addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d1, 3 * d1, false));

	m_gridsCaption.setText(QString("<h3>%1</h3>").arg(tr("Output grids")));
	f->addItem(new QtVela::ReportFrameItemTextFrame(&m_gridsCaption, device, width, d1, 2 * d1, false));
	if (project.m_outputs.m_grids.empty()) {
		m_noGridsText.setText(tr("No output grids defined."));
		f->addItem(new QtVela::ReportFrameItemTextFrame(&m_noGridsText, device, width, d1, 0, false));
	}
	else {
		fillGridTable(project.m_outputs.m_grids, width);
		f->addItem(new QtVela::ReportFrameItemTable(&m_gridTable, device, width, 2 * d1, 0, true));
	}

	m_wholeConstructionCaption.setText(QString("<h3>%1</h3>").arg(tr("Outputs for whole construction")));
	f->addItem(new QtVela::ReportFrameItemTextFrame(&m_wholeConstructionCaption, device, width, d1, 2 * d1, false));
	if (m_wholeConstructionGroups.empty()) {
		m_noWholeConstructionText.setText(tr("No outputs assigned to the whole construction."));
		f->addItem(new QtVela::ReportFrameItemTextFrame(&m_noWholeConstructionText, device, width, d1, 0, false));
	}
	else {
		// every group over the whole construction (they differ in their planes or points)
		QStringList names;
		// The names of all groups go into one list, so the section has a single table. A name
		// occurring in several groups does no harm, as outputsNamed() returns each output once.
		for (const HyrReportBase::OutputGroup & group : m_wholeConstructionGroups)
			names << group.names;
		m_wholeConstructionOutputTable->createItems(outputsNamed(project, names), f, device, true, width);
	}

	m_areasCaption.setText(QString("<h3>%1</h3>").arg(tr("Outputs for assigned areas")));
	f->addItem(new QtVela::ReportFrameItemTextFrame(&m_areasCaption, device, width, d1, 2 * d1, false));
	if (m_areaGroups.empty()) {
		m_noAreasText.setText(tr("No additional area-based output assignments."));
		f->addItem(new QtVela::ReportFrameItemTextFrame(&m_noAreasText, device, width, d1, 0, false));
	}
}


void HyrReportFrameOutputsCommon::addAssignmentCaption(int n, QPaintDevice * device, double width) {
	const int d1 = m_report->textProperties().m_h1Descent;
	// Held by pointer because the item keeps the address of the text frame, which must not move
	// when the vector grows for the next group.
	m_assignmentCaptions.push_back(std::make_unique<QtVela::TextFrame>(m_document, nullptr));
	QtVela::TextFrame * caption = m_assignmentCaptions.back().get();
	caption->setText(tr("<h3>Assignment No. %1</h3>").arg(n));
	m_frame->addItem(new QtVela::ReportFrameItemTextFrame(caption, device, width, d1, 2 * d1, false));
}


void HyrReportFrameOutputsCommon::addGroupOutputTable(const HyrReportBase::OutputGroup & group, QPaintDevice * device,
													  double width)
{
	// The helper is stored rather than local, since the item it adds refers to its table until the
	// frame clears its items.
	m_groupOutputTables.push_back(std::make_unique<HyrReportFrameOutputAssignment2DHelper>(m_report, m_document));
	m_groupOutputTables.back()->createItems(outputsNamed(reportProject(m_report), group.names), m_frame, device, true,
											width);
}


std::unique_ptr<QtVela::Table> HyrReportFrameOutputsCommon::newPlaceTable(unsigned int rows, double width) const {
	// A copy of the configured table layout; the changes below stay out of the settings.
	QtVela::TablePrepare layout = reportSettings(m_report).m_tablePrepare;
	layout.columns = 2;
	layout.rows = rows;
	layout.headerRows = 1;
	layout.width = width;
	auto table = std::make_unique<QtVela::Table>(m_document, true, QSize(-1, -1), nullptr);
	table->set(layout);
	table->setFixedColumnSizes({ 45, 55 });
	return table;
}


QString HyrReportFrameOutputsCommon::timeText(double seconds) {
	// The unit is chosen by magnitude while the signed value is divided, so a negative time keeps
	// its sign: -7200 s gives -2 h.
	const double magnitude = std::fabs(seconds);
	// Both limits belong to hours: 3600 s is 1 h and 86400 s is 24 h, while 172800 s is 2 d and
	// 1800 s is 30 min.
	if (magnitude >= 3600 && magnitude <= 86400)
		return QString("%1 %2").arg(reportNumber(seconds / 3600, 'g', 6), "h");
	if (magnitude > 86400)
		return QString("%1 %2").arg(reportNumber(seconds / 86400, 'g', 6), "d");
	return QString("%1 %2").arg(reportNumber(seconds / 60, 'g', 6), "min");
}


std::vector<const HYGRION::OutputFile *> HyrReportFrameOutputsCommon::outputsNamed(const HYGRION::Project & project,
																				   const QStringList & names)
{
	// The pointers lead into the project's m_outputDefinitions and hold only as long as that list
	// is not changed.
	std::vector<const HYGRION::OutputFile *> outputs;
	for (const HYGRION::OutputFile & output : project.m_outputs.m_outputDefinitions) {
		const QString name = QString::fromStdString(output.m_name);
		if (!names.contains(name, Qt::CaseSensitive))
			continue;
		// Of several definitions with the same name the first one is taken.
		const bool listed = std::any_of(outputs.begin(), outputs.end(),
										[&output](const HYGRION::OutputFile * o) { return o->m_name == output.m_name; });
		if (!listed)
			outputs.push_back(&output);
	}
	return outputs;
}


void HyrReportFrameOutputsCommon::fillGridTable(const std::vector<HYGRION::OutputGrid> & grids, double width) {
	const HyrReportSettings & settings = reportSettings(m_report);
	// One header row plus at least one row per grid. Grids with 2, 0 and 3 intervals give 1 + 2 +
	// 1 + 3 = 7 rows, of which the loop below fills 1 to 5 and leaves 6 empty.
	unsigned int rows = 1;
	for (const HYGRION::OutputGrid & grid : grids)
		rows += static_cast<unsigned int>(std::max<std::size_t>(grid.m_intervals.size(), 1));

	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = 4;
	layout.rows = rows;
	layout.headerRows = 1;
	layout.width = width;
	QtVela::Table & t = m_gridTable;
	t.set(layout);
	t.setFixedColumnSizes({ 40, 20, 20, 20 });
	t.setCellText(0, 0, tr("<b>Name</b>"), Qt::AlignCenter);
	t.setCellText(1, 0, tr("<b>Start time</b>"), Qt::AlignCenter);
	t.setCellText(2, 0, tr("<b>Duration</b>"), Qt::AlignCenter);
	t.setCellText(3, 0, tr("<b>Step size</b>"), Qt::AlignCenter);

	// a grid without intervals counts one row but fills none: the empty rows end the table
	unsigned int row = 1;
	for (const HYGRION::OutputGrid & grid : grids) {
		// setupIntervals() works on a copy, so printing does not alter the project's grid. After
		// an exception the copy may be half changed, which is why it is taken afresh.
		HYGRION::OutputGrid chained = grid;
		try {
			chained.setupIntervals();
		}
		catch (KOR::Exception &) {
			// intervals that cannot be chained are shown as stored
			chained = grid;
		}
		// 'row' runs on across the grids while 'i' restarts with each, so the name stands only
		// beside a grid's first interval.
		for (std::size_t i = 0; i < chained.m_intervals.size(); ++i, ++row) {
			const HYGRION::Interval & interval = chained.m_intervals[i];
			if (i == 0)
				t.setCellText(0, row, QString::fromStdString(grid.m_name).toHtmlEscaped(), Qt::AlignLeft);
			t.setCellText(1, row, timeText(interval.m_para[HYGRION::Interval::P_START].value), Qt::AlignCenter);
			const KOR::Parameter & duration = interval.m_para[HYGRION::Interval::P_DURATION];
			// A duration parameter without a name counts as open too, whatever its value.
			const bool open = duration.name.empty() || duration.value > OPEN_DURATION;
			t.setCellText(2, row, open ? QString("-") : timeText(duration.value), Qt::AlignCenter);
			t.setCellText(3, row, timeText(interval.m_para[HYGRION::Interval::P_STEPSIZE].value), Qt::AlignCenter);
		}
	}
}
