/*
 * Shows one material function at a time as up to two editable tables with charts, and writes the
 * edited points back to a material. setMaterialFunction() chooses the section and sets its units,
 * headers and axis titles; updateFromMaterial() then empties the value vectors, loads them again
 * from the material, and refreshes buttons, charts and tables in that order. The value vectors are
 * the shared state: loading fills them, charts and tables read them, and applyToMaterial() checks
 * and stores them. Where a section has no points of its own, a curve derived from other data can
 * fill the separate reference vectors, which are drawn in grey but not listed in a table. Two
 * flags limit editing: m_readOnly comes from the caller, while m_valuesLocked is worked out anew
 * at each load and also covers computed sections.
 */
#include "HyrMaterialChartTableWidget.h"
#include "ui_HyrMaterialChartTableWidget.h"

#include <cmath>
#include <exception>

#include <QColor>
#include <QFont>
#include <QHeaderView>
#include <QTableWidgetItem>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_math.h>

#include <MM_Functions.h>
#include <MM_Material.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ItemViewEdit.h>
#include <QtVela_LanguageHandler.h>
#include <QtVela_Locale.h>

#include "HyrMaterialChartTableWidgetSupport.h"
#include "HyrPreparedMaterial.h"
#include "HyrTableViewRowHeight.h"
#include "TableItemDelegate.h"

using namespace HyrMaterialChartTable;

namespace {

typedef CHL::AbstractCartesianChartModel CM;

/*! Capital theta, lambda, mu, superscript three and two of the column headers. */
const QChar THETA(0x0398);
const QChar LAMBDA_SIGN(0x03BB);
const QChar MU_SIGN(0x03BC);
const QChar CUBE(0x00B3);
const QChar SQUARE(0x00B2);

/*! Copies the points of a material table into the value vectors (units stay). */
void fromSpline(const KOR::LinearSpline & spline, KOR::UnitVector & x, KOR::UnitVector & y) {
	// Only the numbers are replaced, because the units were set by setMaterialFunction() or by the
	// loader and have to survive a reload.
	x.m_data = spline.m_x;
	y.m_data = spline.m_y;
}

/*! Sets the axis titles of a chart model. */
void setAxisTitles(CHL::LineSeriesContentModel * model, const QString & xTitle, const QString & yTitle) {
	model->setAxisData(xTitle, CM::AxisX, CM::AxisTitleText);
	model->setAxisData(yTitle, CM::AxisYLeft, CM::AxisTitleText);
}

/*! Colour of the values and of a reference curve, which the disabled chart shows greyed. */
const char * const VALUES_COLOR = "#ee0000";
const char * const REFERENCE_COLOR = "#a0a0a0";

/*! Shows x/y, or the reference curve when x is empty, or nothing when both are empty. */
void showCurve(CHL::Chart * chart, CHL::LineSeriesContentModel * model,
			   const KOR::UnitVector & x, const KOR::UnitVector & y,
			   const KOR::UnitVector & xRef, const KOR::UnitVector & yRef)
{
	// The choice depends on x alone: as soon as the section has one point of its own, the
	// reference curve is ignored.
	const bool reference = x.empty();
	const KOR::UnitVector & px = reference ? xRef : x;
	const KOR::UnitVector & py = reference ? yRef : y;
	// With neither values nor a reference the chart is detached from its model. The model keeps
	// its old series, which does no harm because the next curve replaces it before the model is
	// attached again.
	if (px.empty()) {
		chart->setModel(nullptr);
		return;
	}
	// The series is created once and reused afterwards, so the line width is set only here. The
	// colour changes with the kind of curve and is therefore set on every call.
	if (model->seriesCount() == 0) {
		model->addDataSet(px, py, QString());
		model->setSeriesData(3, 0, CHL::AbstractLineSeriesModel::SeriesLineWidth);
	}
	else {
		model->setValues(0, px, py);
	}
	model->setSeriesData(QColor(reference ? REFERENCE_COLOR : VALUES_COLOR), 0, CHL::AbstractLineSeriesModel::SeriesColor);
	chart->setModel(model);
}

/*! Chart settings shared by both chart models. */
void configureChartModel(CHL::LineSeriesContentModel * model) {
	model->setData(false, CHL::AbstractChartModel::LegendVisible);
	model->setData(QString(), CHL::AbstractChartModel::TitleText);
	// Both fonts start from the model's own label font, so the family stays and only size and
	// weight change. The title font is copied after the size is set and so has 8 points too.
	QFont labelFont = model->axisData(CM::AxisX, CM::AxisLabelFont).value<QFont>();
	labelFont.setPointSize(8);
	QFont titleFont = labelFont;
	titleFont.setWeight(QFont::Bold);
	for (CM::AxisPosition axis : { CM::AxisX, CM::AxisYLeft }) {
		model->setAxisData(labelFont, axis, CM::AxisLabelFont);
		model->setAxisData(titleFont, axis, CM::AxisTitleFont);
		model->setAxisData(false, axis, CM::AxisMinorGridVisible);
	}
	model->setData(titleFont, CHL::AbstractChartModel::TitleFont);
	model->setAxisData(0, CM::AxisX, CM::AxisTitleSpacing);
	model->setData(true, CHL::AbstractChartModel::AxisScalesInside);
}

/*! True when the material carries the flag bit. */
bool hasFlag(const MM::Material & m, unsigned int flag) {
	// A mask of several bits gives true when at least one of them is set. Callers that need all
	// bits must compare the masked value themselves, as calculateMwuFromStorage() does.
	return (m.m_identification.m_flags & flag) != 0;
}

/*! True when a base parameter is given. */
bool isGiven(const KOR::Parameter & p) {
	// The name decides, not the value: a parameter that was entered as 0 still counts as given.
	return !p.name.empty();
}

} // namespace


// Builds the widget without a material: m_type starts as NUM_MFT, so updateFromMaterial() shows
// nothing until setMaterialFunction() has been called.
HyrMaterialChartTableWidget::HyrMaterialChartTableWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrMaterialChartTableWidget),
	m_material(nullptr),
	m_type(NUM_MFT),
	m_chartModel1(nullptr),
	m_chartModel2(nullptr),
	m_valuesLocked(false),
	m_readOnly(false),
	m_invalidValues(false),
	m_valueInputMode1(0),
	m_valueInputMode2(0)
{
	m_ui->setupUi(this);
	// setMaterialFunction() hides the whole widget for MFT_NoModel. Keeping its size while hidden
	// stops the surrounding layout from jumping when sections change.
	QSizePolicy policy = sizePolicy();
	policy.setRetainSizeWhenHidden(true);
	setSizePolicy(policy);
	m_ui->splitterTableChart->setStretchFactor(1, 1);
	setTableViewRowHeight(m_ui->tableWidgetValues1, false);
	setTableViewRowHeight(m_ui->tableWidgetValues2, false);

	// created after the charts, deleted after them (children go in the order of creation)
	m_chartModel1 = new CHL::LineSeriesContentModel(this);
	m_chartModel2 = new CHL::LineSeriesContentModel(this);
	configureChartModel(m_chartModel1);
	configureChartModel(m_chartModel2);
	CHL::Chart * charts[2] = { m_ui->widgetChart1, m_ui->widgetChart2 };
	CHL::LineSeriesContentModel * models[2] = { m_chartModel1, m_chartModel2 };
	for (int i = 0; i < 2; ++i) {
		charts[i]->setModel(models[i]);
		charts[i]->setAutoFillBackground(false);
		charts[i]->setMinimumSize(200, 150);
	}

	// The number given to each delegate is the table index that tableParts() understands: 0 for
	// the first table, 1 for the second.
	m_ui->tableWidgetValues1->setItemDelegate(new TableItemDelegate(this, 0, m_ui->tableWidgetValues1));
	m_ui->tableWidgetValues2->setItemDelegate(new TableItemDelegate(this, 1, m_ui->tableWidgetValues2));

	// The second table and chart appear only when the second pair of vectors has something to
	// show; of the sections loaded here, only moisture retention fills that pair.
	m_ui->widgetTable2->setVisible(false);
	m_ui->widgetChart2->setVisible(false);
	for (QWidget * w : std::initializer_list<QWidget *>{
			 m_ui->toolButtonInsertRow1, m_ui->toolButtonRemoveRow1, m_ui->toolButtonCopyFromClipboard1,
			 m_ui->toolButtonCopyToClipboard1, m_ui->toolButtonInsertRow2, m_ui->toolButtonRemoveRow2,
			 m_ui->toolButtonCopyFromClipboard2, m_ui->toolButtonCopyToClipboard2 })
	{
		w->setEnabled(false);
	}
	m_ui->labelFunctionType->clear();
	m_ui->labelInvalidValues->setVisible(false);
}


HyrMaterialChartTableWidget::~HyrMaterialChartTableWidget() {
	// an edit still open ends unwritten: the commit as its window goes would reach this widget
	// half-destroyed
	QtVela::discardOpenEdit(this);
	// This frees the structure of pointers only. The widgets it points to are children of this
	// widget and are deleted later by the QWidget destructor, so m_ui must not be used after this
	// line.
	delete m_ui;
}


QString HyrMaterialChartTableWidget::functionTypeDescription(MaterialFunctionType type) {
	// NUM_MFT, like a number outside the enumeration, leaves the switch and gets the text for an
	// invalid type below it.
	switch (type) {
		case MFT_AirPermeability :				return tr("Air permeability as function of moisture content");
		case MFT_AirPermeabilityLinear :		return tr("Air permeability as function of moisture content (linear model)");
		case MFT_ThermalConductivityLinear :	return tr("Thermal conductivity as function of moisture content (linear model)");
		case MFT_ThermalConductivityMoisture :	return tr("Thermal conductivity as function of moisture content");
		case MFT_ThermalConductivityTemperature : return tr("Thermal conductivity as function of temperature");
		case MFT_VaporResistancePlus :			return tr("Vapor resistance (sd-value) as function of relative humidity (normal and/or plus direction)");
		case MFT_VaporResistanceMinus :			return tr("Vapor resistance (sd-value) as function of relative humidity (minus direction)");
		case MFT_MoistureRetention :			return tr("Moisture content as function of capillary pressure (desorption)");
		case MFT_MoistureStorageGauss :			return tr("Moisture storage model 'Gauss Function'");
		case MFT_MoistureStorageVanGenuchten :	return tr("Moisture storage model 'vanGenuchten Function'");
		case MFT_SorptionIsotherm :				return tr("Moisture content as function of relative humidity");
		case MFT_UnfrozenWaterModel :			return tr("Mass of unfrozen water as function of temperature (internal model)");
		case MFT_UnfrozenWaterSpline :			return tr("Mass of unfrozen water as function of temperature (spline)");
		case MFT_LiquidConductivity :			return tr("Liquid conductivity as function of moisture content");
		case MFT_LiquidDiffusivity :			return tr("Liquid diffusivity as function of moisture content");
		case MFT_KirchhoffPotential :			return tr("Generated Kirchhoff potential as function of moisture content");
		case MFT_VaporPermeability :			return tr("Vapor permeability as function of moisture content");
		case MFT_VaporDiffusionResistanceFactor : return tr("Vapor diffusion resistance factor (µ-value) as function of moisture content for a layer with 1mm thickness");
		case MFT_VaporPermeabilityStandard :	return tr("Vapor permeability as function of moisture content - standard model");
		case MFT_InnerEnergy :					return tr("Inner energy as function of temperature");
		case MFT_NoModel :						return tr("No model set.");
		case NUM_MFT :							break;
	}
	return tr("Type not valid");
}


// Switches the widget to another material and section. The pointer is kept and read again at each
// reload, so the material must stay alive until another one, or null, is set here. Returns false
// for a type without a section, and m_type is then NUM_MFT, which makes applyToMaterial() refuse
// to write.
bool HyrMaterialChartTableWidget::setMaterialFunction(MM::Material * material, MaterialFunctionType type) {
	// An earlier call with MFT_NoModel may have hidden the widget, so it is shown first and hidden
	// again only in that case.
	setVisible(true);
	m_material = material;
	m_type = type;
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2 }) {
		v->clear();
		v->m_name.clear();
	}
	m_xHeader1.clear();
	m_yHeader1.clear();
	m_xHeader2.clear();
	m_yHeader2.clear();
	m_ui->labelFunctionType->setText(functionTypeDescription(type));

	// The second arg() fills both places marked %2, so the header reads "Θl" above "[m³/m³]".
	const QString thetaHeader = tr("%1l\n[m%2/m%2]").arg(THETA).arg(CUBE);
	const QString lambdaHeader = tr("%1\n[W/mK]").arg(LAMBDA_SIGN);
	const QString moistureTitle = tr("Moisture content in [m3/m3]");
	// x unit, y unit, x header, y header of table 1
	auto table1 = [this](const char * xUnit, const char * yUnit, const QString & xHeader, const QString & yHeader) {
		// Sets the units and headers but no points; those follow in updateFromMaterial(), which
		// leaves units and headers alone except for the Kirchhoff potential.
		m_xvals1.m_unit = KOR::Unit(xUnit);
		m_yvals1.m_unit = KOR::Unit(yUnit);
		m_xHeader1 = xHeader;
		m_yHeader1 = yHeader;
	};
	switch (type) {
		case MFT_AirPermeability :
		case MFT_AirPermeabilityLinear :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Air permeability in [s]"));
			table1("m3/m3", "s", thetaHeader, "Kg\n[s]");
			break;
		case MFT_ThermalConductivityLinear :
		case MFT_ThermalConductivityMoisture :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Thermal conductivity in [W/mK]"));
			table1("m3/m3", "W/mK", thetaHeader, lambdaHeader);
			break;
		case MFT_ThermalConductivityTemperature :
			setAxisTitles(m_chartModel1, tr("Temperature in [C]"), tr("Thermal conductivity in [W/mK]"));
			table1("C", "W/mK", "T\n[C]", lambdaHeader);
			break;
		case MFT_VaporResistancePlus :
		case MFT_VaporResistanceMinus :
			setAxisTitles(m_chartModel1, tr("Relative humidity in [-]"), tr("sd-value in [m]"));
			table1("---", "m", "RH\n[-]", "sd\n[m]");
			break;
		// The only section with two tables. They hold the same relation in both directions: table
		// 1 gives moisture content over pC, table 2 gives pC over moisture content, so units,
		// headers and axis titles are swapped.
		case MFT_MoistureRetention :
			setAxisTitles(m_chartModel1, tr("Capillary pressure in [log(Pa)]"), moistureTitle);
			table1("logPa", "m3/m3", "pC\n[logPa]", thetaHeader);
			setAxisTitles(m_chartModel2, moistureTitle, tr("Capillary pressure in [log(Pa)]"));
			m_xvals2.m_unit = KOR::Unit("m3/m3");
			m_yvals2.m_unit = KOR::Unit("logPa");
			m_xHeader2 = thetaHeader;
			m_yHeader2 = "pC\n[logPa]";
			break;
		case MFT_SorptionIsotherm :
			setAxisTitles(m_chartModel1, tr("Relative humidity in [-]"), moistureTitle);
			table1("---", "m3/m3", "RH\n[-]", thetaHeader);
			break;
		case MFT_UnfrozenWaterModel :
		case MFT_UnfrozenWaterSpline :
			setAxisTitles(m_chartModel1, tr("Temperature in [K]"), tr("Water mass in [kg/m3]"));
			table1("K", "kg/m3", "T\n[K]", QString("mwu\n[kg/m%1]").arg(CUBE));
			break;
		case MFT_LiquidConductivity :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Logarithmic liquid conductivity in [log(s)]"));
			table1("m3/m3", "s", thetaHeader, "Kl\n[log(s)]");
			break;
		case MFT_LiquidDiffusivity :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Logarithmic liquid diffusivity in [log(m2/s)]"));
			table1("m3/m3", "m2/s", thetaHeader, QString("Dl\n[log(m%1/s)]").arg(SQUARE));
			break;
		case MFT_KirchhoffPotential :
			// unit and header by the basis of the potential: updateFromMaterial()
			setAxisTitles(m_chartModel1, moistureTitle, tr("Kirchhoff potential"));
			table1("m3/m3", "---", thetaHeader, "Psi_l");
			break;
		case MFT_VaporPermeability :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Logarithmic vapor permeability in [log(s)]"));
			table1("m3/m3", "s", thetaHeader, "Kv\n[log(s)]");
			break;
		case MFT_VaporDiffusionResistanceFactor :
			setAxisTitles(m_chartModel1, tr("Relative humidity in [-]"), tr("µ-value in [-]"));
			table1("m3/m3", "---", "RH\n[-]", tr("%1\n[-]").arg(MU_SIGN));
			break;
		case MFT_VaporPermeabilityStandard :
			setAxisTitles(m_chartModel1, moistureTitle, tr("Vapor permeability in [s]"));
			table1("m3/m3", "s", thetaHeader, "Kv\n[s]");
			break;
		case MFT_InnerEnergy :
			setAxisTitles(m_chartModel1, tr("Temperature in [K]"), tr("Inner energy in [J/m3]"));
			table1("K", "J/m3", "T\n[K]", QString("U\n[J/m%1]").arg(CUBE));
			break;
		// The parametric storage models have no points to tabulate. Vectors and headers stay
		// empty, and the section offers only its value inputs.
		case MFT_MoistureStorageGauss :
		case MFT_MoistureStorageVanGenuchten :
			break;
		case MFT_NoModel :
			setVisible(false);
			break;
		default :
			m_type = NUM_MFT;
			return false;
	}
	// Has to come last, since loading and drawing rely on the type, units and headers set above.
	updateFromMaterial();
	return true;
}


// The section is loaded again from the material, so points that were changed in the tables but not
// yet applied to that material are lost.
void HyrMaterialChartTableWidget::setReadOnly(bool readOnly) {
	m_readOnly = readOnly;
	updateFromMaterial();
}


// Rebuilds the whole display from the material. Everything is first disabled and emptied, and the
// later steps enable only what the section allows; a control that is left out of this first block
// would keep its state from the previous section.
void HyrMaterialChartTableWidget::updateFromMaterial() {
	m_ui->widgetTable2->setVisible(false);
	m_ui->widgetChart2->setVisible(false);
	m_ui->widgetChart1->setEnabled(false);
	setTable1Enabled(false);
	setTable2Enabled(false);
	m_ui->pushButtonCreateModel->setEnabled(false);
	m_ui->pushButtonRemoveModel->setEnabled(false);
	m_ui->pushButtonConvertDlToKl->setVisible(false);
	m_ui->pushButtonConvertDlToKl->setEnabled(false);
	m_ui->pushButtonConvertDlToKl->setToolTip(tr("Create the liquid conductivity function from the liquid diffusivity and moisture storage functions"));
	m_ui->pushButtonClean->setEnabled(false);
	m_ui->pushButtonComplete->setEnabled(false);
	m_ui->lineEditValue1_1->setEnabled(false);
	m_ui->lineEditValue1_2->setEnabled(false);
	m_ui->lineEditValue1_3->setEnabled(false);
	setInvalidValues(false);

	// Clears the numbers only. The units and headers belong to the section and are not set again
	// on a plain reload.
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2,
								 &m_xvalsRef1, &m_yvalsRef1, &m_xvalsRef2, &m_yvalsRef2 })
	{
		v->m_data.clear();
	}
	// Must be reset before loading, because the loaders only ever set this flag to true.
	m_valuesLocked = false;

	// Without a material or section the first chart and table are emptied; the second pair is
	// already hidden above.
	if (m_material == nullptr || m_type == MFT_NoModel || m_type == NUM_MFT) {
		setValueInputModes(0, 0);
		m_ui->widgetChart1->setModel(nullptr);
		m_ui->tableWidgetValues1->clear();
		m_ui->tableWidgetValues1->setRowCount(0);
		return;
	}

	// The potential is a computed result, so updateButtons() is skipped and the buttons for
	// creating, removing, cleaning and completing stay disabled.
	if (m_type == MFT_KirchhoffPotential) {
		loadKirchhoffPotential();
		updateCharts();
		updateTables();
		return;
	}

	loadSection();
	// Comes after loadSection(), so that read-only mode locks sections which loading left
	// editable, and before updateButtons() and updateTables(), which both read the flag.
	if (m_readOnly)
		m_valuesLocked = true;
	updateButtons();
	if (!m_xvals1.empty()) {
		m_ui->widgetChart1->setEnabled(true);
		setTable1Enabled(!m_readOnly);
	}
	updateCharts();
	updateTables();
}


// Fills the first table with the potential that preparing the material yields. When there is none,
// the vectors stay empty and the label that normally names the section tells the reason instead.
void HyrMaterialChartTableWidget::loadKirchhoffPotential() {
	setValueInputModes(0, 0);
	m_valuesLocked = true;
	m_ui->labelFunctionType->setText(functionTypeDescription(m_type));
	const unsigned int noLiquid = MM::MaterialIdentification::AIR | MM::MaterialIdentification::WATER_TIGHT;
	// One of the two flags is enough here: air and water-tight materials are both turned away
	// before the preparation is tried.
	if (hasFlag(*m_material, noLiquid)) {
		m_ui->labelFunctionType->setText(tr("No Kirchhoff potential for air or water-tight material."));
		return;
	}
	const HyrPreparedMaterial prepared(*m_material);
	if (!prepared.m_moistureTransportPrepared) {
		m_ui->labelFunctionType->setText(tr("Kirchhoff potential cannot be calculated from the current material data."));
		return;
	}
	const MM::MoistureTransport & transport = prepared.m_material.m_moistureTransport[MM::MD_U];
	// The points are copied out, since the spline belongs to the local prepared material and is
	// gone when this method returns.
	fromSpline(transport.m_psi, m_xvals1, m_yvals1);
	// The unit follows the function the transport model is based on: with diffusivity the
	// potential is in m2/s, otherwise in Pa s.
	if (transport.m_liquidFunctionType == MM::MoistureTransport::LFT_DL) {
		m_yvals1.m_unit = KOR::Unit("m2/s");
		m_yHeader1 = QString("Psi_l\n[m%1/s]").arg(SQUARE);
	}
	else {
		m_yvals1.m_unit = KOR::Unit("Pas");
		m_yHeader1 = "Psi_l\n[Pa s]";
	}
	m_chartModel1->setAxisData(tr("Kirchhoff potential"), CM::AxisYLeft, CM::AxisTitleText);
}


// Loads the points of the current section. What the user entered is read from m; the prepared
// material pm serves for values that must be calculated. Tables that exist in m go into the value
// vectors, while derived curves go into the reference vectors, and only if the matching table is
// empty, so that a derived curve is not mistaken for stored data.
void HyrMaterialChartTableWidget::loadSection() {
	const MM::Material & m = *m_material;
	const HyrPreparedMaterial prepared(m);
	const MM::Material * pm = &prepared.m_material;
	const double thetaPor = m.m_paraStorage[MM::Material::THETA_POR].value;
	const double thetaEff = m.m_paraStorage[MM::Material::THETA_EFF].value;
	const bool isAir = hasFlag(m, MM::MaterialIdentification::AIR);
	const MM::MoistureStorage & storage = m.m_moistureStorage;
	const MM::MoistureTransport & transport = m.m_moistureTransport[MM::MD_U];

	switch (m_type) {
		case MFT_AirPermeability :
			fromSpline(m.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL], m_xvals1, m_yvals1);
			break;
		// The linear model is a straight line from the given value at zero moisture down to 0 at
		// pore saturation. With thetaPor = 0.3 the two points are (0, Kg) and (0.3, 0). It is
		// computed from parameters, hence locked.
		case MFT_AirPermeabilityLinear : {
			const KOR::Parameter & kg = m.m_paraTransport[MM::Material::KG];
			if (isGiven(kg))
				setPoints(m_xvals1, m_yvals1, { { 0, kg.value }, { thetaPor, 0 } });
			m_valuesLocked = true;
			break;
		}
		// Two points describe the line: the given dry conductivity at moisture 0 and the model's
		// conductivity at thetaEff. Without a positive thetaEff both points would fall on the same
		// x, so nothing is shown.
		case MFT_ThermalConductivityLinear : {
			const KOR::Parameter & lambda = m.m_paraTransport[MM::Material::LAMBDA];
			if (isGiven(lambda) && thetaEff > 0) {
				const double wet = pm->m_thermalTransport[MM::MD_U].lambda(thetaEff, KOR::T_REF_23, 0);
				setPoints(m_xvals1, m_yvals1, { { 0, lambda.value }, { thetaEff, wet } });
			}
			m_valuesLocked = true;
			break;
		}
		case MFT_ThermalConductivityMoisture :
			fromSpline(m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_THETAL], m_xvals1, m_yvals1);
			break;
		case MFT_ThermalConductivityTemperature :
			fromSpline(m.m_thermalTransport[MM::MD_U].m_functions[MM::ThermalTransport::F_LAMBDA_T], m_xvals1, m_yvals1);
			break;
		case MFT_VaporResistancePlus :
			// A constant resistance has no curve over humidity, so the table stays empty even if
			// the function still holds points.
			if (!m.m_vaporContactResistance.isConstant())
				fromSpline(m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH], m_xvals1, m_yvals1);
			break;
		case MFT_VaporResistanceMinus :
			// The minus direction has a curve of its own only when the resistance depends on
			// direction; otherwise the plus section describes both.
			if (!m.m_vaporContactResistance.isConstant() && m.m_vaporContactResistance.isDirectionDependent())
				fromSpline(m.m_vaporContactResistance.m_functions[MM::VaporContactResistanceModel::F_SD_NEG_RH], m_xvals1, m_yvals1);
			break;
		case MFT_MoistureRetention : {
			fromSpline(storage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE], m_xvals1, m_yvals1);
			fromSpline(storage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE], m_xvals2, m_yvals2);
			// A derived retention curve is offered only for air or when the prepared storage rests
			// on the sorption isotherm. If it rested on the retention data itself, there would be
			// nothing to derive.
			const bool fromIsotherm = prepared.m_material.m_moistureStorage.m_storageType == MM::MoistureStorage::ST_THETAL_RH;
			if (isAir || fromIsotherm) {
				KOR::UnitVector pC, theta;
				if (retentionReference(pm, pC, theta, false)) {
					// Each direction is judged separately: if only one of the two tables is
					// filled, the other still gets its reference curve, with x and y exchanged for
					// the second table.
					if (m_xvals1.empty())
						setReference(m_xvalsRef1, m_yvalsRef1, pC.m_data, theta.m_data, m_xvals1, m_yvals1);
					if (m_xvals2.empty())
						setReference(m_xvalsRef2, m_yvalsRef2, theta.m_data, pC.m_data, m_xvals2, m_yvals2);
				}
			}
			break;
		}
		case MFT_SorptionIsotherm : {
			fromSpline(storage.m_functions[MM::MoistureStorage::F_THETAL_RH], m_xvals1, m_yvals1);
			// The mirror image of the retention case: a humidity curve can be derived when the
			// storage is usable and based on capillary pressure.
			const bool fromRetention = prepared.m_storageUsable
				&& prepared.m_material.m_moistureStorage.m_storageType == MM::MoistureStorage::ST_THETAL_PC;
			if (m_xvals1.empty() && (isAir || fromRetention)) {
				KOR::UnitVector rh, theta;
				if (retentionReference(pm, rh, theta, true))
					setReference(m_xvalsRef1, m_yvalsRef1, rh.m_data, theta.m_data, m_xvals1, m_yvals1);
			}
			break;
		}
		// These points come from calculateMwuFromStorage() and go straight into the value vectors,
		// so they are listed in the table but locked against editing.
		case MFT_UnfrozenWaterModel :
			calculateMwuFromStorage(m_xvals1, m_yvals1);
			m_valuesLocked = true;
			break;
		case MFT_UnfrozenWaterSpline :
			fromSpline(storage.m_functions[MM::MoistureStorage::F_MWU_T], m_xvals1, m_yvals1);
			// Local vectors take the computed curve, because m_xvals1 must stay empty: a filled
			// vector would be treated as the section's own data by the buttons and by
			// applyToMaterial().
			if (m_xvals1.empty()) {
				KOR::UnitVector t, mwu;
				if (calculateMwuFromStorage(t, mwu))
					setReference(m_xvalsRef1, m_yvalsRef1, t.m_data, mwu.m_data, m_xvals1, m_yvals1);
			}
			break;
		case MFT_LiquidConductivity : {
			fromSpline(transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL], m_xvals1, m_yvals1);
			std::vector<double> theta, lgKl;
			std::string error;
			bool converted = false;
			// The conversion is attempted even when the table already has points, because its
			// error text also explains in the button's tool tip why a conversion is not possible.
			// An exception is turned into such a text, so it does not stop the section from
			// loading.
			try {
				converted = MM::convertDlToKl(&m, theta, lgKl, error);
			}
			catch (std::exception & ex) {
				error = ex.what();
			}
			if (m_xvals1.empty() && converted)
				setReference(m_xvalsRef1, m_yvalsRef1, theta, lgKl, m_xvals1, m_yvals1);
			// The button depends on the diffusivity table alone. It stays enabled after a failed
			// attempt, and the tool tip then carries the reason.
			if (!transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL].m_x.empty()) {
				m_ui->pushButtonConvertDlToKl->setVisible(true);
				m_ui->pushButtonConvertDlToKl->setEnabled(!m_readOnly);
				if (!converted && !error.empty())
					m_ui->pushButtonConvertDlToKl->setToolTip(tr("Conversion is not possible: %1").arg(QString::fromStdString(error)));
			}
			break;
		}
		case MFT_LiquidDiffusivity : {
			fromSpline(transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL], m_xvals1, m_yvals1);
			const KOR::LinearSpline & lgKl = transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL];
			// The diffusivity is evaluated at the moisture contents of the conductivity table, so
			// the reference curve has its points where the user placed them.
			if (m_xvals1.empty() && !lgKl.m_x.empty()) {
				std::vector<double> x = lgKl.m_x;
				std::vector<double> y;
				if (sampleLog10(MM::DlFromThetal(pm), x, y))
					setReference(m_xvalsRef1, m_yvalsRef1, x, y, m_xvals1, m_yvals1);
			}
			break;
		}
		case MFT_VaporPermeability :
			fromSpline(transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL], m_xvals1, m_yvals1);
			if (m_xvals1.empty()) {
				// Samples 100 moisture contents from 0 up to just below saturation. With thetaPor
				// = 0.4 the step is 0.004 and the last point is 0.396, so saturation itself is not
				// evaluated.
				std::vector<double> x;
				for (int i = 0; i < 100; ++i)
					x.push_back(i * thetaPor / 100);
				std::vector<double> y;
				if (sampleLog10(MM::KvFromThetal(pm), x, y))
					setReference(m_xvalsRef1, m_yvalsRef1, x, y, m_xvals1, m_yvals1);
			}
			break;
		case MFT_VaporDiffusionResistanceFactor :
			fromSpline(transport.m_functions[MM::MoistureTransport::F_MEW_RH], m_xvals1, m_yvals1);
			if (m_xvals1.empty()) {
				// Humidity runs from 0 to 0.99 in steps of 0.01 and then from 0.991 to 0.999 in
				// steps of 0.001. This makes 109 points, dense near saturation, without reaching
				// 1.
				std::vector<double> x;
				for (int i = 0; i < 100; ++i)
					x.push_back(i * 0.01);
				for (int i = 1; i < 10; ++i)
					x.push_back(0.99 + i * 0.001);
				std::vector<double> y;
				if (sample(MM::MewFromRH(pm), x, y))
					setReference(m_xvalsRef1, m_yvalsRef1, x, y, m_xvals1, m_yvals1);
			}
			break;
		case MFT_VaporPermeabilityStandard : {
			const KOR::Parameter & mew = m.m_paraTransport[MM::Material::MEW];
			// A factor that is missing or not above 0, or a pore volume of 0, gives no line.
			// Otherwise the permeability falls linearly from its dry value to 0 at thetaPor.
			if (isGiven(mew) && mew.value > 0 && thetaPor > 0)
				setPoints(m_xvals1, m_yvals1, { { 0, standardVaporPermeability(mew.value) }, { thetaPor, 0 } });
			m_valuesLocked = true;
			break;
		}
		case MFT_InnerEnergy :
			fromSpline(m.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T], m_xvals1, m_yvals1);
			break;
		default :
			// sections 8 and 9 edit no table
			break;
	}
	// Runs for all sections handled here, including the storage models that load no points, and
	// uses the same prepared material as the curves above.
	setupValueInputs(prepared);
}


// Derives the button states from the loaded vectors, so it must run after loadSection() and after
// the read-only lock. Creating and removing exclude each other: the first needs an empty section,
// the second a filled one, and both need unlocked values.
void HyrMaterialChartTableWidget::updateButtons() {
	const bool empty1 = m_xvals1.empty();
	const bool empty2 = m_xvals2.empty();
	const bool retention = m_type == MFT_MoistureRetention;
	// The second table counts only for moisture retention, where data in either table means that
	// the section has a model.
	const bool anyValues = !empty1 || (retention && !empty2);
	m_ui->pushButtonCreateModel->setEnabled(!anyValues && !m_valuesLocked);
	m_ui->pushButtonRemoveModel->setEnabled(anyValues && !m_valuesLocked);
	m_ui->pushButtonClean->setEnabled(!empty1 && !m_readOnly);
	// Completing needs exactly one filled table, from which the other can be made. With both
	// filled or both empty the comparison is false and the button stays disabled.
	m_ui->pushButtonComplete->setEnabled(retention && empty1 != empty2 && !m_readOnly);
}


void HyrMaterialChartTableWidget::updateCharts() {
	// Enabled means that the section has points of its own. A chart showing just a reference curve
	// stays disabled and looks greyed.
	m_ui->widgetChart1->setEnabled(!m_xvals1.empty());
	showCurve(m_ui->widgetChart1, m_chartModel1, m_xvals1, m_yvals1, m_xvalsRef1, m_yvalsRef1);
	m_ui->widgetChart2->setVisible(!m_xvals2.empty() || !m_xvalsRef2.empty());
	m_ui->widgetChart2->setEnabled(!m_xvals2.empty());
	showCurve(m_ui->widgetChart2, m_chartModel2, m_xvals2, m_yvals2, m_xvalsRef2, m_yvalsRef2);
}


void HyrMaterialChartTableWidget::updateTables() {
	updateTable(0);
	updateTable(1);
	// Unlike the second chart, the second table ignores the reference vectors: a derived curve is
	// drawn but not listed.
	m_ui->widgetTable2->setVisible(!m_xvals2.empty());
}


// Fills one table from its vectors and then has the last word on what can be edited. The general
// enabling comes first and the lock for computed values last; in the opposite order the general
// enabling would undo the lock.
void HyrMaterialChartTableWidget::updateTable(int index) {
	TableParts t = tableParts(index);
	t.table->clear();
	setTableEnabled(index, !t.x->empty() && !m_readOnly);
	// clear() has removed the contents and headers but not the rows, so the row count is set to 0
	// as well.
	if (t.x->empty()) {
		t.table->setRowCount(0);
		return;
	}
	const int rows = static_cast<int>(t.x->size());
	t.table->setColumnCount(2);
	t.table->setRowCount(rows);
	// The spin box reports a change of its value as if the user had made it. Blocking its signals
	// keeps this display update from being taken as a request to resize the table.
	t.rowCount->blockSignals(true);
	t.rowCount->setValue(rows);
	t.rowCount->blockSignals(false);

	// Writing cells emits the table's change signals too. They stay blocked until all rows are in,
	// so a half-filled table is not read back as input.
	t.table->blockSignals(true);
	QFont headerFont = t.table->font();
	headerFont.setWeight(QFont::Bold);
	const QString headers[2] = { *t.xHeader, *t.yHeader };
	for (int column = 0; column < 2; ++column) {
		// The header items are made anew each time because clear() above deleted the old ones; the
		// table takes ownership of the items it is given.
		QTableWidgetItem * item = new QTableWidgetItem(headers[column]);
		item->setFont(headerFont);
		t.table->setHorizontalHeaderItem(column, item);
	}
	const QtVela::Locale locale;
	for (int row = 0; row < rows; ++row) {
		t.table->setItem(row, 0, new QTableWidgetItem(valueText(locale, t.x->m_data[row])));
		t.table->setItem(row, 1, new QTableWidgetItem(valueText(locale, t.y->m_data[row])));
	}
	t.table->blockSignals(false);

	t.table->resizeColumnsToContents();
	// Replaces the state set by setTableEnabled() above. In read-only mode both agree, since
	// updateFromMaterial() locks the values then.
	t.table->setEnabled(!m_valuesLocked);
	if (m_valuesLocked) {
		// computed values: they may be copied, but neither pasted over nor resized
		t.rowCount->setEnabled(false);
		t.copyFrom->setEnabled(false);
	}
	// One and a half times both column widths plus 20 pixels. Columns of 61 and 70 pixels give 91
	// + 105 + 20 = 216; it has to follow resizeColumnsToContents(), which sets these widths.
	const int width = static_cast<int>(static_cast<int>(1.5 * t.table->columnWidth(0)) + 1.5 * t.table->columnWidth(1)) + 20;
	t.container->setMinimumWidth(width);
}


void HyrMaterialChartTableWidget::setTable1Enabled(bool enabled) {
	setTableEnabled(0, enabled);
}


void HyrMaterialChartTableWidget::setTable2Enabled(bool enabled) {
	setTableEnabled(1, enabled);
}


// Switches the table, its row count, both clipboard buttons and the caption together. The buttons
// for inserting and removing rows are not touched here.
void HyrMaterialChartTableWidget::setTableEnabled(int index, bool enabled) {
	TableParts t = tableParts(index);
	t.table->setEnabled(enabled);
	t.rowCount->setEnabled(enabled);
	t.copyFrom->setEnabled(enabled);
	t.copyTo->setEnabled(enabled);
	const QString caption = tr("Rows:");
	// The caption is greyed by rich text, so the label's own enabled state does not matter.
	t.rowsCaption->setText(enabled ? caption : "<font color=\"Gray\">" + caption + "</font>");
}


// Keeps the flag and the visible warning in step; changing m_invalidValues directly would leave
// the label showing the old state.
void HyrMaterialChartTableWidget::setInvalidValues(bool invalid) {
	m_invalidValues = invalid;
	m_ui->labelInvalidValues->setVisible(invalid);
}


// Writes the section into the given material, which need not be the one displayed. The x values
// are checked before anything is changed, so a refusal for their order leaves the material
// untouched. True does not always mean that something was written: sections without a target table
// also return true.
bool HyrMaterialChartTableWidget::applyToMaterial(MM::Material * material, bool clearSection) {
	if (material == nullptr || m_type > MFT_NoModel)
		return false;
	const SectionTarget target = sectionTarget(*material, m_type);
	if (target.table1 == nullptr)
		return true;	// computed sections and models write nothing
	// Interpolation needs x values that rise from row to row. A column 0.1, 0.2, 0.2 is refused
	// because of the duplicate, and the warning label appears.
	if (!strictlyIncreasing(m_xvals1.m_data) || (target.table2 != nullptr && !strictlyIncreasing(m_xvals2.m_data))) {
		setInvalidValues(true);
		return false;
	}
	setInvalidValues(false);
	// Clearing has to precede writing, otherwise it would wipe the new points. The target pointers
	// were fetched before and are used again after it.
	if (clearSection)
		clearSectionGroup(*material, m_type);
	writeTable(*target.table1, m_xvals1, m_yvals1);
	if (target.table2 != nullptr)
		writeTable(*target.table2, m_xvals2, m_yvals2);

	// Inner energy also needs its inverse, temperature over energy, which must follow each change
	// of the table. An emptied table therefore empties the inverse too and still counts as
	// success.
	if (m_type == MFT_InnerEnergy) {
		MM::ThermalStorage & thermal = material->m_thermalStorage;
		if (m_xvals1.empty()) {
			thermal.m_Tu.clear();
			return true;
		}
		try {
			thermal.prepareCalculation(material);
		}
		catch (KOR::Exception & ex) {
			// If the inverse cannot be built it is emptied, so no outdated one remains beside the
			// new table. The new points themselves stay in the material although the method
			// returns false.
			thermal.m_Tu.clear();
			ex.writeMsgStackToError();
			const std::string name = material->m_identification.m_name.string(QtVela::LanguageHandler::langId().toStdString(), "en");
			KOR::KOR_Message((tr("Error while creating T(u) function from u(T) for material '%1'.")
								  .arg(QString::fromStdString(name)) + "\n").toStdString(),
							 KOR::MSG_WARNING, "HyrMaterialChartTableWidget::applyToMaterial", -1);
			return false;
		}
	}
	return true;
}


// Computes the mass of unfrozen water over temperature, from the material's own table if there is
// one, otherwise from the moisture storage function. Returns false without a material, for air,
// for a material tight to both vapour and water, or when the model throws; after a throw, x and y
// keep the points gathered so far.
bool HyrMaterialChartTableWidget::calculateMwuFromStorage(KOR::UnitVector & x, KOR::UnitVector & y) const {
	x.m_data.clear();
	y.m_data.clear();
	if (m_material == nullptr)
		return false;
	const MM::Material & m = *m_material;
	const unsigned int moistureFree = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
	// The masked value is compared with the whole mask because both tightness flags must be set. A
	// material that is only vapour-tight can still hold water and is calculated.
	if (hasFlag(m, MM::MaterialIdentification::AIR)
		|| (m.m_identification.m_flags & moistureFree) == moistureFree)
	{
		return false;
	}
	x.m_unit = KOR::Unit("K");
	y.m_unit = KOR::Unit("kg/m3");
	const HyrPreparedMaterial prepared(m);
	const MM::MoistureStorage & storage = prepared.m_material.m_moistureStorage;
	const bool fromTable = !storage.m_functions[MM::MoistureStorage::F_MWU_T].m_x.empty();
	const double T0 = 273.15;
	// A single point at 73.15 K with no liquid water extends the curve far to the left, so the
	// dense sampling can start at 213.15 K. With the 601 points of the loop the curve has 602.
	x.m_data.push_back(T0 - 200);
	y.m_data.push_back(0);
	try {
		for (int i = 0; i <= 600; ++i) {
			// The fourth power crowds the points towards the melting point, where the curve is
			// steepest: i = 0 gives 213.15 K, i = 300 already 273.15 - 60 * 0.0625 = 269.4 K, and
			// i = 600 exactly 273.15 K. The temperatures rise throughout, as a table needs.
			const double T = T0 - 60 * std::pow(1 - i / 600.0, 4);
			double mwu;
			if (fromTable) {
				mwu = storage.mwu_T(T);
			}
			else {
				// liquid pressure of water in equilibrium with ice (333500 / 273.15 = 1220.94...)
				const double pl = KOR::RHO_W * ((std::log(T / T0) * T - (T - T0)) * (KOR::C_WATER - KOR::C_ICE)
												+ 1220.940874977119 * (T - T0));
				// Turns the volume fraction of liquid water at this pressure into a mass per
				// volume. At T = T0 all terms of the pressure vanish, so the curve ends with the
				// moisture content at pl = 0.
				mwu = KOR::RHO_W * storage.Thetal_pl(pl, T);
			}
			x.m_data.push_back(T);
			y.m_data.push_back(mwu);
		}
	}
	catch (KOR::Exception &) {
		// A model failure is reported only through the return value, without a message. Exceptions
		// of other kinds pass to the caller.
		return false;
	}
	return true;
}


// Bundles the widgets, vectors and headers of one table, so the same code can serve both. The
// entries point into this widget and its form, so changes made through them act on the originals
// and the bundle should not be kept beyond the widget's life.
HyrMaterialChartTableWidget::TableParts HyrMaterialChartTableWidget::tableParts(int index) {
	Ui::HyrMaterialChartTableWidget & ui = *m_ui;
	if (index == 0)
		return TableParts{ ui.tableWidgetValues1, ui.spinBoxRowCount1, ui.labelRowsCaption1,
						   ui.toolButtonInsertRow1, ui.toolButtonRemoveRow1, ui.toolButtonCopyFromClipboard1,
						   ui.toolButtonCopyToClipboard1, ui.widgetTable1, &m_xvals1, &m_yvals1,
						   &m_xHeader1, &m_yHeader1,
						   { ui.labelValue1_1, ui.labelValue1_2, ui.labelValue1_3 },
						   { ui.lineEditValue1_1, ui.lineEditValue1_2, ui.lineEditValue1_3 } };
	// Every index other than 0 ends up here; the callers in use pass 0 or 1.
	return TableParts{ ui.tableWidgetValues2, ui.spinBoxRowCount2, ui.labelRowsCaption2,
					   ui.toolButtonInsertRow2, ui.toolButtonRemoveRow2, ui.toolButtonCopyFromClipboard2,
					   ui.toolButtonCopyToClipboard2, ui.widgetTable2, &m_xvals2, &m_yvals2,
					   &m_xHeader2, &m_yHeader2,
					   { ui.labelValue2_1, ui.labelValue2_2, ui.labelValue2_3 },
					   { ui.lineEditValue2_1, ui.lineEditValue2_2, ui.lineEditValue2_3 } };
}
