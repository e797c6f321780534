/*
 * Computes up to four curves of moisture storage and transport from a prepared material copy and
 * puts each into its own chart model. setMaterial() replaces the copy and redraws everything; a
 * combo box change goes through selectFunction(), which stores the choice and redraws one chart.
 * updateChart() works in a fixed order: clear the model, test whether the material offers the
 * chosen function, collect points from a table or by sampling, then set pen, axes and titles. The
 * choices sit in a static array, so all instances share them.
 */
#include "HyrMaterialViewChartWidget.h"
#include "ui_HyrMaterialViewChartWidget.h"

#include <algorithm>
#include <exception>
#include <vector>

#include <QColor>
#include <QPen>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_PhysicsFunctions.h>
#include <KOR_UnitVector.h>
#include <KOR_math.h>

#include <MM_MoistureStorage.h>
#include <MM_MoistureTransport.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_LineSeriesContentModel.h>

int HyrMaterialViewChartWidget::m_selection[4] = { F_THETAL_RH, F_THETAL_PC, F_KV_THETAL, F_KL_THETAL };

namespace {

typedef CHL::AbstractCartesianChartModel CM;

/*! Number of intervals of the sampled water contents 0 ... THETA_EFF. */
const int THETA_INTERVALS = 400;

/*! The lowest value a logarithmic axis shows, as a fraction of the curve's largest value: twelve decades. */
const double LOG_AXIS_LOWEST = 1e-12;

/*! RHO_W * R_VAPOR * T_DEFAULT (Pa): pl = ln(phi) * RRT. */
const double RRT = KOR::RHO_W * KOR::R_VAPOR * KOR::T_DEFAULT;

/*! The relative humidity in percent at the water content, through the storage function. */
double rhPercent(const MM::Material & m, double thetal) {
	// The Kelvin relation: a capillary pressure of 0 gives 100 %, and -RRT gives 100 * exp(-1),
	// about 36.8 %.
	const double pl = m.m_moistureStorage.pl_Thetal(thetal, KOR::T_DEFAULT, -100.0);
	return 100 * KOR::f_exp(pl / RRT);
}

/*! The x and y values of one curve with their units. */
struct Curve {
	KOR::UnitVector	x;
	KOR::UnitVector	y;
};

/*! The points of a prepared table, the y values raised to the power of ten; false when the
	table is empty.
*/
bool fromLogTable(const KOR::LinearSpline & table, Curve & c) {
	if (table.m_x.empty())
		return false;
	c.x.m_data = table.m_x;
	c.y.m_data.resize(table.m_y.size());
	// The table holds base-10 logarithms, so an entry of -9 becomes 1e-9; x is taken over as it
	// is.
	for (std::size_t i = 0; i < table.m_y.size(); ++i)
		c.y.m_data[i] = KOR::f_pow10(table.m_y[i]);
	return true;
}

} // namespace


HyrMaterialViewChartWidget::HyrMaterialViewChartWidget(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui::HyrMaterialViewChartWidget)
{
	m_ui->setupUi(this);
	m_selection[0] = F_THETAL_RH;
	m_selection[1] = F_THETAL_PC;
	m_selection[2] = F_KV_THETAL;
	m_selection[3] = F_KL_THETAL;

	CHL::Chart * charts[4] = { m_ui->widgetChart1, m_ui->widgetChart2, m_ui->widgetChart3, m_ui->widgetChart4 };
	for (int i = 0; i < 4; ++i) {
		m_models[i] = new CHL::LineSeriesContentModel(this);
		charts[i]->setModel(m_models[i]);
		charts[i]->setMaximumHeight(200);
	}

	// The order must follow the Functions enum, because the combo box index is stored and used
	// directly as the function number.
	const QStringList texts = QStringList()
		<< tr("Sorption isotherm: ThetaL(rh)")
		<< tr("Moisture retention function: ThetaL(pC)")
		<< tr("Vapor permeability: Kv(ThetaL)")
		<< tr("Vapor permeability: Kv(rh)")
		<< tr("Liquid conductivity: Kl(ThetaL)")
		<< tr("Liquid conductivity: Kl(rh)");
	QComboBox * combos[4] = { m_ui->comboBoxChartSelection1, m_ui->comboBoxChartSelection2,
							  m_ui->comboBoxChartSelection3, m_ui->comboBoxChartSelection4 };
	for (int i = 0; i < 4; ++i) {
		// Filling an empty combo box selects its first item and emits currentIndexChanged. The
		// connected slot would then store 0 in m_selection[i] before setCurrentIndex() reads the
		// default from it, and would redraw the chart too early.
		combos[i]->blockSignals(true);
		combos[i]->addItems(texts);
		combos[i]->setCurrentIndex(m_selection[i]);
		combos[i]->blockSignals(false);
	}
}


HyrMaterialViewChartWidget::~HyrMaterialViewChartWidget() {
	delete m_ui;
}


void HyrMaterialViewChartWidget::setMaterial(const MM::Material & material) {
	m_material = material;
	try {
		// The drawing code reads the function tables and storage functions of this copy, so
		// preparation has to come before updateCharts().
		m_material.prepareCalculation(true);
	}
	catch (...) {
		// the charts show what the copy offers as far as it was prepared
	}
	updateCharts();
}


void HyrMaterialViewChartWidget::updateCharts() {
	for (int i = 0; i < 4; ++i)
		updateChart(i);
}


void HyrMaterialViewChartWidget::updateChart(int chartIndex) {
	if (chartIndex < 0 || chartIndex > 3)
		return;
	CHL::LineSeriesContentModel * model = m_models[chartIndex];
	// Clearing comes before the tests, so each early return below leaves an empty chart instead of
	// the curve of the previous material or function.
	model->clear();
	model->setData(false, CHL::AbstractChartModel::LegendVisible);
	model->setData(QString(), CHL::AbstractChartModel::TitleText);

	const int function = m_selection[chartIndex];
	if (function < 0 || function >= NUM_F)
		return;

	const int caps = m_material.capabilities();
	const int VAPOR = 2;
	const int LIQUID = 4;
	const MM::MoistureStorage & storage = m_material.m_moistureStorage;
	const MM::MoistureTransport & transport = m_material.m_moistureTransport[MM::MD_U];
	const double thetaEff = m_material.m_paraStorage[MM::Material::THETA_EFF].value;
	const KOR::LinearSpline & lgKl = transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL];

	// Storage curves need the vapour or the liquid capability, Kv curves vapour, Kl curves liquid
	// and a filled lgKl table. With caps == 2, for example, both storage curves and both Kv curves
	// pass, while a Kl curve returns with an empty chart.
	switch (function) {
		case F_THETAL_RH :
		case F_THETAL_PC :
			if ((caps & (VAPOR | LIQUID)) == 0)
				return;
			break;
		case F_KV_THETAL :
		case F_KV_RH :
			if ((caps & VAPOR) == 0)
				return;
			break;
		default :
			if ((caps & LIQUID) == 0 || lgKl.m_x.empty())
				return;
	}

	Curve c;
	QColor color;
	QString xTitle;
	QString yTitle;
	double xMax = 100;
	bool logarithmic = false;

	if (function == F_THETAL_RH) {
		if (storage.m_storageType == MM::MoistureStorage::ST_THETAL_RH) {
			const KOR::LinearSpline & table = storage.m_functions[MM::MoistureStorage::F_THETAL_RH];
			if (table.m_x.empty())
				return;
			c.x.m_data = table.m_x;
			c.y.m_data = table.m_y;
		}
		else {
			try {
				// 100 steps of 0.008 up to 0.792, then 101 steps of 0.002 from 0.8 to 1.0
				for (int i = 0; i < 201; ++i) {
					const double phi = i < 100 ? 0.008 * i : 0.8 + 0.002 * (i - 100);
					const double pl = KOR::capillary_pressure_from_rh(phi, KOR::T_DEFAULT);
					c.x.m_data.push_back(phi);
					c.y.m_data.push_back(storage.Thetal_pl(pl, KOR::T_DEFAULT));
				}
			}
			catch (...) {
				// The points gathered so far are dropped with the local curve, so no partial
				// isotherm is shown.
				return;
			}
		}
		c.x.m_unit = KOR::Unit("---");
		// Both branches deliver x as a fraction; 0.8 becomes 80 to fit the axis that ends at 100.
		c.x.convert(KOR::Unit("%"));
		c.y.m_unit = KOR::Unit("m3/m3");
		color = QColor("#5050ff");
		xTitle = tr("Relative Humidity [%]");
		yTitle = tr("Moisture Content [m3/m3]");
	}
	else if (function == F_THETAL_PC) {
		if (storage.m_storageType == MM::MoistureStorage::ST_THETAL_PC) {
			const KOR::LinearSpline & table = storage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
			if (table.m_x.empty())
				return;
			c.x.m_data = table.m_x;
			c.y.m_data = table.m_y;
		}
		else {
			try {
				for (int i = 0; i <= THETA_INTERVALS; ++i) {
					// Steps of 0.03 from 0 to 12. Suction is the negative of the liquid pressure:
					// pC = 4 is evaluated at pl = -10000 Pa.
					const double pC = 12.0 * i / THETA_INTERVALS;
					c.x.m_data.push_back(pC);
					c.y.m_data.push_back(storage.Thetal_pl(-KOR::f_pow10(pC), KOR::T_DEFAULT));
				}
			}
			catch (...) {
				return;
			}
		}
		c.x.m_unit = KOR::Unit("logPa");
		c.y.m_unit = KOR::Unit("m3/m3");
		color = QColor("#0000a0");
		xMax = 12;
		xTitle = tr("Logarithm of Suction Pressure [log10(Pa)]");
		yTitle = tr("Moisture Content [m3/m3]");
	}
	else {
		const bool vapor = function == F_KV_THETAL || function == F_KV_RH;
		const bool overRH = function == F_KV_RH || function == F_KL_RH;
		// The function type decides the source: a function given as a table shows its own points,
		// anything else is sampled through Kv_Thetal() or Kl_Thetal().
		const bool fromTable = vapor ? transport.m_vaporFunctionType == MM::MoistureTransport::VFT_KV_THETAL
									 : transport.m_liquidFunctionType == MM::MoistureTransport::LFT_KL;
		if (fromTable) {
			if (!fromLogTable(vapor ? transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL] : lgKl, c))
				return;
			// Only x changes for a curve over humidity: each water content of the table is mapped
			// to percent and its y value stays.
			if (overRH)
				for (double & x : c.x.m_data)
					x = rhPercent(m_material, x);
		}
		else {
			try {
				for (int i = 0; i <= THETA_INTERVALS; ++i) {
					// The cast avoids an integer division. With thetaEff = 0.3 and i = 100 the
					// water content is 0.075.
					const double thetal = static_cast<double>(i) / THETA_INTERVALS * thetaEff;
					c.x.m_data.push_back(overRH ? rhPercent(m_material, thetal) : thetal);
					c.y.m_data.push_back(vapor ? transport.Kv_Thetal(thetal, 0.0) : transport.Kl_Thetal(thetal));
				}
			}
			catch (...) {
				return;
			}
		}
		c.x.m_unit = KOR::Unit(overRH ? "%" : "m3/m3");
		c.y.m_unit = KOR::Unit("s");
		color = QColor(vapor ? "#8080c0" : "#2020b0");
		xMax = overRH ? 100 : thetaEff;
		xTitle = overRH ? tr("Relative Humidity [%]") : tr("Moisture Content [m3/m3]");
		yTitle = vapor ? tr("Vapor Permeability [s]") : tr("Liquid conductivity [s]");
		logarithmic = true;
	}

	model->addDataSet(c.x, c.y, QString());
	model->setSeriesData(QVariant::fromValue(QPen(color, 2.0)), 0, CHL::AbstractLineSeriesModel::SeriesPen);

	model->setAxisData(0.0, CM::AxisX, CM::AxisMinimum);
	model->setAxisData(xMax, CM::AxisX, CM::AxisMaximum);
	model->setAxisData(false, CM::AxisX, CM::AxisAutoScale);
	model->setAxisData(xTitle, CM::AxisX, CM::AxisTitleText);

	double yMin = 0;
	double yMax = 0;
	// Reading back() and front() needs at least one point: empty tables have returned above, and
	// sampling adds 201 or 401.
	if (!logarithmic) {
		// the wettest point: the highest humidity, or the lowest suction
		yMax = function == F_THETAL_RH ? c.y.m_data.back() : c.y.m_data.front();
	}
	else {
		// With a highest value of 1e-9 and a lowest of 1e-140 the axis starts at 1e-21; with a
		// lowest of 1e-12 it starts at 9.5e-13, just below the curve.
		const auto range = std::minmax_element(c.y.m_data.begin(), c.y.m_data.end());
		const double lowest = *range.first;
		const double highest = *range.second;
		// the decades the curve spans, at most twelve below its largest value: a permeability
		// that falls towards 1e-140 at saturation would leave the rest of the curve a flat line
		yMax = 1.05 * highest;
		if (highest > 0)
			yMin = std::max(LOG_AXIS_LOWEST * highest, 0.95 * lowest);
		else
			yMin = 1e-16;
	}
	model->setAxisData(yMin, CM::AxisYLeft, CM::AxisMinimum);
	model->setAxisData(yMax, CM::AxisYLeft, CM::AxisMaximum);
	model->setAxisData(false, CM::AxisYLeft, CM::AxisAutoScale);
	if (logarithmic) {
		model->setAxisData(true, CM::AxisYLeft, CM::AxisLogarithmic);
		model->setAxisData(9, CM::AxisYLeft, CM::AxisMaxMinorScale);
	}
	model->setAxisData(yTitle, CM::AxisYLeft, CM::AxisTitleText);
}


void HyrMaterialViewChartWidget::selectFunction(int chartIndex, int function) {
	// Storing comes first, because updateChart() takes its function from m_selection. Other
	// instances use the new choice only at their next redraw.
	m_selection[chartIndex] = function;
	updateChart(chartIndex);
}


// Connected by name in setupUi(), like the three slots below; combo boxes 1 to 4 stand for chart
// indices 0 to 3.
void HyrMaterialViewChartWidget::on_comboBoxChartSelection1_currentIndexChanged(int index) {
	selectFunction(0, index);
}


void HyrMaterialViewChartWidget::on_comboBoxChartSelection2_currentIndexChanged(int index) {
	selectFunction(1, index);
}


void HyrMaterialViewChartWidget::on_comboBoxChartSelection3_currentIndexChanged(int index) {
	selectFunction(2, index);
}


void HyrMaterialViewChartWidget::on_comboBoxChartSelection4_currentIndexChanged(int index) {
	selectFunction(3, index);
}
