/*
 * Links sections of the function editor to the material tables behind them, and does the shared
 * work of filling, checking and sampling value vectors. sectionTarget finds the splines a section
 * writes, clearSectionGroup empties what stands beside or against them, and writeTable stores a
 * vector pair in one of them. Clearing must come before writing, because for some sections it
 * empties the section's own table too. The sampling functions turn an exception during evaluation
 * into false and emptied output, so callers get a whole curve or none. No state is kept between
 * calls.
 */
#include "HyrMaterialChartTableWidgetSupport.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <KOR_Constants.h>
#include <KOR_math.h>

#include <MM_Functions.h>
#include <MM_Material.h>

#include <QtVela_Locale.h>

namespace HyrMaterialChartTable {

typedef HyrMaterialChartTableWidget W;

SectionTarget sectionTarget(MM::Material & material, W::MaterialFunctionType type) {
	MM::MoistureStorage & storage = material.m_moistureStorage;
	MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	MM::ThermalTransport & thermal = material.m_thermalTransport[MM::MD_U];
	MM::VaporContactResistanceModel & sd = material.m_vaporContactResistance;
	// Both pointers start as null and stay so for types without a case below, so table1 has to be
	// checked before use. Those that are set point into the material and last no longer than it
	// does.
	SectionTarget t;
	switch (type) {
		case W::MFT_AirPermeability :
			t.table1 = &material.m_airTransport[MM::MD_U].m_functions[MM::AirTransport::F_KG_THETAL]; break;
		case W::MFT_ThermalConductivityMoisture :
			t.table1 = &thermal.m_functions[MM::ThermalTransport::F_LAMBDA_THETAL]; break;
		case W::MFT_ThermalConductivityTemperature :
			t.table1 = &thermal.m_functions[MM::ThermalTransport::F_LAMBDA_T]; break;
		case W::MFT_VaporResistancePlus :
			t.table1 = &sd.m_functions[MM::VaporContactResistanceModel::F_SD_POS_RH]; break;
		case W::MFT_VaporResistanceMinus :
			t.table1 = &sd.m_functions[MM::VaporContactResistanceModel::F_SD_NEG_RH]; break;
		case W::MFT_MoistureRetention :
			t.table1 = &storage.m_functions[MM::MoistureStorage::F_THETAL_PC_DE];
			t.table2 = &storage.m_functions[MM::MoistureStorage::F_PC_THETAL_DE];
			break;
		case W::MFT_SorptionIsotherm :
			t.table1 = &storage.m_functions[MM::MoistureStorage::F_THETAL_RH]; break;
		case W::MFT_UnfrozenWaterSpline :
			t.table1 = &storage.m_functions[MM::MoistureStorage::F_MWU_T]; break;
		case W::MFT_LiquidConductivity :
			t.table1 = &transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL]; break;
		case W::MFT_LiquidDiffusivity :
			t.table1 = &transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL]; break;
		case W::MFT_VaporPermeability :
			t.table1 = &transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL]; break;
		case W::MFT_VaporDiffusionResistanceFactor :
			t.table1 = &transport.m_functions[MM::MoistureTransport::F_MEW_RH]; break;
		case W::MFT_InnerEnergy :
			t.table1 = &material.m_thermalStorage.m_functions[MM::ThermalStorage::F_U_T]; break;
		default :
			break;
	}
	return t;
}


void clearSectionGroup(MM::Material & material, W::MaterialFunctionType type) {
	MM::MoistureTransport & transport = material.m_moistureTransport[MM::MD_U];
	switch (type) {
		case W::MFT_ThermalConductivityMoisture :
		case W::MFT_ThermalConductivityTemperature :
			material.m_thermalTransport[MM::MD_U].clear();
			break;
		case W::MFT_MoistureRetention :
		case W::MFT_SorptionIsotherm : {
			MM::MoistureStorage & storage = material.m_moistureStorage;
			KOR::LinearSpline mwu;
			// The table is swapped into a local, survives the clear there and is swapped back. The
			// order matters: after storage.clear() there would be nothing left to keep.
			mwu.swap(storage.m_functions[MM::MoistureStorage::F_MWU_T]);
			storage.clear();
			storage.m_functions[MM::MoistureStorage::F_MWU_T].swap(mwu);
			break;
		}
		// Kl and Dl exclude each other, as do Kv and MEW below: each of these cases clears the
		// rival table and leaves its own alone.
		case W::MFT_LiquidConductivity :
			transport.m_functions[MM::MoistureTransport::F_LGDL_THETAL].clear(); break;
		case W::MFT_LiquidDiffusivity :
			transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL].clear(); break;
		case W::MFT_VaporPermeability :
			transport.m_functions[MM::MoistureTransport::F_MEW_RH].clear(); break;
		case W::MFT_VaporDiffusionResistanceFactor :
			transport.m_functions[MM::MoistureTransport::F_LGKV_THETAL].clear(); break;
		case W::MFT_InnerEnergy :
			material.m_thermalStorage.clear(); break;
		default :
			break;
	}
}


void writeTable(KOR::LinearSpline & table, const KOR::UnitVector & x, const KOR::UnitVector & y) {
	if (x.empty())
		table.clear();
	else
		table.setValues(x.m_data, y.m_data);
}


bool strictlyIncreasing(const std::vector<double> & values) {
	// The negated > also rejects NaN, for which a test with <= would be false. The values 1, 2, 2
	// fail at the last pair.
	for (std::size_t i = 1; i < values.size(); ++i)
		if (!(values[i] > values[i - 1]))
			return false;
	return true;
}


void setPoints(KOR::UnitVector & x, KOR::UnitVector & y, std::initializer_list<std::pair<double, double> > points) {
	x.m_data.clear();
	y.m_data.clear();
	for (const std::pair<double, double> & p : points) {
		x.m_data.push_back(p.first);
		y.m_data.push_back(p.second);
	}
}


void setReference(KOR::UnitVector & xRef, KOR::UnitVector & yRef, const std::vector<double> & xs,
				  const std::vector<double> & ys, const KOR::UnitVector & xvals, const KOR::UnitVector & yvals)
{
	xRef.m_data = xs;
	yRef.m_data = ys;
	xRef.m_unit = xvals.m_unit;
	yRef.m_unit = yvals.m_unit;
}


double rhFrompC(double pC) {
	// 10^pC is the capillary pressure in Pa. With water at about 1000 kg/m3 and a gas constant
	// near 462 J/(kg K) the divisor is about 1.35e8 Pa, so pC 6 gives about 0.993 and pC 8 about
	// 0.48.
	return std::exp(-std::pow(10.0, pC) / (KOR::RHO_W * KOR::R_VAPOR * KOR::T_DEFAULT));
}


bool retentionReference(const MM::Material * prepared, KOR::UnitVector & x, KOR::UnitVector & theta, bool rhAsX) {
	x.m_data.clear();
	theta.m_data.clear();
	const MM::ThetalFrompC thetal(prepared);
	try {
		// pC runs from 0.1 to 12.1, computed from the integer k so that no rounding error adds up.
		// With rhAsX the x values fall from point to point, since the humidity sinks as pC rises.
		for (int k = 1; k <= 121; ++k) {
			const double pC = k / 10.0;
			const double t = thetal(pC);
			x.m_data.push_back(rhAsX ? rhFrompC(pC) : pC);
			theta.m_data.push_back(t);
		}
	}
	catch (std::exception &) {
		x.m_data.clear();
		theta.m_data.clear();
		return false;
	}
	return true;
}


bool sample(const std::function<double(double)> & f, const std::vector<double> & x, std::vector<double> & y) {
	// y is emptied before x is read, so the two must not be the same vector. An empty x gives true
	// with an empty y.
	y.clear();
	try {
		for (double v : x)
			y.push_back(f(v));
	}
	catch (std::exception &) {
		y.clear();
		return false;
	}
	return true;
}


bool sampleLog10(const std::function<double(double)> & f, const std::vector<double> & x, std::vector<double> & y) {
	return sample([&f](double v) { return KOR::f_log10(f(v)); }, x, y);
}


double standardVaporPermeability(double mew) {
	return std::max(KOR::DV_AIR / (mew * KOR::R_VAPOR * KOR::T_REF_23), 1e-20);
}


QString valueText(const QtVela::Locale & locale, double value) {
	// Values read back from such text are rounded: 0.12345678 returns as 0.123457.
	return locale.toString(value, 'g', 6);
}

} // namespace HyrMaterialChartTable
