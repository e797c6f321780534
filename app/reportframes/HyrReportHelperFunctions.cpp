/*
 * Gives the report frames their common access to settings, project and analysis, and the building
 * blocks they share. One group formats numbers, file names and quantity names; another fills
 * tables and the construction sketch from the project analysis. The climate part resolves
 * condition references, reads the location file and reduces its series to sums over time, skipping
 * missing values. The accessors at the top stop with an assertion on a report of the wrong type,
 * so the functions built on them work with references and do not test again. Most table functions
 * start from a copy of the report's table layout.
 */
#include "HyrReportHelperFunctions.h"

#include <algorithm>
#include <exception>
#include <map>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Quantity.h>
#include <KOR_Unit.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_BoundaryCond.h>
#include <HYGRION_ClimateCondCompletionOptions.h>
#include <HYGRION_ClimateModelDataBase.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceModelBase.h>
#include <HYGRION_MaterialReference.h>
#include <HYGRION_Project.h>
#include <KOR_math.h>

#include <MM_Material.h>

#include <MTEO_ClimateDataLoader.h>
#include <MTEO_ClimateFileUtils.h>

#include <QtVela_Assert.h>
#include <QtVela_ConstructionGraphicsSceneBase.h>
#include <QtVela_Locale.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameBase.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_Table.h>
#include <QtVela_ReportFrameItemTextFrame.h>
#include <QtVela_TextFrame.h>

#include "HyrClimateFileInfo.h"
#include "HyrMaterialNames.h"
#include "HyrProjectHandler.h"
#include "HyrReportBase.h"
#include "HyrReportFrameConstructionView1DHelper.h"
#include "HyrReportLocationClimate.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"
#include "HyrSettings.h"
#include "KeywordListQt.h"

HyrReportSettings & reportSettings(const QtVela::Report * report) {
	// The cast yields null for settings of another class, so the assertion has to stand before the
	// dereference.
	HyrReportSettings * derivedSettings = dynamic_cast<HyrReportSettings *>(report->settings());
	QTVELA_ASSERT(derivedSettings != nullptr);
	return *derivedSettings;
}


const HYGRION::Project & reportProject(const QtVela::Report * report) {
	const HYGRION::Project * project = nullptr;
	// The two report classes each hold their own project pointer, hence the two casts. A report of
	// neither class leaves the pointer null and ends in the same assertion as a report without
	// project.
	if (const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report))
		project = base->m_project;
	else if (const HyrReportLocationClimate * climate = dynamic_cast<const HyrReportLocationClimate *>(report))
		project = climate->m_project;
	QTVELA_ASSERT(project != nullptr);
	return *project;
}


const HyrReportProjectHelper & reportProjectHelper(const QtVela::Report * report) {
	// Narrower than reportProject(): a location-climate report passes there but not here.
	// Functions that use the analysis, such as the material and location tables, therefore need an
	// input or assessment report.
	const HyrReportBase * base = dynamic_cast<const HyrReportBase *>(report);
	QTVELA_ASSERT(base != nullptr);
	return base->m_projectHelper;
}


QString reportNumber(double value, char format, int precision) {
	// Qt's constant for the shortest text is not -1, so a negative precision is translated here,
	// and only for 'g'.
	if (format == 'g' && precision < 0)
		precision = QLocale::FloatingPointShortest;
	QString text = QtVela::Locale().toString(value, format, precision);
	// the locales write the exponent as "E"
	text.replace(QLatin1Char('E'), QLatin1Char('e'));
	return text;
}


QString reportFileText(const KOR::Path & path) {
	// This unresolved text is kept when the placeholder replacement throws, so the last line can
	// still take a file name from it.
	QString text = QString::fromStdString(path.str());
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	try {
		text = QString::fromStdString(handler.replacePathPlaceholders(path).str());
	}
	catch (KOR::Exception &) {
		// a placeholder without folder: named by the file
	}
	const QString projectFile = handler.projectFile();
	if (!projectFile.isEmpty() && QFileInfo(text).isAbsolute()) {
		// For a project in /p/a, the file /p/a/climate/c.dat becomes "climate/c.dat", while
		// /p/b/c.dat becomes "../b/c.dat" and is reduced to "c.dat" below.
		const QString relative = QDir(QFileInfo(projectFile).absolutePath()).relativeFilePath(QDir::cleanPath(text));
		// The test uses "../" with the slash, so a folder whose name merely begins with two dots
		// still counts as inside. The result can remain absolute when the file is on another
		// Windows drive; that case also falls back to the file name.
		if (relative != ".." && !relative.startsWith("../") && !QFileInfo(relative).isAbsolute())
			return relative;
	}
	return QFileInfo(text).fileName();
}


bool reportInEnglish() {
	const QLocale::Language language = QtVela::Locale().language();
	return language == QLocale::English || language == QLocale::C;
}


QString reportQuantityName(const std::string & keyword) {
	const QString name = QString::fromStdString(keyword);
	if (reportInEnglish())
		return name;
	const std::vector<KOR::Quantity> & quantities = HyrSettings::instance().m_quantityManager.quantities();
	for (std::size_t i = 0; i < quantities.size(); ++i) {
		// An entry without description does not end the search; if no other entry fits, the
		// keyword is returned.
		if (quantities[i].m_name == keyword && !quantities[i].m_description.empty())
			return KeywordListQt::QuantityDescription(quantities, static_cast<int>(i));
	}
	return name;
}


double reportParameterValue(const KOR::Parameter & parameter, const char * unit) {
	try {
		return parameter.get_value(KOR::Unit(unit));
	}
	catch (KOR::Exception &) {
		// The caller gets no sign of this fallback: the number is then in the base unit, not in
		// 'unit'.
		return parameter.value;
	}
}


void prepareReportTable(QtVela::Table & table, const HyrReportSettings & settings, unsigned int columns,
						unsigned int rows, unsigned int headerRows, double width,
						const std::vector<double> & columnSizes)
{
	// Works on a copy, so the layout in the settings stays unchanged for the next table. The
	// column sizes are applied after set(), because set() clears the table.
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
	// The negative case has returned already; cast to an unsigned type, -1 would become a huge
	// index and be clamped to the last element. The empty case must also be gone, or size() - 1
	// would wrap. With widths 0.1, 0.2 and 0.05, element 1 gives 0.3 and element 7 gives 0.35.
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
	// Sorting the two ends lets a range given in reverse order work as well.
	const unsigned int lo = std::min(a, b);
	const unsigned int hi = std::max(a, b);
	QtVela::ConstructionGraphicsSceneBase::AreaMarker marker;
	// A range that starts past the last element leaves the marker's positions at their defaults.
	if (lo < widths.size()) {
		// The near edge of an element is the far edge of the one before it. The cast comes before
		// the subtraction because an unsigned 0 minus 1 would wrap and land on the far surface.
		// With widths 0.1, 0.2 and 0.05, the range 1 to 2 runs from 0.1 to 0.35, and a range from
		// element 0 starts at 0.
		marker.m_startPos = farEdgeOfElement(widths, static_cast<long long>(lo) - 1);
		marker.m_endPos = farEdgeOfElement(widths, hi);
	}
	marker.m_pen = QPen(QBrush(Qt::black, Qt::SolidPattern), 0.5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	QColor fill(Qt::black);
	// Fully transparent, so only the pen's outline is drawn and the layers below stay visible.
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
	// One row more than there are names, for the header; an empty list gives a table with the
	// header alone.
	prepareReportTable(table, reportSettings(report), 3, n + 1, 1, width, { 8, 6, 86 });
	table.setCellText(0, 0, numberHeader, Qt::AlignCenter);
	table.setCellText(2, 0, nameHeader, Qt::AlignCenter);
	for (unsigned int row = 1; row <= n; ++row) {
		// Row 0 is the header, so row 1 shows names[0]. Names are escaped below because cell texts
		// may contain HTML markup.
		const QString & name = names[static_cast<int>(row - 1)];
		table.setCellText(0, row, QString::number(row), Qt::AlignCenter);
		// operator[] enters a name without colour with an invalid one
		table.cell(1, row).setBackgroundColor(colors[name]);
		table.setCellText(2, row, name.toHtmlEscaped(), Qt::AlignLeft);
	}
	const int d1 = report->textProperties().m_h1Descent;
	frame->addItem(new QtVela::ReportFrameItemTable(&table, device, width, 2 * d1, 0, true));
}


void fillReportMaterialTable(QtVela::Table & table, const QtVela::Report * report, double width,
							 const ReportMaterialTableTexts & texts, bool skipEmptyNames)
{
	const HyrReportSettings & settings = reportSettings(report);
	const HYGRION::Project & project = reportProject(report);
	const HyrReportProjectHelper & analysis = reportProjectHelper(report);

	// the first reference of each name: insert() keeps an entry that exists
	std::map<std::string, HYGRION::MaterialReference> references;
	for (const HYGRION::MaterialReference & ref : project.m_materials.m_materialReferences)
		references.insert({ ref.m_displayName, ref });

	const unsigned int count = static_cast<unsigned int>(analysis.m_materialNames.size());
	// Two rows are added to the materials: the column heads and the units. Only the first of them
	// is declared as header row.
	prepareReportTable(table, settings, 8, count + 2, 1, width, { 5, 35, 10, 10, 10, 10, 10, 10 });
	for (unsigned int col = 0; col < table.columnCount(); ++col)
		table.cell(col, 1).setBorderWidth(QtVela::TableCell::BottomBorder, settings.m_tablePrepare.outerFrameWidth);
	for (unsigned int col = 0; col < 8; ++col)
		table.setCellText(col, 0, texts.m_heads[col], Qt::AlignCenter);
	// the water uptake coefficient is per square root of time: s to the power 1/2
	const char * const units[] = { "W/mK", "kg/m<sup>3</sup>", "-", "kg/m<sup>2</sup>s\u00bd",
								   "kg/m<sup>3</sup>", "kg/m<sup>3</sup>" };
	// The colour and name columns have no unit, so the array starts at column 2: column 5 takes
	// units[3].
	for (unsigned int col = 2; col < 8; ++col)
		table.setCellText(col, 1, QString::fromUtf8(units[col - 2]), Qt::AlignCenter);

	const QtVela::Locale locale;
	const auto fixed = [&locale](double value, int decimals) { return locale.toString(value, 'f', decimals); };
	HyrProjectHandler & handler = HyrProjectHandler::instance();
	HyrMaterialNames names;
	unsigned int row = 2;
	for (const std::string & name : analysis.m_materialNames) {
		// Skipping does not advance 'row', so the following materials move up and blank rows are
		// left at the end. Three names, one of them empty, give five rows of which the last stays
		// blank.
		if (skipEmptyNames && name.empty())
			continue;
		const auto found = references.find(name);
		const HYGRION::MaterialReference ref = found == references.end() ? HYGRION::MaterialReference() : found->second;
		// opaque: QColor(QRgb) ignores the alpha
		table.cell(0, row).setBackgroundColor(QColor(QRgb(ref.m_color.toQRgb())));
		// in the program's language, as the material lists show it
		const QString shown = found == references.end() ? QString::fromStdString(name) : names.shownName(ref);
		table.setCellText(1, row, shown.toHtmlEscaped(), Qt::AlignLeft);
		// The try block is inside the loop so that a failing file affects its own row only. Colour
		// and name are already written, and 'row' is advanced after the handlers, so the next
		// material keeps its place.
		try {
			// the placeholders of a path without mapped directory throw: no data then
			const KOR::Path path = ref.m_filename.isValid() ? handler.replacePathPlaceholders(ref.m_filename) : KOR::Path();
			// Without an existing file the row shows just colour and name.
			if (path.isValid() && path.isFile()) {
				MM::Material material;
				material.read(path);
				// in this order, so that a value that cannot be converted ends the row
				const KOR::Parameter & rho = material.m_paraStorage[MM::Material::RHO];
				const KOR::Parameter & lambda = material.m_paraTransport[MM::Material::LAMBDA];
				const KOR::Parameter & mew = material.m_paraTransport[MM::Material::MEW];
				const KOR::Parameter & w80 = material.m_paraStorage[MM::Material::THETA_80];
				const KOR::Parameter & wsat = material.m_paraStorage[MM::Material::THETA_EFF];
				const KOR::Parameter & aw = material.m_paraTransport[MM::Material::AW];
				// An empty parameter name means the material does not define the value, and the
				// cell stays blank. The cells are not filled from left to right: if lambda cannot
				// be converted, density in column 3 is already there, while columns 2 and 4 to 7
				// stay blank.
				if (!rho.name.empty())
					table.setCellText(3, row, fixed(rho.get_value(KOR::Unit("kg/m3")), 1), Qt::AlignRight);
				if (!lambda.name.empty())
					table.setCellText(2, row, fixed(lambda.get_value(KOR::Unit("W/mK")), 4), Qt::AlignRight);
				if (!mew.name.empty())
					table.setCellText(4, row, fixed(mew.get_value(mew.IO_unit), 1), Qt::AlignRight);
				// Volumetric water content times the density of water, 1000 kg/m3, gives kg/m3:
				// 0.02 m3/m3 is printed as 20.0.
				if (!w80.name.empty())
					table.setCellText(6, row, fixed(w80.get_value(KOR::Unit("m3/m3")) * 1000, 1), Qt::AlignRight);
				if (!wsat.name.empty())
					table.setCellText(7, row, fixed(wsat.get_value(KOR::Unit("m3/m3")) * 1000, 1), Qt::AlignRight);
				if (!aw.name.empty())
					table.setCellText(5, row, fixed(aw.get_value(aw.IO_unit), 5), Qt::AlignRight);
			}
		}
		catch (KOR::Exception &) {
			// a material without readable data keeps the cells written so far
		}
		catch (std::exception &) {
		}
		++row;
	}
}


void fillReportLocationTable(QtVela::Table & table, const QtVela::Report * report, double width,
							 const ReportLocationTableTexts & texts)
{
	const HyrReportSettings & settings = reportSettings(report);
	const MTEO::ClimateDataLoader & climate = reportProjectHelper(report).m_climateDataLoader;
	// The first series alone decides whether there are climate data.
	if (climate.m_data[0].empty()) {
		prepareReportTable(table, settings, 1, 1, 0, width, {});
		table.setInnerFrameWidth(0);
		table.setOuterFrameWidth(0);
		table.setCellText(0, 0, texts.m_noData, Qt::AlignLeft);
		return;
	}
	prepareReportTable(table, settings, 2, 3, 0, width, { 25, 75 });
	// The frame widths are cleared after the preparation, which would otherwise bring back those
	// of the report layout.
	table.setInnerFrameWidth(0);
	table.setOuterFrameWidth(0);
	const QString labels[] = { texts.m_country, texts.m_town, texts.m_remarks };
	// country and city in the program's language, as the climate views show them
	const std::string langId = HyrSettings::instance().m_langId.toStdString();
	const QString values[] = { HyrClimateFileInfo::shownCountry(climate.m_country, langId),
							   HyrClimateFileInfo::localizedText(climate.m_city, langId),
							   QString::fromStdString(climate.m_comment) };
	// Labels and values are paired by index, so both arrays must keep the same order. The values
	// are escaped because they are data, not markup.
	for (unsigned int row = 0; row < 3; ++row) {
		table.setCellText(0, row, labels[row], Qt::AlignLeft);
		table.setCellText(1, row, values[row].toHtmlEscaped(), Qt::AlignLeft);
	}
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
		// The model belongs to the local 'detailed', so the pointers taken from it must not leave
		// this function; the caller gets a copy of the condition.
		const HYGRION::InterfaceModelBase * model = detailed.interfaceModel();
		if (model == nullptr || model->climateModel() == nullptr)
			return false;
		const HYGRION::ClimateModelDataBase & climateModel = *model->climateModel();
		if (!climateModel.hasAllClimateData(generated, false))
			return false;
		// A model that is not complete gets its conditions filled in from the location climate,
		// directly in 'generated', before the search below reads them.
		if (!climateModel.isComplete()
			&& !climateModel.completeClimateCond(generated, &loader, HYGRION::ClimateCondCompletionOptions()))
		{
			return false;
		}
		// The first condition of the wanted type is taken. When none fits, 'result' is left
		// untouched.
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
	// Without this return, an empty reference would match a project condition that has an empty
	// name, since definitionByName() compares exactly.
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
			// When no name can be formed for this quantity and interface type, the search goes on
			// with the next quantity instead of ending.
			try {
				name = HYGRION::climateName(quantity, iface.interfaceType(), iface.m_name);
			}
			catch (KOR::Exception &) {
				continue;
			}
			if (name.empty() || name != reference)
				continue;
			HYGRION::ClimateCond generated;
			// A matching name is not final: if the condition cannot be generated, the search
			// continues and may still end at the project's own list.
			if (generatedInterfaceClimate(iface, t, analysis.m_climateDataLoader, generated))
				return generated;
		}
	}
	const HYGRION::ClimateCond * condition = definitionByName(project->m_conditions.m_ccList, reference);
	return condition != nullptr ? *condition : HYGRION::ClimateCond();
}


KOR::Path reportLocationClimateFile(const QtVela::Report * report) {
	const KOR::Path & path = reportProject(report).m_init.m_climateDataFilePath;
	if (!path.isValid())
		return KOR::Path();
	return HyrProjectHandler::instance().replacePathPlaceholders(path);
}


void buildFromLocationClimate(QtVela::ReportFrameBase & frame, QtVela::TextFrame & message, QPaintDevice * device,
							  double width, int spacing, const QString & noLocation, const QString & errorText,
							  const std::function<void(const MTEO::ClimateDataLoader &)> & build)
{
	const KOR::Path path = reportLocationClimateFile(frame.report());
	if (!path.isValid()) {
		message.setText(QString("<h2>%1</h2>").arg(noLocation));
	}
	else {
		try {
			MTEO::ClimateDataLoader loader;
			loader.readClimateData(path, false);
			// Runs inside the try block, so a KOR::Exception from 'build' is reported like a read
			// error, while exceptions of other types pass to the caller. The loader ends with this
			// block, so 'build' must not keep references to it. The return keeps the message out
			// of a successful frame.
			build(loader);
			return;
		}
		catch (KOR::Exception & ex) {
			// Both texts go into one arg() call, so a "%1" or "%2" within the error message is not
			// taken for a placeholder.
			message.setText(QString("<h2>%1: %2</h2>").arg(errorText, QString::fromStdString(ex.what()).toHtmlEscaped()));
		}
	}
	frame.addItem(new QtVela::ReportFrameItemTextFrame(&message, device, width, spacing, 0, true));
}


KOR::UnitVector climateTimeAxisInHours(const MTEO::ClimateDataLoader & loader) {
	KOR::UnitVector t;
	// Time points take precedence over the assumed hourly year: 0 and 3600 s become 0 and 1 h.
	if (!loader.m_timePoints.empty()) {
		t.m_unit = KOR::Unit("s");
		t.m_data = loader.m_timePoints;
	}
	else {
		t.m_unit = KOR::Unit("h");
		t.m_data.resize(MTEO::ClimateDataLoader::HOURS_PER_YEAR);
		for (std::size_t i = 0; i < t.m_data.size(); ++i)
			t.m_data[i] = static_cast<double>(i);
	}
	t.convert(KOR::Unit("h"));
	return t;
}


ClimateTrapezoidSum climateTrapezoidSum(const std::vector<double> & times, const std::vector<double> & values) {
	ClimateTrapezoidSum s;
	const std::size_t n = std::min(times.size(), values.size());
	// Starts at 1 because each step looks back one value; fewer than two points give zero sums.
	// For times 0, 1, 2, 3 and values 2, 4, missing, 6, only the first interval counts: integral
	// 3, duration 1. Dividing these gives a mean that the gap does not distort.
	for (std::size_t i = 1; i < n; ++i) {
		if (MTEO::isMissingClimateValue(values[i - 1]) || MTEO::isMissingClimateValue(values[i]))
			continue;
		const double dt = times[i] - times[i - 1];
		s.m_integral += (values[i - 1] + values[i]) / 2 * dt;
		s.m_duration += dt;
		++s.m_intervals;
	}
	return s;
}


void validClimatePoints(const KOR::UnitVector & x, const std::vector<double> & y, const char * yUnit,
						KOR::UnitVector & validX, KOR::UnitVector & validY)
{
	// The outputs are cleared before the inputs are read, so they must be other objects than 'x'
	// and 'y'.
	validX.m_unit = x.m_unit;
	validX.m_data.clear();
	validY.m_unit = KOR::Unit(yUnit);
	validY.m_data.clear();
	const std::size_t n = std::min(x.m_data.size(), y.size());
	for (std::size_t i = 0; i < n; ++i) {
		if (MTEO::isMissingClimateValue(y[i]))
			continue;
		validX.m_data.push_back(x.m_data[i]);
		validY.m_data.push_back(y[i]);
	}
}


ClimateRainWindSums::sector_t ClimateRainWindSums::sector(double meanDirection) {
	// the north sector reaches to 325 degrees, not to 315
	if (meanDirection < 45 || meanDirection > 325)
		return S_NORTH;
	// Each test needs only its upper limit, as smaller directions have returned already. The
	// limits belong to the next sector: 45 is east, 135 south and 225 west; 325 itself is still
	// west.
	if (meanDirection < 135)
		return S_EAST;
	if (meanDirection < 225)
		return S_SOUTH;
	return S_WEST;
}


// Adds to the members without resetting them, so a fresh object is needed for each data set.
void ClimateRainWindSums::sum(const MTEO::ClimateDataLoader & loader, const std::vector<double> & hours) {
	typedef MTEO::ClimateDataLoader L;
	const std::vector<double> & rain = loader.m_data[L::RainFluxHorizontal];
	const std::vector<double> & speed = loader.m_data[L::WindVelocity];
	const std::vector<double> & direction = loader.m_data[L::WindDirection];
	// The shortest series sets the range; if one of the four is empty, nothing is summed, not even
	// the totals.
	const std::size_t n = std::min({ hours.size(), rain.size(), speed.size(), direction.size() });
	for (std::size_t i = 1; i < n; ++i) {
		const double dt = hours[i] - hours[i - 1];
		const bool rainValid = !MTEO::isMissingClimateValue(rain[i - 1]) && !MTEO::isMissingClimateValue(rain[i]);
		const bool windValid = !MTEO::isMissingClimateValue(speed[i - 1]) && !MTEO::isMissingClimateValue(speed[i]);
		const bool directionValid = !MTEO::isMissingClimateValue(direction[i - 1])
									&& !MTEO::isMissingClimateValue(direction[i]);
		// An invalid interval gives 0, so adding it to a sector's rain below changes nothing. Wind
		// needs its own test there, because its duration would grow all the same and lower the
		// mean. Rain of 1 and 3 l/m2h at the ends of one hour gives 2 mm.
		const double r = rainValid ? (rain[i - 1] + rain[i]) / 2 * dt : 0;
		const double w = windValid ? (speed[i - 1] + speed[i]) / 2 * dt : 0;
		if (rainValid) {
			m_totalRain += r;
			++m_rainIntervals;
		}
		if (windValid) {
			m_totalWind += w;
			m_totalDuration += dt;
		}
		if (!directionValid)
			continue;
		// A plain arithmetic mean would not do for directions: 350 and 10 degrees would give 180
		// and count as south.
		const sector_t s = sector(KOR::meanDeg(direction[i - 1], direction[i]));
		m_rain[s] += r;
		if (windValid) {
			m_wind[s] += w;
			m_duration[s] += dt;
		}
	}
}


void fillClimateRainWindTable(QtVela::Table & table, const HyrReportSettings & settings, double width,
							  const std::vector<double> & columnSizes, const ClimateRainWindSums & sums,
							  const ClimateRainWindLabels & labels)
{
	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = 3;
	layout.rows = 6;
	layout.headerRows = 1;
	layout.width = width;
	table.set(layout);
	table.setFixedColumnSizes(columnSizes);
	table.setCellText(1, 0, labels.m_rainHead, Qt::AlignCenter);
	table.setCellText(2, 0, labels.m_windHead, Qt::AlignCenter);
	// Rain is judged for the whole table: once any interval has valid rain, a wall without rain
	// shows 0.0 rather than "-". Wind is judged row by row through its duration.
	const bool hasRain = sums.m_rainIntervals > 0;
	auto rainText = [hasRain](double amount) {
		return hasRain ? reportNumber(amount, 'f', 1) : QStringLiteral("-");
	};
	auto windText = [](double integral, double duration) {
		// The test also prevents a division by zero. An integral of 30 m/s * h over 10 h is
		// printed as 3.0.
		return duration > 0 ? reportNumber(integral / duration, 'f', 1) : QStringLiteral("-");
	};
	table.setCellText(0, 1, labels.m_rows[0], Qt::AlignCenter);
	table.setCellText(1, 1, rainText(sums.m_totalRain), Qt::AlignRight);
	table.setCellText(2, 1, windText(sums.m_totalWind, sums.m_totalDuration), Qt::AlignRight);
	// Header and total take the first two rows, so sector s goes to row s + 2 with label s + 1:
	// north, value 0, is in row 2 with m_rows[1]. The labels must therefore follow the order of
	// sector_t.
	for (unsigned int s = 0; s < ClimateRainWindSums::NUM_S; ++s) {
		table.setCellText(0, s + 2, labels.m_rows[s + 1], Qt::AlignCenter);
		table.setCellText(1, s + 2, rainText(sums.m_rain[s]), Qt::AlignRight);
		table.setCellText(2, s + 2, windText(sums.m_wind[s], sums.m_duration[s]), Qt::AlignRight);
	}
}
