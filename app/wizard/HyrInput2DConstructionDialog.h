#ifndef HyrInput2DConstructionDialogH
#define HyrInput2DConstructionDialogH

#include <algorithm>
#include <map>
#include <vector>

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include <HYGRION_Assignment.h>
#include <HYGRION_MaterialReference.h>

namespace Ui {
	class HyrInput2DConstructionDialog;
}

class QAction;
class QDoubleSpinBox;
class QEvent;
class QListWidgetItem;
class QMouseEvent;
class QGraphicsView;
class QRubberBand;
class QStatusBar;
class QUndoStack;

/*! The 2D construction input: the user places axis-aligned rectangles of material on a
	construction area (x to the right, y upward, m; a rectangle's position is its lower-left
	corner), helped by horizontal and vertical guides. From the rectangles the dialog derives an
	auto grid (the merged x and y coordinates of all rectangle edges; their gaps are the column
	widths and row heights) and one material assignment per rectangle on that grid.

	Two callers: the wizard's geometry page (setMaterials(), optionally setConstructionData(),
	exec(), and after Accepted columnWidths(), rowHeights(), simplifiedAssignments() and
	renderPreviewImage()), and the main window, which only runs exec(). The four settings (area
	size, snap distance, merge tolerance) go back to HyrSettings whenever the dialog closes.

	Rectangle edits are undoable on the dialog's own undo stack; guide and setting changes are
	not. Needs the HyrSettings instance. GUI thread only.
*/
class HyrInput2DConstructionDialog : public QDialog {
	Q_OBJECT
public:
	/*! One rectangle of material. */
	struct MaterialRect {
		/*! Material name as shown in the material list; "VOID" names a void area. */
		QString	m_material;
		/*! Left edge, m. */
		double	m_x = 0;
		/*! Lower edge, m. */
		double	m_y = 0;
		double	m_width = 0;
		double	m_height = 0;

		/*! Equal material texts, and each number differs by at most 1e-12. */
		bool operator==(const MaterialRect & other) const;
		bool operator!=(const MaterialRect & other) const { return !operator==(other); }
	};

	/*! Part of the selected rectangle that was hit. Top is the upper edge (y + height). */
	enum handle_t {
		HT_NONE,
		HT_INSIDE,
		HT_LEFT,
		HT_RIGHT,
		HT_TOP,
		HT_BOTTOM,
		HT_TOP_LEFT,
		HT_TOP_RIGHT,
		HT_BOTTOM_LEFT,
		HT_BOTTOM_RIGHT
	};

	/*! Kind of guide: a line y = const (horizontal) or x = const (vertical). */
	enum guide_t {
		GT_NONE,
		GT_HORIZONTAL,
		GT_VERTICAL
	};

	/*! Where the drawing area lies in the viewport, in viewport pixels (= scene pixels, the view
		is never transformed), and the scale in pixels per metre.
	*/
	struct ViewLayout {
		int		m_marginLeft = 36;
		int		m_marginTop = 20;
		int		m_marginRight = 10;
		int		m_marginBottom = 10;
		double	m_left = 36;
		double	m_top = 20;
		double	m_right = 36;
		double	m_bottom = 20;
		double	m_scale = 1;

		/*! Scene point of the construction point (x, y) for the view origin (origin x, origin y),
			the construction point shown at the lower-left corner of the drawing area.
		*/
		QPointF toScene(double originX, double originY, double x, double y) const;
		/*! The construction point of a scene point (inverse of toScene()). */
		QPointF toConstruction(double originX, double originY, const QPointF & scenePoint) const;
		/*! Scene rectangle of a rectangle: top-left at the scene point of (x, y + height). */
		QRectF sceneRect(double originX, double originY, const MaterialRect & rect) const;
	};

	/*! Builds the window, reads the four settings and fills the default material list. */
	explicit HyrInput2DConstructionDialog(QWidget * parent);
	~HyrInput2DConstructionDialog() override;

	/*! Refills the material list and the colour map: with no references "Material 1" to
		"Material 5", otherwise every reference's display name (except "VOID") with its colour;
		then "VOID", always white.
	*/
	void setMaterials(const std::vector<HYGRION::MaterialReference> & materials);
	/*! Rebuilds the rectangles from a stored grid (rectanglesFromGrid()), makes the area the
		grid's size and fits the view to it.
	*/
	void setConstructionData(const std::vector<double> & columnWidths, const std::vector<double> & rowHeights,
							 const std::vector<HYGRION::Assignment> & materialAssignments);

	/*! Results, valid after the dialog was accepted. */
	const std::vector<double> & columnWidths() const { return m_columnWidths; }
	const std::vector<double> & rowHeights() const { return m_rowHeights; }
	/*! HYGRION::simplifyAssignments() of the material assignments. */
	std::vector<HYGRION::Assignment> simplifiedAssignments() const;
	/*! A picture of the rectangles (grown by 8 px) as the view shows them, of the viewport's size
		on white, aspect ratio kept; null when the view is missing.
	*/
	QImage renderPreviewImage();

	// *** Data and derivations ***

	/*! A tolerance that is not finite or negative becomes 1e-4, one below 1e-12 becomes 1e-12. */
	static double sanitizedMergeTolerance(double tolerance);
	/*! Sorts the values and replaces every group of values within the (sanitised) tolerance of
		the group's first value by the group's mean. Groups are anchored, not chained.
	*/
	static void mergeCloseValues(std::vector<double> & values, double tolerance);
	/*! Equal lengths and equal rectangles (MaterialRect::operator==). */
	static bool equalRectangles(const std::vector<MaterialRect> & a, const std::vector<MaterialRect> & b);

	/*! A rectangle's material text as the dialog shows it: the empty material "VOID" (the name the
		project keeps) in the program's language, any other name as it is.
	*/
	static QString shownMaterialName(const QString & material);
	/*! The material text of an item of the material list: the project's name behind the shown
		one (Qt::UserRole) where the two differ, else the item's text.
	*/
	static QString materialOfItem(const QListWidgetItem * item);
	/*! The auto grid of the rectangles: x and y lines (merged edges of every finite rectangle
		with width and height above 1e-12, ascending) and the gaps above 1e-12 between them.
		All four lists are empty when no rectangle contributes.
	*/
	static void computeAutoGrid(const std::vector<MaterialRect> & rects, double tolerance,
								std::vector<double> & xLines, std::vector<double> & yLines,
								std::vector<double> & columnWidths, std::vector<double> & rowHeights);
	/*! One material assignment per rectangle whose four edges lie within the (sanitised)
		tolerance of grid lines, covering the cells under it; none without two lines per axis.
	*/
	static std::vector<HYGRION::Assignment> computeAssignments(const std::vector<MaterialRect> & rects,
															   const std::vector<double> & xLines,
															   const std::vector<double> & yLines, double tolerance);
	/*! The rectangles of the material assignments (type material) that lie inside the grid of
		the column widths and row heights; those of no positive size are dropped.
	*/
	static std::vector<MaterialRect> rectanglesFromGrid(const std::vector<double> & columnWidths,
														const std::vector<double> & rowHeights,
														const std::vector<HYGRION::Assignment> & materialAssignments);
	/*! The layout of a viewport of the given size: with 'fit' the scale that shows the area
		(width x height, m), otherwise the current scale (at least 0.001); a scale that is not
		finite or not positive becomes 1.
	*/
	static ViewLayout computeViewLayout(const QSize & viewportSize, bool fit, double areaWidth, double areaHeight,
										double currentScale);
	/*! The same for the view's viewport; the default layout (scale 1) without a view. */
	static ViewLayout computeViewLayout(const QGraphicsView * view, bool fit, double areaWidth, double areaHeight,
										double currentScale);

	/*! Recomputes x and y lines, column widths and row heights and clears the dirty flag. */
	void updateAutoGridData();
	/*! Recomputes the material assignments from the rectangles and the current lines. */
	void updateAssignments();
	/*! The colour of a material name; a name seen for the first time takes a palette colour. */
	QColor materialColor(const QString & material);

	// *** Edits (also used by the mouse interaction) ***

	/*! Records an undoable rectangle edit that has already been made; nothing when both lists
		are equal, while an undo or redo applies a list, or without undo stack.
	*/
	void pushRectanglesCommand(const QString & text, const std::vector<MaterialRect> & before,
							   const std::vector<MaterialRect> & after);
	/*! Replaces the rectangles (the body of undo and redo): a selection that is no longer valid
		is cleared, the auto grid is marked dirty and the view redrawn.
	*/
	void applyRectangles(const std::vector<MaterialRect> & rects);
	/*! Selects a rectangle (-1 for none) with its handle, clears the guide selection and
		redraws.
	*/
	void selectRectangle(int index, handle_t handle);
	/*! Replaces both guide lists (sorted ascending) and clears the guide selection. */
	void setGuides(const std::vector<double> & horizontal, const std::vector<double> & vertical);
	/*! Runs the guides dialog with that guide preselected and takes lists and selection back. */
	void openGuidesDialog(guide_t kind, double position);
	/*! Runs the rectangles dialog with that row selected (-1 none); the view follows its edits,
		and afterwards the whole change is one undoable step.
	*/
	void openMaterialsDialog(int row);

	// *** State (read access for callers and tests) ***

	const std::vector<MaterialRect> & rectangles() const { return m_rects; }
	const std::vector<double> & horizontalGuides() const { return m_horizontalGuides; }
	const std::vector<double> & verticalGuides() const { return m_verticalGuides; }
	const std::vector<double> & xLines() const { return m_xLines; }
	const std::vector<double> & yLines() const { return m_yLines; }
	const std::vector<HYGRION::Assignment> & materialAssignments() const { return m_materialAssignments; }
	bool isAutoGridDirty() const { return m_autoGridDirty; }
	bool isAutoGridEnabled() const { return m_autoGridEnabled; }
	double areaWidth() const;
	double areaHeight() const;
	double snapDistance() const { return m_snapDistance; }
	double autoGridMergeTolerance() const { return m_autoGridMergeTolerance; }
	double scale() const { return m_scale; }
	QPointF origin() const { return QPointF(m_originX, m_originY); }
	int selectedRectangle() const { return m_selectedRect; }
	guide_t selectedGuideKind() const { return m_selectedGuideKind; }
	double selectedGuidePosition() const { return m_selectedGuidePosition; }
	QGraphicsView * graphicsView() const;
	QStatusBar * statusBar() const { return m_statusBar; }
	QUndoStack * undoStack() const { return m_undoStack; }
	QAction * moveUpAction() const { return m_actionMoveUp; }
	QAction * moveDownAction() const { return m_actionMoveDown; }
	/*! The layout of the current view and scale, without fitting. */
	ViewLayout currentLayout() const;
	handle_t currentHandle() const { return m_currentHandle; }
	int selectedGuideIndex() const { return m_selectedGuideIndex; }
	bool cornerHandlesShown() const { return m_cornerHandlesShown; }
	bool isMovingRectangle() const { return m_moving; }
	bool isResizingRectangle() const { return m_resizing; }
	bool isDraggingGuide() const { return m_guideDrag; }
	bool isPanning() const { return m_panning; }
	bool isOffsetGuideMode() const { return m_offsetGuideMode; }
	bool isRectZoomMode() const { return m_rectZoomMode; }

	// *** Mouse interaction: hit test and snapping ***

	/*! Result of hitTest(): rectangle index (-1 none) and the part hit. */
	struct Hit {
		int			m_index = -1;
		handle_t	m_handle = HT_NONE;
	};
	/*! The topmost rectangle at a scene point: within 6 px of a corner that corner, within 4 px
		of a side that side, inside HT_INSIDE.
	*/
	Hit hitTest(const QPointF & scenePoint) const;
	/*! Snaps an x value to the nearest vertical guide or left/right edge of another rectangle
		than the selected one that is strictly closer than the snap distance (guides first, then
		rectangles in list order; the first of equal distances). False when none is in reach.
	*/
	bool snapX(double value, double & result) const;
	/*! The same in y with horizontal guides and lower/upper edges. */
	bool snapY(double value, double & result) const;
	/*! snapX() leaving out rectangle 'excluded' and starting from 'startDistance'; 'distance'
		receives the distance reached.
	*/
	bool snapXExcluding(double value, int excluded, double startDistance, double & result, double & distance) const;
	bool snapYExcluding(double value, int excluded, double startDistance, double & result, double & distance) const;
	/*! x of rectangle 'index' for edge 1 (left), x + width for edge 2 (right). */
	double rectEdgeX(int index, int edge) const;
	/*! y of rectangle 'index' for edge 1 (lower), y + height for edge 2 (upper). */
	double rectEdgeY(int index, int edge) const;
	/*! Holds the moved rectangle on the target of the edge chosen by the grabbed handle when
		that edge lies within 'snapDistance' of one; true when latched.
	*/
	bool latchSnapX(int index, double snapDistance);
	bool latchSnapY(int index, double snapDistance);
	/*! Snaps a moved rectangle by the handle grabbed at the press, in the allowed axes. */
	void snapRectangle(int index, bool xAllowed, bool yAllowed);
	/*! Adds a 0.5 m x 0.5 m rectangle of the material with its lower-left corner at the
		construction point under the viewport point, asks its size and records "Add rectangle".
		False for an empty name.
	*/
	bool addRectangleAt(const QString & material, const QPoint & viewportPoint);
	/*! The modal "Rectangle Size" dialog; true and both values written only on OK with two
		valid inputs (0.01 to 1000000 m). OK and Return with an invalid input leave the dialog
		open with both texts as typed, the note beside the invalid input and the focus in it.
	*/
	bool askRectangleSize(double & width, double & height);

public slots:
	/*! Redraws rectangles, auto grid, guides and rulers and updates status and actions. */
	void updateScene();
	void onAddHorizontalGuide();
	void onAddVerticalGuide();
	/*! Runs the guides dialog without preselected guide. */
	void onDeleteGuides();
	void onSettings();
	/*! Asks for a file name and writes both guide lists as a helper-line file (".hlml"). */
	void onSaveGuides();
	/*! Asks for a helper-line file and replaces both guide lists by its lines. */
	void onLoadGuides();
	void onAddGuideWithOffset();
	void onToggleAutoGrid(bool checked);
	void onZoomIn();
	void onZoomOut();
	void onShowAll();
	void onMaterialRectanglesTriggered();
	void onGuidesVisibilityToggled(bool visible);
	void onRectZoomToggled(bool on);
	void onSplitterMoved();
	void onMaterialDialogSelectedRowChanged(int row);
	void onMoveRectUp();
	void onMoveRectDown();
	/*! OK: recomputes auto grid and assignments (or clears them without rectangles), accepts. */
	void onAcceptDialog();

protected:
	/*! Mouse work: events of the material list's viewport and of the view's viewport. */
	bool eventFilter(QObject * watched, QEvent * event) override;
	/*! Runs the drag of a material name out of the list (a QDrag with the name as text, copy
		action). Tests replace it: a real drag blocks until the mouse is released.
	*/
	virtual void startMaterialDrag(const QString & material);
	void resizeEvent(QResizeEvent * event) override;
	/*! Fits the scale to the area (origin kept) and redraws. */
	void showEvent(QShowEvent * event) override;
	/*! Hands the four settings to HyrSettings, for OK and Cancel alike. */
	void done(int result) override;

private:
	/*! Gives every material list item its colour swatch. */
	void updateMaterialIcons();
	/*! Shows the status text for the selection or the auto grid. */
	void updateStatusMessage();
	/*! Zoom about the centre of the drawing area by 'factor'. */
	void zoomBy(double factor);
	/*! Replaces the rectangles by the rows of the rectangles dialog (no undo command). */
	void setRectanglesFromRows(const std::vector<MaterialRect> & rects);
	/*! Asks for a guide position and adds it to the list, kept sorted. */
	void addGuide(bool horizontal);
	/*! Leaves offset-guide mode and resets the view's cursor unless rectangle zoom is on. */
	void leaveOffsetGuideMode();

	// mouse interaction (each handler returns true when it consumed the event)
	bool handleMaterialListEvent(QEvent * event);
	bool handleViewEvent(QEvent * event);
	bool handlePanEvent(QEvent * event);
	bool handleWheelEvent(QEvent * event);
	bool handleRectZoomEvent(QEvent * event);
	bool handleRulerPress(QMouseEvent * event);
	bool handleOffsetGuideClick(QMouseEvent * event);
	bool handleDropEvent(QEvent * event);
	/*! Press or double click in the view. */
	bool handleViewPress(QMouseEvent * event);
	/*! Mouse move in the view. */
	bool handleViewMove(QMouseEvent * event);
	/*! Sticky snapping of the moved rectangle after its position was set from the cursor. */
	void stickySnap(int index);
	/*! Resizes the selected rectangle by its grabbed corner towards the construction point. */
	void resizeByCorner(int index, const QPointF & point);
	/*! The construction point under a viewport point. */
	QPointF constructionPoint(const QPoint & viewportPoint) const;
	/*! snapXExcluding() (x axis) or snapYExcluding(). */
	bool snapExcluding(bool xAxis, double value, int excluded, double startDistance, double & result,
					   double & distance) const;
	/*! rectEdgeX() (x axis) or rectEdgeY(). */
	double rectEdge(bool xAxis, int index, int edge) const;
	/*! latchSnapX() (x axis) or latchSnapY(). */
	bool latchSnap(bool xAxis, int index, double snapDistance);
	/*! The snap distance, at least 0. */
	double snapReach() const { return std::max(m_snapDistance, 0.0); }
	/*! Selects the guide of that kind nearest to the position (the first of equals). */
	void selectNearestGuide(guide_t kind, double position);

	Ui::HyrInput2DConstructionDialog *	m_ui;

	// construction data
	/*! In stacking order: a later rectangle lies above an earlier one. */
	std::vector<MaterialRect>			m_rects;
	/*! y positions of horizontal guides, m. */
	std::vector<double>					m_horizontalGuides;
	/*! x positions of vertical guides, m. */
	std::vector<double>					m_verticalGuides;
	/*! Area size, m (hidden controls, 0.1 to 1000); a change redraws. */
	QDoubleSpinBox *					m_areaWidth = nullptr;
	QDoubleSpinBox *					m_areaHeight = nullptr;
	/*! m, never negative. */
	double								m_snapDistance = 0.2;
	/*! m, always sanitised. */
	double								m_autoGridMergeTolerance = 1e-4;
	std::vector<double>					m_xLines;
	std::vector<double>					m_yLines;
	std::vector<double>					m_columnWidths;
	std::vector<double>					m_rowHeights;
	std::vector<HYGRION::Assignment>	m_materialAssignments;
	bool								m_autoGridDirty = true;
	bool								m_autoGridEnabled = false;
	std::map<QString, QColor>			m_materialColors;

	// view and edit state
	/*! Pixels per metre. */
	double								m_scale = 80;
	/*! Construction point at the lower-left corner of the drawing area, m. */
	double								m_originX = 0;
	double								m_originY = 0;
	int									m_selectedRect = -1;
	handle_t							m_currentHandle = HT_NONE;
	guide_t								m_selectedGuideKind = GT_NONE;
	double								m_selectedGuidePosition = 0;
	int									m_selectedGuideIndex = -1;
	bool								m_guidesVisible = true;
	bool								m_cornerHandlesShown = false;
	/*! Set while undo or redo applies a rectangle list. */
	bool								m_recordingSuppressed = false;
	bool								m_offsetGuideMode = false;
	double								m_guideOffset = 0;
	bool								m_rectZoomMode = false;

	// mouse interaction
	QPoint								m_listPressPosition;
	bool								m_listPressed = false;
	QString								m_dragText;
	bool								m_moving = false;
	bool								m_resizing = false;
	/*! Set by the press that starts a drag: the first move event does not snap. */
	bool								m_firstMove = false;
	/*! The rectangles at the press, for the undo command. */
	std::vector<MaterialRect>			m_rectsAtPress;
	/*! Press point minus the rectangle's (x, y), m. */
	double								m_grabOffsetX = 0;
	double								m_grabOffsetY = 0;
	QPointF								m_pressScenePoint;
	bool								m_guideDrag = false;
	bool								m_xLatched = false;
	bool								m_yLatched = false;
	/*! 0 none, 1 left or lower edge, 2 right or upper edge. */
	int									m_xLatchEdge = 0;
	int									m_yLatchEdge = 0;
	double								m_xLatchTarget = 0;
	double								m_yLatchTarget = 0;
	double								m_latchedX = 0;
	double								m_latchedY = 0;
	QPoint								m_rubberBandOrigin;
	bool								m_panning = false;
	QPoint								m_lastPanPosition;

	QUndoStack *						m_undoStack = nullptr;
	QStatusBar *						m_statusBar = nullptr;
	QRubberBand *						m_rubberBand = nullptr;
	QAction *							m_actionMoveUp = nullptr;
	QAction *							m_actionMoveDown = nullptr;
};

#endif // HyrInput2DConstructionDialogH
