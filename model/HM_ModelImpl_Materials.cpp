// Materials set-up: reading, preparing and checking one material per material reference.

#include "HM_ModelImpl.h"
#include "HM_RestartFingerprint.h"

#include <cmath>

#include <KOR_Constants.h>
#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_MessageText.h>

#include <MM_StorageTableFindings.h>

namespace HYGRION_MODEL {

namespace {

/*! How many times the moisture tolerance a material holds at least at effective saturation before
	its elements' water is resolved well enough for their balance. Measured on the example wall
	(200 mm masonry, 50 mm plaster, its refined grid) with the plaster's water scaled to THETA_EFF
	4e-5, 5e-4 and 1e-3 (0.04, 0.5 and 1 kg/m3), at RelTol 1e-7 so that the relative tolerance adds
	nothing: at the default 1e-6 kg/m3 the balance was off by 0.011 to 4.1 % of the water exchanged
	in 2 d, the 1 and 0.5 kg/m3 plasters by 0.17 and 0.23 % in 30 d; at 1e-7 (2e-7 of its water) the
	0.5 kg/m3 plaster still by 0.027 % in 30 d. A power of ten at most 1e-7 of the water at
	saturation closed each within 0.004 % in 2 d, and the two larger also in 30 d.
*/
const double CAPACITY_PER_TOLERANCE = 1e7;

/*! The moisture tolerance (kg/m3, a power of ten) that resolves the water of a material holding
	'capacity' kg/m3 at effective saturation.
*/
double resolvingTolerance(double capacity) {
	return std::pow(10.0, std::floor(std::log10(capacity / CAPACITY_PER_TOLERANCE)));
}

} // namespace


std::string ModelImpl::moistureCapacityText(const MM::Material & material, double absTol, double tolerance,
											bool namesRestart)
{
	const double thetaEff = material.m_paraStorage[MM::Material::THETA_EFF].value;
	// the tolerances in the keyword's unit, as they are written in a project
	std::string text = KOR::FormatString("Material '%1', file '%2': at THETA_EFF = %3 m3/m3 it holds %4 kg/m3 of "
										 "water, less than %7 times the moisture tolerance AbsTolMoisture = %5 kg "
										 "(which applies to an element's moisture mass density in kg/m3): the water "
										 "its elements take up and give off is resolved only coarsely, and the "
										 "moisture balance of a wall whose exchange passes them may be off by percent. "
										 "AbsTolMoisture = %6 kg resolves it.")
					   .arg(materialMessageName(material)).arg(material.m_filename).arg(thetaEff)
					   .arg(thetaEff * KOR::RHO_W).arg(absTol).arg(tolerance).arg(CAPACITY_PER_TOLERANCE).str();
	if (namesRestart)
		text += " At that tolerance the integrator may have to start again where its error test fails repeatedly: "
				"switch the solver flag EnableAutoIntegratorReinitHeuristic on as well.";
	return text;
}


bool ModelImpl::moistureAdviceNamesRestart(const HYGRION::SolverSettings & settings) {
	// only CVODE starts again after its error test failed repeatedly
	const bool cvode = settings.m_integrator == HYGRION::SolverSettings::I_CVODE
					   || settings.m_integrator == HYGRION::SolverSettings::I_AUTO;
	return cvode && !restartsAfterErrorTestFailure(settings);
}


bool ModelImpl::restartsAfterErrorTestFailure(const HYGRION::SolverSettings & settings) {
	const KOR::Flag & reinit = settings.m_flag[HYGRION::SolverSettings::F_ENABLE_AUTO_INTEGRATOR_REINIT_HEURISTIC];
	return !reinit.m_name.empty() && reinit.m_state;
}


void ModelImpl::checkMoistureCapacity(const MM::Material & material) {
	const char * const FUNC_ID = "[ModelImpl::setupMaterials]";
	if (material.m_moistureStorage.m_storageType == MM::MoistureStorage::ST_NONE)
		return;
	const HYGRION::SolverSettings & settings = m_project.m_init.m_solverSettings;
	const double absTol = settings.m_para[HYGRION::SolverSettings::P_ABS_TOL_MOISTURE].value;
	const double tolerance = moistureCapacityTolerance(material, absTol);
	if (tolerance == 0)
		return;
	const std::string text = moistureCapacityText(material, absTol, tolerance, moistureAdviceNamesRestart(settings));
	KOR::KOR_Message(text, KOR::MSG_WARNING, FUNC_ID, 1);
	m_coarseMoistureMaterials.push_back(text);
}


double ModelImpl::moistureCapacityTolerance(const MM::Material & material, double absTol) {
	// a material that holds at effective saturation less than CAPACITY_PER_TOLERANCE times absTol
	const unsigned int tight = MM::MaterialIdentification::VAPOR_TIGHT | MM::MaterialIdentification::WATER_TIGHT;
	const unsigned int flags = material.m_identification.m_flags;
	if ((flags & MM::MaterialIdentification::AIR) != 0 || (flags & tight) == tight)
		return 0;
	const double capacity = material.m_paraStorage[MM::Material::THETA_EFF].value * KOR::RHO_W;
	if (!(capacity > 0) || !(capacity < CAPACITY_PER_TOLERANCE * absTol))
		return 0;
	return resolvingTolerance(capacity);
}


void ModelImpl::setupMaterials() {
	const char * const FUNC_ID = "[ModelImpl::setupMaterials]";

	KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::KOR_Message("Reading material data files\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	const HYGRION::Init & init = m_project.m_init;
	MM::Material::m_useStrictConsistencyChecking = init.m_flag[HYGRION::Init::SF_USE_STRICT_MATERIAL_CHECKS].isEnabled();
	const bool moistureBalance = (m_balanceEquationFlags & BET_MOISTURE) != 0;

	// what the restart fingerprint holds of each material as read, by the position of its reference
	std::vector<MaterialKey> materialKeys;
	m_coarseMoistureMaterials.clear();
	// room for all at once: a material moved along with a growing list would be copied whole
	// (its name and comments may be long)
	m_materials.reserve(m_materials.size() + m_project.m_materials.m_materialReferences.size());
	for (const HYGRION::MaterialReference & reference : m_project.m_materials.m_materialReferences) {
		const KOR::Path path = reference.m_filename.withReplacedPlaceholders(m_project.m_placeholders);
		KOR::KOR_Message(KOR::FormatString("%1\n").arg(path), KOR::MSG_PROGRESS, FUNC_ID, 2);
		m_materials.push_back(MM::Material());
		MM::Material & material = m_materials.back();
		material.readXML(path);
		materialKeys.push_back(MaterialKey{materialFingerprint(material), material.m_id, path.filename().str()});
		prepareMaterial(material);
		if (moistureBalance)
			checkMoistureCapacity(material);
	}
	// each material's saturation line, with the limit and without: a constant of the material,
	// which the element states and the water contact take at every evaluation
	m_saturationLines.clear();
	if (moistureBalance)
		for (const MM::Material & material : m_materials)
			m_saturationLines.push_back(material.m_moistureStorage.m_storageType != MM::MoistureStorage::ST_NONE
										? SaturationLine(material) : SaturationLine());

	// the references are those in use now, in the order of their first use (the project's
	// cleaning): each assignment finds its material among them as assignMaterials() does
	setMaterials(m_restartFingerprint, m_project, materialKeys);
	m_restartFingerprintComplete = true;
}


void ModelImpl::prepareMaterial(MM::Material & material) const {
	const char * const FUNC_ID = "[ModelImpl::setupMaterials]";
	const HYGRION::Init & init = m_project.m_init;
	const bool gravity = init.m_flag[HYGRION::Init::SF_USE_BOUYANCY_LIQUID].isEnabled();
	const bool kirchhoff = init.m_flag[HYGRION::Init::SF_USE_KIRCHHOFF_POTENTIAL].isEnabled();
	const bool energyBalance = (m_balanceEquationFlags & BET_HEAT) != 0;
	const bool moistureBalance = (m_balanceEquationFlags & BET_MOISTURE) != 0;
	const bool airBalance = (m_balanceEquationFlags & BET_AIR) != 0;
	const HYGRION::Disc & disc = m_project.m_discretization;
	const bool verticalDirection = disc.m_ySteps.m_data.size() > 1
		|| disc.geometry() == HYGRION::Disc::GEOMETRY_RSYM;
	unsigned int & flags = material.m_identification.m_flags;

	if (moistureBalance && (flags & MM::MaterialIdentification::LIQUID_TRANSPORT_REQUIRES_GRAVITY) != 0) {
		const char * reason = nullptr;
		if (verticalDirection) {
			if (!gravity)
				reason = "liquid gravity is disabled";
		}
		else {
			reason = gravity ? "transport in y-direction is not possible" : "liquid gravity is disabled";
		}
		if (reason != nullptr) {
			const std::string text = KOR::FormatString("Material '%1' requires gravity for liquid water transport, "
													   "but %2.").arg(materialMessageName(material)).arg(reason).str();
			if (MM::Material::m_useStrictConsistencyChecking)
				throw KOR::Exception(text, FUNC_ID);
			KOR::KOR_Message(text + " Liquid water transport is disabled for this material.", KOR::MSG_WARNING,
							 FUNC_ID, 1);
			flags |= MM::MaterialIdentification::WATER_TIGHT;
		}
	}

	material.prepareCalculation(moistureBalance);

	// the retention table near saturation where the solver follows it only at a cost
	const MM::MoistureStorage & storage = material.m_moistureStorage;
	if (moistureBalance && storage.m_storageType == MM::MoistureStorage::ST_THETAL_PC)
		for (const MM::StorageTableFinding & t : MM::storageTableFindings(storage, storage.m_thetaEff))
			KOR::KOR_Message(KOR::FormatString("Material '%1', file '%2': %3").arg(materialMessageName(material))
							 .arg(material.m_filename).arg(t.m_text), KOR::MSG_WARNING, FUNC_ID, 1);

	const int caps = material.capabilities();
	std::string errors;
	if (energyBalance && (caps & MM::Material::CAP_HEAT_TRANSPORT) == 0)
		errors = "Missing or incomplete parametrization for thermal transport. Cannot simulate with energy balance "
				 "equation.";
	if (moistureBalance) {
		if ((flags & MM::MaterialIdentification::WATER_TIGHT) == 0 && (caps & MM::Material::CAP_LIQUID_TRANSPORT) == 0)
			errors += "Missing or incomplete parametrization for liquid water transport.";
		if ((flags & MM::MaterialIdentification::VAPOR_TIGHT) == 0 && (caps & MM::Material::CAP_VAPOR_DIFFUSION) == 0)
			errors += "Missing or incomplete parametrization for water vapor diffusion.";
		const MM::MoistureTransport & transport = material.m_moistureTransport[0];
		if (!kirchhoff && (caps & MM::Material::CAP_LIQUID_TRANSPORT) != 0
			&& (transport.m_liquidFunctionType == MM::MoistureTransport::LFT_DL
				|| !transport.m_functions[MM::MoistureTransport::F_LGKL_THETAL].m_valid))
		{
			errors += "Missing Kl(ThetaL) spline data. If not available or when Dl(Thetal) shall be used, the "
					  "Kirchhoff-potential calculation must be enabled.";
		}
	}
	if (airBalance && (flags & MM::MaterialIdentification::AIR_TIGHT) == 0 && (caps & MM::Material::CAP_AIR_TRANSPORT) == 0)
		errors += "Missing or incomplete parametrization for air transport.";
	if (!errors.empty())
		throw KOR::Exception(KOR::FormatString("Error during initialization of material '%1' [#%2]:\n%3")
							 .arg(materialMessageName(material)).arg(material.m_id).arg(errors), FUNC_ID);
}


const STEPRA::RestartFingerprint * ModelImpl::restartFingerprint() const {
	return m_restartFingerprintComplete ? &m_restartFingerprint : nullptr;
}


std::string ModelImpl::materialName(const MM::Material & material) {
	return material.m_identification.m_name.string(KOR::MultiLanguageString::m_language, "en");
}


std::string ModelImpl::materialMessageName(const MM::Material & material) {
	return KOR::message_text(materialName(material));
}

} // namespace HYGRION_MODEL
