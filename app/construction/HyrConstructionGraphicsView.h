#ifndef HyrConstructionGraphicsViewH
#define HyrConstructionGraphicsViewH

#include <vector>

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRectF>

#include <KOR_matrix_3d.h>
#include <KOR_rectangle.h>

#include <HYGRION_Disc.h>

#include "HyrZoomMeshGraphicsView.h"

class QGraphicsItem;
class QGraphicsLineItem;
class QGraphicsTextItem;

class HyrConstructionGraphicsScene;
class HyrGraphicsItemDiscElement;

namespace HYGRION {
	class Assignment;
}

/*! The construction grid of the current project as a zoomable picture: one rectangle per cell
	of the displayed z slice in its material's colour, the calculation grid lines, the
	boundaries drawn by kind (outer with and without interface, between materials, contact
	condition), markers of coordinate outputs and, for rotation-symmetric constructions, the
	rotation axis.

	Scene units: 10 000 per metre, x to the right and y upwards; cell (i, j) is column i from
	the left and row j from the bottom. Cells can be drawn true to scale or equidistantly.

	The scene is rebuilt from the project handler's project on every modification notice that
	concerns the grid, the assignments or the materials; each rebuild clears the selection and
	the highlights. The selection is one cell index rectangle (m_selectedRect: left and right
	columns, top the higher and bottom the lower row; all -1 for none), with the kinds of its
	four sides in m_selectionBorderTypes.

	The construction editor widget reads m_assignmentGrid, m_usedElementCount and
	m_selectedRect, other editors read m_selectionBorderTypes; nothing but the view writes them.
*/
class HyrConstructionGraphicsView : public HyrZoomMeshGraphicsView {
	Q_OBJECT
public:
	/*! Side type bits of m_selectionBorderTypes: kind of the cell on the side and of its
		neighbour across it (outside the grid counts as void).
	*/
	enum BorderType {
		BT_VoidToVoid			= 1,
		BT_MaterialToVoid		= 2,
		BT_MaterialToMaterial	= 4,
		BT_VoidToMaterial		= 8
	};

	/*! Builds no scene yet: the first rebuild follows the first modification notice. */
	explicit HyrConstructionGraphicsView(QWidget * parent = nullptr);
	/*! The scene (a child) is destroyed after the view's own members: its deleted items must
		not reach onSelectionChanged().
	*/
	~HyrConstructionGraphicsView() override;

	/*! A modest size: the drawing takes whatever room its window gives it. (A graphics view
		asks for up to three quarters of the screen, and a main window gives its central area
		that much before its docks get more than their least width.)
	*/
	QSize sizeHint() const override;

	/*! Rebuilds the whole scene from the project. Throws KOR::Exception without project and for
		assignment ranges outside the grid.
	*/
	void updateScene();
	/*! Shows the z slice (0 .. m_zCount - 1) and rebuilds the scene. */
	void setZIndex(int zIndex);
	int zIndex() const { return m_zIndex; }
	/*! Zooms so that the construction fills the view and centres it. Returns 0 for a single row
		of 1 m (fitted by its width), 1 for a single column of 1 m (fitted by its height), 2
		otherwise.
	*/
	int zoomToFit();
	/*! Rectangle of the cells in metres (true coordinates, also in equidistant mode). */
	QRectF cellRangeToRect(const KOR::rectangle<unsigned int> & cells) const;

	/*! Selects exactly the cells of the rectangle (either order of the sides accepted), stores
		it unchanged and emits selectionChanged(). The rectangle must lie within the grid.
	*/
	void selectCells(const KOR::rectangle<unsigned int> & cells);

	/*! Shades the cell ranges of the assignments, draws their sides and marks their coordinates;
		an empty vector only removes the highlights.
	*/
	void highlightAssignments(const std::vector<HYGRION::Assignment> & assignments);
	/*! Writes a square PNG of the construction (thumbnail size of the settings) to the path,
		all or nothing; a failure is not reported. The view looks as before afterwards, with no
		cells selected.
	*/
	void saveThumbNail(const QString & filePath);

	// *** Members (read by the construction editor; written only by the view) ***

	HyrConstructionGraphicsScene *						m_scene;
	bool												m_discretizationGridVisible;
	bool												m_equidistantMode;
	unsigned int										m_columnCount;
	unsigned int										m_rowCount;
	unsigned int										m_zCount;
	/*! m_columnCount + 1 column boundaries in m, from 0. */
	std::vector<double>									m_xCoords;
	/*! m_rowCount + 1 row boundaries in m, from 0. */
	std::vector<double>									m_yCoords;
	/*! Cells of the displayed slice with a material. */
	int													m_usedElementCount;
	KOR::matrix_3d<HYGRION::Disc::AssignmentInfo>		m_assignmentGrid;
	/*! Interface flags per cell: 1 left, 2 right, 4 bottom, 8 top. */
	KOR::matrix_3d<unsigned int>						m_boundaryIDGrid;
	/*! Item of cell (i, j) at [j][i]. */
	std::vector<std::vector<HyrGraphicsItemDiscElement *> >	m_discItemGrid;
	QList<QGraphicsItem *>								m_coordinateItems;
	/*! All cell items, column by column, each from bottom to top. */
	QList<HyrGraphicsItemDiscElement *>					m_discItems;
	QList<QGraphicsItem *>								m_gridLineItems;
	QList<QGraphicsLineItem *>							m_boundaryLineItems;
	QGraphicsLineItem *									m_rotationAxisLine;
	QGraphicsLineItem *									m_rotationAxisBackLine;
	QGraphicsTextItem *									m_rotationAxisLabel;
	/*! The selection; all four fields -1 for none. */
	KOR::rectangle<unsigned int>						m_selectedRect;
	/*! Side types (BorderType bits) of the selection: left, right, bottom, top; empty for none. */
	std::vector<unsigned int>							m_selectionBorderTypes;
	QList<QGraphicsItem *>								m_highlightItems;
	bool												m_panning;
	QPoint												m_panStart;
	int													m_zIndex;

signals:
	/*! The selection; left, top, right and bottom are the QRect's coordinates (do not use its
		width or height).
	*/
	void selectionChanged(QRect selRect);
	void selectionCleared();

public slots:
	/*! The project handler's notice: rebuilds for codes 0, 2, 3, 6, 10, 11 and 0xFF0001 (the
		latter also resets the zoom once the event loop runs again).
	*/
	void onModified(int modificationType, void * data);
	/*! Zoom level at which the construction fills at most 95 % of the view, one step smaller. */
	void resetZoom();
	/*! The background mesh. */
	void setGridLinesVisible(bool visible);
	void setEquidistantModeEnabled(bool enabled);
	/*! The calculation grid lines. */
	void setDiscretizationGridVisible(bool visible);
	/*! The selection from the scene's selected cells (their bounding index range). */
	void onSelectionChanged();

protected:
	/*! Keeps markers and the axis label at their on-screen size. */
	void zoomChanged() override;
	void mousePressEvent(QMouseEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;
	void mouseReleaseEvent(QMouseEvent * event) override;
	/*! Keyboard navigation of the view's own key presses; Escape removes the highlights. */
	bool eventFilter(QObject * obj, QEvent * event) override;

private slots:
	void onSelectAll();
	void onDeselectAll();

private:
	/*! Rebuilds the boundary lines of the displayed slice. */
	void updateBoundaryLines();
	/*! One boundary line of a type (1..4) between two points in metres. */
	void addBoundaryLine(int type, double x1, double y1, double x2, double y2);
	/*! Creates or removes the rotation axis and its label. */
	void setRotationAxisVisible(bool visible);
	/*! Recomputes m_selectionBorderTypes from m_selectedRect. */
	void updateSelectionBorderTypes();
	/*! True when cell (i, j) of the displayed slice lies in the grid and has a material. */
	bool hasMaterial(long long i, long long j) const;
	/*! Column boundary n in scene units for the current layout. */
	double columnPos(unsigned int n) const;
	/*! Row boundary n in scene units for the current layout. */
	double rowPos(unsigned int n) const;
	/*! Arrow, Home, End, Page keys; 'extend' with Shift. */
	void navigate(int key, bool extend);
};

#endif // HyrConstructionGraphicsViewH
