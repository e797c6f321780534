#ifndef HM_SaltsH
#define HM_SaltsH

#include <memory>
#include <vector>

namespace SALT_LIB {
class SaltLibrary;
class Species;
}

namespace HYGRION {
class Project;
}

namespace HYGRION_MODEL {

class ModelImpl;

/*! The salt data of the simulation model: the calculation species of the run and the salt
	chemistry, as one SALT_LIB::SaltLibrary instance per OpenMP thread (a library keeps its
	calculation state in itself, so every thread that evaluates salt modules works on its own).

	The model owns one object (ModelImpl::m_salts). The salt set-up fills it with init(), the
	definitions set-up completes the salt solutions of the initial conditions with
	initSolutions(); afterwards it is only read, by the salt modules through saltLib() and
	density().

	Calculation species: index 0 the dissolved salt, then its solid phases, in the order of the
	library's calculation set-up. Only the single-salt model is supported.
*/
class Salts {
public:
	/*! No instances, no species, both counts 0. */
	Salts();
	/*! Deletes every library instance. */
	~Salts();

	Salts(const Salts &) = delete;
	Salts & operator=(const Salts &) = delete;

	/*! Creates one library instance per thread of the OpenMP team size (omp_get_max_threads()),
		reads the project's salt database into each, prepares it and selects the species of the
		project's species selection. Throws KOR::Exception ("[Salts::init]") whose last entry is
		"Salt module initialization failed." for a missing database file name or species text,
		an unreadable database, a failed preparation or selection (of any instance) and a
		selection that is not a single dissolved salt. After a failure the instances stay and
		the counts keep their previous values.
	*/
	void init(const HYGRION::Project & project);

	/*! The library instance of the calling OpenMP thread. Throws KOR::Exception
		("[Salts::saltLib]") when init() created no instance for its thread number.
	*/
	SALT_LIB::SaltLibrary * saltLib() const;

	/*! Density in kg/m3 of a solution of molality c (mol per kg of water): (c * M0 + 1) * 1000,
		M0 the molar mass (kg/mol) of calculation species 0. T is not used.
	*/
	double density(double c, double T) const;

	/*! When the model balances salt (BET_SALT in its balance-equation flags): completes the
		solution definition of every initial condition of type SolutionMass or SolutionContent
		with its name ("Solution of IC '<name>'") and one concentration of the dissolved salt,
		read from the condition's reference. Throws KOR::Exception ("[Salts::initSolutions]")
		for a reference that is not a number; conditions before it keep their completed
		definitions. Errors of SolutionDefinition::checkParameters() pass unchanged.
	*/
	void initSolutions(const ModelImpl & model, HYGRION::Project & project) const;

	/*! The calculation species, pointing into the species table of the instance whose
		calculation set-up ran last (all instances hold identical tables).
	*/
	std::vector<const SALT_LIB::Species *>				m_species;
	/*! Number of calculation species: the dissolved salt and its solid phases. */
	unsigned int										m_nSpecies = 0;
	/*! Number of ions of the dissolved salt. */
	unsigned int										m_nIons = 0;
	/*! One library instance per OpenMP thread, index = thread number. */
	std::vector<std::unique_ptr<SALT_LIB::SaltLibrary> >	m_saltLibs;
};

} // namespace HYGRION_MODEL

#endif // HM_SaltsH
