/*
 * Provides the building blocks from which a frost-risk frame is put together: a gate that decides
 * whether the assessment goes on, the lookup of the result files, the pairing of values with
 * elements, and the message tables. A caller stops when addIntroduction returns false or
 * readOutput returns a text, since the reason is then either already in the frame or has to be
 * shown with addErrorTable. All tables take the same path through prepareTable and addTable. The
 * object keeps no results; text frames and tables belong to the caller and must outlive the items
 * that point to them.
 */
#include "HyrReportFrostRiskCheck.h"

#include <algorithm>

#include <QCoreApplication>

#include <KOR_StringUtils.h>

#include <HYGRION_Project.h>

#include <QtVela_Locale.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include <RESFILE_ResFile.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

const char * const HyrReportFrostRiskCheck::ICE_CHECK_FILE = "Internal_IceCheckIntegral.h6o";


// The spacing is read once here, so an object kept across a change of the text properties would go
// on using the old value. The frame must already have its report.
HyrReportFrostRiskCheck::HyrReportFrostRiskCheck(QtVela::ReportFrameBase * frame, const char * context) :
	m_frame(frame),
	m_context(context),
	m_s(frame->report()->textProperties().m_h2Descent)
{
}


QString HyrReportFrostRiskCheck::tr(const char * text) const {
	return QCoreApplication::translate(m_context, text);
}


bool HyrReportFrostRiskCheck::addIntroduction(QPaintDevice * device, double width, QtVela::TextFrame & caption,
											  QtVela::TextFrame & text, QtVela::Table & table) const
{
	const HYGRION::Project & project = reportProject(m_frame->report());
	const std::string & module = project.m_init.m_balanceEquationModule;
	// A module named "HeatTransport" stops here, "HeatMoistureTransport" goes on, and so does a
	// name that contains neither word.
	if (KOR::string_nocase_find(module, "Heat") != std::string::npos
		&& KOR::string_nocase_find(module, "Moisture") == std::string::npos)
	{
		// Returns before the caption is set, so this message stands without a heading.
		addMessage(device, width, text, tr("This is a pure thermal simulation. No moisture related assessments are possible."));
		return false;
	}

	caption.setText(QString("<h2>%1</h2>").arg(tr("Check for frost risk")));
	m_frame->addItem(new QtVela::ReportFrameItemTextFrame(&caption, device, width, m_s, 3 * m_s, false));

	if (project.m_assessment.m_assessmentTypes.count(HYGRION::Assessment::IceCriteriaDIN4108) == 0) {
		// the second line names the menu entry and stays untranslated
		addTwoLineTable(device, width, table, tr("Assessment for freezing is not activated."),
						"Please activate it (menu: Reports - Assessment settings) and start simulation (again).", 0, 0);
		return false;
	}
	return true;
}


void HyrReportFrostRiskCheck::addMessage(QPaintDevice * device, double width, QtVela::TextFrame & text,
										 const QString & message) const
{
	text.setText(message);
	m_frame->addItem(new QtVela::ReportFrameItemTextFrame(&text, device, width, 2 * m_s, 3 * m_s, false));
}


void HyrReportFrostRiskCheck::addCriterionText(QPaintDevice * device, double width, QtVela::TextFrame & text) const {
	addMessage(device, width, text,
			   tr("According to DIN 4108-3 D, a construction is at risk of frost damage if the degree of saturation at "
				  "any point is higher than 30% while the temperature is lower than -5°C.")
			   + tr(" Damage can occur if the material in such an area is not frost resistant."));
}


QString HyrReportFrostRiskCheck::readOutput(const KOR::Path & resultsDir, RESFILE::ResFile & output,
											KOR::Path & geoFile) const
{
	// without a saved project there is no results folder (and no relative path is tried)
	const KOR::Path file = resultsDir.isValid() ? resultsDir / ICE_CHECK_FILE : KOR::Path();
	if (!file.isValid() || !file.isFile())
		return tr("Freezing output data not doesn't exist.");
	output.read(file, false, nullptr);
	// Up to this point geoFile is untouched, and after the last check it may hold a path that
	// leads nowhere. Use it only if the returned text is empty.
	if (output.m_timepoints.empty())
		return tr("Freezing output data not valid (no time points).");
	geoFile = output.m_geoFileName;
	// A relative name is taken from the folder of the output file, not from the working directory:
	// "geo.x" next to "results/out" becomes "results/geo.x".
	if (geoFile.isValid() && !geoFile.isAbsolute())
		geoFile = file.parentPath() / geoFile;
	if (!geoFile.isValid() || !geoFile.isFile())
		return tr("Freezing output data not valid (no geo file).");
	return QString();
}


std::vector<std::pair<std::size_t, const RESFILE::GeoFile::Element *>> HyrReportFrostRiskCheck::elementColumns(
		const RESFILE::ResFile & output, const RESFILE::GeoFile & geo)
{
	std::vector<std::pair<std::size_t, const RESFILE::GeoFile::Element *>> columns;
	// With 500 listed elements and one value per row the count is 1, so no column beyond the data
	// is returned.
	const std::size_t count = std::min<std::size_t>(output.m_nums.size(), output.m_nValues);
	for (std::size_t k = 0; k < count; ++k) {
		const unsigned int element = output.m_nums[k];
		// The element number is used as the row in the element table, and numbers beyond its end
		// are skipped. The result can therefore have gaps, which is why the original column k is
		// stored. The pointers lead into geo, which must stay alive and unchanged.
		if (element < geo.m_elements.size())
			columns.push_back({ k, &geo.m_elements[element] });
	}
	return columns;
}


QString HyrReportFrostRiskCheck::millimetres(double metres) {
	// A length of 0.0125 m becomes 12.5, with the decimal sign of the locale.
	return QtVela::Locale().toString(metres * 1000, 'f', 1);
}


void HyrReportFrostRiskCheck::addErrorTable(QPaintDevice * device, double width, QtVela::Table & table,
											const QString & error) const
{
	addTwoLineTable(device, width, table, tr("Error in freezing assessment."), error, 0, 0);
}


void HyrReportFrostRiskCheck::addNoAreaTable(QPaintDevice * device, double width, QtVela::Table & table) const {
	// Frame widths 2 and 1 give this result visible lines, while the error and notice tables pass
	// 0 for both.
	addTwoLineTable(device, width, table, tr("No area with frost risk found."),
					tr("Construction fulfills the frost criterion."), 2, 1);
}


void HyrReportFrostRiskCheck::prepareTable(QtVela::Table & table, unsigned int columns, unsigned int rows, double width,
										   const std::vector<double> & columnSizes, double outerFrame,
										   double innerFrame) const
{
	// Works on a copy, so the adjustments do not reach the report settings shared with other
	// tables.
	QtVela::TablePrepare layout = reportSettings(m_frame->report()).m_tablePrepare;
	layout.columns = columns;
	layout.rows = rows;
	layout.width = width;
	layout.headerRows = 0;
	table.set(layout);
	// Expects one size per column, as in 25 and 75 for two columns.
	table.setFixedColumnSizes(columnSizes);
	table.setOuterFrameWidth(outerFrame);
	table.setInnerFrameWidth(innerFrame);
}


void HyrReportFrostRiskCheck::addTable(QPaintDevice * device, double width, QtVela::Table & table) const {
	m_frame->addItem(new QtVela::ReportFrameItemTable(&table, device, width, 3 * m_s, 0, false));
}


void HyrReportFrostRiskCheck::addTwoLineTable(QPaintDevice * device, double width, QtVela::Table & table,
											  const QString & first, const QString & second, double frame,
											  double innerFrame) const
{
	prepareTable(table, 2, 2, width, { 25, 75 }, frame, innerFrame);
	// Cells are addressed by column, then row: this joins both columns of row 0, and the next
	// merge does the same for row 1. The text goes into the left cell of each pair.
	table.mergeCells(0, 0, 2, 1);
	table.setCellText(0, 0, first, Qt::AlignLeft);
	table.mergeCells(0, 1, 2, 1);
	table.setCellText(0, 1, second, Qt::AlignLeft);
	addTable(device, width, table);
}
