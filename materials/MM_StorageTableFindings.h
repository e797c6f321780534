#ifndef MM_StorageTableFindingsH
#define MM_StorageTableFindingsH

#include <string>
#include <vector>

namespace MM {

class MoistureStorage;

/*! A retention table near saturation as the solver takes it (storageTableFindings()): one the
	solver follows only at a cost, warned at the set-up and noted by the material check.
*/
struct StorageTableFinding {
	enum Kind {
		/*! THETA_EFF lies above the table's wettest content: the contents between belong to no
			pressure (the solver holds them at -1 Pa).
		*/
		THETA_EFF_ABOVE_TABLE,
		/*! An interval of equal contents at different suctions (but for the wettest content held
			up to the air entry and the dry end): warned, the solver follows it with many more
			steps.
		*/
		FLAT_INTERVAL,
		/*! The table's wettest interval below its wettest content holds less than
			STORAGE_KNEE_WIDTH, with a tenth of the slope over pC of the interval beyond or less:
			warned (elements that cross it take time steps of milliseconds, and runs may stop).
		*/
		KNEE_BELOW_THETA_EFF
	};
	Kind		m_kind;
	/*! The content named (m3/m3): THETA_EFF above the table, the flat interval's content, the
		knee's distance below THETA_EFF.
	*/
	double		m_value;
	/*! English text naming the value. */
	std::string	m_text;
};

/*! Content (m3/m3) below THETA_EFF within which a knee of a retention table counts as right below it. */
constexpr double STORAGE_KNEE_WIDTH = 1e-5;

/*! The findings of the retention table Theta_l(pC)_de of 'storage' (normalised or not, prepared
	or not) against thetaEff that the solver follows only at a cost; empty for a
	table that is fine, a storage without a pC table or a thetaEff that is not positive. The one
	judgement of these tables: the material check and the solver's set-up call it.
*/
std::vector<StorageTableFinding> storageTableFindings(const MoistureStorage & storage, double thetaEff);

} // namespace MM

#endif // MM_StorageTableFindingsH
