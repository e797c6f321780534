/*
 * Captures what a QPainter draws as a list of operations that a test can inspect instead of
 * pixels. A painter opened on the device gets the device's engine, which keeps the current pen and
 * transform from the state updates and appends an entry for each primitive drawn. The list belongs
 * to the engine and outlives the painter, so successive drawings add up until clear() is called.
 */
#ifndef RecordingPaintDeviceH
#define RecordingPaintDeviceH

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QTextItem>

namespace test {

/*! One drawing operation as the painter handed it to the engine, with the pen in force. */
struct PaintOp {
	enum Kind { Line, Ellipse, Rect, Text, Other };
	Kind			kind = Other;
	QLineF			line;		// Line
	QRectF			rect;		// Ellipse, Rect
	QPointF			pos;		// Text: base line start
	QString			text;		// Text
	QFont			font;		// Text
	Qt::PenStyle	style = Qt::SolidLine;
	QColor			color;
	qreal			width = 1;	// pen width
};

/*! A paint engine that draws nothing and records lines, ellipses, rectangles and texts in
	device coordinates (the painter's transform is applied).
*/
class RecordingPaintEngine : public QPaintEngine {
public:
	// With all features claimed, QPainter hands over untransformed coordinates and leaves the
	// transform to the engine, which is why the draw methods map them.
	RecordingPaintEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

	bool begin(QPaintDevice *) override { return true; }
	bool end() override { return true; }
	Type type() const override { return QPaintEngine::User; }

	void updateState(const QPaintEngineState & state) override {
		// Only the parts flagged dirty are taken over; pen and transform otherwise keep their last
		// value.
		if (state.state() & QPaintEngine::DirtyPen)
			m_pen = state.pen();
		if (state.state() & QPaintEngine::DirtyTransform)
			m_transform = state.transform();
	}
	void drawLines(const QLineF * lines, int lineCount) override {
		for (int i = 0; i < lineCount; ++i)
			add(PaintOp::Line).line = m_transform.map(lines[i]);
	}
	void drawLines(const QLine * lines, int lineCount) override {
		for (int i = 0; i < lineCount; ++i)
			add(PaintOp::Line).line = m_transform.map(QLineF(lines[i]));
	}
	void drawEllipse(const QRectF & r) override {
		// mapRect() gives the bounding box: a 10 x 20 rectangle turned by 90 degrees is recorded
		// as 20 x 10.
		add(PaintOp::Ellipse).rect = m_transform.mapRect(r);
	}
	void drawRects(const QRectF * rects, int rectCount) override {
		for (int i = 0; i < rectCount; ++i)
			add(PaintOp::Rect).rect = m_transform.mapRect(rects[i]);
	}
	void drawRects(const QRect * rects, int rectCount) override {
		for (int i = 0; i < rectCount; ++i)
			add(PaintOp::Rect).rect = m_transform.mapRect(QRectF(rects[i]));
	}
	void drawTextItem(const QPointF & p, const QTextItem & textItem) override {
		PaintOp & op = add(PaintOp::Text);
		op.pos = m_transform.map(p);
		op.text = textItem.text();
		op.font = textItem.font();
	}
	// Paths, polygons and pixmaps leave only an entry with the pen in force, without their
	// geometry.
	void drawPath(const QPainterPath &) override { add(PaintOp::Other); }
	void drawPolygon(const QPointF *, int, PolygonDrawMode) override { add(PaintOp::Other); }
	void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { add(PaintOp::Other); }

	QList<PaintOp>	m_ops;

private:
	// The reference points into m_ops and holds only until the next append, so callers fill it at
	// once. The width recorded is the one set on the pen, not scaled by the transform.
	PaintOp & add(PaintOp::Kind kind) {
		PaintOp op;
		op.kind = kind;
		op.style = m_pen.style();
		op.color = m_pen.color();
		op.width = m_pen.widthF();
		m_ops.append(op);
		return m_ops.last();
	}

	QPen		m_pen;
	QTransform	m_transform;
};

/*! A paint device of a given size whose painters record what they draw. */
class RecordingPaintDevice : public QPaintDevice {
public:
	RecordingPaintDevice(int width, int height) : m_width(width), m_height(height) {}

	QPaintEngine * paintEngine() const override { return &m_engine; }

	/*! The recorded operations of one kind. */
	QList<PaintOp> ops(PaintOp::Kind kind) const {
		QList<PaintOp> result;
		for (const PaintOp & op : m_engine.m_ops)
			if (op.kind == kind)
				result.append(op);
		return result;
	}
	const QList<PaintOp> & allOps() const { return m_engine.m_ops; }
	void clear() { m_engine.m_ops.clear(); }

protected:
	int metric(PaintDeviceMetric m) const override {
		switch (m) {
			case PdmWidth:				return m_width;
			case PdmHeight:				return m_height;
			// Millimetres at 96 dpi (25.4 / 96 = 254 / 960), multiplied first and then cut to an
			// integer: 100 pixels give 26.
			case PdmWidthMM:			return m_width * 254 / 960;
			case PdmHeightMM:			return m_height * 254 / 960;
			case PdmNumColors:			return 0x7fffffff;
			case PdmDepth:				return 32;
			case PdmDpiX:
			case PdmDpiY:
			case PdmPhysicalDpiX:
			case PdmPhysicalDpiY:		return 96;
			case PdmDevicePixelRatio:	return 1;
			case PdmDevicePixelRatioScaled:	return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
		}
		return 0;
	}

private:
	int								m_width;
	int								m_height;
	// Mutable because paintEngine() is const but has to return a writable engine.
	mutable RecordingPaintEngine	m_engine;
};

} // namespace test

#endif // RecordingPaintDeviceH
