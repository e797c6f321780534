/*
 * Chooses which kind of function each section of the material editor shows and fills in missing
 * base parameters from the functions. The start-up pass reads the models from a prepared scratch
 * copy and the points and flags from m_material, then sends each choice through
 * selectSectionKind() to setupSection(), which gives the chart and table widget the address of
 * m_material. A later choice by the user reaches setupSection() directly through the slots. The
 * selectors are therefore changed with their signals blocked during start-up, so that a section is
 * not set up twice. Two further methods find the first tab with invalid values and derive the base
 * parameters.
 */
#include "HyrMaterialEditWidget.h"
#include "ui_HyrMaterialEditWidget.h"

#include <QSignalBlocker>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_math.h>

#include <MM_KeywordList.h>

#include "HyrMaterialEditWidgetSupport.h"
#include "HyrPreparedMaterial.h"

namespace {

typedef HyrMaterialChartTableWidget MCTW;
typedef MM::MaterialIdentification MI;

/*! Whether a function is there. */
bool hasPoints(const KOR::LinearSpline & s) {
	// Only the presence of x values counts, not m_valid, so a function that has points but is not
	// valid still counts as given and is still selected for display.
	return !s.m_x.empty();
}

} // namespace


// *** Section set-up ***

void HyrMaterialEditWidget::setupFunctionSections() {
	// the kinds come from a prepared scratch copy: the working copy stays as entered
	const HyrPreparedMaterial prepared(m_material);
	// A reference into the local prepared object, usable only inside this method. Models are read
	// from here, while points and flags are read from m_material.
	const MM::Material & p = prepared.m_material;
	const unsigned int flags = m_material.m_identification.m_flags;

	// thermal transport: of two splines the one listed first (moisture-dependent) is shown
	if (!prepared.m_thermalTransportPrepared) {
		// Without a prepared transport the model field is not consulted at all.
		selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport, { MCTW::MFT_NoModel });
	}
	else {
		switch (p.m_thermalTransport[MM::MD_U].m_lambdaModel) {
			case MM::ThermalTransport::LM_MOISTURE :
				selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport,
								  { MCTW::MFT_ThermalConductivityMoisture });
				break;
			// Both kinds are offered and selectSectionKind() takes the one with the lower position
			// in the combo box, so the order of the entries in the selector decides, not the order
			// in this list.
			case MM::ThermalTransport::LM_MOISTURE_TEMPERATURE :
				selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport,
								  { MCTW::MFT_ThermalConductivityMoisture, MCTW::MFT_ThermalConductivityTemperature });
				break;
			case MM::ThermalTransport::LM_TEMPERATURE :
				selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport,
								  { MCTW::MFT_ThermalConductivityTemperature });
				break;
			case MM::ThermalTransport::LM_CONSTANT :
				selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport,
								  { MCTW::MFT_ThermalConductivityLinear });
				break;
			// Any other model is shown as no model instead of leaving the section with its
			// previous function.
			default :
				selectSectionKind(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport, { MCTW::MFT_NoModel });
		}
	}

	// thermal storage
	const bool noInnerEnergy = !hasPoints(m_material.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T]);
	{
		// Checking one radio button unchecks its sibling, so either of them could emit toggled.
		// Both are blocked and the slot is called once by hand below.
		const QSignalBlocker blocker(m_ui->radioButtonThermalStorageNoModel);
		const QSignalBlocker blocker2(m_ui->radioButtonThermalStorageFunction);
		if (noInnerEnergy)
			m_ui->radioButtonThermalStorageNoModel->setChecked(true);
		else
			m_ui->radioButtonThermalStorageFunction->setChecked(true);
	}
	// Called directly because setChecked() emits nothing when the button already has that state,
	// and the section would then never receive its function.
	on_radioButtonThermalStorageNoModel_toggled(noInnerEnergy);

	// moisture storage
	MCTW::MaterialFunctionType storageKind = MCTW::MFT_NoModel;
	// When the preparation failed the kind stays at no model, as it does for a storage type
	// without a case here.
	if (prepared.m_storagePrepared) {
		switch (p.m_moistureStorage.m_storageType) {
			case MM::MoistureStorage::ST_THETAL_PC :	storageKind = MCTW::MFT_MoistureRetention; break;
			case MM::MoistureStorage::ST_THETAL_RH :	storageKind = MCTW::MFT_SorptionIsotherm; break;
			default :									break;
		}
	}
	selectSectionKind(m_ui->comboBoxMoistureStorageType, m_ui->widgetMoistureStorage, { storageKind });

	// vapour transport, from the flags and the stored functions
	const MM::MoistureTransport & transport = m_material.m_moistureTransport[MM::MD_U];
	// The order of the tests is the priority: the vapour-tight flag hides any stored function,
	// Kv(Thetal) wins over mew(RH), and with neither function the standard permeability is shown.
	// The initial value remains only when mew(RH) alone has points.
	MCTW::MaterialFunctionType vaporKind = MCTW::MFT_VaporDiffusionResistanceFactor;
	if (flags & MI::VAPOR_TIGHT)
		vaporKind = MCTW::MFT_NoModel;
	else if (hasPoints(transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL]))
		vaporKind = MCTW::MFT_VaporPermeability;
	else if (!hasPoints(transport.m_functions[MM::MoistureTransport::F_MEW_RH]))
		vaporKind = MCTW::MFT_VaporPermeabilityStandard;
	selectSectionKind(m_ui->comboBoxVaporTransportType, m_ui->widgetVaporTransport, { vaporKind });

	// liquid transport
	MCTW::MaterialFunctionType liquidKind = MCTW::MFT_LiquidDiffusivity;
	// One of the two flags is enough to show no model. Otherwise Kl(Thetal) wins over Dl(Thetal),
	// and a material with neither also shows no model.
	if (flags & (MI::AIR | MI::WATER_TIGHT))
		liquidKind = MCTW::MFT_NoModel;
	else if (hasPoints(transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL]))
		liquidKind = MCTW::MFT_LiquidConductivity;
	else if (!hasPoints(transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL]))
		liquidKind = MCTW::MFT_NoModel;
	selectSectionKind(m_ui->comboBoxLiquidTransportType, m_ui->widgetLiquidTransport, { liquidKind });

	// This section has no selector, so its kind is fixed and it is set without
	// selectSectionKind().
	m_ui->widgetKirchhoffPotential->setMaterialFunction(&m_material, MCTW::MFT_KirchhoffPotential);

	// air transport
	MCTW::MaterialFunctionType airKind = MCTW::MFT_NoModel;
	if (prepared.m_airTransportPrepared) {
		switch (p.m_airTransport[MM::MD_U].m_kgModel) {
			case MM::AirTransport::KM_FUNCTION :	airKind = MCTW::MFT_AirPermeability; break;
			case MM::AirTransport::KM_LINEAR :		airKind = MCTW::MFT_AirPermeabilityLinear; break;
			default :								break;
		}
	}
	selectSectionKind(m_ui->comboBoxAirTransportType, m_ui->widgetAirTransport, { airKind });

	// ice calculation: the internal model unless an mwu(T) function is given
	MCTW::MaterialFunctionType iceKind = MCTW::MFT_NoModel;
	// Without prepared storage no ice model is shown, even if an mwu(T) function has points.
	if (prepared.m_storagePrepared)
		iceKind = hasPoints(m_material.m_moistureStorage.m_functions[MM::MoistureStorage::F_MWU_T])
				  ? MCTW::MFT_UnfrozenWaterSpline : MCTW::MFT_UnfrozenWaterModel;
	selectSectionKind(m_ui->comboBoxIceCalculationType, m_ui->widgetIceCalculation, { iceKind });
}


void HyrMaterialEditWidget::selectSectionKind(QComboBox * selector, HyrMaterialChartTableWidget * section,
											  std::initializer_list<HyrMaterialChartTableWidget::MaterialFunctionType> kinds)
{
	// Stays at -1 until one of the kinds is found. If the entries of two kinds sit at 3 and 1,
	// position goes from -1 to 3 and then to 1.
	int position = -1;
	for (MCTW::MaterialFunctionType kind : kinds) {
		// findData() compares with the user data of the entries, so each entry must carry its kind
		// as an integer. It returns -1 for a kind the selector does not offer, which is then
		// skipped.
		const int i = selector->findData(static_cast<int>(kind));
		if (i >= 0 && (position < 0 || i < position))
			position = i;
	}
	// When no kind is offered the first entry is taken. The section then gets the kind of that
	// entry, which need not be the requested one.
	if (position < 0)
		position = 0;
	{
		// the section is set up once below, also when the entry stays current
		const QSignalBlocker blocker(selector);
		selector->setCurrentIndex(position);
	}
	setupSection(selector, section, position);
}


void HyrMaterialEditWidget::setupSection(QComboBox * selector, HyrMaterialChartTableWidget * section, int index) {
	// The index is -1 when a combo box has no current entry. That case and an entry without data
	// both end as no model.
	const QVariant data = index >= 0 ? selector->itemData(index) : QVariant();
	const MCTW::MaterialFunctionType kind = data.isValid() ? static_cast<MCTW::MaterialFunctionType>(data.toInt())
														   : MCTW::MFT_NoModel;
	section->setMaterialFunction(&m_material, kind);
}


// The slot names follow the pattern that Qt matches by object name, so a combo box in the form and
// its slot have to be renamed together.
void HyrMaterialEditWidget::on_comboBoxThermalTransportType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxThermalTransportType, m_ui->widgetThermalTransport, index);
}


void HyrMaterialEditWidget::on_comboBoxMoistureStorageType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxMoistureStorageType, m_ui->widgetMoistureStorage, index);
}


void HyrMaterialEditWidget::on_comboBoxVaporTransportType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxVaporTransportType, m_ui->widgetVaporTransport, index);
}


void HyrMaterialEditWidget::on_comboBoxLiquidTransportType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxLiquidTransportType, m_ui->widgetLiquidTransport, index);
}


void HyrMaterialEditWidget::on_comboBoxAirTransportType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxAirTransportType, m_ui->widgetAirTransport, index);
}


void HyrMaterialEditWidget::on_comboBoxIceCalculationType_currentIndexChanged(int index) {
	setupSection(m_ui->comboBoxIceCalculationType, m_ui->widgetIceCalculation, index);
}


// The argument is the state of the no-model button: true hides the section and clears its
// function, false shows it with the inner energy function.
void HyrMaterialEditWidget::on_radioButtonThermalStorageNoModel_toggled(bool checked) {
	m_ui->widgetThermalStorage->setVisible(!checked);
	m_ui->widgetThermalStorage->setMaterialFunction(&m_material, checked ? MCTW::MFT_NoModel : MCTW::MFT_InnerEnergy);
}


// Sets the potential again after an edit of either liquid transport function; changes of other
// kinds are ignored.
void HyrMaterialEditWidget::onMaterialFunctionChanged(HyrMaterialChartTableWidget::MaterialFunctionType function) {
	if (function == MCTW::MFT_LiquidConductivity || function == MCTW::MFT_LiquidDiffusivity)
		m_ui->widgetKirchhoffPotential->setMaterialFunction(&m_material, MCTW::MFT_KirchhoffPotential);
}


QString HyrMaterialEditWidget::invalidFunctionTab() const {
	// The order of this list decides which tab is reported when several sections hold invalid
	// values.
	const std::pair<const HyrMaterialChartTableWidget *, const char *> sections[] = {
		{ m_ui->widgetThermalTransport, "tabThermalTransport" }, { m_ui->widgetThermalStorage, "tabThermalStorage" },
		{ m_ui->widgetMoistureStorage, "tabMoistureStorage" }, { m_ui->widgetVaporTransport, "tabVaporTransport" },
		{ m_ui->widgetLiquidTransport, "tabLiquidTransport" }, { m_ui->widgetAirTransport, "tabAirTransport" },
		{ m_ui->widgetIceCalculation, "tabIce" }
	};
	for (const auto & s : sections) {
		if (s.first->hasInvalidValues()) {
			// If no tab is found under that name, the name itself is returned, so that the result
			// is never mistaken for the empty string that means all sections are valid.
			const int tab = indexOfTab(m_ui->tabWidget, s.second);
			return tab >= 0 ? m_ui->tabWidget->tabText(tab) : QString::fromLatin1(s.second);
		}
	}
	return QString();
}


// *** Derived base parameters ***

void HyrMaterialEditWidget::deriveBaseParameters() {
	using MM::Material;
	const MM::ThermalTransport & thermal = m_material.m_thermalTransport[MM::MD_U];
	const MM::MoistureTransport & transport = m_material.m_moistureTransport[MM::MD_U];
	const KOR::LinearSpline & lambdaTheta = thermal.m_functions[MM::ThermalTransport::F_LAMBDA_THETAL];
	const KOR::LinearSpline & lambdaT = thermal.m_functions[MM::ThermalTransport::F_LAMBDA_T];
	const KOR::LinearSpline & lgKl = transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL];
	const KOR::LinearSpline & lgDl = transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL];
	const KOR::LinearSpline & lgKv = transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL];
	const KOR::LinearSpline & mew = transport.m_functions[MM::MoistureTransport::F_MEW_RH];
	const KOR::LinearSpline & kg = m_material.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL];
	const KOR::LinearSpline & retention = m_material.m_moistureStorage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];

	// a function with points decides alone: when it is not valid, no other source is tried
	auto usable = [](const KOR::LinearSpline & s) { return hasPoints(s) && s.m_valid; };
	const KOR::Parameter & thetaEffPara = m_material.m_paraStorage[Material::THETA_EFF];
	// A copy of the value, with -1 for a parameter that is not given. A Theta_Eff derived further
	// down is thus not used for Kl and Dl in the same run; they take their last point instead.
	const double thetaEff = thetaEffPara.name.empty() ? -1 : thetaEffPara.value;

	struct Derived {
		int						m_group;
		int						m_index;
		const char *			m_unit;
		std::function<double()>	m_value;		// not called when the rule does not apply
		// Evaluated while the table is built, whereas m_value runs later and may rely on the
		// spline having points.
		bool					m_applies;
	};
	// Group 1 is transport and group 0 storage. Kl, Dl and Kv are stored as logarithms, so a
	// stored value of -9 for Kl becomes 1e-9 s. Lambda comes from the moisture function at 0, or
	// else from the temperature function at 23.
	const Derived rules[] = {
		{ 1, Material::LAMBDA, "W/mK",
		  [&]() { return hasPoints(lambdaTheta) ? lambdaTheta.value(0) : lambdaT.value(23); },
		  hasPoints(lambdaTheta) ? usable(lambdaTheta) : usable(lambdaT) },
		{ 1, Material::KLEFF, "s",
		  [&]() { return KOR::f_pow10(thetaEff > 0 ? lgKl.value(thetaEff) : lgKl.m_y.back()); }, usable(lgKl) },
		{ 1, Material::DLEFF, "m2/s",
		  [&]() { return KOR::f_pow10(thetaEff > 0 ? lgDl.value(thetaEff) : lgDl.m_y.back()); }, usable(lgDl) },
		{ 1, Material::MEW, "-",
		  [&]() {
			  if (hasPoints(mew))
				  return mew.value(0);
			  return KOR::DV_AIR / (KOR::f_pow10(lgKv.value(0)) * KOR::R_VAPOR * KOR::T_REF_23);
		  },
		  hasPoints(mew) ? usable(mew) : usable(lgKv) },
		{ 1, Material::KG, "s", [&]() { return kg.value(0); }, usable(kg) },
		{ 0, Material::THETA_EFF, "m3/m3", [&]() { return retention.value(0); }, usable(retention) }
	};
	// every value is computed from the material as loaded, then the positive ones are stored
	double values[sizeof(rules) / sizeof(rules[0])];
	for (std::size_t i = 0; i < sizeof(rules) / sizeof(rules[0]); ++i) {
		values[i] = -1;
		const Derived & r = rules[i];
		// A parameter with a name counts as given and is never overwritten. The pointer is used
		// without a null test, so each rule must name an index that exists in its group.
		if (!r.m_applies || !material_edit::parameterOf(m_material, r.m_group, r.m_index)->name.empty())
			continue;
		try {
			values[i] = r.m_value();
		}
		catch (KOR::Exception &) {
			// a value that cannot be computed is not derived
		}
	}
	for (std::size_t i = 0; i < sizeof(rules) / sizeof(rules[0]); ++i) {
		const Derived & r = rules[i];
		// Written as a negated comparison so that NaN is skipped too, along with zero, negative
		// results and the -1 of rules that gave nothing.
		if (!(values[i] > 0))
			continue;
		KOR::Parameter * para = material_edit::parameterOf(m_material, r.m_group, r.m_index);
		para->set(MM::KeywordList::Keyword(material_edit::GROUP_KEYWORDS[r.m_group], r.m_index), values[i],
				  KOR::Unit(r.m_unit));
	}
}
