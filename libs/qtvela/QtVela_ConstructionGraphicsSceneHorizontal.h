#ifndef QtVela_ConstructionGraphicsSceneHorizontalH
#define QtVela_ConstructionGraphicsSceneHorizontalH

#include "QtVela_ConstructionGraphicsSceneBase.h"

namespace QtVela {

/*! The construction drawn with its layers side by side from left to right in list order, with the dimension chain below the wall. GUI thread only. */
class QTVELA_EXPORT ConstructionGraphicsSceneHorizontal : public ConstructionGraphicsSceneBase {
	Q_OBJECT
public:
	ConstructionGraphicsSceneHorizontal(bool onScreen, QPaintDevice * device, QObject * parent = nullptr);

	/*! Extent of the wall across the layers: wall top and bottom (y) after the last drawing. */
	int wallTop() const { return m_wallTop; }
	int wallBottom() const { return m_wallBottom; }

protected:
	void calculatePositions() override;
	void drawDimensions() override;
	void drawWall() override;
	void drawMarkerLines() override;
	void drawMarkerArea() override;

private:
	int	m_wallTop = 0;
	int	m_wallBottom = 0;
};

} // namespace QtVela

#endif // QtVela_ConstructionGraphicsSceneHorizontalH
