// Salt model set-up: the salt chemistry, the quantities of the salt species and the salt outputs
// that the model generates by itself.

#include "HM_ModelImpl.h"

#include <string>

#include <KOR_Color.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_Quantity.h>
#include <KOR_StringUtils.h>
#include <KOR_Unit.h>

#include <salt_species.h>

#include "HM_Quantities.h"

namespace HYGRION_MODEL {

// Does nothing without a salt balance. Otherwise it registers the species' quantities and then, if
// the project asks for it, appends output definitions with their assignments to m_project. The
// quantities are added or replaced by name, while the outputs are pushed without a look at
// existing entries, so it should run once per project copy.
void ModelImpl::setupSaltModel() {
	const char * const FUNC_ID = "[ModelImpl::setupSaltModel]";
	if (!m_project.m_init.hasSaltBalance())
		return;

	// Must come before the loops, which take the species count and names from m_salts.
	m_salts.init(m_project);

	// per species its mass density and production rate
	for (unsigned int s = 0; s < m_salts.m_nSpecies; ++s) {
		const std::string & name = m_salts.m_species[s]->m_name;
		m_quantityManager.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::STATE, "SaltMassDensity_" + name,
			"Mass density of " + name + " with respect to REV", KOR::Unit("kg/m3"), KOR::Color::fromHtml("#606060")));
		m_quantityManager.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::SOURCE, "SourceMassProductionRate_" + name,
			"Mass production rate of " + name + " with respect to REV", KOR::Unit("kg/m3s"),
			KOR::Color::fromHtml("#808080")));
	}
	// dummy flux slots of the species after the dissolved salt
	if (m_salts.m_nIons != 0) {
		// Starts at 1 because species 0 gets no dummy slot: with three species, entries 1 and 2
		// each receive a flux and a boundary flux slot, with a single species none is added.
		for (unsigned int s = 1; s < m_salts.m_nSpecies; ++s) {
			const std::string & name = m_salts.m_species[s]->m_name;
			m_quantityManager.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::FLUX, "TotalFluxDummy" + name,
				"Dummy flux slot for  " + name, KOR::Unit("kg/m2s"), KOR::Color::fromHtml("#606060")));
			m_quantityManager.addOrReplaceQuantity(KOR::Quantity(KOR::Quantity::BCFLUX, "TotalBCFluxDummy" + name,
				"Dummy flux slot for  " + name, KOR::Unit("kg/m2s"), KOR::Color::fromHtml("#606060")));
		}
	}

	// Only the outputs are optional; the quantities registered above stay available for outputs
	// the user defines.
	if (!m_project.m_init.m_modelSettingsSalt.m_autoGenerateOutputs)
		return;
	HYGRION::Outputs & outputs = m_project.m_outputs;
	// A missing grid is no error: the set-up warns and goes on without the generated outputs.
	if (outputs.m_grids.empty()) {
		KOR::KOR_Message("Cannot auto-generate salt outputs because no output grid is defined.", KOR::MSG_WARNING,
						 FUNC_ID, 1);
		return;
	}
	// The first grid serves all generated outputs. The reference stays valid because the code
	// below extends only the output definitions and the assignment list, not m_grids.
	const std::string & gridName = outputs.m_grids.front().m_name;
	KOR::KOR_Message(KOR::FormatString("Auto-generating salt outputs using output grid '%1'.\n").arg(gridName),
					 KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;

	// (output file name, quantity)
	std::vector<std::pair<std::string, std::string> > generated = {
		{"SaltModel - Intrinsic solution density", QUANTITIES::State::IntrinsicSolutionDensity},
		{"SaltModel - Molality of Solution", QUANTITIES::State::Molality},
		{"SaltModel - Water Activity", QUANTITIES::State::WaterActivity}
	};
	for (unsigned int s = 0; s < m_salts.m_nSpecies; ++s) {
		const std::string & name = m_salts.m_species[s]->m_name;
		// The second string must equal the name registered in the first loop, as the output refers
		// to its quantity by that text.
		generated.push_back(std::make_pair("SaltModel - Mass Density of " + name, "SaltMassDensity_" + name));
	}

	// The output file and the assignment are templates: the settings shared by all outputs are
	// made once, then the loop changes the names and the quantity and appends copies.
	HYGRION::OutputFile outputFile;
	outputFile.m_gridName = gridName;
	outputFile.m_spaceType = HYGRION::OutputFile::SPACE_SINGLE;
	outputFile.m_timeType = HYGRION::OutputFile::TIME_NONE;
	HYGRION::Assignment assignment(HYGRION::Assignment::ST_OUTPUT);
	assignment.m_location = HYGRION::Assignment::SL_ELEMENT;
	assignment.m_range = m_project.m_discretization.fullRange();
	for (const std::pair<std::string, std::string> & g : generated) {
		outputFile.m_name = g.first;
		outputFile.m_quantity = g.second;
		KOR::KOR_Message(KOR::FormatString("%1 [%2]\n").arg(g.first).arg(g.second), KOR::MSG_PROGRESS, FUNC_ID, 2);
		// The reference name ties the assignment to its output, so it must be the same text as
		// outputFile.m_name; the two lists therefore grow in pairs.
		assignment.m_referenceName = g.first;
		outputs.m_outputDefinitions.push_back(outputFile);
		m_project.m_assignments.m_assignmentList.push_back(assignment);
	}
}

} // namespace HYGRION_MODEL
