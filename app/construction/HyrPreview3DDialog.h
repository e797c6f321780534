#ifndef HyrPreview3DDialogH
#define HyrPreview3DDialogH

#include <string>

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include "X3D_HygrionGeometrie.h"

class QListWidget;
class QTableWidget;
class QTableWidgetItem;
class Hyr3DSceneView;

namespace HYGRION {
	class Project;
}

namespace Ui {
	class HyrPreview3DDialog;
}

/*! The modal "3D preview" of a three-dimensional construction: the OpenGL scene view with one
	opacity slider per kind of object (and a read-out of the material opacity really drawn), a
	"Geometry" tab with a legend table per kind of definition whose check boxes show or hide
	objects by name, and an "Outputs" tab that previews one output assignment over the
	geometry. The menu bar exports or copies the rendered picture and opens the display options.
	Opacities and options are kept in the application settings.

	Calling order: constructor, setProject(), setSceneData() (it needs the project), exec(),
	destructor. The project must outlive the dialog; it cannot change while the modal dialog runs.

	The camera keys W, A, S, D, Q, E and Shift move the camera whichever control of this dialog
	has the keyboard focus; windows opened over the dialog get their keys as usual.
*/
class HyrPreview3DDialog : public QDialog {
	Q_OBJECT
public:
	explicit HyrPreview3DDialog(QWidget * parent);
	~HyrPreview3DDialog() override;

	/*! Stores the project (not owned; null allowed) and prepares the Outputs tab, which is enabled
		only with a project.
	*/
	void setProject(const HYGRION::Project * project);
	/*! Copies the converted geometry and fills the view, the legend tables and the output lists. */
	void setSceneData(const X3D_HygrionGeometrie & geometry);

	/*! The embedded view (owned by its window container). */
	Hyr3DSceneView * sceneView() const { return m_sceneView; }

protected:
	void showEvent(QShowEvent * event) override;
	/*! Forwards the camera keys of this dialog's controls to the scene view; in the output lists,
		Escape or a left click on the current item ends the output preview.
	*/
	bool eventFilter(QObject * watched, QEvent * event) override;

private slots:
	void on_horizontalSliderMaterialOpacity_valueChanged(int value);
	void on_horizontalSliderInterfaceOpacity_valueChanged(int value);
	void on_horizontalSliderInitialConditionOpacity_valueChanged(int value);
	void on_horizontalSliderFieldConditionOpacity_valueChanged(int value);
	void on_horizontalSliderContactConditionOpacity_valueChanged(int value);

	void on_tableWidgetLegend_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetInterfaces_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetInitialConditions_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetFieldConditions_itemChanged(QTableWidgetItem * item);
	void on_tableWidgetContactConditions_itemChanged(QTableWidgetItem * item);

	void on_pushButtonResetView_clicked();

	void on_listWidgetOutputElements_itemSelectionChanged();
	void on_listWidgetOutputSides_itemSelectionChanged();
	void on_listWidgetOutputCoordinates_itemSelectionChanged();
	void on_tabWidgetSidePanel_currentChanged(int index);

private:
	/*! One row of a legend table. */
	struct LegendEntry {
		QColor	m_color;
		QString	m_name;
	};

	/*! A slider's new position: to the view's opacity setter and, as a fraction, to its setting. */
	void applyOpacity(void (Hyr3DSceneView::*setter)(float), double & setting, int percent);
	void updateOpacityLabels();
	void updateLegendTables();
	/*! One entry per name, in the colour of the first record of that name, sorted by name. */
	static QList<LegendEntry> legendEntries(const std::vector<X3D_HygrionGeometrie::Voxel> & voxels);
	static QList<LegendEntry> legendEntries(const std::vector<X3D_HygrionGeometrie::Face> & faces);
	void fillLegendTable(QTableWidget * table, const QList<LegendEntry> & entries, Qt::CheckState checkState);
	/*! The name (UTF-8) whose check box 'item' is, and its check state; false for a change that
		is no check box change of this table.
	*/
	bool legendCheckChange(QTableWidget * table, QTableWidgetItem * item, std::string & name, bool & visible) const;

	void exportPng();
	void copyImageToClipboard();
	void showOptionsDialog();

	// the Outputs tab
	void updateOutputLists();
	void fillOutputList(QListWidget * list, const std::vector<X3D_HygrionGeometrie::OutputEntry> & outputs, int kind);
	void updateOutputPreview();
	void updateOutputDetails(const std::string & outputName, int kind);
	void clearOtherOutputSelections(QListWidget * keep);
	void clearOutputSelection();
	bool isOutputList(const QObject * object) const;
	/*! The filtered part of the output tab's events; true when consumed. */
	bool outputListEvent(QListWidget * list, QEvent * event);

	/*! A key press or release of a camera key for a control of this dialog, to be forwarded. */
	bool isCameraKeyForView(QObject * watched, QEvent * event) const;

	Ui::HyrPreview3DDialog *	m_ui;
	/*! Owned by m_sceneContainer. */
	Hyr3DSceneView *			m_sceneView = nullptr;
	QWidget *					m_sceneContainer = nullptr;
	/*! Not owned; may be null. */
	const HYGRION::Project *	m_project = nullptr;
	X3D_HygrionGeometrie		m_geometry;
	/*! True while a copied key event is delivered to the scene view. */
	bool						m_forwardingKeyEvent = false;
	/*! True while the legend tables are refilled: their check changes are not user changes. */
	bool						m_updatingLegendTables = false;
	/*! True while code changes the selections of the output lists. */
	bool						m_updatingOutputSelection = false;
};

#endif // HyrPreview3DDialogH
