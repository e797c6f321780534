#ifndef QtVela_ConstructionGraphicsSceneVerticalH
#define QtVela_ConstructionGraphicsSceneVerticalH

#include "QtVela_ConstructionGraphicsSceneBase.h"

namespace QtVela {

/*! The construction drawn with its layers stacked, the caller's first layer at the bottom, with the dimension chain right of the wall. Layer indices (item data 0 of the layer rectangles, the marked layer) count from the top layer, which is the caller's last one; marker and area positions count from the bottom surface. GUI thread only. */
class QTVELA_EXPORT ConstructionGraphicsSceneVertical : public ConstructionGraphicsSceneBase {
	Q_OBJECT
public:
	ConstructionGraphicsSceneVertical(bool onScreen, QPaintDevice * device, QObject * parent = nullptr);

	/*! Extent of the wall across the layers: wall left and right (x) after the last drawing. */
	int wallLeft() const { return m_wallLeft; }
	int wallRight() const { return m_wallRight; }

protected:
	void calculatePositions() override;
	void drawDimensions() override;
	void drawWall() override;
	void drawMarkerLines() override;
	void drawMarkerArea() override;

private:
	int	m_wallLeft = 0;
	int	m_wallRight = 0;
};

} // namespace QtVela

#endif // QtVela_ConstructionGraphicsSceneVerticalH
