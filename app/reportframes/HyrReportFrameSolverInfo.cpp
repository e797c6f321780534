/*
 * Builds the report block of solver settings as a heading followed by a two-column table of labels
 * and values. An update empties the frame, reads settings, project and analysis through the shared
 * report helpers, fills the two member items and finally hands over to the base class. Two static
 * helpers turn the balance equation identifier and the duration into text.
 */
#include "HyrReportFrameSolverInfo.h"

#include <KOR_Time.h>
#include <KOR_UnitList.h>

#include <HYGRION_Project.h>

#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

namespace {

/*! True when 'text' contains 'word', ignoring case. */
bool containsNoCase(const std::string & text, const char * word) {
	return QString::fromStdString(text).contains(QLatin1String(word), Qt::CaseInsensitive);
}

} // namespace


HyrReportFrameSolverInfo::HyrReportFrameSolverInfo(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_caption(document, nullptr),
	m_table(document, false, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameSolverInfo::update(QPaintDevice * device, double width) {
	// Comes first because addItem() appends: a repeated update would otherwise list caption and
	// table twice.
	clearItems();
	const HyrReportSettings & settings = reportSettings(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	const int d2 = m_report->textProperties().m_h2Descent;
	const HYGRION::Init & init = project.m_init;

	m_caption.setText(QString("<h2>%1</h2>").arg(tr("Solver and project settings")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_caption, device, width, d2, 3 * d2, false));

	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = 2;
	layout.rows = 5;
	layout.width = width;
	layout.headerRows = 0;
	m_table.set(layout);
	m_table.setFixedColumnSizes({ 25, 75 });
	m_table.setOuterFrameWidth(0);
	m_table.setInnerFrameWidth(0);

	const std::string & module = init.m_balanceEquationModule;
	m_table.setCellText(0, 0, tr("Calculation method"), Qt::AlignLeft);
	m_table.setCellText(1, 0, calculationMethod(module), Qt::AlignLeft);

	// The switch alone is not enough: the module must name both heat and moisture. A heat-only
	// module therefore reads "switched off" even with the flag enabled.
	const bool ice = containsNoCase(module, "Heat") && containsNoCase(module, "Moisture")
					 && init.m_flag[HYGRION::Init::SF_USE_ICE].isEnabled();
	m_table.setCellText(0, 1, tr("Ice:"), Qt::AlignLeft);
	m_table.setCellText(1, 1, ice ? tr("Ice model switched on") : tr("Ice model switched off"), Qt::AlignLeft);

	// An empty name marks a parameter that is not set; the simulation then starts at second 0 of
	// the start year.
	const KOR::Parameter & start = init.m_interval.m_para[HYGRION::Interval::P_START];
	const double startSeconds = start.name.empty() ? 0 : start.value;
	const KOR::Time startTime(init.m_intPara[HYGRION::Init::SIP_START_YEAR].value, startSeconds);
	m_table.setCellText(0, 2, tr("Start time:"), Qt::AlignLeft);
	m_table.setCellText(1, 2, QString::fromStdString(startTime.toDateTimeFormat('.')), Qt::AlignLeft);

	m_table.setCellText(0, 3, tr("Project duration:"), Qt::AlignLeft);
	m_table.setCellText(1, 3, durationText(init.simulationDuration()), Qt::AlignLeft);

	QString dimension;
	switch (analysis.m_constructionType) {
		case HyrReportProjectHelper::PT_1DX : dimension = tr("1D in x direction"); break;
		case HyrReportProjectHelper::PT_1DY : dimension = tr("1D in y direction"); break;
		case HyrReportProjectHelper::PT_2D : dimension = tr("2D"); break;
		case HyrReportProjectHelper::PT_NONE : dimension = tr("Dimension not valid"); break;
	}
	m_table.setCellText(1, 4, dimension, Qt::AlignLeft);
	addItem(new QtVela::ReportFrameItemTable(&m_table, device, width, 3 * d2, 0, false));

	QtVela::ReportFrameBase::update(device, width);
}


QString HyrReportFrameSolverInfo::calculationMethod(const std::string & balanceEquationModule) {
	struct Equation {
		const char *	m_keyword;
		QString			m_word;
		QString			m_pure;
	};
	// The order here fixes the order of the words in the text, whatever their order in the
	// identifier. The array is not static, so tr() runs on each call and follows the translator
	// installed at that time.
	const Equation equations[] = {
		{ "Heat", tr("heat"), tr("Pure thermal calculation") },
		{ "Moisture", tr("moisture"), tr("Pure hygric calculation") },
		{ "Salt", tr("salt"), tr("Pure salt calculation") },
		{ "Pollutant", tr("VOC"), tr("Pure VOC calculation") },
		{ "Air", tr("air"), tr("Pure air calculation") }
	};
	QStringList words;
	QString pure;
	for (const Equation & e : equations) {
		if (containsNoCase(balanceEquationModule, e.m_keyword)) {
			words << e.m_word;
			// Each match overwrites the previous one, so this text is only meaningful when exactly
			// one word was found.
			pure = e.m_pure;
		}
	}
	if (words.size() == 1)
		return pure;
	QString text;
	// The distance to the end picks the separator. With heat, moisture and air, i = 0 adds ", ", i
	// = 1 adds " and " and i = 2 adds nothing: "heat, moisture and air calculation.". Without a
	// match only the suffix remains.
	for (int i = 0; i < words.size(); ++i) {
		text += words[i];
		if (i + 2 < words.size())
			text += ", ";
		else if (i + 2 == words.size())
			text += tr(" and ");
	}
	return text + tr(" calculation.");
}


QString HyrReportFrameSolverInfo::durationText(double seconds) {
	const char * unit = KOR::Time::suitableTimeUnit(seconds);
	double value = seconds;
	// Converts 'value' in place; 7200 s shown in h would read "2.00 h" in an English locale.
	KOR::UnitList::instance().convert(KOR::Unit("s"), KOR::Unit(unit), value);
	return QString("%1 %2").arg(reportNumber(value, 'f', 2), QString::fromLatin1(unit));
}
