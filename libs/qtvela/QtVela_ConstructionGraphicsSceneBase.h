#ifndef QtVela_ConstructionGraphicsSceneBaseH
#define QtVela_ConstructionGraphicsSceneBaseH

#include <cmath>
#include <vector>

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QList>
#include <QPen>
#include <QRect>
#include <QRectF>
#include <QString>

#include "QtVela_Export.h"
#include "QtVela_GraphicsRectItemWithHatch.h"

class QGraphicsTextItem;
class QPaintDevice;

namespace QtVela {

class GraphicsTextItemInRect;

/*! One material layer of a one-dimensional construction as the construction drawings show it. */
struct QTVELA_EXPORT ConstructionLayer {
	/*! Thickness in m. */
	double	m_width = 0;
	/*! Drawn inside the layer when layer names are shown. */
	QString	m_name;
	/*! Fill colour of the layer rectangle. */
	QColor	m_color = QColor(Qt::green);
	/*! Not interpreted by the drawing; a changed id redraws the scene all the same. */
	int		m_id = -1;
	/*! HatchingType drawn over the fill (0: none). */
	int		m_hatching = 0;
};

/*! The cross-section of a one-dimensional construction as a scene of graphics items: the layers as
	filled rectangles, a two-row dimension chain (layer widths, total width), layer names,
	boundary labels, marker lines and a hatched marker area. The same drawing serves the screen, a
	printer, a pixmap and an SVG generator: only the resolution factor and the on-screen switch
	change pens, fonts and margins.

	setup() draws; the modifiers (background, marked layer, markers) only store and make the next
	setup() draw again. A full redraw starts from an empty scene. The orientations (layers side by
	side or stacked) implement the five drawing hooks. GUI thread only.
*/
class QTVELA_EXPORT ConstructionGraphicsSceneBase : public QGraphicsScene {
	Q_OBJECT
public:
	/*! A line across the wall at a position (m from the first surface), with an optional boxed label. */
	struct LineMarker {
		double	m_pos = 0;
		/*! Its width is multiplied by the resolution factor when drawn. */
		QPen	m_pen;
		/*! No label when empty. */
		QString	m_text;
	};

	/*! A hatched area between two positions (m from the first surface); drawn only when both are
		above 0 and the start lies before the end.
	*/
	struct AreaMarker {
		double	m_startPos = 0;
		double	m_endPos = 0;
		/*! Frame of the area; its width is multiplied by the resolution factor when drawn. */
		QPen	m_pen;
		QBrush	m_brush;
	};

	/*! One dimension label while the dimension chain is laid out. */
	struct LabelProperties {
		QString				m_text;
		/*! Bounding rectangle of the text item. */
		QRectF				m_rect;
		/*! True when the label fits inside its layer. */
		bool				m_fits = true;
		/*! Owned by the scene. */
		QGraphicsTextItem *	m_item = nullptr;
		int					m_layerIndex = -1;
	};

	/*! The shared pens of a scene, worked out from the on-screen switch, the resolution factor and
		the background colour.
	*/
	struct QTVELA_EXPORT InternalPens {
		explicit InternalPens(ConstructionGraphicsSceneBase * scene) : m_scene(scene) {}
		/*! Sets every pen for the background (the drawing changes the hatch pen's colour; this
			restores it).
		*/
		void setPens(const QColor & background);

		ConstructionGraphicsSceneBase *	m_scene;
		/*! Dimension lines, ticks and leader lines. */
		QPen	m_dimLinePen;
		/*! The two outer surfaces of the wall. */
		QPen	m_surfacePen;
		/*! The dashed edges where the wall is cut off. */
		QPen	m_edgePen;
		/*! Hatch lines of layers and of the marker area. */
		QPen	m_hatchPen;
	};

	/*! The unit caption below (or beside) the dimension chain. */
	struct QTVELA_EXPORT InternalStringItems {
		explicit InternalStringItems(ConstructionGraphicsSceneBase * scene) : m_scene(scene) {}
		/*! Adds a new, hidden caption item in the contrast colour of black on the background. */
		void setStrings(const QColor & background);

		ConstructionGraphicsSceneBase *	m_scene;
		/*! Owned by the scene; null before the first setStrings(). */
		QGraphicsTextItem *				m_layerWidthCaption = nullptr;
	};

	/*! 'device' (where texts are measured) must not be null. */
	ConstructionGraphicsSceneBase(bool onScreen, QPaintDevice * device, QObject * parent = nullptr);
	~ConstructionGraphicsSceneBase() override;

	/*! Draws the whole scene in 'frame' when the frame, the layers (widths within 0.0001 m, names,
		colours, ids) or the visible items differ from the last drawing, or a modifier changed
		something since. 'visibleItems': bit 0 dimension chain, bit 1 layer names, bit 2 boundary
		labels. The labels are stored in any case (a change of them alone shows at the next
		drawing). After drawing the scene emits changed() with the frame. A layer without positive
		width leaves the scene empty. 'device' must not be null.
	*/
	void setup(QRect frame, QPaintDevice * device, double resolution, const QList<ConstructionLayer> & layers,
			   const QString & firstLabel, const QString & secondLabel, int visibleItems);

	/*! A plain text item in 'font', laid out for the scene's device, in the contrast colour of
		black on the background.
	*/
	QGraphicsTextItem * addText(const QString & text, const QFont & font);
	/*! A text item on a white box with a black frame, black text. */
	GraphicsTextItemInRect * addTextInRect(const QString & text, const QFont & font);
	/*! A hatched rectangle with item pen 'pen' and, unless 'brush' is a default QBrush, the fill
		'brush'. In a rectangle wider than high horizontal and vertical lines swap (they follow the
		longer side) and the insulation hatch is rotated.
	*/
	GraphicsRectItemWithHatch * addHatchedRect(double x, double y, double w, double h, HatchingType type,
											   int distance, const QPen & hatchPen, const QPen & pen,
											   const QBrush & brush);

	/*! m in the unit of the dimension labels. */
	double convertUnit(double width) const;
	/*! Dimension text of a width in m: without decimals when less than 0.1 above a whole number
		(in the label unit), else with one; the decimal separator of the program's number locale
		(QtVela::Locale).
	*/
	QString dimLabel(double width) const;

	/*! Point sizes of the fonts of a drawing that is not on screen (6 and 8 unless set): the
		dimension font (dimension labels, layer names, horizontal boundary labels) and the label
		font (markers, rotated boundary labels, the unit caption). Shows at the next setup().
	*/
	void setPrintFontSizes(int dimensionPoints, int labelPoints);
	/*! Background colour of the drawing; texts and lines take its contrast. */
	void setBackground(const QColor & color);
	QColor background() const { return m_background; }
	/*! Draws the layer with this index (in drawing order) hatched; -1: none. */
	void markLayer(int index);
	int markedLayer() const { return m_markedLayer; }
	void setAreaMarker(const AreaMarker & marker);
	/*! Sets both positions to 0; pen and brush stay. */
	void removeAreaMarker();
	const AreaMarker & areaMarker() const { return m_areaMarker; }
	void addLinemarker(double position, const QPen & pen, const QString & text);
	void addLinemarker(const LineMarker & marker);
	void clearLineMarkers();
	const QList<LineMarker> & lineMarkers() const { return m_lineMarkers; }
	/*! Boundary labels rotated by -90 degrees (horizontal orientation only). */
	void setVerticalBoundaryLabels(bool vertical) { m_verticalBoundaryLabels = vertical; }

	/*! The layers of the last drawing as the caller gave them. */
	const QList<ConstructionLayer> & layers() const { return m_layers; }
	/*! The area of the scene. */
	QRectF frame() const { return m_frame; }
	/*! Scene coordinate of every layer boundary in drawing order (one more than layers). */
	const std::vector<double> & positions() const { return m_positions; }
	/*! Room reserved on both sides of the wall for the boundary labels. */
	int boundaryLabelSpace() const { return m_boundaryLabelSpace; }
	double totalWidth() const { return m_totalWidth; }
	double textHeight() const { return m_textHeight; }
	double tickSize() const { return m_tickSize; }
	/*! Scene units per m. */
	double scale() const { return m_scale; }
	double resolution() const { return m_resolution; }
	bool isOnScreen() const { return m_onScreen; }
	const InternalPens & pens() const { return *m_pens; }
	/*! The unit caption item (null before construction finished). */
	QGraphicsTextItem * captionItem() const { return m_stringItems->m_layerWidthCaption; }
	/*! The font of dimension labels, layer names and horizontal boundary labels in the last drawing. */
	QFont dimensionFont() const { return m_dimFont; }
	/*! The font of marker labels and rotated boundary labels in the last drawing. */
	QFont labelFont() const { return m_labelFont; }

public slots:
	/*! Removes every item, works out the pens anew, adds a new hidden unit caption and forgets the
		layers.
	*/
	void clear();

protected:
	/*! Wall extent across the layers, boundary positions, scale and boundary label space. */
	virtual void calculatePositions() = 0;
	/*! The dimension chain; moves the outer wall edge inwards to make room. */
	virtual void drawDimensions() = 0;
	/*! Layer rectangles, names, outline and boundary labels. */
	virtual void drawWall() = 0;
	virtual void drawMarkerLines() = 0;
	virtual void drawMarkerArea() = 0;

	/*! A scene coordinate worked out from a caller's position that can be drawn (finite and
		within the range of an int); markers at other positions are skipped.
	*/
	static bool drawable(double coordinate) { return std::isfinite(coordinate) && std::fabs(coordinate) < 1e9; }
	/*! One text item per layer with its dimension label; a label fits when it is no wider than its
		layer less two tick sizes. 'height' is the tallest label's, 'anyOutside' tells whether a
		label does not fit.
	*/
	std::vector<LabelProperties> createDimensionLabels(double & height, bool & anyOutside);
	/*! Fills positions 1..n from m_positions[0] and the scale (truncated per layer). */
	void fillPositions(double start, double available);
	/*! Hatch distance of a hatched layer (or the marked one) of 'extent' scene units along the
		layer axis: max(trunc(3 x hatch pen width), trunc(extent) / 20).
	*/
	int layerHatchDistance(double extent) const;

	/*! Set by the owner before every setup(); rotated boundary labels. */
	bool						m_verticalBoundaryLabels;
	/*! The layers as the caller gave them (for the change test). */
	QList<ConstructionLayer>	m_layers;
	/*! The layers in drawing order (the vertical scene draws the caller's last layer on top). */
	QList<ConstructionLayer>	m_drawLayers;
	QList<LineMarker>			m_lineMarkers;
	AreaMarker					m_areaMarker;
	QFont						m_dimFont;
	QFont						m_labelFont;
	QFont						m_screenDimFont;
	QFont						m_printDimFont;
	QFont						m_screenLabelFont;
	QFont						m_printLabelFont;
	QRectF						m_frame;
	std::vector<double>			m_positions;
	int							m_boundaryLabelSpace;
	double						m_totalWidth;
	double						m_textHeight;
	double						m_tickSize;
	bool						m_onScreen;
	double						m_resolution;
	double						m_scale;
	QPaintDevice *				m_device;
	QColor						m_background;
	InternalPens *				m_pens;
	InternalStringItems *		m_stringItems;
	QString						m_firstLabel;
	QString						m_secondLabel;
	/*! The labels in drawing order: first belongs to P[0]. */
	QString						m_drawFirstLabel;
	QString						m_drawSecondLabel;
	bool						m_drawDimensions;
	bool						m_drawLayerNames;
	bool						m_drawBoundaryLabels;
	int							m_markedLayer;
	bool						m_changed;
	/*! 0 mm, 1 cm, 2 m. */
	int							m_lengthUnit;
};

} // namespace QtVela

#endif // QtVela_ConstructionGraphicsSceneBaseH
