/*
 * Edits depth, diffusivity and phase of a ground temperature model together with the ground
 * moisture, and previews the resulting temperature beside the outdoor air. The preview fills a
 * temporary Interface through the page's own storeInput(), so it works with the same numbers that
 * storing would write. HyrStandardClimatePreview then loads the location climate, generates the
 * conditions and draws the series. A run ends either in showFailure() or in the last two lines of
 * updateTemperaturePreview(), which keeps error label and chart from being shown together. An edit
 * of humidity or capillary pressure first aligns the pair through m_moisture and then starts a
 * run.
 */
#include "HyrInterfaceEditWidgetGroundWTA2025.h"
#include "ui_HyrInterfaceEditWidgetGroundWTA2025.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Parameter.h>
#include <KOR_Unit.h>
#include <KOR_UnitVector.h>

#include <HYGRION_ClimateCond.h>
#include <HYGRION_Interface.h>
#include <HYGRION_InterfaceHelper.h>
#include <HYGRION_KeywordList.h>

#include <MTEO_ClimateDataLoader.h>

#include <Chl_Chart.h>
#include <Chl_LineSeriesContentModel.h>

#include <QtVela_ValidatingLineEdit.h>

#include "HyrGroundMoistureInputs.h"
#include "HyrStandardClimatePreview.h"

using HYGRION::ClimateCond;
using HYGRION::Interface;

namespace {

// Used by the exception of requireTemperature() and by the message in the preview's catch block,
// so both name the same origin.
const char * const PREVIEW_FUNC_ID = "[HyrInterfaceEditWidgetGroundWTA2025::updateTemperaturePreview]";

// Writes the keyword as name along with the value. populateUi() skips parameters with an empty
// name, so the name is what makes a value count as stored.
void setPara(Interface & iface, Interface::para_t index, double value, const char * unit) {
	iface.m_para[index].set(HYGRION::KeywordList::Keyword("Interface::para_t", index), value, KOR::Unit(unit));
}

/*! The location data must hold temperatures. */
void requireTemperature(const MTEO::ClimateDataLoader & loader) {
	// This function is passed to readLocationClimate() as a check and returns nothing, so an
	// exception is its only way to report the empty vector.
	if (loader.m_data[MTEO::ClimateDataLoader::Temperature].empty())
		throw KOR::Exception("Location climate has no temperature data.", PREVIEW_FUNC_ID);
}

} // namespace


HyrInterfaceEditWidgetGroundWTA2025::HyrInterfaceEditWidgetGroundWTA2025(QWidget * parent) :
	HyrInterfaceEditWidgetBase(parent),
	m_ui(new Ui::HyrInterfaceEditWidgetGroundWTA2025),
	m_chartModel(new CHL::LineSeriesContentModel(nullptr))
{
	m_ui->setupUi(this);
	m_moisture.reset(new HyrGroundMoistureInputs(*m_ui, "HyrInterfaceEditWidgetGroundWTA2025"));

	m_ui->lineEditDepth->setup(0, 100, tr("Must be a value between 0 and 100 m."), true, true);
	m_ui->lineEditDiffusivity->setup(1e-5, 0.1, tr("Must be a value between 1e-5 and 0.1 m2/h."), true, true);
	// Despite its name this field holds the phase in hours, not a temperature. The upper limit is
	// one year of 365 x 24 = 8760 h; a phase of 4704 h is 196 days.
	m_ui->lineEditTMax->setup(0, 8760, tr("Must be a value between 0 and 8760 h."), true, true);

	// These three share one slot because none of them changes the moisture pair; the two moisture
	// fields need their own slots to update each other first.
	for (QtVela::ValidatingLineEdit * field : { m_ui->lineEditDepth, m_ui->lineEditDiffusivity, m_ui->lineEditTMax })
		connect(field, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &HyrInterfaceEditWidgetGroundWTA2025::onInputEdited);
	connect(m_ui->lineEditGroundRH, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundWTA2025::onGroundRelativeHumidityEdited);
	connect(m_ui->lineEditGroundCapillaryPressure, &QtVela::ValidatingLineEdit::editingFinishedSuccessfully,
			this, &HyrInterfaceEditWidgetGroundWTA2025::onGroundCapillaryPressureEdited);
	connect(m_ui->checkBoxGroundLiquidTransport, &QCheckBox::toggled,
			this, &HyrInterfaceEditWidgetGroundWTA2025::onGroundLiquidTransportToggled);

	HyrStandardClimatePreview::setupChart(m_ui->widgetChartGroundTemperature, m_chartModel,
										  tr("Ambient and Ground Temperature"), tr("Time [d]"), tr("Temperature [°C]"));
	m_chartModel->setData(4, CHL::AbstractChartModel::LegendPosition);
	m_ui->labelGroundMaximumInfo->setVisible(false);
	// The chart stays hidden until a preview run has succeeded; populateUi() starts the first one.
	setPreviewVisible(false);
}


HyrInterfaceEditWidgetGroundWTA2025::~HyrInterfaceEditWidgetGroundWTA2025() {
	// the moisture inputs look at widgets of the form
	m_moisture.reset();
	delete m_ui;
	// The model was created without a parent, so it has to be deleted here.
	delete m_chartModel;
}


void HyrInterfaceEditWidgetGroundWTA2025::populateUi(const HYGRION::Interface & iface) {
	// Left uninitialised because the next call fills all four by reference. The relative humidity
	// is only there to complete that call.
	double depth, diffusivity, phase, relativeHumidity;
	HYGRION::groundWTAModel2025Parameter(depth, diffusivity, phase, relativeHumidity);
	// the shown humidity always stands for the capillary pressure
	double capillaryPressure = HyrGroundMoistureInputs::standardCapillaryPressure();
	// read in this order; a value that does not convert ends the reading, the rest keep their defaults
	try {
		// Each row points at the local variable holding the default, so a stored value simply
		// overwrites it. If the phase does not convert, for example, get_value() throws before the
		// assignment: depth and diffusivity already have their stored values, while phase and
		// capillary pressure keep the defaults.
		const struct {
			Interface::para_t	m_index;
			const char *		m_unit;
			double *			m_value;
		} stored[] = {
			{ Interface::P_GROUND_DEPTH, "m", &depth },
			{ Interface::P_GROUND_MATERIAL_DIFFUSIVITY, "m2/h", &diffusivity },
			{ Interface::P_GROUND_PHASE_SHIFT_SURFACE, "h", &phase },
			{ Interface::P_GROUND_CAPILLARY_PRESSURE, "Pa", &capillaryPressure }
		};
		for (const auto & s : stored) {
			const KOR::Parameter & p = iface.m_para[s.m_index];
			if (!p.name.empty())
				*s.m_value = p.get_value(KOR::Unit(s.m_unit));
		}
	}
	catch (KOR::Exception &) {
	}

	m_shownDepth.show(m_ui->lineEditDepth, depth);
	m_shownDiffusivity.show(m_ui->lineEditDiffusivity, diffusivity);
	m_shownPhase.show(m_ui->lineEditTMax, phase);
	m_moisture->show(capillaryPressure, iface.m_flag[Interface::F_USE_GROUND_LIQUID_TRANSPORT].isEnabled());
	// Has to come last, since the run reads all fields back, the moisture included.
	updateTemperaturePreview();
}


// Also called by the preview with a temporary interface, so it must write to nothing but the given
// one. It sets no type, other side or climate; the caller does that.
void HyrInterfaceEditWidgetGroundWTA2025::storeInput(HYGRION::Interface & iface) {
	setPara(iface, Interface::P_GROUND_DEPTH, m_shownDepth.value(m_ui->lineEditDepth), "m");
	setPara(iface, Interface::P_GROUND_MATERIAL_DIFFUSIVITY, m_shownDiffusivity.value(m_ui->lineEditDiffusivity), "m2/h");
	setPara(iface, Interface::P_GROUND_PHASE_SHIFT_SURFACE, m_shownPhase.value(m_ui->lineEditTMax), "h");
	m_moisture->store(iface);
}


// Stricter than the preview, which also runs while the capillary pressure is invalid.
bool HyrInterfaceEditWidgetGroundWTA2025::checkInput() {
	return checkNumberFields({ m_ui->lineEditDepth, m_ui->lineEditDiffusivity, m_ui->lineEditTMax,
							   m_ui->lineEditGroundRH, m_ui->lineEditGroundCapillaryPressure });
}


void HyrInterfaceEditWidgetGroundWTA2025::onInputEdited() {
	updateTemperaturePreview();
}


void HyrInterfaceEditWidgetGroundWTA2025::onGroundRelativeHumidityEdited() {
	m_moisture->followRelativeHumidity();
	updateTemperaturePreview();
}


void HyrInterfaceEditWidgetGroundWTA2025::onGroundCapillaryPressureEdited() {
	m_moisture->followCapillaryPressure();
	updateTemperaturePreview();
}


void HyrInterfaceEditWidgetGroundWTA2025::onGroundLiquidTransportToggled() {
	m_moisture->updateLiquidControls();
}


// Showing the chart leaves the maximum line as it is, because updateTemperaturePreview() has by
// then decided whether there is a maximum to name.
void HyrInterfaceEditWidgetGroundWTA2025::setPreviewVisible(bool visible) {
	m_ui->widgetChartGroundTemperature->setVisible(visible);
	if (!visible)
		m_ui->labelGroundMaximumInfo->setVisible(false);
}


// The chart model is not cleared, only hidden; it keeps the series it held until a later run
// replaces them.
void HyrInterfaceEditWidgetGroundWTA2025::showFailure(const QString & text) {
	m_ui->labelGroundCalculationError->setText(text);
	m_ui->labelGroundCalculationError->setVisible(true);
	m_ui->labelGroundMaximumInfo->setVisible(false);
	setPreviewVisible(false);
}


void HyrInterfaceEditWidgetGroundWTA2025::updateTemperaturePreview() {
	// the capillary pressure is not needed for the temperature
	for (const QtVela::ValidatingLineEdit * field : { m_ui->lineEditDepth, m_ui->lineEditDiffusivity, m_ui->lineEditTMax,
													  m_ui->lineEditGroundRH })
	{
		// storeInput() below does no checking, so an invalid field has to stop the run here.
		if (!field->isValid()) {
			showFailure(tr("Invalid/missing input data. Cannot compute ground temperature."));
			return;
		}
	}

	MTEO::ClimateDataLoader loader;
	switch (HyrStandardClimatePreview::readLocationClimate(loader, requireTemperature)) {
		case HyrStandardClimatePreview::LocationClimateMissing :
			showFailure(tr("Ground climate preview requires a valid location weather file."));
			return;
		case HyrStandardClimatePreview::LocationClimateUnreadable :
			showFailure(tr("Could not read location climate data for preview."));
			return;
		// The only outcome that goes on past the switch, now with a filled loader.
		case HyrStandardClimatePreview::LocationClimateRead : ;
	}

	// Kind, other side and climate are set by hand because storeInput() writes only parameters and
	// the liquid transport flag.
	Interface preview;
	preview.m_name = "GroundPreview";
	preview.m_type = Interface::IT_GROUND_CONTACT;
	preview.m_otherSideType = Interface::OS_GROUND;
	preview.m_climateTypeGround = Interface::CTG_WTA_6_2_2025;
	storeInput(preview);

	try {
		std::vector<ClimateCond> ccList;
		if (!HyrStandardClimatePreview::generateClimateConditions(preview, loader, ccList)) {
			showFailure(tr("Completing climate data has failed."));
			return;
		}
		const ClimateCond * ground = HyrStandardClimatePreview::findClimateCondition(ccList, ClimateCond::CC_TEMPERATURE, false);
		// A missing condition and one without samples both leave nothing to draw. The null test
		// must stay first, as the second test dereferences the pointer.
		if (ground == nullptr || ground->m_data.m_y.empty()) {
			showFailure(tr("No ground temperature data was generated."));
			return;
		}
		KOR::UnitVector groundX, groundY;
		HyrStandardClimatePreview::conditionSeries(*ground, "C", groundX, groundY);
		const KOR::UnitVector ambientX = HyrStandardClimatePreview::locationTimeAxis(loader);
		KOR::UnitVector ambientY;
		// The loader's numbers are labelled as °C without any conversion, so they must already be
		// in that unit.
		ambientY.m_unit = KOR::Unit("C");
		ambientY.m_data = loader.m_data[MTEO::ClimateDataLoader::Temperature];

		// the first of equal maxima counts
		const std::size_t n = std::min(groundX.m_data.size(), groundY.m_data.size());
		// n is the shorter of the two lengths, which keeps each index valid in both vectors. With
		// n = 0 the search would read a first element that does not exist.
		if (n > 0) {
			std::size_t maximum = 0;
			// Values of 8.1, 9.4 and 9.4 give index 1, since an equal value does not replace the
			// one found.
			for (std::size_t i = 1; i < n; ++i)
				if (groundY.m_data[i] > groundY.m_data[maximum])
					maximum = i;
			m_ui->labelGroundMaximumInfo->setText(tr("Maximum ground temperature: %1 °C at day %2")
				.arg(QString("%L1").arg(groundY.m_data[maximum], 0, 'f', 2),
					 QString("%L1").arg(groundX.m_data[maximum], 0, 'f', 2)));
			m_ui->labelGroundMaximumInfo->setVisible(true);
		}
		else {
			m_ui->labelGroundMaximumInfo->setVisible(false);
		}

		HyrStandardClimatePreview::showSeries(*m_chartModel, 0, ambientX, ambientY, tr("Ambient air"), QColor("#3f4c95"));
		HyrStandardClimatePreview::showSeries(*m_chartModel, 1, groundX, groundY, tr("Ground (WTA 6.2-2025)"),
											  QColor("#a00000"));
	}
	catch (...) {
		// Whatever is thrown inside the try block ends here, because Qt does not support
		// exceptions leaving a slot. The maximum line may already be visible at this point;
		// showFailure() hides it again.
		KOR::KOR_Message(tr("Error during ground climate preview generation.").toStdString(), KOR::MSG_ERROR,
						 PREVIEW_FUNC_ID, -1);
		showFailure(tr("Error during climate preview generation."));
		return;
	}
	m_ui->labelGroundCalculationError->setVisible(false);
	setPreviewVisible(true);
}
