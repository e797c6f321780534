/*
 * Draws a wall with its layers stacked along y, the caller's last layer on top, and the dimension
 * chain to its right. calculatePositions() turns the layer order round and sets the layer
 * boundaries and the left and right wall edges that the other steps read. drawDimensions() then
 * moves the right edge inwards, so it must precede the steps that draw across the wall. Marker
 * positions still count from the caller's first surface, now at the bottom, and are therefore
 * mirrored with the total width.
 */
#include "QtVela_ConstructionGraphicsSceneVertical.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsTextItem>
#include <QTextDocument>

#include "QtVela_GraphicsSceneHelpers.h"
#include "QtVela_GraphicsTextItemInRect.h"

namespace QtVela {

ConstructionGraphicsSceneVertical::ConstructionGraphicsSceneVertical(bool onScreen, QPaintDevice * device,
																	 QObject * parent) :
	ConstructionGraphicsSceneBase(onScreen, device, parent)
{
}


// Needs m_drawLayers and the two drawing labels freshly set in the caller's order, since a second
// call would turn them back. For a frame at 0 with height 600 and a text height of 15 on screen,
// start is 55, end 545 and the label space 30, which leaves 430 for the layers.
void ConstructionGraphicsSceneVertical::calculatePositions() {
	// drawn from the top: the caller's last layer and second label come first (on a working copy,
	// so that the change test still compares with the caller's order)
	std::reverse(m_drawLayers.begin(), m_drawLayers.end());
	std::swap(m_drawFirstLabel, m_drawSecondLabel);

	const double x = m_frame.x();
	const double y = m_frame.y();
	const double w = m_frame.width();
	const double h = m_frame.height();
	const double r = m_resolution;
	double start;
	double end;
	if (m_onScreen) {
		m_wallLeft = static_cast<int>(x + 5);
		m_wallRight = static_cast<int>(w - 5);
		start = std::trunc(y + 5) + 50;
		end = std::trunc(h - 5) - 50;
		m_boundaryLabelSpace = static_cast<int>(2 * m_textHeight);
	}
	else {
		m_wallLeft = static_cast<int>(x + 5 * r);
		m_wallRight = static_cast<int>(x + w - 5 * r);
		start = std::trunc(y + 5 * r) + std::trunc(5 * r);
		end = std::trunc(y + h - 5 * r) - std::trunc(5 * r);
		m_boundaryLabelSpace = static_cast<int>(10 * r);
	}
	if (!m_drawBoundaryLabels)
		m_boundaryLabelSpace = 0;
	fillPositions(start, end - start - 2 * m_boundaryLabelSpace);
}


// Lays the chain out leftwards from the old right edge. Texts are turned by -90 degrees, so their
// height takes up room in x and their width has to fit the layer in y.
void ConstructionGraphicsSceneVertical::drawDimensions() {
	setFont(m_dimFont);
	const std::vector<double> & P = m_positions;
	const int n = m_drawLayers.size();
	const double t = m_tickSize;
	const QPen & pen = m_pens->m_dimLinePen;
	const QColor textColor = contrastColor(m_background, Qt::black);

	std::vector<LabelProperties> labels;
	double H = 0;
	bool anyOutside = false;
	for (int i = 0; i < n; ++i) {
		LabelProperties label;
		label.m_text = dimLabel(m_drawLayers[i].m_width);
		label.m_item = addText(label.m_text, m_dimFont);
		label.m_rect = label.m_item->boundingRect();
		label.m_layerIndex = i;
		label.m_fits = label.m_rect.width() <= std::trunc((P[i + 1] - P[i]) - 2 * t);
		anyOutside = anyOutside || !label.m_fits;
		H = std::max(H, label.m_rect.height());
		labels.push_back(label);
	}
	const double E = m_wallRight;
	const double c0 = E - H;
	const double c1 = E - (anyOutside ? 3.1 : 2.1) * H;
	// Each call takes more off the wall, so calculatePositions() has to restore the edge before
	// the next one.
	m_wallRight = static_cast<int>(c1 - H);

	// a text rotated by -90 degrees at p covers x in [p.x, p.x + height], y in [p.y - width, p.y]
	bool previous = false;
	double previousY = 0;
	for (const LabelProperties & label : labels) {
		const int i = label.m_layerIndex;
		const QRectF & b = label.m_rect;
		label.m_item->setFont(m_dimFont);
		label.m_item->setDefaultTextColor(textColor);
		setAlignment(label.m_item->document(), Qt::AlignVCenter);
		label.m_item->setRotation(-90);
		const double centre = P[i] + (P[i + 1] - P[i]) / 2;
		if (label.m_fits) {
			label.m_item->setPos(c1 - b.height(), centre + b.width() / 2);
			continue;
		}
		double y = centre + b.width() / 2;
		// The text extends upwards from its position, so the label's own width is added, not the
		// previous one's. After a label ending at y = 115, one 40 wide at centre 110 moves from
		// 130 to 155 and covers 115 to 155.
		if (previous)
			y = std::max(y, previousY + b.width());
		label.m_item->setPos(c1, y);
		addLine(QLineF(c1, centre, c1 + 2 * t, y - b.width() / 2), pen);
		previous = true;
		previousY = y;
	}

	const double m = (P[0] + P[n]) / 2;
	QGraphicsTextItem * total = addText(dimLabel(m_totalWidth), m_dimFont);
	total->setDefaultTextColor(textColor);
	total->setRotation(-90);
	// The bounding rectangle is in item coordinates, so its width still runs along the text
	// despite the rotation.
	const QRectF bt = total->boundingRect();
	total->setPos(c0 - bt.height(), std::trunc(m + bt.width() / 2));

	QGraphicsTextItem * caption = m_stringItems->m_layerWidthCaption;
	caption->setVisible(true);
	caption->setRotation(-90);
	caption->setPos(c0 + t, std::trunc(m + caption->boundingRect().width() / 2));

	addLine(QLineF(c0, P[0] - t, c0, P[n] + t), pen);
	addLine(QLineF(c1, P[0] - t, c1, P[n] + t), pen);

	const double v = std::trunc(std::floor(0.7 * t));
	const double cs = std::trunc(c1 + t - H);
	// The coordinates are exchanged, yet the stroke still rises from lower left to upper right. A
	// tick size of 6 gives v = 4 and a stroke 8 wide and 8 high.
	auto slash = [&](double a, double c) { addLine(QLineF(c + v, a - v, c - v, a + v), pen); };
	for (int k = 0; k <= n; ++k) {
		const double a = std::trunc(P[k]);
		if (k == 0 || k == n) {
			addLine(QLineF(cs, a, c0 + t, a), pen);
			slash(a, c0);
		}
		else
			addLine(QLineF(cs, a, c1 + t, a), pen);
		slash(a, c1);
	}
}


void ConstructionGraphicsSceneVertical::drawWall() {
	const std::vector<double> & P = m_positions;
	const int n = m_drawLayers.size();
	const double A0 = m_wallLeft;
	const double A1 = m_wallRight;
	const double D = A1 - A0;
	// The index counts in drawing order, so 0 marks the top layer, which is the caller's last.
	const int marked = m_markedLayer < n ? m_markedLayer : -1;

	for (int i = 0; i < n; ++i) {
		const ConstructionLayer & layer = m_drawLayers[i];
		const double extent = P[i + 1] - P[i];
		HatchingType type = static_cast<HatchingType>(layer.m_hatching);
		if (i == marked)
			type = HT_ObliqueLeftToRight;
		int distance = 0;
		QPen hatchPen = m_pens->m_hatchPen;
		if (type != HT_None) {
			distance = 10;
			hatchPen.setColor(contrastColor(layer.m_color, Qt::black));
		}
		GraphicsRectItemWithHatch * rect = addHatchedRect(A0, P[i], D, extent, type, distance, hatchPen,
														  QPen(layer.m_color), QBrush(layer.m_color, Qt::SolidPattern));
		rect->setFlag(QGraphicsItem::ItemIsSelectable);
		// This index is also in drawing order: among three layers, 0 stands for the caller's layer
		// 2.
		rect->setData(0, i);

		if (m_drawLayerNames) {
			QGraphicsTextItem * name = addText(layer.m_name, m_dimFont);
			name->setZValue(2);
			setAlignment(name->document(), Qt::AlignVCenter);
			name->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
			name->setTextWidth(D);
			const QRectF b = name->boundingRect();
			const double ideal = name->document()->idealWidth();
			// Centres the name by its ideal width, as the item itself is as wide as the wall. With
			// A0 = 5, A1 = 305 and an ideal width of 100 it starts at 305 - 200 = 105 and ends at
			// 205.
			name->setPos(std::trunc(A1 - (D + ideal) / 2), std::trunc(P[i] + (extent - b.height()) / 2));
			name->setVisible(extent - 2 > b.height());
		}
	}

	// Moves the left edge line into the wall by the whole pen width; a pen thinner than 1 gives no
	// shift.
	const int w4 = static_cast<int>(m_pens->m_edgePen.widthF());
	addLine(QLineF(A0, P[0], A1, P[0]), m_pens->m_surfacePen);
	addLine(QLineF(A0, P[n], A1, P[n]), m_pens->m_surfacePen);
	addLine(QLineF(A0 + w4, P[0], A0 + w4, P[n]), m_pens->m_edgePen);
	addLine(QLineF(A1, P[0], A1, P[n]), m_pens->m_edgePen);

	if (!m_drawBoundaryLabels)
		return;
	// never rotated: the top label above the top surface, the other below the bottom surface
	const QColor textColor = contrastColor(m_background, Qt::black);
	auto label = [&](const QString & text, bool above) {
		QGraphicsTextItem * item = addText(text, m_dimFont);
		item->setDefaultTextColor(textColor);
		setAlignment(item->document(), Qt::AlignVCenter);
		const QRectF b = item->boundingRect();
		// Leaves a tenth of the text height between label and surface: 20 high, the upper one
		// starts 22 above P[0] and the lower one 2 below P[n].
		const double y = above ? P[0] - 1.1 * b.height() : P[n] + 0.1 * b.height();
		item->setPos((A0 + A1 - b.width()) / 2, y);
	};
	label(m_drawFirstLabel, true);
	label(m_drawSecondLabel, false);
}


void ConstructionGraphicsSceneVertical::drawMarkerLines() {
	const int first = static_cast<int>(m_positions.front());
	double previousWidth = 0;
	for (int k = 0; k < m_lineMarkers.size(); ++k) {
		const LineMarker & marker = m_lineMarkers[k];
		// The mirrored value is tested, as this is the one cast to int below.
		if (!drawable((m_totalWidth - marker.m_pos) * m_scale))
			continue;
		QPen pen = marker.m_pen;
		pen.setWidthF(pen.widthF() * m_resolution);
		// positions count from the bottom surface
		const int a = static_cast<int>((m_totalWidth - marker.m_pos) * m_scale) + first;
		addLine(QLineF(m_wallLeft, a, m_wallRight, a), pen);
		if (marker.m_text.isEmpty())
			continue;
		// the text stays in the contrast of its own white box, whatever the background
		GraphicsTextItemInRect * item = addTextInRect(marker.m_text, m_labelFont);
		setAlignment(item->document(), Qt::AlignVCenter);
		const QRectF b = item->boundingRect();
		// Labels share a line at a quarter of the wall width; those with an odd index move right
		// past the width of the last label drawn, so that close markers stay readable.
		const double x = (m_wallRight - m_wallLeft) / 4 + (k % 2 == 1 ? 2 + previousWidth : 0);
		item->setPos(x, a - static_cast<int>(b.height()) / 2);
		previousWidth = b.width();
	}
}


void ConstructionGraphicsSceneVertical::drawMarkerArea() {
	const AreaMarker & area = m_areaMarker;
	// Both ends are cast to int after mirroring, so both are tested.
	if (!(area.m_startPos > 0 && area.m_endPos > 0 && area.m_startPos < area.m_endPos)
		|| !drawable((m_totalWidth - area.m_startPos) * m_scale) || !drawable((m_totalWidth - area.m_endPos) * m_scale))
		return;
	QPen pen = area.m_pen;
	pen.setWidthF(pen.widthF() * m_resolution);
	QPen hatchPen = m_pens->m_hatchPen;
	hatchPen.setColor(Qt::gray);
	// Mirroring makes the end position the upper edge. A total of 0.5 m with an area from 0.125 to
	// 0.25 m at scale 1000 gives y1 = 250 and len = 375 - 250 = 125.
	const int y1 = static_cast<int>((m_totalWidth - area.m_endPos) * m_scale);
	const int len = static_cast<int>((m_totalWidth - area.m_startPos) * m_scale) - y1;
	const int distance = std::max(static_cast<int>(3 * hatchPen.widthF()), len / 20);
	addHatchedRect(m_wallLeft, y1 + std::trunc(m_positions[0]), m_wallRight - m_wallLeft, len, HT_Cross, distance,
				   hatchPen, pen, area.m_brush);
}

} // namespace QtVela
