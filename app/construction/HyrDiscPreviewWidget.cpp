/*
 * Paints the candidate grid's columns and rows as thin translucent lines. It keeps no copy of the
 * grid: steps and range are read from the dialog at each paint, so a new candidate appears with
 * the next repaint.
 */
#include "HyrDiscPreviewWidget.h"

#include <vector>

#include <QPainter>

#include "HyrDiscDialog.h"

HyrDiscPreviewWidget::HyrDiscPreviewWidget(QWidget * parent) :
	QWidget(parent),
	m_dialog(nullptr)
{
}


void HyrDiscPreviewWidget::paintEvent(QPaintEvent *) {
	QPainter p(this);
	p.fillRect(rect(), QBrush(Qt::white, Qt::SolidPattern));
	p.setPen(QColor(0, 0, 0, 64));
	// origin at the bottom-left corner, y upwards
	p.scale(1, -1);
	p.translate(0, -height());
	if (m_dialog == nullptr)
		return;

	const std::vector<double> & dx = m_dialog->m_disc.m_xSteps.m_data;
	const std::vector<double> & dy = m_dialog->m_disc.m_ySteps.m_data;
	const HYGRION::Range & r = m_dialog->m_newRange;
	const double w = width();
	const double h = height();
	const double sumX = HyrDiscDialog::stepSum(dx, r.x1, r.x2);
	const double sumY = HyrDiscDialog::stepSum(dy, r.y1, r.y2);
	// an empty range (no steps, or widths of 0) has nothing to draw
	if (!(sumX > 0) || !(sumY > 0))
		return;
	// Pixels per unit of step length: two columns of 1 and 3 in a widget 200 wide give 50, so
	// their left edges fall at 0 and 50.
	const double sx = w / sumX;
	const double sy = h / sumY;

	double sum = 0;
	for (unsigned int i = r.x1; i <= r.x2 && i < dx.size(); ++i) {
		p.drawLine(QPointF(sx * sum, 0), QPointF(sx * sum, h));
		sum += dx[i];
	}
	p.drawLine(QPointF(w - 1, 0), QPointF(w - 1, h));

	sum = 0;
	for (unsigned int j = r.y1; j <= r.y2 && j < dy.size(); ++j) {
		// Shifted by 1 because y = 0 maps to the device row height(), just below the visible area.
		p.drawLine(QPointF(0, sy * sum + 1), QPointF(w, sy * sum + 1));
		sum += dy[j];
	}
	p.drawLine(QPointF(0, h), QPointF(w, h));
}
