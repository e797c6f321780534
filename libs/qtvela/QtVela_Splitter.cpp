/*
 * Puts a QSplitter and a filler widget into one box layout and keeps a list of collapsed flags
 * parallel to the panes: flag i belongs to pane i. Adding a widget or setting a flag ends in
 * adjustSizes(), which recomputes all pane sizes from the flags. Sizes the user has dragged are
 * therefore replaced at each such call.
 */
#include "QtVela_Splitter.h"

#include <QBoxLayout>
#include <QSplitter>

#include "QtVela_Assert.h"
#include "QtVela_FeatureWidget.h"

namespace QtVela {

Splitter::Splitter(QWidget * parent) :
	QWidget(parent)
{
	setup(Qt::Vertical);
}


Splitter::Splitter(Qt::Orientation orientation, QWidget * parent) :
	QWidget(parent)
{
	setup(orientation);
}


void Splitter::setup(Qt::Orientation orientation) {
	m_splitter = new QSplitter(orientation, this);
	m_splitter->setChildrenCollapsible(false);

	m_spacer = new QWidget(this);
	QSizePolicy policy = m_spacer->sizePolicy();
	policy.setVerticalPolicy(QSizePolicy::Expanding);
	policy.setVerticalStretch(1);
	m_spacer->setSizePolicy(policy);
	m_spacer->hide();

	QBoxLayout * layout = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
																		: QBoxLayout::TopToBottom, this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_splitter);
	layout->addWidget(m_spacer);
}


int Splitter::widgetIndex(QWidget * widget) {
	return m_splitter->indexOf(widget);
}


void Splitter::addWidget(QWidget * widget) {
	QTVELA_ASSERT(widgetIndex(widget) == -1);
	m_splitter->addWidget(widget);
	m_collapsedWidgets.append(false);
	adjustSizes();
}


void Splitter::insertWidget(int index, QWidget * widget) {
	QTVELA_ASSERT(widgetIndex(widget) == -1);
	// An index equal to the count is refused; appending goes through addWidget().
	QTVELA_ASSERT(index >= 0 && index < m_splitter->count());
	m_splitter->insertWidget(index, widget);
	m_collapsedWidgets.insert(index, false);
	adjustSizes();
}


void Splitter::setWidgetCollapsed(QWidget * widget, bool collapsed) {
	const int index = widgetIndex(widget);
	QTVELA_ASSERT(index != -1);
	m_collapsedWidgets[index] = collapsed;
	adjustSizes();
}


void Splitter::resizeWidgetsCollapsed(FeatureWidget * widget) {
	setWidgetCollapsed(widget, true);
}


void Splitter::resizeWidgetsExpand(FeatureWidget * widget) {
	setWidgetCollapsed(widget, false);
}


void Splitter::adjustSizes() {
	QTVELA_ASSERT(m_splitter->count() == m_collapsedWidgets.size());
	const int expandedCount = static_cast<int>(m_collapsedWidgets.count(false));
	QList<int> sizes;
	sizes.reserve(m_collapsedWidgets.size());
	if (expandedCount > 0) {
		m_spacer->hide();
		// The sizes act as weights, which QSplitter scales to the space it has. Three widgets with
		// the middle one collapsed give 5000, 1, 5000. The test for expandedCount above also keeps
		// this division from dividing by zero.
		const int share = 10000 / expandedCount;
		for (bool collapsed : m_collapsedWidgets)
			sizes.append(collapsed ? 1 : share);
		m_splitter->setSizes(sizes);
	}
	else {
		m_spacer->show();
		// Equal weights leave no pane favoured, while the spacer, shown first, competes for the
		// height through its stretch of 1.
		for (qsizetype i = 0; i < m_collapsedWidgets.size(); ++i)
			sizes.append(1);
		m_splitter->setSizes(sizes);
		m_spacer->resize(100, 10000);
	}
}

} // namespace QtVela
