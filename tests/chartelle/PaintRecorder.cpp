/*
 * Turns what a QPainter draws on a PaintRecorder into a list that tests can inspect. The painter
 * obtains the engine from paintEngine(), reports state changes through updateState() and then
 * calls the draw functions, which use add() to store a copy of the current state and fill in the
 * geometry. The records of successive painters accumulate until clear() is called.
 */
#include "PaintRecorder.h"

#include <cmath>

#include <QPaintEngine>
#include <QPixmap>
#include <QTextItem>

namespace test {

double PaintRecord::rotation() const {
	// (m11, m12) is the direction the x axis is mapped to: after a rotation by 90 degrees it is
	// (0, 1), and atan2(1, 0) gives 90. Results lie between -180 and 180, so a rotation by 270
	// reads as -90.
	return std::atan2(transform.m12(), transform.m11()) * 180 / M_PI;
}


/*! The engine of PaintRecorder: keeps the painter state it is told about and appends one record
	per primitive. With all features claimed, the painter hands over untransformed geometry and
	the transform as state.
*/
class PaintRecorderEngine : public QPaintEngine {
public:
	PaintRecorderEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

	// Must return true, or QPainter::begin() fails and nothing gets recorded. Earlier records are
	// kept.
	bool begin(QPaintDevice *) override { return true; }
	bool end() override { return true; }
	Type type() const override { return QPaintEngine::User; }

	// the integer forms convert and call the floating-point ones
	using QPaintEngine::drawEllipse;
	using QPaintEngine::drawLines;
	using QPaintEngine::drawPoints;
	using QPaintEngine::drawPolygon;
	using QPaintEngine::drawRects;

	void updateState(const QPaintEngineState & state) override {
		// Copies just the parts flagged as changed; the others keep their value from earlier
		// calls, so m_state stays complete. Clipping and opacity are not recorded.
		const QPaintEngine::DirtyFlags dirty = state.state();
		if (dirty & QPaintEngine::DirtyPen)
			m_state.pen = state.pen();
		if (dirty & QPaintEngine::DirtyBrush)
			m_state.brush = state.brush();
		if (dirty & QPaintEngine::DirtyFont)
			m_state.font = state.font();
		if (dirty & QPaintEngine::DirtyTransform)
			m_state.transform = state.transform();
		if (dirty & QPaintEngine::DirtyHints)
			m_state.hints = state.renderHints();
	}

	void drawLines(const QLineF * lines, int lineCount) override {
		for (int i = 0; i < lineCount; ++i)
			add(PaintRecord::Line).line = lines[i];
	}
	void drawRects(const QRectF * rects, int rectCount) override {
		for (int i = 0; i < rectCount; ++i)
			add(PaintRecord::Rect).rect = rects[i];
	}
	void drawEllipse(const QRectF & r) override {
		add(PaintRecord::Ellipse).rect = r;
	}
	void drawPoints(const QPointF * points, int pointCount) override {
		PaintRecord & r = add(PaintRecord::Points);
		for (int i = 0; i < pointCount; ++i)
			r.points << points[i];
	}
	void drawPolygon(const QPointF * points, int pointCount, PolygonDrawMode mode) override {
		// All fill modes end up as Polygon, so a record does not tell odd-even from winding fill.
		PaintRecord & r = add(mode == QPaintEngine::PolylineMode ? PaintRecord::Polyline : PaintRecord::Polygon);
		for (int i = 0; i < pointCount; ++i)
			r.points << points[i];
	}
	void drawPath(const QPainterPath & path) override {
		add(PaintRecord::Path).path = path;
	}
	void drawImage(const QRectF & r, const QImage & image, const QRectF & sr, Qt::ImageConversionFlags) override {
		PaintRecord & rec = add(PaintRecord::Image);
		rec.rect = r;
		rec.sourceRect = sr;
		rec.image = image;
	}
	void drawPixmap(const QRectF & r, const QPixmap & pixmap, const QRectF & sr) override {
		PaintRecord & rec = add(PaintRecord::Image);
		rec.rect = r;
		rec.sourceRect = sr;
		rec.image = pixmap.toImage();
	}
	void drawTextItem(const QPointF & p, const QTextItem & textItem) override {
		PaintRecord & r = add(PaintRecord::Text);
		r.pos = p;
		r.text = textItem.text();
	}

	QList<PaintRecord>	m_records;

private:
	// The reference points into m_records and is good until the next append or clear, so callers
	// fill the record in at once.
	PaintRecord & add(PaintRecord::Kind kind) {
		PaintRecord r = m_state;
		r.kind = kind;
		m_records.append(r);
		return m_records.last();
	}

	/*! The state in force; its geometry stays empty. */
	PaintRecord			m_state;
};


PaintRecorder::PaintRecorder(int width, int height, int dpi) :
	m_width(width),
	m_height(height),
	m_dpi(dpi),
	m_engine(new PaintRecorderEngine)
{
}


// Defaulted here because the unique_ptr needs the complete PaintRecorderEngine to delete it; the
// header just declares that class.
PaintRecorder::~PaintRecorder() = default;


QPaintEngine * PaintRecorder::paintEngine() const {
	return m_engine.get();
}


// Refers to the live list: further drawing and clear() change what the caller sees, unlike the
// filtered overload, which returns copies.
const QList<PaintRecord> & PaintRecorder::records() const {
	return m_engine->m_records;
}


QList<PaintRecord> PaintRecorder::records(PaintRecord::Kind kind) const {
	QList<PaintRecord> result;
	for (const PaintRecord & r : m_engine->m_records)
		if (r.kind == kind)
			result.append(r);
	return result;
}


QStringList PaintRecorder::texts() const {
	QStringList result;
	for (const PaintRecord & r : m_engine->m_records)
		if (r.kind == PaintRecord::Text)
			result.append(r.text);
	return result;
}


void PaintRecorder::clear() {
	m_engine->m_records.clear();
}


int PaintRecorder::metric(PaintDeviceMetric m) const {
	switch (m) {
		case PdmWidth :						return m_width;
		case PdmHeight :					return m_height;
		// Pixels to millimetres at 25.4 mm per inch, rounded: 400 pixels at 96 dpi are 105.83,
		// reported as 106.
		case PdmWidthMM :					return qRound(m_width * 25.4 / m_dpi);
		case PdmHeightMM :					return qRound(m_height * 25.4 / m_dpi);
		case PdmNumColors :					return 0x7fffffff;
		case PdmDepth :						return 32;
		// Logical and physical resolution agree, so point sizes depend on m_dpi alone: 12 points
		// at 96 dpi are 16 pixels.
		case PdmDpiX :
		case PdmDpiY :
		case PdmPhysicalDpiX :
		case PdmPhysicalDpiY :				return m_dpi;
		case PdmDevicePixelRatio :			return 1;
		// Qt expects the ratio multiplied by this scale factor here; for a ratio of 1 that is the
		// factor itself.
		case PdmDevicePixelRatioScaled :	return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
	}
	return 0;
}

} // namespace test
