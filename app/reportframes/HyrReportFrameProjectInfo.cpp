/*
 * Prints the project data as a borderless table of two columns, followed by the description and
 * the comment where there are any. update() fills the member table and text frames from the
 * report's project and adds items that refer to them. Since these members are reused for each
 * layout, the old items are cleared before anything is refilled. Empty fields take no row, and a
 * heading appears only if a text follows it.
 */
#include "HyrReportFrameProjectInfo.h"

#include <HYGRION_Project.h>

#include <QtVela_FormatTags.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

HyrReportFrameProjectInfo::HyrReportFrameProjectInfo(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	// adaptive: a long project name or variant wraps within the page instead of running past it
	m_table(document, true, QSize(-1, -1), nullptr),
	m_descriptionCaption(document, nullptr),
	m_descriptionText(document, nullptr),
	m_commentText(document, nullptr)
{
}


void HyrReportFrameProjectInfo::update(QPaintDevice * device, double width) {
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const QtVela::FormatTags tag = settings.m_captionFormatTag;
	const QtVela::FormatTags smallerTag = QtVela::smallerFormatTag(tag);
	const HYGRION::Project & project = reportProject(m_report);
	const QtVela::TextProperties & text = m_report->textProperties();

	struct Field {
		QString				m_label;
		QString				m_value;
		QtVela::FormatTags	m_tag;
	};
	// the information fields are plain text: a "<" or "&" in a name is printed as it stands
	const Field fields[] = {
		{ tr("Project:"), QString::fromStdString(project.m_projectName).toHtmlEscaped(), tag },
		{ tr("Variant:"), QString::fromStdString(project.m_constructionID).toHtmlEscaped(), tag },
		{ tr("User:"), QString::fromStdString(project.m_userName).toHtmlEscaped(), smallerTag },
		{ tr("Company:"), QString::fromStdString(project.m_company).toHtmlEscaped(), smallerTag }
	};
	// Starts with the title and the blank line, then adds a row per field with a value. The test
	// must match the one in the filling loop, or rows would be missing or left over. With only
	// project and user set there are 4 rows, and the fields fill rows 2 and 3.
	unsigned int rows = 2;
	for (const Field & f : fields)
		if (!f.m_value.isEmpty())
			++rows;

	// The table outlives a layout, so the cells and merges of the last one go first; the number of
	// rows may differ this time.
	m_table.clear();
	m_table.setTableSize(QSize(static_cast<int>(width), m_report->pageSize().height()));
	m_table.setColumnsRows(2, rows, 0);
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);
	m_table.setSpacing(0);
	m_table.setMargin(0);
	m_table.setBackgroundColor(Qt::white, true);

	// The title spans both columns; otherwise it would have to fit into the label column.
	m_table.mergeCells(0, 0, 2, 1);
	m_table.setCellText(0, 0, QtVela::htmlCaptionFormat(tr("Project data"), tag), Qt::AlignLeft);
	// a blank line of caption height
	m_table.mergeCells(0, 1, 2, 1);
	m_table.setCellText(0, 1, QtVela::htmlCaptionFormat(tr(" "), tag), Qt::AlignLeft);
	unsigned int row = 2;
	for (const Field & f : fields) {
		if (f.m_value.isEmpty())
			continue;
		m_table.setCellText(0, row, QtVela::htmlCaptionFormat(f.m_label, f.m_tag), Qt::AlignLeft);
		m_table.setCellText(1, row, QtVela::htmlCaptionFormat(f.m_value, f.m_tag), Qt::AlignLeft);
		// Spacing and margin of the table are 0, so this margin alone sets the value apart from
		// its label.
		m_table.cell(1, row).setLeftMargin(text.m_lineDescent);
		// Advances only for printed fields, so that skipped ones leave no gap.
		++row;
	}
	addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, 3 * text.m_h2Descent, 0, false));

	// the comment is the description the user typed in the assistant or the project view
	const bool withDescription = !project.m_description.empty();
	// A comment identical to the description is left out, as the same text would be printed twice.
	const bool withComment = !project.m_comment.empty() && project.m_comment != project.m_description;
	// One heading serves both texts, so it is also printed when only the comment is present.
	if (withDescription || withComment) {
		m_descriptionCaption.setText(QString("<h2>%1</h2>").arg(tr("Description")));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_descriptionCaption, device, width, text.m_h2Descent, 0, false));
	}
	if (withDescription) {
		m_descriptionText.setText(QString::fromStdString(project.m_description));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_descriptionText, device, width, text.m_h2Descent, 0, false));
	}
	if (withComment) {
		m_commentText.setText(QString::fromStdString(project.m_comment));
		addItem(new QtVela::ReportFrameItemTextFrame(&m_commentText, device, width, text.m_h2Descent, 0, false));
	}
	// Comes last, when the items of this layout have all been added.
	QtVela::ReportFrameBase::update(device, width);
}
