#include "HyrReportHelperFunctions.h"

#include <algorithm>
#include <exception>

#include <QString>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_Project.h>

#include <QtVela_Assert.h>
#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_Locale.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_Table.h>

#include "HyrReportBase.h"
#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportSettings.h"

HyrReportSettings & reportSettings(const QtVela::Report * report) {
	HyrReportSettings * derivedSettings = dynamic_cast<HyrReportSettings *>(report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	return *derivedSettings;
}


const HYGRION::Project & reportProject(const QtVela::Report * report) {
	const HYGRION::Project * project = nullptr;
	if (const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report))
		project = base->m_project;
	else if (const HyrReportLocationClimate * climate = dynamic_cast<const HyrReportLocationClimate *>(report))
		project = climate->m_project;
	QTVELA_ASSERT(project != nullptr);
	return *project;
}


const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report) {
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	return base->m_projectHelper;
}


QString reportNumber(double value, char format, int precision) {
	if (format == 'g' && precision < 0)
		precision = QLocale::FloatingPointShortest;
	QString text = QtVela::Locale().toString(value, format, precision);
	// the locales write the exponent as "E"
	text.replace(QLatin1Char('E'), QLatin1Char('e'));
	return text;
}


double reportParameterValue(const KOR::Parameter & parameter, const char * unit) {
	try {
		return parameter.get_value(KOR::Unit(unit));
	}
	catch (KOR::Exception &) {
		return parameter.value;
	}
}


void prepareReportTable(QtVela::Table & table, const HyrReportSettings & settings, unsigned int columns,
						unsigned int rows, unsigned int headerRows, double width,
						const std::vector<double> & columnSizes)
{
	QtVela::TablePrepare prepare = settings.m_tablePrepare;
	prepare.columns = columns;
	prepare.rows = rows;
	prepare.width = width;
	prepare.headerRows = headerRows;
	table.set(prepare);
	if (!columnSizes.empty())
		table.setFixedColumnSizes(columnSizes);
}


double farEdgeOfElement(const std::vector<double> & widths, long long element) {
	double position = 0;
	if (element < 0 || widths.empty())
		return position;
	const std::size_t last = std::min(static_cast<std::size_t>(element), widths.size() - 1);
	for (std::size_t i = 0; i <= last; ++i)
		position += widths[i];
	return position;
}


bool addOutlinedRangeSketch(HyrReportFrameConstructionView1DHelper & sketch, const HyrReportProjectHelper & analysis,
							const HYGRION::Assignment & assignment, QtVela::ReportFrameBase * frame,
							QPaintDevice * device, double width)
{
	const HyrReportProjectHelper::projectType_t type = analysis.m_constructionType;
	if (type != HyrReportProjectHelper::PT_1DX && type != HyrReportProjectHelper::PT_1DY)
		return false;
	const std::vector<double> widths = analysis.coordinates1D().m_data;
	if (widths.empty())
		return false;
	const bool alongX = type == HyrReportProjectHelper::PT_1DX;
	const unsigned int a = alongX ? assignment.m_range.x1 : assignment.m_range.y1;
	const unsigned int b = alongX ? assignment.m_range.x2 : assignment.m_range.y2;
	const unsigned int lo = std::min(a, b);
	const unsigned int hi = std::max(a, b);
	QtVela::ConstructionGraphicsSceneBase::AreaMarker marker;
	if (lo < widths.size()) {
		marker.m_startPos = farEdgeOfElement(widths, static_cast<long long>(lo) - 1);
		marker.m_endPos = farEdgeOfElement(widths, hi);
	}
	marker.m_pen = QPen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	QColor fill(Qt::black);
	fill.setAlpha(0);
	marker.m_brush = QBrush(fill, Qt::SolidPattern);
	sketch.setAreaMarker(marker);
	sketch.setVisibleItems(2);
	sketch.addConstructionView(frame, device, false, width);
	return true;
}


void addConditionOverviewTable(QtVela::Table & table, QtVela::ReportFrameBase * frame, QPaintDevice * device,
							   double width, const QStringList & names, std::map<QString, QColor> & colors,
							   const QString & numberHeader, const QString & nameHeader)
{
	const QtVela::Report * report = frame->report();
	const unsigned int n = static_cast<unsigned int>(names.size());
	prepareReportTable(table, reportSettings(report), 3, n + 1, 1, width, { 8, 6, 86 });
	table.setCellText(0, 0, numberHeader, Qt::AlignCenter);
	table.setCellText(2, 0, nameHeader, Qt::AlignCenter);
	for (unsigned int row = 1; row <= n; ++row) {
		const QString & name = names[static_cast<int>(row - 1)];
		table.setCellText(0, row, QString::number(row), Qt::AlignCenter);
		// operator[] enters a name without colour with an invalid one
		table.cell(1, row).setBackgroundColor(colors[name]);
		table.setCellText(2, row, name.toHtmlEscaped(), Qt::AlignLeft);
	}
	const int d1 = report->textProperties().m_h1Descent;
	frame->addItem(new QtVela::ReportFrameItemTable(&table, device, width, 2 * d1, 0, true));
}


namespace {

/*! The climate condition of 'quantity' that the engineering interface generates under the
	name 'reference', completed from the location climate where it needs it; false when the
	interface generates none or it cannot be completed.
*/
bool generatedInterfaceClimate(const HYGRION::Interface & iface, int quantity, const MTEO::ClimateDataLoader & loader,
							   HYGRION::ClimateCond & result)
{
	try {
		HYGRION::Interface detailed;
		std::vector<HYGRION::BoundaryCond> boundaryConditions;
		std::vector<HYGRION::ClimateCond> generated;
		iface.convertToDetailed(detailed, boundaryConditions, generated);
		const HYGRION::InterfaceModelBase * model = detailed.interfaceModel();
		if (model == nullptr || model->climateModel() == nullptr)
			return false;
		const HYGRION::ClimateModelDataBase & climateModel = *model->climateModel();
		if (!climateModel.hasAllClimateData(generated, false))
			return false;
		if (!climateModel.isComplete()
			&& !climateModel.completeClimateCond(generated, &loader, HYGRION::ClimateCondCompletionOptions()))
		{
			return false;
		}
		for (const HYGRION::ClimateCond & cc : generated) {
			if (static_cast<int>(cc.m_type) == quantity) {
				result = cc;
				return true;
			}
		}
	}
	catch (KOR::Exception &) {
		// an interface whose climate cannot be generated names no climate condition
	}
	catch (std::exception &) {
	}
	return false;
}

} // namespace


HYGRION::ClimateCond referencedClimateCondition(const HYGRION::Project * project, const std::string & reference,
												HyrReportBase * report)
{
	QTVELA_ASSERT(project != nullptr);
	HyrReportProjectHelper & analysis = report->m_projectHelper;
	if (reference.empty())
		return HYGRION::ClimateCond();
	for (int t = 0; t < HYGRION::ClimateCond::NUM_CC; ++t) {
		const auto quantity = static_cast<HYGRION::ClimateCond::condition_t>(t);
		if (reference == HYGRION::ClimateCond::locationClimateName(quantity))
			return analysis.m_climateConditions[t];
	}
	for (const HYGRION::Interface & iface : project->m_conditions.m_interfaceList) {
		for (int t = 0; t < HYGRION::ClimateCond::NUM_CC; ++t) {
			const auto quantity = static_cast<HYGRION::ClimateCond::condition_t>(t);
			std::string name;
			try {
				name = HYGRION::climateName(quantity, iface.interfaceType(), iface.m_name);
			}
			catch (KOR::Exception &) {
				continue;
			}
			if (name.empty() || name != reference)
				continue;
			HYGRION::ClimateCond generated;
			if (generatedInterfaceClimate(iface, t, analysis.m_climateDataLoader, generated))
				return generated;
		}
	}
	const HYGRION::ClimateCond * condition = definitionByName(project->m_conditions.m_ccList, reference);
	return condition != nullptr ? *condition : HYGRION::ClimateCond();
}
