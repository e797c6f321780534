#include <cmath>

#include <gtest/gtest.h>

#include <QGraphicsScene>

#include "HyrZoomMeshGraphicsView.h"

namespace {

/*! Opens the caches and counts the zoom hook. */
class MeshView : public HyrZoomMeshGraphicsView {
public:
	MeshView() {
		setScene(&m_scene);
		setFrameShape(QFrame::NoFrame);
		setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		setAlignment(Qt::AlignLeft | Qt::AlignTop);
		resize(200, 100);
		// the scene origin in the top left corner of the viewport
		m_scene.setSceneRect(0, 0, 200, 100);
	}
	void zoomChanged() override { ++m_zoomChangedCount; }

	/*! Paints the viewport once. */
	void paintOnce() { viewport()->grab(); }

	int verticalLineCount(const LineCache & lines) const {
		int n = 0;
		for (const QLineF & l : lines)
			n += l.x1() == l.x2() ? 1 : 0;
		return n;
	}

	using HyrZoomMeshGraphicsView::m_coarseLines;
	using HyrZoomMeshGraphicsView::m_fineLines;
	using HyrZoomMeshGraphicsView::m_gridStep;

	QGraphicsScene	m_scene;
	int				m_zoomChangedCount = 0;
};

} // namespace


TEST(HyrZoomMeshGraphicsView, ZoomLevelsAreClampedAndAlwaysApplied) {
	struct Case {
		const char *	name;
		int				start;
		int				(*op)(MeshView &);
		int				level;
	};
	const Case cases[] = {
		{ "zoomIn at the top", 3000, [](MeshView & v) { v.zoomIn(); return 0; }, 3000 },
		{ "zoomOut at the bottom", -3000, [](MeshView & v) { v.zoomOut(); return 0; }, -3000 },
		{ "zoomIn", 7, [](MeshView & v) { v.zoomIn(); return 0; }, 8 },
		{ "setZoomLevel above", 0, [](MeshView & v) { v.setZoomLevel(5000); return 0; }, 3000 },
		{ "setZoomLevel below", 0, [](MeshView & v) { v.setZoomLevel(-5000); return 0; }, -3000 },
		{ "setZoomLevel -20", 0, [](MeshView & v) { v.setZoomLevel(-20); return 0; }, -20 },
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.name);
		MeshView view;
		EXPECT_EQ(view.zoomLevel(), -2);
		EXPECT_TRUE(view.transform().isIdentity());
		view.setZoomLevel(c.start);
		view.resetTransform();
		const int before = view.m_zoomChangedCount;
		c.op(view);
		EXPECT_EQ(view.zoomLevel(), c.level);
		EXPECT_EQ(view.m_zoomChangedCount, before + 1);
		const double s = std::pow(10.0, c.level / 20.0);
		EXPECT_DOUBLE_EQ(view.transform().m11(), s);
		EXPECT_DOUBLE_EQ(view.transform().m22(), -s);
		EXPECT_DOUBLE_EQ(view.scaleFactor(), s);
	}
	// level -20 is a tenth
	MeshView view;
	view.setZoomLevel(-20);
	EXPECT_DOUBLE_EQ(view.scaleFactor(), 0.1);

	view.resetZoom();
	EXPECT_EQ(view.zoomLevel(), 0);
	EXPECT_DOUBLE_EQ(view.scaleFactor(), 1.0);
	EXPECT_TRUE(view.transform().isIdentity());
	EXPECT_EQ(view.m_zoomChangedCount, 1);
}


TEST(HyrZoomMeshGraphicsView, InvalidStepAndResolutionAreIgnored) {
	MeshView view;
	view.setGridStep(0);
	view.setGridStep(-0.5);
	view.setResolution(-1);
	view.setResolution(0);
	EXPECT_DOUBLE_EQ(view.m_gridStep, 0.1);
	EXPECT_DOUBLE_EQ(view.resolution(), 100.0);
	view.setGridStep(0.25);
	view.setResolution(20);
	EXPECT_DOUBLE_EQ(view.m_gridStep, 0.25);
	EXPECT_DOUBLE_EQ(view.resolution(), 20.0);
}


TEST(HyrZoomMeshGraphicsView, MeshLinesByPixelSpacing) {
	// resolution 100 and identity transform: the coarse spacing is 100 * grid step pixels in a
	// 200 x 100 viewport with the origin at (0, 0)
	struct Case {
		double	gridStep;
		int		coarseVertical;
		int		coarseHorizontal;
		int		fineCount;
	};
	const Case cases[] = {
		{ 0.019, 0, 0, 0 },			// 1.9 px: nothing
		{ 0.199, 10, 5, 0 },		// 19.9 px: coarse only (fine 1.99 px)
		{ 0.5, 3, 1, 39 + 19 },		// 50 px coarse, 5 px fine: lines at 5 .. 195 and 5 .. 95
	};
	for (const Case & c : cases) {
		SCOPED_TRACE(c.gridStep);
		MeshView view;
		view.resetZoom();
		view.setGridStep(c.gridStep);
		view.paintOnce();
		EXPECT_EQ(view.verticalLineCount(view.m_coarseLines), c.coarseVertical);
		EXPECT_EQ(view.m_coarseLines.size() - view.verticalLineCount(view.m_coarseLines), c.coarseHorizontal);
		EXPECT_EQ(view.m_fineLines.size(), c.fineCount);
		if (c.coarseVertical > 0) {
			// the origin lies on the left edge: the first line is one step in, not at 0
			EXPECT_NEAR(view.m_coarseLines[0].x1(), 100 * c.gridStep, 1e-9);
			EXPECT_NEAR(view.m_coarseLines[0].y1(), 0, 1e-9);
			EXPECT_NEAR(view.m_coarseLines[0].y2(), 100, 1e-9);
		}
	}
}


TEST(HyrZoomMeshGraphicsView, LineCacheRebuiltOnlyForChangedKeys) {
	MeshView view;
	view.resetZoom();
	view.setGridStep(0.5);
	view.paintOnce();
	ASSERT_EQ(view.m_coarseLines.size(), 4);
	// a marker in the cache survives a repaint with the same keys
	view.m_coarseLines.clear();
	view.paintOnce();
	EXPECT_EQ(view.m_coarseLines.size(), 0);
	// another spacing, viewport size or origin rebuilds
	view.setGridStep(0.25);
	view.paintOnce();
	EXPECT_EQ(view.m_coarseLines.size(), 7 + 3);
	view.m_coarseLines.clear();
	view.resize(300, 100);
	view.paintOnce();
	EXPECT_EQ(view.m_coarseLines.size(), 11 + 3);
	view.m_coarseLines.clear();
	view.m_scene.setSceneRect(-10, 0, 200, 100);
	view.paintOnce();
	EXPECT_EQ(view.m_coarseLines.size(), 12 + 3);
	// switched off: nothing computed
	view.m_coarseLines.clear();
	view.setGridEnabled(false);
	view.setGridStep(0.1);
	view.paintOnce();
	EXPECT_EQ(view.m_coarseLines.size(), 0);
	EXPECT_FALSE(view.gridEnabled());
}
