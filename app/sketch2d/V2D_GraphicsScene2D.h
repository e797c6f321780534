#ifndef V2D_GraphicsScene2DH
#define V2D_GraphicsScene2DH

#include <map>
#include <vector>

#include <QColor>
#include <QGraphicsScene>
#include <QList>
#include <QPoint>
#include <QRectF>
#include <QString>

#include "V2D_AreaStyle.h"
#include "V2D_Edge.h"
#include "V2D_MaterialAssignment.h"
#include "V2D_MeasurementChain.h"
#include "V2D_MeasurementChainInfo.h"
#include "V2D_MeasurementChainProperties.h"
#include "V2D_ObjectsVisibility.h"
#include "V2D_SceneOptions.h"

class QGraphicsItem;
class QPaintDevice;
class TiXmlElement;

namespace V2D {

class AreaAssignmentGraphicsItem;
class ConstructionViewSetup2D;
class DataCollection2D;
class MaterialAssignmentGraphicsItem;
class MeasurementChainGraphicsItem;

/*! Styles of areas keyed by the name of the assigned definition. */
typedef std::map<QString, AreaStyle> AreaStyleMap;

/*! The graphics scene of the construction sketch: one item per material assignment, edges of
	interfaces, contact conditions and material boundaries, styled areas of field conditions,
	initial conditions, outputs and marked areas, and one dimension line per measurement chain,
	over a background with the lines of the element grid.

	Two kinds: the on-screen scene of the sketch widget, which the user edits (rows grow
	upwards, the view turns its y axis), and the report scene of a printed sketch (rows of the
	grid mirrored, scale 1, scene rectangle equal to the frame rectangle).

	Scene coordinates are grid millimetres times the scale factor. The scene points to the sketch
	data, which must outlive it: it reads the data and adds the generated edges (boundaries
	between materials and open material sides) to its edge list, after removing those of an
	earlier build.

	The measurement chains are held apart from their items: every rebuild keeps them and numbers
	their items anew. Label font size, line width and unit belong to this scene and are handed to
	its own chain items only.
*/
class GraphicsScene2D : public QGraphicsScene {
	Q_OBJECT
public:
	/*! Defaults, then setDataCollection(data), which builds all items. 'device' and 'data' are
		not owned; 'onScreen' is true for the sketch widget's scene.
	*/
	GraphicsScene2D(QPaintDevice * device, DataCollection2D * data, bool onScreen, QObject * parent = nullptr);
	~GraphicsScene2D() override;

	/*! Clears the scene, takes the colour maps of 'data' (may be null) and builds all items. */
	void setDataCollection(DataCollection2D * data);
	/*! Builds all items: materials (unless hidden) and their generated edges, edges, areas,
		measurement chains; then the scene rectangle. Without sketch data nothing happens.
	*/
	void createItems();
	/*! Creates the items of field-condition, initial-condition and output areas (larger areas
		first) and of the marked areas; warns when a group had records but none was valid.
	*/
	void createAreaAssignmentItemsFromConstruction();
	/*! Removes every measurement-chain item and creates one per chain again, numbered per
		orientation in list order.
	*/
	void createMeasurementChainItems();
	/*! Creates, sets up and adds the item of one chain; null without sketch data or grid. */
	MeasurementChainGraphicsItem * addMeasurementChainItem(const MeasurementChain & chain, int number);

	/*! 1 in a report scene; on screen the scale that fits the grid into a set frame rectangle. */
	double computeScaleFactor() const;
	/*! The scaled grid rectangle united with the measurement chains. */
	QRectF contentRect() const;
	/*! Fits the content into a scene rectangle of the current rectangle's aspect ratio (left of
		and centred on the content on screen, at its top-left in a report scene); nothing when the
		scene rectangle or the content has no positive width and height. The rectangle is moved, if
		need be, so that it holds all of the content.
	*/
	void fitSceneRect();

	/*! Prepares a report scene for the frame corners (both inclusive): device, label scale and
		frame rectangle, then the settings of 'setup' (scene options, label properties, area
		styles, measurement chains), then builds everything from 'data'. 'device' must not be null.
	*/
	void setupForReport(QPoint topLeft, QPoint bottomRight, QPaintDevice * device, DataCollection2D * data,
						const ConstructionViewSetup2D & setup);
	/*! As setupForReport() without settings, with label scale 1. 'scale' has no lasting effect. */
	void setup(QPoint topLeft, QPoint bottomRight, QPaintDevice * device, DataCollection2D * data, double scale);

	/*! Grid flag, colours and visibilities; the items stay until setObjectVisibilities(). */
	void setSceneOptions(const SceneOptions & options);
	/*! Replaces the chains by those 'infos' name in the sketch data; items are not touched. */
	void setMeasurementChains(const std::vector<MeasurementChainInfo> & infos);
	/*! The stored form of every chain, in list order. */
	std::vector<MeasurementChainInfo> measurementChainInfos() const;
	/*! The chains in the order they were added. */
	const std::vector<MeasurementChain> & measurementChains() const { return m_measurementChains; }

	/*! A new chain of that orientation (1 horizontal, 2 vertical) from the selected materials and
		then the selected edges; a status message when nothing is selected.
	*/
	void createMeasurementChain(int orientation);
	/*! Appends the chain, creates its numbered item and fits the scene rectangle. */
	void addMeasurementChain(const MeasurementChain & chain);
	/*! Removes the selected chains and their items, clears the selection and renumbers the
		remaining chain items in stacking order.
	*/
	void deleteSelectedMeasurementChains();
	/*! Looks every info up in the sketch data and adds the chain. */
	void importMeasurementChains(const std::vector<MeasurementChainInfo> & infos);
	/*! Selects the material and edge items of the chain's elements; nothing is deselected. */
	void selectMeasurementChainElements(const MeasurementChain & chain);
	/*! Records of the selected items of each kind, in the order of selectedItems(). */
	std::vector<MaterialAssignment> selectedMaterialAssignments() const;
	std::vector<Edge> selectedEdges() const;
	std::vector<MeasurementChain> selectedMeasurementChains() const;
	/*! Selects every material item of exactly that name. */
	void selectMaterialAssignmentItems(const QString & name);

	/*! Appends the element "GraphicsScene2D" with grid flag, colours and chains. */
	void writeXML(TiXmlElement * parent) const;
	/*! Reads grid flag, colours and chains from "GraphicsScene2D"; items are not rebuilt.
		Throws KOR::Exception (see readSceneXML()).
	*/
	void readXML(const TiXmlElement * element);

	/*! The strip beside one side of a material item in which its neighbours are looked for;
		empty without sketch data, grid or item and for other directions.
	*/
	QRectF neighbourSearchRect(const MaterialAssignmentGraphicsItem * item, int direction) const;
	/*! Appends the edges of one side of a material item to the sketch data: a boundary edge per
		neighbouring material, one open edge over the cells without neighbour.
	*/
	void createNeighbourEdgesOfSide(const MaterialAssignmentGraphicsItem * item, int direction);

	/*! Hands a status text of an item to the scene it lies in, if that is a sketch scene. */
	static void sendStatusMessage(QGraphicsScene * scene, const QString & message);

	bool gridVisible() const { return m_gridVisible; }
	const QColor & gridColor() const { return m_gridColor; }
	const QColor & backgroundColor() const { return m_backgroundColor; }
	/*! Stored only; no repaint. */
	void setGridColor(const QColor & color) { m_gridColor = color; }
	void setBackgroundColor(const QColor & color) { m_backgroundColor = color; }
	MeasurementChainProperties measurementChainProperties() const { return m_labelProperties; }
	const ObjectVisibilities & objectVisibilities() const { return m_visibilities; }
	DataCollection2D * dataCollection() const { return m_data; }
	int space() const { return m_labelProperties.m_space; }
	int fontSize() const { return m_labelProperties.m_fontSize; }
	int lineWidth() const { return m_labelProperties.m_lineWidth; }
	const QString & unit() const { return m_labelProperties.m_unit; }
	bool isOnScreen() const { return m_onScreen; }
	QPaintDevice * paintDevice() const { return m_paintDevice; }
	double scaleFactor() const { return m_scaleFactor; }
	double labelScaleFactor() const { return m_labelScaleFactor; }
	const QRectF & frameRect() const { return m_frameRect; }
	const AreaStyleMap & outputStyles() const { return m_outputStyles; }
	const AreaStyleMap & sourceStyles() const { return m_sourceStyles; }
	const AreaStyleMap & initialStyles() const { return m_initialStyles; }

	/*! The area style for 'name': its entry in 'styles', else the default style in its colour
		from 'colors', else the default style (yellow, alpha 120, backward hatching, visible).
	*/
	static AreaStyle lookupStyle(const QString & name, const AreaStyleMap & styles,
								 const std::map<QString, QColor> & colors);

signals:
	/*! A status text (hovered item kind, hints). */
	void statusMessageChanged(QString message);

public slots:
	void setGridVisible(bool visible);
	void setFontSize(int fontSize);
	void setLineWidth(int lineWidth);
	void setUnit(const QString & unit);
	void setSpace(int space);
	void setMCProperties(V2D::MeasurementChainProperties properties);
	void setAreaStyles(std::map<QString, V2D::AreaStyle> outputStyles, std::map<QString, V2D::AreaStyle> sourceStyles,
					   std::map<QString, V2D::AreaStyle> initialStyles);
	void setObjectVisibilities(V2D::ObjectVisibilities newObjectVisibilities);
	void receiveStatusMessage(QString message);

protected:
	void drawBackground(QPainter * painter, const QRectF & rect) override;
	void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
	void mouseReleaseEvent(QGraphicsSceneMouseEvent * event) override;
	void mouseDoubleClickEvent(QGraphicsSceneMouseEvent * event) override;
	void keyReleaseEvent(QKeyEvent * event) override;

private:
	/*! Places a rectangle item over a cell range. */
	void placeRectItem(QGraphicsRectItem * item, int xStart, int yStart, int xEnd, int yEnd) const;
	/*! The edge items of the sketch data's edge list. */
	void createEdgeItems();
	/*! The generated edges of every material item. */
	void createGeneratedEdges();
	/*! Hands the label properties to one chain item. */
	void applyLabelProperties(MeasurementChainGraphicsItem * item) const;
	/*! The chain items of the scene, in descending stacking order. */
	QList<MeasurementChainGraphicsItem *> chainItems() const;

	bool								m_gridVisible = true;
	QColor								m_gridColor = QColor(Qt::lightGray);
	QColor								m_backgroundColor = QColor(Qt::white);
	DataCollection2D *					m_data = nullptr;
	std::vector<MeasurementChain>		m_measurementChains;
	QPaintDevice *						m_paintDevice;
	bool								m_onScreen;
	MeasurementChainProperties			m_labelProperties;
	AreaStyleMap						m_outputStyles;
	AreaStyleMap						m_sourceStyles;
	AreaStyleMap						m_initialStyles;
	std::map<QString, QColor>			m_outputColors;
	std::map<QString, QColor>			m_sourceColors;
	std::map<QString, QColor>			m_initialColors;
	QRectF								m_frameRect = QRectF(0, 0, 0, 0);
	double								m_scaleFactor = 1.0;
	double								m_labelScaleFactor = 1.0;
	ObjectVisibilities					m_visibilities = {{ OV_Shown, OV_Shown, OV_Shown, OV_Shown, OV_Shown, OV_Shown }};
};

} // namespace V2D

#endif // V2D_GraphicsScene2DH
