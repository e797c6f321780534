/*
 * Turns a measurement chain into a dimension line with ticks and labels. updateGeometry() is the
 * centre: it derives tick coordinates, line and item position from chain, grid, scale, font size,
 * distance and running number, and the setters of these values call it again. boundingRect() and
 * paint() only use its results, in item coordinates whose axis along the chain is that of the
 * scene. The on-screen flag decides signs, spacing and text orientation throughout, because the y
 * axis points up in one mode and down in the other.
 */
#include "V2D_MeasurementChainGraphicsItem.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

#include <QtVela_Locale.h>

#include "V2D_GraphicsScene2D.h"

namespace V2D {

namespace {

/*! Sorts ascending and drops repeated values. */
void sortUnique(std::vector<double> & values) {
	// The order matters: std::unique() removes only neighbouring repeats. Values are compared
	// exactly, so coordinates that differ by a rounding error stay two ticks.
	std::sort(values.begin(), values.end());
	values.erase(std::unique(values.begin(), values.end()), values.end());
}

/*! Millimetres per label unit: "mm" 1, "cm" 10, any other text means metres. */
double millimetresPerUnit(const QString & unit) {
	if (unit == QLatin1String("mm"))
		return 1;
	if (unit == QLatin1String("cm"))
		return 10;
	return 1000;
}

} // namespace


MeasurementChainGraphicsItem::MeasurementChainGraphicsItem(const MeasurementChain & chain, const SketchGrid & grid,
														   bool onScreen, int number, double scale, double labelScale) :
	m_grid(grid),
	m_chain(chain),
	m_scale(scale),
	m_onScreen(onScreen),
	m_labelScale(std::max(labelScale, 0.1)),
	m_tickHalfLength(5 * scale)
{
	// The number must be stored before updateGeometry(), which multiplies the offset by it. Only
	// the counter of the chain's own orientation is set; the other stays 0.
	if (chain.orientation() == MeasurementChain::MC_Vertical)
		m_verticalNumber = number;
	else if (chain.orientation() == MeasurementChain::MC_Horizontal)
		m_horizontalNumber = number;
	updateGeometry();
	setFlag(QGraphicsItem::ItemIsSelectable);
	setFlag(QGraphicsItem::ItemIsFocusable);
	setAcceptHoverEvents(true);
	setZValue(999);
}


void MeasurementChainGraphicsItem::setIndex(int number) {
	if (m_chain.orientation() == MeasurementChain::MC_Vertical)
		m_verticalNumber = number;
	else
		m_horizontalNumber = number;
	updateGeometry();
}


int MeasurementChainGraphicsItem::index() const {
	return m_chain.orientation() == MeasurementChain::MC_Vertical ? m_verticalNumber : m_horizontalNumber;
}


void MeasurementChainGraphicsItem::setDistance(int distance) {
	m_distance = distance;
	updateGeometry();
}


// Hides the non-virtual QGraphicsItem::setScale(): called through a base pointer, that one would
// transform the item instead of recomputing its ticks.
void MeasurementChainGraphicsItem::setScale(double scale) {
	m_scale = scale;
	updateGeometry();
}


void MeasurementChainGraphicsItem::setFontSize(int fontSize) {
	m_fontSize = fontSize;
	updateGeometry();
}


// A repaint is enough, as neither the position nor the bounding rectangle depends on the line
// width.
void MeasurementChainGraphicsItem::setLineWidth(int lineWidth) {
	m_lineWidth = lineWidth;
	update();
}


void MeasurementChainGraphicsItem::setUnit(const QString & unit) {
	m_unit = unit;
	m_unitFactor = millimetresPerUnit(unit);
	update();
}


// Rounds to the step first and then trims the text. In "m", 1234.6 mm becomes 1.2346, rounds to
// 1.235 and gives "1.235" with a point as separator; 2500 mm gives "2.500" and then "2.5".
QString MeasurementChainGraphicsItem::formatLength(double millimetres, const QString & unit) {
	const double factor = millimetresPerUnit(unit);
	const bool fine = factor < 1000;
	const int decimals = fine ? 2 : 3;
	const double step = fine ? 0.01 : 0.001;
	double v = millimetres / factor;
	// Tiny values are set to a plain 0 before and after rounding, since rounding a small negative
	// value yields a negative zero that could print with a sign.
	if (std::fabs(v) < 1e-12)
		v = 0;
	else {
		v = std::round(v / step) * step;	// halves away from zero
		if (std::fabs(v) < 1e-12)
			v = 0;
	}
	// the decimal separator of the user's language, as in the reports that print the sketch
	const QtVela::Locale locale;
	const QString point = locale.decimalPoint();
	QString text = locale.toString(v, 'f', decimals);
	// Zeros are cut only behind the separator: "100.00" shrinks to "100.", where the loop stops,
	// and then to "100". Without the separator test, the zeros of the whole number would go too.
	while (text.contains(point) && text.endsWith(locale.zeroDigit()))
		text.chop(1);
	if (text.endsWith(point))
		text.chop(point.size());
	if (text == locale.negativeSign() + locale.zeroDigit())
		text = locale.zeroDigit();
	return text;
}


void MeasurementChainGraphicsItem::updateGeometry() {
	// also in report scenes: the scene's index must learn the new extent
	prepareGeometryChange();
	m_positions.clear();
	m_lengths.clear();
	// Clears the old line first, so that a chain without extent does not keep its former one after
	// the early return below.
	setLine(QLineF());

	// Keeps the divisions below away from zero. Label space is divided by the scale because the
	// offset is in millimetres and is multiplied by the scale again when the item is placed.
	const double s = std::max(m_scale, 0.001);
	const double f = m_fontSize;
	int labelSpace;
	int minimumDistance;
	if (m_onScreen) {
		labelSpace = static_cast<int>(std::ceil((2.8 * f + 5 + 4) / s));
		minimumDistance = 20;
	}
	else {
		labelSpace = static_cast<int>(std::ceil((2 * f * m_labelScale + 5 + 4) / s));
		minimumDistance = 0;
	}
	// With font size 10, scale 1, label scale 1 and distance 15, the screen needs 37 for labels
	// and at least 20 as spacing, so d is 57; a report needs 29 + 15 = 44.
	const int d = labelSpace + std::max(minimumDistance, m_distance);
	// Only horizontal chains in a report go in the positive direction: there y points down and the
	// base is the grid's full height, so adding d leads below the construction.
	m_offset = (!isHorizontal() || m_onScreen) ? -d : d;
	const double base = m_onScreen ? 0.0 : m_grid.totalRect().height();

	// the ticks: boundary coordinates of the chain's materials and edges
	const bool horizontal = isHorizontal();
	auto take = [this](double value) {
		m_lengths.push_back(value);
		m_positions.push_back(value * m_scale);
	};
	// Both parts are tested separately rather than through isMaterial() and isEdge(), so an
	// element with two valid records contributes the ticks of both.
	for (const MeasurementChainElement & element : m_chain.elements()) {
		const MaterialAssignment & material = element.materialAssignment();
		if (material.isValid()) {
			const QRectF r = m_grid.cellRect(material.m_xStart, material.m_yStart, material.m_xEnd, material.m_yEnd);
			if (horizontal) {
				take(r.left());
				take(r.right());
			}
			else {
				take(r.top());
				take(r.bottom());
			}
		}
		const Edge & edge = element.edge();
		if (edge.isValid()) {
			const QRectF r = m_grid.cellRect(edge.xStart(), edge.yStart(), edge.xEnd(), edge.yEnd());
			// the y of the row side that is drawn on top: the larger y on screen (the view turns
			// y upwards), the smaller one in a report scene (y downwards, rows mirrored)
			const double upperY = m_onScreen ? r.bottom() : r.top();
			const double lowerY = m_onScreen ? r.top() : r.bottom();
			// An edge lying along the chain gives its two ends, an edge across it a single tick:
			// for a cell range from x 0 to 300, a top edge gives 0 and 300, a right edge only 300.
			if (horizontal) {
				switch (edge.direction()) {
					case Edge::ED_Top:
					case Edge::ED_Bottom:
						take(r.left());
						take(r.right());
						break;
					case Edge::ED_Left:		take(r.left()); break;
					case Edge::ED_Right:	take(r.right()); break;
					default: break;
				}
			}
			else {
				switch (edge.direction()) {
					case Edge::ED_Left:
					case Edge::ED_Right:
						take(r.top());
						take(r.bottom());
						break;
					case Edge::ED_Top:		take(upperY); break;
					case Edge::ED_Bottom:	take(lowerY); break;
					default: break;
				}
			}
		}
	}
	// Adjoining parts share a boundary: 0 to 100 and 100 to 250 leave 0, 100, 250. A positive
	// scale keeps the order, so the same index means the same tick in both lists, which paint()
	// relies on.
	sortUnique(m_positions);
	sortUnique(m_lengths);
	if (!hasExtent())
		return;

	const double first = m_positions.front();
	const double last = m_positions.back();
	if (horizontal) {
		setLine(first, 0, last, 0);
		m_yPos = static_cast<int>((m_offset * m_horizontalNumber + base) * m_scale);
		setY(m_yPos);
	}
	else {
		setLine(0, first, 0, last);
		double x;
		if (!m_onScreen)
			x = m_offset * m_verticalNumber * m_scale;
		else {
			// Vertical chains on screen get an extra label space between neighbours. With the
			// values above, labelSpace2 is 33, so the first chain stands at -57 and the second at
			// -(33 + 57 + 57) = -147. Numbers below 1 are placed like 1.
			const int labelSpace2 = static_cast<int>(std::ceil((2.4 * f + 5 + 4) / s));
			const int n = std::max(m_verticalNumber, 1);
			const double sign = m_offset < 0 ? -1.0 : 1.0;
			x = ((n - 1) * (labelSpace2 + d) + d) * sign * m_scale;
		}
		m_xPos = static_cast<int>(x);
		setX(m_xPos);
	}
}


bool MeasurementChainGraphicsItem::hasExtent() const {
	return m_positions.size() >= 2 && m_lengths.size() >= 2 && m_positions.back() - m_positions.front() > 0.001;
}


QRectF MeasurementChainGraphicsItem::boundingRect() const {
	if (m_positions.size() < 2)
		return QRectF(0, 0, 0, 0);
	double e;
	// Half the band's width: with font size 10 and scale 1 it is 25 on screen; in a report with
	// label scale 1 it is 12, and it never exceeds 45 there.
	if (m_onScreen)
		e = std::max(2.5 * m_fontSize, m_tickHalfLength);
	else
		e = std::min(45.0, std::max(1.2 * m_fontSize * m_labelScale, m_tickHalfLength));
	const double first = m_positions.front();
	const double last = m_positions.back();
	if (isHorizontal())
		return QRectF(first, -e, last - first, 2 * e);
	return QRectF(-e, first, 2 * e, last - first);
}


// The whole band reacts to the mouse, not just the thin line that the base class would offer.
QPainterPath MeasurementChainGraphicsItem::shape() const {
	QPainterPath path;
	path.addRect(boundingRect());
	return path;
}


void MeasurementChainGraphicsItem::paint(QPainter * painter, const QStyleOptionGraphicsItem * /*option*/,
										 QWidget * /*widget*/)
{
	if (!hasExtent())
		return;
	painter->save();
	QPen pen(QColor::fromString("black"), m_lineWidth, isSelected() ? Qt::DashLine : Qt::SolidLine);
	pen.setCosmetic(true);
	painter->setPen(pen);
	painter->drawLine(line());

	// labels of a fixed size on screen, of the printed label size in reports
	const QTransform & t = painter->transform();
	// Device pixels per item unit. Dividing by it cancels the zoom: font size 10 at zoom 2 gives a
	// height of 5 units, which is 10 pixels again. The lower limit avoids a division by zero.
	const double v = std::max({ std::fabs(t.m11()), std::fabs(t.m22()), 0.001 });
	double h = m_onScreen ? m_fontSize / v : std::max(12.0, 2.2 * m_fontSize * m_labelScale) / v;
	// The pixel size is cut to an integer below and must stay positive, so the height may not fall
	// under 1.
	if (h <= 1)
		h = 1;
	QFont font = painter->font();
	font.setPixelSize(static_cast<int>(h));
	painter->setFont(font);
	m_textHeight = h;
	const QFontMetricsF metrics(font, painter->device());

	const bool horizontal = isHorizontal();
	// across the chain, labels lie on the side away from the construction
	double sign;
	if (horizontal)
		sign = ((m_offset < 0 && m_onScreen) || (m_offset >= 0 && !m_onScreen)) ? 1.0 : -1.0;
	else
		sign = m_onScreen ? -1.0 : 1.0;
	// Border k of the label rows, counted outwards from the line. For h = 10 and sign 1,
	// horizontal borders lie at 2.5, 12.5, 22.5 and vertical ones at 0, 10, 20.
	auto across = [&](int k) {
		return horizontal ? (k * h + h / 4) * sign : k * h * sign;
	};

	std::vector<QRectF> drawn;
	const double tick = m_tickHalfLength;
	for (std::size_t i = 0; i < m_positions.size(); ++i) {
		const double p = m_positions[i];
		if (horizontal)
			painter->drawLine(QPointF(p, -tick), QPointF(p, tick));
		else
			painter->drawLine(QPointF(-tick, p), QPointF(tick, p));
		// The tick is already drawn; a label needs a predecessor at a smaller position. Leaving
		// here, before the inner save(), keeps save() and restore() paired.
		if (i == 0 || !(m_positions[i - 1] < p) || i >= m_lengths.size())
			continue;

		// Uses the millimetre list, so the label does not change with the scale.
		const QString text = formatLength(m_lengths[i] - m_lengths[i - 1]);
		painter->save();
		// Afterwards the first coordinate runs along the chain and the second across it. For
		// vertical chains, a point (a, b) lands on (b, a) on screen and on (-b, a) in a report, so
		// the opposite signs chosen above both lead to the left. The flip cancels the view's
		// upward y axis, which would mirror the text.
		if (horizontal) {
			if (m_onScreen)
				painter->scale(1, -1);
		}
		else if (m_onScreen) {
			painter->scale(1, -1);
			painter->rotate(270);
		}
		else
			painter->rotate(90);

		const QSizeF textSize = metrics.boundingRect(text).size();
		QRectF band;
		QRectF textRect;
		// Tries up to four rows outwards until the centred text meets no earlier label. If all
		// four collide, the text stays in the fourth.
		for (int k = 1; k <= 4; ++k) {
			band = QRectF(QPointF(m_positions[i - 1], across(k - 1)), QPointF(p, across(k))).normalized();
			textRect = QRectF(QPointF(0, 0), textSize);
			textRect.moveCenter(band.center());
			const bool collides = std::any_of(drawn.begin(), drawn.end(),
											  [&](const QRectF & r) { return r.intersects(textRect); });
			if (!collides)
				break;
		}
		QRectF covered;
		// The union gives the text its full room when the interval is narrower: a text 30 wide
		// over an interval of 10 gets a rectangle 30 wide around the same centre.
		painter->drawText(band.united(textRect), Qt::AlignCenter, text, &covered);
		// The rectangle is in the transformed coordinates, which are the same for each label of
		// the chain, so later labels can be compared with it directly.
		drawn.push_back(covered);
		painter->restore();
	}
	painter->restore();
}


void MeasurementChainGraphicsItem::hoverEnterEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QStringLiteral("MeasurementChain"));
	QGraphicsLineItem::hoverEnterEvent(event);
}


void MeasurementChainGraphicsItem::hoverLeaveEvent(QGraphicsSceneHoverEvent * event) {
	GraphicsScene2D::sendStatusMessage(scene(), QString());
	QGraphicsLineItem::hoverLeaveEvent(event);
}


// The base handler is not called, so a press does not select an unselected chain here. In a scene
// that is not a GraphicsScene2D the cast gives null and the press has no effect.
void MeasurementChainGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent * /*event*/) {
	if (!isSelected())
		return;
	GraphicsScene2D * sketchScene = qobject_cast<GraphicsScene2D *>(scene());
	if (sketchScene != nullptr)
		sketchScene->selectMeasurementChainElements(m_chain);
}


// Moves the item only across its direction, so the ticks stay aligned with the construction.
// m_xPos and m_yPos are left alone, and the next updateGeometry() of a chain with extent puts the
// item back.
void MeasurementChainGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent * event) {
	if (event->modifiers() & Qt::ControlModifier) {
		if (isHorizontal())
			setY(event->scenePos().y());
		else
			setX(event->scenePos().x());
		event->accept();
	}
	if (scene() != nullptr)
		scene()->update();
}

} // namespace V2D

