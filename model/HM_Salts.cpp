#include "HM_Salts.h"

#include <omp.h>

#include <stdexcept>
#include <string>

#include <KOR_Exception.h>
#include <KOR_FormatString.h>
#include <KOR_MessageHandler.h>
#include <KOR_MessageIndentor.h>
#include <KOR_StringUtils.h>

#include <HYGRION_Project.h>

#include <salt_lib.h>

#include "HM_BalanceEquationTypes.h"
#include "HM_ModelImpl.h"

namespace HYGRION_MODEL {

namespace {

const char * const FUNC_INIT = "[Salts::init]";

/*! Reads the database into 'lib', prepares it and selects the species of 'selection' into
	'species'. With 'reportSpecies' the size of the read species table is reported. Throws
	KOR::Exception ("[Salts::init]") with the library's error text for each failing call.
*/
void setUpInstance(SALT_LIB::SaltLibrary & lib, const std::string & databasePath, const std::string & selection,
				   std::vector<const SALT_LIB::Species *> & species, bool reportSpecies)
{
	std::string errText;
	if (!lib.readDatabase(databasePath, errText))
		throw KOR::Exception(KOR::FormatString("%1\nError reading salt database file '%2'.").arg(errText)
							 .arg(databasePath), FUNC_INIT);
	if (reportSpecies)
		KOR::KOR_Message(KOR::FormatString("Salt database read with %1 species\n")
						 .arg(static_cast<unsigned long>(lib.m_species.size())), KOR::MSG_PROGRESS, nullptr, -1);
	if (!lib.prepareCalculation(errText))
		throw KOR::Exception(KOR::FormatString("%1\nError preparing salt data base for calculation.").arg(errText),
							 FUNC_INIT);
	// the library rewrites the selection into its canonical order: every instance gets the project's text
	std::string initString = selection;
	if (!lib.initCalculation(initString, species, errText))
		throw KOR::Exception(KOR::FormatString("%1\nError initializing salt library for calculation.").arg(errText),
							 FUNC_INIT);
}

} // namespace


Salts::Salts() = default;


Salts::~Salts() = default;


void Salts::init(const HYGRION::Project & project) {
	// one instance per thread of the largest team a later region may get by default
	const int threads = omp_get_max_threads();
	const unsigned int n = threads > 0 ? static_cast<unsigned int>(threads) : 1u;
	for (unsigned int i = 0; i < n; ++i)
		m_saltLibs.push_back(std::unique_ptr<SALT_LIB::SaltLibrary>(new SALT_LIB::SaltLibrary));

	KOR::KOR_Message("Setting up salt module\n", KOR::MSG_PROGRESS, FUNC_INIT, 1);
	try {
		const HYGRION::ModelSettingsSalt & settings = project.m_init.m_modelSettingsSalt;
		if (!settings.m_saltDatabase.isValid())
			throw KOR::Exception("Missing salt database filename.", FUNC_INIT);
		if (settings.m_saltSpeciesIDs.empty())
			throw KOR::Exception("Missing salt species ID string.", FUNC_INIT);

		const std::string databasePath = settings.m_saltDatabase.withReplacedPlaceholders(project.m_placeholders).str();
		SALT_LIB::SaltLibrary & first = *m_saltLibs[0];
		{
			KOR::MessageIndentor indent;
			KOR::KOR_Message(KOR::FormatString("Reading salt database '%1'.\n").arg(settings.m_saltDatabase),
							 KOR::MSG_PROGRESS, FUNC_INIT, 1);
			setUpInstance(first, databasePath, settings.m_saltSpeciesIDs, m_species, true);
			if (!first.m_singleSaltModel)
				throw KOR::Exception("Currently only the single-salt model is implemented.", FUNC_INIT);
		}

		KOR::KOR_Message("\n", KOR::MSG_PROGRESS, FUNC_INIT, 1);
		KOR::MessageIndentor indent;
		KOR::KOR_Message("Initializing remaining salt library instances for parallel solver\n", KOR::MSG_PROGRESS,
						 FUNC_INIT, 1);
		// the same file and selection that instance 0 accepted; a failure is reported all the same,
		// since a thread must not calculate with an instance that is not set up
		for (unsigned int i = 1; i < n; ++i)
			setUpInstance(*m_saltLibs[i], databasePath, settings.m_saltSpeciesIDs, m_species, false);

		m_nSpecies = first.m_calcSpeciesCount;
		m_nIons = first.m_ionCount;
	}
	catch (KOR::Exception & ex) {
		throw KOR::Exception(ex, "Salt module initialization failed.", FUNC_INIT);
	}
	catch (std::exception & ex) {
		throw KOR::Exception(std::string(ex.what()) + "\nSalt module initialization failed.", FUNC_INIT);
	}
}


SALT_LIB::SaltLibrary * Salts::saltLib() const {
	const int thread = omp_get_thread_num();
	if (thread < 0 || static_cast<std::size_t>(thread) >= m_saltLibs.size())
		throw KOR::Exception(KOR::FormatString("No salt library instance for thread %1.").arg(thread),
							 "[Salts::saltLib]");
	return m_saltLibs[static_cast<std::size_t>(thread)].get();
}


double Salts::density(double c, double /*T*/) const {
	return (c * saltLib()->m_molarMasses[0] + 1) * 1000;
}


void Salts::initSolutions(const ModelImpl & model, HYGRION::Project & project) const {
	const char * const FUNC_ID = "[Salts::initSolutions]";
	if ((model.m_balanceEquationFlags & BET_SALT) == 0)
		return;
	if (m_species.empty())
		throw KOR::Exception("The model balances salt, but no salt species are selected.", FUNC_ID);

	KOR::KOR_Message("Creating salt solutions for initial conditions\n", KOR::MSG_PROGRESS, FUNC_ID, 1);
	KOR::MessageIndentor indent;
	for (HYGRION::InitialCond & ic : project.m_conditions.m_icList) {
		if (ic.m_type != HYGRION::InitialCond::IC_SOLUTION_MASS && ic.m_type != HYGRION::InitialCond::IC_SOLUTION_CONTENT)
			continue;
		HYGRION::SolutionDefinition & solution = ic.m_solution;
		solution.m_name = "Solution of IC '" + ic.m_name + "'";
		// the single-salt model: the reference is the concentration of the dissolved salt
		double concentration;
		try {
			concentration = KOR::string2val<double>(ic.m_reference);
		}
		catch (KOR::Exception & ex) {
			throw KOR::Exception(ex, KOR::FormatString("Invalid number format of salt solution reference '%1' (expected "
													   "a floating point number) in initial condition '%2'.")
								 .arg(ic.m_reference).arg(ic.m_name), FUNC_ID);
		}
		solution.m_concentrations.push_back(concentration);
		solution.m_speciesIDs.push_back(m_species[0]->m_name);
		solution.checkParameters();
		KOR::KOR_Message(KOR::FormatString("Created solution '%1' from initial condition '%2'\n").arg(ic.m_reference)
						 .arg(ic.m_name), KOR::MSG_PROGRESS, FUNC_ID, 1);
	}
}

} // namespace HYGRION_MODEL
