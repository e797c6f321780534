#ifndef HyrUndoReferenceRenamesH
#define HyrUndoReferenceRenamesH

#include <string>
#include <vector>

#include <HYGRION_Assignment.h>

namespace HYGRION {
	class Project;
}

/*! The references that follow a new name, held by a modify command.

	The first redo() of a command records where the project names the outgoing definition (the
	list, the entry and the slot of every matching reference) together with the name each of
	these places is to get. All places are found before any is changed, so that one new name can
	never be matched again by a later search of the same run. From then on every undo() and
	redo() exchanges the stored names with the project's names at exactly these places: redo()
	writes the new names and keeps the old ones, undo() writes the old ones back. References that
	did not equal the outgoing name when the command was first applied are never touched, also
	when an undo meets one that bears the new name.

	The places are indices into the project's lists. They stay valid because the undo stack runs
	the commands in strict order: every command pushed later has been undone before this one
	runs again, and each left the lists as it found them.
*/
class HyrUndoReferenceRenames {
public:
	/*! True once the places have been recorded (after the first run). */
	bool recorded() const { return m_recorded; }
	/*! Marks the recording as done; the add...() functions are not called afterwards. */
	void setRecorded() { m_recorded = true; }

	/*! Assignments of 'type' whose reference name is 'oldName'. */
	void addAssignments(const HYGRION::Project & project, HYGRION::Assignment::type_t type,
						const std::string & oldName, const std::string & newName);
	/*! Boundary-condition references of every interface, each matching entry. */
	void addInterfaceBoundaryConds(const HYGRION::Project & project, const std::string & oldName,
								   const std::string & newName);
	/*! Climate-condition references of every boundary condition (every quantity slot), then of
		every field condition (every quantity slot and the additional climate slots).
	*/
	void addClimateReferences(const HYGRION::Project & project, const std::string & oldName,
							  const std::string & newName);
	/*! Schedule names of every boundary condition, then of every field condition. */
	void addSchedules(const HYGRION::Project & project, const std::string & oldName, const std::string & newName);
	/*! Grid names of every output file. */
	void addOutputGrids(const HYGRION::Project & project, const std::string & oldName, const std::string & newName);
	/*! Other-interface references of every boundary condition, then of every field condition. */
	void addOtherInterfaces(const HYGRION::Project & project, const std::string & oldName,
							const std::string & newName);
	/*! Linked contact-condition names of every boundary condition. */
	void addLinkedContactConds(const HYGRION::Project & project, const std::string & oldName,
							   const std::string & newName);
	/*! Sensor output references of every field condition. */
	void addSensorOutputs(const HYGRION::Project & project, const std::string & oldName,
						  const std::string & newName);

	/*! Exchanges the stored name of every place with the project's reference at that place. */
	void exchange(HYGRION::Project & project);

	/*! Number of recorded places. */
	std::size_t size() const { return m_places.size(); }

private:
	/*! Where a reference lies. */
	enum Kind {
		K_ASSIGNMENT,				///< entry: assignment
		K_INTERFACE_BC,				///< entry: interface, slot: boundary-condition reference
		K_BC_CLIMATE,				///< entry: boundary condition, slot: climate quantity
		K_FC_CLIMATE,				///< entry: field condition, slot: climate quantity
		K_FC_ADDITIONAL_CLIMATE,	///< entry: field condition, slot: additional climate slot
		K_BC_SCHEDULE,				///< entry: boundary condition
		K_FC_SCHEDULE,				///< entry: field condition
		K_OUTPUT_GRID,				///< entry: output file
		K_BC_OTHER_INTERFACE,		///< entry: boundary condition
		K_FC_OTHER_INTERFACE,		///< entry: field condition
		K_BC_CONTACT_COND,			///< entry: boundary condition
		K_FC_SENSOR_OUTPUT			///< entry: field condition
	};

	/*! One reference and the name that the project does not hold there at the moment. */
	struct Place {
		Kind			m_kind;
		unsigned int	m_entry;
		unsigned int	m_slot;
		std::string		m_name;
	};

	/*! Records the place unless it is recorded already (a reference moves once per command). */
	void add(Kind kind, std::size_t entry, std::size_t slot, const std::string & newName);
	/*! The project's reference at a place. */
	static std::string & reference(HYGRION::Project & project, const Place & place);

	std::vector<Place>	m_places;
	bool				m_recorded = false;
};

#endif // HyrUndoReferenceRenamesH
