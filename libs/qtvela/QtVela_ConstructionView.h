#ifndef QtVela_ConstructionViewH
#define QtVela_ConstructionViewH

#include <array>

#include <QColor>
#include <QGraphicsView>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include "QtVela_ConstructionGraphicsSceneBase.h"
#include "QtVela_Export.h"

class QIODevice;
class QPrinter;

namespace QtVela {

/*! Shows the cross-section of a one-dimensional construction, keeps it fitted to the widget's
	size, lets the user select a layer with the mouse and renders the same drawing onto a printer,
	into a pixmap or as SVG. The layers go in with setData(), which replaces the scene: markers,
	background and the marked layer set before are lost then. GUI thread only.
*/
class QTVELA_EXPORT ConstructionView : public QGraphicsView {
	Q_OBJECT
public:
	/*! Suggested colours of new layers. */
	static const std::array<QColor, 12> ColorList;

	explicit ConstructionView(QWidget * parent = nullptr);
	~ConstructionView() override;

	/*! Replaces the scene by one of the orientation ('horizontal': layers side by side, else
		stacked with the first layer at the bottom) and draws the layers. 'device' (where texts are
		measured) must not be null. 'visibleItems': bit 0 dimension chain, bit 1 layer names, bit 2
		boundary labels.
	*/
	void setData(QPaintDevice * device, const QList<ConstructionLayer> & layers, double resolution,
				 int visibleItems, bool horizontal);
	/*! Draws the scene into the viewport (margin 5 all around) when something changed. */
	void updateView();
	/*! Forgets the layers and empties the scene. */
	void clear();

	/*! Modifiers of the scene; they show at the next updateView() or resize. */
	void setBackground(const QColor & color);
	void markLayer(int index);
	void setAreaMarker(const ConstructionGraphicsSceneBase::AreaMarker & marker);
	void removeAreaMarker();
	/*! Adds a marker line and redraws. */
	void addLinemarker(double position, const QPen & pen, const QString & text);
	/*! Removes the marker lines and redraws. */
	void clearLineMarkers();
	/*! The colour of the layer with this index (caller order); other indices are ignored. */
	void changeLayerColor(int index, const QColor & color);
	/*! Deselects every layer rectangle. */
	void deselectItems();

	/*! Sets the printer to A2 and paints the drawing onto it (the view's own scene stays). */
	void print(QPrinter * printer);
	/*! The drawing as a picture as wide as the paint rectangle of an A2 page at screen
		resolution, in the widget's aspect ratio, on white.
	*/
	QPixmap createPixmap();
	/*! Writes the drawing as SVG (size as createPixmap()) to 'device'. */
	void createSvg(QIODevice * device);

	/*! Item data of the selected layer rectangle (-1: none). In the vertical orientation indices
		count from the top layer.
	*/
	int selectedLayer() const { return m_selectedLayer; }
	const QList<ConstructionLayer> & layers() const { return m_layers; }
	/*! The current scene (null before the first setData()). */
	ConstructionGraphicsSceneBase * constructionScene() const { return m_scene; }
	bool isHorizontal() const { return m_horizontal; }

	/*! Boundary labels, given to the scene at every drawing. */
	QString						m_firstLabel;
	QString						m_secondLabel;
	/*! Rotated boundary labels (horizontal orientation), given to the scene at every drawing. */
	bool						m_verticalBoundaryLabels;

public slots:
	/*! Selects the layer rectangle with this item data and announces it; nothing is selected
		when no layer has it.
	*/
	void selectLayer(int index);

signals:
	void layerSelected(int index);
	void layerDoubleClicked(int index);
	/*! The scene was drawn again for a new size; 'rect' is its frame. */
	void resized(QRect rect);

protected:
	void mousePressEvent(QMouseEvent * event) override;
	void mouseDoubleClickEvent(QMouseEvent * event) override;
	void paintEvent(QPaintEvent * event) override;
	void resizeEvent(QResizeEvent * event) override;

	/*! A new scene of the view's orientation (on screen) on 'device'. */
	ConstructionGraphicsSceneBase * createScene(QPaintDevice * device) const;
	/*! The frame of the scene in a widget of that size. */
	QRect frameFor(const QSize & size) const;

	QList<ConstructionLayer>			m_layers;
	ConstructionGraphicsSceneBase *		m_scene;
	int									m_frameMargin;
	QPaintDevice *						m_device;
	double								m_resolution;
	int									m_selectedLayer;
	int									m_visibleItems;
	bool								m_horizontal;

private slots:
	void sceneSelectionChanged();
	void sceneDoubleClicked();

private:
	/*! The first selectable layer rectangle under the widget position, or null. */
	QGraphicsItem * layerAt(const QPoint & pos) const;
	/*! Selects 'item' alone (z value 1) with the scene's signals blocked, then announces it. */
	void selectItem(QGraphicsItem * item);
	/*! The picture size of print(), createPixmap() and createSvg() for a printer. */
	QSize pictureSize(QPrinter & printer) const;
	/*! Draws a fresh scene of the stored data into 'device' at 'size'. */
	void renderInto(QPaintDevice * device, const QSize & size);
};

} // namespace QtVela

#endif // QtVela_ConstructionViewH
