#ifndef V2D_ConstructionData2DH
#define V2D_ConstructionData2DH

#include <array>
#include <map>
#include <vector>

#include <QColor>
#include <QString>

#include <HYGRION_Assignment.h>

namespace HYGRION {
class Project;
}

namespace V2D {

/*! What the construction sketch needs of a project, as a copyable value: the element widths
	of the grid in metres, the material colours, the colours of interfaces, contact conditions,
	initial conditions, field conditions and outputs, the quantity and unit of each output, and
	the project's assignments sorted by assignment type.

	Filled from a project: the step lists, the material colours and the assignments. The five
	condition and output colour maps are set by the callers (setInterfaceColors() ...), the two
	output maps directly.
*/
class ConstructionData2D {
public:
	/*! Number of assignment types (lists of m_assignments). */
	static const int NUM_ASSIGNMENT_TYPES = 6;

	/*! Everything empty. */
	ConstructionData2D() = default;
	/*! Filled from 'project' (not null), with the material assignments simplified (merged into
		fewer rectangles) when 'simplifyMaterials' is set. Throws KOR::Exception when the
		simplification rejects a range (an index that marks an unused element).
	*/
	ConstructionData2D(const HYGRION::Project * project, bool simplifyMaterials);

	/*! Fills the data from 'project' (not null) with simplified material assignments. Nothing
		is cleared first: colours are set by name, assignments appended. For freshly
		constructed data. Throws as the constructor.
	*/
	void setProject(const HYGRION::Project * project);

	void setInterfaceColors(const std::map<QString, QColor> & colors) { m_interfaceColors = colors; }
	void setContactConditionColors(const std::map<QString, QColor> & colors) { m_contactConditionColors = colors; }
	void setFieldConditionColors(const std::map<QString, QColor> & colors) { m_fieldConditionColors = colors; }
	void setInitialConditionColors(const std::map<QString, QColor> & colors) { m_initialConditionColors = colors; }
	void setOutputColors(const std::map<QString, QColor> & colors) { m_outputColors = colors; }

	std::map<QString, QColor> interfaceColors() const { return m_interfaceColors; }
	std::map<QString, QColor> contactConditionColors() const { return m_contactConditionColors; }
	std::map<QString, QColor> fieldConditionColors() const { return m_fieldConditionColors; }
	std::map<QString, QColor> initialConditionColors() const { return m_initialConditionColors; }
	std::map<QString, QColor> outputColors() const { return m_outputColors; }

	/*! Widths of the grid columns (x) in m. */
	std::vector<double>			m_xSteps;
	/*! Widths of the grid rows (y) in m. */
	std::vector<double>			m_ySteps;
	/*! Widths in z in m; kept, not drawn. */
	std::vector<double>			m_zSteps;
	/*! Material reference name to its colour. */
	std::map<QString, QColor>	m_materialColors;
	/*! Interface name to colour. */
	std::map<QString, QColor>	m_interfaceColors;
	/*! Contact condition name to colour. */
	std::map<QString, QColor>	m_contactConditionColors;
	/*! Initial condition name to colour. */
	std::map<QString, QColor>	m_initialConditionColors;
	/*! Field condition name to colour. */
	std::map<QString, QColor>	m_fieldConditionColors;
	/*! Output name to colour. */
	std::map<QString, QColor>	m_outputColors;
	/*! Output name to the name of its quantity. */
	std::map<QString, QString>	m_outputQuantities;
	/*! Output name to the unit name of its quantity. */
	std::map<QString, QString>	m_outputUnits;
	/*! The project's assignments in project order, list index = assignment type
		(HYGRION::Assignment::type_t). Assignments of other types are not kept.
	*/
	std::array<std::vector<HYGRION::Assignment>, NUM_ASSIGNMENT_TYPES>	m_assignments;

private:
	/*! Fills the data from the project; see setProject(). */
	void fill(const HYGRION::Project & project, bool simplifyMaterials);
};

} // namespace V2D

#endif // V2D_ConstructionData2DH
