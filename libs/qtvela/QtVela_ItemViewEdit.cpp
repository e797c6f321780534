#include "QtVela_ItemViewEdit.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QWidget>

namespace QtVela {

void discardOpenEdit(QWidget * widget) {
	if (widget == nullptr)
		return;
	// the editor that would commit holds the focus: the child of a view's viewport that is the
	// focus widget or contains it
	for (QWidget * w = QApplication::focusWidget(); w != nullptr && w != widget; w = w->parentWidget()) {
		QWidget * viewport = w->parentWidget();
		QAbstractItemView * view = viewport == nullptr ? nullptr : qobject_cast<QAbstractItemView *>(viewport->parentWidget());
		if (view == nullptr || view->viewport() != viewport)
			continue;
		if ((view == widget || widget->isAncestorOf(view)) && view->itemDelegate() != nullptr) {
			// the view's own end of an edit: it takes the delegate's filter off the editor before
			// the focus goes back to the view, so that the editor commits nothing, and deletes the
			// editor later (a widget that is not one of its editors is left alone)
			emit view->itemDelegate()->closeEditor(w, QAbstractItemDelegate::NoHint);
		}
		return;
	}
}

} // namespace QtVela
