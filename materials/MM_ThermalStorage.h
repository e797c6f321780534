#ifndef MM_ThermalStorageH
#define MM_ThermalStorageH

#include <iosfwd>
#include <string>
#include <vector>

#include <KOR_LinearSpline.h>
#include <KOR_SplineLookup.h>

#include "MM_MaterialFunctionBase.h"

namespace MM {

class Material;

/*! The thermal storage function group of a material, the content of the section
	"THERMAL_STORAGE": at most one table u(T) of the stored heat over the temperature, and its
	inverse T(u) built by the preparation. Without u(T) the base parameters RHO and CE describe
	the storage.

	Model blocks are cut out of the section when it is read and written back behind u(T), as
	the other groups write theirs, so that a saved material keeps them (they are no part of the
	binary form). A copyable value type.
*/
class ThermalStorage : public MaterialFunctionBase {
public:
	/*! The stored functions (keyword category "ThermalStorage::Functions"). */
	enum Functions {
		F_U_T,		///< "u(T)"
		NUM_F
	};

	/*! Empty tables. */
	ThermalStorage();

	/*! Prepares the group for calculation: without u(T) checks that the material's RHO and CE
		are given and at least 1e-20 ("RHO is necessary for thermal storage.", "CE is necessary
		for thermal storage."); with u(T) builds its inverse T(u), which requires u to rise with T.
		Throws KOR::Exception chained with "Error initializing thermal storage functionality for
		calculation." ("[ThermalStorage::prepareCalculation]").
	*/
	void prepareCalculation(const Material * material);

	/*! Reads the body text of the section (FUNCTION with two lines of values; every other
		keyword, MODEL included, gives a warning). Throws KOR::Exception chained with "Error
		reading thermal storage data!" ("[ThermalStorage::read]").
	*/
	void read(const std::string & data) override;
	/*! As above for the lines of the section; a FUNCTION line needs two further lines. */
	void read(const std::vector<std::string> & lines) override;

	/*! u(T), then T(u), in binary table form. Throws KOR::Exception "Error reading thermal
		storage data from input stream!" ("[ThermalStorage::readBinary]") chained on the cause;
		the group is then unchanged.
	*/
	void readBinary(std::istream & in) override;
	void writeBinary(std::ostream & out) const override;

	/*! Writes the section with u(T) in 12 significant digits, then the model blocks (nothing
		when both tables are empty, there is no model block and 'writeEmpty' is not set). The
		direction has no effect.
		Does not throw: a failure is reported as error message and marks the stream failed.
	*/
	void write(std::ostream & out, unsigned int indent, MaterialDirection direction, bool writeEmpty) const override;

	/*! Model blocks, u(T) and T(u) emptied. */
	void clear() override;

	/*! Makes the constant-time look-ups of u(T) and T(u) (KOR::SplineLookup) from the current
		tables; u_T() and T_u() use them from then on. Reading, clearing and preparing drop them.
		Allocates: set-up only.
	*/
	void buildLookups();
	/*! Drops the look-ups: u_T() and T_u() search the tables again. */
	void dropLookups();

	/*! The stored heat u(T) (J/m3) at T (K); the table must hold data. Inline: the heat balance
		calls it for every element.
	*/
	double u_T(double T) const { return KOR::lookupValue(m_lookups[F_U_T], m_functions[F_U_T], T); }
	/*! The temperature T(u) (K) at the stored heat u (J/m3); the group must be prepared with a
		u(T) table. Inline: the heat balance calls it for every element at every evaluation.
	*/
	double T_u(double u) const { return KOR::lookupValue(m_TuLookup, m_Tu, u); }

	/*! The stored table u(T). */
	KOR::LinearSpline	m_functions[NUM_F];
	/*! The inverse T(u), built by the preparation. */
	KOR::LinearSpline	m_Tu;
	/*! Look-ups of m_functions and m_Tu, made by buildLookups(); empty ones are evaluated
		through the tables.
	*/
	KOR::SplineLookup	m_lookups[NUM_F];
	KOR::SplineLookup	m_TuLookup;
};

} // namespace MM

#endif // MM_ThermalStorageH
