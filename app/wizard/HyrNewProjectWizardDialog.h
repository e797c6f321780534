#ifndef HyrNewProjectWizardDialogH
#define HyrNewProjectWizardDialogH

#include <QWizard>

class HyrNewProjectWPAssessments;
class HyrNewProjectWPCalculationType;
class HyrNewProjectWPGeometry;
class HyrNewProjectWPInfo;
class HyrNewProjectWPInterfaces;
class HyrNewProjectWPLocation;
class HyrNewProjectWPMaterials;
class HyrNewProjectWPOutputs;
class HyrWizardSeed;

namespace HYGRION {
	class Project;
}

/*! The new-project assistant: an introduction page and eight input pages (description,
	calculation type and time frame, climate location, materials, geometry, interfaces,
	predefined outputs, predefined assessments), optionally preset from imported construction
	data. Nothing is written while it runs: after Finish the pages write their choices into the
	project in a fixed order; Cancel leaves the project as it was given.

	The pages read each other's choices through the wizard fields "thermalCalculation",
	"hygrothermalCalculation", "locationSetType", "geometryType", "columnCount", "rowCount",
	"createDiscretisation" and "leftIsOutside". One instance serves one project creation.
	GUI thread only.
*/
class HyrNewProjectWizardDialog : public QWizard {
	Q_OBJECT
public:
	/*! The side picture of every page. */
	static constexpr const char * WATERMARK = ":/gfx/Hygrion_Logo_headline/Hygrion_Logo_headline_background_128x600_rotated.png";

	/*! Width of the assistant when it first shows, where the screen is wide enough and half of
		it (the least width) is less.
	*/
	static constexpr int FIRST_WIDTH = 820;

	explicit HyrNewProjectWizardDialog(QWidget * parent = nullptr);

	/*! Runs the assistant modally and, when it was finished, fills the project from all pages;
		false (project untouched) when it was cancelled. A page's exception while it writes
		leaves the function; the caller then discards the project.
	*/
	bool createProject(HYGRION::Project & project);
	/*! setImportedData(), then the above. */
	bool createProject(HYGRION::Project & project, const HyrWizardSeed & seed);

	/*! Presets description, calculation type, location, materials, geometry and the outside
		side from imported construction data, in this order.
	*/
	void setImportedData(const HyrWizardSeed & seed);

public slots:
	/*! Entering the geometry page after the materials page was visited hands it the current
		material list and the names of replaced imported materials. Every page change fits the
		shown assistant into the screen (a taller page makes it grow).
	*/
	void onChangedId(int id);

private:
	HyrNewProjectWPInfo *				m_pageInfo;
	HyrNewProjectWPCalculationType *	m_pageCalculationType;
	HyrNewProjectWPLocation *			m_pageLocation;
	HyrNewProjectWPMaterials *			m_pageMaterials;
	HyrNewProjectWPGeometry *			m_pageGeometry;
	HyrNewProjectWPInterfaces *			m_pageInterfaces;
	HyrNewProjectWPOutputs *			m_pageOutputs;
	HyrNewProjectWPAssessments *		m_pageAssessments;
	/*! Page id of the materials page. */
	int									m_materialsPageId = -1;
};

#endif // HyrNewProjectWizardDialogH
