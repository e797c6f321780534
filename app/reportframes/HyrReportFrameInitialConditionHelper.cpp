/*
 * Turns one initial condition into a heading, a range sketch and a table with a single value.
 * createItems() uses the condition's type as an index into a format table that gives the caption,
 * the unit to read the value in, a factor and the display pattern. The rows of that table must
 * therefore follow the order of the type enum.
 */
#include "HyrReportFrameInitialConditionHelper.h"

#include <HYGRION_Assignment.h>
#include <HYGRION_InitialCond.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportSettings.h"

namespace {

typedef HYGRION::InitialCond IC;

/*! How the value of one type is shown. */
struct ValueFormat {
	// Untranslated source text; it is translated when printed, and its context must equal the
	// class name for tr() to find it.
	const char *	m_caption;
	const char *	m_unit;
	// Applied after the conversion to m_unit: 0.12 m3/m3 times 100 is shown as 12 Vol%.
	double			m_factor;
	// UTF-8 because of the degree sign, hence fromUtf8() where it is used.
	const char *	m_format;
};

/*! The format of each type, by IC::condition_t. */
const ValueFormat FORMATS[IC::NUM_IC] = {
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial temperature"), "C", 1, "%L1 °C" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial moisture content"), "m3/m3", 100, "%L1 Vol%" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial moisture mass density"), "kg/m3", 1, "%L1 kg/m3" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial moisture mass"), "kg/kg", 100, "%L1 M%" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial relative humidity"), "%", 1, "%L1 %" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial capillary pressure"), "Pa", 1, "%L1 Pa" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial VOC mass density"), "mg/m3", 1, "%L1 mg/m3" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial solution mass density"), "kg/m3", 1, "%L1 kg/m3" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial solution content"), "m3/m3", 100, "%L1 Vol%" },
	{ QT_TRANSLATE_NOOP("HyrReportFrameInitialConditionHelper", "Initial salt mass density"), "kg/m3", 1, "%L1 kg/m3" }
};

} // namespace


HyrReportFrameInitialConditionHelper::HyrReportFrameInitialConditionHelper(QtVela::Report * report,
																		   QTextDocument * document) :
	HyrReportFrameHelperBase(report, document),
	m_heading(document, nullptr),
	m_sketch(report, document),
	m_table(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameInitialConditionHelper::createItems(const HYGRION::InitialCond & condition,
													   const HYGRION::Assignment & assignment,
													   QtVela::ReportFrameBase * frame, QPaintDevice * device,
													   bool itemFlag, double width, const QString & number)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const int d1 = m_report->textProperties().m_h1Descent;
	// The heading is HTML, so a name containing '<' or '&' must be escaped to appear as written.
	const QString name = QString::fromStdString(condition.m_name).toHtmlEscaped();
	// Number and name go into one arg() call, which replaces both places in a single pass; a name
	// containing "%1" is thus not mistaken for a placeholder.
	m_heading.setText(number.isEmpty() ? tr("<h3>Initial condition: %1</h3>").arg(name)
									   : tr("<h3>%1 - Initial condition: %2</h3>").arg(number, name));
	frame->addItem(new QtVela::ReportFrameItemTextFrame(&m_heading, device, width, d1, 0, false));

	addOutlinedRangeSketch(m_sketch, reportProjectHelper(m_report), assignment, frame, device, width);

	prepareReportTable(m_table, settings, 1, 2, 1, width, {});
	const int type = static_cast<int>(condition.m_type);
	// Both ends are tested before the value is used as an index.
	if (type >= 0 && type < IC::NUM_IC) {
		const ValueFormat & f = FORMATS[type];
		// A moisture mass of 0.085 kg/kg becomes 8.5 and is printed as M%.
		const double value = reportParameterValue(condition.m_value, f.m_unit) * f.m_factor;
		m_table.setCellText(0, 0, QString("<B>%1</B>").arg(tr(f.m_caption)), Qt::AlignCenter);
		m_table.setCellText(0, 1, QString::fromUtf8(f.m_format).arg(reportNumber(value, 'g', 6)), Qt::AlignCenter);
	}
	frame->addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, d1, 0, itemFlag));
}
