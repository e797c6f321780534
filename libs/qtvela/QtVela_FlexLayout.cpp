/*
 * Arranges a list of child widgets in wrapping rows or columns inside a scroll area. A change of
 * the list or of the direction, and every resize, leads to updateLayout(), which lets
 * calculateLayout() work out sizes and positions and then applies them to the container and the
 * children. sizeHint() runs the same calculation but places nothing. The list holds plain
 * pointers, null ones included, and its order is the order of placement.
 */
#include "QtVela_FlexLayout.h"

#include <algorithm>

#include <QScrollArea>
#include <QVBoxLayout>

#include "QtVela_Assert.h"

namespace QtVela {

namespace {

/*! Distance between neighbours and between rows or columns. */
const int SPACING = 6;

} // namespace


FlexLayout::FlexLayout(QWidget * parent) :
	QWidget(parent)
{
	// Created without a parent because setWidget() below hands it to the scroll area, which then
	// owns it.
	m_container = new QWidget;
	m_scrollArea = new QScrollArea(this);
	m_scrollArea->setFrameShape(QFrame::NoFrame);
	// updateLayout() sizes the container itself; with true the scroll area would resize it to fit
	// the viewport.
	m_scrollArea->setWidgetResizable(false);
	m_scrollArea->setWidget(m_container);
	m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
	m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
	QVBoxLayout * layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(0);
	layout->addWidget(m_scrollArea);
}


void FlexLayout::setFlowDirection(FlowDirection flowDirection) {
	if (flowDirection == m_flowDirection)
		return;
	m_flowDirection = flowDirection;
	updateLayout();
}


void FlexLayout::addWidget(QWidget * widget) {
	QTVELA_ASSERT(widget != nullptr);
	// setParent() hides the widget, so show() is needed afterwards, and before updateLayout(),
	// which skips hidden children.
	widget->setParent(m_container);
	m_widgets.push_back(widget);
	widget->show();
	updateLayout();
}


void FlexLayout::removeWidget(QWidget * widget) {
	// A null argument matches the first null entry; that entry is then removed and the delete does
	// nothing.
	const auto it = std::find(m_widgets.begin(), m_widgets.end(), widget);
	if (it == m_widgets.end())
		return;
	m_widgets.erase(it);
	delete widget;
	updateLayout();
}


void FlexLayout::removeWidgetAt(int index) {
	QTVELA_ASSERT(index >= 0 && index < widgetCount());
	delete m_widgets[static_cast<std::size_t>(index)];
	m_widgets.erase(m_widgets.begin() + index);
	updateLayout();
}


void FlexLayout::setWidget(int index, QWidget * widget) {
	QTVELA_ASSERT(index >= 0 && index < widgetCount());
	m_widgets[static_cast<std::size_t>(index)] = widget;
	updateLayout();
}


void FlexLayout::clearWidgets() {
	for (QWidget * w : m_widgets)
		delete w;
	m_widgets.clear();
	updateLayout();
}


int FlexLayout::visibleWidgetCount() const {
	return static_cast<int>(std::count_if(m_widgets.begin(), m_widgets.end(),
		[this](const QWidget * w) { return w != nullptr && w->isVisibleTo(this); }));
}


QWidget * FlexLayout::widget(int index) const {
	QTVELA_ASSERT(index >= 0 && index < widgetCount());
	return m_widgets[static_cast<std::size_t>(index)];
}


void FlexLayout::calculateLayout(std::vector<Item> & items, unsigned int & width, unsigned int & height) const {
	items.clear();
	items.reserve(m_widgets.size());
	for (QWidget * w : m_widgets) {
		// isVisibleTo() tells whether the child would appear if this widget were shown, so the
		// arrangement can be computed before the window is open.
		if (w == nullptr || !w->isVisibleTo(this))
			continue;
		Item item;
		item.m_widget = w;
		// The present size counts, raised to the minimum size and to at least 1 pixel: width 50
		// with minimum 80 gives 80. updateLayout() sets the result on the child, so the next pass
		// starts from it.
		item.m_size = QSize(std::max({1, w->minimumWidth(), w->width()}),
							std::max({1, w->minimumHeight(), w->height()}));
		items.push_back(item);
	}

	if (m_flowDirection == LeftToRight) {
		// The policies are changed through the pointer, so this const method, and with it
		// sizeHint(), also switches the scroll bars.
		m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
		const int available = parentWidget() != nullptr ? parentWidget()->contentsRect().width() : contentsRect().width();
		if (available <= 0)
			return;
		width = static_cast<unsigned int>(available);
		int x = 0;
		int y = 0;
		int rowHeight = 0;
		for (Item & item : items) {
			// With 100 available and children 40 wide, the first two start at 0 and 46; the third
			// would reach from 92 to 132 and wraps. The test x > 0 keeps a child wider than the
			// row from leaving an empty row before it.
			if (x > 0 && x + item.m_size.width() > available) {
				x = 0;
				y += rowHeight + SPACING;
				rowHeight = 0;
			}
			item.m_position = QPoint(x, y);
			rowHeight = std::max(rowHeight, item.m_size.height());
			x += item.m_size.width() + SPACING;
		}
		height = static_cast<unsigned int>(y + rowHeight);
	}
	else {
		m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
		m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
		const int available = m_scrollArea->viewport()->height();
		if (available <= 0)
			return;
		height = static_cast<unsigned int>(available);
		int x = 0;
		int y = 0;
		int columnWidth = 0;
		for (Item & item : items) {
			// The row rule with the axes exchanged: with 100 available and children 60 high, the
			// second would end at 126, so it starts a new column at y = 0.
			if (y > 0 && y + item.m_size.height() > available) {
				y = 0;
				x += columnWidth + SPACING;
				columnWidth = 0;
			}
			item.m_position = QPoint(x, y);
			columnWidth = std::max(columnWidth, item.m_size.width());
			y += item.m_size.height() + SPACING;
		}
		width = static_cast<unsigned int>(x + columnWidth);
	}
}


void FlexLayout::updateLayout() {
	std::vector<Item> items;
	unsigned int width = 0;
	unsigned int height = 0;
	calculateLayout(items, width, height);
	// either extent is reported when there is room: the flow direction's is then positive
	if (width == 0 && height == 0)
		return;
	m_container->resize(static_cast<int>(width), static_cast<int>(height));
	for (const Item & item : items)
		item.m_widget->setGeometry(QRect(item.m_position, item.m_size));
}


QSize FlexLayout::sizeHint() const {
	std::vector<Item> items;
	unsigned int width = 0;
	unsigned int height = 0;
	calculateLayout(items, width, height);
	return QSize(static_cast<int>(width) + 2, static_cast<int>(height) + 2);
}


void FlexLayout::resizeEvent(QResizeEvent * event) {
	QWidget::resizeEvent(event);
	updateLayout();
}

} // namespace QtVela
