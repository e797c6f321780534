/*
 * Overrides the handle factory of QSplitter, so that the handles it requests are SplitWidgetHandle
 * objects with the splitter's orientation and the splitter as parent.
 */
#include "QtVela_SplitWidgetSplitter.h"

#include "QtVela_SplitWidgetHandle.h"

namespace QtVela {

SplitWidgetSplitter::SplitWidgetSplitter(QWidget * parent) :
	QSplitter(parent)
{
}


SplitWidgetSplitter::SplitWidgetSplitter(Qt::Orientation orientation, QWidget * parent) :
	QSplitter(orientation, parent)
{
}


QSplitterHandle * SplitWidgetSplitter::createHandle() {
	return new SplitWidgetHandle(orientation(), this);
}

} // namespace QtVela
