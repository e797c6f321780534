// Assignment highlights and the project thumbnail of the construction view.
#include "HyrConstructionGraphicsView.h"

#include <algorithm>

#include <QBrush>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSaveFile>
#include <QScrollBar>

#include <HYGRION_Assignment.h>
#include <HYGRION_Project.h>

#include "HyrConstructionGraphicsScene.h"
#include "HyrElementColors.h"
#include "HyrGraphicsItemCoordinateElement.h"
#include "HyrProjectHandler.h"
#include "HyrSettings.h"

namespace {

/*! Index of the first cell whose upper boundary, summed from the steps, is greater than v; the
	number of steps if none is.
*/
unsigned int cellOfCoordinate(const std::vector<double> & steps, double v) {
	// A value on a boundary belongs to the cell above it. With steps 0.5 and 0.25, v = 0.5 gives
	// cell 1, because 0.5 > 0.5 fails and 0.75 > 0.5 holds; v = 0.75 gives 2, which is no cell, so
	// the result must be compared with the cell count.
	double sum = 0;
	for (std::size_t c = 0; c < steps.size(); ++c) {
		sum += steps[c];
		if (sum > v)
			return static_cast<unsigned int>(c);
	}
	return static_cast<unsigned int>(steps.size());
}

} // namespace


void HyrConstructionGraphicsView::highlightAssignments(const std::vector<HYGRION::Assignment> & assignments) {
	// Deleting a QGraphicsItem also takes it out of its scene, so no removeItem() is needed. The
	// list is cleared before the early return below, which lets Escape remove the highlights by
	// passing an empty vector.
	qDeleteAll(m_highlightItems);
	m_highlightItems.clear();
	if (assignments.empty() || m_columnCount == 0 || m_rowCount == 0)
		return;

	const double r = m_resolution;
	// Uniform cell size of the equidistant layout in scene units: a width of 0.4 m in 4 columns
	// gives 0.4 * 10000 / 4 = 1000. The count checks above rule out a division by zero.
	const double ew = m_xCoords.back() * r / m_columnCount;
	const double eh = m_yCoords.back() * r / m_rowCount;
	const HYGRION::Disc & disc = HyrProjectHandler::instance().project().m_discretization;

	QPen backPen(QBrush(Qt::white), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	backPen.setCosmetic(true);
	QPen sidePen(QBrush(Qt::black), 2, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
	sidePen.setCosmetic(true);
	auto addSideLine = [&](double x1, double y1, double x2, double y2) {
		QGraphicsLineItem * back = new QGraphicsLineItem(x1, y1, x2, y2);
		back->setPen(backPen);
		back->setZValue(149);
		m_scene->addItem(back);
		m_highlightItems.append(back);
		QGraphicsLineItem * line = new QGraphicsLineItem(x1, y1, x2, y2);
		line->setPen(sidePen);
		line->setZValue(150);
		m_scene->addItem(line);
		m_highlightItems.append(line);
	};

	for (const HYGRION::Assignment & a : assignments) {
		unsigned int xmin = a.m_range.x1, xmax = a.m_range.x2;
		unsigned int ymin = a.m_range.y1, ymax = a.m_range.y2;
		if (a.m_location == HYGRION::Assignment::SL_COORDINATE) {
			const unsigned int c = cellOfCoordinate(disc.m_xSteps.m_data, a.m_x);
			const unsigned int k = cellOfCoordinate(disc.m_ySteps.m_data, a.m_y);
			// Equidistant columns do not show true positions, so the marker goes to the centre of
			// its cell: c = 2 with ew = 1000 gives 2500.
			const double cx = m_equidistantMode ? (c + 0.5) * ew : a.m_x * r;
			const double cy = m_equidistantMode ? (k + 0.5) * eh : a.m_y * r;
			HyrGraphicsItemCoordinateElement * marker = new HyrGraphicsItemCoordinateElement(true, nullptr, cx, cy);
			m_scene->addItem(marker);
			m_highlightItems.append(marker);
			// The marker is already in the scene here, so a coordinate at or beyond the last
			// boundary is still marked, just without a shaded cell.
			if (c >= m_columnCount || k >= m_rowCount)
				continue;
			xmin = xmax = c;
			ymin = ymax = k;
		}
		// a range beyond the displayed grid has no cells to shade
		if (xmin > xmax || ymin > ymax || xmax >= m_columnCount || ymax >= m_rowCount)
			continue;
		const double left = columnPos(xmin);
		// The range includes its last cell and boundary n is the lower side of cell n, hence the +
		// 1: columns 3 to 3 span boundaries 3 to 4.
		const double right = columnPos(xmax + 1);
		const double bottom = rowPos(ymin);
		const double top = rowPos(ymax + 1);
		QGraphicsRectItem * rect = new QGraphicsRectItem(left, bottom, right - left, top - bottom);
		rect->setPen(Qt::NoPen);
		rect->setBrush(QBrush(HyrElementColors::highlighted(), Qt::SolidPattern));
		rect->setZValue(100);
		m_scene->addItem(rect);
		m_highlightItems.append(rect);

		switch (a.m_location) {
			case HYGRION::Assignment::SL_LEFT :		addSideLine(left, bottom, left, top); break;
			case HYGRION::Assignment::SL_RIGHT :	addSideLine(right, bottom, right, top); break;
			case HYGRION::Assignment::SL_BOTTOM :	addSideLine(left, bottom, right, bottom); break;
			case HYGRION::Assignment::SL_TOP :		addSideLine(left, top, right, top); break;
			default : break;
		}
	}
	if (!m_highlightItems.isEmpty())
		zoomChanged();
}


void HyrConstructionGraphicsView::saveThumbNail(const QString & filePath) {
	const QFileInfo info(filePath);
	const QDir dir = info.absoluteDir();
	if (!dir.exists())
		QDir().mkdir(dir.absolutePath());

	const int a = HyrSettings::instance().m_thumbNailSize;
	QPixmap pixmap(a, a);
	pixmap.fill(Qt::white);

	// The drawing below changes these settings on the live view, so they are kept for restoring at
	// the end.
	const bool gridWasEnabled = gridEnabled();
	const bool discGridWasVisible = m_discretizationGridVisible;
	const bool equidistantWas = m_equidistantMode;
	const int vScroll = verticalScrollBar()->value();
	const int hScroll = horizontalScrollBar()->value();
	const int level = zoomLevel();

	const int kind = zoomToFit();
	setEquidistantModeEnabled(false);
	setGridLinesVisible(false);
	setDiscretizationGridVisible(kind != 2);
	onDeselectAll();

	{
		QPainter painter(&pixmap);
		painter.setRenderHint(QPainter::Antialiasing);
		// Scene y points up and pixmap y down. The two steps together map y to a - y, so with a =
		// 200 the value 10 lands at 190.
		painter.scale(1, -1);
		painter.translate(0, -a);
		const QRectF sr = m_scene->sceneRect();
		// A general construction is shown whole, so the larger extent decides. A single row or
		// column of 1 m is cut to a square around its middle by the smaller one: 4000 by 10000
		// units give f = 4000 and a source square of 4040.
		const double f = kind == 2 ? std::max(sr.width(), sr.height()) : std::min(sr.width(), sr.height());
		const double side = 1.01 * f;
		const QRectF source(sr.center().x() - side / 2, sr.center().y() - side / 2, side, side);
		m_scene->render(&painter, QRectF(10, 10, a - 20, a - 20), source, Qt::KeepAspectRatio);
	}

	// all or nothing: a failed write leaves no file and an older thumbnail as it was
	QSaveFile file(filePath);
	const QByteArray format = info.suffix().toLatin1();
	if (!format.isEmpty() && file.open(QIODevice::WriteOnly)) {
		if (pixmap.save(&file, format.constData()))
			file.commit();
		else
			file.cancelWriting();
	}

	setEquidistantModeEnabled(equidistantWas);
	setGridLinesVisible(gridWasEnabled);
	setDiscretizationGridVisible(discGridWasVisible);
	// The zoom comes before the scroll bars, because their ranges depend on it and setValue()
	// clamps to the range in force.
	setZoomLevel(level);
	verticalScrollBar()->setValue(vScroll);
	horizontalScrollBar()->setValue(hScroll);
}
