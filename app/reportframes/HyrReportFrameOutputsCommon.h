#ifndef HyrReportFrameOutputsCommonH
#define HyrReportFrameOutputsCommonH

#include <memory>
#include <vector>

#include <QString>
#include <QStringList>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportBase.h"
#include "HyrReportFrameOutputAssignment2DHelper.h"

class QPaintDevice;

namespace HYGRION {
	class OutputFile;
	class OutputGrid;
	class Project;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! What the outputs frames of the one- and two-dimensional input reports share: the caption,
	the table of the output grids with their intervals, the outputs of the whole construction,
	the caption of the assigned areas, and per place of the construction ("area group") its
	numbered caption and its output table. The frames add the place itself (table and sketch)
	between caption and output table.

	The object belongs to one frame, adds its items to that frame and translates its texts in
	the frame's context (its class name). GUI thread only.
*/
class HyrReportFrameOutputsCommon {
public:
	/*! Items go to 'frame', whose report must be an input report with a project; texts are
		translated in 'context', which must outlive the object. Builds the text frames and the
		grid table on the report's document and refreshes the groups.
	*/
	HyrReportFrameOutputsCommon(QtVela::ReportFrameBase * frame, QtVela::Report * report, QTextDocument * document,
								const char * context);

	/*! The translation of 'text' in the frame's context. */
	QString tr(const char * text) const;

	/*! Groups the output assignments of the report's analysis anew (HyrReportBase::outputGroups):
		those over the whole construction and those of every other place.
	*/
	void refreshGroups();

	/*! Start of a layout: refreshes the groups, deletes the captions and output tables of the
		area groups of the previous layout (the frame must have dropped its items first) and
		creates the whole-construction output table once. Then appends the items up to the
		caption of the assigned areas: frame caption, grid caption with the grid table or its
		message, the caption of the whole construction with its output table or its message,
		the caption of the areas and, without area groups, its message.
	*/
	void addLeadingItems(QPaintDevice * device, double width);
	/*! The caption "Assignment No. n" of an area group. */
	void addAssignmentCaption(int n, QPaintDevice * device, double width);
	/*! The output table of an area group. */
	void addGroupOutputTable(const HyrReportBase::OutputGroup & group, QPaintDevice * device, double width);

	/*! A new table of a place (position and size) on the report's document: two columns of
		45 and 55 % of 'width', 'rows' rows, the first a header row.
	*/
	std::unique_ptr<QtVela::Table> newPlaceTable(unsigned int rows, double width) const;

	/*! A time in s as the grid table prints it: "<t/3600> h" from 3600 to 86400 s (inclusive),
		"<t/86400> d" above, "<t/60> min" below (by magnitude), six significant digits.
	*/
	static QString timeText(double seconds);
	/*! The outputs of 'project' whose names are among 'names', in the project's order, each
		once.
	*/
	static std::vector<const HYGRION::OutputFile *> outputsNamed(const HYGRION::Project & project,
																 const QStringList & names);

	QtVela::TextFrame		m_caption;
	QtVela::TextFrame		m_gridsCaption;
	QtVela::TextFrame		m_wholeConstructionCaption;
	QtVela::TextFrame		m_areasCaption;
	QtVela::TextFrame		m_noGridsText;
	QtVela::TextFrame		m_noWholeConstructionText;
	QtVela::TextFrame		m_noAreasText;
	/*! The output grids, one row per interval. */
	QtVela::Table			m_gridTable;
	/*! The groups of outputs over the whole construction. */
	std::vector<HyrReportBase::OutputGroup>		m_wholeConstructionGroups;
	/*! The groups of every other place, in print order (sorted by their output names). */
	std::vector<HyrReportBase::OutputGroup>		m_areaGroups;
	/*! Per area group of the last layout its caption and its output table. */
	std::vector<std::unique_ptr<QtVela::TextFrame>>							m_assignmentCaptions;
	std::vector<std::unique_ptr<HyrReportFrameOutputAssignment2DHelper>>	m_groupOutputTables;
	/*! The outputs of all whole-construction groups; made at the first layout. */
	std::unique_ptr<HyrReportFrameOutputAssignment2DHelper>					m_wholeConstructionOutputTable;

private:
	/*! Fills the grid table for the project's grids. */
	void fillGridTable(const std::vector<HYGRION::OutputGrid> & grids, double width);

	QtVela::ReportFrameBase *	m_frame;
	QtVela::Report *			m_report;
	QTextDocument *				m_document;
	const char *				m_context;
};

#endif // HyrReportFrameOutputsCommonH
