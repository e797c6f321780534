/*
 * Builds the construction section of a one-dimensional report as a sequence of captions and
 * contents. update() drops the old items, sets the texts of the caption and table members and
 * appends items that point to these members, so the frame object has to outlive its items. The
 * sketch comes first for a second reason besides print order: drawing it determines the interface
 * names at the two ends, and fillInterfacesTable() looks them up afterwards. The thermal table
 * takes its numbers from the report's project analysis and derives only the U-value itself.
 */
#include "HyrReportFrameConstruction1D.h"

#include <string>

#include <HYGRION_Interface.h>
#include <HYGRION_Project.h>

#include <QtVela_Locale.h>
#include <QtVela_Report.h>
#include <QtVela_ReportFrameItemTable.h>
#include <QtVela_ReportFrameItemTextFrame.h>

#include "HyrInterfaceData.h"
#include "HyrReportHelperFunctions.h"
#include "HyrReportProjectHelper.h"
#include "HyrReportSettings.h"

namespace {

/*! A surface resistance of this size or more is not defined (the analysis stores 1e25). */
const double UNDEFINED_RESISTANCE_LIMIT = 10;

const Qt::Alignment CENTERED = Qt::AlignCenter;

/*! Position and type texts of one side of the construction. */
struct SideTexts {
	QString	m_position;
	QString	m_type;
};

// The preset name is read from the climate field that belongs to the interface type; the climate
// fields of the other types are not looked at.
SideTexts sideTexts(const HYGRION::Interface & iface) {
	switch (iface.m_type) {
		case HYGRION::Interface::IT_ENGINEERING_INDOOR :
			return { HyrReportFrameConstruction1D::tr("inside"), HyrInterfaceData::indoorPresetName(iface.m_climateTypeIndoor) };
		case HYGRION::Interface::IT_ENGINEERING_OUTDOOR :
			return { HyrReportFrameConstruction1D::tr("outside"), HyrInterfaceData::outdoorPresetName(iface.m_climateTypeOutdoor) };
		case HYGRION::Interface::IT_GROUND_CONTACT :
			return { HyrReportFrameConstruction1D::tr("ground"), HyrInterfaceData::groundPresetName(iface.m_climateTypeGround) };
		// A detailed interface has no preset name, so the type is a fixed word. The position
		// follows the other side type and stays empty when that is none of the three kinds tested
		// here.
		case HYGRION::Interface::IT_DETAILED : {
			QString position;
			if (iface.m_otherSideType == HYGRION::Interface::OS_INDOOR)
				position = HyrReportFrameConstruction1D::tr("inside");
			else if (iface.m_otherSideType == HYGRION::Interface::OS_OUTDOOR)
				position = HyrReportFrameConstruction1D::tr("outside");
			else if (iface.m_otherSideType == HYGRION::Interface::OS_GROUND)
				position = HyrReportFrameConstruction1D::tr("ground");
			return { position, HyrReportFrameConstruction1D::tr("detailed") };
		}
		case HYGRION::Interface::IT_EXTERNAL :
			return { QString(), HyrReportFrameConstruction1D::tr("external FMU") };
		// Two empty texts: the row of that side is still printed, with its side and name only.
		default :
			return {};
	}
}

/*! A table layout of the report settings with the given dimensions. */
QtVela::TablePrepare tableLayout(const HyrReportSettings & settings, unsigned int columns, unsigned int rows,
								 unsigned int headerRows, double width)
{
	// Works on a copy, so the settings shared by the report's tables keep their own dimensions;
	// whatever is not set here, such as the frame widths, comes from the settings.
	QtVela::TablePrepare layout = settings.m_tablePrepare;
	layout.columns = columns;
	layout.rows = rows;
	layout.headerRows = headerRows;
	layout.width = width;
	return layout;
}

/*! Every cell of the row gets a bottom border of that width. */
void setBottomBorder(QtVela::Table & table, unsigned int row, double width) {
	for (unsigned int col = 0; col < table.columnCount(); ++col)
		table.cell(col, row).setBorderWidth(QtVela::TableCell::BottomBorder, width);
}

/*! A value in fixed-point notation in the program's number locale (no group separators). */
QString fixed(double value, int decimals) {
	return QtVela::Locale().toString(value, 'f', decimals);
}

} // namespace


// Only binds the captions and tables to the document. m_sketch stays null until update() creates
// it, so fillInterfacesTable() cannot run before that.
HyrReportFrameConstruction1D::HyrReportFrameConstruction1D(QtVela::Report * report, QTextDocument * document) :
	QtVela::ReportFrameBase(report, document),
	m_sketchCaption(document, nullptr),
	m_interfacesCaption(document, nullptr),
	m_interfacesTable(document, true, QSize(-1, -1), nullptr),
	m_locationCaption(document, nullptr),
	m_locationTable(document, true, QSize(-1, -1), nullptr),
	m_materialsCaption(document, nullptr),
	m_materialsTable(document, true, QSize(-1, -1), nullptr),
	m_thermalCaption(document, nullptr),
	m_thermalTable(document, true, QSize(-1, -1), nullptr)
{
}


void HyrReportFrameConstruction1D::update(QPaintDevice * device, double width) {
	// The items of an earlier update refer to the captions and tables that are rewritten below, so
	// they have to go before anything is changed.
	clearItems();
	reportSettings(m_report);
	// Unit of the vertical spacing. Of the two spacing arguments of an item, the first is the
	// space after it and the second the space before: with a descent of 4 the location caption
	// gets 4 after and 12 before.
	const int d1 = m_report->textProperties().m_h1Descent;
	// The side words follow the same rule as the geometric captions in the sketch helper, so table
	// and drawing name the ends alike.
	const bool alongX = reportProjectHelper(m_report).m_constructionType == HyrReportProjectHelper::PT_1DX;
	const QString firstSide = alongX ? tr("left") : tr("bottom");
	const QString secondSide = alongX ? tr("right") : tr("top");

	m_sketchCaption.setText(QString("<h2>%1</h2>").arg(tr("Construction sketch")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_sketchCaption, device, width, d1, 3 * d1, false));
	// A fresh helper starts from the default setup, and assigning it deletes the one of the
	// earlier update, whose item is already gone.
	m_sketch = std::make_unique<HyrReportFrameConstructionView1DHelper>(m_report, m_textDocument);
	m_sketch->setVisibleItems(7);
	// Has to come before fillInterfacesTable(): this call sets the two interface names that the
	// table asks the sketch for.
	m_sketch->addConstructionView(this, device, true, width);

	m_interfacesCaption.setText(QString("<h2>%1</h2>").arg(tr("Interfaces (boundary conditions)")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_interfacesCaption, device, width, d1, 0, false));
	fillInterfacesTable(width, firstSide, secondSide);
	addItem(new QtVela::ReportFrameItemTable(&m_interfacesTable, device, width, 2 * d1, 0, true));

	m_locationCaption.setText(QString("<h2>%1</h2>").arg(tr("Location settings")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_locationCaption, device, width, d1, 3 * d1, false));
	fillLocationTable(width);
	addItem(new QtVela::ReportFrameItemTable(&m_locationTable, device, width, d1, 0, true));

	m_materialsCaption.setText(QString("<h2>%1</h2>").arg(tr("Materials")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_materialsCaption, device, width, d1, 0, false));
	fillMaterialsTable(width);
	addItem(new QtVela::ReportFrameItemTable(&m_materialsTable, device, width, 3 * d1, 0, false));

	m_thermalCaption.setText(QString("<h2>%1</h2>").arg(tr("Thermal properties of the construction")));
	addItem(new QtVela::ReportFrameItemTextFrame(&m_thermalCaption, device, width, d1, 0, false));
	fillThermalTable(width, firstSide, secondSide);
	addItem(new QtVela::ReportFrameItemTable(&m_thermalTable, device, width, 3 * d1, 0, false));

	// Runs last, when the item list is complete.
	QtVela::ReportFrameBase::update(device, width);
}


// Finds the interfaces at the two ends by name and prints one row for each end. An end without a
// matching interface keeps its row, with position and type empty.
void HyrReportFrameConstruction1D::fillInterfacesTable(double width, const QString & firstSide,
													   const QString & secondSide)
{
	const HyrReportSettings & settings = reportSettings(m_report);
	const HYGRION::Project & project = reportProject(m_report);
	const std::string & firstName = m_sketch->leftInterfaceName();
	const std::string & lastName = m_sketch->rightInterfaceName();
	SideTexts first;
	SideTexts second;
	for (const HYGRION::Interface & iface : project.m_conditions.m_interfaceList) {
		// An end without an interface has an empty name, which a nameless interface would
		// otherwise match.
		if (iface.m_name.empty())
			continue;
		// The loop does not stop at a match, so among interfaces of the same name the last one
		// supplies the texts.
		if (iface.m_name == firstName)
			first = sideTexts(iface);
		else if (iface.m_name == lastName)
			second = sideTexts(iface);
	}

	QtVela::Table & t = m_interfacesTable;
	// One header row plus one row per side; the column shares below add up to 100.
	t.set(tableLayout(settings, 4, 3, 1, width));
	t.setFixedColumnSizes({ 15, 15, 35, 35 });
	setBottomBorder(t, 0, settings.m_tablePrepare.outerFrameWidth);
	t.setCellText(0, 0, tr("<b>Side</b>"), CENTERED);
	t.setCellText(1, 0, tr("<b>Position</b>"), CENTERED);
	t.setCellText(2, 0, tr("<b>Name</b>"), CENTERED);
	t.setCellText(3, 0, tr("<b>Type</b>"), CENTERED);
	// Entry i belongs to table row i + 1, since row 0 is the header.
	const struct {
		QString			m_side;
		SideTexts		m_texts;
		std::string		m_name;
	} rows[] = { { firstSide, first, firstName }, { secondSide, second, lastName } };
	for (unsigned int i = 0; i < 2; ++i) {
		t.setCellText(0, i + 1, rows[i].m_side, CENTERED);
		t.setCellText(1, i + 1, rows[i].m_texts.m_position, CENTERED);
		// Cell texts are markup, as the <b> in the header shows; without escaping, a name with "<"
		// or "&" would be read as tags or entities.
		t.setCellText(2, i + 1, QString::fromStdString(rows[i].m_name).toHtmlEscaped(), Qt::AlignLeft);
		t.setCellText(3, i + 1, rows[i].m_texts.m_type, Qt::AlignLeft);
	}
}


void HyrReportFrameConstruction1D::fillLocationTable(double width) {
	// The texts are translated here, in the context of this class, and handed to the shared
	// function by position, so their order matters.
	fillReportLocationTable(m_locationTable, m_report, width,
							{ tr("No location data are set."), tr("Country:"), tr("Town:"), tr("Remarks:") });
}


void HyrReportFrameConstruction1D::fillMaterialsTable(double width) {
	// Column heads by position, the first column without one. Changing the order would put heads
	// over the wrong values.
	const ReportMaterialTableTexts texts = { { QString(), tr("<b>Name</b>"), tr("<b>&lambda;</b>"), tr("<b>&rho;</b>"),
											   tr("<b>&mu;</b>"), tr("<b>Aw</b>"), tr("<b>w80</b>"), tr("<b>wsat</b>") } };
	fillReportMaterialTable(m_materialsTable, m_report, width, texts, false);
}


// The U-value is the reciprocal of the layer resistance plus both surface resistances. With R =
// 3.0, 0.13 and 0.04 the sum is 3.17 and the cell reads 0.315 W/m2K.
void HyrReportFrameConstruction1D::fillThermalTable(double width, const QString & firstSide, const QString & secondSide) {
	const HyrReportSettings & settings = reportSettings(m_report);
	const HyrReportProjectHelper & analysis = reportProjectHelper(m_report);
	QtVela::Table & t = m_thermalTable;
	t.set(tableLayout(settings, 2, 4, 1, width));
	t.setFixedColumnSizes({ 80, 20 });
	setBottomBorder(t, 1, settings.m_tablePrepare.outerFrameWidth);

	const QString notDefined = tr("Not defined");
	const bool rValid = analysis.m_thermalResistanceValid;
	const double R = analysis.m_thermalResistance;
	const double Rs1 = analysis.m_leftSurfaceResistance;
	const double Rs2 = analysis.m_rightSurfaceResistance;
	// Writes column 1 of a row; when 'defined' is false the value and unit are ignored and the
	// centred replacement text is shown.
	auto setValue = [&](unsigned int row, bool defined, double value, const char * unit) {
		if (defined)
			t.setCellText(1, row, fixed(value, 3) + " " + QLatin1String(unit), Qt::AlignRight);
		else
			t.setCellText(1, row, notDefined, CENTERED);
	};
	t.setCellText(0, 0, tr("Thermal resistance"), CENTERED);
	setValue(0, rValid, R, "m2K/W");
	t.setCellText(0, 1, tr("Surface resistance %1").arg(firstSide), CENTERED);
	// The comparison is strict: 0.13 prints as 0.130, while 10 or the stored 1e25 gives "Not
	// defined".
	setValue(1, Rs1 < UNDEFINED_RESISTANCE_LIMIT, Rs1, "m2K/W");
	t.setCellText(0, 2, tr("Surface resistance %1").arg(secondSide), CENTERED);
	setValue(2, Rs2 < UNDEFINED_RESISTANCE_LIMIT, Rs2, "m2K/W");
	t.setCellText(0, 3, tr("U-value"), CENTERED);
	// An undefined surface resistance must not enter the sum: 1e25 would make the U-value print as
	// 0.000, which looks like a real result.
	const bool uDefined = rValid && Rs1 < UNDEFINED_RESISTANCE_LIMIT && Rs2 < UNDEFINED_RESISTANCE_LIMIT;
	setValue(3, uDefined, uDefined ? 1.0 / (R + Rs1 + Rs2) : 0.0, "W/m2K");
}
