/*
 * Shows and edits the ground moisture and the two surface transfer coefficients of a ground
 * interface, next to a temperature wave that rests on constants alone. populateUi() starts from
 * the standard conditions, lets stored values override them and hands the results to m_moisture
 * and the two shown-number members. storeInput() reads back through these same members, so the
 * display and the stored numbers stay paired. Edits of humidity or capillary pressure run through
 * m_moisture, which works on widgets of the form and therefore has to be created after setupUi()
 * and destroyed before the form.
 */
#include "HyrInterfaceEditWidgetGroundDIN4108Critical.h"
#include "ui_HyrInterfaceEditWidgetGroundDIN4108Critical.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_InterfaceInfo.h>
#include <HYGRION_KeywordList.h>

#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrGroundMoistureInputs.h"
#include "HyrStandardClimatePreview.h"

using HYGRION::ClimateCond;
using HYGRION::Interface;

namespace {

/*! Mean, amplitude and day of the minimum of the critical ground temperature. */
const double MEAN_TEMPERATURE = 9;
const double AMPLITUDE = 8;
// Counted in days from t = 0, the point where the preview starts. The cosine in
// updateTemperaturePreview() is 1 at t = 32 d, which gives the lowest temperature.
const double DAY_OF_MINIMUM = 32;

// The keyword becomes the parameter's name. populateUi() takes an empty name to mean that nothing
// is stored, so a value written without its name would be ignored on the next reading.
std::string paraKeyword(Interface::para_t index) {
	return HYGRION::KeywordList::Keyword("Interface::para_t", index);
}

void setClimatePara(ClimateCond & cc, ClimateCond::para_t index, double value, const char * unit) {
	cc.m_para[index] = KOR::Parameter(HYGRION::KeywordList::Keyword("ClimateCond::para_t", index), value, unit);
}

} // namespace


HyrInterfaceEditWidgetGroundDIN4108Critical::HyrInterfaceEditWidgetGroundDIN4108Critical(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetGroundDIN4108Critical),
	m_chartModel(new CHL::LineSeriesContentModel(nullptr))
{
	m_ui->setupUi(this);
	// Takes the form itself, so its widgets must already have been created by setupUi().
	m_moisture.reset(new HyrGroundMoistureInputs(*m_ui, "HyrInterfaceEditWidgetGroundDIN4108Critical"));

	const QString temperatureRange = tr("Must be a value between -50 and 100 °C.");
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditTMin, m_ui->lineEditTMax, m_ui->lineEditTMean })
		field->setup(-50, 100, temperatureRange, true, true);
	m_ui->lineEditAmplitude->setup(0, 100, tr("Must be a value between 0 and 100 K."), true, true);
	m_ui->lineEditDayMin->setup(1, 365, tr("Must be a value between 1 and 365."), true, true);
	m_ui->lineEditPeriod->setup(1, 365, tr("Must be a value between 1 and 365 d."), true, true);
	m_ui->lineEditAlpha->setup(0, 10000, tr("Must be a value between 0 and 10000 W/m2K."), true, true);
	m_ui->lineEditBeta->setup(0, 1000, tr("Must be a value between 0 and 1000 s/m."), true, true);

	connect(m_ui->lineEditGroundRH, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundDIN4108Critical::onRelativeHumidityEdited);
	// the transfer coefficients leave the ground moisture as it is
	connect(m_ui->lineEditAlpha, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundDIN4108Critical::updateTemperaturePreview);
	connect(m_ui->lineEditBeta, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundDIN4108Critical::updateTemperaturePreview);
	connect(m_ui->lineEditGroundCapillaryPressure, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundDIN4108Critical::onCapillaryPressureEdited);
	connect(m_ui->checkBoxGroundLiquidTransport, &QCheckBox::toggled,
			this, &HyrInterfaceEditWidgetGroundDIN4108Critical::onGroundLiquidTransportToggled);

	// The extremes follow from the constants: 9 - 8 = 1 °C and 9 + 8 = 17 °C. Changing a constant
	// changes these fields and the curve together.
	m_ui->lineEditTMin->setValue(MEAN_TEMPERATURE - AMPLITUDE);
	m_ui->lineEditTMax->setValue(MEAN_TEMPERATURE + AMPLITUDE);
	m_ui->lineEditTMean->setValue(MEAN_TEMPERATURE);
	m_ui->lineEditAmplitude->setValue(AMPLITUDE);
	m_ui->lineEditDayMin->setValue(DAY_OF_MINIMUM);
	m_ui->lineEditPeriod->setValue(365);
	m_shownAlpha.show(m_ui->lineEditAlpha, 109);
	m_shownBeta.show(m_ui->lineEditBeta, 7.5);

	HyrStandardClimatePreview::setupChart(m_ui->widgetChartTemperature, m_chartModel,
										  tr("Ground temperature (DIN 4108-3 critical)"), tr("Time [d]"),
										  tr("Temperature [°C]"));
	m_chartModel->setData(4, CHL::AbstractChartModel::LegendPosition);
	// The curve needs no interface, so it can be drawn before the first populateUi().
	updateTemperaturePreview();
}


// A unique_ptr member would be destroyed only after this body, that is after the form is deleted;
// the explicit reset puts the helper first.
HyrInterfaceEditWidgetGroundDIN4108Critical::~HyrInterfaceEditWidgetGroundDIN4108Critical() {
	// the moisture inputs look at widgets of the form
	m_moisture.reset();
	delete m_ui;
	// Created with a null parent, so Qt's object tree does not delete the model and the page has
	// to.
	delete m_chartModel;
}


// A stored parameter is recognised by its non-empty name and converted to the unit of its field.
// If the stored heat transfer coefficient does not convert, for example, a capillary pressure read
// before it is kept, while both transfer coefficients stay at their standard values.
void HyrInterfaceEditWidgetGroundDIN4108Critical::populateUi(const HYGRION::Interface & iface) {
	const HYGRION::InterfaceInfo standard = HYGRION::groundConditions(Interface::CTG_DIN4108_3_CRITICAL);
	double alpha = standard.convectiveHeatTransferCoefficient;
	double beta = standard.vaporTransferCoefficient;
	double capillaryPressure = HyrGroundMoistureInputs::standardCapillaryPressure();
	// read in this order; a value that does not convert ends the reading, the rest keep their defaults
	try {
		const KOR::Parameter & pc = iface.m_para[Interface::P_GROUND_CAPILLARY_PRESSURE];
		if (!pc.name.empty())
			capillaryPressure = pc.get_value(KOR::Unit("Pa"));
		const KOR::Parameter & heat = iface.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT];
		if (!heat.name.empty())
			alpha = heat.get_value(KOR::Unit("W/m2K"));
		const KOR::Parameter & vapor = iface.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT];
		if (!vapor.name.empty())
			beta = vapor.get_value(KOR::Unit("s/m"));
	}
	catch (KOR::Exception &) {
	}

	m_shownAlpha.show(m_ui->lineEditAlpha, alpha + standard.radiantHeatTransferCoefficient);
	m_shownBeta.show(m_ui->lineEditBeta, beta);
	m_moisture->show(capillaryPressure, iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].isEnabled());
	updateTemperaturePreview();
}


// Does not validate anything itself, so checkInput() has to have succeeded before the fields are
// stored.
void HyrInterfaceEditWidgetGroundDIN4108Critical::storeInput(HYGRION::Interface & iface) {
	m_moisture->store(iface);
	iface.m_para[Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT].set(paraKeyword(Interface::P_OUTDOOR_HEAT_TRANSFER_COEFFICIENT),
		m_shownAlpha.value(m_ui->lineEditAlpha), KOR::Unit("W/m2K"));
	iface.m_para[Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT].set(paraKeyword(Interface::P_OUTDOOR_VAPOR_TRANSFER_COEFFICIENT),
		m_shownBeta.value(m_ui->lineEditBeta), KOR::Unit("s/m"));
}


// Only the fields a user can change are checked; the temperature fields hold constants and are
// left out.
bool HyrInterfaceEditWidgetGroundDIN4108Critical::checkInput() {
	return checkNumberFields({ m_ui->lineEditGroundRH, m_ui->lineEditAlpha, m_ui->lineEditBeta,
							   m_ui->lineEditGroundCapillaryPressure });
}


void HyrInterfaceEditWidgetGroundDIN4108Critical::onRelativeHumidityEdited() {
	m_moisture->followRelativeHumidity();
	updateTemperaturePreview();
}


void HyrInterfaceEditWidgetGroundDIN4108Critical::onCapillaryPressureEdited() {
	m_moisture->followCapillaryPressure();
	updateTemperaturePreview();
}


// Only the state of the controls changes here. The temperature does not depend on liquid
// transport, so nothing is redrawn.
void HyrInterfaceEditWidgetGroundDIN4108Critical::onGroundLiquidTransportToggled() {
	m_moisture->updateLiquidControls();
}


// The curve is computed by ClimateCond, not by evaluating the formula here. Kind, parameters and
// the cyclic flag are all set before prepareCalculation(), and only then are values requested; a
// setting added later belongs before that call too.
void HyrInterfaceEditWidgetGroundDIN4108Critical::updateTemperaturePreview() {
	// T(t) = 9 C + 8 K sin(2 pi (t - Y/4 - 32 d) / Y) = 9 C - 8 K cos(2 pi (t - 32 d) / Y)
	ClimateCond cc(ClimateCond::CC_TEMPERATURE);
	cc.m_name = "GroundDIN4108_3_CriticalPreview";
	cc.m_kind = ClimateCond::CK_SINUS;
	setClimatePara(cc, ClimateCond::P_MEAN_VALUE, MEAN_TEMPERATURE, "C");
	setClimatePara(cc, ClimateCond::P_AMPLITUDE1, AMPLITUDE, "K");
	setClimatePara(cc, ClimateCond::P_OSC_PERIOD1, KOR::SECONDS_PER_YEAR, "s");
	// The shift is added to the time. With a year of 365 d it is -91.25 - 32 = -123.25 d, so at
	// day 32 the sine's argument is minus a quarter period, the sine is -1 and the temperature is
	// 9 - 8 = 1 °C.
	setClimatePara(cc, ClimateCond::P_PHASE_SHIFT1,
				   -0.25 * KOR::SECONDS_PER_YEAR - DAY_OF_MINIMUM * KOR::SECONDS_PER_DAY, "s");
	cc.m_flag[ClimateCond::F_CYCLIC].m_name = HYGRION::KeywordList::Keyword("ClimateCond::flag_t", ClimateCond::F_CYCLIC);
	cc.m_flag[ClimateCond::F_CYCLIC].m_state = true;
	cc.prepareCalculation();

	// Days 0 to 365 inclusive, so the curve covers a full period with both of its ends. The index
	// of a sample is also its day.
	const unsigned int days = 366;
	KOR::UnitVector x;
	x.m_unit = KOR::Unit("d");
	x.m_data.resize(days);
	KOR::UnitVector y;
	y.m_unit = KOR::Unit("K");
	y.m_data.resize(days);
	for (unsigned int i = 0; i < days; ++i) {
		x.m_data[i] = i;
		cc.calcCurrentValue(0, static_cast<double>(i) * KOR::SECONDS_PER_DAY);
		y.m_data[i] = cc.m_currentValue;
	}
	// The samples are collected in K and converted together. This must precede the search below,
	// because the label prints the found value as °C: 290.15 K becomes 17 °C.
	y.convert(KOR::Unit("C"));
	HyrStandardClimatePreview::showSeries(*m_chartModel, 0, x, y, tr("Ground temperature"), QColor("#a00000"));

	// the first of equal maxima counts
	unsigned int maximum = 0;
	// The wave peaks at 32 + 182.5 = 214.5 d, halfway between two samples. Days 214 and 215 are
	// therefore equally high up to rounding, and either gives 17.00 °C in the label.
	for (unsigned int i = 1; i < days; ++i)
		if (y.m_data[i] > y.m_data[maximum])
			maximum = i;
	// Both texts go into one arg() call, which replaces %1 and %2 in a single pass; %L1 formats
	// the number with the separators of the default locale.
	m_ui->labelGroundMaximumInfo->setText(tr("Maximum ground temperature: %1 °C at day %2")
		.arg(QString("%L1").arg(y.m_data[maximum], 0, 'f', 2), QString("%L1").arg(x.m_data[maximum], 0, 'f', 0)));
}
