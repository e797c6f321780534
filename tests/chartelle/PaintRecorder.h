#ifndef PaintRecorderH
#define PaintRecorderH

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTransform>

#include <memory>

namespace test {

/*! One primitive as the painter handed it to the paint engine: its geometry in the painter's
	logical coordinates together with the painter state in force (transform to the device, pen,
	brush, font, render hints). Every line and every rectangle is a record of its own.
*/
struct PaintRecord {
	enum Kind { Line, Polyline, Polygon, Points, Rect, Ellipse, Path, Image, Text };

	Kind					kind = Line;
	QLineF					line;		///< Line
	QPolygonF				points;		///< Polyline, Polygon, Points
	QRectF					rect;		///< Rect, Ellipse; Image: the target rectangle
	QRectF					sourceRect;	///< Image: the part of the image drawn
	QImage					image;		///< Image (pixmaps are recorded as images)
	QPainterPath			path;		///< Path
	QPointF					pos;		///< Text: start of the base line
	QString					text;		///< Text

	QTransform				transform;
	QPen					pen;
	QBrush					brush;
	QFont					font;
	QPainter::RenderHints	hints;

	/*! Geometry mapped to device coordinates. */
	QLineF deviceLine() const { return transform.map(line); }
	QRectF deviceRect() const { return transform.mapRect(rect); }
	QPointF devicePos() const { return transform.map(pos); }
	QPolygonF devicePoints() const { return transform.map(points); }
	/*! The rotation of the transform in degrees (clockwise on the device, as QPainter::rotate). */
	double rotation() const;
};

class PaintRecorderEngine;

/*! A paint device that draws nothing: a painter on it records every primitive with its state
	(see PaintRecord). Its size and resolution are chosen at construction; font metrics are
	those of that resolution.
	\code
	test::PaintRecorder device(400, 300);
	{
		QPainter painter(&device);
		item.draw(&painter, xMap, yMap, QRectF(0, 0, 400, 300));
	}
	for (const test::PaintRecord & r : device.records(test::PaintRecord::Text)) ...
	\endcode
*/
class PaintRecorder : public QPaintDevice {
public:
	PaintRecorder(int width, int height, int dpi = 96);
	~PaintRecorder() override;

	QPaintEngine * paintEngine() const override;

	/*! Everything recorded so far, in drawing order. */
	const QList<PaintRecord> & records() const;
	/*! The records of one kind, in drawing order. */
	QList<PaintRecord> records(PaintRecord::Kind kind) const;
	/*! The texts drawn, in drawing order. */
	QStringList texts() const;
	/*! Forgets all records. */
	void clear();

protected:
	int metric(PaintDeviceMetric m) const override;

private:
	int										m_width;
	int										m_height;
	int										m_dpi;
	std::unique_ptr<PaintRecorderEngine>	m_engine;
};

} // namespace test

#endif // PaintRecorderH
