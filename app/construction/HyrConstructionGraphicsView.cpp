#include "HyrConstructionGraphicsView.h"

HyrConstructionGraphicsView::HyrConstructionGraphicsView(QWidget * parent) :
	QGraphicsView(parent)
{
}


void HyrConstructionGraphicsView::highlightAssignments(const std::vector<HYGRION::Assignment> & assignments) {
	m_highlighted = assignments;
}
