/*
 * Prepares and redraws a scene that shows the layers of a construction. setup() is the entry: it
 * returns early when frame, layers and visible items are the same and m_changed is not set;
 * otherwise it clears the scene, rebuilds pens and caption, and calls calculatePositions() and the
 * drawing methods. The setters for markers, background and print fonts just store their value and
 * raise m_changed, so they take effect at the next setup(). fillPositions() turns layer widths
 * into boundaries, against which createDimensionLabels() checks its texts.
 */
#include "QtVela_ConstructionGraphicsSceneBase.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGraphicsTextItem>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QTextDocument>

#include "QtVela_Assert.h"
#include "QtVela_GraphicsSceneHelpers.h"
#include "QtVela_GraphicsTextItemInRect.h"
#include "QtVela_Locale.h"
#include "QtVela_TextFrame.h"

namespace QtVela {

namespace {

/*! Layer lists that draw the same: widths within 0.0001 m, same names, colours and ids (the
	hatching is not compared).
*/
bool sameLayers(const QList<ConstructionLayer> & a, const QList<ConstructionLayer> & b) {
	if (a.size() != b.size())
		return false;
	for (int i = 0; i < a.size(); ++i) {
		if (std::fabs(a[i].m_width - b[i].m_width) > 0.0001 || a[i].m_name != b[i].m_name
			|| a[i].m_color != b[i].m_color || a[i].m_id != b[i].m_id)
			return false;
	}
	return true;
}

} // namespace


// Reads the resolution and the screen flag from the scene, so it has to run again when the
// resolution or the background changes. Surface and edge pens are fixed at 2 and 1 on the screen
// and scale elsewhere: factor 10 gives 3 and 2.
void ConstructionGraphicsSceneBase::InternalPens::setPens(const QColor & background) {
	const double r = m_scene->m_resolution;
	const bool onScreen = m_scene->m_onScreen;
	m_dimLinePen = QPen(contrastColor(background, onScreen ? QColor(Qt::gray) : QColor(Qt::black)));
	// The width stays 1 up to factor 10 and then grows; factor 20 gives 2.
	m_dimLinePen.setWidthF(std::max(1.0, 0.1 * r));
	m_surfacePen = QPen(contrastColor(background, Qt::black));
	m_surfacePen.setWidthF(onScreen ? 2 : 0.3 * r);
	m_edgePen = QPen(contrastColor(background, Qt::darkGray));
	m_edgePen.setWidthF(onScreen ? 1 : 0.2 * r);
	m_edgePen.setStyle(Qt::DashLine);
	m_hatchPen = QPen(onScreen ? contrastColor(background, Qt::white) : QColor(Qt::gray));
	m_hatchPen.setWidthF(std::max(1.0, 0.1 * r));
}


// The caption is an item of the scene, which owns and deletes it; the member just refers to it. It
// starts hidden.
void ConstructionGraphicsSceneBase::InternalStringItems::setStrings(const QColor & background) {
	QString unit;
	// The codes have to agree with convertUnit(): 0 is mm, 1 is cm, 2 is m.
	switch (m_scene->m_lengthUnit) {
		case 1: unit = QStringLiteral("cm"); break;
		case 2: unit = QStringLiteral("m"); break;
		default: unit = QStringLiteral("mm"); break;
	}
	const QString text = QApplication::translate("QtVela::ConstructionGraphicsSceneBase",
												 "Layer widths in [%1]").arg(unit);
	m_layerWidthCaption = m_scene->addText(text, m_scene->m_labelFont);
	m_layerWidthCaption->setVisible(false);
	m_layerWidthCaption->setDefaultTextColor(contrastColor(background, Qt::black));
}


ConstructionGraphicsSceneBase::ConstructionGraphicsSceneBase(bool onScreen, QPaintDevice * device, QObject * parent) :
	QGraphicsScene(parent),
	m_verticalBoundaryLabels(false),
	m_boundaryLabelSpace(0),
	m_totalWidth(0),
	m_textHeight(15),
	m_tickSize(3),
	m_onScreen(onScreen),
	m_resolution(1),
	m_scale(1),
	m_device(device),
	m_background(Qt::white),
	m_pens(new InternalPens(this)),
	m_stringItems(new InternalStringItems(this)),
	m_drawDimensions(true),
	m_drawLayerNames(true),
	m_drawBoundaryLabels(true),
	m_markedLayer(-1),
	m_changed(false),
	m_lengthUnit(1)
{
	QTVELA_ASSERT(m_device);
	m_screenDimFont = QApplication::font();
	m_printDimFont = m_screenDimFont;
	m_screenLabelFont = m_screenDimFont;
	m_printLabelFont = m_screenDimFont;
	m_screenDimFont.setPointSize(8);
	m_printDimFont.setPointSize(6);
	m_screenLabelFont.setPointSize(10);
	m_printLabelFont.setPointSize(8);
	m_dimFont = onScreen ? m_screenDimFont : m_printDimFont;
	m_labelFont = onScreen ? m_screenLabelFont : m_printLabelFont;
	// These first colours follow the style's window colour; a full setup() replaces them with ones
	// based on m_background.
	const QColor window = QApplication::style()->standardPalette().color(QPalette::Window);
	m_pens->setPens(window);
	m_stringItems->setStrings(window);
}


ConstructionGraphicsSceneBase::~ConstructionGraphicsSceneBase() {
	delete m_stringItems;
	delete m_pens;
}


void ConstructionGraphicsSceneBase::setup(QRect frame, QPaintDevice * device, double resolution,
										  const QList<ConstructionLayer> & layers, const QString & firstLabel,
										  const QString & secondLabel, int visibleItems)
{
	// The old flags are packed in the coding of visibleItems, where 5 means dimensions (1) and
	// boundary labels (4). This has to happen before the new flags are stored, or the comparison
	// below would not see a change.
	const int oldVisible = (m_drawDimensions ? 1 : 0) + (m_drawLayerNames ? 2 : 0) + (m_drawBoundaryLabels ? 4 : 0);
	m_drawDimensions = (visibleItems & 1) != 0;
	m_drawLayerNames = (visibleItems & 2) != 0;
	m_drawBoundaryLabels = (visibleItems & 4) != 0;

	QTVELA_ASSERT(device);
	m_resolution = resolution;
	m_device = device;
	// Cut to whole units and at least 3: factor 1 gives 3, factor 6 gives trunc(4.8) = 4.
	m_tickSize = 0.8 * resolution < 3 ? 3 : std::trunc(0.8 * resolution);

	const QRectF newFrame(frame);
	// m_changed stands in for the values stored by the setters, which are not compared here;
	// without it a new marker or background would not be drawn.
	if (sameRect(newFrame, m_frame) && sameLayers(layers, m_layers) && oldVisible == visibleItems && !m_changed) {
		m_firstLabel = firstLabel;
		m_secondLabel = secondLabel;
		return;
	}
	m_firstLabel = firstLabel;
	m_secondLabel = secondLabel;
	m_changed = false;
	m_dimFont = m_onScreen ? m_screenDimFont : m_printDimFont;
	m_labelFont = m_onScreen ? m_screenLabelFont : m_printLabelFont;

	{
		// Measured with the device and font chosen above, so the text height belongs to the device
		// that is drawn on.
		TextFrame measure(nullptr);
		measure.setDefaultFont(m_dimFont);
		measure.setText(QStringLiteral("T"));
		m_textHeight = measure.frameRect(m_device, -1).height();
	}

	// clear() also empties both layer lists, so they are assigned after it.
	clear();
	m_layers = layers;
	m_drawLayers = layers;
	m_drawFirstLabel = m_firstLabel;
	m_drawSecondLabel = m_secondLabel;
	m_frame = newFrame;
	m_pens->setPens(m_background);
	m_stringItems->setStrings(m_background);

	m_totalWidth = 0;
	for (const ConstructionLayer & layer : m_layers) {
		// The negated test catches NaN as well as zero and negative widths. The scene then stays
		// cleared, without a drawing.
		if (!(layer.m_width > 0))
			return;
		m_totalWidth += layer.m_width;
	}
	// an infinite width (or a sum beyond the doubles) has no scale to draw with
	if (m_layers.isEmpty() || !std::isfinite(m_totalWidth))
		return;

	calculatePositions();
	if (m_drawDimensions)
		drawDimensions();
	drawWall();
	drawMarkerLines();
	drawMarkerArea();

	setSceneRect(m_frame);
	emit changed(QList<QRectF>() << m_frame);
}


// Deletes the items, the caption among them, and creates a new hidden caption. Markers, labels and
// frame are kept. Since m_layers is empty afterwards, the next setup() with layers finds a
// difference and draws in full.
void ConstructionGraphicsSceneBase::clear() {
	QGraphicsScene::clear();
	m_stringItems->m_layerWidthCaption = nullptr;
	m_pens->setPens(m_background);
	m_stringItems->setStrings(m_background);
	m_layers.clear();
	m_drawLayers.clear();
}


QGraphicsTextItem * ConstructionGraphicsSceneBase::addText(const QString & text, const QFont & font) {
	QGraphicsTextItem * item = QGraphicsScene::addText(text, QFont());
	// The layout measures on this device, so the item's boundingRect() fits the device drawn on;
	// createDimensionLabels() relies on that. The scene owns the item, and the returned pointer is
	// valid until clear().
	item->document()->documentLayout()->setPaintDevice(m_device);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->setFont(font);
	item->setDefaultTextColor(contrastColor(m_background, Qt::black));
	return item;
}


GraphicsTextItemInRect * ConstructionGraphicsSceneBase::addTextInRect(const QString & text, const QFont & font) {
	GraphicsTextItemInRect * item = new GraphicsTextItemInRect(text, nullptr);
	addItem(item);
	item->document()->documentLayout()->setPaintDevice(m_device);
	setAlignment(item->document(), Qt::AlignVCenter);
	item->setFont(font);
	item->setBoxColor(Qt::white);
	item->setBoxPen(QPen(QBrush(Qt::black, Qt::SolidPattern), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
	// The text stands on its box, so the contrast is taken against the box colour and not against
	// m_background.
	item->setDefaultTextColor(contrastColor(item->boxColor(), Qt::black));
	return item;
}


GraphicsRectItemWithHatch * ConstructionGraphicsSceneBase::addHatchedRect(double x, double y, double w, double h,
																		   HatchingType type, int distance,
																		   const QPen & hatchPen, const QPen & pen,
																		   const QBrush & brush)
{
	// The type is meant for an upright rectangle. In one of 200 x 50, HT_Horizontal becomes
	// HT_Vertical and the reverse, and insulation is rotated below; a square keeps its type.
	if (w > h) {
		if (type == HT_Horizontal)
			type = HT_Vertical;
		else if (type == HT_Vertical)
			type = HT_Horizontal;
	}
	GraphicsRectItemWithHatch * item = new GraphicsRectItemWithHatch(type, distance);
	item->setRect(x, y, w, h);
	if (w > h && type == HT_Insulation)
		item->setRotated(true);
	// A default-constructed brush means that none was given, and the item keeps its own.
	if (brush != QBrush())
		item->setBrush(brush);
	item->setPen(pen);
	item->setHatchPen(hatchPen);
	addItem(item);
	return item;
}


// Widths are in metres: 0.24 gives 240 for unit 0, 24 for unit 1 and 0.24 for unit 2.
double ConstructionGraphicsSceneBase::convertUnit(double width) const {
	switch (m_lengthUnit) {
		case 0: return width * 1000;
		case 1: return width * 100;
		default: return width;
	}
}


QString ConstructionGraphicsSceneBase::dimLabel(double width) const {
	const double v = convertUnit(width);
	// the decimal separator of the user's language, as in the reports that print the drawing
	const Locale locale;
	// A fraction below a tenth is dropped: 24.05 is shown as 24, while 11.5 keeps its decimal.
	if (v - std::floor(v) < 0.1)
		return locale.toString(std::floor(v + 0.5), 'f', 0);
	return locale.toString(v, 'f', 1);
}


// Changes the drawing of a scene that is not on screen, since setup() copies the print fonts just
// for that case.
void ConstructionGraphicsSceneBase::setPrintFontSizes(int dimensionPoints, int labelPoints) {
	m_printDimFont.setPointSize(dimensionPoints);
	m_printLabelFont.setPointSize(labelPoints);
	m_changed = true;
}


void ConstructionGraphicsSceneBase::setBackground(const QColor & color) {
	// An equal colour leaves m_changed alone, which spares the next setup() a full rebuild;
	// markLayer() does the same.
	if (color == m_background)
		return;
	m_background = color;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::markLayer(int index) {
	if (index == m_markedLayer)
		return;
	m_markedLayer = index;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::setAreaMarker(const AreaMarker & marker) {
	m_areaMarker = marker;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::removeAreaMarker() {
	// Removal is stored as an empty range from 0 to 0.
	m_areaMarker.m_startPos = 0;
	m_areaMarker.m_endPos = 0;
	m_changed = true;
}


void ConstructionGraphicsSceneBase::addLinemarker(double position, const QPen & pen, const QString & text) {
	LineMarker marker;
	marker.m_pos = position;
	marker.m_pen = pen;
	marker.m_text = text;
	addLinemarker(marker);
}


void ConstructionGraphicsSceneBase::addLinemarker(const LineMarker & marker) {
	// Markers add up without a check for duplicates and outlast clear(); clearLineMarkers() drops
	// them.
	m_lineMarkers.append(marker);
	m_changed = true;
}


void ConstructionGraphicsSceneBase::clearLineMarkers() {
	if (m_lineMarkers.isEmpty())
		return;
	m_lineMarkers.clear();
	m_changed = true;
}


// Computes n + 1 boundaries for n layers, so that layer i reaches from m_positions[i] to
// m_positions[i + 1]. Widths of 0.1 and 0.2 in 400 units, starting at 0 without label space, give
// 0, 133 and 399: cutting to whole units loses less than one unit per layer.
void ConstructionGraphicsSceneBase::fillPositions(double start, double available) {
	const int n = m_drawLayers.size();
	m_positions.resize(static_cast<std::size_t>(n) + 1);
	m_positions[0] = start + m_boundaryLabelSpace;
	// setup() goes on to the drawing just with a finite total above zero, so this division is
	// defined there.
	m_scale = available / m_totalWidth;
	for (int i = 0; i < n; ++i)
		m_positions[i + 1] = m_positions[i] + std::trunc(m_drawLayers[i].m_width * m_scale);
}


int ConstructionGraphicsSceneBase::layerHatchDistance(double extent) const {
	// A twentieth of the extent, but at least three pen widths: with a pen of 1, an extent of 200
	// gives 10 and one of 40 gives 3.
	return std::max(static_cast<int>(3 * m_pens->m_hatchPen.widthF()), static_cast<int>(extent) / 20);
}

std::vector<ConstructionGraphicsSceneBase::LabelProperties> ConstructionGraphicsSceneBase::createDimensionLabels(
	double & height, bool & anyOutside)
{
	// The positions have to be filled for the current layers before this call, since the loop
	// reads them up to index n.
	const std::vector<double> & P = m_positions;
	const int n = static_cast<int>(m_drawLayers.size());
	const double t = m_tickSize;
	std::vector<LabelProperties> labels;
	// Both results are reset first, so an empty layer list gives height 0 and no label outside.
	height = 0;
	anyOutside = false;
	for (int i = 0; i < n; ++i) {
		LabelProperties label;
		label.m_text = dimLabel(m_drawLayers[i].m_width);
		label.m_item = addText(label.m_text, m_dimFont);
		label.m_rect = label.m_item->boundingRect();
		label.m_layerIndex = i;
		// One tick size is kept free at both ends: a layer from 100 to 133 with ticks of 3 leaves
		// 27, so a text 30 wide does not fit.
		label.m_fits = label.m_rect.width() <= std::trunc((P[i + 1] - P[i]) - 2 * t);
		anyOutside = anyOutside || !label.m_fits;
		height = std::max(height, label.m_rect.height());
		// The labels are in layer order, and their items are in the scene already but have not
		// been given a place.
		labels.push_back(label);
	}
	return labels;
}


} // namespace QtVela
