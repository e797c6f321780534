#include "HyrReportFrameOutputAssignment2DHelper.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QString>

#include <HYGRION_KeywordList.h>
#include <HYGRION_OutputFile.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

/*! A text of the project in a rich-text cell: as stored, with markup characters escaped. */
QString projectText(const std::string & text) {
	return QString::fromStdString(text).toHtmlEscaped();
}

/*! The space and time types by their index (the keywords of the project file, which the
	English report prints as they stand).
*/
const char * const SPACE_TYPES[] = {
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Single"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Mean"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Integral"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Min"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Max")
};
const char * const TIME_TYPES[] = {
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "None"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Mean"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Integral"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Min"),
	QT_TRANSLATE_NOOP("HyrReportFrameOutputAssignment2DHelper", "Max")
};

/*! The translated type of the list, or the file keyword of the index (which throws for an index
	without keyword) beyond it.
*/
template <std::size_t N>
QString typeText(const char * const (&types)[N], const char * category, int index) {
	if (index >= 0 && static_cast<std::size_t>(index) < N)
		return QCoreApplication::translate("HyrReportFrameOutputAssignment2DHelper", types[index]);
	return QString::fromStdString(HYGRION::KeywordList::Keyword(category, index));
}

} // namespace


HyrReportFrameOutputAssignment2DHelper::HyrReportFrameOutputAssignment2DHelper(QtVela::Report * report,
																			   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


std::vector<double> HyrReportFrameOutputAssignment2DHelper::columnSizes(
	const std::vector<const HYGRION::OutputFile *> & outputs, QPaintDevice * device, double width) const
{
	std::vector<double> sizes{ 28, 18, 12, 12, 12, 18 };
	if (device == nullptr || width <= 0)
		return sizes;
	// Quantity names are words that cannot wrap ("MoistureMassDensity" ran across the column
	// border at the default report font): their column is as wide as the widest word of them
	// with the cell's padding (two average characters), taken from the name and grid columns,
	// which wrap, each down to 14 %.
	const QFontMetricsF metrics(m_table.defaultFont(), device);
	double widest = 0;
	for (const HYGRION::OutputFile * output : outputs)
		for (const QString & word : reportQuantityName(output->m_quantity).split(' ', Qt::SkipEmptyParts))
			widest = std::max(widest, metrics.horizontalAdvance(word));
	const double needed = std::ceil(100 * (widest + 2 * metrics.averageCharWidth()) / width);
	double extra = std::min(needed - sizes[1], (sizes[0] - 14) + (sizes[5] - 14));
	if (extra <= 0)
		return sizes;
	sizes[1] += extra;
	// half from each, the name column taking over what the narrower grid column cannot give
	const double fromGrid = std::min(sizes[5] - 14, std::floor(extra / 2));
	sizes[5] -= fromGrid;
	sizes[0] -= extra - fromGrid;
	return sizes;
}


void HyrReportFrameOutputAssignment2DHelper::createItems(const std::vector<const HYGRION::OutputFile *> & outputs,
														 QtVela::ReportFrameBase * frame, QPaintDevice * device,
														 bool itemFlag, double width)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;

	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = 6;
	layout.rows = static_cast<unsigned int>(outputs.size()) + 1;
	layout.headerRows = 1;
	layout.width = width;
	m_table.set(layout);
	m_table.setFixedColumnSizes(columnSizes(outputs, device, width));

	const QString heads[] = { tr("<b>Name</b>"), tr("<b>Quantity</b>"), tr("<b>Unit</b>"), tr("<b>Space type</b>"),
							  tr("<b>Time type</b>"), tr("<b>Grid</b>") };
	for (unsigned int col = 0; col < 6; ++col)
		m_table.setCellText(col, 0, heads[col], Qt::AlignCenter);

	unsigned int row = 1;
	for (const HYGRION::OutputFile * output : outputs) {
		m_table.setCellText(0, row, projectText(output->m_name), Qt::AlignLeft);
		m_table.setCellText(1, row, reportQuantityName(output->m_quantity).toHtmlEscaped(), Qt::AlignLeft);
		m_table.setCellText(2, row, output->m_valueUnit.empty() ? QString("-") : projectText(output->m_valueUnit),
							Qt::AlignCenter);
		// read or edited projects always have both types
		m_table.setCellText(3, row, typeText(SPACE_TYPES, "OutputFile::space_type_t", output->m_spaceType),
							Qt::AlignCenter);
		m_table.setCellText(4, row, typeText(TIME_TYPES, "OutputFile::time_type_t", output->m_timeType),
							Qt::AlignCenter);
		m_table.setCellText(5, row, projectText(output->m_gridName), Qt::AlignLeft);
		++row;
	}
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, 2 * d1, 0, itemFlag));
}
