#ifndef HyrReportFrameInterfaceHelperH
#define HyrReportFrameInterfaceHelperH

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <QtVela_Table.h>
#include <QtVela_TextFrame.h>

#include "HyrReportFrameBoundaryConditionHelper.h"
#include "HyrReportFrameClimateConditionHelper.h"
#include "HyrReportFrameHelperBase.h"

class QPaintDevice;

namespace HYGRION {
	class Interface;
}

namespace KOR {
	class Parameter;
}

namespace QtVela {
	class ReportFrameBase;
}

/*! The printable description of one interface of the project: how it couples the construction
	to its surroundings.

	- Engineering indoor and outdoor interfaces print their standard climate (DIN 4108-3, WTA,
	  ASHRAE 160 or the user's values) with the values the simulation uses;
	- ground interfaces print the ground climate, the capillary pressure of liquid transport
	  to the ground and, for the critical DIN ground and the WTA 2025 ground, a chart of the
	  yearly ground temperature;
	- detailed interfaces print their surface properties and every boundary condition they
	  refer to, then the climate conditions these use (one table each, in byte order of their
	  names; location climate references have none);
	- external (FMU) interfaces print their type, area and the default input values.

	The interface frames own their helpers and call createItems() in their update; the items
	appended refer to the helper's tables, text frames and condition helpers, so the helper must
	live as long as those items. GUI thread only.
*/
class HyrReportFrameInterfaceHelper : public HyrReportFrameHelperBase {
	Q_DECLARE_TR_FUNCTIONS(HyrReportFrameInterfaceHelper)
public:
	/*! The report of the frame and its text document, on which tables and texts are built. */
	HyrReportFrameInterfaceHelper(QtVela::Report * report, QTextDocument * document);
	/*! Deletes the condition helpers first. */
	~HyrReportFrameInterfaceHelper();

	HyrReportFrameInterfaceHelper(const HyrReportFrameInterfaceHelper &) = delete;
	HyrReportFrameInterfaceHelper & operator=(const HyrReportFrameInterfaceHelper &) = delete;

	/*! Appends the items that describe the interface to 'frame', each 'width' wide with one
		level-1 descent of space after it; 'itemFlag' is the page-break flag of the value
		tables (titles and the surface properties keep with what follows). An interface type or
		climate selection without description adds nothing. Orientation, inclination, area and
		ground parameters in units that cannot be converted throw KOR::Exception; the items
		appended before stay. The detailed branch reads the boundary and climate conditions of
		the project handler's project (which throws without project).
	*/
	void createItems(const HYGRION::Interface & iface, QtVela::ReportFrameBase * frame, QPaintDevice * device,
					 bool itemFlag, double width);

	/*! Deletes the boundary and climate condition helpers of the last detailed interface. */
	void clearConditionHelpers();

	/*! Standard climates, the detailed and the FMU interface table. */
	QtVela::Table		m_mainTable;
	/*! Surface properties, the detailed-interface table, the FMU default values. */
	QtVela::Table		m_secondTable;
	/*! Capillary pressure of the liquid transport to the ground. */
	QtVela::Table		m_liquidTransportTable;
	/*! The one-cell notice of a ground temperature chart that cannot be drawn. */
	QtVela::Table		m_noticeTable;
	/*! "Used boundary conditions" of a detailed interface. */
	QtVela::TextFrame	m_boundaryConditionCaption;
	/*! "Used climate conditions" of a detailed interface. */
	QtVela::TextFrame	m_climateConditionCaption;
	/*! One per boundary condition of the last detailed interface, in reference order. */
	std::vector<std::unique_ptr<HyrReportFrameBoundaryConditionHelper>>	m_boundaryConditionHelpers;
	/*! One per climate condition of the last detailed interface, in name order. */
	std::vector<std::unique_ptr<HyrReportFrameClimateConditionHelper>>	m_climateConditionHelpers;

private:
	/*! What every item of one createItems() call gets. */
	struct Target {
		QtVela::ReportFrameBase *	m_frame;
		QPaintDevice *				m_device;
		bool						m_itemFlag;
		double						m_width;
		/*! Space after each item: the descent of a level-1 heading line. */
		int							m_spacing;
	};

	/*! The number shown for an optional parameter: 'defaultValue' when it is not given, else
		its value in the unit of that name, or its stored base-unit value when that is no unit
		name or the units do not fit.
	*/
	static double valueInUnitOrDefault(const KOR::Parameter & parameter, const char * unit, double defaultValue);

	/*! Clears the table and sets it up with the report's table layout, one header row. */
	void prepareTable(QtVela::Table & table, unsigned int columns, unsigned int rows, const Target & target,
					  const std::vector<double> & columnSizes);
	/*! Sets the title cell (0, 0), centred, merged over all columns when 'merged'. */
	static void setTitle(QtVela::Table & table, const QString & title, bool merged);
	/*! Appends a table item; 'flag' is the page-break flag. */
	void addTable(QtVela::Table & table, const Target & target, bool flag);

	/*! "Climate: <path>" of the location climate of the report's project, or "No location
		climate set".
	*/
	QString locationClimateText() const;
	/*! Orientation and inclination in rows 'row' and 'row + 1'. */
	static void setOrientationRows(QtVela::Table & table, const HYGRION::Interface & iface, unsigned int row);
	/*! The surface-properties table in the second table (not appended). */
	void addSurfacePropertiesTable(const HYGRION::Interface & iface, const Target & target);

	void addDetailedItems(const HYGRION::Interface & iface, const Target & target);
	void addExternalItems(const HYGRION::Interface & iface, const Target & target);
	void addIndoorItems(const HYGRION::Interface & iface, const Target & target);
	/*! The five-row table of a constant standard or user climate. */
	void addStandardValueTable(const QString & title, double temperature, double relativeHumidity,
							   double heatTransferCoefficient, double vaporTransferCoefficient, const Target & target);
	void addASHRAE160IntermediateTable(const HYGRION::Interface & iface, const Target & target);
	void addOutdoorItems(const HYGRION::Interface & iface, const Target & target);
	void addOutdoorCoefficientTable(const HYGRION::Interface & iface, const Target & target);
	void addGroundItems(const HYGRION::Interface & iface, const Target & target);
	/*! The capillary pressure table, when liquid transport to the ground is on. */
	void addGroundLiquidTransportTable(const HYGRION::Interface & iface, const Target & target);
	/*! The sine of the critical DIN 4108-3 ground over one year, or the notice. */
	void addCriticalGroundChart(const Target & target);
	/*! The WTA 2025 ground temperature from the location climate with the outdoor air
		temperature, or the notice of why it cannot be drawn.
	*/
	void addWTAGroundChart(const HYGRION::Interface & iface, const Target & target);
	/*! The notice table with the text, appended. */
	void addNotice(const QString & notice, const Target & target);
};

#endif // HyrReportFrameInterfaceHelperH
