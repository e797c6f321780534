/*
 * Shows a box at the cursor with an optional title and a row of icon and text for each visible
 * plot item that supplies data, plus a line through the cursor when a line rubber band is set.
 * boxRect() does the work: it fills m_layout with rows for the position, shortens texts and drops
 * rows to suit the canvas, and caches the resulting rectangle. trackerRect(), trackerMask() and
 * drawTracker() all go through it. Although const, it changes the shared rows, m_rowLimit and
 * m_textWidth, and drawBox() paints from these, so boxRect() must have run before.
 */
#include "Chl_PlotTracker.h"

#include <climits>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QStringList>

#include <qwt_dyngrid_layout.h>
#include <qwt_graphic.h>
#include <qwt_plot.h>
#include <qwt_plot_item.h>
#include <qwt_scale_map.h>

#include "Chl_TrackerItem.h"

namespace CHL {

namespace {

/*! Pixels between the box border and its content. */
const int BOX_MARGIN = 6;
/*! Pixels between the title line and the rows. */
const int TITLE_SPACING = 2;
/*! Pixels between icon and text of a row. */
const int ICON_SPACING = 4;
/*! Pixels Qwt's placement keeps between the box and the canvas edges. */
const int PLACEMENT_MARGIN = 5;

/*! The text kept to 'width' pixels in the font of 'metrics': each line that is wider broken at
	its blanks (with 'wrap'), and each line still wider (a single word) cut with "…".
*/
QString fittedText(const QString & text, const QFontMetricsF & metrics, int width, bool wrap) {
	const auto fits = [&metrics, width](const QString & s) { return metrics.horizontalAdvance(s) <= width; };
	const auto cut = [&metrics, width](const QString & s) { return metrics.elidedText(s, Qt::ElideRight, width); };
	QStringList lines;
	for (const QString & line : text.split('\n')) {
		if (fits(line) || !wrap) {
			lines << (fits(line) ? line : cut(line));
			continue;
		}
		QString current;
		// Greedy filling: with width 100, a blank of 5 and words of 60, 50 and 30 pixels, 60 + 5 +
		// 50 is too wide, so the first word gets its own line, and 50 + 5 + 30 = 85 makes the
		// second. Runs of blanks shrink to one.
		for (const QString & word : line.split(' ', Qt::SkipEmptyParts)) {
			const QString longer = current.isEmpty() ? word : current + ' ' + word;
			// The first word of a line is taken even when too wide; cut() shortens it once the
			// line is finished.
			if (current.isEmpty() || fits(longer)) {
				current = longer;
				continue;
			}
			lines << cut(current);
			current = word;
		}
		lines << cut(current);
	}
	return lines.join('\n');
}

/*! A copy of 'text' with the text 'content'. */
QwtText withText(const QwtText & text, const QString & content) {
	// Copying first keeps the font, colour and flags of the source; only the content and the
	// format change.
	QwtText copy = text;
	copy.setText(content, QwtText::PlainText);
	return copy;
}

} // namespace


// *** LayoutItem ***

PlotTracker::LayoutItem::LayoutItem(const PlotTracker * tracker) :
	m_tracker(tracker)
{
	Q_ASSERT(tracker != nullptr);
}


PlotTracker::LayoutItem::~LayoutItem() = default;


QwtText PlotTracker::LayoutItem::text() const {
	for (const QVariant & v : m_data)
		if (v.metaType() == QMetaType::fromType<QwtText>())
			return v.value<QwtText>();
	return QwtText();
}


// Fractional icon sizes are rounded up, so the reserved space is never smaller than the icon.
// Without an icon the size is invalid, which sizeHint() tests for.
QSize PlotTracker::LayoutItem::iconSize() const {
	for (const QVariant & v : m_data)
		if (v.metaType() == QMetaType::fromType<QwtGraphic>()) {
			const QSizeF s = v.value<QwtGraphic>().defaultSize();
			return QSize(static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height())));
		}
	return QSize();
}


void PlotTracker::LayoutItem::draw(QPainter * painter, const QRect & rect) const {
	int x = rect.left();
	for (const QVariant & v : m_data) {
		if (v.metaType() == QMetaType::fromType<QwtGraphic>()) {
			const QwtGraphic icon = v.value<QwtGraphic>();
			const QSizeF s = icon.defaultSize();
			const QRectF r(x, rect.top() + (rect.height() - s.height()) / 2, s.width(), s.height());
			icon.render(painter, r, Qt::KeepAspectRatio);
			x += static_cast<int>(std::ceil(s.width())) + ICON_SPACING;
		}
		else if (v.metaType() == QMetaType::fromType<QwtText>()) {
			const QwtText t = v.value<QwtText>();
			// QRect::right() is the last pixel inside, hence the + 1: a row from 10 with width 100
			// ends at 110, and after a 16 pixel icon the text starts at 30 and gets 80 pixels.
			t.draw(painter, QRectF(x, rect.top(), rect.right() + 1 - x, rect.height()));
		}
	}
}


Qt::Orientations PlotTracker::LayoutItem::expandingDirections() const {
	return Qt::Orientations();
}


QRect PlotTracker::LayoutItem::geometry() const {
	return m_geometry;
}


// Only stored: painting uses the rectangle that drawBox() passes to draw().
void PlotTracker::LayoutItem::setGeometry(const QRect & rect) {
	m_geometry = rect;
}


bool PlotTracker::LayoutItem::isEmpty() const {
	return m_data.isEmpty();
}


QSize PlotTracker::LayoutItem::maximumSize() const {
	return sizeHint();
}


QSize PlotTracker::LayoutItem::minimumSize() const {
	return sizeHint();
}


// Minimum, maximum and preferred size are all this one, so a row has a fixed size. It is measured
// from the first icon and the first text, with the tracker font for a text without its own.
QSize PlotTracker::LayoutItem::sizeHint() const {
	const QSize icon = iconSize();
	const QSizeF textSize = text().textSize(m_tracker->trackerFont());
	int w = static_cast<int>(std::ceil(textSize.width()));
	int h = static_cast<int>(std::ceil(textSize.height()));
	if (icon.isValid()) {
		w += icon.width() + ICON_SPACING;
		h = std::max(h, icon.height());
	}
	return QSize(w, h);
}


// *** PlotTracker ***

PlotTracker::PlotTracker(QWidget * canvas) :
	QwtPicker(canvas),
	m_layout(new QwtDynGridLayout),
	m_borderPen(Qt::darkBlue),
	m_backgroundBrush(Qt::white),
	m_rowLimit(INT_MAX),
	m_textWidth(INT_MAX)
{
	// rows from top to bottom, none stretched
	m_layout->setMaxColumns(1);
	m_layout->setSpacing(1);
	m_layout->setContentsMargins(0, 0, 0, 0);
	setTrackerMode(QwtPicker::AlwaysOn);
	setRubberBand(QwtPicker::NoRubberBand);
	// A copy: changing the tracker font later leaves the title font as it is.
	m_titleFont = trackerFont();
}


PlotTracker::~PlotTracker() {
	// takeAt() hands the item over to the caller, which has to delete it.
	while (m_layout->count() > 0)
		delete m_layout->takeAt(m_layout->count() - 1);
	delete m_layout;
}


// Relies on the widget chain picker, canvas, plot; null when the canvas has no parent or sits in
// something other than a QwtPlot.
QwtPlot * PlotTracker::plot() {
	QWidget * w = parentWidget();
	return w == nullptr ? nullptr : qobject_cast<QwtPlot *>(w->parentWidget());
}


const QwtPlot * PlotTracker::plot() const {
	const QWidget * w = parentWidget();
	return w == nullptr ? nullptr : qobject_cast<const QwtPlot *>(w->parentWidget());
}


void PlotTracker::setMaxColumns(unsigned int columns) {
	m_layout->setMaxColumns(columns);
}


unsigned int PlotTracker::maxColumns() const {
	return m_layout->maxColumns();
}


QwtText PlotTracker::title() const {
	return QwtText();
}


// An empty list means that the item gets no row.
QList<QVariant> PlotTracker::trackerDataAt(const QwtPlotItem * item, const QPointF & pos) const {
	const TrackerItem * t = dynamic_cast<const TrackerItem *>(item);
	if (t == nullptr)
		return QList<QVariant>();
	return t->trackerData(pos);
}


// Existing rows are refilled in place and new ones added as needed; k counts the rows in use, and
// the surplus is removed at the end. Without a plot no row remains.
void PlotTracker::updateLayoutItems(const QPoint & pos, QwtDynGridLayout * layout) const {
	int k = 0;
	const QwtPlot * p = plot();
	if (p != nullptr) {
		for (const QwtPlotItem * item : p->itemList()) {
			if (!item->isVisible())
				continue;
			// Each item may use different axes, so the pixel position is converted with the item's
			// own maps.
			const QPointF plotPos(p->canvasMap(item->xAxis()).invTransform(pos.x()),
								  p->canvasMap(item->yAxis()).invTransform(pos.y()));
			const QList<QVariant> data = trackerDataAt(item, plotPos);
			if (data.isEmpty() || k >= rowLimit())
				continue;
			LayoutItem * row = rowAt(layout, k++);
			row->setPlotItem(item);
			row->setData(data);
		}
	}
	keepRows(layout, k);
}


// Meant to be called with k rising from 0: a new row is appended, so it lands at index k only when
// k equals the current count.
PlotTracker::LayoutItem * PlotTracker::rowAt(QwtDynGridLayout * layout, int k) const {
	LayoutItem * row = k < layout->count() ? dynamic_cast<LayoutItem *>(layout->itemAt(k)) : nullptr;
	if (row == nullptr) {
		row = new LayoutItem(this);
		layout->addItem(row);
	}
	return row;
}


void PlotTracker::keepRows(QwtDynGridLayout * layout, int k) {
	while (layout->count() > k)
		delete layout->takeAt(layout->count() - 1);
	// Rows got new content without the layout knowing, so its cached size hints must be dropped
	// before anyone asks for sizeHint().
	layout->invalidate();
	layout->activate();
}


// When false, boxRect() gives no box, while the cursor line is still shown.
bool PlotTracker::isBoxVisible() const {
	return true;
}


QSize PlotTracker::contentSize(const QwtText & title) const {
	QSize size;
	if (!title.isEmpty()) {
		const QSizeF s = title.textSize(m_titleFont);
		size = QSize(static_cast<int>(std::ceil(s.width())), static_cast<int>(std::ceil(s.height())));
	}
	if (m_layout->count() > 0) {
		const QSize rows = m_layout->sizeHint();
		size.setWidth(std::max(size.width(), rows.width()));
		// The gap counts only between a title and rows: a title of 20 and rows of 45 pixels give
		// 20 + 2 + 45 = 67. With neither, the size stays invalid and boxRect() returns an empty
		// rectangle.
		size.setHeight(size.height() + (size.height() > 0 ? TITLE_SPACING : 0) + rows.height());
	}
	return size;
}


// Both measuring and painting take the title from here, so they agree on its line breaks.
QwtText PlotTracker::shownTitle() const {
	const QwtText t = title();
	if (m_textWidth == INT_MAX || t.isEmpty())
		return t;
	return withText(t, fittedText(t.text(), QFontMetricsF(t.usedFont(m_titleFont)), m_textWidth, true));
}


void PlotTracker::fitRows() const {
	for (int i = 0; i < m_layout->count(); ++i) {
		LayoutItem * row = dynamic_cast<LayoutItem *>(m_layout->itemAt(i));
		if (row == nullptr)
			continue;
		QList<QVariant> data = row->data();
		int width = m_textWidth;
		for (QVariant & v : data) {
			if (v.metaType() == QMetaType::fromType<QwtGraphic>()) {
				// An icon ahead of the text uses up part of the row: with m_textWidth 120 and a 16
				// pixel icon, 120 - 16 - 4 = 100 pixels are left for the text.
				width -= static_cast<int>(std::ceil(v.value<QwtGraphic>().defaultSize().width())) + ICON_SPACING;
			}
			else if (v.metaType() == QMetaType::fromType<QwtText>()) {
				const QwtText text = v.value<QwtText>();
				const QFontMetricsF metrics(text.usedFont(trackerFont()));
				// Rows are cut and not wrapped, so fitting the width adds no lines. The limit
				// stays at 1 or more even when the icon takes the whole width.
				v = QVariant::fromValue(withText(text, fittedText(text.text(), metrics, std::max(1, width), false)));
			}
		}
		row->setData(data);
	}
	m_layout->invalidate();
	m_layout->activate();
}


QRect PlotTracker::boxRect() const {
	const QPoint pos = trackerPosition();
	if (!isEnabled() || !isBoxVisible() || pos.x() < 0 || pos.y() < 0)
		return QRect();
	// one computation per position: layout, mask and painting all ask for the box
	if (m_boxValid && pos == m_boxPosition)
		return m_box;
	// Limits left from the previous position must go first, since updateLayoutItems() and
	// shownTitle() would apply them to the new content.
	m_rowLimit = INT_MAX;
	m_textWidth = INT_MAX;
	updateLayoutItems(pos, m_layout);
	QSize content = contentSize(shownTitle());
	const QRect canvas = parentWidget() == nullptr ? QRect(0, 0, INT_MAX / 2, INT_MAX / 2) : parentWidget()->contentsRect();
	// a box wider than the canvas would reach beyond its right edge, where Qwt's placement
	// leaves it: its texts keep to the canvas
	const int availableWidth = canvas.width() - 2 * BOX_MARGIN - 2 * PLACEMENT_MARGIN;
	// A canvas 400 pixels wide leaves 400 - 12 - 10 = 378 for the content. Width is settled before
	// height because wrapping can make the title taller.
	if (content.width() > availableWidth) {
		m_textWidth = std::max(1, availableWidth);
		fitRows();
		content = contentSize(shownTitle());
	}
	// rows beyond the canvas would be cut off: as many as fit (the margin of Qwt's placement too)
	const int available = canvas.height() - 2 * BOX_MARGIN - 2 * PLACEMENT_MARGIN;
	if (content.height() > available && m_layout->count() > 0) {
		const int rowHeight = m_layout->itemAt(0)->sizeHint().height() + m_layout->spacing();
		const int rowsHeight = m_layout->sizeHint().height();
		// The first row's height stands for all. With 200 pixels available, content of 300 and
		// rows of 270, the title part takes 30, and (200 - 30) / 21 gives 8 rows of 20 plus
		// spacing 1. A title that fills the height alone gives 0 rows.
		const int fit = rowHeight > 0 ? (available - (content.height() - rowsHeight)) / rowHeight : 0;
		m_rowLimit = std::max(0, fit);
		updateLayoutItems(pos, m_layout);
		// The refill brought back the full texts, so they have to be shortened again.
		if (m_textWidth < INT_MAX)
			fitRows();
		content = contentSize(shownTitle());
	}
	// The qualified call reaches the base's placement and not this class's trackerRect(), which
	// itself calls boxRect().
	m_box = content.isEmpty() ? QRect()
		: QwtPicker::trackerRect(content + QSize(2 * BOX_MARGIN, 2 * BOX_MARGIN));
	m_boxPosition = pos;
	m_boxValid = true;
	return m_box;
}


// The cached box is tied to the position alone, so changed data or title under a resting cursor
// shows up only after this call. The flag is cleared before the update, which may ask for the box
// again.
void PlotTracker::invalidateRows() {
	m_boxValid = false;
	updateDisplay();
}


QRect PlotTracker::lineRect() const {
	const QPoint pos = trackerPosition();
	if (!isEnabled() || pos.x() < 0 || pos.y() < 0 || parentWidget() == nullptr)
		return QRect();
	const QRect canvas = parentWidget()->contentsRect();
	switch (rubberBand()) {
		case QwtPicker::VLineRubberBand:
			return QRect(pos.x(), canvas.top(), 1, canvas.height());
		case QwtPicker::HLineRubberBand:
			return QRect(canvas.left(), pos.y(), canvas.width(), 1);
		default:
			return QRect();
	}
}


QRect PlotTracker::trackerRect(const QFont & /*font*/) const {
	// the rubber band pen is wider than one pixel at most by a little
	const QRect line = lineRect().adjusted(-2, 0, 2, 0);
	const QRect box = boxRect();
	if (box.isEmpty())
		return lineRect().isEmpty() ? QRect() : line;
	// The line is tested before widening: an empty rectangle widened by 2 is no longer null, and
	// united() would stretch the box towards the canvas origin.
	return lineRect().isEmpty() ? box : box.united(line);
}


// Two separate parts instead of their bounding rectangle, so the area between line and box stays
// out of the mask. The extra pixels leave room for a wider line pen and the smoothed border.
QRegion PlotTracker::trackerMask() const {
	QRegion region;
	const QRect line = lineRect();
	if (!line.isEmpty())
		region += line.adjusted(-2, -2, 2, 2);
	const QRect box = boxRect();
	if (!box.isEmpty())
		region += box.adjusted(-1, -1, 1, 1);
	return region;
}


void PlotTracker::drawTracker(QPainter * painter) const {
	// The line comes first so that the box covers it where they cross.
	drawTrackerLine(painter);
	const QRect box = boxRect();
	if (!box.isEmpty())
		drawBox(painter, box);
}


void PlotTracker::drawTrackerLine(QPainter * painter) const {
	const QRect line = lineRect();
	if (line.isEmpty())
		return;
	painter->save();
	painter->setPen(rubberBandPen());
	if (rubberBand() == QwtPicker::VLineRubberBand)
		painter->drawLine(line.left(), line.top(), line.left(), line.bottom());
	else
		painter->drawLine(line.left(), line.top(), line.right(), line.top());
	painter->restore();
}


void PlotTracker::drawBox(QPainter * painter, const QRect & rect) const {
	painter->save();
	painter->setRenderHint(QPainter::Antialiasing, true);
	painter->setPen(m_borderPen);
	painter->setBrush(m_backgroundBrush);
	// the pen centred on the border stays inside the rectangle
	const double half = 0.5 * std::max(1.0, m_borderPen.widthF());
	// A pen of width 0 still paints one pixel and so counts as 1; a pen of width 3 moves the frame
	// inwards by 1.5.
	const QRectF frame = QRectF(rect).adjusted(half, half, -half, -half);
	if (m_borderRadius > 0)
		painter->drawRoundedRect(frame, m_borderRadius, m_borderRadius);
	else
		painter->drawRect(frame);
	painter->setRenderHint(QPainter::Antialiasing, false);

	// Takes off the same margin that boxRect() added around the content.
	QRect content = rect.adjusted(BOX_MARGIN, BOX_MARGIN, -BOX_MARGIN, -BOX_MARGIN);
	QwtText t = shownTitle();
	if (!t.isEmpty()) {
		t.setFont(m_titleFont);
		const int h = static_cast<int>(std::ceil(t.textSize(m_titleFont).height()));
		t.draw(painter, QRectF(content.left(), content.top(), content.width(), h));
		content.setTop(content.top() + h + TITLE_SPACING);
	}
	if (m_layout->count() > 0) {
		// Texts without their own font are drawn in the painter's font, which must be the one
		// sizeHint() measured with.
		painter->setFont(trackerFont());
		const QRect rowsRect(content.topLeft(), m_layout->sizeHint());
		const unsigned int columns = std::max(1u, m_layout->columnsForWidth(rowsRect.width()));
		const QList<QRect> rects = m_layout->layoutItems(rowsRect, columns);
		for (int i = 0; i < m_layout->count() && i < rects.size(); ++i) {
			const LayoutItem * row = dynamic_cast<const LayoutItem *>(m_layout->itemAt(i));
			if (row != nullptr)
				row->draw(painter, rects[i]);
		}
	}
	painter->restore();
}

} // namespace CHL
