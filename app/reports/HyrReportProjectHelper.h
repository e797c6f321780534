#ifndef HyrReportProjectHelperH
#define HyrReportProjectHelperH

#include <map>
#include <set>
#include <string>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <KOR_UnitVector.h>

#include <HYGRION_Assignment.h>
#include <HYGRION_ClimateCond.h>

#include <MM_Material.h>

#include <MTEO_ClimateDataLoader.h>

namespace HYGRION {
	class Interface;
	class Project;
}

/*! The facts about one project that the report frames, sketches and option pages need and
	that the project does not hold directly: how the construction is dimensioned; for a 1D
	construction the material of every cell, the layers, their thermal resistance and the
	interfaces at both ends with their surface resistances and side kinds; for a 2D
	construction the rectangles of every assignment kind; the assignments split by kind; the
	material data of the material references; name-to-colour maps; the location climate as
	climate data and as ready-to-evaluate climate conditions.

	setProject() analyses a project and may run many times on the same object (the reports call
	it before every preview refresh and print); every call starts from the constructed state.
	The project is referenced, not owned, and must outlive the use of the results. Material and
	climate file paths are resolved by HyrProjectHandler::replacePathPlaceholders(), output
	colours come from the quantity list of HyrSettings: both must exist. GUI thread only.
*/
class HyrReportProjectHelper {
	Q_DECLARE_TR_FUNCTIONS(HyrReportProjectHelper)
public:
	/*! How the construction is dimensioned. */
	enum projectType_t {
		PT_1DX	= 0,	///< one-dimensional along x
		PT_1DY	= 1,	///< one-dimensional along y
		PT_2D	= 2,	///< two-dimensional
		PT_NONE	= 3		///< none of these: a 3D grid, an empty grid, a single cell
	};

	/*! One material assignment along the 1D direction. */
	struct ElementRange {
		/*! The assignment's reference name. */
		std::string	m_name;
		/*! First and last grid cell along the 1D direction, inclusive. */
		unsigned int	m_from = 0;
		unsigned int	m_to = 0;
	};

	/*! A run of cells of one material. */
	struct Layer {
		std::string	m_materialName;
		/*! Thickness in m. */
		double		m_thickness = 0;
	};

	/*! The rectangle of one assignment of a 2D construction. */
	struct AreaRange {
		/*! The assignment's reference name. */
		std::string	m_name;
		/*! First and last column, inclusive. */
		unsigned int	m_x1 = 0;
		unsigned int	m_x2 = 0;
		/*! First and last row, inclusive. */
		unsigned int	m_y1 = 0;
		unsigned int	m_y2 = 0;
	};

	/*! Surface heat transfer coefficient that stands for an end without surface resistance. */
	static constexpr double NO_SURFACE_RESISTANCE_COEFFICIENT = 1e25;
	/*! Surface resistance of an end without interface or coefficient ("not defined"). */
	static constexpr double UNDEFINED_SURFACE_RESISTANCE = 1e25;

	/*! No project, empty containers, both ends of side kind 3 with the surface resistance
		1e25, construction type PT_NONE.
	*/
	HyrReportProjectHelper();

	/*! Analyses the project (a null project is a programming error). Errors of resolving a
		file path are not caught: the call then ends with that KOR::Exception and the results
		computed so far. Material files that are missing or cannot be read are skipped, so are
		the climate conditions that cannot be built; a climate data file that cannot be read
		leaves the location climate empty, as without file.
	*/
	void setProject(const HYGRION::Project * project);

	/*! The widths of all grid cells along the 1D direction in m (the x steps for PT_1DX, the
		y steps for PT_1DY, cells without material included); an empty vector otherwise.
	*/
	KOR::UnitVector coordinates1D() const;

	/*! The surface heat transfer coefficient of an interface in W/m2K: 1e25 for an end without
		surface resistance (ground), 0 for an interface without coefficient.
		- EngineeringIndoor: "CustomIndoorHeatTransferCoefficient"; EngineeringOutdoor:
		  "OutdoorHeatTransferCoefficient". When the parameter is not set, the coefficient of
		  the heat conduction exchange that the interface's standard climate generates (the
		  one the simulation uses).
		- GroundContact: 1e25.
		- Detailed: on the ground side 1e25; on the indoor or outdoor side the
		  "ExchangeCoefficient" of the first referenced heat conduction boundary condition of
		  kind Exchange or ExchangeVelocity, 0 when there is none; any other side 0.
		- External and anything else: 0.
		The project of the last setProject() provides the boundary conditions.
	*/
	double heatTransferCoefficient(const HYGRION::Interface & iface) const;

	/*! The sketch colour of a field condition of this type (HYGRION::FieldCond::condition_t):
		sources of heat red, of water blue, air change light blue ...; white for any other value.
	*/
	static QColor fieldConditionColor(int type);
	/*! The sketch colour of an initial condition of this type (HYGRION::InitialCond::condition_t);
		white for any other value.
	*/
	static QColor initialConditionColor(int type);

	/*! The analysed project; null until the first setProject(). */
	const HYGRION::Project *					m_project;
	/*! The assignments by type (HYGRION::Assignment::type_t), each in project order; the
		material assignments simplified.
	*/
	std::vector<HYGRION::Assignment>			m_assignments[HYGRION::Assignment::NUM_ST];
	/*! The location climate as read from the project's climate data file. */
	MTEO::ClimateDataLoader						m_climateDataLoader;
	/*! One tabulated climate condition per quantity of the location climate, by quantity. */
	std::map<int, HYGRION::ClimateCond>			m_climateConditions;
	/*! Materials that occur in the construction (1D: in the cell list; 2D: visible). */
	std::set<std::string>						m_materialNames;
	/*! Material data of the material references, by reference name. */
	std::map<std::string, MM::Material>			m_materials;
	/*! Names of the materials of m_materials that are wood, in name order. */
	std::vector<std::string>					m_woodMaterials;
	/*! Names of the materials of m_materials that are based on wood, in name order. */
	std::vector<std::string>					m_woodBasedMaterials;
	std::map<QString, QColor>					m_interfaceColors;
	std::map<QString, QColor>					m_contactConditionColors;
	std::map<QString, QColor>					m_fieldConditionColors;
	std::map<QString, QColor>					m_initialConditionColors;
	/*! Output name to the colour of its quantity (gray for an unknown quantity). */
	std::map<QString, QColor>					m_outputColors;
	/*! Translated findings of the 1D analysis. */
	QStringList									m_errors;
	QStringList									m_warnings;
	/*! 1D: the simplified material assignments, in their order along the construction (as the
		solver numbers the layers of its single-layer outputs).
	*/
	std::vector<ElementRange>					m_materialRanges1D;
	/*! 1D: material name per cell, without the cells without material at both ends. */
	std::vector<std::string>					m_elementMaterials;
	/*! 1D: the number of cells without material removed at the start (left for x, bottom for
		y): grid cell c is entry c - m_emptyCellsAtStart of m_elementMaterials.
	*/
	std::size_t									m_emptyCellsAtStart;
	/*! 1D: runs of equal names of m_elementMaterials. */
	std::vector<Layer>							m_layers;
	/*! 1D: interface of the first grid cell (left for x, bottom for y); empty when none. */
	std::string									m_leftInterface;
	/*! 1D: interface of the last grid cell (right for x, top for y); empty when none. */
	std::string									m_rightInterface;
	/*! Kind of the first end: 0 indoor, 1 outdoor, 2 ground, 3 other or none. */
	int											m_leftSideType;
	/*! Kind of the last end, same values. */
	int											m_rightSideType;
	/*! 1D: sum of thickness / thermal conductivity over the layers, m2K/W. */
	double										m_thermalResistance;
	/*! 1D: every layer has a material with a usable thermal conductivity, so that
		m_thermalResistance is the resistance of the whole construction. False when a layer
		has no material, no material reference, a missing or unreadable material file, no
		"LAMBDA" or one of 0 or less; the frames print "Not defined" for R and U then.
	*/
	bool										m_thermalResistanceValid;
	/*! Surface heat transfer resistance of the first end, m2K/W. */
	double										m_leftSurfaceResistance;
	/*! The same at the last end. */
	double										m_rightSurfaceResistance;
	/*! 2D: one rectangle per simplified material assignment. */
	std::vector<AreaRange>						m_materialAreas;
	/*! 2D: one rectangle per interface assignment. */
	std::vector<AreaRange>						m_interfaceAreas;
	/*! 2D: one rectangle per contact-condition assignment. */
	std::vector<AreaRange>						m_contactConditionAreas;
	/*! 2D: one rectangle per field-condition assignment. */
	std::vector<AreaRange>						m_fieldConditionAreas;
	/*! 2D: one rectangle per initial-condition assignment. */
	std::vector<AreaRange>						m_initialConditionAreas;
	/*! How the construction is dimensioned. */
	projectType_t								m_constructionType;

private:
	/*! Back to the constructed state (the project pointer included). */
	void reset();
	void analyseAssignments();
	void readMaterials();
	void fillColorMaps();
	void analyse1D();
	/*! The thermal resistance of the layers (part of analyse1D()). */
	void computeThermalResistance();
	/*! The interfaces at both ends and their values (part of analyse1D()). */
	void findEndInterfaces(std::size_t cellCount);
	void analyse2D();
	void readLocationClimate();
	/*! The coefficient of the heat conduction exchange that an engineering interface's
		standard climate generates; 0 when there is none.
	*/
	static double generatedHeatTransferCoefficient(const HYGRION::Interface & iface);
};

#endif // HyrReportProjectHelperH
