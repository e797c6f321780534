#ifndef SceneFixtureH
#define SceneFixtureH

#include <memory>
#include <string>
#include <vector>

#include <QColor>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <V2D_ConstructionData2D.h>
#include <V2D_DataCollection2D.h>
#include <V2D_GraphicsScene2D.h>

#include "SketchFixture.h"

/*! \file SceneFixture.h
	Helpers of the sketch scene tests: sketch data of a grid of equal cells with material
	rectangles of one's choice, the items of one kind in stacking order, and painting a single
	item into an image or onto a recording device.
*/

namespace scenetest {

/*! One material rectangle of a test grid: name and inclusive cell range. */
struct Block {
	std::string	name;
	unsigned int x1, y1, x2, y2;
};

/*! A project extract with 'columns' x 'rows' cells of 10 mm and the given material rectangles
	(each name gets a colour of its own).
*/
inline V2D::ConstructionData2D gridData(unsigned int columns, unsigned int rows, const std::vector<Block> & blocks) {
	using HYGRION::Assignment;
	V2D::ConstructionData2D data;
	data.m_xSteps.assign(columns, 0.01);
	data.m_ySteps.assign(rows, 0.01);
	data.m_zSteps = { 1.0 };
	int hue = 0;
	for (const Block & b : blocks) {
		data.m_materialColors[QString::fromStdString(b.name)] = QColor::fromHsv(hue, 200, 200);
		hue = (hue + 47) % 360;
		data.m_assignments[Assignment::ST_MATERIAL].push_back(
				sketchtest::assignment(Assignment::ST_MATERIAL, Assignment::SL_ELEMENT, b.name, b.x1, b.y1, b.x2, b.y2));
	}
	return data;
}

/*! The scene's items of one class (by type number), bottom first. */
template <typename T>
std::vector<T *> itemsOf(const QGraphicsScene & scene) {
	std::vector<T *> result;
	const QList<QGraphicsItem *> all = scene.items(Qt::AscendingOrder);
	for (QGraphicsItem * item : all)
		if (item->type() == T::Type)
			result.push_back(static_cast<T *>(item));
	return result;
}

/*! Paints one item with the painter transform 'transform' onto 'device'. */
inline void paintItem(QGraphicsItem & item, QPaintDevice & device, const QTransform & transform) {
	QPainter painter(&device);
	painter.setTransform(transform);
	QStyleOptionGraphicsItem option;
	item.paint(&painter, &option, nullptr);
}

/*! One item painted into a transparent image of w x h pixels. */
inline QImage paintedImage(QGraphicsItem & item, int w, int h, const QTransform & transform) {
	QImage image(w, h, QImage::Format_ARGB32);
	image.fill(Qt::transparent);
	paintItem(item, image, transform);
	return image;
}

} // namespace scenetest

#endif // SceneFixtureH
