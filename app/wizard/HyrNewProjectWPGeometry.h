#ifndef HyrNewProjectWPGeometryH
#define HyrNewProjectWPGeometryH

#include <map>
#include <string>
#include <vector>

#include <QWizardPage>

#include <HYGRION_MaterialReference.h>

#include "HyrNewProjectLayer.h"

namespace Ui {
	class HyrNewProjectWPGeometry;
}

namespace HYGRION {
	class Assignments;
	class Disc;
	class Materials;
}

/*! Page "Geometry setup" of the new-project assistant: the geometry type (wizard field
	"geometryType", 0 "1D Vertical (Wall)" to 5 "3D Rotation-Symmetric"), the number of rows
	("rowCount") and columns ("columnCount") of the initial grid and whether a layered
	construction is discretised ("createDiscretisation"). The page keeps the materials the
	wizard hands it from the materials page and the layer stack of imported data.

	In this form the page has no layer table and no 2D construction yet; storeGeometry() and
	applyDiscretisation() write nothing. Going back keeps everything (cleanupPage() does
	nothing).
*/
class HyrNewProjectWPGeometry : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPGeometry(QWidget * parent = nullptr);
	~HyrNewProjectWPGeometry() override;

	/*! Keeps the page's state when the user goes back. */
	void cleanupPage() override;

	/*! Presets type and layers from imported data: selects the type (an unknown type keeps the
		selection), takes the layers and sets the column (types 0, 4) or row count (type 1) to
		their number, the other count to 1; other types keep both counts.
	*/
	void setLayers(int geometryType, const std::vector<HyrNewProjectLayer> & layers);
	/*! The material references offered for the layers (the materials page's list). */
	void setMaterials(const std::vector<HYGRION::MaterialReference> & materials);
	/*! Every layer whose material name is a key of the map gets the mapped name. */
	void renameLayerMaterials(const std::map<std::string, std::string> & mapping);

	/*! Writes the grid and the material assignments; writes nothing yet. */
	void storeGeometry(HYGRION::Disc & disc, HYGRION::Assignments & assignments, HYGRION::Materials & materials) const;
	/*! Discretises a layered construction; does nothing yet. */
	void applyDiscretisation(HYGRION::Disc & disc, HYGRION::Assignments & assignments, HYGRION::Materials & materials) const;

	/*! The materials offered for the layers. */
	const std::vector<HYGRION::MaterialReference> & materials() const { return m_materials; }
	/*! The layer list. */
	const std::vector<HyrNewProjectLayer> & layers() const { return m_currentLayers; }

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPGeometry *				m_ui;
	/*! Material references offered for the layers. */
	std::vector<HYGRION::MaterialReference>		m_materials;
	/*! Layer list, outside layer first. */
	std::vector<HyrNewProjectLayer>				m_currentLayers;
};

#endif // HyrNewProjectWPGeometryH
