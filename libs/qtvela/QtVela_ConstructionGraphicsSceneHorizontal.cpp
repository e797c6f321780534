/*
 * Draws a wall with its layers side by side along x and its dimension chain underneath. The steps
 * share m_positions, the layer boundaries in x, and m_wallTop and m_wallBottom, the extent in y.
 * calculatePositions() has to run first because the other steps read these values.
 * drawDimensions() takes its room from the bottom of the wall, so it must come before whatever
 * draws down to m_wallBottom.
 */
#include "QtVela_ConstructionGraphicsSceneHorizontal.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsTextItem>
#include <QTextDocument>

#include "QtVela_GraphicsSceneHelpers.h"
#include "QtVela_GraphicsTextItemInRect.h"

namespace QtVela {

ConstructionGraphicsSceneHorizontal::ConstructionGraphicsSceneHorizontal(bool onScreen, QPaintDevice * device,
																		 QObject * parent) :
	ConstructionGraphicsSceneBase(onScreen, device, parent)
{
}


// Resets m_wallBottom to the full height, which drawDimensions() later reduces. Screen margins are
// fixed numbers, the others multiples of the resolution factor. For a frame at 0 with width 1000
// on screen, start is 40, end 950 and the label space 30, which leaves 950 - 40 - 60 = 850 for the
// layers.
void ConstructionGraphicsSceneHorizontal::calculatePositions() {
	const double x = m_frame.x();
	const double y = m_frame.y();
	const double w = m_frame.width();
	const double h = m_frame.height();
	const double r = m_resolution;
	double start;
	double end;
	if (m_onScreen) {
		m_wallTop = static_cast<int>(y + 5);
		m_wallBottom = static_cast<int>(h - 15);
		start = std::trunc(x) + 40;
		end = std::trunc(w) - 50;
		m_boundaryLabelSpace = std::max(10, static_cast<int>(0.03 * (std::trunc(w) - std::trunc(x))));
	}
	else {
		m_wallTop = static_cast<int>(y + 5 * r);
		m_wallBottom = static_cast<int>(y + h - 5 * r);
		start = std::trunc(x) + std::trunc(5 * r);
		end = std::trunc(w) - std::trunc(5 * r);
		m_boundaryLabelSpace = static_cast<int>(std::max(10 * r, 0.03 * (std::trunc(w) - std::trunc(x))));
	}
	// Has to precede fillPositions(), so that the layers get the room of labels that are not
	// drawn.
	if (!m_drawBoundaryLabels)
		m_boundaryLabelSpace = 0;
	fillPositions(start, end - start - 2 * m_boundaryLabelSpace);
}


// Works upwards from the old wall bottom: total line, layer line, new wall bottom. Each call
// shortens the wall again, so it may run only once after calculatePositions().
void ConstructionGraphicsSceneHorizontal::drawDimensions() {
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
	// Outside labels need one more text height between the two lines. With E = 385 and H = 20, c0
	// is 365 and c1 is 343, or 323 with an outside label; the wall then ends at 323 or 303.
	const double E = m_wallBottom;
	const double c0 = E - H;
	const double c1 = E - (anyOutside ? 3.1 : 2.1) * H;
	m_wallBottom = static_cast<int>(c1 - H);

	bool previous = false;
	double previousX = 0;
	double previousWidth = 0;
	for (const LabelProperties & label : labels) {
		const int i = label.m_layerIndex;
		const QRectF & b = label.m_rect;
		label.m_item->setFont(m_dimFont);
		label.m_item->setDefaultTextColor(textColor);
		setAlignment(label.m_item->document(), Qt::AlignVCenter);
		const double centre = P[i] + (P[i + 1] - P[i]) / 2;
		if (label.m_fits) {
			label.m_item->setPos(centre - b.width() / 2, c1 - b.height());
			continue;
		}
		// beyond the layer line, never over the previous outside label, with a leader line
		double x = centre - b.width() / 2;
		// Two labels 30 wide at centres 100 and 110 would start at 85 and 95; the second moves to
		// 85 + 30 = 115. Labels that fit are left out of this, as they stand above the layer line.
		if (previous)
			x = std::max(x, previousX + previousWidth);
		label.m_item->setPos(x, c1);
		addLine(QLineF(centre, c1, x + b.width() / 2, c1 + 2 * t), pen);
		previous = true;
		previousX = x;
		previousWidth = b.width();
	}

	const double m = (P[0] + P[n]) / 2;
	QGraphicsTextItem * total = addText(dimLabel(m_totalWidth), m_dimFont);
	total->setDefaultTextColor(textColor);
	const QRectF bt = total->boundingRect();
	total->setPos(std::trunc(m - bt.width() / 2), c0 - bt.height());

	QGraphicsTextItem * caption = m_stringItems->m_layerWidthCaption;
	caption->setVisible(true);
	caption->setPos(std::trunc(m - caption->boundingRect().width() / 2), c0 + t);

	addLine(QLineF(P[0] - t, c0, P[n] + t, c0), pen);
	addLine(QLineF(P[0] - t, c1, P[n] + t, c1), pen);

	const double v = std::trunc(std::floor(0.7 * t));
	// The wall now ends at c1 - H, so the extension lines start one tick size below it and do not
	// touch it.
	const double cs = std::trunc(c1 + t - H);
	auto slash = [&](double a, double c) { addLine(QLineF(a - v, c + v, a + v, c - v), pen); };
	for (int k = 0; k <= n; ++k) {
		const double a = std::trunc(P[k]);
		// Only the outer boundaries reach down to the total line, since they alone delimit the
		// total width.
		if (k == 0 || k == n) {
			addLine(QLineF(a, cs, a, c0 + t), pen);
			slash(a, c0);
		}
		else
			addLine(QLineF(a, cs, a, c1 + t), pen);
		slash(a, c1);
	}
}


void ConstructionGraphicsSceneHorizontal::drawWall() {
	const std::vector<double> & P = m_positions;
	const int n = m_drawLayers.size();
	const double A0 = m_wallTop;
	const double A1 = m_wallBottom;
	const double D = A1 - A0;
	// An index beyond the last layer counts as no mark, and a negative one never equals i.
	const int marked = m_markedLayer < n ? m_markedLayer : -1;

	for (int i = 0; i < n; ++i) {
		const ConstructionLayer & layer = m_drawLayers[i];
		const double extent = P[i + 1] - P[i];
		HatchingType type = static_cast<HatchingType>(layer.m_hatching);
		if (i == marked)
			type = HT_ObliqueLeftToRight;
		// every hatched layer on its own: a distance after its width, lines in contrast to its fill
		int distance = 0;
		// A copy, so that the contrast colour for one layer does not carry over to the next or to
		// the shared pen.
		QPen hatchPen = m_pens->m_hatchPen;
		if (type != HT_None) {
			distance = layerHatchDistance(extent);
			hatchPen.setColor(contrastColor(layer.m_color, Qt::black));
		}
		GraphicsRectItemWithHatch * rect = addHatchedRect(P[i], A0, extent, D, type, distance, hatchPen,
														  QPen(layer.m_color), QBrush(layer.m_color, Qt::SolidPattern));
		rect->setFlag(QGraphicsItem::ItemIsSelectable);
		rect->setData(0, i);

		if (m_drawLayerNames) {
			QGraphicsTextItem * name = addText(layer.m_name, m_dimFont);
			// The surface and edge lines are added later with the default Z value 0 and would
			// otherwise be painted over the name.
			name->setZValue(2);
			setAlignment(name->document(), Qt::AlignVCenter);
			name->setDefaultTextColor(contrastColor(layer.m_color, Qt::black));
			name->setTextWidth(D);
			name->setRotation(-90);
			const QRectF b = name->boundingRect();
			const double ideal = name->document()->idealWidth();
			// The rotated text runs upwards from its position. With A0 = 5, A1 = 305 and an ideal
			// width of 100 it starts at y = 205 and ends at 105, centred on the wall.
			name->setPos(std::trunc(P[i] + (extent - b.height()) / 2), std::trunc(A1 - (D - ideal) / 2));
			// Rotated, the text height lies across the layer: a name 18 high is hidden in a layer
			// of 20 and shown in one of 21.
			name->setVisible(extent - 2 > b.height());
		}
	}

	const int w4 = static_cast<int>(m_pens->m_edgePen.widthF());
	addLine(QLineF(P[0], A0, P[0], A1), m_pens->m_surfacePen);
	addLine(QLineF(P[n], A0, P[n], A1), m_pens->m_surfacePen);
	addLine(QLineF(P[0], A0 + w4, P[n], A0 + w4), m_pens->m_edgePen);
	addLine(QLineF(P[0], A1, P[n], A1), m_pens->m_edgePen);

	if (!m_drawBoundaryLabels)
		return;
	const QColor textColor = contrastColor(m_background, Qt::black);
	const double rightSpace = std::trunc(m_frame.width() - P[n]);
	if (m_verticalBoundaryLabels) {
		auto label = [&](const QString & text, double space, double offset) {
			QGraphicsTextItem * item = addText(text, m_labelFont);
			item->setDefaultTextColor(textColor);
			item->setTextWidth(D);
			setAlignment(item->document(), Qt::AlignHCenter | Qt::AlignVCenter);
			item->setRotation(-90);
			// The text width equals the wall height, so the centre alignment places the text along
			// the wall; only the position across it is computed here, from the document height.
			item->setPos((space - item->document()->size().height()) / 2 + offset, A1);
		};
		label(m_drawFirstLabel, P[0], 0);
		label(m_drawSecondLabel, rightSpace, P[n]);
	}
	else {
		auto label = [&](const QString & text, double space, double offset) {
			QGraphicsTextItem * item = addText(text, m_dimFont);
			item->setDefaultTextColor(textColor);
			setAlignment(item->document(), Qt::AlignVCenter);
			item->setTextWidth(space);
			item->setPos((space - item->document()->idealWidth()) / 2 + offset, A0 - 2);
		};
		label(m_drawFirstLabel, P[0], 0);
		label(m_drawSecondLabel, rightSpace, P[n]);
	}
}


void ConstructionGraphicsSceneHorizontal::drawMarkerLines() {
	const std::vector<double> & P = m_positions;
	const int last = static_cast<int>(P.back());
	const int first = static_cast<int>(P.front());
	double previousHeight = 0;
	for (int k = 0; k < m_lineMarkers.size(); ++k) {
		const LineMarker & marker = m_lineMarkers[k];
		// Tested before the casts below, because converting a double outside the range of int is
		// undefined.
		if (!drawable(marker.m_pos * m_scale))
			continue;
		QPen pen = marker.m_pen;
		pen.setWidthF(pen.widthF() * m_resolution);
		const int a = static_cast<int>(marker.m_pos * m_scale) + first;
		addLine(QLineF(a, m_wallBottom, a, m_wallTop), pen);
		if (marker.m_text.isEmpty())
			continue;
		// the text stays in the contrast of its own white box, whatever the background
		GraphicsTextItemInRect * item = addTextInRect(marker.m_text, m_labelFont);
		setAlignment(item->document(), Qt::AlignVCenter);
		const int iw = static_cast<int>(item->document()->idealWidth());
		int lx = a - iw / 2;
		// A label starting too far right is moved left by the excess as well. With last = 920,
		// space 30, a = 910 and iw = 20, lx = 900 exceeds 890 by 10 and becomes 890 - 10 = 880.
		if (lx > last - m_boundaryLabelSpace)
			lx = (a - iw) - (lx - last + m_boundaryLabelSpace);
		// Markers with an odd index go below the height of the last label drawn, so that close
		// neighbours do not cover each other. Markers without text count in k too.
		const double y = 0.75 * (m_wallBottom - m_wallTop) + m_wallTop + (k % 2 == 1 ? 2 + previousHeight : 0);
		item->setPos(lx, y);
		previousHeight = item->boundingRect().height();
	}
}


void ConstructionGraphicsSceneHorizontal::drawMarkerArea() {
	const AreaMarker & area = m_areaMarker;
	// Written as a negated condition so that NaN positions are rejected as well.
	if (!(area.m_startPos > 0 && area.m_endPos > 0 && area.m_startPos < area.m_endPos) || !drawable(m_scale * area.m_endPos))
		return;
	QPen pen = area.m_pen;
	pen.setWidthF(pen.widthF() * m_resolution);
	QPen hatchPen = m_pens->m_hatchPen;
	hatchPen.setColor(Qt::gray);
	const int x1 = static_cast<int>(area.m_startPos * m_scale);
	// The difference of two truncated ends, which keeps the right edge on the grid of the marker
	// lines. Scale 800 with 0.1 to 0.25 m gives x1 = 80, len = 120 and a hatch distance of at
	// least 6.
	const int len = static_cast<int>(m_scale * area.m_endPos) - x1;
	const int distance = std::max(static_cast<int>(3 * hatchPen.widthF()), len / 20);
	addHatchedRect(x1 + std::trunc(m_positions[0]), m_wallTop, len, m_wallBottom - m_wallTop, HT_Cross, distance,
				   hatchPen, pen, area.m_brush);
}

} // namespace QtVela
