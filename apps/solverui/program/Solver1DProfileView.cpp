/*
 * Draws the framework's progress cache as three charts: temperature and humidity profiles,
 * moisture profiles, and moisture mass over time. update() is the entry point: it moves the
 * progress bar, then creates the series while the profile and moisture models are both empty, and
 * otherwise overwrites their values. Creation and refresh share no index table, so both must go
 * through constructions and quantities in the same order. The vectors read here belong to the
 * framework, which the solver thread also writes, so the caller of update() must hold the cache
 * lock.
 */
#include "Solver1DProfileView.h"
#include "ui_Solver1DProfileView.h"

#include <cmath>

#include <QFont>
#include <QPen>
#include <QVariant>

#include <KOR_Time.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <Chl_AbstractCartesianChartModel.h>
#include <Chl_AbstractLineSeriesModel.h>
#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "SolverThread.h"

namespace {

typedef CHL::AbstractChartModel ACM;
typedef CHL::AbstractCartesianChartModel CCM;
typedef CHL::AbstractLineSeriesModel LSM;
typedef HYGRION_MODEL::VisualizationInformation VI;

/*! A unit vector of the values in 'unit'. */
KOR::UnitVector unitVector(const std::vector<double> & values, const char * unit) {
	// The values are only labelled with the unit, not converted, so they must already be in it.
	KOR::UnitVector v;
	v.m_unit = KOR::Unit(unit);
	v.m_data = values;
	return v;
}

QPen pen(const char * colour, int width, Qt::PenStyle style) {
	QPen p{QColor(QLatin1String(colour))};
	// Width 0 gives Qt's cosmetic pen, one pixel wide at any scale; the limit curves use it to
	// stay thinner than the current values.
	p.setWidth(width);
	p.setStyle(style);
	return p;
}

/*! The unit that suits the last time point. */
std::string timeUnitOf(const std::vector<double> & timePoints) {
	// back() on an empty vector is undefined, so an empty list counts as time 0.
	return KOR::Time::suitableTimeUnit(timePoints.empty() ? 0 : timePoints.back());
}

} // namespace


Solver1DProfileView::Solver1DProfileView(QWidget * parent) :
	QWidget(parent),
	m_ui(new Ui_Solver1DProfileView)
{
	m_ui->setupUi(this);
	m_ui->progressBar->setValue(0);

	// The models are children of this widget and go with it, which is why the destructor deletes
	// only the form.
	m_profileModel = new CHL::LineSeriesContentModel(this);
	m_moistureModel = new CHL::LineSeriesContentModel(this);
	m_integralModel = new CHL::LineSeriesContentModel(this);

	m_profileModel->setAxisData(tr("Coordinate [m]"), ACM::AxisX, CCM::AxisTitleText);
	m_profileModel->setAxisData(tr("Temperature [C]"), ACM::AxisYLeft, CCM::AxisTitleText);
	m_profileModel->setAxisData(tr("Relative humidity [%]"), ACM::AxisYRight, CCM::AxisTitleText);
	m_moistureModel->setAxisData(tr("Coordinate [m]"), ACM::AxisX, CCM::AxisTitleText);
	m_moistureModel->setAxisData(tr("Moisture content [kg/m3]"), ACM::AxisYLeft, CCM::AxisTitleText);
	// The hour is just a starting label; setIntegralTimeUnit() replaces it as soon as there are
	// time points.
	m_integralModel->setAxisData(tr("Time [%1]").arg(QStringLiteral("h")), ACM::AxisX, CCM::AxisTitleText);
	m_integralModel->setAxisData(tr("Integral moisture mass [kg/m2]"), ACM::AxisYLeft, CCM::AxisTitleText);
	m_integralModel->setAxisData(false, ACM::AxisYRight, CCM::AxisEnabled);

	stylePlot(m_profileModel);
	stylePlot(m_moistureModel);
	stylePlot(m_integralModel);

	m_ui->widgetProfile1->setModel(m_profileModel);
	m_ui->widgetProfile2->setModel(m_moistureModel);
	m_ui->widgetIntegralMoisture->setModel(m_integralModel);

	m_ui->labelProgress->setFont(QFont(QStringLiteral("monospace"), 9));
}


Solver1DProfileView::~Solver1DProfileView() {
	delete m_ui;
}


void Solver1DProfileView::stylePlot(CHL::LineSeriesContentModel * model) {
	model->setData(false, ACM::LegendVisible);
	model->setData(4, ACM::LegendPosition);
	model->setData(QString(), ACM::TitleText);
	model->setData(true, ACM::AxisScalesInside);

	QFont labelFont;
	labelFont.setPointSize(8);
	QFont titleFont = labelFont;
	titleFont.setWeight(QFont::Bold);
	const ACM::AxisPosition axes[] = { ACM::AxisYLeft, ACM::AxisYRight, ACM::AxisX };
	for (ACM::AxisPosition a : axes)
		model->setAxisData(QVariant::fromValue(labelFont), a, CCM::AxisLabelFont);
	for (ACM::AxisPosition a : axes)
		model->setAxisData(QVariant::fromValue(titleFont), a, CCM::AxisTitleFont);
	model->setAxisData(0, ACM::AxisYLeft, CCM::AxisTitleSpacing);
	model->setAxisData(0, ACM::AxisYRight, CCM::AxisTitleSpacing);
	model->setAxisData(4, ACM::AxisX, CCM::AxisTitleSpacing);
}


// Must run in the GUI thread with the cache mutex held. The progress bar moves for every grid, the
// charts only for profiles along x or y.
void Solver1DProfileView::update(double t) {
	if (m_framework == nullptr)
		return;
	const VI & info = m_framework->visualizationInformation();
	// Progress in thousandths of the end time: t = 1800 s with an end at 7200 s gives 250.
	const double p = t * 1000 / info.m_tEnd;
	// NaN (0/0) and infinity (t/0) go to the end as well
	m_ui->progressBar->setValue(p < 1000 ? static_cast<int>(p) : 1000);

	// only profiles along x or y have series (2D and 3D grids have none)
	if (info.m_profileDirection != 0 && info.m_profileDirection != 1)
		return;

	CHL::Chart * charts[] = { m_ui->widgetProfile1, m_ui->widgetProfile2, m_ui->widgetIntegralMoisture };
	// Replotting is held back while the many series change, so that each chart is drawn once per
	// update. Each prohibitUpdate() needs its allowUpdateAndReplot() below, so no return may be
	// put in between.
	for (CHL::Chart * c : charts)
		c->prohibitUpdate();
	// Both models are asked because either can stay empty for good: the profile model without
	// temperature and humidity, the moisture model without moisture. If the cache has no series
	// lists yet, nothing is added and the next update tries again.
	if (m_profileModel->seriesCount() == 0 && m_moistureModel->seriesCount() == 0)
		createSeries();
	else
		refreshSeries();
	for (CHL::Chart * c : charts) {
		c->allowUpdateAndReplot();
		c->setAutoFillBackground(false);
	}
}


// Adds the series construction by construction, in the order current, minimum, maximum for
// temperature and then for humidity. refreshSeries() computes its indices from this order, so a
// series added or moved here needs the same change there.
void Solver1DProfileView::createSeries() {
	const VI & info = m_framework->visualizationInformation();
	const std::vector<MonitoringSolverFramework::SeriesList> & lists = m_framework->m_seriesLists;
	const bool hasT = info.m_idxTemperature != VI::InvalidIndex;
	const bool hasRH = info.m_idxRelativeHumidity != VI::InvalidIndex;
	const bool hasW = info.m_idxMoistureMassDensity != VI::InvalidIndex;
	if (!hasW) {
		m_ui->widgetProfile2->hide();
		m_ui->widgetIntegralMoisture->hide();
	}

	const QPen tPen = pen("#b02020", 2, Qt::SolidLine);
	const QPen tLimitPen = pen("#a00000", 0, Qt::DashLine);
	const QPen rhPen = pen("#00BFFF", 3, Qt::SolidLine);
	const QPen rhLimitPen = pen("#1E90FF", 0, Qt::DashLine);
	const QPen wPen = pen("#0000CD", 3, Qt::SolidLine);
	const QPen wLimitPen = pen("#191970", 0, Qt::DashLine);

	auto add = [](CHL::LineSeriesContentModel * model, const KOR::UnitVector & x, const std::vector<double> & y,
				  const char * unit, const QString & title, const QPen & p, bool rightAxis) {
		model->addDataSet(x, unitVector(y, unit), title);
		// A new data set is appended at the end, so its index is the count less one.
		const int index = model->seriesCount() - 1;
		model->setSeriesData(QVariant::fromValue(p), index, LSM::SeriesPen);
		if (rightAxis)
			model->setSeriesData(false, index, LSM::SeriesLeftAxis);
	};

	// Bounded by both sizes, since the framework fills its series lists only at its first refresh.
	for (std::size_t k = 0; k < info.m_constructions.size() && k < lists.size(); ++k) {
		const MonitoringSolverFramework::SeriesList & s = lists[k];
		const KOR::UnitVector x = unitVector(s.m_x, "m");
		if (hasT) {
			// The cache already holds degrees Celsius and percent: refreshCache() turns 293.15 K
			// into 20 and a humidity of 0.5 into 50. The units given here therefore match the
			// numbers.
			add(m_profileModel, x, s.m_T, "C", tr("Temperatures [C]"), tPen, false);
			add(m_profileModel, x, s.m_TMin, "C", tr("Min. Temperatures [C]"), tLimitPen, false);
			add(m_profileModel, x, s.m_TMax, "C", tr("Max. Temperatures [C]"), tLimitPen, false);
		}
		if (hasRH) {
			add(m_profileModel, x, s.m_RH, "%", tr("Relative Humidity [%]"), rhPen, true);
			add(m_profileModel, x, s.m_RHMin, "%", tr("Min. Relative Humidity [%]"), rhLimitPen, true);
			add(m_profileModel, x, s.m_RHMax, "%", tr("Max. Relative Humidity [%]"), rhLimitPen, true);
		}
		if (hasW) {
			add(m_moistureModel, x, s.m_w, "kg/m3", tr("Moisture content [kg/m3]"), wPen, false);
			add(m_moistureModel, x, s.m_wMin, "kg/m3", tr("Min. Moisture content [kg/m3]"), wLimitPen, false);
			add(m_moistureModel, x, s.m_wMax, "kg/m3", tr("Max. Moisture content [kg/m3]"), wLimitPen, false);
			// the time points are handed over in s, the x axis shows them in the unit that suits
			// the last one (the model converts every data set when that unit changes)
			add(m_integralModel, unitVector(m_framework->m_cacheTimePoints, "s"), s.m_wIntegral, "kg",
				tr("Moisture content integral [kg]"), wPen, false);
			setIntegralTimeUnit();
		}
	}
}


// Overwrites the values of the series that createSeries() made and adds none. The three flags must
// be the same as at creation, or the indices would point to other curves.
void Solver1DProfileView::refreshSeries() {
	const VI & info = m_framework->visualizationInformation();
	const std::vector<MonitoringSolverFramework::SeriesList> & lists = m_framework->m_seriesLists;
	const bool hasT = info.m_idxTemperature != VI::InvalidIndex;
	const bool hasRH = info.m_idxRelativeHumidity != VI::InvalidIndex;
	const bool hasW = info.m_idxMoistureMassDensity != VI::InvalidIndex;
	// Series per construction in the profile model. With temperature and humidity this is 6, so
	// construction 1 starts at index 6 and its humidity at 9; with one of them alone it is 3.
	const unsigned int profileSeries = (hasT ? 3u : 0u) + (hasRH ? 3u : 0u);

	for (std::size_t k = 0; k < info.m_constructions.size() && k < lists.size(); ++k) {
		const MonitoringSolverFramework::SeriesList & s = lists[k];
		unsigned int index = static_cast<unsigned int>(k) * profileSeries;
		if (hasT) {
			// Only a pointer is passed, no length, so the vector must still have as many values as
			// the x values given at creation. refreshCache() keeps to this: it sizes the vectors
			// once and then overwrites them in place.
			m_profileModel->setYValues(index++, s.m_T.data());
			m_profileModel->setYValues(index++, s.m_TMin.data());
			m_profileModel->setYValues(index++, s.m_TMax.data());
		}
		if (hasRH) {
			m_profileModel->setYValues(index++, s.m_RH.data());
			m_profileModel->setYValues(index++, s.m_RHMin.data());
			m_profileModel->setYValues(index++, s.m_RHMax.data());
		}
		if (hasW) {
			// The moisture model holds just these three series per construction, so construction 2
			// has the indices 6, 7 and 8.
			const unsigned int w = static_cast<unsigned int>(k) * 3;
			m_moistureModel->setYValues(w, s.m_w.data());
			m_moistureModel->setYValues(w + 1, s.m_wMin.data());
			m_moistureModel->setYValues(w + 2, s.m_wMax.data());
			// The integral gains a point with each refresh, unlike the profiles with their fixed
			// coordinates, so x and y are both replaced.
			m_integralModel->setValues(static_cast<unsigned int>(k), unitVector(m_framework->m_cacheTimePoints, "s"),
									   unitVector(s.m_wIntegral, "kg"));
			setIntegralTimeUnit();
		}
	}
}


void Solver1DProfileView::setIntegralTimeUnit() {
	// The axis unit and the title are set from the same name, so that the label matches the
	// numbers on the axis. The data sets themselves stay in seconds.
	const std::string unitName = timeUnitOf(m_framework->m_cacheTimePoints);
	m_integralModel->setAxisData(KOR::Unit(unitName).id(), ACM::AxisX, CCM::AxisUnitId);
	m_integralModel->setAxisData(tr("Time [%1]").arg(QString::fromStdString(unitName)), ACM::AxisX,
								 CCM::AxisTitleText);
}


void Solver1DProfileView::setProgressText(const QString & text) {
	// Touches only the label and not the cache, so it needs no lock.
	m_ui->labelProgress->setText(text);
}
