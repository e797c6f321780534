#ifndef V2D_Widget2DViewH
#define V2D_Widget2DViewH

#include <map>
#include <memory>
#include <vector>

#include <QColor>
#include <QFileDialog>
#include <QString>
#include <QWidget>

#include "V2D_AreaStyle.h"
#include "V2D_ConstructionData2D.h"
#include "V2D_MeasurementChainInfo.h"
#include "V2D_MeasurementChainProperties.h"
#include "V2D_ObjectsVisibility.h"
#include "V2D_SceneOptions.h"

class QAction;
class QComboBox;
class QIODevice;
class QSpinBox;

namespace HYGRION {
class Project;
}

namespace QtVela {
class ComboBoxFontSize;
}

namespace V2D {

namespace Ui {
class Widget2DView;
}

class AssignmentStyleDialog;
class DataCollection2D;
class GraphicsScene2D;
class GraphicsView2D;
class SidePanel;
class ToolBar;

/*! The interactive sketch of a construction: tool bar on top, the view below, the side panel at
	the right. Keeps a copy of the construction data, builds the drawing data and the scene from
	it, forwards tool bar and side panel changes, exports the visible sketch (PNG, SVG, PDF,
	clipboard), exchanges measurement chains as files and runs the area style dialog.

	Until construction data is set there is no scene: operations on the scene do nothing and the
	getters return defaults. Every file is written all-or-nothing. File dialogs, message boxes and
	the area style dialog are reached through the protected virtual functions, which tests replace.
*/
class Widget2DView : public QWidget {
	Q_OBJECT
public:
	typedef std::map<QString, AreaStyle> StyleMap;

	explicit Widget2DView(QWidget * parent = nullptr);
	~Widget2DView() override;

	/*! 1400 x 1200. */
	QSize sizeHint() const override;

	/*! Builds the drawing data from 'data' (throws as DataCollection2D), then stores the data
		and shows a new scene; on a throw nothing is replaced.
	*/
	void setDataCollection(const V2D::ConstructionData2D & data);
	/*! Scene options and label properties, also into the tool bar inputs; nothing without scene. */
	void setSceneOptions(const V2D::SceneOptions & options, const V2D::MeasurementChainProperties & properties);
	/*! Stores the three maps and hands them to the scene. */
	void setAreaStyles(const StyleMap & outputStyles, const StyleMap & sourceStyles, const StyleMap & initialStyles);
	/*! Replaces the scene's chains and recreates their items. */
	void setMeasurementChains(const std::vector<V2D::MeasurementChainInfo> & chains);
	std::vector<V2D::MeasurementChainInfo> measurementChains() const;
	/*! The scene's label properties; the defaults without scene. */
	V2D::MeasurementChainProperties measurementChainProperties() const;
	/*! Default visibilities with background, grid colour and grid flag of the scene (white,
		light grey and false without scene).
	*/
	V2D::SceneOptions sceneOptions() const;
	bool gridVisible() const;
	QColor gridColor() const;
	QColor backgroundColor() const;
	/*! Visibility of the side panel, then of the tool bar. */
	void setPanelsVisible(bool sidePanel, bool toolBar);
	/*! Writes the sketch as PNG, SVG (the visible part) or PDF (the whole sketch with dimensions
		and legend, writePdf()) by the name's suffix (case ignored); false without scene, for an
		empty name, another suffix or a failed write. All-or-nothing.
	*/
	bool exportToFile(const QString & fileName);
	/*! Removes the scene; builds the sketch of 'project' when it is not null. */
	void setProject(const HYGRION::Project * project);

	/*! The current scene, null before construction data is set. */
	GraphicsScene2D * scene() const { return m_scene; }
	GraphicsView2D * view() const;
	SidePanel * sidePanel() const;
	ToolBar * toolBar() const;
	/*! The ten tool bar actions, left to right. */
	QList<QAction *> toolBarActions() const;
	QtVela::ComboBoxFontSize * fontSizeComboBox() const { return m_comboBoxFontSize; }
	QComboBox * unitComboBox() const { return m_comboBoxUnit; }
	QSpinBox * lineWidthSpinBox() const { return m_spinBoxLineWidth; }
	QSpinBox * spaceSpinBox() const { return m_spinBoxSpace; }

	/*! Appends the suffix of the selected file filter (svg, pdf, else png) to a name without one. */
	static QString completeFileName(const QString & fileName, const QString & selectedFilter);

public slots:
	void onImportMeasurementChains();
	void onExportMeasurementChains();
	void saveAsPng();
	/*! Writes the text as UTF-8, all-or-nothing; "File can't be saved!" when that fails. */
	void writeStringToFile(QString content, QString filename);
	void onSceneSelectionChanged();
	void onNewMeasurementChainHorizontal();
	void onNewMeasurementChainVertical();
	void onFullScreen();
	void onZoomIn();
	void onZoomOut();
	void setRectZoomEnabled(bool enabled);
	bool rectZoomEnabled();
	void onToggleGrid(bool visible);
	void copyToClipboard();
	void setFontSize(int size);
	void setUnit(QString unit);
	void setLineWidth(int width);
	void setSpace(int space);
	void setVisibilities(V2D::ObjectVisibilities ov);
	void exportImage();
	void editAreaStyles();
	StyleMap sourceStyles() const { return m_sourceStyles; }
	StyleMap outputStyles() const { return m_outputStyles; }
	StyleMap initialStyles() const { return m_initialStyles; }

protected:
	/*! A file name to save under; empty when cancelled. */
	virtual QString getSaveFileName(QWidget * parent, const QString & caption, const QString & dir,
									const QString & filter, QString * selectedFilter, QFileDialog::Options options);
	/*! A file name to open; empty when cancelled. */
	virtual QString getOpenFileName(QWidget * parent, const QString & caption, const QString & dir,
									const QString & filter, QFileDialog::Options options);
	/*! A warning box with OK. */
	virtual void showWarning(const QString & title, const QString & text);
	/*! A plain message box without parent, waiting until it is closed. */
	virtual void showMessage(const QString & text);
	/*! Runs the area style dialog; QDialog::Accepted or Rejected. */
	virtual int runAreaStyleDialog(AssignmentStyleDialog & dialog);

private:
	/*! Adds and connects the tool bar entries. */
	void setupToolBar();
	/*! The view widget as on screen. */
	QPixmap grabView() const;
	/*! Renders the visible sketch with four times the label size into an open painter. */
	bool renderVector(QPainter & painter, const QRectF & target);
	/*! The sketch as a PDF page within margins of 10 mm: the whole sketch with its measurement
		chains (its overall dimensions when it has none) and labels of at least 8 pt, above a
		legend of the materials and shown areas by colour and name. The chains, font size and
		scene rectangle of the screen stay as they were.
	*/
	bool writePdf(QIODevice & device);

	Ui::Widget2DView *					m_ui;
	GraphicsScene2D *					m_scene = nullptr;
	std::unique_ptr<DataCollection2D>	m_dataCollection;
	QAction *							m_actionExportImage = nullptr;
	QAction *							m_actionCopyToClipboard = nullptr;
	QAction *							m_actionNewHorizontalMeasurementChain = nullptr;
	QAction *							m_actionNewVerticalMeasurementChain = nullptr;
	QAction *							m_actionFullScreen = nullptr;
	QAction *							m_actionZoomIn = nullptr;
	QAction *							m_actionZoomOut = nullptr;
	QAction *							m_actionRectZoom = nullptr;
	QAction *							m_actionToggleGrid = nullptr;
	QAction *							m_actionAreaStyles = nullptr;
	QtVela::ComboBoxFontSize *			m_comboBoxFontSize = nullptr;
	QComboBox *							m_comboBoxUnit = nullptr;
	QSpinBox *							m_spinBoxLineWidth = nullptr;
	QSpinBox *							m_spinBoxSpace = nullptr;
	ConstructionData2D					m_constructionData;
	StyleMap							m_sourceStyles;
	StyleMap							m_outputStyles;
	StyleMap							m_initialStyles;
};

} // namespace V2D

#endif // V2D_Widget2DViewH
