#ifndef HyrNewProjectWPGeometryH
#define HyrNewProjectWPGeometryH

#include <map>
#include <string>
#include <vector>

#include <QByteArray>
#include <QPixmap>
#include <QWizardPage>

#include <HYGRION_Assignment.h>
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

class QLabel;

/*! Page "Geometry setup" of the new-project assistant: the geometry type (wizard field
	"geometryType": 0 "1D Vertical (Wall)", 1 "1D Horizontal (Floor/Ceiling/Roof)", 2 "2D
	(Cartesian Grid)", 3 "3D (Cartesian Grid)", 4 "2D Rotation-Symmetric", 5 "3D
	Rotation-Symmetric"), the number of rows ("rowCount") and columns ("columnCount") of the
	initial grid and whether a layered construction (types 0, 1 and 4) is discretised
	("createDiscretisation").

	A layered construction is given as a layer table (thickness and material per layer, the
	outside layer in row 0); the other types take the grid and material rectangles of the 2D
	construction input dialog. The page keeps everything until the wizard closes: surplus layers
	of a lowered count stay in the list, a 2D result survives type changes, and going back keeps
	the page as it is (cleanupPage() does nothing). After Finish the wizard calls storeGeometry()
	and, once the interfaces are assigned, applyDiscretisation().
*/
class HyrNewProjectWPGeometry : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPGeometry(QWidget * parent = nullptr);
	~HyrNewProjectWPGeometry() override;

	/*! Keeps the page's state when the user goes back. */
	void cleanupPage() override;
	/*! For the layered types, refuses a shown layer that is not thicker than 0 m (for instance
		from imported data) with a warning and selects its thickness cell.
	*/
	bool validatePage() override;

	/*! The geometry type 0-5 of the selected entry. */
	int geometryType() const;
	/*! Number of layers shown: the column count for types 0 and 4, the row count for type 1,
		0 for the other types.
	*/
	unsigned int layerCount() const;
	/*! Shows the first layerCount() layers in the table, growing the layer list with layers of
		0.1 m of the first material where it is shorter.
	*/
	void updateLayerTable();

	/*! Presets type and layers from imported data: selects the type (an unknown type keeps the
		selection), takes the layers and sets the column (types 0, 4) or row count (type 1) to
		their number, the other count to 1; other types keep both counts.
	*/
	void setLayers(int geometryType, const std::vector<HyrNewProjectLayer> & layers);
	/*! The material references offered for the layers (the materials page's list). */
	void setMaterials(const std::vector<HYGRION::MaterialReference> & materials);
	/*! Every layer whose material name is a key of the map gets the mapped name. */
	void renameLayerMaterials(const std::map<std::string, std::string> & mapping);

	/*! Writes the grid steps and appends the material assignments of the layers (column i of a
		wall, row n-1-i of a horizontal construction for layer i) or of the 2D construction.
		The material references are not used.
	*/
	void storeGeometry(HYGRION::Disc & disc, HYGRION::Assignments & assignments, HYGRION::Materials & materials) const;
	/*! With "Create discretisation" checked, a layered construction of at least one layer and
		a non-empty material list: refines the grid across the layers with the automatic
		discretisation (0.001 m to 0.02 m, stretch 1.3) and moves every assignment with it. A
		single layer is refined as every layer of a wall of several is, so that the project of
		the assistant's defaults has a grid that the check and the solver accept.
		Exceptions of the grid algorithms reach the caller.
	*/
	void applyDiscretisation(HYGRION::Disc & disc, HYGRION::Assignments & assignments, HYGRION::Materials & materials) const;

	/*! The materials offered for the layers. */
	const std::vector<HYGRION::MaterialReference> & materials() const { return m_materials; }
	/*! The layer list. */
	const std::vector<HyrNewProjectLayer> & layers() const { return m_currentLayers; }
	/*! The 2D construction taken back from the dialog (empty until it was accepted). */
	const std::vector<double> & columnWidths2D() const { return m_xSteps2D; }
	const std::vector<double> & rowHeights2D() const { return m_ySteps2D; }
	const std::vector<HYGRION::Assignment> & assignments2D() const { return m_assignments2D; }
	/*! Picture of the accepted 2D construction; null until there is one. */
	const QPixmap & preview2D() const { return m_preview2D; }

	/*! The SVG picture of the geometry type 0-5 (empty for any other type), its side labels
		"outside" and "inside" in the program's language.
	*/
	static QByteArray geometryPicture(int type);

protected:
	/*! Fits the preview of the 2D construction to its area when the area is resized; keeps
		Return in the layer table from turning the page.
	*/
	bool eventFilter(QObject * watched, QEvent * event) override;

private slots:
	void on_comboBoxGeometryType_currentIndexChanged(int index);
	void on_spinBoxRowCount_valueChanged(int);
	void on_spinBoxColumnCount_valueChanged(int);
	/*! Runs the 2D construction input dialog and takes its result back when it is accepted. */
	void on_pushButton2DConstruction_clicked();

private:
	/*! Enabling, picture and stacked page of the geometry type. */
	void applyGeometryType(int type);
	/*! Shows m_preview2D in the preview label over the area above the button, scaled to it. */
	void showPreview();

	/*! The form; owned. */
	Ui::HyrNewProjectWPGeometry *				m_ui;
	/*! The preview of the 2D construction, placed over the construction area. */
	QLabel *									m_label2DConstructionPreview;
	/*! Material references offered for the layers. */
	std::vector<HYGRION::MaterialReference>		m_materials;
	/*! Layer list, outside layer first; row i of the table shows layer i. */
	std::vector<HyrNewProjectLayer>				m_currentLayers;
	/*! Column widths (m) of the accepted 2D construction. */
	std::vector<double>							m_xSteps2D;
	/*! Row heights (m) of the accepted 2D construction. */
	std::vector<double>							m_ySteps2D;
	/*! Material assignments of the accepted 2D construction. */
	std::vector<HYGRION::Assignment>			m_assignments2D;
	/*! Picture of the accepted 2D construction. */
	QPixmap										m_preview2D;
};


#endif // HyrNewProjectWPGeometryH
