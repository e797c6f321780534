/*
 * Turns one climate condition into a drawn time series. setClimateData() copies the condition,
 * loads its data file if it is tabulated, lets the condition prepare itself, and collects times
 * and values in base units before converting them for display and handing them to the chart model.
 * Chart and text browser take turns: each new condition brings the chart back first, and any
 * failure on the way swaps in the text. The reload button sends the stored condition through the
 * same path again.
 */
#include "HyrClimateDataPreviewWidget.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <KOR_Exception.h>
#include <KOR_Time.h>

#include <HYGRION_Init.h>
#include <HYGRION_KeywordList.h>
#include <HYGRION_Project.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include "HyrClimateConditionDataFile.h"
#include "HyrProjectHandler.h"
#include "KeywordListQt.h"

HyrClimateDataPreviewWidget::HyrClimateDataPreviewWidget(QWidget * parent) :
	QWidget(parent),
	m_model(new CHL::LineSeriesContentModel(this)),
	m_chart(new CHL::Chart(nullptr))
{
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	m_chart->setMinimumSize(200, 200);
	m_chart->setModel(m_model);
	layout->addWidget(m_chart);
	m_textBrowser = new QTextBrowser(this);
	layout->addWidget(m_textBrowser);
	// The chart is the initial state, so isMessageShown() is false until the first message.
	m_textBrowser->hide();
	m_pushButtonReload = new QPushButton(tr("Reload data from data file"), this);
	layout->addWidget(m_pushButtonReload);
	connect(m_pushButtonReload, &QPushButton::clicked, this, &HyrClimateDataPreviewWidget::onUpdateClicked);
}


void HyrClimateDataPreviewWidget::setClimateData(const HYGRION::ClimateCond & cc) {
	// The calls below load data into this copy and prepare it, so the caller's condition stays
	// unchanged.
	m_climateCond = cc;
	m_pushButtonReload->setVisible(cc.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA);
	m_chart->show();
	m_textBrowser->hide();

	const QString noData = tr("No data available or bad/missing parametrization.");
	// Checked before anything else because m_type is used further down to look up the unit and the
	// description.
	if (cc.m_type >= HYGRION::ClimateCond::NUM_CC || cc.m_kind >= HYGRION::ClimateCond::CK_EXTERNAL) {
		showErrorMessage(noData);
		return;
	}
	try {
		if (cc.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA) {
			if (!cc.m_filename.isValid()) {
				showErrorMessage(noData);
				return;
			}
			std::vector<double> timePoints;
			std::vector<double> values;
			std::string quantityName;
			KOR::Unit valueUnit;
			// Handled separately from the outer handler so that a reader error gets its own
			// message.
			try {
				readDataFile(timePoints, values, quantityName, valueUnit);
			}
			catch (KOR::Exception & ex) {
				showErrorMessage(tr("Error reading climate data file, error message was:\n%1")
								 .arg(QString::fromStdString(ex.what())));
				return;
			}
			// The steps have to be made before setData(), which takes over the points as they are
			// to be drawn.
			if (!m_climateCond.m_flag[HYGRION::ClimateCond::F_USE_INTERPOLATION].isEnabled())
				makeClimateDataSteps(timePoints, values);
			const HYGRION::Project & project = HyrProjectHandler::instance().project();
			const int startYear = project.m_init.m_intPara[HYGRION::Init::SIP_START_YEAR].value;
			m_climateCond.setData(startYear, timePoints, values, quantityName, valueUnit);
		}
		// Needs the tabulated data in place and has to come before calcCurrentValue() or m_data is
		// used below.
		m_climateCond.prepareCalculation();

		const KOR::Unit unitY(HYGRION::KeywordList::Unit("ClimateCond::condition_t", cc.m_type));
		m_values.m_data.clear();
		// Every branch of the switch fills in seconds and the base unit of the type; the
		// conversion to display units follows once, after the switch.
		m_values.m_unit = KOR::Unit(unitY.base_id());
		m_timePoints.m_data.clear();
		m_timePoints.m_unit = KOR::Unit("s");
		KOR::Unit unitT("s");

		switch (cc.m_kind) {
			case HYGRION::ClimateCond::CK_SINUS:
			case HYGRION::ClimateCond::CK_DOUBLESINUS: {
				const KOR::Parameter & p1 = m_climateCond.m_para[HYGRION::ClimateCond::P_OSC_PERIOD1];
				const KOR::Parameter & p2 = m_climateCond.m_para[HYGRION::ClimateCond::P_OSC_PERIOD2];
				// The longer wave sets the time span. A period of 86400 s is sampled every 28.8 s,
				// and the array has 3001 entries because both ends are included.
				const double span = std::max(p1.value, p2.value);
				const unsigned int intervals = 3000;
				m_timePoints.m_data.resize(intervals + 1);
				m_values.m_data.resize(intervals + 1);
				for (unsigned int i = 0; i <= intervals; ++i) {
					const double t = i * span / intervals;
					m_climateCond.calcCurrentValue(m_climateCond.m_startYear, t);
					m_timePoints.m_data[i] = t;
					m_values.m_data[i] = m_climateCond.m_currentValue;
				}
				// The axis takes the unit in which the longer period was entered; a period without
				// a name is not set and does not compete. With 1 d and 365 d it is the unit of the
				// second.
				const bool firstIsLonger = !p1.name.empty() && (p2.name.empty() || p1.value > p2.value);
				unitT = firstIsLonger ? p1.IO_unit : p2.IO_unit;
			} break;

			case HYGRION::ClimateCond::CK_TABULATED_DATA:
				m_timePoints.m_data = m_climateCond.m_data.m_x;
				m_values.m_data = m_climateCond.m_data.m_y;
				// back() must not be called on an empty vector; without points the unit stays at
				// seconds.
				if (!m_timePoints.m_data.empty())
					unitT.set(KOR::Time::suitableTimeUnit(m_timePoints.m_data.back()));
				break;

			default: { // constant
				const double value = m_climateCond.m_para[HYGRION::ClimateCond::P_CONSTANT_VALUE].value;
				// Two points 86400 s apart draw a level line, labelled from 0 to 1 d.
				m_timePoints.m_data = { 0, 86400 };
				m_values.m_data = { value, value };
				unitT.set("d");
			}
		}
		m_timePoints.convert(unitT);
		m_values.convert(unitY);

		// Removes the series of the previous condition before the new one is added.
		m_model->clear();
		m_model->setData(QString(), CHL::AbstractChartModel::TitleText);
		m_model->setData(false, CHL::AbstractChartModel::LegendVisible);
		const QString description = KeywordListQt::Description("ClimateCond::condition_t", cc.m_type);
		m_model->setAxisData(QString("%1 [%2]").arg(description, QString::fromStdString(unitY.name())),
							 CHL::AbstractChartModel::AxisYLeft, CHL::AbstractCartesianChartModel::AxisTitleText);
		m_model->setAxisData(tr("Time [%1]").arg(QString::fromStdString(unitT.name())),
							 CHL::AbstractChartModel::AxisX, CHL::AbstractCartesianChartModel::AxisTitleText);
		m_model->addDataSet(m_timePoints, m_values, QString());
	}
	catch (KOR::Exception & ex) {
		ex.writeMsgStackToError();
		showErrorMessage(tr("Error reading CCD file/computing data, error message was:\n%1")
						 .arg(QString::fromStdString(ex.what())));
	}
}


void HyrClimateDataPreviewWidget::showErrorMessage(const QString & text) {
	m_chart->hide();
	m_textBrowser->show();
	m_textBrowser->setPlainText(text);
}


bool HyrClimateDataPreviewWidget::isMessageShown() const {
	// isHidden() reports the browser's own state, so the answer also holds while the surrounding
	// window is not on screen.
	return !m_textBrowser->isHidden();
}


QString HyrClimateDataPreviewWidget::messageText() const {
	return m_textBrowser->toPlainText();
}


void HyrClimateDataPreviewWidget::onUpdateClicked(bool) {
	if (m_climateCond.m_kind == HYGRION::ClimateCond::CK_TABULATED_DATA) {
		// setClimateData() copies its argument first: hand it a copy, not the member itself
		const HYGRION::ClimateCond cc = m_climateCond;
		setClimateData(cc);
	}
}


void HyrClimateDataPreviewWidget::readDataFile(std::vector<double> & timePoints, std::vector<double> & values,
											   std::string & quantityName, KOR::Unit & valueUnit)
{
	readClimateConditionDataFile(m_climateCond.m_filename, timePoints, values, quantityName, valueUnit,
								 "[HyrClimateDataPreviewWidget::setClimateData]");
}
