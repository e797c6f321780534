// The section buttons of the function section editor: Create, Remove, Clean up, Complete and
// "Create Kl from Dl".

#include "HyrMaterialChartTableWidget.h"
#include "ui_HyrMaterialChartTableWidget.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QMessageBox>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_math.h>

#include <MM_Functions.h>
#include <MM_KeywordList.h>
#include <MM_Material.h>

#include "HyrMaterialChartTableWidgetSupport.h"

using namespace HyrMaterialChartTable;

namespace {

/*! The values in reverse order. */
std::vector<double> reversed(const std::vector<double> & values) {
	// Reverse iterators build a new vector, so the argument is unchanged and an empty one gives an
	// empty result.
	return std::vector<double>(values.rbegin(), values.rend());
}

} // namespace


// Charts, tables and buttons are refreshed first, whether or not anything is written. With write
// false the result is true without a call of applyToMaterial; otherwise it tells whether the write
// succeeded. The callers emit their signal only on true.
bool HyrMaterialChartTableWidget::refreshAndWrite(bool write) {
	updateCharts();
	updateTables();
	updateButtons();
	return !write || applyToMaterial(m_material, false);
}


// The cases only fill the editor's value vectors; the material gets them after the switch through
// refreshAndWrite. The early returns leave the vectors as they were. The one material parameter
// set on the way is a KG without a name.
void HyrMaterialChartTableWidget::on_pushButtonCreateModel_clicked() {
	if (m_material == nullptr || m_type == MFT_NoModel || m_type == NUM_MFT)
		return;
	// Start points go into an empty section only. Values in either table end the call, so a curve
	// the user already has is not replaced.
	if (!m_xvals1.empty() || !m_xvals2.empty())
		return;
	MM::Material & m = *m_material;
	const double thetaEff = m.m_paraStorage[MM::Material::THETA_EFF].value;
	const double thetaPor = m.m_paraStorage[MM::Material::THETA_POR].value;
	const double lambda = m.m_paraTransport[MM::Material::LAMBDA].value;
	const double mew = m.m_paraTransport[MM::Material::MEW].value;
	const unsigned int flags = m.m_identification.m_flags;
	bool created = true;

	switch (m_type) {
		case MFT_AirPermeability :
		case MFT_AirPermeabilityLinear : {
			if (flags & MM::MaterialIdentification::AIR_TIGHT) {
				QMessageBox::information(this, QString(), tr("Material is set to air-tight. The flag must be cleared "
															 "before air flow parameters can be specified."));
				return;
			}
			KOR::Parameter & kg = m.m_paraTransport[MM::Material::KG];
			// kg is a reference into the material, so a KG without a name is set to 1e-4 s in the
			// material itself and not just for the start points. A named KG keeps its value.
			if (kg.name.empty())
				kg.set(MM::KeywordList::Keyword("Material::ParaTransport", MM::Material::KG), 1e-4, KOR::Unit("s"));
			setPoints(m_xvals1, m_yvals1, { { 0, kg.value }, { thetaEff, 0 } });
			break;
		}
		case MFT_ThermalConductivityMoisture :
			// Rises linearly from the dry value: lambda 0.8 with thetaEff 0.25 ends at 0.8 + 0.56
			// * 0.25 = 0.94.
			setPoints(m_xvals1, m_yvals1, { { 0, lambda }, { thetaEff, lambda + 0.56 * thetaEff } });
			break;
		case MFT_ThermalConductivityTemperature :
			setPoints(m_xvals1, m_yvals1, { { -40, lambda }, { 23, lambda }, { 80, lambda } });
			break;
		case MFT_MoistureRetention :
			// Both tables hold the same straight line, once as (pC, Theta_l) and once with the
			// axes exchanged. The points are listed in the opposite order the second time so that
			// x rises in both.
			setPoints(m_xvals1, m_yvals1, { { 0, thetaEff }, { 10, 0 } });
			setPoints(m_xvals2, m_yvals2, { { 0, 10 }, { thetaEff, 0 } });
			break;
		case MFT_SorptionIsotherm :
			setPoints(m_xvals1, m_yvals1, { { 0, 0 }, { 1, thetaEff } });
			break;
		case MFT_UnfrozenWaterSpline : {
			const unsigned int moistureFree = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
			if (flags & MM::MaterialIdentification::AIR) {
				QMessageBox::information(this, QString(), tr("Material is air. It is not possible to create a mwu(T) function for air."));
				return;
			}
			if ((flags & moistureFree) == moistureFree) {
				QMessageBox::information(this, QString(), tr("Material has no moisture storage. It is not possible to create a mwu(T) function."));
				return;
			}
			if (!calculateMwuFromStorage(m_xvals1, m_yvals1)) {
				QMessageBox::information(this, QString(), tr("Cannot create mwu(T) function."));
				m_xvals1.m_data.clear();
				m_yvals1.m_data.clear();
			}
			break;
		}
		case MFT_LiquidConductivity : {
			// the checked logarithm first: without KLEFF above 0 it throws before a table is touched
			const double lgKleff = KOR::f_log10(m.m_paraTransport[MM::Material::KLEFF].value);
			// The y values are decimal logarithms: a KLEFF of 1e-8 gives an upper end of -8, and
			// -20 at the dry end stands for 1e-20.
			setPoints(m_xvals1, m_yvals1, { { 0, -20 }, { thetaEff, lgKleff } });
			break;
		}
		case MFT_LiquidDiffusivity :
			setPoints(m_xvals1, m_yvals1, { { 0, -20 }, { thetaEff, -5 } });
			break;
		case MFT_VaporPermeability : {
			// without a MEW the dry permeability would be infinite
			if (!(mew > 0))
				throw KOR::Exception("The vapor permeability function needs a vapor diffusion resistance factor MEW above 0.",
									 "[HyrMaterialChartTableWidget::on_pushButtonCreateModel_clicked]");
			// standardVaporPermeability returns at least 1e-20, so the logarithm is defined and
			// not below -20 even for a very large mew.
			const double lgKv0 = KOR::f_log10(standardVaporPermeability(mew));
			setPoints(m_xvals1, m_yvals1, { { 0, -20 }, { thetaPor, lgKv0 } });
			break;
		}
		case MFT_VaporDiffusionResistanceFactor :
			setPoints(m_xvals1, m_yvals1, { { 0, mew }, { 1, mew } });
			break;
		case MFT_InnerEnergy : {
			const double heat = m.m_paraStorage[MM::Material::RHO].value * m.m_paraStorage[MM::Material::CE].value;
			const double cold = 273.15 - 40;
			const double warm = 273.15 + 80;
			// Energy is RHO * CE times the absolute temperature, so x has to be in kelvin. With
			// RHO 2000 and CE 850 the ends are 1.7e6 * 233.15 = 3.96e8 and 1.7e6 * 353.15 =
			// 6.00e8.
			setPoints(m_xvals1, m_yvals1, { { cold, heat * cold }, { warm, heat * warm } });
			break;
		}
		default :
			// computed sections and models: nothing to create
			created = false;
			break;
	}

	// a section that created nothing writes nothing either: its empty table would remove a
	// function that it does not show (sd-(rh) of a material without sd+(rh))
	if (refreshAndWrite(created))
		emit modelCreated(m_type);
}


void HyrMaterialChartTableWidget::on_pushButtonRemoveModel_clicked() {
	if (m_material == nullptr || m_type == MFT_NoModel || m_type == NUM_MFT)
		return;
	// the units stay: a chart series created later takes them
	for (KOR::UnitVector * v : { &m_xvals1, &m_yvals1, &m_xvals2, &m_yvals2 }) {
		v->m_data.clear();
		v->m_name.clear();
	}
	if (refreshAndWrite(true))
		emit modelRemoved(m_type);
}


void HyrMaterialChartTableWidget::on_pushButtonClean_clicked() {
	if (m_material == nullptr)
		return;
	const QMessageBox::StandardButton answer = QMessageBox::question(this, QString(),
		tr("Now all other model data of this section will be deleted except the selected one. Do you want to proceed?"),
		QMessageBox::Yes | QMessageBox::No);
	if (answer == QMessageBox::Yes)
		applyToMaterial(m_material, true);
}


void HyrMaterialChartTableWidget::on_pushButtonComplete_clicked() {
	if (m_material == nullptr || m_type != MFT_MoistureRetention)
		return;
	// table 1 holds (pC, Theta_l), table 2 (Theta_l, pC): the retention curve falls with rising
	// pC, so the reversed values increase again
	if (m_xvals1.empty() && !m_xvals2.empty()) {
		// Example: table 2 with (0, 10), (0.1, 4), (0.25, 0) gives table 1 as (0, 0.25), (4, 0.1),
		// (10, 0).
		m_xvals1.m_data = reversed(m_yvals2.m_data);
		m_yvals1.m_data = reversed(m_xvals2.m_data);
	}
	else if (m_xvals2.empty() && !m_xvals1.empty()) {
		m_xvals2.m_data = reversed(m_yvals1.m_data);
		m_yvals2.m_data = reversed(m_xvals1.m_data);
	}
	else {
		// With both tables empty there is no source, and with both filled there is nothing to
		// derive, so nothing is written.
		return;
	}
	if (refreshAndWrite(true))
		emit modelCreated(m_type);
}


void HyrMaterialChartTableWidget::on_pushButtonConvertDlToKl_clicked() {
	if (m_material == nullptr || m_type != MFT_LiquidConductivity || m_readOnly)
		return;
	std::vector<double> theta;
	std::vector<double> lgKl;
	std::string error;
	// The result goes into locals first. A failed conversion or a No leaves the editor's vectors
	// unchanged.
	if (!MM::convertDlToKl(m_material, theta, lgKl, error)) {
		QMessageBox::warning(this, tr("Cannot create liquid conductivity function"),
			tr("The liquid diffusivity function cannot be converted to a liquid conductivity function.\n\n%1")
				.arg(QString::fromStdString(error)));
		return;
	}
	const QMessageBox::StandardButton answer = QMessageBox::question(this, tr("Replace liquid diffusivity function"),
		tr("The liquid diffusivity function will be replaced by the calculated liquid conductivity function.\n\n"
		   "The original diffusivity function will be removed from the material. Continue?"),
		QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
	if (answer != QMessageBox::Yes)
		return;
	m_xvals1.m_data = theta;
	m_yvals1.m_data = lgKl;
	// With true the write also drops the competing diffusivity table, as clearSectionGroup does
	// for this section.
	const bool written = applyToMaterial(m_material, true);
	// Reloaded whether or not the write succeeded, so that the editor shows what the material
	// holds and not the values put in above.
	updateFromMaterial();
	if (written)
		emit modelCreated(m_type);
}
