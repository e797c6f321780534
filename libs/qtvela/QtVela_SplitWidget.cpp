/*
 * Keeps a binary tree of QSplitter objects inside one margin-free layout and edits it by moving
 * widgets between parents. split() puts a new two-pane splitter at the leaf's index in its parent,
 * and removeWidget() undoes this by moving the sibling up one level. No separate node objects
 * exist: the shape is read from the Qt parent chain and the splitter indexes. m_rootWidget marks
 * the top, so it has to change together with the item in the layout.
 */
#include "QtVela_SplitWidget.h"

#include <algorithm>

#include <QSplitter>
#include <QVBoxLayout>

#include "QtVela_Assert.h"

namespace QtVela {

SplitWidget::SplitWidget(QWidget * parent) :
	QWidget(parent)
{
	m_layout = new QVBoxLayout(this);
	m_layout->setContentsMargins(0, 0, 0, 0);
}


void SplitWidget::setRootWidget(QWidget * w) {
	// The old root is detached before it is deleted, so neither m_layout nor m_rootWidget still
	// refers to it. For an empty tree this deletes null, which does nothing.
	delete releaseRootWidget();
	m_rootWidget = w;
	if (w != nullptr) {
		w->setParent(this);
		m_layout->addWidget(w);
	}
}


QWidget * SplitWidget::releaseRootWidget() {
	QWidget * root = m_rootWidget;
	if (root == nullptr)
		return nullptr;
	m_layout->removeWidget(root);
	root->setParent(nullptr);
	m_rootWidget = nullptr;
	return root;
}


void SplitWidget::split(QWidget * widget, QWidget * newWidget, Qt::Orientation orientation, bool before) {
	QTVELA_ASSERT(widget != nullptr && newWidget != nullptr);
	const bool isRoot = (widget == m_rootWidget);
	QWidget * parent = widget->parentWidget();
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(parent);
	QTVELA_ASSERT(isRoot || parentSplitter != nullptr);

	// the new splitter takes the leaf's place: each pane gets half of it
	const int extent = orientation == Qt::Horizontal ? widget->height() : widget->width();
	// A leaf 401 pixels high split by a horizontal line gives 200 for both panes. The lower bound
	// of 1 keeps the sizes positive for a leaf that has no extent yet.
	const int half = std::max(extent / 2, 1);
	widget->hide();
	int position = 0;
	if (parentSplitter != nullptr) {
		QTVELA_ASSERT(parentSplitter->count() == 2);
		// The index has to be read now: adding the leaf to the new splitter takes it out of
		// parentSplitter, and indexOf() would then return -1.
		position = parentSplitter->indexOf(widget) == 1 ? 1 : 0;
	}

	// the dividing line runs across the splitter's orientation
	QSplitter * splitter = new QSplitter(orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal, parent);
	splitter->setChildrenCollapsible(false);
	if (before) {
		splitter->addWidget(newWidget);
		splitter->addWidget(widget);
	}
	else {
		splitter->addWidget(widget);
		splitter->addWidget(newWidget);
	}

	if (isRoot) {
		m_layout->removeWidget(widget);
		m_rootWidget = splitter;
		m_layout->addWidget(splitter);
	}
	else {
		parentSplitter->insertWidget(position, splitter);
	}
	widget->show();
	newWidget->show();
	splitter->show();
	splitter->setSizes(QList<int>{ half, half });
}


void SplitWidget::removeWidget(QWidget * widget) {
	QTVELA_ASSERT(widget != nullptr && widget != m_rootWidget);
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(widget->parentWidget());
	QTVELA_ASSERT(parentSplitter != nullptr);
	QTVELA_ASSERT(parentSplitter->count() == 2);
	QWidget * sibling = parentSplitter->widget(0) == widget ? parentSplitter->widget(1) : parentSplitter->widget(0);

	if (parentSplitter == m_rootWidget) {
		m_layout->removeWidget(parentSplitter);
		// The sibling must leave parentSplitter before the delete, which destroys the children
		// still inside. 'widget' stays there on purpose and is deleted with it.
		sibling->setParent(this);
		m_layout->addWidget(sibling);
		m_rootWidget = sibling;
		delete parentSplitter;
		sibling->show();
	}
	else {
		QSplitter * grandParent = qobject_cast<QSplitter *>(parentSplitter->parentWidget());
		QTVELA_ASSERT(grandParent != nullptr);
		// Read before the delete, while parentSplitter still has an index. The insert below puts
		// the sibling there, whatever place the change of parent gave it.
		const int position = grandParent->indexOf(parentSplitter) == 1 ? 1 : 0;
		sibling->setParent(grandParent);
		delete parentSplitter;
		grandParent->insertWidget(position, sibling);
		sibling->show();
	}
}


QWidget * SplitWidget::neighbor(QWidget * widget) {
	if (widget == nullptr || widget == m_rootWidget)
		return nullptr;
	QSplitter * parentSplitter = qobject_cast<QSplitter *>(widget->parentWidget());
	QTVELA_ASSERT(parentSplitter != nullptr);
	QWidget * sibling = nullptr;
	for (int i = 0; i < parentSplitter->count(); ++i) {
		if (parentSplitter->widget(i) != widget) {
			sibling = parentSplitter->widget(i);
			break;
		}
	}
	if (sibling == nullptr)
		return nullptr;
	if (hasChilds(sibling))
		return searchWidget(qobject_cast<QSplitter *>(sibling));
	return sibling;
}


QWidget * SplitWidget::child(QSplitter * splitter, bool first) {
	QTVELA_ASSERT(splitter != nullptr && splitter->count() == 2);
	return splitter->widget(first ? 0 : 1);
}


bool SplitWidget::hasChilds(const QWidget * widget) const {
	// The class alone tells inner nodes from leaves, so a leaf must not itself be a QSplitter.
	const QSplitter * splitter = qobject_cast<const QSplitter *>(widget);
	if (splitter == nullptr)
		return false;
	QTVELA_ASSERT(splitter->count() > 0);
	return true;
}


QWidget * SplitWidget::searchWidget(QSplitter * splitter) {
	QWidget * w = splitter;
	// Each step goes one level down, and the loop ends at the first widget that is not a splitter.
	// A null argument ends it at once and returns null.
	while (QSplitter * s = qobject_cast<QSplitter *>(w)) {
		if (s->count() == 0)
			return nullptr;
		w = s->widget(0);
	}
	return w;
}

} // namespace QtVela
