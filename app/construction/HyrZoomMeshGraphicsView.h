#ifndef HyrZoomMeshGraphicsViewH
#define HyrZoomMeshGraphicsViewH

#include <QColor>
#include <QGraphicsView>
#include <QLineF>
#include <QPointF>
#include <QSize>
#include <QVarLengthArray>

/*! A graphics view that zooms in fixed logarithmic steps (20 levels per decade, level L means
	the factor 10^(L/20)) and draws a two-level millimetre-paper mesh behind the scene.

	Every zoom operation replaces the transform by the pure scaling (s, -s), so that scene y
	grows upwards on screen, and then calls the hook zoomChanged(). The constructor leaves the
	transform as identity: the level -2 applies with the first zoom operation.

	The mesh lines are computed in viewport pixels and cached; they are rebuilt only when the
	coarse spacing, the viewport position of the scene origin or the viewport size change. A
	spacing below 2 pixels drops that level of the mesh.
*/
class HyrZoomMeshGraphicsView : public QGraphicsView {
	Q_OBJECT
public:
	/*! Lowest and highest zoom level. */
	static constexpr int ZoomLevelLimit = 3000;

	explicit HyrZoomMeshGraphicsView(QWidget * parent = nullptr);

public slots:
	void setGridColor(QColor color);
	void setGridEnabled(bool gridEnabled);
	bool gridEnabled() const { return m_gridEnabled; }
	/*! One level up (at most 3000); the transform is set and zoomChanged() called in any case. */
	void zoomIn();
	/*! One level down (at least -3000); the transform is set and zoomChanged() called in any case. */
	void zoomOut();
	/*! The level clamped to -3000..3000. */
	void setZoomLevel(int zoomLevel);
	/*! 10^(level/20). */
	double scaleFactor() const;
	int zoomLevel() const { return m_zoomLevel; }
	/*! Level 0 with the identity transform (y not flipped); zoomChanged() is not called. */
	void resetZoom();
	/*! Spacing of the coarse mesh in units of length; ignored unless greater than 0. */
	void setGridStep(double gridStep);
	double resolution() const { return m_resolution; }
	/*! Scene units per unit of length; ignored unless greater than 0. */
	void setResolution(double resolution);

protected:
	/*! Called after every zoom operation except resetZoom(). */
	virtual void zoomChanged() {}

	void wheelEvent(QWheelEvent * event) override;
	void paintEvent(QPaintEvent * event) override;
	void mouseMoveEvent(QMouseEvent * event) override;

	/*! Line buffer that keeps 100 lines without heap memory. */
	using LineCache = QVarLengthArray<QLineF, 100>;

	/*! Sets the transform for m_zoomLevel and calls zoomChanged(). */
	void applyZoomLevel();
	/*! Fills 'lines' with the vertical, then the horizontal lines of spacing 'step' over a
		viewport of size 'size' whose scene origin lies at 'origin'.
	*/
	static void fillLines(LineCache & lines, QPointF origin, double step, QSize size);

	/*! Scene units per unit of length. */
	double		m_resolution;
	/*! Spacing of the coarse mesh in units of length. */
	double		m_gridStep;
	bool		m_gridEnabled;
	/*! Current zoom level, within -3000..3000. */
	int			m_zoomLevel;
	/*! Coarse mesh lines in viewport pixels. */
	LineCache	m_coarseLines;
	/*! Fine mesh lines in viewport pixels (a tenth of the coarse spacing). */
	LineCache	m_fineLines;
	/*! Pen colour of the coarse mesh. */
	QColor		m_gridColor;
	/*! Cache keys: origin, coarse spacing in pixels and viewport size of the cached lines. */
	QPointF		m_cachedOrigin;
	double		m_cachedStep;
	QSize		m_cachedSize;
};

#endif // HyrZoomMeshGraphicsViewH
