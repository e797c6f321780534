/*
 * Lets a test paint with an ordinary QPainter and then examine the result as data. RecordingDevice
 * gives the painter its RecordingEngine; state changes reach updateState(), which keeps pen, brush
 * and transform, and the draw calls append shapes mapped by that transform to the device's
 * Recording. Entries add up over successive painters on one device, since nothing here clears
 * them.
 */
#ifndef QtVelaRecordingDeviceH
#define QtVelaRecordingDeviceH

#include <cmath>
#include <vector>

#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <QTransform>

namespace test {

/*! What a painter drew, in device coordinates: every line, path (QPainter::drawArc arrives as a
	stroked path), rectangle and text, each with the pen that was current.
*/
struct Recording {
	struct Line { QLineF line; QPen pen; };
	struct Path { QPainterPath path; QPen pen; };
	struct Rect { QRectF rect; QPen pen; QBrush brush; };
	struct Text { QPointF pos; QString text; };
	std::vector<Line>	lines;
	std::vector<Path>	paths;
	std::vector<Rect>	rects;
	std::vector<Text>	texts;

	bool empty() const { return lines.empty() && paths.empty() && rects.empty() && texts.empty(); }
	/*! Every recorded coordinate is finite. */
	bool finite() const {
		auto ok = [](const QPointF & p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
		for (const Line & l : lines)
			if (!ok(l.line.p1()) || !ok(l.line.p2()))
				return false;
		// For curves the elements include the control points, so these are checked too.
		for (const Path & p : paths)
			for (int i = 0; i < p.path.elementCount(); ++i)
				if (!ok(p.path.elementAt(i)))
					return false;
		for (const Rect & r : rects)
			if (!ok(r.rect.topLeft()) || !ok(r.rect.bottomRight()))
				return false;
		// An empty recording also counts as finite; empty() tells the two cases apart.
		return true;
	}
};

/*! A paint engine that records instead of drawing; it claims every feature, so that the painter
	hands it lines, paths and rectangles as they are.
*/
class RecordingEngine : public QPaintEngine {
public:
	explicit RecordingEngine(Recording & recording) : QPaintEngine(QPaintEngine::AllFeatures), m_rec(recording) {}

	bool begin(QPaintDevice *) override { return true; }
	bool end() override { return true; }
	// Only values whose dirty flag is set are taken over; the others stay as last reported, so
	// later draw calls can rely on the members.
	void updateState(const QPaintEngineState & state) override {
		if (state.state() & QPaintEngine::DirtyPen)
			m_pen = state.pen();
		if (state.state() & QPaintEngine::DirtyBrush)
			m_brush = state.brush();
		// With all features claimed, the painter leaves transforming to the engine, so each draw
		// call maps its coordinates itself.
		if (state.state() & QPaintEngine::DirtyTransform)
			m_transform = state.transform();
	}
	void drawLines(const QLineF * lines, int count) override {
		for (int i = 0; i < count; ++i)
			m_rec.lines.push_back({m_transform.map(lines[i]), m_pen});
	}
	void drawLines(const QLine * lines, int count) override {
		for (int i = 0; i < count; ++i)
			m_rec.lines.push_back({m_transform.map(QLineF(lines[i])), m_pen});
	}
	// mapRect() gives the bounding box: a 10 x 10 rectangle turned by 45 degrees is recorded as
	// about 14.1 x 14.1.
	void drawRects(const QRectF * rects, int count) override {
		for (int i = 0; i < count; ++i)
			m_rec.rects.push_back({m_transform.mapRect(rects[i]), m_pen, m_brush});
	}
	// Converting to QRectF first keeps the true extent: for QRect(0, 0, 10, 5) the right edge
	// becomes 10, while QRect::right() is 9.
	void drawRects(const QRect * rects, int count) override {
		for (int i = 0; i < count; ++i)
			m_rec.rects.push_back({m_transform.mapRect(QRectF(rects[i])), m_pen, m_brush});
	}
	void drawPath(const QPainterPath & path) override { m_rec.paths.push_back({m_transform.map(path), m_pen}); }
	// Recorded as a path in the order of the points, without a closing segment added; the mode is
	// ignored. The points stay unmapped here because drawPath() applies the transform.
	void drawPolygon(const QPointF * points, int count, PolygonDrawMode) override {
		QPolygonF polygon;
		for (int i = 0; i < count; ++i)
			polygon << points[i];
		QPainterPath path;
		path.addPolygon(polygon);
		drawPath(path);
	}
	void drawTextItem(const QPointF & p, const QTextItem & item) override {
		m_rec.texts.push_back({m_transform.map(p), item.text()});
	}
	// Pixmaps leave no trace, so a drawing made only of them still gives an empty() recording.
	void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
	Type type() const override { return QPaintEngine::User; }

private:
	Recording &	m_rec;
	QPen		m_pen;
	QBrush		m_brush;
	QTransform	m_transform;
};

/*! A paint device of the given size (96 dpi) whose painter records what it draws. */
class RecordingDevice : public QPaintDevice {
public:
	explicit RecordingDevice(int width = 1000, int height = 1000) :
		m_engine(recording), m_width(width), m_height(height) {}
	QPaintEngine * paintEngine() const override { return &m_engine; }

	// Declared before m_engine, which holds a reference to it, so it is destroyed after the
	// engine.
	Recording	recording;

protected:
	int metric(PaintDeviceMetric metric) const override {
		switch (metric) {
			case PdmWidth: return m_width;
			case PdmHeight: return m_height;
			// 25.4 mm per inch at 96 dpi, in integers: 1000 pixels give 254000 / 960 = 264 mm,
			// rounded down.
			case PdmWidthMM: return m_width * 254 / 960;
			case PdmHeightMM: return m_height * 254 / 960;
			case PdmNumColors: return 0x7fffffff;
			case PdmDepth: return 32;
			case PdmDpiX:
			case PdmDpiY:
			case PdmPhysicalDpiX:
			case PdmPhysicalDpiY: return 96;
			case PdmDevicePixelRatio: return 1;
			// Qt divides this metric by the same scale, which yields a pixel ratio of 1.
			case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
			default: return 0;
		}
	}

private:
	// Mutable because paintEngine() is const but must return a non-const pointer.
	mutable RecordingEngine	m_engine;
	int						m_width;
	int						m_height;
};

} // namespace test

#endif // QtVelaRecordingDeviceH
