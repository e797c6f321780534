/*
 * Keeps the frame, resolution factor and paint device that a derived chart draws with; setup()
 * stores them and draws nothing itself.
 */
#include "QtVela_ChartScene.h"

#include <algorithm>

#include "QtVela_Assert.h"
#include "QtVela_GraphicsSceneHelpers.h"

namespace QtVela {

ChartScene::ChartScene(bool onScreen, QPaintDevice * device, QObject * parent) :
	QGraphicsScene(parent),
	m_leftMargin(0.05),
	m_topMargin(0.1),
	m_rightMargin(0.1),
	m_bottomMargin(0.05),
	m_scale(1.0),
	m_onScreen(onScreen),
	m_resolution(1.0),
	m_device(device)
{
}


double ChartScene::penWidth(double width, double minimum) const {
	// At factor 4 and minimum 0.5, a width of 1 becomes 2, while a width of 3 stays 3.
	if (m_resolution <= 1)
		return width;
	return std::max(width, m_resolution * minimum);
}


void ChartScene::setup(QRect frame, QPaintDevice * device, double resolution) {
	QTVELA_ASSERT(device);
	m_resolution = resolution;
	m_device = device;
	const QRectF newFrame(frame);
	if (!sameRect(newFrame, m_frame))
		m_frame = newFrame;
}

} // namespace QtVela
